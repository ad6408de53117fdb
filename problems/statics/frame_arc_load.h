// Composite frame with a load distributed along an arc ("Статика" tab,
// problem 35).
#pragma once

/// Head: box width, the statement, the reference and the answer table of
/// X_A, Y_A, X_B, Y_B.
void Statics35Head();
/// One variant: the frame of one of two configurations with its radial arc
/// load, force and moment, the data line and the row of the four reactions.
void Statics35Variant();
