// Kinetic energy of a plate hinged on three rods, given the speed of its
// fourth vertex ("Динамика" tab, problem 25).
#include "problems/dynamics/plate_on_rods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "figures/bars.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// A tick on the oblique x axis at n metres from the foot F of vertex 2: its
// mark.
std::array<double, 2> DiagonalTick(int n) {
  return {PointX[2] - 7 * n * DimScale, PointY[12] - 7 * n * DimScale};
}

// A tick on the y axis, which runs along the floor line through F: its mark.
std::array<double, 2> HorizontalTick(int n) {
  return {PointX[2] + 10 * n * DimScale, PointY[12]};
}

void AddTick(std::vector<int>& ticks, int n) {
  if (std::find(ticks.begin(), ticks.end(), n) == ticks.end()) ticks.push_back(n);
}

// Whether a \scriptsize letter put at (x, y) overprints the number of one of
// the ticks on the y axis (foot F at (fx, fy)): digits are about 4.3 units
// wide and 5.2 high, a minus 2.9 wide; the letter 4.6 wide, from 1.6 below
// its baseline to 3.5 above.
bool HitsTickNumber(const std::vector<int>& ticks, double fx, double fy, double x, double y) {
  for (int n : ticks) {
    if (n == 0) continue;  // a tick at F has no number
    const double x0 = fx + 10 * n * DimScale - 2;
    const double x1 = x0 + 4.3 * std::to_string(std::abs(n)).size() + (n < 0 ? 2.9 : 0);
    if (x < x1 && x0 < x + 4.6 && y - 1.6 < fy + 8.2 && fy + 3 < y + 3.5) return true;
  }
  return false;
}

// A speed along the oblique x axis: its arrow's reach each way from vertex
// 2, short enough that A's dimension past its tail stays in the picture.
constexpr double kSpeedAlongX = 13;

// A standing support reaches 8 each way from its hinge and from 1.5 above
// it to its ground 8.5 below, its hatching 2 more.
constexpr double kSupportHalf = 8, kSupportTop = 1.5, kSupportDepth = 8.5, kHatchDepth = 2;

// A rod this near a hinge it does not end at (the ring's radius 1.5, the
// rest a visible gap) reads as pinned there.
constexpr double kRodByRing = 3;

// The distance from (x, y) to the segment from (ax, ay) to (bx, by).
double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(ax + t * dx - x, ay + t * dy - y);
}

struct Extent {
  double x0, y0, x1, y1;
};

// Whether two extents come closer than a point.
bool Near(const Extent& a, const Extent& b) {
  return a.x0 < b.x1 + 1 && b.x0 < a.x1 + 1 && a.y0 < b.y1 + 1 && b.y0 < a.y1 + 1;
}

// A standing support's extent at point i.
Extent SupportAt(int i) {
  return {PointX[i] - kSupportHalf, PointY[i] - kSupportDepth - kHatchDepth,
          PointX[i] + kSupportHalf, PointY[i] + kSupportTop};
}

// The shared ground of the hinges (left to right): its height and each
// hinge's two feet on it. The leftmost triangle leans left and the
// rightmost right, feet 2 and 10 out, so each keeps clear of the other
// hinges' rings within a support's width of it; one between stands, feet 4
// each way.
struct SharedGround {
  double y;
  std::vector<std::array<double, 2>> feet;
  Extent extent;
};

SharedGround SharedGroundOf(const std::vector<int>& hinges) {
  SharedGround g{PointY[hinges.front()], {}, {}};
  double top = g.y;
  for (int i : hinges) g.y = std::min(g.y, PointY[i]), top = std::max(top, PointY[i]);
  g.y -= kSupportDepth;
  double from = 1e9, to = -1e9;
  for (std::size_t k = 0; k < hinges.size(); ++k) {
    const double x = PointX[hinges[k]];
    std::array<double, 2> feet{x - 4, x + 4};
    if (k == 0) feet = {x - 10, x - 2};
    if (k + 1 == hinges.size()) feet = {x + 2, x + 10};
    g.feet.push_back(feet);
    from = std::min(from, feet[0] - 4), to = std::max(to, feet[1] + 4);
  }
  g.extent = {from, g.y - kHatchDepth, to, top + kSupportTop};
  return g;
}

