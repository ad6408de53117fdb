// Angular momentum theorem for a point: the moment of the resultant force
// about the origin at t = 0 ("Динамика" tab, problem 6).
#pragma once

/// A law's value and its first and second derivatives at t = 0.
struct LawAtZero {
  int value = 0, speed = 0, accel = 0;
};

/// Writes the law of the given kind (1..16) with coefficients a, b, c into
/// the main document, ending the line, and returns its value and derivatives
/// at t = 0; a kind outside 1..16 writes nothing and returns zeros.
LawAtZero WriteLawWithDerivatives(int kind, int a, int b, int c);

/// Head: answer table and statement.
void Dynamics06Head();
/// One variant: the laws x(t), y(t), the mass, and the row of values at t = 0.
void Dynamics06Variant();
