/*
 * Checks the counting, base-digit, coefficient-text and writer helpers against exact results. The
 * digit helper leaves its answer in the global BaseDigits and the writers send theirs to output
 * channels read back through Main() and Ans2(), so the tests share the StateTest fixture.
 */
#include "figures/fighelpers.h"

#include <gtest/gtest.h>

#include "shell/error.h"
#include "shell/state.h"
#include "tests/test_support.h"

namespace {

class FigHelpersTest : public StateTest {};

TEST_F(FigHelpersTest, Counting) {
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(1), 1);
  EXPECT_EQ(Factorial(5), 120);
  // 12! is the last factorial a signed 32-bit integer holds; 13! = 6227020800 does not fit and
  // must throw.
  EXPECT_EQ(Factorial(12), 479001600);
  EXPECT_THROW(Factorial(13), RunError);
  EXPECT_EQ(Arrangements(5, 2), 20);
  EXPECT_EQ(Arrangements(5, 1), 5);
  EXPECT_EQ(Arrangements(5, 5), 120);
  EXPECT_EQ(Arrangements(20, 10), 670442572800.0);  // beyond 32 bits, exact in reals
  EXPECT_TRUE(IsNonZero(2));
  EXPECT_FALSE(IsNonZero(0));
  EXPECT_TRUE(BytesDiffer(0, 1));
  EXPECT_FALSE(BytesDiffer(1, 1));
}

TEST_F(FigHelpersTest, BaseDigits) {
  // Digits come lowest first: 6 is 110 in base 2, so d1..d3 are 0, 1, 1.
  struct Case {
    int n, base, d1, d2, d3;
  } cases[] = {
      {6, 2, 0, 1, 1},  {0, 4, 0, 0, 0}, {7, 2, 1, 1, 1},
      {13, 2, 1, 0, 1},  // 1101: the top digit is dropped
      {63, 4, 3, 3, 3}, {9, 4, 1, 2, 0}, {200, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // The stale 9 must be overwritten even when the number runs out early, as 0 in base 4 does.
    BaseDigits[3] = 9;
    ToBaseDigits(static_cast<std::uint8_t>(c.n), static_cast<std::uint8_t>(c.base));
    EXPECT_EQ(BaseDigits[1], c.d1);
    EXPECT_EQ(BaseDigits[2], c.d2);
    EXPECT_EQ(BaseDigits[3], c.d3);
  }
  // Dividing by base 1 never shrinks the number and base 0 cannot divide, so both are refused.
  EXPECT_THROW(ToBaseDigits(5, 1), RunError);
  EXPECT_THROW(ToBaseDigits(5, 0), RunError);
}

TEST_F(FigHelpersTest, CoefficientTexts) {
  EXPECT_EQ(FormatCoefficient(1), " ");
  EXPECT_EQ(FormatCoefficient(0.5), "0.5");
  EXPECT_EQ(FormatCoefficient(2), "  2");
  EXPECT_EQ(FormatCoefficient(-2.5), "-2.5");
  EXPECT_EQ(FormatCoefficient(123.4), "123");
  EXPECT_EQ(FormatCoefficient(12345), "1234");  // cut to 4
  EXPECT_EQ(FormatIntCoefficient(1), " ");
  EXPECT_EQ(FormatIntCoefficient(-1), "-");
  EXPECT_EQ(FormatIntCoefficient(7), "  7");
  EXPECT_EQ(FormatIntCoefficient(-12), "-12");
  EXPECT_EQ(FormatIntCoefficient(-12345), "-123");
}

TEST_F(FigHelpersTest, Writers) {
  WriteNewCommand("Pa", "12.5");
  EXPECT_EQ(Main(), "\\newcommand{\\Pa}{12.5}\n");
  WriteSignedNumberOT2(-2.5);
  WriteSignedNumberOT2(0);
  WriteSignedNumberOT2(3.25);
  EXPECT_EQ(Ans2(), "-2.5+0+3.25");
}

}  // namespace
