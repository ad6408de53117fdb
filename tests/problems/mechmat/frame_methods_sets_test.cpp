// Problems 5, 12, 14 and 38 of the "Механика материалов" tab as whole sets at
// every level, plain and named.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

namespace {

class FrameMethodsSetsTest : public StateTest {};

TEST_F(FrameMethodsSetsTest, AreRoutedAtEveryLevel) {
  const std::vector<int> routed = RoutedProblems(2);
  for (int index : {5, 12, 14, 38}) {
    EXPECT_NE(std::find(routed.begin(), routed.end(), index), routed.end()) << index;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(2, index, level));
  }
}

TEST_F(FrameMethodsSetsTest, EveryVariantIsBuiltAndTheDocumentsAreSound) {
  ExpectEverySetSound(2, {5, 12, 14, 38}, [](const WholeSet& set) {
    EXPECT_EQ(CountOf(TexFile.Text(), "*************"), 0);
    EXPECT_EQ(CountOf(TexFile.Text(), "\\begin{picture}"), 34);
    // Problem 5's second table starts anew after 17 rows; the others keep one
    // table per answer file (problem 14 has no second one).
    const int second = set.problem == 5 ? 2 : (set.problem == 14 ? 0 : 1);
    EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{tabular}"), 1);
    EXPECT_EQ(CountOf(AnswersFile2.Text(), "\\begin{tabular}"), second);
    EXPECT_EQ(CountOf(AnswersFile2.Text(), "\\end{tabular}"), second);
  });
}

}  // namespace
