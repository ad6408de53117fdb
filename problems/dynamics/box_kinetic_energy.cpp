// Spherical motion: the kinetic energy of a box with three point masses at
// its vertices, turning about its vertex O ("Динамика" tab, problem 19).
#include "problems/dynamics/box_kinetic_energy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/dynamics/euler_equations.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Vertex k (1..7) of the box: (X·a_x, Y·a_y, Z·a_z); O is the origin.
const int kVertexX[7] = {0, 1, 1, 0, 0, 1, 1};
const int kVertexY[7] = {0, 0, 1, 1, 1, 0, 1};
const int kVertexZ[7] = {1, 1, 1, 1, 0, 0, 0};
// The constant angle ψ of kinds 1..3 by VariantParam5.
const char* const kPsiText[6] = {"\\pi/3", "\\pi/4", "\\pi/6", "\\pi/2", "\\pi", "\\pi/8"};

using Pt = std::array<double, 2>;

// The box drawn with the proportions of its sides: one metre of x, y, z runs
// along (6, 6), (10, 5), (-5, 10), all scaled so that the box fills the
// place the fixed axes leave it (x up to 50, y up to 60).
struct DrawnBox {
  Pt ex, ey, ez;
  Pt Vertex(int k) const {
    if (k == 0) return {0, 0};
    const int X = kVertexX[k - 1], Y = kVertexY[k - 1], Z = kVertexZ[k - 1];
    return {X * ex[0] + Y * ey[0] + Z * ez[0], X * ex[1] + Y * ey[1] + Z * ez[1]};
  }
};

DrawnBox ScaleBox(int ax, int ay, int az) {
  const double s = std::min(50.0 / (6 * ax + 10 * ay), 60.0 / (6 * ax + 5 * ay + 10 * az));
  return {{6 * ax * s, 6 * ax * s}, {10 * ay * s, 5 * ay * s}, {-5 * az * s, 10 * az * s}};
}

// What a label must keep clear of: the strokes and disks drawn and the
// labels put so far (a \scriptsize letter is about 5.5 by 6 units).
struct Clearance {
  struct Rect {
    double x0, y0, x1, y1;
  };
  std::vector<std::array<Pt, 2>> strokes;
  std::vector<Rect> boxes;

  static Rect LabelRect(double x, double y, double w) { return {x, y - 0.6, x + w, y + 5.4}; }
  bool Free(const Rect& r) const {
    for (const Rect& o : boxes) {
      if (r.x0 < o.x1 && o.x0 < r.x1 && r.y0 < o.y1 && o.y0 < r.y1) return false;
    }
    for (const auto& s : strokes) {
      for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0, x = s[0][0] + (s[1][0] - s[0][0]) * t,
                     y = s[0][1] + (s[1][1] - s[0][1]) * t;
        if (r.x0 < x && x < r.x1 && r.y0 < y && y < r.y1) return false;
      }
    }
    return true;
  }
  // Puts the label beside the anchor in the first free direction of the
  // list (directions are steps of 45° counter-clockwise from the right; the
  // label's nearest side keeps 3 units from the anchor, then 6.5), or in
  // the first one when none is free.
  void Put(const std::string& text, Pt anchor, const std::vector<int>& directions, double w = 4.5) {
    constexpr double kHeight = 6.0;
    std::optional<std::array<double, 2>> first, free;
    // Close to the anchor first, then a ring further out.
    for (double kGap : {3.0, 6.5}) {
      for (int d : directions) {
        const int sx = (d % 8 == 0 || d == 1 || d == 7) ? 1 : (d >= 3 && d <= 5) ? -1 : 0;
        const int sy = (d >= 1 && d <= 3) ? 1 : (d >= 5 && d <= 7) ? -1 : 0;
        const double cx = anchor[0] + sx * (w / 2 + kGap),
                     cy = anchor[1] + sy * (kHeight / 2 + kGap);
        const std::array<double, 2> at{Round((cx - w / 2) * 2) / 2.0,
                                       Round((cy - kHeight / 2 + 0.7) * 2) / 2.0};
        if (!first) first = at;
        if (Free(LabelRect(at[0], at[1], w))) {
          free = at;
          break;
        }
      }
      if (free) break;
    }
    const std::array<double, 2> at = free ? *free : *first;
    boxes.push_back(LabelRect(at[0], at[1], w));
    PutLabel(text, at[0], at[1]);
  }
};

