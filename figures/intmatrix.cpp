/*
 * Computes with small 1-based vectors and matrices and prints matrices as LaTeX. Integer results
 * are accumulated in 64 bits and narrowed by To32; a value out of range ends in Overflow, which
 * throws. Determinant takes its sign rule from the global DetPermFlag, TableCrossNorm reads the
 * global point table, and InverseMatrix3 leaves its result in the global InverseMatrix, so a later
 * call replaces it. The two public writers only pick font and spacing before handing over to
 * WriteMatrixRows.
 */
#include "figures/intmatrix.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

[[noreturn]] void Overflow(const char* where) {
  throw RunError(std::string("Целочисленное переполнение: ") + where);
}

std::int64_t Mul(std::int64_t a, std::int64_t b, const char* where) {
  std::int64_t r = 0;
  // The builtin returns true when the exact product does not fit, so the wrapped r is never
  // returned.
  if (__builtin_mul_overflow(a, b, &r)) Overflow(where);
  return r;
}

std::int64_t Add(std::int64_t a, std::int64_t b, const char* where) {
  std::int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) Overflow(where);
  return r;
}

std::int32_t To32(std::int64_t v, const char* where) {
  if (v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max()) {
    Overflow(where);
  }
  return static_cast<std::int32_t>(v);
}

// Cofactor expansion down column `col` over the rows still in `rows`; the
// minor of a row keeps the other rows in order, as the recursive copy did.
std::int64_t ExpandDown(const IntMatrix64& m, const std::vector<int>& rows, int col,
                        std::int64_t s) {
  const char* where = "определитель";
  const std::size_t n = rows.size();
  // Column and row count move together: each level drops one row and advances one column, so the
  // last row meets the last column.
  if (n == 1) return m[rows[0]][col];
  if (n == 2) {
    // With s = -1 this is ad - bc, with s = 1 the permanent ad + bc.
    return Add(Mul(m[rows[0]][col], m[rows[1]][col + 1], where),
               Mul(s, Mul(m[rows[1]][col], m[rows[0]][col + 1], where), where), where);
  }
  std::int64_t sum = 0;
  std::int64_t sign = 1;
  std::vector<int> minor(n - 1);
  for (std::size_t d = 0; d < n; ++d) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (i != d) minor[k++] = rows[i];
    }
    const std::int64_t sub = ExpandDown(m, minor, col + 1, s);
    sum = Add(sum, Mul(sign, Mul(m[rows[d]][col], sub, where), where), where);
    // For s = -1 the signs run 1, -1, 1 down the column; for s = 1 they stay 1.
    sign *= s;
  }
  return sum;
}

// The cyclic neighbour of an index 1..3 (i + 1 and i - 1 taken in 1..3).
int Next3(int i) { return i % 3 + 1; }
// Adding 1 instead of subtracting keeps the operand of % positive: 1 gives 2 % 3 + 1 = 3, and 3
// gives 4 % 3 + 1 = 2.
int Prev3(int i) { return (i + 1) % 3 + 1; }

}  // namespace

void AddVec3(IntVector3 a, IntVector3 b, IntVector3& c) {
  // Widening a[i] first makes the sum 64-bit; a and b are copies, so c may be either argument.
  for (int i = 1; i <= 3; ++i) c[i] = To32(std::int64_t{a[i]} + b[i], "сумма векторов");
}

void CrossVec3(IntVector3 a, IntVector3 b, IntVector3& c) {
  for (int i = 1; i <= 3; ++i) {
    const int j = Next3(i);
    const int k = Next3(j);
    c[i] = To32(std::int64_t{a[j]} * b[k] - std::int64_t{a[k]} * b[j], "векторное произведение");
  }
}

std::int32_t DotVec3(IntVector3 a, IntVector3 b) {
  std::int64_t s = 0;
  for (int i = 1; i <= 3; ++i) s += std::int64_t{a[i]} * b[i];
  return To32(s, "скалярное произведение");
}

double LengthVec3(IntVector3 a) {
  std::int64_t s = 0;
  for (int i = 1; i <= 3; ++i) s = Add(s, std::int64_t{a[i]} * a[i], "длина вектора");
  return std::sqrt(static_cast<double>(s));
}

// Wraps by a single subtraction, so the input must lie in 0..6: 5 gives 2, but 7 would give 4.
int WrapIndex3(int i) {
  if (i == 0) return 3;
  return i > 3 ? i - 3 : i;
}

int WrapIndex7(int i) { return i > 7 ? i - 7 : i; }

void ClearMatrix(IntMatrix64& m, int n) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) m[i][j] = 0;
  }
}

void MatrixMinor(IntMatrix64 m, IntMatrix64& d, int n, int r, int c) {
  for (int i = 1; i <= n - 1; ++i) {
    // Indexes from r on skip one row: with r = 2, rows 1, 2, 3 of d come from 1, 3, 4 of m.
    const int si = i < r ? i : i + 1;
    for (int j = 1; j <= n - 1; ++j) d[i][j] = m[si][j < c ? j : j + 1];
  }
}

std::int32_t Determinant(const IntMatrix64& m, int n) {
  // ExpandDown needs at least one row, since it sizes its minor as n - 1.
  if (n <= 0) return 0;
  std::vector<int> rows(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) rows[static_cast<std::size_t>(i)] = i + 1;
  const std::int64_t s = DetPermFlag != 0 ? -1 : 1;
  return To32(ExpandDown(m, rows, 1, s), "определитель");
}

