// Problem 18 of the "Динамика" tab: the kinetic moment about the fixed
// point, checked against the motion of the written angle laws.
#include "problems/dynamics/spherical_kinetic_moment.h"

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

class KineticMomentTest : public StateTest {};

// The inertia tensor as the statement gives it, equal moments in short forms.
Mat3 WrittenInertia(const std::string& main) {
  // J_z always carries its own number, since the short forms put it last in the chain of
  // equalities, so it is read first and lent to the other moments.
  const double jz = NumberAfter(main, "J_z=");
  const bool allEqual = main.find("J_x=J_y=J_z=") != std::string::npos;
  // In "J_y=J_z=2" no number follows "J_y=" directly, so the joint form has to be tested before
  // J_y is read alone. With "J_x=3, J_y=J_z=2" this gives jz = 2, jy = 2, jx = 3.
  const double jy = allEqual || main.find("J_y=J_z=") != std::string::npos
                        ? jz
                        : NumberAfter(main, "J_y=");
  const double jx = allEqual ? jz : NumberAfter(main, "J_x=");
  const double jxy = NumberAfter(main, "J_{xy}="), jxz = NumberAfter(main, "J_{xz}="),
               jyz = NumberAfter(main, "J_{yz}=");
  // The statement prints the products of inertia themselves, and the symmetric tensor takes them
  // with a minus: J_xy = 1 and J_xz = 0 with J_x = 3 make K_x = 3ω_x - ω_y.
  return Mat3{Vec3{jx, -jxy, -jxz}, Vec3{-jxy, jy, -jyz}, Vec3{-jxz, -jyz, jz}};
}

TEST_F(KineticMomentTest, WorkedTexts) {
  struct Case {
    VariantParams p;
    const char* main;
  };
  // The strings include the spaces and line breaks of the TeX. Equal moments are not always
  // joined: the last case writes J_x=3 and J_y=3 apart.
  const Case cases[] = {
      // Kind 1 reads its row from the seventh parameter.
      {{1, 9, 1, 1, 1, 1, 1},
       "$\\varphi=t+\\pi/6$, \\ $\\psi=2t$, \\ $\\theta=t+\\pi/3$, \\\\ $J_x=J_y=J_z=1$,\\\\\n"
       "$J_{xy}=1$, $J_{xz}=0$, $J_{yz}=1$.\\vskip7pt \n"},
      {{1, 1, 1, 1, 1, 1, 2},
       "$\\varphi=4t+\\pi/6$, \\ $\\psi=2t$, \\ $\\theta=t+\\pi/3$, \\\\ $J_x=3$, "
       "$J_y=J_z=2$,\\\\\n$J_{xy}=1$, $J_{xz}=0$, $J_{yz}=1$.\\vskip7pt \n"},
      {{4, 13},
       "$\\varphi=6t-\\pi/6$, \\ $\\psi=2t-\\pi/3$, \\ \n$\\theta=-3t+\\pi/3$, \\\\ $J_x=4$, "
       "$J_y=1$, $J_z=4$,\\\\ \n$J_{xy}=2$, $J_{xz}=0$, $J_{yz}=0$.\\vskip7pt \n"},
      {{5, 4},
       "$\\varphi=2t+\\pi/2$, \\ $\\psi=\\pi/6$, \\ $\\theta=4t+\\pi/2$, \\\\ $J_x=3$, "
       "$J_y=4$, $J_z=2$,\\\\ \n$J_{xy}=-4$, $J_{xz}=1$, $J_{yz}=-2$.\\vskip7pt \n"},
      {{6, 1},
       "$\\varphi=2t+\\pi/2$, \\ $\\psi=2t+\\pi/3$, \\ \n$\\theta=2t$, \\\\ \n$J_x=3$, $J_y=3$, "
       "$J_z=5$,\\\\ \n$J_{xy}=-2$, $J_{xz}=-3$, $J_{yz}=-2$.\\vskip7pt \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    EXPECT_TEXT_EQ(c.main, DynamicsVariant(18, c.p).main);
  }
}

// Every kind and row: ω from the turning attitude of the written laws and
// K = J·ω with the written moments and products of inertia.
TEST_F(KineticMomentTest, MomentIsTheInertiaTimesTheWrittenRotation) {
  DynamicsHead(18);
  for (int kind = 1; kind <= 6; ++kind) {
    // Kind 1 has 3 rows, picked by the seventh parameter with the second held at 1; the other
    // kinds have 15, picked by the second with the seventh at 1.
    for (int row = 1; row <= (kind == 1 ? 3 : 15); ++row) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << " row " << row);
      const DynWritten w =
          DynamicsVariant(18, {kind, kind == 1 ? 1 : row, 1, 1, 1, 1, kind == 1 ? row : 1});
      // The laws are passed as φ, θ, ψ, while the text prints φ, ψ, θ; reading by name keeps the
      // two orders from mixing.
      const EulerLaws laws{ReadAngleLaw(w.main, "varphi"), ReadAngleLaw(w.main, "theta"),
                           ReadAngleLaw(w.main, "psi")};
      const Vec3 om = BodyAngularVelocity(laws, 0);
      const Vec3 k = Times(WrittenInertia(w.main), om);
      // The order is that of the answer cells: the components of ω, those of K, then the magnitude
      // of K.
      const std::vector<double> want = {om[0], om[1], om[2], k[0], k[1], k[2],
                                        std::hypot(k[0], k[1], k[2])};
      const std::vector<double> cells = AnswerCells(w.ans);
      // A wrong cell count stops the test here, before the loop indexes past the end of the
      // shorter row.
      ASSERT_EQ(cells.size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(cells[i], want[i], 2e-3) << "cell " << i + 1;
      }
    }
  }
}

TEST_F(KineticMomentTest, HeadWritesItsReferenceInATicketToo) {
  TicketMode = true;
  TakeTextbooks({"Книга.", "", "", "7"});
  EXPECT_NE(DynamicsHead(18).main.find("Литература. Книга., с. 7.}\n"), std::string::npos);
  // An empty list replaces the textbook given above, and the head, written anew with ticket mode
  // still on, must drop the whole reference.
  TakeTextbooks({});
  EXPECT_EQ(DynamicsHead(18).main.find("Литература"), std::string::npos);
}

TEST_F(KineticMomentTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {18}); }

}  // namespace
