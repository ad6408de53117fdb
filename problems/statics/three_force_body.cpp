// Three-force body ("Статика" tab, problem 3): fifteen bodies, each held by
// a hinge A and a support of known direction at B under one load.
#include "problems/statics/three_force_body.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/framekit.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Vec {
  double x = 0, y = 0;
};

// The variant's body. Lengths are picture units, one to the centimetre; C
// (on the load's line) and B (where the support acts) are relative to the
// hinge A, the moment point.
struct Body {
  int p = 0;              // the load, kN
  double alpha = 0;       // radians
  int theta = 0;          // degrees
  std::string angleText;  // theta in decimal
  int ell = 0;            // the main length
  double d = 0, h = 0;    // extents
  Vec f, c, b;            // load, its point, the support's point
  double phi = 0;         // direction of the support's reaction
  char l1 = 'A', l2 = 'B', l3 = 'C';
  double sqrt3 = 0;
  int dx = 0, dy = 0;  // picture offsets
};

Body g;

int P(int k) {
  const int p[] = {VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                   VariantParam5, VariantParam6, VariantParam7};
  return p[k - 1];
}

std::string Letter(char c) { return std::string("$") + c + "$"; }

// The angles' names and P's letter are written once the whole figure is.
std::vector<LaterText> gLater;

void DrawArcNamedLater(const std::string& text, double cx, double cy, double a1, double a2,
                       double r) {
  DrawArc(0, cx, cy, a1, a2, r);
  const double m = (a1 + a2) / 2;
  LaterText t{"{\\scriptsize " + text + "}",
              {{cx - 5.5 + (r + 6.5) * std::cos(m), cy - 2.5 + (r + 4.5) * std::sin(m)}}};
  const std::vector<std::pair<double, double>> out = ArcNamePuts(r, a1, a2, cx, cy, true);
  t.puts.insert(t.puts.end(), out.begin() + 1, out.end());
  gLater.push_back(t);
}

void DrawLoadLater(int dx, int dy, double x, double y, double len, double lx, double ly) {
  DrawRedThickVector(dx, dy, x, y, len);
  gLater.push_back({"{\\small \\Blue{$\\vec P$}}", {{lx, ly}}, true, x, y, dx * len, dy * len});
}

// The weightless rod from the ground to the body at (x, y): its hinge on
// the ground, its angle to the horizontal marked there; phi runs from the
// ground towards the body.
void Statics03DrawSupportRod(double x, double y) {
  const int v4 = P(4);
  g.theta = v4 == 1 || v4 == 4 ? 30 : 60;
  g.alpha = g.theta * 0.01745329252;
  g.angleText = std::to_string(g.theta);
  DrawCircle(x, y - 1, 3);
  const int s = v4 <= 2 ? -1 : 1;
  // The hinge 22 out from the ring's centre along the printed angle: the rod
  // between them then leans exactly at it.
  const double ox = x + 22 * s * std::cos(g.alpha), oy = y - 1 - 22 * std::sin(g.alpha);
  PutFixedHinge(ox, oy);
  DrawLineTrimmedBoth(ox, oy, x, y - 1, 1.5);
  if (s == -1) {
    DrawArcNamedLater("$" + g.angleText + "^{\\circ}$", ox, oy, 0, g.alpha, 12);
  } else {
    DrawArcNamedLater("$" + g.angleText + "^{\\circ}$", ox, oy, kPi - g.alpha, kPi, 12);
  }
  DrawLine(ox, oy, ox - 18 * s, oy);
  g.phi = s == -1 ? g.alpha : kPi - g.alpha;
}

