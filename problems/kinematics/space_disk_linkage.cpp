// Problem 34 of the "Кинематика" tab: two disks and a rod in space.
#include "problems/kinematics/space_disk_linkage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "figures/bars.h"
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

int Rnd(double x) { return static_cast<int>(Round(x)); }

// A point of the picture.
struct Pic {
  double x = 0, y = 0;
};
Pic operator+(Pic a, Pic b) { return {a.x + b.x, a.y + b.y}; }
Pic operator-(Pic a, Pic b) { return {a.x - b.x, a.y - b.y}; }
Pic operator*(double k, Pic a) { return {k * a.x, k * a.y}; }

std::string Coord(Pic p) {
  return "(" + FmtReal(Round(p.x * 100) / 100.0) + "," + FmtReal(Round(p.y * 100) / 100.0) + ")";
}

// The rim of a disk: the ellipse c + a cos t + b sin t (conjugate
// half-diameters a, b) as four cubic arcs, 0.7pt thick; the letters placed
// later keep off it as off the polygon of 24 sides along it.
void DrawRim(Pic c, Pic a, Pic b, LabelPlacer& letters) {
  Pic last = c + a;
  for (int i = 1; i <= 24; ++i) {
    const double t = i * std::numbers::pi / 12;
    const Pic p = c + std::cos(t) * a + std::sin(t) * b;
    letters.Line(last.x, last.y, p.x, p.y);
    last = p;
  }
  constexpr double k = 0.5523;  // a quarter circle's control arm
  std::string t = "{\\linethickness{0.7pt}";
  for (int i = 0; i < 4; ++i) {
    t += "\\cbezier" + Coord(c + a) + Coord(c + a + k * b) + Coord(c + b + k * a) + Coord(c + b);
    const Pic next = -1 * a;
    a = b;
    b = next;
  }
  TexWrite(t + "}");
  PutText("\\circle*{2}", c.x, c.y);
}

}  // namespace

SpaceDiskSetup MakeSpaceDiskSetup(int p1, int p2, int p3, int p4, int p5, int p6) {
  if (p1 < 1 || p1 > 2 || p2 < 1 || p2 > 4 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 255 ||
      p5 < 1 || p5 > 255 || p6 < 1 || p6 > 255) {
    throw RunError("Параметры механизма из трех тел вне границ");
  }
  BinaryDigits d4, d5, d6;
  ToBinaryDigits(static_cast<byte>(p4), d4);
  ToBinaryDigits(static_cast<byte>(p5), d5);
  ToBinaryDigits(static_cast<byte>(p6), d6);
  auto b4 = [&](int i) { return d4[i + 1]; };
  auto b5 = [&](int i) { return d5[i + 1]; };
  auto b6 = [&](int i) { return d6[i + 1]; };

  SpaceDiskSetup s;
  s.scheme = p1, s.p2 = p2, s.p3 = p3;
  s.r1 = 4 + b4(0) + b5(0) + b5(5) + b6(5);
  s.r2 = s.r1 + 1 + b4(1) + b5(1);
  s.h = 5 + b4(2) + b5(2) + b4(5);
  s.e = 5 + b4(3) + b5(3);
  s.s = s.r2 + 1 + b4(4) + b5(4);
  s.g = 3 + b6(0) + b6(1) + b6(4);
  s.k = s.h - b6(2) - b6(3) - 1;

  const double f1 = (p2 - 1) * std::numbers::pi / 2, f2 = (p3 - 1) * std::numbers::pi / 2;
  const double c1 = std::cos(f1), s1 = std::sin(f1), c2 = std::cos(f2), s2 = std::sin(f2);
  const double r1 = s.r1, r2 = s.r2;
  // ω2·N1 = ω1·N2 from the rod's fixed length; N1 = 0 leaves ω2 open, and a
  // longer S (scheme 1) or E (scheme 2) is tried.
  int n1 = 0, n2 = 0;
  if (p1 == 1) {
    auto first = [&] { return Rnd(r2 * (s.h * c2 + s.s * s2 - r1 * c1 * s2)); };
    n1 = first();
    if (n1 == 0) ++s.s, n1 = first();
    n2 = Rnd(-r1 * (s1 * (s.s + r2 * c2) - s.e * c1));
  } else {
    auto first = [&] { return Rnd(r2 * (s.e * c2 - r1 * s1 * c2 - s.g * s2 + r1 * c1 * s2)); };
    n1 = first();
    if (n1 == 0) ++s.e, n1 = first();
    // With φ2 = ±90° N1 = ±R2·(R1 cos φ1 - G) does not depend on E: R1 = G at
    // φ1 = 0 leaves it 0, and a longer G makes it ∓R2.
    if (n1 == 0) ++s.g, n1 = first();
    n2 = Rnd(r1 * (s.e * c1 + r2 * c1 * s2 - r2 * s1 * c2 - s.g * s1));
  }
  if (n1 == 0) throw RunError("Угловая скорость диска 2 не определена");
  int v[2] = {n1, n2};
  NormalizeIntVector(std::span<int>(v));
  s.omega1 = v[0];
  s.omega2 = v[1];
  return s;
}

