#include "shell/texout/numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <random>

#include "shell/error.h"

TEST(NumFmt, FmtRealExamples) {
  struct Case {
    double x;
    const char* want;
  } cases[] = {
      {12, "12"},           {12.004, "12"},          {12.3, "12.3"},       {12.3004, "12.3"},
      {2.905, "2.9"},       {12.25, "12.25"},        {2.991, "3"},         {0.01, "0"},
      {-7.5, "-7.5"},       {1234567.25, "1234567."}, {3.01, "3"},         {3.011, "3.01"},
      {0.095, "0.1"},       {0.0099, "0"},           {99999.999, "100000"}, {-0.004, "0"},
      {-0.0, "0"},          {0.125, "0.13"},         {2.5, "2.5"},         {-2.345, "-2.35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(FmtReal(c.x), c.want);
  }
}

TEST(NumFmt, FmtRealCoarseAndFmtReal2) {
  EXPECT_EQ(FmtRealCoarse(2.3), " 2.3");
  EXPECT_EQ(FmtRealCoarse(12.3), "12.3");
  EXPECT_EQ(FmtRealCoarse(-2.3), "-2.3");
  EXPECT_EQ(FmtRealCoarse(2.04), "2");
  EXPECT_EQ(FmtReal2(0.0054), "0.54\\cdot10^{-2}");
  EXPECT_EQ(FmtReal2(-0.005), "-0.5\\cdot10^{-2}");
  EXPECT_EQ(FmtReal2(0.0099), "1\\cdot10^{-2}");
  EXPECT_EQ(FmtReal2(0.001), "0");
  EXPECT_EQ(FmtReal2(0.01), "0");
  EXPECT_EQ(FmtReal2(12.25), "12.25");
}

TEST(NumFmt, StrRoundsHalfAwayFromZeroAndPads) {
  EXPECT_EQ(Str(3.14159, 8, 3), "   3.142");
  EXPECT_EQ(Str(-0.25, 5, 3), "-0.250");
  EXPECT_EQ(Str(7, 3), "  7");
  EXPECT_EQ(Str(-12, 2), "-12");
  EXPECT_EQ(Str(0.125, 1, 2), "0.13");
  EXPECT_EQ(Str(-0.125, 1, 2), "-0.13");
  EXPECT_EQ(Str(2.5, 1, 0), "3");
  EXPECT_EQ(Str(0.5, 1, 0), "1");
  EXPECT_EQ(Str(9.995, 1, 2), "9.99");  // 9.995 is below the half in binary
  EXPECT_EQ(Str(99.5, 1, 0), "100");
  EXPECT_EQ(Str(123456.0, 3, 0), "123456");
}

// A value that rounds to zero at the printed precision has no sign.
TEST(NumFmt, NoNegativeZero) {
  EXPECT_EQ(Str(-0.0001, 8, 3), "   0.000");
  EXPECT_EQ(Str(-0.0004999, 1, 3), "0.000");
  EXPECT_EQ(Str(-0.0005, 1, 3), "-0.001");  // an exact half still rounds away
  EXPECT_EQ(Str(-0.4, 2, 0), " 0");
  EXPECT_EQ(Str(-0.0, 1, 2), "0.00");
  EXPECT_EQ(FmtRealCoarse(-0.04), "0");
  EXPECT_EQ(FmtReal2(-0.0004), "0");
}

TEST(NumFmt, RoundIsHalvesToEven) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_THROW(Round(1e19), RunError);
}

TEST(NumFmt, NonFiniteIsAnError) {
  EXPECT_THROW(FmtReal(std::nan("")), RunError);
  EXPECT_THROW(Str(std::numeric_limits<double>::infinity(), 8, 3), RunError);
  EXPECT_THROW(FmtReal2(-std::numeric_limits<double>::infinity()), RunError);
}

// Str sets its digits without printf: away from exact halves (where Str
// rounds away from zero on purpose) it must give printf's digits.
TEST(NumFmt, StrHasPrintfsDigitsAwayFromHalves) {
  std::mt19937_64 gen(116);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> scale(-6, 15), decimals(0, 8);
  char want[512];
  // Random values, and values a few units in the last place off a half of
  // the last decimal, where one multiplication by 10^d can round either way.
  std::uniform_int_distribution<std::int64_t> whole(0, 99999999);
  std::uniform_int_distribution<int> nudge(-6, 6);
  for (int k = 0; k < 400000; ++k) {
    double v = unit(gen) * std::pow(10.0, scale(gen));
    const int d = decimals(gen);
    if (k % 2 == 1) {
      v = (static_cast<double>(whole(gen)) + 0.5) / std::pow(10.0, d);
      for (int n = nudge(gen); n != 0; n += n > 0 ? -1 : 1) {
        v = std::nextafter(v, n > 0 ? 1e300 : -1e300);
      }
      if (unit(gen) < 0) v = -v;
    }
    // Exact halves (a large value's last binary digits) are Str's own rule.
    std::snprintf(want, sizeof want, "%.*f", d + 90, std::fabs(v));
    const std::string digits = want, tail = digits.substr(digits.size() - 90);
    if (tail.find_first_not_of('0', 1) == std::string::npos && tail[0] == '5') continue;
    std::snprintf(want, sizeof want, "%.*f", d, std::fabs(v));
    std::string expected = want;
    if (std::signbit(v) && expected.find_first_not_of("0.") != std::string::npos) expected.insert(0, "-");
    ASSERT_EQ(Str(v, 1, d), expected) << v << " to " << d;
  }
  EXPECT_EQ(Str(1e300, 1, 2).size(), 304u);  // wider than the short buffer
}

// ReadNumber reads what strtod reads, and as far.
TEST(NumFmt, ReadNumberReadsAsStrtod) {
  for (const char* text : {"12.5pt", " \t-3", "+7.25)", "-.5,2", "5.", "1e3x", "1e", "2E-2",
                           "0x1A", "+-1", "-+1", ".", "", "abc", "  ", "inf", "-nan", "1e-400",
                           "1e400", "007", "-0", "3,5"}) {
    SCOPED_TRACE(text);
    char* stop = nullptr;
    const double want = std::strtod(text, &stop);
    std::size_t used = 99;
    const double got = ReadNumber(text, &used);
    EXPECT_EQ(used, static_cast<std::size_t>(stop - text));
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(got, want);
      EXPECT_EQ(std::signbit(got), std::signbit(want));
    }
  }
}

// The word after a count: the teens take the "many" form whatever their last
// digit, and the last digit decides the rest.
TEST(NumFmt, CountFormAgreesWithTheNumber) {
  const struct {
    long long n;
    const char* want;
  } cases[] = {{1, "студент"},    {2, "студента"},    {4, "студента"},   {5, "студентов"},
               {0, "студентов"},  {11, "студентов"},  {12, "студентов"}, {14, "студентов"},
               {20, "студентов"}, {21, "студент"},    {22, "студента"},  {25, "студентов"},
               {33, "студента"},  {111, "студентов"}, {101, "студент"},  {112, "студентов"},
               {-3, "студента"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(CountForm(c.n, "студент", "студента", "студентов"), c.want);
  }
}
