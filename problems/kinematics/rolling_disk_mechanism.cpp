// Problem 26 of the "Кинематика" tab and problem 24 of the "Динамика" tab:
// a plane mechanism with a disk rolling without slipping, in five schemes.
// The angular velocities are integer products reduced together; the
// virtual-work form picks its moments from them so that F is an integer.
#include "problems/kinematics/rolling_disk_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/kinematics/label_placer.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
enum { kO = 1, kA };
// The picture's box: its size and lower left corner.
constexpr double kPictureWidth = 140, kPictureHeight = 90, kPictureLeft = -35,
                 kPictureBottom = -11;

// DirectionPairs entry k as the crank's direction numbers (r, c).
int DirR(int k) { return 1 - (k - 1) / 3; }
int DirC(int k) { return 1 - (k - 1) % 3; }

void Set(RollingDiskMechanism& m, int i, double x, double y) {
  m.x[i] = x;
  m.y[i] = y;
}

// Straight bar A-B-N, rods BC and CD, the disk carrying N and D.
void Scheme1(RollingDiskMechanism& m, int p2, int p3, int p4, int p5, int p6, int p7) {
  m.p4 = p4 >= 3 ? 1 : p4;
  const int L = p5 + p7 + 1;
  m.p2 = p2 == 5 ? 7 : p2 == 4 ? 9 : p2;
  m.p3 = m.p2 == 7 && p3 == 1 ? 3 : p3;
  const int s = m.p3 - 2, a = p6 + 3, q = m.p4, l = q * a;
  const int r = DirR(m.p2), c = DirC(m.p2);
  m.a = a;
  m.crank = L;
  m.l = l;
  Set(m, 1, L * c, -L * r);
  Set(m, 3, l, 0);
  Set(m, 4, l + a * s, a);
  Set(m, 5, l + 2 * a, a);
  Set(m, 6, l + 2 * a, -a);
  Set(m, 7, l + a, 0);
  Set(m, 8, l + 2 * a, 0);
  auto& w = m.w;
  w[0] = a * (q + 1) * (2 - s);
  w[1] = (c - r) * (2 - s) * L;
  w[2] = (q + 1) * (2 - s) * L * r;
  w[3] = (c + r * q - r * q * s - r * s) * L;
  w[4] = w[2];
}

// Rod AB, the bent bar B-corner-C, the disk with C and D at its ends, bar DA.
void Scheme2(RollingDiskMechanism& m, int p3, int p4, int p5, int p6) {
  m.p4 = p4 >= 3 ? 1 : p4;
  const int q = m.p4, s = p3 - 2;
  const int e = p5 == 1 ? -1 : p5 == 2 ? 0 : 1;
  const int h = p5 == 4 ? 0 : 1;
  const int a = p6 + 3, b = a + 1, l = q * a;
  m.a = a;
  m.b = b;
  m.l = l;
  Set(m, 1, a * e, -h * a);
  Set(m, 3, s * b, b);
  Set(m, 4, -l - 2 * a, 0);
  Set(m, 5, -l - a, -a);
  Set(m, 6, -l, 0);
  Set(m, 7, -l - 2 * a, b);
  Set(m, 8, -l - a, 0);
  auto& w = m.w;
  w[0] = q * (q + 2);
  w[1] = (h - e) * q;
  w[2] = (h - e) * q;
  w[3] = q * (q + 2) * h;
  w[4] = -(e + h) * (q + 2);
}

// The rigid piece of the bars AK and B-K-N, rods BC and CD, the disk.
void Scheme3(RollingDiskMechanism& m, int p2, int p3, int p4, int p6, int p7) {
  const int g = p7 <= 3 ? 1 : 0;
  m.p2 = p2 == 6 ? 9 : p2 == 5 ? 7 : p2;
  const int r = DirR(m.p2), c = DirC(m.p2);
  const int a = p6 + 2, b = p3 + 1, l = p4 + 1, x = p6 + 5;
  m.a = a;
  m.b = b;
  m.l = l;
  m.g = g;
  m.xk = x;
  Set(m, 1, -c * l, -r * l);
  Set(m, 3, x, b);
  Set(m, 4, x + a + g * a, b);
  Set(m, 5, x + a + g * a, -g * a);
  Set(m, 6, x + a, -2 * a);
  Set(m, 7, x, -a);
  Set(m, 8, x, 0);
  auto& w = m.w;
  w[0] = -a * b * (a - x) * (g * a + b);
  w[1] = -(c + r) * (g * a + b) * a * b * l;
  w[2] = b * l * (g * a + b) * (a * c + r * x);
  w[3] = -(2 * a * c - a * c * g + a * r - r * x * g + b * r + r * x + b * c) * a * b * l;
  w[4] = w[2];
}

