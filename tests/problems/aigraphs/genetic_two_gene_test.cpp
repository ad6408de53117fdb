// Problem 14 of the "Искусственный интеллект" tab: the totals by evaluating Z
// directly on the printed genes, with the population ranked by a stable sort.
#include "problems/aigraphs/genetic_two_gene.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "shell/texout/numfmt.h"
#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class GeneticTest : public AITest {};

TEST_F(GeneticTest, TotalsAgreeWithDirectEvaluation) {
  const AIWritten head = AIHead(14, 1);
  EXPECT_TRUE(head.ans.ends_with("\\No\\ru & 0 & 1 & 2 & 3 & 4 & max \\\\\\hline"));
  // The statement says which middle chromosome is which, as the run below takes them.
  EXPECT_NE(head.main.find("$b$ и $c$ более низкого качества ($c$~--- вторая по качеству, $b$~--- "
                           "третья)"),
            std::string::npos);
  // The offspring alone make the next population, as the run below takes it.
  EXPECT_NE(head.main.find("Популяцию следующего этапа образуют только эти четыре новые хромосомы; "
                           "хромосомы $a$, $b$, $c$ и хромосома с низшим качеством из нее выбывают."),
            std::string::npos);
  // The numbering the tie rule needs: the new chromosomes in scheme order,
  // as the run below numbers them (nx, ny).
  EXPECT_NE(head.main.find("Хромосомы начальной популяции пронумерованы слева направо, новые хромосомы "
                           "получают номера 1, 2, 3, 4 в порядке $b_1$, $c_1$, $b_2$, $c_2$."),
            std::string::npos);
  int ties = 0;
  for (int p1 = 1; p1 <= 7; p1 += 3) for (int p2 = 1; p2 <= 7; p2 += 3) for (int p3 = 1; p3 <= 3; ++p3)
  for (int p4 = 1; p4 <= 3; ++p4) for (int p6 = 1; p6 <= 253; p6 += 18) for (int p7 = 1; p7 <= 253; p7 += 19) {
    SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p6 << " " << p7);
    const AIWritten w = AIVariant(14, {p1, p2, p3, p4, 1, p6, p7}, 1, 4);
    std::vector<double> genes = ai_test::Numbers(w.main, "\\scriptsize ");
    ASSERT_EQ(genes.size(), 8u);
    std::vector<int> x, y;
    for (int i = 0; i < 4; ++i) {
      x.push_back(static_cast<int>(genes[2 * i]));
      y.push_back(static_cast<int>(genes[2 * i + 1]));
    }
    std::vector<int> ys = y;
    std::sort(ys.begin(), ys.end());
    EXPECT_TRUE(std::adjacent_find(ys.begin(), ys.end()) == ys.end());
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    auto z = [&](int i) {
      return (x[i] + (p1 - 4) * y[i] + (p2 - 4)) / double(p4 * x[i] * x[i] + p3 * y[i] * y[i] + 1);
    };
    std::string expected = "4";
    double best = 0;
    // The initial population and the four that the four stages leave.
    for (int stage = 0; stage <= 4; ++stage) {
      std::vector<int> rank = {0, 1, 2, 3};
      // Ascending quality; among equals the larger number ranks higher.
      std::stable_sort(rank.begin(), rank.end(), [&](int a, int b) { return z(a) < z(b); });
      for (int i = 0; i + 1 < 4; ++i) ties += z(rank[i]) == z(rank[i + 1]);
      double total = 0;
      for (int i = 0; i < 4; ++i) total += z(i);
      expected += "&" + Str(total, 5, 3);
      best = z(rank[3]);
      if (stage == 4) break;
      const int a = rank[3], b = rank[1], c = rank[2];
      const std::vector<int> nx = {x[b], x[c], x[a], x[a]}, ny = {y[a], y[a], y[b], y[c]};
      x = nx;
      y = ny;
    }
    EXPECT_EQ(w.ans, expected + "&" + Str(best, 5, 3));
  }
  EXPECT_GT(ties, 0);
}

TEST_F(GeneticTest, ZeroCoefficientsDropTheirTerms) {
  AIHead(14, 1);
  const AIWritten w = AIVariant(14, {4, 4, 1, 2, 1, 1, 1}, 1, 1);
  EXPECT_NE(w.main.find("$Z=\\frc{x}{2x^2+y^2+1}$"), std::string::npos) << w.main;
  const AIWritten v = AIVariant(14, {6, 1, 3, 1, 1, 1, 1}, 1, 1);
  EXPECT_NE(v.main.find("$Z=\\frc{x+2y-3\n}{x^2+3y^2+1}$"), std::string::npos) << v.main;
}

}  // namespace
