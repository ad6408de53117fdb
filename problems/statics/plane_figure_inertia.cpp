// Area, centroid and moments of inertia of a plane figure ("Статика" tab, problem 15).
#include "problems/statics/plane_figure_inertia.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Level 1: figures 1..5 have five vertices, 6..12 twelve (outer contour 1-4 and
// 10-12, a cut to the hole 5-9 walked the other way and back), in cm.
constexpr int kFigures[13][12][2] = {
    {},
    {{2, 1}, {0, 10}, {6, 7}, {10, 0}, {6, 3}},
    {{1, 1}, {0, 12}, {10, 10}, {10, 2}, {4, 0}},
    {{0, 0}, {1, 11}, {12, 12}, {11, 1}, {7, 5}},
    {{3, 3}, {5, 5}, {1, 7}, {6, 6}, {7, 1}},
    {{5, 5}, {5, 5}, {1, 6}, {6, 6}, {7, 2}},
    {{7, 7}, {6, 3}, {4, 2}, {2, 1}, {2, 3}, {4, 3}, {4, 5}, {2, 5}, {2, 3}, {2, 1}, {0, 0}, {0, 6}},
    {{7, 9}, {6, 4}, {9, 1}, {3, 1}, {3, 3}, {5, 3}, {5, 5}, {3, 5}, {3, 3}, {3, 1}, {0, 1}, {1, 6}},
    {{6, 7}, {6, 4}, {5, 1}, {3, 1}, {3, 3}, {5, 3}, {5, 5}, {3, 5}, {3, 3}, {3, 1}, {0, 1}, {1, 7}},
    {{10, 9}, {10, 5}, {4, 1}, {3, 1}, {3, 3}, {5, 3}, {5, 5}, {3, 5}, {3, 3}, {3, 1}, {0, 1}, {1, 7}},
    {{6, 6}, {8, 5}, {10, 0}, {2, 1}, {2, 3}, {6, 3}, {6, 5}, {2, 5}, {2, 3}, {2, 1}, {0, 1}, {2, 7}},
    {{7, 8}, {9, 8}, {9, 0}, {3, 2}, {3, 4}, {9, 4}, {3, 7}, {3, 6}, {3, 4}, {3, 2}, {1, 2}, {1, 10}},
    {{7, 8}, {10, 8}, {10, 0}, {3, 2}, {3, 4}, {9, 4}, {3, 7}, {3, 6}, {3, 4}, {3, 2}, {0, 2}, {0, 10}},
};

constexpr double kPi = 3.141592654;

// The answers of the outline with its circular part, cm.
struct PlaneFigureInertia {
  double area = 0, xc = 0, yc = 0;
  double ix = 0, iy = 0, ixy = 0, imax = 0, imin = 0, alpha = 0;  // cm^4, degrees
};

// A tick label of an axis: its place along the axis, its value and the row
// it takes (0 next to the axis, each next row farther off).
struct TickLabel {
  double pos = 0, value = 0;
  int row = 0;
};

// Vertices share coordinates, so each value is written once; a label that
// would run into one written before (11 and 12 a unit apart) takes the next
// row. A label spans from 2 units before its place to 4.1 units a digit
// after it (scriptsize digits, the picture in pt), and keeps a word space
// from the next: nearer, "11 12" reads as one number.
std::vector<TickLabel> LayTicks(const std::vector<double>& places, double scale) {
  const auto clash = [](const TickLabel& a, const TickLabel& b) {
    const TickLabel& left = a.pos <= b.pos ? a : b;
    return a.row == b.row &&
           std::fabs(a.pos - b.pos) < 4.1 * Str(left.value, 0, 0).size() + kWordGapPt;
  };
  std::vector<TickLabel> laid;
  for (double pos : places) {
    TickLabel label{pos, pos * scale, 0};
    const std::string text = Str(label.value, 0, 0);
    const auto same = [&](const TickLabel& t) { return Str(t.value, 0, 0) == text; };
    if (std::any_of(laid.begin(), laid.end(), same)) continue;
    while (std::any_of(laid.begin(), laid.end(),
                       [&](const TickLabel& t) { return clash(t, label); }))
      ++label.row;
    laid.push_back(label);
  }
  return laid;
}

