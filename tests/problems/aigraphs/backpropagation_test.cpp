// Problem 7 of the "Искусственный интеллект" tab: back-propagation, rerun
// from the printed weights by a plain forward and backward pass.
#include "problems/aigraphs/backpropagation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class BackpropTest : public AITest {};

double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }
double Round4(double v) { return std::nearbyint(v * 1e4) / 1e4; }

// The printed network: 9 input weights (input by input, hidden 1..3), the
// three output weights, the four biases; the inputs; the target; the row.
::testing::AssertionResult PassAgrees(const AIWritten& v) {
  const std::vector<double> w = ai_test::Numbers(v.main, "\\scriptsize ");
  const std::vector<double> x = ai_test::Numbers(v.main, "\\footnotesize  ");
  const std::vector<double> t = ai_test::Numbers(v.main, "\\it\\scriptsize ");
  const std::vector<double> row = ai_test::AllNumbers(v.ans);
  if (w.size() != 16 || x.size() < 3 || t.size() != 1 || (row.size() != 5 && row.size() != 21)) {
    return ::testing::AssertionFailure() << "unexpected layout";
  }
  double y[4], net[4];
  for (int k = 0; k < 3; ++k) {
    net[k] = w[12 + k];
    for (int j = 0; j < 3; ++j) net[k] += w[3 * j + k] * x[j];
    if (net[k] < -0.4 - 1e-9 || net[k] > 1 + 1e-9) {
      return ::testing::AssertionFailure() << "hidden net " << k + 1 << " is " << net[k];
    }
    y[k] = Round4(Sigmoid(net[k]));
  }
  net[3] = w[15];
  for (int j = 0; j < 3; ++j) net[3] += w[9 + j] * y[j];
  const double out = Round4(Sigmoid(net[3]));
  // The target is the nearer of 0 and 1; an output of exactly 0.5 goes to 0 (ties to even).
  if (t[0] != std::nearbyint(out)) return ::testing::AssertionFailure() << "target " << t[0];
  double delta[4];
  delta[0] = (t[0] - out) * out * (1 - out);
  for (int j = 0; j < 3; ++j) delta[j + 1] = delta[0] * w[9 + j] * y[j] * (1 - y[j]);
  for (int k = 0; k < 4; ++k) {
    if (std::fabs(row[k + 1] - 1e4 * delta[k]) > 0.5 + 1e-6) {
      return ::testing::AssertionFailure() << "cell " << k + 1 << ": printed " << row[k + 1]
                                           << ", backward pass " << 1e4 * delta[k];
    }
  }
  return ::testing::AssertionSuccess();
}

// The printed network's error E = (t - o)^2 / 2, the outputs not rounded;
// w in the figure's order (9 input weights input by input, 3 output
// weights, 4 biases).
double Error(const std::vector<double>& w, const std::vector<double>& x, double t) {
  double out = w[15];
  for (int k = 0; k < 3; ++k) {
    double net = w[12 + k];
    for (int j = 0; j < 3; ++j) net += w[3 * j + k] * x[j];
    out += w[9 + k] * Sigmoid(net);
  }
  const double o = Sigmoid(out);
  return (t - o) * (t - o) / 2;
}

// The new weights of level 1 are one step down the gradient of the error
// with the rate 10, the gradient taken by central differences. The worst
// difference is returned (the pass rounds outputs to four decimals, the
// weights are printed with three).
double WorstStepError(const AIWritten& v) {
  const std::vector<double> w = ai_test::Numbers(v.main, "\\scriptsize ");
  const std::vector<double> x = ai_test::Numbers(v.main, "\\footnotesize  ");
  const double t = ai_test::Numbers(v.main, "\\it\\scriptsize ").at(0);
  const std::vector<double> row = ai_test::AllNumbers(v.ans);
  EXPECT_EQ(row.size(), 21u);
  // The row's order: each hidden neuron's inputs 1..3 and bias, then the
  // output neuron's; as indexes into w.
  std::vector<int> order;
  for (int k = 0; k < 3; ++k) order.insert(order.end(), {k, 3 + k, 6 + k, 12 + k});
  order.insert(order.end(), {9, 10, 11, 15});
  double worst = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::vector<double> up = w, down = w;
    const double h = 1e-5;
    up[order[i]] += h;
    down[order[i]] -= h;
    const double gradient = (Error(up, x, t) - Error(down, x, t)) / (2 * h);
    worst = std::max(worst, std::fabs(row[5 + i] - (w[order[i]] - 10 * gradient)));
  }
  return worst;
}

TEST_F(BackpropTest, LevelOneNewWeightsStepDownTheGradient) {
  const AIWritten head = AIHead(7, 1);
  EXPECT_NE(
      head.ans.find("$\\delta_3\\cdot 10^{4}$& $w_{11}$& $w_{21}$& $w_{31}$& $w_{01}$& $w_{12}$"),
      std::string::npos);
  EXPECT_NE(head.ans.find("& $v_1$& $v_2$& $v_3$& $v_0$ \\\\\\hline"), std::string::npos);
  double worst = 0;
  for (int code = 0; code < 46875; code += 37) {
    const VariantParams p{1 + code % 3,      1 + code / 3 % 5,   1 + code / 15 % 5,
                          1 + code / 75 % 5, 1 + code / 375 % 5, 1 + code / 1875 % 5,
                          1 + code / 9375};
    const AIWritten v = AIVariant(7, p, 1);
    ASSERT_TRUE(PassAgrees(v)) << code;
    worst = std::max(worst, WorstStepError(v));
  }
  EXPECT_LT(worst, 2.5e-3);
}

