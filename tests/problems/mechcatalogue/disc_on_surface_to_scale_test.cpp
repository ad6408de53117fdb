// Catalogue mechanism 53 ("Динамика" tab, problem 30): a disc rolling on a
// cylindrical surface, its rod to a slider. The written figure draws the
// printed R = (n - 1)r and the rod of n r (R = 3r was drawn 2.5r and the 4r
// rod 3.54r), the disc on the surface, for both n and every option.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class DiscOnSurfaceTest : public StateTest {};

TEST_F(DiscOnSurfaceTest, RadiiAndRodDrawnAsPrinted) {
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p3 = 1; p3 <= 3; ++p3) {
      for (int p4 = 1; p4 <= 2; ++p4) {
        const VariantParams p{53, p2, p3, p4, 8, 1, 1};
        SCOPED_TRACE(Trace(p));
        const std::string text = CatalogueVariant(p);
        const double R = NumberAfter(text, "радиусом $R="), rod = NumberAfter(text, "стержнем длиной $");
        ASSERT_GT(R, 0) << text;
        ASSERT_GT(rod, 0) << text;
        const std::string figure = FigureOf(text);
        EXPECT_TRUE(FigureProblems(text).empty()) << text;
        const Drawing d = ReadDrawing(figure);
        ASSERT_EQ(d.circles.size(), 1u) << figure;
        ASSERT_EQ(d.joints.size(), 2u) << figure;
        const Drawing::Circle disc = d.circles[0];
        // The surface: the widest path whose points keep one distance from
        // a centre.
        double surface = 0;
        Drawing::Point O{0, 0};
        for (const auto& path : d.paths) {
          if (path.size() < 6) continue;
          const auto& a = path.front();
          const auto& b = path[path.size() / 2];
          const auto& c = path.back();
          const double ax = a.x1, ay = a.y1, bx = b.x1, by = b.y1, cx = c.x2, cy = c.y2;
          const double den = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
          if (std::fabs(den) < 1e-9) continue;
          const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
          const Drawing::Point o{(a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / den,
                                 (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / den};
          const double radius = Distance(ax, ay, o.x, o.y);
          if (radius > surface) surface = radius, O = o;
        }
        ASSERT_GT(surface, 0) << figure;
        const double r = disc.d / 2;
        EXPECT_NEAR(surface / r, R, 0.03 * R) << figure;
        // The disc on the surface, and the rod from its centre to the slider.
        EXPECT_NEAR(Distance(O.x, O.y, disc.x, disc.y), surface + r, 0.5) << figure;
        const Drawing::Point& far = Distance(d.joints[0].x, d.joints[0].y, disc.x, disc.y) > 1 ? d.joints[0] : d.joints[1];
        EXPECT_NEAR(Distance(far.x, far.y, disc.x, disc.y) / r, rod, 0.03 * rod) << figure;
      }
    }
  }
}

}  // namespace
