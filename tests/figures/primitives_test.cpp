/*
 * Runs the drawing primitives against in-memory output and compares the TeX they write, character
 * for character. Most tests are tables of cases: each case draws through a lambda, and both the
 * main file and the answer file are checked, so text sent to the wrong file fails as well. Point
 * coordinates, the label colour and the answer sign flag are globals that outlive a case, so the
 * order of the cases in a table matters. The remaining tests drive the channels directly, to pin
 * down how answer numbers avoid each other and which misuse raises RunError.
 */
#include "figures/primitives.h"

#include <functional>

#include "shell/error.h"
#include "tests/test_support.h"

namespace {

struct Case {
  const char* name;
  std::function<void()> draw;
  const char* main;
  // Left out, this still asserts something: a case that draws to the main file must leave the
  // answer file empty. Answer cases pass "" as main for the same reason.
  const char* ans = "";
};

class PrimitivesTest : public StateTest {
 protected:
  // Both files are reopened before the drawing, so a case sees its own text alone. Nothing else is
  // reset here: a global set in one lambda is still set for the next case.
  void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    c.draw();
    EXPECT_TEXT_EQ(c.main, Main());
    EXPECT_TEXT_EQ(c.ans, Ans());
  }
};

TEST_F(PrimitivesTest, PathStepsRunOnInOneLine) {
  // Values picked for rounding to two decimals with trailing zeros dropped: 7.004 becomes 7 and
  // 7.999 becomes 8, while 7.05 and 7.96 keep both digits.
  PointX[1] = 7.004, PointY[1] = 7.05, PointX[2] = 7.96, PointY[2] = 7.999;
  const Case cases[] = {
      {"two lines",
       [] {
         DrawLine(0, 0, 10, 5.25);
         // 0.004 and -0.004 both round to a plain 0; the negative one must not come out as "-0".
         DrawLine(-8.66025, 12.3, 0.004, -0.004);
       },
       "\\mt{0}{0}\\pp{10}{5.25}\\mt{-8.66}{12.3}\\pp{0}{0}"},
      {"coordinates as given",
       [] {
         MoveToPoint(1);
         LineToPoint(2);
       },
       "\\mt{7}{7.05}\\pp{7.96}{8}"},
      {"between points", [] { DrawLineBetweenPoints(2, 1); }, "\\mt{7.96}{8}\\pp{7}{7.05}"},
      {"answer file",
       [] {
         // Line ends differ here from the main file: DrawSegmentAns and DrawLineAns close their
         // line, while the separate move and line-to calls run on, as all the main-file steps do.
         MoveToAns(1, 2);
         LineToPointAns(1);
         DrawSegmentAns(1, 2);
         MoveToPointAns(2);
         LineToAns(0, 0);
         DrawLineAns(1, 1, 2, 2);
       },
       "",
       "\\mt{1}{2}\\pp{7}{7.05}\\mt{7}{7.05}\\pp{7.96}{8}\n\\mt{7.96}{8}\\pp{0}{0}\\mt{1}{1}\\pp{2}"
       "{2}\n"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(PrimitivesTest, LineWidths) {
  const Case cases[] = {
      {"named widths",
       [] {
         // Codes 1, 5 and 10 have macros of their own; other codes are tenths of a point, so 6
         // gives 0.6pt and 20 gives 2pt.
         SetLineWidth(1);
         SetLineWidth(5);
         SetLineWidth(10);
       },
       "\\spe%\n\\speh%\n\\spehh%\n"},
      {"other codes, no blank",
       [] {
         SetLineWidth(6);
         SetLineWidth(4);
         SetLineWidth(12);
         SetLineWidth(20);
       },
       "\\special{em:linewidth0.6pt}%\n\\special{em:linewidth0.4pt}%\n"
       "\\special{em:linewidth1.2pt}%\n\\special{em:linewidth2pt}%\n"},
      {"answer file leaves the named widths open",
       [] {
         // The named macros come without "%" and a line end here, but a numeric width still gets
         // both, which is why the expected text has a single line break, at its end.
         SetLineWidthAns(1);
         SetLineWidthAns(5);
         SetLineWidthAns(10);
         SetLineWidthAns(6);
       },
       "", "\\spe\\speh\\spehh\\special{em:linewidth0.6pt}%\n"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(PrimitivesTest, TextsBoxesAndLabels) {
  PointX[3] = 12, PointY[3] = -1.5;
  const Case cases[] = {
      {"default label colour", [] { PutLabel("$F_1$", 0, 0); },
       "\\put(0,0){\\scriptsize \\Brown{$F_1$}}\n"},
      {"label in the colour in force",
       [] {
         // The colour stays set for the cases below, so the default-colour case has to come before
         // this one.
         LabelColor = "\\Blue";
         PutLabel("$A$", 3, -2.5);
       },
       "\\put(3,-2.5){\\scriptsize \\Blue{$A$}}\n"},
      {"plain texts",
       [] {
         // PutAt copies its text bare, without braces; PutText adds braces and PutMath adds
         // dollars inside them. PutAtLn is the bare form with a line end.
         PutAt("x", 1, 2);
         PutText("y", 1, 2);
         PutMath("z", 1, 2);
         PutScriptText("s", 1, 2);
         PutBlueLabel("$M$", 1, 2);
         PutAtLn("e", 0, 0);
       },
       "\\put(1,2)x\\put(1,2){y}\\put(1,2){$z$}\\put(1,2){\\scriptsize s}"
       "\\put(1,2){\\small \\Blue{$M$}}\\put(0,0)e\n"},
      {"boxes",
       [] {
         PutBox("kubik", 0, 0);
         PutBoxAtPoint(3, "dnst");
         PutFixedHinge(1, 1);
         PutUpHinge(1, 1);
         PutMovableHinge(1, 1);
         PutUpMovableHinge(1, 1);
         PutBuiltIn(1, 1);
         PutUpBuiltIn(1, 1);
         PutRodEndRight(1, 1);
         PutRodEndLeft(1, 1);
       },
       "\\put(0,0){\\usebox{\\kubik}}\\put(12,-1.5){\\usebox{\\dnst}}\\put(1,1){\\usebox{\\hing}}"
       "\\put(1,1){\\usebox{\\uphing}}\\put(1,1){\\usebox{\\hingmobil}}\\put(1,1){\\usebox{"
       "\\uphingmobil}}"
       "\\put(1,1){\\usebox{\\zadelka}}\\put(1,1){\\usebox{\\upzadelka}}\\put(1,1){\\usebox{"
       "\\rster}}"
       "\\put(1,1){\\usebox{\\lster}}"},
      {"boxes at points",
       [] {
         PutFixedHingeAtPoint(3);
         PutUpHingeAtPoint(3);
         PutMovableHingeAtPoint(3);
         PutDnstAtPoint(3);
       },
       "\\put(12,-1.5){\\usebox{\\hing}}\\put(12,-1.5){\\usebox{\\uphing}}"
       "\\put(12,-1.5){\\usebox{\\hingmobil}}\\put(12,-1.5){\\usebox{\\dnst}}"},
      {"answer-file texts",
       [] {
         // The braces in the result are the caller's own, since the text is copied as given.
         PutAtAns("{x}", 1, 2);
         PutBoxAns("hing", 3, 4);
       },
       "", "\\put(1,2){x}\\put(3,4){\\usebox{\\hing}}"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(PrimitivesTest, CirclesAndJoints) {
  PointX[4] = 10, PointY[4] = 20;
  const Case cases[] = {
      {"3 is the macro ring, others in width 2",
       [] {
         DrawCircle(1, 2, 3);
         DrawCircle(1, 2, 5);
         DrawCircle(1, 2, 10);
         // Prints as 3 but is not exactly 3, so it gets a \circle and not \CR: the choice goes by
         // the value, not by its rounded text.
         DrawCircle(1, 2, 3.0001);
       },
       "\\put(1,2){\\CR}\\put(1,2){\\circle{ 5}}\\put(1,2){\\circle{10}}\\put(1,2){\\circle{ 3}}"},
      {"disks have no special 3",
       [] {
         DrawDisk(1, 2, 3);
         DrawSmallDot(0, 0);
       },
       "\\put(1,2){\\circle*{ 3}}\\put(0,0){\\circle*{2}}"},
      {"joint", [] { DrawJoint(4); }, "\\BrickRed{\\put(10,20){\\CR}}"},
      {"double circles and ring",
       [] {
         // The inner diameter 3 follows the same rule as DrawCircle and becomes \CR, while the
         // outer 8 is padded to width 2.
         DrawDoubleCircleAtPoint(4, 8, 3);
         DrawRingAtPoint(4);
         DrawCircleAtPoint(4, 12);
       },
       "\\put(10,20){\\circle{ "
       "8}}\\put(10,20){\\CR}\\put(10,20){\\circle{10}}\\put(10,20){\\circle{12}}"},
      {"answer-file dot", [] { DrawDotAtPointAns(4); }, "", "\\put(10,20){\\circle*{3}}"},
  };
  for (const Case& c : cases) Check(c);
}

// In an answer picture a number that would cover an earlier one of the same
// picture moves by a line (6.5pt at its \unitlength): up, down, then further
// out; apart, or in the next picture, numbers stay where they are put.
TEST_F(PrimitivesTest, AnswerNumbersKeepApart) {
  // The picture is opened with raw text, not through BeginPictureAns, so the scale has to be
  // picked up from what was written. One line is 6.5 / 0.5 = 13 units.
  AnswersFile.Write("\\unitlength=0.5pt\\begin{picture}(100,50)");
  PutNumberAns(10, 0, 12.5);
  // 2 + 13 = 15 is the expected height, and the sign of -3 is dropped.
  PutAbsNumberAns(14, 2, -3);    // covers 12.5: a line up
  // From 1, the places up are 14 and 27, both within 13 units of the 3 now at 15; one down, -12,
  // is within 13 of the 12.5 at 0. That leaves 1 - 26 = -25.
  PutNumberAnsOpt(12, 1, 7);     // covers 12.5 a line down too: two lines down
  PutNumberOrZeroAns(60, 0, 0);  // apart
  AnswersFile.Write("\\end{picture}\\begin{picture}(100,50)");
  PutBlackNumberAns(10, 0, 1);  // a new picture: nothing to avoid
  EXPECT_TEXT_EQ(
      "\\unitlength=0.5pt\\begin{picture}(100,50)\\put(10,0){\\scriptsize 12.5}"
      "\\put(14,15){\\scriptsize 3}\\put(12,-25){\\scriptsize 7}\\put(60,0){\\scriptsize 0}"
      "\\end{picture}\\begin{picture}(100,50)\\put(10,0){\\Black{\\scriptsize 1}}",
      Ans());
}

TEST_F(PrimitivesTest, NumberLabels) {
  const Case cases[] = {
      {"FmtReal2 labels",
       [] {
         PutNumber(1, 2, 2.5);
         PutItalicNumber(1, 2, -3);
         PutSmallNumber(1, 2, 12.25);
       },
       "\\put(1,2){\\scriptsize 2.5}\\put(1,2){\\it\\scriptsize -3}\\put(1,2){\\small 12.25}"},
      {"hundredths go to math mode",
       [] {
         // Two decimals would turn 0.0054 into 0.01, so small values are written as a multiple of
         // 10^-2, with dollars added because \cdot needs math mode.
         PutNumber(0, 0, 0.0054);
         PutBareNumber(0, 0, -0.005);
         PutNonZeroNumberLn(0, 0, 0.002);
       },
       "\\put(0,0){\\scriptsize $0.54\\cdot10^{-2}$}\\put(0,0){$-0.5\\cdot10^{-2}$}"
       "\\put(0,0){\\scriptsize $0.2\\cdot10^{-2}$}\n"},
      {"math label stays math", [] { PutMathNumber("F_{max}=1234567890", 0, 0, 0.0054); },
       "\\put(0,0){$F_{max}=12340.54\\cdot10^{-2}$}"},
      {"fixed widths",
       [] {
         // Here the padding is part of the result: 3.14159 fills seven places with four decimals,
         // and 7 fills four. -12.5 rounds away from zero to -13, and 1234567 is cut to its first
         // five characters.
         PutFootnoteNumber(0, 0, 3.14159);
         PutIntNumber(0, 0, 7);
         PutIntNumberRight(0, 0, -12.5);
         PutIntNumber(0, 0, 1234567);
       },
       "\\put(0,0){\\footnotesize  3.1416}\\put(0,0){\\scriptsize    7}"
       "\\put(0,0){\\makebox(0,0)[r]{\\scriptsize  -13}}\\put(0,0){\\scriptsize 12345}"},
      {"bare number",
       [] {
         // Zero is written here, unlike in PutNonZeroNumberLn. The long value keeps its first
         // eight characters, the decimal point being the last of them.
         PutBareNumber(0, 0, 0);
         PutBareNumber(0, 0, 1234567.25);
       },
       "\\put(0,0){0}\\put(0,0){1234567.}"},
      {"zero writes nothing, not even a line end", [] { PutNonZeroNumberLn(0, 0, 0); }, ""},
      {"answer-file numbers",
       [] {
         // All of these share one spot and none moves, because no picture has been opened in the
         // answer file.
         PutNumberAns(1, 2, 2.5);
         PutBlackNumberAns(1, 2, -1);
         PutAbsNumberAns(1, 2, -2.25);
         // Writes nothing: a value this close to zero counts as zero, so the expected text ends
         // with 2.25.
         PutAbsNumberAns(1, 2, 1e-9);
       },
       "",
       "\\put(1,2){\\scriptsize 2.5}\\put(1,2){\\Black{\\scriptsize -1}}\\put(1,2){\\scriptsize "
       "2.25}"},
      {"zero or Str(4:2)",
       [] {
         // A value of 5e-9 already counts as zero and prints as a bare 0, while other values keep
         // two decimals, trailing zero included.
         PutNumberOrZeroAns(0, 0, 0.000000005);
         PutNumberOrZeroAns(0, 0, -1.5);
       },
       "", "\\put(0,0){\\scriptsize 0}\\put(0,0){\\scriptsize -1.50}"},
      {"coarse, signed",
       [] {
         // One decimal is kept: 4.96 rounds to 5.0 and loses its zero, and 1e-9 leaves no text at
         // all.
         PutNumberAnsOpt(0, 0, -2.3);
         PutNumberAnsOpt(0, 0, 1e-9);
         PutNumberAnsOpt(0, 0, 4.96);
       },
       "", "\\put(0,0){\\scriptsize -2.3}\\put(0,0){\\scriptsize 5}"},
      {"coarse, absolute",
       [] {
         // The flag drops the sign and pads the number to width 4. It stays set afterwards, so a
         // signed case must not follow this one.
         AnsAbsFlag = 1;
         PutNumberAnsOpt(0, 0, -2.3);
       },
       "", "\\put(0,0){\\scriptsize  2.3}"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(PrimitivesTest, PointIndexOutsideTheArraysIsARunError) {
  EXPECT_THROW(MoveToPoint(101), RunError);
  EXPECT_THROW(DrawJoint(-1), RunError);
  // The index has to be checked before anything is written: DrawJoint starts with \BrickRed{,
  // which would otherwise be left open in the file.
  EXPECT_EQ(Main(), "");
}

TEST_F(PrimitivesTest, PictureEndedWithoutBeginningIsARunError) {
  EXPECT_THROW(EndPicture(), RunError);
  EXPECT_THROW(EndSboxPic(), RunError);
  EXPECT_THROW(EndPictureAns(), RunError);
  BeginPicture(10, 10, 0, 0);
  // The picture open in the main file must not satisfy this call.
  EXPECT_THROW(EndPictureAns(), RunError);  // the answer file has its own count
  EndPicture();
  EXPECT_THROW(EndPicture(), RunError);
  // The box opens a picture of its own, so the one begun next is nested: EndPicture closes the
  // inner one and EndSboxPic the outer one together with the box.
  BeginSbox("hing");
  BeginPicture(5, 5, 0, 0);
  EndPicture();
  EndSboxPic();
  EXPECT_THROW(EndSboxPic(), RunError);
  BeginPictureAns(1, 1, 0, 0);
  EndPictureAns();
  // The calls that threw left no text: the main file holds the matched pairs alone.
  EXPECT_TEXT_EQ(
      "\\noindent\\begin{picture}(10,10)(0,0)%\n\\end{picture}\n"
      "\\newsavebox{\\hing}\\sbox{\\hing}{%\n\\noindent\\begin{picture}(2,2)(0,0)%\n"
      "\\noindent\\begin{picture}(5,5)(0,0)%\n\\end{picture}\n\\end{picture}}\n",
      Main());
}

}  // namespace
