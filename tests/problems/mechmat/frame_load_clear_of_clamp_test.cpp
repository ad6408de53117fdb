// The frame by joint rotations (problem 12 of the "Механика материалов"
// tab), read on the written picture: no arrow of a distributed load lies
// along a clamp's wall (the top arrow of a load on an upward column stood
// on the clamp's line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using statics_test::Drawn;

class FrameLoadClearOfClampTest : public StateTest {};

// "" when every arrow parallel to a clamp's wall keeps 1.5 units off it,
// else the first that does not. A wall runs 8 units either side of its node,
// across the bar it holds.
std::string ArrowOnAClampsWall(const std::string& box) {
  const std::vector<Drawn> items = statics_test::ReadPicture(box);
  for (const Drawn& clamp : statics_test::OfKind(items, Drawn::kBox)) {
    if (clamp.name.find("zadelka") == std::string::npos) continue;
    // The wall of "zadelka" and "upzadelka" lies along x, the others' along y.
    const bool alongX = clamp.name == "zadelka" || clamp.name == "upzadelka";
    for (const Drawn& v : statics_test::OfKind(items, Drawn::kVector)) {
      if ((alongX ? v.dy : v.dx) != 0) continue;
      const double across = alongX ? v.y - clamp.y : v.x - clamp.x;
      const double from = alongX ? v.x : v.y, to = from + (alongX ? v.dx : v.dy) * v.len;
      const double mid = alongX ? clamp.x : clamp.y;
      if (std::abs(across) < 1.5 && std::max(from, to) > mid - 8 && std::min(from, to) < mid + 8) {
        return "arrow at " + std::to_string(v.x) + "," + std::to_string(v.y) + " on " + clamp.name;
      }
    }
  }
  return "";
}

// Every arrangement of the bars and supports with a distributed load on
// each bar that can carry one, and the ticket an eye sample found.
TEST_F(FrameLoadClearOfClampTest, NoLoadArrowLiesOnAClampsWall) {
  MechHead(12);
  std::vector<MechParams> cases = {{5, 16, 1, 2, 1, 2, 1}};
  // The second parameter's base-4 digits give bars 1..3 their loads:
  // 1 + 4 + 16 = 21 loads all three with q.
  for (int p1 = 1; p1 <= 8; ++p1)
    for (int p7 = 1; p7 <= 4; ++p7)
      for (int p2 : {1, 4, 16, 21}) cases.push_back({p1, p2, 1 + p1 % 3, 2, 1 + p7 % 4, 1 + p1 % 4, p7});
  int loads = 0;
  for (const MechParams& p : cases) {
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4
                                      << " " << p.p5 << " " << p.p6 << " " << p.p7);
    const std::string main = MechVariant(12, p).main;
    loads += main.find("$q$") != std::string::npos;
    EXPECT_EQ(ArrowOnAClampsWall(main), "") << main;
  }
  EXPECT_GT(loads, 64);
}

}  // namespace
