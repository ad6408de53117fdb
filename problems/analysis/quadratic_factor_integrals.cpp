// Rational integrals with an irreducible quadratic factor ("Анализ" tab, problem 27).
#include "problems/analysis/quadratic_factor_integrals.h"

#include "problems/analysis/rational_integrals.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

// Continues the \frac{ opened by Analysis27Variant: every format closes the numerator with "}{"
// and the denominator with "}dx". The derived numerator constants are tied to the formulas in
// QuadraticAnswerOf, so change the two together.
void WriteIntegrand(const QuadraticItem& it) {
  const int m = it.m, t = it.t, c = it.c;
  switch (it.kind) {
    case 1: TexTextNum3Ln("x^2+", "x+", "}{x^2/4+x+", "}dx", m, 2 * m - 4, c); break;
    case 2: TexTextNum3Ln("x^3+", "x+", "}{x^2/4+x+", "}dx", m, 2 * m + 8, c); break;
    case 3:
      TexTextNum3Ln("x^3+", "x^2+", "}{x^2/4+x+", "}dx", m, 4 * m * (t * t - 1) + 8, c);
      break;
    case 4: TexTextNum3Ln("x^3+", "x^2+", "}{x(x^2/4+x+", ")}dx", m, c, c); break;
    case 5: TexTextNum3Ln("x^3+", "x+", "}{x(x^2/4+x+", ")}dx", m, 2 * m + 8, c); break;
    case 6: TexTextNum3Ln("x^2+", "x+", "}{x(x^2/4+x+", ")}dx", m, 4 * c, c); break;
    case 7: TexTextNum3Ln("x^2+", "x+", "}{(x^2/4+x+", ")^2}dx", m, 2 * m - 4, c); break;
    // This kind prints the quadratic already multiplied by 4, so its answer has no factor 4 from
    // the denominator, unlike the kinds with x^2/4.
    default: TexTextNum3Ln("x^2-", "x-", "}{(x^2+4x+", ")(x+2)}dx", m, 2 * m, 4 * c); break;
  }
}

void WriteLnQuad(const QuadraticItem& it) { TexTextNumLnAns("\\ln(x^2+4x+", ")", 4 * it.c); }

// x^2+4x+4c equals (x+2)^2 + (2t)^2 because c = t^2 + 1, hence the whole number 2t under x+2.
void WriteArctg(const QuadraticItem& it) {
  TexTextNumLnAns("\\arctan\\frac{x+2}{", "}", 2 * it.t);
}

/// A coefficient after an earlier term, with its term; nothing when it is 0.
void WriteLaterTerm(const Coef& k, void (*term)(const QuadraticItem&), const QuadraticItem& it) {
  if (k.num == 0) return;
  WriteTermCoefAns(k.num, k.den, false);
  term(it);
}

// Coefficients that are the same for every item of a kind, such as 4x or 2x^2-16x, are literal
// text here. A change to those fields in QuadraticAnswerOf does not reach the printed key unless
// the text is changed too.
void WriteAntiderivative(const QuadraticItem& it, const QuadraticAnswer& a) {
  const int t = it.t, c4 = 4 * it.c;
  switch (it.kind) {
    case 1:
      TexWriteAns("4x");
      WriteSignedTermLnAns(a.ln_quad.num, "\\ln(x^2+4x+", c4, ")");
      // The coefficient is -8t, below zero for t of 1 or more, so it brings its own sign and needs
      // no "+" before it.
      TexTextNum2LnAns("", "\\arctan\\frac{x+2}{", "}", a.arctg.num, 2 * t);
      break;
    case 2:
      TexWriteAns("2x^2-16x");
      WriteSignedTermLnAns(a.ln_quad.num, "\\ln(x^2+4x+", c4, ")");
      TexTextNum2LnAns("+", "\\arctan\\frac{x+2}{", "}", a.arctg.num, 2 * t);
      break;
    case 3:
      TexWriteAns("2x^2");
      WriteTermAns(a.linear.num, "x");
      WriteSignedTermLnAns(a.ln_quad.num, "\\ln(x^2+4x+", c4, ")");
      TexTextNum2LnAns("+", "\\arctan\\frac{x+2}{", "}", a.arctg.num, 2 * t);
      break;
    case 4:
      TexWriteAns("4x+\\ln(x)");
      // Neither coefficient of this kind can be 0: 4m - 17 is odd, and -8t^2 - 4m + 7 is negative
      // for the m and t in use. So they are written without the zero check.
      WriteTermCoefAns(a.ln_quad.num, a.ln_quad.den, false);
      WriteLnQuad(it);
      WriteTermCoefAns(a.arctg.num, a.arctg.den, false);
      WriteArctg(it);
      break;
    case 5:
      TexWriteAns("4x");
      WriteTermCoefAns(a.ln_x.num, a.ln_x.den, false);
      TexWriteAns("\\ln(x)");
      WriteTermCoefAns(a.ln_quad.num, a.ln_quad.den, false);
      WriteLnQuad(it);
      // The coefficient has the factor m - 4t^2, which is 0 for m = 4, t = 1; the term is then
      // dropped.
      WriteLaterTerm(a.arctg, WriteArctg, it);
      break;
    case 6:
      TexWriteAns("4\\ln(x)");
      WriteLaterTerm(a.arctg, WriteArctg, it);
      break;
    case 7:
      WriteTermCoefAns(a.arctg.num, a.arctg.den, true);
      WriteArctg(it);
      TexWriteAns("+(-8x");
      WriteSignedCoefFractionAns(a.rational.num, a.rational.den);
      TexTextNumLnAns(")/(x^2+4x+", ")", c4);
      break;
    default:
      WriteCoefFractionAns(a.ln_shift.num, a.ln_shift.den);
      TexWriteAns("\\ln(x+2)");
      // For t = 1 the coefficient (t^2 - 1)/(2t^2) is 0 and the logarithm of the quadratic
      // disappears.
      WriteLaterTerm(a.ln_quad, WriteLnQuad, it);
      WriteLaterTerm(a.arctg, WriteArctg, it);
      break;
  }
}

}  // namespace

