// Line integral of the second kind ("Анализ" tab, problem 24): a triangle, its sides and direction.
#include "problems/analysis/triangle_line_integral.h"

#include <string>

#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

const char* const kStatement =
    "Вычислить криволинейный интеграл по треугольному контуру $L$ в указанном направлении.\\\\";

/// One unit of the problem in picture units.
constexpr double kUnit = 30;

struct Vertices {
  double x1, y1, x2, y2, x3, y3;
};
const Vertices kTriangles[] = {
    {0, 0, 1, 0, 0, 1}, {1, 0, 1, 1, 0, 1}, {0, 0, 1, 0, 1, 1}, {0, 0, 1, 1, 0, 1}};

struct AxisLabel {
  const char* text;
  double x, y;
};
// "-1" left of the y axis stands 10 units out: at 8 the axis ran through its 1.
// The "1" under the x axis stands left of its tick, a word space clear of x.
const AxisLabel kAxisLabels[4][2] = {{{"1", 1, 28}, {"-1", -31, -7}},
                                     {{"-1", -10, -32}, {"1", 29, 1}},
                                     {{"-1", 1, -32}, {"-1", -31, 1}},
                                     {{"1", -6, 28}, {"1", 26, -7}}};

void WriteOneForm(const TriangleLineIntegral& l) {
  switch (l.form) {
    case 1:
      WriteLineIntegrandFunction(l.function);
      TexWrite("dx+(");
      WriteCoef(l.k1);
      TexWrite("x");
      WriteSignedCoefLn(l.k2);
      TexWrite("y)dy}$");
      break;
    case 2:
      TexWrite("(");
      WriteCoef(l.k1);
      TexWrite("x");
      WriteSignedCoefLn(l.k2);
      TexWrite("y)dx+");
      WriteLineIntegrandFunction(l.function);
      TexWriteLn("dy}$");
      break;
    default:
      TexWrite("(");
      TexNum(l.k1);
      WriteSignedCoefLn(l.k2);
      TexWrite(l.form == 3 ? "y)dx+(x+" : "x)dx+(y+");
      WriteLineIntegrandFunction(l.function);
      TexWriteLn(")dy}$");
      break;
  }
}

void DrawTriangle(const TriangleLineIntegral& l, int p4) {
  for (int i = 1; i <= 3; ++i) {
    PointX[i] = l.x[i] * kUnit;
    PointY[i] = l.y[i] * kUnit;
  }
  PointX[4] = PointX[1];
  PointY[4] = PointY[1];
  BeginPicture(30, 48, -45, -6);
  SetLineWidth(8);
  TexWrite("\\OliveGreen{");
  MoveToPoint(1);
  LineToPoint(2);
  LineToPoint(3);
  LineToPoint(1);
  // The "%" after the brace also hides the "\spe" that follows on its line;
  // kept, as nothing after it draws a line (the boxes carry their own widths).
  TexWrite("}%");
  SetLineWidth(1);
  PutBox("axess", 0, 0);
  for (const AxisLabel& label : kAxisLabels[p4 - 1]) PutLabel(label.text, label.x, label.y);
  PointX[5] = (PointX[1] + PointX[2] + PointX[3]) * (1.0 / 3);
  PointY[5] = (PointY[1] + PointY[2] + PointY[3]) * (1.0 / 3);
  PutBoxAtPoint(5, l.direction < 0 ? "umomentm" : "umomentp");
  EndPicture();
  // The axes reach 29pt under the picture's baseline: a strut as deep keeps
  // the frame (3pt from the text on a ticket) and what follows under them.
  TexWrite("\\rule[-30pt]{0pt}{30pt}");
}

}  // namespace

void WriteLineIntegrandFunction(int p1) { TexWrite(p1 == 1 ? "x^2" : p1 == 2 ? "y^2" : "xy"); }

