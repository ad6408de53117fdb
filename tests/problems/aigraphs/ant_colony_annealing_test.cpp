// Problems 12 and 13 of the "Искусственный интеллект" tab: the tours and the
// annealing lengths recomputed from the printed data by a plain walk.
#include "problems/aigraphs/ant_colony_annealing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class AntColonyTest : public AITest {};

// Checks the edges of both rules: a number equal to a sector's upper bound still belongs to that
// sector, and one equal to the acceptance percentage still accepts.
TEST_F(AntColonyTest, SectorBoundsAndAcceptance) {
  // Two equal weights: sectors (0, 50] and (50, 100].
  EXPECT_EQ(ChooseBySector({2, 3}, {1, 1}, 50), 2);
  EXPECT_EQ(ChooseBySector({2, 3}, {1, 1}, 50.001), 3);
  // Weights 1, 2, 1 of a total of 4 put the sector bounds at 25, 75 and 100, so 25 and 75 each
  // fall on an upper bound.
  EXPECT_EQ(ChooseBySector({4, 5, 6}, {1, 2, 1}, 25), 4);
  EXPECT_EQ(ChooseBySector({4, 5, 6}, {1, 2, 1}, 75), 5);
  // A swap that does not lengthen the tour is kept whatever the number.
  EXPECT_TRUE(AcceptAnnealingStep(0, 12.5, 100));
  EXPECT_TRUE(AcceptAnnealingStep(-7, 100, 99));
  // 100 e^(-10/50) = 81.87...: a number equal to it keeps the worse tour.
  const double pStar = 100 * std::exp(-10.0 / 50);
  EXPECT_TRUE(AcceptAnnealingStep(10, 50, pStar));
  // The next double above the percentage must already be refused, which pins the comparison to "at
  // most".
  EXPECT_FALSE(AcceptAnnealingStep(10, 50, std::nextafter(pStar, 100.0)));
}

// The printed edge table "$i-j$ & L[ & tau]\\".
struct Edges {
  // Both maps store an edge under (i, j) and (j, i), so a walk can look it up in either direction.
  std::map<std::pair<int, int>, int> len;
  // Stays empty when the table prints no third column.
  std::map<std::pair<int, int>, double> tau;
};

Edges ReadEdges(const std::string& main) {
  Edges e;
  static const std::regex row(R"(\$(\d)-(\d)\$ & (\d+)(?: & ([\d.]+))?\s*\\\\)");
  for (std::sregex_iterator it(main.begin(), main.end(), row), end; it != end; ++it) {
    const int i = std::stoi((*it)[1]), j = std::stoi((*it)[2]);
    e.len[{i, j}] = e.len[{j, i}] = std::stoi((*it)[3]);
    if ((*it)[4].matched) e.tau[{i, j}] = e.tau[{j, i}] = std::stod((*it)[4]);
  }
  return e;
}

// A missing marker gives an empty list, which the callers' size checks turn into a failure. The
// search for the end marker begins at the start marker itself, so the end marker must not occur
// inside it.
std::vector<int> NumbersBetween(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  const std::size_t b = text.find(to, a);
  std::vector<int> out;
  if (a == std::string::npos || b == std::string::npos) return out;
  for (double v : ai_test::AllNumbers(text.substr(a + from.size(), b - a - from.size()))) {
    out.push_back(static_cast<int>(v));
  }
  return out;
}

// A plain ant: from the current vertex, the unvisited vertices by number,
// probabilities proportional to tau/L, the first whose running total in
// percent reaches r.
struct Walk {
  std::vector<int> tour;
  int length = 0;
};

// Uses three numbers of r for three choices; the fourth vertex is the one left over, and the
// length includes the way back to vertex 1.
Walk PlainAnt(const Edges& e, const std::map<std::pair<int, int>, double>& tau, const std::vector<int>& r) {
  Walk w;
  std::vector<int> left = {2, 3, 4, 5};
  int at = 1;
  for (int s = 0; s < 3; ++s) {
    double total = 0;
    for (int j : left) total += tau.at({at, j}) / e.len.at({at, j});
    double run = 0;
    // Falls back to the last vertex if no running total reaches r.
    int pick = left.back();
    for (int j : left) {
      run += tau.at({at, j}) / e.len.at({at, j});
      // The small tolerance keeps a number that lies exactly on a bound in the lower sector
      // despite rounding. With four equal ratios the bounds are 25, 50, 75 and 100, so r = 50
      // picks the second vertex.
      if (100 * run / total >= r[static_cast<std::size_t>(s)] - 1e-9) {
        pick = j;
        break;
      }
    }
    w.length += e.len.at({at, pick});
    w.tour.push_back(pick);
    // Erasing keeps the rest in ascending order, which the sectors of the next choice rely on.
    left.erase(std::find(left.begin(), left.end(), pick));
    at = pick;
  }
  w.tour.push_back(left[0]);
  w.length += e.len.at({at, left[0]}) + e.len.at({left[0], 1});
  return w;
}

