/*
 * Checks the integer and real matrix routines: vectors, determinants and permanents, inverses,
 * products, minors, marks, and the TeX text of the matrix writers. Inputs are built by Matrix,
 * Matrix3 and Vec, whose indexes count from 1, and results are compared with hand-worked numbers
 * or with a second way of computing them. Some routines work through globals: DetPermFlag has to
 * be set before Determinant is called, InverseMatrix3 leaves its result in InverseMatrix, and
 * TableCrossNorm reads PointCoords3D. The writers are checked by reopening TexFile in memory and
 * comparing the whole main text.
 */
#include "figures/intmatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "tests/test_support.h"

namespace {

class IntMatrixTest : public StateTest {};

// The big matrices live on the heap; a test may hold several.
std::unique_ptr<IntMatrix64> Matrix(std::initializer_list<std::initializer_list<int>> rows) {
  // The first listed number goes to [1][1]. The order is not stored, so callers pass it separately
  // to the routine under test.
  auto m = std::make_unique<IntMatrix64>();
  int i = 1;
  for (const auto& row : rows) {
    int j = 1;
    for (int v : row) (*m)[i][j++] = v;
    ++i;
  }
  return m;
}

IntMatrix3 Matrix3(std::initializer_list<std::initializer_list<int>> rows) {
  IntMatrix3 m;
  int i = 1;
  for (const auto& row : rows) {
    int j = 1;
    for (int v : row) m[i][j++] = v;
    ++i;
  }
  return m;
}

IntVector3 Vec(int x, int y, int z) {
  IntVector3 v;
  v[1] = x;
  v[2] = y;
  v[3] = z;
  return v;
}

TEST_F(IntMatrixTest, Vectors) {
  IntVector3 c;
  AddVec3(Vec(1, 2, 3), Vec(4, -5, 6), c);
  EXPECT_EQ(c[1], 5);
  EXPECT_EQ(c[2], -3);
  EXPECT_EQ(c[3], 9);
  CrossVec3(Vec(1, 0, 0), Vec(0, 1, 0), c);  // x cross y = z
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 0);
  EXPECT_EQ(c[3], 1);
  CrossVec3(Vec(2, 3, 4), Vec(5, 6, 7), c);
  EXPECT_EQ(c[1], 3 * 7 - 4 * 6);
  EXPECT_EQ(c[2], 4 * 5 - 2 * 7);
  EXPECT_EQ(c[3], 2 * 6 - 3 * 5);
  // 2 * 5 + 3 * 6 - 4 * 7 = 0, a perpendicular pair.
  EXPECT_EQ(DotVec3(Vec(2, 3, 4), Vec(5, 6, -7)), 0);
  EXPECT_EQ(LengthVec3(Vec(2, -3, 6)), 7);
  // The sum of squares does not wrap around.
  EXPECT_DOUBLE_EQ(LengthVec3(Vec(50000, 50000, 0)), 50000 * std::sqrt(2.0));
  // 2.5e9 does not fit a 32-bit int, so the product is an error, while the length above is still
  // representable as a double.
  EXPECT_THROW(DotVec3(Vec(50000, 0, 0), Vec(50000, 0, 0)), RunError);
}

TEST_F(IntMatrixTest, WrapIndexes) {
  // The result stays in 1 to 3, or 1 to 7 below: multiples map to the upper end and not to 0, so
  // it can index a 1-based array directly.
  EXPECT_EQ(WrapIndex3(0), 3);
  EXPECT_EQ(WrapIndex3(2), 2);
  EXPECT_EQ(WrapIndex3(4), 1);
  EXPECT_EQ(WrapIndex3(6), 3);
  EXPECT_EQ(WrapIndex7(7), 7);
  EXPECT_EQ(WrapIndex7(8), 1);
  EXPECT_EQ(WrapIndex7(14), 7);
}

TEST_F(IntMatrixTest, DeterminantAndPermanentOfTheSmallExample) {
  const auto m = Matrix({{1, 2}, {3, 4}});
  DetPermFlag = 1;
  // With the flag at 1 the products are signed, 1 * 4 - 2 * 3 = -2; with the flag at 0 they are
  // all added, 4 + 6 = 10.
  EXPECT_EQ(Determinant(*m, 2), -2);
  DetPermFlag = 0;
  EXPECT_EQ(Determinant(*m, 2), 10);
  EXPECT_EQ(Determinant(*m, 1), 1);
  // Order 0 yields 0 here, not the 1 that is the usual convention for an empty determinant.
  EXPECT_EQ(Determinant(*m, 0), 0);
}

