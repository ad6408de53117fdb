// Equilibrium of a chain of three links ("Статика" tab, problem 2).
#include "problems/statics/link_chain_equilibrium.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/support_grounds.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// Points: 1 the support of link 1, 2 the joint of links 1 and 2, 3 the
// support of link 3, 4 the joint of links 2 and 3, 5 room for the load.
constexpr int kJoint2 = 2, kJoint4 = 4;

// Direction codes of the outer links: link 1 from row 0 (P3 odd) or 1 by P1,
// link 3 from row 2 (P3 odd) or 3 by P2. Link 1 is never horizontal or
// vertical; link 3 may be either.
constexpr int kDirections[4][6] = {
    {2, 4, 6, 10, 12, 14}, {4, 6, 8, 12, 14, 16}, {1, 3, 5, 9, 11, 13}, {1, 5, 7, 9, 13, 15}};

enum class Sought { kLink1, kMiddle, kLink3 };

struct Vec {
  double x = 0, y = 0;
};

double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// The variant's chain; link 2's angle is AngleAlpha (degrees).
struct Chain {
  int d1 = 0, d2 = 0;        // nominal direction codes of links 1 and 3
  int loadedJoint = 1;       // k: 1 for point 2, 2 for point 4
  bool pHorizontal = false;  // P is a horizontal force (its link is vertical)
  Sought sought = Sought::kLink1;
  double nominalAlpha = 0;        // degrees
  double theta1 = 0, theta2 = 0;  // directions of links 1 and 3, degrees
  int qRow = 0;                   // the equation that holds Q
  double c1 = 0, s1 = 0, c3 = 0, s3 = 0, ca = 0, sa = 0;
  LinkChainAnswer answer;
};

Chain gChain;

bool IsHorizontal(int code) { return code == 1 || code == 9; }
bool IsVertical(int code) { return code == 5 || code == 13; }

int P(int k) {
  const int p[] = {VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                   VariantParam5, VariantParam6, VariantParam7};
  return p[k - 1];
}

// The outer link's code at joint j (1: point 2, 2: point 4).
int OuterCode(int j) { return j == 1 ? gChain.d1 : gChain.d2; }
int JointPoint(int j) { return j == 1 ? kJoint2 : kJoint4; }

// The arc of an inclined direction seen from the link's far end: from the
// horizontal to the link, over the acute angle.
void Statics02SetArcAngles(int code, double& a1, double& a2) {
  const double theta = AngleTable[code] * kDegree;
  if (code <= 4) {
    a1 = kPi, a2 = theta + kPi;
  } else if (code <= 8) {
    a1 = theta + kPi, a2 = 2 * kPi;
  } else if (code <= 12) {
    a1 = 0, a2 = theta - kPi;
  } else {
    a1 = theta - kPi, a2 = kPi;
  }
}

// An arctangent in degrees turned into the half-plane of the code's direction.
double Statics02AngleToQuadrant(int code, double degrees) {
  if (code >= 6 && code <= 13) return degrees + 180;
  if (code >= 14) return degrees + 360;
  return degrees;
}

void Statics02SetLinkTrig() {
  gChain.c1 = std::cos(gChain.theta1 * kDegree);
  gChain.s1 = std::sin(gChain.theta1 * kDegree);
  gChain.c3 = std::cos(gChain.theta2 * kDegree);
  gChain.s3 = std::sin(gChain.theta2 * kDegree);
}

void Statics02SetAlphaTrig() {
  gChain.ca = std::cos(AngleAlpha * kDegree);
  gChain.sa = std::sin(AngleAlpha * kDegree);
}

// The load P as a vector.
Vec LoadP() {
  const double p = P(6);
  return gChain.pHorizontal ? Vec{(2 * gChain.loadedJoint - 3) * p, 0} : Vec{0, -p};
}

// Rows 1, 2: x and y at point 2; rows 3, 4: x and y at point 4; unknowns
// N1, N2, N3; the right-hand side holds P's term only.
void Statics02FillMatrix() {
  const Chain& c = gChain;
  ClearLinearSystem(4);
  SolverMatrix[1][1] = c.c1, SolverMatrix[1][2] = c.ca;
  SolverMatrix[2][1] = c.s1, SolverMatrix[2][2] = c.sa;
  SolverMatrix[3][2] = -c.ca, SolverMatrix[3][3] = c.c3;
  SolverMatrix[4][2] = -c.sa, SolverMatrix[4][3] = c.s3;
  const Vec p = LoadP();
  SolverRhs[2 * c.loadedJoint - 1][1] = -p.x;
  SolverRhs[2 * c.loadedJoint][1] = -p.y;
}

// Q's equation at the other joint: along y when its outer link is
// horizontal, along x when vertical, else as P4 prefers.
int Statics02SelectQRow() {
  const int j = 3 - gChain.loadedJoint, code = OuterCode(j);
  bool alongY = P(4) >= 3;
  if (IsHorizontal(code)) alongY = true;
  if (IsVertical(code)) alongY = false;
  return alongY ? 2 * j : 2 * j - 1;
}