// Recomputes each tour from the printed table and numbers alone, then compares the whole answer
// row. The fixed seed makes a failing sample repeatable.
TEST_F(AntColonyTest, ToursAgreeWithAPlainWalk) {
  std::mt19937 gen(12);
  for (int level : {1, 2, 7}) {
    AIHead(12, level);
    for (int sample = 0; sample < 400; ++sample) {
      VariantParams p{static_cast<int>(gen() % 32) + 1, static_cast<int>(gen() % 32) + 1,
                      static_cast<int>(gen() % 32) + 1, static_cast<int>(gen() % 32) + 1,
                      static_cast<int>(gen() % 60) + 1, static_cast<int>(gen() % 60) + 1,
                      static_cast<int>(gen() % 60) + 1};
      // The first two samples pin the smallest and largest parameters; the random draws are still
      // consumed before they are replaced.
      if (sample == 0) p = {1, 1, 1, 1, 1, 1, 1};
      if (sample == 1) p = {32, 32, 32, 32, 60, 60, 60};
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << " " << p.p2 << " " << p.p3
                                        << " " << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
      const AIWritten w = AIVariant(12, p, level, 3);
      const Edges e = ReadEdges(w.main);
      // Five vertices have 10 edges, each stored in both directions.
      ASSERT_EQ(e.len.size(), 20u);
      // The walk divides by the length, so zero must not occur.
      for (const auto& [k, v] : e.len) EXPECT_GE(v, 1);
      const std::vector<int> r = NumbersBetween(w.main, "$P=", "$.}");
      // Three numbers per ant: one ant at level 1, two at the other levels.
      ASSERT_EQ(r.size(), level == 1 ? 3u : 6u);
      EXPECT_EQ(r[0], p.p5 + 20);
      std::map<std::pair<int, int>, double> tau;
      if (level == 1) {
        ASSERT_EQ(e.tau.size(), 20u);
        tau = e.tau;
      } else {
        // Above level 1 the first ant starts with tau equal to 1 on every edge.
        for (const auto& [k, v] : e.len) tau[k] = 1;
      }
      std::vector<Walk> ants = {PlainAnt(e, tau, r)};
      if (level != 1) {
        int prev = 1;
        for (int v : ants[0].tour) {
          // Edges of the first tour are raised for the second ant: a tour of length 50 gives them
          // 1 + 100/50 = 3, while the others keep 1.
          tau[{prev, v}] = tau[{v, prev}] = 1 + 100.0 / ants[0].length;
          prev = v;
        }
        // The closing edge back to vertex 1 is not in the stored tour, so it is raised separately.
        tau[{prev, 1}] = tau[{1, prev}] = 1 + 100.0 / ants[0].length;
        ants.push_back(PlainAnt(e, tau, {r[3], r[4], r[5]}));
      }
      // Starts with the variant number passed to AIVariant; each ant then adds its tour and
      // length.
      std::string expected = "3";
      for (const Walk& a : ants) {
        std::vector<int> sorted = a.tour;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{2, 3, 4, 5}));
        expected += "&1-";
        for (int v : a.tour) expected += std::to_string(v) + "-";
        expected += "1 & " + std::to_string(a.length) + "\n";
      }
      EXPECT_EQ(w.ans, expected);
    }
  }
}