TEST_F(IntMatrixTest, PermanentOfAllOnesIsTheFactorial) {
  auto ones = std::make_unique<IntMatrix64>();
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) (*ones)[i][j] = 1;
  }
  DetPermFlag = 0;
  int factorial = 1;
  for (int n = 1; n <= 8; ++n) {
    // Each of the n! products is 1, so the permanent counts the permutations, up to 8! = 40320.
    factorial *= n;
    SCOPED_TRACE(n);
    EXPECT_EQ(Determinant(*ones, n), factorial);
  }
  DetPermFlag = 1;
  // Equal rows make the signed sum vanish, which shows that the flag is read on each call.
  EXPECT_EQ(Determinant(*ones, 4), 0);
}

TEST_F(IntMatrixTest, DeterminantOfLargerMatrices) {
  DetPermFlag = 1;
  // Triangular: the product of the diagonal; with two rows exchanged the
  // sign turns.
  const auto t = Matrix(
      {{2, 5, 7, 1, 3}, {0, 3, 1, 4, 4}, {0, 0, -1, 9, 2}, {0, 0, 0, 4, 8}, {0, 0, 0, 0, 5}});
  // 2 * 3 * -1 * 4 * 5 = -120; the entries above the diagonal must not contribute.
  EXPECT_EQ(Determinant(*t, 5), -120);
  auto s = std::make_unique<IntMatrix64>(*t);
  for (int j = 1; j <= 5; ++j) std::swap((*s)[2][j], (*s)[4][j]);
  EXPECT_EQ(Determinant(*s, 5), 120);
}

TEST_F(IntMatrixTest, DeterminantAgreesWithTheRuleOfSarrus) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> entry(-20, 20);
  DetPermFlag = 1;
  auto big = std::make_unique<IntMatrix64>();
  for (int trial = 0; trial < 50; ++trial) {
    IntMatrix3 m;
    for (int i = 1; i <= 3; ++i) {
      // One random entry goes into both matrices, so the general routine and the order-3 routine
      // see the same input. With entries up to 20 no sum of six products exceeds 48000, far from
      // overflow.
      for (int j = 1; j <= 3; ++j) (*big)[i][j] = m[i][j] = entry(gen);
    }
    EXPECT_EQ(Determinant(*big, 3), Determinant3(m));
  }
}

TEST_F(IntMatrixTest, InverseTimesMatrixIsIdentity) {
  std::mt19937 gen(11);
  std::uniform_int_distribution<int> entry(-9, 9);
  for (int trial = 0; trial < 30; ++trial) {
    IntMatrix3 m;
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) m[i][j] = entry(gen);
    }
    // A singular matrix has no inverse and would throw, so it is left out of the identity check.
    if (Determinant3(m) == 0) continue;
    InverseMatrix3(m);
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        double s = 0;
        // InverseMatrix is a shared global, so the check has to finish before the next
        // InverseMatrix3 call replaces it.
        for (int k = 1; k <= 3; ++k) s += m[i][k] * InverseMatrix[k][j];
        EXPECT_NEAR(s, i == j ? 1 : 0, 1e-12);
      }
    }
  }
  // The second row is twice the first, so the determinant is 0.
  EXPECT_THROW(InverseMatrix3(Matrix3({{1, 2, 3}, {2, 4, 6}, {0, 1, 1}})), RunError);
}

TEST_F(IntMatrixTest, OverflowIsDetectedAndIntermediatesDoNotOverflow) {
  DetPermFlag = 1;
  // Each product is 1e10, the determinant 0: no 32-bit intermediate.
  EXPECT_EQ(Determinant(*Matrix({{100000, 100000}, {100000, 100000}}), 2), 0);
  EXPECT_EQ(Determinant3(Matrix3({{100000, 100000, 1}, {100000, 100000, 1}, {0, 0, 1}})), 0);
  // Here the result itself is too large, 2.5e9, and must be reported instead of wrapped; the
  // diagonal of 2000s below gives 8e9.
  EXPECT_THROW(Determinant(*Matrix({{50000, 0}, {0, 50000}}), 2), RunError);
  EXPECT_THROW(Determinant3(Matrix3({{2000, 0, 0}, {0, 2000, 0}, {0, 0, 2000}})), RunError);
  IntMatrix64 c;
  EXPECT_THROW(MatrixProduct(*Matrix({{50000}}), *Matrix({{50000}}), 1, c), RunError);
  // Terms of 3.6e9 and -3.6e9 sum to a result that fits.
  MatrixProduct(*Matrix({{60000, 60000}, {1, 1}}), *Matrix({{60000, 0}, {-60000, 0}}), 2, c);
  // 60000 * 60000 - 60000 * 60000 = 0: the range check must apply to the finished sum and not to
  // each term.
  EXPECT_EQ(c[1][1], 0);
  EXPECT_EQ(c[2][1], 0);
}

