// The spring network of problem 39 read as written: each spring's two ends
// off its leads, its k off the letter over it and the data line, the nodes
// off the ends that meet or that a rigid bar joins, the wall's ends held, the
// node numbers off the figures printed by the ends, and each force's node,
// sense and size off its arrow, letter and the data line. The displacements,
// solved from K·u = f of that network, must round to the printed two
// decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class SpringNetworkPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct End {
  double x, y;
};

struct PageNetwork {
  std::vector<End> ends;          ///< two per spring, in order
  std::vector<double> stiffness;  ///< one per spring
  std::vector<int> node;          ///< node number of each end (1 is the wall)
  std::map<int, double> load;     ///< node number to its force, + to the right
};

int Find(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

double Printed(const std::string& box, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(box, m, std::regex("\\$" + name + "=" + kNum + "\\$"))) return NAN;
  return std::stod(m[1]);
}

std::string ReadNetwork(const std::string& box, PageNetwork& net) {
  // A spring box and its two leads at its height: from each end's node.
  const std::regex spring(R"(\\put\()" + kNum + "," + kNum +
                          R"(\)\{\\usebox\{\\Pruzina\}\}\\mt\{)" + kNum +
                          R"(\}\{[-0-9.]+\}\\pp\{[-0-9.]+\}\{[-0-9.]+\}\\mt\{)" + kNum + R"(\})");
  const std::regex letter(R"(\\put\()" + kNum + "," + kNum +
                          R"(\)\{\\small \\Blue\{\$k_([0-9])\$\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), spring); it != std::sregex_iterator();
       ++it) {
    const double xs = std::stod((*it)[1]), ys = std::stod((*it)[2]);
    net.ends.push_back({std::stod((*it)[3]), ys});
    net.ends.push_back({std::stod((*it)[4]), ys});
    // Its letter stands over its middle.
    double best = 1e9, k = NAN;
    for (auto l = std::sregex_iterator(box.begin(), box.end(), letter); l != std::sregex_iterator();
         ++l) {
      const double d = std::hypot(std::stod((*l)[1]) - xs - 22, std::stod((*l)[2]) - ys - 8);
      if (d < best) best = d, k = Printed(box, "k_" + (*l)[3].str());
    }
    if (best > 1e-6 || std::isnan(k)) return "a spring without its k";
    net.stiffness.push_back(k);
  }
  const int n = static_cast<int>(net.ends.size());
  if (n < 8) return "fewer than four springs";
  // Ends at one place meet; a rigid bar (an upright stroke) joins the ends
  // along it; the hatched wall holds the ends on it.
  std::vector<int> parent(n + 1);
  std::iota(parent.begin(), parent.end(), 0);
  const int wall = n;
  const std::regex stroke(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum + R"(\}\{)" +
                          kNum + R"(\})");
  std::smatch m;
  if (!std::regex_search(
          box, m, std::regex(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\strichl\{)" + kNum)))
    return "no wall";
  const double wallX = std::stod(m[1]), wallLo = std::stod(m[2]),
               wallHi = wallLo + 2 * std::stod(m[3]);
  for (int i = 0; i < n; ++i) {
    if (net.ends[i].x == wallX && net.ends[i].y >= wallLo && net.ends[i].y <= wallHi)
      parent[Find(parent, i)] = Find(parent, wall);
    for (int j = 0; j < i; ++j) {
      if (net.ends[i].x == net.ends[j].x && net.ends[i].y == net.ends[j].y)
        parent[Find(parent, i)] = Find(parent, j);
    }
  }
  struct Bar {
    double x, lo, hi;
  };
  std::vector<Bar> bars;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), stroke); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]);
    if (x != std::stod((*it)[3])) continue;  // a lead
    const double lo = std::min(std::stod((*it)[2]), std::stod((*it)[4]));
    const double hi = std::max(std::stod((*it)[2]), std::stod((*it)[4]));
    int first = -1;
    bars.push_back({x, lo, hi});
    for (int i = 0; i < n; ++i) {
      if (net.ends[i].x != x || net.ends[i].y < lo || net.ends[i].y > hi) continue;
      if (first < 0) first = i;
      parent[Find(parent, i)] = Find(parent, first);
    }
  }
  // The number printed by an end names its node.
  std::map<int, int> numberOf;  // group to node number
  numberOf[Find(parent, wall)] = 1;
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([1-5])\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), number); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    int best = -1;
    double far = 8;
    for (int i = 0; i < n; ++i) {
      const double d = std::hypot(net.ends[i].x - x, net.ends[i].y - y);
      if (d < far) far = d, best = i;
    }
    if (best < 0) return "a node number by no end";
    const int group = Find(parent, best), id = std::stoi((*it)[3]);
    if (numberOf.count(group) && numberOf[group] != id) return "a node numbered twice";
    numberOf[group] = id;
  }
  for (int i = 0; i < n; ++i) {
    if (!numberOf.count(Find(parent, i))) return "an end of no numbered node";
    net.node.push_back(numberOf[Find(parent, i)]);
  }
  // Each force: its arrow's tip or tail on an end, its letter by it.
  const std::regex arrow(
      R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\((-?1),0\)\{)" + kNum +
      R"(\}\}\s*\\put\([-0-9.]+,[-0-9.]+\)\{\\scriptsize \\Brown\{\$([FPQ])\$\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const int dx = std::stoi((*it)[3]);
    const double tip = x + dx * std::stod((*it)[4]);
    int at = -1;
    for (int i = 0; i < n; ++i) {
      if (net.ends[i].y == y && (net.ends[i].x == x || net.ends[i].x == tip)) at = i;
    }
    for (const Bar& bar : bars) {
      if ((bar.x != x && bar.x != tip) || y < bar.lo || y > bar.hi) continue;
      for (int i = 0; i < n; ++i) {
        if (net.ends[i].x == bar.x && net.ends[i].y >= bar.lo && net.ends[i].y <= bar.hi) at = i;
      }
    }
    if (at < 0) return "an arrow on no end";
    const double size = Printed(box, (*it)[5]);
    if (std::isnan(size)) return (*it)[5].str() + " not printed";
    net.load[net.node[at]] += dx * size;
  }
  if (net.load.empty()) return "no force";
  return "";
}

void ExpectDisplacementsOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageNetwork net;
  ASSERT_EQ(ReadNetwork(box, net), "") << box;
  ASSERT_EQ(cells.size(), 4u);
  // K·u = f on nodes 2..5, the wall's node held.
  double a[4][5] = {};
  for (std::size_t s = 0; s < net.stiffness.size(); ++s) {
    const int p = net.node[2 * s] - 2, q = net.node[2 * s + 1] - 2;
    const double k = net.stiffness[s];
    if (p >= 0) a[p][p] += k;
    if (q >= 0) a[q][q] += k;
    if (p >= 0 && q >= 0) a[p][q] -= k, a[q][p] -= k;
  }
  for (const auto& [node, f] : net.load) {
    if (node >= 2) a[node - 2][4] += f;
  }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    }
    ASSERT_GT(std::abs(a[pivot][c]), 1e-12) << "a node no spring holds\n" << box;
    std::swap(a[c], a[pivot]);
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (int k = c; k < 5; ++k) a[r][k] -= f * a[c][k];
    }
  }
  for (int i = 0; i < 4; ++i) {
    const PrintedCell u = ReadPrintedCell(cells[i]);
    EXPECT_NEAR(u.value, a[i][4] / a[i][i], u.half * (1 + 1e-9)) << "u" << i + 2 << "\n" << box;
  }
}

TEST_F(SpringNetworkPageTest, EveryLayoutKeysThePage) {
  MechHead(39);
  int k = 0;
  for (int layout = 1; layout <= 8; ++layout)
    for (int p2 : {1, 7, 22, 32})
      for (int p3 : {2, 14, 21})
        for (int p5 = 1; p5 <= 10; p5 += 3) {
          ++k;
          const MechParams p{layout, p2, p3, 1 + (k * 5) % 32, p5, 1 + k % 10, 1 + (k * 3) % 10};
          SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                            << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
          const MechWritten w = MechVariant(39, p);
          ExpectDisplacementsOfThePage(w.main, RowCells(w.ans));
        }
  // u within 0.01 of a whole or a tenth: the short number form would drop
  // the second decimal.
  const MechWritten w = MechVariant(39, {6, 22, 21, 14, 7, 1, 1});
  ExpectDisplacementsOfThePage(w.main, RowCells(w.ans));
}

TEST_F(SpringNetworkPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (const int level : {1, 4}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 39, level, 3900u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectDisplacementsOfThePage(set.boxes[v], set.rows[v]);
    }
  }
}

}  // namespace