// Rows of x labels run 7 units apart, the first with its foot 9 below the axis.
double XLabelFoot(int row) { return -9 - 7 * row; }

// How far below the axis the picture reaches to hold the x labels.
double XLabelsDepth(const std::vector<TickLabel>& labels) {
  int row = 0;
  for (const TickLabel& t : labels) row = std::max(row, t.row);
  return 1 - XLabelFoot(row);
}

// The x labels of the given points at scale (label value per unit).
std::vector<TickLabel> LayXTicks(const std::vector<int>& points, double scale) {
  std::vector<double> places;
  for (int i : points) places.push_back(PointX[i]);
  return LayTicks(places, scale);
}

// Tick marks at the points' x, and their labels as laid out.
void PutXTicks(const std::vector<int>& points, const std::vector<TickLabel>& labels) {
  for (int i : points) DrawLatexLine(0, -1, PointX[i], 0, 2);
  for (const TickLabel& t : labels) PutIntNumber(t.pos - 2, XLabelFoot(t.row), t.value);
}

// Tick marks at the points' y, each value labelled once: right-aligned 4
// units left of the axis (level 1, where the origin's 0 is the x axis's), or
// from 7 units left (above it). Vertical places are a centimetre apart at
// least, so the labels need no rows.
void PutYTicks(const std::vector<int>& points, double scale, bool rightAligned) {
  std::vector<std::string> written;
  for (int i : points) {
    DrawLatexLine(-1, 0, 0, PointY[i], 2);
    const std::string text = Str(PointY[i] * scale, 0, 0);
    if ((rightAligned && PointY[i] == 0) ||
        std::find(written.begin(), written.end(), text) != written.end())
      continue;
    written.push_back(text);
    if (rightAligned) {
      PutIntNumberRight(-4, PointY[i] - 1, PointY[i] * scale);
    } else {
      PutIntNumber(-7, PointY[i] - 2, PointY[i] * scale);
    }
  }
}

std::vector<int> PointsUpTo(int n) {
  std::vector<int> points;
  for (int i = 1; i <= n; ++i) points.push_back(i);
  return points;
}

std::string PrintedNumber() { return std::to_string(FirstVariantNo + VariantIndex - 1); }
}  // namespace

void Statics15Head() {
  PictureWidth = 160;
  PictureHeight = 90;
  VariantBoxWidth = 174;
  OpenAnswerTable(5);
  TexWriteLnAns("\\No\\ru  & $ A $&$ x_c$&$ y_c$\\\\\\hline");
  TexWriteLn(
      " Найти  площадь (в см$^2$) и  координаты  центра  тяжести плоской фигуры (в см). "
      "Отметки на осях даны  в  сантиметрах.");
  CiteTextbookA(118);
}