// The floor hinges (points 5 to 7, left to right) on one shared ground:
// those of different heights whose supports would touch, and any other
// that the shared ground then reaches. Empty when there are none. A hinge
// two rods share is listed once.
std::vector<int> HingesOnSharedGround() {
  std::vector<int> out;
  const auto add = [&out](int i) {
    const bool seen = std::any_of(out.begin(), out.end(), [i](int k) {
      return std::hypot(PointX[k] - PointX[i], PointY[k] - PointY[i]) < 0.05;
    });
    if (!seen) out.push_back(i);
  };
  for (int i : {5, 6, 7}) {
    for (int j : {5, 6, 7}) {
      if (std::fabs(PointY[j] - PointY[i]) > 0.5 && Near(SupportAt(i), SupportAt(j))) add(i);
    }
  }
  const auto byX = [](int a, int b) { return PointX[a] < PointX[b]; };
  for (std::size_t before = 0; !out.empty() && before != out.size();) {
    before = out.size();
    std::sort(out.begin(), out.end(), byX);
    const Extent shared = SharedGroundOf(out).extent;
    for (int i : {5, 6, 7}) {
      if (Near(SupportAt(i), shared)) add(i);
    }
  }
  std::sort(out.begin(), out.end(), byX);
  return out;
}

// One ground under the lowest of the hinges and a hinge's triangle from
// each down to it.
void DrawSharedGround(const std::vector<int>& hinges) {
  const SharedGround g = SharedGroundOf(hinges);
  // As thin as a support box's lines.
  SetLineWidth(4);
  for (std::size_t k = 0; k < hinges.size(); ++k) {
    const double x = PointX[hinges[k]], y = PointY[hinges[k]];
    for (const double f : g.feet[k]) {
      const double len = std::hypot(f - x, g.y - y);
      DrawLine(x + 1.5 * (f - x) / len, y + 1.5 * (g.y - y) / len, f, g.y);
    }
    DrawCircle(x, y, 3);
  }
  PutHatchUD(-1, g.extent.x0, g.y, g.extent.x1 - g.extent.x0);
}

namespace sg = support_grounds;

// The floor hinges' supports: the hinges on one shared ground, and the
// others with the ground each stands on; `fits` false where no grounds
// keep the supports off the rods.
struct SupportPlan {
  std::vector<int> shared;
  std::vector<sg::Support> singles;
  std::vector<int> grounds;
  bool fits = true;
};

// Two floor hinges side by side, closer than two supports' width: their
// triangles lean apart, so the grounds stay apart too. A support another
// rod runs across leans away from it. The rods end at the plate's joints,
// `jointDrop` under its corners.
SupportPlan PlanSupports(double jointDrop) {
  SupportPlan plan;
  plan.shared = HingesOnSharedGround();
  for (int i : {5, 6, 7}) {
    const auto at = [i](int k) {
      return std::hypot(PointX[k] - PointX[i], PointY[k] - PointY[i]) < 0.05;
    };
    if (std::any_of(plan.shared.begin(), plan.shared.end(), at)) continue;
    if (std::any_of(plan.singles.begin(), plan.singles.end(),
                    [&](const sg::Support& o) { return at(o.pt); }))
      continue;
    int ground = sg::kBelow;
    for (int j : {5, 6, 7}) {
      if (j == i || std::fabs(PointY[j] - PointY[i]) > 0.5) continue;
      const double dx = PointX[j] - PointX[i];
      // Two rods on one hinge share its one support.
      if (std::fabs(dx) > 0.05 && std::fabs(dx) < 17) ground = dx > 0 ? sg::kBelowL : sg::kBelowR;
    }
    // A floor hinge's support stands below it, upright or leaning.
    plan.singles.push_back({i, ground, {{0, 1}, {1, 0}, {-1, 0}}});
  }
  const std::vector<sg::Segment> rods = {{PointX[1], PointY[1] - jointDrop, PointX[5], PointY[5]},
                                         {PointX[3], PointY[3] - jointDrop, PointX[6], PointY[6]},
                                         {PointX[4], PointY[4] - jointDrop, PointX[7], PointY[7]}};
  plan.grounds = sg::FittingGrounds(plan.singles, rods);
  if (plan.grounds.empty()) {
    plan.fits = false;
    for (const sg::Support& o : plan.singles) plan.grounds.push_back(o.ground);
  }
  return plan;
}

