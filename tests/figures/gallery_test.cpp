// A gallery of every routine of the figure library in a document with the
// real preamble, compiled by latex and converted by dvips where TeX and the
// macro files are present. The document stays in figure_gallery/ of the
// build folder for a person to look at.
#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/segdir.h"
#include "figures/vectors.h"
#include "tests/figures/latex_runner.h"
#include "tests/test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

void Caption(const char* text) {
  TexWriteLn(std::string("\\noindent{\\small\\Blue{") + text + "}}\\\\");
}

// Stores into the global point arrays that the drawing calls read by index. The panels reuse low
// indices, so a number such as 1 means whatever the latest Set, fit or clear left there.
void Set(int i, double x, double y) { PointX[i] = x, PointY[i] = y; }

void PrimitivesPanel() {
  Caption("1. Линии, толщины, окружности, надписи и числа");
  TexWriteLn("\\unitlength=1pt");
  BeginPicture(400, 90, -5, -10);
  SetLineWidth(10);
  DrawLine(0, 0, 40, 20);
  SetLineWidth(5);
  MoveTo(0, 30);
  LineTo(20, 50);
  LineTo(40, 30);
  LineTo(60, 50);
  SetLineWidth(6);
  Set(1, 50, 0), Set(2, 90, 20), Set(3, 110, 60);
  DrawLineBetweenPoints(1, 2);
  // Point 2 ends the previous segment and starts this one, so the two pieces join into one broken
  // line from point 1 to point 3.
  MoveToPoint(2);
  LineToPoint(3);
  SetLineWidth(1);
  DrawJoint(1), DrawJoint(2), DrawJoint(3);
  DrawCircle(130, 10, 3);
  DrawCircle(130, 30, 5);
  DrawCircle(130, 55, 12);
  DrawDisk(150, 10, 3);
  DrawSmallDot(150, 30);
  DrawDoubleCircle(14, 3, 150, 55);
  Set(4, 175, 55);
  DrawDoubleCircleAtPoint(4, 8, 3);
  DrawRingAtPoint(4);
  DrawCircleAtPoint(4, 16);
  // LabelColor is a global, so it has to be assigned before the label it applies to. No panel puts
  // it back: \Brown is the last value given here.
  LabelColor = "\\Blue";
  PutLabel("$A$", 45, 20);
  LabelColor = "\\Brown";
  PutLabel("$F_1$", 95, 22);
  PutBlueLabel("$M$", 112, 62);
  PutText("text", 200, 70);
  PutMath("\\alpha+\\beta", 200, 55);
  PutScriptText("scriptsize", 200, 42);
  PutAt("{\\Red{PutAt}}", 200, 30);
  PutAtLn("{\\Red{PutAtLn}}", 200, 18);
  PutNumber(260, 70, 12.25);
  PutItalicNumber(260, 60, -3.5);
  PutSmallNumber(260, 48, 0.0054);
  PutFootnoteNumber(260, 36, 3.14159);
  PutBareNumber(260, 24, -0.005);
  PutNonZeroNumberLn(260, 12, 7.96);
  PutNonZeroNumberLn(260, 0, 0);
  PutIntNumber(320, 70, 1234);
  PutIntNumberRight(360, 58, -12.5);
  // The dot marks the very point passed to PutIntNumberRight, so a viewer can see where the number
  // lands relative to its anchor.
  DrawSmallDot(360, 58);
  PutMathNumber("F=", 320, 44, 0.0099);
  EndPicture();
  // Ending the paragraph matters for the next Caption, whose \noindent has an effect only at the
  // start of a paragraph.
  TexWriteLn("\\par");
}

