// The side view of a planetary reducer ("Кинематика" tab, problem 21): the
// ten gear trains drawn from seven primitives, scaled so that the height
// points 1..7 always span 80 picture units.
#pragma once

#include <array>

/// The picture of scheme 1..10 from the radii r[1..7] (centimetres) and the
/// height points 1..7 in PointX/PointY (centimetres, the main axis at point
/// 7); labels 6 and 7 exchange when swapped is 2. Sets DimScale. The frame
/// is "(140,85)(-40,0)", made taller where the strokes reach past it.
void DrawPlanetaryReducer(int scheme, int swapped, const std::array<int, 8>& r);
