// The truss node: flexibilities against the stiffness matrix assembled from
// the bars, frequencies against the condensed stiffness, and the probability
// layer's interval over every parameter tuple.
#include "problems/oscillations/truss_node_vibration.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class TrussNodeTest : public StateTest {};

using Matrix8 = std::array<std::array<double, 8>, 8>;

// The node coordinates of the six layouts, in units of bar 1-2 times its length.
const double kRoot3 = std::sqrt(3.0);
const double kNodes[6][4][2] = {
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{0, 0}, {2, 0}, {1, kRoot3}, {2, 2 * kRoot3}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {4, 0}, {1, kRoot3}, {2, 2 * kRoot3}},
    {{0, 0}, {2, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 0}, {0.5, kRoot3 / 2}, {1.5, kRoot3 / 2}},
};
const int kBars[5][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {1, 3}};

// The condensed stiffness of the loaded node, divided by EF: the bars' EF/L
// assembled over the four nodes (lengths in units of bar 1), the supports'
// displacements removed (both at the hinge, the one along the roller's
// reaction), the other free displacements eliminated by Gauss-Jordan on the
// flexibility side: the inverse of the free block, of which the loaded node's
// 2 x 2 block is the flexibility.
struct NodeStiffness {
  double f11, f12, f22;  // flexibility times EF
};

NodeStiffness FlexibilityFromBars(int p1, int p2, int p3, int p4) {
  const auto& n = kNodes[p1 - 1];
  const double l1 = std::hypot(n[1][0] - n[0][0], n[1][1] - n[0][1]);
  Matrix8 k{};
  for (const auto& bar : kBars) {
    const int a = bar[0], b = bar[1];
    const double dx = n[b][0] - n[a][0], dy = n[b][1] - n[a][1], len = std::hypot(dx, dy);
    const double e[2] = {dx / len, dy / len}, s = l1 / len;
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const double v = s * e[i] * e[j];
        k[2 * a + i][2 * a + j] += v;
        k[2 * b + i][2 * b + j] += v;
        k[2 * a + i][2 * b + j] -= v;
        k[2 * b + i][2 * a + j] -= v;
      }
    }
  }
  const int hinge = p3 == 1 ? 0 : 3, roller = p3 == 1 ? 3 : 0;
  bool fixed[8] = {};
  fixed[2 * hinge] = fixed[2 * hinge + 1] = true;
  fixed[2 * roller + (p2 == 1 ? 1 : 0)] = true;
  int free[5], count = 0;
  for (int i = 0; i < 8; ++i) {
    if (!fixed[i]) free[count++] = i;
  }
  // [K_ff | I] -> [I | K_ff^-1].
  double m[5][10] = {};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) m[i][j] = k[free[i]][free[j]];
    m[i][5 + i] = 1;
  }
  for (int c = 0; c < 5; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 5; ++r) {
      if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
    }
    std::swap(m[c], m[pivot]);
    const double d = m[c][c];
    for (double& v : m[c]) v /= d;
    for (int r = 0; r < 5; ++r) {
      if (r == c) continue;
      const double f = m[r][c];
      for (int j = 0; j < 10; ++j) m[r][j] -= f * m[c][j];
    }
  }
  const int node = p4;  // node p4 + 1, counted from 0
  int ix = -1, iy = -1;
  for (int i = 0; i < 5; ++i) {
    if (free[i] == 2 * node) ix = i;
    if (free[i] == 2 * node + 1) iy = i;
  }
  return {m[ix][5 + ix], m[ix][5 + iy], m[iy][5 + iy]};
}

// The two squared frequencies per EF/m: the eigenvalues of the inverse of
// the flexibility block, the condensed stiffness (a symmetric 2 x 2 matrix:
// its mean diagonal plus and minus the radius of its Mohr circle, exact also
// for the square layout's double eigenvalue).
RootPair SquaredFrequencies(const NodeStiffness& f) {
  const double det = f.f11 * f.f22 - f.f12 * f.f12;
  const double k11 = f.f22 / det, k22 = f.f11 / det, k12 = -f.f12 / det;
  const double mean = (k11 + k22) / 2, radius = std::hypot((k11 - k22) / 2, k12);
  return {mean - radius, mean + radius};
}

