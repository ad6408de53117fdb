// A one-degree-of-freedom mechanism whose natural frequency is a whole number
// ("Колебания" tab, problem 1 at level 1).
#include "problems/oscillations/integer_frequency_mechanism.h"

#include <string>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The mechanism, in picture units: the first cylinder (radius 16) rolls with
// its axle at (37, 16), x being the axle's travel; the plank (body 2) lies on
// the tops at height 32 and travels 2x. On the right: a rolling cylinder
// (layouts 1, 6), a cylinder on a fixed axle under the plank (2), a rod hinged
// at (81, 5) and joined to the plank (3, 5), or a cylinder whose axle the
// plank carries, rolling on a ledge at height 16 (4). In layout 6 a rod hinged
// at (35, 5) takes the first cylinder's place.
constexpr double kPlankY = 32, kPlankH = 3;
constexpr double kLeftWall = -14, kRightWall = 130, kSpringLength = 30;
constexpr double kRodTopY = 30.5, kRodFootY = 5;

double PlankLeft(int p1) { return p1 == 6 ? 33 : 21; }
double PlankRight(int p1) {
  static const double kEnds[6] = {96, 92, 83, 80, 83, 96};
  return kEnds[p1 - 1];
}

struct Place {
  double x, y;
};

// Where the spring at position q pulls (positions 1, 2 to the left wall,
// 3, 4 to the right one).
Place Attachment(int p1, int q) {
  const double rodMiddle = (kRodTopY + kRodFootY) / 2;
  const double plankMiddle = kPlankY + kPlankH / 2;
  switch (q) {
    case 1:
      return p1 == 6 ? Place{35, rodMiddle} : Place{37, 16};
    case 2:
      return {PlankLeft(p1), plankMiddle};
    case 3:
      return p1 == 4 ? Place{80, kPlankY} : Place{PlankRight(p1), plankMiddle};
    default:
      switch (p1) {
        case 2:
          return {80, 8};  // the bottom of the cylinder on the fixed axle
        case 4:
          return {80, 48};  // the top of the cylinder on the ledge
        case 3:
        case 5:
          return {81, rodMiddle};
        default:
          return {80, 16};
      }
  }
}

// One spring: a lead from the attachment point, the macro file's "Pru" and
// the label c_j.
void DrawOsc1Spring(int p1, int q, int j) {
  const Place at = Attachment(p1, q);
  const double x = q <= 2 ? kLeftWall : kRightWall - kSpringLength;
  DrawLine(at.x, at.y, q <= 2 ? x + kSpringLength : x, at.y);
  PutBox("Pru", x, at.y);
  TexWriteLn();
  // Over the coils, clear of their tips (3 units off the axis).
  PutLabel("$c_" + std::to_string(j) + "$", x + 12, at.y + 6);
}

void Ground(double x1, double x2, double y) {
  DrawLine(x1, y, x2, y);
  PutHatchUD(-1, x1, y, x2 - x1);
}

void NumberLeader(double x1, double y1, double x2, double y2, int k) {
  DrawLine(x1, y1, x2, y2);
  PutNumber(x2 + 1, y2 - 1, k);
  TexWriteLn();
}

void DrawRod(int foot, int top, byte width) {
  SetLineWidth(width);
  DrawLineBetweenPoints(foot, top);
  SetLineWidth(1);
  PutFixedHingeAtPoint(foot);
  DrawJoint(top);
  TexWriteLn();
}

