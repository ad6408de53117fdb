/*
 * Checks the linear solver, which works in place on global arrays indexed from 1: SolverMatrix
 * holds the system and SolverRhs up to six right-hand sides. A test fills the arrays, solves, then
 * reads the solution from SolverRhs and, where pivoting matters, the reduced matrix from
 * SolverMatrix. TrySolveLinearSystem returns a status for a singular system where
 * SolveLinearSystem throws, and both throw for sizes beyond the arrays. Large random systems are
 * compared with a separate long double elimination.
 */
#include "figures/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "tests/test_support.h"

namespace {

class SolverTest : public StateTest {
 protected:
  // Loads rows of A (n x n) and one right-hand side b after clearing.
  static void Load(const std::vector<std::vector<double>>& a, const std::vector<double>& b) {
    const auto n = static_cast<std::uint8_t>(a.size());
    // Clears every right-hand column of the first n rows, not just the first, so a test that needs
    // more columns must set them after Load.
    ClearLinearSystem(n);
    for (int i = 1; i <= n; ++i) {
      // Shifts from the vectors' 0-based indices to the solver's 1-based ones.
      for (int j = 1; j <= n; ++j) SolverMatrix[i][j] = a[i - 1][j - 1];
      SolverRhs[i][1] = b[static_cast<std::size_t>(i - 1)];
    }
  }
};

// Gauss-Jordan with full pivoting in long double: a solution that shares
// nothing with the solver under test.
std::vector<std::vector<long double>> ReferenceSolve(std::vector<std::vector<long double>> a,
                                                     std::vector<std::vector<long double>> b) {
  // Needs a nonempty, nonsingular system: b[0] is read at once, and the pivots are divided by
  // without a test.
  const std::size_t n = a.size();
  const std::size_t m = b[0].size();
  // col[k] is the original variable now standing in column k. It follows each column exchange, so
  // the solution can be put back in order at the end.
  std::vector<std::size_t> col(n);
  for (std::size_t i = 0; i < n; ++i) col[i] = i;
  for (std::size_t k = 0; k < n; ++k) {
    // The pivot is the largest magnitude in the square not yet reduced, rows and columns from k
    // on.
    std::size_t pr = k, pc = k;
    for (std::size_t i = k; i < n; ++i) {
      for (std::size_t j = k; j < n; ++j) {
        if (std::fabs(a[i][j]) > std::fabs(a[pr][pc])) pr = i, pc = j;
      }
    }
    std::swap(a[k], a[pr]);
    std::swap(b[k], b[pr]);
    // The exchange covers finished rows too; otherwise their entries would no longer match the
    // order kept in col.
    for (auto& row : a) std::swap(row[k], row[pc]);
    std::swap(col[k], col[pc]);
    for (std::size_t i = 0; i < n; ++i) {
      if (i == k) continue;
      // Taken before the inner loop, whose first step, j = k, overwrites a[i][k]. Rows above the
      // pivot are reduced as well, so the matrix ends up diagonal and needs no back substitution.
      const long double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
      for (std::size_t c = 0; c < m; ++c) b[i][c] -= f * b[k][c];
    }
  }
  std::vector<std::vector<long double>> x(n, std::vector<long double>(m));
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t c = 0; c < m; ++c) x[col[k]][c] = b[k][c] / a[k][k];
  }
  return x;
}

TEST_F(SolverTest, ExchangesRowsAndKeepsTheVariablesInOrder) {
  // The larger 3 in row 2 forces an exchange. The solution is -4 and 4.5: -4 + 2 * 4.5 = 5 and 3 *
  // -4 + 4 * 4.5 = 6.
  Load({{1, 2}, {3, 4}}, {5, 6});
  SolveLinearSystem(2, 1);
  EXPECT_DOUBLE_EQ(SolverRhs[1][1], -4);
  EXPECT_DOUBLE_EQ(SolverRhs[2][1], 4.5);
  // The reduced matrix: the exchanged row on top, zero below the diagonal.
  EXPECT_EQ(SolverMatrix[1][1], 3);
  EXPECT_EQ(SolverMatrix[1][2], 4);
  EXPECT_EQ(SolverMatrix[2][1], 0);
  // The old first row less a third of the new one: 2 - 4 / 3.
  EXPECT_DOUBLE_EQ(SolverMatrix[2][2], 2 - 4.0 / 3);
}

