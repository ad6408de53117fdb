// Region of convergence of a functional series ("Анализ" tab, problem 20): 15 kinds of terms.
#include "problems/analysis/functional_series.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

struct Params {
  int p1, p2, p3, p4, p5;
};

void WriteTerm(int k, const Params& p) {
  switch (k) {
    case 1: {
      const int a = p.p1, b = p.p4 + 2, c = p.p3 + 1;
      TexTextNumLn("\\frac{n^", "+", c);
      WriteSeriesTerm(p.p5);
      TexTextNumLn("}{(\\sqrt[", "]{n}+", b);
      WriteSeriesTerm(p.p3);
      TexTextNumLn(")^{x+", "}}", a);
      break;
    }
    case 2: {
      const int a = 2 * p.p1, b = 2 * p.p1 + 1, c = b + p.p3;
      TexTextNumLn(" \\frac{", "^n+", a);
      WriteSeriesTerm(p.p5);
      TexTextNum3Ln("}{n^", "(x^2-", "x+", ")^n}", p.p2 + 1, b + c, b * c + a);
      break;
    }
    case 3: {
      const double d = 0.1 * (2 * p.p3 - 1);
      TexTextNumLn(" \\frac{(", "", p.p4 + 1);
      switch (p.p2) {
        case 1:
          TexWrite("x");
          break;
        case 2:
          TexTextNumLn("x^", " ", 2 * p.p1);
          break;
        case 3:
          TexWrite("e^x");
          break;
        default:
          TexWrite("\\ln(x)");
          break;
      }
      TexTextNumLn("+", ")^nn!}{n^n}", d);
      break;
    }
    case 4: {
      const int b = p.p4 + 1;
      TexTextNum4Ln(" n^", "\\left(\\frac{x^{", "}n+", "}{", "n+", b + p.p1, p.p3 + 1, 2 * p.p3,
                    PowerReal(b, p.p3 + 1));
      WriteSeriesTerm(p.p5);
      TexWriteLn("}\\right)^n");
      break;
    }
    case 5: {
      const int a = p.p1 + 1, e = 2 * p.p3;
      if (p.p2 == 1) TexWrite("n");
      TexTextNum3Ln("\\left(\\frac{(", "x^", "+1)n^", "", a, e, p.p2 + 1);
      TexTextNum4Ln("+", "}{", "n+", "n^", "}\\right)^{n^2}", e, a, a * PowerReal(p.p4, e) + 1,
                    p.p2 + 1);
      break;
    }
    case 6: {
      TexTextNumLn(" ", "^{n^2", p.p1 + 1);
      switch (p.p4) {
        case 1:
          TexTextNumLn("-", "}", p.p5);
          break;
        case 2:
          TexTextNumLn("+", "}", p.p5);
          break;
        default:
          TexWrite("}");
          break;
      }
      switch (p.p3) {
        case 1:
          TexWrite("x^{n^2}");
          break;
        case 2:
          TexWrite("(\\ln(x))^{n^2}");
          break;
        default:
          TexTextNumLn("(x-", ")^{n^2}", p.p2 + 1);
          break;
      }
      break;
    }
    case 7: {
      const int a = p.p1 + 1, e = 2 * p.p3;
      TexTextNum3Ln("\\frac{(", "n+", ")(x^2+", ")^n}{n^", a, p.p2 + 1, e);
      TexNum(a);
      TexNum(e + p.p4 * p.p4);
      TexWrite("^n}");
      break;
    }
    case 8: {
      static const char* const kArguments[] = {"x+", "\\ln(x)+", "e^x+", "x^3+"};
      TexWrite("\\frac{");
      WriteSeriesTerm(p.p5);
      TexTextNumLn("}{(", "", p.p1 + 1);
      TexWrite(kArguments[p.p2 - 1]);
      TexNum(0.2 * p.p2);
      TexTextNumLn(")^{", "n}}", 2 * p.p3);
      break;
    }
    case 9: {
      static const char* const kNumerators[] = {"\\frac{\\pi\\tg(x/n)}", "\\frac{\\sin(x/n)}",
                                                "\\frac{\\arcsin(2x/n)}",
                                                "\\frac{\\sin(n/(n^2+x))}"};
      TexWrite(kNumerators[p.p1 - 1]);
      TexTextNum2Ln("{", "n^x+", "}", p.p2 + 1, p.p3);
      break;
    }
    case 10: {
      const int m = p.p4 + 1, q = p.p2 + 1, r = p.p3 + 1;
      TexWrite(" \\frac{");
      switch (p.p1) {
        case 1:
          TexTextNumLn("\\cos(", "nx)}{n^2+n}", m);
          break;
        case 2:
          TexTextNum3Ln("\\cos(", "\\sqrt{nx})}{\\sqrt{", "n^", "+n+1}}", m, q, r);
          break;
        case 3:
          TexTextNumLn("\\sin(", "nx)}{n^3-n+1}", m);
          break;
        default:
          TexTextNum3Ln("x^", "}{(x^", "+1)n^", "}", m, m, r);
          break;
      }
      break;
    }
    case 11:
      TexTextNumLn(" \\frac{x^n}{n^", "+", p.p4 + 1);
      WriteSeriesTerm(p.p5);
      TexWrite("}");
      break;
    case 12: {
      const int c = p.p1 + 1, d = p.p4, q = p.p2 + 1, s = p.p3 + 2;
      if (c == 2) {
        TexTextNumLn("\\frac{(\\sqrt{n}+", ")^x}", d);
      } else {
        TexTextNum2Ln("\\frac{(\\sqrt[", "]{n}+", ")^x}", c, d);
      }
      switch (p.p1) {
        case 1:
          TexTextNum2Ln("{", "n^", "+", q, s);
          break;
        case 2:
          TexTextNum2Ln("{n(", "n^", "+1)+", q, s - 1);
          break;
        case 3:
          TexTextNum2Ln("{\\sqrt{", "n^{", "}+1}+", q, 2 * s);
          break;
        default:
          TexTextNum2Ln("{\\sqrt[3]{", "n^{", "}+1} + ", q, 3 * s);
          break;
      }
      WriteSeriesTerm(p.p5);
      TexWrite("}");
      break;
    }
    case 13:
      TexTextNumLn(" \\frac{(n(x+", "))^n}{n!}", p.p1);
      break;
    case 14:
      TexTextNum2Ln(" \\frac{n}{n^{x-", "}+", "}", p.p2, p.p3);
      break;
    default:
      TexTextNumLn(" \\frac{\\sqrt{", "n^2+", p.p4 + 1);
      WriteSeriesTerm(p.p5);
      TexTextNum2Ln("}}{n(n^{x-", "}+", ")}", p.p2 + 1, p.p3);
      break;
  }
}

