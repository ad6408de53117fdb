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
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(), b == std::string::npos ? b : b - a - from.size());
}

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

// The grades of a printed fuzzy set "$S=(0.5/a, ...)$", in order.
std::vector<double> FuzzySet(const std::string& box, const std::string& name) {
  const std::size_t at = box.find(name + "=(");
  std::vector<double> grades;
  if (at == std::string::npos) return grades;
  const std::string text = box.substr(at, box.find(')', at) - at);
  static const std::regex grade(R"((\d+(\.\d+)?)/)");
  for (std::sregex_iterator it(text.begin(), text.end(), grade), end; it != end; ++it)
    grades.push_back(std::stod((*it)[1]));
  return grades;
}

// Zadeh's compositional rule: the relation min(A(x), B(y)), composed with C
// by max-min, every pair of elements tried.
void ZadehInference(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<double> a = FuzzySet(box, "A"), b = FuzzySet(box, "B"), c = FuzzySet(box, "C");
  ASSERT_EQ(a.size(), c.size()) << box;
  ASSERT_EQ(cells.size(), b.size()) << box;
  for (std::size_t j = 0; j < b.size(); ++j) {
    double y = 0;
    for (std::size_t k = 0; k < a.size(); ++k) y = std::max(y, std::min(c[k], std::min(a[k], b[j])));
    EXPECT_NEAR(std::stod(cells[j]), y, 1e-9) << "output " << j + 1 << "\n" << box;
  }
}

// The grades of a set printed as "{0.2/1+0.3/2+...}" after opening, by
// element number up to the last one printed (an element left out has
// grade 0).
std::vector<double> NumberedGrades(const std::string& text, const std::string& opening) {
  std::vector<double> grades;
  const std::size_t at = text.find(opening);
  if (at == std::string::npos) return grades;
  const std::size_t from = at + opening.size();
  const std::string set = text.substr(from, text.find("\\}", from) - from);
  static const std::regex grade(R"((\d+(\.\d+)?)/(\d+))");
  for (std::sregex_iterator it(set.begin(), set.end(), grade), end; it != end; ++it) {
    const std::size_t k = std::stoul((*it)[3]);
    if (grades.size() < k) grades.resize(k, 0);
    grades[k - 1] = std::stod((*it)[1]);
  }
  return grades;
}

// Algebraic operations: B solved from A and the printed algebraic sum
// (s = a + b - ab), then the asked operation by the printed question. The
// elements are those the head names; a zero grade is not written, and an
// empty set is the empty sign.
void FuzzyAlgebra(const std::string& box, const std::vector<std::string>& cells) {
  const std::string head = TexFile.Text();
  const std::string named = "Элементы множеств --- числа ";
  const std::size_t at = head.find(named);
  ASSERT_NE(at, std::string::npos) << "the head names no elements";
  const std::string list = head.substr(at + named.size(), head.find(';', at) - at - named.size());
  const std::size_t n = static_cast<std::size_t>(std::count(list.begin(), list.end(), ',') + 1);
  ASSERT_TRUE(n == 3 || n == 4) << list;
  const auto grades = [n](const std::string& text, const std::string& opening) {
    std::vector<double> g = NumberedGrades(text, opening);
    EXPECT_LE(g.size(), n) << text;
    g.resize(n, 0);
    return g;
  };
  const std::vector<double> s = grades(box, "\\dotplus B=\\{"), a = grades(box, "$A=\\{");
  ASSERT_EQ(cells.size(), 2u);
  const std::vector<double> kb = grades(cells[0], "\\{"), kd = grades(cells[1], "\\{");
  const std::string question = box.substr(box.find("$D="));
  const bool not_a = question.rfind("$D=\\bar A", 0) == 0, not_b = question.find("\\bar B") != std::string::npos;
  const bool sum = question.find("\\dotplus") != std::string::npos;
  for (std::size_t k = 0; k < s.size(); ++k) {
    ASSERT_LT(a[k], 1.0) << "B is not determined\n" << box;
    const double b = (s[k] - a[k]) / (1 - a[k]);
    EXPECT_NEAR(kb.at(k), b, 0.0051) << "B(" << k + 1 << ")\n" << box;
    const double x = not_a ? 1 - a[k] : a[k], y = not_b ? 1 - b : b;
    EXPECT_NEAR(kd.at(k), sum ? x + y - x * y : x * y, 0.0051) << "D(" << k + 1 << ")\n" << box;
  }
}

