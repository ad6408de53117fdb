// Golden texts of the vector, bar, arc and hatching routines.
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/free_place.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "tests/test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

// One row of a table: a drawing call and the whole text it must leave in each of the two files.
struct Case {
  const char* name;
  std::function<void()> draw;
  const char* main;
  // Empty by default, so a row that names no answer text also checks that nothing was written to
  // the answer file.
  const char* ans = "";
};

class DrawingTest : public StateTest {
 protected:
  // Reopens both files in memory before drawing, so the expected text covers this case alone.
  // Other globals are not reset: a gap or flag set by one row stays in force for the following
  // rows of the same test.
  void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    c.draw();
    EXPECT_TEXT_EQ(c.main, Main());
    EXPECT_TEXT_EQ(c.ans, Ans());
  }
  void SetPoint(int i, double x, double y) { PointX[i] = x, PointY[i] = y; }
};

// The length is the horizontal extent, or the vertical one for an upright vector. A signed vector
// takes only the sign of its value: a negative one starts at the far end and points back, so its
// head lands on the given point. With direction (-2, 1) and length 10 the start moves to (-10, 5)
// and the direction becomes (2, -1).
TEST_F(DrawingTest, Vectors) {
  const Case cases[] = {
      {"vector", [] { DrawVector(0, -1, 10, 20, 15); }, "\\put(10,20){\\vector(0,-1){15}}\n"},
      // At any angle: the slope in thousandths, the length its horizontal
      // extent (its vertical one when upright).
      {"vector at 30 degrees", [] { DrawVectorAtAngle(std::numbers::pi / 6, 0, 0, 10); },
       "\\put(0,0){\\vector(866,500){8.66}}\n"},
      {"vector at 150 degrees", [] { DrawVectorAtAngle(5 * std::numbers::pi / 6, 1, 2, 10); },
       "\\put(1,2){\\vector(-866,500){8.66}}\n"},
      {"vector upright", [] { DrawVectorAtAngle(-std::numbers::pi / 2, 0, 0, 7); },
       "\\put(0,0){\\vector(0,-1){7}}\n"},
      {"signed, negative: head at the point", [] { DrawSignedVector(1, 0, -3.5, 10, 20, 15); },
       "\\put(25,20){\\vector(-1,0){15}}\n"},
      {"signed, vertical", [] { DrawSignedVector(0, -1, -2, 10, 20, 15); },
       "\\put(10,5){\\vector(0,1){15}}\n"},
      {"signed, slanted leftwards", [] { DrawSignedVector(-2, 1, -1, 0, 0, 10); },
       "\\put(-10,5){\\vector(2,-1){10}}\n"},
      {"signed, positive and zero",
       [] {
         // The value 0.1 still draws the full length 6. The zero call writes nothing, so one
         // vector is expected from the two calls.
         DrawSignedVector(3, 2, 0.1, 1, 1, 6);
         DrawSignedVector(3, 2, 0, 1, 1, 6);
       },
       "\\put(1,1){\\vector(3,2){6}}\n"},
      {"force arrow: three lines", [] { DrawForceArrow(0, 1, "$F$", 2, 10, 20, 15, 2, 3); },
       "{\\thicklines\\Red{\\put(10,20){\\vector(0,1){15}}\n\\put(12,23){\\scriptsize "
       "\\Brown{$F$}}\n}}%\n"},
      {"force arrow of zero keeps its label",
       [] { DrawForceArrow(1, 0, "$R$", 0, 0, 0, 9, -1, 2); },
       "{\\thicklines\\Red{\\put(-1,2){\\scriptsize \\Brown{$R$}}\n}}%\n"},
      {"labelled signed vector", [] { DrawSignedVectorLabeled(1, 0, "$N$", -1, 0, 0, 8, 1, 1); },
       "\\put(8,0){\\vector(-1,0){8}}\n\\put(1,1){\\scriptsize \\Brown{$N$}}\n"},
      {"red thick", [] { DrawRedForceLabeled(1, 1, "$Q$", 0, 0, 12.5, 3, -4); },
       "\\Red{\\put(0,0){\\thicklines\\vector(1,1){12.5}}}%\n\\put(3,-4){\\scriptsize "
       "\\Brown{$Q$}}\n"},
      {"red in the answer file, the label as given",
       [] { DrawRedVectorLabeledAns(1, 0, "{\\small $R$}", 0, 0, 10, 1, 2); }, "",
       "\\put(0,0){\\Red{\\vector(1,0){10}}}\n\\put(1,2){\\small $R$}"},
      {"a hundredth length stays a plain number",
       [] {
         // Such lengths must not reach the text in exponent form, which LaTeX would not read as a
         // number.
         DrawVector(1, 0, 0, 0, 0.005);
         DrawLatexLine(1, 0, 0, 0, 0.0054);
       },
       "\\put(0,0){\\vector(1,0){0}}\n\\put(0,0){\\line(1,0){0}}\n"},
  };
  for (const Case& c : cases) Check(c);
}

