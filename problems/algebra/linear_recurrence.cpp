// Linear recurrence relations ("Дискр. матем." tab, problem 11).
#include "problems/algebra/linear_recurrence.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

/// v, or instead when v is 0.
int NonZero(int v, int instead) { return v == 0 ? instead : v; }

/// (C1, C2, C3) cleared of common factors, C3 made positive.
struct Coefficients {
  // The solution is (c1 r^n + c2 s^n) / c3; kind 1 pairs c1 with its root b, kind 4 with its root
  // a.
  int c1, c2, c3;
};

Coefficients Reduce(int c1, int c2, int c3) {
  int v[3] = {c1, c2, c3};
  NormalizeIntVector(v);
  // Changing all three signs keeps the quotient, and a divisor of -1 becomes 1, which the callers
  // print without a fraction.
  if (v[2] < 0) {
    for (int& x : v) x = -x;
  }
  return {v[0], v[1], v[2]};
}

/// Answers: root^n, "(root)^n" for a negative root; "\cdot " before a
/// positive root unless the coefficient written before it is ±1.
void WritePowerAns(int root, int coefficient) {
  if (root < 0) {
    TexTextNumAns("(", ")^n", root);
    return;
  }
  if (std::abs(coefficient) != 1) TexWriteAns("\\cdot ");
  TexTextNumAns("", "^n", root);
}

/// One term coef·root^n of kind 1; a root 1 makes it a constant.
void WriteRootTerm(int coefficient, int root, bool first) {
  if (root == 1) {
    TexWriteAns(first ? SpaceOrMinus(coefficient) : PlusOrMinus(coefficient));
    TexNumAns(std::abs(coefficient));
    return;
  }
  if (first) {
    WriteSpacedCoefLnAns(coefficient);
  } else {
    WriteSignedCoefLnAns(coefficient);
  }
  if (std::abs(coefficient) != 1) TexWriteAns("\\cdot");
  if (root < 0) {
    TexTextNumAns("(", ")^n", root);
  } else {
    TexTextNumAns("", "^n", root);
  }
}

/// C1·b^n then C2·a^n; a zero coefficient drops its term.
void WriteTwoRootSolution(const Coefficients& c, int a, int b) {
  bool first = true;
  for (const auto& [coefficient, root] : {std::pair{c.c1, b}, std::pair{c.c2, a}}) {
    if (coefficient == 0) continue;
    WriteRootTerm(coefficient, root, first);
    first = false;
  }
}

// Built from the characteristic roots a and b: x_{n+2} = (a + b) x_{n+1} - ab x_n. Parameters 7,
// 8, 6, 4 give a = 2, b = 3, x0 = x1 = 1, so the coefficients are 5 and -6 and the answer is -3^n
// + 2·2^n.
void RecurrenceKind1() {
  int a = NonZero(VariantParam1 - 5, 2);
  int b = NonZero(VariantParam2 - 5, 3);
  // Equal roots would make the divisor b - a zero; opposite ones, handled next, would cancel the
  // x_{n+1} term.
  if (a == b) a = std::abs(a) + 1;
  if (a == -b) {
    a = 1;
    b = VariantParam1 + 1;
  }
  const int x0 = NonZero(VariantParam3 - 5, 1);
  const int x1 = NonZero(VariantParam4 - 3, 11);

  TexWrite(" \\vskip4mm  $ x_{n+2}=");
  WriteLeadingTerm(a + b, " x_{n+1} ");
  WriteTerm(-a * b, "x_n");
  TexTextNum2Ln(" $,\\\\   $x_0=", "$, $x_1=", ".$ \\vskip4mm ", x0, x1);

  // With a and b different and x0 non-zero, at most one of the first two values is 0, so there is
  // a term left to print.
  const Coefficients c = Reduce(x1 - a * x0, b * x0 - x1, b - a);
  if (c.c3 == 1) {
    WriteTwoRootSolution(c, a, b);
  } else {
    TexWriteAns("(");
    WriteTwoRootSolution(c, a, b);
    TexTextNumAns(")/", "", c.c3);
  }
}

