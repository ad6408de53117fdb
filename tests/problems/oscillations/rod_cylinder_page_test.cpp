// Problem 9 as drawn, variant by variant: every mechanism and spring place
// read off its written page (rod_cylinder_drawing.h says how).
#include <string>

#include "shell/state.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/oscillations/rod_cylinder_drawing.h"

namespace {

class RodCylinderPageTest : public StateTest {};

// Every mechanism and spring place over a spread of masses and proportions.
TEST_F(RodCylinderPageTest, KeysFitTheDrawnMechanism) {
  OscHead(11, 9);
  int failures = 0;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p6 : {1, 6, 11, 24, 31})
        for (int p34 = 0; p34 < 4; ++p34) {
          if (failures >= 6) return;
          // P3 and P4 also size mechanism 3's wheels; P5 (the frequency) spread with them.
          const int p3 = 1 + 2 * (p34 % 2), p4 = 1 + 2 * (p34 / 2), p5 = p34 == 3 ? 5 : 12;
          SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3 << " " << p4
                                            << " " << p5 << " " << p6);
          const OscWritten page = OscVariant(11, 9, {p1, p2, p3, p4, p5, p6, 1});
          EXPECT_EQ(RodCylinderMechanismOnPage(page.main), p1);
          const std::string fault = RodCylinderKeyFault(p1, page.main, AnswerCells(page.ans));
          if (!fault.empty()) {
            ++failures;
            ADD_FAILURE() << fault << "\n" << page.ans;
          }
        }
}

}  // namespace
