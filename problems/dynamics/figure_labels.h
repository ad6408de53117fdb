// Texts of a "Динамика" figure that keep clear of its drawing: each at its
// drawn place when that is free, else at the free place around its own mark
// that costs the least, on the one free-place finder.
#pragma once

#include <span>
#include <string>

#include "figures/free_place.h"

class FigureLabels {
 public:
  /// The ink of the picture open in the main file, as written so far; a
  /// moved text keeps inside the picture's box unless the figure draws past
  /// it (withinPicture false).
  explicit FigureLabels(bool withinPicture = true);
  /// A mark the figure names (a vertex, a tick): a text keeps nearer its own
  /// mark than this one.
  void Anchor(double x, double y);
  /// A line the picture draws in dashes: a text keeps off its gaps too.
  void Stroke(double x1, double y1, double x2, double y2);
  /// Writes "\put(x,y){content}" and a line end, (x, y) the mark (mx, my)
  /// moved by (ox, oy) when that place is free; else one of the places
  /// beside the mark in eight directions, in `rings` rings 2 units apart
  /// from reach + 2.5 units out (reach: the mark's own size, a mass's
  /// disk); a diagonal place stands by its corner, that far out along
  /// each axis, or that far from the mark round a round one. The text
  /// becomes ink for the next.
  void Put(const std::string& content, double mx, double my, double ox, double oy,
           double reach = 0, int rings = 2, bool round = false);
  /// The same, with more places a draftsman would take next, tried in
  /// order before the rings: offsets (x, y pairs) from the mark.
  void Put(const std::string& content, double mx, double my, double ox, double oy,
           std::span<const double> next, double reach = 0, int rings = 2);

 private:
  void Place(const std::string& content, double mx, double my, double ox, double oy,
           std::span<const double> next, double reach, int rings, bool round);
  bool within_;
  std::size_t begin_;
  FreePlaceFinder finder_;
};
