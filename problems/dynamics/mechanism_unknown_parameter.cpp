// A four-body mechanism with a spring whose stiffness or friction moment is
// unknown: the kinetic-energy theorem finds it from a given speed, then the
// speed after a change ("Динамика" tab, problem 7).
#include "problems/dynamics/mechanism_unknown_parameter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/blocks.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_geometry.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kG = 9.81;
// The floor under C and D, from the figure's left edge.
constexpr double kFloorLength = 74;

// The word for A in the statement, by arrangement K.
const char* const kBodyName[] = {"",     "груз",    "цилиндр", "блок", "блок",
                                 "груз", "цилиндр", "груз",    "блок"};
// How many springs replace the one of the question, by P3.
const char* const kCountWord[] = {"", "две", "три", "четыре"};

bool OnIncline(int K) { return K == 1 || K == 2 || K == 3 || K == 6 || K == 8; }

// The radii the figure draws, in its units of P3 cm (those of C and D): B's
// rim and drum (0: a plain disk), A's rim and drum, as printed.
struct DrawnRadii {
  double RB, rB, RA, rA;
};

DrawnRadii DrawnRadiiOf(const UnknownParameterSystem& m, int p3) {
  const int K = m.K;
  // To the hundredths the picture is written in, so that the threads touch
  // the circles drawn.
  const auto radius = [p3](double cm) { return std::nearbyint(100 * cm / p3) / 100; };
  const bool steppedB = K == 4 || K == 5 || K == 6 || K == 8;
  const bool steppedA = K == 3 || K == 8;
  const bool roundA = K == 2 || K == 4 || K == 6;
  const double RA = steppedA ? radius(m.RA) : roundA ? radius(m.rA) : 0;
  // A's drum at least a unit inside its rim: a thread from the drum's
  // bottom would otherwise merge with the incline (R_A - r_A is 2 cm, two
  // thirds of a unit, at the least; the drum is then 21 cm or more, so it
  // is drawn within 5 % of its printed radius).
  return {radius(m.RB), steppedB ? radius(m.rB) : 0, RA,
          steppedA ? std::min(radius(m.rA), RA - 1) : 0};
}

// Body A on the incline at alpha, its thread tangent to B: all about B's
// centre. The thread winds on B's rim or, for K = 6 and 8, its drum, from
// its lowest side, parallel to the incline and `lift` above it: from A's
// centre (K = 2), its top (K = 6), the bottom (K = 3) or the top (K = 8) of
// its drum; the load (K = 1) is 8 by 8.
struct InclineLayout {
  double ux, uy, nx, ny;      // up the incline, and away from it
  double tx, ty;              // where the thread touches B
  double px, py;              // where it leaves A
  double cx, cy, radius;      // A's rolling circle (radius 0 for the load)
  double inner;               // A's drum (0: none)
  double footX, footY;        // the incline's lower end, its angle's vertex
  double topX, topY;          // its upper end
};

// The floor of C and D about B's centre: from x0 to x1 at height y.
struct Floor {
  double x0, x1, y;
};

InclineLayout LayOutIncline(int K, double alpha, const DrawnRadii& d, const Floor& ground) {
  const double rho = K == 6 || K == 8 ? d.rB : d.RB;
  const double radius = K == 1 ? 4 : d.RA;
  const double lift = K == 1   ? 4
                      : K == 2 ? d.RA
                      : K == 6 ? 2 * d.RA
                      : K == 3 ? d.RA - d.rA
                               : d.RA + d.rA;
  const double across = radius - lift;  // A's centre off the thread's line
  const double behind = K == 1 ? 4 : 0;  // the load's centre behind the thread's end
  InclineLayout g{};
  g.ux = std::cos(alpha), g.uy = std::sin(alpha), g.nx = -g.uy, g.ny = g.ux;
  g.tx = rho * g.uy, g.ty = -rho * g.ux;
  // A clear of B and of the floor by 2 units or more (a large A low on a
  // steep incline would reach the floor's end).
  double gap = K == 3 || K == 8 ? 20 : 16;
  const double reach = (K == 1 ? 6 : radius) + 2;
  for (;; gap += 1) {
    g.cx = g.tx - (gap + behind) * g.ux + across * g.nx;
    g.cy = g.ty - (gap + behind) * g.uy + across * g.ny;
    const double floorX = std::clamp(g.cx, ground.x0, ground.x1);
    if (std::hypot(g.cx, g.cy) >= reach + d.RB && std::hypot(g.cx - floorX, g.cy - ground.y) >= reach) break;
  }
  g.px = g.tx - gap * g.ux, g.py = g.ty - gap * g.uy;
  g.radius = K == 1 ? 0 : radius;
  g.inner = d.rA;
  const double foot = gap + (K == 1 ? 8 : radius) + 16, top = 2;
  g.footX = g.tx - foot * g.ux - lift * g.nx, g.footY = g.ty - foot * g.uy - lift * g.ny;
  g.topX = g.tx - top * g.ux - lift * g.nx, g.topY = g.ty - top * g.uy - lift * g.ny;
  return g;
}

