// Problem 18 of the "Статика" tab at levels 2 to 10: the couple on cylinder
// 1 as written, in every configuration: its arc and its head keep off every
// line that leaves axis 1 (the bar to cylinder 2, an angle mark's side);
// the force F's arrow keeps off every line but those at its own axle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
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

// F acts at axis 2 and is drawn level from it or onto it: its arrow crossed a
// block's slope and back face where the block stood higher than the axis.
TEST_F(TwoCylindersCoupleTest, TheForceKeepsOffTheGround) {
  StaticsHead(18, 10);
  for (int p1 = 1; p1 <= 10; ++p1) {
    SCOPED_TRACE("configuration " + std::to_string(p1));
    const StaticsWritten v = StaticsVariant(18, {p1, 1, 1, 1, 1, 1, 1}, 10);
    // The cylinders' rims, 24 across, about their axles.
    static const std::regex rim(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{ *24\}\})");
    std::vector<Vec2> axles;
    for (std::sregex_iterator i(v.main.begin(), v.main.end(), rim), e; i != e; ++i)
      axles.push_back({std::stod((*i)[1]), std::stod((*i)[2])});
    ASSERT_EQ(axles.size(), 2u);
    const std::vector<Drawn> arrows = OfKind(ReadPicture(v.main), Drawn::kVector);
    ASSERT_EQ(arrows.size(), 1u);
    const Drawn& f = arrows[0];
    const Vec2 tail{f.x, f.y}, head{f.x + f.dx * f.len, f.y + f.dy * f.len};
    // The lines that meet an axle (the bar, an angle mark's side) are not
    // in the way of a force applied there.
    const auto atAxle = [&axles](Vec2 p) {
      return std::ranges::any_of(axles, [&p](Vec2 a) { return Length(a, p) < 3; });
    };
    for (const Stroke& s : ReadStrokes(v.main)) {
      if (atAxle(s.from) || atAxle(s.to)) continue;
      for (int i = 0; i <= 40; ++i) {
        const Vec2 p = Along(tail, head, i / 40.0 * Length(tail, head));
        const double d = DistanceToSegment(p, s.from, s.to);
        EXPECT_GT(d, 1.5) << "F at " << p.x << "," << p.y << " on the line from " << s.from.x << ","
                          << s.from.y << " to " << s.to.x << "," << s.to.y;
        if (d <= 1.5) break;
      }
    }
  }
}

}  // namespace
