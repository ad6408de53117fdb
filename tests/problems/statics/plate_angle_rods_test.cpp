// Problem 31 of the "Статика" tab: a plate and an angle joined by rods.
#include "problems/statics/plate_angle_rods.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class PlateAngleRodsTest : public StaticsTest {};

// What one configuration is made of, by point numbers: the hinge A and its
// body, the support rods B and C with their senses in the unmirrored
// figure, the points of F, P and M and the shifts of the drawn points (in
// picture units times the mirror signs). The rods between the bodies are
// read off the picture.
struct Layout {
  int a;
  bool aOnPlate;
  int b;
  Vec2 bDir;
  int c;
  Vec2 cDir;
  int f, p;
  bool pOnPlate;
  int m;
  std::vector<std::tuple<int, double, double>> shifts;
};

Layout LayoutOf(int config) {
  switch (config) {
    case 1:
      return {7, false, 3, {0, 1}, 1, {-1, 0}, 2, 9, false, 10, {{5, 0, -1.4}}};
    case 2:
      return {1,
              true,
              7,
              {0, -1},
              10,
              {1, 0},
              9,
              2,
              true,
              12,
              {{6, 0, -1.5}, {8, 0, 1.5}, {4, 1.5, 0}, {10, 1.5, 0}}};
    case 3:
      return {5,
              true,
              8,
              {0, -1},
              9,
              {-1, 0},
              3,
              0,
              false,
              12,
              {{9, -1.5, 0}, {6, 0, -1.5}, {7, 0, 1.5}, {11, -1.5, 0}, {5, 0, -1.5}}};
    default:
      return {
          1,
          true,
          6,
          {0, -1},
          7,
          {1, 0},
          3,
          4,
          false,
          14,
          {{7, 1.5, 0}, {8, 0, -2}, {10, 0, -2}, {9, 0, 2}, {11, 0, 2}, {6, 0, -2}, {1, 0, -1.3}}};
  }
}

