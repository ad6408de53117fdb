// Cartesian coordinates, space trajectory ("Кинематика" tab, problem 2).
#pragma once

/// Level 1: answer table "v, a", the statement for t = 0.
void Kinematics02Head();
/// Level 1: x, y, z as whole coefficients times prepared functions of t whose
/// first two derivatives at 0 are 0 or +-1; the speed and acceleration at t = 0.
void Kinematics02Variant();
/// Other levels: the twelve-column answer table and the statement for t = t1.
void Kinematics02AltHead();
/// Other levels: three of twelve space laws at t1 = 0.1 P5; velocity,
/// acceleration, their parts and the radius of curvature.
void Kinematics02AltVariant();

/// The factor of the third level-1 table's entry k (the coefficient of
/// function k is this times its quadruple entry): 0.5 for "t\ln(1+t)";
/// 1 for any k outside 1..12.
double SpaceLawFactor(int k);
