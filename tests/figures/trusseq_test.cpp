/*
 * Checks the builders that set up and solve the joint equilibrium of three kinds of truss.
 * Geometry, supports and loads go in through globals, and the solved forces come back in
 * SolverRhs[m][1], with m counted in the builder's own order of unknowns. The random tests rebuild
 * the geometry on their own and add up the forces at every node, so they depend on that order but
 * not on the matrix. Small trusses worked by hand fix the signs, and degenerate ones must end in
 * an error.
 */
#include "figures/trusseq.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "figures/trussstate.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/test_support.h"

namespace {

struct P {
  double x, y;
};

// A member or reaction as the test sees it: the unknown pulls node `a`
// towards `b` and node `b` towards `a` (tension positive); a reaction acts
// on node `b` along `dir`.
struct Unknown {
  int a;  // 0: a reaction
  int b;
  P dir;
};

// The call fails with the solver's singular report, not another error.
template <typename F>
void ExpectSingular(F call) {
  // A RunError can also come from a bar of zero length, so the type alone does not prove that the
  // matrix was singular; the message has to be looked at.
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const RunError& e) {
    EXPECT_NE(std::string(e.what()).find("вырождена"), std::string::npos) << e.what();
  }
}

class TrussEqTest : public StateTest {
 protected:
  // Every node balanced: the unknowns' forces plus the loads give zero.
  static void ExpectBalanced(const std::vector<P>& node, const std::vector<Unknown>& unknowns,
                             const std::vector<P>& load) {
    // Nodes are numbered from 1, and entry 0 is only a filler. The sum starts from the loads, so
    // what remains after adding the unknowns is the imbalance itself.
    std::vector<P> sum = load;
    for (std::size_t m = 0; m < unknowns.size(); ++m) {
      const Unknown& u = unknowns[m];
      // Unknown m of the list is row m + 1 of the solution. A list in another order than the
      // builder's would pair forces with the wrong bars.
      const double f = SolverRhs[static_cast<long>(m) + 1][1];
      if (u.a == 0) {
        sum[u.b].x += f * u.dir.x;
        sum[u.b].y += f * u.dir.y;
        continue;
      }
      const double dx = node[u.b].x - node[u.a].x;
      const double dy = node[u.b].y - node[u.a].y;
      const double len = std::hypot(dx, dy);
      sum[u.a].x += f * dx / len;
      sum[u.a].y += f * dy / len;
      sum[u.b].x -= f * dx / len;
      sum[u.b].y -= f * dy / len;
    }
    for (std::size_t k = 1; k < sum.size(); ++k) {
      EXPECT_NEAR(sum[k].x, 0, 1e-9) << "node " << k;
      EXPECT_NEAR(sum[k].y, 0, 1e-9) << "node " << k;
    }
  }
};

// Geometry of the truss with posts: lower node s at (x_s, 0), upper node
// s + b + 1 at (x_s, h_s); the unknowns in the builder's order.
void PostsTruss(int b, std::vector<P>& node, std::vector<Unknown>& unknowns) {
  // There are 2b + 2 nodes plus the unused entry 0. The list below gets b + (b + 1) + b + b bars
  // and 3 reactions, 4b + 4 in all, which is two equations for each node.
  node.assign(static_cast<std::size_t>(2 * b + 3), P{0, 0});
  double x = 0;
  for (int s = 1; s <= b + 1; ++s) {
    node[s] = {x, 0};
    node[s + b + 1] = {x, TrussNodeHeight[s]};
    // There is one post more than there are panels, so the last post has no width to add.
    if (s <= b) x += TrussPanelWidth[s];
  }
  unknowns.clear();
  for (int s = 1; s <= b; ++s) unknowns.push_back({s, s + 1, {}});
  for (int s = 1; s <= b + 1; ++s) unknowns.push_back({s, s + b + 1, {}});
  for (int s = 1; s <= b; ++s) unknowns.push_back({s + b + 1, s + b + 2, {}});
  for (int s = 1; s <= b; ++s) {
    // Bit 0 runs the diagonal from the upper left to the lower right, bit 1 from the lower left to
    // the upper right. With b = 3, panel 2 has bar 6-3 for bit 0 and bar 2-7 for bit 1.
    if (TrussDiagBits[s] == 0) {
      unknowns.push_back({s + b + 1, s + 1, {}});
    } else {
      unknowns.push_back({s, s + b + 2, {}});
    }
  }
  unknowns.push_back({0, TrussSupportB, {1, 0}});
  unknowns.push_back({0, TrussSupportB, {0, 1}});
  unknowns.push_back({0, TrussSupportA, {0, 1}});
}