TEST_F(IntMatrixTest, ProductsMayOverwriteAnInput) {
  auto a = Matrix({{1, 2}, {3, 4}});
  const auto b = Matrix({{0, 1}, {1, 0}});
  // The output is also the left factor. Written in place, [1][1] would become 2 before [1][2] is
  // formed from the old 1, and [1][2] would wrongly be 2.
  MatrixProduct(*a, *b, 2, *a);
  EXPECT_EQ((*a)[1][1], 2);
  EXPECT_EQ((*a)[1][2], 1);
  EXPECT_EQ((*a)[2][1], 4);
  EXPECT_EQ((*a)[2][2], 3);

  RealMatrix4 r, s;
  r[1][1] = 0.5;
  r[1][2] = 2;
  r[2][1] = -1;
  r[2][2] = 1.5;
  s = r;
  // r is multiplied by its own copy and receives the result, so the expected numbers are the
  // square of the old r.
  RealMatrixProduct(r, s, 2, r);
  EXPECT_DOUBLE_EQ(r[1][1], 0.25 - 2);
  EXPECT_DOUBLE_EQ(r[1][2], 1 + 3);
  EXPECT_DOUBLE_EQ(r[2][1], -0.5 - 1.5);
  EXPECT_DOUBLE_EQ(r[2][2], -2 + 2.25);
}