struct Ratio {
  double num = 0, den = 0;
};

// The tangent of the sought angle for the load Q: the closed forms of the
// two joints' equilibrium with the other two directions fixed.
Ratio SoughtTangent(int q) {
  const Chain& c = gChain;
  Vec f2, f4;
  const Vec p = LoadP();
  (c.loadedJoint == 1 ? f2 : f4) = p;
  Vec& fq = c.loadedJoint == 1 ? f4 : f2;
  (c.qRow % 2 == 0 ? fq.y : fq.x) += q;
  const Vec e1{std::cos(c.theta1 * kDegree - kPi), std::sin(c.theta1 * kDegree - kPi)};
  const Vec a{c.ca, c.sa}, u2{c.c3, c.s3};
  const double w1 = Cross(e1, f2), w2 = Cross(f4, u2);
  const double k1 = Cross(a, e1), k2 = Cross(a, u2);
  switch (c.sought) {
    case Sought::kLink1:
      return {f2.y * k2 + w2 * a.y, f2.x * k2 + w2 * a.x};
    case Sought::kMiddle:
      return {e1.y * w2 - u2.y * w1, e1.x * w2 - u2.x * w1};
    case Sought::kLink3:
      break;
  }
  return {a.y * w1 - k1 * f4.y, a.x * w1 - k1 * f4.x};
}

// The multiples of ten next to q, nearest first, without 0 and without the
// first rounding: the choices for Q when that rounding leaves the sought link
// vertical.
std::vector<int> OtherTens(double q) {
  const std::int64_t t = Round(q / 10);
  std::vector<int> tens;
  for (std::int64_t m = t - 3; m <= t + 3; ++m) {
    if (m != 0 && m != t) tens.push_back(static_cast<int>(10 * m));
  }
  std::stable_sort(tens.begin(), tens.end(),
                   [q](int a, int b) { return std::fabs(a - q) < std::fabs(b - q); });
  return tens;
}

void Statics02Solve() {
  Chain& c = gChain;
  LinkChainAnswer& ans = c.answer;
  Statics02SetLinkTrig();
  Statics02SetAlphaTrig();
  Statics02FillMatrix();
  c.qRow = Statics02SelectQRow();
  SolverMatrix[c.qRow][4] = 1;
  SolveLinearSystem(4, 1);
  // A load of exactly k + 1/2 tens in exact arithmetic comes out of the
  // elimination a trifle above or below; taken to 1e-9 kN it rounds to even.
  const double q = static_cast<double>(Round(SolverRhs[4][1] * 1e9)) / 1e9;
  ans.q = static_cast<int>(10 * Round(q / 10));
  if (ans.q == 0) ans.q = 1;
  ans.qAlongY = c.qRow % 2 == 0;

  // When the rounded loads would hold the sought link vertical its tangent
  // has no value: Q takes the next multiple of ten instead, so the printed
  // Q and angle still belong together.
  Ratio tg = SoughtTangent(ans.q);
  if (std::fabs(tg.den) <= 1e-9) {
    for (int other : OtherTens(q)) {
      ans.q = other;
      tg = SoughtTangent(ans.q);
      if (std::fabs(tg.den) > 1e-9) break;
    }
    if (std::fabs(tg.den) <= 1e-9) throw RunError("Звено цепи вертикально при любой нагрузке Q");
  }
  ans.tangent = tg.num / tg.den;
  ans.angle = std::atan(ans.tangent);
  const double degrees = ans.angle * 57.29577951;
  switch (c.sought) {
    case Sought::kLink1:
      c.theta1 = Statics02AngleToQuadrant(c.d1, degrees);
      break;
    case Sought::kLink3:
      c.theta2 = Statics02AngleToQuadrant(c.d2, degrees);
      break;
    case Sought::kMiddle:
      AngleAlpha = degrees;
      break;
  }

  Statics02SetLinkTrig();
  Statics02SetAlphaTrig();
  Statics02FillMatrix();
  SolverRhs[c.qRow][1] -= ans.q;
  if (IsVertical(c.d2)) {  // row 3 does not hold N3: the y equation of point 4 does
    for (int j = 1; j <= 3; ++j) SolverMatrix[3][j] = SolverMatrix[4][j];
    SolverRhs[3][1] = SolverRhs[4][1];
  }
  SolveLinearSystem(3, 1);
  ans.n1 = ZeroIfTiny(SolverRhs[1][1]);
  ans.n2 = ZeroIfTiny(SolverRhs[2][1]);
  ans.n3 = ZeroIfTiny(SolverRhs[3][1]);
}

