// The statically determinate frame (problem 21 of the "Механика материалов"
// tab) read as written: members from the picture's strokes, hinges at its
// joints, supports and their letters, loads from their arrows, metres from
// the dimension chains, values from the data line. A stiffness model of the
// drawn frame gives the reactions of the loads and of a unit force at C along
// the asked displacement, and EJ times that displacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/frame_stiffness_model.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class DeterminateFramePageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct P2 {
  double x = 0, y = 0;
};
double Dist(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Picture units to metres along one axis: the ticks and numbers of a chain.
struct Axis {
  std::vector<double> ticks, metres;
  std::string error;
  double operator()(double p) const {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      if (std::abs(p - ticks[i]) < 0.05) return metres[i];
    }
    return NAN;  // every node stands on a tick of both chains
  }
};

Axis ReadAxis(const std::string& chain, bool horizontal) {
  Axis a;
  const std::regex stroke(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum + R"(\}\{)" +
                          kNum + R"(\})");
  for (auto it = std::sregex_iterator(chain.begin(), chain.end(), stroke);
       it != std::sregex_iterator(); ++it) {
    const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]), x1 = std::stod((*it)[3]),
                 y1 = std::stod((*it)[4]);
    const double along = horizontal ? x1 - x0 : y1 - y0, across = horizontal ? y1 - y0 : x1 - x0;
    if (along == 0 && std::abs(std::abs(across) - 2) < 1e-9)
      a.ticks.push_back(horizontal ? x0 : y0);
  }
  std::sort(a.ticks.begin(), a.ticks.end());
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([0-9]+)\})");
  a.metres = {0};
  for (std::size_t k = 0; k + 1 < a.ticks.size(); ++k) {
    int found = 0;
    for (auto it = std::sregex_iterator(chain.begin(), chain.end(), number);
         it != std::sregex_iterator(); ++it) {
      const double at = std::stod((*it)[horizontal ? 1 : 2]) + (horizontal ? 0 : 1);
      if (at > a.ticks[k] && at < a.ticks[k + 1]) {
        a.metres.push_back(a.metres.back() + std::stod((*it)[3]));
        ++found;
      }
    }
    if (found != 1) a.error = "a span of " + std::to_string(found) + " numbers";
  }
  if (a.ticks.size() < 2) a.error = "no chain";
  return a;
}

struct PageFrame {
  std::vector<P2> nodes;  ///< metres
  std::vector<bool> joint;
  struct Member {
    int a, b;
    double wx = 0, wy = 0;
  };
  std::vector<Member> members;
  int A = -1, B = -1, C = -1;
  std::vector<std::pair<int, P2>> forces;  ///< node, kN
  bool asksX = false;
};

