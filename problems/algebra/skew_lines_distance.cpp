// Distance between two lines in space ("Алгебра, геометрия" tab, problem 17).
#include "problems/algebra/skew_lines_distance.h"

#include <cstdlib>

#include "figures/intmatrix.h"
#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// |det(C - D, A - B, B - C)| / |(B - A) x (C - D)|: the mixed product over
/// the area of the parallelogram of the two directions.
double SkewLineDistance() {
  const int pairs[3][2] = {{3, 4}, {1, 2}, {2, 3}};
  IntMatrix3 m;
  for (int col = 1; col <= 3; ++col) {
    const auto [p, q] = pairs[col - 1];
    for (int c = 1; c <= 3; ++c) m[c][col] = PointCoords3D[c][p] - PointCoords3D[c][q];
  }
  return std::abs(Determinant3(m)) / TableCrossNorm(1, 2, 3, 4);
}

void WritePoint(const char* open, const char* close, int p) {
  TexTextNum3Ln(open, ",", ",", close, PointCoords3D[1][p], PointCoords3D[2][p],
                PointCoords3D[3][p]);
}

}  // namespace

double BuildSkewLines(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  const SplitParams s = SplitVariantParams(p1, p2, p3, p4);
  const int points[4][3] = {
      {s.q1 + 5, s.q2, s.q3},
      {s.q1 + s.m4 + p7, s.q2 + s.m2, s.q3 - s.m4},
      {s.q1 - s.m3 - s.m4, s.q2 - s.m1 - p6, s.q3 + s.m4},
      {s.q1 - s.m3, s.q2 - s.m1, s.q3 + 8 + p5},
  };
  for (int p = 1; p <= 4; ++p) {
    for (int c = 1; c <= 3; ++c) PointCoords3D[c][p] = points[p - 1][c - 1];
  }
  return SkewLineDistance();
}

void AlgGeom17Head() {
  VariantBoxWidth = 199;
  OpenAnswerTable(2);
  TexWrite(
      "Найти расстояние между прямой, проходящей через точки $A$ и $B$ и  прямой, проходящей "
      "через точки $C$ и $D$.");
  WriteSmallNote("\\\\\\noindent ");
  TexWriteLnAns("   & $h$\\\\\\hline ");
}

void AlgGeom17Variant() {
  const double h = BuildSkewLines(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                  VariantParam5, VariantParam6, VariantParam7);
  // The run sets Level again at its next start.
  Level = 2;
  WritePoint("\\parbox[t][16mm]{233pt}{ $A(", ")$, ", 1);
  WritePoint(" $B(", ")$,", 2);
  WriteSmallNote("\\\\");
  WritePoint(" $C(", ")$, ", 3);
  WritePoint(" $D(", ").$ }", 4);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(h, 7, 4));
}
