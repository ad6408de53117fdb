// Problem 14 of the "Графы" tab: the bipartite graph read back from its
// figure, its largest matching by Kuhn's algorithm and its perfect matchings
// counted over every permutation; the matching drawn in the answers checked
// against the drawn graph.
#include "problems/aigraphs/bipartite_matching.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace graphs_test;

class MatchingTest : public StateTest {};

// The size of a largest matching of the left vertices 1..m to the right
// vertices m+1..2m by Kuhn's augmenting paths.
int KuhnMatching(const EdgeSet& edges, int m) {
  std::vector<int> partner(static_cast<std::size_t>(2 * m) + 1, 0);
  std::vector<bool> seen;
  std::function<bool(int)> augment = [&](int left) {
    for (int right = m + 1; right <= 2 * m; ++right) {
      if (edges.count({left, right}) == 0 || seen[static_cast<std::size_t>(right)]) continue;
      seen[static_cast<std::size_t>(right)] = true;
      const int other = partner[static_cast<std::size_t>(right)];
      if (other == 0 || augment(other)) {
        partner[static_cast<std::size_t>(right)] = left;
        return true;
      }
    }
    return false;
  };
  int size = 0;
  for (int left = 1; left <= m; ++left) {
    seen.assign(partner.size(), false);
    size += augment(left) ? 1 : 0;
  }
  return size;
}

// Perfect matchings: permutations p with every edge {i, m + p(i)} drawn.
long long PerfectMatchings(const EdgeSet& edges, int m) {
  std::vector<int> p(static_cast<std::size_t>(m));
  std::iota(p.begin(), p.end(), 1);
  long long count = 0;
  do {
    bool all = true;
    for (int i = 1; i <= m && all; ++i) {
      all = edges.count({i, m + p[static_cast<std::size_t>(i - 1)]}) != 0;
    }
    count += all ? 1 : 0;
  } while (std::next_permutation(p.begin(), p.end()));
  return count;
}

TEST_F(MatchingTest, HeadBySide) {
  for (int level : {1, 2, 3, 4, 10}) {
    SCOPED_TRACE(level);
    const int m = std::min(level + 2, 6);
    const GraphWritten head = GraphsHead(14, level);
    EXPECT_EQ(VariantBoxWidth, 125);
    EXPECT_EQ(head.ans, "");
    EXPECT_EQ(CountOf(head.main, "\\CR"), 2 * m);
    EXPECT_EQ(head.main.rfind("\\newsavebox{\\versins}\\sbox{\\versins}{%\n", 0), 0u);
    const std::string statement =
        " Найти наибольшее паросочетание в двудольном графе. Определить число $P$ {\\it "
        "совершенных} паросочетаний.\\\\\\noindent";
    EXPECT_EQ(head.main.substr(head.main.size() - statement.size()), statement);
    // Vertex 1 and vertex m + 1 at the top, left at x 0, right at x 40.
    EXPECT_EQ(PointY[1], 12 * m);
    EXPECT_EQ(PointX[m + 1], 40);
    EXPECT_EQ(PointY[2 * m], 12);
  }
}

// Sampled parameters at each side: the drawn graph has no row or column
// without an edge; P and the drawn matching agree with the brute force and
// with Kuhn's algorithm. Rows k < m always hold k-k and k-(k+1), so with any
// edge i-j of row m the matching of rows 1..j-1 straight across, rows
// j..m-1 one down and row m to j is perfect: P is never 0.
TEST_F(MatchingTest, AnswersOfTheDrawnGraph) {
  std::mt19937 random(14);
  for (int level = 1; level <= 4; ++level) {
    const int m = level + 2;
    GraphsHead(14, level);
    for (int sample = 0; sample < 3000; ++sample) {
      GraphParams p;
      for (int& x : p) x = 1 + static_cast<int>(random() % 36);
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p[0] << "," << p[1]
                                        << "," << p[2] << "," << p[3] << "," << p[4] << ","
                                        << p[5]);
      const GraphWritten w = GraphsVariant(14, p, 7);
      const EdgeSet edges = DrawnEdges(w.main, 2 * m, HingeGap);
      for (int v = 1; v <= 2 * m; ++v) {
        EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [v](const GraphEdge& e) {
          return e.first == v || e.second == v;
        })) << "vertex " << v;
      }
      for (const GraphEdge& e : edges) {
        ASSERT_TRUE(e.first >= 1 && e.first <= m && e.second > m && e.second <= 2 * m);
      }

      const std::string prefix = "\\noindent\\parbox[t]{110pt}{\\hfill \\bf 7) $P=";
      ASSERT_EQ(w.ans.rfind(prefix, 0), 0u) << w.ans;
      const long long perfect = PerfectMatchings(edges, m);
      EXPECT_EQ(std::stoll(w.ans.substr(prefix.size())), perfect);
      EXPECT_GE(perfect, 1);
      EXPECT_NE(w.ans.find("$\\\\ \\noindent\\begin{picture}(100,80)(-70,0)%\n"
                           "\\put(0,0){\\usebox{\\versins}}"),
                std::string::npos);
      EXPECT_EQ(w.ans.substr(w.ans.size() - 20), "\\spe\\end{picture}}  ");

      const EdgeSet matching = DrawnEdges(w.ans, 2 * m, HingeGap);
      std::vector<int> degree(static_cast<std::size_t>(2 * m) + 1, 0);
      for (const GraphEdge& e : matching) {
        EXPECT_EQ(edges.count(e), 1u) << e.first << "-" << e.second;
        ++degree[static_cast<std::size_t>(e.first)];
        ++degree[static_cast<std::size_t>(e.second)];
      }
      EXPECT_LE(*std::max_element(degree.begin(), degree.end()), 1);
      EXPECT_EQ(static_cast<int>(matching.size()), KuhnMatching(edges, m));
    }
  }
}

}  // namespace