// Replays the four printed swaps on the printed tour, deciding each with its printed number, and
// compares the resulting lengths with the answer row.
TEST_F(AntColonyTest, AnnealingAgreesWithAPlainRun) {
  std::mt19937 gen(13);
  // The last column, the tour after the four steps, is the S_4 asked for.
  const AIWritten head = AIHead(13, 4);
  EXPECT_TRUE(head.ans.ends_with("&$S'_4$&$S_4$ \\\\\\hline"));
  // The statement names the data as they are printed, and the swaps as this run reads them:
  // places in the current cycle, V_1 being its first vertex.
  EXPECT_NE(head.main.find("начальная последовательность вершин $\\mathbf{V}$"), std::string::npos);
  EXPECT_NE(head.main.find("($[V_i\\rightleftarrows V_j]$ меняет местами вершины на $i$-м и $j$-м "
                           "местах текущего цикла)"),
            std::string::npos);
  for (int sample = 0; sample < 1500; ++sample) {
    const VariantParams p{static_cast<int>(gen() % 32) + 1, static_cast<int>(gen() % 32) + 1,
                          static_cast<int>(gen() % 32) + 1, static_cast<int>(gen() % 32) + 1,
                          static_cast<int>(gen() % 79) + 1, static_cast<int>(gen() % 79) + 1,
                          static_cast<int>(gen() % 79) + 1};
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " "
                                      << p.p5 << " " << p.p6 << " " << p.p7);
    const AIWritten w = AIVariant(13, p, 4, 5);
    const Edges e = ReadEdges(w.main);
    // Six vertices have 15 edges, each stored in both directions.
    ASSERT_EQ(e.len.size(), 30u);
    std::vector<int> tour = {1};
    // The markers swallow the 1 at either end, so both are put back by hand, giving 7 entries for
    // a closed tour of 6 vertices.
    for (int v : NumbersBetween(w.main, "\\mathbf{V}=[1,", "1]$")) tour.push_back(v);
    tour.push_back(1);
    ASSERT_EQ(tour.size(), 7u);
    std::vector<int> inner(tour.begin() + 1, tour.end() - 1);
    std::sort(inner.begin(), inner.end());
    EXPECT_EQ(inner, (std::vector<int>{2, 3, 4, 5, 6}));
    static const std::regex swapRe(R"(\[V_(\d) \\rightleftarrows V_(\d)\])");
    std::vector<std::pair<int, int>> swaps;
    for (std::sregex_iterator it(w.main.begin(), w.main.end(), swapRe), end; it != end; ++it) {
      swaps.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
    }
    ASSERT_EQ(swaps.size(), 4u);
    std::vector<int> firsts;
    for (auto [a, b] : swaps) {
      EXPECT_NE(a, b);
      // The first places of the four swaps must all differ; the sorted list then has no equal
      // neighbours.
      firsts.push_back(a);
    }
    std::sort(firsts.begin(), firsts.end());
    EXPECT_TRUE(std::adjacent_find(firsts.begin(), firsts.end()) == firsts.end());
    const std::vector<int> r = NumbersBetween(w.main, "\\mathbf{P}=", "$.}");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], p.p6 + p.p1 + 1);
    auto length = [&e](const std::vector<int>& t) {
      int s = 0;
      for (std::size_t k = 0; k + 1 < t.size(); ++k) s += e.len.at({t[k], t[k + 1]});
      return s;
    };
    // The row holds the variant number, the starting length, the length after each tried swap and
    // last the length of the tour finally held.
    std::string expected = "5 &" + std::to_string(length(tour)) + " ";
    // Halved after every step, kept or not, so the steps run at 100, 50, 25 and 12.5. A swap that
    // adds 10 at the second step is kept for r up to 81, as 100 e^(-10/50) is about 81.87.
    double temperature = 100;
    for (int k = 0; k < 4; ++k) {
      std::vector<int> next = tour;
      // Places are printed from 1, hence the shift to the vector's index.
      std::swap(next[static_cast<std::size_t>(swaps[k].first - 1)], next[static_cast<std::size_t>(swaps[k].second - 1)]);
      const int grow = length(next) - length(tour);
      // The tried length is written before the decision, so a refused swap shows up in the row as
      // well.
      expected += "&" + std::to_string(length(next)) + " ";
      // Kept when not longer, or when r is at most the Boltzmann percentage.
      if (grow <= 0 || r[static_cast<std::size_t>(k)] <= 100 * std::exp(-grow / temperature)) tour = next;
      temperature /= 2;
    }
    EXPECT_EQ(w.ans, expected + "&" + std::to_string(length(tour)) + " \n");
  }
}

}  // namespace