std::vector<QuadraticItem> QuadraticItems(int count) {
  int m = VariantParam5 + 1;
  int t = VariantParam3 - 1;
  int kind = VariantParam1;
  std::vector<QuadraticItem> items;
  for (int j = 1; j <= count; ++j) {
    // The counters step before use, so the first item has kind P1 + 1, folded to 1 after 8. m
    // cycles through 3, 4, 5 and restarts at 3, not 1.
    if (++m > 5) m = 3;
    // t must not reach 0, because it is a divisor in several answers; the fold restarts it at 1.
    if (++t > 5) t = 1;
    if (++kind > 8) kind = 1;
    items.push_back({kind, m, t, t * t + 1});
  }
  return items;
}

// Divides out the polynomial part, then splits the remainder into a multiple of the quadratic's
// derivative 2x + 4, which gives the logarithm, and a constant, which gives the arctangent after
// division by 2t.
QuadraticAnswer QuadraticAnswerOf(const QuadraticItem& it) {
  const int m = it.m, t = it.t, c = it.c;
  QuadraticAnswer a;
  switch (it.kind) {
    case 1:
      a.linear = {4};
      a.ln_quad = {2 * m - 8};
      // The constant 2m - 4 in the numerator makes m cancel here: the remainder is -16t^2, and
      // over 2t that is -8t.
      a.arctg = {-8 * t};
      break;
    case 2:
      a.square = {2};
      a.linear = {-16};
      a.ln_quad = {24 - 8 * t * t + 2 * m};
      a.arctg = {48 * t};
      break;
    case 3:
      a.square = {2};
      a.linear = {4 * m - 16};
      a.ln_quad = {24 - 8 * t * t - 8 * m};
      a.arctg = {48 * t};
      break;
    case 4:
      a.linear = {4};
      a.ln_x = {1};
      a.ln_quad = {4 * m - 17, 2};
      a.arctg = {-8 * t * t - 4 * m + 7, t};
      break;
    case 5:
      a.linear = {4};
      a.ln_x = {2 * (m + 4), c};
      a.ln_quad = {-8 * t * t - m - 12, c};
      a.arctg = {2 * t * (m - 4 * t * t), c};
      break;
    case 6:
      a.ln_x = {4};
      a.arctg = {2 * (m - 4), t};
      break;
    case 7:
      a.arctg = {4, t};
      a.has_rational = true;
      // The quotient is whole and equals 16 - 8m. For m = 3, t = 2, c = 5 the numerator is -64 -
      // 32 + 24 + 40 = -32, and over 4 that gives -8.
      a.rational = {-16 * t * t - 32 + 8 * m - 8 * c * (m - 4), t * t};
      break;
    default:
      a.ln_shift = {1, t * t};
      a.ln_quad = {t * t - 1, 2 * t * t};
      a.arctg = {-(m + 4), 2 * t};
      break;
  }
  return a;
}

void Analysis27Variant() {
  const std::vector<QuadraticItem> items = QuadraticItems(Level);
  WriteAnswerRowHeader();
  int j = 0;
  for (const QuadraticItem& it : items) {
    ++j;
    if (Level > 1) TexTextNumLn("\\par ", ")", j);
    TexWrite(" \\ $\\displaystyle{\\int\\frac{");
    WriteIntegrand(it);
    TexWrite("}$");
    TexTextNumLnAns("", "&\\rule{0pt}{14pt}$ ", j);
    WriteAntiderivative(it, QuadraticAnswerOf(it));
    TexWriteAns(" $\\\\");
  }
  TexWriteAns("\\hline\\end{tabular}\\par");
  TexWrite("\\vskip2mm");
}
