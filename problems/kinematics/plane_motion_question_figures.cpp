// The figures of the plane-motion question collection ("Кинематика" tab,
// problem 16), shared by its thirty items.
#include "problems/kinematics/plane_motion_question_figures.h"

#include <cmath>
#include <numbers>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRho = kQuestionRodAngle;

// The horizontal and the inclined guide of figures 01 and 11.
void DrawTwoGuides() {
  const double u = DimScale;
  DrawThickLatexLine(1, 0, 0, u, 2.5 * u);
  DrawThickLatexLine(5, 4, 2.5 * u, u, 3 * u + 6);
}

// The angle beta of the inclined guide (figures 01 and 11): an arc about
// its foot and the letter past it, under the guide and left of its
// hatching (a bracket set as text stood on both lines).
void DrawBetaAtIncline() {
  const double u = DimScale;
  DrawArc(0, 2.5 * u, u, 0, std::atan(0.8), 10);
  PutText("\\scriptsize $\\beta$", 2.5 * u + 12, u + 2.5);
}

// Figures 12 to 14: the fixed hinges O and B of the guide and the rod.
void PutHingesOAndB() {
  PutFixedHinge(10, 10);
  PutFixedHinge(40, 10);
}

// Figures 12 to 14: the angle α at B between BO and the rod.
void DrawAngleAlphaAtB() {
  DrawArcWithText(0, "$\\alpha$", 1, 40, 10, kRho, kPi, 12);
  DrawLine(38, 10, 20, 10);
}

}  // namespace

void Kinematics16ParboxBegin() {
  EndPicture();
  TexWrite("\\\\ \\vfill\\noindent\\parbox[b]{220pt}{");
}

void Kinematics16DimensionB() {
  DrawLine(10, 0, 40, 0);
  DrawLine(10, -1, 10, 1);
  DrawLine(40, -1, 40, 1);
  PutLabel("$b$", 22, 1);
  Kinematics16ParboxBegin();
}

void Kinematics16OmegaArcB() {
  DrawArc(1, 40, 10, kRho - 0.3, kRho + 0.3, 20);
  PutLabel("$\\omega$", 20, 25);
  Kinematics16ParboxBegin();
}

void Kinematics16OmegaArcO() {
  DrawArc(1, 10, 10, kPi / 2 - 0.7, kPi / 2 + 0.7, 10);
  PutLabel("$\\omega$", 1, 21);
}

void Kinematics16Figure01() {
  const double u = DimScale;
  const double k = 4;  // the slider's half height
  PutMath("A", u - 2, 2 * u);
  DrawTwoGuides();
  DrawLine(2.5 * u, u, 4 * u, u);  // the reference line of β
  DrawDashedLine(3, u, u + k, u + 17, u + k);
  DrawBetaAtIncline();
  // alpha by its arc about A, under the rod.
  DrawArc(0, u, u + k, 0, std::atan(0.5), 13);
  PutText("\\scriptsize $\\alpha$", u + 15, u + k + 1.2);
  DrawThickLatexLine(2, 1, u, u + k, 4 * u - 5);  // the rod AB
  const double px = LastX, py = LastY;
  DrawCircle(u, u + k, 2);
  BlockCentered = false;
  DrawBlock(5, 1.5 * k, u, 0, 3 * k, 2 * k);
  DrawCircle(px, py, 2);
  PutMath("B", px - 3, py + 7.5);  // over its block, clear of the guide
  DrawBlock(5, px - 3, py - 8, 0.675, 3 * k, 2 * k);  // along the inclined guide
  DrawHatching(10, 0, u, 1, 0, 6, 2.5 * u);
  DrawHatching(5, 4.5 * u, 2.6 * u, 5, 4, 9, 2 * u);
}

