// Problems 5, 13 (radius, code, centroid) and 7, 8 (Prüfer code) of the
// "Графы" tab: every answer recomputed from what the student sees (the drawn
// tree, the printed code) by breadth-first search, the separate code builder
// and an independent Prüfer decoder.
#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "problems/aigraphs/tree_kit.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using namespace graphs_test;

class TreeProblemsTest : public StateTest {};

// Radius, diameter, centre, code with root 7, least weight and centroid of a
// tree on vertices 1..n, as the answer cells after the variant number.
struct TreeAnswers {
  long long radius = 0, diameter = 0;
  std::vector<long long> centre;
  std::string code;
  long long least = 0;
  std::vector<long long> centroid;
};

TreeAnswers Expected(const EdgeSet& tree, int n) {
  TreeAnswers a;
  const auto dist = BfsDistances(tree, n);
  std::vector<long long> ecc(static_cast<std::size_t>(n) + 1), weight(ecc);
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      ecc[static_cast<std::size_t>(u)] =
          std::max<long long>(ecc[static_cast<std::size_t>(u)],
                              dist[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)]);
    }
  }
  a.radius = *std::min_element(ecc.begin() + 1, ecc.end());
  a.diameter = *std::max_element(ecc.begin() + 1, ecc.end());
  for (int u = 1; u <= n; ++u) {
    if (ecc[static_cast<std::size_t>(u)] == a.radius) a.centre.push_back(u);
  }
  a.code = CodeDigitsOf(tree, 7);
  // The weight of v: its largest branch, the vertices beyond a neighbour.
  for (int v = 1; v <= n; ++v) {
    for (const auto& [x, y] : tree) {
      if (x != v && y != v) continue;
      const int w = x == v ? y : x;
      long long size = 0;
      for (int z = 1; z <= n; ++z) {
        const auto& dw = dist[static_cast<std::size_t>(w)];
        const auto& dv = dist[static_cast<std::size_t>(v)];
        size += dw[static_cast<std::size_t>(z)] < dv[static_cast<std::size_t>(z)] ? 1 : 0;
      }
      weight[static_cast<std::size_t>(v)] = std::max(weight[static_cast<std::size_t>(v)], size);
    }
  }
  a.least = *std::min_element(weight.begin() + 1, weight.end());
  for (int v = 1; v <= n; ++v) {
    if (weight[static_cast<std::size_t>(v)] == a.least) a.centroid.push_back(v);
  }
  return a;
}

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \n");
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(" \n") - first + 1);
}

// Every 37th parameter combination of problem 5's bounds (865 trees a grid).
std::vector<GraphParams> SampledParams(const GraphParams& bounds) {
  std::vector<GraphParams> sample;
  const std::vector<GraphParams> all = AllParams(bounds);
  for (std::size_t i = 0; i < all.size(); i += 37) sample.push_back(all[i]);
  return sample;
}

TEST_F(TreeProblemsTest, RadiusCodeAndCentroidOfTheDrawnTree) {
  struct Case {
    int index, level, size;
  };
  const Case cases[] = {{5, 1, 3}, {5, 2, 4}, {5, 3, 5}, {5, 4, 6}, {13, 2, 4}, {13, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " level " << c.level);
    const GraphWritten head = GraphsHead(c.index, c.level);
    EXPECT_NE(head.main.find("\\newsavebox{\\versiny}"), std::string::npos);
    // The statement fixes the code the key gives: its root and the order of children.
    EXPECT_NE(head.main.find("с корнем в вершине 7, обходя потомков каждой вершины в порядке "
                             "возрастания их номеров. Найти"),
              std::string::npos);
    const int n = c.size * c.size;
    const GraphParams bounds =
        c.index == 5 ? GraphParams{64, 4, 5, 5, 5, 1, 1} : GraphParams{16, 3, 4, 4, 4, 1, 1};
    for (const GraphParams& p : SampledParams(bounds)) {
      const GraphWritten w = GraphsVariant(c.index, p, 12);
      const EdgeSet tree = DrawnEdges(w.main, n, 1.5);
      ASSERT_TRUE(IsSpanningTree(tree, n)) << w.main;
      const TreeAnswers e = Expected(tree, n);
      const std::vector<std::string> cells = AnswerCells(w.ans);
      ASSERT_EQ(cells.size(), 7u) << w.ans;
      EXPECT_EQ(IntegersIn(cells[0]), std::vector<long long>{12});
      EXPECT_EQ(IntegersIn(cells[1]), std::vector<long long>{e.radius});
      EXPECT_EQ(IntegersIn(cells[2]), std::vector<long long>{e.diameter});
      EXPECT_EQ(IntegersIn(cells[3]), e.centre);
      EXPECT_EQ(Trimmed(cells[4]), e.code);
      EXPECT_GE(cells[4].size(), 19u);  // right-aligned in 18 after a blank
      EXPECT_EQ(IntegersIn(cells[5]), std::vector<long long>{e.least});
      EXPECT_EQ(IntegersIn(cells[6]), e.centroid);
    }
  }
}

