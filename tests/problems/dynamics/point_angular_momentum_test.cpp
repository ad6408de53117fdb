// Problem 6 of the "Динамика" tab: the moment of the resultant force on a
// point at t = 0, checked against derivatives of the written laws.
#include "problems/dynamics/point_angular_momentum.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

// Checks the written statement and answer row of one variant at a time, first against fixed texts
// and then against numerical differentiation. VariantParams picks a law for x and one for y
// together with their coefficients and the mass, and DynamicsVariant writes the texts. Law
// rebuilds the same functions independently, Differentiate takes their value and two derivatives
// at t = 0, and the last comparison combines these into l_z and M_z. The kind of y has to be read
// from VariantParam2 after the variant is written, because equal kinds are changed there.
class AngularMomentumTest : public StateTest {};

TEST_F(AngularMomentumTest, WorkedVariants) {
  struct Case {
    VariantParams p;
    const char* main;
    const char* row;
  };
  const Case cases[] = {
      {{1, 2, 1, 1, 1, 1, 1},
       " $x=-2(2t+1)^2\n$, $y=-2t\\sin(2t)\n$.\\\\$m=1$~кг.\n",
       "1&    -2&    -8&   -16&     0&     0&    -8&     0&    16\n"},
      {{12, 14, 3, 6, 6, 5, 4},
       " $x=3\\exp(t)/(7t+1)\n$, $y=3\\sin(5t)/(4t+1)\n$.\\\\$m=5$~кг.\n",
       "1&     3&   -18&   255&     0&    15&  -120&   225& -1800\n"},
      // A coefficient 1 is not written, -1 only as its sign; law 10 writes
      // its own coefficient 4a.
      {{10, 3, 1, 2, 2, 1, 1},
       " $x=-4\\sqrt{3t+1}\n$, $y=-\\cos(2t)\n$.\\\\$m=1$~кг.\n",
       "1&    -4&    -6&     9&    -1&     0&     4&    -6&    -7\n"},
      {{5, 6, 1, 4, 4, 2, 1},
       " $x=\\exp(5t)\n$, $y=t\\exp(2t)\n$.\\\\$m=2$~кг.\n",
       "1&     1&     5&    25&     0&     1&     4&     2&     8\n"},
  };
  DynamicsHead(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    const DynWritten w = DynamicsVariant(6, c.p);
    EXPECT_TEXT_EQ(c.main, w.main);
    EXPECT_EQ(c.row, w.ans);
  }
}

