/*
 * Runs FindPathsInGraph on small fixed networks and on seeded random ones and compares the flow it
 * finds with a maximum computed independently. A test fills cap_ and arc_ through AddArc or Build,
 * calls Run, then reads flow_ through OutOf and ExpectValidFlow. Vertices count from 1, with 1 as
 * the source and n as the sink. Validity and value are checked apart, because the right value
 * proves little if a capacity is exceeded or flow is lost on the way. Further tests cover rejected
 * networks and the text of the sums row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "figures/intmatrix.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/test_support.h"

namespace {

class GraphFlowTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    cap_ = std::make_unique<IntMatrix64>();
    arc_ = std::make_unique<IntMatrix64>();
    flow_ = std::make_unique<IntMatrix64>();
  }
  void AddArc(int a, int b, int capacity) {
    (*arc_)[a][b] = 1;
    (*cap_)[a][b] = capacity;
  }
  // Returns the net flow leaving the source, which is the value of the flow. A RunError passes
  // through to the caller.
  int Run(int n) {
    FindPathsInGraph(n, *cap_, *arc_, *flow_);
    return OutOf(1, n);
  }
  // Out minus in, so opposite flows on a pair cancel. The result is the flow value at vertex 1,
  // zero at an inner vertex and the negated value at n.
  int OutOf(int v, int n) const {
    int s = 0;
    for (int w = 1; w <= n; ++w) s += (*flow_)[v][w] - (*flow_)[w][v];
    return s;
  }
  // A flow: within the capacities, only on arcs, conserved at every inner
  // vertex.
  void ExpectValidFlow(int n) const {
    for (int a = 1; a <= n; ++a) {
      for (int b = 1; b <= n; ++b) {
        EXPECT_GE((*flow_)[a][b], 0) << a << "->" << b;
        // Without an arc the bound is 0, which together with the check above forces the flow there
        // to be exactly 0.
        EXPECT_LE((*flow_)[a][b], (*arc_)[a][b] == 1 ? (*cap_)[a][b] : 0) << a << "->" << b;
      }
    }
    for (int v = 2; v < n; ++v) EXPECT_EQ(OutOf(v, n), 0) << "vertex " << v;
  }
  // Edmonds-Karp on the same network: the value a maximum flow has.
  int MaxFlow(int n) const {
    // Residual capacities; index 0 stays unused so that vertex numbers index directly.
    std::vector<std::vector<int>> r(static_cast<std::size_t>(n + 1),
                                    std::vector<int>(static_cast<std::size_t>(n + 1)));
    for (int a = 1; a <= n; ++a) {
      for (int b = 1; b <= n; ++b) {
        if ((*arc_)[a][b] == 1) r[a][b] += (*cap_)[a][b];
      }
    }
    int total = 0;
    while (true) {
      // Holds each vertex's predecessor and doubles as the visited mark: 0 is no vertex, and the
      // source is its own predecessor so that it is not entered again.
      std::vector<int> from(static_cast<std::size_t>(n + 1), 0);
      std::queue<int> q;
      q.push(1);
      from[1] = 1;
      while (!q.empty() && from[n] == 0) {
        const int v = q.front();
        q.pop();
        for (int w = 1; w <= n; ++w) {
          if (from[w] == 0 && r[v][w] > 0) from[w] = v, q.push(w);
        }
      }
      // No residual path reaches the sink, so the flow is maximal.
      if (from[n] == 0) return total;
      int m = 1 << 30;
      for (int v = n; v != 1; v = from[v]) m = std::min(m, r[from[v]][v]);
      // The opposite direction gains what this one loses, so a later path can undo it: a unit sent
      // 1-2-3-4 opens 3-2, and 1-3-2-4 can then pass.
      for (int v = n; v != 1; v = from[v]) r[from[v]][v] -= m, r[v][from[v]] += m;
      total += m;
    }
  }
  std::unique_ptr<IntMatrix64> cap_, arc_, flow_;
};

TEST_F(GraphFlowTest, SourceWithoutArcsGivesZeroFlow) {
  // The only arc cannot be reached from vertex 1, and the flow matrix starts with a stale entry.
  AddArc(2, 3, 5);
  (*flow_)[2][3] = 4;  // cleared first
  EXPECT_EQ(Run(3), 0);
  EXPECT_EQ((*flow_)[2][3], 0);
}

TEST_F(GraphFlowTest, PathIsFilledToItsNarrowestArc) {
  AddArc(1, 2, 5);
  AddArc(2, 3, 3);
  EXPECT_EQ(Run(3), 3);
  EXPECT_EQ((*flow_)[1][2], 3);
  EXPECT_EQ((*flow_)[2][3], 3);
}

TEST_F(GraphFlowTest, ResidualPhaseReroutesAGreedyChoice) {
  // Greedy takes 1-2-3-4; only sending back along 2-3 reaches the maximum.
  AddArc(1, 2, 1);
  AddArc(1, 3, 1);
  AddArc(2, 3, 1);
  AddArc(2, 4, 1);
  AddArc(3, 4, 1);
  EXPECT_EQ(Run(4), 2);
  ExpectValidFlow(4);
}

TEST_F(GraphFlowTest, AGreedySearchGivenUpLeaksNoFlow) {
  // A complete graph on 1..15 whose only way out is 15 -> 16: the
  // lowest-successor search wanders through every vertex and is given up
  // short of the sink.
  for (int a = 1; a <= 15; ++a) {
    // The capacities run from 1 to 9; arc 1->2 gets 1 + 9 % 9 = 1 and arc 1->3 gets 1 + 10 % 9 =
    // 2.
    for (int b = 1; b <= 15; ++b) {
      if (a != b) AddArc(a, b, 1 + (a * 7 + b) % 9);
    }
  }
  AddArc(15, 16, 20);
  Run(16);
  ExpectValidFlow(16);
  EXPECT_EQ(OutOf(1, 16), MaxFlow(16));
}

TEST_F(GraphFlowTest, RandomNetworksGetAMaximumFlow) {
  std::mt19937 gen(2024);
  std::uniform_int_distribution<int> capacity(1, 99);
  std::bernoulli_distribution has(0.35);
  for (int trial = 0; trial < 200; ++trial) {
    // Sizes run from 4 to 16, the largest order used with success here; 17 is refused in
    // BadNetworksAreErrors.
    const int n = 4 + trial % 13;
    // New matrices drop the arcs of the trial before. flow_ is kept, so each run also has to clear
    // old flow.
    cap_ = std::make_unique<IntMatrix64>();
    arc_ = std::make_unique<IntMatrix64>();
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) {
        if (!has(gen)) continue;
        // One arc per pair, in either direction.
        if (a == 1 || b == n || has(gen)) {
          AddArc(a, b, capacity(gen));
        } else {
          AddArc(b, a, capacity(gen));
        }
      }
    }
    SCOPED_TRACE(trial);
    Run(n);
    ExpectValidFlow(n);
    EXPECT_EQ(OutOf(1, n), MaxFlow(n));
  }
}

TEST_F(GraphFlowTest, BadNetworksAreErrors) {
  AddArc(1, 2, 100);
  EXPECT_THROW(Run(2), RunError);
  (*cap_)[1][2] = 5;
  // The capacity is acceptable again, so these two errors can come only from the vertex count.
  EXPECT_THROW(Run(1), RunError);
  EXPECT_THROW(Run(17), RunError);
}

TEST_F(GraphFlowTest, SumsRowStartsWithThePrintedVariantNumber) {
  FirstVariantNo = 5;
  VariantIndex = 2;
  for (int j = 2; j <= 5; ++j) (*cap_)[1][j] = j;         // 14
  for (int i = 10; i <= 13; ++i) (*cap_)[i][14] = i - 9;  // 10
  (*flow_)[10][14] = 3;
  (*flow_)[12][14] = 4;
  WriteSumsRowAns(*cap_, *flow_);
  // 6 is 5 + 2 - 1, 7 is the flow 3 + 4 in column 14, 14 is the capacity sum of row 1, and 10 is
  // the capacity sum of column 14.
  EXPECT_TEXT_EQ(" 6 \n&7 \n&14  \n&10  \n", Ans());
  (*cap_)[1][2] = 250;
  // The first row now sums to 250 + 3 + 4 + 5 = 262, which is refused.
  EXPECT_THROW(WriteSumsRowAns(*cap_, *flow_), RunError);
}

}  // namespace

namespace {

// The 14-vertex network of the flow problem, built from its five parameters.
class NetworkProblemFlowTest : public GraphFlowTest {
 protected:
  // Binary digits of p - 1, lowest first from index 1: p = 6 gives 5, so d[1] = 1, d[2] = 0, d[3]
  // = 1. Parameters up to 64 fill at most d[1] to d[6]; the rest stay 0.
  static std::vector<int> Digits(int p) {
    std::vector<int> d(10, 0);
    for (int i = 1, v = p - 1; v != 0; ++i, v /= 2) d[static_cast<std::size_t>(i)] = v % 2;
    return d;
  }
  // Maps chain c (1 to 3) and place i (1 to 4) to vertices 2 to 13, leaving 1 and 14 for source
  // and sink.
  static int V(int c, int i) { return 4 * (c - 1) + i + 1; }
  void Build(const int p[6]) {
    cap_ = std::make_unique<IntMatrix64>();
    arc_ = std::make_unique<IntMatrix64>();
    for (int c = 1; c <= 3; ++c) {
      const auto d = Digits(p[c]);
      const int h = p[c] / 8 + 1;
      for (int b = 1; b <= 3; ++b) {
        // For p = 6 and b = 1 this is 1 + 0 + 0 = 1, and since d[1] = 1 the arc runs from place 2
        // back to place 1.
        const int capacity = h + d[b + 3] + 2 * d[b + 1];
        if (d[b] == 0)
          AddArc(V(c, b), V(c, b + 1), capacity);
        else
          AddArc(V(c, b + 1), V(c, b), capacity);
      }
    }
    const auto d4 = Digits(p[4]);
    const int h4 = p[4] / 8 + 1;
    for (int c = 1; c <= 2; ++c) {
      for (int b = 1; b <= 3; ++b) {
        int first = V(c, b), second = V(c + 1, b + 1);
        // The digit picks which of the two diagonals between neighbouring chains is used; another
        // digit below picks its direction.
        if (d4[b] == 1) first = V(c + 1, b), second = V(c, b + 1);
        const int capacity = c * (d4[b + 2] + 1) + h4;
        if (d4[b + 3] == 1)
          AddArc(first, second, capacity);
        else
          AddArc(second, first, capacity);
      }
    }
    const auto d5 = Digits(p[5]);
    for (int c = 1; c <= 2; ++c) {
      for (int b = 1; b <= 4; ++b)
        AddArc(V(c, 5 - b), V(c + 1, 5 - b), c * d5[b] + 2 * d5[b + 2] + 3);
    }
    // The source feeds all four places of chain 1, and all four places of chain 3 drain into the
    // sink.
    for (int b = 1; b <= 4; ++b) {
      AddArc(1, V(1, 5 - b), d5[b] + 5 + 3 * d5[b + 2]);
      AddArc(V(3, 5 - b), 14, 2 * d5[b] + 4 + 3 * d5[b + 1]);
    }
  }
};

TEST_F(NetworkProblemFlowTest, EveryVariantGetsTheMaximumFlow) {
  std::mt19937 gen(99);
  std::uniform_int_distribution<int> param(1, 64);
  int short_of_maximum = 0;
  const int trials = 20000;
  for (int trial = 0; trial < trials; ++trial) {
    // The leading 0 is a filler, so that Build can index the parameters from 1.
    const int p[6] = {0, param(gen), param(gen), param(gen), param(gen), param(gen)};
    Build(p);
    Run(14);
    ExpectValidFlow(14);
    // Misses are counted rather than asserted one by one, so a failure reports a single total.
    if (OutOf(1, 14) != MaxFlow(14)) ++short_of_maximum;
  }
  EXPECT_EQ(short_of_maximum, 0) << "of " << trials;
}

}  // namespace
