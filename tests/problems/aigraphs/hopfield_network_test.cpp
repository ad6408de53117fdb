// Problem 11 of the "Искусственный интеллект" tab: Hopfield recall, recomputed
// from the printed vectors by a textbook network.
#include "problems/aigraphs/hopfield_network.h"

#include <string>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class HopfieldTest : public AITest {};

TEST_F(HopfieldTest, SeedsAndSigns) {
  EXPECT_EQ(Wrap15(16), 1);
  EXPECT_EQ(Wrap15(15), 15);
  // P1 = 15, P2 = 1: s2 = 16 wraps to 1, digits 1000.
  EXPECT_EQ(HopfieldVectors(15, 1, 1, 1, 2)[1], (BipolarVector{1, -1, -1, -1}));
  EXPECT_EQ(HopfieldVectors(15, 1, 1, 1, 1).size(), 3u);
  EXPECT_EQ(HopfieldVectors(15, 1, 1, 1, 1)[2].size(), 3u);
  // A zero weighted sum gives +1 (first component).
  EXPECT_EQ(HopfieldUpdate({{1, 1, 1}, {1, -1, -1}}, {-1, 1, -1}), (BipolarVector{1, -1, 1}));
  // Negative weights count as negative (read as unsigned bytes they would not).
  EXPECT_EQ(HopfieldUpdate({{1, -1, 1}}, {1, 1, 1}), (BipolarVector{1, -1, 1}));
}

TEST_F(HopfieldTest, WorkedVariant) {
  // The statement names the patterns the level gives, the zero diagonal of
  // the weights and the rule for a zero sum.
  const std::string rule =
      ".  Веса находятся по правилу Хебба, диагональные веса равны нулю. Если взвешенная сумма "
      "входов нейрона равна нулю, его выход равен $+1$.";
  EXPECT_NE(AIHead(11, 1).main.find("по образцам $x_1$, $x_2$" + rule), std::string::npos);
  const AIWritten head = AIHead(11, 2);
  EXPECT_NE(head.main.find("по образцам $x_1$, $x_2$, $x_3$" + rule), std::string::npos);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & $\\bar y$& Распознанный образец\\ru  \\\\\\hline \n");
  // Seeds 1, 2, 3, 4: x1 = (1,-1,-1,-1), x2 = (-1,1,-1,-1), x3 = (1,1,-1,-1), y = (-1,-1,1,-1).
  const AIWritten v = AIVariant(11, {1, 1, 1, 1, 1, 1, 1}, 2);
  EXPECT_TRUE(v.main.starts_with("$x_{1}=[\n1,\n-1,\n-1,\n-1]$\\\\ \n$x_{2}=[\n"));
  EXPECT_NE(v.main.find("\\large $y = [ -1,\n -1,\n 1,\n-1]$\n"), std::string::npos);
  EXPECT_EQ(v.ans, "1&[ 1, 1, -1,1]& - \n");
}

// A textbook network: W = sum of x x^T less m on the diagonal, one
// synchronous step with sgn(0) = +1; the patterns equal to the result.
void ExpectTextbookRecall(const AIWritten& v, int level) {
  const std::size_t yAt = v.main.find("\\large $y = [");
  const std::vector<double> xs = ai_test::AllNumbers(v.main.substr(0, yAt));
  const std::vector<double> ys = ai_test::AllNumbers(v.main.substr(yAt));
  const std::size_t m = level == 1 ? 2 : 3, n = m + 1;
  ASSERT_EQ(xs.size(), m * (n + 1));
  ASSERT_EQ(ys.size(), n);
  std::vector<std::vector<int>> x(m, std::vector<int>(n));
  for (std::size_t k = 0; k < m; ++k) {
    for (std::size_t j = 0; j < n; ++j) x[k][j] = static_cast<int>(xs[k * (n + 1) + 1 + j]);
  }
  std::vector<int> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    int s = 0;
    for (std::size_t j = 0; j < n; ++j) {
      int w = 0;
      for (std::size_t k = 0; k < m; ++k) w += x[k][i] * x[k][j];
      if (i == j) w -= static_cast<int>(m);
      s += w * static_cast<int>(ys[j]);
    }
    out[i] = s >= 0 ? 1 : -1;
  }
  std::vector<double> expected{1};
  for (int c : out) expected.push_back(c);
  for (std::size_t k = 0; k < m; ++k) {
    if (x[k] == out) expected.push_back(static_cast<double>(k + 1));
  }
  EXPECT_EQ(ai_test::AllNumbers(v.ans), expected);
  EXPECT_EQ(v.ans.find("& - ") != std::string::npos, expected.size() == n + 1);
}

// Every P1..P4 at both sizes of the network.
TEST_F(HopfieldTest, EveryParameterSetAgainstTheTextbookNetwork) {
  for (int level : {1, 2}) {
    AIHead(11, level);
    for (int code = 0; code < 15 * 64; ++code) {
      const VariantParams p{1 + code % 15, 1 + code / 15 % 4, 1 + code / 60 % 4, 1 + code / 240,
                            1, 1, 1};
      SCOPED_TRACE(::testing::Message() << "level " << level << " code " << code);
      ExpectTextbookRecall(AIVariant(11, p, level), level);
      if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
  }
}

}  // namespace
