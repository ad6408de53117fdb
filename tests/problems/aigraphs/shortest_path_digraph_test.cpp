// Problem 2 of the "Графы" tab: the grid digraph read back from its figure
// (arrows, and each weight taken for the arc nearest to it), its distances by
// Bellman-Ford, and the answers checked against them.
#include "problems/aigraphs/shortest_path_digraph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class ShortestPathTest : public StateTest {};

constexpr GraphParams kBounds = {40, 40, 40, 40, 40, 33, 32};

// Arcs with their weights as a reader takes them from the figure: each
// arrow 35 long, its ends 5 units (7.1 on a diagonal) from its vertices.
std::map<GraphArc, int> DrawnArcs(const std::string& main, int n) {
  for (const DrawnVector& v : DrawnVectors(main)) EXPECT_EQ(v.len, 35);
  const std::vector<GraphArc> arcs = ArrowArcs(main, n, 8);
  const std::vector<DrawnNumber> labels = DrawnNumbers(main);
  EXPECT_EQ(labels.size(), arcs.size());
  return LabelledArcs(labels, arcs, 8);
}

// Distances from vertex 1 by Bellman-Ford (-1 when unreachable).
std::vector<int> BellmanFord(const std::map<GraphArc, int>& arcs, int n) {
  const int inf = 1 << 29;
  std::vector<int> d(static_cast<std::size_t>(n) + 1, inf);
  d[1] = 0;
  for (int round = 1; round < n; ++round) {
    for (const auto& [arc, w] : arcs) {
      const auto u = static_cast<std::size_t>(arc.first), v = static_cast<std::size_t>(arc.second);
      if (d[u] != inf && d[u] + w < d[v]) d[v] = d[u] + w;
    }
  }
  for (int& x : d) x = x == inf ? -1 : x;
  return d;
}

TEST_F(ShortestPathTest, HeadByLevel) {
  struct Case {
    int level, vertices;
  };
  for (const Case& c : {Case{1, 6}, Case{2, 9}, Case{3, 12}, Case{4, 15}, Case{5, 6}, Case{10, 6}}) {
    SCOPED_TRACE(c.level);
    const GraphWritten head = GraphsHead(2, c.level);
    EXPECT_EQ(VariantBoxWidth, 200);
    EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & Путь & Длина & Порядок пометки  \\\\\\hline \n");
    EXPECT_EQ(head.main.rfind("\\newsavebox{\\grf}\\sbox{\\grf}{%\n", 0), 0u);
    EXPECT_EQ(CountOf(head.main, "\\circle{10}"), c.vertices);
    const std::string tail = "{\\scriptsize " + std::to_string(c.vertices) +
                             "}\\ \\ и его длину алгоритмом Дейкстры. Указать порядок, в котором вершины "
                             "получают постоянные метки. "
                             // The tie rules the key follows.
                             "Метка вершины заменяется только строго меньшей, так что из "
                             "равных путей берется найденный первым; из вершин с равными "
                             "метками постоянную метку первой получает вершина с меньшим "
                             "номером.\\par\\noindent";
    EXPECT_EQ(head.main.substr(head.main.size() - tail.size()), tail);
    // The last vertex is the top-right corner.
    EXPECT_EQ(PointX[c.vertices], 45 * (c.vertices / 3 - 1));
    EXPECT_EQ(PointY[c.vertices], 90);
  }
}

TEST_F(ShortestPathTest, PinnedVariant) {
  GraphsHead(2, 2);
  const GraphWritten w = GraphsVariant(2, {5, 7, 9, 11, 13, 1, 1}, 3);
  EXPECT_EQ(w.ans, "3  & 1,2,3,6,8,9& 6& 2,3,4,6,5,7,8,9");
  EXPECT_EQ(w.main.rfind("\\noindent\\begin{picture}(90,120)(-10,-15)%\n{\\thicklines\n", 0), 0u);
  EXPECT_NE(w.main.find("}\n\\put(0,0){\\usebox{\\grf}}\\end{picture}\n"), std::string::npos);
}

