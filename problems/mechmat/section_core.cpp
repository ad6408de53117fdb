// Core of a section ("Механика материалов" tab, problem 36).
#include "problems/mechmat/section_core.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds a symmetric rectangle with one cut-out reaching in from or lying near the top and one
// near the bottom, finds its centroid, squared radii of gyration and core, and writes the figure
// and the answer row. NotchedRectangleFromParams stores the full rectangle and two negative parts,
// and ComputeSectionCore sums them without knowing their shapes. The variant routine then places
// points in centimetres, has them scaled, and draws the edges from the shared PointX and PointY
// arrays, so the points must be complete before scaling.
constexpr double kPi = std::numbers::pi;
// The two circle areas (R = 6 half circle, r = 3 circle), kept as the constants the answers use.
constexpr double kHalfCircleArea = -56.5486677646, kCircleArea = -28.2743338823;

// Each part holds area, centroid height above the bottom edge, and moments about its own
// centroidal axes. All but the height are negative, so plain addition removes the cut-out.
SectionPart TopPart(const NotchedRectangle& r) {
  const double b = r.b, h = r.h, c = r.c, w = r.w, e = r.e;
  switch (r.top) {
    case 1:
      // A half circle's centroid lies 4R/(3π) from its diameter; R = 6 gives the 8/π subtracted
      // from h.
      return {kHalfCircleArea, h - 8 / kPi, -(kPi / 8 - 8 / (9 * kPi)) * PowerReal(6, 4),
              -kPi * PowerReal(6, 4) / 8};
    case 2:
      return {-b * c / 2, h - c / 3, -b * PowerReal(c, 3) / 36, -c * PowerReal(b, 3) / 48};
    default:
      return {-w * e, h - 3 - e / 2, -w * PowerReal(e, 3) / 12, -e * PowerReal(w, 3) / 12};
  }
}

SectionPart BottomPart(const NotchedRectangle& r) {
  const double w = r.w, d = r.d, q = r.q, t = r.s - 3;
  switch (r.bottom) {
    case 1:
      return {-w * d, d / 2, -w * PowerReal(d, 3) / 12, -d * PowerReal(w, 3) / 12};
    case 2:
      return {-w * d / 2, d / 3, -w * PowerReal(d, 3) / 36, -d * PowerReal(w, 3) / 48};
    case 3:
      return {kCircleArea, q + 4, -kPi * PowerReal(3, 4) / 4, -kPi * PowerReal(3, 4) / 4};
    default:
      // This triangle has its apex down at height 3 and its base at s, so the centroid is two
      // thirds of t above the apex. With s = 9, t = 6 and the centroid is at 7.
      return {-w * t / 2, 3 + 2 * t / 3, -w * PowerReal(t, 3) / 36, -t * PowerReal(w, 3) / 48};
  }
}

/// Points 5, 6 (bottom) and 8, 9 (top) mark the cut-outs' sizes for the
/// dimension chains; without them the student could not read c, d, e or s.
void SetCutOutPoints(const NotchedRectangle& r) {
  // Coordinates here are still in centimetres, so this must run after ClearPoints and before
  // FitPointsToPicture.
  const double b = r.b, h = r.h, c = r.c;
  switch (r.top) {
    case 2:
      PointX[7] = MidX(2, 3), PointY[7] = h;
      PointX[8] = b / 2, PointY[8] = h - c;
      break;
    case 3:
      PointX[8] = c, PointY[8] = h - 3;
      // Points 8 and 9 are opposite corners of the rectangular hole, so the pair carries both its
      // width and its depth.
      PointX[9] = b - c, PointY[9] = h - 3 - r.e;
      break;
    default:
      break;
  }
  switch (r.bottom) {
    case 1:
      PointX[5] = c, PointY[5] = r.d;
      PointX[6] = b - c;
      break;
    case 2:
      PointX[5] = c;
      PointX[6] = b / 2, PointY[6] = r.d;
      break;
    case 3:
      PointX[5] = b / 2, PointY[5] = r.q + 4;
      break;
    default:
      PointX[5] = c, PointY[5] = r.s;
      PointX[6] = b / 2, PointY[6] = 3;
      break;
  }
}

