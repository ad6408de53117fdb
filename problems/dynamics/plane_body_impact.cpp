// Impact on a plane body at rest: fifteen body shapes, the plain form
// ("Динамика" tab, problem 20, level 2) and the probability form with a random
// impulse ("Логика и вероятность" tab, problem 15), chosen by ActiveTab.
#include "problems/dynamics/plane_body_impact.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "figures/arcs.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/kinematics/label_placer.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Probabilities of the four impulse values; the statement prints the same.
const double ImpulseProbabilities[4] = {0.2, 0.3, 0.4, 0.1};

// The running variant: inputs decoded from the parameters, results of the shape.
struct ImpactBodyState {
  BinaryDigits5 BodyDigits;
  int CaseIndex = 1;
  BinaryDigits StepDigits;
  int ScaleVector[2] = {0, 0};
  double J = 0;
  int S = 0;
  double vC = 0, omega = 0, vA = 0;
} st;

int d(int i) { return st.BodyDigits[i]; }

// The pictures' declared width: the shapes are drawn up to 150 units right
// of their origin, and A's letter, moved off an edge or a dimension line,
// stays within the declared picture. Narrower than the variant's box, so
// nothing after the picture moves.
constexpr double kPictureWidth = 190;

// A dimension line under a level bottom edge at 0: its letter, set over
// the line, stands clear of both (5 or 6 units under, a letter touched the
// edge and was moved down onto its line). A digit is taller than an "a".
constexpr double kUnderEdge = -7, kUnderEdgeTall = -9;
// A dimension line over a top edge where S's head (6.2 long) ends at one of
// its ticks: the tick stands clear over the head.
constexpr double kOverHead = 8;
// Drawn radii of the ring's rim and the holed disc's: the holes follow the
// printed r : R.
constexpr double kRimRadius = 23, kDiscRadius = 24.5;

// The start of every data line.
const char* const kMass = "\\vskip3pt\\small $m=";

// Impulse arrow and the marked point, the same in every shape.
void ImpulseArrow(int dx, int dy, double x, double y, double len) {
  const double ox = dx == 0 ? 3 : -4, oy = dx == 0 ? 0 : 3;
  DrawRedForceLabeled(dx, dy, "$\\vec S$", x, y, len, ox, oy);
}
// Its letter goes up right of the dot (or at the offset given), or beside
// it where an edge or a dimension line runs there; the figure is all drawn
// by then.
void PointA(double x, double y, double ox = 2, double oy = 1) {
  const double dia = 3;
  DrawDisk(x, y, dia);
  LabelPlacer letter;
  letter.LabelNear("$A$", x, y, ox, oy, dia / 2);
  letter.Flush();
}
// Closed outline through points 1..n at width 1 pt.
void OutlinePoints(int n) {
  SetLineWidth(10);
  MoveToPoint(1);
  for (int i = 2; i <= n; ++i) LineToPoint(i);
  LineToPoint(1);
  TexWriteLn("%");
  SetLineWidth(1);
}
void Outline(std::initializer_list<double> xy) {
  SetLineWidth(10);
  const double* p = xy.begin();
  MoveTo(p[0], p[1]);
  for (std::size_t i = 2; i < xy.size(); i += 2) LineTo(p[i], p[i + 1]);
  LineTo(p[0], p[1]);
  TexWriteLn("%");
  SetLineWidth(1);
}
// Points 1..n into a box w x h (the shapes given by their vertices).
void FitPoints(int n, int w, int h) {
  PictureWidth = w, PictureHeight = h;
  FitPointsToPicture(n, 0);
}

void BuildImpactBody01() {
  const int p2 = VariantParam2, p3 = VariantParam3, p6 = VariantParam6, p7 = VariantParam7;
  const int m = VariantParam4, a = 3 * p7 + p6 + 4, b = p6 + 2, c = p7 + 1;
  const int q = a * a + b * b;
  st.J = m * q / 12.0;
  st.S = p3 * m * q;
  st.vC = static_cast<double>(st.S) / m;
  st.omega = 12.0 * p3 * c;
  st.vA = p2 == 1 ? p3 * (q - 12 * c * c) : p3 * (q + 12 * c * c);
  const double H = 100.0 * b / a, C = 100.0 * c / a;
  BeginPicture(kPictureWidth, 80, -25, -30);
  DrawBlock(10, 50, 0, 0, 100, H);
  // The axis stops short of a's dimension line below: it ran through the
  // letter set at the line's middle.
  DrawDashedLine(9, 50, -H / 2 - 2, 50, H / 2 + 6);
  DrawDashedLine(13, -6, 0, 106, 0);
  // Over S's head, which ends on the edge where this line's tick stands.
  DrawHorizontalDimensionLabeled("$c$", 50, 50 + C, H / 2 + kOverHead);
  // Left of the axis, whose end stands over the line's middle.
  DrawHorizontalDimensionLabeled2("$a$", 0, 100, -H / 2 + kUnderEdge, -6, 0);
  DrawVerticalDimensionLabeled("$b$", 110, -H / 2, H / 2);
  ImpulseArrow(0, -1, 50 + C, H / 2 + 15, 15);
  const double xA = p2 == 1 ? 50 - C : 50 + C;
  // A's c runs along the axis it is measured on, its letter under it: a
  // line between the axis and the bottom edge set its letter on the axis,
  // and a thin plate leaves no room there for a letter of its own.
  if (p2 == 1) DrawHorizontalDimensionLabeled2("$c$", 50 - C, 50, 0, 1, -7.5);
  PointA(xA, 0);
  EndPicture();
  TexTextNum4Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см, $c=", "$~см, \\\\", m, a, b, c);
}

