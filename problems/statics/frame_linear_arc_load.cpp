// Composite frame with a linear and an arc load ("Статика" tab, problem 9).
#include "problems/statics/frame_linear_arc_load.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/figstate.h"
#include "figures/framekit.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = 0.01745329252;

// Points: 1 A, 2 B, 3 C, 4 D, 5 E, 6 O (the arc's centre), 7 where the
// resultant of the triangular load acts. Force entries 6 and 7 hold the
// resultants of the arc load (at O) and of the triangular load.
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kO = 6, kQ1 = 7;

enum class Supports { kHingeTwoRollers, kTwoHinges, kClampA, kClampE };

// Answer cells in their order.
enum Cell { kXA, kYA, kYD, kXE, kYE, kM };

struct Frame {
  int s = 0, ab = 0, bc = 0, de = 0, r = 0, q1 = 0, q2 = 0, alpha = 0;
  bool verticalDE = false;
  double phi0 = 0;  // where the arc starts, radians; it runs a quarter turn on
  Supports supports = Supports::kTwoHinges;
  std::array<std::string, 6> cells;
  // Where the letters q_1 and A were put: O keeps off them.
  double q1x = 0, q1y = 0, ax = 0, ay = 0;
};

Frame g;

// q_2, O, D and E are written once the whole figure is drawn (the supports,
// the angle's mark at B), each at its place when clear, else at the nearest
// clear one by what it names.
std::vector<LaterText> gLater;

// \put points of a letter on rings round the point (x, y), 16 directions each.
void AddPutsAround(LaterText& t, double x, double y) {
  for (const double ring : {7.0, 9.0, 11.0}) {
    for (int k = 0; k < 16; ++k) {
      const double a = k * kPi / 8;
      // From the letter's middle, about 2.5 right of and 2 over its point.
      t.puts.push_back({x + ring * std::cos(a) - 2.5, y + ring * std::sin(a) - 2});
    }
  }
}

int P(int k) {
  const int p[] = {VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                   VariantParam5, VariantParam6, VariantParam7};
  return p[k - 1];
}

int PrintedNumber() { return FirstVariantNo + VariantIndex - 1; }

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// A computed cell: width 9 with 3 decimals, of which 8 characters stay.
std::string CellText(double v) { return Str(ZeroIfTiny(v), 9, 3).substr(0, 8); }

void DeriveValues() {
  const int p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4), p5 = P(5);
  g = Frame{};
  g.s = 3 - p2;
  g.ab = p2 + 5;
  if (p1 == 3 && p2 == 1) g.ab = 9;
  if (p1 == 1 && p2 == 2) g.ab = p3 + 7;
  g.bc = g.s + 7;
  if (p1 == 4) g.bc = static_cast<int>(Round(g.ab * 1.1547344110854503)) + 2;
  g.de = p4 + 4;
  g.r = P(7) + 5;
  g.q1 = 10 - p5 + P(6);
  g.q2 = 2 * g.s + p5;
  g.alpha = p5 <= 2 ? 30 : p5 <= 4 ? 45 : p5 <= 6 ? 60 : 90;
  g.verticalDE = p3 == 2 && p4 == 1;
  if (p5 <= 3 && p2 == 1 && (p4 == 2 || p3 == 1)) {
    g.supports = Supports::kHingeTwoRollers;
  } else if (p5 <= 4) {
    g.supports = Supports::kTwoHinges;
  } else {
    g.supports = p5 == 5 || p5 == 7 ? Supports::kClampA : Supports::kClampE;
  }
  g.cells.fill("  -  ");
}

// The three hinges A, C, E of the arch within about 6 degrees of one line
// (the sine of the angle between CA and CE under 0.1): its reactions would
// run to many times the loads. Points in metres.
bool HingesNearlyInLine() {
  const double ax = X(kA) - X(kC), ay = Y(kA) - Y(kC), ex = X(kE) - X(kC), ey = Y(kE) - Y(kC);
  return std::fabs(ax * ey - ay * ex) < 0.1 * std::hypot(ax, ay) * std::hypot(ex, ey);
}