// Summing the steps 2an + b from x0 gives x_n = a n^2 + (b - a) n + x0, so b is moved off a to
// keep the n term: a = b = 2 makes b = 3.
void RecurrenceKind2() {
  const int a = NonZero(VariantParam1 - 5, 2);
  int b = NonZero(VariantParam2 - 5, VariantParam6);
  const int x0 = NonZero(VariantParam3 - 5, 1);
  if (b == a) b = std::abs(b) + 1;

  TexWrite(" \\vskip4mm  $ x_{n+1}=x_{n}");
  WriteTerm(2 * a, "n");
  WriteSignedNumLn(b);
  TexTextNumLn(" $,\\\\   $x_0=", "$ \\vskip4mm ", x0);

  WriteSpacedCoefLnAns(a);
  TexWriteAns("n^2");
  WriteTermAns(b - a, "n");
  WriteSignedNumAns(x0);
}

// The constant -2c is the fixed point of x_{n+1} = (k + 1) x_n + 2kc, so x_n = (x0 + 2c)(k + 1)^n
// - 2c. With k = 2, c = 1, x0 = 1 that is 3·3^n - 2, which starts 1, 7.
void RecurrenceKind3() {
  int k = VariantParam1 - 5;
  // k = -1 would remove x_n from the right side, and k = 0 would leave a constant sequence.
  if (k == -1) k = 2;
  if (k == 0) k = VariantParam7;
  int c = NonZero(VariantParam2 - 5, VariantParam6);
  const int x0 = NonZero(VariantParam3 - 5, 1);
  if (k == c) c = std::abs(c) + 1;

  if (k == -2) {
    TexWrite(" \\vskip4mm  $ x_{n+1}= -x_{n}");
  } else {
    TexTextNumLn(" \\vskip4mm  $ x_{n+1}=", "x_{n}", k + 1);
  }
  WriteSignedNumLn(2 * k * c);
  TexTextNumLn(" $,\\\\   $x_0=", "$ \\vskip4mm ", x0);

  if (x0 + 2 * c == 0) {
    // x0 = -2c keeps the sequence at its start: no power term, and a new
    // set draws such a trivial one again.
    DrawRejected = true;
    TexNumAns(-2 * c);
    return;
  }
  WriteSpacedCoefLnAns(x0 + 2 * c);
  WritePowerAns(k + 1, x0 + 2 * c);
  WriteSignedNumAns(-2 * c);
}

void RecurrenceKind4() {
  int a = VariantParam1 / 2 - 3;
  int b = a + VariantParam2 + 1;
  int x0 = VariantParam3 - 5;
  int x1 = VariantParam3 - 5;
  if (a == -1) a = 2;
  if (a == 1) a = -3;
  if (a == 0) a = VariantParam7;
  if (b == 0) b = VariantParam6;
  if (b == 1) b = 4;
  if (b == -1) b = 2;
  if (x0 == 0) x0 = 1;
  if (x1 == 0) x1 = 3;
  // Opposite roots would cancel the x_{n+1} term. The replacement can itself produce equal roots,
  // so the equality test must follow it: first parameters 2, 3, 1 give a = -2, b = 2, then 4 and
  // 4, finally a = 4, b = 2.
  if (b == -a) {
    b = VariantParam2 + 1;
    a = VariantParam3 + VariantParam2;
  }
  if (a == b) {
    b = 2;
    a = VariantParam3 + 3;
  }
  // x1 = b x0 would make c1 zero and x1 = a x0 would make c2 zero, so x1 is doubled. When b = 2a
  // the second doubling lands on b x0 again, so the zero tests below are still needed.
  if (b * x0 == x1) x1 = 2 * b * x0;
  if (a * x0 == x1) x1 = 2 * a * x0;

  if (a + b == 1) {
    TexWrite(" \\vskip4mm  $ x_{n+2}=x_{n+1}");
  } else if (a + b == -1) {
    TexWrite(" \\vskip4mm  $ x_{n+2}=-x_{n+1}");
  } else {
    TexTextNumLn(" \\vskip4mm  $ x_{n+2}=", "x_{n+1}", a + b);
  }
  WriteSignedNumLn(-a * b);
  TexTextNum2Ln("x_n$,\\\\   $x_0=", "$, $x_1=", ".$ \\vskip4mm ", x0, x1);

  // A term whose coefficient is 0 is left out (the data keep one of them).
  const Coefficients c = Reduce(x1 - b * x0, a * x0 - x1, a - b);
  if (c.c3 != 1) TexWriteAns("(");
  if (c.c1 != 0) {
    WriteSpacedCoefLnAns(c.c1);
    WritePowerAns(a, c.c1);
  }
  if (c.c2 != 0) {
    if (c.c1 != 0) WriteSignedCoefLnAns(c.c2);
    else WriteSpacedCoefLnAns(c.c2);
    WritePowerAns(b, c.c2);
  }
  if (c.c3 != 1) TexTextNumAns(")/", "", c.c3);
}

