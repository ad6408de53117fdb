/*
 * Checks the text written for reduced fractions, coefficients, signed numbers and linear forms.
 * Most tests are tables: a case resets the state with SetUp(), runs one writer through a stored
 * function and compares the output streams exactly, line ends included. Reduction is also compared
 * with PassReduced, a separate model of the same rule, over a grid of values. Compile-time checks
 * pin down which argument types the writers accept, and the last tests cover LinearForm and
 * SignedTermText, which return their text instead of writing it.
 */
#include "shell/texout/fractions.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "shell/error.h"
#include "tests/test_support.h"

class FractionsTest : public StateTest {};

// The helpers differ at zero: PlusOrMinus gives "+", SignOf gives 0 and SignOfNonZero gives 1.
TEST(SignsTest, SignHelpers) {
  EXPECT_EQ(PlusOrMinus(0), "+");
  EXPECT_EQ(PlusOrMinus(-0.5), "-");
  EXPECT_EQ(SpaceOrMinus(2), " ");
  EXPECT_EQ(SpaceOrMinus(-2), "-");
  EXPECT_EQ(SignOf(0), 0);
  EXPECT_EQ(SignOf(-0.1), -1);
  EXPECT_EQ(SignOf(7), 1);
  EXPECT_EQ(SignOfNonZero(0), 1);
  EXPECT_EQ(SignOfNonZero(-3), -1);
}

// One fraction a/b and its expected text in three notations. Only the main-text form has
// parentheses, and it ends its line even for a whole result, while the two answers forms then
// leave the line open.
struct FractionCase {
  int a, b;
  const char* slash_ans;  // WriteSlashFractionAns
  const char* frac_ans;   // WriteFracFractionAns
  const char* slash;      // WriteSlashFraction (main)
};

