/*
 * Places figure points in the shared arrays PointX and PointY from coordinates, directions,
 * distances or circles, then shifts and scales them into the picture. A fit first measures the
 * points, which also stores FigureSpanX and FigureSpanY, then derives its factors from those spans
 * and finally moves the points. It overwrites the model coordinates, so constructions in model
 * units have to come before it.
 */
#include "figures/geometry.h"

#include <cmath>
#include <numbers>

#include "figures/figstate.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"

namespace {

struct Box {
  double min_x, min_y;
};

// Bounding box of points 1..n; the spans go to FigureSpanX/Y.
Box MeasurePoints(int n) {
  const Box box{ArrayMinimum(PointX, n), ArrayMinimum(PointY, n)};
  FigureSpanX = ArrayMaximum(PointX, n) - box.min_x;
  FigureSpanY = ArrayMaximum(PointY, n) - box.min_y;
  return box;
}

void MovePoints(int n, Box box, double fx, double fy) {
  for (int i = 1; i <= n; ++i) {
    PointX[i] = (PointX[i] - box.min_x) * fx;
    PointY[i] = (PointY[i] - box.min_y) * fy;
  }
}

// The factor that stretches span onto size; a flat axis (span 0) has
// nothing to stretch and gets 0, or 1 when the whole figure is one point.
double AxisFactor(double size, double span, double other_span) {
  if (span != 0) return size / span;
  return other_span == 0 ? 1 : 0;
}

}  // namespace

void ClearPoints(int n) {
  for (int i = 1; i <= n; ++i) PointX[i] = PointY[i] = 0;
}

void SetPoint(int i, double x, double y) {
  PointX[i] = x;
  PointY[i] = y;
}

void SetPointPolar(int dest, int src, double len, double angle) {
  const double x = PointX[src] + len * std::cos(angle);
  const double y = PointY[src] + len * std::sin(angle);
  PointX[dest] = x;
  PointY[dest] = y;
}

void SetPointByDirectionCode(int i, int code, double len) {
  const double a = AngleTable[code] * std::numbers::pi / 180;
  const double x = PointX[i] + len * std::cos(a);
  const double y = PointY[i] + len * std::sin(a);
  PointX[i - 1] = x;
  PointY[i - 1] = y;
}

double MidX(int a, int b) { return (PointX[a] + PointX[b]) * 0.5; }
double MidY(int a, int b) { return (PointY[a] + PointY[b]) * 0.5; }

void SetMidpoint(int dest, int a, int b) {
  const double x = MidX(a, b), y = MidY(a, b);
  PointX[dest] = x;
  PointY[dest] = y;
}

double Distance(int a, int b) {
  const double dx = PointX[b] - PointX[a], dy = PointY[b] - PointY[a];
  return std::sqrt(dx * dx + dy * dy);
}

int RoundedDistance(int a, int b) { return static_cast<int>(Round(Distance(a, b))); }

void SetTriangleVertex(int a, int b, int c, int side, double r1, double r2) {
  const double d = Distance(a, b);
  if (d == 0 || r1 == 0) {
    throw RunError("Вершина треугольника не определена: совпадающие точки или нулевая сторона");
  }
  // Law of cosines: t is the cosine of the angle at a. With d = 4, r1 = 3, r2 = 5 it is (9 + 16 -
  // 25) / 24 = 0, so s = 1 and c stands 3 units off a, square to ab.
  const double t = (r1 * r1 + d * d - r2 * r2) / (2 * r1 * d);
  // With |t| above 1 the circles do not meet and s is 0: d = 4, r1 = r2 = 1 give t = 2 and put c 2
  // units from a on the line.
  const double s = SqrtDiffSquares(1, t);
  const double ux = (PointX[b] - PointX[a]) / d, uy = (PointY[b] - PointY[a]) / d;
  const double x = PointX[a] + r1 * (t * ux - side * s * uy);
  const double y = PointY[a] + r1 * (t * uy + side * s * ux);
  PointX[c] = x;
  PointY[c] = y;
}

void SetPointOnCircle(int f, int e, int sign, int mode, double value, double r) {
  if (mode == 1) {
    // Taken before PointY[e] changes: with e = f the new value would otherwise replace the
    // centre's y in the radicand.
    const double x = PointX[f] + sign * SqrtDiffSquares(r, value - PointY[f]);
    PointY[e] = value;
    PointX[e] = x;
  } else if (mode == 2) {
    const double y = PointY[f] + sign * SqrtDiffSquares(r, value - PointX[f]);
    PointX[e] = value;
    PointY[e] = y;
  }
}