void BuildImpactBody02() {
  const int k = VariantParam2 + 1, m = VariantParam3;
  const int b = 2 * k - 1, a = k * b;
  const double c = b * (k * k + k - 1) / (2.0 * (2 * k - 1));
  const int e = 5 * k * k * k * k - 10 * k * k * k + 11 * k * k - 6 * k + 1;
  st.J = m * b * e / (6.0 * (2 * k - 1));
  st.S = 2 * VariantParam3 * e;
  st.vC = 2 * e;  // S/m exactly
  st.omega = 6.0 * (2 * k - 1) * (3 * k * k - 3 * k + 1) / b;
  st.vA = k * k * k * k - 20 * k * k * k + 37 * k * k - 24 * k + 5;
  SetPoint(1, 0, 0), SetPoint(2, 0, a), SetPoint(3, b, a), SetPoint(4, b, b);
  SetPoint(5, a, b), SetPoint(6, a, 0), SetPoint(7, 0, c);
  FitPoints(8, 140, 55);
  BeginPicture(kPictureWidth, 80, -38, -10);
  OutlinePoints(6);
  // b over the top edge: under the bottom one, 4 units over a's line, its
  // letter stood on the edge and a's on b's line.
  DrawHorizontalDimensionLabeled("$b$", PointX[2], PointX[3], PointY[2] + 4);
  DrawHorizontalDimensionLabeled("$a$", PointX[1], PointX[6], -10);
  DrawVerticalDimensionLabeled2("$c$", -5, PointY[1], PointY[7], -6);
  DrawVerticalDimensionLabeled2("$a$", -15, PointY[1], PointY[2], -6);
  DrawVerticalDimensionLabeled("$b$", PointX[6] + 4, PointY[6], PointY[5]);
  ImpulseArrow(0, -1, PointX[5], PointY[5] + 20, 20);
  PointA(PointX[7], PointY[7]);
  EndPicture();
  TexTextNum4Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ $c=", "$~см,", m, a, b, c);
}

void BuildImpactBody03() {
  const int p3 = VariantParam3;
  const int m = d(3) + 3, a = d(1) + 3, b = d(2) + 3;
  const int q = a * a + 3 * b * b;
  st.J = m * q / 18.0;
  st.S = p3 * m * q;
  st.vC = static_cast<double>(st.S) / m;
  st.omega = (VariantParam2 == 1 ? 6.0 : 12.0) * p3 * a;
  st.vA = 3.0 * p3 * (b * b - a * a);
  // a and b to one scale, within the 44 by 56 the sketch had.
  const double s = std::min(44.0 / a, 28.0 / b), A = s * a, B = s * b;
  BeginPicture(kPictureWidth, 80, -26, -35);
  Outline({0, 0, A, B, A, -B});
  DrawDashedLine(9, -4, 0, A + 6, 0);
  DrawVerticalDimensionLabeled("$b$", A + 9, -B, 0);
  DrawVerticalDimensionLabeled("$b$", A + 9, 0, B);
  DrawHorizontalDimensionLabeled("$a$", 0, A, B + 4);
  if (VariantParam2 == 1) {
    ImpulseArrow(0, 1, A, -B - 12, 12);
    PointA(0, 0);
  } else {  // its letter left of the shaft, off the edge rising right of it
    DrawRedForceLabeled(0, 1, "$\\vec S$", 0, -16, 15, -9, 0);
    PointA(A, 0);
  }
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ ", m, a, b);
}

void BuildImpactBody04() {
  const int m = VariantParam7, a = VariantParam6 + 1, n = VariantParam3 + 2;
  const int v = VariantParam3 + VariantParam4;
  st.J = m * a * a / 2.0;
  st.S = m * v;
  st.vC = v;
  st.omega = 2.0 * v * std::sin(kPi / n) / a;
  st.vA = v;
  BeginPicture(kPictureWidth, 80, -38, -12);
  Outline({0, 0, 80, 0, 80, 56, 0, 56});
  // S strikes the side's middle at the printed angle π/n to the horizontal.
  const double alpha = kPi / n, tailX = 80 + 28 * std::cos(alpha), tailY = 28 + 28 * std::sin(alpha);
  DrawLine(81, 28, 95, 28);
  TexWriteLn("");
  // Its value 4 units farther out than the arc's: a narrow angle's
  // opening had no room for it by the arc.
  DrawAngleArc(0, "\\alpha", 4 * std::cos(alpha / 2), 80, 28, 0, alpha, 10,
               4 * std::sin(alpha / 2));
  TexWriteLn("");
  DrawHorizontalDimensionLabeled("$2a$", 0, 80, kUnderEdgeTall);
  DrawVerticalDimensionLabeled2("$b$", -5, 0, 28, -7);
  DrawVerticalDimensionLabeled2("$b$", -5, 28, 56, -7);
  DrawRedForceStroke(tailX, tailY, alpha + kPi, 28);
  PutLabel("$\\vec S$", tailX, tailY + 3);
  PointA(0, 28);
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $a=", "$~см, $b=a\\sqrt{2}/2$,\\\\ $\\alpha=\\pi/", "$,", m, a, n);
}

