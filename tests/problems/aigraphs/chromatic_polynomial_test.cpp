// Problems 10 and 11 of the "Графы" tab: the graph read back from its
// figure, its partitions into independent sets counted by brute force (the
// reduction to falling factorials), expanded back to C(x), and C(x0).
#include "problems/aigraphs/chromatic_polynomial.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "problems/aigraphs/random_graph.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"

namespace {

using namespace graphs_test;

class ChromaticTest : public StateTest {};

int VerticesAt(int level) { return level == 1 ? 5 : level == 2 ? 6 : 4; }

// a[k] = the number of partitions of the vertices into k independent sets,
// by every restricted growth string.
std::vector<long long> IndependentPartitions(const EdgeSet& edges, int n) {
  std::vector<long long> a(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> block(static_cast<std::size_t>(n) + 1, 0);
  std::function<void(int, int)> place = [&](int v, int blocks) {
    if (v > n) {
      ++a[static_cast<std::size_t>(blocks)];
      return;
    }
    for (int b = 1; b <= blocks + 1; ++b) {
      bool free = true;
      for (int u = 1; u < v && free; ++u) {
        free = !(block[static_cast<std::size_t>(u)] == b && edges.count({u, v}) != 0);
      }
      if (!free) continue;
      block[static_cast<std::size_t>(v)] = b;
      place(v + 1, std::max(blocks, b));
    }
  };
  place(1, 0);
  return a;
}

// The coefficients of x^0..x^n of the sum of a[k] x(x-1)...(x-k+1).
std::vector<long long> Expand(const std::vector<long long>& a) {
  std::vector<long long> c(a.size(), 0);
  for (std::size_t k = 1; k < a.size(); ++k) {
    std::vector<long long> f{1};  // x(x-1)...(x-k+1)
    for (std::size_t i = 0; i < k; ++i) {
      std::vector<long long> g(f.size() + 1, 0);
      for (std::size_t j = 0; j < f.size(); ++j) {
        g[j + 1] += f[j];
        g[j] -= static_cast<long long>(i) * f[j];
      }
      f = g;
    }
    for (std::size_t j = 0; j < f.size(); ++j) c[j] += a[k] * f[j];
  }
  return c;
}

// "$x^5 -10\nx^4 ...$": the coefficients of x^n .. x^1 as written.
std::vector<long long> WrittenPolynomial(const std::string& cell, int n) {
  std::vector<long long> c(static_cast<std::size_t>(n) + 1, 0);
  const std::string body = cell.substr(cell.find('$') + 1, cell.rfind('$') - cell.find('$') - 1);
  std::size_t at = 0;
  long long sign = 1, value = 1;
  bool any = false;
  for (; at < body.size(); ++at) {
    const char ch = body[at];
    if (ch == '+' || ch == '-') {
      sign = ch == '-' ? -1 : 1;
      value = 1;
    } else if (std::isdigit(static_cast<unsigned char>(ch))) {
      std::size_t end = at;
      while (end < body.size() && std::isdigit(static_cast<unsigned char>(body[end]))) ++end;
      value = std::stoll(body.substr(at, end - at));
      at = end - 1;
    } else if (ch == 'x') {
      int power = 1;
      if (at + 1 < body.size() && body[at + 1] == '^') {
        power = body[at + 2] - '0';
        at += 2;
      }
      c[static_cast<std::size_t>(power)] += sign * value;
      sign = 1;
      value = 1;
      any = true;
    }
  }
  EXPECT_TRUE(any);
  return c;
}

// "x^{(1)}+7x^{(2)}": the coefficient of each x^{(k)}.
std::vector<long long> WrittenReduction(const std::string& cell, int n) {
  std::vector<long long> a(static_cast<std::size_t>(n) + 1, 0);
  for (std::size_t at = cell.find("x^{("); at != std::string::npos; at = cell.find("x^{(", at + 1)) {
    std::size_t start = at;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(cell[start - 1]))) --start;
    const long long coef = start == at ? 1 : std::stoll(cell.substr(start, at - start));
    a[static_cast<std::size_t>(std::stoi(cell.substr(at + 4)))] = coef;
  }
  return a;
}

TEST_F(ChromaticTest, Head) {
  const GraphWritten head = GraphsHead(10, 1);
  EXPECT_EQ(VariantBoxWidth, 120);
  EXPECT_EQ(head.ans,
            "\\tabcolsep=1pt \\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\No & $C(x)$ & Редукция & $C(x_0)$   \\\\\\hline\n");
  EXPECT_EQ(head.main,
            " Найти хроматический полином графа, хроматическую редукцию и число раскрасок $x_0$ "
            "цветами.\\par\\noindent ");
}

// P1 = 10, P2 = 10, P3 = 2, P4 odd give K5 at level 1 (x0 = 6); P1 = 4,
// P2 = 4, P3 even the edgeless graph of four vertices (x0 = 4).
TEST_F(ChromaticTest, CompleteAndEdgelessGraphs) {
  GraphsHead(10, 1);
  const GraphWritten k5 = GraphsVariant(10, {10, 10, 2, 1, 1, 1, 1}, 4);
  EXPECT_EQ(DrawnEdges(k5.main, 5, HingeGap).size(), 10u);
  EXPECT_EQ(k5.ans, "4 & $x^5 -10\nx^4+35\nx^3-50\nx^2+24\nx$ &$ x^{(5)}$& 720 ");
  EXPECT_NE(k5.main.find("\\par $x_0=6 $\n\\vskip3mm\n"), std::string::npos);

  GraphsHead(10, 3);
  const GraphWritten empty = GraphsVariant(10, {4, 4, 2, 7, 7, 1, 1}, 5);
  EXPECT_EQ(DrawnEdges(empty.main, 4, HingeGap).size(), 0u);
  EXPECT_EQ(empty.ans, "5 & $x^4 $ &$ x^{(1)}+7x^{(2)}+6x^{(3)}+x^{(4)}$& 256 ");
}

