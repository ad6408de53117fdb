// Impulse on a mechanical system at rest: eleven systems of planks, disks,
// rollers, rods and sliders ("Динамика" tab, problem 20, level 3).
#include "problems/dynamics/impulse_on_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <span>

#include "figures/arcs.h"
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

// The running variant: digits, the case, the impulse and the speeds of the
// three places A may take (all proportional to one factor p).
struct {
  BinaryDigits5 BodyDigits;
  int CaseIndex = 1;
  int S = 0;
  int PointSpeeds[4] = {0, 0, 0, 0};  // 1..3 used
  int ScaleVector[2] = {0, 0};
} st;

int d(int i) { return st.BodyDigits[i]; }
void Speeds(int v1, int v2, int v3) {
  st.PointSpeeds[1] = v1, st.PointSpeeds[2] = v2, st.PointSpeeds[3] = v3;
}

const char* const kM1 = "\\vskip3pt\\small $m_1=";

void Impulse(int dx, int dy, double x, double y, double len) {
  DrawRedForceLabeled(dx, dy, "$\\vec S$", x, y, len, dx == 0 ? 3 : 2, dx == 0 ? 0 : 3);
}
// A labelled thing of the picture, put where the drawing leaves it clear:
// at (x + ox, y + oy) when that is free, else beside its mark (reach: the
// mark's own size).
// Bodies: the boxes (x0, y0, x1, y1) of blocks the letter keeps out of.
void Letter(const char* tex, double x, double y, double ox, double oy, double reach,
            std::initializer_list<PlaceBox> bodies = {}) {
  FigureLabels labels;
  const std::string text = "\\scriptsize " + LabelColor + "{" + tex + "}";
  if (bodies.size() == 0) {
    labels.Put(text, x, y, ox, oy, reach);
    return;
  }
  // Where the mark stands in a nook between bodies: the nearest clear
  // place, on a leader if need be.
  for (const PlaceBox& b : bodies) labels.Body(b.x0, b.y0, b.x1, b.y1);
  labels.PutUntouched(text, x, y, ox, oy, reach, 16, true);
}
// Alpha by its arc of radius 10 about (cx, cy) from a1 to a2, placed once the
// whole figure is drawn: where the arc's usual place grazes a rod or a block,
// the nearest clear one in the angle's opening.
void AlphaByArc(double cx, double cy, double a1, double a2) {
  FigureLabels().PutAngleClear("\\scriptsize $\\alpha$", cx, cy, 10, a1, a2);
}

void PointA(double x, double y, std::initializer_list<PlaceBox> bodies = {}) {
  DrawDisk(x, y, 3);
  Letter("$A$", x, y, 2, 1, 1.5, bodies);
}
// A among three places, chosen by the case.
void PointAOf(const double (&xy)[3][2], std::initializer_list<PlaceBox> bodies = {}) {
  PointA(xy[st.CaseIndex - 1][0], xy[st.CaseIndex - 1][1], bodies);
}
void Floor(double x1, double x2, double y) {
  DrawLine(x1, y, x2, y);
  TexWriteLn("");
  PutHatchUD(-1, x1, y, x2 - x1);
}
void Wheel(double x, double y, double dia) {
  DrawCircle(x, y, dia);
  DrawCircle(x, y, 3);
  TexWriteLn("");
}
void Rod(double x1, double y1, double x2, double y2, byte width = 10) {
  SetLineWidth(width);
  DrawLine(x1, y1, x2, y2);
  TexWriteLn("%");
  SetLineWidth(1);
}

