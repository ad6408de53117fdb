/*
 * Tests a solved plane mechanism by reading the point and link arrays, so these must already hold
 * the solution when a check runs. One group of checks holds the arrays against the laws of rigid
 * motion, rest and straight guides. The other samples a caller's rebuild function at seven drive
 * positions, differentiates the samples and compares the arrays with the result. The circle and
 * rotation helpers at the end serve to write such a rebuild function.
 */
#include "tests/problems/kinematics/mechanism_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/state.h"

double Norm(Vec2 a) { return std::hypot(a.x, a.y); }

Vec2 PositionOf(int i) { return {PointX[i], PointY[i]}; }
Vec2 VelocityOf(int i) { return {PointVx[i], PointVy[i]}; }
Vec2 AccelerationOf(int i) { return {PointAx[i], PointAy[i]}; }

namespace {

// k × r.
Vec2 Perp(Vec2 r) { return {-r.y, r.x}; }

}  // namespace

void ExpectRigidPair(int i, int j, double tol) {
  SCOPED_TRACE(::testing::Message() << "rigid pair " << i << "-" << j);
  const Vec2 r = PositionOf(i) - PositionOf(j);
  const Vec2 dv = VelocityOf(i) - VelocityOf(j), da = AccelerationOf(i) - AccelerationOf(j);
  const double v = std::max(Norm(VelocityOf(i)), Norm(VelocityOf(j)));
  const double a = std::max(Norm(AccelerationOf(i)), Norm(AccelerationOf(j)));
  // |dv| is at most 2v, so 4v² bounds the dv·dv term. The 1e-300 turns 0/0 into 0 when both points
  // rest.
  const double scaleV = v * Norm(r) + 1e-300, scaleA = a * Norm(r) + 4 * v * v + 1e-300;
  EXPECT_NEAR(Dot(dv, r) / scaleV, 0, tol);
  EXPECT_NEAR((Dot(da, r) + Dot(dv, dv)) / scaleA, 0, tol);
}

void ExpectLinkMotion(int i, int j, double tol) {
  SCOPED_TRACE(::testing::Message() << "link " << i << "-" << j);
  const double w = LinkOmega[i][j], e = LinkEpsilon[i][j];
  // Swapping the ends flips both r and dv, so ω and ε keep their sign in either order.
  EXPECT_EQ(LinkOmega[j][i], w);
  EXPECT_EQ(LinkEpsilon[j][i], e);
  const Vec2 r = PositionOf(j) - PositionOf(i);
  const Vec2 dv = VelocityOf(j) - VelocityOf(i), da = AccelerationOf(j) - AccelerationOf(i);
  const Vec2 expectV = w * Perp(r), expectA = e * Perp(r) - (w * w) * r;
  const double scaleV = std::max({Norm(VelocityOf(i)), Norm(VelocityOf(j)), Norm(expectV)}) + 1e-300;
  const double scaleA =
      std::max({Norm(AccelerationOf(i)), Norm(AccelerationOf(j)), Norm(expectA)}) + 1e-300;
  EXPECT_NEAR(Norm(dv - expectV) / scaleV, 0, tol);
  EXPECT_NEAR(Norm(da - expectA) / scaleA, 0, tol);
}

void ExpectAtRest(int i) {
  SCOPED_TRACE(::testing::Message() << "fixed point " << i);
  EXPECT_EQ(PointVx[i], 0);
  EXPECT_EQ(PointVy[i], 0);
  EXPECT_EQ(PointAx[i], 0);
  EXPECT_EQ(PointAy[i], 0);
}

void ExpectAlongGuide(int i, Vec2 dir, double tol) {
  SCOPED_TRACE(::testing::Message() << "slider " << i);
  // Dividing by the length lets dir have any size but zero.
  const Vec2 u = (1 / Norm(dir)) * dir;
  EXPECT_NEAR(Cross(u, VelocityOf(i)), 0, tol * (Norm(VelocityOf(i)) + 1e-300));
  EXPECT_NEAR(Cross(u, AccelerationOf(i)), 0, tol * (Norm(AccelerationOf(i)) + 1e-300));
}

FiniteDifferenceMotion::FiniteDifferenceMotion(const MechanismPositions& positions, double rate,
                                               double rate2, double h)
    : rate_(rate), rate2_(rate2), h_(h) {
  // at_[k + 3] holds s = k·h, which makes at_[3] the solved position.
  for (int k = -3; k <= 3; ++k) at_.push_back(positions(k * h));
  const std::size_t n = at_[3].size();
  for (std::size_t i = 0; i < n; ++i) {
    auto x = [i](const std::vector<Vec2>& p) { return p[i].x; };
    auto y = [i](const std::vector<Vec2>& p) { return p[i].y; };
    const Vec2 d1{Derivative(x, 1), Derivative(y, 1)}, d2{Derivative(x, 2), Derivative(y, 2)};
    velocity.push_back(rate * d1);
    // Chain rule: with rate 2 and rate2 3 this is 4·P'' + 3·P'.
    acceleration.push_back(rate * rate * d2 + rate2 * d1);
  }
}