// The hinges at y 10 are placed by coordinates, while those at y -15 go through stored points 7 to
// 9, so the two ways of placing the same supports can be compared by eye.
void SupportsPanel() {
  Caption("2. Опоры и стандартные боксы");
  BeginPicture(400, 50, -10, -20);
  PutFixedHinge(0, 10);
  PutUpHinge(40, 10);
  PutMovableHinge(80, 10);
  PutUpMovableHinge(120, 10);
  PutBuiltIn(160, 10);
  PutUpBuiltIn(200, 10);
  PutRodEndRight(240, 10);
  PutRodEndLeft(280, 10);
  Set(5, 320, 10), Set(6, 360, 10);
  PutDnstAtPoint(5);
  // Boxes are chosen by name. No panel defines slblockh or slblockv, unlike galhatch in
  // HatchingPanel, so the document must already know them.
  PutBoxAtPoint(6, "slblockh");
  Set(7, 20, -15), Set(8, 60, -15), Set(9, 100, -15);
  PutFixedHingeAtPoint(7);
  PutUpHingeAtPoint(8);
  PutMovableHingeAtPoint(9);
  PutBox("slblockv", 140, -15);
  EndPicture();
  TexWriteLn("\\par");
}

void VectorsPanel() {
  Caption("3. Векторы, силы и наклонные линии");
  BeginPicture(400, 80, -5, -20);
  DrawVector(1, 0, 0, 0, 30);
  DrawVector(0, 1, 0, 0, 30);
  DrawSignedVector(1, 1, 2, 40, 0, 25);
  DrawSignedVector(1, 1, -2, 40, 0, 25);  // the same segment, head at (40, 0)
  DrawSignedVector(0, -1, 0, 40, 0, 25);  // nothing
  DrawSignedVectorLabeled(-1, 0, "$N$", -1, 80, 10, 20, 2, 2);
  DrawForceArrow(0, -1, "$\\vec F$", 1, 110, 40, 25, 3, -10);
  DrawForceArrow(2, 1, "$\\vec R$", -1, 110, 0, 20, -8, -8);
  DrawRedThickVector(-1, 2, 170, 0, 10);
  DrawRedForceLabeled(3, -2, "$\\vec Q$", 180, 40, 18, 2, 2);
  DrawLatexLine(2, 1, 220, 0, 30);
  // LastX and LastY are globals left by the preceding DrawLatexLine. A drawing call put between
  // the two could move the starting point.
  DrawSlopeLine(LastX, LastY, 1, -3, 5);  // continues from where \line ended
  DrawThickLatexLine(0, 1, 260, 0, 40);
  DrawPolarLine(280, 0, kPi / 3, 40);
  DrawJoint(0);
  ArrowHeadLength = 2.3;
  DrawArrowLine(300, 10, 35, 25);
  DrawArrowLine(340, 40, 0, -30);
  DrawLabeledLineA('1', 350, 45);
  // 48 is the ASCII code of '0', so 48 + 2 is the character '2': a label digit computed from a
  // number, where the call above passes its digit directly.
  DrawLabeledLineB(static_cast<char>(48 + 2), 395, 45);
  DrawLabeledLine('K', 360, 0, 366, 3, 375, 10);
  EndPicture();
  TexWriteLn("\\par");
}

