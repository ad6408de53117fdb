// The frame-statics kit in the order the frame generator calls it: setup,
// P at N, M and Q at K, the angle marks, then the moment sum; the composite
// frames' points and the equilibrium system.
#include "figures/framekit.h"

#include <cmath>

#include "figures/figstate.h"
#include "shell/error.h"
#include "tests/test_support.h"

namespace {

class FrameKitTest : public StateTest {
 protected:
  static void Params(int p1, int p2, int p3, int p4, int p5) {
    VariantParam1 = static_cast<byte>(p1), VariantParam2 = static_cast<byte>(p2);
    VariantParam3 = static_cast<byte>(p3), VariantParam4 = static_cast<byte>(p4);
    VariantParam5 = static_cast<byte>(p5);
  }
  // The tolerance matches expected values typed to three decimals, such as 5.196 for 6·sin 60° =
  // 5.19615.
  static void ExpectPoint(int i, double x, double y) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(PointX[i], x, 1e-3);
    EXPECT_NEAR(PointY[i], y, 1e-3);
  }
};

// First row traced: the tables give segments 3 and 0 and rods 6 and 6. The first rod leans at 60°,
// so point 3 is (3 + 3, 5.196); the level part is 10 long and ends at x = 16; the second rod hangs
// upright and ends at 5.196 - 6 = -0.804.
TEST_F(FrameKitTest, SetupBuildsTheFrameByTheTables) {
  struct Case {
    int p1, p2, p5;
    int slopeCase;
    double x[6], y[6];
  } cases[] = {
      {3, 2, 5, 1, {0, 3, 6, 16, 16, 16}, {0, 0, 5.196, 5.196, -0.804, -0.804}},
      {7, 5, 6, 2, {0, 0, 3, 14, 16, 10}, {0, 0, -5.196, -5.196, -1.732, -1.732}},
      {10, 12, 20, 3, {0, 0, 0, 11, 13, 16}, {0, 0, 6, 6, 2.536, 2.536}},
  };
  Level = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p1);
    Params(c.p1, c.p2, 1, 2, c.p5);
    FrameStaticsSetup();
    EXPECT_EQ(FrameSlopeCase, c.slopeCase);
    for (int i = 1; i <= 6; ++i) ExpectPoint(i, c.x[i - 1], c.y[i - 1]);
  }
}

// Every parameter combination, against the tables typed out again here.
TEST_F(FrameKitTest, SetupOverAllParameters) {
  const int a[] = {5, 4, 3, -4, -5, -6, 0, 0, 0, 0, 0, 0};
  const int b[] = {4, 6, 7, -4, -6, -4, -4, -4, -6, 4, 6, 6};
  const double deg = std::acos(-1.0) / 180;
  Level = 1;
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p2 = 1; p2 <= 12; ++p2) {
      for (int p5 = 1; p5 <= 27; ++p5) {
        SCOPED_TRACE(testing::Message() << p1 << " " << p2 << " " << p5);
        Params(p1, p2, 1, 1, p5);
        FrameStaticsSetup();
        // The far end reads the same tables backwards, so one parameter fixes both ends: p1 = 3
        // gives s1 = 3 and s5 = a[9] = 0. A negative length turns the segment or rod the other
        // way.
        const int s1 = a[p1 - 1], s5 = a[12 - p1], r2 = b[p2 - 1], r4 = b[12 - p2];
        // A rod at 60° covers half its length sideways, so both halves come off the span of 16.
        // The division is on integers and truncates: rods 7 and 4 take off 5, not 5.5.
        int s3 = 16 - (std::abs(r2) + std::abs(r4)) / 2;
        // For these p1 the end segments are 0 or positive and use up part of the span. For 4 to 9
        // they are 0 or negative, run back, and take nothing from it.
        if (p1 < 4 || p1 > 9) s3 -= s1 + s5;
        if (s3 == 4) s3 = 5;
        const int slope = p5 <= 5 ? 1 : p5 <= 16 ? 2 : 3;
        ASSERT_EQ(FrameSlopeCase, slope);
        const double a1 = slope == 3 ? 90 : 60, a2 = slope == 1 ? 90 : 60;
        // An upright rod covers no width, so the half taken off for it above goes back to the
        // level part. With p1 = 3, p2 = 2, p5 = 5 that is 16 - 6 - 3 = 7, then 7 + 3 = 10.
        if (slope == 1) s3 += std::abs(r4) / 2;
        if (slope == 3) s3 += std::abs(r2) / 2;
        const double x3 = s1 + std::abs(r2) * std::cos(a1 * deg), y3 = r2 * std::sin(a1 * deg);
        const double x5 = x3 + s3 + std::abs(r4) * std::cos(a2 * deg);
        // The second rod is measured downward from the level part, so a positive r4 lowers point 5
        // and a negative one raises it.
        const double y5 = y3 - r4 * std::sin(a2 * deg);
        ExpectPoint(1, 0, 0);
        ExpectPoint(2, s1, 0);
        ExpectPoint(3, x3, y3);
        ExpectPoint(4, x3 + s3, y3);
        ExpectPoint(5, x5, y5);
        ExpectPoint(6, x5 + s5, y5);
        // ExpectPoint only records failures; this stops at the first bad combination instead of
        // reporting up to 12·12·27 = 3888 of them.
        ASSERT_FALSE(HasFailure());
      }
    }
  }
}

