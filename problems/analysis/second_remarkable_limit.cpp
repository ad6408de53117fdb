// Limits by the second remarkable limit ("Анализ" tab, problem 4): powers of e.
#include "problems/analysis/second_remarkable_limit.h"

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

/// The answer e^(p/q) is known as its exponent.
struct Exponent {
  // Kept as computed, not reduced: sequence template 2 with h = 3 returns 9/3. p can be zero or
  // negative, and the two callers print a zero p as 1 instead of a power of e.
  int p;
  // The default lets a template with a whole exponent return p alone, as in {a * b}.
  int q = 1;
};

/// Writes the limit of sequence template (1..10) and returns its exponent.
Exponent WriteSequenceLines(byte kind, int h) {
  // In each template the base is 1 + r with r going to 0, so the limit is e to the limit of r
  // times the power; just the leading term of r reaches the returned exponent. The text continues
  // a "\left(" opened by the caller, so each case has to write the matching "\right)".
  const int p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5;
  const int p6 = VariantParam6, p7 = VariantParam7;
  switch (kind) {
    case 1: {
      const int a = p3 + 1, b = h, c = p4, d = p5;
      TexTextNum2Ln("1+\\frac{", "}{n+", "}\\right)", b, c);
      TexTextNum2Ln("^{", "(n+", ")}", a, d);
      return {a * b};
    }
    case 2:
    case 3: {
      // cos(c/n) differs from 1 by order 1/n^2, so c drops out and a/n times n/b leaves a/b, which
      // equals h. Taking 6 for h = 1 keeps the printed power from being n/1.
      const int b = h == 1 ? 6 : h;
      const int a = h * b, c = p4;  // a uses h: for h = 1 the exponent is 1
      if (kind == 2)
        TexTextNum3Ln("\\cos(", "/n)+", "/n\\right)^{n/", "}", c, a, b);
      else
        TexTextNum3Ln("\\cos(", "/n)+\\sin(", "/n)\\right)^{n/", "}", c, a, b);
      return {a, b};
    }
    case 4: {
      // The ratio is 1 + (b - d)/(a n) + ..., and the power n/b turns that into (b - d)/(ab); c
      // and e are of lower order. For h = 1 and p5 = 2: a = 2, b = 5, d = 3, exponent 2/10. When b
      // equals d the limit is 1.
      const int a = h + 1, b = a + 3, c = p4, d = p5 + 1, e = p3;
      TexTextNum3Ln("\\frac{", "n^2+", "n+", "}", a, b, c);
      TexTextNum3Ln("{", "n^2+", "n+", "}\\right)", a, d, e);
      TexTextNumLn("^{n/", "}", b);
      return {b - d, a * b};
    }
    case 5: {
      // Without an n^2 term the ratio differs from 1 by order 1/n^2, which is why the power here
      // is n^2/b and not n/b.
      const int a = h + 1, b = a + 2, c = p4, d = p5 + 1, e = p3 + p6;
      TexTextNum3Ln("\\frac{", "n^3+", "n+", "}", a, b, c);
      TexTextNum3Ln("{", "n^3+", "n+", "}\\right)", a, d, e);
      TexTextNumLn("^{n^2/", "}", b);
      return {b - d, a * b};
    }
    case 6: {
      // Both parts share a and b, so just the constants differ, by p4 * a * b; divided by a * b
      // the exponent is exactly p4. Changing b on one side alone would make the limit diverge.
      const int a = h + 1, b = a + p5, e = p3, c = p4 * a * b + e;
      TexTextNum3Ln("\\frac{", "n^3+", "n+", "}", a, b, c);
      TexTextNum3Ln("{", "n^3+", "n+", "}\\right)", a, b, e);
      TexTextNumLn("^{n^3/", "}", b);
      return {c - e, a * b};
    }
    case 7: {
      const int a = h + 1, b = a + p5, e = 1, c = p4 * a * b;
      TexTextNum3Ln("\\frac{", "n^3+", "n^2+", "n}", a, b, c);
      TexTextNum3Ln("{", "n^3+", "n^2+", "}\\right)", a, b, e);
      TexTextNumLn("^{n^2/", "}", b);
      return {c, a * b};
    }
    case 8: {
      const int a = p3 + 1, b = h + 2, c = p4, d = p5;
      TexTextNum4Ln("1+\\frac{", "n}{n^2+", "}\\right)^{", "(n+", ")}", b, c, a, d);
      return {a * b};
    }
    case 9: {
      const int a = p3 + 1, b = h + 2, c = p4;
      TexTextNum3Ln("1+\\frac{", "n^2+", "}{n^3}\\right)^{-", "n}", b, c, a);
      return {-a * b};
    }
    default: {
      // e^{a/n} gives 1 + a/n and d arcsin(b/n) gives bd/n, so their sum over c is the exponent.
      const int a = p7, b = p6, c = p5 + 1, d = p4 + 1;
      TexTextNum4Ln("e^{", "/n} + ", "\\arcsin(", "/n)\\right)^{n/", "}", a, d, b, c);
      return {a + b * d, c};
    }
  }
}

