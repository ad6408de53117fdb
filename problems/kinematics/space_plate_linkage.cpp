// Problem 33 of the "Кинематика" tab: the plate on three rods in space.
#include "problems/kinematics/space_plate_linkage.h"

#include <span>
#include <string>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

SpacePlateSetup MakeSpacePlateSetup(int p1, int p2, int p3, int p4) {
  if (p1 < 1 || p1 > 3 || p2 < 1 || p2 > 255 || p3 < 1 || p3 > 255 || p4 < 1 || p4 > 255) {
    throw RunError("Параметры пространственного механизма вне границ");
  }
  BinaryDigits d2, d3, d4;
  ToBinaryDigits(static_cast<byte>(p2), d2);
  ToBinaryDigits(static_cast<byte>(p3), d3);
  ToBinaryDigits(static_cast<byte>(p4), d4);
  // Digit i (the lowest is 0) of each parameter.
  auto b2 = [&](int i) { return d2[i + 1]; };
  auto b3 = [&](int i) { return d3[i + 1]; };
  auto b4 = [&](int i) { return d4[i + 1]; };

  SpacePlateSetup s;
  s.p = p1 == 1 ? 1 : 0;
  s.q = p1 == 2 ? 1 : 0;
  s.r = p1 == 3 ? 1 : 0;
  if (b3(0) == b2(0)) s.r = 2;
  if (b3(1) == b2(1)) s.q = 3;

  s.xA = 1 + b2(0) + 2 * b2(1);
  s.zA = 1 + b2(2) + 2 * b2(3);
  s.zB = 1 + b2(4) + 2 * b2(5);
  s.xC = b3(0) + 2 * b3(1);
  s.yC = 2 + b3(2) + 2 * b3(3);
  s.zC = 1 + b3(4) + 2 * b3(5);
  s.xD = 1 + b4(0) + b4(1);
  s.yD = 1 + b4(2) + 3 * b4(3);
  if (s.xC == s.xD) ++s.xD;

  // C', D and the origin on one line make the system singular; D moves by 3
  // (then d = 3·xC, and xC is not 0 there, since d = -yC·xD otherwise).
  int d = s.yD * s.xC - s.yC * s.xD;
  if (d * s.yC * s.xA == 0) {
    s.yD += 3;
    d = s.yD * s.xC - s.yC * s.xD;
  }

  // Cramer's solution of vA_z = 0, vC_z = 0, vC·(C - D) = 0 for vB = (p, q, r).
  const int xA = s.xA, xC = s.xC, yC = s.yC, yD = s.yD, xD = s.xD;
  int v[4] = {
      s.r * (-d) * (xA - xC),
      s.r * yC * d,
      s.r * (xA * (yC - yD) + d) * (s.zC - s.zB) +
          yC * xA * (s.p * (xC - xD) + s.q * (yC - yD)),
      yC * xA * d,
  };
  NormalizeIntVector(std::span<int>(v));
  for (int k = 0; k < 3; ++k) s.omega[k] = v[k];
  s.n = v[3];
  return s;
}

void Kinematics33Head() {
  VariantBoxWidth = 200;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(5);
  TexWriteLnAns(R"(\No\ru &\mc{$\omega_x$}&\mc{$\omega_y$}&\mc{$\omega_z$}\\\hline)");
  TexWriteLn(
      "\\parbox{280pt}{\\small Механизм состоит из треугольной пластины $ABC$, скрепленной "
      "сферическими шарнирами с двумя вертикальными стержнями $AA'$ и $CC'$ и наклонным $CD$. "
      "Сферические шарниры $A'$, $C'$, $D$ расположены в горизонтальной плоскости $xy$.  "
      "Известна скорость вершины $B$ (в м/с), координаты вершин пластины и шарниров (в "
      "метрах). Найти угловую скорость пластины. Рисунок не в масштабе.}\\hfill"
      "\\parbox{150pt}{");

  // One fixed figure for every variant: A, B, C, A', D, C'. The printed
  // coordinates change from variant to variant, so the statement calls it
  // a schematic (its heights may rise the other way round).
  ClearPoints(6);
  const double x[7] = {0, -30, 0, 60, -30, 30, 60}, y[7] = {0, 0, 40, 50, -30, -22, -10};
  for (int i = 1; i <= 6; ++i) PointX[i] = x[i], PointY[i] = y[i];
  // The picture reserves what it draws, x's letter to y's (-48..84) and
  // x's letter to z's (-45..57): set right of the statement, it stayed
  // inside a ticket's frame only so.
  BeginPicture(132, 102, -48, -45);
  SetLineWidth(10);
  MoveToPoint(1);
  LineToPoint(2);
  LineToPoint(3);
  LineToPoint(1);
  // The rods hang from the joints just under the plate's corners.
  PointY[1] -= 1.3;
  PointY[3] -= 1.3;
  DrawBarBetweenHinges(1, 4);
  DrawBarBetweenHinges(3, 6);
  DrawBarBetweenHinges(3, 5);
  DrawJoint(1);
  DrawJoint(3);
  PutFixedHingeAtPoint(4);
  PutFixedHingeAtPoint(5);
  PutFixedHingeAtPoint(6);
  SetLineWidth(1);
  TexWrite("\\Blue{");
  DrawLine(0, 0, 80, 0);
  DrawLine(0, 0, -40, -40);
  DrawLine(0, 0, 0, 50);
  // Above the x axis, on which A' lies, left of its rod.
  PutLabel("$A'$", -41, -24);
  PutLabel("$A$", -40, -4.3);
  PutLabel("$C$", 63, 46.7);
  PutLabel("$C'$", 64, -13);
  PutLabel("$D$", 20, -25);
  PutLabel("$B$", -9, 37);
  PutLabel("$x$", -45, -44);
  PutLabel("$y$", 77, 3);
  PutLabel("$z$", 2, 50);
  TexWrite("}");
  EndPicture();
  TexWrite("}");
}

void Kinematics33Variant() {
  const SpacePlateSetup s =
      MakeSpacePlateSetup(VariantParam1, VariantParam2, VariantParam3, VariantParam4);
  TexTextNum2Ln("\\small $A(", ",0,", ")$, ", s.xA, s.zA);
  TexTextNumLn("$B(0,0,", ")$,", s.zB);
  TexTextNum3Ln("$C(", ",", ",", ")$, ", s.xC, s.yC, s.zC);
  TexTextNum2Ln("$D(", ",", ",0)$,\\\\ ", s.xD, s.yD);
  TexTextNum3Ln("$v_{Bx}=", "$, $v_{By}=", "$, $v_{Bz}=", "$. ", s.n * s.p, s.n * s.q,
                s.n * s.r);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  for (int w : s.omega) TexWriteAns("&" + Str(w, 8));
}
