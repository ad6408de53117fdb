// Definite integrals ("Анализ" tab, problem 17): eight integrand kinds in turn.
#include "problems/analysis/definite_integrals.h"

#include <cmath>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// The level the head sized the answer table for.
byte Analysis17Level = 0;

// The prefix ends in a bare ^, so the number written right after it becomes the upper limit. TeX
// raises just one token without braces, so that limit has to be a single digit.
const char* const kPrefix = " $\\displaystyle \\int_0^";
// Kind 1 has a second blank before \int.
const char* const kPrefix1 = " $\\displaystyle  \\int_0^";

// x/((ax+B)(Cx+D)) and 1/((ax+B)(Cx+D)) share the partial-fraction
// determinant W = BC - aD, kept away from zero by raising B.
void FixDeterminant(DefiniteIntegral& d) {
  // A zero W means proportional factors, and the values of kinds 2 and 3 divide by W. Raising B by
  // one adds C to W: for (x+1)(2x+2), W = 2 - 2 = 0 becomes 4 - 2 = 2.
  if (d.c1 * d.c2 - d.c0 * d.c3 == 0) d.c1 += 1;
}

void WriteIntegral(const DefiniteIntegral& d) {
  const double a = d.c0, b = d.c1, c = d.c2, e = d.c3;
  switch (d.kind) {
    case 1:
      TexTextNumLn(kPrefix1, "\\frac", d.upper);
      TexTextNum2Ln("{", "x+", "}", a, b);
      TexTextNum2Ln("{", "x+", "}dx $", c, e);
      break;
    case 2:
    case 3:
      // The denominator is printed multiplied out, so the student has to factor it: (x+2)(3x+4)
      // appears as 3x^2+10x+8.
      TexTextNum2Ln(kPrefix, d.kind == 2 ? "\\frac{xdx}{" : "\\frac{dx}{", "x^2", d.upper, a * c);
      TexTextNum2Ln("+", "x+", "}$", b * c + a * e, e * b);
      break;
    case 4:
      TexWrite("$\\displaystyle");
      if (d.form == 1) TexTextNumLn("\\int_0^1\\sin(", "x)e^{2x}dx$.", d.k);
      if (d.form == 2) TexTextNumLn("\\int_0^2\\cos(", "x)e^{3x}dx$.", d.k);
      if (d.form == 3) TexTextNumLn("\\int_0^1x\\sin(", "x^2)e^{(x^2)}dx$.", d.k);
      break;
    case 5:
    case 6:
      TexTextNum2Ln(kPrefix, d.kind == 5 ? " x\\sin^2(" : " x\\cos^2(", "x^2) dx $", d.upper, d.k);
      break;
    default:
      TexTextNum2Ln(kPrefix, d.kind == 7 ? "\\frac{\\sin(" : "\\frac{\\cos(",
                    "\\sqrt{x})}{\\sqrt{x}} dx $", d.upper, d.k);
      break;
  }
}

}  // namespace

