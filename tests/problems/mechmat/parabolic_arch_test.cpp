// Parabolic arch: the reactions carry the load, the crown hinge carries no
// moment, the section forces keep the resultant, and the given example.
#include "problems/mechmat/parabolic_arch.h"

#include <cmath>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class ParabolicArchTest : public StateTest {};

TEST_F(ParabolicArchTest, ReactionsCarryTheLoadAndTheCrownHingeNoMoment) {
  int tuples = 0;
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 8; ++p4)
          for (int p56 : {1, 5, 9})
            for (int p7 = 1; p7 <= 4; ++p7) {
              SetMechVariant({p1, p2, p3, p4, p56, 10 - p56, p7});
              const ArchResult r = AnalyseArchFromParams();
              ++tuples;
              ASSERT_NEAR(r.va + r.vb, r.total_load, 1e-9);
              ASSERT_NEAR(r.m_crown, 0, 1e-9);
              ASSERT_GT(r.delta11, 0);
              // Turning the section does not change the force it carries:
              // thrust and beam shear of the three-hinged arch, the thrust
              // less X1/f in the two-hinged one.
              const double h2 = r.h - r.x_redundant / r.f;
              ASSERT_NEAR(r.q_x1 * r.q_x1 + r.n_x1 * r.n_x1, r.h * r.h + r.q0_x1 * r.q0_x1, 1e-8);
              ASSERT_NEAR(r.q2_x1 * r.q2_x1 + r.n2_x1 * r.n2_x1, h2 * h2 + r.q0_x1 * r.q0_x1, 1e-8);
              ASSERT_NEAR(r.m2_x1, r.m_x1 + r.x_redundant * (r.m_x1 - r.m0_x1) / (-r.h * r.f),
                          1e-8);
            }
  EXPECT_EQ(tuples, 6 * 5 * 5 * 8 * 3 * 4);
}

TEST_F(ParabolicArchTest, WorkedValues) {
  // c = 11: the rise 7.7 m is rounded to 8 for every answer.
  SetMechVariant({1, 1, 5, 1, 9, 9, 2});
  const ArchResult r = AnalyseArchFromParams();
  EXPECT_EQ(r.c, 11);
  EXPECT_EQ(r.f, 8);
  // P1 = P2 = 10 becomes P1 = 11; q = 3 from 0 to Round(11/3·7) = 26 > 22, cut at 22.
  EXPECT_DOUBLE_EQ(r.total_load, 11 + 10 + 3 * 22);
  EXPECT_EQ(r.x1, 7);  // Round(11/3·2)

  // P1 acts at x1 = Round(11/3) = 4: the shear counts it, the moment not yet;
  // the load starts at Round(4·11/3) = 15, beyond x1.
  SetMechVariant({1, 5, 1, 1, 5, 3, 1});
  const ArchResult at = AnalyseArchFromParams();
  EXPECT_EQ(at.x1, 4);
  EXPECT_NEAR(at.q0_x1, at.va - 6, 1e-12);
  EXPECT_NEAR(at.m0_x1, at.va * 4, 1e-12);
}

// The moment card's picture is 160 units wide from x = -10, its left edge
// on the card's frame: the largest moments of the heaviest arches (a value
// beyond the diagram's scale crowds its neighbours) keep their values
// within it.
TEST_F(ParabolicArchTest, TheMomentCardsValuesKeepWithinThePicture) {
  MechHead(20, 3);
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p7 = 1; p7 <= 4; ++p7) {
        const MechWritten w = MechVariant(20, {p1, p2, 3, 8, 9, 9, p7});
        const std::size_t begin = w.ans.find("\\begin{picture}");
        for (const PictureText& t : PictureTexts(w.ans.substr(begin), 1)) {
          for (const PlaceBox& g : t.glyphs) {
            ASSERT_TRUE(g.x0 >= -10 && g.x1 <= 150)
                << p1 << " " << p2 << " " << p7 << ": " << t.put;
          }
        }
      }
}

}  // namespace
