// The kinetic-energy theorem at level 1 ("Динамика" tab, problem 8): fourteen
// prepared mechanisms that start from rest; the answer row gives the work A,
// the reduced mass μ and the speed v after the path S.
#include "problems/dynamics/kinetic_energy_mechanisms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The variant's values the writers read besides VariantParam1..5.
int SavedParam3 = 1;   // P3 as drawn (1..10)
int Param5Class = 1;   // P5 folded to 1..4
BinaryDigits Param6Bits, Param7Bits;

int B6(int i) { return Param6Bits[i]; }
int B7(int i) { return Param7Bits[i]; }
double& X(int i) { return PointX[i]; }
double& Y(int i) { return PointY[i]; }
int VariantNo() { return FirstVariantNo + VariantIndex - 1; }
// Ends a run of picture commands written without line ends, adding no blank.
void EndLine() { TexWriteLn("%"); }

// Orientation 1 as drawn, 2 mirrored in x, 3 in y, 4 both.
void MirrorByOrientation(int orientation) {
  MirrorSignX = 1, MirrorSignY = 1;
  if (orientation == 2 || orientation == 4) MirrorPointsX(9);
  if (orientation == 3 || orientation == 4) MirrorPointsY(9);
}

// Slots 1..3 of the loaded bodies; slot 4 - a carries no mass.
std::array<int, 4> Slots(int s1, int s2, int s3) {
  std::array<int, 4> s{0, s1, s2, s3};
  s[static_cast<std::size_t>(4 - VariantParam4)] = 0;
  return s;
}

// The first data line: the masses of the two loaded slots, in slot order.
void WriteSlotMasses(double slot1, double slot2, double slot3) {
  if (VariantParam4 == 3) {
    TexTextNum2Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, ", slot2, slot3);
  } else {
    TexTextNum2Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг,", slot1,
                  VariantParam4 == 1 ? slot2 : slot3);
  }
}

// Every writer gives A in J (the header names it), whatever unit its own work
// W is computed in.
void WriteRowStyle1(double A, double mu, double v) {
  TexTextNum4LnAns("", "&", "&", "&", "", VariantNo(), A, mu, v);
}

void WriteRowStyle2(double A, const std::string& mu, double v) {
  TexWriteAns(Str(VariantNo(), 2) + "&" + Str(A, 9, 3) + "&" + mu + "&" + Str(v, 10, 0));
}

// The label of a horizontal force arrow sits above its middle.
void HorizontalForce(int dir, Txt label, double x, double y, double len) {
  DrawRedForceLabeled(dir, 0, label, x, y, len, dir * len / 2 - 2, 3);
}

// Block 1 under drum 2, which rolls along a fixed upper guide.
void WriteMechanism01() {
  const int a = VariantParam4, e = VariantParam3;
  SetPoint(1, 55, 5), SetPoint(2, 50, 35), SetPoint(3, 0, 60), SetPoint(4, 0, 0);
  MirrorSignX = 1, MirrorSignY = 1;
  if (VariantParam2 == 2) MirrorPointsY(9);
  FitPointsToPicture(5, 1);
  const int sy = MirrorSignY;
  const int q = a + 3 * e;
  int f1 = B6(1) + 2, f2 = B6(2) + 3;
  (e == 1 ? f2 : f1) = 0;  // the force acts on the drum (e = 1) or on the block
  const int n = B7(1) + 1;
  const int k = 2 * B7(3) + 3 * B7(4) + B7(5) + 2;
  const int N = 2 * f2 + f1 + k;
  if (N == 0) TexWrite("*********** ERR!");
  const int wb = N * q;
  const double m1 = 0.1 * a, m2 = 0.8 * e, R = 10.0 * n, F = 2.5 * (e == 1 ? f1 : f2),
               M = 0.25 * std::abs(n * k), S = 0.25 * wb;
  const double W = (f2 + 0.5 * f1 + 0.5 * (n * k) / n) * wb * 0.1;

  BeginPicture(100, 80, 0, -5);
  PutLabel("2", X(2) - 18, Y(2) - 11 * sy);
  PutLabel("1", X(1) + 12, Y(1) - 3);
  PutHatchUD(-sy, 0, Y(4) - 0.7 * sy, 110);
  PutHatchUD(sy, 0, Y(3) + 0.1 * sy, 110);
  TexWriteLn("\\thicklines%");
  DrawCircleAtPoint(2, 50);
  DrawBlock(10, X(1), Y(1), 0, 60, 9.2);
  if (e == 1) {
    DrawRedForceLabeled(1, 0, "$F$", 50, Y(2), 35, 30, 3);
  } else {
    DrawRedForceLabeled(1, 0, "$F$", 5, Y(1), 20, 4, 6 * sy - 5);
  }
  PutBoxBySignAtPoint(n * k * sy, 2, "Momentm", "Momentp");
  EndLine();
  DrawVector(1, 0, 85, Y(1) + 10 * sy, 15);
  PutLabel("$S$", 92, Y(1) + 16 * sy - 3);
  DrawLine(100, Y(4) + 3 * sy, 100, Y(1) + 13 * sy);
  DrawLine(85, Y(4) + 3 * sy, 85, Y(1) + 13 * sy);
  EndLine();
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(2) + 3, Y(2) + 6);
  EndPicture();
  TexTextNum3Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, $R=", "$~см, ", m1, m2, R);
  TexTextNum3Ln("$F=", "$~Н, $M=", "$~Н$\\cdot$м, $S=", "$~см. \\vskip5pt", F, M, S);
  WriteRowStyle1(W / 16, 0.1 * q, 25.0 * N);
}

// Wedge 1 (cos α = 0.8) pushes, through a disk, a triangular block up a wall.
void WriteMechanism02() {
  const int a = VariantParam4, o = VariantParam2, p5 = VariantParam5;
  SetPoint(1, 0, 0), SetPoint(2, 0, 30), SetPoint(3, 20, 30), SetPoint(4, 60, 0);
  SetPoint(5, 43, 31.5), SetPoint(6, 70, 21), SetPoint(7, 40, 61), SetPoint(8, 70, 61);
  MirrorByOrientation(o);
  FitPointsToPicture(9, 1);
  const int sx = MirrorSignX, sy = MirrorSignY;
  const int F = B6(1) + 2;
  const int j = 2 * p5 + 1 + B7(3) + 2 * B7(4);
  const int P = F + 5 * j - p5 * p5;
  const int n = B7(1) + 1 + 2 * B7(2);
  const double R = 0.1 * n, M = 0.7 * n * j;
  const int wedge = 2 * B6(1) + 3 * B6(2) + B6(3) + 1;
  const auto s = Slots(wedge, 1, wedge + 1 + B6(4));
  const double mu = 0.05 * (6.1 * s[2] + s[1] + s[3]);
  const double W = 2 * mu * ((M / R) * 5 / 7 + F - P);
  const double S = 25 * 2 * mu;

  BeginPicture(100, 89, -20, 7 * (sy - 1));
  SetLineWidth(10);
  TexWrite("\\OliveGreen{");
  MoveToPoint(1), LineToPoint(2), LineToPoint(3), LineToPoint(4), LineToPoint(1);
  MoveToPoint(6), LineToPoint(7), LineToPoint(8), LineToPoint(6);
  TexWriteLn("}\\spe%");
  static const char* const kWedgeMark[] = {"", "ugall", "ugalg", "ugald", "ugaln"};
  PutBoxAtPoint(4, kWedgeMark[o]);
  EndLine();
  // Block 2's face leans alpha (cos 0.8) from the wall, as wedge 1's from the floor.
  const double up = std::numbers::pi / 2, alpha = std::acos(0.8);
  switch (o) {
    case 1:
      DrawArcWithText(0, "$\\alpha$", 1, X(6), Y(6), up, up + alpha, 12);
      break;
    case 2:
      DrawArcWithText(0, "$\\alpha$", 1, X(6), Y(6), up - alpha, up, 12);
      break;
    case 3:
      DrawAngleArc(0, "\\alpha", 1, X(6), Y(6), 3 * up - alpha, 3 * up, 12, 3 * sy);
      break;
    default:
      DrawAngleArc(0, "\\alpha", 1, X(6), Y(6), 3 * up, 3 * up + alpha, 12, 3 * sy);
  }
  EndLine();
  PutHatchUD(-sy, -6.5 * (sx + 1) - 1, Y(1) - sy, 85);
  PutHatchLR(sx, X(6) + sx, 8 * (sy - 1) - sy, 75);
  TexWrite("{\\thicklines\\Blue{");
  DrawDoubleCircleAtPoint(5, 30, 2);
  TexWriteLn("}}%");
  DrawRedForceLabeled(0, -sy, "$P$", X(7) + 15 * sx, Y(7) + 18 * sy, 18, 3, -9 * sy - 2);
  HorizontalForce(sx, "$F$", X(1) - 20 * sx, Y(1) + 11 * sy, 20);
  PutBoxBySignAtPoint(sy * sx, 5, "Momentm", "Momentp");
  EndLine();
  DrawVector(sx, 0, X(2) - 18 * sx, Y(2) + 4 * sy, 18);
  PutLabel("$S$", X(2) - 10 * sx - 3, Y(2) + 9 * sy - 4);
  DrawLine(X(2) - 18 * sx, Y(2) + 7 * sy, X(2) - 18 * sx, Y(2) - 2 * sy);
  EndLine();
  if (a <= 2) PutLabel("1", X(3), Y(3) - 16 * sy);
  if (a != 2) PutLabel(a == 1 ? "2" : "1", X(5) - 3, Y(5) - 9);
  if (a >= 2) PutLabel("2", X(7) + 15 * sx, Y(7) - 7 * sy - 3);
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(5) + 3, Y(5) + 1);
  EndPicture();
  if (a == 1) {
    TexTextNum2Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг,", 0.05 * s[1], 0.49);
  } else if (a == 2) {
    TexTextNum2Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг,", 0.05 * s[1], 0.05 * s[3]);
  } else {
    TexTextNum2Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, ", 0.49, 0.05 * s[3]);
  }
  TexTextNum3Ln("$F=", "$~Н, $P=", "$~Н, $M=", "$~Н$\\cdot$м, ", F, P, std::abs(M));
  TexTextNum3Ln("$R=", "$~м,  $S=", "$~см, $\\cos\\alpha=", "$. \\vskip5pt", R, S, 0.8);
  WriteRowStyle1(0.25 * W, mu, 50 * std::sqrt(2 * W / mu));
}

