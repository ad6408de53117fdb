// Ceilings, remainders and rounded quotients of the tab's parameters,
// against the real-valued forms they stand for.
#include "problems/algebra/param_split.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "shell/error.h"

namespace {

// Checks the integer helpers against floating-point formulas and fixed tables, then the split of
// four parameters into quotients and remainders built on the same kind of division.
TEST(ParamSplit, CeilingAndRemainderMatchTheRealForms) {
  for (int d : {3, 4}) {
    for (int p = 0; p <= 255; ++p) {
      SCOPED_TRACE(testing::Message() << p << " by " << d);
      // The extra 0.01 keeps exact multiples from rounding up: 3/3.01 truncates to 0, giving 1.
      // Zero also gives 1, not 0.
      EXPECT_EQ(CeilQuotient(p, d), static_cast<int>(std::trunc(p / (d + 0.01))) + 1);
      const double quotient = static_cast<double>(p) / d;
      // Rounding comes before the cast because the scaled fraction may fall just under a whole
      // number.
      EXPECT_EQ(Remainder(p, d),
                static_cast<int>(std::nearbyint((quotient - std::trunc(quotient)) * d)));
    }
  }
}

TEST(ParamSplit, NearestQuotientSendsHalvesToTheEvenNeighbour) {
  struct Case {
    std::int64_t num, den, nearest;
  } const cases[] = {
      {5, 2, 2},    {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4}, {15, 6, 2}, {45, 6, 8},   {10, 6, 2},
      {-10, 6, -2}, {4, 3, 1}, {-4, 3, -1}, {6, -4, -2}, {0, 7, 0},  {-13, -6, 2}, {14, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.num << "/" << c.den);
    EXPECT_EQ(NearestQuotient(c.num, c.den), c.nearest);
    // nearbyint sends halves to even in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(NearestQuotient(c.num, c.den),
              static_cast<std::int64_t>(std::nearbyint(static_cast<double>(c.num) / c.den)));
  }
  EXPECT_THROW(NearestQuotient(1, 0), RunError);
}

TEST(ParamSplit, SplitOfTheFourParameters) {
  // P1 and P2 are split by 4, P3 and P4 by 3, and each m is the remainder plus 1: 19 gives q = 5,
  // m = 4.
  struct Case {
    int p1, p2, p3, p4;
    SplitParams s;
  } const cases[] = {
      {1, 1, 1, 1, {1, 1, 1, 1, 2, 2, 2, 2}},
      {4, 5, 3, 4, {1, 2, 1, 2, 1, 2, 1, 2}},
      {20, 19, 15, 14, {5, 5, 5, 5, 1, 4, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p1 << " " << c.p2 << " " << c.p3 << " " << c.p4);
    const SplitParams s = SplitVariantParams(c.p1, c.p2, c.p3, c.p4);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{s.q1, s.q2, s.q3, s.q4, s.m1, s.m2, s.m3, s.m4}),
              (std::array{c.s.q1, c.s.q2, c.s.q3, c.s.q4, c.s.m1, c.s.m2, c.s.m3, c.s.m4}));
  }
}

}  // namespace
