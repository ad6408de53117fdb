// Differential binomial and irrational integrals ("Анализ" tab, problem 16).
#include "problems/analysis/irrational_integrals.h"

#include <cmath>
#include <numeric>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Items per variant: the level of the run, kept by the head.
byte Analysis16Level = 0;

std::string Num(int n) { return FmtReal(n); }

/// The coefficient a/b of a term, reduced, with its sign: (-6, 4) gives
/// "-\frac{3}{2}", (2, 2) gives "+" (the factor 1 is not written).
std::string Signed(int a, int b) {
  const int g = std::gcd(a, b);
  a /= g;
  b /= g;
  if (b < 0) a = -a, b = -b;
  const std::string sign = a < 0 ? "-" : "+";
  a = std::abs(a);
  if (b == 1) return sign + (a == 1 ? "" : Num(a));
  return sign + "\\frac{" + Num(a) + "}{" + Num(b) + "}";
}

/// As Signed, without the plus sign of a leading term.
std::string Leading(int a, int b) {
  const std::string s = Signed(a, b);
  return s[0] == '+' ? s.substr(1) : s;
}

/// The square root of n, a whole number when n is a square: 9 gives "3".
std::string Root(int n) {
  const int r = static_cast<int>(std::lround(std::sqrt(n)));
  return r * r == n ? Num(r) : "\\sqrt{" + Num(n) + "}";
}

void WriteRootOfQuadratic(int form, int A, int h) {
  switch (form) {
    case 1:
      TexTextNumLn("\\sqrt{", "-x^2}\\ dx", A);
      TexTextNum3Ans("\\frac{x\\sqrt{", "-x^2}}{2}+", "\\arctan\\left(\\frac{x}{\\sqrt{",
                     "-x^2}}\\right)", A, h, A);
      break;
    case 2:
      TexTextNumLn("\\sqrt{x^2-", "}\\ dx", A);
      TexTextNum3Ans("\\frac{x\\sqrt{x^2-", "}}{2}-", "\\ln(x+\\sqrt{x^2-", "})", A, h, A);
      break;
    case 3:
      TexTextNumLn("\\frac{x^2dx}{\\sqrt{x^2-", "}}", A);
      TexTextNum3Ans("\\frac{x\\sqrt{x^2-", "}}{2}+", "\\ln(x+\\sqrt{x^2-", "})", A, h, A);
      break;
    case 4:
      TexTextNumLn("\\sqrt{x^2+", "}\\ dx", A);
      TexTextNum3Ans("\\frac{x\\sqrt{x^2+", "}}{2}+", "\\ln(x+\\sqrt{x^2+", "})", A, h, A);
      break;
    default:
      TexTextNumLn("\\frac{dx}{x\\sqrt{x^2+", "}}", A * A);
      TexTextNum3Ans("-\\frac{1}{", "}\\ln\\left(\\frac{", " + ", "", A, 2 * A * A, 2 * A);
      TexTextNumLnAns("\\sqrt{x^2+", "}}{x}\\right)", A * A);
      break;
  }
}