void Statics15Variant() {
  const int k = VariantParam2 + VariantParam4 - 1;
  ClearPoints(12);
  const int n = k <= 5 ? 5 : 12;
  for (int i = 1; i <= n; ++i) {
    const int tx = kFigures[k][i - 1][0], ty = kFigures[k][i - 1][1];
    PointX[i] = VariantParam1 == 2 ? ty : tx;
    PointY[i] = VariantParam1 == 2 ? tx : ty;
  }
  // The mirrors flip the signs; start them from the plain figure.
  MirrorSignX = 1;
  MirrorSignY = 1;
  switch (VariantParam3) {
    case 2: MirrorPointsX(n); break;
    case 3: MirrorPointsY(n); break;
    case 4: MirrorPointsY(n); MirrorPointsX(n); break;
    default: break;
  }
  FitPointsToPicture(n, 0);
  const std::vector<int> points = PointsUpTo(n);
  const std::vector<TickLabel> xLabels = LayXTicks(points, 1 / DimScale);
  const double depth = XLabelsDepth(xLabels);
  BeginPicture(120, 105 + depth, -20, -depth);
  SetLineWidth(10);
  TexWrite("\\Blue{");
  if (n == 5) {
    MoveToPoint(5);
    for (int i = 1; i <= 5; ++i) LineToPoint(i);
  } else {
    // The cut into the hole (4-5 and 9-10) is not drawn.
    MoveToPoint(12);
    for (int i = 1; i <= 4; ++i) LineToPoint(i);
    MoveToPoint(10);
    LineToPoint(11);
    LineToPoint(12);
    MoveToPoint(5);
    for (int i = 6; i <= 9; ++i) LineToPoint(i);
  }
  TexWriteLn("}%");
  PutYTicks(points, 1 / DimScale, true);
  PutXTicks(points, xLabels);
  DrawVector(1, 0, 0, 0, FigureSpanX * DimScale + 10);
  DrawVector(0, 1, 0, 0, FigureSpanY * DimScale + 10);
  PutLabel("$x$", FigureSpanX * DimScale + 13, -1);
  PutLabel("$y$", 3, FigureSpanY * DimScale + 8);
  EndPicture();

  ScalePoints(n);
  double area = 0, sx = 0, sy = 0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    area += (PointX[j] * PointY[i] - PointX[i] * PointY[j]) / 2;
  }
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    const double c = PointX[j] * PointY[i] - PointX[i] * PointY[j];
    sx += (PointX[i] + PointX[j]) * c / 6 / area;
    sy += (PointY[i] + PointY[j]) * c / 6 / area;
  }
  TexWriteLnAns(PrintedNumber() + "&" + Str(std::fabs(area), 5, 1) + "&" +
                Str(std::fabs(sx), 5, 0) + "&" + Str(std::fabs(sy), 5, 0));
}

void Statics15AltHead() {
  PictureWidth = 140;
  PictureHeight = 60;
  VariantBoxWidth = 174;
  TexWriteLn("\\newsavebox{\\osi}\\sbox{\\osi}{\\Blue{%");
  DrawVector(1, 0, 0, 0, PictureWidth);
  PutBlueLabel("$x$", PictureWidth - 4, 2);
  DrawVector(0, 1, 0, 0, 90);
  PutBlueLabel("$y$", 3, 87);
  TexWrite("}}");
  OpenAnswerTable(12);
  if (Level == 2) {
    TexWriteLnAns(
        "\\No\\ru  & $ A $&$ x_c$&$ y_c$&$ I_x$&$ I_y$&$ I_{xy}$&$ I_{max}$&$ I_{min}$&$ \\alpha "
        "$\\\\\\hline");
    TexWriteLn("\\tabcolsep=1pt Найти  главные моменты инерции (в см$^4$) плоской фигуры. ");
    // The key's angle, arctan(I_xy/(I_x - I_max)), turns the x axis onto the
    // axis of I_min clockwise: the page says so, the numbers stay.
    TexWriteLn(
        " Угол $\\alpha$ (в градусах) от центральной оси, параллельной оси $x$, до главной оси "
        "с моментом $I_{min}$ отсчитывать по ходу часовой стрелки. ");
  } else {
    TexWriteLnAns("\\No\\ru  & $ A $&$ x_c$&$ y_c$\\\\\\hline");
    TexWriteLn(
        " Найти  площадь (в см$^2$) и  координаты  центра  тяжести плоской фигуры (в см).");
  }
  TexWriteLn(
      " Отметки на осях даны  в  сантиметрах.  Криволинейный  участок  контура является дугой "
      "половины или четверти окружности. ");
  CiteTextbookA(118);
}

