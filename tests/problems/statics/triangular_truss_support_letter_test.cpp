// Problem 6 of the "Статика" tab: the movable support's letter B as
// written stands by the support it names (its link from the node down to
// the base's ring, the base's hatching), not 12 units off beside the node
// and under the chord, 5 mm from the support, in every geometry and at
// every angle of the link.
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

class TriangularTrussSupportLetterTest : public StaticsTest {};

double BoxToSegment(const PlaceBox& box, Vec2 a, Vec2 b) {
  double best = 1e9;
  for (int k = 0; k <= 100; ++k) {
    const Vec2 p{a.x + (b.x - a.x) * k / 100, a.y + (b.y - a.y) * k / 100};
    best = std::min(best, std::hypot(std::max({box.x0 - p.x, 0.0, p.x - box.x1}),
                                     std::max({box.y0 - p.y, 0.0, p.y - box.y1})));
  }
  return best;
}

TEST_F(TriangularTrussSupportLetterTest, BStandsByItsSupport) {
  StaticsHead(6);
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 : {1, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "P = " << p1 << " " << p2 << " " << p3 << " " << p4
                                            << " " << p5);
            const StaticsWritten v = StaticsVariant(6, {p1, p2, p3, p4, p5, 10, 1});
            // The link: from a ring on the chord to the one ring under it.
            std::vector<Vec2> chord, under;
            for (const Drawn& d : OfKind(ReadPicture(v.main), Drawn::kCircle)) {
              if (std::fabs(d.y - 10) < 0.01) chord.push_back({d.x, d.y});
              if (d.y < 9) under.push_back({d.x, d.y});
            }
            ASSERT_EQ(under.size(), 1u);
            const Vec2 base = under[0];
            Vec2 node{1e9, 1e9};
            for (const Vec2& c : chord) {
              if (Length(c, base) < Length(node, base)) node = c;
            }
            // The base's hatching: "\strichd{n}", n strokes 2 apart rightwards
            // from its point (the one by the base's ring).
            const std::regex hatch(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\strichd\{(\d+)\}\})");
            Vec2 from{1e9, 1e9}, to{1e9, 1e9};
            for (std::sregex_iterator m(v.main.begin(), v.main.end(), hatch), e; m != e; ++m) {
              const Vec2 at{std::stod((*m)[1]), std::stod((*m)[2])};
              if (Length(at, base) < Length(from, base)) from = at, to = {at.x + 2 * std::stod((*m)[3]), at.y};
            }
            ASSERT_LT(Length(from, base), 5) << "no hatching by the base";
            const auto b = PutTextBoxes(v.main, R"(\\scriptsize \\Brown\{\$B\$\})");
            ASSERT_EQ(b.size(), 1u);
            const double d = std::min(BoxToSegment(b[0].second, node, base), BoxToSegment(b[0].second, from, to));
            // By it (within 2 mm), and clear of it by more than a hairline.
            EXPECT_LT(d, 6) << "B " << d << " units from its support";
            EXPECT_GT(d, 1.5) << "B " << d << " units from its support";
          }
}

}  // namespace
