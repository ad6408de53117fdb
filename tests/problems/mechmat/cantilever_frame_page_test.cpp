// The cantilever frame of problem 38 read as written: the frame's path, the
// built-in end off the hatching by it, the joints' places off the printed
// dimension chains, each force's point and sense off its arrow, the couple's
// point and sense off its box, P and M off the text. The members are numbered
// from the free end as the statement says; their end moments (the free
// part's moment, counter-clockwise positive) and Mohr's integrals with unit
// loads at the free end (EJ = 1, Simpson's rule, exact for these products)
// must give both answer files' cells to their printed decimals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class CantileverFramePageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct Pt {
  double x, y;
};

struct Load {
  Pt at;
  double fx = 0, fy = 0, couple = 0;  ///< couple counter-clockwise positive
};

struct PageFrame {
  std::vector<Pt> path;  ///< metres, from the free end to the built-in one
  std::vector<Load> loads;
};

bool Near(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.02; }

// The printed lengths of one dimension chain, in order along it, laid off
// from the first of the path's distinct coordinates: each coordinate's
// place in metres.
using Chain = std::vector<std::pair<double, double>>;  // picture, metres
std::string ReadChain(const std::string& text, std::vector<double> coords, bool across,
                      Chain& chain) {
  std::sort(coords.begin(), coords.end());
  coords.erase(std::unique(coords.begin(), coords.end(),
                           [](double a, double b) { return std::abs(a - b) < 0.02; }),
               coords.end());
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([0-9.]+)\})");
  std::vector<std::pair<double, double>> printed;  // place along the chain, length
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    printed.push_back({std::stod((*it)[across ? 2 : 1]), std::stod((*it)[3])});
  std::sort(printed.begin(), printed.end());
  if (printed.size() + 1 != coords.size()) return "a chain of another count of lengths";
  chain = {{coords[0], 0}};
  for (std::size_t k = 0; k < printed.size(); ++k) {
    // Each length stands between the two coordinates it measures.
    if (printed[k].first < coords[k] - 6 || printed[k].first > coords[k + 1])
      return "a length off its span";
    chain.push_back({coords[k + 1], chain.back().second + printed[k].second});
  }
  return "";
}

double Metres(const Chain& chain, double picture) {
  for (const auto& [at, m] : chain) {
    if (std::abs(at - picture) < 0.02) return m;
  }
  return NAN;
}