namespace {

// (d, L, e, f) by VariantParam5; the step's signs sA, sB by VariantParam4.
constexpr int kAltDims[5][4] = {{}, {10, 80, 20, 20}, {10, 70, 30, 20}, {10, 90, 40, 10},
                                {20, 70, 20, 20}};
constexpr int kAltSignA[4] = {0, -1, -1, 1};
constexpr int kAltSignB[4] = {0, 1, -1, -1};

// The arc is a local picture written as text; it counts as an open picture
// until EndSboxPic closes it.
void OpenArcPicture() {
  ++OpenPictures;
  TexWrite("\\put(");
  TexNum(PointX[12]);
  TexWrite(",");
  TexNum(PointY[12]);
  TexWrite("){");
}

// Each draws the circular part at point 12 and gives its radius, cm.
int DrawQuarterArc(int k) {
  static const char* const kCode[] = {"", "tl", "tr", "bl", "br"};
  OpenArcPicture();
  TexWriteLn(std::string("\\begin{picture}(5,5)\\thicklines\\put(0,0){\\oval(40,40)[") + kCode[k] +
             "]}");
  EndSboxPic();
  return 2;
}

int DrawHalfArc(int k) {
  OpenArcPicture();
  TexWriteLn(std::string("\\begin{picture}(5,5)\\thicklines\\put(0,0){\\oval(40,40)[") +
             (k == 9 ? "l" : "r") + "]}");
  EndSboxPic();
  return 2;
}

int DrawSmallHalfArc(int k) {
  OpenArcPicture();
  TexWriteLn("\\begin{picture}(5,5)\\thicklines\\put(0,");
  TexNum(k <= 6 ? 10 : -10);
  TexWrite(std::string("){\\oval(20,20)[") + (k == 5 || k == 7 ? "l" : "r") + "]}");
  EndSboxPic();
  return 1;
}

PlaneFigureInertia AltAnswers(int k, int r) {
  double x[12], y[12];
  for (int i = 1; i <= 10; ++i) {
    x[i] = PointX[i] * 0.1;
    y[i] = PointY[i] * 0.1;
  }
  x[11] = x[1];
  y[11] = y[1];
  double ap = 0, sx = 0, sy = 0, jyy = 0, jxx = 0, jxy = 0;
  for (int i = 1; i <= 10; ++i) {
    const double x0 = x[i], x1 = x[i + 1], y0 = y[i], y1 = y[i + 1];
    const double da = (x1 * y0 - x0 * y1) / 2;
    ap += da;
    sx += da * (x0 + x1);
    sy += da * (y0 + y1);
    jyy += da * ((x0 + x1) * (x0 + x1) - x0 * x1) / 6;
    jxx += da * ((y0 + y1) * (y0 + y1) - y0 * y1) / 6;
    jxy += da * (x0 * y0 + x1 * y1 + (x0 * y1 + x1 * y0) * 0.5) / 6;
  }
  const double xp = sx / 3 / ap, yp = sy / 3 / ap;
  const double ixp = jxx - ap * yp * yp, iyp = jyy - ap * xp * xp, ixyp = jxy - ap * xp * yp;

  const double rr = r, kappa = rr * 0.4244131816, y12 = PointY[12] * 0.1;
  double aa = 0;
  if (k <= 4) {
    aa = (k == 1 || k == 3 ? 1 : -1) * kPi * rr * rr / 4;
  } else {
    aa = (k == 5 || k == 7 || k == 9 ? 1 : -1) * kPi * rr * rr / 2;
  }
  const double j1 = aa * rr * rr * 4 * 0.3183098862 * 0.05487848032;
  const double j2 = k <= 4 ? j1 : aa * rr * rr * 0.25;
  double j12 = 0;
  if (k == 1 || k == 4) j12 = -aa * 1.273239545 * (-0.01647106053) * rr * rr;
  if (k == 2 || k == 3) j12 = aa * 1.273239545 * (-0.01647106053) * rr * rr;
  const double xa = k % 2 == 1 ? rr - kappa : kappa;
  double ya = y12;
  if (k <= 2) ya = y12 + kappa;
  else if (k <= 4) ya = y12 - kappa;
  else if (k <= 6) ya = y12 + rr;
  else if (k <= 8) ya = y12 - rr;

  PlaneFigureInertia f;
  f.area = ap + aa;
  f.xc = (ap * xp + aa * xa) / f.area;
  f.yc = (ap * yp + aa * ya) / f.area;
  f.ix = ixp + ap * (yp - f.yc) * (yp - f.yc) + j2 + aa * (f.yc - ya) * (f.yc - ya);
  f.iy = iyp + ap * (xp - f.xc) * (xp - f.xc) + j1 + aa * (f.xc - xa) * (f.xc - xa);
  f.ixy = ixyp + ap * (xp - f.xc) * (yp - f.yc) + j12 + aa * (f.xc - xa) * (f.yc - ya);
  const double d = std::sqrt((f.ix - f.iy) * (f.ix - f.iy) / 4 + f.ixy * f.ixy);
  f.imin = (f.ix + f.iy) / 2 - d;
  f.imax = (f.ix + f.iy) / 2 + d;
  f.alpha = f.ix == f.imax ? 90 : std::atan(f.ixy / (f.ix - f.imax)) * 180 * 0.3183098862;
  return f;
}

}  // namespace

