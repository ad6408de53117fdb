// Basic theorems of point dynamics: a puck on a straight part and an arc, then
// its flight ("Динамика" tab, problem 1).
#include "problems/dynamics/point_dynamics_theorems.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/timelaws.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kG = 9.81;
constexpr double kInvG = 0.1019367992;
constexpr double kRad = 0.01745329252;

// Data sets by P2: slope angle, mass base, resistance, distance a.
constexpr int kBeta[] = {0,  30, 45, 60, 75, 15, 30, 45, 75, 60, 15,
                         30, 45, 15, 45, 45, 60, 30, 75, 45, 60};
constexpr int kMassBase[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 4, 5, 1, 2, 4, 9, 5, 4, 3, 2, 2, 2};
constexpr int kResistance[] = {0, 9, 13, 6, 7, 15, 12, 11, 2, 10, 5, 5, 1, 3, 2, 1, 2, 3, 4, 2, 6};
constexpr int kDistance[] = {0, 1, 7, 7, 9, 4, 6, 10, 6, 14, 5, 2, 3, 3, 5, 7, 6, 5, 8, 22, 11};

// The ten layouts: the physics of the track and how its figure is laid out.
// The figure's angles follow β: the straight part runs at β to the
// horizontal, the arc spans α = β + 15° from the joint, where it meets the
// straight part without a kink, to its far end 15° past its lowest (valley)
// or highest (hump) point, so that the exit at C is the layout's θ.
struct Layout {
  int t1, gamma;
  double massFactor;
  bool straightFirst;
  int sigma;         // sign of the slope term of the straight part
  bool arcFromBeta;  // the arc-height formula starts at β, else at 15°
  int thetaSign;
  bool thetaIsBeta;  // exit angle ±β, else ±15°
  bool wall;
  int levelSign;  // level layouts: the level lies above (+1) or below (-1) C
  // Figure.
  bool hump;           // the arc bends down (its centre O below), else up
  bool straightRight;  // the straight part leaves the arc to the right
  const char* hatch;   // the target's hatch box
  int curvePoints;
  int puckK;  // the puck at (3k + 1)/5 of the straight part from the joint
  int gammaRadius;
};

// clang-format off
constexpr Layout kLayouts[] = {
    {},
    {5, 60, 0.5, true,  1,  false,  1, false, true,   0, false, false, "CTEHKAvr",  6, 1,  9},
    {2, 45, 0.1, true,  1,  false,  1, false, false,  1, false, true,  "CTEHKAhu", 12, 1, 11},
    {2, 15, 0.1, false, -1, true,   1, true,  false, -1, false, false, "CTEHKAhd", 25, 0, 14},
    {4, 15, 0.1, false, -1, true,   1, true,  false,  1, false, false, "CTEHKAhu",  9, 0, 14},
    {4, 30, 0.1, false, -1, true,   1, true,  true,   0, false, false, "CTEHKAvl",  5, 0, 11},
    {3, 15, 0.1, true,  -1, true,  -1, false, true,   0, true,  true,  "CTEHKAvl", 10, 1, 14},
    {3, 15, 0.1, true,  -1, true,  -1, false, false, -1, true,  true,  "CTEHKAhd", 10, 1, 14},
    {1, 30, 0.1, false, 1,  false, -1, true,  false, -1, true,  false, "CTEHKAhd", 10, 0, 11},
    {1, 60, 0.1, false, 1,  false, -1, true,  true,   0, true,  true,  "CTEHKAvr",  9, 0,  9},
    {5, 75, 0.1, true,  1,  false,  1, false, false, -1, false, true,  "CTEHKAhd", 20, 1,  9},
};
// clang-format on

// The flight from C with speed v at theta to the wall at d or the level H:
// b, or reachable = false when the level lies above the top of the flight.
struct Flight {
  bool reachable = true;
  double D = 0, b = 0;
};

Flight ComputeFlightTarget(const PuckTrack& t, double v) {
  const double vy = v * std::sin(t.theta * kRad), vx = v * std::cos(t.theta * kRad);
  Flight f;
  if (t.wall) {
    if (!(vx > 0)) {  // a puck at rest at C never gets to the wall
      f.reachable = false;
      return f;
    }
    const double time = t.d / vx;
    f.b = (vy - 4.905 * time) * time;
    return f;
  }
  f.D = vy * vy - 19.62 * t.H;
  if (!(f.D > 0)) {
    f.reachable = false;
    return f;
  }
  // The earlier root when the level is above C, the later one when below.
  const double time = (vy - SignOf(t.H) * std::sqrt(f.D)) * kInvG;
  f.b = vx * time;
  return f;
}

double SpeedAfterStraight(const PuckTrack& t, double v) { return v + t.Q / t.m; }

// NaN when the puck cannot pass the arc.
double SpeedAfterArc(const PuckTrack& t, double v) {
  const double v2 = v * v + 2 * t.W / t.m;
  return v2 >= 0 ? std::sqrt(v2) : std::nan("");
}

