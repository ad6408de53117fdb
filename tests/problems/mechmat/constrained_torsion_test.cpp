// Constrained torsion: the printed angle against a finite-difference solution
// of the torsion equation, and the data rules of the variant.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "problems/mechmat/constrained_torsion.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"  // RowNumbers

namespace {

class ConstrainedTorsionTest : public StateTest {};

/// phi(z) of the bar clamped at 0 (no rotation, no warping), free at length
/// with the end bimoment B, under the torques m at a and mEnd at the end.
/// psi = phi' solves GJd psi - EJw psi'' = T(z) with psi(0) = 0 and
/// EJw psi'(L) = -B (finite differences, step h, nodes on a); phi by the
/// trapezoid rule.
double FiniteDifferenceAngle(double z, double a, double length, double m, double mEnd,
                             double bimoment, double gjd, double ejw) {
  const double h = 0.0005;
  const int n = static_cast<int>(std::lround(length / h));
  // Unknowns psi_1..psi_n; a ghost node past the end carries the bimoment.
  std::vector<double> lo(n + 1), di(n + 1), up(n + 1), rhs(n + 1), psi(n + 1);
  for (int i = 1; i <= n; ++i) {
    const double zi = i * h;
    double torque = mEnd + (zi < a - 1e-9 ? m : (zi < a + 1e-9 ? m / 2 : 0));
    lo[i] = -ejw / (h * h), di[i] = gjd + 2 * ejw / (h * h), up[i] = -ejw / (h * h);
    rhs[i] = torque;
  }
  // psi_{n+1} = psi_{n-1} + 2h psi'(L), psi'(L) = -B/EJw.
  lo[n] *= 2;
  rhs[n] -= -ejw / (h * h) * 2 * h * (-bimoment / ejw);
  for (int i = 2; i <= n; ++i) {
    const double f = lo[i] / di[i - 1];
    di[i] -= f * up[i - 1];
    rhs[i] -= f * rhs[i - 1];
  }
  psi[n] = rhs[n] / di[n];
  for (int i = n - 1; i >= 1; --i) psi[i] = (rhs[i] - up[i] * psi[i + 1]) / di[i];
  const int iz = static_cast<int>(std::lround(z / h));
  double phi = 0;
  for (int i = 1; i <= iz; ++i) phi += (psi[i - 1] + psi[i]) * h / 2;
  return phi;
}

// The printed phi, J_d, k and B against the finite-difference solution and
// the section's own numbers, for every section and load case.
TEST_F(ConstrainedTorsionTest, AngleMatchesFiniteDifferences) {
  MechHead(30);
  std::mt19937 rng(30);
  std::uniform_int_distribution<int> p3(1, 5), p4(1, 5), p20(1, 20);
  for (int section = 1; section <= 4; ++section) {
    for (int load = 1; load <= 4; ++load) {
      for (int n = 0; n < 6; ++n) {
        const MechParams p{section, load, p3(rng), p4(rng), p20(rng), p20(rng), p20(rng)};
        SCOPED_TRACE(::testing::Message() << section << load << p.p3 << p.p4 << " " << p.p5
                                          << " " << p.p6 << " " << p.p7);
        const std::vector<double> row = RowNumbers(MechVariant(30, p).ans);
        ASSERT_EQ(row.size(), 6u);
        SetMechVariant(p);
        const ConstrainedTorsionData d = ConstrainedTorsionFromParams();
        const double jd = d.wallLength / 3 * 1e-12;
        EXPECT_NEAR(row[2], jd * 1e10, 6e-4);
        EXPECT_NEAR(row[3], std::sqrt(8e10 * jd / (2e11 * d.jOmega * 1e-18)), 6e-4);
        const double bimoment =
            load == 4 ? 0 : (d.p1 * d.omega[d.i1] + d.p2 * d.omega[d.i2]) * 1e-6;
        EXPECT_NEAR(row[4], bimoment * 1e3, 6e-4);
        const double phi = FiniteDifferenceAngle(
            d.l3 / 100.0, d.l1 / 100.0, (d.l1 + d.l2) / 100.0, d.m, load == 4 ? d.m1 : 0,
            bimoment, 8e10 * jd, 2e11 * d.jOmega * 1e-18);
        EXPECT_NEAR(row[5], phi, 6e-4 + 2e-3 * std::abs(phi));
      }
    }
  }
}

// The replaced small loads, M1 doubled when it equals M, l3 from l1/2 with a
// half to the even neighbour, and section D's halved sizes.
TEST_F(ConstrainedTorsionTest, DataRules) {
  struct Case {
    MechParams p;
    int p1, p2, m, m1, l3, b, h;
  } cases[] = {
      {{1, 1, 1, 1, 9, 10, 11}, 200, -300, 2, -5, 72, 21, 26},
      {{4, 2, 5, 5, 20, 20, 20}, 100, 100, 10, 3, 86, 24, 17},
      {{2, 3, 3, 3, 1, 1, 5}, -90, -90, -5, -10, 80, 39, 23},
      {{3, 4, 2, 4, 1, 1, 12}, -90, -90, 2, 4, 78, 42, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << c.p.p2 << c.p.p3 << c.p.p4);
    SetMechVariant(c.p);
    const ConstrainedTorsionData d = ConstrainedTorsionFromParams();
    EXPECT_EQ(d.p1, c.p1);
    EXPECT_EQ(d.p2, c.p2);
    EXPECT_EQ(d.m, c.m);
    EXPECT_EQ(d.m1, c.m1);
    EXPECT_EQ(d.l3, c.l3);
    EXPECT_EQ(d.b, c.b);
    EXPECT_EQ(d.h, c.h);
  }
}

}  // namespace
