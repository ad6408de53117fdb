// Problem 18 of the "Статика" tab at level 1: the angle bar, the rod and the
// cylinder on a rough floor. Each layout is read back as drawn and printed
// and solved with the equilibrium model; at each finite bound of M the
// moment of rolling resistance is δ·N, inside the range less, outside more.
#include "problems/statics/rolling_friction_angle_bar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/one_sided_frame_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class AngleBarRollingTest : public StaticsTest {};

// The parts of each layout: the members of the angle bar and of the rod, the
// part on the ground hinge at point 1, the joint of bar and rod and the
// cylinder's axis (where the part named last is hinged to the cylinder).
struct Layout {
  FrameBodies parts;  // 0 the angle bar, 1 the rod
  int hinged;         // the part on the ground hinge
  int joint;          // bar–rod joint
  int axis;           // the cylinder's axis
  int onAxis;         // the part hinged at the axis
};

const Layout kLayouts[5] = {
    {{{{1, 2}, {2, 3}}, {{3, 5}}}, 0, 3, 5, 1}, {{{{2, 3}, {3, 4}}, {{1, 2}}}, 1, 2, 4, 0},
    {{{{2, 3}, {3, 5}}, {{1, 2}}}, 1, 2, 5, 0}, {{{{1, 2}, {2, 3}}, {{5, 3}}}, 0, 3, 5, 1},
    {{{{1, 2}, {2, 3}}, {{5, 3}}}, 0, 3, 5, 1},
};

// The point of the figure on the arrow's line nearest to its start or tip
// (within 1.5 units), 0 for none.
int PointOfArrow(const DrawnForce& d) {
  int best = 0;
  double bestDistance = 1.5;
  for (int i = 1; i <= 7; ++i) {
    const Vec2 p = Pt(i);
    const double across = std::fabs(Cross({p.x - d.start.x, p.y - d.start.y}, d.dir));
    const double along = std::min(Length(p, d.start), Length(p, d.tip));
    if (across < 0.1 && along < bestDistance) best = i, bestDistance = along;
  }
  return best;
}

int LayoutOf(int p1) { return std::min((p1 + 1) / 2, 5); }

struct Printed {
  double p = 0, f = 0, r = 0, delta = 0;  // delta in cm
  double lo = NAN, hi = NAN;              // NaN for an infinite bound
  bool both = false;                      // "P=F="
};

Printed ReadPrinted(const StaticsWritten& v) {
  Printed r;
  r.both = v.main.find("$P=F=") != std::string::npos;
  r.p = NumberAfter(v.main, r.both ? "$P=F=" : "$P=");
  r.f = r.both ? r.p : NumberAfter(v.main, "$F=");
  r.r = NumberAfter(v.main, "$R=");
  r.delta = NumberAfter(v.main, "$\\delta=");
  const std::vector<double> cells = CellNumbers(v.ans);
  if (cells.size() == 2) r.lo = cells[0], r.hi = cells[1];
  return r;
}

// How the check reads the figure, to show that a wrong reading is caught.
enum class Reading { kAsDrawn, kCoupleOnBar };

// The floor's normal reaction N and the moment Mr of rolling resistance
// (counterclockwise) as affine functions of the couple M in its drawn sense.
struct Rolling {
  bool ok = false;
  std::string error;
  double n0 = 0, n1 = 0, mr0 = 0, mr1 = 0;  // value at M = 0 and change per unit of M
  double N(double m) const { return n0 + n1 * m; }
  double Mr(double m) const { return mr0 + mr1 * m; }
};