// A line this near a support's ink reads as drawn into it.
constexpr double kClearOfSupport = 2;

// A support's ink as rectangles: a single support's ring, triangle, ground
// and hatching as one; on a shared ground each hinge's ring and triangle,
// and the hatched ground under them all. `held` marks a rectangle holding
// the ring of the hinge at (hx, hy).
struct SupportInkBox {
  Extent box;
  bool held;
  double hx, hy;
};

std::vector<SupportInkBox> SupportInkBoxes(const SupportPlan& plan) {
  std::vector<SupportInkBox> inks;
  if (!plan.shared.empty()) {
    const SharedGround g = SharedGroundOf(plan.shared);
    inks.push_back({{g.extent.x0, g.y - kHatchDepth, g.extent.x1, g.y}, false, 0, 0});
    for (std::size_t k = 0; k < plan.shared.size(); ++k) {
      const double x = PointX[plan.shared[k]], y = PointY[plan.shared[k]];
      inks.push_back({{std::min(g.feet[k][0], x - 1.5), g.y, std::max(g.feet[k][1], x + 1.5),
                       y + kSupportTop},
                      true, x, y});
    }
  }
  for (std::size_t k = 0; k < plan.singles.size(); ++k) {
    const int i = plan.singles[k].pt;
    const sg::SupportInk ink = sg::InkOf(PointX[i], PointY[i], plan.grounds[k]);
    inks.push_back({{std::min(ink.body.x0, ink.ground.x0), std::min(ink.body.y0, ink.ground.y0),
                     std::max(ink.body.x1, ink.ground.x1), std::max(ink.body.y1, ink.ground.y1)},
                    true, PointX[i], PointY[i]});
  }
  return inks;
}

// The stretches of the line from (x1, y1) to (x2, y2), as parts of the way
// (0 at the start, 1 at the end, in order), that would come nearer a
// support's ink than kClearOfSupport. A line leaving a hinge passes its own
// support: it leaves the ring up or level, clear of the triangle below.
std::vector<std::array<double, 2>> SupportGaps(const SupportPlan& plan, double x1, double y1,
                                               double x2, double y2) {
  std::vector<std::array<double, 2>> gaps;
  for (const SupportInkBox& ink : SupportInkBoxes(plan)) {
    if (ink.held && std::hypot(ink.hx - x1, ink.hy - y1) < 0.05) continue;
    const auto [t0, t1] = SegmentPartInBox(
        x1, y1, x2, y2,
        {ink.box.x0 - kClearOfSupport, ink.box.y0 - kClearOfSupport,
         ink.box.x1 + kClearOfSupport, ink.box.y1 + kClearOfSupport});
    if (t0 < t1) gaps.push_back({t0, t1});
  }
  std::sort(gaps.begin(), gaps.end());
  return gaps;
}

// The spans (left to right) of a level line at height y that would come
// nearer a support's ink than kClearOfSupport.
std::vector<std::array<double, 2>> SupportSpansAt(const SupportPlan& plan, double y) {
  constexpr double kFar = 1000;
  std::vector<std::array<double, 2>> spans = SupportGaps(plan, -kFar, y, kFar, y);
  for (auto& [x0, x1] : spans) x0 = -kFar + 2 * kFar * x0, x1 = -kFar + 2 * kFar * x1;
  return spans;
}

// The dashed line from point a to point b in n dashes, its dashes that would
// run into a support's ink left out.
void DrawDashedClearOfSupports(const SupportPlan& plan, int a, int b, int n) {
  DrawDashedLineWithGaps(n, PointX[a], PointY[a], PointX[b], PointY[b],
                         SupportGaps(plan, PointX[a], PointY[a], PointX[b], PointY[b]));
}