// The plate and the angle as drawn (shifts of the symbols taken back), the
// hinge, the support rods and each rod between the bodies where the picture
// draws them: a rod joins the points its rings stand on, whichever the
// picture draws, each rod along its own line; F and P along their drawn arrows with the printed
// sizes, M by its box. The printed row must be the model's X_A, Y_A, R_B,
// R_C and the printed values share no factor.
::testing::AssertionResult Balances(const StaticsParams& p, const StaticsWritten& w) {
  const int config = p[0];
  const int sx = p[6] == 1 || p[6] == 3 ? -1 : 1, sy = p[6] == 2 || p[6] == 3 ? -1 : 1;
  const Layout l = LayoutOf(config);
  Vec2 pt[16];
  for (int i = 1; i <= 15; ++i) pt[i] = {PointX[i], PointY[i]};
  // Configuration 1 lowers A by 1.2 whatever the mirror image.
  if (config == 1) pt[7].y += 1.2;
  for (const auto& [i, dx, dy] : l.shifts) {
    pt[i].x -= dx * sx;
    pt[i].y -= dy * sy;
  }
  for (Vec2& v : pt) v = {v.x / DimScale, v.y / DimScale};
  PlaneModel m;
  const eqcheck::BodyId plate = m.AddBody("plate"), angle = m.AddBody("angle");
  m.Hinge(l.aOnPlate ? plate : angle, kGround, pt[l.a], "XA", "YA");
  const eqcheck::BodyId bBody = config == 1 ? plate : angle;
  // R_B and R_C pull toward the drawn support rods (a stretched rod is
  // positive, as the statement says): their senses come from the symbols.
  const int bUp = BoxSenseAtPoint(w.main, l.b, "dnst", "upstz");
  const int cRight = BoxSenseAtPoint(w.main, l.c, "lsterz", "rsterz");
  if (bUp == 0 || cRight == 0) return ::testing::AssertionFailure() << "no support rod symbol";
  if (bUp != l.bDir.y * sy || cRight != l.cDir.x * sx) {
    return ::testing::AssertionFailure() << "a support rod drawn on the other side";
  }
  m.Roller(bBody, pt[l.b], {0, double(bUp)}, "RB");
  m.Roller(bBody, pt[l.c], {double(cRight), 0}, "RC");
  // The table's hinge and support rods are the ones the picture draws, and
  // no other.
  const ::testing::AssertionResult supports =
      SupportsDrawn(w.main, {{pt[l.a], SupportKind::kHinge},
                             {pt[l.b], SupportKind::kVertical},
                             {pt[l.c], SupportKind::kHorizontal}});
  if (!supports) return supports;
  // Each end on the body the table puts it on, as the outlines are drawn.
  // The plate is the body of more strokes (its closed outline).
  std::vector<std::vector<Stroke>> bodies = DrawnBodies(w.main);
  if (bodies.size() != 2) return ::testing::AssertionFailure() << "not two bodies drawn";
  if (bodies[0].size() < bodies[1].size()) std::swap(bodies[0], bodies[1]);
  const std::vector<Stroke>&plateDrawn = bodies[0], &angleDrawn = bodies[1];
  if (!OnBody(l.aOnPlate ? plateDrawn : angleDrawn, pt[l.a]) ||
      !OnBody(bBody == plate ? plateDrawn : angleDrawn, pt[l.b]) ||
      !OnBody(bBody == plate ? plateDrawn : angleDrawn, pt[l.c])) {
    return ::testing::AssertionFailure() << "a support off the body the table names";
  }
  // The rods between the bodies: the points their rings stand on, one on
  // each body's drawn outline.
  std::string error;
  const std::vector<std::pair<int, int>> rods = RodsBetween(
      w.main, 15, [&](int i) { return OnBody(plateDrawn, pt[i]); },
      [&](int i) { return OnBody(angleDrawn, pt[i]); }, error);
  if (rods.size() != 2) return ::testing::AssertionFailure() << rods.size() << " rods " << error;
  for (const auto& [i, j] : rods)
    m.Rod(plate, pt[i], angle, pt[j], "S" + std::to_string(i) + "-" + std::to_string(j));
  const double F = NumberAfter(w.main, "$F="), P = NumberAfter(w.main, "$P="),
               M = NumberAfter(w.main, "$M=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);  // F, then P
  if (arrows.size() != 2) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  const bool fOnPlate = config != 2;
  m.Force(fOnPlate ? plate : angle, pt[l.f], Scaled(arrows[0], F));
  // Configuration 3 puts P on the angle at (0, -u): x of point 1, y of point 9.
  const Vec2 pAt = l.p == 0 ? Vec2{pt[1].x, pt[9].y} : pt[l.p];
  if (!OnBody(fOnPlate ? plateDrawn : angleDrawn, pt[l.f]) ||
      !OnBody(l.pOnPlate ? plateDrawn : angleDrawn, pAt)) {
    return ::testing::AssertionFailure() << "a load off the body the table names";
  }
  m.Force(l.pOnPlate ? plate : angle, pAt, Scaled(arrows[1], P));
  m.Couple(plate, BoxSenseAtPoint(w.main, l.m, "rmomentm", "rmomentp") * M);
  const std::vector<double> cells = RowNumbers(w.ans);
  std::vector<long> all = {std::lround(F), std::lround(P), std::lround(M)};
  for (double x : cells) all.push_back(std::lround(x));
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, {"XA", "YA", "RB", "RC"});
}

TEST_F(PlateAngleRodsTest, HeadAndWorkedVariants) {
  const StaticsWritten head = StaticsHead(31);
  EXPECT_NE(head.ans.find("\\ru \\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$R_B$}&\\mc{$R_C$} \\\\\\hline"),
            std::string::npos);
  EXPECT_NE(head.main.find("Тела соединены двумя невесомыми стержнями. Определить реакции опор "
                           "конструкции (в кН). Размеры даны в метрах. Проекции $X_A$, $Y_A$ "
                           "положительны, если направлены вправо или вверх, реакции $R_B$, "
                           "$R_C$ опорных стержней --- если стержни растянуты. \n"),
            std::string::npos);
  EXPECT_EQ(LabelColor, "\\Blue");
  struct Case {
    StaticsParams p;
    const char* row;
    const char* data;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 4}, "1&   2\n&  -6\n&   4\n&   6\n", "$F=5$~кН, $P=1$~кН, $M=3$~кН$\\cdot$м"},
      {{2, 1, 1, 1, 1, 1, 4}, "1& -35\n& -32\n& -38\n&  40\n", "$F=10$~кН, $P=3$~кН, $M=6$~кН$\\cdot$м"},
      {{3, 1, 1, 1, 1, 1, 4}, "1&  -2\n&  -1\n&   1\n&   2\n", "$F=5$~кН, $P=1$~кН, $M=12$~кН$\\cdot$м"},
      {{4, 1, 1, 1, 1, 1, 4}, "1& -31\n& -58\n& -43\n&   6\n", "$F=25$~кН, $P=5$~кН, $M=84$~кН$\\cdot$м"},
      // No value of (-2, -6, -4, -6, -5, -1, -3) is positive: printed as it is.
      {{1, 8, 1, 1, 1, 8, 2}, "1&  -2\n&  -6\n&  -4\n&  -6\n", "$F=5$~кН, $P=1$~кН, $M=3$~кН$\\cdot$м"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const StaticsWritten w = StaticsVariant(31, c.p);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}") + 14),
              std::string("\\vskip5mm\\small\\raggedright\\relpenalty=10000 ") + c.data +
                  ", $\\cos\\alpha=0.8$.\n");
    EXPECT_TRUE(Balances(c.p, w));
  }
}