// A routine must leave the end of its main line in LastX and LastY, not the end of an arrow barb
// drawn later. For a LaTeX line the end follows from the horizontal extent: slope (2, 1) and
// length 10 end at (10, 5). A slope line may have a negative length, which reverses its direction:
// (-5, -3) with -10 ends at (10, 6), like (5, 3) with 10.
TEST_F(DrawingTest, LinesLeaveTheirEndInLastXY) {
  struct EndCase {
    const char* name;
    std::function<void()> draw;
    const char* main;
    double last_x, last_y;
  };
  const EndCase cases[] = {
      {"latex line", [] { DrawLatexLine(2, 1, 0, 0, 10); }, "\\put(0,0){\\line(2,1){10}}\n", 10, 5},
      {"vertical latex line", [] { DrawLatexLine(0, -1, 3, 4, 6); },
       "\\put(3,4){\\line(0,-1){6}}\n", 3, -2},
      {"leftward latex line", [] { DrawLatexLine(-3, 1, 0, 0, 6); },
       "\\put(0,0){\\line(-3,1){6}}\n", -6, 2},
      {"thick latex line", [] { DrawThickLatexLine(1, 0, 0, 0, 5); },
       "{\\thicklines\\put(0,0){\\line(1,0){5}}\n}", 5, 0},
      {"slope line", [] { DrawSlopeLine(0, 0, 5, 3, 10); }, "\\mt{0}{0}\\pp{10}{6}", 10, 6},
      {"slope line backwards", [] { DrawSlopeLine(0, 0, -5, -3, -10); }, "\\mt{0}{0}\\pp{10}{6}",
       10, 6},
      {"vertical slope line", [] { DrawSlopeLine(1, 1, 0, -7, 4); }, "\\mt{1}{1}\\pp{1}{-3}", 1,
       -3},
      {"polar line", [] { DrawPolarLine(1, 1, kPi / 2, 10); }, "\\mt{1}{1}\\pp{1}{11}", 1, 11},
      {"arrow line",
       [] {
         // Both barbs are 2.3 long: from the tip (10, 0) to (7.84, 0.79) and (7.84, -0.79).
         ArrowHeadLength = 2.3;
         DrawArrowLine(0, 0, 10, 0);
       },
       "\\mt{0}{0}\\pp{10}{0}\\pp{7.84}{0.79}\\mt{10}{0}\\pp{7.84}{-0.79}\n", 10, 0},
      {"arrow line, no head length",
       [] {
         // With no head length the barbs shrink to the tip but are still written. The last two
         // arguments are an offset, so the line ends at (1, 6). The zero stays set for the force
         // stroke below, whose barbs are nevertheless 4 long.
         ArrowHeadLength = 0;
         DrawArrowLine(1, 1, 0, 5);
       },
       "\\mt{1}{1}\\pp{1}{6}\\pp{1}{6}\\mt{1}{6}\\pp{1}{6}\n", 1, 6},
      // A force arrow at any slope: red, 0.8pt, its own head, width 1 after.
      {"red force stroke", [] { DrawRedForceStroke(0, 0, std::numbers::pi / 2, 10); },
       "\\Red{\\special{em:linewidth0.8pt}%\n\\mt{0}{0}\\pp{0}{10}\\pp{-1.37}{6.24}"
       "\\mt{0}{10}\\pp{1.37}{6.24}\n}\\spe%\n",
       0, 10},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    TexFile.OpenMemory();
    c.draw();
    EXPECT_TEXT_EQ(c.main, Main());
    // The stored end is compared far more closely than the two decimals of the text, so a rounded
    // value would fail here for an end that is not a round number.
    EXPECT_NEAR(LastX, c.last_x, 1e-12);
    EXPECT_NEAR(LastY, c.last_y, 1e-12);
  }
}

// In forms A and B the leader is fixed relative to the label: moving A by (10, 10) moves its line
// from (5, 2)-(12, -4) to (15, 12)-(22, 6). The free form takes both leader ends as absolute
// coordinates.
TEST_F(DrawingTest, LabeledLeaders) {
  const Case cases[] = {
      {"A: to the lower right", [] { DrawLabeledLineA('1', 0, 0); },
       "\\put(0,0){\\scriptsize \\Brown{$1$}}\n\\mt{5}{2}\\pp{12}{-4}"},
      {"A from a character code", [] { DrawLabeledLineA(static_cast<char>(48 + 2), 10, 10); },
       "\\put(10,10){\\scriptsize \\Brown{$2$}}\n\\mt{15}{12}\\pp{22}{6}"},
      {"B: to the lower left", [] { DrawLabeledLineB('K', 0, 0); },
       "\\put(0,0){\\scriptsize \\Brown{$K$}}\n\\mt{-1}{2}\\pp{-12}{-4}"},
      {"free leader", [] { DrawLabeledLine('O', 1, 2, 3, 4, 5, 6); },
       "\\put(1,2){\\scriptsize \\Brown{$O$}}\n\\mt{3}{4}\\pp{5}{6}"},
  };
  for (const Case& c : cases) Check(c);
}