void Kinematics34Head() {
  VariantBoxWidth = 165;
  TexWrite("\\input{SavCiL.txt}");
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(5);
  // Disk 2 turns about y in one scheme and about z in the other: each cell
  // names its own component.
  TexWriteLnAns(R"(\No\ru &\mc{$\omega_2$}\\\hline)");
  TexWriteLn(
      "Механизм состоит из двух дисков, соединенных сферическими шарнирами со стержнем. Оси "
      "вращения дисков параллельны соответствующим осям координат, размеры даны в "
      "сантиметрах.  Известна угловая скорость диска 1. Найти угловую скорость диска 2 в "
      "заданном положении механизма.\\\\ \\noindent");
}

namespace {

// The drawing of a variant in an oblique view: y to the right, z up, and x
// down-left, q of a unit per centimetre at the angle slant below the left.
struct DiskView {
  Pic c1, c2, j1, j2;  // the disks' centres and joints
  Pic a1, b1, a2, b2;  // their conjugate half-diameters
  Pic foot, under;     // E's line from the x axis to under disk 2's centre
  Pic xEnd;            // the x axis's end, 10 units past the foot
};

DiskView ViewAt(const SpaceDiskSetup& s, double q, double slant) {
  const bool alongY = s.scheme == 1;
  const double qx = q * std::cos(slant), qy = q * std::sin(slant);
  const double r1 = s.r1, r2 = s.r2, h = s.h, e = s.e;
  // Disk 2's centre: (S, E, 0) on an axis along y, (G, E, K) on a vertical one.
  const double x2 = alongY ? s.s : s.g, z2 = alongY ? 0 : s.k;
  // The scale: the largest that keeps the drawing in the picture's box and
  // as far right as the y axis ever reached: x from -88 to 100, y from -58
  // to 72 (units of 0.9pt).
  double u = 1e9;
  auto fit = [&u](double coef, double extra, double limit) {
    if (coef > 0) u = std::min(u, (limit - extra) / coef);
  };
  const double wide1 = std::hypot(1, qx) * r1, wide2 = std::hypot(1, qx) * r2;
  fit(wide1, 18, 88);        // H's dimension and number left of disk 1
  fit(h + qy * r1, 14, 72);  // the z axis over disk 1
  fit(qx * x2, 24, 88);      // S's or G's dimension left of the x axis
  fit(qy * x2, 18, 58);      // the x axis to its letter
  fit(wide1, 12, 100);
  if (alongY) {
    fit(e - qx * x2 + qx * r2, 20, 100);  // disk 2's axis and the y axis
    fit(qx * (x2 + r2) - e, 14, 88);      // disk 2 and its leader
    fit(qy * x2 + std::hypot(1, qy) * r2, 4, 58);
  } else {
    fit(e - qx * x2 + wide2, 24, 100);  // K's dimension right of disk 2
    fit(wide2 + qx * x2 - e, 0, 88);
    fit(z2 - qy * x2 + qy * r2, 14, 72);
    fit(qy * x2, 9, 58);
  }
  auto at = [&](double x, double y, double z) { return Pic{u * (y - qx * x), u * (z - qy * x)}; };
  DiskView v;
  v.c1 = at(0, 0, h);
  v.c2 = at(x2, e, z2);
  v.a1 = r1 * at(1, 0, 0), v.b1 = r1 * at(0, 1, 0);
  v.a2 = r2 * at(1, 0, 0), v.b2 = r2 * (alongY ? at(0, 0, 1) : at(0, 1, 0));
  const double f1 = (s.p2 - 1) * std::numbers::pi / 2, f2 = (s.p3 - 1) * std::numbers::pi / 2;
  v.j1 = v.c1 + std::cos(f1) * v.a1 + std::sin(f1) * v.b1;
  v.j2 = v.c2 + std::cos(f2) * v.a2 + std::sin(f2) * v.b2;
  v.foot = at(x2, 0, 0);
  v.under = at(x2, e, 0);
  const double along = std::hypot(qx, qy) * u;  // units per centimetre along x
  v.xEnd = v.foot + (10 / along) * at(1, 0, 0);
  return v;
}

// The least distance between the marked points: the origin, the centres,
// the joints and the foot of E's line.
double Crowding(const DiskView& v) {
  const Pic p[] = {{0, 0}, v.c1, v.c2, v.j1, v.j2, v.foot};
  double least = 1e9;
  for (std::size_t i = 0; i < std::size(p); ++i) {
    for (std::size_t j = i + 1; j < std::size(p); ++j) {
      least = std::min(least, std::hypot(p[i].x - p[j].x, p[i].y - p[j].y));
    }
  }
  return least;
}

}  // namespace

