// The genetic algorithm ("Искусственный интеллект" 14) checked from the
// written page as drawn: the exchange scheme read from the head's picture
// (each column of two coloured squares a chromosome, x gene on top, named by
// the letter nearest to it; each offspring's gene is the parent's square of
// the same colour, and every arrow joins two squares of one colour), the
// genes from the numbers printed in the population's squares, Z from the
// printed fraction, and four stages run by the printed rules (ties to the
// larger number, c second and b third by quality, offspring numbered b1, c1,
// b2, c2). Every keyed total and the maximum, over fresh sets at levels 1, 5
// and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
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

struct Point {
  double x, y;
};

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A square of the scheme: its fill colour and the middle of the box (a
// framed phantom "e", about 11 units wide, reaching 3.4 below its baseline
// and 7.7 above it).
struct Square {
  std::string colour;
  Point middle;
};

// A chromosome of the scheme: the letter next to its column, the colours of
// its x gene (top) and y gene (bottom).
struct Column {
  std::string name, top, bottom;
  double x = 0;
};

struct Scheme {
  std::vector<Column> parents, offspring;  // parents a, b, c; offspring b_1, c_1, b_2, c_2
  std::vector<Square> squares;
  std::vector<std::pair<Point, Point>> arrows;
};

Scheme ReadScheme(const std::string& head) {
  Scheme scheme;
  std::map<std::string, std::string> fill;
  static const std::regex box(R"(\\sbox\{\\(\w+)\}\{\\fcolorbox\{black\}\{(\w+)\})");
  for (std::sregex_iterator it(head.begin(), head.end(), box), end; it != end; ++it)
    fill[(*it)[1]] = (*it)[2];
  const std::size_t open = head.find("\\sbox{\\pokolen}");
  const std::string picture = head.substr(open, head.find("\\end{picture}", open) - open);

  static const std::regex placed(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\usebox\{\\(\w+)\}\})");
  std::map<double, std::vector<Square>> byColumn;
  for (std::sregex_iterator it(picture.begin(), picture.end(), placed), end; it != end; ++it) {
    const Square s{fill.at((*it)[3]), {std::stod((*it)[1]) + 5.5, std::stod((*it)[2]) + 2.2}};
    scheme.squares.push_back(s);
    byColumn[std::stod((*it)[1])].push_back(s);
  }
  static const std::regex letter(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize \\Brown\{\$(\w(_\d)?)\$\}\})");
  std::vector<std::pair<std::string, Point>> letters;
  for (std::sregex_iterator it(picture.begin(), picture.end(), letter), end; it != end; ++it)
    letters.push_back({(*it)[3], {std::stod((*it)[1]) + 2, std::stod((*it)[2]) + 2}});
  for (auto& [x, squares] : byColumn) {
    EXPECT_EQ(squares.size(), 2u) << "column at " << x;
    if (squares.size() != 2) continue;
    std::sort(squares.begin(), squares.end(),
              [](const Square& a, const Square& b) { return a.middle.y < b.middle.y; });
    Column c{"", squares[1].colour, squares[0].colour, x};
    // The letter nearest to the column's end it stands at.
    double best = 1e9;
    for (const auto& [name, at] : letters) {
      const double d = std::min(Distance(at, squares[0].middle), Distance(at, squares[1].middle));
      if (d < best) {
        best = d;
        c.name = name;
      }
    }
    (c.name.size() == 1 ? scheme.parents : scheme.offspring).push_back(c);
  }
  static const std::regex vec(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\}\})");
  for (std::sregex_iterator it(picture.begin(), picture.end(), vec), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const double dx = std::stod((*it)[3]), dy = std::stod((*it)[4]), len = std::stod((*it)[5]);
    const Point to = dx == 0 ? Point{x, y + len * (dy > 0 ? 1 : -1)}
                             : Point{x + len * (dx > 0 ? 1 : -1), y + len * dy / std::fabs(dx)};
    scheme.arrows.push_back({{x, y}, to});
  }
  return scheme;
}

// Where an offspring's gene comes from: the parent's name and whether it is
// that parent's x gene.
struct Source {
  std::string parent;
  bool x = true;
};

