// The answers of the "Анализ" integral problems against numerical integration
// of the stated integrand over the stated region, built from the generators' numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "problems/analysis/areas_and_volume.h"
#include "problems/analysis/definite_integrals.h"
#include "problems/analysis/jacobian_integral.h"
#include "problems/analysis/parabola_line_integral.h"
#include "problems/analysis/spatial_line_integral.h"
#include "problems/analysis/tetrahedron_integral.h"
#include "problems/analysis/triangle_double_integral.h"
#include "problems/analysis/triangle_flux.h"
#include "problems/analysis/triangle_line_integral.h"
#include "problems/analysis/volume_and_lengths.h"
#include "tests/problems/analysis/quadrature.h"

namespace {

constexpr double pi = std::numbers::pi;

// Relative agreement, with an absolute floor for values near zero.
void ExpectClose(double expected, double actual, double tolerance) {
  // An expected value of 1000 with tolerance 1e-9 may be off by 1e-6, while one of 0.01 may still
  // be off by 1e-9. Callers mostly pass the quadrature result first, so that one sets the scale.
  EXPECT_NEAR(expected, actual, tolerance * std::max(1.0, std::abs(expected)));
}

using Curve = std::array<double, 3>;

// The length element |r'(t)| by a central difference of the position.
template <class F>
double Speed(F r, double t) {
  // The step leaves an error of about h squared, 1e-10, and rounding of about 1e-11 for
  // coordinates near 1, which is why the length checks below use 1e-8. The curve is also read h
  // outside the interval near its ends, so r must be defined there.
  const double h = 1e-5;
  const Curve a = r(t - h), b = r(t + h);
  return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]) / (2 * h);
}

