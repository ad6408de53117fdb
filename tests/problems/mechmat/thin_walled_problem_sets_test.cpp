// Whole problem sets of the thin-walled and prismatic section problems: every level, plain and
// named.
#include <gtest/gtest.h>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"

namespace {

TEST(ThinWalledProblemSetTest, EveryLevelPlainAndNamed) {
  ExpectEverySetSound(2, {19, 22, 27, 29}, [](const WholeSet& set) {
    const int pictures = CountOf(TexFile.Text(), "\\begin{picture}");
    EXPECT_EQ(pictures, 34);
    EXPECT_EQ(CountOf(TexFile.Text(), "\\end{picture}"), pictures);
    EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{tabular}"), 1);
    // Problem 29's level-1 generator fills a second answer table (the sectorial coordinates).
    const bool second = set.problem == 29 && set.level == 1;
    EXPECT_EQ(CountOf(AnswersFile2.Text(), "\\begin{tabular}"), second ? 1 : 0);
  });
}

}  // namespace
