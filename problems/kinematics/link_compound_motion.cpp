// Problem 12 of the "Кинематика" tab: a point M moves along the coupler AB of
// a crank-rocker four-bar; absolute velocity and acceleration of M.
#include "problems/kinematics/link_compound_motion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "problems/kinematics/label_placer.h"
#include "problems/kinematics/plane_mechanism.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Point numbers: the crank hinge, the crank pin, the rocker hinge, the
// coupler-rocker hinge, the moving point; 6 and 7 only widen the picture.
constexpr int O = 1, A = 2, C = 3, B = 4, M = 5;

// Direction codes of the crank (column P1) and the rocker (column P2) for the
// coupler slopes -30, 0, 30 degrees (rows 1..3) and -45, 0, 45 (rows 4..6).
// No row holds a direction along its slope, so the rocker never lies along
// the coupler.
constexpr int MechDirectionTable[7][11] = {
    {},
    {0, 1, 2, 4, 5, 6, 9, 10, 12, 13, 14},
    {0, 2, 4, 5, 6, 8, 10, 12, 13, 14, 16},
    {0, 1, 4, 5, 6, 8, 9, 12, 13, 14, 16},
    {0, 1, 3, 5, 9, 11, 13, 1, 5, 9, 11},
    {0, 3, 5, 7, 11, 13, 15, 5, 3, 11, 15},
    {0, 1, 5, 7, 9, 13, 15, 1, 5, 7, 15},
};

// The generator's own state for one variant.
struct LinkCompoundState {
  double MechLawCoef = 0;                                      // c
  int MechLawTime = 0;                                         // t1
  int MechLawK = 0;                                            // k of law 1, the divisor g of law 4
  double MechRelPath = 0, MechRelSpeed = 0, MechRelAccel = 0;  // σ(t1), v_r, a_r^τ
  double CrankLength = 0, CouplerLength = 0, RockerLength = 0;
  double CrankOmega = 0;
  double CouplerSin = 0, CouplerCos = 1;
  int CrankDirCode = 1, RockerDirCode = 1;
  char LawOriginLetter = 'A';
  // +1 when σ grows from A towards B, -1 when it grows from B towards A.
  int LawSense = 1;
  double TransportVx = 0, TransportVy = 0, TransportSpeed = 0;
  double TransportAx = 0, TransportAy = 0, TransportAccel = 0;
  double TransportOmega = 0, TransportEpsilon = 0;
  double RelAx = 0, RelAy = 0, Coriolis = 0;
  // C slid along its rocker to keep its support off O's: BC is drawn out of scale.
  bool RockerNotToScale = false;
};
LinkCompoundState gLink;

double RoundR(double x) { return static_cast<double>(Round(x)); }
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
// A direction code that is neither horizontal nor vertical has an angle mark.
bool Oblique(int d) { return d != 1 && d != 5 && d != 9 && d != 13; }
std::string MarkName(int code) { return std::string("AnglUgol") + char(64 + code); }

