// Problem 31 of the "Кинематика" tab, a finite rotation about an axis: all
// 120 prepared cases turned by the unit quaternion of the printed half angle
// and axis, against the printed displacement.
#include "problems/kinematics/finite_rotation.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class FiniteRotationTest : public StateTest {};

using V3 = std::array<double, 3>;

V3 Cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// cos(α/2) and sin(α/2) of the printed angle text.
bool ReadHalfAngle(const std::string& text, double& c, double& s) {
  const double h = std::sqrt(0.5);
  if (text.find("$\\alpha=\\pi/2$") != std::string::npos) return c = h, s = h, true;
  if (text.find("$\\alpha=-\\pi/2$") != std::string::npos) return c = h, s = -h, true;
  if (text.find("$\\alpha=\\pi$") != std::string::npos) return c = 0, s = 1, true;
  int sn = 0, cn = 0;
  char sign = ' ';
  const std::size_t at = text.find("$\\sin(\\alpha/2)=");
  if (at == std::string::npos) return false;
  if (std::sscanf(text.c_str() + at, "$\\sin(\\alpha/2)=0.%d$, $\\cos(\\alpha/2)=%c", &sn,
                  &sign) != 2) {
    return false;
  }
  const std::size_t cat = text.find("0.", text.find("\\cos(\\alpha/2)"));
  std::sscanf(text.c_str() + cat, "0.%d", &cn);
  s = sn / 10.0;
  c = (sign == '-' ? -1 : 1) * cn / 10.0;
  return true;
}

TEST_F(FiniteRotationTest, EveryCaseByQuaternion) {
  KinHead(31);
  for (int rotation = 1; rotation <= 6; ++rotation) {
    for (int point = 1; point <= 20; ++point) {
      SCOPED_TRACE(::testing::Message() << "rotation " << rotation << " point " << point);
      const KinWritten w = KinVariant(31, {rotation, point, 1, 1, 1, 1, 1});
      double c = 0, s = 0;
      ASSERT_TRUE(ReadHalfAngle(w.main, c, s)) << w.main;
      V3 d{}, a{};
      const std::size_t dAt = w.main.find("$\\vec d=(");
      ASSERT_EQ(std::sscanf(w.main.c_str() + dAt, "$\\vec d=(%lf,%lf,%lf)", &d[0], &d[1], &d[2]),
                3);
      const std::size_t aAt = w.main.find("$A(");
      ASSERT_EQ(std::sscanf(w.main.c_str() + aAt, "$A(%lf,%lf,%lf)$.", &a[0], &a[1], &a[2]), 3);

      // q = (c, s·n): A' = A + 2c(q_v × A) + 2 q_v × (q_v × A).
      const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      const V3 qv{s * d[0] / len, s * d[1] / len, s * d[2] / len};
      const V3 t = Cross(qv, a), u = Cross(qv, t);
      V3 delta;
      double sum = 0;
      for (int k = 0; k < 3; ++k) {
        delta[k] = 2 * c * t[k] + 2 * u[k];
        sum += delta[k] * delta[k];
      }
      const double length = std::sqrt(sum);
      EXPECT_NEAR(length, std::nearbyint(length), 1e-9);

      const std::vector<double> row = RowNumbers(w.ans);
      ASSERT_EQ(row.size(), 5u) << w.ans;
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(row[k + 1], delta[k], 0.0005) << w.ans;
      EXPECT_EQ(row[4], std::nearbyint(length)) << w.ans;

      if (rotation == 5) {
        // A half turn mirrors A through the axis: Δ = 2n(n·A) - 2A.
        const double na = (d[0] * a[0] + d[1] * a[1] + d[2] * a[2]) / len;
        for (int k = 0; k < 3; ++k) {
          EXPECT_NEAR(delta[k], 2 * d[k] / len * na - 2 * a[k], 1e-9);
        }
      }
    }
  }
}

}  // namespace