/// The brackets of an interval whose ends are in the region or not.
const char* Open(bool in) { return in ? "[" : "("; }
const char* Close(bool in) { return in ? "]" : ")"; }

// A rational end p/q exactly: a decimal when it has at most two places
// (0.25), else a slash fraction (1/3); a rounded 0.33 would read as another
// point. Slashes, not \frac: a taller row would push the key off its page.
std::string Rational(int p, int q) {
  const int g = std::gcd(std::abs(p), q);
  p /= g;
  q /= g;
  if (100 % q == 0) return Str(static_cast<double>(p) / q, 0, q == 1 ? 0 : 10 % q == 0 ? 1 : 2);
  return std::to_string(p) + "/" + std::to_string(q);
}

void WriteSymmetric(bool ends, double r) {
  TexTextNum2LnAns(Open(ends), ",", Close(ends), -r, r);
}

void WriteAnswer(int k, const Params& p) {
  switch (k) {
    case 1: {
      const int a = p.p1, b = p.p4 + 2, c = p.p3 + 1;
      TexTextNumLnAns(" (", ",\\infty)", b * (c + 1) - a);
      break;
    }
    case 2: {
      const int b = 2 * p.p1 + 1, c = b + p.p3;
      TexTextNum2LnAns("(-\\infty,", "]; [", ",\\infty)", b, c);
      break;
    }
    case 3: {
      // Ends through e exactly: (e - D)/B and -(e + D)/B.
      const std::string d = Str(0.1 * (2 * p.p3 - 1), 0, 1), b = std::to_string(p.p4 + 1);
      const std::string u = "(e-" + d + ")/" + b, v = "(e+" + d + ")/" + b;
      switch (p.p2) {
        case 1:
          TexWriteLnAns("(-" + v + "," + u + ")");
          break;
        case 2: {
          const int a = 2 * p.p1;
          const std::string r = (a == 2 ? "\\sqrt{" : "\\sqrt[" + std::to_string(a) + "]{") + u + "}";
          TexWriteLnAns("(-" + r + "," + r + ")");
          break;
        }
        case 3:
          TexWriteLnAns("(-\\infty,\\ln(" + u + "))");
          break;
        default:
          TexWriteLnAns("(e^{-" + v + "},e^{" + u + "})");
          break;
      }
      break;
    }
    case 4:
      TexTextNum2LnAns("(", ",", ")", -(p.p4 + 1), p.p4 + 1);
      break;
    case 5:
      // At |x| = D the base is 1 - A/(c n^(P2)) + ...; raised to n^2 it
      // decays like exp(-A n/c) only when the power of n is 2.
      WriteSymmetric(p.p2 == 1, p.p4);
      break;
    case 6: {
      const int a = p.p1 + 1, q = p.p2 + 1;
      const std::string n = std::to_string(a);
      switch (p.p3) {
        case 1:
          TexWriteLnAns("(" + Rational(-1, a) + "," + Rational(1, a) + ")");
          break;
        case 2:
          TexWriteLnAns("(e^{-1/" + n + "},e^{1/" + n + "})");
          break;
        default:
          TexWriteLnAns("(" + Rational(q * a - 1, a) + "," + Rational(q * a + 1, a) + ")");
          break;
      }
      break;
    }
    case 7:
      // At |x| = P4 the term is (An + Q)/n^A: summable from A = 3 on.
      WriteSymmetric(p.p1 >= 2, p.p4);
      break;
    case 8: {
      // The base is A y + D with D = P2/5: |base| = 1 at y = -(1 + D)/A and
      // y = (1 - D)/A, both rational.
      const int a5 = 5 * (p.p1 + 1);
      const std::string left = Rational(-(5 + p.p2), a5), w = Rational(5 - p.p2, a5);
      const std::string leftMagnitude = Rational(5 + p.p2, a5);
      // Where the base is 1 in modulus the term is the numerator alone, and
      // of the numerators only 1/n^(P1+1) sums.
      const bool ends = p.p5 == 6;
      const std::string twoRays = std::string(Close(ends)) + "$, $" + Open(ends);
      switch (p.p2) {
        case 1:
          TexWriteLnAns("(-\\infty," + left + twoRays + w + ",\\infty) ");
          break;
        case 2:  // ln x asks for x > 0
          TexWriteLnAns("(0,e^{" + left + "}" + twoRays + "e^{" + w + "},\\infty) ");
          break;
        case 3:
          TexWriteLnAns(Open(ends) + std::string("\\ln(") + w + "),\\infty)");
          break;
        default:
          TexWriteLnAns("(-\\infty,-\\sqrt[3]{" + leftMagnitude + "}" + twoRays + "\\sqrt[3]{" + w +
                        "},\\infty) ");
          break;
      }
      break;
    }
    case 9:
      // At x = 0 every term but the last kind's is 0; the tangent is
      // undefined at x = pi m/2 (m >= P4, n = m), the arcsine past x = P4/2.
      switch (p.p1) {
        case 1:
          TexTextNumLnAns("[0,\\infty),\\ x\\ne\\pi m/2,\\ m\\ge ", "", p.p4);
          break;
        case 2:
          TexWriteAns("[0,\\infty)");
          break;
        case 3:
          TexTextNumLnAns("[0,", "]", 0.5 * p.p4);
          break;
        default:
          TexWriteAns("(0,\\infty)");
          break;
      }
      break;
    case 10:
      if (p.p1 == 2) {
        // sqrt(nx) asks for x >= 0; at x = 0 the term is 1/sqrt(Q n^R + n + 1).
        TexWriteAns(p.p3 == 1 ? "(0,\\infty)" : "[0,\\infty)");
      } else if (p.p1 == 4 && p.p4 == 2) {
        TexWriteAns("(-\\infty,-1)$, $(-1,\\infty)");  // x^3 + 1 = 0 at x = -1
      } else {
        TexWriteAns("(-\\infty,\\infty)");
      }
      break;
    case 11:
      TexWriteAns("[-1,1]");
      break;
    case 12:
      TexTextNumLnAns("(-\\infty,", ")", (p.p1 + 1) * (p.p3 + 1));
      break;
    case 13:
      // n^n/(n! e^n) falls to 0 like 1/sqrt(2 pi n): the left end sums by
      // alternation, the right one does not.
      TexWriteLnAns("[-" + std::to_string(p.p1) + "-e^{-1},e^{-1}-" + std::to_string(p.p1) + ")");
      break;
    case 14:
      TexTextNumLnAns("(", ",\\infty)", p.p2 + 2);
      break;
    default:
      TexTextNumLnAns("(", ",\\infty)", p.p2 + 2);
      break;
  }
}

}  // namespace

