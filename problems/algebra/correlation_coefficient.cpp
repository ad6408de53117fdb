// Correlation coefficient of a joint distribution ("Логика и вероятность" tab, problem 12).
#include "problems/algebra/correlation_coefficient.h"

#include <cmath>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds a small frequency table from the binary digits of five parameters and derives the whole
// answer from it. BuildTable fixes the values and the counts; LogicProb12Variant then sums the
// counts into margins, turns these into means, variances and mean products, prints the table and
// writes one answer row. Indexes start at 1, and slot 0 of x and y stays 0 as the base of their
// running sums.
struct JointTable {
  int x[5] = {};     // x[1..4], the rows
  int y[4] = {};     // y[1..3], the columns
  int t[5][4] = {};  // t[k][j], the count of x[k] with y[j]
};

JointTable BuildTable() {
  BinaryDigits A, B, C, D, E;
  ToBinaryDigits(VariantParam1, A);
  ToBinaryDigits(VariantParam2, B);
  ToBinaryDigits(VariantParam3, C);
  ToBinaryDigits(VariantParam4, D);
  ToBinaryDigits(VariantParam5, E);
  JointTable j;
  // A step is at least 3, so the x values strictly increase and stay distinct. Digits D = 1, 0, 1,
  // 0, 0 give 4, 8, 12, 15; the last step reads digit 5.
  for (int k = 1; k <= 4; ++k) j.x[k] = j.x[k - 1] + D[k] + D[k + 1] + 3;
  for (int c = 1; c <= 3; ++c) j.y[c] = j.y[c - 1] + D[c] + E[c] + 1;
  for (int k = 1; k <= 4; ++k) {
    j.t[k][1] = A[k] + 1 + C[k] + D[k];
    j.t[k][2] = B[k] + 1 + 2 * B[k + 1];
    j.t[k][3] = C[k] + 1 + 2 * A[k + 1];
  }
  // Five cells hold a single digit, so that some counts are 0.
  j.t[1][2] = D[3];
  j.t[1][3] = A[1];
  j.t[2][3] = E[2];
  j.t[4][1] = E[1];
  j.t[4][2] = E[4];
  return j;
}

}  // namespace

void LogicProb12Head() {
  VariantBoxWidth = 180;
  TexWrite("\\tabcolsep=2pt");
  OpenAnswerTable(12);
  TexWrite(
      "Найти коэффициент корреляции для случайных величин при заданном законе совместного "
      "распределения.\\\\ \\noindent");
  TexWriteLnAns(
      "\\ru\\No  &\\mc{$M_x$} &\\mc{$M_y$} &\\mc{$D_x$} &\\mc{$D_y$}&\\mc{$\\sigma_x$} "
      "&\\mc{$\\sigma_y$} &\\mc{$M_{x,y}$}&\\mc{$\\bar M_{x,y}$}&\\mc{$\\rho$}&n \\\\\\hline");
}

void LogicProb12Variant() {
  const JointTable j = BuildTable();
  int n = 0, rows[5] = {}, cols[4] = {};
  for (int k = 1; k <= 4; ++k) {
    for (int c = 1; c <= 3; ++c) {
      rows[k] += j.t[k][c];
      cols[c] += j.t[k][c];
      n += j.t[k][c];
    }
  }
  double mx = 0, my = 0;
  for (int k = 1; k <= 4; ++k) mx += j.x[k] * rows[k];
  for (int c = 1; c <= 3; ++c) my += j.y[c] * cols[c];
  // The seven cells that BuildTable does not overwrite hold at least 1 each, so n is never 0.
  mx /= n;
  my /= n;
  double dx = 0, dy = 0, mc = 0, mp = 0;
  for (int k = 1; k <= 4; ++k) dx += (j.x[k] - mx) * (j.x[k] - mx) * rows[k];
  for (int c = 1; c <= 3; ++c) dy += (j.y[c] - my) * (j.y[c] - my) * cols[c];
  for (int k = 1; k <= 4; ++k) {
    for (int c = 1; c <= 3; ++c) {
      // Divided by n, this sum is the covariance, equal to mp - mx * my up to rounding.
      mc += (j.y[c] - my) * (j.x[k] - mx) * j.t[k][c];
      mp += j.y[c] * j.x[k] * j.t[k][c];
    }
  }
  dx /= n;
  dy /= n;
  mc /= n;
  mp /= n;
  const double sx = std::sqrt(dx), sy = std::sqrt(dy);
  // Every row and column total is positive and the values differ, so neither deviation is 0 here.
  const double rho = mc / sy / sx;

  TexWrite("\\small\\tabcolsep=7pt");
  TexWrite("\\begin{tabular}{|c|c|c|c|c|}$x \\setminus y$");
  for (int c = 1; c <= 3; ++c) TexTextNumLn("&", "", j.y[c]);
  TexWrite("\\\\\\hline");
  for (int k = 1; k <= 4; ++k) {
    TexTextNumLn("", "", j.x[k]);
    for (int c = 1; c <= 3; ++c) TexTextNumLn("&", "", j.t[k][c]);
    TexWrite("\\\\ ");
  }
  TexWrite("\\end{tabular}");

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 4);
  // The order must follow the header row: mc goes under M and mp under the barred M.
  for (double value : {mx, my, dx, dy, sx, sy, mc, mp}) row += "&" + Str(value, 6, 3);
  row += "&" + Str(rho, 7, 4) + "&" + Str(n, 3);
  TexWriteAns(row);
}