// The speed at C of the flight through the point (x, y) relative to C; NaN
// when the point lies on or above the line of the exit.
double SpeedThrough(const PuckTrack& t, double x, double y) {
  const double c = std::cos(t.theta * kRad);
  const double rise = x * std::tan(t.theta * kRad) - y;
  if (!(rise > 0)) return std::nan("");
  const double k = x * x / rise;
  return std::sqrt(kG * k / (c * c) * 0.5);
}

// The value FmtReal prints for x, read back.
double AsWritten(double x) {
  const std::string text = FmtReal(x);
  double value = x;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// v_B and v_A from v_C; false when no real speed gets there.
bool SolveStartSpeed(PuckTrack& t) {
  if (t.straightFirst) {
    const double v2 = t.vC * t.vC - 2 * t.W / t.m;
    if (v2 < 0) return false;
    t.vB = std::sqrt(v2);
    t.vA = t.vB - t.Q / t.m;
  } else {
    t.vB = t.vC - t.Q / t.m;
    const double v2 = t.vB * t.vB - 2 * t.W / t.m;
    if (t.vB < 0 || v2 < 0) return false;
    t.vA = std::sqrt(v2);
  }
  return true;
}

// v_B, the work on the arc and the resistance from v_A and v_C.
void SolveResistanceForce(PuckTrack& t) {
  if (t.straightFirst) {
    t.vB = t.vA + t.Q / t.m;
    t.W = t.m * (t.vC * t.vC - t.vB * t.vB) / 2;
  } else {
    t.vB = t.vC - t.Q / t.m;
    t.W = t.m * (t.vB * t.vB - t.vA * t.vA) / 2;
  }
  t.Ffr = (t.m * t.G - t.W) / (t.alpha * kRad * t.r);
}

// The backward question on the forward solution t; false when it has no
// sound answer, and then t is left as it may be.
bool SolveBackward(PuckTrack& t) {
  const Flight forward = ComputeFlightTarget(t, t.vC);
  if (!forward.reachable) return false;
  const double tanTheta = std::tan(t.theta * kRad);
  if (t.asked == TrackQuestion::kStartSpeed) {
    if (t.wall) {
      t.d = 10.0 * static_cast<double>(Round(t.S * std::cos(t.gamma * kRad) + 1));
      t.b = static_cast<double>(Round((t.theta > 0 ? 5 : 15) * t.d * tanTheta)) * 0.1;
    } else {
      t.b = static_cast<double>(Round(10 * forward.b)) * 0.1;
    }
  } else if (t.wall) {
    // The statement prints b by FmtReal, which writes 3.01 as 3: the answers
    // are computed from the height the student reads.
    t.b = AsWritten(static_cast<double>(Round(forward.b * (100 - SignOf(t.theta)))) * 0.01);
  } else {
    t.b = static_cast<double>(Round(10 * forward.b)) * 0.1;
  }
  t.vC = t.wall ? SpeedThrough(t, t.d, t.b) : SpeedThrough(t, t.b, t.H);
  if (!std::isfinite(t.vC)) return false;
  if (t.asked == TrackQuestion::kStartSpeed) {
    if (!SolveStartSpeed(t)) return false;
  } else {
    SolveResistanceForce(t);
    if (!(t.Ffr > 0)) return false;
  }
  return t.vA >= 0 && t.vB >= 0 && t.vC >= 0;
}

}  // namespace

PuckTrack SolvePuckTrack(int p1, int p2, int p3, int p4, int p5) {
  if (p1 < 1 || p1 > 10 || p2 < 1 || p2 > 20 || p3 < 1 || p4 < 1) {
    throw RunError("Параметры варианта вне допустимых пределов (" + std::to_string(p1) + ", " +
                   std::to_string(p2) + ")");
  }
  const Layout& lay = kLayouts[p1];
  PuckTrack t;
  t.straightFirst = lay.straightFirst;
  t.wall = lay.wall;
  t.beta = kBeta[p2];
  t.alpha = t.beta + 15;
  t.gamma = lay.gamma;
  t.theta = lay.thetaSign * (lay.thetaIsBeta ? t.beta : 15);
  t.t1 = lay.t1;
  t.m = lay.massFactor * kMassBase[p2];
  t.r = p3 + 2;
  t.vA = p4 + 24;
  t.Ffr = kResistance[p2];
  t.a = kDistance[p2];
  t.d = t.a;
  t.H = lay.levelSign * t.a;
  t.S = MotionLawValue(static_cast<std::uint8_t>(p2), t.t1);
  t.Q = t.S * std::cos(t.gamma * kRad) + t.m * kG * t.t1 * std::sin(lay.sigma * t.beta * kRad);
  const double arcStart = lay.arcFromBeta ? t.beta : 15;
  t.G = kG * t.r * (std::cos(arcStart * kRad) - std::cos((t.alpha - arcStart) * kRad));
  t.W = t.m * t.G - t.Ffr * t.alpha * kRad * t.r;

  if (t.straightFirst) {
    t.vB = SpeedAfterStraight(t, t.vA);
    t.vC = SpeedAfterArc(t, t.vB);
  } else {
    t.vB = SpeedAfterArc(t, t.vA);
    t.vC = SpeedAfterStraight(t, t.vB);
  }
  if (!std::isfinite(t.vB) || !std::isfinite(t.vC) || t.vB < 0 || t.vC < 0) {
    throw RunError("Шайба не проходит участок пути (вариант данных " + std::to_string(p1) + ", " +
                   std::to_string(p2) + ")");
  }

  if (p5 == 2 || p5 == 3) {
    PuckTrack backward = t;
    backward.asked = static_cast<TrackQuestion>(p5);
    if (SolveBackward(backward)) return backward;
  }
  const Flight f = ComputeFlightTarget(t, t.vC);
  t.asked = TrackQuestion::kDistance;
  t.reachable = f.reachable;
  t.D = f.D;
  t.b = f.b;
  return t;
}

