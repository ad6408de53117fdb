// Composite frame of two bodies ("Статика" tab, problem 7).
#include "problems/statics/two_body_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "figures/bars.h"
#include "figures/figstate.h"
#include "figures/framekit.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

void Label(const char *letter, double x, double y) { PutLabel(letter, x, y); }

// Supports by scheme; "up" forms where the end member is inclined and lies
// below its support.
void DrawSupports(int scheme) {
  const int s1 = FrameSegs[1], s5 = FrameSegs[3], a = FrameSegs[4], b = FrameSegs[5];
  if (scheme == 3) {
    const int clamp = s1 == 0 ? 1 : 6, roller = 7 - clamp;
    if (a < 0) {
      PutUpBuiltIn(X(clamp), Y(clamp) - 1);
      PutBoxAtPoint(roller, "uphingmobil");
    } else {
      PutBuiltIn(X(clamp), Y(clamp));
      PutMovableHingeAtPoint(roller);
    }
    return;
  }
  (a < 0 && s1 == 0) ? PutUpHinge(X(1), Y(1)) : PutFixedHinge(X(1), Y(1));
  const bool endBelow = b < 0 && s5 == 0;
  if (scheme == 1) {
    endBelow ? PutBoxAtPoint(6, "uphing") : PutFixedHingeAtPoint(6);
    return;
  }
  endBelow ? PutBoxAtPoint(6, "uphingmobil") : PutMovableHingeAtPoint(6);
  // The rod OL hangs from above when the member through C and D is the lowest.
  const double xO = X(4) - FrameMomentPos * DimScale, rod = 0.7 * std::abs(b) * DimScale;
  // L keeps off K's letter (at Q's point, drawn with the loads) where the
  // rod stands at Q's point: it steps aside, away from K, a word space clear
  // of it (nearer, the two read as one word "KL").
  const double yL = b < 0 ? Y(4) - 8 : Y(4) + 2;
  const double kx = X(7) - 5, ky = Y(7) - 5 * FrameQSignY - 3;
  double xL = xO - 3;
  if (std::fabs(kx - xL) < 14 && std::fabs(ky - yL) < 6) xL = kx + (kx <= xL ? 14 : -14);
  if (b < 0) {
    DrawCircle(xO, Y(4) + 1.9, 3);
    DrawLatexLine(0, 1, xO, Y(4) + 2.5, rod - 2.5);
    PutUpHinge(xO, Y(4) + rod + 2);
    Label("$O$", xO - 8, Y(4) + rod);
    Label("$L$", xL, yL);
  } else {
    DrawCircle(xO, Y(4) - 1.7, 3);
    DrawLatexLine(0, -1, xO, Y(4) - 2.3, rod - 2);
    PutFixedHinge(xO, Y(4) - rod - 2);
    Label("$O$", xO + 3, Y(4) - rod - 3);
    Label("$L$", xL, yL);
  }
}

// A member may pass within D's clearance at its usual place, A's support
// within A's: each takes the nearest clear place about its point then.
void DrawMembersAndLetters(int scheme) {
  const int s1 = FrameSegs[1], s5 = FrameSegs[3], a = FrameSegs[4];
  TexWrite("\\OliveGreen{");
  if (s1 != 0) {
    DrawBarFromHinge(2, 1);
    DrawBarFromHinge(2, 3);
    DrawBarFromHinge(4, 3);
    DrawBarFromHinge(4, 5);
    DrawJoint(3);
  } else {
    DrawBarFromHinge(3, 2);
    DrawBarFromHinge(3, 4);
    DrawBarFromHinge(5, 4);
    DrawBarFromHinge(5, 6);
    DrawJoint(4);
  }
  TexWrite("}");
  if (s1 != 0) {
    PutLabelByPoint("$A$", X(1) - 6 * SignOf(s1) - 4, Y(1) - 2, X(1), Y(1));
    Label("$B$", X(2) + 1, Y(2) - 6 * SignOf(a) - 3);
    Label("$C$", X(3) - 9, Y(3) - 3);
    PutLabelByPoint("$D$", X(4) + 2, Y(4) - 3, X(4), Y(4));
    if (scheme == 3) {
      Label("$E$", X(5) + 6, Y(5) + 5.5 * SignOf(a) - 2);
    } else {
      Label("$E$", X(5) + 6, Y(5) + 2);
    }
  } else {
    if (scheme == 3) {
      PutLabelByPoint("$A$", X(1) - 10, Y(1) + 6 * SignOf(a) - 2, X(1), Y(1));
    } else {
      PutLabelByPoint("$A$", X(1) - 10, Y(1) - 3, X(1), Y(1));
    }
    Label("$B$", X(3) - 9, Y(3) - 5);
    Label("$C$", X(4) + 3, Y(4) - 4);
    PutLabelByPoint("$D$", X(5) + 2, Y(5) + 2, X(5), Y(5));
    Label("$E$", X(6) + 7 * SignOf(s5) - 3, Y(6) - 3);
  }
}

