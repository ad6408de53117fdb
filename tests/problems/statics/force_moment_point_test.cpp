// Problem 23 of the "Статика" tab: the moment of a plane force about the origin.
#include "problems/statics/force_moment_point.h"

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "figures/picture_ink.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"
#include "tests/shell/temp_dir.h"

namespace {

using namespace statics_test;

class ForceMomentPointTest : public StaticsTest {};

TEST_F(ForceMomentPointTest, WorkedRowsAndArrowSlope) {
  StaticsHead(23);
  struct Case {
    StaticsParams p;
    std::vector<double> want;
    std::string arrow, arc;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, {-16, 12, -4}, "\\vector(4,3)", "tg$\\alpha = 3/4 $"},
      {{2, 1, 1, 1, 1, 1, 1}, {-12, 16, 4}, "\\vector(3,4)", "tg$\\alpha = 4/3 $"},
      {{1, 4, 4, 3, 2, 3, 1}, {72, -45, 27}, "\\vector(4,-3)", "3/4"},
      {{2, 2, 3, 1, 1, 1, 1}, {}, "\\vector(-3,-4)", "4/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    const StaticsWritten w = StaticsVariant(23, c.p);
    const std::vector<double> cells = CellNumbers(w.ans);
    ASSERT_EQ(cells.size(), 3u);
    for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(cells[i], c.want[i]);
    EXPECT_NE(w.main.find(c.arrow), std::string::npos);
    EXPECT_NE(w.main.find(c.arc), std::string::npos);
  }
}

// Varignon: the printed moments of the components add up to the cross
// product r x F built from the drawn quadrants and the slope.
TEST_F(ForceMomentPointTest, EverySetAgreesWithCrossProduct) {
  StaticsHead(23);
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 10; p5 += 3)
            for (int p6 = 1; p6 <= 10; p6 += 4) {
              SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5 << p6);
              const std::vector<double> cells =
                  CellNumbers(StaticsVariant(23, {p1, p2, p3, p4, p5, p6, 1}).ans);
              ASSERT_EQ(cells.size(), 3u);
              const double ang = (p3 * 90 - 45) * M_PI / 180;
              const double x = (std::cos((p2 * 90 - 45) * M_PI / 180) > 0 ? 1 : -1) * (p5 + 3);
              const double y = (std::sin((p2 * 90 - 45) * M_PI / 180) > 0 ? 1 : -1) * (p6 + 3);
              const double f = 5 * p4, t = p1 == 1 ? 0.75 : 4.0 / 3.0;
              const double fx = (std::cos(ang) > 0 ? 1 : -1) * f / std::sqrt(1 + t * t);
              const double fy = (std::sin(ang) > 0 ? 1 : -1) * f * t / std::sqrt(1 + t * t);
              EXPECT_NEAR(cells[2], x * fy - y * fx, 1e-9);
              EXPECT_NEAR(cells[0] + cells[1], cells[2], 1e-9);
              EXPECT_NEAR(cells[0], -y * fx, 1e-9);
            }
}

// The page as written: the axes off the head's box (x along its level arrow,
// y along its upright one, the origin where they cross), the point at the
// force arrow's tail with its coordinates the two printed numbers (x the one
// by the x axis), F's line and sense off the arrow, its size and tg α off the
// data line. The three moments are the z parts of r × F_x, r × F_y, r × F.
struct PageAxes {
  double ox = 0, oy = 0;
};

PageAxes AxesOfTheHead(const std::string& head) {
  PageAxes a;
  for (const Drawn& d : OfKind(ReadPicture(head), Drawn::kVector)) {
    if (d.dx == 1 && d.dy == 0) a.oy = d.y;
    if (d.dx == 0 && d.dy == 1) a.ox = d.x;
  }
  return a;
}