double ArrayMaximum(const RealArray& arr, int n) {
  double m = -10000000;
  for (int k = 1; k <= n; ++k) {
    if (arr[k] > m) m = arr[k];
  }
  return m;
}

double ArrayMinimum(const RealArray& arr, int n) {
  double m = 10000000;
  for (int k = 1; k <= n; ++k) {
    if (arr[k] < m) m = arr[k];
  }
  return m;
}

void FitPointsToPicture(int n, double scale) {
  const Box box = MeasurePoints(n);
  if (scale != 0) {
    DimScale = scale;
  } else if (FigureSpanX == 0 && FigureSpanY == 0) {
    DimScale = 1;
  } else {
    if (PictureHeight == 0) throw RunError("Не задана высота рисунка (PictureHeight = 0)");
    const double w = PictureWidth, h = PictureHeight;
    // The axis that fills up first decides. Spans 10 by 10 in a 100 by 50 picture: 10 · 2 > 10, so
    // the height gives 50 / 10 = 5; the width's 10 would make the figure 100 high.
    DimScale = FigureSpanY * (w / h) > FigureSpanX ? h / FigureSpanY : w / FigureSpanX;
  }
  MovePoints(n, box, DimScale, DimScale);
}

void FitPointsToPicture2(int n) {
  const Box box = MeasurePoints(n);
  DimScale = AxisFactor(PictureWidth, FigureSpanX, FigureSpanY);
  const double fy = AxisFactor(PictureHeight, FigureSpanY, FigureSpanX);
  MovePoints(n, box, DimScale, fy);
}

void FitPointsToPictureInt(int n) {
  const Box box = MeasurePoints(n);
  // A scale of 0 can mean a flat axis or one rounded down; the flags tell them apart, and the
  // check below keeps the later ratios from dividing by 0.
  const bool flat_x = FigureSpanX == 0, flat_y = FigureSpanY == 0;
  ScaleX = static_cast<double>(Round(AxisFactor(PictureWidth, FigureSpanX, FigureSpanY)));
  ScaleY = static_cast<double>(Round(AxisFactor(PictureHeight, FigureSpanY, FigureSpanX)));
  if ((!flat_x && ScaleX == 0) || (!flat_y && ScaleY == 0)) {
    throw RunError("Рисунок слишком велик для целого масштаба (масштаб округлился до 0)");
  }
  if (flat_x != flat_y) {
    // One axis has nothing to scale: the other sets the common unit.
    FitUnitScale = flat_x ? ScaleY : ScaleX;
  } else if (ScaleX > ScaleY) {
    // Scales 17 and 5: 3.4 rounds to 3, so ScaleX becomes 15 and the unit is 5.
    ScaleX = ScaleY * static_cast<double>(Round(ScaleX / ScaleY));
    FitUnitScale = ScaleY;
  } else {
    ScaleY = ScaleX * static_cast<double>(Round(ScaleY / ScaleX));
    FitUnitScale = ScaleX;
  }
  MovePoints(n, box, ScaleX, ScaleY);
  // The minimum is 0 after the move, so the maximum alone is the span.
  FigureSpanX = ArrayMaximum(PointX, n);
  FigureSpanY = ArrayMaximum(PointY, n);
}

void SortDistinctCoordinates(int n, const RealArray& source, RealArray& dest) {
  const RealArray values = source;  // dest may be the source itself
  // The extremes go in first, and a later value is inserted only strictly between two neighbours,
  // which drops duplicates: 5, 2, 9, 5 starts as 2, 9, becomes 2, 5, 9, and the second 5 finds no
  // place. dest needs two entries even for n = 1.
  dest[1] = ArrayMinimum(values, n);
  dest[2] = ArrayMaximum(values, n);
  DistinctCount = 2;
  for (int j = 1; j <= n; ++j) {
    const double v = values[j];
    // dest[count] is the maximum, so no v lies above it: stop one short and
    // never read past the filled entries.
    for (int k = 1; k < DistinctCount; ++k) {
      if (dest[k] < v && v < dest[k + 1]) {
        for (int m = DistinctCount; m > k; --m) dest[m + 1] = dest[m];
        dest[k + 1] = v;
        ++DistinctCount;
        break;
      }
    }
  }
}