// The diagonals show which height enters a length: panel 1 has bit 0 and uses its left post,
// hypot(2, 1), and panel 3 likewise, hypot(4, 2). Panel 2 has bit 1 and uses its right post,
// hypot(3, 2). Reactions count as bars of length 1.
TEST_F(TrussEqTest, ThreePanelsGiveSixteenUnknownsInOrder) {
  const double w[] = {0, 2, 3, 4};
  const double h[] = {0, 1, 2, 2, 1};
  for (int s = 1; s <= 4; ++s) TrussNodeHeight[s] = h[s];
  for (int s = 1; s <= 3; ++s) TrussPanelWidth[s] = w[s];
  TrussDiagBits[2] = 1;
  TrussSupportB = 1;
  TrussSupportA = 4;
  LoadedNodes[1] = 2;
  NodeLoad[2] = {0, -10};
  BuildTrussEquations(3, 1);
  EXPECT_EQ(MatrixOrder, 16);
  const double expected[17] = {0,
                               2,
                               3,
                               4,  // lower chord
                               1,
                               2,
                               2,
                               1,  // posts
                               std::hypot(2, 1),
                               3,
                               std::hypot(4, -1),  // upper chord
                               std::hypot(2, 1),
                               std::hypot(3, 2),
                               std::hypot(4, 2),  // diagonals
                               1,
                               1,
                               1};  // reactions
  for (int m = 1; m <= 16; ++m) EXPECT_DOUBLE_EQ(TrussBarLength[m], expected[m]) << m;
}

TEST_F(TrussEqTest, OnePanelSolvedByHand) {
  // Lower nodes 1 (0,0) and 2 (4,0), upper 3 (0,3) and 4 (4,3), diagonal
  // 3-2; fixed hinge at 1, roller at 2; 10 to the right at node 4.
  TrussPanelWidth[1] = 4;
  TrussNodeHeight[1] = 3;
  TrussNodeHeight[2] = 3;
  TrussSupportB = 1;
  TrussSupportA = 2;
  LoadedNodes[1] = 4;
  NodeLoad[4] = {10, 0};
  BuildTrussEquations(1, 1);
  // Moments about node 1 give the roller 10 * 3 / 4 = 7.5. At node 3 the diagonal has the
  // direction (0.8, -0.6), so -12.5 in it cancels the 10 of the upper chord and leaves 7.5 for the
  // post. Negative values are compression.
  const double expected[9] = {0, 10, 7.5, 0, 10, -12.5, -10, -7.5, 7.5};
  for (int m = 1; m <= 8; ++m) EXPECT_NEAR(SolverRhs[m][1], expected[m], 1e-12) << m;
}

