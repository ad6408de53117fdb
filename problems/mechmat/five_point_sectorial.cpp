// Sectorial properties of a five-point open section ("Механика материалов" tab, problem 29 at
// level 1).
#include "problems/mechmat/five_point_sectorial.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Computes the area, centroid, centroidal moments of inertia, shear centre and sectorial
// properties of a thin section made of four straight walls, then draws it and writes its answer
// rows. FivePointSectionFromParams lays the section out in the shared PointX and PointY, copies
// the points into a section and hands it to SetSectionProperties, where each result comes from
// integrals over the walls. MechMat29Variant has to take these numbers first, because it then fits
// the same shared points again for the figure. One wall list, WallsOf, serves both the integrals
// and the walk that builds the sectorial coordinates.
constexpr double kWall = 0.1;  // wall thickness, cm

/// The integral over the wall area of the product of two quantities linear along each wall.
double SectionContourIntegral(bool branched, const NodeArray& x, const NodeArray& y,
                              const NodeArray& a, const NodeArray& b) {
  double sum = 0;
  for (const Wall& w : WallsOf(branched)) {
    const int i = w.i, j = w.j;
    const double len = std::hypot(x[j] - x[i], y[j] - y[i]);
    // Exact for the product of two linear functions, so a wall needs no subdivision. With a = b =
    // 1 the bracket is 6 and the wall adds kWall * len, its area.
    sum += kWall * len / 6 * (2 * a[i] * b[i] + a[i] * b[j] + a[j] * b[i] + 2 * a[j] * b[j]);
  }
  return sum;
}

/// Sectorial coordinates for the pole (x0, y0), 0 at point 1.
NodeArray SectorialCoordinates(bool branched, const NodeArray& x, const NodeArray& y, double x0,
                               double y0) {
  NodeArray w{};
  for (const Wall& wall : WallsOf(branched)) {
    const int i = wall.i, j = wall.j;
    // The step is twice the signed area of the triangle pole-i-j, positive for a clockwise turn:
    // from (0, 1) to (1, 0) about the origin it is 1 * 1 - 0 * 0 = 1. w[i] must already be final,
    // which the order of WallsOf ensures.
    w[j] = w[i] + (x[j] - x0) * (y[i] - y0) - (x[i] - x0) * (y[j] - y0);
  }
  return w;
}

/// Distance from (x, y) to the segment (ax, ay)-(bx, by).
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  // Clamping keeps the nearest point within the segment; a segment of zero length counts as its
  // point (ax, ay) instead of dividing by zero.
  const double t = len2 == 0 ? 0 : std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0);
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

/// Names points 1..5 (in picture units) for the key's omega row: each number
/// goes to the one of eight places around its point that stays farthest from
/// the walls, the axes, the dimension lines and the names already placed.
void NamePoints(bool branched, double wx, double wy) {
  struct Seg {
    double ax, ay, bx, by;
  };
  std::vector<Seg> ink = {{0, 0, wx + 11, 0}, {0, 0, 0, wy + 8}, {0, -10, wx, -10}, {-9, 0, -9, wy}};
  for (const Wall& w : WallsOf(branched)) {
    ink.push_back({PointX[w.i], PointY[w.i], PointX[w.j], PointY[w.j]});
  }
  // The centres of the names of the axes and of the points named so far.
  std::vector<std::pair<double, double>> names = {{wx + 12, 5}, {5, wy + 9}};
  constexpr double kReach = 5;  // from a point to its name's centre
  for (int k = 1; k <= 5; ++k) {
    double bestX = 0, bestY = 0, bestClear = -1;
    for (int dir = 0; dir < 8; ++dir) {
      const double a = dir * std::numbers::pi / 4;
      const double x = PointX[k] + kReach * std::cos(a), y = PointY[k] + kReach * std::sin(a);
      double clear = 1e9;
      for (const Seg& g : ink) clear = std::min(clear, SegmentDistance(x, y, g.ax, g.ay, g.bx, g.by));
      for (const auto& [nx, ny] : names) clear = std::min(clear, std::hypot(x - nx, y - ny) - 3);
      // The margin stops rounding noise from deciding between equally clear places: the first
      // direction wins, counted counter-clockwise from the right.
      if (clear > bestClear + 1e-9) bestClear = clear, bestX = x, bestY = y;
    }
    names.push_back({bestX, bestY});
    // The name's \put point is its lower left corner.
    PutLabel("$" + std::to_string(k) + "$", bestX - 1.2, bestY - 1.6);
  }
}