namespace {

// ---- The figure ----------------------------------------------------------

struct Pt {
  double x = 0, y = 0;
};

Pt Polar(Pt o, double r, double deg) {
  return {o.x + r * std::cos(deg * kRad), o.y + r * std::sin(deg * kRad)};
}

// The extent of everything drawn, so that the picture holds its figure.
struct Bounds {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void Add(Pt p) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // A script-size label placed at p.
  void AddLabel(Pt p, double w = 6) {
    Add({p.x, p.y - 1});
    Add({p.x + w, p.y + 6});
  }
  void AddArc(Pt o, double r, double a1, double a2) {
    const int n = 24;
    for (int i = 0; i <= n; ++i) Add(Polar(o, r, a1 + (a2 - a1) * i / n));
  }
};

// Where everything of one variant goes, in picture units.
struct TrackFigure {
  Pt O, A, B, C, hit, control, puck;
  Pt straight37, straight39;  // the straight part's lines start here
  double attach = 0, otherEnd = 0;  // the arc's ends (degrees about O)
  double straightAngle = 0;
  double motionAngle = 0, forceAngle = 0;  // on the straight part
  double forceLen = 0;
  Pt forceLabel;
  int flightSign = 1;  // +1 the flight goes right
  Pt hatchAt;          // origin of the target's hatch box
  double hatchLen = 36;  // a short level past the landing is drawn, not boxed
  Pt betaAt;
  double betaFrom = 0, betaTo = 0;  // the slope's angle arc (degrees)
  int betaSide = -1;  // the reference line runs left (-1) or right (+1)
  // The gap marks: the horizontal one at height acrossY from C to the hit,
  // the vertical one at alongX between the heights of C and the hit (a
  // wall) or levelY (a level), its label alongLabelDx beside it.
  double levelY = 0, acrossY = 0, alongX = 0, alongLabelDx = 0;
  Pt labelA, labelB, labelC;
  bool notToScale = false;  // a gap drawn at the floor, not to its length
  Bounds bounds;
};

constexpr double kTrackLen = 37;
// The force runs this far past its angle's arc, so that the arc ends on
// its shaft, clear of the arrowhead (an arc ending at a head reads as a
// turning arrow, not as the angle).
constexpr double kForcePastArc = 11;
constexpr double kBetaRadius = 11;
// The flight's picture, in one scale across and down: the larger of its
// run and its drop at most this wide and deep, each gap at least
// kGapFloor long (its ticks and its letter beside it). The upright gap to a
// level holds its letter between the level and the track only when at least
// kLevelGapFloor long: shorter, the letter went past the mark's end and read
// as the other gap's. To give a gap its floor the whole flight is drawn
// larger, its run up to kFlightRunMost always and up to kFlightRunWidest
// while the picture stays within kPictureWidthMost, beside the data in its
// variant's box.
constexpr double kFlightWidth = 28, kFlightDepth = 32, kGapFloor = 4.5, kFlightMostRatio = 8;
constexpr double kLevelGapFloor = 8, kFlightRunMost = 36, kFlightRunWidest = kFlightMostRatio * kLevelGapFloor;
constexpr double kPictureWidthMost = 126;
// A wall at least kWallRun across from C where the flight may then reach
// kFlightDeepest down.
constexpr double kWallRun = 12, kFlightDeepest = 44;
// A floored hit at least kUnderExit under the line of the exit.
constexpr double kUnderExit = 0.5;

// The hit point relative to C in metres, x along the flight: the wall at
// the printed distance and the height the flight has there, or the landing
// on the level. A level out of reach: where the flight comes back to the
// height of C, under the level.
Pt FlightEnd(const PuckTrack& t) {
  if (t.wall) return {t.d, t.b};
  if (t.reachable) return {std::fabs(t.b), t.H};
  const double vx = t.vC * std::cos(t.theta * kRad), vy = t.vC * std::sin(t.theta * kRad);
  return {std::max(2 * vx * vy / kG, 0.1), 0};
}

TrackFigure PlanFigure(const Layout& lay, const PuckTrack& t, double runMost) {
  TrackFigure f;
  const double beta = t.beta;
  // The joint and the arc's far end, about O at the origin: a valley's
  // lowest point at 270°, a hump's highest at 90°.
  const int side = lay.straightRight ? 1 : -1;
  if (lay.hump) {
    f.attach = 90 - side * beta;
    f.otherEnd = 90 + side * 15;
    f.straightAngle = lay.straightRight ? -beta : 180 + beta;
  } else {
    f.attach = 270 + side * beta;
    f.otherEnd = 270 - side * 15;
    f.straightAngle = lay.straightRight ? beta : 180 - beta;
  }
  f.O = {0, 0};
  f.straight37 = Polar(f.O, 37, f.attach);
  f.straight39 = Polar(f.O, 39, f.attach);
  const Pt join = Polar(f.O, 38, f.attach);
  const Pt far = Polar(join, kTrackLen, f.straightAngle);
  double exitAngle = 0;
  f.B = join;
  if (lay.straightFirst) {
    f.A = far;
    f.C = Polar(f.O, 39, f.otherEnd);
    f.motionAngle = f.straightAngle + 180;
    // Along the arc, away from the joint.
    exitAngle = f.otherEnd + (f.otherEnd > f.attach ? 90 : -90);
  } else {
    f.A = Polar(f.O, 38, f.otherEnd);
    f.C = Polar(f.straight39, kTrackLen, f.straightAngle);
    f.motionAngle = f.straightAngle;
    exitAngle = f.straightAngle;
  }
  f.puck = Polar(join, kTrackLen * (3 * lay.puckK + 1) * 0.2, f.straightAngle);
  // The force on the side of the track that faces up, its label beside the
  // tip on the same side.
  const int up = std::cos(f.motionAngle * kRad) >= 0 ? 1 : -1;
  f.forceAngle = f.motionAngle + up * lay.gamma;
  f.forceLen = lay.gammaRadius + kForcePastArc;
  const Pt tip = Polar(f.puck, f.forceLen, f.forceAngle);
  f.forceLabel = Polar(tip, 5, f.forceAngle + up * 60);
  f.forceLabel = {f.forceLabel.x - 3, f.forceLabel.y - 3};

  // The flight in one scale across and down, so that it keeps its true
  // shape: the parabola tangent to the exit at C through the hit point.
  f.flightSign = std::cos(exitAngle * kRad) >= 0 ? 1 : -1;
  const double tanExit = std::tan(t.theta * kRad);
  const Pt end = FlightEnd(t);
  const double level = t.wall ? 0 : t.H;
  double scale = std::min(kFlightWidth / end.x,
                          kFlightDepth / std::max({std::fabs(end.y), std::fabs(level), 1e-9}));
  // A steep flight still stands clear of its wall: the whole flight drawn
  // larger, as deep as the picture allows.
  if (t.wall)
    scale = std::max(scale, std::min(kWallRun / end.x, kFlightDeepest / std::fabs(end.y)));
  double run = scale * end.x;
  double drop = scale * end.y;
  double gap = t.wall ? drop : scale * level;
  // A gap too short for its ticks and letter: the whole flight drawn
  // larger where the other gap stays within kFlightMostRatio times it (the
  // run up to runMost, each gap at least kGapFloor), else that gap alone
  // drawn at its floor and the figure not to scale.
  const double gapFloor = t.wall ? kGapFloor : kLevelGapFloor;
  const double grow = std::max(kGapFloor / run, gapFloor / std::fabs(gap));
  const double least = std::min(run, std::fabs(gap)), most = std::max(run, std::fabs(gap));
  if (grow > 1 && most <= kFlightMostRatio * least) {
    const double g = std::max(std::min(grow, runMost / run), kGapFloor / least);
    run *= g, drop *= g, gap *= g;
  } else if (grow > 1) {
    if (run < kGapFloor) run = kGapFloor;
    if (std::fabs(gap) < gapFloor) gap = gap < 0 ? -gapFloor : gapFloor;
    // A level out of reach has no b to compare a with.
    f.notToScale = t.reachable;
  }
  if (t.wall) {
    // The hit stays under the line of the exit.
    drop = std::min(gap, run * tanExit - kUnderExit);
    f.levelY = f.C.y;
  } else {
    f.levelY = f.C.y + gap;
    if (t.reachable) drop = gap;
  }
  f.hit = {f.C.x + f.flightSign * run, f.C.y + drop};
  // A quadratic curve with its control point on the exit line halfway
  // across is the parabola of the flight.
  f.control = {f.C.x + f.flightSign * run / 2, f.C.y + tanExit * run / 2};
  if (lay.wall) {
    // a runs clear of the flight (below it when the puck rises, above when
    // it falls); b stands beyond the wall. The wall's 36 units hold the hit
    // and end short of a's tick.
    f.acrossY = drop > 0 ? f.C.y - 8 : f.C.y + 6;
    f.hatchAt = {f.hit.x, drop > 0 ? std::max(f.hit.y - 18, f.acrossY + 2)
                                   : std::min(f.hit.y - 18, f.acrossY - 38)};
    f.alongX = f.hit.x + 5 * f.flightSign;
    f.alongLabelDx = f.flightSign > 0 ? 2 : -5;
  } else {
    // The level reaches a little past C, short of what leaves C downwards
    // on the other side: the straight part falling to B, or the radius to
    // the end of a hump.
    double fall = 0;
    if (lay.levelSign < 0 && !lay.straightFirst && f.C.y > f.B.y) fall = std::tan(beta * kRad);
    if (lay.levelSign < 0 && lay.straightFirst && lay.hump) fall = std::tan(75 * kRad);
    const double near = fall > 0 ? std::clamp((f.C.y - f.levelY) / fall - 2, -4.0, 6.0) : 6;
    // The level's 36 units reach past the landing.
    const double reach = std::min(near, 34 - run);
    f.hatchAt = {f.flightSign > 0 ? f.C.x - reach : f.C.x + reach - 36, f.levelY};
    // A flight that meets the level above it near the top of its rise runs
    // almost along it: the level then starts at the landing and goes on a
    // little past it, clear of the flight.
    if (t.reachable && drop > 0 && std::fabs(2 * drop / run - tanExit) < 0.6) {
      f.hatchLen = 16;
      f.hatchAt.x = f.flightSign > 0 ? f.hit.x - 0.5 : f.hit.x + 0.5 - f.hatchLen;
    }
    f.acrossY = f.levelY + (lay.levelSign > 0 ? 6 : -10);
    f.alongX = f.C.x;
    // a stands beside its mark away from the track: under C on the
    // flight's side, over it on the other.
    const int labelSide = lay.levelSign < 0 ? f.flightSign : -f.flightSign;
    f.alongLabelDx = labelSide > 0 ? 2 : -5;
  }

  // The slope angle is marked at the lower end of the straight part,
  // between the slope and the horizontal on its rising side.
  const bool joinIsLower = far.y > join.y;
  f.betaAt = joinIsLower ? join : far;
  const double upSlope =
      std::fmod((joinIsLower ? f.straightAngle : f.straightAngle + 180) + 720, 360);
  f.betaSide = std::cos(upSlope * kRad) < 0 ? -1 : 1;
  f.betaFrom = f.betaSide < 0 ? upSlope : 0;
  f.betaTo = f.betaSide < 0 ? 180 : upSlope;
  // The letters outside the arc by its ends, beyond the straight part's
  // far end.
  auto outward = [&](double deg) {
    const Pt p = Polar(f.O, 45, deg);
    return Pt{p.x - 1.5, p.y - 2};
  };
  const Pt farLabel = Polar(far, 5, f.straightAngle);
  f.labelB = outward(f.attach);
  if (lay.straightFirst) {
    f.labelA = {farLabel.x - 1.5, farLabel.y - 2};
    f.labelC = outward(f.otherEnd);
  } else {
    f.labelA = outward(f.otherEnd);
    f.labelC = {farLabel.x - 1.5, farLabel.y - 2};
  }

  // Extent.
  Bounds& b = f.bounds;
  const double a1 = std::min(f.attach, f.otherEnd), a2 = std::max(f.attach, f.otherEnd);
  b.AddArc(f.O, 39, a1, a2);
  b.AddArc(f.O, 37, a1, a2);
  b.Add(f.O);
  b.AddLabel({f.O.x, f.O.y + (lay.hump ? -8 : 1)});
  b.AddLabel(Polar(f.O, 12, (a1 + a2) / 2));  // α
  b.Add(Polar(f.straight37, kTrackLen, f.straightAngle));
  b.Add(Polar(f.straight39, kTrackLen, f.straightAngle));
  b.Add(Polar(f.puck, 4, f.straightAngle + 90));
  b.Add(Polar(f.puck, 4, f.straightAngle - 90));
  b.Add(tip);
  b.AddLabel(f.forceLabel, 8);
  b.AddLabel(Polar(f.puck, lay.gammaRadius + 4, (f.motionAngle + f.forceAngle) / 2));
  b.Add({f.betaAt.x + 20 * f.betaSide, f.betaAt.y});
  b.AddLabel(Polar(f.betaAt, kBetaRadius + 3, (f.betaFrom + f.betaTo) / 2));
  b.Add(f.C), b.Add(f.control), b.Add(f.hit);
  if (lay.wall) {
    b.Add({f.hatchAt.x + 2 * f.flightSign, f.hatchAt.y});
    b.Add({f.hatchAt.x, f.hatchAt.y + 36});
  } else {
    b.Add({f.hatchAt.x, f.hatchAt.y + 2 * lay.levelSign});
    b.Add({f.hatchAt.x + f.hatchLen, f.hatchAt.y});
  }
  b.Add({f.C.x, f.acrossY - 1});
  b.AddLabel({(f.C.x + f.hit.x) / 2 - 3, f.acrossY + 2});
  b.Add({f.alongX, f.levelY});
  b.AddLabel({f.alongX + f.alongLabelDx, (f.C.y + (lay.wall ? f.hit.y : f.levelY)) / 2 - 3});
  for (const Pt& p : {f.labelA, f.labelB, f.labelC}) b.AddLabel(p);
  return f;
}

// The direction of a picture-mode vector at angle deg, as a pair of small
// integers, and its length measured the way \vector measures it.
struct VectorStep {
  int dx, dy;
  double len;
};

VectorStep VectorAt(double deg, double len) {
  const int dx = static_cast<int>(Round(100 * std::cos(deg * kRad)));
  const int dy = static_cast<int>(Round(100 * std::sin(deg * kRad)));
  return {dx, dy, dx != 0 ? len * std::fabs(std::cos(deg * kRad)) : len};
}

void DefineTrackArcBox(double a1, double a2) {
  DrawArc(0, 0, 0, a1 * kRad, a2 * kRad, 37);
  DrawArc(0, 0, 0, a1 * kRad, a2 * kRad, 39);
  DrawDashedRay(10, 0, 0, a1 * kRad, 37, 0.5);
  DrawDashedRay(10, 0, 0, a2 * kRad, 37, 0.5);
  EndSboxPic();
}

void DefineLeftWallBox() {
  BeginSbox("CTEHKAvl");
  PutHatchLR(-1, 0, 0, 37);
  EndSboxPic();
}

void DefineRightWallBox() {
  BeginSbox("CTEHKAvr");
  PutHatchLR(1, 0, 0, 37);
  EndSboxPic();
}

// The arc of the variant's α: the guide's two walls, the radii to its ends
// and the angle between them.
void DrawTrackArc(const TrackFigure& f) {
  const double a1 = f.attach * kRad, a2 = f.otherEnd * kRad;
  DrawArc(0, f.O.x, f.O.y, a1, a2, 9);
  DrawArc(0, f.O.x, f.O.y, a1, a2, 37);
  DrawArc(0, f.O.x, f.O.y, a1, a2, 39);
  DrawDashedRay(10, f.O.x, f.O.y, a1, 37, 0.5);
  DrawDashedRay(10, f.O.x, f.O.y, a2, 37, 0.5);
}

void DrawStraightTrack(const TrackFigure& f) {
  DrawPolarLine(f.straight37.x, f.straight37.y, f.straightAngle * kRad, kTrackLen);
  DrawPolarLine(f.straight39.x, f.straight39.y, f.straightAngle * kRad, kTrackLen);
  TexWriteLn("%");
}

// A thick stroke across the track.
void DrawPuck(const TrackFigure& f) {
  SetLineWidth(20);
  const Pt p1 = Polar(f.puck, 4, f.straightAngle + 90), p2 = Polar(f.puck, 4, f.straightAngle - 90);
  DrawLine(p1.x, p1.y, p2.x, p2.y);
  TexWriteLn();
  SetLineWidth(2);
}

void DrawForce(const TrackFigure& f, const Layout& lay) {
  const VectorStep v = VectorAt(f.forceAngle, f.forceLen);
  DrawRedForceLabeled(v.dx, v.dy, "\\footnotesize  $\\bar F$", f.puck.x, f.puck.y, v.len,
                      f.forceLabel.x - f.puck.x, f.forceLabel.y - f.puck.y);
  const double a1 = std::min(f.motionAngle, f.forceAngle) * kRad;
  const double a2 = std::max(f.motionAngle, f.forceAngle) * kRad;
  DrawArc(0, f.puck.x, f.puck.y, a1, a2, lay.gammaRadius);
}

void DrawFlightCurve(int n, const TrackFigure& f) {
  SetLineWidth(8);
  // FmtReal, as for \put points: FmtReal2 would write a hit a hair off C's
  // level as "0.41\cdot10^{-2}", which is no coordinate.
  TexWrite("\\bezier{" + std::to_string(n) + "}(" + FmtReal(f.C.x) + "," + FmtReal(f.C.y) + ")(" +
           FmtReal(f.control.x) + "," + FmtReal(f.control.y) + ")(" + FmtReal(f.hit.x) + "," +
           FmtReal(f.hit.y) + ")");
  SetLineWidth(1);
}

// The distance and height of the flight, ticks and line: on a wall layout
// a runs across to the wall and b up or down it; on a level layout b runs
// across to the landing and a down or up to the level. Their letters go
// with the others, clear of the ink.
void DrawHorizontalGap(const TrackFigure& f) {
  const double x1 = std::min(f.C.x, f.hit.x), x2 = std::max(f.C.x, f.hit.x), y = f.acrossY;
  DrawLine(x1, y + 1, x1, y - 1);
  DrawLine(x2, y + 1, x2, y - 1);
  DrawLine(x1, y, x2, y);
  TexWriteLn();
}

void DrawVerticalGap(const TrackFigure& f, double toY) {
  const double y1 = std::min(f.C.y, toY), y2 = std::max(f.C.y, toY), x = f.alongX;
  DrawLine(x - 1, y1, x + 1, y1);
  DrawLine(x - 1, y2, x + 1, y2);
  DrawLine(x, y1, x, y2);
  TexWriteLn();
}

// Whether the figure shows the printed lengths out of proportion: the
// track's radius (drawn 38 about O) against the flight's gaps a and b (b
// only where the flight reaches it), any two more than 25 % off their
// printed ratio.
bool OutOfProportion(const Layout& lay, const PuckTrack& t, const TrackFigure& f) {
  const double gapY = lay.wall ? f.hit.y : f.levelY;
  const double across = std::fabs(f.hit.x - f.C.x), upright = std::fabs(gapY - f.C.y);
  struct Length {
    double drawn, printed;
  };
  std::vector<Length> lengths{{38, t.r}, {lay.wall ? across : upright, t.d}};
  if (t.reachable) lengths.push_back({lay.wall ? upright : across, std::fabs(t.b)});
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    for (std::size_t j = i + 1; j < lengths.size(); ++j) {
      const double q = lengths[i].drawn / lengths[j].drawn * lengths[j].printed / lengths[i].printed;
      if (!(q <= 1.25 && q >= 0.8)) return true;
    }
  }
  return false;
}

