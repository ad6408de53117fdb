// Problem 9 of the "Искусственный интеллект" tab: one cycle of a Kohonen map,
// recomputed in exact decimal arithmetic from the printed data.
#include "problems/aigraphs/kohonen_network.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class KohonenTest : public AITest {};

// Weights in millionths: the rates are tenths and four updates of weights in
// tenths stay within five decimals, so every step is exact.
constexpr std::int64_t kUnit = 1000000;

struct Exact {
  std::int64_t w[2][4];
  int winner[4];
};

Exact TextbookCycle(const std::vector<std::vector<int>>& x, const std::vector<double>& w0,
                    double eta) {
  Exact e{};
  for (int i = 0; i < 8; ++i) e.w[i / 4][i % 4] = std::llround(w0[static_cast<std::size_t>(i)] * kUnit);
  const std::int64_t eta10 = std::llround(eta * 10);
  for (int k = 0; k < 4; ++k) {
    __int128 d[2] = {0, 0};
    for (int j = 0; j < 2; ++j) {
      for (int i = 0; i < 4; ++i) {
        const __int128 diff = x[static_cast<std::size_t>(k)][i] * kUnit - e.w[j][i];
        d[j] += diff * diff;
      }
    }
    const int j = d[1] < d[0] ? 1 : 0;
    e.winner[k] = j + 1;
    for (int i = 0; i < 4; ++i) {
      e.w[j][i] -= eta10 * (e.w[j][i] - x[static_cast<std::size_t>(k)][i] * kUnit) / 10;
    }
  }
  return e;
}

