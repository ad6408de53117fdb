// Vibration of two masses on a beam: flexibilities against the unit diagrams
// derived from each scheme's statics and integrated numerically, the
// frequencies against the characteristic equation, the logic tab's layer.
#include "problems/mechmat/mass_beam_vibration.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/stability_test_support.h"

namespace {

class MassBeamVibrationTest : public StateTest {};

// A statically determinate beam from x = 0 to 100 cm: supports with their
// vertical reactions, a clamp at 0 with its couple, an internal hinge.
struct BeamModel {
  bool clamped = false;
  std::vector<double> supports;  // pin and roller abscissas
  double hinge = -1;             // internal hinge, -1 for none
};

BeamModel ModelOf(const MassBeam& b) {
  BeamModel m;
  const int s = b.scheme;
  m.clamped = s == 1 || s >= 6;
  if (s >= 2 && s <= 4) m.supports.push_back(0);
  if (s == 5) m.supports.push_back(b.p1);
  if (s == 2 || s == 6 || s == 9) m.supports.push_back(100);
  if (s == 3 || s == 4 || s == 5 || s == 7 || s == 8 || s == 10) m.supports.push_back(b.p4);
  if (s >= 6) m.hinge = b.p5;
  return m;
}

// Reactions under a unit load down at a: unknowns are the support forces and,
// when clamped, the force and couple at 0. Rows: vertical balance, moments
// about 0, no moment at the hinge.
struct Reactions {
  std::vector<double> x, v;  // abscissa and upward force of every vertical reaction
};

Reactions Solve(const BeamModel& m, double a) {
  std::vector<double> xs = m.supports;
  if (m.clamped) xs.insert(xs.begin(), 0.0);
  const int n = static_cast<int>(xs.size()) + (m.clamped ? 1 : 0);
  std::vector<std::vector<double>> A(n, std::vector<double>(n + 1, 0.0));
  for (int k = 0; k < static_cast<int>(xs.size()); ++k) {
    A[0][k] = 1;
    A[1][k] = xs[k];
    if (m.hinge >= 0 && n > 2 && xs[k] > m.hinge) A[2][k] = xs[k] - m.hinge;
  }
  if (m.clamped && n > 2) A[1][n - 1] = 1;  // the couple
  if (m.clamped && n == 2) A[1][1] = 1;     // cantilever: force and couple
  A[0][n] = 1;
  A[1][n] = a;
  if (n > 2) A[2][n] = a > m.hinge ? a - m.hinge : 0;
  if (m.clamped && n == 2) {
    A[0] = {1, 0, 1};
    A[1] = {0, 1, a};
  }
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r) {
      if (std::fabs(A[r][c]) > std::fabs(A[piv][c])) piv = r;
    }
    std::swap(A[c], A[piv]);
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = A[r][c] / A[c][c];
      for (int k = c; k <= n; ++k) A[r][k] -= f * A[c][k];
    }
  }
  Reactions out;
  for (int k = 0; k < static_cast<int>(xs.size()); ++k) {
    out.x.push_back(xs[k]);
    out.v.push_back(A[k][n] / A[k][k]);
  }
  return out;
}

// Sagging moment at x from everything right of it.
double MomentAt(const Reactions& r, double a, double x) {
  double m = a > x ? -(a - x) : 0;
  for (std::size_t k = 0; k < r.x.size(); ++k) {
    if (r.x[k] > x) m += r.v[k] * (r.x[k] - x);
  }
  return m;
}

// Simpson's rule in steps of 0.05 cm: exact for these piecewise linear
// diagrams, whose breaks are whole centimetres. Result in m/N (EJ = 1000).
double Flexibility(const BeamModel& m, double a, double b) {
  const Reactions ra = Solve(m, a), rb = Solve(m, b);
  const int n = 2000;
  const double h = 100.0 / n;
  double sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double x = i * h, w = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
    sum += w * MomentAt(ra, a, x) * MomentAt(rb, b, x);
  }
  return sum * h / 3 * 1e-9;
}