void DrawTopEdge(const NotchedRectangle& r) {
  // The outline corners are already scaled, but the fields of r are not. The factor 3.0 must match
  // the scale given to FitPointsToPicture, or the cut-outs no longer fit the outline.
  const double top = PointY[2], mid = MidX(2, 3), c3 = 3.0 * r.c, b3 = 3.0 * r.b;
  switch (r.top) {
    case 1:
      TexWrite(R"({\thicklines )");
      // The oval is 36 wide because 2 · 6 cm · 3 = 36. The last brace closes the group opened
      // before \thicklines.
      PutAt(R"({\oval(36,36)[b]}})", mid, top);
      DrawLine(PointX[2], top, mid - 18, top);
      DrawLine(PointX[3], top, mid + 18, top);
      DrawVector(-1, -2, mid, top, 8);
      SetLineWidth(2);
      DrawDashedLine(8, mid - 18, top, mid + 18, top);
      DrawDashedLine(8, mid, top, mid, top - 21);
      PutLabel("$R$", mid - 13, top - 8);
      break;
    case 2:
      MoveToPoint(2);
      LineTo(mid, top - c3);
      LineToPoint(3);
      break;
    default: {
      const double y1 = top - 9, y2 = top - 3.0 * (3 + r.e);
      MoveTo(c3, y1);
      LineTo(b3 - c3, y1);
      LineTo(b3 - c3, y2);
      LineTo(c3, y2);
      LineTo(c3, y1);
      DrawLineBetweenPoints(2, 3);
      break;
    }
  }
}

void DrawBottomEdge(const NotchedRectangle& r) {
  const double mid = MidX(1, 4), c3 = 3.0 * r.c, b3 = 3.0 * r.b, d3 = 3.0 * r.d;
  // The half-circle top edge leaves a thin line width behind, so the thick one is set again here.
  SetLineWidth(8);
  switch (r.bottom) {
    case 1:
      MoveToPoint(1);
      LineTo(c3, 0), LineTo(c3, d3), LineTo(b3 - c3, d3), LineTo(b3 - c3, 0);
      LineToPoint(4);
      break;
    case 2:
      MoveToPoint(1);
      LineTo(c3, 0), LineTo(mid, d3), LineTo(b3 - c3, 0);
      LineToPoint(4);
      break;
    case 3: {
      const double cy = 3.0 * (r.q + 4);
      TexWrite(R"({\thicklines )");
      // The size passed is the diameter: 2 · 3 cm · 3 = 18.
      DrawCircle(mid, cy, 18);
      TexWrite("}");
      SetLineWidth(2);
      DrawDashedLine(6, mid - 9, cy, mid + 9, cy);
      DrawDashedLine(8, mid, cy - 9, mid, cy + 9);
      PutLabel("$r$", mid - 15, cy - 8);
      DrawVector(-1, -2, mid, cy, 4);
      SetLineWidth(8);
      DrawLineBetweenPoints(1, 4);
      break;
    }
    default: {
      const double s3 = 3.0 * r.s;
      MoveTo(c3, s3);
      LineTo(b3 - c3, s3), LineTo(mid, 9), LineTo(c3, s3);
      DrawLineBetweenPoints(1, 4);
      break;
    }
  }
}

}  // namespace

NotchedRectangle NotchedRectangleFromParams() {
  NotchedRectangle r;
  r.top = VariantParam2, r.bottom = VariantParam3;
  r.b = 2 * VariantParam4 + 20;
  r.h = VariantParam5 + 17;
  r.c = VariantParam6 + 2;
  // Needs b and c first, just as e below needs q. VariantParam7 = 6 gives d = 8, q = 2, s = 9 and
  // e = 5.
  r.w = r.b - 2 * r.c;
  r.d = VariantParam7 + 2;
  r.q = VariantParam7 / 3;
  r.s = VariantParam7 / 2 + 6;
  r.e = r.q + 3;
  const double b = r.b, h = r.h;
  r.parts[0] = {b * h, h / 2, b * PowerReal(h, 3) / 12, h * PowerReal(b, 3) / 12};
  r.parts[1] = TopPart(r);
  r.parts[2] = BottomPart(r);
  return r;
}

SectionCore ComputeSectionCore(const NotchedRectangle& r) {
  SectionCore k;
  double sx = 0;
  for (const SectionPart& p : r.parts) k.area += p.area, sx += p.y * p.area;
  k.yc = sx / k.area;
  double jx = 0, jy = 0;
  for (const SectionPart& p : r.parts) {
    // Parallel-axis transfer to the common centroid; a cut-out's negative area makes its transfer
    // term negative too.
    jx += p.ix + p.area * (p.y - k.yc) * (p.y - k.yc);
    // No transfer term is needed, since every part is centred on the vertical midline.
    jy += p.iy;
  }
  k.ix2 = jx / k.area, k.iy2 = jy / k.area;
  // Each side of the enclosing rectangle as a neutral line gives one corner.
  const double b = r.b, h = r.h;
  // The corners run clockwise from the bottom left in centroidal axes, the first repeated to close
  // the loop. The sides left, top, right, bottom thus give core corners right, bottom, left, top,
  // which is the numbering the statement promises.
  const double vx[] = {-b / 2, -b / 2, b / 2, b / 2, -b / 2};
  const double vy[] = {-k.yc, h - k.yc, h - k.yc, -k.yc, -k.yc};
  for (int i = 0; i < 4; ++i) {
    const double d = vx[i + 1] * vy[i] - vx[i] * vy[i + 1];
    // For the left side d = b·h/2, so u = 2·iy2/b and v = 0. A solid rectangle has iy2 = b²/12,
    // which puts this corner at b/6.
    k.u[i] = k.iy2 * (vy[i + 1] - vy[i]) / d;
    k.v[i] = k.ix2 * (vx[i] - vx[i + 1]) / d;
  }
  // The core's diagonals are perpendicular, so its area is half their product. A solid rectangle
  // gives (b/3)(h/3)/2 over b·h, or about 5.56 %.
  k.percent = 100 * (k.u[0] - k.u[2]) * (k.v[3] - k.v[1]) / 2 / k.area;
  return k;
}

