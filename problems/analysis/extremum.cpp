// Extremum of a function of one variable ("Анализ" tab, problem 11): 22 prepared kinds.
#include "problems/analysis/extremum.h"

#include <cmath>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Functions per variant: the level at the head call.
byte Analysis11Level = 0;

/// Q(x) = (((3x + k3)x + k2)x + k1)x, in integers.
long Quartic(const ExtremumCase& e, long x) { return (((3 * x + e.k3) * x + e.k2) * x + e.k1) * x; }

// Substitutes the known root of y' into closed forms for y and y'', with no numerical search. Each
// case belongs to the same case of WriteExtremumFunction: changing a coefficient in one means
// deriving the other again. A negative curve marks a maximum, as in kinds 4 and 14.
void ComputeExtremum(ExtremumCase& e) {
  const double a = e.a, b = e.b, c = e.c;
  // A reference, so a case that moves the root writes straight into the record; the cases that
  // leave it alone keep x = a. The double copies above make quotients such as 1 / a real
  // divisions.
  double& x = e.x;
  e.x = a;
  switch (e.kind) {
    case 1:
      // Here y' = (x^2 - a)e^(x/b), so the positive root is sqrt(a). For a = 4, b = 3 the root is
      // 2 and y = 18e^(2/3).
      x = std::sqrt(a);
      e.y = 2 * b * b * (b - std::sqrt(a)) * std::exp(std::sqrt(a) / b);
      e.curve = 2 * std::sqrt(a) * std::exp(std::sqrt(a) / b);
      break;
    case 2:
      // The usual pattern of the kinds with root a: y' = (x - a)g(x), so y''(a) is simply g(a).
      // Here g(x) = 15(sqrt(bx) + 1/x).
      e.y = 15 * a * (1 - std::log(a)) - 4 * a * a * std::sqrt(a * b);
      e.curve = 15 * (std::sqrt(a * b) + 1 / a);
      break;
    case 3:
      e.y = 3 * a * a - 2 * a * a * std::log(a * b);
      e.curve = 4 * std::log(a * b);
      break;
    case 4: {
      const double s = a * a + c * c;
      e.y = 3 * s * std::log(s) + a * a * (4 * a * b - 3);
      e.curve = -12 * a * (a / s + b);
      break;
    }
    case 5: {
      const double sin = std::sin(a * b);
      e.y = sin * sin - (b * b + 0.5) * a * a;
      e.curve = 4 * b * b * sin * sin + 1;
      break;
    }
    case 6:
      e.y = std::sin(a * b) - a * a * b * b * c;
      e.curve = b * b * (std::sin(a * b) + 2 * c);
      break;
    case 7: {
      const double sin = std::sin(a * b), cos = std::cos(a * b);
      e.y = -(b * b + 0.5) * a * a - sin * sin;
      e.curve = 4 * b * b * cos * cos + 1;
      break;
    }
    case 8:
      // The logarithm is arcsinh(a) written out, matching the arcsinh in the printed function.
      e.y = (2 - a * a) * std::sqrt(a * a + 1) - 3 * a * std::log(a + std::sqrt(a * a + 1));
      e.curve = 6 * std::sqrt(a * a + 1);
      break;
    case 9:
      e.y = -a * a * (8 * b * std::sqrt(a) + 15);
      e.curve = 30 * (b * std::sqrt(a) + 1);
      break;
    case 10:
      e.y = b * std::log(a * a + b * b) - a * a * b - 2 * a * std::atan(a / b);
      e.curve = 2 * b * (1 + 1 / (a * a + b * b));
      break;
    case 11:
      e.y = 2 * a - a * a - 2 * (a + b) * std::log(a + b);
      e.curve = 2 * (1 + 1 / (a + b));
      break;
    case 12:
      x = std::log(a) / c;
      e.y = (b - a) * c * x + a + b;
      e.curve = c * c * (a + b);
      break;
    case 13:
      x = std::log(a);
      e.y = a * (3 * x * x - 6 * x + 6 + 3 * b) - 3 * a * b * x - a * x * x * x;
      e.curve = 3 * a * (x * x + b);
      break;
    case 14:
      e.y = 6 * c * c * (a - c) * std::exp(a / c) + 2 * a * a * a * b;
      e.curve = -6 * a * (std::exp(a / c) + b);
      break;
    case 15:
      // y' = 2(ln x - a)(b/x + a), and the second factor is positive for x > 0, which leaves x =
      // e^a as the only root.
      x = std::exp(a);
      e.y = -a * a * b - 2 * a * std::exp(a);
      e.curve = 2 * (b / x + a) / x;
      break;
    case 16:
      x = 1 / a;
      e.y = a * std::sin(1 / a) - b / a;
      e.curve = a * (std::sin(1 / a) + 2 * b);
      break;
    case 17:
      // y' = (5bx + 6a)(sqrt(cx) - 2a), so the root solves sqrt(cx) = 2a. With a = 3 and c = 4 it
      // is x = 9.
      x = 4 * a * a / c;
      e.y = -x * (a * b * x + 4 * a * a);
      e.curve = c * (5 * b * x + 6 * a) / (4 * a);
      break;
    case 18:
      x = std::atan(a);
      e.y = 2 * a * x - std::log(a * a + 1) - (a * a + 1) * x * x;
      e.curve = 4 * a * (a * a + 1) * x;
      break;
    case 19:
      x = std::exp(1 / a);
      e.y = -a * x * (b * x + 1);
      e.curve = a * (1 / x + 4 * b);
      break;
    case 20:
      x = std::log(a);
      e.y = -a * (x * x - 2 * x + a + 2);
      e.curve = 2 * a * (x + a);
      break;
    default:
      // Quartic leaves out the free term, so k0 is added here. The curvature is what remains of
      // y'' at x = a, where the factor (x - a) vanishes.
      e.y = static_cast<double>(Quartic(e, e.a) + e.k0);
      e.curve = 12 * ((a + b) * (a + b) + c);
      break;
  }
}