// The moment savebox at point i by sign, in the pair the orientation's figure faces.
void PutTurnedMoment(int sign, int i, int orientation) {
  if (orientation == 1 || orientation == 3) {
    PutBoxBySignAtPoint(sign, i, "Momentm", "Momentp");
  } else {
    PutBoxBySignAtPoint(sign, i, "MomentpLeftmm", "MomentpLeft");
  }
  EndLine();
}

// Block 1 pushes, through a disk, a rod sliding in an inclined sleeve.
void WriteMechanism03() {
  const int a = VariantParam4, o = VariantParam2, p5 = VariantParam5;
  const int c = B6(1) + 3;
  const double cosA = 0.2 * c, sinA = 0.2 * (7 - c);
  const int g = B6(2) + 2;
  const int P = g * c;
  const int F = 5 * g - 7 + c + p5 * p5;
  const int n = B7(1) + 1 + 2 * B7(2);
  const double R = 10.0 * n, M = 0.1 * n * c;
  const int block = B6(3) + 1, disk = block + B7(2) + 1;
  const auto s = Slots(block, disk, disk + 1 + B7(5));
  const double mu = 0.05 * ((99 - 14 * c + c * c) * s[2] + 2 * s[1] + 50 * s[3]);
  const double S = 2 * mu;
  const double W = (sinA * (n * c) / n / cosA + F - P / cosA) * S;
  const auto mass = [&](int slot) { return 0.1 * s[static_cast<std::size_t>(slot)] * (slot == 1 ? 1 : c * c); };

  // The rod leaves the disk at the printed alpha, its end as far right as at
  // 45 degrees (30 across), the sleeve at three fifths of it.
  const double rod = 30 / cosA;
  SetPoint(1, 30, 20), SetPoint(2, 75, 30),
      SetPoint(3, 75 + 0.6 * rod * cosA, 30 + 0.6 * rod * sinA);
  SetPoint(4, 75 + rod * cosA, 30 + rod * sinA);
  MirrorByOrientation(o);
  FitPointsToPicture(9, 1);
  const int sx = MirrorSignX, sy = MirrorSignY;
  // Along the rod (u) and across it (n), as mirrored.
  const double ux = sx * cosA, uy = sy * sinA, nx = -sx * sinA, ny = sy * cosA;
  BeginPicture(100, 89, -20, 7 * (sy - 1));
  SetLineWidth(20);
  DrawLine(X(4) + 4.24 * nx, Y(4) + 4.24 * ny, X(4) - 4.24 * nx, Y(4) - 4.24 * ny);
  EndLine();
  SetLineWidth(10);
  for (const double side : {2.12, -2.12}) {
    const double x = X(3) + side * nx, y = Y(3) + side * ny;
    DrawLine(x, y, x + 11.31 * ux, y + 11.31 * uy);
  }
  TexTextNum5("\\multiput(", ",", ")(", ",", "){6}{\\mt{0}{0}\\pp{0}{", "}}", X(3) + 2.12 * nx,
              Y(3) + 2.12 * ny, 2.12 * ux, 2.12 * uy, 4 * sy);
  EndLine();
  DrawBarFromHinge(4, 2);
  DrawLine(X(1) + 10 * sx, Y(1) + 21 * sy, X(1) + 10 * sx, Y(1) + 28 * sy);
  EndLine();
  DrawBlock(5, X(1), Y(1), 0, 50, 40);
  TexWriteLn("\\spe%");
  DrawLine(X(2) + 2 * sx, Y(2), X(2) + 15 * sx, Y(2));
  DrawDoubleCircleAtPoint(2, 40, 3);
  // Alpha from the horizontal to the rod, about the disk's centre.
  const double pi = std::numbers::pi, alpha = std::atan2(sinA, cosA);
  DrawArcWithText(0, "$\\alpha$", 1, X(2), Y(2), sx > 0 ? 0 : pi,
                  sx > 0 ? sy * alpha : pi - sy * alpha, 10);
  X(2) -= 2 * sx;
  EndLine();
  PutHatchUD(-sy, X(1) - 40, Y(1) - 21 * sy, 80);
  PutHatchUD(sy, X(1) - 40 - 15 * (sx - 1), Y(1) + 21 * sy, 50);
  // P along the rod, onto its end; its tail no further above or below the
  // end than at 45 degrees, so that on a steep rod its letter stays inside a
  // ticket's frame.
  const auto milli = [](double v) { return static_cast<int>(Round(1000 * v)); };
  const double tail = std::min(22.6, 16 / sinA);
  const double tailX = X(4) + tail * ux, tailY = Y(4) + tail * uy;
  // Its letter beside the tail; where that would stand past the picture's
  // left side (and a ticket's frame), over or under the tail, away from
  // the arrow.
  double letterDx = 3 * sx - 2, letterDy = -3 * sy - 2;
  if (tailX + letterDx < -20) {
    letterDx = -20 - tailX;
    letterDy = uy > 0 ? 2 : -7;
  }
  DrawRedForceLabeled(-milli(ux), -milli(uy), "$P$", tailX, tailY, (tail - 1.4) * cosA, letterDx,
                      letterDy);
  HorizontalForce(sx, "$F$", X(1) - 20 * sx, Y(1), 20);
  PutTurnedMoment(sy * sx, 2, o);
  DrawVector(sx, 0, X(1) + 11 * sx, Y(1) + 32 * sy, 16);
  PutLabel("$S$", X(1) + 18 * sx - 2, Y(1) + 32 * sy + 2);
  if (a <= 2) PutLabel("1", X(1) + 9 * sx, Y(1) + 9);
  if (a != 2) PutLabel(a == 1 ? "2" : "1", X(2), Y(2) + 22);
  if (a >= 2) PutLabel("2", X(4) + 4 * sx, Y(4) - 8 * sy - 3);
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(2) - 6, Y(2) - 12);
  EndPicture();
  WriteSlotMasses(mass(1), mass(2), mass(3));
  TexTextNum4Ln("$F=", "$~Н, $P=", "$~Н, $M=", "$~Н$\\cdot$м, $\\cos\\alpha=", "$, ", F, P, M, cosA);
  TexTextNum2Ln("$R=", "$~см,  $S=", "$~см. \\vskip5pt", R, S);
  WriteRowStyle1(0.01 * W, mu, 10 * std::sqrt(2 * W / mu));
}

