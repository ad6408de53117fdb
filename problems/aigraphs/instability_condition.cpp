// Instability condition of a differential equation ("Искусственный интеллект" tab, problem 1).
#include "problems/aigraphs/instability_condition.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The order m/n asked for, by form (1..17) and order selector (1, 2).
constexpr const char* kOrder[2][17] = {
    {"0/3", "1/2", "0/3", "2/3", "1/3", "0/3", "0/3", "0/3", "0/2", "0/3", "0/3", "2/3", "2/3",
     "2/3", "0/3", "0/3", "1/3"},
    {"1/2", "0/3", "2/3", "0/3", "0/3", "1/2", "1/3", "2/3", "1/3", "2/3", "0/3", "0/3", "0/3",
     "0/3", "1/3", "1/2", "2/3"},
};

// Form 14's coefficient of x'' by P3: it makes a^2 + 8b (first order) and
// 3a^2 - 2b (second) perfect squares.
constexpr int kForm14B[2][5] = {{1, 4, 2, 6, 3}, {1, 4, 1, 16, 25}};

struct Equation {
  int form = 1;
  bool second = false;  // order selector P2 = 2
  int a = 0, b = 0, c = 0, m = 0;
  double n15 = 0;  // form 15: the shift under the root
};

Equation BuildEquation() {
  int form = VariantParam1;
  if (Level == 1) {
    form = form <= 7 ? 15 : form <= 10 ? 14 : 17;
  } else if (Level == 7) {
    form = 12;
  }
  if (form < 1 || form > 17) {
    throw RunError("Условие стабильности: нет уравнения " + std::to_string(form));
  }
  VariantParam1 = static_cast<byte>(form);

  Equation q;
  q.form = form;
  q.second = VariantParam2 == 2;
  const int p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5, p6 = VariantParam6;
  q.a = p3 + 1;
  q.b = p4 + 1;
  if (q.b == q.a) ++q.b;
  q.c = p5;
  q.m = p6 + 1;
  if (q.second) {
    if (form == 2) q.b = 2 * q.a + p4;
    if (form == 10) q.c = -q.a - p4;
    if (form == 7) q.a = -q.a;
  }
  switch (form) {
    case 5:
      q.a = q.m * p4;
      q.b = q.m + 1;
      q.c = (q.second ? 3 : 2) * p5;
      break;
    case 12:
      q.b = p5;
      q.m = q.second ? p6 * p6 + 3 * q.b * q.b : 2 * q.b + 1;
      q.c = 1;
      break;
    case 14:
      if (p3 < 1 || p3 > 5) throw RunError("Условие стабильности: P3 вне 1..5");
      q.a = p4 > 3 ? -p3 : p3;
      q.b = kForm14B[q.second ? 1 : 0][p3 - 1];
      q.c = 1;
      break;
    case 15:
      // The 1/3 condition 2(x - n) + x' = 0 meets the domain x > n of the
      // root only where x' < 0: there the equation starts from x' = -1.
      q.c = q.second ? -1 : 1;
      q.n15 = q.second ? q.a - 0.5 : q.a - 0.25;
      break;
    case 16:
      q.c = q.second ? 2 * q.b * p4 * p4 : q.b * (p4 * p4 - 1);
      break;
    case 17:
      q.c = 1;
      break;
    default:
      break;
  }
  return q;
}