void WriteData(int scheme) {
  const bool layoutII = FrameSegs[1] == 0;
  const std::array<double, 4> len = FramePrintedLengths();
  TexWriteLn("\\vskip2mm\\noindent\\parbox[b]{217pt}{\\small ");
  TexTextNumLn(" $P=", "$~кН,", FrameLoad[1]);
  TexTextNumLn("  $Q=", "$~кН,", FrameLoad[2]);
  // Every couple the answers count is in the data, at any level; the weight
  // only at level 2, where it is not 0.
  if (Level == 2) {
    TexTextNum2Ln(" $M=", "$~кН$\\cdot$м,\\\\  $\\rho=", "$~кН/м, ", std::abs(FrameMoment), FrameRho);
  } else if (FrameMoment != 0) {
    TexTextNumLn(" $M=", "$~кН$\\cdot$м,\\\\ ", std::abs(FrameMoment));
  }
  TexTextNumLn(" $\\alpha=60^\\circ,$ $\\beta=", "^\\circ,$ \\\\ ", FrameBeta);
  TexTextNum2Ln(" $AB=", "$~м, $BC=", "$~м,  ", len[0], len[1]);
  TexTextNum2Ln(" $CD=", "$~м, \\\\ $DE=", "$~м, ", len[2], len[3]);
  TexTextNumLn(" $CN=", "$~м, ", FrameCN);
  if (layoutII) {
    TexTextNumLn(" $BK=", scheme == 2 ? "$~м, " : "$~м. ", FrameCK);
    if (scheme == 2) {
      TexTextNumLn(" $LC=", "$~м.\\par }", FrameMomentPos);
    } else {
      TexWriteLn("\\par }");
    }
  } else {
    TexTextNumLn("$CK=", scheme == 2 ? "$~м," : "$~м.", FrameCK);
    if (scheme == 2) {
      TexTextNumLn(" $LD=", "$~м.\\par }", FrameMomentPos);
    } else {
      TexWriteLn("\\par }");
    }
  }
}

// A number cell, or the one mark of a cell that does not apply.
std::string Cell(double v, int width) { return Str(ZeroIfTiny(v), width, 3); }
const char *const kNoCell = " -- ";

