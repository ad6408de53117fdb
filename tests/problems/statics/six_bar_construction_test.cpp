// Problem 1 of the "Статика" tab: six bars solved by joints and Cramer's rule.
#include "problems/statics/six_bar_construction.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class SixBarTest : public StaticsTest {};

Vec2 Drawn(int j) { return {PointX[j], PointY[j]}; }

// The construction as drawn: pins A, B, C, hinges D and E on the ground.
void BuildModel(PlaneModel& m, bool toC, bool horizontal, double load) {
  const int a = m.AddJoint("A", Drawn(1)), b = m.AddJoint("B", Drawn(2)),
            c = m.AddJoint("C", Drawn(3));
  m.Rod(b, Drawn(2), kGround, Drawn(4), "BD");
  m.Rod(b, Drawn(2), c, Drawn(3), "BC");
  m.Rod(c, Drawn(3), kGround, Drawn(4), "CD");
  m.Rod(c, Drawn(3), kGround, Drawn(5), "CE");
  m.Rod(a, Drawn(1), b, Drawn(2), "AB");
  if (toC) {
    m.Rod(a, Drawn(1), c, Drawn(3), "AC");
  } else {
    m.Rod(a, Drawn(1), kGround, Drawn(4), "AD");
  }
  m.Force(a, Drawn(1), horizontal ? Vec2{load, 0} : Vec2{0, -load});
}

std::map<std::string, double> Named(const SixBarForces& s, bool toC) {
  std::map<std::string, double> v = {{"AB", s.ab}, {"BC", s.bc}, {"BD", s.bd},
                                     {"CD", s.cd}, {"CE", s.ce}};
  v[toC ? "AC" : "AD"] = toC ? s.ac : s.ad;
  return v;
}

// The angle at vertex v between the rays to p and q, whole degrees.
double DrawnAngle(int v, int p, int q) {
  const double a1 = std::atan2(PointY[p] - PointY[v], PointX[p] - PointX[v]);
  const double a2 = std::atan2(PointY[q] - PointY[v], PointX[q] - PointX[v]);
  double d = std::fabs(a1 - a2) * 180 / std::numbers::pi;
  return d > 180 ? 360 - d : d;
}

TEST_F(SixBarTest, HeadOpensTheSevenForceTable) {
  const StaticsWritten head = StaticsHead(1);
  EXPECT_EQ(head.ans,
            "\\tabcolsep=1pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            " & $S_{AB}$&$ S_{AC}  $&$  S_{AD}  $&$  S_{BC} $&$   S_{BD} $&$   S_{CD}$&$    "
            "S_{CE}$\\\\\\hline\n");
  EXPECT_EQ(VariantBoxWidth, 205);
}

TEST_F(SixBarTest, AllAnglesFortyFiveGiveTheWorkedRow) {
  const SixBarConfig c = Statics01Configure(2, 2, 2, 2, 10);
  Statics01PlaceJoints(c);
  const double expected[][2] = {{2.5, 7.5}, {0, 5}, {5, 5}, {0, 0}, {10, 0}};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_NEAR(PointX[j], expected[j - 1][0], 1e-12) << j;
    EXPECT_NEAR(PointY[j], expected[j - 1][1], 1e-12) << j;
  }
  StaticsHead(1);
  const StaticsWritten v = StaticsVariant(1, {2, 2, 2, 2, 1, 10, 1}, 1, 7);
  EXPECT_EQ(v.ans,
            "7&$  -7.071$&$  -7.071$& ---  &$   5.000 $&$   -5.000 $&$   -3.536 $&$   -3.536$ ");
  EXPECT_NE(v.main.find(" $P=10$~кН,\\\\ \n$\\angle ACB=45^\\circ$,\\\\ \n"),
            std::string::npos);
  EXPECT_NE(v.main.find("\\vector(0,-1)"), std::string::npos);  // P vertical
}