void WriteEquation(const Equation& q) {
  const double a = q.a, b = q.b, m = q.m;
  TexWriteLn(" $$");
  switch (q.form) {
    case 1: TexTextNum2Ln("", "\\ddot xx+", "\\dot x+x^2", b, a); break;
    case 2: TexTextNum2Ln("", "\\ddot xx+", "\\dot x^2+x^2", b, a); break;
    case 3: TexTextNum2Ln("", "\\ddot x+", "\\dot x^2+x", b, a); break;
    case 4: TexTextNum2Ln("", "\\ddot x+", "\\dot x+x^2", b, a); break;
    case 5: TexTextNum3Ln("", "\\ddot x\\dot x+", "\\dot x+", "x", b, a, m); break;
    case 6: TexTextNum2Ln("", "\\ddot x\\dot x+", "x^2+x", b, a); break;
    case 7:
      TexTextNum2Ln("", q.a >= 0 ? "\\ddot x+" : "\\ddot x-", "\\dot x+\\sqrt{x}", b, std::abs(q.a));
      break;
    case 8: TexTextNum2Ln("", "\\ddot x+", "\\sqrt{\\dot x}+x", b, a); break;
    case 9: TexTextNum2Ln("", "\\ddot x+", "\\dot x^2+x\\dot x", b, a); break;
    case 10: TexTextNum2Ln("", "\\ddot x+", "x+x\\dot x", b, a); break;
    case 11: TexTextNum3Ln("", "\\ddot x\\sqrt{\\dot x}+", "\\dot x+x^", " ", m, b, a); break;
    case 12:
      TexTextNumLn("", "\\ddot x\\sqrt{\\dot x}+", (q.second ? 2 : 1) * m);
      WriteLeadingTerm(q.b, "\\dot x^2+x");
      break;
    case 13:
      WriteLeadingTerm(VariantParam4 * VariantParam4 * VariantParam4, "\\ddot x\\dot x+x^2");
      TexWriteLn("");
      break;
    case 14:
      WriteLeadingTerm(q.b, "\\ddot x");
      WriteTerm(q.a, "\\dot x^2-x\\dot x");
      break;
    case 15: TexTextNumLn("\\ddot x+\\dot x +\\sqrt{x-", "}", q.n15); break;
    case 16: TexTextNumLn("\\ddot x x+", "\\dot x +x^2", 2 * b); break;
    case 17: TexTextNumLn("\\ddot x x^2+", "\\sqrt{\\dot x}", 3 * b); break;
    default: break;
  }
  TexWriteLn("=0.$$");
  TexWrite(std::string("$m/n=(") + kOrder[q.second ? 1 : 0][q.form - 1] + ")$,");
  // Form 11's condition also vanishes at x = 0 and, for an odd power, at -x1:
  // the one root keyed is the positive one, and the statement says so.
  TexTextNum(" $\\dot x_0=", q.form == 11 ? "$, $x>0$." : "$.", q.c);
}

bool PlusMinusRoots(const Equation& q) {
  return q.form == 1 || q.form == 2 || q.form == 10 || (q.form == 4 && !q.second);
}

struct Roots {
  double x1 = 0, x2 = 0;
};

Roots ComputeRoots(const Equation& q) {
  const double a = q.a, b = q.b, c = q.c, m = q.m;
  const bool s = q.second;
  Roots r;
  switch (q.form) {
    // Forms 1, 2, 10 and form 4 at the order 2/3 give x^2: both signs are roots.
    case 1: r.x1 = s ? std::sqrt(a * c) : std::sqrt(a * a / b + 2 * a * c); break;
    case 2: r.x1 = s ? c * std::sqrt(3 * a * (b + 2 * a) / (b - 2 * a)) : c * std::sqrt(a); break;
    case 3: r.x1 = s ? b / (2 * a) - a * c * c : (b - 6 * a * a * c * c) / (2 * a); break;
    case 4: r.x1 = s ? a * a / (2 * b) : std::sqrt(a * c / 2); break;
    case 5: r.x1 = s ? -2 * a * c / (3 * m) : -a * c / (2 * m); break;
    case 6: r.x1 = s ? -1 / (2 * a) : -1 / a; break;
    case 7: r.x1 = s ? -b * c / (2 * a) : std::pow(b / (2 * a * a), 2); break;
    case 8: r.x1 = s ? -std::sqrt(c) * (a + 4 * b * c / a) : -4 * b * c * std::sqrt(c) / a; break;
    case 9: r.x1 = s ? -1.5 * a * c : -2 * a * c; break;
    case 10: r.x1 = s ? std::sqrt(-b * (a + 2 * c)) : std::sqrt(b * (a + 2 * c)); break;
    case 11:
      // Both order selectors ask for the same order 0/3 of the same
      // equation, so both get its one root.
      r.x1 = std::exp(-(2 * std::log(2 / (m * a)) - 5 * std::log(c)) / (2 * (a + 1)));
      break;
    case 12:
      r.x1 = s ? VariantParam6 : 1 - b;
      r.x2 = s ? -VariantParam6 : -3 * b - 1;
      break;
    case 13:
      // x^3 = P4^3 x'^3 on the 2/3 curve: the root scales with x'0.
      r.x1 = s ? 0 : VariantParam4 * c;
      r.x2 = 0;
      break;
    case 14: {
      const double root = s ? std::sqrt(3 * a * a - 2 * b) : std::sqrt(a * a + 8 * b);
      r.x1 = s ? 3 * a + root : (a + root) / 2;
      r.x2 = s ? 3 * a - root : (a - root) / 2;
      break;
    }
    case 15: r.x1 = a; break;
    case 16:
      r.x1 = 2 * b * VariantParam4;
      r.x2 = -r.x1;
      break;
    case 17: r.x1 = s ? b : -b; break;
    default: break;
  }
  if (PlusMinusRoots(q)) r.x2 = -r.x1;
  return r;
}

// The condition of the asked order as a relation between x and x' alone
// (x'' eliminated by the equation, denominators that never vanish cleared),
// so that x_{m/n} is its root at x' = x'0.
std::string ConditionInState(const Equation& q) {
  const double a = q.a, b = q.b, m = q.m;
  const TermStyle plain{.times = ""};
  const auto form = [&plain](const LinearTerms& terms, double constant = 0) {
    return LinearForm(terms, constant, plain);
  };
  const auto zero = [&form](const LinearTerms& terms, double constant = 0) {
    return form(terms, constant) + "=0";
  };
  const std::string dx = "\\dot x";
  const bool s = q.second;
  switch (q.form) {
    case 1:
      return s ? "x^2=" + form({{a, dx}}) : form({{b, "x^2"}}) + "=" + form({{2 * a * b, dx}}, a * a);
    case 2:
      // At the second order b = 2a + P4, so b - 2a > 0.
      return s ? form({{b - 2 * a, "x^2"}}) + "=" + form({{3 * a * (b + 2 * a), dx + "^2"}})
               : "x^2=" + form({{a, dx + "^2"}});
    case 3:
      return form({{2 * a, "x"}, {(s ? 2 : 6) * a * a, dx + "^2"}}) + "=" + FmtReal(b);
    case 4:
      return s ? form({{2 * b, "x"}}) + "=" + FmtReal(a * a) : "2x^2=" + form({{a, dx}});
    case 5:
      return s ? "x(" + form({{3 * m, "x"}, {2 * a, dx}}) + ")=0" : zero({{2 * m, "x"}, {a, dx}});
    case 6:
      return s ? zero({{2 * a, "x"}}, 1) : "x(" + form({{a, "x"}}, 1) + ")=0";
    case 7:
      return s ? zero({{2 * a, "x"}, {b, dx}}) : form({{2 * a * a, "\\sqrt{x}"}}) + "=" + FmtReal(b);
    case 8:
      return s ? zero({{a, "x"}, {a * a, "\\sqrt{" + dx + "}"}, {4 * b, dx + "^{3/2}"}})
               : zero({{a, "x"}, {4 * b, dx + "^{3/2}"}});
    case 9:
      return s ? dx + "(" + form({{2, "x"}, {3 * a, dx}}) + ")=0" : zero({{1, "x"}, {2 * a, dx}});
    case 10:
      return s ? "(" + form({{1, dx}}, a) + ")(" + form({{1, "x^2"}, {2 * b, dx}}, a * b) + ")=0"
               : "x^2=" + form({{2 * b, dx}}, a * b);
    case 11:
      // The factor x^{a-1} is left out: the statement asks for x > 0.
      return form({{2, "x^{" + FmtReal(a + 1) + "}"}}) + "=" + form({{a * m, dx + "^{5/2}"}});
    case 12:
      // Order 0/3 (second selector) only: the derivative of x''' in x' is
      // (2x^2 + 6b^2 x'^4 - 2m x'^{5/2})/(4m^2 x'^{7/2}).
      return form({{2, "x^2"}, {6 * b * b, dx + "^4"}}) + "=" + form({{2 * m, dx + "^{5/2}"}});
    case 13: {
      const double k = VariantParam4 * VariantParam4 * VariantParam4;
      return s ? "x=0" : "x^2(" + form({{1, "x^3"}, {-k, dx + "^3"}}) + ")=0";
    }
    case 17:
      return "x" + dx + "^{3/2}=" + FmtReal(s ? b : -b);
    default:
      throw RunError("Условие стабильности: нет условия для уравнения " + std::to_string(q.form));
  }
}

// The last cell: the condition as an equation, for forms 12, 14, 15 and 16
// in the terms their keys have always used; in x and x' for the others.
void WriteConditionCell(const Equation& q) {
  const double a = q.a, b = q.b, m = q.m;
  switch (q.form) {
    case 12:
      if (q.second) {
        // For 2m x''sqrt(x') + b x'^2 + x = 0 at every x', not at x' = 1 alone.
        TexWriteAns("&$" + ConditionInState(q) + "$");
      } else {
        TexTextNum2LnAns("&$", "(2x^{(3)}\\dot x -\\ddot x^2)\\dot x^{-3/2}+", "\\ddot x+1=0$", m / 4,
                         2 * b);
      }
      return;
    case 14:
      if (q.second) {
        TexWriteAns("& $(" + FmtReal(2 * a) + "\\dot x - x)^2=" + FmtReal(2 * b) + "(");
        WriteLeadingTermAns(q.a, "\\ddot x-\\dot x)$");
      } else {
        TexWriteAns("& $2\\dot x^2-x\\ddot x=0$");
      }
      return;
    case 15:
      if (q.second) {
        // The shift stated under the root, so that x = a makes it vanish.
        TexTextNum2LnAns("& $(2(x-", ")+\\dot x)/(4(x-", ")^{3/2})=0$", q.n15, q.n15);
      } else {
        TexTextNumAns("& $1-1/(2\\sqrt{x-", "})=0$", q.n15);
      }
      return;
    case 16:
      if (q.second) {
        TexWriteAns("&$x(\\ddot x +2x)=0$");
      } else {
        TexTextNum2LnAns("&$", "\\dot x +", "-\\ddot xx-2x^2=0$", 2 * b, 4 * b * b);
      }
      return;
    default:
      TexWriteAns("& $" + ConditionInState(q) + "$");
      return;
  }
}

}  // namespace

void AI01Head() {
  VariantBoxWidth = 160;
  OpenAnswerTable(4);
  TexWriteLnAns("\\No &$x_{m/n_{(1)}}$&$x_{m/n_{(2)}}$& Условие нестабильности\\\\\\hline");
  TexWriteLn(
      " Динамический процесс описывается дифференциальным уравнением.  Найти условие "
      "нестабильности порядка $m/n$.                   ");
  // What the keys take the condition of each order to be.
  TexWriteLn(
      " Здесь $\\ddot x=F(x,\\dot x)$ по уравнению, $x^{(3)}=F_x\\dot x+F_{\\dot x}F$; условие "
      "нестабильности порядка $0/n$: $\\partial x^{(n)}/\\partial\\dot x=0$, порядка $1/n$: "
      "$\\partial x^{(n)}/\\partial x=0$, порядка $2/3$: "
      "$\\partial(x^{(3)},\\ddot x)/\\partial(x,\\dot x)=0$.");
  TexWriteLn(" Вычислить значение $x_{m/n}$ при $\\dot x=\\dot x_0$.      \\\\\\noindent ");
}

void AI01Variant() {
  const Equation q = BuildEquation();
  const Roots r = ComputeRoots(q);

  WriteEquation(q);

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  row += "&$" + Str(r.x1, 11, 4) + "$";
  // The 0/3 conditions of forms 5 and 6 carry a factor x: their second root
  // is x = 0 (x2 stays 0).
  const bool twoRoots = q.form == 12 || q.form == 13 || q.form == 14 || q.form == 16 ||
                        (q.form == 5 && q.second) || (q.form == 6 && !q.second) ||
                        PlusMinusRoots(q);
  row += twoRoots ? "&$" + Str(r.x2, 11, 4) + "$" : "& -";
  TexWriteAns(row);
  WriteConditionCell(q);
}