// Drum 1 rolling on the floor, its cord pulling block 2 along (vertical plane).
void WriteMechanism04() {
  const int a = VariantParam4, o = VariantParam2, e = VariantParam3;
  const int R = B6(1) + 3 + B6(2);
  const int r = R - (B6(3) + 1);
  int rho = R - B7(1) - B7(2) - B7(3);
  if (rho == 0) rho = 1;
  static const int kCordHeight[5][2] = {{0, 0}, {2, 0}, {1, 1}, {1, -1}, {1, 0}};  // R, r factors
  const int hC = kCordHeight[o][0] * R + kCordHeight[o][1] * r;
  // Height of F's line of action: {R factor, r factor} by orientation and slot choice.
  static const int kForceHeight[5][4][2] = {
      {},
      {{}, {1, -1}, {1, 0}, {1, 1}},
      {{}, {1, -1}, {1, 0}, {2, 0}},
      {{}, {1, 0}, {1, 1}, {2, 0}},
      {{}, {1, -1}, {1, 1}, {2, 0}}};
  const int hF = kForceHeight[o][a][0] * R + kForceHeight[o][a][1] * r;

  SetPoint(1, 30, 6 * R), SetPoint(2, 30, 6 * hC), SetPoint(3, 81, 6 * hC);
  SetPoint(4, 65, 0), SetPoint(5, 65, 0), SetPoint(6, 30, 6 * hF), SetPoint(7, 121, 0);
  MirrorSignX = 1, MirrorSignY = 1;
  if (e == 2) MirrorPointsX(9);
  FitPointsToPicture(9, 1);
  const int sx = MirrorSignX, sy = MirrorSignY;
  BeginPicture(100, 89, -20, 7 * (sy - 1));
  SetLineWidth(5);
  DrawLineBetweenPoints(2, 3);
  EndLine();
  DrawBlock(5, X(3) + 15 * sx, Y(3), 0, 30, 10);
  DrawDoubleCircleAtPoint(1, static_cast<byte>(12 * R), static_cast<byte>(12 * r));
  EndLine();
  PutHatchUD(-1, X(1) - 35, Y(4), 70);
  PutHatchLR(sx, X(4), Y(4) - 1, Y(3) - 6);
  PutHatchUD(-1, X(4) + 30.5 * (sx - 1), Y(3) - 6, 60);
  DrawRedForceLabeled(-sx, 0, "$F$", X(1), Y(6), 40, -40 * sx, 3);
  DrawRedForceLabeled(sx, 0, "$P$", X(3) + 30 * sx, Y(3), 20, 7 * sx - 4, 3);
  if ((o == 4) == (e == 1)) {
    PutBoxBySignAtPoint(sy * sx, 1, "Momentm", "Momentp");
  } else {
    PutBoxBySignAtPoint(sy * sx, 1, "MomentpLeftmm", "MomentpLeft");
  }
  if (o == 4) DrawDisk(X(1), Y(1), 2);
  EndLine();
  DrawVector(sx, 0, X(4) + 16 * sx, Y(3) + 12, 16);
  PutLabel("$S$", X(4) + 22 * sx - 2, Y(3) + 14);
  PutLabel("1", X(1) - 1 - 2 * sx, Y(1) + 6 * R + 4);
  DrawLine(X(1), Y(1) + 6 * R + 5, X(1) + 2 * sx, Y(1) + 6 * R);
  EndLine();
  PutLabel("2", X(3) + 12 * sx, Y(3) - 2);
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(1) - 4 * sx - 4, Y(1) + (o == 4 ? -8 : 2));
  EndPicture();

  // The drum turns about its floor contact, so the cord at height hC moves
  // with the block; F and M resist, P drives.
  const int m1 = hC * hC, m2 = VariantParam5;
  const double mu = (m1 * (R * R + rho * rho) / static_cast<double>(hC)) / hC + m2;
  const int M = hC * (B6(4) + 1);
  const int F = hC * (B6(5) + 2 + B6(1));
  const double P = 100.0 * M / hC + hF * (B6(5) + 2 + B6(1)) + mu;
  const int S = 2 * SavedParam3 * SavedParam3;
  const double W = mu * S;
  TexTextNum2Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг,", m1, m2);
  TexTextNum4Ln("$F=", "$~Н, $P=", "$~Н, $M=", "$~Н$\\cdot$м, $r=", "$~см, \\\\ ", F, P, M, r);
  TexTextNum3Ln("$R=", "$~см, $\\rho=", "$~см,  $S=",
                "$~см. Механизм расположен в вертикальной плоскости. \\vskip5pt", R, rho, S);
  WriteRowStyle1(0.01 * W, mu, 20.0 * SavedParam3);
}

// Wedge 1 pushes a disk and, through it, a vertical slider 2.
void WriteMechanism05() {
  const int o = VariantParam2, p5 = VariantParam5;
  const int c = B6(1) + 3;
  const double cosA = 0.2 * (7 - c), sinA = 0.2 * c;
  const int m2 = 2 * (B6(1) + 1 + B6(2) + B6(3));
  const int m1 = m2 + 2 * (B7(3) + 1);
  const int mu = (5 * c - 11) * m2 + m1;
  const int P = (7 - c) * (B7(1) + 1);
  const int R = B7(5) + 1;
  const int M = (7 - c) * R * (B6(4) + 1);
  const double F = (sinA + 1) * P / cosA + 0.5 * mu - (static_cast<double>(M) / R) / cosA;
  const int S = p5 * p5;
  const double W = 0.5 * mu * S;

  // The wedge's face at the printed alpha to the floor, 20.6 from the disk's
  // centre (its radius and half the face's line), its top 10 wide.
  const double face = sinA * 41 + cosA * 33 - 20.6, h = (face - 10 * sinA) / cosA;
  SetPoint(1, 0, 0), SetPoint(2, 0, h), SetPoint(3, 10, h), SetPoint(4, face / sinA, 0);
  SetPoint(5, 41, 33), SetPoint(6, 65, 25), SetPoint(7, 70, 0);
  MirrorByOrientation(o);
  FitPointsToPicture(9, 1);
  const int sx = MirrorSignX, sy = MirrorSignY;
  BeginPicture(100, 89, -20, 7 * (sy - 1) - 11);
  SetLineWidth(10);
  TexWrite("\\OliveGreen{");
  MoveToPoint(1), LineToPoint(2), LineToPoint(3), LineToPoint(4), LineToPoint(1);
  TexWriteLn("}\\spe%");
  DrawBlock(10, X(6), Y(6), 0, 8, 40);
  DrawDoubleCircleAtPoint(5, 40, 3);
  // Alpha between the floor and the face, at the wedge's sharp corner.
  const double pi = std::numbers::pi, alpha = std::atan2(sinA, cosA);
  DrawArcWithText(0, "$\\alpha$", 1, X(4), Y(4), sx > 0 ? pi : 0,
                  sx > 0 ? pi - sy * alpha : sy * alpha, 10);
  EndLine();
  PutHatchUD(-sy, X(7) - 40 * (sx + 1), Y(1) - sy, 80);
  PutHatchLR(sx, X(7), Y(7) + 30 * (sy - 1), 60);
  DrawRedForceLabeled(0, -sy, "$P$", X(6), Y(6) + 36 * sy, 15, 3, -8 * sy - 2);
  HorizontalForce(sx, "$F$", X(1) - 20 * sx, Y(6), 20);
  PutTurnedMoment(sy * sx, 5, o);
  DrawVector(sx, 0, X(1), Y(2) + 5 * sy, 16);
  PutLabel("$S$", X(1) + 8 * sx - 2, Y(3) + 10 * sy - 3);
  PutLabel("1", X(1) + 4 * sx, Y(1) + 12 * sy);
  PutLabel("2", X(6) - sx - 0.5, Y(6) + 4 * sx);
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(5) + 2 * sx, Y(5) - 12);
  EndPicture();
  TexTextNum2Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг,", m1, m2);
  TexTextNum4Ln("$F=", "$~Н,\\\\ $P=", "$~Н, $M=", "$~Н$\\cdot$м, $\\cos\\alpha=", "$, \\\\", F, P, M,
                cosA);
  TexTextNum2Ln("$R=", "$~м,  $S=", "$~см. \\vskip5pt", R, S);
  WriteRowStyle1(0.01 * W, mu, 10 * std::sqrt(2 * W / mu));
}

