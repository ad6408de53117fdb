// Two rolling cylinders held by springs of one stiffness ("Колебания" tab, problem 4).
#include "problems/oscillations/rolling_cylinders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The free spring box "pruzhi" is 18 units long; the cylinders stand 18
// units apart and 18 units from the walls, so each spring spans its gap.
constexpr double kGap = 18;

// Places everything from the left wall at x = 0: x1 and x2 are the centres and x3 the right wall.
// Each layout gives rA + rB = 24, so x3 = 3 * 18 + 2 * 24 = 102, the width given to the ground box
// "OsnPruz"; other radii would leave the wall off the end of the ground.
void DrawCylinders(const CylinderLayout& l, int p1, int p2, int p3, int p4) {
  const double x1 = kGap + l.rA, x2 = x1 + l.rA + l.rB + kGap, x3 = x2 + l.rB + kGap;
  BeginPicture(120, 50, -28, -5);
  PutBox("OsnPruz", 0, 0);
  TexWriteLn();
  DrawDoubleCircle(static_cast<byte>(2 * l.rA), 1, x1, l.rA);
  DrawDoubleCircle(static_cast<byte>(2 * l.rB), 1, x2, l.rB);
  PutBlueLabel("$A$", x1 - 2, 2 * l.rA + 2);
  PutBlueLabel("$B$", x2 - 3, 2 * l.rB + 3);
  TexWriteLn("% цил");
  // A pin is drawn only where two springs meet at the top of one cylinder; p1 and p2 place the
  // springs on A, p3 and p4 those on B.
  if (p1 == 2 && p2 == 2) DrawCircle(x1, 2 * l.rA, 1);
  if (p3 == 2 && p4 == 2) DrawCircle(x2, 2 * l.rB, 1);
  const double top = std::max(2 * l.rA, 2 * l.rB) + 4;
  if (p1 != 3) {
    PutBox("pruzhi", 0, l.hA);
    // The spring ends level with the rim, so this line carries it on to the vertical through A's
    // centre.
    DrawLine(kGap, l.hA, x1, l.hA);
    TexWriteLn();
    PutHatchLR(-1, 0, 0, top);
  }
  DrawSpringBetween(x1, x2, l.h, l.rA, kGap);
  TexWriteLn();
  DrawSpringBetween(x2, x3, l.hB, l.rB, kGap);
  TexWriteLn();
  PutHatchLR(1, x3, 0, top);
  EndPicture();
}

}  // namespace

// The joining spring must be level, so rA * p2 = rB * p3. For p2 = 1, p3 = 2 the radii 16 and 8
// put h = 16 at A's centre and B's top.
CylinderLayout SetCylinderLayout(int p1, int p2, int p3, int p4) {
  CylinderLayout l;
  if (p3 == 2 && p2 == 1) l.rA = 16;
  if (p3 == 1 && p2 == 2) l.rA = 8;
  // The cast comes before the division because p2 / p3 in integers would turn 1/2 into 0.
  l.rB = static_cast<int>(Round(static_cast<double>(p2) / p3 * l.rA));
  // A zero height also makes qL zero below, which drops the left spring from cxx.
  l.hA = p1 == 3 ? 0 : l.rA * p1;
  l.h = l.rA * p2;
  l.hB = l.rB * p4;
  return l;
}