// Hopfield recall: Hebb weights with a zero diagonal, one synchronous
// update of y (a zero sum gives +1), and every pattern the result equals.
void HopfieldRecall(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<std::vector<double>> patterns;
  for (int k = 1;; ++k) {
    const std::string opening = "$x_{" + std::to_string(k) + "}=[";
    const std::size_t at = box.find(opening);
    if (at == std::string::npos) break;
    patterns.push_back(NumbersIn(box.substr(at + opening.size(), box.find(']', at) - at - opening.size())));
  }
  const std::size_t at = box.find("$y = [");
  ASSERT_NE(at, std::string::npos) << box;
  const std::vector<double> y = NumbersIn(box.substr(at + 6, box.find(']', at) - at - 6));
  ASSERT_GE(patterns.size(), 2u) << box;
  const std::size_t n = y.size();
  std::vector<double> ybar(n);
  for (std::size_t i = 0; i < n; ++i) {
    double sum = 0;
    for (std::size_t j = 0; j < n; ++j)
      if (j != i)
        for (const auto& x : patterns) sum += x.at(i) * x.at(j) * y[j];
    ybar[i] = sum >= 0 ? 1 : -1;
  }
  std::vector<double> recalled;
  for (std::size_t k = 0; k < patterns.size(); ++k)
    if (patterns[k] == ybar) recalled.push_back(static_cast<double>(k + 1));
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(NumbersIn(cells[0]), ybar) << box;
  std::vector<double> keyed;
  for (std::size_t c = 1; c < cells.size(); ++c)
    for (double k : NumbersIn(cells[c])) keyed.push_back(k);
  EXPECT_EQ(keyed, recalled) << box;
}

// The vertex a point of a drawn edge belongs to: the nearest ring.
std::size_t NearestPoint(const std::vector<std::pair<double, double>>& points, double x, double y) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (std::hypot(points[i].first - x, points[i].second - y) <
        std::hypot(points[best].first - x, points[best].second - y))
      best = i;
  return best;
}

// Number of spanning trees: every set of n - 1 edges tried.
long SpanningTrees(std::size_t n, const std::vector<std::pair<std::size_t, std::size_t>>& edges) {
  if (edges.size() < n - 1) return 0;
  long trees = 0;
  std::vector<bool> pick(edges.size(), false);
  std::fill(pick.end() - static_cast<long>(n - 1), pick.end(), true);
  do {
    std::vector<std::size_t> root(n);
    std::iota(root.begin(), root.end(), 0);
    const auto top = [&](std::size_t a) {
      while (root[a] != a) a = root[a];
      return a;
    };
    bool tree = true;
    for (std::size_t i = 0; i < pick.size() && tree; ++i) {
      if (!pick[i]) continue;
      const std::size_t a = top(edges[i].first), b = top(edges[i].second);
      tree = a != b;
      root[a] = b;
    }
    trees += tree;
  } while (std::next_permutation(pick.begin(), pick.end()));
  return trees;
}

