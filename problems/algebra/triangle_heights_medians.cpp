// Plane triangle: sides, heights, medians and their intersection ("Алгебра,
// геометрия" tab, problems 14 and 15).
#include "problems/algebra/triangle_heights_medians.h"

#include <cmath>
#include <string>

#include "problems/algebra/param_split.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr const char kLetters[] = "ABC";

/// The cyclic successor in 1..3.
int Next(int i) { return i % 3 + 1; }

std::string Letter(int i) { return std::string(1, kLetters[i - 1]); }

/// Half the absolute shoelace sum over the points i, j, k.
double TriangleArea(const Triangle& t, int i, int j, int k) {
  // The points may be given in either direction, as the sign is dropped at the end. Point 4 is
  // allowed once D has been found. For (0, 0), (4, 0), (0, 3) the sum is 12 and the area 6.
  const int p[3] = {i, j, k};
  double sum = 0;
  for (int n = 0; n < 3; ++n) {
    const int v = p[n], w = p[(n + 1) % 3];
    sum += t.x[v] * t.y[w] - t.x[w] * t.y[v];
  }
  return std::fabs(sum) / 2;
}

double PointDistance(const Triangle& t, int i, double x, double y) {
  return Hypot(t.x[i] - x, t.y[i] - y);
}

/// The height from vertex h and the median from h + 1 in slope form and
/// their common point D; false when one of them is vertical or they are
/// parallel, which the slope form cannot answer.
bool HeightMedianCross(Triangle& t, int h) {
  // The height from h falls on the side m-o, and the median from m ends at the midpoint of h-o.
  const int m = Next(h), o = Next(m);
  const double sideDx = t.x[o] - t.x[m], sideDy = t.y[o] - t.y[m];
  if (sideDy == 0) return false;  // a horizontal opposite side: the height is vertical
  const double xM = (t.x[h] + t.x[o]) / 2, yM = (t.y[h] + t.y[o]) / 2;
  // A vertical median has no slope, and the division for km would be by zero.
  if (t.x[m] == xM) return false;
  // Perpendicular slopes multiply to -1: a side with dx = 4, dy = 2 has slope 1/2, so the height
  // has slope -2.
  t.kh = -sideDx / sideDy;
  t.bh = t.y[h] - t.kh * t.x[h];
  t.km = (t.y[m] - yM) / (t.x[m] - xM);
  t.bm = yM - t.km * xM;
  // Parallel lines have no single common point, and the next division would be by zero. The slopes
  // already stored are overwritten when a later vertex succeeds.
  if (t.kh == t.km) return false;
  // Solves kh * x + bh = km * x + bm for x.
  t.x[4] = (t.bm - t.bh) / (t.kh - t.km);
  t.y[4] = t.kh * t.x[4] + t.bh;
  return true;
}

}  // namespace

// The limit is tested before a move, so `adjustments` moves allow one more area check than that.
// (0, 0), (1, 1), (2, 2) takes two moves: the first puts B and C both at (2, 1), the second gives
// B (3, 1), C (2, 0) and area 1.
void FitTriangle(Triangle& t, int adjustments) {
  for (t.adjustments = 0;; ++t.adjustments) {
    t.s = TriangleArea(t, 1, 2, 3);  // exact: the coordinates are small integers
    if (t.s != 0) break;
    if (t.adjustments == adjustments) {
      throw RunError("Исправить данные: треугольник остался вырожденным");
    }
    t.x[2] += 1;
    t.y[3] -= 1;
  }
  for (int i = 1; i <= 3; ++i) {
    const int j = Next(i), k = Next(j);
    t.side[i] = PointDistance(t, i, t.x[j], t.y[j]);
    t.median[i] = PointDistance(t, i, (t.x[j] + t.x[k]) / 2, (t.y[j] + t.y[k]) / 2);
  }
  // The side opposite vertex i starts at vertex i + 1, hence side[Next(i)]. This needs a loop of
  // its own, because the height from A already reads side[2]. The area is not 0 here, so no side
  // is 0 either.
  for (int i = 1; i <= 3; ++i) t.height[i] = 2 * t.s / t.side[Next(i)];
}

// Tries the vertices cyclically, so a start at 2 goes 2, 3, 1. On return t.h is the vertex that
// worked, which may differ from the argument.
void FindHeightMedianCross(Triangle& t, int h) {
  t.skipped = 0;
  for (t.h = h; t.skipped < 3; t.h = Next(t.h), ++t.skipped) {
    // HeightMedianCross has to come first, as it sets the point 4 that the areas read. The areas
    // are compared with a small bound, not 0, because D is a rounded quotient.
    if (HeightMedianCross(t, t.h) && TriangleArea(t, 1, 2, 4) >= 1e-8 &&
        TriangleArea(t, 1, 3, 4) >= 1e-8 && TriangleArea(t, 3, 2, 4) >= 1e-8) {
      t.sABD = TriangleArea(t, 1, 2, 4);
      t.sACD = TriangleArea(t, 1, 3, 4);
      return;
    }
  }
  throw RunError("Исправить данные: высота и медиана треугольника не пересекаются в нужной точке");
}