// c, t1, k (or g), σ(t1), v_r and a_r^τ of the relative law P4.
void MakeMechanismLaw() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p5 = VariantParam5;
  LinkCompoundState& s = gLink;
  switch (VariantParam4) {
    case 1: {
      const int m = 2 * p3 - 5;
      const int c0 = static_cast<int>(std::abs(Round(0.5 * (p1 + 20 + p2) * m / (p1 + p3 + 3.0))));
      const int t1 = static_cast<int>(Round(c0 * (1 + 0.2 * m)));
      // At t1 = c the point would stand still; half a unit more keeps it moving.
      const double c = t1 == c0 ? c0 + 0.5 : c0;
      const int q = p1 + p3 + 3;
      const int k = static_cast<int>(std::abs(Round(0.1 * q * q / m))) + p5;
      s.MechLawTime = t1, s.MechLawCoef = c, s.MechLawK = k;
      s.MechRelPath = RoundR((2 * c - t1) * t1 * k);
      s.MechRelSpeed = 2 * k * (c - t1);
      s.MechRelAccel = -2.0 * k;
      break;
    }
    case 2: {
      const int t1 = 2 * p3;
      const double c = p2 + 5, f = kPi * t1 / 3;
      s.MechLawTime = t1, s.MechLawCoef = c;
      s.MechRelPath = (std::cos(f) + 2) * c * t1;
      s.MechRelSpeed = c * (2 + std::cos(f) - kPi / 3 * t1 * std::sin(f));
      s.MechRelAccel = -kPi / 3 * c * (2 * std::sin(f) + kPi / 3 * t1 * std::cos(f));
      break;
    }
    case 3: {
      const int t1 = 2 * p3 - 1;
      const double c = p1 + 5, f = kPi * t1 / 6;
      s.MechLawTime = t1, s.MechLawCoef = c;
      s.MechRelPath = c * (std::sin(f) + t1 * t1);
      s.MechRelSpeed = c * (kPi / 6 * std::cos(f) + 2 * t1);
      s.MechRelAccel = 2 * c - c * (kPi / 6) * (kPi / 6) * std::sin(f);
      break;
    }
    default: {
      const int t1 = p3;
      const int g = static_cast<int>(Round(180.0 / (15 * (p3 + 1))));
      const double c = 2 * p5 + 4, f = kPi * t1 / g;
      s.MechLawTime = t1, s.MechLawCoef = c, s.MechLawK = g;
      s.MechRelPath = c * t1 + 8 * std::sin(f) * std::sin(f);
      s.MechRelSpeed = c + 8 * kPi / g * std::sin(2 * f);
      s.MechRelAccel = 16 * (kPi / g) * (kPi / g) * std::cos(2 * f);
      break;
    }
  }
}

// The right-hand side of the printed law (law 4 ends its line).
void WriteMechanismLaw() {
  const LinkCompoundState& s = gLink;
  switch (VariantParam4) {
    case 1:
      TexNum(s.MechLawK);
      TexWrite("t(");
      TexNum(2 * s.MechLawCoef);
      TexWrite("-t)");
      break;
    case 2:
      TexNum(s.MechLawCoef);
      TexWrite("t(2+\\cos (\\pi t/3))");
      break;
    case 3:
      TexNum(s.MechLawCoef);
      TexWrite("(\\sin (\\pi t/6)+t^2)");
      break;
    default:
      TexNum(s.MechLawCoef);
      TexTextNumLn("t+8\\sin^2 (\\pi t/", ")", s.MechLawK);
      break;
  }
}

// The crank drives the four-bar; M's transport motion is that of the coupler
// point under it; then the relative, Coriolis and absolute terms.
void SolveCompoundMechanism() {
  LinkCompoundState& s = gLink;
  ClearKinematicsMatrix(5);
  ClearLinkEpsilon(5);
  s.CrankOmega = RoundR(10 * std::abs(s.MechRelSpeed) / s.CrankLength) * 0.1;
  if (VariantParam4 != 3) s.CrankOmega += 1;
  LinkOmega[A][O] = LinkOmega[O][A] = s.CrankOmega;
  ClearKinematicsTables(5);
  ScalePoints(5);
  SolveLinkKinematics3(A, O, A);
  SolveLinkKinematics(A, B, C);
  SolveLinkKinematics3(A, B, M);

  s.TransportVx = PointVx[M], s.TransportVy = PointVy[M];
  s.TransportAx = PointAx[M], s.TransportAy = PointAy[M];
  s.TransportOmega = LinkOmega[A][B];
  s.TransportEpsilon = LinkEpsilon[A][B];
  s.TransportSpeed = std::sqrt(s.TransportVx * s.TransportVx + s.TransportVy * s.TransportVy);
  s.TransportAccel = std::sqrt(s.TransportAx * s.TransportAx + s.TransportAy * s.TransportAy);

  const double cs = s.CouplerCos, sn = s.CouplerSin, vr = s.MechRelSpeed;
  s.RelAx = cs * s.MechRelAccel;
  s.RelAy = sn * s.MechRelAccel;
  MotionVx = s.TransportVx + cs * vr;
  MotionVy = s.TransportVy + sn * vr;
  MotionSpeed = std::sqrt(MotionVx * MotionVx + MotionVy * MotionVy);
  s.Coriolis = 2 * s.TransportOmega * vr;
  MotionAx = s.TransportAx + s.RelAx - sn * s.Coriolis;
  MotionAy = s.TransportAy + s.RelAy + cs * s.Coriolis;
  MotionAccel = std::sqrt(MotionAx * MotionAx + MotionAy * MotionAy);
}

