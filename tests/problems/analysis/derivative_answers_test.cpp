// Problems 6..9 and 11..13 of the "Анализ" tab: worked answers and a sweep
// of every parameter tuple within the bounds.
#include <array>
#include <string>

#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/error.h"
#include "tests/problems/analysis/analysis_test_support.h"

namespace {

class DerivativeAnswersTest : public AnalysisTest {
 protected:
  /// Head and one variant in fresh channels; the answer file's text.
  static std::string RunAnswers(int index, int level, const Params& p) {
    TexFile.OpenMemory(), AnswersFile.OpenMemory();
    AnswerTableOpen = false;
    const Written head = Head(index, level);
    return head.ans + Variant(index, p).ans;
  }
};

TEST_F(DerivativeAnswersTest, WorkedAnswers) {
  struct Case {
    const char* what;
    int index, level;
    Params p;
    const char* row;  // the end of the answer file
  };
  const Case cases[] = {
      {"logarithmic, all ones", 6, 1, {}, "1\n&   93.6459"},
      {"parametric, all ones", 7, 1, {}, " 1&   22.3607"},
      {"second derivative, all ones", 8, 1, {}, " 1&    8.0000"},
      {"implicit, two items", 9, 2, {}, " 1&   -0.9600&   -4.6000"},
      {"gradient, all ones", 12, 1, {}, "1&   0.7071&   2.0000&   2.1213"},
      {"direction (-1,2,-2), |l| = 3", 13, 1, {}, "1&\\{2.67,0.67,2\\}& -1.7778\n"},
      {"direction (1,1,-1), |l| = sqrt 3",
       13,
       1,
       {1, 1, 1, 1, 2},
       "1&\\{2.67,0.67,2\\}&  0.7698\n"},
      {"extremum, kinds 21, 22, 1",
       11,
       3,
       {20},
       "1&  1.000&   -18.000&   120.000&  1.000&   -38.000&   120.000&  1.414&     9.504&     "
       "5.736"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string ans = RunAnswers(c.index, c.level, c.p);
    const std::string row = c.row;
    ASSERT_GE(ans.size(), row.size());
    EXPECT_EQ(row, ans.substr(ans.size() - row.size()));
  }
}

// Every tuple of the bound table at levels 1 and 10: no answer may be NaN or
// infinite (the width:decimals form refuses both) and every statement
// number must print.
TEST_F(DerivativeAnswersTest, EveryTupleWithinTheBoundsGivesFiniteAnswers) {
  const BoundTable& bounds = ParamRangeTable(1);
  for (int index : {6, 7, 8, 9, 11, 12, 13}) {
    std::array<int, 7> bound{};
    for (int k = 0; k < 7; ++k) bound[k] = bounds[7 * (index - 1) + k];
    // Parameters a problem does not read stay at 1; problem 9 reads P6.
    const int p6_bound = index == 9 ? bound[5] : 1;
    for (int level : {1, 10}) {
      SCOPED_TRACE(testing::Message() << "problem " << index << ", level " << level);
      TexFile.OpenMemory(), AnswersFile.OpenMemory();
      Head(index, level);
      int failures = 0;
      for (int p1 = 1; p1 <= bound[0]; ++p1)
        for (int p2 = 1; p2 <= bound[1]; ++p2)
          for (int p3 = 1; p3 <= bound[2]; ++p3)
            for (int p4 = 1; p4 <= bound[3]; ++p4)
              for (int p5 = 1; p5 <= bound[4]; ++p5)
                for (int p6 = 1; p6 <= p6_bound; ++p6) {
                  TexFile.OpenMemory(), AnswersFile.OpenMemory();
                  try {
                    Variant(index, {p1, p2, p3, p4, p5, p6, 1});
                  } catch (const RunError& e) {
                    if (++failures <= 3) {
                      ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " "
                                    << p6 << ": " << e.what();
                    }
                  }
                }
      EXPECT_EQ(failures, 0);
    }
  }
}

}  // namespace