void ExpectMomentsOfThePage(const PageAxes& axes, const std::string& box,
                            const std::vector<std::string>& cells) {
  const std::vector<Drawn> items = ReadPicture(box);
  const std::vector<Drawn> arrows = OfKind(items, Drawn::kVector);
  ASSERT_EQ(arrows.size(), 1u) << box;
  const Drawn& arrow = arrows[0];
  // The printed coordinates: the one nearer the x axis than the y axis is x.
  double x = std::nan(""), y = std::nan("");
  for (const Drawn& d : OfKind(items, Drawn::kLabel)) {
    char* end = nullptr;
    const double v = std::strtod(d.name.c_str(), &end);
    if (end == d.name.c_str() || *end != '\0') continue;
    (std::fabs(d.y - axes.oy) < std::fabs(d.x - axes.ox) ? x : y) = v;
  }
  ASSERT_FALSE(std::isnan(x) || std::isnan(y)) << box;
  // The arrow starts at the point its coordinates name: on their side of each axis.
  EXPECT_GT(x * (arrow.x - axes.ox), 0) << box;
  EXPECT_GT(y * (arrow.y - axes.oy), 0) << box;
  const double f = NumberAfter(box, "$F=");
  const bool steep = box.find("tg$\\alpha = 4/3") != std::string::npos;
  ASSERT_TRUE(steep || box.find("tg$\\alpha = 3/4") != std::string::npos) << box;
  const double slope = std::fabs(static_cast<double>(arrow.dy) / arrow.dx);
  EXPECT_NEAR(slope, steep ? 4.0 / 3 : 3.0 / 4, 1e-9) << "the arrow against the printed tg";
  const double n = std::hypot(arrow.dx, arrow.dy);
  const double fx = f * arrow.dx / n, fy = f * arrow.dy / n;
  const double want[3] = {-y * fx, x * fy, x * fy - y * fx};
  ASSERT_EQ(cells.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    ASSERT_TRUE(c.found) << k;
    EXPECT_NEAR(c.value, want[k], c.half * (1 + 1e-9)) << "cell " << k << "\n" << box;
  }
}

TEST_F(ForceMomentPointTest, EveryQuadrantAndSenseKeysThePage) {
  const PageAxes axes = AxesOfTheHead(StaticsHead(23).main);
  ASSERT_NE(axes.ox, 0);
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 : {1, 4}) {
          SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4);
          const StaticsWritten w = StaticsVariant(23, {p1, p2, p3, p4, p2 + p3, 9 - p3, 1});
          ExpectMomentsOfThePage(axes, w.main, RowCells(w.ans));
        }
}

TEST_F(ForceMomentPointTest, FreshSetsKeyThePage) {
  const PageAxes axes = AxesOfTheHead(StaticsHead(23).main);
  ForEachFreshVariant(5, 23, {1, 7}, 2300u,
                      [&](const std::string& box, const std::vector<std::string>& row) {
                        ExpectMomentsOfThePage(axes, box, row);
                      });
}

// Read as drawn: the point's ticks stand at its printed coordinates to one
// scale, the arrow's line runs through the point, and the arm of that line
// about the axes' crossing, times the printed F, is the printed moment (the
// point was once drawn at a fixed place in its quadrant: (-4, -10) stood at
// (-35, -27) and the force's line ran through O, its moment -56).
TEST_F(ForceMomentPointTest, PointAndLineOfActionDrawnToScale) {
  StaticsHead(23);
  static const std::regex xTick(R"(\\mt\{([-\d.]+)\}\{39\}\\pp\{\1\}\{41\})");
  static const std::regex yTick(R"(\\mt\{49\}\{([-\d.]+)\}\\pp\{51\}\{\1\})");
  static const std::regex number(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{(?:\\makebox\(0,0\)\[r\]\{)?\\scriptsize *(-?\d+)\})");
  static const std::regex arrow(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\thicklines\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\}\})");
  static const std::regex force(R"(\$F=(\d+)\$)");
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p5 = 1; p5 <= 10; ++p5)
          for (int p6 = 1; p6 <= 10; ++p6) {
            SCOPED_TRACE(testing::Message()
                         << p1 << " " << p2 << " " << p3 << " " << p5 << " " << p6);
            const int p4 = 1 + (p5 + p6) % 4;
            const StaticsWritten w = StaticsVariant(23, {p1, p2, p3, p4, p5, p6, 1});
            std::smatch tx, ty, a, f;
            ASSERT_TRUE(std::regex_search(w.main, tx, xTick));
            ASSERT_TRUE(std::regex_search(w.main, ty, yTick));
            ASSERT_TRUE(std::regex_search(w.main, a, arrow));
            ASSERT_TRUE(std::regex_search(w.main, f, force));
            const double X = std::stod(tx[1]), Y = std::stod(ty[1]);
            // The coordinates are the numbers written nearest the ticks.
            double x = 0, y = 0, nearX = std::numeric_limits<double>::max(), nearY = nearX;
            for (std::sregex_iterator m(w.main.begin(), w.main.end(), number), end; m != end; ++m) {
              const double u = std::stod((*m)[1]), v = std::stod((*m)[2]);
              const double dX = std::hypot(u - X, v - 40), dY = std::hypot(u - 50, v - Y);
              if (dX < nearX) nearX = dX, x = std::stod((*m)[3]);
              if (dY < nearY) nearY = dY, y = std::stod((*m)[3]);
            }
            ASSERT_LT(nearX, 10);
            ASSERT_LT(nearY, 10);
            const double scale = (X - 50) / x;
            EXPECT_GT(scale, 0);
            EXPECT_NEAR((Y - 40) / y, scale, 0.01 * scale);
            // \vector(dx, dy){len}: len is the horizontal reach.
            const double dx = std::stod(a[3]), dy = std::stod(a[4]), len = std::stod(a[5]);
            const double tailX = std::stod(a[1]), tailY = std::stod(a[2]);
            const double headX = tailX + len * (dx > 0 ? 1 : -1),
                         headY = tailY + len * dy / std::abs(dx);
            EXPECT_LT(std::min(std::hypot(tailX - X, tailY - Y), std::hypot(headX - X, headY - Y)),
                      0.05);
            const double arm = ((X - 50) * dy - (Y - 40) * dx) / std::hypot(dx, dy) / scale;
            const std::vector<double> cells = CellNumbers(w.ans);
            ASSERT_EQ(cells.size(), 3u);
            EXPECT_NEAR(arm * std::stod(f[1]), cells[2], 1e-6 + 0.01 * std::abs(cells[2]));
          }
}

