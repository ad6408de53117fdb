// Problem 23 of the "Кинематика" tab: angular velocities of the four links a
// crank drives, in five schemes. Each scheme's five integer products stand in
// the ratio of the angular velocities (instantaneous centres worked out once
// by hand), so every answer is an integer after the common factors go.
#include "problems/kinematics/five_link_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "problems/kinematics/label_placer.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
enum { kO = 1, kA, kB, kC };

const char* const kStatement =
    "В указанном положении механизма задана угловая скорость одного из его звеньев. Длины "
    "звеньев даны в сантиметрах. Стержни, направление которых не указано, считать "
    "вертикальными или горизонтальными. Найти угловые скорости звеньев механизма (по модулю, в "
    "рад/с). ";

int NonZero(int v, int replacement) { return v == 0 ? replacement : v; }

void Set(FiveLinkMechanism& m, int i, int x, int y) {
  m.x[i] = x;
  m.y[i] = y;
}

// Crank, plate ABF, rod BC to C, rod FD, rod DE to E.
void Scheme1(FiveLinkMechanism& m, int p2, int p3, int p4, int p5) {
  enum { F = 5, D, E };
  const int b = NonZero(3 * (p4 - 2), 4), a = NonZero(5 * (p3 - 2), 9);
  const int c = NonZero(9 * (p2 - 3), 9), d = NonZero(3 * (p5 - 3), 3);
  m.a = a;
  m.b = b;
  m.c = c;
  m.d = d;
  Set(m, kO, 0, b);
  Set(m, kA, 0, 0);
  Set(m, kB, 8, -6);
  Set(m, kC, 8 + a, -6);
  Set(m, F, 6, 8);
  Set(m, D, 6 + c, 8);
  Set(m, E, 6 + c, 8 - d);
  m.raw = {6 * a * c * d, -a * b * c * d, 8 * b * c * d, 6 * a * b * d, -14 * a * b * c};
}

// Crank, rod AB at 45°, plate BCF about C, rod FD, rod DE to E.
void Scheme2(FiveLinkMechanism& m, int p3, int p4, int p5, int p6) {
  enum { F = 5, D, E };
  int b = NonZero(3 * (p4 - 2), 4);
  const int a = p3 == 1 ? 4 : -4;
  int c = NonZero(3 * (p6 - 5), 5);
  if (c >= 1 && c <= 4) c += 3;
  const int d = NonZero(3 * (p5 - 3), 5);
  if (a > 0 && b > 0 && c < 0) c = -4;
  if (b > 0 && a > 0) b = p4;
  m.a = a;
  m.b = b;
  m.c = c;
  m.d = d;
  Set(m, kO, -7, 4 - a - b);
  Set(m, kA, -7, 4 - a);
  Set(m, kB, -3, 4);
  Set(m, kC, 0, 0);
  Set(m, F, 4, 3);
  Set(m, D, 4, 3 - c);
  Set(m, E, 4 + d, 3 - c);
  const int abs = std::abs(a);
  m.raw = {(4 * abs + 3 * a) * c * d, -3 * b * c * d, abs * b * c * d, 3 * abs * b * d,
           -4 * abs * b * c};
}

// Crank OA of length 5, rod AB, rod BC to C, rod BD at β, rod DE to E.
void Scheme3(FiveLinkMechanism& m, int p1, int p2, int p3, int p4, int p5, int p6) {
  enum { D = 5, E };
  const int b = NonZero(6 * (p4 - 2), 8), a = NonZero(2 * (p3 - 2), 5);
  const int c = NonZero(5 * (p2 - 3), 4);
  const int s = p5 <= 2 ? 1 : -1;
  // At 45° the rise equals the run; at arctan(4/3) the run 3 rises 4.
  const int e = p6 <= 3 ? s * (p1 + 2) : 3 * s;
  const int h = p6 <= 3 ? std::abs(e) : 4;
  m.a = a;
  m.b = b;
  m.c = c;
  m.e = e;
  m.h = h;
  m.s = s;
  m.beta45 = p6 <= 3;
  m.pointCount = 6;
  Set(m, kO, 0, 0);
  Set(m, kA, 3, 4);
  Set(m, kB, 3 + b, 4);
  Set(m, kC, 3 + b, 4 - a);
  Set(m, D, 3 + b + e, 4 + h);
  Set(m, E, 3 + b + e + c, 4 + h);
  m.raw = {a * b * c * h, -3 * a * c * h, 4 * b * c * h, -4 * a * b * c, 4 * a * b * e};
}