// DefiniteIntegralOf supplies the coefficients, the upper limit and the closed-form value. The
// integrand is rebuilt here from the coefficients alone, so a value that does not belong to them
// shows up as a mismatch.
TEST(IntegralAnswersTest, DefiniteIntegralsOfEveryKind) {
  for (int kind = 1; kind <= 8; ++kind) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 : {5, 6}) {
            for (int p6 = 1; p6 <= 6; ++p6) {
              const DefiniteIntegral d = DefiniteIntegralOf(kind, p2, p3, p4, p5, p6);
              SCOPED_TRACE(testing::Message()
                           << "kind " << kind << " p " << p2 << p3 << p4 << p5 << p6);
              // Here e is the constant of the second linear factor, c x + e, and not the base of
              // the exponentials, which are written with std::exp.
              const double a = d.c0, b = d.c1, c = d.c2, e = d.c3, k = d.k;
              double numeric = 0;
              switch (kind) {
                case 1:
                  numeric =
                      Integrate([&](double x) { return (a * x + b) / (c * x + e); }, 0, d.upper);
                  break;
                case 2:
                  numeric = Integrate([&](double x) { return x / ((a * x + b) * (c * x + e)); }, 0,
                                      d.upper);
                  break;
                case 3:
                  numeric = Integrate([&](double x) { return 1 / ((a * x + b) * (c * x + e)); }, 0,
                                      d.upper);
                  break;
                case 4:
                  // The form and the limit go together: the cosine form runs to 2, the others to
                  // 1. A mismatch ends the test at once, since the comparison would then be about
                  // another integral.
                  ASSERT_EQ(d.upper, d.form == 2 ? 2 : 1);
                  numeric = Integrate(
                      [&](double x) {
                        // The three forms differ in the rate of the exponential too: 2 for the
                        // sine, 3 for the cosine. In the last one t = x^2 turns x dx into dt / 2,
                        // so it is half the integral of sin(k t) e^t.
                        if (d.form == 1) return std::sin(k * x) * std::exp(2 * x);
                        if (d.form == 2) return std::cos(k * x) * std::exp(3 * x);
                        return x * std::sin(k * x * x) * std::exp(x * x);
                      },
                      0, d.upper);
                  break;
                case 5:
                case 6:
                  numeric = Integrate(
                      [&](double x) {
                        // The square is taken of the sine or cosine, not of its argument. With t =
                        // x^2 the integral becomes half that of sin^2(k t) or cos^2(k t), which
                        // has an elementary value to compare with.
                        const double t = kind == 5 ? std::sin(k * x * x) : std::cos(k * x * x);
                        return x * t * t;
                      },
                      0, d.upper, 400);
                  break;
                // Kinds 7 and 8 change the limit together with the variable: x = 4 would become u
                // = 2. Keeping d.upper itself as the limit would integrate over too long a range.
                default:
                  // x = u^2 takes the 1/sqrt(x) singularity away: dx / sqrt(x) = 2 du.
                  numeric = Integrate(
                      [&](double u) { return 2 * (kind == 7 ? std::sin(k * u) : std::cos(k * u)); },
                      0, std::sqrt(double(d.upper)));
                  break;
              }
              ExpectClose(numeric, d.value, 1e-9);
            }
          }
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, RegionBetweenParabolaAndLine) {
  for (int p3 = 1; p3 <= 5; ++p3) {
    for (int p4 = 1; p4 <= 5; ++p4) {
      for (int p5 = 1; p5 <= 5; ++p5) {
        for (int p6 = 1; p6 <= 5; ++p6) {
          const ParabolaLineRegion r = ParabolaLineRegionOf(p3, p4, p5, p6);
          SCOPED_TRACE(testing::Message() << "p " << p3 << p4 << p5 << p6);
          auto line = [&](double x) { return r.m * x + r.q; };
          auto parabola = [&](double x) { return x * x + r.bx * x + r.c0; };
          // The ends are compared exactly, which works as long as the products and sums are free
          // of rounding, as they are for small whole numbers. These two checks also justify using
          // a and b as the limits below.
          EXPECT_EQ(line(r.a), parabola(r.a));
          EXPECT_EQ(line(r.b), parabola(r.b));
          // The integrand x + c does not depend on y, so the inner integral is just the height of
          // the region times x + c. The absolute value and the min and max make the result
          // independent of which curve is on top and of the order of a and b.
          const double numeric =
              Integrate([&](double x) { return (x + r.c) * std::abs(line(x) - parabola(x)); },
                        std::min(r.a, r.b), std::max(r.a, r.b), 4);
          ExpectClose(numeric, r.value, 1e-9);
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, ParallelogramByChangeOfVariables) {
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            const JacobianIntegral j = JacobianIntegralOf(p1, p2, p3, p4, p5);
            SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5);
            const double p = j.p, r = j.r;
            // With u = y - p x and v = y + r x, the point is x = (v - u) / (p + r), y = (p v + r
            // u) / (p + r), and the area element is du dv / (p + r). The check below stays in x
            // and y, so it does not lean on that change of variables for the integral.
            auto f = [&](double x, double y) {
              switch (p1) {
                case 1:
                  return y;
                case 2:
                  return x;
                case 3:
                  return x * (y - p * x);
                case 4:
                  return y * (y - p * x);
                case 5:
                  return y * (y + r * x);
                case 6:
                  return x * (y + r * x);
                case 7:
                  return x * (y - p * x) * (y + r * x);
                default:
                  return y * (y - p * x) * (y + r * x);
              }
            };
            // D: a <= y - px <= b and 0 <= y + rx <= s, cut into vertical
            // strips at its corners' abscissas.
            std::array<double, 4> corners;
            int n = 0;
            for (double u : {double(j.a), double(j.b)}) {
              // Subtracting the two boundary equations leaves (p + r) x = v - u. For example, p =
              // r = 1, a = 1, b = 2, s = 4 gives -0.5, 1.5, -1 and 1. The sum p + r must not be
              // zero.
              for (double v : {0.0, double(j.s)}) corners[n++] = (v - u) / (p + r);
            }
            // The loop below integrates between neighbours, so the abscissas must ascend; in the
            // example they become -1, -0.5, 1, 1.5.
            std::sort(corners.begin(), corners.end());
            double numeric = 0;
            for (int i = 0; i + 1 < 4; ++i) {
              // The lower bound changes line at the corner u = a, v = 0 and the upper one at u =
              // b, v = s. Cutting there leaves one straight line above and one below within a
              // strip, so the inner integral is a polynomial in x; a strip across a corner would
              // have a kink.
              numeric += Integrate(
                  [&](double x) {
                    const double lo = std::max(p * x + j.a, -r * x);
                    const double hi = std::min(p * x + j.b, -r * x + j.s);
                    // At the outermost corners the two bounds meet, and rounding may even cross
                    // them; such a slice counts as empty.
                    return hi > lo ? Integrate([&](double y) { return f(x, y); }, lo, hi, 1) : 0;
                  },
                  corners[i], corners[i + 1], 1);
            }
            ExpectClose(numeric, j.value, 1e-9);
          }
        }
      }
    }
  }
}

