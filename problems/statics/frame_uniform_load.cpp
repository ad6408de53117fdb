// Composite frame with a uniform load ("Статика" tab, problem 33): two parts
// on fixed hinges, a load normal to an inclined bar and two moments, all
// loads and reactions whole.
#include "problems/statics/frame_uniform_load.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr std::array<int, 4> kStubTable = {4, 3, 2, -2};
constexpr std::array<int, 5> kHeightTable = {4, 3, 2, -1, -2};
constexpr std::array<int, 5> kSpanTable = {5, 4, 3, -10, -11};

// X_A, Y_A, X_B, Y_B, q, M1, M2: reduced together after the figure.
std::array<int, 7> vals{};
BinaryDigits digits;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

void PutMoment(int m, int at, const char* neg, const char* pos) {
  PutBoxBySignAtPoint(m * MirrorSignX * MirrorSignY, at, neg, pos);
}

// A row of `count` arrows of direction (dx, dy) and horizontal extent len,
// tails from (x0, y0) in steps (sx, sy), with the line through the tails up
// to (x1, y1).
void Statics33LoadRow(double x0, double y0, double stepX, double stepY, int count, int dx, int dy,
                      double len, double x1, double y1) {
  TexWriteLn("\\Blue{\\multiput(" + FmtReal(x0) + "," + FmtReal(y0) + ")(" + FmtReal(stepX) + "," +
             FmtReal(stepY) + ")");
  TexWriteLn("{" + std::to_string(count) + "}{\\vector(" + std::to_string(dx) + "," +
             std::to_string(dy) + "){" + FmtReal(len) + "}}");
  DrawLine(x0, y0, x1, y1);
  TexWrite("}");
}

void Statics33BuildFrame1() {
  const int a = kStubTable.at(VariantParam5 - 1), b = kHeightTable.at(VariantParam3 - 1);
  const int c = VariantParam5, d = VariantParam4 - 3;
  const int q = 2 * c;
  const int N = 5 - 8 * a * c - 7 * c + 24 * b * c + 6 * a * b * c - 3 * d - a * b * d - 4 * b * d;
  int M2 = static_cast<int>(Round(static_cast<double>(N) / (a + 4)));
  if (M2 == 0) M2 = 1;
  const int M1 = c * (8 * a + 7 - 24 * b - 6 * a * b) + (a + 4) * M2 + d * (a * b + 4 * b + 3);
  ClearPoints(9);
  SetPoint(1, 0, 0);
  SetPoint(2, a, 0);
  SetPoint(3, a + 4, 3);
  SetPoint(4, a + 4, 3 - b);
  SetPoint(5, a + 5, 3 - b);
  SetPoint(6, MidX(1, 2), 0);
  MirrorPointsByCode(VariantParam7, 6);
  const int sx = MirrorSignX, sy = MirrorSignY;
  vals = {-d * sx, ((d - 6 * c) * b + M2 + 8 * c) * sy, (d - 6 * c) * sx, ((6 * c - d) * b - M2) * sy,
          q,       M1,
          M2};
  PictureHeight = 60;
  PictureWidth = 130;
  FitPointsToPicture(6, 0);
  BeginPicture(110, 99, -20, -14);
  DrawJoint(3);
  PutFixedHingeAtPoint(1);
  PutFixedHingeAtPoint(5);
  SetLineWidth(10);
  DrawTwoBarsFrom(1, 2, 3);
  DrawTwoBarsFrom(3, 4, 5);
  SetLineWidth(1);
  PutMoment(M1, 6, "rmomentm", "rmomentp");
  PutMoment(M2, 4, "rmomentm", "rmomentp");
  const double s = DimScale / 14;
  Statics33LoadRow(X(2) - 6 * sx, Y(2) + 8 * sy, 4 * s * sx, 3 * s * sy, 15, 3 * sx, -4 * sy, 6,
                   X(3) - 6 * sx, Y(3) + 8 * sy);
  DrawDimensionChains(5, FigureSpanX * DimScale + 17, -26, 1, DimScale, DimScale, 0);
  // The letters last, each at its place or the nearest clear one by what it
  // names: M_1 under a short stub would stand on A's hinge.
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  PutLabelByPoint(drawn, "$M_1$", X(6) - 7, Y(6) - 12 * sy - 2, X(6), Y(6) - 6 * sy);
  PutLabelByPoint(drawn, "$M_2$", X(4) - 7, Y(4) - 12 * sy * SignOf(b) - 2, X(4),
                  Y(4) - 6 * sy * SignOf(b));
  PutLabelByPoint(drawn, "$q$", X(3) - 12 * sx, Y(3) + 11 * sy, X(3) - 6 * sx, Y(3) + 8 * sy);
  PutLabelByPoint(drawn, "$A$", X(1) - 2 - 7 * sx * SignOf(a), Y(1) - 2, X(1), Y(1));
  PutLabelByPoint(drawn, "$B$", X(5) + 4 + 7 * (sx - 1), Y(5) - 2, X(5), Y(5));
  EndPicture();
}