// A drum rolling on a rail drives a rod and, by its cord, a pulley; the
// figure is always mirrored vertically.
void WriteMechanism06() {
  const int a = VariantParam4, p5 = VariantParam5, cls = Param5Class;
  const int R = B6(1) + 3 + B6(2);
  const int r = cls == 2 ? R - 2 : R - (B6(3) + 1);
  double rho = 0.1 * (R - B7(1) - B7(2) - B7(3));
  if (rho == 0) rho = 0.1;
  const int n = p5 + B7(5);
  const int hcPic = cls <= 2 ? 5 * r : 5 * R;
  const int hPic = cls == 1 || cls == 3 ? 5 * R + 5 * r : cls == 2 ? 5 * r - 5 * R : 5 * R - 5 * r;
  const double hc = 0.02 * hcPic, h = 0.02 * hPic;
  // The pulley at the drum's scale (5 units per 10 cm), on the rod it
  // drives: its printed radius R_2 is 100·RB cm.
  const double RB = 0.1 * (B7(1) + 1 + 2 * B7(2));
  const double rp = 50 * RB;

  SetPoint(1, 40, hcPic), SetPoint(2, 90, hPic + 13), SetPoint(3, 0, hPic);
  SetPoint(4, 105, hPic), SetPoint(6, 0, hcPic + 5 * R);
  VariantParam2 = 3;
  MirrorByOrientation(3);
  const int sx = MirrorSignX, sy = MirrorSignY;
  Y(5) -= 0.5 * sy;
  if (cls == 1 || cls == 3) Y(1) -= 0.5 * sy;
  Y(2) += 0.5 * sy;
  // The figure keeps its place as for the sketch's pulley of radius 13; a
  // wider pulley takes its room to the right (the rod's end and guide with
  // it), clear of F, and below, the picture reaching down with it: its
  // centre lower by as much again, its rim lower by twice that.
  FitPointsToPicture(9, 1);
  const double wider = std::max(0.0, rp - 13);
  Y(2) += (rp - 13) * sy;
  X(2) += wider, X(4) += wider;
  BeginPicture(100, 77 + 2 * wider, -30, -7 - 2 * wider);
  SetLineWidth(1);
  if (a <= 2) PutLabel("1", X(1) - 6 * R, Y(1));
  if (a != 2) DrawLabeledLine(a == 1 ? '2' : '1', X(3) - 12, Y(3) - 10, X(3) - 8, Y(3) - 8, X(3) - 3, Y(3));
  EndLine();
  if (a == 3) PutLabel("$A$", X(1) - 8, Y(1) - 4);
  // B and 2 by the pulley's rim, below and right of its centre, and past
  // the moment's arc (radius 9) round a small one.
  const double out = std::max(rp, 10.0);
  if (a == 1)
    PutLabel("$B$", X(2) + 0.7 * out, sy > 0 ? Y(2) + 0.7 * out + 1 : Y(2) - 0.7 * out - 6);
  if (a >= 2) {
    const double ex = X(2) + 0.87 * rp, ey = Y(2) - 0.5 * rp,
                 lx = X(2) + std::max(0.87 * rp + 5, 13.0);
    DrawLabeledLine('2', lx + 1, ey - 1, lx, ey, ex, ey);
    EndLine();
  }
  DrawJoint(1);
  EndLine();
  PutHatchUpDown(X(3), Y(3), 8);
  PutHatchUpDown(X(4), Y(3), 8);
  PutFixedHingeAtPoint(2);
  EndLine();
  SetLineWidth(12);
  TexWrite("\\Blue{");
  DrawLine(X(3) - 10, Y(3), X(4) + 15, Y(4));
  DrawLine(X(4) + 15, Y(4) - 2, X(4) + 15, Y(4) + 2);
  TexWriteLn("}\\spe%");
  PutHatchUD(-sy, X(1) - 20, Y(5), 40);
  TexWrite("{\\thicklines\\OliveGreen{");
  DrawDoubleCircleAtPoint(1, static_cast<byte>(10 * R), static_cast<byte>(10 * r));
  DrawCircleAtPoint(2, static_cast<byte>(std::lround(2 * rp)));
  TexWriteLn("}}%");
  DrawRedForceLabeled(-1, 0, "$P$", X(4) + 33, Y(4), 18, -3, 3);
  DrawRedForceLabeled(1, 0, "$F$", X(1), Y(1), 6 * R, 5 * R + 5, 2);
  PutBoxBySignAtPoint(sy * sx, 2, "Momentm", "Momentp");
  EndLine();
  DrawVector(1, 0, X(3) - 24, Y(3) + 4, 14);
  PutLabel("$S$", X(3) - 19, Y(3) + 6);
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(2) + 3, Y(2) - 1);
  EndPicture();

  const double F = std::abs(h) * (B6(1) + 2) * 10;
  const double M = 5 * RB * (2 * p5 + 1 + B7(3) + 2 * B7(4));
  const double P = M / RB + hc * F / h - n * n;
  const int drum = B6(3) + 1, rod = drum + B7(2) + 1;
  const auto s = Slots(drum, rod, rod + 1 + B7(5));
  const double md = 100 * h * h * s[1], mr = s[2], mp = 2 * s[3];
  const double mu = (h * h * mp + 2 * rho * rho * md + 2 * h * h * mr + 2 * hc * hc * md) * 0.5 / h / h;
  const double S = 2 * mu;
  const double W = (M / RB + hc * F / h - P) * S;
  WriteSlotMasses(md, mr, mp);
  TexTextNum3Ln("$F=", "$~Н,\\\\ $P=", "$~Н, $M=", "$~Н$\\cdot$м, ", F, P, std::abs(M));
  if (a == 3) {
    TexTextNum4Ln("$R_A=", "$~см, $r_A=", "$~см, $\\rho_A=", "$~см,  $S=", "$~см, ", 10 * R,
                  10 * r, 100 * rho, S);
  } else {
    TexTextNum4Ln("$R_1=", "$~см, $r_1=", "$~см, $\\rho_1=", "$~см,  $S=", "$~см, ", 10 * R,
                  10 * r, 100 * rho, S);
  }
  TexTextNumLn(a == 1 ? "$R_{B}=" : "$R_{2}=", "$~см. \\vskip5pt", 100 * RB);
  WriteRowStyle1(0.01 * W, mu, 10 * std::sqrt(2 * W / mu));
}

