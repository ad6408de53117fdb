// Inclined beam on three rods: the force method's answers against the
// displacement method (one rotation of the rigid beam about its hinge), the
// beam's balance, the rounding of the sizes and the random load's moments.
#include "problems/mechmat/inclined_beam_rods.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/stability_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class InclinedBeamRodsTest : public StateTest {};

// Displacement method: the beam turns by θ about A; a rod of node (xn, yn)
// and support (xs, ys) lengthens by -θ·(arm), arm = r × e about A, and pulls
// with EA·elongation/length; the moments of the rods balance rise·P.
std::array<double, 4> ByRotation(const InclinedBeam& b, double P) {
  double arm[4], len[4], stiffness = 0;
  for (int i = 1; i <= 3; ++i) {
    const int n = b.node[i], s = b.support[i];
    const double dx = b.x[s] - b.x[n], dy = b.y[s] - b.y[n];
    len[i] = std::sqrt(dx * dx + dy * dy);
    arm[i] = ((b.x[n] - b.x[14]) * dy - (b.y[n] - b.y[14]) * dx) / len[i];
    stiffness += arm[i] * arm[i] / len[i];
  }
  const double theta = -b.rise * P / stiffness;  // EA = 1
  std::array<double, 4> S{};
  for (int i = 1; i <= 3; ++i) S[i] = -theta * arm[i] / len[i];
  return S;
}

