// Matrix product and the equation AX = B ("Алгебра, геометрия" tab, problem 5): two 3 x 3 factors.
#include "problems/algebra/matrix_product_equation.h"

#include <string>
#include <utility>

#include "figures/intmatrix.h"
#include "problems/algebra/param_split.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Attempts at the first factor; drawn parameters need at most three.
constexpr int kFirstFactorAttempts = 10;

/// The integers a factor is built from; retries shift q3 and q4.
struct Working {
  int q3, q4, m1, p, u, w;
};

/// The zero-diagonal matrix rows (0, a, b), (c, 0, e), (f, g, 0), whose
/// determinant a e f + b c g is small.
IntMatrix3 BuildFactorMatrix(const Working& k) {
  const int h = k.q3 - 3 != 0 ? k.q3 - 3 : -2;
  const int a = k.q3 > 3 ? -2 : k.q3;
  const int b = k.q4 > 3 ? -3 : k.q4;
  const int c = k.p - 2 != 0 ? k.p - 2 : -2;
  const int e = k.u;
  const int g = k.w;
  const int d = static_cast<int>(NearestQuotient(h - c * b * g, a * e));
  const int f = d == -1 ? 1 : d + 1;
  IntMatrix3 m;
  m[1][1] = 0, m[1][2] = a, m[1][3] = b;
  m[2][1] = c, m[2][2] = 0, m[2][3] = e;
  m[3][1] = f, m[3][2] = g, m[3][3] = 0;
  return m;
}

/// m with columns 2 and w + 1 exchanged (w + 1 = 4 is column 1).
IntMatrix3 PermuteMatrix3(IntMatrix3 m, int w) {
  const int s = w + 1 > 3 ? 1 : w + 1;
  for (int i = 1; i <= 3; ++i) std::swap(m[i][2], m[i][s]);
  return m;
}

/// v + 1, taken back to wrap when above 3.
int ShiftUp(int v, int wrap) { return v + 1 > 3 ? wrap : v + 1; }

/// Builds factors until one is regular, at most `attempts` times: `prepare`
/// runs before every attempt, and a singular factor moves q3 up (1 after 3)
/// and q4 up (q4Wrap after 3). Counts the singular ones in retries; a factor
/// still singular after the last attempt is a RunError naming `which`.
IntMatrix3 BuildRegularFactor(Working& k, int q4Wrap, int attempts, void (*prepare)(Working&),
                              int& retries, const char* which) {
  for (;;) {
    prepare(k);
    const IntMatrix3 m = PermuteMatrix3(BuildFactorMatrix(k), k.w);
    if (Determinant3(m) != 0) return m;
    if (++retries >= attempts)
      throw RunError(std::string(which) + " сомножитель остался вырожденным");
    k.q3 = ShiftUp(k.q3, 1);
    k.q4 = ShiftUp(k.q4, q4Wrap);
  }
}

}  // namespace

ProductEquation BuildMatrixProduct(int p1, int p3, int p4, int p5, int p6, int p7,
                                   int secondAttempts) {
  Working k{CeilQuotient(p3, 3), CeilQuotient(p4, 3), Remainder(p1, 4) + 1, p5 + 1, p6, p7};
  ProductEquation r;
  r.a1 = BuildRegularFactor(
      k, 2, kFirstFactorAttempts, [](Working&) {}, r.firstRetries, "Первый");
  r.d1 = Determinant3(r.a1);
  r.x[1] = k.q3 - 2 != 0 ? k.q3 - 2 : 3;
  r.x[2] = k.q4 - 2 != 0 ? k.q4 - 2 : -2;
  r.x[3] = k.u - 2 != 0 ? k.u - 2 : 2;

  // The second factor swaps the roles of the working integers at every
  // attempt, so successive attempts alternate between the two orientations;
  // one still singular would leave A X = B without a unique solution.
  const auto swapRoles = [](Working& w) {
    std::swap(w.m1, w.p);
    std::swap(w.u, w.w);
    std::swap(w.q3, w.q4);
  };
  r.a2 = BuildRegularFactor(k, 3, secondAttempts, swapRoles, r.secondRetries, "Второй");
  r.d2 = Determinant3(r.a2);

  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      int sum = 0;
      for (int l = 1; l <= 3; ++l) sum += r.a1[i][l] * r.a2[l][j];
      r.a[i][j] = sum;
    }
  }
  for (int i = 1; i <= 3; ++i) {
    int sum = 0;
    for (int j = 1; j <= 3; ++j) sum += r.a[i][j] * r.x[j];
    r.b[i] = sum;
  }
  return r;
}

void AlgGeom05Head() {
  VariantBoxWidth = 200;
  TexWriteLnAns("\\tabcolsep=2pt");
  OpenAnswerTable(16);
  TexWriteLn(
      "\\arraycolsep=2pt Умножить две матрицы, найти матрицу $A$ и решить уравнение $AX=B$.");
  WriteSmallNote(
      "\\vskip2mm {\\small В ответе даны определители матриц, элементы матрицы $A$,  решение "
      "системы уравнений и определитель системы.}\\\\\\noindent");
  TexWriteLnAns("   & $det_1$ & $det_2$ ");
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      TexWriteAns("&$A_{" + std::to_string(i) + "," + std::to_string(j) + "}$");
    }
  }
  for (int i = 1; i <= 3; ++i) TexWriteAns("&$x_" + std::to_string(i) + "$ ");
  TexWriteLnAns("   & det $A$ ");
  EndAnswerRow();
}

void AlgGeom05Variant() {
  const ProductEquation r = BuildMatrixProduct(VariantParam1, VariantParam3, VariantParam4,
                                               VariantParam5, VariantParam6, VariantParam7);
  TexWrite("\\vskip2mm\\noindent$A=\\left[\\begin{array}{rrr}\\tabcolsep=1pt");
  for (int i = 1; i <= 3; ++i) {
    TexNum(r.a1[i][1]);
    TexWrite(" & ");
    TexNum(r.a1[i][2]);
    TexWrite(" & ");
    TexNum(r.a1[i][3]);
    TexWriteLn(" \\\\ ");
  }
  TexWriteLn(
      "\\end{array}\\right]\\!\\!\\!\\cdot\\!\\!\\! "
      "\\left[\\begin{array}{rrr}\\arraycolsep=1pt\\tabcolsep=1pt");
  for (int i = 1; i <= 3; ++i) {
    TexTextNum3Ln("", "&", " & ", " \\\\ ", r.a2[i][1], r.a2[i][2], r.a2[i][3]);
  }
  TexWrite("\\end{array}\\right]$,  $B=\\left[\\begin{array}{r}");
  for (int i = 1; i <= 3; ++i) TexTextNumLn("", " \\\\ ", r.b[i]);
  TexWriteLn("\\end{array}\\right]$\\vskip3pt");

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  row += "&" + Str(static_cast<double>(r.d1), 4, 0) + "&" + Str(static_cast<double>(r.d2), 4, 0);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) row += "&" + Str(r.a[i][j], 4);
  }
  for (int i = 1; i <= 3; ++i) row += "&" + Str(r.x[i], 3);
  row += "&" + Str(static_cast<double>(r.d1) * r.d2, 4, 0);
  TexWriteAns(row);
}