void WriteExtremumFunction(const ExtremumCase& e) {
  const double a = e.a, b = e.b, c = e.c;
  switch (e.kind) {
    case 1:
      TexNum(b);
      TexWrite("(x^2-");
      TexNum(2 * b);
      TexWrite("x");
      WriteSignedCoefLn(2 * b * b - a);
      TexWrite(")e^{x/");
      TexNum(b);
      TexWrite("}");
      break;
    case 2:
      TexWrite("2x(3x-");
      TexNum(5 * a);
      TexWrite(")\\sqrt{");
      TexNum(b);
      TexWrite("x}+15(x-");
      TexNum(a);
      TexWrite("\\ln x)");
      break;
    case 3:
      TexWrite("2x(x-");
      TexNum(2 * a);
      TexWrite(")\\ln(");
      TexNum(b);
      TexWrite("x)+");
      TexNum(4 * a);
      TexWrite("x-x^2");
      // y' = 4(x - a) ln(bx) vanishes at x = 1/b < 1 as well.
      TexWrite(",\\quad x>1");
      break;
    case 4:
      TexNum(3 * (a * a + c * c));
      TexWrite("\\ln(x^2+");
      TexNum(c * c);
      TexWrite(")+x(");
      TexNum(6 * a * a * b);
      TexWrite("-3x-");
      TexNum(2 * b);
      TexWrite("x^2)");
      break;
    // The derivative of sin^2(bx) cancels the sin(2bx) left by the product, giving y' = (x - a)(1
    // + 4b^2 sin^2(bx)). The bracket is at least 1, so x = a is the only root.
    case 5:
      TexNum(b);
      TexWrite("(");
      TexNum(a);
      TexWrite("-x)\\sin(");
      TexNum(2 * b);
      TexWrite("x)+");
      TexNum(b * b + 0.5);
      TexWrite("x^2-");
      TexNum(2 * a * b * b + a);
      TexWrite("x+\\sin^2(");
      TexNum(b);
      TexWrite("x)");
      break;
    // y' = b^2(x - a)(sin(bx) + 2c); with c at least 1 the second factor cannot vanish, so the
    // oscillating terms add no further extrema.
    case 6:
      TexWrite("\\sin(");
      TexNum(b);
      TexWrite("x)+");
      TexNum(b);
      TexWrite("(");
      TexNum(a);
      TexWrite("-x)\\cos(");
      TexNum(b);
      TexWrite("x)+");
      TexNum(b * b * c);
      TexWrite("(x-");
      TexNum(2 * a);
      TexWrite(")x");
      break;
    case 7:
      TexNum(b);
      TexWrite("(x-");
      TexNum(a);
      TexWrite(")\\sin(");
      TexNum(2 * b);
      TexWrite("x)-\\sin^2(");
      TexNum(b);
      TexWrite("x)+x(");
      TexNum(b * b + 0.5);
      TexWrite("x-");
      TexNum(2 * a * b * b + a);
      TexWrite(")");
      break;
    case 8:
      TexWrite("(2x^2-");
      TexNum(3 * a);
      TexWrite("x+2)\\sqrt{x^2+1}-");
      TexNum(3 * a);
      TexWrite(" \\mbox{arcsinh}(x)");
      break;
    case 9:
      TexNum(4 * b);
      TexWrite("x\\sqrt{x}(3x-");
      TexNum(5 * a);
      TexWrite(")+15x(x-");
      TexNum(2 * a);
      TexWrite(")");
      break;
    case 10:
      TexNum(b);
      TexWrite("x^2-");
      TexNum(2 * a * b);
      TexWrite("x+");
      TexNum(b);
      TexWrite("\\ln(x^2+");
      TexNum(b * b);
      TexWrite(")-");
      TexNum(2 * a);
      TexWrite("\\mbox{arctan } (x/");
      TexNum(b);
      TexWrite(")");
      break;
    case 11:
      TexWrite("x^2-");
      TexNum(2 * (a - 1));
      TexWrite("x-");
      TexNum(2 * (a + b));
      TexWrite("\\ln(x+");
      TexNum(b);
      TexWrite(")");
      break;
    // With t = e^(cx), y' = c(t - a)(t + b)/t. Only t = a is positive, hence x = ln(a)/c.
    case 12:
      TexNum((b - a) * c);
      TexWrite("x+");
      TexNum(a * b);
      TexWrite("e^{-");
      TexNum(c);
      TexWrite("x}+");
      TexWrite("e^{");
      TexNum(c);
      TexWrite("x}");
      break;
    case 13:
      TexWrite("(");
      TexNum(3 * b + 6);
      TexWrite("-6x+3x^2)e^x-");
      TexNum(a);
      TexWrite("x(x^2+");
      TexNum(3 * b);
      TexWrite(")");
      break;
    case 14:
      TexNum(3 * c);
      TexWrite("e^{x/");
      TexNum(c);
      TexWrite("}(");
      TexNum(a * a - 2 * c * c);
      TexWrite("+");
      TexNum(2 * c);
      TexWrite("x-x^2)-");
      TexNum(b);
      TexWrite("x(x^2-");
      TexNum(3 * a * a);
      TexWrite(")");
      break;
    case 15:
      TexWrite("\\ln(x) (");
      TexNum(2 * a);
      TexWrite("x-");
      TexNum(2 * a * b);
      TexWrite("+");
      TexNum(b);
      TexWrite("\\ln(x))-");
      TexNum(2 * a * (a + 1));
      TexWrite("x");
      break;
    case 16:
      TexNum(a);
      TexWrite("\\sin(x)+(1-");
      TexNum(a);
      TexWrite("x)\\cos(x)+");
      TexNum(a * b);
      TexWrite("x^2-");
      TexNum(2 * b);
      TexWrite("x");
      break;
    case 17:
      TexWrite("x(2");
      TexWrite("\\sqrt{");
      TexNum(c);
      TexWrite("x}(");
      TexNum(b);
      TexWrite("x+");
      TexNum(2 * a);
      TexWrite(")-");
      TexNum(5 * a * b);
      TexWrite("x-");
      TexNum(12 * a * a);
      TexWrite(")");
      break;
    case 18:
      TexWrite("2x\\tg(x)-");
      TexNum(a * a + 1);
      TexWrite("x^2-\\ln(1+\\tg^2(x))");
      // y' = 2x(1/cos^2 x - a^2 - 1) vanishes once in every half-period.
      TexWrite(",\\quad 0<x<\\pi/2");
      break;
    // The coefficients of x and x^2 are chosen so that y' factors as (a ln x - 1)(1 + 4bx), with
    // the root e^(1/a).
    case 19:
      TexNum(a);
      TexWrite("x\\ln(x)(1+");
      TexNum(2 * b);
      TexWrite("x)-");
      TexNum(a + 1);
      TexWrite("x-");
      TexNum(b * (a + 2));
      TexWrite("x^2");
      break;
    case 20:
      TexWrite("e^x(e^x+2x-");
      TexNum(2 * a + 2);
      TexWrite(")-");
      TexNum(a);
      TexWrite("x^2");
      break;
    case 21:
      TexNum(e.k0);
      TexWrite("+(");
      TexNum(e.k1);
      TexWrite("+(");
      TexNum(e.k2);
      // This kind is printed in nested form. When a = 2b, k3 is 0 and the innermost bracket is
      // dropped, so 3x^2 replaces it and one closing bracket fewer is needed.
      if (e.k3 != 0) {
        TexWrite("+(");
        TexNum(e.k3);
        TexWrite("+3x)x)x)x");
      } else {
        TexWrite("+3x^2)x)x");
      }
      break;
    default:
      TexNum(e.k0);
      WriteSignedCoefLn(e.k1);
      TexWrite("x");
      WriteSignedCoefLn(e.k2);
      TexWrite("x^2");
      WriteSignedCoefTerm(e.k3, "x^3");
      TexWrite("+3x^4");
      break;
  }
}

}  // namespace

