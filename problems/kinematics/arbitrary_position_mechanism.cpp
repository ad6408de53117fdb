// Problem 27 of the "Кинематика" tab: a plane mechanism with a rolling disk
// in an arbitrary position, in two schemes; lengths from integer right
// triangles, answers as integer products reduced together.
#include "problems/kinematics/arbitrary_position_mechanism.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/kinematics/label_placer.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Triangle {
  int a, b, c;
};
const Triangle RightTriangles[8] = {{},           {3, 4, 5},  {12, 16, 20}, {9, 12, 15},
                                    {6, 8, 10},   {8, 15, 17}, {7, 24, 25}, {5, 12, 13}};

void Set(ArbitraryPositionMechanism& m, int i, int x, int y) {
  m.x[i] = x;
  m.y[i] = y;
}

// Four-bar O-A-B-C with the fixed hinges O and C, and the rod AD to the
// centre D of the disk.
void Kinematics27SchemeA(ArbitraryPositionMechanism& m, int p1, int p3) {
  if (p1 == m.p2) m.p2 = m.p2 == 7 ? 1 : m.p2 + 1;
  const Triangle t1 = RightTriangles[p1], t2 = RightTriangles[m.p2], t3 = RightTriangles[p3 + 3];
  const int a1 = t1.a, b1 = t1.b, a2 = t2.a, b2 = t2.b;
  const int q = t3.a, p = t3.b;
  const int f = m.f, sg = m.sigma, tu = m.tau;
  Set(m, 1, -a1 * tu, -b1 * sg);
  Set(m, 3, a2, -b2);
  Set(m, 4, a2 + p, -b2);
  Set(m, 5, f * p, q);
  Set(m, 6, f * p, q - kArbitraryDiskRadius);
  Set(m, 7, f * p - kArbitraryDiskRadius, q + kArbitraryDiskRadius);
  Set(m, 8, f * p + kArbitraryDiskRadius, 0);
  m.len1 = t1.c;
  m.len2 = t2.c;
  m.len3 = p;
  m.len4 = t3.c;
  auto& w = m.w;
  w[0] = f * p * b2;
  w[1] = b1 * sg * f * p;
  w[2] = -f * (a1 * tu * b2 + a2 * b1 * sg);
  w[3] = -a1 * tu * b2;
  w[4] = (b1 * sg * f * p - a1 * tu * q) * b2;
  NormalizeIntVector(std::span<int>(w));
  // W4 is the negative of D's x-velocity; the printed value follows the axes.
  m.vDx = -w[4];
  m.xC = a2 + p + a1 * tu;
  m.yC = -b2 + b1 * sg;
  m.yDisk = q + b1 * sg;
}

// Crank OA, rod AD, rod DB with the disk centre E at its middle, rod BC.
void Kinematics27SchemeB(ArbitraryPositionMechanism& m, int p1, int p3, int p5) {
  struct Shape {
    int w, h, v, u, i, j;
  };
  static const Shape kShapes[5] = {
      {}, {8, 6, 6, 8, 4, 4}, {6, 8, 8, 6, 4, 4}, {8, 6, 8, 15, 4, 5}, {12, 5, 6, 8, 7, 4}};
  const Shape& k = kShapes[p1 >= 4 ? 4 : p1];
  const int sg = m.sigma, tu = m.tau;
  int s = tu > 0 ? p3 + 2 : p3 + 9;
  if (sg == 1 && tu == -1) s = p3 + p5 + 12;
  // C's ordinate relative to O of ±1 is avoided.
  const int t = s + 2 * k.h - k.u;
  if (std::abs(t) == 1) s -= t;
  Set(m, 1, 2 * k.w + k.v, 2 * k.h - k.u);
  Set(m, 2, 2 * k.w, 2 * k.h);
  Set(m, 3, k.w, k.h);
  Set(m, 4, k.w, k.h - kArbitraryDiskRadius);
  Set(m, 5, 0, 0);
  Set(m, 6, 0, -tu * s);
  Set(m, 7, sg * k.w, -tu * s);
  m.len1 = k.w;
  m.len2 = s;
  m.len3 = RightTriangles[k.j].c;
  m.len4 = RightTriangles[k.i].c;
  auto& w = m.w;
  w[0] = s * k.w;
  w[1] = -k.v * s;
  w[2] = -(k.u * k.w + k.h * k.v) * s;
  w[3] = (2 * k.h * k.v + k.u * k.w) * tu;
  w[4] = -k.v * s * sg;
  NormalizeIntVector(std::span<int>(w));
  m.xC = 2 * k.w + k.v - sg * k.w;
  m.yC = 2 * k.h - k.u + tu * s;
  m.yDisk = k.h + tu * s;
}

}  // namespace

