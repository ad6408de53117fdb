// Problem 15 of the "Искусственный интеллект" tab: placement costs counted
// edge by edge from the cells' positions, and the evolution replayed on them.
#include "problems/aigraphs/ruler_placement.h"

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "figures/numstate.h"
#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class RulerPlacementTest : public AITest {};

// Sum over the edges u < v of the distance between their cells.
int EdgeByEdge(const std::vector<int>& cells) {
  int pos[6] = {};
  for (int c = 0; c < 5; ++c) pos[cells[static_cast<std::size_t>(c)]] = c;
  int l = 0;
  for (int u = 1; u <= 5; ++u) {
    for (int v = u + 1; v <= 5; ++v) l += GraphMatrix[u][v] ? std::abs(pos[u] - pos[v]) : 0;
  }
  return l;
}

TEST_F(RulerPlacementTest, AnswersAgreeWithEdgeByEdgeCosts) {
  AIHead(15, 1);
  std::mt19937 gen(15);
  for (int p1 = 1; p1 <= 20; ++p1) {
    for (int p2 = 1; p2 <= 20; ++p2) {
      const VariantParams p{p1, p2, static_cast<int>(gen() % 20) + 1, static_cast<int>(gen() % 20) + 1,
                            static_cast<int>(gen() % 20) + 1, 1, 1};
      SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p.p3 << " " << p.p4 << " " << p.p5);
      const AIWritten w = AIVariant(15, p, 1, 6);
      const std::vector<double> nums = ai_test::Numbers(w.main, "\\scriptsize ");
      ASSERT_EQ(nums.size(), 20u);  // five vertex numbers, then three chromosomes
      std::vector<std::vector<int>> pop(3);
      for (int i = 0; i < 15; ++i) pop[static_cast<std::size_t>(i / 5)].push_back(static_cast<int>(nums[5 + i]));
      for (int u = 1; u <= 5; ++u) {
        int degree = 0;
        for (int v = 1; v <= 5; ++v) degree += u != v && GraphMatrix[u][v];
        EXPECT_GT(degree, 0) << "vertex " << u;
      }
      std::vector<int> q = {EdgeByEdge(pop[0]), EdgeByEdge(pop[1]), EdgeByEdge(pop[2])};
      std::string expected = " 6 &" + std::to_string(q[0] + q[1] + q[2]) + " ";
      std::vector<int> best;
      int bestQ = 0;
      for (int k = 1; k <= 3; ++k) {
        std::size_t b = 0;
        for (std::size_t i = 1; i < 3; ++i) b = q[i] < q[b] ? i : b;
        std::vector<int> mutant(pop[b].begin(), pop[b].begin() + k);
        for (int i = 4; i >= k; --i) mutant.push_back(pop[b][static_cast<std::size_t>(i)]);
        std::vector<std::vector<int>> four = pop;
        four.push_back(mutant);
        std::vector<int> fq = q;
        fq.push_back(EdgeByEdge(mutant));
        std::size_t lo = 0, hi = 0;  // ties: the smaller number best, the larger worst
        for (std::size_t i = 0; i < 4; ++i) {
          if (fq[i] < fq[lo]) lo = i;
          if (fq[i] >= fq[hi]) hi = i;
        }
        bestQ = fq[lo];
        best = four[lo];
        if (hi < 3) pop[hi] = mutant;
        for (std::size_t i = 0; i < 3; ++i) q[i] = EdgeByEdge(pop[i]);
        expected += "&" + std::to_string(q[0] + q[1] + q[2]) + " ";
      }
      expected += "&" + std::to_string(bestQ) + " &" + std::to_string(best[0]) + " ";
      for (std::size_t i = 1; i < 5; ++i) expected += "-" + std::to_string(best[i]) + " ";
      EXPECT_EQ(w.ans, expected);
    }
  }
}

TEST_F(RulerPlacementTest, TiesKeepThePopulation) {
  EXPECT_EQ(InvertTail({0, 1, 2, 3, 4, 5}, 1), (Chromosome{0, 1, 5, 4, 3, 2}));
  EXPECT_EQ(InvertTail({0, 1, 2, 3, 4, 5}, 3), (Chromosome{0, 1, 2, 3, 5, 4}));
  // No edges: every quality 0; the mutant is dropped each time and h1 is best.
  for (int i = 1; i <= 5; ++i) for (int j = 1; j <= 5; ++j) GraphMatrix[i][j] = 0;
  const Chromosome h1 = {0, 1, 2, 3, 4, 5}, h2 = {0, 2, 1, 3, 4, 5}, h3 = {0, 5, 2, 3, 4, 1};
  const RulerEvolution r = EvolvePlacement(h1, h2, h3);
  EXPECT_EQ(r.best, 0);
  EXPECT_EQ(r.bestChromosome, h1);
  // The single edge 4-5: h1 and h2 cost 1, h3 costs 3; stage 1's mutant of h1
  // [1,5,4,3,2] costs 1 and ties with nothing worse than h3, which it replaces;
  // from then on every mutant ties with the worst (1) and is dropped.
  GraphMatrix[4][5] = GraphMatrix[5][4] = 1;
  const RulerEvolution s = EvolvePlacement(h1, h2, h3);
  EXPECT_EQ(s.totals[0], 5);
  EXPECT_EQ(s.totals[1], 3);
  EXPECT_EQ(s.totals[2], 3);
  EXPECT_EQ(s.totals[3], 3);
  EXPECT_EQ(s.bestChromosome, h1);
}

}  // namespace
