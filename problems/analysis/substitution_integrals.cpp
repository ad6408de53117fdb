// Indefinite integrals by substitution and by parts ("Анализ" tab, problem 14).
#include "problems/analysis/substitution_integrals.h"

#include <algorithm>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Integrals per variant: the level of the run, kept by the head.
byte Analysis14Level = 0;

const char* const IntegrandFunctionNames[] = {"",       "\\sin",    "\\cos",    "\\tg",
                                              "\\ctg",  "\\arcsin", "\\arccos", "\\ln",
                                              "\\sh",   "\\ch",     "\\arctg"};

int StartClass(int v) { return v <= 2 ? 1 : v <= 4 ? 2 : v <= 6 ? 3 : v <= 8 ? 4 : 5; }

/// The inner function u of kind 1: the integrand is u'(x) f(a u(x)), so the
/// antiderivative is F(a u)/a, F being an antiderivative of f.
struct Column {
  std::string u;
  std::string u2;     // u squared
  bool negated;       // the integrand carries -u'(x): du is -sin(x)dx
  const char* open;   // the bracket of rows 5 and 6
  const char* close;
};

Column PlainColumn(const std::string& u, const std::string& u2) {
  return {u, u2, false, "\\left(", "\\right)"};
}

/// The leading sign of a term whose sign in the sin column is sign (+1 or
/// -1): the cos column turns it over.
std::string Lead(const Column& col, int sign) {
  if (col.negated) sign = -sign;
  return sign < 0 ? "-" : "";
}

void WriteKindOneAnswer(const Column& col, int a) {
  const std::string& u = col.u;
  const std::string& u2 = col.u2;
  switch (VariantParam1) {
    case 1: TexTextNum2LnAns(Lead(col, -1) + "\\cos(", u + ")/", "", a, a); break;
    case 2: TexTextNum2LnAns(Lead(col, 1) + "\\sin(", u + ")/", "", a, a); break;
    case 3: TexTextNum2LnAns(Lead(col, -1) + "\\ln(\\cos(", u + "))/", "", a, a); break;
    case 4: TexTextNum2LnAns(Lead(col, 1) + "\\ln(\\sin(", u + "))/", "", a, a); break;
    case 5:
      TexTextNum4LnAns(Lead(col, 1) + col.open, u + "\\arcsin(", u + ")+\\sqrt{1-",
                       u2 + "}" + col.close + "/", "", a, a, a * a, a);
      break;
    case 6:
      TexTextNum4LnAns(Lead(col, 1) + col.open, u + "\\arccos(", u + ")-\\sqrt{1-",
                       u2 + "}" + col.close + "/", "", a, a, a * a, a);
      break;
    case 7: TexTextNumLnAns(Lead(col, 1) + "(\\ln(", u + ")-1)" + u, a); break;
    case 8: TexTextNum2LnAns(Lead(col, 1) + "\\ch(", u + ")/", "", a, a); break;
    case 9: TexTextNum2LnAns(Lead(col, 1) + "\\sh(", u + ")/", "", a, a); break;
    default:
      TexTextNumLnAns(Lead(col, 1) + u + "\\arctg(", u + ")", a);
      TexTextNumLnAns(std::string(col.negated ? "+" : "-") + "\\frac{\\ln(1+", u2 + ")}", a * a);
      TexTextNumLnAns("{", "}", 2 * a);
      break;
  }
}

void WriteKindOne(int a, int b) {
  const std::string f = IntegrandFunctionNames[VariantParam1];
  // arcsin and arccos of a ch x (a >= 2) are defined nowhere: those take the
  // form under sh x, defined near 0.
  const bool inverse_sine = VariantParam1 == 5 || VariantParam1 == 6;
  const int form = inverse_sine && (VariantParam5 == 4 || VariantParam5 == 7) ? 3 : VariantParam5;
  switch (form) {
    case 1:
    case 10:
      TexTextNumLn("\\cos(x)" + f + "(", "\\sin(x))dx", a);
      WriteKindOneAnswer({"\\sin(x)", "\\sin^2(x)", false, "(", ")"}, a);
      break;
    case 2:
    case 9:
      TexTextNumLn("\\sin(x)" + f + "(", "\\cos(x))dx", a);
      WriteKindOneAnswer({"\\cos(x)", "\\cos^2(x)", true, "\\left(", "\\right)"}, a);
      break;
    case 4:
    case 7:
      TexTextNumLn("\\sh(x)" + f + "(", "\\ch(x))dx", a);
      WriteKindOneAnswer(PlainColumn("\\ch(x)", "\\ch^2(x)"), a);
      break;
    case 3:
    case 8:
      TexTextNumLn("\\ch(x)" + f + "(", "\\sh(x))dx", a);
      WriteKindOneAnswer(PlainColumn("\\sh(x)", "\\sh^2(x)"), a);
      break;
    case 5:
      TexTextNumLn("\\frac{" + f + "(", "\\tg(x))dx}{\\cos^2(x)}", a);
      WriteKindOneAnswer(PlainColumn("\\tg(x)", "\\tg^2(x)"), a);
      break;
    default: {
      TexTextNum2Ln("\\frac{" + f + "(", "\\ln(", "x))dx}{x}", a, b);
      const std::string bx = FmtReal(b) + "x)";
      WriteKindOneAnswer(PlainColumn("\\ln(" + bx, "\\ln^2(" + bx), a);
      break;
    }
  }
}

