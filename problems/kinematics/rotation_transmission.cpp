// Problem 6 of the "Кинематика" tab, transmission of rotation: the
// friction-wheel train (level 1) and the belt drive (other levels).
#include "problems/kinematics/rotation_transmission.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/figstate.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// ---------------------------------------------------------------------------
// Level 1: friction-wheel train.

FrictionTrain MakeFrictionTrain(int p1, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p3 < 1 || p4 < 1 || p5 < 1 || p6 < 1 || p6 > 255 || p7 < 1 || p7 > 255) {
    throw RunError("Параметры фрикционной передачи вне границ");
  }
  BinaryDigits add, sel;
  ToBinaryDigits(static_cast<byte>(p6), add);
  ToBinaryDigits(static_cast<byte>(p7), sel);
  auto b = [&](int i) { return add[i + 1]; };

  FrictionTrain t;
  t.r1 = p5 + 3;
  t.r5 = p1 + 2;
  t.radius[2][1] = 9 + b(1) + b(5);
  t.radius[2][2] = 13;
  t.radius[3][1] = 7 + b(2) + b(5);
  t.radius[3][2] = p3 / 2 + 9;
  t.radius[4][1] = 6 + b(3) + b(5);
  t.radius[4][2] = p4 / 2 + 9;
  for (int j = 0; j < 6; ++j) t.step[j] = sel[j + 1] + 1;
  // All three middle wheels on one step each: wheel 4 meets wheel 3 on its
  // other step, or the train would be a mere chain of equal pairs.
  if (t.step[0] == t.step[1] && t.step[2] == t.step[3] && t.step[4] == t.step[5]) {
    t.step[4] = 3 - t.step[5];
  }
  auto rho = [&](int w, int j) { return t.radius[w][t.step[j]]; };
  t.length = t.r1 + t.r5 + rho(2, 0) + rho(2, 1) + rho(3, 2) + rho(3, 3) + rho(4, 4) + rho(4, 5);

  int ratio[2] = {t.r1 * rho(2, 1) * rho(3, 3) * rho(4, 5), t.r5 * rho(4, 4) * rho(3, 2) * rho(2, 0)};
  NormalizeIntVector(std::span<int>(ratio, 2));
  t.omega1 = ratio[1];
  t.omega5 = ratio[0];
  t.omega[1] = t.omega1;
  t.omega[2] = t.omega[1] * t.r1 / rho(2, 0);
  t.omega[3] = t.omega[2] * rho(2, 1) / rho(3, 2);
  t.omega[4] = t.omega[3] * rho(3, 3) / rho(4, 4);
  t.omega[5] = t.omega[4] * rho(4, 5) / t.r5;
  return t;
}

void Kinematics06Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(7);
  TexWrite(
      "Оси колес фрикционной передачи расположены на одной прямой.  Даны радиусы колес 2-4, "
      "расстояние между крайними осями (см) и угловые скорости ведущего колеса 1 и ведомого 5 "
      "(рад/с). Найти радиусы колес 1 и 5.");
  TexWriteAns("\\No& $\\omega_2$ & $\\omega_3$ & $\\omega_4$ & $R_1$ & $R_5$ \\\\[2pt]\\hline");
  CiteTextbookA(149);
}