// Minimum spanning tree of the drawn weighted graph: the rings are the
// vertices, each drawn segment an edge, each blue number the weight of the
// edge whose middle is nearest. The keyed weights must be those of a tree
// Kruskal builds (every minimum tree has the same sorted weights), and the
// count of spanning trees, where keyed, every subset of edges tried.
void MinimumSpanningTree(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<std::pair<double, double>> rings;
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  for (std::sregex_iterator it(box.begin(), box.end(), ring), end; it != end; ++it)
    rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  struct Edge {
    std::size_t u, v;
    double mx, my;
    int weight = 0;
  };
  std::vector<Edge> edges;
  static const std::regex segment(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (std::sregex_iterator it(box.begin(), box.end(), segment), end; it != end; ++it) {
    const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]);
    const double x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
    edges.push_back({NearestPoint(rings, x1, y1), NearestPoint(rings, x2, y2), (x1 + x2) / 2, (y1 + y2) / 2});
  }
  const std::string blue = box.substr(box.find("\\Blue{"));
  static const std::regex label(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize (\d+)\})");
  for (std::sregex_iterator it(blue.begin(), blue.end(), label), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    Edge* nearest = nullptr;
    for (Edge& e : edges)
      if (!nearest || std::hypot(e.mx - x, e.my - y) < std::hypot(nearest->mx - x, nearest->my - y)) nearest = &e;
    ASSERT_TRUE(nearest != nullptr && nearest->weight == 0) << "two weights on one edge\n" << box;
    nearest->weight = std::stoi((*it)[3]);
  }
  for (const Edge& e : edges) ASSERT_GT(e.weight, 0) << "an edge without a weight\n" << box;
  const std::size_t n = rings.size();
  const auto is_tree = [&](const std::vector<std::size_t>& chosen) {
    std::vector<std::size_t> root(n);
    std::iota(root.begin(), root.end(), 0);
    const auto top = [&](std::size_t a) {
      while (root[a] != a) a = root[a];
      return a;
    };
    for (std::size_t i : chosen) {
      const std::size_t a = top(edges[i].u), b = top(edges[i].v);
      if (a == b) return false;
      root[a] = b;
    }
    return true;
  };
  // Kruskal: the lightest edge that closes no cycle, n - 1 times.
  std::vector<std::size_t> order(edges.size()), tree;
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return edges[a].weight < edges[b].weight; });
  std::vector<double> weights;
  for (std::size_t i : order) {
    tree.push_back(i);
    if (is_tree(tree)) {
      weights.push_back(edges[i].weight);
    } else {
      tree.pop_back();
    }
  }
  ASSERT_EQ(weights.size(), n - 1) << "the drawn graph is not connected\n" << box;
  ASSERT_GE(cells.size(), 2u);
  std::vector<double> keyed = NumbersIn(cells[0]);
  std::sort(keyed.begin(), keyed.end());
  EXPECT_EQ(keyed, weights) << "keyed " << cells[0] << "\n" << box;
  EXPECT_EQ(std::stod(cells[1]), std::accumulate(weights.begin(), weights.end(), 0.0)) << box;
  if (cells.size() < 3) return;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (const Edge& e : edges) pairs.push_back({e.u, e.v});
  EXPECT_EQ(std::stod(cells[2]), static_cast<double>(SpanningTrees(n, pairs))) << "spanning trees\n" << box;
}

// The drawn graph of a box: the rings in the order of their numbers (the
// number printed nearest to each), and each segment as the pair of rings
// nearest its ends.
struct DrawnGraph {
  std::vector<std::pair<double, double>> rings;
  std::vector<std::pair<std::size_t, std::size_t>> edges;
};

