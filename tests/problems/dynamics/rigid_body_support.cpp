/*
 * Builds rotation matrices from three angle functions of time and differentiates them numerically
 * to get angular velocity and acceleration in the body's own frame. The acceleration differences
 * the velocity, which in turn differences the attitude matrix, so one call samples the laws at
 * several times around t. Separately, a small parser turns a formula in a TeX statement into a
 * callable k·t^p + c.
 */
#include "tests/problems/dynamics/rigid_body_support.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vec3 Times(const Mat3& m, const Vec3& v) {
  Vec3 r{};
  for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return r;
}

Mat3 Transposed(const Mat3& m) {
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = m[j][i];
  return r;
}

Mat3 Product(const Mat3& a, const Mat3& b) {
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
  return r;
}

Mat3 AxisTurn(int k, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  if (k == 2) return Mat3{Vec3{c, -s, 0}, Vec3{s, c, 0}, Vec3{0, 0, 1}};
  return Mat3{Vec3{1, 0, 0}, Vec3{0, c, -s}, Vec3{0, s, c}};
}

namespace {

Mat3 Attitude(const EulerLaws& laws, double t) {
  return Product(Product(AxisTurn(2, laws.psi(t)), AxisTurn(0, laws.theta(t))),
                 AxisTurn(2, laws.phi(t)));
}

}  // namespace

Vec3 BodyAngularVelocity(const EulerLaws& laws, double t) {
  const double h = 1e-5;
  const Mat3 r = Attitude(laws, t), plus = Attitude(laws, t + h), minus = Attitude(laws, t - h);
  Mat3 rate{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) rate[i][j] = (plus[i][j] - minus[i][j]) / (2 * h);
  // Rᵀ·Ṙ is the skew matrix of the body-frame angular velocity.
  const Mat3 w = Product(Transposed(r), rate);
  // For a pure z turn at rate q, w[1][0] is q and w[0][1] is -q, so the positive entries are read.
  return {w[2][1], w[0][2], w[1][0]};
}

Vec3 BodyAngularAcceleration(const EulerLaws& laws, double t) {
  // Wider than the velocity's step, because dividing by 2h magnifies the rounding noise already in
  // those differences.
  const double h = 1e-3;
  const Vec3 plus = BodyAngularVelocity(laws, t + h), minus = BodyAngularVelocity(laws, t - h);
  return {(plus[0] - minus[0]) / (2 * h), (plus[1] - minus[1]) / (2 * h),
          (plus[2] - minus[2]) / (2 * h)};
}

double AngleLaw::operator()(double t) const { return k * std::pow(t, p) + c; }

AngleLaw ReadAngleLaw(const std::string& text, const std::string& name) {
  AngleLaw law;
  const std::string key = "\\" + name + "=";
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return law;
  // With no closing '$' the count wraps to a huge value and substr stops at the end of text.
  std::string s = text.substr(at + key.size(), text.find('$', at + key.size()) - at - key.size());
  for (std::size_t q; (q = s.find("\\,")) != std::string::npos;) s.erase(q, 2);
  law.found = true;
  double factor = 1;
  // Must go before the search for 't', since "\sqrt" contains one.
  if (const std::size_t q = s.find("\\sqrt{2}"); q != std::string::npos) {
    factor = std::sqrt(2.0);
    s.erase(q, 8);
  }
  std::size_t i = 0;
  const std::size_t tAt = s.find('t');
  // npos exceeds any index, so a law without \pi passes too.
  if (tAt != std::string::npos && s.find("\\pi") > tAt) {
    const std::string coef = s.substr(0, tAt);
    law.k = coef.empty() ? 1 : coef == "-" ? -1 : std::atof(coef.c_str());
    law.k *= factor;
    i = tAt + 1;
    if (s.compare(i, 2, "^2") == 0) law.p = 2, i += 2;
  }
  if (const std::size_t pi = s.find("\\pi/", i); pi != std::string::npos) {
    // For "2t^2-\pi/4", i is 4 and pi is 5; s[4] is '-', giving c = -π/4.
    const double sign = pi > 0 && s[pi - 1] == '-' ? -1 : 1;
    law.c = sign * std::numbers::pi / std::atof(s.c_str() + pi + 4);
  } else if (s.compare(i, 3, "\\pi") == 0 || s.compare(i, 4, "+\\pi") == 0) {
    law.c = std::numbers::pi;
  }
  return law;
}