void Kinematics16Figure02() {
  const double u = DimScale;
  DrawCircle(u, u, 3);
  DrawSlopeLine(u, u, 1, 0, 4 * u);
  const double bx = LastX, by = LastY;
  DrawCircle(bx, by, 3);
  PutMath("A", u - 2, u - 10.5);  // clear of the rings
  PutMath("B", bx, by - 10.5);
  DrawVector(1, 3, u, u, u);
  DrawVector(1, 2, bx, by, u);
  PutMath("\\vela", 2 * u + 1, 3 * u + 13);
  PutMath("\\velb", bx + u, by + 2 * u + 2);
  PutMath(") \\alpha", u + 3, u + 2);
  DrawDashedLine(4, bx, by, bx + 17, by);
  // beta by its arc, clear of the velocity it names the angle of, and of
  // the arc and the dashed line its tail touched two units nearer.
  DrawArc(0, bx, by, 0, std::atan(2.0), 7);
  PutMath("\\beta", bx + 9, by + 4.5);
}

void Kinematics16Figure03() {
  const double u = DimScale;
  // The letters keep a gap from the corners' bars and from C's velocity,
  // which their tops touched two units higher.
  PutMath("A", u - 4, 0);
  DrawThickLatexLine(1, 0, u, u, 4 * u);
  PutMath("B", LastX, 0);
  PutMath("C", LastX + 3, 2 * u + 1);
  DrawThickLatexLine(0, 1, LastX, LastY, 2 * u);
  const double cx = LastX, cy = LastY;
  DrawVector(2, 1, cx, cy, 2 * u);
  PutMath("\\velc", cx + 5, cy + 9);
  DrawThickLatexLine(-2, -1, cx, cy, 4 * u);
}

void Kinematics16Figure04() {
  const double u = DimScale;
  // The letters keep a gap from their corners and from C's velocity, whose
  // tail C's top touched three units higher.
  PutMath("A", 0, 4 * u + 1);
  DrawThickLatexLine(0, -1, u, 4 * u, 3 * u);
  PutMath("B", 0, 0);
  DrawThickLatexLine(1, 0, LastX, LastY, 4 * u);
  const double cx = LastX, cy = LastY;
  PutMath("C", cx - 3, 0);
  DrawVector(1, 0, cx, cy, 1.5 * u);
  PutMath("\\velc", cx + 1.5 * u - 6, cy + 5);
  DrawThickLatexLine(-4, 3, cx, cy, 4 * u);
}

void Kinematics16Figure05() {
  const double u = DimScale;
  PutMath("A", 0, 0);
  DrawThickLatexLine(1, 0, 0, u, 4 * u);
  PutMath("B", LastX, 0);
  DrawVectorAtAngle(std::numbers::pi / 3, 0, u, 2.53 * u);  // at its mark's 60 degrees
  PutMath("\\vela", u, 3 * u + 2);
  // The angle by its arc about A's end of the bar, the value beside it.
  DrawArc(0, 0, u, 0, std::numbers::pi / 3, 12);
  PutText("{\\footnotesize $60^\\circ$}", 15, u + 1);
}

void Kinematics16Figure06() {
  const double u = DimScale;
  PutMath("A", 0, 0);
  DrawCircle(0, u, 3);
  DrawSlopeLine(0, u, 1, 0, 3 * u);
  const double bx = LastX, by = LastY;
  DrawCircle(bx, by, 3);
  DrawVector(1, 0, bx, by, 2 * u);
  PutMath("\\velb", bx + u, by + 5);
  PutMath("B", bx, 0);
}

void Kinematics16Figure07() {
  const double u = DimScale;
  PutLabel("D", 2, 4 * u);
  DrawThickLatexLine(0, -1, u, 4 * u, 3 * u);
  PutLabel("B", 2, 3);
  DrawThickLatexLine(1, 0, LastX, LastY, 4 * u);
  PutLabel("C", LastX, 3);
  DrawThickLatexLine(-4, 3, LastX, LastY, 4 * u);  // ends at D
}

