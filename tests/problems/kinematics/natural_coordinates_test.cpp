// Problem 3 of the "Кинематика" tab: the 27 curves and the constant-speed answers.
#include "problems/kinematics/natural_coordinates.h"

#include <cmath>
#include <functional>
#include <string>

#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

// Checks the curve problem on two levels: BuildNaturalCurve is called directly for coefficients,
// text, start abscissa and speed, and KinHead(3) followed by KinVariant(3, ...) gives the printed
// statement and answer row. Both routes take the same four numbers, the curve number first. The
// sweep feeds the coefficients found by BuildNaturalCurve into the separate formulas of CurveY,
// differentiates those numerically, and holds both the exact derivatives and the printed row
// against the result. Since the sweep takes coefficients, abscissa and speed as given, the fixed
// examples are what pin their values.
class NaturalCoordinatesTest : public StateTest {};

TEST_F(NaturalCoordinatesTest, WorkedVariant) {
  KinHead(3);
  const KinWritten w = KinVariant(3, {1, 1, 1, 2});
  // At x = 2 the slope is -4*2 + 9 = 1 and y'' = -4, so R = 2^1.5/4 = 0.707 and a = 1/0.707 =
  // 1.414, which splits into (1, -1) along the normal.
  EXPECT_TEXT_EQ(
      "\\vskip3mm $y = -2x^2+9x+3,$\\vskip2mm \\ \\ \\ \\ \\ $v=  1$~м/с,\\ $ x=2$~м.\\vskip3mm\n",
      w.main);
  // v = Rnd(1/2) + 1 = 1: the half goes to the even 0.
  EXPECT_EQ(w.ans,
            " 1&  1.000& -4.000&  0.707&  0.707& 0.707&   1.000& -1.000&  1.414&   0.707");
  // The same parameters without the TeX layer. The parabola is -ka*x^2 + kb*x + kc, so ka is
  // stored without its minus sign.
  const NaturalCurve c = BuildNaturalCurve(1, 1, 1, 2);
  EXPECT_EQ(c.ka, 2);
  EXPECT_EQ(c.kb, 9);
  EXPECT_EQ(c.kc, 3);
}