// The eight directions, nearest to the given angle first.
std::vector<int> DirectionsAround(double angle) {
  std::vector<int> d{0, 1, 2, 3, 4, 5, 6, 7};
  const auto gap = [&](int k) {
    return std::fabs(std::remainder(angle - k * std::numbers::pi / 4, 2 * std::numbers::pi));
  };
  std::stable_sort(d.begin(), d.end(), [&](int a, int b) { return gap(a) < gap(b); });
  return d;
}

// A stroke of the figure, remembered for the labels.
void Stroke(Clearance& c, Pt a, Pt b) {
  DrawLine(a[0], a[1], b[0], b[1]);
  c.strokes.push_back({a, b});
}

// A hidden edge: dashes about 3.5 units apart.
void HiddenEdge(Clearance& c, Pt p, Pt q) {
  const int n = std::max(3, static_cast<int>(Round(std::hypot(q[0] - p[0], q[1] - p[1]) / 3.5)));
  DrawDashedLine(n, p[0], p[1], q[0], q[1]);
  c.strokes.push_back({p, q});
}

// The variant's box with its vertex labels, its body axes and the masses
// (the fixed axes x', y', z' are in the savebox "ris").
void DrawBoxWithMasses(const DrawnBox& b, const int (&at)[4]) {
  Clearance c;
  // The fixed axes and their labels, as the savebox draws them.
  c.strokes = {{Pt{0, 0}, Pt{0, 65}}, {Pt{0, 0}, Pt{-15, -15}}, {Pt{0, 0}, Pt{60, 0}}};
  c.boxes = {Clearance::LabelRect(58, 3, 6), Clearance::LabelRect(3, 62, 6),
             Clearance::LabelRect(-19, -15, 6)};
  const auto v = [&](int k) { return b.Vertex(k); };
  for (const auto& [from, to] :
       {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 7}, {7, 6}, {6, 0}, {0, 5}, {5, 7}, {2, 6}}) {
    Stroke(c, v(from), v(to));
  }
  TexWrite("\\Blue{");
  for (int k : {1, 5, 3}) HiddenEdge(c, v(k), v(4));
  TexWrite("}");
  // The body axes run past the box: y and z from their vertices, x from
  // where it leaves the top face (it runs across it beyond A).
  const double k1 = b.ey[1] / 5, k2 = b.ez[1] / 10;
  const double xOut = std::min(25 * k1 / 3, 25 * k2) + 8;
  const Pt xEnd{v(6)[0] + xOut, v(6)[1] + xOut}, yEnd{v(5)[0] + 12, v(5)[1] + 6},
      zEnd{v(1)[0] - 6, v(1)[1] + 12};
  TexWrite("\\Red{");
  for (const Pt& end : {zEnd, yEnd, xEnd}) Stroke(c, {0, 0}, end);
  TexWrite("}");
  for (int i = 1; i <= 3; ++i) {
    DrawDisk(v(at[i])[0], v(at[i])[1], 4);
    c.boxes.push_back({v(at[i])[0] - 2.5, v(at[i])[1] - 2.5, v(at[i])[0] + 2.5, v(at[i])[1] + 2.5});
  }
  const std::string color = LabelColor;
  LabelColor = "\\Black";
  // A capital letter is wider than a digit or a small one.
  constexpr double kCapital = 6.5;
  c.boxes.push_back(Clearance::LabelRect(-10, -2, kCapital));
  PutLabel("$O$", -10, -2);
  c.Put("$A$", v(6), {4, 5, 6, 3, 7}, kCapital);
  c.Put("$B$", v(2), {4, 3, 2, 5}, kCapital);
  c.Put("$C$", v(7), {0, 7, 1, 6}, kCapital);
  c.Put("$x$", xEnd, {2, 1, 3, 0, 4});
  c.Put("$y$", yEnd, {0, 7, 1, 6});
  c.Put("$z$", zEnd, {0, 1, 2, 4});
  LabelColor = color;
  // The masses' numbers: away from the box's middle first.
  const Pt middle{v(3)[0] / 2, v(3)[1] / 2};
  for (int i = 1; i <= 3; ++i) {
    const Pt p = v(at[i]);
    c.Put(std::string("$") + static_cast<char>('0' + i) + "$", p,
          DirectionsAround(std::atan2(p[1] - middle[1], p[0] - middle[0])));
  }
}

}  // namespace

