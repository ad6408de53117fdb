// Problem 32 of the "Статика" tab: two plates joined by rods.
#include "problems/statics/two_plates_rods.h"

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

class TwoPlatesRodsTest : public StaticsTest {};

// The construction as its picture alone draws it (plates, supports by their
// boxes and letters, rods by their rings, loads by their arrows, sizes by
// the dimension chains, see ModelDrawnConstruction): the printed row must be
// its reactions, X_A, Y_A, X_B, Y_B on two hinges A and B, or X_A, Y_A, Y_B,
// Y_C on the hinge A and the support rods B and C (positive upwards), and
// the printed values share no factor.
::testing::AssertionResult Balances(const std::string& main, const std::vector<double>& cells) {
  PlaneModel m;
  std::string letters;
  const ::testing::AssertionResult drawn = ModelDrawnConstruction(main, 0.8, true, m, letters);
  if (!drawn) return drawn;
  std::sort(letters.begin() + 1, letters.end());
  if (letters != "AB" && letters != "ABC") {
    return ::testing::AssertionFailure() << "supports " << letters;
  }
  std::vector<long> all = {std::lround(NumberAfter(main, "$F=")),
                           std::lround(NumberAfter(main, "$P=")),
                           std::lround(NumberAfter(main, "$M="))};
  for (double x : cells) {
    if (!std::isnan(x)) all.push_back(std::lround(x));
  }
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells,
                    letters == "AB" ? std::vector<std::string>{"XA", "YA", "XB", "YB", ""}
                                    : std::vector<std::string>{"XA", "YA", "", "YB", "YC"});
}

::testing::AssertionResult Balances(const StaticsWritten& w) {
  return Balances(w.main, RowNumbers(w.ans));
}

TEST_F(TwoPlatesRodsTest, HeadAndWorkedVariants) {
  const StaticsWritten head = StaticsHead(32);
  // The last heading's subscript is the Cyrillic С, in text mode.
  EXPECT_EQ(head.ans.substr(head.ans.find("\\ru")),
            "\\ru  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}&"
            "\\mc{$Y_{\\mbox{\\scriptsize С}}$}\\\\\\hline\n");
  EXPECT_NE(head.main.find("Конструкция состоит из двух пластин, соединенных параллельными "
                           "невесомыми стержнями."),
            std::string::npos);
  EXPECT_EQ(head.main.find("\\Red{(с."), std::string::npos);
  struct Case {
    StaticsParams p;
    const char* row;
    const char* data;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, "1&   8&\n  -1&\n -12&\n   3&\n --- ", "$F=5$~кН, $P=1$~кН, $M=1"},
      {{2, 1, 1, 1, 1, 1, 1}, "1&   0&\n -10&\n   4&\n  12&\n --- ", "$F=5$~кН, $P=1$~кН, $M=24"},
      {{3, 1, 1, 1, 1, 1, 1}, "1&  -8&\n   6&\n ---  &    1&\n  -2 \n",
       "$F=10$~кН, $P=1$~кН, $M=35"},
      {{4, 1, 1, 1, 1, 1, 1}, "1&  -5&\n   5&\n  -3&\n   3&\n --- ", "$F=10$~кН, $P=2$~кН, $M=14"},
      {{3, 1, 1, 1, 1, 1, 3}, "1&  -8&\n  -6&\n ---  &   -1&\n   2 \n",
       "$F=10$~кН, $P=1$~кН, $M=35"},
      {{3, 1, 3, 1, 1, 1, 1}, "1&   8&\n  -6&\n ---  &    1&\n  -2 \n",
       "$F=10$~кН, $P=1$~кН, $M=29"},
      // M = 0 and no value of (-3, -2, -5, -5, -10, -1, 0) positive.
      {{4, 1, 1, 3, 2, 1, 3}, "1&  -3&\n  -2&\n  -5&\n  -5&\n --- ", "$F=10$~кН, $P=1$~кН, $M=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const StaticsWritten w = StaticsVariant(32, c.p);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}") + 14),
              std::string("\\vskip5mm\\noindent\\parbox{210pt}{\\small ") + c.data +
                  "$~кН$\\cdot$м, ${\\cos\\alpha=\\frac45}$.} \n");
    EXPECT_TRUE(Balances(w));
  }
}

// Configuration 3: beta + gamma = delta moves P onto the upper rod's joint;
// a negative x of point 5 slants the left edge from B.
TEST_F(TwoPlatesRodsTest, TheLeftPlateOfTheThirdConfiguration) {
  StaticsHead(32);
  StaticsParams p = {3, 2, 1, 1, 1, 1, 1};
  StaticsWritten w = StaticsVariant(32, p);
  EXPECT_NEAR(DrawnPoint(5).x - DrawnPoint(1).x, 2, 1e-9);
  EXPECT_NEAR(DrawnPoint(10).x - DrawnPoint(1).x, 2, 1e-9);
  EXPECT_TRUE(Balances(w));
  p = {3, 18, 1, 1, 1, 1, 1};
  w = StaticsVariant(32, p);
  EXPECT_NEAR(DrawnPoint(5).x - DrawnPoint(1).x, -1, 1e-9);
  EXPECT_TRUE(Balances(w));
}

// Every configuration over every digit pattern of the plates balances; the
// other parameters and the mirror image turn with each set.
TEST_F(TwoPlatesRodsTest, EveryParameterSetBalances) {
  StaticsHead(32);
  int turn = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 127; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p5 = 1; p5 <= 5; ++p5) {
          ++turn;
          const StaticsParams p = {p1, p2, p3, 1 + turn % 3, p5, 1 + turn % 5, 1 + turn % 4};
          const StaticsWritten w = StaticsVariant(32, p);
          ASSERT_TRUE(Balances(w)) << p1 << " " << p2 << " " << p3 << p[3] << p5 << p[5] << p[6];
          if (p1 == 2) {
            ASSERT_EQ(RowNumbers(w.ans)[0], 0);
          }
        }
}

// Whole sets as a run writes them: each variant's page keys the
// construction it draws.
TEST_F(TwoPlatesRodsTest, FreshSetsKeyThePage) {
  ForEachFreshVariant(5, 32, {1, 6}, 3200u,
                      [](const std::string& box, const std::vector<std::string>& row) {
                        EXPECT_TRUE(Balances(box, PrintedCells(row)));
                      });
}

// A wrong key is caught, and so is a picture that says otherwise: the
// letters of the hinges A and B swapped.
TEST_F(TwoPlatesRodsTest, AWrongReactionIsCaught) {
  StaticsHead(32);
  const StaticsParams p = {1, 77, 4, 2, 5, 2, 2};
  const StaticsWritten w = StaticsVariant(32, p);
  ASSERT_TRUE(Balances(w));
  StaticsWritten wrong = w;
  const std::size_t digit = wrong.ans.find_first_of("123456789", 2);
  wrong.ans[digit] = wrong.ans[digit] == '9' ? '8' : static_cast<char>(wrong.ans[digit] + 1);
  EXPECT_FALSE(Balances(wrong));
  wrong = w;
  wrong.main = LettersSwapped(w.main, 'A', 'B');
  EXPECT_FALSE(Balances(wrong));
}

}  // namespace