// A lower row takes the lead only with a strictly larger magnitude. In the first case -2 and 2 tie
// below a 1, so row 2 moves up; in the second the diagonal 2 ties with row 2 and stays.
TEST_F(SolverTest, ATieKeepsTheUpperRow) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> a;
    std::vector<double> top;  // row 1 of the reduced matrix
  } cases[] = {
      {"equal rows below a smaller diagonal", {{1, 0, 1}, {-2, 1, 0}, {2, 0, 3}}, {-2, 1, 0}},
      {"diagonal equal to a row below", {{2, 1, 0}, {2, 0, 1}, {1, 1, 1}}, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.a, {1, 2, 3});
    SolveLinearSystem(3, 1);
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(SolverMatrix[1][j], c.top[static_cast<std::size_t>(j - 1)]);
    // The solution is right whichever row led.
    for (int i = 0; i < 3; ++i) {
      // Multiplies the original matrix by the solution, as the solver has overwritten its own
      // copy; the result must be the right-hand side 1, 2, 3.
      double s = 0;
      for (int j = 0; j < 3; ++j)
        s += c.a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] * SolverRhs[j + 1][1];
      EXPECT_NEAR(s, i + 1, 1e-12);
    }
  }
}

// A pivot is measured against the first one, and a ratio of exactly 1e-9 already counts as
// singular: 1e-6 / 1000 fails although 1e-6 alone looks usable. The last pivot escapes the ratio
// test, so 1e-12 there still solves.
TEST_F(SolverTest, SingularSystemsAreReportedNotSolved) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> a;
    SolveStatus expected;
  } cases[] = {
      {"pivot ratio exactly 1e-9", {{1, 0, 0}, {0, 1e-9, 0}, {0, 0, 1}}, SolveStatus::kSingular},
      {"pivot ratio just above 1e-9",
       {{1, 0, 0}, {0, 1.0000001e-9, 0}, {0, 0, 1}},
       SolveStatus::kSolved},
      {"ratio against the first pivot",
       {{1000, 0, 0}, {0, 1e-6, 0}, {0, 0, 1}},
       SolveStatus::kSingular},
      {"first column all zero", {{0, 1, 0}, {0, 0, 1}, {0, 1, 1}}, SolveStatus::kSingular},
      {"tiny last pivot is not tested",
       {{1, 0, 0}, {0, 1, 0}, {0, 0, 1e-12}},
       SolveStatus::kSolved},
      {"zero last pivot", {{1, 2, 3}, {2, 4, 7}, {1, 2, 4}}, SolveStatus::kSingular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.a, {1, 1, 1});
    EXPECT_EQ(TrySolveLinearSystem(3, 1), c.expected);
    // Loaded again because the first call has already worked on the arrays.
    Load(c.a, {1, 1, 1});
    if (c.expected == SolveStatus::kSingular) {
      EXPECT_THROW(SolveLinearSystem(3, 1), RunError);
    } else {
      EXPECT_NO_THROW(SolveLinearSystem(3, 1));
    }
  }
}

TEST_F(SolverTest, OrderOneDividesWithoutRatioTest) {
  Load({{4}}, {2});
  // Set after Load, which would have cleared it. Both columns are divided by 4, giving 0.5 and 2.
  SolverRhs[1][2] = 8;
  SolveLinearSystem(1, 2);
  EXPECT_EQ(SolverRhs[1][1], 0.5);
  EXPECT_EQ(SolverRhs[1][2], 2);
  // Even without a ratio test, a zero coefficient must be reported and not divided by.
  Load({{0}}, {2});
  EXPECT_EQ(TrySolveLinearSystem(1, 1), SolveStatus::kSingular);
}