int SumOfSquares(int a, int b) { return a * a + b * b; }

void Dynamics19Head() {
  VariantBoxWidth = 160;
  TexWriteLnAns("\\tabcolsep=2pt");
  OpenAnswerTable(18);
  TexWriteLnAns(
      "\\No\\ru &\\mc{$\\omega_x$}&\\mc{$\\omega_y$}&\\mc{$\\omega_z$}&\\mc{$J_x$}&\\mc{$J_y$}"
      "&\\mc{$J_z$}&\\mc{$J_{xy}$}&\\mc{$J_{xz}$}&\\mc{$J_{yz}$}&\\mc{$J_{x0}$}&\\mc{$J_{y0}$}"
      "&\\mc{$J_{z0}$}&\\mc{$J_{xy0}$}&\\mc{$J_{xz0}$}&\\mc{$J_{yz0}$}&\\ \\ \\ $T$ \\\\\\hline");

  // The fixed axes; the box, its labels and the body axes are drawn by each
  // variant with its sides' proportions.
  TexWriteLn("\\newsavebox{\\ris}\\sbox{\\ris}{%");
  TexWrite("\\Blue{");
  DrawLine(0, 0, 0, 65);
  DrawLine(0, 0, -15, -15);
  DrawLine(0, 0, 60, 0);
  LabelColor = "\\Blue";
  PutLabel("$y'$", 58, 3);
  PutLabel("$z'$", 3, 62);
  PutLabel("$x'$", -19, -15);
  TexWrite("}}");
  LabelColor = "\\Brown";
  TexWriteLn(
      " Движение прямоугольного параллелепипеда массой $m_0$ вокруг точки, закрепленной в "
      "начале координат, задано углами Эйлера.  В вершинах параллелепипеда закреплены три "
      "точки с массами $m_1$, $m_2$ и $m_3$. Найти кинетическую энергию системы при $t=0$. "
      "Массы даны в килограммах, размеры --- в метрах.  \\\\");
}

