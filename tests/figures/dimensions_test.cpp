// Golden texts of single dimensions and dimension chains.
#include "figures/dimensions.h"

#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/texout/writers.h"
#include "tests/test_support.h"

namespace {

// Each test draws through the global state and compares the text gathered in Main() with a golden
// string. The fixture's scale of 10 turns drawing units into printed numbers, so an end distance
// of 40 prints as 4. StateTest::SetUp runs first, so the scale set here is the one the tests see.
class DimensionsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    DimScale = 10;
  }
  // Points 1..4 at x 0, 0, 30, 50 and y 0, 20, 20, 0.
  static void FourPoints() {
    // The points are stored from index 1. Points 1 and 2 share an x, points 2 and 3 share a y, and
    // so do 1 and 4, so a chain has to merge equal coordinates: x leaves 0, 30, 50 and y leaves 0,
    // 20.
    const double xs[] = {0, 0, 30, 50}, ys[] = {0, 20, 20, 0};
    for (int i = 1; i <= 4; ++i) PointX[i] = xs[i - 1], PointY[i] = ys[i - 1];
  }
};

TEST_F(DimensionsTest, Horizontal) {
  // The number is (50 - 10) / 10 = 4, put three units left of the middle 30 and two above the line
  // at -8.
  DrawHorizontalDimension(10, 50, -8);
  EXPECT_TEXT_EQ(
      R"(\mt{10}{-7}\pp{10}{-9}\mt{50}{-7}\pp{50}{-9}\mt{10}{-8}\pp{50}{-8}\put(27,-6){\scriptsize 4})",
      Main());
}

// The plain dimensions write nothing when both ends coincide. The labelled one still writes its
// ticks, a line of no length and the label, because its text does not depend on the distance.
TEST_F(DimensionsTest, EqualEnds) {
  DrawHorizontalDimension(20, 20, 0);
  DrawVerticalDimension(1, 5, 5, 2);
  EXPECT_EQ(Main(), "");
  DrawHorizontalDimensionLabeled("$l$", 20, 20, 0);
  EXPECT_TEXT_EQ(
      R"(\mt{20}{1}\pp{20}{-1}\mt{20}{1}\pp{20}{-1}\mt{20}{0}\pp{20}{0}\put(17,2){\scriptsize \Brown{$l$}}
)",
      Main());
}

// The numbered forms print the value passed in, not the distance: 20 units at scale 10 would give
// 2, yet 1.5 is expected. All five calls add to one text, so the golden string also fixes the line
// breaks: the labelled forms end with one and the numbered forms do not. The last call draws a
// slanted line from (0, 0) to (10, 20) with level ticks.
TEST_F(DimensionsTest, NumberedAndLabeled) {
  DrawHorizontalDimensionNumber(0, 20, 5, 1.5);
  DrawVerticalDimensionLabeled("$a$", 5, 0, 30);
  DrawVerticalDimensionLabeled2("$b$", 5, 0, 30, -8);
  DrawVerticalDimensionNumber(3, 5, 0, 30, 2);
  DrawDimensionNumber3(0, 10, 0, 20, 2.5, 1, 2);
  EXPECT_TEXT_EQ(
      R"(\mt{0}{6}\pp{0}{4}\mt{20}{6}\pp{20}{4}\mt{0}{5}\pp{20}{5}\put(7,7){\scriptsize 1.5}\mt{4}{0}\pp{6}{0}\mt{4}{30}\pp{6}{30}\mt{5}{0}\pp{5}{30}\put(7,12){\scriptsize \Brown{$a$}}
\mt{4}{0}\pp{6}{0}\mt{4}{30}\pp{6}{30}\mt{5}{0}\pp{5}{30}\put(-3,12){\scriptsize \Brown{$b$}}
\mt{4}{0}\pp{6}{0}\mt{4}{30}\pp{6}{30}\mt{5}{0}\pp{5}{30}\put(8,12){\scriptsize 2}\mt{0}{0}\pp{10}{20}\mt{-1}{0}\pp{1}{0}\mt{9}{20}\pp{11}{20}\put(-3,12){\scriptsize 2.5})",
      Main());
}

TEST_F(DimensionsTest, VerticalStandsRightOfAModelAbscissa) {
  // The line stands at x 35 and its number, 30 / 10 = 3, ten units to the left of it and three
  // below the middle of the span.
  DrawVerticalDimension(1, 0, 30, 2);
  EXPECT_TEXT_EQ(R"(%
% размер по вертикали BEG
\mt{34}{0}\pp{36}{0}\mt{34}{30}\pp{36}{30}\mt{35}{0}\pp{35}{30}\put(25,12){\scriptsize 3}%
% размер по вертикали END
)",
                 Main());
}

TEST_F(DimensionsTest, BothChainsSkipEmptyGaps) {
  FourPoints();
  // The two chains have their own scales: the horizontal spans 30 and 20 are divided by 10, the
  // vertical span 20 by 5, which gives 4.
  DrawDimensionChains(4, 50, -10, 10, 10, 5, 1);
  EXPECT_TEXT_EQ(R"(%RAZMeR%begin%
\mt{0}{-10}\pp{50}{-10}\mt{0}{-10}\pp{0}{-8}\mt{30}{-10}\pp{30}{-8}\mt{50}{-10}\pp{50}{-8}\put(13,-8){\scriptsize 3}\put(38,-8){\scriptsize 2}%RAZMeR Vert %begin%
\mt{60}{0}\pp{60}{20}\mt{59}{0}\pp{61}{0}\mt{59}{20}\pp{61}{20}\put(55,8){\scriptsize 4}%RAZMeR End%
)",
                 Main());
  // The shared list of distinct values is left holding the vertical chain, which is drawn last: 0
  // and 20, counted from 1. The horizontal chain would have left three values.
  EXPECT_EQ(DistinctCount, 2);
  EXPECT_EQ(DistinctValues[2], 20);
}