// Reads rate, patterns and weights from the variant's text and checks its
// answer cells against the exact cycle.
::testing::AssertionResult CycleAgrees(const AIWritten& v) {
  const double eta = std::stod(v.main.substr(v.main.find("$\\eta=") + 6));
  const std::vector<std::vector<int>> x = ai_test::ShownPatterns(v.main);
  const std::vector<double> w0 =
      ai_test::AllNumbers(v.main.substr(v.main.find("\\begin{array}{cccc}") + 19));
  const std::vector<double> row = ai_test::AllNumbers(v.ans);
  if (x.size() != 4 || w0.size() < 8 || row.size() != 13) {
    return ::testing::AssertionFailure() << "unexpected layout";
  }
  const Exact e = TextbookCycle(x, w0, eta);
  for (int k = 0; k < 4; ++k) {
    if (row[1 + k] != e.winner[k]) {
      return ::testing::AssertionFailure() << "pattern " << k + 1 << ": printed cluster "
                                           << row[1 + k] << ", exact " << e.winner[k];
    }
  }
  for (int i = 0; i < 8; ++i) {
    const double exact = static_cast<double>(e.w[i / 4][i % 4]) / kUnit;
    if (std::fabs(row[5 + i] - exact) > 0.0005 + 1e-9) {
      return ::testing::AssertionFailure() << "weight " << i + 1 << ": printed " << row[5 + i]
                                           << ", exact " << exact;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(KohonenTest, RatePatternsAndFirstWeight) {
  struct Case {
    int p1, p2;
    double eta;
    std::array<int, 5> patterns;
  } cases[] = {
      {1, 1, 0.4, {0, 1, 2, 3, 4}},  {2, 2, 0.6, {0, 2, 3, 4, 5}},  {3, 3, 0.7, {0, 2, 3, 4, 5}},
      {4, 4, 0.8, {0, 3, 4, 5, 6}},  {9, 5, 0.5, {0, 5, 6, 7, 8}},  {10, 7, 0.5, {0, 6, 7, 8, 9}},
      {11, 10, 0.5, {0, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p1 << " P2 " << c.p2);
    const KohonenCycle k = TrainKohonen({0, c.p1, c.p2, 3, 4, 5, 6, 7});
    EXPECT_EQ(k.eta, c.eta);
    EXPECT_EQ(k.patterns, c.patterns);
  }
  for (int p2 = 5; p2 <= 10; ++p2) EXPECT_EQ(TrainKohonen({0, 1, p2, 1, 1, 1, 1, 1}).eta, 0.5);
  EXPECT_EQ(TrainKohonen({0, 1, 1, 1, 1, 1, 1, 1}).initial[1][1], 0);
}

TEST_F(KohonenTest, WorkedVariant) {
  const AIWritten head = AIHead(9, 1);
  EXPECT_EQ(CountOf(head.main, "\\newsavebox"), 11);
  // One header per cell of the row: the clusters of the four patterns, then the eight weights.
  EXPECT_NE(head.ans.find(" № & Кластеры & $W_{1,1}$ & $W_{1,2}$ & $W_{1,3}$ & $W_{1,4}$ & "
                          "$W_{2,1}$ & $W_{2,2}$ & $W_{2,3}$ & $W_{2,4}$ \\\\\\hline\n"),
            std::string::npos);
  const AIWritten v = AIVariant(9, {1, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_TRUE(v.main.starts_with("$\\eta=0.4$\\\\\n\\noindent\\begin{picture}(220,60)(0,-10)%\n"));
  EXPECT_NE(v.main.find("\\\\ $ W = \\left(\\begin{array}{cccc}0 &\n0.1 &\n0.1 &\n0.1\\\\\n0.1&\n"),
            std::string::npos);
  EXPECT_TRUE(CycleAgrees(v));
}

// A strided sample over all parameters (every value of each parameter many
// times): the printed clusters and weights are the exact cycle's.
TEST_F(KohonenTest, CycleAgainstExactArithmetic) {
  AIHead(9, 1);
  for (int n = 0; n < 20000; ++n) {
    const VariantParams p{1 + n % 11,       1 + n / 11 % 10,  1 + n * 7 % 10, 1 + n * 13 % 10,
                          1 + n * 17 % 10, 1 + n * 19 % 10, 1 + n * 23 % 10};
    ASSERT_TRUE(CycleAgrees(AIVariant(9, p, 1))) << n;
  }
}

// Equal distances in exact arithmetic are a tie even where the doubles
// differ in their last bits: cluster 1 wins, as the statement says, and the
// student's box shows no marker.
TEST_F(KohonenTest, TieIsFoundWithATolerance) {
  // P = 1 1 3 1 7 1 10: pattern 1 = (1, 0, 0, 1) lies 1.91 from both clusters,
  // but the doubles put cluster 2 nearer by one bit.
  const VariantParams p{1, 1, 3, 1, 7, 1, 10};
  KohonenCycle c;
  c.eta = 0.4;
  c.patterns = {0, 1, 2, 3, 4};
  c.initial[1] = {0, 0.1 * 0, 0.1 * 1, 0.1 * 3, 0.1 * 1};
  c.initial[2] = {0, 0.1 * 7, 0.1 * 1, 0.1 * 10, 0.1 * 1};
  double d[3] = {};
  const int x[4] = {1, 0, 0, 1};
  for (int j = 1; j <= 2; ++j) {
    for (int i = 1; i <= 4; ++i) d[j] += (x[i - 1] - c.initial[j][i]) * (x[i - 1] - c.initial[j][i]);
  }
  ASSERT_LT(d[2], d[1]);  // the doubles disagree, the decimals do not
  RunKohonenCycle(c);
  EXPECT_TRUE(c.tie[1]);
  EXPECT_EQ(c.winner[1], 1);

  EXPECT_NE(AIHead(9, 1).main.find(
                "При равных расстояниях образец относится к первому кластерному элементу."),
            std::string::npos);
  const AIWritten v = AIVariant(9, p, 1);
  EXPECT_EQ(CountOf(v.main, "*"), 0);
  EXPECT_TRUE(v.ans.starts_with("1&\n1,\n"));
  EXPECT_TRUE(CycleAgrees(v));
}

}  // namespace
