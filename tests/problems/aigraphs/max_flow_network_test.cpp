// Problem 6 of the "Графы" tab: the network read back from its figure (the
// fixed arrows of the savebox and the variant's own, each capacity taken for
// the arc nearest to it), its maximum flow by Edmonds-Karp, and the flow the
// problem finds checked for conservation and capacities.
#include "problems/aigraphs/max_flow_network.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/intmatrix.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class MaxFlowTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    head_ = GraphsHead(6, 1);
  }
  GraphWritten head_;
};

constexpr GraphParams kBounds = {64, 64, 64, 64, 64, 33, 32};

// The network a reader sees: the arrows of the savebox and of the variant,
// each end within 8 units of its vertex (the ring and the gap before it),
// and the capacity beside each.
std::map<GraphArc, int> DrawnNetwork(const std::string& head, const std::string& main) {
  std::vector<GraphArc> arcs = ArrowArcs(head, 14, 8);
  const std::vector<GraphArc> own = ArrowArcs(main, 14, 8);
  arcs.insert(arcs.end(), own.begin(), own.end());
  const std::vector<DrawnNumber> labels = DrawnNumbers(main);
  EXPECT_EQ(labels.size(), arcs.size());
  const std::map<GraphArc, int> network = LabelledArcs(labels, arcs, 7);
  EXPECT_EQ(network.size(), 31u);
  return network;
}

int FlowValue(const std::map<GraphArc, int>& network) {
  std::vector<std::vector<int>> cap(15, std::vector<int>(15, 0));
  for (const auto& [arc, c] : network) cap[arc.first][arc.second] += c;
  return EdmondsKarp(cap, 1, 14);
}

int SumInto(const std::map<GraphArc, int>& network, int v) {
  int s = 0;
  for (const auto& [arc, c] : network) s += arc.second == v ? c : 0;
  return s;
}

int SumOutOf(const std::map<GraphArc, int>& network, int v) {
  int s = 0;
  for (const auto& [arc, c] : network) s += arc.first == v ? c : 0;
  return s;
}

TEST_F(MaxFlowTest, Head) {
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head_.main.rfind("\\newsavebox{\\versins}\\sbox{\\versins}{%\n", 0), 0u);
  EXPECT_EQ(CountOf(head_.main, "\\circle{10}"), 14);
  EXPECT_EQ(CountOf(head_.main, "\\vector("), 16);
  EXPECT_NE(head_.main.find("\\put(-10,65.5){$\\it 1$}\\put(164.5,65.5){$\\it 14$}"), std::string::npos);
  const std::string tail =
      " Задана пропускная способность дуг транспортной  сети с началом в вершине $1$ и концом в "
      "вершине $14$.  Используя алгоритм {\\it Форда-Фалкерсона}, найти максимальный поток по "
      "сети.\\\\\\noindent\n"
      "{\\small\\vskip2mm В таблице ответов дан максимальный поток ($\\Sigma$), пропускная "
      "способность сети на входе ($\\Sigma_{in}$) и выходе ($\\Sigma_{out}$).\\par \n"
      "}\\noindent \n";
  // No book named, no recommendation.
  EXPECT_TRUE(head_.main.ends_with(tail));
  std::string columns;
  for (int k = 0; k < 40; ++k) columns += "l|";
  EXPECT_EQ(head_.ans, "\\tabcolsep=4pt \\begin{tabular}{|" + columns + "}\\hline \n" +
                           "\\No &$\\Sigma$& $\\Sigma_{in}$ &$\\Sigma_{out}$\\\\\\hline\n");
}

// Each vertex number in its ring stands clear of the ring and of the arrows
// that end there: the source's steep arrows ran past the rings of 2 and 5
// onto their numbers.
TEST_F(MaxFlowTest, VertexNumbersClearOfTheArrows) {
  for (int v = 2; v <= 13; ++v) {
    const std::string size = v < 10 ? "\\scriptsize " : "\\tiny ";
    const std::optional<double> cost =
        PutCostOnItsPicture(head_.main, "\\makebox(0,0){\\it" + size + std::to_string(v) + "}");
    ASSERT_TRUE(cost.has_value()) << v << "\n" << head_.main;
    EXPECT_LT(*cost, FreePlaceFinder::kThroughGlyph) << v;
  }
}

