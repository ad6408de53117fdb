// The cantilevered stepped shaft (problem 28 of the "Механика материалов"
// tab) read as written: the segments between the ticks under it with their
// printed lengths, each segment's outer diameter and bore as drawn (a
// diameter d is drawn d units high) and matched to the printed marks, each
// moment's joint and sense off its symbol. The angles and stresses follow
// from the torque of the moments beyond each section, the wall at the left.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class SteppedShaftPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

double Printed(const std::string& box, const std::string& name) {
  std::smatch m;
  return std::regex_search(box, m, std::regex(name + R"(=)" + kNum)) ? std::stod(m[1]) : NAN;
}

struct PageShaft {
  double tick[4] = {};
  double length[3] = {}, outer[3] = {}, bore[3] = {};  // m, cm, cm (0: solid)
  double moment[3] = {};  // kNm at the ends of the segments, along the axis to the right
};

std::string ReadShaft(const std::string& box, PageShaft& s) {
  const std::string picture = Between(box, "\\begin{picture}", "\\end{picture}");
  std::vector<double> ticks;
  const std::regex tick(R"(\\mt\{)" + kNum + R"(\}\{-15\}\\pp\{\1\}\{-13\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), tick);
       it != std::sregex_iterator(); ++it)
    ticks.push_back(std::stod((*it)[1]));
  std::sort(ticks.begin(), ticks.end());
  if (ticks.size() != 4) return std::to_string(ticks.size()) + " ticks";
  std::copy(ticks.begin(), ticks.end(), s.tick);
  std::smatch wall;
  if (!std::regex_search(picture, wall, std::regex(R"(\\put\()" + kNum + R"(,0\)\{\\strichl)")) ||
      std::abs(std::stod(wall[1]) - ticks[0]) > 1e-6)
    return "no wall at the left end";
  for (int k = 0; k < 3; ++k) {
    const std::regex label(R"(\\put\()" + kNum + R"(,-12\)\{\\scriptsize \\Brown\{\$l_)" +
                           std::to_string(k + 1) + R"(\$\}\})");
    std::smatch m;
    if (!std::regex_search(picture, m, label) || std::stod(m[1]) <= ticks[k] ||
        std::stod(m[1]) >= ticks[k + 1])
      return "l_" + std::to_string(k + 1) + " off its span";
    s.length[k] = Printed(box, "\\$l_" + std::to_string(k + 1));
    if (std::isnan(s.length[k])) return "l_" + std::to_string(k + 1) + " not printed";
  }

  // Solid horizontal strokes over the axis: the outline. Dashed lines, as
  // runs of dashes, the bore.
  std::vector<std::array<double, 3>> solid, dashed;  // x0, x1, y
  const std::regex steps(R"((\\mt\{[-0-9.]+\}\{[-0-9.]+\}(?:\\pp\{[-0-9.]+\}\{[-0-9.]+\})+))");
  const std::string outlineText = std::regex_replace(picture, std::regex(R"(\\multiput[^%]*%)"), "");
  const std::regex point(R"(\\(?:mt|pp)\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  for (auto it = std::sregex_iterator(outlineText.begin(), outlineText.end(), steps);
       it != std::sregex_iterator(); ++it) {
    const std::string path = (*it)[1];
    std::vector<std::pair<double, double>> p;
    for (auto q = std::sregex_iterator(path.begin(), path.end(), point); q != std::sregex_iterator();
         ++q)
      p.emplace_back(std::stod((*q)[1]), std::stod((*q)[2]));
    for (std::size_t i = 1; i < p.size(); ++i) {
      if (p[i].second == p[i - 1].second && p[i].second > 0)
        solid.push_back({std::min(p[i].first, p[i - 1].first), std::max(p[i].first, p[i - 1].first),
                         p[i].second});
    }
  }
  const std::regex dashes(R"(\\multiput\()" + kNum + "," + kNum + R"(\)\()" + kNum +
                          R"(,0\)\{([0-9]+)\}\{\\mt\{0\}\{0\}\\pp\{)" + kNum + R"(\}\{0\}\}%)");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), dashes);
       it != std::sregex_iterator(); ++it) {
    const double x0 = std::stod((*it)[1]);
    dashed.push_back({x0, x0 + (std::stoi((*it)[4]) - 1) * std::stod((*it)[3]) + std::stod((*it)[5]),
                      std::stod((*it)[2])});
  }
  const auto height = [](const std::vector<std::array<double, 3>>& lines, double x) {
    double low = INFINITY, high = -INFINITY;
    for (const auto& l : lines) {
      if (l[0] < x && x < l[1]) low = std::min(low, l[2]), high = std::max(high, l[2]);
    }
    return high > low ? high - low : 0.0;
  };
  // The marks: a number beside a pair of arrows, in the segment it stands in.
  std::vector<std::pair<double, double>> marks;  // x, number
  const std::regex mark(R"(\\put\()" + kNum + R"(,19.5\)\{\\small ([0-9]+)\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), mark);
       it != std::sregex_iterator(); ++it)
    marks.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  if (marks.size() != 3) return std::to_string(marks.size()) + " diameter marks";
  for (int k = 0; k < 3; ++k) {
    const double x = (ticks[k] + ticks[k + 1]) / 2;
    s.outer[k] = height(solid, x), s.bore[k] = height(dashed, x);
    if (s.outer[k] <= s.bore[k]) return "segment " + std::to_string(k + 1) + " without its wall";
    for (const auto& [at, d] : marks) {
      if (at > ticks[k] && at < ticks[k + 1] && std::abs(d - s.outer[k]) > 1e-6 &&
          std::abs(d - s.bore[k]) > 1e-6)
        return "the mark " + std::to_string(d) + " is no diameter of segment " + std::to_string(k + 1);
    }
  }
  // Every drawn diameter is one printed somewhere.
  for (int k = 0; k < 3; ++k)
    for (double d : {s.outer[k], s.bore[k]}) {
      if (d > 0 && std::none_of(marks.begin(), marks.end(),
                                [&](const auto& m) { return std::abs(m.second - d) < 1e-6; }))
        return "a diameter " + std::to_string(d) + " drawn and not printed";
    }

  // p turns the near side down: along the axis to the right by the
  // right-hand rule, counter-clockwise seen from the right end.
  const std::regex symbol(R"(\\put\()" + kNum +
                          R"(,22\)\{\\usebox\{\\momnt([pm])\}\}\\put\([-0-9.]+,-2\)\{\\scriptsize \\Brown\{\$M_([1-3])\$\}\})");
  int seen = 0;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), symbol);
       it != std::sregex_iterator(); ++it, ++seen) {
    const int k = std::stoi((*it)[3]);
    if (std::abs(std::stod((*it)[1]) + 2 - ticks[k]) > 1e-6) return "M_" + (*it)[3].str() + " off its joint";
    s.moment[k - 1] = ((*it)[2] == "p" ? 1 : -1) * Printed(box, "\\$M_" + (*it)[3].str());
  }
  return seen == 3 ? "" : std::to_string(seen) + " moments";
}

void ExpectShaftOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageShaft s;
  ASSERT_EQ(ReadShaft(box, s), "") << box;
  ASSERT_EQ(cells.size(), 6u);
  const double g = 80e9;
  double angle = 0;
  for (int k = 0; k < 3; ++k) {
    // The part right of a section of segment k carries the moments at and
    // beyond its end; the section passes their sum on to the left part.
    double torque = 0;
    for (int j = k; j < 3; ++j) torque += 1e3 * s.moment[j];
    const auto polar = [](double d) { return std::numbers::pi * std::pow(0.01 * d, 4) / 32; };
    const double j = polar(s.outer[k]) - polar(s.bore[k]);
    angle += torque * s.length[k] / (g * j);
    const double tau = torque * 0.005 * s.outer[k] / j * 1e-6;
    const PrintedCell a = ReadPrintedCell(cells[k]), t = ReadPrintedCell(cells[k + 3]);
    EXPECT_NEAR(a.value, 100 * angle, a.half + 1e-9) << "phi" << k + 1 << "\n" << box;
    EXPECT_NEAR(t.value, tau, t.half + 1e-9) << "tau" << k + 1 << "\n" << box;
  }
}

TEST_F(SteppedShaftPageTest, EveryLayoutFollowsFromThePage) {
  MechHead(28);
  int k = 0;
  // The layouts 1, 2 and the solid one; each moment's sense and the zero
  // product's 7 (p1..p3 of 5), every diameter parameter.
  for (int p1 : {1, 2, 3, 5, 10})
    for (int p2 : {1, 5, 8})
      for (int p3 : {2, 5, 10}) {
        const MechParams p{p1, p2, p3, 1 + k % 10, 1 + k % 4, 1 + (k / 2) % 4, 1 + (k / 3) % 4};
        ++k;
        SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                          << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
        const MechWritten w = MechVariant(28, p);
        ExpectShaftOfThePage(w.main, RowCells(w.ans));
      }
}

TEST_F(SteppedShaftPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 8}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    FreshSet set = ReadFreshSet(2, 28, level, 28280u + level, dir.path());
    // The head's second row holds the units.
    if (!set.rows.empty() && set.rows[0].size() < 6) set.rows.erase(set.rows.begin());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectShaftOfThePage(set.boxes[v], set.rows[v]);
    }
  }
}

// Compiled by latex, no data line ends at an equals sign: three moments did
// not fit one line and latex set "M_3 =" apart from its value in every variant.
TEST_F(SteppedShaftPageTest, NoDataLineEndsAtItsSign) {
  EXPECT_EQ(CompiledLinesEndingAtEquals(2, 28, 6, 1848u), 0);
}

}  // namespace
