// Spherical motion: the kinetic energy of a box with three point masses at
// its vertices, turning about its vertex O ("Динамика" tab, problem 19).
#include "problems/dynamics/box_kinetic_energy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/dynamics/euler_equations.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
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

// The box drawn with the proportions of its sides: one metre of y and z
// runs along (10, 5) and (-5, 10), one of x as far along a receding
// direction between them (a true-length oblique view: the printed OA, AB
// and AC keep their ratios on the page), all scaled so that the box fills
// the place the fixed axes leave it (x up to 50, y up to 60).
struct DrawnBox {
  Pt ex, ey, ez;
  Pt Vertex(int k) const {
    if (k == 0) return {0, 0};
    const int X = kVertexX[k - 1], Y = kVertexY[k - 1], Z = kVertexZ[k - 1];
    return {X * ex[0] + Y * ey[0] + Z * ez[0], X * ex[1] + Y * ey[1] + Z * ez[1]};
  }
  // The least distance between two of the eight drawn vertices.
  double Closest() const {
    double out = 1e9;
    for (int i = 0; i <= 7; ++i) {
      for (int j = i + 1; j <= 7; ++j) {
        out = std::min(out, std::hypot(Vertex(i)[0] - Vertex(j)[0], Vertex(i)[1] - Vertex(j)[1]));
      }
    }
    return out;
  }
};

// The box with its x edges along the direction degrees above the level.
DrawnBox ScaleBoxAlong(int ax, int ay, int az, double degrees) {
  const double metre = std::hypot(10.0, 5.0), angle = degrees * std::numbers::pi / 180;
  const double dx = metre * std::cos(angle), dy = metre * std::sin(angle);
  const double s = std::min(50.0 / (dx * ax + 10 * ay), 60.0 / (dy * ax + 5 * ay + 10 * az));
  return {{dx * ax * s, dy * ax * s}, {10 * ay * s, 5 * ay * s}, {-5 * az * s, 10 * az * s}};
}

// The x edges at 45° unless a hidden vertex then falls near a seen one (the
// two masses there would read as one); then the direction that keeps the
// vertices farthest apart. The length stays: only the view turns.
DrawnBox ScaleBox(int ax, int ay, int az) {
  constexpr double kApart = 8;  // two disks and a number between them
  DrawnBox best = ScaleBoxAlong(ax, ay, az, 45);
  if (best.Closest() >= kApart) return best;
  for (double degrees : {55.0, 35.0, 65.0, 60.0, 40.0, 50.0}) {
    const DrawnBox b = ScaleBoxAlong(ax, ay, az, degrees);
    if (b.Closest() > best.Closest()) best = b;
  }
  return best;
}

// The eight directions (steps of 45° counter-clockwise from the right),
// nearest to the given angle first.
int DirectionNear(double angle) {
  int best = 0;
  for (int k = 1; k < 8; ++k) {
    const auto gap = [&](int d) {
      return std::fabs(std::remainder(angle - d * std::numbers::pi / 4, 2 * std::numbers::pi));
    };
    if (gap(k) < gap(best)) best = k;
  }
  return best;
}

// The \put offset from the anchor a that sets a label w units wide beside
// it in direction d, its nearest side 3 units away (the \put point on a
// half-unit grid): where the label is drawn when nothing is there.
Pt BesideOffset(Pt a, int d, double w = 4.5) {
  constexpr double kGap = 3, kHeight = 6;
  const int sx = (d % 8 == 0 || d == 1 || d == 7) ? 1 : (d >= 3 && d <= 5) ? -1 : 0;
  const int sy = (d >= 1 && d <= 3) ? 1 : (d >= 5 && d <= 7) ? -1 : 0;
  const double cx = a[0] + sx * (w / 2 + kGap), cy = a[1] + sy * (kHeight / 2 + kGap);
  return {Round((cx - w / 2) * 2) / 2.0 - a[0], Round((cy - kHeight / 2 + 0.7) * 2) / 2.0 - a[1]};
}

