// Elastic equivalent at an instability point ("Искусственный интеллект" tab, problem 3).
#include "problems/aigraphs/elastic_equivalent.h"

#include <cmath>
#include <string>

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// num/den (den > 0, num >= 0) to the nearest integer, an exact half to the
// even one. Decimal halves such as 57.5 are not exact in binary, so the
// rounding is done on the integers.
int RoundRatioHalfEven(int num, int den) {
  const int q = num / den, twice = 2 * (num % den);
  if (twice > den || (twice == den && q % 2 == 1)) return q + 1;
  return q;
}

// The answer row: G*1 and G*2.
void ElasticEquivalent(const ElasticValues& v) {
  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(v.root1, 10, 4) + "&" +
                Str(v.root2, 10, 4));
}

}  // namespace

ElasticLaw BuildElasticLaw(int p1, int p2, int p3, int p4, int p5) {
  if (p1 < 1 || p1 > 5 || p2 < 1 || p2 > 5 || p4 < 1) {
    throw RunError("Упругий эквивалент: параметры вне границ");
  }
  ElasticLaw law;
  law.fKind = p1;
  law.gKind = p2;
  int alpha = p3 + 1 + (p1 == 1 ? 3 : 0);
  law.n = alpha + 1;
  if (p2 == 2 || p2 == 3) law.n = 2;
  if (p1 == 2 || p1 == 3) alpha *= 4;
  if (p1 == 4) alpha = p5 == 1 ? 2 : 1;
  law.p = p4 / 5.0;
  // 100 (3 alpha/8 + P4/10) = (75 alpha + 20 P4)/2: just above 3 alpha/8,
  // which keeps the root's argument positive.
  if (p1 == 4) law.p = RoundRatioHalfEven(75 * alpha + 20 * p4, 2) / 100.0;
  law.sigma = p5 + 1;
  if (p2 == 4) law.n = p1 + law.sigma;
  if (p1 == 5) alpha = RoundRatioHalfEven(5, p4) + p3;  // 1/p = 5/P4
  law.alpha = alpha;
  return law;
}

ElasticValues ElasticEquivalentValues(const ElasticLaw& law) {
  const double a = law.alpha, p = law.p;
  const double n = law.n, s = law.sigma;
  ElasticValues v;
  switch (law.fKind) {
    case 1:
      v.f0 = PowerReal(p, a);
      v.f1 = a * v.f0 / p;
      v.f2 = (a - 1) * v.f1 / p;
      break;
    case 2:
      v.f0 = std::sinh(a * p);
      v.f1 = a * std::cosh(a * p);
      v.f2 = a * a * v.f0;
      break;
    case 3:
      v.f0 = std::exp(a * p);
      v.f1 = a * v.f0;
      v.f2 = a * a * v.f0;
      break;
    case 4:
      v.f0 = p / (a - p);
      v.f1 = a / ((a - p) * (a - p));
      v.f2 = 2 * v.f1 / (a - p);
      break;
    default:
      v.f0 = p * std::exp(a * p);
      v.f1 = (a * p + 1) * std::exp(a * p);
      v.f2 = (a * p + 2) * a * std::exp(a * p);
      break;
  }
  switch (law.gKind) {
    case 1:
      v.g0 = PowerReal(s, n);
      v.g1 = n * v.g0 / s;
      break;
    case 2:
      v.g0 = std::sinh(n * s);
      v.g1 = n * std::cosh(n * s);
      break;
    case 3:
      v.g0 = std::exp(n * s);
      v.g1 = n * v.g0;
      break;
    case 4:
      v.g0 = s / (n - s);
      v.g1 = n / ((n - s) * (n - s));
      break;
    default:
      v.g0 = n * PowerReal(s, n) - s;
      v.g1 = n * n * PowerReal(s, n - 1) - 1;
      break;
  }
  const double m = v.f1 / v.f0;
  v.t = 4 * v.f2 / v.f0 - 3 * m * m;
  if (!(v.t >= 0)) throw RunError("Упругий эквивалент: корень из отрицательного числа");
  v.root1 = (3 * m + std::sqrt(v.t)) * (v.g0 / v.g1) / 2;
  v.root2 = (3 * m - std::sqrt(v.t)) * (v.g0 / v.g1) / 2;
  return v;
}

void AI03Head() {
  VariantBoxWidth = 180;
  // Both roots of the quadratic are keyed: the statement asks for both.
  TexWriteLn(" В точке нестабильности 2-го порядка найти оба значения упругого эквивалента $G_*$ среды ");
  TexWriteLn(
      " в соотношении $\\Delta\\sigma=G_*\\Delta p$.\\\\ Напряжение $\\sigma$ и модуль  $G_*$  --- "
      "в МПа.");
  // The condition the keys solve, and which root is which.
  TexWriteLn(
      " Закон среды имеет вид $\\dot p\\,f(p)=A\\,g(\\sigma)$; в точке нестабильности 2-го порядка "
      "$\\gamma^2-3\\gamma f'/f+3(f'/f)^2-f''/f=0$, где $\\gamma=G_*g'(\\sigma)/g(\\sigma)$, "
      "а $G_{*1}\\ge G_{*2}$~--- два корня этого уравнения.\\\\\\noindent");
  OpenAnswerTable(3);
  TexWriteLnAns("\\No &$G_{*1}$, МПа & $G_{*2}$, МПа\\\\\\hline");
}

void AI03Variant() {
  const ElasticLaw law = BuildElasticLaw(VariantParam1, VariantParam2, VariantParam3,
                                         VariantParam4, VariantParam5);
  const ElasticValues values = ElasticEquivalentValues(law);

  TexWrite("\\par");
  TexWriteLn(" $\\dot p");
  switch (law.fKind) {
    case 1: TexTextNumLn("p^", "", law.alpha); break;
    case 2: WriteCoefTerm("\\sh (", "p)", law.alpha); break;
    case 3: WriteCoefTerm("e^{", "p}", law.alpha); break;
    case 4: TexTextNumLn("p/(", "{-}p)", law.alpha); break;
    default: WriteCoefTerm("pe^{", "p}", law.alpha); break;
  }
  TexWrite("{=}A");
  switch (law.gKind) {
    case 1: TexTextNumLn("\\sigma^{", "}", law.n); break;
    case 2: TexTextNum("\\sh (", "\\sigma)", law.n); break;
    case 3: TexTextNum("e^{", "\\sigma}", law.n); break;
    case 4: TexTextNumLn("\\sigma/(", "{-}\\sigma)", law.n); break;
    default: TexTextNum2Ln("(", "\\sigma^", "{-}\\sigma)", law.n, law.n); break;
  }
  // For the exponential f and g the answer does not depend on p (on sigma):
  // with both, the law is the whole statement and ends the sentence.
  const bool showP = law.fKind != 3, showSigma = law.gKind != 3;
  TexWriteLn(showP || showSigma ? " $," : " $.");
  if (showP && showSigma) {
    TexTextNum2Ln("$p{=}", "$, $\\sigma{=}", "$.", law.p, law.sigma);
  } else if (showSigma) {
    TexTextNumLn("  $\\sigma{=}", "$.", law.sigma);
  } else if (showP) {
    TexTextNumLn("$p{=}", "$.", law.p);
  }
  TexWriteLn("\\vskip3.1mm");
  ElasticEquivalent(values);
}
