/*
 * Checks the law texts and the closed-form integrals of the laws from 0 to t. The expected
 * integral comes from Simpson's rule applied to the separately written table, so a wrong
 * antiderivative shows up as a difference.
 */
#include "figures/timelaws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "shell/error.h"
#include "tests/figures/time_law_table.h"

namespace {

double Simpson(const std::function<double(double)>& f, double t) {
  // Simpson's rule needs an even number of steps, since the inner weights alternate 4, 2, ..., 4.
  const int n = 2000;
  const double h = t / n;
  double s = f(0) + f(t);
  for (int i = 1; i < n; ++i) s += (i % 2 == 1 ? 4 : 2) * f(i * h);
  return s * h / 3;
}

TEST(TimeLawsTest, TextsValuesAndIntegrals) {
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    // The old content shows that the text is replaced, not appended to.
    std::string s = "old";
    MotionLawText(static_cast<std::uint8_t>(k), 't', s);
    EXPECT_EQ(s, TimeLawWritten(k).text);
    EXPECT_NEAR(MotionLawValue(static_cast<std::uint8_t>(k), 0), 0, 1e-15);
    for (double t : {0.5, 1.7, 3.0, 6.0}) {
      EXPECT_NEAR(MotionLawValue(static_cast<std::uint8_t>(k), t), Simpson(TimeLawWritten(k).f, t), 1e-9)
          << t;
    }
  }
}

TEST(TimeLawsTest, TheLetterIsTheCallersAndOtherNumbersKeepTheText) {
  std::string s;
  MotionLawText(19, 'x', s);
  EXPECT_EQ(s, "7e^{2x}/(1+e^{2x})");
  MotionLawText(13, 'u', s);
  EXPECT_EQ(s, "u\\exp(u/4)");
  for (int k : {0, 21, 255}) {
    s = "kept";
    MotionLawText(static_cast<std::uint8_t>(k), 't', s);
    EXPECT_EQ(s, "kept");
  }
}

TEST(TimeLawsTest, NumbersOutsideTheTableAreLawTwenty) {
  // The integral of 9t^2/(2+t^3) from 0 is 3 ln((2+t^3)/2), which at t = 2 is 3 ln(10/2).
  EXPECT_DOUBLE_EQ(MotionLawValue(20, 2), 3 * std::log(5.0));
  EXPECT_DOUBLE_EQ(MotionLawValue(0, 2), 3 * std::log(5.0));
  EXPECT_DOUBLE_EQ(MotionLawValue(21, 2), 3 * std::log(5.0));
}

TEST(TimeLawsTest, TimesOutsideTheDomainAreErrors) {
  // Law 12 has a negative root at -1. The others reach or cross a zero of the denominator, as law
  // 16 does at exactly -0.5; at -0.4 its denominator is still 0.2.
  EXPECT_THROW(MotionLawValue(12, -1), RunError);
  EXPECT_THROW(MotionLawValue(16, -0.5), RunError);
  EXPECT_THROW(MotionLawValue(17, -1), RunError);
  EXPECT_THROW(MotionLawValue(18, -0.2), RunError);
  EXPECT_THROW(MotionLawValue(20, -2), RunError);
  EXPECT_NO_THROW(MotionLawValue(16, -0.4));
}

}  // namespace
