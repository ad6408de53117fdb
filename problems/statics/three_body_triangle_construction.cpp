// Composite construction of three bodies ("Статика" tab, problem 25): a
// hinged triangle held by two angled bodies and a horizontal link.
#include "problems/statics/three_body_triangle_construction.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

struct Construction25 {
  int a = 0, b = 0, H = 0, e = 0, k = 1, m = 1;
  int xa = 0, ya = 0, xb = 0, yb = 0, xc = 0;
  int F = 0, P = 0, M = 0;
  int s = 1;
};

Construction25 cs;

constexpr std::array<int, 4> kFactorK = {1, 1, -1, -1};
constexpr std::array<int, 4> kFactorM = {1, -1, 1, -1};

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

void Statics25SolveAndCheck() {
  const int a = cs.a, b = cs.b, H = cs.H, e = cs.e, k = cs.k;
  const int D = a * H - 2 * b;
  std::array<int, 6> v = {
      a * (H - H * k * e + 2 * k + 2 * k * b) - H * k * a * a - 2 * b,
      -(H - 2) * (H * a + H * e - 2 - 2 * b),
      (H - 2) * (H * e - 2),
      2 * ((e + 1) * b - a) - H * b * e,
      2 * (a - a * k - b * e - a * k * b) + H * (a * a * k + a * k * e - a + b * e),
      D};
  NormalizeIntVector(v);
  cs.xa = v[0], cs.ya = v[1], cs.yb = v[2], cs.xb = v[3], cs.xc = v[4], cs.F = v[5];
  cs.P = (H - 2) * cs.F;
  cs.M = cs.P * e;
  // The moment of every load and reaction about (100, 104), unscaled points.
  const double S = -(Y(3) - 104) * cs.xc - (Y(4) - 104) * cs.xb - (Y(5) - 104) * cs.xa -
                   (Y(3) - 104) * cs.F + (Y(7) - 104) * cs.F + cs.M + (X(2) - 100) * cs.P +
                   (X(5) - 100) * cs.ya + (X(4) - 100) * cs.yb;
  if (std::fabs(S) > 1e-8) TexWrite("***********");
}

void Statics25MirrorPointsX(int n) {
  for (int i = 1; i <= n; ++i) PointX[i] = -PointX[i];
  cs.s = -cs.s;
}

void DrawConstruction25() {
  const int s = cs.s;
  LabelColor = "\\Blue";
  BeginPicture(100, 90, -15, -25);
  PutBoxBySignAtPoint(s * cs.M, 9, "umomentm", "umomentp");
  DrawForceArrow(1, 0, "$F$", s * cs.F, X(6), Y(3), 15, 6, 3);
  // The lower F's letter, where it would run into the numbers of the
  // vertical dimension chain (18 right of the figure), goes under its arrow.
  const double chainX = DimScale * FigureSpanX + 18;
  const auto lowerF = [&](double x, double ox) {
    DrawForceArrow(1, 0, "$F$", -s * cs.F, x, Y(5), 15, ox, x + ox + 12 > chainX ? -9 : 3);
  };
  if (VariantParam1 <= 2) {
    lowerF(X(7) + 7.5 * (s - 1), 6 * s + 5);
  } else {
    lowerF(X(7) - 7.5 * (s + 1), 5 - 6 * s);
  }
  // P 3 right of its arrow (at 2 the arrowhead's barb came within the
  // letter's clearance), 10 left of it on the other side.
  DrawForceArrow(0, 1, "$P$", cs.P, X(2), Y(2) + 1.5, 14, s > 0 ? 3 : -10, 6);
  LabelColor = "\\Black";
  // B right of its hinge unless the vertical chain's numbers stand there:
  // beside a number it read as B with an exponent.
  PutLabel("$B$", X(4) + 22 > chainX ? X(4) - 9 : X(4) + 2, Y(4));
  PutLabel("$A$", X(5) - 1, Y(5) + 3);
  PutLabel("$C$", X(8) - 6 * (s + 1) + 4, Y(8));
  DrawJoint(1);
  DrawJoint(2);
  DrawJoint(3);
  PutFixedHingeAtPoint(4);
  PutFixedHingeAtPoint(5);
  PutFixedHingeAtPoint(8);
  SetLineWidth(10);
  DrawBarBetweenHinges(8, 3);
  DrawBarBetweenHinges(1, 3);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(2, 3);
  DrawBarFromHinge(6, 1);
  DrawBarFromHinge(6, 4);
  DrawBarFromHinge(7, 2);
  DrawBarFromHinge(7, 5);
  SetLineWidth(1);
  DrawDimensionChains(7, DimScale * FigureSpanX + 18, -20, 1, DimScale, DimScale, 0);
  // M by its arc on the side away from the triangle (its slanted bar runs
  // by the arc's other end), written last to keep off what is drawn.
  LabelColor = "\\Blue";
  const LabelPlace m = LabelPlaces::OfWrittenPicture().PlaceTextByPoint(
      "\\scriptsize \\Blue{$M$}", X(9) - 8 * s - (s > 0 ? 5 : 0), Y(9) + 1, X(9), Y(9));
  PutLabel("$M$", m.x, m.y);
  LabelColor = "\\Black";
  EndPicture();
}

}  // namespace