TEST_F(SolverTest, UnusedRightHandSidesStayInPlace) {
  Load({{1, 2}, {3, 4}}, {5, 6});
  // Only one right-hand side is solved below, so the row exchange must leave columns 2 to 6 alone.
  SolverRhs[1][2] = 7;
  SolverRhs[2][2] = 8;
  SolverRhs[2][6] = 9;
  SolveLinearSystem(2, 1);
  EXPECT_EQ(SolverRhs[1][2], 7);  // not exchanged with row 2
  EXPECT_EQ(SolverRhs[2][2], 8);
  EXPECT_EQ(SolverRhs[2][6], 9);
}

TEST_F(SolverTest, ClearTouchesOnlyTheSystem) {
  // Entries just outside a system of order 2 must survive the clearing, while column 6 of row 2
  // belongs to it and is zeroed.
  SolverMatrix[1][3] = 5;
  SolverMatrix[3][1] = 5;
  SolverMatrix[2][2] = 5;
  SolverRhs[2][6] = 5;
  SolverRhs[3][1] = 5;
  ClearLinearSystem(2);
  EXPECT_EQ(SolverMatrix[1][3], 5);
  EXPECT_EQ(SolverMatrix[3][1], 5);
  EXPECT_EQ(SolverMatrix[2][2], 0);
  EXPECT_EQ(SolverRhs[2][6], 0);
  EXPECT_EQ(SolverRhs[3][1], 5);
}

// The largest sizes allowed are 52 unknowns and 6 right-hand sides, both used in the random test
// below. A bad size throws even from TrySolveLinearSystem; it is not a SolveStatus.
TEST_F(SolverTest, SizesBeyondTheArraysAreErrors) {
  EXPECT_THROW(SolveLinearSystem(0, 1), RunError);
  EXPECT_THROW(SolveLinearSystem(53, 1), RunError);
  EXPECT_THROW(SolveLinearSystem(2, 7), RunError);
  EXPECT_THROW(TrySolveLinearSystem(53, 1), RunError);
}

TEST_F(SolverTest, RandomSystemsMatchAnIndependentSolution) {
  struct Case {
    int n;
    int m;
  } cases[] = {{2, 1}, {20, 5}, {50, 6}, {52, 1}};
  // The fixed seed repeats the same systems from run to run, so a failure can be reproduced.
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> entry(-1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const auto n = static_cast<std::size_t>(c.n);
    const auto m = static_cast<std::size_t>(c.m);
    std::vector<std::vector<long double>> a(n, std::vector<long double>(n));
    std::vector<std::vector<long double>> b(n, std::vector<long double>(m));
    ClearLinearSystem(static_cast<std::uint8_t>(c.n));
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        // A strong diagonal keeps the system well conditioned.
        const double v = entry(gen) + (i == j ? 0.5 * c.n * (entry(gen) > 0 ? 1 : -1) : 0);
        // The same double goes into both copies, and long double holds it exactly, so the two
        // solvers start from identical systems.
        a[i][j] = v;
        SolverMatrix[static_cast<long>(i) + 1][static_cast<long>(j) + 1] = v;
      }
      for (std::size_t k = 0; k < m; ++k) {
        const double v = 10 * entry(gen);
        b[i][k] = v;
        SolverRhs[static_cast<long>(i) + 1][static_cast<long>(k) + 1] = v;
      }
    }
    SolveLinearSystem(static_cast<std::uint8_t>(c.n), static_cast<std::uint8_t>(c.m));
    // Works from its own copies, since the solver has replaced the global arrays with its results.
    const auto x = ReferenceSolve(a, b);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t k = 0; k < m; ++k) {
        EXPECT_NEAR(SolverRhs[static_cast<long>(i) + 1][static_cast<long>(k) + 1],
                    static_cast<double>(x[i][k]), 1e-11);
      }
    }
  }
}

}  // namespace