TEST_F(IntMatrixTest, MinorsMarksGapsAndSwaps) {
  const auto m = Matrix({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  auto d = Matrix({{-1, -1}, {-1, -1}});
  // From the order-3 matrix, row 2 and column 1 are struck out, leaving columns 2 and 3 of rows 1
  // and 3.
  MatrixMinor(*m, *d, 3, 2, 1);
  EXPECT_EQ((*d)[1][1], 2);
  EXPECT_EQ((*d)[1][2], 3);
  EXPECT_EQ((*d)[2][1], 8);
  EXPECT_EQ((*d)[2][2], 9);
  MatrixMinor(*m, *d, 1, 1, 1);  // order 1: nothing to copy
  EXPECT_EQ((*d)[1][1], 2);

  const auto s = Matrix({{5, 1, 0}, {1, 5, 1}, {0, 1, 5}});
  auto marks = Matrix({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  // The first argument is the mark to write. The 1s above the diagonal get it, while the 5s on the
  // diagonal and the 1s below it do not.
  FillMatrixMarks(1, 3, *s, *marks);
  EXPECT_EQ((*marks)[1][2], 1);
  EXPECT_EQ((*marks)[2][3], 1);
  EXPECT_EQ((*marks)[1][3], 0);
  EXPECT_EQ((*marks)[2][1], 0);  // upper triangle only
  EXPECT_EQ((*marks)[1][1], 0);
  // [1][3] is still unmarked, which counts as a gap; the second fill closes it with mark 2.
  EXPECT_EQ(MatrixHasGap(*marks, 3), 1);
  FillMatrixMarks(2, 3, *Matrix({{0, 7, 7}, {0, 0, 7}, {0, 0, 0}}), *marks);
  EXPECT_EQ((*marks)[1][2], 1);  // an earlier mark stays
  EXPECT_EQ((*marks)[1][3], 2);
  EXPECT_EQ(MatrixHasGap(*marks, 3), 0);

  auto g = Matrix({{0, 1, 0}, {1, 0, 1}, {0, 1, 0}});
  (*g)[1][64] = 9;
  // Rows and columns are both exchanged: the path 1-2-3 with 2 in the middle becomes one with 1 in
  // the middle. The 9 moves along in column 64, so the exchange spans the full width and not just
  // the vertices in use.
  SwapVertices(*g, 1, 2);
  EXPECT_EQ((*g)[1][2], 1);
  EXPECT_EQ((*g)[1][3], 1);
  EXPECT_EQ((*g)[2][3], 0);
  EXPECT_EQ((*g)[2][64], 9);

  // Only the leading 2 by 2 block is cleared; column 3 keeps its entry.
  ClearMatrix(*g, 2);
  EXPECT_EQ((*g)[1][2], 0);
  EXPECT_EQ((*g)[1][3], 1);
}

TEST_F(IntMatrixTest, CrossNormOfTablePoints) {
  // Points 1..3: origin, (3, 0, 0), (0, 4, 0); u = p2 - p1, v = p3 - p1.
  const int pts[3][3] = {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}};
  for (int p = 1; p <= 3; ++p) {
    // PointCoords3D takes the coordinate first and the point second, both from 1, the reverse of
    // pts.
    for (int i = 1; i <= 3; ++i) PointCoords3D[i][p] = pts[p - 1][i - 1];
  }
  // (3, 0, 0) x (0, 4, 0) = (0, 0, 12), of length 12. Below, the second and third points coincide,
  // so both vectors are equal and the product is 0.
  EXPECT_DOUBLE_EQ(TableCrossNorm(1, 2, 3, 1), 12);
  EXPECT_DOUBLE_EQ(TableCrossNorm(1, 2, 2, 1), 0);
}

// A matrix stands between round brackets, a determinant between bars; the
// mode sets the font of both.
TEST_F(IntMatrixTest, MatrixWritersTexts) {
  const auto m = Matrix({{1, -2}, {30, 4}});
  struct Case {
    MatrixMeaning meaning;
    int mode;
    const char* opening;
    const char* closing;
  } cases[] = {
      {MatrixMeaning::Matrix, 1, "\\scriptsize\\arraycolsep=3pt$\\left(\\begin{array}{ll}",
       "\\end{array}\\right)$\\ \\ "},
      {MatrixMeaning::Matrix, 2, "\\small\\arraycolsep=3pt$\\left(\\begin{array}{ll}",
       "\\end{array}\\right)$\\ \\ "},
      {MatrixMeaning::Matrix, 3, "\\arraycolsep=3pt$\\left(\\begin{array}{ll}",
       "\\end{array}\\right)$\\ \\ "},
      {MatrixMeaning::Determinant, 1, "\\tabcolsep=2pt\\scriptsize$\\begin{tabular}{|ll|}",
       "\\end{tabular}$\\ \\ "},
      {MatrixMeaning::Determinant, 2, "\\tabcolsep=2pt\\small$\\begin{tabular}{|ll|}",
       "\\end{tabular}$\\ \\ "},
      {MatrixMeaning::Determinant, 3, "\\tabcolsep=3pt$\\begin{tabular}{|ll|}",
       "\\end{tabular}$\\ \\ "},
      {MatrixMeaning::Determinant, 0, "\\tabcolsep=2pt\\scriptsize$\\begin{tabular}{|ll|}",
       "\\end{tabular}$\\ \\ "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    // Reopened for every case, so that Main() holds the text of one matrix only.
    TexFile.OpenMemory();
    WriteIntMatrix(c.meaning, c.mode, 2, *m);
    EXPECT_TEXT_EQ(std::string(c.opening) + "\n1 & -2\\\\ \n30 & 4\\\\ \n" + c.closing + "\n",
                   Main());
  }
  TexFile.OpenMemory();
  // The number of l columns follows the order: one here, two above.
  WriteIntMatrix(MatrixMeaning::Determinant, 2, 1, *Matrix({{7}}));
  EXPECT_TEXT_EQ("\\tabcolsep=2pt\\small$\\begin{tabular}{|l|}\n7\\\\ \n\\end{tabular}$\\ \\ \n",
                 Main());

  RealMatrix4 r;
  r[1][1] = 0.5;
  r[1][2] = 1.25;
  r[2][1] = -3;
  r[2][2] = 2.004;
  TexFile.OpenMemory();
  // The real writer takes the order but no mode, and its opening text equals that of mode 3 above.
  // 2.004 comes out as 2 while 1.25 keeps both decimals.
  WriteRealMatrix(MatrixMeaning::Matrix, 2, r);
  EXPECT_TEXT_EQ(
      "\\arraycolsep=3pt$\\left(\\begin{array}{ll}\n0.5 & 1.25\\\\ \n-3 & 2\\\\ \n"
      "\\end{array}\\right)$\\ \\ \n",
      Main());
  TexFile.OpenMemory();
  WriteRealMatrix(MatrixMeaning::Determinant, 2, r);
  EXPECT_TEXT_EQ(
      "\\tabcolsep=3pt$\\begin{tabular}{|ll|}\n0.5 & 1.25\\\\ \n-3 & 2\\\\ \n\\end{tabular}$\\ \\ "
      "\n",
      Main());
}

}  // namespace

namespace {

// A plain TEST that calls ResetState itself. Two entries set at high indexes, [64][64] and
// [52][6], show that clearing reaches beyond the first rows.
TEST(NumericKitStateTest, ResetStateRestoresTheKitsState) {
  GraphMatrix[3][4] = 1;
  WorkMatrixC[64][64] = 2;
  TreeBaseFlag = 1;
  SolverRhsSaved2[52][6] = 3;
  ResetState();
  EXPECT_EQ(GraphMatrix[3][4], 0);
  EXPECT_EQ(WorkMatrixC[64][64], 0);
  EXPECT_EQ(TreeBaseFlag, 0);
  EXPECT_EQ(SolverRhsSaved2[52][6], 0);
}

}  // namespace
