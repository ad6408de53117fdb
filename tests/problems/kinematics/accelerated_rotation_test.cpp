// Problem 22 of the "Кинематика" tab, rotation from rest with a constant ε:
// the data rules, every parameter set free of a point at rest, and the
// answers against the motion itself, differentiated numerically.
#include "problems/kinematics/accelerated_rotation.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class AcceleratedRotationTest : public StateTest {};

using V3 = std::array<double, 3>;

V3 Cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norm(const V3& a) { return std::sqrt(Dot(a, a)); }

TEST_F(AcceleratedRotationTest, DataRules) {
  struct Case {
    int p1, p2;
    int eps1, t, r3;
  };
  const Case cases[] = {
      {4, 9, 1, 2, 2},   // ε₁ = ⌈4/4⌉, t = 2 below 10
      {5, 10, 2, 3, 3},  // ε₁ = ⌈5/4⌉, t = 3 from 10
      {6, 20, 2, 3, 1},  // P1 divisible by 3 gives r₃ = 1
      {9, 1, 3, 2, 1},
      {20, 4, 5, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p1 << " P2 " << c.p2);
    const AcceleratedRotationData d = MakeAcceleratedRotation(c.p1, c.p2, 20, 20, 20);
    EXPECT_FALSE(d.retried);
    EXPECT_EQ(d.eps[1], c.eps1);
    EXPECT_EQ(d.t, c.t);
    EXPECT_EQ(d.r[3], c.r3);
    EXPECT_EQ(d.eps[3], 7);
    EXPECT_EQ(d.r[1], 7);
  }
}

// Every one of the 20^5 sets moves its point: |v| >= 0.5, and a changed set
// is one whose drawn ε and r (ε₁ and r₃ one less) were parallel.
TEST_F(AcceleratedRotationTest, EverySetMovesItsPoint) {
  int retried = 0;
  for (int p1 = 1; p1 <= 20; ++p1) {
    for (int p2 = 1; p2 <= 20; ++p2) {
      for (int p3 = 1; p3 <= 20; ++p3) {
        for (int p4 = 1; p4 <= 20; ++p4) {
          for (int p5 = 1; p5 <= 20; ++p5) {
            const AcceleratedRotationData d = MakeAcceleratedRotation(p1, p2, p3, p4, p5);
            const V3 eps{double(d.eps[1]), double(d.eps[2]), double(d.eps[3])};
            const V3 r{double(d.r[1]), double(d.r[2]), double(d.r[3])};
            bool ok = d.t * Norm(Cross(eps, r)) >= 0.5;
            if (d.retried) {
              ++retried;
              const V3 drawnEps{eps[0] - 1, eps[1], eps[2]}, drawnR{r[0], r[1], r[2] - 1};
              ok = ok && Norm(Cross(drawnEps, drawnR)) == 0;
            }
            if (!ok) {
              ADD_FAILURE() << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5;
              return;
            }
          }
        }
      }
    }
  }
  // ε = λr happens for 15462 of the 3.2 million sets.
  EXPECT_GT(retried, 0);
  EXPECT_LT(retried, 32000);
}

// The point r, turned about the fixed axis of ε by φ(s) = |ε|(s² - t²)/2, is
// where it is at time s; its derivatives at s = t are v and a.
TEST_F(AcceleratedRotationTest, AnswersAreTheDerivativesOfTheMotion) {
  KinHead(22);
  int checked = 0;
  for (int p1 = 1; p1 <= 20; ++p1) {
    for (int p2 = 1; p2 <= 20; p2 += 1) {
      for (int p3 : {1, 8, 20}) {
        for (int p4 : {1, 11, 20}) {
          for (int p5 : {3, 17}) {
            const KinWritten w = KinVariant(22, {p1, p2, p3, p4, p5, 1, 1});
            V3 eps{}, r{};
            int t = 0;
            ASSERT_EQ(std::sscanf(w.main.c_str(),
                                  "\\vskip1mm$\\vec \\varepsilon=\\{%lf,%lf,%lf\\}$, \n"
                                  "$\\vec r=\\{%lf,%lf,%lf\\}$, \\ \n$t=%d.$",
                                  &eps[0], &eps[1], &eps[2], &r[0], &r[1], &r[2], &t),
                      7)
                << w.main;
            const double e = Norm(eps);
            const V3 n{eps[0] / e, eps[1] / e, eps[2] / e};
            auto position = [&](double s) {
              const double phi = e * (s * s - t * t) / 2, c = std::cos(phi), sn = std::sin(phi);
              const V3 nr = Cross(n, r);
              const double nd = Dot(n, r);
              V3 p;
              for (int k = 0; k < 3; ++k) p[k] = r[k] * c + nr[k] * sn + n[k] * nd * (1 - c);
              return p;
            };
            const double h = 1e-3;
            V3 v, a;
            const V3 m2 = position(t - 2 * h), m1 = position(t - h), z = position(t),
                     p1v = position(t + h), p2v = position(t + 2 * h);
            for (int k = 0; k < 3; ++k) {
              v[k] = (m2[k] - 8 * m1[k] + 8 * p1v[k] - p2v[k]) / (12 * h);
              a[k] = (-m2[k] + 16 * m1[k] - 30 * z[k] + 16 * p1v[k] - p2v[k]) / (12 * h * h);
            }
            const std::vector<double> row = RowNumbers(w.ans);
            ASSERT_EQ(row.size(), 3u) << w.ans;
            // The printed numbers lie within 0.01 of the value (FmtReal).
            EXPECT_NEAR(row[1], Norm(v), 0.0101 + 1e-7 * Norm(v)) << w.main;
            EXPECT_NEAR(row[2], Norm(a), 0.0101 + 1e-6 * Norm(a)) << w.main;
            EXPECT_GE(row[1], 0.5);
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 20 * 20 * 3 * 3 * 2);
}

}  // namespace
