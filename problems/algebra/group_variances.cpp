// Within-group, between-group and total variance ("Логика и вероятность" tab, problem 11).
#include "problems/algebra/group_variances.h"

#include <utility>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

struct Groups {
  int v[6] = {};  // v[1..3] the x values, v[4], v[5] the y values
  int n[6] = {};  // their frequencies
};

Groups BuildGroups() {
  BinaryDigits A, B, C, D;
  ToBinaryDigits(VariantParam1, A);
  ToBinaryDigits(VariantParam2, B);
  ToBinaryDigits(VariantParam3, C);
  ToBinaryDigits(VariantParam4, D);
  Groups g;
  int* v = g.v;
  int* n = g.n;
  v[1] = D[1] + 1;
  v[2] = v[1] + B[2] + 2 * C[2] + 1;
  v[3] = v[2] + B[3] + 2 * C[3] + 1;
  for (int k = 1; k <= 3; ++k) n[k] = 2 * A[k] + 1 + D[k];
  // The first x value changes place with another x value; the index would
  // reach the first y value (not yet set) for D1 = D2 = 1, which takes the third.
  const int other = D[1] + D[2] + 2;
  std::swap(v[1], v[other == 4 ? 3 : other]);
  v[4] = B[4] + v[3] + 1;
  v[5] = B[5] + v[4] + 1;
  n[4] = A[4] + D[4] + 1;
  n[5] = A[5] + D[5] + 1;
  if (n[1] == n[3]) n[1] *= 2;
  if (n[5] == n[4]) n[5] += 1;
  return g;
}

// Mean and variance of the values k = from..to with their frequencies.
double Mean(const Groups& g, int from, int to) {
  double sum = 0, count = 0;
  for (int k = from; k <= to; ++k) {
    sum += g.v[k] * g.n[k];
    count += g.n[k];
  }
  return sum / count;
}

double Variance(const Groups& g, int from, int to, double mean) {
  double sum = 0, count = 0;
  for (int k = from; k <= to; ++k) {
    sum += (g.v[k] - mean) * (g.v[k] - mean) * g.n[k];
    count += g.n[k];
  }
  return sum / count;
}

void WriteTable(const char* letter, const Groups& g, int from, int to) {
  TexWrite(std::string("\\begin{tabular}{|c|c|}\\hline  $") + letter + "_i$ & $n_i$ \\\\  \\hline ");
  for (int k = from; k <= to; ++k) TexTextNum2Ln(" ", "&", "\\\\", g.v[k], g.n[k]);
  TexWrite("\\hline\\end{tabular}");
}

}  // namespace

void LogicProb11Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(10);
  TexWrite(
      "Найти внутригрупповую, межгрупповую и общую дисперсии совокупности, состоящей из двух "
      "групп. Обозначено: $n_i$ --- частота признака $x_i$ или $y_i$.\\\\ \\noindent");
  // The Cyrillic subscripts are set as text: math fonts have no Cyrillic glyphs.
  TexWriteLnAns(
      "\\ru\\No  &\\mc{$n_1$} &\\mc{$n_2$} &\\mc{$\\bar x_1$} &\\mc{$\\bar x_2$}&\\mc{$D_1$}"
      "&\\mc{$D_2$}&\\mc{$D_{\\mbox{\\scriptsize вн.гр}}$}&\\mc{$\\bar x_0$}"
      "&\\mc{$D_{\\mbox{\\scriptsize межгр}}$}&\\mc{$D_{\\mbox{\\scriptsize общ}}$}"
      "\\\\\\hline");
}

void LogicProb11Variant() {
  const Groups g = BuildGroups();
  const int N1 = g.n[1] + g.n[2] + g.n[3], N2 = g.n[4] + g.n[5];
  const double x1 = Mean(g, 1, 3), x2 = Mean(g, 4, 5), x0 = Mean(g, 1, 5);
  const double D1 = Variance(g, 1, 3, x1), D2 = Variance(g, 4, 5, x2);
  const double Dw = (D1 * N1 + D2 * N2) / (N1 + N2);
  const double Db = ((x1 - x0) * (x1 - x0) * N1 + (x2 - x0) * (x2 - x0) * N2) / (N1 + N2);
  const double Dt = Variance(g, 1, 5, x0);

  WriteTable("x", g, 1, 3);
  TexWrite("\\ \\ ");
  WriteTable("y", g, 4, 5);

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 4) + "&" + Str(N1, 3) + "&" +
                    Str(N2, 3);
  for (double value : {x1, x2, D1, D2, Dw, x0, Db, Dt}) row += "&" + Str(value, 6, 2);
  TexWriteAns(row);
}
