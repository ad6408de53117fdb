// Problem 18 of the "Статика" tab at levels 2 to 10: the couple on cylinder
// 1 as written, in every configuration: its arc and its head keep off every
// line that leaves axis 1 (the bar to cylinder 2, an angle mark's side).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::Vec2;

class TwoCylindersCoupleTest : public StaticsTest {};

TEST_F(TwoCylindersCoupleTest, TheCoupleKeepsOffTheLinesAtItsAxle) {
  StaticsHead(18, 10);
  for (int p1 = 1; p1 <= 10; ++p1) {
    SCOPED_TRACE("configuration " + std::to_string(p1));
    const StaticsWritten v = StaticsVariant(18, {p1, 1, 1, 1, 1, 1, 1}, 10);
    const std::vector<Drawn> items = ReadPicture(v.main);
    const std::vector<Stroke> strokes = ReadStrokes(v.main);
    int couples = 0;
    for (const Drawn& d : OfKind(items, Drawn::kBox)) {
      const SavedCouple c = SavedCoupleNamed(d.name);
      if (c.sense == 0) continue;
      ++couples;
      const Vec2 axle{d.x, d.y};
      std::vector<Stroke> leaving;
      for (const Stroke& s : strokes) {
        const double near = std::min(Length(s.from, axle), Length(s.to, axle));
        if (near < 2.5 && Length(s.from, s.to) > c.r + 2) leaving.push_back(s);
      }
      EXPECT_GE(leaving.size(), 1u) << "no bar leaves the couple's axle";
      const auto at = [&](double degrees) {
        return Vec2{axle.x + c.r * std::cos(degrees * kDegree),
                    axle.y + c.r * std::sin(degrees * kDegree)};
      };
      for (const Stroke& s : leaving) {
        // The arc clear of the line by more than the bar's half width, the
        // head (about 2 units long and wide) by more than its size.
        for (double t = c.a; t <= c.b; t += 1) {
          EXPECT_GT(DistanceToSegment(at(t), s.from, s.to), 1.2)
              << d.name << " at " << t << " degrees on the line to " << s.to.x << "," << s.to.y;
        }
        EXPECT_GT(DistanceToSegment(at(c.Head()), s.from, s.to), 3.5)
            << d.name << "'s head on the line to " << s.to.x << "," << s.to.y;
      }
    }
    EXPECT_EQ(couples, 1);
  }
}

}  // namespace