// Returns whether the figure is drawn not to scale.
bool DrawTrackFigure(const Layout& lay, const PuckTrack& t) {
  TrackFigure f;
  for (double runMost = kFlightRunWidest;; runMost -= 2) {
    f = PlanFigure(lay, t, runMost);
    const double width = std::ceil(f.bounds.x1) - std::floor(f.bounds.x0) + 2;
    if (runMost <= kFlightRunMost || width <= kPictureWidthMost) break;
  }
  const double x0 = std::floor(f.bounds.x0) - 1, y0 = std::floor(f.bounds.y0) - 1;
  BeginPicture(std::ceil(f.bounds.x1) + 1 - x0, std::ceil(f.bounds.y1) + 1 - y0, x0, y0);
  TexWriteLn("\\put(0,0){\\special{em:linewidth 0.2pt}}");
  DrawTrackArc(f);
  DrawStraightTrack(f);
  DrawPuck(f);
  DrawForce(f, lay);
  DrawArc(0, f.betaAt.x, f.betaAt.y, f.betaFrom * kRad, f.betaTo * kRad, kBetaRadius);
  DrawDashedLine(5, f.betaAt.x, f.betaAt.y, f.betaAt.x + 20 * f.betaSide, f.betaAt.y);
  DrawFlightCurve(lay.curvePoints, f);
  if (f.hatchLen < 36) {
    PutHatchUD(1, f.hatchAt.x, f.hatchAt.y, f.hatchLen);
  } else {
    PutBox(lay.hatch, f.hatchAt.x, f.hatchAt.y);
    TexWriteLn();
  }
  const double gapY = lay.wall ? f.hit.y : f.levelY;
  DrawHorizontalGap(f);
  DrawVerticalGap(f, gapY);
  PutText("\\scriptsize O", f.O.x, f.O.y + (lay.hump ? -8 : 1));
  // The letters last, each at its place when no ink touches it, else at
  // the nearest clear place: A, B and C by their points and nearer them
  // than the others, the angles by their arcs.
  FigureLabels labels;
  for (const Pt& p : {f.A, f.B, f.C}) labels.Anchor(p.x, p.y);
  // The gaps' letters first, over the middle of the across mark and beside
  // the middle of the upright one, on its side away from the track: a gap's
  // letter has its one place by its short mark, C's has room all round.
  labels.PutLabelClear(lay.wall ? "$a$" : "$b$", (f.C.x + f.hit.x) / 2 - 1.5, f.acrossY + 1.5, 8);
  labels.PutLabelClear(lay.wall ? "$b$" : "$a$", f.alongX + f.alongLabelDx, (f.C.y + gapY) / 2 - 2,
                       8);
  const std::pair<const char*, std::pair<Pt, Pt>> points[] = {
      {"A", {f.A, f.labelA}}, {"B", {f.B, f.labelB}}, {"C", {f.C, f.labelC}}};
  for (const auto& [name, at] : points) {
    labels.PutClear(std::string("\\scriptsize \\Blue{") + name + "}", at.first.x, at.first.y,
                    at.second.x - at.first.x, at.second.y - at.first.y, 1, 12);
  }
  labels.PutAngleClear("\\scriptsize $\\alpha$", f.O.x, f.O.y, 9,
                       std::min(f.attach, f.otherEnd) * kRad,
                       std::max(f.attach, f.otherEnd) * kRad);
  labels.PutAngleClear("\\scriptsize $\\gamma$", f.puck.x, f.puck.y, lay.gammaRadius,
                       std::min(f.motionAngle, f.forceAngle) * kRad,
                       std::max(f.motionAngle, f.forceAngle) * kRad);
  labels.PutAngleClear("\\scriptsize $\\beta$", f.betaAt.x, f.betaAt.y, kBetaRadius,
                       f.betaFrom * kRad, f.betaTo * kRad);
  EndPicture();
  return f.notToScale || OutOfProportion(lay, t, f);
}

