// Parametric derivative: dy/dx against finite differences, modes.
#include "problems/analysis/parametric_derivative.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tests/problems/analysis/analysis_test_support.h"

namespace {

// Checks the slope dy/dx of a curve given through a parameter t, and the text printed for such an
// item. First, Second and Third rebuild the component functions, and the slope test assembles x(t)
// and y(t) from them, differentiates both numerically at t = 1 and compares the ratio with
// ParamSlope. The other tests set a mode flag before calling Head, then compare the text that Head
// or Variant returns.
constexpr double kPi = std::numbers::pi;

// The three families as the statement writes them.
double First(int kind, double kk, double t) {
  switch (kind) {
    case 1:
      return kk * t;
    case 2:
      return std::pow(t, kk);
    case 3:
      return std::pow(kk, t);
    case 4:
      return std::log(kk * t);
    case 5:
      return std::sqrt(kk * t * t + 1);
    case 6:
      return kk / t;
    case 7:
      return t / (t + kk);
    case 8:
      return 1 / std::sqrt(kk * t);
    case 9:
      return std::sin(kk * t);
    default:
      return std::cos(kk * t);
  }
}
double Second(int kind, double m, double t) {
  switch (kind) {
    case 1:
      return std::exp(t / m);
    case 2:
      return std::sqrt(m * t);
    case 3:
      return t * t / m;
    case 4:
      return std::sin(m * t);
    case 5:
      return std::cos(m * t);
    case 6:
      return std::sinh(t / m);
    default:
      return std::cosh(t / m);
  }
}
// Near t = 1 each kind stays inside its domain: kinds 7 and 8 take asin and acos near 0.5, and
// kinds 4 and 5 work near pi/4, away from the poles.
double Third(int kind, double q, double t) {
  switch (kind) {
    case 1:
      return std::sqrt(1 + q * t);
    case 2:
      return std::pow(q * t + 1, 2);
    case 3:
      return std::pow(t * std::sin(t) + q, 2);
    case 4:
      return std::tan(kPi * t / 4);
    case 5:
      return 1 / std::tan(kPi * t / 4);
    case 6:
      return std::atan(t / 2);
    case 7:
      return std::asin(t / 2);
    default:
      return std::acos(t / 2);
  }
}

TEST(ParametricDerivative, SlopeMatchesFiniteDifferences) {
  const ParamCoefs sets[] = {{2, 2, 4}, {4, 9, 7}, {3, 5, 5}};
  const double h = 1e-6;
  for (const ParamCoefs& c : sets)
    for (int a = 1; a <= 10; ++a)
      for (int b = 1; b <= 7; ++b)
        for (int d = 1; d <= 3; ++d)
          for (int choice : {1, 6, 11})
            for (int k = 1; k <= 8; ++k) {
              // The kinds are traced as a, b, k, d, the order in which ParamSlope takes them, so a
              // failing case can be replayed directly.
              SCOPED_TRACE(testing::Message() << "kk " << c.kk << " kinds " << a << " " << b << " "
                                              << k << " " << d << " P5 " << choice);
              // Layout 2 ignores Second and the default layout ignores First; only layout 1 mixes
              // both.
              auto x = [&](double t) {
                switch (d) {
                  case 1:
                    return (1 + First(a, c.kk, t)) / (Second(b, c.m, t) + c.kk + c.m);
                  case 2:
                    return std::sqrt(std::pow(1 + First(a, c.kk, t), 2) + 1);
                  default:
                    return std::exp(t) * (Second(b, c.m, t) + 1);
                }
              };
              auto y = [&](double t) {
                return choice == 1   ? Third(k, c.q, t)
                       : choice == 6 ? First(a, c.kk, t)
                                     : Second(b, c.m, t);
              };
              // Both central differences span 2h, so the step cancels in the ratio. With a = 2, k
              // = 2, d = 2, choice 1, kk = 2 and q = 4, y' = 40 and x' = 4/sqrt(5), giving about
              // 22.36.
              const double expected = (y(1 + h) - y(1 - h)) / (x(1 + h) - x(1 - h));
              // The tolerance is absolute for small slopes and relative for large ones.
              EXPECT_NEAR(ParamSlope(a, b, k, d, choice, c), expected,
                          1e-5 * (1 + std::fabs(expected)));
            }
}

class ParametricDerivativeTest : public AnalysisTest {};

TEST_F(ParametricDerivativeTest, TicketModeLeavesTheStatementAlone) {
  TicketMode = true;
  EXPECT_EQ(Head(7, 1).main, " Найти $dy/dx$ ");
}

// Only named mode numbers the item; the level plays no part.
TEST_F(ParametricDerivativeTest, TheItemIsNumberedInNamedModeOnly) {
  const std::string system = "$\\left\\{\\begin{array}{l}x=\\sqrt{(1+t^{2})^2+1},\\\\y=(4t+1)^2\n";
  Head(7, 5);
  EXPECT_EQ(Variant(7, {}).main.substr(0, system.size()), system);
  NamedAssignmentsMode = true;
  Head(7, 1);
  const std::string numbered = "\\vskip1pt 1)\n" + system;
  EXPECT_EQ(Variant(7, {}).main.substr(0, numbered.size()), numbered);
}

}  // namespace