void WriteBinomial(int form, int a, int b) {
  switch (form) {
    case 1:
      TexTextNum2Ln("\\frac{1}{x^2}\\sqrt[3]{", "+", "x^{3/4}}\\ dx", a, b);
      // b/a is written as the exact fraction: a rounded coefficient would make
      // the answer's derivative miss the integrand.
      TexTextNumAns("-\\frac{\\sqrt[3]{", "}}{x}\\left(", a);
      WriteFracFractionAns(b, a);
      TexWriteLnAns("x^{3/4}+1\\right)^{4/3}");
      break;
    case 2:
      TexTextNum2Ln("\\frac{\\sqrt{", "+", "x}}{x^2\\sqrt{x}}\\ dx", a, b);
      TexTextNum3Ans("-\\frac{2}{", "}(", "/x+", ")^{3/2}", 3 * a, a, b);
      break;
    case 3:
      TexTextNum2Ln("\\frac{dx}{(", "+", "x^{1/4})^{10}\\sqrt{x}}", a, b);
      TexTextNum3Ans("-\\frac{", "+", "x^{1/4}}{", "", a, 9 * b, 18 * b * b);
      TexTextNum2LnAns("(", "+", "x^{1/4})^9}", a, b);
      break;
    case 4:
      TexTextNum2Ln("\\frac{\\sqrt{", "/x+", "}}{x^2}\\ dx", a, b);
      TexTextNum3Ans("-\\frac{2}{", "}(", "/x+", ")^{3/2}", 3 * a, a, b);
      break;
    case 5:
      TexTextNum2Ln("\\frac{dx}{x^4\\sqrt{", "+", "x^2}}", a, b);
      TexTextNum3Ans("\\frac{\\sqrt{", "+", "x^2}(", "x^2", a, b, 2 * b);
      TexTextNum2LnAns("-", ")}{", "x^3}", a, 3 * a * a);
      break;
    case 6:
      // sqrt(a/x^2+b) is sqrt(a+bx^2)/|x|: the key keeps the printed root,
      // so it holds for x < 0 as well.
      TexTextNum2Ln("\\frac{dx}{x^5\\sqrt{", "/x^2+", "}}", a, b);
      TexTextNum3Ans("\\frac{\\sqrt{", "/x^2+", "}(", "x^2", a, b, 2 * b);
      TexTextNum2LnAns("-", ")}{", "x^2}", a, 3 * a * a);
      break;
    case 7:
      TexTextNum2Ln("\\frac{dx}{x^2\\sqrt{", "+", "x^2}}", a, b);
      TexTextNum3Ans("-\\frac{\\sqrt{", "+", "x^2}}{", "x}", a, b, a);
      break;
    case 8:
      TexTextNum2Ln("\\frac{dx}{x^6\\sqrt{", "+", "x^2}}", a, b);
      TexTextNum3Ans("-\\frac{\\sqrt{", "+", "x^2}(", "", a, b, 3 * a * a);
      TexTextNum3Ans("-", "x^2+", "x^4)}{", "x^5}", 4 * a * b, 8 * b * b, 15 * a * a * a);
      break;
    case 9:
      TexTextNum2Ln("\\frac{dx}{x^3\\sqrt[3]{", "+", "x^3}}", a, b);
      TexTextNum3Ans("-\\frac{(", "+", "x^3)^{2/3}}{", "x^2}", a, b, 2 * a);
      break;
    default:
      TexTextNum2Ln("\\frac{dx}{x^5\\sqrt[5]{", "+", "x^5}}", a, b);
      TexTextNum3Ans("-\\frac{(", "+", "x^5)^{4/5}}{", "x^4}", a, b, 4 * a);
      break;
  }
}

void WriteEulerSubstitution(int form, int d, int c) {
  switch (form) {
    case 1:
    case 6: TexTextNum2Ln("\\frac{\\sqrt{x^2+", "x+", "}}{x}\\ dx", d, c); break;
    case 2:
    case 7: TexTextNum2Ln("\\sqrt{x^2+", "x+", "}\\ dx", d, c); break;
    case 3:
    case 8: TexTextNum2Ln("\\frac{1}{\\sqrt{x^2+", "x+", "}}\\ dx", d, c); break;
    case 4:
    case 9: TexTextNum2Ln("\\frac{x}{\\sqrt{x^2+", "x+", "}}\\ dx", d, c); break;
    default: TexTextNumLn("\\frac{x^2}{\\sqrt{x^2+", "}}\\ dx", d); break;
  }
  // Q = x^2+dx+c; ln(2x+d+2sqrt(Q)) is ln(x+d/2+sqrt(Q)) up to a constant.
  const std::string q = "\\sqrt{x^2+" + Num(d) + "x+" + Num(c) + "}";
  std::string ln = "\\ln\\left|2x+" + Num(d) + "+2" + q + "\\right|";
  // A square Q = (x+h)^2 has sqrt(Q) = |x+h|, and that logarithm is of 0
  // for x < -h: there the antiderivative of 1/sqrt(Q) is (x+h)/sqrt(Q)
  // ln|x+h|, the sign factor holding on both sides.
  const bool square = d * d == 4 * c;
  const std::string h = Num(d / 2), side = "\\frac{x+" + h + "}{" + q + "}";
  if (square) ln = side + "\\ln\\left|x+" + h + "\\right|";
  switch (form) {
    case 1:
    case 6: {
      if (square) {
        // |x+h|/x = sign(x+h) (1 + h/x).
        TexWriteAns(q + "+" + (d == 2 ? "" : h) + side + "\\ln\\left|x\\right|");
        break;
      }
      // The c/(x sqrt(Q)) part: -(1/sqrt(c)) ln|(2c+dx+2 sqrt(c) sqrt(Q))/x|.
      const std::string rc = Root(c);
      const std::string twice = rc[0] == '\\' ? "2" + rc : Num(2 * std::stoi(rc));
      TexWriteLnAns(q + Signed(d, 2) + ln);
      TexWriteAns("-" + (rc == "1" ? "" : rc) + "\\ln\\left|\\frac{" + Num(2 * c) + "+" + Num(d) + "x+" + twice +
                  q + "}{x}\\right|");
      break;
    }
    case 2:
    case 7: TexWriteAns("\\frac{2x+" + Num(d) + "}{4}" + q + (square ? "" : Signed(4 * c - d * d, 8) + ln)); break;
    case 3:
    case 8: TexWriteAns(ln); break;
    case 4:
    case 9: TexWriteAns(q + Signed(-d, 2) + ln); break;
    default:
      TexWriteAns("\\frac{x}{2}\\sqrt{x^2+" + Num(d) + "}" + Signed(-d, 2) + "\\ln\\left|x+\\sqrt{x^2+" +
                  Num(d) + "}\\right|");
      break;
  }
}