void BuildImpulseSystem01() {
  const int p = VariantParam4;
  int m1, m2;
  if (VariantParam2 == 1) {
    m1 = VariantParam6, m2 = VariantParam7;
    st.S = (3 * m1 + m2) * p;
    Speeds(3 * p, p, 0);
  } else {
    m1 = d(1) + 1 + d(3), m2 = d(2) + 1;
    st.S = (3 * m1 + m2) * p * m2;
    Speeds(p * m2, (m2 + 2 * m1) * p, 0);
  }
  st.PointSpeeds[3] = 2 * st.PointSpeeds[2] - st.PointSpeeds[1];
  BeginPicture(110, 75, -25, -10);
  Floor(0, 100, 1);
  DrawBlock(10, 50, 7, 0, 60, 12);
  DrawCircle(60, 30, 34);
  TexWriteLn("");
  DrawDashedLine(5, 60, 11, 60, 49);
  DrawDashedLine(5, 41, 30, 79, 30);
  // Each leader ends on its body: the plank's top, the disk's rim.
  DrawLabeledLineA('1', 10, 17);
  DrawLabeledLineA('2', 33, 42.5);
  if (VariantParam2 == 1)
    Impulse(1, 0, 5, 5, 15);
  else
    Impulse(1, 0, 45, 30, 15);
  PointAOf({{80, 5}, {60, 30}, {60, 47}});
  EndPicture();
  TexTextNum2Ln(kM1, "$~кг, $m_2=", "$~кг, ", m1, m2);
}

void BuildImpulseSystem02() {
  const int p = VariantParam4;
  const int m1 = d(1) + 1 + d(3), m2 = m1 + 1 + d(2), m3 = m2 + 1 + d(4);
  st.S = (m2 * m2 + 3 * m1 * m2 + 2 * m1 * m3 + m2 * m3) * p;
  if (VariantParam2 == 1)
    Speeds((m2 + 2 * m1) * p, 0, m2 * p);
  else
    Speeds(m2 * p, 0, (3 * m2 + 2 * m3) * p);
  st.PointSpeeds[2] = 2 * st.PointSpeeds[1] - st.PointSpeeds[3];
  BeginPicture(110, 65, -25, 0);
  Floor(0, 100, 1.5);
  DrawBlock(10, 50, 6.5, 0, 60, 10);
  DrawBlock(10, 50, 54.5, 0, 60, 10);
  DrawLine(10, 59.5, 90, 59.5);
  TexWriteLn("");
  PutHatchUD(1, 10, 59.5, 80);
  Wheel(50, 32.3, 34);
  TexWrite("\\OliveGreen{");
  MoveTo(49, 31.5), LineTo(47, 24), LineTo(37, 18), LineTo(37, 11.5);
  MoveTo(51, 31.5), LineTo(53, 24), LineTo(63, 18), LineTo(63, 11.5);
  TexWriteLn("}%");  // no line-end space before the next special
  // Each leader ends on its body: plank 1 from right of it under the
  // ceiling, the wheel's rim, plank 3's top from the left.
  DrawLabeledLineB('1', 88, 53.5);
  DrawLabeledLineB('2', 78.7, 39.3);
  DrawLabeledLineA('3', 10, 15.5);
  Impulse(1, 0, 5, VariantParam2 == 1 ? 5 : 55, 15);
  // A at the wheel's foot stands just over block 3: not inside a block.
  PointAOf({{80, 5}, {50, 15}, {80, 55}}, {{20, 1.5, 80, 11.5}, {20, 49.5, 80, 59.5}});
  EndPicture();
  TexTextNum3Ln(kM1, "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ ", m1, m2, m3);
}

void BuildImpulseSystem03() {
  const int p = VariantParam4;
  int m1, m2;
  if (VariantParam2 == 1) {
    m1 = VariantParam6, m2 = VariantParam7;
    st.S = (8 * m1 + 9 * m2) * p;
    Speeds(0, 24 * p, 8 * p);
  } else {
    m1 = d(1) + 1 + d(3), m2 = d(2) + 1;
    st.S = (8 * m1 + 9 * m2) * p * m1;
    Speeds(0, 8 * p * m1, 2 * (3 * m2 + 4 * m1) * p);
  }
  st.PointSpeeds[1] = st.PointSpeeds[2] / 2;
  BeginPicture(110, 75, -25, -5);
  Floor(0, 100, 0);
  DrawBlock(5, 50, 25, 0, 80, 9.5);
  DrawCircle(60, 10, 20);
  DrawCircle(40, 44, 28);
  TexWriteLn("");
  DrawLabeledLineA('1', 24, 60);
  DrawLabeledLineA('2', 39, 12);
  if (VariantParam2 == 1)
    Impulse(1, 0, -5, 25, 15);
  else
    Impulse(1, 0, 20, 44, 20);
  PointAOf({{60, 10}, {90, 25}, {40, 44}});
  EndPicture();
  TexTextNum2Ln(kM1, "$~кг, $m_2=", "$~кг, ", m1, m2);
}

