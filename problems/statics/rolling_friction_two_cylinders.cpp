// Rolling friction: two cylinders joined by a bar ("Статика" tab, problem 18
// at levels 2 to 10): the range of the couple M on cylinder 1 for equilibrium
// when cylinder 2 is about to roll one way or the other.
#include "problems/statics/rolling_friction_two_cylinders.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
constexpr double kRadius = 12;  // the cylinders' radius in picture units
// The bar between the axes where the figure does not fix it by the ground.
const double kBarLength = std::sqrt(20.0) * kRadius;

// The variant's loads (N), radius (cm), rolling friction (mm, signed by the
// sense of impending rolling) and the configuration's angles (radians).
struct Variant18Alt {
  int p1 = 0, p2 = 0, p3 = 0, f = 0, r = 0;
  double delta = 0;
  double a1 = 0, a2 = 0, a3 = 0, beta = 0;
  int phi = 1;
};

Variant18Alt v;

// Every slope and the bar are drawn at the angles the figure prints.
const double kTan30 = std::tan(30 * kDegree), kTan60 = std::tan(60 * kDegree);

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

struct Vec {
  double x, y;
};

// The unit vector at degrees from the horizontal.
Vec Direction(double degrees) { return {std::cos(degrees * kDegree), std::sin(degrees * kDegree)}; }

// The unit normal of a surface at degrees from the horizontal, on the side
// of the cylinder standing on it.
Vec Normal(double degrees) { return {-std::sin(degrees * kDegree), std::cos(degrees * kDegree)}; }

double Distance(int i, int j) { return std::hypot(X(j) - X(i), Y(j) - Y(i)); }

// The axis of a cylinder on a surface at degrees: K from its foot along the
// surface's normal.
void SetAxis(int i, double footX, double footY, double degrees) {
  const Vec n = Normal(degrees);
  SetPoint(i, footX + kRadius * n.x, footY + kRadius * n.y);
}

void SetAngles(double a1, double a2, double a3, double beta, int phi) {
  v.a1 = a1 * kDegree, v.a2 = a2 * kDegree, v.a3 = a3 * kDegree, v.beta = beta * kDegree;
  v.phi = phi;
}

void Statics18AltDrawGround(int a, int b) {
  SetLineWidth(4);
  MoveToPoint(a);
  for (int i = a + 1; i <= b; ++i) LineToPoint(i);
  SetLineWidth(1);
}

// An angle's number, placed when the whole figure is drawn: where its arc's
// text goes, unless the bar or a rim crosses it there (a narrow angle beside
// the bar), then at the nearest clear place about the arc's middle.
struct ArcText {
  std::string text;
  double putX, putY, midX, midY;
};
std::vector<ArcText> arcTexts;

void Arc(const char* degrees, int mode, int at, double from, double to, double r) {
  DrawArc(0, X(at), Y(at), from, to, r);
  const double m = (from + to) / 2;
  const double dx = mode == 1 ? -2.5 : -5.5, dy = mode == 1 ? -1.5 : -2.5;
  const double rx = mode == 1 ? r + 3 : r + 6.5, ry = mode == 1 ? r + 3 : r + 4.5;
  arcTexts.push_back({std::string("$") + degrees + "^{\\circ}$", X(at) + dx + rx * std::cos(m),
                      Y(at) + dy + ry * std::sin(m), X(at) + r * std::cos(m),
                      Y(at) + r * std::sin(m)});
}

void ArcTexts() {
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  for (const ArcText& a : arcTexts) {
    const LabelPlace p = drawn.PlaceTextByPoint("\\scriptsize " + a.text, a.putX, a.putY, a.midX, a.midY);
    PutScriptText(a.text, p.x, p.y);
  }
  arcTexts.clear();
}

// The couple's saved drawings about axis 1: an arc of radius r from a to b
// degrees, counterclockwise with its head at b ("p"), clockwise at a ("m").
struct CoupleDrawing {
  const char *counterclockwise, *clockwise;
  double a, b;
};
constexpr CoupleDrawing kCouples[] = {
    {"umomentp", "umomentm", 20, 160},  {"dmomentp", "dmomentm", 200, 340},
    {"rmomentp", "rmomentm", -70, 70},  {"MomentLTp", "MomentLTm", 70, 200},
    {"momenLBp", "momenLBm", 160, 290}, {"momenRBp", "momenRBm", -110, 20},
    {"vmomentp", "vmoment", -45, 225}};