Rolling ReadAndSolve(const StaticsWritten& v, const Layout& l, Reading reading) {
  Rolling out;
  const std::vector<Drawn> items = ReadPicture(v.main);
  const Printed printed = ReadPrinted(v);
  const auto metres = [](int i) { return Vec2{PointX[i] / DimScale, PointY[i] / DimScale}; };
  const Vec2 axis = metres(l.axis);
  // The cylinder as drawn: radius R, on a floor hatched under it.
  const double rPic = std::nearbyint(printed.r * DimScale);
  const double x = PointX[l.axis], y = PointY[l.axis];
  const std::string rim =
      "\\put(" + FmtReal(x) + "," + FmtReal(y) + "){\\circle{" + Str(2 * rPic, 2, 0) + "}}";
  const std::string floor = "," + FmtReal(y - rPic) + "){\\strichd{";
  if (v.main.find(rim) == std::string::npos || v.main.find(floor) == std::string::npos) {
    out.error = "no cylinder of radius R at the axis on a floor";
    return out;
  }
  if (!BoxAtPoint(items, 1, {"hing", "uphing"})) {
    out.error = "no fixed hinge at point 1";
    return out;
  }
  // Solved at M = 0 and M = 1: everything is linear in M.
  for (const double m : {0.0, 1.0}) {
    PlaneModel model;
    const eqcheck::BodyId part[2] = {model.AddBody("bar"), model.AddBody("rod")};
    const eqcheck::BodyId cylinder = model.AddBody("cylinder");
    model.Hinge(part[l.hinged], kGround, metres(1), "Hx", "Hy");
    model.Hinge(part[0], part[1], metres(l.joint), "Jx", "Jy");
    model.Hinge(part[l.onAxis], cylinder, axis, "Cx", "Cy");
    const Vec2 contact{axis.x, axis.y - printed.r};
    model.UnknownForce(cylinder, kGround, contact, {0, 1}, "N");
    model.UnknownForce(cylinder, kGround, contact, {1, 0}, "T");
    model.UnknownCouple(cylinder, kGround, "Mr");
    model.Force(cylinder, axis, {0, -printed.p});
    int forces = 0;
    for (const DrawnForce& d : ReadForces(items)) {
      if (d.label != "$F$") continue;
      // The arrow's numbers are printed to two decimals: it is taken at the
      // point of the figure it starts or ends at.
      const int i = PointOfArrow(d);
      const AppliedForce a = ApplyForce(d, l.parts, false);
      if (i == 0 || a.body < 0) {
        out.error = "F acts on no member";
        return out;
      }
      model.Force(part[a.body], metres(i), {d.dir.x * printed.f, d.dir.y * printed.f});
      ++forces;
    }
    int couples = 0;
    for (const Drawn& d : OfKind(items, Drawn::kBox)) {
      const int sense = CoupleSense(d.name);
      if (sense == 0) continue;
      ++couples;
      const bool onAxis = std::hypot(d.x - PointX[l.axis], d.y - PointY[l.axis]) < 0.6;
      const eqcheck::BodyId body = onAxis && reading == Reading::kAsDrawn
                                       ? cylinder
                                       : part[NearestBody(l.parts, d.x, d.y).first];
      model.Couple(body, sense * m);
    }
    if (forces != 1 || couples != 1) {
      out.error =
          std::to_string(forces) + " forces F and " + std::to_string(couples) + " couples drawn";
      return out;
    }
    const eqcheck::Solution s = model.Solve();
    if (!s.ok()) {
      out.error = s.error();
      return out;
    }
    (m == 0 ? out.n0 : out.n1) = s["N"];
    (m == 0 ? out.mr0 : out.mr1) = s["Mr"];
  }
  out.n1 -= out.n0, out.mr1 -= out.mr0;
  out.ok = true;
  return out;
}

// The printed range of M is exactly where the rolling resistance can hold
// the cylinder: |Mr| = δ·N at each finite bound (with N > 0), less inside,
// more just outside; an infinite bound holds ever further out.
::testing::AssertionResult RangeIsWhereItHolds(const StaticsWritten& v,
                                               Reading reading = Reading::kAsDrawn) {
  const Layout& l = kLayouts[LayoutOf(VariantParam1) - 1];
  const Printed printed = ReadPrinted(v);
  if (!(printed.p > 0)) return ::testing::AssertionFailure() << "P = " << printed.p;
  const Rolling r = ReadAndSolve(v, l, reading);
  if (!r.ok) return ::testing::AssertionFailure() << r.error;
  const double delta = printed.delta / 100;  // cm to m
  const double tolerance = 1e-9 * (printed.p + printed.f);
  const auto slack = [&](double m) { return delta * r.N(m) - std::fabs(r.Mr(m)); };
  const bool loFinite = !std::isnan(printed.lo), hiFinite = !std::isnan(printed.hi);
  if (!loFinite && !hiFinite) return ::testing::AssertionFailure() << "no finite bound";
  for (const double b : {printed.lo, printed.hi}) {
    if (std::isnan(b)) continue;
    if (!(r.N(b) > 0 && std::fabs(slack(b)) <= tolerance)) {
      return ::testing::AssertionFailure()
             << "at M = " << b << ": N = " << r.N(b) << ", Mr = " << r.Mr(b) << ", δ = " << delta;
    }
  }
  const double lo = loFinite ? printed.lo : printed.hi - 1000;
  const double hi = hiFinite ? printed.hi : printed.lo + 1000;
  if (!(lo < hi && slack((lo + hi) / 2) > 0 && slack(lo) >= -tolerance &&
        slack(hi) >= -tolerance)) {
    return ::testing::AssertionFailure() << "the range " << lo << ".." << hi << " does not hold";
  }
  if (loFinite && slack(printed.lo - 0.5) >= 0) {
    return ::testing::AssertionFailure() << "below " << printed.lo << " it holds too";
  }
  if (hiFinite && slack(printed.hi + 0.5) >= 0) {
    return ::testing::AssertionFailure() << "above " << printed.hi << " it holds too";
  }
  return ::testing::AssertionSuccess();
}

