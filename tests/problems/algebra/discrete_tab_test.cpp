// The "Дискр. матем." tab: its routing and every problem as a whole set at
// every level, plain and named.
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

class DiscreteTabTest : public DiscreteTest {};

TEST_F(DiscreteTabTest, IndexesOutsideTheTableWriteNothing) {
  for (int index : {0, 18, 41, 255}) {
    SCOPED_TRACE(index);
    const DiscreteWritten head = Head(index);
    const DiscreteWritten variant = Variant(index, {});
    EXPECT_EQ(head.main + head.ans + variant.main + variant.ans, "");
    EXPECT_FALSE(AnswerTableOpen);
  }
}

TEST_F(DiscreteTabTest, EveryIndexIsRoutedAtEveryLevel) {
  std::vector<int> all;
  for (int index = 1; index <= 17; ++index) all.push_back(index);
  EXPECT_EQ(RoutedProblems(4), all);
  for (int index : all)
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(4, index, level));
}

/// One row per variant: in named sets each ends with its student's name.
void ExpectRowPerVariant(const WholeSet& set) {
  if (set.named) {
    EXPECT_EQ(CountOf(AnswersFile.Text(), "&\\small Студент "), 34);
  }
}

// Problems 1 and 3 answer in boxes: no table is open, so the run ends no row
// and the answers file holds one closed box per variant and nothing stray.
TEST_F(DiscreteTabTest, BoxedAnswersEndNoRows) {
  ExpectEverySetSound(4, {1, 3}, [](const WholeSet& set) {
    const std::string& ans = AnswersFile.Text();
    EXPECT_FALSE(AnswerTableOpen);
    EXPECT_EQ(CountOf(ans, set.problem == 1 ? "\\parbox{150pt}" : "\\parbox{145pt}"), 34);
    EXPECT_EQ(CountOf(ans, "}} "), 34);
    EXPECT_EQ(CountOf(ans, "}}  \\\\"), 0);
    EXPECT_EQ(CountOf(ans, "\\begin{tabular}"), CountOf(ans, "\\end{tabular}"));
  });
}

TEST_F(DiscreteTabTest, EveryProblemMakesSoundSets) {
  ExpectEverySetSound(4, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
                      ExpectRowPerVariant);
}

}  // namespace
