// The worked rows of the tab's problem types, pinned as the answer text each variant writes.
#include <gtest/gtest.h>

#include "tests/problems/mechmat/stress_strain_entries.h"

namespace {

struct WorkedRow {
  int problem;
  int level;
  ParamArray p;
  const char* answer;
};

ParamArray P(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  return MakeParamArray(p1, p2, p3, p4, p5, p6, p7);
}

class StressStrainWorkedRowsTest : public StressStrainEntryTest {};

TEST_F(StressStrainWorkedRowsTest, EveryWorkedRowIsWrittenExactly) {
  const WorkedRow rows[] = {
      // Rheological models: model 1, E = 1, 2, η = 1, 2.
      {2, 1, P(1, 2, 1, 2, 1, 1, 1), "1&0\n&1\n&1\n&0\n&3\n&0\n"},
      // Beam: nothing reduced; then all six halved.
      {4, 1, P(1, 1, 1, 1, 1, 1, 4), "1&0&12&11 "},
      {4, 1, P(1, 1, 2, 2, 2, 1, 4), "1&9&15&40 "},
      // Plane element.
      {3, 1, P(3, 1, 7, 1, 1, 1, 1),
       " 1&     10&      4&      4&     12&      2&      5&     14&     24&-4/3\n"},
      {3, 1, P(1, 1, 1, 1, 1, 1, 1),
       " 1&      0&     -6&     -4&      2&     -8&      5&     -6&    -16&4/3\n"},
      {3, 1, P(4, 10, 10, 1, 1, 1, 1),
       " 1&     19&      3&      6&     21&      1&     10&     22&     21&-3/4\n"},
      // Triangular plate.
      {3, 2, P(1, 5, 6, 2, 3, 7, 8),
       "1 & \n  9.222& 1.000& 3.000&-1.000&-3.667& 9.342& 0.880& 9.078&-1.923\n"},
      {3, 2, P(3, 5, 6, 2, 3, 7, 8),
       "1 & \n  2.000&-2.750&-2.000&-1.000&-2.000& 2.202&-2.952& 3.088&-3.613\n"},
      {3, 2, P(1, 1, 1, 1, 1, 1, 1),
       "1 & \n -39.000& 3.000&-3.000& 3.000&15.000& 3.213&-39.213&14.977&-40.177\n"},
      {3, 10, P(4, 10, 10, 10, 10, 10, 10),
       "1 & \n 10.000&-6.000&-6.000&-6.000&-6.000&12.000&-8.000&14.400&-11.600\n"},
      // Stepped bar: standing, hanging, a zero product replaced by 77 kN.
      {16, 1, P(1, 1, 1, 1, 1, 1, 1), "1&-1.100&-0.733&-0.366&-2.198\n"},
      {16, 1, P(10, 10, 10, 10, 10, 10, 10), "1&-0.934&-1.866&-2.797&-5.597\n"},
      {16, 1, P(5, 3, 7, 2, 4, 6, 9), "1& 0.378&-0.039& 0.211& 0.550\n"},
      // Bar between two walls.
      {17, 1, P(1, 1, 1, 1, 1, 1, 1), "1 & -44.000\n&-0.191\n&-0.191\n"},
      {17, 1, P(10, 10, 10, 10, 10, 10, 10), "1 & 100.000\n& 0.625\n& 0.625\n"},
      {17, 1, P(3, 8, 2, 6, 1, 9, 4), "1 & -14.546\n&-0.063\n& 0.056\n"},
      // Shaft built in at both ends.
      {18, 1, P(1, 1, 1, 1, 1, 1, 1), "1 & -46.008\n&-25.992\n&17.574\n&25.981\n&25.220\n"},
      {18, 1, P(10, 10, 10, 10, 10, 10, 10), "1 & 190.201\n&34.799\n&-7.433\n&-11.935\n&-13.506\n"},
      {18, 1, P(3, 8, 2, 6, 1, 9, 4), "1 & -23.445\n&-14.555\n& 8.955\n& 8.831\n&11.298\n"},
      // Stepped shaft: the three layouts and the largest values.
      {28, 1, P(1, 1, 1, 1, 1, 1, 1), "1&-0.421&-0.535&-0.707&-25.282&-6.803&-7.823\n"},
      {28, 1, P(2, 10, 10, 10, 4, 4, 4), "1& 5.903& 6.372& 6.600&177.102&16.883& 8.187\n"},
      {28, 1, P(3, 7, 9, 4, 2, 3, 1), "1& 0.828& 1.537& 4.977&25.465&20.861&54.325\n"},
      {28, 1, P(10, 10, 10, 10, 4, 4, 4), "1& 1.415& 2.358& 2.829&42.441&28.294&14.147\n"},
  };
  for (const WorkedRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << "problem " << row.problem << " level " << row.level
                                      << " p1 " << row.p[1] << " p2 " << row.p[2]);
    ResetState();
    TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
    Head(row.problem, row.level);
    EXPECT_TEXT_EQ(row.answer, Variant(row.problem, row.p).ans);
  }
}

}  // namespace
