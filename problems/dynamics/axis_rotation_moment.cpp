// The moment of the forces on a body with three point masses turning about
// the fixed z axis, at t = 0 ("Динамика" tab, problem 26).
#include "problems/dynamics/axis_rotation_moment.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The system's J_xz, J_yz, J_z per unit multiplier, by inertia row 1..24.
const int kSystemInertiaTable26[3][24] = {
    {1, 1, 2, 2, 2, 3, 4, 4, 6, 1, 2, 2, 3, 8, 8, 8, 9, 12, 12, 4, 17, 14, 12, 7},
    {2, 4, 3, 4, 6, 6, 4, 8, 6, 12, 5, 10, 4, 9, 11, 16, 18, 12, 15, 8, 20, 18, 16, 14},
    {2, 8, 6, 4, 9, 6, 7, 8, 7, 12, 14, 11, 12, 12, 16, 16, 18, 14, 16, 19, 20, 21, 21, 22},
};

// The laws f_j, with f″(0) and f′(0): the body turns with ω = c·f′(0) at t = 0.
const RotationLaw kLaws[15] = {
    {"te^{t/2}", 1, 1},           {"\\cos(t)", -1, 0},        {"\\sqrt{2t+1}/(t+1)", -1, 0},
    {"t(1+t/2)", 1, 1},           {"\\ln(1+t)", -1, 1},       {"t\\ln(1+t/2)", 1, 0},
    {"t\\sqrt{t+1}", 1, 1},       {"t\\sin(t/2)", 1, 0},      {"t/(1-t/2)", 1, 1},
    {"\\sin(t)/(1-t/2)", 1, 1},   {"e^t/(t+1)", 1, 0},        {"e^t/(t^2+1)", -1, 1},
    {"te^{2t}", 4, 1},            {"t^2\\cos(t)", 2, 0},      {"t\\sin(2t)", 4, 0},
};

