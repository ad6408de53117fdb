// The 23 plane motion laws x(t), y(t) of the plane-trajectory problem
// ("Кинематика" tab, problem 1 above level 1).
#pragma once

/// Law VariantParam1 (1..23) with VariantParam2..4: writes x(t), the break
/// and y(t) into the open formula (the caller wrote " $x = "), sets LawA ..
/// LawOmega, MotionTime, TimeText and the exact MotionVx, MotionVy, MotionAx,
/// MotionAy at t1. VariantParam4 may be remapped by the angle instant and
/// VariantParam2 raised by law 23. Any other law number writes and sets nothing.
void MakePlaneLaw();
