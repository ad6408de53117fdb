#include "figures/solver.h"

#include <cmath>
#include <string>
#include <utility>

#include "shell/error.h"
#include "shell/state.h"

namespace {

// A pivot this small against the first one means the system is singular.
constexpr double kPivotRatio = 1e-9;

void RequireOrder(std::uint8_t n, std::uint8_t m) {
  if (n < 1 || n > 52 || m > 6) {
    throw RunError("Линейная система вне допустимых размеров: порядок " + std::to_string(n) +
                   ", правых частей " + std::to_string(m));
  }
}

}  // namespace

void ClearLinearSystem(std::uint8_t n) {
  for (int i = 1; i <= n; ++i) {
    for (int c = 1; c <= 6; ++c) SolverRhs[i][c] = 0;
    for (int j = 1; j <= n; ++j) SolverMatrix[i][j] = 0;
  }
}

SolveStatus TrySolveLinearSystem(std::uint8_t n, std::uint8_t m) {
  RequireOrder(n, m);
  auto& a = SolverMatrix;
  auto& b = SolverRhs;

  for (int k = 1; k < n; ++k) {
    // Strictly greater: a tie keeps the upper row, the diagonal first.
    double best = std::fabs(a[k][k]);
    int pivot = 0;
    for (int i = k + 1; i <= n; ++i) {
      if (std::fabs(a[i][k]) > best) {
        best = std::fabs(a[i][k]);
        pivot = i;
      }
    }
    if (pivot != 0) {
      for (int j = k; j <= n; ++j) std::swap(a[k][j], a[pivot][j]);
      for (int c = 1; c <= m; ++c) std::swap(b[k][c], b[pivot][c]);
    }
    // A zero first column makes the ratio 0/0; it is as singular as a
    // small pivot. NaN fails the comparison and counts as singular too.
    if (a[1][1] == 0) return SolveStatus::kSingular;
    const double ratio = std::fabs(a[k][k] / a[1][1]);
    if (!(ratio > kPivotRatio)) return SolveStatus::kSingular;

    for (int i = k + 1; i <= n; ++i) {
      const double f = a[i][k] / a[k][k];
      a[i][k] = 0;
      for (int j = k + 1; j <= n; ++j) a[i][j] = a[i][j] - f * a[k][j];
      for (int c = 1; c <= m; ++c) b[i][c] = b[i][c] - f * b[k][c];
    }
  }

  if (a[n][n] == 0) return SolveStatus::kSingular;
  for (int c = 1; c <= m; ++c) b[n][c] = b[n][c] / a[n][n];
  for (int i = n - 1; i >= 1; --i) {
    for (int c = 1; c <= m; ++c) {
      double s = 0;
      for (int j = i + 1; j <= n; ++j) s = s + a[i][j] * b[j][c];
      b[i][c] = (b[i][c] - s) / a[i][i];
    }
  }
  return SolveStatus::kSolved;
}

void SolveLinearSystem(std::uint8_t n, std::uint8_t m) {
  if (TrySolveLinearSystem(n, m) == SolveStatus::kSingular) {
    throw RunError("Система линейных уравнений вырождена (порядок " + std::to_string(n) + ")");
  }
}