// With q1 = q2 = 1, m1 = m3 = 2 and p5 = p6 = p7 = 1 the points are A (0, -1), B (4, 4), C (6, 1)
// and the area is 11. B is computed last, since its x is taken from those of A and C.
Triangle BuildTriangle(int p1, int p2, int p3, int p5, int p6, int p7, int adjustments) {
  const int q1 = CeilQuotient(p1, 4), q2 = CeilQuotient(p2, 4);
  const int m1 = Remainder(p1, 4) + 1, m3 = Remainder(p3, 3) + 1;
  Triangle t;
  t.x[1] = m3 - 1 - p5, t.y[1] = q1 - 2;
  t.x[3] = m1 + 3 + p7, t.y[3] = t.y[1] + m3;
  // Rounding to a whole number keeps the coordinates integer, which the exact test for a zero area
  // in FitTriangle relies on.
  t.x[2] = static_cast<double>(NearestQuotient(static_cast<int>(t.x[1] + t.x[3]), 2) + 1);
  t.y[2] = t.y[1] + q1 + q2 + 2 + p6;
  FitTriangle(t, adjustments);
  return t;
}

void AlgGeom14Head(int kind) {
  VariantBoxWidth = 170;
  TexWriteAns("\\tabcolsep=2pt");
  if (kind == 10) {
    OpenAnswerTable(12);
    TexWriteLn(
        "Даны координаты вершин треугольника $ABC$. Найти его площадь и длины сторон, высот, "
        "медиан.");
    WriteSmallNote("\\\\ ");
    TexWriteAns(" n   &$S$");
    // Sides, heights and medians are headed in the order in which AlgGeom14Variant writes its
    // three arrays; Next turns the last side into CA.
    for (int i = 1; i <= 3; ++i) TexWriteLnAns(" &$" + Letter(i) + Letter(Next(i)) + "$");
    for (int i = 1; i <= 3; ++i) TexWriteAns("   & $H_{" + Letter(i) + "}$");
    for (int i = 1; i <= 3; ++i) TexWriteAns("   & $M_{" + Letter(i) + "}$");
    EndRowCiteTextbookC(15);
  } else {
    OpenAnswerTable(10);
    TexWriteLn(
        "Даны координаты вершин треугольника $ABC$.  Найти координаты точки $D$ пересечения  "
        "высоты, проведенной из вершины $V_h$  и медианы из $V_m$. Определить площадь "
        "треугольников $ABD$ и $ACD$. \\vskip1mm");
    TexWriteAns(
        "&$k_h$&$b_h$&$k_m$&$ b_m $ & $   x_D$ & $  y_D  $ & $ S_{ABD}  $ & $ S_{ACD}$ & "
        "$S_{ABC}$\\\\\\hline");
  }
}

void AlgGeom14Variant(int kind) {
  Triangle t = BuildTriangle(VariantParam1, VariantParam2, VariantParam3, VariantParam5,
                             VariantParam6, VariantParam7);
  if (kind == 11) {
    const int q3 = CeilQuotient(VariantParam3, 3);
    // The start has to be a vertex number 1..3, so a quotient of 4 starts at A.
    FindHeightMedianCross(t, q3 > 3 ? 1 : q3);
  }

  TexWrite("\\vskip2mm \\ \\ \\ ");
  for (int i = 1; i <= 3; ++i) {
    // The coordinates are printed after FitTriangle, so the statement shows the moved points that
    // the answers belong to.
    TexTextNum2Ln("$" + Letter(i) + "(", ",", ")", t.x[i], t.y[i]);
    TexWrite(i < 3 ? ",$ " : ".$ ");
  }
  if (kind == 11) {
    WriteNote("\\vskip1pt");
    // The vertex found by the search is named, not the one it started from.
    TexWrite(" \\ \\ \\ $V_h=" + Letter(t.h) + "$, $V_m=" + Letter(Next(t.h)) + "$.\\\\ ");
  }

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  if (kind == 10) {
    row += "&" + Str(t.s, 6, 3);
    for (const double* values : {t.side, t.height, t.median}) {
      for (int i = 1; i <= 3; ++i) row += "&" + Str(values[i], 6, 3);
    }
  } else {
    // These cells have to keep the order of the kind 11 header, from k_h to S_ABC.
    row += "&" + Str(t.kh, 6, 3) + "&" + Str(t.bh, 7, 3) + "&" + Str(t.km, 7, 3) + "&" +
           Str(t.bm, 8, 3) + "&" + Str(t.x[4], 6, 3) + "&" + Str(t.y[4], 7, 3) + "&" +
           Str(t.sABD, 7, 3) + "&" + Str(t.sACD, 7, 3) + "&" + Str(t.s, 6, 2);
  }
  TexWriteAns(row);
}