void BuildImpulseSystem04() {
  const int m1 = d(1) + 1, m2 = 4 * m1, m3 = d(2) + 1, m4 = d(3) + 2, p = 2 * d(4) + 1;
  const int Q = 40 * m3 + 56 * m1 + 15 * m4;
  if (VariantParam2 == 1) {
    st.S = Q * p * m1;
    Speeds(2 * (12 * m1 + 8 * m3 + 3 * m4) * p, 0, -8 * p * m1);
  } else {
    st.S = Q * p;
    Speeds(-8 * p, 0, 40 * p);
  }
  st.PointSpeeds[2] = st.PointSpeeds[3] / 2;
  BeginPicture(110, 60, -20, -5);
  Floor(-5, 120, 0);
  DrawBlock(5, 40, 5, 0, 60, 10);
  DrawCircle(40, 20, 20);
  DrawBlock(5, 60, 35, 0, 100, 10);
  Wheel(100, 15, 30);
  // The numbers of the blocks stand above their top edges (at 10 and 40),
  // their leaders reaching down into them.
  DrawLabeledLineA('1', 12, 11.5);
  DrawLabeledLineA('2', 21, 19);
  DrawLabeledLineA('3', 43, 41.5);
  DrawLabeledLineA('4', 74, 18);
  Impulse(1, 0, -5, VariantParam2 == 1 ? 5 : 35, 15);
  PointAOf({{70, 5}, {100, 15}, {110, 35}});
  EndPicture();
  TexTextNum4Ln(kM1, "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ $m_4=", "$~кг, ", m1, m2, m3, m4);
}

void BuildImpulseSystem05() {
  const int m1 = d(1) + 1, m2 = 2 * m1, m3 = d(2) + 1, p = d(4) + 1 + 2 * d(3);
  // The rod makes both axles move at one speed v; wheel 3 rolls on the floor,
  // so its top moves at 2v.
  int v;
  if (VariantParam2 == 1) {
    st.S = 2 * (3 * m3 + 5 * m1) * p * m1;
    v = 2 * p * m1;
    Speeds(3 * (2 * m1 + m3) * p, v, 2 * v);
  } else {
    st.S = (3 * m3 + 5 * m1) * p;
    v = 2 * p;
    Speeds(p, v, 2 * v);
  }
  BeginPicture(110, 75, -10, -10);
  Floor(0, 135, 0);
  Wheel(30, 25, 50);
  Wheel(90, 25, 30);
  DrawBlock(5, 105, 5, 0, 50, 10);
  Rod(31.5, 25, 88.5, 25);
  DrawLabeledLineA('1', 110, 14);
  DrawLabeledLineA('2', 74, 44);
  DrawLabeledLineA('3', -2, 44);
  if (VariantParam2 == 1)
    Impulse(1, 0, 62, 5, 18);
  else
    Impulse(1, 0, 11.5, 25, 17);
  PointAOf({{130, 5}, {90, 25}, {30, 50}});
  EndPicture();
  TexTextNum3Ln(kM1, "$~кг, $m_2=", "$~кг,\\\\ $m_3=", "$~кг, ", m1, m2, m3);
}

