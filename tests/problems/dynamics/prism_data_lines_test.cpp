// Problems 4 and 9 of the "Динамика" tab print their data in a column beside
// the prism's figure: compiled by latex, no line of a page ends at an
// equals sign (a column too narrow set "R_3 =" on one line and "24 см" on
// the next).
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

namespace {

class PrismDataLinesTest : public StateTest {};

TEST_F(PrismDataLinesTest, NoDataLineEndsAtItsSign) {
  for (const int problem : {4, 9}) {
    for (const int level : {1, 6, 10}) {
      SCOPED_TRACE(::testing::Message() << "problem " << problem << " level " << level);
      EXPECT_EQ(CompiledLinesEndingAtEquals(7, problem, level, 40 + level), 0);
    }
  }
}

}  // namespace
