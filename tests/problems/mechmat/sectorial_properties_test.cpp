// Sectorial properties of thin-walled sections: the answers against the drawn centre lines.
#include "problems/mechmat/sectorial_properties.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class SectorialTest : public ThinWalledTest {};

struct Wall {
  Vertex p, q;
};

/// Splits the walls at every point where another wall ends or crosses, so
/// that walls meet only at their ends.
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

/// Thin-wall properties of a branched open section of unit thickness, by
/// integration along the centre lines: sectorial coordinates from the
/// centroid, then the shear centre and the principal sectorial coordinate.
struct Integrated {
  double area = 0, xc = 0, yc = 0, jxc = 0, jyc = 0, alphaX = 0, alphaY = 0, jOmega = 0;
  bool tree = true;
};

/// Integral over a wall of the product of two functions linear along it.
double Product(double l, double f1, double f2, double g1, double g2) {
  return l / 6 * (2 * f1 * g1 + f1 * g2 + f2 * g1 + 2 * f2 * g2);
}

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
  std::vector<std::pair<double, double>> stack = {at.begin()->first};
  nodeOmega[stack.front()] = 0;
  while (!stack.empty()) {
    const auto node = stack.back();
    stack.pop_back();
    for (auto [i, end] : at[node]) {
      if (done[i]) continue;
      done[i] = true;
      const Vertex from = end == 0 ? walls[i].p : walls[i].q;
      const Vertex to = end == 0 ? walls[i].q : walls[i].p;
      const double x = from.x - r.xc, y = from.y - r.yc;
      const double w0 = nodeOmega[node];
      const double w1 = w0 + x * (to.y - from.y) - y * (to.x - from.x);
      omega[i][end] = w0, omega[i][1 - end] = w1;
      const std::pair<double, double> next = {to.x, to.y};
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
    const double o1 = omega[i][0] - ax * y1 + ay * x1, o2 = omega[i][1] - ax * y2 + ay * x2;
    mean += l * (o1 + o2) / 2;
    square += Product(l, o1, o2, o1, o2);
  }
  r.jOmega = square - mean * mean / r.area;
  return r;
}

TEST_F(SectorialTest, AnswersAgreeWithTheDrawnCentreLines) {
  for (int shape = 1; shape <= 10; ++shape) {
    for (const Params& sizes : {Params{0, 1, 1, 1}, Params{0, 5, 2, 4}, Params{0, 3, 5, 1}}) {
      SCOPED_TRACE(::testing::Message() << "shape " << shape << " p2 " << sizes.p2);
      Params p = sizes;
      p.p1 = shape;
      const Written w = Variant(29, p);
      std::vector<Wall> walls;
      const std::vector<Vertex> ends =
          PathVertices(Between(w.main, "linewidth2.5pt}%\n", "\\spe%"));
      ASSERT_EQ(ends.size() % 2, 0u);
      for (std::size_t k = 0; k < ends.size(); k += 2) walls.push_back({ends[k], ends[k + 1]});

      const Integrated got = Integrate(SplitAtJunctions(walls));
      const SectorialSection s = SectorialSectionFromParams();
      // The properties of shape 9 refer to an x axis along its top flange.
      const double shift = shape == 9 ? s.b : 0;
      EXPECT_TRUE(got.tree);
      EXPECT_NEAR(got.area, s.area, 1e-9);
      EXPECT_NEAR(got.xc, s.xc, 1e-9);
      EXPECT_NEAR(got.yc - shift, s.yc, 1e-9);
      EXPECT_NEAR(got.jxc, s.jxc, 1e-6 * s.jxc);
      EXPECT_NEAR(got.jyc, s.jyc, 1e-6 * s.jyc);
      EXPECT_NEAR(got.alphaX, s.alphaX, 1e-6);
      EXPECT_NEAR(got.alphaY - shift, s.alphaY, 1e-6);
      EXPECT_NEAR(got.jOmega, s.jOmega, 1e-6 * s.jOmega);
    }
  }
}

// Level 1 is routed to the five-point section of its own generator (walls of
// 0.1 cm, a second answer table); every other level to this one.
TEST_F(SectorialTest, LevelOneIsLeftToItsOwnGenerator) {
  EXPECT_NE(Head(29, 1).main.find("равна 0.1"), std::string::npos);
  EXPECT_NE(Head(29, 1).ans.find("$x_P$"), std::string::npos);
  EXPECT_NE(Head(29, 2).main.find("равна 1 см"), std::string::npos);
  EXPECT_EQ(Head(29, 10).ans.find("$x_P$"), std::string::npos);
  EXPECT_NE(Variant(29, {1, 1, 1, 1, 1, 1, 1}, 1, 10).ans, "");
}

}  // namespace
