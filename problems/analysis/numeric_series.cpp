// Convergence of numeric series ("Анализ" tab, problems 18 and 19): plain or alternating terms.
#include "problems/analysis/numeric_series.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

// Picks terms from a numbered catalogue, finds the n from which each one exists and writes the
// series as TeX. NumericSeriesKinds lists the kinds of a variant; within a kind, MemberOf selects
// one formula by a parameter. The writers and TermDefined both go by that kind and member, so a
// formula changed in one place must be changed in the other. Analysis18Variant joins the parts,
// printing the lower limit first and then the term. The series type travels in an Alternation
// object, which settles where the sign factor stands. Whether a series converges is not computed
// here.
const char* const kStatement = "Исследовать сходимость ряда \\\\ ";

// Every term of the catalogue stays defined from some n below 50 on (the
// farthest is 41: tg(5/sqrt(n)) above 1 under a real power), so scanning
// this far finds the lower limit with room to spare.
constexpr int kScanEnd = 200;

/// The member each kind takes, by the parameter the kind reads.
int MemberOf(int kind, const SeriesTermParams& p) {
  // Kinds 2 and 6 spend p4 on the choice of member, which is why their writers take no power text.
  // Some kinds also print the parameter that selects the member, which ties the two together: kind
  // 5 with p3 = 2 is member 2 and has the base 3.
  switch (kind) {
    case 1:
    case 4:
    case 5:
    case 12:
      return p.p3;
    case 2:
    case 6:
      return p.p4;
    case 7:
    case 8:
    case 10:
    case 16:
      return p.p5;
    default:
      return p.p2;
  }
}

/// The power text and its value at n, by P4.
const char* PowerText(int p4) {
  // The order must match PowerValue, where 1 to 4 are the exponents and 5 is the square root. Both
  // fall back to n for a p4 outside 1..5, so the text and the tested value stay the same function.
  static const char* const kTexts[] = {"n", "n^2", "n^3", "n^4", "\\sqrt{n}"};
  return kTexts[(p4 >= 1 && p4 <= 5 ? p4 : 1) - 1];
}
double PowerValue(int p4, double n) {
  return p4 == 5 ? std::sqrt(n) : std::pow(n, p4 >= 1 && p4 <= 4 ? p4 : 1);
}