// The equations into the second answer file and the reactions into the
// first, by scheme and layout; points in metres. The rod OL's force is
// keyed positive in tension: it pulls L towards O, up where the rod hangs
// from above the frame (b < 0), down where it stands under it.
void Solve(int scheme) {
  const int s1 = FrameSegs[1], s3 = FrameSegs[2], s5 = FrameSegs[3], a = FrameSegs[4],
            b = FrameSegs[5];
  const bool layoutII = s1 == 0;
  const double up = b < 0 ? 1 : -1;  // the rod's pull on the frame, per unit tension
  double weight = 0;
  for (int k = 1; k <= 5; ++k) weight += FrameSegLength[k];
  weight *= FrameRho;
  const double rho = FrameRho, qx = PointForceX[7], qy = PointForceY[7], px = FramePx;
  const double xL = X(4) - FrameMomentPos;
  // Weight moments about C of body 1 (layout I) and of body 2.
  const double g1 =
      rho * (std::abs(s1) * (X(3) - (X(1) + X(2)) / 2) + std::abs(a) * (X(3) - X(2)) / 2);
  const double g2 =
      layoutII
          ? -rho * (std::abs(s5) * ((X(5) + X(6)) / 2 - X(4)) + std::abs(b) * (X(5) - X(4)) / 2)
          : -rho * (s3 * s3 / 2.0 + std::abs(b) * ((X(4) + X(5)) / 2 - X(3)));
  const int number = FirstVariantNo + VariantIndex - 1;
  const std::string n = Str(number, 2);
  double xA = 0, yA = 0, xE = 0, yE = 0, s = 0, m = 0;

  if (scheme == 1) {
    // The body that carries P (body 1 in layout I, body 2 in layout II)
    // about C, then the whole frame about the other body's support.
    const int c = layoutII ? 4 : 3, far = layoutII ? 6 : 1, other = layoutII ? 2 : 5;
    TexWriteLnAns2(n);
    EqName1 = layoutII ? "X_E" : "X_A";
    EqName2 = layoutII ? "Y_E" : "Y_A";
    WriteEquilibriumEquations(Y(c) - Y(far), X(far) - X(c), (layoutII ? g2 : g1) + px * (Y(c) - Y(8)),
                      Y(other) - Y(far), X(far) - X(other), FrameStaticsValue(other));
    double &xFar = layoutII ? xE : xA, &yFar = layoutII ? yE : yA;
    double &xOther = layoutII ? xA : xE, &yOther = layoutII ? yA : yE;
    xFar = EqValue1, yFar = EqValue2;
    yOther = weight - yFar - qy;
    xOther = -xFar - qx - px;
  } else if (scheme == 2 && !layoutII) {
    TexWriteLnAns2(n);
    EqName1 = "Y_E";
    EqName2 = "S";
    WriteEquilibriumEquations(X(5) - X(1), up * (xL - X(1)), FrameStaticsValue(1), X(5) - X(3),
                      up * (xL - X(3)), qy * (X(7) - X(3)) + FrameMoment + g2);
    yE = EqValue1, s = EqValue2;
    yA = weight - yE - qy - up * s;
    xA = -qx - px;
  } else if (scheme == 2) {
    xA = -qx - px;
    yE = (px * (Y(4) - Y(8)) + g2) / (X(4) - X(6));
    s = -up * (FrameStaticsValue(1) + yE * (X(6) - X(1))) / (xL - X(2));
    yA = weight - yE - qy - up * s;
    // The moment equation about L: the lever of X_A and the loads' moment
    // about L itself (point 9).
    PointX[9] = xL;
    PointY[9] = Y(4);
    TexWriteLnAns2(n);
    TexWriteLnAns2("&$");
    TexWriteAns2(LinearForm({{X(4) - X(6), "Y_E"}}) + "=" +
                 LinearForm({{px * (Y(4) - Y(8)), ""}, {g2, ""}}) + ";$ $" +
                 LinearForm({{xL - X(2), "Y_A"}}) + "=" +
                 LinearForm({{X(6) - xL, "Y_E"}, {Y(4) - Y(1), "X_A"}, {FrameStaticsValue(9), ""}}) +
                 ";$  ");
  } else if (!layoutII) {
    const double num = px * (Y(3) - Y(8)) + g1, den = X(3) - X(1);
    const double s5sum = FrameStaticsValue(5);
    yA = num / den;
    xE = -qx - px;
    yE = weight - yA - qy;
    m = yA * (X(5) - X(1)) - s5sum;
    TexWriteAns2(n + " & $Y_A=" + FmtReal(ZeroIfTiny(num)) + "/(" + FmtReal(ZeroIfTiny(den)) +
                 ")$;\\  $M_E=" + LinearForm({{-s5sum, ""}, {X(5) - X(1), "Y_A"}}) + " $");
  } else {
    const double s2sum = FrameStaticsValue(2);
    yE = (px * (Y(4) - Y(8)) + g2) / (X(4) - X(6));
    xA = -qx - px;
    yA = weight - yE - qy;
    m = yE * (X(2) - X(6)) - s2sum;
    TexWriteAns2(n + " & $" + LinearForm({{X(4) - X(6), "Y_E"}}) + "=" +
                 LinearForm({{px * (Y(4) - Y(8)), ""}, {g2, ""}}) + "; $ $M_A=" +
                 LinearForm({{-s2sum, ""}, {X(2) - X(6), "Y_E"}}) + "$; ");
  }

  if (scheme == 1) {
    TexWriteLnAns(n + "&" + Cell(xA, 8) + "&" + Cell(yA, 8) + "&" + Cell(xE, 9) + "&" +
                  Cell(yE, 8) + "&" + kNoCell + "&" + kNoCell);
  } else if (scheme == 2) {
    TexWriteAns(n + "&" + Cell(xA, 8) + "&" + Cell(yA, 8) + "&" + kNoCell + "&" + Cell(yE, 8) +
                "&" + Cell(s, 9) + "&" + kNoCell);
  } else if (!layoutII) {
    TexWriteLnAns(n + "&" + kNoCell + "&" + Cell(yA, 8) + "&" + Cell(xE, 8) + "&" + Cell(yE, 8) +
                  "&" + kNoCell + "&" + Cell(m, 9));
  } else {
    TexWriteLnAns(n + "&" + Cell(xA, 8) + "&" + Cell(yA, 8) + "&" + kNoCell + "&" + Cell(yE, 8) +
                  "&" + kNoCell + "&" + Cell(m, 9));
  }
}

}  // namespace

