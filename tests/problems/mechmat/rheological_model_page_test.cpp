// The rheological models (problem 2 of the "Механика материалов" tab) read
// as written: the network of springs, dashpots and wires as the picture draws
// it (each element named by its nearest label, valued by the printed line),
// solved node by node for its operator σ/ε with the time derivative taken as
// a number s, against the key's A(s)σ = B(s)ε.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class RheologicalModelPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct Point {
  double x, y;
};
struct Element {
  Point low, high;
  bool spring;
  std::string name;
};

/// How far the spring hangs below and the dashpot stands above its point, off
/// their boxes' strokes in the head.
struct Boxes {
  double spring = 0, dashpot = 0;
};
Boxes ReadBoxes(const std::string& head) {
  const auto extreme = [&](const std::string& box, bool lowest) {
    const std::string text = Between(head, "\\sbox{\\" + box + "}", "\\end{picture}");
    const std::regex step(R"(\\(?:mt|pp)\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
    double y = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), step);
         it != std::sregex_iterator(); ++it) {
      y = lowest ? std::min(y, std::stod((*it)[2])) : std::max(y, std::stod((*it)[2]));
    }
    return y;
  };
  return {extreme("pruz", true), extreme("pors", false)};
}

double Distance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

/// The drawn network: elements between nodes, and the two ends it is pulled by.
struct Network {
  std::vector<Element> elements;
  std::vector<int> lowNode, highNode;
  int nodes = 0, bottom = -1, top = -1;
};

std::string ReadNetwork(const std::string& box, const Boxes& boxes, Network& net) {
  const std::string picture = Between(box, "\\begin{picture}", "\\end{picture}");
  // Wires: each "\mt" starts a polyline that the "\pp"s continue.
  std::vector<std::pair<Point, Point>> wires;
  const std::regex step(R"(\\(mt|pp)\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  Point last{};
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), step);
       it != std::sregex_iterator(); ++it) {
    const Point p{std::stod((*it)[2]), std::stod((*it)[3])};
    if ((*it)[1] == "pp") wires.push_back({last, p});
    last = p;
  }
  const std::regex disk(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\circle\*)");
  std::vector<Point> disks;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), disk);
       it != std::sregex_iterator(); ++it)
    disks.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  const std::regex use(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\usebox\{\\(pruz|pors)\}\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), use);
       it != std::sregex_iterator(); ++it) {
    const Point at{std::stod((*it)[1]), std::stod((*it)[2])};
    const bool spring = (*it)[3] == "pruz";
    net.elements.push_back(spring ? Element{{at.x, at.y + boxes.spring}, at, true, ""}
                                  : Element{at, {at.x, at.y + boxes.dashpot}, false, ""});
  }
  // The labels name the elements one each, the pairing that keeps them
  // nearest in all: a label's middle (a \small name, some 10 by 6 units)
  // to the element's body (a spring 8 units wide, a dashpot 14).
  std::vector<std::pair<Point, std::string>> labels;
  const std::regex label(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\small \\Blue\{\$([^$]+)\$\}\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), label);
       it != std::sregex_iterator(); ++it)
    labels.push_back({{std::stod((*it)[1]) + 5, std::stod((*it)[2]) + 3}, (*it)[3]});
  if (labels.size() != net.elements.size()) return "labels and elements differ in number";
  const auto gap = [&](std::size_t l, std::size_t e) {
    const Element& el = net.elements[e];
    return std::max(0.0, Distance(labels[l].first, el.low, el.high) - (el.spring ? 4 : 7));
  };
  std::vector<std::size_t> order(labels.size()), best;
  std::iota(order.begin(), order.end(), 0);
  double bestSum = INFINITY;
  do {
    double sum = 0;
    for (std::size_t l = 0; l < order.size(); ++l) sum += gap(l, order[l]);
    if (sum < bestSum) bestSum = sum, best = order;
  } while (std::next_permutation(order.begin(), order.end()));
  for (std::size_t l = 0; l < best.size(); ++l) net.elements[best[l]].name = labels[l].second;
  for (const Element& e : net.elements) {
    if (e.name.empty()) return "an element without a label";
  }

  // Nodes: every end joins the wire it lies on, or a disk it touches.
  std::vector<Point> points;
  for (const auto& [a, b] : wires) points.push_back(a), points.push_back(b);
  for (const Element& e : net.elements) points.push_back(e.low), points.push_back(e.high);
  for (const Point& d : disks) points.push_back(d);
  std::vector<int> parent(points.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto find = [&](int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  const auto join = [&](std::size_t i, std::size_t j) {
    parent[find(static_cast<int>(i))] = find(static_cast<int>(j));
  };
  const std::size_t firstDisk = points.size() - disks.size();
  for (std::size_t w = 0; w < wires.size(); ++w) {
    join(2 * w, 2 * w + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double reach = i >= firstDisk ? 1.01 : 0.01;  // a disk of diameter 2
      if (Distance(points[i], wires[w].first, wires[w].second) <= reach) join(i, 2 * w);
    }
  }
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = 0; j < points.size(); ++j) {
      const double reach = i >= firstDisk || j >= firstDisk ? 1.01 : 0.01;
      if (std::hypot(points[i].x - points[j].x, points[i].y - points[j].y) <= reach) join(i, j);
    }
  std::map<int, int> index;
  const auto node = [&](std::size_t i) {
    return index.try_emplace(find(static_cast<int>(i)), static_cast<int>(index.size())).first->second;
  };
  const std::size_t firstEnd = 2 * wires.size();
  for (std::size_t e = 0; e < net.elements.size(); ++e) {
    net.lowNode.push_back(node(firstEnd + 2 * e));
    net.highNode.push_back(node(firstEnd + 2 * e + 1));
    if (net.lowNode.back() == net.highNode.back()) return net.elements[e].name + " shorted";
  }
  // The model is pulled by its lowest and its highest point.
  std::size_t low = 0, high = 0;
  for (std::size_t i = 0; i < firstDisk; ++i) {
    if (points[i].y < points[low].y) low = i;
    if (points[i].y > points[high].y) high = i;
  }
  net.bottom = node(low), net.top = node(high);
  net.nodes = static_cast<int>(index.size());
  return net.bottom == net.top ? "the ends joined" : "";
}