TEST_F(TrussNodeTest, FlexibilitiesAndFrequenciesMatchTheAssembledStiffness) {
  for (int p1 = 1; p1 <= 6; ++p1) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 2; ++p4) {
          SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4);
          const NodeStiffness f = FlexibilityFromBars(p1, p2, p3, p4);
          SetTrussNodeLayout(p1);
          const double ef = 16, m = 9;
          const NodeVibration v = SolveNodeVibration(p2, p3, p4, 1, 1, ef, m, m + 1);
          EXPECT_NEAR(v.b11, f.f11, 1e-9 * f.f11);
          EXPECT_NEAR(v.b22, f.f22, 1e-9 * f.f22);
          EXPECT_NEAR(v.b12, f.f12, 1e-9 * (f.f11 + f.f22));
          const RootPair w2 = SquaredFrequencies(f);
          EXPECT_NEAR(v.w1 * v.w1, w2.lo * ef / m, 1e-9 * w2.hi * ef / m);
          EXPECT_NEAR(v.w2 * v.w2, w2.hi * ef / m, 1e-9 * w2.hi * ef / m);
          EXPECT_NEAR(v.w2bar * v.w2bar, w2.hi * ef / (m + 1), 1e-9 * w2.hi * ef / m);
        }
      }
    }
  }
}

TEST_F(TrussNodeTest, LevelOneTakesUnitStiffnessAndMass) {
  struct Case {
    int tab, level;
    VariantParams p;
    const char* data;
    int cells;
  };
  const Case cases[] = {
      {11, 1, {3, 2, 1, 1, 7, 1, 1}, " \\vskip4mm\\small\\hskip6mm $EF=1$~Н, $m=1$~кг,\n", 5},
      {11, 2, {3, 2, 1, 1, 7, 1, 1}, " \\vskip4mm\\small\\hskip6mm $EF=16$~Н,\n $m=49$~кг,\n", 5},
      {9,
       1,
       {3, 2, 1, 1, 7, 1, 1},
       " \\vskip4mm\\small\\hskip6mm $EF=1$~Н, $m_1=1$~кг, $m_2=2$~кг.\n",
       8},
      {9,
       5,
       {3, 1, 2, 2, 2, 1, 1},
       " \\vskip4mm\\small\\hskip6mm $EF=4$~Н,\n $m_1=4$~кг, $m_2=5$~кг.\n",
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    const OscWritten head = OscHead(c.tab, c.tab == 9 ? 13 : 8, c.level);
    EXPECT_EQ(head.ans.rfind("\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n", 0), 0u);
    const OscWritten w = OscVariant(c.tab, c.tab == 9 ? 13 : 8, c.p, c.level);
    EXPECT_NE(w.main.find(c.data), std::string::npos) << w.main;
    EXPECT_EQ(AnswerCells(w.ans).size(), static_cast<std::size_t>(c.cells));
    EXPECT_EQ(w.ans.find('\n'), std::string::npos);  // the driver ends the row
    EXPECT_EQ(w.ans2, "\n");
  }
}

// The orange ring of the mass sits on node 2 for P4 = 1 and node 3 for P4 = 2.
TEST_F(TrussNodeTest, TheMassMarksTheLoadedNode) {
  for (int p4 = 1; p4 <= 2; ++p4) {
    const OscWritten w = OscVariant(11, 8, {1, 1, 1, p4, 1, 1, 1}, 4);
    const int node = p4 + 1;
    EXPECT_NE(w.main.find("{\\thicklines\\Orange{\\put(" + FmtReal(PointX[node]) + "," +
                          FmtReal(PointY[node]) + "){\\circle{ 4}}}}"),
              std::string::npos)
        << p4;
  }
}

// The 60 degree angle at node 1 (layouts 2, 4 and 6) is named clear of its
// arc and its sides, read off the written picture, with either support and
// roller.
TEST_F(TrussNodeTest, TheAngleAtNodeOneIsNamedClearOfItsArc) {
  for (const int p1 : {2, 4, 6}) {
    for (const int p3 : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << "layout " << p1 << ", support " << p3);
      const OscWritten w = OscVariant(11, 8, {p1, 1, p3, 1, 1, 1, 1}, 4);
      const std::optional<double> cost = PutCostOnItsPicture(w.main, "\\scriptsize $60^\\circ$");
      ASSERT_TRUE(cost.has_value()) << w.main;
      EXPECT_EQ(*cost, 0) << w.main;
    }
  }
}

