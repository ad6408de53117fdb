// Polar coordinates ("Кинематика" tab, problem 4).
#pragma once

/// Level 1: answer table "v, a", the statement for t = 0.
void Kinematics04Head();
/// Level 1: one of sixteen laws rho(t), phi(t) whose speed and acceleration
/// at t = 0 are whole numbers.
void Kinematics04Variant();
/// Other levels: the two answer tables (velocity side, acceleration side)
/// and the statement.
void Kinematics04AltHead();
/// Other levels: a polar law at t1 = P4; polar, Cartesian and natural
/// components of velocity and acceleration and the name of the curve.
void Kinematics04AltVariant();
