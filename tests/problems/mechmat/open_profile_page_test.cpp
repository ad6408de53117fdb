// The hat-shaped open profile (problem 19 of the "Механика материалов" tab)
// read as written: every dimension's number against its drawn span gives one
// scale, and the outline's area in mm gives the torsion constant by the
// printed rule (a junction of walls belongs to one of them only, so the walls
// tile the section: J_d = A·δ²/3 for walls of one thickness δ).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/page_reading.h"

namespace {

class OpenProfilePageTest : public StateTest {};

struct Segment {
  double x0, y0, x1, y1;
  std::size_t end;  ///< where its text ends in the picture
};

/// A dimension as drawn: the length of its line (picture units) and its number.
struct Dimension {
  double span;
  int number;
};

/// The figure's dimensions: each number follows its three strokes, two ticks
/// and the line between them, the one stroke at right angles to the others.
std::vector<Dimension> Dimensions(const std::string& picture) {
  const std::string num = R"((-?[0-9.]+))";
  const std::regex stroke(R"(\\mt\{)" + num + R"(\}\{)" + num + R"(\}\\pp\{)" + num + R"(\}\{)" +
                          num + R"(\})");
  std::vector<Segment> strokes;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), stroke);
       it != std::sregex_iterator(); ++it) {
    strokes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                       std::stod((*it)[4]), static_cast<std::size_t>(it->position() + it->length())});
  }
  const std::regex number(R"(\\put\([-0-9.]+,[-0-9.]+\)\{\\scriptsize ([0-9]+)\})");
  std::vector<Dimension> dims;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), number);
       it != std::sregex_iterator(); ++it) {
    const auto after = std::find_if(strokes.begin(), strokes.end(), [&](const Segment& s) {
      return s.end > static_cast<std::size_t>(it->position());
    });
    if (after - strokes.begin() < 3) continue;
    const Segment* three[3] = {&after[-3], &after[-2], &after[-1]};
    const auto upright = [](const Segment* s) { return s->x0 == s->x1; };
    for (int k = 0; k < 3; ++k) {
      if (upright(three[k]) != upright(three[(k + 1) % 3]) &&
          upright(three[k]) != upright(three[(k + 2) % 3])) {
        const Segment& line = *three[k];
        dims.push_back({std::hypot(line.x1 - line.x0, line.y1 - line.y0), std::stoi((*it)[1])});
      }
    }
  }
  return dims;
}

/// Checks a variant's J_d and θ cells against its picture; returns the cells compared.
int ExpectProfileOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  const std::string picture = Between(box, "\\begin{picture}", "\\end{picture}");
  const std::string outlineText = Between(picture, "linewidth0.3pt}%\n", "\\spe%");
  const std::regex vertex(R"(\\(?:mt|pp)\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})");
  std::vector<std::pair<double, double>> outline;
  for (auto it = std::sregex_iterator(outlineText.begin(), outlineText.end(), vertex);
       it != std::sregex_iterator(); ++it) {
    outline.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  }
  EXPECT_GE(outline.size(), 8u);
  if (outline.size() < 8) return 0;

  // One scale for every number: the H1, H2, lip and thickness dimensions alike.
  const std::vector<Dimension> dims = Dimensions(picture.substr(picture.find("\\spe%")));
  EXPECT_GE(dims.size(), 7u) << picture;
  if (dims.empty()) return 0;
  std::vector<double> scales;
  for (const Dimension& d : dims) scales.push_back(d.span / d.number);
  std::nth_element(scales.begin(), scales.begin() + scales.size() / 2, scales.end());
  const double scale = scales[scales.size() / 2];  // picture units per mm
  int thickness = 0;
  for (const Dimension& d : dims) {
    // Ends printed to 0.01 units.
    EXPECT_NEAR(d.span, d.number * scale, 0.021 + 0.001 * d.number) << "the number " << d.number;
    // The thickness marks are the short ones.
    if (d.span < 1.5 * scale) thickness = std::max(thickness, d.number);
  }
  EXPECT_EQ(thickness, 1);

  double area = 0;  // picture units²
  for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
    area += outline[k].first * outline[k + 1].second - outline[k + 1].first * outline[k].second;
  }
  const double mm2 = std::abs(area) / 2 / (scale * scale);
  EXPECT_NEAR(mm2, std::round(mm2), 0.3) << "an outline of whole millimetres";

  const double jd = std::round(mm2) * thickness * thickness / 3;  // mm^4
  const double g = 0.7e11 / (2 * 1.3);                            // Pa
  const double theta = 1.0 / (g * jd * 1e-12);                    // 1/m under 1 N·m
  EXPECT_EQ(cells.size(), 2u);
  if (cells.size() != 2) return 0;
  const double want[2] = {jd, theta};
  for (int k = 0; k < 2; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    EXPECT_TRUE(c.found) << cells[k];
    EXPECT_NEAR(c.value, want[k], c.half + 1e-9) << (k == 0 ? "J_d" : "theta") << "\n" << box;
  }
  return 2;
}

// Every lip layout: place 1 and four of places 2..8, each named by its own
// parameter so that it is taken as named; the sizes run through their bits.
TEST_F(OpenProfilePageTest, EveryLipLayoutFollowsFromThePage) {
  MechHead(19);
  int k = 0;
  for (int a = 2; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b)
      for (int c = b + 1; c <= 8; ++c)
        for (int d = c + 1; d <= 8; ++d) {
          const MechParams p{a, b, c, d, 1 + 37 * k % 120, 1 + 53 * k % 120, 1 + 71 * k % 120};
          ++k;
          SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                            << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
          const MechWritten w = MechVariant(19, p);
          ExpectProfileOfThePage(w.main, RowCells(w.ans));
        }
  EXPECT_EQ(k, 35);
}

TEST_F(OpenProfilePageTest, FreshSetsKeyThePage) {
  CheckFreshPages(19, {1, 6}, 19190u, "мм", [](const std::string& box, const std::vector<std::string>& row) {
    EXPECT_EQ(ExpectProfileOfThePage(box, row), 2);
  });
}

}  // namespace
