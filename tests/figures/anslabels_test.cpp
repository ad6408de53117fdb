// Numbers of an answer card placed clear of its ink: a number on a stroke or
// on a letter the card writes moves off it, two numbers at one point part,
// the picture's top and bottom (and on request its sides) hold, a bar's
// number keeps on its side of the bar and nearer it than another bar, an
// ordinate's number by its end and on its side, colours wrap each number,
// and nothing is held outside a placement.
#include "figures/anslabels.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "tests/test_support.h"

namespace {

class AnsLabelsTest : public StateTest {};

TEST_F(AnsLabelsTest, NumbersKeepOffStrokesAndEachOther) {
  struct Case {
    const char* what;
    void (*draw)();
    const char* expected;
    bool withinWidth = false;
  } const cases[] = {
      {"free: stays", [] { PutNumberAnsOpt(10, 10, 5); }, "\\put(10,10){\\scriptsize 5}"},
      // A vertical stroke through the number's box: moving up or down does
      // not clear it; a width to the left does, and keeps the number by the
      // point it was put at.
      {"on a stroke: moves aside",
       [] {
         DrawLineAns(12, 0, 12, 30);
         PutNumberAnsOpt(10, 10, 5);
       },
       "\\put(5.76,10){\\scriptsize 5}"},
      {"two at one point: the second moves a line down",
       [] {
         PutNumberAnsOpt(10, 10, 5);
         PutNumberAnsOpt(10, 10, 7);
       },
       "\\put(10,10){\\scriptsize 5}\\put(10,3.13){\\scriptsize 7}"},
      // Put against the first, the second would stand half a point off it
      // and read as one number with it ("62"): it keeps a space off.
      {"two side by side: a space between",
       [] {
         PutNumberAnsOpt(10, 10, 6);
         PutNumberAnsOpt(14.7, 10, 2);
       },
       "\\put(10,10){\\scriptsize 6}\\put(15.76,4.85){\\scriptsize 2}"},
      // The picture's top is at 20: a number put at 19 comes down below it.
      {"under the picture's top", [] { PutNumberAnsOpt(10, 19, 5); },
       "\\put(10,13.85){\\scriptsize 5}"},
      // A letter the card writes itself (a force's) is kept clear of too.
      {"on a written letter: moves off it",
       [] {
         NoteAnsText(9, 8, 17, 16);
         PutNumberAnsOpt(10, 10, 5);
       },
       "\\put(10,1.41){\\scriptsize 5}"},
      // The picture's left side is at -10: past it by default, inside on
      // request, by half a word space (a card set beside it may have a
      // text at its edge too).
      {"past the left side: stays", [] { PutNumberAnsOpt(-12, 0, 5); },
       "\\put(-12,0){\\scriptsize 5}"},
      {"past the left side, within the width: comes in", [] { PutNumberAnsOpt(-12, 0, 5); },
       "\\put(-6.7,0){\\scriptsize 5}", true},
      // The value of the bar along y = 0, put above it under a stroke: it
      // stays above, off the stroke, though below the bar is nearer free.
      {"a bar's value keeps on its side",
       [] {
         SetAnsLabelBar(0, 0, 30, 0);
         DrawLineAns(0, 3, 30, 3);
         PutNumberAnsOpt(10, 1.5, 5);
       },
       "\\put(10,4.93){\\scriptsize 5}"},
      // The value of the vertical bar at the joint, put left of it over the
      // horizontal bar's end: it rises beside its own bar, on its side, until
      // it stands clearly nearer it than the other bar.
      {"a value keeps nearer its own bar",
       [] {
         SetAnsLabelBar(0, 0, -30, 0);
         SetAnsLabelBar(0, 0, 0, 30);
         DrawLineAns(-30, 0, 0, 0);
         DrawLineAns(0, 0, 0, 30);
         PutNumberAnsOpt(-6, -1, 5);
       },
       "\\put(-6,4.15){\\scriptsize 5}"},
      // A value put across the axis from its ordinate (up to (10, 8)) comes
      // back to the ordinate's side, by its end.
      {"a value keeps on its ordinate's side of the axis",
       [] {
         DrawLineAns(-10, 0, 30, 0);
         DrawLineAns(10, 0, 10, 8);
         SetAnsLabelOrdinate(10, 0, 10, 8, 30, 8);
         PutNumberAnsOpt(12, -7, 5);
       },
       "\\put(12,1.59){\\scriptsize 5}"},
      // A jump at x = 10 from 8 down to 3: each value by its own end, the
      // left one left of the jump, the right one right of it, clear of its
      // line rather than on a leader.
      {"the two values of a jump by their own ends",
       [] {
         DrawLineAns(-10, 0, 30, 0);
         DrawLineAns(-10, 8, 10, 8);
         DrawLineAns(10, 8, 10, 3);
         DrawLineAns(10, 3, 30, 3);
         SetAnsLabelOrdinate(10, 0, 10, 8, -10, 8);
         PutNumberAnsOpt(3, 12, 8);
         SetAnsLabelOrdinate(10, 0, 10, 3, 30, 3);
         PutNumberAnsOpt(3, 12, 3);
       },
       "\\put(4.06,10.28){\\scriptsize 8}\\put(13.18,4.5){\\scriptsize 3}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswersFile.OpenMemory();
    BeginPictureAns(40, 40, -10, -20);
    const std::size_t mark = AnswersFile.Mark();
    BeginAnsLabelPlacement(c.withinWidth);
    c.draw();
    const std::size_t held = AnswersFile.Text().size();
    EndAnsLabelPlacement();
    const std::string labels = AnswersFile.Text().substr(held);
    EXPECT_EQ(labels, c.expected);
    EXPECT_EQ(AnswersFile.Text().substr(mark, held - mark).find("\\put"), std::string::npos);
  }
}

// Where every place beside an ordinate's end is either touched by ink or
// nearer another ordinate's end, the value takes neither: it goes where it
// is clear and nearest its own end (further round, across the axis, or on a
// leader). Judged by reading the written card back, not by the placement's
// own costs.
TEST_F(AnsLabelsTest, AValueStandsClearAndNearestItsOwnEnd) {
  struct Case {
    const char* what;
    void (*draw)();
    double ownX, ownY, otherX, otherY;  // the 5's ordinate's end, another's
    bool withinWidth = false;
  } const cases[] = {
      // Hatching left of the end at (10, 8) and a stroke over it; right of
      // it, 5 units off, the end of the next ordinate.
      {"hatched on one side, another end on the other",
       [] {
         DrawLineAns(-10, 0, 30, 0);
         for (const double x : {0.0, 2.0, 4.0, 6.0, 8.0, 10.0}) DrawLineAns(x, 0, x, 8);
         DrawLineAns(0, 8, 10, 8);
         DrawLineAns(-2, 13, 13, 13);
         DrawLineAns(15, 0, 15, 8);
         DrawLineAns(15, 8, 25, 8);
         SetAnsLabelOrdinate(10, 0, 10, 8, 0, 8);
         PutNumberAnsOpt(9, 9, 5);
         SetAnsLabelOrdinate(15, 0, 15, 8, 25, 8);
         PutNumberAnsOpt(20, 9, 7);
       },
       10, 8, 15, 8},
      // A column's diagram hatched over the picture's height and out to its
      // left side, which holds: nothing on its side is clear, so it stands
      // across the column.
      {"a cramped side: across the axis",
       [] {
         DrawLineAns(0, -20, 0, 20);
         DrawLineAns(-9, -20, -9, 20);
         for (int k = -9; k <= 9; ++k) DrawLineAns(-9, 2 * k, 0, 2 * k);
         SetAnsLabelOrdinate(0, 0, -9, 0, -9, 10);
         PutNumberAnsOpt(-12, 1, 5);
       },
       -9, 0, 100, 100, true},
      // Hatched on both sides of the column out to the left side, which
      // holds: only a leader across the hatching reaches a clear place, and
      // it is taken rather than a place the strokes touch.
      {"hatched all round: on a leader across the hatching",
       [] {
         DrawLineAns(0, -20, 0, 20);
         for (int k = -4; k <= 4; ++k) {
           if (k != 0) DrawLineAns(2 * k, -20, 2 * k, 20);
         }
         SetAnsLabelOrdinate(0, 0, -9, 0, -9, 10);
         PutNumberAnsOpt(-12, 1, 5);
       },
       -9, 0, 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswersFile.OpenMemory();
    BeginPictureAns(40, 40, -10, -20);
    BeginAnsLabelPlacement(c.withinWidth);
    c.draw();
    const std::size_t held = AnswersFile.Text().size();
    EndAnsLabelPlacement();
    EndPictureAns();
    const std::string& card = AnswersFile.Text();
    const std::string labels = card.substr(held);
    // The "5" as written, and the card's ink without it.
    double x = 0, y = 0;
    const std::size_t five = labels.find("{\\scriptsize 5}");
    ASSERT_NE(five, std::string::npos) << labels;
    const std::size_t put = labels.rfind("\\put(", five);
    ASSERT_EQ(std::sscanf(labels.c_str() + put, "\\put(%lf,%lf)", &x, &y), 2) << labels;
    std::string rest = card;
    rest.erase(held + put, five + 15 - put);
    FreePlaceFinder ink;
    ReadPictureInk(rest, rest.find("\\begin{picture}"), rest.size(), ink);
    const TextShape shape = ShapeOfPutText("\\scriptsize 5");
    EXPECT_FALSE(ink.CostParts(shape, x, y).Touched()) << labels;
    // Off a leader, the box stands nearer its own end than the other's.
    if (labels.find("\\special", put) == std::string::npos) {
      const PlaceBox b = shape.Moved(x, y).Bounds();
      EXPECT_LT(PlaceAnchor({c.ownX, c.ownY, c.ownX, c.ownY}).Distance(b),
                PlaceAnchor({c.otherX, c.otherY, c.otherX, c.otherY}).Distance(b))
          << labels;
    }
  }
}

TEST_F(AnsLabelsTest, ColourWrapsEachNumberAndPlainWritingResumes) {
  BeginPictureAns(40, 40, -10, -20);
  BeginAnsLabelPlacement();
  SetAnsLabelColour("\\Red");
  PutNumberOrZeroAns(0, 0, 1.5);
  SetAnsLabelColour("");
  HoldAnsLabel("{\\large$M$}", 20, 0);
  EXPECT_TRUE(AnsLabelPlacementActive());
  EndAnsLabelPlacement();
  EXPECT_FALSE(AnsLabelPlacementActive());
  PutNumberAnsOpt(0, -10, 2);
  // M, held on the number's line a word space off, goes below it: beside
  // it the two would read as one ("1.50 M"); the number stays.
  EXPECT_NE(Ans().find("\\Red{\\put(0,0){\\scriptsize 1.50}}\\put(20,-3.28){\\large$M$}"
                       "\\put(0,-10){\\scriptsize 2}"),
            std::string::npos)
      << Ans();
}

}  // namespace