// x f(a x^2 + 1): the substitution u = a x^2 + 1 leaves F(u)/(2a). For
// arcsin and arccos the shift is -1: a x^2 + 1 > 1 would leave them
// defined at x = 0 alone.
void WriteKindTwo(int a) {
  const std::string shifted = VariantParam3 == 5 || VariantParam3 == 6 ? "x^2-1" : "x^2+1";
  TexTextNumLn(std::string("x") + IntegrandFunctionNames[VariantParam3] + "(", shifted + ")dx", a);
  const int a2 = 2 * a;
  switch (VariantParam3) {
    case 1: TexTextNum2LnAns("-\\cos(", "x^2+1)/", "", a, a2); break;
    case 2: TexTextNum2LnAns("\\sin(", "x^2+1)/", "", a, a2); break;
    case 3: TexTextNum2LnAns("-\\ln(\\cos(", "x^2+1))/", "", a, a2); break;
    case 4: TexTextNum2LnAns("\\ln(\\sin(", "x^2+1))/", "", a, a2); break;
    case 5:
      TexTextNum4LnAns("\\left((", shifted + ")\\arcsin(", shifted + ")+\\sqrt{1-(",
                       shifted + ")^2}\\right)/", "", a, a, a, a2);
      break;
    case 6:
      TexTextNum4LnAns("\\left((", shifted + ")\\arccos(", shifted + ")-\\sqrt{1-(",
                       shifted + ")^2}\\right)/", "", a, a, a, a2);
      break;
    case 7: TexTextNum3Ans("(", "x^2+1)(\\ln(", "x^2+1)-1)/", "", a, a, a2); break;
    case 8: TexTextNum2LnAns("\\ch(", "x^2+1)/", "", a, a2); break;
    case 9: TexTextNum2LnAns("\\sh(", "x^2+1)/", "", a, a2); break;
    default:
      TexTextNum4LnAns("\\left((", "x^2+1)\\arctg(", "x^2+1)-\\frac{1}{2}\\ln(1+(",
                       "x^2+1)^2)\\right)/", "", a, a, a, a2);
      break;
  }
}

void WriteKindThree(int a) {
  const int a2 = a * a;
  switch (VariantParam4) {
    case 1:
      TexTextNumLn("\\arcsin(", "x)dx", a);
      TexTextNum2LnAns("x\\arcsin(", "x)+\\sqrt{1/", "-x^2}", a, a2);
      break;
    case 2:
      TexTextNumLn("\\arccos(", "x)dx", a);
      TexTextNum2LnAns("x\\arccos(", "x)-\\sqrt{1/", "-x^2}", a, a2);
      break;
    case 3:
      TexTextNumLn("x\\exp(", "x)dx", a);
      TexTextNum2LnAns("e^{", "x}(", "x-1)/", a, a);
      TexNumAns(a2);
      break;
    case 4:
      TexTextNumLn("x\\ln(", "x)dx", a);
      TexTextNumLnAns("(x^2/4)(2\\ln(", "x)-1)", a);
      break;
    case 5:
      TexTextNumLn("x\\sh(", "x)dx", a);
      TexTextNum4LnAns("(", "x\\ch(", "x)-\\sh(", "x))/", "", a, a, a, a2);
      break;
    case 6:
      TexTextNumLn("x\\ch(", "x)dx", a);
      TexTextNum4LnAns("(", "x\\sh(", "x)-\\ch(", "x))/", "", a, a, a, a2);
      break;
    case 7:
      TexTextNumLn("\\arctg(", "x)dx", a);
      TexTextNum2LnAns("x\\arctg(", "x)-(1/", ")", a, 2 * a);
      TexTextNumLnAns("\\ln(1+", "x^2)", a2);
      break;
    case 8:
      TexTextNumLn("\\arcctg(", "x)dx", a);
      TexTextNum2LnAns("x\\arcctg(", "x)+(1/", ")", a, 2 * a);
      TexTextNumLnAns("\\ln(1+", "x^2)", a2);
      break;
    case 9:
      TexTextNumLn("\\arcsh(", "x)dx", a);
      TexTextNum2LnAns("x\\arcsh(", "x)-\\sqrt{1/", "+x^2}", a, a2);
      break;
    case 10:
      TexTextNumLn("\\arcch(", "x)dx", a);
      TexTextNum2LnAns("x\\arcch(", "x)-\\sqrt{x^2-1/", "}", a, a2);
      break;
    default:
      TexWrite("\\cos(\\ln(x))dx");
      TexWriteAns("(\\cos(\\ln(x))+\\sin(\\ln(x)))x/2");
      break;
  }
}