namespace {

// The steps of wheel w in use, by its two selectors: a step is shown unless
// both contacts use the other one.
bool InnerShown(int sa, int sb) { return !(sa == 2 && sb == 2); }
bool OuterShown(int sa, int sb) { return !(sa == 1 && sb == 1); }

// A circle of the train as drawn: its wheel, centre on the axis line, radius.
struct DrawnCircle {
  int wheel;
  double x, r;
};

// The grounds an axle's hinge may stand on, 8.5 units under the axle and 2
// deep with its hatching: the macro file's hinge, leaning left or right,
// and a narrow one drawn here where a stepped neighbour overlaps the axle
// on both sides.
struct AxleGround {
  const char* box;  // nullptr: drawn stroke by stroke
  double lo, hi;
};
constexpr AxleGround kAxleGrounds[] = {
    {"hing", -8, 8}, {"leanhingl", -13, 3}, {"leanhingr", -3, 13}, {nullptr, -5, 5}};

// The first ground of kAxleGrounds for the axle of wheel at x.
int ChooseAxleGround(double x, int wheel, const std::vector<DrawnCircle>& circles) {
  // A neighbour's step overlaps the axle in the view (the wheels turn in
  // planes one behind the other), so the ground stands clear of every
  // other wheel's circle by half a unit, or the circle would read as
  // standing on it.
  constexpr double kTop = 8.5, kClear = 0.5;
  for (int g = 0; g < 3; ++g) {
    const AxleGround& a = kAxleGrounds[g];
    const bool clear = std::all_of(circles.begin(), circles.end(), [&](const DrawnCircle& c) {
      if (c.wheel == wheel) return true;
      const double dx = std::max({x + a.lo - c.x, 0.0, c.x - x - a.hi});
      return std::hypot(dx, kTop) >= c.r + kClear;
    });
    if (clear) return g;
  }
  return 3;
}

// The hinge under axle i on ground g of kAxleGrounds.
void PutAxleSupport(int i, int g) {
  const AxleGround& a = kAxleGrounds[g];
  if (a.box != nullptr) {
    PutBoxAtPoint(i, a.box);
    return;
  }
  const double x = PointX[i];
  DrawCircle(x, 0, 3);
  DrawLine(x - 0.64, -1.36, x - 4, -8.5);
  DrawLine(x + 0.64, -1.36, x + 4, -8.5);
  DrawLine(x + a.lo, -8.5, x + a.hi, -8.5);
  for (int q = int(a.lo) + 2; q <= int(a.hi); q += 2) DrawLine(x + q, -8.5, x + q - 2, -10.5);
}

}  // namespace

void Kinematics06Variant() {
  const FrictionTrain t = MakeFrictionTrain(VariantParam1, VariantParam3, VariantParam4,
                                            VariantParam5, VariantParam6, VariantParam7);
  auto rho = [&](int w, int j) { return t.radius[w][t.step[j]]; };

  // Two drawing units per centimetre; wheels 1 and 5, whose radii are
  // sought, are drawn 11 cm in radius, or less in a train too long for a
  // problem set's box (1.2 VariantBoxWidth wide from the picture's left
  // edge): wheel 5 reaches into the box's 8pt padding no farther than the
  // longest trains that fit have always reached, 5 units.
  constexpr double kLeft = -21, kPastRight = 5;
  const int middle = 2 * (rho(2, 0) + rho(2, 1) + rho(3, 2) + rho(3, 3) + rho(4, 4) + rho(4, 5));
  const int end = std::min(22, static_cast<int>(std::floor(
                                   (1.2 * VariantBoxWidth + kLeft + kPastRight - middle) / 3)));
  ClearPoints(8);
  PointX[1] = 0;
  PointX[2] = PointX[1] + end + 2 * rho(2, 0);
  PointX[3] = PointX[2] + 2 * rho(2, 1) + 2 * rho(3, 2);
  PointX[4] = PointX[3] + 2 * rho(3, 3) + 2 * rho(4, 4);
  PointX[5] = PointX[4] + 2 * rho(4, 5) + end;

  std::vector<DrawnCircle> circles = {{1, PointX[1], double(end)}, {5, PointX[5], double(end)}};
  for (int w = 2; w <= 4; ++w) {
    const int ja = 2 * (w - 2), jb = ja + 1;
    if (InnerShown(t.step[ja], t.step[jb])) circles.push_back({w, PointX[w], 2.0 * t.radius[w][1]});
    if (OuterShown(t.step[ja], t.step[jb])) circles.push_back({w, PointX[w], 2.0 * t.radius[w][2]});
  }

  BeginPicture(120, 70, kLeft, -35);
  for (int i = 1; i <= 5; ++i) {
    PutIntNumber(PointX[i], 3, i);
    PutAxleSupport(i, ChooseAxleGround(PointX[i], i, circles));
  }
  DrawCircleAtPoint(1, static_cast<byte>(2 * end));
  auto wheel = [&](int w, int ja, int jb) {
    if (InnerShown(t.step[ja], t.step[jb])) {
      DrawCircleAtPoint(w, static_cast<byte>(4 * t.radius[w][1]));
    }
    if (OuterShown(t.step[ja], t.step[jb])) {
      DrawCircleAtPoint(w, static_cast<byte>(4 * t.radius[w][2]));
    }
  };
  TexWrite("\\Red{");
  wheel(2, 0, 1);
  TexWrite("}\\Blue{");
  wheel(3, 2, 3);
  TexWrite("}");
  wheel(4, 4, 5);
  TexWrite("\\Blue{");
  DrawCircleAtPoint(5, static_cast<byte>(2 * end));
  TexWrite("}");
  DrawHorizontalDimensionNumber(PointX[1], PointX[5], -34, t.length);
  EndPicture();

  TexWrite("\\vskip2mm\\small ");
  static const char* const kInner[5] = {"", "", "$r_2=", "$r_3=", "$r_4="};
  static const char* const kOuter[5] = {"", "", "$R_2=", "$R_3=", "$R_4="};
  for (int w = 2; w <= 4; ++w) {
    const int ja = 2 * (w - 2), jb = ja + 1;
    if (InnerShown(t.step[ja], t.step[jb])) TexTextNumLn(kInner[w], "$,", t.radius[w][1]);
    if (OuterShown(t.step[ja], t.step[jb])) TexTextNumLn(kOuter[w], "$,", t.radius[w][2]);
  }
  // A stepped wheel shows both its radii, and the axis distance alone may
  // fit either pairing: the statement names the circles in contact.
  auto name = [&](int w, int j) {
    return std::string(t.step[j] == 1 ? "$r_" : "$R_") + char('0' + w) + "$";
  };
  TexTextNum2Ln("\\\\ $\\omega_1=", "$, $\\omega_5=", "$.", t.omega1, t.omega5);
  TexWrite(" Касаются окружности радиусов $R_1$ и " + name(2, 0) + ", " + name(2, 1) + " и " +
           name(3, 2) + ", " + name(3, 3) + " и " + name(4, 4) + ", " + name(4, 5) +
           " и $R_5$.\\vskip7pt ");

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  for (int w = 2; w <= 4; ++w) TexWriteAns("&" + Str(t.omega[w], 6, 3));
  TexWriteAns("&" + std::to_string(t.r1));
  TexWriteAns("&" + std::to_string(t.r5));
}

