// The worked answer rows of the section-property, constrained-torsion and
// spatial-stress problems, exact as printed.
#include <string>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

// Each case builds one variant from fixed parameters and compares both answer strings with
// literals, so a change in rounding, padding or line breaks fails just as a wrong value does.
class SectionProblemsWorkedTest : public StateTest {};

TEST_F(SectionProblemsWorkedTest, AnswerRows) {
  // The zero-shear row of problem 11 can be checked by hand: -(1+2+3) = -6, 1·2+1·3+2·3 = 11,
  // -1·2·3 = -6, and the half-differences (2-1)/2 = 0.5, (3-1)/2 = 1, (3-2)/2 = 0.5.
  struct Case {
    int problem, level;
    MechParams params;
    std::string ans, ans2;
  } cases[] = {
      {29, 1, {1, 1, 1, 1, 1, 4, 1},
       "1&   2.0& 6.425& 1.425& 3.972& 1.715& 3.305&42.739&-10.311&21.716\n",
       "1\n& 8.420\n&-3.498\n&-1.217\n& 6.838\n&-5.166\n"},
      {30, 4, {1, 1, 1, 1, 1, 20, 1},
       "1&    0.019&    0.213&    6.759&21.945&-3.020\n", ""},
      {30, 4, {2, 2, 3, 4, 15, 5, 18},
       "1&    0.298&    0.360&    2.197&-3.324& 1.113\n", ""},
      {36, 1, {1, 1, 1, 1, 1, 1, 1},
       "1&291.451& 8.983&18.729&49.542\n& 4.504&     0\n&     0&-2.077\n&-4.504&     0\n"
       "&     0& 2.085\n& 6.432\n",
       ""},
      {6, 4, {1, 2, 2, 1, 1, 3, 1},
       "1& 14.34&  4.38& -0.85&124.74&130.97&-96.26&224.17& 31.54& 45.93\n", ""},
      {11, 4, {1, 5, 19, 23, 19, 12, 23},
       " 1\n&$     -3$ & $   -164$ & $    230 $ \n&$ 13.727$&$  1.384$&$-12.110$"
       "&$   6.747$&$  12.919$&$   6.172$&   10.551\n",
       ""},
      // sigma = 1, 2, 3 without shear: the printed coefficients carry the equation's signs.
      {11, 4, {1, 16, 16, 18, 16, 16, 16},
       " 1\n&$     -6$ & $     11$ & $     -6 $ \n&$  3.000$&$  2.000$&$  1.000$"
       "&$   0.500$&$   1.000$&$   0.500$&    0.816\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " p1 " << c.params.p1);
    // The level is passed only here, as MechVariant takes none, so this call has to come before
    // the variant is built.
    MechHead(c.problem, c.level);
    const MechWritten v = MechVariant(c.problem, c.params);
    // EXPECT, not ASSERT, lets the remaining cases run after a mismatch.
    EXPECT_EQ(v.ans, c.ans);
    EXPECT_EQ(v.ans2, c.ans2);
  }
}

}  // namespace
