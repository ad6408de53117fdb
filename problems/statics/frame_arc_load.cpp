// Composite frame with a load distributed along an arc ("Статика" tab,
// problem 35): an arch under a radial load of intensity q in one part, a
// force and a moment, all loads and reactions whole.
#include "problems/statics/frame_arc_load.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

// X_A, Y_A, X_B, Y_B, q, M, F: reduced together after the figure.
std::array<int, 7> vals{};
BinaryDigits digits;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// The radial load about (xc, yc) on the arc of radius rho from theta0 over
// sweep: its outline 8 units outside the arch, the centre dot and the
// radius arrow (rdx, rdy) of extent rlen.
void Statics35LoadOutline(double xc, double yc, double rho, double theta0, double sweep, int rdx,
                          int rdy, double rlen) {
  SetLineWidth(1);
  DrawArc(0, xc, yc, theta0, theta0 + sweep, rho + 8);
  DrawDisk(xc, yc, 2);
  DrawVector(rdx, rdy, xc, yc, rlen);
}

// n + 1 radial arrows of length 8 whose heads touch the arch.
void Statics35LoadArrows(double xc, double yc, double rho, double theta0, double sweep,
                         std::int64_t n) {
  SetLineWidth(5);
  TexWrite("\\OliveGreen{");
  for (std::int64_t i = 0; i <= n; ++i) {
    const double th = theta0 + static_cast<double>(i) * sweep / static_cast<double>(n);
    DrawArrowLine(xc + (rho + 8) * std::cos(th), yc + (rho + 8) * std::sin(th), -8 * std::cos(th),
                  -8 * std::sin(th));
  }
  TexWrite("}\\spe");
}

// Configuration 1: a semicircular arch over the diameter from point 1 to the
// hinge, the bar to A horizontal or vertical.
void Statics35BuildFrame1() {
  const int k = VariantParam1 - 1, L = VariantParam2 + 4, q = VariantParam3 + digits[5];
  const int l = digits[3] + 3, f = -(digits[2] + 2) * (2 * digits[1] - 1);
  int F = 0, M = 0;
  std::array<int, 4> r{};
  if (k == 0) {
    F = 6 * f - 8 * L - f * l;
    M = 50 * q - 6 * q * l;
    r = {-6 * f - 8 * q + f * l, 6 * q - 8 * f, 8 * L, 8 * f};
  } else {
    F = -6 * f + 8 * L + L * l;
    M = 50 * q + 8 * q * l;
    r = {6 * f - 8 * q, 6 * q + 8 * f + f * l, -L * l - 8 * L, -(l + 8) * f};
  }
  SetPoint(1, 0, 0);
  if (k == 0) {
    SetPoint(2, l, 0);
  } else {
    SetPoint(2, 0, -l);
  }
  SetPoint(3, 6, 8);
  SetPoint(4, 3, 4);
  SetPoint(5, L + 6, 8);
  SetPoint(6, L + 6, 8 + f);
  SetMidpoint(7, 1, 2);
  SetPoint(8, -2, 9);
  MirrorPointsByCode(VariantParam7, 8);
  const int sx = MirrorSignX, sy = MirrorSignY;
  vals = {r[0] * sx, r[1] * sy, r[2] * sx, r[3] * sy, q, M, F};
  ArrowHeadLength = 2.3;
  PictureHeight = 75;
  PictureWidth = 145;
  FitPointsToPicture(8, 0);
  // The dimension chain stands 25 right of the widest frame; 65 to the left
  // keep it inside the variant's box (the ink starts 10 left of the figure).
  // A moment's letter may stand over the picture's height: it is raised.
  WritePictureHoldingInk(110, 99, -65, -15, [&] {
    const std::size_t body = TexFile.Mark();
    DrawJoint(3);
    if (sy < 0 && k == 1) {
      PutUpHingeAtPoint(2);
    } else {
      PutFixedHingeAtPoint(2);
    }
    if (sy * f < 0) {
      PutFixedHingeAtPoint(6);
    } else {
      PutUpHingeAtPoint(6);
    }
    SetLineWidth(10);
    DrawTwoBarsFrom(3, 5, 6);
    DrawBarFromHinge(1, 2);
    // F's letter over the arrow's near half: by its head it read on into
    // the dimension number right of it.
    DrawForceArrow(1, 0, "$F$", F * sx, X(5) - 8 * (1 - sx), Y(5), 16, 4 - 6 * (1 - sx), 3);
    const double t = std::atan(4.0 / 3.0);
    const double phiByCode[4] = {t, -t, kPi - t, kPi + t};
    const double phi = phiByCode[(VariantParam7 >= 1 && VariantParam7 <= 4 ? VariantParam7 : 1) - 1];
    const double rho = 5 * DimScale;
    // The arch stops 0.06 rad short of the hinge, at whichever end it lies.
    DrawArc(0, X(4), Y(4), phi + 0.03 * (sx * sy + 1), phi + kPi - 0.03 * (1 - sx * sy), rho);
    Statics35LoadOutline(X(4), Y(4), rho, phi, kPi, -1, 4 * sy, 1.2 * DimScale);
    if (k == 0) {
      PutBoxBySignAtPoint(M * sx * sy, 7, "vmoment", "vmomentp");
    } else {
      PutBoxBySignAtPoint(M * sx * sy, 7, "dmomentm", "dmomentp");
    }
    Statics35LoadArrows(X(4), Y(4), rho, phi, kPi, Round(4 * DimScale));
    DrawDashedLineBetweenPoints(1, 3, 10);
    DrawDimensionChains(6, FigureSpanX * DimScale + 25, -20, 1, DimScale, DimScale, 0);
    // The letters last, each at its place or the nearest clear one by what
    // it names.
    LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
    if (k == 0) {
      PutLabelByPoint(drawn, "$M$", X(7) + 8 * sx - 4, Y(7) + 7, X(7), Y(7), kItalicCorrectionMN);
    } else {
      PutLabelByPoint(drawn, "$M$", X(7) + 12 * sx - 4, Y(7) + 3 * sy - 2, X(7), Y(7),
                      kItalicCorrectionMN);
    }
    PutLabelByPoint(drawn, "$q$", X(3) - 2 * sx - 1, Y(3) + 15 * sy, X(3), Y(3) + 8 * sy);
    PutLabelByPoint(drawn, "$A$", X(2) - 4 + 7 * sx, Y(2) - 2, X(2), Y(2));
    PutLabelByPoint(drawn, "$B$", X(6) + 3, Y(6) - 2, X(6), Y(6));
    PutLabelByPoint(drawn, "$R$", X(4) - 3, Y(4) + 12 * sy, X(4), Y(4) + 12 * sy);
  });
}