TEST_F(InclinedBeamRodsTest, ForcesBalanceTheBeamAndFitOneRotationOverRodsAndSizes) {
  int cases = 0;
  for (int v1 = 1; v1 <= 30; ++v1) {
    for (int v2 = 1; v2 <= 30; ++v2) {
      for (int v3 = 1; v3 <= 30; ++v3) {
        for (int v4 : {1, 8}) {
          for (int v5 : {3, 4, 8}) {
            for (int v7 : {1, 5, 8}) {
              const InclinedBeam b = MakeInclinedBeam(v1, v2, v3, v4, v5, (v1 + v2) % 8 + 1, v7);
              const std::array<double, 4> S = SolveBeamRods(b, b.P);
              const std::array<double, 4> R = ByRotation(b, b.P);
              // Balance of moments about A: the rods' pull at the nodes and P
              // at the beam's end (P horizontal at height rise above A).
              double m = -b.rise * b.P;
              for (int i = 1; i <= 3; ++i) {
                const int n = b.node[i], s = b.support[i];
                const double dx = b.x[s] - b.x[n], dy = b.y[s] - b.y[n], l = std::hypot(dx, dy);
                m += (b.x[n] - b.x[14]) * S[i] * dy / l - (b.y[n] - b.y[14]) * S[i] * dx / l;
              }
              ++cases;
              ASSERT_LT(std::fabs(m), 1e-9) << v1 << " " << v2 << " " << v3;
              for (int i = 1; i <= 3; ++i) {
                ASSERT_NEAR(S[i], R[i], 1e-9 * (1 + std::fabs(R[i])))
                    << v1 << " " << v2 << " " << v3 << " rod " << i;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(cases, 27000 * 18);
}

TEST_F(InclinedBeamRodsTest, RodCodesSkipTheUnusedOnesAndWrapRound) {
  struct Case {
    int v1, v2, v3, r1, r2, r3;
  };
  const Case cases[] = {
      {25, 1, 2, 26, 1, 2},
      {27, 27, 29, 30, 1, 2},
      {30, 30, 30, 30, 1, 2},
      {5, 5, 5, 5, 6, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v1);
    const InclinedBeam b = MakeInclinedBeam(c.v1, c.v2, c.v3, 1, 1, 1, 1);
    EXPECT_EQ(b.code[1], c.r1);
    EXPECT_EQ(b.code[2], c.r2);
    EXPECT_EQ(b.code[3], c.r3);
  }
  const InclinedBeam wall = MakeInclinedBeam(25, 27, 1, 1, 1, 1, 1);
  EXPECT_EQ(wall.node[1], 2);
  EXPECT_EQ(wall.support[1], 12);
  EXPECT_EQ(wall.node[2], 3);
  EXPECT_EQ(wall.support[2], 13);
}

TEST_F(InclinedBeamRodsTest, HalvesRoundToEvenAndTheLoadFollowsTheFirstParameter) {
  EXPECT_EQ(MakeInclinedBeam(1, 2, 3, 1, 1, 1, 1).L, 32);  // 15.5 -> 16
  EXPECT_EQ(MakeInclinedBeam(1, 2, 3, 1, 1, 1, 3).L, 32);  // 16.5 -> 16
  EXPECT_EQ(MakeInclinedBeam(1, 2, 3, 1, 1, 1, 5).L, 36);  // 17.5 -> 18
  // Panels: 24/5 -> 5, 22/5 -> 4, 21.5/5 -> 4, 24/5 -> 5.
  EXPECT_EQ(MakeInclinedBeam(1, 2, 3, 4, 2, 3, 8).W, 25 + 20 + 20 + 25);
  EXPECT_EQ(MakeInclinedBeam(5, 2, 3, 1, 1, 1, 4).P, -15);
  EXPECT_EQ(MakeInclinedBeam(20, 2, 3, 1, 1, 1, 4).P, 18);
  EXPECT_EQ(MakeInclinedBeam(30, 2, 3, 1, 1, 1, 4).P, 10);
  EXPECT_EQ(MakeInclinedBeam(1, 2, 3, 1, 8, 1, 4).rise, 18);
}

TEST_F(InclinedBeamRodsTest, PlainTabWritesTheLoadAfterTheFigureAndNamesTheRods) {
  MechHead(7);
  const MechWritten v = MechVariant(7, {5, 14, 3, 1, 1, 1, 4}, 3);
  EXPECT_NE(v.main.find("\\vskip1mm{\\small $P=15$~кН.}"), std::string::npos);
  EXPECT_GT(v.main.find("\\vskip1mm"), v.main.find("\\end{picture}"));
  EXPECT_EQ(v.ans.substr(0, 3), " 3&");
  EXPECT_EQ(CountOf(v.ans, " $ S_{"), 3);
  // P < 0: the arrow points left and ends at the beam's end.
  EXPECT_NE(v.main.find("\\vector(-1,0){18}"), std::string::npos);
}

TEST_F(InclinedBeamRodsTest, RandomLoadMomentsEqualDirectSumsOverTheFourLoads) {
  LogicHead(16);
  const MechParams p{5, 14, 3, 2, 6, 4, 7};
  const MechWritten v = LogicVariant(16, p, 4);
  EXPECT_NE(v.main.find("$P=[15\n,14\n,12\n,9\n]$~кН.\\\\"), std::string::npos) << v.main;
  EXPECT_LT(v.main.find("$P=["), v.main.find("\\begin{picture}"));
  const InclinedBeam b = MakeInclinedBeam(p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7);
  const double loads[4] = {-15, -14, -12, -9}, prob[4] = {0.1, 0.3, 0.4, 0.2};
  // The answer rows: one line per rod, its name & mean & variance & second moment.
  std::vector<std::string> lines;
  std::size_t at = v.ans.find('\n') + 1;
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = v.ans.find('\n', at);
    lines.push_back(v.ans.substr(at, end - at));
    at = end + 1;
  }
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    double mean = 0, second = 0;
    for (int k = 0; k < 4; ++k) {
      const double s = ByRotation(b, loads[k])[i];
      mean += prob[k] * s;
      second += prob[k] * s * s;
    }
    const std::vector<std::string> cells = AnswerCells(lines[i - 1]);
    EXPECT_NEAR(NumberIn(cells[1]), mean, 6e-4);
    EXPECT_NEAR(NumberIn(cells[2]), second - mean * mean, 6e-4);
    EXPECT_NEAR(NumberIn(cells[3]), second, 6e-4);
  }
  // The second table: the forces under P0.
  EXPECT_EQ(v.ans2.substr(0, 2), " 4");
  EXPECT_EQ(CountOf(v.ans2, "\n"), 3);
}

}  // namespace
