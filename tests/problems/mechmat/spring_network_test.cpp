// Springs on five nodes: the stiffness matrix against the layouts' springs,
// the displacements against an exact solution of K·u = f, the spring forces
// in balance with the loads at every node, the printed row and arrows, and
// the data rules.
#include "problems/mechmat/spring_network.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/exact_linear.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class SpringNetworkTest : public StateTest {};

// The springs (a, b, number of k) and the loads (node; 1 F, 2 P, 3 Q) of each
// layout, as the problem's figures join them.
struct Link {
  int a, b, e;
};
struct NodeLoad {
  int node, force;
};
const std::vector<Link> kSprings[9] = {
    {},
    {{1, 2, 1}, {2, 3, 2}, {2, 4, 3}, {2, 5, 4}},
    {{1, 2, 1}, {2, 5, 2}, {2, 3, 3}, {3, 5, 4}, {3, 4, 5}},
    {{1, 2, 1}, {1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 5, 5}},
    {{1, 3, 1}, {1, 2, 2}, {2, 3, 3}, {2, 5, 4}, {3, 4, 5}, {5, 4, 6}},
    {{1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {1, 5, 4}, {5, 4, 5}},
    {{1, 2, 2}, {2, 3, 3}, {1, 3, 1}, {1, 5, 4}, {3, 4, 5}, {5, 4, 6}},
    {{1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {1, 3, 1}, {1, 5, 5}, {5, 3, 6}},
    {{1, 2, 3}, {2, 3, 4}, {1, 3, 1}, {3, 4, 2}, {1, 2, 5}, {2, 5, 6}},
};
const std::vector<NodeLoad> kLoads[9] = {
    {},
    {{3, 1}, {4, 2}, {5, 3}},
    {{4, 1}, {5, 2}},
    {{2, 1}, {5, 2}},
    {{4, 1}},
    {{4, 1}, {5, 2}},
    {{4, 2}, {3, 1}},
    {{5, 3}, {4, 2}, {3, 1}},
    {{3, 1}, {4, 2}, {5, 3}},
};

std::array<double, 6> Forces(const SpringNetwork& net) {
  std::array<double, 6> f{};
  for (const NodeLoad& l : kLoads[net.layout]) f[l.node] += net.f[l.force];
  return f;
}

std::string CheckNetwork(const SpringNetwork& net) {
  const SpringSolution s = SolveSpringNetwork(net);
  if (!s.solved) return "singular";
  // K from the springs, symmetric with a positive diagonal.
  std::array<std::array<int, 6>, 6> k{};
  for (const Link& l : kSprings[net.layout]) {
    const int v = net.k[l.e];
    k[l.a][l.a] += v, k[l.b][l.b] += v, k[l.a][l.b] -= v, k[l.b][l.a] -= v;
  }
  for (int r = 1; r <= 5; ++r) {
    if (k[r][r] <= 0) return "diagonal";
    for (int c = 1; c <= 5; ++c) {
      if (s.stiffness[r][c] != k[r][c] || k[r][c] != k[c][r]) return "stiffness";
    }
  }
  // u2..u5 exactly, u1 = 0.
  const std::array<double, 6> f = Forces(net);
  std::vector<std::vector<Fraction>> a(4, std::vector<Fraction>(5));
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) a[r][c] = k[r + 2][c + 2];
    a[r][4] = static_cast<std::int64_t>(f[r + 2]);
  }
  const auto u = SolveExactly(a, 1);
  if (!u) return "exactly singular";
  for (int i = 2; i <= 5; ++i) {
    const double exact = (*u)[i - 2][0].ToDouble();
    if (std::fabs(s.u[i] - exact) > 1e-9 * std::max(1.0, std::fabs(exact)))
      return "u" + std::to_string(i);
  }
  // Every free node: the springs pull with k·(u_other − u_node), the load adds.
  std::array<double, 6> sum = f;
  for (const Link& l : kSprings[net.layout]) {
    const double force = net.k[l.e] * (s.u[l.b] - s.u[l.a]);
    sum[l.a] += force, sum[l.b] -= force;
  }
  for (int n = 2; n <= 5; ++n) {
    if (std::fabs(sum[n]) > 1e-9) return "node " + std::to_string(n) + " not in balance";
  }
  return "";
}

TEST_F(SpringNetworkTest, EveryNetworkSolvesKuEqualsFAndBalancesItsNodes) {
  // Every layout and stiffness tuple; tuples that give the same stiffnesses
  // are one network, solved once. The forces, a right-hand side only, take
  // their 1000 tuples in turn.
  std::set<std::array<int, 8>> seen;
  int n = 0;
  const int tuples = ForEveryParamTuple({8, 32, 32, 32, 1, 1, 1}, [&](const ParamArray& p) {
    ParamArray q = p;
    q[5] = n % 10 + 1, q[6] = n / 10 % 10 + 1, q[7] = n / 100 % 10 + 1;
    const SpringNetwork net = SpringNetworkFromParams(q);
    std::array<int, 8> key{net.layout};
    std::copy(net.k.begin() + 1, net.k.end(), key.begin() + 1);
    if (!seen.insert(key).second) return std::string();
    ++n;
    return CheckNetwork(net);
  });
  EXPECT_EQ(tuples, 8 * 32 * 32 * 32);
  EXPECT_EQ(static_cast<int>(seen.size()), n);
}

TEST_F(SpringNetworkTest, DataRules) {
  // 32 has only its sixth binary digit: k1..k5 = 1, k6 = 4, then k1 = 3, k3 = 2.
  const SpringNetwork top = SpringNetworkFromParams(MakeParamArray(1, 32, 32, 32, 5, 5, 5));
  EXPECT_EQ(top.k, (std::array<int, 7>{0, 3, 1, 2, 1, 1, 4}));
  EXPECT_EQ(top.f, (std::array<int, 4>{0, 60, 70, 80}));
  // -4 and 4: equal magnitudes make f2 = 6.
  const SpringNetwork equal = SpringNetworkFromParams(MakeParamArray(1, 1, 1, 1, 1, 9, 3));
  EXPECT_EQ(equal.f, (std::array<int, 4>{0, -40, 60, -20}));
  // 7 = 111b, 1 = 001b, 2 = 010b: k = 3, 3, 2, 1, 1, 1, then k1 = 5.
  const SpringNetwork mixed = SpringNetworkFromParams(MakeParamArray(1, 7, 1, 2, 6, 10, 10));
  EXPECT_EQ(mixed.k, (std::array<int, 7>{0, 5, 3, 2, 1, 1, 1}));
  EXPECT_EQ(mixed.f, (std::array<int, 4>{0, 10, 50, 50}));
}

// The numbers of the answer row after the variant number.
std::vector<double> RowValues(const std::string& row) {
  std::vector<double> v;
  std::string cell;
  std::istringstream in(row);
  std::getline(in, cell, '&');
  while (std::getline(in, cell, '&')) {
    const std::size_t d = cell.find('$');
    v.push_back(std::stod(cell.substr(d + 1)));
  }
  return v;
}

TEST_F(SpringNetworkTest, TheVariantStatesTheDataDrawsTheArrowsAndPrintsU) {
  MechHead(39);
  // Each layout with F and Q to the left (P5 = 2, P7 = 4), P to the right;
  // then a network whose u lie within 0.01 of a whole or a tenth, where a
  // shortened number would miss its second decimal.
  std::vector<MechParams> cases;
  for (int layout = 1; layout <= 8; ++layout) cases.push_back({layout, 5, 9, 22, 2, 8, 4});
  cases.push_back({6, 22, 21, 14, 7, 1, 1});
  for (const MechParams& p : cases) {
    const int layout = p.p1;
    SCOPED_TRACE(::testing::Message() << "layout " << layout << " k " << p.p2 << " " << p.p3
                                      << " " << p.p4);
    const MechWritten w = MechVariant(39, p, 3);
    const SpringNetwork net = SpringNetworkFromParams(ToParamArray(p));
    const SpringSolution s = SolveSpringNetwork(net);
    const std::vector<double> v = RowValues(w.ans);
    ASSERT_EQ(v.size(), 4u) << w.ans;
    // Printed to two decimals: within half a hundredth of the solution.
    for (int i = 2; i <= 5; ++i) EXPECT_NEAR(v[i - 2], s.u[i], 0.005 + 1e-9) << i;
    EXPECT_EQ(w.ans.rfind("3", 0), 0u);
    // One spring box, k label and two dots per spring; every k listed.
    const int springs = static_cast<int>(kSprings[layout].size());
    EXPECT_EQ(CountOf(w.main, "\\usebox{\\Pruzina}"), springs);
    EXPECT_EQ(CountOf(w.main, "\\small \\Blue{$k_"), springs);
    for (int i = 1; i <= (layout == 1                                 ? 4
                          : layout == 2 || layout == 3 || layout == 5 ? 5
                                                                      : 6);
         ++i) {
      EXPECT_NE(w.main.find("$k_" + std::to_string(i) + "=" + std::to_string(net.k[i]) + "$, "),
                std::string::npos)
          << i;
    }
    // Each force stated by its magnitude; its arrow points by its sign.
    for (const NodeLoad& l : kLoads[layout]) {
      const char* name = l.force == 1 ? "F" : l.force == 2 ? "P" : "Q";
      EXPECT_NE(
          w.main.find(std::string(name) + "=" + std::to_string(std::abs(net.f[l.force])) + "$"),
          std::string::npos)
          << name;
    }
    int left = 0;
    for (const NodeLoad& l : kLoads[layout]) left += net.f[l.force] < 0;
    const int loads = static_cast<int>(kLoads[layout].size());
    EXPECT_EQ(CountOf(w.main, "\\vector(-1,0)"), left);
    EXPECT_EQ(CountOf(w.main, "\\vector(1,0)"), loads - left);
    // The width of the leads is set before the first spring.
    EXPECT_LT(w.main.find("\\speh%"), w.main.find("\\usebox{\\Pruzina}"));
  }
}

}  // namespace
