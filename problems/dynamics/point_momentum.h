// Momentum theorem for a point: the impulse of the forces on a moving point
// ("Динамика" tab, problem 5).
#pragma once

/// The projections and the magnitude of the impulse, N·s.
struct PointImpulse {
  double Sx = 0, Sy = 0, S = 0;
};

/// The cosine and sine of the angle of a tangent with slope s.
double TangentCos(double s);
double TangentSin(double s);

/// Writes the law of the given kind (1..12; other kinds as 12) with the
/// coefficient a into the main document and returns the change of its
/// velocity over 0 <= t <= 1: -a, +a, or 0 for kinds 11 and 12.
int WriteImpulseLaw(int a, int kind);

/// Levels other than 1: the point moving at constant speed along the curve
/// of P1 from x_1 to x_2.
PointImpulse SolveCurveImpulse(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Levels other than 1: answer table and statement.
void Dynamics05Head();
/// Levels other than 1: the curve, the data and the impulse.
void Dynamics05Variant();
/// Level 1: answer table with units and statement.
void Dynamics05HeadLv1();
/// Level 1: the two laws, the mass and the impulse in whole numbers.
void Dynamics05VariantLv1();