TEST_F(FrameKitTest, SetupLoadsAndLevels) {
  Params(3, 2, 1, 2, 5);
  Level = 2;
  FrameStaticsSetup();
  EXPECT_EQ(DimScale, 7.5);
  EXPECT_EQ(FrameLoad[1], 6);
  EXPECT_EQ(FrameLoad[2], 15);
  EXPECT_EQ(FrameMoment, 50);
  EXPECT_EQ(FrameRho, 2);
  EXPECT_EQ(FrameBeta, 30);
  EXPECT_EQ(FrameGamma, 45);
  EXPECT_NEAR(FrameGammaRad, std::acos(-1.0) / 4, 1e-12);
  Params(3, 2, 1, 2, 12);
  Level = 3;
  FrameStaticsSetup();
  EXPECT_EQ(FrameMoment, -20);
  EXPECT_EQ(FrameRho, 0);
  // The global moment still holds -20 from level 3 here, so setup has to clear it rather than
  // leave it alone.
  Level = 1;
  FrameStaticsSetup();
  EXPECT_EQ(FrameMoment, 0);
}

TEST_F(FrameKitTest, PThenMAndQ) {
  Params(3, 2, 1, 2, 5);
  Level = 2;
  FrameStaticsSetup();
  // Setup leaves the points in frame units and the drawing calls expect them already scaled. With
  // DimScale 7.5, points 2 and 3 become (22.5, 0) and (45, 38.97), and the picture holding N goes
  // halfway between them, at (33.8, 19.5) after rounding.
  for (int i = 1; i <= 6; ++i) PointX[i] *= DimScale, PointY[i] *= DimScale;
  DrawForcePN();
  DrawMomentsMK();
  EXPECT_TEXT_EQ(R"(\put(33.8,19.5){\begin{picture}(5,5)%
\put(0,0){\vector(-1,0){15}}
\put(-19,2){\scriptsize \Brown{$\vec P$}}
\put(4,-3){\scriptsize \Brown{$N$}}
\end{picture}}
\put(120,15.47){\usebox{\momentplus}}\put(128,16.47){\scriptsize \Brown{$M$}}
\spe%
\put(60,38.97){\noindent\begin{picture}(5,5)(0,0)%
\Red{\special{em:linewidth0.8pt}%
\mt{0}{0}\pp{13.86}{-8}\pp{11.29}{-4.94}\mt{13.86}{-8}\pp{9.92}{-7.3}
}\spe%
\mt{0}{0}\pp{1.22}{0}\mt{2.44}{0}\pp{3.67}{0}\mt{4.89}{0}\pp{6.11}{0}\mt{7.33}{0}\pp{8.56}{0}\mt{9.78}{0}\pp{11}{0}%
\spe%
\mt{9}{0}\pp{8.97}{-0.67}\pp{8.9}{-1.34}\pp{8.77}{-2}\pp{8.6}{-2.65}%
\pp{8.38}{-3.29}\pp{8.1}{-3.9}\pp{7.8}{-4.5}\put(18.89,-7.16){\scriptsize \Brown{$\beta$}}
\put(0,-13){\scriptsize \Brown{$\vec Q$}}
\end{picture}}
\put(55,40.97){\scriptsize \Brown{$K$}}
)",
                 Main());
  EXPECT_EQ(FrameSideP, -1);
  EXPECT_EQ(FrameCN, 3);
  // The horizontal force carries its side as a sign: side -1 times load 6.
  EXPECT_EQ(FramePx, -6);
  EXPECT_EQ(FrameQSignX, 1);
  EXPECT_EQ(FrameQSignY, -1);
  EXPECT_EQ(FrameCK, 2);
  EXPECT_EQ(FrameMomentPos, 2);
  EXPECT_EQ(LabelDX, 0);
  // Q is split by beta = 30° and its two signs: 15·cos 30° to the right and 15·sin 30° = 7.5
  // downward. The drawn shaft (13.86, -8) is 16 long, so its length does not show the load of 15.
  EXPECT_NEAR(PointForceX[7], 15 * std::sqrt(3.0) / 2, 1e-9);
  EXPECT_NEAR(PointForceY[7], -7.5, 1e-9);
  // A picture begun but not ended would leave this count above zero and break the figures that
  // follow.
  EXPECT_EQ(OpenPictures, 0);
}