// How far direction d (degrees) lies from the arc of a to b (0 on it).
double OffArc(double d, double a, double b) {
  const double from = std::fmod(std::fmod(d - a, 360.0) + 360, 360.0);
  if (from <= b - a) return 0;
  return std::min(from - (b - a), 360 - from);
}

double Apart(double d, double e) { return std::fabs(std::remainder(d - e, 360.0)); }

// The couple on cylinder 1, in its sense: the first drawing whose arc keeps
// 15 degrees and whose head 40 degrees off every line leaving axis 1 (the
// bar and an angle mark's side): an arc round the axle crossed the bar, and
// its head could lie on the bar or the mark's side.
void Couple(int sense, std::vector<double> lines) {
  lines.push_back(std::atan2(Y(2) - Y(1), X(2) - X(1)) / kDegree);
  for (const CoupleDrawing& c : kCouples) {
    const double head = sense > 0 ? c.b : c.a;
    bool clear = true;
    for (const double d : lines) clear = clear && OffArc(d, c.a, c.b) >= 15 && Apart(d, head) >= 40;
    if (clear) {
      PutBoxAtPoint(1, sense > 0 ? c.counterclockwise : c.clockwise);
      return;
    }
  }
  PutBoxAtPoint(1, sense > 0 ? "vmomentp" : "vmoment");
}

void CounterClockwiseCouple(std::vector<double> lines = {}) { Couple(1, std::move(lines)); }
void ClockwiseCouple(std::vector<double> lines = {}) { Couple(-1, std::move(lines)); }