// Body A hanging from B (K = 4, 5, 7), about B's centre: the moving block
// on threads from B's rim and drum (4), the load on a thread from the drum
// (5), the load on block D, which hangs from B's rim and axle (7).
struct HangingLayout {
  double x0, y0, x1, y1;  // what it covers
};

HangingLayout DrawHangingBody(int K, const DrawnRadii& d, double xB, double yB, bool draw) {
  if (K == 4) {
    // Its threads from B's rim and drum on either side: r_A = (R_B + r_B)/2.
    const double r = (d.RB + d.rB) / 2, cx = (d.RB - d.rB) / 2;
    if (draw) {
      DrawExactCircle(xB + cx, yB - 20, 2 * r);
      DrawCircle(xB + cx, yB - 20, 1);
      DrawSlopeLine(xB + d.RB, yB, 0, -1, 20);
      DrawSlopeLine(xB - d.rB, yB, 0, -1, 20);
      PutBlueLabel("$A$", xB + cx - r - 8, yB - 22);
    }
    return {cx - r - 8, -20 - r, d.RB + 1, 0};
  }
  if (K == 5) {
    if (draw) {
      DrawBlock(5, xB + d.rB - 8, yB - 20, 0, 16, 8);
      DrawLatexLine(0, -1, xB + d.rB, yB, 12);
      PutBlueLabel("$A$", xB + d.rB + 8, yB - 18);
    }
    return {d.rB - 9, -21, d.rB + 15, 0};
  }
  // K = 7: r_D = R_B/2.
  const double rD = d.RB / 2;
  if (draw) {
    DrawBlock(5, xB + rD - 8, yB - 26, 0, 16, 5);
    DrawLatexLine(0, -1, xB + d.RB, yB, 14);
    DrawLatexLine(0, -1, xB, yB, 14);
    PutBlueLabel("$A$", xB + rD + 8, yB - 26);
    PutBlueLabel("$D$", xB + rD + 5, yB - 17);
    DrawLatexLine(0, -1, xB + rD, yB - 14, 7);
    DrawExactCircle(xB + rD, yB - 14, 2 * rD);
    DrawCircle(xB + rD, yB - 14, 1);
  }
  return {rD - 9, -27, rD + 15, 0};
}

// A's letter behind A and away from the incline, clear of B's letter.
struct LabelSpot {
  double x, y;
};
LabelSpot LabelOfA(const InclineLayout& g) {
  const double reach = (g.radius == 0 ? 6 : g.radius) + 4;
  const double dx = (g.nx - g.ux) / std::sqrt(2.0), dy = (g.ny - g.uy) / std::sqrt(2.0);
  return {g.cx + reach * dx - 2.5, g.cy + reach * dy - 3};
}

// A rim a letter must not be read by: a body's centre and reach.
struct Rim {
  double x, y, r;
};
struct Segment {
  double x0, y0, x1, y1;
};

// The gap from a rim to a letter whose middle is (x, y), about 5 by 4.5
// units at the figure's scale.
double GapToLetter(const Rim& rim, double x, double y) {
  const double dx = std::max(std::fabs(rim.x - x) - 2.5, 0.0);
  const double dy = std::max(std::fabs(rim.y - y) - 2.3, 0.0);
  return std::hypot(dx, dy) - rim.r;
}

// How near a letter whose middle is (x, y) comes to a segment.
double SegmentToLetter(const Segment& s, double x, double y) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  double best = 1e9;
  // The box's corners and middle against the segment, the segment's ends
  // against the box: enough for a letter beside a line.
  for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const double px = s.x0 + t * dx, py = s.y0 + t * dy;
    best = std::min(best, std::hypot(std::max(std::fabs(px - x) - 2.5, 0.0),
                                     std::max(std::fabs(py - y) - 2.3, 0.0)));
  }
  const double len2 = dx * dx + dy * dy;
  for (const double cx : {x - 2.5, x, x + 2.5}) {
    for (const double cy : {y - 2.3, y, y + 2.3}) {
      const double t = len2 > 0 ? std::clamp(((cx - s.x0) * dx + (cy - s.y0) * dy) / len2, 0.0, 1.0) : 0;
      best = std::min(best, std::hypot(cx - s.x0 - t * dx, cy - s.y0 - t * dy));
    }
  }
  return best;
}