/// Collects the conditions under which a real term exists.
class Domain {
 public:
  // A failed condition sticks, so the checks of a term can be made in a row. NaN passes this test,
  // since it is unequal to 0, while the direct comparisons below reject it; a nested value should
  // be formed only after its inner condition has held.
  void NonZero(double x) { ok_ = ok_ && x != 0; }
  void LogArgument(double x) { ok_ = ok_ && x > 0; }
  void EvenRootArgument(double x) { ok_ = ok_ && x >= 0; }
  void ArcsinArgument(double x) { ok_ = ok_ && std::fabs(x) <= 1; }
  void TangentArgument(double x) { NonZero(std::cos(x)); }
  void CotangentArgument(double x) { NonZero(std::sin(x)); }
  /// base^e with a real exponent that is not whole.
  void RealPowerBase(double base) { ok_ = ok_ && base > 0; }
  // Also asked between checks, to skip computing a value whose own argument has already failed.
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

// Numbers of the terms, as in the texts below; the member is chosen as there.
bool TermDefined(int kind, const SeriesTermParams& p, double n) {
  // Only conditions that can fail are tested; kinds missing from the switch count as defined at
  // each n. The parameter p1 is not available here, so it may shape a text but must not decide
  // whether a term exists.
  const int m = MemberOf(kind, p);
  const double w = PowerValue(p.p4, n);
  const double c = p.p3 + 1;  // the base most kinds write as P3 + 1
  Domain d;
  switch (kind) {
    case 4:
      // At n = 1 the power text equals 1 for each p4, so the denominator is 1 - 1 = 0 and the
      // series has to start later.
      if (m == 5) d.NonZero(std::pow(n, n) - 1 / w);
      break;
    case 7:
      // The square root needs a nonnegative cosine: with c = 3 the term fails at n = 1, where cos
      // 3 is negative, and holds at n = 2, where the argument is 0.75.
      if (m == 3) d.EvenRootArgument(std::cos(c / (n * n)));
      if (m == 4) {
        d.EvenRootArgument(std::cos(c / n));
        d.NonZero(1 - std::cos((p.p2 + p.p3 + 1) / n));
      }
      break;
    case 8:
      // The argument is above 1 at n = 1 for p4 = 1 or 2 (pi/2 and pi/3) and below 1 from p4 = 3
      // on.
      if (m == 3) d.ArcsinArgument(std::numbers::pi / ((p.p4 + 1) * n));
      break;
    case 9:
      switch (m) {
        case 1:
          d.NonZero(n - 2);
          d.TangentArgument(p.p3 / n);
          break;
        case 2:
          d.TangentArgument(p.p5 / n);
          d.CotangentArgument((p.p3 + p.p5) / n);
          break;
        case 3:
          d.TangentArgument(p.p5 / (n + 1));
          d.ArcsinArgument(p.p3 / n);
          break;
        default:
          // Members 4 and 5 share this check: both take the arcsine of p5/n, and the sh or sin
          // they subtract exists everywhere.
          d.ArcsinArgument(p.p5 / n);
          break;
      }
      break;
    case 10:
      if (m == 3) d.NonZero(std::pow(n, p.p2 + 1) - 1);
      break;
    case 11:
      switch (m) {
        case 1:
          d.NonZero(std::pow(c, n) - w);
          // The zeros need not be at the start. With c = 2 and the power n^2 the denominator
          // vanishes at n = 2 and again at n = 4, though not at n = 3, so the lower limit becomes
          // 5.
          break;
        case 2:
          d.NonZero(std::pow(c, n) - std::sin(w));
          d.NonZero(std::log(n));
          break;
        case 3:
          d.NonZero(std::pow(c, n) - 1 / w);
          break;
        case 4:
          d.NonZero(std::pow(c, n + p.p2 + 1) - n);
          break;
        default:
          break;
      }
      break;
    case 12:
      if (m == 3) d.NonZero(std::log(c * n));
      break;
    case 14:
      if (m == 2) d.TangentArgument(c / w);
      if (m == 4) d.ArcsinArgument(c / w);
      break;
    case 15:
      switch (m) {
        case 1:
          d.TangentArgument(p.p3 / w);
          d.CotangentArgument(p.p5 / n);
          // The exponent is a cotangent and generally not whole, so the base must be positive. Its
          // value is computed only once the tangent is known to exist.
          if (d.ok()) d.RealPowerBase(1 - std::tan(p.p3 / w));
          break;
        case 2:
          d.ArcsinArgument(p.p3 / w);
          d.CotangentArgument(p.p5 / n);
          if (d.ok()) d.RealPowerBase(1 + std::asin(p.p3 / w));
          break;
        case 3:
          d.ArcsinArgument(p.p3 / w);
          // No condition on the base, unlike the members around it: the exponent (p5 + 1)n is
          // whole, so a zero or negative base is still allowed. Member 4 has such an exponent too,
          // and a sine without restrictions, hence no check at all.
          break;
        case 5:
          d.CotangentArgument(p.p5 / (2 * n + 1));
          d.RealPowerBase(1 + std::sin(p.p3 / w));
          break;
        default:
          break;
      }
      break;
    case 17:
      // Every member divides by ln(n) or by a power of ln(ln n).
      if (m <= 3) {
        d.NonZero(std::log(n));
        d.LogArgument(std::log(c * n));
        // The double logarithm needs ln(cn) > 0, so leave before forming it when that has failed.
        if (!d.ok()) break;
        const double lnln = std::log(std::log(c * n));
        if (m == 2) d.LogArgument(lnln);  // under a square root in the denominator
        d.NonZero(lnln);
      } else {
        d.LogArgument(std::log(n));
        if (!d.ok()) break;
        d.NonZero(std::log(std::log(n)));
        if (m == 5) d.NonZero((p.p5 + 1) * w - 1);
      }
      break;
    default:
      break;
  }
  return d.ok();
}

/// The sign writers of the variant: they read its series type.
class Alternation {
 public:
  // Type 2 gives an alternating series; any other value leaves the three writers below silent.
  explicit Alternation(byte type) : alternating_(type == 2) {}
  void Sign() const {
    if (alternating_) TexWrite("(-1)^n");
  }
  // The bracket keeps the sign factor on the whole of a term that is a difference: without it
  // (-1)^n would multiply only the leading 1 of 1-cos. Each Open needs its Close.
  void Open() const {
    if (alternating_) TexWrite("(-1)^n\\left(");
  }
  void Close() const {
    if (alternating_) TexWrite("\\right)");
  }
  bool alternating() const { return alternating_; }

