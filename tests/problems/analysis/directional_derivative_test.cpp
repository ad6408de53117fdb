// Directional derivative: gradient and du/dl against finite differences, modes.
#include "problems/analysis/directional_derivative.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tests/problems/analysis/analysis_test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The three families as the statement writes them; d is the tangent's
// divisor, fixed by the point A.
double SumTerm(int k, double m, double d, double s) {
  // Kinds run from 1 to 10, and 10 falls to the default. Only kind 4 reads d. Kinds 7 and 8 need
  // |s| no larger than 5, which holds in the sweep below because two coordinates of A add up to at
  // most 4.
  switch (k) {
    case 1:
      return std::sqrt(1 + m * s);
    case 2:
      return std::pow(m + s, 2);
    case 3:
      return std::pow(s * std::sin(s) + m, 2);
    case 4:
      return std::tan(kPi * s / d);
    case 5:
      return 1 / std::tan(kPi * s / 8);
    case 6:
      return std::atan(s / 2);
    case 7:
      return std::asin(s / 5);
    case 8:
      return std::acos(s / 5);
    case 9:
      return (m + 1) * s * s - (m + 2) / s;
    default:
      return m / std::sqrt(s) + std::sqrt(s);
  }
}
// Here q is a product of two coordinates, and k again runs to 10 through the default. The points
// of the sweep have coordinates 1 or 2, so q stays near 1, 2 or 4 and the logarithm, roots and
// quotients are all defined.
double ProductTerm(int k, double n, double q) {
  switch (k) {
    case 1:
      return n * q;
    case 2:
      return std::pow(q, n);
    case 3:
      return std::pow(n, q);
    case 4:
      return std::log(n * q);
    case 5:
      return std::sqrt(n * q * q + 1);
    case 6:
      return n / q;
    case 7:
      return q / (q + n);
    case 8:
      return 1 / std::sqrt(n * q);
    case 9:
      return std::sin(n * q);
    default:
      return std::cos(n * q);
  }
}
// A term in one coordinate v. Its kind comes from p2, which ends at 7, so the default is kind 7;
// the same p2 also sets m for SumTerm.
double VariableTerm(int k, double p, double v) {
  switch (k) {
    case 1:
      return std::exp(v / p);
    case 2:
      return std::sqrt(p * v + 1);
    case 3:
      return v * v / p;
    case 4:
      return std::sin(p * v);
    case 5:
      return std::cos(p * v);
    case 6:
      return std::sinh(v / p);
    default:
      return std::cosh(v / p);
  }
}

