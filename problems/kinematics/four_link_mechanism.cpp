// The four-link mechanism ("Кинематика" tab, problem 7; "Динамика" tab,
// problems 12 and 15; "Логика и вероятность" tab, problem 17).
#include "problems/kinematics/four_link_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/figstate.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/kinematics/label_placer.h"
#include "problems/kinematics/plane_mechanism.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int A = kFourLinkA, B2 = kFourLinkB, C = kFourLinkC, O = kFourLinkO, D = kFourLinkD,
              E = kFourLinkE, B7 = kFourLinkEnd;
// Kind 9: the centres of the bars D-2, O-A, 2-C and A-2.
constexpr int kCentreDB = 8, kCentreOA = 9, kCentreBC = 10, kCentreAB = 11;

constexpr double kGravity = 9.81;
// The friction moment's distribution on the logic tab: values M_fr + shift.
constexpr int kFrictionShift[4] = {0, 1, 2, 4};
constexpr double kFrictionProbability[4] = {0.1, 0.3, 0.5, 0.1};

int Rnd(double x) { return static_cast<int>(Round(x)); }
double Radians(int degrees) { return degrees * std::numbers::pi / 180; }

// The unit direction of code 1..4 (right, up, left, down) into LabelDX,
// LabelDY, and the offset of a support letter beside it.
void SetDirectionCode(int code) {
  static const int kDir[5][4] = {{0, 0, 0, 0}, {1, 0, 3, -3}, {0, 1, 5, 0}, {-1, 0, 0, 2},
                                 {0, -1, 4, -3}};
  if (code < 1 || code > 4) throw RunError("Код направления вне 1..4: " + std::to_string(code));
  LabelDX = kDir[code][0];
  LabelDY = kDir[code][1];
  LabelOffsetX = kDir[code][2];
  LabelOffsetY = kDir[code][3];
}

// The rod's end B: the rocker's hinge in schemes 1..3.
int EndB(const FourLinkSetup& s) { return s.scheme >= 4 ? B7 : B2; }

// The loads of kind 9: the force table (points 1 and 2), the moment on the
// coupler and the bar weights at the centres.
struct FourLinkLoads {
  double rho = 0;     // N/m
  double moment = 0;  // M0, N·m, counter-clockwise positive
  double force[3] = {};  // [1] F at A, [2] P at point 2, magnitudes
  double fx[3] = {}, fy[3] = {};
  bool applied[3] = {};
  double weight[12] = {};  // at points 8..11, N, negative: downwards
};

// The direction code of the force at A (k = 1) or point 2 (k = 2).
int ForceDirectionCode(const FourLinkSetup& s, int k) {
  const int c = k == 1 ? s.p[1] : s.p[2];
  return c < 4 ? c + 1 : 1;
}

FourLinkLoads MakeFourLinkLoads(const FourLinkSetup& s, int level) {
  FourLinkLoads l;
  const int* p = s.p;
  l.rho = 10.0 * (p[3] + 2);
  l.moment = -std::sin(s.a1) > 0 ? 1 : -1;  // sin a1 is never 0 here
  l.moment *= p[1] + p[2] + p[3] + p[4] + 1;
  l.force[1] = 5.0 * (p[4] + 2 * p[3] - 2);
  l.force[2] = 5.0 * (p[4] + 2 * p[1] + p[2]);
  // P5 selects the force; level 1 applies the other one too.
  for (int k = 1; k <= 2; ++k) {
    l.applied[k] = k == p[5] || level == 1;
    if (!l.applied[k]) continue;
    SetDirectionCode(ForceDirectionCode(s, k));
    l.fx[k] = l.force[k] * LabelDX;
    l.fy[k] = l.force[k] * LabelDY;
  }
  l.weight[kCentreDB] = -l.rho * s.db / 100;
  l.weight[kCentreOA] = -l.rho * s.oa / 100;
  l.weight[kCentreBC] = -l.rho * s.bc / 100;
  l.weight[kCentreAB] = -l.rho * s.ab / 100;
  return l;
}

// Multiplies the motion of the points by 0.01: cm to m.
void ToMetres(const std::set<int>& points) {
  for (int i : points) {
    PointVx[i] *= 0.01, PointVy[i] *= 0.01, PointSpeed[i] *= 0.01;
    PointAx[i] *= 0.01, PointAy[i] *= 0.01, PointAccel[i] *= 0.01;
  }
}

