// Problem 12 of the "Графы" tab: the digraph read back from its arrows and
// its strong components found by Tarjan's algorithm.
#include "problems/aigraphs/strong_components.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class StrongComponentsTest : public StateTest {};

// Tarjan's algorithm over vertices 1..n: each component as a set.
std::set<std::set<int>> TarjanComponents(const std::set<GraphArc>& arcs, int n) {
  std::vector<int> index(static_cast<std::size_t>(n) + 1, -1), low(index), stack;
  std::vector<bool> onStack(static_cast<std::size_t>(n) + 1, false);
  std::set<std::set<int>> components;
  int next = 0;
  std::function<void(int)> visit = [&](int v) {
    const auto sv = static_cast<std::size_t>(v);
    index[sv] = low[sv] = next++;
    stack.push_back(v);
    onStack[sv] = true;
    for (const auto& [from, to] : arcs) {
      if (from != v) continue;
      const auto st = static_cast<std::size_t>(to);
      if (index[st] < 0) {
        visit(to);
        low[sv] = std::min(low[sv], low[st]);
      } else if (onStack[st]) {
        low[sv] = std::min(low[sv], index[st]);
      }
    }
    if (low[sv] != index[sv]) return;
    std::set<int> component;
    int w = 0;
    do {
      w = stack.back();
      stack.pop_back();
      onStack[static_cast<std::size_t>(w)] = false;
      component.insert(w);
    } while (w != v);
    components.insert(component);
  };
  for (int v = 1; v <= n; ++v) {
    if (index[static_cast<std::size_t>(v)] < 0) visit(v);
  }
  return components;
}

std::vector<int> ListIn(const std::string& cell) {
  std::vector<int> list;
  for (const long long v : IntegersIn(cell)) list.push_back(static_cast<int>(v));
  return list;
}

TEST_F(StrongComponentsTest, Head) {
  const GraphWritten head = GraphsHead(12, 3);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.main.rfind("\\newsavebox{\\vrsins}\\sbox{\\vrsins}{%\n"
                            "\\noindent\\begin{picture}(2,2)(0,0)%\n",
                            0),
            0u);
  EXPECT_EQ(CountOf(head.main, "{\\circle{10}}"), 7);
  EXPECT_EQ(CountOf(head.main, "{\\it\\scriptsize "), 7);
  const std::string statement = "Найти компоненты сильной связности графа.\\par\\noindent ";
  EXPECT_EQ(head.main.substr(head.main.size() - statement.size()), statement);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n\\No & Компонента 1 & Компонента 2  \\\\\\hline \n");
  // Vertex 7 at the right, the others counterclockwise.
  EXPECT_DOUBLE_EQ(PointX[7], 70);
  EXPECT_NEAR(PointY[7], 35, 1e-9);
}

// Every P1..P4, with P5 at 1, 4 and 7 (A comes from P1..P4 alone, B from
// P4, P5 and what A leaves; P6 and P7 are not read): Tarjan's algorithm on
// the drawn arrows finds exactly the two components of the answer, of 4 and
// 3 vertices, each listed in the order of its cycle.
TEST_F(StrongComponentsTest, ComponentsAreTarjans) {
  GraphsHead(12, 1);
  std::set<std::vector<int>> answers;
  for (GraphParams p : AllParams({7, 7, 7, 7, 3, 1, 1})) {
    p[4] = 3 * p[4] - 2;
    SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << ","
                                      << p[3] << "," << p[4]);
    const GraphWritten w = GraphsVariant(12, p, 3);
    std::set<GraphArc> arcs;
    for (const PathArrow& a : PathArrows(w.main, 7, 6)) arcs.insert({a.from, a.to});
    const std::vector<std::string> cells = AnswerCells(w.ans);
    ASSERT_EQ(cells.size(), 3u) << w.ans;
    EXPECT_EQ(cells[0], " 3 ");
    const std::vector<int> a = ListIn(cells[1]), b = ListIn(cells[2]);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 3u);
    const std::set<std::set<int>> expected{{a.begin(), a.end()}, {b.begin(), b.end()}};
    ASSERT_EQ(TarjanComponents(arcs, 7), expected);
    for (const std::vector<int>* cycle : {&a, &b}) {
      for (std::size_t k = 0; k < cycle->size(); ++k) {
        EXPECT_EQ(arcs.count({(*cycle)[k], (*cycle)[(k + 1) % cycle->size()]}), 1u);
      }
    }
    answers.insert(a);
  }
  EXPECT_EQ(answers.size(), 7u * 6 * 5 * 4);
}

}  // namespace