// The rings and their numbers are read from labels (the box, or the head's
// picture a box reuses), the edges from the box.
DrawnGraph NumberedGraph(const std::string& box, const std::string& labels) {
  std::vector<std::pair<double, double>> rings;
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  for (std::sregex_iterator it(labels.begin(), labels.end(), ring), end; it != end; ++it)
    rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  DrawnGraph g{std::vector<std::pair<double, double>>(rings.size()), {}};
  std::vector<std::size_t> number(rings.size(), 0);
  static const std::regex label(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize +(\d+)\})");
  for (std::sregex_iterator it(labels.begin(), labels.end(), label), end; it != end; ++it) {
    const std::size_t k = std::stoul((*it)[3]);
    const std::size_t at = NearestPoint(rings, std::stod((*it)[1]), std::stod((*it)[2]));
    EXPECT_TRUE(k >= 1 && k <= rings.size() && number[at] == 0) << "vertex numbers\n" << box;
    if (k < 1 || k > rings.size()) continue;
    number[at] = k;
    g.rings[k - 1] = rings[at];
  }
  static const std::regex segment(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (std::sregex_iterator it(box.begin(), box.end(), segment), end; it != end; ++it) {
    const std::size_t u = NearestPoint(g.rings, std::stod((*it)[1]), std::stod((*it)[2]));
    const std::size_t v = NearestPoint(g.rings, std::stod((*it)[3]), std::stod((*it)[4]));
    g.edges.push_back({std::min(u, v), std::max(u, v)});
  }
  return g;
}

// Radius and diameter: distances by breadth-first search, closed routes of
// length 3 as ordered triangles, spanning trees by trying every edge set,
// an Euler chain by connection and the odd degrees.
void RadiusDiameter(const std::string& box, const std::vector<std::string>& cells) {
  const DrawnGraph g = NumberedGraph(box, box);
  const std::size_t n = g.rings.size();
  ASSERT_EQ(n, 7u) << box;
  std::vector<std::vector<int>> adj(n, std::vector<int>(n, 0));
  for (const auto& [u, v] : g.edges) {
    ASSERT_NE(u, v) << box;
    adj[u][v] = adj[v][u] = 1;
  }
  int closed = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t k = 0; k < n; ++k) closed += adj[i][j] * adj[j][k] * adj[k][i];
  std::vector<int> ecc(n, 0);
  bool connected = true;
  for (std::size_t s = 0; s < n; ++s) {
    std::vector<int> dist(n, -1);
    std::vector<std::size_t> queue{s};
    dist[s] = 0;
    for (std::size_t q = 0; q < queue.size(); ++q)
      for (std::size_t v = 0; v < n; ++v)
        if (adj[queue[q]][v] && dist[v] < 0) {
          dist[v] = dist[queue[q]] + 1;
          queue.push_back(v);
        }
    connected = connected && queue.size() == n;
    ecc[s] = *std::max_element(dist.begin(), dist.end());
  }
  int odd = 0;
  for (std::size_t i = 0; i < n; ++i) odd += std::accumulate(adj[i].begin(), adj[i].end(), 0) % 2;
  ASSERT_EQ(cells.size(), 6u) << box;
  EXPECT_EQ(std::stod(cells[0]), closed) << box;
  EXPECT_EQ(cells[5].find(connected && (odd == 0 || odd == 2) ? "Есть" : "Нет") != std::string::npos, true)
      << "Euler chain: " << cells[5] << ", odd degrees " << odd << "\n" << box;
  if (!connected) {
    for (int c = 1; c <= 4; ++c) EXPECT_NE(cells[c].find('-'), std::string::npos) << box;
    return;
  }
  const int r = *std::min_element(ecc.begin(), ecc.end()), d = *std::max_element(ecc.begin(), ecc.end());
  std::vector<double> centre;
  for (std::size_t i = 0; i < n; ++i)
    if (ecc[i] == r) centre.push_back(static_cast<double>(i + 1));
  EXPECT_EQ(std::stod(cells[1]), r) << box;
  EXPECT_EQ(std::stod(cells[2]), d) << box;
  EXPECT_EQ(NumbersIn(cells[3]), centre) << box;
  EXPECT_EQ(std::stod(cells[4]), static_cast<double>(SpanningTrees(n, g.edges))) << box;
}

