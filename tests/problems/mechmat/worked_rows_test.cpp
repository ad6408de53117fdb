// The worked answer rows of the thin-walled and prismatic section problems.
#include <cmath>
#include <string>

#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class WorkedRowsTest : public ThinWalledTest {};

// Each case generates its problem's row afresh and takes one of two paths: an exact text match,
// or, for a tie, a cell-by-cell numeric comparison whose tolerance comes from the expected text.
TEST_F(WorkedRowsTest, AnswerRows) {
  struct Case {
    int problem;
    Params params;
    // Without tie, this must match character for character, so the padding in "& 1.990" and a
    // closing newline both count. With tie, it supplies the cell count, the values and the number
    // of decimals.
    std::string row;
    // The row holds values that are exact halves in the last printed digit,
    // so its last digit hangs on the last bit of the arithmetic: compared to
    // within one unit of that digit.
    bool tie = false;
  } cases[] = {
      {19, {1, 1, 1, 1, 1, 1, 1}, "1&18.667& 1.990"},
      {19, {8, 8, 8, 8, 120, 120, 120}, "1&26.000& 1.429"},
      {19, {2, 5, 7, 3, 45, 90, 13}, "1&22.333& 1.663"},
      {22,
       {1, 1, 1, 1, 1, 1, 1},
       "  1&1584.0&1331.0 & 2411.8 &  0.000\n & -4.545 & -31.818 & -4.545 & 22.727"},
      {22,
       {12, 12, 12, 20, 20, 20, 20},
       "  1&22306.2&20408.7 & 35756.0 & -0.772\n & -103.485 & 103.485 & 103.485 & -103.485"},
      // Jx = 8573.75 and Jz = 5343.75 cm^4 exactly.
      {22,
       {5, 9, 2, 7, 13, 4, 1},
       "  1&8573.8&5343.7 & 10922.6 & -0.932\n & -29.898 & 68.347 & 29.898 & -68.347",
       true},
      {27, {1, 1, 1, 1, 1, 1, 1}, "1&19.333& 1.921&51.724\n"},
      {27, {10, 2, 2, 2, 2, 8, 8}, "1&186.667& 0.199&10.714\n"},
      {27, {5, 2, 2, 2, 2, 8, 8}, "1&234.667& 0.158& 8.523\n"},
      {27, {9, 2, 1, 2, 1, 3, 5}, "1&72.333& 0.513&27.650\n"},
      {27, {10, 1, 2, 1, 2, 8, 1}, "1&161.000& 0.231&12.422\n"},
      {29, {1, 1, 1, 1, 1, 1, 1}, "1&   166& 0.000& 0.000& 0.000& 0.000& 1.235&18.715&20.757\n"},
      {29, {2, 1, 1, 1, 1, 1, 1}, "1&   138& 0.000&-5.681& 0.000& 9.408& 1.018&14.008&12.202\n"},
      {29, {3, 1, 1, 1, 1, 1, 1}, "1&   272&-3.919& 0.000&-79.942& 0.000& 2.918&17.737&17.869\n"},
      {29, {4, 1, 1, 1, 1, 1, 1}, "1&   156& 0.000& 0.000& 0.000& 7.931& 1.178& 8.978&10.997\n"},
      {29, {5, 1, 1, 1, 1, 1, 1}, "1&   124& 0.000& 0.000& 0.000&18.106& 1.145& 6.027& 2.377\n"},
      {29, {6, 1, 1, 1, 1, 1, 1}, "1&   177& 8.370& 0.000&-17.965& 0.000& 0.847& 6.825& 1.222\n"},
      {29, {7, 1, 1, 1, 1, 1, 1}, "1&   120& 0.000& 0.000& 0.000& 0.000& 0.177& 5.247& 0.641\n"},
      {29, {8, 1, 1, 1, 1, 1, 1}, "1&   148& 0.000& 0.000& 0.000& 0.000& 0.266&11.991& 2.983\n"},
      {29, {9, 1, 1, 1, 1, 1, 1}, "1&   158& 0.000&-8.354& 0.000&13.665& 1.446&13.213&27.629\n"},
      {29, {10, 1, 1, 1, 1, 1, 1}, "1&   116& 0.000& 3.586& 0.000&18.212& 0.685& 5.513& 0.839\n"},
      {29, {1, 5, 5, 5, 1, 1, 1}, "1&   190& 0.000& 0.000& 0.000& 0.000& 2.083&26.325&42.188\n"},
      {29, {10, 5, 5, 1, 1, 1, 1}, "1&   148& 0.000& 4.595& 0.000&23.861& 1.499&11.067& 2.882\n"},
  };
  for (const Case& c : cases) {
    // Cases of one problem can share p1, as two of problem 29 do with p1 = 1, so the label alone
    // may not single out the failing one.
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " p1 " << c.params.p1);
    // Neighbouring cases can belong to different problems, so the head is produced again for every
    // case, ahead of its variant.
    Head(c.problem);
    const std::string row = Variant(c.problem, c.params).ans;
    if (!c.tie) {
      EXPECT_EQ(row, c.row);
      continue;
    }
    const std::vector<std::string> got = Cells(row), want = Cells(c.row);
    // The loop below indexes both lists by k, so a count mismatch has to stop the test here.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      // One unit of the cell's last printed digit.
      const std::string& cell = want[k];
      // Decimals are counted up to the first non-digit after the point, so trailing spaces or a
      // newline don't inflate them: "8573.8" gives 1 and a unit of 0.1, "-0.932" gives 3 and
      // 0.001.
      const std::size_t point = cell.find('.');
      std::size_t end =
          point == std::string::npos ? point : cell.find_first_not_of("0123456789", point + 1);
      // Reached both when the cell has no point and when its digits run to the very end; only the
      // latter uses the value.
      if (end == std::string::npos) end = cell.size();
      const int digits = point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
      const double unit = std::pow(10.0, -static_cast<double>(digits));
      // The 1e-9 absorbs binary rounding in the subtraction, so neighbours such as 8573.7 and
      // 8573.8 still count as one unit apart.
      EXPECT_NEAR(CellValue(got[k]), CellValue(want[k]), unit + 1e-9) << "cell " << k + 1;
    }
  }
}

}  // namespace