void DrawPlate(const PlateOnRods& p) {
  const double a = 10 * p.a, b = 10 * p.b, c = 13 * p.c;
  const double u = 10 * p.u, e = 10 * p.e, w = 10 * p.w, f = 10 * p.f, s = 10 * p.s,
               d = 10 * p.d;
  ClearPoints(16);
  SetPoint(2, 0, c);
  SetPoint(3, a, c);
  SetPoint(4, a - 0.7 * b, c - 0.7 * b);
  SetPoint(1, -0.7 * b, c - 0.7 * b);
  SetPoint(5, u - 0.7 * e, -0.7 * e);
  SetPoint(6, a + f - 0.7 * w, -0.7 * w);
  SetPoint(7, a + d - 0.7 * (s + b), -0.7 * (s + b));
  SetPoint(8, PointX[1], PointY[1] - c);
  SetPoint(9, PointX[4], PointY[4] - c);
  SetPoint(10, PointX[3], PointY[3] - c);
  SetPoint(11, -0.7 * e, -0.7 * e);
  SetPoint(12, u, 0);
  SetPoint(13, -0.7 * w, -0.7 * w);
  SetPoint(14, a + f, 0);
  SetPoint(15, -0.7 * (b + s), -0.7 * (b + s));
  SetPoint(16, a + d, 0);
  PictureWidth = 170;
  PictureHeight = 95;
  FitPointsToPicture(16, 0);
  // 140 high for 132: the z axis and its letter reach 122, into a long
  // heading above (a student's name).
  BeginPicture(100, 140, -75, -18);

  SetLineWidth(1);
  const double fx = PointX[2], fy = PointY[12];
  const double len = 0.83 * DimScale * FigureSpanX;
  // A coordinate two hinges share is marked once.
  std::vector<int> yTicks{p.u}, xTicks;
  if (p.d != 0) AddTick(yTicks, p.a + p.d);
  if (p.f != 0) AddTick(yTicks, p.a + p.f);
  if (p.s != 0) AddTick(xTicks, p.b + p.s);
  if (p.w != 0) AddTick(xTicks, p.w);
  if (p.e != p.b) AddTick(xTicks, p.e);
  // The label y keeps to its place unless a tick's number stands there; then
  // it goes just below the floor line past the axis's end, where the numbers
  // (all above the line) cannot reach it.
  double yEnd = fx + len, yLabelX = yEnd + 2, yLabelY = fy;
  if (p.u < 0) {
    yEnd = fx + len - 15;
    yLabelX = fx + len - 28, yLabelY = fy + 2;
  }
  // The y axis passes a support it would run into with a gap (through the
  // hatching it reads as part of the ground), and runs on past the last
  // one as a line, not a dash: a short piece before y reads as a minus.
  constexpr double kEndPiece = 16;
  const SupportPlan supports = PlanSupports(1.3);
  const std::vector<std::array<double, 2>> gaps = SupportSpansAt(supports, fy);
  for (const auto& [g0, g1] : gaps) {
    if (g0 < yEnd && g1 > yEnd - kEndPiece) {
      const double on = g1 + kEndPiece - yEnd;
      yEnd += on, yLabelX += on;
    }
  }
  if (HitsTickNumber(yTicks, fx, fy, yLabelX, yLabelY)) {
    yLabelX = yEnd + 2, yLabelY = fy - 1;
  }
  double yFrom = p.u < 0 ? fx - 35 : fx;
  for (const auto& [g0, g1] : gaps) {
    if (g1 <= yFrom || g0 >= yEnd) continue;
    if (g0 > yFrom) DrawLine(yFrom, fy, g0, fy);
    yFrom = std::max(yFrom, g1);
  }
  if (yFrom < yEnd) DrawLine(yFrom, fy, yEnd, fy);
  const int k = p.s >= 1 ? 15 : 8;
  const double ext = PointX[2] - PointX[k] + 20;
  const double from = p.w < 0 ? 20 : 0;
  DrawLine(fx + from, fy + from, fx - ext, fy - ext);
  PutLabel("$x$", fx - ext - 4, fy - ext);
  DrawLine(fx, fy, fx, PointY[2] + 24);
  PutLabel("$z$", PointX[2] - 6, PointY[2] + 21);

  // Dimensions A, B and C. A's line stands off edge 2-3 along the oblique
  // axis, so its end at vertex 2 lies on the line of a speed along x: there
  // it stands past the arrow's tail, a clear gap on.
  const double aOff = p.kind == 3 ? kSpeedAlongX + 4 : 8;
  DrawLine(PointX[2] + aOff, PointY[2] + aOff, PointX[3] + aOff, PointY[2] + aOff);
  DrawLine(PointX[2] + aOff - 1, PointY[2] + aOff - 1, PointX[2] + aOff + 1, PointY[2] + aOff + 1);
  DrawLine(PointX[3] + aOff - 1, PointY[3] + aOff - 1, PointX[3] + aOff + 1, PointY[2] + aOff + 1);
  PutNonZeroNumberLn(MidX(2, 3) + 4, PointY[2] + aOff + 3, p.a);
  DrawLine(PointX[2] - 10, PointY[2], PointX[1] - 10, PointY[1]);
  DrawLine(PointX[2] - 9, PointY[2], PointX[2] - 12, PointY[2]);
  DrawLine(PointX[1] - 9, PointY[1], PointX[1] - 12, PointY[1]);
  PutNonZeroNumberLn(MidX(2, 1) - 17, MidY(1, 2), p.b);
  const double y0 = PointY[k] - 10, height = 13 * p.c * DimScale;
  // The height's line passes left of a floor support it would run across
  // (by the hinge's ring it reads as the rod to it).
  double x0 = PointX[k] - 10;
  for (bool moved = true; moved;) {
    moved = false;
    for (int i : {5, 6, 7}) {
      const bool level =
          PointY[i] - kSupportDepth - kHatchDepth < y0 + height && PointY[i] + kSupportTop > y0;
      if (level && std::fabs(PointX[i] - x0) < kSupportHalf + 2)
        x0 = PointX[i] - kSupportHalf - 4, moved = true;
    }
  }
  DrawLine(x0, y0, x0, y0 + height);
  DrawLine(x0 - 2, y0 + height - 2, x0 + 5, y0 + height + 5);

  SetLineWidth(10);
  MoveToPoint(1);
  for (int i : {2, 3, 4, 1}) LineToPoint(i);
  SetLineWidth(1);
  for (int i : {1, 4, 3}) {
    PointY[i] -= 1.3;
    DrawJoint(i);
  }
  TexWrite("\\Blue{");
  DrawBarBetweenHinges(1, 5);
  DrawBarBetweenHinges(3, 6);
  DrawBarBetweenHinges(4, 7);
  TexWriteLn("}%");
  SetLineWidth(5);
  for (int n : yTicks) {
    const auto [x, y] = HorizontalTick(n);
    DrawLine(x, y - 1, x, y + 1);
  }
  for (int n : xTicks) {
    const auto [x, y] = DiagonalTick(n);
    DrawLine(x, y, x + 2, y);
  }
  // Floor hinges at different heights whose supports would touch stand on
  // one shared ground; the rest keep a support each. Where no grounds clear
  // the rods, or a rod runs by another's ring, a new set draws the variant
  // again.
  if (!supports.shared.empty()) DrawSharedGround(supports.shared);
  if (!supports.fits) DrawRejected = true;
  for (std::size_t k = 0; k < supports.singles.size(); ++k)
    PutBoxAtPoint(supports.singles[k].pt, sg::kGroundBoxes[supports.grounds[k]]);
  const std::vector<sg::Segment> rods = {{PointX[1], PointY[1], PointX[5], PointY[5]},
                                         {PointX[3], PointY[3], PointX[6], PointY[6]},
                                         {PointX[4], PointY[4], PointX[7], PointY[7]}};
  for (int i : {5, 6, 7}) {
    for (const sg::Segment& r : rods) {
      const bool own = std::hypot(r.x2 - PointX[i], r.y2 - PointY[i]) < 0.05;
      if (!own && DistanceToSegment(PointX[i], PointY[i], r.x1, r.y1, r.x2, r.y2) < kRodByRing) {
        DrawRejected = true;
      }
    }
  }
  SetLineWidth(1);
  std::vector<std::pair<int, int>> dashed{{1, 8}, {4, 9}, {3, 10}, {8, 9}, {9, 10}};
  // Construction lines, like the y axis, leave a gap at a support they would
  // run into: through its triangle or hatching a line reads as part of it.
  for (const auto& [from, to] : dashed) DrawDashedClearOfSupports(supports, from, to, 10);
  const auto byStep = [&](int from, int to, byte step) {
    DrawDashedClearOfSupports(supports, from, to, DashCountByStep(from, to, step));
    dashed.emplace_back(from, to);
  };
  byStep(5, 11, 5);
  if (p.u != 0) byStep(5, 12, 4);
  if (p.w != 0) byStep(6, 13, 5);
  if (p.f != 0 || p.w < 0) byStep(6, 14, 3);
  if (p.s != 0 || p.d >= 1) byStep(7, 15, 5);
  byStep(7, 16, 3);
  if (p.kind == 1) {
    DrawForceArrow(0, 1, "$v$", p.v, PointX[2], PointY[2], 21, 4, 13);
  } else if (p.kind == 2) {
    DrawForceArrow(1, 0, "$v$", p.v, PointX[2] - 21, PointY[2], 21, 3, 3);
  } else {
    // The oblique x axis runs down to the left: v along +x is the arrow of
    // direction (1, 1) reversed, its tip at vertex 2.
    DrawForceArrow(1, 1, "$v$", -p.v, PointX[2], PointY[2], kSpeedAlongX, 7, 15);
  }
  // The ticks' numbers and y where they are drawn when free, else by their
  // own tick or axis end: a support can stand on a tick or at the axis's
  // end. The drawing runs past the picture's box on the right (the data
  // stand below it), so a moved text may too.
  FigureLabels labels(false);
  // A text in a dashed line's gap still stands on the line.
  for (const auto& [from, to] : dashed) {
    labels.Stroke(PointX[from], PointY[from], PointX[to], PointY[to]);
  }
  // Where a support or a tick's number stands at the axis's end, y goes
  // beside the end above or below the line, as close to the end as is free;
  // it is put before the ticks are marks to keep off, as a tick can stand
  // at the end itself.
  constexpr double kYNext[] = {2, -1, -6, -5.5, -6, 1.5, 1, -5.5, 2, 2, -11, 1.5, -11, -5.5};
  labels.Put("\\scriptsize " + LabelColor + "{$y$}", yEnd, fy, yLabelX - yEnd, yLabelY - fy, kYNext,
             0, 6);
  for (int n : yTicks) labels.Anchor(HorizontalTick(n)[0], HorizontalTick(n)[1]);
  for (int n : xTicks) labels.Anchor(DiagonalTick(n)[0], DiagonalTick(n)[1]);
  // A tick under a support has its number under the support's ground: by
  // the hinge's ring a number reads as the support's name.
  const auto supported = [](double x, double y) {
    for (int i : {5, 6, 7}) {
      if (std::hypot(PointX[i] - x, PointY[i] - y) < 4) return true;
    }
    return false;
  };
  // On the oblique axis the z axis, the y axis and the plate's front edge
  // hem a tick near F in: its number may have to keep off them by tenths.
  const auto tickNumber = [&](int n, std::array<double, 2> at, double ox, double oy,
                              bool oblique) {
    if (n == 0) return;  // a tick at F has no number
    const std::string text = "\\scriptsize " + FmtReal2(n);
    if (!supported(at[0], at[1])) {
      if (oblique) return labels.PutUngrazed(text, at[0], at[1], ox, oy, 4);
      return labels.Put(text, at[0], at[1], ox, oy, 0, 4);
    }
    // Beside the support's ground where an axis runs under it.
    constexpr double kBesideGround[] = {-15, -11, 10, -11, -15, -15, 10, -15};
    labels.Put(text, at[0], at[1], -2, -19, kBesideGround, 0, 4);
  };
  for (int n : yTicks) tickNumber(n, {HorizontalTick(n)[0], fy}, -2, 3, false);
  for (int n : xTicks) tickNumber(n, DiagonalTick(n), -7, -1, true);
  // The height's number beside the middle of its line, put last: the axes
  // and dashed lines drawn after the dimension may cross its first place.
  if (p.c != 0) {
    labels.Put("\\scriptsize " + FmtReal2(p.c), x0, y0 + height / 2, -8, -6, 0, 4);
  }
  EndPicture();
}

}  // namespace

