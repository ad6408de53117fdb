// Keys of the "Графы" adjacency-matrix cycles problem checked from the
// written page alone: the printed matrix read back, the cycles of length 3
// and 4 counted by trying every set of vertices, and the keyed edges (the
// columns of the incidence matrix) compared with the matrix's ones, over
// fresh sets at levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

void AdjacencyCycles(const std::string& box, const std::vector<std::string>& cells) {
  const std::size_t open = box.find("\\begin{array}");
  ASSERT_NE(open, std::string::npos) << box;
  const std::size_t body = box.find('}', box.find('{', open + 13)) + 1;
  const std::string text = box.substr(body, box.find("\\end{array}", body) - body);
  std::vector<std::vector<long long>> a;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find("\\\\", at)) != std::string::npos; at = next + 2)
    a.push_back(graphs_test::IntegersIn(text.substr(at, next - at)));
  const std::size_t n = a.size();
  ASSERT_GE(n, 4u) << box;
  std::set<std::pair<long long, long long>> edges;
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_EQ(a[i].size(), n) << box;
    for (std::size_t j = 0; j < n; ++j) {
      ASSERT_EQ(a[i][j], a[j][i]) << "not symmetric\n" << box;
      if (i < j && a[i][j]) edges.insert({static_cast<long long>(i + 1), static_cast<long long>(j + 1)});
    }
  }
  // A triangle per set of three joined vertices; a 4-set holds up to three
  // 4-cycles (i j k l, i k j l, i j l k).
  long long triangles = 0, squares = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      for (std::size_t k = j + 1; k < n; ++k) {
        triangles += a[i][j] && a[j][k] && a[k][i];
        for (std::size_t l = k + 1; l < n; ++l)
          squares += (a[i][j] && a[j][k] && a[k][l] && a[l][i]) + (a[i][k] && a[k][j] && a[j][l] && a[l][i]) +
                     (a[i][j] && a[j][l] && a[l][k] && a[k][i]);
      }
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(graphs_test::IntegersIn(cells[0]), std::vector<long long>{triangles}) << box;
  EXPECT_EQ(graphs_test::IntegersIn(cells[1]), std::vector<long long>{squares}) << box;
  const std::vector<long long> ends = graphs_test::IntegersIn(cells[2]);
  std::set<std::pair<long long, long long>> keyed;
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) keyed.insert({ends[k], std::abs(ends[k + 1])});  // "1-4" may read as 1, -4
  EXPECT_EQ(ends.size(), 2 * edges.size()) << cells[2];
  EXPECT_EQ(keyed, edges) << cells[2] << "\n" << box;
}

class AdjacencyCyclesPageTest : public StateTest {};

TEST_F(AdjacencyCyclesPageTest, CountsAndEdgesFromThePrintedMatrix) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const FreshSet set = ReadFreshSet(10, 17, level, 15700u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      AdjacencyCycles(set.boxes[v], set.rows[v]);
    }
  }
}

}  // namespace