void WriteFractionalLinear(int form, int c, int d) {
  switch (form) {
    case 1: TexTextNum2Ln("\\frac{dx}{\\sqrt{x+", "}-\\sqrt{x-", "}}", c, d); break;
    case 2: TexTextNum2Ln("\\frac{dx}{\\sqrt{", "x+1}+\\sqrt{", "x-1}}", c, d); break;
    case 3: TexTextNum2Ln("\\frac{dx}{(", "-x)\\sqrt{", "x-1}}", c, d); break;
    case 4: TexTextNum2Ln("x\\sqrt{\\frac{x-", "}{x+", "}}\\ dx", c, c); break;
    case 5: TexTextNum2Ln("x^2\\sqrt{\\frac{x+", "}{x-", "}}\\ dx", c, c); break;
    case 6:
    case 9: TexTextNum2Ln("\\frac{dx}{((x-", ")^7(x-", ")^5)^{1/6}}", d, c); break;
    case 7: TexTextNum2Ln("\\frac{dx}{((x-", ")^5(x-", ")^3)^{1/4}}", d, c); break;
    case 8: TexTextNum2Ln("\\frac{dx}{((x+", ")^4(x+", ")^2)^{1/3}}", d, c); break;
    default:
      TexTextNum2Ln("\\frac{1}{x^3}\\left(\\frac{x}{", "x+", "}\\right)^{1/5}dx", d, c);
      break;
  }
  // Each key holds on every stretch where the integrand is real: the
  // roots of forms 4 and 5 keep their sign factor, and the powers of
  // forms 6 to 9 are of the ratio of the two factors.
  switch (form) {
    case 1:
      TexWriteAns(Leading(2, 3 * (c + d)) + "\\left((x+" + Num(c) + ")^{3/2}+(x-" + Num(d) + ")^{3/2}\\right)");
      break;
    case 2: {
      // Rationalised: both roots u give the same integral of 2u^2/((c-d)u^2+c+d).
      const std::string u = "\\sqrt{" + Num(c) + "x+1}", v = "\\sqrt{" + Num(d) + "x-1}";
      const int k = std::abs(c - d), m = c + d;
      TexWriteLnAns(Leading(2, c - d) + "\\left(" + u + "-" + v + "\\right)");
      const std::string r = "\\sqrt{" + Leading(k, m) + "}";
      if (c > d) {
        TexWriteAns(Signed(-2 * m, k) + "\\frac{1}{" + Root(k * m) + "}\\left(\\arctg\\left(" + r + u +
                    "\\right)-\\arctg\\left(" + r + v + "\\right)\\right)");
      } else {
        TexWriteAns(Signed(m, k) + "\\frac{1}{" + Root(k * m) + "}\\left(\\ln\\left|\\frac{1+" + r + u + "}{1-" +
                    r + u + "}\\right|-\\ln\\left|\\frac{1+" + r + v + "}{1-" + r + v + "}\\right|\\right)");
      }
      break;
    }
    case 3: {
      const std::string t = "\\sqrt{" + Num(d) + "x-1}", rk = Root(c * d - 1);
      TexWriteAns((rk == "1" ? "" : "\\frac{1}{" + rk + "}") + "\\ln\\left|\\frac{" + rk + "+" + t + "}{" + rk +
                  "-" + t + "}\\right|");
      break;
    }
    case 4: {
      const std::string root = "(x+" + Num(c) + ")\\sqrt{\\frac{x-" + Num(c) + "}{x+" + Num(c) + "}}";
      TexWriteLnAns("\\frac{x-" + Num(2 * c) + "}{2}" + root);
      TexWriteAns(Signed(c * c, 2) + "\\ln\\left|x+" + root + "\\right|");
      break;
    }
    case 5: {
      const std::string root = "(x-" + Num(c) + ")\\sqrt{\\frac{x+" + Num(c) + "}{x-" + Num(c) + "}}";
      TexWriteLnAns("\\frac{2x^2+" + Num(3 * c) + "x+" + Num(4 * c * c) + "}{6}" + root);
      TexWriteAns(Signed(c * c * c, 2) + "\\ln\\left|x+" + root + "\\right|");
      break;
    }
    case 6:
    case 9:
      TexWriteAns(Leading(6, c - d) + "\\left(\\frac{x-" + Num(c) + "}{x-" + Num(d) + "}\\right)^{1/6}");
      break;
    case 7:
      TexWriteAns(Leading(4, c - d) + "\\left(\\frac{x-" + Num(c) + "}{x-" + Num(d) + "}\\right)^{1/4}");
      break;
    case 8:
      // The cube root is real between -d and -c too, where the integrand is.
      TexWriteAns(Leading(3, d - c) + "\\sqrt[3]{\\frac{x+" + Num(c) + "}{x+" + Num(d) + "}}");
      break;
    default: {
      // t^5 = x/(dx+c) turns it into 5(1-dt^5)/(c^2 t^10).
      const std::string base = "\\left(\\frac{" + Num(d) + "x+" + Num(c) + "}{x}\\right)";
      TexWriteLnAns(Leading(5 * d, 4 * c * c) + base + "^{4/5}");
      TexWriteAns(Signed(-5, 9 * c * c) + base + "^{9/5}");
      break;
    }
  }
}

}  // namespace