// Kind 9: the bar centres move with their bars; then everything in m/s.
void FinishFourLinkMotion() {
  SolveLinkKinematics3(A, O, kCentreOA);
  SolveLinkKinematics3(A, B2, kCentreAB);
  SolveLinkKinematics3(D, B2, kCentreDB);
  SolveLinkKinematics3(B2, C, kCentreBC);
  ToMetres({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// The virtual power of the loads; the released reaction is its negative.
double VirtualPower(const FourLinkLoads& l) {
  double n = l.moment * LinkOmega[A][B2];
  for (int k = 1; k <= 2; ++k) n += l.fx[k] * PointVx[k] + l.fy[k] * PointVy[k];
  for (int c = kCentreDB; c <= kCentreAB; ++c) n += l.weight[c] * PointVy[c];
  return n;
}

// Kind 12: the powers and the driving moment for the friction moment mfr,
// from the motion in m/s.
struct FourLinkPowers {
  double inertia = 0, gravity = 0, slider = 0, friction = 0, moment = 0;
};

FourLinkPowers PowerBalance(const FourLinkSetup& s, double mfr) {
  const int* p = s.p;
  const int points[4] = {A, B2, C, E};
  const double mass[4] = {1.0 * p[6], 1.0 * p[1] + p[6], 1.0 * p[2] + p[6], 1.0 * p[3] + p[6]};
  FourLinkPowers w;
  for (int k = 0; k < 4; ++k) {
    const int i = points[k];
    w.inertia -= mass[k] * (PointVx[i] * PointAx[i] + PointVy[i] * PointAy[i]);
    w.gravity -= mass[k] * kGravity * PointVy[i];
  }
  const int g = s.guide;
  const double sliderForce = p[7] + 10;
  w.slider = -std::abs(PointVy[C] * (g - 1) + PointVx[C] * (2 - g)) * sliderForce;
  w.friction = -(std::abs(LinkOmega[A][O]) + std::abs(LinkOmega[D][B2])) * mfr;
  w.moment = -(w.gravity + w.inertia + w.slider + w.friction) / s.drive;
  return w;
}

// ---- figure ----

// How far over AB's middle a curl moved out of A's angle stands: its
// radius, so that it sits on the bar.
constexpr double kCurlOver = 6;

// Kind 9's curl, the saved "momentplus" or "momentminus": an arc of radius
// kCurlOver about its point from 0° to 270°, its head at 270° turning
// counter-clockwise or at 0° turning clockwise. How near a bar's axis
// comes to the arc and to the head.
struct CurlGap {
  double arc = 1e9, head = 1e9;
};
// The nearest a bar's axis comes to the arc of radius r about (cx, cy) from
// `from` to `to` degrees, sampled every `step` degrees.
double ArcGap(const PlaceAnchor& bar, double cx, double cy, double r, double from, double to, double step) {
  double nearest = 1e9;
  for (double a = from; a <= to; a += step) {
    const double t = a * std::numbers::pi / 180;
    nearest = std::min(nearest, bar.Distance(cx + r * std::cos(t), cy + r * std::sin(t)));
  }
  return nearest;
}

CurlGap CurlGapTo(double cx, double cy, bool plus, int p, int q) {
  const PlaceAnchor bar{PointX[p], PointY[p], PointX[q], PointY[q]};
  CurlGap g;
  g.arc = ArcGap(bar, cx, cy, kCurlOver, 0, 270, 10);
  const double hx = cx + (plus ? 0 : kCurlOver), hy = cy - (plus ? kCurlOver : 0);
  const double c = plus ? 1 : 0, s = plus ? 0 : -1;  // the head's direction
  const double head[4][2] = {{hx, hy},
                             {hx + 2 * c, hy + 2 * s},
                             {hx - 1.3 * c - 1.3 * s, hy - 1.3 * s + 1.3 * c},
                             {hx - 1.3 * c + 1.3 * s, hy - 1.3 * s - 1.3 * c}};
  for (const auto& h : head) g.head = std::min(g.head, bar.Distance(h[0], h[1]));
  return g;
}

std::string Degrees(int angle) { return "$" + Str(angle, 6) + "^\\circ$"; }

// Whether a force's letter put at (x, y) would overprint the letters of kind
// 9 drawn beside it: M at the coupler's middle, B and the two angles' degrees
// (as DrawFourLinkFigure puts them; a letter is about 8 by 6 units, the
// degrees 12 by 6, the force's letter with its arrow 8 by 8).
bool NearFourLinkLetters(const FourLinkSetup& s, double x, double y) {
  const int b = EndB(s);
  const double mx = MidX(A, B2), my = MidY(A, B2);
  const bool bAbove = s.p[1] == 3 && s.p[2] == 1;
  const double ya = PointY[A] - 4 * (s.s1 == 1 ? 1 : -1) - 3,
               yb = PointY[b] - 4 * (s.s2 == 1 ? 1 : -1) - 3;
  const std::array<double, 4> letters[4] = {
      {mx - 3 * (std::sin(s.a1) > 0 ? 1 : -1) - 3, my + 4, 8, 6},
      {PointX[b] + (bAbove ? -5 : -6), PointY[b] + (bAbove ? 3 : -10), 8, 6},
      {PointX[A] + 6, ya, 12, 6},
      {PointX[b] + 6, yb, 12, 6}};
  for (const auto& l : letters) {
    if (x < l[0] + l[2] && l[0] < x + 8 && y < l[1] + l[3] && l[1] < y + 8) return true;
  }
  return false;
}

// The letters written last, clear of the figure: B and the moment's letter
// of kind 12.
LabelPlacer gMarks;
constexpr double kHeadingGap = 4;

void Bar(int a, int b) { DrawBarBetweenHinges(a, b); }

// Kind 9: the force of k (1: F at A, 2: P at point 2) as a red arrow.
void PutFourLinkForce(const FourLinkSetup& s, int k) {
  const int at = k == 1 ? A : B2;
  const std::string letter = k == 1 ? "F" : "P";
  SetDirectionCode(ForceDirectionCode(s, k));
  const double x = PointX[at], y = PointY[at];
  // The letters are written with the figure's last texts, at their drawn
  // places or the nearest clear place round them (a moment's mark, a bar).
  if (LabelDX == 0 && LabelDY == -1) {
    DrawRedThickVector(0, -1, x, y + 22, 22);
    gMarks.LabelNear("$\\vec " + letter + "$", x, y + 16, 1, 0, 1);
  } else if (LabelDX == 1 && LabelDY == 0) {
    // Above the tip, past it or below it: the first place clear of the
    // letters a short bar brings near (M at its middle, B, the angles).
    DrawRedThickVector(1, 0, x, y, 20);
    std::array<std::array<double, 2>, 3> places = {{{x + 21, y + 2}, {x + 22, y - 2.5}, {x + 21, y - 8}}};
    // F's arrow runs along the side the angle at A opens from: where the
    // angle opens above it, F stands below its tip, or the angle's value
    // reads on from F ("F 30°").
    if (k == 1 && std::sin(s.a1) > 0) std::swap(places[0], places[2]);
    const std::array<double, 2>* at = &places[0];
    for (const auto& place : places) {
      if (!NearFourLinkLetters(s, place[0], place[1])) {
        at = &place;
        break;
      }
    }
    gMarks.LabelNear("$\\vec " + letter + " $", x + 20, y, (*at)[0] - x - 20, (*at)[1] - y, 1);
  } else {
    DrawRedThickVector(LabelDX, LabelDY, x, y, 20);
    gMarks.LabelNear("$\\vec " + letter + " $", x + 20 * LabelDX, y + 20 * LabelDY, 1, 2, 1);
  }
}

// Schemes 4 and 5: the coupler from A to B steps around the rocker's hinge G
// on the side away from D.
void DrawProlongedCoupler(const FourLinkSetup& s) {
  const double ux = std::cos(s.a1), uy = std::sin(s.a1);
  const int g = B2;
  double h = (PointX[D] > PointX[g] ? 2.5 : -2.5) * s.s1;
  if (PointY[D] < PointY[g]) h = 2.5;
  if (PointY[D] > PointY[g]) h = -2.5;
  PointX[8] = PointX[g] - 2.5 * ux, PointY[8] = PointY[g] - 2.5 * uy;
  PointX[9] = PointX[8] - h * uy, PointY[9] = PointY[8] + h * ux;
  PointX[10] = PointX[9] + 5 * ux, PointY[10] = PointY[9] + 5 * uy;
  PointX[11] = PointX[10] + h * uy, PointY[11] = PointY[10] - h * ux;
  MoveTo(PointX[A] + 1.5 * ux, PointY[A] + 1.5 * uy);
  for (int i = 8; i <= 11; ++i) LineToPoint(i);
  LineTo(PointX[B7] - 1.5 * ux, PointY[B7] - 1.5 * uy);
  DrawJoint(g);
  if (s.p[1] == 3 && s.p[2] == 1) {
    gMarks.Label("$G$", g, -5, 3);
  } else {
    gMarks.Label("$G$", g, -7, -10);
  }
}

// Kind 12: the mass at E and the driving moment at O. The moment's letter
// is written with the figure's last texts, clear of them: on a short OA the
// mark above O stands by A, its letter on A's angle.
// The driving moment's marks: an arc of radius r about the box's point
// from `from` to `to` degrees.
struct CurlArc {
  const char* name;
  double r, from, to;
};
constexpr CurlArc kCurlArcs[] = {{"vmomentp", 6, -45, 225}, {"dmomentp", 7, 200, 340}};
// An arrowhead's half width and a bar's half width, with a hair between.
constexpr double kCurlClearance = 2.6;

// Distance from the mark `name` put at (x, y) on the crank to the nearest
// other bar (AB, BC, DB; b is B's point).
double CurlClearance(std::string_view name, double x, double y, int b) {
  const CurlArc* arc = &kCurlArcs[0];
  for (const CurlArc& c : kCurlArcs) {
    if (name == c.name) arc = &c;
  }
  double nearest = 1e9;
  for (const auto& [p, q] : {std::pair{A, b}, std::pair{b, C}, std::pair{B2, D}}) {
    const PlaceAnchor bar{PointX[p], PointY[p], PointX[q], PointY[q]};
    nearest = std::min(nearest, ArcGap(bar, x, y, arc->r, arc->from, arc->to, 2));
  }
  return nearest;
}

void DrawMassAndMoment(const FourLinkSetup& s) {
  const double xe = PointX[E], ye = PointY[E], xo = PointX[O], yo = PointY[O];
  PutText("\\circle*{3}", xe, ye);
  // E by its mass, moved off the moment's mark where a short OA brings the
  // two together.
  if (s.s1 == 1) {
    gMarks.Label("$E$", E, -3, -8);
  } else {
    gMarks.Label("$E$", E, 1, 0);
  }
  // The mark's centre and radius, and the letter's place from that centre.
  double cx = xo, cy = yo, r = 7, lx = 7, ly = 0;
  const char* mark = "dmomentp";
  switch (s.p[1]) {
    case 1:
      mark = "vmomentp";
      cx = xo - 15, cy = PointY[A], r = 6, lx = 0, ly = -15;
      break;
    case 2:
      cy = yo - 10;
      break;
    case 3:
      mark = "vmomentp";
      cx = xo + 15, r = 6, lx = 4, ly = -8;
      break;
    default:
      cy = yo + 10;
      break;
  }
  // The mark sits on the crank; where another bar runs through its arc
  // (BC passing near O), it moves along the crank to the nearest place
  // clear of them, else a new set draws the variant again.
  const double len = std::hypot(PointX[A] - xo, PointY[A] - yo);
  const double ux = (PointX[A] - xo) / len, uy = (PointY[A] - yo) / len;
  const double at = (cx - xo) * ux + (cy - yo) * uy;
  bool clear = CurlClearance(mark, cx, cy, EndB(s)) >= kCurlClearance;
  for (double moved = 0.5; !clear && moved <= len; moved += 0.5) {
    for (double step : {moved, -moved}) {
      // The whole curl stays on the crank, clear of both its rings.
      if (at + step < r + 2 || at + step > len - r - 2) continue;
      if (CurlClearance(mark, cx + step * ux, cy + step * uy, EndB(s)) >= kCurlClearance) {
        cx += step * ux, cy += step * uy;
        clear = true;
        break;
      }
    }
  }
  if (!clear) DrawRejected = true;
  PutBox(mark, cx, cy);
  gMarks.LabelNear("$M$", cx, cy, lx, ly, r);
  // The other texts keep off the mark, its arrowhead's tip with them: an
  // angle's value went under it on a short OA.
  gMarks.Disk(cx, cy, r + 0.5);
}

// The picture: (w + 5) x 110 from (-11, -15), grown where an arrow (a force
// of kind 9, the slider's drive of scheme 3) and its label would reach past
// it, so that no arrow runs into the task header or the frame. Returns the
// picture's top.
double BeginFourLinkPicture(const FourLinkSetup& s, const FourLinkLoads& loads, double w) {
  double left = -11, right = w - 6, top = 95;
  auto reach = [&](double x, double y, int dx, int dy, double len) {
    const double ex = x + dx * len, ey = y + dy * len;
    if (dx < 0) left = std::min(left, ex - 2);
    if (dx > 0) right = std::max(right, ex + 9);
    if (dy > 0) top = std::max(top, ey + 9);
  };
  if (s.kind == 9) {
    for (int k = 1; k <= 2; ++k) {
      if (!loads.applied[k]) continue;
      const int at = k == 1 ? A : B2;
      SetDirectionCode(ForceDirectionCode(s, k));
      if (LabelDX == 0 && LabelDY == -1) {
        top = std::max(top, PointY[at] + 23);
      } else {
        reach(PointX[at], PointY[at], LabelDX, LabelDY, 20);
      }
    }
  }
  if (s.kind == 1 && s.scheme == 3) reach(PointX[C], PointY[C], 2 - s.guide, s.guide - 1, 17);
  // A ticket's statement runs right above the picture and its frame close
  // beside it: the picture holds a vertical slider's guide (12 above C) and
  // the moment's letter.
  if (s.kind != 9 && s.guide != 1) top = std::max(top, PointY[C] + 13);
  // The moment's letter may go left of its mark when the figure crowds its
  // other sides: the mark left of O (p1 = 1) or above O (p1 = 4).
  if (s.kind == 12 && s.p[1] == 1) left = std::min(left, PointX[O] - 33);
  if (s.kind == 12 && s.p[1] == 4) left = std::min(left, PointX[O] - 19);
  // B's angle opens rightwards: its value, in the opening past the arc,
  // stands up to 28 right of B; O's letter may have to go right of O, off
  // a slider's guide standing on its drawn place.
  right = std::max({right, PointX[EndB(s)] + 28, PointX[O] + 14});
  TexWriteLn("\\par");
  BeginPicture(right - left, top + 15, left, -15);
  return top;
}

// How a support at a point stands: standing or hanging, its feet straight
// or leaning (-1 left, 1 right), or on a wall left or right of the hinge.
struct SupportPose {
  bool hanging = false;
  int lean = 0, wall = 0;
};

// A support's drawing as two boxes: its ring and legs, and its ground with
// the hatching.
struct SupportBoxes {
  PlaceBox legs, ground;
  PlaceBox feet;  // the legs short of the ring, where no own bar runs
  bool slider = false;  // a slider's block on its guide, not a hinge's
  PlaceBox Whole() const {
    return {std::min(legs.x0, ground.x0), std::min(legs.y0, ground.y0), std::max(legs.x1, ground.x1),
            std::max(legs.y1, ground.y1)};
  }
};

SupportBoxes SupportBox(int i, const SupportPose& p) {
  const double x = PointX[i], y = PointY[i];
  if (p.wall != 0) {
    const double w = p.wall;
    auto across = [&](double a, double b, double y0, double y1) {
      return PlaceBox{std::min(x + a * w, x + b * w), y0, std::max(x + a * w, x + b * w), y1};
    };
    return {across(-1.5, 8.5, y - 4, y + 4), across(8.5, 10.5, y - 10, y + 8), across(1.5, 8.5, y - 4, y + 4)};
  }
  // Standing, in the hinge's own terms (y down from the ring), then turned.
  double lx0 = -4, lx1 = 4, gx0 = -10, gx1 = 8;
  if (p.lean != 0) lx0 = -1.5, lx1 = 9, gx0 = -5, gx1 = 13;
  if (p.lean < 0) std::swap(lx0, lx1), lx0 = -lx0, lx1 = -lx1, std::swap(gx0, gx1), gx0 = -gx0, gx1 = -gx1;
  const double sy = p.hanging ? -1 : 1;
  auto box = [&](double ax, double bx, double ay, double by) {
    return PlaceBox{x + ax, std::min(y + sy * ay, y + sy * by), x + bx, std::max(y + sy * ay, y + sy * by)};
  };
  return {box(lx0, lx1, -8.5, 1.5), box(gx0, gx1, -10.5, -8.5), box(lx0, lx1, -8.5, -1.5)};
}

// The drawn bodies round a hinge's ring (legs and ring, without the ground)
// and round the slider's block (without its guide), against each other.
struct BodyBox {
  double x0, y0, x1, y1;
  bool Near(const BodyBox& o) const {
    constexpr double kGap = 1.5;
    return x0 < o.x1 + kGap && o.x0 < x1 + kGap && y0 < o.y1 + kGap && o.y0 < y1 + kGap;
  }
};

// A support's hinge at point i: standing or hanging, its feet straight
// below (lean 0) or leaning left (-1) or right (1).
BodyBox HingeBody(int i, bool hanging, int lean) {
  const PlaceBox b = SupportBox(i, {hanging, lean, 0}).legs;
  return {b.x0, b.y0, b.x1, b.y1};
}

// The slider's block at C, moved by `slide` along its guide.
BodyBox BlockBody(int guide, double slide) {
  const double x = PointX[C] + (guide == 1 ? slide : 0), y = PointY[C] + (guide == 1 ? 0 : slide);
  return guide == 1 ? BodyBox{x - 7, y - 3.5, x + 7, y + 3.5}
                    : BodyBox{x - 3.5, y - 7, x + 3.5, y + 7};
}

// How the slider and the supports of O and D keep clear of each other: a
// support whose hinge stands against the slider's block leans its feet away
// from C; where its ring itself meets the block, the block slides along its
// guide off it, the pin C at the block's far end (a pin may sit anywhere on
// its block).
struct SliderClearance {
  int leanO = 0, leanD = 0;
  double slide = 0;
};

SliderClearance ClearSlider(const FourLinkSetup& s) {
  SliderClearance c;
  if (s.kind == 9) return c;
  for (const int i : {O, D}) {
    const bool hanging = s.p[i == O ? 1 : 2] == 2;
    if (!HingeBody(i, hanging, 0).Near(BlockBody(s.guide, c.slide))) continue;
    const int lean = PointX[i] <= PointX[C] ? -1 : 1;
    if (!HingeBody(i, hanging, lean).Near(BlockBody(s.guide, c.slide))) {
      (i == O ? c.leanO : c.leanD) = lean;
      continue;
    }
    const double along = s.guide == 1 ? PointX[C] - PointX[i] : PointY[C] - PointY[i];
    c.slide = along >= 0 ? 4 : -4;
  }
  return c;
}

// The hinge of a support at point i, its feet leaning by `lean`.
void PutSupportHinge(int i, bool hanging, int lean) {
  if (lean == 0) {
    PutHingeAtPoint(i, hanging);
  } else {
    PutBoxAtPoint(i, std::string(hanging ? "uplean" : "lean") + (lean < 0 ? "hingl" : "hingr"));
  }
}

void PutSupport(int i, const SupportPose& p) {
  if (p.wall != 0) {
    PutBoxAtPoint(i, p.wall < 0 ? "lefthing" : "righthing");
  } else {
    PutSupportHinge(i, p.hanging, p.lean);
  }
}

// The mechanism's bars as segments (the prolonged coupler as its chord).
std::vector<std::array<int, 2>> FourLinkBars(const FourLinkSetup& s) {
  return {{A, O}, {B2, D}, {EndB(s), C}, {A, EndB(s)}};
}

// Whether a support of this pose at point i keeps clear of the bars: no
// other bar comes within half a unit of its legs or ground, its own bars
// leave it past its ring, and `avoid` (the slider's block, the other
// supports) stays half a unit off.
bool SupportClear(const FourLinkSetup& s, int i, const SupportPose& p, std::span<const PlaceBox> avoid) {
  const SupportBoxes boxes = SupportBox(i, p);
  for (const auto& [a, b] : FourLinkBars(s)) {
    const bool own = a == i || b == i;
    const int from = a == i ? b : a, to = a == i ? a : b;
    double fx = PointX[from], fy = PointY[from], tx = PointX[to], ty = PointY[to];
    if (own) {
      // From the ring's edge on: a bar leaves its own ring.
      const double len = std::hypot(tx - fx, ty - fy);
      if (len <= 3) continue;
      tx -= 3 * (tx - fx) / len, ty -= 3 * (ty - fy) / len;
    }
    const PlaceAnchor bar{fx, fy, tx, ty};
    if (own) {
      if (bar.Distance(boxes.feet) == 0 || bar.Distance(boxes.ground) == 0) return false;
    } else if (bar.Distance(boxes.feet) < 0.5 || bar.Distance(PointX[i], PointY[i]) < 2 ||
               bar.Distance(boxes.ground) < 0.5) {
      // The ring is a circle of radius 1.5, not its box: a bar passing its
      // side leaves the feet clear when they lean away from it.
      return false;
    }
  }
  const PlaceBox b = boxes.Whole();
  for (const PlaceBox& o : avoid) {
    if (b.x0 < o.x1 + 0.5 && o.x0 < b.x1 + 0.5 && b.y0 < o.y1 + 0.5 && o.y0 < b.y1 + 0.5) return false;
  }
  return true;
}

// A support that another bar runs through reads as holding that bar, or the
// bar as passing through what the support stands on: the support keeps its
// drawn pose where that is clear, else takes the first clear of the other
// way up, leaning either way, or on a wall, left or right.
SupportPose ClearOfBars(const FourLinkSetup& s, int i, const SupportPose& drawn,
                        std::span<const PlaceBox> avoid) {
  if (SupportClear(s, i, drawn, avoid)) return drawn;
  const bool h = drawn.hanging;
  for (const SupportPose& p : {SupportPose{!h, 0, 0}, SupportPose{h, -1, 0}, SupportPose{h, 1, 0},
                               SupportPose{!h, -1, 0}, SupportPose{!h, 1, 0}, SupportPose{h, 0, -1},
                               SupportPose{h, 0, 1}}) {
    if (SupportClear(s, i, p, avoid)) return p;
  }
  return drawn;
}

// A bar from hinge a to hinge b, broken where it passes a support of
// another point that no pose could keep off it: it then reads as running
// behind that support, not held by it.
void BarPast(int a, int b, std::span<const std::pair<int, SupportBoxes>> supports) {
  const double ax = PointX[a], ay = PointY[a], bx = PointX[b], by = PointY[b];
  const double len = std::hypot(bx - ax, by - ay);
  std::vector<std::array<double, 2>> gaps;
  for (const auto& [i, boxes] : supports) {
    if (i == a || i == b) continue;
    const PlaceAnchor bar{ax, ay, bx, by};
    // A bar through a support's ring itself (the data put the point on it)
    // stays whole: broken there it would read as two bars jointed at the
    // point. Through a slider's ring and block it is broken at both, as
    // running behind: drawn whole it read as hinged to the slider.
    const bool throughRing = bar.Distance(PointX[i], PointY[i]) < 3;
    if (throughRing && !boxes.slider) continue;
    if (!throughRing && bar.Distance(boxes.legs) >= 0.5 && bar.Distance(boxes.ground) >= 0.5) {
      continue;
    }
    const PlaceBox ring{PointX[i] - 1.5, PointY[i] - 1.5, PointX[i] + 1.5, PointY[i] + 1.5};
    for (const PlaceBox& box : {boxes.legs, boxes.ground, throughRing ? ring : boxes.legs}) {
      const auto t = SegmentPartInBox(ax, ay, bx, by, {box.x0 - 1.5, box.y0 - 1.5, box.x1 + 1.5, box.y1 + 1.5});
      if (t[0] <= t[1]) gaps.push_back(t);
    }
  }
  if (gaps.empty() || len == 0) {
    Bar(a, b);
    return;
  }
  std::ranges::sort(gaps);
  const double trim = HingeGap / len;
  double from = trim;
  auto piece = [&](double t0, double t1) {
    if (t1 - t0 > 1e-6) DrawLine(ax + t0 * (bx - ax), ay + t0 * (by - ay), ax + t1 * (bx - ax), ay + t1 * (by - ay));
  };
  for (const auto& [t0, t1] : gaps) {
    piece(from, std::min(t0, 1 - trim));
    from = std::max(from, t1);
  }
  piece(from, 1 - trim);
}

// The slider at C on its guide (1 horizontal, 2 vertical), the block moved
// by `slide` along the guide: drawn as the standard slider's box draws it,
// a horizontal guide over the block where `over`.
void PutSlider(int guide, double slide, bool over) {
  if (slide == 0 && !over) {
    PutSlidingBlockAtPoint(C, static_cast<byte>(guide));
    return;
  }
  const BodyBox b = BlockBody(guide, slide);
  SetLineWidth(6);
  DrawLine(b.x0, b.y0, b.x1, b.y0);
  DrawLine(b.x1, b.y0, b.x1, b.y1);
  DrawLine(b.x1, b.y1, b.x0, b.y1);
  DrawLine(b.x0, b.y1, b.x0, b.y0);
  SetLineWidth(1);
  DrawCircle(PointX[C], PointY[C], 3);
  // The guide reaches 12 past the block's far end and only 1 past its near
  // one: no farther towards the support the block was moved off.
  const double mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2, from = slide > 0 ? -8 : -12;
  if (guide == 1) {
    // Unmoved, the guide reaches 12 past both ends, as the box draws it.
    PutHatchUD(over ? 1 : -1, mx + from, my + (over ? 5.5 : -5.5), slide == 0 ? 24 : 20);
  } else {
    PutHatchLR(1, mx + 5.5, my + from, 20);
  }
}

// The slider PutSlider draws, as a support's boxes: its block, and its
// guide with the hatching.
SupportBoxes SliderBoxes(int guide, double slide, bool over) {
  const BodyBox b = BlockBody(guide, slide);
  const PlaceBox block{b.x0, b.y0, b.x1, b.y1};
  const double mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
  const double from = slide == 0 ? -12 : slide > 0 ? -8 : -12, to = slide == 0 ? 12 : from + 20;
  PlaceBox ground;
  if (guide == 1) {
    ground = over ? PlaceBox{mx + from, my + 5.5, mx + to, my + 7.5} : PlaceBox{mx + from, my - 7.5, mx + to, my - 5.5};
  } else {
    ground = {mx + 5.5, my + from, mx + 7.5, my + to};
  }
  return {block, ground, block, true};
}

void DrawFourLinkFigure(const FourLinkSetup& s, const FourLinkLoads& loads, double top) {
  const int b = EndB(s);
  gMarks = LabelPlacer();
  // The heading stands right over the picture's top: the letters placed
  // last (M above its mark on a high OA) keep a line's gap below it.
  gMarks.Area(-1000, top - kHeadingGap, 1000, top + 40);
  const int k1 = s.s1 == 1 ? 1 : 2, k2 = s.s2 == 1 ? 1 : 2;
  // The angles' values first, the letters round them: at their drawn
  // places, or farther out in their openings, or beside their arcs with a
  // leader, where a force, a support or a bar stands there. A drawn place
  // may stand across the dashed line or a bar from its arc, where a value
  // reads as the next angle's: the values go into their openings.
  // A value that finds no clear place there goes beside its arc on a leader.
  gMarks.AnglesInOpening();
  gMarks.KeepAnglesClear();
  // C is queued before O: where BC runs up past O, O's letter keeps nearer
  // its support than to C. Kind 12's C stays at its drawn place beside the
  // slider, queued after the angles; the other kinds' C is queued before
  // them (by a short BC, B's value took C's place) and moves off a support
  // or a hinge standing there. A short OA sets O's support in A's opening:
  // A's value goes past the support's outline.
  auto queueC = [&] {
    const int g = s.guide;
    const int e = s.kind == 9 ? -5 : 0;
    if (s.scheme == 3) {
      gMarks.Label("$C$", C, 9 * (g - 1) + e, -7 * (g - 1) + 5);
    } else {
      gMarks.Label("$C$", C, 9 + e, -2, s.kind == 12 ? 0 : 4);
    }
  };
  auto queueO = [&] {
    SetDirectionCode(s.p[1]);
    gMarks.Label("$O$", O, LabelOffsetX, LabelOffsetY);
  };
  if (s.kind != 12) {
    gMarks.AnglesPastSupports();
    queueC();
    queueO();
  }
  // Each angle's arc ends on its bar clear of the ring at the bar's far end
  // (1.5 round, 2.5 between): on a short BC the arc at B reached past C's.
  const auto arcRadius = [](int from, int to) {
    return std::min(12.0, std::hypot(PointX[to] - PointX[from], PointY[to] - PointY[from]) - 4);
  };
  const double rA = arcRadius(A, B2), rB = arcRadius(b, C);
  gMarks.Angle(Degrees(s.alpha), PointX[A], PointY[A], 0, s.a1, rA, 6, -4 * (3 - 2 * k1) - 3);
  gMarks.Angle(Degrees(s.beta), PointX[b], PointY[b], 0, s.a2, rB, 6, -4 * (3 - 2 * k2) - 3);
  // The supports' poses first: a bar that runs across a support whatever
  // its pose is drawn broken there.
  const bool nearO = s.kind == 9 && s.p[1] != 2 && std::abs(PointX[C] - PointX[O]) < 17 &&
                     std::abs(PointY[C] - PointY[O]) < 13;
  const bool oLeft = PointX[O] <= PointX[C];
  // (Unless a bar runs through either foot: then each is turned on its own.)
  const bool leanApart = nearO && std::abs(PointY[C] - PointY[O]) < 8 &&
                         SupportClear(s, O, {false, oLeft ? -1 : 1, 0}, {}) &&
                         SupportClear(s, C, {false, oLeft ? 1 : -1, 0}, {});
  const SliderClearance clear = ClearSlider(s);
  std::vector<std::pair<int, SupportBoxes>> poses;
  // O's and D's legs and grounds, which C's keeps off: each by itself, as
  // drawn, since the box round both took in the empty corner beside a
  // hinge's legs, and C's support turned away from a bar (DB close beside
  // C) was refused there, leaving the bar broken behind C's support.
  std::vector<PlaceBox> supports;
  SupportPose poseO{s.p[1] == 2, clear.leanO, 0}, poseD{s.p[2] == 2, clear.leanD, 0};
  if (!leanApart) {
    std::vector<PlaceBox> avoid;
    if (s.kind != 9) {
      const BodyBox block = BlockBody(s.guide, clear.slide);
      avoid.push_back({block.x0, block.y0, block.x1, block.y1});
    } else {
      avoid.push_back(SupportBox(C, {}).Whole());
    }
    poseO = ClearOfBars(s, O, poseO, avoid);
    avoid.push_back(SupportBox(O, poseO).Whole());
    poseD = ClearOfBars(s, D, poseD, avoid);
    for (const SupportBoxes& b : {SupportBox(O, poseO), SupportBox(D, poseD)}) {
      supports.push_back(b.legs), supports.push_back(b.ground);
    }
    poses = {{O, SupportBox(O, poseO)}, {D, SupportBox(D, poseD)}};
  }
  // Kind 9's C: hanging close over O, leaning off D just under it, else
  // standing; turned where a bar would run through it (BC coming up from
  // under C's ground).
  const bool overD = s.kind == 9 && std::abs(PointX[C] - PointX[D]) < 17 &&
                     PointY[C] - PointY[D] >= 8 && PointY[C] - PointY[D] < 13;
  const bool cHangs = nearO && PointY[C] - PointY[O] >= 8;
  SupportPose poseC;
  if (s.kind == 9 && !leanApart) {
    if (cHangs) {
      poseC.hanging = true;
    } else if (overD) {
      poseC.lean = PointX[C] >= PointX[D] ? 1 : -1;
    }
    poseC = ClearOfBars(s, C, poseC, supports);
    poses.push_back({C, SupportBox(C, poseC)});
  }
  // Another bar running level through a horizontal guide's hatching under
  // the block reads as the guide's ground: the guide goes over the block,
  // where no bar runs. (C's own bar leaves the block across the guide.)
  const int g = s.guide;
  bool over = false;
  if (s.kind != 9) {
    const auto barThrough = [&](double y0, double y1) {
      const double x0 = PointX[C] + clear.slide - 12 - 1.5, x1 = PointX[C] + clear.slide + 12 + 1.5;
      for (const auto& [p, q] : {std::pair{A, O}, std::pair{B2, D}, std::pair{b, A}}) {
        if (std::abs(PointY[q] - PointY[p]) > 0.25 * std::abs(PointX[q] - PointX[p])) continue;
        if (PlaceAnchor{PointX[p], PointY[p], PointX[q], PointY[q]}.Distance(PlaceBox{x0, y0, x1, y1}) == 0) {
          return true;
        }
      }
      return false;
    };
    const double cy = PointY[C];
    over = g == 1 && barThrough(cy - 7.5 - 1.5, cy - 5.5 + 1.5) && !barThrough(cy + 3.5, cy + 7.5 + 1.5);
    // A bar crossing the slider (DG of schemes 4 and 5 under a vertical
    // guide) is broken there, as running behind it.
    poses.push_back({C, SliderBoxes(g, clear.slide, over)});
  }
  SetLineWidth(10);
  BarPast(A, O, poses);
  BarPast(B2, D, poses);
  BarPast(b, C, poses);
  if (s.kind == 9) {
    // The curl stands under AB's middle, or over it where under it would
    // stand in the opening of A's angle: its value was set in the curl.
    // Where that puts the curl's head along AB (it reads as the bar's end)
    // or its arc on another bar, the curl goes to the nearest place by AB
    // (its centre within its radius of the bar) where neither happens.
    const double mx = MidX(A, B2), y = MidY(A, B2);
    const bool plus = loads.moment > 0;
    auto inOpening = [&](double px, double py) {
      const double d = std::atan2(py - PointY[A], px - PointX[A]);
      return d >= std::min(0.0, s.a1) && d <= std::max(0.0, s.a1);
    };
    // Off the drawn place the curl keeps out of the angles' openings by their
    // arcs and values (within `near` of A or B), farther along them it may
    // stand; on a short AB between two bars it may come by the values
    // (their places are found after it, clear of it).
    double near = 24;
    auto byAngle = [&](int at, double a, double cx, double cy) {
      const double d = std::atan2(cy - PointY[at], cx - PointX[at]);
      return std::hypot(cx - PointX[at], cy - PointY[at]) < near && d >= std::min(0.0, a) &&
             d <= std::max(0.0, a);
    };
    auto clearAt = [&](double cx, double cy) {
      if (byAngle(A, s.a1, cx, cy) || byAngle(b, s.a2, cx, cy) ||
          CurlGapTo(cx, cy, plus, A, b).head < 2.5) {
        return false;
      }
      for (const auto& [p, q] : {std::pair{A, O}, std::pair{B2, D}, std::pair{b, C}}) {
        const CurlGap g = CurlGapTo(cx, cy, plus, p, q);
        if (std::min(g.arc, g.head) < 2.5) return false;
      }
      return true;
    };
    const double my0 = inOpening(mx, y - 4) ? y + kCurlOver : y - 4;
    double x = mx, my = my0;
    if (!clearAt(x, my)) {
      const double ux = std::cos(s.a1), uy = std::sin(s.a1);
      const double half = std::hypot(PointX[B2] - PointX[A], PointY[B2] - PointY[A]) / 2;
      const int reach = static_cast<int>(std::max(0.0, half - 8));
      double best = 1e9;
      for (; best == 1e9 && near >= 12; near -= 6) {
        for (int along = -reach; along <= reach; ++along) {
          for (int off = -5; off <= 5; ++off) {
            const double cx = mx + along * ux - off * uy, cy = y + along * uy + off * ux;
            const double moved = std::hypot(cx - mx, cy - my0);
            if (moved < best && clearAt(cx, cy)) best = moved, x = cx, my = cy;
          }
        }
      }
    }
    PutBox(plus ? "momentplus" : "momentminus", x, my);
    // The letters keep out of the curl: in it a letter reads as the moment's.
    gMarks.Area(x - kCurlOver, my - kCurlOver, x + kCurlOver, my + kCurlOver);
    // M over its mark, or the nearest clear place round it where a hinge
    // or a bar stands there.
    gMarks.LabelNear("$M$", x, my, -3 * (std::sin(s.a1) > 0 ? 1 : -1) - 3, 8, 8);
    for (int k : {s.p[5], 3 - s.p[5]}) {
      if (loads.applied[k]) PutFourLinkForce(s, k);
    }
  }
  if (s.scheme >= 4) {
    DrawProlongedCoupler(s);
  } else {
    BarPast(b, A, poses);
  }

  SetLineWidth(1);
  // C's fixed hinge (kind 9) close beside O's standing one: the two feet
  // lean apart along the ground, so that neither stands on the other; close
  // over it, C hangs from above, off O's bar; just over D's hanging one,
  // C's foot leans away from it.
  if (leanApart) {
    PutBoxAtPoint(O, oLeft ? "leanhingl" : "leanhingr");
    PutSupportHinge(D, s.p[2] == 2, clear.leanD);
  } else {
    PutSupport(O, poseO);
    PutSupport(D, poseD);
  }
  SetDirectionCode(s.p[1]);
  // O and D beside their supports, moved where a bar passes: BC may run
  // right past O.
  if (s.kind == 12) {
    queueC();
    queueO();
  }
  gMarks.Label("$A$", A, -8, -8);
  DrawJoint(b);
  // B's letter is written last, clear of the other texts: under B it met a
  // force's letter in kind 9.
  if (s.p[1] == 3 && s.p[2] == 1) {
    gMarks.Label("$B$", b, -5, 3);
  } else {
    gMarks.Label("$B$", b, -6, -10);
  }
  DrawJoint(A);
  SetDirectionCode(s.p[2]);
  gMarks.Label("$D$", D, LabelOffsetX, LabelOffsetY);

  if (s.kind == 1 && s.scheme == 3) DrawRedThickVector(2 - g, g - 1, PointX[C], PointY[C], 17);
  if (s.kind == 9) {
    if (leanApart) {
      PutBoxAtPoint(C, oLeft ? "leanhingr" : "leanhingl");
    } else {
      PutSupport(C, poseC);
    }
  } else {
    PutSlider(g, clear.slide, over);
  }

  DrawDashedLine(4, PointX[A] + 1, PointY[A], PointX[A] + 16, PointY[A]);
  DrawDashedLine(4, PointX[b] + 1, PointY[b], PointX[b] + 16, PointY[b]);
  if (s.kind == 12) DrawMassAndMoment(s);

  DrawArc(0, PointX[A], PointY[A], 0, s.a1, rA);
  TexWriteLn("%");
  DrawArc(0, PointX[b], PointY[b], 0, s.a2, rB);
  gMarks.Flush();
}

// ---- data ----

void WriteFourLinkLengths(const FourLinkSetup& s) {
  TexTextNum4Ln(" $OA=", "$~см, \\\\ $DB=", "$~см,\\\\ $AB=", "$~см,\\\\ $BC=", "$~см. ", s.oa,
                s.db, s.ab, s.bc);
}

void WriteFourLinkData(const FourLinkSetup& s) {
  // As wide as the widest line ("$\omega_{DB}=9$~рад/с," is 76pt): two
  // variants stand side by side, and the slider's letter keeps clear of the
  // data beside it.
  TexWrite("\\hfill\\parbox[b]{78pt}{\\small");
  switch (s.scheme) {
    case 2: TexTextNumLn("$\\omega_{DB}=", "$~рад/с,\\\\ ", s.drive); break;
    case 3: TexTextNumLn(" $v_c=", "$~см/с,\\\\", 5 * s.drive); break;
    case 5: TexTextNumLn("$\\omega_{DG}=", "$~рад/с,\\\\ ", s.drive); break;
    default: TexTextNumLn("$\\omega_{OA}=", "$~рад/с,\\\\ ", s.drive); break;
  }
  if (s.scheme >= 4) {
    TexTextNum2Ln(" $OA=", "$~см,\\\\  $BG=", "$~см,\\\\", s.oa, s.ab);
    TexTextNumLn(" $DG=", "$~см,\\\\", s.db);
    TexTextNum2Ln(" $AG=", "$~см,\\\\  $BC=", "$~см.} ", s.ab, s.bc);
  } else {
    TexTextNum2Ln(" $OA=", "$~см,\\\\  $DB=", "$~см,\\\\ ", s.oa, s.db);
    TexTextNum2Ln(" $AB=", "$~см,\\\\$BC=", "$~см.}", s.ab, s.bc);
  }
}

void WriteReactionsData(const FourLinkSetup& s, const FourLinkLoads& l) {
  TexWrite("\\hfill\\parbox[b]{70pt}{\\small ");
  WriteFourLinkLengths(s);
  if (Level == 1) {
    // Both forces act at level 1, so both are given; the line then takes two
    // lines of the box, hung from the top so that it clears the lengths above.
    TexTextNum4Ln("}\\vfill\\parbox[t]{200pt}{\\small $\\rho=", "$~Н/м, $M=", "$~Н$\\cdot$м, $F=",
                  "$~Н, $P=", "$~Н.}", l.rho, std::abs(l.moment), l.force[1], l.force[2]);
  } else {
    const char* first = "}\\vfill\\parbox{200pt}{\\small $\\rho=";
    const int k = s.p[5];
    TexTextNum3Ln(first, "$~Н/м, $M=", k == 1 ? "$~Н$\\cdot$м, $F=" : "$~Н$\\cdot$м, $P=", "$~Н.}", l.rho,
                  std::abs(l.moment), l.force[k]);
  }
}

void WritePowerData(const FourLinkSetup& s) {
  const int* p = s.p;
  TexTextNum4Ln("\\parbox[b]{70pt}{\\small  $m_A=", "$~кг,\\\\ $m_B=", "$~кг,\\\\ $m_C=",
                "$~кг,\\\\  $m_E=", "$~кг,\\\\ ", p[6], p[1] + p[6], p[2] + p[6], p[3] + p[6]);
  WriteFourLinkLengths(s);
  TexWrite("\\raggedright\\par}");
  const char* first = "\\vfill\\noindent\\parbox[b]{230pt}{\\small $\\omega_{OA}=";
  const char* second = "$~рад/с, $F_{fr}=";
  if (ActiveTab == 9) {
    TexTextNum2Ln(first, second, "$~Н,}", s.drive, p[7] + 10);
  } else {
    TexTextNum3Ln(first, second, "$~Н,  $M_{fr}=", "$~Н$\\cdot$м.}", s.drive, p[7] + 10,
                  p[7] + p[6] + 2);
  }
}

// ---- answers ----

void WriteKinematicsAnswers(const FourLinkSetup& s) {
  const int b = EndB(s);
  ToMetres({A, B2, C, b});
  const bool prolonged = s.scheme >= 4;
  const int number = FirstVariantNo + VariantIndex - 1;

  auto omega = [](double x) { TexWriteAns2("&" + Str(x, 8, 3)); };
  auto epsilon = [](double x) { TexWriteAns2("&" + Str(x, 9, 3)); };
  TexWriteAns2(Str(number, 2));
  omega(LinkOmega[O][A]);
  if (prolonged) {
    TexWriteAns2("&  --   ");
    omega(LinkOmega[D][B2]);
  } else {
    omega(LinkOmega[D][B2]);
    TexWriteAns2("&  --   ");
  }
  omega(LinkOmega[A][B2]);
  omega(LinkOmega[b][C]);
  epsilon(LinkEpsilon[A][B2]);
  epsilon(LinkEpsilon[b][C]);

  auto cell = [](double x) { return Str(x, 9, 3); };
  TexWriteAns(Str(number, 2) + "&" + cell(PointSpeed[A]) + "&" + cell(PointSpeed[b]) + "&" +
              cell(PointSpeed[C]));
  if (prolonged) {
    TexWriteAns("&" + cell(PointSpeed[B2]) + "&" + cell(PointAccel[A]) + "&" +
                cell(PointAccel[b]) + "&" + cell(PointAccel[C]) + "&" + cell(PointAccel[B2]));
  } else {
    // The slider's given speed (scheme 3) is starred.
    TexWriteAns(std::string(s.scheme == 3 ? "*&" : "&") + "--&" + cell(PointAccel[A]) + "&" +
                cell(PointAccel[b]) + "&" + cell(PointAccel[C]) + "&   --    ");
  }
}

void WritePowerAnswers(const FourLinkPowers& w) {
  const int number = FirstVariantNo + VariantIndex - 1;
  std::string row = Str(number, 2);
  for (int i : {A, B2, C, E}) row += "&" + Str(PointSpeed[i], 7, 3);
  for (int i : {A, B2, C, E}) row += "&" + Str(PointAccel[i], 7, 3);
  TexWriteAns(row + "&" + Str(w.moment, 9, 3));

  std::string row2 = Str(number, 2);
  for (double x : {LinkOmega[D][B2], LinkOmega[B2][C], LinkEpsilon[A][B2], LinkEpsilon[B2][C],
                   LinkEpsilon[D][B2]}) {
    row2 += "&" + Str(x, 8, 3);
  }
  for (double x : {w.gravity, w.inertia, w.slider, w.friction}) row2 += "&" + Str(x, 9, 3);
  TexWriteAns2(row2);
}

// Kind 12: solves the crank mechanism and writes the answers; on the logic
// tab first the friction series, then the mean and variance of M.
void SolvePowerBalance(const FourLinkSetup& s) {
  SolveFourLinkMotion(s);
  ToMetres({1, 2, 3, 4, 5, 6, 7});
  const double mfr = s.p[7] + s.p[6] + 2;
  FourLinkPowers w = PowerBalance(s, mfr);
  double mean = 0, second = 0;
  if (ActiveTab == 9) {
    TexWrite("$M_{fr}=[");
    for (int k = 0; k < 4; ++k) {
      const double mk = mfr + kFrictionShift[k];
      TexTextNumLn("", k < 3 ? "," : "]$~Н$\\cdot$м", mk);
      w = PowerBalance(s, mk);
      mean += kFrictionProbability[k] * w.moment;
      second += kFrictionProbability[k] * w.moment * w.moment;
    }
  }
  WritePowerAnswers(w);
  if (ActiveTab == 9) TexWriteAns("&" + Str(mean, 8, 3) + "&" + Str(second - mean * mean, 8, 3));
}

// A bar running close by another point's hinge reads as pinned there
// (kind 12's BC passing O within a millimetre, across its support): a new
// set draws such a variant again. Picture units, the points fitted.
bool BarPastAnotherHinge(const FourLinkSetup& s) {
  constexpr double kClear = 4;  // the ring's radius and a clear gap
  const int b = EndB(s);
  for (const auto& [p, q] : {std::pair{A, O}, std::pair{B2, D}, std::pair{b, C}, std::pair{b, A}}) {
    const PlaceAnchor bar{PointX[p], PointY[p], PointX[q], PointY[q]};
    for (int h : {O, D, A, B2, C}) {
      if (h != p && h != q && bar.Distance(PointX[h], PointY[h]) < kClear) return true;
    }
  }
  return false;
}

}  // namespace

FourLinkSetup MakeFourLinkSetup(int kind, int p1, int p2, int p3, int p4, int p5, int p6,
                                int p7) {
  FourLinkSetup s;
  s.kind = kind;
  const int values[8] = {0, p1, p2, p3, p4, p5, p6, p7};
  for (int k = 1; k <= 7; ++k) s.p[k] = values[k];
  if (p1 < 1 || p1 > 4 || p2 < 1 || p2 > 4 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 8) {
    throw RunError("Параметры механизма вне границ");
  }
  s.scheme = kind == 12 ? 1 : p5;
  if (s.scheme < 1 || s.scheme > 5 || (kind == 9 && s.scheme > 2)) {
    throw RunError("Номер схемы механизма вне границ: " + std::to_string(s.scheme));
  }
  s.points = kind == 9 ? 11 : 7;

  int oa = p4 + 25, ab = 5 * p1 + 20, bc = 3 * p2 + 20, db = 2 * p3 + 10;
  static const int kAlpha[9] = {0, 30, 30, 30, 30, 45, 45, 45, 30};
  static const int kBeta[9] = {0, 45, 45, 60, 60, 60, 60, 45, 30};
  s.alpha = kAlpha[p4];
  s.beta = kBeta[p4];
  s.s1 = p3 == 1 || p3 == 3 ? 1 : -1;
  s.s2 = p3 <= 2 ? 1 : -1;
  s.a1 = s.s1 * Radians(s.alpha);
  s.a2 = s.s2 * Radians(s.beta);
  const double c1 = std::cos(s.a1);
  s.guide = p4 == 2 || p4 == 4 || p4 == 6 ? 1 : 2;

  // The adjustments of the lengths, in this order (each sees the earlier ones).
  auto in = [](int v, std::initializer_list<int> set) {
    for (int x : set) {
      if (v == x) return true;
    }
    return false;
  };
  if (p1 == 1 && p2 == 4 && s.s1 == 1) ab = Rnd(1.5 * oa / c1);
  if (p1 == 1 && in(p2, {1, 3}) && p3 == 3 && in(p4, {4, 5})) oa /= 2;
  if (p1 == 1 && in(p2, {1, 2}) && p3 == 3 && in(p4, {3, 6})) oa = Rnd(oa * 2.0 / 3);
  if (p1 == 1 && p2 == 4 && p3 == 2 && in(p4, {4, 6})) ab *= 2;
  if (p1 == 1 && p2 == 3 && p3 == 2 && in(p4, {3, 5, 6})) oa /= 2;
  if (p1 == 1 && p2 == 2 && p3 == 3 && p4 == 5) ab += 20, db *= 3;
  if (p1 == 1 && p2 == 2 && p3 == 4 && p4 == 7) bc *= 2;
  if (p1 == 1 && p2 == 1 && p3 == 2 && p4 == 6) bc /= 2;
  if (p1 == 1 && p2 == 2 && p3 == 2 && in(p4, {4, 6})) ab *= 2, db = 2 * db + 10;
  if (p1 == 1 && p2 == 2 && s.s1 == -1) ab = Rnd(2 * oa / c1);
  if (p1 == 1 && p2 == 3 && p3 == 1 && in(p4, {3, 5})) db *= 3;
  if (p1 == 2 && p2 == 3) ab = Rnd(2 * db / c1);
  if (p1 == 4 && p2 == 1 && s.s2 == -1) bc = 5 * p2 + 50;
  if (p1 == 2 && s.s1 == -1 && p2 == 3) db = 3 * ab;
  if (p1 == 4 && s.s1 == 1 && p2 == 3) db = 3 * ab + 1;
  if (in(p1, {2, 4}) && p2 == 1) db = 2 * ab + p3;
  if (p1 == 3) ab = oa;
  if (p1 == 4 && p2 == 2 && p3 == 1 && in(p4, {3, 5})) db *= 3, ab *= 3;
  if (p1 == 4 && p2 == 2 && p3 == 1 && p4 == 4) bc *= 2;
  if (p1 == 4 && p2 == 4 && in(p3, {1, 3}) && in(p4, {5, 6})) db *= 3;
  if (p1 == 2 && p2 == 2 && in(p3, {2, 4}) && in(p4, {6, 7})) db *= 3;
  if (p1 == 4 && p2 == 1 && p3 == 3 && in(p4, {2, 8})) db /= 2;
  if (p1 == 3 && p2 == 3 && p3 == 1 && p4 == 8) db *= 3;
  if (p1 == 2 && p2 == 1 && p3 == 3 && p4 == 4) db /= 3;
  if (p1 == 2 && p2 == 1 && p3 == 3 && p4 == 6) ab += 20;
  if (p1 == 2 && p2 == 1 && p3 == 2 && in(p4, {2, 5})) ab *= 3, bc *= 3;
  s.oa = oa, s.ab = ab, s.bc = bc, s.db = db;

  s.drive = kind == 12 ? Round(200.0 / oa) / 10.0 : p6 / 4 + 1;
  return s;
}

void BuildFourLinkPoints(const FourLinkSetup& s) {
  ClearPoints(s.points);
  const double ux = std::cos(s.a1), uy = std::sin(s.a1);
  SetDirectionCode(s.p[1]);
  PointX[O] = s.oa * LabelDX, PointY[O] = s.oa * LabelDY;
  PointX[B2] = s.ab * ux, PointY[B2] = s.ab * uy;
  SetDirectionCode(s.p[2]);
  PointX[D] = PointX[B2] + s.db * LabelDX, PointY[D] = PointY[B2] + s.db * LabelDY;
  if (s.scheme >= 4) {
    PointX[B7] = PointX[B2] + s.ab * ux, PointY[B7] = PointY[B2] + s.ab * uy;
  } else {
    PointX[B7] = PointX[B2], PointY[B7] = PointY[B2];
  }
  PointX[C] = PointX[B7] + s.bc * std::cos(s.a2), PointY[C] = PointY[B7] + s.bc * std::sin(s.a2);
  SetMidpoint(E, A, B2);
  if (s.kind == 9) {
    SetMidpoint(kCentreDB, D, B2);
    SetMidpoint(kCentreOA, O, A);
    SetMidpoint(kCentreBC, B2, C);
    SetMidpoint(kCentreAB, A, B2);
  }
}

void SolveFourLinkMotion(const FourLinkSetup& s) {
  ClearKinematicsTables(7);
  ClearKinematicsMatrix(7);
  ClearLinkEpsilon(7);
  const double w = s.drive;
  switch (s.scheme) {
    case 1:
    case 4:
      LinkOmega[O][A] = LinkOmega[A][O] = w;
      SolveLinkKinematics3(A, O, A);
      SolveLinkKinematics(A, B2, D);
      break;
    case 2:
    case 5:
      LinkOmega[D][B2] = LinkOmega[B2][D] = w;
      SolveLinkKinematics3(B2, D, B2);
      SolveLinkKinematics(B2, A, O);
      break;
    default:
      if (s.guide == 1) {
        PointVx[C] = 5 * w;
      } else {
        PointVy[C] = 5 * w;
      }
      PointSpeed[C] = 5 * w;
      SolveLinkKinematics(C, B2, D);
      SolveLinkKinematics(B2, A, O);
      break;
  }
  if (s.scheme == 1 || s.scheme == 2) SolveLinkKinematics2(B2, C, s.guide);
  if (s.scheme >= 4) {
    SolveLinkKinematics3(A, B2, B7);
    SolveLinkKinematics2(B7, C, s.guide);
  }
  if (s.kind == 12) SolveLinkKinematics3(B2, A, E);
}

FourLinkReactions SolveFourLinkReactions(const FourLinkSetup& s, int level) {
  const FourLinkLoads loads = MakeFourLinkLoads(s, level);
  FourLinkReactions r;
  // One released support component at a time, moved at 100 cm/s along its axis.
  const int released[6] = {O, O, C, C, D, D};
  for (int k = 0; k < 6; ++k) {
    ClearKinematicsTables(11);
    ClearKinematicsMatrix(11);
    ClearLinkEpsilon(11);
    const int at = released[k];
    (k % 2 == 0 ? PointVx : PointVy)[at] = 100;
    PointSpeed[at] = 100;
    if (at == O) {
      SolveLinkKinematics(O, A, B2);  // point 2 is held by the bars to D and C
    } else {
      SolveLinkKinematics(at, B2, at == C ? D : C);
      SolveLinkKinematics(B2, A, O);
    }
    FinishFourLinkMotion();
    r.value[k] = -VirtualPower(loads);
  }
  return r;
}

void Kinematics07Head(int kind) {
  VariantBoxWidth = 190;
  TexWriteLnAns("\\tabcolsep=4pt\\small");
  if (kind == 9) {
    VariantBoxWidth = 200;
    OpenAnswerTable(7);
    TexWriteLnAns(R"( \No  &$X_O$&$Y_O$&$X_C$&$Y_C$&$X_D$&$Y_D$\\ \hline)");
    // Level 1 loads both forces; above it the variant's one force is F or P
    // by P5, as its figure and data name it.
    TexWriteLn(
        std::string("Система с идеальными стационарными  связями, состоящая  из  четырех   "
                    "шарнирно   соединенных   однородных   стержней, расположенных в  "
                    "вертикальной  плоскости,  находится  в  равновесии  под  действием ") +
        (Level == 1 ? "сил $F$, $P$ и момента $M$" : "момента $M$ и силы, показанной на рисунке") +
        ". Учитывая погонный вес стержней $\\rho$, определить проекции реакций опор (в Н) на "
        "оси $x$ (направлена вправо) и $y$ (направлена вверх).");
    CiteTextbookA(279);
  } else if (kind == 12) {
    VariantBoxWidth = 200;
    OpenAnswerTable(12);
    OpenAnswerTable2(11);
    if (ActiveTab == 9) {
      TexWriteLnAns(
          R"( \No &$v_A$&$ v_B$&$ v_C$&$ v_E$&$ \wa_A$&$ \wa_B$&$ \wa_C$&$ \wa_E$& \ru$ M\ \ $&$\mu(M)$&$D(M)$ \\ \hline)");
    } else {
      TexWriteLnAns(
          R"( \No &$v_A$&$ v_B$&$ v_C$&$ v_E$&$ \wa_A$&$ \wa_B$&$ \wa_C$&$ \wa_E$& \ru$ M\ \ $\\ \hline)");
    }
    TexWriteAns2(
        R"( \No &$\omega_{BD}$&$ \omega_{BC}$&$ \varepsilon_{AB}$&$ \varepsilon_{BC}$&$ \varepsilon_{BD}$&$ N_p$&$ N_a$&$ N_{fr}$& $N_{M}$\\ \hline)");
    TexWriteLn(
        " Плоский  шарнирно-стержневой  механизм  с  одной  степенью  свободы движется в "
        "вертикальной плоскости под действием сил  тяжести  и  момента  $M$,  который  "
        "вращает  звено  $OA$  с  постоянной   угловой   скоростью  $\\omega_{OA}$. В  узлах  "
        "$A$,  $B$,  $C$  и  в  центре  $E$  звена  $AB$  расположены материальные точки.");
    if (ActiveTab == 9) {
      TexWrite(
          "Дан ряд $p=[0.1,0.3,0.5,0.1]$ распределения дискретной случайной величины $M_{fr}$ "
          "момента трения на осях неподвижных шарниров $O$  и  $D$.  Сила  сопротивления "
          "движению  ползуна --- $F_{fr}$,  остальные  связи  идеальные.   Пренебрегая  "
          "массами стержней, определить математическое ожидание и дисперсию  момента $M$ "
          "(в Н$\\cdot$м; $M>0$, если момент направлен в сторону вращения звена $OA$). "
          "\\\\ ");
    } else {
      TexWriteLn(
          " Постоянный  момент трения на осях неподвижных шарниров $O$  и  $D$ равен "
          "$M_{fr}$.  Сила  сопротивления движению  ползуна --- $F_{fr}$,  остальные  связи  "
          "идеальные.   Пренебрегая массами стержней, определить момент $M$ (в Н$\\cdot$м; $M>0$, "
          "если момент направлен в сторону вращения звена $OA$). \\\\ ");
    }
    // On the logic tab the powers and M of the key belong to one friction
    // value of the series; the note says which.
    TexWriteLn(
        "{\\small В ответе указаны вспомогательные величины (мощности): $N_a$ --- сил "
        "инерции, $N_p$ --- сил тяжести,      $N_{fr}$ --- сил трения в ползунах, $N_{M}$ "
        "--- моментов трения" +
        std::string(ActiveTab == 9 ? "; они и момент $M$ --- при наибольшем значении $M_{fr}$."
                                   : ".") +
        " Скорости даны в м/с, ускорения --- в м/с$^2$, мощности --- в Вт; угловые скорости и "
        "ускорения положительны против часовой стрелки.}");
    CiteTextbookA(288);
  } else {
    // Two boxes a row in the text width (see WriteFourLinkData).
    VariantBoxWidth = 205;
    OpenAnswerTable(10);
    OpenAnswerTable2(10);
    TexWriteAns2(
        R"(\No   &$\omega_{OA}$&$\omega_{DB}$&$\omega_{DG}$&$\omega_{AB}$&$\omega_{BC}$&$\varepsilon_{AB}$&$\varepsilon_{BC}$\ru \\ \hline )");
    TexWriteLnAns(
        R"( \No &$ v_A$&$ v_B$&$ v_C$&$ v_G$&$ \wa_A$&$ \wa_B$&$ \wa_C$&$ \wa_G$ \ru \\ \hline)");
    TexWriteLn(
        "Найти скорости (в м/с) и ускорения (в м/с$^2$) шарниров плоского механизма. Заданная "
        "угловая скорость звена (или скорость ползуна) постоянна. Угловые "
        "скорости и ускорения звеньев положительны при вращении против часовой стрелки.");
    CiteTextbookA(279);
  }
}

void Kinematics07Variant(int kind) {
  PictureHeight = 85;
  PictureWidth = 130;
  if (kind == 12) VariantParam5 = 1;  // the crank drives; the rest of the variant sees 1
  const FourLinkSetup s =
      MakeFourLinkSetup(kind, VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                        VariantParam5, VariantParam6, VariantParam7);
  const FourLinkLoads loads = kind == 9 ? MakeFourLinkLoads(s, Level) : FourLinkLoads{};

  LabelColor = "\\Blue";
  BuildFourLinkPoints(s);
  FitPointsToPicture(s.points, 0);
  if (kind == 12 && BarPastAnotherHinge(s)) DrawRejected = true;
  const double top = BeginFourLinkPicture(s, loads, FigureSpanX * DimScale);
  DrawFourLinkFigure(s, loads, top);
  EndPicture();
  TexWrite("\\hfill");

  if (kind == 9) {
    WriteReactionsData(s, loads);
    ScalePoints(s.points);
    const FourLinkReactions r = SolveFourLinkReactions(s, Level);
    TexNumAns(FirstVariantNo + VariantIndex - 1);
    for (double x : r.value) TexWriteAns("&" + Str(x, 8, 3));
  } else if (kind == 12) {
    WritePowerData(s);
    ScalePoints(s.points);
    SolvePowerBalance(s);
  } else {
    WriteFourLinkData(s);
    ScalePoints(s.points);
    SolveFourLinkMotion(s);
    WriteKinematicsAnswers(s);
  }
}