// Side integrals by quadrature along each side; the sum against Green's
// double integral of dQ/dx - dP/dy, both times the direction.
TEST(IntegralAnswersTest, TriangularContourSidesAndGreen) {
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p6 = 1; p6 <= 4; ++p6) {
              const TriangleLineIntegral l = TriangleLineIntegralOf(p1, p2, p3, p4, p5, p6);
              SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5 << p6);
              const double k1 = l.k1, k2 = l.k2;
              // This quadratic term goes into P when p5 is 1 and into Q otherwise; the other terms
              // of the field are linear or constant.
              auto f = [&](double x, double y) {
                return p1 == 1 ? x * x : p1 == 2 ? y * y : x * y;
              };
              auto P = [&](double x, double y) {
                switch (p5) {
                  case 1:
                    return f(x, y);
                  case 2:
                    return k1 * x + k2 * y;
                  case 3:
                    return k1 + k2 * y;
                  default:
                    return k1 + k2 * x;
                }
              };
              auto Q = [&](double x, double y) {
                switch (p5) {
                  case 1:
                    return k1 * x + k2 * y;
                  case 2:
                    return f(x, y);
                  case 3:
                    return x + f(x, y);
                  default:
                    return y + f(x, y);
                }
              };
              // The triangle is stored counterclockwise whichever way the contour is walked, and
              // the direction enters as a sign. For p6 of 1 or 2 it is -1, that is, clockwise.
              EXPECT_EQ(l.direction, p6 <= 2 ? -1 : 1);
              // Counterclockwise vertices: positive signed area.
              EXPECT_GT(
                  (l.x[2] - l.x[1]) * (l.y[3] - l.y[1]) - (l.x[3] - l.x[1]) * (l.y[2] - l.y[1]), 0);
              double sum = 0;
              for (int i = 1; i <= 3; ++i) {
                // Vertices are counted from 1, and the third side ends at index 4, which has to
                // repeat vertex 1 or the contour would stay open. The stored sides are counted
                // from 0, hence sides[i - 1] below.
                const double dx = l.x[i + 1] - l.x[i], dy = l.y[i + 1] - l.y[i];
                const double side = Integrate(
                    [&](double t) {
                      // The parameter t runs from 0 to 1 along the side, so dx and dy are the full
                      // differences of the coordinates and no length factor is needed.
                      const double x = l.x[i] + t * dx, y = l.y[i] + t * dy;
                      return P(x, y) * dx + Q(x, y) * dy;
                    },
                    0, 1, 1);
                EXPECT_NEAR(l.direction * side, l.sides[i - 1], 1e-12);
                sum += l.sides[i - 1];
              }
              EXPECT_NEAR(sum, l.sum, 1e-12);
              const double h = 1e-3;  // central differences: exact for quadratics
              const double green = IntegrateOverTriangle(
                  [&](double x, double y) {
                    return (Q(x + h, y) - Q(x - h, y) - P(x, y + h) + P(x, y - h)) / (2 * h);
                  },
                  l.x[1], l.y[1], l.x[2], l.y[2], l.x[3], l.y[3]);
              // The looser tolerance, 1e-9 against 1e-12 for the sides, leaves room for rounding
              // that the division by 2h = 0.002 enlarges 500 times.
              EXPECT_NEAR(l.direction * green, l.sum, 1e-9);
              // Moving p6 by 2 swaps the direction and is expected to keep the triangle: 1 pairs
              // with 3 and 2 with 4. Reversal may change signs only, so the values are compared
              // exactly.
              const TriangleLineIntegral back =
                  TriangleLineIntegralOf(p1, p2, p3, p4, p5, p6 <= 2 ? p6 + 2 : p6 - 2);
              for (int i = 0; i < 3; ++i) EXPECT_EQ(back.sides[i], -l.sides[i]);
              EXPECT_EQ(back.sum, -l.sum);
            }
          }
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, TriangleIntegralIsExact) {
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p6 = 1; p6 <= 4; ++p6) {
              for (int p7 = 1; p7 <= 4; ++p7) {
                const TriangleIntegral t = TriangleIntegralOf(p1, p2, p3, p4, p5, p6, p7);
                SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5 << p6 << p7);
                EXPECT_GT(t.twiceArea, 0);
                const double numeric = IntegrateOverTriangle(
                    [&](double x, double y) { return t.alpha * x + t.beta * y + t.gamma; }, t.xa,
                    t.ya, t.xb, t.yb, t.xc, t.yc);
                // A linear function integrates to the area times the mean of its three vertex
                // values, which is twiceArea * (sum of values) / 6. With twiceArea = 4 and values
                // 1, 2 and 3 the numerator is 24 and the integral 4.
                EXPECT_NEAR(numeric, t.numerator / 6.0, 1e-9);
                const std::array<std::array<int, 2>, 3> ends = {
                    {{t.xa, t.ya}, {t.xb, t.yb}, {t.xc, t.yc}}};
                // Indices into ends: side 0 joins A and B, side 1 joins A and C, side 2 joins B
                // and C. The order must match that of t.sides.
                const int sideEnds[3][2] = {{0, 1}, {0, 2}, {1, 2}};
                for (int s = 0; s < 3; ++s) {
                  const auto& v = t.sides[s];
                  for (int e : sideEnds[s]) {
                    // The side is a line v0 x + v1 y + v2 = 0 and must pass through both of its
                    // vertices, in whole numbers and so without a tolerance.
                    EXPECT_EQ(v[0] * ends[e][0] + v[1] * ends[e][1] + v[2], 0) << "side " << s;
                  }
                }
              }
            }
          }
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, AreasAndVolumeOfRevolution) {
  for (int p1 = 1; p1 <= 5; ++p1) {
    for (int p2 = 1; p2 <= 5; ++p2) {
      for (int p3 = 1; p3 <= 5; ++p3) {
        for (int p4 = 1; p4 <= 5; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            const AreasAndVolume v = AreasAndVolumeOf(p1, p2, p3, p4, p5);
            SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5);
            // Every piece the two curves bound, found where they meet; an odd
            // root is real for x < 0 too.
            const std::vector<double> pieces = AreasBetweenCurves(
                [&](double x) {
                  return v.a % 2 == 1 ? std::copysign(std::pow(std::abs(x), 1.0 / v.a), x)
                                      : std::pow(x, 1.0 / v.a);
                },
                [&](double x) { return std::pow(x, v.b); }, v.a % 2 == 1 ? -3 : 0, 3);
            // When both exponents are odd, both curves are odd functions and meet at -1, 0 and 1,
            // which bounds two pieces. Otherwise they meet at 0 and 1 alone: an even power is
            // positive left of zero where an odd root is negative, and an even root starts at 0.
            ASSERT_EQ(pieces.size(), v.a % 2 == 1 && v.b % 2 == 1 ? 2u : 1u);
            double area = 0;
            for (double piece : pieces) area += piece;
            // Between 0 and 1 a piece has area a/(a + 1) - 1/(b + 1). So a = b = 2 gives 2/3 - 1/3
            // = 1/3, and a = b = 3 gives twice 3/4 - 1/4, that is 1.
            ExpectClose(area, v.area, 1e-9);
            ExpectClose(area, double(v.areaNumerator) / v.areaDenominator, 1e-9);

            // A point at polar (r, theta) lies in the rose when r <= rho(theta),
            // or r <= -rho(theta + pi) (the petals drawn with negative rho).
            auto rho = [&](double t) {
              return v.radius * (v.cosine ? std::cos(v.k * t) : std::sin(v.k * t));
            };
            const double rose = Integrate(
                [&](double t) {
                  // Taking the largest reach counts a petal once even if it is drawn twice. For an
                  // odd k, -rho(t + pi) equals rho(t) and adds nothing; for an even k it is
                  // -rho(t) and brings in the other k petals. The areas are pi R^2 / 4 and pi R^2
                  // / 2.
                  const double reach = std::max({0.0, rho(t), -rho(t + pi)});
                  return 0.5 * reach * reach;
                },
                0, 2 * pi, 4000);
            ExpectClose(rose, v.roseArea, 1e-7);

            auto line = [&](double x) { return double(v.slope) * x + v.d; };
            // The added product vanishes at p and q and is negative between them, so the parabola
            // meets the line at those two abscissas and runs below it in between. At x = 0 it
            // leaves p q + d.
            auto parabola = [&](double x) { return (x - v.p) * (x - v.q) + line(x); };
            EXPECT_EQ(parabola(0), double(v.p * v.q + v.d));
            const double washers = pi * Integrate(
                                            [&](double x) {
                                              // Where the parabola is below the axis the solid has
                                              // no hole. Without the clip a height of -1 would be
                                              // squared to 1 and cut out a hole of radius 1.
                                              const double low = std::max(0.0, parabola(x));
                                              return line(x) * line(x) - low * low;
                                            },
                                            v.p, v.q, 400);
            const double stated =
                pi *
                Integrate([&](double x) { return line(x) * line(x) - parabola(x) * parabola(x); },
                          v.p, v.q, 4);
            ExpectClose(stated, v.volume, 1e-9);
            // With L = q - p and m the line's height midway, the volume is pi (L^3 m / 3 - L^5 /
            // 30), so the numerator is 10 L^3 m - L^5. For L = 2 and m = 3 it is 240 - 32 = 208. A
            // whole number results even when m is a half.
            EXPECT_NEAR(v.volumeNumerator * pi / 30, v.volume, 1e-9 * std::abs(v.volume));
            // Washers: below the axis a cross-section would be a full disc; the
            // parabola never goes there, so the stated value is the solid's.
            ExpectClose(washers, v.volume, 1e-9);
            // Only the ten combinations whose parabola dipped have a steeper line.
            const bool dipped = p1 == 1 && p2 == 5 && p3 == 1 && p4 <= 2;
            EXPECT_EQ(v.slope, dipped ? 3 : p3 + 1);
          }
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, VolumeAndArcLengths) {
  for (int p1 = 1; p1 <= 5; ++p1) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p3 = 1; p3 <= 5; ++p3) {
        for (int p4 = 1; p4 <= 5; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            const VolumeAndLengths v = VolumeAndLengthsOf(p1, p2, p3, p4, p5);
            SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5);
            EXPECT_GT(v.bigA, 1);
            // The limit ln(bigB) makes e^x run from 1 to bigB, so both curves are polynomials in
            // e^x with whole limits. Here v.e is a coefficient of e^(2x), not the base.
            auto first = [&](double x) { return v.bigA * std::exp(x) + v.bigD; };
            auto second = [&](double x) { return v.e * std::exp(2 * x) + v.bigC; };
            const double volume = pi * Integrate(
                                           [&](double x) {
                                             // The outer and inner radii are sorted at every x, so
                                             // the check does not depend on which curve the
                                             // problem puts on top.
                                             const double hi = std::max(first(x), second(x));
                                             const double lo = std::min(first(x), second(x));
                                             return hi * hi - lo * lo;
                                           },
                                           0, std::log(double(v.bigB)));
            ExpectClose(volume, v.volume, 1e-9);

            const double a2 = v.a2;
            double length2 = 0;
            // upper2 plays two roles: for the trigonometric curve it divides pi, so 2 would mean
            // an end at pi/2; for the power curve it is the end itself. For a positive a2 the
            // speeds are a2 sqrt(2 + 2 sin((a2 + 1) t)) and t sqrt(4 + 9 a2^2 t^2).
            if (v.trigonometric) {
              auto r = [&](double t) {
                return Curve{a2 * std::sin(t) - std::cos(a2 * t),
                             a2 * std::cos(t) - std::sin(a2 * t), 0};
              };
              length2 = Integrate([&](double t) { return Speed(r, t); }, 0, pi / v.upper2, 200);
            } else {
              auto r = [&](double t) { return Curve{t * t, a2 * t * t * t, 0}; };
              length2 = Integrate([&](double t) { return Speed(r, t); }, 0, v.upper2, 200);
            }
            ExpectClose(length2, v.length2, 1e-8);

            auto rho = [&](double phi) {
              if (v.curve3 == 1) return std::exp(v.a3 * phi);
              if (v.curve3 == 2) return phi * phi;
              return v.c3 + phi;
            };
            // The polar curve is turned into x and y so that Speed applies to it unchanged. This
            // gives sqrt(rho^2 + rho'^2) without differentiating rho by hand; for rho = phi^2 that
            // is phi sqrt(phi^2 + 4) when phi is not negative.
            auto r3 = [&](double phi) {
              return Curve{rho(phi) * std::cos(phi), rho(phi) * std::sin(phi), 0};
            };
            const double length3 =
                Integrate([&](double phi) { return Speed(r3, phi); }, v.lo3, v.hi3, 200);
            ExpectClose(length3, v.length3, 1e-8);
          }
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, TetrahedronIntegralIsExact) {
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p6 = 1; p6 <= 4; ++p6) {
              for (int p7 = 1; p7 <= 4; ++p7) {
                const TetrahedronIntegral t = TetrahedronIntegralOf(p1, p2, p3, p4, p5, p6, p7);
                SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5 << p6 << p7);
                // The tetrahedron is the image of the unit simplex under
                // (u, v, w) -> (a u, b v, c w), whose volume factor is |abc|.
                const double jacobian = std::abs(double(t.a) * t.b * t.c);
                const double numeric = Integrate(
                    [&](double u) {
                      return Integrate(
                          [&](double v) {
                            return Integrate(
                                [&](double w) {
                                  // Here x = a u, y = b v and z = c w, so the intercepts are
                                  // multiplied in. The exact result is |abc| / 6 times the value
                                  // at the centroid: with a = b = c = 2 and all four coefficients
                                  // 1 it is 8/6 * (1 + 6/4) = 10/3.
                                  return t.alpha * t.a * u + t.beta * t.b * v + t.gamma * t.c * w +
                                         t.delta;
                                },
                                0, 1 - u - v, 1);
                          },
                          0, 1 - u, 1);
                    },
                    0, 1, 1);
                EXPECT_NEAR(numeric * jacobian, t.value, 1e-9);
              }
            }
          }
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, SpatialCurves) {
  for (int p1 = 1; p1 <= 2; ++p1) {  // 2 and 3 are the same helix
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 3; ++p5) {
            for (int p6 = 1; p6 <= 3; ++p6) {
              for (int p7 = 1; p7 <= 3; ++p7) {
                const SpatialLineIntegral l = SpatialLineIntegralOf(p1, p2, p3, p4, p5, p6, p7);
                SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5 << p6 << p7);
                double numeric = 0;
                if (!l.helix) {
                  // This curve lies on a cone: x^2 + y^2 = t^2 = z^2. Functions 2 and 3 therefore
                  // reduce to t^2 and t^2 - 1, and the length element is sqrt(2 + t^2).
                  auto r = [](double t) { return Curve{t * std::cos(t), t * std::sin(t), t}; };
                  numeric = Integrate(
                      [&](double t) {
                        const Curve p = r(t);
                        const double f = l.function == 1   ? p[2]
                                         : l.function == 2 ? p[0] * p[0] + p[1] * p[1]
                                                           : p[2] * p[2] - 1;
                        return f * Speed(r, t);
                      },
                      0, l.upper, 100);
                } else {
                  // The helix has the constant length element sqrt(1 + a^2), so the integral is
                  // that factor times the integral of the function over t. The linear terms and
                  // the squares keep separate coefficients.
                  auto r = [&](double t) { return Curve{std::cos(t), std::sin(t), l.a * t}; };
                  numeric = Integrate(
                      [&](double t) {
                        const Curve p = r(t);
                        return (l.c1 * p[0] + l.c2 * p[1] + l.c3 * p[0] * p[0] +
                                l.c4 * p[1] * p[1]) *
                               Speed(r, t);
                      },
                      0, l.upper, 100);
                }
                ExpectClose(numeric, l.value, 1e-8);
              }
            }
          }
        }
      }
    }
  }
}

