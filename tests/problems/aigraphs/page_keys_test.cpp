// Keys of "Искусственный интеллект" and "Графы" problems checked from the
// written page alone by another method (the stationary distribution solved
// to convergence, every assignment tried), over fresh sets at levels 1, 5
// and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/aigraphs/ai_test_support.h"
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

// Operations on fuzzy sets over a..d: the printed sets A, B, C, the printed
// X and Y and the asked result each evaluated element by element (the bar
// 1 - a, union max, intersection min, CON the square, DIL the square root,
// the hatted plus the algebraic sum a + c - ac, CB the product). X is exact
// in tenths, Y and the result are keyed to two decimals.
void FuzzySetOperations(const std::string& box, const std::vector<std::string>& cells) {
  const auto grades = [&](const std::string& name) {
    return NumbersIn(Between(box, "$" + name + "=", ";$"));
  };
  const std::vector<double> a = grades("A"), b = grades("B"), c = grades("C");
  ASSERT_EQ(a.size(), 4u) << box;
  ASSERT_EQ(b.size(), 4u) << box;
  ASSERT_EQ(c.size(), 4u) << box;
  using Rule = std::function<double(std::size_t)>;
  const std::vector<std::pair<std::string, Rule>> xs = {
      {"X= A \\cup \\bar B$", [&](std::size_t i) { return std::max(a[i], 1 - b[i]); }},
      {"X= \\bar A \\cap B$", [&](std::size_t i) { return std::min(1 - a[i], b[i]); }},
      {"X= \\bar A \\cup B$", [&](std::size_t i) { return std::max(1 - a[i], b[i]); }}};
  const std::vector<std::pair<std::string, Rule>> ys = {
      {"Y= \\mathrm{CON}(A)\\cup C$", [&](std::size_t i) { return std::max(a[i] * a[i], c[i]); }},
      {"Y= \\mathrm{CON}(A\\hat{+}C)$",
       [&](std::size_t i) { return std::pow(a[i] + c[i] - a[i] * c[i], 2); }},
      {"Y= \\mathrm{DIL}(CB)$", [&](std::size_t i) { return std::sqrt(c[i] * b[i]); }}};
  const auto pick = [&](const std::vector<std::pair<std::string, Rule>>& rules) -> Rule {
    for (const auto& [text, rule] : rules)
      if (box.find(text) != std::string::npos) return rule;
    ADD_FAILURE() << "an unknown expression\n" << box;
    return [](std::size_t) { return NAN; };
  };
  const Rule x = pick(xs), y = pick(ys);
  const std::vector<std::pair<std::string, Rule>> zs = {
      {"$X\\cup Y$ =?", [&](std::size_t i) { return std::max(x(i), y(i)); }},
      {"$X\\cap Y$ =?", [&](std::size_t i) { return std::min(x(i), y(i)); }},
      {"$\\bar X\\cap Y$ =?", [&](std::size_t i) { return std::min(1 - x(i), y(i)); }}};
  const Rule z = pick(zs);
  std::string keyed;
  for (const std::string& cell : cells) keyed += cell + " ";
  const std::vector<double> printed = NumbersIn(keyed);
  ASSERT_EQ(printed.size(), 12u) << keyed;
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("element " + std::string(1, static_cast<char>('a' + i)));
    EXPECT_NEAR(printed[i], x(i), 1e-9) << box;
    EXPECT_NEAR(printed[4 + i], y(i), 0.005 + 1e-9) << box;
    EXPECT_NEAR(printed[8 + i], z(i), 0.005 + 1e-9) << box;
  }
}

// A keyed recurrence "2f(n-1)+(n-2)(n-1)/2" evaluated at n over known values
// f(1)..f(n-1): sums of products, a product written without a sign, a
// power of a number, division by a number. Reading stops (NaN) at anything
// else or at a value not yet known.
class Recurrence {
 public:
  Recurrence(std::string text, const std::vector<double>& f, double n)
      : s_(std::move(text)), f_(f), n_(n) {}
  double Value() {
    const double v = Sum();
    return at_ == s_.size() ? v : NAN;
  }

 private:
  double Sum() {
    double v = Product();
    while (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) {
      const char sign = s_[at_++];
      v += sign == '+' ? Product() : -Product();
    }
    return v;
  }
  double Product() {
    double v = Power();
    while (at_ < s_.size() && s_[at_] != '+' && s_[at_] != '-' && s_[at_] != ')') {
      if (s_[at_] == '/') {
        ++at_;
        v /= Power();
      } else {
        v *= Power();
      }
    }
    return v;
  }
  double Power() {
    const double v = Atom();
    if (at_ < s_.size() && s_[at_] == '^') {
      ++at_;
      return std::pow(v, Atom());
    }
    return v;
  }
  double Atom() {
    if (at_ >= s_.size()) return NAN;
    if (std::isdigit(static_cast<unsigned char>(s_[at_]))) {
      std::size_t used = 0;
      const double v = std::stod(s_.substr(at_), &used);
      at_ += used;
      return v;
    }
    if (s_[at_] == 'n') return ++at_, n_;
    const bool call = s_.compare(at_, 2, "f(") == 0;
    if (!call && s_[at_] != '(') return at_ = s_.size() + 1, NAN;
    at_ += call ? 2 : 1;
    const double v = Sum();
    if (at_ >= s_.size() || s_[at_] != ')') return at_ = s_.size() + 1, NAN;
    ++at_;
    if (!call) return v;
    const auto k = static_cast<std::size_t>(v);
    return v >= 1 && v < n_ && k <= f_.size() ? f_[k - 1] : NAN;
  }

  std::string s_;
  const std::vector<double>& f_;
  double n_;
  std::size_t at_ = 0;
};

// Recursion: the keyed formula must give every printed value from the
// ones before it (from the first n at which it reads only known values)
// and the keyed f(7).
void RecurrenceOfThePrintedValues(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<double> f = NumbersIn(Between(box, "\\vspace{5mm}", "\\\\"));
  ASSERT_EQ(f.size(), 6u) << box;
  ASSERT_EQ(cells.size(), 2u);
  const std::string formula = Between(cells[1], "$f(n)=", "$");
  ASSERT_FALSE(formula.empty()) << cells[1];
  int checked = 0;
  for (int n = 2; n <= 6; ++n) {
    const double v = Recurrence(formula, f, n).Value();
    if (std::isnan(v) && checked == 0) continue;
    EXPECT_EQ(v, f[static_cast<std::size_t>(n - 1)]) << "f(" << n << ") by " << formula << "\n"
                                                     << box;
    ++checked;
  }
  EXPECT_GE(checked, 4) << formula;
  EXPECT_EQ(NumbersIn(cells[0]), std::vector<double>{Recurrence(formula, f, 7).Value()}) << formula;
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
  // A number put at its corner, or centred on its place by a \makebox.
  static const std::regex label(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{(?:\\makebox\(0,0\)\{)?\\scriptsize +(\d+)\}\}?)");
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
  std::string bits;  ///< the code's binary digits, for trees too large for a double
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
      t.bits += '1';
      walk(c, v);
      t.decimal = 2 * t.decimal;
      t.bits += '0';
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

// The decimal digits of a binary code of up to 127 digits.
std::string DecimalDigits(const std::string& bits) {
  unsigned __int128 value = 0;
  for (char b : bits) value = 2 * value + (b == '1');
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value > 0);
  return digits;
}

// A key cell's text without the blanks around it.
std::string Trimmed(const std::string& cell) {
  const std::size_t from = cell.find_first_not_of(" \n"), to = cell.find_last_not_of(" \n");
  return from == std::string::npos ? "" : cell.substr(from, to - from + 1);
}

// The root the statement names for the decimal code.
// The code a box prints: in a set's box after "\vskip1pt", in a ticket's
// (whose heading holds a "\vskip1pt" of its own) after the statement.
std::string PrintedCode(const std::string& box) {
  const std::string ticketStart = "\\par\\rightskip=0pt\\relax";
  const bool ticket = box.find("Экзаменационный билет") != std::string::npos;
  const std::size_t from = ticket ? box.find(ticketStart) + ticketStart.size() : box.find("\\vskip1pt") + 9;
  return box.substr(from, box.find(ticket ? "}}" : "}}%", from) - from);
}

// The root the statement names: in a ticket's own box, else in the set's head.
std::size_t StatedRoot(const std::string& box = {}) {
  const std::string named = "с корнем в вершине ";
  const std::string text = box.find(named) != std::string::npos ? box : TexFile.Text();
  const std::size_t at = text.find(named);
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? 0 : std::stoul(text.substr(at + named.size())) - 1;
}