void BarsPanel() {
  Caption("4. Стержни между шарнирами, узлы рам, определение точек");
  // SupportsPanel left point 6 at (360, 10). Without this clearing, the direction-code call below
  // would not start from (0, 0).
  ClearPoints(20);
  // A small truss built from point geometry, fitted into 150 x 60.
  Set(1, 0, 0), Set(2, 4, 0);
  SetTriangleVertex(1, 2, 3, 1, 3, 3);
  SetPointPolar(4, 2, 3, kPi / 3);
  // Code 1 is the 0° entry of the angle table, so point 5 becomes (4, 0). The next line replaces
  // it with (8, 0); the call is here to be exercised, not for its result.
  SetPointByDirectionCode(6, 1, 4);  // point 5 := point 6 + ...; point 6 is (0, 0)
  Set(5, 8, 0);
  SetMidpoint(6, 3, 4);
  // The fit reads these two globals, so they come first. Points 1 to 6 span 8 by about 2.6, giving
  // scales of 150/8 = 18.75 and about 23.1; the smaller one wins and point 5 lands at (150, 0).
  // The frame points are set after the fit and so stay unscaled.
  PictureWidth = 150, PictureHeight = 60;
  FitPointsToPicture(6, 0);
  BeginPicture(400, 85, -10, -10);
  HingeGap = 1.5;
  DrawBarChain3(1, 2, 5);
  DrawBarBetweenHinges(1, 3);
  DrawTwoBarsFrom(3, 2, 4);
  DrawBarBetweenHinges(3, 4);
  DrawBarBetweenHinges(4, 5);
  for (int i = 1; i <= 6; ++i) DrawJoint(i);
  DrawLineTrimmed(PointX[3], PointY[3], PointX[6], PointY[6], 1.5);
  PutFixedHingeAtPoint(1);
  PutMovableHingeAtPoint(5);
  // The direction runs from the second point to the first, here from 2 to 4. It leaves SegAngle at
  // 60°, since a uniform scale keeps angles, and the next line uses it to go on past point 4.
  SegmentDirection(4, 2);
  DrawPolarLine(PointX[4], PointY[4], SegAngle, 15);  // the bar 2-4 extended
  // A frame: rigid and hinged member ends.
  Set(11, 180, 0), Set(12, 180, 60), Set(13, 240, 60), Set(14, 240, 0), Set(15, 300, 60);
  JointKind[11] = 2, JointKind[12] = 1, JointKind[13] = 2, JointKind[14] = 1, JointKind[15] = 3;
  SetLineWidth(6);
  DrawMemberByJointKinds(11, 12);  // hinge - rigid
  DrawMemberByJointKinds(12, 13);  // rigid - hinge
  DrawMemberByJointKinds(13, 14);  // hinge - rigid
  // The kinds are looked up when a member is drawn, so changing the table between calls gives the
  // same point another end without touching members already drawn.
  JointKind[14] = 2;
  DrawMemberByJointKinds(11, 14);  // hinge - hinge
  JointKind[12] = 1, JointKind[13] = 1;
  DrawMemberByJointKinds(13, 15);  // kind 3: nothing
  SetLineWidth(1);
  DrawJoint(11), DrawJoint(13), DrawJoint(14);
  DrawHingedRodEnd(320, 60, 320, 10);
  DrawLineFromOffset(340, 60, 380, 20);
  DrawCircle(340, 60, 3);
  Set(16, 360, 0), Set(17, 390, 0);
  DrawBarFromHinge(16, 17);
  DrawJoint(17);
  EndPicture();
  TexWriteLn("\\par");
}