TEST_F(SixBarTest, AngleRulesAndTheirFixUps) {
  struct Case {
    StaticsParams p;
    const char* text;  // a line of the data column
  } cases[] = {
      // 45 + 45 = 90 moves a1 down to 30 and a2 up to 60.
      {{1, 2, 2, 1, 1, 5, 1}, "$\\angle CED=30^\\circ$.\\par}"},
      {{1, 2, 2, 1, 1, 5, 1}, "$\\angle CDE=60^\\circ$,\\\\ "},
      // 45 + 60 = 105 keeps a1.
      {{1, 2, 3, 1, 1, 5, 1}, "$\\angle CED=45^\\circ$.\\par}"},
      // The fix-up of 10 belongs to configuration 10 only: 30 + 30 + 30 at D.
      {{4, 1, 1, 1, 1, 5, 1}, "$\\angle ABC=30^\\circ$,\\\\ "},
      {{10, 1, 1, 1, 1, 5, 1}, "$\\angle ADB=20^\\circ$,\\\\ "},
      // Configuration 7: 60 + 60 + 60 at D becomes 40 for a5.
      {{7, 1, 1, 3, 1, 5, 1}, "$\\angle ADB=40^\\circ$,\\\\ "},
  };
  StaticsHead(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NE(StaticsVariant(1, c.p).main.find(c.text), std::string::npos);
  }
}

TEST_F(SixBarTest, TheLoadIsHorizontalOnlyForItsConfigurations) {
  StaticsHead(1);
  struct Case {
    StaticsParams p;
    bool horizontal;
  } cases[] = {{{2, 1, 2, 2, 1, 3, 1}, true},
               {{2, 2, 1, 2, 1, 3, 1}, true},
               {{4, 1, 2, 2, 1, 3, 1}, false},
               {{2, 2, 2, 1, 1, 3, 1}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p[0] * 100 + c.p[1] * 10 + c.p[2]);
    const std::string main = StaticsVariant(1, c.p).main;
    EXPECT_EQ(main.find("\\vector(1,0){15}") != std::string::npos, c.horizontal);
  }
}

// Whether the picture draws a bar between joints i and j: a stroke along
// their segment from near one to near the other (the bars stop short of the
// hinges).
bool BarDrawn(const std::vector<Stroke>& strokes, int i, int j) {
  const eqcheck::Vec2 a = Drawn(i), b = Drawn(j);
  const auto near = [](eqcheck::Vec2 p, eqcheck::Vec2 q) { return Length(p, q) < 4; };
  for (const Stroke& s : strokes) {
    if (DistanceToSegment(s.from, a, b) < 0.3 && DistanceToSegment(s.to, a, b) < 0.3 &&
        ((near(s.from, a) && near(s.to, b)) || (near(s.from, b) && near(s.to, a)))) {
      return true;
    }
  }
  return false;
}