// Where A's letter stands (its lower left corner, as LabelOfA gives it):
// by A and nearer A's rim than any other body's by a reader's margin, off
// the threads, the incline and the floor. Off A's far side first; a large
// A low on the incline stands by C's rim and the floor's end there, where
// the letter read as C's; then above A, behind it, ahead of it.
LabelSpot SpotForA(const InclineLayout& g, double xB, double yB, const std::vector<Rim>& others,
                   const Segment& upperThread, double floorY) {
  const Rim own{xB + g.cx, yB + g.cy, g.radius == 0 ? 5.7 : g.radius};
  const std::vector<Segment> lines{
      upperThread,
      {xB + g.px, yB + g.py, xB + g.tx, yB + g.ty},
      {xB + g.footX, yB + g.footY, xB + g.topX, yB + g.topY},
      {-1e3, floorY, kFloorLength, floorY}};
  const LabelSpot first = LabelOfA(g);
  std::vector<LabelSpot> middles{{xB + first.x + 2.5, yB + first.y + 2.2}};
  for (const double out : {own.r + 5, own.r + 6.5}) {
    for (const double deg : {90.0, 135.0, 45.0, 180.0, 0.0, 112.5, 67.5, 157.5, 22.5, 202.5, 225.0,
                             247.5, 270.0, 292.5, 315.0, 337.5}) {
      middles.push_back({own.x + out * std::cos(deg * M_PI / 180), own.y + out * std::sin(deg * M_PI / 180)});
    }
  }
  // The first place that reads as A's; failing that, the one that reads
  // most as A's rather than another body's.
  LabelSpot best{xB + first.x + 2.5, yB + first.y + 2.2};
  double bestLead = -1e9;
  for (const LabelSpot& c : middles) {
    const double mine = GapToLetter(own, c.x, c.y);
    if (mine < 2.2) continue;
    // On A's side of the incline, off the lines and the floor's hatching,
    // which hangs 3 below its line.
    if ((c.x - xB - g.footX) * g.nx + (c.y - yB - g.footY) * g.ny < 2.3) continue;
    if (std::any_of(lines.begin(), lines.end(), [&](const Segment& s) { return SegmentToLetter(s, c.x, c.y) < 1; }) ||
        (c.x - 2.5 < kFloorLength && c.y + 2.3 > floorY - 4 && c.y - 2.3 < floorY + 1)) {
      continue;
    }
    double nearest = 1e9;
    for (const Rim& o : others) nearest = std::min(nearest, GapToLetter(o, c.x, c.y));
    if (mine <= 5 && nearest >= mine + 2.5) return {c.x - 2.5, c.y - 2.2};
    if (nearest - mine > bestLead) bestLead = nearest - mine, best = c;
  }
  return {best.x - 2.5, best.y - 2.2};
}

// The incline, its angle, body A and its thread, about B's centre (xB, yB).
void DrawInclineAndBody(int K, double alpha, const DrawnRadii& d, const Floor& ground, double xB,
                        double yB) {
  const InclineLayout g = LayOutIncline(K, alpha, d, ground);
  const double fx = xB + g.footX, fy = yB + g.footY;
  DrawLine(fx, fy - 0.5, xB + g.topX, fy - 0.5);
  TexWriteLn("");
  // Strokes straight down under the upper part of the surface, clear of the
  // angle's degrees.
  const byte flat = HatchSlopeFlag;
  HatchSlopeFlag = 1;
  const double along = std::hypot(g.topX - g.footX, g.topY - g.footY);
  const double from = alpha < 0.6 ? 23 : 17, span = along - from - 1;
  DrawHatching(static_cast<int>(span / 3) + 1, fx + from * g.ux, fy + from * g.uy, g.ux, g.uy, 4,
               span);
  HatchSlopeFlag = flat;
  SetLineWidth(8);
  DrawLine(fx, fy, xB + g.topX, yB + g.topY);
  TexWriteLn("%");
  SetLineWidth(1);
  DrawAngleArc(0, alpha < 0.6 ? "30^\\circ" : "45^\\circ", 4, fx, fy, 0, alpha, 14, -1);
  if (K == 1) {
    DrawBlock(5, xB + g.cx - 4 * (g.ux + g.nx), yB + g.cy - 4 * (g.uy + g.ny), alpha, 8, 8);
  } else {
    DrawExactCircle(xB + g.cx, yB + g.cy, 2 * g.radius);
    if (g.inner > 0) DrawExactCircle(xB + g.cx, yB + g.cy, 2 * g.inner);
    DrawCircle(xB + g.cx, yB + g.cy, 1);
  }
  DrawLine(xB + g.px, yB + g.py, xB + g.tx, yB + g.ty);
  TexWriteLn("");
}

// B's support. A on the incline comes from the left and below, clear of
// the wall bracket right of B. A hanging A's threads leave B's right half
// downwards and C's thread leaves its top to the left, so there B hangs
// from a ceiling over its upper right, a few units above its rim: where B
// hangs under the floor, C's thread 6 units under the floor's line, that
// is the floor's underside, its strokes on the floor's own.
constexpr double kCeilingGap = 4, kCeilingFrom = 2, kCeilingTo = 14;
constexpr double kArmEnds[] = {4, 12};