// The bent bar A-corner-B, rod BC, the disk with C and D, bar DA.
void Scheme4(RollingDiskMechanism& m, int p2, int p3, int p4, int p6, int p7) {
  const int g = p7 <= 3 ? 1 : 0;
  m.p2 = p2 == 5 ? 9 : p2;
  const int r = DirR(m.p2), c = DirC(m.p2);
  const int a = p6 + 3, b = p3, l = p4 + 2;
  m.a = a;
  m.b = b;
  m.l = l;
  m.g = g;
  Set(m, 1, -c * l, -r * l);
  Set(m, 3, -2 * a - g * a, 2 * a + b);
  Set(m, 4, -2 * a - g * a, 2 * a - g * a);
  Set(m, 5, -2 * a, 0);
  Set(m, 6, 0, 2 * a + b);
  Set(m, 7, -a, a);
  // Only the picture's extent: below O when the crank hangs straight down.
  Set(m, 8, -3 * a, m.p2 == 4 || m.p2 == 6 ? m.y[1] - a / 3.0 : a);
  auto& w = m.w;
  const int gb = g * a + b;
  w[0] = 2 * a * (g + 2) * gb;
  w[1] = (c * g + r * g + 2 * c) * gb * l;
  w[2] = ((c + r) * g * g * a + 4 * a * r * g + 2 * a * c * g + c * g * b + r * g * b + 2 * c * b) *
         l;
  w[3] = l * (g + 2) * (c + r) * gb;
  w[4] = -l * (g + 2) * (r - c) * gb;
}

// Straight bar A-N-B on top of the disk, rods BC and CD, the disk.
void Scheme5(RollingDiskMechanism& m, int p2, int p5, int p6, int p7) {
  const int g = p7 <= 3 ? 1 : 0;
  m.p2 = p2 == 5 ? 9 : p2 == 4 ? 7 : p2;
  const int r = DirR(m.p2), c = DirC(m.p2);
  const int a = p6 + 4;
  int w = 0, l = 0;
  if (m.p2 == 1) {
    w = 2 * a + p7 + 3;
    l = p5 + 3;
  } else {
    w = a + p7;
    l = p5 + 5;
  }
  if (m.p2 == 7 || m.p2 == 9) {
    w = a + p7 + 2;
    l = p5 + 2;
  }
  m.a = a;
  m.l = l;
  m.g = g;
  m.wn = w;
  Set(m, 1, -c * l, -r * l);
  Set(m, 3, -w - 2 * a, 0);
  Set(m, 4, -w - 2 * a, -2 * a - g * a);
  Set(m, 5, -w + a * (g - 1), -a);
  Set(m, 6, -w, -2 * a);
  Set(m, 7, -w, 0);
  Set(m, 8, -w, -a);
  auto& v = m.w;
  v[0] = 2 * a * w * (g + 1) * (g + 2);
  v[1] = 2 * a * c * l * (g + 2) * (g + 1);
  v[2] = (w * r * g + 4 * a * c) * (g + 1) * l;
  v[3] = (w * r * g + 4 * a * c - w * r) * (g + 2) * l;
  v[4] = w * r * l * (g + 2) * (g + 1);
}

}  // namespace

RollingDiskMechanism MakeRollingDiskMechanism(int p1, int p2, int p3, int p4, int p5, int p6,
                                              int p7) {
  if (p1 < 1 || p1 > 5 || p2 < 1 || p2 > 6 || p3 < 1 || p3 > 3 || p4 < 1 || p4 > 3 || p5 < 1 ||
      p5 > 4 || p6 < 1 || p6 > 4 || p7 < 1 || p7 > 4) {
    throw RunError("Параметры механизма с диском вне границ");
  }
  RollingDiskMechanism m;
  m.scheme = p1;
  m.p2 = p2;
  m.p3 = p3;
  m.p4 = p4;
  m.m1 = p5 + 1;
  m.m2 = p6 + 2;
  switch (p1) {
    case 1: Scheme1(m, p2, p3, p4, p5, p6, p7); break;
    case 2: Scheme2(m, p3, p4, p5, p6); break;
    case 3: Scheme3(m, p2, p3, p4, p6, p7); break;
    case 4: Scheme4(m, p2, p3, p4, p6, p7); break;
    default: Scheme5(m, p2, p5, p6, p7); break;
  }
  NormalizeIntVector(std::span<int>(m.w));

  // The moments act on two links with angular velocities wi, wj, the force
  // on A along its velocity p·W0; F·p·W0 + M1·wi + M2·wj vanishes.
  const auto& w = m.w;
  int p = m.l, wi = 0, wj = 0;
  switch (p1) {
    case 1: p = m.crank; wi = w[3]; wj = w[4]; break;
    case 2: p = m.a; wi = w[2]; wj = w[3]; break;
    case 3: wi = w[2]; wj = w[4]; break;
    case 4:
      wi = w[1];
      wj = w[3];
      if (std::abs(w[0]) > 50) m.m1 = m.m2 = 1;
      break;
    default:
      wi = w[2];
      wj = w[4];
      m.m1 = static_cast<int>(Round((150.0 * p3 + w[4]) / (static_cast<double>(w[0]) * m.l)));
      m.m2 = static_cast<int>(Round((150.0 * p7 + w[2]) / (static_cast<double>(w[0]) * m.l)));
      break;
  }
  m.moment1 = m.m1 * p * w[0] - wj;
  m.moment2 = wi - m.m2 * p * w[0];
  m.force = m.m2 * wj - m.m1 * wi;
  if (p1 == 1) {  // scheme 1 states the same balance with the opposite signs
    m.moment1 = -m.moment1;
    m.moment2 = -m.moment2;
    m.force = -m.force;
  }
  return m;
}