TEST(DirectionalDerivative, EveryTupleMatchesFiniteDifferences) {
  // Row 0 of both tables is filler, so that the 1-based p3 and p5 can index them directly.
  const int points[9][3] = {{0, 0, 0}, {1, 1, 1}, {1, 2, 1}, {1, 1, 2}, {2, 1, 1},
                            {2, 2, 1}, {2, 1, 2}, {1, 2, 2}, {2, 2, 2}};
  const int directions[6][3] = {{0, 0, 0}, {-1, 2, -2}, {1, 1, -1},
                                {1, 2, 3}, {2, 3, 1},   {3, 4, 2}};
  const double h = 1e-6;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 8; ++p3)
        for (int p4 = 1; p4 <= 12; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            SCOPED_TRACE(testing::Message()
                         << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            // DirectionalFromParams takes no arguments, so the whole tuple has to be in these
            // globals before it is called below.
            VariantParam1 = p1, VariantParam2 = p2, VariantParam3 = p3, VariantParam4 = p4,
            VariantParam5 = p5;
            // p2 / 2 is an integer division: p2 = 1..7 gives m = 4, 5, 5, 6, 6, 7, 7. n is 2 for
            // forms 1 to 7, 3 for 8 to 11 and 4 for 12.
            const double m = p2 / 2 + 4, n = p4 <= 7 ? 2 : p4 <= 11 ? 3 : 4, p = p3 + 1;
            const int* a = points[p3];
            const int* l = directions[p5];
            auto u = [&](double x, double y, double z) {
              // t is the sum at A itself, not the shifted s, so the divisor cannot change between
              // x - h and x + h. At t = 4 a divisor of 8 would put the tangent at pi/2, on its
              // pole; 6 gives tan(2 pi/3).
              auto A = [&](double s, int t) { return SumTerm(p1, m, t == 4 ? 6 : 8, s); };
              const int tx = a[0], ty = a[1], tz = a[2];
              switch (p4) {
                case 1:
                  return A(x + y, tx + ty) + ProductTerm(p1, n, x * z);
                case 2:
                  return A(x + z, tx + tz) + ProductTerm(p1, n, x * y);
                case 3:
                  return A(y + z, ty + tz) + ProductTerm(p1, n, x * y);
                case 4:
                  return A(y + x, ty + tx) + ProductTerm(p1, n, z * y);
                case 5:
                  return A(y + z, ty + tz) + ProductTerm(p1, n, x * z);
                case 6:
                  return A(x + z, tx + tz) + ProductTerm(p1, n, z * y);
                case 7:
                  return A(x + z, tx + tz) + VariableTerm(p2, p, y);
                case 8:
                  return A(x + y, tx + ty) + VariableTerm(p2, p, z);
                case 9:
                  return A(z + y, tz + ty) + VariableTerm(p2, p, x);
                case 10:
                  // From form 10 on the sum term is gone, and the one-variable term is subtracted
                  // instead of added.
                  return ProductTerm(p1, n, z * y) - VariableTerm(p2, p, x);
                case 11:
                  return ProductTerm(p1, n, z * x) - VariableTerm(p2, p, y);
                default:
                  return ProductTerm(p1, n, x * y) - VariableTerm(p2, p, z);
              }
            };
            const double x = a[0], y = a[1], z = a[2];
            // In a central difference the error of first order in h cancels. The tolerances below
            // scale with 1 + |value|, so they are absolute near zero and relative for large
            // slopes.
            const double gx = (u(x + h, y, z) - u(x - h, y, z)) / (2 * h);
            const double gy = (u(x, y + h, z) - u(x, y - h, z)) / (2 * h);
            const double gz = (u(x, y, z + h) - u(x, y, z - h)) / (2 * h);
            // Dividing by the length makes l a unit vector: (-1,2,-2) has length 3, so a gradient
            // (3,3,3) gives (-3+6-6)/3 = -1.
            const double along = (gx * l[0] + gy * l[1] + gz * l[2]) /
                                 std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
            const DirectionalAnswer d = DirectionalFromParams();
            EXPECT_NEAR(d.gx, gx, 1e-5 * (1 + std::fabs(gx)));
            EXPECT_NEAR(d.gy, gy, 1e-5 * (1 + std::fabs(gy)));
            EXPECT_NEAR(d.gz, gz, 1e-5 * (1 + std::fabs(gz)));
            EXPECT_NEAR(d.along, along, 1e-5 * (1 + std::fabs(along)));
          }
}

class DirectionalDerivativeTest : public AnalysisTest {};

TEST_F(DirectionalDerivativeTest, TicketModeDropsTheNotesAndTheReference) {
  // This is the text of a tuple of ones: m = 4, n = 2, A = (1,1,1), and B is A plus the first
  // direction, (0,3,-1).
  const std::string function = " $u=\\sqrt{1+4(x+y)}\n+2xz\n$,";
  const std::string points = " $A(1,1,1)$, \n $B(0,3,-1)$.\\\\\n";
  Head(13, 1);
  EXPECT_EQ(Variant(13, {}).main, "{\\small\\par}\n" + function + "{\\small\\par}\n" + points);
  TicketMode = true;
  EXPECT_EQ(Head(13, 1).main,
            " Найти производную функции $u(x,y,z)$ в точке $A(x_1,y_1,z_1)$ по направлению к "
            "точке $B(x_2,y_2,z_2)$.");
  EXPECT_EQ(Variant(13, {}).main, function + points);
}

// Member 4 of family A at t = 4 is written with the divisor 6, else 8.
TEST_F(DirectionalDerivativeTest, TangentDivisorAvoidsAHalfTurn) {
  Head(13, 1);
  // Form 3 takes y+z. Point 7 is (1,2,2), with the sum 4 that needs the divisor 6; point 1 is
  // (1,1,1), with the sum 2 that keeps 8.
  EXPECT_NE(Variant(13, {4, 1, 7, 3, 1}).main.find("\\mbox{tg}(\\pi (y+z)/6)+"), std::string::npos);
  EXPECT_NE(Variant(13, {4, 1, 1, 3, 1}).main.find("\\mbox{tg}(\\pi (y+z)/8)+"), std::string::npos);
}

}  // namespace