void DrawSupportOfB(int K, double xB, double yB, double RB) {
  if (OnIncline(K)) {
    PutBox("stenab", xB, yB);
    return;
  }
  const double top = RB + kCeilingGap;
  SetLineWidth(3);
  for (const double end : kArmEnds) {
    const double len = std::hypot(end, top);  // from the axle's rim
    DrawLine(xB + end / len, yB + top / len, xB + end, yB + top);
  }
  SetLineWidth(1);
  PutHatchUD(1, xB + kCeilingFrom, yB + top, kCeilingTo - kCeilingFrom);
}

// The lever q (figure units) of C's thread to D, by P1 and N.
int ThreadLever(int p1, int n) {
  if (p1 == 1 || p1 == 3) return n == 1 ? 16 : 8;
  if (p1 == 2) return n == 1 ? 6 : 14;
  return n == 1 ? 22 : 14;
}

}  // namespace

StiffnessFit FitStiffness(double works, double frictionWork, double mu, double sD, double v0) {
  StiffnessFit fit{0, v0, 0};
  for (;;) {
    const double t0 = 5e-5 * mu * fit.v0 * fit.v0;
    fit.c = 2 * (works + frictionWork - t0) / (sD * sD);
    if (fit.c >= 0) return fit;
    const double lower = static_cast<double>(Round(0.8 * fit.v0));
    if (lower == fit.v0) {
      throw RunError("Жесткость пружины отрицательна при любой скорости (работа сил " +
                     FmtReal(works + frictionWork) + " Дж, скорость " + FmtReal(fit.v0) + " см/с)");
    }
    fit.v0 = lower;
    ++fit.retries;
  }
}

