// Plane geometry of the mechanism figures: points and directions, and the
// extent of what a figure draws, gathered while its geometry is worked out,
// so that the picture it opens holds the whole drawing.
#pragma once

#include <algorithm>

/// A point or a direction in picture units.
struct Vec {
  double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

/// A rectangle in picture units that grows to hold points, circles and labels.
struct PictureExtent {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;

  void Add(double x, double y) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  /// A circle of radius r about (x, y).
  void AddCircle(double x, double y, double r) {
    Add(x - r, y - r);
    Add(x + r, y + r);
  }
  /// A script-size label put at (x, y): about w wide and 6 high.
  void AddLabel(double x, double y, double w = 7) {
    Add(x, y - 1);
    Add(x + w, y + 6);
  }
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};