// Points 1..5 in metres, fitted into the picture; D and E moved off the
// hinge circle at C, and the arc's centre and start.
void PlacePoints() {
  const int p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4), s = g.s;
  ClearPoints(7);
  const double t1 = 90.0 * (p1 - 2) * kDegree, t2 = 60.0 * (p2 - 1.5) * kDegree;
  PointX[kB] = g.ab * std::cos(t1);
  PointY[kB] = g.ab * std::sin(t1);
  PointX[kC] = X(kB) + g.bc * std::cos(t2);
  PointY[kC] = Y(kB) + g.bc * std::sin(t2);
  PointX[kD] = X(kC) + g.r;
  PointY[kD] = Y(kC) + g.r * (2 * s - 3);
  if (g.verticalDE) {
    PointX[kE] = X(kD);
    PointY[kE] = Y(kD) + (3 - 2 * s) * g.de;
  } else {
    PointX[kE] = X(kD) + (2 * p4 - 3) * g.de;
    PointY[kE] = Y(kD);
  }
  if (g.supports == Supports::kTwoHinges && HingesNearlyInLine()) DrawRejected = true;
  FitPointsToPicture(5, 0);
  // The arc starts at the rim of the hinge circle at C.
  if (p3 == 1) {
    PointX[kD] += 1.5;
    PointX[kE] += 1.5;
    PointX[kO] = X(kC) + 1.5;
    PointY[kO] = Y(kD);
    g.phi0 = -90.0 * (s - 1) * kDegree;
  } else {
    PointY[kD] += (2 * s - 3) * 1.5;
    PointY[kE] += (2 * s - 3) * 1.5;
    PointX[kO] = X(kD);
    PointY[kO] = Y(kC) + (2 * s - 3) * 1.5;
    g.phi0 = 90.0 * (3 - s) * kDegree;
  }
}

// How far the load's diagram keeps off a clamp at its first point.
constexpr double kLoadOffClamp = 2;

// The triangular load q1 on AB, its maximum at the first point for flip +1
// and at the second for -1, the arrows along side times the left normal of
// AB. Its resultant goes to force entry 7 at point 7; the answer row starts.
void Statics09DrawLinearLoad(int a, int b, int flip, int side) {
  const double len = RoundedDistance(a, b);
  const double dx = X(b) - X(a), dy = Y(b) - Y(a);
  const double ux = dx / len, uy = dy / len, nx = -uy * side, ny = ux * side;
  const auto n = Round(len / 6);
  PointX[kQ1] = X(a) + dx * (3 - flip) / 6;
  PointY[kQ1] = Y(a) + dy * (3 - flip) / 6;
  // A clamp at the first point has its ground across the bar there, where
  // the largest arrow would run along it: the diagram starts a little off.
  const double off = flip == 1 && g.supports == Supports::kClampA ? kLoadOffClamp / len : 0;
  const double ax = X(a) + dx * off, ay = Y(a) + dy * off;
  SetLineWidth(2);
  for (std::int64_t k = flip == 1 ? 0 : 1; k <= (flip == 1 ? n - 1 : n); ++k) {
    const double t = static_cast<double>(k) / static_cast<double>(n);
    const double h = 12 * (flip == 1 ? 1 - t : t);
    const double at = off + (1 - off) * t;
    DrawArrowLine(X(a) + dx * at, Y(a) + dy * at, h * nx, h * ny);
  }
  if (flip == 1) {
    DrawLine(X(b), Y(b), ax + 12 * nx, ay + 12 * ny);
  } else {
    DrawLine(X(a), Y(a), X(b) + 12 * nx, Y(b) + 12 * ny);
  }
  SetLineWidth(1);
  if (flip == 1) {
    g.q1x = X(a) + 16 * nx + 3 * ux, g.q1y = Y(a) + 16 * ny + 3 * uy - 1;
  } else {
    g.q1x = X(b) + 16 * nx - 3 * ux, g.q1y = Y(b) + 16 * ny - 3 * uy;
  }
  PutLabel("$q_1$", g.q1x, g.q1y);
  PointForceX[kQ1] = g.q1 / 2.0 * side * -dy / DimScale;
  PointForceY[kQ1] = g.q1 / 2.0 * side * dx / DimScale;
  TexWriteAns("$" + Str(PrintedNumber(), 2));
}

