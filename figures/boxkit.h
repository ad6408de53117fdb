// Boxes in oblique projection: the front face in true size, the back face
// shifted by 0.707·BoxDepth right and up. Corners are points 1..8: front 1
// (top left), 4 (top right), 5 (bottom left), 8 (bottom right); back 2, 3,
// 6, 7 behind 1, 4, 5, 8. State in figures/figstate.h.
#pragma once

#include <cstdint>

#include "shell/texout/writers.h"

/// Corners 1..8 from BoxWidth, BoxHeight, BoxDepth; other points untouched.
/// 40, 30, 20 put point 2 at (14.14, 44.14) and point 7 at (54.14, 14.14).
void SetCubePoints();
/// The box of corners 1..8 in lines of that width (SetLineWidth), the three
/// hidden edges from corner 6 dashed in `dashes` dashes each.
void DrawBoxOfPoints(std::uint8_t width, int dashes);
/// Savebox "kubik": the box of corners 1..8, hidden edges dashed, with the
/// axes x, y, z.
void DefineCubeBox();
/// Savebox name: a plate drawn from corners 1..8 (top face 2 units thick,
/// the bottom dashed) with the dimensions "a", "b", "c"; a and b extend them.
void DefineBox3D(std::uint8_t a, std::uint8_t b, Txt name);
/// The same drawing into the open picture, from the points as they are now.
void DrawBox3D(std::uint8_t a, std::uint8_t b);
/// DrawDashedLine with n dashes from point i to point j.
void DrawDashedGridLines(int i, int j, int n);
/// SpacePoints 1..4 := the top corners (a, 0, c), (0, 0, c), (0, b, c),
/// (a, b, c) of the box BoxSizeX, BoxSizeY, BoxSizeZ; their x and y also into
/// SpaceBasePoints 1..4 and SpacePoints 5..8, whose z stays as it was.
void ClearBoxMatrix();
