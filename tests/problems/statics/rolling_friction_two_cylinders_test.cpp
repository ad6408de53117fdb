// Problem 18 of the "Статика" tab at levels 2 to 10: two cylinders joined by
// a bar. Each configuration is built as bodies (two cylinders, the bar),
// contacts on the surfaces the figure draws and labels, and solved with the
// equilibrium model at the printed M: N1 and N2 are the printed ones and the
// moment of rolling resistance at cylinder 2 is δ·N2, in the sense of the
// printed group.
#include "problems/statics/rolling_friction_two_cylinders.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class TwoCylindersTest : public StaticsTest {
 protected:
  // Every configuration written at `level`, with its picture and its two
  // axes, handed to `check`.
  template <typename Check>
  void ForEachConfiguration(int level, Check check) {
    StaticsHead(18, level);
    for (int p1 = 1; p1 <= 10; ++p1) {
      SCOPED_TRACE("configuration " + std::to_string(p1));
      const StaticsWritten v = StaticsVariant(18, {p1, 1, 1, 1, 1, 1, 1}, level);
      const std::vector<Drawn> items = ReadPicture(v.main);
      const std::vector<Drawn> axes = OfKind(items, Drawn::kCircle);
      ASSERT_EQ(axes.size(), 2u);
      check(p1, v, items, axes);
    }
  }
};

// What each figure labels: the surface under cylinder 1 and under cylinder
// 2 and the bar, as angles to the horizontal in degrees, and the last point
// of its ground outline (configurations 3 and 7 hatch a wall and a floor instead).
struct Labelled {
  double a1, a2, a3;
  int groundEnd;
};

const Labelled kLabels[10] = {
    {60, -60, 0, 7},  {45, 0, 30, 6}, {-90, 0, -30, 0}, {-60, 30, 0, 5}, {30, -60, 0, 7},
    {90, -45, 30, 7}, {90, 0, 30, 0}, {-30, 0, 150, 7}, {0, 30, -30, 8}, {45, 30, 0, 8},
};

constexpr double kRadius = 12;  // picture units

// The unit normal of a surface at angle a (radians) on the side of the
// cylinder standing on it: (−sin a, cos a).
Vec2 Normal(double a) { return {-std::sin(a), std::cos(a)}; }

// The angle of a line, in degrees, taken modulo 180.
double LineDegrees(Vec2 d) {
  const double a = std::atan2(d.y, d.x) / kDegree;
  return a < 0 ? a + 180 : a;
}

// How far two line angles (degrees, modulo 180) stand apart.
double LinesApart(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 180);
  return std::min(d, 180 - d);
}

// The written picture read back: each cylinder's rim stands on a ground
// stroke at its printed angle, on the side of the surface's normal; the bar
// from axis 1 to axis 2 runs at its printed angle; every angle's arc spans
// the degrees printed beside it. All within 1°.
::testing::AssertionResult DrawnAsLabelled(const Labelled& l, const std::string& main) {
  const std::vector<Drawn> items = ReadPicture(main);
  const std::vector<Drawn> axes = OfKind(items, Drawn::kCircle);
  if (axes.size() != 2) return ::testing::AssertionFailure() << axes.size() << " axes drawn";
  const std::vector<Stroke> strokes = ReadStrokes(main);
  // Configurations 3 and 7 hatch a wall and a floor with macros from point 4.
  std::vector<Stroke> ground = strokes;
  if (l.groundEnd == 0) ground.insert(ground.end(), {{Pt(4), Pt(3)}, {Pt(4), Pt(5)}});
  for (int c = 1; c <= 2; ++c) {
    const double printed = c == 1 ? l.a1 : l.a2;
    const Vec2 n = Normal(printed * kDegree), axis{axes[c - 1].x, axes[c - 1].y};
    bool stands = false;
    for (const Stroke& s : ground) {
      const Vec2 d{s.to.x - s.from.x, s.to.y - s.from.y};
      if (Length(s.from, s.to) < 15 ||
          std::fabs(DistanceToSegment(axis, s.from, s.to) - kRadius) > 0.5)
        continue;
      const Vec2 foot{axis.x - kRadius * n.x, axis.y - kRadius * n.y};
      if (LinesApart(LineDegrees(d), printed) <= 1 && DistanceToSegment(foot, s.from, s.to) < 0.5)
        stands = true;
    }
    if (!stands) {
      return ::testing::AssertionFailure()
             << "cylinder " << c << " stands on no surface at " << printed << "°";
    }
  }
  // The bar's line, either way from axis 1: its force and weight act the same.
  const double bar = LineDegrees({axes[1].x - axes[0].x, axes[1].y - axes[0].y});
  if (LinesApart(bar, l.a3) > 1) {
    return ::testing::AssertionFailure() << "the bar is drawn at " << bar << "°, printed " << l.a3;
  }
  std::vector<Drawn> degrees;
  for (const Drawn& d : OfKind(items, Drawn::kLabel)) {
    if (d.name.find("^{\\circ") != std::string::npos) degrees.push_back(d);
  }
  const std::vector<DrawnArc> arcs = ReadArcs(strokes);
  if (arcs.size() != degrees.size()) {
    return ::testing::AssertionFailure() << arcs.size() << " arcs, " << degrees.size() << " angles";
  }
  for (const DrawnArc& arc : arcs) {
    const Drawn* nearest = nullptr;
    for (const Drawn& d : degrees) {
      if (!nearest || std::hypot(d.x - arc.middle.x, d.y - arc.middle.y) <
                          std::hypot(nearest->x - arc.middle.x, nearest->y - arc.middle.y))
        nearest = &d;
    }
    const double printed = std::stod(nearest->name.substr(nearest->name.find('$') + 1));
    if (std::fabs(arc.span - printed) > 1) {
      return ::testing::AssertionFailure()
             << "an arc of " << arc.span << "° is labelled " << printed;
    }
  }
  return ::testing::AssertionSuccess();
}