TEST_F(TrussEqTest, PostsTrussBalancesRandomLoads) {
  // A fixed seed repeats the same trusses on each run with a given library, so a trial number in a
  // failure can be reproduced.
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> size(1, 4);
  std::uniform_int_distribution<int> bit(0, 1);
  std::uniform_real_distribution<double> force(-20, 20);
  for (int trial = 0; trial < 40; ++trial) {
    const int b = 2 + trial % 4;
    for (int s = 1; s <= b + 1; ++s) TrussNodeHeight[s] = size(gen);
    for (int s = 1; s <= b; ++s) {
      TrussPanelWidth[s] = size(gen);
      TrussDiagBits[s] = static_cast<std::uint8_t>(bit(gen));
    }
    TrussSupportB = 1;
    TrussSupportA = static_cast<std::uint8_t>(b + 1);
    std::vector<P> load(static_cast<std::size_t>(2 * b + 3), P{0, 0});
    for (int i = 1; i <= 3; ++i) {
      // With two panels the step of 3 goes round 6 nodes, so i = 1 and i = 3 meet: trial 0 loads
      // nodes 4, 1, 4. The later force replaces the earlier one in both arrays, and a node listed
      // twice must be loaded only once.
      const int node = 1 + (trial + 3 * i) % (2 * b + 2);
      LoadedNodes[i] = static_cast<std::uint8_t>(node);
      NodeLoad[node] = {force(gen), force(gen)};
      load[node] = {NodeLoad[node].X, NodeLoad[node].Y};
    }
    SCOPED_TRACE(trial);
    // NodeLoad still holds forces from earlier trials at other nodes. Only the nodes in
    // LoadedNodes may count, as in the expected load, which starts from zero.
    BuildTrussEquations(b, 3);
    std::vector<P> node;
    std::vector<Unknown> unknowns;
    PostsTruss(b, node, unknowns);
    ExpectBalanced(node, unknowns, load);
  }
}

TEST_F(TrussEqTest, TriangularTrussBalancesRandomLoads) {
  std::mt19937 gen(8);
  std::uniform_int_distribution<int> size(2, 5);
  std::uniform_real_distribution<double> force(-20, 20);
  for (int trial = 0; trial < 20; ++trial) {
    for (int i = 1; i <= 3; ++i) {
      // Even widths put the upper nodes, which stand over the middle of the panels, at whole x.
      TrussPanelWidth[i] = 2 * size(gen);
      TrussNodeY[i] = size(gen);
    }
    TrussSupportB = 1;
    TrussSupportA = 4;
    const double beta = (30 + 15 * (trial % 3)) * std::numbers::pi / 180;
    // The sine goes into the X value and the cosine into Y, yet the reaction on node 4 acts along
    // (cos, sin). At 30 degrees TrussSupportDirX is 0.5, while the unit reaction has an x part of
    // 0.866.
    TrussSupportDirX = std::sin(beta);
    TrussSupportDirY = std::cos(beta);
    std::vector<P> node(8);
    double x = 0;
    for (int i = 1; i <= 4; ++i) {
      node[i] = {x, 0};
      if (i <= 3) {
        node[i + 4] = {x + TrussPanelWidth[i] / 2, static_cast<double>(TrussNodeY[i])};
        x += TrussPanelWidth[i];
      }
    }
    std::vector<P> load(8, P{0, 0});
    const int loaded[3] = {5 + trial % 3, 2, 3};
    for (int i = 1; i <= 3; ++i) {
      const int k = loaded[i - 1];
      LoadedNodes[i] = static_cast<std::uint8_t>(k);
      NodeLoad[k] = {force(gen), force(gen)};
      load[k] = {NodeLoad[k].X, NodeLoad[k].Y};
    }
    SCOPED_TRACE(trial);
    BuildTrussEquations14();
    EXPECT_EQ(MatrixOrder, 14);
    // The order is lower chord, the two sloping bars of each panel from its upper node, upper
    // chord, reactions: 3 + 6 + 2 + 3 = 14, two for each of the 7 nodes.
    std::vector<Unknown> unknowns = {{1, 2, {}}, {2, 3, {}}, {3, 4, {}}};
    for (int i = 1; i <= 3; ++i) {
      unknowns.push_back({i + 4, i, {}});
      unknowns.push_back({i + 4, i + 1, {}});
    }
    unknowns.push_back({5, 6, {}});
    unknowns.push_back({6, 7, {}});
    unknowns.push_back({0, 1, {1, 0}});
    unknowns.push_back({0, 1, {0, 1}});
    unknowns.push_back({0, 4, {std::cos(beta), std::sin(beta)}});
    ExpectBalanced(node, unknowns, load);
  }
}

