// Static invariants of three forces ("Статика" tab, problem 28).
#include "problems/statics/static_invariants.h"

#include <cmath>
#include <string>
#include <utility>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// 1 -> 2 -> 3 -> 1.
int Statics28NextIndex(int k) { return k == 3 ? 1 : k + 1; }

// Cyclic index 1..3 of any k.
int WrapIndex3(int k) { return (k - 1) % 3 + 1; }

// Resultants of integer length, chosen by P7.
constexpr int kTargets[10][3] = {{1, 2, 2}, {1, 4, 8},  {1, 12, 12}, {2, 5, 14}, {2, 3, 6},
                                 {2, 6, 9}, {3, 4, 12}, {4, 4, 7},   {6, 6, 7},  {6, 10, 15}};

}  // namespace

void Statics28Head() {
  VariantBoxWidth = 180;
  TexWriteAns("\\tabcolsep=6pt");
  OpenAnswerTable(13);
  // Nine columns, in the order the variant's row fills them: number, three components of R, its
  // length, three moments, invariant. The units row below spans the same nine (1 + 4 + 3 + 1), so
  // the three must change together.
  TexWriteAns("\\No\\ru &$R_x$ &$R_y$ & $R_z$ & $R$ & $M_x$ & $M_y$&$M_z$ &$I$\\\\\\hline");
  TexWriteAns(" \\ru &\\multicolumn{4}{c|}{Н}&\\multicolumn{3}{c|}{Н$\\cdot$м}&Н$^2\\cdot$м\\\\\\hline");
  TexWriteLn(
      " К точкам $A_1$, $A_2$ и $A_3$ приложены соответственно силы $\\vec F_1$, $\\vec F_2$ и "
      "$\\vec F_3$. Проекции сил даны в Н, координаты точек --- в м. Найти "
      "статические инварианты системы сил. ");
  CiteTextbookB(65);
}

// Works backwards from the answer: P1..P3 supply the points and two of the forces, then the force
// numbered P4 is solved for, so that the sum is a prepared vector. P4 and P5 are used as indices
// and must be 1..3, P7 must be 1..10.
void Statics28Variant() {
  const int p[8] = {0,          VariantParam1, VariantParam2, VariantParam3,
                    VariantParam4, VariantParam5, VariantParam6, VariantParam7};
  // bit[j][k]: bit k (0 = least significant) of P_j - 1.
  int bit[4][6] = {};
  for (int j = 1; j <= 3; ++j) {
    BinaryDigits d;
    ToBinaryDigits(static_cast<byte>(p[j] - 1), d);
    for (int k = 0; k < 6; ++k) bit[j][k] = d[k + 1];
  }
  int a[4][4] = {}, f[4][4] = {};  // a[j][i], f[j][i]: coordinate / component i of point / force j
  // Bits i-1 and i+2 give a coordinate 0..3. For P_j = 12, 11 is 001011 in binary, so the point is
  // (3, 1, 0).
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) a[j][i] = bit[j][i - 1] + 2 * bit[j][i + 2];
  for (int j = 1; j <= 3; ++j)
    if (a[j][1] == a[j][2] && a[j][2] == a[j][3]) a[j][j] = 0;
  // A point with no zero coordinate keeps just one, which shortens the moment sums. Equal triples
  // already got a zero above.
  for (int j = 1; j <= 3; ++j)
    if (a[j][1] != 0 && a[j][2] != 0 && a[j][3] != 0) {
      a[j][p[4]] = 0;
      a[j][Statics28NextIndex(p[4])] = 0;
    }
  for (int i = 1; i <= 3; ++i) {
    f[1][i] = bit[3][i - 1] + bit[1][i + 2];
    f[2][i] = bit[1][i - 1] + bit[2][i + 2];
    f[3][i] = bit[2][i - 1] + bit[3][i + 2];
  }
  // Also turns a zero force into one with a single -1 component.
  for (int j = 1; j <= 3; ++j)
    if (f[j][1] == f[j][2] && f[j][2] == f[j][3]) f[j][j] = -1;

  int u[4] = {0, kTargets[p[7] - 1][0], kTargets[p[7] - 1][1], kTargets[p[7] - 1][2]};
  if (p[5] == p[6] || p[7] == p[1]) u[3] = -u[3];
  if (p[7] == p[4] || p[4] == p[5]) u[1] = -u[1];
  if (p[2] == p[4] || p[3] == p[4]) u[2] = -u[2];
  // Sign changes and the swap leave the length of u whole.
  std::swap(u[p[4]], u[p[5]]);
  // The force P4 closes the system so that the resultant is u.
  const int c = Statics28NextIndex(p[4]), t = 6 - p[4] - c;
  for (int i = 1; i <= 3; ++i) f[p[4]][i] = u[i] - f[c][i] - f[t][i];

  int r[4] = {}, m[4] = {};
  for (int i = 1; i <= 3; ++i) r[i] = f[1][i] + f[2][i] + f[3][i];
  const double rlen = std::sqrt(double(r[1] * r[1] + r[2] * r[2] + r[3] * r[3]));
  for (int k = 1; k <= 3; ++k) {
    const int k1 = WrapIndex3(k + 1), k2 = WrapIndex3(k + 2);
    for (int j = 1; j <= 3; ++j) m[k] += a[j][k1] * f[j][k2] - a[j][k2] * f[j][k1];
  }
  // Moving the moment centre changes M only by a vector perpendicular to R, so this product stays
  // the same.
  const int inv = r[1] * m[1] + r[2] * m[2] + r[3] * m[3];

  for (int j = 1; j <= 3; ++j)
    TexTextNum4Ln(" $A_", "(", ",", ",", ")$,", j, a[j][1], a[j][2], a[j][3]);
  TexWriteLn("\\\\ ");
  for (int j = 1; j <= 2; ++j)
    TexTextNum4Ln(" $\\vec F_", "(", ",", ",", ")$,", j, f[j][1], f[j][2], f[j][3]);
  TexTextNum3Ln(" $\\vec F_3(", ",", ",", ")$.", f[3][1], f[3][2], f[3][3]);

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 3);
  for (int i = 1; i <= 3; ++i) row += "&" + Str(r[i], 5);
  // No decimals are needed: (1, 4, 8) gives exactly 9.
  row += "&" + Str(rlen, 5, 0);
  for (int k = 1; k <= 3; ++k) row += "&" + Str(m[k], 5);
  row += "&" + Str(inv, 5);
  TexWriteLnAns(row);
}
