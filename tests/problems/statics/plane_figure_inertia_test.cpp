// Problem 15 of the "Статика" tab: area, centroid and moments of inertia of a
// plane figure, checked on the figure as drawn.
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/centroid_check.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using centroid_check::Pt2;

class PlaneFigureTest : public StaticsTest {};

// The outline between "\Blue{" and "}%": for a figure with a hole the outer
// contour comes in two paths and the hole in a third.
std::vector<std::vector<Pt2>> Outline(const std::string& main) {
  const std::size_t from = main.find("\\Blue{");
  const std::size_t to = main.find("}%", from);
  return centroid_check::ReadPaths(main.substr(from, to - from));
}

TEST_F(PlaneFigureTest, LevelOneWorkedFigures) {
  struct Case {
    double a, xc, yc;
  } cases[] = {{40, 4, 5},    {96, 5, 6}, {96, 6, 7},    {12, 4, 3},    {5, 4, 3},  {27.5, 3, 4},
               {36.5, 4, 3},  {27.5, 3, 3}, {50, 5, 4},  {36, 5, 3},    {51, 4, 5}, {65, 5, 5}};
  StaticsHead(15, 1);
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const int p2 = std::min(k, 10), p4 = k - p2 + 1;
    const StaticsWritten w = StaticsVariant(15, {1, p2, 1, p4, 1, 1, 1}, 1, 3);
    const std::vector<double> cells = CellNumbers(w.ans);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_DOUBLE_EQ(cells[0], cases[k - 1].a);
    EXPECT_EQ(cells[1], cases[k - 1].xc);
    EXPECT_EQ(cells[2], cases[k - 1].yc);
  }
  EXPECT_EQ(StaticsVariant(15, {1, 1, 1, 1, 1, 1, 1}, 1, 3).ans, "3& 40.0&    4&    5\n");
}

// Every figure, transposed or not, under every mirror: area and centroid of
// the drawn outline (less its hole) equal the printed ones, and the y axis
// carries no label for a vertex on the x axis.
TEST_F(PlaneFigureTest, LevelOneRowsAreThoseOfTheDrawnOutline) {
  const StaticsWritten head = StaticsHead(15, 1);
  EXPECT_NE(head.ans.find("\\No\\ru  & $ A $&$ x_c$&$ y_c$\\\\\\hline"), std::string::npos);
  for (int p1 = 1; p1 <= 2; ++p1) {
    for (int k = 1; k <= 12; ++k) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        SCOPED_TRACE(::testing::Message() << "transposed " << p1 << " figure " << k << " mirror " << p3);
        const int p2 = std::min(k, 10), p4 = k - p2 + 1;
        const StaticsWritten w = StaticsVariant(15, {p1, p2, p3, p4, 1, 1, 1}, 1);
        std::vector<std::vector<Pt2>> paths = Outline(w.main);
        ASSERT_EQ(paths.size(), k <= 5 ? 1u : 3u);
        for (auto& path : paths) {
          for (Pt2& p : path) p = {p.x / DimScale, p.y / DimScale};
        }
        centroid_check::PlaneIntegrals m;
        if (k <= 5) {
          m = centroid_check::AbsPolygonIntegrals(paths[0]);
        } else {
          std::vector<Pt2> outer = paths[0];
          outer.insert(outer.end(), paths[1].begin(), paths[1].end());
          m = centroid_check::AbsPolygonIntegrals(outer);
          m += centroid_check::AbsPolygonIntegrals(paths[2]) * -1;
        }
        const std::vector<double> cells = CellNumbers(w.ans);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_NEAR(cells[0], m.a, 0.05);
        EXPECT_NEAR(m.x / m.a, std::nearbyint(m.x / m.a), 0.002);  // drawn coordinates are rounded
        EXPECT_NEAR(m.y / m.a, std::nearbyint(m.y / m.a), 0.002);
        EXPECT_EQ(cells[1], std::nearbyint(m.x / m.a));
        EXPECT_EQ(cells[2], std::nearbyint(m.y / m.a));
        // y labels: right-aligned numbers on the axis; none reads 0.
        EXPECT_EQ(w.main.find("[r]{\\scriptsize    0}"), std::string::npos);
      }
    }
  }
}