void Configure() {
  Chain& c = gChain;
  c = Chain{};
  const bool odd = P(3) % 2 == 1;
  c.d1 = kDirections[odd ? 0 : 1][P(1) - 1];
  c.d2 = kDirections[odd ? 2 : 3][P(2) - 1];
  c.loadedJoint = P(4) == 1 || P(4) == 3 ? 1 : 2;
  const int b = P(5) == 1 || P(5) == 3 ? 30 : 45;
  c.nominalAlpha = odd ? -b : b;
  AngleAlpha = c.nominalAlpha;
  if (P(5) <= 2) {
    c.sought = Sought::kLink1;
  } else {
    c.sought = IsHorizontal(c.d2) || IsVertical(c.d2) ? Sought::kMiddle : Sought::kLink3;
  }
  c.pHorizontal = IsVertical(OuterCode(c.loadedJoint));
  c.theta1 = AngleTable[c.d1];
  c.theta2 = AngleTable[c.d2];
}

// The angle between two directions, degrees (0 to 180).
double Apart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// The inclined direction to draw a link at, on the side of the horizontal
// where `solved` lies and on the side of the vertical of `nominal`: the
// nominal one when it is there, else its mirror image; where that would lie
// within 20 degrees of `other` (another link drawn from the same joint),
// the one of 30, 45, 60 degrees to the horizontal there farthest from
// `other`.
double DrawnDirection(double nominal, double solved, double other) {
  const double up = std::sin(solved * kDegree), right = std::cos(nominal * kDegree);
  if (up * std::sin(nominal * kDegree) >= 0) return nominal;
  const double mirrored = std::fmod(360 - nominal, 360.0);
  if (Apart(mirrored, other) >= 20) return mirrored;
  double best = mirrored, bestMiss = 1e9;
  for (const double acute : {30.0, 45.0, 60.0}) {
    double a = right > 0 ? acute : 180 - acute;
    if (up < 0) a = 360 - a;
    // Farthest from the other link; of two as far, nearest to the solved one.
    const double miss = -Apart(a, other) + Apart(a, solved) / 1000;
    if (miss < bestMiss) best = a, bestMiss = miss;
  }
  return best;
}

int CodeOf(double degrees) {
  const int d = static_cast<int>(std::lround(std::fmod(degrees + 360, 360.0)));
  for (int k = 1; k <= 16; ++k) {
    if (AngleTable[k] == d) return k;
  }
  return 1;
}

// The figure keeps the nominal slopes, but the printed angle has no sign: a
// sought link that equilibrium puts on the other side of the horizontal is
// drawn there, so that its marked angle is the one the key gives.
void TurnSoughtLinkToItsSide() {
  Chain& c = gChain;
  switch (c.sought) {
    case Sought::kLink1:
      c.d1 = CodeOf(DrawnDirection(AngleTable[c.d1], c.theta1, c.nominalAlpha));
      break;
    case Sought::kLink3:
      c.d2 = CodeOf(DrawnDirection(AngleTable[c.d2], c.theta2, c.nominalAlpha + 180));
      break;
    case Sought::kMiddle: {
      const double a = DrawnDirection(c.nominalAlpha + 360, AngleAlpha, AngleTable[c.d1]);
      c.nominalAlpha = a > 180 ? a - 360 : a;
      break;
    }
  }
}

// Points of the nominal position (the figure never shows the solved angle).
void PlacePoints() {
  const Chain& c = gChain;
  const int t1 = AngleTable[c.d1], t2 = AngleTable[c.d2];
  double outer = 200;
  if (((t1 == 30 || t1 == 60) && (t2 == 135 || t2 == 180)) ||
      ((t1 == 300 || t1 == 330) && (t2 == 180 || t2 == 225))) {
    outer = 150;
  }
  double l1 = outer, l3 = outer;
  if (IsVertical(c.d2)) l3 = 90, l1 = 150;
  ClearPoints(5);
  PointX[kJoint4] = 300 * std::cos(c.nominalAlpha * kDegree);
  PointY[kJoint4] = 300 * std::sin(c.nominalAlpha * kDegree);
  SetPointByDirectionCode(kJoint2, c.d1, l1);
  SetPointByDirectionCode(kJoint4, c.d2, l3);
  const int j = JointPoint(c.loadedJoint);
  PointX[5] = PointX[j] + (c.pHorizontal ? 15 : 0);
  PointY[5] = PointY[j] - (c.pHorizontal ? 0 : 25);
  FitPointsToPicture(5, 0);
}

// The box a number label of the figure takes about its centre.
struct Box {
  double x0, y0, x1, y1;
  bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box BoxAround(double cx, double cy, double halfWidth, double halfHeight) {
  return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}

// The letters of the loads drawn so far (the box of a \small letter put at
// its point, the vector's arrow over it): the angle marks and the middle
// link's number keep clear of them.
std::vector<Box> gLoadLabels;

// The loads' letters and the angles' numbers, written once the links and
// supports are drawn: each at its place when clear, else at the nearest
// clear one by its arrow or arc.
std::vector<LaterText> gLater;

// The horizontal sides of the narrow wedges: a number set off its wedge on a
// leader keeps clear of them, not only of their hairline.
std::vector<Box> gWedgeSides;

void NoteLoadLabel(double x, double y) { gLoadLabels.push_back({x - 0.5, y - 1, x + 8.5, y + 10}); }

// Where a link's number would read on from a load's letter (its exponent,
// or a factor on its line), as the letters were written.
std::vector<Box> gWordRoom;

bool MeetsWordRoom(const Box& label) {
  return std::any_of(gWordRoom.begin(), gWordRoom.end(), [&](const Box& b) { return label.Meets(b); });
}

bool MeetsLoadLabel(const Box& label) {
  for (const Box& b : gLoadLabels) {
    if (label.Meets(b)) return true;
  }
  return false;
}

// Whether the segment from (ax, ay) to (bx, by) passes through the box.
bool SegmentMeets(const Box& b, double ax, double ay, double bx, double by) {
  for (int k = 0; k <= 40; ++k) {
    const double x = ax + (bx - ax) * k / 40, y = ay + (by - ay) * k / 40;
    if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) return true;
  }
  return false;
}

