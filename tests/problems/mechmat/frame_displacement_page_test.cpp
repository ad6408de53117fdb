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

#include "tests/problems/mechmat/frame_stiffness_model.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using eqcheck::Vec2;
using statics_test::Drawn;

class FrameDisplacementPageTest : public StateTest {};

// Picture units to metres along one axis, by the ticks and numbers of its
// dimension chain.
struct Axis {
  std::vector<double> ticks, metres;
  double operator()(double p) const {
    std::size_t i = 1;
    while (i + 1 < ticks.size() && p > ticks[i]) ++i;
    return metres[i - 1] +
           (p - ticks[i - 1]) * (metres[i] - metres[i - 1]) / (ticks[i] - ticks[i - 1]);
  }
};

// The ticks of a chain's strokes: 2 units long across the chain's line.
Axis ChainAxis(const std::string& part, bool horizontal, const std::vector<double>& numbers) {
  Axis a;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(part)) {
    const double along = horizontal ? s.to.x - s.from.x : s.to.y - s.from.y;
    const double across = horizontal ? s.to.y - s.from.y : s.to.x - s.from.x;
    if (along == 0 && std::fabs(across) == 2) a.ticks.push_back(horizontal ? s.from.x : s.from.y);
  }
  std::sort(a.ticks.begin(), a.ticks.end());
  a.ticks.erase(std::unique(a.ticks.begin(), a.ticks.end()), a.ticks.end());
  a.metres = {0};
  for (double n : numbers) a.metres.push_back(a.metres.back() + n);
  return a;
}

struct PageMember {
  int a, b;
  bool hinge_a, hinge_b;
  double wx = 0, wy = 0;  // uniform load per metre
};

// The frame of one written variant, in picture units until Solve.
struct PageFrame {
  std::string problem;  // what could not be read; "" when all was
  std::vector<Vec2> nodes;
  std::vector<PageMember> members;
  struct PointLoad {
    int node;
    double fx, fy, couple;
  };
  std::vector<PointLoad> loads;
  std::vector<std::pair<int, bool>> supports;  // node, clamped
  int support_of[3] = {-1, -1, -1};            // nodes of A, B, C
  int joint = -1;                              // the rigid joint of the beam
  Axis x_axis, y_axis;

  int NodeAt(Vec2 p) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (statics_test::Length(nodes[i], p) < 0.05) return static_cast<int>(i);
    }
    nodes.push_back(p);
    return static_cast<int>(nodes.size()) - 1;
  }
  // The member whose line p lies on, or -1.
  int MemberThrough(Vec2 p) const {
    for (std::size_t k = 0; k < members.size(); ++k) {
      const PageMember& m = members[k];
      if (statics_test::DistanceToSegment(p, nodes[m.a], nodes[m.b]) < 0.05)
        return static_cast<int>(k);
    }
    return -1;
  }
};

