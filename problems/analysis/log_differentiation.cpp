// Logarithmic differentiation ("Анализ" tab, problem 6): (u + v)^w and y'(1).
#include "problems/analysis/log_differentiation.h"

#include <cmath>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Functions per variant: the level of the run, read by every variant.
int LogDiffItemCount = 0;

/// A family member's value and slope at the point.
struct Term {
  double value;
  double slope;
};

// The kind numbers here are those of WriteBaseFirstTerm, so a change to one switch needs the same
// change in the other, or the key stops matching the printed function. Kinds 3 and 4 take the
// logarithm of kk, which must therefore be positive.
Term EvalBaseFirstTerm(int kind, const LogDiffCoefs& c, double x) {
  const double kk = c.kk;
  switch (kind) {
    case 1:
      return {c.k2 * x, static_cast<double>(c.k2)};
    case 2:
      return {PowerReal(x, c.k3), c.k3 * PowerReal(x, c.k3 - 1)};
    case 3:
      return {PowerReal(kk, x), PowerReal(kk, x) * std::log(kk)};
    case 4:
      return {std::log(kk * x), 1 / x};
    case 5: {
      const double root = std::sqrt(kk * x * x + 1);
      return {root, kk * x / root};
    }
    case 6:
      return {kk / x, -kk / (x * x)};
    case 7: {
      const double den = x * x + kk;
      // By the quotient rule the numerator is (x^2 + kk) - x * 2x = kk - x^2.
      return {x / den, (kk - x * x) / (den * den)};
    }
    case 8:
      return {kk * x + 1 / (x * x), kk - 2 / (x * x * x)};
    case 9:
      return {std::sin(kk * x), kk * std::cos(kk * x)};
    default:
      return {std::cos(kk * x), -kk * std::sin(kk * x)};
  }
}

Term EvalBaseSecondTerm(int kind, const LogDiffCoefs& c, double x) {
  const double k5 = c.k5;
  switch (kind) {
    case 1:
      // The derivative k5 / (2 sqrt(k5 x)) is simplified to half of sqrt(k5 / x), which needs x >
      // 0.
      return {std::sqrt(k5 * x), 0.5 * std::sqrt(k5 / x)};
    case 2:
      return {(k5 * x + 1) * (k5 * x + 1), 2 * k5 * (k5 * x + 1)};
    default: {
      const double inner = x * std::sin(x) + k5;
      return {inner * inner, 2 * inner * (x * std::cos(x) + std::sin(x))};
    }
  }
}

Term EvalExponentTerm(int kind, const LogDiffCoefs& c, double x) {
  // Held as doubles so that 1 / k1 is a real quotient; with integers k1 = 2 would give a slope of
  // 0.
  const double k1 = c.k1, k4 = c.k4;
  switch (kind) {
    case 1:
      return {x / k1 + 1, 1 / k1};
    case 2:
      return {std::sqrt(k4 * x), 0.5 * std::sqrt(k4 / x)};
    case 3:
      return {x * x / k4, 2 * x / k4};
    case 4:
      return {std::sin(k4 * x), k4 * std::cos(k4 * x)};
    default:
      return {std::cos(k4 * x), -k4 * std::sin(k4 * x)};
  }
}

void WriteBaseFirstTerm(int kind, const LogDiffCoefs& c) {
  switch (kind) {
    case 1:
      TexTextNum("", "x", c.k2);
      break;  // "+" follows on the same line
    case 2:
      TexTextNumLn("x^{", "}", c.k3);
      break;
    case 3:
      TexTextNumLn("", "^x", c.kk);
      break;
    case 4:
      TexTextNumLn("\\ln(", "x)", c.kk);
      break;
    case 5:
      TexTextNumLn("\\sqrt{", "x^2+1}", c.kk);
      break;
    case 6:
      TexTextNumLn("", "/x", c.kk);
      break;
    case 7:
      TexTextNumLn("x/(x^2+", ")", c.kk);
      break;
    case 8:
      TexTextNumLn("", "x+1/x^2", c.kk);
      break;
    case 9:
      TexTextNumLn("\\sin(", "x)", c.kk);
      break;
    default:
      TexTextNumLn("\\cos(", "x)", c.kk);
      break;
  }
}

void WriteBaseSecondTerm(int kind, const LogDiffCoefs& c) {
  switch (kind) {
    case 1:
      TexTextNumLn("\\sqrt{", "x}", c.k5);
      break;
    case 2:
      TexTextNumLn("(", "x+1)^2", c.k5);
      break;
    default:
      TexTextNumLn("(x\\sin(x)+", ")^2", c.k5);
      break;
  }
}