// The uniform radial load q2 on the arc from its start over alpha degrees:
// the arrows outside the arc for radial +1, inside for -1, pointing away
// from O when sense·radial is +1. Its resultant, through O, goes to force
// entry 6.
void Statics09DrawArcLoad(int alpha, int radial, int sense) {
  const double r = g.r * DimScale, a = alpha * kDegree;
  const auto m = Round(r * a / 8);
  const double step = a / static_cast<double>(m), d = 10.0 * radial;
  // The member DE leaves D along the radius, outward or inward: an arrow at
  // D on its side would lie along the bar. That arrow stands a little into
  // the load instead (half a step, 4 units of arc at most).
  const double de = std::hypot(X(kE) - X(kD), Y(kE) - Y(kD));
  const double ux = (X(kE) - X(kD)) / de, uy = (Y(kE) - Y(kD)) / de;
  SetLineWidth(2);
  TexWrite("\\Red{");
  for (std::int64_t k = 0; k <= m; ++k) {
    double phi = g.phi0 + static_cast<double>(k) * step;
    const double from = r - (sense - 1) * d / 2;
    const bool atD =
        std::hypot(X(kO) + r * std::cos(phi) - X(kD), Y(kO) + r * std::sin(phi) - Y(kD)) < 0.5;
    if (atD && radial * (ux * std::cos(phi) + uy * std::sin(phi)) > 0.99) {
      phi += (k == 0 ? 1 : -1) * std::min(step / 2, 4 / r);
    }
    DrawArrowLine(X(kO) + from * std::cos(phi), Y(kO) + from * std::sin(phi),
                  sense * d * std::cos(phi), sense * d * std::sin(phi));
  }
  DrawArc(0, X(kO), Y(kO), g.phi0, g.phi0 + a, r + d);
  const double mid = g.phi0 + a / 2;
  // By the arrows' ends, at their middle first, else farther along or out.
  LaterText q2{"{\\scriptsize " + LabelColor + "{$q_2$}}", {}};
  for (const double out : {12.5, 15.0, 17.5}) {
    for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
      const double phi = g.phi0 + t * a;
      q2.puts.push_back(
          {X(kO) + (r + out * radial) * std::cos(phi), Y(kO) + (r + out * radial) * std::sin(phi)});
    }
  }
  gLater.push_back(q2);
  TexWrite("}");
  SetLineWidth(1);
  if (P(5) <= 6) {
    PutLabel("$K$", X(kO) + (r - 0.75 * d) * std::cos(g.phi0 + a),
             Y(kO) + (r - 0.75 * d) * std::sin(g.phi0 + a));
  }
  const double q = 2.0 * g.q2 * g.r * std::sin(a / 2) * sense * radial;
  PointForceX[kO] = q * std::cos(mid);
  PointForceY[kO] = q * std::sin(mid);
}

void PutLabelAt(const char* s, int i, double dx, double dy) { PutLabel(s, X(i) + dx, Y(i) + dy); }

// A, noted for O's letter to keep off it.
void PutLabelA(double dx, double dy) {
  g.ax = X(kA) + dx, g.ay = Y(kA) + dy;
  PutLabel("$A$", g.ax, g.ay);
}

// O beside the arc's centre, on the side away from the arc (left for p3 = 1),
// over the centre; under it, or on the arc's side, where q_1's or A's letter
// is there (a letter's box 7 wide and 6 high from its point).
LaterText LabelO(int p3) {
  const auto meets = [](double x, double y, double ox, double oy) {
    return std::fabs(x - ox) < 7 && std::fabs(y - oy) < 6;
  };
  const double away = -9 + 10 * (p3 - 1), toward = p3 == 1 ? 1 : -9;
  LaterText o{"{\\scriptsize " + LabelColor + "{$O$}}", {}};
  for (const auto& [dx, dy] : {std::pair{away, 2.0}, std::pair{away, -8.0},
                               std::pair{toward, -8.0}, std::pair{toward, 2.0}}) {
    const double x = X(kO) + dx, y = Y(kO) + dy;
    if (meets(x, y, g.q1x, g.q1y) || meets(x, y, g.ax, g.ay)) continue;
    o.puts.push_back({x, y});
  }
  if (o.puts.empty()) o.puts.push_back({X(kO) + away, Y(kO) + 2});
  // Else the nearest clear place round the centre, off the hinge there.
  AddPutsAround(o, X(kO), Y(kO));
  return o;
}