// Lines drawn past a support: the stretches it takes from a line, and the
// pieces written around them (a stub at the line's end stays, a stray mark
// between two stretches goes).
TEST_F(DrawingTest, LinesPastSupports) {
  namespace sg = support_grounds;
  // The table below keeps references to these vectors, so they must outlive it.
  const std::vector<sg::Placed> below = {{0, 0, sg::kBelow}}, left = {{0, 0, sg::kLeft}};
  // Stretches are fractions of the line's length. The first line runs from y 10 to -30, 40 units,
  // so 0.25 is the hinge centre; the stretch begins 1.3 below it and ends at 0.55, which is y =
  // -12. The ring itself takes nothing, as the level line through it shows. A line at y = -9.5
  // loses x from -9.5 to 9.5, and one at -12.5 is already below the support.
  const struct {
    const char* name;
    sg::Segment line;
    const std::vector<sg::Placed>& supports;
    std::vector<std::pair<double, double>> stretches;
  } stretchCases[] = {
      {"down through the ring, triangle and ground",
       {0, 10, 0, -30},
       below,
       {{0.25 + 1.3 / 40, 0.55}}},
      {"level through the ring", {-20, 0, 20, 0}, below, {}},
      {"across the ground", {-20, -9.5, 20, -9.5}, below, {{10.5 / 40, 29.5 / 40}}},
      {"under the hatching's margin", {-20, -12.5, 20, -12.5}, below, {}},
      {"from a wall's hinge into its wall", {0, 0, -20, 0}, left, {{1.3 / 20, 12 / 20.0}}},
      {"from a wall's hinge away from it", {0, 0, 20, 0}, left, {}},
  };
  for (const auto& c : stretchCases) {
    SCOPED_TRACE(c.name);
    const auto got = sg::StretchesAtSupports(c.line, c.supports, 1.5);
    // The sizes must agree before the pairs are compared by index.
    ASSERT_EQ(got.size(), c.stretches.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, c.stretches[i].first, 1e-9);
      EXPECT_NEAR(got[i].second, c.stretches[i].second, 1e-9);
    }
  }
  const Case cases[] = {
      {"a gap",
       [] {
         // Gaps are fractions too: 0.3 to 0.5 of a line of 10 leaves out x 3 to 5.
         DrawLineOmitting(0, 0, 10, 0, {{0.3, 0.5}});
       },
       "\\mt{0}{0}\\pp{3}{0}\\mt{5}{0}\\pp{10}{0}"},
      {"stubs at the ends stay, a short piece between gaps goes",
       [] {
         // Position decides here, not length alone: the end stub from 9.8 to 10 stays, although
         // the piece from 4 to 5.5 between the gaps is longer and goes.
         DrawLineOmitting(0, 0, 10, 0, {{0.05, 0.4}, {0.55, 0.98}});
       },
       "\\mt{0}{0}\\pp{0.5}{0}\\mt{9.8}{0}\\pp{10}{0}"},
      {"dashes with no gap", [] { DrawDashedLineOmitting(3, 0, 0, 50, 0, {}); },
       "\\multiput(0,0)(20,0){3}{\\mt{0}{0}\\pp{10}{0}}%\n"},
      {"dashes about a gap",
       [] {
         // The dashes cover 0-10, 20-30 and 40-50. The gap runs from 25 to 35, so the middle dash
         // is cut to 20-25 and the others keep their places. Unequal dashes cannot share one
         // \multiput, so they are written singly.
         DrawDashedLineOmitting(3, 0, 0, 50, 0, {{0.5, 0.7}});
       },
       "%\n\\mt{0}{0}\\pp{10}{0}\\mt{20}{0}\\pp{25}{0}\\mt{40}{0}\\pp{50}{0}%\n"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(DrawingTest, TrimmedBars) {
  // Points 1 and 5 coincide to give a bar of no length, and point 4 is 6 from point 1, short
  // enough for two gaps of 5 to overlap.
  SetPoint(1, 0, 0), SetPoint(2, 10, 0), SetPoint(3, 10, 10), SetPoint(4, 6, 0), SetPoint(5, 0, 0);
  const Case cases[] = {
      {"trimmed line",
       [] {
         // Both routines cut the given amount off both ends: a line of 10 less 1.5 at each end
         // runs from 1.5 to 8.5.
         DrawLineTrimmed(0, 0, 10, 0, 1.5);
         DrawLineTrimmedBoth(0, 0, 0, 4, 1);
       },
       "\\mt{1.5}{0}\\pp{8.5}{0}\\mt{0}{1}\\pp{0}{3}"},
      {"zero length stays at its point", [] { DrawLineTrimmed(3, 4, 3, 4, 1.5); },
       "\\mt{3}{4}\\pp{3}{4}"},
      {"gap of half the length",
       [] {
         // Two gaps of 5 use up the whole bar of 10, leaving a line of no length at its middle.
         HingeGap = 5;
         DrawBarBetweenHinges(1, 2);
       },
       "\\mt{5}{0}\\pp{5}{0}"},
      {"gap past the middle draws reversed",
       [] {
         // The gaps are not limited to half the length. On a bar of 6 the start moves to 5 and the
         // end to 1, so the line runs backwards.
         HingeGap = 5;
         DrawBarBetweenHinges(1, 4);
       },
       "\\mt{5}{0}\\pp{1}{0}"},
      {"chain",
       [] {
         // The gap set here stays in force for the rows that follow, unless they set their own.
         HingeGap = 1.5;
         DrawBarChain3(1, 2, 3);
       },
       "\\mt{1.5}{0}\\pp{8.5}{0}\\mt{10}{1.5}\\pp{10}{8.5}"},
      {"answer file",
       [] {
         // The answer file forms end each bar with a line break, which the main file forms do not.
         HingeGap = 1.5;
         DrawBarBetweenHingesAns(1, 2);
         DrawLineTrimmedBothAns(0, 0, 0, 10, 2);
       },
       "", "\\mt{1.5}{0}\\pp{8.5}{0}\n\\mt{0}{2}\\pp{0}{8}\n"},
      {"from offset",
       [] {
         // The line starts 1.5 from its first point towards the second. Coincident points give no
         // direction, so the second call writes nothing.
         DrawLineFromOffset(0, 0, 0, -10);
         DrawLineFromOffset(2, 2, 2, 2);
       },
       "\\mt{0}{-1.5}\\pp{0}{-10}"},
      {"bar from the hinge at b", [] { DrawBarFromHinge(1, 2); }, "\\mt{8.5}{0}\\pp{0}{0}"},
      {"bar between coincident points", [] { DrawBarFromHinge(1, 5); }, ""},
      {"two bars from b", [] { DrawTwoBarsFrom(1, 2, 3); },
       "\\mt{10}{8.5}\\pp{10}{0}\\mt{1.5}{0}\\pp{10}{0}"},
      {"hinged rod end", [] { DrawHingedRodEnd(0, 0, 0, 10); },
       "\\put(0,1.5){\\CR}\\mt{0}{3}\\pp{0}{10}"},
  };
  for (const Case& c : cases) Check(c);
}

// Kind 2 leaves a gap at its end and kind 1 runs up to the point. With a gap at the second end
// only, the line is drawn from that end, hence 8.5 to 0. The pairs with kind 0 or 3 tried here
// draw nothing.
TEST_F(DrawingTest, MembersByJointKinds) {
  SetPoint(1, 0, 0), SetPoint(2, 10, 0);
  struct KindCase {
    int ka, kb;
    const char* main;
  };
  const KindCase cases[] = {
      {2, 2, "\\mt{1.5}{0}\\pp{8.5}{0}"},
      {1, 2, "\\mt{8.5}{0}\\pp{0}{0}"},
      {2, 1, "\\mt{1.5}{0}\\pp{10}{0}"},
      {1, 1, "\\mt{0}{0}\\pp{10}{0}"},
      {1, 3, ""},
      {0, 0, ""},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ka << "-" << c.kb);
    TexFile.OpenMemory();
    JointKind[1] = static_cast<byte>(c.ka), JointKind[2] = static_cast<byte>(c.kb);
    DrawMemberByJointKinds(1, 2);
    EXPECT_TEXT_EQ(c.main, Main());
  }
}

TEST_F(DrawingTest, Arcs) {
  // A chord covers about 4 degrees, so 60 degrees give 15, with a line break after every fourth.
  // The first point, at 4 degrees on a radius of 10, is (9.98, 0.7).
  const char* sixty =
      "\\mt{10}{0}\\pp{9.98}{0.7}\\pp{9.9}{1.4}\\pp{9.78}{2.08}\\pp{9.61}{2.76}%\n"
      "\\pp{9.4}{3.42}\\pp{9.14}{4.07}\\pp{8.83}{4.7}\\pp{8.48}{5.3}%\n"
      "\\pp{8.09}{5.88}\\pp{7.66}{6.43}\\pp{7.2}{6.95}\\pp{6.7}{7.43}%\n"
      "\\pp{6.16}{7.88}\\pp{5.6}{8.29}\\pp{5}{8.66}";
  const Case cases[] = {
      {"60 degrees: 15 chords", [] { DrawArc(0, 0, 0, 0, kPi / 3, 10); }, sixty},
      {"mode 0: no text", [] { DrawArcWithText(0, "$\\alpha$", 0, 0, 0, 0, kPi / 3, 10); }, sixty},
      {"below 2 degrees: the move alone, head at the start", [] { DrawArc(1, 0, 0, 0, 0.03, 10); },
       "\\mt{10}{0}\\special{em:linewidth0.6pt}%\n\\mt{10}{0}\\pp{9.09}{-3.03}\\mt{10}{0}\\pp{10."
       "59}{-2.98}\\spe%\n"},
      {"an arrow value other than 1 draws no head", [] { DrawArc(2, 0, 0, 0, 0.03, 10); },
       "\\mt{10}{0}"},
  };
  for (const Case& c : cases) Check(c);

  TexFile.OpenMemory();
  // Text mode 1 adds the letter by the middle of the arc: at 30 degrees the arc passes (8.66, 5),
  // and the letter is put 0.1 to the right. The expected text is joined as strings and compared
  // here directly, because a Case holds only pointers and would not keep a joined string alive.
  DrawArcWithText(0, "$\\alpha$", 1, 0, 0, 0, kPi / 3, 10);
  EXPECT_TEXT_EQ(std::string(sixty) + std::string("\\put(8.76,5){\\scriptsize $\\alpha$}"), Main());
}

// An arc's letter at its fixed offset lands on a bar through a narrow angle
// or along a moment's curl, drawn before or after the arc; once the picture
// is placed, it keeps clear of the bars (no ink on it or within a letter's
// clearance) and still by its own arc: inside the arc's span, off the arc
// no farther than a narrow angle needs to hold it.
TEST_F(DrawingTest, ArcLettersKeepClearOfBarsByTheirArc) {
  struct LetterCase {
    const char* name;
    double bar1, bar2;  // the bars' directions from the centre, degrees
    double a1, a2, r;   // the arc, degrees
    std::function<void()> arc;
    const char* letter;  // the content of the letter's \put
    bool barsAfter;      // the bars drawn after the arc and its letter
  };
  // The lambdas in the table use these without capturing them. That works because they are
  // constants read by value; made into ordinary variables, they would have to be captured.
  constexpr double cx = 40, cy = 30, kDeg = kPi / 180;
  // At radius 10 the 20 degree angle is only about 3.5 wide. In the second case the arc runs from
  // -60 to 120 degrees, so its middle, 30 degrees, lies exactly on the first bar.
  const LetterCase cases[] = {
      {"an angle of 20 degrees between two bars", 0, 20, 0, 20, 10,
       [] { DrawAngleArc(0, "\\alpha", 0, cx, cy, 0, 20 * kDeg, 10, 0); },
       "{\\scriptsize \\Brown{$\\alpha$}}", false},
      {"a moment's curl about a hinge with a bar along its middle", 30, 210, -60, 120, 8,
       [] { DrawArcWithText(1, "$M$", 1, cx, cy, -60 * kDeg, 120 * kDeg, 8); },
       "{\\scriptsize $M$}", true},
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    TexFile.OpenMemory();
    BeginPicture(100, 80, 0, 0);
    // Draws both bars 40 long from the centre in a heavier line, then sets the width back to 1 so
    // that an arc drawn afterwards is not affected.
    const auto bars = [&c] {
      SetLineWidth(10);
      for (const double bar : {c.bar1, c.bar2}) {
        DrawLine(cx, cy, cx + 40 * std::cos(bar * kDeg), cy + 40 * std::sin(bar * kDeg));
      }
      SetLineWidth(1);
    };
    // The bars go before or after the arc according to the case, since the final place of the
    // letter must take account of ink that was not yet there when the letter was written.
    if (!c.barsAfter) bars();
    c.arc();
    if (c.barsAfter) bars();
    EndPicture();
    // Placing needs the finished picture, so it follows EndPicture. The edits are computed from
    // the current text and applied to that same text from offset 0, and the result replaces all of
    // it.
    TexFile.ReplaceSince(0, EditedTail(Main(), 0, PlaceArcLetters(Main(), 0)));
    // The letter as written, and the picture's ink without it.
    std::string picture = Main();
    // Finds the letter by its content, then searches back from there for the \put that holds it.
    // An unplaced or lost letter stops the test here.
    const std::size_t at = picture.rfind(c.letter);
    ASSERT_NE(at, std::string::npos) << picture;
    const std::size_t put = picture.rfind("\\put(", at);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(picture.c_str() + put, "\\put(%lf,%lf)", &x, &y), 2);
    // Removes the letter from its \put to the end of its content; otherwise it would count as ink
    // under itself and the clearance check below would fail.
    picture.erase(put, at + std::string(c.letter).size() - put);
    FreePlaceFinder ink;
    ReadPictureInk(picture, picture.find("\\begin{picture}"), picture.size(), ink);
    const TextShape shape = ShapeOfPutText(c.letter);
    EXPECT_FALSE(ink.CostParts(shape, x, y).Grazed()) << Main();
    const PlaceBox b = shape.Moved(x, y).Bounds();
    // The middle of the letter's box, relative to the arc's centre, stands for the letter when its
    // angle and distance are measured.
    const double mx = (b.x0 + b.x1) / 2 - cx, my = (b.y0 + b.y1) / 2 - cy;
    // The angle comes out between -180 and 180 degrees, so the limits of a new case must lie in
    // that range too.
    const double angle = std::atan2(my, mx) / kDeg;
    EXPECT_GT(angle, c.a1);
    EXPECT_LT(angle, c.a2);
    // The allowance lets a letter move outwards to where it fits: at a distance of 24 the 20
    // degree angle is about 8.5 wide, against 3.5 at the arc.
    EXPECT_LT(std::abs(std::hypot(mx, my) - c.r), 14) << Main();
  }
}

