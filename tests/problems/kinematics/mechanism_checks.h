// Checks of a solved plane mechanism that do not use the solver's formulas:
// rigid-body closure of the point arrays, and finite differences of the
// positions of a mechanism rebuilt at driving coordinates s ± h.
//
// Typical use: build the points in model units, solve, then
//   ExpectRigidPair(A, B); ExpectAtRest(O); ExpectAlongGuide(C, {1, 0});
// and, with a rebuild function positions(s) written from the mechanism's
// lengths alone (circle intersections below),
//   ExpectMotionMatches(FiniteDifferenceMotion(positions, rate), {A, B, C});
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Vec2 {
  double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(double k, Vec2 a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Norm(Vec2 a);

/// PointX/PointY, PointVx/PointVy, PointAx/PointAy of point i.
Vec2 PositionOf(int i);
Vec2 VelocityOf(int i);
Vec2 AccelerationOf(int i);

/// Points i and j keep their distance: (v_i - v_j)·(P_i - P_j) = 0 and
/// (a_i - a_j)·(P_i - P_j) + |v_i - v_j|² = 0, relative to the sizes involved.
void ExpectRigidPair(int i, int j, double tol = 1e-9);
/// LinkOmega[i][j] and LinkEpsilon[i][j] (both orders equal) move j about i:
/// v_j - v_i = ω k × r and a_j - a_i = ε k × r - ω² r, r = P_j - P_i.
void ExpectLinkMotion(int i, int j, double tol = 1e-9);
/// Velocity and acceleration of i are 0.
void ExpectAtRest(int i);
/// Velocity and acceleration of i lie along the direction dir.
void ExpectAlongGuide(int i, Vec2 dir, double tol = 1e-9);

/// The positions of a mechanism's points (indexed by point number) when its
/// driving coordinate (angle or slide) is s; s = 0 is the solved position.
using MechanismPositions = std::function<std::vector<Vec2>(double s)>;

/// Velocities and accelerations of every point of positions(s), and the
/// angular velocity and acceleration of any segment, from sixth-order
/// central differences, the drive moving at rate ds/dt (and rate2 = d²s/dt²).
struct FiniteDifferenceMotion {
  FiniteDifferenceMotion(const MechanismPositions& positions, double rate, double rate2 = 0,
                         double h = 1e-3);
  std::vector<Vec2> velocity, acceleration;
  /// ω and ε of the segment i-j.
  double Omega(int i, int j) const;
  double Epsilon(int i, int j) const;

 private:
  std::vector<std::vector<Vec2>> at_;  // positions at s = -3h .. 3h
  double rate_, rate2_, h_;
  double Derivative(const std::function<double(const std::vector<Vec2>&)>& f, int order) const;
};

/// Expects the point arrays of the listed points to equal the finite
/// differences (relative to the largest speed and acceleration among them).
/// With h = 1e-3 the differences of a stiff four-link position carry up to
/// 5e-6 of truncation and rounding together, hence the default 1e-5.
void ExpectMotionMatches(const FiniteDifferenceMotion& fd, const std::vector<int>& points,
                         double tol = 1e-5);

// Rebuilding a mechanism from its lengths.
/// p turned about the centre by angle (radians, counter-clockwise).
Vec2 Rotated(Vec2 p, Vec2 centre, double angle);
/// The intersection of the circles (c1, r1) and (c2, r2) nearer to near;
/// fails the test when the circles do not meet.
Vec2 CircleCircle(Vec2 c1, double r1, Vec2 c2, double r2, Vec2 near);
/// The intersection of the circle (c, r) with the line p0 + t·dir nearer to near.
Vec2 CircleLine(Vec2 c, double r, Vec2 p0, Vec2 dir, Vec2 near);
