// Keys of "Искусственный интеллект" and "Графы" problems checked from the
// written page alone by another method (the stationary distribution solved
// to convergence, every assignment tried), over fresh sets at levels 1, 5
// and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

std::vector<double> NumbersIn(const std::string& text) {
  std::vector<double> numbers;
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
    numbers.push_back(std::stod(it->str()));
  return numbers;
}

// The rows of the first printed array of a box.
std::vector<std::vector<double>> PrintedMatrix(const std::string& box) {
  const std::size_t open = box.find("\\begin{array}");
  const std::size_t body = box.find('}', box.find('{', open + 13)) + 1;
  const std::size_t close = box.find("\\end{array}", body);
  std::vector<std::vector<double>> rows;
  const std::string text = box.substr(body, close - body);
  std::size_t at = 0;
  for (std::size_t next; (next = text.find("\\\\", at)) != std::string::npos; at = next + 2)
    rows.push_back(NumbersIn(text.substr(at, next - at)));
  return rows;
}

// The stationary distribution of a chain: the distribution stepped until it
// no longer moves.
void StationaryDistribution(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<std::vector<double>> p = PrintedMatrix(box);
  ASSERT_EQ(p.size(), 3u) << box;
  std::vector<double> pi(3, 1.0 / 3);
  for (int step = 0; step < 100000; ++step) {
    std::vector<double> next(3, 0);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) next[j] += pi[i] * p[i][j];
    const bool still = std::fabs(next[0] - pi[0]) + std::fabs(next[1] - pi[1]) < 1e-15;
    pi = next;
    if (still) break;
  }
  // pi P = pi holds.
  for (int j = 0; j < 3; ++j) {
    double moved = 0;
    for (int i = 0; i < 3; ++i) moved += pi[i] * p[i][j];
    ASSERT_NEAR(moved, pi[j], 1e-12) << box;
  }
  ASSERT_EQ(cells.size(), 3u);
  for (int j = 0; j < 3; ++j)
    EXPECT_NEAR(std::stod(cells[j]), pi[j], 0.00051) << "pi_" << j + 1 << "\n" << box;
}

// Assignment: the keyed cost is the least of every assignment, and the keyed
// nodes reach it.
void Assignment(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<std::vector<double>> a = PrintedMatrix(box);
  const std::size_t n = a.size();
  ASSERT_GE(n, 2u) << box;
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  double least = INFINITY;
  do {
    double cost = 0;
    for (std::size_t i = 0; i < n; ++i) cost += a[i][order[i]];
    least = std::min(least, cost);
  } while (std::next_permutation(order.begin(), order.end()));
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(std::stod(cells[0]), least) << box;
  const std::vector<double> nodes = NumbersIn(cells[1]);
  ASSERT_EQ(nodes.size(), n) << cells[1];
  std::vector<double> sorted = nodes;
  std::sort(sorted.begin(), sorted.end());
  double cost = 0;
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(sorted[i], static_cast<double>(i + 1)) << "not one node a drive: " << cells[1];
    cost += a[i][static_cast<std::size_t>(nodes[i]) - 1];
  }
  EXPECT_EQ(cost, least) << "the keyed nodes cost " << cost << "\n" << box;
}

using Check = std::function<void(const std::string& box, const std::vector<std::string>& cells)>;

struct Problem {
  int index;
  Check check;
};

void CheckFreshSets(int tab, const std::vector<Problem>& problems) {
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE("problem " + std::to_string(problem.index) + ", level " + std::to_string(level));
      std::filesystem::remove_all(dir.path() / ("dat" + std::to_string(tab)));
      const WholeSet set =
          RunWholeSet(tab, problem.index, level, false, dir.path(), 13400u + 20 * problem.index + level);
      ASSERT_EQ(set.result.message, "");
      const std::vector<std::string> boxes = VariantBoxes(TexFile.Text());
      const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
      ASSERT_EQ(boxes.size(), 34u);
      ASSERT_EQ(rows.size(), boxes.size());
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        problem.check(boxes[v], rows[v]);
      }
    }
  }
}

class AIGraphsPageKeysTest : public StateTest {};

TEST_F(AIGraphsPageKeysTest, ArtificialIntelligenceKeysFromThePage) {
  CheckFreshSets(8, {{22, StationaryDistribution}});
}

TEST_F(AIGraphsPageKeysTest, GraphKeysFromThePage) { CheckFreshSets(10, {{9, Assignment}}); }

}  // namespace
