// Keys of the "Графы" problems drawn on a circle (strong components, the
// travelling salesman, the rank polynomial) checked from the written page alone: the graph read from
// the picture (rings, their numbers, each line or arrow joining the rings
// nearest its ends), and the answer found again by brute force over fresh
// sets at levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

struct Point {
  double x, y;
};

std::vector<Point> RingsIn(const std::string& text) {
  std::vector<Point> rings;
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{(?:\\CR|\\circle\{ *\d+\})\})");
  for (std::sregex_iterator it(text.begin(), text.end(), ring), end; it != end; ++it)
    rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return rings;
}

std::size_t NearestRing(const std::vector<Point>& rings, double x, double y) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < rings.size(); ++i)
    if (std::hypot(rings[i].x - x, rings[i].y - y) < std::hypot(rings[best].x - x, rings[best].y - y)) best = i;
  return best;
}

// The lines of a picture longer than an arrowhead's stroke, each as the
// rings nearest its two ends.
std::vector<std::pair<std::size_t, std::size_t>> Joins(const std::string& text, const std::vector<Point>& rings) {
  std::vector<std::pair<std::size_t, std::size_t>> joins;
  static const std::regex segment(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (std::sregex_iterator it(text.begin(), text.end(), segment), end; it != end; ++it) {
    const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]), x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
    if (std::hypot(x2 - x1, y2 - y1) < 10) continue;
    joins.push_back({NearestRing(rings, x1, y1), NearestRing(rings, x2, y2)});
  }
  return joins;
}

std::string HeadText() { return TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{")); }

// Strong components: the rings of the head's picture numbered by the red
// number nearest each, each long line an arc from the ring at its foot to
// the ring at its head; two vertices share a component when each reaches
// the other. The key must list every component once, in any order.
void StrongComponents(const std::string& box, const std::vector<std::string>& cells) {
  const std::string head = HeadText();
  const std::vector<Point> rings = RingsIn(head);
  ASSERT_GE(rings.size(), 3u) << head;
  std::vector<int> number(rings.size(), 0);
  static const std::regex label(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\it\\scriptsize (\d+)\})");
  for (std::sregex_iterator it(head.begin(), head.end(), label), end; it != end; ++it)
    number[NearestRing(rings, std::stod((*it)[1]) + 2, std::stod((*it)[2]) + 2)] = std::stoi((*it)[3]);
  const std::size_t n = rings.size();
  std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
  for (std::size_t v = 0; v < n; ++v) reach[v][v] = true;
  for (const auto& [u, v] : Joins(box, rings)) {
    ASSERT_NE(u, v) << box;
    reach[u][v] = true;
  }
  for (std::size_t k = 0; k < n; ++k)
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        if (reach[i][k] && reach[k][j]) reach[i][j] = true;
  std::set<std::set<long long>> components;
  for (std::size_t i = 0; i < n; ++i) {
    std::set<long long> c;
    for (std::size_t j = 0; j < n; ++j)
      if (reach[i][j] && reach[j][i]) c.insert(number[j]);
    components.insert(c);
  }
  std::set<std::set<long long>> keyed;
  for (const std::string& cell : cells) {
    const std::vector<long long> members = graphs_test::IntegersIn(cell);
    if (!members.empty()) keyed.insert(std::set<long long>(members.begin(), members.end()));
  }
  EXPECT_EQ(keyed, components) << box;
}

// The rank polynomial: every subset of the drawn edges, its rank the number
// of vertices less its components (union-find), summed as the head defines
// it; the keyed polynomial compared at several points, and P(x_0, y_0).
void RankPolynomial(const std::string& box, const std::vector<std::string>& cells) {
  const std::string head = HeadText();
  const std::string name = box.find("\\usebox{\\versinss}") != std::string::npos ? "\\sbox{\\versinss}" : "\\sbox{\\versins}";
  const std::size_t at = head.find(name);
  ASSERT_NE(at, std::string::npos) << box;
  const std::vector<Point> rings = RingsIn(head.substr(at, head.find("\\end{picture}", at) - at));
  const std::size_t n = rings.size();
  const auto edges = Joins(box, rings);
  const auto rank = [&](unsigned mask) {
    std::vector<std::size_t> root(n);
    std::iota(root.begin(), root.end(), 0);
    const std::function<std::size_t(std::size_t)> top = [&](std::size_t a) { return root[a] == a ? a : root[a] = top(root[a]); };
    int r = 0;
    for (std::size_t i = 0; i < edges.size(); ++i)
      if (mask >> i & 1) {
        const std::size_t a = top(edges[i].first), b = top(edges[i].second);
        if (a != b) {
          root[a] = b;
          ++r;
        }
      }
    return r;
  };
  const unsigned all = (1u << edges.size()) - 1;
  const auto value = [&](double x, double y) {
    double sum = 0;
    for (unsigned mask = 0; mask <= all; ++mask)
      sum += std::pow(x, rank(all) - rank(mask)) * std::pow(y, std::popcount(mask) - rank(mask));
    return sum;
  };
  ASSERT_GE(cells.size(), 2u);
  std::string polynomial = cells[0].substr(cells[0].find('$') + 1);
  polynomial = polynomial.substr(0, polynomial.find('$'));
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {1, 1}, {2, 3}, {-1.5, 0.5}, {3, -2}}) {
    std::string at_y = polynomial;
    for (std::size_t k; (k = at_y.find('y')) != std::string::npos;) at_y.replace(k, 1, "(" + std::to_string(y) + ")");
    EXPECT_NEAR(PrintedValue(at_y, x).real(), value(x, y), 1e-6) << "P(" << x << ", " << y << ")\n" << box << cells[0];
  }
  const std::vector<long long> point = graphs_test::IntegersIn(box.substr(box.find("$x_0=")));
  ASSERT_GE(point.size(), 4u) << box;  // x_0, its value, y_0, its value
  EXPECT_EQ(graphs_test::IntegersIn(cells[1]), std::vector<long long>{static_cast<long long>(value(point[1], point[3]))}) << box;
}