PageFrame ReadPage(const std::string& text) {
  PageFrame f;
  const std::vector<Drawn> items = statics_test::ReadPicture(text);
  const std::vector<Drawn> circles = statics_test::OfKind(items, Drawn::kCircle);

  const std::size_t thick = text.find("linewidth1.2pt}"), thin = text.find("\\spe", thick);
  for (const statics_test::Stroke& s :
       statics_test::ReadStrokes(text.substr(thick, thin - thick))) {
    PageMember m{};
    bool* hinge[2] = {&m.hinge_a, &m.hinge_b};
    int* end[2] = {&m.a, &m.b};
    const Vec2 ends[2] = {s.from, s.to};
    for (int e = 0; e < 2; ++e) {
      Vec2 at = ends[e];
      // A bar drawn short of a hinge's ring is joined there by the hinge.
      for (const Drawn& c : circles) {
        if (statics_test::Length({c.x, c.y}, ends[e]) < 2.0) at = {c.x, c.y}, *hinge[e] = true;
      }
      *end[e] = f.NodeAt(at);
    }
    f.members.push_back(m);
  }

  const std::size_t h = text.find("%RAZMeR%begin%"), v = text.find("%RAZMeR Vert %begin%"),
                    e = text.find("%RAZMeR End%");
  const statics_test::DimensionChains chains = statics_test::ReadDimensionChains(text);
  f.x_axis = ChainAxis(text.substr(h, v - h), true, chains.horizontal);
  f.y_axis = ChainAxis(text.substr(v, e - v), false, chains.vertical);
  if (f.x_axis.ticks.size() != f.x_axis.metres.size() ||
      f.y_axis.ticks.size() != f.y_axis.metres.size()) {
    f.problem = "a dimension chain's numbers do not match its ticks";
    return f;
  }

  const double q = statics_test::NumberAfter(text, "$q=$"),
               p = statics_test::NumberAfter(text, "$P=$"),
               m = statics_test::NumberAfter(text, "$m=$");
  std::vector<Vec2> split_points;
  for (const Drawn& d : items) {
    if (d.kind == Drawn::kVector && (d.len == 11 || d.len == 20)) {
      // An arrow touches its member with its tail or its tip.
      const Vec2 tail{d.x, d.y}, tip{d.x + d.dx * d.len, d.y + d.dy * d.len};
      const Vec2 at = f.MemberThrough(tail) >= 0 ? tail : tip;
      const int member = f.MemberThrough(at);
      if (member < 0) {
        f.problem = "an arrow off every member";
        return f;
      }
      if (d.len == 11) {
        f.members[static_cast<std::size_t>(member)].wx = q * d.dx;
        f.members[static_cast<std::size_t>(member)].wy = q * d.dy;
      } else {
        split_points.push_back(at);
        f.loads.push_back({-1, p * d.dx, p * d.dy, 0});
      }
    }
    if (d.kind == Drawn::kBox && d.name.find("moment") != std::string::npos) {
      split_points.push_back({d.x, d.y});
      f.loads.push_back({-1, 0, 0, d.name.back() == 'p' ? m : -m});
    }
    if (d.kind == Drawn::kBox && d.name.find("zadelka") != std::string::npos) {
      f.supports.push_back({f.NodeAt({d.x, d.y}), true});
    }
    if (d.kind == Drawn::kBox && d.name.find("hing") != std::string::npos) {
      f.supports.push_back({f.NodeAt({d.x, d.y}), false});
    }
  }
  // Split each member at the points its loads act at.
  for (std::size_t k = 0; k < split_points.size(); ++k) {
    const int member = f.MemberThrough(split_points[k]);
    const int node = f.NodeAt(split_points[k]);
    f.loads[k].node = node;
    if (member < 0) {
      f.problem = "a load off every member";
      return f;
    }
    PageMember& old = f.members[static_cast<std::size_t>(member)];
    if (node == old.a || node == old.b) continue;
    PageMember tail = old;
    tail.a = node, tail.hinge_a = false;
    old.b = node, old.hinge_b = false;
    f.members.push_back(tail);
  }
  for (const Drawn& d : statics_test::OfKind(items, Drawn::kLabel)) {
    const int letter = d.name == "$A$" ? 0 : d.name == "$B$" ? 1 : d.name == "$C$" ? 2 : -1;
    if (letter < 0) continue;
    double best = 1e9;
    for (const auto& [node, clamped] : f.supports) {
      const double dist = statics_test::Length(f.nodes[static_cast<std::size_t>(node)], {d.x, d.y});
      if (dist < best) best = dist, f.support_of[letter] = node;
    }
  }
  // The rigid joint: a column's top on the beam with no hinge ring.
  double beam_y = 0;
  for (const PageMember& mb : f.members) {
    if (f.nodes[mb.a].y == f.nodes[mb.b].y) beam_y = f.nodes[mb.a].y;
  }
  for (const PageMember& mb : f.members) {
    for (const auto& [n, hinged] : {std::pair{mb.a, mb.hinge_a}, std::pair{mb.b, mb.hinge_b}}) {
      const Vec2 other = f.nodes[static_cast<std::size_t>(n == mb.a ? mb.b : mb.a)];
      const Vec2 at = f.nodes[static_cast<std::size_t>(n)];
      if (at.y == beam_y && other.x == at.x && !hinged) {
        if (f.joint >= 0 && f.joint != n) f.problem = "two rigid joints";
        f.joint = n;
      }
    }
  }
  if (f.joint < 0) f.problem = "no rigid joint";
  if (f.supports.size() != 3) f.problem = "not three supports";
  return f;
}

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
    const std::vector<double> model = ModelCells(f, used), key = KeyCells(w);
    if (key.size() != model.size()) return "the key has " + std::to_string(key.size()) + " cells";
    std::string wrong;
    for (std::size_t i = 0; i < key.size(); ++i) {
      if (std::fabs(key[i] - model[i]) > 0.0015 + 1e-6 * std::fabs(model[i])) {
        wrong += std::string(" ") + names[i] + " key " + std::to_string(key[i]) + " drawn " +
                 std::to_string(model[i]);
      }
    }
    return wrong;
  });
  EXPECT_EQ(variants, 3 * 8 * 3 * 5 * 8);
}

}  // namespace
