// The random-graph kit: the bit row, the graph of the parameters, its
// drawing on a circle and the text that names a graph however numbered.
#include "problems/aigraphs/random_graph.h"

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "figures/intmatrix.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/letter_ink.h"

namespace {

using namespace graphs_test;

class RandomGraphTest : public StateTest {};

TEST_F(RandomGraphTest, BitRowHoldsTheDigitsLeastSignificantFirst) {
  struct Case {
    int x, count;
    std::array<int, 8> row;  // BitRow[1..8] after a row of 1s
  };
  const Case cases[] = {
      {0, 7, {0, 0, 0, 0, 0, 0, 0, 1}},  // one digit written, seven cleared
      {6, 7, {0, 1, 1, 0, 0, 0, 0, 1}},
      {8, 3, {0, 0, 0, 1, 1, 1, 1, 1}},    // digits go past the cleared part
      {255, 2, {1, 1, 1, 1, 1, 1, 1, 1}},  // all eight positions
      {1, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.count));
    for (int i = 1; i <= 8; ++i) BitRow[i] = 1;
    ByteToBitRow(c.x, c.count);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(BitRow[i], c.row[static_cast<std::size_t>(i - 1)]) << i;
  }
}

TEST_F(RandomGraphTest, GraphOfTheParameters) {
  struct Case {
    int n;
    GraphParams p;
    EdgeSet edges;
  };
  const Case cases[] = {
      // Seeds 8, 6, 7, 1.
      {5, {3, 1, 2, 1, 9, 9, 9}, {{1, 5}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}},
      // Seeds 17, 11, 8, 3, 9, 21: digits beyond vertex 7 are not used.
      {7,
       {10, 4, 1, 3, 9, 1, 1},
       {{1, 2}, {1, 6}, {2, 3}, {2, 4}, {2, 6}, {3, 7}, {4, 5}, {4, 6}, {5, 6}, {6, 7}}},
      // Seeds wrap as bytes: vertex 2's 254 + 4 is 2, vertex 3's 252 + 4 is 0.
      {4, {1, 254, 252, 2, 1, 1, 1}, {{1, 2}, {1, 4}, {2, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    for (int i = 1; i <= 8; ++i) {
      for (int j = 1; j <= 8; ++j) GraphMatrix[i][j] = 7;
    }
    SetGraphParams(c.p);
    MakeRandomGraph(c.n);
    EXPECT_EQ(EdgesOf(GraphMatrix, c.n), c.edges);
    for (int i = 1; i <= c.n; ++i) {
      EXPECT_EQ(GraphMatrix[i][i], 0);
      for (int j = 1; j <= c.n; ++j) EXPECT_EQ(GraphMatrix[i][j], GraphMatrix[j][i]);
    }
    EXPECT_EQ(GraphMatrix[c.n + 1][1], 7);  // outside the block: untouched
    EXPECT_EQ(GraphMatrix[1][c.n + 1], 7);
  }
  // P6, P7 and the level play no part.
  SetGraphParams({3, 1, 2, 1, 9, 1, 1});
  Level = 9;
  MakeRandomGraph(5);
  EXPECT_EQ(EdgesOf(GraphMatrix, 5), cases[0].edges);
  EXPECT_THROW(MakeRandomGraph(8), RunError);
}

TEST_F(RandomGraphTest, DrawingOnACircle) {
  for (const int r : {24, 25}) {
    SCOPED_TRACE(r);
    SetGraphParams({3, 1, 2, 1, 9, 1, 1});
    MakeRandomGraph(5);
    const GraphWritten w = Capture([r] { DrawGraphOnCircle(GraphMatrix, 5, 2, r); });
    const std::string opening = r == 24 ? "\\noindent\\begin{picture}(50,76)(-10,-15)%\n"
                                        : "\\noindent\\begin{picture}(52,78)(-10,-15)%\n";
    EXPECT_EQ(w.main.rfind(opening, 0), 0u) << w.main;
    EXPECT_EQ(w.main.substr(w.main.size() - 14), "\\end{picture}\n");
    // Vertex 1 at the top centre, then clockwise.
    EXPECT_DOUBLE_EQ(PointX[1], r);
    EXPECT_DOUBLE_EQ(PointY[1], 2 * r);
    EXPECT_GT(PointX[2], PointX[1]);
    EXPECT_LT(PointX[4], r);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_NEAR(std::hypot(PointX[k] - r, PointY[k] - r), r, 0.2 * r) << k;
    }
    // The edges drawn are the graph's, after the 0.6 pt width and the joints.
    EXPECT_EQ(DrawnEdges(w.main, 5, HingeGap), EdgesOf(GraphMatrix, 5));
    const std::size_t width = w.main.find("\\special{em:linewidth0.6pt}%");
    EXPECT_LT(w.main.rfind("\\CR"), width);
    EXPECT_GT(w.main.find("\\mt{"), width);
    // Every vertex number is written.
    for (int k = 1; k <= 5; ++k) {
      EXPECT_NE(w.main.find("{\\scriptsize " + std::to_string(k) + "}"), std::string::npos) << k;
    }
  }
}

// Every vertex's number, read off the written picture, stands off its ring
// and every other ring and edge by more than a letter's clearance: on
// complete graphs (every edge drawn) of 3 to 7 vertices, on both circles,
// the larger one at the widest stretch of its x angles and at AI 15's.
TEST_F(RandomGraphTest, VertexNumbersStandClearOfTheDrawing) {
  for (int n = 3; n <= 7; ++n) {
    ClearMatrix(GraphMatrix, n);
    std::vector<std::pair<int, int>> edges;
    for (int u = 1; u <= n; ++u) {
      for (int v = u + 1; v <= n; ++v)
        GraphMatrix[u][v] = GraphMatrix[v][u] = 1, edges.push_back({u, v});
    }
    const std::pair<std::string, std::function<void()>> drawings[] = {
        {"on the circle, s = 0", [n] { DrawGraphOnCircle(GraphMatrix, n, 0, 24); }},
        {"on the circle, s = 2", [n] { DrawGraphOnCircle(GraphMatrix, n, 2, 25); }},
        {"small", [n, &edges] { DrawSmallCircleGraph(edges, n); }},
    };
    for (const auto& [name, draw] : drawings) {
      SCOPED_TRACE(name + ", n = " + std::to_string(n));
      const std::string text = Capture(draw).main;
      for (int k = 1; k <= n; ++k) {
        const std::optional<double> cost =
            PutCostOnItsPicture(text, "\\makebox(0,0){\\scriptsize " + std::to_string(k) + "}");
        ASSERT_TRUE(cost.has_value()) << k << "\n" << text;
        EXPECT_EQ(*cost, 0) << k;
      }
    }
  }
}

// The same graph numbered otherwise gives the same text, another graph
// another; over every graph on n vertices the texts count the graphs as
// they are known to be: 11 on 4 vertices, 34 on 5, 156 on 6.
TEST_F(RandomGraphTest, CanonicalGraphNamesAGraphHoweverNumbered) {
  using Edges = std::vector<std::pair<int, int>>;
  struct Case {
    const char* what;
    Edges a, b;
    int n;
    bool same;
  } const cases[] = {
      {"a 5-cycle with a chord, numbered two ways",
       {{1, 2}, {3, 2}, {3, 4}, {4, 5}, {3, 5}, {1, 5}},
       {{1, 3}, {3, 2}, {3, 4}, {4, 5}, {2, 5}, {1, 4}}, 5, true},
      {"a path, its ends and order turned", {{1, 2}, {2, 3}}, {{3, 1}, {2, 1}}, 3, true},
      {"a 4-cycle against a triangle with a tail", {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
       {{1, 2}, {2, 3}, {3, 1}, {3, 4}}, 4, false},
      {"a path of two edges against two edges apart", {{1, 2}, {2, 3}},
       {{1, 2}, {3, 4}}, 4, false},
      {"a star against a path", {{1, 2}, {1, 3}, {1, 4}},
       {{1, 2}, {2, 3}, {3, 4}}, 4, false},
      {"the same edges on more vertices", {{1, 2}}, {{1, 2}}, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CanonicalGraph(c.a, c.n) == CanonicalGraph(c.b, c.n), c.same);
  }
  EXPECT_EQ(CanonicalGraph({{2, 3}}, 3), "3: 1-2");
  EXPECT_EQ(CanonicalGraph({}, 2), "2:");
  EXPECT_NE(CanonicalGraph({{1, 2}}, 2), CanonicalGraph({{1, 2}}, 3));

  for (const auto& [n, known] : {std::pair(4, 11), std::pair(5, 34), std::pair(6, 156)}) {
    Edges pairs;
    for (int u = 1; u < n; ++u) {
      for (int v = u + 1; v <= n; ++v) pairs.push_back({u, v});
    }
    std::set<std::string> graphs;
    for (unsigned mask = 0; mask < 1u << pairs.size(); ++mask) {
      Edges edges;
      for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (mask >> i & 1) edges.push_back(pairs[i]);
      }
      graphs.insert(CanonicalGraph(edges, n));
    }
    EXPECT_EQ(static_cast<int>(graphs.size()), known) << n << " vertices";
  }
  EXPECT_THROW(CanonicalGraph({{1, 4}}, 3), RunError);
}

}  // namespace