namespace sg = support_grounds;

// The grounds of the supports of points 1 and 3. A link rising to its
// support hangs it from above, the others stand on the ground below; where
// that would bring the two supports together (a short chain whose supports
// face each other) or set one over a link or an angle mark's side, the
// shared chooser turns the fewest supports to a pose clear of them and of
// their own link and mark.
int gGrounds[2] = {sg::kBelow, sg::kBelow};

// The horizontal side of the angle mark at point with its direction code
// (the mark's saved drawing: from 1 to 18 units off the point).
sg::Segment MarkSide(int point, int code) {
  const double dir = code <= 4 || code >= 14 ? -1 : 1;
  return {PointX[point] + dir, PointY[point], PointX[point] + 18 * dir, PointY[point]};
}

void ChooseSupportGrounds() {
  const Chain& c = gChain;
  std::vector<sg::Support> supports;
  for (const auto& [point, joint, code] :
       {std::tuple{1, kJoint2, c.d1}, std::tuple{3, kJoint4, c.d2}}) {
    const double dx = PointX[joint] - PointX[point], dy = PointY[joint] - PointY[point];
    const double d = std::hypot(dx, dy);
    sg::Support s{point, code >= 3 && code <= 7 ? sg::kAbove : sg::kBelow, {{dx / d, dy / d}}};
    // Its own angle mark: the side along the horizontal, the arc between.
    if (!IsHorizontal(code) && !IsVertical(code)) {
      s.away.push_back({code <= 4 || code >= 14 ? -1.0 : 1.0, 0.0});
    }
    supports.push_back(s);
  }
  std::vector<sg::Segment> lines;
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 4}, std::pair{3, 4}}) {
    lines.push_back({PointX[a], PointY[a], PointX[b], PointY[b]});
  }
  lines.push_back(MarkSide(1, c.d1));
  if (!IsHorizontal(c.d2) && !IsVertical(c.d2)) lines.push_back(MarkSide(3, c.d2));
  lines.push_back(MarkSide(kJoint4, CodeOf(c.nominalAlpha)));
  const std::vector<int> grounds = sg::SupportGrounds(supports, lines);
  gGrounds[0] = grounds[0], gGrounds[1] = grounds[1];
}

// The ink of point's support, from its triangle to its ground's hatching.
Box SupportBody(int point) {
  const sg::SupportInk ink = sg::InkOf(PointX[point], PointY[point], gGrounds[point / 2]);
  return {std::min({ink.narrow.x0, ink.wide.x0, ink.ground.x0}),
          std::min({ink.narrow.y0, ink.wide.y0, ink.ground.y0}),
          std::max({ink.narrow.x1, ink.wide.x1, ink.ground.x1}),
          std::max({ink.narrow.y1, ink.wide.y1, ink.ground.y1})};
}

// Offsets of an outer link's number by its direction.
void Statics02SetNumberOffsets(int code, double& dx, double& dy) {
  dx = code <= 5 || code >= 13 ? 1 : -6;
  dy = code <= 9 ? -7 : 0;
}

// What a number of an angle mark must keep clear of: the three links, the
// two supports and the link numbers.
bool ClearOfChain(const Box& label) {
  const Chain& c = gChain;
  const int links[3][2] = {{1, 2}, {2, 4}, {3, 4}};
  for (const auto& l : links) {
    if (SegmentMeets(label, PointX[l[0]], PointY[l[0]], PointX[l[1]], PointY[l[1]])) return false;
  }
  for (const int point : {1, 3}) {
    const double x = PointX[point], y = PointY[point];
    if (label.Meets(SupportBody(point)) || label.Meets(BoxAround(x, y, 1.6, 1.6))) return false;
  }
  double dx = 0, dy = 0;
  const auto number = [&](int a, int b) {
    return Box{MidX(a, b) + dx, MidY(a, b) + dy - 1, MidX(a, b) + dx + 4, MidY(a, b) + dy + 6};
  };
  Statics02SetNumberOffsets(c.d1, dx, dy);
  if (label.Meets(number(1, 2))) return false;
  Statics02SetNumberOffsets(c.d2, dx, dy);
  if (label.Meets(number(3, 4))) return false;
  dx = 2, dy = c.nominalAlpha < 0 ? 0 : -5;
  return !label.Meets(number(2, 4)) && !MeetsLoadLabel(label);
}