void Statics33BuildFrame2() {
  const int t = kSpanTable.at(VariantParam3 - 1);
  int e = t > 0 ? (VariantParam2 - 3) * VariantParam5 : -kHeightTable.at(VariantParam2 - 1);
  // With 3e + 4t = 0 the support A, the hinge and B lie on one line and the
  // three-hinged frame has no unique reactions; B moves as for e = 0.
  if (e == 0 || 3 * e + 4 * t == 0) e = 8;
  const int f = (1 - 2 * digits[4]) * (digits[1] + 1), g = (1 - 2 * digits[5]) * (digits[2] + 1);
  const int q = 2 * (digits[3] + 1);
  const int h = 3 * e + 4 * t;
  const int M1 = 2 * f * h - 75 * (digits[3] + 1);
  const int M2 = (4 * e - 3 * t) * q + 2 * g * h;
  ClearPoints(9);
  SetPoint(1, 0, 0);
  SetPoint(2, 6, 8);
  SetPoint(3, 6 + t, 8);
  SetPoint(4, 6 + t, 8 - e);
  SetPoint(5, 3, 4);
  SetPoint(6, MidX(2, 3), 8);
  SetPoint(7, 4.5, 6.5);
  SetPoint(8, 1.5, 2);
  MirrorPointsByCode(VariantParam7, 8);
  const int sx = MirrorSignX, sy = MirrorSignY;
  const int xa = (6 * g - f * t) * sx, ya = (f * e + 8 * g) * sy;
  vals = {xa, ya, -4 * q * sx - xa, 3 * q * sy - ya, q, M1, M2};
  PictureHeight = 60;
  PictureWidth = 130;
  FitPointsToPicture(8, 0);
  BeginPicture(110, 99, -20, -14);
  DrawJoint(2);
  if (SignOf(e) * sy > 0) {
    PutFixedHingeAtPoint(4);
  } else {
    PutUpHingeAtPoint(4);
  }
  if (sy > 0) {
    PutFixedHingeAtPoint(1);
  } else {
    PutUpHingeAtPoint(1);
  }
  SetLineWidth(10);
  DrawBarBetweenHinges(1, 2);
  DrawTwoBarsFrom(2, 3, 4);
  SetLineWidth(1);
  if (M1 != 0) PutMoment(M1, 7, "dmomentm", "dmomentp");
  if (M2 != 0) PutMoment(M2, 6, "rmomentm", "rmomentp");
  const double s = DimScale / 7;
  Statics33LoadRow(X(1) - 8 * sx, Y(1) + 6 * sy, 3 * s * sx, 4 * s * sy, 8, 4 * sx, -3 * sy, 8,
                   X(5) - 8 * sx, Y(5) + 6 * sy);
  DrawDimensionChains(4, FigureSpanX * DimScale + 17, -18, 1, DimScale, DimScale, 0);
  // The letters last, each at its place or the nearest clear one by what it
  // names.
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  if (M1 != 0) {
    // Beside AC on the side of part 2 when part 2 runs away from it; when
    // part 2 turns back (t < 0) its horizontal bar passes over that place, so
    // M_1 goes to the other side, level with point 7 and right of the arc
    // (the arc's savebox stays under the point in every mirror image).
    if (t > 0) {
      PutLabelByPoint(drawn, "$M_1$", X(7) - 9 * sx - 2, Y(7) + 9 * sy - 4, X(7), Y(7));
    } else {
      PutLabelByPoint(drawn, "$M_1$", X(7) + 13 * sx - 5.5, Y(7), X(7), Y(7));
    }
  }
  if (M2 != 0) {
    PutLabelByPoint(drawn, "$M_2$", X(6) - 7, Y(6) - 13 * sy * SignOf(e) - 2, X(6),
                    Y(6) - 6 * sy * SignOf(e));
  }
  PutLabelByPoint(drawn, "$q$", X(8) - 12 * sx - 2, Y(8) + 11 * sy, X(8) - 8 * sx, Y(8) + 6 * sy);
  PutLabelByPoint(drawn, "$A$", X(1) - 2 - 9 * sx * SignOf(t), Y(1) - 2, X(1), Y(1));
  PutLabelByPoint(drawn, "$B$", X(4) + 3 + 7 * (sx - 1), Y(4) - 3, X(4), Y(4));
  PutLabelByPoint(drawn, "$C$", X(5) + 4 + 7 * (sx - 1), Y(5) - 2, X(5), Y(5));
  EndPicture();
}

}  // namespace

void Statics33Head() {
  IntegerFrameHead(
      "Конструкция состоит из двух частей, соединенных шарнирно. Определить реакции опор (в "
      "кН). Размеры даны в метрах, моменты в кН$\\cdot$м, распределенные нагрузки в кН/м. ");
}

void Statics33Variant() {
  ToBinaryDigits(VariantParam6, digits);
  MirrorSignX = 1;
  MirrorSignY = 1;
  if (VariantParam1 == 2) {
    Statics33BuildFrame2();
  } else {
    Statics33BuildFrame1();
  }
  ReduceIntVectorKeepSign(vals);
  const int q = vals[4], M1 = vals[5], M2 = vals[6];
  if (VariantParam1 == 2) {
    TexTextNumLn("\\vskip2mm\\small $AC=5$, $q=", "$, ", q);
  } else {
    TexTextNumLn("\\vskip5mm\\small $q=", "$, ", q);
  }
  if (M1 != 0) TexTextNumLn(" $M_1=", "$,", std::abs(M1));
  if (M2 != 0) TexTextNumLn(" $M_2=", "$.\\vskip9pt", std::abs(M2));
  WriteIntReactionRow(std::span<const int>(vals.data(), 4));
}
