// Logarithmic differentiation: y'(1) against finite differences, modes, k2.
#include "problems/analysis/log_differentiation.h"

#include <cmath>
#include <string>

#include "shell/texout/numfmt.h"
#include "tests/problems/analysis/analysis_test_support.h"

namespace {

// The families as the statement writes them, evaluated anywhere.
double U(int kind, const LogDiffCoefs& c, double x) {
  switch (kind) {
    case 1:
      return c.k2 * x;
    case 2:
      return std::pow(x, c.k3);
    case 3:
      return std::pow(c.kk, x);
    case 4:
      return std::log(c.kk * x);
    case 5:
      return std::sqrt(c.kk * x * x + 1);
    case 6:
      return c.kk / x;
    case 7:
      return x / (x * x + c.kk);
    case 8:
      return c.kk * x + 1 / (x * x);
    case 9:
      return std::sin(c.kk * x);
    default:
      return std::cos(c.kk * x);
  }
}
// Added to U to form the base of the power. U's sine and cosine can be negative, but with
// coefficients of at least 2, as in the sets below, V is about 1.41 or more near x = 1, so the
// base stays positive and std::pow is defined for a fractional exponent.
double V(int kind, const LogDiffCoefs& c, double x) {
  switch (kind) {
    case 1:
      return std::sqrt(c.k5 * x);
    case 2:
      return std::pow(c.k5 * x + 1, 2);
    default:
      return std::pow(x * std::sin(x) + c.k5, 2);
  }
}
// The exponent of the power. It depends on x in every kind, so the slope needs the logarithm of
// the base as well as the base's own derivative.
double W(int kind, const LogDiffCoefs& c, double x) {
  switch (kind) {
    case 1:
      return x / c.k1 + 1;
    case 2:
      return std::sqrt(c.k4 * x);
    case 3:
      return x * x / c.k4;
    case 4:
      return std::sin(c.k4 * x);
    default:
      return std::cos(c.k4 * x);
  }
}

TEST(LogDifferentiation, SlopeMatchesFiniteDifferences) {
  const LogDiffCoefs sets[] = {{2, 2, 7, 2, 2, 2}, {4, 4, 5, 5, 4, 4}, {3, 2, 2, 3, 3, 3}};
  const double h = 1e-6;
  for (const LogDiffCoefs& c : sets) {
    for (int u = 1; u <= 10; ++u)
      for (int v = 1; v <= 3; ++v)
        for (int w = 1; w <= 5; ++w) {
          SCOPED_TRACE(testing::Message()
                       << "kk " << c.kk << " u " << u << " v " << v << " w " << w);
          auto y = [&](double x) { return std::pow(U(u, c, x) + V(v, c, x), W(w, c, x)); };
          // A central difference around x = 1, the point at which LogDiffSlope gives the
          // derivative.
          const double expected = (y(1 + h) - y(1 - h)) / (2 * h);
          // The tolerance grows with the slope: 1e-6 near zero, about 1e-4 for a slope of 100.
          EXPECT_NEAR(LogDiffSlope(u, v, w, c), expected, 1e-6 * (1 + std::fabs(expected)));
        }
  }
}

class LogDifferentiationTest : public AnalysisTest {};

TEST_F(LogDifferentiationTest, TicketModeLeavesTheStatementAlone) {
  TicketMode = true;
  EXPECT_EQ(Head(6, 1).main, " Вычислить производную функции \n");
}

TEST_F(LogDifferentiationTest, ItemsAreNumberedInNamedModeOrAboveLevelOne) {
  struct Case {
    int level;
    bool named;
    const char* start;
  };
  const Case cases[] = {
      {1, false, " $ \\  y=(x^{2}\n"},
      {1, true, "1)\n $ \\  y=(x^{2}\n"},
      {2, false, "1)\n $ \\  y=(x^{2}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " named " << c.named);
    NamedAssignmentsMode = c.named;
    Head(6, c.level);
    // Only the opening characters are compared, which is where the item number would stand.
    EXPECT_EQ(Variant(6, {}).main.substr(0, std::string(c.start).size()), c.start);
  }
}

// With P3 = 1 and P5 below 6 the coefficient of u kind 1 would be 1: it is
// written and computed as 7.
TEST_F(LogDifferentiationTest, UnitCoefficientOfTheLinearTermBecomesSeven) {
  Head(6, 1);
  const Written w = Variant(6, {10, 1, 1, 1, 1});
  EXPECT_EQ(w.main.substr(0, 14), " $ \\  y=(7x+(2");
  LogDiffCoefs c{2, 2, 7, 2, 2, 2};
  // Kinds 1, 2, 2 with k2 = 7 mean y = (7x + (2x + 1)^2)^sqrt(2x). At x = 1 the base is 16 and its
  // derivative 19, which gives a slope of about 183.6; a coefficient of 1 would give another
  // number.
  const double slope = LogDiffSlope(1, 2, 2, c);
  EXPECT_NE(w.ans.find("&" + Str(slope, 10, 4)), std::string::npos) << w.ans;
}

}  // namespace
