// Constrained torsion: the printed angle against a finite-difference solution
// of the torsion equation, and the data rules of the variant.
#include <array>
#include <cmath>
#include <utility>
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

/// Principal sectorial coordinates of a thin-walled section of unit wall
/// thickness, the walls walked from node 0 (each wall starting at a node
/// already reached), by integration along the walls in small pieces; counted
/// counter-clockwise in the nodes' axes (x to the bar's far side, y up: seen
/// from the free end, the usual sense of a torque).
struct WallSection {
  std::vector<std::pair<double, double>> nodes;
  std::vector<std::pair<int, int>> walls;
};
std::vector<double> PrincipalSectorial(const WallSection& s, double& jOmega) {
  struct Piece {
    double x, y, w0, w1, len;  // midpoint, omega at both ends about the origin, length
  };
  const int steps = 200;
  auto walk = [&](double px, double py, std::vector<double>& at, std::vector<Piece>& pieces) {
    at.assign(s.nodes.size(), 0);
    pieces.clear();
    for (const auto& [i, j] : s.walls) {
      const auto [xi, yi] = s.nodes[i];
      const auto [xj, yj] = s.nodes[j];
      double w = at[i];
      for (int k = 0; k < steps; ++k) {
        const double xa = xi + (xj - xi) * k / steps, ya = yi + (yj - yi) * k / steps;
        const double xb = xi + (xj - xi) * (k + 1) / steps, yb = yi + (yj - yi) * (k + 1) / steps;
        const double dw = (xa - px) * (yb - py) - (xb - px) * (ya - py);
        pieces.push_back({(xa + xb) / 2, (ya + yb) / 2, w, w + dw, std::hypot(xb - xa, yb - ya)});
        w += dw;
      }
      at[j] = w;
    }
  };
  std::vector<double> at;
  std::vector<Piece> pieces;
  walk(0, 0, at, pieces);
  double f = 0, sx = 0, sy = 0;
  for (const Piece& q : pieces) f += q.len, sx += q.x * q.len, sy += q.y * q.len;
  const double xc = sx / f, yc = sy / f;
  // The pole with int omega x~ = int omega y~ = 0: omega is linear in the
  // pole, so three walks give the 2x2 system.
  auto moments = [&](double px, double py, double& mx, double& my) {
    walk(px, py, at, pieces);
    mx = my = 0;
    for (const Piece& q : pieces) {
      const double w = (q.w0 + q.w1) / 2;
      mx += w * (q.x - xc) * q.len, my += w * (q.y - yc) * q.len;
    }
  };
  double m0x, m0y, m1x, m1y, m2x, m2y;
  moments(0, 0, m0x, m0y);
  moments(1, 0, m1x, m1y);
  moments(0, 1, m2x, m2y);
  const double a11 = m1x - m0x, a12 = m2x - m0x, a21 = m1y - m0y, a22 = m2y - m0y;
  const double d = a11 * a22 - a12 * a21;
  const double px = (-m0x * a22 + m0y * a12) / d, py = (-a11 * m0y + a21 * m0x) / d;
  walk(px, py, at, pieces);
  double mean = 0;
  for (const Piece& q : pieces) mean += (q.w0 + q.w1) / 2 * q.len;
  mean /= f;
  jOmega = 0;
  for (const Piece& q : pieces) {
    // omega is linear on a piece: the exact mean of its square.
    const double a = q.w0 - mean, b = q.w1 - mean;
    jOmega += (a * a + a * b + b * b) / 3 * q.len;
  }
  for (double& w : at) w -= mean;
  return at;
}

// The four prepared sections as the figure draws them (points 1..3 at the
// nodes the picture marks): their sectorial coordinates and J_omega by
// integration equal the section table's, counted counter-clockwise as seen
// from the free end, as the statement says and as a positive M turns.
TEST_F(ConstrainedTorsionTest, SectionTablesMatchTheDrawnSections) {
  for (int section = 1; section <= 4; ++section) {
    for (const MechParams& p : {MechParams{section, 1, 1, 1, 1, 1, 1},
                                MechParams{section, 4, 5, 5, 20, 1, 1}}) {
      SetMechVariant(p);
      const ConstrainedTorsionData d = ConstrainedTorsionFromParams();
      const double b = d.b, h = d.h;
      WallSection s;
      std::array<int, 3> marked{};
      switch (section) {
        case 1:  // I: flanges b, web h; 1, 2 the lower flange's tips, 3 above 2
          s.nodes = {{0, 0}, {-b / 2, 0}, {b / 2, 0}, {0, h}, {-b / 2, h}, {b / 2, h}};
          s.walls = {{0, 1}, {0, 2}, {0, 3}, {3, 4}, {3, 5}};
          marked = {1, 2, 5};
          break;
        case 2:  // channel, web on the far side: 1 a tip, 2 and 3 the web's corners
          s.nodes = {{0, 0}, {b, 0}, {b, h}, {0, h}};
          s.walls = {{0, 1}, {1, 2}, {2, 3}};
          marked = {0, 1, 2};
          break;
        case 3:  // Z: 1 the lower tip, 2 the upper web corner, 3 the upper tip
          s.nodes = {{0, 0}, {b, 0}, {b, h}, {2 * b, h}};
          s.walls = {{0, 1}, {1, 2}, {2, 3}};
          marked = {0, 2, 3};
          break;
        default:  // tube 2b x h slit in the lower wall: 1, 2 lower corners, 3 above 2
          s.nodes = {{b - 1e-9, 0}, {0, 0}, {0, h}, {2 * b, h}, {2 * b, 0}, {b + 1e-9, 0}};
          s.walls = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
          marked = {1, 4, 3};
          break;
      }
      double jOmega = 0;
      const std::vector<double> w = PrincipalSectorial(s, jOmega);
      SCOPED_TRACE(::testing::Message() << "section " << section << " b " << b << " h " << h);
      // The piece sums carry a relative error of a few 1e-6.
      EXPECT_NEAR(jOmega, d.jOmega, 1e-4 * d.jOmega);
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(w[marked[k]], d.omega[k + 1], 1e-4 * std::abs(d.omega[1])) << k + 1;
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
