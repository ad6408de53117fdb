// Composite frame with a uniform load ("Статика" tab, problem 33).
#pragma once

/// Head: box width, the answer table of X_A, Y_A, X_B, Y_B and the statement.
void Statics33Head();
/// One variant: the frame of one of two configurations with its uniform load
/// and two moments, the data lines and the row of the four reactions.
void Statics33Variant();
