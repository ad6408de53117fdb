// Matrix algebra and the determinant of D: every distinct variant of both
// kinds by exact arithmetic from the printed A, B, C, and the text read back.
#include "problems/algebra/matrix_algebra.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

/// A 3 x 3 integer matrix for the sweeps (fixed size: half a million of them).
using Exact3 = std::array<std::array<std::int64_t, 3>, 3>;

Exact3 ToExact(const IntMatrix3& m) {
  Exact3 e;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j)
      e[i][j] = m[static_cast<int>(i) + 1][static_cast<int>(j) + 1];
  }
  return e;
}

/// The determinant by fraction-free elimination with row exchanges.
std::int64_t EliminationDet(Exact3 m) {
  __int128 previous = 1;
  int sign = 1;
  for (std::size_t k = 0; k < 3; ++k) {
    std::size_t pivot = k;
    while (pivot < 3 && m[pivot][k] == 0) ++pivot;
    if (pivot == 3) return 0;
    if (pivot != k) std::swap(m[pivot], m[k]), sign = -sign;
    for (std::size_t i = k + 1; i < 3; ++i) {
      for (std::size_t j = k + 1; j < 3; ++j) {
        m[i][j] = static_cast<std::int64_t>(
            (__int128{m[k][k]} * m[i][j] - __int128{m[i][k]} * m[k][j]) / previous);
      }
    }
    previous = m[k][k];
  }
  return sign * m[2][2];
}

/// The adjugate by 2 x 2 cofactors: B adj(B) = det(B) I.
Exact3 Adjugate(const Exact3& b) {
  Exact3 adj;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      const std::size_t r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
      adj[i][j] = b[r1][c1] * b[r2][c2] - b[r1][c2] * b[r2][c1];
    }
  }
  return adj;
}

/// What one variant must satisfy, checked from its A, B and C alone: n B^{-1}
/// integral, D = AB + kind n B^{-1} + C, det D by elimination, and for kind 1
/// D triangular (upper for P5 = 2). "" when it holds.
std::string CheckVariant(int kind, int p5, const MatrixAlgebra& r) {
  const Exact3 a = ToExact(r.a), b = ToExact(r.b), c = ToExact(r.c), d = ToExact(r.d);
  const std::int64_t detB = EliminationDet(b);
  if (detB != EliminationDet(a) || !(detB == -1 || detB == 1 || detB == 2)) return "det A, det B";
  if (r.n != std::abs(detB)) return "n";
  const Exact3 adj = Adjugate(b);
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      const std::int64_t scaled = kind * r.n * adj[i][j];
      if (scaled % detB != 0) return "n B^{-1} not integral";
      std::int64_t expected = scaled / detB + c[i][j];
      for (std::size_t k = 0; k < 3; ++k) expected += a[i][k] * b[k][j];
      if (expected != d[i][j]) return "D";
      const bool lower = p5 == 2 ? i > j : i < j;
      if (kind == 1 && lower && d[i][j] != 0) return "not triangular";
    }
  }
  if (EliminationDet(d) != r.detD) return "det D";
  return "";
}

/// Whether a product of three entries of D, a term of its determinant, leaves 32 bits.
bool TermBeyond32Bits(const IntMatrix3& d) {
  const int perms[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
  for (const auto& p : perms) {
    const std::int64_t term = std::int64_t{d[1][p[0]]} * d[2][p[1]] * d[3][p[2]];
    if (term != static_cast<std::int32_t>(term)) return true;
  }
  return false;
}

std::int64_t LargestEntry(const IntMatrix3& m) {
  std::int64_t largest = 0;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) largest = std::max(largest, std::abs(std::int64_t{m[i][j]}));
  }
  return largest;
}

// P1 enters through q1 and P1 div 10 (seven pairs), P2 through P2 div 10,
// P3 and P4 through their ceilings by 3: one representative of each.
constexpr int kP1[] = {1, 5, 9, 10, 13, 17, 20};
constexpr int kP2[] = {1, 10, 20};
constexpr int kP34[] = {3, 6, 9, 12, 15};

