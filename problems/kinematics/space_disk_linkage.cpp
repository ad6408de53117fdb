// Problem 34 of the "Кинематика" tab: two disks and a rod in space.
#include "problems/kinematics/space_disk_linkage.h"

#include <cmath>
#include <numbers>
#include <span>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The joint on the drawing of a disk with a vertical axis ("cilZ" placed at
// (0, 40)) and with an axis along y ("cilY" at (40, 0)), by angle index 1..4.
constexpr double kJointOnZDiskX[5] = {0, -13, 27, 13, -27};
constexpr double kJointOnZDiskY[5] = {0, 27, 40, 53, 40};
constexpr double kJointOnYDiskX[5] = {0, 22, 40, 57.5, 40};
constexpr double kJointOnYDiskY[5] = {0, -16, 25, 16, -25};

int Rnd(double x) { return static_cast<int>(Round(x)); }

}  // namespace

SpaceDiskSetup MakeSpaceDiskSetup(int p1, int p2, int p3, int p4, int p5, int p6) {
  if (p1 < 1 || p1 > 2 || p2 < 1 || p2 > 4 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 255 ||
      p5 < 1 || p5 > 255 || p6 < 1 || p6 > 255) {
    throw RunError("Параметры механизма из трех тел вне границ");
  }
  BinaryDigits d4, d5, d6;
  ToBinaryDigits(static_cast<byte>(p4), d4);
  ToBinaryDigits(static_cast<byte>(p5), d5);
  ToBinaryDigits(static_cast<byte>(p6), d6);
  auto b4 = [&](int i) { return d4[i + 1]; };
  auto b5 = [&](int i) { return d5[i + 1]; };
  auto b6 = [&](int i) { return d6[i + 1]; };

  SpaceDiskSetup s;
  s.scheme = p1, s.p2 = p2, s.p3 = p3;
  s.r1 = 4 + b4(0) + b5(0) + b5(5) + b6(5);
  s.r2 = s.r1 + 1 + b4(1) + b5(1);
  s.h = 5 + b4(2) + b5(2) + b4(5);
  s.e = 5 + b4(3) + b5(3);
  s.s = s.r2 + 1 + b4(4) + b5(4);
  s.g = 3 + b6(0) + b6(1) + b6(4);
  s.k = s.h - b6(2) - b6(3) - 1;

  const double f1 = (p2 - 1) * std::numbers::pi / 2, f2 = (p3 - 1) * std::numbers::pi / 2;
  const double c1 = std::cos(f1), s1 = std::sin(f1), c2 = std::cos(f2), s2 = std::sin(f2);
  const double r1 = s.r1, r2 = s.r2;
  // ω2·N1 = ω1·N2 from the rod's fixed length; N1 = 0 leaves ω2 open, and a
  // longer S (scheme 1) or E (scheme 2) is tried.
  int n1 = 0, n2 = 0;
  if (p1 == 1) {
    auto first = [&] { return Rnd(r2 * (s.h * c2 + s.s * s2 - r1 * c1 * s2)); };
    n1 = first();
    if (n1 == 0) ++s.s, n1 = first();
    n2 = Rnd(-r1 * (s1 * (s.s + r2 * c2) - s.e * c1));
  } else {
    auto first = [&] { return Rnd(r2 * (s.e * c2 - r1 * s1 * c2 - s.g * s2 + r1 * c1 * s2)); };
    n1 = first();
    if (n1 == 0) ++s.e, n1 = first();
    // With φ2 = ±90° N1 = ±R2·(R1 cos φ1 - G) does not depend on E: R1 = G at
    // φ1 = 0 leaves it 0, and a longer G makes it ∓R2.
    if (n1 == 0) ++s.g, n1 = first();
    n2 = Rnd(r1 * (s.e * c1 + r2 * c1 * s2 - r2 * s1 * c2 - s.g * s1));
  }
  if (n1 == 0) throw RunError("Угловая скорость диска 2 не определена");
  int v[2] = {n1, n2};
  NormalizeIntVector(std::span<int>(v));
  s.omega1 = v[0];
  s.omega2 = v[1];
  return s;
}