double SegmentLineIntegral(const TriangleLineIntegral& l, double x1, double y1, double x2,
                           double y2) {
  // The side is (x1 + t dx, y1 + t dy), 0 <= t <= 1: the integral of g dx is
  // dx times the mean of g over t, and likewise for dy.
  const long double X1 = x1, Y1 = y1, dx = x2 - X1, dy = y2 - Y1;
  const long double meanX = X1 + dx / 2, meanY = Y1 + dy / 2;
  const long double meanXX = X1 * X1 + X1 * dx + dx * dx / 3;
  const long double meanYY = Y1 * Y1 + Y1 * dy + dy * dy / 3;
  const long double meanXY = X1 * Y1 + (X1 * dy + Y1 * dx) / 2 + dx * dy / 3;
  const long double meanF = (l.function == 1 ? 1 : 0) * meanXX +
                            (l.function == 2 ? 1 : 0) * meanYY +
                            (l.function != 1 && l.function != 2 ? 1 : 0) * meanXY;
  const long double k1 = l.k1, k2 = l.k2;
  long double result = 0;
  switch (l.form) {
    case 1:
      result = dx * meanF + dy * (k1 * meanX + k2 * meanY);
      break;
    case 2:
      result = dx * (k1 * meanX + k2 * meanY) + dy * meanF;
      break;
    case 3:
      result = dx * (k1 + k2 * meanY) + dy * (meanX + meanF);
      break;
    default:
      result = dx * (k1 + k2 * meanX) + dy * (meanY + meanF);
      break;
  }
  return static_cast<double>(result);
}

TriangleLineIntegral TriangleLineIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6) {
  TriangleLineIntegral l;
  l.function = p1;
  if (p1 == 1) {
    l.k1 = p2 + 1;
    l.k2 = l.k1 + 1;
  } else {
    l.k1 = p2;
    l.k2 = -l.k1 - 1;
  }
  l.form = p5;
  l.direction = p6 <= 2 ? -1 : 1;

  const Vertices& v = kTriangles[p3 - 1];
  l.x = {0, v.x1, v.x2, v.x3, 0};
  l.y = {0, v.y1, v.y2, v.y3, 0};
  const double shiftX = p4 == 1 || p4 == 3 ? 1 : 0;
  const double shiftY = p4 == 2 || p4 == 3 ? 1 : 0;
  for (int i = 1; i <= 3; ++i) {
    l.x[i] -= shiftX;
    l.y[i] -= shiftY;
  }
  l.x[4] = l.x[1];
  l.y[4] = l.y[1];

  for (int i = 1; i <= 3; ++i) {
    l.sides[i - 1] = l.direction * SegmentLineIntegral(l, l.x[i], l.y[i], l.x[i + 1], l.y[i + 1]);
    l.sum += l.sides[i - 1];
  }
  return l;
}

void Analysis24Head() {
  OpenAnswerTable(5);
  // The sides are named by what they are, which the page shows; the order of
  // the vertices behind the picture is not printed anywhere.
  TexWriteLnAns(
      " & $I$ по катету $\\parallel Ox$ & $I$ по катету $\\parallel Oy$ & $I$ по гипотенузе & "
      "$I_\\Sigma$ ");
  VariantBoxWidth = 200;  // two boxes a row fit the text width
  TexWrite(kStatement);
  EndRowCiteTextbookC(207);

  BeginSbox("axess");
  DrawVector(1, 0, -35, 0, 72);
  DrawVector(0, 1, 0, -35, 74);
  PutLabel("$x$", 38, -2);
  PutLabel("$y$", 3, 38);
  SetLineWidth(2);
  DrawLine(-30, -2, -30, 0);
  DrawLine(30, -2, 30, 0);
  DrawLine(-2, -30, 0, -30);
  DrawLine(-2, 30, 0, 30);
  EndSboxPic();
}

void Analysis24Variant() {
  const TriangleLineIntegral l = TriangleLineIntegralOf(
      VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5, VariantParam6);

  TexWrite(kStatement);
  TexWrite(" \\ $\\displaystyle{\\int\\limits_L ");
  WriteOneForm(l);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & ");
  // The horizontal leg, the vertical leg, then the hypotenuse.
  for (int kind = 0; kind < 3; ++kind)
    for (int i = 1; i <= 3; ++i) {
      const int side = l.y[i] == l.y[i + 1] ? 0 : l.x[i] == l.x[i + 1] ? 1 : 2;
      if (side == kind) TexWriteLnAns(Str(l.sides[i - 1], 9, 4) + " & ");
    }
  TexWriteLnAns(Str(l.sum, 9, 4));

  DrawTriangle(l, VariantParam4);
  TexWrite("\\vskip2mm");
}