void Statics02PutAngleMark(int point, int code, bool isAlpha) {
  double a1 = 0, a2 = 0;
  Statics02SetArcAngles(code, a1, a2);
  const double m = (a1 + a2) / 2, x = PointX[point], y = PointY[point];
  PutBox("ANGL" + std::string(1, static_cast<char>(64 + code)), x, y);
  const std::string text =
      isAlpha ? "\\alpha" : Str(std::fabs(a2 - a1) / kDegree, 6, 0) + "\\!^\\circ";
  const double w = isAlpha ? 2 : 5;
  const double wedge = std::fabs(a2 - a1);
  const std::string content = "{\\scriptsize " + LabelColor + "{$" + text + "$}}";
  // Farther out by the arc where the places below are touched (a link, a
  // support's hatching drawn later), with room to spare beside the links:
  // a number pressed against one reads as its end.
  const auto laterPlaces = [&](std::vector<std::pair<double, double>> puts, bool leader,
                               std::vector<std::pair<double, double>> leaderPuts,
                               const std::vector<std::pair<double, double>>& after = {}) {
    const std::pair<int, int> links[] = {{1, 2}, {2, 4}, {3, 4}};
    for (const auto& [px, py] : ArcNamePuts(10, a1, a2, x, y, true)) {
      const Box box{px + 2.5 - w - 1, py + 1.5 - w / 2 - 1.5, px + 2.5 + w + 2.5 + 1,
                    py + 1.5 - w / 2 + 6.5};
      const bool offLinks = std::none_of(std::begin(links), std::end(links), [&](const auto& l) {
        return SegmentMeets(box, PointX[l.first], PointY[l.first], PointX[l.second],
                            PointY[l.second]);
      });
      // In a narrow wedge a place across its horizontal side (it would read
      // as the angle there) is left to the leaders.
      const double linkY = std::fabs(std::sin(a1)) < 1e-9 ? std::sin(a2) : std::sin(a1);
      const bool across = leader && !isAlpha && (linkY > 0 ? box.y0 < y + 0.5 : box.y1 > y - 0.5);
      if (offLinks && !across) puts.push_back({px + 2.5 - w, py + 1.5 - w / 2});
    }
    const std::size_t usual = puts.size();
    puts.insert(puts.end(), after.begin(), after.end());
    LaterText later{content, puts};
    if (!after.empty()) later.usualPuts = usual;
    later.leader = leader;
    later.leaderPuts = std::move(leaderPuts);
    later.lx = x + 10 * std::cos(m), later.ly = y + 10 * std::sin(m);
    gLater.push_back(later);
  };
  const std::pair<double, double> onBisector{x - w + (w + 11) * std::cos(m),
                                             y - w / 2 + (w + 11) * std::sin(m)};
  if (wedge > 50 * kDegree) {
    laterPlaces({onBisector}, false, {});
    return;
  }
  // A wedge of 30 or 45 degrees is too narrow for a number on its bisector:
  // it would lie on the link. The number goes where nothing else is drawn: in
  // the wedge just off the horizontal side and past the arc, where the link
  // has drawn far enough away, else farther out in the wedge. Where the wedge
  // is taken (a support beside the joint), the number stands across the
  // horizontal side or elsewhere clear on a short leader from the arc's
  // middle: there without one it would read as the angle on that side.
  const double side = std::fabs(std::sin(a1)) < 1e-9 ? a1 : a2;  // the horizontal side
  const double link = side == a1 ? a2 : a1;
  const double up = std::sin(link) > 0 ? 1 : -1;
  const double along = std::max(16.5, (7 + 4 * std::cos(wedge)) / std::sin(wedge));
  const double hx = std::cos(side);
  const double places[][2] = {{x + along * hx, y + 4 * up},
                              {x + (along + 1.5) * hx, y + 4.5 * up},
                              {x + (along + 8) * hx, y + 4 * up},
                              {x + (along + 16) * hx, y + 4 * up}};
  const std::vector<std::pair<double, double>> acrossSide = {
      {x + 14 * hx - w, y - 5 * up - w / 2},
      {x + 18 * hx - w, y - 6 * up - w / 2},
      {x + 22 * hx - w, y - 5 * up - w / 2},
      {x + 26 * hx - w, y - 6 * up - w / 2}};
  // The angle's letter by its arc as usual; where the narrow wedge's own
  // strokes or the links touch it there, where a number of the wedge goes.
  if (isAlpha) {
    // A hair off the bisector first: in a narrow wedge the links pass
    // within the letter's clearance there.
    std::vector<std::pair<double, double>> byBisector{onBisector};
    const std::span<const double> nudges = NudgesAround();
    for (std::size_t i = 0; i + 1 < nudges.size(); i += 2) {
      byBisector.push_back({onBisector.first + nudges[i], onBisector.second + nudges[i + 1]});
    }
    std::vector<std::pair<double, double>> further;
    for (const auto& q : places) further.push_back({q[0] - w, q[1] - w / 2});
    laterPlaces(byBisector, true, acrossSide, further);
    return;
  }
  gWedgeSides.push_back({std::min(x + hx, x + 18 * hx), y - 0.7, std::max(x + hx, x + 18 * hx),
                         y + 0.7});
  // Where every place touches something, a load's letter is the worst to hide.
  const double* chosen = places[0];
  for (const auto& p : places) {
    if (!MeetsLoadLabel(BoxAround(p[0], p[1], 6.5, 3.5))) {
      chosen = p;
      break;
    }
  }
  for (const auto& p : places) {
    if (ClearOfChain(BoxAround(p[0], p[1], 6.5, 3.5))) {
      chosen = p;
      break;
    }
  }
  std::vector<std::pair<double, double>> puts{{chosen[0] - w, chosen[1] - w / 2}};
  for (const auto& q : places) puts.push_back({q[0] - w, q[1] - w / 2});
  // Off the wedge across its horizontal side, pointed back into it.
  laterPlaces(puts, true, acrossSide);
}

