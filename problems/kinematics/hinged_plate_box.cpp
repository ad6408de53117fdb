// Problem 35 of the "Кинематика" tab: the plate on a cylindrical hinge.
#include "problems/kinematics/hinged_plate_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "figures/bars.h"
#include "figures/boxkit.h"
#include "figures/figstate.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "problems/statics/label_places.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int Rnd(double x) { return static_cast<int>(Round(x)); }

// (W, Vx, Vy, Vz) of the setup's dimensions, before the common factors go.
struct Motion {
  int w = 0, vx = 0, vy = 0, vz = 0;
};

Motion SolvePlate(const HingedPlateSetup& s) {
  const int k = s.k, a = s.a, b = s.b, c = s.c, d = s.d, e = s.e, ox = s.ox;
  Motion m;
  switch (s.scheme) {
    case 1:
    case 2: {
      // A lies at x = b at the front, at x = 0 at the back (position 1).
      const int x = s.position == 1 ? 0 : b;
      const int p = k * (d - a) + (k - 7) * e;
      m.w = -5 * p;
      if (s.scheme == 1) {
        const int q = (7 - k) * c + 5 * a;
        m.vx = p * q;
        m.vy = -k * q * ox - 5 * x * ((k - 7) * e - k * a);
        m.vz = (k - 7) * (q * ox - 5 * x * d);
      } else {
        const int r = 5 * e - k * c;
        m.vx = -p * r;
        m.vy = k * r * ox;
        m.vz = 5 * x * p + (7 - k) * r * ox;
      }
      break;
    }
    case 3:
      if (s.position == 1) {
        m.w = 5 * (5 * e + 3 * d - 18);
        m.vx = 828 - 230 * e - 165 * d;
        m.vy = 60 * e - 216;
        m.vz = 60 * d;
      } else {
        m.w = 5 * (5 * e + 3 * ox);
        m.vx = -60 * e - 1104;
        m.vy = 230 * e - 828 + 165 * ox;
        m.vz = 1840 - 60 * ox;
      }
      break;
    case 4:
      if (s.position == 1) {
        m.w = 5 * (20 * e - 72 + 12 * d + 9 * ox);
        m.vx = (60 * e + 180) * d + 20 * (e + 3) * (5 * e - 18);
        m.vy = -60 * (e + 3) * ox;
        m.vz = (100 * e + 192) * ox - 240 * e + 864 - 144 * d;
      } else {
        m.w = 10 * (6 * ox - 9 + 10 * e);
        m.vx = 10 * (e + 3) * (10 * e - 9);
        m.vy = -(45 * e + 135) * ox;
        m.vz = (100 * e - 252) * ox - 920 * e + 828;
      }
      break;
    default: {
      const int sum = (7 - k) * b + k * a;
      m.w = 5 * ((7 - k) * (b - ox) + k * (a - d));
      if (s.scheme == 5) {
        m.vx = sum * (5 * (d - a) - (7 - k) * c);
        m.vy = sum * (5 * b - k * c - 5 * ox);
        m.vz = 0;
      } else {
        m.vx = 5 * e * (sum - k * d);
        m.vy = 5 * k * e * ox;
        m.vz = (5 * b - k * c) * ((7 - k) * ox - sum + k * d);
      }
      break;
    }
  }
  return m;
}

}  // namespace

