// "Кинематика" 35 about y as written: O printed just in front of the y axis
// is drawn just over it, and its support keeps clear of the dashed axis of
// rotation that runs along that axis to its bearing (it stood on the axis
// or across it: P = 6 2 1 36 13 60 2, 6 1 1 36 21 4 2, 6 1 1 5 7 5 1); O on
// the axis ends the shaft at its ring.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class HingedPlateSupportTest : public StateTest {};

const std::regex kShaft(
    R"(\\spehh\\multiput\((-?[\d.]+),(-?[\d.]+)\)\((-?[\d.]+),0\)\{(\d+)\}\{\\mt\{0\}\{0\}\\pp\{([\d.]+)\}\{0\}\})");

// The dashed shaft of the axis of rotation about y: from, to, at height y.
struct Shaft {
  double from = 0, to = 0, y = 0;
};
Shaft ReadShaft(const std::string& main) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(main, m, kShaft)) << main;
  if (m.empty()) return {};
  const double from = std::stod(m[1]);
  return {from, from + (std::stoi(m[4]) - 1) * std::stod(m[3]) + std::stod(m[5]), std::stod(m[2])};
}

// Calls f(params, printed x of O, written variant) for every layout about y:
// schemes 2, 4 and 6, both positions and both angles, the sizes and O's
// place by the bits of P4..P6 that set them.
template <typename F>
void ForEachLayoutAboutY(F f) {
  static const std::regex origin(R"(\$O\((-?\d+),)");
  KinHead(35);
  for (int p1 : {2, 4, 6}) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int p7 = 1; p7 <= 2; ++p7) {
        for (int p4 : {5, 36, 60}) {
          for (int p5 = 1; p5 <= 64; ++p5) {
            for (int p6 : {4, 5, 13, 36, 60, 63}) {
              const KinParams p{p1, 1, p3, p4, p5, p6, p7};
              const std::string main = KinVariant(35, p).main;
              std::smatch m;
              ASSERT_TRUE(std::regex_search(main, m, origin));
              SCOPED_TRACE("P " + std::to_string(p1) + " 1 " + std::to_string(p3) + " " + std::to_string(p4) + " " +
                           std::to_string(p5) + " " + std::to_string(p6) + " " + std::to_string(p7));
              f(std::stoi(m[1]), main);
            }
          }
        }
      }
    }
  }
}

// O printed in front of the axis: its support keeps clear of the shaft.
TEST_F(HingedPlateSupportTest, SupportOfOClearOfTheAxisOfRotation) {
  int inFront = 0;
  ForEachLayoutAboutY([&](int printedX, const std::string& main) {
    if (printedX >= 0) return;
    ++inFront;
    const Shaft shaft = ReadShaft(main);
    for (const PutBox& b : PutBoxes(main)) {
      for (const auto* boxes : {&SupportBodies(), &SupportGrounds()}) {
        const auto it = boxes->find(b.name);
        if (it == boxes->end()) continue;
        const InkBox ink{b.x + it->second.x0, b.y + it->second.y0, b.x + it->second.x1,
                         b.y + it->second.y1};
        EXPECT_FALSE(BoxesMeet(ink, {shaft.from, shaft.y, shaft.to, shaft.y}, 1))
            << b.name << " at " << b.x << "," << b.y << ", axis to " << shaft.to;
      }
    }
  });
  EXPECT_GT(inFront, 0);
}

// O on the axis (printed x = 0) or just behind it, where the shaft reaches
// it: the shaft stops at O's ring and no bearing stands past O. It ran on through the
// ring into a bearing beyond O (P = 2 1 2 .. with O(0, 9, 0)), as if O
// were threaded on the turning shaft.
TEST_F(HingedPlateSupportTest, ShaftStopsAtTheRingOfOOnTheAxis) {
  static const std::regex bearing(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strich[ud]\{)");
  constexpr double kRing = 1.5, kGrazes = 3.5;
  int onAxis = 0;
  ForEachLayoutAboutY([&](int printedX, const std::string& main) {
    const Shaft shaft = ReadShaft(main);
    double ox = 0, oy = 0;
    for (const PutBox& b : PutBoxes(main)) {
      if (b.name.find("hing") != std::string::npos) ox = b.x, oy = b.y;
    }
    const double nearest = std::hypot(ox - std::clamp(ox, shaft.from, shaft.to), oy - shaft.y);
    if (nearest >= kGrazes) return;
    onAxis += printedX == 0;
    // The shaft ends at the ring, neither through it nor short of it.
    EXPECT_LE(shaft.to, ox - kRing + 0.1) << "O at " << ox << "," << oy;
    EXPECT_GE(shaft.to, ox - kGrazes) << "O at " << ox << "," << oy;
    const std::string picture = main.substr(0, main.find("\\end{picture}"));
    for (std::sregex_iterator it(picture.begin(), picture.end(), bearing), end; it != end; ++it) {
      EXPECT_LT(std::stod((*it)[1]), ox - kRing) << "a bearing past O at " << ox;
    }
  });
  EXPECT_GT(onAxis, 0);
}

}  // namespace