// The count is the angle in degrees divided by 4, rounded, and its sign does not matter: -60 gives
// 15 like 60. An angle of 1.9 gives 0.475 and so no chord at all.
TEST_F(DrawingTest, ChordCountsRoundHalvesToEven) {
  struct CountCase {
    double degrees;
    int chords;
  };
  // 90° is 22.5 chords: 22; 10° is 2.5: 2; 14° is 3.5: 4.
  const CountCase cases[] = {{90, 22}, {10, 2}, {14, 4}, {120, 30}, {1.9, 0}, {-60, 15}};
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.degrees);
    TexFile.OpenMemory();
    DrawArc(0, 0, 0, 0, c.degrees * kPi / 180, 10);
    std::size_t steps = 0;
    // Each chord writes one \pp, while the arc's start is a \mt, so counting \pp counts chords.
    for (std::size_t at = Main().find("\\pp"); at != std::string::npos;
         at = Main().find("\\pp", at + 1))
      ++steps;
    EXPECT_EQ(steps, static_cast<std::size_t>(c.chords));
  }
}

TEST_F(DrawingTest, AngleMarks) {
  SetPoint(1, 0, 0);
  TexFile.OpenMemory();
  // The mark is the arc from 0 to 90 degrees about point 1, its letter, and then a base ray along
  // the start angle from 1.5 to 13.5, which is 3.5 past the radius.
  DrawArcMarkAtPoint(1, 0, "\\varphi", kPi / 2, 10, 1, -1);
  const std::string& out = Main();
  // A search backwards from position 0 can match only at the start, so this tests how the text
  // begins. The chords in between are not compared.
  EXPECT_EQ(out.rfind("\\mt{10}{0}", 0), 0u);
  EXPECT_NE(out.find("\\pp{0}{10}\\put(7.7,6.7){\\scriptsize "
                     "\\Brown{$\\varphi$}}\n\\spe%\n\\mt{1.5}{0}\\pp{13.5}{0}"),
            std::string::npos)
      << out;
}

