// Oblique asymptote of a function ("Анализ" tab, problem 10): y = kx + b.
#include "problems/analysis/oblique_asymptote.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

/// Items per variant: the level of the run, at most 3.
byte AsymptoteItemCount = 0;

/// The integers of one item, computed afresh for each.
struct Coefs {
  int a, c, d, e, f, g, h, q;
};

// The braces fill Coefs by position, so the order here must follow the order of its fields. p3 / 2
// is integer division: with p2 = 1, both p3 = 2 and p3 = 3 give q = 3.
Coefs ItemCoefs() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3;
  const int p4 = VariantParam4, p5 = VariantParam5, p6 = VariantParam6;
  return {p5 + 1, p4 + 2, p1 + p4 - 1, p4 + 1, p4 + 1, p6, p4 + p5, p2 + p3 / 2 + 1};
}

struct Line {
  double k, b;
};

/// The asymptotes at +∞ and at −∞; most functions have one line for both.
struct Asymptote {
  Line plus, minus;
  // Left implicit so that a case can return a single Line when both ends share it.
  Asymptote(Line both) : plus(both), minus(both) {}
  Asymptote(Line atPlus, Line atMinus) : plus(atPlus), minus(atMinus) {}
};

// Prints the formula picked by form and then returns its lines. v is a private copy, so a case may
// overwrite coefficients, but it must do so before printing, since the answer is computed from the
// same values.
Asymptote WriteAsymptoteFirst(byte form, Coefs v) {
  switch (form) {
    case 1: {
      // With d = a^2 c the quotient begins a^2 x^2 + (a^2 h + e)/c x, and the root halves the
      // second coefficient over a. For a = 2, c = 3, e = 2, h = 2: d = 12 and b = 10/12, giving 2x
      // + 0.83 and -2x - 0.83.
      v.d = v.a * v.a * v.c;
      TexTextNum4Ln("\\sqrt{(", "x^3+", "x^2+", "x+", ")/", v.d, v.e, v.f, v.g);
      TexTextNum2Ln("(", "x-", ")}", v.c, v.h);
      // The root of a^2 x^2 + ... is a|x| + ...: the line turns over at −∞.
      const double b = double(v.a * v.a * v.h + v.e) / v.a / v.c * 0.5;
      return {{double(v.a), b}, {-double(v.a), -b}};
    }
    case 2:
      v.h = v.c + 1;
      // d = a^3 c makes the leading term a perfect cube, so k is the integer a. A cube root keeps
      // the sign of x, hence one line for both ends; b is the next coefficient, (a^3 h + e)/c,
      // over 3a^2.
      v.d = v.a * v.a * v.a * v.c;
      TexTextNum4Ln("\\sqrt[3]{\\frac{", "x^4+", "x^3+", "x^2+", "}", v.d, v.e, v.f, v.g);
      TexTextNum2Ln("{", "x-", "}}", v.c, v.h);
      return Line{double(v.a), double(v.a * v.a * v.a * v.h + v.e) / v.a / v.a / v.c * (1.0 / 3)};
    case 3:
      // (d x^3 + e x^2 + f x + g)/(h x^2 + f x - c q)
      v.d = v.a * v.c * v.h;
      // This f makes the denominator factor as (hx + q)(x - c). It can be negative, so it goes
      // through the signed writer instead of following a literal plus: h = 2, c = 3, q = 2 gives
      // 2x^2 - 4x - 6.
      v.f = v.q - v.c * v.h;
      TexTextNum2Ln("\\frac{", "x^3+", "x^2", v.d, v.e);
      WriteSignedCoefTerm(v.f, "x");
      TexTextNum2Ln("+", "}{", "x^2", v.g, v.h);
      WriteSignedCoefTerm(v.f, "x");
      TexWrite("-");
      TexNum(v.c * v.q);
      TexWrite("}");
      // b is (e - ac f)/h with f expanded. For a = 2, c = 3, e = 2, h = 2, q = 2 it is -10/2 + 18
      // = 13.
      return Line{double(v.a * v.c), double(v.e - v.a * v.c * v.q) / v.h + v.a * v.c * v.c};
    case 4:
      v.d = v.d + 1;
      TexTextNum4Ln("", "\\sqrt{x^3/(x-", ")}+", "x+", "", v.d, v.e, v.f, v.g);
      // sqrt(x^3/(x - e)) is |x|(1 + e/(2x) + ...): x + e/2 at +∞, -x - e/2 at −∞.
      return {{double(v.d + v.f), v.d * v.e * 0.5 + v.g},
              {double(v.f - v.d), v.g - v.d * v.e * 0.5}};
    default:
      // This form takes a from P3 instead of P5, so P3 = 7 gives a = 2. Then d = (ac)^3, the cube
      // root grows like ac x^2, and division by cx - h leaves ax + ah/c.
      v.a = VariantParam3 > 5 ? VariantParam3 - 5 : VariantParam3;
      v.d = v.a * v.c * v.a * v.c * v.a * v.c;
      TexTextNum4Ln("\\frac{\\sqrt[3]{", "x^6+", "x^2+", "x+", "}}", v.d, v.e, v.f, v.g);
      TexTextNum2Ln("{", "x-", "}", v.c, v.h);
      return Line{double(v.a), double(v.a * v.h) / v.c};
  }
}

