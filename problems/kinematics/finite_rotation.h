// Finite rotation about an arbitrary axis ("Кинематика" tab, problem 31): a
// body hinged at the origin turns by α about the axis d; the displacement of
// the point A is asked. The prepared data make its length a whole number.
#pragma once

/// The displacement Δ = A' - A of point `point` (1..20) under rotation
/// `rotation` (1..6), and A itself.
struct FiniteRotationResult {
  int a[3] = {};
  double delta[3] = {};
  double length = 0;
};

/// Rotation 1, point 1: A = (1, 12, 8), Δ = (40/3, -40/3, -20/3), |Δ| = 20.
FiniteRotationResult RotatePreparedPoint(int rotation, int point);

void Kinematics31Head();
void Kinematics31Variant();