TEST_F(AngularMomentumTest, EqualKindsMoveTheSecondOn) {
  struct Case {
    int kind, yKind;
    const char* y;
  };
  // The move wraps round: 16 goes on to 1, while 5 simply becomes 6.
  const Case cases[] = {{16, 1, "$, $y=-2(2t+1)^2\n"}, {5, 6, "$, $y=-2t\\exp(2t)\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const DynWritten w = DynamicsVariant(6, {c.kind, c.kind, 1, 1, 1, 1, 1});
    EXPECT_EQ(VariantParam2, c.yKind);
    EXPECT_NE(w.main.find(c.y), std::string::npos);
  }
}

// The sixteen laws as functions of t, with coefficients a, b, c.
double Law(int kind, double a, double b, double c, double t) {
  switch (kind) {
    case 1:
      return a * (b * t + 1) * (b * t + 1);
    case 2:
      return a * t * std::sin(b * t);
    case 3:
      return a * std::cos(b * t);
    case 4:
      return a * std::log(b * t + 1);
    case 5:
      return a * std::exp(b * t);
    case 6:
      return a * t * std::exp(b * t);
    case 7:
      return a * std::log(b * t * t + 1);
    case 8:
      return a * std::sin(b * t * t);
    case 9:
      return a * std::cos(b * t * t);
    case 10:
      // The factor 4 keeps the derivatives at 0 whole: they are 2ab and -ab², so a = -1, b = 3
      // gives -4, -6, 9.
      return 4 * a * std::sqrt(b * t + 1);
    case 11:
      return a * t / ((b * t + 1) * (b * t + 1));
    case 12:
      return a * std::exp(t) / (b * t + 1);
    case 13:
      return a * std::exp(t) / (b * t * t + 1);
    case 14:
      // The one law that uses c; at 0 it gives 0, ac and -2abc, so a = 3, b = 4, c = 5 yields 0,
      // 15, -120.
      return a * std::sin(c * t) / (b * t + 1);
    case 15:
      return a * std::cos(t) / (b * t + 1);
    default:
      return a * std::cos(t) / (b * t * t + 1);
  }
}

// Value and first two derivatives at 0 by five-point differences.
struct AtZero {
  double f, d1, d2;
};

AtZero Differentiate(const std::function<double(double)>& f) {
  // Small enough that bt + 1 stays positive at t = -2h for the logarithm and root laws (b = 7
  // gives 0.986), yet large enough that dividing by h² does not blow up rounding errors.
  const double h = 1e-3;
  const double m2 = f(-2 * h), m1 = f(-h), z = f(0), p1 = f(h), p2 = f(2 * h);
  return {z, (m2 - 8 * m1 + 8 * p1 - p2) / (12 * h),
          (-m2 + 16 * m1 - 30 * z + 16 * p1 - p2) / (12 * h * h)};
}

// Every pair of laws and every coefficient of x: the row's values, l_z and M_z
// against the laws differentiated numerically.
TEST_F(AngularMomentumTest, RowsMatchTheDifferentiatedLaws) {
  DynamicsHead(6);
  int n = 0;
  for (int kx = 1; kx <= 16; ++kx) {
    for (int ky = 1; ky <= 16; ++ky) {
      for (int p4 = 1; p4 <= 6; ++p4) {
        for (int p5 = 1; p5 <= 6; ++p5) {
          // The periods 3, 5 and 4 share no factor, so any 60 variants in a row meet every
          // combination of P3, P6 and P7 without three more loops.
          const VariantParams p{kx, ky, 1 + n % 3, p4, p5, 1 + n % 5, 1 + n % 4};
          ++n;
          SCOPED_TRACE(::testing::Message() << kx << " " << ky << " " << p.p3 << " " << p4 << " "
                                            << p5 << " " << p.p6 << " " << p.p7);
          TexFile.Discard(), AnswersFile.Discard();
          TexFile.OpenMemory(), AnswersFile.OpenMemory();
          const DynWritten w = DynamicsVariant(6, p);
          // Read only after the call above, since for ky == kx it holds the moved kind, not ky.
          const int yKind = VariantParam2;
          ASSERT_NE(yKind, kx);
          // Maps 1..6 to -2, -1, 4, 1, 2, 3, so the coefficient is never 0 and no law vanishes.
          const double ax = p5 == 3 ? 4 : p5 - 3, ay = p4 == 3 ? 4 : p4 - 3;
          // P4 and P5 each serve twice: P5 gives both a and c of x, and P4 gives b of x as well as
          // a of y.
          const AtZero x = Differentiate([&](double t) { return Law(kx, ax, p4 + 1, p5 + 1, t); });
          const AtZero y =
              Differentiate([&](double t) { return Law(yKind, ay, p.p3 + 1, p.p7 + 1, t); });
          const double m = p.p6;
          // M_z needs no first derivatives: differentiating x·y' - y·x' leaves x·y'' - y·x'', as
          // the x'y' terms cancel.
          const std::vector<double> want = {x.f,
                                            x.d1,
                                            x.d2,
                                            y.f,
                                            y.d1,
                                            y.d2,
                                            m * (x.f * y.d1 - y.f * x.d1),
                                            m * (x.f * y.d2 - y.f * x.d2)};
          const std::vector<double> row = AnswerCells(w.ans);
          ASSERT_EQ(row.size(), want.size());
          for (std::size_t i = 0; i < want.size(); ++i) {
            // The 1 keeps a tolerance of 1e-4 where the expected value is 0; for -1800 it grows to
            // about 0.18.
            EXPECT_NEAR(row[i], want[i], 1e-4 * (1 + std::fabs(want[i]))) << "cell " << i + 1;
          }
        }
      }
    }
  }
}

TEST_F(AngularMomentumTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {6}); }

}  // namespace