// Lengths in cm from the law's σ(t1) and the directions.
void MakeLinkLengths(bool wideGroup) {
  LinkCompoundState& s = gLink;
  const int p1 = VariantParam1, p2 = VariantParam2, d1 = s.CrankDirCode, d2 = s.RockerDirCode;
  // Every law gives a σ(t1) that makes this a whole number of cm, as printed.
  const double L = (VariantParam3 == 2 ? 2.5 : 2) * s.MechRelPath;
  double oa = RoundR(L / 30) * 10, bc = RoundR(0.04 * L) * 10;
  if (InRange(d2, 1, 5) || InRange(d2, 13, 16)) bc = RoundR(0.05 * L) * 10;
  if (InRange(d1, 5, 13)) bc = RoundR(L / 15) * 10;
  if (wideGroup && (p1 > 6 || p2 > 6)) bc += p2 - 6, oa += p1 - 6;
  if (oa > 100) oa = RoundR(oa * 0.01) * 100;
  if (bc > 100) bc = RoundR(bc * 0.01) * 100;
  if (oa <= 0 || bc <= 0) throw RunError("Длина кривошипа или коромысла не положительна");
  s.CouplerLength = L, s.CrankLength = oa, s.RockerLength = bc;
}

// The ends of the arc of the angle mark of direction code k (radians): the
// acute angle between the horizontal and a bar that leaves the hinge
// opposite to that direction.
std::pair<double, double> MarkArc(int k) {
  const double f = AngleTable[k] * kPi / 180;
  if (k <= 4) return {kPi, f + kPi};
  if (k <= 8) return {f + kPi, 2 * kPi};
  if (k <= 12) return {0, f - kPi};
  return {f - kPi, kPi};
}

// Where an angle's text ("$45^\\circ$", about 12 by 6 units) stands in the
// opening of the arc of radius r from a1 to a2 about the origin: out along
// the middle direction until it clears both sides and the arc by 1.5 units.
// Nearer, as the arc's own writer puts it, a 30 or 45 degree opening put the
// bar or the arc through the digits.
std::pair<double, double> AngleTextPlace(double a1, double a2, double r) {
  constexpr double kHalfW = 6, kHalfH = 3, kClear = 1.5;
  const double m = (a1 + a2) / 2, half = std::abs(a2 - a1) / 2;
  double d = r + kClear + kHalfW * std::abs(std::cos(m)) + kHalfH * std::abs(std::sin(m));
  for (double side : {a1, a2}) {
    const double across = kHalfW * std::abs(std::sin(side)) + kHalfH * std::abs(std::cos(side));
    d = std::max(d, (across + kClear) / std::sin(half));
  }
  return {d * std::cos(m) - kHalfW, d * std::sin(m) - kHalfH};
}

constexpr double kMarkRadius = 11;

std::string MarkText(int k) {
  const auto [a1, a2] = MarkArc(k);
  return "$" + Str((a2 - a1) * 180 / kPi, 6, 0) + "^\\circ$";
}

// The angle mark of direction code k at point i: its arc and side from the
// head's savebox, its value queued with the letters, so that it keeps clear
// of the bars.
void AngleMark(LabelPlacer& marks, int k, int i) {
  PutBox(MarkName(k), PointX[i], PointY[i]);
  const auto [a1, a2] = MarkArc(k);
  const auto [tx, ty] = AngleTextPlace(a1, a2, kMarkRadius);
  marks.Angle(MarkText(k), PointX[i], PointY[i], a1, a2, kMarkRadius, tx, ty);
}

