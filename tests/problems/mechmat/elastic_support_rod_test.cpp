// Rod on an elastic support (problem 33): every printed stiffness against the
// buckling determinant of the beam-column with the drawn end conditions, the
// printed μ being its root; the scheme with a free end; the head's saveboxes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "problems/mechmat/elastic_support_rod.h"
#include "tests/problems/mechmat/stability_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

class ElasticSupportRodTest : public StateTest {};

// End conditions of the drawn supports. The deflection is
// y(ξ) = A + Bξ + C·cos uξ + D·sin uξ on 0 ≤ ξ ≤ 1 (u = kl); a linear spring
// of relative stiffness a gives a(y''' + u²y') = ±y, a rotational one of
// relative stiffness b gives b·y'' = ±y' (the sign by the end).
enum class End { kClamped, kPinned, kGuided, kFree, kGuidedOnSpring, kHingeOnSpring, kPinOnSpiral };

struct Scheme {
  End left, right;
  bool linear;  // the spring is linear (a) or rotational (b)
};

const Scheme kSchemes[11] = {
    {},
    {End::kClamped, End::kHingeOnSpring, true},
    {End::kPinned, End::kPinOnSpiral, false},
    {End::kClamped, End::kPinOnSpiral, false},
    {End::kClamped, End::kGuidedOnSpring, true},
    {End::kPinned, End::kGuidedOnSpring, true},
    {End::kGuided, End::kPinOnSpiral, false},
    {End::kPinOnSpiral, End::kGuided, false},
    {End::kPinOnSpiral, End::kFree, false},
    {End::kPinOnSpiral, End::kClamped, false},
    {End::kGuidedOnSpring, End::kClamped, true},
};

using Row = std::array<double, 4>;

// The two conditions of an end as rows acting on (A, B, C, D).
void EndRows(End end, bool right, double u, double s, Row out[2]) {
  const double x = right ? 1 : 0, c = std::cos(u * x), n = std::sin(u * x);
  const Row y{1, x, c, n}, y1{0, 1, -u * n, u * c}, y2{0, 0, -u * u * c, -u * u * n},
      y3{0, 0, u * u * u * n, -u * u * u * c};
  Row shear{}, spring{}, spiral{};
  const double sign = right ? 1 : -1;
  for (int i = 0; i < 4; ++i) {
    shear[i] = y3[i] + u * u * y1[i];
    spring[i] = s * shear[i] - sign * y[i];
    spiral[i] = s * y2[i] + sign * y1[i];
  }
  switch (end) {
    case End::kClamped: out[0] = y, out[1] = y1; break;
    case End::kPinned: out[0] = y, out[1] = y2; break;
    case End::kGuided: out[0] = y1, out[1] = shear; break;
    case End::kFree: out[0] = y2, out[1] = shear; break;
    case End::kGuidedOnSpring: out[0] = y1, out[1] = spring; break;
    case End::kHingeOnSpring: out[0] = y2, out[1] = spring; break;
    case End::kPinOnSpiral: out[0] = y, out[1] = spiral; break;
  }
}

double Det3(const Row& a, const Row& b, const Row& c, int skip) {
  int col[3], n = 0;
  for (int i = 0; i < 4; ++i) {
    if (i != skip) col[n++] = i;
  }
  return a[col[0]] * (b[col[1]] * c[col[2]] - b[col[2]] * c[col[1]]) -
         a[col[1]] * (b[col[0]] * c[col[2]] - b[col[2]] * c[col[0]]) +
         a[col[2]] * (b[col[0]] * c[col[1]] - b[col[1]] * c[col[0]]);
}

// The buckling determinant of scheme at u for the stiffness s.
double Buckling(int scheme, double u, double s) {
  Row m[4];
  EndRows(kSchemes[scheme].left, false, u, s, m);
  EndRows(kSchemes[scheme].right, true, u, s, m + 2);
  double det = 0;
  for (int j = 0; j < 4; ++j) det += (j % 2 ? -1 : 1) * m[0][j] * Det3(m[1], m[2], m[3], j);
  return det;
}