// Other levels: the outline path and the circular part read from the
// picture, the part made a fine polygon, added when it lies outside the
// outline and cut when inside.
centroid_check::PlaneIntegrals DrawnAltFigure(const std::string& main) {
  const std::size_t from = main.find("\\usebox{\\osi}");
  const std::vector<std::vector<Pt2>> paths = centroid_check::ReadPaths(main.substr(from));
  std::vector<Pt2> outline = paths.at(0);
  for (Pt2& p : outline) p = {p.x * 0.1, p.y * 0.1};
  static const std::regex arc(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\begin\{picture\}\(5,5\)\\thicklines\\put\(0,\s*([-0-9.]+)\)\{\\oval\((\d+),\d+\)\[(\w+)\]\})");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(main, m, arc));
  const double cx = std::stod(m[1]) * 0.1, cy = (std::stod(m[2]) + std::stod(m[3])) * 0.1;
  const double r = std::stod(m[4]) * 0.05;
  const std::string code = m[5];
  double a0 = 0, a1 = 0;  // degrees
  if (code == "tl") a0 = 90, a1 = 180;
  if (code == "tr") a0 = 0, a1 = 90;
  if (code == "bl") a0 = 180, a1 = 270;
  if (code == "br") a0 = 270, a1 = 360;
  if (code == "l") a0 = 90, a1 = 270;
  if (code == "r") a0 = -90, a1 = 90;
  std::vector<Pt2> part;
  if (a1 - a0 < 180) part.push_back({cx, cy});
  const int steps = 4000;
  for (int i = 0; i <= steps; ++i) {
    const double t = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
    part.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  const double mid = (a0 + a1) / 2 * M_PI / 180;
  const bool cut = centroid_check::Inside(outline, {cx + 0.5 * r * std::cos(mid), cy + 0.5 * r * std::sin(mid)});
  centroid_check::PlaneIntegrals sum = centroid_check::AbsPolygonIntegrals(outline);
  sum += centroid_check::AbsPolygonIntegrals(part) * (cut ? -1 : 1);
  return sum;
}

TEST_F(PlaneFigureTest, OtherLevelsWorkedRows) {
  struct Case {
    StaticsParams p;
    double v[9];
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1},
       {60.142, 6.301, 4.124, 196.521, 504.293, -8.316, 504.517, 196.296, 1.547}},
      {{2, 6, 3, 3, 4, 1, 1},
       {43.429, 3.577, 4.651, 191.045, 171.526, 36.324, 218.897, 143.674, -52.520}},
      {{1, 9, 4, 2, 2, 1, 1},
       {50.283, 5.361, 3.092, 117.143, 399.280, -41.516, 405.262, 111.160, 8.199}},
  };
  const StaticsWritten head = StaticsHead(15, 2);
  EXPECT_NE(head.ans.find("&$ I_{max}$&$ I_{min}$&$ \\alpha $\\\\\\hline"), std::string::npos);
  EXPECT_NE(head.main.find("\\newsavebox{\\osi}"), std::string::npos);
  EXPECT_NE(head.main.find("\\tabcolsep=1pt Найти  главные моменты инерции (в см$^4$)"),
            std::string::npos);
  EXPECT_NE(head.main.find("с моментом $I_{min}$ отсчитывать по ходу часовой стрелки"),
            std::string::npos);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v[0]);
    const std::string ans = StaticsVariant(15, c.p, 2, 7).ans;
    const std::size_t cut = ans.find('\n');
    ASSERT_NE(cut, std::string::npos);
    std::vector<double> cells = CellNumbers(ans);
    const std::vector<double> second = CellNumbers(ans.substr(cut + 1));
    cells.insert(cells.end(), second.begin(), second.end());
    ASSERT_EQ(cells.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(cells[i], c.v[i], 1e-9) << "cell " << i;
    EXPECT_EQ(ans.substr(0, 3), " 7&");
  }
  // Levels 3..10: the short statement and the three-column row.
  for (int level : {3, 10}) {
    SCOPED_TRACE(level);
    ResetState();
    const StaticsWritten h = StaticsHead(15, level);
    EXPECT_NE(h.ans.find("\\No\\ru  & $ A $&$ x_c$&$ y_c$\\\\\\hline"), std::string::npos);
    EXPECT_EQ(h.ans.find("I_x"), std::string::npos);
    EXPECT_NE(h.main.find(" Найти  площадь (в см$^2$)"), std::string::npos);
    EXPECT_EQ(StaticsVariant(15, {1, 1, 1, 1, 1, 1, 1}, level, 2).ans,
              " 2&  60.142&   6.301&   4.124\n");
  }
}

