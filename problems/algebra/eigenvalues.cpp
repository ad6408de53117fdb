// Eigenvalues of 2 x 2 and 3 x 3 matrices ("Алгебра, геометрия" tab, problems 8 and 9):
// the eigenvalues are chosen first and an integer matrix is built around them.
#include "problems/algebra/eigenvalues.h"

#include <string>

#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr const char* kStatement =
    "Найти собственные значения оператора, заданного в некотором базисе матрицей.\\\\ \\noindent";

}  // namespace

Eigen2 BuildEigen2(int p1, int p2, int p3) {
  Eigen2 r;
  r.lambda1 = NonZeroOr(p1 - 5, 6);
  r.lambda2 = NonZeroOr(p2 - 5, 7);
  if (r.lambda2 == r.lambda1) r.lambda2 = r.lambda1 + 1;
  const int s = r.lambda1 + r.lambda2;
  int a = p3, p = 0;
  // p = -(a - l1)(a - l2) is 0 only at the two eigenvalues, and a only
  // grows, so this ends within a few passes.
  for (int t = 1;; ++t) {
    if (a == s) a = s + t;
    p = a * (s - a) - r.lambda1 * r.lambda2;
    if (p != 0) break;
    ++a;
  }
  r.a = a;
  r.d = s - a;
  r.b = p % 2 == 0 ? 2 : 1;
  r.c = p / r.b;
  return r;
}

Eigen3 BuildEigen3(int p1, int p2, int p3, int p4, int p5) {
  Eigen3 r;
  const long long l1 = NonZeroOr(p1 - 5, -5), l2 = NonZeroOr(p2 - 5, -6), l3 = p3;
  r.lambda[0] = static_cast<int>(l1), r.lambda[1] = static_cast<int>(l2), r.lambda[2] = p3;
  const long long u = p3 <= 2 ? 0 : p4 / 2 + 1;
  const long long w = p3 >= 3 ? 0 : p5 / 2 + 1;
  const long long m11 = l1 + l2 + l3 - u - 2 * w;
  const long long m22 = 2 * w - u;
  const long long yy = w * (2 * w - u) + u * w * w - 2 * u * w + 1;
  // Rows (m11, x, y), (1, m22, u), (w, Y, 2u): the trace is already right.
  // The sum of the principal minors and the determinant are linear in x, y:
  //   -x - w y = r1,  -(2u - u w) x + (Y - w m22) y = r2,
  // whose determinant is -1 for every u and w, so x and y are integers.
  const long long r1 = l1 * l2 + l1 * l3 + l2 * l3 - m11 * m22 - 2 * u * m11 - 2 * u * m22 + u * yy;
  const long long r2 = l1 * l2 * l3 - m11 * (2 * u * m22 - u * yy);
  const long long c21 = 2 * u - u * w, c22 = yy - w * m22;
  const long long x = -(r1 * c22 + w * r2);
  const long long y = r2 - c21 * r1;
  const long long rows[3][3] = {{m11, x, y}, {1, m22, u}, {w, yy, 2 * u}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r.m[i][j] = rows[i][j];
  }
  return r;
}

void AlgGeom08Head() {
  VariantBoxWidth = 130;
  TexWrite(kStatement);
  OpenAnswerTable(3);
  TexWriteLnAns("     &$\\lambda_1$&$\\lambda_2$ ");
  EndRowCiteTextbookC(68);
}

void AlgGeom08Variant() {
  const Eigen2 r = BuildEigen2(VariantParam1, VariantParam2, VariantParam3);
  // Parentheses: between vertical bars the matrix would read as its determinant.
  TexWriteLn("$\\left(\\begin{array}{rr}");
  TexTextNum2Ln("", " & ", " \\\\ ", r.a, r.b);
  TexTextNum2Ln("", " & ", " \\\\ ", r.c, r.d);
  TexWriteLn("\\end{array}\\right)$ ");
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + " & " + Str(r.lambda1, 4) + " & " +
              Str(r.lambda2, 4));
}

void AlgGeom09Head() {
  VariantBoxWidth = 180;
  TexWrite(kStatement);
  OpenAnswerTable(4);
  TexWriteLnAns("     &$\\lambda_1$&$\\lambda_2$&$\\lambda_3$ ");
  EndRowCiteTextbookC(68);
}

void AlgGeom09Variant() {
  const Eigen3 r =
      BuildEigen3(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);
  TexWriteLn("\\hskip5mm\\vskip1mm$\\left(\\begin{array}{rrr}");
  for (const auto& row : r.m) {
    TexNum(static_cast<double>(row[0]));
    TexWrite(" & ");
    TexNum(static_cast<double>(row[1]));
    TexWrite(" & ");
    TexNum(static_cast<double>(row[2]));
    TexWrite(" \\\\ ");
  }
  TexWriteLn("\\end{array}\\right)$\\vskip2mm");
  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  for (int l : r.lambda) row += "&" + Str(l, 4);
  TexWriteAns(row);
}
