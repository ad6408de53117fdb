// Acceleration of a point of a rotating body ("Кинематика" tab, problem 32):
// a body turns about z by φ(t) = c₁f(t) + c₂g(t); the acceleration of the
// point (x, y) at t = 0 is asked, a whole number by the prepared data.
#pragma once

void Kinematics32Head();
void Kinematics32Variant();
