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
  EXPECT_EQ(HingeGap, 5);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.main.rfind("\\newsavebox{\\vrsins}\\sbox{\\vrsins}{%\n", 0), 0u);
  EXPECT_EQ(CountOf(head.main, "{\\circle{10}}"), 25);
  EXPECT_NE(head.main.find("Найти десятичн кодир дерева\\par\\noindent "), std::string::npos);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n");
  // The centre, a hexagon of radius 28 about it, three points 14 beyond each hub.
  EXPECT_DOUBLE_EQ(PointX[1], 28);
  for (int a = 2; a <= 7; ++a) {
    EXPECT_NEAR(std::hypot(PointX[a] - 28, PointY[a] - 28), 28, 1e-9);
    for (int k = 3 * a + 2; k <= 3 * a + 4; ++k) {
      EXPECT_NEAR(std::hypot(PointX[k] - PointX[a], PointY[k] - PointY[a]), 14, 1e-9) << k;
    }
  }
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
