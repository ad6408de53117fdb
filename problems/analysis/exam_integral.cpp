// Exam problems: an integral and a second item ("Анализ" tab, problem 35).
#include "problems/analysis/exam_integral.h"

#include <string>

#include "problems/algebra/sets_operations.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

/// One term of the integrand: the text after its coefficient and the
/// coefficient and integral per unit of P4.
struct FirstTerm {
  const char* text;
  int coefficient;
  int integral;
};

const FirstTerm kFirstTerms[] = {
    {"(x+1)e^{x-1}", 1, 1},
    // Under the root 1 + cos, not cos alone: the integrand stays real on the
    // whole of [0, 1] and its integral is still 0.
    {"\\sin(2\\pi x)\\sqrt{1+\\cos(2\\pi x)}", 4, 0},
    {"\\cos(\\pi x)\\sin(\\pi\\sin(\\pi x))", 2, 0},
    {"\\pi\\left(1+\\tg^2\\frac{\\pi x}{4}\\right)", 2, 8},
    {"\\sin(\\pi x)\\sin(\\pi\\cos(\\pi x))", 3, 0},
    {"x\\pi\\sin(\\pi x^2)", 2, 2},
    {"x^2\\ln(1/x^2)", 9, 2},
    {"x\\ln(x+1)", 4, 1},
};

/// Writes term 2 by P2 and returns its integral; P2 = 7 diverges and returns 0.
int WriteSecondTerm(int p2, int a) {
  switch (p2) {
    case 1:
      TexTextNumLn("+", "\\pi x\\sin(\\pi x)", a);
      return a;
    case 2:
      TexTextNumLn("+", "\\pi^2 x\\cos(\\pi x)", a);
      return -2 * a;
    case 3:
      TexTextNumLn("+", " x e^x", a);
      return a;
    case 4:
      TexTextNumLn("+", "x\\ln(x)", 4 * a);
      return -a;
    case 5:
      TexTextNumLn("+\\frac{", "\\sqrt{1-x^2}}{\\pi}", 4 * a);
      return a;
    case 6:
      TexTextNumLn("+15\\sqrt{x}(1-", "x)", a);
      return 10 - 6 * a;
    default:
      TexWrite("+\\frac{2}{(2x-1)^2}");
      return 0;
  }
}

void WriteIntegralItem() {
  const int p1 = VariantParam1, p2 = VariantParam2, p4 = VariantParam4;
  const FirstTerm& t1 = kFirstTerms[p1 - 1];
  const int i1 = t1.integral * p4;

  TexWriteLn("1. Вычислить интеграл");
  // The longest integrands pass the box; latex then sets the two terms one
  // under the other.
  TexWrite("$$\\setbox0\\hbox{$\\displaystyle\\int_0^1 \\left(");
  TexTextNumLn("", t1.text, t1.coefficient * p4);
  const int i2 = WriteSecondTerm(p2, VariantParam5 + 1);
  TexWrite("\\right) dx$}\\ifdim\\wd0>\\linewidth\\int_0^1 \\left(\\begin{array}{l}");
  TexTextNumLn("", t1.text, t1.coefficient * p4);
  TexWrite("\\\\");
  WriteSecondTerm(p2, VariantParam5 + 1);
  TexWrite("\\end{array}\\right) dx\\else\\box0 \\fi$$");

  TexTextNumAns("", " ", FirstVariantNo + VariantIndex - 1);
  if (p2 == 7) {
    TexTextNumAns("&", "&$\\infty$&$\\infty$", i1);
  } else {
    TexTextNum3Ans("&", "&", "&", "", i1, i2, i1 + i2);
  }
}