void Statics02DrawVerticalLoad(int point, int dir, char letter, double shift, double labelShift) {
  const double x = PointX[point], y = PointY[point];
  DrawRedThickVector(0, dir, x, y + shift, 15);
  // The letter beside its arrow on the side given; across the arrow when a
  // link leaving the joint runs through it there and not on the other side.
  const double ly = y + 8 * dir + shift - 4;
  double lx = x + 1 + labelShift;
  const auto letterBox = [ly](double at) { return Box{at - 0.5, ly - 1, at + 8.5, ly + 10}; };
  const double across = 2 * x - lx - 8;
  if (!ClearOfChain(letterBox(lx)) && ClearOfChain(letterBox(across)) &&
      !MeetsLoadLabel(letterBox(across))) {
    lx = across;
  }
  NoteLoadLabel(lx, ly);
  gLater.push_back({std::string("{\\small \\Blue{$\\vec ") + letter + " $}}",
                    {{lx, ly}, {across, ly}},
                    true,
                    x,
                    y + shift,
                    0,
                    15.0 * dir});
}

void Statics02DrawHorizontalLoad(int point, int dir, char letter) {
  const double x = PointX[point], y = PointY[point];
  double shift = 0;
  if (point == kJoint4 && dir == -1) shift = 15;
  if (point == kJoint2 && dir == 1) shift = -15;
  DrawRedThickVector(dir, 0, x + shift, y, 15);
  const int code = point == kJoint2 ? gChain.d1 : gChain.d2;
  const double yo = code >= 9 ? 4 : -9;
  NoteLoadLabel(x + 7 * dir - 3 + shift, y + yo - 2);
  // Across the arrow where a link or a support is on the usual side.
  gLater.push_back({std::string("{\\small \\Blue{$\\vec ") + letter + " $}}",
                    {{x + 7 * dir - 3 + shift, y + yo - 2}, {x + 7 * dir - 3 + shift, y - yo - 8}},
                    true,
                    x + shift,
                    y,
                    15.0 * dir,
                    0});
}

// A link's number: at the place its offset (dx, dy) from the link's middle
// gives where that is clear, else at the clear place nearest the middle on
// either side of the link, still nearer its own link than another. A short
// link ends at its support, whose hatching can take the offset place.
void Statics02PutLinkNumber(LabelPlaces& places, int n, int a, int b, double dx, double dy) {
  const std::string content = "{\\scriptsize " + std::to_string(n) + "}";
  const PlaceBox box = places.TextBounds(content);
  const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  const double hw = (box.x1 - box.x0) / 2, hh = (box.y1 - box.y0) / 2;
  const double x1 = PointX[a], y1 = PointY[a], x2 = PointX[b], y2 = PointY[b];
  const double len = std::hypot(x2 - x1, y2 - y1);
  const double nx = -(y2 - y1) / len, ny = (x2 - x1) / len;
  // The centre clears the thick link at this distance off its line.
  const double off = hw * std::fabs(nx) + hh * std::fabs(ny) + 1.5;
  std::vector<LabelPlace> tried{{MidX(a, b) + dx + cx, MidY(a, b) + dy + cy}};
  for (const double extra : {0.0, 2.5, 5.0, 7.5}) {
    for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9}) {
      for (const int side : {1, -1}) {
        tried.push_back({x1 + (x2 - x1) * t + side * (off + extra) * nx,
                         y1 + (y2 - y1) * t + side * (off + extra) * ny});
      }
    }
  }
  const PlaceAnchor own{x1, y1, x2, y2};
  // Off a load letter's word room where a clear place is left.
  std::vector<LabelPlace> apart;
  for (const LabelPlace& t : tried) {
    if (!MeetsWordRoom(BoxAround(t.x, t.y, hw, hh))) apart.push_back(t);
  }
  const std::vector<double> costs =
      places.TextCosts(content, apart, std::vector<bool>(apart.size(), true), &own);
  if (std::any_of(costs.begin(), costs.end(),
                  [](double c) { return c < FreePlaceFinder::kThroughGlyph; })) {
    tried = std::move(apart);
  }
  const LabelPlace p = places.PlaceText(content, tried, &own);
  PutNumber(p.x, p.y, n);
}