// The step 12a n^3 is the growth of 3a (n - 1)^2 n^2 from n to n + 1. VariantParam1 values 4 and 6
// both halve to 0, which becomes a = 1.
void RecurrenceKind5() {
  // Truncating division, as the integer division of the recurrence's data.
  const int a = NonZero((VariantParam1 - 5) / 2, 1);
  const int x0 = NonZero(VariantParam3 - 5, VariantParam7);

  TexWrite(" \\vskip4mm  $ x_{n+1}=x_{n}");
  WriteSignedNumLn(12 * a);
  TexTextNumLn("n^3$,\\\\   $x_0=", "$ \\vskip4mm ", x0);

  TexTextNumAns("", "", x0);
  WriteSignedCoefLnAns(3 * a);
  TexWriteAns("(n-1)^2n^2");
}

// With A and B for bigA and bigB, 2A n^3 + (B - 3A) n^2 + (A - B) n is 0 at n = 0 and grows by 6A
// n^2 + 2B n per step. Equal A and B would cancel its n term, hence the replacement.
void RecurrenceKind6() {
  int bigA = VariantParam2, bigB = VariantParam1;
  if (VariantParam1 == VariantParam2) {
    bigB = 2;
    bigA = VariantParam3 + 3;
  }
  const int x0 = NonZero(VariantParam3 - 5, VariantParam6);

  TexWrite(" \\vskip4mm  $ x_{n+1}=x_{n}");
  WriteSignedNumLn(6 * bigA);
  TexWrite("n^2");
  WriteSignedNumLn(2 * bigB);
  TexTextNumLn("n$,\\\\   $x_0=", "$ \\vskip4mm ", x0);

  TexTextNumAns("", "", x0);
  WriteSignedCoefLnAns(2 * bigA);
  TexWriteAns("n^3");
  WriteSignedCoefTermAns(bigB - 3 * bigA, "n^2");
  WriteSignedCoefTermAns(bigA - bigB, "n");
}

}  // namespace

void Discrete11Head() {
  VariantBoxWidth = 170;
  TexWrite(
      "Найти последовательность $x_n$, удовлетворяющую рекуррентному соотношению.\\\\\\noindent");
  OpenAnswerTable(9);
  TexWriteAns(" \\No &  $x_n$ \\\\\\hline");
}

void Discrete11Variant() {
  // Opens the math that the last write closes; each kind leaves it open, even on an early return.
  TexTextNumAns("", "&$", FirstVariantNo + VariantIndex - 1);
  switch (VariantParam5) {
    case 1:
      RecurrenceKind1();
      break;
    case 2:
      RecurrenceKind2();
      break;
    case 3:
      RecurrenceKind3();
      break;
    case 4:
      RecurrenceKind4();
      break;
    case 5:
      RecurrenceKind5();
      break;
    default:
      RecurrenceKind6();
      break;
  }
  TexWriteAns("$");
}
