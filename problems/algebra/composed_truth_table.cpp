// Truth table of a composed expression ("Логика и вероятность" tab, problem 5).
#include "problems/algebra/composed_truth_table.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Literals 1..6: x, y, z, \bar x, \bar y, \bar z.
const char* const kLiteralTexts[7] = {"", "x", "y", "z", "\\bar x", "\\bar y", "\\bar z"};

// Connectives 1..6 as written between their operands.
const char* const kConnectiveTexts[7] = {"",      " \\leftrightarrow ", " \\rightarrow ", " \\vee ",
                                         " | ",   "\\oplus ",           "\\downarrow "};

// Shape 1 joins its two parts with texts of its own; 5 and 6 are both an
// exclusive or there.
const char* const kShape1Joins[7] = {"",        ") \\leftrightarrow (", ") \\rightarrow (",
                                     ") \\vee (", ")(",                  ")\\oplus(",
                                     ")\\oplus("};

int Connective(int op, int p, int q) {
  switch (op) {
    case 1: return p == q;
    case 2: return !(p == 1 && q == 0);
    case 3: return p | q;
    case 4: return 1 - p * q;
    case 5: return p != q;
    default: return p == 0 && q == 0;
  }
}

int Shape1Join(int op, int p, int q) {
  switch (op) {
    case 1: return p == q;
    case 2: return !(p == 1 && q == 0);
    case 3: return p | q;
    case 4: return p * q;
    default: return p != q;
  }
}

struct Columns {
  int l, r, f;
};

// The expression of each shape as written: A, B, C, D stand for the
// literals a, b, c, d, 1 and 2 for the connectives, J for shape 1's join,
// N and P for its Sheffer stroke and Peirce arrow; parentheses stand for themselves.
const char* const kShapePatterns[6] = {"", "(ANBJCPD)", "A1(BCD)", "(AB)1(CD)", "(A1B)(C2D)",
                                       "(CD)1(A2B)"};

std::string ShapeText(int shape, const int (&lit)[4], int op1, int op2) {
  std::string text;
  for (const char* c = kShapePatterns[shape]; *c; ++c) {
    switch (*c) {
      case 'A': case 'B': case 'C': case 'D': text += kLiteralTexts[lit[*c - 'A']]; break;
      case '1': text += kConnectiveTexts[op1]; break;
      case '2': text += kConnectiveTexts[op2]; break;
      case 'J': text += kShape1Joins[op1]; break;
      case 'N': text += "| "; break;
      case 'P': text += "\\downarrow "; break;
      default: text += *c; break;
    }
  }
  return text;
}

// The parts and the whole on one assignment of literal values a, b, c, d.
Columns ShapeValues(int shape, int a, int b, int c, int d, int op1, int op2) {
  switch (shape) {
    case 1: {
      const int l = 1 - a * b, r = c == 0 && d == 0;
      return {l, r, Shape1Join(op1, l, r)};
    }
    case 2: return {a, b * c * d, Connective(op1, a, b * c * d)};
    case 3: return {a * b, c * d, Connective(op1, a * b, c * d)};
    case 4: {
      const int l = Connective(op1, a, b), r = Connective(op2, c, d);
      return {l, r, l * r};
    }
    default: {
      const int l = c * d, r = Connective(op2, a, b);
      return {l, r, Connective(op1, l, r)};
    }
  }
}

// Literal n (1..6: x, y, z, \bar x, \bar y, \bar z) on an assignment.
int LiteralValue(int n, const int (&xyz)[3]) {
  const int v = xyz[(n - 1) % 3];
  return n <= 3 ? v : 1 - v;
}

// The perfect disjunctive normal form of a column over x, y, z in
// assignment order: one full conjunction per 1, "\bar x\bar y z\vee x y z";
// "нет" for the constant 0, which has none.
std::string PerfectDnf(const Columns (&columns)[8]) {
  std::string dnf;
  for (int c = 0; c < 8; ++c) {
    if (columns[c].f == 0) continue;
    if (!dnf.empty()) dnf += "\\vee ";
    for (int bit = 2; bit >= 0; --bit) {
      dnf += (c >> bit & 1) != 0 ? " " : "\\bar ";
      dnf += "xyz"[2 - bit];
    }
  }
  return dnf.empty() ? "нет" : "$" + dnf + "$";
}

}  // namespace

void LogicProb05Head() {
  VariantBoxWidth = 180;
  // The title promises the perfect disjunctive form: the table leads to it.
  TexWrite("Записать таблицу истинности выражения и его СДНФ.\\\\\\noindent");
  OpenAnswerTable(5);
  // The parts are the two operands of the outer connective as written; the
  // number is the expression's column read as a binary number.
  TexWriteLnAns(" \\No & Левая часть & Правая часть & Выражение & Номер & СДНФ \\\\\\hline");
}

void LogicProb05Variant() {
  const int op1 = VariantParam3;
  if (VariantParam5 == op1) VariantParam5 = static_cast<byte>(7 - op1);
  const int op2 = VariantParam5, shape = VariantParam4;
  // Pair bits 00, 01, 10, 11: a is x or y by the first bit, b is z or \bar z
  // by the second; c is x or \bar x, d is y or \bar y.
  const int first = (VariantParam1 - 1) / 2, second = (VariantParam1 - 1) % 2;
  const int third = (VariantParam2 - 1) / 2, fourth = (VariantParam2 - 1) % 2;
  const int a = first ? 2 : 1, b = second ? 6 : 3, c = third ? 4 : 1, d = fourth ? 5 : 2;

  TexTextNumAns("", " ", FirstVariantNo + VariantIndex - 1);
  TexWrite("\\vskip1mm $$");
  const int lit[4] = {a, b, c, d};
  Columns columns[8];
  int k = 0;
  for (int x = 0; x <= 1; ++x) {
    for (int y = 0; y <= 1; ++y) {
      for (int z = 0; z <= 1; ++z) {
        const int xyz[3] = {x, y, z};
        columns[k++] = ShapeValues(shape, LiteralValue(a, xyz), LiteralValue(b, xyz),
                                   LiteralValue(c, xyz), LiteralValue(d, xyz), op1, op2);
      }
    }
  }
  TexWrite(ShapeText(shape, lit, op1, op2));
  TexWrite(" $$ \\vskip1mm ");

  int n = 0;
  TexWriteAns("& ");
  for (const Columns& col : columns) TexTextNumAns("", "", col.l);
  TexWriteAns(" & ");
  for (const Columns& col : columns) TexTextNumAns("", "", col.r);
  TexWriteAns(" & ");
  for (const Columns& col : columns) {
    TexTextNumAns("", "", col.f);
    n = 2 * n + col.f;
  }
  TexTextNumAns(" & ", " ", n);
  TexWriteAns("& " + PerfectDnf(columns));
}