// Spans of 1, 1, 1 and 2 metres at the scales the frames draw them: no two
// numbers of the horizontal chain read as one ("1 1"), and each stays over
// its own span.
// Also in a picture a bold group opened before (a statics figure's spans
// 5, 1, 2, 1, 1 m): its numbers are wider, and the second of a pair with no
// room to go a word space right or a line up (a bar over it) stands as far
// right as its span allows.
TEST_F(DimensionsTest, ShortSpansInARowReadApart) {
  struct Case {
    double scale;
    std::vector<double> xs;
    bool bold;
  } const cases[] = {{6.2, {0, 1, 2, 3, 5}, false},
                     {8.0, {0, 1, 2, 3, 5}, false},
                     {9.29, {0, 1, 2, 3, 5}, false},
                     {9.286, {0, 5, 6, 8, 9, 10}, true}};
  for (const Case& c : cases) {
    const double scale = c.scale;
    const std::vector<double>& xs = c.xs;
    const int n = static_cast<int>(xs.size());
    SCOPED_TRACE(::testing::Message() << scale << (c.bold ? " bold" : ""));
    DimScale = scale;
    // The points lie on one level, so only the horizontal chain has spans. At scale 6.2 they stand
    // at 0, 6.2, 12.4, 18.6 and 31.
    for (int i = 1; i <= n; ++i) PointX[i] = xs[i - 1] * scale, PointY[i] = 0;
    // Main() keeps the text of the earlier cases, so the start of this one is remembered and cut
    // out below.
    const std::size_t from = Main().size();
    if (c.bold) {
      TexWriteLn("{\\small{\\bf\\par\\noindent");
      BeginPicture(110, 99, -20, -10);
      DrawLine(0, 3, 100, 3);  // a bar over the chain: no line up for a number
    }
    DrawDimensionChains(n, 50, -10, 10, scale, scale, 1);
    if (c.bold) {
      EndPicture();
      TexWriteLn("}}");
    }
    const std::string text = Main().substr(from);
    // Cut before the vertical chain, so that its text cannot add to the numbers counted here.
    const std::string chain = text.substr(0, text.find("%RAZMeR Vert"));
    std::vector<std::vector<SetGlyph>> numbers;
    std::vector<double> xsPut;
    // The groups are x, y and the content up to the first closing brace, which is enough for
    // numbers that hold no braces of their own.
    const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{([^}]*)\})");
    for (auto it = std::sregex_iterator(chain.begin(), chain.end(), put); it != std::sregex_iterator(); ++it) {
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      const TextShape shape = ShapeOfPutText((*it)[3].str(), 1, {12, c.bold}).Moved(x, y);
      std::vector<SetGlyph> glyphs;
      for (std::size_t g = 0; g < shape.glyphs.size(); ++g) glyphs.push_back(shape.Glyph(g, 1));
      numbers.push_back(glyphs);
      xsPut.push_back(x);
    }
    // One number per span. The assertion stops the test on a mismatch, since the loop below
    // indexes xs by the same count.
    ASSERT_EQ(numbers.size(), xs.size() - 1) << chain;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      EXPECT_GT(xsPut[k], xs[k] * scale) << k;
      EXPECT_LT(xsPut[k], xs[k + 1] * scale) << k;
      if (k > 0) {
        EXPECT_FALSE(TextsRunTogether(numbers[k - 1], numbers[k])) << k;
      }
    }
  }
}

// The same horizontal chain as in the pair of chains above, but without the marker comments around
// it.
TEST_F(DimensionsTest, HorizontalChainFromZero) {
  FourPoints();
  DrawHorizontalDimensionChain(4, -10, 10);
  EXPECT_TEXT_EQ(
      R"(\mt{0}{-10}\pp{50}{-10}\mt{0}{-10}\pp{0}{-8}\mt{30}{-10}\pp{30}{-8}\mt{50}{-10}\pp{50}{-8}\put(13,-8){\scriptsize 3}\put(38,-8){\scriptsize 2})",
      Main());
}

// Ticks stand at the distinct PointX values 0, 30, 50, while the numbers are differences of the
// distinct model values 0, 1.5, 4. The first span therefore prints 1.5, not 30 / 10 = 3.
TEST_F(DimensionsTest, ChainPairPrintsModelDifferences) {
  FourPoints();
  RealArray model;
  model[1] = 0, model[2] = 0, model[3] = 1.5, model[4] = 4;
  DrawDimensionChainPair(model, 4, -10);
  EXPECT_TEXT_EQ(
      R"(\mt{0}{-10}\pp{50}{-10}\mt{0}{-10}\pp{0}{-8}\mt{30}{-10}\pp{30}{-8}\mt{50}{-10}\pp{50}{-8}\put(13,-8){\scriptsize 1.5}\put(38,-8){\scriptsize 2.5})",
      Main());
}

// Two model values give one span, though PointX has three distinct values. The base line ends at
// 30 as well, so no stretch is left without a number.
TEST_F(DimensionsTest, ChainPairWithFewerModelValuesStopsAtThem) {
  FourPoints();
  RealArray model;
  model[1] = 0, model[2] = 0, model[3] = 2, model[4] = 2;  // two distinct values
  DrawDimensionChainPair(model, 4, -10);
  EXPECT_TEXT_EQ(
      R"(\mt{0}{-10}\pp{30}{-10}\mt{0}{-10}\pp{0}{-8}\mt{30}{-10}\pp{30}{-8}\put(13,-8){\scriptsize 2})",
      Main());
}

}  // namespace
