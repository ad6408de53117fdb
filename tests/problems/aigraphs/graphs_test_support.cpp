/*
 * Runs one problem's head or variant through the dispatcher and cuts out just the text it added to
 * the three output channels. The readers then turn that LaTeX back into edges, arcs, labels and
 * numbers, so a test judges what was printed rather than internal tables. Several of them
 * translate coordinates to vertex numbers through the global PointX and PointY, so they belong
 * right after the drawing they read, before another layout replaces those arrays. The remaining
 * helpers compute reference results on their own: distances, flows, spanning trees and tree codes.
 * GraphsHead sets Level and GraphsVariant leaves it alone, so the head comes first.
 */
#include "tests/problems/aigraphs/graphs_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <queue>
#include <regex>
#include <string_view>
#include <tuple>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace graphs_test {

GraphWritten Capture(const std::function<void()>& call) {
  // The marks are offsets into text that keeps growing, so they must be taken before the call; the
  // same offsets then cut off everything written earlier.
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  // Cleared here so that the returned flag speaks for this call and not for an earlier rejected
  // draw.
  DrawRejected = false;
  call();
  return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
          AnswersFile2.Text().substr(ans2), DrawRejected};
}

// Values land in globals and stay there until the next call. The first six are narrowed to byte,
// the seventh is stored without the cast. The index stays 1 whatever number is given; number goes
// to FirstVariantNo.
void SetGraphParams(const GraphParams& p, int number) {
  VariantParam1 = static_cast<byte>(p[0]);
  VariantParam2 = static_cast<byte>(p[1]);
  VariantParam3 = static_cast<byte>(p[2]);
  VariantParam4 = static_cast<byte>(p[3]);
  VariantParam5 = static_cast<byte>(p[4]);
  VariantParam6 = static_cast<byte>(p[5]);
  VariantParam7 = p[6];
  VariantIndex = 1;
  FirstVariantNo = number;
}

GraphWritten GraphsHead(int index, int level) {
  ActiveTab = 10;
  Level = static_cast<byte>(level);
  return Capture([index] { GraphsDispatchHead(static_cast<byte>(index)); });
}

GraphWritten GraphsVariant(int index, const GraphParams& p, int number) {
  ActiveTab = 10;
  SetGraphParams(p, number);
  return Capture([index] { GraphsDispatchVariant(static_cast<byte>(index)); });
}

// Counts like an odometer whose first position turns fastest: bounds 2, 3, 1, 1, 1, 1, 1 give
// (1,1), (2,1), (1,2), (2,2), (1,3), (2,3) in the first two places. Every bound must be at least
// 1, since a position wraps only on equality with its bound.
std::vector<GraphParams> AllParams(const GraphParams& bounds) {
  std::vector<GraphParams> all;
  GraphParams p{1, 1, 1, 1, 1, 1, 1};
  for (;;) {
    all.push_back(p);
    std::size_t k = 0;
    while (k < 7 && p[k] == bounds[k]) p[k++] = 1;
    // All seven positions have wrapped back to 1, so the tuple just stored was the last.
    if (k == 7) return all;
    ++p[k];
  }
}

// Takes the first `full` positions through every combination and lets the others vary with the
// tuple's index, so the list is no longer than the product of the leading bounds.
std::vector<GraphParams> ParamsWithTailAlong(const GraphParams& bounds, int full) {
  GraphParams head = bounds;
  for (std::size_t k = static_cast<std::size_t>(full); k < 7; ++k) head[k] = 1;
  std::vector<GraphParams> all = AllParams(head);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The index is written in mixed radix over the tail bounds. With tail bounds 10, 33, 32, index
    // 25 gives 1 + 25 % 10 = 6, then 1 + 2 % 33 = 3, then 1.
    std::size_t rest = i;
    for (std::size_t k = static_cast<std::size_t>(full); k < 7; ++k) {
      const auto bound = static_cast<std::size_t>(bounds[k]);
      all[i][k] = static_cast<int>(1 + rest % bound);
      rest /= bound;
    }
  }
  return all;
}