// Shape 1: bar AC resting on the edge B of a block, hinge A on the floor.
void DrawBarOnBlock() {
  const int v2 = P(2), v4 = P(4);
  const int l0 = 2 * P(3) + 6;
  g.ell = v4 == 2 ? 6 * l0 : static_cast<int>(Round(7.5 * l0));
  g.d = (v4 <= 2 ? 3 : v4 == 3 ? 4 : 5) * l0;
  g.h = static_cast<double>(Round(g.d * std::tan(g.alpha)));
  const double ca = std::cos(g.alpha), sa = std::sin(g.alpha);
  g.c = {g.ell * ca / v2, g.ell * sa / v2};
  // The bar touches the block's edge at the distance d: the rounded h only
  // sizes the drawn block (it is 23 for 23.09 at 30 degrees).
  g.b = {g.d, g.d * std::tan(g.alpha)};
  g.phi = g.alpha + kPi / 2;

  DrawBlock(5, 0, 0, g.alpha, g.ell, 2);
  DrawCircle(-1.5, 0, 3);
  DrawThickLatexLine(1, 0, -4, -2, g.d + 30);
  DrawHatching(static_cast<int>(Round((g.d + 30) / 3)), -4, -2, 1, 0, 3, g.d + 30);
  PutBlueLabel("$C$", g.ell * ca - 2, g.ell * sa + 2);
  PutBlueLabel("$B$", g.d - 7, g.h + 3);
  PutBlueLabel("$A$", -9, 2);
  g.f = {0, static_cast<double>(-g.p)};
  if (v2 == 1) {
    g.f = {static_cast<double>(g.p), 0};
    DrawLoadLater(1, 0, g.c.x, g.c.y, 15, g.c.x + 15, g.c.y - 6);
  }
  FigureSpanX = g.d + 25;
  DimScale = 1;
  DrawBlock(5, g.d, -2, 0, 20, g.h + 2);
  SetLineWidth(8);
  DrawSlopeLine(g.d + 5, -4, 0, 1, 4);
  DrawSlopeLine(g.d + 15, -4, 0, 1, 4);
  SetLineWidth(2);
  if (v4 != 4) {
    DrawVerticalDimension(-1, -1, g.h - 1, FigureSpanX);
  } else {
    DrawArcNamedLater("$30^{\\circ}$", -1, -1, 0, kPi / 6, 12);
  }
  DrawHorizontalDimension(0, g.d, -14);
}

// Shape 2: bar AC held at its middle B by a rod BD from the floor.
void DrawBarOnRod() {
  const int v2 = P(2), v4 = P(4);
  const int l0 = 5 * P(3) + 8;
  g.ell = (v4 == 2 ? 3 : 4) * l0;
  const double ca = std::cos(g.alpha), sa = std::sin(g.alpha);
  g.d = static_cast<double>(Round(0.5 * g.ell * ca));
  g.h = static_cast<double>(Round(0.5 * g.ell * sa));
  // The answers belong to the data the student has: the printed AD = 2d and
  // CD = 2h, or the marked angle when they are not printed. The rod runs
  // from D, under C, to the middle B of AC.
  const bool lengthsPrinted = v4 == 2 || v4 == 3;
  const double bx = lengthsPrinted ? g.d : 0.5 * g.ell * ca;
  const double by = lengthsPrinted ? g.h : 0.5 * g.ell * sa;
  g.c = {2 * bx, 2 * by};
  g.b = {bx, by};
  g.phi = std::atan2(by, -bx);

  // The bar runs from A to C as the data place them, its lower face on AC;
  // the rings are the joints themselves: A and D on the floor, B on the
  // bar, so the rod leans as AD and CD say.
  const double d = g.d, h = g.h;
  DrawBlock(5, 0, 0, std::atan2(by, bx), 2 * Hypot(bx, by), 2);
  DrawCircle(0, 0, 3);
  DrawThickLatexLine(1, 0, -4, -2, 2 * d + 10);
  DrawHatching(static_cast<int>(Round((2 * d + 10) / 3)), -4, -2, 1, 0, 3, 2 * d + 10);
  PutBlueLabel("$C$", 2 * bx - 3, 2 * by + 2);
  PutBlueLabel("$B$", d - 7, h + 3);
  PutBlueLabel("$D$", 2 * d + 2, 3);
  DrawCircle(bx, by, 3);
  DrawCircle(2 * bx, 0, 3);
  DrawLineTrimmedBoth(bx, by, 2 * bx, 0, 1.5);
  PutBlueLabel("$A$", -10, 3);
  if (v2 == 1) {
    g.f = {static_cast<double>(g.p), 0};
    DrawLoadLater(1, 0, 2 * bx, 2 * by, 14, 2 * d + 5, 2 * h - 10);
  } else {
    g.f = {0, static_cast<double>(-g.p)};
    DrawLoadLater(0, -1, 2 * bx, 2 * by, 15, 2 * d + 3, 2 * h - 8);
  }
  FigureSpanX = d + 25;
  DimScale = 1;
  if (v4 == 1) DrawArcNamedLater("$45^{\\circ}$", -1, -1, 0, kPi / 4, 12);
  if (v4 == 4) DrawArcNamedLater("$30^{\\circ}$", -1, -1, 0, kPi / 6, 12);
}

