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

// Evaluates the expression on one assignment, writing it when print is set.
class Expression {
 public:
  Expression(int a, int b, int c, int d, int op1, int op2, int shape)
      : lit_{a, b, c, d}, op1_(op1), op2_(op2), shape_(shape) {}

  Columns Evaluate(const int (&xyz)[3], bool print) {
    print_ = print;
    xyz_ = &xyz;
    const int a = Lit(0), b = Lit(1), c = Lit(2), d = Lit(3);
    // The texts in reading order; the values do not depend on that order.
    switch (shape_) {
      case 1: {
        Write("(");
        Write(kLiteralTexts[lit_[0]]);
        Write("| ");
        Write(kLiteralTexts[lit_[1]]);
        Write(kShape1Joins[op1_]);
        Write(kLiteralTexts[lit_[2]]);
        Write("\\downarrow ");
        Write(kLiteralTexts[lit_[3]]);
        Write(")");
        const int l = 1 - a * b, r = c == 0 && d == 0;
        return {l, r, Shape1Join(op1_, l, r)};
      }
      case 2: {
        Write(kLiteralTexts[lit_[0]]);
        Write(kConnectiveTexts[op1_]);
        Write("(");
        Write(kLiteralTexts[lit_[1]]);
        Write(kLiteralTexts[lit_[2]]);
        Write(kLiteralTexts[lit_[3]]);
        Write(")");
        const int l = a, r = b * c * d;
        return {l, r, Connective(op1_, l, r)};
      }
      case 3: {
        Write("(");
        Write(kLiteralTexts[lit_[0]]);
        Write(kLiteralTexts[lit_[1]]);
        Write(")");
        Write(kConnectiveTexts[op1_]);
        Write("(");
        Write(kLiteralTexts[lit_[2]]);
        Write(kLiteralTexts[lit_[3]]);
        Write(")");
        const int l = a * b, r = c * d;
        return {l, r, Connective(op1_, l, r)};
      }
      case 4: {
        Write("(");
        Write(kLiteralTexts[lit_[0]]);
        Write(kConnectiveTexts[op1_]);
        Write(kLiteralTexts[lit_[1]]);
        Write(")(");
        Write(kLiteralTexts[lit_[2]]);
        Write(kConnectiveTexts[op2_]);
        Write(kLiteralTexts[lit_[3]]);
        Write(")");
        const int l = Connective(op1_, a, b), r = Connective(op2_, c, d);
        return {l, r, l * r};
      }
      default: {
        Write("(");
        Write(kLiteralTexts[lit_[2]]);
        Write(kLiteralTexts[lit_[3]]);
        Write(")");
        Write(kConnectiveTexts[op1_]);
        Write("(");
        Write(kLiteralTexts[lit_[0]]);
        Write(kConnectiveTexts[op2_]);
        Write(kLiteralTexts[lit_[1]]);
        Write(")");
        const int l = c * d, r = Connective(op2_, a, b);
        return {l, r, Connective(op1_, l, r)};
      }
    }
  }

 private:
  int Lit(int i) const {
    const int n = lit_[i];
    const int v = (*xyz_)[(n - 1) % 3];
    return n <= 3 ? v : 1 - v;
  }
  void Write(const char* s) const {
    if (print_) TexWrite(s);
  }

  int lit_[4];
  int op1_, op2_, shape_;
  bool print_ = false;
  const int (*xyz_)[3] = nullptr;
};

}  // namespace

void LogicProb05Head() {
  VariantBoxWidth = 180;
  TexWrite("Записать таблицу истинности выражения.\\\\\\noindent");
  OpenAnswerTable(4);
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
  Expression expression(a, b, c, d, op1, op2, shape);
  Columns columns[8];
  int k = 0;
  for (int x = 0; x <= 1; ++x) {
    for (int y = 0; y <= 1; ++y) {
      for (int z = 0; z <= 1; ++z) {
        const int xyz[3] = {x, y, z};
        columns[k] = expression.Evaluate(xyz, k == 0);
        ++k;
      }
    }
  }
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
}
