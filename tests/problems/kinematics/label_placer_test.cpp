// Point letters of the mechanism figures: a letter moved from its drawn
// place keeps inside its picture, where no heading or neighbouring text
// stands over it.
#include "problems/kinematics/label_placer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>

#include "figures/arcs.h"
#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/writers.h"
#include "tests/test_support.h"

namespace {

class LabelPlacerTest : public StateTest {};

// Point 1 at (x, 15) in a picture 40 by 30, with a bar from the left ending
// on it and a bar up and down through it; its letter A drawn left of it, on
// the bar; `within` (when x1 > 0) the area a moved letter keeps within.
// Returns where A was put, as its box.
PlaceBox LetterBesideTwoBars(double x, double from, PlaceBox within = {}) {
  PointX[1] = x, PointY[1] = 15;
  BeginPicture(40, 30, 0, 0);
  DrawLine(from, 15, x, 15);
  DrawLine(x, 0, x, 30);
  LabelPlacer letters;
  if (within.x1 > 0) letters.Within(within.x0, within.y0, within.x1, within.y1);
  letters.Label("$A$", 1, -9, -3);
  letters.Flush();
  EndPicture();
  std::smatch m;
  const std::string& main = TexFile.Text();
  if (!std::regex_search(main, m, std::regex(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize [^{}]*\{\$A\$\}\})"))) {
    ADD_FAILURE() << main;
    return {};
  }
  return ShapeOfPutText("\\scriptsize $A$").Moved(std::stod(m[1]), std::stod(m[2])).Bounds();
}

TEST_F(LabelPlacerTest, AMovedLetterKeepsInsideItsPicture) {
  // Point 1 near the picture's right edge, with bars along its left and up
  // and down: the drawn place (left) is on a bar, the place right of it
  // free but past the edge, the upper left free and inside.
  const PlaceBox b = LetterBesideTwoBars(37, 10);
  const std::string& main = Main();
  EXPECT_GE(b.x0, 0);
  EXPECT_LE(b.x1, 40);
  EXPECT_GE(b.y0, 0);
  EXPECT_LE(b.y1, 30);
  // And off both bars.
  EXPECT_TRUE(b.y0 > 15 || b.y1 < 15) << main;
  EXPECT_TRUE(b.x1 < 37) << main;
}

// Where the text `text` was put in the picture: its box.
PlaceBox PutBox(const std::string& main, const std::string& text, const std::string& shape) {
  std::smatch m;
  const std::regex put(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize [^{}]*)" + text);
  if (!std::regex_search(main, m, put)) {
    ADD_FAILURE() << text << " not put in " << main;
    return {};
  }
  return ShapeOfPutText(shape).Moved(std::stod(m[1]), std::stod(m[2])).Bounds();
}

// Whether the figure's ink reaches into the box.
bool Touched(const FreePlaceFinder& ink, const PlaceBox& b) {
  TextShape shape;
  shape.glyphs.push_back(b);
  return ink.CostParts(shape, 0, 0).Touched();
}

TEST_F(LabelPlacerTest, AnAngleKeptClearLeavesAnOpeningABarCrosses) {
  // A 45° arc of radius 10 about (20, 20); a bar crosses the opening just
  // past the arc, right through the value's drawn place.
  BeginPicture(60, 50, 0, 0);
  DrawLine(21, 20, 34, 20);
  DrawLine(31, 5, 31, 45);
  LabelPlacer marks;
  marks.KeepAnglesClear();
  marks.ArcWithText("$\\alpha$", 1, 20, 20, 0, std::numbers::pi / 4, 10);
  marks.Flush();
  EndPicture();
  const std::string& main = Main();
  const PlaceBox b = PutBox(main, R"(\$\\alpha\$)", "\\scriptsize $\\alpha$");
  FreePlaceFinder ink;
  ink.Stroke(21, 20, 34, 20);
  ink.Stroke(31, 5, 31, 45);
  ink.Arc(20, 20, 10, 0, std::numbers::pi / 4);
  EXPECT_FALSE(Touched(ink, b)) << main;
  // Still by its arc: inside it, or on a leader a few units off it.
  EXPECT_LT(std::hypot((b.x0 + b.x1) / 2 - 20, (b.y0 + b.y1) / 2 - 20), 22) << main;
}

TEST_F(LabelPlacerTest, AFigureDrawnPastItsBoxLetsALetterMoveThere) {
  // Point 1 well beyond the picture's right edge: every clear place near it
  // is past the box, within the figure.
  const PlaceBox b = LetterBesideTwoBars(52, 20, {0, 0, 58, 30});
  const std::string& main = Main();
  FreePlaceFinder ink;
  ink.Stroke(20, 15, 52, 15);
  ink.Stroke(52, 0, 52, 30);
  EXPECT_FALSE(Touched(ink, b)) << main;
  EXPECT_LE(b.x1, 58) << main;
}

}  // namespace
