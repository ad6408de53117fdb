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
      // Only level 1 has a generator yet; the other levels are refused.
      EXPECT_EQ(set.level, 1);
      EXPECT_EQ(CountOf(main, "\\Delta\\varphi$ балки"), 1);
    }
  });
}

}  // namespace