void DrawBodies(int p1, bool position4, bool position3) {
  const double rodMiddle = (kRodTopY + kRodFootY) / 2;
  if (p1 != 6) {
    DrawDoubleCircle(32, 3, PointX[1], PointY[1]);
    Ground(PointX[1] - 19, PointX[1] + 19, 0);
  }
  BlockCentered = 0;
  DrawBlock(5, PlankLeft(p1), kPlankY, 0, PlankRight(p1) - PlankLeft(p1), kPlankH);
  TexWriteLn();
  switch (p1) {
    case 1:
    case 6:
      DrawDoubleCircle(32, 3, PointX[2], PointY[2]);
      Ground(PointX[2] - 19, PointX[2] + 19, 0);
      break;
    case 2:
      DrawDoubleCircle(24, 3, PointX[2], PointY[2] + 4);
      PutFixedHinge(PointX[2], PointY[2] + 4);
      break;
    case 3:
      DrawRod(5, 4, 10);
      if (position4) {
        PutLabel("$A$", 84, 3);
        PutLabel("$B$", 84, rodMiddle + 2);
        PutLabel("$C$", 84, 26);
        // Over the spring at the plank's end when there is one (its c by its coils).
        PutLabel("$AB=BC$", 84, position3 ? 47 : 39);
      }
      break;
    case 4:
      DrawDoubleCircle(32, 3, PointX[2], PointY[2] + 16);
      Ground(PointX[2] - 19, PointX[2] + 19, 16);
      break;
    case 5: {
      LabelColor = "\\Black";
      const double bY = kRodFootY + 1.5 * (kRodTopY - kRodFootY);
      SetLineWidth(15);
      DrawLine(PointX[5], PointY[5], PointX[5], bY);
      SetLineWidth(1);
      PutFixedHingeAtPoint(5);
      DrawCircle(PointX[4], PointY[4], 2);
      TexWriteLn();
      PutLabel("$O$", 84, 3);
      PutLabel("$A$", 84, 26);
      PutLabel("$B$", 84, bY - 2);
      PutLabel("$OA=2AB$", 92, 50);
      if (position4) {
        PutLabel("$C$", 84, rodMiddle + 2);
        // Above "OA=2AB", a line apart: read first, as its comma says.
        PutLabel("$OC=CA$,", 92, 58);
      }
      break;
    }
    default:
      break;
  }
  if (p1 == 6) {
    DrawRod(6, 7, 10);
    PutLabel("$A$", 38, 3);
    // B about the rod's middle and C under the plank with a letter's
    // clearance from it: C's top stood a hair under the plank's edge.
    PutLabel("$B$", 38, rodMiddle - 1.5);
    PutLabel("$C$", 38, 24.5);
    PutLabel("$AB=BC$", 38, 40);
  }
}

void DrawNumbers(int p1) {
  if (p1 == 6) {
    NumberLeader(35, 12, 48, 8, 1);
  } else {
    PutNumber(PointX[1] - 4, PointY[1] + 4, 1);
  }
  // Layout 6 writes AB=BC above the left half of the plank; the number
  // keeps well off its end, where "BC" and a leader to "2" read as BC/2.
  const double leaderX = p1 == 6 ? 86 : (PlankLeft(p1) + PlankRight(p1)) / 2;
  NumberLeader(leaderX, kPlankY + kPlankH, leaderX + 4, 44, 2);
  switch (p1) {
    case 3:
    case 5:
      NumberLeader(81, 24, 68, 18, 3);
      break;
    case 2:
      // Between the axle and the rim, a letter's clearance off both.
      PutNumber(PointX[2] + 2.5, PointY[2] + 6.5, 3);
      break;
    case 4:
      PutNumber(PointX[2] + 3, PointY[2] + 20, 3);
      break;
    default:
      PutNumber(PointX[2] + 3, PointY[2] + 4, 3);
      break;
  }
  TexWriteLn();
}

void DrawMechanism(const IntegerFrequency& r, int p1) {
  ClearPoints(8);
  const Place base[7] = {{37, 16},        {80, 16},        {0, 0},        {81, kRodTopY},
                         {81, kRodFootY}, {35, kRodFootY}, {35, kRodTopY}};
  for (int k = 1; k <= 7; ++k) {
    PointX[k] = base[k - 1].x;
    PointY[k] = base[k - 1].y;
  }
  FitPointsToPicture(8, 1);
  BeginPicture(120, 65, -20, 0);
  bool right = false, position3 = false, position4 = false;
  for (int j = 1; j <= r.springs; ++j) {
    DrawOsc1Spring(p1, r.position[j], j);
    right = right || r.position[j] >= 3;
    position3 = position3 || r.position[j] == 3;
    position4 = position4 || r.position[j] == 4;
  }
  DrawBodies(p1, position4, position3);
  PutHatchLR(-1, kLeftWall, 0, 40);
  // The wall reaches the cylinder top of layout 4 and stays under layout 5's texts elsewhere.
  if (right) PutHatchLR(1, kRightWall, 0, p1 == 4 ? 52 : 40);
  DrawNumbers(p1);
  EndPicture();
}

// The base stiffness of position q (2..4).
int BaseStiffness(int q, int p1, int c, const BinaryDigits& d6, const BinaryDigits& d7) {
  static const int kT[6] = {1, 4, 1, 16, 1, 1};
  switch (q) {
    case 2:
      return c / 12 + d6[3] + d6[1] + 2 * d7[1] + 4;
    case 3:
      return c / 13 + d7[4] + 3 * d6[2] + d7[2] - 2;
    default:
      return c / (3 * kT[p1 - 1]) + d6[3];
  }
}

