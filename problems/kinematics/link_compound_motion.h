// Compound motion of a point that moves along the coupler of a four-bar
// ("Кинематика" tab, problem 12): the transport motion is the coupler's plane
// motion.
#pragma once

void Kinematics12Head();
void Kinematics12Variant();