// ---- The texts -------------------------------------------------------------

void WriteAnswerRow(const PuckTrack& t) {
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  row += "&" + Str(t.Ffr, 8, 3) + "&" + Str(t.S, 7, 3) + "&" + Str(t.vA, 7, 3) + "&" +
         Str(t.vB, 7, 3) + "&" + Str(t.vC, 7, 3);
  row += t.reachable ? "&" + Str(std::fabs(t.b), 7, 3) : std::string("&    ---");
  TexWriteAns(row);
}

void WriteData(const PuckTrack& t, int lawNo, bool notToScale) {
  TexTextNumLn("\\hfill\\parbox{110pt}{\\small $r=", "$~м, ", t.r);
  TexTextNum2Ln(" $m=", "$~кг, \\\\ $a=", "$~м,  ", t.m, t.d);
  TexTextNumLn("$t_1=", "$~с,\\\\", t.t1);
  std::string law;
  MotionLawText(static_cast<std::uint8_t>(lawNo), 't', law);
  TexWrite("$F=" + law + "$,\\\\ ");
  switch (t.asked) {
    case TrackQuestion::kDistance:
      TexTextNum2Ln("$F_{fr}=", "$~Н, $v_A=",
                    "\\frac{\\mbox{\\scriptsize м}}{\\mbox{\\scriptsize с}}$,\\\\ $b$ -- ?}}\\vskip1mm", t.Ffr, t.vA);
      break;
    case TrackQuestion::kStartSpeed:
      TexTextNum2Ln("$F_{fr}=", "$~Н, $b=", "$~м,\\\\ $v_A$ -- ?}}\\vskip1pt", t.Ffr,
                    std::fabs(t.b));
      break;
    case TrackQuestion::kResistance:
      TexTextNum2Ln("$v_A=", " \\frac{\\mbox{\\scriptsize м}}{\\mbox{\\scriptsize с}}$, $F_{fr}$ -- ?\\\\ $b=",
                    "$~м.}}\\vskip1pt", t.vA, std::fabs(t.b));
      break;
  }
  // A figure whose lengths are not drawn in their printed proportions says
  // so, beside the data.
  TexTextNum3Ln("\\hfill\\parbox{150pt}{$\\alpha=", "^\\circ$, $\\beta=", "^\\circ$, $\\gamma=",
                notToScale ? "^\\circ.$ Рисунок не в масштабе.}" : "^\\circ.$ }", t.alpha, t.beta,
                t.gamma);
}

}  // namespace

