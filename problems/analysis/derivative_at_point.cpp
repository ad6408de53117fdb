// Derivative at x = 1 ("Анализ" tab, problem 5): statements and y'(1).
#include "problems/analysis/derivative_at_point.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Items per variant: the level of the run, read by every variant.
byte DerivItemCount = 0;
/// The point of differentiation; the formulas below hold for any X.
double X = 1.0;
/// u(X) and u'(X) of the last inner function written.
double InnerValue = 0;
double InnerSlope = 0;

const char* const TrigFuncName[] = {"", "\\sin", "\\cos", "\\tg", "\\ctg", "\\arctg"};

/// A factor or term of the level-1 function: its value and slope at 1.
struct Part {
  int value;
  int slope;
};

// The level-1 families write with the line-ending number writers unless a
// factor is a bare text; the cotangent factor leaves "\," on its line.
Part WriteFirstFactor(byte kind, int a, int b, int c) {
  switch (kind) {
    case 1:
      TexTextNum2Ln("(", "\\ln(x)+", "x^2)", a, b);
      return {b, a + 2 * b};
    case 2:
      TexTextNum2Ln("(e^{", "(x-1)}+", "x)", a, b);
      return {b + 1, a + b};
    case 3:
      TexTextNum2Ln("\\left(", "\\frc{\\sin(\\pi x)}{\\pi}+", "x^2\\right)", a, b);
      return {b, 2 * b - a};
    case 4:
      TexTextNumLn("(2\\sqrt{x}+", ")", 2 * a - 1);
      return {2 * a + 1, 1};
    case 5:
      TexWrite("\\ctg(x-1+\\pi/4)");
      return {1, -2};
    case 6:
      TexTextNum3Ln("(x+", "\\ln(", "x-", "))", c, a, a - 1);
      return {1, a * c + 1};
    case 7:
      TexTextNumLn("(2\\sin^2(x-1+\\pi/4)+", "x)", a);
      return {a + 1, a + 2};
    default:
      TexTextNumLn("(", "\\tg(\\pi+1-x)+1)", a);
      return {1, -a};
  }
}

Part WriteSecondFactor(int kind, int c, int d) {
  switch (kind) {
    case 1:
      TexWrite("e^{x-1}");
      return {1, 1};
    case 2:
      TexWrite("x^{-1}");
      return {1, -1};
    case 3:
      TexTextNumLn("x^{", "x}", c);
      return {1, c};
    default:
      TexTextNumLn("x^", "", d);
      return {1, d};
  }
}

/// Writes the fraction term and returns its slope at 1.
int WriteFractionTerm(byte kind, int b, int c, int m) {
  const int base = m * (1 - c) - b * c;
  switch (kind) {
    case 1:
      TexTextNum4Ln("\\frc{", "x+", "}{", "x-", "}", m, b, c, c - 1);
      return base;
    case 2:
      TexTextNum4Ln("\\frc{", "x^2+", "}{", "x^2-", "}", m, b, c, c - 1);
      return 2 * base;
    default:
      TexTextNum4Ln("\\frc{", "+", "x^3}{", "x^3-", "}", b, m, c, c - 1);
      return 3 * base;
  }
}

/// Writes u of the given kind with coefficient a and sets InnerValue, InnerSlope.
void WriteInnerFunction(byte kind, int a) {
  switch (kind) {
    case 1:
      TexTextNumLn("", "x", a);
      InnerValue = a * X;
      InnerSlope = a;
      break;
    case 2:
      TexTextNumLn("x^{", "}", a);
      InnerValue = PowerReal(X, a);
      InnerSlope = a * PowerReal(X, a - 1);
      break;
    case 3:
      TexTextNumLn("", "^x", a);
      InnerValue = PowerReal(a, X);
      InnerSlope = InnerValue * std::log(static_cast<double>(a));
      break;
    case 4:
      TexTextNumLn("\\ln(", "x)", a);
      InnerValue = std::log(a * X);
      InnerSlope = 1 / X;
      break;
    case 5:
      TexTextNumLn("\\sqrt{", "x}", a);
      InnerValue = std::sqrt(a * X);
      InnerSlope = 0.5 * std::sqrt(a / X);
      break;
    case 6:
      TexTextNumLn("", "/x", a);
      InnerValue = a / X;
      InnerSlope = -a / (X * X);
      break;
    case 7: {
      TexTextNum2Ln("(", "+x)/(x^2+", ")", a, a);
      const double denominator = X * X + a;
      InnerValue = (X + a) / denominator;
      InnerSlope = (a - X * X - 2 * a * X) / (denominator * denominator);
      break;
    }
    default:
      TexTextNumLn("", "+1/x", a);
      InnerValue = 1 / X + a;
      InnerSlope = -1 / (X * X);
      break;
  }
}

