// Problem 29 of the "Кинематика" tab, kinematic invariants: the mended
// geometry, the rigid-body relations over every point set, and ω recovered
// from the printed statement alone.
#include "problems/kinematics/kinematic_invariants.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class KinematicInvariantsTest : public StateTest {};

using I3 = std::array<long long, 3>;

I3 Cross(const I3& a, const I3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
I3 Minus(const I3& a, const I3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
long long Dot(const I3& a, const I3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
I3 Of(const IntVector3& v) { return {v[1], v[2], v[3]}; }
bool IsZero(const I3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// Points in line are moved off it: C up in z, or in x when the line is along z.
TEST_F(KinematicInvariantsTest, PointsInLineAreMended) {
  struct Case {
    int p1, p2, p3;
    I3 a, b, c;
  };
  const Case cases[] = {
      {21, 9, 7, {-2, 0, 1}, {6, 0, 1}, {1, 0, 2}},  // all three met: moved, then C.z + 1
      {7, 7, 11, {1, 1, 2}, {1, 1, 1}, {2, 1, 0}},   // along z: C.x + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P " << c.p1 << " " << c.p2 << " " << c.p3);
    const KinematicInvariants s = MakeKinematicInvariants(c.p1, c.p2, c.p3, 1, 1, 1);
    EXPECT_EQ(Of(s.point[0]), c.a);
    EXPECT_EQ(Of(s.point[1]), c.b);
    EXPECT_EQ(Of(s.point[2]), c.c);
  }
}

// Every point set (64³), with P5, P6, P7 running through all their 320
// combinations along the way: A, B, C not in line, v_B - v_A = ω × (B - A),
// the same for C, ω·v the same at all three points, |ω| whole.
TEST_F(KinematicInvariantsTest, EverySetIsARigidMotion) {
  int k = 0;
  for (int p1 = 1; p1 <= 64; ++p1) {
    for (int p2 = 1; p2 <= 64; ++p2) {
      for (int p3 = 1; p3 <= 64; ++p3, ++k) {
        const int p5 = k % 8 + 1, p6 = k / 8 % 8 + 1, p7 = k / 64 % 5 + 1;
        const KinematicInvariants s = MakeKinematicInvariants(p1, p2, p3, p5, p6, p7);
        const I3 a = Of(s.point[0]), b = Of(s.point[1]), c = Of(s.point[2]), w = Of(s.omega);
        const I3 va = Of(s.velocity[0]), vb = Of(s.velocity[1]), vc = Of(s.velocity[2]);
        const bool ok = !IsZero(Cross(Minus(b, a), Minus(c, a))) &&
                        Minus(vb, va) == Cross(w, Minus(b, a)) &&
                        Minus(vc, va) == Cross(w, Minus(c, a)) && Dot(w, va) == Dot(w, vb) &&
                        Dot(w, va) == Dot(w, vc) &&
                        Dot(w, w) == 1LL * s.omegaLength * s.omegaLength;
        if (!ok) {
          ADD_FAILURE() << "P " << p1 << " " << p2 << " " << p3 << " " << p5 << " " << p6 << " "
                        << p7;
          return;
        }
      }
    }
  }
}

// ω from the statement alone: v_B - v_A = ω × r_B and v_C - v_A = ω × r_C
// give six equations in ω, solved by least squares (the normal equations, by
// Cramer's rule in whole numbers); the solution is unique because the points
// are not in line.
TEST_F(KinematicInvariantsTest, OmegaFromThePrintedVelocities) {
  KinHead(29);
  int checked = 0;
  for (int p1 = 1; p1 <= 64; p1 += 3) {
    for (int p2 = 1; p2 <= 64; p2 += 2) {
      for (int p3 = 1; p3 <= 64; p3 += 5) {
        const int k = p1 + p2 + p3;
        const KinWritten w =
            KinVariant(29, {p1, p2, p3, 1, k % 8 + 1, k / 8 % 8 + 1, k % 5 + 1});
        std::string flat = w.main;
        std::erase(flat, '\n');
        long long P[3][3], V[3][3];
        ASSERT_EQ(std::sscanf(flat.c_str(),
                              "$A(%lld,%lld,%lld)$,$B(%lld,%lld,%lld)$,$C(%lld,%lld,%lld)$,"
                              "\\\\$\\vec v_A=(%lld, %lld, %lld)$,\\\\[2pt] "
                              "$\\vec v_B=(%lld, %lld, %lld)$,\\\\[2pt] "
                              "$\\vec v_C=(%lld, %lld, %lld)$.",
                              &P[0][0], &P[0][1], &P[0][2], &P[1][0], &P[1][1], &P[1][2], &P[2][0],
                              &P[2][1], &P[2][2], &V[0][0], &V[0][1], &V[0][2], &V[1][0],
                              &V[1][1], &V[1][2], &V[2][0], &V[2][1], &V[2][2]),
                  18)
            << w.main;
        // ω × r = -[r]× ω: rows of -[r]× for r_B and r_C, right-hand sides Δv.
        long long m[6][3], rhs[6];
        for (int q = 1; q <= 2; ++q) {
          const long long rx = P[q][0] - P[0][0], ry = P[q][1] - P[0][1], rz = P[q][2] - P[0][2];
          const long long rows[3][3] = {{0, rz, -ry}, {-rz, 0, rx}, {ry, -rx, 0}};
          for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[3 * (q - 1) + i][j] = rows[i][j];
            rhs[3 * (q - 1) + i] = V[q][i] - V[0][i];
          }
        }
        long long n[3][3] = {}, g[3] = {};
        for (int i = 0; i < 3; ++i) {
          for (int j = 0; j < 3; ++j) {
            for (int e = 0; e < 6; ++e) n[i][j] += m[e][i] * m[e][j];
          }
          for (int e = 0; e < 6; ++e) g[i] += m[e][i] * rhs[e];
        }
        auto det = [](const long long (&a)[3][3]) {
          return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                 a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                 a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        const long long d = det(n);
        ASSERT_NE(d, 0) << w.main;
        I3 omega;
        for (int c = 0; c < 3; ++c) {
          long long nc[3][3];
          for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) nc[i][j] = j == c ? g[i] : n[i][j];
          }
          ASSERT_EQ(det(nc) % d, 0) << w.main;
          omega[c] = det(nc) / d;
        }
        const I3 va{V[0][0], V[0][1], V[0][2]};
        const std::vector<double> row = RowNumbers(w.ans);
        ASSERT_EQ(row.size(), 6u) << w.ans;
        EXPECT_EQ(row[1], omega[0]);
        EXPECT_EQ(row[2], omega[1]);
        EXPECT_EQ(row[3], omega[2]);
        EXPECT_EQ(row[4] * row[4], Dot(omega, omega));
        EXPECT_EQ(row[5], Dot(omega, va));
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 22 * 32 * 13);
}

}  // namespace