// The variant's box with its vertex labels, its body axes and the masses
// (the fixed axes x', y', z' are in the savebox "ris").
void DrawBoxWithMasses(const DrawnBox& b, const int (&at)[4]) {
  const auto v = [&](int k) { return b.Vertex(k); };
  const auto line = [](Pt p, Pt q) { DrawLine(p[0], p[1], q[0], q[1]); };
  for (const auto& [from, to] :
       {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 7}, {7, 6}, {6, 0}, {0, 5}, {5, 7}, {2, 6}}) {
    line(v(from), v(to));
  }
  TexWrite("\\Blue{");
  // Hidden edges: dashes about 3.5 units apart.
  for (int k : {1, 5, 3}) {
    const Pt p = v(k), q = v(4);
    const int n =
        std::max(3, static_cast<int>(Round(std::hypot(q[0] - p[0], q[1] - p[1]) / 3.5)));
    DrawDashedLine(n, p[0], p[1], q[0], q[1]);
  }
  TexWrite("}");
  // The body axes run past the box: y and z from their vertices, x from
  // where it leaves the top face (it runs across it beyond A).
  const double k1 = b.ey[1] / 5, k2 = b.ez[1] / 10;
  const double xOut = std::min(25 * k1 / 3, 25 * k2) + 8;
  // Along x, no higher than 62: its letter stands over the end, under the
  // picture's top.
  const double xLength = std::hypot(b.ex[0], b.ex[1]);
  const double xRun = std::min(xOut * std::sqrt(2.0), (62 - v(6)[1]) * xLength / b.ex[1]);
  const Pt xEnd{v(6)[0] + xRun * b.ex[0] / xLength, v(6)[1] + xRun * b.ex[1] / xLength}, yEnd{v(5)[0] + 12, v(5)[1] + 6},
      zEnd{v(1)[0] - 6, v(1)[1] + 12};
  TexWrite("\\Red{");
  for (const Pt& end : {zEnd, yEnd, xEnd}) line({0, 0}, end);
  TexWrite("}");
  for (int i = 1; i <= 3; ++i) DrawDisk(v(at[i])[0], v(at[i])[1], 4);
  // The named vertices A, B, C carry a point where no mass marks them: a
  // letter by a bare corner reads as naming the nearest mass instead.
  for (int k : {6, 2, 7}) {
    if (k != at[1] && k != at[2] && k != at[3]) DrawDisk(v(k)[0], v(k)[1], 2);
  }
  const std::string color = LabelColor;
  LabelColor = "\\Black";
  // The fixed point's ring: O's letter names it, not the mass nearest.
  DrawCircle(0, 0, 3);
  PutLabel("$O$", -10, -2);
  LabelColor = color;
  // The labels where they are drawn when free, else at the nearest free
  // place by their own vertex, axis end or mass, never nearer another
  // vertex: the body axes cross the box and its vertices crowd where a side
  // is short. Returns what the places of the numbers and the vertices'
  // letters cost together, and the dearest of them.
  // A vertex's reach: the mass's disk there, which its texts keep off.
  const auto disk = [&](int k) {
    return k == at[1] || k == at[2] || k == at[3] ? 2.0 : k == 6 || k == 2 || k == 7 ? 1.0 : 0.0;
  };
  // A capital letter is wider than a digit or a small one.
  constexpr double kCapital = 6.5;
  const Pt middle{v(3)[0] / 2, v(3)[1] / 2};
  const auto placeTexts = [&](bool numbersFirst) {
    FigureLabels labels;
    // Every vertex is a mark the other texts keep off, the hidden one too:
    // a letter where its dashes meet reads as its name. O, A, B and C are
    // named.
    for (int k = 0; k <= 7; ++k) {
      labels.Anchor(v(k)[0], v(k)[1], disk(k), k == 0 || k == 6 || k == 2 || k == 7);
    }
    double cost = 0, dearest = 0;
    const auto add = [&](double c) { cost += c, dearest = std::max(dearest, c); };
    // The masses' numbers: away from the box's middle first, off the disk,
    // by it as a vertex's letter is by its vertex.
    const auto numbers = [&] {
      for (int i = 1; i <= 3; ++i) {
        const Pt p = v(at[i]);
        const int d = DirectionNear(std::atan2(p[1] - middle[1], p[0] - middle[0]));
        const Pt o = BesideOffset(p, d);
        add(labels.PutUntouched(
            "\\scriptsize " + LabelColor + "{$" + static_cast<char>('0' + i) + "$}", p[0], p[1],
            o[0], o[1], 2, 16));
      }
    };
    // A vertex's letter where the box's edges, the x axis and a hidden edge
    // crowd round it: any clear place by it, however tight, or on a leader,
    // before one a stroke touches.
    const auto vertex = [&](const std::string& text, int k, int d) {
      const Pt o = BesideOffset(v(k), d, kCapital);
      add(labels.PutUntouched("\\scriptsize \\Black{" + text + "}", v(k)[0], v(k)[1], o[0],
                              o[1], disk(k), disk(k) + 16, true));
    };
    if (numbersFirst) numbers();
    vertex("$A$", 6, 4);
    vertex("$B$", 2, 4);
    vertex("$C$", 7, 0);
    if (!numbersFirst) numbers();
    const auto axis = [&](const std::string& text, Pt end, int d) {
      const Pt o = BesideOffset(end, d);
      labels.PutClear("\\scriptsize \\Black{" + text + "}", end[0], end[1], o[0], o[1], 0, 16);
    };
    axis("$x$", xEnd, 2);
    axis("$y$", yEnd, 0);
    axis("$z$", zEnd, 0);
    return std::pair{cost, dearest};
  };
  // The numbers first, in the nooks by their disks, which are narrower than
  // a capital; where that sends a text onto a leader or a stroke, the
  // letters first when they fare better.
  const std::size_t start = TexFile.Mark();
  const auto [numbersFirst, dearest] = placeTexts(true);
  if (dearest < FigureLabels::kLeaderCost) return;
  const std::string written = TexFile.Text().substr(start);
  TexFile.Rollback(start);
  if (placeTexts(false).first < numbersFirst) return;
  TexFile.Rollback(start);
  TexWrite(written);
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
      "точки с массами $m_1$, $m_2$ и $m_3$. Найти кинетическую энергию системы при $t=0$ (в Дж). "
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