void Statics25Head() {
  VariantBoxWidth = 200;
  if (!TicketMode) CiteTextbookB(24);
  OpenAnswerTable(9);
  TexWriteAns(
      "\\No\\ru & \\mc{$X_A$}& \\mc{$Y_A$}& \\mc{$X_B$}& \\mc{$Y_B$}& \\mc{$X_C$} \\\\\\hline");
  TexWriteLn(std::string(" Найти реакции опор составной конструкции (в кН). Размеры даны в "
                         "метрах. ") +
             kReactionSigns);
  LabelColor = "\\OliveGreen";
}

void Statics25Variant() {
  // A degenerate construction (D = 0) is mended by raising H; one raise
  // suffices over every parameter set, the bound only guards the loop.
  for (int raises = 0;; ++raises) {
    ClearPoints(9);
    cs.H = VariantParam4 + 2;
    cs.a = VariantParam1 == 4 ? VariantParam2 : VariantParam2 + 1;
    int b0 = 0;
    switch (VariantParam1) {
      case 1: b0 = VariantParam3 + cs.a + 1; break;
      case 2: b0 = VariantParam3 + VariantParam2 + 1; break;
      case 3: b0 = 2 * cs.a + VariantParam3; break;
      default: b0 = VariantParam7 + 3; break;
    }
    cs.k = kFactorK.at(VariantParam1 - 1);
    cs.m = kFactorM.at(VariantParam1 - 1);
    cs.b = cs.m * b0;
    cs.e = VariantParam7 + VariantParam6 - 4;
    if (cs.e == 0) cs.e = VariantParam7;
    const int a = cs.a, b = cs.b, H = cs.H;
    SetPoint(1, 0, 2);
    SetPoint(2, a, 0);
    SetPoint(3, 0, 0);
    SetPoint(4, b, 2 - H);
    SetPoint(5, a - a * cs.k, 2 - H);
    SetPoint(6, b, 2);
    SetPoint(7, a, 2 - H);
    SetPoint(8, -1.1, 0);
    SetPoint(9, 0, 0);
    PictureWidth = 125;
    PictureHeight = 64;
    if (a * H - 2 * b != 0) break;
    if (raises == 24) throw RunError("problem 25: the construction stays degenerate");
    ++VariantParam4;
  }
  Statics25SolveAndCheck();
  cs.s = 1;
  if (VariantParam5 == 3 || VariantParam5 == 4) Statics25MirrorPointsX(9);
  FitPointsToPicture(9, 0);
  // The moment symbol sits above joint 3.
  PointY[9] += 8;
  DrawConstruction25();
  TexTextNum3Ln("\\vskip1mm{\\small $M=", "$~кН$\\cdot$м, $F=", "$~кН, $P=", "$~кН.\\vskip9pt}",
                std::abs(cs.M), std::abs(cs.F), std::abs(cs.P));
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1));
  const int s = cs.s;
  for (int x : {s * cs.xa, cs.ya, s * cs.xb, cs.yb, s * cs.xc}) TexWriteAns("&" + Str(x, 6));
  TexWriteLnAns();
}