// Reads the upper triangle alone, so the matrix is taken as symmetric, loops are ignored and each
// pair comes out with the smaller vertex first.
EdgeSet EdgesOf(const IntMatrix64& m, int n) {
  EdgeSet edges;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (m[i][j] != 0) edges.insert({i, j});
    }
  }
  return edges;
}

namespace {

// Returns 0 when no vertex lies within the tolerance, which works as "none" because vertices count
// from 1.
int PointAt(double x, double y, int n) {
  for (int k = 1; k <= n; ++k) {
    if (std::hypot(PointX[k] - x, PointY[k] - y) < 0.05) return k;
  }
  return 0;
}

}  // namespace

namespace {

// Reads "a<sep>b<close>" at text[at...] and moves past it; sep may be two
// characters ("}{").
bool ReadPair(const std::string& text, std::size_t& at, std::string_view sep, char close, double& a,
              double& b) {
  char* end = nullptr;
  a = std::strtod(text.c_str() + at, &end);
  // Comparing through a view keeps this within the text even when it ends right after the first
  // number.
  if (std::string_view(end).substr(0, sep.size()) != sep) return false;
  b = std::strtod(end + sep.size(), &end);
  if (*end != close) return false;
  // The position moves only on success; after a failure the caller goes on searching from where it
  // stood.
  at = static_cast<std::size_t>(end - text.c_str()) + 1;
  return true;
}

}  // namespace

// Reads a straight line per \mt and only its first \pp. Lines stop `gap` short of the vertices, so
// both ends are pushed outwards before they are matched.
EdgeSet DrawnEdges(const std::string& text, int n, double gap) {
  EdgeSet edges;
  for (std::size_t at = text.find("\\mt{"); at != std::string::npos; at = text.find("\\mt{", at)) {
    at += 4;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!ReadPair(text, at, "}{", '}', x1, y1) || text.compare(at, 4, "\\pp{") != 0) continue;
    at += 4;
    if (!ReadPair(text, at, "}{", '}', x2, y2)) continue;
    const double len = std::hypot(x2 - x1, y2 - y1);
    // A line from (1.5,0) to (8.5,0) with gap 1.5 has length 7 and dx = 1.5, which puts the ends
    // back at (0,0) and (10,0).
    const double dx = (x2 - x1) / len * gap, dy = (y2 - y1) / len * gap;
    const int u = PointAt(x1 - dx, y1 - dy, n), v = PointAt(x2 + dx, y2 + dy, n);
    // An end that meets no vertex is kept as 0, so a misplaced line shows up as a wrong edge when
    // the sets are compared.
    edges.insert({std::min(u, v), std::max(u, v)});
  }
  return edges;
}

std::vector<DrawnNumber> DrawnNumbers(const std::string& text) {
  std::vector<DrawnNumber> numbers;
  for (std::size_t at = text.find("\\put("); at != std::string::npos;
       at = text.find("\\put(", at)) {
    at += 5;
    DrawnNumber d;
    if (!ReadPair(text, at, ",", ')', d.x, d.y)) continue;
    if (text.compare(at, 13, "{\\scriptsize ") != 0) continue;
    char* end = nullptr;
    d.value = std::strtod(text.c_str() + at + 13, &end);
    // The number must be non-empty and fill the braces, so a label such as "3a" is passed over.
    if (end != text.c_str() + at + 13 && *end == '}') numbers.push_back(d);
  }
  return numbers;
}

namespace {

// The distance from point p to the segment a-b.
double PointToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  // The projection is clamped to the segment: for p = (12,0) and the segment (0,0)-(10,0), t = 1.2
  // becomes 1 and the distance is 2. A segment of zero length counts as the point a.
  const double t = len2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0);
  return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

