// Differential binomial and irrational integrals ("Анализ" tab, problem 16).
#include "problems/analysis/irrational_integrals.h"

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

/// Items per variant: the level of the run, kept by the head.
byte Analysis16Level = 0;

/// The answer cell of an integral this problem gives no antiderivative for.
constexpr const char* kNoAnswer = "*";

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
    case 6:
      if (form == 5) {
        TexTextNum2Ln("\\frac{dx}{x^4\\sqrt{", "+", "x^2}}", a, b);
      } else {
        TexTextNum2Ln("\\frac{dx}{x^5\\sqrt{", "/x^2+", "}}", a, b);
      }
      TexTextNum3Ans("\\frac{\\sqrt{", "+", "x^2}(", "x^2", a, b, 2 * b);
      TexTextNum2LnAns("-", ")}{", "x^3}", a, 3 * a * a);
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
  TexWriteAns(kNoAnswer);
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
  TexWriteAns(kNoAnswer);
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
