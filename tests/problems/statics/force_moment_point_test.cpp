// Problem 23 of the "Статика" tab: the moment of a plane force about the origin.
#include "problems/statics/force_moment_point.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

class ForceMomentPointTest : public StaticsTest {};

TEST_F(ForceMomentPointTest, WorkedRowsAndArrowSlope) {
  StaticsHead(23);
  struct Case {
    StaticsParams p;
    std::vector<double> want;
    std::string arrow, arc;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, {-16, 12, -4}, "\\vector(4,3)", "tg$\\alpha = 3/4 $"},
      {{2, 1, 1, 1, 1, 1, 1}, {-12, 16, 4}, "\\vector(3,4)", "tg$\\alpha = 4/3 $"},
      {{1, 4, 4, 3, 2, 3, 1}, {72, -45, 27}, "\\vector(4,-3)", "3/4"},
      {{2, 2, 3, 1, 1, 1, 1}, {}, "\\vector(-3,-4)", "4/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    const StaticsWritten w = StaticsVariant(23, c.p);
    const std::vector<double> cells = CellNumbers(w.ans);
    ASSERT_EQ(cells.size(), 3u);
    for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(cells[i], c.want[i]);
    EXPECT_NE(w.main.find(c.arrow), std::string::npos);
    EXPECT_NE(w.main.find(c.arc), std::string::npos);
  }
}

// Varignon: the printed moments of the components add up to the cross
// product r x F built from the drawn quadrants and the slope.
TEST_F(ForceMomentPointTest, EverySetAgreesWithCrossProduct) {
  StaticsHead(23);
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 10; p5 += 3)
            for (int p6 = 1; p6 <= 10; p6 += 4) {
              SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5 << p6);
              const std::vector<double> cells =
                  CellNumbers(StaticsVariant(23, {p1, p2, p3, p4, p5, p6, 1}).ans);
              ASSERT_EQ(cells.size(), 3u);
              const double ang = (p3 * 90 - 45) * M_PI / 180;
              const double x = (std::cos((p2 * 90 - 45) * M_PI / 180) > 0 ? 1 : -1) * (p5 + 3);
              const double y = (std::sin((p2 * 90 - 45) * M_PI / 180) > 0 ? 1 : -1) * (p6 + 3);
              const double f = 5 * p4, t = p1 == 1 ? 0.75 : 4.0 / 3.0;
              const double fx = (std::cos(ang) > 0 ? 1 : -1) * f / std::sqrt(1 + t * t);
              const double fy = (std::sin(ang) > 0 ? 1 : -1) * f * t / std::sqrt(1 + t * t);
              EXPECT_NEAR(cells[2], x * fy - y * fx, 1e-9);
              EXPECT_NEAR(cells[0] + cells[1], cells[2], 1e-9);
              EXPECT_NEAR(cells[0], -y * fx, 1e-9);
            }
}

}  // namespace