// μ = π/u at the root of the determinant nearest guess in (lo, hi).
double RootMu(int scheme, double s, double lo, double hi, double guess) {
  constexpr int kSteps = 2000;
  double best = -1;
  for (int i = 0; i < kSteps; ++i) {
    double a = lo + (hi - lo) * i / kSteps, b = lo + (hi - lo) * (i + 1) / kSteps;
    double fa = Buckling(scheme, a, s);
    if (fa * Buckling(scheme, b, s) > 0) continue;
    for (int k = 0; k < 60; ++k) {
      const double m = (a + b) / 2, fm = Buckling(scheme, m, s);
      if (fa * fm <= 0) {
        b = m;
      } else {
        a = m;
        fa = fm;
      }
    }
    if (best < 0 || std::abs(a - guess) < std::abs(best - guess)) best = a;
  }
  return best < 0 ? -1 : kPi / best;
}

TEST_F(ElasticSupportRodTest, PrintedMuIsTheBucklingRootOfThePrintedStiffness) {
  MechHead(33);
  for (int scheme = 1; scheme <= 10; ++scheme) {
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE("scheme " + std::to_string(scheme) + ", point " + std::to_string(k));
      const MechWritten v = MechVariant(33, {scheme, k});
      const bool linear = kSchemes[scheme].linear;
      ASSERT_EQ(v.main.substr(0, 3), linear ? "$a=" : "$b=");
      const double s = NumberBetween(v.main, "=", " $ \n");
      const double mu = NumberIn(AnswerCells(v.ans).at(1));
      ASSERT_GT(s, 0);
      // The search runs over every u from nearly 0 to past 2π.
      const double guess = kPi / mu, lo = 0.02, hi = 6.6;
      const double root = RootMu(scheme, s, lo, hi, guess);
      // The stiffness is printed to 3 decimals: μ may move by as much as that does.
      const double spread = std::abs(RootMu(scheme, s + 0.0005, lo, hi, guess) -
                                     RootMu(scheme, std::max(s - 0.0005, 1e-4), lo, hi, guess));
      EXPECT_NEAR(mu, root, spread + 0.0006);
    }
  }
}

// Scheme 8 (elastic clamp, free end): b falls from its largest value at the
// first point, which needs more than five characters.
TEST_F(ElasticSupportRodTest, ElasticClampWithFreeEnd) {
  MechHead(33);
  double previous = 1e9;
  for (int k = 1; k <= 10; ++k) {
    const MechWritten v = MechVariant(33, {8, k});
    const double b = NumberBetween(v.main, "$b=", " $");
    EXPECT_LT(b, previous) << k;
    previous = b;
    if (k == 1) {
      EXPECT_EQ(v.main, "$b=48.706 $ \n" + v.main.substr(13));
      EXPECT_EQ(v.ans, "1 & 22.000\n");
    }
  }
  // The tabulated point's own u is answered, not the printed stiffness's.
  const ElasticSupportPoint p = ElasticSupportPointOf(5, 3);
  EXPECT_NEAR(p.u, kPi / 2 + 3 * (4.49 - kPi / 2) / 11, 1e-12);
  EXPECT_NEAR(p.mu * p.u, kPi, 1e-12);
}

TEST_F(ElasticSupportRodTest, HeadDefinesItsNineBoxes) {
  const MechWritten head = MechHead(33);
  std::set<std::string> names;
  for (std::size_t at = head.main.find("\\newsavebox{\\"); at != std::string::npos;
       at = head.main.find("\\newsavebox{\\", at + 1)) {
    const std::size_t from = at + 13;
    names.insert(head.main.substr(from, head.main.find('}', from) - from));
  }
  EXPECT_EQ(names, (std::set<std::string>{"pruzVl", "hingpru", "hingrightp", "hingleft",
                                           "hingleftp", "slhingleft", "slhingleftp",
                                           "slhingright", "slhingrightp"}));
  EXPECT_EQ(CountOf(head.main, "\\newsavebox"), 9);
}

}  // namespace