// Whether the value of the mark of code k at point i, in its opening, would
// touch one of the bars other than the marked one, from i to j, the
// supports at O and C, or stand by a hinge off the marked bar, where it
// reads as that hinge's angle and takes its letter's place.
bool MarkCrowded(int k, int i, int j) {
  const auto [a1, a2] = MarkArc(k);
  const auto [tx, ty] = AngleTextPlace(a1, a2, kMarkRadius);
  std::vector<double> bars, supports;
  for (auto [a, b] : {std::pair{O, A}, {A, B}, {C, B}}) {
    if ((a == i && b == j) || (a == j && b == i)) continue;
    bars.insert(bars.end(), {PointX[a], PointY[a], PointX[b], PointY[b]});
  }
  for (auto [p, d] : {std::pair{O, gLink.CrankDirCode}, {C, gLink.RockerDirCode}}) {
    // A support's triangle and ground line, below its hinge or above.
    const double y0 = InRange(d, 3, 7) ? PointY[p] + 1 : PointY[p] - 10;
    supports.insert(supports.end(), {PointX[p] - 8, y0, PointX[p] + 8, y0 + 9});
  }
  for (int p : {O, A, B, C}) {
    if (p == i || p == j) continue;
    supports.insert(supports.end(), {PointX[p] - 5, PointY[p] - 5, PointX[p] + 5, PointY[p] + 5});
  }
  return AngleTextCrowded(MarkText(k), PointX[i] + tx, PointY[i] + ty, bars, supports);
}

// The angle marks of the oblique bars. A bar's angle with the horizontal is
// the same at both its ends: a mark whose opening the next bar closes (a
// short crank under the coupler) goes to the bar's other end when that end
// carries no mark and has room. Returns the marks as (point, code).
std::vector<std::pair<int, int>> ChooseAngleMarks(int d1, int d2, int coupler) {
  struct Mark {
    int code, at, other;
  };
  std::vector<Mark> list;
  if (Oblique(d1)) list.push_back({d1, O, A});
  if (Oblique(d2)) list.push_back({d2, C, B});
  if (coupler != 0) list.push_back({coupler, B, A});
  std::vector<int> taken;
  for (const Mark& m : list) taken.push_back(m.at);
  for (Mark& m : list) {
    const int opposite = m.code > 8 ? m.code - 8 : m.code + 8;
    if (MarkCrowded(m.code, m.at, m.other) && std::find(taken.begin(), taken.end(), m.other) == taken.end() &&
        !MarkCrowded(opposite, m.other, m.at)) {
      taken.push_back(m.other);
      m.code = opposite, m.at = m.other;
    }
  }
  std::vector<std::pair<int, int>> out;
  for (const Mark& m : list) out.push_back({m.at, m.code});
  return out;
}

// A bar's half width and a hair: how far its edge stands off its line.
constexpr double kBarEdge = 0.6;

// The ring of a fixed hinge and the next ring keep this far apart, centre
// to centre, so that both read as hinges.
constexpr double kHingesApart = 5.5;

// The grounds of the supports of O and C (one shared where they are one
// point), clear of each other, of the bars and of the angle marks; empty
// where nothing fits.
std::vector<int> FixedHingeGrounds(const std::vector<std::pair<int, int>>& marked, bool shared) {
  namespace sg = support_grounds;
  std::vector<sg::Segment> lines;
  for (auto [a, b] : {std::pair{O, A}, {A, B}, {C, B}}) {
    lines.push_back({PointX[a], PointY[a], PointX[b], PointY[b]});
    // A bar's edges too, a hair out: a coupler's centre line just clear of
    // a ground's end had its edge on the hatching's teeth.
    const double dx = PointX[b] - PointX[a], dy = PointY[b] - PointY[a];
    const double len = std::hypot(dx, dy), nx = -dy / len * kBarEdge, ny = dx / len * kBarEdge;
    for (double side : {-1.0, 1.0}) {
      lines.push_back({PointX[a] + side * nx, PointY[a] + side * ny, PointX[b] + side * nx,
                       PointY[b] + side * ny});
    }
  }
  auto toward = [](int from, int to) {
    const double dx = PointX[to] - PointX[from], dy = PointY[to] - PointY[from];
    const double d = std::hypot(dx, dy);
    return std::pair{dx / d, dy / d};
  };
  // A hinge above its bar hangs from the ceiling.
  auto support = [&](int pt, int code, int link) {
    sg::Support s{pt, InRange(code, 3, 7) ? sg::kAbove : sg::kBelow, {toward(pt, link)}};
    for (auto [at, k] : marked) {
      if (at != pt) continue;
      const auto [a1, a2] = MarkArc(k);
      s.away.push_back({k <= 4 || k >= 14 ? -1 : 1, 0});
      s.away.push_back({std::cos(a1), std::sin(a1)});
      s.away.push_back({std::cos(a2), std::sin(a2)});
    }
    return s;
  };
  // The angle marks' sides: a support keeps off them.
  for (auto [at, k] : marked) {
    const double side = k <= 4 || k >= 14 ? -1 : 1, x = PointX[at], y = PointY[at];
    lines.push_back({x + side, y, x + 18 * side, y});
  }
  std::vector<sg::Support> supports = {support(O, gLink.CrankDirCode, A)};
  const sg::Support c = support(C, gLink.RockerDirCode, B);
  if (shared) {
    supports[0].away.insert(supports[0].away.end(), c.away.begin(), c.away.end());
  } else {
    supports.push_back(c);
  }
  return sg::FittingGrounds(supports, lines, true);
}

