// Frame by the displacement method: equilibrium over every parameter tuple,
// the load placement rules and the written texts.
#include "problems/mechmat/frame_displacement.h"

#include <cmath>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class FrameDisplacementTest : public StateTest {};

TEST_F(FrameDisplacementTest, EveryParameterTupleBalancesTheFrame) {
  int tuples = 0;
  double worst = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 8; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p6 = 1; p6 <= 5; ++p6)
              for (int p7 = 1; p7 <= 8; ++p7) {
                // The solver takes no arguments and reads the parameters set here, so this call
                // has to come before it in every pass.
                SetMechVariant({p1, p2, p3, p4, p5, p6, p7});
                const FrameDisplacementResult r = SolveFrameFromParams();
                ++tuples;
                worst = std::fmax(worst, std::fabs(r.residual));
                // The first unbalanced tuple ends the whole sweep, as a failed ASSERT below also
                // does, so one broken formula does not print thousands of failures.
                if (std::fabs(r.residual) > 1e-8) {
                  ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << p6 << p7 << ": " << r.residual;
                  return;
                }
                // The reactions also carry the loads' resultant.
                const double rx = r.horizontal[0] + r.horizontal[1] + r.horizontal[2];
                const double ry = r.vertical[0] + r.vertical[1] + r.vertical[2];
                // Reactions and loads share one sign convention, so they cancel: a load_x of 10
                // needs horizontal reactions summing to -10.
                ASSERT_NEAR(rx + r.load_x, 0, 1e-9) << p1 << p2 << p3 << p4 << p5 << p6 << p7;
                ASSERT_NEAR(ry + r.load_y, 0, 1e-9) << p1 << p2 << p3 << p4 << p5 << p6 << p7;
                // Diagonal stiffness coefficients of a stable frame are positive, since a unit
                // displacement is resisted along itself.
                ASSERT_GT(r.r11, 0);
                ASSERT_GT(r.r22, 0);
              }
  // 3 * 8 * 3 * 5 * 5 * 5 * 8 = 72000, so a changed loop range shows up here.
  EXPECT_EQ(tuples, 72000);
  EXPECT_LT(worst, 1e-8);
}

}  // namespace
