// Segment direction: the unit vector, length and polar angle of the segment
// between two points, left in SegDirX, SegDirY, SegLength, SegAngle
// (figures/figstate.h) for the mechanism figures to orient their vectors.
#pragma once

#include "figures/figstate.h"

/// For the segment from point b to point a: SegDirX/Y the unit vector,
/// SegLength the distance, SegAngle its polar angle in [-pi/2, 3pi/2)
/// (a vertical segment gets ±pi/2 by its sign). With a = b + (3, 4):
/// 0.6, 0.8, 5, atan(4/3). Coincident points are a RunError.
void SegmentDirection(int a, int b);