// E's support as the reader sees it: the rings that mark its hinge and
// wheels, and the box its drawing fills (hatching included).
struct SupportMarks {
  std::vector<std::pair<double, double>> rings;
  PlaceBox box;
};

SupportMarks SupportAtE() {
  const double x = X(kE), y = Y(kE);
  const bool fromAbove = g.verticalDE && P(2) == 2;
  SupportMarks m;
  if (g.supports == Supports::kClampE) {
    // A clamp's wall 16 long across the point, hatched 2 units behind it.
    if (g.verticalDE) {
      m.box = P(2) == 1 ? PlaceBox{x - 10, y - 2, x + 8, y} : PlaceBox{x - 8, y, x + 10, y + 2};
    } else {
      m.box = P(4) == 1 ? PlaceBox{x - 2, y - 8, x, y + 10} : PlaceBox{x, y - 10, x + 2, y + 8};
    }
    return m;
  }
  // A hinge's ring at the point, its ground 8.5 units off and hatched 2
  // more; a roller's two wheels between.
  const double up = g.supports == Supports::kHingeTwoRollers || !fromAbove ? -1 : 1;
  m.rings.push_back({x, y});
  if (g.supports != Supports::kTwoHinges) {
    m.rings.push_back({x - 2.8, y + up * 7.25});
    m.rings.push_back({x + 2.8, y + up * 7.25});
  }
  m.box = {x - 10, std::min(y, y + up * 10.5), x + 8, std::max(y, y + up * 10.5)};
  return m;
}

// A dashed radius from O at angle, r long. O may lie by E's support, on
// the level of its ground: the radius then starts past the support, so that
// it does not run along the ground.
void DrawRadius(double angle, double r) {
  const PlaceBox b = SupportAtE().box;
  const double ux = std::cos(angle), uy = std::sin(angle);
  double from = 0;
  for (double t = 0; t < r; t += 0.5) {
    const double x = X(kO) + t * ux, y = Y(kO) + t * uy;
    if (x > b.x0 - 1 && x < b.x1 + 1 && y > b.y0 - 1 && y < b.y1 + 1) from = t + 1.5;
  }
  if (from == 0) {
    DrawDashedRay(7, X(kO), Y(kO), angle, r, 0.5);
  } else if (from < r - 4) {
    const int n = std::max(2, static_cast<int>(Round(7 * (r - from) / r)));
    DrawDashedRay(n, X(kO) + from * ux, Y(kO) + from * uy, angle, r - from, 0.5);
  }
}

// O names a point with no mark of its own: its letter keeps a gap from E's
// support, and stands farther from each of the support's rings than E's
// letter (box b at its \put point e), so that no ring reads as O's.
LaterText LabelOOffSupport(LaterText o, const PlaceBox& b, const LabelPlace& e) {
  const SupportMarks m = SupportAtE();
  const auto gap = [&](double px, double py, double rx, double ry) {
    const double dx = std::max({px + b.x0 - rx, rx - px - b.x1, 0.0});
    const double dy = std::max({py + b.y0 - ry, ry - py - b.y1, 0.0});
    return std::hypot(dx, dy);
  };
  constexpr double kRoom = 1.5;
  std::vector<std::pair<double, double>> kept;
  for (const auto& [px, py] : o.puts) {
    if (px + b.x1 > m.box.x0 - kRoom && px + b.x0 < m.box.x1 + kRoom &&
        py + b.y1 > m.box.y0 - kRoom && py + b.y0 < m.box.y1 + kRoom) {
      continue;
    }
    bool nearer = false;
    for (const auto& [rx, ry] : m.rings)
      nearer = nearer || gap(px, py, rx, ry) < gap(e.x, e.y, rx, ry) + 1;
    if (!nearer) kept.push_back({px, py});
  }
  if (!kept.empty()) o.puts = kept;
  return o;
}

