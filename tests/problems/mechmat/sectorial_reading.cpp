/*
 * Computes area, centroid, shear centre and sectorial moment of inertia of a thin-walled section
 * from its centre lines, taking unit thickness so that lengths stand for areas. Walls are first
 * cut where they meet, then integrated piece by piece. The cutting has to come first, because the
 * integration links pieces only where their ends coincide exactly.
 */
#include "tests/problems/mechmat/sectorial_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>

// A flange (0,0)-(4,0) over a web (2,0)-(2,5) is cut at (2,0) into 0-2 and 2-4, while the web
// stays whole. Walls must be horizontal or vertical, with coordinates that compare exactly equal
// at a junction.
std::vector<Wall> SplitAtJunctions(const std::vector<Wall>& walls) {
  std::vector<Vertex> cuts;
  for (const Wall& w : walls) cuts.push_back(w.p), cuts.push_back(w.q);
  for (const Wall& h : walls) {
    for (const Wall& v : walls) {
      if (h.p.y != h.q.y || v.p.x != v.q.x) continue;
      const bool inH = std::min(h.p.x, h.q.x) <= v.p.x && v.p.x <= std::max(h.p.x, h.q.x);
      const bool inV = std::min(v.p.y, v.q.y) <= h.p.y && h.p.y <= std::max(v.p.y, v.q.y);
      if (inH && inV) cuts.push_back({v.p.x, h.p.y});
    }
  }
  std::vector<Wall> pieces;
  for (const Wall& w : walls) {
    const bool horizontal = w.p.y == w.q.y;
    // The set sorts the cuts and merges repeated ones, so no piece of zero length arises.
    std::set<double> at;
    at.insert(horizontal ? w.p.x : w.p.y);
    at.insert(horizontal ? w.q.x : w.q.y);
    for (const Vertex& c : cuts) {
      if (horizontal && c.y == w.p.y && c.x > std::min(w.p.x, w.q.x) &&
          c.x < std::max(w.p.x, w.q.x))
        at.insert(c.x);
      if (!horizontal && c.x == w.p.x && c.y > std::min(w.p.y, w.q.y) &&
          c.y < std::max(w.p.y, w.q.y))
        at.insert(c.y);
    }
    for (auto it = at.begin(); std::next(it) != at.end(); ++it) {
      const double s = *it, e = *std::next(it);
      pieces.push_back(horizontal ? Wall{{s, w.p.y}, {e, w.p.y}} : Wall{{w.p.x, s}, {w.p.x, e}});
    }
  }
  return pieces;
}

namespace {

/// Integral over a wall of the product of two functions linear along it.
double Product(double l, double f1, double f2, double g1, double g2) {
  // Exact for linear functions: f and g both rising from 0 to 1 over l = 3 give 3/6·2 = 1.
  return l / 6 * (2 * f1 * g1 + f1 * g2 + f2 * g1 + 2 * f2 * g2);
}

}  // namespace

// Needs at least one wall, and all of them connected, since the walk below reaches only what is
// linked to its first node.
Integrated Integrate(const std::vector<Wall>& walls) {
  Integrated r;
  double sx = 0, sy = 0;
  for (const Wall& w : walls) {
    const double l = std::hypot(w.q.x - w.p.x, w.q.y - w.p.y);
    r.area += l;
    sx += l * (w.p.y + w.q.y) / 2;
    sy += l * (w.p.x + w.q.x) / 2;
  }
  r.xc = sy / r.area, r.yc = sx / r.area;

  // Centroidal coordinates of the wall ends; nodes keyed by position.
  std::map<std::pair<double, double>, std::vector<std::pair<std::size_t, int>>> at;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    at[{walls[i].p.x, walls[i].p.y}].push_back({i, 0});
    at[{walls[i].q.x, walls[i].q.y}].push_back({i, 1});
  }
  // Sectorial coordinate about the centroid at each wall end, by walking the tree.
  std::vector<std::array<double, 2>> omega(walls.size());
  std::vector<bool> done(walls.size(), false);
  std::map<std::pair<double, double>, double> nodeOmega;
  // The start node and its zero are arbitrary: a constant added to omega drops out of jwx and jwy,
  // taken about the centroid, and out of jOmega through the mean.
  std::vector<std::pair<double, double>> stack = {at.begin()->first};
  nodeOmega[stack.front()] = 0;
  while (!stack.empty()) {
    const auto node = stack.back();
    stack.pop_back();
    for (auto [i, end] : at[node]) {
      // Without this mark a wall would be walked back from its far end and mistaken for a loop.
      if (done[i]) continue;
      done[i] = true;
      const Vertex from = end == 0 ? walls[i].p : walls[i].q;
      const Vertex to = end == 0 ? walls[i].q : walls[i].p;
      const double x = from.x - r.xc, y = from.y - r.yc;
      const double w0 = nodeOmega[node];
      // The increment is twice the area swept about the centroid: going from (2,0) to (2,3) adds
      // 2·3 = 6.
      const double w1 = w0 + x * (to.y - from.y) - y * (to.x - from.x);
      omega[i][end] = w0, omega[i][1 - end] = w1;
      const std::pair<double, double> next = {to.x, to.y};
      // A node reached a second time closes a loop; it keeps its first value and is not stacked
      // again.
      if (nodeOmega.count(next)) {
        r.tree = false;
        continue;
      }
      nodeOmega[next] = w1;
      stack.push_back(next);
    }
  }

  double jwx = 0, jwy = 0;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const Wall& w = walls[i];
    const double l = std::hypot(w.q.x - w.p.x, w.q.y - w.p.y);
    const double x1 = w.p.x - r.xc, x2 = w.q.x - r.xc, y1 = w.p.y - r.yc, y2 = w.q.y - r.yc;
    r.jxc += Product(l, y1, y2, y1, y2);
    r.jyc += Product(l, x1, x2, x1, x2);
    jwx += Product(l, omega[i][0], omega[i][1], y1, y2);
    jwy += Product(l, omega[i][0], omega[i][1], x1, x2);
  }
  // The shear centre relative to the centroid (every section here is
  // symmetric, so the centroidal product of inertia vanishes).
  const double ax = jwx / r.jxc, ay = -jwy / r.jyc;
  r.alphaX = r.xc + ax, r.alphaY = r.yc + ay;

  double mean = 0, square = 0;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const Wall& w = walls[i];
    const double l = std::hypot(w.q.x - w.p.x, w.q.y - w.p.y);
    const double x1 = w.p.x - r.xc, x2 = w.q.x - r.xc, y1 = w.p.y - r.yc, y2 = w.q.y - r.yc;
    // Moves the pole from the centroid to the shear centre by a linear correction, which saves a
    // second walk.
    const double o1 = omega[i][0] - ax * y1 + ay * x1, o2 = omega[i][1] - ax * y2 + ay * x2;
    mean += l * (o1 + o2) / 2;
    square += Product(l, o1, o2, o1, o2);
  }
  // Equals the integral with the origin chosen for zero mean; a constant 2 over area 3 gives 12 -
  // 6·6/3 = 0.
  r.jOmega = square - mean * mean / r.area;
  return r;
}
