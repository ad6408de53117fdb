// Writers of planes, lines and points in space for the analytic-geometry
// problem of the "Алгебра, геометрия" tab (problem 21).
#pragma once

#include <array>

/// Plane coefficients A, B, C, D of Ax + By + Cz + D = 0.
using PlaneCoefs = std::array<int, 4>;
/// An integer vector or point in space.
using SpaceVec = std::array<int, 3>;

/// Main: the left side of the plane, no "=0": (2, -1, 0, -4) writes "2x-y" and
/// "-4" with a line end; the line stays open when D is 0.
void WritePlaneLhs(const PlaneCoefs& p);
/// Reduces p by NormalizeIntVector, then WritePlaneLhs.
void WritePlaneNormalized(PlaneCoefs& p);
/// Main: "\ $", the reduced left side, "=0.$".
void WritePlaneEquation(PlaneCoefs p);
/// Main: the canonical equations of the line through (x0, y0, z0) with the
/// reduced direction, three lines: (2, 4, 6) through (3, -1, 0) writes
/// "$$\frac{x-3}{1}=", "\frac{y+1}{2}=", "\frac{z}{3}$$".
void WriteLineCanonical(SpaceVec direction, int x0, int y0, int z0);
/// Main: "$A(1,2,3)" and a line end, then "$".
void WritePoint3D(int x, int y, int z, char letter);
