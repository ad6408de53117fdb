// Core of a section ("Механика материалов" tab, problem 36).
#pragma once

#include <array>

/// One part of the section: area, height of its centroid above the bottom
/// edge and its own central moments (negative for a cut-out).
struct SectionPart {
  double area = 0, y = 0, ix = 0, iy = 0;
};

/// The notched rectangle of one variant (cm).
struct NotchedRectangle {
  int top = 1, bottom = 1;  // cut-out kinds, 1..3 and 1..4
  int b = 0, h = 0, c = 0, w = 0, d = 0, q = 0, s = 0, e = 0;
  std::array<SectionPart, 3> parts{};
};

/// The properties in central axes and the core's corners (u, v).
struct SectionCore {
  double area = 0, yc = 0, ix2 = 0, iy2 = 0;
  std::array<double, 4> u{}, v{};
  double percent = 0;
};

/// The section from VariantParam2..VariantParam7.
NotchedRectangle NotchedRectangleFromParams();

SectionCore ComputeSectionCore(const NotchedRectangle& r);

/// Head: the answer header and the statement.
void MechMat36Head();
/// One variant: the section with dimension chains (and its core at level 1), the answer row.
void MechMat36Variant();