// Shapes 3 to 6: vertical bar on a hinge A, held by an inclined rod DB.
void DrawPostOnRod(int shape) {
  const int v2 = P(2);
  if (P(4) == 4) g.alpha = shape <= 4 ? kPi / 6 : kPi / 3;
  g.ell = static_cast<int>(Round(27 / std::sin(g.alpha)));
  g.d = g.ell * std::cos(g.alpha) * (shape >= 5 ? 2 : 1);
  g.h = g.ell * std::sin(g.alpha);
  const int s = shape == 3 || shape == 6 ? 1 : -1;
  const double xd = s == 1 ? 2 * g.d : 0;
  const double yb = shape <= 4 ? g.h : 2 * g.h;
  g.c = {0, 3 * g.h - yb};
  g.b = {0, yb};
  g.f = {static_cast<double>((3 - 2 * v2) * g.p), 0};
  g.phi = shape == 4 || shape == 5 ? g.alpha : kPi - g.alpha;

  // The post stands on its axis x = d: the hinge's pin at its foot A, the
  // rod's ring at B on it, so AB and AD are drawn as printed.
  const double d = g.d;
  DrawBlock(5, d + 1, 0, kPi / 2, 2 * g.h, 2);
  PutFixedHinge(d, 0);
  PutBlueLabel("$A$", d + 3, -2);
  PutBlueLabel("$D$", xd + 6 * s - 4, -3);
  DrawCircle(d, yb, 3);
  PutFixedHinge(xd, 0);
  DrawLineTrimmedBoth(xd, 0, d, yb, 1.5);
  PutBlueLabel("$C$", d - 10, g.c.y);
  PutBlueLabel("$B$", s == 1 ? d - 11 : d + 2, yb + 3);
  DrawLoadLater(3 - 2 * v2, 0, d + 1 + 15 * (v2 - 1), g.c.y, 15, d + 7, g.c.y + 1);
  if (P(4) != 4) return;
  switch (shape) {
    case 3:
      DrawArcNamedLater("$30^{\\circ}$", xd, 0, 5 * kPi / 6, kPi, 12);
      DrawLine(xd - 1, 0, xd - 14, 0);
      break;
    case 4:
      DrawArcNamedLater("$30^{\\circ}$", xd, 0, 0, kPi / 6, 12);
      DrawLine(xd + 1, 0, xd + 14, 0);
      break;
    case 5:
      DrawArcNamedLater("$60^{\\circ}$", xd, 0, 0, kPi / 3, 12);
      DrawLine(xd + 1, 0, xd + 14, 0);
      break;
    default:
      DrawArcNamedLater("$60^{\\circ}$", xd, 0, 2 * kPi / 3, kPi, 12);
      DrawLine(xd - 1, 0, xd - 14, 0);
      break;
  }
}

// Shape 7: horizontal beam AB on a hinge A, its end B on a smooth incline.
void DrawBeamOnIncline() {
  g.ell = 80;
  g.theta = 15 * P(3) + 15;
  g.angleText = std::to_string(g.theta);
  g.alpha = g.theta * 0.01745329252;
  g.phi = g.alpha + kPi / 2;
  g.b = {static_cast<double>(g.ell), 0};
  const double ca = std::cos(g.alpha), sa = std::sin(g.alpha);
  DrawBlock(5, 0, 20, 0, g.ell, 2);
  PutFixedHinge(-0.5, 20);
  const double ex = g.ell - 5 * ca, ey = 20 - 5 * sa;
  const double gx = g.ell - 20 * ca, gy = 20 - 20 * sa;
  DrawPolarLine(gx, gy, g.alpha, 30);
  // Steeper inclines take vertical strokes; the flag is put back at once so
  // that no later hatching inherits them.
  HatchSlopeFlag = P(3) != 1;
  DrawHatching(8, ex, ey, ca, sa, 4, 15);
  HatchSlopeFlag = false;
  DrawArcNamedLater("$" + g.angleText + "^{\\circ}$", gx, gy, 0, g.alpha, 12);
  DrawLine(gx, gy, gx + 14, gy);
  g.c = {g.ell / 2.0, 0};
  g.f = {0, static_cast<double>(-g.p)};
  if (P(2) == 1) {
    const double at[] = {4.0 * g.ell / 7, g.ell / 3.0, 2.0 * g.ell / 3, 3.0 * g.ell / 5};
    g.c.x = at[P(4) - 1];
    PutBlueLabel("$C$", g.c.x - 4, 25);
    DrawRedThickVector(0, -1, g.c.x, 20, 15);
    PutBlueLabel("$P$", g.c.x + 2, 5);
  }
  PutBlueLabel("$A$", -4, 25);
  PutBlueLabel("$B$", g.ell - 6, 25);
}