// The rods of configuration 4: equal positions move apart, 7 wraps to 1 and
// position 5 is never used; the reactions do not depend on them.
TEST_F(PlateAngleRodsTest, RodPositionsOfTheFourthConfiguration) {
  EXPECT_EQ(Statics31GetRodTopX(3), 4);
  EXPECT_EQ(Statics31GetRodRun(3), 1);
  StaticsHead(31);
  struct Case {
    int p3, p4, p5, p6;
    double top1, top2;  // x of the rods' plate ends
  } cases[] = {
      {1, 1, 1, 1, -7, -5},  // p = 1, q = 1 -> 2
      {3, 3, 4, 4, 3, -7},   // p = 6, q = 6 -> 7, wrapped to 1
      {2, 2, 3, 3, -1, 5},   // p = 4, q = 4 -> 5, never used: 7
      {1, 2, 4, 5, 5, 3},    // p = 5, q = 5 -> 6; then p = 5 -> 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p3 * 1000 + c.p4 * 100 + c.p5 * 10 + c.p6);
    const StaticsParams p = {4, 1, c.p3, c.p4, c.p5, c.p6, 4};
    const StaticsWritten w = StaticsVariant(31, p);
    EXPECT_TRUE(Balances(p, w));
    const double x0 = PointX[1] / DimScale;
    const double x8 = PointX[8] / DimScale - x0, x10 = PointX[10] / DimScale - x0;
    EXPECT_NEAR(x8, c.top1, 1e-9);
    EXPECT_NEAR(x10, c.top2, 1e-9);
  }
}

// Every parameter set of the four configurations balances; the mirror
// image turns with each set.
TEST_F(PlateAngleRodsTest, EveryParameterSetBalances) {
  StaticsHead(31);
  int turn = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 10; ++p6) {
              const StaticsParams p = {p1, p2, p3, p4, p5, p6, 1 + turn++ % 4};
              ASSERT_TRUE(Balances(p, StaticsVariant(31, p)))
                  << p1 << " " << p2 << p3 << p4 << p5 << " " << p6 << " " << p[6];
            }
}

// Mirrored about both axes X_A and Y_A change sign, R_B and R_C do not.
TEST_F(PlateAngleRodsTest, MirrorSignsOnlyOnTheHinge) {
  StaticsHead(31);
  for (int p1 = 1; p1 <= 4; ++p1) {
    SCOPED_TRACE(p1);
    const std::vector<double> plain = RowNumbers(StaticsVariant(31, {p1, 3, 2, 2, 2, 3, 4}).ans);
    const std::vector<double> both = RowNumbers(StaticsVariant(31, {p1, 3, 2, 2, 2, 3, 3}).ans);
    EXPECT_EQ(both, (std::vector<double>{-plain[0], -plain[1], plain[2], plain[3]}));
  }
}

TEST_F(PlateAngleRodsTest, AWrongReactionIsCaught) {
  StaticsHead(31);
  const StaticsParams p = {3, 4, 2, 3, 2, 5, 1};
  StaticsWritten w = StaticsVariant(31, p);
  ASSERT_TRUE(Balances(p, w));
  const std::size_t digit = w.ans.find_last_of("0123456789");
  w.ans[digit] = w.ans[digit] == '9' ? '8' : static_cast<char>(w.ans[digit] + 1);
  EXPECT_FALSE(Balances(p, w));
}

}  // namespace