TEST_F(MassBeamVibrationTest, FlexibilitiesAndFrequenciesFollowFromEachSchemesStatics) {
  MechHead(35);
  for (int scheme = 1; scheme <= 10; ++scheme) {
    for (int v2 : {1, 4, 10}) {
      for (int v3 : {1, 7, 10}) {
        for (int v4 : {1, 4, 10}) {
          for (int v5 : {1, 10}) {
            const MechParams p{scheme, v2, v3, v4, v5, 3, 6};
            SCOPED_TRACE(::testing::Message()
                         << scheme << " " << v2 << " " << v3 << " " << v4 << " " << v5);
            const MassBeam b = MakeMassBeam(scheme, v2, v3, v4, v5);
            const BeamModel model = ModelOf(b);
            const double d11 = Flexibility(model, b.mass1_x, b.mass1_x);
            const double d12 = Flexibility(model, b.mass1_x, b.mass2_x);
            const double d22 = Flexibility(model, b.mass2_x, b.mass2_x);
            const std::vector<std::string> cells = AnswerCells(MechVariant(35, p).ans);
            ASSERT_EQ(cells.size(), 6u);
            EXPECT_NEAR(NumberIn(cells[1]), d11 * 1e6, 6e-4);
            EXPECT_NEAR(NumberIn(cells[2]), d12 * 1e6, 6e-4);
            EXPECT_NEAR(NumberIn(cells[3]), d22 * 1e6, 6e-4);
            // Each frequency solves det(δ·M − λ·I) = 0 with λ = 1/ω²; the
            // higher one comes first.
            const double m1 = 6, m2 = 9;
            const double w1 = NumberIn(cells[4]), w2 = NumberIn(cells[5]);
            EXPECT_GT(w1, w2);
            const double scale = d11 * m1 + d22 * m2;
            for (double w : {w1, w2}) {
              const double lambda = 1 / (w * w);
              const double f = (d11 * m1 - lambda) * (d22 * m2 - lambda) - d12 * d12 * m1 * m2;
              EXPECT_LT(std::fabs(f) / (scale * scale), 2e-4) << w;
            }
          }
        }
      }
    }
  }
}

