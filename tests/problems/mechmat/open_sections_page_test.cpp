// The ten open sections (problem 27 of the "Механика материалов" tab) of
// fresh sets read as written: the drawing's scale off its printed chain of
// widths, the walls cell by cell off the outline (a junction in the thicker
// wall, as the statement says), and J_d, θ and τ_max from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/page_reading.h"

namespace {

class OpenSectionsPageTest : public StateTest {};

void ExpectSectionOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Vertex> outline = PathVertices(Between(box, "linewidth0.3pt}%\n", "\\spe%"));
  ASSERT_GE(outline.size(), 9u) << box;
  double low = outline[0].x, high = outline[0].x;
  for (const Vertex& v : outline) low = std::min(low, v.x), high = std::max(high, v.x);
  // The chain of widths adds up to the section's width B.
  const std::string chain = Between(box, "%RAZMeR%begin%", "%RAZMeR Vert");
  double width = 0;
  const std::string mark = "{\\scriptsize ";
  for (std::size_t at = chain.find(mark); at != std::string::npos; at = chain.find(mark, at + 1))
    width += std::strtod(chain.c_str() + at + mark.size(), nullptr);
  ASSERT_GT(width, 0) << box;
  const CellReading drawn = ReadCells(outline, (high - low) / width);

  const double g = 0.7e11 / 2.6;  // Pa
  const double want[3] = {drawn.jd, 1e12 / (g * drawn.jd), drawn.thickest * 1000 / drawn.jd};
  ASSERT_EQ(cells.size(), 3u);
  const char* names[3] = {"J_d", "theta", "tau_max"};
  for (int k = 0; k < 3; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    EXPECT_NEAR(c.value, want[k], c.half + 1e-9) << names[k] << "\n" << box;
  }
}

TEST_F(OpenSectionsPageTest, FreshSetsKeyThePage) {
  CheckFreshPages(27, {2, 7}, 27270u, "мм", ExpectSectionOfThePage);
}

}  // namespace