struct Printed {
  double g1 = 0, g2 = 0, g3 = 0, f = 0, r = 0, delta = 0;
  std::vector<double> cells;  // N1, N2, M for δ, then for −δ
};

Printed ReadPrinted(const StaticsWritten& v) {
  Printed p;
  p.g1 = NumberAfter(v.main, "$G_1=");
  p.g2 = NumberAfter(v.main, "$G_2=");
  p.g3 = NumberAfter(v.main, "$G_3=");
  p.f = NumberAfter(v.main, " $F=");
  p.r = NumberAfter(v.main, "$R=");
  p.delta = NumberAfter(v.main, "$\\delta=");
  p.cells = CellNumbers(v.ans);
  return p;
}

// How the check reads the figure, to show that a wrong reading is caught.
enum class Reading { kAsDrawn, kCoupleTurned };

// The model at couple m (in its drawn sense) on cylinder 1: N1, N2 and the
// moment of rolling resistance at cylinder 2 (counterclockwise).
struct State {
  bool ok = false;
  std::string error;
  double n1 = 0, n2 = 0, mr = 0;
};

State Solve(const Labelled& l, const Printed& p, int fSense, int mSense, double m) {
  State st;
  PlaneModel model;
  const eqcheck::BodyId c1 = model.AddBody("cylinder 1"), c2 = model.AddBody("cylinder 2"),
                        bar = model.AddBody("bar");
  const double a1 = l.a1 * kDegree, a2 = l.a2 * kDegree, a3 = l.a3 * kDegree;
  const double r = p.r / 100;                           // cm to m
  const Vec2 o1{0, 0}, o2{std::cos(a3), std::sin(a3)};  // the bar's length does not matter
  const Vec2 n1 = Normal(a1), n2 = Normal(a2);
  model.Hinge(bar, c1, o1, "X1", "Y1");
  model.Hinge(bar, c2, o2, "X2", "Y2");
  const Vec2 k1{o1.x - r * n1.x, o1.y - r * n1.y}, k2{o2.x - r * n2.x, o2.y - r * n2.y};
  model.UnknownForce(c1, kGround, k1, n1, "N1");
  model.UnknownForce(c1, kGround, k1, {n1.y, -n1.x}, "T1");  // rolls without slipping
  model.UnknownForce(c2, kGround, k2, n2, "N2");
  model.UnknownForce(c2, kGround, k2, {n2.y, -n2.x}, "T2");
  model.UnknownCouple(c2, kGround, "Mr");
  model.Force(c1, o1, {0, -p.g1});
  model.Force(c2, o2, {0, -p.g2});
  model.Force(bar, {o2.x / 2, o2.y / 2}, {0, -p.g3});
  model.Force(c2, o2, {fSense * p.f, 0});
  model.Couple(c1, mSense * m);
  const eqcheck::Solution s = model.Solve();
  if (!s.ok()) {
    st.error = s.error();
    return st;
  }
  st.ok = true;
  st.n1 = s["N1"], st.n2 = s["N2"], st.mr = s["Mr"];
  return st;
}