// Whether the segments p-q and r-s cross.
bool Cross(std::pair<double, double> p, std::pair<double, double> q, std::pair<double, double> r,
           std::pair<double, double> s) {
  auto side = [](std::pair<double, double> a, std::pair<double, double> b,
                 std::pair<double, double> c) {
    const double v =
        (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
    return (v > 0) - (v < 0);
  };
  // Each segment must have the other's ends strictly on opposite sides. Mere touching gives a zero
  // product and is not a crossing.
  return side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0;
}

}  // namespace

// Models each label as a box and returns the smallest distance from any box to any drawn segment,
// 0 where they overlap. With no labels or no segments the result stays at 1e9.
double LeastNumberClearance(const std::string& text) {
  static const std::regex number(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize (-?[\d.]+)\})");
  double least = 1e9;
  const std::vector<PathPoints> paths = DrawnPaths(text);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]);
    double w = 0;
    // The box width is estimated per character: "12.5" is 4 + 4 + 2.2 + 4 = 14.2 wide.
    for (char c : (*it)[3].str()) w += c == '.' ? 2.2 : c == '-' ? 2.7 : 4;
    const double x1 = x0 + w, y1 = y0 + 6;
    const std::pair<double, double> corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const PathPoints& path : paths) {
      for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const auto a = path[k], b = path[k + 1];
        double d = 1e9;
        for (const auto& p : {a, b}) {
          // Clamping an end into the box gives the box point nearest to it, so an end inside the
          // box has distance 0.
          d = std::min(d, std::hypot(p.first - std::clamp(p.first, x0, x1),
                                     p.second - std::clamp(p.second, y0, y1)));
        }
        for (int c = 0; c < 4; ++c) {
          d = std::min(d, PointToSegment(corners[c].first, corners[c].second, a.first, a.second,
                                         b.first, b.second));
          // A segment may pass right through the box with both ends outside and no corner near it;
          // only the crossing test catches that.
          if (Cross(a, b, corners[c], corners[(c + 1) % 4])) d = 0;
        }
        least = std::min(least, d);
      }
    }
  }
  return least;
}

std::vector<DrawnVector> DrawnVectors(const std::string& text) {
  std::vector<DrawnVector> vectors;
  for (std::size_t at = text.find("\\put("); at != std::string::npos;
       at = text.find("\\put(", at)) {
    at += 5;
    DrawnVector v;
    double dx = 0, dy = 0;
    if (!ReadPair(text, at, ",", ')', v.x, v.y)) continue;
    if (text.compare(at, 9, "{\\vector(") != 0) continue;
    at += 9;
    if (!ReadPair(text, at, ",", ')', dx, dy) || text[at] != '{') continue;
    v.dx = static_cast<int>(dx);
    v.dy = static_cast<int>(dy);
    v.len = std::strtod(text.c_str() + at + 1, nullptr);
    vectors.push_back(v);
  }
  return vectors;
}

// A \mt without a readable \pp still yields a path of one point, so callers check the size before
// using a segment.
std::vector<PathPoints> DrawnPaths(const std::string& text) {
  std::vector<PathPoints> paths;
  for (std::size_t at = text.find("\\mt{"); at != std::string::npos; at = text.find("\\mt{", at)) {
    at += 4;
    double x = 0, y = 0;
    if (!ReadPair(text, at, "}{", '}', x, y)) continue;
    PathPoints path{{x, y}};
    for (;;) {
      while (at < text.size() && (text[at] == '%' || text[at] == '\n')) ++at;
      if (text.compare(at, 4, "\\pp{") != 0) break;
      at += 4;
      if (!ReadPair(text, at, "}{", '}', x, y)) break;
      path.push_back({x, y});
    }
    paths.push_back(path);
  }
  return paths;
}

