// Centroid of a four-bar space figure ("Статика" tab, problem 21 at level 1).
#pragma once

#include <array>

/// The figure of one variant.
struct BarFigure {
  std::array<int, 5> l{};  ///< [1..4] the bar lengths, m
  int total = 0;           ///< L, m
  double xc = 0, yc = 0, zc = 0;
};

/// Shape s (1..7) with the lengths of table row r (1..6).
BarFigure Statics21Figure(int s, int r);

/// Head: the answer table, the statement, a textbook reference.
void Statics21Head();
/// One variant: the figure on its axes, the lengths, the centre and L.
void Statics21Variant();