// Routes of length 3 in the drawn digraph: each \\vector runs from the ring
// nearest its foot to the ring nearest its head (a picture vector's length
// is its horizontal extent, or its vertical one when upright); every
// sequence of four vertices tried.
void RoutesOfLengthThree(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<std::pair<double, double>> rings;
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  for (std::sregex_iterator it(box.begin(), box.end(), ring), end; it != end; ++it)
    rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  const std::size_t n = rings.size();
  ASSERT_GE(n, 2u) << box;
  std::vector<std::vector<int>> arc(n, std::vector<int>(n, 0));
  static const std::regex vec(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\}\})");
  int arcs = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), vec), end; it != end; ++it, ++arcs) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const double dx = std::stod((*it)[3]), dy = std::stod((*it)[4]), len = std::stod((*it)[5]);
    const double ex = dx == 0 ? x : x + len * (dx > 0 ? 1 : -1);
    const double ey = dx == 0 ? y + len * (dy > 0 ? 1 : -1) : y + len * dy / std::fabs(dx);
    const std::size_t u = NearestPoint(rings, x, y), v = NearestPoint(rings, ex, ey);
    ASSERT_NE(u, v) << box;
    arc[u][v] = 1;
  }
  ASSERT_GT(arcs, 0) << box;
  int routes = 0;
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      for (std::size_t c = 0; c < n; ++c)
        for (std::size_t d = 0; d < n; ++d) routes += arc[a][b] * arc[b][c] * arc[c][d];
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(std::stod(cells[0]), routes) << box;
}

// What the tree problems ask of a tree: radius, diameter and centre by
// breadth-first search, the decimal code from root (1 down an edge, 0 back
// up, children in increasing order), and the branch weights (the largest
// part left when a vertex is removed) with their least value and centroid.
struct TreeFacts {
  int radius = 0, diameter = 0;
  std::vector<double> centre;
  double decimal = 0;
  int least_weight = 0;
  std::vector<double> centroid;
};

TreeFacts FactsOfTree(const std::vector<std::vector<std::size_t>>& near, std::size_t root) {
  const std::size_t n = near.size();
  TreeFacts t;
  std::vector<int> ecc(n);
  for (std::size_t s = 0; s < n; ++s) {
    std::vector<int> dist(n, -1);
    std::vector<std::size_t> queue{s};
    dist[s] = 0;
    for (std::size_t q = 0; q < queue.size(); ++q)
      for (std::size_t v : near[queue[q]])
        if (dist[v] < 0) {
          dist[v] = dist[queue[q]] + 1;
          queue.push_back(v);
        }
    ecc[s] = *std::max_element(dist.begin(), dist.end());
  }
  t.radius = *std::min_element(ecc.begin(), ecc.end());
  t.diameter = *std::max_element(ecc.begin(), ecc.end());
  for (std::size_t v = 0; v < n; ++v)
    if (ecc[v] == t.radius) t.centre.push_back(static_cast<double>(v + 1));
  // Sizes of the subtrees below each vertex, from the root.
  std::vector<int> below(n, 1);
  const std::function<void(std::size_t, std::size_t)> walk = [&](std::size_t v, std::size_t from) {
    std::vector<std::size_t> children;
    for (std::size_t c : near[v])
      if (c != from) children.push_back(c);
    std::sort(children.begin(), children.end());
    for (std::size_t c : children) {
      t.decimal = 2 * t.decimal + 1;
      walk(c, v);
      t.decimal = 2 * t.decimal;
      below[v] += below[c];
    }
  };
  walk(root, n);
  std::vector<int> weight(n);
  for (std::size_t v = 0; v < n; ++v) {
    int largest = static_cast<int>(n) - below[v];
    for (std::size_t c : near[v])
      if (below[c] < below[v]) largest = std::max(largest, below[c]);
    weight[v] = largest;
  }
  t.least_weight = *std::min_element(weight.begin(), weight.end());
  for (std::size_t v = 0; v < n; ++v)
    if (weight[v] == t.least_weight) t.centroid.push_back(static_cast<double>(v + 1));
  return t;
}