double FiniteDifferenceMotion::Derivative(
    const std::function<double(const std::vector<Vec2>&)>& f, int order) const {
  double v[7];
  for (int k = 0; k < 7; ++k) v[k] = f(at_[k]);
  // For f = s the sum is (3 - 18 + 45 + 45 - 18 + 3)h = 60h, giving 1.
  if (order == 1) return (-v[0] + 9 * v[1] - 45 * v[2] + 45 * v[4] - 9 * v[5] + v[6]) / (60 * h_);
  // Any order but 1 lands here. For f = s² the sum is 360h², giving 2.
  return (2 * v[0] - 27 * v[1] + 270 * v[2] - 490 * v[3] + 270 * v[4] - 27 * v[5] + 2 * v[6]) /
         (180 * h_ * h_);
}

double FiniteDifferenceMotion::Omega(int i, int j) const {
  const Vec2 r0 = at_[3][j] - at_[3][i];
  auto angle = [&](const std::vector<Vec2>& p) {
    const Vec2 r = p[j] - p[i];
    // Measuring from r0 keeps the angle near 0, away from the ±π jump of atan2 that a link
    // pointing along -x would cross.
    return std::atan2(Cross(r0, r), Dot(r0, r));
  };
  return rate_ * Derivative(angle, 1);
}

double FiniteDifferenceMotion::Epsilon(int i, int j) const {
  const Vec2 r0 = at_[3][j] - at_[3][i];
  auto angle = [&](const std::vector<Vec2>& p) {
    const Vec2 r = p[j] - p[i];
    return std::atan2(Cross(r0, r), Dot(r0, r));
  };
  return rate_ * rate_ * Derivative(angle, 2) + rate2_ * Derivative(angle, 1);
}

void ExpectMotionMatches(const FiniteDifferenceMotion& fd, const std::vector<int>& points,
                         double tol) {
  double v = 0, a = 0;
  for (int i : points) {
    // One scale for all listed points, so a nearly resting one is not judged against its own tiny
    // speed.
    v = std::max(v, Norm(fd.velocity[i]));
    a = std::max(a, Norm(fd.acceleration[i]));
  }
  for (int i : points) {
    SCOPED_TRACE(::testing::Message() << "point " << i);
    EXPECT_NEAR(Norm(VelocityOf(i) - fd.velocity[i]) / (v + 1e-300), 0, tol);
    EXPECT_NEAR(Norm(AccelerationOf(i) - fd.acceleration[i]) / (a + 1e-300), 0, tol);
  }
}

Vec2 Rotated(Vec2 p, Vec2 centre, double angle) {
  const Vec2 r = p - centre;
  const double c = std::cos(angle), s = std::sin(angle);
  return centre + Vec2{c * r.x - s * r.y, s * r.x + c * r.y};
}

Vec2 CircleCircle(Vec2 c1, double r1, Vec2 c2, double r2, Vec2 near) {
  const Vec2 d = c2 - c1;
  const double l = Norm(d);
  // Distance from c1 to the common chord: radii 5 and 5 with l = 6 give along = 3, h = 4. The
  // centres must differ.
  const double along = (r1 * r1 - r2 * r2 + l * l) / (2 * l);
  const double h2 = r1 * r1 - along * along;
  EXPECT_GE(h2, 0) << "the circles do not meet";
  // EXPECT_GE does not stop the function, so the clamp yields a point on the centre line instead
  // of NaN.
  const double h = std::sqrt(std::max(h2, 0.0));
  const Vec2 u = (1 / l) * d, base = c1 + along * u, n = Perp(u);
  const Vec2 p = base + h * n, q = base - h * n;
  // Passing the solved position as near keeps the same assembly while the drive turns slightly; a
  // tie goes to p.
  return Norm(p - near) <= Norm(q - near) ? p : q;
}

Vec2 CircleLine(Vec2 c, double r, Vec2 p0, Vec2 dir, Vec2 near) {
  const Vec2 u = (1 / Norm(dir)) * dir;
  const Vec2 w = p0 - c;
  const double b = Dot(w, u), disc = b * b - (Dot(w, w) - r * r);
  EXPECT_GE(disc, 0) << "the circle misses the line";
  const double root = std::sqrt(std::max(disc, 0.0));
  const Vec2 p = p0 + (-b + root) * u, q = p0 + (-b - root) * u;
  return Norm(p - near) <= Norm(q - near) ? p : q;
}