// Whether P is a weight hanging from its joint (not an arrow).
bool WeightHangs() {
  const int pCode = OuterCode(gChain.loadedJoint);
  return !gChain.pHorizontal && pCode != 11 && pCode != 12 && pCode != 14 && pCode != 15;
}

void DrawLoads() {
  const Chain& c = gChain;
  const int k = c.loadedJoint, pPoint = JointPoint(k);
  if (c.pHorizontal) {
    Statics02DrawHorizontalLoad(pPoint, 2 * k - 3, 'P');
  } else if (!WeightHangs()) {
    // A weight would hang across a link falling steeply from the joint.
    Statics02DrawVerticalLoad(pPoint, -1, 'P', 15, 1);
  } else {
    const double x = PointX[pPoint], y = PointY[pPoint];
    PutBox("weightP", x, y);
    // The weight's letter, written with the figure: under the box's left
    // corner as the box used to set it, 2 units farther left and 1 lower
    // so that it keeps clear of the box; else beside the box on either side,
    // or under it.
    NoteLoadLabel(x - 14, y - 30);
    gLater.push_back({"{\\small \\Blue{$P$}}",
                      {{x - 14, y - 30},
                       {x - 14.5, y - 22.5},
                       {x + 6, y - 22.5},
                       {x + 6, y - 30},
                       {x - 4, y - 32.5}}});
  }
  const int qPoint = JointPoint(3 - k), qCode = OuterCode(3 - k), sigma = SignOf(c.answer.q);
  if (c.answer.qAlongY) {
    double shift = 0;
    if (sigma == 1 && qCode <= 9) shift = -15;
    if (sigma == -1 && qCode >= 10) shift = 15;
    Statics02DrawVerticalLoad(qPoint, sigma, 'Q', shift, qPoint == kJoint2 ? -11 : 0);
  } else {
    Statics02DrawHorizontalLoad(qPoint, sigma, 'Q');
  }
}