void Kinematics16Figure20() {
  const double u = DimScale;
  // Figure 07 with BD = BC/√3: item 9's a_C = 2a_B about the pole D asks
  // CD = 2BD, which the 3-4-5 triangle (CD = 5/3 BD) did not draw.
  const double bd = 4 * u / std::sqrt(3.0);
  PutLabel("D", 2, u + bd);
  DrawThickLatexLine(0, -1, u, u + bd, bd);
  PutLabel("B", 2, 3);
  DrawThickLatexLine(1, 0, LastX, LastY, 4 * u);
  PutLabel("C", LastX, 3);
  DrawThickLatexLine(-866, 500, LastX, LastY, 4 * u);  // ends at D
}

void Kinematics16Figure08() {
  const double k = 20;  // the wheel's radius
  const double c = 30;  // its centre's x
  DrawThickLatexLine(1, 0, 0, 0, 3 * k);
  DrawHatching(20, 0, 0, 1, 0, 4, 3 * k);
  DrawCircle(c, k, 2 * k);
  DrawCircle(c, k, 2);
  DrawVector(-1, 0, c, k, 10);
  PutLabel("$\\bar a$", 21, 22);
  DrawDashedLine(7, 8, 20, 54, 20);
  DrawDashedLine(7, 30, 0, 30, 44);
}

void Kinematics16Figure09() {
  DrawCircle(16, 21, 32);
  DrawCircle(16, 21, 3);
  DrawCircle(44, 21, 24);
  DrawCircle(44, 21, 3);
  DrawSlopeLine(16, 21, 1, 0, 28);
  // O and B off their centres' rings and B off its wheel's rim, which
  // their first places touched.
  PutLabel("  O", 3, 18);
  PutLabel("  B", 43, 24);
  PutLabel("  C", 58, 18);
  PutText("\\circle*{2}", 56, 21);
  DrawThickLatexLine(2, 0, 8, 5, 16);
  DrawHatching(8, 8, 5, 2, 0, 3, 16);
}

void Kinematics16Figure10() {
  const double u = DimScale;
  DrawThickLatexLine(1, 0, 2 * u, u, 4 * u);
  // B and C under the bar, the 30° over it, each kept off it: two units
  // nearer, their tops and its digits' feet touched it.
  PutMath("B", u + 7, 0);
  PutMath("C", 5 * u + 7, 0);
  DrawVector(-1, 0, 2 * u, u, 1.5 * u);
  PutMath("\\accb", 0, u + 4);
  DrawVectorAtAngle(5 * std::numbers::pi / 6, 6 * u, u, 2.795 * u);  // at its mark's 30 degrees
  PutMath("\\accc", 3 * u + 4, 2.3 * u + 2);
  // The angle by its arc about the vector's foot, the value left of it.
  DrawArc(0, 6 * u, u, 5 * kPi / 6, kPi, 18);
  PutText("{\\footnotesize $30^\\circ$}", 6 * u - 33, u + 2.8);
}

void Kinematics16Figure11() {
  const double u = DimScale;
  const double k = 6;  // the roller's radius
  PutMath("B", u - 2, 2 * u + 2);
  DrawTwoGuides();
  DrawDashedLine(3, 2.5 * u, u, 2.5 * u + 4, u);
  DrawBetaAtIncline();
  DrawThickLatexLine(2, 1, u, u + k, 4 * u - 5);
  const double cx = LastX, cy = LastY;
  DrawCircle(u, u + k, 2);
  DrawCircle(u, u + k, 2 * k - 2);
  DrawCircle(cx, cy, 2);
  PutMath("C", cx + 3, cy + k);  // off the roller's rim, which it touched 2 lower
  DrawCircle(cx, cy, 2 * k - 2);
  DrawHatching(10, 0, u, 1, 0, 6, 2.5 * u);
  DrawHatching(5, 4.5 * u, 2.6 * u, 5, 4, 9, 2 * u);
}

void Kinematics16Figure12() {
  PutLabel("O", 1, 10);
  PutLabel("C", 0, 28);  // a unit off the slider, which it touched
  PutLabel("A", 1, 45);
  PutLabel("B", 44, 10);
  PutHingesOAndB();
  SetLineWidth(8);
  DrawLine(10, 35, 10, 50);
  DrawLineTrimmedBoth(40, 10, 10, 30, 1.5);
  DrawLineFromOffset(10, 10, 10, 25);
  SetLineWidth(1);
  BlockCentered = true;
  DrawBlock(5, 10, 30, 0, 5, 10);
  DrawCircle(10, 30, 3);
  DrawAngleAlphaAtB();
}