// Positions (x, y) of m₁ (1..7) and of m₂, m₃ (1..4).
const int kFirstMassAt[7][2] = {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 2}, {0, -1}};
const int kUpperMassAt[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

int SumOfSquares2(int a, int b) { return a * a + b * b; }

struct Dashes {
  int n;
  double x1, y1, x2, y2;
};

// A mass's disk centre and the place of its letter, the first tried.
struct MassMark {
  double x, y, labelX, labelY;
};

// m₁ in the plane z = 0: its dashed lines come before its disk.
MassMark DrawFirstMass(int at) {
  static const double kDisk[7][2] = {{-10, -10}, {-20, -20}, {22, 0}, {44, 0},
                                     {12, -10},  {24, -20},  {-22, 0}};
  static const double kLabel[7][2] = {{-10, -18}, {-20, -28}, {24, 3}, {43, 4},
                                      {12, -18},  {24, -28},  {-33, 4}};
  if (at == 5) {
    DrawDashedLine(8, 12, -10, -10, -10);
    DrawDashedLine(8, 12, -10, 22, 0);
  } else if (at == 6) {
    DrawDashedLine(10, -20, -20, 24, -20);
    DrawDashedLine(10, 44, 0, 24, -20);
  }
  DrawDisk(kDisk[at - 1][0], kDisk[at - 1][1], 4);
  return {kDisk[at - 1][0], kDisk[at - 1][1], kLabel[at - 1][0], kLabel[at - 1][1]};
}

// m₂ (level 1, z = 1) or m₃ (level 2, z = 2) at position at; a line down to
// the floor is left out for m₂ when m₃ stands right above it (m₃'s own line
// covers it).
MassMark DrawUpperMass(int level, int at, int m3At) {
  const int x = kUpperMassAt[at - 1][0], y = kUpperMassAt[at - 1][1];
  const double dx = 22.0 * y - 10 * x, dy = 22.0 * level - 10 * x;
  const double zTop = 22.0 * level;
  static const double kLabelShift[4][2] = {{4, -3}, {-15, 0}, {3, -1}, {3, -3}};
  DrawDisk(dx, dy, 4);
  const MassMark mark{dx, dy, dx + kLabelShift[at - 1][0], dy + kLabelShift[at - 1][1]};
  if (at == 1) return mark;
  const int down = level == 1 ? 6 : 9;
  const double floorY = at == 4 ? 0 : -10;
  if (level == 2 || m3At != at) DrawDashedLine(down, dx, dy, dx, floorY);
  DrawDashedLine(level == 2 && at == 3 ? 9 : 6, dx, dy, 0, zTop);
  if (at == 3) {
    DrawDashedLine(8, 12, -10, -10, -10);
    DrawDashedLine(5, 12, -10, 22, 0);
  }
  return mark;
}

// The masses' letters, put after every line is drawn: m₃'s line down can
// pass by m₂'s letter, which then moves beside its disk.
void LabelMasses(const MassMark (&marks)[3]) {
  // The picture's box is narrower than the axes it shows.
  {
    FigureLabels numbers(false);
    // A mass's disk keeps the z axis's numbers a stroke's distance off, as
    // its rim would: an octagon round it.
    for (const MassMark& m : marks) {
      constexpr double kRim = 2.2;
      for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4, b = a + std::numbers::pi / 4;
        numbers.Stroke(m.x + kRim * std::cos(a), m.y + kRim * std::sin(a), m.x + kRim * std::cos(b),
                       m.y + kRim * std::sin(b));
      }
    }
    // The x and z axes' numbers stand left of their ticks, where a mass on
    // the axis sits or a dashed line from a mass ends: farther left when
    // either comes near. Each: the number, its tick, its offset.
    struct Number {
      const char* text;
      double x, y, ox, oy;
    };
    static const Number kNumbers[] = {{"1", 0, 22, -6, -2},
                                      {"2", 0, 44, -6, -2},
                                      {"1", -10, -10, -6, -1},
                                      {"2", -20, -20, -7, -1}};
    for (const Number& n : kNumbers) {
      double next[10];
      for (int k = 0; k < 5; ++k) next[2 * k] = n.ox - 0.5 * (k + 1), next[2 * k + 1] = n.oy;
      numbers.Put("\\scriptsize " + LabelColor + "{" + n.text + "}", n.x, n.y, n.ox, n.oy, next, 0,
                  0);
    }
  }
  FigureLabels labels(false);
  for (const MassMark& m : marks) labels.Anchor(m.x, m.y);
  const char* const kNames[3] = {"$m_1$", "$m_2$", "$m_3$"};
  for (int k = 0; k < 3; ++k) {
    const MassMark& m = marks[k];
    labels.Put("\\scriptsize " + LabelColor + "{" + kNames[k] + "}", m.x, m.y, m.labelX - m.x,
               m.labelY - m.y, 2, 3, true);
  }
}

}  // namespace

const RotationLaw& RotationLawOf(int j) { return kLaws[j - 1]; }

void Dynamics26Head() {
  VariantBoxWidth = 155;
  OpenAnswerTable(9);
  TexWriteLn("\\newsavebox{\\ris}\\sbox{\\ris}{%");
  DrawLine(0, 0, 0, 55);
  DrawLine(0, 0, -30, -30);
  DrawLine(-30, 0, 60, 0);
  PutLabel("$y$", 58, 3);
  PutLabel("$z$", 3, 51);
  PutLabel("$x$", -34, -30);
  for (double at : {-10.0, -20.0}) DrawLatexLine(1, 0, at - 1, at, 2);
  for (double at : {22.0, 44.0, -22.0}) DrawLatexLine(0, 1, at, -1, 2);
  for (double at : {22.0, 44.0}) DrawLatexLine(1, 0, -1, at, 2);
  PutLabel("1", 21, -8);
  PutLabel("2", 43, -8);
  // Left of its tick: the x axis's "1" stands at its lower right.
  PutLabel("-1", -29.5, -8);
  TexWrite("}");
  TexWriteLnAns(
      "\\No & $J_{xz}$ & $J_{yz}$ & $J_{z}$ & $M_x$ & $M_y$ & $M_z$ & $\\varepsilon$&$M_0$ "
      "\\\\\\hline");
  // The unit stays out of math mode, whose fonts have no Cyrillic letters.
  TexWriteLn(
      " Твердое тело вращается вокруг оси $z$ по закону $\\varphi=\\varphi(t)$.  Даны моменты "
      "инерции тела (кг$\\cdot$м$^2$) и координаты (в метрах) трех точек с массами $m_1=1$~кг, "
      "$m_2=2$~кг и $m_3=3$~кг. Найти момент равнодействующей сил, приложенных к телу "
      "относительно начала координат, при $t=0$ (в Н$\\cdot$м).\\\\");
}

