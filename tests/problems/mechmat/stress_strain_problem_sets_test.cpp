// Whole problem sets of the rheological, plane-stress, beam, bar and shaft problem types.
#include <gtest/gtest.h>

#include <string>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"

namespace {

TEST(StressStrainProblemSetTest, ModelsPlaneStressBeamBarsAndShafts) {
  ExpectEverySetSound(2, {2, 3, 4, 16, 17, 18, 28}, [](const WholeSet& set) {
    const std::string& main = TexFile.Text();
    if (set.problem == 3) {
      // Level 1 shows the square element, every other level the triangular plate.
      EXPECT_EQ(CountOf(main, "\\newsavebox{\\telo}"), set.level == 1 ? 1 : 0);
      EXPECT_EQ(CountOf(main, "\\newsavebox{\\treug}"), set.level == 1 ? 0 : 1);
    }
    if (set.problem == 4) {
      // Level 1 asks for a slope or deflection, every other level for the
      // diagrams of the beam with overhangs.
      EXPECT_EQ(CountOf(main, "\\Delta\\varphi$ балки"), set.level == 1 ? 1 : 0);
      EXPECT_EQ(CountOf(main, "Построить эпюры моментов и перерезывающих сил в балке."),
                set.level == 1 ? 0 : 1);
    }
  });
}

}  // namespace
