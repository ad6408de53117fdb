// Composite frame with a linearly distributed load ("Статика" tab, problem
// 34): two hinged parts, a load rising from zero to q over 3 m, an inclined
// force and a moment, all loads and reactions whole.
#include "problems/statics/frame_linear_load.h"

#include <array>
#include <cstdlib>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// X_A, Y_A, X_B, Y_B, q, M, F: reduced together after the figure.
std::array<int, 7> vals{};
BinaryDigits digits;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// The load rising linearly over 3 m from point 5, drawn in coordinates
// relative to that point: MatrixOrder arrows whose heads stop just above
// the bar, and the slanted edge through their tails.
void Statics34DrawLinearLoad() {
  const int sx = MirrorSignX, sy = MirrorSignY;
  MatrixOrder = 12;
  const double s = 3 * DimScale * sx / 12;
  TexWrite("\\put(" + FmtReal(X(5)) + "," + FmtReal(Y(5)) + "){\\Blue{");
  for (int i = 3; i <= MatrixOrder; ++i) DrawVector(0, -sy, s * i, sy * (1.5 * (i - 1) + 2), 1.5 * i);
  SetLineWidth(8);
  DrawLine(2 * s, 0, 2 * s, 3 * sy);
  DrawLine(sx, 0, 3 * DimScale * sx, 18 * sy);
  TexWrite("}}\\spe");
}

void Statics34BuildFrame() {
  const int k = VariantParam1 - 1;
  int u = VariantParam2 - 2;
  if (k == 0 && u == -1) u = 2;  // the stretch would reach over the hinge
  const int w = VariantParam3 + 1;
  const int r = (VariantParam4 + digits[2]) * (2 * digits[3] - 1);
  const int m = digits[4] + 1 + digits[5];
  const int v = VariantParam5 + digits[4];
  const int q = 2 * m, F = 5 * r, M = r * (4 * k + 7) + 3 * v;
  const int d1 = digits[1];
  ClearPoints(10);
  SetPoint(1, 0, 0);
  SetPoint(2, d1, 2 * (1 - d1));
  SetPoint(3, 1, 2);
  SetPoint(4, 1, k + 2);
  SetPoint(5, u + 1, k + 2);
  SetPoint(6, w + 1, k + 2);
  SetPoint(7, w + 1, 1);
  SetPoint(8, 2, 1);
  SetPoint(9, u + 4, k + 2);
  SetPoint(10, d1, 1.2);
  MirrorPointsByCode(VariantParam7, 10);
  const int sx = MirrorSignX, sy = MirrorSignY;
  PictureHeight = 75;
  PictureWidth = 150;
  FitPointsToPicture(10, 0);
  BeginPicture(110, 109, -30, 5 * (sy - 1) - 14);
  DrawJoint(3);
  if (sy > 0) {
    PutFixedHingeAtPoint(1);
  } else {
    PutUpHingeAtPoint(1);
  }
  PutFixedHingeAtPoint(8);
  SetLineWidth(15);
  DrawTwoBarsFrom(1, 2, 3);
  DrawBarFromHinge(7, 8);
  if (k == 1) DrawBarFromHinge(4, 3);
  DrawLineBetweenPoints(6, 7);
  DrawBarFromHinge(9, 5);
  if (k == 1) {
    DrawLineBetweenPoints(6, 4);
  } else {
    DrawBarFromHinge(6, 4);
  }
  SetLineWidth(1);
  PutBoxBySignAtPoint(M * sx * sy, 10, "dmomentm", "dmomentp");
  struct Arrow {
    const char* mark;
    int dx, dy;
    double ox, oy;
  };
  static constexpr Arrow kArrows[4] = {{"ugald", -4, -3, -14, -19},
                                       {"ugaln", 4, -3, 24, -15},
                                       {"ugall", -4, 3, -14, 13},
                                       {"ugalg", 4, 3, 23, 14}};
  const Arrow& a = kArrows[(VariantParam7 >= 1 && VariantParam7 <= 4 ? VariantParam7 : 1) - 1];
  DrawLoadAngleMark(a.mark, X(6), Y(6));
  DrawForceArrowUnlabeled(a.dx, a.dy, F, X(6), Y(6), 22);
  Statics34DrawLinearLoad();
  DrawDimensionChains(9, FigureSpanX * DimScale + 16, 5 * (sy - 1) - 18, 1, DimScale, DimScale, 0);
  PutLoadAngleName();
  // The letters last, each at its place or the nearest clear one by what it
  // names: F by its arrow's far end may fall on B's hinge or the load.
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  const double tipX = X(6) + 22 * (a.dx > 0 ? 1 : -1), tipY = Y(6) + 22 * 0.75 * (a.dy > 0 ? 1 : -1);
  PutLabelByPoint(drawn, "$F$", X(6) + a.ox, Y(6) + a.oy, tipX, tipY);
  PutLabelByPoint(drawn, "$M$", X(10) + 8 * sx - 3, Y(10) + 6, X(10), Y(10));
  PutLabelByPoint(drawn, "$q$", X(9) + 4 * (sx - 1) + 2, Y(9) + 11 * sy, X(9), Y(9) + 9 * sy);
  PutLabelByPoint(drawn, "$A$", X(1) - 2 - 9 * sx, Y(1) - 2, X(1), Y(1));
  PutLabelByPoint(drawn, "$B$", X(8) - 3, Y(8) + 4, X(8), Y(8));
  EndPicture();
  const int mu = m * (u + 1);
  vals = {(-r * w - mu - v) * sx,
          ((4 * k + 7 - 2 * w) * r - 2 * mu + v) * sy,
          (r * (w + 4) + mu + v) * sx,
          ((2 * w - 4 - 4 * k) * r + m * (2 * u + 5) - v) * sy,
          q,
          M,
          F};
}

}  // namespace

void Statics34Head() {
  IntegerFrameHead(
      "На раму, составленную из двух шарнирно соединенных  частей, действует линейно "
      "распределенная нагрузка с максимальной интенсивностью $q$, сила $F$ и момент $M$. "
      "Определить реакции опор (в кН). Размеры даны в метрах. ");
}

void Statics34Variant() {
  ToBinaryDigits(VariantParam6, digits);
  MirrorSignX = 1;
  MirrorSignY = 1;
  Statics34BuildFrame();
  ReduceIntVectorKeepSign(vals);
  TexTextNum2Ln("\\vskip2mm\\small $q=", "$~кН/м, $F=", "$~кН, \\\\", std::abs(vals[4]),
                std::abs(vals[6]));
  TexTextNumLn(" $M=", "$~кН$\\cdot$м, $\\cos\\alpha=0.8$.", std::abs(vals[5]));
  WriteIntReactionRow(std::span<const int>(vals.data(), 4));
}
