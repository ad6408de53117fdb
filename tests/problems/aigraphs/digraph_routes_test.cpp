// Problem 4 of the "Графы" tab: the digraph read back from its arrows and
// its routes of three arcs counted by trying every sequence of four vertices.
#include "problems/aigraphs/digraph_routes.h"

#include <random>
#include <set>
#include <string>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class DigraphRoutesTest : public StateTest {};

int WalksOfThree(const std::set<GraphArc>& arcs) {
  int count = 0;
  for (int a = 1; a <= 5; ++a) {
    for (int b = 1; b <= 5; ++b) {
      for (int c = 1; c <= 5; ++c) {
        for (int d = 1; d <= 5; ++d) {
          count += arcs.count({a, b}) * arcs.count({b, c}) * arcs.count({c, d});
        }
      }
    }
  }
  return count;
}

TEST_F(DigraphRoutesTest, Head) {
  const GraphWritten head = GraphsHead(4, 1);
  EXPECT_EQ(VariantBoxWidth, 125);
  EXPECT_EQ(head.main, " Сколько в графе маршрутов длины 3?\\\\\\noindent");
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|}\\hline \n\\No & Число маршрутов длины 3  \\\\\\hline \n");
}

// Every tuple of P1..P5 over 1, 2, 9, 10, 17, 18 (the ends of both halves
// of the arc table, where the search wraps), and random tuples besides. The
// arrows drawn are eight arcs of eight different vertex pairs, never 1-5;
// the count is that of every walk of three arcs; vertex 5 has its joint
// exactly when an arc meets it.
TEST_F(DigraphRoutesTest, CountIsEveryWalkOfThreeArcs) {
  std::vector<GraphParams> tuples;
  const int edges[] = {1, 2, 9, 10, 17, 18};
  for (const GraphParams& p : AllParams({6, 6, 6, 6, 6, 1, 1})) {
    tuples.push_back({edges[p[0] - 1], edges[p[1] - 1], edges[p[2] - 1], edges[p[3] - 1],
                      edges[p[4] - 1], 1, 1});
  }
  std::mt19937 random(4);
  for (int k = 0; k < 10000; ++k) {
    GraphParams p{1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 5; ++i) p[static_cast<std::size_t>(i)] = 1 + static_cast<int>(random() % 18);
    tuples.push_back(p);
  }
  GraphsHead(4, 1);
  std::set<int> counts;
  for (const GraphParams& p : tuples) {
    SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << ","
                                      << p[3] << "," << p[4]);
    const GraphWritten w = GraphsVariant(4, p, 9);
    const std::vector<GraphArc> drawn = ArrowArcs(w.main, 5, 5);
    const std::set<GraphArc> arcs(drawn.begin(), drawn.end());
    ASSERT_EQ(drawn.size(), 8u);
    ASSERT_EQ(arcs.size(), 8u);
    bool atFive = false;
    for (const auto& [u, v] : arcs) {
      EXPECT_EQ(arcs.count({v, u}), 0u) << u << "-" << v << " both ways";
      EXPECT_FALSE((u == 1 && v == 5) || (u == 5 && v == 1));
      atFive = atFive || u == 5 || v == 5;
    }
    const int count = WalksOfThree(arcs);
    counts.insert(count);
    ASSERT_EQ(w.ans, "9  &" + std::to_string(count) + " ");
    EXPECT_EQ(w.main.find("\\put(80,40){\\CR}") != std::string::npos, atFive);
  }
  // Cyclic digraphs give many routes, acyclic ones few.
  EXPECT_EQ(*counts.begin(), 0);
  EXPECT_GE(*counts.rbegin(), 20);
}

}  // namespace
