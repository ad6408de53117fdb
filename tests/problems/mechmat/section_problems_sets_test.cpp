// Problems 6, 11, 30 and 36 of the "Механика материалов" tab as whole sets at
// every level, plain and named (problem 29 with the thin-walled sets).
#include <algorithm>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

namespace {

class SectionProblemsSetsTest : public StateTest {};

TEST_F(SectionProblemsSetsTest, AreRoutedAtEveryLevel) {
  const std::vector<int> routed = RoutedProblems(2);
  for (int index : {6, 11, 29, 30, 36}) {
    EXPECT_NE(std::find(routed.begin(), routed.end(), index), routed.end()) << index;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(2, index, level));
  }
}

TEST_F(SectionProblemsSetsTest, EveryVariantIsBuiltAndTheDocumentsAreSound) {
  ExpectEverySetSound(2, {6, 11, 30, 36}, [](const WholeSet& set) {
    const std::string& main = TexFile.Text();
    const int boxes = set.problem == 11 ? 1 : 0;  // the cube's savebox
    EXPECT_EQ(CountOf(main, "\\begin{picture}"), 34 + boxes);
    EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{tabular}"), 1);
    if (set.problem == 30) {
      EXPECT_EQ(CountOf(main, "\\input{ris1.txt}"), 1);
    }
    if (set.problem == 36) {
      EXPECT_EQ(CountOf(main, "\\hfill\\parbox[b]{40pt}{"), 34);
    }
  });
}

}  // namespace