void ArcsPanel() {
  Caption("5. Дуги, угловые отметки и ориентированные рёбра");
  BeginPicture(400, 90, -10, -15);
  // The order of the two angles sets the sweep: 0 to 3π/2 turns 270° counterclockwise, while π to
  // π/2 in the next call turns 90° the other way.
  DrawArc(1, 20, 30, 0, kPi * 1.5, 15);
  DrawArc(1, 20, 30, kPi, kPi / 2, 8);  // clockwise
  DrawArcWithText(0, "$\\varphi$", 1, 70, 20, 0, kPi / 3, 15);
  DrawLine(70, 20, 90, 20);
  DrawArcWithText(1, "$\\psi$", 2, 70, 20, kPi / 2, kPi, 12);
  DrawArcWithText(0, "$\\omega$", 3, 70, 60, kPi, 1.5 * kPi, 10);
  DrawAngleArc(1, "\\alpha", 0, 120, 10, 0, kPi / 4, 20, 0);
  // Runs 25 right and 25 up from the arc's centre, which is the 45° side of the angle just marked.
  DrawLine(120, 10, 145, 35);
  Set(20, 160, 10);
  DrawArcMarkAtPoint(20, 1, "\\beta", 2 * kPi / 3, 14, -2, 0);
  DrawPolarLine(160, 10, 2 * kPi / 3, 25);
  // A small graph: vertex circles of diameter 10, straight, paired and curved edges.
  Set(21, 230, 10), Set(22, 290, 10), Set(23, 260, 60), Set(24, 350, 60), Set(25, 380, 10);
  // Half of this diameter, 5, is what the directed edges below receive as their third argument, so
  // the two numbers have to change together.
  for (int i = 21; i <= 25; ++i) DrawCircleAtPoint(i, 10);
  ArrowSize = 3;
  SetLineWidth(5);
  DrawDirectedEdge(21, 22, 5);
  DrawDirectedEdge(23, 21, 5);
  SetLineWidth(5);
  DrawDirectedEdge2(22, 23, 5, 2);
  DrawDirectedEdge2(23, 22, 5, 2);
  DrawCurvedEdge(23, 24, 200, 0.025);
  DrawCurvedEdge(24, 23, 200, 0.025);
  DrawCurvedEdge(24, 25, 40, 0.13);
  EndPicture();
  TexWriteLn("\\par");
}

// Hatched inclines as the callers draw them: a 30° plane, slopes (2, 1)
// and (5, 4), a floor, a wall, and the ceiling of the hanging inclined hinge.
void HatchingPanel() {
  Caption("6. Штриховые линии и штриховка");
  // The box has to be defined before PutBox uses it by name near the end of this panel.
  DefineHatchBox(20, -1, "galhatch", 0, 0);
  BeginPicture(400, 95, -10, -20);
  Set(1, 0, 0), Set(2, 60, 0), Set(3, 60, 30), Set(4, 0, 60), Set(5, 40, 55);
  DrawDashedLineBetweenPoints(1, 3, 6);
  DrawDashedLine(5, 0, 60, 60, 60);
  DrawDashedLineByStep(4, 5, 4);
  DrawDashedRay(4, 0, 20, kPi / 12, 60, 0.6);
  DrawDashedRay(0, 0, 10, 0, 50, 1);
  // Draws the same 30° incline twice, at x 90 and x 150, so that the two values of the flag stand
  // side by side.
  for (const int flag : {0, 1}) {
    HatchSlopeFlag = static_cast<byte>(flag);
    const double x0 = 90 + flag * 60, a = kPi / 6;
    SetLineWidth(5);
    DrawPolarLine(x0, 0, a, 45);
    SetLineWidth(1);
    // The start point must lie on the incline: 15 along it from (90, 0) is about (103, 7.5). The
    // width goes back to 1 first, so the strokes come out thinner than the incline.
    DrawHatching(8, x0 + 15 * std::cos(a), 15 * std::sin(a), std::cos(a), std::sin(a), 4, 15);
    DrawArcWithText(0, "$30^{\\circ}$", 2, x0, 0, 0, a, 12);
  }
  HatchSlopeFlag = 1;
  SetLineWidth(5);
  DrawPolarLine(210, 0, kPi / 3, 45);
  SetLineWidth(1);
  DrawHatching(8, 210 + 10 * std::cos(kPi / 3), 10 * std::sin(kPi / 3), std::cos(kPi / 3),
               std::sin(kPi / 3), 4, 25);
  // The flag is a global and keeps its value, so it is put back to 0 for the remaining hatchings.
  HatchSlopeFlag = 0;
  DrawThickLatexLine(2, 1, 240, 0, 40);
  // The direction may also be an integer slope instead of a cosine and sine. LaTeX's \line takes
  // small integer slopes, and (250, 5) lies on the (2, 1) line from (240, 0).
  DrawHatching(8, 250, 5, 2, 1, 4, 25);
  DrawThickLatexLine(5, 4, 290, 0, 30);
  DrawHatching(6, 295, 4, 5, 4, 6, 25);
  DrawThickLatexLine(1, 0, 330, 0, 50);
  DrawHatching(10, 332, 0, 1, 0, 3, 45);
  DrawLatexLine(0, 1, 390, 0, 40);
  DrawHatching(8, 390, 0, 0, 1, 3, 40);
  DrawThickLatexLine(1, 0, 322, 60, 12);
  // The hatching starts at y 63, 3 above the ceiling line at y 60, whereas the floor's hatching
  // starts on its own line at y 0.
  DrawHatching(7, 324, 63, 1, 0, 3, 12);
  PutHatchLR(-1, 0, -20, 10);
  PutHatchLR(1, 10, -20, 10);
  PutHatchUD(-1, 30, -5, 20);
  PutHatchUD(1, 30, -15, 20);
  PutHatchBothSides(70, -20, 10);
  PutHatchUpDown(90, -10, 20);
  PutBox("galhatch", 130, -5);
  Set(6, 170, -10);
  DrawGroundStrokes(6, 4, kPi / 6);
  DrawJoint(6);
  EndPicture();
  TexWriteLn("\\par");
}

