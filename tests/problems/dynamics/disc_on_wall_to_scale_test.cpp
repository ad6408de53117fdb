// Problem 13 of the "Динамика" tab, the block joined by the rod AB to the
// centre of a disc rolling on a wall: the written figure draws the disc's
// radius to AB as printed (it was a fixed 21 against a rod of 50 or 67, a
// 1 m disc on a 2 m rod drawn 0.63 m), rolling on its wall, with the rod's
// couple M2 on the rod and clear of the disc, over every size, angle and
// mirror.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class DiscOnWallTest : public StateTest {};

TEST_F(DiscOnWallTest, DiscAndRodDrawnAsPrinted) {
  DynamicsHead(13);
  static const std::regex couple(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\(MomentLT|rtmoment)[pm]\}\})");
  std::set<std::tuple<double, double, double, bool>> seen;  // r, L, sin α, mirrored
  for (int p3 : {1, 5}) {
    for (int p4 = 1; p4 <= 2; ++p4) {
      for (int p7 = 0; p7 < 64; ++p7) {
        const VariantParams p{7, 2, p3, p4, 6, 2, p7};
        SCOPED_TRACE(Trace(p));
        TexFile.OpenMemory();
        AnswersFile.OpenMemory();
        AnswersFile2.OpenMemory();
        const std::string main = DynamicsVariant(13, p).main;
        const double r = NumberAfter(main, "К диску радиуса "), L = NumberAfter(main, "длиной $");
        const double sine = NumberAfter(main, "\\sin\\alpha=");
        if (!seen.insert({r, L, sine, p3 >= 5}).second) continue;
        EXPECT_TRUE(FigureProblems(main).empty()) << main;
        const std::string figure = FigureOf(main);
        const Drawing d = ReadDrawing(figure);
        ASSERT_EQ(d.circles.size(), 1u) << figure;
        ASSERT_EQ(d.joints.size(), 2u) << figure;
        const Drawing::Circle disc = d.circles[0];
        const Drawing::Point B = d.joints[0], A = d.joints[1];
        ASSERT_NEAR(Distance(B.x, B.y, disc.x, disc.y), 0, 0.1) << figure;
        const double ab = Distance(A.x, A.y, B.x, B.y);
        EXPECT_NEAR(disc.d / 2 / ab, r / L, 0.03 * r / L) << figure;
        EXPECT_NEAR(std::asin((B.y - A.y) / ab), std::asin(sine), 0.02) << figure;
        EXPECT_GE(Contacts(d, disc), 1) << "the disc off its wall\n" << figure;
        // The couple's arc about a point of the rod, off the disc: the macro
        // file draws it of radius 8 over 70..200 degrees (MomentLT) or
        // -20..110 (rtmoment).
        std::smatch m;
        ASSERT_TRUE(std::regex_search(figure, m, couple)) << figure;
        const double cx = std::stod(m[1]), cy = std::stod(m[2]);
        EXPECT_LT(DistanceToSegment(cx, cy, {A.x, A.y, B.x, B.y}), 0.5) << figure;
        const int from = m[3] == "MomentLT" ? 70 : -20;
        for (int t = from; t <= from + 130; t += 5) {
          const double x = cx + 8 * std::cos(t * M_PI / 180), y = cy + 8 * std::sin(t * M_PI / 180);
          EXPECT_GT(Distance(x, y, B.x, B.y), disc.d / 2 + 1) << t << "\n" << figure;
        }
      }
    }
  }
  EXPECT_EQ(seen.size(), 16u);  // 4 sizes, 2 angles, plain and mirrored
}

}  // namespace
