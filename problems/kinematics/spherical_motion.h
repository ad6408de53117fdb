// Spherical motion by Euler angles ("Кинематика" tab, problem 15).
#pragma once

/// Level 1: answer table "omega", the statement for t = 0.
void Kinematics15Head();
/// Level 1: psi, phi, theta linear in t with rates from prepared triples
/// that make |omega| at t = 0 a whole number.
void Kinematics15Variant();
/// Other levels: the point's table (v, a) and the body's table (omega,
/// epsilon), and the statement.
void Kinematics15AltHead();
/// Other levels: three angle laws (one angle constant) at t1 = P6 and a
/// point in the moving axes; angular velocity and acceleration of the body,
/// velocity and acceleration of the point.
void Kinematics15AltVariant();
