// A gallery of the mechanics drawings: blocks and supports, springs,
// dimension lines, a frame with its loads, trusses with loads, supports and
// dimensions, boxes, and a beam with its diagram in the answer part. Every
// savebox of these kits is defined once and placed. Compiled by latex and
// dvips where TeX and the macro files are present; the document stays in
// mechanics_gallery/ of the build folder for a person to look at.
#include <cmath>
#include <numbers>
#include <string>

#include "figures/bars.h"
#include "figures/beamdiagrams.h"
#include "figures/blocks.h"
#include "figures/boxkit.h"
#include "figures/dimensions.h"
#include "figures/figstate.h"
#include "figures/framekit.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "figures/vectors.h"
#include "tests/figures/latex_runner.h"
#include "tests/test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

void Caption(const char* text) {
  // The text goes into the TeX source as it is, so a caption may hold commands but must keep its
  // braces balanced.
  TexWriteLn(std::string("\\noindent{\\small\\Blue{") + text + "}}\\\\");
}

// Fills the shared point table. Routines that take a point number read it, so a point has to be
// set before it is named.
void Set(int i, double x, double y) { PointX[i] = x, PointY[i] = y; }

void BlocksPanel() {
  Caption("1. Блоки, опоры, груз, поршень");
  DefineInclinedHingeBox("\\alpha", 1);
  DefineUpInclinedHingeBox();
  WeightSize = 8, WeightLabelOn = true;
  DefineWeightBox('A', 10);
  // Weight A is defined with the flag at 0 and weight B with it at 1, so the two placements can be
  // compared side by side. It returns to 0 for the blocks that follow.
  BlockCentered = 1;
  DefineWeightBox('B', 16);
  BlockCentered = 0;
  DefinePistonBox(14, 12);
  BeginPicture(300, 60, -10, -35);
  PutBox("hingnakl", 10, 10);
  PutBox("uphingnakl", 40, 0);
  DrawLine(70, 10, 110, 10);
  PutBox("weightA", 80, 10);
  PutBox("weightB", 100, 10);
  PutBox("pors", 130, -20);
  DrawBlock(5, 160, -10, 0, 20, 10);
  BlockCentered = 1;
  DrawBlock(10, 200, 0, kPi / 6, 20, 10);
  // Marks the point passed to DrawBlock, so the page shows how the centred block, turned by 30
  // degrees, lies around it.
  DrawSmallDot(200, 0);
  BlockCentered = 0;
  Set(1, 240, 0), Set(2, 270, 0), Set(3, 290, 10);
  // -5 and 0 exercise the negative sign and the zero case.
  PutBoxBySignAtPoint(-5, 1, "momentminus", "momentplus");
  PutBoxBySignAtPoint(0, 2, "momentminus", "momentplus");
  PutSlidingBlockAtPoint(3, 1);
  Set(4, 290, -20);
  PutSlidingBlockAtPoint(4, 2);
  EndPicture();
  TexWriteLn("\\par");
}

void SpringsPanel() {
  Caption("2. Пружины");
  DefineSpringBox(6, 4, 2, 5, 5);
  DefineSpringBoxLeft(6, 3, 2, "$c_1$");
  // This label comes without dollar signs, unlike its neighbours; TeX accepts a subscript only in
  // math mode.
  DefineSpringBoxRight(6, 3, 2, 4, "c_2");
  DefineVerticalSpringBoxLeft(6, 3, 2, 4, "$c_3$");
  DefineVerticalSpringBox(6, 3, 2, 4, "$c_4$");
  BeginPicture(300, 60, -10, -45);
  PutBox("pruzhi", 0, 0);
  PutBox("pruzL", 70, 0);
  DrawBlock(5, 70, -4, 0, 8, 8);
  PutBox("pruzR", 90, 0);
  PutBox("pruzVl", 140, 10);
  PutBox("pruzV", 170, 10);
  // 16 + 5 + 5 = 26, worked out from the same 4, 2, 5 and 5 that were given to DefineSpringBox
  // above.
  DrawSpringBetween(0, 60, -20, 8, 2 * 4 * 2 + 5 + 5);
  DrawSpringPruzina("$c$", 200, 0);
  DrawSpringPruzi("$k$", 200, -25);
  EndPicture();
  TexWriteLn("\\par");
}