TEST_F(DrawingTest, DirectedEdges) {
  SetPoint(1, 0, 0), SetPoint(2, 10, 0);
  // The barbs take their length from this: from the tip (8, 0) to (5.09, 0.72) is about 3.
  ArrowSize = 3;
  const Case cases[] = {
      {"edge in the caller's width, then 0.6 pt",
       [] {
         // An edge writes no width of its own before its line, but sets 0.6 pt for its head and
         // leaves it so. The second edge is therefore drawn wholly in 0.6 pt. The last argument,
         // 2, is the gap at both ends: 0-10 becomes 2-8.
         DrawDirectedEdge(1, 2, 2);
         DrawDirectedEdge(2, 1, 2);
       },
       "\\mt{2}{0}\\pp{8}{0}\\special{em:linewidth0.6pt}%\n\\mt{8}{0}\\pp{5.09}{0.72}\\mt{8}{0}"
       "\\pp{5.09}{-0.72}"
       "\\mt{8}{0}\\pp{2}{0}\\special{em:linewidth0.6pt}%\n\\mt{2}{0}\\pp{4.91}{-0.72}\\mt{2}{0}"
       "\\pp{4.91}{0.72}"},
      {"shifted to the right of a->b", [] { DrawDirectedEdge2(1, 2, 2, 2); },
       "\\mt{2}{-2}\\pp{8}{-2}\\special{em:linewidth0.6pt}%\n\\mt{8}{-2}\\pp{5.09}{-1.28}\\mt{8}{-"
       "2}\\pp{5.09}{-2.72}"},
  };
  for (const Case& c : cases) Check(c);
}

