// Whole problem sets of the thin-walled and prismatic section problems: every level, plain and
// named.
#include <gtest/gtest.h>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"

namespace {

TEST(ThinWalledProblemSetTest, EveryLevelPlainAndNamed) {
  ExpectEverySetSound(2, {19, 22, 27, 29}, [](const WholeSet& set) {
    // Problem 29 has its own generator at level 1, which is not here yet: that
    // level is refused.
    EXPECT_FALSE(set.problem == 29 && set.level == 1);
    const int pictures = CountOf(TexFile.Text(), "\\begin{picture}");
    EXPECT_EQ(pictures, 34);
    EXPECT_EQ(CountOf(TexFile.Text(), "\\end{picture}"), pictures);
    EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{tabular}"), 1);
  });
}

}  // namespace