// The genes of each offspring b_1, c_1, b_2, c_2: (x source, y source).
std::vector<std::pair<Source, Source>> Exchange(const Scheme& scheme) {
  std::vector<std::pair<Source, Source>> sources;
  const auto from = [&](const std::string& colour) {
    std::vector<Source> found;
    for (const Column& p : scheme.parents) {
      if (p.top == colour) found.push_back({p.name, true});
      if (p.bottom == colour) found.push_back({p.name, false});
    }
    EXPECT_EQ(found.size(), 1u) << "colour " << colour << " among the parents";
    return found.empty() ? Source{} : found[0];
  };
  for (const char* name : {"b_1", "c_1", "b_2", "c_2"}) {
    const auto it = std::find_if(scheme.offspring.begin(), scheme.offspring.end(),
                                 [&](const Column& c) { return c.name == name; });
    EXPECT_NE(it, scheme.offspring.end()) << name << " is not drawn";
    if (it == scheme.offspring.end()) return {};
    sources.push_back({from(it->top), from(it->bottom)});
  }
  return sources;
}

class GeneticSchemePageTest : public StateTest {};

TEST_F(GeneticSchemePageTest, EveryArrowCarriesOneColourAndEveryGeneHasItsArrow) {
  // The scheme is drawn in the head, the same for every variant.
  TempDir dir;
  ReadFreshSet(8, 14, 5, 14405u, dir.path());
  const std::string head = TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{"));
  const Scheme scheme = ReadScheme(head);
  ASSERT_EQ(scheme.parents.size(), 3u);
  ASSERT_EQ(scheme.offspring.size(), 4u);
  const auto nearest = [&](Point p) {
    return *std::min_element(scheme.squares.begin(), scheme.squares.end(), [&](const Square& a, const Square& b) {
      return Distance(a.middle, p) < Distance(b.middle, p);
    });
  };
  std::map<std::string, int> carried;  // offspring square colour and height, by arrows
  for (const auto& [tail, tip] : scheme.arrows) {
    const Square a = nearest(tail), b = nearest(tip);
    EXPECT_LT(Distance(a.middle, tail), 9) << "an arrow starts off every square";
    EXPECT_LT(Distance(b.middle, tip), 9) << "an arrow ends off every square";
    EXPECT_EQ(a.colour, b.colour) << "an arrow joins two genes";
    ++carried[b.colour + "@" + std::to_string(static_cast<int>(b.middle.x))];
  }
  // Each gene of each offspring has exactly one arrow bringing it.
  for (const Column& c : scheme.offspring)
    for (const std::string& colour : {c.top, c.bottom})
      EXPECT_EQ(carried[colour + "@" + std::to_string(static_cast<int>(c.x + 5.5))], 1)
          << c.name << " gene " << colour;
  const auto sources = Exchange(scheme);
  ASSERT_EQ(sources.size(), 4u);
  // Each offspring takes one gene of a and the other of b or c, keeping the
  // gene's place (an x gene stays an x gene).
  for (const auto& [x, y] : sources) {
    EXPECT_TRUE(x.x) << "an x gene from a y gene";
    EXPECT_FALSE(y.x) << "a y gene from an x gene";
    EXPECT_TRUE((x.parent == "a") != (y.parent == "a"));
  }
}

// The heights of the population's x and y rows: the printed numbers stand at
// two heights, the x row the higher, as its letter stands above the y's.
std::pair<double, double> GeneHeights(const std::string& head, const std::string& box) {
  const auto letterHeight = [&](const std::string& letter) {
    const std::size_t at = head.rfind("{\\scriptsize \\Brown{$" + letter + "$}}");
    return std::stod(head.substr(head.rfind(',', at) + 1));
  };
  EXPECT_GT(letterHeight("x"), letterHeight("y"));
  std::vector<double> heights;
  static const std::regex number(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize -?\d+\})");
  for (std::sregex_iterator it(box.begin(), box.end(), number), end; it != end; ++it)
    heights.push_back(std::stod((*it)[2]));
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  EXPECT_EQ(heights.size(), 2u) << box;
  return heights.size() == 2 ? std::pair{heights[1], heights[0]} : std::pair{0.0, 0.0};
}