// The root the statement names for the decimal code.
std::size_t StatedRoot() {
  const std::string text = TexFile.Text(), named = "с корнем в вершине ";
  const std::size_t at = text.find(named);
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? 0 : std::stoul(text.substr(at + named.size())) - 1;
}

// Prüfer decoding: the tree rebuilt from the printed code (each time the
// smallest leaf joins the next code number), radius, diameter and centre by
// breadth-first search, and the decimal code of the tree from the root the
// statement names (1 down an edge, 0 back up, children in increasing order).
void PruferDecoding(const std::string& box, const std::vector<std::string>& cells) {
  const std::size_t root = StatedRoot();
  const std::size_t from = box.find("\\vskip1pt") + 9;
  const std::vector<double> code = NumbersIn(box.substr(from, box.find("}}%", from) - from));
  const std::size_t n = code.size() + 2;
  std::vector<int> degree(n, 1);
  for (double c : code) ++degree.at(static_cast<std::size_t>(c) - 1);
  std::vector<std::vector<std::size_t>> near(n);
  const auto join = [&](std::size_t u, std::size_t v) {
    near[u].push_back(v);
    near[v].push_back(u);
  };
  for (double c : code) {
    const std::size_t v = static_cast<std::size_t>(c) - 1;
    const std::size_t leaf = static_cast<std::size_t>(std::find(degree.begin(), degree.end(), 1) - degree.begin());
    join(leaf, v);
    degree[leaf] = 0;
    --degree[v];
  }
  std::vector<std::size_t> last;
  for (std::size_t v = 0; v < n; ++v)
    if (degree[v] == 1) last.push_back(v);
  ASSERT_EQ(last.size(), 2u) << box;
  join(last[0], last[1]);
  const TreeFacts t = FactsOfTree(near, root);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(std::stod(cells[0]), t.radius) << box;
  EXPECT_EQ(std::stod(cells[1]), t.diameter) << box;
  EXPECT_EQ(NumbersIn(cells[2]), t.centre) << box;
  EXPECT_EQ(std::stod(cells[3]), t.decimal) << box;
}

// Adjacency lists of a drawn graph.
std::vector<std::vector<std::size_t>> Neighbours(const DrawnGraph& g) {
  std::vector<std::vector<std::size_t>> near(g.rings.size());
  for (const auto& [u, v] : g.edges) {
    near[u].push_back(v);
    near[v].push_back(u);
  }
  return near;
}

// Prüfer code of the drawn tree: the neighbour of the smallest leaf, the
// leaf removed, until two vertices are left.
void PruferCode(const std::string& box, const std::vector<std::string>& cells) {
  const DrawnGraph g = NumberedGraph(box, box);
  std::vector<std::vector<std::size_t>> near = Neighbours(g);
  const std::size_t n = near.size();
  ASSERT_EQ(g.edges.size() + 1, n) << "not a tree\n" << box;
  std::vector<bool> gone(n, false);
  std::vector<double> code;
  for (std::size_t step = 0; step + 2 < n; ++step) {
    std::size_t leaf = 0;
    const auto alive = [&](std::size_t v) {
      return std::count_if(near[v].begin(), near[v].end(), [&](std::size_t u) { return !gone[u]; });
    };
    while (gone[leaf] || alive(leaf) != 1) ++leaf;
    for (std::size_t u : near[leaf])
      if (!gone[u]) code.push_back(static_cast<double>(u + 1));
    gone[leaf] = true;
  }
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(NumbersIn(cells[0]), code) << box;
}

