// Shared pieces of the thin-walled and prismatic section tests ("Механика материалов" tab).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/problems/analysis/analysis_test_support.h"

/// One head or variant of a "Механика материалов" problem through the tab's dispatcher.
class ThinWalledTest : public StateTest {
 protected:
  static Written Head(int index, int level = 4);
  static Written Variant(int index, const Params& p, int number = 1, int level = 4);
};

/// A point of a picture, in picture units.
struct Vertex {
  double x, y;
};

/// The picture box "\begin{picture}(w,h)(x0,y0)": its lower-left and upper-right corners.
struct PictureBox {
  Vertex low, high;
};

/// The box of the first picture in text.
PictureBox FirstPictureBox(const std::string& text);

/// The vertices of the path steps "\mt{x}{y}" and "\pp{x}{y}" in text, in order.
std::vector<Vertex> PathVertices(const std::string& text);

/// Whether every path step of the picture in text stays within the variant's
/// box of width 1.2·boxWidth pt that holds it from its left edge, with room
/// for a two-digit number beside the rightmost stroke. The open profiles are
/// drawn up to 20 units past the width their picture declares; the variant's
/// box has room for that.
bool StrokesWithinVariantBox(const std::string& text, int boxWidth);

/// The text between the first occurrence of from and the next occurrence of to after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to);

/// J_d and the thickest wall of a drawn outline of whole millimetres (scale
/// picture units each), told cell by cell: a 1 mm cell lies in the thickest
/// wall through it, the thickness of the largest filled square that holds it,
/// so a junction of walls of different thickness goes to the thicker one.
/// J_d sums t^2/3 per cell (a wall l by t gives l t^3/3).
struct CellReading {
  double jd = 0;
  int thickest = 0;
};
CellReading ReadCells(const std::vector<Vertex>& outline, double scale);

/// Reads a fresh set of "Механика материалов" problem at each level (seed
/// plus the level) and calls check with each variant's box and its row of
/// the first answer table, the head's row of units (its first cell holding
/// unitMark) left out.
void CheckFreshPages(int problem, std::initializer_list<int> levels, unsigned seed,
                     const std::string& unitMark,
                     const std::function<void(const std::string& box,
                                              const std::vector<std::string>& row)>& check);