void BuildImpactBody05() {
  const int m = VariantParam7, b = VariantParam6 + 1, a = 2 * b;
  const int v = VariantParam3 + VariantParam4;
  st.J = m * (a * a + b * b) / 12.0;
  st.S = m * v;
  st.vC = v;
  st.omega = 6.0 * v / std::sqrt(static_cast<double>(a * a + b * b));
  st.vA = 2 * VariantParam2 * v;
  BeginPicture(kPictureWidth, 80, -38, -12);
  Outline({0, 0, 100, 0, 100, 50, 0, 50});
  DrawLine(92, 44, 96, 36);
  LineTo(104, 40);
  TexWriteLn("%");
  DrawDashedLine(11, 0, 0, 100, 50);
  DrawDashedLine(11, 0, 50, 100, 0);
  DrawHorizontalDimensionLabeled("$a$", 0, 100, kUnderEdge);
  DrawVerticalDimensionLabeled2("$b$", -12, 0, 50, -6);
  const bool aLow = VariantParam2 == 1;
  // Over the top corner's dot, clear of it.
  PutLabel("$A$", aLow ? -8 : 98, aLow ? -4 : 53.5);
  PutLabel("$B$", aLow ? 98 : -8, aLow ? 53.5 : -4);
  DrawDisk(aLow ? 0 : 100, aLow ? 0 : 50, 3);
  DrawRedForceLabeled(-1, 2, "$\\vec S$", 112, 26, 12, 3, 0);
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ $\\vec S\\perp AB$, ", m, a, b);
}

void BuildImpactBody06() {
  const int k1 = d(1) + 1, m = d(3) + 1, b = d(2) + 1, a = 3 * b + 1 + d(4);
  const int q = a * a + 9 * b * b;
  st.J = m * q / 18.0;
  st.S = k1 * m * q;
  st.vC = static_cast<double>(st.S) / m;
  if (VariantParam2 == 1) {
    st.omega = 12.0 * k1 * a;
    st.vA = st.vC - 4.0 * k1 * a * a;
  } else {
    st.omega = 6.0 * k1 * a;
    st.vA = st.vC + 2.0 * k1 * a * a;
  }
  // a and 3b to one scale, within the 80 by 45 the sketch had.
  const double s = std::min(80.0 / a, 15.0 / b), A = s * a, B = s * b;
  BeginPicture(kPictureWidth, 80, -26, -25);
  Outline({0, 0, 0, 3 * B, A, 0});
  DrawVerticalDimensionLabeled2("$b$", -5, 0, B, -7);
  DrawVerticalDimensionLabeled2("$2b$", -5, B, 3 * B, -11);
  // Its end tick under S's head, where S rises to the corner at A.
  DrawHorizontalDimensionLabeled("$a$", 0, A, kUnderEdgeTall);
  if (VariantParam2 == 1)
    ImpulseArrow(0, 1, A, -17, 17);
  else
    ImpulseArrow(0, 1, 0, -16, 15);
  PointA(0, B);
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ ", m, a, b);
}

void BuildImpactBody07() {
  const int k1 = d(1) + 1, m = d(2) + 1, a = VariantParam3 + 2, b = d(4) + 1, c = d(3) + 1;
  const int q = a * a + c * c - a * c + 3 * b * b;
  const double xc = (a + c) / 3.0;
  st.J = m * q / 18.0;
  st.S = k1 * m * q;
  st.vC = static_cast<double>(st.S) / m;
  switch (st.CaseIndex) {
    case 1:
      st.omega = 6.0 * k1 * (a + c);
      st.vA = st.vC + (xc - c) * st.omega;
      break;
    case 2:
      st.omega = 6.0 * k1 * (2 * a - c);
      st.vA = st.vC - (xc - c) * st.omega;
      break;
    default:
      st.omega = 6.0 * k1 * (a + c);
      st.vA = st.vC - (a - xc) * st.omega;
  }
  // a, b and c to one scale, within the 60 by 50 the sketch had.
  const double s = std::min(60.0 / a, 25.0 / b), A = s * a, B = s * b, C = s * c;
  BeginPicture(kPictureWidth, 80, -26, -11);
  Outline({0, 0, C, B, 0, 2 * B, A, B});
  DrawVerticalDimensionLabeled2("$b$", -5, 0, B, -7);
  DrawVerticalDimensionLabeled2("$b$", -5, B, 2 * B, -7);
  // Its start tick under S's head, where S rises to the lowest corner.
  DrawHorizontalDimensionLabeled("$a$", 0, A, -10);
  DrawHorizontalDimensionLabeled("$c$", 0, C, 2 * B + 4);
  if (st.CaseIndex == 2)
    ImpulseArrow(0, 1, A, B - 15, 15);
  else  // its letter left of the shaft, clear of a's line
    DrawRedForceLabeled(0, 1, "$\\vec S$", 0, -16, 15, -9, 0);
  PointA(st.CaseIndex == 3 ? A : C, B);
  EndPicture();
  TexTextNum4Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ $c=", "$~см,", m, a, b, c);
}