// A block on the floor pulled over a stepped pulley and a second pulley.
void WriteMechanism07() {
  const int a = VariantParam4, o = VariantParam2, p5 = VariantParam5;
  const int c = B6(1) + 3;
  int q = c - (B6(5) + 1);
  if (q < 2) q = 2;
  double rho = 0.1 * (c - B7(1) - B7(2) - B7(3));
  if (rho == 0) rho = 0.1;
  const bool blockOnOuter = Param5Class <= 2;
  const double rbPic = 6.0 * (blockOnOuter ? c : q), rfPic = 6.0 * (blockOnOuter ? q : c);
  const double rb = rbPic / 60, rf = rfPic / 60;

  SetPoint(1, 0, 0), SetPoint(2, 45, rbPic);
  MirrorByOrientation(o);
  const int sx = MirrorSignX, sy = MirrorSignY;
  const double d = 0.71 * rfPic + 14.7;
  SetPoint(3, X(2) + d * sx, Y(2) + d * sy);
  SetPoint(4, X(3), Y(3) + 20 * sy);
  X(5) = X(4) + 20 * sx;
  SetPoint(6, 0, -5);
  FitPointsToPicture(7, 1);
  // 87 high for 80: turned upside down, the block's S reaches 86.
  BeginPicture(100, 87, -40, 0);
  if (a <= 2) PutLabel("1", X(1), Y(1) - 2);
  // The pulley's number on its side away from block 1 and its thread,
  // which a mirrored figure puts on the right.
  const auto pulleyNumber = [&](char number, double dy) {
    const double rim = X(2) + 6 * c * sx, text = sx > 0 ? rim + 10 : rim - 13.5;
    DrawLabeledLine(number, text, Y(2) - 4 + dy, rim + 8 * sx, Y(2) - 2 + dy, rim, Y(2) + 2 + dy);
  };
  if (a == 1) {
    pulleyNumber('2', -2);
  } else if (a == 3) {
    pulleyNumber('1', 0);
  }
  if (a >= 2) DrawLabeledLine('2', X(3) + 28, Y(3) - 4, X(3) + 26, Y(3) - 2, X(3) + 18, Y(3) + 2);
  EndLine();
  TexWrite("\\speh\\OliveGreen{");
  DrawLine(X(2), Y(1), X(1) + 10 * sx, Y(1));
  TexWriteLn("}\\spehh%");
  DrawLine(X(1) - 15, Y(1) + 7, X(1) + 15, Y(1) + 7);
  EndLine();
  SetLineWidth(1);
  PutHatchUD(-1, X(1) - 15, Y(1) - 7, 30);
  TexWrite("{\\thicklines");
  DrawDoubleCircleAtPoint(2, static_cast<byte>(12 * c), static_cast<byte>(12 * q));
  PutFixedHingeAtPoint(2);
  DrawCircleAtPoint(3, 40);
  // Above pulley 2, wheel 3 hangs from its hinge: a standing one would be
  // drawn over pulley 2's outer rim.
  PutHingeAtPoint(3, sy > 0);
  EndLine();
  DrawBlock(10, X(1), Y(1), 0, 20, 12);
  // Upright, F's arrow runs along the picture's top, under the heading or a
  // ticket's statement: its letter goes below the arrow.
  DrawRedForceLabeled(sx, 0, "$F$", X(4), Y(4), 35, 30 * sx, sy > 0 ? -7 : 3);
  DrawRedForceLabeled(-sx, 0, "$P$", X(1) - 10 * sx, Y(1), 20, -20 * sx, 3);
  TexWriteLn("}%");
  DrawVector(-sx, 0, X(1) - 10 + 10 * (1 - sx), Y(1) + 14 - 17 * (1 - sy), 14);
  PutLabel("$S$", X(1) - 19 + 15 * (1 - sx), Y(1) + 16 - 17 * (1 - sy));
  EndPicture();

  const double F = 10 * rb * (B6(1) + B6(2) + B6(3) + 1);
  const double P = rf * F / rb + p5 * p5;
  const int block = B6(3) + 1, stepped = block + B7(2) + B7(4) + 1;
  const auto s = Slots(block, stepped, stepped + 1 + B7(5));
  const double m1s = s[1], m2s = 100 * rb * rb * s[2], m3s = 100 * rb * rb * s[3];
  const double mu = ((rf * rf * m3s + 2 * rho * rho * m2s + 2 * rb * rb * m1s) / rb / rb) * 0.5;
  const double S = 2 * mu;
  const double W = (P - rf * F / rb) * S;
  WriteSlotMasses(m1s, m2s, m3s);
  if (a == 1) {
    TexTextNum3Ln(" $R_2=", "$~см, $r_2=", "$~см, $\\rho_2=", "$~см,", 10 * c, 10 * q, 100 * rho);
  } else if (a == 2) {
    TexTextNum4Ln(" $R=", "$~см, $r=", "$~см, $\\rho=", "$~см,  $R_2=", "$~см, ", 10 * c, 10 * q,
                  100 * rho, 9 * c);
  } else {
    TexTextNum3Ln(" $R_1=", "$~см, $r_1=", "$~см, $\\rho_1=", "$~см,", 10 * c, 10 * q, 100 * rho);
  }
  TexTextNum3Ln("$F=", "$~Н, $P=", "$~Н, $S=", "$~см. \\vskip5pt", F, P, S);
  // W is in N·cm and ½μv² = W/100 J, so v = 10·sqrt(2W/μ) cm/s.
  WriteRowStyle1(0.01 * W, mu, 10 * std::sqrt(2 * W / mu));
}

// Block 1 on the floor, a ring pulley on a fixed axle, a wheel rolling inside it.
void WriteMechanism08() {
  const int a = VariantParam4, o = VariantParam2, p5 = VariantParam5;
  SetPoint(1, 41, 0), SetPoint(2, 41, 30), SetPoint(4, 41, 61), SetPoint(5, 64, -5);
  MirrorByOrientation(o);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetPoint(3, X(2) - 14.2, Y(2) + 13.2);
  FitPointsToPicture(5, 1);
  // 5 wider on the left than the frame's padding needs on a sheet: a ticket's
  // frame stands close, and P's letter reaches 3 past x = -46.
  BeginPicture(105, 85, -51, -2);
  if (a <= 2) {
    DrawLabeledLine('1', X(1) - 32 * sx - 3 + 2 * (sx - 1), Y(5) + 10 * sy - 3, X(1) - 30 * sx - 1,
                    Y(5) + 8 * sy, X(1) - 30 * sx + 3, Y(5) + 2 * sy);
  }
  if (a != 2) {
    DrawLabeledLine(a == 1 ? '2' : '1', X(2) + 39, Y(2) - 4, X(2) + 37, Y(2) - 2, X(2) + 31, Y(2));
  }
  if (a >= 2) DrawLabeledLine('2', X(3) + 18, Y(3), X(3) + 16, Y(3) + 2, X(3) + 8, Y(3) + 6);
  EndLine();
  TexWriteLn("\\spe%");
  PutHatchUD(-1, X(2) - 15, Y(2), 6);
  PutHatchUD(-1, X(2) + 8, Y(2), 6);
  PutFixedHingeAtPoint(2);
  EndLine();
  PutHatchUD(-sy, X(1) - 50, Y(1) - 10 * sy, 100);
  SetLineWidth(1);
  TexWrite("\\Blue{");
  DrawDoubleCircleAtPoint(3, 22, 2);
  TexWrite("}{\\thicklines");
  PutAt("{\\oval(16,16)[t]}", X(2), Y(2));
  DrawCircleAtPoint(2, 62);
  TexWriteLn("}%");
  DrawBlock(10, X(1), Y(5), 0, 70, 8);
  DrawLine(X(4), Y(4), X(4) + 20 * sx, Y(4));
  EndLine();
  DrawRedForceLabeled(sx, 0, "$F$", X(4) + 20 * sx, Y(4), 20, 25 * sx - 2, -2);
  DrawRedForceLabeled(sx, 0, "$P$", X(1) - 55 * sx, Y(5), 20, -6 * sx - 2, -2);
  DrawVector(sx, 0, X(1) + 35 - 36 * (1 - sx), Y(5) + 7 + 7 * (sy - 1), 14);
  PutLabel("$S$", X(1) + 37 - 42 * (1 - sx), Y(5) + 9 + 7 * (sy - 1));
  // M resists the wheel's turn, as the key takes it: the block going along
  // S turns the ring, and the wheel with it, counterclockwise as drawn
  // (clockwise mirrored once), so the arc turns the other way.
  PutBoxBySignAtPoint(-sy * sx, 3, "MomentLTm", "MomentLTp");
  EndLine();
  if (a == 1) {
    DrawVector(1, 1, X(3), Y(3), 8);
    PutLabel("$R$", X(3) + 11, Y(3) + 4);
  }
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(3) - 3, Y(3) - 9);
  EndPicture();

  const double Rw = 0.1 * (B7(1) + 1 + B7(2) + B7(3));
  const double M = 10 * Rw * (SavedParam3 + 1);
  const int F = 10 * (B6(1) + 2 * B6(2) + 3 * B6(3) + 4 * B6(4) + 5 * B6(5) + 1);
  const double P = 0.5 * M / Rw + F + p5 * p5;
  const int block = B6(3) + 1, ring = block + B7(2) + B7(4) + 1;
  const auto s = Slots(block, ring, ring + 1 + B7(5));
  const double mu = (3.0 / 8) * (8 * s[3]) + s[2] + s[1];
  const double S = 2 * mu;
  const double W = (P - F - 0.5 * M / Rw) * S;
  WriteSlotMasses(s[1], s[2], 8 * s[3]);
  if (a == 1) {
    TexTextNumLn(" $R=", "$~см, $R_2=\\rho_2$, ", 100 * Rw);
  } else if (a == 2) {
    TexTextNumLn(" $R_2=", "$~см,", 100 * Rw);
  } else {
    TexTextNumLn(" $R_2=", "$~см,  $R_1=\\rho_1$, ", 100 * Rw);
  }
  TexTextNum4Ln("$M=", "$~Н$\\cdot$м, $F=", "$~Н, $P=", "$~Н, $S=", "$~см. \\vskip5pt", M, F, P, S);
  // W is in N·cm, as in mechanism 7.
  WriteRowStyle1(0.01 * W, mu, 10 * std::sqrt(2 * W / mu));
}

