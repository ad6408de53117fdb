// Problem 19 of the "Искусственный интеллект" tab: the output recomputed by
// the max-min composition from the printed sets.
#include "problems/aigraphs/zadeh_inference.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class ZadehInferenceTest : public AITest {};

TEST_F(ZadehInferenceTest, HeadAndAllOnes) {
  const AIWritten head = AIHead(19, 1);
  EXPECT_EQ(VariantBoxWidth, 195);
  EXPECT_TRUE(head.main.starts_with("Дано нечеткое правило: если $x=\\tilde{A}$"));
  EXPECT_TRUE(head.main.ends_with("минимум.\\\\\\noindent "));
  EXPECT_TRUE(head.ans.ends_with("\\No\\ru & $\\mu_y(X)$& $\\mu_y(Y)$& $\\mu_y(Z)$& $\\mu_y(V)$  \\\\\\hline\n"));
  // b(1) has digit 1 only: A = (1, .1, .1, .1, .1), B = (.7, .5, .5, .5), C = (.9, .2, ...).
  const AIWritten v = AIVariant(19, {1, 1, 1, 1, 1, 1, 1}, 1, 3);
  EXPECT_TEXT_EQ(v.main,
                 "$A=(1/a, \n0.1/b, \n0.1/c, \n0.1/d, \n0.1/e\n"
                 ")$,\\\\ $B=(0.7/X, \n0.5/Y, \n0.5/Z, \n0.5/V\n"
                 ")$,\\\\ $C=(0.9/a, \n0.2/b, \n0.2/c, \n0.2/d, \n0.2/e\n)$.");
  EXPECT_EQ(v.ans, " 3&0.7&0.5&0.5&0.5");
}

// P5 and P6 enter B through their predecessors, so 1 adds nothing.
TEST_F(ZadehInferenceTest, PredecessorDigits) {
  EXPECT_EQ(BuildZadehRule(1, 1, 1, 32, 1, 1, 32).b, (std::array<int, 4>{5, 5, 5, 5}));
  EXPECT_EQ(BuildZadehRule(1, 1, 1, 32, 2, 1, 32).b, (std::array<int, 4>{6, 5, 5, 5}));
}

// Parameters sampled over their whole range (each value of each met).
TEST_F(ZadehInferenceTest, OutputIsTheMaxMinComposition) {
  AIHead(19, 1);
  for (int code = 0; code < 32 * 400; ++code) {
    const VariantParams p{1 + code % 32,       1 + (code / 32) % 32,  1 + (code * 7 / 5) % 32,
                          1 + (code * 11 / 3) % 32, 1 + (code * 13 / 7) % 32, 1 + (code * 17 / 2) % 32,
                          1 + (code * 19 / 11) % 32};
    const AIWritten w = AIVariant(19, p, 1);
    std::vector<double> g = ai_test::AllNumbers(w.main);
    ASSERT_EQ(g.size(), 14u) << w.main;
    for (double& x : g) x = std::round(10 * x);  // tenths
    std::vector<double> y(4, 0);
    for (int j = 0; j < 4; ++j) {
      for (int k = 0; k < 5; ++k) y[j] = std::max(y[j], std::min({g[k], g[5 + j], g[9 + k]}));
    }
    const std::vector<double> shown = ai_test::AllNumbers(w.ans);
    ASSERT_EQ(shown.size(), 5u) << w.ans;
    for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(shown[1 + j], y[j] / 10) << w.main << "\n" << w.ans;
    if (HasFailure()) return;
  }
}

}  // namespace
