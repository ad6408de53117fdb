// Compound motion of a point in a figure turning about an axis lying in its
// plane ("Кинематика" tab, problem 11).
#pragma once

void Kinematics11Head();
void Kinematics11Variant();