void DimensionsPanel() {
  Caption("3. Размерные линии и цепочки");
  DimScale = 10;
  BeginPicture(300, 75, -10, -20);
  Set(1, 0, 0), Set(2, 0, 30), Set(3, 30, 30), Set(4, 50, 0), Set(5, 50, 40);
  // The thick pen is for the outline only. The width stays in force until changed, so it goes back
  // to 1 before the dimension lines.
  SetLineWidth(5);
  for (int i = 1; i < 5; ++i) DrawLineBetweenPoints(i, i + 1);
  SetLineWidth(1);
  DrawDimensionChains(5, 50, -10, 12, 10, 10, 0);
  DrawHorizontalDimension(100, 140, 0);
  DrawHorizontalDimension(100, 100, 10);  // equal ends: nothing
  DrawHorizontalDimensionLabeled("$l$", 100, 140, 20);
  DrawHorizontalDimensionNumber(100, 140, 35, 2.5);
  DrawVerticalDimension(1, 0, 40, 14.5);
  DrawVerticalDimensionLabeled("$h$", 170, 0, 40);
  DrawVerticalDimensionLabeled2("$h_2$", 190, 0, 40, -9);
  DrawVerticalDimensionNumber(2, 210, 0, 40, 1.5);
  DrawDimensionNumber3(230, 260, 0, 40, 5, 0, 0);
  EndPicture();
  TexWriteLn("\\par");
  BeginPicture(300, 30, -10, -15);
  RealArray model;
  Set(1, 0, 0), Set(2, 40, 0), Set(3, 100, 0);
  // The model lengths match the drawn points at 20 units each: 40 / 20 = 2 and 100 / 20 = 5. Both
  // chains below therefore describe the same spans, 2 and 3.
  model[1] = 0, model[2] = 2, model[3] = 5;
  SetLineWidth(5);
  DrawLine(0, 0, 100, 0);
  SetLineWidth(1);
  DrawHorizontalDimensionChain(3, -8, 20);
  DrawDimensionChainPair(model, 3, 8);
  EndPicture();
  TexWriteLn("\\par");
}

void FramePanel() {
  Caption("4. Рама: силы P, Q, момент M, углы, распределённая нагрузка");
  DefineAngleBoxes();
  Level = 2;
  // FrameStaticsSetup takes no arguments, so the level and the parameters have to be in place
  // before it is called.
  VariantParam1 = 3, VariantParam2 = 2, VariantParam3 = 2, VariantParam4 = 2, VariantParam5 = 8;
  FrameStaticsSetup();
  // The points are scaled once, after the setup and before any drawing; a second pass would
  // enlarge the frame again.
  for (int i = 1; i <= 6; ++i) PointX[i] *= DimScale, PointY[i] *= DimScale;
  BeginPicture(300, 80, -20, -20);
  SetLineWidth(6);
  for (int i = 1; i < 6; ++i) DrawLineBetweenPoints(i, i + 1);
  SetLineWidth(1);
  PutFixedHingeAtPoint(1);
  PutMovableHingeAtPoint(6);
  DrawForcePN();
  DrawMomentsMK();
  PutAngleBoxes();
  // The height is passed as an 8-bit number, so the scaled PointY[3] has to lie between 0 and 255.
  DrawDistributedLoadQ(static_cast<std::uint8_t>(PointY[3]), 3, 4, 8);
  EndPicture();
  TexWriteLn("\\par");
}