// Subtracts 3 once, so 4..6 become 1..3 and repeating the call on such a result changes nothing.
void ReduceAboveThree(byte& p) {
  if (p > 3) p -= 3;
}

void SetSectionProperties(FivePointSection& s) {
  const bool br = s.branched;
  const NodeArray& x = s.x;
  const NodeArray& y = s.y;
  const NodeArray unit{1, 1, 1, 1, 1, 1};
  auto I = [&](const NodeArray& a, const NodeArray& b) {
    return SectionContourIntegral(br, x, y, a, b);
  };
  NodeArray omega = SectorialCoordinates(br, x, y, 0, 0);
  s.area = I(unit, unit);
  s.xc = I(unit, x) / s.area;
  s.yc = I(unit, y) / s.area;
  // Coordinates from the centroid have zero first moments, so the arbitrary constant in omega (0
  // at point 1) drops out of swx and swy.
  NodeArray xt{}, yt{};
  for (int i = 1; i <= 5; ++i) xt[i] = x[i] - s.xc, yt[i] = y[i] - s.yc;
  s.jxc = I(y, y) - s.area * s.yc * s.yc;
  s.jyc = I(x, x) - s.area * s.xc * s.xc;
  s.jxyc = I(y, x) - s.area * s.xc * s.yc;
  const double swx = I(omega, xt), swy = I(omega, yt);
  const double d = s.jxc * s.jyc - s.jxyc * s.jxyc;
  // Moving the pole to (xp, yp) turns omega into omega - yp * x + xp * y + const. Requiring its
  // products with xt and yt to integrate to zero gives two linear equations, solved here; d is
  // zero only if all points lie on one line.
  s.xp = (swx * s.jxyc - swy * s.jyc) / d;
  s.yp = (swx * s.jxc - swy * s.jxyc) / d;
  omega = SectorialCoordinates(br, x, y, s.xp, s.yp);
  const double mean = I(omega, unit) / s.area;
  // Removing the mean makes the integral of omega over the area zero, as principal coordinates
  // require. It must come before jOmega, which would otherwise include the constant.
  for (int i = 1; i <= 5; ++i) omega[i] -= mean;
  s.omega = omega;
  s.jOmega = I(omega, omega);
}

}  // namespace

const std::array<Wall, 4>& WallsOf(bool branched) {
  static const std::array<Wall, 4> kChain{{{1, 2}, {2, 3}, {3, 4}, {4, 5}}};
  // Points 3 and 4 both branch from 2, and 5 from 1, so a walk along this list goes back to an
  // earlier point twice.
  static const std::array<Wall, 4> kBranched{{{1, 2}, {2, 3}, {2, 4}, {1, 5}}};
  return branched ? kBranched : kChain;
}

FivePointSection FivePointSectionFromParams() {
  // The reduced values stay in the shared parameters, so later readers of VariantParam2..5 see
  // them too.
  ReduceAboveThree(VariantParam2);
  ReduceAboveThree(VariantParam3);
  ReduceAboveThree(VariantParam4);
  ReduceAboveThree(VariantParam5);
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5;
  const int h = p2 + 7;
  int a = 0, b = 0, c = 0;
  // b is laid out as -b, so a negative value puts its leg above the x axis. c runs to the right
  // from point 4 in the chain, but downward from point 1 in the branched section, where a negative
  // c points up.
  switch (VariantParam1) {
    case 1:
      a = p3 + 2, b = p4 + 1, c = p5 + 6;
      break;
    case 2:
      a = p3 + 2, b = -(p4 + 1), c = p5 + 6;
      break;
    case 4:
      a = p3 + 7, b = p4 + 2, c = p5 + 3;
      break;
    case 5:
      a = p3 + 6, b = p4 + 2, c = -(p5 + 1);
      break;
    default:  // 3 and 6..10
      a = p3 + 2, b = -(p4 + 1), c = h - p5;
      break;
  }
  FivePointSection s;
  s.branched = VariantParam1 >= 4;
  ClearPoints(5);
  const double px[6] = {0, 0, 0, double(h), double(h), double(h + c)};
  const double py[6] = {0, double(a), 0, 0, double(-b), double(-b)};
  const double qx[6] = {0, 0, double(a), double(a + h), double(a), 0};
  const double qy[6] = {0, 0, 0, 0, double(-b), double(-c)};
  for (int i = 1; i <= 5; ++i) {
    PointX[i] = s.branched ? qx[i] : px[i];
    PointY[i] = s.branched ? qy[i] : py[i];
    // Value 1 mirrors the section top to bottom, 2 left to right, 3 does both; other values leave
    // it as laid out.
    if (VariantParam6 == 1 || VariantParam6 == 3) PointY[i] = -PointY[i];
    if (VariantParam6 == 2 || VariantParam6 == 3) PointX[i] = -PointX[i];
  }
  PictureWidth = 130, PictureHeight = 60;
  FitPointsToPicture(5, 1.0);
  // Taken after the fit, so the properties refer to the axes of the fitted points and not to those
  // of the layout above.
  for (int i = 1; i <= 5; ++i) s.x[i] = PointX[i], s.y[i] = PointY[i];
  SetSectionProperties(s);
  return s;
}