CylinderFrequencies SolveCylinderFrequencies(const CylinderLayout& l, int c, int mA, int mB) {
  CylinderFrequencies f;
  // A spring at height h on a cylinder of radius r rolling without slipping
  // stretches by h/r times the centre's displacement.
  const double qA = static_cast<double>(l.h) / l.rA, qB = static_cast<double>(l.h) / l.rB;
  const double qL = static_cast<double>(l.hA) / l.rA, qR = static_cast<double>(l.hB) / l.rB;
  // Rolling adds half the mass to the inertia of a uniform cylinder: m + m/2.
  f.axx = 1.5 * mA;
  f.ass = 1.5 * mB;
  f.cxx = c * qA * qA + c * qL * qL;
  f.css = c * qR * qR + c * qB * qB;
  // The joining spring stretches by qB * s - qA * x, hence the minus sign.
  f.cxs = -c * qA * qB;
  const double a = f.axx, b = f.ass;
  // Written as a sum of squares, the discriminant can't turn negative for positive masses.
  const double d = std::sqrt(std::pow(a * f.css - b * f.cxx, 2) + 4 * a * b * f.cxs * f.cxs);
  f.wBig = std::sqrt((a * f.css + b * f.cxx + d) * 0.5 / a / b);
  f.wSmall = std::sqrt((a * f.css + b * f.cxx - d) * 0.5 / a / b);
  // With c = 6, masses 2 and 4 and all four springs' places at the centres, this gives 18, 108,
  // 108, reduced to 1, 6, 6.
  int k[3] = {static_cast<int>(Round(a * b)), static_cast<int>(Round(a * f.css + b * f.cxx)),
              static_cast<int>(Round(f.cxx * f.css - f.cxs * f.cxs))};
  NormalizeIntVector(k);
  f.k4 = k[0];
  f.k2 = k[1];
  f.k0 = k[2];
  return f;
}

void WriteCylinderFrequencies(const CylinderFrequencies& f) {
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (double x : {f.axx, f.ass, f.cxx, f.cxs, f.css}) row += "&" + Str(x, 7, 0);
  // The dollar sign opened here is closed by "=0$" in the last call.
  row += "&" + Str(f.wSmall, 7, 3) + "&" + Str(f.wBig, 7, 3) + "& $";
  TexWriteAns(row);
  WriteCoefAns(f.k4);
  TexWriteAns("\\omega^4-");
  WriteCoefAns(f.k2);
  TexWriteAns("\\omega^2");
  TexTextNumAns("+", "=0$", f.k0);
}

// Must run before any variant, since the figures use the boxes defined here.
void Oscillations04Head() {
  VariantBoxWidth = 180;
  DefineHatchBox(102, -1, "OsnPruz", 0, 0);
  DefineSpringBox(3, 3, 2, 3, 3);
  OpenAnswerTable(8);
  TexWriteLn(
      " Механическая  система  с  двумя  степенями     свободы  состоит  из двух однородных  "
      "цилиндров и нескольких линейно упругих пружин с одинаковой жесткостью \\ $c$. Цилиндры  "
      "катаются без  проскальзывания  и  сопротивления  по  горизонтальной  поверхности,   "
      "пружины в положении равновесия  не  имеют  предварительного  напряжения.   Массой пружин "
      "пренебречь. Определить частоты собственных колебаний системы (в рад/с).");
  TexWriteLn(
      " В ответах даны инерционные коэффициенты и частота $\\omega $. Обобщенные координаты $x$ "
      "и $s$ --- линейные перемещения центров цилиндров вправо.\\par");
  TexWriteLnAns(
      R"(   &$ a_{xx}  $&$   a_{ss} $&$   c_{xx}  $&$   c_{xs}  $&$   c_{ss}  $&$\omega_1 $)"
      R"(&$\omega_2 $ & Уравнение частот\\ \hline)");
  CiteTextbookA(336);
}

void Oscillations04Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  // Even masses keep 1.5 * m whole, so the coefficients lose nothing when printed without
  // decimals.
  const int c = VariantParam6, mA = 2 * p4, mB = mA + 2 * VariantParam7;
  const CylinderLayout layout = SetCylinderLayout(p1, p2, p3, p4);

  // The "{\small" group opened here is closed after the stiffness.
  TexTextNumLn("{\\small $m_A{=}", "$~кг, ", mA);
  TexTextNumLn("$m_B{=}", "$~кг, ", mB);
  TexTextNumLn("$c{=}", "$~Н/м.}\\par ", c);
  DrawCylinders(layout, p1, p2, p3, p4);
  WriteCylinderFrequencies(SolveCylinderFrequencies(layout, c, mA, mB));
  TexWrite("\\vskip1pt");
}
