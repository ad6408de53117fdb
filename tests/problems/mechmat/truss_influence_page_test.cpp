// The truss of the influence-line problem (problem 25 of the "Механика
// материалов" tab) read as written: joints, supports and node numbers off
// the picture, every bar a stroke between two joints (bars that cross
// without a joint mark stay apart), the loaded chord and the two bars off
// the statement. Each bar's line comes from the joints' equilibrium under a
// unit load at every node of the loaded chord; the forces integrate the
// permanent load over the whole line and the temporary one over its
// positive or negative part, on a fine grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

class TrussInfluencePageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct Node {
  double x, y;
  int number = 0;
  int support = 0;  // 2: a fixed hinge, 1: a roller on a level ground
};

struct PageTruss {
  std::vector<Node> nodes;
  std::vector<std::pair<int, int>> bars;  // node indexes
};

int NodeAt(const PageTruss& t, double x, double y, double reach) {
  for (std::size_t i = 0; i < t.nodes.size(); ++i) {
    if (std::hypot(t.nodes[i].x - x, t.nodes[i].y - y) <= reach) return static_cast<int>(i);
  }
  return -1;
}

/// The base (the savebox the head defines) and the variant's own bars.
std::string ReadTruss(const std::string& base, const std::string& picture, PageTruss& t) {
  const std::regex joint(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\(CR\}|usebox\{\\hing\}|usebox\{\\hingmobil\}))");
  for (auto it = std::sregex_iterator(base.begin(), base.end(), joint); it != std::sregex_iterator();
       ++it) {
    const std::string kind = (*it)[3];
    t.nodes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), 0,
                       kind == "CR}" ? 0 : kind == "usebox{\\hing}" ? 2 : 1});
  }
  if (t.nodes.size() != 10) return std::to_string(t.nodes.size()) + " joints";
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\it\\scriptsize ([0-9]+)\})");
  for (auto it = std::sregex_iterator(base.begin(), base.end(), number);
       it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]) + 2, y = std::stod((*it)[2]) + 3;
    const auto nearest = std::min_element(t.nodes.begin(), t.nodes.end(), [&](auto& a, auto& b) {
      return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
    });
    if (nearest->number != 0) return "two numbers at one joint";
    nearest->number = std::stoi((*it)[3]);
  }
  // A bar is drawn short of its joints by their marks' radius.
  const std::regex stroke(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum + R"(\}\{)" +
                          kNum + R"(\})");
  for (const std::string* text : {&base, &picture}) {
    for (auto it = std::sregex_iterator(text->begin(), text->end(), stroke);
         it != std::sregex_iterator(); ++it) {
      const int a = NodeAt(t, std::stod((*it)[1]), std::stod((*it)[2]), 2.5);
      const int b = NodeAt(t, std::stod((*it)[3]), std::stod((*it)[4]), 2.5);
      if (a >= 0 && b >= 0 && a != b) t.bars.emplace_back(a, b);
    }
  }
  return "";
}

/// Forces of the bars (tension positive) under a unit downward load at node
/// `loaded`, by the equilibrium of every joint; empty when the truss moves.
std::vector<double> BarForces(const PageTruss& t, int loaded) {
  const std::size_t n = t.nodes.size(), m = t.bars.size();
  std::vector<std::pair<int, int>> reactions;  // node, direction 0: x, 1: y
  for (std::size_t i = 0; i < n; ++i) {
    if (t.nodes[i].support == 2) reactions.emplace_back(static_cast<int>(i), 0);
    if (t.nodes[i].support >= 1) reactions.emplace_back(static_cast<int>(i), 1);
  }
  const std::size_t unknowns = m + reactions.size();
  if (unknowns != 2 * n) return {};
  std::vector<std::vector<double>> a(2 * n, std::vector<double>(unknowns + 1, 0.0));
  for (std::size_t b = 0; b < m; ++b) {
    const Node &p = t.nodes[t.bars[b].first], &q = t.nodes[t.bars[b].second];
    const double l = std::hypot(q.x - p.x, q.y - p.y), cx = (q.x - p.x) / l, cy = (q.y - p.y) / l;
    // A pulling bar draws each of its joints towards the other.
    a[2 * t.bars[b].first][b] += cx, a[2 * t.bars[b].first + 1][b] += cy;
    a[2 * t.bars[b].second][b] -= cx, a[2 * t.bars[b].second + 1][b] -= cy;
  }
  for (std::size_t r = 0; r < reactions.size(); ++r)
    a[2 * reactions[r].first + reactions[r].second][m + r] = 1;
  a[2 * loaded + 1][unknowns] = 1;  // the load -1 moved to the right side
  std::vector<double> x = SolveDense(a);
  x.resize(m);
  return x;
}

