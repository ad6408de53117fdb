// Torsion constant of a hat-shaped open profile: lips, outline and answers.
#include "problems/mechmat/open_profile_torsion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>

#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class OpenProfileTest : public ThinWalledTest {};

/// Lip places 1..8 as a string of their numbers, "12357".
std::string Places(const OpenProfile& p) {
  std::string s;
  for (int m = 1; m <= 8; ++m) {
    if (p.lip[m - 1] != 0) s += static_cast<char>('0' + m);
  }
  return s;
}

TEST_F(OpenProfileTest, SizesAndLipPlaces) {
  struct Case {
    Params params;
    int h1, h2;
    std::string places;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, 20, 10, "12345"},
      {{8, 8, 8, 8, 120, 120, 120}, 27, 13, "12348"},
      {{2, 5, 7, 3, 45, 90, 13}, 24, 11, "12357"},
      // A parameter that names a taken place moves on to the next free one.
      {{1, 1, 8, 8, 1, 1, 1}, 20, 10, "12348"},
      {{7, 7, 7, 7, 1, 1, 1}, 20, 10, "12378"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.places);
    SetVariantParams(c.params);
    const OpenProfile p = OpenProfileFromParams();
    EXPECT_EQ(p.flangeWidth, c.h1);
    EXPECT_EQ(p.wallHeight, c.h2);
    EXPECT_EQ(Places(p), c.places);
  }
}

TEST_F(OpenProfileTest, SharedCornerLengths) {
  SetVariantParams({8, 8, 8, 8, 120, 120, 120});
  const OpenProfile p = OpenProfileFromParams();
  const std::array<int, 8> expected = {6, 6, 6, 3, 6, 6, 6, 3};
  EXPECT_EQ(p.lipLength, expected);
}

// The outline that the student measures gives back the answer: lips, the two
// walls from the bottom lips' underside to the flange top, and the flange
// between the walls.
TEST_F(OpenProfileTest, OutlineIsClosedAndGivesBackTheTorsionConstant) {
  for (const Params& params : {Params{1, 1, 1, 1, 1, 1, 1}, Params{8, 8, 8, 8, 120, 120, 120},
                               Params{2, 5, 7, 3, 45, 90, 13}, Params{6, 3, 1, 4, 77, 12, 100}}) {
    SCOPED_TRACE(params.p5);
    const Written w = Variant(19, params, 3);
    const std::vector<Vertex> outline =
        PathVertices(Between(w.main, "linewidth0.3pt}%\n", "\\spe%"));
    ASSERT_EQ(outline.size(), 29u);
    EXPECT_TRUE(StrokesWithinVariantBox(w.main, 170));
    EXPECT_EQ(outline.front().x, outline.back().x);
    EXPECT_EQ(outline.front().y, outline.back().y);
    for (const Vertex& v : outline) {  // the 170 x 90 frame the profile is fitted to
      EXPECT_TRUE(v.x >= 0 && v.x <= 170.005 && v.y >= 0 && v.y <= 90.005) << v.x << " " << v.y;
    }

    // Back to mm: the points are fitted with DimScale picture units per mm and
    // printed to two decimals; every size of the profile is a whole mm.
    auto x = [&](int i) { return outline[i - 1].x / DimScale; };
    auto y = [&](int i) { return outline[i - 1].y / DimScale; };
    auto len = [](double d) { return std::round(std::abs(d)); };
    const double lips = len(x(5) - x(6)) + len(x(2) - x(1)) + len(x(26) - x(25)) +
                        len(x(22) - x(21)) + len(x(8) - x(7)) + len(y(11) - y(10)) +
                        len(y(15) - y(14)) + len(x(18) - x(17));
    const double walls = len(y(13) - y(3)) + len(y(17) - y(23));
    const double flange = len(x(14) - x(13));
    const double jd = (lips + walls + flange) / 3;

    const OpenProfile p = OpenProfileFromParams();
    EXPECT_NEAR(jd, p.torsionConstant, 1e-9);
    const double g = 0.7e11 / (2 * 1.3);
    EXPECT_NEAR(p.twistPerLength, 1e12 / (g * jd), 1e-9 * p.twistPerLength);
    EXPECT_EQ(w.ans, "3&" + Str(jd, 6, 3) + "&" + Str(1e12 / (g * jd), 6, 3));
  }
}

// The wall thickness marks are short I-shaped strokes; a "1" close beside one
// reads as "11". Each mark's nearest number is its "1", 2pt clear of it.
TEST_F(OpenProfileTest, ThicknessNumbersStandClearOfTheirMarks) {
  struct Box {
    double x0, y0, x1, y1;
  };
  // Boxes apart by this much along x or y; negative when they overlap.
  auto gap = [](const Box& a, const Box& b) {
    return std::max(std::max(a.x0 - b.x1, b.x0 - a.x1), std::max(a.y0 - b.y1, b.y0 - a.y1));
  };
  for (const Params& params : {Params{1, 1, 1, 1, 1, 1, 1}, Params{4, 2, 7, 5, 81, 82, 119},
                               Params{2, 5, 7, 3, 45, 90, 13}, Params{6, 3, 1, 4, 77, 12, 100}}) {
    SCOPED_TRACE(params.p5);
    const Written w = Variant(19, params, 1, 5);
    const std::vector<Vertex> v = PathVertices(Between(w.main, "linewidth0.3pt}%\n", "\\spe%"));
    ASSERT_EQ(v.size(), 29u);
    // The marks stand 6 units right of point 2 and left of point 8, ticks 1 unit either side.
    const Box marks[] = {{v[1].x + 5, v[3].y, v[1].x + 7, v[4].y},
                         {v[7].x - 7, v[7].y, v[7].x - 5, v[8].y}};

    // A \scriptsize digit of the 12pt text is 4pt wide and 5.3pt high over its baseline.
    const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\scriptsize (\d+)\})");
    std::vector<std::pair<Box, std::string>> numbers;
    for (std::sregex_iterator it(w.main.begin(), w.main.end(), put), end; it != end; ++it) {
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      const std::string text = (*it)[3];
      numbers.push_back({{x, y, x + 4.0 * static_cast<double>(text.size()), y + 5.3}, text});
    }
    for (const Box& mark : marks) {
      ASSERT_FALSE(numbers.empty());
      const auto nearest = std::min_element(numbers.begin(), numbers.end(), [&](auto& a, auto& b) {
        return gap(a.first, mark) < gap(b.first, mark);
      });
      EXPECT_EQ(nearest->second, "1");
      EXPECT_GE(gap(nearest->first, mark), 2 - 0.01) << nearest->first.x0 << " " << nearest->first.y0;
    }
  }
}

}  // namespace