TEST_F(TrussEqTest, FourNodeTrussUsesForcesOnTheNode) {
  const P pts[5] = {{}, {0, 0}, {40, 0}, {40, 30}, {0, 30}};
  for (int i = 1; i <= 4; ++i) {
    PointX[i] = pts[i].x;
    PointY[i] = pts[i].y;
  }
  // An arbitrary mark: unlike the other two builders, this one must leave MatrixOrder as it found
  // it.
  MatrixOrder = 77;
  // Roller bar at node 2 along (0, 1), fixed hinge at node 1, load at 3.
  BuildTrussEquations4(2, 0, 1, 1, 3, 5, -8);
  EXPECT_EQ(MatrixOrder, 77);
  // The supports become bars of length 1 that end in extra points 5 to 7. Point 7 is node 2 less
  // the given direction: (40, 0) - (0, 1) = (40, -1).
  EXPECT_EQ(PointX[5], -1);
  EXPECT_EQ(PointY[5], 0);
  EXPECT_EQ(PointX[6], 0);
  EXPECT_EQ(PointY[6], -1);
  EXPECT_EQ(PointX[7], 40);
  EXPECT_EQ(PointY[7], -1);
  const double lengths[9] = {0, 40, 30, 40, 50, 50, 1, 1, 1};
  for (int m = 1; m <= 8; ++m) EXPECT_DOUBLE_EQ(TrussBarLength4[m], lengths[m]) << m;
  // Each equation: the unknowns along their bars from the node equal the
  // load, so the signs are opposite to tension-positive.
  const int ends[9][2] = {{}, {1, 2}, {2, 3}, {3, 4}, {1, 3}, {2, 4}, {1, 5}, {1, 6}, {2, 7}};
  double sum[8][2] = {};
  for (int m = 1; m <= 8; ++m) {
    const int a = ends[m][0];
    const int b = ends[m][1];
    const double dx = (PointX[b] - PointX[a]) / TrussBarLength4[m];
    const double dy = (PointY[b] - PointY[a]) / TrussBarLength4[m];
    const double f = SolverRhs[m][1];
    sum[a][0] += f * dx;
    sum[a][1] += f * dy;
    // Points 5 to 7 are the ground ends of the supports and need no balance.
    if (b <= 4) {
      sum[b][0] -= f * dx;
      sum[b][1] -= f * dy;
    }
  }
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(sum[k][0], k == 3 ? 5 : 0, 1e-12) << k;
    EXPECT_NEAR(sum[k][1], k == 3 ? -8 : 0, 1e-12) << k;
  }
  // By hand, moments about node 1: 40 f8 = 30 * 5 + 40 * 8.
  EXPECT_NEAR(SolverRhs[8][1], 11.75, 1e-12);
}

TEST_F(TrussEqTest, MechanismsAreReportedAsSingular) {
  const P pts[5] = {{}, {0, 0}, {40, 0}, {40, 30}, {0, 30}};
  for (int i = 1; i <= 4; ++i) {
    PointX[i] = pts[i].x;
    PointY[i] = pts[i].y;
  }
  // The roller bar at node 2 points at the fixed hinge: the truss turns
  // about node 1.
  ExpectSingular([] { BuildTrussEquations4(2, 1, 0, 1, 3, 5, -8); });

  // Both supports at one node: nothing holds the truss against turning.
  TrussPanelWidth[1] = 4;
  TrussNodeHeight[1] = 3;
  TrussNodeHeight[2] = 3;
  TrussSupportB = 1;
  TrussSupportA = 1;
  LoadedNodes[1] = 4;
  NodeLoad[4] = {10, 0};
  ExpectSingular([] { BuildTrussEquations(1, 1); });
  // The inputs are those of the call before; this variant returns the failure as a status where
  // the other throws.
  EXPECT_EQ(TryBuildTrussEquations(1, 1), SolveStatus::kSingular);
}

TEST_F(TrussEqTest, ZeroLengthMemberIsAnError) {
  TrussPanelWidth[1] = 4;
  // A post of height 0 puts nodes 1 and 3 at the same point, so the bar between them has no
  // direction.
  TrussNodeHeight[1] = 0;
  TrussNodeHeight[2] = 3;
  TrussSupportB = 1;
  TrussSupportA = 2;
  EXPECT_THROW(BuildTrussEquations(1, 0), RunError);
}

}  // namespace