struct NamedBar {
  int from, to;
};

/// The ordinates a bar's answer picture prints, in the order written.
std::vector<std::string> PrintedOrdinates(const std::string& picture) {
  std::vector<std::string> out;
  const std::regex number(R"(\\put\([^)]*\)\{\\scriptsize +(-?[0-9.]+)\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), number);
       it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

/// The card's answer pictures, one per named bar: the printed ordinates
/// against the line of the page's own truss, node by node (zeros are not
/// printed). Each is the value to its last digit, and ordinates of equal
/// magnitude read equal.
void ExpectOrdinatesOfTheCard(const std::string& card, const std::vector<double>& line) {
  std::vector<double> want;
  for (const double v : line)
    if (std::fabs(v) > 1e-8) want.push_back(v);
  const std::vector<std::string> printed = PrintedOrdinates(card);
  ASSERT_EQ(printed.size(), want.size()) << card;
  for (std::size_t i = 0; i < want.size(); ++i) {
    // Right to its last digit, the number form dropping a digit only for
    // a value within 0.01 of the shorter form.
    const std::size_t point = printed[i].find('.');
    const int decimals = point == std::string::npos ? 0 : int(printed[i].size() - point - 1);
    EXPECT_NEAR(std::stod(printed[i]), want[i], 0.5 * std::pow(10.0, -decimals) + 0.01)
        << "ordinate " << i + 1 << " of " << card;
    for (std::size_t j = 0; j < i; ++j) {
      if (std::fabs(std::fabs(want[i]) - std::fabs(want[j])) < 1e-6) {
        EXPECT_EQ(printed[i].substr(printed[i][0] == '-'), printed[j].substr(printed[j][0] == '-'))
            << "equal magnitudes " << want[j] << ", " << want[i];
      }
    }
  }
}

void ExpectTrussOfThePage(const std::string& base, const std::string& box,
                          const std::vector<std::string>& cells, const std::string& card = "") {
  PageTruss t;
  const std::string picture = Between(box, "\\begin{picture}", "\\end{picture}");
  ASSERT_EQ(ReadTruss(base, picture, t), "") << box;
  ASSERT_EQ(t.bars.size(), 17u) << box;

  std::smatch m;
  ASSERT_TRUE(std::regex_search(box, m, std::regex(R"(q_\{vr\}=)" + kNum + R"(.*q_\{p\}=)" + kNum)));
  const double qvr = std::stod(m[1]), qp = std::stod(m[2]);
  ASSERT_TRUE(std::regex_search(box, m, std::regex(R"(Груз (понизу|поверху):)")));
  const bool upper = m[1] == "поверху";
  std::vector<int> chord;
  double low = INFINITY, high = -INFINITY;
  for (const Node& n : t.nodes) low = std::min(low, n.y), high = std::max(high, n.y);
  for (std::size_t i = 0; i < t.nodes.size(); ++i) {
    if (t.nodes[i].y == (upper ? high : low)) chord.push_back(static_cast<int>(i));
  }
  std::sort(chord.begin(), chord.end(), [&](int a, int b) { return t.nodes[a].x < t.nodes[b].x; });
  ASSERT_EQ(chord.size(), 5u);
  std::vector<std::vector<double>> lines;  // per chord node, every bar's force
  for (int node : chord) {
    lines.push_back(BarForces(t, node));
    ASSERT_EQ(lines.back().size(), 17u) << "a truss that moves";
  }

  std::vector<NamedBar> named;
  const std::regex name(R"(\$S_\{([0-9]+)-([0-9]+)\}\$)");
  const std::string asked = box.substr(box.find("Груз"));
  for (auto it = std::sregex_iterator(asked.begin(), asked.end(), name); it != std::sregex_iterator();
       ++it)
    named.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  ASSERT_EQ(named.size(), 2u) << box;
  ASSERT_EQ(cells.size(), 8u);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("bar " + std::to_string(k + 1));
    EXPECT_NE(cells[4 * k].find("S_{" + std::to_string(named[k].from) + "-" +
                                std::to_string(named[k].to) + "}"),
              std::string::npos)
        << cells[4 * k];
    const auto bar = std::find_if(t.bars.begin(), t.bars.end(), [&](const auto& b) {
      const int p = t.nodes[b.first].number, q = t.nodes[b.second].number;
      return (p == named[k].from && q == named[k].to) || (p == named[k].to && q == named[k].from);
    });
    ASSERT_NE(bar, t.bars.end()) << "no bar drawn between the nodes named";
    const std::size_t b = static_cast<std::size_t>(bar - t.bars.begin());
    // The line runs straight between the nodes (the load reaches the truss
    // at its nodes), a = 1 m apart.
    double all = 0, positive = 0, negative = 0;
    const int steps = 2000;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < steps; ++i) {
        const double s = (i + 0.5) / steps;
        const double v = (1 - s) * lines[j][b] + s * lines[j + 1][b];
        all += v / steps, (v > 0 ? positive : negative) += v / steps;
      }
    if (!card.empty()) {
      std::size_t at = 0;
      for (int skip = 0; skip <= k; ++skip) at = card.find("\\begin{picture}", at + 1);
      ASSERT_NE(at, std::string::npos) << card;
      std::vector<double> line;
      for (int j = 0; j < 5; ++j) line.push_back(lines[j][b]);
      ExpectOrdinatesOfTheCard(card.substr(at, card.find("\\end{picture}", at) - at), line);
    }
    const double want[3] = {qp * all, qp * all + qvr * negative, qp * all + qvr * positive};
    const char* what[3] = {"S_p", "S_min", "S_max"};
    for (int c = 0; c < 3; ++c) {
      const PrintedCell cell = ReadPrintedCell(cells[4 * k + 1 + c]);
      EXPECT_NEAR(cell.value, want[c], cell.half + 2e-6) << what[c] << "\n" << box;
    }
  }
}

std::string BaseBox(const std::string& head) {
  return Between(head, "\\sbox{\\fermabaze}", "\\end{picture}");
}

// Every web pattern, second bar and loaded chord (the loads scale the
// forces only): the two bars' forces and their cards' ordinates.
TEST_F(TrussInfluencePageTest, EveryWebFollowsFromThePage) {
  const std::string base = BaseBox(MechHead(25).main);
  for (int row = 1; row <= 18; ++row)
    for (int second = 1; second <= 5; ++second)
      for (int chord : {1, 2}) {
        const MechParams p{row, second, 1 + row % 5, 1 + row % 7, chord};
        SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                          << p.p4 << " " << p.p5);
        const MechWritten w = MechVariant(25, p);
        ExpectTrussOfThePage(base, w.main, RowCells(w.ans2), w.ans);
      }
}

TEST_F(TrussInfluencePageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 9}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 25, level, 25250u + level, dir.path());
    const std::string base = BaseBox(TexFile.Text());
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectTrussOfThePage(base, set.boxes[v], set.rows2[v]);
    }
  }
}

}  // namespace
