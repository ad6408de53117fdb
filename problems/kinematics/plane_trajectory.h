// Cartesian coordinates, plane trajectory ("Кинематика" tab, problem 1).
#pragma once

/// Level 1: answer table "v, a", the statement for t = 0.
void Kinematics01Head();
/// Level 1: x = kx f(t), y = ky g(t) from two of fifteen prepared functions;
/// the speed and acceleration at t = 0.
void Kinematics01Variant();
/// Other levels: the ten-column answer table and the statement for t = t1.
void Kinematics01AltHead();
/// Other levels: one of the 23 plane laws at t1; velocity, acceleration,
/// its tangential and normal parts and the radius of curvature.
void Kinematics01AltVariant();