TEST_F(MassBeamVibrationTest, PositionsOfTheSchemesThatMoveTheirPoints) {
  struct Case {
    int scheme, v2, v3, v4, v5;
    int mass1, mass2, hinge, roller;
  };
  const Case cases[] = {
      {5, 3, 1, 2, 1, 0, 100, -1, 68},    // masses at both free ends, pin at p1 = 27
      {9, 1, 4, 2, 6, 47, 81, 29, 100},   // hinge at VariantParam3 + 25
      {10, 2, 5, 3, 1, 48, 100, 25, 67},  // p1 = p5 + VariantParam4 + 20
      {4, 10, 1, 1, 1, 66, 100, -1, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    const MassBeam b = MakeMassBeam(c.scheme, c.v2, c.v3, c.v4, c.v5);
    EXPECT_EQ(b.mass1_x, c.mass1);
    EXPECT_EQ(b.mass2_x, c.mass2);
    if (c.hinge >= 0) {
      EXPECT_EQ(b.p5, c.hinge);
    }
    if (c.scheme != 9) {
      EXPECT_EQ(b.p4, c.roller);
    }
  }
  // Scheme 5's pin stands at p1.
  EXPECT_EQ(MakeMassBeam(5, 3, 1, 2, 1).p1, 27);
}

TEST_F(MassBeamVibrationTest, EqualMassesMakeTheSecondOneKilogramHeavier) {
  MechHead(35);
  const MechWritten v = MechVariant(35, {1, 1, 1, 1, 1, 4, 4});
  EXPECT_NE(v.main.find("$m_1=7$~кг,\\\\ $m_2=8$~кг.}"), std::string::npos) << v.main;
}

// The higher natural frequency of two masses from the characteristic
// equation det(δ·M − λ·I) = 0, λ = 1/ω²: its smaller root.
double HigherFrequency(double d11, double d12, double d22, double m1, double m2) {
  const double s = d11 * m1 + d22 * m2, p = (d11 * d22 - d12 * d12) * m1 * m2;
  const double lambda = (s - std::sqrt(s * s - 4 * p)) / 2;
  return 1 / std::sqrt(lambda);
}

TEST_F(MassBeamVibrationTest, LogicTabKeyFollowsEachSchemesStaticsAndThePrintedInterval) {
  // The data as the sheet prints them (m1, the range of m2, the interval of
  // ω), the flexibilities from each scheme's statics, the frequencies from
  // the characteristic equation, the probability from a uniform ω.
  LogicHead(14);
  int variants = 0;
  for (int scheme = 1; scheme <= 10; ++scheme)
    for (int v2 : {1, 5, 10})
      for (int v3 : {1, 6, 10})
        for (int v4 : {1, 5, 10})
          for (int v5 : {1, 4, 7, 10})
            for (int v7 : {1, 6, 10}) {
              SCOPED_TRACE(::testing::Message() << scheme << " " << v2 << " " << v3 << " " << v4
                                                << " " << v5 << " " << v7);
              const MechWritten v = LogicVariant(14, {scheme, v2, v3, v4, v5, v7 % 4 + 2, v7});
              const std::vector<std::string> cells = AnswerCells(v.ans);
              ASSERT_EQ(cells.size(), 8u);
              const std::size_t m1At = v.main.find("$m_1=");
              const std::size_t m2At = v.main.find("<m_2<");
              const std::size_t wAt = v.main.find("<\\omega<");
              ASSERT_TRUE(m1At != std::string::npos && m2At != std::string::npos &&
                          wAt != std::string::npos)
                  << v.main;
              const double m1 = NumberIn(v.main.substr(m1At + 5));
              const double m2 = NumberIn(v.main.substr(v.main.rfind('$', m2At) + 1));
              const double m2max = NumberIn(v.main.substr(m2At + 5));
              const double lo = NumberIn(v.main.substr(v.main.rfind('$', wAt) + 1));
              const double hi = NumberIn(v.main.substr(wAt + 8));

              const MassBeam b = MakeMassBeam(scheme, v2, v3, v4, v5);
              const BeamModel model = ModelOf(b);
              const double d11 = Flexibility(model, b.mass1_x, b.mass1_x);
              const double d12 = Flexibility(model, b.mass1_x, b.mass2_x);
              const double d22 = Flexibility(model, b.mass2_x, b.mass2_x);
              EXPECT_NEAR(NumberIn(cells[1]), d11 * 1e6, 6e-4);
              EXPECT_NEAR(NumberIn(cells[2]), d12 * 1e6, 6e-4);
              EXPECT_NEAR(NumberIn(cells[3]), d22 * 1e6, 6e-4);
              const double w1 = HigherFrequency(d11, d12, d22, m1, m2);
              const double w1star = HigherFrequency(d11, d12, d22, m1, m2max);
              EXPECT_NEAR(NumberIn(cells[4]), w1, 6e-4 + 1e-6 * w1);
              EXPECT_NEAR(NumberIn(cells[6]), w1star, 6e-4 + 1e-6 * w1);
              // ω uniform on [ω1*, ω1]: the share of the printed interval.
              ASSERT_LT(w1star, lo);
              ASSERT_LT(hi, w1);
              EXPECT_NEAR(NumberIn(cells[7]), (hi - lo) / (w1 - w1star),
                          5e-4 + 2e-3 / (w1 - w1star));
              ++variants;
            }
  EXPECT_EQ(variants, 3240);
}

TEST_F(MassBeamVibrationTest, LogicTabProbabilityDependsOnlyOnTheSeventhParameter) {
  LogicHead(14);
  for (int v7 = 1; v7 <= 10; ++v7) {
    SCOPED_TRACE(v7);
    const MechWritten v = LogicVariant(14, {v7, 2, 3, 4, v7 % 3 + 1, 5, v7});
    const std::vector<std::string> cells = AnswerCells(v.ans);
    ASSERT_EQ(cells.size(), 8u);
    const double q = v7 / 2.0 + 3;
    EXPECT_NEAR(NumberIn(cells[7]), 1 - 2 / q, 5e-4);
    // The heavier mass lowers the higher frequency.
    const double w1 = NumberIn(cells[4]), w1star = NumberIn(cells[6]);
    EXPECT_LT(w1star, w1);
    EXPECT_NE(v.main.find("<m_2<"), std::string::npos);
    // With the frequency uniform between its values at the two masses, as the
    // statement says, P is the printed interval's share of that range.
    const std::size_t at = v.main.find("<\\omega<");
    ASSERT_NE(at, std::string::npos) << v.main;
    const double lo = NumberIn(v.main.substr(v.main.rfind('$', at) + 1));
    const double hi = NumberIn(v.main.substr(at + 8));
    EXPECT_LT(w1star, lo);
    EXPECT_LT(hi, w1);
    EXPECT_NEAR(NumberIn(cells[7]), (hi - lo) / (w1 - w1star), 5e-4 + 3e-3 / (w1 - w1star));
  }
  EXPECT_NE(LogicHead(14).main.find("считая высшую частоту равномерно распределенной"),
            std::string::npos);
}

}  // namespace