// Shapes 8, 11, 12: triangular plate, a hinge at one base corner and a
// support rod at the other.
void DrawTriangle(int shape) {
  const int v2 = P(2);
  g.ell = 50;
  const double l = g.ell;
  g.b.y = 0;
  g.l1 = 'A', g.l2 = 'B';
  double xs = l;
  if (shape == 8) {
    g.c = {l / 2, 0.866 * l};
    g.b.x = l;
  } else if (shape == 11) {
    g.c = {l, g.sqrt3 * l / 3};
    g.b.x = l;
  } else {
    // The apex stands above A; only C's height enters the answers, the load
    // being horizontal, so C keeps the drawing's x.
    g.l1 = 'B', g.l2 = 'A';
    xs = 0;
    g.c = {l, g.sqrt3 * l / 3};
    g.b.x = -l;
  }
  SetLineWidth(6);
  MoveTo(0, 10);
  LineTo(g.c.x, g.c.y + 10);
  LineTo(l, 10);
  LineTo(0, 10);
  SetLineWidth(2);
  PutFixedHinge(l - xs, 9);
  Statics03DrawSupportRod(xs, 10);
  g.f = {static_cast<double>((3 - 2 * v2) * g.p), 0};
  DrawLoadLater(3 - 2 * v2, 0, g.c.x + 15 * (v2 - 1), g.c.y + 10, 15, g.c.x + 10, g.c.y + 10);
  PutBlueLabel("$C$", g.c.x - 3, g.c.y + 12);
  PutBlueLabel(Letter(g.l1), -10, 8);
  PutBlueLabel(Letter(g.l2), l + 2, 12);
  if (shape != 8) DrawArcNamedLater("$30^{\\circ}$", 0, 10, 0, kPi / 6, 12);
}

// Shapes 9 and 14: rectangular plate hung from a hinge A at its upper right
// corner, a support rod at a lower corner.
void DrawHungPlate(int shape) {
  const int v3 = P(3);
  g.l3 = 'C', g.l2 = 'B';
  g.ell = v3 == 3 ? 30 : 70;
  const double w = g.ell;
  double hh = 0;
  if (shape == 9) {
    hh = v3 == 1 ? w / 2 : v3 == 2 ? w / g.sqrt3 : w * g.sqrt3;
  } else {
    hh = v3 == 1 ? w / 2 : v3 == 2 ? 2 * w / 3 : 2 * w;
  }
  g.h = hh;
  SetLineWidth(8);
  MoveTo(0, 10);
  LineTo(w, 10);
  LineTo(w, hh + 10);
  LineTo(0, hh + 10);
  LineTo(0, 10);
  SetLineWidth(2);
  DrawDashedLine(7, 0, 10, w, hh + 10);
  DrawDashedLine(7, 0, hh + 10, w, 10);
  PutUpHinge(w, hh + 11);
  g.b.y = -hh;
  if (shape == 9) {
    g.b.x = 0;
  } else {
    g.b.x = -w;
    g.l2 = 'C', g.l3 = 'B';
  }
  Statics03DrawSupportRod(g.b.x + w, 10);
  g.f = {0, static_cast<double>(g.p)};
  g.c = {-w / 2, -hh};
  if (P(2) == 1) {
    DrawLoadLater(0, 1, w / 2, hh / 2 + 10, hh / 2 - 2, w / 2 + 1, hh / 2 + 17);
  } else {
    g.f.y = -g.p;
  }
  PutBlueLabel("$A$", w + 2, hh + 5);
  PutBlueLabel(Letter(g.l2), w + 2, 12);
  PutBlueLabel(Letter(g.l3), -10, 12);
  PutBlueLabel("$D$", -10, hh + 5);
}