void Kinematics16Figure13() {
  PutLabel("O", 1, 10);
  // C and A left of the bar clear of it and of C's ring, which they touched
  // from 2.5 units nearer.
  PutLabel("C", 1.5, 28);
  PutLabel("A", 1.5, 45);
  PutLabel("B", 47, 10);
  PutLabel("D", 53, 1);
  PutHingesOAndB();
  SetLineWidth(8);
  DrawLineFromOffset(10, 10, 10, 50);
  DrawLineFromOffset(10, 30, 35.5, 13);
  DrawLine(44.5, 7, 50.5, 3);
  SetLineWidth(1);
  DrawCircle(11, 30, 2);
  BlockCentered = true;
  DrawBlock(5, 40, 10, kRho, 10.5, 5);
  DrawCircle(40, 10, 3);
  DrawAngleAlphaAtB();
}

void Kinematics16Figure14() {
  PutLabel("O", 1, 10);
  // C above the slider's corner and A left of the bar, off what they
  // touched at (16, 30) and (4, 50).
  PutLabel("C", 17.5, 31.5);
  PutLabel("A", 1.5, 50);
  PutLabel("B", 47, 10);
  PutLabel("D", 0, 38.5);  // over the rod's end, which it touched 1.5 lower
  PutHingesOAndB();
  SetLineWidth(8);
  DrawLine(10, 32, 10, 50);
  DrawLineFromOffset(40, 10, 14.5, 27);
  DrawLine(5.5, 33, 1, 36);
  DrawLineFromOffset(10, 10, 10, 28);
  SetLineWidth(6);
  LineTo(8, 29);
  LineTo(8, 31);
  LineTo(10, 32);
  SetLineWidth(1);
  DrawCircle(10, 30, 2);
  BlockCentered = true;
  DrawBlock(5, 10, 30, kRho, 10.5, 6);
  DrawCircle(40, 10, 3);
  DrawAngleAlphaAtB();
}

void Kinematics16Figure15() {
  BlockCentered = true;
  DrawBlock(5, 50, 35, 0, 100, 64);  // the cassette
  DrawCircle(30, 35, 12);
  DrawCircle(30, 35, 45);
  DrawCircle(70, 35, 12);
  DrawCircle(70, 35, 22);
  DrawCircle(30, 35, 22);
  DrawCircle(10, 9, 8);
  DrawCircle(90, 9, 8);
  SetLineWidth(8);
  for (int j = 1; j <= 2; ++j) {
    for (int i = 0; i <= 5; ++i) {
      const double phi = i * kPi / 3;
      DrawPolarLine(40 * j - 10 + 5 * std::cos(phi), 35 + 5 * std::sin(phi), phi, 1);
    }
  }
  SetLineWidth(2);
  DrawLine(10, 5, 90, 5);
  DrawLine(10, 37, 6, 9.5);
  DrawLine(82, 37, 93, 11);
  SetLineWidth(1);
  DrawLine(10, 58, 50, 58);
  DrawLine(10, 57, 10, 59);
  DrawLine(50, 57, 50, 59);
  PutLabel("D", 27, 60);
  DrawLine(58, 58, 82, 58);
  DrawLine(58, 57, 58, 59);
  DrawLine(82, 57, 82, 59);
  PutLabel("d", 67, 60);
}