double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, length = dx * dx + dy * dy;
  const double t = length == 0 ? 0 : std::clamp(((x - x1) * dx + (y - y1) * dy) / length, 0.0, 1.0);
  return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
}

// Travelling salesman: the rings of the head's picture named by the letter
// nearest each, each long line an arc from the ring at its foot to the ring
// at its head, each number the length of the arc nearest it; every cycle
// through all vertices from a tried along the arcs. The key must give the
// least length and every cycle reaching it.
void TravellingSalesman(const std::string& box, const std::vector<std::string>& cells) {
  const std::string head = HeadText();
  const std::vector<Point> rings = RingsIn(head);
  std::vector<char> letter(rings.size(), '?');
  static const std::regex named(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize \\Brown\{\$([a-z])\$\}\})");
  for (std::sregex_iterator it(head.begin(), head.end(), named), end; it != end; ++it)
    letter[NearestRing(rings, std::stod((*it)[1]) + 2, std::stod((*it)[2]) + 2)] = (*it)[3].str()[0];
  const std::size_t n = rings.size();
  const std::size_t a = static_cast<std::size_t>(std::find(letter.begin(), letter.end(), 'a') - letter.begin());
  ASSERT_LT(a, n) << head;
  struct Arc {
    std::size_t from, to;
    double x1, y1, x2, y2;
    double length = -1;
  };
  std::vector<Arc> arcs;
  static const std::regex segment(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (std::sregex_iterator it(box.begin(), box.end(), segment), end; it != end; ++it) {
    const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]), x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
    if (std::hypot(x2 - x1, y2 - y1) < 10) continue;
    arcs.push_back({NearestRing(rings, x1, y1), NearestRing(rings, x2, y2), x1, y1, x2, y2});
  }
  for (const graphs_test::DrawnNumber& d : graphs_test::DrawnNumbers(box)) {
    Arc* nearest = nullptr;
    for (Arc& arc : arcs)
      if (!nearest || DistanceToSegment(d.x + 2, d.y + 2.5, arc.x1, arc.y1, arc.x2, arc.y2) <
                          DistanceToSegment(d.x + 2, d.y + 2.5, nearest->x1, nearest->y1, nearest->x2, nearest->y2))
        nearest = &arc;
    ASSERT_TRUE(nearest && nearest->length < 0) << "two lengths by one arc\n" << box;
    nearest->length = d.value;
  }
  std::vector<std::vector<double>> length(n, std::vector<double>(n, -1));
  for (const Arc& arc : arcs) {
    ASSERT_GE(arc.length, 0) << "an arc without its length\n" << box;
    length[arc.from][arc.to] = arc.length;
  }
  std::vector<std::size_t> order;
  for (std::size_t v = 0; v < n; ++v)
    if (v != a) order.push_back(v);
  double least = INFINITY;
  std::set<std::string> best;
  do {
    double total = 0;
    std::size_t at = a;
    std::string name(1, 'a');
    for (std::size_t k = 0; k <= order.size() && total >= 0; ++k) {
      const std::size_t next = k < order.size() ? order[k] : a;
      total = length[at][next] < 0 ? -1 : total + length[at][next];
      at = next;
      if (k < order.size()) name += letter[next];
    }
    if (total < 0 || total > least) continue;
    if (total < least) best.clear();
    least = total;
    best.insert(name);
  } while (std::next_permutation(order.begin(), order.end()));
  ASSERT_FALSE(best.empty()) << "no Hamiltonian cycle\n" << box;
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(graphs_test::IntegersIn(cells[0]), std::vector<long long>{static_cast<long long>(least)}) << box;
  std::set<std::string> keyed;
  static const std::regex word(R"([a-g]{3,})");
  for (std::sregex_iterator it(cells[1].begin(), cells[1].end(), word), end; it != end; ++it) keyed.insert(it->str());
  EXPECT_EQ(keyed, best) << cells[1] << "\n" << box;
}

}  // namespace

class RoundGraphsPageTest : public StateTest {};

TEST_F(RoundGraphsPageTest, KeysFromTheDrawnGraph) {
  struct Problem {
    int index;
    std::function<void(const std::string&, const std::vector<std::string>&)> check;
  } const problems[] = {{12, StrongComponents}, {21, TravellingSalesman}, {23, RankPolynomial}};
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE("problem " + std::to_string(problem.index) + ", level " + std::to_string(level));
      const FreshSet set = ReadFreshSet(10, problem.index, level, 15500u + 20 * problem.index + level, dir.path());
      ASSERT_EQ(set.rows.size(), set.boxes.size());
      for (std::size_t v = 0; v < set.boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        problem.check(set.boxes[v], set.rows[v]);
      }
    }
  }
}