HingedPlateSetup MakeHingedPlateSetup(int p1, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 6 || p3 < 1 || p3 > 2 || p4 < 1 || p4 > 255 || p5 < 1 || p5 > 255 ||
      p6 < 1 || p6 > 255 || p7 < 1 || p7 > 2) {
    throw RunError("Параметры механизма с цилиндрическим шарниром вне границ");
  }
  BinaryDigits du, dr, dw;
  ToBinaryDigits(static_cast<byte>(p4), du);
  ToBinaryDigits(static_cast<byte>(p5), dr);
  ToBinaryDigits(static_cast<byte>(p6), dw);
  // Bit i - 1 of P4, P5, P6 for i = 1..6.
  auto u = [&](int i) { return du[i]; };
  auto r = [&](int i) { return dr[i]; };
  auto w = [&](int i) { return dw[i]; };

  HingedPlateSetup s;
  s.scheme = p1;
  s.position = p7;
  s.k = p1 == 3 || p1 == 4 ? 3 : p3 + 2;
  s.c = u(2) + u(3) + 2;
  switch (p1) {
    case 1:
    case 2:
      s.a = u(4) + u(5) + w(4) + 2;
      s.b = u(6) + w(5) + 3;
      s.e = r(1) + r(2) + 6;
      s.ox = 2 * r(4) + r(3) + 3 * r(5);
      s.d = s.a + s.c + w(1) + w(2) + w(3) + w(6) - 1;
      break;
    case 3:
      // Both positions hold for a plate of side 5: the answers of position 1
      // do not change with c, so c is 5 there too.
      s.c = 5;
      if (p7 == 1) {
        s.a = 6, s.b = 8;
        s.d = u(1) + w(2) + w(3) + 7;
        s.e = u(2) + r(1) + r(2) + 5;
        s.ox = 0;
      } else {
        s.a = 8, s.b = 6, s.d = 8;
        s.e = u(2) + r(1) + r(2) + 6;
        s.ox = u(1) + w(2) + w(3) + 6;
      }
      break;
    case 4:
      s.c = 5;
      if (p7 == 1) {
        s.a = 6, s.b = 8;
        s.d = w(2) + w(3) + 9;
        s.e = u(1) + u(3) + r(1) + r(2) + 5;
        s.ox = w(4) + w(5) - 1;
      } else {
        // The answers hold for O at y = 6 under this box (8 would put A's
        // velocity off the rod).
        s.a = 8, s.b = 6, s.d = 6;
        s.e = u(3) + r(1) + r(2) + 6;
        s.ox = u(2) + w(2) + w(3) + 7;
      }
      break;
    default:
      s.a = u(1) + w(1) + w(6) + 2;
      s.b = u(2) + w(2) + r(6) + 2;
      s.c = u(3) + w(3) + 1;
      s.d = Rnd(s.a + 0.2 * (7 - s.k) * s.c) + 1 + u(4) + u(5);
      s.e = u(6) + r(1) + r(2) + 3;
      s.ox = p1 == 5 ? w(1) + r(4) + r(5) - 3 * r(3) + 1 : w(1) + w(2) + r(5) - 3 * r(3) + 1;
      break;
  }

  Motion m = SolvePlate(s);
  if (m.w == 0) {
    // A box at rest contradicts the given velocity: one change of the data
    // moves W by 5k (a, scheme 1), by 5(k - 7) (e, scheme 2) or by -5k (d).
    if (p1 == 1) {
      ++s.a;
    } else if (p1 == 2) {
      ++s.e;
    } else {
      ++s.d;
    }
    m = SolvePlate(s);
  }
  if (m.w == 0) throw RunError("Угловая скорость параллелепипеда равна нулю");
  int v[4] = {m.w, m.vx, m.vy, m.vz};
  NormalizeIntVector(std::span<int>(v));
  s.w = v[0];
  for (int i = 0; i < 3; ++i) s.v[i] = v[i + 1];
  return s;
}

void Kinematics35Head() {
  VariantBoxWidth = 165;
  TexWrite("\\input{sav3D.txt}");
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(5);
  TexWriteLnAns(R"(\No\ru &\mc{$v_{Ax}$}&\mc{$v_{Ay}$}&\mc{$v_{Az}$}\\\hline)");
  TexWriteLn(
      "Прямоугольная пластина прикреплена цилиндрическим шарниром к параллелепипеду, "
      "вращающемуся с заданной угловой скоростью вокруг оси $z$ или $y$,  и к стержню $OA$ "
      "со сферическими шарнирами по концам. Размеры и координаты опоры $O$ даны в "
      "сантиметрах.  Найти скорость шарнира $A$ в заданном положении механизма.\\\\ "
      "\\noindent");
}

