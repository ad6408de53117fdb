// Problem 5 of the "Статика" tab: the truss with verticals.
#include "problems/statics/truss_with_posts.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/trussstate.h"
#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class TrussWithPostsTest : public StaticsTest {
 protected:
  void SetUp() override {
    StaticsTest::SetUp();
    StaticsHead(5);
  }
};

// A load on a node of the model: lower node i (1..5) or upper node i + 5.
struct AppliedLoad {
  int node = 0;
  Vec2 force;
};

// The truss left in the truss state by the last variant, with loads: lower
// node i at (x_i, 0), upper node i + 5 above it. Unknowns are named by the
// numbers of the answer key: members 1..17 (lower chord, verticals, upper
// chord, diagonals), 18, 19 the fixed support, 20 the movable one.
void BuildModel(PlaneModel& m, const std::vector<AppliedLoad>& loads) {
  Vec2 at[11];
  eqcheck::BodyId node[11];
  for (int i = 1; i <= 5; ++i) {
    at[i] = {static_cast<double>(TrussNodeX[i]), 0};
    at[i + 5] = {static_cast<double>(TrussNodeX[i]), static_cast<double>(TrussNodeY[i])};
  }
  for (int i = 1; i <= 10; ++i) node[i] = m.AddJoint("node " + std::to_string(i), at[i]);
  auto rod = [&](int a, int b, int k) { m.Rod(node[a], at[a], node[b], at[b], std::to_string(k)); };
  for (int i = 1; i <= 4; ++i) rod(i, i + 1, i);
  for (int i = 1; i <= 5; ++i) rod(i, i + 5, i + 4);
  for (int i = 1; i <= 4; ++i) rod(i + 5, i + 6, i + 9);
  for (int i = 1; i <= 4; ++i) {
    if (TrussDiagBits[i] == 1) {
      rod(i, i + 6, i + 13);
    } else {
      rod(i + 5, i + 1, i + 13);
    }
  }
  m.Hinge(node[TrussSupportB], kGround, at[TrussSupportB], "18", "19");
  m.Roller(node[TrussSupportA], at[TrussSupportA], {0, 1}, "20");
  for (const AppliedLoad& l : loads) m.Force(node[l.node], at[l.node], l.force);
}

// The loads as the statement gives them by the parameters p.
std::vector<AppliedLoad> StatedLoads(const StaticsParams& p) {
  const double deg = std::numbers::pi / 180;
  const double sigma = p[0] % 2 == 0 ? 1 : -1;
  const double q = 10 * p[3] + 20, alpha = (5 * p[4] + 30) * deg;
  const double beta = 15 * (p[1] % 6 / 2 + 1) * deg;
  const double pp = 10 * p[4] + 40 > 99 ? 10 * p[4] - 50 : 10 * p[4] + 40;
  const double f = 10 * p[5] + p[0];
  // Inclined Q points along (cos β, sin β) by its sense; a horizontal Q
  // points along -σ.
  return {{TrussLoadNodeQ + 5, TrussQStyle == 1
                                   ? Vec2{sigma * q * std::cos(beta), sigma * q * std::sin(beta)}
                                   : Vec2{-sigma * q, 0}},
          {TrussLoadNodeP, {0, -pp}},
          {TrussLoadNodeP2, {0, -pp}},
          {TrussLoadNodeF, {f * std::cos(alpha), -f * std::sin(alpha)}}};
}

// The loads as the page draws them at the nodes (14 units a metre, the
// lower chord 10 up).
std::vector<AppliedLoad> DrawnLoads(const std::string& main, const std::vector<Drawn>& items,
                                    std::string& error) {
  const double scale = 14, chord = 10;
  std::vector<Vec2> nodes;
  for (int k = 1; k <= 10; ++k) {
    const int i = k > 5 ? k - 5 : k;
    nodes.push_back({scale * TrussNodeX[i], k > 5 ? scale * TrussNodeY[i] + chord : chord});
  }
  std::vector<AppliedLoad> loads;
  for (const DrawnNodeLoad& l : DrawnTrussLoads(main, items, nodes, 5, error)) {
    loads.push_back({l.node + 1, l.force});
  }
  if (error.empty() && loads.size() != 4) error = std::to_string(loads.size()) + " loads drawn";
  return loads;
}