TEST(IntegralAnswersTest, FluxThroughTheUpperSide) {
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p2 = 1; p2 <= 8; ++p2) {
      for (int p3 = 1; p3 <= 8; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p6 = 1; p6 <= 4; ++p6) {
              for (int p7 = 1; p7 <= 3; ++p7) {
                const TriangleFlux f = TriangleFluxOf(p1, p2, p3, p4, p5, p6, p7);
                SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5 << p6 << p7);
                const Curve a{double(f.p), 0, 0}, b{0, double(f.q), 0}, c{0, 0, double(f.r)};
                const Curve ab{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
                const Curve ac{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
                // For intercepts p, q, r the cross product is (q r, p r, p q). It is left
                // unnormalised on purpose of the formula: its length is the area factor of the map
                // from (u, v), so n du dv already is the oriented surface element.
                const Curve n{ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                              ab[0] * ac[1] - ab[1] * ac[0]};
                // The third component is p q, so the normal points up when p and q have the same
                // sign. With the other sign the flux would be that through the lower side.
                ASSERT_GT(n[2], 0);  // the upper side
                const double numeric = Integrate(
                    [&](double u) {
                      return Integrate(
                          [&](double v) {
                            double dot = 0;
                            for (int i = 0; i < 3; ++i) {
                              double field = 0;
                              for (int j = 0; j < 3; ++j) {
                                // Row i holds the coefficients of field component i, and column j
                                // belongs to coordinate j of the point a + u ab + v ac. The field
                                // has no constant part.
                                field += f.field[i][j] * (a[j] + u * ab[j] + v * ac[j]);
                              }
                              dot += field * n[i];
                            }
                            return dot;
                          },
                          0, 1 - u, 1);
                    },
                    0, 1, 1);
                // The dot product is linear in u and v, so its integral over the unit triangle is
                // the sum of its vertex values divided by 6. For the field (x, y, z) and p = q = r
                // = 1 it is 1 at each vertex, which gives 3/6 = 1/2.
                EXPECT_NEAR(numeric, f.numerator / 6.0, 1e-9);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