std::vector<PathArrow> PathArrows(const std::string& text, int n, double reach) {
  // Picks the lowest-numbered vertex within reach, not the closest, so reach must be small enough
  // that no point is near two vertices.
  auto near = [n, reach](std::pair<double, double> p) {
    for (int k = 1; k <= n; ++k) {
      if (std::hypot(PointX[k] - p.first, PointY[k] - p.second) < reach) return k;
    }
    return 0;
  };
  const std::vector<PathPoints> paths = DrawnPaths(text);
  std::vector<PathArrow> arrows;
  for (const PathPoints& path : paths) {
    if (path.size() < 2) continue;
    PathArrow a;
    a.from = near(path.front());
    a.to = near(path.back());
    // This drops arrowhead strokes, which have an end away from the vertices, as well as loops.
    if (a.from == 0 || a.to == 0 || a.from == a.to) continue;
    std::tie(a.x1, a.y1) = path.front();
    std::tie(a.x2, a.y2) = path.back();
    a.curved = path.size() > 2;
    int strokes = 0;
    for (const PathPoints& s : paths) {
      // A head stroke is a two-point path starting exactly at the arrow's tip and ending near no
      // vertex. Exact equality works when both coordinates are printed alike.
      strokes += s.size() == 2 && s.front() == path.back() && near(s.back()) == 0 ? 1 : 0;
    }
    EXPECT_EQ(strokes, 2) << "arrowhead of " << a.from << "->" << a.to;
    arrows.push_back(a);
  }
  return arrows;
}

std::vector<GraphArc> ArrowArcs(const std::string& text, int n, double reach) {
  auto near = [n, reach](double x, double y) {
    for (int k = 1; k <= n; ++k) {
      if (std::hypot(PointX[k] - x, PointY[k] - y) < reach) return k;
    }
    return 0;
  };
  std::vector<GraphArc> arcs;
  for (const DrawnVector& v : DrawnVectors(text)) {
    // In LaTeX the length of a \vector is its horizontal extent unless it is vertical. Slope (2,1)
    // with length 10 from (0,0) ends at (10,5); slope (0,-1) ends at (0,-10).
    const double ex = v.dx != 0 ? v.x + v.len * (v.dx > 0 ? 1 : -1) : v.x;
    const double ey = v.dx != 0 ? v.y + v.len * v.dy / std::abs(v.dx) : v.y + v.len * v.dy;
    arcs.push_back({near(v.x, v.y), near(ex, ey)});
    EXPECT_NE(arcs.back().first, 0) << "arrow from " << v.x << "," << v.y;
    EXPECT_NE(arcs.back().second, 0) << "arrow to " << ex << "," << ey;
  }
  return arcs;
}

