// Problem 32 of the "Динамика" tab: the acceleration from a given kinetic
// energy, checked against the Lagrange equation of the printed T and Q with
// numerical derivatives.
#include <cmath>
#include <regex>
#include <string>

#include "problems/dynamics/lagrange_given_energy.h"
#include "shell/texout/channel.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class GivenEnergyTest : public StateTest {};

// The terms of d/dt(∂T/∂v) - ∂T/∂q = Q at (q, v) by central differences:
// T_vv q̈ + T_vq v - T_q = Q. Returns {T_vv, T_vq v - T_q}.
template <class Energy>
std::pair<double, double> LagrangeTerms(const Energy& T, double q, double v) {
  const double h = 1e-4;
  const double Tvv = (T(q, v + h) - 2 * T(q, v) + T(q, v - h)) / (h * h);
  const double Tvq =
      (T(q + h, v + h) - T(q + h, v - h) - T(q - h, v + h) + T(q - h, v - h)) / (4 * h * h);
  const double Tq = (T(q + h, v) - T(q - h, v)) / (2 * h);
  return {Tvv, Tvq * v - Tq};
}

// Level 1: every form with every A, B (P1, P2) and a spread of φ̈ and φ̇; the
// printed φ̈ solves the Lagrange equation of the printed T and Q at φ = π/4,
// and the printed equation's coefficients are the equation's.
TEST_F(GivenEnergyTest, LevelOneAccelerationAndEquation) {
  DynamicsHead(32, 1);
  static const std::regex equation(
      R"(&\$\n(\d*)\\ddot\\varphi\n([+-])(\d*)\\dot \\varphi\^2=Q\$\n)");
  int checked = 0;
  for (int form = 1; form <= 9; ++form)
    for (int p1 = 1; p1 <= 5; ++p1)
      for (int p2 = 1; p2 <= 5; ++p2)
        for (int p4 : {1, 5, 9})
          for (int p5 : {1, 9})
            for (int p6 : {1, 7, 9}) {
              SCOPED_TRACE(::testing::Message() << form << p1 << p2 << p4 << p5 << p6);
              const DynWritten w = DynamicsVariant(32, {p1, p2, form, p4, p5, p6, 1}, 1);
              const std::string bracket = Between(w.main, "{2}(", ")$$");
              const double Q = NumberAfter(w.main, "$Q="), rate = NumberAfter(w.main, "\\dot \\varphi=");
              auto T = [&](double q, double v) {
                return v * v / 2 * EvalTex(bracket, {{"varphi", q}});
              };
              const auto [S, C] = LagrangeTerms(T, M_PI / 4, rate);
              const double answer = AnswerCells(w.ans).at(0);
              EXPECT_NEAR(answer, (Q - C) / S, 1e-5 * (1 + std::abs(answer)));
              std::smatch m;
              ASSERT_TRUE(std::regex_search(w.ans, m, equation)) << w.ans;
              const double printedS = m[1].str().empty() ? 1 : std::stod(m[1]);
              const double printedC = (m[2] == "-" ? -1 : 1) * (m[3].str().empty() ? 1 : std::stod(m[3]));
              EXPECT_NEAR(printedS, S, 1e-5);
              EXPECT_NEAR(printedC * rate * rate, C, 1e-5 * (1 + std::abs(C)));
              ++checked;
            }
  EXPECT_EQ(checked, 4050);
}

// Other levels: every pair of terms and coefficient a with a spread of the
// rest; the printed ẍ solves the Lagrange equation of the printed T, Q, x, ẋ.
// The bracket of T is negative in some of them; ẍ comes from the same equation.
TEST_F(GivenEnergyTest, OtherLevelsAcceleration) {
  DynamicsHead(32, 5);
  int negative = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p3 = 1; p3 <= 9; ++p3)
        for (int p4 : {1, 9})
          for (int p5 : {1, 5, 9})
            for (int p7 : {1, 9}) {
              SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << p7);
              const DynWritten w = DynamicsVariant(32, {p1, p2, p3, p4, p5, 4, p7}, 5);
              const std::string bracket = Between(w.main, "$$T=\\dot x^2(", ")$$");
              const double Q = NumberAfter(w.main, "$Q="), x = NumberAfter(w.main, "$ x=");
              const double rate = NumberAfter(w.main, "$\\dot x=");
              auto T = [&](double q, double v) { return v * v * EvalTex(bracket, {{"x", q}}); };
              const auto [S, C] = LagrangeTerms(T, x, rate);
              const double answer = AnswerCells(w.ans).at(0);
              EXPECT_NEAR(answer, (Q - C) / S, 5e-4 + 1e-6 * std::abs(answer));
              if (S < 0) ++negative;
            }
  EXPECT_GT(negative, 0);
}

TEST_F(GivenEnergyTest, WorkedFacts) {
  DynamicsHead(32, 1);
  // Level 1: P1 = 1 gives A = 7 (form 1 writes 2A), P6 = 8 gives φ̇ = P1 + 1,
  // P4 = 1 with P5 = 9 gives φ̈ = -7: Q = 14·(-7) + 7·4 = -70.
  DynWritten w = DynamicsVariant(32, {1, 3, 1, 1, 9, 8, 1}, 1);
  EXPECT_EQ(w.main,
            "$$T=\\frac{\\dot \\varphi^2}{2}(14\\sin^2\\varphi\n+7\n)$$$Q=-70$, "
            "$\\varphi=\\pi/4$, $\\dot \\varphi=2$.\n");
  EXPECT_EQ(w.ans, "1&    -7&$\n14\\ddot\\varphi\n+7\\dot \\varphi^2=Q$\n");
  // Other levels: P3 = 1, P2 = 3 give x = (2 - 3) div 2 = 0; P1 = P2 = 5 give k2 = 1.
  DynamicsHead(32, 2);
  EXPECT_EQ(GivenEnergyOf(1, 3, 1, 1, 1, 1, 1).x, 0);
  const GivenEnergy d = GivenEnergyOf(5, 5, 4, 1, 1, 1, 1);
  EXPECT_EQ(d.k2, 1);
  EXPECT_EQ(d.x, 1);  // (8 - 5) div 2 from P2 as drawn
  w = DynamicsVariant(32, {1, 3, 1, 1, 1, 1, 1}, 2);
  EXPECT_NE(w.main.find("$$T=\\dot x^2(1+2\\sin^2 x+2\\sin x)$$\n$Q=1$,\n$ x=0$,\n"),
            std::string::npos);
}

// A bracket that vanishes at x (made-up coefficients: 2 - 2cos²0) has no
// acceleration: the statement says so and the cell holds "---".
TEST_F(GivenEnergyTest, VanishingBracketHasNoAcceleration) {
  SetVariant({}, 3);
  GivenEnergy d;
  d.k1 = 2, d.k2 = 3, d.a = 2, d.b = -2, d.c = 2, d.Q = 1, d.x = 0, d.xdot = 1;
  WriteGivenEnergy(d);
  EXPECT_NE(TexFile.Text().find("Ошибка!"), std::string::npos);
  EXPECT_EQ(AnswersFile.Text(), "3&---\n");
}

TEST_F(GivenEnergyTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {32}); }

}  // namespace
