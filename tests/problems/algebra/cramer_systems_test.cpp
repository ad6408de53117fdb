// Linear systems of order 3 and 4: the printed systems against their answers
// in exact arithmetic, the worked variant, the determinant loop's bounds and
// its failure on a matrix that stays singular.
#include "problems/algebra/cramer_systems.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/variant_guard.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/analysis/analysis_test_support.h"

namespace {

class CramerSystemsTest : public AlgGeomTest {};

TEST_F(CramerSystemsTest, WorkedVariantOfOrderThree) {
  Head(3);
  const AlgWritten v = Variant(3, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "$ 3\nx_1+2\nx_2+3\nx_3=16,$\\\\ \n"
      "$ x_1+2\nx_2+x_3=10,$\\\\ \n"
      "\\noindent$ 3\nx_1+12\nx_2+2\nx_3=50.$\\vskip1mm\n",
      v.main);
  // The printed system's determinant: three negated rows turn 4 into -4.
  EXPECT_EQ(v.ans, " 1&    -4&2&3.5&1");
  EXPECT_EQ(ExactDet({{3, 2, 3}, {1, 2, 1}, {3, 12, 2}}), -4);
  EXPECT_EQ(DetPermFlag, 1);
}

// The last equation's ending follows the level; order 4 has four x cells.
TEST_F(CramerSystemsTest, LastLineAndCellsByLevelAndOrder) {
  struct Case {
    int index, level;
    const char* ending;
    int cells;
  } const cases[] = {
      {3, 2, ".$\\vskip4mm\n", 4},
      {3, 7, ".$\n", 4},
      {11, 1, ".$\\vskip1mm\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " at level " << c.level);
    Level = static_cast<byte>(c.level);
    const AlgWritten v = Variant(c.index, {7, 12, 5, 9, 2});
    EXPECT_TRUE(v.main.ends_with(c.ending)) << v.main;
    EXPECT_EQ(std::count(v.ans.begin(), v.ans.end(), '&'), c.cells);
    EXPECT_EQ(static_cast<int>(ReadEquations(v.main).size()), c.index == 3 ? 3 : 4);
  }
}

// Every tuple P1..P5 through the builder, for both orders: the solution
// satisfies every printed equation exactly (twice x is whole), the printed
// determinant is the one by elimination, and the loop's matrix was regular
// with |D| <= 200 before one column was doubled.
TEST(CramerSystems, EveryTupleIsSolvedExactly) {
  for (int n : {3, 4}) {
    SCOPED_TRACE(n);
    int shrinks = 0, nudges = 0, largestDet = 0;
    ForEveryTuple([&](const VariantParams& p) -> std::string {
      const CramerSystem s = BuildCramerSystem(n, p.p1, p.p2, p.p3, p.p4, p.p5);
      for (int i = 1; i <= n; ++i) {
        std::int64_t twice = 0;
        for (int j = 1; j <= n; ++j) {
          const double x2 = 2 * s.x[j];
          if (x2 != std::trunc(x2)) return "x is no half";
          twice += std::int64_t{s.printed[i][j]} * static_cast<std::int64_t>(x2);
        }
        if (twice != 2 * std::int64_t{s.rhs[i]}) return "equation " + std::to_string(i);
      }
      const std::int64_t fitted = ExactDet(Block(s.fitted, 1, n));
      const std::int64_t printed = ExactDet(Block(s.printed, 1, n));
      if (fitted == 0 || std::abs(fitted) > 200) return "fitted det " + std::to_string(fitted);
      if (printed != s.det || printed == 0 || std::abs(printed) > 400) {
        return "printed det " + std::to_string(printed) + ", answered " + std::to_string(s.det);
      }
      shrinks = std::max(shrinks, s.shrinks);
      nudges = std::max(nudges, s.nudges);
      largestDet = std::max(largestDet, std::abs(s.det));
      return "";
    });
    EXPECT_EQ(shrinks, n == 3 ? 3 : 7);
    EXPECT_EQ(nudges, 2);
    EXPECT_EQ(largestDet, 400);
  }
}

// The printed text read back over a sixth of the tuples for each order: the
// x cells satisfy every printed equation, the det cell is the printed
// system's determinant.
TEST_F(CramerSystemsTest, AnswerCellsSolveThePrintedSystems) {
  for (int n : {3, 4}) {
    const int index = n == 3 ? 3 : 11;
    Head(index, 3);
    ForThirdOfTuples([&](const VariantParams& p) -> std::string {
      if ((p.p1 + p.p2 + p.p3 + p.p4) % 2 != n % 2) return "";  // half of them for each order
      TexFile.OpenMemory();
      AnswersFile.OpenMemory();
      const AlgWritten v = Variant(index, p);
      const std::vector<ReadEquation> eqs = ReadEquations(v.main);
      const std::vector<std::string> cells = Cells(v.ans);
      if (static_cast<int>(eqs.size()) != n || static_cast<int>(cells.size()) != n + 1) {
        return v.main + v.ans;
      }
      Matrix a(eqs.size(), std::vector<std::int64_t>(eqs.size()));
      for (std::size_t i = 0; i < eqs.size(); ++i) {
        std::int64_t twice = 0;
        for (const auto& [j, c] : eqs[i].coef) {
          a[i][static_cast<std::size_t>(j - 1)] = c;
          twice += c * std::llround(2 * std::stod(cells.at(static_cast<std::size_t>(j))));
        }
        if (twice != 2 * eqs[i].rhs) return v.main + v.ans;
      }
      return std::stoll(cells[0]) == ExactDet(a) ? "" : v.main + v.ans;
    });
  }
}

// Too large a determinant shrinks entries by 5/6 and x by 2/3, halves to the
// even neighbour: 9 becomes 8, 3 becomes 2 (x as well).
TEST(CramerSystems, ShrinkingRoundsHalvesToEven) {
  IntMatrix64 b;
  b[1][1] = 9, b[2][2] = 9, b[3][3] = 3, b[1][2] = 1;
  IntVector4 x;
  x[1] = 3, x[2] = 6, x[3] = 1, x[4] = 3;
  int shrinks = 0, nudges = 0;
  EXPECT_EQ(FitCramerMatrix(b, x, 3, shrinks, nudges), 128);
  EXPECT_EQ((std::vector<int>{b[1][1], b[1][2], b[2][2], b[3][3]}), (std::vector<int>{8, 1, 8, 2}));
  EXPECT_EQ((std::vector<int>{x[1], x[2], x[3], x[4]}), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(shrinks, 1);
  EXPECT_EQ(nudges, 0);
}

// Fourth-order nudges add k diag(1, 2, 3, 4); this matrix is singular for
// k = 0..3, and at k = 4 its determinant is large, so it shrinks, and the
// shrunk matrix is singular once more: the fifth singular matrix is a run
// error, not the end of the program. In a run that variant is dropped and
// marked, and the run goes on.
TEST_F(CramerSystemsTest, FifthSingularMatrixIsARunError) {
  const Matrix rows = {{-1, -1, -1, 1}, {-6, 0, -2, 4}, {-6, 3, -12, 9}, {12, -12, -4, -4}};
  static IntMatrix64 stubborn;
  for (int k = 0; k <= 4; ++k) {
    Matrix nudged = rows;
    for (std::size_t i = 0; i < 4; ++i) nudged[i][i] += k * static_cast<std::int64_t>(i + 1);
    EXPECT_EQ(ExactDet(nudged) == 0, k < 4) << k;
  }
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) stubborn[i][j] = static_cast<std::int32_t>(rows[i - 1][j - 1]);
  }
  {
    IntMatrix64 b = stubborn;
    IntVector4 x;
    int shrinks = 0, nudges = 0;
    EXPECT_THROW(FitCramerMatrix(b, x, 4, shrinks, nudges), RunError);
    EXPECT_EQ(nudges, 4);
    EXPECT_EQ(shrinks, 1);
    EXPECT_EQ(ExactDet(Block(b, 1, 4)), 0);
  }
  ExpectVariantDroppedAndMarked(11, [] {
    IntMatrix64 b = stubborn;
    IntVector4 x;
    int shrinks = 0, nudges = 0;
    FitCramerMatrix(b, x, 4, shrinks, nudges);
  });
}

}  // namespace
