/*
 * Checks the shell's lookup tables: chosen entries by value, indexes outside the bounds by the
 * RunError they must raise, and rows of sides by whether they give a whole length.
 */
#include "shell/tables.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shell/error.h"

TEST(TablesTest, EntriesAndBounds) {
  EXPECT_EQ(AngleTable[1], 0);
  EXPECT_EQ(AngleTable[5], 90);
  EXPECT_EQ(AngleTable[16], 330);
  EXPECT_EQ(QuadrantSigns[2].x, 1);
  EXPECT_EQ(QuadrantSigns[2].y, -1);
  EXPECT_EQ(QuadrantSigns[3].x, -1);
  EXPECT_EQ(QuadrantSigns[4].y, -1);
  EXPECT_THROW(AngleTable[17], RunError);
  EXPECT_THROW(QuadrantSigns[0], RunError);
  EXPECT_THROW(PythagoreanRows[3][1], RunError);
}

// The generators rely on whole lengths: a mistyped entry breaks an answer.
TEST(TablesTest, LengthsAreWhole) {
  const int hypotenuses[] = {5, 10, 13, 15, 17, 20, 29, 25, 26, 30};
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const int a = PythagoreanRows[1][k], b = PythagoreanRows[2][k];
    EXPECT_EQ(a * a + b * b, hypotenuses[k - 1] * hypotenuses[k - 1]);
  }
  for (int j = 1; j <= 24; ++j) {
    SCOPED_TRACE(j);
    const int a = PythagoreanQuadruples[1][j], b = PythagoreanQuadruples[2][j],
              c = PythagoreanQuadruples[3][j];
    const int s = a * a + b * b + c * c;
    // Rounding before squaring avoids trusting the floating-point root: s = 49 gives 7 and 49
    // again, while s = 50 also gives 7 and fails the comparison.
    const int root = static_cast<int>(std::lround(std::sqrt(s)));
    EXPECT_EQ(root * root, s);
  }
  EXPECT_EQ(PythagoreanQuadruples[1][24], 7);
  EXPECT_EQ(PythagoreanQuadruples[3][24], 22);
}