// The drawn C, its angle marks and the supports' grounds. C a few units
// from O, where the supports cannot both stand (or the rings touch),
// slides along its rocker away from O until they can: the rocker's drawn
// length changes by those units, every angle stays as given.
struct FixedHinges {
  std::vector<std::pair<int, int>> marked;
  std::vector<int> grounds;
  bool shared = false;
};
FixedHinges PlaceFixedHinges(int coupler) {
  constexpr double kRingsApart = 5.5, kFarthest = 14;
  FixedHinges h;
  const double cx = PointX[C], cy = PointY[C];
  const double dx = cx - PointX[O], dy = cy - PointY[O], d = std::hypot(dx, dy);
  h.shared = d < 0.5;
  const double bx = cx - PointX[B], by = cy - PointY[B], len = std::hypot(bx, by);
  // Along the rocker, the way that leaves O behind.
  const double sense = dx * bx + dy * by < 0 ? -1 : 1;
  const double ux = sense * bx / len, uy = sense * by / len;
  const double along = dx * ux + dy * uy, across2 = d * d - along * along;
  for (double r = kRingsApart;; r += 0.5) {
    const double t = h.shared || d >= r ? 0 : std::sqrt(r * r - across2) - along;
    PointX[C] = cx + t * ux, PointY[C] = cy + t * uy;
    h.marked = ChooseAngleMarks(gLink.CrankDirCode, gLink.RockerDirCode, coupler);
    h.grounds = FixedHingeGrounds(h.marked, h.shared);
    if (!h.grounds.empty() || h.shared || d >= kFarthest || r >= kFarthest) break;
  }
  if (h.grounds.empty()) {
    h.grounds = {
        InRange(gLink.CrankDirCode, 3, 7) ? support_grounds::kAbove : support_grounds::kBelow,
        InRange(gLink.RockerDirCode, 3, 7) ? support_grounds::kAbove : support_grounds::kBelow};
  }
  return h;
}

// How far past its picture's sides a letter may stand: the variant's box
// is 1.2 times 185 wide, the picture 140, so 41 units are free on either side.
constexpr double kBesideRoom = 24;

// How far over its picture's top a letter may stand: as high as the
// letters beside the hinges drawn on the top edge (84) reach, 4 units short
// of the variant's heading over it.
constexpr double kAboveRoom = 7;

// Where a hinge's letter under it stands (its baseline, units below the
// hinge): a \small capital is 7.5 high, so at 9 its top sat on the ring.
constexpr double kUnderHinge = -10;

// The gap (units) a letter keeps from a support's hatched ground.
constexpr double kGroundGap = 1;

// A rocker drawn longer or shorter than its length by more than this share
// is out of scale, and the statement says so.
constexpr double kRockerSlideMost = 0.05;

