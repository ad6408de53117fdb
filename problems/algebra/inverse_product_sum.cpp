// Inverse matrix, product and sum of 2 x 2 matrices ("Алгебра, геометрия" tab, problem 13).
#include "problems/algebra/inverse_product_sum.h"

#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

void WriteRows(const int (&m)[2][2]) {
  for (const auto& row : m) TexTextNum2Ln("", "&", "\\\\", row[0], row[1]);
}

/// The answer row: the printed variant number and det C.
void AnswerDetC(const InverseProductSum& r) {
  // The determinant is converted to double for the writer, which is exact up to 2^53 in size.
  TexTextNum2LnAns("", " & ", "", FirstVariantNo + VariantIndex - 1, static_cast<double>(r.detC));
}

}  // namespace

// p4 does two jobs: it selects which entries of A are overwritten and it is the factor k in C.
InverseProductSum BuildMatricesAB(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  InverseProductSum r;
  const int d = p1, k = p4;
  int a11 = NonZeroOr(p2 - 3, 1), a12 = NonZeroOr(p5 - 3, 1);
  int a21 = NonZeroOr(p6 - 3, -1), a22 = NonZeroOr(p3 - 3, 1);
  // One entry completes the determinant to d.
  switch (p4) {
    case 1:
      // Setting one entry to 1 lets its partner be found without division. For a11 = 2, a22 = 1, d
      // = 3 the entry a12 is -1 and the determinant is 2 + 1 = 3.
      a21 = 1, a12 = a11 * a22 - d;
      break;
    case 2:
      a12 = 1, a21 = a11 * a22 - d;
      break;
    case 3:
      a11 = 1, a22 = a21 * a12 + d;
      break;
    default:
      a22 = 1, a11 = a21 * a12 + d;
      break;
  }
  r.a[0][0] = a11, r.a[0][1] = a12, r.a[1][0] = a21, r.a[1][1] = a22;
  r.b[0][0] = NonZeroOr(p2 - 3, 1), r.b[0][1] = NonZeroOr(p5 - 3, -1);
  r.b[1][0] = NonZeroOr(p7 - 3, -1), r.b[1][1] = NonZeroOr(p4 - 2, 1);
  // As A^{-1} = adj A / p1, the factor p4 * p1 cancels the division and leaves p4 adj A. This
  // holds only for a non-zero p1.
  r.m = p4 * p1;

  // m A^{-1} = k adj A, an integer matrix.
  const int adj[2][2] = {{a22, -a12}, {-a21, a11}};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      // The first two terms are row i of A times column j of B.
      r.c[i][j] = r.a[i][0] * r.b[0][j] + r.a[i][1] * r.b[1][j] + k * adj[i][j];
    }
  }
  // Widening one factor of each product first makes the multiplications and the subtraction run in
  // 64 bits.
  r.detC = std::int64_t{r.c[0][0]} * r.c[1][1] - std::int64_t{r.c[1][0]} * r.c[0][1];
  return r;
}

void AlgGeom13Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(6);
  TexWriteLn("Найти определитель матрицы С.\\\\ ");
}

void AlgGeom13Variant() {
  const InverseProductSum r =
      BuildMatricesAB(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                      VariantParam6, VariantParam7);
  // The answer goes to its own output, so its place before the statement does not affect the
  // printed text.
  AnswerDetC(r);
  TexWrite("$$ \\mathbf{A}= \\left[\\begin{tabular}{ll}");
  WriteRows(r.a);
  TexWrite(" \\end{tabular}\\right],\\ \\  \\mathbf{B}= \\left[\\begin{tabular}{ll}");
  WriteRows(r.b);
  if (r.m == 1)  // the factor 1 is not written
    TexWriteLn("\\end{tabular}\\right]$$ $\\mathbf{C} = \\mathbf{A}^{-1}+\\mathbf{AB}$, "
               "det($\\mathbf{C})$ - ?");
  else
    TexTextNumLn("\\end{tabular}\\right]$$ $\\mathbf{C} = ",
                 "\\cdot \\mathbf{A}^{-1}+\\mathbf{AB}$, det($\\mathbf{C})$ - ?", r.m);
}