// Configuration 2: a flat arch over a chord of 4b, F at the lower corner.
void Statics35BuildFrame2() {
  const int b = VariantParam1 + 1 + digits[2], q = VariantParam2 + digits[4];
  int c = 3 - VariantParam3 - digits[1];
  if (c == 0) c = digits[3] + 1;
  if (c == 1) c = -2;
  int e = 3 - VariantParam4 + digits[5];
  if (e == 0) e = 3;
  if (std::abs(e) == 1) e = -2;
  const int K = 4 * b * c + e;
  const int M = 4 * b * b * c * q, F = 5 * K;
  const std::array<int, 4> r = {16 * b * c + 4 * q * b + 7 * e, -15 * b * c + 4 * q * b - 3 * e,
                                -4 * q * b - 3 * e, 3 * b * c};
  const double R = std::sqrt(25.0 + 4.0 * b * b);
  SetPoint(1, 0, 0);
  SetPoint(2, b, 0);
  SetPoint(3, 0, b);
  SetPoint(4, 4 * b, b);
  SetPoint(5, 5 * b, b);
  SetPoint(6, 5 * b, b * (1 - c));
  SetPoint(7, 5 * b + e, b * (1 - c));
  SetPoint(8, 2 * b, b - 5);
  SetPoint(9, 5 * b, MidY(5, 6));
  SetPoint(10, 2 * b, b - 5 + R);
  MirrorPointsByCode(VariantParam7, 10);
  const int sx = MirrorSignX, sy = MirrorSignY;
  vals = {r[0] * sx, r[1] * sy, r[2] * sx, r[3] * sy, q, M, F};
  ArrowHeadLength = 2.3;
  PictureHeight = 75;
  // "cos alpha" stands before the picture on its line: a widest figure is
  // narrower than that of configuration 1 by it, its dimension chain inside the box.
  PictureWidth = 135;
  FitPointsToPicture(10, 0);
  TexWrite("$\\cos\\alpha=0.8$");
  WritePictureHoldingInk(110, 99, -20, -15, [&] {
    const std::size_t body = TexFile.Mark();
    DrawJoint(5);
    PutFixedHingeAtPoint(2);
    PutFixedHingeAtPoint(7);
    SetLineWidth(10);
    DrawLineBetweenPoints(1, 3);
    DrawBarFromHinge(1, 2);
    DrawTwoBarsFrom(5, 6, 7);
    DrawBarFromHinge(4, 5);
    const double beta = std::atan(0.4 * b);
    const double theta0 = (2 - sy) * kPi / 2 - beta;
    const double rho = R * DimScale;
    DrawArc(0, X(8), Y(8), theta0, theta0 + 2 * beta, rho);
    Statics35LoadOutline(X(8), Y(8), rho, theta0, 2 * beta, sx, 4 * sy, rho / 4.1);
    PutBoxBySignAtPoint(M * sx * sy, 9, "dmomentm", "dmomentp");
    Statics35LoadArrows(X(8), Y(8), rho, theta0, 2 * beta, Round(b * DimScale));
    DrawDashedLineBetweenPoints(10, 8, 10);
    DrawLine(X(1), Y(1), X(1) - 21 * sx, Y(1));
    struct Arrow {
      const char* mark;
      int dx, dy;
      double len, ox, oy;
    };
    // F up to the right stands 14 up: at 12 the arrowhead's barb came within
    // the letter's clearance.
    static constexpr Arrow kArrows[4] = {{"ugall", -4, 3, 22, -30, 9},
                                         {"ugalg", 4, 3, 17, 9, 14},
                                         {"ugald", -4, -3, 22, -29, -15},
                                         {"ugaln", 4, -3, 17, 10, -20}};
    const Arrow& a = kArrows[(VariantParam7 >= 1 && VariantParam7 <= 4 ? VariantParam7 : 1) - 1];
    DrawLoadAngleMark(a.mark, X(1), Y(1));
    DrawForceArrow(a.dx, a.dy, "$F$", K, X(1), Y(1), a.len, a.ox, a.oy);
    DrawDimensionChains(8, FigureSpanX * DimScale + 20 - 4 * (sx - 1), -20, 1, DimScale, DimScale,
                        0);
    PutLoadAngleName();
    // The letters last, each at its place or the nearest clear one by what
    // it names: M on a mirrored frame would stand on the hinge's circle.
    LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
    PutLabelByPoint(drawn, "$M$", X(9) + 5 * sx - 3.5, Y(9) + 4, X(9), Y(9), kItalicCorrectionMN);
    PutLabelByPoint(drawn, "$q$", X(3) - 2 * sx - 1, Y(3) + 16 * sy, X(3), Y(3) + 8 * sy);
    PutLabelByPoint(drawn, "$A$", X(2) - 4, Y(2) + 3, X(2), Y(2));
    PutLabelByPoint(drawn, "$B$", X(7) - 4 + 7 * sx * SignOf(e), Y(7) - 2, X(7), Y(7));
    PutLabelByPoint(drawn, "$R$", X(8) + 11 * sx - 2, Y(8) + 19 * sy, X(8) + 11 * sx,
                    Y(8) + 19 * sy);
  });
}

}  // namespace

void Statics35Head() {
  IntegerFrameHead(
      "На раму, составленную из двух шарнирно соединенных  частей, действует нагрузка с "
      "интенсивностью $q$, равномерно распределенная по дуге окружности радиуса $R$, сила $F$ "
      "и момент $M$. Определить реакции опор (в кН). Размеры даны в метрах. ");
}

void Statics35Variant() {
  ToBinaryDigits(VariantParam6, digits);
  MirrorSignX = 1;
  MirrorSignY = 1;
  ClearPoints(10);
  if (VariantParam5 == 2) {
    Statics35BuildFrame2();
  } else {
    Statics35BuildFrame1();
  }
  ReduceIntVectorKeepSign(vals);
  TexTextNum3Ln("\\vskip2mm\\small $q=", "$~кН/м, $F=", "$~кН,  $M=", "$~кН$\\cdot$м.", std::abs(vals[4]),
                std::abs(vals[6]), std::abs(vals[5]));
  WriteIntReactionRow(std::span<const int>(vals.data(), 4));
}