std::string ReadFrame(const std::string& box, PageFrame& frame) {
  std::smatch m;
  const std::size_t pathAt = box.find("\\spehh%");
  if (pathAt == std::string::npos) return "no frame";
  const std::string rest = box.substr(pathAt);
  const std::regex point(R"(\\(?:mt|pp)\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  std::vector<Pt> drawn;
  for (auto it = std::sregex_iterator(rest.begin(), rest.begin() + rest.find("\\spe%"), point);
       it != std::sregex_iterator(); ++it)
    drawn.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  if (drawn.size() != 5) return "a frame of another count of members";
  // The hatching stands by the built-in end.
  if (!std::regex_search(box, m, std::regex(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\strich)")))
    return "no built-in end";
  const Pt hatch{std::stod(m[1]), std::stod(m[2])};
  const auto distance = [&](Pt p) { return std::hypot(p.x - hatch.x, p.y - hatch.y); };
  if (distance(drawn.front()) < distance(drawn.back())) std::reverse(drawn.begin(), drawn.end());
  if (distance(drawn.back()) > 6) return "the hatching off the frame's end";

  const std::size_t chains = box.find("%RAZMeR%begin%"), vertical = box.find("%RAZMeR Vert");
  if (chains == std::string::npos) return "no dimensions";
  std::vector<double> xs, ys;
  for (const Pt& p : drawn) xs.push_back(p.x), ys.push_back(p.y);
  Chain across{{ys[0], 0}}, along;
  std::string why = ReadChain(box.substr(chains, vertical - chains), xs, false, along);
  if (why.empty() && vertical != std::string::npos)
    why = ReadChain(box.substr(vertical, box.find("%RAZMeR End") - vertical), ys, true, across);
  if (!why.empty()) return why;
  const auto metres = [&](Pt p) { return Pt{Metres(along, p.x), Metres(across, p.y)}; };
  for (const Pt& p : drawn) {
    frame.path.push_back(metres(p));
    if (std::isnan(frame.path.back().x) || std::isnan(frame.path.back().y))
      return "a joint off the dimension chains";
  }

  if (!std::regex_search(box, m, std::regex(R"(\$P=)" + kNum + R"(\$~кН)"))) return "no P";
  const double P = std::stod(m[1]);
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\()" + kNum + "," +
                         kNum + R"(\)\{)" + kNum +
                         R"(\}\}\s*\\put\([-0-9.]+,[-0-9.]+\)\{\\scriptsize \\Brown\{\$P\$\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const Pt tail{std::stod((*it)[1]), std::stod((*it)[2])};
    const double dx = std::stod((*it)[3]), dy = std::stod((*it)[4]), len = std::stod((*it)[5]);
    const Pt tip{tail.x + dx * len, tail.y + dy * len};
    Load load;
    bool on = false;
    for (const Pt& p : drawn) {
      if (Near(p, tail) || Near(p, tip)) load.at = metres(p), on = true;
    }
    if (!on) return "a force off the frame's joints";
    load.fx = dx * P, load.fy = dy * P;
    frame.loads.push_back(load);
  }
  const std::regex couple(R"(\\put\()" + kNum + "," + kNum +
                          R"(\)\{\\usebox\{\\[ur]moment([pm])\}\})");
  if (std::regex_search(box, m, couple)) {
    const Pt at{std::stod(m[1]), std::stod(m[2])};
    const double sense = m[3] == "p" ? 1 : -1;  // "p" turns counter-clockwise
    std::smatch v;
    if (!std::regex_search(box, v, std::regex(R"(\$M=)" + kNum + R"(\$~кН)"))) return "no M";
    Load load;
    load.at = metres(at);
    load.couple = sense * std::stod(v[1]);
    frame.loads.push_back(load);
  }
  if (frame.loads.empty()) return "no load";
  return "";
}

// The moment at point s of a section of member k (counted from the free end)
// of the loads on the free part: those at path points before the section.
double SectionMoment(const PageFrame& f, const std::vector<Load>& loads, int k, Pt s) {
  double m = 0;
  for (const Load& l : loads) {
    bool free = false;
    for (int j = 0; j <= k; ++j) free = free || Near(l.at, f.path[j]);
    if (!free) continue;
    m += (l.at.x - s.x) * l.fy - (l.at.y - s.y) * l.fx + l.couple;
  }
  return m;
}

void ExpectKeysOfThePage(const std::string& box, const std::vector<std::string>& cells,
                         const std::vector<std::string>& parts) {
  PageFrame f;
  ASSERT_EQ(ReadFrame(box, f), "") << box;
  ASSERT_EQ(cells.size(), 11u) << box;
  ASSERT_EQ(parts.size(), 12u) << box;
  const Pt end = f.path[0];
  const std::vector<Load> unit[3] = {{{end, 1, 0, 0}}, {{end, 0, 1, 0}}, {{end, 0, 0, 1}}};
  double total[3] = {};
  const auto expect = [&](const std::string& cell, double want, const std::string& what) {
    const PrintedCell c = ReadPrintedCell(cell);
    EXPECT_TRUE(c.found) << what;
    EXPECT_NEAR(c.value, want, c.half * (1 + 1e-9) + 1e-9) << what << "\n" << box;
  };
  for (int k = 0; k < 4; ++k) {
    const Pt a = f.path[k], b = f.path[k + 1];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const auto at = [&](double t) { return Pt{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; };
    // The near end belongs to the free part only through the loads at it.
    expect(cells[2 * k], SectionMoment(f, f.loads, k, at(1e-9)), "M" + std::to_string(k + 1));
    expect(cells[2 * k + 1], SectionMoment(f, f.loads, k, at(1)), "M'" + std::to_string(k + 1));
    for (int c = 0; c < 3; ++c) {
      double integral = 0;
      for (double t : {0.0, 0.5, 1.0}) {
        const double w = t == 0.5 ? 4 : 1;
        integral += w * SectionMoment(f, f.loads, k, at(t)) * SectionMoment(f, unit[c], k, at(t));
      }
      integral *= len / 6;
      total[c] += integral;
      expect(parts[4 * c + k], integral,
             "part " + std::to_string(c) + " of member " + std::to_string(k + 1));
    }
  }
  expect(cells[8], total[2], "rotation");
  expect(cells[9], total[0], "x");
  expect(cells[10], total[1], "y");
}

TEST_F(CantileverFramePageTest, EveryShapeAndLoadKeysThePage) {
  MechHead(38);
  int k = 0;
  for (int d1 = 1; d1 <= 4; ++d1)
    for (int d2 = 1; d2 <= 4; ++d2)
      for (int d3 = 1; d3 <= 4; ++d3)
        for (int d4 = 1; d4 <= 4; ++d4) {
          ++k;
          const MechParams p{d1, d2, d3, d4, 1, 1 + k % 10, 1 + (k * 7) % 15};
          SCOPED_TRACE(::testing::Message() << "P " << d1 << " " << d2 << " " << d3 << " " << d4
                                            << " 1 " << p.p6 << " " << p.p7);
          const MechWritten w = MechVariant(38, p);
          ExpectKeysOfThePage(w.main, RowCells(w.ans), RowCells(w.ans2));
        }
}

TEST_F(CantileverFramePageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (const int level : {1, 9}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 38, level, 3800u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeysOfThePage(set.boxes[v], set.rows[v], set.rows2[v]);
    }
  }
}

}  // namespace
