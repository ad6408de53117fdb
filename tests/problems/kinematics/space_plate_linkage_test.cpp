// Problem 33 of the "Кинематика" tab, the plate on three rods in space: the
// worked variant, the repairs of D, and every parameter set against the
// rods' conditions in exact integer arithmetic.
#include "problems/kinematics/space_plate_linkage.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/letter_ink.h"

namespace {

class SpacePlateTest : public StateTest {};

using V3 = std::array<long long, 3>;
V3 Minus(V3 a, V3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 CrossV(V3 a, V3 b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
long long DotV(V3 a, V3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST_F(SpacePlateTest, WorkedVariant) {
  KinHead(33);
  const KinWritten w = KinVariant(33, {1, 64, 64, 32, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\small $A(1,0,1)$, \n$B(0,0,1)$,\n$C(0,2,1)$, \n$D(1,1,0)$,\\\\ \n"
      "$v_{Bx}=-1$, $v_{By}=-3$, $v_{Bz}=-2$. \n",
      w.main);
  EXPECT_EQ(w.ans, " 1&       1&      -2&       1");
}

// The statement's figure: every point's letter clear of the strokes, A'
// too, whose hinge stands on the x axis (its letter left of the hinge sat
// on the axis).
TEST_F(SpacePlateTest, LettersClearOfTheFigure) {
  const std::string head = KinHead(33).main;
  for (const char* name : {"A'", "A", "C'", "D"}) {
    SCOPED_TRACE(name);
    const std::optional<double> cost = LetterCostOnItsPicture(head, name);
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(*cost, 0);
  }
}

// The head's one figure stands for every variant: its upright rods AA' and
// CC' (read from the picture) give one height ratio, while the variants
// print others, C even lower than A; the statement calls the figure a
// schematic, which it did not.
TEST_F(SpacePlateTest, OneFigureForAllVariantsIsCalledNotToScale) {
  const std::string head = KinHead(33).main;
  std::vector<double> upright;
  for (const auto& [x1, y1, x2, y2] : BarStrokes(head)) {
    if (x1 == x2) upright.push_back(std::fabs(y2 - y1));
  }
  ASSERT_EQ(upright.size(), 2u);
  const double drawn = upright[1] / upright[0];
  int contradicted = 0;
  for (int p2 = 1; p2 <= 64; p2 += 9) {
    for (int p3 = 1; p3 <= 64; p3 += 7) {
      const SpacePlateSetup s = MakeSpacePlateSetup(1, p2, p3, 1);
      const double printed = static_cast<double>(s.zC) / s.zA;
      if (std::fabs(drawn / printed - 1) > 0.25) ++contradicted;
    }
  }
  ASSERT_GT(contradicted, 0);
  EXPECT_NE(head.find("Рисунок не в масштабе."), std::string::npos);
}

// The direction of v_B: the axis of P1, then r = 2 and q = 3 where the two
// lowest digit pairs of P2 and P3 agree.
TEST_F(SpacePlateTest, DirectionOfB) {
  struct Case {
    int p1, p3;
    int p, q, r;
  };
  const Case cases[] = {
      {3, 64, 0, 3, 2}, {3, 2, 0, 0, 2}, {2, 1, 0, 3, 0}, {1, 3, 1, 0, 0}, {1, 64, 1, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p1 << " P3 " << c.p3);
    const SpacePlateSetup s = MakeSpacePlateSetup(c.p1, 64, c.p3, 32);
    EXPECT_EQ(s.p, c.p);
    EXPECT_EQ(s.q, c.q);
    EXPECT_EQ(s.r, c.r);
  }
}

// D moves: by one in x when it is under C, by 3 in y when C', D and the
// origin are in line.
TEST_F(SpacePlateTest, RepairsOfD) {
  struct Case {
    int p3, p4;
    int xC, yC, xD, yD;
  };
  const Case cases[] = {
      {1, 32, 1, 2, 2, 1},  // xC = xD = 1: xD = 2
      {2, 32, 2, 2, 1, 4},  // d = 1·2 - 2·1 = 0: yD = 4
      {3, 32, 3, 2, 1, 1},  // neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P3 " << c.p3 << " P4 " << c.p4);
    const SpacePlateSetup s = MakeSpacePlateSetup(1, 64, c.p3, c.p4);
    EXPECT_EQ(s.xC, c.xC);
    EXPECT_EQ(s.yC, c.yC);
    EXPECT_EQ(s.xD, c.xD);
    EXPECT_EQ(s.yD, c.yD);
  }
}

// Every parameter set: with v_B = n·(p, q, r) and the printed ω, A moves
// horizontally, C horizontally and perpendicular to CD, in whole numbers.
TEST_F(SpacePlateTest, EverySetSatisfiesTheRods) {
  int sets = 0;
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 64; ++p2) {
      for (int p3 = 1; p3 <= 64; ++p3) {
        for (int p4 = 1; p4 <= 32; ++p4) {
          const SpacePlateSetup s = MakeSpacePlateSetup(p1, p2, p3, p4);
          const V3 a{s.xA, 0, s.zA}, b{0, 0, s.zB}, c{s.xC, s.yC, s.zC}, d{s.xD, s.yD, 0};
          const V3 w{s.omega[0], s.omega[1], s.omega[2]};
          const V3 vB{s.n * s.p, s.n * s.q, s.n * s.r};
          const V3 vA = Minus(vB, CrossV(Minus(a, b), w));
          const V3 vC = Minus(vB, CrossV(Minus(c, b), w));
          const bool ok = s.n != 0 && vA[2] == 0 && vC[2] == 0 && DotV(vC, Minus(c, d)) == 0 &&
                          (s.p != 0 || s.q != 0 || s.r != 0);
          if (!ok) {
            ADD_FAILURE() << "P " << p1 << " " << p2 << " " << p3 << " " << p4;
            return;
          }
          ++sets;
        }
      }
    }
  }
  EXPECT_EQ(sets, 3 * 64 * 64 * 32);
}

}  // namespace