/// σ/ε of the network: the force at the top for a unit stretch, the bottom
/// held, each element a spring of E or a dashpot of η s.
double Operator(const Network& net, const std::map<std::string, double>& values, double s) {
  const int n = net.nodes;
  std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
  for (std::size_t e = 0; e < net.elements.size(); ++e) {
    const double value = values.at(net.elements[e].name);
    const double a = net.elements[e].spring ? value : value * s;
    const int i = net.lowNode[e], j = net.highNode[e];
    k[i][i] += a, k[j][j] += a, k[i][j] -= a, k[j][i] -= a;
  }
  std::vector<int> free;  // nodes of some element, other than the two ends
  for (int i = 0; i < n; ++i) {
    if (i != net.top && i != net.bottom && k[i][i] != 0) free.push_back(i);
  }
  std::vector<std::vector<double>> a(free.size(), std::vector<double>(free.size() + 1, 0.0));
  for (std::size_t r = 0; r < free.size(); ++r) {
    for (std::size_t c = 0; c < free.size(); ++c) a[r][c] = k[free[r]][free[c]];
    a[r][free.size()] = -k[free[r]][net.top];
  }
  const std::vector<double> u = free.empty() ? std::vector<double>{} : SolveDense(a);
  double force = k[net.top][net.top];
  for (std::size_t r = 0; r < free.size(); ++r) force += k[net.top][free[r]] * u[r];
  return force;
}

int ExpectModelOfThePage(const std::string& box, const std::vector<std::string>& cells,
                         const Boxes& boxes) {
  Network net;
  const std::string read = ReadNetwork(box, boxes, net);
  EXPECT_EQ(read, "") << box;
  if (!read.empty()) return 0;
  std::map<std::string, double> values;
  const std::regex printed(R"(\$(E|E_1|E_2|\\eta|\\eta_1|\\eta_2)=)" + kNum + R"(\$)");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), printed);
       it != std::sregex_iterator(); ++it)
    values[(*it)[1]] = std::stod((*it)[2]);
  for (const Element& e : net.elements) {
    EXPECT_EQ(values.count(e.name), 1u) << e.name << " drawn and not printed";
    if (values.count(e.name) == 0) return 0;
  }
  EXPECT_EQ(values.size(), net.elements.size()) << "a value printed for no element";

  EXPECT_EQ(cells.size(), 6u);
  if (cells.size() != 6) return 0;
  double c[6];
  for (int i = 0; i < 6; ++i) c[i] = std::strtod(cells[i].c_str(), nullptr);
  for (double s : {0.3, 1.7, 4.1}) {
    const double stress = c[0] * s * s + c[1] * s + c[2], strain = c[3] * s * s + c[4] * s + c[5];
    EXPECT_NEAR(Operator(net, values, s) * stress, strain, 1e-9 * (1 + std::abs(strain)))
        << "s = " << s << "\n" << box;
  }
  return 6;
}

// Every model, each with its values apart and with the ones the generator
// must move apart (E2 = E1, η2 = η1).
TEST_F(RheologicalModelPageTest, EveryModelFollowsFromThePage) {
  const Boxes boxes = ReadBoxes(MechHead(2).main);
  ASSERT_LT(boxes.spring, 0);
  ASSERT_GT(boxes.dashpot, 0);
  for (int model = 1; model <= 10; ++model)
    for (const MechParams& values : {MechParams{0, 2, 1, 2, 1}, MechParams{0, 1, 2, 1, 2},
                                     MechParams{0, 5, 7, 7, 5}, MechParams{0, 3, 4, 9, 3}}) {
      MechParams p = values;
      p.p1 = model;
      SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                        << p.p4 << " " << p.p5);
      const MechWritten w = MechVariant(2, p);
      ExpectModelOfThePage(w.main, RowCells(w.ans), boxes);
    }
}

TEST_F(RheologicalModelPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 7}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    FreshSet set = ReadFreshSet(2, 2, level, 20200u + level, dir.path());
    const Boxes boxes = ReadBoxes(TexFile.Text());
    while (!set.rows.empty() && set.rows[0][0].find("A_") != std::string::npos) {
      set.rows.erase(set.rows.begin());  // the head's row of names
    }
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      EXPECT_EQ(ExpectModelOfThePage(set.boxes[v], set.rows[v], boxes), 6);
    }
  }
}

}  // namespace