ArbitraryPositionMechanism MakeArbitraryPositionMechanism(int p1, int p2, int p3, int p4, int p5,
                                                          int p6) {
  if (p1 < 1 || p1 > 7 || p2 < 1 || p2 > 7 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 3 || p5 < 1 ||
      p5 > 2 || p6 < 1 || p6 > 2) {
    throw RunError("Параметры механизма в произвольном положении вне границ");
  }
  ArbitraryPositionMechanism m;
  m.schemeB = p4 == 3;
  m.f = p4 == 2 ? 1 : -1;
  m.sigma = p5 == 2 ? 1 : -1;
  m.tau = p6 == 2 ? 1 : -1;
  if (m.sigma == 1 && p4 != 3) m.tau = 1;
  m.p2 = p2;
  if (m.tau == 1 && m.sigma == -1 && p1 <= 4 && p2 <= 4) m.p2 = 7;
  if (m.schemeB) {
    Kinematics27SchemeB(m, p1, p3, p5);
  } else {
    Kinematics27SchemeA(m, p1, p3);
  }
  return m;
}

namespace {

int DiskDiameter() { return static_cast<int>(Round(DimScale * 10 - 1)); }

// The figure's letters, written last, each at its drawn offset where that
// is free of the drawing.
LabelPlacer gMarks;

void Label(const char* s, int i, double ox, double oy) { gMarks.Label(s, i, ox, oy); }


// Where the floor (24 long) under the contact point xc at height y begins:
// under the middle of it where the bars leave room, else moved along short
// of the bars (the points' pairs), so that none runs through its ground or
// hatching (a rod from the centre down past the floor's end crossed it).
double FloorClearOfBars(double xc, double y, std::initializer_list<std::pair<int, int>> bars) {
  // The band a bar keeps off: the hatching 2 under the ground, widened by
  // the bar's half width and a clear gap; the contact kLeast in from an end.
  constexpr double kFull = 24, kClear = 1.5, kHatch = 2, kLeast = 3;
  const double usual = xc - kFull / 2;
  double left = -1e9, right = 1e9;
  for (const auto& [i, j] : bars) {
    const double ax = PointX[i], ay = PointY[i], bx = PointX[j], by = PointY[j];
    const double lo = y - kHatch - kClear, hi = y + kClear;
    double t0 = 0, t1 = 1;
    if (ay == by) {
      if (ay < lo || ay > hi) continue;
    } else {
      const double ta = (lo - ay) / (by - ay), tb = (hi - ay) / (by - ay);
      t0 = std::max(0.0, std::min(ta, tb));
      t1 = std::min(1.0, std::max(ta, tb));
      if (t0 > t1) continue;
    }
    const double x0 = std::min(ax + t0 * (bx - ax), ax + t1 * (bx - ax)) - kClear;
    const double x1 = std::max(ax + t0 * (bx - ax), ax + t1 * (bx - ax)) + kClear;
    if (x1 <= xc) left = std::max(left, x1);
    if (x0 >= xc) right = std::min(right, x0);
    // A bar across the contact point leaves no floor clear of it.
    if (x0 < xc && x1 > xc) return usual;
  }
  const double x = std::clamp(usual, left, std::max(left, right - kFull));
  return x + kFull <= right && x <= xc - kLeast && x + kFull >= xc + kLeast ? x : usual;
}

// The disk (its rim and its axle ring) about point i, and the ground it
// rolls on at height y, strokes below, clear of the bars; returns where
// the floor begins.
double Disk(int i, byte axle, double y, std::initializer_list<std::pair<int, int>> bars) {
  const int d = DiskDiameter();
  DrawDoubleCircle(axle, static_cast<byte>(d), PointX[i], PointY[i]);
  // Other points' letters keep off the disk: inside its rim one reads as
  // the wheel's.
  gMarks.Disk(PointX[i], PointY[i], d / 2.0);
  const double x = FloorClearOfBars(PointX[i], y, bars);
  PutBox("osnclndrsml", x, y);
  return x;
}

// The angle φ about (cx, cy), its arrow at the end; its letter is queued
// after the axes' letters (QueuePhiLetter), clear of the bars, the arrowhead
// and the letters placed before it.
struct PhiMark {
  double cx, cy, a2, r, ox, oy;
  bool queued = false;
} gPhi;

void Phi(double ox, double cx, double cy, double a2, double r, double oy) {
  DrawArc(1, cx, cy, 0, a2, r);
  gPhi = {cx, cy, a2, r, ox, oy};
}

// Queues φ's letter once: a figure may queue it before a point letter
// that would take its only place.
void QueuePhiLetter() {
  PhiMark& p = gPhi;
  if (p.queued) return;
  p.queued = true;
  const double m = p.a2 / 2;
  gMarks.Angle("$\\varphi$", p.cx, p.cy, 0, p.a2, p.r, -2.5 + (p.r + 3) * std::cos(m) + p.ox,
               -1.5 + (p.r + 3) * std::sin(m) + p.oy, true);
}

std::string Cell(int v) { return "$" + Str(v, 4) + "$"; }

void WriteRowA(const ArbitraryPositionMechanism& m) {
  const auto& w = m.w;
  switch (VariantParam7) {
    case 1:
      TexWriteLnAns("  --  &" + Cell(w[1]) + "&" + Cell(w[2]) + "&" + Cell(w[3]) + "&  --  &" +
                    Cell(m.vDx) + "&  -- ");
      break;
    case 2:
      TexWriteLnAns(Cell(w[0]) + "&" + Cell(w[1]) + "&  --  &" + Cell(w[3]) + "&  --  &" +
                    Cell(m.vDx) + "&  -- ");
      break;
    default:
      TexWriteLnAns(Cell(w[0]) + "&" + Cell(w[1]) + "&" + Cell(w[2]) + "&" + Cell(w[3]) +
                    "&  --  &  --  &  -- ");
      break;
  }
}

void WriteRowB(const ArbitraryPositionMechanism& m) {
  const auto& w = m.w;
  switch (VariantParam7) {
    case 1:
      TexWriteLnAns("  --  &  --  &" + Cell(w[0]) + "&" + Cell(w[3]) + "&" + Cell(w[1]) +
                    "&  --  &" + Cell(w[2]));
      break;
    case 2:
      TexWriteLnAns(Cell(w[4]) + "&  --  &  --  &" + Cell(w[3]) + "&" + Cell(w[1]) + "&  --  &" +
                    Cell(w[2]));
      break;
    default:
      TexWriteLnAns(Cell(w[4]) + "&  --  &" + Cell(w[0]) + "&" + Cell(w[3]) + "&" + Cell(w[1]) +
                    "&  --  &  -- ");
      break;
  }
}

// A fixed hinge at (x, y) inside the rim of the disk about (cx, cy) of
// radius r (the disk rolls in another plane): its triangle's legs reach
// past the nearer of the rim's top and bottom, so that its ground with the
// hatching stands clear of the rim by a line's width, not across the disk.
void TallFixedHinge(double x, double y, double cx, double cy, double r) {
  constexpr double kHalfGround = 8, kRing = 1.5, kClear = 1.5;
  const double up = y >= cy ? 1 : -1;
  const double dx = std::max(0.0, std::abs(cx - x) - kHalfGround);
  const double rim = cy + up * std::sqrt(std::max(0.0, r * r - dx * dx));
  // From the hinge to the ground line (drawn with its hatching).
  const double h = std::max(8.5, up * (rim - y) + kClear);
  const double w = std::min(6.0, 4 * h / 8.5), len = std::hypot(w, h);
  // In the line width of the supports' saved drawings.
  SetLineWidth(3);
  DrawCircle(x, y, 3);
  for (double side : {-1.0, 1.0}) {
    DrawLine(x + side * kRing * w / len, y + up * kRing * h / len, x + side * w, y + up * h);
  }
  SetLineWidth(1);
  PutHatchUD(up > 0 ? 1 : -1, x - kHalfGround, y + up * h, 2 * kHalfGround);
}

void Kinematics27FigureA(const ArbitraryPositionMechanism& m) {
  enum { O = 1, A, B, C, D, Contact };
  DrawBarBetweenHinges(A, O);
  DrawBarBetweenHinges(A, B);
  DrawBarBetweenHinges(B, C);
  DrawBarBetweenHinges(D, A);
  TexWrite("}");
  const double groundX = Disk(D, 2, PointY[Contact] + 0.5, {{A, O}, {A, B}, {B, C}, {D, A}});
  SetLineWidth(1);
  DrawLine(PointX[C] + 2, PointY[C], PointX[C] + 14, PointY[C]);
  // The disk's ground just over C leaves φ's arc a smaller radius: at the
  // usual one the arc met the hatching and the value lay along the ground.
  const double groundY = PointY[Contact] + 0.5;
  const bool groundOver = groundX < PointX[C] + 10 && groundX + 24 > PointX[C] - 10 &&
                          groundY > PointY[C] && groundY < PointY[C] + 14;
  Phi(-11, PointX[C], PointY[C], kPi - kPi / 50, groundOver ? 5 : 8, -4);
  DrawJoint(A);
  DrawJoint(B);
  const double r = DiskDiameter() / 2.0;
  if (std::hypot(PointX[O] - PointX[D], PointY[O] - PointY[D]) < r) {
    TallFixedHinge(PointX[O], PointY[O], PointX[D], PointY[D], r);
  } else {
    PutHingeAtPoint(O, m.sigma != 1);
  }
  PutFixedHingeAtPoint(C);
  Label("$O$", O, m.sigma == -1 ? -12 : -8, 2);
  if (m.f == 1) {
    Label("$A$", A, -10, -2);
  } else {
    Label("$A$", A, 3, 0);
  }
  Label("$B$", B, -2, -8);
  Label("$C$", C, 7, -8);
  // The disk's centre: where bars and the axis leave no room inside the
  // rim, the letter stands outside it.
  gMarks.Label("$D$", D, m.f == 1 ? 2 : -9, -2, 7);
}

void Kinematics27FigureB(const ArbitraryPositionMechanism& m) {
  enum { C = 1, B, E, Contact, D, A, O };
  // O's support standing on the disk's rim hangs from above instead: the
  // disk keeps its place, the middle of DB (the data print DE = BE).
  const double r = DiskDiameter() / 2.0, dx = std::max(0.0, std::abs(PointX[E] - PointX[O]) - 8);
  bool hangO = false;
  if (dx < r && PointY[E] < PointY[O]) {
    hangO = PointY[O] - 10.5 - 1.5 - (PointY[E] + std::sqrt(r * r - dx * dx)) < 0;
  }
  DrawBarBetweenHinges(B, C);
  DrawBarBetweenHinges(B, D);
  DrawBarBetweenHinges(D, A);
  DrawBarBetweenHinges(A, O);
  TexWrite("}");
  Disk(E, 3, PointY[Contact] + 0.2, {{B, C}, {B, D}, {D, A}, {A, O}});
  SetLineWidth(1);
  PutFixedHingeAtPoint(C);
  PutHingeAtPoint(O, hangO);
  DrawJoint(B);
  DrawJoint(D);
  DrawJoint(A);
  TexWriteLn("%");
  // With the angle opening over O (σ = 1) its letter goes below the x axis,
  // right of the support: inside the angle it sat on the arc. It is placed
  // first: B's letter, moved off BC, took that place and sent O's up
  // against φ's arc.
  if (m.sigma == 1) Label("$O$", O, 5, -7);
  Label("$C$", C, 3, 1);
  Label("$B$", B, 4, -1);
  Label("$E$", E, 1, -9);
  const double crank = DimScale * m.len1;
  if (m.sigma != 1) {
    // φ₀ = 0: the crank lies along the x axis and its arc closes on the bar
    // itself, so φ's letter has one place, over the arc; D's letter, over
    // A when D stands over it, could take that place and send φ onto OA.
    // φ goes first, and D's letter to the right, under BD: over φ the two
    // read as a column.
    Phi(-10, PointX[O], PointY[O], 6 / crank, 0.92 * crank, 6);
    QueuePhiLetter();
  }
  if (m.sigma != 1 && m.tau == 1) {
    Label("$D$", D, 3, -6);
  } else {
    Label("$D$", D, -9, -3);
  }
  if (m.tau == 1) {
    Label("$A$", A, -6 * m.sigma - 3, 0);
  } else {
    Label("$A$", A, -4, -6 * m.tau - 3);
  }
  if (m.sigma != 1) Label("$O$", O, -11, 1);
  if (m.sigma == 1) Phi(-11, PointX[O], PointY[O], kPi - 6 / crank, 10, -4);
}

void WriteDataA(const ArbitraryPositionMechanism& m) {
  TexWriteLn("\\vskip1mm{\\small ");
  switch (VariantParam7) {
    case 1: TexTextNumLn(" $\\omega_{OA_z}=", "$~рад/с, ", m.w[0]); break;
    case 2: TexTextNumLn(" $\\omega_{BC_z}=", "$~рад/с, ", m.w[2]); break;
    default: TexTextNumLn(" $v_{Dx}=", "~\\mbox{см/с}$, ", m.vDx); break;
  }
  TexTextNum2Ln(" $OA=", "$, $AB=", "$,  ", m.len1, m.len2);
  TexTextNum2Ln(" $BC=", "$, $AD=", "$,  ", m.len3, m.len4);
  TexTextNum3Ln(" $x_C=", "$, $y_C=", "$, $y_D=", "$,  ", m.xC, m.yC, m.yDisk);
  TexWriteLn("$\\varphi_0=\\pi.$\\vskip7pt}");
}

void WriteDataB(const ArbitraryPositionMechanism& m) {
  TexWrite("\\vskip1mm{\\small ");
  switch (VariantParam7) {
    case 1: TexTextNumLn(" $\\omega_{OA_z}=", "$, ", m.w[4]); break;
    case 2: TexTextNumLn(" $\\omega_{BC_z}=", "$, ", m.w[0]); break;
    default: TexTextNumLn(" $v_{Ex}=", "$, ", m.w[2]); break;
  }
  TexTextNum2Ln(" $BC=", "$, $DE=BE=", "$,  ", m.len3, m.len4);
  TexTextNum2Ln(" $OA=", "$, $AD=", "$,  ", m.len1, m.len2);
  TexTextNum3Ln(" $x_C=", "$, $y_C=", "$, $y_E=", "$,  ", m.xC, m.yC, m.yDisk);
  TexWriteLn(m.sigma == -1 ? "$\\varphi_0=0$.\\vskip7pt}" : "$\\varphi_0=\\pi.$\\vskip7pt}");
}

}  // namespace

