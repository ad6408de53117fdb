// Torsion of ten open thin-walled sections: outlines, dimension chains and answers.
#include "problems/mechmat/open_sections_torsion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class OpenSectionsTest : public ThinWalledTest {};

/// The sum of the numbers "{\scriptsize v}" in text.
double SumOfNumbers(const std::string& text) {
  double sum = 0;
  const std::string mark = "{\\scriptsize ";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    sum += std::strtod(text.c_str() + at + mark.size(), nullptr);
  }
  return sum;
}

constexpr int kCorners[10] = {6, 6, 6, 7, 6, 6, 5, 7, 6, 4};

TEST_F(OpenSectionsTest, OutlinesAreClosedRectilinearAndGiveBackTheAnswers) {
  const Params thicknessesAndSizes[] = {
      {0, 1, 1, 1, 1, 1, 1}, {0, 2, 2, 2, 2, 8, 8}, {0, 2, 1, 2, 1, 3, 5}, {0, 1, 2, 1, 2, 8, 1},
      {0, 2, 2, 2, 2, 1, 1}, {0, 1, 2, 2, 1, 6, 4}, {0, 1, 1, 1, 2, 7, 6}, {0, 1, 1, 2, 1, 2, 3},
      {0, 2, 1, 1, 1, 5, 2}, {0, 1, 1, 1, 2, 4, 7},
  };
  for (int shape = 1; shape <= 10; ++shape) {
    for (Params p : thicknessesAndSizes) {
      p.p1 = shape;
      SCOPED_TRACE(::testing::Message() << "shape " << shape << " t " << p.p2 << p.p3 << p.p4
                                        << p.p5 << " p6 " << p.p6 << " p7 " << p.p7);
      const Written w = Variant(27, p, 2);
      const std::vector<Vertex> outline =
          PathVertices(Between(w.main, "linewidth0.3pt}%\n", "\\spe%"));
      ASSERT_EQ(outline.size(), 2u * kCorners[shape - 1] + 1);
      EXPECT_TRUE(StrokesWithinVariantBox(w.main, 170));
      EXPECT_EQ(outline.front().x, outline.back().x);
      EXPECT_EQ(outline.front().y, outline.back().y);
      for (std::size_t k = 1; k < outline.size(); ++k) {
        const bool upright = outline[k].x == outline[k - 1].x;
        const bool level = outline[k].y == outline[k - 1].y;
        EXPECT_TRUE(upright != level) << "step " << k;  // one axis at a time, never standing
        EXPECT_EQ(upright, k % 2 == 1) << "step " << k;
      }
      // Fitted into the 170 x 90 frame the figure is scaled to.
      for (const Vertex& v : outline) {
        EXPECT_GE(v.x, 0);
        EXPECT_LE(v.x, 170.005);
        EXPECT_GE(v.y, 0);
        EXPECT_LE(v.y, 90.005);
      }

      // Read off the drawing; a thickness no wall has carries no stress.
      const CellReading cells = ReadCells(outline, DimScale);
      const double g = 0.7e11 / 2.6;
      EXPECT_EQ(w.ans, "2&" + Str(cells.jd, 6, 3) + "&" + Str(1e12 / (g * cells.jd), 6, 3) + "&" +
                           Str(cells.thickest * 1000 / cells.jd, 6, 3) + "\n");

      // The chains add up to the section's width and height.
      const OpenSection s = OpenSectionFromParams();
      double low = 0, high = 0;
      for (double y : s.y) low = std::min(low, y), high = std::max(high, y);
      EXPECT_NEAR(SumOfNumbers(Between(w.main, "%RAZMeR%begin%", "%RAZMeR Vert")), s.width, 1e-6);
      EXPECT_NEAR(SumOfNumbers(Between(w.main, "%RAZMeR Vert %begin%", "%RAZMeR End%")), high - low,
                  1e-6);
    }
  }
}

// A thin wall's span is narrower than its number: placed over the line
// beside its neighbour's it read as one number with it ("3 1" as 31).
TEST_F(OpenSectionsTest, WidthNumbersReadApart) {
  for (int shape = 1; shape <= 10; ++shape) {
    for (int t = 0; t < 625; ++t) {
      for (const auto& [p6, p7] : {std::pair{1, 1}, std::pair{8, 8}}) {
        const Params p{shape, t % 5 + 1, t / 5 % 5 + 1, t / 25 % 5 + 1, t / 125 + 1, p6, p7};
        const Written w = Variant(27, p, 2);
        EXPECT_EQ(TextsReadingAsOne(Between(w.main, "%RAZMeR%begin%", "%RAZMeR Vert"), 1), "")
            << "shape " << shape << " t " << p.p2 << p.p3 << p.p4 << p.p5 << " p6 " << p6;
      }
    }
  }
}

TEST_F(OpenSectionsTest, HalfWidthRoundsToEven) {
  for (int p6 : {1, 3}) {  // B = 23 and 25: both halves give 12
    SetVariantParams({2, 1, 1, 1, 1, p6, 1});
    EXPECT_EQ(OpenSectionFromParams().x[2], 12) << "B = " << p6 + 22;
  }
}

TEST_F(OpenSectionsTest, RibMayReachBelowTheBottomEdge) {
  SetVariantParams({5, 2, 2, 2, 2, 1, 1});
  const OpenSection s = OpenSectionFromParams();
  EXPECT_EQ(s.y[7], -5);             // R = H - 5 t3 - t2 - t4 - 6
  EXPECT_EQ(s.walls[1].length, 18);  // |H - t3 - R|
}

}  // namespace