// The truss of layout 1 with posts and diagonals: Q, two P, F, the height
// dimension and the supports, P drawn with the kit's arrow.
void DrawTruss(double x0) {
  // A nested picture of zero size shifts the whole truss by x0, so all coordinates inside start
  // from 0. The percent sign keeps the line end from adding a space. The last line of this
  // function closes both the picture and the put group.
  TexWriteLn("\\put(" + std::to_string(static_cast<int>(x0)) + ",0){\\begin{picture}(0,0)%");
  PutBox("basefermA", 0, 0);
  const int heights[] = {2, 3, 3, 2, 2};
  for (int i = 1; i <= 5; ++i) {
    // Nodes 1 to 5 lie along y = 10 and nodes 6 to 10 stand above them: node 7, with height 3, is
    // at y = 10 + 30 = 40.
    TrussNodeY[i] = heights[i - 1];
    Set(i, DimScale * TrussNodeX[i], 10);
    Set(i + 5, DimScale * TrussNodeX[i], 10 + DimScale * heights[i - 1]);
  }
  SetLineWidth(6);
  // Posts join i to i + 5, the upper chord joins neighbours from 6 to 10, and the diagonals join i
  // to i + 6, such as 1 to 7.
  for (int i = 1; i <= 5; ++i) DrawBarBetweenHinges(i, i + 5);
  for (int i = 6; i < 10; ++i) DrawBarBetweenHinges(i, i + 1);
  for (int i = 1; i < 5; ++i) DrawBarBetweenHinges(i, i + 6);
  SetLineWidth(1);
  // Joints come after the bars, so they are drawn on top of the bar ends.
  for (int i = 6; i <= 10; ++i) DrawJoint(i);
  // The loads and supports are described through globals, which is why they are assigned before
  // the drawing calls; the same holds for the height values below.
  TrussSupportA = 5, TrussSupportB = 1, TrussSign = 1, TrussQ = 10;
  DrawTrussLoadBeta(5, 1);
  DrawTrussLoadP(2);
  DrawTrussLoadF();
  TrussHeightBase = 2, TrussHeightStep = 1, TrussDimNode = 4;
  DrawTrussDimensions();
  PutTrussSupports(1);
  SetLineWidth(1);
  TexWriteLn("\\end{picture}}");
}

void TrussPanel() {
  Caption("5. Ферма: Q, P, F, размеры, опоры; основания ферм и рам");
  DimScale = 10;
  // Switched between the definitions, so that the first base is made with the flag at 0 and the
  // other two with it at 1.
  TrussNumberPanels = 0;
  DefineTrussBase(1);
  TrussNumberPanels = 1;
  DefineTrussBase(2);
  DefineFrameBase(1);
  BeginPicture(300, 110, -10, -25);
  DrawTruss(0);
  PutBox("basefermB", 150, 0);
  PutBox("basefrmA", 150, 55);
  // The inclined support and the roller mark of F's node.
  VariantBits(2);
  // Assigned after VariantBits, so these nodes hold whatever that call leaves behind.
  TrussSupportA = 5, TrussSupportB = 1, TrussLoadNodeP = 2, TrussLoadNodeP2 = 0;
  TexWriteLn("\\put(150,0){\\begin{picture}(0,0)%");
  PutTrussSupportsInclined();
  DrawTrussSupports(1);
  TexWriteLn("\\end{picture}}");
  EndPicture();
  TexWriteLn("\\par");
  // The P arrow as the kit draws it (left) and read as 9 long from y = 15
  // (right), against the label at y = -7.
  VariantBits(1);
  BeginPicture(300, 45, -10, -25);
  PutBox("basefermA", 0, 0);
  DrawTrussLoadP2();
  TexWriteLn("\\put(150,0){\\begin{picture}(0,0)%");
  PutBox("basefermA", 0, 0);
  // Pointing down from y = 15 with length 9, the arrow ends at y = 6, clear of the label at -7.
  DrawRedThickVector(0, -1, DimScale * TrussNodeX[TrussLoadNodeP], 15, 9);
  PutBlueLabel("$\\vec P$", DimScale * TrussNodeX[TrussLoadNodeP] + 2, -7);
  TexWriteLn("\\end{picture}}");
  EndPicture();
  TexWriteLn("\\par");
}

void BoxPanel() {
  Caption("6. Куб с осями и плита с размерами");
  BoxWidth = 72, BoxHeight = 8, BoxDepth = 36;
  // Has to be repeated after each change of the box sizes. The slab comes first and the cube last,
  // so the shared points still belong to the cube when its diagonal is drawn below.
  SetCubePoints();
  DefineBox3D(10, 8, "plita");
  BoxWidth = 40, BoxHeight = 30, BoxDepth = 20;
  SetCubePoints();
  DefineCubeBox();
  BeginPicture(300, 75, -15, -20);
  PutBox("kubik", 0, 0);
  PutBox("plita", 110, 10);
  DrawDashedGridLines(5, 3, 8);  // a diagonal of the cube
  EndPicture();
  TexWriteLn("\\par");
}

