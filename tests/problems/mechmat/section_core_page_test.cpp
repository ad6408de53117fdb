// The core of a notched section (problem 36) read as written: the outline,
// notches and holes off the drawn strokes, circle and half circle, the size
// of a picture unit off the printed dimension chains. The area, centroid and
// squared radii of gyration are integrated over the drawn section line by
// line (even-odd across its boundary), the core's corners worked from the
// enclosing rectangle's sides as neutral lines, numbered clockwise from the
// one on +x as the statement says, and the core's share of the area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class SectionCorePageTest : public StateTest {};

constexpr double kPi = std::numbers::pi;
const std::string kNum = R"((-?[0-9.]+))";

struct Segment {
  double x0, y0, x1, y1;
};
struct Circle {
  double x, y, r;
  bool lowerHalf;  ///< only the half below the centre is drawn
};

struct PageSection {
  std::vector<Segment> edges;  ///< picture units
  std::vector<Circle> circles;
  double unit = 0;  ///< cm per picture unit
  double left = 0, right = 0, bottom = 0, top = 0;
};

// The lengths printed along a dimension chain between its ticks: cm per
// picture unit, the same for every gap.
std::string ChainUnit(const std::string& chain, bool upright, double& unit) {
  const std::regex tick(
      upright ? R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{[-0-9.]+\}\{\2\})"
              : R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{\1\}\{[-0-9.]+\})");
  std::vector<double> at;
  for (auto it = std::sregex_iterator(chain.begin(), chain.end(), tick);
       it != std::sregex_iterator(); ++it)
    at.push_back(std::stod((*it)[upright ? 2 : 1]));
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([0-9.]+)\})");
  std::vector<std::pair<double, double>> printed;
  for (auto it = std::sregex_iterator(chain.begin(), chain.end(), number);
       it != std::sregex_iterator(); ++it)
    printed.push_back({std::stod((*it)[upright ? 2 : 1]), std::stod((*it)[3])});
  std::sort(printed.begin(), printed.end());
  if (printed.size() + 1 != at.size()) return "a chain of another count of lengths";
  for (std::size_t k = 0; k < printed.size(); ++k) {
    const double u = printed[k].second / (at[k + 1] - at[k]);
    if (unit > 0 && std::abs(u - unit) > 1e-6 * unit) return "two scales";
    unit = u;
  }
  return "";
}

std::string ReadSection(const std::string& box, PageSection& s) {
  const std::size_t chains = box.find("%RAZMeR%begin%"), upright = box.find("%RAZMeR Vert");
  if (chains == std::string::npos || upright == std::string::npos) return "no dimensions";
  std::string why = ChainUnit(box.substr(chains, upright - chains), false, s.unit);
  if (why.empty())
    why = ChainUnit(box.substr(upright, box.find("%RAZMeR End") - upright), true, s.unit);
  if (!why.empty()) return why;
  // The section's strokes: every path before the chains but the dashed
  // centre lines (drawn by \multiput).
  std::string body = std::regex_replace(
      box.substr(0, chains),
      std::regex(
          R"(\\multiput\([^)]*\)\([^)]*\)\{[0-9]+\}\{\\mt\{[-0-9.]+\}\{[-0-9.]+\}\\pp\{[-0-9.]+\}\{[-0-9.]+\}\})"),
      "");
  body = body.substr(body.find("\\begin{picture}"));
  const std::regex path(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum +
                        R"(\}((?:\\pp\{[-0-9.]+\}\{[-0-9.]+\})+))");
  const std::regex point(R"(\\pp\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), path); it != std::sregex_iterator();
       ++it) {
    double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const std::string rest = (*it)[3];
    for (auto p = std::sregex_iterator(rest.begin(), rest.end(), point);
         p != std::sregex_iterator(); ++p) {
      const double nx = std::stod((*p)[1]), ny = std::stod((*p)[2]);
      s.edges.push_back({x, y, nx, ny});
      x = nx, y = ny;
    }
  }
  const std::regex circle(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\circle\{)" + kNum +
                          R"(\}\})");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), circle);
       it != std::sregex_iterator(); ++it)
    s.circles.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]) / 2, false});
  const std::regex oval(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\oval\()" + kNum + "," + kNum +
                        R"(\)\[b\]\})");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), oval); it != std::sregex_iterator();
       ++it)
    s.circles.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]) / 2, true});
  if (s.edges.size() < 4) return "no outline";
  s.left = s.bottom = 1e9, s.right = s.top = -1e9;
  for (const Segment& e : s.edges) {
    s.left = std::min({s.left, e.x0, e.x1}), s.right = std::max({s.right, e.x0, e.x1});
    s.bottom = std::min({s.bottom, e.y0, e.y1}), s.top = std::max({s.top, e.y0, e.y1});
  }
  return "";
}