// Every parameter set at level 2: area, centroid and the moments about the
// centroidal axes equal those of the drawn figure; the principal values are
// the eigenvalues of the inertia matrix and alpha turns x onto the axis of
// the smaller one.
TEST_F(PlaneFigureTest, EveryAltFigureMatchesItsDrawing) {
  StaticsHead(15, 2);
  int checked = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5);
            const StaticsWritten w = StaticsVariant(15, {p1, p2, p3, p4, p5, 1, 1}, 2);
            const centroid_check::PlaneIntegrals m = DrawnAltFigure(w.main);
            const std::size_t cut = w.ans.find('\n');
            std::vector<double> c = CellNumbers(w.ans);
            const std::vector<double> second = CellNumbers(w.ans.substr(cut + 1));
            c.insert(c.end(), second.begin(), second.end());
            ASSERT_EQ(c.size(), 9u);
            const double xc = m.x / m.a, yc = m.y / m.a;
            const double ix = m.yy - m.a * yc * yc, iy = m.xx - m.a * xc * xc;
            const double ixy = m.xy - m.a * xc * yc;
            EXPECT_NEAR(c[0], m.a, 0.001);
            EXPECT_NEAR(c[1], xc, 0.001);
            EXPECT_NEAR(c[2], yc, 0.001);
            EXPECT_NEAR(c[3], ix, 0.002);
            EXPECT_NEAR(c[4], iy, 0.002);
            EXPECT_NEAR(c[5], ixy, 0.002);
            EXPECT_NEAR(c[6] + c[7], ix + iy, 0.003);
            EXPECT_NEAR(c[6] * c[7], ix * iy - ixy * ixy, 0.001 * (ix + iy));
            EXPECT_GE(c[6], c[7]);
            const double t = c[8] * M_PI / 180;  // (Ix, Ixy; Ixy, Iy)·u = Imin·u
            EXPECT_NEAR(ix * std::cos(t) + ixy * std::sin(t), c[7] * std::cos(t), 0.01);
            EXPECT_NEAR(ixy * std::cos(t) + iy * std::sin(t), c[7] * std::sin(t), 0.01);
            // As the statement reads it: the axis turned clockwise from x by
            // alpha, I = Ix cos^2 + Iy sin^2 - Ixy sin 2(angle), angle = -t.
            const double turned = ix * std::cos(t) * std::cos(t) +
                                  iy * std::sin(t) * std::sin(t) + ixy * std::sin(2 * t);
            EXPECT_NEAR(turned, c[7], 0.01);
            ++checked;
          }
  EXPECT_EQ(checked, 960);
}

// The axes' tick labels as a reader sees them: each value written once on
// its axis, and no two labels of one row of the x axis (the labels under it)
// overprinting (a scriptsize digit is 4.1 units wide). Vertices share
// coordinates and neighbours can be a unit apart (11 and 12).
void ExpectTickLabelsApart(const std::string& main) {
  static const std::regex tick(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{(?:\\makebox\(0,0\)\[r\]\{)?\\scriptsize\s+(\d+)\})");
  std::map<double, std::vector<std::pair<double, std::string>>> xRows;
  std::set<std::string> yTexts;
  for (std::sregex_iterator m(main.begin(), main.end(), tick), end; m != end; ++m) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    const std::string text = (*m)[3];
    if (y < -5) {
      xRows[y].push_back({x, text});
    } else {
      EXPECT_TRUE(yTexts.insert(text).second) << "y label " << text << " twice";
    }
  }
  std::set<std::string> xTexts;
  for (auto& [y, row] : xRows) {
    std::sort(row.begin(), row.end());
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_TRUE(xTexts.insert(row[i].second).second) << "x label " << row[i].second << " twice";
      if (i > 0) {
        EXPECT_GE(row[i].first - row[i - 1].first, 4.1 * row[i - 1].second.size())
            << row[i - 1].second << " and " << row[i].second << " overprint";
      }
    }
  }
}

TEST_F(PlaneFigureTest, TickLabelsAreWrittenOnceAndApart) {
  StaticsHead(15, 1);
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int k = 1; k <= 12; ++k)
      for (int p3 = 1; p3 <= 4; ++p3) {
        SCOPED_TRACE(::testing::Message() << "level 1: " << p1 << " figure " << k << " mirror " << p3);
        const int p2 = std::min(k, 10), p4 = k - p2 + 1;
        ExpectTickLabelsApart(StaticsVariant(15, {p1, p2, p3, p4, 1, 1, 1}, 1).main);
      }
  StaticsHead(15, 2);
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4) {
          SCOPED_TRACE(::testing::Message() << "level 2: " << p1 << p2 << p3 << p4);
          ExpectTickLabelsApart(StaticsVariant(15, {p1, p2, p3, p4, 1, 1, 1}, 2).main);
        }
}

}  // namespace
