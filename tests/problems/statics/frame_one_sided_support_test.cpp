// Problem 37 of the "Статика" tab: the frame with a one-sided support K,
// read back as drawn and printed and balanced with the equilibrium model of
// both parts.
#include "problems/statics/frame_one_sided_support.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/one_sided_frame_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class OneSidedSupportTest : public StaticsTest {};

// How each configuration is built, read from its figure list: the members of
// its two parts, what joins them (a hinge or a link), the supports, the point
// K with the part that bears there, and where the couples M1 and M2 sit.
struct Layout {
  FrameBodies bodies;
  int hinge;                                  // joint of the parts, 0 for a link
  std::pair<int, int> link;                   // link ends on part 0 and part 1
  std::vector<std::pair<int, int>> supports;  // point, part
  int k, bearing;                             // K and the part that bears there
  bool kOnGround;                             // the other side of K is the ground
  int m1, m2;
};

const Layout kLayouts[7] = {
    {{{{7, 6}, {1, 2}, {2, 3}}, {{3, 4}, {4, 5}}}, 3, {}, {{1, 0}, {5, 1}}, 6, 0, false, 11, 10},
    {{{{2, 9}, {3, 4}, {3, 1}, {4, 6}}, {{9, 8}, {8, 7}}},
     9,
     {},
     {{1, 0}, {7, 1}},
     6,
     0,
     false,
     10,
     11},
    {{{{3, 1}, {3, 6}}, {{5, 8}}}, 0, {2, 7}, {{1, 0}, {8, 1}}, 6, 0, false, 9, 10},
    {{{{1, 2}, {2, 4}}, {{8, 4}, {8, 6}}}, 4, {}, {{1, 0}, {5, 1}}, 6, 1, false, 10, 9},
    {{{{10, 1}, {1, 8}}, {{6, 5}, {5, 9}}},
     0,
     {3, 4},
     {{2, 0}, {8, 0}, {9, 1}},
     6,
     1,
     false,
     12,
     11},
    {{{{1, 3}, {3, 6}}, {{10, 7}}}, 0, {4, 5}, {{1, 0}, {7, 1}}, 6, 0, false, 9, 8},
    {{{{3, 1}, {1, 7}}, {{8, 4}, {4, 6}}}, 0, {2, 5}, {{7, 0}, {3, 0}, {8, 1}}, 6, 1, false, 9, 10},
};

const std::vector<std::string> kCouples = {"umomentp", "umomentm", "rmomentp", "rmomentm"};

// A link end in metres: on the grid, whatever the shift along the link.
Vec2 LinkEnd(int i) {
  return {std::nearbyint(PointX[i] / DimScale), std::nearbyint(PointY[i] / DimScale)};
}

// What the variant prints: the loads and the answer.
struct Printed {
  double p = 0, m1 = 0, m2 = 0, bound = 0;
  char relation = '?';
};

Printed ReadPrinted(const StaticsWritten& v) {
  Printed r;
  r.p = NumberAfter(v.main, "$P=");
  if (v.main.find("$M_1=M_2=") != std::string::npos) {
    r.m1 = r.m2 = NumberAfter(v.main, "$M_1=M_2=");
  } else {
    r.m1 = NumberAfter(v.main, "$M_1=");
    r.m2 = NumberAfter(v.main, "$ M_2=");
  }
  const std::size_t f = v.ans.find("& $F");
  if (f != std::string::npos && f + 4 < v.ans.size()) {
    r.relation = v.ans[f + 4];
    r.bound = NumberAfter(v.ans, std::string("& $F") + r.relation);
  }
  return r;
}

// How the check reads the answer, to show that a wrong one is caught.
enum class Reading { kAsPrinted, kRelationTurned, kM2Turned };

// The force at K, pressing positive, with the sought force F at value f:
// the model of the frame as drawn (grid points, arrows, couple boxes,
// support boxes) and as printed (P, M1, M2).
struct Contact {
  bool ok = false;
  std::string error;
  double n = 0;
};