// Every level states the task and the sign rule of the error terms; the
// header names the scale the cells hold (PassFromThePrintedWeights reads
// them as delta times 10^4).
TEST_F(BackpropTest, HeadStatementByLevel) {
  struct Case {
    int level;
    const char* task;
  } cases[] = {
      {1, "найти ошибки $\\delta_k$ нейронов и новые веса сети после 1 цикла обучения"},
      {2, "Найти ошибки $\\delta_k$ нейронов сети первого прохода"},
      {3, "Найти ошибки $\\delta_k$ нейронов сети первого прохода"},
      {10, "Найти ошибки $\\delta_k$ нейронов сети первого прохода"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const AIWritten head = AIHead(7, c.level);
    EXPECT_NE(head.main.find(c.task), std::string::npos) << head.main;
    EXPECT_NE(head.main.find("$\\delta_4=(t-y_4)y_4(1-y_4)$, $\\delta_k=\\delta_4v_ky_k(1-y_k)$"),
              std::string::npos);
    EXPECT_NE(head.main.find("умноженными на $10^4$"), std::string::npos);
    EXPECT_NE(head.ans.find("\\No & $\\delta_4\\cdot 10^{4}$& $\\delta_1\\cdot 10^{4}$"), std::string::npos);
  }
}

// 12000 of the 46875 parameter sets, strided so that every value of every
// parameter is met (a full sweep through the text costs 6 s): the printed
// deltas are those of the printed network, and every hidden net lies in
// [-0.4, 1]. The bound is then checked on the whole grid.
TEST_F(BackpropTest, PassFromThePrintedWeights) {
  auto params = [](int code) {
    return VariantParams{1 + code % 3,          1 + code / 3 % 5,    1 + code / 15 % 5,
                         1 + code / 75 % 5,      1 + code / 375 % 5, 1 + code / 1875 % 5,
                         1 + code / 9375};
  };
  AIHead(7, 3);
  for (int n = 0; n < 12000; ++n) {
    const int code = static_cast<int>(7L * n % 46875);
    ASSERT_TRUE(PassAgrees(AIVariant(7, params(code), 3))) << code;
  }
  for (int code = 0; code < 46875; ++code) {
    const VariantParams p = params(code);
    const BackpropNet net = SolveBackprop({0, p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7});
    for (int k = 1; k <= 3; ++k) {
      ASSERT_GE(net.net[k], -0.4 - 1e-9) << code;
      ASSERT_LE(net.net[k], 1 + 1e-9) << code;
    }
  }
}

TEST_F(BackpropTest, LevelOneAddsOutputsAndNets) {
  AIHead(7, 1);
  const AIWritten one = AIVariant(7, {1, 2, 3, 4, 5, 1, 2}, 1);
  EXPECT_TRUE(PassAgrees(one));
  EXPECT_EQ(ai_test::Numbers(one.main, "\\footnotesize  ").size(), 3u + 8u);
  // Other levels answer the error terms alone, the same four lines.
  const std::string deltas = AIVariant(7, {1, 2, 3, 4, 5, 1, 2}, 5).ans;
  EXPECT_EQ(one.ans.substr(0, deltas.size()), deltas);
  EXPECT_EQ(ai_test::AllNumbers(deltas).size(), 5u);
}

TEST_F(BackpropTest, ZeroWeightsAndZeroOutputBias) {
  // P2 = 1 and P6 = 1 make A[1,2] and A[3,1] zero: they become -1 and -3.
  const BackpropNet n = SolveBackprop({0, 1, 1, 2, 3, 4, 1, 5});
  EXPECT_EQ(n.a[1][2], -1);
  EXPECT_EQ(n.a[3][1], -3);
  EXPECT_EQ(n.b[2], 1);  // the negated first row
  // An output bias that comes out 0 is 1: look for parameters where it does.
  int found = 0;
  for (int code = 0; code < 3 * 15625 && found == 0; ++code) {
    const ParamArray p{0,          1 + code % 3,       1 + code / 3 % 5,    1 + code / 15 % 5,
                       1 + code / 75 % 5, 1 + code / 375 % 5, 1 + code / 1875 % 5, 1 + code / 9375};
    double s = 0;
    const BackpropNet m = SolveBackprop(p);
    for (int j = 1; j <= 3; ++j) s += m.b[j] * m.y[j];
    if (p[4] - 2 - std::nearbyint(s) == 0) {
      ++found;
      EXPECT_EQ(m.bias[4], 1);
    }
  }
  EXPECT_EQ(found, 1);
}

// A wrong number in the picture is caught by the check.
TEST_F(BackpropTest, CheckCatchesATamperedWeight) {
  AIHead(7, 3);
  AIWritten v = AIVariant(7, {2, 3, 1, 4, 2, 5, 3}, 3);
  ASSERT_TRUE(PassAgrees(v));
  const std::size_t at = v.main.find("{\\scriptsize ");
  v.main.insert(at + 13, "1");  // the first weight w becomes 1w
  EXPECT_FALSE(PassAgrees(v));
}

}  // namespace