// Tree centroid: the rings and numbers of the head's picture, the edges of
// the box, and every fact the statement asks of the tree.
void TreeCentroid(const std::string& box, const std::vector<std::string>& cells) {
  const std::string head = TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{"));
  const DrawnGraph g = NumberedGraph(box, head);
  const std::vector<std::vector<std::size_t>> near = Neighbours(g);
  ASSERT_EQ(g.edges.size() + 1, near.size()) << "not a tree\n" << box;
  const TreeFacts t = FactsOfTree(near, StatedRoot());
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(std::stod(cells[0]), t.radius) << box;
  EXPECT_EQ(std::stod(cells[1]), t.diameter) << box;
  EXPECT_EQ(NumbersIn(cells[2]), t.centre) << box;
  EXPECT_EQ(std::stod(cells[3]), t.decimal) << box;
  EXPECT_EQ(std::stod(cells[4]), t.least_weight) << box;
  EXPECT_EQ(NumbersIn(cells[5]), t.centroid) << box;
}

// Chromatic polynomial: proper colourings of the drawn graph counted with k
// colours for k = 0..n (a polynomial of degree n is fixed by n + 1 values),
// against the keyed polynomial, the keyed reduction (x^{(j)} the falling
// factorial x(x-1)...(x-j+1)) and the keyed count for the printed x_0.
void ChromaticPolynomial(const std::string& box, const std::vector<std::string>& cells) {
  const DrawnGraph g = NumberedGraph(box, box);
  const std::size_t n = g.rings.size();
  ASSERT_GE(n, 3u) << box;
  const auto colourings = [&](int k) {
    long count = 0;
    std::vector<int> colour(n, 0);
    const std::function<void(std::size_t)> paint = [&](std::size_t v) {
      if (v == n) {
        ++count;
        return;
      }
      for (int c = 0; c < k; ++c) {
        bool clash = false;
        for (const auto& [a, b] : g.edges)
          clash = clash || (a == v && b < v && colour[b] == c) || (b == v && a < v && colour[a] == c);
        if (clash) continue;
        colour[v] = c;
        paint(v + 1);
      }
    };
    paint(0);
    return static_cast<double>(count);
  };
  ASSERT_EQ(cells.size(), 3u);
  const std::string polynomial = Between(cells[0], "$", "$");
  std::string reduction = Between(cells[1], "$", "$");
  static const std::regex falling(R"(x\^\{\((\d+)\)\})");
  std::smatch m;
  while (std::regex_search(reduction, m, falling)) {
    std::string product;
    for (int j = 0; j < std::stoi(m[1]); ++j) product += "(x-" + std::to_string(j) + ")";
    reduction = m.prefix().str() + product + m.suffix().str();
  }
  for (int k = 0; k <= static_cast<int>(n); ++k) {
    EXPECT_NEAR(PrintedValue(polynomial, k).real(), colourings(k), 1e-9) << "C(" << k << ")\n" << box;
    EXPECT_NEAR(PrintedValue(reduction, k).real(), colourings(k), 1e-9) << "reduction at " << k << "\n" << box;
  }
  const std::size_t at = box.find("$x_0=");
  ASSERT_NE(at, std::string::npos) << box;
  EXPECT_EQ(std::stod(cells[2]), colourings(std::stoi(box.substr(at + 5)))) << box;
}

using Check = std::function<void(const std::string& box, const std::vector<std::string>& cells)>;

struct Problem {
  int index;
  Check check;
  std::vector<int> levels = {1, 5, 10};
};

void CheckFreshSets(int tab, const std::vector<Problem>& problems) {
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : problem.levels) {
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
  CheckFreshSets(8, {{11, HopfieldRecall}, {19, ZadehInference}, {21, FuzzyAlgebra}, {22, StationaryDistribution}});
}

TEST_F(AIGraphsPageKeysTest, GraphKeysFromThePage) {
  // Level 3 of the spanning tree draws the larger graph and keys no count.
  CheckFreshSets(10, {{1, MinimumSpanningTree, {1, 3, 5, 10}}, {3, RadiusDiameter}, {4, RoutesOfLengthThree},
                      {7, PruferCode}, {8, PruferDecoding}, {9, Assignment},
                      {10, ChromaticPolynomial}, {11, ChromaticPolynomial}, {13, TreeCentroid}});
}

}  // namespace
