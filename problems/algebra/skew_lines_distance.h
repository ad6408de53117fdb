// Distance between two lines in space ("Алгебра, геометрия" tab, problem 17).
#pragma once

/// The answer table and the statement.
void AlgGeom17Head();
/// Four points; the answer is the distance between the lines AB and CD.
/// Sets Level to 2 for the rest of the run.
void AlgGeom17Variant();

/// The points for the parameters into PointCoords3D (1..4 = A..D), and the
/// distance between the lines AB and CD.
double BuildSkewLines(int p1, int p2, int p3, int p4, int p5, int p6, int p7);