TEST_F(NaturalCoordinatesTest, CurveTexts) {
  struct Case {
    int curve, p2, p3, p4;
    const char* text;
    // Expected value of the curve's own flag; it differs between curves, so it is pinned per row.
    bool endsLine;
    // Equals p4 in these rows except for curve 18, where the abscissa is shifted.
    int x0;
  };
  const Case cases[] = {
      {2, 1, 1, 1, "\\frc{x^2}{2}+ \\sin\\frc{x}{4}", true, 1},  // KA = 1 prints a blank
      {9, 1, 2, 3, " \\cos\\frc{x}{5}+\\frc{x^2}{6}", true, 3},
      {25, 1, 1, 1, "\\cos\\frc{x}{4}+ \\sin\\frc{x}{4}", true, 1},
      {13, 1, 1, 1, "x\\sin\\frc{x+1}{3}", true, 1},  // KA = 1: no coefficient, the line ends
      {14, 1, 2, 1, "x\\cos\\frc{x+1}{4}", true, 1},
      {3, 2, 1, 3, " 10\\ln(x/2+1)", true, 3},
      {18, 1, 1, 1, "\\frc{1}{6}\\left(e^{x/2}+3e^{-x/2}\\right)", false, 5},  // x0 + 2 + KB
      {27, 1, 1, 1, "-2\\cos^2\\frc{x}{2}+\\frc{2}{x}", false, 1},
      {12, 1, 1, 1, "3x-3\\arctan\\frc{x}{3}", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    const NaturalCurve curve = BuildNaturalCurve(c.curve, c.p2, c.p3, c.p4);
    EXPECT_EQ(curve.text, c.text);
    EXPECT_EQ(curve.endsLine, c.endsLine);
    EXPECT_EQ(curve.x0, c.x0);
  }
  // The table has no speed column, so one speed is pinned here.
  EXPECT_EQ(BuildNaturalCurve(12, 1, 1, 1).speed, 2);
  // Curve 27 is the last one, so 28 must be refused and not fall through to some default curve.
  EXPECT_THROW(BuildNaturalCurve(28, 1, 1, 1), RunError);
  // The abscissa printed is the moved one.
  KinHead(3);
  // For curve 18 with p4 = 1 and kb = 2 the abscissa is 1 + 2 + 2 = 5.
  EXPECT_NE(KinVariant(3, {18, 1, 1, 1}).main.find("$ x=5$~м."), std::string::npos);
}

// y(x) of each curve from its coefficients.
std::function<double(double)> CurveY(int n, double ka, double kb, double kc) {
  using std::atan, std::cos, std::exp, std::log, std::pow, std::sin, std::sqrt;
  // The three coefficients have no fixed role: in curve 2 kb is a divisor, in curve 18 ka divides
  // the whole sum. A change of roles in BuildNaturalCurve has to be mirrored here. The lambdas
  // capture by value, so they outlive the call.
  switch (n) {
    case 1: return [=](double x) { return -ka * x * x + kb * x + kc; };
    case 2: return [=](double x) { return x * x / kb + ka * sin(x / kc); };
    case 3: return [=](double x) { return ka * log(x / kc + 1); };
    case 4: return [=](double x) { return ka * exp(x / kc) - kb * x; };
    case 5: return [=](double x) { return ka / (x + kc); };
    case 6: return [=](double x) { return ka * sqrt(kb * x + kc); };
    case 7: return [=](double x) { return ka / (sin(x / kc) + kb); };
    case 8: return [=](double x) { return ka * x / (x + kc); };
    case 9: return [=](double x) { return ka * cos(x / kc) + x * x / kb; };
    case 10: return [=](double x) { return x * (sqrt(x + kc) + kb) / ka; };
    case 11: return [=](double x) { return pow(x / kb, kc) + ka / x; };
    case 12: return [=](double x) { return kb * x - ka * atan(x / kc); };
    case 13: return [=](double x) { return ka * x * sin((x + kc) / kb); };
    case 14: return [=](double x) { return ka * x * cos((x + kc) / kb); };
    case 15: return [=](double x) { return x / ka * exp((x + kb) / kc); };
    case 16: return [=](double x) { return kb * pow(sin(x / ka), 2) + kc * x; };
    case 17: return [=](double x) { return x / ka * (log(x + kc) + kb); };
    case 18: return [=](double x) { return (exp(x / kb) + kc * exp(-x / kb)) / ka; };
    case 19: return [=](double x) { return kb * pow(cos(x / ka), 2) + kc * x; };
    case 20: return [=](double x) { return x / ka * (exp(x + kc) + kb); };
    case 21: return [=](double x) { return x * (kb + sin(x / kc)) / ka; };
    case 22: return [=](double x) { return x * (kb + cos(x / kc)) / ka; };
    case 23: return [=](double x) { return x * (kb + pow(sin(kc * x), 2)) / ka; };
    case 24: return [=](double x) { return (kb * x * x * x + kc * x * x + 1) / ka; };
    case 25: return [=](double x) { return cos(x / kc) + ka * sin(x / kc); };
    case 26: return [=](double x) { return kb * pow(sin(x / ka), 2) + cos(x / ka); };
    // Stands for curve 27; the callers must keep n within 1..27, as other numbers would land here
    // too.
    default: return [=](double x) { return -kb * pow(cos(x / ka), 2) + kc / x; };
  }
}

// Every curve at every drawn (P2, P3, P4): the exact derivatives against
// central differences of y(x), and the answer row against the curvature
// formulas R = (1 + y'^2)^(3/2)/|y''|, a = v^2/R, tangent (1, y')/|(1, y')|.
TEST_F(NaturalCoordinatesTest, EveryCurveAgreesWithNumericalDerivatives) {
  KinHead(3);
  double smallest = 1e9;
  for (int n = 1; n <= 27; ++n) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 6; ++p4) {
          SCOPED_TRACE(::testing::Message() << "curve " << n << " P " << p2 << " " << p3 << " " << p4);
          const NaturalCurve c = BuildNaturalCurve(n, p2, p3, p4);
          // Both derivatives are taken at the curve's own x0, because some curves move it away
          // from p4.
          const auto [d1, d2] = NumericDerivatives(CurveY(n, c.ka, c.kb, c.kc), c.x0, 1e-4);
          EXPECT_NEAR(c.slope, d1, 1e-6 * (1 + std::abs(d1)));
          // Looser than the slope's bound, since a second difference divides rounding errors by
          // the step squared.
          EXPECT_NEAR(c.curvature, d2, 1e-5 * (1 + std::abs(d2)));
          // Uses the numerical y'', so the final bound does not lean on the value under test.
          smallest = std::min(smallest, std::abs(d2));
          ASSERT_TRUE(std::isfinite(c.speed));
          EXPECT_GE(c.speed, 1);

          const std::vector<double> row = RowNumbers(KinVariant(3, {n, p2, p3, p4}).ans);
          // Stops the test before row[9] could read past a short row.
          ASSERT_EQ(row.size(), 10u);
          const double q = 1 + d1 * d1, v = c.speed;
          const double radius = std::pow(q, 1.5) / std::abs(d2);
          // The row prints three decimals, so rounding alone costs up to 5e-4; the relative part
          // covers large values.
          const auto near = [](double got, double want) {
            EXPECT_NEAR(got, want, 6e-4 + 1e-5 * std::abs(want));
          };
          near(row[3], v / std::sqrt(q));
          near(row[4], v * d1 / std::sqrt(q));
          near(row[5], 1 / std::sqrt(q));
          // At constant speed there is no tangential part, so the full acceleration is v^2/R.
          near(row[8], v * v / radius);
          near(row[9], radius);
          // The acceleration is normal to the tangent (1, y') and points to the concave side.
          EXPECT_NEAR(row[6] + d1 * row[7], 0, 6e-4 * (1 + std::abs(d1)));
          // Not strict, because a small component may be printed as 0.000.
          EXPECT_GE(row[7] * d2, 0);
        }
      }
    }
  }
  // The coefficient rules keep y'' clear of 0 over the whole drawn range.
  EXPECT_GT(smallest, 5e-3);
}

}  // namespace