// The numbers printed at height y in the population, left to right.
std::vector<int> GeneRow(const std::string& box, double y) {
  std::vector<std::pair<double, int>> found;
  static const std::regex number(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize (-?\d+)\})");
  for (std::sregex_iterator it(box.begin(), box.end(), number), end; it != end; ++it)
    if (std::stod((*it)[2]) == y) found.push_back({std::stod((*it)[1]), std::stoi((*it)[3])});
  std::sort(found.begin(), found.end());
  std::vector<int> genes;
  for (const auto& [x, g] : found) genes.push_back(g);
  return genes;
}

// Every row of every table of an answers text (a long key runs on into a
// second table).
std::vector<std::vector<std::string>> AllTableRows(const std::string& ans) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t at = ans.find("\\begin{tabular}"); at != std::string::npos;
       at = ans.find("\\begin{tabular}", at + 1)) {
    const auto more = AnswerTableRows(ans.substr(at));
    rows.insert(rows.end(), more.begin(), more.end());
  }
  return rows;
}

TEST_F(GeneticSchemePageTest, KeysFollowTheDrawnSchemeFromThePrintedPopulation) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const FreshSet set = ReadFreshSet(8, 14, level, 14400u + level, dir.path());
    const std::string head = TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{"));
    const auto sources = Exchange(ReadScheme(head));
    ASSERT_EQ(sources.size(), 4u);
    const auto rows = AllTableRows(AnswersFile.Text());
    ASSERT_EQ(rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      const std::string& box = set.boxes[v];
      const auto [xRow, yRow] = GeneHeights(head, box);
      std::vector<int> x = GeneRow(box, xRow), y = GeneRow(box, yRow);
      ASSERT_EQ(x.size(), 4u) << box;
      ASSERT_EQ(y.size(), 4u) << box;
      const std::size_t z = box.find("$Z=\\frc{");
      ASSERT_NE(z, std::string::npos) << box;
      const std::size_t mid = box.find("}{", z);
      const std::string top = box.substr(z + 8, mid - z - 8);
      const std::string bottom = box.substr(mid + 2, box.find("}$", mid) - mid - 2);
      const auto value = [](const std::string& text, int gx, int gy) {
        std::string t = text;
        for (std::size_t at = t.find('y'); at != std::string::npos; at = t.find('y', at + 1))
          t.replace(at, 1, "(" + std::to_string(gy) + ")");
        return PrintedValue(t, gx).real();
      };
      // Numerator and denominator are whole numbers: their quotient is the
      // same double for equal qualities, so ties are ties.
      std::vector<double> q(4);
      const auto quality = [&](int i) { return q[static_cast<std::size_t>(i)]; };
      std::vector<double> keyed;
      for (const std::string& cell : rows[v]) keyed.push_back(ReadPrintedCell(cell).value);
      ASSERT_EQ(keyed.size(), 6u);
      for (int stage = 0; stage <= 4; ++stage) {
        for (std::size_t i = 0; i < 4; ++i) q[i] = value(top, x[i], y[i]) / value(bottom, x[i], y[i]);
        std::vector<int> order = {0, 1, 2, 3};  // by quality, a tie to the larger number
        std::sort(order.begin(), order.end(), [&](int i, int j) {
          return quality(i) != quality(j) ? quality(i) < quality(j) : i < j;
        });
        double total = 0;
        for (int i = 0; i < 4; ++i) total += quality(i);
        EXPECT_NEAR(keyed[stage], total, 0.0005 + 1e-9) << "total of stage " << stage << "\n" << box;
        if (stage == 4) {
          EXPECT_NEAR(keyed[5], quality(order[3]), 0.0005 + 1e-9) << box;
          break;
        }
        const std::map<std::string, int> chosen = {{"a", order[3]}, {"c", order[2]}, {"b", order[1]}};
        std::vector<int> nx, ny;
        for (const auto& [fromX, fromY] : sources) {
          const int px = chosen.at(fromX.parent), py = chosen.at(fromY.parent);
          nx.push_back(fromX.x ? x[static_cast<std::size_t>(px)] : y[static_cast<std::size_t>(px)]);
          ny.push_back(fromY.x ? x[static_cast<std::size_t>(py)] : y[static_cast<std::size_t>(py)]);
        }
        x = nx;
        y = ny;
      }
    }
  }
}

}  // namespace
