// Problem 5 of the "Динамика" tab: the impulse of the forces on a point,
// checked against the momentum change of the written motion.
#include "problems/dynamics/point_momentum.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class MomentumTest : public StateTest {};

TEST_F(MomentumTest, WorkedVariantsAboveLevel1) {
  struct Case {
    VariantParams p;
    const char* main;
    const char* row;
  };
  const Case cases[] = {
      // y = x² has no line end of its own: the data follow on the same line.
      {{1, 1, 1, 1, 1, 1, 1},
       "$y=x^2$,\\\\$v=1$~м/с, $m=1$~кг,\\\\ $x_1=-1$~м, $x_2=2$~м.\n",
       "1&-0.205& 1.865& 1.876\n"},
      {{4, 12, 10, 5, 4, 4, 2},
       "$y=4\\sin(x)$,\\\\\n$v=5$~м/с, $m=6$~кг,\\\\ $x_1=3$~м, $x_2=9$~м.\n",
       "1& 0.593& 0.156& 0.613\n"},
      {{7, 3, 2, 2, 2, 3, 1},
       "$y=\\cos(x/3)$,\\\\\n$v=2$~м/с, $m=2$~кг,\\\\ $x_1=0$~м, $x_2=4$~м.\n",
       nullptr},
      {{10, 3, 2, 2, 2, 1, 2},
       "$y=e^{x/6}$,\\\\\n$v=2$~м/с, $m=2$~кг,\\\\ $x_1=0$~м, $x_2=4$~м.\n",
       nullptr},
  };
  DynamicsHead(5, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    const DynWritten w = DynamicsVariant(5, c.p, 4);
    EXPECT_TEXT_EQ(c.main, w.main);
    if (c.row) {
      EXPECT_EQ(c.row, w.ans);
    }
  }
}

// The curves of P1 with coefficient k and exponent divisor c.
double Curve(int p1, int k, int c, double x) {
  if (p1 <= 3) return k * x * x;
  if (p1 <= 6) return k * std::sin(x);
  if (p1 <= 8) return std::cos(x / k);
  return k * std::exp(x / c);
}

// The momentum change between the two abscissas, the velocity along the
// tangent found by differentiating the curve numerically.
TEST_F(MomentumTest, RowsAboveLevel1AreTheMomentumChange) {
  DynamicsHead(5, 2);
  int n = 0;
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p4 = 1; p4 <= 5; ++p4) {
      for (int p5 = 1; p5 <= 4; ++p5) {
        for (int p6 = 1; p6 <= 4; ++p6) {
          for (int p7 = 1; p7 <= 2; ++p7) {
            const VariantParams p{p1, 1 + n % 12, 1 + n % 10, p4, p5, p6, p7};
            ++n;
            SCOPED_TRACE(::testing::Message() << p1 << " " << p.p2 << " " << p.p3 << " " << p4
                                              << " " << p5 << " " << p6 << " " << p7);
            TexFile.Discard(), AnswersFile.Discard();
            TexFile.OpenMemory(), AnswersFile.OpenMemory();
            const std::vector<double> row = AnswerCells(DynamicsVariant(5, p, 2).ans);
            ASSERT_EQ(row.size(), 3u);
            const double v = p.p2 / 3 + 1, m = p.p3 / 2 + 1;
            auto momentum = [&](double x) {
              const double h = 1e-5;
              const double slope =
                  (Curve(p1, p6, p7 + 4, x + h) - Curve(p1, p6, p7 + 4, x - h)) / (2 * h);
              const double len = std::sqrt(1 + slope * slope);
              return std::vector<double>{m * v / len, m * v * slope / len};
            };
            const std::vector<double> a = momentum(p4 - 2), b = momentum(p4 + p5);
            const double sx = b[0] - a[0], sy = b[1] - a[1];
            EXPECT_NEAR(row[0], sx, 6e-4);
            EXPECT_NEAR(row[1], sy, 6e-4);
            EXPECT_NEAR(row[2], std::hypot(sx, sy), 6e-4);
          }
        }
      }
    }
  }
}

