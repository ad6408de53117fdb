// Rational integrals by undetermined coefficients ("Анализ" tab, problem 15).
#include "problems/analysis/rational_integrals.h"

#include <cstdlib>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

/// Integrals per variant: the level of the run, kept by the head.
byte Analysis15Level = 0;

// Writes from the numerator on, inside the \frac{ that Analysis15Variant has opened. The kinds
// must keep the numbering of RationalAnswerOf, which solves the same integrand.
void WriteIntegrand(const RationalItem& it) {
  const int e = it.e, d = it.d, c = it.c, p = it.p, q = it.q;
  switch (it.kind) {
    case 1:
      TexTextNum5("x^2+", "x+", "}{(x-", ")(x-", ")(x-", ")}dx", p, e, e, d, c);
      break;
    case 2:
      TexTextNum5("x^3+", "x+", "}{(x-", ")(x-", ")(x-", ")}dx", e, q, e, d, c);
      break;
    case 3:
      TexTextNum5("x^3+", "x^2+", "}{(x-", ")(x-", ")(x-", ")}dx", c, q, e, d, c);
      break;
    case 4:
      TexTextNum4Ln("x^2+", "x+", "}{(x^2-", ")(x-", ")}dx", p, q, e * e, d);
      break;
    case 5:
      // The numerator is x(x^2 - e^2) + q, so at x = e and x = -e only q is left; the answer for
      // this kind relies on it.
      TexTextNum4Ln("x^3-", "x+", "}{(x^2-", ")(x-", ")}dx", e * e, q, e * e, d);
      break;
    case 6:
      TexTextNum4Ln("x^3+", "x^2+", "}{(x^2-", ")(x-", ")}dx", e, q, e * e, d);
      break;
    case 7:
      TexTextNum4Ln("x^2+", "x+", "}{(x-", ")(x-", ")x^2}dx", p, e, e, d);
      break;
    case 8:
      TexTextNum4Ln("x^3+", "x+", "}{(x-", ")(x-", ")x^2}dx", p, e, e, d);
      break;
    default:
      // The denominator is x(x-e)(x+d), the one whose partial fractions the
      // answer gives (a bare (x-e)(x+d) would not match it).
      TexTextNum2Ln("x^4+", it.kind == 9 ? "x+" : "x^2+", "}{x^3", p, q);
      // Expands x(x-e)(x+d) to x^3 + (d-e)x^2 - ed x. RationalItems keeps d and e apart at the
      // start, so that the middle coefficient is not 0 there.
      WriteSignedCoefLn(d - e);
      TexTextNumLn("x^2-", "x}dx", e * d);
      break;
  }
}

void WriteLog(const LogTerm& term) {
  if (term.shift == 0) {
    TexWriteAns("\\ln(x)");
  } else if (term.shift < 0) {
    // The minus sign is in the text, so the shift is negated: -3 prints as ln(x-3).
    TexTextNumLnAns("\\ln(x-", ")", -term.shift);
  } else {
    TexTextNumLnAns("\\ln(x+", ")", term.shift);
  }
}

// Tracks whether something has been written yet, because only the first term may go without its
// "+".
void WriteAntiderivative(const RationalItem& it, const RationalAnswer& answer) {
  bool leading = true;
  if (answer.half_square != 0) {
    // x^2/2 after its linear term, if any.
    WriteLeadingTermAns(answer.linear, "x+");
    TexWriteAns("x^2/2");
    leading = false;
  } else if (answer.linear != 0) {
    // Prints a bare x whatever the value, which fits because linear is 1 in the kinds that set it
    // without half_square.
    TexWriteAns("x");
    leading = false;
  }
  if (answer.reciprocal != 0) {
    // The minus is fixed text and the divisor is d, the same value the kinds with a double root at
    // 0 store in reciprocal.
    TexTextNumLnAns("-1/(", "x)", it.d);
    leading = false;
  }
  for (const LogTerm& term : answer.logs) {
    // Only kind 4's term at -e can vanish; it is then left out whole.
    if (term.num == 0) continue;
    WriteTermCoefAns(term.num, term.den, leading);
    WriteLog(term);
    leading = false;
  }
}

}  // namespace

void WriteTermCoefAns(int num, int den, bool leading) {
  // A leading positive term takes no "+": an antiderivative does not open with one.
  if (leading && (num > 0) == (den > 0)) {
    WriteCoefFractionAns(std::abs(num), std::abs(den));
    return;
  }
  // The comparison is on unreduced values, so 4/4 and -4/-4 both count as 1. Without the "+", x
  // followed by ln(x-3) would read as a product.
  if (num == den) TexWriteAns("+");
  WriteSignedCoefFractionAns(num, den);
}

std::vector<RationalItem> RationalItems(int count) {
  int e = VariantParam3;
  int d = VariantParam4;
  // The roots must differ, or the denominators of RationalAnswerOf become 0. d is settled first
  // because c is checked against its final value. With P3 = P4 = 2 and P5 = 1, d becomes 3, c
  // starts at 3 and moves to 4, and the first item has e, d, c = 3, 4, 5.
  if (d == e) d = e + 1;
  int c = VariantParam5 + e;
  if (c == d) c = d + 1;
  int p = VariantParam2 + 1;
  int q = VariantParam1 + VariantParam2;
  int kind = VariantParam1;
  std::vector<RationalItem> items;
  for (int j = 1; j <= count; ++j) {
    // Only e folds, back to 2; d, c, p and q keep growing, so their distances to e stay the same
    // until that fold.
    if (++e > 7) e = 2;
    ++d, ++c, ++p, ++q;
    if (++kind > 10) kind = 1;
    items.push_back({kind, e, d, c, p, q});
  }
  return items;
}

