// Statically determinate frame: both states in global equilibrium for every
// frame shape, the load rules, and a singular frame that leaves a whole document.
#include "problems/mechmat/determinate_frame.h"

#include <cmath>
#include <utility>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class DeterminateFrameTest : public StateTest {};

// Sum of forces and of moments about the origin on the whole frame.
void ExpectBalanced(const DeterminateFrame& fr, const FrameState& s) {
  const double xa = s.reactions[0], xb = s.reactions[1], ya = s.reactions[2], yb = s.reactions[3];
  const double size = 1 + std::fabs(xa) + std::fabs(xb) + std::fabs(ya) + std::fabs(yb);
  EXPECT_NEAR((s.load_x + xa + xb) / size, 0, 1e-9);
  EXPECT_NEAR((s.load_y + ya + yb) / size, 0, 1e-9);
  const double moment = s.load_moment + fr.x[8] * ya - fr.y[8] * xa + fr.x[4] * yb - fr.y[4] * xb;
  EXPECT_NEAR(moment / size, 0, 1e-8);
}

// Start and end node of member j, as the frame joins them.
std::pair<int, int> MemberNodes(int j) {
  static constexpr int kEnds[9][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {5, 1},
                                      {7, 2}, {5, 6}, {6, 7}, {5, 8}};
  return {(j == 8 && VariantParam2 > 2) ? 7 : kEnds[j][0], kEnds[j][1]};
}

double MemberLength(const DeterminateFrame& fr, int j) {
  const auto [a, b] = MemberNodes(j);
  return std::hypot(fr.x[b] - fr.x[a], fr.y[b] - fr.y[a]);
}

// The bending moment at distance t along member j (its start's end moment at
// t = 0), from the statics of the piece between the start and the cut; one
// sign convention for both states serves their product.
double MemberMoment(const DeterminateFrame& fr, const FrameState& s, int j, double t) {
  const auto [a, b] = MemberNodes(j);
  const double len = MemberLength(fr, j);
  const double rx = (fr.x[b] - fr.x[a]) * t / len, ry = (fr.y[b] - fr.y[a]) * t / len;
  const double x1 = s.unknowns[6 * j - 5], y1 = s.unknowns[6 * j - 3], m1 = s.unknowns[6 * j - 1];
  const double wx = s.member_load_x[j] * t / len, wy = s.member_load_y[j] * t / len;
  return m1 - (rx * y1 - ry * x1) + (rx * wy - ry * wx) / 2;
}

TEST_F(DeterminateFrameTest, MohrSumIsTheIntegralOfTheTwoMomentDiagrams) {
  // Loads on members running up, down and right, both displacements asked.
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 : {1, 3, 5})
        for (int p4 : {1, 4}) {
          const int p7 = 1 + (p1 * p3 + p4) % 20;
          SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4);
          SetMechVariant({p1, p2, p3, p4, 1 + (p2 + p3) % 10, 1 + (p1 + p4) % 20, p7});
          const DeterminateFrame fr = DeterminateFrameFromParams();
          const DeterminateFrameSolution sol = SolveDeterminateFrame(fr);
          ASSERT_TRUE(sol.solved);
          double integral = 0;
          for (int j = 1; j <= 8; ++j) {
            const double len = MemberLength(fr, j);
            const int n = 400;  // Simpson's rule, exact for the cubic product
            for (int i = 0; i <= n; ++i) {
              const double t = len * i / n, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
              integral += w * len / n / 3 * MemberMoment(fr, sol.load, j, t) *
                          MemberMoment(fr, sol.unit, j, t);
            }
          }
          EXPECT_NEAR(sol.mohr, integral, 1e-6 * (1 + std::fabs(integral)));
        }
}

