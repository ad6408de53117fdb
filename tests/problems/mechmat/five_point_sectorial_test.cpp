// Sectorial properties of the five-point section: the printed answers
// against integration along the centre lines as drawn, every shape and mirror.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"  // RowNumbers
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class FivePointSectorialTest : public StateTest {};

struct Seg {
  double x0, y0, x1, y1;
};

/// One axis of the picture in cm, read from the printed dimension chain:
/// picture units per cm and the picture coordinate of the axes' origin.
struct ChainScale {
  double per_cm = 0, origin = 0;
  double Cm(double v) const { return (v - origin) / per_cm; }
};

/// The chain between `from` and `to` marks: its ticks are the short strokes
/// across the chain line, its numbers the printed lengths between them. Each
/// gap must hold its own number at the one scale, or the chain misleads.
ChainScale ReadChain(const std::string& main, const std::string& from, const std::string& to,
                     bool horizontal, double origin) {
  const std::size_t a = main.find(from), b = main.find(to, a);
  if (a == std::string::npos || b == std::string::npos) return {};
  const std::string part = main.substr(a, b - a);
  std::vector<double> ticks, numbers;
  for (std::size_t i = part.find("\\mt{"); i != std::string::npos; i = part.find("\\mt{", i + 1)) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (std::sscanf(part.c_str() + i, "\\mt{%lf}{%lf}\\pp{%lf}{%lf}", &x0, &y0, &x1, &y1) != 4)
      continue;
    if (horizontal && x0 == x1) ticks.push_back(x0);
    if (!horizontal && y0 == y1) ticks.push_back(y0);
  }
  for (std::size_t i = part.find("\\scriptsize "); i != std::string::npos;
       i = part.find("\\scriptsize ", i + 1)) {
    numbers.push_back(std::atof(part.c_str() + i + 12));
  }
  std::sort(ticks.begin(), ticks.end());
  ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
  if (ticks.size() != numbers.size() + 1 || numbers.empty()) return {};
  double sum = 0;
  for (double n : numbers) sum += n;
  const ChainScale s{(ticks.back() - ticks.front()) / sum, origin};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (std::abs(ticks[i + 1] - ticks[i] - numbers[i] * s.per_cm) > 0.02) return {};
  }
  return s;
}

/// The thick centre-line path of the figure, in cm by the printed chains,
/// its vertices numbered in the order they are first drawn.
std::vector<Seg> DrawnWalls(const std::string& main, std::vector<std::pair<double, double>>& nodes,
                            ChainScale& sx, ChainScale& sy) {
  // The dashed axes start at the origin of x and y.
  double ox = 0, oy = 0;
  std::sscanf(main.c_str() + main.find("\\multiput(") + 10, "%lf,%lf", &ox, &oy);
  sx = ReadChain(main, "%RAZMeR%begin%", "%RAZMeR Vert", true, ox);
  sy = ReadChain(main, "%RAZMeR Vert", "%RAZMeR End", false, oy);
  EXPECT_GT(sx.per_cm, 0) << "horizontal chain";
  EXPECT_GT(sy.per_cm, 0) << "vertical chain";
  // One scale both ways: a stretched picture would mislead the eye.
  EXPECT_NEAR(sx.per_cm, sy.per_cm, 0.01 * sx.per_cm);
  if (sx.per_cm <= 0 || sy.per_cm <= 0) return {};
  const std::size_t from = main.find("linewidth1.5pt}%");
  const std::size_t to = main.find("\\spe", from);
  const std::string path = main.substr(from, to - from);
  std::vector<Seg> walls;
  double lx = 0, ly = 0;
  for (std::size_t i = path.find('\\'); i != std::string::npos; i = path.find('\\', i + 1)) {
    const bool move = path.compare(i, 3, "\\mt") == 0, line = path.compare(i, 3, "\\pp") == 0;
    if (!move && !line) continue;
    double x = 0, y = 0;
    std::sscanf(path.c_str() + i + 3, "{%lf}{%lf}", &x, &y);
    x = sx.Cm(x), y = sy.Cm(y);
    bool known = false;
    for (const auto& n : nodes) known = known || (std::abs(n.first - x) + std::abs(n.second - y) < 1e-6);
    if (!known) nodes.push_back({x, y});
    if (line) walls.push_back({lx, ly, x, y});
    lx = x, ly = y;
  }
  return walls;
}