void Kinematics34Variant() {
  const SpaceDiskSetup s = MakeSpaceDiskSetup(VariantParam1, VariantParam2, VariantParam3,
                                              VariantParam4, VariantParam5, VariantParam6);
  const bool alongY = s.scheme == 1;
  // The view keeps the sizes; its shortening and slant are the first of a
  // few that keeps the marked points apart (a joint would stand on the other
  // disk's centre, or a short rod pointing at the reader on a point).
  constexpr double kDeg = std::numbers::pi / 180;
  DiskView v = ViewAt(s, 0.5, 45 * kDeg);
  double apart = Crowding(v);
  for (const double slant : {45, 30, 60, 20, 70}) {
    for (const double q : {0.5, 0.4, 0.6, 0.3, 0.7, 0.25}) {
      if (apart >= 7) break;
      const DiskView w = ViewAt(s, q, slant * kDeg);
      if (Crowding(w) > apart) v = w, apart = Crowding(w);
    }
  }
  const Pic c1 = v.c1, c2 = v.c2;
  const double r1u = v.b1.x;
  const double xLeft1 = std::hypot(v.a1.x, v.b1.x);  // disk 1's reach left of its centre

  BeginPicture(90, 120, -90, -55);
  LabelPlacer numbers;
  numbers.Within(-90, -60, 100, 72);
  SetLineWidth(1);
  TexWrite("\\unitlength=0.9pt\\Blue{");
  const double reach2 =
      alongY ? c2.x + std::abs(v.a2.x) + 8 : c2.x + std::hypot(v.a2.x, v.b2.x) + 22;
  const double yEnd = std::max(xLeft1, reach2) + 10;
  const double zEnd = c1.y + std::abs(v.a1.y) + 12;
  DrawLine(0, 0, yEnd, 0);
  DrawLine(0, 0, 0, zEnd);
  // The x axis from a little behind the origin; d is its direction.
  const Pic d = (1 / std::hypot(v.xEnd.x, v.xEnd.y)) * v.xEnd;
  DrawLine(-14 * d.x, -14 * d.y, v.xEnd.x, v.xEnd.y);
  TexWrite("}");
  // The axes' letters go first among the placed texts: the numbers keep off them.
  numbers.LabelNear("$y$", yEnd, 0, 1, -3, 1);
  numbers.LabelNear("$z$", 0, zEnd, 3, -3, 1);
  numbers.LabelNear("$x$", v.xEnd.x, v.xEnd.y, -8, -3, 1);  // left of the end, off E's number
  // Disk 1 and its number on a leader to the rim's upper left.
  DrawRim(c1, v.a1, v.b1, numbers);
  const Pic t1 = c1 - 0.7071 * (v.a1 + v.b1);
  DrawLabeledLineA('1', t1.x - 12, t1.y + 4);
  PointX[1] = v.j1.x, PointY[1] = v.j1.y;
  PointX[2] = v.j2.x, PointY[2] = v.j2.y;
  DrawJoint(1);
  // H: a vertical dimension left of disk 1, from the ground to its plane.
  const double xh = -xLeft1 - 6;
  DrawLine(xh, 0, xh, c1.y);
  DrawLine(xh - 2, 0, xh + 4, 0);
  DrawLine(xh - 2, c1.y, -r1u, c1.y);
  numbers.LabelNear(FmtReal(s.h), xh, c1.y / 2, -7, -2, 1.5);
  // E along y from the x axis to under disk 2's centre; S or G is measured
  // on the x axis to the foot of that line (its dimension comes last).
  const Pic foot = v.foot, under = v.under;
  DrawLine(foot.x, foot.y, under.x, under.y);
  DrawLine(foot.x + 2.8 * d.y, foot.y - 2.8 * d.x, foot.x - 2.8 * d.y,
           foot.y + 2.8 * d.x);  // a tick
  if (alongY) {
    // Disk 2's axis goes on along y past its rim.
    DrawLine(c2.x, c2.y, c2.x + std::abs(v.a2.x) + 8, c2.y);
    const Pic t2 = c2 + 0.7071 * (v.a2 - v.b2);
    DrawLabeledLineA('2', t2.x - 12, t2.y + 4);
  } else {
    // Disk 2's vertical axis from the ground, and K right of the disk.
    DrawLine(under.x, under.y, c2.x, c2.y + std::abs(v.a2.y) + 8);
    const double xk = c2.x + std::hypot(v.a2.x, v.b2.x) + 5;
    DrawLine(xk, under.y, xk, c2.y);
    DrawLine(under.x + 1, under.y, xk + 2, under.y);
    DrawLine(c2.x + v.b2.x + 1, c2.y, xk + 2, c2.y);
    numbers.LabelNear(FmtReal(s.k), xk, (under.y + c2.y) / 2, 2, -2, 1.5);
    const Pic t2 = c2 + 0.7071 * (v.b2 - v.a2);
    DrawLabeledLine('2', t2.x + 9, t2.y + 1, t2.x + 8, t2.y + 3, t2.x, t2.y);
  }
  DrawRim(c2, v.a2, v.b2, numbers);
  SetLineWidth(10);
  TexWrite("\\Red{");
  DrawBarBetweenHinges(1, 2);
  TexWrite("}");
  DrawJoint(2);
  SetLineWidth(1);
  numbers.LabelNear(FmtReal(s.e), (foot.x + under.x) / 2, foot.y, -2, -7, 1.5);
  // S or G: a dimension beside the x axis, 12 units to its left.
  DrawLine(-2, 0, -14, 0);
  DrawLine(foot.x - 2, foot.y, foot.x - 14, foot.y);
  DrawLine(-12, 0, foot.x - 12, foot.y);
  numbers.LabelNear(FmtReal(alongY ? s.s : s.g), foot.x / 2 - 12, foot.y / 2, -7, -1, 1.5);
  numbers.Flush();
  EndPicture();
  TexTextNum3Ln("\\unitlength=1pt\\vskip1mm\\small$\\omega_{1z}=", "$~рад/с, $R_1=", "$, $R_2=",
                "$.\\vskip3pt ", s.omega1, s.r1, s.r2);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&$\\omega_{2" +
              (s.scheme == 1 ? "y" : "z") + "}=" + FmtReal(s.omega2) + "$");
}