 private:
  bool alternating_;
};

void WriteKind1(int m, const SeriesTermParams& p) {
  switch (m) {
    case 1:
      TexTextNumLn("\\frac{n!+", "}{(n+1)!}", p.p5);
      break;
    case 2:
      TexTextNumLn("\\frac{n!}{", "+(n+1)!}", p.p5);
      break;
    case 3:
      TexTextNumLn("\\frac{\\ln(", "n)+1}{\\sqrt[3]{n+1}}", p.p5 + 1);
      break;
    case 4:
      TexTextNumLn("\\frac{\\ln(", "n)}{\\sqrt[3]{n^4+3}}", p.p5 + 1);
      break;
    default:
      TexTextNumLn("\\frac{", "+\\cos(n)}{n^3+\\sqrt[3]{n+1}}", p.p5 + 3);
      break;
  }
}

void WriteKind2(int m, const SeriesTermParams& p) {
  switch (m) {
    case 1:
      TexTextNum2Ln("\\frac{1}{n}\\ln\\frac{", "n^3+", "}{n^3+1}", p.p2 + p.p3 + 1, p.p3 + 1);
      break;
    case 2:
      TexWrite("(1-\\cos(\\pi/n^2))");
      break;
    case 3:
      TexTextNum2Ln("\\sqrt[", "]{n^", "}\\arctan(1/n^2)", p.p5 + 2, p.p5 + 1);
      break;
    case 4:
      TexTextNum2Ln("\\sin(1/\\sqrt[", "]{n^", "+1})", p.p5 + 2, p.p5 + 1);
      break;
    default:
      TexWrite("\\sqrt[3]{n}\\tg^2(\\pi/n^2)");
      break;
  }
}

void WriteKind3(int m, const SeriesTermParams& p) {
  // These two calls write the part common to the five members, up to the opened denominator; each
  // member text then closes the fraction, the bracket and the outer power. For p2 = 1, p3 = 1, p5
  // = 1, p6 = 3 the start reads n^2(2n^2+3 over the denominator. The exponents have no braces and
  // TeX raises only one digit, so they must stay below 10.
  TexTextNum2Ln(" n^", "\\left(\\frac{", "n", p.p5 + 1, p.p2 + 1);
  TexTextNum2Ln("^", "+", "}{", p.p3 + 1, p.p6);
  switch (m) {
    case 1:
      TexTextNum2Ln(" ", "n^", "+n!}\\right)^n", p.p2 + p.p3 + 1, p.p3 + 1);
      break;
    case 2:
      TexTextNumLn("n^", "}\\right)^{(n^2)}", p.p3 + 1);
      break;
    case 3:
      TexTextNum2Ln("1/n+", "n^", "}\\right)^n", p.p2 + p.p3 + 1, p.p2 + 1);
      break;
    case 4:
      TexTextNum2Ln(" ", "n^", "+\\sin(n)}\\right)^n", p.p2 + p.p3 + 1, p.p3 + 1);
      break;
    default:
      TexTextNum2Ln("n+", "n^", "}\\right)^{(n-1)}", p.p2 + p.p3 + 2, p.p3 + 1);
      break;
  }
}

void WriteKind4(int m, const SeriesTermParams& p, const std::string& w) {
  switch (m) {
    case 1:
      TexTextNum2Ln("\\frac{n!+" + w + "}{", "^{n-1}+", "}", p.p2 + 1, p.p5);
      break;
    case 2:
      TexTextNum2Ln("\\frac{(", "n+1)!}{3n!+", "}n!", p.p2 + 1, p.p5);
      break;
    case 3:
      TexTextNum2Ln("\\frac{2^n+n!+1}{(", "n+", ")!n}", p.p2 + 1, p.p5);
      break;
    case 4:
      TexTextNum2Ln("\\frac{", "^n(" + w + "+", ")!}{n^n+2}", p.p2 + 1, p.p5);
      break;
    default:
      TexTextNum2Ln("\\frac{", "^nn!+", "n}{n^n-1/" + w + "}", p.p5 + 1, p.p2 + 1);
      break;
  }
}

void WriteKind5(int m, const SeriesTermParams& p, const std::string& w) {
  // The numerator stops right after the caret, so each member text has to begin with the exponent
  // and close the numerator itself.
  TexTextNumLn("\\frac{" + w + " + ", "^", p.p3 + 1);
  switch (m) {
    case 1:
      TexTextNum2Ln("n    } {n^", " ", "^{n-1} }", p.p5 + 1, p.p2 + 1);
      break;
    case 2:
      // The denominator repeats the base of the numerator, p3 + 1, where the other members use p2
      // + 1. The quotient of the two powers is then the constant 1/(p3 + 1), and the factor
      // n^(p5+1) is left to decide the decay.
      TexTextNum2Ln("n    } {n^", " ", "^{n+1} }", p.p5 + 1, p.p3 + 1);
      break;
    case 3:
      TexTextNum2Ln("{n+1}} {n^", " ", "^n     }", p.p5 + 1, p.p2 + 1);
      break;
    case 4:
      TexTextNum2Ln("{n+1}} {n^", " ", "^{n-1} }", p.p5 + 1, p.p2 + 1);
      break;
    default:
      TexTextNum2Ln("{n-1}} {n^", " ", "^n+1   }", p.p5 + 1, p.p2 + 1);
      break;
  }
}

void WriteKind6(int m, const SeriesTermParams& p) {
  const int a = p.p3 + 1, b = p.p2 + 1, c = p.p5 + 1;
  switch (m) {
    case 1:
      TexTextNum3Ln("\\frac{", "^n+", "}{", "^n(2n)!}", a, b, c);
      break;
    case 2:
      TexTextNum3Ln("\\frac{", "^n+", "}{", "^n(n^2+1)!}", a, b, c);
      break;
    case 3:
      TexTextNum3Ln("\\frac{", "^n+", "}{", "^{n+1}(2n)!+1}", a, b, c);
      break;
    case 4:
      TexTextNum3Ln("\\frac{", "^{n+1}+", "}{", "^n(3n)!}", a, b, c);
      break;
    default:
      // The arguments go in as a, c, b because here c is the base of the denominator and b only
      // the shift of its exponent.
      TexTextNum3Ln("\\frac{", "^nn!}{", "^{2n+", "}+n}", a, c, b);
      break;
  }
}

void WriteKind7(int m, const SeriesTermParams& p, const std::string& w) {
  switch (m) {
    case 1:
      TexTextNumLn("1-\\cos\\frac{", "}{" + w + "}", p.p3 + 1);
      break;
    case 2:
      TexTextNumLn("1-\\ch\\frac{", "}{\\sqrt{n}}", p.p3 + 1);
      break;
    case 3:
      TexTextNumLn("1-\\sqrt{\\cos\\frac{", "}{n^2}}", p.p3 + 1);
      break;
    case 4:
      TexTextNum2Ln("\\frac{1-\\sqrt{\\cos\\frac{", "}{n}}}{1-\\cos\\frac{", "}{n}}", p.p3 + 1,
                    p.p2 + p.p3 + 1);
      break;
    default:
      TexTextNumLn("\\left(1-\\cos\\frac{", "}{\\sqrt{n}}\\right)^2", p.p3 + 1);
      break;
  }
}

void WriteKind8(int m, const SeriesTermParams& p, const std::string& w) {
  // The factor k is even, so members 1 to 4 raise to an even power; in member 4 the base cos - 1
  // is never positive, and the evenness keeps the terms from changing sign on their own.
  const int e = p.p3 + 1, k = 2 * p.p2 + 2, q = p.p4 + 1;
  switch (m) {
    case 1:
      TexTextNum3Ln("n^", "\\mbox{arctg}^{", "n}\\frac{\\pi}{", w + "}", e, k, q);
      break;
    case 2:
      TexTextNum3Ln("n^", "\\sin^{", "n}\\frac{\\pi}{", "n}", e, k, q);
      break;
    case 3:
      TexTextNum3Ln("(n^", "+1)\\mbox{arcsin}^{", "n}\\frac{\\pi}{", "n}", e, k, q);
      break;
    case 4:
      TexTextNum3Ln("(\\ln^", " n )(\\cos\\frac{\\pi}{", "n}-1)^{", "n}", e, q, k);
      break;
    default:
      TexTextNum3Ln("n^{n+", "}\\mbox{arctg}^{", "n}\\frac{\\pi}{", "n}", e, p.p2 + 1, q);
      break;
  }
}

void WriteKind9(int m, const SeriesTermParams& p) {
  switch (m) {
    case 1:
      TexTextNum2Ln("n\\left(\\sh\\frac{", "}{n-2}-\\tg\\frac{", "}{n}\\right)", p.p5, p.p3);
      break;
    case 2:
      TexTextNum2Ln("n\\left(\\tg\\frac{", "}{n}-\\frac{1}{n^2}\\ctg\\frac{", "}{n}\\right)", p.p5,
                    p.p3 + p.p5);
      break;
    case 3:
      TexTextNum2Ln("n\\left(\\tg\\frac{", "}{n+1}-\\arcsin\\frac{", "}{n}\\right)", p.p5, p.p3);
      break;
    case 4:
      TexTextNum2Ln("n\\left(\\arcsin\\frac{", "}{n}-\\sh\\frac{", "}{n}\\right)", p.p5, p.p3);
      break;
    default:
      TexTextNum2Ln("n\\left(\\arcsin\\frac{", "}{n}-\\sin\\frac{", "}{n}\\right)^n", p.p5, p.p3);
      break;
  }
}

void WriteKind10(int m, const SeriesTermParams& p, const std::string& w, int p1) {
  // The p1 in members 1 and 5 comes as a separate argument because SeriesTermParams starts at p2.
  // It only changes a factorial or an exponent here, so the domain check can do without it.
  const int b = p.p3 + 1, e = p.p2 + 1;
  switch (m) {
    case 1:
      TexTextNum3Ln("\\frac{(", w + "+", ")!}{(", "n)!n!}", 2 * p.p3 + 1, 2 * p1, e);
      break;
    case 2:
      TexTextNum2Ln("\\frac{n^{n+", "}}{ ", "^nn!}", e, b);
      break;
    case 3:
      TexTextNum2Ln("\\frac{n!}{ ", "^n(n^", "-1)}", b, e);
      break;
    case 4:
      TexTextNum2Ln("\\frac{ ", "^n}{(n!)^", "}", b, e);
      break;
    default:
      TexTextNum3Ln("\\frac{ ", "^{n+", "}}{(2n!)^", "}", b, p1, e);
      break;
  }
}

void WriteKind11(int m, const SeriesTermParams& p, const std::string& w) {
  // The same base as c in TermDefined, which looks for the zeros of these denominators; the two
  // must change together.
  const int b = p.p3 + 1;
  switch (m) {
    case 1:
      TexTextNumLn("\\frac{1}{", "^n-" + w + "}", b);
      break;
    case 2:
      TexTextNumLn("\\frac{1}{(", "^n-\\sin(" + w + "))\\ln(n)}", b);
      break;
    case 3:
      TexTextNumLn("\\frac{1}{(", "^n-1/" + w + ")(1+n^2)}", b);
      break;
    case 4:
      TexTextNum2Ln("\\frac{\\sin(" + w + ")}{", "^{n+", "}-n}", b, p.p2 + 1);
      break;
    default:
      TexTextNum2Ln("\\frac{\\cos(1/" + w + ")}{", "^{", "n+1}}", b, p.p2 + 1);
      break;
  }
}

void WriteKind12(int m, const SeriesTermParams& p, const std::string& w, int p1) {
  switch (m) {
    case 1:
      TexTextNumLn("\\sin\\frac{", "}{" + w + "}", p.p3 + 1);
      break;
    case 2:
      TexTextNumLn("(\\sqrt[n]{", "}-1)", p.p3 + 1);
      break;
    case 3:
      TexTextNumLn("(\\ln(", "n))^{-n}", p.p3 + 1);
      break;
    case 4:
      TexTextNum3Ln("\\frac{1+1/n}{\\sqrt[", "]{n^", "(" + w + "+", ")}}", p.p2 + 2, p.p2 + 1, p1);
      break;
    default:
      // The radical is left open on purpose: the coefficient and the closing text follow in the
      // next two calls.
      TexTextNum("\\frac{1+e^{-", "n}}{\\sqrt[4]{", p.p3 + 1);
      WriteCoefTerm("", "n^2(n^2+", p1);  // a factor 1 is not written
      TexTextNumLn("", ")+1}}", p.p2 + 2);
      break;
  }
}

void WriteKind13(int m, const SeriesTermParams& p) {
  switch (m) {
    case 1:
      TexTextNum3Ln("(\\sqrt{n^2+", "n+", "}-\\sqrt{n^2+", "})", p.p2 + 3, p.p5, p.p2 + 2);
      break;
    case 2:
      TexTextNum3Ln("(\\sqrt{n^3+", "n+", "}-\\sqrt{n^3+", "})", p.p2 + 2, p.p3 + 1, p.p2 + 2);
      break;
    case 3:
      TexTextNum3Ln("(\\sqrt{n^5+", "n+", "}-\\sqrt{n^5+", "})", p.p2 + 2, p.p3 + 1, p.p5);
      break;
    case 4:
      // The radicands of this member and the next differ by exactly 1, so the difference is 1 over
      // the sum of the roots: about 1/(2n^2) here and 1/(2 sqrt(n)) in the next.
      TexTextNum2Ln("(\\sqrt{n^4+", "}-\\sqrt{n^4+", "})", p.p3 + 2, p.p3 + 1);
      break;
    default:
      TexTextNum2Ln("(\\sqrt{n+", "}-\\sqrt{n+", "})", p.p3 + 2, p.p3 + 1);
      break;
  }
}

void WriteKind14(int m, const SeriesTermParams& p, const std::string& w) {
  static const char* const kFunctions[] = {"n\\,\\sin\\frac{", "n\\,\\tg\\frac{",
                                           "n\\,(1-e^\\frac{", "n\\,\\arcsin\\frac{",
                                           "n\\,\\sh\\frac{"};
  // The member indexes the table directly, so it must lie in 1..5; there is no default branch to
  // catch other values as in the switches. Member 3 opens a round bracket in its text and
  // therefore needs the longer ending.
  TexTextNumLn(kFunctions[m - 1], "}{" + w + (m == 3 ? "})" : "}"), p.p3 + 1);
}

void WriteKind15(int m, const SeriesTermParams& p, const std::string& w) {
  switch (m) {
    case 1:
      TexTextNum2Ln("\\left(1-\\tg\\frac{", "}{" + w + "}\\right)^{\\ctg\\frac{", "}{n}}", p.p3,
                    p.p5);
      break;
    case 2:
      TexTextNum2Ln("\\left(1+\\arcsin\\frac{", "}{" + w + "}\\right)^{\\ctg\\frac{", "}{n}}", p.p3,
                    p.p5);
      break;
    case 3:
      TexTextNum2Ln("\\left(1-\\arcsin\\frac{", "}{" + w + "}\\right)^{", "n}", p.p3, p.p5 + 1);
      break;
    case 4:
      TexTextNum2Ln("\\left(1-\\sin\\frac{", "}{" + w + "}\\right)^{", "n}", p.p3, p.p5 + 1);
      break;
    default:
      TexTextNum2Ln("\\left(1+\\sin\\frac{", "}{" + w + "}\\right)^{\\ctg\\frac{", "}{2n+1}}", p.p3,
                    p.p5);
      break;
  }
}

void WriteKind16(int m, const SeriesTermParams& p, const std::string& w) {
  switch (m) {
    case 1:
      TexTextNum2Ln("\\frac{1}{(", w + "+1)\\ln(", "n)}", p.p3 + 1, p.p2 + 1);
      break;
    case 2:
      TexTextNum2Ln("\\frac{1}{(", "n-1)\\sqrt{\\ln(", "n)}}", 2 * p.p3 + 2, 2 * p.p2 + 2);
      break;
    case 3:
      // The member is chosen by p5, which also sets the root index, so member 3 comes with a
      // fourth root and member 4 with a fifth.
      TexTextNum2Ln("\\frac{1}{n\\sqrt[", "]{\\ln(", "n+1)}}", p.p5 + 1, 2 * p.p2 + 2);
      break;
    case 4:
      TexTextNum2Ln("\\frac{n+1}{n^2\\sqrt[", "]{\\ln(", "n+1)}}", p.p5 + 1, 2 * p.p2 + 2);
      break;
    default:
      TexTextNum3Ln("\\frac{n^", "+1}{n^", "\\ln^2(", "n)}", p.p3 + 1, p.p3 + 2, 2 * p.p2 + 2);
      break;
  }
}

void WriteKind17(int m, const SeriesTermParams& p, const std::string& w, const Alternation& alt) {
  TexWrite("\\frac{");
  // The sign takes the place of the constant factor inside the numerator, so an alternating term
  // shows no number there. This is why the kind needs the Alternation object itself and not a sign
  // written in front.
  if (alt.alternating()) {
    TexWrite("(-1)^n");
  } else {
    TexNum(p.p3 + p.p5 + 2);
  }
  // The power text in this numerator is matched by the one in the denominator; their quotient
  // tends to 1/(p5 + 1), which leaves n and the logarithms to govern the series.
  TexTextNumLn("(" + w + "+", ")}", p.p2 + 1);
  const int a = p.p5 + 1, b = p.p3 + 1;
  switch (m) {
    case 1:
      TexTextNum2Ln("{n(", w + "+1)\\ln(n)\\ln(\\ln(", "n))}", a, b);
      break;
    case 2:
      TexTextNum2Ln("{n(", w + "+1)\\ln(n)\\sqrt{\\ln(\\ln(", "n))}}", a, b);
      break;
    case 3:
      TexTextNum2Ln("{n(", w + "+1)\\ln(n)(\\ln(\\ln(", "n)))^2}", a, b);
      break;
    case 4:
      TexTextNum2Ln("{n(", w + "+1)\\ln(", "n)(\\ln(\\ln n))^3}", a, b);
      break;
    default:
      TexTextNum2Ln("{n(", w + "-1)\\ln(", "n)(\\ln(\\ln n))^4}", a, b);
      break;
  }
}

void WriteTerm(int kind, const SeriesTermParams& p, int p1, const Alternation& alt) {
  const int m = MemberOf(kind, p);
  const std::string w = PowerText(p.p4);
  if (kind == 7) {
    // Members 1 to 3 are bare differences and need the bracket; member 4 is a single fraction and
    // member 5 a squared bracket, so a sign in front is enough.
    if (m <= 3) {
      alt.Open();
      WriteKind7(m, p, w);
      alt.Close();
    } else {
      alt.Sign();
      WriteKind7(m, p, w);
    }
    return;
  }
  if (kind == 17) {
    // Must return before the common sign below, or an alternating term would carry the factor
    // twice.
    WriteKind17(m, p, w, alt);
    return;
  }
  alt.Sign();
  switch (kind) {
    case 1:
      WriteKind1(m, p);
      break;
    case 2:
      WriteKind2(m, p);
      break;
    case 3:
      WriteKind3(m, p);
      break;
    case 4:
      WriteKind4(m, p, w);
      break;
    case 5:
      WriteKind5(m, p, w);
      break;
    case 6:
      WriteKind6(m, p);
      break;
    case 8:
      WriteKind8(m, p, w);
      break;
    case 9:
      WriteKind9(m, p);
      break;
    case 10:
      WriteKind10(m, p, w, p1);
      break;
    case 11:
      WriteKind11(m, p, w);
      break;
    case 12:
      WriteKind12(m, p, w, p1);
      break;
    case 13:
      WriteKind13(m, p);
      break;
    case 14:
      WriteKind14(m, p, w);
      break;
    case 15:
      WriteKind15(m, p, w);
      break;
    default:
      WriteKind16(m, p, w);
      break;
  }
}

}  // namespace

