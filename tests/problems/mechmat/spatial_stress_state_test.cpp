// Three-dimensional stress state: principal stresses checked as eigenvalues
// through the invariants, against the cubic's Newton root, and the arrows.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "problems/mechmat/spatial_stress_state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class SpatialStressStateTest : public StateTest {};

/// The principal stresses are the roots of the characteristic equation:
/// their sum, pairwise products and product give J1..J3 back; ordered; the
/// shear stresses are their half differences.
void ExpectSolutionSound(const StressComponents& s) {
  const StressStateSolution r = SolveStressState(s);
  const double a = r.sigma[0], b = r.sigma[1], c = r.sigma[2];
  const double scale = 1 + std::abs(a) + std::abs(c);
  for (double v : r.sigma) ASSERT_FALSE(std::isnan(v));
  EXPECT_NEAR(a + b + c, -double(r.j1), 1e-9 * scale);
  EXPECT_NEAR(a * b + b * c + c * a, double(r.j2), 1e-8 * scale * scale);
  EXPECT_NEAR(a * b * c, -double(r.j3), 1e-7 * scale * scale * scale);
  EXPECT_GE(a, b);
  EXPECT_GE(b, c);
  EXPECT_NEAR(r.tau[0], std::abs(b - c) / 2, 1e-12);
  EXPECT_NEAR(r.tau[1], std::abs(a - c) / 2, 1e-12);
  EXPECT_NEAR(r.tau[2], std::abs(a - b) / 2, 1e-12);
  // The octahedral shear from the components directly.
  const double dev = (s.sx - s.sy) * (s.sx - s.sy) + (s.sy - s.sz) * (s.sy - s.sz) +
                     (s.sz - s.sx) * (s.sz - s.sx) +
                     6.0 * (s.txy * s.txy + s.tzx * s.tzx + s.tyz * s.tyz);
  EXPECT_NEAR(r.tauOct, std::sqrt(dev) / 3, 1e-9 * scale);
}

TEST_F(SpatialStressStateTest, PrincipalStressesAreTheEigenvalues) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> normal(-15, 16), shear(-15, 14);
  for (int n = 0; n < 20000; ++n) {
    const StressComponents s{normal(rng), normal(rng), normal(rng),
                             shear(rng),  shear(rng),  shear(rng)};
    SCOPED_TRACE(::testing::Message() << s.sx << " " << s.sy << " " << s.sz << " " << s.txy
                                      << " " << s.tzx << " " << s.tyz);
    ExpectSolutionSound(s);
    if (HasFailure()) return;
  }
}

TEST_F(SpatialStressStateTest, DegenerateStatesGiveOrderedValues) {
  const struct {
    StressComponents s;
    double sigma[3];
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0}},
      {{5, 5, 5, 0, 0, 0}, {5, 5, 5}},
      // J2 = -J1^2: the Newton start point J1/3 has a zero derivative.
      {{1, 1, 1, 2, 2, 2}, {5, -1, -1}},
      {{4, 4, -2, 0, 0, 0}, {4, 4, -2}},
      {{0, 0, 0, 3, 0, 0}, {3, 0, -3}},
      {{-3, 5, -3, 0, 0, 0}, {5, -3, -3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.s.sx << " " << c.s.txy);
    ExpectSolutionSound(c.s);
    const StressStateSolution r = SolveStressState(c.s);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.sigma[i], c.sigma[i], 1e-9);
  }
}

// Where the cubic's Newton root from J1/3 and the remaining quadratic work,
// they give the same three values.
TEST_F(SpatialStressStateTest, AgreesWithTheCubicsNewtonRoot) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> normal(-15, 16), shear(-15, 14);
  int compared = 0;
  for (int n = 0; n < 5000; ++n) {
    const StressComponents s{normal(rng), normal(rng), normal(rng),
                             shear(rng),  shear(rng),  shear(rng)};
    const StressStateSolution r = SolveStressState(s);
    const double j1 = r.j1, j2 = r.j2, j3 = r.j3;
    double x = j1 / 3;
    bool ok = true;
    for (int k = 0; k < 25 && ok; ++k) {
      const double d = 3 * x * x + 2 * j1 * x + j2;
      ok = d != 0;
      if (ok) x -= (x * x * x + j1 * x * x + j2 * x + j3) / d;
    }
    const double bq = x + j1, cq = x * x + j1 * x + j2, disc = bq * bq - 4 * cq;
    if (!ok || disc < 0) continue;
    double roots[3] = {x, (-bq + std::sqrt(disc)) / 2, (-bq - std::sqrt(disc)) / 2};
    std::sort(roots, roots + 3, [](double p, double q) { return p > q; });
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.sigma[i], roots[i], 5e-4) << n;
    ++compared;
  }
  EXPECT_GT(compared, 4000);
}

// Every nonzero component draws its arrows pointing as its sign says; a zero
// one draws nothing.
TEST_F(SpatialStressStateTest, ArrowsFollowTheSigns) {
  MechHead(11);
  struct Case {
    MechParams p;
    const char* present[3];
    const char* absent[2];
  } cases[] = {
      // sigma_x = -10 towards the front face, sigma_y = +5 away from the right one, no shear.
      {{1, 5, 19, 15, 16, 16, 16},
       {"\\vector(1,1){20}", "\\vector(1,0){25}", "\\Red{}"},
       {"\\vector(-1,-1){20}", "\\vector(-1,0){25}"}},
      // sigma_y = -5 and sigma_z = +3: the first towards its face, the second away.
      {{1, 15, 9, 18, 16, 16, 16},
       {"\\vector(-1,0){25}", "\\vector(0,1){25}", "\\Red{}"},
       {"\\vector(1,0){25}", "\\vector(0,-1){20}"}},
      // tau_xy = -3: both of its arrows reversed; tau_zx = +2 both forward.
      {{1, 15, 14, 15, 13, 18, 16},
       {"\\vector(-1,0){24}", "\\vector(1,1){18}", "\\vector(-1,-1){24}"},
       {"\\vector(1,0){24}", "\\vector(-1,-1){18}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present[0]);
    const std::string main = MechVariant(11, c.p).main;
    for (const char* s : c.present) EXPECT_NE(main.find(s), std::string::npos) << s;
    for (const char* s : c.absent) EXPECT_EQ(main.find(s), std::string::npos) << s;
  }
}

}  // namespace
