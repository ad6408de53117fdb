// Gradient: f'x, f'y against finite differences for every tuple, modes.
#include "problems/analysis/gradient.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tests/problems/analysis/analysis_test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The three families as the statement writes them.
double Phi(int kind, double m, double v) {
  // Callers pass b + 1 as well, which reaches 8 when b is 7; 8 - 7 = 1 brings it back to the
  // exponential.
  switch (kind > 7 ? kind - 7 : kind) {
    case 1:
      return std::exp(v / m);
    case 2:
      return std::sqrt(m * v);
    case 3:
      return v * v / m;
    case 4:
      return std::sin(m * v);
    case 5:
      return std::cos(m * v);
    case 6:
      return std::sinh(v / m);
    default:
      return std::cosh(v / m);
  }
}
// The test calls this with s = x + y near 3 or 2: (1,2) and (2,1) give 3, (1,1) gives 2. So s / 4
// is about 0.75 or 0.5, inside the domain of asin and acos, and pi s / 8 stays below the pole of
// tan at pi / 2.
double G(int kind, double q, double s) {
  switch (kind) {
    case 1:
      return std::sqrt(1 + q * s);
    case 2:
      return std::pow(q + s, 2);
    case 3:
      return std::pow(s * std::sin(s) + q, 2);
    case 4:
      return std::tan(kPi * s / 8);
    case 5:
      return 1 / std::tan(kPi * s / 8);
    case 6:
      return std::atan(s / 2);
    case 7:
      return std::asin(s / 4);
    case 8:
      return std::acos(s / 4);
    case 9:
      return (q + 1) * s * s - (q + 2) / s;
    default:
      return q / std::sqrt(s) + std::sqrt(s);
  }
}
// Here p = x y is near 1 or 2, so the logarithm, the roots and the quotients are defined on both
// sides of the point.
double H(int kind, double kk, double p) {
  switch (kind) {
    case 1:
      return kk * p;
    case 2:
      return std::pow(p, kk);
    case 3:
      return std::pow(kk, p);
    case 4:
      return std::log(kk * p);
    case 5:
      return std::sqrt(kk * p * p + 1);
    case 6:
      return kk / p;
    case 7:
      return p / (p + kk);
    case 8:
      return 1 / std::sqrt(kk * p);
    case 9:
      return std::sin(kk * p);
    default:
      return std::cos(kk * p);
  }
}

TEST(Gradient, EveryTupleMatchesFiniteDifferences) {
  // The central difference errs by the order of h squared, about 1e-12, plus rounding divided by
  // h, about 1e-10 for values near 1; both are far below the tolerance of 1e-5.
  const double h = 1e-6;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 8; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4) {
          SCOPED_TRACE(testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4);
          // GradientFromParams takes no arguments: the tuple reaches it through these globals, so
          // they must be set before the call.
          VariantParam1 = p1, VariantParam2 = p2, VariantParam3 = p3, VariantParam4 = p4;
          // p2 / 2 is an integer division, so q is whole: p2 = 6 and p2 = 7 both give 3 + 4 = 7.
          const double m = p3 + 1, q = p2 / 2 + 4, kk = p4 + 1;
          const double x0 = p3 <= 5 ? 1 : 2, y0 = p3 <= 3 ? 2 : 1;
          // The kinds are the parameters moved on by one and wrapped: p1 = 1 gives a = 2 and p1 =
          // 10 gives a = 1, so the loops still reach all ten kinds.
          const int a = p1 % 10 + 1, b = p2 % 7 + 1;
          auto u = [&](double x, double y) {
            switch (p4) {
              case 1:
                return Phi(b, m, x) + Phi(b + 1, m, y);
              case 2:
                return G(a, q, x + y) + H(a, kk, x * y);
              default:
                return H(a, kk, x * y) + Phi(b, m, x);
            }
          };
          const double fx = (u(x0 + h, y0) - u(x0 - h, y0)) / (2 * h);
          const double fy = (u(x0, y0 + h) - u(x0, y0 - h)) / (2 * h);
          const GradientAnswer g = GradientFromParams();
          // The added 1 keeps the tolerance from shrinking to nothing when the derivative is near
          // zero; for large derivatives it is relative.
          EXPECT_NEAR(g.fx, fx, 1e-5 * (1 + std::fabs(fx)));
          EXPECT_NEAR(g.fy, fy, 1e-5 * (1 + std::fabs(fy)));
          EXPECT_NEAR(g.norm, std::hypot(fx, fy), 1e-5 * (1 + std::hypot(fx, fy)));
        }
}

class GradientTest : public AnalysisTest {};

TEST_F(GradientTest, TicketModeDropsTheNotesAndTheReference) {
  const std::string function = " $u=\\sqrt{2x}+y^2/2$,";
  const std::string point = " $M(1,2)\n$.\\\\";
  Head(12, 1);
  EXPECT_EQ(Variant(12, {}).main, "{\\small\\par}\n" + function + "{\\small\\par}\n" + point);
  TicketMode = true;
  EXPECT_EQ(Head(12, 1).main, "  Найти градиент функции $u=f(x,y)$ в точке $M(x_0,y_0)$.");
  // Both paragraph breaks disappear in this mode, while the function and the point are the same
  // strings as above.
  EXPECT_EQ(Variant(12, {}).main, function + point);
}

TEST_F(GradientTest, NamedHeaderEndsWithAnEmptyCell) {
  EXPECT_EQ(Head(12, 1).ans,
            "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n"
            " &$f'_x$&$f'_y$&$|grad f|$  \\\\\\hline \n");
  NamedAssignmentsMode = true;
  AnswerTableOpen = false;  // as at the start of a run
  EXPECT_EQ(Head(12, 1).ans,
            "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n"
            " &$f'_x$&$f'_y$&$|grad f|$ & \\\\\\hline \n");
}

}  // namespace