TEST_F(FivePointSectorialTest, AnswersMatchIntegrationAlongTheDrawnWalls) {
  MechHead(29, 1);
  const double t = 0.1;
  const int steps = 400;
  for (int shape = 1; shape <= 10; ++shape) {
    for (int mirror = 1; mirror <= 4; ++mirror) {
      for (int k = 0; k < 4; ++k) {
        const MechParams p{shape, 1 + k % 3, 3 - k % 2, 1 + k, 2 + k % 2 * 3, mirror, 1};
        SCOPED_TRACE(::testing::Message() << shape << " " << mirror << " " << k);
        const MechWritten v = MechVariant(29, p);
        const std::vector<double> row = RowNumbers(v.ans), omega = RowNumbers(v.ans2);
        ASSERT_EQ(row.size(), 10u);
        ASSERT_EQ(omega.size(), 6u);
        std::vector<std::pair<double, double>> nodes;
        ChainScale cx, cy;
        const std::vector<Seg> walls = DrawnWalls(v.main, nodes, cx, cy);
        ASSERT_EQ(walls.size(), 4u);
        ASSERT_EQ(nodes.size(), 5u);
        // Walk every wall in small pieces (midpoints), in the drawn order: each
        // wall starts where the drawing has been, so omega is known there.
        const double xp = row[4], yp = row[5];
        struct Piece {
          double x, y, w, da;
        };
        std::vector<Piece> pieces;
        std::map<std::pair<long, long>, double> omegaAt;
        auto key = [](double x, double y) {
          return std::make_pair(std::lround(x * 1e6), std::lround(y * 1e6));
        };
        omegaAt[key(nodes[0].first, nodes[0].second)] = 0;
        for (const Seg& s : walls) {
          double w = omegaAt.at(key(s.x0, s.y0));
          const double len = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
          for (int i = 0; i < steps; ++i) {
            const double xa = s.x0 + (s.x1 - s.x0) * i / steps, ya = s.y0 + (s.y1 - s.y0) * i / steps;
            const double xb = s.x0 + (s.x1 - s.x0) * (i + 1) / steps;
            const double yb = s.y0 + (s.y1 - s.y0) * (i + 1) / steps;
            // Clockwise turning of the radius from the pole counts positive.
            const double dw = -((xa - xp) * (yb - yp) - (xb - xp) * (ya - yp));
            pieces.push_back({(xa + xb) / 2, (ya + yb) / 2, w + dw / 2, t * len / steps});
            w += dw;
          }
          omegaAt[key(s.x1, s.y1)] = w;
        }
        double area = 0, sx = 0, sy = 0, sw = 0;
        for (const Piece& q : pieces) area += q.da, sx += q.y * q.da, sy += q.x * q.da, sw += q.w * q.da;
        const double xc = sy / area, yc = sx / area, mean = sw / area;
        double jx = 0, jy = 0, jxy = 0, jw = 0, swx = 0, swy = 0;
        for (const Piece& q : pieces) {
          const double dx = q.x - xc, dy = q.y - yc, w = q.w - mean;
          jx += dy * dy * q.da, jy += dx * dx * q.da, jxy += dx * dy * q.da;
          jw += w * w * q.da, swx += w * dx * q.da, swy += w * dy * q.da;
        }
        // Wall pieces are lines: the second moments lack only t^2-order terms.
        EXPECT_NEAR(row[1], area, 0.051);
        // The drawn vertices carry two decimals of picture units, about 1e-3 cm.
        EXPECT_NEAR(row[2], xc, 2e-3);
        EXPECT_NEAR(row[3], yc, 2e-3);
        EXPECT_NEAR(row[6], jx, 3e-3 * std::abs(jx) + 2e-3);
        EXPECT_NEAR(row[7], jy, 3e-3 * std::abs(jy) + 2e-3);
        EXPECT_NEAR(row[8], jxy, 3e-3 * std::abs(jx + jy) + 2e-3);
        EXPECT_NEAR(row[9], jw, 4e-3 * std::abs(jw) + 2e-3);
        // The printed pole is the shear centre: omega is orthogonal to x and y.
        EXPECT_NEAR(swx, 0, 3e-3 * std::sqrt(jw * jy) + 2e-3);
        EXPECT_NEAR(swy, 0, 3e-3 * std::sqrt(jw * jx) + 2e-3);
        // The printed omega at the points, numbered as drawn (branched: 1, 2, 3, 5, 4).
        const bool branched = shape >= 4;
        const int order[5] = {1, 2, 3, branched ? 5 : 4, branched ? 4 : 5};
        for (int i = 0; i < 5; ++i) {
          const double w = omegaAt.at(key(nodes[i].first, nodes[i].second)) - mean;
          EXPECT_NEAR(omega[order[i]], w, 3e-3 * std::sqrt(jw / area) + 2e-3) << "point " << order[i];
        }
        // The figure names each point of that row: its number stands nearer
        // to it than to any other point.
        for (int i = 0; i < 5; ++i) {
          const std::string put = "{$" + std::to_string(order[i]) + "$}}";
          const std::size_t at = v.main.find(put);
          ASSERT_NE(at, std::string::npos) << put;
          double x = 0, y = 0;
          std::sscanf(v.main.c_str() + v.main.rfind("\\put(", at) + 5, "%lf,%lf", &x, &y);
          int nearest = 0;
          for (int j = 1; j < 5; ++j) {
            const auto d = [&](int n) {
              return std::hypot(nodes[n].first - cx.Cm(x), nodes[n].second - cy.Cm(y));
            };
            if (d(j) < d(nearest)) nearest = j;
          }
          EXPECT_EQ(nearest, i) << put;
        }
        if (HasFailure()) return;
      }
    }
  }
}

// Values 4 and 5 of the size parameters give the sections of 1 and 2;
// shape 3 is a chain; a mirror keeps the centroid non-negative.
TEST_F(FivePointSectorialTest, ParameterRules) {
  MechHead(29, 1);
  const std::string base = MechVariant(29, {3, 1, 2, 1, 2, 1, 1}).ans;
  EXPECT_EQ(MechVariant(29, {3, 4, 5, 4, 5, 1, 1}).ans, base);
  EXPECT_EQ(MechVariant(29, {3, 4, 5, 4, 5, 5, 1}).ans, MechVariant(29, {3, 1, 2, 1, 2, 4, 1}).ans);
  for (int mirror = 1; mirror <= 5; ++mirror) {
    const std::vector<double> row = RowNumbers(MechVariant(29, {7, 2, 3, 1, 2, mirror, 1}).ans);
    EXPECT_GE(row[2], 0);
    EXPECT_GE(row[3], 0);
  }
  // Shape 3 walks its four walls as one chain: one move, four lines.
  const std::string main = MechVariant(29, {3, 1, 1, 1, 1, 1, 1}).main;
  const std::size_t from = main.find("linewidth1.5pt}%"), to = main.find("\\spe", from);
  EXPECT_EQ(CountOf(main.substr(from, to - from), "\\mt"), 1);
}

}  // namespace