// Shapes 10 and 13: bent bar, an upright and a horizontal part, a hinge at
// one end and a support rod at the other.
void DrawBentBar(int shape) {
  const int v2 = P(2), v3 = P(3);
  g.l1 = 'A', g.l2 = 'B';
  const double hh = 30 - 5 * v3;
  g.h = hh;
  g.ell = static_cast<int>(Round(hh * (v3 + 2)));
  const double l = g.ell, top = hh + 10;
  SetLineWidth(8);
  MoveTo(0, 10);
  LineTo(0, top);
  LineTo(l, top);
  SetLineWidth(2);
  if (shape == 10) {
    Statics03DrawSupportRod(l, top);
    PutFixedHinge(0, 9);
    g.c = {hh, hh};
    g.b = {l, hh};
  } else {
    g.l1 = 'B', g.l2 = 'A';
    Statics03DrawSupportRod(0, 9);
    PutFixedHinge(l, top);
    g.c = {hh - l, 0};
    g.b = {-l, -hh};
  }
  g.f = {0, static_cast<double>((2 * v2 - 3) * g.p)};
  DrawLoadLater(0, 2 * v2 - 3, hh, top - 15 * (v2 - 1), 15, hh + 2, top - 11);
  PutBlueLabel(Letter(g.l1), -10, 8);
  PutBlueLabel("$D$", -10, top + 2);
  PutBlueLabel("$C$", hh - 4, top + 2);
  PutBlueLabel(Letter(g.l2), l - 4, top + 2);
}

// Shape 15: rectangular plate ABCD leaning at B against a smooth wall, held
// by a thread MN from the middle N of BC; A rests on nothing. The weight
// acts at the centre, over A; the wall pushes level at B. The moment point
// is N: the thread's pull takes the place of a hinge's reaction there, so
// R_A is the thread's tension and R_B the wall's pressure.
void DrawLeaningPlate() {
  // The picture is opened once its body is written and its height known.
  const std::size_t body = TexFile.Mark();
  g.theta = static_cast<int>(Round(g.alpha * 57.29577951));
  g.angleText = std::to_string(g.theta);
  g.d = 50 - 5 * P(4);
  g.h = g.d / std::tan(g.alpha);
  g.ell = static_cast<int>(Round(Hypot(g.d, g.h)));
  const double ca = std::cos(g.alpha), sa = std::sin(g.alpha), d = g.d, h = g.h;
  const double l = g.ell;
  g.f = {0, static_cast<double>(-g.p)};
  // Relative to N = B + (d/2)(cos a, sin a): the centre lies h/2 on from N
  // along BA, B lies d/2 back along CB; the wall's reaction is horizontal.
  g.c = {h * sa / 2, -h * ca / 2};
  g.b = {-d * ca / 2, -d * sa / 2};
  g.phi = 0;

  SetLineWidth(6);
  DrawBlock(5, h * sa, 0, g.alpha, d, h);
  DrawArcWithText(0, "$\\alpha$", 1, 0, h * ca, 3 * kPi / 2, g.alpha + 3 * kPi / 2, 12);
  DrawLatexLine(0, 1, 0, 0, l + 5);
  SetLineWidth(2);
  DrawHatching(static_cast<int>(Round(l / 3)), 0, 0, 0, 1, 3, l + 5);
  PutBlueLabel("$D$", 2 * h * sa + 2, d * sa);
  PutBlueLabel("$C$", h * sa - 4, l + 2);
  PutBlueLabel("$B$", -10, h * ca + 2);
  // The thread from the wall at C's height to N, the middle of BC: its line
  // meets the weight's and the wall's reaction's at one point.
  const double top = h * ca + d * sa;
  const double nx = h * sa / 2, ny = top - d * sa / 2;
  DrawLine(0, top, nx, ny);
  // The thread's ends by the figure as drawn: the thread leaves N at a
  // slant that may run into a letter written above it, and the wall ends
  // at M; A under the plate's foot, where its edges may reach.
  LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
  for (const auto& [name, x, y, putX, putY] :
       {std::tuple{"$N$", nx, ny, nx - 2, ny + 4}, std::tuple{"$M$", 0.0, top, -10.0, l + 2},
        std::tuple{"$A$", h * sa, 0.0, h * sa, -6.0}}) {
    const LabelPlace p =
        drawn.PlaceTextByPoint(std::string("\\small \\Blue{") + name + "}", putX, putY, x, y);
    PutBlueLabel(name, p.x, p.y);
  }
}