namespace {

// The figure's letters, written last, clear of its drawing.
LabelPlacer gMarks;

// Six rings of places about a point: where a crowded layout leaves no clear
// place by the point nearer it than the other bars, one a little farther
// out still does, rather than one beside another letter.
constexpr int kLetterRings = 6;

// F's letter, queued after the crank's angle value (see QueueForceLetter).
std::optional<std::array<double, 2>> gForceLetter;

/// Queues F's letter by its arrow's far end, once. It waits for the crank's
/// α: queued before it, F took the place beside the arc and pushed α out
/// along its opening past the arrow, where it read as the force's.
void QueueForceLetter() {
  if (!gForceLetter) return;
  gMarks.LabelNear("$F$", (*gForceLetter)[0], (*gForceLetter)[1], 2, 2, 2);
  gForceLetter.reset();
}

/// A 45° mark at point i by code (1, 3, 6, 8; others none). Its value is
/// queued before the point letters, so that they keep off it as they kept
/// off the value written at once. `room`: how far its horizontal side may
/// run before an upright bar; a nearer bar takes in the side and the arc,
/// so that the value fits between the arc and the bar.
void DrawCrankAngleMark(int i, int code, double room = 1e9) {
  const double x = PointX[i], y = PointY[i];
  // Arc from a1 to a2 of radius r, its text offset (tx, ty), the reference
  // line to the side dir.
  double a1 = 0, a2 = 0, r = 10, tx = 1, ty = 1, dir = 1;
  switch (code) {
    case 1:
      a2 = kPi / 4;
      break;
    case 3:
      a1 = -kPi / 4, r = 12, ty = -1;
      break;
    case 6:
      a1 = 3 * kPi / 4, a2 = kPi, tx = -1, dir = -1;
      break;
    case 8:
      a1 = kPi, a2 = 5 * kPi / 4, tx = -1, ty = -1, dir = -1;
      break;
    default:
      QueueForceLetter();
      return;
  }
  // The bar stands room / cos 22.5° out along the opening's middle: the
  // value wants about 7.5 of that past the arc (its width and a letter's
  // clearance either side), and the side stops short of the bar.
  constexpr double kValueRoom = 7.5, kLeastRadius = 5, kSideGap = 1.5;
  r = std::min(r, std::max(kLeastRadius, room / std::cos(kPi / 8) - kValueRoom));
  const double side = std::min(14.0, room - kSideGap);
  // The value at its drawn place beside the arc when that is clear; else
  // farther out in the opening or on a leader: a bar may cross a small one.
  DrawArc(0, x, y, a1, a2, r);
  const double m = (a1 + a2) / 2;
  gMarks.Angle("$\\alpha$", x, y, a1, a2, r, -2.5 + (r + 3) * std::cos(m) + tx,
               -1.5 + (r + 3) * std::sin(m) + ty, true);
  QueueForceLetter();
  DrawLine(x + dir, y, x + side * dir, y);
}

/// The name of point i with its 45° mark of code (1, 3, 6, 8), written with
/// the mark only: where no mark is drawn the figure labels the point itself,
/// and a second copy would stand apart from it.
void NameCrankPoint(int i, int code, const std::string& name) {
  if (code != 1 && code != 3 && code != 6 && code != 8) return;
  // A hanging hinge's letter left of its stand: below it runs the bar its
  // crank swings down to.
  double ox = -10, oy = code == 3 ? 1 : -3;
  if (code == 6) ox = -1, oy = 3;
  if (code == 8) ox = 3, oy = -2;
  gMarks.Label(name, i, ox, oy, kLetterRings);
}

/// The force F at A along (dx, dy): leaving A for k = 0, ending at A for k = 1.
void DrawForceAtA(int dx, int dy, int k) {
  const double x = PointX[kA], y = PointY[kA];
  DrawRedThickVector(dx, dy, x - 20 * k * dx, y - 20 * k * dy, 20);
  // The letter by the arrow's far end, where it is free of the bars.
  gForceLetter = {x + 20 * (1 - 2 * k) * dx, y + 20 * (1 - 2 * k) * dy};
}

void DrawMomentMark(const char* plus, const char* minus, double lx, double ly, int i, int j,
                    int moment, double ox, double oy, char digit) {
  const double x = PointX[i] + ox, y = PointY[j] + oy;
  if (moment > 0) PutBox(plus, x, y);
  if (moment < 0) PutBox(minus, x, y);
  gMarks.LabelNear(std::string("$M_") + digit + "$", x, y, lx, ly, 7);
}

void DrawMomentMarkR(int i, int j, int moment, double ox, double oy, char digit) {
  DrawMomentMark("rmomentp", "rmomentm", 6, 5, i, j, moment, ox, oy, digit);
}

void DrawMomentMarkU(int i, int j, int moment, double ox, double oy, char digit) {
  DrawMomentMark("umomentp", "umomentm", 8, 0, i, j, moment, ox, oy, digit);
}

void Label(const char* s, int i, double ox, double oy) { gMarks.Label(s, i, ox, oy, kLetterRings); }

// A bar is a point wide, and the letters judge a line by its middle: they
// keep off two lines a hair outside its edges, so that none stands against
// its ink (O once stood half a point over rod AK, nearer it than its own
// hinge).
// Schemes 4 and 5 set their letters by the bars' middles still: kept off
// the edges, their A would read with the crank's α and their N with M₂ as
// one word, and their O stands clear of the bars as it is.
bool gLettersOffBarEdges = true;

void KeepLettersOffBar(int a, int b) {
  // In every scheme a letter stands nearer its own point than a bar that
  // does not end there: in crowded layouts O stood clear of the bars yet
  // nearer rod AK than its hinge, and read as the rod's.
  gMarks.Member(PointX[a], PointY[a], PointX[b], PointY[b]);
  if (!gLettersOffBarEdges) return;
  const double dx = PointX[b] - PointX[a], dy = PointY[b] - PointY[a];
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  constexpr double kHalfWidthAndHair = 0.5 + 0.25;
  const double nx = -dy / len * kHalfWidthAndHair, ny = dx / len * kHalfWidthAndHair;
  for (const double side : {-1.0, 1.0}) {
    gMarks.Line(PointX[a] + side * nx, PointY[a] + side * ny, PointX[b] + side * nx,
                PointY[b] + side * ny);
  }
}

void Bar(int a, int b) {
  DrawBarBetweenHinges(a, b);
  KeepLettersOffBar(a, b);
}

// The figure's rings (hinges and O's support), for the crank to pass behind.
std::vector<int> gRings;

// The crank OA. The printed lengths can put a hinge on its line (scheme
// 1's crank at 45 degrees through C when AB = BC): drawn whole over the
// ring it read as hinged there, so it is broken 3 either side of the
// ring's centre, as running behind it.
void Crank() {
  const double ax = PointX[kA], ay = PointY[kA], dx = PointX[kO] - ax, dy = PointY[kO] - ay;
  const double len = std::hypot(dx, dy);
  std::vector<double> behind;  // along AO, the centres of the rings it passes
  for (const int i : gRings) {
    if (i == kA || i == kO) continue;
    const double along = ((PointX[i] - ax) * dx + (PointY[i] - ay) * dy) / len;
    const double off = std::abs((PointX[i] - ax) * dy - (PointY[i] - ay) * dx) / len;
    if (off < 1.5 && along > 4.5 && along < len - 4.5) behind.push_back(along);
  }
  if (behind.empty()) {
    Bar(kA, kO);
    return;
  }
  std::sort(behind.begin(), behind.end());
  double from = HingeGap;
  for (const double at : behind) {
    DrawLine(ax + from * dx / len, ay + from * dy / len, ax + (at - 3) * dx / len,
             ay + (at - 3) * dy / len);
    from = at + 3;
  }
  DrawLine(ax + from * dx / len, ay + from * dy / len, ax + (len - HingeGap) * dx / len,
           ay + (len - HingeGap) * dy / len);
  KeepLettersOffBar(kA, kO);
}

// The bars from the corner b to a and to c.
void TwoBarsFrom(int a, int b, int c) {
  DrawTwoBarsFrom(a, b, c);
  KeepLettersOffBar(b, a);
  KeepLettersOffBar(b, c);
}

// The crank's 45° mark at O by the direction code P2'.
int CrankCode(int p2, int c1, int c3, int c7, int c9) {
  return p2 == 1 ? c1 : p2 == 3 ? c3 : p2 == 7 ? c7 : p2 == 9 ? c9 : 0;
}

bool OneOf(int v, std::initializer_list<int> set) {
  for (int s : set) {
    if (s == v) return true;
  }
  return false;
}

// The bars in blue, the disk in thick red, then the ground under it.
void BarsAndDisk(const RollingDiskMechanism& m, void (*bars)(), double cx, double cy,
                 int groundPoint, double groundDx) {
  TexWrite("\\Blue{");
  bars();
  TexWrite("}{\\thicklines\\Red{");
  const auto d = static_cast<byte>(Round(DimScale * 2 * m.a - 1));
  DrawDoubleCircle(2, d, cx, cy);
  gMarks.Disk(cx, cy, d / 2.0);
  // A large disk reaches past the picture's right edge, with nothing beside
  // it there: the letters of its points may stand as far out as it does.
  gMarks.Within(kPictureLeft, kPictureBottom, std::max(kPictureLeft + kPictureWidth, cx + d / 2.0),
                kPictureBottom + kPictureHeight);
  TexWrite("}}");
  SetLineWidth(1);
  PutBox("osnclndr", PointX[groundPoint] + groundDx, PointY[groundPoint] + 0.5);
}

void Joints(std::initializer_list<int> points) {
  for (int i : points) DrawJoint(i);
}

bool SupportHangs(const RollingDiskMechanism& m) {
  return m.scheme != 2 && (m.p2 == 7 || m.p2 == 9);
}

void SupportAtO(const RollingDiskMechanism& m) {
  if (SupportHangs(m)) {
    PutUpHingeAtPoint(kO);
  } else {
    PutFixedHingeAtPoint(kO);
  }
}

void Figure1(const RollingDiskMechanism& m, int kind) {
  enum { B = 3, C, D, Contact, N, Centre };
  gRings = {kO, kA, B, C, D, N};
  const int p2 = m.p2;
  if (kind == 2) {
    if (p2 <= 3) DrawForceAtA(-1, 0, 0);
    if (p2 == 6) DrawForceAtA(0, 1, 0);
    if (p2 == 7) DrawForceAtA(1, 0, 1);
    if (p2 == 9) DrawForceAtA(0, 1, 1);
    // M1's letter over its mark, above D's letter: right of the mark D's
    // ring stands near when CD is short.
    DrawMomentMark("rmomentp", "rmomentm", 4, 10.5, C, D, m.moment1, 9, 0, '1');
    DrawMomentMarkR(Centre, Centre, m.moment2, 0, 0, '2');
  }
  BarsAndDisk(
      m,
      [] {
        Crank();
        Bar(kA, N);
        Bar(B, C);
        Bar(D, C);
      },
      PointX[Contact], PointY[N], Contact, -15);
  Joints({kA, B, C, D, N});
  SupportAtO(m);
  DrawCrankAngleMark(kO, CrankCode(p2, 6, 1, 8, 3));
  DrawCrankAngleMark(B, m.p3 == 1 ? 6 : m.p3 == 3 ? 1 : 0);
  if (OneOf(p2, {2, 4, 5, 6, 8})) Label("$O$", kO, -10, -3);
  if (p2 == 6 || p2 == 7) {
    Label("$A$", kA, -2, -9);
  } else if (p2 == 9) {
    Label("$A$", kA, -9, -4);
  } else {
    Label("$A$", kA, -2, 3);
  }
  Label("$B$", B, -2, PointY[kA] - 9 - PointY[B]);
  Label("$C$", C, -9, -2);
  Label("$D$", D, 0, 2);
  Label("$N$", N, 2, -2);
  NameCrankPoint(kO, CrankCode(p2, 6, 1, 8, 3), "$O$");
}

void Figure2(const RollingDiskMechanism& m, int kind) {
  enum { B = 3, C, Contact, D, Corner, Centre };
  gRings = {kO, kA, B, C, D};
  const int p3 = m.p3, p5 = VariantParam5;
  if (kind == 2) {
    if (p5 <= 2) {
      DrawForceAtA(-1, 0, 1);
    } else {
      DrawForceAtA(0, -1, 0);
    }
    DrawMomentMarkR(Corner, Corner, m.moment1, 9, 0, '1');
    DrawMomentMarkR(Centre, Centre, m.moment2, 0, 0, '2');
  }
  BarsAndDisk(
      m,
      [] {
        TwoBarsFrom(C, Corner, B);
        Bar(kA, B);
        Crank();
        Bar(kA, D);
      },
      PointX[Contact], PointY[C], Contact, -15);
  Joints({kA, B, C, D});
  SupportAtO(m);
  DrawCrankAngleMark(kO, p5 == 1 ? 1 : p5 == 3 ? 6 : 0);
  if (p3 == 1) DrawCrankAngleMark(B, 3);
  if (p3 == 3) DrawCrankAngleMark(B, 8);
  if (p5 == 2 || p5 == 4) Label("$O$", kO, 3, 2);
  if (p5 == 1) {
    Label("$A$", kA, 0, -9);
  } else if (p5 == 2) {
    Label("$A$", kA, -9, -9);
  } else {
    Label("$A$", kA, 4, 1);
  }
  if (p3 <= 2) Label("$B$", B, -8, -8);
  Label("$C$", C, -10, -3);
  Label("$D$", D, 2, 3);
  NameCrankPoint(kO, p5 == 1 ? 1 : p5 == 3 ? 6 : 0, "$O$");
  if (p3 == 3) NameCrankPoint(B, 8, "$B$");
}

void Figure3(const RollingDiskMechanism& m, int kind) {
  enum { B = 3, C, D, Contact, N, K };
  gRings = {kO, kA, B, C, D, N};
  const int p2 = m.p2;
  // Without the offset g, D stands on the disk's top with C's ring just
  // over it: its letter goes under its ring, as scheme 4's C does.
  if (m.g == 0) gMarks.LabelOnRim("$D$", D, -2.5, -8);
  if (kind == 2) {
    if (p2 <= 3) DrawForceAtA(-1, 0, 0);
    if (p2 == 4) DrawForceAtA(0, 1, 0);
    if (p2 == 7) DrawForceAtA(1, 0, 1);
    if (p2 == 9) DrawForceAtA(0, -1, 0);
    DrawMomentMarkR(B, B, m.moment1, 9, 0, '1');
    DrawMomentMarkR(Contact, N, m.moment2, 0, 0, '2');
  }
  BarsAndDisk(m, [] {
    DrawBarFromHinge(K, kA);
    KeepLettersOffBar(K, kA);
    Crank();
    Bar(B, N);
    Bar(B, C);
    Bar(C, D);
  }, PointX[Contact], PointY[N], Contact, -15);
  Joints({kA, B, C, D, N});
  SupportAtO(m);
  DrawCrankAngleMark(kO, CrankCode(p2, 1, 6, 3, 8));
  if (p2 == 2) {
    Label("$A$", kA, 0, 3);
  } else if (p2 == 7) {
    Label("$A$", kA, 0, -8);
  } else if (p2 == 9) {
    Label("$A$", kA, -9, -1);
  } else {
    Label("$A$", kA, 2, 3);
  }
  Label("$B$", B, -10, -3);
  Label("$C$", C, 3, -3);
  if (m.g != 0) Label("$D$", D, 1, -8);
  Label("$K$", K, 2, -3);
  Label("$N$", N, -10, -1);
  if (OneOf(p2, {2, 4, 5, 6, 8})) Label("$O$", kO, -10, -3);
  NameCrankPoint(kO, CrankCode(p2, 1, 6, 3, 8), "$O$");
  // Under the hanging hinge's right leg, above rod AK: where K's letter
  // takes the place beside the leg, the rings around O step past this one.
  if (p2 == 9) gMarks.Also(2, -8);
}

void LabelOFourFive(int p2) {
  if (OneOf(p2, {2, 4, 5, 8})) Label("$O$", kO, -10, -4);
  if (p2 == 6) Label("$O$", kO, 3, -3);
}

// Whether the figure is drawn to scale: a short BC is drawn longer.
bool Figure4(const RollingDiskMechanism& m, int kind) {
  enum { B = 3, C, Contact, Corner, D };
  gRings = {kO, kA, B, C, D};
  const int p2 = m.p2;
  // Without the offset g, C stands on the disk's top with B's ring just
  // over it: outside the rim C's letter would stand as near B's ring as
  // its own, so it goes under its ring inside the disk, queued before the
  // moments' texts, which keep off that place.
  // A short BC (1) would draw B's ring on C's: the top bar goes up until
  // the two rings stand apart, and the statement says the figure is not to
  // scale.
  const double lift = 7 - (PointY[B] - PointY[C]);
  if (lift > 0) {
    PointY[B] += lift;
    PointY[Corner] += lift;
  }
  if (m.g == 0) gMarks.LabelOnRim("$C$", C, -2.5, -8);
  if (kind == 2) {
    if (p2 <= 3) DrawForceAtA(-1, 0, 1);
    if (p2 == 4) DrawForceAtA(0, 1, 1);
    if (p2 == 6) DrawForceAtA(0, -1, 0);
    if (p2 == 9) DrawForceAtA(1, 0, 0);
    DrawMomentMarkR(B, B, m.moment1, 9, 0, '1');
    DrawMomentMarkR(Contact, D, m.moment2, 0, 0, '2');
  }
  BarsAndDisk(
      m,
      [] {
        TwoBarsFrom(kA, Corner, B);
        Crank();
        Bar(kA, D);
        Bar(B, C);
      },
      PointX[Contact], PointY[D], Contact, -15);
  Joints({kA, B, C, D});
  SupportAtO(m);
  // O above A: the mark's side runs toward the upright bar at A.
  const double room = p2 == 7 || p2 == 9 ? std::abs(PointX[kO] - PointX[kA]) : 1e9;
  DrawCrankAngleMark(kO, CrankCode(p2, 1, 6, 3, 8), room);
  DrawCrankAngleMark(kA, 6);
  if (OneOf(p2, {2, 3, 6, 9})) {
    Label("$A$", kA, -9, -7);
  } else if (p2 == 7) {
    Label("$A$", kA, 0, -9);
  } else {
    Label("$A$", kA, 3, 2);
  }
  Label("$B$", B, -9, -2);
  if (m.g != 0) Label("$C$", C, -9, -8);
  Label("$D$", D, 2, 0);
  if (p2 == 4) {
    // OA runs right to A's angle: above the bar O's letter would stand
    // against the angle's value, left of the hinge on the disk's ground; it
    // goes under the bar, right of the hinge.
    Label("$O$", kO, 5, -7);
  } else {
    LabelOFourFive(p2);
  }
  NameCrankPoint(kO, CrankCode(p2, 1, 6, 3, 8), "$O$");
  return lift <= 0;
}

void Figure5(const RollingDiskMechanism& m, int kind) {
  enum { B = 3, C, D, Contact, N, Centre };
  gRings = {kO, kA, B, C, D, N};
  const int p2 = m.p2;
  // The bar A-N-B and N on it stand at the disk's top, 2R over the floor as
  // printed: ω_CD is a small difference of two large terms here, and the
  // bar drawn half a unit higher read 5 % off the key.
  if (kind == 2) {
    if (p2 <= 3) DrawForceAtA(-1, 0, 1);
    if (p2 == 4 || p2 == 7) DrawForceAtA(0, 1, 1);
    if (p2 == 6 || p2 == 9) DrawForceAtA(0, -1, 0);
    // M2's letter right of the centre under its arc's end: beside the arc
    // the rim and the bars leave no room, below the centre stands D.
    DrawMomentMark("umomentp", "umomentm", 3, -7, Centre, Centre, m.moment2, 0, 5, '2');
    DrawMomentMarkU(B, D, m.moment1, 0, 0, '1');
  }
  BarsAndDisk(
      m,
      [] {
        Crank();
        Bar(kA, B);
        Bar(B, C);
        Bar(D, C);
      },
      PointX[Centre], PointY[Centre], Contact, -12);
  Joints({kA, B, C, D, N});
  // O stands close right of the disk: a support standing under it would
  // reach onto the rim, so it stands on a wall at O's right where no bar
  // runs that way.
  const double rim = PointX[Centre] + Round(DimScale * 2 * m.a - 1) / 2.0;
  const bool onWall =
      !SupportHangs(m) && PointX[kO] - rim < 8 && PointX[kA] < PointX[kO] + 1;
  if (onWall) {
    PutBoxAtPoint(kO, "righthing");
  } else {
    SupportAtO(m);
  }
  DrawCrankAngleMark(kO, CrankCode(p2, 1, 6, 3, 8));
  DrawCrankAngleMark(C, 1);
  if (OneOf(p2, {2, 3, 6})) {
    Label("$A$", kA, -9, -7);
  } else if (p2 == 7) {
    Label("$A$", kA, 3, 0);
  } else if (p2 == 9) {
    Label("$A$", kA, 2, -3);
  } else {
    Label("$A$", kA, 2, 1);
  }
  Label("$B$", B, -9, -2);
  Label("$C$", C, -9, -8);
  Label("$N$", N, -2, 3);
  Label("$D$", D, 2, -8);
  if (onWall) {
    Label("$O$", kO, -1, -10);  // under the wall's support, off the rim
  } else {
    LabelOFourFive(p2);
  }
  NameCrankPoint(kO, CrankCode(p2, 1, 6, 3, 8), "$O$");
}

std::string Cell(int v) { return Str(v, 4); }

void WriteAnswerRow(const RollingDiskMechanism& m, int kind) {
  const auto& w = m.w;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 4));
  switch (m.scheme) {
    case 2:
    case 4:
      TexWriteAns("&" + Cell(w[1]) + "&" + Cell(w[2]) + "& $-$&" + Cell(w[4]) + "&" + Cell(w[3]));
      break;
    case 3:
      TexWriteAns("&" + Cell(w[1]) + "&" + Cell(w[2]) + "&" + Cell(w[3]) + "& $-$&" + Cell(w[4]));
      break;
    default:
      TexWriteAns("&" + Cell(w[1]) + "&" + Cell(w[2]) + "&" + Cell(w[3]) + "&$-$ &" + Cell(w[4]));
      break;
  }
  if (kind == 2) TexWriteLnAns("&$" + Cell(w[0]) + "$&$" + Cell(m.force) + "$");
}

