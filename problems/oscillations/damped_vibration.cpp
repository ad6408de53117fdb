// Damped vibration of a load on two springs before and after a change of the
// design ("Колебания" tab, problem 6).
#include "problems/oscillations/damped_vibration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/blocks.h"
#include "figures/figstate.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The load on the floor (y = 0), springs at the heights the layouts give;
// a "Pruzina" spring with its leads spans x - 5 .. x + 50.
void DrawDampedFigure(int p1) {
  // The left wall's hatching reaches 4 left of x = 0: the picture's margin
  // holds it inside a ticket's narrow frame.
  BeginPicture(120, 50, -6, -15);
  BlockCentered = 0;
  double blockX = 55, blockH = 16, right = 0;
  switch (p1) {
    case 1:
      DrawSpringPruzina("$c_1$", 5, 8);
      DrawSpringPruzina("$c_2$", 90, 8);
      DrawLine(75, 8, 85, 8);
      right = 140;
      break;
    case 2:
      DrawSpringPruzina("$c_1$", 5, 5);
      DrawSpringPruzina("$c_2$", 5, 25);
      blockH = 30;
      break;
    default:
      DrawSpringPruzina("$c_1$", 5, 8);
      DrawSpringPruzina("$c_2$", 60, 8);
      blockX = 110;
      break;
  }
  DrawBlock(10, blockX, 0, 0, 20, blockH);
  TexWriteLn();
  if (right > 0) PutHatchLR(1, right, 0, 20);
  PutHatchUD(-1, 0, 0, std::max(right, blockX + 20));
  PutHatchLR(-1, 0, 0, 32);
  EndPicture();
}

// The new reduced stiffness for change v (1..4) and its text.
double ChangedStiffness(int v, bool series, double c1, double c2, double f, double u) {
  switch (v) {
    case 1:
      TexWrite(series ? "\\\\ Снять пружину 2 и соединить груз с пружиной 1."
                      : "\\\\ Снять пружину 2.");
      return c1;
    case 2:
      TexWrite(f == 3 ? "\\\\ Увеличить жесткость пружины 1 втрое."
                      : "\\\\ Увеличить жесткость пружины 1 вдвое.");
      return series ? f * c1 * c2 / (c2 + f * c1) : f * c1 + c2;
    case 3:
      TexTextNumLn("\\\\ Уменьшить жесткость пружины 2 на ", "\\%.", (1 - u) * 100);
      return series ? u * c1 * c2 / (u * c2 + c1) : c1 + u * c2;
    default:
      TexWrite(series ? "\\\\ Пружину 1 заменить жестким стержнем." : "\\\\ Снять пружину 1.");
      return c2;
  }
}

// The key's term "+a t" or "-a\\sin kt", following another: a coefficient
// that prints as 1 is left out, one that prints as 0 drops the term.
void WriteKeyTerm(double a, const std::string& factor) {
  TexWriteAns(SignedTermText(a, factor, {.times = ""}));
}

}  // namespace

DampedMotion ClassifyDampedMotion(double n, double kNew) {
  if (std::abs(n - kNew) <= 1e-9 * std::max(n, kNew)) return {DampedRegime::kCritical, 0};
  if (n < kNew) return {DampedRegime::kOscillatory, std::sqrt(kNew * kNew - n * n)};
  return {DampedRegime::kAperiodic, std::sqrt(n * n - kNew * kNew)};
}

void Oscillations06Head() {
  VariantBoxWidth = 160;
  TexWriteAns("\\tabcolsep=3pt");
  OpenAnswerTable(8);
  TexWriteLn(
      " Известен закон $x(t)$ движения груза массой $m$ по горизонтальной плоскости, "
      "оказывающей сопротивление, пропорциональное скорости.  Определить закон движения груза с "
      "теми же начальными условиями после внесения в конструкцию определенных изменений ($x$ --- в "
      "метрах, $t$ --- в секундах). Массой "
      "пружин пренебречь. ");
  TexWriteLn(
      "\\vskip2mm {\\small В ответах: начальные данные, приведенная жесткость пружин $c$, "
      "жесткости $c_1$, $c_2$,  собственная частота $k$  и собственная частота $\\tilde k$ после "
      "внесения изменения.\\par}\\vskip2mm ");
  TexWriteLnAns(
      "\\No\\rule{0pt}{14pt}   &$ x_0$,\\  м & $\\dot x$, м/с & $ c$,\\  Н/м &$ c_1$,\\  Н/м &$ "
      "c_2$,\\  Н/м &  $k$, \\mbox{с}$^{-1}$ & $\\tilde k$, \\mbox{с}$^{-1}$ &$x(t)$, м\\\\ \\hline");
}

void Oscillations06Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int p7 = VariantParam7;
  const double n = p4 + 4, k1 = VariantParam5 + 3, m = VariantParam6;
  const int b = p3 == 5 ? 6 : p3 - 5;
  const double x0 = p2 == std::abs(b) ? p2 + 1 : p2;
  const double a = p7 + 1 > 4 ? 2 : p7 + 1;
  const int v = p7 > 5 ? p7 - 5 : 1;
  const double v0 = b * k1 - x0 * n;
  const double k = std::sqrt(n * n + k1 * k1), c = m * k * k;
  const bool series = p1 == 3;
  const double c1 = series ? c * (a + 1) : c * a / (a + 1);
  const double c2 = series ? c * (a + 1) / a : c - c1;

  DrawDampedFigure(p1);
  TexTextNumLn("\\vskip2mm $x(t)=e^{-", "t}(", n);
  WriteCoef(x0);
  TexTextNumLn("\\cos", "t", k1);
  WriteSignedCoefLn(b);
  TexTextNumLn("\\sin", "t)$\\\\", k1);
  TexTextNum2Ln("$m=", "$~кг, $c_1=", "c_2$ ", m, a);
  const double f = p3 == p4 ? 3 : 2, u = 1 - 0.1 * p4;
  const double cNew = ChangedStiffness(v, series, c1, c2, f, u);
  const double kNew = std::sqrt(cNew / m);
  const DampedMotion motion = ClassifyDampedMotion(n, kNew);

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(x0, 7, 1) + "&" +
              Str(v0, 7, 1) + "&" + Str(c, 7, 1) + "&" + Str(c1, 7, 3) + "&" + Str(c2, 7, 3) +
              "&" + Str(k, 7, 3) + "&" + Str(kNew, 7, 3));
  if (motion.regime == DampedRegime::kCritical) {
    TexTextNum2LnAns("& $e^{-", "t}(", "", n, x0);
    WriteKeyTerm(x0 * n + v0, "t");
  } else {
    const bool waves = motion.regime == DampedRegime::kOscillatory;
    TexTextNumAns("& $e^{-", "t}(", n);
    WriteCoefAns(x0);
    TexTextNumAns(waves ? "\\cos " : "\\ch ", "t", motion.k2);
    WriteKeyTerm((x0 * n + v0) / motion.k2,
                 (waves ? "\\sin" : "\\sh") + FmtReal2(motion.k2) + "t");
  }
  TexWriteAns(")$");
  // The kind of change and the regime stay in the source for the teacher; as
  // comments they leave the student's page, which would give the answer away.
  TexTextNumLn("%i8=", ", ", v);
  TexTextNumLn("%tip=", ", ", static_cast<int>(motion.regime));
}