void BuildImpulseSystem06() {
  const int m1 = d(1) + 1, m2 = m1 + 1 + d(3), m3 = d(2) + 1, p = VariantParam7;
  st.S = (m2 * m2 + 3 * m1 * m2 + 6 * m1 * m3 + 3 * m2 * m3) * p;
  if (VariantParam2 == 1)
    Speeds(3 * (m2 + 2 * m3) * p, m2 * p, 0);
  else
    Speeds(m2 * p, (2 * m1 + m2) * p, 0);
  st.PointSpeeds[3] = st.PointSpeeds[2];
  // OB rises at the printed alpha = pi/6 to the slider B on the wall's guide.
  SetPoint(1, 35, 30), SetPoint(2, 75, 53.09);
  BeginPicture(110, 75, -10, 0);
  Floor(0, 80, 1);
  DrawLine(80, 30, 80, 75);
  TexWriteLn("");
  PutHatchLR(1, 80, 30, 45);
  DrawBlock(5, 40, 5.5, 0, 50, 9);
  TexWrite("{\\thicklines");
  DrawCircle(35, 30, 40);
  TexWriteLn("}%");  // no line-end space before the next special
  Rod(35, 30, 75, 53.09);
  DrawBlock(5, 75, 53.09, 0, 9, 20);
  DrawJoint(1), DrawJoint(2);
  TexWriteLn("");
  DrawArc(0, 35, 30, 0, std::numbers::pi / 6, 10);
  DrawLine(35, 30, 55, 30);
  TexWriteLn("");
  PutLabel("$O$", 30, 33);
  DrawLabeledLineA('1', 11, 14);
  DrawLabeledLineA('2', 6, 44);
  DrawLabeledLineA('3', 58, 64);
  // Over its slider (x 70.5..79.5, up to 63.1): beside it stand the rod
  // and the wall.
  PutLabel("$B$", 71, 66);
  if (VariantParam2 == 1)
    Impulse(1, 0, -3, 5, 18);
  else
    Impulse(1, 0, 19, 30, 15);
  PointAOf({{65, 5}, {35, 30}, {55, 41.55}});
  AlphaByArc(35, 30, 0, std::numbers::pi / 6);
  EndPicture();
  if (m2 == m3)
    TexTextNum2Ln(kM1, "$~кг, $m_2=m_3=", "$~кг,\\\\ $\\alpha=\\pi/6$, ", m1, m3);
  else
    TexTextNum3Ln(kM1, "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ $\\alpha=\\pi/6$, ", m1, m2, m3);
  if (st.CaseIndex == 3) TexWrite("$OA=AB$, ");
}

void BuildImpulseSystem07() {
  const int m1 = d(1) + 1, m2 = 2 * m1, m3 = m2 + 1 + d(2), m4 = d(3) + 1,
            p = 2 * d(4) + 1 + d(3);
  const int Q = 20 * m1 + 3 * m3 + 8 * m4;
  if (VariantParam2 == 1) {
    st.S = 2 * Q * p * m1;
    Speeds((24 * m1 + 3 * m3 + 8 * m4) * p, 8 * p * m1, 0);
  } else {
    st.S = Q * p;
    Speeds(4 * p, 8 * p, 0);
  }
  st.PointSpeeds[3] = st.PointSpeeds[2] / 2;
  BeginPicture(110, 75, -10, -10);
  Floor(-5, 135, -0.8);
  DrawBlock(5, 40, 5, 0, 60, 10);
  Wheel(50, 26, 32);
  Wheel(110, 12.2, 26);
  Rod(51.5, 26, 130, 26, 15);
  DrawLabeledLineA('1', 15, 14);
  DrawLabeledLineA('2', 24, 38);
  DrawLabeledLineA('3', 85, 15);
  DrawLabeledLineA('4', 80, 30);  // onto the rod's middle line
  if (VariantParam2 == 1)
    Impulse(1, 0, -8, 5, 18);
  else
    Impulse(-1, 0, 147, 26, 17);
  if (st.CaseIndex == 1)
    PointA(70, 5);
  else if (st.CaseIndex == 2)
    PutLabel("$A$", 41, 23);
  else
    PutLabel("$A$", 101, 10);
  EndPicture();
  TexTextNum4Ln(kM1, "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ $m_4=", "$~кг, ", m1, m2, m3, m4);
}