PlateOnRods PlateOnRodsData() {
  BinaryDigits b6, b7;
  ToBinaryDigits(VariantParam6, b6);
  ToBinaryDigits(static_cast<byte>(VariantParam7), b7);
  PlateOnRods p;
  p.kind = VariantParam1;
  p.a = b7[1] + 6, p.b = b7[2] + 5, p.c = b7[3] + 5;
  p.u = 2 * VariantParam2 - 4, p.w = 2 * VariantParam3 - 4, p.s = VariantParam4 - 2;
  if (p.s == 1) p.s = 2;
  p.e = VariantParam5 + b6[3] + b6[4] - 1, p.f = b7[4] - b6[1], p.d = 2 * b6[2] + b7[5];
  if (p.kind == 2) {
    p.u = 3 * VariantParam2 - 6, p.e = b6[3] + b6[4] + 2, p.w = p.s;
    p.a = p.b = 2 * p.e;
  } else if (p.kind == 3) {
    p.e = p.b, p.d = p.u;
    // With w = s the rods from vertices 3 and 4 leave the turn about their
    // common direction free and the plate's motion open; the hinge of the
    // rod from vertex 4 moves so that they fix it.
    if (p.w == p.s) p.s = -3;
  }
  const auto speed = [&p] {
    if (p.kind == 1) return (p.w - p.s) * p.a - (p.u - p.d) * p.b;
    if (p.kind == 2) return (p.u - p.d) * p.c;
    return p.c * p.a;
  };
  p.v = speed();
  if (p.v == 0) {
    ++p.d;
    p.v = speed();
  }
  return p;
}