void BeamPanel() {
  Caption("7. Балка: силы F, P, нагрузки q и скобка момента");
  DefineMomentBracket();
  DimScale = 10;
  // Points at 0, 30, 60 and 90, which split the beam line drawn below into three equal segments.
  for (int i = 1; i <= 4; ++i) Set(i, 30.0 * (i - 1), 0);
  PointForceValue[1] = 10, PointForceValue[2] = 20;
  BeginPicture(300, 45, -10, -10);
  SetLineWidth(5);
  DrawLine(0, 0, 90, 0);
  SetLineWidth(1);
  PutFixedHingeAtPoint(1);
  PutMovableHingeAtPoint(3);
  DrawPointForce(2, 1);
  DrawPointForce(4, 2);
  // Each load returns its letter instead of placing it; both letters are put down together once
  // the loads and the bracket are drawn.
  const DistributedLoadLetter q1 = DrawDistributedLoad(1, 2, 6, 1);
  const DistributedLoadLetter q2 = DrawDistributedLoad(2, 3, 12, 2);
  PutBox("brmomentp", 120, 0);
  PutDistributedLoadLetters({q1, q2});
  PutPointForceLetter(2, 1);
  PutPointForceLetter(4, 2);
  EndPicture();
  TexWriteLn("\\par");
}

// Shear and moment of the beam above, segment by segment.
void DiagramAnswer() {
  DimScale = 10;
  DiagramTable shear;
  // Each pair holds the values at the two ends of a segment, so the shear falls from 15 to 5, then
  // to -5, and stays there.
  shear[1] = {15, 5}, shear[2] = {5, -5}, shear[3] = {-5, -5};
  DiagramTable moment;
  moment[1] = {0, 30}, moment[2] = {30, 0}, moment[3] = {0, 0};
  BeginPictureAns(300, 80, -10, -40);
  // One maximum, 15, scales all three segments; separate maxima would make the steps at the joints
  // meaningless. The moments share 30 in the same way.
  const double vmax = MaxAbsInRange(shear, 1, 3);
  DrawDiagramAns(shear, 1, 1, 0, 30, vmax, 1, 0, 1);
  DrawDiagramAns(shear, 2, 0, 30, 60, vmax, 1, 0, 1);
  DrawDiagramAns(shear, 3, 0, 60, 90, vmax, 1, 0, 1);
  TexWriteLnAns();
  const double mmax = MaxAbsInRange(moment, 1, 3);
  // The moment diagram starts at x = 130, to the right of the shear diagram, with the same segment
  // length of 30.
  DrawDiagramAns(moment, 1, 2, 130, 160, mmax, -1, 0, 1);
  DrawDiagramAns(moment, 2, 0, 160, 190, mmax, -1, 0, 1);
  DrawDiagramAns(moment, 3, 1, 190, 220, mmax, -1, 0, 1);
  EndPictureAns();
  TexWriteLnAns();
}

class MechanicsGallery : public StateTest {};

TEST_F(MechanicsGallery, CompilesWithLatexAndDvips) {
  TexWriteLn("\\unitlength=1.3pt");
  BlocksPanel();
  SpringsPanel();
  DimensionsPanel();
  FramePanel();
  TrussPanel();
  BoxPanel();
  BeamPanel();
  Caption("8. Эпюры в файле ответов");
  // Goes to the main text, which is joined in front of the answer text below, so it precedes the
  // diagrams.
  TexWriteLn("\\unitlength=1.3pt");
  DiagramAnswer();
  // Every picture that was begun must have been ended, in both outputs.
  EXPECT_EQ(OpenPictures, 0);
  EXPECT_EQ(OpenPicturesAns, 0);
  // A coordinate that is not finite would be printed as one of these words. Captions and labels
  // must not contain them either, or the check fails.
  EXPECT_EQ(Main().find("nan"), std::string::npos);
  EXPECT_EQ(Main().find("inf"), std::string::npos);
  // The checks above run on every machine; only the compilation depends on the TeX tools.
  if (!GalleryToolsPresent()) GTEST_SKIP() << "no macro files or no latex/dvips";
  CompileGallery("mechanics_gallery", "mechanics", Main() + Ans());
}

}  // namespace
