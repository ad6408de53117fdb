// Problem 13 of the "Динамика" tab, the slotted link whose rod rests on a
// rolling cylinder: the written picture draws the cylinder at the crank's
// scale, between the rod and the ground, inside the picture it declares.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/test_support.h"

namespace {

class SlottedLinkCylinderTest : public StateTest {};

struct Segment {
  double x1, y1, x2, y2;
};

// The straight steps "\mt{x}{y}\pp{x}{y}" of a picture.
std::vector<Segment> Steps(const std::string& text) {
  static const std::regex step(R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  std::vector<Segment> steps;
  for (std::sregex_iterator i(text.begin(), text.end(), step), end; i != end; ++i)
    steps.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4])});
  return steps;
}

// Whether a horizontal step at height y runs under or over abscissa x.
bool LevelLineAt(const std::vector<Segment>& steps, double x, double y) {
  for (const Segment& s : steps) {
    if (std::abs(s.y1 - s.y2) > 0.01 || std::abs(s.y1 - y) > 0.3) continue;
    if (std::min(s.x1, s.x2) <= x && x <= std::max(s.x1, s.x2)) return true;
  }
  return false;
}

// The cylinder's radius to the crank OA as the printed r to OA (a 1 m
// cylinder was drawn 0.28 m against OA = 2 m, the same 6 pt for every r),
// touching the rod above it and the ground below, plain and mirrored.
TEST_F(SlottedLinkCylinderTest, CylinderToCrankAsPrinted) {
  DynamicsHead(13);
  static const std::regex hinge(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\hing\}\})");
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  int read = 0;
  // r = 2 by P7's digit of 4, OA one more than 2r by its digit of 8; P3 >= 5
  // mirrors; P6 picks the masses.
  for (int p7 : {16, 4, 8, 12, 5, 13})
    for (int p3 : {2, 6})
      for (int p6 = 1; p6 <= 3; ++p6) {
        const VariantParams p{10, 2, p3, 1, 3, p6, p7};
        SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " "
                                          << p.p5 << " " << p.p6 << " " << p.p7);
        const std::string main = DynamicsVariant(13, p).main;
        const double r = NumberAfter(main, "Радиус цилиндра "), oa = NumberAfter(main, "$OA=");
        ASSERT_GT(r, 0) << main;
        ASSERT_GT(oa, 0) << main;
        std::smatch o, a;
        ASSERT_TRUE(std::regex_search(main, o, hinge)) << main;
        ASSERT_TRUE(std::regex_search(main, a, joint)) << main;
        const double crank = std::hypot(std::stod(a[1]) - std::stod(o[1]), std::stod(a[2]) - std::stod(o[2]));
        const std::vector<DrawnCircle> circles = DrawnCircles(main);
        const DrawnCircle* cylinder = nullptr;
        for (const DrawnCircle& c : circles)
          if (c.r > 2 && (!cylinder || c.r > cylinder->r)) cylinder = &c;
        ASSERT_NE(cylinder, nullptr) << main;
        EXPECT_NEAR(cylinder->r / crank, r / oa, 0.02 * r / oa) << main;
        const std::vector<Segment> steps = Steps(main);
        EXPECT_TRUE(LevelLineAt(steps, cylinder->x, cylinder->y + cylinder->r)) << "rod on top\n" << main;
        EXPECT_TRUE(LevelLineAt(steps, cylinder->x, cylinder->y - cylinder->r)) << "ground below\n" << main;
        const std::vector<std::string> strays = PictureStrays(main);
        EXPECT_TRUE(strays.empty()) << (strays.empty() ? "" : strays.front());
        ++read;
      }
  EXPECT_EQ(read, 36);
}

}  // namespace