// Crank, straight bar A-B-F, rod BC to C, rod FD at 45°, rod DE to E.
void Scheme4(FiveLinkMechanism& m, int p1, int p2, int p3, int p4, int p5) {
  enum { F = 5, D, E };
  const SignPair s1 = QuadrantSigns[p1], s2 = QuadrantSigns[p2];
  const int k = p3 == 4 ? 1 : p3;
  const int mm = p4 == 4 ? 1 : p4;
  const int p = p5;
  const int t = QuadrantSigns[p5].y;
  const int h = s1.x * k;
  int e = s1.y * mm;
  const int q = s2.y == 1 ? 1 : p + 1;
  const int u = k == 3 ? 2 : k;
  if (t < 0 && s2.y < 0 && s2.x < 0) e = p - 1;
  if (e == 0) e = 1;
  if (t < 0 && e < 0 && s2.x > 0) e = -1;
  m.h = h;
  m.e = e;
  m.p = p;
  m.q = q;
  m.u = u;
  m.t = t;
  Set(m, kO, 0, -h);
  Set(m, kA, 0, 0);
  Set(m, kB, p, 0);
  Set(m, kC, p, -e);
  Set(m, F, p + q, 0);
  Set(m, D, p + q + s2.y * p, s2.x * p);
  Set(m, E, p + q + s2.y * p + u * t, s2.x * p);
  // A and B move alike, so the bar does not turn.
  m.raw = {p * e * s2.x * u * t, 0, h * p * s2.x * u * t, -h * e * u * t, s2.y * p * h * e};
}

// Horizontal crank OA of length 7, rod AB, plate BCF held by the rods CE
// (to E) and FD (to D).
void Scheme5(FiveLinkMechanism& m, int p1, int p2, int p3, int p4, int p6) {
  enum { E = 5, F, D };
  const SignPair s1 = QuadrantSigns[p1], s2 = QuadrantSigns[p2];
  int g = s2.x == s1.x || (s2.x == -1 && s2.y == 1) ? 4 + p6 / 6 : p3;
  // A rod AB of length 1 below B would put the crank's fixed hinge O on the
  // plate's hinge C, and the figure would show C fixed; length 2 keeps them apart.
  if (g == 1 && s2.x == 1 && s2.y == 1) g = 2;
  const int r = s1.y == -1 && s2.x == -1 ? 2 : p4 + 1;
  m.g = g;
  m.r = r;
  Set(m, kO, 4 - 7 * s2.y, -3 - s2.x * g);
  Set(m, kA, 4, -3 - s2.x * g);
  Set(m, kB, 4, -3);
  Set(m, kC, -3, -4);
  Set(m, E, -3, -4 - 2 * s1.x);
  Set(m, F, 0, 0);
  Set(m, D, -r * s1.y, 0);
  const int sign = s1.x * s1.y;
  m.raw = {2 * g * r * sign * s2.x, -6 * s2.y * r * sign, 2 * s2.y * g * r * sign * s2.x,
           6 * s2.y * g * s1.x * s2.x, -4 * s2.y * g * r * s1.y * s2.x};
}

}  // namespace