void Dynamics19Variant() {
  BinaryDigits b6, b7;
  ToBinaryDigits(VariantParam6, b6);
  ToBinaryDigits(static_cast<byte>(VariantParam7), b7);
  const int ay = b7[1] + b6[5] + 1, az = b7[2] + b7[3] + 1, ax = b7[3] + 2 * b6[1] + 3;
  const int o = b6[4] + b6[5] + 2 * b7[1] + 1, m0 = 12 * o;
  int mass[4] = {0, b6[1] + b7[1] + 1, b6[2] + b7[2] + 1, b6[3] + b7[3] + 1};
  mass[2] += b6[4] + 2 * b7[4] + 1;
  const int g = 2 * (b7[5] + b6[6] + 1), h = (1 - 2 * b6[6]) * (b7[6] + 1);
  int q = VariantParam5 + b7[4] - 3;
  if (q == 0) q = 5;

  // Three different vertices.
  if (VariantParam2 == VariantParam1) VariantParam2 = VariantParam2 == 7 ? 1 : VariantParam2 + 1;
  while (VariantParam3 == VariantParam1 || VariantParam3 == VariantParam2) {
    VariantParam3 = VariantParam3 == 7 ? 1 : VariantParam3 + 1;
  }
  const int at[4] = {0, VariantParam1, VariantParam2, VariantParam3};

  // The box about the body axes through O: m₀(b² + c²)/3 and m₀ab/4.
  const int jx0 = 4 * o * (ay * ay + az * az), jy0 = 4 * o * (ax * ax + az * az),
            jz0 = 4 * o * (ax * ax + ay * ay);
  const int jxy0 = 3 * o * ax * ay, jxz0 = 3 * o * ax * az, jyz0 = 3 * o * ay * az;

  BeginPicture(100, 97, -45, -25);
  PutBox("ris", 0, 0);
  DrawBoxWithMasses(ScaleBox(ax, ay, az), at);
  EndPicture();

  int jx = jx0, jy = jy0, jz = jz0, jxy = jxy0, jxz = jxz0, jyz = jyz0;
  for (int i = 1; i <= 3; ++i) {
    const int mu = mass[i];
    const int x = kVertexX[at[i] - 1] * ax, y = kVertexY[at[i] - 1] * ay,
              z = kVertexZ[at[i] - 1] * az;
    jx += mu * SumOfSquares(y, z);
    jy += mu * SumOfSquares(x, z);
    jz += mu * SumOfSquares(x, y);
    jxy += mu * x * y;
    jxz += mu * x * z;
    jyz += mu * y * z;
  }

  if (ay == az) {
    TexTextNum2Ln("\\vskip1pt\\small $AB=AC=", "$, $OA=", "$,\\\\ ", ay, ax);
  } else {
    TexTextNum3Ln("\\vskip1pt\\small $AB=", "$, $AC=", "$, $OA=", "$,\\\\ ", az, ay, ax);
  }
  TexTextNumLn("$m_0=", "$, ", m0);
  if (mass[2] == mass[1] && mass[2] != mass[3]) {
    TexTextNum2Ln("$m_1=m_2=", "$, $m_3=", "$,  ", mass[1], mass[3]);
  } else {
    for (int i = 1; i <= 3; ++i) TexTextNum2Ln("$m_", "=", "$, ", i, mass[i]);
  }

  const double pi = std::numbers::pi, r2 = std::sqrt(2.0);
  const std::string psiText = kPsiText[VariantParam5 - 1];
  double phi0 = 0, theta0 = 0, phiRate = 0, psiRate = 0, thetaRate = 0;
  switch (VariantParam4) {
    case 1:
      WriteCoefTerm("\\\\ $\\varphi=", "\\,t+\\pi/2$, \\ ", 2 * g);
      TexWrite("$\\psi=" + psiText + "$, \\ ");
      WriteCoefTerm("$\\theta=", "\\,t+\\pi/3$. ", 2 * h);
      phi0 = pi / 2, theta0 = pi / 3, phiRate = 2 * g, thetaRate = 2 * h;
      break;
    case 2:
      WriteCoefTerm("\\\\ $\\varphi=", "t$, \\ ", g);
      WriteCoefTerm("$\\psi=", "\\,t+" + psiText + "$, \\ ", 2 * h);
      TexWrite("$\\theta=\\pi/2$. ");
      theta0 = pi / 2, phiRate = g, psiRate = 2 * h;
      break;
    case 3:
      WriteCoefTerm("\\\\ $\\varphi=", "\\sqrt{2}\\,t+\\pi/4$, \\ ", g);
      TexWrite("$\\psi=" + psiText + "$, \\ ");
      WriteCoefTerm("$\\theta=", "\\,t+\\pi/3$. ", 2 * h);
      phi0 = pi / 4, theta0 = pi / 3, phiRate = r2 * g, thetaRate = 2 * h;
      break;
    case 4:
      WriteCoefTerm("\\\\ $\\varphi=", "\\,t$, \\ ", 2 * h);
      WriteCoefTerm("$\\psi=", "\\sqrt{2}\\,t$, \\ ", g);
      TexWrite("$\\theta=\\pi/4$. ");
      theta0 = pi / 4, phiRate = 2 * h, psiRate = r2 * g;
      break;
    default:
      WriteCoefTerm("\\\\ $\\varphi=", "\\,t+\\pi/4$, \\ ", g);
      WriteCoefTerm("$\\psi=", "t$, \\ ", 2 * q);
      WriteCoefTerm("$\\theta=", "\\sqrt{2}\\,t$. ", 2 * h);
      phi0 = pi / 4, phiRate = g, psiRate = 2 * q, thetaRate = 2 * r2 * h;
      break;
  }
  TexWrite("\\vskip 7pt ");

  const BodyRates w = EulerBodyRates(phi0, theta0, phiRate, psiRate, thetaRate);
  const double energy = 0.5 * (jx * w.x * w.x + jy * w.y * w.y + jz * w.z * w.z -
                               2 * jxy * w.x * w.y - 2 * jxz * w.x * w.z - 2 * jyz * w.y * w.z);
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (double v : {w.x, w.y, w.z}) row += "&" + Str(v, 8, 2);
  for (int v : {jx, jy, jz, jxy, jxz, jyz, jx0, jy0, jz0, jxy0, jxz0, jyz0}) row += "&" + Str(v, 8);
  row += "&" + Str(energy, 8, 1);
  TexWriteAns(row);
}
