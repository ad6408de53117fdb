// Independent measures for the centroid problems.
#include "tests/problems/statics/centroid_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace centroid_check {

// Integrals of separate regions add up, so a composite figure can be summed part by part, with a
// cut-out entering after multiplication by -1.
PlaneIntegrals& PlaneIntegrals::operator+=(const PlaneIntegrals& o) {
  a += o.a, x += o.x, y += o.y, xx += o.xx, yy += o.yy, xy += o.xy;
  return *this;
}

PlaneIntegrals PlaneIntegrals::operator*(double k) const {
  return {a * k, x * k, y * k, xx * k, yy * k, xy * k};
}

// Each edge adds the signed integrals of the triangle it forms with the origin. For the unit
// square from (0, 0), the two edges touching the origin have c = 0 and the other two c = 1, so a =
// 1/2 + 1/2 = 1 and x = 2/6 + 1/6 = 1/2.
PlaneIntegrals PolygonIntegrals(const std::vector<Pt2>& p) {
  PlaneIntegrals s;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt2 a = p[i], b = p[(i + 1) % n];
    const double c = a.x * b.y - b.x * a.y;
    s.a += c / 2;
    s.x += (a.x + b.x) * c / 6;
    s.y += (a.y + b.y) * c / 6;
    s.xx += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
    s.yy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
    s.xy += (a.x * b.y + 2 * a.x * a.y + 2 * b.x * b.y + b.x * a.y) * c / 24;
  }
  return s;
}

// All six integrals change sign together, so the centre x/a, y/a is the same for either direction
// of travel.
PlaneIntegrals AbsPolygonIntegrals(const std::vector<Pt2>& p) {
  const PlaneIntegrals s = PolygonIntegrals(p);
  return s.a < 0 ? s * -1 : s;
}

bool Inside(const std::vector<Pt2>& poly, Pt2 p) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt2 a = poly[i], b = poly[j];
    // The first test passes only for an edge whose ends lie on different sides of the height p.y,
    // so the division never meets a horizontal edge.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      in = !in;
    }
  }
  return in;
}

std::vector<std::vector<Pt2>> ReadPaths(const std::string& text) {
  static const std::regex step(R"(\\(mt|pp)\{([^}]*)\}\{([^}]*)\})");
  std::vector<std::vector<Pt2>> paths;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), step); it != std::sregex_iterator();
       ++it) {
    const Pt2 p{std::strtod((*it)[2].str().c_str(), nullptr),
                std::strtod((*it)[3].str().c_str(), nullptr)};
    // A \pp before the first \mt opens a path of its own, since back() needs one to exist.
    if ((*it)[1] == "mt" || paths.empty()) paths.emplace_back();
    paths.back().push_back(p);
  }
  return paths;
}

Solid VoxelSum(std::array<double, 3> lo, std::array<double, 3> hi, int cells,
               const std::function<bool(double, double, double)>& inside) {
  // Cubes of side 1/m from whole lo, so that faces at whole coordinates fall
  // on cell faces; at most about `cells` of them over the box.
  const double box = (hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]);
  // For a box 2 x 3 x 4 and cells = 30000, cbrt(1250) is about 10.8, so m = 10 and 24000 cubes are
  // used. The lower bound of 1 keeps cubes at unit size or finer, even if that exceeds cells.
  const double m = std::max(1.0, std::floor(std::cbrt(cells / box)));
  const double hx = 1 / m, hy = hx, hz = hx;
  const int nx = static_cast<int>(std::ceil((hi[0] - lo[0]) * m));
  const int ny = static_cast<int>(std::ceil((hi[1] - lo[1]) * m));
  const int nz = static_cast<int>(std::ceil((hi[2] - lo[2]) * m));
  // Two samples per cell, just off its centre on either side: a slanted face
  // through a row of centres then takes half of each of those cells.
  const double d = 1e-7 * hx;
  double count = 0, sx = 0, sy = 0, sz = 0;
  for (int i = 0; i < nx; ++i) {
    const double x = lo[0] + (i + 0.5) * hx;
    for (int j = 0; j < ny; ++j) {
      const double y = lo[1] + (j + 0.5) * hy;
      for (int k = 0; k < nz; ++k) {
        const double z = lo[2] + (k + 0.5) * hz;
        const int in = (inside(x + d, y + 1.3 * d, z + 1.7 * d) ? 1 : 0) +
                       (inside(x - d, y - 1.3 * d, z - 1.7 * d) ? 1 : 0);
        count += in;
        sx += in * x, sy += in * y, sz += in * z;
      }
    }
  }
  // Each cell was sampled twice, so a cell with one sample inside counts as half. The region must
  // catch at least one sample, because the centre is divided by count.
  count /= 2;
  sx /= 2, sy /= 2, sz /= 2;
  Solid s;
  s.v = count * hx * hy * hz;
  s.x = sx / count;
  s.y = sy / count;
  s.z = sz / count;
  return s;
}

}  // namespace centroid_check