void Kinematics27Head() {
  VariantBoxWidth = 170;
  OpenAnswerTable(9);
  TexWriteLnAns(
      "\\No &\\mc{$\\omega_{OA_z}$}&\\mc{$\\omega_{AB_z}$}&\\mc{$\\omega_{BC_z}$}&\\mc{$\\omega_{"
      "AD_z}$}&\\mc{$\\omega_{BD_z}$}&\\mc{$v_{Dx}$}&\\mc{$v_{Ex}$}\\\\ \\hline");
  TexWriteLn(
      " Механизм изображен в произвольном положении, определяемом некоторым углом $\\varphi$.  "
      "Задана угловая скорость одного из звеньев (рад/с) или скорость центра диска (см/с).  "
      "Длины звеньев даны в сантиметрах, радиус диска равен 5~см. Заданы координаты шарнира $C$ "
      "и ордината оси диска в осях с началом в шарнире $O$.  Диск катится без проскальзывания. "
      "Найти угловые скорости всех звеньев механизма и скорость центра диска (если она не "
      "задана) при $\\varphi=\\varphi_0$. Ось $x$ направлена вправо, ось $y$ --- вверх, ось $z$ "
      "--- к читателю. ");
  CiteTextbookA(158);
  DefineHatchBox(24, -1, "osnclndrsml", 0, 0);
}