void MechMat29Head() {
  VariantBoxWidth = 170;
  TexWrite(R"(\tabcolsep=2pt)");
  OpenAnswerTable(12);
  OpenAnswerTable2(8);
  TexWriteLnAns2(R"( & \multicolumn{5}{c|}{$\omega$} \\\hline )");
  TexWriteLnAns2(R"( \No\ru )");
  for (int k = 1; k <= 5; ++k) TexWriteLnAns2(R"(&\it )" + Str(k, 6));
  TexWriteLnAns2(R"(\\\hline )");
  TexWriteAns(
      R"(\No\ru & \mc{$F$}& \mc{$x_c$}& \mc{$y_c$}& \mc{$x_P$} & \mc{$y_P$} & \mc{$J_{xc}$}&)"
      R"(\mc{$J_{yc}$}&\mc{$J_{xyc}$}&\mc{$J_\omega$}\\\hline)");
  TexWriteAns(
      R"(       & см$^2$ & \multicolumn{4}{c|}{см}&\multicolumn{3}{c|}{см$^4$}& см$^6$  \\\hline)");
  // The thickness printed is kWall itself, so the statement and the integrals change together. The
  // clockwise rule stated here is the sign of the step in SectorialCoordinates.
  TexTextNumLn(
      R"( Найти геометрические характеристики сечения тонкостенного профиля: площадь $F$, )"
      R"(координаты центра тяжести $x_c$, $y_c$ и центра изгиба $x_P$, $y_P$, центральные )"
      R"(моменты инерции $J_{xc}$, $J_{yc}$, $J_{xyc}$, секториальный момент инерции )"
      R"($J_\omega$ и главные секториальные координаты $\omega$ точек 1--5. Секториальная )"
      R"(координата растет, когда радиус-вектор из центра изгиба поворачивается по ходу )"
      R"(часовой стрелки.  Размеры относятся )"
      R"(к средним линиям сечения и указаны в сантиметрах. Толщина стенки равна )",
      R"(~см. \\ \noindent)", kWall);
}

void MechMat29Variant() {
  const FivePointSection s = FivePointSectionFromParams();

  FitPointsToPicture(5, 0);
  BeginPicture(130, 85, -20, -12);
  SetLineWidth(15);
  MoveToPoint(1);
  // The branched section is not one continuous line, so the pen returns to points 1 and 2 for the
  // side walls.
  if (s.branched) {
    LineToPoint(2), LineToPoint(3);
    MoveToPoint(1), LineToPoint(5);
    MoveToPoint(2), LineToPoint(4);
  } else {
    for (int i = 2; i <= 5; ++i) LineToPoint(i);
  }
  SetLineWidth(1);
  const double wx = FigureSpanX * DimScale, wy = FigureSpanY * DimScale;
  DrawDashedLine(21, 0, 0, wx + 11, 0);
  DrawDashedLine(14, 0, 0, 0, wy + 8);
  DrawVector(1, 0, wx + 11, 0, 1);
  PutLabel("$x$", wx + 10, 3);
  DrawVector(0, 1, 0, wy + 8, 1);
  PutLabel("$y$", 3, wy + 7);
  DrawDimensionChains(5, -10, -10, 1, DimScale, DimScale, 1);
  NamePoints(s.branched, wx, wy);
  EndPicture();

  const std::string number = Str(FirstVariantNo + VariantIndex - 1, 0);
  std::string row = number + "&" + Str(s.area, 6, 1);
  // The order has to match the columns written by MechMat29Head.
  for (double v : {s.xc, s.yc, s.xp, s.yp, s.jxc, s.jyc, s.jxyc, s.jOmega}) {
    row += "&" + Str(v, 6, 3);
  }
  TexWriteLnAns(row);
  TexWriteLnAns2(number);
  for (int i = 1; i <= 5; ++i) TexWriteLnAns2("&" + Str(s.omega[i], 6, 3));
}