std::string ReadFrame(const std::string& box, PageFrame& f) {
  const std::size_t chains = box.find("%RAZMeR%begin%"), vertical = box.find("%RAZMeR Vert");
  if (chains == std::string::npos || vertical == std::string::npos) return "no dimension chains";
  const Axis ax = ReadAxis(box.substr(chains, vertical - chains), true);
  const Axis ay = ReadAxis(box.substr(vertical, box.find("%RAZMeR End") - vertical), false);
  if (!ax.error.empty() || !ay.error.empty()) return ax.error + ay.error;
  const std::regex put(R"(\\put\()" + kNum + "," + kNum + R"(\)\{)");
  const auto pointAt = [](const std::smatch& m, int i) {
    return P2{std::stod(m[i]), std::stod(m[i + 1])};
  };
  // Joints (hinges) and supports, in picture units.
  std::vector<P2> joints, supports;
  std::vector<std::string> supportKinds;
  const std::regex joint(R"(\\BrickRed\{\\put\()" + kNum + "," + kNum + R"(\)\{\\CR\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), joint); it != std::sregex_iterator();
       ++it)
    joints.push_back(pointAt(*it, 1));
  const std::regex support(R"(\\put\()" + kNum + "," + kNum +
                           R"(\)\{\\usebox\{\\(hing|uphing)\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), support);
       it != std::sregex_iterator(); ++it)
    supports.push_back(pointAt(*it, 1));
  if (supports.size() != 2) return std::to_string(supports.size()) + " supports";
  // A node of the picture point p: a joint or support it stops short of, or
  // the point itself.
  std::vector<P2> pic;
  const auto node = [&](P2 p) {
    for (const P2& j : joints) {
      if (Dist(p, j) < 1.6) p = j;
    }
    for (const P2& s : supports) {
      if (Dist(p, s) < 1.6) p = s;
    }
    for (std::size_t i = 0; i < pic.size(); ++i) {
      if (Dist(p, pic[i]) < 0.05) return static_cast<int>(i);
    }
    pic.push_back(p);
    f.nodes.push_back({ax(p.x), ay(p.y)});
    f.joint.push_back(
        std::any_of(joints.begin(), joints.end(), [&](const P2& j) { return Dist(p, j) < 1e-9; }));
    return static_cast<int>(pic.size() - 1);
  };
  // The members: the strokes after the joints, up to the end of their path.
  const std::size_t from = box.find("\\BrickRed{\\put("), to = box.find("\\spe%", from);
  if (from == std::string::npos || to == std::string::npos) return "no members";
  const std::string bars = box.substr(from, to - from);
  const std::regex stroke(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum + R"(\}\{)" +
                          kNum + R"(\})");
  for (auto it = std::sregex_iterator(bars.begin(), bars.end(), stroke);
       it != std::sregex_iterator(); ++it) {
    f.members.push_back({node(pointAt(*it, 1)), node(pointAt(*it, 3))});
  }
  for (const P2& n : f.nodes) {
    if (std::isnan(n.x) || std::isnan(n.y)) return "a node off the chains";
  }
  f.A = node(supports[0]), f.B = node(supports[1]);
  // The letters: each by the nearest support, C by the nearest joint.
  const auto letter = [&](const std::string& name) -> P2 {
    std::smatch m;
    if (!std::regex_search(box, m,
                           std::regex(R"(\\put\()" + kNum + "," + kNum +
                                      R"(\)\{\\scriptsize \\Brown\{\$)" + name + R"(\$\}\})")))
      return {NAN, NAN};
    return pointAt(m, 1);
  };
  const P2 la = letter("A"), lb = letter("B"), lc = letter("C");
  if (std::isnan(la.x) || std::isnan(lb.x) || std::isnan(lc.x)) return "a letter missing";
  if (Dist(la, supports[0]) > Dist(la, supports[1])) std::swap(f.A, f.B);
  if (Dist(lb, pic[f.B]) > Dist(lb, pic[f.A])) return "B by A's support";
  double nearest = 1e9;
  for (const P2& j : joints) {
    if (Dist(lc, j) < nearest) nearest = Dist(lc, j), f.C = node(j);
  }
  // The distributed loads: each group's arrows end on one member.
  const std::regex group(
      R"(\\Blue\{\\put\([-0-9.]+,[-0-9.]+\)\{\\small \\Blue\{\$(q_[0-9])\$\}\})");
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum +
                         R"(\)\{\\vector\((-?[01]),(-?[01])\)\{)" + kNum + R"(\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), group); it != std::sregex_iterator();
       ++it) {
    const double q = PrintedValue(box, (*it)[1]);
    const std::size_t start = it->position() + it->length();
    const std::string body = box.substr(start, box.find("\n}", start) - start);
    int on = -1;
    P2 dir;
    for (auto a = std::sregex_iterator(body.begin(), body.end(), arrow);
         a != std::sregex_iterator(); ++a) {
      dir = {std::stod((*a)[3]), std::stod((*a)[4])};
      const P2 tail = pointAt(*a, 1),
               tip{tail.x + dir.x * std::stod((*a)[5]), tail.y + dir.y * std::stod((*a)[5])};
      int hit = -1;
      for (std::size_t m = 0; m < f.members.size(); ++m) {
        const P2 p = pic[f.members[m].a], r = pic[f.members[m].b];
        for (const P2& e : {tail, tip}) {
          // On the member's line, between its ends.
          const double cross = (r.x - p.x) * (e.y - p.y) - (r.y - p.y) * (e.x - p.x);
          const double dot = (e.x - p.x) * (r.x - p.x) + (e.y - p.y) * (r.y - p.y);
          if (std::abs(cross) / Dist(p, r) < 0.05 && dot >= 0 && dot <= Dist(p, r) * Dist(p, r))
            hit = m;
        }
      }
      if (hit < 0 || (on >= 0 && hit != on)) return (*it)[1].str() + "'s arrows on no one member";
      on = hit;
    }
    if (on < 0 || std::isnan(q)) return "a load unread";
    f.members[on].wx += dir.x * q, f.members[on].wy += dir.y * q;
  }
  // The forces P: a thick arrow from or to a node.
  const std::regex force(R"(\\thicklines\\put\()" + kNum + "," + kNum +
                         R"(\)\{\\vector\((-?[01]),(-?[01])\)\{)" + kNum + R"(\}\})");
  const double P = PrintedValue(box, "P");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), force); it != std::sregex_iterator();
       ++it) {
    const P2 dir{std::stod((*it)[3]), std::stod((*it)[4])};
    const P2 tail = pointAt(*it, 1),
             tip{tail.x + dir.x * std::stod((*it)[5]), tail.y + dir.y * std::stod((*it)[5])};
    int at = -1;
    for (std::size_t n = 0; n < pic.size(); ++n) {
      if (Dist(pic[n], tail) < 1.6 || Dist(pic[n], tip) < 1.6) at = n;  // a hinge's circle apart
    }
    if (at < 0) return "a force at no node";
    f.forces.push_back({at, {dir.x * P, dir.y * P}});
  }
  if (f.forces.size() != 2 || std::isnan(P)) return "the forces unread";
  if (box.find("$\\Delta x_C-?$") != std::string::npos) {
    f.asksX = true;
  } else if (box.find("$\\Delta y_C-?$") == std::string::npos) {
    return "no question";
  }
  return "";
}

