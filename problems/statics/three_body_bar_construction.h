// Simple composite construction of three bodies with a bar ("Статика" tab,
// problem 26).
#pragma once

/// Head: box width, the reference, the answer table and the statement.
void Statics26Head();
/// One variant: the three bodies, bar 1, the figure, the data line and the
/// row X_A, Y_A, R_B, R_C, S.
void Statics26Variant();
