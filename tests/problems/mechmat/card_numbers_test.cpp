// Answer-card numbers of problems 9 and 13 of the "Механика материалов" tab
// stand by their own ordinate's end and on the side of the axis it runs
// to: variants of fresh sets where a joint's value stood over another bar,
// a jump's value across the axis from its ordinate or crossed by the
// outline, and two values of one joint stacked, told apart by colour only.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class CardNumbersTest : public StateTest {};

PlaceBox BoxOf(const PictureText& t) {
  PlaceBox box = t.glyphs.front();
  for (const PlaceBox& g : t.glyphs) {
    box = {std::min(box.x0, g.x0), std::min(box.y0, g.y0), std::max(box.x1, g.x1),
           std::max(box.y1, g.y1)};
  }
  return box;
}

double Distance(const PlaceBox& box, double x, double y) {
  return std::hypot(std::max({box.x0 - x, 0.0, x - box.x1}),
                    std::max({box.y0 - y, 0.0, y - box.y1}));
}

// The card's number written as `number`, its box, and the start of the
// leader drawn with it ("\mt{x}{y}" right after the text), if any.
struct CardNumber {
  PictureText text;
  PlaceBox box;
  bool leader = false;
  double leaderX = 0, leaderY = 0;
};

CardNumber FindNumber(const std::string& ans, const std::string& number) {
  const std::string put = std::string("{\\scriptsize ") + number + "}";
  const std::vector<PictureText> texts = PictureTexts(ans, 1);
  const auto it = std::find_if(texts.begin(), texts.end(), [&](const PictureText& t) {
    return t.put.size() >= put.size() &&
           t.put.compare(t.put.size() - put.size(), put.size(), put) == 0;
  });
  CardNumber n;
  if (it == texts.end()) return n;
  n.text = *it;
  n.box = BoxOf(*it);
  const std::size_t at = ans.find(it->put);
  const std::string mt = "\\mt{";
  if (at != std::string::npos && ans.compare(at + it->put.size(), mt.size(), mt) == 0) {
    n.leader = true;
    const char* p = ans.c_str() + at + it->put.size() + mt.size();
    char* end = nullptr;
    n.leaderX = std::strtod(p, &end);
    n.leaderY = std::strtod(end + 2, nullptr);
  }
  return n;
}

TEST_F(CardNumbersTest, StandByTheirOwnOrdinateOnItsSide) {
  struct Case {
    int problem, level;
    MechParams p;
    const char* number;
    double footX, footY, endX, endY;  // the ordinate, from the bar's axis
    bool leader;                      // on a leader from its end, else within a text height of it
  } const cases[] = {
      // Problem 13: the vertical bar's value at the joint, its ordinate
      // running left along the horizontal bar; the bars' other values.
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "43.31", 58.95, 11.05, 46.74, 11.05, false},
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "23.95", 58.95, 33.16, 52.2, 33.16, false},
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "37.40", 58.95, 56.76, 69.49, 56.76, false},
      {13, 2, {3, 3, 2, 1, 2, 3, 59}, "59.82", 22.38, 11.05, 22.38, -5.8, false},
      // Problem 9: the moment's jump, both its values above the axis (the
      // right one, under the outline, on a leader); a negative shear at a
      // jump below it.
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "33.4", 120.98, 0, 120.98, 1.76, true},
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "123.4", 120.98, 0, 120.98, 6.5, false},
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "-39.2", 136.96, 0, 136.96, -10.27, false},
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, "107.3", 68.48, 0, 68.48, 28.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number));
    MechHead(c.problem, c.level);
    const std::string ans = MechVariant(c.problem, c.p).ans;
    const CardNumber n = FindNumber(ans, c.number);
    ASSERT_FALSE(n.text.glyphs.empty()) << ans;
    const PlaceBox& box = n.box;
    EXPECT_EQ(n.leader, c.leader) << n.text.put;
    if (c.leader) {
      EXPECT_NEAR(n.leaderX, c.endX, 0.01);
      EXPECT_NEAR(n.leaderY, c.endY, 0.01);
    } else {
      EXPECT_LE(Distance(box, c.endX, c.endY), 5.2) << n.text.put;
    }
    // Wholly on the side of the axis the ordinate runs to.
    const double len = std::hypot(c.endX - c.footX, c.endY - c.footY);
    const double ux = (c.endX - c.footX) / len, uy = (c.endY - c.footY) / len;
    const double reach = std::min(ux * (ux > 0 ? box.x0 : box.x1) - ux * c.footX, 0.0) +
                         std::min(uy * (uy > 0 ? box.y0 : box.y1) - uy * c.footY, 0.0);
    EXPECT_GE(reach, -0.5) << n.text.put;
  }
}