std::vector<IrrationalItem> IrrationalItems(int level) {
  std::vector<IrrationalItem> items;
  // Group 1: A = 2h.
  const int h = VariantParam2 + 1;
  items.push_back({1, VariantParam4, 2 * h, h});
  // Group 2: a and b of the binomial.
  int a = VariantParam1 + 1;
  const int b = VariantParam3 + 1;
  if (a == b) ++a;
  items.push_back({2, VariantParam5, a, b});
  // Group 4: x^2 + dx + c.
  const int d4 = VariantParam4 + 1;
  int c4 = VariantParam2;
  if (c4 == d4) ++c4;
  items.push_back({4, VariantParam5, d4, c4});
  // Group 5: roots at c and d.
  int c5 = VariantParam2 + 1;
  const int d5 = VariantParam4 + 1;
  if (c5 == d5) ++c5;
  items.push_back({5, VariantParam3, c5, d5});
  // Levels above 4 have no further group: a level gives at most four items.
  if (level < 4) items.resize(level < 1 ? 0 : level);
  return items;
}

void Analysis16Head() {
  Analysis16Level = Level;
  VariantBoxWidth = 175;
  TexWrite("Найти неопределенный интеграл");
  EndRowCiteTextbookC(150);
  TexWriteAns("\\tabcolsep=2pt ");
}

void Analysis16Variant() {
  const std::vector<IrrationalItem> items = IrrationalItems(Analysis16Level);
  WriteAnswerRowHeader();
  int n = 0;
  for (const IrrationalItem& it : items) {
    ++n;
    TexWriteLn("\\vskip2mm ");
    if (NamedAssignmentsMode) TexTextNumLn("\\vskip1pt ", ")", n);
    TexWrite(" \\ $\\displaystyle{\\int ");
    TexTextNumLnAns("", "&\\rule{0pt}{14pt} $ ", n);
    switch (it.group) {
      case 1: WriteRootOfQuadratic(it.form, it.first, it.second); break;
      case 2: WriteBinomial(it.form, it.first, it.second); break;
      case 4: WriteEulerSubstitution(it.form, it.first, it.second); break;
      default: WriteFractionalLinear(it.form, it.first, it.second); break;
    }
    TexWrite("}$");
    TexWriteAns(" $ \\\\ ");
  }
  TexWriteAns("\\hline\\end{tabular} ");
  TexWrite("\\vskip2mm");
}