std::vector<int> NumericSeriesKinds(int p1, int p5, int level) {
  const int count = level > 5 ? 17 : 15;
  // Upwards the list starts at p1 and downwards at p1 - 2, with wrapping at both ends. With 15
  // kinds, p1 = 14 and p5 = 1 give 14, 15, 1, while p1 = 3 and p5 = 4 give 1, 15, 14. The kinds
  // are consecutive on the cycle, so none repeats while the level does not exceed the count.
  const int step = p5 <= 3 ? 1 : -1;
  std::vector<int> kinds;
  int k = p1 - 1;
  for (int i = 1; i <= level; ++i) {
    k += step;
    if (k > count) k -= count;
    if (k < 1) k = count;
    kinds.push_back(k);
  }
  return kinds;
}

bool NumericSeriesTermDefined(int kind, const SeriesTermParams& p, int n) {
  return TermDefined(kind, p, n);
}

int NumericSeriesLowerLimit(int kind, const SeriesTermParams& p) {
  int lower = p.p2;
  // Runs on after the first defined n, because a term can exist, fail and exist again; the result
  // lies just past the last failure and is never below p2. Kind 7 with p2 = 1, p3 = 4, p5 = 4
  // needs cos(5/n) >= 0, which holds at n = 1, fails at 2 and 3 and holds from 4 on, so the limit
  // is 4.
  for (int n = p.p2; n <= kScanEnd; ++n) {
    if (!TermDefined(kind, p, n)) lower = n + 1;
  }
  return lower;
}

void Analysis18Head() {
  VariantBoxWidth = 175;
  TexWrite(kStatement);
  EndRowCiteTextbookC(222);
}

void Analysis18Variant(byte seriesType) {
  const SeriesTermParams p{VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                           VariantParam6};
  // The parameter p5 both sets the direction of the list and shapes the terms, so changing it
  // alters the choice of kinds as well as their numbers.
  const std::vector<int> kinds = NumericSeriesKinds(VariantParam1, p.p5, Level);
  const Alternation alt(seriesType);

  TexWrite(kStatement);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    TexTextNumLn("", ")", static_cast<double>(i + 1));
    TexTextNumLn("$\\displaystyle{\\sum_{n=", "}^{\\infty} ", NumericSeriesLowerLimit(kinds[i], p));
    WriteTerm(kinds[i], p, VariantParam1, alt);
    TexWrite("}$\\vskip1pt ");
  }
}