void DrawSupports() {
  const int p1 = P(1), p2 = P(2), p4 = P(4);
  const bool aFromAbove = p1 == 1 || (p1 == 4 && p2 == 2);
  const bool eFromAbove = g.verticalDE && p2 == 2;
  switch (g.supports) {
    case Supports::kHingeTwoRollers:
    case Supports::kTwoHinges:
      aFromAbove ? PutUpHingeAtPoint(kA) : PutFixedHingeAtPoint(kA);
      if (g.supports == Supports::kHingeTwoRollers) {
        PutUpMovableHinge(X(kD), Y(kD) + 1.9);
        PutMovableHinge(X(kE), Y(kE));
      } else {
        eFromAbove ? PutUpHingeAtPoint(kE) : PutFixedHingeAtPoint(kE);
      }
      PutLabelA(p1 == 4 ? 2 : -11, -2);
      break;
    case Supports::kClampA: {
      const char* clamps[] = {"upzadelka", "leftzadelka", "zadelka", "rightzadelka"};
      PutBoxAtPoint(kA, clamps[p1 - 1]);
      eFromAbove ? PutUpMovableHinge(X(kE), Y(kE)) : PutMovableHingeAtPoint(kE);
      const double lx[] = {-8, -9, -8, -7}, ly[] = {-8, -8, 3, p2 == 1 ? -9.0 : 2.0};
      PutLabelA(lx[p1 - 1], ly[p1 - 1]);
      break;
    }
    case Supports::kClampE: {
      aFromAbove ? PutUpMovableHinge(X(kA), Y(kA)) : PutMovableHingeAtPoint(kA);
      if (g.verticalDE) {
        PutBoxAtPoint(kE, p2 == 1 ? "zadelka" : "upzadelka");
      } else {
        PutBoxAtPoint(kE, p4 == 1 ? "leftzadelka" : "rightzadelka");
      }
      const double lx[] = {-10, -10, -9, 3}, ly[] = {0, -2, 3, 0};
      PutLabelA(lx[p1 - 1], ly[p1 - 1]);
      break;
    }
  }
}

void DrawFigure() {
  const int p2 = P(2), p3 = P(3), p4 = P(4), p5 = P(5);
  TexWriteLn("%%%%%%%%%%%%%%%%   Вариант  " + FmtReal(VariantIndex) + "%");
  TexWriteLn("\\vskip8pt");
  // Ten units more than the frame's height: supports hanging from a top
  // point, their hatching and the letters above it reach up to 14 units over
  // the frame, which the 8pt skip alone leaves on the heading.
  BeginPicture(110, DimScale * FigureSpanY + 15, -21, -5);
  const int flip = p5 <= 4 && (P(1) == 2 || P(1) == 4) ? -1 : 1;
  const int side = P(1) == 3 || (P(1) == 4 && p2 == 1) ? -1 : 1;
  Statics09DrawLinearLoad(kA, kB, flip, side);

  SetLineWidth(10);
  DrawBarFromHinge(kB, kA);
  TexWriteLn();
  DrawBarFromHinge(kB, kC);
  TexWriteLn();
  DrawJoint(kC);
  TexWriteLn();
  DrawBarFromHinge(kD, kE);
  TexWriteLn();
  const double r = g.r * DimScale;
  DrawArc(0, X(kO), Y(kO), g.phi0, g.phi0 + kPi / 2, r);
  SetLineWidth(1);
  DrawRadius((2 * p2 - 3) * (3 - 2 * p3) * kPi / 2, r);
  DrawRadius((p3 - 1) * kPi, r);

  PutLabelAt("$B$", kB, -9, -9);
  PutLabelAt("$C$", kC, -8, 2 - 13 * (2 - p2));
  gLater.clear();
  // D at its usual place when clear, else by its point: the arc rising into
  // D can run through the usual place.
  LaterText d{"{\\scriptsize " + LabelColor + "{$D$}}",
              {{X(kD) + 3 - 12 * (p4 - 1), Y(kD) - 9 * (p2 - 1)}}};
  AddPutsAround(d, X(kD), Y(kD));
  LaterText e{"{\\scriptsize " + LabelColor + "{$E$}}",
              {{X(kE) + (g.verticalDE ? 3 : 3 + 11 * (p4 - 2)),
                Y(kE) + (g.verticalDE && p2 == 2 ? -9 : 2)}}};
  AddPutsAround(e, X(kE), Y(kE));
  Statics09DrawArcLoad(g.alpha, 3 - 2 * p3, p5 <= 4 ? 1 : -1);
  DrawSupports();
  const LaterText o = LabelO(p3);
  PutBox(p2 == 1 ? "ugn" : "ugv", X(kB), Y(kB));
  gLater.push_back(d);
  gLater.push_back(e);
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  // E by its ring first: O's places are judged against E's letter.
  const LabelPlace atE = PutLaterTexts(drawn, gLater).back();
  PutLaterTexts(drawn, {LabelOOffSupport(o, drawn.TextBounds(o.content), atE)});
  gLater.clear();
  EndPicture();
}

