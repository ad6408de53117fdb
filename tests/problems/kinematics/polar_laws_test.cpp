// The polar motion laws of problem 4: texts, curve names, and every law at
// every parameter set against its printed rho(t) and phi(t) differentiated here.
#include "problems/kinematics/polar_laws.h"

#include <cmath>
#include <string>

#include "problems/kinematics/point_motion.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/printed_formula.h"

namespace {

class PolarLawsTest : public StateTest {
 protected:
  // Law p1 with P2..P4 at t1 = P4: the text written and the values.
  std::string Make(int p1, int p2, int p3, int p4, PolarLawValues& v) {
    SetKinVariant({p1, p2, p3, p4});
    MotionTime = p4;
    TexFile.Rollback(0);
    MakePolarLaw(v);
    return TexFile.Text();
  }
};

TEST_F(PolarLawsTest, TextsAndCurveNames) {
  struct Case {
    int p1, p2, p3, p4;
    const char* text;
    const char* curve;
  };
  const Case cases[] = {
      {1, 1, 1, 1, "3e^{t/3},\\ \\  $\\\\[4pt] $\\varphi= e^{t/3}", "Архимедова спираль"},
      {2, 1, 1, 1, "6\\cos^2(\\pi t/4),\\ \\ $\\\\[4pt] $ \\varphi= \\cos^2(\\pi t/4)",
       "Архимедова спираль"},
      // The instant would fall on the pole (T = 2 t1): the next period is taken.
      {2, 1, 1, 3, "8\\cos^2(\\pi t/7),\\ \\ $\\\\[4pt] $ \\varphi= \\cos^2(\\pi t/7)",
       "Архимедова спираль"},
      {5, 1, 1, 1, "2+2\\mbox{tg}^2(\\pi t/4),\\ \\ $\\\\[4pt] $ \\varphi= \\cos^2(\\pi t/4)",
       "Гиперболическая спираль"},
      {6, 2, 1, 1, "4(t/2+0.5)^{-3},\\ \\ $\\\\[4pt] $ \\varphi= (t/2+0.5)^3",
       "Гиперболическая спираль"},
      {7, 1, 1, 1, "2e^{t/2},\\ \\ $\\\\[4pt] $ \\varphi= t ", "Логарифмическая спираль"},
      {7, 2, 1, 1, "2e^{t/6},\\ \\ $\\\\[4pt] $ \\varphi= t/2", "Логарифмическая спираль"},
      {8, 1, 2, 1, "4/t+2,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/2)\n", "Конхоида Никомеда"},
      {9, 1, 2, 2, "t+3,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/3)\n", "Кардиоида"},
      {9, 1, 3, 2, "4t/3+3,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/3)\n", "Улитка Паскаля"},
      {10, 1, 3, 1, "4\\cos(t/2)+4,\\ \\ $\\\\[4pt] $ \\varphi=t/2", "Кардиоида"},
      {10, 2, 3, 1, "4\\cos(t/3)+5,\\ \\ $\\\\[4pt] $ \\varphi=t/3", "Улитка Паскаля"},
      {11, 1, 1, 1, "6(1-(t/3)^2)/t ,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/3)\n", "Циссоида"},
      {13, 1, 1, 2, "-\\frc{11\\cos( t/2)}{\\cos(t/4)},\\ $\\\\[4pt] $ \\ \\varphi=\\frc{t}{4}",
       "Строфоида"},
      // 2a = b: the coefficient 1 prints as a blank.
      {14, 2, 1, 1, " t-\\frc{8}{t}\n,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/4)\n", "Строфоида"},
      {14, 2, 4, 1, "\\frac{3}{2}t-\\frc{12}{t}\n,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/4)\n",
       "Строфоида"},
      {15, 1, 1, 1, "21/(1+ t)\n,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/2)\n", "Гипербола"},
      {15, 2, 1, 1, "21/(1+\\frac{3}{2}t)\n,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/2)\n",
       "Гипербола"},
      {17, 1, 1, 4, "21/(1+ t/25)\n,\\ \\  $\\\\[4pt] $\\varphi=\\arccos(t/5)\n", "Эллипс"},
      {18, 2, 1, 1, "\\frc{21}{1+  3\\cos(t/2)},\\ \\ $\\\\[4pt] $ \\varphi=\\frc{t}{2}\n",
       "Гипербола"},
      {19, 1, 1, 1, "\\frc{21}{1+ \\cos(t/2)},\\ \\ $\\\\[4pt] $ \\varphi=\\frc{t}{2}\n",
       "Парабола"},
      {20, 2, 1, 1, "\\frc{21}{1+0.4\\cos(t/3)},\\ \\ $\\\\[4pt] $ \\varphi=\\frc{t}{3}\n",
       "Эллипс"},
      {21, 1, 2, 3, " 3t\\cos(t/4)\n,  $\\\\[4pt] $\\varphi=t\n", " "},
      {22, 1, 2, 3, " 4t\\sin(t/3)\n,  $\\\\[4pt] $\\varphi=t\n", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "law " << c.p1 << " (" << c.p2 << ", " << c.p3 << ", " << c.p4 << ")");
    PolarLawValues v;
    EXPECT_TEXT_EQ(c.text, Make(c.p1, c.p2, c.p3, c.p4, v));
    EXPECT_EQ(CurveName, c.curve);
  }
  // A law number outside 1..22 writes nothing and leaves the values alone.
  PolarLawValues v;
  v.rho = 7;
  EXPECT_EQ(Make(23, 1, 1, 1, v), "");
  EXPECT_EQ(v.rho, 7);
}

// rho(t) and phi(t) as printed, differentiated here at t1: the angle and its
// rates, and rho with its derivatives by the angle through the chain rule.
// Every law at every drawn (P2, P3, P4): no law fails, every arccos
// argument lies inside (-1, 1), and the point always moves.
TEST_F(PolarLawsTest, EveryLawMatchesItsPrintedText) {
  // An arccos past its domain reads NaN, which the finiteness check catches.
  ASSERT_TRUE(std::isnan(PrintedFormula("\\arccos(t/3)")(4)));
  int cardioids = 0, negativeRho = 0;
  double leastSpeed = 1e9;
  for (int p1 = 1; p1 <= 22; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        for (int p4 = 1; p4 <= 10; ++p4) {
          SCOPED_TRACE(::testing::Message()
                       << "law " << p1 << " (" << p2 << ", " << p3 << ", " << p4 << ")");
          PolarLawValues v;
          const auto [rho, phi] = ReadPolarLaw(Make(p1, p2, p3, p4, v));
          const double t1 = p4;
          const Derivatives r = Differentiate(rho, t1, 1e-4), g = Differentiate(phi, t1, 1e-4);
          const double tol = 1e-6;
          ASSERT_TRUE(std::isfinite(g.f) && std::isfinite(r.f));
          EXPECT_NEAR(v.phi, g.f, tol * (1 + std::abs(g.f)));
          EXPECT_NEAR(v.dphi, g.d1, tol * (1 + std::abs(g.d1)));
          EXPECT_NEAR(v.ddphi, g.d2, 1e-4 * (1 + std::abs(g.d2)));
          EXPECT_NEAR(v.rho, r.f, tol * (1 + std::abs(r.f)));
          // rho' and rho'' by the angle, through the chain rule in time.
          EXPECT_NEAR(v.drho * g.d1, r.d1, tol * (1 + std::abs(r.d1)));
          const double rhoDdot = v.ddrho * g.d1 * g.d1 + v.drho * g.d2;
          EXPECT_NEAR(rhoDdot, r.d2, 1e-5 * (1 + std::abs(r.d2)));
          // The speed in the plane: sqrt(rho'^2 + (rho phi')^2).
          const double speed = std::hypot(r.d1, r.f * g.d1);
          leastSpeed = std::min(leastSpeed, speed);
          cardioids += CurveName == "Кардиоида";
          if (r.f < 0) {
            // A valid polar position: the point lies opposite the direction phi.
            ++negativeRho;
            EXPECT_TRUE(p1 == 13 || p1 == 14 || p1 == 22);
          }
        }
      }
    }
  }
  // Law 9 with P3 + 1 = P2 + P4 (34 of 400), law 10 with P2 = 1 (100).
  EXPECT_EQ(cardioids, 34 + 100);
  EXPECT_GT(negativeRho, 0);
  EXPECT_GT(leastSpeed, 0.25);
}

}  // namespace