UnknownParameterSystem ComputeEnergyBalance(int p1, int p2, int p3, int p4, int p5) {
  UnknownParameterSystem m;
  const int K = (p2 + 1) / 2;
  m.K = K;
  m.N = p2 % 2 == 1 ? 1 : 2;
  m.alpha = (p5 < 5 ? 30 : 45) * M_PI / 180;
  m.s = K == 4 ? m.N / 2.0 : m.N;
  m.f = 0.01 * p5;
  m.delta = m.N + 2 * p3 + 1;
  m.Mdiv = p3 + 5;
  m.red = p4 == 2 ? 1.0 / (p3 + 1) : p4 == 3 ? 1 - 0.1 * p1 : 1;

  m.RB = 8 * p3 + 1;
  m.rB = K == 4 ? 8 * p3 - 7 : 8 * p3;
  m.iB = (K == 4 || K == 5 || K == 6 || K == 8) ? 8 * p3 : m.RB / std::sqrt(2.0);
  m.RC = 14 * p3;
  m.rC = 8 * p3;
  m.iC = 8 * p3 + 4;
  m.rA = K == 4 ? 8 * p3 - 3 : 8 * p3 + 1 - p1;
  m.RA = p4 + m.rA + 1;
  m.iA = m.rA + 1;
  m.q = ThreadLever(p1, m.N);
  m.h = p3 == 2 ? m.q / 2 : m.q;
  m.rD = p3 * m.h;
  m.rhoC = (p1 == 1 || p1 == 3) ? 8 * p3 : 14 * p3;
  m.dC = p1 <= 2 ? 22 * p3 : 6 * p3;
  switch (K) {
    case 3:
      m.jA = (m.RA - m.rA) / m.RA;
      break;
    case 4:
      m.jA = 2 * m.RB / (m.RB - m.rB);
      break;
    case 5:
      m.jA = m.RB / m.rB;
      break;
    case 6:
      m.jA = 2 * m.RB / m.rB;
      break;
    case 7:
      m.jA = 2;
      break;
    case 8:
      m.jA = (m.RB / m.rB) * (m.rA / m.RA + 1);
      break;
    default:
      m.jA = 1;
  }
  if (K <= 3) {
    m.mB = p3 * (p5 + 15) + 40 * (K - 1) * p1;
    m.mC = 20 * (m.N + p3);
    m.mD = 30 * p1;
  } else {
    m.mB = 3 * p4;
    m.mC = p5 + 1;
    m.mD = 4 * p3;
  }

  const double sa = std::sin(m.alpha), ca = std::cos(m.alpha);
  double kA = 1;
  if (K == 1) kA = sa - m.f * ca;
  if (K == 2 || K == 6) kA = sa - (0.1 * m.delta / m.rA) * ca;
  if (K == 3 || K == 8) kA = sa - (0.1 * m.delta / m.RA) * ca;
  double WD = p3 == 3 ? m.f * m.mD * m.rD * m.jA / m.dC : 0.1 * m.delta * m.mD * m.jA / m.dC;
  const double WC = 0.1 * m.delta * m.mC * m.jA / m.dC;
  double sD = m.s * m.rD * m.jA / m.dC;
  if (K == 7) sD = (p3 == 2 ? 4 : 2) * m.s * m.rD / m.dC;

  m.Mfr = static_cast<double>(Round(0.3 * kG * 0.01 * m.RB * (WC + WD) / m.jA));
  m.c = static_cast<double>(Round(0.08 * kG * m.s * (WC + WD) / (sD * sD)));
  if (K == 4) {
    m.c = 0.1 * p3;
    m.Mfr = p4;
  } else if (K >= 5 && K <= 7) {
    m.c = p3;
    m.Mfr = 2 * p4;
  } else if (K == 8) {
    m.c = p3 + p1;
    m.Mfr = p4 + p1;
  }
  if (K == 7) WD = -m.mD;  // D goes down with A: its weight works for the motion

  m.AC = -kG * m.s * WC;
  m.AD = -kG * m.s * WD;
  m.As = -m.c * sD * sD / 2;
  m.AM = -m.Mfr * m.s * m.jA / (0.01 * m.RB);
  // The least load that keeps the system moving.
  m.mA = static_cast<double>(Round(std::fabs(m.AC + m.AD + m.As + m.AM) / (m.s * kA * kG)) + 1);

  switch (K) {
    case 2:
    case 6:
      m.muA = 1.5 * m.mA;
      break;
    case 3:
    case 8:
      m.muA = (1 + (m.iA / m.RA) * (m.iA / m.RA)) * m.mA;
      break;
    case 4:
      m.muA = (1 + 2 * (m.rA / (m.RB - m.rB)) * (m.rA / (m.RB - m.rB))) * m.mA;
      break;
    default:
      m.muA = m.mA;
  }
  const double jB = m.jA * m.iB / m.RB, jC = m.jA * m.rhoC / m.dC, jCi = m.jA * m.iC / m.dC,
               jD = m.jA * m.rD / m.dC;
  m.muB = jB * jB * m.mB;
  m.muC = (jC * jC + jCi * jCi) * m.mC;
  m.muD = K == 7 ? 1.5 * m.mD : (p3 == 3 ? 1 : 1.5) * jD * jD * m.mD;
  const double mu = m.muA + m.muB + m.muC + m.muD;

  m.AA = kG * m.s * m.mA * kA;
  const double sum = m.AA + m.AC + m.AD + m.As + m.AM;
  m.v0 = static_cast<double>(Round(100 * std::sqrt(2 * sum / mu)));
  if (m.v0 > 130) m.v0 = 130;

  const double S = m.AA + m.AC + m.AD;
  if (p4 == 1 || p4 == 4) {
    const double t0 = 5e-5 * mu * m.v0 * m.v0;
    const double X = S + m.As - t0;  // the friction moment's work that gives v0
    m.Mfr = 0.01 * X * m.RB / (m.s * m.jA);
    m.AM = -X;
    m.vA = p4 == 1 ? 100 * std::sqrt(2 * (S + m.As - X / m.Mdiv) / mu)
                   : 100 * std::sqrt(2 * (S - X) / mu);
  } else {
    const StiffnessFit fit = FitStiffness(S, m.AM, mu, sD, m.v0);
    m.c = fit.c;
    m.v0 = fit.v0;
    m.retries = fit.retries;
    m.As = -(S + m.AM - 5e-5 * mu * m.v0 * m.v0);
    m.vA = 100 * std::sqrt(2 * (S + m.AM - 0.5 * m.c * m.red * sD * sD) / mu);
  }
  return m;
}