void Statics15AltVariant() {
  const int d = kAltDims[VariantParam5][0], len = kAltDims[VariantParam5][1];
  const int e = kAltDims[VariantParam5][2], f = kAltDims[VariantParam5][3];
  const int sa = kAltSignA[VariantParam4], sb = kAltSignB[VariantParam4];
  const int k = VariantParam2;
  const auto set = [](int i, double x, double y) {
    PointX[i] = x;
    PointY[i] = y;
  };
  set(1, 0, 60);
  set(2, len + sa * f, 60);
  set(3, len + sa * f, 60 + 10 * sb);
  set(4, len, 60 + 10 * sb);
  set(5, len, 40);
  set(6, VariantParam1 == 1 ? len + f + 10 : len - f, 40);
  set(7, len, 0);
  const double y8 = VariantParam3 == 3 ? -d : VariantParam3 == 4 ? d : 0;
  const double y9 = VariantParam3 == 1 ? -d : VariantParam3 == 2 ? d : 0;
  set(8, e, y8);
  set(9, e, y9);
  set(10, 0, 0);
  set(11, 0, 20);
  set(12, 0, 40);
  double x13 = 20;  // 2, 4, 10
  if (k == 1 || k == 3 || k == 9) x13 = -20;
  if (k == 5 || k == 7) x13 = -10;
  if (k == 6 || k == 8) x13 = 10;
  set(13, x13, 40);
  FitPointsToPicture(13, 1);

  TexWrite("\\par");
  FigureSpanY = 80;
  const std::vector<int> xPoints = {8, 10, 5, 6, 2};
  const std::vector<TickLabel> xLabels = LayXTicks(xPoints, 0.1);
  const double depth = std::max(10.0, XLabelsDepth(xLabels));
  BeginPicture(PictureWidth, FigureSpanY + 15 + depth, -10, -depth);
  TexWrite("\\usebox{\\osi}");
  SetLineWidth(10);
  MoveToPoint(1);
  for (int i = 1; i <= 11; ++i) LineToPoint(i);
  int r = 2;
  if (k <= 4) {
    r = DrawQuarterArc(k);
  } else if (k >= 9) {
    r = DrawHalfArc(k);
  } else {
    r = DrawSmallHalfArc(k);
  }
  if (k <= 4) {
    DrawLineBetweenPoints(13, 12);
  } else if (k <= 8) {
    MoveToPoint(12);
  }
  if (k == 1 || k == 2 || k == 5 || k == 6) {
    LineToPoint(11);
  } else if (k <= 8) {
    LineToPoint(1);
  }
  SetLineWidth(3);
  PutXTicks(xPoints, xLabels);
  PutYTicks({8, 9, 10, 12, 11, 2, 3}, 0.1, false);
  EndPicture();

  const PlaneFigureInertia a = AltAnswers(k, r);
  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(a.area, 8, 3) + "&" +
                Str(a.xc, 8, 3) + "&" + Str(a.yc, 8, 3));
  if (Level == 2) {
    TexWriteLnAns(" & " + Str(a.ix, 8, 3) + "&" + Str(a.iy, 8, 3) + "&" + Str(a.ixy, 8, 3) + "&" +
                  Str(a.imax, 8, 3) + "&" + Str(a.imin, 8, 3) + "&" + Str(a.alpha, 8, 3));
  }
}
