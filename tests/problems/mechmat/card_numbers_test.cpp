// Answer-card numbers of problems 9 and 13 of the "Механика материалов" tab
// stand by their own ordinate's end and on the side of the axis it runs
// to: variants of fresh sets where a joint's value stood over another bar
// and a jump's value across the axis from its ordinate.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class CardNumbersTest : public StateTest {};

TEST_F(CardNumbersTest, StandByTheirOwnOrdinateOnItsSide) {
  struct Case {
    int problem, level;
    MechParams p;
    const char* number;
    double footX, footY, endX, endY;  // the ordinate, from the bar's axis
  } const cases[] = {
      // Problem 13: the vertical bar's value at the joint, its ordinate
      // running left along the horizontal bar; the bars' other values.
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "43.31", 58.95, 11.05, 46.74, 11.05},
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "23.95", 58.95, 33.16, 52.2, 33.16},
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "37.40", 58.95, 56.76, 69.49, 56.76},
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "59.82", 22.38, 11.05, 22.38, -5.8},
      // Problem 9: the moment's jump, both its values above the axis; a
      // negative shear at a jump below it.
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "33.4", 120.98, 0, 120.98, 1.76},
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "123.4", 120.98, 0, 120.98, 6.5},
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "-39.2", 136.96, 0, 136.96, -10.27},
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "107.3", 68.48, 0, 68.48, 28.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number));
    MechHead(c.problem, c.level);
    const std::string ans = MechVariant(c.problem, c.p).ans;
    const std::string put = std::string("{\\scriptsize ") + c.number + "}";
    const std::vector<PictureText> texts = PictureTexts(ans, 1);
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const PictureText& t) {
      return t.put.size() >= put.size() && t.put.compare(t.put.size() - put.size(), put.size(), put) == 0;
    });
    ASSERT_NE(it, texts.end()) << ans;
    PlaceBox box = it->glyphs.front();
    for (const PlaceBox& g : it->glyphs) {
      box = {std::min(box.x0, g.x0), std::min(box.y0, g.y0), std::max(box.x1, g.x1),
             std::max(box.y1, g.y1)};
    }
    // Within a text height of its end...
    const double dx = std::max({box.x0 - c.endX, 0.0, c.endX - box.x1}),
                 dy = std::max({box.y0 - c.endY, 0.0, c.endY - box.y1});
    EXPECT_LE(std::hypot(dx, dy), 4) << it->put;
    // ...and wholly on the side of the axis the ordinate runs to.
    const double len = std::hypot(c.endX - c.footX, c.endY - c.footY);
    const double ux = (c.endX - c.footX) / len, uy = (c.endY - c.footY) / len;
    const double reach = std::min(ux * (ux > 0 ? box.x0 : box.x1) - ux * c.footX, 0.0) +
                         std::min(uy * (uy > 0 ? box.y0 : box.y1) - uy * c.footY, 0.0);
    EXPECT_GE(reach, -0.5) << it->put;
  }
}

}  // namespace