TEST_F(AngleBarRollingTest, HeadOpensTheTableAndDefinesTheAngleMarks) {
  const StaticsWritten head = StaticsHead(18, 1);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\ru\\No &\\mc{$M_{min}$}&\\mc{$M_{max}$} \\\\ \\hline \n"
            "&\\multicolumn{2}{|c|}{Н$\\cdot$м} \\\\\\hline\n");
  // The range is keyed in the couple's drawn sense (RangeIsWhereItHolds):
  // the statement says so.
  EXPECT_NE(head.main.find("В каких  пределах меняется момент $M$ при условии равновесия "
                           "системы? Момент $M$ положителен в направлении, показанном на "
                           "рисунке.\n"),
            std::string::npos);
  EXPECT_NE(head.main.find("\\newsavebox{\\UGOLsmall}"), std::string::npos);
  EXPECT_NE(head.main.find("\\newsavebox{\\UGOLbig}"), std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 180);
}

TEST_F(AngleBarRollingTest, WorkedValues) {
  StaticsHead(18, 1);
  // Layout 1, S = 3 (kind 2, A = −2, B = −4, H = 2): P 104, F 10, R 1, δ 2.
  StaticsWritten v = StaticsVariant(18, {1, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_NE(v.main.find("\\vskip3pt\\noindent{\\small $P=104$~Н, $F=10$~Н, $R=1$~м,\\\\  "
                        "$\\delta=2$\n~см, $\\cos\\alpha=0.6.$}"),
            std::string::npos);
  EXPECT_NE(v.main.find("\\usebox{\\UGOLbig}"), std::string::npos);
  EXPECT_EQ(v.ans, "1&$   -5$&$   -1$\n");
  EXPECT_TRUE(RangeIsWhereItHolds(v));
  // Layout 2 answers minus infinity and |M*|; here R = δ = 1.
  v = StaticsVariant(18, {3, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_NE(v.ans.find("& $-\\infty$ &$"), std::string::npos);
  EXPECT_TRUE(RangeIsWhereItHolds(v));
  // A cylinder right of the rod with M* < 0 (drawn clockwise): the couple
  // holds from |M*| = 3 up, not below it.
  v = StaticsVariant(18, {3, 1, 1, 1, 1, 3, 4}, 1);
  EXPECT_EQ(v.ans, "1&$    3$& $+\\infty$ \n");
  EXPECT_NE(v.main.find("\\usebox{\\rmomentm}"), std::string::npos);
  EXPECT_TRUE(RangeIsWhereItHolds(v));
  // Layout 5 with |N| = 1: P and F are equal and named at once.
  v = StaticsVariant(18, {9, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_NE(v.main.find("\\vskip3pt\\noindent{\\small $P=F="), std::string::npos);
  EXPECT_TRUE(RangeIsWhereItHolds(v));
  // Layout 5 where the corrections of b put the rod's line through the
  // bar's hinge (G = 0, so P = F = 0 and no determinate answer): b moves on
  // by one, and the variant has loads and balances.
  v = StaticsVariant(18, {9, 1, 1, 1, 1, 3, 1}, 1);
  EXPECT_EQ(v.main.find("=0$~Н"), std::string::npos);
  EXPECT_GT(ReadPrinted(v).p, 0);
  EXPECT_TRUE(RangeIsWhereItHolds(v));
  // P1 = 10 is layout 5 too.
  v = StaticsVariant(18, {10, 1, 1, 1, 1, 3, 1}, 1);
  EXPECT_TRUE(RangeIsWhereItHolds(v));
}

// Every layout over all S (P2 + P3 + P4), P6 and P7; layout 4 also over P5
// (in turn). Each variant is read back and solved at M = 0 and M = 1.
class AngleBarEveryLayout : public AngleBarRollingTest,
                            public ::testing::WithParamInterface<int> {};

TEST_P(AngleBarEveryLayout, RangeIsWhereItHolds) {
  const int layout = GetParam();
  StaticsHead(18, 1);
  int checked = 0, both = 0, turn = 0;
  for (int s = 3; s <= 15; ++s) {
    const int p2 = std::min(5, s - 2), p3 = std::min(5, s - p2 - 1), p4 = s - p2 - p3;
    for (int p6 = 1; p6 <= 16; ++p6) {
      for (int p7 = 1; p7 <= 16; ++p7, ++turn) {
        const int p1 = 2 * layout - turn % 2, p5 = 1 + turn % 5;
        const StaticsWritten v = StaticsVariant(18, {p1, p2, p3, p4, p5, p6, p7}, 1);
        ASSERT_TRUE(RangeIsWhereItHolds(v))
            << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " " << p6 << " " << p7;
        both += ReadPrinted(v).both;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 13 * 16 * 16);
  if (layout == 5) {
    EXPECT_GT(both, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts18, AngleBarEveryLayout, ::testing::Range(1, 6));

TEST_F(AngleBarRollingTest, ACoupleOnTheWrongBodyIsCaught) {
  StaticsHead(18, 1);
  const StaticsWritten v = StaticsVariant(18, {1, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_TRUE(RangeIsWhereItHolds(v));
  EXPECT_FALSE(RangeIsWhereItHolds(v, Reading::kCoupleOnBar));
}

}  // namespace