TEST_F(FractionsTest, ReducedFractionsInTheirThreeNotations) {
  const FractionCase cases[] = {
      {36, 24, "3/2\n", "\\frac{3}{2}\n", "(3/2)\n"},  // repeated factors: two passes
      {6, 4, "3/2\n", "\\frac{3}{2}\n", "(3/2)\n"},
      {8, 4, "2", "2", "2\n"},  // whole: no line end in the answers file
      {2, 6, "1/3\n", "\\frac{1}{3}\n", "(1/3)\n"},
      {-4, 6, "-2/3\n", "\\frac{-2}{3}\n", "(-2/3)\n"},
      {3, -6, "1/-2\n", "\\frac{1}{-2}\n", "(1/-2)\n"},  // the sign stays below
      {0, 5, "0/5\n", "\\frac{0}{5}\n", "(0/5)\n"},      // zero is never reduced
      {0, 1, "0", "0", "0\n"},
      {5, 0, "5/0\n", "\\frac{5}{0}\n", "(5/0)\n"},  // written unchanged
      {64, 48, "4/3\n", "\\frac{4}{3}\n", "(4/3)\n"},
      {7, 7, "1", "1", "1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
    SetUp();
    WriteSlashFractionAns(c.a, c.b);
    EXPECT_EQ(Ans(), c.slash_ans);
    // Both answers writers append to Ans(), so the first result has to be cleared. The main-text
    // writer below needs no reset, since neither of them wrote to Main().
    SetUp();
    WriteFracFractionAns(c.a, c.b);
    EXPECT_EQ(Ans(), c.frac_ans);
    WriteSlashFraction(c.a, c.b);
    EXPECT_EQ(Main(), c.slash);
  }
}

// The reduction as teachers know it: passes over the divisors 2..min(|a|, |b|)
// until a pass leaves |a| unchanged. The writers must agree with it everywhere.
std::string PassReduced(int a, int b) {
  // Starting from 0 means a zero numerator never enters the loop, which is why 0/5 stays 0/5.
  int last = 0;
  // A pass divides by each k at most once, so repeated factors can need another pass. For 36/24, k
  // = 2 gives 18/12 and k = 3 gives 6/4; the second pass gives 3/2, and the third changes nothing
  // and ends the loop.
  while (std::abs(a) != last) {
    last = std::abs(a);
    // The bound is fixed before a and b shrink, which is harmless because a larger k no longer
    // divides them. With b = 0 the bound is 0, no divisor is tried and 5/0 passes through
    // unchanged.
    const int m = std::min(std::abs(a), std::abs(b));
    for (int k = 2; k <= m; ++k) {
      // k is positive, so the signs stay where they were: 3/-6 becomes 1/-2.
      if (a % k == 0 && b % k == 0) a /= k, b /= k;
    }
  }
  // Only a denominator of exactly 1 counts as whole; 4/-2 reduces to 2/-1 and is still written as
  // a fraction.
  return b == 1 ? std::to_string(a) : std::to_string(a) + "/" + std::to_string(b) + "\n";
}

// The grid of 121 by 121 pairs takes in both signs and zero on either side.
TEST_F(FractionsTest, ReductionAgreesWithTheDivisorPasses) {
  for (int a = -60; a <= 60; ++a) {
    for (int b = -60; b <= 60; ++b) {
      SetUp();
      WriteSlashFractionAns(a, b);
      // ASSERT stops at the first mismatch, so one wrong rule doesn't report thousands of pairs.
      ASSERT_EQ(Ans(), PassReduced(a, b)) << a << "/" << b;
    }
  }
}

struct CoefCase {
  const char* name;
  std::function<void()> write;
  const char* ans;
};

// A coefficient of 1 is left out and -1 shrinks to "-". The signed writer moves the sign to the
// front, so 6/-4 gives -3/2, and puts "+" before a whole 8/4. The factor writer drops the sign
// altogether, so -3/6 gives 1/2 in parentheses.
TEST_F(FractionsTest, CoefficientFractions) {
  const CoefCase cases[] = {
      {"coef 3/3", [] { WriteCoefFractionAns(3, 3); }, ""},
      {"coef 4/6", [] { WriteCoefFractionAns(4, 6); }, "2/3\n"},
      {"coef -3/-3 is 1", [] { WriteCoefFracAns(-3, -3); }, ""},
      {"frac 4/6", [] { WriteCoefFracAns(4, 6); }, "\\frac{2}{3}\n"},
      {"signed -3/6", [] { WriteSignedCoefFractionAns(-3, 6); }, "-1/2\n"},
      {"signed -3/3", [] { WriteSignedCoefFractionAns(-3, 3); }, "-"},
      {"signed 3/3", [] { WriteSignedCoefFractionAns(3, 3); }, ""},
      {"signed 6/-4", [] { WriteSignedCoefFractionAns(6, -4); }, "-3/2\n"},
      {"signed 8/4", [] { WriteSignedCoefFractionAns(8, 4); }, "+2"},
      {"factor -3/6", [] { WriteFactorFractionAns(-3, 6); }, "(1/2\n)"},
      {"factor -3/3", [] { WriteFactorFractionAns(-3, 3); }, ""},
      {"factor 8/-4 whole", [] { WriteFactorFractionAns(8, -4); }, "2"},
      {"factor 5/5", [] { WriteFactorFractionAns(5, 5); }, ""},
      {"term", [] { WriteFractionTermLnAns(-2, 6, "x^{", 3, "}"); }, "-1/3\nx^{3}\n"},
      {"term a = 0", [] { WriteFractionTermLnAns(0, 6, "x^{", 3, "}"); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.write();
    EXPECT_EQ(Ans(), c.ans);
  }
}

TEST_F(FractionsTest, ZeroDenominatorOfADividingWriterIsARunError) {
  EXPECT_THROW(WriteSignedCoefFractionAns(3, 0), RunError);
  EXPECT_THROW(WriteFactorFractionAns(3, 0), RunError);
  EXPECT_THROW(WriteFractionTermLnAns(3, 0, "x", 1, ""), RunError);
  // The three failed calls must leave nothing behind, so the denominator has to be checked before
  // any output.
  EXPECT_EQ(Ans(), "");
  WriteSignedCoefFractionAns(0, 0);  // a = b: the coefficient 1, nothing divided
  WriteFactorFractionAns(0, 0);
  EXPECT_EQ(Ans(), "");
}

// Holds the expected text of both streams, so a writer that sends its output to the wrong one
// fails even if the text is right.
struct TermCase {
  const char* name;
  std::function<void()> write;
  const char* main;
  const char* ans;
};

TEST_F(FractionsTest, TermAndCoefficientWriters) {
  const TermCase cases[] = {
      {"term 0", [] { WriteTerm(0, "x"); }, "", ""},
      {"term -1", [] { WriteTerm(-1, "x"); }, "-x", ""},
      {"term 1", [] { WriteTerm(1, "x"); }, "+x", ""},
      {"term 3", [] { WriteTerm(3, "x"); }, "+3x", ""},
      {"term ans -12", [] { WriteTermAns(-12, "y"); }, "", "-12y"},
      {"leading -1", [] { WriteLeadingTerm(-1, "x"); }, "-x", ""},
      {"leading 1", [] { WriteLeadingTerm(1, "x"); }, "x", ""},
      {"leading -3", [] { WriteLeadingTerm(-3, "x"); }, "-3x", ""},
      {"leading 0", [] { WriteLeadingTerm(0, "x"); }, "", ""},
      {"first -1", [] { WriteFirstTerm(-1, "x"); }, "-x", ""},
      {"first 2", [] { WriteFirstTerm(2, "x"); }, "2x", ""},
      {"next after a zero",
       [] {
         // The same flag goes through all three calls, and WriteNextTerm updates it: 0x writes
         // nothing, -y comes out first, and 3z then gets its "+".
         bool leading = true;
         WriteNextTerm(0, "x", leading);
         WriteNextTerm(-1, "y", leading);
         WriteNextTerm(3, "z", leading);
       },
       "-y+3z", ""},
      {"next ans",
       [] {
         // The flag is true for 2x, which gets no "+", and false by the time y is written, which
         // gives "+y" with the unit coefficient left out.
         bool leading = true;
         WriteNextTermAns(2, "x", leading);
         WriteNextTermAns(1, "y", leading);
       },
       "", "2x+y"},
      {"signed term 1", [] { WriteSignedTermLnAns(1, "e^{", 0.005, "t}"); }, "",
       "+1e^{0.5\\cdot10^{-2}t}\n"},
      {"signed term -4", [] { WriteSignedTermLnAns(-4, "(", 2, ")"); }, "", "-4(2)\n"},
      {"signed term 0", [] { WriteSignedTermLnAns(0, "(", 2, ")"); }, "", ""},
      {"coef slash 3/3", [] { WriteCoefSlashFraction(3, 3); }, "", ""},
      {"coef slash 6/3", [] { WriteCoefSlashFraction(6, 3); }, "2\n", ""},
      {"coef slash 4/6", [] { WriteCoefSlashFraction(4, 6); }, "(2/3)\n", ""},
      {"coef term -1", [] { WriteCoefTerm("a", "b", -1); }, "ab", ""},
      {"coef term 2.5", [] { WriteCoefTerm("a", "b", 2.5); }, "a2.5b", ""},
      {"coef -1", [] { WriteCoef(-1); }, "", ""},
      {"coef -2", [] { WriteCoef(-2); }, "-2", ""},
      {"coef ans 0", [] { WriteCoefAns(0); }, "", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.write();
    EXPECT_EQ(Main(), c.main);
    EXPECT_EQ(Ans(), c.ans);
  }
}

// The sign follows the printed digits, not the stored value: -0.003 prints as 0 and so gets "+".
// An exact 0 is a separate case, which WriteSignedNumLn leaves out but WriteSignedCoefLn writes as
// "+0". Unit coefficients become a bare sign or space without a line end, so the name can follow
// directly.
TEST_F(FractionsTest, SignedNumbersAndCoefficients) {
  const TermCase cases[] = {
      {"num ln 0", [] { WriteSignedNumLn(0); }, "", ""},
      {"num ln -2.5", [] { WriteSignedNumLn(-2.5); }, "-2.5\n", ""},
      {"num ln 3", [] { WriteSignedNumLn(3); }, "+3\n", ""},
      {"num ans 0", [] { WriteSignedNumAns(0); }, "", ""},
      {"num ans 4", [] { WriteSignedNumAns(4); }, "", "+4"},
      // A value too small for the printed decimals has no sign.
      {"num ln -0.003", [] { WriteSignedNumLn(-0.003); }, "+0\n", ""},
      {"num ans -0.004", [] { WriteSignedNumAns(-0.004); }, "", "+0"},
      {"coef ln -0.0004", [] { WriteSignedCoefLn(-0.0004); }, "+0\n", ""},
      {"spaced ln -0.0004", [] { WriteSpacedCoefLn(-0.0004); }, " 0\n", ""},
      {"plus 2", [] { WritePlusNum(2); }, "+2", ""},
      {"plus -2", [] { WritePlusNum(-2); }, "-2", ""},
      {"plus 0", [] { WritePlusNum(0); }, "0", ""},
      {"coef ln 1", [] { WriteSignedCoefLn(1); }, "+", ""},
      {"coef ln -1", [] { WriteSignedCoefLn(-1); }, "-", ""},
      {"coef ln 0", [] { WriteSignedCoefLn(0); }, "+0\n", ""},
      {"coef ln -3", [] { WriteSignedCoefLn(-3); }, "-3\n", ""},
      {"coef ln ans", [] { WriteSignedCoefLnAns(0.004); }, "", "+0.4\\cdot10^{-2}\n"},
      {"coef ln ans -1", [] { WriteSignedCoefLnAns(-1); }, "", "-"},
      {"signed coef term 0", [] { WriteSignedCoefTerm(0, "x"); }, "", ""},
      {"signed coef term -3", [] { WriteSignedCoefTerm(-3, "x"); }, "-3\nx", ""},
      {"signed coef term 1", [] { WriteSignedCoefTerm(1, "x"); }, "+x", ""},
      {"signed coef term ans", [] { WriteSignedCoefTermAns(0.004, "n"); }, "", "+0.4\\cdot10^{-2}\nn"},
      {"signed coef term ans 0", [] { WriteSignedCoefTermAns(0, "n"); }, "", ""},
      {"spaced 2", [] { WriteSpacedCoefLn(2); }, " 2\n", ""},
      {"spaced 1", [] { WriteSpacedCoefLn(1); }, " ", ""},
      {"spaced ans -2", [] { WriteSpacedCoefLnAns(-2); }, "", "-2\n"},
      {"ratio -2", [] { WriteSignedRatioAns("x", -2); }, "", "-x/2"},
      {"ratio small", [] { WriteSignedRatioAns("(y$+$1)", 0.005); }, "",
       " (y$+$1)/0.5\\cdot10^{-2}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.write();
    EXPECT_EQ(Main(), c.main);
    EXPECT_EQ(Ans(), c.ans);
  }
  // Clears what the last case wrote, so that Ans2() holds only the two numbers below.
  SetUp();
  // Unlike WriteSignedNumAns, this writer prints a zero, as "+0".
  WriteSignedNumAns2(0);
  // The digits are cut to eight characters after the sign, so 1234567.25 loses its decimals but
  // keeps the point.
  WriteSignedNumAns2(-1234567.25);
  EXPECT_EQ(Ans2(), "+0-1234567.");  // sign and eight characters at most
}

// A real in a whole-number place, or a number in a text place, must not compile.
template <typename A, typename B>
concept FractionTakes = requires(A a, B b) { WriteSlashFractionAns(a, b); };
// S stands for the text argument, so the checks can try a number in its place. A call that doesn't
// compile only makes the concept false, which lets the asserts below demand a rejection without
// breaking the build.
template <typename A, typename S>
concept TermTakes = requires(A a, S s) { WriteTerm(a, s); };
// A byte still passes because it widens to int without loss; a double in either place is turned
// away, so a real can't be truncated silently.
static_assert(FractionTakes<int, int> && FractionTakes<byte, int>);
static_assert(!FractionTakes<double, int> && !FractionTakes<int, double>);
static_assert(TermTakes<int, const char*> && !TermTakes<double, const char*>);
static_assert(!TermTakes<int, int>);
// leading is declared as a parameter so that the call gets a named variable, which can bind to a
// reference the writer changes; a literal true could not.
template <typename A>
concept NextTermTakes = requires(A a, bool leading) { WriteNextTerm(a, "x", leading); };
static_assert(NextTermTakes<int> && !NextTermTakes<double>);

// Zero terms dropped, unit coefficients as their sign, no opening "+",
// constant terms in their place, "0" for nothing left; what prints as 0 or
// 1 counts as 0 or 1.
TEST_F(FractionsTest, LinearFormWritesNoZeroOrUnitCoefficients) {
  // Row six shows the rounding rule: 1.0000001 prints as 1 and loses its coefficient, while
  // -0.0000001 and 0.001 print as 0 and vanish, leaving just X_A.
  struct Case {
    double a, b, c;  // a·X_A + b·Y_A + c
    const char* form;
  } cases[] = {
      {2, -1, 3, "2\\cdot X_A-Y_A+3"},
      {0, 1, 0, "Y_A"},
      {-1, 0, -2.5, "-X_A-2.5"},
      {0, 0, 0, "0"},
      {0, 0, -4, "-4"},
      {1.0000001, -0.0000001, 0.001, "X_A"},
      {-0.5, 16, 0, "-0.5\\cdot X_A+16\\cdot Y_A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(LinearForm({{c.a, "X_A"}, {c.b, "Y_A"}}, c.c), c.form);
  }
  // Constant terms keep their order among the others.
  EXPECT_EQ(LinearForm({{-21.28, ""}, {0, ""}, {16, "Y_A"}}), "-21.28+16\\cdot Y_A");
  // An empty name marks a constant term. The dropped zero doesn't count as the opening term, so
  // the 1 after it has no "+", and it is written out because there is no name to stand for it.
  EXPECT_EQ(LinearForm({{0, ""}, {1, ""}, {-1, "Y_E"}}), "1-Y_E");
}

// Another number format and nothing between coefficient and name: what
// prints as 0 ("0.000") is left out, what prints as "1.000" is no unit.
TEST_F(FractionsTest, LinearFormInAnotherStyle) {
  // Width 0 adds no padding, and three decimals turn 1 into "1.000", which isn't the text "1" and
  // so is kept before S_1.
  const auto thousandths = [](double v) { return Str(v, 0, 3); };
  EXPECT_EQ(LinearForm({{1, "S_1"}, {-0.0002, "S_2"}, {-2.5, "S_3"}}, 0,
                       {.number = thousandths, .times = ""}),
            "1.000S_1-2.500S_3");
  // When every term is dropped the result is a plain "0", not the "0.000" of the chosen format.
  EXPECT_EQ(LinearForm({{0.0004, "S_1"}}, 0, {.number = thousandths, .times = ""}), "0");
  EXPECT_EQ(LinearForm({{0.005, ""}, {-3, ""}}, 0, {.number = FmtReal2}), "0.5\\cdot10^{-2}-3");
  // Only the separator is replaced here; the default number format still applies, so -1 shrinks to
  // "-" before X_A.
  EXPECT_EQ(LinearForm({{-1, "X_A"}, {6, "Y_A"}}, -51, {.times = ""}), "-X_A+6Y_A-51");
}

// A term after another keeps its "+"; a unit is left out only before a name.
TEST_F(FractionsTest, SignedTermText) {
  // The unit disappears before a name, but its "+" stays because the text is meant to follow
  // another term.
  EXPECT_EQ(SignedTermText(1, "t", {.times = ""}), "+t");
  EXPECT_EQ(SignedTermText(-2.5, "t"), "-2.5\\cdot t");
  EXPECT_EQ(SignedTermText(1, ""), "+1");
  // -0.004 prints as 0, so the whole term is empty, with no stray sign or name left behind.
  EXPECT_EQ(SignedTermText(-0.004, "t"), "");
}