// Sampled parameters at every grid size: the answers agree with the
// distances of the drawn digraph. The path runs along drawn arcs and keeps
// the first predecessor in the fixing order; the fixing order is every
// vertex nearer than the target (ties to the lower number), target last.
TEST_F(ShortestPathTest, AnswersAgreeWithBellmanFordOnTheDrawnArcs) {
  std::mt19937 random(2);
  for (int level = 1; level <= 4; ++level) {
    GraphsHead(2, level);
    const int n = level == 1 ? 6 : 3 * (level + 1);
    for (int sample = 0; sample < 2000; ++sample) {
      GraphParams p;
      for (std::size_t k = 0; k < 7; ++k) p[k] = 1 + static_cast<int>(random() % kBounds[k]);
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p[0] << "," << p[1] << ","
                                        << p[2] << "," << p[3] << "," << p[4]);
      const GraphWritten w = GraphsVariant(2, p);
      const auto arcs = DrawnArcs(w.main, n);
      const std::vector<int> d = BellmanFord(arcs, n);
      ASSERT_GT(d[static_cast<std::size_t>(n)], 0);

      const std::vector<std::string> cells = AnswerCells(w.ans);
      ASSERT_EQ(cells.size(), 4u) << w.ans;
      // Printed from the source on; read back from the target.
      std::vector<long long> path = IntegersIn(cells[1]);
      std::reverse(path.begin(), path.end());
      EXPECT_EQ(IntegersIn(cells[2]), std::vector<long long>{d[static_cast<std::size_t>(n)]});
      ASSERT_GE(path.size(), 2u);
      EXPECT_EQ(path.front(), n);
      EXPECT_EQ(path.back(), 1);
      // Vertices in the order the algorithm fixes them: by distance, then number.
      auto before = [&](int a, int b) {
        const int da = d[static_cast<std::size_t>(a)], db = d[static_cast<std::size_t>(b)];
        return da != db ? da < db : a < b;
      };
      for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const int v = static_cast<int>(path[k]), u = static_cast<int>(path[k + 1]);
        ASSERT_EQ(arcs.count({u, v}), 1u) << u << "->" << v;
        EXPECT_EQ(d[static_cast<std::size_t>(u)] + arcs.at({u, v}), d[static_cast<std::size_t>(v)]);
        for (const auto& [arc, weight] : arcs) {
          if (arc.second == v && d[static_cast<std::size_t>(arc.first)] >= 0 &&
              d[static_cast<std::size_t>(arc.first)] + weight == d[static_cast<std::size_t>(v)]) {
            EXPECT_FALSE(before(arc.first, u)) << "predecessor " << arc.first << " of " << v;
          }
        }
      }
      std::vector<long long> order;
      for (int v = 2; v <= n; ++v) {
        if (d[static_cast<std::size_t>(v)] >= 0 && (v == n || before(v, n))) order.push_back(v);
      }
      std::sort(order.begin(), order.end(), [&](long long a, long long b) {
        return before(static_cast<int>(a), static_cast<int>(b));
      });
      EXPECT_EQ(IntegersIn(cells[3]), order);
    }
  }
}

// The last vertex can be reached from vertex 1 for every parameter tuple at
// every grid size, so the search never meets an unreachable target. Arc
// directions come from P1, P2 and P4 (P3 and P5 set only weights), which the
// sweep runs through completely.
TEST_F(ShortestPathTest, TargetReachableForEveryParameterTuple) {
  IntMatrix64 w;
  for (int columns = 2; columns <= 5; ++columns) {
    const int n = 3 * columns;
    for (int p1 = 1; p1 <= 40; ++p1) {
      for (int p2 = 1; p2 <= 40; ++p2) {
        for (int p4 = 1; p4 <= 40; ++p4) {
          SetGraphParams({p1, p2, 1 + (p1 + p4) % 40, p4, 1 + (p2 + p4) % 40, 1, 1});
          BuildGridDigraph(columns, w);
          std::vector<bool> seen(static_cast<std::size_t>(n) + 1);
          std::queue<int> q;
          q.push(1);
          seen[1] = true;
          while (!q.empty()) {
            const int u = q.front();
            q.pop();
            for (int v = 1; v <= n; ++v) {
              if (w[u][v] != kNoArc && !seen[static_cast<std::size_t>(v)]) {
                seen[static_cast<std::size_t>(v)] = true;
                q.push(v);
              }
            }
          }
          ASSERT_TRUE(seen[static_cast<std::size_t>(n)])
              << "columns " << columns << " P1 " << p1 << " P2 " << p2 << " P4 " << p4;
        }
      }
    }
  }
}

TEST_F(ShortestPathTest, SetArcAndUnreachableTarget) {
  IntMatrix64 w;
  for (int u = 1; u <= 4; ++u) {
    for (int v = 1; v <= 4; ++v) w[u][v] = kNoArc;
  }
  SetArc(w, 1, 2, 3, 1);
  EXPECT_EQ(w[1][2], 3);
  SetArc(w, 1, 2, 5, 0);  // replaces the arc by 2 -> 1
  EXPECT_EQ(w[1][2], kNoArc);
  EXPECT_EQ(w[2][1], 5);
  SetArc(w, 1, 2, 7, 2);  // no direction: nothing changes
  EXPECT_EQ(w[2][1], 5);
  SetArc(w, 1, 3, 2, 1);
  SetArc(w, 3, 4, 2, 1);
  // 4 is reached (the answer row names the path), 2 is not.
  const GraphWritten reached = Capture([&] { DijkstraPath(w, 1, 4, 4); });
  EXPECT_EQ(reached.ans, " & 1,3,4& 4& 3,4");
  EXPECT_THROW(DijkstraPath(w, 1, 2, 4), RunError);
}

}  // namespace