Contact ForceAtK(const StaticsWritten& v, const Layout& l, double f, Reading reading) {
  Contact c;
  const std::vector<Drawn> items = ReadPicture(v.main);
  const Printed printed = ReadPrinted(v);
  PlaneModel m;
  const eqcheck::BodyId part[2] = {m.AddBody("part 0"), m.AddBody("part 1")};
  std::string error;
  for (const auto& [i, b] : l.supports) {
    if (!AddSupport(m, part[b], items, i, GridPoint(i, error), "S" + std::to_string(i))) {
      c.error = "no support box at point " + std::to_string(i);
      return c;
    }
  }
  if (l.hinge != 0) {
    m.Hinge(part[0], part[1], GridPoint(l.hinge, error), "Hx", "Hy");
  } else {
    // The link's ends are drawn beside the members, moved along the link.
    m.Rod(part[0], LinkEnd(l.link.first), part[1], LinkEnd(l.link.second), "S");
  }
  // A support on the ground (configuration 2) or a roller between the parts.
  const Drawn* kBox = BoxAtPoint(items, l.k, {"oporaBot", "oporaTop", "oporaLeft", "oporaRight"});
  const Vec2 push = kBox ? SurfacePush(kBox->name) : ContactPush(items, l.k);
  if (push.x == 0 && push.y == 0) {
    c.error = "no one-sided support at K";
    return c;
  }
  m.UnknownForce(part[l.bearing], l.kOnGround ? kGround : part[1 - l.bearing],
                 GridPoint(l.k, error), push, "N");
  int forces = 0;
  for (const DrawnForce& d : ReadForces(items)) {
    const AppliedForce a = ApplyForce(d, l.bodies);
    if (a.body < 0) {
      c.error = d.label + " acts on no member";
      return c;
    }
    const double value = d.label == "$F$" ? f : d.label == "$P$" ? printed.p : NAN;
    m.Force(part[a.body], a.at, {d.dir.x * value, d.dir.y * value});
    ++forces;
  }
  if (forces != 2) {
    c.error = std::to_string(forces) + " forces drawn";
    return c;
  }
  for (const int at : {l.m1, l.m2}) {
    const Drawn* box = BoxAtPoint(items, at, kCouples);
    const int sense = box ? CoupleSense(box->name) : 0;
    if (sense == 0) {
      c.error = "no couple at point " + std::to_string(at);
      return c;
    }
    double value = at == l.m1 ? printed.m1 : printed.m2;
    if (reading == Reading::kM2Turned && at == l.m2) value = -value;
    m.Couple(part[NearestBody(l.bodies, PointX[at], PointY[at]).first], sense * value);
  }
  if (!error.empty()) {
    c.error = error;
    return c;
  }
  const eqcheck::Solution s = m.Solve();
  if (!s.ok()) {
    c.error = s.error();
    return c;
  }
  c.ok = true;
  c.n = s["N"];
  return c;
}

