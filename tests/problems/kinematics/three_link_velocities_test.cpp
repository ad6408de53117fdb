// Problem 17 of the "Кинематика" tab: the three-link mechanism. The whole
// angular velocities close the mechanism for every parameter set; the
// worked sets' data text and answer rows.
#include "problems/kinematics/three_link_velocities.h"

#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class ThreeLinkTest : public StateTest {};

// All 147,456 sets that reach the angular velocities (P5 only names the
// legs): the velocity of C from O through B equals its velocity about D,
// ω1 k×OB + ω2 k×BC = ω3 k×DC, checked componentwise in integers, with every
// link turning (so neither given value nor answer is a zero).
TEST_F(ThreeLinkTest, EverySetClosesInIntegers) {
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p3 = 1; p3 <= 4; ++p3)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p6 = 1; p6 <= 64; ++p6)
          for (int p7 = 1; p7 <= 64; ++p7) {
            const ThreeLinkData d = MakeThreeLinkData(p1, p3, p4, 1, p6, p7);
            // OB = (u, w), BC = (pb, -qb), DC = (p, q); k × (x, y) = (-y, x).
            const long lhsX = -static_cast<long>(d.w1) * d.w + static_cast<long>(d.w2) * d.qb;
            const long lhsY = static_cast<long>(d.w1) * d.u + static_cast<long>(d.w2) * d.pb;
            if (lhsX != -static_cast<long>(d.w3) * d.q || lhsY != static_cast<long>(d.w3) * d.p ||
                d.w1 == 0 || d.w2 == 0 || d.w3 == 0) {
              ADD_FAILURE() << "P1 " << p1 << " P3 " << p3 << " P4 " << p4 << " P6 " << p6 << " P7 "
                            << p7 << ": " << d.w1 << " " << d.w2 << " " << d.w3;
              return;
            }
          }
}

TEST_F(ThreeLinkTest, WorkedSets) {
  // P7 = 64 has only its seventh bit: BC is (3, 4)·1, and with P4 = 3 CD too.
  const ThreeLinkData d = MakeThreeLinkData(1, 1, 3, 1, 64, 64);
  EXPECT_EQ(d.mb, 3);
  EXPECT_EQ(d.nb, 4);
  EXPECT_EQ(d.kb, 1);
  EXPECT_EQ(d.mc, 3);
  EXPECT_EQ(d.p, 3);
  EXPECT_EQ(d.q, 4);

  struct Case {
    KinParams p;
    const char* text;
    const char* ans;  // the ω row ends its line; the speeds follow
  };
  const Case cases[] = {
      // u = 4, w = 2: v_A = 4·28, v_B = √20·28, v_C = 13·11.
      {{1, 1, 1, 1, 1, 1, 1},
       "\\vskip2mm\\small  $\\omega_{OA_z}=28 $, \n$OA=4$, $AB=2$, $OA\\perp AB$, \\\\\n"
       "$BC=5$, $DC=13$, \n$\\tg\\beta=4/3$, $\\tg\\alpha=12/5$\n",
       "1 & $   -    $ & $-19$ & $11$\n & 112 & 125.22 & 143 "},
      // u = w = 3: one length for both legs.
      {{1, 1, 1, 1, 2, 2, 1}, "$OA=AB=3$, $OA\\perp AB$, \\\\\n", nullptr},
  };
  for (const Case& c : cases) {
    const KinWritten w = KinVariant(17, c.p);
    EXPECT_NE(w.main.find(c.text), std::string::npos) << w.main;
    if (c.ans) {
      EXPECT_EQ(w.ans, c.ans);
    }
  }
}

// Every scheme, mirroring and a spread of lengths: no two letters overprint
// or read as one word. Over a short AB, A's
// and B's letters, both left of their points, read «A B».
TEST_F(ThreeLinkTest, LettersReadApart) {
  KinHead(17);
  int faults = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p6 = 1; p6 <= 64; p6 += 5)
            for (int p7 = 1; p7 <= 64; p7 += 5) {
              const std::string main = KinVariant(17, {p1, p2, p3, p4, 1, p6, p7}).main;
              const std::vector<PictureLabel> labels = PictureLabels(main);
              std::string fault = OverprintingLabels(main);
              for (const PictureLabel& a : labels) {
                for (const PictureLabel& b : labels) {
                  if (&a != &b && ReadAsOneWord(a, b)) fault = a.text + " " + b.text;
                }
              }
              if (!fault.empty() && ++faults <= 10) {
                ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " 1 " << p6 << " " << p7
                              << ": " << fault;
              }
            }
  EXPECT_EQ(faults, 0);
}

TEST_F(ThreeLinkTest, WholeSets) { ExpectEverySetSound(6, {17}); }

}  // namespace