// Successive items of a variant take successive kinds, wrapping from 22 to 1: p1 = 20 gives 21,
// 22, 1 for items 1 to 3. Kinds therefore do not repeat within a variant of up to 22 items.
int ExtremumKind(int p1, int item) { return (p1 + item - 1) % 22 + 1; }

// All items of a variant share the same parameters and differ only through kind. The record starts
// zeroed, so k0 to k3 stay 0 for kinds 1 to 20. The added ones keep a, b and c nonzero as divisors
// and positive under logarithms.
ExtremumCase ExtremumFromParams(int kind) {
  ExtremumCase e{};
  e.kind = kind;
  e.a = VariantParam3 + 1;
  e.b = VariantParam4 + 1;
  e.c = VariantParam5 + 1;
  if (kind == 12) {
    // The coefficient (b - a)c of x is then always 12c.
    e.a = VariantParam3 + 2;
    // Starting a at 2 also keeps the root ln(a)/c above zero, as the statement's x > 0 requires.
    // P3 = 1 and P5 = 1 give a = 3, b = 15, c = 2 and the coefficient 24.
    e.b = e.a + 12;
  } else if (kind == 21 || kind == 22) {
    if (kind == 21) {
      e.b = VariantParam5 + 1;
      e.a = VariantParam4 * VariantParam2;
      // This makes b^2 + c equal 2ab + P3, so k2 below reduces to 6 P3. c may be negative, yet (x
      // + b)^2 + c = x^2 + 2bx + 2ab + P3 stays positive for x > 0, so no second positive root
      // appears.
      e.c = 2 * e.a * e.b - e.b * e.b + VariantParam3;
    } else {
      e.b = VariantParam2 + 1;
      e.k0 = VariantParam4;
      e.a = VariantParam5;
      e.c = VariantParam3;
    }
    // y' = 12(x - a)((x + b)^2 + c): x = a is the root the student finds.
    e.k1 = -12 * e.a * (e.b * e.b + e.c);
    e.k2 = 6 * (e.b * e.b + e.c - 2 * e.a * e.b);
    e.k3 = 4 * (2 * e.b - e.a);
    // The free term keeps y(a) small; Q(a) is odd for odd a, so the half
    // goes to the even neighbour.
    if (kind == 21) e.k0 = Round(-static_cast<double>(Quartic(e, e.a)) * 0.5) + VariantParam2;
  }
  // Must come last: the quartic kinds read k0 to k3 as well as a, b and c.
  ComputeExtremum(e);
  return e;
}