// Radius 10 over a chord of 10 gives a 60 degree arc, again 15 chords. The drawing starts at the
// second point, so the arrow head at the end of the arc belongs to the first.
TEST_F(DrawingTest, CurvedEdgeRunsFromBToAAboutTheRightHandCentre) {
  SetPoint(1, 0, 0), SetPoint(2, 10, 0);
  TexFile.OpenMemory();
  DrawCurvedEdge(1, 2, 10, 0);
  const std::string& out = Main();
  // Centre (5, -8.66): the 60° arc from (10, 0) up over to (0, 0).
  EXPECT_EQ(out.rfind("\\special{em:linewidth0.4pt}%\n\\mt{10}{0}\\pp{9.38}{0.33}", 0), 0u) << out;
  // The number of chords is odd, so the top of the arc, 10 - 8.66 = 1.34, falls inside the middle
  // chord, whose two ends lie level on either side of x = 5.
  EXPECT_NE(out.find("\\pp{5.35}{1.33}\\pp{4.65}{1.33}%\n"), std::string::npos) << out;
  // The arc ends exactly on the first point, and the pen moves there again to begin the head in
  // its own width.
  EXPECT_NE(out.find("\\pp{0}{0}\\special{em:linewidth0.6pt}%\n\\mt{0}{0}"), std::string::npos)
      << out;
  // The edge ends by restoring the line width, unlike the straight directed edges.
  EXPECT_EQ(out.substr(out.size() - 6), "\\spe%\n");
}

