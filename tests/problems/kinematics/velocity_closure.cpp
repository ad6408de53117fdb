/*
 * Probes the residuals at zero and at each unit vector to recover the matrix, then solves by
 * Gauss-Jordan elimination, choosing the largest pivot in each column.
 */
#include "tests/problems/kinematics/velocity_closure.h"

#include <cmath>
#include <utility>

AffineSolution SolveAffine(int n, const AffineResiduals& residuals) {
  const std::vector<double> r0 = residuals(std::vector<double>(n, 0.0));
  // Columns of the matrix from unit steps; the right side is -r0.
  std::vector<std::vector<double>> m(n, std::vector<double>(n + 1));
  for (int j = 0; j < n; ++j) {
    std::vector<double> unit(n, 0.0);
    unit[j] = 1;
    const std::vector<double> r = residuals(unit);
    for (int i = 0; i < n; ++i) m[i][j] = r[i] - r0[i];
  }
  for (int i = 0; i < n; ++i) m[i][n] = -r0[i];
  AffineSolution s;
  std::vector<int> pivotCol;
  int row = 0;
  for (int col = 0; col < n && row < n; ++col) {
    int best = row;
    for (int i = row; i < n; ++i) {
      if (std::abs(m[i][col]) > std::abs(m[best][col])) best = i;
    }
    // A column without a usable pivot is skipped and row stays put, so its unknown keeps the value
    // 0 in x and the rank ends below n.
    if (std::abs(m[best][col]) < 1e-9) continue;
    std::swap(m[best], m[row]);
    for (int i = 0; i < n; ++i) {
      if (i == row) continue;
      const double f = m[i][col] / m[row][col];
      for (int k = col; k <= n; ++k) m[i][k] -= f * m[row][k];
    }
    pivotCol.push_back(col);
    ++row;
  }
  s.rank = row;
  s.x.assign(n, 0.0);
  // Elimination cleared the other pivot columns from row i, so one division gives the unknown.
  for (int i = 0; i < row; ++i) s.x[pivotCol[i]] = m[i][n] / m[i][pivotCol[i]];
  return s;
}