// Prüfer decoding: the tree rebuilt from the printed code (each time the
// smallest leaf joins the next code number), radius, diameter and centre by
// breadth-first search, and the decimal code of the tree from the root the
// statement names (1 down an edge, 0 back up, children in increasing order).
void PruferDecoding(const std::string& box, const std::vector<std::string>& cells) {
  const std::size_t root = StatedRoot(box);
  const std::vector<double> code = NumbersIn(PrintedCode(box));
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
  // The long code of the 5 x 5 grid is wrapped in a parbox; its width is no number of the code.
  static const std::regex width(R"(\\parbox\[t\]\{[0-9.]+pt\})");
  EXPECT_EQ(NumbersIn(std::regex_replace(cells[0], width, "")), code) << box;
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
  EXPECT_EQ(Trimmed(cells[3]), DecimalDigits(t.bits)) << box;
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

// The rings of a picture in the order of their labels: a number k names
// ring k, a letter the ring of its place in the alphabet. A ring is drawn as
// \CR or as a circle; its label is the one printed nearest to it, in small
// type or, outside its ring, in italic maths.
std::vector<std::pair<double, double>> LabelledRings(const std::string& text) {
  std::vector<std::pair<double, double>> rings;
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{(\\CR|\\circle\{ *\d+\})\})");
  for (std::sregex_iterator it(text.begin(), text.end(), ring), end; it != end; ++it)
    rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  std::vector<std::pair<double, double>> named(rings.size(), {NAN, NAN});
  static const std::regex label(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{(?:\\makebox\(0,0\)\{)?(?:\$\\it +|(?:\\it)?\\(?:scriptsize|tiny) +(?:\\Brown\{)?\$?)([a-z]|\d+)\$?\})");
  for (std::sregex_iterator it(text.begin(), text.end(), label), end; it != end; ++it) {
    const std::string name = (*it)[3];
    const std::size_t k =
        std::isdigit(static_cast<unsigned char>(name[0])) ? std::stoul(name) - 1 : name[0] - 'a';
    EXPECT_LT(k, named.size()) << "label " << name;
    if (k < named.size())
      named[k] = rings[NearestPoint(rings, std::stod((*it)[1]), std::stod((*it)[2]))];
  }
  for (const auto& r : named)
    EXPECT_FALSE(std::isnan(r.first)) << "a ring without a label\n" << text;
  return named;
}

// The arrows of a picture as (tail ring, head ring): a shaft (a path of
// segments) followed by the two strokes of its head, both from the tip.
std::vector<std::pair<std::size_t, std::size_t>> DrawnArrows(
    const std::string& box, const std::vector<std::pair<double, double>>& rings) {
  std::vector<std::vector<std::pair<double, double>>> paths;
  static const std::regex step(R"(\\(mt|pp)\{([-\d.]+)\}\{([-\d.]+)\})");
  for (std::sregex_iterator it(box.begin(), box.end(), step), end; it != end; ++it) {
    if ((*it)[1] == "mt" || paths.empty()) paths.emplace_back();
    paths.back().push_back({std::stod((*it)[2]), std::stod((*it)[3])});
  }
  const auto same = [](std::pair<double, double> a, std::pair<double, double> b) {
    return std::hypot(a.first - b.first, a.second - b.second) < 0.02;
  };
  std::vector<std::pair<std::size_t, std::size_t>> arrows;
  for (std::size_t i = 0; i + 2 < paths.size(); ++i) {
    const auto& shaft = paths[i];
    if (paths[i + 1].size() != 2 || paths[i + 2].size() != 2 ||
        !same(shaft.back(), paths[i + 1][0]) || !same(shaft.back(), paths[i + 2][0]))
      continue;
    arrows.push_back({NearestPoint(rings, shaft[0].first, shaft[0].second),
                      NearestPoint(rings, shaft.back().first, shaft.back().second)});
    i += 2;
  }
  return arrows;
}

// The segments of a picture as pairs of the rings nearest their ends.
std::vector<std::pair<std::size_t, std::size_t>> DrawnSegments(
    const std::string& text, const std::vector<std::pair<double, double>>& rings) {
  std::vector<std::pair<std::size_t, std::size_t>> edges;
  static const std::regex segment(
      R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (std::sregex_iterator it(text.begin(), text.end(), segment), end; it != end; ++it) {
    const std::size_t u = NearestPoint(rings, std::stod((*it)[1]), std::stod((*it)[2]));
    const std::size_t v = NearestPoint(rings, std::stod((*it)[3]), std::stod((*it)[4]));
    edges.push_back({std::min(u, v), std::max(u, v)});
  }
  return edges;
}

// arc[u][v] = 1 where an arrow runs from ring u to ring v.
std::vector<std::vector<int>> ArcMatrix(const std::string& box,
                                        const std::vector<std::pair<double, double>>& rings) {
  std::vector<std::vector<int>> arc(rings.size(), std::vector<int>(rings.size(), 0));
  for (const auto& [u, v] : DrawnArrows(box, rings)) {
    EXPECT_NE(u, v) << "an arrow from a vertex to itself\n" << box;
    arc[u][v] = 1;
  }
  return arc;
}

// The text of the head before the first variant.
std::string HeadText() { return TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{")); }

// Order function: the sources of the drawn network are level 0; removed, the
// sources of what is left are level 1, and so on. The key lists the levels
// in order, a level of more than one vertex in parentheses.
void OrderFunction(const std::string& box, const std::vector<std::string>& cells) {
  const auto rings = LabelledRings(HeadText());
  const std::size_t n = rings.size();
  ASSERT_EQ(n, 9u);
  const std::vector<std::vector<int>> arc = ArcMatrix(box, rings);
  std::vector<std::vector<double>> levels;
  std::vector<bool> gone(n, false);
  for (std::size_t left = n; left > 0;) {
    std::vector<double> level;
    for (std::size_t v = 0; v < n; ++v) {
      bool source = !gone[v];
      for (std::size_t u = 0; u < n && source; ++u) source = gone[u] || !arc[u][v];
      if (source) level.push_back(static_cast<double>(v + 1));
    }
    ASSERT_FALSE(level.empty()) << "the drawn network has a cycle\n" << box;
    for (double v : level) gone[static_cast<std::size_t>(v) - 1] = true;
    left -= level.size();
    levels.push_back(level);
  }
  ASSERT_EQ(cells.size(), 1u);
  std::vector<std::vector<double>> keyed;
  static const std::regex group(R"(\(([^)]*)\)|(\d+))");
  const std::string& key = cells[0];
  for (std::sregex_iterator it(key.begin(), key.end(), group), end; it != end; ++it) {
    std::vector<double> level = NumbersIn(it->str());
    std::sort(level.begin(), level.end());
    keyed.push_back(level);
  }
  EXPECT_EQ(keyed, levels) << "keyed " << key << "\n" << box;
}

// Decimal code of the drawn tree from the root the statement names, children
// in increasing order.
void DecimalCode(const std::string& box, const std::vector<std::string>& cells) {
  const auto rings = LabelledRings(HeadText());
  const auto edges = DrawnSegments(box, rings);
  std::vector<std::vector<std::size_t>> near(rings.size());
  for (const auto& [u, v] : edges) {
    near[u].push_back(v);
    near[v].push_back(u);
  }
  ASSERT_EQ(edges.size() + 1, rings.size()) << "not a tree\n" << box;
  const TreeFacts t = FactsOfTree(near, StatedRoot());
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(Trimmed(cells[0]), DecimalDigits(t.bits)) << box;
}

// Hamiltonian cycles of the drawn mixed graph: every order of the vertices
// after a tried along the drawn arrows (a two-way edge is two arrows). The
// key must list each directed cycle once, written from a.
void HamiltonianCycles(const std::string& box, const std::vector<std::string>& cells) {
  const auto rings = LabelledRings(HeadText());
  const std::size_t n = rings.size();
  ASSERT_EQ(n, 5u);
  const std::vector<std::vector<int>> arc = ArcMatrix(box, rings);
  std::vector<std::string> cycles;
  std::vector<std::size_t> order{1, 2, 3, 4};
  do {
    bool open = arc[0][order[0]] && arc[order[3]][0];
    for (std::size_t i = 0; i + 1 < order.size(); ++i) open = open && arc[order[i]][order[i + 1]];
    if (!open) continue;
    std::string name = "a";
    for (std::size_t v : order) name += static_cast<char>('a' + v);
    cycles.push_back(name);
  } while (std::next_permutation(order.begin(), order.end()));
  ASSERT_EQ(cells.size(), 1u);
  std::vector<std::string> keyed;
  static const std::regex word(R"([a-e]{5})");
  for (std::sregex_iterator it(cells[0].begin(), cells[0].end(), word), end; it != end; ++it)
    keyed.push_back(it->str());
  std::sort(keyed.begin(), keyed.end());
  EXPECT_EQ(keyed, cycles) << "keyed " << cells[0] << "\n" << box;
}

// Line graph: the circles of the keyed picture must be labelled with the
// drawn graph's edges, each once, and joined exactly where two edges share
// an end.
void LineGraph(const std::string& box, const std::vector<std::string>& cells) {
  const DrawnGraph g = NumberedGraph(box, box);
  ASSERT_EQ(g.rings.size(), 5u) << box;
  std::vector<std::pair<std::size_t, std::size_t>> edges = g.edges;
  std::sort(edges.begin(), edges.end());
  ASSERT_EQ(cells.size(), 1u);
  const std::string& picture = cells[0];
  std::vector<std::pair<double, double>> circles;
  std::vector<std::pair<std::size_t, std::size_t>> names;
  static const std::regex node(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\makebox\(0,0\)\{\\scriptsize (\d),(\d)\}\})");
  for (std::sregex_iterator it(picture.begin(), picture.end(), node), end; it != end; ++it) {
    circles.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    names.push_back({std::stoul((*it)[3]) - 1, std::stoul((*it)[4]) - 1});
  }
  std::vector<std::pair<std::size_t, std::size_t>> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(sorted, edges) << "the key's vertices are not the drawn edges\n"
                           << picture << "\n"
                           << box;
  std::vector<std::pair<std::size_t, std::size_t>> joined = DrawnSegments(picture, circles),
                                                   touching;
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (names[i].first == names[j].first || names[i].first == names[j].second ||
          names[i].second == names[j].first || names[i].second == names[j].second)
        touching.push_back({i, j});
  std::sort(joined.begin(), joined.end());
  EXPECT_EQ(joined, touching) << picture << "\n" << box;
}

// Bipartite matching: the drawn edges join left ring i to right ring j; the
// keyed picture must be a matching of drawn edges as large as any (every
// partial assignment tried), and P the number of perfect matchings.
void BipartiteMatching(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<std::pair<double, double>> rings;
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  const std::string head = HeadText();
  for (std::sregex_iterator it(head.begin(), head.end(), ring), end; it != end; ++it)
    rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  const std::size_t m = rings.size() / 2;
  ASSERT_GE(m, 3u);
  const auto left = [&](std::size_t r) { return rings[r].first < 20; };
  std::vector<std::vector<int>> b(rings.size(), std::vector<int>(rings.size(), 0));
  for (const auto& [u, v] : DrawnSegments(box, rings)) {
    ASSERT_NE(left(u), left(v)) << "an edge inside one side\n" << box;
    b[u][v] = b[v][u] = 1;
  }
  std::vector<std::size_t> lefts, rights;
  for (std::size_t r = 0; r < rings.size(); ++r) (left(r) ? lefts : rights).push_back(r);
  ASSERT_EQ(lefts.size(), m);
  // Largest matching and perfect matchings, every choice for each left vertex.
  std::size_t largest = 0;
  long perfect = 0;
  std::vector<bool> used(rings.size(), false);
  const std::function<void(std::size_t, std::size_t)> match = [&](std::size_t i, std::size_t size) {
    if (i == m) {
      largest = std::max(largest, size);
      perfect += size == m;
      return;
    }
    match(i + 1, size);
    for (std::size_t r : rights)
      if (b[lefts[i]][r] && !used[r]) {
        used[r] = true;
        match(i + 1, size + 1);
        used[r] = false;
      }
  };
  match(0, 0);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(std::stol(Between(cells[0], "$P=", "$")), perfect) << box;
  const auto keyed = DrawnSegments(cells[1], rings);
  std::vector<bool> taken(rings.size(), false);
  for (const auto& [u, v] : keyed) {
    EXPECT_TRUE(b[u][v]) << "the key draws an edge the graph has not\n" << cells[1] << box;
    EXPECT_FALSE(taken[u] || taken[v]) << "two key edges at one vertex\n" << cells[1] << box;
    taken[u] = taken[v] = true;
  }
  EXPECT_EQ(keyed.size(), largest) << cells[1] << box;
}

// The Gapt code of a drawn rooted tree: the children counts level by level
// from the bottom, each level left to right, the order the statement prints.
// Levels are found by breadth-first search from the root.
std::vector<double> DrawnGaptCode(const std::string& picture,
                                  const std::vector<std::pair<double, double>>& rings,
                                  std::size_t root) {
  const auto edges = DrawnSegments(picture, rings);
  EXPECT_EQ(edges.size() + 1, rings.size()) << "not a tree\n" << picture;
  std::vector<std::vector<std::size_t>> near(rings.size());
  for (const auto& [u, v] : edges) {
    near[u].push_back(v);
    near[v].push_back(u);
  }
  std::vector<std::vector<std::size_t>> levels{{root}};
  std::vector<bool> seen(rings.size(), false);
  seen[root] = true;
  std::vector<std::vector<std::size_t>> children(rings.size());
  while (true) {
    std::vector<std::size_t> next;
    for (std::size_t v : levels.back())
      for (std::size_t c : near[v])
        if (!seen[c]) {
          seen[c] = true;
          children[v].push_back(c);
          next.push_back(c);
        }
    if (next.empty()) break;
    std::sort(next.begin(), next.end(),
              [&](std::size_t a, std::size_t b) { return rings[a].first < rings[b].first; });
    levels.push_back(next);
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(rings.size()))
      << "not connected\n"
      << picture;
  std::vector<double> code;
  for (std::size_t l = levels.size() - 1; l-- > 0;)
    for (std::size_t v : levels[l]) code.push_back(static_cast<double>(children[v].size()));
  return code;
}

// The centres of the pictures drawn as put(x,y){shape}.
std::vector<std::pair<double, double>> PutsOf(const std::string& text, const std::string& shape) {
  std::vector<std::pair<double, double>> points;
  for (std::size_t at = text.find("){" + shape + "}"); at != std::string::npos;
       at = text.find("){" + shape + "}", at + 1)) {
    const std::size_t put = text.rfind("\\put(", at);
    const std::vector<double> xy = NumbersIn(text.substr(put + 5, at - put - 5));
    points.push_back({xy[0], xy[1]});
  }
  return points;
}

// A set prints the statement in its head, a ticket in its box.
void ExpectCodeOrderPrinted(const std::string& box) {
  EXPECT_NE((HeadText() + box).find("снизу вверх, на каждом уровне слева направо"), std::string::npos)
      << "the statement does not say the code's order";
}

// Gapt code of the drawn rooted tree (the root ringed twice).
void GaptCode(const std::string& box, const std::vector<std::string>& cells) {
  ExpectCodeOrderPrinted(box);
  const auto rings = PutsOf(box, "\\CR");
  const auto mark = PutsOf(box, "\\circle{ 4}");
  ASSERT_EQ(mark.size(), 1u) << box;
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(NumbersIn(cells[0]),
            DrawnGaptCode(box, rings, NearestPoint(rings, mark[0].first, mark[0].second)))
      << box;
}

// Gapt decoding: the keyed tree (dots, the root ringed) must have the
// printed code.
void GaptDecoding(const std::string& box, const std::vector<std::string>& cells) {
  ExpectCodeOrderPrinted(box);
  ASSERT_EQ(cells.size(), 1u);
  const std::string& picture = cells[0];
  const auto dots = PutsOf(picture, "\\circle*{3}");
  const auto mark = PutsOf(picture, "\\circle{5}");
  ASSERT_EQ(mark.size(), 1u) << picture;
  EXPECT_EQ(DrawnGaptCode(picture, dots, NearestPoint(dots, mark[0].first, mark[0].second)),
            NumbersIn(PrintedCode(box)))
      << box << "\n"
      << picture;
}

// An arrow \vector(a,b){len} put at (x,y), from the ring nearest its foot
// to the ring nearest its tip (len is the horizontal extent, the vertical
// one of an upright arrow), with the plain number printed nearest to its
// shaft (measured from the middle of the number's box, 4 wide a digit and
// 6 high). Every arrow must carry one number.
struct WeightedArrow {
  std::size_t tail, head;
  int weight;
};

std::vector<WeightedArrow> WeightedArrows(const std::string& text,
                                          const std::vector<std::pair<double, double>>& rings) {
  struct Shaft {
    double x0, y0, x1, y1;
  };
  std::vector<Shaft> shafts;
  std::vector<WeightedArrow> arrows;
  static const std::regex vector(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\vector\(([-\d]+),([-\d]+)\)\{([\d.]+)\}\})");
  for (std::sregex_iterator it(text.begin(), text.end(), vector), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), a = std::stod((*it)[3]),
                 b = std::stod((*it)[4]), len = std::stod((*it)[5]);
    const double dx = a == 0 ? 0 : std::copysign(len, a),
                 dy = a == 0 ? std::copysign(len, b) : len * b / std::fabs(a);
    shafts.push_back({x, y, x + dx, y + dy});
    arrows.push_back({NearestPoint(rings, x, y), NearestPoint(rings, x + dx, y + dy), 0});
  }
  std::vector<int> numbers(arrows.size(), 0);
  static const std::regex number(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize +(\d+)\})");
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    const std::string digits = (*it)[3];
    const double cx = std::stod((*it)[1]) + 2.0 * static_cast<double>(digits.size()),
                 cy = std::stod((*it)[2]) + 3;
    std::size_t best = 0;
    double least = INFINITY;
    for (std::size_t k = 0; k < shafts.size(); ++k) {
      const Shaft& s = shafts[k];
      const double ux = s.x1 - s.x0, uy = s.y1 - s.y0;
      const double t =
          std::clamp(((cx - s.x0) * ux + (cy - s.y0) * uy) / (ux * ux + uy * uy), 0.0, 1.0);
      const double d = std::hypot(s.x0 + t * ux - cx, s.y0 + t * uy - cy);
      if (d < least) least = d, best = k;
    }
    if (shafts.empty()) break;
    ++numbers[best];
    arrows[best].weight = std::stoi(digits);
  }
  for (std::size_t k = 0; k < arrows.size(); ++k)
    EXPECT_EQ(numbers[k], 1) << "arrow " << arrows[k].tail + 1 << "->" << arrows[k].head + 1 << "\n"
                             << text;
  return arrows;
}

