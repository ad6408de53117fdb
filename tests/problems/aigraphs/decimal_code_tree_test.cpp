// Problem 19 of the "Графы" tab: the drawn tree on the 25 fixed points read
// back, and its code from the centre by the separate code builder.
#include <cmath>
#include <set>
#include <string>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class DecimalCodeTreeTest : public StateTest {};

TEST_F(DecimalCodeTreeTest, HeadPlacesTheNumberedRings) {
  HingeGap = 1.5;
  const GraphWritten head = GraphsHead(19, 1);
  EXPECT_EQ(HingeGap, 6.5);  // bars end at the rings of 13
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.main.rfind("\\newsavebox{\\vrsins}\\sbox{\\vrsins}{%\n", 0), 0u);
  EXPECT_NE(head.main.find(
                "Найти десятичную кодировку дерева с корнем в вершине 1, обходя потомков каждой "
                "вершины в порядке возрастания их номеров.\\par\\noindent "),
            std::string::npos);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n\\No & Десятичная кодировка  \\\\\\hline \n");
  // The centre, a hexagon of radius 36 about it, three points 18 beyond each hub.
  EXPECT_DOUBLE_EQ(PointX[1], 36);
  for (int a = 2; a <= 7; ++a) {
    EXPECT_NEAR(std::hypot(PointX[a] - 36, PointY[a] - 36), 36, 1e-9);
    for (int k = 3 * a + 2; k <= 3 * a + 4; ++k) {
      EXPECT_NEAR(std::hypot(PointX[k] - PointX[a], PointY[k] - PointY[a]), 18, 1e-9) << k;
    }
  }
  // Rings of 13 no closer than 18, each number centred in its ring.
  for (int k = 1; k <= 25; ++k) {
    for (int j = k + 1; j <= 25; ++j)
      EXPECT_GE(std::hypot(PointX[k] - PointX[j], PointY[k] - PointY[j]), 18 - 1e-9);
  }
  EXPECT_EQ(CountOf(head.main, "{\\circle{13}}"), 25);
  EXPECT_EQ(PutVertex(head.main, "{\\makebox(0,0){\\scriptsize 25}}", 25), 25);
}

// Every hub pattern and branch type: P1..P4 all, P5..P7 along.
TEST_F(DecimalCodeTreeTest, EveryVariantDrawsATreeAndAnswersItsCode) {
  GraphsHead(19, 1);
  std::set<std::string> codes;
  for (const GraphParams& p : ParamsWithTailAlong({6, 7, 7, 7, 7, 7, 7}, 4)) {
    const GraphWritten w = GraphsVariant(19, p, 2);
    const EdgeSet tree = DrawnEdges(w.main, 25, HingeGap);
    ASSERT_TRUE(IsSpanningTree(tree, 25)) << w.main;
    const std::string code = CodeDigitsOf(tree, 1);
    EXPECT_EQ(w.ans, " 2 & " + std::string(18 - code.size(), ' ') + code);
    codes.insert(code);
  }
  EXPECT_GT(codes.size(), 1000u);
}

}  // namespace