void Analysis11Head() {
  VariantBoxWidth = 200;
  TexWrite(" Найти экстремум $y(x)$ при $x>0$.");
  // The variants read this copy, so their rows have as many answer groups as the header written
  // here. The head must run first: at the initial 0 a variant would print no functions.
  Analysis11Level = Level;
  const int n = Analysis11Level;
  OpenAnswerTable(3 * n + 3);
  for (int i = 1; i <= n; ++i) TexWriteLnAns(" & $x_*$ & $y(x_*)$ & $y''(x_*)$ ");
  if (NamedAssignmentsMode) TexWriteAns(" & студент ");
  EndRowCiteTextbookC(125);
}

void Analysis11Variant() {
  const int n = Analysis11Level;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 0));

  for (int i = 1; i <= n; ++i) {
    const ExtremumCase e = ExtremumFromParams(ExtremumKind(VariantParam1, i));

    // Items are numbered only when a variant has several of them.
    if (n == 1) {
      TexWrite("$  y=");
    } else {
      TexTextNumLn("", ") $  y=", i);
    }
    WriteExtremumFunction(e);
    TexWriteLn("$\\\\");
    // The three cells repeat for each item in the header's order: root, value, second derivative.
    TexWriteAns("&" + Str(e.x, 7, 3) + "&" + Str(e.y, 10, 3) + "&" + Str(e.curve, 10, 3));
  }
}
