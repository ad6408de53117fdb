// Problems 15 and 16 of the "Графы" tab: the Gapt code read off the drawn
// tree (levels by breadth-first search from the marked root, the vertices of
// a level from left to right) against the answer and the printed code.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class GaptCodeTest : public StateTest {};

// Children counts of level 2, then of level 1, then of the root, from the
// figure; empty when the figure is not a rooted tree whose leaves all lie
// three levels down.
// A figure marks its vertices with vertexMark and its root with rootMark.
std::vector<long long> CodeOfDrawing(const std::string& main, const std::string& vertexMark = "{\\CR}",
                                     const std::string& rootMark = "{\\circle{ 4}}") {
  const int n = CountOf(main, vertexMark);
  const int root = PutVertex(main, rootMark, n);
  const EdgeSet edges = DrawnEdges(main, n, HingeGap);
  if (root == 0 || !IsSpanningTree(edges, n)) return {};
  const std::vector<int> depth = BfsDistances(edges, n)[static_cast<std::size_t>(root)];
  auto children = [&](int v) {
    long long count = 0;
    for (const auto& [a, b] : edges) {
      if (a == v || b == v) {
        count +=
            depth[static_cast<std::size_t>(a == v ? b : a)] > depth[static_cast<std::size_t>(v)];
      }
    }
    return count;
  };
  for (int v = 1; v <= n; ++v) {
    const bool leaf = children(v) == 0;
    if (leaf != (depth[static_cast<std::size_t>(v)] == 3)) return {};
  }
  std::vector<long long> code;
  for (int level : {2, 1, 0}) {
    std::vector<int> row;
    for (int v = 1; v <= n; ++v) {
      if (depth[static_cast<std::size_t>(v)] == level) row.push_back(v);
    }
    std::sort(row.begin(), row.end(), [](int a, int b) { return PointX[a] < PointX[b]; });
    for (int v : row) code.push_back(children(v));
  }
  return code;
}

TEST_F(GaptCodeTest, HeadsAndTables) {
  const GraphWritten find = GraphsHead(15, 1);
  EXPECT_EQ(find.main,
            " Найти код Гапта (числа потомков вершин по уровням снизу вверх, на каждом уровне слева направо). "
            "\\\\\\noindent");
  EXPECT_EQ(find.ans, "\\begin{tabular}{|l|l|l|l|}\\hline \n\\No & Код Гапта  \\\\\\hline \n");
  EXPECT_EQ(GraphsHead(16, 1).main,
            " По заданному коду Гапта (числа потомков вершин по уровням снизу вверх, на каждом уровне слева "
            "направо) построить дерево. \\\\\\noindent");
}

// Every P1..P4, with P5..P7 counting through 1..16 along.
TEST_F(GaptCodeTest, CodeOfTheDrawnTreeAndThePrintedCode) {
  int smallest = 100, largest = 0;
  for (const GraphParams& p : ParamsWithTailAlong({9, 9, 9, 9, 16, 16, 16}, 4)) {
    GraphsHead(15, 1);
    const GraphWritten drawn = GraphsVariant(15, p, 8);
    const std::vector<long long> code = CodeOfDrawing(drawn.main);
    ASSERT_FALSE(code.empty()) << drawn.main;
    const std::vector<std::string> cells = AnswerCells(drawn.ans);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], "8 ");
    EXPECT_EQ(IntegersIn(cells[1]), code);
    EXPECT_EQ(code.back(), 3);
    const int n = CountOf(drawn.main, "{\\CR}");
    smallest = std::min(smallest, n);
    largest = std::max(largest, n);

    GraphsHead(16, 1);
    const GraphWritten printed = GraphsVariant(16, p, 8);
    EXPECT_EQ(printed.main.find("picture"), std::string::npos);
    EXPECT_EQ(IntegersIn(printed.main), code);
    // The key of the decoding is the tree of the printed code, read off its
    // picture as the tree of problem 15 is.
    const std::vector<std::string> key = AnswerCells(printed.ans);
    ASSERT_EQ(key.size(), 2u) << printed.ans;
    EXPECT_EQ(key[0], "8 ");
    EXPECT_EQ(CodeOfDrawing(key[1], "{\\circle*{3}}", "{\\circle{5}}"), code) << key[1];
  }
  EXPECT_EQ(smallest, 10);  // every count 1
  EXPECT_LE(largest, 49);
}

}  // namespace
