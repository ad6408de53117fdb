// "Кинематика" 27 as a run writes it: the floor the disk rolls on stands
// under the disk's contact point and no bar runs through its ground or
// hatching (rod DA from the centre down to A below the floor went through
// the floor's right end: P = 6 5 1 1 2 1 2); the x axis runs across no
// support but through its hinge (it ran through the legs of C's, C just
// over the axis: P = 2 5 4 2 2 1 3).
#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class RollingFloorTest : public StateTest {};

// Calls f with the picture of every scheme, size and sign as a run writes
// it (P7 picks the given quantity only).
template <typename F>
void ForEachPicture(F f) {
  KinHead(27);
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 2; ++p5)
            for (int p6 = 1; p6 <= 2; ++p6) {
              SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3 << " " << p4
                                                << " " << p5 << " " << p6 << " 1");
              const std::string main = TabVariantAsRun(6, 27, {p1, p2, p3, p4, p5, p6, 1}).main;
              f(main.substr(0, main.find("\\end{picture}")));
            }
}

TEST_F(RollingFloorTest, NoBarThroughTheFloorUnderTheDisk) {
  static const std::regex disk(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{([1-9]\d+)\}\})");
  static const std::regex saved(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\osnclndrsml\}\})");
  int moved = 0;
  ForEachPicture([&](const std::string& main) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, disk));
    const double cx = std::stod(m[1]);
    // The floor: the saved ground, 24 long.
    ASSERT_TRUE(std::regex_search(main, m, saved)) << "no floor under the disk";
    const std::vector<std::array<double, 4>> floor =
        HatchStrokes("\\put(" + m[1].str() + "," + m[2].str() + "){\\strichd{12}}");
    moved += std::fabs(std::stod(m[1]) - (cx - 12)) > 0.01;
    double from = 1e9, to = -1e9;
    for (const auto& s : floor) {
      from = std::min({from, s[0], s[2]}), to = std::max({to, s[0], s[2]});
    }
    EXPECT_GE(cx - from, 3) << "the floor ends under the disk";
    EXPECT_GE(to - cx, 3) << "the floor ends under the disk";
    for (const auto& b : BarStrokes(main)) {
      for (const auto& s : floor) {
        const PlaceBox stroke{std::min(s[0], s[2]), std::min(s[1], s[3]), std::max(s[0], s[2]),
                              std::max(s[1], s[3])};
        // A bar 1pt wide, a stroke 0.3 to 0.4pt: their ink apart.
        EXPECT_GE(SegmentBoxDistance(b[0], b[1], b[2], b[3], stroke), 0.8)
            << "bar " << b[0] << "," << b[1] << " - " << b[2] << "," << b[3]
            << " through the floor at " << s[0] << "," << s[1];
      }
    }
  });
  EXPECT_GT(moved, 0);
}

TEST_F(RollingFloorTest, XAxisAcrossNoSupport) {
  static const std::regex start(R"(\\mt\{0\}\{(-?[\d.]+)\}\\pp\{[\d.]+\}\{(-?[\d.]+)\})");
  int gaps = 0;
  ForEachPicture([&](const std::string& main) {
    // The x axis: the level line from the picture's x = 0, in one
    // or more pieces at that height.
    std::string y;
    for (std::sregex_iterator it(main.begin(), main.end(), start), end; it != end; ++it) {
      if ((*it)[1] == (*it)[2]) y = (*it)[1];
    }
    ASSERT_FALSE(y.empty()) << "no x axis";
    const double axis = std::stod(y);
    const std::regex piece(R"(\\mt\{(-?[\d.]+)\}\{)" + y + R"(\}\\pp\{(-?[\d.]+)\}\{)" + y + "\\}");
    std::vector<std::array<double, 2>> pieces;
    for (std::sregex_iterator it(main.begin(), main.end(), piece), end; it != end; ++it) {
      pieces.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    gaps += pieces.size() > 1;
    for (const PutBox& b : PutBoxes(main)) {
      if (b.name != "hing" || std::fabs(b.y - axis) < 1) continue;
      // The support's ring, legs and ground: 8 to either side,
      // 10.5 under the hinge and 1.5 over it, with half a unit.
      if (axis < b.y - 11 || axis > b.y + 2) continue;
      for (const auto& [from, to] : pieces) {
        EXPECT_TRUE(std::max(from, to) < b.x - 8.5 || std::min(from, to) > b.x + 8.5)
            << "the axis from " << from << " to " << to << " at " << axis << " across the hing at "
            << b.x << "," << b.y;
      }
    }
  });
  EXPECT_GT(gaps, 0);
}

}  // namespace