// Every configuration and angle set: the drawn figure carries the printed
// angles, the printed forces hold joints A, B and C in equilibrium in the
// drawn geometry, and the absent bar's cell is a dash.
TEST_F(SixBarTest, EveryAngleSetBalancesTheJointsAsDrawn) {
  StaticsHead(1);
  int checked = 0;
  for (int p1 = 1; p1 <= 16; ++p1) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4);
          const int load = 7 + p2;
          const StaticsWritten v = StaticsVariant(1, {p1, p2, p3, p4, 1, load, 1});
          const SixBarConfig c = Statics01Configure(p1, p2, p3, p4, load);
          const auto& a = c.angle;
          EXPECT_NEAR(DrawnAngle(5, 4, 3), a[1], 1e-9);
          EXPECT_NEAR(DrawnAngle(4, 5, 3), a[2], 1e-9);
          EXPECT_NEAR(DrawnAngle(3, 4, 2), a[3], 1e-9);
          EXPECT_NEAR(DrawnAngle(4, 3, 2), a[4], 1e-9);
          EXPECT_NEAR(c.toC ? DrawnAngle(2, 1, 3) : DrawnAngle(4, 1, 2), a[5], 1e-9);
          EXPECT_NEAR(c.toC ? DrawnAngle(3, 1, 2) : DrawnAngle(2, 1, 4), a[6], 1e-9);
          for (int j = 1; j <= 3; ++j) EXPECT_GT(PointY[j], PointY[4] + 1) << j;

          // The page: A's second bar as drawn, P along its arrow with the
          // printed size, and every printed angle the drawn one.
          const std::vector<Stroke> strokes = ReadStrokes(v.main);
          const bool toC = BarDrawn(strokes, 1, 3);
          ASSERT_NE(toC, BarDrawn(strokes, 1, 4)) << "A's second bar to C or to D";
          for (const auto& [i, j] : {std::pair{4, 2}, {2, 3}, {4, 3}, {3, 5}, {2, 1}}) {
            EXPECT_TRUE(BarDrawn(strokes, i, j)) << i << j;
          }
          const std::vector<statics_test::Drawn> arrows =
              OfKind(ReadPicture(v.main), statics_test::Drawn::kVector);
          ASSERT_EQ(arrows.size(), 1u);
          ASSERT_TRUE(arrows[0].dx == 0 || arrows[0].dy == 0);
          ASSERT_EQ(NumberAfter(v.main, " $P="), load);
          const struct {
            const char* name;
            int v, p, q;
          } printed[] = {{"$\\angle CED=", 5, 4, 3}, {"$\\angle CDE=", 4, 5, 3},
                         {"$\\angle BCD=", 3, 4, 2}, {"$\\angle BDC=", 4, 3, 2},
                         {"$\\angle ABC=", 2, 1, 3}, {"$\\angle ACB=", 3, 1, 2},
                         {"$\\angle ADB=", 4, 1, 2}, {"$\\angle ABD=", 2, 1, 4}};
          int angles = 0;
          for (const auto& pa : printed) {
            const double deg = NumberAfter(v.main, pa.name);
            if (std::isnan(deg)) continue;
            EXPECT_NEAR(DrawnAngle(pa.v, pa.p, pa.q), deg, 1e-9) << pa.name;
            ++angles;
          }
          EXPECT_EQ(angles, 6);

          PlaneModel m;
          BuildModel(m, toC, arrows[0].dy == 0, load);
          EXPECT_EQ(arrows[0].dx, arrows[0].dy == 0 ? 1 : 0);
          EXPECT_EQ(arrows[0].dy, arrows[0].dy == 0 ? 0 : -1);
          const eqcheck::Solution s = m.Solve();
          ASSERT_TRUE(s.ok()) << s.error();
          EXPECT_LT(m.MaxResidual(Named(Statics01Solve(c), toC)).value, 1e-9 * load);

          const std::vector<std::string> cells = SplitCells(v.ans);
          ASSERT_EQ(cells.size(), 8u);
          const char* names[] = {"AB", "AC", "AD", "BC", "BD", "CD", "CE"};
          for (int k = 0; k < 7; ++k) {
            const bool absent = names[k] == std::string(toC ? "AD" : "AC");
            const double printed = CellNumber(cells[static_cast<std::size_t>(k + 1)]);
            if (absent) {
              EXPECT_NE(cells[static_cast<std::size_t>(k + 1)].find("---"), std::string::npos);
            } else {
              EXPECT_NEAR(printed, s[names[k]], 0.0005 + 1e-9) << names[k];
            }
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 16 * 27);
}

TEST_F(SixBarTest, ABrokenForceIsCaughtByTheJointCheck) {
  const SixBarConfig c = Statics01Configure(5, 2, 3, 1, 12);
  Statics01PlaceJoints(c);
  PlaneModel m;
  BuildModel(m, c.toC, c.horizontal, 12);
  SixBarForces s = Statics01Solve(c);
  EXPECT_LT(m.MaxResidual(Named(s, c.toC)).value, 1e-9);
  s.bc = -s.bc;  // a sign slip in the joint-B equations
  EXPECT_GT(m.MaxResidual(Named(s, c.toC)).value, 0.1);
}

}  // namespace