// Above level 1 the answers count M, so every such level shows its symbol.
TEST_F(FrameKitTest, TheCoupleIsDrawnWheneverThereIsOne) {
  struct Case {
    int level, p5;
    const char* box;  // nullptr: no couple at all
  } cases[] = {{1, 5, nullptr}, {2, 5, "momentplus"}, {5, 5, "momentplus"}, {7, 20, "momentminus"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ResetState();
    // The searches below look through the whole channel, so a symbol written for an earlier case
    // would satisfy them if the text were kept.
    TexFile.OpenMemory();
    Params(3, 2, 1, 2, c.p5);
    Level = static_cast<byte>(c.level);
    FrameStaticsSetup();
    DrawForcePN();
    DrawMomentsMK();
    // Comparing two truth values tests both directions: no symbol at level 1, and one at the other
    // levels.
    EXPECT_EQ(Main().find("moment") != std::string::npos, c.box != nullptr);
    if (c.box) {
      EXPECT_NE(Main().find(std::string("\\usebox{\\") + c.box + "}"), std::string::npos);
    }
  }
}

// The table of first segments is nonzero for p1 up to 6 and zero from 7 on, which is where P
// changes side.
TEST_F(FrameKitTest, PSideFollowsTheFirstSegment) {
  for (int p1 = 1; p1 <= 12; ++p1) {
    SCOPED_TRACE(p1);
    Params(p1, 2, 1, 2, 8);
    FrameStaticsSetup();
    DrawForcePN();
    EXPECT_EQ(FrameSideP, p1 <= 6 ? -1 : 1);
  }
}

TEST_F(FrameKitTest, AngleBoxes) {
  // The arc in these boxes has radius 9 and steps of 4°: its first chord ends at (9·cos 4°, 9·sin
  // 4°) = (8.98, 0.63) and the fifteenth at 60°, (4.5, 7.8).
  DefineAngleBoxes();
  EXPECT_NE(Main().find(R"(\newsavebox{\urightalf}\sbox{\urightalf}{%
\noindent\begin{picture}(2,2)(0,0)%
\mt{1}{0}\pp{2.57}{0}\mt{4.14}{0}\pp{5.71}{0}\mt{7.29}{0}\pp{8.86}{0}\mt{10.43}{0}\pp{12}{0}%
\mt{9}{0}\pp{8.98}{0.63}\pp{8.91}{1.25}\pp{8.8}{1.87}\pp{8.65}{2.48}%
\pp{8.46}{3.08}\pp{8.22}{3.66}\pp{7.95}{4.23}\pp{7.63}{4.77}%
\pp{7.28}{5.29}\pp{6.9}{5.79}\pp{6.47}{6.25}\pp{6.02}{6.69}%
\pp{5.54}{7.1}\pp{5.03}{7.46}\pp{4.5}{7.8}\end{picture}}
)"),
            std::string::npos);
  for (const char* name : {"uleftalf", "dleftalf", "drightalf"}) {
    EXPECT_NE(Main().find(std::string("\\newsavebox{\\") + name + "}"), std::string::npos) << name;
  }
  EXPECT_EQ(OpenPictures, 0);

  // The slope case decides which rods get an angle mark, since an upright one has none: case 1
  // marks the rod at point 2, case 3 the one at point 5, case 2 both. The sign of the length picks
  // the upper or lower box.
  struct Case {
    int slopeCase, r2, r4;
    const char* text;
  } cases[] = {
      {1, 4, 4,
       "\\put(2,0){\\usebox{\\urightalf}}\\put(11.89,4.5){\\scriptsize \\Brown{$\\alpha $}}\n"},
      {2, -4, -6,
       "\\put(2,0){\\usebox{\\drightalf}}\\put(10.03,-7){\\scriptsize \\Brown{$\\alpha$}}\n"
       "\\put(5,1){\\usebox{\\dleftalf}}\\put(-10.89,-4.5){\\scriptsize \\Brown{$\\alpha$}}\n"},
      {3, 4, 6,
       "\\put(5,1){\\usebox{\\uleftalf}}\\put(-8.89,5.5){\\scriptsize \\Brown{$\\alpha $}}\n"},
  };
  PointX[2] = 2, PointX[5] = 5, PointY[5] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slopeCase);
    // Reopening drops the box definitions written above, so the whole channel can be compared with
    // the placed marks alone.
    TexFile.OpenMemory();
    FrameSlopeCase = static_cast<std::uint8_t>(c.slopeCase);
    FrameSegs[4] = c.r2, FrameSegs[5] = c.r4;
    PutAngleBoxes();
    EXPECT_EQ(Main(), c.text);
  }
}

