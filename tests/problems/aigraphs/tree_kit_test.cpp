// The tree kit: random grid trees, tree codes, distances and branch weights,
// each checked against the separately written algorithms of the support.
#include "problems/aigraphs/tree_kit.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "figures/intmatrix.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class TreeKitTest : public StateTest {
 protected:
  static void SetGraph(const EdgeSet& edges) {
    ClearMatrix(GraphMatrix, 64);
    for (const auto& [u, v] : edges) GraphMatrix[u][v] = GraphMatrix[v][u] = 1;
  }
};

EdgeSet Path(int n) {
  EdgeSet edges;
  for (int v = 1; v < n; ++v) edges.insert({v, v + 1});
  return edges;
}

TEST_F(TreeKitTest, DecimalCodes) {
  struct Case {
    EdgeSet tree;
    int n, root;
    const char* digits;
  };
  const Case cases[] = {
      {{{1, 2}}, 2, 1, "2"},                   // 10
      {Path(3), 3, 1, "12"},                   // 1100
      {{{1, 2}, {1, 3}}, 3, 1, "10"},          // 1010
      {Path(3), 3, 2, "10"},                   // the middle as root
      {{{2, 3}}, 3, 1, "0"},                   // a root without edges
      {{{1, 3}, {1, 2}, {2, 4}}, 4, 1, "50"},  // 110010: child 2 (with 4) before 3
      // 35 ones, 35 zeros: 2^70 - 2^35, past the 53 bits of a double.
      {Path(36), 36, 1, "1180591620683051565056"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    SetGraph(c.tree);
    EXPECT_EQ(TreeCodeDigits(c.n, c.root), c.digits);
    EXPECT_EQ(CodeDigitsOf(c.tree, c.root), c.digits);
  }
  SetGraph({{1, 2}});
  EXPECT_EQ(Capture([] { TreeDecimalCode(2, 1); }).ans, " &                  2");
  SetGraph(Path(36));
  EXPECT_EQ(Capture([] { TreeDecimalCode(36, 1); }).ans, " & 1180591620683051565056");
}

TEST_F(TreeKitTest, RadiusDiameterAndCentre) {
  struct Case {
    EdgeSet graph;
    int n, radius, diameter;
    std::vector<int> centre;
  };
  const Case cases[] = {
      {Path(5), 5, 2, 4, {3}},
      {Path(4), 4, 2, 3, {2, 3}},
      {{{1, 2}, {1, 3}, {1, 4}}, 4, 1, 2, {1}},
      {{{1, 2}, {2, 3}, {3, 1}}, 3, 1, 1, {1, 2, 3}},  // a cycle is fine too
      {{}, 1, 0, 0, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    SetGraph(c.graph);
    TreeDistanceAnswers(c.n);
    EXPECT_EQ(TreeRadius, c.radius);
    EXPECT_EQ(TreeDiameter, c.diameter);
    EXPECT_EQ(std::vector<int>(&TreeCentre[1], &TreeCentre[1] + TreeCentreCount), c.centre);
  }
  SetGraph({{1, 2}, {3, 4}});
  EXPECT_THROW(TreeDistanceAnswers(4), RunError);
}

TEST_F(TreeKitTest, BranchWeights) {
  SetGraph(Path(5));
  EXPECT_EQ(MinBranchWeight(GraphMatrix, 1), 0);  // a leaf
  EXPECT_EQ(MinBranchWeight(GraphMatrix, 3), 2);  // 4 minus a branch of 2
  EXPECT_EQ(MinBranchWeight(GraphMatrix, 2), 1);
  EXPECT_EQ(MinBranchWeight(GraphMatrix, 9), 200);  // isolated
  EXPECT_EQ(CountEdges(5, GraphMatrix), 4);
  // Columns beyond the tree's vertices count too: they are the caller's to keep clean.
  GraphMatrix[5][40] = GraphMatrix[40][5] = 1;
  EXPECT_EQ(MinBranchWeight(GraphMatrix, 3), 2);
  EXPECT_EQ(MinBranchWeight(GraphMatrix, 1), 0);
  EXPECT_EQ(MinBranchWeight(GraphMatrix, 4), 2);  // {5, 40} against {1, 2, 3}
}

TEST_F(TreeKitTest, NeighbourRanks) {
  struct Case {
    GraphParams p;
    int a, step, rank;
  };
  const Case cases[] = {
      {{9, 3, 4, 4, 4, 1, 1}, 4, 0, 3},   // P2 at the first step
      {{9, 3, 4, 4, 4, 1, 1}, 4, 1, 1},   // P3 div 3
      {{9, 3, 2, 4, 4, 1, 1}, 4, 1, 2},   // 0 becomes 2
      {{9, 3, 4, 4, 4, 1, 1}, 4, 5, 4},   // |P2 - P1| = 6 > a, P3 = 4: the last one
      {{9, 3, 2, 4, 4, 1, 1}, 4, 5, 1},   // the same with P3 = 2: the first one
      {{9, 3, 4, 4, 4, 1, 1}, 4, 17, 3},  // step - 14
      {{9, 3, 4, 4, 4, 1, 1}, 0, 0, 0},   // no free neighbour: nothing to take
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    SetGraphParams(c.p);
    EXPECT_EQ(ChooseNeighbourRank(c.a, c.step), c.rank);
  }
  // The first step takes rank P2: the same start with another P2 goes elsewhere.
  TreeVertexCount = 9;
  SetGraphParams({4, 1, 3, 3, 3, 1, 1});
  MakeRandomTree(0, 3, 3);
  const EdgeSet first = EdgesOf(GraphMatrix, 9);
  SetGraphParams({4, 2, 3, 3, 3, 1, 1});
  MakeRandomTree(0, 3, 3);
  EXPECT_NE(EdgesOf(GraphMatrix, 9), first);
}

// Every parameter combination that the tree problems draw (P1 1..64, P2 1..4,
// P3..P5 1..5) on every grid: the walk ends with a spanning tree of grid
// edges. On a sample of the trees the code, distances and branch weights are
// checked against breadth-first search and the separate code builder.
TEST_F(TreeKitTest, EveryParameterGivesASpanningTreeOfTheGrid) {
  for (int g = 3; g <= 6; ++g) {
    SCOPED_TRACE(g);
    const int n = g * g;
    TreeVertexCount = static_cast<byte>(n);
    int sampled = 0;
    for (const GraphParams& p : AllParams({64, 4, 5, 5, 5, 1, 1})) {
      SetGraphParams(p);
      MakeRandomTree(0, g, g);
      const EdgeSet tree = EdgesOf(GraphMatrix, 64);
      ASSERT_TRUE(IsSpanningTree(tree, n)) << p[0] << p[1] << p[2] << p[3] << p[4];
      for (const auto& [u, v] : tree) {
        ASSERT_TRUE(v - u == g || (v - u == 1 && (u - 1) / g == (v - 1) / g)) << u << "-" << v;
      }
      if ((p[0] * 7 + p[1] + p[2] * 3 + p[3] + p[4]) % 97 != 0) continue;
      ++sampled;
      EXPECT_EQ(TreeCodeDigits(n, 7), CodeDigitsOf(tree, 7));
      if (g == 6) {
        EXPECT_GE(TreeCodeDigits(n, 7).size(), 21u);  // 70 bits
      }
      TreeDistanceAnswers(n);
      const auto dist = BfsDistances(tree, n);
      std::vector<int> ecc(static_cast<std::size_t>(n) + 1);
      for (int u = 1; u <= n; ++u) {
        for (int v = 1; v <= n; ++v) {
          ASSERT_EQ(WorkMatrixC[u][v],
                    dist[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)]);
          ecc[static_cast<std::size_t>(u)] =
              std::max(ecc[static_cast<std::size_t>(u)],
                       dist[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)]);
        }
      }
      const int radius = *std::min_element(ecc.begin() + 1, ecc.end());
      EXPECT_EQ(TreeRadius, radius);
      EXPECT_EQ(TreeDiameter, *std::max_element(ecc.begin() + 1, ecc.end()));
      std::vector<int> centre;
      for (int u = 1; u <= n; ++u) {
        if (ecc[static_cast<std::size_t>(u)] == radius) centre.push_back(u);
      }
      EXPECT_EQ(std::vector<int>(&TreeCentre[1], &TreeCentre[1] + TreeCentreCount), centre);
      // The largest branch at v: the largest component left when v goes.
      for (int v = 1; v <= n; ++v) {
        EdgeSet rest;
        for (const auto& e : tree) {
          if (e.first != v && e.second != v) rest.insert(e);
        }
        const auto d = BfsDistances(rest, n);
        int largest = 0;
        for (int w = 1; w <= n; ++w) {
          if (w == v) continue;
          int size = 0;
          for (int x = 1; x <= n; ++x)
            size += x != v && d[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)] >= 0;
          largest = std::max(largest, size);
        }
        EXPECT_EQ(n - 1 - MinBranchWeight(GraphMatrix, v), largest) << v;
      }
    }
    EXPECT_GT(sampled, 200);
  }
}

