// The bar between two walls: its figure drawn from the printed lengths and areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <string>

#include "problems/mechmat/clamped_stepped_bar.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class ClampedBarFigureTest : public StateTest {};

// The segments' drawn widths stand in the printed l1 : l2 : l3 and their
// heights in F1 : F2 : F3, for every length triple (p1..p3 run over their
// bounds; the areas' parameters follow them, so each area takes every value).
// The segments were drawn 40 units wide whatever the lengths.
TEST_F(ClampedBarFigureTest, SegmentsDrawnInThePrintedRatio) {
  // Below the floor of 20 units (no printed data comes there) a segment is
  // drawn at the floor and the others share the rest in their ratio.
  struct Case {
    std::array<int, 4> length;
    std::array<double, 4> joint;
  } const cases[] = {
      {{0, 2, 2, 2}, {0, 40, 80, 120}},      // equal lengths, as drawn before
      {{0, 2, 3, 2}, {0, 34.5, 85.5, 120}},  // 34.29 and 85.71 to the half unit
      {{0, 2, 4, 4}, {0, 24, 72, 120}},      // the narrowest the data gives
      {{0, 1, 10, 1}, {0, 20, 100, 120}},    // both ends floored
      {{0, 1, 10, 4}, {0, 20, 91.5, 120}},   // 100 left for 10 : 4
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampedBarJoints(c.length), c.joint)
        << c.length[1] << " " << c.length[2] << " " << c.length[3];
  }

  MechHead(17);
  static const std::regex block(R"(\\OliveGreen\{\\speh%\n(.*?)\}\\spe%)");
  static const std::regex point(R"(\\(?:mt|pp)\{([-\d.]+)\}\{([-\d.]+)\})");
  static const std::regex printed(R"(\$(l|F)_(\d)=(\d+)\$)");
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 10; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        const std::string text = MechVariant(17, {p1, p2, p3, 1, p3, p1, p2}).main;
        SCOPED_TRACE(::testing::Message() << "p1..p3 = " << p1 << " " << p2 << " " << p3);
        std::array<double, 4> length{}, area{}, width{}, height{};
        for (std::sregex_iterator i(text.begin(), text.end(), printed), end; i != end; ++i) {
          const int j = std::stoi((*i)[2]);
          ((*i)[1] == "l" ? length : area)[j] = std::stod((*i)[3]);
        }
        int j = 0;
        for (std::sregex_iterator i(text.begin(), text.end(), block), end; i != end; ++i) {
          const std::string path = (*i)[1];
          double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
          for (std::sregex_iterator k(path.begin(), path.end(), point); k != end; ++k) {
            const double x = std::stod((*k)[1]), y = std::stod((*k)[2]);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
          if (++j <= 3) width[j] = x1 - x0, height[j] = y1 - y0;
        }
        ASSERT_EQ(j, 3);
        for (int a = 1; a <= 3; ++a) {
          const int b = a % 3 + 1;
          ASSERT_GT(length[b] * area[b], 0);
          // Joints on the half unit: within 2% of the ratio.
          EXPECT_NEAR(width[a] / width[b], length[a] / length[b], 0.02 * length[a] / length[b])
              << "segments " << a << " and " << b;
          EXPECT_DOUBLE_EQ(height[a] / height[b], area[a] / area[b]);
        }
      }
    }
  }
}

}  // namespace