// Two values that meet at one joint, or at one jump, each read as their
// own on a black-and-white print: nearer their own ordinate's end than the
// other's, not stacked in one column, the right value of a jump right of it
// and clear of its own outline.
TEST_F(CardNumbersTest, ValuesOfOneJointOrJumpReadApart) {
  struct Case {
    int problem, level;
    MechParams p;
    const char* number[2];
    double endX[2], endY[2];
  } const cases[] = {
      // Problem 13: the vertical bar's value at the joint (ordinate left
      // along the horizontal bar) and the left bar's (a short one, up).
      {13, 2, {3, 3, 2, 2, 2, 4, 52}, {"5.25", "2.90"}, {53.97, 58.95}, {0, 2.74}},
      // Problem 9: the moment's jump, 123.4 over 33.4, both above the axis.
      {9, 1, {3, 6, 3, 5, 4, 1, 2}, {"123.4", "33.4"}, {120.98, 120.98}, {6.5, 1.76}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number[0]) + " and " + c.number[1]);
    MechHead(c.problem, c.level);
    const std::string ans = MechVariant(c.problem, c.p).ans;
    CardNumber n[2];
    for (int k = 0; k < 2; ++k) {
      n[k] = FindNumber(ans, c.number[k]);
      ASSERT_FALSE(n[k].text.glyphs.empty()) << ans;
    }
    const bool jump = c.endX[0] == c.endX[1];
    for (int k = 0; k < 2; ++k) {
      if (jump) {
        // Each on its side of the jump; the other end is near either.
        EXPECT_TRUE(k == 0 ? n[k].box.x1 <= c.endX[0] + 0.5 : n[k].box.x0 >= c.endX[0] - 0.5)
            << n[k].text.put;
      } else {
        EXPECT_LT(Distance(n[k].box, c.endX[k], c.endY[k]),
                  Distance(n[k].box, c.endX[1 - k], c.endY[1 - k]))
            << n[k].text.put;
      }
    }
    // Not one over the other: boxes sharing most of their width stand more
    // than a text height apart.
    const PlaceBox &a = n[0].box, &b = n[1].box;
    const double shared = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const double narrower = std::min(a.x1 - a.x0, b.x1 - b.x0);
    const double gap = std::max(a.y0, b.y0) - std::min(a.y1, b.y1);
    EXPECT_FALSE(shared > narrower / 2 && gap < a.y1 - a.y0)
        << n[0].text.put << " " << n[1].text.put;
  }
  // The jump's right value clear of the outline that rises from its end.
  MechHead(9, 1);
  const CardNumber n = FindNumber(MechVariant(9, {3, 6, 3, 5, 4, 1, 2}).ans, "33.4");
  for (int s = 0; s <= 100; ++s) {
    const double x = 120.98 + (136.96 - 120.98) * s / 100, y = 1.76 + (8.25 - 1.76) * s / 100;
    EXPECT_GT(Distance(n.box, x, y), 0) << n.text.put << " at " << x;
  }
}

// A crowded card whose values meet the picture's bottom on leaders: three
// values of problem 10's shear force diagram (a jump, −12.1 over −37.9, and
// −61.9 at the next support) stood with two of them 3pt apart on the
// bottom line, read as one number «−12.1 −37.9».
TEST_F(CardNumbersTest, ValuesOnLeadersToTheCardsEdgeReadApart) {
  MechHead(10, 9);
  const std::string ans = MechVariant(10, {4, 5, 5, 3, 1, 3, 3}).ans;
  for (const char* number : {"-12.1", "-37.9", "-61.9"}) {
    EXPECT_FALSE(FindNumber(ans, number).text.glyphs.empty()) << number;
  }
  // The shear force card alone (the moment card stands beside it), drawn
  // at 0.6pt to the unit.
  const std::size_t at = ans.rfind("\\begin{picture}", ans.find("{\\scriptsize -37.9}"));
  ASSERT_NE(at, std::string::npos);
  const std::string card = ans.substr(at, ans.find("\\end{picture}", at) - at);
  EXPECT_EQ(TextsReadingAsOne(card, 0.6), "");
}

}  // namespace