// Every point, quadrant, sense and slope, read from the written picture:
// F's letter and α stand clear of every line (the axes, the ticks, the arc,
// its reference line, the arrow: none through a text's box a line's width
// in) and of the other texts (the coordinates, the axes' letters, each
// other: none overprinting, none reading with it as one word).
TEST_F(ForceMomentPointTest, LettersClearOfTheFigureAndTheOtherTexts) {
  StaticsHead(23);
  static const std::regex arrow(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\thicklines\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\}\})");
  static const std::regex number(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{((?:\\makebox\(0,0\)\[r\]\{)?\\scriptsize *-?\d+\}?)\})");
  int faults = 0;
  for (int shape = 0; shape < 2 * 4 * 4 * 10 * 10; ++shape) {
    const int p1 = shape % 2 + 1, p2 = shape / 2 % 4 + 1, p3 = shape / 8 % 4 + 1,
              p5 = shape / 32 % 10 + 1, p6 = shape / 320 + 1;
    const std::string main = StaticsVariant(23, {p1, p2, p3, 1 + (p5 + p6) % 4, p5, p6, 1}).main;
    std::vector<Stroke> lines = ReadStrokes(main);
    lines.push_back({{-5, 40}, {115, 40}});
    lines.push_back({{50, 0}, {50, 85}});
    std::smatch a;
    ASSERT_TRUE(std::regex_search(main, a, arrow));
    const double dx = std::stod(a[3]), len = std::stod(a[5]);
    const eqcheck::Vec2 tail{std::stod(a[1]), std::stod(a[2])};
    lines.push_back(
        {tail, {tail.x + len * (dx > 0 ? 1 : -1), tail.y + len * std::stod(a[4]) / std::abs(dx)}});
    const std::vector<PictureLabel> letters = PictureLabels(main);
    ASSERT_EQ(letters.size(), 2u) << main;
    std::vector<PictureLabel> texts = letters;
    texts.push_back({"\\Brown{$y$}", 52, 78});
    texts.push_back({"\\Brown{$x$}", 116, 38});
    for (std::sregex_iterator m(main.begin(), main.end(), number), e; m != e; ++m) {
      texts.push_back({(*m)[3].str(), std::stod((*m)[1]), std::stod((*m)[2])});
    }
    for (const PictureLabel& l : letters) {
      auto fault = [&](const std::string& what) {
        if (++faults <= 5) {
          ADD_FAILURE() << "P " << p1 << p2 << p3 << " " << p5 << " " << p6 << ": " << l.text << " "
                        << what << "\n"
                        << main;
        }
      };
      const PlaceBox b = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
      for (const Stroke& s : lines) {
        if (Crosses({b.x0, b.y0, b.x1, b.y1}, s.from, s.to, 0.4)) fault("crossed");
      }
      for (const PictureLabel& o : texts) {
        if (o.text == l.text) continue;
        if (LabelsOverprint(l, o) || ReadAsOneWord(l, o) || ReadAsOneWord(o, l))
          fault("and " + o.text);
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