::testing::AssertionResult BalancesAsPrinted(const StaticsWritten& v,
                                             Reading reading = Reading::kAsDrawn) {
  const Labelled& l = kLabels[VariantParam1 - 1];
  if (auto drawn = DrawnAsLabelled(l, v.main); !drawn) return drawn;
  const Printed p = ReadPrinted(v);
  if (p.cells.size() != 6) return ::testing::AssertionFailure() << p.cells.size() << " cells";
  const std::vector<Drawn> items = ReadPicture(v.main);
  int fSense = 0, mSense = 0;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    if (d.dy == 0 && std::fabs(d.y - PointY[2]) < 0.06) fSense = d.dx > 0 ? 1 : -1;
  }
  for (const Drawn& d : OfKind(items, Drawn::kBox)) {
    if (std::hypot(d.x - PointX[1], d.y - PointY[1]) > 0.06) continue;
    if (const int sense = SavedCoupleNamed(d.name).sense; sense != 0) mSense = sense;
  }
  if (fSense == 0 || mSense == 0) return ::testing::AssertionFailure() << "F or M not drawn";
  if (reading == Reading::kCoupleTurned) mSense = -mSense;
  const double delta = p.delta / 1000;  // mm to m
  for (int group = 0; group < 2; ++group) {
    const double n1 = p.cells[3 * group], n2 = p.cells[3 * group + 1], m = p.cells[3 * group + 2];
    const State st = Solve(l, p, fSense, mSense, m);
    if (!st.ok) return ::testing::AssertionFailure() << st.error;
    // The printed M has three decimals: the model's values at it are within
    // what 0.0005 of M moves them.
    const State next = Solve(l, p, fSense, mSense, m + 1);
    const double dn1 = std::fabs(next.n1 - st.n1), dn2 = std::fabs(next.n2 - st.n2),
                 dmr = std::fabs(next.mr - st.mr);
    const double sense = group == 0 ? 1 : -1;  // first group: cylinder 2 about to roll clockwise
    if (std::fabs(st.n1 - n1) > 0.0005 + 0.0005 * dn1 + 1e-9 ||
        std::fabs(st.n2 - n2) > 0.0005 + 0.0005 * dn2 + 1e-9) {
      return ::testing::AssertionFailure() << "group " << group + 1 << ": N1, N2 printed " << n1
                                           << ", " << n2 << ", model " << st.n1 << ", " << st.n2;
    }
    if (std::fabs(st.mr - sense * delta * st.n2) > 0.0005 * (dmr + delta * dn2) + 1e-9) {
      return ::testing::AssertionFailure() << "group " << group + 1 << ": rolling resistance "
                                           << st.mr << ", δ·N2 " << delta * st.n2;
    }
    if (!(st.n1 > 0 && st.n2 > 0)) {
      return ::testing::AssertionFailure()
             << "a cylinder leaves its surface: " << st.n1 << ", " << st.n2;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(TwoCylindersTest, HeadOpensTheTableOfTwoGroups) {
  const StaticsWritten head = StaticsHead(18, 2);
  EXPECT_EQ(
      head.ans,
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "\\ru &\\mc{$N_1$}&\\mc{$N_2$}&\\mc{$M$}&\\mc{$N_1$}&\\mc{$N_2$}&\\mc{$M$} \\\\ \\hline \n"
      "&\\multicolumn{2}{|c|}{Н}& \\mc{Н$\\cdot$м} &\\multicolumn{2}{|c|}{Н}&\\mc{Н$\\cdot$м} "
      "\\\\\\cline{2-7}\n");
  EXPECT_NE(head.main.find("Система состоит из двух цилиндров весом $G_1$ и $G_2$"),
            std::string::npos);
  EXPECT_NE(head.main.find("Момент $M$ положителен в направлении, показанном на рисунке."),
            std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 170);
}

TEST_F(TwoCylindersTest, DataLinesAndGroups) {
  StaticsHead(18, 5);
  // P1 = 22, P2 = 22 + 3, P3 = 40, F = 10, R = 10·5 + 10 = 60, δ = 5.
  StaticsWritten v = StaticsVariant(18, {2, 2, 3, 4, 5, 1, 1}, 5);
  EXPECT_NE(v.main.find("\\vskip3pt\\noindent{\\small $G_1=22$~Н, $G_2=25$~Н, $G_3=40$~Н,\\\\\n"
                        " $F=10$~Н, $R=60$~см, $\\delta=5$~мм.}\n"),
            std::string::npos);
  EXPECT_EQ(v.main.find("$P_"), std::string::npos);
  EXPECT_EQ(CellNumbers(v.ans).size(), 6u);
  EXPECT_EQ(v.ans.substr(0, 3), "1 &");
  EXPECT_TRUE(BalancesAsPrinted(v));
  // Configuration 1 halves P1 (P2 keeps the whole of it); 3 quarters P1 and
  // doubles F.
  v = StaticsVariant(18, {1, 2, 3, 4, 5, 1, 1}, 5);
  EXPECT_NE(v.main.find("$G_1=11$~Н, $G_2=25$~Н"), std::string::npos);
  EXPECT_TRUE(BalancesAsPrinted(v));
  v = StaticsVariant(18, {3, 2, 3, 4, 5, 1, 1}, 5);
  EXPECT_NE(v.main.find("$G_1=5$~Н, $G_2=25$~Н"), std::string::npos);
  EXPECT_NE(v.main.find(" $F=20$~Н"), std::string::npos);
  EXPECT_TRUE(BalancesAsPrinted(v));
  // The two groups differ in δ only: with δ = 0 they would be equal.
  const std::vector<double> cells = CellNumbers(v.ans);
  EXPECT_NE(cells[2], cells[5]);
  // Configuration 3 draws no ground outline, the wall and the floor hatched.
  EXPECT_EQ(v.main.find("\\special{em:linewidth0.4pt}"), std::string::npos);
  EXPECT_NE(v.main.find("{\\strichl{"), std::string::npos);
}

// All configurations with all loads, radii and δ (P6 and P7 are not used):
// 6 250 variants, every system regular (a singular one would be a run
// error), both groups balanced with positive normal reactions.
TEST_F(TwoCylindersTest, EveryVariantBalances) {
  StaticsHead(18, 3);
  int checked = 0;
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 5; ++p2) {
      for (int p3 = 1; p3 <= 5; ++p3) {
        for (int p4 = 1; p4 <= 5; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            const StaticsWritten v = StaticsVariant(18, {p1, p2, p3, p4, p5, 1, 1}, 3);
            ASSERT_TRUE(BalancesAsPrinted(v))
                << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 6250);
}

// The couple's M by cylinder 1 outside its rim, in every configuration:
// between the couple's arc (radius 6) and the rim (12) it was pressed against
// the arc's end and the rim. Its box is that of a \scriptsize M at the
// figure's 1.3pt unit (7.8pt by 5.5pt).
TEST_F(TwoCylindersTest, TheCouplesLetterStandsOutsideCylinderOnesRim) {
  StaticsHead(18, 3);
  for (int p1 = 1; p1 <= 10; ++p1) {
    SCOPED_TRACE("configuration " + std::to_string(p1));
    const StaticsWritten v = StaticsVariant(18, {p1, 1, 1, 1, 1, 1, 1}, 3);
    int found = 0;
    for (const Drawn& d : OfKind(ReadPicture(v.main), Drawn::kLabel)) {
      if (d.name != "$M$") continue;
      ++found;
      const double x0 = d.x, y0 = d.y, x1 = d.x + 6, y1 = d.y + 4.2;
      auto distance = [&](int c) {
        const double cx = PointX[c], cy = PointY[c];
        return std::hypot(std::max({x0 - cx, 0.0, cx - x1}), std::max({y0 - cy, 0.0, cy - y1}));
      };
      EXPECT_GE(distance(1), kRadius);
      EXPECT_LT(distance(1), distance(2));
    }
    EXPECT_EQ(found, 1);
  }
}

// The couple's arrowhead (about axis 1, at the end its box names)
// keeps off the bar from axis 1 to axis 2, in every configuration: the
// head at -45 degrees lay on a bar leaving axis 1 at -30.
TEST_F(TwoCylindersTest, TheCouplesHeadKeepsOffTheBar) {
  ForEachConfiguration(3, [](int, const StaticsWritten&, const std::vector<Drawn>& items,
                             const std::vector<Drawn>& axes) {
    int couples = 0;
    for (const Drawn& d : OfKind(items, Drawn::kBox)) {
      const SavedCouple c = SavedCoupleNamed(d.name);
      if (c.sense == 0) continue;
      ++couples;
      const Vec2 tip{d.x + c.r * std::cos(c.Head() * kDegree),
                     d.y + c.r * std::sin(c.Head() * kDegree)};
      EXPECT_GT(DistanceToSegment(tip, {axes[0].x, axes[0].y}, {axes[1].x, axes[1].y}), 2.5)
          << d.name;
    }
    EXPECT_EQ(couples, 1);
  });
}

TEST_F(TwoCylindersTest, ACoupleTurnedIsCaught) {
  StaticsHead(18, 2);
  const StaticsWritten v = StaticsVariant(18, {4, 1, 1, 1, 1, 1, 1}, 2);
  EXPECT_TRUE(BalancesAsPrinted(v));
  EXPECT_FALSE(BalancesAsPrinted(v, Reading::kCoupleTurned));
}

// The bar between the rims, every line an angle mark draws from an axis and
// every angle's number keep off the ground's outline, in every
// configuration: in 6 the bar from cylinder 1 at the wall ran through the
// prism to cylinder 2 on its far slope, and its 30° mark lay inside it; 7
// ran it through a step, 10 through a slope, 1 and 5 through the prism whose
// outer faces carried the cylinders.
TEST_F(TwoCylindersTest, TheBarAndTheMarksKeepOffTheGround) {
  ForEachConfiguration(3, [](int p1, const StaticsWritten& v, const std::vector<Drawn>& items,
                             const std::vector<Drawn>& axes) {
    const std::vector<Stroke> strokes = ReadStrokes(v.main);
    const Labelled& l = kLabels[p1 - 1];
    // The outline's strokes, each along a side between its points.
    std::vector<Stroke> ground;
    if (l.groundEnd == 0) ground = {{Pt(4), Pt(3)}, {Pt(4), Pt(5)}};
    for (int i = 3; i < l.groundEnd; ++i) {
      for (const Stroke& s : strokes) {
        if (Length(s.from, s.to) > 5 && DistanceToSegment(s.from, Pt(i), Pt(i + 1)) < 0.3 &&
            DistanceToSegment(s.to, Pt(i), Pt(i + 1)) < 0.3) {
          ground.push_back(s);
        }
      }
    }
    ASSERT_FALSE(ground.empty());
    const auto clear = [&](Vec2 a, Vec2 b, double gap, const char* what) {
      const double n = std::ceil(Length(a, b) / 0.5);
      for (int k = 0; k <= n; ++k) {
        const Vec2 p{a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n};
        for (const Stroke& g : ground) {
          if (DistanceToSegment(p, g.from, g.to) < gap) {
            ADD_FAILURE() << what << " at " << p.x << "," << p.y << " on the ground from "
                          << g.from.x << "," << g.from.y << " to " << g.to.x << "," << g.to.y;
            return;
          }
        }
      }
    };
    const Vec2 a1{axes[0].x, axes[0].y}, a2{axes[1].x, axes[1].y};
    const double length = Length(a1, a2);
    clear(Along(a1, a2, kRadius + 1), Along(a1, a2, length - kRadius - 1), 1.5, "the bar");
    for (const Stroke& s : strokes) {
      for (const Vec2 axis : {a1, a2}) {
        const bool fromAxis = Length(s.from, axis) < 2.5, toAxis = Length(s.to, axis) < 2.5;
        if (!fromAxis && !toAxis) continue;
        const Vec2 near = fromAxis ? s.from : s.to, far = fromAxis ? s.to : s.from;
        if (Length(near, far) > kRadius + 1)
          clear(Along(near, far, kRadius + 1), far, 1, "a mark's side");
      }
    }
    for (const Drawn& d : OfKind(items, Drawn::kLabel)) {
      if (d.name.find("^{\\circ") == std::string::npos) continue;
      for (const Stroke& g : ground) EXPECT_FALSE(Crosses(LabelExtent(d), g.from, g.to)) << d.name;
    }
  });
}

// Every configuration, read from the written picture: each line of the
// ground either touches a cylinder's rim (the surface it stands on) or keeps
// a clear gap of 1.5 units from it. The left block's crest in 1 and 5 stood
// 0.86 units off cylinder 2's rim, where the cylinder seemed to rest on it.
TEST_F(TwoCylindersTest, GroundTouchesARimOrKeepsClearOfIt) {
  ForEachConfiguration(4, [](int, const StaticsWritten& v, const std::vector<Drawn>&,
                             const std::vector<Drawn>& axes) {
    for (const Stroke& s : ReadStrokes(v.main)) {
      // Arcs' chords, hatching strokes (from a surface, away from the
      // cylinder on it), the bar and the marks' sides from an axle are no
      // ground's outline.
      if (Length(s.from, s.to) < 5) continue;
      bool fromAxle = false;
      for (const Drawn& a : axes) {
        fromAxle = fromAxle || Length(s.from, {a.x, a.y}) < 2.5 || Length(s.to, {a.x, a.y}) < 2.5;
      }
      if (fromAxle) continue;
      for (const Drawn& a : axes) {
        const double off = DistanceToSegment({a.x, a.y}, s.from, s.to) - kRadius;
        EXPECT_TRUE(std::fabs(off) < 0.3 || off > 1.5)
            << "the line from " << s.from.x << "," << s.from.y << " to " << s.to.x << "," << s.to.y
            << " " << off << " off the rim about " << a.x << "," << a.y;
      }
    }
  });
}

}  // namespace