FiveLinkMechanism MakeFiveLinkMechanism(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 4 || p2 < 1 || p2 > 4 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 4 || p5 < 1 ||
      p5 > 4 || p6 < 1 || p6 > 10 || p7 < 1 || p7 > 5) {
    throw RunError("Параметры механизма (5 звеньев) вне границ");
  }
  FiveLinkMechanism m;
  m.scheme = p7;
  m.s1x = QuadrantSigns[p1].x;
  m.s1y = QuadrantSigns[p1].y;
  m.s2x = QuadrantSigns[p2].x;
  m.s2y = QuadrantSigns[p2].y;
  switch (p7) {
    case 1:
      Scheme1(m, p2, p3, p4, p5);
      break;
    case 2:
      Scheme2(m, p3, p4, p5, p6);
      break;
    case 3:
      Scheme3(m, p1, p2, p3, p4, p5, p6);
      break;
    case 4:
      Scheme4(m, p1, p2, p3, p4, p5);
      break;
    default:
      Scheme5(m, p1, p2, p3, p4, p6);
      break;
  }
  m.n = m.raw;
  NormalizeIntVector(std::span<int>(m.n));
  return m;
}

namespace {

// The figure's letters, written last, clear of its drawing.
LabelPlacer gMarks;

void Label(const char* s, int i, double ox, double oy) { gMarks.Label(s, i, ox, oy); }

// The horizontal side of an angle mark, from..to units right of point i.
void Side(int i, double from, double to) {
  DrawLine(PointX[i] + from, PointY[i], PointX[i] + to, PointY[i]);
}

// An angle's arc; its value goes with the letters, clear of the drawing: a
// short bar's support or another bar may fill a small opening.
void Arc(const char* text, byte placement, int i, double a1, double a2, double r) {
  gMarks.ArcWithText(text, placement, PointX[i], PointY[i], a1, a2, r);
}

void Hinge(int i, bool fixed) {
  if (fixed) {
    PutFixedHingeAtPoint(i);
  } else {
    PutUpHingeAtPoint(i);
  }
}

void Bar(int a, int b) { DrawBarBetweenHinges(a, b); }

// A fixed hinge's support at point i, standing or hanging: the box of its
// legs and hatched ground (x0, y0, x1, y1).
using Box = std::array<double, 4>;
Box SupportBox(int i, bool hanging) {
  return {PointX[i] - 8, PointY[i] - (hanging ? 0 : 10.5), PointX[i] + 8,
          PointY[i] + (hanging ? 10.5 : 0)};
}

// Whether the level bar a–b runs over (over) or under hinge i closer than
// the support's ground there would reach (10.5) and 2 more, within its width
// (8 either side) and 2 more: the ground would lie on the bar.
bool LevelBarOnGround(int i, int a, int b, bool over) {
  const double gap = over ? PointY[a] - PointY[i] : PointY[i] - PointY[a];
  return gap > 0 && gap < 10.5 + 2 && std::min(PointX[a], PointX[b]) < PointX[i] + 8 + 2 &&
         std::max(PointX[a], PointX[b]) > PointX[i] - 8 - 2;
}

// A hinge at point i that can neither hang nor stand (a bar close over or
// under it) goes on a wall, left or right, its foot down the wall or up it:
// the first of the first `walls` walls below whose ink and hatching (left,
// bottom, right, top about the hinge) keep 1.5 units from the bars, the
// rings of the other points and the other supports' boxes (x0, y0, x1, y1);
// none when every one is crowded.
const char* FirstClearWall(int i, std::span<const int[2]> bars, std::initializer_list<int> rings,
                           std::initializer_list<Box> supports, int walls) {
  struct Wall {
    const char* name;
    double x0, y0, x1, y1;
  };
  static constexpr Wall kWalls[] = {{"leftleanhingd", -10.5, -13, 0, 3},
                                    {"rightleanhingd", 0, -13, 10.5, 3},
                                    {"leftleanhingu", -10.5, -3, 0, 13},
                                    {"rightleanhingu", 0, -3, 10.5, 13}};
  constexpr double kGap = 1.5, kRing = 1.5;
  for (const Wall& w : std::span(kWalls).first(std::size_t(walls))) {
    const double x0 = PointX[i] + w.x0 - kGap, x1 = PointX[i] + w.x1 + kGap,
                 y0 = PointY[i] + w.y0 - kGap, y1 = PointY[i] + w.y1 + kGap;
    bool clear = true;
    for (const int* bar : bars) {
      const PlaceAnchor line{PointX[bar[0]], PointY[bar[0]], PointX[bar[1]], PointY[bar[1]]};
      if (line.Distance(PlaceBox{x0, y0, x1, y1}) == 0) clear = false;
    }
    for (const int r : rings) {
      if (x0 - kRing < PointX[r] && PointX[r] < x1 + kRing && y0 - kRing < PointY[r] &&
          PointY[r] < y1 + kRing) {
        clear = false;
      }
    }
    for (const Box& b : supports) {
      if (b[0] < x1 && x0 < b[2] && b[1] < y1 && y0 < b[3]) clear = false;
    }
    if (clear) return w.name;
  }
  return nullptr;
}

// The fixed hinges (point, standing) on their supports: each as its table
// has it unless a bar or another support runs across it, then turned to the
// nearest pose clear of them and away from its own bars.
void Hinges(std::initializer_list<std::pair<int, bool>> hinges, std::span<const int[2]> bars,
            std::vector<support_grounds::Segment> lines) {
  namespace sg = support_grounds;
  for (const int* bar : bars) lines.push_back({PointX[bar[0]], PointY[bar[0]], PointX[bar[1]], PointY[bar[1]]});
  std::vector<sg::Support> supports;
  for (const auto& [i, standing] : hinges) {
    sg::Support sup{i, standing ? sg::kBelow : sg::kAbove, {}};
    for (const int* bar : bars) {
      if (bar[0] != i && bar[1] != i) continue;
      const int other = bar[0] == i ? bar[1] : bar[0];
      const double dx = PointX[other] - PointX[i], dy = PointY[other] - PointY[i], d = std::hypot(dx, dy);
      sup.away.push_back({dx / d, dy / d});
    }
    supports.push_back(sup);
  }
  const std::vector<int> grounds = sg::SupportGrounds(supports, lines);
  for (std::size_t k = 0; k < supports.size(); ++k) PutBoxAtPoint(supports[k].pt, sg::kGroundBoxes[grounds[k]]);
}

void Chain(int a, int b, int c) {
  Bar(a, b);
  Bar(b, c);
}

void Joint(int i) { DrawJoint(i); }

void Figure1(const FiveLinkMechanism& m) {
  enum { F = 5, D, E };
  Chain(F, kA, kB);
  Chain(F, D, E);
  Bar(kB, F);
  Joint(F);
  Joint(D);
  Hinge(kC, true);
  // O hanging with FD close over it (OA = 6 under the bar 8 up) would have
  // its ceiling on the bar: O stands on a wall, on the first side where the
  // wall keeps clear of every bar, ring and support but its own OA.
  const char* wall = nullptr;
  bool eTurned = false;
  if (m.b > 0 && LevelBarOnGround(kO, F, D, true)) {
    const int bars[][2] = {{F, kA}, {kA, kB}, {F, D}, {D, E}, {kB, F}, {kB, kC}};
    // Clear of C's standing support and E's; where E's standing support
    // crowds O's side, E stands on a wall at its far side instead.
    const Box c = SupportBox(kC, false), eOnWall{PointX[E] - 10.5, PointY[E] - 8, PointX[E] + 1.5,
                                                 PointY[E] + 8};
    wall = FirstClearWall(kO, bars, {F, D, E, kA, kB, kC}, {c, SupportBox(E, m.d <= 0)}, 2);
    if (!wall && m.d > 0 && PointX[E] < PointX[kO]) {
      wall = FirstClearWall(kO, bars, {F, D, E, kA, kB, kC}, {c, eOnWall}, 1);
      eTurned = wall != nullptr;
    }
  }
  if (wall) {
    PutBoxAtPoint(kO, wall);
  } else {
    Hinge(kO, m.b <= 0);
  }
  if (eTurned) {
    PutBoxAtPoint(E, "lefthing");
  } else {
    Hinge(E, m.d > 0);
  }
  // α first, in its opening by its arc: C left of B has its letter in that
  // opening, and placed before α it sent α across AB onto C's letter.
  const double alpha = std::atan(3.0 / 4);
  Arc("$\\alpha$", 1, kB, kPi - alpha, kPi, 12);
  Side(kB, 0, -14);
  Label("$F$", F, -2, 4);
  Label("$D$", D, 1, 3);
  Label("$O$", kO, 3, -2);
  Label("$E$", E, -11, -4);
  Label("$C$", kC, -3, 4);
  Label("$A$", kA, -10, -2);
  // Right of B, where no bar runs: below-left it met A's letter on a short AB.
  Label("$B$", kB, 3, -2);
}

void Figure2(const FiveLinkMechanism& m) {
  enum { F = 5, D, E };
  Bar(F, kC);
  Chain(F, D, E);
  Chain(kA, kB, F);
  Joint(D);
  Joint(F);
  // A short DE may bring E's support under C's: C's then stands on a wall
  // at its left, where no bar runs.
  const bool overE = std::abs(PointX[E] - PointX[kC]) < 12 && PointY[kC] > PointY[E] &&
                     PointY[kC] - PointY[E] < 16;
  PutBoxAtPoint(kC, overE ? "lefthing" : "hing");
  Hinge(kO, m.b >= 0);
  Hinge(E, true);
  Label("$F$", F, 2, -2);
  Label("$D$", D, -9, 3);
  Label("$O$", kO, 3, -2);
  Label("$E$", E, -2, 3);
  Label("$C$", kC, -12, -3);
  Label("$A$", kA, -10, -2);
  Label("$B$", kB, 0, 4);
  // α stands just outside its arc, 15 units right of C: a bar from F close
  // on the right ran through it, so the arc draws in (to 6 at least) until
  // the letter clears the bar by its clearance, and the side stops at that bar.
  const double gap = PointX[F] - PointX[kC];
  const double r =
      gap > 0 ? std::clamp((gap - 6) / std::cos(std::atan(3.0 / 8)) - 3, 6.0, 12.0) : 12;
  Arc("$\\alpha$", 1, kC, 0, std::atan(3.0 / 4), r);
  Side(kC, 0, gap > 0 ? std::min(14.0, gap) : 14);
  if (m.a > 0) {
    Arc("$45^\\circ$", 1, kA, 0, kPi / 4, 12);
  } else {
    Arc("$45^\\circ$", 1, kA, -kPi / 4, 0, 12);
  }
  Side(kA, 2, 14);
}

void Figure3(const FiveLinkMechanism& m) {
  enum { D = 5, E };
  Bar(kA, kB);
  Chain(kB, D, E);
  Joint(D);
  Hinge(kO, true);
  // C hanging with DE close over it (BD rising only 3 to BC's 2) would have
  // its ceiling on the bar: C stands on a wall on the side away from D,
  // its foot down the wall, clear of DE above and of BD, which comes up on
  // D's side. The ceiling with its hatching reaches 10.5 over C and 8 aside;
  // the bar keeps 2 from it.
  const bool underDE = m.a <= 0 && LevelBarOnGround(kC, E, D, true);
  if (underDE) {
    PutBoxAtPoint(kC, m.s == 1 ? "leftleanhingd" : "rightleanhingd");
  } else {
    Hinge(kC, m.a > 0);
  }
  // C hanging just under E would share its ground with E's standing
  // support, and E's standing ground would reach C's wall (E is on the
  // wall's side of C): E's hangs from a ground above it instead, where
  // nothing runs. E's ground reaches 8 aside, C's ceiling 8 and its wall's
  // hatching 10.5; they keep 2 apart.
  const double eAside = std::abs(PointX[E] - PointX[kC]);
  const bool overC = m.a <= 0 && PointY[E] > PointY[kC] && PointY[E] - PointY[kC] < 30 &&
                     eAside < (underDE ? 10.5 : 8) + 8 + 2;
  Hinge(E, !overC);
  SetLineWidth(1);
  Arc("$\\alpha$", 1, kO, 0, std::atan(4.0 / 3), 12);
  const double beta = m.beta45 ? kPi / 4 : std::atan(4.0 / 3);
  if (m.s == 1) {
    Arc("$\\beta$", 1, kB, 0, beta, 12);
  } else {
    Arc("$\\beta$", 1, kB, kPi - beta, kPi, 12);
  }
  Side(kO, 0, 14);
  Side(kB, 0, 14 * m.s);
  Label("$O$", kO, -11, -2);
  Label("$A$", kA, -5, 3);
  Label("$B$", kB, -10, -11);
  Label("$C$", kC, 4, -4);
  Label("$D$", D, 0, 3);
  // Under a hanging support E's letter goes beside it, away from D; left
  // of E over C's wall it stands a little lower, off the line of DE.
  if (overC && PointX[D] < PointX[E]) {
    Label("$E$", E, 4, -2);
  } else if (overC) {
    Label("$E$", E, underDE ? -10 : -9, underDE ? -4 : -2);
  } else {
    Label("$E$", E, 0, 3);
  }
}

void Figure4(const FiveLinkMechanism& m) {
  enum { F = 5, D, E };
  // The bar A-B-F runs straight through, BC's hinge B on its axis: off it,
  // BF would lean against the straight bar the key takes.
  Bar(kA, F);
  Chain(F, D, E);
  // C standing with DE close under it would have its ground on the bar: C
  // goes on a wall where one keeps clear of the bars, rings and supports.
  const char* wall = nullptr;
  if (m.e > 0 && LevelBarOnGround(kC, D, E, false)) {
    const int bars[][2] = {{kA, F}, {F, D}, {D, E}, {kO, kA}};
    wall = FirstClearWall(kC, bars, {kO, kA, kB, F, D, E},
                          {SupportBox(kO, m.h <= 0), SupportBox(E, false)}, 4);
  }
  const int drawn[][2] = {{kA, F}, {F, D}, {D, E}, {kO, kA}, {kB, kC}};
  std::vector<support_grounds::Segment> side;
  if (m.s2y == 1) side.push_back({PointX[F] + 2, PointY[F], PointX[F] + 14, PointY[F]});
  if (wall) {
    PutBoxAtPoint(kC, wall);
    Hinges({{kO, m.h > 0}, {E, true}}, drawn, side);
  } else {
    Hinges({{kC, m.e > 0}, {kO, m.h > 0}, {E, true}}, drawn, side);
  }
  SetLineWidth(1);
  Joint(D);
  Joint(F);
  Label("$O$", kO, -11, -2);
  Label("$A$", kA, -11, -2);
  Label("$B$", kB, -10, -11);
  Label("$C$", kC, 3, -2);
  Label("$F$", F, -5 * m.s2y - 3, -7);
  Label("$D$", D, 5 * m.s2y - 2, 3);
  Label("$E$", E, 8 * m.t - 4, -2);
  switch (VariantParam2) {
    case 1:
      Arc("$45^\\circ$", 2, F, 0, kPi / 4, 12);
      break;
    case 2:
      Arc("$45^\\circ$", 2, F, 3 * kPi / 4, kPi, 12);
      break;
    case 3:
      Arc("$45^\\circ$", 2, F, -kPi / 4, 0, 12);
      break;
    default:
      Arc("$45^\\circ$", 2, F, kPi, 5 * kPi / 4, 12);
      break;
  }
  if (m.s2y == 1) Side(F, 2, 14);
}

void Figure5(const FiveLinkMechanism& m) {
  enum { E = 5, F, D };
  Bar(F, D);
  Chain(E, kC, F);
  Chain(kA, kB, F);
  // E may stand just over O, its support on O's: E's then stands on a wall at
  // its left, which no bar crosses there.
  const bool onO = std::abs(PointX[E] - PointX[kO]) < 12 && std::abs(PointY[E] - PointY[kO]) < 16;
  const int drawn[][2] = {{F, D}, {E, kC}, {kC, F}, {kA, kB}, {kB, F}, {kO, kA}, {kB, kC}};
  const support_grounds::Segment side{PointX[F], PointY[F], PointX[F] + 14, PointY[F]};
  if (onO) {
    Hinges({{kO, m.s2x > 0}}, drawn, {side});
    PutBoxAtPoint(E, "lefthing");
    Hinges({{D, true}}, drawn, {side});
  } else {
    Hinges({{kO, m.s2x > 0}, {E, m.s1x > 0}, {D, true}}, drawn, {side});
  }
  SetLineWidth(1);
  Joint(F);
  Joint(kC);
  Arc("$\\alpha$", 1, F, -std::atan(3.0 / 4), 0, 11);
  Side(F, 0, 14);
  Label("$O$", kO, -8 * m.s2y - 4, -4);
  Label("$A$", kA, 6 * m.s2y - 3, -3);
  Label("$B$", kB, -9, -10);
  Label("$C$", kC, -11, -2);
  Label("$F$", F, 5 * m.s1y - 3, 3);
  Label("$D$", D, -5 * m.s1y - 3, 3);
  Label("$E$", E, -11, -4);
}

void WriteAnswerRow(const FiveLinkMechanism& m) {
  TexTextNumAns(" ", "", FirstVariantNo + VariantIndex - 1);
  const double n1 = std::abs(m.n[1]), n2 = std::abs(m.n[2]), n3 = std::abs(m.n[3]),
               n4 = std::abs(m.n[4]);
  switch (m.scheme) {
    case 1:
    case 4:
      TexTextNum4LnAns("&", "& $-$  &", "& $-$ & $-$ &", "&", "&$-$ ", n1, n2, n3, n4);
      break;
    case 2:
      TexTextNum4LnAns("& $-$ & ", "& $-$ &", "& $-$ &", "&", "&$-$", n1, n2, n3, n4);
      break;
    case 3:
      TexTextNum4LnAns("& $-$ &", "& ", "& $-$ &", "& $-$ &", "&$-$", n1, n2, n3, n4);
      break;
    default:
      TexTextNum4LnAns("& $-$ &", "& $-$ & ", "& $-$ & ", "&$-$ &", "", n1, n2, n3, n4);
      break;
  }
}

void WriteData(const FiveLinkMechanism& m) {
  // Cyrillic has no glyph in math mode: the unit follows the formula as text.
  TexTextNumLn("\\vskip1mm \\small $\\omega_{OA}=", "$~рад/с, ", std::abs(m.n[0]));
  switch (m.scheme) {
    case 1:
      TexTextNumLn("$OA=", "$, ", std::abs(m.b));
      TexTextNumLn("$AB=AF=10$, \\\\ $BC=", "$, ", std::abs(m.a));
      TexTextNumLn("$DF=", "$, ", std::abs(m.c));
      TexTextNumLn("$DE=", "$, ", std::abs(m.d));
      TexWrite(" $\\cos\\alpha=0.8$, $AB\\perp AF$. ");
      break;
    case 2:
      TexTextNumLn("$OA=", "$, ", std::abs(m.b));
      TexTextNumLn("$DF=", "$, ", std::abs(m.c));
      TexTextNumLn("$BC=CF=5$, \\\\ $AB=", "\\sqrt{2}$, ", 4);
      TexTextNumLn("$DE=", "$, ", std::abs(m.d));
      TexWrite(" $\\cos\\alpha=0.8$, $CB\\perp CF$. ");
      break;
    case 3: {
      const bool right = m.beta45;
      TexTextNumLn("$OA=5$, $AB=", "$, ", std::abs(m.b));
      TexTextNumLn("$BC=", "$, ", std::abs(m.a));
      TexTextNumLn("$DE=", "$, ", std::abs(m.c));
      if (right) {
        TexTextNumLn("$BD=", "\\sqrt{2}$, ", std::abs(m.e));
      } else {
        TexWrite("$BD=5$, ");
      }
      TexWrite("$\\cos\\alpha=0.6 $, ");
      TexWrite(right ? "$\\beta = 45^\\circ$." : "$\\cos\\beta =0.6$.");
      break;
    }
    case 4:
      TexTextNumLn("$OA=", "$, ", std::abs(m.h));
      TexTextNumLn("$AB=", "$, ", m.p);
      TexTextNumLn("$BF=", "$, ", m.q);
      TexTextNumLn("$BC=", "$, ", std::abs(m.e));
      TexTextNumLn("$DE=", "$, ", std::abs(m.u));
      if (m.p == 1) {
        TexWrite("$DF=\\sqrt{2}$. ");
      } else {
        TexTextNumLn("$DF=", "\\sqrt{2}$. ", m.p);
      }
      break;
    default:
      TexTextNumLn("$OA=7$, $AB=", "$, $BF=FC=5$, ", std::abs(m.g));
      TexTextNumLn("$CE=", "$, ", 2);
      TexTextNumLn("$DF=", "$, ", std::abs(m.r));
      TexWrite(" $\\cos\\alpha=0.8$, $FB\\perp CF$. ");
      break;
  }
  TexWrite("\\vskip7pt");
}

}  // namespace

