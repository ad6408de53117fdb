// Two plates joined by rods ("Статика" tab, problem 32).
#pragma once

/// Head: label colour, box width, the statement and the answer table of
/// X_A, Y_A, X_B, Y_B, Y_C.
void Statics32Head();
/// One variant: the two plates of one of four configurations, the data line
/// and the row of the reactions (a dash in the column that does not apply).
void Statics32Variant();
