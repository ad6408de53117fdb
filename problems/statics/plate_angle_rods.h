// Plate and angle joined by rods ("Статика" tab, problem 31).
#pragma once

/// Head: label colour, box width, the statement, the reference and the
/// answer table of X_A, Y_A, R_B, R_C.
void Statics31Head();
/// One variant: the plate and the angle of one of four configurations, the
/// data line and the row of the four reactions.
void Statics31Variant();

/// The rod positions of the fourth configuration: rod n leaves the plate at
/// x = Statics31GetRodTopX(n) - 7 and runs Statics31GetRodRun(n) further
/// along x down to the angle: 2·(n - 1) and 4 - n.
int Statics31GetRodTopX(int n);
int Statics31GetRodRun(int n);