void BuildImpulseSystem08() {
  const int m1 = d(1) + 1, m2 = 2 * m1, m3 = m2 + 1 + d(2), p = VariantParam7;
  if (VariantParam2 == 1) {
    st.S = (4 * m3 + 3 * m1) * p;
    Speeds(4 * p, p, 0);
  } else {
    st.S = (4 * m3 + 3 * m1) * p * m1;
    Speeds(p * m1, (m1 + m3) * p, 0);
  }
  st.PointSpeeds[3] = st.PointSpeeds[2];
  // Body 1's underside leans alpha = pi/4 from the wall, and the pad under it
  // touches roller 2 (radius 13 about (36, 20)): the wall stands at x = 11,
  // the underside runs from (11, 18.75) to (37, 44.75).
  const double wall = 11, guide = 37, lean = M_PI / 2 - M_PI / 4;  // from the horizontal
  const double low = 20 + (13 + 3.8 - (36 - wall) * std::sin(lean)) / std::cos(lean);
  const double high = low + (guide - wall) * std::tan(lean);
  // Plank 3 is pushed on its right face: the picture reaches past it.
  const bool plankStruck = VariantParam2 == 1;
  BeginPicture(100, 75, plankStruck ? -10 : -25, -1);
  Floor(-5, 75, 1);
  SetLineWidth(5);
  MoveTo(wall, low), LineTo(guide, high), LineTo(guide, 56), LineTo(wall, 56), LineTo(wall, low);
  TexWriteLn("%");
  SetLineWidth(1);
  DrawLine(wall, 15, wall, 70);
  TexWriteLn("");
  PutHatchLR(-1, wall, 15, 55);
  DrawLine(guide, high, guide, 70);
  TexWriteLn("");
  // The pad: 3.8 thick under the underside, centred on its middle.
  const double half = 1.9;
  DrawBlock(5, (wall + guide) / 2 + half * std::sin(lean), (low + high) / 2 - half * std::cos(lean),
            lean, 34, 3.8);
  DrawCircle(36, 20, 26);
  TexWriteLn("");
  DrawBlock(5, 50, 4, 0, 40, 6);
  DrawArc(0, wall, low, lean, M_PI / 2, 10);
  DrawLabeledLineA('1', 14, 40);
  DrawLabeledLineB('2', 52, 34);
  DrawLabeledLineA('3', 52, 11);
  // Plank 3 is struck to the left: the roller, carried along, runs under the
  // rising face and lifts body 1. Struck to the right it would run from the
  // face, and a contact that only pushes would leave body 1 at rest.
  // Its arrow ends on the face it pushes, so that it does not read as a pull.
  if (plankStruck)
    DrawRedForceLabeled(-1, 0, "$\\vec S$", 88, 4, 18, -7, 3);
  else  // the label beside the arrow: at its tail it would reach the heading
    DrawRedForceLabeled(0, -1, "$\\vec S$", 25, 71, 15, 3, -8);
  if (plankStruck && st.CaseIndex == 1) {
    // The plank translates: A at its left end, clear of the pushed face.
    DrawDisk(30, 4, 3);
    Letter("$A$", 30, 4, -6, 1, 1.5, {{23, 7, 49, 33}, {30, 1, 70, 7}});  // off roller and plank
  } else {
    PointAOf({{70, 4}, {25, 48}, {36, 20}});  // body 1 translates: any of its points
  }
  AlphaByArc(wall, low, lean, M_PI / 2);
  EndPicture();
  TexTextNum3Ln(kM1, "$~кг, $m_2=", "$~кг, $m_3=", "$~кг,\\\\ $\\alpha=\\pi/4$, ", m1, m2, m3);
  // The speeds hold only with the plank free to slide along body 1.
  TexWrite("Тонкая пластина под телом 1 невесома и скользит по нему свободно. ");
}

// Systems 9 to 11 reduce the speed and the impulse together.
void ReduceSpeedAndImpulse(int v1, int s) {
  st.CaseIndex = 1;
  st.ScaleVector[0] = v1, st.ScaleVector[1] = s;
  NormalizeIntVector(std::span<int>(st.ScaleVector, 2));
  Speeds(st.ScaleVector[0], 0, 0);
  st.S = st.ScaleVector[1];
}