// Drum 1 rolling between two guides, block 2 on it, wheel 3 barred to the block.
void WriteMechanism09() {
  const int o = VariantParam2, e = VariantParam3, cls = Param5Class;
  const int R = B6(1) + 3 + B6(2) + B6(3);
  int r = R - (B6(5) + 1);
  if (r < 2) r = 2;
  double rho = 0.01 * (R - B7(1) - B7(2) - B7(3));
  if (rho == 0) rho = 0.01;
  const int hPic = 5 * R + 5 * r, hcPic = cls <= 2 ? 5 * r : 5 * R;
  const double h = 0.002 * hPic, hc = 0.002 * hcPic;

  SetPoint(1, 10, hcPic), SetPoint(2, 25, hPic + 7), SetPoint(3, 64, hPic + 2);
  SetPoint(9, 45, hPic + 1), SetPoint(4, 65 + 12 * (1 - 2 * B7(1)), 10);
  SetPoint(5, 20, hPic + 14), SetPoint(6, 20, 5 * r - 5 * R), SetPoint(7, 0, 0);
  SetPoint(8, 0, Y(2));
  MirrorByOrientation(o);
  FitPointsToPicture(9, 1);
  const int sx = MirrorSignX, sy = MirrorSignY;
  BeginPicture(100, 85, -46, -2);
  SetLineWidth(1);
  // Drum 1's number on its side away from wheel 3, which a mirrored
  // figure puts on the left.
  if (sx > 0) {
    DrawLabeledLine('1', X(1) - 5 * R - 10, Y(1) - 2, X(1) - 5 * R - 6, Y(1), X(1) - 5 * R, Y(1));
  } else {
    DrawLabeledLine('1', X(1) + 5 * R + 6.5, Y(1) - 2, X(1) + 5 * R + 6, Y(1), X(1) + 5 * R, Y(1));
  }
  DrawLabeledLine('2', X(2) - 49, Y(2) - 2, X(2) - 44, Y(2), X(2) - 40, Y(2));
  // Wheel 3's number left of it, unless the drum reaches there: then right.
  if (sx > 0 && X(4) - 19 < X(1) + 5 * R + 2) {
    DrawLabeledLine('3', X(4) + 15, Y(4) - 2, X(4) + 14.5, Y(4), X(4) + 10, Y(4));
  } else {
    DrawLabeledLine('3', X(4) - 19, Y(4) - 2, X(4) - 14, Y(4), X(4) - 10, Y(4));
  }
  EndLine();
  TexWriteLn("\\spe%");
  PutHatchUD(sy, X(8) - 20 + 35 * (sx - 1), Y(5), 110);
  PutHatchUD(-sy, X(8) - 20 + 35 * (sx - 1), Y(7), 110);
  DrawJoint(1);
  EndLine();
  DrawBlock(10, X(2), Y(2), 0, 80, 12.5);
  TexWrite("\\thicklines\\Blue{");
  DrawDoubleCircleAtPoint(1, static_cast<byte>(10 * R), static_cast<byte>(10 * r));
  DrawDoubleCircleAtPoint(4, 20, 3);
  TexWrite("}\\OliveGreen{");
  SetLineWidth(5);
  DrawBarBetweenHinges(3, 4);
  DrawBarBetweenHinges(9, 4);
  TexWriteLn("}%");
  DrawRedForceLabeled(sx, 0, "$F$", X(2), Y(2), 20, 25 * sx - 2, -2);
  DrawVector(sx, 0, X(3) + 4 - 4 * (1 - sx), Y(3), 14);
  PutLabel("$S$", X(3) + 20 - 23 * (1 - sx), Y(3) - 3);
  PutBoxBySignAtPoint(sy * sx, 1, "MomentLTm", "MomentLTp");
  EndLine();
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(1) - 3, Y(1) - 9);
  EndPicture();

  const double M = 10 * h * (SavedParam3 + 1);
  const double F = M / h + e * e;
  const int l3 = B6(3) + 1, l2 = l3 + B7(4) + 1, l1 = l2 + 1 + B7(5);
  const double m1 = 1000 * h * h * l3, m2 = l2, m3 = 2 * l1;
  const double mu = m2 + 1.5 * m3 + (rho * rho + hc * hc) * m1 / h / h;
  const double S = 2 * mu;
  const double W = (F - M / h) * S;
  TexTextNum3Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,", m1, m2, m3);
  TexTextNum3Ln(" $R_1=", "$~см, $r_1=", "$~см, $\\rho_1=", "$~см,\\\\ ", R, r, 100 * rho);
  TexTextNum3Ln("$M=", "$~Н$\\cdot$м, $F=", "$~Н, $S=", "$~см. \\vskip5pt", M, F, S);
  WriteRowStyle1(0.01 * W, mu, 10 * std::sqrt(2 * W / mu));
}

// Two stepped pulleys on fixed axles joined by a belt, the cord to block 3
// (vertical plane).
void WriteMechanism10() {
  const int a = VariantParam4, o = VariantParam2, p5 = VariantParam5;
  const int r1 = B6(1) + 2, R1 = r1 + 1 + B6(2);
  int rho1 = R1 - B6(5) - B6(3) - B6(4);
  if (rho1 == 0) rho1 = 1;
  const int r2 = B7(1) + 2 + B6(5), R2 = r2 + 1 + B7(2);
  int rho2 = R2 - B7(5) - B7(3) - B7(4);
  if (rho2 == 0) rho2 = 1;
  const int rb = o == 1 || o == 3 ? r2 : R2;  // the belt's rim of pulley 2
  const int rc = r2 + R2 - rb;                // the cord's rim
  const int m1 = rc * rc * R1 * R1, m2 = rc * rc * (B6(2) + 1), m3 = SavedParam3;
  const double mu = std::pow(static_cast<double>(rho2) / rc, 2) * m2 + m3 +
                    m1 * std::pow((static_cast<double>(rho1) * rb / rc) / R1, 2);
  const int F = R1 * rc, M = R1 * rc;
  const double P = 0.5 * mu + ((static_cast<double>(F) / rc) * rb / R1) * r1 +
                   ((static_cast<double>(M) / rc) * rb / R1) * 100;
  const int S = p5 * p5;
  const double W = 0.5 * mu * S;

  SetPoint(1, 0, 0), SetPoint(2, 75, 0);
  const double cosPhi = (6.0 * rb - 6.0 * R1) / 75, sinPhi = SqrtDiffSquares(1, cosPhi);
  SetPoint(3, X(1) - 6 * R1 * cosPhi, Y(1) + 6 * R1 * sinPhi);
  SetPoint(5, X(3), Y(1) - 6 * R1 * sinPhi);
  SetPoint(4, X(2) - 6 * rb * cosPhi, Y(2) + 6 * rb * sinPhi);
  SetPoint(6, X(4), Y(1) - 6 * rb * sinPhi);
  SetPoint(7, 75, 6 * rc), SetPoint(8, 113, 6 * rc), SetPoint(9, 123, 6 * rc);
  SetPoint(10, 0, 6 * r1);
  MirrorSignX = 1, MirrorSignY = 1;
  if (a == 2) MirrorPointsX(10);
  FitPointsToPicture(10, 1);
  const int sx = MirrorSignX, sy = MirrorSignY;
  // Pulley 1's number reaches 5 past x = -35: the picture holds it, as a
  // ticket's close frame needs. Mirrored, the figure runs from P's letter at
  // -25 to F's arrow at 156: the picture starts nearer, so that the arrow
  // keeps clear of the variant's frame. A high cord brings S's letter (14
  // above it) up: the picture's top holds it, below the heading.
  const double height = std::max(89.0, Y(8) + 33);
  if (sx == 1) {
    BeginPicture(118, height, -43, -11);
  } else {
    BeginPicture(186, height, -28, -11);
  }
  DrawBlock(10, X(9), Y(9), 0, 20, 12);
  SetLineWidth(5);
  TexWrite("\\Blue{");
  DrawLineBetweenPoints(3, 4);
  DrawLineBetweenPoints(5, 6);
  DrawLineBetweenPoints(7, 8);
  TexWriteLn("}%");
  DrawDoubleCircleAtPoint(1, static_cast<byte>(12 * r1), static_cast<byte>(12 * R1));
  PutFixedHingeAtPoint(1);
  DrawDoubleCircleAtPoint(2, static_cast<byte>(12 * r2), static_cast<byte>(12 * R2));
  PutFixedHingeAtPoint(2);
  EndLine();
  PutHatchUD(-1, X(9) - 15, Y(9) - 7, 30);
  DrawRedForceLabeled(sx, 0, "$P$", X(9), Y(9), 25, 23 * sx - 2, -9);
  DrawRedForceLabeled(-sx, 0, "$F$", X(10), Y(10), 6 * R1 + 3, -29 * sx - 2, 3);
  PutBoxBySignAtPoint(sy * sx, 1, "Momentm", "Momentp");
  EndLine();
  SetLineWidth(1);
  DrawVector(sx, 0, X(8) + 20 * sx, Y(8) + 12, 16);
  PutLabel("$S$", X(8) + 22 * sx - 2, Y(8) + 14);
  // Pulley 1's number on its side away from pulley 2.
  if (sx > 0) {
    DrawLabeledLine('1', X(1) - 6 * R1 - 10, Y(1) - 2, X(1) - 6 * R1 - 6, Y(1), X(1) - 6 * R1,
                    Y(1));
  } else {
    DrawLabeledLine('1', X(1) + 6 * R1 + 6.5, Y(1) - 2, X(1) + 6 * R1 + 6, Y(1), X(1) + 6 * R1,
                    Y(1));
  }
  if (sx == 1) {
    DrawLabeledLine('3', X(8) - 11, Y(8) + 6, X(8) - 6, Y(8) + 8, X(8), Y(8) + 3);
  } else {
    DrawLabeledLine('3', X(8), Y(8) + 11, X(8) - 1, Y(8) + 11, X(8) - 5, Y(8) + 6);
  }
  DrawLabeledLine('2', X(2) + 6 * R2 * sx + 10 * sx - 1, Y(2) - 5, X(2) + 6 * R2 * sx + 6 * sx,
                  Y(2) - 3, X(2) + 6 * R2 * sx, Y(2) - 3);
  EndLine();
  // M last, where the whole drawing and its other texts leave it clear.
  FigureLabels(false).PutLabelClear("$M$", X(1) - 1.5, Y(1) + 3);
  EndPicture();
  TexTextNum3Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ ", m1, m2, m3);
  if (R1 == R2) {
    TexTextNum2Ln(" $R_1=R_2=", "$~см,  $\\rho_1=", "$~см, ", R2, rho1);
  } else {
    TexTextNum3Ln(" $R_1=", "$~см, $R_2=", "$~см,  $\\rho_1=", "$~см, ", R1, R2, rho1);
  }
  if (r1 == r2) {
    TexTextNum2Ln(" $r_1=r_2=", "$~см,  $\\rho_2=", "$~см, ", r2, rho2);
  } else {
    TexTextNum3Ln(" $r_1=", "$~см, $r_2=", "$~см,  $\\rho_2=", "$~см, ", r1, r2, rho2);
  }
  TexTextNum3Ln("$F=", "$~Н,\\\\ $P=", "$~Н, $M=", "$~Н$\\cdot$м, ", F, P, M);
  TexTextNumLn("$S=", "$~см. Механизм расположен в вертикальной плоскости.\\vskip5pt", S);
  WriteRowStyle1(0.01 * W, mu, 10 * std::sqrt(2 * W / mu));
}

