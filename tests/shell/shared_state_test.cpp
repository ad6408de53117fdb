/*
 * Checks that out-of-range indexes into the shared state throw RunError and that ResetState clears
 * what was written.
 */
#include "shell/state.h"

#include <gtest/gtest.h>

#include "shell/error.h"

// Shapes the kinematics and graph generators index by: link 11 is used.
TEST(SharedStateTest, KinematicsAndGraphStateShapes) {
  ResetState();
  LinkOmega[11][11] = 2.5;
  LinkEpsilon[1][11] = -1;
  EXPECT_THROW(LinkOmega[12][1], RunError);
  EXPECT_THROW(PointVx[101], RunError);
  EXPECT_THROW(BitRow[9], RunError);
  // Seven characters go in and six stay: text too long is cut at its end, without an error.
  FracNumText = "1234567";
  EXPECT_EQ(FracNumText.str(), "123456");
  MotionTime = 3;
  TreeLevels = 5;
  ResetState();
  EXPECT_EQ(LinkOmega[11][11], 0);
  EXPECT_EQ(MotionTime, 0);
  EXPECT_EQ(TreeLevels, 0);
  EXPECT_TRUE(FracNumText.empty());
}