// The support at K is unloaded at F = F* and presses on the side the printed
// relation names: at F* + 1/2 for ">", at F* - 1/2 for "<".
::testing::AssertionResult PressesAsPrinted(const StaticsWritten& v,
                                            Reading reading = Reading::kAsPrinted) {
  const Layout& l = kLayouts[VariantParam1 - 1];
  const Printed printed = ReadPrinted(v);
  char relation = printed.relation;
  if (reading == Reading::kRelationTurned) relation = relation == '>' ? '<' : '>';
  if (relation != '>' && relation != '<') {
    return ::testing::AssertionFailure() << "no relation in " << v.ans;
  }
  if (!(printed.bound > 0)) return ::testing::AssertionFailure() << "F* " << printed.bound;
  const Contact at = ForceAtK(v, l, printed.bound, reading);
  if (!at.ok) return ::testing::AssertionFailure() << at.error;
  const double scale = printed.p + printed.m1 + printed.m2 + printed.bound;
  if (std::fabs(at.n) > 1e-9 * scale) {
    return ::testing::AssertionFailure() << "force at K " << at.n << " at F = F* " << printed.bound;
  }
  const double side = relation == '>' ? 0.5 : -0.5;
  const Contact inside = ForceAtK(v, l, printed.bound + side, reading);
  const Contact outside = ForceAtK(v, l, printed.bound - side, reading);
  if (!(inside.n > 0 && outside.n < 0)) {
    return ::testing::AssertionFailure()
           << "F" << relation << printed.bound << ": at F* " << (side > 0 ? "+" : "-")
           << " 1/2 K gives " << inside.n << ", across " << outside.n;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(OneSidedSupportTest, HeadOpensTheTableAndStatesTheProblem) {
  const StaticsWritten head = StaticsHead(37);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n\\No\\ru &\\mc{$F$}\\\\\\hline\n");
  EXPECT_EQ(head.main,
            "  Рама, состоящая из двух частей,  содержит    одностороннюю связь (гладкая опора в "
            "точке $K$). Размеры на рисунке даны в метрах.  Для каких значений силы $F$ система "
            "находится в положении равновесия?\\\\ \\noindent\n");
  EXPECT_EQ(VariantBoxWidth, 165);
}

// The worked values: loads reduced together, the lengths of the digits, the
// fix-up of configuration 5 and the exchange of F and P.
TEST_F(OneSidedSupportTest, WorkedValues) {
  StaticsHead(37);
  // a = 6, b = 4, c = 2, d = 2, e = 2, f = 4, k = 2: M1 8, M2 12, P 44, F* 12,
  // all divisible by 2 and then only M1 and P by 2 again: reduced by 4.
  StaticsWritten v = StaticsVariant(37, {1, 1, 2, 1, 54, 32, 1}, 1, 7);
  EXPECT_NE(v.main.find("\\vskip3pt\\small $P=11$~кН, $M_1=2$~кН$\\cdot$м, $ M_2=3$~кН$\\cdot$м.\\vskip4pt\n"),
            std::string::npos);
  EXPECT_EQ(v.ans, " 7& $F>       3$~кН ");
  EXPECT_TRUE(PressesAsPrinted(v));
  // P4 = 2: F where P was, P where F was, the other relation, F* = 11.
  v = StaticsVariant(37, {1, 1, 2, 2, 54, 32, 1});
  EXPECT_EQ(v.ans, " 1& $F<      11$~кН ");
  EXPECT_NE(v.main.find("$P=3$~кН"), std::string::npos);
  const std::vector<DrawnForce> forces = ReadForces(ReadPicture(v.main));
  ASSERT_EQ(forces.size(), 2u);
  EXPECT_EQ(forces[0].label, "$P$");  // at point 9, the configuration's first
  EXPECT_EQ(forces[1].label, "$F$");
  EXPECT_TRUE(PressesAsPrinted(v));

  // P5 = 64: u1..u6 = 0, so a = 6 + t1 = 7, b = 3, c = 2 + t2 = 2, d = 1,
  // e = 1, f = 3: the chains read 7, 1, 2 and 2, 2, 1.
  v = StaticsVariant(37, {1, 1, 1, 1, 64, 1, 1});
  DimensionChains chains = ReadDimensionChains(v.main);
  EXPECT_EQ(chains.horizontal, (std::vector<double>{7, 1, 2}));
  EXPECT_EQ(chains.vertical, (std::vector<double>{2, 2, 1}));
  EXPECT_TRUE(PressesAsPrinted(v));

  // Configuration 5 with f = 2, b = 4, e = 2, c = 4 (f·b = e·c): c = 5, so
  // the horizontal chain reads a = 7, b = 4, c = 5.
  v = StaticsVariant(37, {5, 1, 1, 1, 1, 1, 4});
  chains = ReadDimensionChains(v.main);
  EXPECT_EQ(chains.horizontal, (std::vector<double>{7, 4, 5}));
  EXPECT_TRUE(PressesAsPrinted(v));

  // Configuration 7 with w4 = 1: c < 0 puts the fixed hinge left of the
  // movable one and prints F* = b + c, with the relation turned over.
  v = StaticsVariant(37, {7, 1, 1, 1, 1, 1, 8});  // b = 6, c = -3: F* = 3
  EXPECT_EQ(v.ans, " 1& $F>       3$~кН ");
  EXPECT_LT(PointX[8], PointX[7]);
  EXPECT_TRUE(PressesAsPrinted(v));
  EXPECT_NE(v.main.find("$M_1=M_2=1$~кН$\\cdot$м.\\vskip4pt\n"), std::string::npos);

  // Any other configuration number writes nothing.
  v = StaticsVariant(37, {8, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(v.main + v.ans, "");
}

// Every configuration in its four mirror images: the printed relation and
// bound are those of the frame as drawn. P5 runs through all its values with
// both P4 and every mirror image; P6 through the values whose digits shape
// the frame; P7's shaping digits (and with them the sign of configuration
// 5's and 7's divisors) and P3, which only scales the couples, take turns.
class OneSidedEveryFrame : public OneSidedSupportTest, public ::testing::WithParamInterface<int> {};

TEST_P(OneSidedEveryFrame, PressesOnThePrintedSide) {
  const int config = GetParam();
  std::vector<int> p6s, p7s;
  switch (config) {
    case 1:
      p6s = {1, 2, 3, 4, 12, 29};
      p7s = {1};
      break;
    case 2:
      p6s = {1, 2, 3, 4, 6, 28, 13};
      p7s = {1, 2, 3, 4, 5, 8, 16, 17, 22, 31};
      break;
    case 3:
      p6s = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 32, 63};
      p7s = {1, 2};
      break;
    case 4:
      p6s = {1, 2, 3, 4, 28};
      p7s = {1};
      break;
    case 5:
      p6s = {1, 2, 3, 4};
      for (int p7 = 1; p7 <= 64; ++p7) p7s.push_back(p7);
      break;
    case 6:
      p6s = {1, 2, 3, 4, 5, 6, 7, 8};
      p7s = {1, 2, 3, 4, 8, 9, 10, 11};
      break;
    default:
      for (int p6 = 1; p6 <= 16; ++p6) p6s.push_back(p6);
      p7s = {1, 2, 3, 4, 8, 9, 10, 11};
      break;
  }
  StaticsHead(37);
  int turn = 0, checked = 0;
  for (int p2 = 1; p2 <= 4; ++p2) {
    for (int p4 = 1; p4 <= 2; ++p4) {
      for (const int p6 : p6s) {
        for (int p5 = 1; p5 <= 64; ++p5, ++turn) {
          const int p3 = 1 + turn % 4;
          const int p7 = p7s[static_cast<std::size_t>(turn / 4) % p7s.size()];
          const StaticsWritten v = StaticsVariant(37, {config, p2, p3, p4, p5, p6, p7});
          ASSERT_TRUE(PressesAsPrinted(v)) << config << " " << p2 << " " << p3 << " " << p4 << " "
                                           << p5 << " " << p6 << " " << p7;
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 4 * 2 * 64 * static_cast<int>(p6s.size()));
}

INSTANTIATE_TEST_SUITE_P(Configurations37, OneSidedEveryFrame, ::testing::Range(1, 8));

// Configuration 2: the column's end rests on bar 8-7 of the other part at K,
// drawn as a contact (a small roller on the column), with no support
// hatching at K in any mirror image; data and key as they were for stored
// sets.
TEST_F(OneSidedSupportTest, ConfigurationTwoRestsOnTheOtherPart) {
  const struct {
    StaticsParams p;
    const char* data;
    const char* row;
  } cases[] = {
      {{2, 1, 1, 1, 5, 7, 9}, "$P=2$~кН, $M_1=35$~кН$\\cdot$м, $ M_2=42$~кН$\\cdot$м.", " 1& $F<       5$~кН "},
      {{2, 4, 2, 2, 33, 12, 40}, "$P=5$~кН, $M_1=20$~кН$\\cdot$м, $ M_2=20$~кН$\\cdot$м.", " 1& $F>       3$~кН "},
      {{2, 2, 3, 1, 17, 45, 22}, "$P=1$~кН, $M_1=15$~кН$\\cdot$м, $ M_2=6$~кН$\\cdot$м.", " 1& $F<       5$~кН "},
      {{2, 3, 4, 2, 60, 3, 7}, "$P=20$~кН, $M_1=10$~кН$\\cdot$м, $ M_2=5$~кН$\\cdot$м.", " 1& $F>       6$~кН "},
  };
  StaticsHead(37);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P2 = " << c.p[1]);
    const StaticsWritten v = StaticsVariant(37, c.p);
    EXPECT_NE(v.main.find(c.data), std::string::npos);
    EXPECT_EQ(v.ans, c.row);
    const std::vector<Drawn> items = ReadPicture(v.main);
    EXPECT_EQ(BoxAtPoint(items, 6), nullptr);  // no support drawn at K
    // The roller sits on the column's side of K: it pushes the column away
    // from the bar, toward the column's other end (point 4).
    const Vec2 push = ContactPush(items, 6);
    const Vec2 up{PointX[4] - PointX[6], PointY[4] - PointY[6]};
    EXPECT_GT(push.x * up.x + push.y * up.y, 0);
    EXPECT_TRUE(PressesAsPrinted(v));
  }
}

// A relation read the other way, or a couple turned, is caught; the sign of
// configuration 5's divisor decides the relation (both signs occur).
TEST_F(OneSidedSupportTest, AWrongRelationOrCoupleIsCaught) {
  StaticsHead(37);
  const StaticsWritten v = StaticsVariant(37, {1, 1, 2, 1, 54, 32, 1});
  EXPECT_TRUE(PressesAsPrinted(v));
  EXPECT_FALSE(PressesAsPrinted(v, Reading::kRelationTurned));
  EXPECT_FALSE(PressesAsPrinted(v, Reading::kM2Turned));
  // Configuration 5 with P5 = 4, P7 = 1: c = 3, e = 3, b = 4, f = 3, so
  // c·e − b·f = −3 and P4 = 1 prints ">" where the table says "<"; with
  // P5 = 1, P7 = 4 (c = 5, e = 2, b = 4, f = 2) the divisor is 2 and "<" stays.
  const StaticsWritten negative = StaticsVariant(37, {5, 1, 1, 1, 4, 1, 1});
  EXPECT_EQ(negative.ans.substr(0, 7), " 1& $F>");
  EXPECT_TRUE(PressesAsPrinted(negative));
  const StaticsWritten positive = StaticsVariant(37, {5, 1, 1, 1, 1, 1, 4});
  EXPECT_EQ(positive.ans.substr(0, 7), " 1& $F<");
  EXPECT_TRUE(PressesAsPrinted(positive));
}

}  // namespace