// A line of n dashes has n - 1 gaps of the same size, so a dash is the length over 2n - 1: three
// dashes on 50 give 10 with a pitch of 20. For n = 0 the divisor is -1, and the repeat count 0
// draws nothing. The step form divides the horizontal extent 10, not the length 10.77, by 4. With
// gaps, any dash a gap meets is dropped whole: 36 to 45 removes the dash 40-50, and the rest split
// into two runs.
TEST_F(DrawingTest, DashedLinesAndRays) {
  SetPoint(1, 0, 0), SetPoint(2, 10, 4);
  const Case cases[] = {
      {"three dashes", [] { DrawDashedLine(3, 0, 0, 50, 0); },
       "\\multiput(0,0)(20,0){3}{\\mt{0}{0}\\pp{10}{0}}%\n"},
      {"one dash is the whole segment", [] { DrawDashedLine(1, 0, 0, 50, 0); },
       "\\multiput(0,0)(100,0){1}{\\mt{0}{0}\\pp{50}{0}}%\n"},
      {"no dashes", [] { DrawDashedLine(0, 0, 0, 50, 0); },
       "\\multiput(0,0)(-100,0){0}{\\mt{0}{0}\\pp{-50}{0}}%\n"},
      {"between points", [] { DrawDashedLineBetweenPoints(1, 2, 2); },
       "\\multiput(0,0)(6.67,2.67){2}{\\mt{0}{0}\\pp{3.33}{1.33}}%\n"},
      {"by step: Round(10/4) = 2", [] { DrawDashedLineByStep(1, 2, 4); },
       "\\multiput(0,0)(6.67,2.67){2}{\\mt{0}{0}\\pp{3.33}{1.33}}%\n"},
      {"a gap leaves out the dashes it meets, the rest on the same pitch",
       [] { DrawDashedLineWithGaps(5, 0, 0, 90, 0, {{0.4, 0.5}}); },
       "\\multiput(0,0)(20,0){2}{\\mt{0}{0}\\pp{10}{0}}%\n"
       "\\multiput(60,0)(20,0){2}{\\mt{0}{0}\\pp{10}{0}}%\n"},
      {"no gaps: the whole line",
       [] { DrawDashedLineWithGaps(3, 0, 0, 50, 0, {}); },
       "\\multiput(0,0)(20,0){3}{\\mt{0}{0}\\pp{10}{0}}%\n"},
      {"a gap over the whole line", [] { DrawDashedLineWithGaps(3, 0, 0, 50, 0, {{0, 1}}); },
       ""},
      {"ray", [] { DrawDashedRay(2, 0, 0, 0, 10, 0.5); },
       "\\mt{0}{0}\\pp{2}{0}\\mt{4}{0}\\pp{6}{0}\\mt{8}{0}\\pp{10}{0}%\n"},
      {"ray of no period", [] { DrawDashedRay(0, 0, 0, 0, 10, 0); }, "%\n"},
      {"ray of one dash", [] { DrawDashedRay(0, 1, 1, kPi / 2, 10, 1); },
       "\\mt{1}{1}\\pp{1}{11}%\n"},
  };
  for (const Case& c : cases) Check(c);

  TexFile.OpenMemory();
  // The first argument counts whole periods, and one more dash closes the ray, so 200 periods give
  // 201 dashes. The pitch is the length over periods plus dash share: 10 / 2.5 = 4 in the table,
  // with dashes of 2. So many steps also show whether the last dash gets lost or doubled through
  // rounding.
  DrawDashedRay(200, 0, 0, 0, 100, 0.5);
  std::size_t dashes = 0;
  for (std::size_t at = Main().find("\\mt"); at != std::string::npos;
       at = Main().find("\\mt", at + 1))
    ++dashes;
  EXPECT_EQ(dashes, 201u);
}

