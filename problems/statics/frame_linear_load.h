// Composite frame with a linearly distributed load ("Статика" tab, problem 34).
#pragma once

/// Head: box width, the statement, the reference and the answer table of
/// X_A, Y_A, X_B, Y_B.
void Statics34Head();
/// One variant: the frame with its linear load, force and moment, the data
/// lines and the row of the four reactions.
void Statics34Variant();