// Every distinct variant of problem 10 (P6 up to 33, P7 up to 32) is built,
// also those whose determinant has terms beyond 32 bits: the kits
// compute in 64, and det D itself stays near 1.2 million.
TEST(MatrixAlgebra, EveryVariantOfProblemTenIsBuiltAndExact) {
  std::int64_t largestD = 0, largestB = 0, largestDet = 0;
  int checked = 0, wide = 0;
  for (int p1 : kP1)
    for (int p2 : kP2)
      for (int p3 : kP34)
        for (int p4 : kP34)
          for (int p6 = 1; p6 <= 33; ++p6)
            for (int p7 = 1; p7 <= 32; ++p7) {
              const MatrixAlgebra r = BuildMatrixAlgebra(0, p1, p2, p3, p4, 1, p6, p7);
              const std::string failure = CheckVariant(0, 1, r);
              if (!failure.empty()) {
                ADD_FAILURE() << failure << " at " << p1 << " " << p2 << " " << p3 << " " << p4
                              << " " << p6 << " " << p7;
                return;
              }
              largestD = std::max(largestD, LargestEntry(r.d));
              largestB = std::max(largestB, LargestEntry(r.b));
              largestDet = std::max(largestDet, std::abs(std::int64_t{r.detD}));
              wide += TermBeyond32Bits(r.d);
              ++checked;
            }
  EXPECT_EQ(checked, 554400);
  EXPECT_EQ(wide, 172971);  // a third of the distinct variants
  EXPECT_EQ(largestB, 8642);
  EXPECT_EQ(largestD, 997322);  // seven characters at most, as printed
  EXPECT_EQ(largestDet, 1216028);
}

TEST(MatrixAlgebra, EveryVariantOfProblemSevenIsTriangularAndExact) {
  std::int64_t largestDet = 0;
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 : kP2)
      for (int p3 : kP34)
        for (int p4 : kP34)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p6 = 1; p6 <= 2; ++p6)
              for (int p7 = 1; p7 <= 2; ++p7) {
                const MatrixAlgebra r = BuildMatrixAlgebra(1, p1, p2, p3, p4, p5, p6, p7);
                const std::string failure = CheckVariant(1, p5, r);
                if (!failure.empty()) {
                  ADD_FAILURE() << failure << " at " << p1 << " " << p2 << " " << p3 << " " << p4
                                << " " << p5 << " " << p6 << " " << p7;
                  return;
                }
                largestDet = std::max(largestDet, std::abs(std::int64_t{r.detD}));
              }
  EXPECT_EQ(largestDet, 122931);
}

class MatrixAlgebraTest : public AlgGeomTest {};

// The printed text read back (every variant of problem 7, a sample of P6 and
// P7 for problem 10): D in the answer is AB + n B^{-1} + C of the printed
// matrices and coefficient, the last cell its determinant.
TEST_F(MatrixAlgebraTest, AnswerCellsFollowFromThePrintedMatrices) {
  for (int index : {7, 10}) {
    SCOPED_TRACE(index);
    const int kind = index == 7 ? 1 : 0;
    const std::vector<int> p5s = kind == 1 ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{1};
    const std::vector<int> p67s = kind == 1 ? std::vector<int>{1, 2} : std::vector<int>{1, 17, 33};
    Head(index);
    for (int p1 : kP1)
      for (int p2 : kP2)
        for (int p3 : kP34)
          for (int p4 : kP34)
            for (int p5 : p5s)
              for (int p6 : p67s)
                for (int p7 : p67s) {
                  TexFile.OpenMemory();
                  AnswersFile.OpenMemory();
                  const AlgWritten w = Variant(index, {p1, p2, p3, p4, p5, p6, p7 == 33 ? 32 : p7});
                  // The spacing 3 and 1, A, B, C, kind 1: n unless 1 and B^{-1}; the skip 1.
                  const std::vector<std::int64_t> v = IntegersIn(w.main);
                  const std::vector<std::int64_t> cells = IntegersIn(w.ans);
                  const std::size_t size = kind == 0 ? 30 : v.size() == 32 ? 32 : 31;
                  bool ok = v.size() == size && cells.size() == 11;
                  if (ok) {
                    Matrix m[3];
                    for (std::size_t k = 0; k < 3; ++k) {
                      m[k].assign(3, std::vector<std::int64_t>(3));
                      for (std::size_t i = 0; i < 9; ++i) m[k][i / 3][i % 3] = v[2 + 9 * k + i];
                    }
                    const std::int64_t n = kind == 0 ? 0 : size == 32 ? v[29] : 1;
                    const std::int64_t det = ExactDet(m[1]);
                    Matrix d = Times(m[0], m[1]);
                    Exact3 b;
                    for (std::size_t i = 0; i < 3; ++i)
                      std::copy_n(m[1][i].begin(), 3, b[i].begin());
                    const Exact3 adj = Adjugate(b);
                    for (std::size_t i = 0; i < 3; ++i) {
                      for (std::size_t j = 0; j < 3; ++j) {
                        d[i][j] += n * adj[i][j] / det + m[2][i][j];
                        ok = ok && n * adj[i][j] % det == 0 && cells[1 + 3 * i + j] == d[i][j];
                      }
                    }
                    ok = ok && cells[10] == ExactDet(d) && cells[0] == 1;
                  }
                  if (!ok) {
                    ADD_FAILURE() << w.main << w.ans;
                    return;
                  }
                }
  }
}

}  // namespace
