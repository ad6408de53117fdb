// Problem 17 of the "Искусственный интеллект" tab: the weights and the
// inconsistency against the principal eigenvector of the printed comparisons,
// found here by iterating to convergence.
#include "problems/aigraphs/saaty_membership.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class SaatyMembershipTest : public AITest {};

TEST_F(SaatyMembershipTest, HeadColumnsFollowTheVariants) {
  const AIWritten fresh = AIHead(17, 4);
  EXPECT_EQ(VariantBoxWidth, 175);
  EXPECT_TRUE(fresh.ans.starts_with("\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
                                    "\\No\\ru  & $\\mu_Y(a)$  & $\\mu_Y(b)$  & $\\mu_Y(c)$  & $\\mu_Y(d)$  & $\\Delta$  \\\\\\hline"))
      << fresh.ans;
  EXPECT_TRUE(fresh.main.starts_with(" Построить функцию принадлежности элементов множества "
                                     "$X=\\{a,b,c,d\\}$ множеству $Y$. \n"));
  // The statement says what the key takes the weights and the measure to be.
  EXPECT_TRUE(fresh.main.ends_with(
      "парных сравнений эксперта. Здесь $\\mu_Y$ --- собственный вектор матрицы сравнений при ее "
      "наибольшем собственном числе $\\lambda_{\\max}$, сумма компонент которого равна 1, и "
      "$\\Delta=\\lambda_{\\max}-n$, $n$ --- число элементов $X$. \\\\ \\noindent\n"));
  // A matrix order left by another problem of the same run changes nothing.
  MatrixOrder = 52;
  const AIWritten after = AIHead(17, 4);
  EXPECT_EQ(after.ans, fresh.ans);
  EXPECT_EQ(after.main, fresh.main);
  // Level 1 has three elements.
  const AIWritten one = AIHead(17, 1);
  EXPECT_TRUE(one.ans.ends_with("\\No\\ru  & $\\mu_Y(a)$  & $\\mu_Y(b)$  & $\\mu_Y(c)$  & $\\Delta$  \\\\\\hline")) << one.ans;
  EXPECT_NE(one.main.find("$X=\\{a,b,c\\}$"), std::string::npos);
}

TEST_F(SaatyMembershipTest, LevelOneIsConsistent) {
  AIHead(17, 1);
  const int pairs[10][2] = {{2, 3}, {3, 2}, {4, 2}, {2, 4}, {2, 2}, {1, 6}, {1, 5}, {7, 1}, {3, 3}, {3, 3}};
  for (int p3 = 1; p3 <= 10; ++p3) {
    SCOPED_TRACE(::testing::Message() << "P3 " << p3);
    const AIWritten w = AIVariant(17, {5, 9, p3, 1, 1, 1, 1}, 1, 12);
    const int alpha = pairs[p3 - 1][0], beta = pairs[p3 - 1][1];
    EXPECT_EQ(w.main, "\\parbox[t][24mm]{210pt}{$(b," + std::to_string(alpha) + ",a)$, \n$(c," +
                          std::to_string(alpha * beta) + ",a)$, \n$(c," + std::to_string(beta) +
                          ",b)$,\\\\ \n}");
    // Consistent comparisons: the weights are as 1 : alpha : alpha beta.
    const double sum = 1 + alpha + alpha * beta;
    EXPECT_EQ(w.ans, "12 & " + Str(1 / sum, 6, 3) + "   & " + Str(alpha / sum, 6, 3) + "   & " +
                         Str(alpha * beta / sum, 6, 3) + "  & 0.000\n");
  }
}

// The principal eigenvector by the power method run until nothing changes.
struct Eigen {
  std::vector<double> w;
  double lambda;
};

Eigen Principal(const std::vector<std::vector<double>>& a) {
  const std::size_t n = a.size();
  std::vector<double> w(n, 1.0 / n);
  double lambda = 0;
  for (int step = 0; step < 10000; ++step) {
    std::vector<double> next(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) next[i] += a[i][j] * w[j];
    }
    double sum = 0;
    for (double v : next) sum += v;
    lambda = sum;  // w sums to 1
    double change = 0;
    for (std::size_t i = 0; i < n; ++i) {
      change = std::max(change, std::fabs(next[i] / sum - w[i]));
      w[i] = next[i] / sum;
    }
    if (change < 1e-15) break;
  }
  return {w, lambda};
}

TEST_F(SaatyMembershipTest, EqualAndConsistentMatrices) {
  RealMatrix4 ones;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) ones[i][j] = 1;
  }
  const SaatyResult equal = SaatyWeights(ones, 4);
  for (double w : equal.weights) EXPECT_EQ(Str(w, 6, 3), " 0.250");
  EXPECT_EQ(Str(equal.delta, 6, 3), " 0.000");
  // a_ij = v_i / v_j is consistent: lambda = 4.
  const double v[5] = {0, 1, 2, 4, 8};
  RealMatrix4 consistent;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) consistent[i][j] = v[i] / v[j];
  }
  const SaatyResult r = SaatyWeights(consistent, 4);
  EXPECT_NEAR(r.delta, 0, 1e-9);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.weights[i - 1], v[i] / 15, 1e-12);
}

// Every P1 and P2 at level 2: grades between 1 and 9, the reciprocal matrix
// built from the printed comparisons, weights and Delta within the printed
// rounding (and the nine-step power method's 1e-4) of the converged ones.
TEST_F(SaatyMembershipTest, EveryVariantAgainstTheConvergedEigenvector) {
  AIHead(17, 2);
  for (int p1 = 1; p1 <= 64; ++p1) {
    for (int p2 = 1; p2 <= 64; ++p2) {
      const AIWritten w = AIVariant(17, {p1, p2, 1, 1, 1, 1, 1}, 2);
      const std::vector<double> n = ai_test::AllNumbers(w.main.substr(w.main.find("{$")));
      ASSERT_EQ(n.size(), 6u) << w.main;  // (b,g,a) (c,g,a) (c,g,b) (d,g,a) (d,g,b) (d,g,c)
      for (double g : n) {
        EXPECT_GE(g, 1);
        EXPECT_LE(g, 9);
      }
      std::vector<std::vector<double>> a(4, std::vector<double>(4, 1));
      auto set = [&a](int i, int j, double g) {
        a[i][j] = g;
        a[j][i] = 1 / g;
      };
      set(1, 0, n[0]);
      set(2, 0, n[1]);
      set(2, 1, n[2]);
      set(3, 0, n[3]);
      set(3, 1, n[4]);
      set(3, 2, n[5]);
      const Eigen e = Principal(a);
      const std::vector<double> shown = ai_test::AllNumbers(w.ans);  // number, w1..w4, Delta
      ASSERT_EQ(shown.size(), 6u) << w.ans;
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[1 + i], e.w[i], 6e-4) << w.main << w.ans;
      EXPECT_NEAR(shown[5], e.lambda - 4, 6e-4) << w.main << w.ans;
      EXPECT_GT(shown[5], 0);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