// Block 2 on rollers 1 and 3 of different radii on a stepped floor.
void WriteMechanism11() {
  const int a = VariantParam4, o = VariantParam2, e = VariantParam3, p5 = VariantParam5;
  const int r1 = 2 * B6(1) + 12, r3 = 2 * B6(2) + 20;
  const int m1 = 8 * p5 - a, m2 = e, m3 = a;
  const int F = B6(3) + 9 + 2 * B6(4) + 3 * B7(1);
  const int P = 2 * F - o * o;
  if (P == 0) TexWrite("error***********\\\\");
  const int mu = e + 3 * p5;
  const int S = mu;
  const double W = static_cast<double>(o * o) * S;
  const double v1 = std::sqrt(W / mu);

  SetPoint(1, 0, 0), SetPoint(2, r1 + r3, r1 + 5), SetPoint(3, 3 * r1 + r3, r1 - r3);
  FitPointsToPicture(10, 1);
  const double blockEnd = X(2) + (3 * r1 + 3 * r3) / 2.0;
  BeginPicture(110, 89, -35, -30);
  DrawBlock(10, X(2), Y(2), 0, 3 * r1 + 3 * r3, 10);
  SetLineWidth(5);
  TexWrite("\\Blue{");
  DrawDoubleCircleAtPoint(1, static_cast<byte>(2 * r1), 2);
  DrawDoubleCircleAtPoint(3, static_cast<byte>(2 * r3), 2);
  TexWriteLn("}%");
  PutHatchUD(-1, -20, Y(1) - r1, 40);
  PutHatchUD(-1, 20, Y(3) - r3, 80);
  PutHatchLR(-1, 20, Y(3) - r3 - 1, 2 * (r3 - r1) - 1);
  DrawRedForceLabeled(1, 0, "$F$", blockEnd, Y(2), 20, 12, -9);
  DrawRedForceLabeled(-1, 0, "$P$", X(3) - 1.5, Y(3), r3 - 4, -5, 3);
  SetLineWidth(1);
  DrawLabeledLineA('1', X(1) - r1 - 11, Y(1));
  DrawLabeledLineA('2', X(2), Y(2) + 9);
  DrawLabeledLineA('3', X(3) - r3 - 11, Y(3) + 8);
  EndLine();
  DrawVector(1, 0, blockEnd, Y(2) + 12, 16);
  PutLabel("$S$", blockEnd, Y(2) + 14);
  EndPicture();
  TexTextNum3Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ ", m1, m2, m3);
  TexTextNum2Ln("$F=", "$~Н, $P=", "$~Н, ", F, P);
  TexTextNumLn("$S=", "$~см. Механизм расположен в вертикальной плоскости.\\vskip5pt", S);
  WriteRowStyle2(0.005 * W, Str(mu, 1), 10 * v1);
}

// The alpha mark at the foot (x, 0) of an incline: the arc of radius 10 from
// a1 to a2 and the floor's stroke under it, to the right (side 1) or left.
void DrawSlopeAngleMark(double x, double a1, double a2, int side) {
  DrawArcWithText(0, "$\\alpha$", 1, x, 0, a1, a2, 10);
  DrawLine(x + side, 0, x + 14 * side, 0);
}

// Blocks 1 and 2 on a double incline joined through stepped pulley 3.
void WriteMechanism12() {
  const int a = VariantParam4, o = VariantParam2;
  const int k = B6(2) + 1 + 2 * B6(3);
  const int m1 = k, m2 = 3 * k, m3 = a + B7(2) + 2 * B7(1);
  const double F = 1.5 * o * o;
  const int mu = 12 * k + 4 * m3;
  const int S = mu;
  const double W = 9.0 * o * o * S / 2;
  const double v1 = std::sqrt(2 * W / mu);

  SetPoint(3, 45, 30);
  FitPointsToPicture(5, 1);
  BeginPicture(110, 89, -35, -10);
  DrawBlock(5, 10, 20, 0.588, 20, 20);
  DrawBlock(5, 80, 16, 2.553592654, 20, 14);
  SetLineWidth(5);
  // The pulley's rims in the printed R = 3r; block 2's cord leaves the
  // inner one along its tangent, parallel to the face.
  DrawLatexLine(-3, -2, 36.6, 42.6, 21);
  DrawLatexLine(3, -2, 47.77, 34.16, 24.23);
  DrawLatexLine(1, 0, 45, 45, 10);
  DrawVector(3, -2, 88, 22, 16);
  PutLabel("$S$", 105, 12);
  TexWrite("\\Blue{{\\thicklines");
  DrawDoubleCircleAtPoint(3, 30, 10);
  TexWriteLn("}}%");
  DrawJoint(3);
  EndLine();
  PutHatchUD(-1, -20, 0, 20);
  PutHatchUD(-1, 90, 0, 20);
  SetLineWidth(10);
  MoveTo(0, 0), LineTo(44, 29);
  MoveTo(46, 29), LineTo(90, 0);
  EndLine();
  SetLineWidth(1);
  DrawRedForceLabeled(1, 0, "$F$", 55, 45, 20, 12, 3);
  // Each face's mark spans the face as drawn, from its foot on the floor.
  const double face = std::atan2(29.0, 44.0);
  DrawSlopeAngleMark(0, 0, face, 1);
  DrawSlopeAngleMark(90, std::numbers::pi - face, std::numbers::pi, -1);
  EndLine();
  DrawLabeledLineA('1', X(1) - 12, Y(1) + 29);
  DrawLabeledLineA('2', 64, 29);
  DrawLabeledLineA('3', X(3) - 14, Y(3) + 18);
  EndLine();
  EndPicture();
  TexTextNum3Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ ", m1, m2, m3);
  TexTextNumLn("$R=3r$, $\\rho=2r$,  $F=", "$~Н, ", F);
  TexTextNumLn("$S=", "$~см. Механизм расположен в вертикальной плоскости.\\vskip5pt", S);
  WriteRowStyle2(0.01 * W, Str(mu, 1), 10 * v1);
}

