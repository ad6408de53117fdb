// Matrix algebra and the determinant of D ("Алгебра, геометрия" tab, problems 7 and 10).
#include "problems/algebra/matrix_algebra.h"

#include <cstdlib>
#include <string>

#include "figures/intmatrix.h"
#include "problems/algebra/param_split.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// The integers the triangular factors are built from.
struct Working {
  int q1, t1, t2, p6, p7;
};

/// Rows (1, 0, 0), (a, 1, 0), (c, f, e): determinant e, which is -1, 1 or 2.
IntMatrix3 BuildUnitLowerMatrix(const Working& k, int u, int v) {
  const int e = k.q1 - 1 == 0 || k.q1 - 1 > 2 ? -1 : k.q1 - 1;
  IntMatrix3 l;
  l[1][1] = 1, l[1][2] = 0, l[1][3] = 0;
  l[2][1] = u > 2 ? -k.t2 : u, l[2][2] = 1, l[2][3] = 0;
  l[3][1] = v > 2 ? -k.t1 : v, l[3][2] = NonZeroOr(k.p6 - 2, -1), l[3][3] = e;
  return l;
}

/// v as an entry of a printed matrix, which holds 32 bits; the sums before
/// it run in 64 bits, as in the numeric kits.
std::int32_t Entry(std::int64_t v) {
  if (v != static_cast<std::int32_t>(v)) throw RunError("Целочисленное переполнение: матрица");
  return static_cast<std::int32_t>(v);
}

/// Row 1 += P7 row 3, then column 3 += P6 column 1: the determinant stays.
IntMatrix3 AddScaledRowColumn(IntMatrix3 s, const Working& k) {
  for (int j = 1; j <= 3; ++j) s[1][j] = Entry(s[1][j] + std::int64_t{k.p7} * s[3][j]);
  for (int i = 1; i <= 3; ++i) s[i][3] = Entry(s[i][3] + std::int64_t{k.p6} * s[i][1]);
  return s;
}

void WriteRows(const IntMatrix3& m, const char* rowEnd) {
  for (int i = 1; i <= 3; ++i) TexTextNum3Ln("", " & ", " & ", rowEnd, m[i][1], m[i][2], m[i][3]);
}

void WriteHead(const char* header) {
  VariantBoxWidth = 200;
  OpenAnswerTable(10);
  TexWriteLn("Найти определитель матрицы $D$.\\\\ ");
  TexWriteLnAns(header);
}

}  // namespace

MatrixAlgebra BuildMatrixAlgebra(int kind, int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  const Working k{CeilQuotient(p1, 4), p1 / 10, p2 / 10, p6, p7};
  const int q3 = CeilQuotient(p3, 3), q4 = CeilQuotient(p4, 3);
  MatrixAlgebra r;
  r.b = AddScaledRowColumn(AddScaledRowColumn(BuildUnitLowerMatrix(k, q3, q4), k), k);
  const std::int32_t detB = Determinant3(r.b);
  InverseMatrix3(r.b);
  r.a = AddScaledRowColumn(BuildUnitLowerMatrix(k, q4, q3), k);
  r.n = std::abs(detB);

  // n B^{-1} is the adjugate up to sign, so rounding only removes the noise
  // of the division.
  IntMatrix3 q;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      std::int64_t s = Round(r.n * kind * InverseMatrix[i][j]);
      for (int l = 1; l <= 3; ++l) s += std::int64_t{r.a[i][l]} * r.b[l][j];
      q[i][j] = Entry(s);
    }
  }

  if (kind == 1) {
    // C cancels one triangle of Q, so D is triangular.
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) r.c[i][j] = (p5 == 2 ? j < i : j > i) ? -q[i][j] : 0;
    }
  } else {
    r.c = AddScaledRowColumn(r.a, k);
  }
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) r.d[i][j] = Entry(std::int64_t{q[i][j]} + r.c[i][j]);
  }
  r.detD = Determinant3(r.d);
  return r;
}

void AlgGeom07Head() {
  WriteHead("   &  $D_{1j}$ &$D_{2j}$ &$D_{3j}$ & det $D$");
  EndRowCiteTextbookC(39);
}

void AlgGeom10Head() {
  // Entries of D run to hundreds of thousands: at the body size the widest
  // sets' tables would stand 130 pt out of the page.
  TexWriteAns("\\tabcolsep=2pt\\footnotesize");
  WriteHead("   &  $D_{1j}$ &$D_{2j}$ &$D_{3j}$ & det $D$ \\\\\\hline ");
}

void AlgGeom07Variant(int kind) {
  const MatrixAlgebra r =
      BuildMatrixAlgebra(kind, VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                         VariantParam5, VariantParam6, VariantParam7);
  TexWriteLn("\\arraycolsep=3pt\\vskip1mm \\noindent $A=\\left[\\begin{array}{rrr}");
  WriteRows(r.a, " \\\\ ");
  // When A and B do not share a line, B starts the next one whole: the line
  // of A ends ragged instead of breaking between "B=" and its matrix.
  TexWriteLn(
      "\\end{array}\\right]$, \\hfil\\allowbreak\\hfilneg $B=\\nobreak\\left[\\begin{array}{rrr}");
  WriteRows(r.b, " \\\\ ");
  TexWriteLn("\\end{array}\\right]$,");
  WriteSmallNote("\\\\ ");
  TexWrite(" $C=\\left[\\begin{array}{rrr}");
  WriteRows(r.c, "\\\\");
  TexWriteLn("\\end{array}\\right]$. $D=AB");
  if (kind == 1) {
    WriteSignedCoefLn(r.n);
    TexWrite("B^{-1}+C.$\\vskip1mm");
  } else {
    TexWrite("+C.$\\vskip1mm");
  }

  TexWriteAns(FmtReal(FirstVariantNo + VariantIndex - 1));
  for (int i = 1; i <= 3; ++i) {
    TexWriteAns(" &$[" + FmtReal2(r.d[i][1]) + "," + FmtReal2(r.d[i][2]) + "," +
                FmtReal2(r.d[i][3]) + "]$");
  }
  TexWriteAns(" &" + FmtReal2(r.detD) + (kind == 0 ? " " : ""));
}