// " $OA=l$" or " $OA=l\sqrt{2}$", the crank straight or at 45°.
void WriteCrank(const RollingDiskMechanism& m, bool straight) {
  if (straight) {
    TexTextNumLn(" $OA=", "$,\\\\ ", m.l);
  } else {
    TexTextNumLn(" $OA=", "\\sqrt{2}$,\\\\ ", m.l);
  }
}

void WriteSchemeData(const RollingDiskMechanism& m) {
  const int p2 = m.p2, a = m.a;
  switch (m.scheme) {
    case 1: {
      if (OneOf(p2, {2, 4, 6})) {
        TexTextNumLn(" $OA=", "$, ", m.crank);
      } else {
        TexTextNumLn(" $OA=", "\\sqrt{2}$, ", m.crank);
      }
      if (m.p3 == 2) {
        TexTextNum2Ln("\\\\ $AB=", "$,  $BN=BC=", "$,", m.l, a);
      } else {
        TexTextNum3Ln("\\\\ $AB=", "$,  $BN=", "$,  $BC=", "\\sqrt{2}$, ", m.l, a, a);
      }
      const bool angle = OneOf(p2, {1, 3, 7, 9}) || m.p3 == 1 || m.p3 == 3;
      TexTextNumLn("$ CD=", angle ? "$,  $\\alpha=45^\\circ$" : "$. ", (4 - m.p3) * a);
      break;
    }
    case 2: {
      const int p5 = VariantParam5;
      if (p5 == 2 || p5 == 4) {
        TexTextNumLn(" $OA=", "$,\\\\ ", a);
      } else {
        TexTextNumLn(" $OA=", "\\sqrt{2}$,\\\\ ", a);
      }
      TexTextNumLn(" $AB=", m.p3 == 2 ? "$, " : "\\sqrt{2}$, ", m.b);
      const bool angle = p5 == 1 || p5 == 3 || m.p3 == 1 || m.p3 == 3;
      TexTextNumLn("$ AD=", angle ? "$,  $\\alpha=45^\\circ$. " : "$. ", m.l);
      break;
    }
    case 3:
      WriteCrank(m, OneOf(p2, {2, 4, 6, 8}));
      TexTextNum3Ln(" $AK=", "$, $BK=", "$, $KN=", "$, ", m.xk, m.b, a);
      TexTextNumLn("$ CD=", OneOf(p2, {1, 3, 7, 9}) ? "$,  $\\alpha=45^\\circ$. " : "$. ",
                   m.g * a + m.b);
      break;
    case 4:
      WriteCrank(m, OneOf(p2, {2, 4, 6, 8}));
      TexTextNum2Ln(" $AD=", "\\sqrt{2}$, $ BC=", "$,  $\\alpha=45^\\circ$. ", a, m.g * a + m.b);
      break;
    default:
      WriteCrank(m, OneOf(p2, {2, 4, 6, 8}));
      TexTextNum3Ln(" $CD=", "\\sqrt{2}$, $AN=", "$, $AB=", "$,  $\\alpha=45^\\circ$. ",
                    (m.g + 1) * a, m.wn, 2 * a + m.wn);
      break;
  }
}

}  // namespace