// ---------------------------------------------------------------------------
// Other levels: belt drive.

namespace {

const int kPulleyOuterA[5] = {0, 20, 40, 30, 25};
const int kPulleyInnerA[5] = {0, 16, 30, 20, 15};
const int kPulleyOuterB[5] = {0, 15, 25, 15, 10};
const int kPulleyInnerB[5] = {0, 5, 10, 6, 8};

// One row per belt arrangement: whether the belt runs on the outer steps of
// A and B, and open (1) or crossed (-1).
struct BeltArrangement {
  bool outerA, outerB;
  int s;
};
const BeltArrangement kArrangements[9] = {
    {},
    {true, false, 1},  {true, false, -1}, {true, true, -1},  {true, true, 1},
    {false, false, 1}, {false, false, -1}, {false, true, -1}, {false, true, 1},
};

// The unit's own state, rebuilt by every variant.
struct BeltDrive {
  BoundedString<39> findTextC, findTextD;
  BoundedString<5> lawCoefText;
  int outerA = 0, innerA = 0, outerB = 0, innerB = 0;
  int beltA = 0, beltB = 0, ropeA = 0, ropeB = 0;
  int n = 0, k = 0, t1 = 0;
  double omegaA = 0, epsA = 0, omegaB = 0, epsB = 0;
  double radiusM = 0, omegaM = 0, epsM = 0;
  double v = 0, at = 0, an = 0, a = 0;
};
BeltDrive gBelt;

constexpr double kCentreY = 55;
// The picture's left edge: a ticket's frame stands a few pt off it.
constexpr double kPictureLeft = -5;
// The weights hang this far (pt) below their ropes' ends on the pulleys.
constexpr int kRopeLength = 30;
// From A's axle to B's: the largest pair of pulleys clear of each other,
// B's rim and its weight within the picture.
constexpr double kCentreDistance = 44;

// Both belt lines between pulley A at (xA, 55) and pulley B at (xB, 55),
// touching the circles of radii c0 on A and c8 on B; crossed when s is -1.
std::array<support_grounds::Segment, 2> BeltRuns(double xA, double xB, int s, double c0,
                                                 double c8) {
  // The unit normal u of a belt line from A's centre: the line touches A at
  // A + c0 u and B at B + s c8 u, and runs square to u.
  const double ux = (c0 - s * c8) / (xB - xA), uy = std::sqrt(1 - ux * ux);
  std::array<support_grounds::Segment, 2> runs;
  for (int k = 0; k < 2; ++k) {
    const int sigma = k == 0 ? 1 : -1;
    runs[k] = {xA + c0 * ux, kCentreY + sigma * c0 * uy, xB + s * c8 * ux,
               kCentreY + s * sigma * c8 * uy};
  }
  return runs;
}

// The belt lines as paths, not LaTeX slopes: they touch the circles at any
// proportion of the printed radii.
void DrawBeltLines(const std::array<support_grounds::Segment, 2>& runs) {
  TexWrite("\\special{em:linewidth0.8pt}");
  for (const support_grounds::Segment& r : runs) DrawLine(r.x1, r.y1, r.x2, r.y2);
  TexWrite("\\special{em:linewidth0.4pt}");
}

// The ground of the hinge under the axle at (x, 55): below where that is
// clear, else on the side away from the other pulley (farSide > 0: right),
// above, leaning, and the near side last. The hinge is drawn larger than
// B's hub, and the belt's runs, the rope and M's marks about a small hub
// ran through its legs and hatching: the first ground that keeps 1.5pt off
// each of `lines` is taken, -1 when none does. Nor may the ground lie across
// a rim of the axle's own pulley (radii `rims`): the support stands behind
// the pulley, its ground within a step or between two, not on a rim, where
// it read as standing on the pulley. The hinge is drawn in pt, the figure's
// unit is 1.5pt.
int AxleGround(double x, int farSide, const std::vector<support_grounds::Segment>& lines,
               const std::vector<double>& rims) {
  namespace sg = support_grounds;
  constexpr double kUnitPt = 1.5, kClearPt = 1.5;
  const bool right = farSide > 0;
  const int order[] = {sg::kBelow,
                       right ? sg::kRight : sg::kLeft,
                       sg::kAbove,
                       right ? sg::kBelowR : sg::kBelowL,
                       right ? sg::kAboveR : sg::kAboveL,
                       right ? sg::kBelowL : sg::kBelowR,
                       right ? sg::kAboveL : sg::kAboveR,
                       right ? sg::kLeft : sg::kRight};
  // Each line as a band: itself and its copies 1.5pt to either side.
  std::vector<sg::Segment> bands;
  for (const sg::Segment& l : lines) {
    const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    const double nx = len > 0 ? -(l.y2 - l.y1) / len : 0, ny = len > 0 ? (l.x2 - l.x1) / len : 0;
    for (const double off : {0.0, kClearPt, -kClearPt}) {
      bands.push_back({kUnitPt * l.x1 + off * nx, kUnitPt * l.y1 + off * ny,
                       kUnitPt * l.x2 + off * nx, kUnitPt * l.y2 + off * ny});
    }
  }
  PointX[1] = kUnitPt * x, PointY[1] = kUnitPt * kCentreY;
  auto onRim = [&](int g) {
    const sg::Rect r = sg::InkOf(0, 0, g).ground;
    const double nx = std::max({r.x0, -r.x1, 0.0}), ny = std::max({r.y0, -r.y1, 0.0});
    const double fx = std::max(-r.x0, r.x1), fy = std::max(-r.y0, r.y1);
    const double nearest = std::hypot(nx, ny), farthest = std::hypot(fx, fy);
    return std::ranges::any_of(rims, [&](double rim) {
      return nearest < kUnitPt * rim + kClearPt / 2 && farthest > kUnitPt * rim - kClearPt / 2;
    });
  };
  for (const int g : order) {
    if (onRim(g)) continue;
    const std::vector<int> fit = sg::FittingGrounds({{1, g, {}}}, bands);
    if (!fit.empty() && fit[0] == g) return g;
  }
  return -1;
}

// The arc a belt wraps on a pulley about (cx, 55), as chords of 10 degrees
// at most: its step of radius r from the point (tx, ty) where a run leaves
// it round the side away from the other pulley (side 1: right). The chords
// run 0.75pt outside the rim, so that the band kept clear about them (1.5pt
// either side) leaves the hinge's legs inside the rim: a hatching across
// the rim under the belt is refused, the support behind the pulley is not.
// A hub the legs reach past is left to the runs.
void AddBeltWrap(std::vector<support_grounds::Segment>& lines, double cx, double r, double tx,
                 double ty, int side) {
  constexpr double kUnitPt = 1.5, kLegsPt = 8.5, kOutPt = 0.75;
  if (r * kUnitPt - kOutPt <= kLegsPt) return;
  r += kOutPt / kUnitPt;
  const double half = std::atan2(std::abs(ty - kCentreY), side * (tx - cx));
  const int chords = static_cast<int>(std::ceil(2 * half / (std::numbers::pi / 18)));
  auto at = [&](int k) {
    const double a = -half + 2 * half * k / chords;
    return std::array<double, 2>{cx + side * r * std::cos(a), kCentreY + r * std::sin(a)};
  };
  for (int k = 0; k < chords; ++k) {
    const auto p = at(k), q = at(k + 1);
    lines.push_back({p[0], p[1], q[0], q[1]});
  }
}

// A fixed hinge drawn small, 9pt deep with its hatching (the saved one
// reaches 10.5pt and 13pt across), for an axle where no saved ground keeps
// off the belt and the rims: it stands inside the pulley's small step,
// behind the pulley. Drawn in the figure's unit (1.5pt).
constexpr double kSmallHingeReachPt = 9;
void PutSmallAxleHinge(double x) {
  const double y = kCentreY;
  DrawCircle(x, y, 2);
  DrawLine(x - 0.53, y - 0.85, x - 2.5, y - 4);
  DrawLine(x + 0.53, y - 0.85, x + 2.5, y - 4);
  DrawLine(x - 3, y - 4, x + 3, y - 4);
  for (double q = -1.8; q <= 3.01; q += 1.2) DrawLine(x + q, y - 4, x + q - 1.2, y - 5.2);
}

// The distance between segments a and b.
double Apart(const support_grounds::Segment& a, const support_grounds::Segment& b) {
  const PlaceAnchor p{a.x1, a.y1, a.x2, a.y2}, q{b.x1, b.y1, b.x2, b.y2};
  const auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
  const double d1 = cross(a.x2 - a.x1, a.y2 - a.y1, b.x1 - a.x1, b.y1 - a.y1);
  const double d2 = cross(a.x2 - a.x1, a.y2 - a.y1, b.x2 - a.x1, b.y2 - a.y1);
  const double d3 = cross(b.x2 - b.x1, b.y2 - b.y1, a.x1 - b.x1, a.y1 - b.y1);
  const double d4 = cross(b.x2 - b.x1, b.y2 - b.y1, a.x2 - b.x1, a.y2 - b.y1);
  if (d1 * d2 < 0 && d3 * d4 < 0) return 0;
  return std::min({p.Distance(b.x1, b.y1), p.Distance(b.x2, b.y2), q.Distance(a.x1, a.y1),
                   q.Distance(a.x2, a.y2)});
}

void SolveBeltDrive() {
  BeltDrive& b = gBelt;
  b.t1 = VariantParam5 / 10 + 1;
  b.ropeA = b.outerA + b.innerA - b.beltA;
  b.ropeB = b.outerB + b.innerB - b.beltB;
  b.n = VariantParam2 + 1;
  b.k = static_cast<int>(Round(b.ropeB * b.n / PowerReal(b.t1, b.n + 1)));
  b.lawCoefText = b.k == 1 ? std::string(" ") : FmtReal(b.k);
  const double speed = b.k * PowerReal(b.t1, b.n);
  const double accel = b.n * b.k * PowerReal(b.t1, b.n - 1);
  if (VariantParam2 <= 2) {
    b.omegaA = speed / b.ropeA;
    b.epsA = accel / b.ropeA;
    b.omegaB = b.omegaA * b.beltA / b.beltB;
    b.epsB = b.epsA * b.beltA / b.beltB;
  } else {
    b.omegaB = speed / b.ropeB;
    b.epsB = accel / b.ropeB;
    b.omegaA = b.omegaB * b.beltB / b.beltA;
    b.epsA = b.epsB * b.beltB / b.beltA;
  }
  const bool onA = VariantParam4 == 1 || VariantParam4 == 4;
  const int radii[5] = {0, b.innerA, b.outerB, b.innerB, b.outerA};
  b.radiusM = radii[VariantParam4];
  b.omegaM = onA ? b.omegaA : b.omegaB;
  b.epsM = onA ? b.epsA : b.epsB;
  b.v = VariantParam2 <= 2 ? b.ropeB * b.omegaB : b.ropeA * b.omegaA;
}

// The letter of the weight hung at (x, 55) below its box's left corner, as
// the weight's own drawing puts it, a little farther off: there the round
// letter's top touched the box's corner. The box's drawing is in pt, the
// figure's unit 1.5pt. A weight hung from A's outer rim would have its
// letter past the picture's left edge, on a ticket's frame (a problem set's
// wider padding hid it): the letter goes to the mirror place, below the
// box's right corner.
void WeightLetter(char letter, double x) {
  constexpr double kUnitPt = 1.5;
  const double w = WeightSize;
  const std::string text = std::string("$") + letter + "$";
  const PlaceBox glyphs = ShapeOfPutText("\\small \\Blue{" + text + "}", kUnitPt).Bounds();
  double at = x + (-w / 2 - 9) / kUnitPt;
  if (at + glyphs.x0 < kPictureLeft) at = 2 * x - at - glyphs.x1 - glyphs.x0;
  PutBlueLabel(text, at, kCentreY + (-w - kRopeLength - 8.5) / kUnitPt);
}

}  // namespace

