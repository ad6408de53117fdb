#include "figures/timelaws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "shell/error.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Law {
  const char* text;  // in the letter t
  std::function<double(double)> f;
};

// The laws themselves, written out apart from their integrals.
const Law kLaws[21] = {
    {"", nullptr},
    {"0.2\\exp(t/5)$+$1", [](double s) { return 0.2 * std::exp(s / 5) + 1; }},
    {"0.1\\exp(t/6)$+$3t", [](double s) { return 0.1 * std::exp(s / 6) + 3 * s; }},
    {"0.3\\exp(t/2)+t^2", [](double s) { return 0.3 * std::exp(s / 2) + s * s; }},
    {"3\\cos(\\pi t/2)$+$4t", [](double s) { return 3 * std::cos(kPi * s / 2) + 4 * s; }},
    {"4\\cos(\\pi t/3)$+$3t", [](double s) { return 4 * std::cos(kPi * s / 3) + 3 * s; }},
    {"2\\cos(\\pi t/4)$+$3t^2", [](double s) { return 2 * std::cos(kPi * s / 4) + 3 * s * s; }},
    {"2\\sin(\\pi t/3)$+$9", [](double s) { return 2 * std::sin(kPi * s / 3) + 9; }},
    {"3\\sin(\\pi t/4)$+$t^2", [](double s) { return 3 * std::sin(kPi * s / 4) + s * s; }},
    {"4\\sin(\\pi t/2)$+$5t", [](double s) { return 4 * std::sin(kPi * s / 2) + 5 * s; }},
    {"2\\cos(\\pi t/5)$+$4", [](double s) { return 2 * std::cos(kPi * s / 5) + 4; }},
    {"2\\cos^2(\\pi t/6)", [](double s) { return 2 * std::pow(std::cos(kPi * s / 6), 2); }},
    {"\\sqrt{2t+1}", [](double s) { return std::sqrt(2 * s + 1); }},
    {"t\\exp(t/4)", [](double s) { return s * std::exp(s / 4); }},
    {"t\\sqrt{t^2+1}", [](double s) { return s * std::sqrt(s * s + 1); }},
    {"10\\sin^2(\\pi t/6)", [](double s) { return 10 * std::pow(std::sin(kPi * s / 6), 2); }},
    {"10/(1+2t)", [](double s) { return 10 / (1 + 2 * s); }},
    {"8t/(2+3t)", [](double s) { return 8 * s / (2 + 3 * s); }},
    {"8t^2/(1+5t)", [](double s) { return 8 * s * s / (1 + 5 * s); }},
    {"7e^{2t}/(1+e^{2t})", [](double s) { return 7 * std::exp(2 * s) / (1 + std::exp(2 * s)); }},
    {"9t^2/(2+t^3)", [](double s) { return 9 * s * s / (2 + s * s * s); }},
};

double Simpson(const std::function<double(double)>& f, double t) {
  const int n = 2000;
  const double h = t / n;
  double s = f(0) + f(t);
  for (int i = 1; i < n; ++i) s += (i % 2 == 1 ? 4 : 2) * f(i * h);
  return s * h / 3;
}

TEST(TimeLawsTest, TextsValuesAndIntegrals) {
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    std::string s = "old";
    MotionLawText(static_cast<std::uint8_t>(k), 't', s);
    EXPECT_EQ(s, kLaws[k].text);
    EXPECT_NEAR(MotionLawValue(static_cast<std::uint8_t>(k), 0), 0, 1e-15);
    for (double t : {0.5, 1.7, 3.0, 6.0}) {
      EXPECT_NEAR(MotionLawValue(static_cast<std::uint8_t>(k), t), Simpson(kLaws[k].f, t), 1e-9)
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
  EXPECT_DOUBLE_EQ(MotionLawValue(20, 2), 3 * std::log(5.0));
  EXPECT_DOUBLE_EQ(MotionLawValue(0, 2), 3 * std::log(5.0));
  EXPECT_DOUBLE_EQ(MotionLawValue(21, 2), 3 * std::log(5.0));
}

TEST(TimeLawsTest, TimesOutsideTheDomainAreErrors) {
  EXPECT_THROW(MotionLawValue(12, -1), RunError);
  EXPECT_THROW(MotionLawValue(16, -0.5), RunError);
  EXPECT_THROW(MotionLawValue(17, -1), RunError);
  EXPECT_THROW(MotionLawValue(18, -0.2), RunError);
  EXPECT_THROW(MotionLawValue(20, -2), RunError);
  EXPECT_NO_THROW(MotionLawValue(16, -0.4));
}

}  // namespace