/// Kinds 1 to 6: the region of convergence of a functional series.
void WriteRegionItem(int kind) {
  const int p1 = VariantParam1, p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5;
  const int b = VariantParam2, s = p4 + b, e = p1 + 1, w = VariantParam6, r = p3 + 1, v = p5;

  TexTextNumLn("2. Найти область сходимости  ряда $$ \\sum_{n=", "}^{\\infty} ", p3);
  switch (kind) {
    case 1: {
      const int a = p4 / 2 + p1 + 1;
      if (p3 == 1) {
        TexTextNum4Ln("\\frac{", "^{n+1}+", "/n}{(x^2-", "x+", ")^n}$$", a, v, s + b, a + b * s);
      } else {
        TexTextNum3Ln("\\frac{", "^{n+1}}{(x^2-", "x+", ")^n} $$", a, s + b, a + b * s);
      }
      TexTextNum2LnAns("&$x<", "$, $", "<x$&&&&", b, s);
      return;
    }
    case 2:
      TexTextNum2Ln("\\frac{1}{n^{x^2-", "x+", "}}$$", s + b, b * s + 1);
      TexTextNum2LnAns("&$x<", "$, $x>", "$&&&&", b, s);
      return;
    case 3:
      if (p3 == 1) {
        TexTextNum3Ln("\\frac{1+", "/n}{(2n)^{", "/(x-", ")}}", e, s, b);
      } else {
        TexTextNum2Ln("\\frac{1}{n^{", "/(x-", ")}}", s, b);
      }
      TexTextNum2LnAns("&$", "<x<", "$&&&&", b, b + s);
      break;
    case 4:
      if (r == 2) {
        TexTextNum3Ln("\\frac{(\\sqrt{n}+", ")^{", "x}}{n^{", "}}", w, r * s, s * e + 1);
      } else {
        TexTextNum4Ln("\\frac{(\\sqrt[", "]{n}+", ")^{", "x}}{n^{", "}}", r, w, r * s, s * e + 1);
      }
      TexTextNumAns("&$x<", "$&&&&", e);
      break;
    case 5:
      TexTextNum3Ln("", "^{", "-n^2} (x+", ")^{n^2}", e, w, s);
      TexTextNum2LnAns("&$", "< x <", "$&&&&", -e - s, e - s);
      break;
    default:
      if (p1 == 1) {
        TexTextNum5("\\frac{", "^n+", "}{", "+", "^{n+1}x^", "}", e, w, b, s, v + 1);
      } else {
        TexTextNum5("\\frac{", "^{n+1}+", "}{1+", "^n(x-", ")^", "}", e, w, s, b, v + 2);
      }
      if (s > e) {
        // The ratio e/s < 1 wherever the term is defined, but for the point
        // where the denominator is 1 or b; an odd power of x (of x - b) also
        // makes the denominator vanish at one point for every n.
        const std::string n = std::to_string(p3);
        if (p1 == 1 && v % 2 == 0) {
          TexWriteAns("&$x\\ne0$, $x\\ne-\\sqrt[" + std::to_string(v + 1) + "]{" +
                      std::to_string(b) + "/" + std::to_string(s) + "^{n+1}}$, $n\\ge " + n +
                      "$&&&&");
        } else if (p1 != 1 && v % 2 == 1) {
          TexWriteAns("&$x\\ne" + std::to_string(b) + "$, $x\\ne" + std::to_string(b) + "-" +
                      std::to_string(s) + "^{-n/" + std::to_string(v + 2) + "}$, $n\\ge " + n +
                      "$&&&&");
        } else {
          TexTextNumAns("&$x\\ne", "$&&&&", p1 == 1 ? 0 : b);
        }
      } else {
        TexWriteAns("&$\\emptyset$&&&&");
      }
      break;
  }
  // Kinds 3 to 6 close the displayed formula after their answer.
  TexWrite(" $$ ");
}

void WriteSumItem(int kind) {
  const int p4 = VariantParam4, p5 = VariantParam5;
  TexWrite("2. Найти сумму ряда $$ \\sum_{n=1}^{\\infty} ");
  if (kind == 7) {
    TexTextNum2Ln("(", "n+", ")x^n$$", p4 + 1, p5);
    TexTextNumAns("&& ", " &&&", 2 * (p4 + 1) + p5);
  } else {
    TexTextNumLn("\\frac{x^{n-", "}}{n}$$", p5);
    TexTextNumAns("&&$", "\\ln(2)$&&&", PowerReal(2, p5));
  }
  TexWrite(" при $x=1/2$. ");
}

void WriteDivergenceItem() {
  const int p = VariantParam5 + 1, q = VariantParam6 + 1, c = VariantParam2 + VariantParam3;
  const int x0 = VariantParam2 + VariantParam5, y0 = VariantParam3 - 2, z0 = VariantParam4 - 2;
  const int div = p * y0 + q * z0 + 2 * c * z0 - x0;
  TexTextNum3Ln("2. Найти дивергенцию векторного поля $$F(", "xy+z,", "yz+x,", "z^2-xz)$$ в точке ",
                p, q, c);
  TexTextNum3Ln("$x=", "$, $y=", "$, $z=", "$. ", x0, y0, z0);
  TexTextNumAns("& & &", "&&", div);
}

void WriteCurlItem() {
  const int p = VariantParam5 + 1, q = VariantParam6 + 1, c = VariantParam2 + VariantParam3;
  const int x0 = VariantParam2, z0 = VariantParam4 - 2;
  const int r1 = c * z0 * z0 - 2 * x0 * z0, r3 = z0 * z0 - p * q * x0;
  TexTextNum3Ln("2. Найти ротор векторного поля $$F(", "xe^{", "y}+z,xz^2,", "yz^2)$$ в точке ", p,
                q, c);
  TexTextNum2Ln("$x=", "$, $y=0$, $z=", "$. ", x0, z0);
  TexTextNum2LnAns("& & & &(", ",1,", ")&", r1, r3);
}

void WriteSetItem() {
  // The set problem's own bound for its first parameter is 4.
  if (VariantParam1 > 4) VariantParam1 = 1;
  TexWriteLn(
      "\\\\ 2. Универсальное множество состоит из 26 строчных букв латинского алфавита. "
      "Вычислить мощность множества $X$.\\\\");
  TexWriteAns("&&&&");
  // The set problem's short form: X alone and one answer cell.
  Discrete02XItem();
}

}  // namespace

void Analysis35Head() {
  VariantBoxWidth = 200;
  TexWriteLnAns("\\small\\tabcolsep=2pt");
  OpenAnswerTable(16);
  TexWriteLnAns(
      "\\No &\\mc{$i_1$}&\\mc{$i_2$}&\\mc{$i_{sum}$}& Область сходимости&Сумма&$div$ & $rot$ "
      "&Card\\\\ \\hline");
}

void Analysis35Variant() {
  WriteIntegralItem();
  const int kind = VariantParam7;
  if (kind >= 1 && kind <= 6) {
    WriteRegionItem(kind);
  } else if (kind == 7 || kind == 8) {
    WriteSumItem(kind);
  } else if (kind == 9) {
    WriteDivergenceItem();
  } else if (kind == 10) {
    WriteCurlItem();
  } else if (kind == 11) {
    WriteSetItem();
  }
}
