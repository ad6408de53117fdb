// Problem 21 of the "Графы" tab: the weighted wheel read back from its
// arrows and the weights beside them, its cheapest Hamiltonian cycle found
// over every order of the other five vertices.
#include "problems/aigraphs/travelling_salesman.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class TravellingSalesmanTest : public StateTest {};

constexpr char kLetters[] = "abcdfg";

using Tour = std::vector<int>;

// Every directed Hamiltonian cycle from vertex 1 along the arcs.
std::vector<Tour> HamiltonianCycles(const std::set<GraphArc>& arcs) {
  std::vector<Tour> tours;
  Tour order{2, 3, 4, 5, 6};
  do {
    Tour walk{1};
    walk.insert(walk.end(), order.begin(), order.end());
    bool all = true;
    for (std::size_t k = 0; k < walk.size() && all; ++k) {
      all = arcs.count({walk[k], walk[(k + 1) % walk.size()]}) == 1;
    }
    if (all) tours.push_back(walk);
  } while (std::next_permutation(order.begin(), order.end()));
  return tours;
}

int TourCost(const Tour& t, const std::map<GraphArc, int>& weight) {
  int cost = 0;
  for (std::size_t k = 0; k < t.size(); ++k) cost += weight.at({t[k], t[(k + 1) % t.size()]});
  return cost;
}

std::string Letters(const Tour& t) {
  std::string s;
  for (const int v : t) s += kLetters[v - 1];
  return s;
}

// The weights of the arrows: each number to the arrow whose drawn segment
// passes nearest the middle of the number, which stands clear of it (2.5
// beyond its own half extent, so 7 at most); every arrow must get one.
std::map<GraphArc, int> DrawnWeights(const std::string& text, const std::vector<PathArrow>& arrows) {
  std::map<GraphArc, int> weight;
  for (const DrawnNumber& n : DrawnNumbers(text)) {
    const double px = n.x + 2, py = n.y + 2.5;
    const PathArrow* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const PathArrow& a : arrows) {
      const double dx = a.x2 - a.x1, dy = a.y2 - a.y1;
      const double t =
          std::clamp(((px - a.x1) * dx + (py - a.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      const double d = std::hypot(a.x1 + t * dx - px, a.y1 + t * dy - py);
      if (d < best) best = d, nearest = &a;
    }
    EXPECT_LT(best, 7) << "weight " << n.value;
    EXPECT_TRUE(weight.emplace(GraphArc{nearest->from, nearest->to}, n.value).second)
        << "two weights at " << nearest->from << "->" << nearest->to;
  }
  EXPECT_EQ(weight.size(), arrows.size());
  return weight;
}

TEST_F(TravellingSalesmanTest, Head) {
  const GraphWritten head = GraphsHead(21, 1);
  EXPECT_EQ(HingeGap, 5);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.main.rfind("\\newsavebox{\\vrsinss}\\sbox{\\vrsinss}{%\n", 0), 0u);
  EXPECT_EQ(CountOf(head.main, "{\\circle{10}}"), 6);
  EXPECT_NE(head.main.find("\\put(43,43){\\scriptsize \\Brown{$g$}}"), std::string::npos);
  const std::string statement = "Найти кратчайший гамильтонов цикл и его длину.\\par\\noindent ";
  EXPECT_EQ(head.main.substr(head.main.size() - statement.size()), statement);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n\\No & Длина & Цикл  \\\\\\hline \n");
}

// The wheel with every link both ways has exactly the ten prepared cycles;
// pattern p's drawn links allow exactly those that WheelCycleAllowed names.
TEST_F(TravellingSalesmanTest, PreparedCyclesAreTheWheelsHamiltonianCycles) {
  std::set<GraphArc> wheel;
  for (int k = 1; k <= 5; ++k) {
    for (const GraphArc& e : {GraphArc{k, 6}, GraphArc{k, k % 5 + 1}}) {
      wheel.insert(e);
      wheel.insert({e.second, e.first});
    }
  }
  std::set<Tour> all;
  for (const Tour& t : HamiltonianCycles(wheel)) all.insert(t);
  std::set<Tour> prepared;
  for (int i = 1; i <= 10; ++i) {
    const WheelCycle& c = PreparedWheelCycle(i);
    prepared.insert(Tour(c.begin(), c.end()));
  }
  EXPECT_EQ(all.size(), 10u);
  EXPECT_EQ(prepared, all);

  GraphsHead(21, 1);
  for (int pattern = 1; pattern <= 5; ++pattern) {
    SCOPED_TRACE(pattern);
    const GraphWritten w = GraphsVariant(21, {3, 1, 4, 1, 5, 9, pattern});
    std::set<GraphArc> arcs;
    for (const PathArrow& a : PathArrows(w.main, 6, 6)) arcs.insert({a.from, a.to});
    std::set<Tour> allowed;
    for (const Tour& t : HamiltonianCycles(arcs)) allowed.insert(t);
    for (int i = 1; i <= 10; ++i) {
      const WheelCycle& c = PreparedWheelCycle(i);
      EXPECT_EQ(WheelCycleAllowed(i, pattern), allowed.count(Tour(c.begin(), c.end())) == 1) << i;
    }
  }
}

// Random weights for every pattern: the answer's cost is the least of every
// Hamiltonian cycle of the drawn weighted digraph, and its cycle is the first
// prepared one, among those the drawing allows, of that cost.
TEST_F(TravellingSalesmanTest, AnswerIsTheCheapestDrawnCycle) {
  GraphsHead(21, 1);
  std::mt19937 random(21);
  int ties = 0;
  for (int sample = 0; sample < 3000; ++sample) {
    GraphParams p;
    for (int& x : p) x = 1 + static_cast<int>(random() % 9);
    p[6] = 1 + sample % 5;
    SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << ","
                                      << p[3] << "," << p[4] << "," << p[5] << "," << p[6]);
    const GraphWritten w = GraphsVariant(21, p, 6);
    EXPECT_EQ(HingeGap, 1.5);
    EXPECT_GE(LeastNumberClearance(w.main), 1.5) << "a weight on a line";
    const std::vector<PathArrow> arrows = PathArrows(w.main, 6, 6);
    const std::map<GraphArc, int> weight = DrawnWeights(w.main, arrows);
    std::set<GraphArc> arcs;
    for (const auto& [arc, value] : weight) arcs.insert(arc);
    int least = std::numeric_limits<int>::max(), cheapest = 0;
    std::set<Tour> tours;
    for (const Tour& t : HamiltonianCycles(arcs)) {
      tours.insert(t);
      const int cost = TourCost(t, weight);
      cheapest = cost < least ? 1 : cheapest + (cost == least);
      least = std::min(least, cost);
    }
    ties += cheapest > 1;
    // Every cheapest cycle is keyed, in the order of the prepared ones.
    std::string all;
    for (int i = 1; i <= 10; ++i) {
      const WheelCycle& c = PreparedWheelCycle(i);
      const Tour t(c.begin(), c.end());
      if (tours.count(t) == 1 && TourCost(t, weight) == least) {
        all += (all.empty() ? "" : "; ") + Letters(t);
      }
    }
    EXPECT_EQ(std::count(all.begin(), all.end(), ';') + 1, cheapest);
    ASSERT_EQ(w.ans, "6 & " + std::to_string(least) + " & " + all + "\n");
  }
  EXPECT_GT(ties, 100);
}

}  // namespace