// The couple's M outside cylinder 1's rim, first at its upper side away from
// cylinder 2, else the nearest clear place round the rim, written when the whole figure is drawn:
// between the couple's arc (radius 6) and the rim (radius 12) the letter was
// pressed against the arc's end and the rim.
void CoupleLabel() {
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  const std::string content = "\\scriptsize " + LabelColor + "{$M$}";
  const PlaceBox b = drawn.TextBounds(content);
  const LabelPlace m = drawn.PlaceText(
      content, AroundRim(X(1), Y(1), kRadius, (b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2,
                         X(1) > X(2) ? 1 : -1, 1));
  PutLabel("$M$", m.x, m.y);
}

void Force(int dx, double x, double y, double lx, double ly) {
  DrawRedThickVector(dx, 0, x, y, 20);
  PutBlueLabel("$\\vec F$", lx, ly);
}

// F's letter for an arrow drawn within cylinder 2, written when the whole
// figure is drawn: at (x, y) where that is clear, else the nearest clear
// place about the arrow's middle (mx, my).
struct ForceText {
  bool pending = false;
  double x = 0, y = 0, mx = 0, my = 0;
};
ForceText forceText;

void ForceLetter() {
  if (!forceText.pending) return;
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  const LabelPlace p = drawn.PlaceTextByPoint("\\small \\Blue{$\\vec F$}", forceText.x, forceText.y,
                                              forceText.mx, forceText.my);
  PutBlueLabel("$\\vec F$", p.x, p.y);
  forceText = ForceText{};
}

// A valley of two blocks meeting at V = point 5 on the floor: cylinder 2 on
// the left block's slope at a2 (descending), cylinder 1 level with it at
// height h on the right block's slope at a1, the bar level across the
// valley. With the cylinders on the outer faces of one prism the level bar
// ran through it; its line, and so the answers, are the same.
void Valley(double h, const char* left, const char* right) {
  const double xv = 60;
  const Vec n2 = Normal(v.a2 / kDegree), n1 = Normal(v.a1 / kDegree);
  SetPoint(2, xv + (kRadius - h * n2.y) / n2.x, h), SetPoint(1, xv + (kRadius - h * n1.y) / n1.x, h);
  // F is drawn level from axis 2 away from the bar, within cylinder 2's rim:
  // drawn past the rim it ran over the left block, whose top then had to
  // stand under the axis, its crest a point from the rim where cylinder 2
  // seemed to rest on it. The block's top stands 2 over the axis, its crest
  // clear of the rim, the slope past F's head. Its flat top keeps the back
  // face clear of the slope's angle value.
  const double topLeft = h + 2, topRight = h;
  SetPoint(5, xv, 0);
  SetPoint(4, xv + topLeft / std::tan(v.a2), topLeft), SetPoint(3, X(4) - 10, topLeft);
  SetPoint(6, xv + topRight / std::tan(v.a1), topRight), SetPoint(7, X(6), 0);
  Statics18AltDrawGround(3, 7);
  SetLineWidth(4);
  DrawLine(X(3), 0, X(3), Y(3));
  SetLineWidth(1);
  PutHatchUD(-1, X(3) - 5, 0, X(7) - X(3) + 10);
  CounterClockwiseCouple();
  Arc(left, 2, 5, kPi + v.a2, kPi, 12);
  Arc(right, 2, 5, 0, v.a1, 12);
  // F points left from axis 2: the bar leaves it to the right.
  DrawRedThickVector(-1, 0, X(2) - 1, Y(2), 9);
  forceText = {true, X(2) - 7, Y(2) + 1.5, X(2) - 5.5, Y(2)};
}

void Configuration(int n) {
  switch (n) {
    case 1: {
      SetAngles(60, -60, 0, 180, 1);
      v.p1 /= 2;
      Valley(50, "60", "60");
      break;
    }
    case 2: {
      const double s = 8;
      SetAngles(45, 0, 30, 0, -1);
      SetPoint(4, 4 * s, 4 * s), SetPoint(5, 10 * s, 4 * s), SetPoint(6, 10 * s, 0);
      SetPoint(1, 2 * s - 0.71 * kRadius, Y(4) / 2 + 0.71 * kRadius);
      SetPoint(2, X(1) + (Y(4) + kRadius - Y(1)) / kTan30, Y(4) + kRadius);
      Statics18AltDrawGround(3, 6);
      PutHatchUD(-1, X(3) - 5, Y(3), X(6) - X(3) + 10);
      ClockwiseCouple();
      Arc("45", 1, 3, 0, 45 * kDegree, 12);
      Arc("30", 2, 2, kPi, kPi + 30 * kDegree, 20);
      DrawLine(X(2) - 2, Y(2), X(2) - 24, Y(2));
      Force(1, X(2) + 1, Y(2), X(2) + 21, Y(2) + 2);
      break;
    }
    case 3: {
      const double s = 9;
      SetAngles(-90, 0, -30, 180, -1);
      v.p1 /= 4;
      v.f *= 2;
      SetPoint(4, 0, 0), SetPoint(5, 8 * s, 0), SetPoint(3, 0, 5 * s);
      SetPoint(1, X(3) + kRadius, Y(4) + 3 * kRadius);
      SetPoint(2, X(1) + 2 * kRadius / kTan30, Y(4) + kRadius);
      PutHatchUD(-1, X(4), Y(4) - 0.5, X(5) - X(4) + 5);
      PutHatchLR(-1, X(4) - 0.5, Y(4), 5 * s - 4);
      ClockwiseCouple();
      Arc("30", 2, 2, kPi - 30 * kDegree, kPi, 20);
      DrawLine(X(2) - 2, Y(2), X(2) - 24, Y(2));
      Force(-1, X(2) + 21, Y(2), X(2) + 18, Y(2) + 2);
      break;
    }
    case 4: {
      const double s = 9;
      SetAngles(-60, 30, 0, 180, 1);
      SetPoint(3, 0, 4 * s), SetPoint(4, 4 * s / kTan60, 0);
      SetPoint(5, 8 * s, (8 * s - X(4)) * kTan30);
      SetAxis(1, (4 * s - 3 * s) / kTan60, 3 * s, -60);
      const double footY = Y(1) - Normal(30).y * kRadius;
      SetAxis(2, X(4) + footY / kTan30, footY, 30);
      Statics18AltDrawGround(3, 5);
      const Vec up30 = Direction(30), up120 = Direction(120);
      DrawHatching(18, X(4) + 9 * up30.x, Y(4) + 9 * up30.y, up30.x, up30.y, 4,
                   Distance(4, 5) - 13);
      DrawHatching(15, X(4) + 7 * up120.x, Y(4) + 7 * up120.y, up120.x, up120.y, 3,
                   Distance(3, 4) - 9);
      CounterClockwiseCouple();
      Arc("60", 2, 4, 120 * kDegree, kPi, 14);
      Arc("30", 2, 4, 0, 30 * kDegree, 24);
      DrawLine(X(4) - 25, 0, X(4) + 28, 0);
      Force(-1, X(2) + 21, Y(2), X(2) + 15, Y(2) + 2);
      break;
    }
    case 5: {
      SetAngles(30, -60, 0, 180, 1);
      Valley(32, "60", "30");
      break;
    }
    case 6: {
      // A valley: cylinder 2 on the 45-degree slope at its left, cylinder 1
      // against the wall at its right, up the bar's 30 degrees from 2. With 1
      // left of a wall and 2 on that wall's far slope the bar ran through
      // the prism; the bar's line is the same either way, so the answers are.
      const double s = 9;
      SetAngles(90, -45, 30, 180, 1);
      const double top = 4 * s, along = 16;
      // The floor is the hatching's own line.
      SetPoint(3, 0, 0), SetPoint(4, 0, top), SetPoint(5, top, 0);
      const Vec n = Normal(-45), bar = Direction(30);
      SetPoint(2, along + kRadius * n.x, top - along + kRadius * n.y);
      SetPoint(1, X(2) + 40 * bar.x, Y(2) + 40 * bar.y);
      SetPoint(6, X(1) + kRadius, 0), SetPoint(7, X(6), Y(1) + kRadius + 4);
      Statics18AltDrawGround(3, 5);
      Statics18AltDrawGround(6, 7);
      PutHatchUD(-1, X(3) - 5, Y(3), X(6) - X(3) + 5);
      PutHatchLR(1, X(6) + 0.5, Y(6), Y(7) - 2);
      CounterClockwiseCouple({180});  // the 30° mark's side leaves axis 1 too
      Arc("45", 2, 5, 135 * kDegree, kPi, 12);
      Arc("30", 1, 1, kPi, kPi + 30 * kDegree, 21);
      DrawLine(X(1) - 2, Y(1), X(1) - 24, Y(1));
      Force(-1, X(2) + 21, Y(2), X(2) + 18, Y(2) + 2);
      break;
    }
    case 7: {
      // Cylinder 2 on the floor, cylinder 1 up the bar's 30 degrees against
      // the wall: with 1 left of a step and 2 on its top the bar ran through
      // the step (the bar's line, and so the answers, are the same).
      SetAngles(90, 0, 30, 0, -1);
      const Vec bar = Direction(30);
      SetPoint(2, 20, kRadius), SetPoint(1, X(2) + 40 * bar.x, Y(2) + 40 * bar.y);
      // The wall and the floor hatched from their corner 4, as in 3.
      SetPoint(4, X(1) + kRadius, 0), SetPoint(3, X(4), Y(1) + kRadius + 4), SetPoint(5, 0, 0);
      PutHatchUD(-1, X(5) - 5, Y(4) - 0.5, X(4) - X(5) + 5);
      PutHatchLR(1, X(4) + 0.5, Y(4), Y(3) - Y(4) - 2);
      ClockwiseCouple({180});  // the 30° mark's side leaves axis 1 too
      Arc("30", 1, 1, kPi, kPi + 30 * kDegree, 21);
      DrawLine(X(1) - 2, Y(1), X(1) - 24, Y(1));
      Force(1, X(2) + 1, Y(2), X(2) + 21, Y(2) + 2);
      break;
    }
    case 8: {
      const double s = 10;
      SetAngles(-30, 0, 150, 180, 1);
      SetPoint(6, 3 * s, 2.5 * s), SetPoint(7, X(6) + Y(6) / kTan30, 0);
      SetAxis(1, X(7) - s / kTan30, s, -30);
      const Vec bar = Direction(150);
      SetPoint(2, X(1) + kBarLength * bar.x, Y(1) + kBarLength * bar.y);
      SetPoint(4, 0, Y(2) - kRadius), SetPoint(5, 3 * s, Y(4));
      Statics18AltDrawGround(3, 7);
      PutHatchUD(-1, X(3) - 5, Y(3), X(7) - X(3) + 10);
      CounterClockwiseCouple();
      Arc("30", 2, 7, kPi - 30 * kDegree, kPi, 12);
      Arc("30", 2, 2, -30 * kDegree, 0, 21);
      DrawLine(X(2) + 2, Y(2), X(2) + 24, Y(2));
      Force(-1, X(2) - 1, Y(2), X(2) - 24, Y(2) + 2);
      break;
    }
    case 9: {
      const double s = 9;
      SetAngles(0, 30, -30, 0, -1);
      SetPoint(6, 3 * s, 0), SetPoint(7, 9 * s, 6 * s * kTan30), SetPoint(8, 9 * s, 0);
      // Cylinder 2 low enough on its slope that 1's number stays in the picture.
      SetAxis(2, 6.5 * s, 3.5 * s * kTan30, 30);
      const Vec bar = Direction(150);
      SetPoint(1, X(2) + 4 * kRadius * bar.x, Y(2) + 4 * kRadius * bar.y);
      SetPoint(4, 0, Y(1) - kRadius), SetPoint(5, 3 * s, Y(4));
      Statics18AltDrawGround(3, 8);
      PutHatchUD(-1, X(3) - 5, Y(3), 9 * s + 10);
      ClockwiseCouple({0});  // the 30° mark's side leaves axis 1 too
      Arc("30", 2, 6, 0, 30 * kDegree, 14);
      Arc("30", 2, 1, -30 * kDegree, 0, 20);
      DrawLine(X(1) + 2, Y(1), X(1) + 24, Y(1));
      Force(1, X(2) - 1, Y(2), X(2) + 21, Y(2) + 2);
      break;
    }
    default: {  // 10
      // Cylinder 2 on the top edge of a 30-degree ramp, cylinder 1 level
      // with it on the 45-degree slope at its right: with 2 right of 1 the
      // bar ran through the 45-degree slope (the same bar line, the same
      // answers). The bar passes the ramp's top just above its rim.
      SetAngles(45, 30, 0, 0, -1);
      const Vec n2 = Normal(30), n1 = Normal(45);
      SetPoint(2, 28, 30), SetPoint(1, X(2) + 40, Y(2));
      const double foot2x = X(2) - kRadius * n2.x, foot2y = Y(2) - kRadius * n2.y;
      SetPoint(3, foot2x - foot2y / kTan30, 0);
      SetPoint(4, foot2x + 6, foot2y + 6 * kTan30), SetPoint(5, X(4), 0);
      const double foot1x = X(1) - kRadius * n1.x, foot1y = Y(1) - kRadius * n1.y;
      SetPoint(6, foot1x - foot1y, 0), SetPoint(7, X(6) + 40, 40), SetPoint(8, X(7), 0);
      // The floor between the bodies is the hatching's own line.
      Statics18AltDrawGround(3, 5);
      Statics18AltDrawGround(6, 8);
      PutHatchUD(-1, X(3) - 5, Y(3), X(8) - X(3) + 10);
      ClockwiseCouple();
      Arc("45", 2, 6, 0, 45 * kDegree, 14);
      Arc("30", 2, 3, 0, 30 * kDegree, 20);
      // F points at axis 2 from the left: the bar leaves it to the right.
      Force(1, X(2) - 21, Y(2), X(2) - 30, Y(2) + 2);
      break;
    }
  }
}

// The two cylinders and the bar: N1 (x1), the bar's force at axis 1 (x2, x3),
// N2 (x4), at axis 2 (x5, x6) and M (x7, N·m), with rolling friction δ at
// cylinder 2 only.
void Statics18AltSolve() {
  const double c1 = std::cos(v.a1), s1 = std::sin(v.a1), c2 = std::cos(v.a2), s2 = std::sin(v.a2),
               c3 = std::cos(v.a3), s3 = std::sin(v.a3);
  const double r = v.r, f = v.f;
  ClearLinearSystem(7);
  const double rows[7][8] = {
      {1, -s1, c1, 0, 0, 0, 0, c1 * v.p1},
      {0, 0, 0, 1, -s2, c2, 0, c2 * v.p2 - f * std::sin(v.beta - v.a2)},
      {0, 1, 0, 0, 1, 0, 0, 0},
      {0, 0, 1, 0, 0, 1, 0, -static_cast<double>(v.p3)},
      {0, 0, 0, 0, s3, -c3, 0, c3 * v.p3 / 2.0},
      {0, -c1, -s1, 0, 0, 0, v.phi / (0.01 * r), -s1 * v.p1},
      {0, 0, 0, 0.1 * v.delta / r, -c2, -s2, 0, -s2 * v.p2 + f * std::cos(v.beta - v.a2)},
  };
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 7; ++j) SolverMatrix[i][j] = rows[i - 1][j - 1];
    SolverRhs[i][1] = rows[i - 1][7];
  }
  SolveLinearSystem(7, 1);
  TexWriteAns(" &" + Str(SolverRhs[1][1], 9, 3) + "&" + Str(SolverRhs[4][1], 9, 3) + "&" +
              Str(SolverRhs[7][1], 9, 3));
}

