// Continuous beam by the three-moment equation: slope continuity at the two
// inner supports, the set record the lengths come from, the written texts.
#include "problems/mechmat/continuous_beam.h"

#include <cmath>
#include <functional>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class ContinuousBeamTest : public StateTest {};

// Rotations of a simply supported span under its sagging moment diagram
// (EI = 1), by Simpson's rule: the left end's and the right end's, each
// positive where the span opens up.
struct SpanRotations {
  double left = 0, right = 0;
};

SpanRotations Rotations(double len, const std::function<double(double)>& moment) {
  const int n = 2000;
  const double h = len / n;
  SpanRotations r;
  for (int i = 0; i <= n; ++i) {
    const double x = i * h, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    r.left += w * moment(x) * (len - x) / len;
    r.right += w * moment(x) * x / len;
  }
  r.left *= h / 3, r.right *= h / 3;
  return r;
}

// The sagging moment in span i: the simple span's load plus the line between
// the support moments ml and mr.
std::function<double(double)> SpanMoment(const ThreeMomentResult& b, int i, double ml, double mr) {
  return [=, &b](double x) {
    const double len = b.length[i];
    double m = ml + (mr - ml) * x / len + b.load[i] * x * (len - x) / 2;
    if (b.p_span == i) {
      const double a = b.p_at;
      m += x < a ? b.p * (len - a) * x / len : b.p * a * (len - x) / len;
    }
    return m;
  };
}

TEST_F(ContinuousBeamTest, SupportMomentsKeepTheSlopeContinuousOverEveryTuple) {
  int tuples = 0;
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p3 = 1; p3 <= 5; ++p3)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p5 = 1; p5 <= 3; ++p5)
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 = 1; p7 <= 5; ++p7) {
              const int p2 = 1 + (p1 + p3 + p7) % 5;
              SetMechVariant({p1, p2, p3, p4, p5, p6, p7});
              const ThreeMomentResult b = SolveContinuousBeamFromParams();
              ++tuples;
              // Overhang moments at supports 2 and 5 (sagging): whatever
              // hangs on the free ends.
              auto overhang = [&](int span) {
                const double len = b.length[span];
                double m = -b.load[span] * len * len / 2;
                if (b.p_span == span) m -= b.p * len;
                return m;
              };
              const double m2 = overhang(1), m5 = overhang(5);
              const SpanRotations s2 = Rotations(b.length[2], SpanMoment(b, 2, m2, b.m1));
              const SpanRotations s3 = Rotations(b.length[3], SpanMoment(b, 3, b.m1, b.m2));
              const SpanRotations s4 = Rotations(b.length[4], SpanMoment(b, 4, b.m2, m5));
              const double scale = 1 + std::fabs(b.b1) + std::fabs(b.b2);
              ASSERT_NEAR((s2.right + s3.left) / scale, 0, 1e-6)
                  << p1 << p2 << p3 << p4 << p5 << p6 << p7;
              ASSERT_NEAR((s3.right + s4.left) / scale, 0, 1e-6)
                  << p1 << p2 << p3 << p4 << p5 << p6 << p7;
            }
  EXPECT_EQ(tuples, 6 * 5 * 3 * 3 * 3 * 5);
}

TEST_F(ContinuousBeamTest, LoadsFindFreeSpansAndUnloadedOverhangsGo) {
  struct Case {
    MechParams p;
    int p_span, q1_span, q1, q2_span, q2;
    double span2;  // the first inner span, longer when the left overhang goes
  };
  const Case cases[] = {
      // q1 on span 2 (k = 1); P tries 3; q2 tries 1.
      {{1, 2, 5, 1, 3, 1, 2}, 3, 2, 6, 1, 4, 8},
      // q2 = 2 + 3 + 1 equals q1 = 6 and becomes 5.
      {{1, 1, 5, 1, 2, 3, 1}, 2, 1, 6, 3, 5, 8},
      // P tries 3, 4 and 5 under q1 and comes round to the left overhang.
      {{4, 1, 1, 1, 3, 1, 4}, 1, 3, 2, 2, 4, 4},
      // Span 1 carries nothing: the beam starts at its support, span 2 is 4 + 4 m.
      {{2, 1, 1, 1, 2, 2, 1}, 3, 2, 2, 4, 5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P on " << c.p_span << ", q2 on " << c.q2_span);
    SetMechVariant(c.p);
    const ThreeMomentResult b = SolveContinuousBeamFromParams();
    EXPECT_EQ(b.p_span, c.p_span);
    EXPECT_EQ(b.load[c.q1_span], c.q1);
    EXPECT_EQ(b.load[c.q2_span], c.q2);
    EXPECT_EQ(b.length[2], c.span2);
  }
}

TEST_F(ContinuousBeamTest, LengthsComeFromThePrintedRecordWhileItIsFilled) {
  // A run whose first number is 30: variants printed 30..34 read records
  // 30..34, the later ones their own record; nothing outside 1..34.
  for (int k = 1; k <= 34; ++k) {
    for (int j = 1; j <= 7; ++j) VariantParamTable[k][j] = static_cast<byte>(1 + (k + j) % 3);
  }
  for (int index = 1; index <= 34; ++index) {
    SCOPED_TRACE(index);
    VariantIndex = index;
    FirstVariantNo = 30;
    VariantParam1 = 1, VariantParam3 = 1, VariantParam4 = 1, VariantParam5 = 1;
    VariantParam6 = 1, VariantParam7 = 1;
    const ThreeMomentResult b = SolveContinuousBeamFromParams();
    const int printed = 29 + index;
    const int expected = printed <= 34 ? printed : index;
    EXPECT_EQ(b.record, expected);
    EXPECT_EQ(b.length[3], VariantParamTable[expected][4] + 3);
  }
}

}  // namespace