TEST_F(ChromaticTest, ProblemsTenAndElevenAgree) {
  for (int level : {1, 2, 3, 7}) {
    for (const GraphParams& p : {GraphParams{3, 5, 7, 9, 2, 1, 1}, GraphParams{10, 1, 6, 4, 8, 9, 9}}) {
      SCOPED_TRACE(level);
      const GraphWritten head10 = GraphsHead(10, level);
      const GraphWritten ten = GraphsVariant(10, p);
      const GraphWritten head11 = GraphsHead(11, level);
      const GraphWritten eleven = GraphsVariant(11, p);
      EXPECT_EQ(head10.main + head10.ans, head11.main + head11.ans);
      EXPECT_EQ(ten.main, eleven.main);
      EXPECT_EQ(ten.ans, eleven.ans);
    }
  }
}

// Every distinct graph of every size, each once with the parameters that
// first give it: the reduction, C(x) and C(x0) of the drawn graph by
// counting its partitions into independent sets.
TEST_F(ChromaticTest, EveryDistinctGraphByBruteForce) {
  const std::vector<GraphParams> all = AllParams({10, 10, 10, 10, 10, 1, 1});
  for (int level : {3, 1, 2}) {
    const int n = VerticesAt(level);
    GraphsHead(10, level);
    std::map<EdgeSet, GraphParams> first;
    for (const GraphParams& p : all) {
      SetGraphParams(p);
      MakeRandomGraph(n);
      first.try_emplace(EdgesOf(GraphMatrix, n), p);
    }
    for (const auto& [graph, p] : first) {
      SCOPED_TRACE(::testing::Message() << "n " << n << " P " << p[0] << "," << p[1] << ","
                                        << p[2] << "," << p[3] << "," << p[4]);
      const GraphWritten w = GraphsVariant(10, p);
      const EdgeSet drawn = DrawnEdges(w.main, n, HingeGap);
      // The first edges in (u, v) order, nine at most on six vertices.
      const std::size_t kept = std::min<std::size_t>(graph.size(), n == 6 ? 9 : 10);
      ASSERT_EQ(drawn, EdgeSet(graph.begin(), std::next(graph.begin(), static_cast<long>(kept))));

      const std::vector<std::string> cells = AnswerCells(w.ans);
      ASSERT_EQ(cells.size(), 4u) << w.ans;
      const std::vector<long long> a = IndependentPartitions(drawn, n);
      EXPECT_EQ(WrittenReduction(cells[2], n), a);
      std::vector<long long> c = Expand(a);
      EXPECT_EQ(c[0], 0);
      EXPECT_EQ(WrittenPolynomial(cells[1], n), c);
      const int x0 = p[1] / 3 + 3;
      long long colourings = 0;
      for (int k = 1; k <= n; ++k) {
        long long falling = 1;
        for (int i = 0; i < k; ++i) falling *= x0 - i;
        colourings += a[static_cast<std::size_t>(k)] * falling;
      }
      EXPECT_EQ(IntegersIn(cells[3]), std::vector<long long>{colourings});
    }
  }
}

// The most reductions one generation takes over every parameter tuple is
// 72 (six vertices, nine edges), below the 75 a generation holds; a graph
// that needs more is refused rather than counted as edgeless.
TEST_F(ChromaticTest, GenerationCap) {
  int peak = 0;
  std::vector<std::pair<int, int>> peakEdges;
  for (int n : {4, 5, 6}) {
    std::set<std::vector<std::pair<int, int>>> graphs;
    for (const GraphParams& p : AllParams({10, 10, 10, 10, 10, 1, 1})) {
      SetGraphParams(p);
      MakeRandomGraph(n);
      std::vector<std::pair<int, int>> edges;
      for (const GraphEdge& e : EdgesOf(GraphMatrix, n)) {
        if (static_cast<int>(edges.size()) < (n == 6 ? 9 : 10)) edges.push_back(e);
      }
      graphs.insert(edges);
    }
    for (const auto& edges : graphs) {
      const ChromaticCounts r = ReduceToEdgeless(edges, n);
      if (r.peakReductions > peak) peak = r.peakReductions, peakEdges = edges;
    }
  }
  EXPECT_EQ(peak, 72);
  EXPECT_EQ(peakEdges.size(), 9u);
  // Its ends: one edgeless graph of six vertices (every edge deleted), and
  // C(1) = 0 as for every graph with an edge.
  const ChromaticCounts r = ReduceToEdgeless(peakEdges, 6);
  EXPECT_EQ(r.counts[6], 1);
  long long atOne = 0;
  for (int j = 1; j <= 6; ++j) {
    atOne += ((6 - j) % 2 == 0 ? 1 : -1) * r.counts[static_cast<std::size_t>(j)];
  }
  EXPECT_EQ(atOne, 0);

  std::vector<std::pair<int, int>> k6;
  for (int u = 1; u <= 6; ++u) {
    for (int v = u + 1; v <= 6; ++v) k6.push_back({u, v});
  }
  EXPECT_THROW(ReduceToEdgeless(k6, 6), RunError);
  k6.insert(k6.end(), {{1, 7}, {2, 7}});  // 17 edges do not fit the slots
  EXPECT_THROW(ReduceToEdgeless(k6, 7), RunError);
}

}  // namespace