void BuildImpactBody08() {
  const int k1 = d(1) + 1, m = d(2) + 1, a = VariantParam3 + 2, b = d(4) + 1;
  const int q = 11 * (a * a + b * b) + 8 * a * b;
  st.J = m * q / 36.0;
  st.S = k1 * m * q;
  st.vC = static_cast<double>(st.S) / m;
  switch (st.CaseIndex) {
    case 1:
      st.omega = 6.0 * k1 * (4 * a - b);
      st.vA = k1 * (q - (4 * a - b) * (2 * a - 5 * b));
      break;
    case 2:
      st.omega = 6.0 * k1 * (4 * a - b);
      st.vA = k1 * (q - (4 * a - b) * (2 * a + b));
      break;
    default:
      st.omega = 6.0 * k1 * (2 * a + b);
      st.vA = k1 * (q + (2 * a + b) * (2 * a - 5 * b));
  }
  // a and b to one scale, within the 70 by 50 the sketch had.
  const double s = std::min(70.0 / (a + 2 * b), 50.0 / a), A = s * a, B = s * b, W = A + 2 * B;
  BeginPicture(kPictureWidth, 80, -26, -14);
  Outline({0, 0, 0, A, W, A, W, 0, A + B, 0, A + B, A - B, B, A - B, B, 0});
  DrawVerticalDimensionLabeled2("$a$-$b$", -5, 0, A - B, -16);
  DrawVerticalDimensionLabeled2("$b$", -5, A - B, A, -7);
  // The legs' b under their lines: over them the leg's foot is too near.
  DrawHorizontalDimensionLabeled2("$b$", 0, B, -5, 1, -9);
  // The gap whole: two halves drawn to scale leave no room for two letters
  // where a is short; A stands at its middle over it.
  DrawHorizontalDimensionLabeled("$a$", B, A + B, -5);
  DrawHorizontalDimensionLabeled2("$b$", A + B, W, -5, 1, -9);
  ImpulseArrow(-1, 0, W + 20, st.CaseIndex == 3 ? A : 0, 20);
  PointA(B + A / 2, st.CaseIndex == 2 ? A : A - B);
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ ", m, a, b);
}

void BuildImpactBody09() {
  const int k1 = d(1) + 1, m = d(2) + 1, r = VariantParam3 + 2, R = r + d(3) + d(4) + 1;
  const int q = R * R + r * r;
  st.J = m * q / 2.0;
  st.S = k1 * m * q;
  st.vC = static_cast<double>(st.S) / m;
  const int p4 = VariantParam4;
  st.omega = 2.0 * k1 * (p4 <= 2 ? R : r);
  switch (p4) {
    case 1: case 3: st.vA = st.vC - st.omega * r; break;
    case 2: case 4: st.vA = st.vC - st.omega * R; break;
    default: st.vA = st.vC + st.omega * R;
  }
  // The rim at a fixed size, the hole in the printed r : R.
  const double cx = 20, cy = 20, ro = kRimRadius, ri = ro * r / R;
  BeginPicture(kPictureWidth, 80, -26, -11);
  TexWrite("\\Yellow{");
  SetLineWidth(static_cast<byte>(Round(10 * (ro - ri - 1))));
  DrawArc(0, cx, cy, 0, 2 * kPi, (ro + ri) / 2);
  TexWriteLn("}%");  // no line-end space before the next special
  SetLineWidth(1);
  DrawExactCircle(cx, cy, 2 * ro);
  DrawExactCircle(cx, cy, 2 * ri);
  TexWriteLn("");
  // R up-left to the rim, its letter outside past the head; r down-left,
  // steep, to the hole's rim, its letter in the hole between the arrow and
  // the level axis, where a small hole still has room beside the head: the
  // right half is the impulse's, the upright axis A's.
  DrawVector(-1, 1, cx, cy, ro / std::sqrt(2.0));
  DrawVector(-1, -2, cx, cy, ri / std::sqrt(5.0));
  DrawDashedLine(7, cx, cy - ro - 5, cx, cy + ro + 5);
  DrawDashedLine(7, cx - ro - 5, cy, cx + ro + 5, cy);
  const double yS = p4 <= 2 ? cy - ro : p4 == 3 ? cy + ri : cy - ri;
  // Along the hole's tangent the arrow ends on the rim, a dashed line on.
  const double xS = p4 <= 2 ? cx : cx + std::sqrt(ro * ro - ri * ri);
  ImpulseArrow(-1, 0, xS + 20, yS, 20);
  if (p4 >= 3) DrawDashedLine(4, cx, yS, xS, yS);
  LabelPlacer radii;
  radii.Disk(cx, cy, ro);
  const double tip = ro / std::sqrt(2.0);
  radii.LabelNear("$R$", cx - tip, cy + tip, -6, 1.5, 1.5);
  // Between the arrow and the level axis, as deep in the hole as its room
  // from both and from the rim allows.
  const double at = 1.15 * kPi, reach = ri / 2 + 2.35;
  radii.LabelNear("$r$", cx + reach * std::cos(at), cy + reach * std::sin(at), -1.7, -1.6, 0.5);
  radii.Flush();
  // On the hole's rim A's letter stands in the hole, off the coloured ring;
  // at the bottom of the rim, under it, off S's line just above.
  const double yA[5] = {cy + ri, cy + ro, cy - ri, cy + ro, cy - ro};
  const double oyA[5] = {-6.5, 1, 2, 1, -6.5};
  PointA(cx, yA[p4 - 1], p4 == 2 || p4 == 4 ? 2 : 1.5, oyA[p4 - 1]);
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $R=", "$~см, $r=", "$~см,\\\\", m, R, r);
}

