// Heavy composite frame of two parts ("Статика" tab, problem 36): bars of
// one weight per metre, an inclined force and two moments; whole reactions
// and the two moment equations they follow from.
#include "problems/statics/heavy_composite_frame.h"

#include <cstdlib>
#include <string>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// The constant of a printed equation: as a signed coefficient, but 1 keeps
// its digit ("-1", not a bare "-" before "=0").
void WriteSignedConstantLnAns(int v) {
  if (std::abs(v) == 1) {
    TexWriteLnAns(v > 0 ? "+1" : "-1");
  } else {
    WriteSignedCoefLnAns(v);
  }
}

}  // namespace

void Statics36Head() {
  LabelColor = "\\Blue";
  VariantBoxWidth = 202;
  TexWriteAns("\\small");
  OpenAnswerTable(9);
  if (!TicketMode) {
    TexWriteLn(
        "Плоская рама, состоящая из двух шарнирно соединенных частей, расположена в "
        "вертикальной плоскости. Задан погонный вес $\\rho$  стержней рамы. Определить реакции "
        "опор рамы (в кН).");
    CiteTextbookA(54);
  }
  TexWriteLnAns(
      "\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B $}&\\mc{$\\sum M_C=0$}&"
      "\\mc{$\\sum M_B=0$} \\\\\\hline");
}

void Statics36Variant() {
  BinaryDigits e, f;
  ToBinaryDigits(VariantParam7, e);
  ToBinaryDigits(VariantParam6, f);
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  ClearPoints(7);
  const SignPair ac = QuadrantSigns[VariantParam1], hg = QuadrantSigns[VariantParam2];
  const int a = ac.x * (4 + e[4] + f[4]), c = ac.y * (3 + e[5] + f[5]);
  const int h = hg.x * (3 + e[6] + f[6]);
  int g = hg.y * (3 + e[1] + f[1]);
  if (g == h) g *= 2;
  const int k = 3 + e[2] + f[2], m = 4 + e[3] + f[3], n = e[3] + 1, rho = 1 + e[1] + e[4];
  // With H = 0 the points A, C and B lie on one line: the frame has no
  // unique reactions and the two printed equations are dependent. Doubling
  // g makes H = g·(m + c), never 0, and 2g never equals h.
  if (g * (m + c) + h * k == 0) g *= 2;
  const int H = g * (m + c) + h * k;
  const double G1 = rho * std::abs(a), G2 = rho * k, G3 = rho * m, G4 = rho * std::abs(c),
               G5 = rho * std::abs(h), G6 = rho * std::abs(g);
  const double G = G1 + G2 + G3 + G4 + G5 + G6;
  const int p5 = VariantParam5;
  const double P1 = VariantParam4 == 1 ? p5 : 0, P2 = VariantParam4 == 2 ? p5 : 0,
               P3 = VariantParam4 == 3 ? p5 : 0;
  const int XA = n * (k + m + c) - k, YA = g * (n - 1) - n * h;
  const int XB = -(4 * p5 + XA);
  const double YB = G - 3 * p5 - YA;
  const double M1 = -((k + a / 2.0) * G1 + k * G6 + k * G2 / 2 - 3 * k * P1 + n * H);
  const double M2 =
      -(M1 + (k + a / 2.0 + m + c) * G1 + (k + m + c) * G6 + (k / 2.0 + m + c) * G2 +
        (m / 2.0 + c) * G3 + c * G5 + c * G4 / 2 - 3 * P1 * (k + m + c) - 4 * P1 * h - 3 * P2 * c -
        3 * P3 * (m + c) - 4 * P3 * h + H);
  SetPoint(1, -a - k, -g);
  SetPoint(2, -k, -g);
  SetPoint(3, -k, 0);
  SetPoint(4, 0, 0);
  SetPoint(5, m, 0);
  SetPoint(6, m, -h);
  SetPoint(7, m + c, -h);
  MirrorSignX = 1;
  MirrorSignY = 1;
  if (VariantParam3 == 2) MirrorPointsX(7);
  const int sx = MirrorSignX;
  PictureHeight = 62;
  PictureWidth = 130;
  FitPointsToPicture(7, 0);
  BeginPicture(110, 100, -45, -18);
  SetLineWidth(1);
  // The vertical chain moves left when F at point 6 would stand on it.
  const double chainX =
      VariantParam4 == 2 && c < 0 && sx == 1 ? -13 : FigureSpanX * DimScale + 19;
  DrawDimensionChains(7, chainX, -18, 1, DimScale, DimScale, 0);
  DrawJoint(4);
  SetLineWidth(10);
  MoveToPoint(1);
  LineToPoint(2);
  LineToPoint(3);
  DrawBarFromHinge(3, 4);
  MoveToPoint(5);
  LineToPoint(6);
  DrawBarFromHinge(5, 4);
  DrawBarFromHinge(6, 7);
  PointY[2] -= 1.4 * SignOf(g);
  if (g > 0) {
    PutFixedHingeAtPoint(2);
  } else {
    PutUpHingeAtPoint(2);
  }
  PutFixedHingeAtPoint(7);
  const int p = VariantParam4 == 1 ? 3 : VariantParam4 == 2 ? 6 : 4;
  PutBoxAtPoint(p, VariantParam3 == 2 ? "ugall" : "ugalg");
  if (VariantParam3 == 2) {
    DrawForceArrow(-4, 3, "$F$", 1, X(p), Y(p), 22, -30, 10);
  } else {
    DrawForceArrow(4, 3, "$F$", 1, X(p), Y(p), 22, 7, 12);
  }
  DrawLine(X(p), Y(p), X(p) + 18 * sx, Y(p));
  PointX[1] += 4 * SignOf(sx * a);
  PutBoxBySignAtPoint(M1 * sx >= 0 ? 1 : -1, 1, "vmoment", "vmomentp");
  PutLabel("$M_1$", X(1) + 3, Y(1) + 3);
  PointY[5] -= 3;
  PutBoxBySignAtPoint(M2 * sx >= 0 ? 1 : -1, 5, "umomentm", "umomentp");
  PutLabel("$M_2$", X(5) - 3, Y(5) + 9 * SignOf(h));
  PutLabel("$A$", X(2) + 7 * sx * SignOf(a) - 2, Y(2) - 2);
  PutLabel("$B$", X(7) + 7 * sx * SignOf(c) - 3, Y(7) - 2);
  EndPicture();
  TexWrite("\\vskip2mm");
  TexTextNum3Ln("$F=", "$~кН, $M_1=", "$~кНм, $M_2=", "$~кНм,\\\\", 5 * p5, std::abs(M1),
                std::abs(M2));
  TexTextNumLn(" $\\rho=", "$~кН/м,  $\\cos\\alpha=0{,}8$.\\vskip4pt", rho);
  TexWriteLnAns("$" + Str(sx * XA, 6) + "$&$" + Str(YA, 6) + "$&$" + Str(sx * XB, 6) + "$&$" +
                Str(static_cast<int>(Round(YB)), 6) + "$& $" + std::to_string(g) + "X_A");
  WriteSignedCoefLnAns(-k * sx);
  TexWriteAns("Y_A");
  WriteSignedConstantLnAns(-n * H * sx);
  TexWriteAns("=0$, & $");
  const int gh = g - h;
  if (gh == -1) {
    TexWriteAns("-");
  } else if (gh != 1) {
    TexWriteAns(FmtReal(gh));
  }
  TexWriteAns("X_A");
  WriteSignedCoefLnAns(-(k + m + c) * sx);
  TexWriteAns("Y_A");
  WriteSignedConstantLnAns(-H * sx);
  TexWriteAns("=0$");
}