void Dynamics25Head() {
  VariantBoxWidth = 200;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(9);
  TexWriteLnAns(
      "\\No\\ru &\\mc{$\\omega_x$}&\\mc{$\\omega_y$}&\\mc{$\\omega_z$}&\\mc{$J_x$}&\\mc{$J_y$}"
      "&\\mc{$J_z$}&\\mc{$T$} \\\\\\hline");
  TexWriteLn(
      "{\\small Найти кинетическую энергию однородной прямоугольной пластинки, закрепленной "
      "шарнирно на трех стержнях параллельно плоскости $xy$. Задана  скорость одной из вершин "
      "пластинки. Размеры даны в метрах, энергию найти в джоулях.\\vskip2mm}\\noindent ");
}

void Dynamics25Variant() {
  const PlateOnRods p = PlateOnRodsData();
  DrawPlate(p);

  const int a = p.a, b = p.b, c = p.c, u = p.u, w = p.w, s = p.s, e = p.e, f = p.f, d = p.d;
  int numerator = 0;
  double wx = 0, wy = 0, wz = 0;
  if (p.kind == 1) {
    numerator = (s * s + 2 * w * w + 2 * c * c - s * w) * a * a -
                (3 * u * w - u * s + 2 * s * d - d * w) * a * b +
                (2 * u * u + 2 * c * c - u * d + d * d) * b * b;
    wx = static_cast<double>(s * a + u * b - d * b) / a;
    wy = static_cast<double>(-s * a + d * b + w * a) / b;
    wz = -c;
  } else if (p.kind == 2) {
    numerator = (u * u - 4 * s * d + s * u - u * d + 2 * s * s + 2 * d * d + 4 * c * c) * f * f +
                (s * u + 4 * s * s + 2 * c * c - 4 * s * d) * (u - d) * f +
                2 * (u - d) * (u - d) * (2 * c * c + s * s);
    wx = static_cast<double>(s * u - s * d + s * f + u * f - f * d) / (2 * e);
    wy = static_cast<double>(u * f) / (2 * e);
    wz = -static_cast<double>(c * (u - d + f)) / (2 * e);
  } else {
    numerator = c * c * (a * a + b * b) + u * u * b * b;
    wy = -u;
    wz = c;
  }
  // The mass is the smallest that makes the energy a whole number of joules.
  int pair[2] = {p.kind == 3 ? 6 : 12, numerator};
  NormalizeIntVector(pair);
  const int mass = pair[0], energy = pair[1];
  const double jx = mass * a * a / 12.0, jy = mass * b * b / 12.0;

  // Heights are drawn 1.3 times the sides' scale (at one scale the plate's
  // near edge would run along the y axis), so the page says so.
  TexTextNum2Ln("\\vskip2pt $m=", "$~кг, $v=", "$~м/с. Рисунок не в масштабе.", mass,
                std::abs(p.v));
  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1) + " & ";
  row += Str(wx, 8, 2);
  for (double x : {wy, wz, jx, jy, jx + jy}) row += "&" + Str(x, 8, 2);
  row += "&" + Str(energy, 8);
  TexWriteAns(row);
}