/// Writes the limit of function template (1..10) and returns its exponent.
Exponent WriteFunctionLine(byte kind, int h) {
  // The same first-order rule applies near the limit point. Each case also writes that point and
  // closes the "\lim_{" the caller has opened.
  const int a = VariantParam3 + 1, b = h + 1, c = VariantParam4 + 1;
  switch (kind) {
    case 1:
      TexTextNumLn("x\\to 0}\\left(1+\\sin(", "x)\\right)^{1/x}", a);
      return {a};
    case 2:
      TexTextNum3Ln("x\\to 0}\\left(", "x+\\sin(x)/x\\right)^{1/(", "x+", "x^2)}", a, c, b);
      // sin(x)/x is 1 - x^2/6 + ..., so it supplies the 1 of the base and nothing of first order;
      // the b x^2 in the power vanishes as well.
      return {a, c};
    case 3:
      TexTextNum2Ln("x\\to 0}\\left(1+\\sin(", "x)+", "x^2\\right)^{1/x}", a, b);
      return {a};
    case 4:
      TexTextNum2Ln("x\\to 0}\\left(1+\\sin(", "x)-", "x\\right)^{1/x}", a, b);
      // Equal a and b cancel the first-order terms and give exponent 0, a limit of 1.
      return {a - b};
    case 5:
      TexTextNum2Ln("x\\to 0}\\left(1+", "x+\\tg(", "x)\\right)^{1/x}", b, a);
      return {a + b};
    case 6:
      TexTextNum2Ln("x\\to 0}\\left(1+", "x+\\arcsin(", "x)\\right)^{1/x}", b, a);
      return {a + b};
    case 7:
      TexTextNumLn("x\\to \\pi/2}\\left(1+", "\\cos(x)\\right)^{1/(\\pi/2-x)}", a);
      return {a};
    case 8:
      TexTextNum2Ln("x\\to \\pi}\\left(1+", "\\sin(x)\\right)^{", "/(\\pi-x)}", a, b);
      return {a * b};
    case 9:
      TexTextNum3Ln("x\\to 0}\\left(\\cos(", "x)/\\cos(x)+", "x\\right)^{", "/x}", a, b, c);
      // cos(ax)/cos(x) differs from 1 by order x^2, so a has no effect on the answer.
      return {b * c};
    default:
      TexTextNum2Ln("x\\to \\pi}\\left(1+\\sin(x)+", "(x-\\pi)\\right)^{", "/(x-\\pi)}", c, a);
      // Near pi, sin(x) is -(x - pi), so the base is 1 + (c - 1)(x - pi). With a = 2 and c = 3 the
      // exponent is 6 - 2 = 4.
      return {a * c - a};
  }
}

void WriteSecondLimitSequence(byte kind, int h) {
  TexWriteLn(" $\\displaystyle ");
  TexWrite("\\lim_{n\\to\\infty}\\left(");
  const Exponent power = WriteSequenceLines(kind, h);
  TexWrite("$");
  if (power.p == 0) {
    TexWriteAns(" & 1 ");
  } else {
    TexWriteAns("&$e^{");
    WriteCoefFractionAns(power.p, power.q);
    TexWriteAns("}$ ");
  }
}

// Unlike the sequence cell, this cell's opening ends its line.
void WriteSecondLimitFunction(byte kind, int h) {
  TexWriteLn(" $\\displaystyle ");
  TexWrite("\\lim_{");
  const Exponent power = WriteFunctionLine(kind, h);
  TexWrite("$");
  if (power.p == 0) {
    TexWriteLnAns(" & 1 ");
  } else {
    TexWriteLnAns("&$e^{");
    WriteCoefFractionAns(power.p, power.q);
    TexWriteAns("}$ ");
  }
}

}  // namespace

void Analysis04Head() {
  VariantBoxWidth = 175;
  // The variant writer makes the same Level test; statement, header and number of limits have to
  // change together.
  TexWriteLn(Level == 1 ? " Вычислить предел последовательности." : " Вычислить пределы.");
  EndRowCiteTextbookC(77);
  OpenAnswerTable(3);
  TexWriteLnAns(Level == 1 ? "   & lim  \\\\\\hline" : "   & lim & lim \\\\\\hline");
}

void Analysis04Variant() {
  // VariantParam2 serves twice: it sets h by integer division (1 gives 1, 10 gives 6) and also
  // picks the function template. So h is fixed within a function template: template 8 has h = 5
  // and b = 6.
  const int h = VariantParam2 / 2 + 1;
  // The row number has to come first, since each limit's answer starts with the "&" that opens its
  // cell.
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  // The statement box keeps its height as a minimum and grows with what it
  // holds (many items at the high levels); it is as wide as the variant box.
  TexWrite("\\parbox[t][\\atleast{20mm}]{\\linewidth}{");
  if (Level != 1) TexWrite("1. ");
  WriteSecondLimitSequence(VariantParam1, h);
  if (Level != 1) {
    TexWrite("\\par 2. ");
    WriteSecondLimitFunction(VariantParam2, h);
  }
  TexWrite("}");
}