void BuildImpulseSystem09() {
  const int m1 = d(1) + 1, m2 = m1 + 1 + d(2);
  const bool onSlider = VariantParam2 == 1;
  ReduceSpeedAndImpulse(onSlider ? 80 : 4, 53 * m2 + 80 * m1);
  SetPoint(1, 0, 0), SetPoint(2, 40, 40), SetPoint(3, 80, 0);
  BeginPicture(100, 75, -30, -15);
  Floor(-25, 95, -10);
  DrawBlock(5, 0, 0, 0, 30, 20);
  Rod(0, 0, 40, 40);
  Rod(40, 40, 80, 0);
  Wheel(80, 0, 20);
  DrawJoint(1), DrawJoint(2);
  TexWriteLn("");
  DrawArc(0, 0, 0, 0, std::numbers::pi / 4, 10);
  DrawLine(1, 0, 14, 0);
  TexWriteLn("");
  PutLabel("$O$", -2, 3);
  PutLabel("$B$", 38, 44);
  // Each leader ends on its body: rod OB, the slider, the wheel's rim 45°
  // up its right side.
  DrawLabeledLineA('3', 14, 30.5);
  DrawLabeledLineA('1', -15, 14);
  DrawLabeledLineA('2', 75, 11);
  Impulse(1, 0, 15, 0, 22);
  if (onSlider) {
    PointA(-15, 0);
    PutLabel("$C$", 82, -6);
  } else {
    // A at the wheel's centre: its letter low beside the axle, off the rim.
    DrawDisk(80, 0, 3);
    Letter("$A$", 80, 0, 2, -0.6, 1.5);
  }
  AlphaByArc(0, 0, 0, std::numbers::pi / 4);
  EndPicture();
  TexTextNum2Ln(kM1, "$~кг, $m_2=m_3=", "$~кг,\\\\ $\\alpha=\\pi/4$, ", m1, m2);
  TexWrite(onSlider ? "$OB=BC$," : "$OB=BA$, ");
}

void BuildImpulseSystem10() {
  const int m1 = d(1) + 1, m2 = m1 + 1 + d(2);
  const bool onSlider = VariantParam2 == 1;
  // Slider 1, wheel 2 (a homogeneous disk rolling on the block's face), block 3,
  // rod weightless: the impulse equations give the slider 7 and the block 3
  // parts of speed for an impulse 7m1 + 6m2 (the angle fixes the ratio, the
  // lengths drop out).
  ReduceSpeedAndImpulse(onSlider ? 7 : 3, 7 * m1 + 6 * m2);
  SetPoint(1, 0, 0), SetPoint(2, 30, 30);
  BeginPicture(100, 75, -40, -15);
  Floor(-35, 105, -10);
  DrawBlock(5, 0, 0, 0, 30, 20);
  Rod(0, 0, 30, 30);
  Wheel(30, 30, 24);
  DrawBlock(5, 72, 15, 0, 60, 50);
  DrawJoint(1);
  TexWriteLn("");
  DrawArc(0, 0, 0, 0, std::numbers::pi / 4, 10);
  DrawLine(1, 0, 14, 0);
  TexWriteLn("");
  PutLabel("$B$", 24, 38);
  DrawLabeledLineA('2', 33, 7);
  DrawLabeledLineA('1', -15, 14);
  DrawLabeledLineA('3', 80, 44);  // onto the block's top
  Impulse(1, 0, -30, 0, 15);
  if (onSlider) {
    PointA(0, 0);
  } else {
    PointA(72, 15);
    PutLabel("$C$", -2, 3);
  }
  AlphaByArc(0, 0, 0, std::numbers::pi / 4);
  EndPicture();
  TexTextNum2Ln(kM1, "$~кг, $m_2=m_3=", "$~кг,\\\\ $\\alpha=\\pi/4$, ", m1, m2);
  TexWrite(onSlider ? "$AB=4r$," : "$CB=4r$, ");
}

