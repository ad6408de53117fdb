// Problem 12 of the "Логика и вероятность" tab: the answer row against the
// moments of the printed joint table, computed here from raw sums.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

// Reads the printed joint table back out of the problem text and recomputes means, variances,
// covariance and correlation from it, so the answer row is checked against what a student would
// see. ReadTable turns the text into a Joint, which both tests then use: one pins two worked
// variants, the other runs a sample of parameter tuples through plain sums.
class CorrelationTest : public LogicTest {};

/// The printed table: y[0..2] of the columns, x[0..3] of the rows, counts.
struct Joint {
  int y[3] = {}, x[4] = {}, t[4][3] = {};
};

// The head is cut off before the numbers are read because its 7pt would otherwise count as the
// first one. What remains is 3 column values and four rows of 1 + 3 numbers, 19 in all; row k has
// its x at 3 + 4k and its counts from 4 + 4k. Any other count fails the test and returns an
// all-zero table.
Joint ReadTable(const std::string& main) {
  const std::string head = "\\small\\tabcolsep=7pt\\begin{tabular}{|c|c|c|c|c|}$x \\setminus y$";
  EXPECT_EQ(main.rfind(head, 0), 0u);
  const std::vector<int> numbers = DigitNumbers(std::string_view(main).substr(head.size()));
  Joint j;
  EXPECT_EQ(numbers.size(), 19u) << main;
  if (numbers.size() != 19) return j;
  for (int c = 0; c < 3; ++c) j.y[c] = numbers[static_cast<std::size_t>(c)];
  for (int k = 0; k < 4; ++k) {
    j.x[k] = numbers[static_cast<std::size_t>(3 + 4 * k)];
    for (int c = 0; c < 3; ++c) j.t[k][c] = numbers[static_cast<std::size_t>(4 + 4 * k + c)];
  }
  return j;
}

TEST_F(CorrelationTest, WorkedExamples) {
  const LogicWritten one = Variant(12, {1, 1, 1, 1, 1});
  EXPECT_EQ(one.main,
            "\\small\\tabcolsep=7pt\\begin{tabular}{|c|c|c|c|c|}$x \\setminus y$&3\n&4\n&5\n"
            "\\\\\\hline4\n&4\n&0\n&1\n\\\\ 7\n&1\n&1\n&0\n\\\\ 10\n&1\n&1\n&1\n\\\\ 13\n&1\n"
            "&0\n&1\n\\\\ \\end{tabular}");
  EXPECT_EQ(one.ans,
            "   1& 7.500& 3.667&11.750& 0.722& 3.428& 0.850& 0.917&28.417& 0.3147& 12");
  // No digits 1..5: x = 3, 6, 9, 12, y = 1, 2, 3.
  const LogicWritten all32 = Variant(12, {32, 32, 32, 32, 32}, 7);
  const Joint j = ReadTable(all32.main);
  EXPECT_EQ(std::vector<int>(j.x, j.x + 4), (std::vector<int>{3, 6, 9, 12}));
  EXPECT_EQ(std::vector<int>(j.y, j.y + 3), (std::vector<int>{1, 2, 3}));
  const int rows[4][3] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {0, 0, 1}};
  for (int k = 0; k < 4; ++k) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(j.t[k][c], rows[k][c]) << k << c;
  }
  const std::vector<std::string> cells = Cells(all32.ans);
  ASSERT_EQ(cells.size(), 11u);
  EXPECT_EQ(cells[0], "   7");
  // By hand from the table above: n = 7, the sums of x, y and xy are 54, 13 and 111, so rho =
  // (7·111 - 54·13) / sqrt(360·34) = 75 / 110.63 = 0.6779.
  EXPECT_EQ(cells[9], " 0.6779");
  EXPECT_EQ(cells[10], "  7");
}

// A sample of the 2^25 digit patterns of the five parameters: rho and every
// moment from raw sums of the printed table (E[xy] - E[x]E[y] over the root
// of the two variances, each E[v^2] - E[v]^2).
TEST_F(CorrelationTest, AnswersAgainstRawSums) {
  ParamSampler sample(2024);
  auto next = [&sample] { return sample.Next(); };
  int zeros = 0;
  for (int i = 0; i < 12000; ++i) {
    // Braced initialisers are evaluated left to right, so the five draws fill p1 to p5 in order.
    const VariantParams p{next(), next(), next(), next(), next()};
    SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " "
                                      << p.p5);
    TexFile.Rollback(0);
    AnswersFile.Rollback(0);
    const LogicWritten v = Variant(12, p);
    const Joint j = ReadTable(v.main);
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int k = 0; k < 4; ++k) {
      for (int c = 0; c < 3; ++c) {
        const double m = j.t[k][c], x = j.x[k], y = j.y[c];
        zeros += m == 0;
        n += m;
        sx += m * x;
        sy += m * y;
        sxx += m * x * x;
        syy += m * y * y;
        sxy += m * x * y;
      }
    }
    const double mx = sx / n, my = sy / n, dx = sxx / n - mx * mx, dy = syy / n - my * my;
    // Both variances divide in rho, so they must be positive; an all-zero table gives NaN here and
    // stops the test too.
    ASSERT_GT(dx, 1e-9);
    ASSERT_GT(dy, 1e-9);
    const double cov = sxy / n - mx * my;
    const std::vector<std::string> cells = Cells(v.ans);
    ASSERT_EQ(cells.size(), 11u);
    const double expected[8] = {mx, my, dx, dy, std::sqrt(dx), std::sqrt(dy), cov, sxy / n};
    for (int k = 0; k < 8; ++k) {
      // Half a unit of the third printed decimal, plus slack for floating-point error.
      EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(k) + 1]), expected[k], 0.0005 + 1e-9)
          << k;
    }
    EXPECT_NEAR(std::stod(cells[9]), cov / std::sqrt(dx * dy), 0.00005 + 1e-9);
    EXPECT_EQ(std::stoi(cells[10]), static_cast<int>(n));
    // Stops at the first bad draw, including failures raised inside ReadTable.
    if (HasFailure()) return;
  }
  // Shows that the sample reached tables with empty cells.
  EXPECT_GT(zeros, 0);
}

}  // namespace