std::vector<int> FunctionalSeriesKinds(int p1, int p2, int p3, int level) {
  std::vector<int> kinds;
  int k = p1 * p2 - 1;
  for (int i = 1; i <= level; ++i) {
    k += p3 <= 2 ? 1 : -1;
    if (k > 15) k = 1;
    if (k < 1) k = 15;
    kinds.push_back(k);
  }
  return kinds;
}

void OpenSeriesRegionTable() {
  TexWriteAns("\\tabcolsep=1pt");
  // The table has four columns at most; the run's document name keeps the
  // chosen level, and the next "Пуск" sets the level anew.
  if (Level > 4) Level = 4;
  OpenAnswerTable(Level + 1);
  for (int j = 1; j <= Level; ++j) TexTextNumLnAns(" & ", "", j);
  TexWriteAns(" & \\\\\\hline ");
}

void Analysis20Head() {
  VariantBoxWidth = 175;
  TexWrite("Найти область сходимости функционального ряда ");
  EndRowCiteTextbookC(231);
  OpenSeriesRegionTable();
}

void Analysis20Variant() {
  const Params p{VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5};
  const std::vector<int> kinds = FunctionalSeriesKinds(p.p1, p.p2, p.p3, Level);

  TexWrite("\\par");
  TexTextNumLnAns("", "", FirstVariantNo + VariantIndex - 1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    TexWriteAns("&$");
    if (Level == 1) {
      TexWrite(" $\\displaystyle{ ");
    } else {
      TexTextNumLn("$\\displaystyle{", ") ", static_cast<double>(i + 1));
    }
    TexTextNumLn("\\sum_{n=", "}^{\\infty}", p.p4);
    WriteTerm(kinds[i], p);
    WriteAnswer(kinds[i], p);
    TexWrite("}$\\vskip1pt");
    TexWriteAns(" $ ");
  }
}