void BuildImpactBody10() {
  const int k1 = d(1) + 1, m = VariantParam6, b = VariantParam3 + 2, a = b + d(3) + d(4) + 2,
            c = d(2) + 1;
  const int q = a * a + b * b;
  st.J = m * q / 6.0;
  st.S = k1 * m * q;
  st.vC = static_cast<double>(st.S) / m;
  st.omega = 6.0 * k1 * b;
  const int k3 = st.CaseIndex;
  st.vA = k3 == 1 ? st.vC - st.omega * b : k3 == 2 ? st.vC - st.omega * c : st.vC + st.omega * c;
  // a, b and c to one scale, within the 80 by 60 the sketch had.
  const double s = std::min(40.0 / a, 30.0 / b), A = s * a, B = s * b, C = s * c;
  BeginPicture(kPictureWidth, 80, -26, -41);
  Outline({0, 0, A, B, 2 * A, 0, A, -B});
  DrawDashedLine(11, 0, 0, 2 * A, 0);
  DrawDashedLine(9, A, -B, A, B);
  DrawHorizontalDimensionLabeled("$a$", 0, A, -B - 4);
  DrawHorizontalDimensionLabeled("$a$", A, 2 * A, -B - 4);
  DrawVerticalDimensionLabeled2("$b$", -5, -B, 0, -7);
  DrawVerticalDimensionLabeled2("$b$", -5, 0, B, -7);
  ImpulseArrow(-1, 0, A + 20, B, 20);
  const double yA = k3 == 1 ? -B : k3 == 2 ? -C : C;
  if (k3 != 1) {
    // c's letter beside its line, kept off the axis through the middle
    // where c is drawn short.
    const double x = A - 6, low = std::min(yA, 0.0), mid = yA / 2 - 3;
    DrawSlopeLine(x - 1, yA, 1, 0, 2);
    DrawSlopeLine(x - 1, 0, 1, 0, 2);
    DrawSlopeLine(x, low, 0, 1, C);
    PutLabel("$c$", x - 6, k3 == 2 ? std::min(mid, -7.5) : std::max(mid, 1.5));
  }
  PointA(A, yA);
  EndPicture();
  if (k3 == 1)
    TexTextNum3Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\", m, a, b);
  else
    TexTextNum4Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ $c=", "$~см,", m, a, b, c);
}

void BuildImpactBody11() {
  const int k = VariantParam2, m = VariantParam3, a = VariantParam6 + 1, b = d(1) + d(2) + 2,
            c = d(3) + d(4) + 1;
  const int q = a * a + c * c + 4 * b * b;
  st.J = m * q / 12.0;
  st.S = k * m * q;
  st.vC = static_cast<double>(st.S) / m;
  const int k3 = st.CaseIndex;
  st.omega = k3 == 1 ? 6.0 * k * (a + c) : k3 == 2 ? -6.0 * k * (a + c) : 6.0 * k * (a - c);
  st.vA = st.vC - st.omega * (a - c) / 2.0;
  SetPoint(1, c, -b), SetPoint(2, 0, 0), SetPoint(3, c, b);
  SetPoint(4, a + c, b), SetPoint(5, a, 0), SetPoint(6, a + c, -b);
  FitPoints(6, 160, 58);
  BeginPicture(kPictureWidth, 80, -38, -8);
  OutlinePoints(6);
  const double top = PointY[3], right = PointX[4];
  // Between the edge and S's letter under a corner, clear of both.
  DrawHorizontalDimensionLabeled("$a$", PointX[2], PointX[5], -6.5);
  DrawHorizontalDimensionLabeled("$c$", PointX[2], PointX[3], top + 4);
  // The right notch is as deep as the left: one c, as a second over the
  // top would overlap the first where c is longer than a.
  DrawVerticalDimensionLabeled("$b$", right + 4, PointY[6], PointY[5]);
  DrawVerticalDimensionLabeled("$b$", right + 4, PointY[5], PointY[4]);
  const int on = k3 == 1 ? 2 : k3 == 2 ? 6 : 1;
  const double len = k3 == 1 ? 20 : 15;
  // Its letter right of the shaft, but left at the left tip (the edge
  // rises right of it), and past a's end tick where the tick would stand
  // under it.
  const double gap = PointX[5] - PointX[on];
  if (on == 2)
    DrawRedForceLabeled(0, 1, "$\\vec S$", PointX[on], PointY[on] - len, len, -9, 0);
  else if (on == 1 && gap > 2.4 && gap < 9.1)
    DrawRedForceLabeled(0, 1, "$\\vec S$", PointX[on], PointY[on] - len, len, gap + 1.2, 0);
  else
    ImpulseArrow(0, 1, PointX[on], PointY[on] - len, len);
  PointA(PointX[5], PointY[5]);
  EndPicture();
  TexTextNum4Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ $c=", "$~см,", m, a, b, c);
}