// Shortest path from vertex 1 to the last: distances of the drawn digraph
// by Bellman-Ford. The keyed path must run along arrows and be as short as
// any; the printed rules fix the rest: a label gives way only to a strictly
// smaller one (each vertex keeps the predecessor fixed first), and of equal
// labels the smaller number is fixed first, so the marking order is every
// vertex before the target by (distance, number), the target last.
void ShortestPath(const std::string& box, const std::vector<std::string>& cells) {
  const std::string head = HeadText();
  EXPECT_NE(head.find("Метка вершины заменяется только строго меньшей"), std::string::npos);
  EXPECT_NE(head.find("из вершин с равными метками постоянную метку первой получает вершина с "
                      "меньшим номером"),
            std::string::npos);
  const auto rings = LabelledRings(Between(head, "\\newsavebox{\\grf}", "\\end{picture}"));
  const std::size_t n = rings.size();
  std::map<std::pair<std::size_t, std::size_t>, long> w;
  for (const WeightedArrow& a : WeightedArrows(box, rings)) w[{a.tail, a.head}] = a.weight;
  const long inf = 1L << 40;
  std::vector<long> d(n, inf);
  d[0] = 0;
  for (std::size_t round = 0; round < n; ++round)
    for (const auto& [arc, weight] : w)
      if (d[arc.first] < inf) d[arc.second] = std::min(d[arc.second], d[arc.first] + weight);
  ASSERT_LT(d[n - 1], inf) << box;
  const auto before = [&](std::size_t a, std::size_t b) {
    return d[a] != d[b] ? d[a] < d[b] : a < b;
  };
  std::vector<std::size_t> fixed;
  for (std::size_t v = 1; v < n; ++v)
    if (d[v] < inf && (v == n - 1 || before(v, n - 1))) fixed.push_back(v);
  std::sort(fixed.begin(), fixed.end(), before);
  std::vector<double> order;
  for (std::size_t v : fixed) order.push_back(static_cast<double>(v + 1));

  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(NumbersIn(cells[1]), std::vector<double>{static_cast<double>(d[n - 1])}) << box;
  EXPECT_EQ(NumbersIn(cells[2]), order) << "marking order\n" << box;
  const std::vector<double> path = NumbersIn(cells[0]);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), 1);
  EXPECT_EQ(path.back(), static_cast<double>(n));
  long length = 0;
  for (std::size_t k = 0; k + 1 < path.size(); ++k) {
    const auto u = static_cast<std::size_t>(path[k]) - 1,
               v = static_cast<std::size_t>(path[k + 1]) - 1;
    ASSERT_TRUE(w.contains({u, v})) << "no arrow " << u + 1 << "->" << v + 1 << "\n" << box;
    length += w.at({u, v});
    for (const auto& [arc, weight] : w) {
      if (arc.second == v && d[arc.first] + weight == d[v]) {
        EXPECT_FALSE(before(arc.first, u))
            << "predecessor of " << v + 1 << " fixed before " << u + 1 << "\n"
            << box;
      }
    }
  }
  EXPECT_EQ(length, d[n - 1]) << box;
}