void DrawLinkMechanism() {
  const LinkCompoundState& s = gLink;
  const int d1 = s.CrankDirCode, d2 = s.RockerDirCode, p3 = VariantParam3;
  const bool wideGroup = VariantParam5 >= 5;
  TexWrite("\\vskip 0.1pt");
  TexWrite("\\begin{center}");
  BeginPicture(140, 82, 2, 0);
  // The letters go to their drawn offsets, or near them where a mark or
  // another letter stands there (C met O's and M's, an angle's text).
  LabelPlacer marks(LabelPlacer::Letters::kSmallBlue);
  // An angle's value by M's or O's letter read with it as one word.
  marks.ValuesAfterLetters();
  // An angle's value on or just by a line (a short crank's on its own
  // mark's side, one on the coupler) goes to a clear place, on a leader
  // if need be.
  marks.KeepAnglesClear();
  marks.AnglesKeepClearance();
  // The picture stands centred in its variant's box, the data under it:
  // beside it there is room for a letter of a hinge drawn at its side (a
  // short crank's A, else pushed between its bars onto them or against C).
  marks.Within(2 - kBesideRoom, 0, 142 + kBesideRoom, 82);
  // Over it, a letter by a hinge on its top edge may rise to that hinge's
  // level (A past a level crank at the top, pushed off the coupler).
  marks.LettersUpTo(82 + kAboveRoom);
  // The solution reads the hinges after the drawing: C's place as drawn
  // is given back at the end.
  const double cx = PointX[C], cy = PointY[C];
  const FixedHinges hinges =
      PlaceFixedHinges(p3 == 2 ? 0 : p3 == 1 ? (wideGroup ? 15 : 16) : (wideGroup ? 3 : 2));
  const std::vector<std::pair<int, int>>& marked = hinges.marked;
  gLink.RockerNotToScale = std::abs(std::hypot(PointX[C] - PointX[B], PointY[C] - PointY[B]) /
                                        std::hypot(cx - PointX[B], cy - PointY[B]) -
                                    1) > kRockerSlideMost;
  for (auto [at, k] : marked) AngleMark(marks, k, at);
  const bool aBelow = InRange(d1, 1, 9), bBelow = InRange(d2, 1, 9);
  const double crank = std::hypot(PointX[A] - PointX[O], PointY[A] - PointY[O]);
  if (Oblique(d1) && crank < kMarkRadius &&
      std::any_of(marked.begin(), marked.end(), [](auto m) { return m.first == O; })) {
    // A crank shorter than O's angle mark: the arc runs on past A, so A
    // stands beyond the arc's end along the crank, its box's middle 12
    // units out from the arc, under the angle's value.
    const double ux = (PointX[A] - PointX[O]) / crank, uy = (PointY[A] - PointY[O]) / crank;
    const double reach = kMarkRadius + 12 - crank;
    marks.Label("$A$", A, reach * ux - 4, reach * uy - 3.75);
  } else if (std::abs(PointY[A] - PointY[O]) < 1) {
    // A level crank: A past its end, off O's support and the bar AB that
    // leave no room under or over a short crank.
    marks.Label("$A$", A, PointX[A] < PointX[O] ? -11 : 3, -3);
  } else {
    marks.Label("$A$", A, -3, aBelow ? kUnderHinge : 3);
  }
  marks.Label("$B$", B, -3, bBelow ? kUnderHinge : 3);
  const bool oRight = InRange(d1, 1, 5) || InRange(d1, 13, 16);
  const bool cRight = InRange(d2, 1, 5) || InRange(d2, 13, 16);
  marks.Label("$O$", O, oRight ? 3 : -11, -3);
  if (std::hypot(PointX[C] - PointX[O], PointY[C] - PointY[O]) < 4) {
    // C by O's hinge: the letter past O's support, over C's angle mark,
    // where it stands nearer C than O.
    marks.Label("$C$", C, PointX[C] >= PointX[O] ? 9 : -15, 1.5);
  } else {
    marks.Label("$C$", C, cRight ? 3 : -11, -3);
  }
  SetLineWidth(8);
  for (auto [a, b] : {std::pair{O, A}, {A, B}, {C, B}}) {
    DrawBarBetweenHinges(a, b);
    marks.FeetClearOf(PointX[a], PointY[a], PointX[b], PointY[b], 0.8);
  }
  SetLineWidth(3);
  DrawCircle(PointX[A], PointY[A], 3);
  DrawCircle(PointX[B], PointY[B], 3);
  PutBlueLabel("\\circle*{3}", PointX[M], PointY[M]);
  // The dot is written as a text: the places kept off it are a unit round
  // it (an angle's degree sign just under it read as touching it).
  marks.Disk(PointX[M], PointY[M], 1.5);
  if (p3 == 3) {
    marks.Label("$M$", M, 4, -7);
  } else {
    marks.Label("$M$", M, 0, 4);
  }
  // On a short coupler between a rocker's mark and C's letter, M's letter
  // had no clear place by its dot.
  marks.LedIfCrowded(2.5, 7);
  PutBoxAtPoint(O, support_grounds::kGroundBoxes[hinges.grounds[0]]);
  if (!hinges.shared) PutBoxAtPoint(C, support_grounds::kGroundBoxes[hinges.grounds[1]]);
  // A letter keeps a clear gap from a support's hatching: the teeth just
  // short of it read as touching it (M under O's ground).
  for (std::size_t k = 0; k < (hinges.shared ? 1u : 2u); ++k) {
    const int i = k == 0 ? O : C;
    const support_grounds::Rect g =
        support_grounds::InkOf(PointX[i], PointY[i], hinges.grounds[k]).ground;
    marks.Area(g.x0 - kGroundGap, g.y0 - kGroundGap, g.x1 + kGroundGap, g.y1 + kGroundGap);
  }
  marks.Flush();
  EndPicture();
  TexWrite("\\end{center}");
  PointX[C] = cx, PointY[C] = cy;
}

}  // namespace