Asymptote WriteAsymptoteSecond(byte form, Coefs v) {
  switch (form) {
    case 1:
      v.d = v.a * v.a;
      TexTextNum3Ln("\\sqrt{", "x^2+", "x+", "}", v.d, v.e, v.f);
      // The root is a|x| + e/(2a) + ..., so both coefficients change sign at −∞.
      return {{double(v.a), double(v.e) / v.a * 0.5}, {-double(v.a), -double(v.e) / v.a * 0.5}};
    case 2:
      v.d = v.d + 1;
      TexTextNum4Ln("(", "x^2+", "x+", ")/(\\sqrt{", "x^2", v.d, v.f, v.g, v.a * v.a);
      TexTextNum2Ln("+", "}+", ")", v.e, v.q);
      // The denominator is a|x| + q + ...: ax + q at +∞, -ax + q at −∞.
      return {{double(v.d) / v.a, double(v.f * v.a - v.d * v.q) / v.a / v.a},
              {-double(v.d) / v.a, -double(v.f * v.a + v.d * v.q) / v.a / v.a}};
    case 3:
      v.d = v.d + 1;
      v.f = v.d + 1;
      TexTextNum4Ln("", "e^{-", "/x}+", "x+", "", v.d, v.e, v.f, v.g);
      // The exponential tends to 1 at both ends, so its factor d joins the constant g.
      return Line{double(v.f), double(v.d + v.g)};
    case 4:
      v.d = v.d + 1;
      v.f = v.e + 1;
      TexTextNum4Ln("", "\\ln(", "/x+", ")+", "x+", v.d, v.e, v.f, v.c);
      TexNum(v.h);
      // The logarithm tends to ln f, not to zero, because f = e + 1 stays inside it; b is
      // therefore d ln f + h.
      return Line{double(v.c), std::log(double(v.f)) * v.d + v.h};
    default:
      v.d = v.a * v.a * v.a;
      TexTextNum4Ln("\\sqrt[3]{", "x^3+", "x^2+", "x+", "}", v.d, v.e, v.f, v.g);
      return Line{double(v.a), double(v.e) / v.a / v.a * (1.0 / 3)};
  }
}