TEST_F(FrameKitTest, ArrowOffsetsAndForces) {
  SetArrowOffsets(4);
  EXPECT_EQ(FrameLoadAngle[1], 60);
  EXPECT_EQ(FrameLoadAngle[2], 45);
  SetArrowOffsets(7);
  EXPECT_EQ(FrameLoadAngle[1], 60);
  FrameLoad[1] = 10;
  // The signs apply to the components: -10·cos 60° = -5 and 10·sin 60° = 8.66. Taking 60 as
  // radians would turn x into about +9.52.
  DrawFrameForces(3, -1, 1, 1);  // 60 degrees, not radians
  EXPECT_NEAR(PointForceX[3], -5, 1e-9);
  EXPECT_NEAR(PointForceY[3], 10 * std::sqrt(3.0) / 2, 1e-9);
  // Despite its name the call only stores force components; any text here would mean it had begun
  // to draw.
  EXPECT_EQ(Main(), "");
}

TEST_F(FrameKitTest, InclinedLoadOfAnUnusedAngleHasNoArrowNoLabel) {
  FrameLoadAngle[1] = 20;
  DrawInclinedLoad(0, 1, 1, 1);
  EXPECT_EQ(Main().find("vector"), std::string::npos);
  EXPECT_EQ(Main().find("\\Red"), std::string::npos);
  EXPECT_EQ(Main().find("vec P"), std::string::npos);
  // The picture and the angle's arc are still written without an arrow, so the closing count below
  // matters here too.
  EXPECT_NE(Main().find(R"(\put(0,0){\noindent\begin{picture}(5,5)(0,0)%)"), std::string::npos);
  // The arc spans the 20 degrees themselves, in five chords.
  EXPECT_NE(Main().find(R"(\mt{8}{0}\pp{7.98}{0.56})"), std::string::npos) << Main();
  // Each chord turns 4° at radius 8, so the fifth ends at (8·cos 20°, 8·sin 20°) = (7.52, 2.74).
  // The \put directly after it shows that no sixth chord follows.
  EXPECT_NE(Main().find(R"(\pp{7.52}{2.74}\put)"), std::string::npos) << Main();
  EXPECT_EQ(OpenPictures, 0);
}