std::map<std::string, double> SolvedValues() {
  std::map<std::string, double> v;
  for (int k = 1; k <= 20; ++k) v[std::to_string(k)] = SolverRhs[k][1];
  return v;
}

TEST_F(TrussWithPostsTest, HeadDefinesTheThreeBasesAndTheTable) {
  ResetState();
  const StaticsWritten head = StaticsHead(5);
  for (const char* box : {"\\sbox{\\basefermA}", "\\sbox{\\basefermB}", "\\sbox{\\basefermC}"}) {
    EXPECT_NE(head.main.find(box), std::string::npos) << box;
  }
  EXPECT_EQ(head.ans,
            "\\tabcolsep=1pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            " &$X_A$&$Y_A$&$R_B$&$ S_1 $&$S_2$&$S_3$&$S_4$&$S_5$\\\\\\hline \n");
  // The task names every column of the key, before the textbook reference.
  EXPECT_NE(head.main.find("Найти реакции опор ($X_A$, $Y_A$, $R_B$) и усилия "
                           "$S_1$,~\\dots,~$S_5$ в стержнях 1--5 плоской фермы (в кН). Размеры "
                           "даны в метрах. Реакции опор и их проекции положительны, если "
                           "направлены вправо или вверх. Усилия в стержнях положительны при "
                           "растяжении.\\vskip1mm"),
            std::string::npos);
}

TEST_F(TrussWithPostsTest, ParameterEdges) {
  struct Case {
    const char* what;
    StaticsParams p;
    std::vector<std::string> texts;  // in the main document
    int supportFixed, supportMovable, nodeQ, style;
  } cases[] = {
      {"P1 = 10: widths 2 3 3 2, Q up and right at 15 degrees", {10, 1, 1, 1, 1, 1, 1},
       {"\\usebox{\\basefermA}", "\\vector(966,259)"}, 1, 5, 1, 1},
      {"P1 = 11: widths 3 2 3 2, Q reversed", {11, 1, 1, 1, 1, 1, 1},
       {"\\usebox{\\basefermB}", "\\vector(-966,-259)"}, 1, 5, 1, 1},
      {"P2 = 6: m = 0, beta 15, heights 2 and 1", {2, 6, 1, 1, 1, 1, 1},
       {"$\\beta=15^\\circ$", "\\put(151.8,21){\\scriptsize 2}", "\\put(151.8,42){\\scriptsize 1}"},
       1, 4, 1, 1},
      {"P2 = 18: m = 0, heights 1 and 3", {2, 18, 1, 1, 1, 1, 1},
       {"$\\beta=15^\\circ$", "\\put(151.8,14){\\scriptsize 1}",
        "\\put(151.8,42){\\scriptsize 3}"},
       1, 4, 1, 1},
      {"P3 = 15: the chord falls at the last panel only", {2, 1, 15, 1, 1, 1, 1},
       {"$\\beta=15^\\circ$"}, 1, 5, 4, 1},
      {"P3 = 16: no descent, Q horizontal at upper node 5", {2, 1, 16, 1, 1, 1, 1},
       {"\\vector(-1,0){20}", "$\\alpha=35^\\circ$.}"}, 1, 5, 5, 2},
      {"P5 = 6: P = 10 kN wrapped", {2, 1, 1, 1, 6, 1, 1}, {"$P=10$~кН"}, 1, 5, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StaticsWritten v = StaticsVariant(5, c.p);
    for (const std::string& t : c.texts) EXPECT_NE(v.main.find(t), std::string::npos) << t;
    EXPECT_EQ(TrussSupportB, c.supportFixed);
    EXPECT_EQ(TrussSupportA, c.supportMovable);
    EXPECT_EQ(TrussLoadNodeQ, c.nodeQ);
    EXPECT_EQ(TrussQStyle, c.style);
  }
}

TEST_F(TrussWithPostsTest, TheAskedPanelFollowsP5) {
  for (int p5 : {1, 6, 9}) {
    SCOPED_TRACE(p5);
    const StaticsWritten v = StaticsVariant(5, {4, 2, 7, 3, p5, 2, 1}, 1, 12);
    const int s = p5 == 1 || p5 == 9 ? 1 : 2;
    const std::vector<double> cells = CellNumbers(v.ans);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(v.ans.substr(0, 3), "12&");
    const int members[] = {18, 19, 20, s + 9, s + 13, s, s + 5, s + 6};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(cells[k], SolverRhs[members[k]][1], 0.0005) << k;
  }
}

// Every width row and sense, every height and support row, every bit
// pattern of the upper chord: each node balances with the solved forces,
// and the printed reactions and members agree with the model's own solve.
TEST_F(TrussWithPostsTest, EveryGeometryBalancesEveryNode) {
  int checked = 0;
  for (int p1 : {1, 2, 11, 12, 29, 30}) {
    for (int p2 = 1; p2 <= 18; ++p2) {
      for (int p3 = 1; p3 <= 30; ++p3) {
        SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3);
        const StaticsParams p = {p1, p2, p3, 1 + p3 % 7, 1 + p2 % 9, 1 + p1 % 3, 1};
        const StaticsWritten v = StaticsVariant(5, p);
        PlaneModel m;
        BuildModel(m, StatedLoads(p));
        const eqcheck::Residual r = m.MaxResidual(SolvedValues());
        ASSERT_LT(r.value, 1e-9) << r.where;
        const int panel = p[4] == 1 || p[4] == 9 ? 1 : 2;
        std::vector<std::string> asked;
        for (int k : {18, 19, 20, panel + 9, panel + 13, panel, panel + 5, panel + 6}) {
          asked.push_back(std::to_string(k));
        }
        ASSERT_TRUE(CellsMatch(m.Solve(), CellNumbers(v.ans), asked, 0.0005));
        // The same truss under the loads its picture draws.
        std::string error;
        const std::vector<AppliedLoad> drawn = DrawnLoads(v.main, ReadPicture(v.main), error);
        ASSERT_EQ(error, "");
        PlaneModel asDrawn;
        BuildModel(asDrawn, drawn);
        ASSERT_TRUE(CellsMatch(asDrawn.Solve(), CellNumbers(v.ans), asked, 0.0005));
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 6 * 18 * 30);
}

TEST_F(TrussWithPostsTest, ABrokenDiagonalIsCaught) {
  const StaticsParams p = {12, 5, 9, 2, 3, 2, 1};
  StaticsVariant(5, p);
  PlaneModel m;
  BuildModel(m, StatedLoads(p));
  std::map<std::string, double> v = SolvedValues();
  v["15"] *= 1.01;  // one diagonal off by one per cent
  EXPECT_GT(m.MaxResidual(v).value, 1e-3);
}

// The figure shows what the statement states: Q inclined at beta and F at
// alpha (their arcs span the same angles), and the supports lettered as
// the answers name them: A the fixed hinge, B the movable one.
TEST_F(TrussWithPostsTest, ArrowsAtTheStatedAnglesAndSupportsLettered) {
  for (int p1 : {1, 2, 12, 25})
    for (int p2 = 1; p2 <= 18; ++p2)
      for (int p3 : {3, 15, 16, 21})
        for (int p5 = 1; p5 <= 9; ++p5) {
          SCOPED_TRACE(testing::Message() << p1 << ',' << p2 << ',' << p3 << ',' << p5);
          const StaticsWritten v = StaticsVariant(5, {p1, p2, p3, 1, p5, 1, 1});
          const std::vector<Drawn> items = ReadPicture(v.main);
          const std::vector<double> slopes = ArrowSlopes(items);
          EXPECT_TRUE(HasSlope(slopes, NumberAfter(v.main, "$\\alpha=")));
          if (TrussQStyle == 1) {
            EXPECT_TRUE(HasSlope(slopes, NumberAfter(v.main, "$\\beta=")));
          }
          EXPECT_TRUE(LetterBeside(items, "$A$", "hing"));
          EXPECT_TRUE(LetterBeside(items, "$B$", "hingmobil"));
        }
}

}  // namespace
