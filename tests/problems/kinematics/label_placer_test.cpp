// Point letters of the mechanism figures: a letter moved from its drawn
// place keeps inside its picture, where no heading or neighbouring text
// stands over it.
#include "problems/kinematics/label_placer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/writers.h"
#include "tests/test_support.h"

namespace {

class LabelPlacerTest : public StateTest {};

TEST_F(LabelPlacerTest, AMovedLetterKeepsInsideItsPicture) {
  // Point 1 near the picture's right edge, with bars along its left and up
  // and down: the drawn place (left) is on a bar, the place right of it
  // free but past the edge, the upper left free and inside.
  PointX[1] = 37, PointY[1] = 15;
  BeginPicture(40, 30, 0, 0);
  DrawLine(10, 15, 37, 15);
  DrawLine(37, 0, 37, 30);
  LabelPlacer letters;
  letters.Label("$A$", 1, -9, -3);
  letters.Flush();
  EndPicture();
  std::smatch m;
  const std::string& main = Main();
  ASSERT_TRUE(std::regex_search(main, m, std::regex(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize [^{}]*\{\$A\$\}\})")));
  const PlaceBox b =
      ShapeOfPutText("\\scriptsize $A$").Moved(std::stod(m[1]), std::stod(m[2])).Bounds();
  EXPECT_GE(b.x0, 0);
  EXPECT_LE(b.x1, 40);
  EXPECT_GE(b.y0, 0);
  EXPECT_LE(b.y1, 30);
  // And off both bars.
  EXPECT_TRUE(b.y0 > 15 || b.y1 < 15) << main;
  EXPECT_TRUE(b.x1 < 37) << main;
}

}  // namespace