// A ticket's frame closes right under the variant's picture: the grid's rings
// (radius 1.5) and the numbers above them (6 high) stay inside the picture it
// declares at every grid size the levels give.
TEST_F(TreeProblemsTest, GridKeepsWithinItsPicture) {
  struct Case {
    int index, level;
  };
  const Case cases[] = {{5, 1}, {5, 2}, {5, 3}, {5, 10}, {13, 3}};
  const std::regex ring(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\CR\})");
  const std::regex number(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\scriptsize)");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " level " << c.level);
    const GraphWritten head = GraphsHead(c.index, c.level);
    const GraphWritten w = GraphsVariant(c.index, {1, 1, 1, 1, 1, 1, 1});
    ASSERT_NE(w.main.find("\\begin{picture}("), std::string::npos) << w.main;
    const statics_test::PictureFrame frame = statics_test::FirstPictureFrame(w.main);
    const double bottom = frame.y0, top = frame.y1;
    double lowest = 1e9, highest = -1e9;
    for (auto it = std::sregex_iterator(head.main.begin(), head.main.end(), ring);
         it != std::sregex_iterator(); ++it) {
      lowest = std::min(lowest, std::stod((*it)[2]) - 1.5);
    }
    for (auto it = std::sregex_iterator(head.main.begin(), head.main.end(), number);
         it != std::sregex_iterator(); ++it) {
      highest = std::max(highest, std::stod((*it)[2]) + 6);
    }
    ASSERT_LT(lowest, highest);
    EXPECT_LE(bottom, lowest);
    EXPECT_GE(top, highest);
  }
}

// Every vertex number stands clear of its ring (and of the tree's edges,
// where the variant draws the grid): no stroke through its glyphs or nearer
// their ink than a letter's clearance, only strokes close by. Problem 5
// draws the grid once in its head's savebox, problem 7 in each variant.
TEST_F(TreeProblemsTest, VertexNumbersClearOfTheirRings) {
  struct Case {
    int index, level, size;
  };
  const Case cases[] = {{5, 1, 3}, {5, 3, 5}, {5, 4, 6}, {7, 1, 3}, {7, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " level " << c.level);
    const GraphWritten head = GraphsHead(c.index, c.level);
    const std::string text =
        c.index == 5 ? head.main : GraphsVariant(c.index, {9, 2, 3, 4, 5, 1, 1}).main;
    for (int k = 1; k <= c.size * c.size; ++k) {
      const std::string number = std::to_string(k);
      const std::optional<double> cost =
          PutCostOnItsPicture(text, "\\scriptsize " + std::string(4 - number.size(), ' ') + number);
      ASSERT_TRUE(cost.has_value()) << k << "\n" << text;
      EXPECT_LT(*cost, FreePlaceFinder::kThroughGlyph) << k;
    }
  }
}