void Kinematics27Variant() {
  const ArbitraryPositionMechanism m =
      MakeArbitraryPositionMechanism(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                     VariantParam5, VariantParam6);
  VariantParam2 = static_cast<byte>(m.p2);
  ClearPoints(8);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&");
  if (m.schemeB) {
    WriteRowB(m);
  } else {
    WriteRowA(m);
  }

  for (int i = 1; i <= 8; ++i) {
    PointX[i] = m.x[i];
    PointY[i] = m.y[i];
  }
  PictureWidth = 125;
  PictureHeight = 70;
  FitPointsToPicture(8, 0);
  const int o = m.schemeB ? 7 : 1;
  const double xO = PointX[o], yO = PointY[o];
  const double w = DimScale * FigureSpanX, h = DimScale * FigureSpanY;
  // The picture reaches 5 units over the letters' top, so that on a ticket
  // the statement's last line above does not read on into them.
  BeginPicture(140, 105, -25, -15);
  gMarks = LabelPlacer();
  gPhi = {};
  gMarks.KeepAnglesClear();
  SetLineWidth(10);
  TexWrite("\\Blue{");
  if (m.schemeB) {
    Kinematics27FigureB(m);
  } else {
    Kinematics27FigureA(m);
  }
  SetLineWidth(1);
  // Where C stands on the x axis near its end, the axis goes on past C's
  // letter, so that x does not read on from it («C x»).
  const int c = m.schemeB ? 1 : 4;
  const double cLetterY = PointY[c] + (m.schemeB ? 1 : -8);
  const double xEnd =
      std::abs(cLetterY - yO - 2) < 8 ? std::max(w + 20, PointX[c] + 26) : w + 20;
  // C's support standing across the x axis (C just over it) leaves a gap
  // in the axis, which goes on past it: the axis ran through its legs or
  // hatching. An axis through C's ring is C's own, as through O's.
  constexpr double kHalfGround = 8, kUnder = 10.5, kOver = 1.5, kGap = 1;
  const double cx = PointX[c], cy = PointY[c];
  const bool acrossC = std::abs(cy - yO) > kGap && yO > cy - kUnder - kGap &&
                       yO < cy + kOver + kGap && cx - kHalfGround - kGap > 0 &&
                       cx + kHalfGround + kGap < xEnd;
  MoveTo(0, yO);
  if (acrossC) {
    LineTo(cx - kHalfGround - kGap, yO);
    MoveTo(cx + kHalfGround + kGap, yO);
  }
  LineTo(xEnd, yO);
  MoveTo(xO, -5);
  LineTo(xO, h + 14);
  // The axes' letters beside their ends, moved like the points' letters
  // where those stand (y on the angle's arc when O is the topmost hinge);
  // no letter goes over the picture's top, where the heading stands.
  gMarks.LabelNear("$x$", xEnd, yO, -6, 2, 0);
  gMarks.LabelNear("$y$", xO, h + 14, 3, -3, 0);
  QueuePhiLetter();
  gMarks.Area(-25, 87, 115, 120);
  gMarks.Flush();
  EndPicture();

  if (m.schemeB) {
    WriteDataB(m);
  } else {
    WriteDataA(m);
  }
}