// Maximum flow: the least cut of the drawn network, every set of inner
// vertices on the source's side tried (a maximum flow equals the least
// cut), and the capacities leaving the source and entering the sink.
void MaximumFlow(const std::string& box, const std::vector<std::string>& cells) {
  // The horizontal arrows are in the head's picture, their capacities in
  // the box.
  const std::string fixed = Between(HeadText(), "\\newsavebox{\\versins}", "\\end{picture}");
  const auto rings = LabelledRings(fixed);
  const std::size_t n = rings.size();
  ASSERT_EQ(n, 14u);
  std::vector<std::vector<long>> cap(n, std::vector<long>(n, 0));
  for (const WeightedArrow& a : WeightedArrows(fixed + box, rings)) cap[a.tail][a.head] += a.weight;
  long least = 1L << 40;
  for (unsigned mask = 0; mask < (1u << (n - 2)); ++mask) {
    const auto source_side = [&](std::size_t v) {
      return v == 0 || (v + 1 < n && (mask >> (v - 1) & 1));
    };
    long cut = 0;
    for (std::size_t u = 0; u < n; ++u)
      for (std::size_t v = 0; v < n; ++v)
        if (source_side(u) && !source_side(v)) cut += cap[u][v];
    least = std::min(least, cut);
  }
  const long in = std::accumulate(cap[0].begin(), cap[0].end(), 0L);
  long out = 0;
  for (std::size_t u = 0; u < n; ++u) out += cap[u][n - 1];
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(NumbersIn(cells[0] + " " + cells[1] + " " + cells[2]),
            (std::vector<double>{static_cast<double>(least), static_cast<double>(in),
                                 static_cast<double>(out)}))
      << box;
}

// Saaty membership: the comparison matrix from the printed triples (m,k,n)
// (k at row m, column n, 1/k mirrored, 1 on the diagonal, every pair given),
// its largest eigenvalue and eigenvector by power iteration run until it no
// longer moves, checked by the residual; the vector summed to 1 and
// lambda - n keyed to three decimals.
void SaatyMembership(const std::string& box, const std::vector<std::string>& cells) {
  const std::size_t n = HeadText().find("$X=\\{a,b,c,d\\}$") != std::string::npos ? 4 : 3;
  std::vector<std::vector<double>> a(n, std::vector<double>(n, 0));
  for (std::size_t i = 0; i < n; ++i) a[i][i] = 1;
  static const std::regex triple(R"(\(([a-d]),(\d),([a-d])\))");
  for (std::sregex_iterator it(box.begin(), box.end(), triple), end; it != end; ++it) {
    const auto m = static_cast<std::size_t>((*it)[1].str()[0] - 'a'),
               k = static_cast<std::size_t>((*it)[3].str()[0] - 'a');
    ASSERT_TRUE(m < n && k < n && m != k && a[m][k] == 0) << box;
    a[m][k] = std::stod((*it)[2]);
    a[k][m] = 1 / a[m][k];
  }
  for (const auto& row : a)
    for (double x : row) ASSERT_NE(x, 0) << "a pair not compared\n" << box;
  std::vector<double> v(n, 1.0 / static_cast<double>(n)), w(n);
  double lambda = 0;
  for (int step = 0; step < 2000; ++step) {
    for (std::size_t i = 0; i < n; ++i)
      w[i] = std::inner_product(a[i].begin(), a[i].end(), v.begin(), 0.0);
    lambda = std::accumulate(w.begin(), w.end(), 0.0);  // v sums to 1
    for (std::size_t i = 0; i < n; ++i) v[i] = w[i] / lambda;
  }
  for (std::size_t i = 0; i < n; ++i)
    ASSERT_NEAR(std::inner_product(a[i].begin(), a[i].end(), v.begin(), 0.0), lambda * v[i], 1e-9);
  ASSERT_EQ(cells.size(), n + 1);
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_NEAR(std::stod(cells[i]), v[i], 0.0005 + 1e-9)
        << "mu(" << static_cast<char>('a' + i) << ")\n"
        << box;
  EXPECT_NEAR(std::stod(cells[n]), lambda - static_cast<double>(n), 0.0005 + 1e-9) << "Delta\n"
                                                                                   << box;
}

// The grades "0.2/1+ 0.5/2" of a set over 1..4 (an element left out has
// grade 0).
std::vector<double> GradesOverFour(const std::string& text) {
  std::vector<double> g(4, 0);
  static const std::regex grade(R"((\d+(?:\.\d+)?)/([1-4]))");
  for (std::sregex_iterator it(text.begin(), text.end(), grade), end; it != end; ++it)
    g[static_cast<std::size_t>(std::stoi((*it)[2]) - 1)] = std::stod((*it)[1]);
  return g;
}

// Kernel of the fuzziness operator: Phi(A,K)(y) the largest A(x) K(x)(y)
// over x, from the printed A and kernels, every element of E keyed.
void FuzzinessKernel(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<double> a = GradesOverFour(Between(box, "$A=", ";$"));
  std::vector<double> phi(4, 0);
  for (std::size_t x = 0; x < 4; ++x) {
    const std::string kernel = Between(box, "$K(" + std::to_string(x + 1) + ")=", "$");
    ASSERT_FALSE(kernel.empty()) << box;
    const std::vector<double> k = GradesOverFour(kernel);
    for (std::size_t y = 0; y < 4; ++y) phi[y] = std::max(phi[y], a[x] * k[y]);
  }
  ASSERT_EQ(cells.size(), 1u);
  const std::vector<double> keyed = GradesOverFour(cells[0]);
  for (std::size_t y = 0; y < 4; ++y)
    EXPECT_NEAR(keyed[y], phi[y], 1e-9) << "element " << y + 1 << "\n" << box;
}

