// Problem 9 of the "Графы" tab: the printed cost matrix read back and its
// optimal assignment found by the Hungarian method.
#include "problems/aigraphs/assignment_problem.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"

namespace {

using namespace graphs_test;

class AssignmentTest : public StateTest {};

using Costs = std::vector<std::vector<int>>;

// The rows of the matrix after "$A = $".
Costs PrintedMatrix(const std::string& main) {
  Costs rows;
  std::istringstream in(main.substr(main.find("\\begin{array}")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line) && line.find("\\end{array}") == std::string::npos) {
    std::vector<int> row;
    for (long long v : IntegersIn(line)) row.push_back(static_cast<int>(v));
    rows.push_back(row);
  }
  return rows;
}

// The least total cost by the Hungarian method (potentials u, v over rows
// and columns, one augmenting path per row).
int Hungarian(const Costs& a) {
  const int n = static_cast<int>(a.size());
  const int inf = 1 << 29;
  std::vector<int> u(n + 1), v(n + 1), match(n + 1), way(n + 1);
  for (int i = 1; i <= n; ++i) {
    match[0] = i;
    int j0 = 0;
    std::vector<int> minv(n + 1, inf);
    std::vector<bool> used(n + 1, false);
    do {
      used[j0] = true;
      const int i0 = match[j0];
      int delta = inf, j1 = 0;
      for (int j = 1; j <= n; ++j) {
        if (used[j]) continue;
        const int cur = a[i0 - 1][j - 1] - u[i0] - v[j];
        if (cur < minv[j]) minv[j] = cur, way[j] = j0;
        if (minv[j] < delta) delta = minv[j], j1 = j;
      }
      for (int j = 0; j <= n; ++j) {
        if (used[j]) {
          u[match[j]] += delta;
          v[j] -= delta;
        } else {
          minv[j] -= delta;
        }
      }
      j0 = j1;
    } while (match[j0] != 0);
    do {
      const int j1 = way[j0];
      match[j0] = match[j1];
      j0 = j1;
    } while (j0 != 0);
  }
  int total = 0;
  for (int j = 1; j <= n; ++j) total += a[match[j] - 1][j - 1];
  return total;
}

TEST_F(AssignmentTest, Head) {
  const GraphWritten head = GraphsHead(9, 1);
  EXPECT_EQ(VariantBoxWidth, 120);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No & Стоимость & Узлы приводов $1, 2, \\dots$ \\\\\\hline\n");
  EXPECT_EQ(head.main,
            " Энергозатраты привода  $i$  в узле $j$ робота определяются  коэффициентом $a_{ij}$. "
            "Найти одно из оптимальных распределений приводов и суммарную потребляемую "
            "энергию.\\\\\\noindent");
}

// Sampled parameters at each order: the answer is the optimum of the
// printed matrix, whose costs are positive and small.
TEST_F(AssignmentTest, OptimumOfThePrintedMatrix) {
  std::mt19937 random(9);
  struct Case {
    int level, order;
  };
  for (const Case& c : {Case{1, 3}, Case{2, 4}, Case{3, 5}, Case{10, 5}}) {
    GraphsHead(9, c.level);
    for (int sample = 0; sample < 4000; ++sample) {
      GraphParams p;
      for (int& x : p) x = 1 + static_cast<int>(random() % 10);
      SCOPED_TRACE(::testing::Message() << "level " << c.level << " P " << p[0] << "," << p[1]
                                        << "," << p[2] << "," << p[3] << "," << p[4] << ","
                                        << p[5] << "," << p[6]);
      const GraphWritten w = GraphsVariant(9, p, 2);
      // A matrix in round brackets, not between determinant bars.
      EXPECT_EQ(w.main.rfind("\\vskip2mm $A = $ \\scriptsize\\arraycolsep=3pt$\\left(\\begin{array}{", 0), 0u);
      EXPECT_EQ(MatrixOrder, c.order);
      const Costs a = PrintedMatrix(w.main);
      ASSERT_EQ(a.size(), static_cast<std::size_t>(c.order));
      for (const auto& row : a) {
        ASSERT_EQ(row.size(), static_cast<std::size_t>(c.order));
        for (int x : row) {
          EXPECT_GT(x, 0);
          EXPECT_LT(x, 100);
        }
      }
      // The least cost, and a distribution (the node of each drive) that
      // reaches it: one node each, every node once.
      const int least = Hungarian(a);
      ASSERT_EQ(w.ans.rfind("2&" + std::to_string(least) + "\n& ", 0), 0u) << w.ans;
      const std::vector<long long> nodes = IntegersIn(w.ans.substr(w.ans.find('\n')));
      ASSERT_EQ(nodes.size(), static_cast<std::size_t>(c.order));
      std::vector<bool> used(static_cast<std::size_t>(c.order) + 1);
      int cost = 0;
      for (int i = 0; i < c.order; ++i) {
        const auto j = static_cast<std::size_t>(nodes[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(j >= 1 && j <= used.size() - 1 && !used[j]) << w.ans;
        used[j] = true;
        cost += a[static_cast<std::size_t>(i)][j - 1];
      }
      EXPECT_EQ(cost, least);
    }
  }
}

}  // namespace