void Kinematics12Head() {
  VariantBoxWidth = 185;
  // One angle mark per oblique direction; its value is written with the
  // figure's letters.
  for (int k = 1; k <= 16; ++k) {
    if (!Oblique(k)) continue;
    const auto [a1, a2] = MarkArc(k);
    BeginSbox(MarkName(k));
    DrawArc(0, 0, 0, a1, a2, kMarkRadius);
    if (k <= 4 || k >= 14) {
      MoveTo(-1, 0);
      LineTo(-18, 0);
    } else {
      MoveTo(1, 0);
      LineTo(18, 0);
    }
    EndSboxPic();
  }
  TexWriteLn(
      " Плоский   шарнирно-стержневой   механизм приводится в движение кривошипом $OA$, "
      "который вращается против  часовой стрелки с постоянной угловой  скоростью  "
      "$\\omega$.  Вдоль  стержня  $AB$          ");
  TexWriteLn(
      "движется точка $M$ по закону $AM=\\sigma(t)$ или $BM=\\sigma(t)$. Положение "
      "механизма при $t=t_1$ указано  на  рисунке. Все размеры даны в сантиметрах.");
  TexWriteLn(
      " Стержни, положение которых не задано углом, горизонтальны или вертикальны. Найти  "
      "абсолютную скорость (в см/с) и абсолютное ускорение (в см/с$^2$) точки $M$ в этот "
      "момент.");
  // The key's signed values need their rules on the page.
  TexWriteLn(
      " Орт $\\tau$ направлен в сторону возрастания $\\sigma$, угловые скорость и ускорение "
      "положительны против часовой стрелки, ось $x$ направлена вправо, ось $y$ --- "
      "вверх.\\\\ \\noindent");
  TexWriteAns("\\tabcolsep=1pt\\small");
  OpenAnswerTable2(7);
  OpenAnswerTable(15);
  TexWriteLnAns(
      "\\No\\ru &\\mc{$\\omega_e$}&\\mc{$\\varepsilon_e$}&\\mc{$v_r^\\tau$}&\\mc{$v_{xe}$}&"
      "\\mc{$v_{ye}$}&\\mc{$v_e$}&\\mc{$v$}&\\mc{$a_r^\\tau$}&\\mc{$a_e$}&\\mc{$a_C$}&"
      "\\mc{$a$}\\\\\\hline ");
  TexWriteAns2(
      "\\No&\\mc{$a_{xr}$}&\\mc{$a_{yr}$}&\\mc{$a_{xe}$}&\\mc{$a_{ye}$}&\\mc{$a_{x}$}&"
      "\\mc{$a_{y}$}\\\\ \\hline ");
}

