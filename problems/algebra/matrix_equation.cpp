// Matrix equation AX = B ("Алгебра, геометрия" tab, problem 6): a 3 x 2 matrix of unknowns.
#include "problems/algebra/matrix_equation.h"

#include "figures/intmatrix.h"
#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Rows (1, 0, 0), (l1, 1, 0), (l2, l4, l3): its determinant is l3.
IntMatrix3 BuildLowerTriangular3(const SplitParams& s, int p5, int p6) {
  IntMatrix3 l;
  l[1][1] = 1;
  // Quotients above 3 become small negative entries: q3 = 4 gives -2.
  l[2][1] = s.q3 > 3 ? -2 : s.q3;
  l[2][2] = 1;
  l[3][1] = s.q4 > 3 ? -3 : s.q4;
  l[3][2] = NonZeroOr(p6 - 2, -2);
  // This entry is the determinant, so p5 = 2 gives -2 instead of 0 and the matrix stays
  // invertible.
  l[3][3] = NonZeroOr(p5 - 2, -2);
  return l;
}

/// Row 1 += row 3, then column 3 += column 1: the determinant stays.
IntMatrix3 MixMatrix3(IntMatrix3 m) {
  // Row 1 is finished before the columns, because its new first entry goes into column 3. Rows (1,
  // 0, 0), (1, 1, 0), (2, 1, 3) become (3, 1, 6), (1, 1, 1), (2, 1, 5), with determinant 3 both
  // times.
  for (int j = 1; j <= 3; ++j) m[1][j] += m[3][j];
  for (int i = 1; i <= 3; ++i) m[i][3] += m[i][1];
  return m;
}

}  // namespace

// Works backwards from the answer: X is chosen first and B = A X follows, so the solution is
// integral, and the non-zero determinant of A makes it the only one.
MatrixEquation BuildMatrixEquation(int p1, int p2, int p3, int p4, int p5, int p6) {
  const SplitParams s = SplitVariantParams(p1, p2, p3, p4);
  MatrixEquation e;
  e.x[1][1] = NonZeroOr(s.q3 - 2, 3);
  e.x[1][2] = NonZeroOr(s.q4 - 2, -2);
  e.x[2][1] = s.q1 - 3;
  e.x[2][2] = s.q2 - 1;
  e.x[3][1] = NonZeroOr(p5 - 2, 2);
  e.x[3][2] = NonZeroOr(p6 - 2, 1);
  e.a = MixMatrix3(BuildLowerTriangular3(s, p5, p6));
  e.det = Determinant3(e.a);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 2; ++j) {
      int sum = 0;
      for (int k = 1; k <= 3; ++k) sum += e.a[i][k] * e.x[k][j];
      e.b[i][j] = sum;
    }
  }
  return e;
}

void AlgGeom06Head() {
  VariantBoxWidth = 195;
  OpenAnswerTable(8);
  TexWrite(" Решить матричное уравнение.");
  TexWriteAns(" n ");
  for (int i = 1; i <= 6; ++i) TexTextNumAns(" &$x_", "$ ", i);
  TexWriteAns("&Det");
  EndRowCiteTextbookC(39);
}

void AlgGeom06Variant() {
  const MatrixEquation e = BuildMatrixEquation(VariantParam1, VariantParam2, VariantParam3,
                                               VariantParam4, VariantParam5, VariantParam6);
  TexWriteLn("\\arraycolsep=4pt");
  TexWrite("\\noindent $\\arraycolsep=3pt\\left[\\begin{array}{rrr}");
  for (int i = 1; i <= 3; ++i) TexTextNum3Ln("", "&", "&", "\\\\", e.a[i][1], e.a[i][2], e.a[i][3]);
  TexWriteLn(
      "\\end{array}\\right]\\!\\!\\!\\cdot\\!\\!\\! \\left[\\arraycolsep=2pt\\begin{array}{rr}"
      "x_1 & x_2 \\\\ x_3 & x_4 \\\\ x_5 & x_6\\end{array}\\right]=\\left[\\arraycolsep=2pt"
      "\\begin{array}{rr}");
  for (int i = 1; i <= 3; ++i) TexTextNum2Ln("", "&", "\\\\", e.b[i][1], e.b[i][2]);
  TexWriteLn("\\end{array}\\right]$.");

  // The unknowns are added row by row, matching x_1..x_6 in the printed matrix and in the columns
  // of the head; the determinant comes last, under Det.
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 2; ++j) row += "&" + Str(e.x[i][j], 4);
  }
  row += "&" + Str(static_cast<double>(e.det), 4, 0);
  TexWriteAns(row);
  TexWrite("\\vskip1pt");
}