void BuildImpactBody12() {
  const int k = VariantParam2, m = VariantParam3, a = VariantParam6 + 4, b = d(1) + d(2) + 2,
            c = d(3) + 1;
  const int q = a * a + 3 * c * c + 4 * b * b;
  st.J = m * q / 12.0;
  st.S = k * m * q;
  st.vC = static_cast<double>(st.S) / m;
  const int k3 = st.CaseIndex;
  st.omega = k3 == 1 ? -6.0 * k * (a + c) : k3 == 2 ? 6.0 * k * (a - c) : 6.0 * k * (a + c);
  st.vA = st.vC - st.omega * (a - c) / 2.0;
  SetPoint(1, 0, 0), SetPoint(2, 0, b), SetPoint(3, c, b), SetPoint(4, c, 2 * b);
  SetPoint(5, a + c, 2 * b), SetPoint(6, a + c, b), SetPoint(7, a, b), SetPoint(8, a, 0);
  FitPoints(8, 140, 48);
  BeginPicture(kPictureWidth, 80, -38, -10);
  OutlinePoints(8);
  const double top = PointY[4], right = PointX[5];
  DrawHorizontalDimensionLabeled("$a$", PointX[1], PointX[8], kUnderEdge);
  // S striking the top at 7 comes down on the tick there: both lines
  // stand over its head then.
  const double over = k3 == 2 ? kOverHead : 4;
  DrawHorizontalDimensionLabeled("$c$", PointX[2], PointX[3], top + over);
  // Its letter right of S where S comes down on its start tick: a short c
  // set its letter on the arrow.
  const double mid = (PointX[7] + PointX[6]) / 2;
  const double past = k3 == 2 ? std::max(0.0, PointX[7] + 1.5 - (mid - 3)) : 0;
  DrawHorizontalDimensionLabeled2("$c$", PointX[7], PointX[6], top + over, past, 0);
  DrawVerticalDimensionLabeled("$b$", right + 4, PointY[1], PointY[6]);
  DrawVerticalDimensionLabeled("$b$", right + 4, PointY[6], PointY[5]);
  if (k3 == 1)  // the label left of the arrow, clear of the dimension c at its right
    DrawRedForceLabeled(0, -1, "$\\vec S$", PointX[2], PointY[2] + 20, 20, -8, 0);
  else if (k3 == 2)
    ImpulseArrow(0, -1, PointX[7], PointY[5] + 15, 15);
  else  // the label past the dimension b, which runs beside the arrow, and
        // under the letter b, which it pushed onto b's line
    DrawRedForceLabeled(0, 1, "$\\vec S$", PointX[6], PointY[6] - 20, 20, 11, -8);
  PointA(PointX[3], PointY[3]);
  EndPicture();
  TexTextNum4Ln(kMass, "$~кг, $a=", "$~см, $b=", "$~см,\\\\ $c=", "$~см,", m, a, b, c);
}

void BuildImpactBody13() {
  const int k = d(3) + 1, m = d(1) + 1, r = d(4) + 1, R = r + d(2) + 1;
  const int n = R * R * R * R + 2 * R * R * R * r + 2 * R * r * r * r + r * r * r * r;
  st.J = m * n / (2.0 * (R + r) * (R + r));
  st.S = k * m * n;
  st.vC = static_cast<double>(st.S) / m;
  st.omega = 2.0 * k * (R * (R + r) - r * r) * (R + r);
  if (VariantParam2 == 1)
    st.vA = st.vC + st.omega * (2 * r - (R * R + R * r + r * r) / static_cast<double>(R + r));
  else
    st.vA = st.vC - st.omega * (R * (R + r) + r * r) / static_cast<double>(R + r);
  // The disc at a fixed size, the hole in the printed r : R, touching the
  // rim on the left.
  const double ro = kDiscRadius, ri = ro * r / R, xh = ri - ro;
  BeginPicture(kPictureWidth, 80, -48, -40);
  DrawExactCircle(0, 0, 2 * ro);
  // Filled as wide arcs: the disc yellow to its rim, the hole white over it.
  TexWrite("\\Yellow{");
  SetLineWidth(static_cast<byte>(Round(10 * (ro - 0.5))));
  DrawArc(0, 0, 0, 0, 2 * kPi, (ro - 0.5) / 2);
  TexWrite("}\\White{");
  SetLineWidth(static_cast<byte>(Round(10 * ri)));
  DrawArc(0, xh, 0, 0, 2 * kPi, ri / 2);
  TexWriteLn("}%");  // no line-end space before the next special
  SetLineWidth(1);
  DrawExactCircle(xh, 0, 2 * ri);
  TexWriteLn("");
  // The letters stand outside the disc: R and r past their arrowheads,
  // which end on the rims, A at the end of a leader.
  const double tip = ri / std::sqrt(2.0);
  DrawVector(1, -1, 0, 0, ro / std::sqrt(2.0));
  PutLabel("$R$", 16, -25);
  DrawVector(-1, 1, xh, 0, tip);
  PutLabel("$r$", xh - tip - 6, tip + 2.5);
  DrawDashedLine(9, 0, -28, 0, 28);
  DrawDashedLine(13, -30, 0, 30, 0);
  DrawDashedLine(7, xh, -ri - 2.5, xh, ri + 2.5);
  ImpulseArrow(0, 1, 25, -21, 21);
  if (VariantParam2 == 1) {
    // The hole's rim nearest S; the leader runs at 45 degrees from the dot
    // to 1.5 units past the rim, the letter a unit past its end.
    const double xA = 2 * ri - ro, x0 = xA + 1, y0 = 1, far = ro + 1.5;
    const double sum = x0 + y0,
                 run = (std::sqrt(sum * sum - 2 * (x0 * x0 + y0 * y0 - far * far)) - sum) / 2;
    DrawDisk(xA, 0, 2);
    DrawLine(x0, y0, x0 + run, y0 + run);
    PutLabel("$A$", x0 + run + 1, y0 + run + 0.7);
  } else {  // where the rims touch: the letter outside them, clear of r
    DrawDisk(-24, 0, 2);
    PutLabel("$A$", -32, 1);
  }
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $R=", "$~см, $r=", "$~см,\\\\", m, R, r);
}

