// Plane triangle: sides, heights, medians and their intersection ("Алгебра,
// геометрия" tab, problems 14 and 15).
#pragma once

/// Kind 10 (problem 14): area, sides, heights, medians; kind 11 (problem
/// 15): the point where a height meets a median, and areas.
void AlgGeom14Head(int kind);
/// The vertices of one triangle and, for kind 11, the two vertices named.
void AlgGeom14Variant(int kind);

/// A triangle and what its answers hold; index i = 1..3 is vertex A, B, C,
/// side i runs from vertex i to vertex i + 1 (AB, BC, CA), point 4 is D.
struct Triangle {
  double x[5] = {}, y[5] = {};
  int adjustments = 0;  ///< degenerate triangles moved on the way
  double s = 0;         ///< the area of ABC
  double side[4] = {}, height[4] = {}, median[4] = {};
  // Kind 11.
  int h = 0;        ///< the vertex of the height; the median is from h + 1
  int skipped = 0;  ///< vertices passed over before h
  double kh = 0, bh = 0, km = 0, bm = 0;
  double sABD = 0, sACD = 0;
};

/// Degenerate triangles a variant may move through before it gives up.
constexpr int kTriangleAdjustments = 5;

/// The vertices for the parameters (p4 is not read), each degenerate triangle
/// moved (B right, C down) at most `adjustments` times, then the area, sides,
/// heights and medians; a triangle still degenerate is a RunError.
Triangle BuildTriangle(int p1, int p2, int p3, int p5, int p6, int p7,
                       int adjustments = kTriangleAdjustments);

/// Measures the triangle of t.x, t.y[1..3], moving a degenerate one as
/// BuildTriangle does.
void FitTriangle(Triangle& t, int adjustments = kTriangleAdjustments);

/// Kind 11: starting at vertex h, the first of the three vertices whose
/// height meets the median from the next vertex, in slope form, at a point D
/// off the three side lines; none is a RunError.
void FindHeightMedianCross(Triangle& t, int h);
