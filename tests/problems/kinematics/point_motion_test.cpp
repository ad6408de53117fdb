// The point-motion kit: fraction texts, the angle instant and the speed and
// acceleration parts of a point.
#include "problems/kinematics/point_motion.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "tests/test_support.h"

namespace {

// Exercises helpers that pass data through shared globals as well as arguments: a test sets inputs
// such as LawOmega or the velocity and acceleration components, makes the call and reads back
// globals such as TimeText or MotionRadius. Calls overwrite that state, so each table row assigns
// its inputs again first. Expected results are literal texts and numbers, and the normal
// acceleration is also recomputed by a second formula. A 0/0 fraction and a vanishing speed must
// end in RunError.
class PointMotionTest : public StateTest {};

TEST_F(PointMotionTest, ReducedFractionTexts) {
  struct Case {
    int p, q;
    const char *num, *den;
  };
  // A zero numerator keeps its denominator (0/5 does not become 0/1), while 7/7 does reduce to
  // 1/1.
  const Case cases[] = {
      {12, 18, "2", "3"}, {7, 7, "1", "1"},     {-4, 6, "-2", "3"},  {0, 5, "0", "5"},
      {2, 18, "1", "9"},  {11, 12, "11", "12"}, {-9, 6, "-9", "6"},  // only 2 is tried below 0
      {1234567, 1, "123456", "1"},                                    // cut to 6 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p) + "/" + std::to_string(c.q));
    ReduceFraction(c.p, c.q);
    EXPECT_EQ(FracNumText.str(), c.num);
    EXPECT_EQ(FracDenText.str(), c.den);
  }
  EXPECT_THROW(ReduceFraction(0, 0), RunError);
}

TEST_F(PointMotionTest, CoefficientAndTimeTexts) {
  struct Case {
    int p, q;
    const char *coef, *time;
  };
  // A denominator that reduces to 1 drops the fraction form, so 8/4 gives 2 and 2t. A ratio of one
  // gives a single blank as the coefficient, not an empty text, and a bare t as the time.
  const Case cases[] = {
      {2, 6, "\\frac{1}{3}", "t/3"}, {6, 4, "\\frac{3}{2}", "3t/2"}, {8, 4, "2", "2t"},
      {5, 5, " ", "t"},              {1, 3, "\\frac{1}{3}", "t/3"}, {4, 6, "\\frac{2}{3}", "2t/3"},
      {6, 3, "2", "2t"},             {3, 3, " ", "t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p) + "/" + std::to_string(c.q));
    // The old content shows that both calls replace the text they receive rather than append to
    // it.
    BoundedString<25> coef = "old", time = "old";
    FracCoefText(c.p, c.q, coef);
    FracTimeText(c.p, c.q, time);
    EXPECT_EQ(coef.str(), c.coef);
    EXPECT_EQ(time.str(), c.time);
  }
  // -2/2 reduces to -1/1: the integer form.
  BoundedString<25> text = "old";
  FracCoefText(-2, 2, text);
  EXPECT_EQ(text.str(), "-1");
}

TEST_F(PointMotionTest, AngleInstant) {
  struct Case {
    int p4, omega, k;
    const char* text;
  };
  // The angle omega t equals k pi/6, so the instant is k pi/(6 omega), reduced for printing: k =
  // 14 with omega = 4 gives 14 pi/24, hence 7\pi/12. A numerator of 1 prints as a blank.
  const Case cases[] = {
      {3, 2, 11, "11\\pi/12"}, {2, 3, 2, " \\pi/9"},  {9, 2, 13, "13\\pi/12"},
      {6, 4, 14, "7\\pi/12"},  {5, 3, 5, "5\\pi/18"}, {1, 2, 1, " \\pi/12"},
      {11, 2, 11, "11\\pi/12"},  // an already remapped value stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p4);
    // This global is both input and output: SetAngleInstant replaces it with k, so it has to be
    // set afresh for each row.
    VariantParam4 = static_cast<byte>(c.p4);
    LawOmega = c.omega;
    SetAngleInstant();
    EXPECT_EQ(VariantParam4, c.k);
    EXPECT_EQ(TimeText.str(), c.text);
    EXPECT_DOUBLE_EQ(MotionTime, c.k * std::numbers::pi / (6 * c.omega));
    // Never on a multiple of pi/2.
    EXPECT_NE(c.k % 3, 0);
  }
}

// The parts of the acceleration against the cross product: a_n = |v x a|/V.
TEST_F(PointMotionTest, SpeedAndAccelerationParts) {
  struct Case {
    double v[3], a[3];
    double speed, accel, tau, norm, radius;
  };
  // A radius of -1 stands for no curvature. The fourth row by hand: v·a = 12 and V = 3 give a_tau
  // = 4, then a_n = sqrt(36 - 16) = sqrt(20) and the radius is V^2/a_n = 9/sqrt(20).
  const Case cases[] = {
      {{3, 0, 0}, {2, 0, 0}, 3, 2, 2, 0, -1},         // straight line, exact
      {{0, 2, 0}, {4, 0, 0}, 2, 4, 0, 4, 1},          // uniform circle, radius 1
      {{-3, 0, 0}, {2, 0, 0}, 3, 2, -2, 0, -1},       // slowing down
      {{1, 2, 2}, {0, 0, 6}, 3, 6, 4, std::sqrt(20), 9 / std::sqrt(20)},
      // Parallel in doubles: the rounding left in a^2 - a_tau^2 is no curvature.
      {{0.3, 0.3 * 7, 0}, {0.1, 0.7, 0}, std::hypot(0.3, 2.1), std::hypot(0.1, 0.7),
       std::hypot(0.1, 0.7), 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    MotionVx = c.v[0], MotionVy = c.v[1], MotionVz = c.v[2];
    MotionAx = c.a[0], MotionAy = c.a[1], MotionAz = c.a[2];
    ComputePointMotion();
    const double cx = c.v[1] * c.a[2] - c.v[2] * c.a[1], cy = c.v[2] * c.a[0] - c.v[0] * c.a[2],
                 cz = c.v[0] * c.a[1] - c.v[1] * c.a[0];
    EXPECT_NEAR(MotionANorm, std::sqrt(cx * cx + cy * cy + cz * cz) / c.speed, 1e-9);
    EXPECT_NEAR(MotionSpeed, c.speed, 1e-12);
    EXPECT_NEAR(MotionAccel, c.accel, 1e-12);
    EXPECT_NEAR(MotionATau, c.tau, 1e-12);
    EXPECT_NEAR(MotionANorm, c.norm, 1e-12);
    EXPECT_NEAR(MotionRadius, c.radius, 1e-12);
  }
}

TEST_F(PointMotionTest, ZeroSpeedIsRefused) {
  MotionVx = MotionVy = MotionVz = 0;
  MotionAx = 1;
  EXPECT_THROW(ComputePointMotion(), RunError);
  // The refusal covers speeds that are tiny but not exactly zero.
  MotionVx = 1e-12;
  EXPECT_THROW(ComputePointMotion(), RunError);
}

TEST_F(PointMotionTest, LawBreakAndResetState) {
  WriteLawBreak();
  EXPECT_EQ(Main(), "$ \\\\[2pt] $ y= ");
  // Values other than the reset ones go in first, so that the checks below can see ResetState
  // clear them.
  LawA = 5;
  TimeText = "x";
  ResetState();
  EXPECT_EQ(LawA, 0);
  EXPECT_EQ(TimeText.str(), "");
  EXPECT_EQ(MinInt(3, 3), 3);
  EXPECT_EQ(MinInt(-4, 2), -4);
}

}  // namespace
