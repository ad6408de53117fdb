// Numbers of an answer card placed clear of its ink: a number on a stroke or
// on a letter the card writes moves off it, two numbers at one point part,
// the picture's top and bottom (and on request its sides) hold, colours wrap
// each number, and nothing is held outside a placement.
#include "figures/anslabels.h"

#include <string>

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
      // not clear it, three quarters of its width to the left does.
      {"on a stroke: moves aside",
       [] {
         DrawLineAns(12, 0, 12, 30);
         PutNumberAnsOpt(10, 10, 5);
       },
       "\\put(6.85,10){\\scriptsize 5}"},
      {"two at one point: the second moves a line down",
       [] {
         PutNumberAnsOpt(10, 10, 5);
         PutNumberAnsOpt(10, 10, 7);
       },
       "\\put(10,10){\\scriptsize 5}\\put(10,3.5){\\scriptsize 7}"},
      // The picture's top is at 20: a number put at 19 comes down below it.
      {"under the picture's top", [] { PutNumberAnsOpt(10, 19, 5); },
       "\\put(10,14.67){\\scriptsize 5}"},
      // A letter the card writes itself (a force's) is kept clear of too.
      {"on a written letter: moves off it",
       [] {
         NoteAnsText(9, 8, 17, 16);
         PutNumberAnsOpt(10, 10, 5);
       },
       "\\put(10,1.33){\\scriptsize 5}"},
      // The picture's left side is at -10: past it by default, inside on request.
      {"past the left side: stays", [] { PutNumberAnsOpt(-12, 0, 5); },
       "\\put(-12,0){\\scriptsize 5}"},
      {"past the left side, within the width: comes in", [] { PutNumberAnsOpt(-12, 0, 5); },
       "\\put(-9.9,0){\\scriptsize 5}", true},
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

TEST_F(AnsLabelsTest, ColourWrapsEachNumberAndPlainWritingResumes) {
  BeginPictureAns(40, 40, -10, -20);
  BeginAnsLabelPlacement();
  SetAnsLabelColour("\\Red");
  PutNumberOrZeroAns(0, 0, 1.5);
  SetAnsLabelColour("");
  HoldAnsLabel("{\\large$M$}", 20, 0, 3);
  EXPECT_TRUE(AnsLabelPlacementActive());
  EndAnsLabelPlacement();
  EXPECT_FALSE(AnsLabelPlacementActive());
  PutNumberAnsOpt(0, -10, 2);
  EXPECT_NE(Ans().find("\\Red{\\put(0,0){\\scriptsize 1.50}}\\put(20,0){\\large$M$}"
                       "\\put(0,-10){\\scriptsize 2}"),
            std::string::npos)
      << Ans();
}

}  // namespace