void Statics18AltFigure() {
  Configuration(VariantParam1);
  PutLabel("1", X(1) + 3, Y(1) + kRadius + 1);
  PutLabel("2", X(2) + 3, Y(2) + kRadius + 2);
  for (int i = 1; i <= 2; ++i) {
    DrawJoint(i);
    if (i == 2) TexWrite("\\thicklines ");
    DrawCircle(X(i), Y(i), 2 * kRadius);
  }
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1));
  Statics18AltSolve();
  v.delta = -v.delta;
  Statics18AltSolve();
}

}  // namespace

void Statics18AltHead() {
  VariantBoxWidth = 170;
  PictureWidth = 110;
  PictureHeight = 45;
  OpenAnswerTable(7);
  TexWriteLnAns(
      "\\ru &\\mc{$N_1$}&\\mc{$N_2$}&\\mc{$M$}&\\mc{$N_1$}&\\mc{$N_2$}&\\mc{$M$} \\\\ \\hline ");
  TexWriteLnAns(
      "&\\multicolumn{2}{|c|}{Н}& \\mc{Н$\\cdot$м} &\\multicolumn{2}{|c|}{Н}&\\mc{Н$\\cdot$м} "
      "\\\\\\cline{2-7}");  // Cyrillic Н
  TexWriteLn(
      "Система состоит из двух цилиндров весом $G_1$ и $G_2$ с одинаковыми радиусами $R$, "
      "соединенных  однородным  стержнем  весом $G_3$. Цилиндры  могут  кататься  без  "
      "проскальзывания,  цилиндр   1  без   сопротивления, а цилиндр 2 с трением качения "
      "($\\delta$). В каких  пределах ");
  TexWriteLn(
      "меняется внешний момент $M$ при условии равновесия системы? Момент $M$ положителен в "
      "направлении, показанном на рисунке. \\vskip 2mm {\\small В "
      "ответах даны нормальные реакции опор и момент $M$ для движения цилиндра 2 по часовой "
      "стрелке и против (последние три столбца).} ");
  CiteTextbookA(80);
}

void Statics18AltVariant() {
  v = Variant18Alt{};
  arcTexts.clear();
  forceText = ForceText{};
  SetPoint(3, 0, 0);
  v.p1 = VariantParam2 + 20;
  v.p2 = VariantParam3 + v.p1;
  v.p3 = 10 * VariantParam4;
  v.f = 5 * VariantParam2;
  v.r = 10 * VariantParam5 + 5 * VariantParam2;
  v.delta = VariantParam5;
  TexWriteLn("\\par\\unitlength=1.3pt ");
  BeginPicture(90, 70, -35, 0);
  Statics18AltFigure();
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(2);
  ArcTexts();
  ForceLetter();
  CoupleLabel();
  EndPicture();
  // The statement names the weights G; so does the data.
  TexTextNum3Ln("\\vskip3pt\\noindent{\\small $G_1=", "$~Н, $G_2=", "$~Н, $G_3=", "$~Н,\\\\", v.p1,
                v.p2, v.p3);
  TexTextNum3Ln(" $F=", "$~Н, $R=", "$~см, $\\delta=", "$~мм.}", v.f, v.r, std::fabs(v.delta));
}
