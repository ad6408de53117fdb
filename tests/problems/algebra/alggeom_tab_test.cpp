// The "Алгебра, геометрия" tab: its routing and every routed problem as a
// whole set at every level, plain and named.
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class AlgGeomTabTest : public AlgGeomTest {};

TEST_F(AlgGeomTabTest, IndexesOutsideTheTableWriteNothing) {
  for (int index : {0, 24, 41, 255}) {
    SCOPED_TRACE(index);
    const AlgWritten head = Head(index);
    const AlgWritten variant = Variant(index, {});
    EXPECT_EQ(head.main + head.ans + variant.main + variant.ans, "");
  }
}

TEST_F(AlgGeomTabTest, RoutedProblems) {
  EXPECT_EQ(RoutedProblems(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 11}));
  for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(3, 11, level));
}

// Problems 3 and 11 share one generator: the order of the system is the kind.
TEST_F(AlgGeomTabTest, ElevenIsTheSystemOfOrderFour) {
  struct Case {
    int index;
    const char* statement;
    int xCells, equations;
  } const cases[] = {
      {3, "трех линейных уравнений с тремя", 3, 3},
      {11, "четырех линейных уравнений с четырьмя", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const AlgWritten head = Head(c.index);
    EXPECT_NE(head.main.find(c.statement), std::string::npos);
    EXPECT_EQ(CountOf(head.ans, "&$x_"), c.xCells);
    const AlgWritten v = Variant(c.index, {9, 14, 6, 11, 3});
    EXPECT_EQ(static_cast<int>(ReadEquations(v.main).size()), c.equations);
    EXPECT_EQ(CountOf(v.ans, "&"), c.xCells + 1);
  }
}

// The determinant problems ask for determinants, whatever an earlier user of
// the shared routine left; they leave it answering determinants.
TEST_F(AlgGeomTabTest, DeterminantProblemsSetTheSignMode) {
  for (int index : {1, 3, 11}) {
    SCOPED_TRACE(index);
    DetPermFlag = 0;
    Variant(index, {5, 6, 7, 8, 2});
    EXPECT_EQ(DetPermFlag, 1);
  }
  DetPermFlag = 0;
  // Rows (-2 -1 5 -2), (-4 -8 2 -2), (-1 2 1 -2), (-1 5 3 -1): det -120, permanent not.
  Level = 2;
  EXPECT_EQ(Variant(1, {1, 3, 1, 4, 1}).ans, " 1&      166&     -120");
}

TEST_F(AlgGeomTabTest, EveryRoutedProblemMakesSoundSets) {
  ExpectEverySetSound(3, {1, 2, 3, 4, 5, 6, 11}, [](const WholeSet& set) {
    // The header row and one answer row per variant, the student's name
    // closing it in named sets.
    EXPECT_EQ(CountOf(AnswersFile.Text(), set.named ? "\\small Студент " : " \\\\"),
              set.named ? 34 : 35);
  });
}

}  // namespace
