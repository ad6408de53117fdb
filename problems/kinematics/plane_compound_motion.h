// Compound motion of a point in a figure turning about an axis perpendicular
// to its plane ("Кинематика" tab, problem 10).
#pragma once

void Kinematics10Head();
void Kinematics10Variant();