// A clamp at one support and a vertical roller at the other: the roller's
// body about C gives the roller's reaction (returned), the whole frame about
// the clamp its moment m. Writes "& $Y_E=a/(b)$, $M_A=c+d+e\cdot Y_E$" with
// the roller's body's load at point rollerLoad.
double SolveClamped(int clamp, int roller, int rollerLoad, const std::string& y,
                    const std::string& name, double& m) {
  const auto fmt = [](double v) { return FmtReal(ZeroIfTiny(v)); };
  const double r = -ForceMomentAbout(rollerLoad, kC) / (X(roller) - X(kC));
  m = -((X(roller) - X(clamp)) * r + ForceMomentAbout(kO, clamp) + ForceMomentAbout(kQ1, clamp));
  TexWriteAns2("& $" + y + "=" + fmt(-ForceMomentAbout(rollerLoad, kC)) + "/(" +
               fmt(X(roller) - X(kC)) + ")$, $" + name + "=" +
               LinearForm({{-ForceMomentAbout(kO, clamp), ""},
                           {-ForceMomentAbout(kQ1, clamp), ""},
                           {X(clamp) - X(roller), y}}) +
               "$");
  return r;
}

// Moments about the points of the variant, in metres: the whole frame about
// one support, one body about the hinge C; the reactions into the cells and
// the short solution into the second answer file.
void Statics09Solve() {
  const double shift = 1.5;
  if (P(3) == 1) {
    PointX[kO] = X(kC);
    PointX[kD] -= shift;
    PointX[kE] -= shift;
  } else {
    PointY[kO] = Y(kC);
    PointY[kD] -= (2 * g.s - 3) * shift;
    PointY[kE] -= (2 * g.s - 3) * shift;
  }
  ScalePoints(7);
  TexWriteAns2(Str(PrintedNumber(), 2));
  const auto moment = [](int i, int about) { return ForceMomentAbout(i, about); };
  const double q1x = PointForceX[kQ1], q1y = PointForceY[kQ1];
  const double q2x = PointForceX[kO], q2y = PointForceY[kO];
  double xa = 0, ya = 0, yd = 0, xe = 0, ye = 0, m = 0;
  switch (g.supports) {
    case Supports::kHingeTwoRollers:
      EqName1 = "Y_E";
      EqName2 = "Y_D";
      WriteEquilibriumEquations(X(kE) - X(kA), X(kD) - X(kA), moment(kO, kA) + moment(kQ1, kA),
                        X(kE) - X(kC), X(kD) - X(kC), moment(kO, kC));
      ye = EqValue1, yd = EqValue2;
      xa = -(q2x + q1x);
      ya = -(ye + yd + q2y + q1y);
      g.cells[kXA] = CellText(xa);
      g.cells[kYD] = CellText(yd);
      break;
    case Supports::kTwoHinges:
      EqName1 = "X_A";
      EqName2 = "Y_A";
      WriteEquilibriumEquations(Y(kE) - Y(kA), X(kA) - X(kE), moment(kO, kE) + moment(kQ1, kE),
                        Y(kC) - Y(kA), X(kA) - X(kC), moment(kQ1, kC));
      xa = EqValue1, ya = EqValue2;
      xe = -(xa + q2x + q1x);
      ye = -(ya + q2y + q1y);
      g.cells[kXA] = CellText(xa);
      g.cells[kXE] = CellText(xe);
      break;
    case Supports::kClampA:
      ye = SolveClamped(kA, kE, kO, "Y_E", "M_A", m);
      xa = -(q2x + q1x);
      ya = -(ye + q2y + q1y);
      g.cells[kXA] = CellText(xa);
      g.cells[kM] = CellText(m);
      break;
    case Supports::kClampE:
      // The clamp is at E, and so is the moment's name.
      ya = SolveClamped(kE, kA, kQ1, "Y_A", "M_E", m);
      xe = -(q2x + q1x);
      ye = -(ya + q2y + q1y);
      g.cells[kXE] = CellText(xe);
      g.cells[kM] = CellText(m);
      break;
  }
  g.cells[kYA] = CellText(ya);
  g.cells[kYE] = CellText(ye);
}