/// y'(X) of combination kind with the trigonometric kind t of u.
double CompositeSlope(byte combination, int t) {
  const double u = InnerValue;
  double slope = 0, value = 0;  // F'(u) and F(u)
  switch (t) {
    case 1:
      slope = std::cos(u), value = std::sin(u);
      break;
    case 2:
      slope = -std::sin(u), value = std::cos(u);
      break;
    case 3:
      slope = 1 / (std::cos(u) * std::cos(u)), value = std::sin(u) / std::cos(u);
      break;
    case 4:
      slope = -1 / (std::sin(u) * std::sin(u)), value = std::cos(u) / std::sin(u);
      break;
    default:
      slope = 1 / (u * u + 1), value = std::atan(u);
      break;
  }
  const double chain = slope * InnerSlope;
  switch (combination) {
    case 1:
      return X * chain + value;
    case 2:
      return std::exp(X) * (chain + value);
    case 3:
      return 2 * chain * value;
    case 4: {
      const double sh = (std::exp(X) - std::exp(-X)) * 0.5;
      const double ch = (std::exp(X) + std::exp(-X)) * 0.5;
      return sh * chain + ch * value;
    }
    case 5:
      return 1 / std::sqrt(4 - X * X) + chain;
    default:
      return -chain - 1 / std::sqrt(4 - X * X);
  }
}

const char* const kCombinationText[] = {"",
                                        "\\ \\ $y=x\\cdot",
                                        "\\ \\ $y=e^x",
                                        "\\ \\ $y=(",
                                        "\\ \\ $y=\\sh x\\cdot",
                                        "\\ \\ $y=\\arcsin(x/2)+",
                                        "\\ \\ $y=\\arccos(0.5x)-"};

void WriteLevelOneForm(int a, int b, int c, int d, int m) {
  TexWriteLn(" Вычислить производную $y(x)$ при $x=1$. \\\\[5pt]");
  TexWrite("$y=");
  const Part first = WriteFirstFactor(VariantParam4, a, b, c);
  TexWrite("\\,");
  const Part second = WriteSecondFactor(VariantParam7, c, d);
  TexWrite("+");
  const int q = WriteFractionTerm(VariantParam3, b, c, m);
  TexWrite("$");
  const int p = first.value * second.slope + first.slope * second.value;
  const int r = p + q;
  TexWriteAns("&" + Str(p, 10) + "&" + Str(q, 10) + "&" + Str(r, 4));
}

void WriteListForm(int a) {
  byte inner = VariantParam1;
  byte combination = VariantParam2;
  for (int i = 1; i <= DerivItemCount; ++i) {
    inner = inner >= 8 ? 1 : inner + 1;
    combination = combination >= 6 ? 1 : combination + 1;
    const int trig = i > 5 ? 11 - i : i;
    TexTextNumLn("", ")", i);
    TexWrite(kCombinationText[combination]);
    TexWrite(std::string(TrigFuncName[trig]) + "(");
    WriteInnerFunction(inner, a);
    TexWriteLn(")");
    if (combination == 3) TexWrite(")^2");
    TexWriteLn(" $ \\par ");
    TexWriteAns("&" + Str(CompositeSlope(combination, trig), 10, 4));
  }
}

}  // namespace

void Analysis05Head() {
  DerivItemCount = Level;
  // A row needs one column for the number, one per answer cell (three at
  // level 1) and one for the student's name. The usual ten columns stay
  // wherever they suffice; above level 9 (8 when named) the table widens so
  // that no row outgrows it.
  const int cells = DerivItemCount == 1 ? 3 : DerivItemCount;
  OpenAnswerTable(std::max(8, cells - 1 + (NamedAssignmentsMode ? 1 : 0)));
  VariantBoxWidth = 190;
  TexWriteLn(" Вычислить производную функции при $x=1$. ");
  // One function at level 1, keyed as the derivatives of its two summands
  // and their sum; above it one numbered column per item.
  if (DerivItemCount == 1) {
    TexWriteLnAns("&произведение &дробь &$y'(1)$ ");
  } else {
    for (int i = 1; i <= DerivItemCount; ++i) TexTextNumLnAns("&", " ", i);
  }
  EndRowCiteTextbookC(99);
}

void Analysis05Variant() {
  X = 1.0;
  const int a = VariantParam5 + 1, b = VariantParam2 + 1, c = VariantParam6 + 1;
  const int d = VariantParam3 + 1, m = VariantParam1 + 1;

  TexTextNumLnAns("", "", FirstVariantNo + VariantIndex - 1);
  // The statement box keeps its height as a minimum and grows with what it
  // holds (many items at the high levels); it is as wide as the variant box.
  TexWrite("\\parbox[t][\\atleast{32mm}]{\\linewidth}{");
  if (DerivItemCount == 1) {
    WriteLevelOneForm(a, b, c, d, m);
  } else {
    WriteListForm(a);
  }
  TexWrite("}\\vskip2mm");
}