void DrawFigure() {
  const Chain& c = gChain;
  TexWriteLn("\\par");
  // Six units under the lowest joint's level: a load arrow or a support
  // below a joint at the bottom reaches 15 units down, which the 2mm skip
  // alone leaves on the data line.
  // The weight's letter stands about 30 under its joint, under the weight.
  const double depth =
      WeightHangs() ? std::max(6.0, 31 - PointY[JointPoint(c.loadedJoint)]) : 6;
  const double top = PictureHeight + 19;
  BeginPicture(59, top + depth, -20, -depth);
  ChooseSupportGrounds();
  // The loads first: the angles' numbers and the links' keep off their letters.
  gLoadLabels.clear();
  gWedgeSides.clear();
  DrawLoads();
  Statics02PutAngleMark(1, c.d1, c.sought == Sought::kLink1);
  if (!IsHorizontal(c.d2) && !IsVertical(c.d2)) {
    Statics02PutAngleMark(3, c.d2, c.sought == Sought::kLink3);
  }
  Statics02PutAngleMark(4, CodeOf(c.nominalAlpha), c.sought == Sought::kMiddle);

  SetLineWidth(8);
  DrawLineTrimmedBoth(PointX[1], PointY[1], PointX[2], PointY[2], 1.5);
  DrawLineTrimmedBoth(PointX[2], PointY[2], PointX[4], PointY[4], 1.5);
  DrawLineTrimmedBoth(PointX[3], PointY[3], PointX[4], PointY[4], 1.5);
  SetLineWidth(1);

  DrawCircle(PointX[kJoint2], PointY[kJoint2], 3);
  DrawCircle(PointX[kJoint4], PointY[kJoint4], 3);
  for (const int point : {1, 3}) {
    PutBox(sg::kGroundBoxes[gGrounds[point / 2]], PointX[point], PointY[point]);
  }

  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  for (const Box& b : gWedgeSides) drawn.AddBox(b.x0, b.y0, b.x1, b.y1);
  gWedgeSides.clear();
  // The supports and the weight are saveboxes the finder does not read:
  // their legs, hatching and box by hand.
  if (WeightHangs()) {
    const int joint = JointPoint(c.loadedJoint);
    const double x = PointX[joint], y = PointY[joint];
    drawn.AddBox(x - 4.5, y - 23.5, x + 4.5, y - 14.5);
  }
  for (const int point : {1, 3}) {
    const double x = PointX[point], y = PointY[point];
    const int g = gGrounds[point / 2];
    const sg::SupportInk ink = sg::InkOf(x, y, g);
    if (g == sg::kBelow || g == sg::kAbove) {
      const double u = g == sg::kAbove ? 1 : -1;
      drawn.AddSegment(x, y + 1.5 * u, x - 4.5, y + 8.5 * u);
      drawn.AddSegment(x, y + 1.5 * u, x + 4.5, y + 8.5 * u);
    } else {  // a wall's or a leaning triangle: its two halves
      drawn.AddBox(ink.narrow.x0, ink.narrow.y0, ink.narrow.x1, ink.narrow.y1);
      drawn.AddBox(ink.wide.x0, ink.wide.y0, ink.wide.x1, ink.wide.y1);
    }
    drawn.AddBox(ink.ground.x0, ink.ground.y0, ink.ground.x1, ink.ground.y1);
  }
  // Within the picture, and no lower than 10 under its foot: the data
  // line's letters stand 11.5 under it.
  const std::vector<LabelPlace> placed = PutLaterTexts(drawn, gLater, -20, -depth - 9.5, top);
  // The numbers last, with the whole figure drawn: they keep off all of it,
  // and a word space off a load's letter: one at its upper right reads as
  // its exponent (Q⃗¹), one beside it on its line as a factor.
  LabelPlaces places = LabelPlaces::OfWrittenPicture();
  gWordRoom.clear();
  for (std::size_t i = 0; i < gLater.size(); ++i) {
    if (!gLater[i].arrow) continue;
    const PlaceBox b = places.TextBounds(gLater[i].content);
    const double x0 = placed[i].x + b.x0, x1 = placed[i].x + b.x1;
    const double y0 = placed[i].y + b.y0, y1 = placed[i].y + b.y1;
    gWordRoom.push_back({x1, y0 - 2, x1 + kWordGapPt + 0.5, y1 + 3});
    gWordRoom.push_back({x0 - kWordGapPt - 0.5, y0, x0, y1});
  }
  gLater.clear();
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 4}, std::pair{3, 4}}) {
    places.AddMember(PointX[a], PointY[a], PointX[b], PointY[b]);
  }
  TexWrite("\\Green{");
  double dx = 0, dy = 0;
  Statics02SetNumberOffsets(c.d1, dx, dy);
  Statics02PutLinkNumber(places, 1, 1, 2, dx, dy);
  // The middle link's number beside its middle, across the link where a
  // load's letter is there.
  const double dy2 = c.nominalAlpha < 0 ? 0 : -5;
  const bool across = MeetsLoadLabel(Box{MidX(2, 4) + 2, MidY(2, 4) + dy2 - 1,
                                         MidX(2, 4) + 6, MidY(2, 4) + dy2 + 6});
  const bool falling = c.nominalAlpha < 0;
  Statics02PutLinkNumber(places, 2, 2, 4, across ? (falling ? -7 : -6) : 2,
                         across ? (falling ? -8 : 2) : dy2);
  Statics02SetNumberOffsets(c.d2, dx, dy);
  Statics02PutLinkNumber(places, 3, 3, 4, dx, dy);
  TexWrite("}");
  EndPicture();
}

}  // namespace

LinkChainAnswer Statics02Answer() {
  Configure();
  Statics02Solve();
  return gChain.answer;
}

void Statics02Head() {
  PictureHeight = 58;
  PictureWidth = 125;
  VariantBoxWidth = 205;
  BlockCentered = true;
  // The weight's letter is not part of its box: the figure places it.
  WeightLabelOn = false;
  DefineWeightBox('P', 15);
  WeightLabelOn = true;
  for (int code = 2; code <= 16; ++code) {
    if (code == 5 || code == 9 || code == 13) continue;
    double a1 = 0, a2 = 0;
    Statics02SetArcAngles(code, a1, a2);
    BeginSbox("ANGL" + std::string(1, static_cast<char>(64 + code)));
    DrawArc(0, 0, 0, a1, a2, 10);
    if (code <= 4 || code >= 14) {
      DrawLine(-1, 0, -18, 0);
    } else {
      DrawLine(1, 0, 18, 0);
    }
    EndSboxPic();
  }
  OpenAnswerTable(6);
  TexWriteLn(
      "Найти угол $\\alpha$ в положении равновесия цепи (tg$\\,\\alpha$ и $\\alpha$ в радианах) "
      "и усилия в стержнях (в кН). " +
      std::string(kBarSigns) + "\\par");
  CiteTextbookA(21);
  TexWriteLnAns(" &tg$\\alpha $&$  \\alpha $&$   S_1  $&$ S_2 $&$S_3$\\\\\\hline ");
}

void Statics02Variant() {
  const LinkChainAnswer ans = Statics02Answer();
  TurnSoughtLinkToItsSide();
  PlacePoints();
  DrawFigure();
  TexTextNum2Ln("\\vskip2mm\\hfill $P=", "$~кН, $Q=", "$~кН.", P(6), std::abs(ans.q));
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 3) + " & " +
              Str(std::fabs(ans.tangent), 8, 3) + "  &$ " + Str(std::fabs(ans.angle), 8, 3) +
              " $&$ " + Str(ans.n1, 9, 3) + " $&$ " + Str(ans.n2, 9, 3) + " $&$ " +
              Str(ans.n3, 9, 3) + "$");
}