// Every tuple of the probability tab: the interval lies inside the sweep of
// the higher frequency, its printed bounds apart, 0 < P < 1, and the printed
// bounds give the key's P. The fixed
// 0.025 steps cross for most heavy masses; those variants take tenths of the
// sweep.
TEST_F(TrussNodeTest, ProbabilityIntervalLiesInsideTheSweep) {
  OscHead(9, 13, 2);
  int crossed = 0, crossedAtLevel1 = 0, tuples = 0, widest = 3;
  for (int level : {1, 2}) {
    for (int p1 = 1; p1 <= 6; ++p1) {
      for (int p2 = 1; p2 <= 2; ++p2) {
        for (int p3 = 1; p3 <= 2; ++p3) {
          for (int p4 = 1; p4 <= 2; ++p4) {
            const RootPair k = SquaredFrequencies(FlexibilityFromBars(p1, p2, p3, p4));
            for (int p5 = 1; p5 <= (level == 1 ? 1 : 9); ++p5) {
              const double ef = level == 1 ? 1 : 4 * p2 * p2, m = level == 1 ? 1 : p5 * p5;
              const double w2 = std::sqrt(k.hi * ef / m), w2bar = std::sqrt(k.hi * ef / (m + 1));
              for (int p6 = 1; p6 <= 4; ++p6) {
                for (int p7 = 1; p7 <= 4; ++p7) {
                  SCOPED_TRACE(::testing::Message()
                               << "level " << level << ": " << p1 << " " << p2 << " " << p3 << " "
                               << p4 << " " << p5 << " " << p6 << " " << p7);
                  TexFile.Discard(), AnswersFile.Discard(), AnswersFile2.Discard();
                  TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
                  const OscWritten w = OscVariant(9, 13, {p1, p2, p3, p4, p5, p6, p7}, level);
                  const std::size_t at = w.main.rfind(" $");
                  const double lo = std::stod(w.main.substr(at + 2));
                  const double hi = NumberAfter(w.main.substr(at), "<\\omega<");
                  const std::size_t dot = w.main.find('.', at);
                  widest = std::max(widest, static_cast<int>(w.main.find('<', at) - dot - 1));
                  EXPECT_LT(w2bar, lo);
                  EXPECT_LT(lo, hi);
                  EXPECT_LT(hi, w2);
                  const double p = AnswerCells(w.ans).back();
                  EXPECT_GT(p, 0);
                  EXPECT_LT(p, 1);
                  // The student's P: from the printed bounds and the sweep of
                  // the frequencies solved here, rounded as the key is.
                  EXPECT_EQ(Str((hi - lo) / (w2 - w2bar), 8, 3), Str(p, 8, 3));
                  ++tuples;
                  if (w2bar + 0.025 * p7 >= w2 - 0.025 * p6)
                    (level == 1 ? crossedAtLevel1 : crossed)++;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(tuples, 768 + 6912);
  EXPECT_EQ(crossedAtLevel1, 0);
  EXPECT_EQ(crossed, 5548);
  EXPECT_LE(widest, 7);  // a sweep of thousandths needs up to seven decimals
}

// Where the fixed steps cross, P6 and P7 are tenths of the sweep: with
// P6 = P7 = 4 the interval is the middle fifth and P = 0.2.
TEST_F(TrussNodeTest, CrossedStepsTakeTenthsOfTheSweep) {
  SetTrussNodeLayout(4);
  const NodeVibration v = SolveNodeVibration(1, 1, 1, 4, 4, 4, 81, 82);
  EXPECT_NEAR(v.p, 0.2, 1e-12);
  EXPECT_NEAR(v.wHi, v.w2 - 0.4 * v.dw, 1e-12);
  EXPECT_NEAR(v.wLo, v.w2bar + 0.4 * v.dw, 1e-12);
  // Level 1's sweep is wide: the fixed steps stand.
  const NodeVibration u = SolveNodeVibration(1, 1, 1, 4, 3, 1, 1, 2);
  EXPECT_NEAR(u.wHi, u.w2 - 0.1, 1e-12);
  EXPECT_NEAR(u.wLo, u.w2bar + 0.075, 1e-12);
}

}  // namespace