// The arrow leans at the load's own angle in each of the four quadrants (no
// \vector slope stands in for it; at 30 degrees it is shorter, leaving its
// angle's name room past its tip), and its label keeps its place where the
// arrowhead leaves it clear (30 and 75 degrees), else stands beside the
// arrow's far part.
TEST_F(FrameKitTest, InclinedLoadArrowsAndLabels) {
  // Shafts follow from a length and the two signs: 16 long at 30°, 18 at 60° and 75°, about 22.6
  // at 45°. For 75° with signs -1 and 1 that gives (-18·cos 75°, 18·sin 75°) = (-4.66, 17.39).
  struct Case {
    double angle;
    int sx, sy;
    const char* shaft;
    const char* label;
  } cases[] = {
      {30, 1, 1, R"(\mt{0}{0}\pp{13.86}{8})", R"(\put(5,10){\scriptsize \Brown{$\vec F$}})"},
      {45, -1, -1, R"(\mt{0}{0}\pp{-15.98}{-15.98})",
       R"(\put(-10.42,-20){\scriptsize \Brown{$\vec F$}})"},
      {75, -1, 1, R"(\mt{0}{0}\pp{-4.66}{17.39})",
       R"(\put(-13,13.5){\scriptsize \Brown{$\vec F$}})"},
      {60, 1, -1, R"(\mt{0}{0}\pp{9}{-15.59})",
       R"(\put(-0.94,-18.29){\scriptsize \Brown{$\vec F$}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    TexFile.OpenMemory();
    FrameLoadAngle[3] = c.angle;
    DrawInclinedLoad(0, c.sx, c.sy, 3);
    // The search string includes the opening of the red group, so the shaft must be the first
    // stroke in it, not merely occur somewhere.
    EXPECT_NE(Main().find(std::string("\\Red{\\special{em:linewidth0.8pt}%\n") + c.shaft),
              std::string::npos)
        << Main();
    EXPECT_EQ(Main().find("vector"), std::string::npos);
    EXPECT_NE(Main().find(c.label), std::string::npos) << Main();
  }
}

TEST_F(FrameKitTest, MomentSumAboutAPoint) {
  // Six points on the x axis are joined by five segments of length 1; at i = 6 the index falls
  // back to 5, since there is no sixth segment.
  for (int i = 1; i <= 6; ++i) PointX[i] = i - 1, PointY[i] = 0, FrameSegLength[i < 6 ? i : 5] = 1;
  FrameRho = 2;
  // Point 7 carries Q with both components. Point 8 needs only its height, because P is horizontal
  // and its moment depends on the vertical arm alone: 4 - (-1) = 5.
  PointX[7] = 2, PointY[7] = 3, PointForceX[7] = 1, PointForceY[7] = -2;
  PointY[8] = 4;
  FramePx = 5;
  FrameMoment = 10;
  PointX[9] = 1, PointY[9] = -1;
  // About point 9: weight -2·(12.5 - 5·1) = -15; Q: -2·1 - 1·4 = -6; P: -5·5 = -25.
  EXPECT_NEAR(FrameStaticsValue(9), -15 - 6 - 25 + 10, 1e-12);
  EXPECT_NEAR(FrameMomentG, -15, 1e-12);
  EXPECT_NEAR(FrameMomentQ, -6, 1e-12);
  EXPECT_NEAR(FrameMomentP, -25, 1e-12);
  EXPECT_NEAR(ForceMomentAbout(7, 9), -6, 1e-12);
  RealArray t;
  t[2] = 1.5, t[3] = 2, t[4] = 4;
  EXPECT_EQ(FrameStaticsValue3(t, 2, 4), 7.5);
  // A range whose start lies past its end is empty and sums to 0.
  EXPECT_EQ(FrameStaticsValue3(t, 4, 2), 0);
}

TEST_F(FrameKitTest, CompositeFramePoints) {
  // The seven dimensions all differ, so a point built from the wrong one shows up in its
  // coordinates.
  const double dims[] = {10, 20, 3, 40, 5, 6, 7};
  for (int i = 1; i <= 7; ++i) FrameDims[i] = dims[i - 1];
  struct Case {
    bool ten;
    int p1, p2, p3, p4;
    // In the first case point 7 lies this fraction of the way from point 3 to point 2: x = 0.25·20
    // = 5 at y = -10.
    double t;
    std::vector<std::array<double, 3>> points;  // {i, x, y}
  } cases[] = {
      {false,
       1,
       1,
       0,
       3,
       0.25,
       {{1, 20, -7},
        {2, 20, -10},
        {3, 0, -10},
        {4, 0, 0},
        {5, 40, 0},
        {6, 40, 6},
        {7, 5, -10},
        {8, 20, -10}}},
      {false,
       6,
       2,
       0,
       1,
       0,
       {{1, -7, -20}, {2, -10, -20}, {3, -10, 0}, {5, 40, 0}, {6, 40, -6}, {7, 0, 0}, {8, -7, 0}}},
      {false,
       11,
       3,
       0,
       8,
       0.5,
       {{1, -20, 13}, {2, -20, 10}, {3, 0, 10}, {6, 40, 99}, {7, -10, 10}, {8, -20, 10}}},
      {true,
       2,
       1,
       2,
       0,
       0,
       {{1, -7, -20},
        {2, -10, -20},
        {3, -10, 0},
        {4, 0, 0},
        {5, 40, 0},
        {6, 40, 6},
        {7, 0, -5},
        {8, 6, -5},
        {9, -17, 0},
        {10, 0, 0}}},
      {true,
       7,
       2,
       1,
       0,
       0,
       {{1, -20, 13}, {2, -20, 10}, {3, 0, 10}, {6, 40, -6}, {8, -6, -5}, {9, 0, 17}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ten << " p1=" << c.p1);
    // A marker for the case p2 = 3, which expects the 99 back: there the height of point 6 must
    // stay as the caller left it. With p2 of 1 or 2 it becomes 6 or -6.
    PointY[6] = 99;
    Params(c.p1, c.p2, c.p3, c.p4, 1);
    SegmentFraction = c.t;
    c.ten ? FrameStaticsSolve2(PointX, PointY) : FrameStaticsSolve1(PointX, PointY);
    for (const auto& p : c.points) ExpectPoint(static_cast<int>(p[0]), p[1], p[2]);
  }
}

// The pair is solved and written as LinearForms: no 0·, 1· or +0 terms, none
// opening with "+"; a zero determinant stops the run.
TEST_F(FrameKitTest, EquilibriumEquationsAndTheirSolution) {
  EqName1 = "X_A", EqName2 = "Y_A";
  WriteEquilibriumEquations(2, -1.5, 4, 1, 3, -2.5);
  EXPECT_EQ(Ans2(), R"(& $2\cdot X_A-1.5\cdot Y_A+4=0; \ \ X_A+3\cdot Y_A-2.5=0. $  )");
  // The sign is opposite to the usual order: 2·3 - (-1.5)·1 would be +7.5. Code that reads EqDet
  // has to allow for this.
  EXPECT_NEAR(EqDet, -7.5, 1e-12);
  // Putting the roots back into both equations checks them without relying on the determinant's
  // sign.
  EXPECT_NEAR(2 * EqValue1 - 1.5 * EqValue2 + 4, 0, 1e-12);
  EXPECT_NEAR(EqValue1 + 3 * EqValue2 - 2.5, 0, 1e-12);

  // A fresh channel keeps the first pair out of the next exact comparison.
  AnswersFile2.OpenMemory();
  WriteEquilibriumEquations(1, 0, -3, 1, 2, 0.5);
  EXPECT_EQ(Ans2(), R"(& $X_A-3=0; \ \ X_A+2\cdot Y_A+0.5=0. $  )");
  EXPECT_NEAR(EqValue1, 3, 1e-12);
  EXPECT_NEAR(EqValue2, -1.75, 1e-12);

  // A residue of elimination is a zero term, also for the determinant.
  AnswersFile2.OpenMemory();
  WriteEquilibriumEquations(1, 1e-12, -3, -1e-13, 2, 4);
  EXPECT_EQ(Ans2(), R"(& $X_A-3=0; \ \ 2\cdot Y_A+4=0. $  )");
  // The residues must be dropped before solving, not just in the text: keeping 1e-12 would shift
  // the first root to about 3 + 2e-12, far beyond what EXPECT_DOUBLE_EQ accepts.
  EXPECT_DOUBLE_EQ(EqValue1, 3);
  EXPECT_DOUBLE_EQ(EqValue2, -2);
  // The second row's coefficients are twice the first's, so 1·4 - 2·2 = 0 and there is no single
  // solution.
  EXPECT_THROW(WriteEquilibriumEquations(1, 2, 0, 2, 4, 1), RunError);
}

TEST_F(FrameKitTest, DistributedLoadQ) {
  PointX[1] = 0, PointX[2] = 22.5;
  // Five arrows split the width of 22.5 into four steps of 5.625, printed as 5.63, 11.25 and 16.88
  // after rounding. They are 8 long and reach from the upper line at 22 to the lower at 14, with
  // the label 2 above the upper one.
  DrawDistributedLoadQ(10, 1, 2, 8);
  EXPECT_TEXT_EQ(
      R"(\Blue{\mt{0}{22}\pp{22.5}{22}\mt{0}{14}\pp{22.5}{14}\put(0,22){\vector(0,-1){8}}
\put(5.63,22){\vector(0,-1){8}}
\put(11.25,22){\vector(0,-1){8}}
\put(16.88,22){\vector(0,-1){8}}
\put(22.5,22){\vector(0,-1){8}}
}\put(22.5,24){\small \Blue{$q$}})",
      Main());
}

}  // namespace