void Kinematics26Head(int kind) {
  VariantBoxWidth = 200;
  OpenAnswerTable(11);
  // A ticket carries the task too; the textbook line stays off tickets by itself.
  if (kind == 2) {
    TexWriteLnAns(
        "\\No &\\mc{$\\omega_{AB_z}$}&\\mc{$\\omega_{BC_z}$}&\\mc{$\\omega_{CD_z}$}&\\mc{$\\omega_{"
        "DA_z}$}&\\mc{$\\omega_{\\mbox{\\scriptsize диск}_z}$} &\\mc{$\\omega_{OA_z}$}&\\mc{$F$}\\\\ \\hline");
    TexWriteLn(
        "Механизм с идеальными стационарными связями находится в равновесии под действием "
        "силы $F$ и моментов $M_1$, $M_2$. Длины звеньев даны в сантиметрах, моменты --- в "
        "Н$\\cdot$см. Стержни, "
        "направление которых не указано, считать горизонтальными или вертикальными. Диск "
        "касается горизонтальной поверхности без проскальзывания. Найти величину $F$ (в Н; "
        "$F>0$, если сила направлена так, как показано на рисунке). ");
  } else {
    TexWriteLnAns(
        "\\No &\\mc{$\\omega_{AB_z}$}&\\mc{$\\omega_{BC_z}$}&\\mc{$\\omega_{CD_z}$}&\\mc{$\\omega_{"
        "DA_z}$}&\\mc{$\\omega_{\\mbox{\\scriptsize диск}_z}$}\\\\ \\hline");
    TexWriteLn(
        "В указанном положении механизма задана угловая скорость одного из звеньев. Длины "
        "звеньев даны в сантиметрах. Стержни, направление которых не указано, считать "
        "горизонтальными или вертикальными. Диск катится по горизонтальной поверхности без "
        "проскальзывания. Найти угловые скорости всех звеньев механизма (рад/с). "
        "Ось $z$ перпендикулярна плоскости рисунка и направлена к читателю. ");
  }
  CiteTextbookA(158);
  DefineHatchBox(30, -1, "osnclndr", 0, 0);
}