namespace {

// The figure's view: y to the right, z up, x towards the viewer drawn down
// to the left at 45 degrees at half scale (a frontal dimetric view), s
// picture units to the centimetre, the origin at the picture's (0, 0). A
// shallow box keeps its depth edges at least 10 long on each picture axis.
struct PlateView {
  double s = 1, q = 0.5;  // q: each picture axis, per cm of x
  double X(double x, double y) const { return s * y - q * x; }
  double Y(double x, double z) const { return s * z - q * x; }
};

struct Pt {
  double x = 0, y = 0, z = 0;
};

constexpr double kMinDepthShift = 10;
// A fixed hinge's support reaches this far under its point (legs and
// hatching) and this far to each side (its ground; a wall's ground stands
// this far off the point).
constexpr double kHingeReach = 16.5, kHingeHalf = 8.5;
// A line ending this far (picture units) from a point clears its ring, of
// this radius; the dashed shaft passing nearer a ring's centre than
// kShaftGrazes reads as running through the ring.
constexpr double kRingClear = 2.5, kRingRadius = 1.5, kShaftGrazes = 3.5;

// The 3D corners of the model (the comment of the header): the hinge's two
// ends, the plate's two free corners (A's first), O.
struct PlateModel {
  double depth = 0, bottom = 0;  // the box over [0, depth] x [0, a] x [bottom, e]
  Pt hingeA, hingeOther, a, other, o;
};

PlateModel ModelOf(const HingedPlateSetup& s, double c) {
  const double cosA = s.k / 5.0, sinA = std::sqrt(1 - cosA * cosA);
  const double a = s.a, e = s.e;
  PlateModel m;
  // In position 1 of schemes 1, 2, 5, 6 the data print a for the depth (A's
  // place does not depend on it): the box is drawn that deep.
  m.depth = s.scheme <= 2 && s.position == 1 ? s.a : s.b;
  const double depth = m.depth;
  m.o = {1.0 * s.ox, 1.0 * s.d, 0};
  if (s.scheme <= 2) {
    const double x = s.position == 1 ? 0 : depth;
    m.hingeA = {x, a, e};
    m.hingeOther = {depth - x, a, e};
    m.a = {x, a + c * sinA, e - c * cosA};
    m.other = {depth - x, a + c * sinA, e - c * cosA};
  } else if (s.scheme <= 4) {
    // The box reaches under the axis y by a third of its height over it
    // (the data say nothing of its bottom).
    m.bottom = -e / 3;
    const Pt back{0, a, e}, front{depth, 0, e};
    m.hingeA = s.position == 1 ? back : front;
    m.hingeOther = s.position == 1 ? front : back;
    const double n = std::hypot(a, depth), nx = a / n, ny = depth / n;
    const Pt arm{c * sinA * nx, c * sinA * ny, c * cosA};
    m.a = {m.hingeA.x + arm.x, m.hingeA.y + arm.y, m.hingeA.z + arm.z};
    m.other = {m.hingeOther.x + arm.x, m.hingeOther.y + arm.y, m.hingeOther.z + arm.z};
  } else {
    m.hingeA = {depth, a, e};
    m.hingeOther = {depth, a, 0};
    m.a = {depth - c * cosA, a + c * sinA, e};
    m.other = {depth - c * cosA, a + c * sinA, 0};
  }
  return m;
}

// The scale that fills the variant's width: O and A no farther right than
// 90; the box's top and A no higher than 70 (the picture grows upwards past
// the fixed drawing's 65 for a tall box).
PlateView PlateViewOf(const HingedPlateSetup& s, const PlateModel& m) {
  const double right = std::max({1.0 * s.d, m.a.y, m.other.y, 1.0 * s.a});
  const double top = std::max({1.0 * s.e, m.a.z, m.other.z});
  PlateView v;
  v.s = std::min(90 / right, 70 / top);
  v.q = std::max(0.5 * 0.707 * v.s, kMinDepthShift / m.depth);
  return v;
}

// The upper bearing of a turn about z: its hatching on either side of the
// axis, kBearingRise over the roof and kBearingHatch high.
constexpr double kBearingRise = 5, kBearingHatch = 12;

// Where «z» stands left of the axis's tip, its baseline at y. By the upper
// bearing of a turn about z it keeps a clear gap from the bearing's left
// hatching (2 to 4 left of the axis): at the usual place its ink came within
// a tenth of a point of the strokes.
double ZLetterX(bool aboutZ, double roof, double y) {
  constexpr double kUsual = -7, kHatchLeft = -4, kGapPt = 1.5;
  if (!aboutZ) return kUsual;
  const PlaceBox glyph = ShapeOfPutText("{\\scriptsize " + LabelColor + "{$z$}}").Bounds();
  const double from = roof + kBearingRise, to = from + kBearingHatch;
  if (y + glyph.y1 < from - kGapPt || y + glyph.y0 > to + kGapPt) return kUsual;
  return std::min(kUsual, kHatchLeft - kGapPt - glyph.x1);
}

}  // namespace