void Kinematics12Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  if (!InRange(p1, 1, 10) || !InRange(p2, 1, 10) || !InRange(p3, 1, 3) || !InRange(p4, 1, 4) ||
      !InRange(p5, 1, 8)) {
    throw RunError("Параметры задачи о сложном движении на звене механизма вне границ");
  }
  LinkCompoundState& s = gLink;
  s = LinkCompoundState{};
  PictureWidth = 150;
  PictureHeight = 90;
  const bool wideGroup = p5 >= 5;
  const int row = p3 + (wideGroup ? 3 : 0);
  s.CrankDirCode = MechDirectionTable[row][p1];
  s.RockerDirCode = MechDirectionTable[row][p2];
  MakeMechanismLaw();
  MakeLinkLengths(wideGroup);

  ClearPoints(7);
  SetPointByDirectionCode(A, s.CrankDirCode, s.CrankLength);
  AngleAlpha = (p3 - 2) * (wideGroup ? 45 : 30) * kPi / 180;
  s.CouplerSin = std::sin(AngleAlpha);
  s.CouplerCos = std::cos(AngleAlpha);
  const double L = s.CouplerLength, cs = s.CouplerCos, sn = s.CouplerSin;
  SetPoint(B, L * cs, L * sn);
  SetPointByDirectionCode(B, s.RockerDirCode, s.RockerLength);
  const double sigma = s.MechRelPath;
  if (p3 == 1) {
    // σ is measured from B towards A: along the coupler's direction it runs backwards.
    SetPoint(M, PointX[B] - sigma * cs, PointY[B] - sigma * sn);
    s.LawOriginLetter = 'B';
    s.LawSense = -1;
    s.MechRelSpeed = -s.MechRelSpeed;
    s.MechRelAccel = -s.MechRelAccel;
  } else {
    SetPoint(M, sigma * cs, sigma * sn);
    s.LawOriginLetter = 'A';
  }
  // Room above a hanging support.
  if (InRange(s.CrankDirCode, 3, 7)) PointY[6] = PointY[O] + 12;
  if (InRange(s.RockerDirCode, 3, 7)) PointY[7] = PointY[C] + 12;
  PictureHeight = 84;
  FitPointsToPicture(7, 0);

  DrawLinkMechanism();
  SolveCompoundMechanism();

  TexWrite(std::string("\\parbox[b]{170pt}{\\small  $") + s.LawOriginLetter + "M=");
  WriteMechanismLaw();
  TexTextNum2Ln("$; $t=", "$~с,\\\\ ${\\omega_{OA}=", "}$~рад/с,\\\\ ", s.MechLawTime,
                s.CrankOmega);
  TexWriteLn("  $OA=" + Str(s.CrankLength, 5, 0) + "$, $AB = " + Str(L, 5, 0) + "$, ");
  TexTextNumLn("$BC = ", s.RockerNotToScale ? "$\\\\ Рисунок не в масштабе.}" : "$}",
               s.RockerLength);

  const std::string no = Str(FirstVariantNo + VariantIndex - 1, 3);
  TexWriteAns(no + " &$" + Str(s.TransportOmega, 8, 3) + "$ &$" + Str(s.TransportEpsilon, 9, 3) +
              "$ &$" + Str(s.LawSense * s.MechRelSpeed, 9, 2) + "$ &$" + Str(s.TransportVx, 9, 2) + "$ &$" +
              Str(s.TransportVy, 9, 2) + "$ &$" + Str(s.TransportSpeed, 9, 3) + "$ &" +
              Str(MotionSpeed, 9, 3) + "&$" + Str(s.LawSense * s.MechRelAccel, 9, 3) + "$ &$" +
              Str(s.TransportAccel, 9, 2) + "$ &" + Str(std::abs(s.Coriolis), 9, 2) + "&" +
              Str(MotionAccel, 9, 3));
  std::string row2 = no;
  for (double x : {s.RelAx, s.RelAy, s.TransportAx, s.TransportAy, MotionAx, MotionAy}) {
    row2 += "&" + Str(x, 10, 3);
  }
  TexWriteAns2(row2);
  if (NamedAssignmentsMode) TexWriteLnAns2("&" + StudentNameTeX());
}