// Instability condition: the printed equation, linear in the second
// derivative, solved for it, F(x, v) with v the first derivative; the
// third derivative F_x v + F_v F; the condition of the printed order (0/n:
// the derivative of x^(n) in v vanishes, 1/n: in x, 2/3: the Jacobian of
// x^(3) and F in x and v), all by central differences at the printed v_0.
// Every keyed root must satisfy it, and every sign change of it over
// [-60, 60] (within the printed domain) must be a keyed root.
void InstabilityCondition(const std::string& box, const std::vector<std::string>& cells) {
  std::string equation = Between(box, "$$", "$$");
  equation = equation.substr(0, equation.find('='));
  const std::string order = Between(box, "$m/n=(", ")$");
  ASSERT_EQ(order.size(), 3u) << box;
  const char m = order[0], n = order[2];
  const double v0 = std::stod(Between(box, "$\\dot x_0=", "$"));
  const bool positive = box.find("$x>0$") != std::string::npos;
  // The equation is read once; x'' and x' stand in it as numbers written
  // with 17 digits.
  const ParsedFormula read_equation(equation, 'x', {"\\ddot x", "\\dot x"});
  const auto lhs = [&](double x, double v, double a) {
    const auto written = [](double value) {
      return ai_test::ReadBack(value, std::chars_format::general, 17);
    };
    const std::complex<double> z = read_equation.Value(x, {written(a), written(v)});
    return std::fabs(z.imag()) > 1e-9 ? NAN : z.real();
  };
  const auto F = [&](double x, double v) {
    const double g0 = lhs(x, v, 0), g1 = lhs(x, v, 1);
    return -g0 / (g1 - g0);
  };
  const double h = 1e-4;
  const auto third = [&](double x, double v) {
    const double fx = (F(x + h, v) - F(x - h, v)) / (2 * h),
                 fv = (F(x, v + h) - F(x, v - h)) / (2 * h);
    return fx * v + fv * F(x, v);
  };
  const auto nth = [&](double x, double v) { return n == '2' ? F(x, v) : third(x, v); };
  const double k = 1e-3;
  const auto condition = [&](double x) {
    const double dx = (nth(x + k, v0) - nth(x - k, v0)) / (2 * k),
                 dv = (nth(x, v0 + k) - nth(x, v0 - k)) / (2 * k);
    if (m == '0') return dv;
    if (m == '1') return dx;
    const double fx = (F(x + k, v0) - F(x - k, v0)) / (2 * k),
                 fv = (F(x, v0 + k) - F(x, v0 - k)) / (2 * k);
    return dx * fv - dv * fx;
  };
  ASSERT_EQ(cells.size(), 3u);
  std::vector<double> keyed;
  for (std::size_t c = 0; c < 2; ++c)
    if (cells[c].find('-') == std::string::npos || !NumbersIn(cells[c]).empty())
      for (double r : NumbersIn(cells[c])) keyed.push_back(r);
  ASSERT_FALSE(keyed.empty()) << cells[0];
  // The printed condition is an equation, and it holds at every keyed root
  // (x'' and x^(3) from the printed equation at the printed x'_0).
  const std::string printed = Between(cells[2], "$", "$");
  const std::size_t sign = printed.find('=');
  ASSERT_NE(sign, std::string::npos) << "the condition is not an equation: " << cells[2];
  // Each side read once; x^(3), x'' and x' stand in it as numbers written
  // with 12 decimals.
  const std::vector<std::string> derivatives = {"x^{(3)}", "\\ddot x", "\\dot x"};
  const ParsedFormula left(printed.substr(0, sign), 'x', derivatives),
      right(printed.substr(sign + 1), 'x', derivatives);
  const auto side = [&](const ParsedFormula& formula, double x) {
    const std::complex<double> z = formula.Value(
        x, {ai_test::ReadBack(third(x, v0)), ai_test::ReadBack(F(x, v0)), ai_test::ReadBack(v0)});
    return std::fabs(z.imag()) > 1e-9 ? NAN : z.real();
  };
  const auto printed_condition = [&](double x) { return side(left, x) - side(right, x); };
  for (double r : keyed) {
    const double scale = std::max(std::fabs(printed_condition(r - 0.5)),
                                  std::fabs(printed_condition(r + 0.5)));
    EXPECT_LT(std::fabs(printed_condition(r)), 1e-3 * std::max(1.0, scale))
        << "the printed condition " << printed << " fails at the root " << r << "\n"
        << box;
  }
  for (double r : keyed) {
    const double at = condition(r),
                 scale = std::max(std::fabs(condition(r - 0.5)), std::fabs(condition(r + 0.5)));
    EXPECT_LT(std::fabs(at), 1e-3 * std::max(1.0, scale))
        << "root " << r << " of " << equation << "\n"
        << box;
  }
  double previous = NAN, px = 0;
  for (double x = -60; x <= 60; x += 0.05) {
    if (positive && x <= 0) continue;
    const double c = condition(x);
    if (!std::isnan(c) && !std::isnan(previous) && (c > 0) != (previous > 0) &&
        std::fabs(c) + std::fabs(previous) < 1e3) {
      const bool near = std::any_of(keyed.begin(), keyed.end(),
                                    [&](double r) { return r >= px - 0.01 && r <= x + 0.01; });
      EXPECT_TRUE(near) << "a root between " << px << " and " << x << " not keyed, " << equation
                        << "\n"
                        << box;
    }
    previous = c;
    px = x;
  }
}

// Instability curve of P u_x + Q u_y + R u + S = 0: P, Q, R read off the
// printed equation by putting numbers for u_x, u_y and u; the curve is R = 0
// and the Jacobian of (x + P/R, y + Q/R) in (x, y) = 0 (differences). Along
// several lines y = const, every root of a keyed equation must lie on the
// curve, and every sign change of R or of the Jacobian (not through a pole)
// at a root of a keyed equation.
void PdeInstabilityCurve(const std::string& box, const std::vector<std::string>& cells) {
  std::string equation = Between(box, "$$", "$$");
  equation = equation.substr(0, equation.find('='));
  const auto real = [](std::complex<double> z) {
    return std::fabs(z.imag()) > 1e-9 ? NAN : z.real();
  };
  // Read once, with u_x, u_y, u and y as numbers put in brackets.
  const ParsedFormula read_equation(equation, 'x', {"u_x", "u_y", "u", "y"});
  const auto g = [&](double x, double y, double ux, double uy, double u) {
    using ai_test::ReadBack;
    return real(read_equation.Value(x, {ReadBack(ux), ReadBack(uy), ReadBack(u), ReadBack(y)}));
  };
  const auto coefficients = [&](double x, double y) {
    const double g0 = g(x, y, 0, 0, 0);
    return std::array<double, 3>{g(x, y, 1, 0, 0) - g0, g(x, y, 0, 1, 0) - g0,
                                 g(x, y, 0, 0, 1) - g0};
  };
  const auto moved = [&](double x, double y) {
    const auto [p, q, r] = coefficients(x, y);
    return std::pair{x + p / r, y + q / r};
  };
  const double h = 1e-5;
  const auto jacobian = [&](double x, double y) {
    const auto [ax1, ay1] = moved(x + h, y);
    const auto [ax0, ay0] = moved(x - h, y);
    const auto [bx1, by1] = moved(x, y + h);
    const auto [bx0, by0] = moved(x, y - h);
    return ((ax1 - ax0) * (by1 - by0) - (ay1 - ay0) * (bx1 - bx0)) / (4 * h * h);
  };
  ASSERT_EQ(cells.size(), 1u);
  // The sides of each keyed equation, read once, with y put in brackets.
  std::vector<std::pair<ParsedFormula, ParsedFormula>> keyed;
  for (std::size_t at = cells[0].find('$'); at != std::string::npos;
       at = cells[0].find('$', at + 1)) {
    const std::size_t close = cells[0].find('$', at + 1);
    const std::string eq = cells[0].substr(at + 1, close - at - 1);
    keyed.emplace_back(ParsedFormula(eq.substr(0, eq.find('=')), 'x', {"y"}),
                       ParsedFormula(eq.substr(eq.find('=') + 1), 'x', {"y"}));
    at = close;
  }
  ASSERT_FALSE(keyed.empty()) << cells[0];
  const auto on_keyed = [&](double x, double y) {
    double least = INFINITY;
    for (const auto& [l, r] : keyed)
      least = std::min(least, std::fabs(real(l.Value(x, {ai_test::ReadBack(y)})) -
                                        real(r.Value(x, {ai_test::ReadBack(y)}))));
    return least;
  };
  for (double y : {-1.7, 0.9, 3.1}) {
    double px = NAN, pj = NAN, pr = NAN, pk = NAN;
    for (double x = -9.013; x <= 9; x += 0.03) {
      const double r = coefficients(x, y)[2], j = jacobian(x, y), k = on_keyed(x, y);
      const auto signed_k = [&](double xx) {
        double product = 1;
        for (const auto& [l, rr] : keyed)
          product *= real(l.Value(xx, {ai_test::ReadBack(y)})) -
                     real(rr.Value(xx, {ai_test::ReadBack(y)}));
        return product;
      };
      if (!std::isnan(px)) {
        const double kn = signed_k(x), kp = signed_k(px);
        // A keyed root between px and x must be on the curve.
        if (kn * kp < 0) {
          double lo = px, hi = x;
          for (int step = 0; step < 50; ++step) {
            const double mid = (lo + hi) / 2;
            (signed_k(mid) * kp < 0 ? hi : lo) = mid;
          }
          EXPECT_TRUE(pr * r <= 0 || std::fabs(coefficients(lo, y)[2]) < 1e-6 || pj * j <= 0 ||
                      std::fabs(jacobian(lo, y)) < 1e-3)
              << "keyed root near x = " << x << ", y = " << y << " off the curve\n"
              << box << cells[0];
        }
        // A root of R, or of the Jacobian that is not a pole, must be keyed.
        const bool pole = std::fabs(j) + std::fabs(pj) > 1e3;
        if (pr * r < 0 || (pj * j < 0 && !pole)) {
          EXPECT_TRUE(kn * kp <= 0 || std::min(k, pk) < 1e-6)
              << "curve at x = " << x << ", y = " << y << " not keyed\n"
              << box << cells[0];
        }
      }
      px = x;
      pj = j;
      pr = r;
      pk = k;
    }
  }
}

