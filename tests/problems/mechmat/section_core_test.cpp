// Core of a section: the printed section values against polygon integration
// of the notched rectangle, and each core corner against its neutral line.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"  // RowNumbers

namespace {

class SectionCoreTest : public StateTest {};

using Polygon = std::vector<std::pair<double, double>>;

/// Area, first moment about y = 0, second moments about y = 0 and about x = xm,
/// by the shoelace sums of a counter-clockwise polygon.
struct Moments {
  double a = 0, sx = 0, ixx = 0, iyy = 0;
};
Moments PolygonMoments(const Polygon& p, double xm) {
  Moments m;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double x0 = p[i].first - xm, y0 = p[i].second;
    const double x1 = p[(i + 1) % p.size()].first - xm, y1 = p[(i + 1) % p.size()].second;
    const double cr = x0 * y1 - x1 * y0;
    m.a += cr / 2;
    m.sx += cr * (y0 + y1) / 6;
    m.ixx += cr * (y0 * y0 + y0 * y1 + y1 * y1) / 12;
    m.iyy += cr * (x0 * x0 + x0 * x1 + x1 * x1) / 12;
  }
  return m;
}

Polygon Arc(double cx, double cy, double r, double from, double to) {
  Polygon p;
  const int n = 4000;
  for (int i = 0; i <= n; ++i) {
    const double t = from + (to - from) * i / n;
    p.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  return p;
}

/// The notched rectangle drawn from the statement's sizes: the cut-outs as polygons.
std::vector<Polygon> CutOuts(int top, int bottom, double b, double h, double c, double d, int p7) {
  const double pi = std::numbers::pi, q = p7 / 3, s = p7 / 2 + 6, e = q + 3;
  std::vector<Polygon> cuts;
  if (top == 1) cuts.push_back(Arc(b / 2, h, 6, pi, 2 * pi));
  if (top == 2) cuts.push_back({{b / 2, h - c}, {b, h}, {0, h}});
  if (top == 3) cuts.push_back({{c, h - 3 - e}, {b - c, h - 3 - e}, {b - c, h - 3}, {c, h - 3}});
  if (bottom == 1) cuts.push_back({{c, 0}, {b - c, 0}, {b - c, d}, {c, d}});
  if (bottom == 2) cuts.push_back({{c, 0}, {b - c, 0}, {b / 2, d}});
  if (bottom == 3) cuts.push_back(Arc(b / 2, q + 4, 3, 0, 2 * pi));
  if (bottom == 4) cuts.push_back({{b / 2, 3}, {b - c, s}, {c, s}});
  return cuts;
}

TEST_F(SectionCoreTest, SectionAndCoreAgreeWithIntegrationAndNeutralLines) {
  MechHead(36, 4);
  int variants = 0;
  for (int top = 1; top <= 3; ++top) {
    for (int bottom = 1; bottom <= 4; ++bottom) {
      for (int p4 = 1; p4 <= 7; p4 += 3) {
        for (int p5 = 1; p5 <= 4; ++p5) {
          for (int p6 = 1; p6 <= 4; p6 += 3) {
            for (int p7 = 1; p7 <= 5; ++p7) {
              const MechParams p{1, top, bottom, p4, p5, p6, p7};
              SCOPED_TRACE(::testing::Message() << top << bottom << p4 << p5 << p6 << p7);
              const std::vector<double> row = RowNumbers(MechVariant(36, p).ans);
              ASSERT_EQ(row.size(), 14u);
              ++variants;
              const double b = 2 * p4 + 20, h = p5 + 17, c = p6 + 2, d = p7 + 2;
              Moments net = PolygonMoments({{0, 0}, {b, 0}, {b, h}, {0, h}}, b / 2);
              for (const Polygon& cut : CutOuts(top, bottom, b, h, c, d, p7)) {
                const Moments m = PolygonMoments(cut, b / 2);
                net.a -= m.a, net.sx -= m.sx, net.ixx -= m.ixx, net.iyy -= m.iyy;
              }
              const double yc = net.sx / net.a;
              const double ix2 = (net.ixx - net.a * yc * yc) / net.a, iy2 = net.iyy / net.a;
              EXPECT_NEAR(row[1], net.a, 1e-3);
              EXPECT_NEAR(row[2], yc, 1e-3);
              EXPECT_NEAR(row[3], ix2, 1e-3);
              EXPECT_NEAR(row[4], iy2, 1e-3);
              // A force at a core corner: the stress factor 1 + u x / i_y^2 + v y / i_x^2 is
              // nowhere negative on the contour and zero at some extreme corner.
              const double cx[] = {-b / 2, -b / 2, b / 2, b / 2};
              const double cy[] = {-yc, h - yc, h - yc, -yc};
              Polygon core;
              for (int k = 0; k < 4; ++k) {
                const double u = row[5 + 2 * k], v = row[6 + 2 * k];
                core.push_back({u, v});
                double least = 1e9;
                for (int j = 0; j < 4; ++j) {
                  least = std::min(least, 1 + u * cx[j] / iy2 + v * cy[j] / ix2);
                }
                EXPECT_NEAR(least, 0, 2e-3) << "corner " << k + 1;
              }
              std::reverse(core.begin(), core.end());
              // The corners are printed to 3 decimals.
              EXPECT_NEAR(row[13], 100 * PolygonMoments(core, 0).a / net.a, 5e-3);
              if (HasFailure()) return;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(variants, 3 * 4 * 3 * 4 * 2 * 5);
}

// The core is drawn at level 1 only; the answers do not change with the level.
TEST_F(SectionCoreTest, CoreDrawnAtLevelOneOnly) {
  const MechParams p{1, 2, 3, 4, 2, 3, 4};
  MechHead(36, 1);
  const MechWritten one = MechVariant(36, p);
  MechHead(36, 4);
  const MechWritten four = MechVariant(36, p);
  EXPECT_EQ(one.ans, four.ans);
  const std::size_t end = one.main.find("\\end{picture}");
  ASSERT_NE(end, std::string::npos);
  // Level 1 closes the core's path at point 10 just before the picture ends.
  EXPECT_GT(one.main.size(), four.main.size());
  EXPECT_EQ(one.main.substr(0, four.main.find("\\end{picture}")),
            four.main.substr(0, four.main.find("\\end{picture}")));
}

}  // namespace