void Dynamics26Variant() {
  // Positions that would give a body with too little to find are moved.
  byte& p1 = VariantParam1;
  byte& p2 = VariantParam2;
  byte& p3 = VariantParam3;
  if (p1 == 5 && p2 == 3 && p3 == 3) p1 = 2;
  if (p1 == 3 && p2 == 4 && p3 == 4) p1 = 6;
  if (p1 == 1 && p2 == 2 && p3 == 2) p1 = 4;
  if (p1 <= 2 && p2 <= 2 && p3 <= 2) p2 = 4;
  const auto in14 = [](int p) { return p == 1 || p == 4; };
  const auto in13 = [](int p) { return p == 1 || p == 3; };
  if ((p1 == 3 || p1 == 4 || p1 == 7) && in14(p2) && in14(p3)) p2 = 2;
  if ((p1 == 5 || p1 == 6) && in13(p2) && in13(p3)) p1 = 4;

  BeginPicture(40, 95, -37, -29);
  PutBox("ris", 0, 0);
  const MassMark marks[3] = {DrawFirstMass(p1), DrawUpperMass(1, p2, p3),
                             DrawUpperMass(2, p3, p3)};
  LabelMasses(marks);
  EndPicture();

  const int x1 = kFirstMassAt[p1 - 1][0], y1 = kFirstMassAt[p1 - 1][1];
  const int x2 = kUpperMassAt[p2 - 1][0], y2 = kUpperMassAt[p2 - 1][1], z2 = 1;
  const int x3 = kUpperMassAt[p3 - 1][0], y3 = kUpperMassAt[p3 - 1][1], z3 = 2;
  const int k = VariantParam4 - 1;
  const int txz = kSystemInertiaTable26[0][k], tyz = kSystemInertiaTable26[1][k],
            tz = kSystemInertiaTable26[2][k];
  // The smallest multiple of the system's values that leaves the body itself
  // a positive moment of inertia.
  const int pointsXz = 2 * x2 * z2 + 3 * x3 * z3, pointsYz = 2 * y2 * z2 + 3 * y3 * z3;
  const int pointsZ = SumOfSquares2(x1, y1) + 2 * SumOfSquares2(x2, y2) + 3 * SumOfSquares2(x3, y3);
  int h = 1;
  while (h * tz - pointsZ <= 0) ++h;
  const int jxz = h * txz, jyz = h * tyz, jz = h * tz;

  const RotationLaw& law = kLaws[VariantParam5 - 1];
  const int c = VariantParam6;
  TexWrite("\\hfill\\parbox[b]{100pt}{\\small\\hfill $\\varphi=");
  WriteLeadingTerm(c, std::string(law.text) + "$,\\\\");
  TexTextNum3Ln("\\phantom{m}\\hfill $J_{xz}=", "$,\\\\[2pt] \\phantom{m}\\hfill$J_{yz}=",
                "$,\\\\[2pt]\\phantom{m}\\hfill $J_{z}=", "$.\\\\ \\rule{0pt}{22pt}}\\vskip5pt",
                h * txz - pointsXz, h * tyz - pointsYz, h * tz - pointsZ);

  // K = ω(−J_xz, −J_yz, J_z) in the turning axes, so dK/dt adds ω × K.
  const int eps = law.q * c, omega = law.rate * c, w2 = omega * omega;
  const int mx = -jxz * eps + jyz * w2, my = -jyz * eps - jxz * w2, mz = jz * eps;
  std::string row = " " + std::to_string(FirstVariantNo + VariantIndex - 1);
  row += "& $" + Str(jxz, 8) + "$&  $" + Str(jyz, 8) + "$& $" + Str(jz, 8);
  for (int v : {mx, my, mz, eps}) row += "$ & $" + Str(v, 8);
  row += "$ & $" + Str(Hypot3(mx, my, mz), 8, 0) + "$";
  TexWriteAns(row);
}
