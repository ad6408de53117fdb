// Combined loading of a prismatic cantilever: forces, torsion table, stresses and the figure.
#include "problems/mechmat/prismatic_cantilever.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class CantileverTest : public ThinWalledTest {};

TEST_F(CantileverTest, ForcesFromTheirParameters) {
  struct Case {
    int p, size;  // the force's own parameter and its magnitude parameter
    int corner, direction;
    double value;
  } cases[] = {
      {1, 1, 1, 1, 20},   {2, 5, 1, 2, 25},   {3, 8, 1, 3, 30},    {4, 13, 2, 1, 35},
      {5, 20, 2, 2, -40}, {6, 12, 2, 3, -30}, {12, 18, 4, 3, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    SetVariantParams({c.p, 1, 1, 1, c.size, 1, 1});
    const CantileverForce f = CantileverFromParams().force[0];
    EXPECT_EQ(f.corner, c.corner);
    EXPECT_EQ(f.direction, c.direction);
    EXPECT_EQ(f.value, c.value);
  }
}

TEST_F(CantileverTest, SquareSectionIsMadeOblong) {
  SetVariantParams({7, 7, 1, 1, 1, 1, 1});
  const Cantilever bar = CantileverFromParams();
  EXPECT_EQ(bar.depth, 17);
  EXPECT_EQ(bar.height, 18);
}

TEST_F(CantileverTest, TorsionCoefficientBetweenTableRows) {
  struct Case {
    double ratio, beta;
  } cases[] = {{1.5, 0.196}, {2.0, 0.229}, {1.25, 0.1685}, {2.2, 0.237}, {3.5, 0.272}, {9, 0.3095}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_NEAR(RectangleTorsionCoefficient(c.ratio), c.beta, 1e-12);
  }
}

// The stresses of the built-in section lie on a plane over it: opposite
// corners sum alike, and their mean is the axial force over the area. The
// twist summed force by force equals the twist summed segment by segment.
TEST_F(CantileverTest, StressPlaneAndTwistAgreeWithTheForces) {
  for (int k = 0; k < 60; ++k) {
    const Params p{k % 12 + 1,           (7 * k) % 12 + 1,      (5 * k + 3) % 12 + 1,
                   (3 * k) % 20 + 1,     (11 * k + 2) % 20 + 1, (13 * k + 5) % 20 + 1,
                   (17 * k + 7) % 20 + 1};
    SCOPED_TRACE(k);
    SetVariantParams(p);
    const Cantilever bar = CantileverFromParams();
    const auto& s = bar.stress;
    const double scale = std::abs(s[0]) + std::abs(s[1]) + std::abs(s[2]) + std::abs(s[3]) + 1;
    EXPECT_NEAR(s[0] + s[2], s[1] + s[3], 1e-12 * scale);

    const double b = bar.depth * 0.01, h = bar.height * 0.01;
    double axial = 0, twist = 0, distance = 0;
    for (int i = 0; i < 3; ++i) {
      const CantileverForce& f = bar.force[i];
      distance += bar.segment[i] * 0.01;
      if (f.direction == 1) axial -= 1000 * f.value;
      // The torque of a force about the axis: its arm across the section.
      const double w = (f.corner == 1 || f.corner == 4 ? -0.5 : 0.5) * b;
      const double y = (f.corner <= 2 ? -0.5 : 0.5) * h;
      const double torque = f.direction == 3   ? -1000 * f.value * y
                            : f.direction == 2 ? -1000 * f.value * w
                                               : 0;
      twist += torque * distance;
    }
    EXPECT_NEAR((s[0] + s[1] + s[2] + s[3]) / 4, axial / (b * h), 1e-9 * scale);
    EXPECT_NEAR(bar.twist, twist / (bar.jk * 8e10), 1e-12);
  }
}

struct Arrow {
  Vertex from, to;
};

/// The arrows "\put(x,y){\vector(dx,dy){len}}" of text.
std::vector<Arrow> Arrows(const std::string& text) {
  std::vector<Arrow> arrows;
  const std::string mark = "\\put(";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    char* end = nullptr;
    const double x = std::strtod(text.c_str() + at + mark.size(), &end);
    const double y = std::strtod(end + 1, &end);
    if (std::string(end, 10) != "){\\vector(") continue;
    const double dx = std::strtod(end + 10, &end);
    const double dy = std::strtod(end + 1, &end);
    const double len = std::strtod(end + 2, &end);
    const Vertex to = dx == 0 ? Vertex{x, y + (dy > 0 ? len : -len)}
                              : Vertex{x + (dx > 0 ? len : -len), y + len * dy / std::abs(dx)};
    arrows.push_back({{x, y}, to});
  }
  return arrows;
}

// Every force arrow touches its corner of its section from outside the bar.
TEST_F(CantileverTest, ArrowsTouchTheirCorners) {
  for (int k = 0; k < 36; ++k) {
    const Params p{k % 12 + 1, 3, (k / 12) * 4 + k % 4 + 1, 5, k % 20 + 1, 9, 14};
    SCOPED_TRACE(k);
    const Written w = Variant(22, p);
    SetVariantParams(p);
    const Cantilever bar = CantileverFromParams();
    const std::vector<Arrow> arrows = Arrows(w.main);
    ASSERT_EQ(arrows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const int c = bar.force[i].corner;
      const double cx = 56.0 * (i + 1) + (c == 2 || c == 3 ? 20 : 0);
      const double cy = c == 1 ? 0 : c == 2 ? 10 : c == 3 ? 36 : 26;
      const Arrow& a = arrows[i];
      const bool touches = (a.from.x == cx && a.from.y == cy) || (a.to.x == cx && a.to.y == cy);
      EXPECT_TRUE(touches) << "force " << i + 1;
    }
  }
}

}  // namespace
