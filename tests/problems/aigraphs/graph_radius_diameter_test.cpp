// Problem 3 of the "Графы" tab: the random graph read back from its figure,
// its distances by breadth-first search, closed routes of length 3 and
// spanning trees counted by brute force, and the Euler chain from the degrees
// and connectivity of the drawn graph.
#include "problems/aigraphs/graph_radius_diameter.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "problems/aigraphs/random_graph.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"

namespace {

using namespace graphs_test;

class GraphRadiusTest : public StateTest {};

// Subsets of six edges that join the seven vertices, each subset by a
// union-find over its edges.
int CountSpanningTrees(const EdgeSet& edges) {
  const std::vector<GraphEdge> list(edges.begin(), edges.end());
  const unsigned count = static_cast<unsigned>(list.size());
  if (count < 6) return 0;
  int trees = 0;
  for (unsigned mask = (1u << 6) - 1; mask < (1u << count);) {
    int root[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    auto find = [&root](int v) {
      while (root[v] != v) v = root[v];
      return v;
    };
    bool cycle = false;
    for (unsigned k = 0; k < count && !cycle; ++k) {
      if ((mask >> k & 1u) == 0) continue;
      const int a = find(list[k].first), b = find(list[k].second);
      cycle = a == b;
      root[a] = b;
    }
    trees += cycle ? 0 : 1;  // six edges without a cycle on seven vertices
    // The next mask with as many bits.
    const unsigned low = mask & -mask, up = mask + low;
    mask = up | (((mask ^ up) >> 2) / low);
  }
  return trees;
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \n"), b = s.find_last_not_of(" \n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

TEST_F(GraphRadiusTest, Head) {
  const GraphWritten plain = GraphsHead(3, 1);
  EXPECT_EQ(VariantBoxWidth, 100);
  EXPECT_EQ(plain.main,
            " Найти  число циклических маршрутов длины 3 ($n_3$), радиус $r$ и  диаметр $d$ "
            "графа. Указать центр. Найти число остовов графа $n_*$. Есть ли в графе эйлерова цепь?\\\\\\noindent");
  EXPECT_EQ(plain.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\No & $n_3$ & $r$ & $d$& Центр & $n_*$ & Эйлерова цепь\\\\\\hline\n");
  NamedAssignmentsMode = true;
  EXPECT_NE(GraphsHead(3, 1).ans.find("Эйлерова цепь \\\\\\hline\n"), std::string::npos);
}

// Every other tuple of P1..P4 in full with P5..P7 counted along: every answer
// of the drawn graph by another method. The sample holds disconnected
// graphs, several-vertex centres and both Euler answers.
TEST_F(GraphRadiusTest, AnswersOfTheDrawnGraph) {
  GraphsHead(3, 1);
  std::map<EdgeSet, int> treeCounts;
  int disconnected = 0, withEuler = 0, withoutEuler = 0, wideCentres = 0;
  const std::vector<GraphParams> all = ParamsWithTailAlong({10, 10, 10, 10, 10, 33, 32}, 4);
  for (std::size_t i = 0; i < all.size(); i += 2) {
    const GraphParams& p = all[i];
    SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << "," << p[3]
                                      << "," << p[4]);
    const GraphWritten w = GraphsVariant(3, p, 5);
    const EdgeSet edges = DrawnEdges(w.main, 7, HingeGap);

    // The graph of the kit, with every isolated vertex joined to 1 (1 to 2).
    SetGraphParams(p);
    MakeRandomGraph(7);
    EdgeSet expected = EdgesOf(GraphMatrix, 7);
    for (int v = 1; v <= 7; ++v) {
      const bool isolated = std::none_of(expected.begin(), expected.end(), [v](const GraphEdge& e) {
        return e.first == v || e.second == v;
      });
      if (isolated) expected.insert(v == 1 ? GraphEdge{1, 2} : GraphEdge{1, v});
    }
    ASSERT_EQ(edges, expected);

    const std::vector<std::string> cells = AnswerCells(w.ans);
    ASSERT_GE(cells.size(), 5u) << w.ans;
    EXPECT_EQ(Trim(cells[0]), "5");
    const auto dist = BfsDistances(edges, 7);
    int closed = 0;
    for (int a = 1; a <= 7; ++a) {
      for (int b = 1; b <= 7; ++b) {
        for (int c = 1; c <= 7; ++c) {
          closed += dist[a][b] == 1 && dist[b][c] == 1 && dist[c][a] == 1 ? 1 : 0;
        }
      }
    }
    EXPECT_EQ(IntegersIn(cells[1]), std::vector<long long>{closed});

    const bool connected = std::all_of(dist[1].begin() + 1, dist[1].end(), [](int d) { return d >= 0; });
    int odd = 0;
    for (int v = 1; v <= 7; ++v) {
      odd += static_cast<int>(std::count_if(edges.begin(), edges.end(), [v](const GraphEdge& e) {
               return e.first == v || e.second == v;
             }) % 2);
    }
    const bool euler = connected && (odd == 0 || odd == 2);
    EXPECT_EQ(Trim(cells.back()), euler ? "Есть" : "Нет");
    (euler ? withEuler : withoutEuler)++;
    // A graph in pieces is drawn again in a new set; a stored one says that
    // radius and diameter do not exist, and that no spanning tree does.
    EXPECT_EQ(w.rejected, !connected);
    if (!connected) {
      ++disconnected;
      ASSERT_EQ(cells.size(), 5u) << w.ans;
      EXPECT_EQ(Trim(cells[2]), "\\multicolumn{3}{l|}{не определены (граф несвязный)}");
      EXPECT_EQ(IntegersIn(cells[3]), std::vector<long long>{CountSpanningTrees(edges)});
      continue;
    }
    ASSERT_EQ(cells.size(), 7u) << w.ans;
    std::vector<long long> ecc(8, 0);
    for (int v = 1; v <= 7; ++v) ecc[v] = *std::max_element(dist[v].begin() + 1, dist[v].end());
    const long long r = *std::min_element(ecc.begin() + 1, ecc.end());
    const long long d = *std::max_element(ecc.begin() + 1, ecc.end());
    std::vector<long long> centre;
    for (int v = 1; v <= 7; ++v) {
      if (ecc[v] == r) centre.push_back(v);
    }
    wideCentres += centre.size() > 1 ? 1 : 0;
    EXPECT_EQ(IntegersIn(cells[2]), std::vector<long long>{r});
    EXPECT_EQ(IntegersIn(cells[3]), std::vector<long long>{d});
    EXPECT_EQ(IntegersIn(cells[4]), centre);
    auto [it, fresh] = treeCounts.try_emplace(edges, 0);
    if (fresh) it->second = CountSpanningTrees(edges);
    EXPECT_EQ(IntegersIn(cells[5]), std::vector<long long>{it->second});
  }
  EXPECT_GT(disconnected, 0);
  EXPECT_GT(withEuler, 0);
  EXPECT_GT(withoutEuler, 0);
  EXPECT_GT(wideCentres, 0);
}

}  // namespace
