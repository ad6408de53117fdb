// Problem 20 of the "Графы" tab: the mixed graph read back from its arrows
// (a two-way edge as two curved arrows, a one-way arc as a straight one) and
// its Hamiltonian cycles found over every order of the other four vertices.
#include "problems/aigraphs/hamiltonian_cycles.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class HamiltonianCyclesTest : public StateTest {};

// The directed Hamiltonian cycles through vertex 1 (the letter a), as letters.
std::set<std::string> HamiltonianCycles(const std::set<GraphArc>& arcs) {
  std::set<std::string> cycles;
  std::vector<int> order{2, 3, 4, 5};
  do {
    std::vector<int> walk{1};
    walk.insert(walk.end(), order.begin(), order.end());
    bool all = true;
    for (std::size_t k = 0; k < walk.size() && all; ++k) {
      all = arcs.count({walk[k], walk[(k + 1) % walk.size()]}) == 1;
    }
    if (!all) continue;
    std::string letters;
    for (const int v : walk) letters += static_cast<char>('a' + v - 1);
    cycles.insert(letters);
  } while (std::next_permutation(order.begin(), order.end()));
  return cycles;
}

std::vector<std::string> AnswerCycles(const std::string& cell) {
  std::vector<std::string> cycles;
  std::istringstream in(cell);
  std::string word;
  while (in >> word) {
    if (word.back() == ',') word.pop_back();
    cycles.push_back(word);
  }
  return cycles;
}

TEST_F(HamiltonianCyclesTest, Head) {
  HingeGap = 1.5;
  const GraphWritten head = GraphsHead(20, 2);
  EXPECT_EQ(HingeGap, 5);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.main.rfind("\\newsavebox{\\vrsinss}\\sbox{\\vrsinss}{%\n", 0), 0u);
  EXPECT_EQ(CountOf(head.main, "{\\circle{10}}"), 5);
  for (const char* letter : {"{a}}", "{b}}", "{c}}", "{d}}", "{e}}"}) {
    EXPECT_EQ(CountOf(head.main, std::string("{\\scriptsize \\Brown") + letter), 1) << letter;
  }
  const std::string statement = "Найти гамильтоновы циклы.\\par\\noindent ";
  EXPECT_EQ(head.main.substr(head.main.size() - statement.size()), statement);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n\\No & Гамильтоновы циклы  \\\\\\hline \n");
}

// Every P1..P5, the pattern counting 1..7 along them: the cycles of the
// answer, each from a, are exactly the Hamiltonian cycles of the drawn
// graph; two-way edges are drawn curved both ways, one-way arcs straight;
// patterns 4 and 6 have one cycle, 7 has five.
TEST_F(HamiltonianCyclesTest, CyclesAreEveryHamiltonianCycleOfTheDrawing) {
  const std::size_t counts[] = {4, 2, 3, 1, 2, 1, 5};
  GraphsHead(20, 1);
  int pattern = 0;
  for (GraphParams p : AllParams({5, 5, 5, 5, 5, 1, 1})) {
    p[6] = pattern = pattern % 7 + 1;
    SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << ","
                                      << p[3] << "," << p[4] << " pattern " << pattern);
    HingeGap = 5;
    const GraphWritten w = GraphsVariant(20, p, 4);
    EXPECT_EQ(HingeGap, 1.5);
    EXPECT_EQ(ArrowSize, 5);
    const std::vector<PathArrow> arrows = PathArrows(w.main, 5, 6);
    std::set<GraphArc> arcs;
    for (const PathArrow& a : arrows) {
      ASSERT_TRUE(arcs.insert({a.from, a.to}).second) << a.from << "->" << a.to << " twice";
    }
    for (const PathArrow& a : arrows) {
      EXPECT_EQ(a.curved, arcs.count({a.to, a.from}) == 1) << a.from << "->" << a.to;
    }
    ASSERT_EQ(w.ans.rfind("4 & \n", 0), 0u) << w.ans;
    const std::vector<std::string> listed = AnswerCycles(w.ans.substr(5));
    const std::set<std::string> unique(listed.begin(), listed.end());
    ASSERT_EQ(unique.size(), listed.size()) << w.ans;
    ASSERT_EQ(unique, HamiltonianCycles(arcs)) << w.ans;
    EXPECT_EQ(listed.size(), counts[pattern - 1]);
  }
}

}  // namespace
