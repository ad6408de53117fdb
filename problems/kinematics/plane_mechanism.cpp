// The plane-mechanism solver shared by the mechanism problems of the
// "Кинематика" tab (and the mechanisms the "Динамика" and "Логика и
// вероятность" tabs borrow from it).
#include "problems/kinematics/plane_mechanism.h"

#include <cmath>
#include <string>

#include "figures/fighelpers.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"

namespace {

// Below this sine of the angle between the two directions of a pair the
// mechanism is taken to be in a dead position.
constexpr double kDeadPositionSine = 1e-6;

struct Vec {
  double x = 0, y = 0;
};

Vec Difference(int to, int from) { return {PointX[to] - PointX[from], PointY[to] - PointY[from]}; }
double Cross(Vec r, Vec n) { return r.x * n.y - r.y * n.x; }

// The determinant of a pair, refused when the pair is (nearly) in line.
double PairDeterminant(Vec r, Vec n, const std::string& what) {
  const double d = Cross(r, n);
  if (!(std::abs(d) > kDeadPositionSine * Hypot(r.x, r.y) * Hypot(n.x, n.y))) {
    throw RunError("Механизм в мертвом положении: " + what);
  }
  return d;
}

std::string Points(int a, int b, int c) {
  return "точки " + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) +
         " на одной прямой";
}

// b's velocity from the base a on a link of angular velocity omega, r = b - a.
void VelocityFromBase(int a, int b, double omega, Vec r) {
  PointVx[b] = PointVx[a] - omega * r.y;
  PointVy[b] = PointVy[a] + omega * r.x;
  PointSpeed[b] = Hypot(PointVx[b], PointVy[b]);
  LinkOmega[b][a] = LinkOmega[a][b] = omega;
}

// b's acceleration from the base a: k is the part without epsilon
// (a(a) - omega²·r), epsilon is LinkEpsilon[a][b].
void AccelerationFromBase(int a, int b, Vec k, Vec r) {
  const double epsilon = LinkEpsilon[a][b];
  PointAx[b] = k.x - epsilon * r.y;
  PointAy[b] = k.y + epsilon * r.x;
  PointAccel[b] = Hypot(PointAx[b], PointAy[b]);
  LinkEpsilon[b][a] = epsilon;
}

// The part of b's acceleration that does not depend on the link's epsilon.
Vec CentripetalPart(int a, double omega, Vec r) {
  return {PointAx[a] - omega * omega * r.x, PointAy[a] - omega * omega * r.y};
}

}  // namespace

void DefinePointLetterCommands(int n) {
  if (n > 26) throw RunError("Букв точек не больше 26: " + std::to_string(n));
  for (int i = 1; i <= n; ++i) {
    const std::string letter(1, static_cast<char>(64 + i));
    WriteNewCommand("s" + letter, "$" + letter + "$");
  }
}

void ClearKinematicsTables(int n) {
  for (int i = 1; i <= n; ++i) {
    PointVx[i] = PointVy[i] = PointSpeed[i] = 0;
    PointAx[i] = PointAy[i] = PointAccel[i] = 0;
  }
}

void ClearKinematicsMatrix(int n) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) LinkOmega[i][j] = 0;
  }
}

void ClearLinkEpsilon(int n) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) LinkEpsilon[i][j] = 0;
  }
}

void SolveLinkKinematics(int a, int b, int c) {
  const Vec n = Difference(c, b), r = Difference(b, a);
  const double d = PairDeterminant(r, n, Points(a, b, c));

  // b moves perpendicular to c-b.
  const double omega = -(PointVx[a] * n.x + PointVy[a] * n.y) / d;
  VelocityFromBase(a, b, omega, r);

  // v(b) = omega2·(ny, -nx). The least-squares form equals vx/ny or -vy/nx
  // whenever the other component is exactly 0, and stays sound when a link
  // is axis-parallel only up to rounding (where -vy/nx would be noise/noise).
  const double omega2 = (PointVx[b] * n.y - PointVy[b] * n.x) / (n.x * n.x + n.y * n.y);
  LinkOmega[c][b] = LinkOmega[b][c] = omega2;

  // eps × r + K = eps2 × (b - c) - omega2²·(b - c), solved for eps, eps2.
  const Vec k = CentripetalPart(a, omega, r);
  const double r1 = omega2 * omega2 * n.x - k.x, r2 = omega2 * omega2 * n.y - k.y;
  LinkEpsilon[a][b] = (r1 * n.x + r2 * n.y) / d;
  LinkEpsilon[b][c] = -(r1 * r.x + r2 * r.y) / d;
  AccelerationFromBase(a, b, k, r);
  LinkEpsilon[c][b] = LinkEpsilon[b][c];
}

void SolveLinkKinematics2(int a, int b, int k) {
  // The normal of the guide at (k - 1)·90°, taken exactly: cos and sin of
  // multiples of π/2 would leave 1e-16 in a component that must be 0.
  static const Vec kNormals[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  const Vec n = kNormals[((k - 1) % 4 + 4) % 4];
  const Vec r = Difference(b, a);
  const double d = PairDeterminant(
      r, n, "звено " + std::to_string(a) + "-" + std::to_string(b) + " поперек направляющей");

  const double omega = -(PointVx[a] * n.x + PointVy[a] * n.y) / d;
  VelocityFromBase(a, b, omega, r);

  // The guide is fixed and straight: b's acceleration lies along it.
  const Vec kk = CentripetalPart(a, omega, r);
  LinkEpsilon[a][b] = -(kk.x * n.x + kk.y * n.y) / d;
  AccelerationFromBase(a, b, kk, r);
}

void SolveLinkKinematics3(int a, int b, int c) {
  const double omega = LinkOmega[a][b];
  LinkOmega[c][a] = LinkOmega[a][c] = omega;
  const double epsilon = LinkEpsilon[a][b];
  LinkEpsilon[c][a] = LinkEpsilon[a][c] = LinkEpsilon[b][c] = epsilon;

  const Vec r = Difference(c, b);
  VelocityFromBase(b, c, omega, r);
  AccelerationFromBase(b, c, CentripetalPart(b, omega, r), r);
}
