// Problems 31 to 34 of the "Механика материалов" tab and problem 18 of the
// "Логика и вероятность" tab as whole sets at every level, plain and named.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

namespace {

class StabilitySetsTest : public StateTest {};

TEST_F(StabilitySetsTest, AreRoutedAtEveryLevel) {
  const std::vector<int> mechmat = RoutedProblems(2), logic = RoutedProblems(9);
  for (int index : {31, 32, 33, 34}) {
    EXPECT_NE(std::find(mechmat.begin(), mechmat.end(), index), mechmat.end()) << index;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(2, index, level));
  }
  EXPECT_NE(std::find(logic.begin(), logic.end(), 18), logic.end());
  for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(9, 18, level));
}

TEST_F(StabilitySetsTest, EveryVariantIsBuiltAndTheDocumentsAreSound) {
  ExpectEverySetSound(2, {31, 32, 33, 34}, [](const WholeSet& set) {
    // Each variant's own pictures, besides the saveboxes of the heads.
    const int pictures = set.problem == 32 ? 68 : 34;
    const int boxes = set.problem == 33 ? 9 : (set.problem == 34 ? 6 : 0);
    EXPECT_EQ(CountOf(TexFile.Text(), "\\begin{picture}"), pictures + boxes);
    EXPECT_EQ(CountOf(AnswersFile2.Text(), "\\begin{tabular}"), set.problem == 34 ? 1 : 0);
  });
}

TEST_F(StabilitySetsTest, LogicTabSetsCarryTheRandomLength) {
  ExpectEverySetSound(9, {18}, [](const WholeSet&) {
    EXPECT_EQ(CountOf(TexFile.Text(), "$l=["), 34);
    EXPECT_EQ(CountOf(TexFile.Text(), "\\parbox[b]{99pt}"), 0);
  });
}

}  // namespace