void Kinematics26Variant(int kind) {
  const RollingDiskMechanism m =
      MakeRollingDiskMechanism(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                               VariantParam5, VariantParam6, VariantParam7);
  VariantParam2 = static_cast<byte>(m.p2);
  VariantParam3 = static_cast<byte>(m.p3);
  VariantParam4 = static_cast<byte>(m.p4);
  // No force balances the moments: nothing is left to find.
  if (kind == 2 && m.force == 0) DrawRejected = true;
  WriteAnswerRow(m, kind);

  ClearPoints(8);
  for (int i = 1; i <= 8; ++i) {
    PointX[i] = m.x[i];
    PointY[i] = m.y[i];
  }
  PictureWidth = 140;
  // A support at the lowest hinge reaches 10.5 units below it: the hinges
  // keep to 63 units and the picture starts 11 below them, clear of the data.
  PictureHeight = 63;
  FitPointsToPicture(8, 0);
  BeginPicture(kPictureWidth, kPictureHeight, kPictureLeft, kPictureBottom);
  gMarks = LabelPlacer();
  gForceLetter.reset();
  gMarks.KeepAnglesClear();
  // Near the upright bar at A (scheme 4, O above A) the crank's α fits its
  // opening only a hair off the bar: it goes where it keeps a letter's
  // clearance, and off A's letter where it came to read with it.
  gMarks.AnglesKeepClearance();
  gMarks.ValuesAfterLetters();
  // Far out along its opening α stood by another point's letter, not its
  // arc: past this it goes inside the arc or on a leader from it.
  gMarks.AnglesNearArcs(8);
  gLettersOffBarEdges = m.scheme <= 3;
  SetLineWidth(10);
  bool toScale = true;
  switch (m.scheme) {
    case 1: Figure1(m, kind); break;
    case 2: Figure2(m, kind); break;
    case 3: Figure3(m, kind); break;
    case 4: toScale = Figure4(m, kind); break;
    default: Figure5(m, kind); break;
  }
  // The printed lengths can put two rings on one place (scheme 1's C on
  // O's support when OA = AB·√2 and AB = BC): drawn so, C reads as fixed.
  // A new set draws such a variant again.
  for (std::size_t i = 0; i < gRings.size(); ++i) {
    for (std::size_t j = i + 1; j < gRings.size(); ++j) {
      const int a = gRings[i], b = gRings[j];
      if (std::hypot(PointX[a] - PointX[b], PointY[a] - PointY[b]) < 3) DrawRejected = true;
    }
  }
  SetLineWidth(1);  // an angle's leader
  gMarks.Flush();
  EndPicture();

  TexWrite("\\small\\vskip1mm ");
  if (kind == 2) {
    const int m1 = std::abs(m.moment1), m2 = std::abs(m.moment2);
    if (m1 == m2) {
      TexTextNumLn(" $M_1=M_2=", "$,  ", m1);
    } else {
      TexTextNum2Ln(" $M_1=", "$, $M_2=", "$,  ", m1, m2);
    }
  } else {
    TexTextNumLn(" $\\omega_{OA_z}=", "$~рад/с,  ", m.w[0]);
  }
  TexTextNumLn(" $R=", "$, ", m.a);
  WriteSchemeData(m);
  if (!toScale) TexWrite(" Рисунок не в масштабе.");
  TexWrite("\\vskip7pt");
}
