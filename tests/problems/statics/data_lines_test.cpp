// The "Статика" problems print their data in a column beside the figure:
// compiled by latex, no line of a page ends at an equals sign (a column too
// narrow set "∠BDC =" on one line and "60°," on the next; a line too long
// set "cos α =" apart from "0.8").
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

namespace {

class StaticsDataLinesTest : public StateTest {};

TEST_F(StaticsDataLinesTest, NoDataLineEndsAtItsSign) {
  for (const int problem : {1, 31}) {
    for (const int level : {1, 3, 5, 10}) {
      SCOPED_TRACE(::testing::Message() << "problem " << problem << " level " << level);
      EXPECT_EQ(CompiledLinesEndingAtEquals(5, problem, level, 30 + level), 0);
    }
  }
}

}  // namespace
