// Problem 1 of the "Графы" tab: the weighted wheel read back from its figure,
// its minimum spanning tree by Kruskal and its spanning trees by brute force.
#include "problems/aigraphs/min_spanning_tree.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"

namespace {

using namespace graphs_test;

class MinSpanningTreeTest : public StateTest {};

// Each drawn edge with the label nearest its midpoint.
std::map<GraphEdge, int> WeightedEdges(const std::string& main, int n) {
  std::map<GraphEdge, int> weights;
  const EdgeSet edges = DrawnEdges(main, n, HingeGap);
  for (const DrawnNumber& label : DrawnNumbers(main)) {
    const GraphEdge* nearest = nullptr;
    double best = 1e9;
    for (const GraphEdge& e : edges) {
      const double mx = (PointX[e.first] + PointX[e.second]) / 2;
      const double my = (PointY[e.first] + PointY[e.second]) / 2;
      const double d = std::hypot(label.x - mx, label.y - my);
      if (d < best) best = d, nearest = &e;
    }
    EXPECT_LT(best, 9) << label.value;
    EXPECT_EQ(weights.count(*nearest), 0u);
    weights[*nearest] = static_cast<int>(label.value);
  }
  EXPECT_EQ(weights.size(), edges.size());
  return weights;
}

// Kruskal: the sorted weights of a minimum spanning tree.
std::vector<int> KruskalWeights(const std::map<GraphEdge, int>& weights, int n) {
  std::vector<std::pair<int, GraphEdge>> order;
  for (const auto& [e, w] : weights) order.push_back({w, e});
  std::sort(order.begin(), order.end());
  std::vector<int> root(static_cast<std::size_t>(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  auto find = [&](int v) {
    while (root[static_cast<std::size_t>(v)] != v) v = root[static_cast<std::size_t>(v)];
    return v;
  };
  std::vector<int> taken;
  for (const auto& [w, e] : order) {
    const int a = find(e.first), b = find(e.second);
    if (a != b) {
      root[static_cast<std::size_t>(a)] = b;
      taken.push_back(w);
    }
  }
  return taken;
}

// Subsets of n - 1 edges that join all n vertices.
int CountSpanningTrees(const EdgeSet& edges, int n) {
  const std::vector<GraphEdge> list(edges.begin(), edges.end());
  int trees = 0;
  for (unsigned mask = 0; mask < (1u << list.size()); ++mask) {
    if (__builtin_popcount(mask) != n - 1) continue;
    EdgeSet subset;
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (mask & (1u << k)) subset.insert(list[k]);
    }
    trees += IsSpanningTree(subset, n) ? 1 : 0;
  }
  return trees;
}

TEST_F(MinSpanningTreeTest, HeadByLevel) {
  const GraphWritten small = GraphsHead(1, 1);
  EXPECT_EQ(small.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & Веса ребер остова &$\\Sigma$& $n_o$ \\\\\\hline\n");
  EXPECT_EQ(small.main, " Дан взвешенный граф. Найти остов графа минимального веса, его вес $\\Sigma$ и число $n_o$ остовов графа.\\\\\n");
  EXPECT_EQ(VariantBoxWidth, 120);
  EXPECT_EQ(GraphsHead(1, 3).ans,
            "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & Веса ребер остова &$\\Sigma$ \\\\\\hline\n");
}

// All P1..P4 at levels 1 and 3, with P5..P7 varied along (ties of P6 and P7
// with the running weights P5 + e included).
TEST_F(MinSpanningTreeTest, TreeWeightsAndCountsByAnotherMethod) {
  for (int level : {1, 3}) {
    SCOPED_TRACE(level);
    GraphsHead(1, level);
    const int n = level == 3 ? 10 : 7;
    for (const GraphParams& p : ParamsWithTailAlong({6, 6, 5, 5, 5, 10, 10}, 4)) {
      const GraphWritten w = GraphsVariant(1, p, 4);
      const auto weights = WeightedEdges(w.main, n);
      EdgeSet edges;
      for (const auto& [e, weight] : weights) edges.insert(e);
      // One spoke and one rim edge are missing.
      ASSERT_EQ(edges.size(), level == 3 ? 17u : 10u) << w.main;
      EXPECT_EQ(edges.count({p[0], 7}), 0u);
      EXPECT_EQ(edges.count(p[1] == 6 ? GraphEdge{1, 6} : GraphEdge{p[1], p[1] + 1}), 0u);

      const std::vector<std::string> cells = AnswerCells(w.ans);
      ASSERT_EQ(cells.size(), level == 3 ? 3u : 4u) << w.ans;
      EXPECT_EQ(cells[0], "4 ");
      std::vector<long long> listed = IntegersIn(cells[1]);
      const std::vector<int> kruskal = KruskalWeights(weights, n);
      ASSERT_EQ(listed.size(), kruskal.size());
      // The list grows from vertex 1: it opens with the lightest edge there.
      int lightestAtOne = 100;
      for (const auto& [e, weight] : weights) {
        if (e.first == 1) lightestAtOne = std::min(lightestAtOne, weight);
      }
      EXPECT_EQ(listed[0], lightestAtOne);
      std::sort(listed.begin(), listed.end());
      EXPECT_TRUE(std::equal(listed.begin(), listed.end(), kruskal.begin()));
      EXPECT_EQ(IntegersIn(cells[2]),
                std::vector<long long>{std::accumulate(kruskal.begin(), kruskal.end(), 0)});
      if (level != 3) {
        EXPECT_EQ(IntegersIn(cells[3]), std::vector<long long>{CountSpanningTrees(edges, n)});
      }
    }
  }
}

}  // namespace