void MatrixProduct(IntMatrix64 a, IntMatrix64 b, int n, IntMatrix64& c) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      std::int64_t s = 0;
      for (int k = 1; k <= n; ++k) {
        s = Add(s, std::int64_t{a[i][k]} * b[k][j], "произведение матриц");
      }
      // Written entry by entry, so an overflow leaves the earlier entries of c already replaced.
      c[i][j] = To32(s, "произведение матриц");
    }
  }
}

void RealMatrixProduct(RealMatrix4 a, RealMatrix4 b, int n, RealMatrix4& c) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      double s = 0;
      for (int k = 1; k <= n; ++k) s = s + a[i][k] * b[k][j];
      c[i][j] = s;
    }
  }
}

std::int32_t Determinant3(const IntMatrix3& m) {
  const char* where = "определитель 3x3";
  std::int64_t s = 0;
  for (int a = 1; a <= 3; ++a) {
    const int b = Next3(a);
    const int c = Next3(b);
    // Each a gives one falling and one rising diagonal: a = 1 adds m11 m22 m33 and subtracts m13
    // m22 m31.
    s = Add(s, Mul(Mul(m[1][a], m[2][b], where), m[3][c], where), where);
    s = Add(s, -Mul(Mul(m[1][c], m[2][b], where), m[3][a], where), where);
  }
  return To32(s, where);
}

void InverseMatrix3(const IntMatrix3& m) {
  const std::int32_t det = Determinant3(m);
  // Checked before the first write, so a singular matrix leaves InverseMatrix as it was.
  if (det == 0) throw RunError("Обращение вырожденной матрицы 3x3");
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // Cyclic indexes build the sign into the cofactor: i = 1, j = 2 gives m23 m31 - m21 m33,
      // with no separate factor of -1.
      const std::int64_t cof = std::int64_t{m[Next3(i)][Next3(j)]} * m[Prev3(i)][Prev3(j)] -
                               std::int64_t{m[Next3(i)][Prev3(j)]} * m[Prev3(i)][Next3(j)];
      // The swapped indexes transpose the cofactors, as the inverse requires; the cast makes the
      // division real.
      InverseMatrix[j][i] = static_cast<double>(cof) / det;
    }
  }
}

double TableCrossNorm(int p0, int p1, int p2, int p3) {
  // Four elements let the indexes 1..3 be used directly; element 0 stays unused.
  std::array<std::int64_t, 4> u{}, v{};
  for (int i = 1; i <= 3; ++i) {
    u[static_cast<std::size_t>(i)] = std::int64_t{PointCoords3D[i][p1]} - PointCoords3D[i][p0];
    v[static_cast<std::size_t>(i)] = std::int64_t{PointCoords3D[i][p2]} - PointCoords3D[i][p3];
  }
  double s = 0;
  for (int i = 1; i <= 3; ++i) {
    const auto j = static_cast<std::size_t>(Next3(i));
    const auto k = static_cast<std::size_t>(Next3(Next3(i)));
    const double w = static_cast<double>(u[j] * v[k] - u[k] * v[j]);
    s = s + w * w;
  }
  return std::sqrt(s);
}

void FillMatrixMarks(std::int32_t value, int n, IntMatrix64 s, IntMatrix64& d) {
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      // A nonzero mark is never overwritten, so over repeated calls an entry keeps the first
      // nonzero value it got.
      if (s[i][j] != 0 && d[i][j] == 0) d[i][j] = value;
    }
  }
}

int MatrixHasGap(const IntMatrix64& m, int n) {
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (m[i][j] == 0) return 1;
    }
  }
  return 0;
}

void SwapVertices(IntMatrix64& m, int a, int b) {
  for (int j = 1; j <= 64; ++j) std::swap(m[a][j], m[b][j]);
  // Columns follow rows so that both ends of every edge are renumbered: m[a][b] ends up with the
  // old m[b][a].
  for (int i = 1; i <= 64; ++i) std::swap(m[i][a], m[i][b]);
}

namespace {

// A matrix stands between round brackets; its determinant between the bars
// of a ruled tabular.
template <typename Matrix>
void WriteMatrixRows(MatrixMeaning meaning, const char* size, const char* colsep, int n,
                     const Matrix& m) {
  const bool bars = meaning == MatrixMeaning::Determinant;
  // colsep is written only for the barred tabular; the bracketed array sets its own fixed
  // \arraycolsep.
  TexWrite(std::string(bars ? colsep : "") + size +
           (bars ? "$\\begin{tabular}{|" : "\\arraycolsep=3pt$\\left(\\begin{array}{"));
  for (int j = 1; j <= n; ++j) TexWrite("l");
  TexWriteLn(bars ? "|}" : "}");
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j < n; ++j) {
      TexNum(m[i][j]);
      TexWrite(" & ");
    }
    // The last entry stands outside the loop so that no " & " follows it and opens an extra
    // column.
    TexNum(m[i][n]);
    TexWriteLn("\\\\ ");
  }
  TexWriteLn(bars ? "\\end{tabular}$\\ \\ " : "\\end{array}\\right)$\\ \\ ");
}

}  // namespace

void WriteIntMatrix(MatrixMeaning meaning, int mode, int n, const IntMatrix64& m) {
  const char* size = mode == 2 ? "\\small" : mode == 3 ? "" : "\\scriptsize";
  WriteMatrixRows(meaning, size, mode == 3 ? "\\tabcolsep=3pt" : "\\tabcolsep=2pt", n, m);
}

void WriteRealMatrix(MatrixMeaning meaning, int n, const RealMatrix4& m) {
  WriteMatrixRows(meaning, "", "\\tabcolsep=3pt", n, m);
}