// Shapes 14 and 15 choose the mass so that A moves exactly at VariantParam3.
void ReduceMassAndImpulse(int m0, int s0) {
  st.ScaleVector[0] = m0, st.ScaleVector[1] = s0;
  NormalizeIntVector(std::span<int>(st.ScaleVector, 2));
}

void BuildImpactBody14() {
  const int c = d(1) + 1, b = d(2) + 4, s = VariantParam2 == 1 ? 1 : -1;
  const int q = 7 * b * b + 15 * c * c;
  ReduceMassAndImpulse(q - 36 * s * c * c, VariantParam3 * q);
  const int M = st.ScaleVector[0];
  st.S = st.ScaleVector[1];
  st.J = M * (b * b * 7.0 / 18 + c * c * 5.0 / 6);
  st.vC = static_cast<double>(st.S) / M;
  st.omega = 2.0 * c * st.S / st.J;
  st.vA = VariantParam3;
  SetPoint(1, 0, 0), SetPoint(2, b, c), SetPoint(3, 2 * b, 0), SetPoint(4, 2 * b, 4 * c);
  SetPoint(5, b, 3 * c), SetPoint(6, 0, 4 * c), SetPoint(7, 0, 2 * c);
  FitPoints(8, 140, 48);
  BeginPicture(kPictureWidth, 80, -38, -10);
  OutlinePoints(6);
  DrawVerticalDimensionLabeled("$a$", PointX[4] + 4, PointY[3], PointY[4]);
  DrawVerticalDimensionLabeled2("$c$", -5, PointY[1], PointY[2], -7);
  DrawVerticalDimensionLabeled2("$c$", -5, PointY[5], PointY[6], -7);
  DrawHorizontalDimensionLabeled("$b$", PointX[1], PointX[2], -5);
  DrawHorizontalDimensionLabeled("$b$", PointX[2], PointX[3], -5);
  DrawRedForceLabeled(1, 0, "$\\vec S$", PointX[6], PointY[6], 20, 8, 2);
  const int a = VariantParam2 == 1 ? 2 : 5;
  PointA(PointX[a], PointY[a]);
  EndPicture();
  TexTextNum4Ln(kMass, "$~кг, $a=", "$~м, $b=", "$~м,\\\\ $c=", "$~м,", M, 4 * c, b, c);
}

void BuildImpactBody15() {
  const int p = d(2) + 1, q = d(1) + 1;
  const int t = VariantParam2 == 1 ? -(p + q) : -q;
  const int n = 6 * p * p * p + 14 * p * p * q + 9 * p * q * q + 4 * q * q * q;
  ReduceMassAndImpulse(q * q * (9 * p - 12 * t + 4 * q) + 7 * p * q * (2 * p - 3 * t) +
                           3 * p * p * (2 * p - 3 * t),
                       VariantParam3 * n);
  const int M = st.ScaleVector[0];
  st.S = st.ScaleVector[1];
  st.J = M * n / (3.0 * (3 * p + 4 * q));
  st.vC = static_cast<double>(st.S) / M;
  st.omega = (p + q) * st.S / st.J;
  st.vA = VariantParam3;
  SetPoint(1, 0, 0), SetPoint(2, 0, 2 * p), SetPoint(3, p + 2 * q, 2 * p);
  SetPoint(4, p + 2 * q, p), SetPoint(5, 2 * p + 2 * q, 2 * p), SetPoint(6, 2 * p + 2 * q, 0);
  SetPoint(7, p, 0), SetPoint(8, p, p);
  FitPoints(8, 140, 48);
  BeginPicture(kPictureWidth, 80, -38, -20);
  OutlinePoints(8);
  const double right = PointX[6] + 4;
  DrawVerticalDimensionLabeled("$a$", right, PointY[6], PointY[8]);
  DrawVerticalDimensionLabeled("$a$", right, PointY[8], PointY[5]);
  // Low enough for the last tick to stand under S's head at the corner.
  DrawHorizontalDimensionLabeled("$a$", PointX[1], PointX[7], kUnderEdgeTall);
  // Under its line: over it the bottom edge is too near for a tall letter.
  DrawHorizontalDimensionLabeled2("$b$", PointX[7], PointX[4], kUnderEdgeTall, 1, -9);
  DrawHorizontalDimensionLabeled("$a$", PointX[4], PointX[6], kUnderEdgeTall);
  ImpulseArrow(0, 1, PointX[6], PointY[6] - 15, 15);
  PointA(VariantParam2 == 1 ? PointX[5] : PointX[4], PointY[8]);
  EndPicture();
  TexTextNum3Ln(kMass, "$~кг, $a=", "$~м, $b=", "$~м,\\\\", M, p, 2 * q);
}