// Strokes are spread evenly from the start to the end of the base: five on a length of 8 stand 2
// apart. A size of 4 gives a stroke of (-2, -3.33), and the text breaks after the fourth stroke.
// The ground strokes grow instead, from 2 to 3 on either side of the base in steps of a third.
TEST_F(DrawingTest, Hatching) {
  SetPoint(1, 0, 0);
  const Case cases[] = {
      {"strokes along a base", [] { DrawHatching(5, 0, 0, 1, 0, 4, 8); },
       "\\mt{0}{0}\\pp{-2}{-3.33}\\mt{2}{0}\\pp{0}{-3.33}\\mt{4}{0}\\pp{2}{-3.33}\\mt{6}{0}\\pp{4}{"
       "-3.33}\n"
       "\\mt{8}{0}\\pp{6}{-3.33}"},
      {"straight down while the flag is set",
       [] {
         // With the flag set a stroke goes straight down by half the size, here 2. The direction
         // (0, 3) only points the way: the second stroke stands at 8, the given length.
         HatchSlopeFlag = 1;
         DrawHatching(2, 0, 0, 0, 3, 4, 8);
       },
       "\\mt{0}{0}\\pp{0}{-2}\\mt{0}{8}\\pp{0}{6}"},
      {"one stroke at the start",
       [] {
         // The flag must be cleared, since it outlives the row above and would make this stroke
         // upright. A single stroke has no spacing to compute and stands at the start.
         HatchSlopeFlag = 0;
         DrawHatching(1, 3, 3, 1, 1, 2, 10);
       },
       "\\mt{3}{3}\\pp{2}{1.33}"},
      {"no strokes", [] { DrawHatching(0, 3, 3, 0, 0, 2, 10); }, ""},
      {"macro counts round halves to even",
       [] {
         // The macros take half the length as their count: 45 gives 22.5 and so 22, 5 gives 2, 7
         // gives 3.5 and so 4, and 0.9 gives 0. A first argument of -1 selects the left or down
         // macro.
         PutHatchLR(-1, 0, 0, 45);
         PutHatchLR(1, 0, 0, 5);
         PutHatchUD(-1, 0, 0, 7);
         PutHatchUD(0, 0, 0, 0.9);
       },
       "\\put(0,0){\\strichl{22}}\n\\put(0,0){\\strichr{2}}\n\\put(0,0){\\strichd{4}}\n\\put(0,0){"
       "\\strichu{0}}\n"},
      {"both sides",
       [] {
         // Each side gets the count for the full length, 8 / 2 = 4, and stands off the given
         // point: by 2 to the left and right, by 1.6 up and down.
         PutHatchBothSides(10, 0, 8);
         PutHatchUpDown(0, 0, 7);
       },
       "\\put(8,0){\\strichl{4}}\n\\put(12,0){\\strichr{4}}\n\\put(0,1.6){\\strichu{4}}\n\\put(0,-"
       "1.6){\\strichd{4}}\n"},
      {"hatch box", [] { DefineHatchBox(20, -1, "pol", 0, 0); },
       "\\newsavebox{\\pol}\\sbox{\\pol}{%\n\\noindent\\begin{picture}(2,2)(0,0)%\n\\put(0,0){"
       "\\strichd{10}}\n\\end{picture}}\n"},
      {"ground strokes", [] { DrawGroundStrokes(1, 0, 0); },
       "\\special{em:linewidth0.4pt}%\n\\mt{0}{-2}\\pp{0}{2}\\mt{1}{-2.33}\\pp{1}{2.33}\\mt{2}{-2."
       "67}\\pp{2}{2.67}"
       "\\mt{3}{-3}\\pp{3}{3}\\spe%\n"},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace
