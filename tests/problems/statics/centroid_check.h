// Independent measures for the centroid problems: plane moments of polygons
// read back from a picture, and volume and centre of a solid by voxels.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace centroid_check {

struct Pt2 {
  double x, y;
};

/// Integrals over a plane region about the origin: ∫1, ∫x, ∫y, ∫x², ∫y², ∫xy.
struct PlaneIntegrals {
  double a = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
  PlaneIntegrals& operator+=(const PlaneIntegrals& o);
  PlaneIntegrals operator*(double k) const;
};

/// The integrals of a closed polygon by Green's theorem, counterclockwise
/// positive (the last point joins the first).
PlaneIntegrals PolygonIntegrals(const std::vector<Pt2>& p);
/// The same with the sign that makes the area positive.
PlaneIntegrals AbsPolygonIntegrals(const std::vector<Pt2>& p);
/// Whether p lies inside the polygon (even-odd rule).
bool Inside(const std::vector<Pt2>& poly, Pt2 p);

/// The paths of "\mt{x}{y}\pp{x}{y}..." in text: a new path at every \mt.
std::vector<std::vector<Pt2>> ReadPaths(const std::string& text);

/// Volume and centre of the points of the box lo..hi for which inside holds,
/// by the centres of at most about `cells` equal cubes of side 1/m (lo whole).
struct Solid {
  double v = 0, x = 0, y = 0, z = 0;
};
Solid VoxelSum(std::array<double, 3> lo, std::array<double, 3> hi, int cells,
               const std::function<bool(double, double, double)>& inside);

}  // namespace centroid_check