/// x f(ax) with f an inverse sine, cosine or hyperbolic function, by parts:
/// ((2a^2x^2 -+ 1) f(ax))/(4a^2) +- x sqrt(...)/(4a).
struct RootRemainderRow {
  const char* f;
  const char* square;  // "-1" or "+1" after 2a^2 x^2
  const char* root;    // the remainder up to a^2
  const char* rest;    // after a^2, up to the denominator
};

/// x f(ax^2), u = x^2 and by parts: x^2 f(ax^2)/2 and a remainder over k a.
struct SquareArgumentRow {
  const char* f;
  const char* remainder;  // up to a^2
  const char* rest;       // after a^2, up to the denominator
  int denominator;        // times a
};

// By parts, u = the inverse function: x f(ax) leaves an algebraic remainder.
void WriteKindFour(int a) {
  static const RootRemainderRow kRows[] = {
      {"\\arcsin", "-1", "+\\frac{x\\sqrt{1-", "x^2}}{"},
      {"\\arcsh", "+1", "-\\frac{x\\sqrt{1+", "x^2}}{"},
      {"\\arcch", "-1", "-\\frac{x\\sqrt{", "x^2-1}}{"},
      {"\\arccos", "-1", "-\\frac{x\\sqrt{1-", "x^2}}{"},
  };
  const int a2 = a * a;
  switch (VariantParam4) {
    case 1:
    case 3:
    case 4:
    case 5: {
      const RootRemainderRow& r = kRows[VariantParam4 == 1 ? 0 : VariantParam4 - 2];
      TexTextNumLn(std::string("x") + r.f + "(", "x)dx", a);
      TexTextNum3Ans("\\frac{(", std::string("x^2") + r.square + ")" + r.f + "(", "x)}{", "}",
                     2 * a2, a, 4 * a2);
      TexTextNum2LnAns(r.root, r.rest, "}", a2, 4 * a);
      break;
    }
    case 2:
      TexWrite("x\\cos(\\ln(x))dx");
      TexWriteAns("\\frac{x^2(2\\cos(\\ln(x))+\\sin(\\ln(x)))}{5}");
      break;
    case 7:
      TexTextNumLn("\\frac{\\cos(", "\\ln(x))}{x}dx", a);
      TexTextNum2LnAns("\\frac{\\sin(", "\\ln(x))}{", "}", a, a);
      break;
    case 8:
      TexWrite("\\frac{\\ln(\\ln(x))}{x}dx");
      TexWriteAns("\\ln(x)(\\ln(\\ln(x))-1)");
      break;
    default: {
      // 6: x arctg(ax), 9 and above x arcctg(ax), by parts:
      // ((a^2x^2 + 1) f(ax))/(2a^2) -+ x/(2a).
      const bool tangent = VariantParam4 == 6;
      const std::string f = tangent ? "\\arctg" : "\\arcctg";
      TexTextNumLn("x" + f + "(", "x)dx", a);
      TexTextNum3Ans("\\frac{(", "x^2+1)" + f + "(", "x)}{", "}", a2, a, 2 * a2);
      TexTextNumLnAns(tangent ? "-\\frac{x}{" : "+\\frac{x}{", "}", 2 * a);
      break;
    }
  }
}