TEST_F(MomentumTest, Level1WritesTheLawsAndSignedProjections) {
  DynamicsHead(5, 1);
  // Legs 4 and 3 (P3 = 1, P7 = 1), m = 2: the fractions reduce to 2, which
  // ends its line, and to 1, which is not written; kinds 1 and 2 lose their
  // velocity.
  const DynWritten w = DynamicsVariant(5, {1, 2, 1, 1, 2, 1, 1}, 1);
  EXPECT_TEXT_EQ(
      "$\\displaystyle x=2\n(t\\sqrt{1-t^2}+\\arcsin(t)),\\\\[4pt] \\displaystyle y="
      "t(3-t^2)$, $m=2$~кг.\\vskip3pt\n",
      w.main);
  EXPECT_EQ("1&    -8&    -6&    10\n", w.ans);
}

TEST_F(MomentumTest, Level1KindsAreMadeDifferentAndNotBothStill) {
  struct Case {
    int p1, p2, x, y;
  };
  const Case cases[] = {{12, 12, 12, 1}, {11, 12, 1, 12}, {12, 11, 1, 11},
                        {11, 11, 1, 12}, {3, 3, 3, 4},    {5, 9, 5, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1 << " " << c.p2);
    DynamicsVariant(5, {c.p1, c.p2, 1, 1, 1, 1, 1}, 1);
    EXPECT_EQ(VariantParam1, c.x);
    EXPECT_EQ(VariantParam2, c.y);
  }
}

// The twelve laws with coefficient a.
double ImpulseLaw(int kind, double a, double t) {
  switch (kind) {
    case 1:
      return a / 2 * (t * std::sqrt(1 - t * t) + std::asin(t));
    case 2:
      return a / 3 * t * (3 - t * t);
    case 3:
      return 2 * a / 3 * std::pow(1 - t, 1.5);
    case 4:
      return a / 2 * t * (2 - t);
    case 5:
      return std::pow(a + 1, t) / std::log(a + 1);
    case 6:
      return 2 * a / M_PI * std::cos(M_PI * t / 2);
    case 7:
      return a * std::exp(t) * (2 - t);
    case 8:
      return a * (t * t - 2 * t + 2 * std::log(1 + t));
    case 9:
      return 2 * a / 3 * std::pow(t, 1.5);
    case 10:
      return a / 2 * t * t;
    case 11:
      return (a + 5) * t * t * (2 * t - 3);
    default:
      return (a + 1) * t * t * (t * t - 2);
  }
}

// One-sided differences keep inside 0 <= t <= 1, where the root laws live.
double VelocityChange(int kind, double a) {
  const double h = 1e-9;
  const double v0 = (ImpulseLaw(kind, a, h) - ImpulseLaw(kind, a, 0)) / h;
  const double v1 = (ImpulseLaw(kind, a, 1) - ImpulseLaw(kind, a, 1 - h)) / h;
  return v1 - v0;
}

// Every pair of laws, every triangle, both leg orders: the row is m times the
// velocity change of each written law.
TEST_F(MomentumTest, Level1RowsAreTheMomentumChange) {
  const int legs[2][10] = {{4, 8, 12, 12, 15, 16, 21, 24, 24, 24},
                           {3, 6, 5, 9, 8, 12, 20, 7, 10, 18}};
  DynamicsHead(5, 1);
  int n = 0;
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p2 = 1; p2 <= 12; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        for (int p7 = 1; p7 <= 2; ++p7) {
          const VariantParams p{p1, p2, p3, 1, 1 + n % 4, 1, p7};
          ++n;
          SCOPED_TRACE(::testing::Message()
                       << p1 << " " << p2 << " " << p3 << " " << p.p5 << " " << p7);
          TexFile.Discard(), AnswersFile.Discard();
          TexFile.OpenMemory(), AnswersFile.OpenMemory();
          const std::vector<double> row = AnswerCells(DynamicsVariant(5, p, 1).ans);
          ASSERT_EQ(row.size(), 3u);
          const double ax = legs[p7 - 1][p3 - 1], ay = legs[2 - p7][p3 - 1], m = p.p5;
          const double sx = m * VelocityChange(VariantParam1, ax);
          const double sy = m * VelocityChange(VariantParam2, ay);
          EXPECT_NEAR(row[0], sx, 0.01);
          EXPECT_NEAR(row[1], sy, 0.01);
          EXPECT_NEAR(row[2], std::hypot(sx, sy), 0.01);
          EXPECT_GT(row[2], 0);
        }
      }
    }
  }
}

TEST_F(MomentumTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {5}); }

}  // namespace