// Initial state of a chain: the transition probabilities read from the
// drawn arrows (each printed probability belongs to the arrow whose middle,
// or a loop's centre, is nearest), the keyed p_0 stepped once must give the
// printed p_1, and no other p_0 may give it (the matrix is not singular).
void InitialState(const std::string& box, const std::vector<std::string>& cells) {
  const auto rings = LabelledRings(HeadText());
  ASSERT_EQ(rings.size(), 3u);
  struct Arrow {
    std::size_t u, v;
    double x, y;
  };
  std::vector<Arrow> arrows;
  {
    std::vector<std::vector<std::pair<double, double>>> paths;
    static const std::regex step(R"(\\(mt|pp)\{([-\d.]+)\}\{([-\d.]+)\})");
    for (std::sregex_iterator it(box.begin(), box.end(), step), end; it != end; ++it) {
      if ((*it)[1] == "mt" || paths.empty()) paths.emplace_back();
      paths.back().push_back({std::stod((*it)[2]), std::stod((*it)[3])});
    }
    for (std::size_t i = 0; i + 2 < paths.size(); ++i) {
      const auto& shaft = paths[i];
      const auto& tip = shaft.back();
      const auto at_tip = [&](const std::vector<std::pair<double, double>>& p) {
        return p.size() == 2 && std::hypot(p[0].first - tip.first, p[0].second - tip.second) < 0.02;
      };
      if (!at_tip(paths[i + 1]) || !at_tip(paths[i + 2])) continue;
      const std::size_t u = NearestPoint(rings, shaft[0].first, shaft[0].second);
      const std::size_t v = NearestPoint(rings, tip.first, tip.second);
      double x = 0, y = 0;
      for (const auto& [px, py] : shaft) {
        x += px / static_cast<double>(shaft.size());
        y += py / static_cast<double>(shaft.size());
      }
      if (u != v) {
        x = (shaft[0].first + tip.first) / 2;
        y = (shaft[0].second + tip.second) / 2;
      }
      arrows.push_back({u, v, x, y});
      i += 2;
    }
  }
  double m[3][3] = {};
  bool set[3][3] = {};
  static const std::regex label(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize (\d+(\.\d+)?)\})");
  for (std::sregex_iterator it(box.begin(), box.end(), label), end; it != end; ++it) {
    const double x = std::stod((*it)[1]) + 3, y = std::stod((*it)[2]) + 2;
    const Arrow* nearest = nullptr;
    for (const Arrow& a : arrows)
      if (!nearest || std::hypot(a.x - x, a.y - y) < std::hypot(nearest->x - x, nearest->y - y))
        nearest = &a;
    ASSERT_NE(nearest, nullptr) << box;
    ASSERT_FALSE(set[nearest->u][nearest->v]) << "two probabilities on one arrow\n" << box;
    set[nearest->u][nearest->v] = true;
    m[nearest->u][nearest->v] = std::stod((*it)[3]);
  }
  for (const Arrow& a : arrows)
    EXPECT_TRUE(set[a.u][a.v]) << "an arrow without its probability\n" << box;
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(m[i][0] + m[i][1] + m[i][2], 1, 1e-9) << "row " << i + 1 << "\n" << box;
  const std::size_t at = box.find("\\vec p_1=");
  ASSERT_NE(at, std::string::npos) << box;
  const std::vector<double> p1 = NumbersIn(Between(box.substr(at), "{c}", "\\end{array}"));
  ASSERT_EQ(p1.size(), 3u) << box;
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  EXPECT_GT(std::fabs(det), 1e-9) << "p_0 is not determined by p_1\n" << box;
  ASSERT_EQ(cells.size(), 1u);
  const std::vector<double> p0 = NumbersIn(cells[0]);
  ASSERT_EQ(p0.size(), 3u) << cells[0];
  EXPECT_NEAR(p0[0] + p0[1] + p0[2], 1, 1e-9) << cells[0];
  for (int j = 0; j < 3; ++j) {
    EXPECT_GE(p0[j], 0) << cells[0];
    EXPECT_NEAR(p0[0] * m[0][j] + p0[1] * m[1][j] + p0[2] * m[2][j], p1[j], 1e-9)
        << "p_1(" << j + 1 << ")\n"
        << box;
  }
}

// The square patterns the head defines, by savebox name: +1 for a filled
// cell, -1 for an empty one, left to right and top to bottom.
std::map<std::string, std::vector<int>> PatternBoxes() {
  std::map<std::string, std::vector<int>> patterns;
  const std::string head = HeadText();
  static const std::regex box(R"(\\sbox\{\\(\w+)\}\{%)");
  for (std::sregex_iterator it(head.begin(), head.end(), box), end; it != end; ++it) {
    const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
    const std::string body = head.substr(from, head.find("\\end{picture}", from) - from);
    struct Cell {
      double x, y;
      int value;
    };
    std::vector<Cell> cells;
    static const std::regex cell(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\fcolorbox\{\w+\}\{(\w+)\})");
    for (std::sregex_iterator c(body.begin(), body.end(), cell), stop; c != stop; ++c)
      cells.push_back({std::stod((*c)[1]), std::stod((*c)[2]), (*c)[3] == "white" ? -1 : 1});
    std::sort(cells.begin(), cells.end(),
              [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    for (const Cell& c : cells) patterns[(*it)[1]].push_back(c.value);
  }
  return patterns;
}

// The patterns a box places, in the order it places them.
std::vector<std::vector<int>> ShownPatterns(const std::string& box) {
  const auto patterns = PatternBoxes();
  std::vector<std::vector<int>> shown;
  static const std::regex used(R"(\\usebox\{\\(iin\w)\})");
  for (std::sregex_iterator it(box.begin(), box.end(), used), end; it != end; ++it)
    shown.push_back(patterns.at((*it)[1]));
  return shown;
}

// Heteroassociative memory: Hebb weights from the drawn patterns x_i to the
// bipolar three-digit codes of their numbers i, y recalled once, each output
// digit 1 when its sum is positive, read as a binary number.
void HeteroassociativeRecall(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<std::vector<int>> shown = ShownPatterns(box);
  ASSERT_EQ(shown.size(), 5u) << box;
  ASSERT_NE(box.find("\\put(170,30){$y$}"), std::string::npos) << box;
  int w[4][3] = {};
  for (int i = 1; i <= 4; ++i)
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < 3; ++j) w[k][j] += shown[i - 1].at(k) * ((i >> (2 - j)) & 1 ? 1 : -1);
  int decimal = 0;
  for (int j = 0; j < 3; ++j) {
    int sum = 0;
    for (int k = 0; k < 4; ++k) sum += shown[4].at(k) * w[k][j];
    decimal = 2 * decimal + (sum > 0);
  }
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(std::stod(cells[0]), decimal) << box;
}

// Kohonen map: the patterns 1)..4) in order (1 filled, 0 empty), the nearest
// cluster by squared Euclidean distance (a tie to cluster 1) moved towards
// each by the printed rate, from the printed weights.
void KohonenCycle(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<std::vector<int>> shown = ShownPatterns(box);
  ASSERT_EQ(shown.size(), 4u) << box;
  const double rate = std::stod(Between(box, "$\\eta=", "$"));
  const std::vector<double> start = NumbersIn(Between(box, "{cccc}", "\\end{array}"));
  ASSERT_EQ(start.size(), 8u) << box;
  double w[2][4];
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i) w[j][i] = start[static_cast<std::size_t>(4 * j + i)];
  std::vector<double> winners;
  for (const auto& pattern : shown) {
    double d[2] = {0, 0};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 4; ++i) d[j] += std::pow((pattern[i] + 1) / 2 - w[j][i], 2);
    const int win = d[1] < d[0] ? 1 : 0;
    winners.push_back(win + 1);
    for (int i = 0; i < 4; ++i) w[win][i] += rate * ((pattern[i] + 1) / 2 - w[win][i]);
  }
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(NumbersIn(cells[0]), winners) << box;
  for (int k = 0; k < 8; ++k)
    EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(k + 1)]), w[k / 4][k % 4], 0.00051)
        << "W " << k << "\n"
        << box;
}

// The numbers of a keyed route or placement "1-4-2-3-5-1" (the dashes are
// not signs).
std::vector<double> Route(const std::string& text) {
  std::vector<double> route = NumbersIn(text);
  for (double& v : route) v = std::fabs(v);
  return route;
}

// Ant tours: from vertex 1, the printed random numbers chosen in order among
// sectors of the unvisited vertices taken by increasing number, each as wide
// as 100 eta tau / sum (a number on a bound falls in the lower sector); a
// second ant, where the statement sends one, after 100/L_1 pheromone is laid
// on the first ant's edges over the even layer 1.
void AntTours(const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_NE(HeadText().find("число на границе секторов выбирает вершину с меньшим номером"),
            std::string::npos)
      << "the statement does not say where a number on a bound goes";
  double length[6][6] = {}, tau[6][6] = {};
  static const std::regex edge(R"(\$(\d)-(\d)\$ & (\d+)(?: & (\d+))?\\\\)");
  int edges = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), edge), end; it != end; ++it, ++edges) {
    const int i = std::stoi((*it)[1]), j = std::stoi((*it)[2]);
    length[i][j] = length[j][i] = std::stod((*it)[3]);
    tau[i][j] = tau[j][i] = (*it)[4].matched ? std::stod((*it)[4]) : 1;
  }
  ASSERT_EQ(edges, 10) << box;
  const std::vector<double> random = NumbersIn(Between(box, "$P=", "$"));
  const std::size_t ants = random.size() / 3;
  ASSERT_TRUE(random.size() == 3 * ants && (ants == 1 || ants == 2)) << box;
  ASSERT_EQ(cells.size(), 2 * ants) << box;
  for (std::size_t ant = 0; ant < ants; ++ant) {
    std::vector<double> tour{1};
    std::vector<bool> seen(6, false);
    seen[1] = true;
    for (std::size_t s = 0; s < 3; ++s) {
      const int c = static_cast<int>(tour.back());
      double sum = 0;
      for (int j = 1; j <= 5; ++j)
        if (!seen[static_cast<std::size_t>(j)]) sum += tau[c][j] / length[c][j];
      double bound = 0;
      int next = 0;
      for (int j = 1; j <= 5 && !next; ++j) {
        if (seen[static_cast<std::size_t>(j)]) continue;
        bound += 100 * tau[c][j] / length[c][j] / sum;
        if (random[3 * ant + s] <= bound + 1e-9) next = j;
      }
      ASSERT_NE(next, 0) << box;
      seen[static_cast<std::size_t>(next)] = true;
      tour.push_back(next);
    }
    for (int j = 1; j <= 5; ++j)
      if (!seen[static_cast<std::size_t>(j)]) tour.push_back(j);
    tour.push_back(1);
    double total = 0;
    for (std::size_t k = 0; k + 1 < tour.size(); ++k)
      total += length[static_cast<int>(tour[k])][static_cast<int>(tour[k + 1])];
    EXPECT_EQ(Route(cells[2 * ant]), tour) << "ant " << ant + 1 << "\n" << box;
    EXPECT_EQ(std::stod(cells[2 * ant + 1]), total) << "ant " << ant + 1 << "\n" << box;
    for (std::size_t k = 0; k + 1 < tour.size(); ++k) {
      const int a = static_cast<int>(tour[k]), b = static_cast<int>(tour[k + 1]);
      tau[a][b] = tau[b][a] = tau[a][b] + 100 / total;
    }
  }
}