// Gives each label to the nearest arc closer than limit. Arcs u->v and v->u share one segment, so
// distance cannot tell them apart. The two ends of an arc must differ, as the squared length is a
// divisor.
std::map<GraphArc, int> LabelledArcs(const std::vector<DrawnNumber>& labels,
                                     const std::vector<GraphArc>& arcs, double limit) {
  std::map<GraphArc, int> weights;
  for (const DrawnNumber& label : labels) {
    const double px = label.x + 2, py = label.y + 2;
    const GraphArc* nearest = nullptr;
    double best = limit;
    for (const GraphArc& arc : arcs) {
      const double ax = PointX[arc.first], ay = PointY[arc.first];
      const double bx = PointX[arc.second], by = PointY[arc.second];
      const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
      const double t = std::clamp(((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / len2, 0.0, 1.0);
      const double d = std::hypot(ax + t * (bx - ax) - px, ay + t * (by - ay) - py);
      if (d < best) best = d, nearest = &arc;
    }
    if (nearest == nullptr) {
      ADD_FAILURE() << "label " << label.value << " beside no arc";
      continue;
    }
    // A second label on the same arc fails the test, and its value then replaces the first.
    EXPECT_EQ(weights.count(*nearest), 0u) << nearest->first << "->" << nearest->second;
    weights[*nearest] = static_cast<int>(label.value);
  }
  return weights;
}

// Works on its own copy of the capacities as the residual network. Source and sink must differ, or
// the search would succeed at once forever.
int EdmondsKarp(std::vector<std::vector<int>> cap, int s, int t) {
  const std::size_t n = cap.size();
  int total = 0;
  for (;;) {
    // Doubles as the visited mark: -1 is unreached, and the source is its own predecessor.
    std::vector<int> from(n, -1);
    std::queue<std::size_t> q;
    from[static_cast<std::size_t>(s)] = s;
    q.push(static_cast<std::size_t>(s));
    while (!q.empty() && from[static_cast<std::size_t>(t)] < 0) {
      const std::size_t u = q.front();
      q.pop();
      for (std::size_t v = 0; v < n; ++v) {
        if (from[v] < 0 && cap[u][v] > 0) {
          from[v] = static_cast<int>(u);
          q.push(v);
        }
      }
    }
    if (from[static_cast<std::size_t>(t)] < 0) return total;
    int add = 1 << 30;
    for (int v = t; v != s; v = from[static_cast<std::size_t>(v)]) {
      add = std::min(add, cap[static_cast<std::size_t>(from[static_cast<std::size_t>(v)])]
                             [static_cast<std::size_t>(v)]);
    }
    for (int v = t; v != s; v = from[static_cast<std::size_t>(v)]) {
      const auto u = static_cast<std::size_t>(from[static_cast<std::size_t>(v)]);
      cap[u][static_cast<std::size_t>(v)] -= add;
      // The reverse capacity lets a later path undo part of this one. With s->a 3 and a->t 2, the
      // first round adds 2 and leaves 1 and 0; the next search stops at a, and the total is 2.
      cap[static_cast<std::size_t>(v)][u] += add;
    }
    total += add;
  }
}

std::vector<std::pair<double, double>> PutPlaces(const std::string& text,
                                                 const std::string& body) {
  std::vector<std::pair<double, double>> places;
  for (std::size_t at = text.find("\\put("); at != std::string::npos;
       at = text.find("\\put(", at)) {
    at += 5;
    double x = 0, y = 0;
    // The body is matched as a prefix, so it needs its closing brace if "{1" must not match
    // "{12}".
    if (ReadPair(text, at, ",", ')', x, y) && text.compare(at, body.size(), body) == 0) {
      places.push_back({x, y});
    }
  }
  return places;
}

int PutVertex(const std::string& text, const std::string& body, int n) {
  const auto places = PutPlaces(text, body);
  return places.empty() ? 0 : PointAt(places.front().first, places.front().second, n);
}

bool IsSpanningTree(const EdgeSet& edges, int n) {
  // With exactly n - 1 edges, having no cycle already means being connected, so the loop below
  // looks only for cycles.
  if (static_cast<int>(edges.size()) != n - 1) return false;
  std::vector<int> root(static_cast<std::size_t>(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  std::function<int(int)> find = [&](int v) {
    return root[static_cast<std::size_t>(v)] == v
               ? v
               : root[static_cast<std::size_t>(v)] = find(root[static_cast<std::size_t>(v)]);
  };
  for (const auto& [u, v] : edges) {
    // Checking one end against each limit is enough only because pairs hold the smaller vertex
    // first.
    if (u < 1 || v > n) return false;
    const int a = find(u), b = find(v);
    if (a == b) return false;
    root[static_cast<std::size_t>(a)] = b;
  }
  return true;
}

// Unreachable pairs stay at -1, and so do row and column 0, which no vertex uses.
std::vector<std::vector<int>> BfsDistances(const EdgeSet& edges, int n) {
  std::vector<std::vector<int>> next(static_cast<std::size_t>(n) + 1);
  for (const auto& [u, v] : edges) {
    next[static_cast<std::size_t>(u)].push_back(v);
    next[static_cast<std::size_t>(v)].push_back(u);
  }
  std::vector<std::vector<int>> dist(static_cast<std::size_t>(n) + 1,
                                     std::vector<int>(static_cast<std::size_t>(n) + 1, -1));
  for (int s = 1; s <= n; ++s) {
    auto& d = dist[static_cast<std::size_t>(s)];
    std::queue<int> q;
    d[static_cast<std::size_t>(s)] = 0;
    q.push(s);
    while (!q.empty()) {
      const int u = q.front();
      q.pop();
      for (int w : next[static_cast<std::size_t>(u)]) {
        if (d[static_cast<std::size_t>(w)] < 0) {
          d[static_cast<std::size_t>(w)] = d[static_cast<std::size_t>(u)] + 1;
          q.push(w);
        }
      }
    }
  }
  return dist;
}

// Walks the tree from the root, writing 1 on the way down an edge and 0 on the way back, and
// returns that binary number in decimal. Root 1 with children 2 and 3 gives 1010, so "10"; the
// chain 1-2-3 gives 1100, so "12".
std::string CodeDigitsOf(const EdgeSet& tree, int root) {
  std::string bits;
  std::function<void(int, int)> walk = [&](int v, int parent) {
    std::vector<int> children;
    for (const auto& [a, b] : tree) {
      if (a == v && b != parent) children.push_back(b);
      if (b == v && a != parent) children.push_back(a);
    }
    // Children go in ascending order, which fixes one code per labelled tree and root.
    std::sort(children.begin(), children.end());
    for (int c : children) {
      bits += '1';
      walk(c, v);
      bits += '0';
    }
  };
  walk(root, 0);
  // Decimal digits, least significant first, doubled once per bit.
  std::vector<int> digits{0};
  // Long arithmetic is needed because a tree of 36 vertices gives 70 bits. Each step computes 2d
  // plus a carry of at most 1, so at most one new digit appears.
  for (char bit : bits) {
    int carry = bit - '0';
    for (int& d : digits) {
      const int x = 2 * d + carry;
      d = x % 10;
      carry = x / 10;
    }
    if (carry != 0) digits.push_back(carry);
  }
  std::string text;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) text += static_cast<char>('0' + *it);
  return text;
}

// Each vertex occurs in the code one time fewer than its degree. Code {1,1} means n = 4: leaf 2
// joins 1, leaf 3 joins 1, vertex 1 becomes a leaf, and the remaining pair gives 1-4. Entries must
// lie in 1..n.
EdgeSet DecodePruefer(const std::vector<int>& code) {
  const int n = static_cast<int>(code.size()) + 2;
  std::vector<int> degree(static_cast<std::size_t>(n) + 1, 1);
  for (int c : code) ++degree[static_cast<std::size_t>(c)];
  std::set<int> leaves;
  for (int v = 1; v <= n; ++v) {
    if (degree[static_cast<std::size_t>(v)] == 1) leaves.insert(v);
  }
  EdgeSet tree;
  for (int c : code) {
    // The smallest leaf must be taken each time; another choice would decode to a different tree.
    const int leaf = *leaves.begin();
    leaves.erase(leaves.begin());
    tree.insert({std::min(leaf, c), std::max(leaf, c)});
    if (--degree[static_cast<std::size_t>(c)] == 1) leaves.insert(c);
  }
  const int a = *leaves.begin(), b = *leaves.rbegin();
  tree.insert({a, b});
  return tree;
}

// Collects unsigned runs of digits: "-3" gives 3 and "2.5" gives 2 and 5. Digits in a command's
// arguments count too, so \multicolumn{3} contributes a 3.
std::vector<long long> IntegersIn(const std::string& text) {
  std::vector<long long> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\\') {
      ++i;
      while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      std::size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      numbers.push_back(std::stoll(text.substr(i, j - i)));
      i = j;
    } else {
      ++i;
    }
  }
  return numbers;
}

// Yields one cell more than there are ampersands, so an empty row gives one empty cell. Spaces and
// line ends stay in the cells.
std::vector<std::string> AnswerCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : row) {
    if (c == '&') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(cell);
  return cells;
}

}  // namespace graphs_test