void Kinematics34Head() {
  VariantBoxWidth = 165;
  TexWrite("\\input{SavCiL.txt}");
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(5);
  // Disk 2 turns about y in one scheme and about z in the other: each cell
  // names its own component.
  TexWriteLnAns(R"(\No\ru &\mc{$\omega_2$}\\\hline)");
  TexWriteLn(
      "Механизм состоит из двух дисков, соединенных сферическими шарнирами со стержнем. Оси "
      "вращения дисков параллельны соответствующим осям координат, размеры даны в "
      "сантиметрах.  Известна угловая скорость диска 1. Найти угловую скорость диска 2 в "
      "заданном положении механизма.\\\\ \\noindent");
}

void Kinematics34Variant() {
  const SpaceDiskSetup s = MakeSpaceDiskSetup(VariantParam1, VariantParam2, VariantParam3,
                                              VariantParam4, VariantParam5, VariantParam6);
  BeginPicture(90, 120, -90, -55);
  SetLineWidth(1);
  TexWrite("\\unitlength=0.9pt\\Blue{");
  DrawLine(0, 0, 100, 0);
  DrawLine(0, 0, 0, 60);
  PutLabel("$y$", 101, -3);
  PutLabel("$z$", 3, 57);
  TexWrite("}");
  DrawLabeledLineA('1', -18, 54);
  PutBox("cilZ", 0, 40);
  PointX[1] = kJointOnZDiskX[s.p2], PointY[1] = kJointOnZDiskY[s.p2];
  DrawJoint(1);
  if (s.scheme == 1) {
    TexWrite("\\spe\\Blue{");
    DrawLine(20, 20, -40, -40);
    PutLabel("$x$", -45, -44);
    TexWrite("}");
    DrawLabeledLineA('2', 11, -40);
    PointX[2] = kJointOnYDiskX[s.p3], PointY[2] = kJointOnYDiskY[s.p3] - 20;
    SetLineWidth(10);
    TexWrite("\\Red{");
    DrawBarBetweenHinges(1, 2);
    TexWrite("}");
    DrawJoint(2);
    SetLineWidth(1);
    DrawLine(-30, -30, -30, 13);
    DrawLine(-20, 20, -32, 8);
    PutNumber(-40, -13, s.h);
    DrawLine(14, 14, 75, 14);
    DrawLine(75, 15, 60, 0);
    PutNumber(47, 15, s.e);
    DrawLine(80, 0, 60, -20);
    PutNonZeroNumberLn(73, -14, s.s);
    PutBox("cilY", 40, -20);
  } else {
    SetLineWidth(1);
    TexWrite("\\Blue{");
    DrawLine(0, 0, -35, -35);
    PutLabel("$x$", -40, -39);
    TexWrite("}");
    DrawLine(-29, -30, 47, -29);
    DrawLine(36, -34, 70, 0);
    PutNumber(60, -20, s.g);
    PutNumber(0, -38, s.e);
    DrawLine(70, -30, 75, -30);
    DrawLine(73, -30, 73, 10);
    DrawLine(70, 10, 75, 10);
    PutNumber(75, -13, s.k);
    DrawLine(-30, -30, -30, 13);
    DrawLine(-20, 20, -32, 8);
    PutNumber(-40, -13, s.h);
    DrawLabeledLine('2', 70, 21, 70, 22, 60, 20);
    PutBox("cilZ", 40, 10);
    PointX[2] = kJointOnZDiskX[s.p3] + 40, PointY[2] = kJointOnZDiskY[s.p3] - 30;
    DrawJoint(2);
    SetLineWidth(10);
    TexWrite("\\Red{");
    DrawBarBetweenHinges(1, 2);
    TexWrite("}");
  }
  EndPicture();
  TexTextNum3Ln("\\unitlength=1pt\\vskip1mm\\small$\\omega_{1z}=", "~\\mbox{с}^{-1}$, $R_1=", "$, $R_2=",
                "$.\\vskip3pt ", s.omega1, s.r1, s.r2);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&$\\omega_{2" +
              (s.scheme == 1 ? "y" : "z") + "}=" + FmtReal(s.omega2) + "$");
}