// Placement on a ruler: L counts each drawn edge once with its length in
// cells; each stage the best chromosome (ties to the smaller number) has
// its tail after cell k reversed, and the worst of the four (ties to the
// larger number, the new one being the fourth) leaves. The keyed sums, the
// least L and a placement of the last population reaching it.
void RulerPlacement(const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_EQ(HeadText().find("\\sum_i^5\\sum_j^5"), std::string::npos)
      << "the printed sum counts each edge twice";
  const std::string graph = box.substr(0, box.find("\\hfill\\parbox"));
  const DrawnGraph g = NumberedGraph(graph, graph);
  ASSERT_EQ(g.rings.size(), 5u) << box;
  std::vector<std::vector<int>> population;
  for (std::size_t at = box.find("{\\genris}"); at != std::string::npos;
       at = box.find("{\\genris}", at + 1)) {
    const std::vector<double> genes =
        NumbersIn(box.substr(at, box.find("\\end{picture}", at) - at));
    std::vector<int> h;
    for (std::size_t k = 1; k < genes.size(); k += 3) h.push_back(static_cast<int>(genes[k + 1]));
    population.push_back(h);
  }
  ASSERT_EQ(population.size(), 3u) << box;
  const auto quality = [&](const std::vector<int>& h) {
    int sum = 0;
    for (const auto& [u, v] : g.edges) {
      const auto at_u = std::find(h.begin(), h.end(), static_cast<int>(u + 1));
      const auto at_v = std::find(h.begin(), h.end(), static_cast<int>(v + 1));
      sum += static_cast<int>(std::abs(at_u - at_v));
    }
    return sum;
  };
  const auto total = [&] {
    return static_cast<double>(quality(population[0]) + quality(population[1]) +
                               quality(population[2]));
  };
  std::vector<double> sums{total()};
  for (int k = 1; k <= 3; ++k) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < 3; ++i)
      if (quality(population[i]) < quality(population[best])) best = i;
    std::vector<int> mutant = population[best];
    std::reverse(mutant.begin() + k, mutant.end());
    std::vector<std::vector<int>> four = population;
    four.push_back(mutant);
    std::size_t worst = 0;
    for (std::size_t i = 1; i < 4; ++i)
      if (quality(four[i]) >= quality(four[worst])) worst = i;
    if (worst < 3) population[worst] = mutant;
    sums.push_back(total());
  }
  int least = 100;
  for (const auto& h : population) least = std::min(least, quality(h));
  ASSERT_EQ(cells.size(), 6u);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(std::stod(cells[k]), sums[k]) << "sum " << k << "\n" << box;
  EXPECT_EQ(std::stod(cells[4]), least) << box;
  const std::vector<double> placed = Route(cells[5]);
  std::vector<int> keyed(placed.begin(), placed.end());
  EXPECT_TRUE(std::find(population.begin(), population.end(), keyed) != population.end() &&
              quality(keyed) == least)
      << "keyed placement " << cells[5] << "\n"
      << box;
}

// Annealing: the printed swaps applied in turn to the printed cycle, a
// longer cycle kept only when 100 e^{-dS/T} exceeds the printed number, T
// halved from 100 each step.
void Annealing(const std::string& box, const std::vector<std::string>& cells) {
  double length[7][7] = {};
  static const std::regex edge(R"(\$(\d)-(\d)\$ & (\d+) \\\\)");
  int edges = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), edge), end; it != end; ++it, ++edges) {
    const int i = std::stoi((*it)[1]), j = std::stoi((*it)[2]);
    length[i][j] = length[j][i] = std::stod((*it)[3]);
  }
  ASSERT_EQ(edges, 15) << box;
  std::vector<double> tour = NumbersIn(Between(box, "\\mathbf{V}=[", "]"));
  ASSERT_EQ(tour.size(), 7u) << box;
  std::vector<double> swaps;
  static const std::regex swap(R"(\[V_(\d) \\rightleftarrows V_(\d)\])");
  for (std::sregex_iterator it(box.begin(), box.end(), swap), end; it != end; ++it) {
    swaps.push_back(std::stod((*it)[1]));
    swaps.push_back(std::stod((*it)[2]));
  }
  const std::vector<double> drawn = NumbersIn(Between(box, "\\mathbf{P}=", "$"));
  ASSERT_EQ(swaps.size(), 8u) << box;
  ASSERT_EQ(drawn.size(), 4u) << box;
  const auto cycle = [&](const std::vector<double>& t) {
    double sum = 0;
    for (std::size_t k = 0; k + 1 < t.size(); ++k)
      sum += length[static_cast<int>(t[k])][static_cast<int>(t[k + 1])];
    return sum;
  };
  std::vector<double> keyed{cycle(tour)};
  double temperature = 100;
  for (std::size_t k = 0; k < 4; ++k) {
    std::vector<double> next = tour;
    std::swap(next.at(static_cast<std::size_t>(swaps[2 * k]) - 1),
              next.at(static_cast<std::size_t>(swaps[2 * k + 1]) - 1));
    const double grow = cycle(next) - cycle(tour);
    keyed.push_back(cycle(next));
    if (grow <= 0 || 100 * std::exp(-grow / temperature) > drawn[k]) tour = next;
    temperature /= 2;
  }
  keyed.push_back(cycle(tour));
  ASSERT_EQ(cells.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k)
    EXPECT_EQ(std::stod(cells[k]), keyed[k]) << "cell " << k << "\n" << box;
}

// The turns of each pattern a box draws as a polyline from its thick base
// (the first segment, its end away from the first ring free) through its
// rings: at each ring the cross product of the step in and the step out,
// negative for a right turn, zero going straight on.
std::vector<std::vector<double>> TurnsOfPolylines(const std::string& box) {
  std::vector<std::vector<double>> patterns;
  for (std::size_t at = box.find("\\begin{picture}"); at != std::string::npos;
       at = box.find("\\begin{picture}", at + 1)) {
    const std::string picture = box.substr(at, box.find("\\end{picture}", at) - at);
    std::vector<std::pair<double, double>> points;
    static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
    for (std::sregex_iterator it(picture.begin(), picture.end(), ring), end; it != end; ++it)
      points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    const std::vector<double> base = NumbersIn(Between(picture, "\\mt{", "}%"));
    EXPECT_TRUE(base.size() >= 4 && !points.empty()) << picture;
    if (base.size() < 4 || points.empty()) continue;
    const bool first_free = std::hypot(base[0] - points[0].first, base[1] - points[0].second) >
                            std::hypot(base[2] - points[0].first, base[3] - points[0].second);
    points.insert(points.begin(),
                  first_free ? std::pair{base[0], base[1]} : std::pair{base[2], base[3]});
    std::vector<double> turns;
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
      const double ax = points[k].first - points[k - 1].first,
                   ay = points[k].second - points[k - 1].second;
      const double bx = points[k + 1].first - points[k].first,
                   by = points[k + 1].second - points[k].second;
      turns.push_back((ax * by - ay * bx) / std::hypot(ax, ay) / std::hypot(bx, by));
    }
    patterns.push_back(turns);
  }
  return patterns;
}

