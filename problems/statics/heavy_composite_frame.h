// Heavy composite frame of two parts ("Статика" tab, problem 36).
#pragma once

/// Head: label colour, box width, the statement, the reference and the
/// answer table of the reactions and the two moment equations.
void Statics36Head();
/// One variant: the frame of heavy bars with a force and two moments, its
/// data lines and the row X_A, Y_A, X_B, Y_B and the two equations.
void Statics36Variant();
