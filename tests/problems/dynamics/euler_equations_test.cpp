// Problem 17 of the "Динамика" tab: the moment from Euler's dynamic
// equations, checked against the motion of the written angle laws.
#include "problems/dynamics/euler_equations.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/rigid_body_support.h"
#include "tests/problems/problem_set_support.h"
#include "shell/texout/answers.h"

namespace {

// Generates variants of problem 17 and compares their written text and answer row with values
// worked out separately. Two tests parse the angle laws back out of the statement, so the answers
// are judged against what the reader sees, not against the generator's internal values. The others
// pin exact statement texts, the head in ticket mode and the soundness of whole sets.
class EulerEquationsTest : public StateTest {};

TEST_F(EulerEquationsTest, WorkedTexts) {
  struct Case {
    VariantParams p;
    const char* main;
  };
  const Case cases[] = {
      // Rates of 1 are not written.
      {{1, 1},
       "$\\varphi=t+\\pi/6$, \\ $\\psi=2t$, \\ $\\theta=t+\\pi/3$, \\\\ $J_x=5$, $J_y=1$, "
       "$J_z=5$.\\vskip7pt\n"},
      {{2, 4},
       "$\\varphi=2t^2+\\pi/4$, \\ $\\psi=4t$, \\ $\\theta=t+\\pi/6$, \\\\ $J_x=2$, $J_y=4$, "
       "$J_z=4$.\\vskip7pt\n"},
      // Kind 3 writes every rate on a line of its own.
      {{3, 15},
       "$\\varphi=3t+\\pi/3$, \\ \n$\\psi=4t^2$, \\ \n$\\theta=2t+\\pi/2$, \\\\ \n$J_x=1$, "
       "$J_y=5$, $J_z=5$.\\vskip7pt\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    EXPECT_TEXT_EQ(c.main, DynamicsVariant(17, c.p).main);
  }
}

TEST_F(EulerEquationsTest, KindThreeTurnsAboutZAtTheRateOfPhi) {
  for (int row = 1; row <= 15; ++row) {
    SCOPED_TRACE(row);
    const DynWritten w = DynamicsVariant(17, {3, row});
    const std::vector<double> cells = AnswerCells(w.ans);
    ASSERT_EQ(cells.size(), 7u);
    // The third cell is ω_z = φ' + ψ' cos θ at t = 0. In row 15 ψ = 4t² has zero rate there,
    // leaving ω_z = 3, the k of φ = 3t. The comparison is exact, with no rounding allowance.
    EXPECT_EQ(cells[2], ReadAngleLaw(w.main, "varphi").k);
  }
}

// Every kind and row: ω from the turning attitude of the written laws, ε its
// central difference, M = J·ε + ω × J·ω with the written principal moments.
TEST_F(EulerEquationsTest, MomentIsTheRateOfTheWrittenMotion) {
  DynamicsHead(17);
  for (int kind = 1; kind <= 3; ++kind) {
    for (int row = 1; row <= 15; ++row) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << " row " << row);
      const DynWritten w = DynamicsVariant(17, {kind, row});
      // The order is φ, θ, ψ, while the statement writes φ, ψ, θ; swapped entries would still
      // compile.
      const EulerLaws laws{ReadAngleLaw(w.main, "varphi"), ReadAngleLaw(w.main, "theta"),
                           ReadAngleLaw(w.main, "psi")};
      const Vec3 j{NumberAfter(w.main, "J_x="), NumberAfter(w.main, "J_y="),
                   NumberAfter(w.main, "J_z=")};
      const Vec3 om = BodyAngularVelocity(laws, 0), eps = BodyAngularAcceleration(laws, 0);
      const Vec3 jw{j[0] * om[0], j[1] * om[1], j[2] * om[2]};
      // With J = (5, 1, 5), as in kind 1 row 1, the x part is (5 - 1)·ω_y·ω_z and the y part
      // vanishes because J_x = J_z.
      const Vec3 gyro = Cross(om, jw);
      const Vec3 m{j[0] * eps[0] + gyro[0], j[1] * eps[1] + gyro[1], j[2] * eps[2] + gyro[2]};
      const std::vector<double> want = {om[0], om[1], om[2], m[0], m[1], m[2],
                                        std::hypot(m[0], m[1], m[2])};
      const std::vector<double> cells = AnswerCells(w.ans);
      // Stops before the loop below can index past a short row.
      ASSERT_EQ(cells.size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(cells[i], want[i], 2e-3) << "cell " << i + 1;
      }
    }
  }
}

TEST_F(EulerEquationsTest, HeadWritesItsReferenceInATicketToo) {
  TicketMode = true;
  TakeTextbooks({"Книга.", "", "", "7"});
  const DynWritten w = DynamicsHead(17);
  EXPECT_NE(w.main.find(", с. 7.}\n"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so the answer must open with
  // this table.
  EXPECT_EQ(w.ans.rfind("\\tabcolsep=2pt\\begin{tabular}", 0), 0u);
  EXPECT_EQ(VariantBoxWidth, 180);
}

TEST_F(EulerEquationsTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {17}); }

}  // namespace