// Kohonen map of turn-coded patterns: each pattern coded by its turns (right
// 1, straight 2, left 3, as printed), the winner the cluster of the largest
// scalar product, penalised where the statement says so (a tie to the
// smaller number), moved half way towards the pattern, the patterns in order.
void TurnCodedKohonen(const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_NE(HeadText().find(
                "Правый поворот кодируется как 1, движение прямо --- 2, поворот налево --- 3"),
            std::string::npos);
  EXPECT_NE(HeadText().find("преимущество имеет кластер с меньшим номером"), std::string::npos);
  EXPECT_NE(HeadText().find("$\\eta$ принять равным 0.5"), std::string::npos);
  std::vector<std::vector<double>> x;
  for (const std::vector<double>& turns : TurnsOfPolylines(box)) {
    std::vector<double> code;
    for (double turn : turns) code.push_back(std::fabs(turn) < 1e-3 ? 2 : turn < 0 ? 1 : 3);
    x.push_back(code);
  }
  ASSERT_FALSE(x.empty()) << box;
  std::vector<std::vector<double>> w;
  for (int j = 1; box.find("$\\bar W_{" + std::to_string(j) + "}$&") != std::string::npos; ++j)
    w.push_back(NumbersIn(Between(box, "$\\bar W_{" + std::to_string(j) + "}$&", "\\\\")));
  ASSERT_GE(w.size(), 2u) << box;
  for (const auto& v : w) ASSERT_EQ(v.size(), x[0].size()) << box;
  // Where the statement gives a penalty, r_j is scaled by s_j, 1 at first
  // and delta less after each win of the cluster.
  const std::string penalty = Between(HeadText(), "уменьшающийся на $\\delta=", "$");
  const double delta = penalty.empty() ? 0 : std::stod(penalty);
  std::vector<double> scale(w.size(), 1), winners;
  for (const auto& pattern : x) {
    std::size_t j = 0;
    double best = -INFINITY;
    for (std::size_t k = 0; k < w.size(); ++k) {
      const double r =
          scale[k] * std::inner_product(w[k].begin(), w[k].end(), pattern.begin(), 0.0);
      if (r > best + 1e-9) best = r, j = k;
    }
    scale[j] -= delta;
    winners.push_back(static_cast<double>(j + 1));
    for (std::size_t i = 0; i < pattern.size(); ++i) w[j][i] += 0.5 * (pattern[i] - w[j][i]);
  }
  ASSERT_EQ(cells.size(), 1 + w.size() * x[0].size());
  EXPECT_EQ(NumbersIn(cells[0]), winners) << box;
  for (std::size_t j = 0; j < w.size(); ++j)
    for (std::size_t i = 0; i < x[0].size(); ++i)
      EXPECT_NEAR(std::stod(cells[1 + j * x[0].size() + i]), w[j][i], 0.005 + 1e-9)
          << "W_" << j + 1 << "[" << i + 1 << "]\n"
          << box;
}

// Hamming network: the turns of each drawn polyline from its thick base
// (right +1, left -1, by the sign of the cross product), Hamming distances
// to y, first-layer outputs 1 - d/5 and one step of the second layer with
// weights 1 and -1/4, negative outputs 0, as the statement prints.
void HammingRecall(const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_NE(HeadText().find("$1-d_H(\\bar X_k,y)/5$"), std::string::npos)
      << "the first layer is not stated";
  std::vector<std::vector<int>> codes;
  for (const std::vector<double>& turns : TurnsOfPolylines(box)) {
    ASSERT_EQ(turns.size(), 5u) << box;
    std::vector<int> code;
    for (double turn : turns) code.push_back(turn < 0 ? 1 : -1);
    codes.push_back(code);
  }
  ASSERT_EQ(codes.size(), 5u) << box;
  std::vector<double> distance, u;
  for (int k = 0; k < 4; ++k) {
    int d = 0;
    for (int j = 0; j < 5; ++j)
      d += codes[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] !=
           codes[4][static_cast<std::size_t>(j)];
    distance.push_back(d);
    u.push_back(1 - d / 5.0);
  }
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(NumbersIn(cells[0]), distance) << box;
  for (std::size_t j = 0; j < 4; ++j) {
    double z = 0;
    for (std::size_t m = 0; m < 4; ++m) z += (m == j ? 1 : -0.25) * u[m];
    EXPECT_NEAR(std::stod(cells[j + 1]), std::max(0.0, z), 0.0051) << "y_" << j + 1 << "\n" << box;
  }
}

// The cells of each variant's answer, for answers not kept as rows of one
// table.
using AnswerCells = std::function<std::vector<std::vector<std::string>>(const std::string& ans)>;

// Each variant's answer picture, from the first copy of the table (later
// copies are narrower layouts of the same pictures).
std::vector<std::vector<std::string>> AnswerPictures(const std::string& ans) {
  const std::string first = ans.substr(0, ans.find("\\ifdim"));
  std::vector<std::vector<std::string>> pictures;
  for (std::size_t at = first.find("\\begin{picture}"); at != std::string::npos;
       at = first.find("\\begin{picture}", at + 1))
    pictures.push_back({first.substr(at, first.find("\\end{picture}", at) - at)});
  return pictures;
}

// Each variant's answer block: its "$P=...$" and its picture.
std::vector<std::vector<std::string>> AnswerBlocks(const std::string& ans) {
  std::vector<std::vector<std::string>> blocks;
  const std::string open = "\\parbox[t]{110pt}{";
  for (std::size_t at = ans.find(open); at != std::string::npos; at = ans.find(open, at + 1)) {
    const std::size_t picture = ans.find("\\begin{picture}", at);
    blocks.push_back({ans.substr(at, picture - at),
                      ans.substr(picture, ans.find("\\end{picture}", picture) - picture)});
  }
  return blocks;
}

using Check = std::function<void(const std::string& box, const std::vector<std::string>& cells)>;

struct Problem {
  int index;
  Check check;
  std::vector<int> levels = {1, 5, 10};
  AnswerCells answers = AnswerTableRows;
};

void CheckFreshSets(int tab, const std::vector<Problem>& problems) {
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : problem.levels) {
      SCOPED_TRACE("problem " + std::to_string(problem.index) + ", level " + std::to_string(level));
      const FreshSet set =
          ReadFreshSet(tab, problem.index, level, 13400u + 20 * problem.index + level, dir.path());
      const std::vector<std::vector<std::string>> rows = problem.answers(AnswersFile.Text());
      ASSERT_EQ(rows.size(), set.boxes.size());
      for (std::size_t v = 0; v < set.boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        problem.check(set.boxes[v], rows[v]);
      }
    }
  }
}

// The same checks over the 32 exam tickets of each problem: each ticket's
// statement and picture against its key.
void CheckTickets(int tab, const std::vector<Problem>& problems) {
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : problem.levels) {
      SCOPED_TRACE("tickets of problem " + std::to_string(problem.index) + ", level " + std::to_string(level));
      std::filesystem::remove_all(dir.path() / ("dat" + std::to_string(tab)));
      const ModeRunResult result = RunWholeTickets(tab, problem.index, level, dir.path(), true);
      ASSERT_TRUE(result.complete);
      EXPECT_TRUE(result.messages.empty());
      const std::vector<std::string> boxes = VariantBoxes(TexFile.Text());
      const std::vector<std::vector<std::string>> rows = problem.answers(AnswersFile.Text());
      ASSERT_EQ(boxes.size(), 32u);
      ASSERT_EQ(rows.size(), boxes.size());
      for (std::size_t t = 0; t < boxes.size(); ++t) {
        SCOPED_TRACE("ticket " + std::to_string(t + 1));
        problem.check(boxes[t], rows[t]);
      }
    }
  }
}

class AIGraphsPageKeysTest : public StateTest {};

TEST_F(AIGraphsPageKeysTest, ArtificialIntelligenceKeysFromThePage) {
  // Level 7 draws form 12 alone.
  CheckFreshSets(8, {{1, InstabilityCondition, {1, 5, 7, 10}},
                     {4, RecurrenceOfThePrintedValues},
                     {5, PdeInstabilityCurve},
                     {8, HeteroassociativeRecall},
                     {10, FuzzySetOperations},
                     {9, KohonenCycle},
                     {11, HopfieldRecall},
                     {12, AntTours},
                     {13, Annealing},
                     {15, RulerPlacement},
                     {16, TurnCodedKohonen},
                     {17, SaatyMembership},
                     {18, HammingRecall},
                     {19, ZadehInference},
                     {20, FuzzinessKernel},
                     {21, FuzzyAlgebra},
                     {22, StationaryDistribution},
                     {23, InitialState}});
}

TEST_F(AIGraphsPageKeysTest, GraphKeysFromThePage) {
  // Level 3 of the spanning tree draws the larger graph and keys no count;
  // levels 2 and 3 draw the middle sizes of the trees, Prüfer grids,
  // assignment matrices and chromatic graphs.
  CheckFreshSets(10, {{1, MinimumSpanningTree, {1, 3, 5, 10}},
                      {2, ShortestPath, {1, 2, 3, 4, 5, 10}},
                      {3, RadiusDiameter},
                      {4, RoutesOfLengthThree},
                      {5, TreeCentroid, {1, 2, 5, 10}},
                      {6, MaximumFlow},
                      {7, PruferCode, {1, 2, 3, 5, 10}},
                      {8, PruferDecoding, {1, 2, 3, 5, 10}},
                      {9, Assignment, {1, 2, 5, 10}},
                      {10, ChromaticPolynomial, {1, 2, 5, 10}},
                      {11, ChromaticPolynomial, {1, 2, 5, 10}},
                      {13, TreeCentroid, {1, 2, 5, 10}},
                      {14, BipartiteMatching, {1, 5, 10}, AnswerBlocks},
                      {15, GaptCode},
                      {16, GaptDecoding, {1, 5, 10}, AnswerPictures},
                      {18, OrderFunction},
                      {19, DecimalCode},
                      {20, HamiltonianCycles},
                      {22, LineGraph, {1, 5, 10}, AnswerPictures}});
}

TEST_F(AIGraphsPageKeysTest, GraphTicketKeysFromThePage) {
  CheckTickets(10, {{7, PruferCode},
                    {8, PruferDecoding},
                    {14, BipartiteMatching, {1, 5, 10}, AnswerBlocks},
                    {16, GaptDecoding, {1, 5, 10}, AnswerPictures},
                    {22, LineGraph, {1, 5, 10}, AnswerPictures}});
}

}  // namespace
