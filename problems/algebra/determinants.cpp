// Determinants of order 4 and 3 ("Алгебра, геометрия" tab, problems 1 and 2): integer matrices.
#include "problems/algebra/determinants.h"

#include <cstdlib>
#include <utility>

#include "figures/intmatrix.h"
#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Exchanges columns a and b of m[1..4][1..4].
void SwapColumns4(IntMatrix64& m, int a, int b) {
  for (int i = 1; i <= 4; ++i) std::swap(m[i][a], m[i][b]);
}

/// m2 + m4 taken back into 1..4: never m2, since m4 is 1..3.
int PartnerColumn(int m2, int m4) { return m2 + m4 > 4 ? m2 + m4 - 4 : m2 + m4; }

void Det4Matrix(int k) {
  const IntMatrix64 d =
      BuildDet4Matrix(k, VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);
  DetPermFlag = 1;
  // The determinant is taken from the finished matrix, after small counters and the column
  // exchange, so the answer belongs to what is printed.
  const int det = Determinant(d, 4);

  if (Level > 1) TexTextNumLn("", ". ", k);
  TexWrite("\\hskip 20mm");
  TexWrite("$\\begin{tabular}{|llll|}");
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      TexNum(d[i][j]);
      TexWrite(j < 4 ? " & " : " \\\\ ");
    }
  }
  TexWrite("\\end{tabular}$");
  TexWriteLn("\\vskip3.1mm");
  // Only a separator and the value are written: the caller has already put the variant number, and
  // a second call adds the second determinant to the same row.
  TexWriteAns("& " + Str(det, 8));
}

/// One 3 x 3 block of T: rows and columns first..first + 2.
IntMatrix3 Block3(const IntMatrix64& t, int first) {
  // first is 1 or 2, as 3 would read past row 4. The two blocks overlap in rows and columns 2..3,
  // while t[1][4] and t[4][1] fall in neither.
  IntMatrix3 b;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) b[i][j] = t[first + i - 1][first + j - 1];
  }
  return b;
}

}  // namespace

IntMatrix64 BuildDet4Matrix(int k, int p1, int p2, int p3, int p4, int p5) {
  const SplitParams s = SplitVariantParams(p1, p2, p3, p4);
  // The second arguments below are nonzero for both matrices: 2, 1, 5, 3 for k = 1 and 3, 2, 3, 5
  // for k = 2.
  const int c1 = NonZeroOr(s.q1 - s.m2 - 1, k + 1);
  const int c2 = NonZeroOr(s.q2 - s.m1 - 1, k);
  const int c3 = NonZeroOr(s.q3 - s.m4, 7 - 2 * k);
  const int c4 = NonZeroOr(s.q4 - s.m3, 2 * k + 1);
  const int c5 = p5;
  // For k = 1 the factors 1 - k and k - 1 put zeros along the whole diagonal from top right to
  // bottom left; for k = 2 the same places hold -1, m4, -m3 and -1.
  const int rows[4][4] = {
      {k * c3, c5 * c2, c4, 1 - k},
      {c1, c2, (k - 1) * s.m4, k * c1},
      {c3, (1 - k) * s.m3, (k + 1) * c1, 2 * c4},
      {1 - k, c3, k * k * c1, c4},
  };
  IntMatrix64 a;
  // One counter serves the whole matrix and moves only on a replacement: entries 12, 3, -10 become
  // 1, 3, 2, while 9 and -9 stay.
  int counter = 0;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      const int v = rows[i - 1][j - 1];
      // Large entries make the hand computation tedious: small counters replace them.
      a[i][j] = std::abs(v) > 9 ? ++counter : v;
    }
  }
  // With m2 = 3 and m4 = 2 the sum 5 wraps to 1, so columns 3 and 1 change places. This only flips
  // the determinant's sign.
  SwapColumns4(a, s.m2, PartnerColumn(s.m2, s.m4));
  return a;
}

IntMatrix64 BuildDet3Source(int p1, int p2, int p3, int p4, int p5) {
  const SplitParams s = SplitVariantParams(p1, p2, p3, p4);
  const int a = NonZeroOr(s.q1 - s.m3, 4);
  const int b = NonZeroOr(s.q2 - s.m2, 1);
  const int c = NonZeroOr(s.q3 - s.m1, 5);
  const int d = NonZeroOr(s.q4 - s.m4, 7);
  const int e = p5;
  // Entries are not capped here as they are in problem 1: d = 7 puts 14 in the third row.
  const int rows[4][4] = {
      {c, e * b, d, 0},
      {a, b, 0, a},
      {c, 0, 2 * a, 2 * d},
      {0, c, a, d},
  };
  IntMatrix64 t;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) t[i][j] = rows[i - 1][j - 1];
  }
  // The exchange must come before the blocks are cut. It can do more than flip a sign: exchanging
  // columns 1 and 4 brings a different column into each block.
  SwapColumns4(t, s.m2, PartnerColumn(s.m2, s.m4));
  return t;
}

void AlgGeom01Head() {
  VariantBoxWidth = 210;
  OpenAnswerTable(12);
  TexWriteLn(Level == 1 ? "Вычислить определитель матрицы.\\\\ "
                        : "Вычислить определители матриц.\\\\ ");
  TexWriteLnAns("    & det ");
  // The heading needs one cell for each Det4Matrix call in the variant, so this Level test has to
  // match the one there.
  if (Level > 1) TexWriteLnAns("    & det ");
  TexWriteLnAns(" \\\\\\hline ");
}

void AlgGeom01Variant() {
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  Det4Matrix(1);
  if (Level > 1) Det4Matrix(2);
}

void AlgGeom02Head() {
  VariantBoxWidth = 125;
  OpenAnswerTable(6);
  TexWriteLn("Вычислить определители матриц.\\\\ ");
  TexWriteLnAns("   & 1 & 2 \\\\\\hline ");
}

void AlgGeom02Variant() {
  const IntMatrix64 t =
      BuildDet3Source(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);
  const IntMatrix3 upper = Block3(t, 1);
  const IntMatrix3 lower = Block3(t, 2);
  const int det1 = Determinant3(upper);
  const int det2 = Determinant3(lower);

  if (Level == 1) TexWriteLn(" Вычислить определители \\\\ ");
  TexWrite("\\vskip2mm $\\begin{tabular}{|lll|}");
  for (int i = 1; i <= 3; ++i) {
    TexTextNumLn("", " & ", upper[i][1]);
    TexTextNumLn("", " & ", upper[i][2]);
    TexNum(upper[i][3]);
    TexWrite(" \\\\ ");
  }
  TexWrite("\\end{tabular}$;");
  TexWrite("\\hfill  $\\begin{tabular}{|lll|}");
  for (int i = 1; i <= 3; ++i) {
    TexTextNumLn("", " & ", lower[i][1]);
    TexTextNumLn("", " & ", lower[i][2]);
    TexTextNumLn("", " \\\\ ", lower[i][3]);
  }
  TexWriteLn("\\end{tabular}$\\vskip4.1mm");
  // The order is upper left block, then lower right, matching both the printed order and the
  // headings 1 and 2.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" +
              Str(static_cast<double>(det1), 6, 0) + "&" + Str(static_cast<double>(det2), 6, 0));
}