void WriteDataTable() {
  // 170pt: the widest table (a "DK" line beside BC) is 167pt wide.
  TexWriteLn("\\hfill\\parbox[b]{170pt}{\\small\\begin{tabular}{ll}");
  TexTextNumLn("$ q_1=", "$~кН/м,& ", g.q1);
  TexTextNumLn(" $R=", "$~м, \\\\", g.r);
  TexTextNumLn(" $q_2=", "$~кН/м, & ", g.q2);
  TexTextNumLn("  $AB=", "$~м,\\\\ ", g.ab);
  TexTextNumLn("  $BC=", "$~м, & ", g.bc);
  if (P(5) <= 6) {
    TexTextNumLn(P(3) == P(2) ? " $CK=\\pi R/" : " $DK=\\pi R/", "$~м,\\\\ ", 180 / g.alpha);
  }
  TexTextNumLn("$DE=", "$~м.\\\\ ", g.de);
  TexWriteLn("\\end{tabular}\\par\\rule{0pt}{15pt}}\\vskip3mm");
}

// The 30-degree mark at B: an arc of radius 14 from the horizontal ray to
// the side of a (radians), numbered "$30^\circ$".
void DefineAngleMark(const char* name, double a1, double a2) {
  TexWriteLn(std::string("\\newsavebox{\\") + name + "}\\sbox{\\" + name + "}{%");
  BeginPicture(9, 9, 0, 0);
  DrawArcWithText(0, "$30^\\circ$", 2, 0, 0, a1, a2, 14);
  DrawDashedRay(4, 0, 0, 0, 17, 0.5);
  EndSboxPic();
}

}  // namespace

void Statics09Head() {
  VariantBoxWidth = 400;
  TexWriteLn("\\font\\circl=lcircle10");
  DefineAngleMark("ugn", -kPi / 6, 0);
  DefineAngleMark("ugv", 0, kPi / 6);
  TexWriteLn(
      " Найти реакции опор плоской составной рамы,  находящейся под   действием   линейно   "
      "распределенной   нагрузки   с   максимальной");
  TexWriteLn(
      " интенсивностью $q_1$ и нагрузки с  интенсивностью $q_2$, равномерно распределенной по "
      "дуге окружности. Участок $CD$ представляет собой четверть окружности  радиуса $R$ с "
      "центром в $O$.");
  TexWriteLn(std::string(" Силы выразить в кН, моменты --- в кН$\\cdot$м. ") + kReactionSigns + " " +
             kMomentSigns);
  CiteTextbookA(61);
  OpenAnswerTable(8);
  OpenEquationTable(8);
  TexWriteLnAns(" & $ X_A $&$ Y_A$&$ Y_D $&$ X_E $&$ Y_E $&$ M_{A(E)}$\\\\\\hline");
}

void Statics09Variant() {
  ArrowHeadLength = 2.3;
  PictureHeight = 95;
  PictureWidth = 150;
  DeriveValues();
  PlacePoints();
  DrawFigure();
  Statics09Solve();
  WriteDataTable();
  for (const std::string& cell : g.cells) TexWriteAns("$&$" + cell);
  TexWriteAns("$ ");
}
