// Problem 4: the radii, the left spring, and the printed frequency equation
// against the equations of motion of two rolling cylinders built from the
// springs' stretches.
#include "problems/oscillations/rolling_cylinders.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class RollingCylindersTest : public StateTest {};

TEST_F(RollingCylindersTest, RadiiFollowTheJoiningSpringsPlaces) {
  struct Case {
    int p2, p3, rA, rB;
  };
  for (const Case& c :
       {Case{1, 2, 16, 8}, Case{2, 1, 8, 16}, Case{1, 1, 12, 12}, Case{2, 2, 12, 12}}) {
    SCOPED_TRACE(::testing::Message() << c.p2 << " " << c.p3);
    const CylinderLayout l = SetCylinderLayout(1, c.p2, c.p3, 1);
    EXPECT_EQ(l.rA, c.rA);
    EXPECT_EQ(l.rB, c.rB);
    // The joining spring is level: at rA p2 on A and rB p3 on B.
    EXPECT_EQ(l.h, c.rA * c.p2);
    EXPECT_EQ(l.h, c.rB * c.p3);
  }
}

TEST_F(RollingCylindersTest, NoLeftSpringForP1Three) {
  OscHead(11, 4);
  for (int p1 = 1; p1 <= 3; ++p1) {
    SCOPED_TRACE(p1);
    const OscWritten w = OscVariant(11, 4, {p1, 1, 1, 1, 1, 2, 1});
    EXPECT_EQ(CountOf(w.main, "\\usebox{\\pruzhi}"), p1 == 3 ? 2 : 3);
    EXPECT_EQ(CountOf(w.main, "\\strichl"), p1 == 3 ? 0 : 1);
    // Without it the joining spring alone holds A: c_xx = c p2^2.
    EXPECT_EQ(AnswerCells(w.ans)[2], p1 == 3 ? 2 : 2 * (1 + p1 * p1));
  }
}

// The equation's coefficients, read from "& $k4\omega^4-k2\omega^2+k0=0$".
struct Equation {
  double k4, k2, k0;
};

Equation ParseEquation(const std::string& row) {
  const std::size_t at = row.find("& $") + 3;
  const std::size_t w4 = row.find("\\omega^4-", at), w2 = row.find("\\omega^2", w4);
  auto coef = [](const std::string& s) { return s.empty() ? 1.0 : std::stod(s); };
  return {coef(row.substr(at, w4 - at)), coef(row.substr(w4 + 9, w2 - w4 - 9)),
          std::stod(row.substr(w2 + 9))};
}

// Every tuple: the equation's roots are the squared frequencies of
//   1.5 mA x'' + c[(qL^2 + qA^2) x - qA qB s] = 0,
//   1.5 mB s'' + c[(qR^2 + qB^2) s - qA qB x] = 0,
// where a spring at height h on a cylinder of radius r rolling without
// slipping stretches by h/r times the centre's travel (1 at the centre, 2 at
// the top), as are the printed frequencies.
TEST_F(RollingCylindersTest, EquationRootsAreTheSquaredFrequencies) {
  OscHead(11, 4);
  int unitLeading = 0;
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 2; ++p4) {
          for (int p6 = 1; p6 <= 5; ++p6) {
            for (int p7 = 1; p7 <= 2; ++p7) {
              SCOPED_TRACE(::testing::Message()
                           << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p6 << " " << p7);
              const OscWritten w = OscVariant(11, 4, {p1, p2, p3, p4, 1, p6, p7});
              const double c = p6, mA = 2 * p4, mB = mA + 2 * p7;
              const double qL = p1 == 3 ? 0 : p1, qA = p2, qB = p3, qR = p4;
              const double kxx = c * (qL * qL + qA * qA), kss = c * (qR * qR + qB * qB);
              const double kxs = -c * qA * qB, ax = 1.5 * mA, as = 1.5 * mB;
              const RootPair l =
                  QuadraticRoots(ax * as, ax * kss + as * kxx, kxx * kss - kxs * kxs);
              const Equation e = ParseEquation(w.ans);
              const RootPair printed = QuadraticRoots(e.k4, e.k2, e.k0);
              EXPECT_NEAR(printed.lo, l.lo, 1e-9 * l.hi);
              EXPECT_NEAR(printed.hi, l.hi, 1e-9 * l.hi);
              const std::vector<double> cells = AnswerCells(w.ans);
              ASSERT_EQ(cells.size(), 8u);
              EXPECT_EQ(cells[0], ax);
              EXPECT_EQ(cells[1], as);
              EXPECT_EQ(cells[2], kxx);
              EXPECT_EQ(cells[3], kxs);
              EXPECT_EQ(cells[4], kss);
              EXPECT_NEAR(cells[5], std::sqrt(l.lo), 5e-4);
              EXPECT_NEAR(cells[6], std::sqrt(l.hi), 5e-4);
              if (e.k4 == 1) {
                ++unitLeading;
                EXPECT_NE(w.ans.find("& $\\omega^4-"), std::string::npos);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(unitLeading, 0);
}

TEST_F(RollingCylindersTest, WorkedVariant) {
  OscHead(11, 4);
  // A 2 kg and B 4 kg, c = 1: the springs at the centres, A's left spring too.
  const OscWritten w = OscVariant(11, 4, {1, 1, 1, 1, 1, 1, 1}, 1, 3);
  EXPECT_EQ(w.main.rfind("{\\small $m_A{=}2$~кг, \n$m_B{=}4$~кг, \n$c{=}1$~Н/м.}\\par \n", 0), 0u)
      << w.main;
  // a = 3, b = 6, c_xx = c_ss = 2, c_xs = -1: 18 w^4 - (3 * 2 + 6 * 2) w^2 + (4 - 1) = 0,
  // that is 6 w^4 - 6 w^2 + 1 = 0, w^2 = (3 -+ sqrt 3) / 6.
  EXPECT_EQ(
      w.ans,
      " 3&      3&      6&      2&     -1&      2&  0.460&  0.888& $6\\omega^4-6\\omega^2+1=0$");
}

}  // namespace