// x f(ax^2): u = x^2 turns it into f(au)/2, integrated by parts.
void WriteKindFive(int a) {
  static const SquareArgumentRow kRows[] = {
      {"\\arcsin", "+\\frac{\\sqrt{1-", "x^4}}{", 2},
      {"", "", "", 0},  // 2: x cos(ln(x^2 + a)), below
      {"\\arcsh", "-\\frac{\\sqrt{1+", "x^4}}{", 2},
      {"\\arcch", "-\\frac{\\sqrt{", "x^4-1}}{", 2},
      {"\\arccos", "-\\frac{\\sqrt{1-", "x^4}}{", 2},
      {"\\arctg", "-\\frac{\\ln(1+", "x^4)}{", 4},
      {"\\arcctg", "+\\frac{\\ln(1+", "x^4)}{", 4},
  };
  if (VariantParam4 == 2) {
    TexTextNumLn("x\\cos(\\ln(x^2+", "))dx", a);
    TexTextNum3Ans("\\frac{(x^2+", ")(\\cos(\\ln(x^2+", "))+\\sin(\\ln(x^2+", ")))}{4}", a, a, a);
    return;
  }
  const SquareArgumentRow& r = kRows[(VariantParam4 < 7 ? VariantParam4 : 7) - 1];
  TexTextNumLn(std::string("x") + r.f + "(", "x^2)dx", a);
  TexTextNumAns(std::string("\\frac{x^2") + r.f + "(", "x^2)}{2}", a);
  TexTextNum2LnAns(r.remainder, r.rest, "}", a * a, r.denominator * a);
}

}  // namespace

namespace {

/// Whether two items print the same integral: one kind, and the numbers it
/// writes alike (none for cos(ln x), x cos(ln x) and ln(ln x)/x; b besides
/// a only in kind 1's form under ln(bx)).
bool SameIntegral(const SubstitutionItem& x, const SubstitutionItem& y) {
  if (x.kind != y.kind) return false;
  if ((x.kind == 3 && VariantParam4 >= 11) ||
      (x.kind == 4 && (VariantParam4 == 2 || VariantParam4 == 8)))
    return true;
  return x.a == y.a && (x.kind != 1 || VariantParam5 != 6 || x.b == y.b);
}

}  // namespace

std::vector<SubstitutionItem> SubstitutionItems(int count) {
  int a = StartClass(VariantParam3);
  int b = StartClass(VariantParam4);
  int kind = VariantParam2 / 2;
  std::vector<SubstitutionItem> items;
  for (int j = 1; j <= count; ++j) {
    ++a, ++b;
    if (j == VariantParam1) a = 2;
    if (j == VariantParam2) b = 2;
    if (b == a) ++b;
    if (++kind > 5) kind = 1;
    // After five items the kinds come round, and a restarted a may meet its
    // earlier value: an integral the variant asks already gives way to the
    // next kind.
    SubstitutionItem item{kind, a, b};
    for (int tries = 0;
         tries < 5 && std::ranges::any_of(
                          items, [&](const SubstitutionItem& e) { return SameIntegral(e, item); });
         ++tries)
      item.kind = item.kind % 5 + 1;
    items.push_back(item);
  }
  return items;
}

void Analysis14Head() {
  Analysis14Level = Level;
  VariantBoxWidth = 175;
  TexWrite("Найти неопределенный интеграл");
  EndRowCiteTextbookC(147);
  TexWrite("\\newcommand{\\arcch}{\\mbox{arcch}}");
  TexWrite("\\newcommand{\\arcsh}{\\mbox{arcsh}}");
}

void Analysis14Variant() {
  const std::vector<SubstitutionItem> items = SubstitutionItems(Analysis14Level);
  WriteAnswerRowHeader();
  int j = 0;
  for (const SubstitutionItem& it : items) {
    ++j;
    if (Analysis14Level > 1) TexTextNumLn("\\par ", ")", j);
    TexWrite(" \\ $\\displaystyle{\\int ");
    TexTextNumLnAns("", "&\\rule{0pt}{14pt}$\\displaystyle{ ", j);
    switch (it.kind) {
      case 1: WriteKindOne(it.a, it.b); break;
      case 2: WriteKindTwo(it.a); break;
      case 3: WriteKindThree(it.a); break;
      case 4: WriteKindFour(it.a); break;
      default: WriteKindFive(it.a); break;
    }
    TexWrite("}$");
    TexWriteAns("}$\\\\");
  }
  TexWriteAns("\\hline\\end{tabular}\\par");
  TexWrite("\\vskip2mm");
}