namespace {

void DefineBodyBoxes() {
  BeginSbox("pruzz");
  DrawLine(0, 0, 3, 0);
  for (int i = 1; i <= 5; ++i) {
    LineTo(1.5 + 3 * i, -1.5);
    SetLineWidth(7);
    LineTo(3 + 3 * i, 1.5);
    SetLineWidth(1);
  }
  LineTo(18, 0);
  EndSboxPic();

  BeginSbox("osnbig");
  PutHatchUD(-1, 0, 0, kFloorLength);
  EndSboxPic();

  BeginSbox("blokC");
  TexWrite("\\Brown{");
  DrawDoubleCircle(16, 1, 0, 0);
  DrawCircle(0, 0, 28);
  PutBlueLabel("$C$", 2, 16);
  TexWrite("}");
  EndSboxPic();

  // B's bracket on a wall right of it, where A comes up an incline from the
  // left; a hanging A takes B's right side, and B then hangs from above.
  BeginSbox("stenab");
  SetLineWidth(3);
  DrawLine(0.7, 1, 10, 4.8);
  LineTo(10, 5.8);
  LineTo(12, 6.8);
  DrawLine(0.7, -1, 10, -4.8);
  LineTo(10, -5.8);
  LineTo(12, -6.8);
  SetLineWidth(1);
  PutHatchLR(1, 12, -8, 16);
  EndSboxPic();

  BeginSbox("blokb");
  DrawCircle(0, 0, 2);  // the axle; the rims and the letter are the variant's
  EndSboxPic();
}

void WriteStatementBox(const UnknownParameterSystem& m, int p1, int p3, int p4) {
  // As wide as the variant box's text: 466pt in a set. A ticket's box of 500
  // would make it wider than the ticket; it keeps the set's width there.
  TexTextNumLn("\\noindent\\parbox[b]{", "pt}{", std::min(1.2 * VariantBoxWidth - 2, 466.0));
  TexWriteLn("{\\small~Переместившись из состояния покоя");
  const bool vertical = m.K == 4 || m.K == 5 || m.K == 7;
  TexWrite(vertical ? " по вертикали на  " : " вдоль наклонной плоскости на расстояние ");
  TexTextNumLn(" ", std::string("~м, ") + kBodyName[m.K] + " $A$ приобретает", m.s);
  TexTextNumLn("  скорость ", " см/с.", m.v0);
  TexWriteLn(" Чему будет равна эта скорость, если  ");
  switch (p4) {
    case 1:
      TexTextNumLn("  момент трения на оси $B$ уменьшить в ", " раз?\\par}", m.Mdiv);
      break;
    case 2:
      TexWrite(std::string(" пружину заменить на ") + kCountWord[p3] +
               " такие же, соединенные последовательно?\\par}");
      break;
    case 3:
      TexTextNumLn(" жесткость пружины уменьшить на ", "\\%?\\par}", 10 * p1);
      break;
    default:
      TexWrite(" убрать пружину? Учесть момент трения на оси блока $B$.\\par}");
  }
  TexWriteLn("}");
}

// The figure at 1.4 pt a unit: one unit is P3 cm of the bodies C and D.
void DrawFigure(const UnknownParameterSystem& m, int p1, int p3) {
  const double Rb = 14;
  const double xC = p1 == 3 ? 14 : 60, yC = p1 == 3 ? 36 : 12;
  const double yF = (p1 == 1 || p1 == 3) ? yC - 8 : yC - 14;
  const double yT = p1 == 1 ? yC + 14 : p1 == 2 ? yC + 8 : p1 == 3 ? yC - 14 : yC - 8;
  const DrawnRadii d = DrawnRadiiOf(m, p3);
  // C's thread leaves B's rim at its top.
  const double xB = xC + 46, yB = yT - d.RB;
  const Floor ground{-xB, kFloorLength - xB, yF - yB};
  const double q = m.q, h = m.h;
  const double eD = p3 == 3 ? q : 0, lCD = h + 19 - eD;
  const double xD = p1 == 3 ? xC + lCD : xC - lCD - eD;
  const double yD = yF + q - (p3 - 1) * h;
  const char* spring = p1 == 3 ? "pruzR" : "pruzL";
  const int K = m.K;

  LabelSpot spotA{0, 0};
  if (OnIncline(K)) {
    std::vector<Rim> others{{xC, yC, Rb}, {xB, yB, d.RB}};
    if (K != 7 && p3 == 3) {
      others.push_back({xD + q / 2, yF + q, q / 2});
    } else if (K != 7) {
      others.push_back({xD, yD, h});
    }
    spotA = SpotForA(LayOutIncline(K, m.alpha, d, ground), xB, yB, others, {xC, yT, xB, yT}, yF);
  }

  // The picture holds the whole drawing, so the data box stands clear of it.
  PictureExtent x;
  x.Add(0, yF - 3);
  x.Add(74, yF);
  x.AddCircle(xC, yC, Rb);
  x.AddLabel(xC + 2, yC + 16);
  const double springY = K == 7 || p3 == 3 ? yF + q : yD;
  const double springX = K == 7               ? (p1 == 3 ? xC + lCD : xC - lCD)
                         : p1 == 3 && p3 == 3 ? xD + q
                                              : xD;
  x.Add(springX + (p1 == 3 ? 31 : -35), springY - 4);
  x.Add(springX, springY + 11);
  if (K != 7 && p3 == 3) {
    x.Add(xD, yF);
    x.Add(xD + q, yF + 2 * q);
  } else if (K != 7) {
    x.AddCircle(xD, yD, h);
    x.AddLabel(xD, yD + h + 1);
  }
  x.Add(xB - 16, yB - 9);
  x.Add(xB + 15, yB + 9);
  const double toB = (d.RB + 4) / std::sqrt(2.0);
  if (OnIncline(K)) {
    x.AddLabel(xB + toB - 2.5, yB + toB - 2.5);
  } else {
    x.Add(xB + kCeilingTo, yB + d.RB + kCeilingGap + 2);
  }
  x.AddCircle(xB, yB, d.RB);
  if (OnIncline(K)) {
    const InclineLayout g = LayOutIncline(K, m.alpha, d, ground);
    x.Add(xB + g.footX, yB + g.footY - 3);
    x.Add(xB + g.topX, yB + g.topY);
    x.AddCircle(xB + g.cx, yB + g.cy, K == 1 ? 6 : g.radius);
    x.AddLabel(spotA.x, spotA.y);
  } else {
    const HangingLayout a = DrawHangingBody(K, d, xB, yB, false);
    x.Add(xB + a.x0, yB + a.y0);
    x.Add(xB + a.x1, yB + a.y1);
  }
  const double x0 = std::floor(x.x0), y0 = std::floor(x.y0);

  TexWrite("\\unitlength=1.4pt");
  BeginPicture(std::ceil(x.x1) + 1 - x0, std::ceil(x.y1) + 1 - y0, x0, y0);
  PutBox("osnbig", 0, yF);
  PutBox("blokC", xC, yC);
  DrawLatexLine(1, 0, xC, yT, 46);
  DrawLatexLine(p1 == 3 ? 1 : -1, 0, xC, yF + q, lCD);
  PutBox(spring, springX, springY);
  if (m.K != 7 && p3 == 3) {
    DrawBlock(5, xD, yF, 0, q, 2 * q);
  } else if (m.K != 7) {
    if (p1 == 4 && m.N == 1) {
      DrawArc(0, xD, yD, 0, 2 * M_PI, h);
    } else {
      DrawCircle(xD, yD, 2 * h);
    }
    DrawCircle(xD, yD, 1);
  }
  DrawSupportOfB(K, xB, yB, d.RB);
  PutBox("blokb", xB, yB);
  DrawExactCircle(xB, yB, 2 * d.RB);
  if (d.rB > 0) DrawExactCircle(xB, yB, 2 * d.rB);
  if (OnIncline(K)) {
    DrawInclineAndBody(K, m.alpha, d, ground, xB, yB);
  } else {
    DrawHangingBody(K, d, xB, yB, true);
  }
  // The spring's c and D's letter last, each at its place when no ink
  // touches it, else at the nearest clear place round it: a large disk D
  // reaches over the spring's coils. Each search starts from the text's
  // middle.
  FigureLabels labels;
  const auto letter = [&labels](const char* text, double x, double y) {
    labels.PutClear(std::string("\\small \\Blue{") + text + "}", x + 2.5, y + 2.5, -2.5, -2.5, 0,
                    10);
  };
  letter("$c$", springX + (p1 == 3 ? 13 : -28), springY + (p1 == 3 ? 3.5 : 4.5));
  // B's letter off its rim's left where B hangs from its ceiling (the
  // bracket and A's threads hold its right). Beside an incline, off its
  // upper right, where no other body stands (left of B, a large A or C's
  // rim came nearer the letter than B's own); where the floor's hatching
  // reaches that place (B hung just under the floor), the nearest clear
  // place round B's own rim: searched round the place alone, the letter
  // went up onto the floor line.
  constexpr double kLetterTop = 3, kHatchDepth = 3.5;
  if (!OnIncline(K)) {
    letter("$B$", xB - d.RB - 6.5, yB - 2.5);
  } else if (yB + toB + kLetterTop > yF - kHatchDepth && xB + toB < 74) {
    labels.PutUntouched("\\small \\Blue{$B$}", xB, yB, toB - 2.5, toB - 2.5, d.RB, 10);
  } else {
    letter("$B$", xB + toB - 2.5, yB + toB - 2.5);
  }
  if (m.K != 7 && p3 == 3) {
    letter("$D$", xD + 1, yF + q + 1);
  } else if (m.K != 7) {
    letter("$D$", xD, yD + h + 1);
  }
  // A's place is chosen clear of its neighbours' rims: moved little.
  if (OnIncline(K)) {
    labels.PutClear("\\small \\Blue{$A$}", spotA.x + 2.5, spotA.y + 2.5, -2.5, -2.5, 0, 2);
  }
  EndPicture();
}

void WriteDataBox(const UnknownParameterSystem& m, int p3, int p4) {
  const int K = m.K;
  TexWrite("\\unitlength=1pt");
  // Ragged: a justified line of a few unbreakable data stretches wide.
  TexWrite("\\hfill\\parbox[b]{210pt}{\\small\\raggedright");
  TexTextNum3Ln(" $m_A=", "$~кг, $m_B=", "$~кг, $m_C=", "$~кг,\\\\ ", m.mA, m.mB, m.mC);
  TexTextNum3Ln(" $m_D=", "$~кг, $R_B=", "$~см, $r_c=", "$~см,\\\\", m.mD, m.RB, m.rC);
  TexTextNum2Ln(" $R_c=", "$~см, $i_c=", "$~см, ", m.RC, m.iC);
  if (K == 4 || K == 5 || K == 6 || K == 8) {
    TexTextNum2Ln("$r_B=", "$~см,\\\\ $i_B=", "$~см, ", m.rB, m.iB);
  }
  if (p3 != 3) {
    if (K == 7) {
      TexWrite("$r_D=R_B/2$, ");
    } else {
      TexTextNumLn(" $r_D=", "$~см,", m.rD);
    }
  }
  if (K == 2 || K == 3 || K == 6 || K == 8) TexTextNumLn(" ${r_A=", "}$~см, ", m.rA);
  // The hanging block A is a homogeneous disc: no radius of inertia is given.
  if (K == 4) TexTextNumLn(" ${r_A=", "}$~см (блок $A$ --- однородный диск), ", m.rA);
  if (K == 3 || K == 8) TexTextNum2Ln(" ${R_A=", "}$~см, ${i_A=", "}$~см, ", m.RA, m.iA);
  // f is hundredths: FmtReal would write 0.01 as 0.
  if (K == 1 || (p3 == 3 && K != 7)) TexWriteLn(" ${f=" + Str(m.f, 1, 2) + ",}$");
  TexTextNumLn(" ${\\delta_{fr}{=}", "}$~мм, ", m.delta);
  if (p4 == 1 || p4 == 4) {
    TexTextNumLn(" ${c=", "}$~Н/м. ", m.c);
  } else {
    TexTextNumLn(" ${M_{fr.B}=", "}$~Н$\\cdot$м.", m.Mfr);
  }
  TexWrite("}");
}

}  // namespace