// Wheel 1 on an incline (sin α = 0.8), disks 2 and 3, block 4 hanging.
void WriteMechanism13() {
  const int p5 = VariantParam5;
  const int k = B6(2) + 1 + 2 * B6(3);
  const int m1 = 10 * k, m2 = B6(1) + 1, m3 = m2 + 1 + B6(4), m4 = 4 * k;
  const double mu = 31 * k * 0.25 + 0.5 * (m2 + m3);
  const int F = 2 * (m3 + m2) + 31 * k;
  const int S = p5 * p5;
  const double W = 0.5 * F * S;
  const double v1 = std::sqrt(2 * W / mu);

  SetPoint(1, 9, 22), SetPoint(2, 30, 40), SetPoint(3, 80, 40);
  FitPointsToPicture(5, 1);
  BeginPicture(110, 89, -35, -10);
  DrawBlock(5, 92, 15, 0, 10, 10);
  SetLineWidth(5);
  DrawLatexLine(-3, -4, 20, 47, 17);
  DrawLatexLine(1, 0, 30, 52, 50);
  DrawLatexLine(0, -1, 92, 40, 20);
  DrawVector(0, 1, 99, 20, 10);
  PutLabel("$S$", 102, 25);
  TexWrite("\\Blue{{\\thicklines");
  DrawDoubleCircleAtPoint(2, 24, 2);
  DrawDoubleCircleAtPoint(3, 24, 2);
  DrawDoubleCircleAtPoint(1, 12, 2);
  TexWriteLn("}}%");
  PutHatchUD(-1, -20, 0, 20);
  PutHatchUD(-1, 80, 0, 20);
  SetLineWidth(10);
  MoveTo(0, 0), LineTo(29, 39);
  MoveTo(31, 40), LineTo(79, 40);
  MoveTo(80, 39), LineTo(80, 0);
  EndLine();
  SetLineWidth(1);
  DrawRedForceLabeled(-3, -4, "$F$", X(1), Y(1), 10, -18, -12);
  DrawSlopeAngleMark(0, 0, std::atan2(4.0, 3.0), 1);  // sin alpha = 0.8
  EndLine();
  DrawLabeledLineA('1', X(1) - 17, Y(1) + 3);
  DrawLabeledLineA('3', X(3) - 11, Y(3) + 15);
  DrawLabeledLineA('2', X(2) - 14, Y(2) + 15);
  EndLine();
  PutLabel("4", 90, 12);
  EndPicture();
  TexTextNum4Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, $m_3=", "$~кг, $m_4=", "$~кг, ",
                m1, m2, m3, m4);
  TexTextNum3Ln("$F=", "$~Н, $S=", "$~см, $\\sin\\alpha=",
                "$.  Механизм расположен в вертикальной плоскости.\\vskip5pt", F, S, 0.8);
  WriteRowStyle2(0.01 * W, Str(mu, 5, 3), 10 * v1);
}

// Stepped drum 1 hanging in a cord loop, pulley 2 on a ceiling hinge, block 3.
void WriteMechanism14() {
  const int e = VariantParam3;
  const int n = B6(1) + 1 + 2 * B6(2) + 2 * B6(3);
  const int j = B7(1) + 1 + 2 * B7(2);
  // The drum turns about the tangent point of the fixed cord, so its centre
  // moves at (2e - 1)/4 of the block's speed. The block weighs as much as
  // that lever makes the drum weigh, so gravity does no net work and the
  // work is F·S alone.
  const int m1 = 12 * j, m2 = B7(4) + 1 + B7(5) + 2 * B7(3), m3 = 3 * j * (2 * e - 1);
  const double mu = (48 * e - 21) * j * 0.25 + 0.5 * m2;
  const double F = 2 * mu;
  const int S = n * n;
  const double W = F * S;
  const double v1 = std::sqrt(2 * W / mu);

  SetPoint(1, 8 * (2 * e - 1), 0), SetPoint(2, 48, 40);
  FitPointsToPicture(5, 1);
  BeginPicture(110, 89, -35, -25);
  DrawBlock(5, X(2) + 16, 5, 0, 10, 10);
  SetLineWidth(5);
  DrawVector(0, -1, 80, 10, 15);
  PutLabel("$S$", 83, 1);
  TexWrite("\\Blue{{\\thicklines");
  DrawDoubleCircleAtPoint(1, 48, 16);
  DrawCircleAtPoint(2, 32);
  TexWriteLn("}}%");
  PutUpHingeAtPoint(2);
  EndLine();
  PutHatchUD(1, -10, 40, 20);
  MoveTo(0, 0), LineTo(0, 40);
  MoveTo(32, 0), LineTo(32, 40);
  MoveTo(X(2) + 16, 10), LineTo(X(2) + 16, 40);
  EndLine();
  DrawRedForceLabeled(0, -1, "$F$", X(2) + 16, 0, 20, 4, -18);
  SetLineWidth(1);
  DrawLabeledLineA('1', X(1) - 23, Y(1) + 22);
  DrawLabeledLineA('2', X(2) - 24, Y(2) + 15);
  DrawLabeledLineA('3', X(2), Y(2) - 27);
  EndLine();
  EndPicture();
  TexTextNum3Ln("\\vskip1mm\\small $m_1=", "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,", m1, m2, m3);
  TexTextNum2Ln("$R_1=3r_1$, $\\rho=2r_1$,  $F=", "$~Н, $S=",
                "$~см.  Механизм расположен в вертикальной плоскости.\\vskip5pt", F, S);
  WriteRowStyle2(0.01 * W, Str(mu, 5, 3), 10 * v1);
}

}  // namespace

void Dynamics08HeadLv1() {
  VariantBoxWidth = 160;
  OpenAnswerTable(7);
  // The task goes onto every ticket too.
  TexWriteLn(
      " Механическая   система движется под действием внешних сил. Заданы  радиусы  "
      "цилиндров, блоков и длины стержней.  Радиусы  инерции  даны  для  блоков,  цилиндры  и "
      "стержни считать однородными. Если не указано дополнительно, считать, что механизм "
      "расположен в горизонтальной плоскости.  Пронумерованные тела имеют массу, остальные "
      "считать невесомыми.  Какую скорость (см/с) приобретет брусок (клин, шток), "
      "переместившись из состояния покоя на расстояние $S$?");
  CiteTextbookA(247);
  // Every row gives A in J, mu in kg and v in cm/s.
  TexWriteLnAns(" \\No & $A$, Дж &$ \\mu $, кг & $ v $, см/с \\\\\\hline ");
}

void Dynamics08VariantLv1() {
  ToBinaryDigits(VariantParam6, Param6Bits);
  ToBinaryDigits(static_cast<byte>(VariantParam7 & 0xFF), Param7Bits);
  SavedParam3 = VariantParam3;
  VariantParam3 = VariantParam3 > 5 ? 2 : 1;
  // P1·2/9 is never halfway between two integers for P1 in 1..60.
  int k = static_cast<int>(Round(VariantParam1 * 2.0 / 9)) + 1;
  if (k > 14) k = 14;
  VariantParam1 = static_cast<byte>(k);
  VariantParam4 = VariantParam4 <= 2 ? 1 : VariantParam4 <= 4 ? 2 : 3;
  Param5Class = VariantParam5 <= 2 ? 1 : VariantParam5 <= 4 ? 2 : VariantParam5 <= 6 ? 3 : 4;
  if (VariantParam2 > 4) VariantParam2 = 4;
  BlockCentered = 1;
  ClearPoints(10);
  static void (*const kWriters[])() = {
      WriteMechanism01, WriteMechanism02, WriteMechanism03, WriteMechanism04, WriteMechanism05,
      WriteMechanism06, WriteMechanism07, WriteMechanism08, WriteMechanism09, WriteMechanism10,
      WriteMechanism11, WriteMechanism12, WriteMechanism13, WriteMechanism14};
  kWriters[k - 1]();
}