// All digits 0: every vertical arc points down, every diagonal runs back
// from v(c+1, b+1) to v(c, b); the row is the number, the flow, the entry
// and exit capacities, each on its own line.
TEST_F(MaxFlowTest, AllParametersOne) {
  const GraphWritten w = GraphsVariant(6, {1, 1, 1, 1, 1, 1, 1}, 7);
  for (const DrawnVector& v : DrawnVectors(w.main)) {
    if (v.dx == 0) {
      EXPECT_EQ(v.dy, -1);
    } else {
      EXPECT_EQ(v.dx, -1);
      EXPECT_EQ(v.dy, 1);
    }
  }
  const auto network = DrawnNetwork(head_.main, w.main);
  EXPECT_EQ(w.ans, " 7 \n&" + std::to_string(FlowValue(network)) + " \n&20  \n&16  \n");
  EXPECT_EQ(SumOutOf(network, 1), 20);
  EXPECT_EQ(SumInto(network, 14), 16);
}

TEST_F(MaxFlowTest, PinnedFlow) {
  const GraphWritten w = GraphsVariant(6, {43, 20, 55, 7, 9, 1, 1});
  EXPECT_EQ(AnswerCells(w.ans)[1], "18 \n");
  EXPECT_EQ(FlowValue(DrawnNetwork(head_.main, w.main)), 18);
}

// Sampled parameters: the answers of the drawn network, and the flow of the
// problem's own network valid and maximal.
TEST_F(MaxFlowTest, FlowOfTheDrawnNetwork) {
  std::mt19937 random(6);
  auto cap = std::make_unique<IntMatrix64>(), arc = std::make_unique<IntMatrix64>(),
       flow = std::make_unique<IntMatrix64>();
  for (int sample = 0; sample < 5000; ++sample) {
    GraphParams p;
    for (std::size_t k = 0; k < 7; ++k) p[k] = 1 + static_cast<int>(random() % kBounds[k]);
    SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << "," << p[3]
                                      << "," << p[4]);
    const GraphWritten w = GraphsVariant(6, p);
    const auto network = DrawnNetwork(head_.main, w.main);
    const int value = FlowValue(network);
    const std::vector<std::string> cells = AnswerCells(w.ans);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(IntegersIn(cells[1]), std::vector<long long>{value});
    EXPECT_EQ(IntegersIn(cells[2]), std::vector<long long>{SumOutOf(network, 1)});
    EXPECT_EQ(IntegersIn(cells[3]), std::vector<long long>{SumInto(network, 14)});
    EXPECT_LE(value, std::min(SumOutOf(network, 1), SumInto(network, 14)));

    ClearMatrix(*cap, 14);
    ClearMatrix(*arc, 14);
    for (const NetworkArc& a : BuildFlowNetwork()) {
      (*cap)[a.tail][a.head] = a.capacity;
      (*arc)[a.tail][a.head] = 1;
    }
    FindPathsInGraph(14, *cap, *arc, *flow);
    for (int u = 1; u <= 14; ++u) {
      for (int v = 1; v <= 14; ++v) {
        ASSERT_GE((*flow)[u][v], 0);
        ASSERT_LE((*flow)[u][v], (*cap)[u][v]) << u << "->" << v;
      }
    }
    int out = 0;
    for (int v = 1; v <= 14; ++v) {
      int balance = 0;
      for (int u = 1; u <= 14; ++u) balance += (*flow)[v][u] - (*flow)[u][v];
      if (v == 1) out = balance;
      if (v != 1 && v != 14) {
        EXPECT_EQ(balance, 0) << "vertex " << v;
      }
    }
    EXPECT_EQ(out, value);
  }
}

}  // namespace