void Kinematics23Head() {
  VariantBoxWidth = 195;
  TexWriteLnAns("\\tabcolsep=2pt");
  OpenAnswerTable(11);
  TexWriteLnAns(
      "\\No &\\mc{$\\omega_{ABF}$}&\\mc{$\\omega_{AB}$}&\\mc{$\\omega_{BC}$}&\\mc{$\\omega_{BCF}$}"
      "&\\mc{$\\omega_{DB}$}&\\mc{$\\omega_{DF}$}&\\mc{$\\omega_{DE}$}&\\mc{$\\omega_{CE}$}\\\\ "
      "\\hline");
  if (!TicketMode) {
    TexWriteLn(kStatement);
    CiteTextbookA(158);
  }
}

void Kinematics23Variant() {
  const FiveLinkMechanism m =
      MakeFiveLinkMechanism(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                            VariantParam5, VariantParam6, VariantParam7);
  WriteAnswerRow(m);
  if (TicketMode) {
    // A paragraph of its own: the picture would stand on its last line.
    TexWrite(kStatement);
    TexWriteLn("\\par");
  }

  ClearPoints(7);
  for (int i = 1; i <= m.pointCount; ++i) {
    PointX[i] = m.x[i];
    PointY[i] = m.y[i];
  }
  PictureWidth = 145;
  // A support on the lowest hinge reaches 10.5 units below it, a hanging one
  // on the topmost as far above: the hinges keep to 68 units and the picture
  // starts 11 below them, so neither reaches the box's title or the data.
  PictureHeight = 68;
  FitPointsToPicture(m.pointCount, 0);
  BeginPicture(150, 90, -15, -11);
  gMarks = LabelPlacer();
  gMarks.KeepAnglesClear();
  Joint(kA);
  SetLineWidth(10);
  Bar(kO, kA);
  switch (m.scheme) {
    case 1:
      Figure1(m);
      break;
    case 2:
      Figure2(m);
      break;
    case 3:
      Figure3(m);
      break;
    case 4:
      Figure4(m);
      break;
    default:
      Figure5(m);
      break;
  }
  SetLineWidth(10);
  Bar(kB, kC);
  SetLineWidth(1);
  Joint(kB);
  gMarks.Flush();
  EndPicture();

  WriteData(m);
}
