// Space truss and bar-figure centroid ("Статика" tab, problems 11 and 21).
#pragma once

#include <array>
#include <cstdint>

/// The construction of one variant: two joints and six bars between corners
/// of a box (points of SpacePoints, numbered as in the box kit, 9..11 left of it).
struct SpaceTrussConfig {
  int a = 0, b = 0, c = 0, d = 0;  ///< box sizes and the distance of points 9..11, m
  int j1 = 0, j2 = 0;              ///< the joints; the loads act at j2
  std::array<int, 7> first{}, second{};  ///< [1..6] the ends of each bar
  int fdir = 1;                    ///< F acts along x (1) or y (2)
  int f = 0, g = 0;                ///< F (its sign the sense) and G (downwards), kN
};

/// The rules of the parameters p1..p7.
SpaceTrussConfig Statics11Configure(int p1, int p2, int p4, int p5, int p6, int p7);

/// Head of problem idx (11: the forces of the space truss; 21: the centre of
/// the six bars as a figure): the answer table and the statement. Another
/// idx opens the table only.
void Statics11Head(std::uint8_t idx);
/// One variant of problem idx; needs the head of the same idx before it. The
/// box is drawn in the variant's a, b, c, d, one scale for all four.
void Statics11Variant(std::uint8_t idx);
