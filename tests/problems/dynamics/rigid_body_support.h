// Rigid-body helpers of the dynamics tests: vectors, rotation matrices, the
// body-frame angular velocity by differences, and the angle laws read back
// from a statement.
#pragma once

#include <array>
#include <functional>
#include <string>

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Vec3 Cross(const Vec3& a, const Vec3& b);
Vec3 Times(const Mat3& m, const Vec3& v);
Mat3 Transposed(const Mat3& m);
Mat3 Product(const Mat3& a, const Mat3& b);

/// The turn about z (k = 2) or x (k = 0) by angle.
Mat3 AxisTurn(int k, double angle);

/// Angle laws: angle(t) for φ, θ, ψ.
struct EulerLaws {
  std::function<double(double)> phi, theta, psi;
};

/// The body-frame angular velocity at t of the body turned by
/// Rz(ψ)·Rx(θ)·Rz(φ), from central differences of the rotation matrix.
Vec3 BodyAngularVelocity(const EulerLaws& laws, double t);
/// Its derivative at t by central differences.
Vec3 BodyAngularAcceleration(const EulerLaws& laws, double t);

/// A law k·t^p + c read from a statement's "\name=..." up to the next "$":
/// "$\varphi=2t^2+\pi/4$" gives k = 2, p = 2, c = π/4; "\sqrt{2}" multiplies
/// the coefficient, "\," is skipped; a law with no t gives k = 0.
struct AngleLaw {
  double k = 0;
  int p = 1;
  double c = 0;
  bool found = false;
  double operator()(double t) const;
};
AngleLaw ReadAngleLaw(const std::string& text, const std::string& name);