void Dynamics01Head() {
  DefineHatchBox(37, 1, "CTEHKAhu", 0, 0);
  DefineHatchBox(37, -1, "CTEHKAhd", 0, 0);
  DefineLeftWallBox();
  DefineRightWallBox();
  // The slope's arcs; each figure writes beta by its arc, clear of the track.
  struct BetaArc {
    const char* box;
    double from, to;
  };
  constexpr BetaArc kBetaArcs[] = {{"betl", 135, 180}, {"betrs", 0, 30}, {"betr", 0, 60}};
  for (const BetaArc& arc : kBetaArcs) {
    BeginSbox(arc.box);
    DrawArc(0, 0, 0, arc.from * kRad, arc.to * kRad, kBetaRadius);
    EndSboxPic();
  }

  BeginSbox("circlDown");
  TexWriteLn("\\put(0,0){\\special{em:linewidth 0.2pt}}");
  DrawArcWithText(0, "$\\alpha$", 1, 0, 0, 330 * kRad, 225 * kRad, 9);
  PutText("\\scriptsize O", 0, 1);
  DefineTrackArcBox(330, 225);
  VariantBoxWidth = 200;
  BeginSbox("circlUP");
  DrawArcWithText(0, "$\\alpha$", 1, 0, 0, 120 * kRad, 45 * kRad, 9);
  PutText("\\scriptsize O", 0, -8);
  DefineTrackArcBox(120, 45);

  OpenAnswerTable(12);
  TexWriteLn(
      "На прямолинейном участке пути шайба разгоняется в течение времени $t=t_1$ переменной "
      "силой $F$, направленной под углом $\\gamma$ к перемещению. На криволинейном участке оси, "
      "изогнутой по дуге окружности радиуса $r$");
  TexWriteLn(
      " (геометрический центр в точке $O$), действует постоянная сила сопротивления $F_{fr}$. "
      "Участки оси сопрягаются в точке $B$ без излома.  Вся траектория находится в вертикальной "
      "плоскости.  Сила $F$ дана в ньютонах. В зависимости от варианта найти расстояние $b$, "
      "скорость $v_A$ или силу $F_{fr}$.\\\\ \\noindent");
  TexWriteLnAns(" &$F_{tr}$& $\\int F dt$ &$v_A$&$v_B$&$v_C$&$b$ \\\\\\hline");
}

void Dynamics01Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2;
  TexWriteLn("\\par\\noindent\\vbox{%");
  const PuckTrack t = SolvePuckTrack(p1, p2, VariantParam3, VariantParam4, VariantParam5);
  WriteAnswerRow(t);
  const bool notToScale = DrawTrackFigure(kLayouts[p1], t);
  WriteData(t, p2, notToScale);
  // The level lies above the top of the flight: its discriminant and the
  // height the puck reaches, under the data (the answer cell says "---").
  if (!t.reachable) {
    const double vy = t.vC * std::sin(t.theta * kRad);
    TexTextNum2Ln(" d=", ",Hmin=", " ", t.D, vy * vy * 0.5 * kInvG);
  }
}
