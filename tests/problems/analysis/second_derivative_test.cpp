// Second derivative: y''(1) against finite differences, modes.
#include "problems/analysis/second_derivative.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tests/problems/analysis/analysis_test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The first factor or summand of y, by kind. Near x = 1, where the test differentiates, k2 x - 1
// is at least about 1 for k2 of 2 or more, so the square root stays smooth, and the tangent of
// kinds 3 and 4 is close to 1.
double F(int kind, double k2, double x) {
  switch (kind) {
    case 1:
      return std::sqrt(k2 * x - 1);
    case 2:
      return std::pow(k2 * x - 1, 2);
    case 3:
      return std::tan(kPi * x / 4);
    case 4:
      return 1 / std::tan(kPi * x / 4);
    default:
      return std::atan(x / 2);
  }
}
double G(int kind, double k1, double x) {
  switch (kind) {
    case 1:
      return std::exp(x / k1);
    case 2:
      return std::sqrt(k1 * x);
    case 3:
      return x * x / k1;
    case 4:
      return std::sin(k1 * kPi * x);
    case 5:
      return std::cos(k1 * kPi * x);
    case 6:
      return std::sinh(x / k1);
    default:
      return std::cosh(x / k1);
  }
}

TEST(SecondDerivative, ValueMatchesFiniteDifferences) {
  // The truncation error of the difference shrinks as h^2 while rounding grows as 1/h^2; here
  // rounding is about 1e-16 / 1e-8 = 1e-8 of the size of y, well inside the tolerance.
  const double h = 1e-4;
  for (int k1 : {2, 3})
    for (int k2 : {2, 3, 4})
      for (int f = 1; f <= 5; ++f)
        for (int g = 1; g <= 7; ++g)
          for (int form = 1; form <= 3; ++form) {
            SCOPED_TRACE(testing::Message() << "k1 " << k1 << " k2 " << k2 << " f " << f << " g "
                                            << g << " form " << form);
            auto y = [&](double x) {
              switch (form) {
                case 1:
                  return F(f, k2, x) * G(g, k1, x);
                case 2:
                  // The logarithm is 0 at x = 1 but its derivatives are 1 and -1, so G still
                  // counts: y''(1) = 2G'(1) - G(1) + F''(1).
                  return std::log(x) * G(g, k1, x) + F(f, k2, x);
                default:
                  return std::exp(-k1 * x) * F(f, k2, x) + G(g, k1, x);
              }
            };
            const double expected = (y(1 + h) - 2 * y(1) + y(1 - h)) / (h * h);
            // The tolerance is absolute for values near zero and relative for large ones.
            EXPECT_NEAR(SecondDerivValue(f, g, form, k1, k2), expected,
                        1e-4 * (1 + std::fabs(expected)));
          }
}

class SecondDerivativeTest : public AnalysisTest {};

TEST_F(SecondDerivativeTest, TicketModeLeavesTheStatementAlone) {
  TicketMode = true;
  EXPECT_EQ(Head(8, 1).main, " Найти $d^2y/dx^2$ ");
}

TEST_F(SecondDerivativeTest, ItemsAreNumberedInNamedModeOrAboveLevelOne) {
  struct Case {
    int level;
    bool named;
    const char* start;
  };
  const Case cases[] = {
      {1, false, "$  y=\\ln(x)\\cdot \\sqrt{2x}\n"},
      {1, true, "\\vskip1pt 1)\n$  y=\\ln(x)\\cdot \\sqrt{2x}\n"},
      {3, false, "\\vskip1pt 1)\n$  y=\\ln(x)\\cdot \\sqrt{2x}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " named " << c.named);
    // Set in every case, so the true of the second row does not carry over and the third shows
    // that the level alone brings the number.
    NamedAssignmentsMode = c.named;
    Head(8, c.level);
    // Only the opening is compared, cut to the length of the expected start, since the rest of the
    // variant does not matter here.
    EXPECT_EQ(Variant(8, {}).main.substr(0, std::string(c.start).size()), c.start);
  }
}

// P3 = 3 would give k1 = 4; it is 2, and the first item uses form 1
// (F kind 2, G kind 4).
TEST_F(SecondDerivativeTest, ThirdFormParameterKeepsTheCoefficientTwo) {
  Head(8, 1);
  // Here k2 = 2 gives (2x-1)^2 and k1 = 2 gives sin(2\pi x); a k1 of 4 would show as sin(4\pi x).
  EXPECT_EQ(Variant(8, {1, 3, 3}).main, "$  y=(2x-1)^2\\cdot \\sin(2\\pi x)\n$\n");
}

}  // namespace