// Takes the numerator at each simple root over the product of that root's distances to the others,
// after splitting off the polynomial part. Fractions are left unreduced and may have a negative
// denominator.
RationalAnswer RationalAnswerOf(const RationalItem& it) {
  const int e = it.e, d = it.d, c = it.c, p = it.p, q = it.q;
  RationalAnswer a;
  switch (it.kind) {
    case 1:
      // For e, d, c = 3, 4, 5 and p = 2 the coefficients are 18/2 = 9, 27/-1 = -27 and 38/2 = 19.
      // They add up to 1, the leading coefficient of the numerator, which is a quick check after a
      // change.
      a.logs = {{e * (e + 1 + p), (e - c) * (e - d), -e},
                {d * (d + p) + e, (c - d) * (e - d), -d},
                {c * (c + p) + e, (d - c) * (e - c), -c}};
      break;
    case 2:
      a.linear = 1;
      a.logs = {{e * e * (e + 1) + q, (e - c) * (e - d), -e},
                {(d * d + e) * d + q, (c - d) * (e - d), -d},
                {(c * c + e) * c + q, (d - c) * (e - c), -c}};
      break;
    case 3:
      a.linear = 1;
      a.logs = {{e * e * (c + e) + q, (e - c) * (e - d), -e},
                {d * d * (c + d) + q, (c - d) * (e - d), -d},
                {2 * c * c * c + q, (d - c) * (e - c), -c}};
      break;
    case 4:
      a.logs = {{e * (e + p) + q, 2 * e * (e - d), -e},
                {e * (e - p) + q, 2 * e * (e + d), e},
                {d * (d + p) + q, (d - e) * (e + d), -d}};
      break;
    case 5:
      a.linear = 1;
      a.logs = {{q, 2 * e * (e - d), -e},
                {q, 2 * e * (e + d), e},
                {d * d * d + q - d * e * e, (d - e) * (e + d), -d}};
      break;
    case 6:
      a.linear = 1;
      a.logs = {{2 * e * e * e + q, 2 * e * (e - d), -e},
                {q, 2 * e * (e + d), e},
                {d * d * d + q + d * d * e, (d - e) * (e + d), -d}};
      break;
    case 7:
      // x^2 gives a double root at 0: its 1/x^2 part is e/(ed) = 1/d, which integrates to -1/(dx),
      // and its 1/x part is the last logarithm.
      a.reciprocal = d;
      a.logs = {{e + 1 + p, (e - d) * e, -e},
                {(p + d) * d + e, (d - e) * d * d, -d},
                {d * (p + 1) + e, e * d * d, 0}};
      break;
    case 8:
      a.reciprocal = d;
      a.logs = {{e * e + 1 + p, (e - d) * e, -e},
                {(d * d + p) * d + e, (d - e) * d * d, -d},
                {d * (p + 1) + e, e * d * d, 0}};
      break;
    case 9:
      // Dividing x^4 by x^3 + (d-e)x^2 - ed x gives x + (e - d), hence these two fields.
      a.linear = e - d;
      a.half_square = 1;
      a.logs = {{(e * e * e + p) * e + q, (e + d) * e, -e},
                {(d * d * d - p) * d + q, (d + e) * d, d},
                {-q, e * d, 0}};
      break;
    default:
      a.linear = e - d;
      a.half_square = 1;
      a.logs = {{e * e * (e * e + p) + q, (e + d) * e, -e},
                {d * d * (d * d + p) + q, (d + e) * d, d},
                {-q, e * d, 0}};
      break;
  }
  return a;
}

void Analysis15Head() {
  Analysis15Level = Level;
  VariantBoxWidth = 175;
  TexWrite("Найти неопределенный интеграл");
  EndRowCiteTextbookC(150);
  TexWriteAns("\\tabcolsep=2pt ");
}

void Analysis15Variant() {
  // Uses the level stored by the head; if the head has not run, the count is 0 and no integrals
  // are written.
  const std::vector<RationalItem> items = RationalItems(Analysis15Level);
  WriteAnswerRowHeader();
  int j = 0;
  for (const RationalItem& it : items) {
    ++j;
    if (Analysis15Level > 1) TexTextNumLn("\\par ", ")", j);
    TexWrite(" \\ $\\displaystyle{\\int\\frac{");
    WriteIntegrand(it);
    TexWrite("}$");
    TexNumAns(j);
    TexWriteAns("&\\rule{0pt}{14pt}$");
    WriteAntiderivative(it, RationalAnswerOf(it));
    TexWriteAns(" $\\\\");
  }
  TexWrite("\\vskip2mm");
  TexWriteAns("\\hline\\end{tabular}\\par");
  TexWrite("\\vskip2mm");
}