void MechMat36Head() {
  VariantBoxWidth = 170;
  // Written before the table opens so that the smaller type and tighter columns apply to it.
  TexWriteLnAns(R"(\small\tabcolsep=2pt)");
  OpenAnswerTable(21);
  TexWriteLnAns(R"(\No\ru &\mc{$F$}&\mc{$y_c$}&\mc{$i_x^2$}&\mc{$i_y^2$})");
  for (int i = 1; i <= 4; ++i) TexTextNum2LnAns(" & $x_{", "}$ &$y_{", "}$", i, i);
  // The last column: the probability the statement asks for.
  TexWriteLnAns(R"( & $P$, \%\\\hline )");
  TexWriteLn(
      R"(Найти ядро сечения. Указать координаты угловых точек ядра в главных центральных )"
      R"(осях: ось $x$ направлена вправо, ось $y$ --- вверх, точки 1--4 нумеруются по ходу )"
      R"(часовой стрелки, начиная с точки на положительной полуоси $x$. Размеры даны в )"
      R"(сантиметрах.  Определить вероятность (\%) неразрушения колонны )"
      R"(при случайном приложении сжимающей силы для материала не сопротивляющегося )"
      R"(растяжению. \\\noindent )");
}

void MechMat36Variant() {
  const NotchedRectangle r = NotchedRectangleFromParams();
  // Point 1, the origin corner, is not assigned below and relies on this call, as do the
  // coordinates SetCutOutPoints skips.
  ClearPoints(15);
  PointX[2] = 0, PointY[2] = r.h;
  PointX[3] = r.b, PointY[3] = r.h;
  PointX[4] = r.b, PointY[4] = 0;
  SetCutOutPoints(r);
  PictureWidth = 100, PictureHeight = 80;
  // Left set for the rest of the run, as this problem always has; nothing reads them after it.
  BlockCentered = 1;
  BlockColor = R"(\Black)";

  const SectionCore k = ComputeSectionCore(r);
  const int zeroOf[] = {1, 0, 1, 0};  // the coordinate of each corner that is 0 (0: u, 1: v)
  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 0) + "&" + Str(k.area, 6, 3) + "&" +
                Str(k.yc, 6, 3) + "&" + Str(k.ix2, 6, 3) + "&" + Str(k.iy2, 6, 3));
  for (int i = 0; i < 4; ++i) {
    TexWriteLnAns("&" + Str(k.u[i], 6, zeroOf[i] == 0 ? 0 : 3) + "&" +
                  Str(k.v[i], 6, zeroOf[i] == 1 ? 0 : 3));
  }
  TexWriteLnAns("&" + Str(k.percent, 6, 3));
  for (int i = 0; i < 4; ++i) {
    // Moves the core from centroidal axes to the section's bottom-left origin, before scaling, so
    // that it is scaled along with the outline.
    PointX[10 + i] = k.u[i] + r.b / 2.0, PointY[10 + i] = k.v[i] + k.yc;
  }

  FitPointsToPicture(15, 3.0);
  BeginPicture(140, 80, -20, -15);
  SetLineWidth(8);
  DrawLineBetweenPoints(1, 2);
  DrawLineBetweenPoints(3, 4);
  DrawTopEdge(r);
  DrawBottomEdge(r);
  SetLineWidth(1);
  DrawDimensionChains(9, PointX[3] + 15, -14, 0, 3, 3, 8);
  if (Level == 1) {
    MoveToPoint(10);
    // Returning to point 10 closes the core's outline.
    for (int i : {11, 12, 13, 10}) LineToPoint(i);
  }
  EndPicture();
  TexWrite(R"(\hfill\parbox[b]{40pt}{)");
  if (r.bottom == 3) TexWrite(R"($r=3$\\ )");
  if (r.top == 1) TexWrite(R"($R=6$\\ )");
  TexWrite("} ");
}