// The first spring takes what the others leave of the reduced stiffness; a
// spring at the plank's height stretches by 2x, so it counts four times.
int FitOsc1FirstSpring(int p1, int c, int b2, int b3, int b4) {
  switch (p1) {
    case 2:
      return c - 4 * (b2 + b3 + b4);
    case 4:
      return c - 4 * (b2 + b3 + 4 * b4);
    default:
      return c - (4 * b2 + 4 * b3 + b4);
  }
}

}  // namespace

int ComputeOsc1Inertia(int p1, int k1, int k2, int m2, int m3) {
  switch (p1) {
    case 1:
      return 3 * k1 + 3 * k2 + 4 * m2;
    case 2:
      return 3 * k1 + 4 * m2 + 2 * m3;
    case 3:
      return 3 * k1 + 4 * m2 + 4 * k2;
    case 4:
      return 3 * k1 + 4 * m2 + 6 * m3;
    case 5:
      return 3 * k1 + 4 * m2 + 3 * m3;
    default:
      return 4 * k1 + 4 * m2 + 3 * k2;
  }
}

IntegerFrequency SolveIntegerFrequency(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  BinaryDigits d6, d7;
  ToBinaryDigits(static_cast<byte>(p6), d6);
  ToBinaryDigits(static_cast<byte>(p7), d7);
  IntegerFrequency r;
  r.k1 = d6[1] + d7[1] + 1;
  r.k2 = d6[2] + d7[2] + 1;
  r.m2 = d6[3] + d7[3] + 1;
  int m3 = d6[4] + d7[4] + 1;
  if (m3 == r.m2) ++m3;
  r.omega = 2 * d6[4] + 5 * d7[4] + p2 + p5 + 1;
  r.a = ComputeOsc1Inertia(p1, r.k1, r.k2, r.m2, m3);
  r.c = r.a * r.omega * r.omega;
  r.m1 = (p1 == 6 ? 3 : 2) * r.k1;
  r.m3 = p1 == 1 || p1 == 6 ? 2 * r.k2 : p1 == 3 ? 3 * r.k2 : m3;

  r.position[++r.springs] = 1;
  if (p4 != 1) r.position[++r.springs] = p4;
  if (p3 + 1 != p4) r.position[++r.springs] = p3 + 1;
  int base[5] = {};
  for (int j = 2; j <= r.springs; ++j) {
    const int q = r.position[j];
    base[q] = BaseStiffness(q, p1, r.c, d6, d7);
    r.stiffness[j] = base[q];
  }
  r.stiffness[1] = FitOsc1FirstSpring(p1, r.c, base[2], base[3], base[4]);
  return r;
}

void Oscillations01Head() {
  VariantBoxWidth = 185;
  OpenAnswerTable(4);
  TexWriteLnAns(R"(\No & $a$ &$c$& $\omega$ \\\hline)");
  TexWriteLn(
      " Механическая система с одной степенью свободы, состоящая из цилиндров, стержней и одной "
      "или нескольких пружин, совершает малые колебания. Механизм расположен в горизонтальной "
      "плоскости. Цилиндры и стержни однородные, проскальзывания нет. Найти собственную частоту "
      "системы (в рад/с). В ответах $a$ и $c$ --- инерционный коэффициент и коэффициент "
      "жесткости для координаты $x$ --- смещения оси цилиндра~1 (если тело~1 --- стержень, то "
      "его середины $B$). ");
}

void Oscillations01Variant() {
  const int p1 = VariantParam1;
  const IntegerFrequency r = SolveIntegerFrequency(p1, VariantParam2, VariantParam3, VariantParam4,
                                                   VariantParam5, VariantParam6, VariantParam7);
  // Layout 5 labels its points in black; the next variant keeps its own colour.
  const std::string labelColor = LabelColor;
  DrawMechanism(r, p1);
  LabelColor = labelColor;

  TexWrite("\\vskip3mm\\small ");
  for (int j = 1; j <= r.springs; ++j) TexTextNum2Ln("$c_", "=", "$~Н/м, ", j, r.stiffness[j]);
  TexWrite("\\\\ ");
  TexTextNum2Ln("$m_", "=", "$~кг, ", 1, r.m1);
  TexTextNum2Ln("$m_", "=", "$~кг, ", 2, r.m2);
  TexTextNumLn("$m_3=", "$~кг.\\vskip3pt  ", r.m3);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(r.a, 8) + "&" + Str(r.c, 8) +
              "&" + Str(r.omega, 8));
}
