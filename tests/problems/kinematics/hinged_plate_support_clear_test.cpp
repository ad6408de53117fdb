// "Кинематика" 35 about y as written: O printed just in front of the y axis
// is drawn just over it, and its support keeps clear of the dashed axis of
// rotation that runs along that axis to its bearing (it stood on the axis
// or across it: P = 6 2 1 36 13 60 2, 6 1 1 36 21 4 2, 6 1 1 5 7 5 1).
#include <cmath>
#include <regex>
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class HingedPlateSupportTest : public StateTest {};

// Every layout about y whose O the data put in front of the axis: schemes 4
// and 6, both positions and both angles, the sizes and O's place by the
// bits of P4..P6 that set them.
TEST_F(HingedPlateSupportTest, SupportOfOClearOfTheAxisOfRotation) {
  static const std::regex axis(
      R"(\\spehh\\multiput\((-?[\d.]+),(-?[\d.]+)\)\((-?[\d.]+),0\)\{(\d+)\}\{\\mt\{0\}\{0\}\\pp\{([\d.]+)\}\{0\}\})");
  static const std::regex origin(R"(\$O\((-?\d+),)");
  KinHead(35);
  int inFront = 0;
  for (int p1 : {4, 6}) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int p7 = 1; p7 <= 2; ++p7) {
        for (int p4 : {5, 36, 60}) {
          for (int p5 = 1; p5 <= 64; ++p5) {
            for (int p6 : {4, 5, 13, 36, 60, 63}) {
              const KinParams p{p1, 1, p3, p4, p5, p6, p7};
              const std::string main = KinVariant(35, p).main;
              std::smatch m;
              ASSERT_TRUE(std::regex_search(main, m, origin));
              if (std::stoi(m[1]) >= 0) continue;
              ++inFront;
              SCOPED_TRACE("P " + std::to_string(p1) + " 1 " + std::to_string(p3) + " " + std::to_string(p4) + " " +
                           std::to_string(p5) + " " + std::to_string(p6) + " " + std::to_string(p7));
              ASSERT_TRUE(std::regex_search(main, m, axis));
              const double from = std::stod(m[1]), y = std::stod(m[2]);
              const double to = from + (std::stoi(m[4]) - 1) * std::stod(m[3]) + std::stod(m[5]);
              for (const PutBox& b : PutBoxes(main)) {
                for (const auto* boxes : {&SupportBodies(), &SupportGrounds()}) {
                  const auto it = boxes->find(b.name);
                  if (it == boxes->end()) continue;
                  const InkBox ink{b.x + it->second.x0, b.y + it->second.y0, b.x + it->second.x1, b.y + it->second.y1};
                  EXPECT_FALSE(BoxesMeet(ink, {from, y, to, y}, 1))
                      << b.name << " at " << b.x << "," << b.y << ", axis to " << to;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(inFront, 0);
}

}  // namespace
