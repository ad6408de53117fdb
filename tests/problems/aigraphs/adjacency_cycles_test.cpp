// Problem 17 of the "Графы" tab: the printed adjacency matrix read back, its
// triangles counted by brute force over vertex triples.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"

namespace {

using namespace graphs_test;

class AdjacencyCyclesTest : public StateTest {};

// The 9 x 9 matrix of the statement as a set of edges; fails on anything but
// a symmetric 0/1 matrix with a zero diagonal.
EdgeSet PrintedGraph(const std::string& main) {
  const std::size_t body = main.find("}\n", main.find("\\begin{array}{"));
  const std::size_t end = main.find("\\end{array}");
  const std::vector<long long> m = IntegersIn(main.substr(body, end - body));
  EXPECT_EQ(m.size(), 81u);
  EdgeSet edges;
  if (m.size() != 81) return edges;
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(m[static_cast<std::size_t>(10 * i)], 0);
    for (int j = 0; j < 9; ++j) {
      const long long a = m[static_cast<std::size_t>(9 * i + j)];
      EXPECT_TRUE(a == 0 || a == 1);
      EXPECT_EQ(a, m[static_cast<std::size_t>(9 * j + i)]);
      if (i < j && a == 1) edges.insert({i + 1, j + 1});
    }
  }
  return edges;
}

int Triangles(const EdgeSet& g) {
  int count = 0;
  for (int a = 1; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) {
      for (int c = b + 1; c <= 9; ++c) {
        count += g.count({a, b}) && g.count({b, c}) && g.count({a, c}) ? 1 : 0;
      }
    }
  }
  return count;
}

// Every 4-set of vertices closes up to three 4-cycles, one for each way of
// pairing its vertices as opposite corners.
int Quadrilaterals(const EdgeSet& g) {
  auto e = [&g](int a, int b) { return g.count({std::min(a, b), std::max(a, b)}) > 0; };
  int count = 0;
  for (int a = 1; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) {
      for (int c = b + 1; c <= 9; ++c) {
        for (int d = c + 1; d <= 9; ++d) {
          count += e(a, b) && e(b, c) && e(c, d) && e(d, a);
          count += e(a, b) && e(b, d) && e(d, c) && e(c, a);
          count += e(a, c) && e(c, b) && e(b, d) && e(d, a);
        }
      }
    }
  }
  return count;
}

bool IsGridEdge(const GraphEdge& e) {
  return e.second - e.first == 3 ||
         (e.second - e.first == 1 && (e.first - 1) / 3 == (e.second - 1) / 3);
}

TEST_F(AdjacencyCyclesTest, HeadWritesTheGridAndTheTable) {
  const GraphWritten head = GraphsHead(17, 1);
  EXPECT_EQ(head.main.rfind("\\newsavebox{\\versiny}\\sbox{\\versiny}{%\n", 0), 0u);
  EXPECT_NE(head.main.find(" По заданной матрице смежности определить число циклов длины 3 и 4 в "
                           "графе и записать матрицу инцидентности. \\\\\\noindent"),
            std::string::npos);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\No & $C_3$ & $C_4$ & Ребра (столбцы матрицы инцидентности) \\\\\\hline\n");
}

// Every parameter combination: the matrix is a spanning tree of the grid plus
// P7 cell diagonals, and the answers are its triangles, its 4-cycles and its
// edges (the columns of the incidence matrix) in order.
TEST_F(AdjacencyCyclesTest, CyclesAndEdgesOfEveryVariant) {
  GraphsHead(17, 1);
  int withoutTriangle = 0, withThree = 0, withQuadrilateral = 0;
  for (const GraphParams& p : AllParams({9, 4, 5, 5, 5, 2, 3})) {
    const GraphWritten w = GraphsVariant(17, p, 5);
    const EdgeSet g = PrintedGraph(w.main);
    EdgeSet tree;
    int diagonals = 0;
    for (const GraphEdge& e : g) {
      if (IsGridEdge(e)) {
        tree.insert(e);
      } else {
        ++diagonals;
      }
    }
    ASSERT_TRUE(IsSpanningTree(tree, 9));
    ASSERT_EQ(diagonals, p[6]);
    const int t = Triangles(g), q = Quadrilaterals(g);
    std::vector<long long> expected = {5, t, q};
    for (const GraphEdge& e : g) expected.insert(expected.end(), {e.first, e.second});
    ASSERT_EQ(IntegersIn(w.ans), expected) << w.ans;
    withoutTriangle += t == 0;
    withThree += t == 3;
    withQuadrilateral += q > 0;
  }
  EXPECT_GT(withoutTriangle, 0);
  EXPECT_GT(withThree, 0);
  EXPECT_GT(withQuadrilateral, 0);
}

TEST_F(AdjacencyCyclesTest, DiagonalsTakenCyclicallyFromP2) {
  struct Case {
    GraphParams p;
    EdgeSet diagonals;
  };
  const Case cases[] = {
      {{1, 4, 1, 1, 1, 1, 3}, {{5, 9}, {1, 5}, {2, 6}}},  // 4, 1, 2
      {{1, 2, 1, 1, 1, 2, 2}, {{3, 5}, {5, 7}}},          // 2, 3 the other way
      {{1, 1, 1, 1, 1, 2, 1}, {{2, 4}}},
  };
  GraphsHead(17, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p[1]);
    EdgeSet diagonals;
    for (const GraphEdge& e : PrintedGraph(GraphsVariant(17, c.p).main)) {
      if (!IsGridEdge(e)) diagonals.insert(e);
    }
    EXPECT_EQ(diagonals, c.diagonals);
  }
}

}  // namespace