void Statics07Head() {
  PictureHeight = 110;
  PictureWidth = 180;
  VariantBoxWidth = 205;
  DefineAngleBoxes();
  OpenAnswerTable(9);
  // The equations of the widest frames fit the page in small type only.
  TexWriteAns2("\\small");
  OpenEquationTable(5);
  TexWriteLn(
      "Определить реакции опор конструкции, состоящей из двух тел (силы в кН, моменты в кН$\\cdot$м). "
      "Проекции реакций положительны, если направлены вправо и вверх, момент заделки --- "
      "против хода часовой стрелки, усилие в стержне --- при растяжении.");
  if (Level == 2) {
    TexWriteLn(" Конструкция расположена в вертикальной плоскости. Дан погонный вес $\\rho$.");
  }
  TexWriteLnAns(
      "\\ru  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_E$}&\\mc{$Y_E$}&\\mc{$S_{OL}$}&"
      "\\mc{$M_A$ ($M_E$)}\\\\\\hline");
}

void Statics07Variant() {
  const int p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5;
  const int scheme = p4;
  FrameStaticsSetup();
  FrameLoad[2] = p5 / 3 + 1;
  FrameMoment = Level == 1 ? 0 : (p5 % 2 == 0 ? 2 * p3 + 1 : -3 * p4);
  FrameLoad[1] = p3 + p4 + 2;
  SetFrameSegLengths();

  FitPointsToPicture(6, 10.0);
  TexWrite("\\vskip2mm");
  // Seven units lower than the frame's own box: the supports and letters
  // under its lowest member stay clear of the data below.
  BeginPicture(130, 84, -59, -12);
  DrawForcePN();
  // The rod OL of scheme 2 is drawn with the supports, after Q: Q's letter
  // keeps off it. It stands where DrawMomentsMK puts the couple.
  std::optional<FigureBox> rod;
  if (scheme == 2) {
    const int b = FrameSegs[5];
    const double xO = X(4) - (FrameSegs[3] < 0 ? FrameSegs[2] - 4 : 2) * DimScale;
    const double reach = (b < 0 ? 1 : -1) * (0.7 * std::abs(b) * DimScale + 2);
    rod = FigureBox{xO - 1, std::min(Y(4), Y(4) + reach), xO + 1, std::max(Y(4), Y(4) + reach)};
  }
  DrawMomentsMK(rod);
  DrawSupports(scheme);
  SetLineWidth(1);
  PutAngleBoxes();
  SetLineWidth(10);
  DrawMembersAndLetters(scheme);
  SetLineWidth(1);
  EndPicture();
  ScalePoints(8);

  WriteData(scheme);
  Solve(scheme);
}
