// The worked answer rows of the thin-walled and prismatic section problems.
#include <string>

#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class WorkedRowsTest : public ThinWalledTest {};

TEST_F(WorkedRowsTest, AnswerRows) {
  struct Case {
    int problem;
    Params params;
    std::string row;
    // The row holds values that are exact halves in the last printed digit,
    // so its last digit hangs on the last bit of the arithmetic: compared to
    // within one unit of that digit.
    bool tie = false;
  } cases[] = {
      {19, {1, 1, 1, 1, 1, 1, 1}, "1&18.667& 1.990"},
      {19, {8, 8, 8, 8, 120, 120, 120}, "1&26.000& 1.429"},
      {19, {2, 5, 7, 3, 45, 90, 13}, "1&22.333& 1.663"},
      {22, {1, 1, 1, 1, 1, 1, 1},
       "  1&1584.0&1331.0 & 2411.8 &  0.000\n & -4.545 & -31.818 & -4.545 & 22.727"},
      {22, {12, 12, 12, 20, 20, 20, 20},
       "  1&22306.2&20408.7 & 35756.0 &  0.772\n & -103.485 & 103.485 & 103.485 & -103.485"},
      // Jx = 8573.75 and Jz = 5343.75 cm^4 exactly.
      {22, {5, 9, 2, 7, 13, 4, 1},
       "  1&8573.8&5343.7 & 10922.6 &  0.932\n & -29.898 & 68.347 & 29.898 & -68.347", true},
      {27, {1, 1, 1, 1, 1, 1, 1}, "1&19.333& 1.921&51.724\n"},
      {27, {10, 2, 2, 2, 2, 8, 8}, "1&186.667& 0.199&10.714\n"},
      {27, {5, 2, 2, 2, 2, 8, 8}, "1&234.667& 0.158& 8.523\n"},
      {27, {9, 2, 1, 2, 1, 3, 5}, "1&72.333& 0.513&27.650\n"},
      {27, {10, 1, 2, 1, 2, 8, 1}, "1&161.000& 0.231&12.422\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " p1 " << c.params.p1);
    Head(c.problem);
    const std::string row = Variant(c.problem, c.params).ans;
    if (!c.tie) {
      EXPECT_EQ(row, c.row);
      continue;
    }
    const std::vector<std::string> got = Cells(row), want = Cells(c.row);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_NEAR(CellValue(got[k]), CellValue(want[k]), 0.1 + 1e-9) << "cell " << k + 1;
    }
  }
}

}  // namespace
