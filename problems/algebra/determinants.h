// Determinants of order 4 and 3 ("Алгебра, геометрия" tab, problems 1 and 2).
#pragma once

#include "figures/numstate.h"

/// Problem 1 "Определитель 4 порядка": the answer table and the statement.
void AlgGeom01Head();
/// One matrix and its determinant at Level 1, two numbered ones above.
void AlgGeom01Variant();
/// Problem 2 "Определитель 3 порядка": the answer table and the statement.
void AlgGeom02Head();
/// Two 3 x 3 determinants cut from one 4 x 4 matrix.
void AlgGeom02Variant();

/// Problem 1's printed matrix number k (1 or 2) for the parameters p1..p5:
/// entries of magnitude above 9 replaced by 1, 2, 3 ... in reading order,
/// then two columns exchanged.
IntMatrix64 BuildDet4Matrix(int k, int p1, int p2, int p3, int p4, int p5);

/// Problem 2's 4 x 4 matrix: its rows and columns 1..3 and 2..4 are the two
/// printed determinants.
IntMatrix64 BuildDet3Source(int p1, int p2, int p3, int p4, int p5);