void Dynamics07Head(int /*index*/) {
  BlockCentered = 0;  // the bodies' blocks are placed by a corner
  VariantBoxWidth = 390;
  // The saveboxes are drawn at the figures' scale; the text keeps 1 pt.
  TexWrite("\\unitlength=1.4pt");
  // The springs' c is written with each figure, clear of its bodies.
  DefineSpringBoxLeft(3, 7, 2, "");
  DefineSpringBoxRight(3, 5, 2, 4, "");
  DefineBodyBoxes();
  TexWriteLn("\\unitlength=1pt");
  TexWriteAns("\\tabcolsep=1pt");
  OpenAnswerTable(13);
  TexWriteLn(
      " Механическая   система, состоящая из четырех  тел  $A$,  $B$, $C$, $D$ и  пружины, под "
      "действием внешних сил приходит в движение  из состояния покоя.");
  TexWriteLn(
      "  Один из параметров системы (жесткость пружины  $c$ или момент трения $M_{fr.B}$  на "
      "оси $B$) неизвестен. Учитывается  трение  скольжения   с   коэффициентом $f$ и трение "
      "качения с коэффициентом $\\delta_{fr}$. Заданы  радиусы ");
  TexWriteLn(
      " цилиндра  и  блока.  Радиусы  инерции  даны  для  блоков,  цилиндры  считать "
      "однородными.");
  TexWriteLn(
      "\\vskip2mm{\\small В таблице ответов даны момент трения на оси $B$ (в Н$\\cdot$м), жесткость "
      "пружины (в Н/м), приведенные массы тел (в кг), искомая скорость (в см/с) и работы сил, "
      "приложенных к телам $A$, $C$, $D$ (в Дж).}");
  CiteTextbookA(257);
  TexWriteLnAns(
      "   & $M_{fr.B} $&$ c $&$\\mu_A$&$ \\mu_B$&$ \\mu_C$&$ \\mu_D$&$ v_A$ &$A_A$  &$A_C$ "
      "&$A_D$&\\\\\\hline ");
}

void Dynamics07Variant(int /*index*/) {
  const int p1 = VariantParam1, p3 = VariantParam3, p4 = VariantParam4;
  const UnknownParameterSystem m = ComputeEnergyBalance(p1, VariantParam2, p3, p4, VariantParam5);
  // A friction moment on B below 1 N·m (as the key writes it, to 0.1) is no
  // datum worth stating, and as the unknown it leaves the asked speed next to
  // the given one (or below it, where rounding the given speed made the
  // moment negative).
  if (std::nearbyint(10 * m.Mfr) < 10) DrawRejected = true;
  WriteStatementBox(m, p1, p3, p4);
  DrawFigure(m, p1, p3);
  WriteDataBox(m, p3, p4);
  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(m.Mfr, 8, 1) + "&" +
                Str(m.c, 8, 2) + "&" + Str(m.muA, 10, 2) + "&" + Str(m.muB, 9, 3) + "&" +
                Str(m.muC, 9, 3) + "&" + Str(m.muD, 8, 3) + "&" + Str(m.vA, 9, 3) + "&" +
                Str(m.AA, 10, 3) + "&" + Str(m.AC, 8, 3) + "&" + Str(m.AD, 8, 3));
}