TEST_F(DeterminateFrameTest, LoadAndUnitStatesBalanceForEveryFrameShape) {
  int frames = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p7 : {1, 5, 10, 20}) {
            const int p5 = 1 + (p1 + 3 * p3) % 10, p6 = 1 + (p2 * p4 + p7) % 20;
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " "
                                              << p5 << " " << p6 << " " << p7);
            SetMechVariant({p1, p2, p3, p4, p5, p6, p7});
            const DeterminateFrame fr = DeterminateFrameFromParams();
            const DeterminateFrameSolution sol = SolveDeterminateFrame(fr);
            ASSERT_TRUE(sol.solved);
            ExpectBalanced(fr, sol.load);
            ExpectBalanced(fr, sol.unit);
            ++frames;
          }
  EXPECT_EQ(frames, 3 * 4 * 5 * 5 * 4);
}

TEST_F(DeterminateFrameTest, LoadsAndTheAskedDisplacement) {
  struct Case {
    MechParams p;
    int q1, q2, p_value, asked;
  };
  const Case cases[] = {
      {{1, 2, 1, 1, 9, 9, 1}, 11, 6, -18, 1},     // |q1| = |q2|, equal: q1 := 2 q2 - 1
      {{1, 2, 1, 1, 9, 5, 4}, -13, -6, -9, 1},    // opposite: q1 := 2 q2 - 1
      {{1, 3, 1, 1, 7, 7, 7}, 5, 7, 9, 2},        // zeros replaced by 5, 7, 9
      {{1, 1, 1, 1, 1, 1, 1}, -37, -18, -18, 2},  // VP2 = 1 always asks the vertical one
  };
  for (const Case& c : cases) {
    SetMechVariant(c.p);
    const DeterminateFrame fr = DeterminateFrameFromParams();
    EXPECT_EQ(fr.q1, c.q1);
    EXPECT_EQ(fr.q2, c.q2);
    EXPECT_EQ(fr.p, c.p_value);
    EXPECT_EQ(fr.asked, c.asked);
  }
}

TEST_F(DeterminateFrameTest, SupportBHalfwayUpMovesAOnlyWhereTheTableLeavesIt) {
  // h = 6, B at height 3: A moves to 4a + 1 for VP2 = 4 only.
  SetMechVariant({2, 4, 1, 2, 1, 1, 5});
  DeterminateFrame fr = DeterminateFrameFromParams();
  EXPECT_EQ(fr.y[4], 3);
  EXPECT_EQ(fr.x[8], 4 * fr.a + 1);
  SetMechVariant({2, 3, 1, 2, 1, 1, 5});
  EXPECT_EQ(DeterminateFrameFromParams().x[8], 2 * DeterminateFrameFromParams().a);
  // Without the move the frame is a mechanism.
  fr.x[8] = 4 * fr.a;
  SetMechVariant({2, 4, 1, 2, 1, 1, 5});
  EXPECT_FALSE(SolveDeterminateFrame(fr).solved);
}

TEST_F(DeterminateFrameTest, SingularFrameWritesTheMarkerAndTheRunGoesOn) {
  TempDir dir;
  SetRouteOverride(2, 21, {21, MechMat21Head, [] {
                             VariantParam1 = 2, VariantParam2 = 4, VariantParam4 = 2;
                             VariantParam7 = 5;
                             DeterminateFrame fr = DeterminateFrameFromParams();
                             fr.x[8] = 4 * fr.a;
                             WriteDeterminateFrameVariant(fr);
                           }});
  const WholeSet set = RunWholeSet(2, 21, 1, false, dir.path());
  ClearRouteOverrides();
  EXPECT_EQ(set.result.message, "");
  EXPECT_EQ(CountOf(Main(), "*************"), 34);
  EXPECT_EQ(CountOf(Main(), "\\fboxsep=8pt\\noindent\\fbox{"), 34);
  EXPECT_EQ(CountOf(Ans(), "\\begin{picture}"), 0);
  EXPECT_EQ(CountOf(Ans2(), "&  ---  "), 8 * 34);
  EXPECT_NE(Main().find("\\end{document}"), std::string::npos);
}

}  // namespace
