// Problem 31 of the "Статика" tab: a plate and an angle joined by rods.
#include "problems/statics/plate_angle_rods.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::PlaneModel;

class PlateAngleRodsTest : public StaticsTest {};

// The construction as its picture alone draws it (bodies, supports by their
// boxes and letters, rods by their rings, loads by their arrows, sizes by
// the dimension chains, see ModelDrawnConstruction): the printed row must be
// its X_A, Y_A, R_B, R_C, with A the hinge, and the printed values share no
// factor.
::testing::AssertionResult Balances(const std::string& main, const std::vector<double>& cells) {
  PlaneModel m;
  std::string letters;
  const ::testing::AssertionResult drawn = ModelDrawnConstruction(main, 0.8, false, m, letters);
  if (!drawn) return drawn;
  std::sort(letters.begin() + 1, letters.end());
  if (letters != "ABC") return ::testing::AssertionFailure() << "supports " << letters;
  std::vector<long> all = {std::lround(NumberAfter(main, "$F=")),
                           std::lround(NumberAfter(main, "$P=")),
                           std::lround(NumberAfter(main, "$M="))};
  for (double x : cells) all.push_back(std::lround(x));
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, {"XA", "YA", "RB", "RC"});
}

::testing::AssertionResult Balances(const StaticsWritten& w) {
  return Balances(w.main, RowNumbers(w.ans));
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
    EXPECT_TRUE(Balances(w));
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
    EXPECT_TRUE(Balances(w));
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
              ASSERT_TRUE(Balances(StaticsVariant(31, p)))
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

// Whole sets as a run writes them: each variant's page keys the
// construction it draws.
TEST_F(PlateAngleRodsTest, FreshSetsKeyThePage) {
  ForEachFreshVariant(5, 31, {1, 6}, 3100u,
                      [](const std::string& box, const std::vector<std::string>& row) {
                        EXPECT_TRUE(Balances(box, PrintedCells(row)));
                      });
}

// A wrong key is caught, and so is a picture that says otherwise: the
// letters of B and C swapped, F's arrow turned about.
TEST_F(PlateAngleRodsTest, AWrongReactionIsCaught) {
  StaticsHead(31);
  const StaticsParams p = {3, 4, 2, 3, 2, 5, 1};
  const StaticsWritten w = StaticsVariant(31, p);
  ASSERT_TRUE(Balances(w));
  StaticsWritten wrong = w;
  const std::size_t digit = wrong.ans.find_last_of("0123456789");
  wrong.ans[digit] = wrong.ans[digit] == '9' ? '8' : static_cast<char>(wrong.ans[digit] + 1);
  EXPECT_FALSE(Balances(wrong));
  wrong = w;
  wrong.main = LettersSwapped(w.main, 'B', 'C');
  EXPECT_FALSE(Balances(wrong));
  wrong = w;
  const std::size_t f = wrong.main.find("\\vector(-4,3)");
  ASSERT_NE(f, std::string::npos);
  wrong.main.replace(f, 13, "\\vector(4,-3)");
  EXPECT_FALSE(Balances(wrong));
}

}  // namespace