struct Integrals {
  double area = 0, sy = 0, sx = 0, yy = 0, xx = 0;  // cm: ∫1, ∫y, ∫x, ∫y², ∫x²
};

// Line by line across the section: where a line crosses the boundary an odd
// number of times to its left it runs through material. The lines fill each
// band between the heights where an edge or circle starts or ends, so no
// band holds a jump of the width.
Integrals Integrate(const PageSection& s) {
  std::vector<double> breaks{s.bottom, s.top};
  for (const Segment& e : s.edges) breaks.push_back(e.y0), breaks.push_back(e.y1);
  for (const Circle& c : s.circles) {
    breaks.push_back(c.y - c.r), breaks.push_back(c.y), breaks.push_back(c.y + c.r);
  }
  std::sort(breaks.begin(), breaks.end());
  Integrals in;
  constexpr int kLines = 800;
  for (std::size_t band = 0; band + 1 < breaks.size(); ++band) {
    const double lo = breaks[band], step = (breaks[band + 1] - lo) / kLines;
    if (step <= 0 || lo < s.bottom || breaks[band + 1] > s.top) continue;
    for (int i = 0; i < kLines; ++i) {
      const double y = lo + (i + 0.5) * step;
      std::vector<double> cross;
      for (const Segment& e : s.edges) {
        if ((e.y0 > y) == (e.y1 > y)) continue;
        cross.push_back(e.x0 + (y - e.y0) / (e.y1 - e.y0) * (e.x1 - e.x0));
      }
      for (const Circle& c : s.circles) {
        const double dy = y - c.y;
        if (std::abs(dy) >= c.r || (c.lowerHalf && dy > 0)) continue;
        const double half = std::sqrt(c.r * c.r - dy * dy);
        cross.push_back(c.x - half), cross.push_back(c.x + half);
      }
      std::sort(cross.begin(), cross.end());
      const double yc = (y - s.bottom) * s.unit, dy = step * s.unit;
      for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
        const double a = (cross[k] - s.left) * s.unit, b = (cross[k + 1] - s.left) * s.unit;
        in.area += (b - a) * dy;
        in.sy += yc * (b - a) * dy;
        in.sx += (b * b - a * a) / 2 * dy;
        in.yy += yc * yc * (b - a) * dy;
        in.xx += (b * b * b - a * a * a) / 3 * dy;
      }
    }
  }
  return in;
}

void ExpectCoreOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageSection s;
  ASSERT_EQ(ReadSection(box, s), "") << box;
  ASSERT_EQ(cells.size(), 13u);
  const Integrals in = Integrate(s);
  const double F = in.area, yc = in.sy / F, xc = in.sx / F;
  const double ix2 = in.yy / F - yc * yc, iy2 = in.xx / F - xc * xc;
  const double b = (s.right - s.left) * s.unit, h = (s.top - s.bottom) * s.unit;
  EXPECT_NEAR(xc, b / 2, 1e-6) << "the section is symmetric about its upright axis\n" << box;
  // Each side of the enclosing rectangle as the neutral line: the left side
  // gives the corner on +x, then clockwise: top, right, bottom.
  const double u[4] = {2 * iy2 / b, 0, -2 * iy2 / b, 0};
  const double v[4] = {0, -ix2 / (h - yc), 0, ix2 / yc};
  const double core = (u[0] - u[2]) * (v[3] - v[1]) / 2;
  const double want[13] = {F,    yc,   ix2,  iy2,  u[0], v[0],          u[1],
                           v[1], u[2], v[2], u[3], v[3], 100 * core / F};
  for (int k = 0; k < 13; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    EXPECT_TRUE(c.found) << k;
    // The line-by-line sum is good to about 1e-5 of each value.
    EXPECT_NEAR(c.value, want[k], c.half + 2e-5 * std::abs(want[k]) + 1e-6)
        << "cell " << k + 1 << "\n"
        << box;
  }
}

TEST_F(SectionCorePageTest, EveryNotchAndHoleKeysThePage) {
  for (int level : {1, 4}) {
    MechHead(36, level);
    int k = 0;
    for (int top = 1; top <= 3; ++top)
      for (int bottom = 1; bottom <= 4; ++bottom)
        for (int p5 : {1, 4})
          for (int p7 = 1; p7 <= 5; p7 += 2) {
            ++k;
            const MechParams p{1, top, bottom, 1 + (k * 3) % 7, p5, 1 + k % 4, p7};
            SCOPED_TRACE(::testing::Message()
                         << "level " << level << ", P 1 " << top << " " << bottom << " " << p.p4
                         << " " << p5 << " " << p.p6 << " " << p7);
            const MechWritten w = MechVariant(36, p);
            ExpectCoreOfThePage(w.main, RowCells(w.ans));
          }
  }
}

TEST_F(SectionCorePageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (const int level : {1, 5}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 36, level, 3600u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectCoreOfThePage(set.boxes[v], set.rows[v]);
    }
  }
}

}  // namespace