// Each answer comes from expanding the function in powers of 1/x, which holds at both ends, so one
// Line serves both.
Asymptote WriteAsymptoteThird(byte form, Coefs v) {
  v.d = v.d + 1;
  const int d = v.d, e = v.e;
  switch (form) {
    case 1:
      TexTextNum2Ln("(x^3\\sin(", "/x)+", ")/x", d, e);
      return Line{double(d), 0};
    case 2:
      TexTextNum2Ln("(x^3\\ln(1+", "/x)+", ")/x", d, e);
      // ln(1 + u) = u - u^2/2 + ... with u = d/x, times x^2, leaves dx - d^2/2; d = 4 gives b =
      // -8. The exponential below has the opposite second term.
      return Line{double(d), -d * d * 0.5};
    case 3:
      TexTextNum2Ln("(x^3(e^{", "/x}-1)+", ")/x", d, e);
      return Line{double(d), d * d * 0.5};
    case 4:
      TexTextNum2Ln("", "x\\cos(1/x)+", "x", d, e);
      return Line{double(d + e), 0};
    case 5:
      TexTextNum2Ln("", "x^3\\arcsin(1/x^2)+", "x", d, e);
      return Line{double(d + e), 0};
    case 6:
      TexTextNum2Ln("\\frac{1}{\\sin(", "/x)}+", "x", d, e);
      return Line{1.0 / d + e, 0};
    case 7:
      TexTextNum2Ln("\\frac{1}{x\\ln(1+", "/x^2)}+", "x", d, e);
      return Line{1.0 / d + e, 0};
    case 8:
      TexTextNum2Ln("\\frac{1}{e^{", "/x}-1}+", "x", d, e);
      // 1/(e^u - 1) is 1/u - 1/2 + ..., so a constant remains here, unlike in the sine, arcsine
      // and logarithm reciprocals.
      return Line{1.0 / d + e, -0.5};
    case 9:
      TexTextNum2Ln("\\frac{1}{\\arcsin(", "/x)}+", "x", d, e);
      return Line{1.0 / d + e, 0};
    default:
      TexTextNum2Ln("\\frac{1}{x(\\cos(", "/x)-1)}+", "x", d, e);
      // cos u - 1 starts at -u^2/2, which makes the reciprocal -2x/d^2; d = 2 and e = 3 give k =
      // 2.5.
      return Line{-2.0 / d / d + e, 0};
  }
}

/// One cell of the key: "&$y=2x\n+0.83$", "&$y=x$" or "&$y=-x-0.5$".
void WriteLineCell(Line line) {
  // Exact comparison works: the slopes that can reach -1 through division, such as -d/a with d =
  // a, come out exactly -1.
  if (line.k == -1) {
    TexWriteAns("&$y=-x");
  } else {
    TexTextCoefAns("&$y=", "x", line.k);
  }
  WriteSignedNumAns(line.b);
  TexWriteAns("$");
}

}  // namespace

void Analysis10Head() {
  // Analysis10Variant loops over this count, so the head has to run first; until then it is zero
  // and a variant would have no items. Level 5 gives 3.
  AsymptoteItemCount = Level > 3 ? 3 : Level;
  VariantBoxWidth = 180;
  // Two columns an item, the asymptote at +∞ and the one at −∞ (and one
  // for the name in named mode).
  OpenAnswerTable(2 * AsymptoteItemCount);
  TexWrite(
      " Найти наклонные асимптоты графика функции при $x\\to+\\infty$ и при "
      "$x\\to-\\infty$.\\\\\\noindent");
  for (int i = 1; i <= AsymptoteItemCount; ++i) {
    const std::string item = Level == 1 ? "" : std::to_string(i) + ") ";
    TexWriteLnAns("& " + item + "$x\\to+\\infty$ & " + item + "$x\\to-\\infty$ ");
  }
  EndRowCiteTextbookC(118);
}

void Analysis10Variant() {
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  for (int i = 1; i <= AsymptoteItemCount; ++i) {
    const Coefs v = ItemCoefs();
    if (Level == 1) {
      TexWrite(" $\\displaystyle y=");
    } else {
      TexTextNumLn(" $\\displaystyle ", ")\\  y=", i);
    }
    // The item number picks the family and P1, P2 or P3 picks the form within it. The call also
    // prints the function, so it must stay between the opening "y=" and the closing dollar.
    const Asymptote lines = i == 1   ? WriteAsymptoteFirst(VariantParam1, v)
                            : i == 2 ? WriteAsymptoteSecond(VariantParam2, v)
                                     : WriteAsymptoteThird(VariantParam3, v);
    TexWriteLn("$\\vskip2mm");
    // The order +∞, then −∞ matches the column headings written by the head, and both cells are
    // written even when the lines coincide.
    WriteLineCell(lines.plus);
    WriteLineCell(lines.minus);
  }
}