// The moment equation about A gives N along phi at B; the force sum gives
// the hinge's reaction (the thread's pull for the leaning plate). R_B is
// keyed as the statement prints it: positive when the support rod is
// stretched or the smooth support presses on the body. phi runs from a
// rod's base towards the body (N > 0 pushes) and along a smooth support's
// normal into the body (N > 0 presses).
void Solve(int shape) {
  const Body& b = g;
  const double n =
      (b.f.x * b.c.y - b.f.y * b.c.x) / (b.b.x * std::sin(b.phi) - b.b.y * std::cos(b.phi));
  const double rax = -b.f.x - n * std::cos(b.phi), ray = -b.f.y - n * std::sin(b.phi);
  const bool rod = shape != 1 && shape != 7 && shape != 15;
  const double ra = Hypot(rax, ray), rb = rod ? -n : n;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&$" + Str(ZeroIfTiny(ra), 9, 3) + "$&$" +
              Str(ZeroIfTiny(rb), 9, 3) + "$ ");
}

void Statics03DrawAndSolve(int shape) {
  g.f = {};
  const double alphas[] = {kPi / 4, std::atan(4.0 / 3), std::atan(3.0 / 4), kPi / 6};
  g.alpha = alphas[P(4) - 1];
  HatchSlopeFlag = false;
  SetLineWidth(2);
  const std::size_t body = TexFile.Mark();
  gLater.clear();
  switch (shape) {
    case 1:
      DrawBarOnBlock();
      break;
    case 2:
      DrawBarOnRod();
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      DrawPostOnRod(shape);
      break;
    case 7:
      DrawBeamOnIncline();
      break;
    case 8:
    case 11:
    case 12:
      DrawTriangle(shape);
      break;
    case 9:
    case 14:
      DrawHungPlate(shape);
      break;
    case 10:
    case 13:
      DrawBentBar(shape);
      break;
    default:
      DrawLeaningPlate();
      break;
  }
  LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
  PutLaterTexts(drawn, gLater);
  gLater.clear();
  Solve(shape);
}

void Statics03WriteLoadLine() { TexTextNumLn(P(2) == 2 ? " ${G=" : " ${P=", "}$~кН%", g.p); }

void WriteData(int shape) {
  const int v2 = P(2), v3 = P(3), v4 = P(4);
  switch (shape) {
    case 1:
      Statics03WriteLoadLine();
      TexWrite(", ");
      TexTextNumLn(" $AC=", "$~см", g.ell);
      break;
    case 2:
      if (v4 == 2 || v4 == 3) {
        TexTextNumLn(" ${P=", "}$~кН, $AB{=}BD{=}CB$,", g.p);
        TexTextNumLn(" $AD=", "$~см,  ", 2 * g.d);
        TexTextNumLn(" $CD=", "$~см.", 2 * g.h);
      } else {
        TexTextNumLn(" ${P=", "}$~кН, $AB{=}BD{=}CB$", g.p);
      }
      break;
    case 3:
    case 4:
    case 5:
    case 6: {
      TexTextNumLn(" $P=", "$~кН, ", g.p);
      const char* ratios[] = {"$AB{=}AD$, ", "$3AB{=}4AD$, ", "$4AB{=}3AD$, "};
      if (v4 <= 3) TexWrite(ratios[v4 - 1]);
      TexWrite(shape <= 4 ? " $AB{=}BC$" : " $AC{=}BC$");
      break;
    }
    case 7: {
      Statics03WriteLoadLine();
      // The weight G (v2 = 2) comes with no ratio, and then with no comma.
      const char* ratios[] = {"$ 3AC=4CB$", " $2AC=CB$", " $AC=2CB$", "$ 2AC=3CB$"};
      if (v2 == 1) TexWrite(std::string(", ") + ratios[v4 - 1]);
      break;
    }
    case 8:
    case 11:
    case 12:
      // The ratio follows the load on the same line: a line end before its
      // comma would print as a space.
      if (shape == 8) {
        TexTextNum(" ${P=", "}$~кН, $AB{=}BC{=}CA$", g.p);
      } else {
        TexTextNumLn(" ${P=", "}$~кН", g.p);
      }
      break;
    case 9:
    case 14: {
      Statics03WriteLoadLine();
      TexWrite(", ");
      const std::string l2(1, g.l2);
      const char* first9[] = {" $2A", " $\\sqrt{3}A", " $A"};
      const char* last9[] = {"=BC$", "=BC$", "=\\sqrt{3}BC$"};
      const char* first14[] = {" $2A", " $3A", " $A"};
      const char* last14[] = {"=BC$", "=2BC$", "=2BC$"};
      TexWrite(shape == 9 ? first9[v3 - 1] + l2 + last9[v3 - 1]
                          : first14[v3 - 1] + l2 + last14[v3 - 1]);
      break;
    }
    case 10:
    case 13: {
      const std::string l1(1, g.l1), l2(1, g.l2);
      TexTextNumLn(" $P=", "$~кН, $" + l1 + "D{=}DC$,  ", g.p);
      TexTextNumLn("$" + l2 + "D{=}", l1 + "D$. ", v3 + 2);
      break;
    }
    default: {
      TexTextNumLn("  ${G=", "}$~кН, ", g.p);
      TexTextNumLn(" $BN=", "$~см, ", g.d / 2);
      TexTextNumLn(" $NC=", "$~см, ", g.d / 2);
      const char* ratios[] = {"$AD{=}DC$", "$3AD{=}4DC$", "$4AD{=}3DC$", "$\\sqrt{3}AD{=}DC$"};
      TexWrite(ratios[v4 - 1]);
      if (v4 == 2 || v4 == 3) {
        TexTextNumLn(", $\\sin\\alpha=", "$", std::sin(g.alpha));
      } else {
        TexTextNumLn(", $\\alpha=", "^\\circ$", g.theta);
      }
      break;
    }
  }
}

}  // namespace