// With TreeBaseFlag the tree is added to the prepared edges and is the same
// tree as without them.
TEST_F(TreeKitTest, TreeOnPreparedEdges) {
  TreeVertexCount = 9;
  const EdgeSet diagonals{{1, 5}, {2, 4}, {6, 8}};
  for (const GraphParams& p : AllParams({9, 4, 5, 5, 5, 1, 1})) {
    SetGraphParams(p);
    TreeBaseFlag = 0;
    MakeRandomTree(0, 3, 3);
    EdgeSet expected = EdgesOf(GraphMatrix, 64);
    expected.insert(diagonals.begin(), diagonals.end());
    ClearMatrix(WorkMatrixA, 64);
    for (const auto& [u, v] : diagonals) WorkMatrixA[u][v] = WorkMatrixA[v][u] = 1;
    TreeBaseFlag = 1;
    MakeRandomTree(0, 3, 3);
    ASSERT_EQ(EdgesOf(GraphMatrix, 64), expected);
  }
}

TEST_F(TreeKitTest, GridDrawing) {
  TreeVertexCount = 4;
  const GraphWritten w = Capture([] { DrawGridTree(2, 2); });
  EXPECT_EQ(w.main,
            "\\Blue{\\BrickRed{\\put(50,50){\\CR}}\\BrickRed{\\put(100,50){\\CR}}"
            "\\BrickRed{\\put(50,100){\\CR}}\\BrickRed{\\put(100,100){\\CR}}}"
            "\\put(52,52){\\scriptsize    1}\\put(102,52){\\scriptsize    2}"
            "\\put(52,102){\\scriptsize    3}\\put(102,102){\\scriptsize    4}");
  // A tree drawn while it grows: each edge once, between its vertices' points.
  TreeVertexCount = 16;
  Capture([] { DrawGridTree(4, 4); });
  SetGraphParams({5, 2, 3, 1, 4, 1, 1});
  const GraphWritten tree = Capture([] { MakeRandomTree(1, 4, 4); });
  EXPECT_EQ(DrawnEdges(tree.main, 16, HingeGap), EdgesOf(GraphMatrix, 16));
  EXPECT_EQ(CountOf(tree.main, "\\mt{"), 15);
  TreeVertexCount = 17;
  EXPECT_THROW(MakeRandomTree(0, 4, 4), RunError);
}

}  // namespace
