// Spherical motion: the kinetic moment about the fixed point at t = 0
// ("Динамика" tab, problem 18).
#pragma once

/// Head: answer table, statement and the reference line.
void Dynamics18Head();
/// One variant: the angle laws, the answer row, then the inertia data.
void Dynamics18Variant();
