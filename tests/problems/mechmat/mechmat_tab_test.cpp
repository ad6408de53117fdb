// The "Механика материалов" tab: its routing and every routed problem as a
// whole set at every level, plain and named.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class MechMatTabTest : public StateTest {};

TEST_F(MechMatTabTest, IndexesOutsideTheTableWriteNothing) {
  for (int index : {0, 40, 41, 100, 255}) {
    SCOPED_TRACE(index);
    const MechWritten head = MechHead(index);
    const MechWritten variant = MechVariant(index, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(head.main + head.ans + head.ans2 + variant.main + variant.ans + variant.ans2, "");
  }
}

TEST_F(MechMatTabTest, ArchesShareOneGeneratorToldApartByTheKind) {
  const MechWritten three = MechHead(15);
  const MechWritten two = MechHead(20);
  EXPECT_NE(three.main.find("трехшарнирной арке"), std::string::npos);
  EXPECT_NE(two.main.find("двухшарнирной арке"), std::string::npos);
  EXPECT_NE(three.ans2.find(R"(\mc{$ V_A$})"), std::string::npos);
  EXPECT_NE(two.ans2.find(R"(\mc{$EJ\delta_{11}$})"), std::string::npos);
  // The crown: a hinge circle for three hinges, the arch drawn through for two.
  EXPECT_NE(three.main.find(R"(\put(50,35){\CR})"), std::string::npos);
  EXPECT_NE(two.main.find(R"(\mt{48.5}{35}\pp{51.5}{35})"), std::string::npos);
}

TEST_F(MechMatTabTest, FramesBeamAndArchesAreRouted) {
  const std::vector<int> routed = RoutedProblems(2);
  for (int index : {1, 10, 15, 20, 21}) {
    EXPECT_NE(std::find(routed.begin(), routed.end(), index), routed.end()) << index;
  }
}

TEST_F(MechMatTabTest, EveryRoutedProblemMakesSoundSets) {
  ExpectEverySetSound(2, {1, 10, 15, 20, 21}, [](const WholeSet& set) {
    // Every variant draws its answer diagrams (problem 1 answers in tables).
    if (set.problem != 1) {
      EXPECT_GE(CountOf(AnswersFile.Text(), "\\begin{picture}"), 34);
    }
    // Problem 10 opens only its second answer table.
    if (set.problem == 10) {
      EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{tabular}"), 0);
    }
    EXPECT_EQ(CountOf(TexFile.Text(), "*************"), 0);
  });
}

}  // namespace