DefiniteIntegral DefiniteIntegralOf(int kind, int p2, int p3, int p4, int p5, int p6) {
  const int s = p5 <= 5 ? 1 : -1;
  DefiniteIntegral d;
  d.kind = kind;
  switch (kind) {
    case 1: {
      // Splits off the constant n/m and leaves a logarithm. With p2 = p3 = p4 = p5 = 1 the
      // integrand is (3x+4)/(2x+3) on [0, 1], and the value is 1.5 - ln(5/3)/4, about 1.372.
      const int m = p2 + 1, n = p3 + m, L = p4;
      d.upper = L;
      d.c0 = n, d.c1 = s + n, d.c2 = m, d.c3 = s + m;
      d.value = std::log(1.0 + double(m) * L / (m + s)) * ((s + n) * m - n * (s + m)) / m / m +
                double(n) * L / m;
      break;
    }
    case 2:
    case 3: {
      d.upper = p6;
      d.c0 = kind == 2 ? p2 : p4;
      d.c1 = kind == 2 ? p2 + p3 : p2 + p4;
      d.c2 = kind == 2 ? p4 + d.c1 : p3 + d.c1;
      d.c3 = s + d.c2;
      // Has to run before a..D are copied, so that the key and the printed statement both use the
      // adjusted B.
      FixDeterminant(d);
      const double a = d.c0, B = d.c1, C = d.c2, D = d.c3, L = d.upper;
      const double w = B * C - a * D;
      d.value = kind == 2 ? (B / a * std::log(1 + a * L / B) - D / C * std::log(1 + C * L / D)) / w
                          : std::log((1 + C * L / D) / (1 + a * L / B)) / w;
      break;
    }
    case 4: {
      const double k = p2 + 1, e = std::exp(1.0);
      d.k = p2 + 1;
      // The writer has text for forms 1 to 3 only, so p4 must stay in that range for kind 4.
      d.form = p4;
      if (p4 == 1) {
        d.upper = 1;
        d.value = -(k * e * e * std::cos(k) - 2 * e * e * std::sin(k) - k) / (k * k + 4);
      } else if (p4 == 2) {
        const double e6 = std::exp(6.0);
        d.upper = 2;
        d.value = (3 * e6 * std::cos(2 * k) + k * e6 * std::sin(2 * k) - 3) / (k * k + 9);
      } else {
        d.upper = 1;
        d.value = -0.5 * (k * e * std::cos(k) - e * std::sin(k) - k) / (k * k + 1);
      }
      break;
    }
    case 5:
    case 6: {
      d.k = p2 + 1;
      d.upper = p4;
      // With t = x^2 the integral becomes half of that of sin^2(kt) or cos^2(kt), and u = k L^2.
      // Kinds 5 and 6 with equal k and L add up to L^2/2, a quick check.
      const double u = double(d.k) * p4 * p4;
      d.value = 0.25 * (kind == 5 ? u - 0.5 * std::sin(2 * u) : u + 0.5 * std::sin(2 * u)) / d.k;
      break;
    }
    default: {
      d.k = p2 + 1;
      d.upper = p4;
      // Substituting t = k sqrt(x) turns dx/sqrt(x) into 2 dt/k, which removes the root that
      // vanishes at the lower limit.
      const double t = d.k * std::sqrt(double(p4));
      d.value = kind == 7 ? -2 * (std::cos(t) - 1) / d.k : 2 * std::sin(t) / d.k;
      break;
    }
  }
  return d;
}

void Analysis17Head() {
  Analysis17Level = Level;
  VariantBoxWidth = 175;
  // The key holds each value to three decimals.
  TexWriteLn(Analysis17Level > 1 ? " Вычислить определенные интегралы с точностью до 0.001."
                                 : " Вычислить определенный интеграл с точностью до 0.001.");
  EndRowCiteTextbookC(175);
  OpenAnswerTable(Analysis17Level + 1);
  for (int i = 1; i <= Analysis17Level; ++i) TexTextNumLnAns("&", " ", i);
  TexWriteLnAns("\\\\\\hline ");
}

void Analysis17Variant() {
  TexTextNumLnAns("", " ", FirstVariantNo + VariantIndex - 1);
  // The loop advances before use, so this is the kind before the first one. P1 = 13 gives 6, and
  // the integrals then run 7, 8, 1 and so on.
  int kind = VariantParam1 / 2;
  for (int j = 1; j <= Level; ++j) {
    kind = kind == 8 ? 1 : kind + 1;
    // Past eight integrals the kinds come round: the second round takes the
    // next P2 (1..3), so that no integral is asked twice.
    const int p2 = j > 8 ? VariantParam2 % 3 + 1 : VariantParam2;
    const DefiniteIntegral d =
        DefiniteIntegralOf(kind, p2, VariantParam3, VariantParam4, VariantParam5, VariantParam6);
    if (Level > 1) TexTextNumLn("\\vskip4pt ", ")", j);
    WriteIntegral(d);
    TexWriteLnAns(" &" + Str(d.value, 8, 3));
  }
}