// Stiff members keep the displacements small: the near-mechanisms among
// the frames (reactions a hundred times the loads) would otherwise lose the
// last digits to the nearly rigid members' large axial terms.
constexpr double kEJ = 100;

// The drawn frame with its loads, or with a unit force at C: a hinge's
// members hang on its node's rotation through the first of them only.
StiffnessModel Model(const PageFrame& f, bool unit) {
  StiffnessModel s;
  for (const P2& n : f.nodes) s.AddNode(n.x, n.y);
  std::vector<bool> taken(f.nodes.size(), false);
  for (const PageFrame::Member& m : f.members) {
    const bool ha = f.joint[m.a] && taken[m.a], hb = f.joint[m.b] && taken[m.b];
    taken[m.a] = taken[m.b] = true;
    s.AddHingedElement(m.a, m.b, ha, hb, unit ? 0 : m.wx, unit ? 0 : m.wy, kEJ);
  }
  s.FixOne(f.A, 0), s.FixOne(f.A, 1), s.FixOne(f.B, 0), s.FixOne(f.B, 1);
  if (unit) {
    s.Load(f.C, f.asksX ? 1 : 0, f.asksX ? 0 : 1, 0);
  } else {
    for (const auto& [n, p] : f.forces) s.Load(n, p.x, p.y, 0);
  }
  s.Solve();
  return s;
}

void ExpectFrameOfThePage(const std::string& box, const std::string& ans) {
  PageFrame f;
  ASSERT_EQ(ReadFrame(box, f), "") << box;
  std::smatch m;
  const std::regex row(R"(&([^\\]*)\\\\\\multicolumn\{10\}\{c\}\{\\scriptsize \$[^=]*=\s*)" + kNum);
  ASSERT_TRUE(std::regex_search(ans, m, row)) << ans;
  std::vector<double> cells;
  const std::string values = "&" + m[1].str();
  for (const std::string& c : RowCells(values)) {
    if (c.find_first_not_of(" \n") != std::string::npos)
      cells.push_back(std::strtod(c.c_str(), nullptr));
  }
  cells.push_back(std::stod(m[2]));
  ASSERT_EQ(cells.size(), 9u) << ans;
  const StiffnessModel load = Model(f, false), unit = Model(f, true);
  const double want[9] = {load.Reaction(f.A, 0),
                          load.Reaction(f.B, 0),
                          load.Reaction(f.A, 1),
                          load.Reaction(f.B, 1),
                          unit.Reaction(f.A, 0),
                          unit.Reaction(f.B, 0),
                          unit.Reaction(f.A, 1),
                          unit.Reaction(f.B, 1),
                          1e-3 * kEJ * load.Displacement(f.C, f.asksX ? 0 : 1)};
  const char* names[9] = {"X_A", "X_B", "Y_A", "Y_B", "x_A", "x_B", "y_A", "y_B", "EJ delta"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(cells[i], want[i], 5.1e-4 + 3e-6 * std::abs(want[i])) << names[i] << "\n" << box;
  }
}

TEST_F(DeterminateFramePageTest, EveryLayoutFollowsFromThePage) {
  MechHead(21);
  int k = 0;
  // B's place (p1), A's place (p2), where q1, q2 and the second P act (p3,
  // p4, p5), the loads' senses and the asked displacement (p5..p7).
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p5 : {2, 5, 7, 9}) {
          const MechParams p{p1, p2, p3, 1 + k % 5, p5, 1 + (k * 7) % 20, 1 + (k * 3) % 20};
          ++k;
          SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                            << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
          const MechWritten w = MechVariant(21, p);
          ExpectFrameOfThePage(w.main, w.ans2);
        }
}

TEST_F(DeterminateFramePageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const std::vector<std::string> boxes =
        ReadFreshSet(2, 21, level, 21160u + level, dir.path()).boxes;
    const std::string& ans = AnswersFile2.Text();
    const std::string table = ans.substr(0, ans.find("\\end{tabular}"));
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      const std::size_t at =
          table.find((v == 0 ? "\\hline" : "\\\\") + std::to_string(v + 1) + "&");
      ASSERT_NE(at, std::string::npos);
      ExpectFrameOfThePage(boxes[v], table.substr(at));
    }
  }
}

}  // namespace