void BuildImpulseSystem11() {
  const int m1 = d(1) + 1, m2 = m1 + 1 + d(2) + d(3);
  if (VariantParam3 > 3) VariantParam3 = 1;
  const int q = VariantParam3;
  const bool atPoint1 = VariantParam2 == 1;
  const int S[3] = {7 * m2 + 10 * m1, 24 * m1 + 7 * m2, 21 * m2 + 16 * m1};
  const int V[3][2] = {{10, 6}, {24, 6}, {16, 18}};
  ReduceSpeedAndImpulse(V[q - 1][atPoint1 ? 0 : 1], S[q - 1]);
  // The rod from block 1 to D leans at the printed alpha; its longer leg is
  // 25, so that C (BD = DC) stays within the picture at pi/3.
  const double alpha = std::numbers::pi / (q == 1 ? 4 : q == 2 ? 3 : 6);
  const double x1 = 30 - 25 * std::min(1.0, 1 / std::tan(alpha));
  const double yD = 5 + 25 * std::min(1.0, std::tan(alpha)), yC = 2 * yD;
  SetPoint(1, x1, 5), SetPoint(2, 30, yD), SetPoint(3, 30, 0);
  BeginPicture(100, 75, -55, -5);
  Floor(-30, 40, -4);
  DrawBlock(5, x1 - 14, 0, 0, 30, 8);
  TexWrite("\\Blue{");
  DrawLine(30, 0, 30, yC);
  TexWriteLn("}%");  // no line-end space before the next special
  Rod(x1, 5, 30, yD);
  DrawBlock(5, 30, yD, 0, 8, 20);
  PutFixedHingeAtPoint(3);
  TexWriteLn("");
  DrawJoint(1), DrawJoint(2);
  TexWriteLn("");
  DrawArc(0, x1, 5, 0, alpha, 10);
  DrawLine(x1 + 1, 5, x1 + 14, 5);
  TexWriteLn("");
  PutLabel("$B$", 33, 1);
  PutLabel("$D$", 36, yD + 3);
  DrawLabeledLineA('3', 14, yD + 5);
  DrawLabeledLineA('1', x1 - 26, 8);
  // The slider's number right of it, its leader short into the slider.
  DrawLabeledLine('2', 36, yD - 8, 35.5, yD - 6, 33, yD - 4);
  Impulse(1, 0, x1 - 44, 1, 15);
  if (atPoint1) {
    PointA(x1, 5);
    PutLabel("$C$", 33, yC);
  } else {
    PointA(30, yC);
  }
  AlphaByArc(x1, 5, 0, alpha);
  EndPicture();
  TexTextNum2Ln(kM1, "$~кг, $m_2=m_3=", "$~кг,\\\\ ", m1, m2);
  const char* const angle[3] = {"$\\alpha=\\pi/4$, ", "$\\alpha=\\pi/3$, ", "$\\alpha=\\pi/6$, "};
  TexWrite(angle[q - 1]);
  TexWrite(atPoint1 ? "$BD=DC$, " : "$BD=DA$, ");
}

void (*const kSystems[11])() = {BuildImpulseSystem01, BuildImpulseSystem02, BuildImpulseSystem03,
                                BuildImpulseSystem04, BuildImpulseSystem05, BuildImpulseSystem06,
                                BuildImpulseSystem07, BuildImpulseSystem08, BuildImpulseSystem09,
                                BuildImpulseSystem10, BuildImpulseSystem11};

}  // namespace

void Dynamics20HeadLv3() {
  VariantBoxWidth = 170;
  TexWrite("К одному из тел механической системы с идеальными связями, находящейся  в состоянии "
           "покоя,  приложен ударный импульс $S$. Тела, массы которых не указаны, считать "
           "невесомыми. Найти скорость точки $A$ после удара (в м/с). \\\\[8pt]\\noindent");
  TexWriteAns("\\tabcolsep=3pt");
  OpenAnswerTable(8);
  TexWriteLnAns("\\No\\rule{0pt}{14pt}   & $v_A$\\\\ \\hline");
}

void Dynamics20VariantLv3() {
  st = {};
  st.CaseIndex = VariantParam3 > 3 ? 1 : VariantParam3;
  ToBinaryDigits5(static_cast<std::uint8_t>(VariantParam5), st.BodyDigits);
  ClearPoints(8);
  BlockCentered = true;
  // Systems 12..15 do not exist: those draws give system 4, for the whole variant.
  if (VariantParam1 > 11) VariantParam1 = 4;
  kSystems[VariantParam1 - 1]();
  TexTextNumLn(" $S=", "$~Нс.", st.S);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" +
              Str(std::abs(st.PointSpeeds[st.CaseIndex]), 3));
}