// The answer-file forms, drawn into the first answer file and input after.
void AnswerPanel() {
  BeginPictureAns(400, 40, -10, -10);
  SetLineWidthAns(5);
  MoveToAns(0, 0);
  LineToAns(30, 20);
  LineToAns(60, 0);
  TexWriteLnAns();
  SetLineWidthAns(6);
  // Both outputs share the same point arrays, so these calls replace the points left by
  // HatchingPanel.
  Set(1, 80, 0), Set(2, 120, 20);
  MoveToPointAns(1);
  LineToPointAns(2);
  TexWriteLnAns();
  DrawSegmentAns(2, 1);
  DrawLineAns(130, 0, 160, 20);
  SetLineWidthAns(1);
  DrawBarBetweenHingesAns(1, 2);
  DrawLineTrimmedAns(170, 0, 200, 20, 3);
  DrawLineTrimmedBothAns(200, 20, 230, 0, 3);
  DrawDotAtPointAns(1);
  DrawDotAtPointAns(2);
  PutAtAns("{\\Red{PutAtAns}}", 240, 20);
  PutBoxAns("hing", 250, 0);
  PutNumberAns(270, 10, 2.5);
  PutBlackNumberAns(290, 10, 0.005);
  PutAbsNumberAns(310, 10, -7.5);
  PutNumberAnsOpt(330, 10, 4.96);
  PutNumberOrZeroAns(350, 10, -1.5);
  DrawRedVectorLabeledAns(0, 1, "{\\small $\\vec V$}", 380, 0, 20, 2, 10);
  EndPictureAns();
  TexWriteLnAns();
}

class FigureGallery : public StateTest {};

TEST_F(FigureGallery, CompilesWithLatexAndDvips) {
  PrimitivesPanel();
  SupportsPanel();
  VectorsPanel();
  BarsPanel();
  ArcsPanel();
  HatchingPanel();
  AnswerPanel();
  // Each output keeps its own count of open pictures; zero in both means that every begin met its
  // end.
  EXPECT_EQ(OpenPictures, 0);
  EXPECT_EQ(OpenPicturesAns, 0);
  // A failed calculation such as 0/0 would show up as this text in a coordinate. Captions and
  // labels must therefore not contain these letters.
  EXPECT_EQ(Main().find("nan"), std::string::npos);

  // The checks above need no TeX, so they run first. GTEST_SKIP leaves the test here, before the
  // last caption and the compilation.
  if (!GalleryToolsPresent()) GTEST_SKIP() << "no macro files or no latex/dvips";
  // This caption goes to the end of the main text. Since the answer text is appended after it, it
  // stands right above the answer picture.
  Caption("7. Рисунок в файле ответов");
  CompileGallery("figure_gallery", "gallery", Main() + Ans());
}

}  // namespace