void WriteExponentTerm(int kind, const LogDiffCoefs& c) {
  switch (kind) {
    case 1:
      TexTextNumLn("x/", "+1", c.k1);
      break;
    case 2:
      TexTextNumLn("\\sqrt{", "x}", c.k4);
      break;
    case 3:
      TexTextNumLn("x^2/", "", c.k4);
      break;
    case 4:
      TexTextNumLn("\\sin(", "x)", c.k4);
      break;
    default:
      TexTextNumLn("\\cos(", "x)", c.k4);
      break;
  }
}

}  // namespace

LogDiffCoefs LogDiffCoefsFromParams() {
  LogDiffCoefs c{};
  c.kk = VariantParam4 + 1;
  c.k1 = VariantParam5 / 5 + 1;
  // VariantParam5 from 0 to 4 gives k1 = 1, which would print as x/1; k3 gets the same treatment
  // below to avoid the exponent 1. A k2 of 1 is left alone here because it matters only when
  // first-term kind 1 comes up.
  if (c.k1 == 1) c.k1 = 2;
  c.k2 = VariantParam5 / 6 + VariantParam3;
  c.k3 = VariantParam5 / 7 + VariantParam4;
  if (c.k3 == 1) c.k3 = 2;
  c.k4 = VariantParam3 + 1;
  c.k5 = VariantParam2 / 2 + 2;
  return c;
}

// With k2 = 2, k5 = 2, k1 = 2 and kinds 1, 2, 1: u = 2 and u' = 2, v = 9 and v' = 12, w = 1.5 and
// w' = 0.5. The base is 11 with slope 14, and the result is sqrt(11) * (21 + 5.5 ln 11), about
// 113.39.
double LogDiffSlope(int u_kind, int v_kind, int w_kind, const LogDiffCoefs& c) {
  const double x = 1.0;
  const Term u = EvalBaseFirstTerm(u_kind, c, x);
  const Term v = EvalBaseSecondTerm(v_kind, c, x);
  const Term w = EvalExponentTerm(w_kind, c, x);
  // The logarithm below needs a positive base. At x = 1 the first term falls below zero only
  // through a sine or cosine, so not under -1, while the second is at least sqrt(2) because k5 >=
  // 2; this relies on nonnegative parameters. A new kind has to keep the sum above zero.
  const double base = u.value + v.value;
  const double base_slope = u.slope + v.slope;
  // The derivative of base^w, written as base^(w-1) (w base' + base w' ln base).
  return PowerReal(base, w.value - 1) * (w.value * base_slope + base * w.slope * std::log(base));
}

void Analysis06Head() {
  // The count sizes the table, numbers its header and later bounds the loop of the variant, so the
  // head must run before any variant; until then it is 0 and a variant would get no functions.
  LogDiffItemCount = Level;
  OpenAnswerTable(LogDiffItemCount + 1);
  VariantBoxWidth = 180;
  TexWriteLn(" Вычислить производную функции ");
  WriteSmallNote(" при $x=1$. ");
  for (int i = 1; i <= LogDiffItemCount; ++i) TexTextNumLnAns("&", " ", i);
  EndRowCiteTextbookC(104);
}

void Analysis06Variant() {
  LogDiffCoefs c = LogDiffCoefsFromParams();
  int u_kind = VariantParam1, w_kind = VariantParam2, v_kind = VariantParam3;
  TexTextNumLnAns("", "", FirstVariantNo + VariantIndex - 1);

  for (int i = 1; i <= LogDiffItemCount; ++i) {
    // Each kind steps before use and wraps on its own cycle: VariantParam1 = 10 starts with
    // first-term kind 1, not 10. The cycles of 10, 5 and 3 bring the same triple back only after
    // 30 items.
    u_kind = u_kind % 10 + 1;
    w_kind = w_kind % 5 + 1;
    v_kind = v_kind % 3 + 1;
    // "1x" is no coefficient worth printing; the 7 stays for the rest of
    // the variant.
    if (u_kind == 1 && c.k2 == 1) c.k2 = 7;
    // Computed after the possible change of k2, so that the key belongs to the coefficients
    // printed below.
    const double slope = LogDiffSlope(u_kind, v_kind, w_kind, c);

    if (NamedAssignmentsMode || Level > 1) TexTextNumLn("", ")", i);
    TexWrite(" $ \\  y=(");
    WriteBaseFirstTerm(u_kind, c);
    TexWrite("+");
    WriteBaseSecondTerm(v_kind, c);
    TexWrite(")^{");
    WriteExponentTerm(w_kind, c);
    TexWrite("}");
    TexWriteLn("$\\vskip2pt");
    TexWriteAns("&" + Str(slope, 10, 4));
  }
  TexWrite("\\vskip2mm");
}
