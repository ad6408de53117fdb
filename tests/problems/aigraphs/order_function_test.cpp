// Problem 18 of the "Графы" tab: the network read back from its arrows and
// its levels computed topologically (a vertex one above the highest of its
// predecessors), against the groups of the answer.
#include "problems/aigraphs/order_function.h"

#include <algorithm>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class OrderFunctionTest : public StateTest {};

// The vertices by level, sources first; empty when the arcs hold a cycle.
std::vector<std::set<int>> TopologicalLevels(const std::set<GraphArc>& arcs, int n) {
  std::map<int, int> inDegree, level;
  for (int v = 1; v <= n; ++v) inDegree[v] = 0;
  for (const auto& [u, v] : arcs) ++inDegree[v];
  std::vector<int> ready;
  for (int v = 1; v <= n; ++v) {
    if (inDegree[v] == 0) ready.push_back(v);
  }
  int done = 0;
  while (!ready.empty()) {
    const int u = ready.back();
    ready.pop_back();
    ++done;
    for (const auto& [from, to] : arcs) {
      if (from != u) continue;
      level[to] = std::max(level[to], level[u] + 1);
      if (--inDegree[to] == 0) ready.push_back(to);
    }
  }
  if (done != n) return {};
  std::vector<std::set<int>> levels;
  for (int v = 1; v <= n; ++v) {
    const auto l = static_cast<std::size_t>(level[v]);
    if (levels.size() <= l) levels.resize(l + 1);
    levels[l].insert(v);
  }
  return levels;
}

// The groups of an answer: a parenthesised list is one group, a number
// outside parentheses a group of its own.
std::vector<std::set<int>> AnswerGroups(const std::string& text) {
  std::vector<std::set<int>> groups;
  bool inside = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      inside = true;
      groups.emplace_back();
    } else if (c == ')') {
      inside = false;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (!inside) groups.emplace_back();
      groups.back().insert(std::stoi(text.substr(i, j - i)));
      i = j - 1;
    }
  }
  return groups;
}

TEST_F(OrderFunctionTest, Head) {
  const GraphWritten head = GraphsHead(18, 5);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.main.rfind("\\newsavebox{\\vrsins}\\sbox{\\vrsins}{%\n", 0), 0u);
  EXPECT_EQ(CountOf(head.main, "{\\circle{10}}"), 9);
  EXPECT_EQ(CountOf(head.main, "{\\it\\scriptsize "), 9);
  const std::string statement = "Найти порядковую функцию сети: перечислить вершины по уровням, начиная с нулевого (вершины одного уровня --- в скобках).\\par\\noindent ";
  EXPECT_EQ(head.main.substr(head.main.size() - statement.size()), statement);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n\\No & Вершины по уровням  \\\\\\hline \n");
  EXPECT_DOUBLE_EQ(PointX[9], 84);
}

// Random tuples, 600 for each pattern: the drawn arrows make an
// acyclic network whose topological levels are the answer's groups in
// order; the answer names every vertex once.
TEST_F(OrderFunctionTest, GroupsAreTheTopologicalLevels) {
  GraphsHead(18, 1);
  std::mt19937 random(18);
  std::set<std::string> seen;
  for (int pattern = 1; pattern <= 9; ++pattern) {
    for (int sample = 0; sample < 600; ++sample) {
      GraphParams p;
      for (int& x : p) x = 1 + static_cast<int>(random() % 9);
      p[6] = pattern;
      SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << ","
                                        << p[3] << "," << p[4] << "," << p[5] << "," << p[6]);
      const GraphWritten w = GraphsVariant(18, p, 2);
      std::set<GraphArc> arcs;
      for (const PathArrow& a : PathArrows(w.main, 9, 6)) arcs.insert({a.from, a.to});
      const std::vector<std::set<int>> levels = TopologicalLevels(arcs, 9);
      ASSERT_FALSE(levels.empty()) << "a cycle";
      ASSERT_EQ(w.ans.rfind(" 2 & ", 0), 0u) << w.ans;
      const std::vector<std::set<int>> groups = AnswerGroups(w.ans.substr(5));
      ASSERT_EQ(groups, levels) << w.ans;
      // A closing bracket is followed by a comma, the answer's end or a line end.
      const std::regex unseparated(R"(\)[ \n]*[0-9(])");
      EXPECT_FALSE(std::regex_search(w.ans, unseparated)) << w.ans;
      seen.insert(w.ans);
    }
  }
  EXPECT_GT(seen.size(), 5000u);
}

}  // namespace
