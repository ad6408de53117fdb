// Problem 11 of the "Логика и вероятность" tab: every value of the answer
// row against sums over the single observations of the printed tables.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class GroupVariancesTest : public LogicTest {};

/// The rows " v&n\\" of the printed tables, in order: three x, then two y.
std::vector<std::pair<int, int>> TableRows(const std::string& main) {
  std::vector<std::pair<int, int>> rows;
  std::size_t start = 0;
  for (std::size_t end = main.find('\n'); end != std::string::npos;
       start = end + 1, end = main.find('\n', start)) {
    const std::string line = main.substr(start, end - start);
    const std::string cell = line.substr(line.rfind(' ') + 1);
    const std::size_t amp = cell.find('&');
    EXPECT_EQ(cell.substr(cell.size() - 2), "\\\\") << line;
    rows.emplace_back(std::stoi(cell.substr(0, amp)), std::stoi(cell.substr(amp + 1)));
  }
  return rows;
}

/// Mean and variance of a list of observations, the variance as the mean
/// square of the deviations.
struct Moments {
  double mean = 0, variance = 0;
};

Moments Of(const std::vector<int>& obs) {
  Moments m;
  for (int v : obs) m.mean += v;
  m.mean /= static_cast<double>(obs.size());
  for (int v : obs) m.variance += (v - m.mean) * (v - m.mean);
  m.variance /= static_cast<double>(obs.size());
  return m;
}

TEST_F(GroupVariancesTest, WorkedExamples) {
  struct Case {
    int all;
    std::string x, y, ans;
  } const cases[] = {
      {1, " 4&4\\\\\n 3&1\\\\\n 2&1\\\\\n", " 3&1\\\\\n 4&2\\\\\n",
       "   1&  6&  3&  3.50&  3.67&  0.58&  0.22&  0.46&  3.56&  0.01&  0.47"},
      // 32 has no digits 1..5: the first two x values change places, n1 = n3 doubles.
      {32, " 2&2\\\\\n 1&1\\\\\n 3&1\\\\\n", " 4&1\\\\\n 5&2\\\\\n",
       "   1&  4&  3&  2.00&  4.67&  0.50&  0.22&  0.38&  3.14&  1.74&  2.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.all);
    const LogicWritten v = Variant(11, {c.all, c.all, c.all, c.all});
    EXPECT_TEXT_EQ("\\begin{tabular}{|c|c|}\\hline  $x_i$ & $n_i$ \\\\  \\hline " + c.x +
                       "\\hline\\end{tabular}\\ \\ \\begin{tabular}{|c|c|}\\hline  $y_i$ & $n_i$ "
                       "\\\\  \\hline " +
                       c.y + "\\hline\\end{tabular}",
                   v.main);
    EXPECT_EQ(v.ans, c.ans);
  }
}

// A sample of the 2^20 digit patterns that the four parameters give
// (VariantParam4 = 3 mod 4 among them: the first x value changes places with
// the third); the two groups' statistics by direct sums over observations.
TEST_F(GroupVariancesTest, AnswersAgainstDirectSums) {
  ParamSampler sample(12345);
  auto next = [&sample] { return sample.Next(); };
  int swapsWithThird = 0;
  for (int i = 0; i < 12000; ++i) {
    const VariantParams p{next(), next(), next(), i < 32 ? i + 1 : next()};
    SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4);
    TexFile.Rollback(0);
    AnswersFile.Rollback(0);
    const LogicWritten v = Variant(11, p);
    const std::vector<std::pair<int, int>> rows = TableRows(v.main);
    ASSERT_EQ(rows.size(), 5u);
    // The x values stay three different values of the first group's.
    EXPECT_TRUE(rows[0].first != rows[1].first && rows[1].first != rows[2].first &&
                rows[0].first != rows[2].first);
    std::vector<int> one, two, all;
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_GE(rows[k].first, 1);
      EXPECT_GE(rows[k].second, 1);
      for (int m = 0; m < rows[k].second; ++m) (k < 3 ? one : two).push_back(rows[k].first);
    }
    all = one;
    all.insert(all.end(), two.begin(), two.end());
    const Moments g1 = Of(one), g2 = Of(two), t = Of(all);
    const double n1 = static_cast<double>(one.size()), n2 = static_cast<double>(two.size());
    const double within = (n1 * g1.variance + n2 * g2.variance) / (n1 + n2);
    const double between =
        (n1 * (g1.mean - t.mean) * (g1.mean - t.mean) + n2 * (g2.mean - t.mean) * (g2.mean - t.mean)) /
        (n1 + n2);
    const std::vector<std::string> cells = Cells(v.ans);
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells[0], "   1");
    EXPECT_EQ(std::stoi(cells[1]), static_cast<int>(one.size()));
    EXPECT_EQ(std::stoi(cells[2]), static_cast<int>(two.size()));
    const double expected[8] = {g1.mean, g2.mean, g1.variance, g2.variance,
                                within,  t.mean,  between,     t.variance};
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(cells[static_cast<std::size_t>(k) + 3].size(), 6u);
      EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(k) + 3]), expected[k], 0.005 + 1e-9)
          << k;
    }
    // The total variance splits into the printed within- and between-group parts.
    EXPECT_NEAR(std::stod(cells[10]), std::stod(cells[7]) + std::stod(cells[9]), 0.015 + 1e-9);
    EXPECT_NEAR(t.variance, within + between, 1e-9);
    swapsWithThird += p.p4 % 4 == 3;
    if (HasFailure()) return;
  }
  EXPECT_GT(swapsWithThird, 2000);
}

}  // namespace