void Statics03Head() {
  VariantBoxWidth = 205;
  BlockCentered = false;  // the bodies' blocks are drawn from a corner
  OpenAnswerTable(3);
  TexWriteLnAns("  &\\mc{$ R_A$}&\\mc{$ R_B$}\\\\\\hline");
  TexWriteLn(
      "Тело находится в равновесии под действием трех  сил, одна  из  которых  известный вес "
      "тела $G$ или внешняя нагрузка $P$,");
  TexWriteLn("другая --- реакция опоры в точке $B$ (гладкая опора или опорный стержень)");
  TexWriteLn(
      "с известным направлением, а  третья  --- реакция неподвижного шарнира $A$ (пластину, "
      "опертую в точке $B$ о гладкую стену, вместо шарнира держит нить $MN$).");
  TexWriteLn(
      "Используя теорему о трех силах, найти модуль $R_A$ реакции шарнира (или натяжение нити "
      "$MN$) и реакцию $R_B$ (в кН); $R_B$ положительна, если опорный стержень растянут либо "
      "гладкая опора давит на тело. Размеры указаны в см.");
  CiteTextbookA(26);
}

void Statics03Variant() {
  const int shape = P(1);
  g = Body{};
  g.sqrt3 = std::sqrt(3.0);
  PictureHeight = 60;
  PictureWidth = 130;
  g.p = P(6);
  TexWrite("\\begin{center}");
  if (shape >= 3 && shape <= 6 && P(4) == 2) g.dx = -25;
  if (shape == 7 || shape == 10 || shape == 12 || shape == 13) g.dx = 25;
  if (shape == 9 || shape == 11 || shape == 14) g.dx = 10;
  if (shape == 13) g.dy = -15;
  if (shape == 14) g.dy = 5;
  double x0 = g.dx - 15, y0 = g.dy;
  if (shape == 1) x0 = g.dx - 5;
  if (shape == 3 || shape == 6) x0 = 10 * shape + g.dx - 5;
  if (shape == 9) x0 = g.dx - 18, y0 = g.dy + 7;
  if (shape == 15) y0 = g.dy + 10;
  // The bodies reach up to 21 units over the picture's usual height: it is
  // raised to hold them under the heading (where a student's name stands).
  WritePictureHoldingInk(40, PictureHeight - 5, x0, y0, [shape] { Statics03DrawAndSolve(shape); });
  TexWrite("\\end{center}\\vskip3mm\\hfill\\parbox[b]{185pt}{\\small");
  TexWrite("\\vskip2mm\\hfill");
  WriteData(shape);
  TexWriteLn("\\par}");
}