void Kinematics35Variant() {
  const HingedPlateSetup s = MakeHingedPlateSetup(VariantParam1, VariantParam3, VariantParam4,
                                                  VariantParam5, VariantParam6, VariantParam7);
  const int scheme = s.scheme;
  const bool aboutZ = scheme % 2 == 1;
  // The plate at the printed AB, however short: the letters and α find
  // their places around it.
  const PlateModel m = ModelOf(s, s.c);
  const PlateView v = PlateViewOf(s, m);
  auto px = [&](const Pt& p) { return v.X(p.x, p.y); };
  auto py = [&](const Pt& p) { return v.Y(p.x, p.z); };
  const double ax = px(m.a), ay = py(m.a), bx = px(m.hingeA), by = py(m.hingeA);
  const double hx = px(m.hingeOther), hy = py(m.hingeOther);
  const double ox = px(m.o), oy = py(m.o);
  const double top = v.s * s.e, bottom = v.s * m.bottom, width = v.s * s.a;

  // The box by the kit's corners 1..8, its front lower left corner
  // (depth, 0, bottom) as point 5; points 1 and 2 become A and O after it.
  BoxWidth = width;
  BoxHeight = top - bottom;
  BoxDepth = v.q * m.depth / 0.707;
  SetCubePoints();
  const double shiftX = v.X(m.depth, 0), shiftY = v.Y(m.depth, m.bottom);
  for (int i = 1; i <= 8; ++i) PointX[i] += shiftX, PointY[i] += shiftY;
  double corner[9][2];
  for (int i = 1; i <= 8; ++i) corner[i][0] = PointX[i], corner[i][1] = PointY[i];
  // The e dimension stands on the x axis in front of the box; the picture
  // reaches down to the axis's end and to the support under O, up over
  // the box and A.
  const double ex = corner[5][0] - 10, xEnd = -ex + 4;
  const double low = std::min({-35.0, oy - 20, -xEnd - 10});
  // A near the z axis has its letter's place over its joint, where the
  // axis's letter and the upper bearing of a turn about z would stand: both
  // go up past it. Elsewhere the bearing stands over the box's top.
  const bool aUnderZ = ax > -20 && ax < 10;
  const double roof = aUnderZ ? std::max(top, ay + 6) : top;
  const double zEnd = std::max({roof, ay, corner[2][1]}) + 10;
  const double high = std::max(65.0, zEnd + 10);
  // About y the axis runs on left of the e dimension to its bearing, whose
  // hatching reaches 4 further: the picture takes that in too.
  const double left = aboutZ ? -xEnd - 8 : ex - 14 - 5;
  BeginPicture(90, high - low, std::min(-50.0, left), low);
  DrawBoxOfPoints(6, 6);

  // The plate: its hinge edge thick, with the hinge's two rings.
  SetLineWidth(8);
  DrawLine(bx, by, hx, hy);
  SetLineWidth(1);
  MoveTo(hx, hy);
  LineTo(px(m.other), py(m.other));
  LineTo(ax, ay);
  LineTo(bx, by);
  DrawCircle(bx, by, 4);
  DrawCircle(hx, hy, 4);

  // α from the face through the hinge: down the box's side (schemes 1, 2),
  // up the vertical section through the diagonal (3, 4), back along the
  // box's top right edge (5, 6).
  const double face = scheme <= 2   ? -std::numbers::pi / 2
                      : scheme <= 4 ? std::numbers::pi / 2
                                    : std::numbers::pi / 4;
  const double toA = std::atan2(ay - by, ax - bx);
  const double ab = std::hypot(ax - bx, ay - by);
  const double arc = std::clamp(0.4 * ab, 5.0, 10.0);
  constexpr double kFaceLine = 16;
  if (scheme == 3 || scheme == 4) {
    DrawLine(bx, by, bx + kFaceLine * std::cos(face), by + kFaceLine * std::sin(face));
  }
  // The mark is the circle's arc about B in α's own plane, as the view
  // draws it: true in the front plane of schemes 1 and 2; in the receding
  // planes of the others an ellipse's arc, whose ends' picture angle is not
  // α and does not claim to be (a circle's arc there would).
  const Pt faceWay = scheme <= 2 ? Pt{0, 0, -1} : scheme <= 4 ? Pt{0, 0, 1} : Pt{-1, 0, 0};
  const double cosA = s.k / 5.0, sinA = std::sqrt(1 - cosA * cosA), alpha = std::acos(cosA);
  const Pt arm{(m.a.x - m.hingeA.x) / s.c, (m.a.y - m.hingeA.y) / s.c, (m.a.z - m.hingeA.z) / s.c};
  const Pt across{(arm.x - cosA * faceWay.x) / sinA, (arm.y - cosA * faceWay.y) / sinA,
                  (arm.z - cosA * faceWay.z) / sinA};
  double radius = arc / v.s;
  auto onArc = [&](double t) {
    const double c = radius * std::cos(t), n = radius * std::sin(t);
    const Pt p{m.hingeA.x + c * faceWay.x + n * across.x, m.hingeA.y + c * faceWay.y + n * across.y,
               m.hingeA.z + c * faceWay.z + n * across.z};
    return std::pair{px(p), py(p)};
  };
  const int chords = std::max(8, static_cast<int>(std::ceil(alpha / (4 * std::numbers::pi / 180))));
  // Seen edgewise the arc comes near B: it keeps clear of B's ring.
  double nearest = arc;
  for (int i = 0; i <= chords; ++i) {
    const auto [x, y] = onArc(alpha * i / chords);
    nearest = std::min(nearest, std::hypot(x - bx, y - by));
  }
  if (nearest < 4.5) radius *= std::min(4.5 / nearest, 2.5);
  MoveTo(onArc(0).first, onArc(0).second);
  for (int i = 1; i <= chords; ++i) {
    const auto [x, y] = onArc(alpha * i / chords);
    LineTo(x, y);
  }
  const auto [midX, midY] = onArc(alpha / 2);
  const double mid = std::atan2(midY - by, midX - bx);

  // The dimensions: a and the depth over the top face (a under the box and
  // the depth by its lower right edge in schemes 3 and 4), e up from the
  // x axis in front of the box.
  SetLineWidth(1);
  const int depthPrinted = s.position == 1 && scheme <= 2 ? s.a : s.b;
  if (scheme <= 2 || scheme >= 5) {
    const double y = corner[2][1] + 5;
    DrawLine(corner[2][0], y, corner[3][0], y);
    DrawLine(corner[2][0] - 2, y - 2, corner[2][0] + 1, y + 1);
    DrawLine(corner[3][0] - 2, y - 2, corner[3][0] + 1, y + 1);
    PutNonZeroNumberLn((corner[2][0] + corner[3][0]) / 2 - 3, y + 3, s.a);
    const double x1 = corner[2][0] - 12, y1 = corner[2][1], x2 = corner[1][0] - 12,
                 y2 = corner[1][1];
    DrawLine(x1, y1, x2, y2);
    DrawLine(x1 - 2, y1, x1 + 1, y1);
    DrawLine(x2 - 2, y2, x2 + 1, y2);
    PutNonZeroNumberLn((x1 + x2) / 2 - 6, (y1 + y2) / 2 - 1, depthPrinted);
  } else {
    PutNonZeroNumberLn((corner[5][0] + corner[8][0]) / 2 - 2, corner[5][1] - 8, s.a);
    PutNonZeroNumberLn((corner[8][0] + corner[7][0]) / 2 + 4, (corner[8][1] + corner[7][1]) / 2 - 5,
                       depthPrinted);
  }
  TexWrite("\\spe");
  DrawLine(ex, ex, ex, ex + top);
  DrawLine(ex - 1, ex + top - 1, ex + 1, ex + top + 1);
  // e's number off the y axis, which crosses its line when the box turns
  // about y.
  double ey = ex + top / 2 - 3;
  if (ey > -9 && ey < 4) ey = 5;
  PutNonZeroNumberLn(ex - 5, ey, s.e);

  // The right bearing of the y axis past the box and the plate.
  // O just in front of the y axis is drawn just over it: a support standing
  // under O would stand on the axis of rotation about y where that runs on
  // past its bearing under O. The bearing moves up to 4 nearer the plate and
  // the axis stops at it short of O's ring, and O hangs on a wall at its
  // right, which the axis does not reach (OA leaves O to the left).
  const double clear = std::max({width, hx, ax, px(m.other)});
  const bool onAxis = !aboutZ && oy > 0.5 && oy - kHingeReach < 1 && ox - kHingeHalf - 1 < clear + 14;
  // O on the axis of rotation, or so little behind it that the shaft would
  // graze its ring (printed x = 0 or near it), past the box where the shaft
  // reaches it: the shaft ends at O's ring, as a student reads an axis that
  // runs into a hinge; it ran on through the ring into a bearing past O.
  // The bearing stands before O where it fits clear of the ring; else O's
  // hinge alone carries the shaft's end.
  const bool onShaft = !aboutZ && !onAxis && oy > -kShaftGrazes && oy <= 0.5 && ox > width &&
                       ox - kShaftGrazes < clear + 14;
  const bool bearingFits = !onShaft || ox - kRingClear - 8 >= clear + 6;
  const double right = onAxis    ? std::max(clear + 6, std::min(clear + 10, ox - 8))
                       : onShaft ? std::min(clear + 10, ox - kRingClear - 8)
                                 : clear + 10;
  const double axisEnd = onAxis    ? std::max(right + 1, std::min(right + 4, ox - 4))
                         : onShaft ? ox - kRingRadius
                                   : right + 4;
  const bool onWall = onAxis && ox - kRingClear >= axisEnd;
  const double yEnd = std::max({ox, ax, corner[3][0], aboutZ ? 0.0 : right}) + 20;
  TexWrite("\\spe\\Blue{");
  DrawLine(0, 0, yEnd, 0);
  DrawLine(0, 0, 0, zEnd);
  DrawLine(0, 0, -xEnd, -xEnd);
  PutLabel("$x$", -xEnd - 5, -xEnd - 4);
  PutLabel("$y$", yEnd + 1, -3);
  PutLabel("$z$", ZLetterX(aboutZ, roof, zEnd - 3), zEnd - 3);
  TexWrite("}");

  // The bearings of the axis of rotation stand clear of the box, whose
  // edge it is (schemes 1, 2, 5, 6) or which it pierces (3, 4): past its
  // top, past its front face on the left and its right face on the right.
  if (aboutZ) {
    const double foot = std::min(-9.0, bottom - 6), head = roof + 12;
    TexWrite("{\\spehh");
    DrawDashedLine(10, 0, foot, 0, head);
    TexWrite("}");
    SetLineWidth(1);
    PutHatchUD(-1, -2, foot, 4);
    PutHatchBothSides(0, roof + kBearingRise, kBearingHatch);
  } else {
    const double bearing = ex - 8;
    TexWrite("{\\spehh");
    DrawDashedLine(10, bearing - 6, 0, axisEnd, 0);
    TexWrite("}\\spe");
    PutHatchLR(-1, bearing - 6, -2, 4);
    PutHatchUpDown(bearing, 0, 8);
    if (bearingFits) PutHatchUpDown(right, 0, 8);
  }
  PointX[1] = ax, PointY[1] = ay;
  PointX[2] = ox, PointY[2] = oy;
  DrawJoint(1);
  if (onWall) {
    PutBoxAtPoint(2, "righthing");
  } else {
    PutFixedHingeAtPoint(2);
  }
  TexWrite("\\spehh\\Red{");
  DrawBarBetweenHinges(1, 2);
  TexWrite("}\\spe");

  // The letters last, each at the first clear place around its point that
  // the free-place finder gives against everything drawn: α inside its
  // angle first, A, B and O beside their points.
  LabelPlaces places = LabelPlaces::OfWrittenPicture();
  // A place nearer another named point than its own would name that one.
  const double named[3][2] = {{ax, ay}, {bx, by}, {ox, oy}};
  // A's letter pays kRingStep for each ring farther out: a line passing
  // close by the letter at its joint reads better than a clear place off by
  // itself, nearer to other lines' ends (ink within the letter's clearance
  // costs more than a ring).
  constexpr double kRingStep = 4;
  auto put = [&](const std::string& letter, double x, double y, double prefer,
                 std::initializer_list<double> radii, double ringStep = 0) {
    const std::string content = "{\\scriptsize " + LabelColor + "{" + letter + "}}";
    const PlaceBox box = places.TextBounds(content);
    const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    std::vector<LabelPlace> centres;
    std::vector<int> rings;
    int ring = 0;
    for (const double r : radii) {
      for (int k = 0; k < 16; ++k) {
        const double turn = (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * std::numbers::pi / 8;
        const double cx0 = x + r * std::cos(prefer + turn), cy0 = y + r * std::sin(prefer + turn);
        bool own = true;
        for (const auto& p : named) {
          if (std::hypot(p[0] - cx0, p[1] - cy0) < std::hypot(x - cx0, y - cy0) + 3 &&
              (p[0] != x || p[1] != y)) {
            own = false;
          }
        }
        if (own) centres.push_back({cx0, cy0}), rings.push_back(ring);
      }
      ++ring;
    }
    const std::vector<double> costs =
        places.TextCosts(content, centres, std::vector<bool>(centres.size(), true));
    std::size_t best = 0;
    for (std::size_t i = 1; i < centres.size(); ++i) {
      if (costs[i] + ringStep * rings[i] < costs[best] + ringStep * rings[best]) best = i;
    }
    LabelPlace at = places.PlaceText(content, {centres[best]});
    PutLabel(letter, at.x, at.y);
    return std::pair{at.x + cx, at.y + cy};
  };
  const double inside = std::clamp(4.5 / std::sin(std::fabs(toA - face) / 2), arc + 4, 30.0);
  const auto [lx, ly] = put("$\\alpha$", bx, by, mid, {inside, inside + 4, inside + 8});
  // A leader from a letter that went out of its angle to the arc.
  const double letterWay = std::atan2(ly - by, lx - bx);
  if (std::fabs(std::remainder(letterWay - mid, 2 * std::numbers::pi)) >
      std::fabs(toA - face) / 2) {
    const double mx = midX, my = midY;
    const double run = std::hypot(mx - lx, my - ly);
    if (run > 5) {
      const double sx = lx + 4 * (mx - lx) / run, sy = ly + 4 * (my - ly) / run;
      DrawLine(sx, sy, mx, my);
      places.AddSegment(sx, sy, mx, my);
    }
  }
  put("$B$", bx, by, mid + std::numbers::pi, {7, 10, 14});
  // A letter by the free end of the upright line α is measured from reads
  // as that line's name: A keeps off it.
  if (scheme == 3 || scheme == 4) {
    places.AddBox(bx - 2, by + kFaceLine - 2, bx + 2, by + kFaceLine + 4);
  }
  put("$A$", ax, ay, std::atan2(ay - (by + hy) / 2, ax - (bx + hx) / 2), {7, 10, 14}, kRingStep);
  put("$O$", ox, oy, std::numbers::pi / 4, {7, 10, 14});
  EndPicture();

  TexTextNum3Ln(std::string("\\vskip1mm\\small$\\omega_{") + (aboutZ ? "z" : "y") + "}=",
                "$~рад/с, $AB=", "$, $\\cos\\alpha=", "$,\\\\[2pt] ", s.w, s.c, s.k / 5.0);
  TexTextNum2Ln("$O(", ",", ",0)$.\\vskip5pt ", s.ox, s.d);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  for (int x : s.v) TexWriteAns("&" + Str(x, 8));
}
