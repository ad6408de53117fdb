// Frame by the displacement method, read as written: a stiffness model of
// the frame the picture draws (members, hinges, supports, the loads' arrows
// and moment boxes, metres from the dimension chains, values from the data
// line) gives every cell of both answer rows in the senses the statement
// prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/problems/mechmat/frame_page_reader.h"
#include "tests/problems/mechmat/frame_stiffness_model.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using eqcheck::Vec2;
using statics_test::Drawn;

class FrameDisplacementPageTest : public StateTest {};

using frame_page::PageFrame;
using frame_page::PageMember;
using frame_page::ReadPage;

// What the model gives for the cells of a variant: r11, r12, r22, R1p, R2p,
// Z1, Z2, then M, X, Y of A, B, C.
struct LinkSenses {
  double z1 = 1;  // +1: Z1 counter-clockwise
  double z2 = 1;  // +1: Z2 to the right
};

enum class Links { kNone, kHeld, kTurned, kShifted };

// The model of the page with the added links of the method: none, held,
// or the joint turned (the beam shifted) by 1 in its printed sense, the
// loads applied only when nothing is forced.
StiffnessModel BuildModel(const PageFrame& f, Links links, LinkSenses s) {
  StiffnessModel model;
  for (const Vec2& n : f.nodes) model.AddNode(f.x_axis(n.x), f.y_axis(n.y));
  const bool loaded = links == Links::kNone || links == Links::kHeld;
  for (const PageMember& mb : f.members) {
    model.AddHingedElement(mb.a, mb.b, mb.hinge_a, mb.hinge_b, loaded ? mb.wx : 0,
                           loaded ? mb.wy : 0);
  }
  if (loaded) {
    for (const auto& l : f.loads) model.Load(l.node, l.fx, l.fy, l.couple);
  }
  for (const auto& [node, clamped] : f.supports) model.Fix(node, clamped);
  if (links != Links::kNone) {
    model.Prescribe(f.joint, 2, links == Links::kTurned ? s.z1 : 0);
    model.Prescribe(f.joint, 0, links == Links::kShifted ? s.z2 : 0);
  }
  model.Solve();
  return model;
}

std::vector<double> ModelCells(const PageFrame& f, LinkSenses s) {
  const StiffnessModel held = BuildModel(f, Links::kHeld, s);
  const StiffnessModel turned = BuildModel(f, Links::kTurned, s);
  const StiffnessModel shifted = BuildModel(f, Links::kShifted, s);
  const StiffnessModel free = BuildModel(f, Links::kNone, s);
  std::vector<double> cells = {
      s.z1 * turned.Reaction(f.joint, 2),  s.z2 * turned.Reaction(f.joint, 0),
      s.z2 * shifted.Reaction(f.joint, 0), s.z1 * held.Reaction(f.joint, 2),
      s.z2 * held.Reaction(f.joint, 0),    s.z1 * free.Displacement(f.joint, 2),
      s.z2 * free.Displacement(f.joint, 0)};
  for (int node : f.support_of) {
    cells.push_back(free.Reaction(node, 2));
    cells.push_back(free.Reaction(node, 0));
    cells.push_back(free.Reaction(node, 1));
  }
  return cells;
}

// The numbers of the answer rows, the variant's number left out.
std::vector<double> KeyCells(const MechWritten& w) {
  std::vector<double> cells;
  for (const std::string& row : {w.ans, w.ans2}) {
    std::string text = row;
    std::replace(text.begin(), text.end(), '&', ' ');
    std::istringstream in(text);
    double v = 0;
    in >> v;  // the variant's number
    while (in >> v) cells.push_back(v);
  }
  return cells;
}

// The senses the statement gives Z1 and Z2: the words after each name up
// to the next ";" or name. 0 where it gives none.
LinkSenses PrintedSenses(const std::string& head) {
  LinkSenses s{0, 0};
  const std::size_t z1 = head.find("$Z_1$ ---"), z2 = head.find("$Z_2$ ---");
  if (z1 == std::string::npos || z2 == std::string::npos) return s;
  const std::string first = head.substr(z1, z2 - z1);
  const std::string second = head.substr(z2, head.find(';', z2) - z2);
  if (first.find("против часовой") != std::string::npos) {
    s.z1 = 1;
  } else if (first.find("по часовой") != std::string::npos) {
    s.z1 = -1;
  }
  if (second.find("вправо") != std::string::npos) s.z2 = 1;
  if (second.find("влево") != std::string::npos) s.z2 = -1;
  return s;
}

TEST_F(FrameDisplacementPageTest, EveryCellIsTheDrawnFramesInThePrintedSenses) {
  const LinkSenses senses = PrintedSenses(MechHead(1).main);
  EXPECT_NE(senses.z1, 0) << "the statement gives Z1 no sense";
  EXPECT_NE(senses.z2, 0) << "the statement gives Z2 no sense";
  const LinkSenses used{senses.z1 == 0 ? 1 : senses.z1, senses.z2 == 0 ? 1 : senses.z2};
  const char* names[] = {"r11", "r12", "r22", "R1p", "R2p", "Z1",  "Z2",  "M_A",
                         "X_A", "Y_A", "M_B", "X_B", "Y_B", "M_C", "X_C", "Y_C"};
  // Every rigid column, direction code, pinned base and load sign; the
  // loaded members walk through their choices with the others.
  const int variants = ForEveryParamTuple({3, 8, 3, 5, 1, 1, 8}, [&](const ParamArray& t) {
    const MechParams p{t[1], t[2], t[3], t[4], 1 + (t[2] + t[7]) % 5, 1 + (t[1] + t[3] + t[4]) % 5,
                       t[7]};
    const MechWritten w = MechVariant(1, p);
    const PageFrame f = ReadPage(w.main);
    if (!f.problem.empty()) return f.problem;
    if (f.joints.size() != 1) return std::string("not one rigid joint");
    const std::vector<double> model = ModelCells(f, used), key = KeyCells(w);
    if (key.size() != model.size()) return "the key has " + std::to_string(key.size()) + " cells";
    return frame_page::CellsOffTheKey(key, model, names);
  });
  EXPECT_EQ(variants, 3 * 8 * 3 * 5 * 8);
}

}  // namespace