void (*const kShapes[15])() = {
    BuildImpactBody01, BuildImpactBody02, BuildImpactBody03, BuildImpactBody04,
    BuildImpactBody05, BuildImpactBody06, BuildImpactBody07, BuildImpactBody08,
    BuildImpactBody09, BuildImpactBody10, BuildImpactBody11, BuildImpactBody12,
    BuildImpactBody13, BuildImpactBody14, BuildImpactBody15};

}  // namespace

void LogicProb15Head() {
  VariantBoxWidth = 170;
  const bool random = ActiveTab == 9;
  if (random)
    TexWrite("Дан ряд $p=[0.2,0.3,0.4,0.1]$ распределения дискретной случайной величины "
             "импульса $S_i, i=1,...,4$, приложенной к плоскому однородному телу.  Найти "
             "математическое ожидание и дисперсию угловой скорости тела после удара. Найти "
             "скорость точки $A$ при $S=S_1$. Скорости выразить в см/с (при размерах в метрах --- в "
             "м/с), угловую скорость --- в \\mbox{с}$^{-1}$. \\\\[8pt]\\noindent");
  else
    TexWrite("К плоскому однородному телу приложен ударный импульс $S$. Найти скорость точки "
             "$A$ после удара (в см/с, при размерах в метрах --- в м/с). \\\\[8pt]\\noindent");
  TexWriteAns("\\tabcolsep=3pt");
  OpenAnswerTable(10);
  if (random)
    TexWriteLnAns("\\No\\rule{0pt}{14pt}   & $v_A$& $v_C$& $\\omega$&$J$&$\\alpha_2$&"
                  "$m(\\omega)$&$D(\\omega)$\\\\ \\hline");
  else
    TexWriteLnAns("\\No\\rule{0pt}{14pt}   & $v_A$& $v_C$& $\\omega$& $J$\\\\ \\hline");
  // Cyrillic letters stay out of math mode, where the fonts have none. The
  // units of both kinds of body share one row: 34 rows of the key's large
  // type and a second unit row would not fit one page.
  TexWriteLnAns("&\\multicolumn{2}{c|}{см/с, *м/с}&рад/с& кг\\,см$^2$, *кг\\,м$^2$ \\\\ \\hline");
}

void LogicProb15Variant() {
  st = ImpactBodyState{};
  st.CaseIndex = VariantParam4 > 3 ? 1 : VariantParam4;
  ToBinaryDigits5(static_cast<std::uint8_t>(VariantParam5), st.BodyDigits);
  ToBinaryDigits(static_cast<byte>(VariantParam5 + 4 * VariantParam3), st.StepDigits);
  ClearPoints(8);
  BlockCentered = true;
  const int shape = VariantParam1;
  kShapes[shape - 1]();
  const bool metres = shape >= 14;
  double alpha2 = 0, mean = 0;
  if (ActiveTab == 9) {
    const double h = std::fabs(st.omega) * st.J / st.S;
    // The series is kept whole on a ragged line: latex broke "S =" from it.
    TexWrite("\\raggedright\\relpenalty=10000\\relax$S=[");
    int s = st.S;
    for (int i = 1; i <= 4; ++i) {
      if (i >= 2) s += (i - 1) + st.StepDigits[i];
      const double w = h * s / st.J;
      mean += ImpulseProbabilities[i - 1] * w;
      alpha2 += ImpulseProbabilities[i - 1] * w * w;
      TexTextNumLn("", "", s);
      if (i < 4) TexWrite(",");
    }
    TexWrite("]$");
    TexWrite(metres ? "~кг\\,м/с.\\\\" : "~кг\\,см/с.\\\\");
  } else {
    TexTextNumLn(" $S=", metres ? "$~кг\\,м/с." : "$~кг\\,см/с.", st.S);
  }
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + (metres ? "*&" : "&"));
  // Speeds in m/s (shapes 14, 15) are below a few metres a second: they
  // carry three decimals, as omega does.
  TexWriteAns((metres ? Str(std::fabs(st.vA), 5, 3) + "&" + Str(st.vC, 5, 3)
                      : Str(std::fabs(st.vA), 3, 0) + "&" + Str(st.vC, 5, 1)) +
              "&" + Str(std::fabs(st.omega), 5, 3) + "&" + Str(st.J, 5, 3));
  if (ActiveTab == 9)
    TexWriteAns("&" + Str(alpha2, 8, 3) + "&" + Str(mean, 8, 3) + "&" +
                Str(alpha2 - mean * mean, 8, 3));
}