void Kinematics06AltHead() {
  VariantBoxWidth = 380;
  // Only level 2 asks for the acceleration of M; the other levels ask for
  // the speed alone, and the key answers that alone.
  if (Level == 2) {
    OpenAnswerTable(4);
    TexWriteAns(" &\\scriptsize Скорость, см/с");
    TexWriteAns("&\\multicolumn{3}{|c|}{\\scriptsize Ускорения точки $M$, см/с$^2$}\\\\[2pt]\\hline");
    TexWriteAns("\\No& $V$& $a_\\tau$ &$a_n$ &$a$ \\\\[2pt]\\hline");
  } else {
    OpenAnswerTable(1);
    TexWriteAns("\\No& Скорость груза $V$, см/с\\\\[2pt]\\hline");
  }
  // The weights are drawn about their centres. The flag is left set: the run
  // restores it before each start, and every figure that draws a block sets
  // it itself.
  BlockCentered = 1;
  // The weights' letters are written in each figure, clear of their boxes.
  const bool lettered = WeightLabelOn;
  WeightLabelOn = false;
  DefineWeightBox('C', kRopeLength);
  DefineWeightBox('D', kRopeLength);
  WeightLabelOn = lettered;
  CiteTextbookA(149);
}

void Kinematics06AltVariant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  if (p1 < 1 || p1 > 8 || p2 < 1 || p2 > 3 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 4) {
    throw RunError("Параметры ременной передачи вне границ");
  }
  BeltDrive& b = gBelt;
  b = BeltDrive{};
  if (Level == 2) {
    b.findTextD = "~см/с. Найти $V_D$ и $a_M$ ";
    b.findTextC = "~см/с. Найти $V_C$ и $a_M$ ";
  } else {
    b.findTextD = "~см/с. Определить скорость  груза $D$  ";
    b.findTextC = "~см/с. Определить скорость  груза $C$ ";
  }
  DimScale = 4;
  b.outerA = kPulleyOuterA[p3];
  b.innerA = kPulleyInnerA[p3];
  b.outerB = kPulleyOuterB[p3];
  b.innerB = kPulleyInnerB[p3];
  // The pulleys are drawn in the printed proportion, A's outer step at 20
  // units; the diameters are whole units, and the belt touches them as drawn.
  const BeltArrangement& arr = kArrangements[p1];
  b.beltA = arr.outerA ? b.outerA : b.innerA;
  b.beltB = arr.outerB ? b.outerB : b.innerB;
  const double scale = 20.0 / b.outerA;
  auto drawn = [scale](int r) { return Round(2 * scale * r) / 2.0; };
  const double outerA = 20, innerA = drawn(b.innerA), outerB = drawn(b.outerB),
               innerB = drawn(b.innerB);
  const double c0 = arr.outerA ? outerA : innerA, c8 = arr.outerB ? outerB : innerB;
  const double xA = 20, xB = xA + kCentreDistance;
  const std::array<support_grounds::Segment, 2> runs = BeltRuns(xA, xB, arr.s, c0, c8);
  // Each weight hangs from the step its pulley's belt leaves free.
  const double ropeXB = xB + (arr.outerB ? innerB : outerB);
  const double ropeXA = xA - (arr.outerA ? innerA : outerA);
  // M's dot and letter by P4; M on B's inner step has its letter past the
  // outer rim, where it would read as a point of that rim: a leader ties it
  // to its dot.
  double mark[5][4] = {
      {},
      {xA, kCentreY + innerA, xA, kCentreY + innerA - 9},
      {xB + outerB, kCentreY, xB + outerB + 2, kCentreY},
      {xB + innerB, kCentreY, xB + outerB + 2, kCentreY},
      {xA, kCentreY + 20, xA - 9, kCentreY + 20 + 2},
  };
  // What passes the axles: the belt, the ropes down to their weights, M's
  // dot (the square round it) and leader.
  std::vector<support_grounds::Segment> passing(runs.begin(), runs.end());
  for (const double x : {ropeXA, ropeXB})
    passing.push_back({x, kCentreY, x, kCentreY - kRopeLength / 1.5});
  // And the belt where it wraps its steps: a small B's hinge stood out past
  // the rim with its hatching under the belt. Where no ground keeps off
  // that, the runs and ropes alone choose.
  const std::vector<support_grounds::Segment> unwrapped = passing;
  AddBeltWrap(passing, xA, c0, runs[0].x1, runs[0].y1, -1);
  AddBeltWrap(passing, xB, c8, runs[0].x2, runs[0].y2, 1);
  auto withM = [&](double mx, double my, const support_grounds::Segment* leader) {
    std::vector<support_grounds::Segment> lines = passing;
    lines.push_back({mx - 1.5, my - 1.5, mx + 1.5, my - 1.5});
    lines.push_back({mx + 1.5, my - 1.5, mx + 1.5, my + 1.5});
    lines.push_back({mx + 1.5, my + 1.5, mx - 1.5, my + 1.5});
    lines.push_back({mx - 1.5, my + 1.5, mx - 1.5, my - 1.5});
    if (leader != nullptr) lines.push_back(*leader);
    return lines;
  };
  support_grounds::Segment leader{xB + innerB + 1.5, kCentreY, xB + outerB + 1.5, kCentreY};
  const std::vector<double> rimsA = {outerA, innerA}, rimsB = {outerB, innerB};
  int groundA = AxleGround(xA, -1, withM(mark[p4][0], mark[p4][1], p4 == 3 ? &leader : nullptr), rimsA);
  // B's ground off the lines with M as placed, else, for M on the small
  // hub, with M moved left.
  auto groundWithM = [&](const std::vector<double>& rims) {
    int ground = AxleGround(xB, 1, withM(mark[p4][0], mark[p4][1], p4 == 3 ? &leader : nullptr), rims);
    if (p4 == 3 && ground < 0) {
      // A belt on a small hub leaves no side of B's axle free for the hinge
      // while M stands right of it: M goes to the hub's left, its letter past
      // the outer rim there, where the belt leaves room.
      const PlaceBox m = ShapeOfPutText("\\small \\Blue{$M$}", 1.5).Bounds();
      const support_grounds::Segment left{xB - innerB - 1.5, kCentreY, xB - outerB - 1.5, kCentreY};
      const bool clear = std::ranges::all_of(runs, [&](const support_grounds::Segment& r) {
        return Apart(r, left) >= 3 && Apart(r, {xB - innerB, kCentreY, xB - innerB, kCentreY}) >= 3;
      });
      ground = clear ? AxleGround(xB, 1, withM(xB - innerB, kCentreY, &left), rims) : -1;
      if (ground >= 0) {
        leader = left;
        mark[3][0] = xB - innerB, mark[3][2] = xB - outerB - 2 - m.x1;
      }
    }
    return ground;
  };
  // Where nothing keeps clear of M's dot's square (the hinge's boxes are
  // wider than its legs), of its middle at least; else of the belt and the
  // ropes.
  auto withMiddle = [&](double mx, double my) {
    std::vector<support_grounds::Segment> lines = passing;
    lines.push_back({mx - 1, my, mx + 1, my});
    lines.push_back({mx, my - 1, mx, my + 1});
    if (p4 == 3) lines.push_back(leader);
    return lines;
  };
  // Each step off the rims, and where the small hinge has no room, off the
  // lines alone (a crossed belt on a small hub with M on it: a leaning
  // ground's end just past the rim).
  const bool smallFitsB = std::min(innerB, outerB) * 1.5 >= kSmallHingeReachPt + 0.75;
  auto groundOfB = [&](const auto& step) {
    const int ground = step(rimsB);
    return ground >= 0 || smallFitsB ? ground : step(std::vector<double>{});
  };
  int groundB = groundOfB(groundWithM);
  if (groundB < 0) {
    groundB = groundOfB([&](const std::vector<double>& rims) {
      return AxleGround(xB, 1, withMiddle(mark[p4][0], mark[p4][1]), rims);
    });
  }
  if (groundB < 0) {
    groundB = groundOfB([&](const std::vector<double>& rims) { return AxleGround(xB, 1, passing, rims); });
  }
  if (groundA < 0) groundA = AxleGround(xA, -1, withMiddle(mark[p4][0], mark[p4][1]), rimsA);
  if (groundA < 0) groundA = AxleGround(xA, -1, passing, rimsA);
  // No saved ground fits B: its hinge drawn small inside its small step.
  const bool smallHingeB = groundB < 0 && smallFitsB;
  if (groundA < 0) groundA = std::max(0, AxleGround(xA, -1, unwrapped, rimsA));
  if (groundB < 0) groundB = std::max(0, AxleGround(xB, 1, unwrapped, rimsB));

  TexWrite("\\unitlength=1.5pt\\parbox{126pt}{");
  BeginPicture(Round(DimScale * 5 + 2 * 20 + 2 * 12), 70, kPictureLeft, 15);
  DrawCircle(xA, kCentreY, 2 * outerA);
  DrawCircle(xA, kCentreY, 2 * innerA);
  PutBox(support_grounds::kGroundBoxes[groundA], xA, kCentreY);
  DrawBeltLines(runs);

  PutBox("weightD", ropeXB, kCentreY);
  PutBox("weightC", ropeXA, kCentreY);
  if (WeightLabelOn) {
    WeightLetter('D', ropeXB);
    WeightLetter('C', ropeXA);
  }
  DrawCircle(xB, kCentreY, 2 * outerB);
  DrawCircle(xB, kCentreY, 2 * innerB);
  if (smallHingeB) {
    PutSmallAxleHinge(xB);
  } else {
    PutBox(support_grounds::kGroundBoxes[groundB], xB, kCentreY);
  }
  PutBlueLabel("$A$", xA + 8, kCentreY + 20 + 1);
  PutBlueLabel("$B$", xB + 5, kCentreY + outerB + 1);

  SolveBeltDrive();
  b.at = b.epsM * b.radiusM;
  b.an = b.omegaM * b.omegaM * b.radiusM;
  b.a = std::sqrt(b.an * b.an + b.at * b.at);

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  TexWriteAns(" & " + Str(b.v, 9, 3));
  if (Level == 2) {
    TexWriteAns("  & " + Str(b.at, 9, 3));
    TexWriteAns("  & " + Str(b.an, 9, 3));
    TexWriteAns("  & " + Str(b.a, 9, 3));
  }

  PutText("\\circle*{3}", mark[p4][0], mark[p4][1]);
  PutBlueLabel("$M$", mark[p4][2], mark[p4][3]);
  if (p4 == 3) DrawLine(leader.x1, leader.y1, leader.x2, leader.y2);
  EndPicture();

  TexWrite("}\\hfill\\parbox{244pt}{\\small ");
  const std::string law = b.lawCoefText.str() + "t^{";
  const std::string tail = "~с после начала движения.}";
  switch (p2) {
    case 1:
      TexTextNum2Ln(" Шкив $A$ (${R_A=", "}$~см, ${r_A=", "}$~см)", b.outerA, b.innerA);
      TexTextNum2Ln(" соединен со шкивом $B$ (${R_B=", "}$~см, ${r_B=", "}$~см) ремнем.",
                    b.outerB, b.innerB);
      TexTextNum2Ln("Груз $C$ опускается с переменной  скоростью ${V_C=" + law,
                    "}} $" + b.findTextD.str() + " через ", tail, b.n, b.t1);
      break;
    case 2:
      TexTextNum2Ln(" Движение шкива $A$ (${R_A=", "}$~см, {$r_A=", "$~см)}", b.outerA, b.innerA);
      TexTextNum2Ln(" передается ремнем шкиву $B$ ({$R_B=", "$~см}, ${r_B=", "}$~см).", b.outerB,
                    b.innerB);
      // The weight's letter is the Latin C of the figure: a Cyrillic letter
      // cannot be set in math mode.
      TexTextNum2Ln("Скорость груза $C$ увеличивается по закону ${V_C=" + law,
                    "}} $" + b.findTextD.str() + " через ", tail, b.n, b.t1);
      break;
    default:
      TexTextNum2Ln(" Механическая передача состоит из шкива $A$ (${R_A=", "}$~см, ${r_A=",
                    "}$~см),", b.outerA, b.innerA);
      TexTextNum2Ln(" шкива~$B$ (${R_B=", "}$~см, ${r_B=", "}$~см),", b.outerB, b.innerB);
      TexTextNum2Ln(
          "соединенных ремнем, и двух грузов $C$ и $D$. Груз $D$ опускается с переменной "
          "скоростью ${V_D=" + law,
          "}}$" + b.findTextC.str() + " через ", tail, b.n, b.t1);
      break;
  }
}