void Kinematics16Figure16() {
  const double x[5] = {0, 10, 10, 70, 70}, y[5] = {0, 10, 30, 30, 50};
  for (int i = 1; i <= 4; ++i) PointX[i] = x[i], PointY[i] = y[i];
  SetLineWidth(6);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(2, 3);
  DrawBarBetweenHinges(3, 4);
  SetLineWidth(1);
  PutLabel("O", 13, 7);
  PutLabel("A", 0.5, 27);  // clear of A's ring, which it touched at x = 2
  PutLabel("B", 73, 27);
  PutLabel("C", 73, 47);
  DrawJoint(2);
  DrawJoint(3);
  PutUpHinge(70, 50);
  PutFixedHingeAtPoint(1);
  PutText("\\circle*{2}", 40, 30);
  PutLabel("M", 40, 23);
  PutLabel("$\\bar v$", 50, 35);
  DrawVector(1, 0, 40, 33, 15);
}

void Kinematics16Figure17() {
  // The post OA as long as the radius, as item 28 prints it (its key holds
  // for no other length): the circle's centre at 16 + 16 over O.
  SetLineWidth(6);
  DrawLineFromOffset(10, 10, 10, kQuestionRingCentreY - 16);
  SetLineWidth(1);
  PutLabel("O", 13, 6);
  // A under the wheel's rim, over ω's arc, and R inside it, each off the
  // rim and the bar or radius beside it.
  PutLabel("A", 12, 20.8);
  DrawDashedRay(8, -8, kQuestionRingCentreY, 0, 35, 0.4);
  DrawDashedRay(8, 10, kQuestionRingCentreY - 17, kPi / 2, 35, 0.4);
  DrawCircle(10, kQuestionRingCentreY, 32);
  PutFixedHinge(10, 10);
  DrawVector(1, -2, 10, kQuestionRingCentreY, 7.15);
  PutLabel("$R$", 15.5, kQuestionRingCentreY - 7.5);
}

void Kinematics16Figure18() {
  const double x[6] = {0, 10, 10, 60, 60, 10}, y[6] = {0, 10, 60, 60, 10, 35};
  for (int i = 1; i <= 5; ++i) PointX[i] = x[i], PointY[i] = y[i];
  SetLineWidth(6);
  DrawBarBetweenHinges(2, 3);
  DrawBarBetweenHinges(3, 4);
  DrawBarBetweenHinges(5, 3);
  DrawLineFromOffset(10, 10, 10, 30);
  DrawLineFromOffset(10, 60, 10, 40);
  SetLineWidth(1);
  PutLabel("O", 13, 7);
  // A and D a unit or more farther left than first drawn, where they
  // touched A's ring and the slider.
  PutLabel("A", 0.5, 57);
  PutLabel("B", 63, 57);
  PutLabel("C", 63, 7);
  PutLabel("D", 0, 32);
  DrawJoint(2);
  DrawJoint(3);
  DrawJoint(5);
  PutFixedHingeAtPoint(4);
  PutFixedHingeAtPoint(1);
  BlockCentered = true;
  DrawBlock(5, 10, 35, 0, 5, 10);
}

void Kinematics16Figure19() {
  PutLabel("O", 1, 10);
  PutLabel("C", 0, 28);      // clear of the slider, which it touched at x = 1
  PutLabel("A", 0.5, 58);  // clear of A's ring
  PutLabel("B", 52, 50);
  PutFixedHinge(10, 10);
  SetLineWidth(6);
  DrawLineFromOffset(10, 60, 10, 35);
  DrawLineTrimmedBoth(50, 45, 10, 60, 1.5);
  DrawLineTrimmedBoth(50, 45, 10, 30, 1.5);
  DrawLineFromOffset(10, 10, 10, 25);
  SetLineWidth(1);
  BlockCentered = true;
  DrawBlock(5, 10, 30, 0, 5, 10);
  DrawCircle(10, 30, 3);
  DrawBlock(5, 50, 45, 0, 10, 5);
  DrawCircle(50, 45, 3);
  DrawCircle(10, 60, 3);
  DrawThickLatexLine(1, 0, 43, 41, 14);
  DrawHatching(10, 43, 41, 1, 0, 3, 14);
  PutLabel("$h$", 62, 25);
  DrawLine(60, 10, 60, 45);
  DrawLine(61, 10, 59, 10);
  DrawLine(61, 45, 59, 45);
}