// Neither a larger tree of problem 5 nor the cycle problem (prepared edges
// under its tree) before them changes what problems 13 and 5 draw and answer.
TEST_F(TreeProblemsTest, EarlierProblemsLeaveNoTrace) {
  struct Case {
    int before, beforeLevel;
    GraphParams beforeParams;
    int index, level;
  };
  const Case cases[] = {
      {5, 4, {36, 2, 3, 4, 5, 1, 1}, 13, 3},
      {17, 1, {9, 4, 5, 5, 5, 2, 3}, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    for (const GraphParams& p : SampledParams({16, 3, 4, 4, 4, 1, 1})) {
      ResetState();
      GraphsHead(c.index, c.level);
      const GraphWritten fresh = GraphsVariant(c.index, p);
      GraphsHead(c.before, c.beforeLevel);
      GraphsVariant(c.before, c.beforeParams);
      GraphsHead(c.index, c.level);
      const GraphWritten after = GraphsVariant(c.index, p);
      ASSERT_EQ(after.main, fresh.main);
      ASSERT_EQ(after.ans, fresh.ans);
    }
  }
}

TEST_F(TreeProblemsTest, PrueferCodeOfTheDrawnTreeDecodesToIt) {
  for (int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    const int size = level == 2 ? 4 : level == 3 ? 5 : 3, n = size * size;
    const GraphWritten head = GraphsHead(7, level);
    EXPECT_EQ(head.main, " Найти код Прюфера. \\\\\\noindent");
    for (const GraphParams& p : SampledParams({25, 4, 5, 5, 5, 1, 1})) {
      const GraphWritten w = GraphsVariant(7, p);
      const EdgeSet drawn = DrawnEdges(w.main, n, HingeGap);
      const std::vector<std::string> cells = AnswerCells(w.ans);
      ASSERT_EQ(cells.size(), 2u) << w.ans;
      // The long code of a 5 x 5 tree wraps in a box.
      std::string listed = cells[1];
      const std::string box = "\\parbox[t]{240pt}{";
      ASSERT_EQ(listed.compare(1, box.size(), box) == 0, n == 25) << listed;
      if (n == 25) listed = listed.substr(1 + box.size());
      std::vector<int> code;
      for (long long c : IntegersIn(listed)) code.push_back(static_cast<int>(c));
      ASSERT_EQ(static_cast<int>(code.size()), n - 2);  // 7, 14, 23 entries
      EXPECT_EQ(DecodePruefer(code), drawn);
    }
  }
}

TEST_F(TreeProblemsTest, PrintedPrueferCodeAndItsTreesAnswers) {
  for (int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    const int size = level == 2 ? 4 : level == 3 ? 5 : 3, n = size * size - 1;
    EXPECT_NE(
        GraphsHead(8, level).main.find("с корнем в вершине 7, обходя потомков каждой вершины в "
                                       "порядке возрастания их номеров.\\\\\\noindent"),
        std::string::npos);
    for (const GraphParams& p : SampledParams({16, 4, 5, 5, 5, 1, 1})) {
      const GraphWritten w = GraphsVariant(8, p, 3);
      std::vector<int> code;
      for (long long c : IntegersIn(w.main)) code.push_back(static_cast<int>(c));
      ASSERT_EQ(static_cast<int>(code.size()), n - 2) << w.main;  // 6, 13, 22 entries
      const EdgeSet tree = DecodePruefer(code);
      const TreeAnswers e = Expected(tree, n);
      const std::vector<std::string> cells = AnswerCells(w.ans);
      ASSERT_EQ(cells.size(), 5u) << w.ans;
      EXPECT_EQ(IntegersIn(cells[0]), std::vector<long long>{3});
      EXPECT_EQ(IntegersIn(cells[1]), std::vector<long long>{e.radius});
      EXPECT_EQ(IntegersIn(cells[2]), std::vector<long long>{e.diameter});
      EXPECT_EQ(IntegersIn(cells[3]), e.centre);
      EXPECT_EQ(Trimmed(cells[4]), e.code);
    }
  }
}

}  // namespace
