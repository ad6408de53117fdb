// The truss kit in the order the truss generators call it: the base
// savebox (which sets the node columns), Q, the P loads, then F, the
// dimension and the supports.
#include "figures/trusskit.h"

#include <cmath>

#include "figures/figstate.h"
#include "figures/trussstate.h"
#include "shell/error.h"
#include "tests/test_support.h"

namespace {

class TrussKitTest : public StateTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so that one has to be called by hand, and first,
    // before this test's own values are set.
    StateTest::SetUp();
    // Ten drawing units to one unit of length: column 2 is drawn at x = 20, and a height of 3 over
    // the base line y = 10 at y = 40.
    DimScale = 10;
    VariantBits(1);  // columns 0, 2, 5, 8, 10
  }
  // Fills from index 1 and leaves the entries after the list as they were.
  static void Heights(std::initializer_list<int> h) {
    int i = 1;
    for (int v : h) TrussNodeY[i++] = v;
  }
};

TEST_F(TrussKitTest, BinaryDigits) {
  struct Case {
    int v;
    int digits[5];
  } cases[] = {
      {6, {0, 1, 1, 0, 0}}, {0, {0, 0, 0, 0, 0}}, {31, {1, 1, 1, 1, 1}}, {16, {0, 0, 0, 0, 1}}};
  BinaryDigits5 d;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    // The 9 is no binary digit, so a zero that was not written would be noticed. The lowest bit
    // comes first: 6 gives 0, 1, 1, 0, 0.
    d.fill(9);
    ToBinaryDigits5(static_cast<std::uint8_t>(c.v), d);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[k], c.digits[k - 1]);
  }
  d.fill(9);
  // Five digits reach 31. A larger number must be refused before the array is touched, hence the 9
  // still in place.
  EXPECT_THROW(ToBinaryDigits5(32, d), RunError);
  EXPECT_EQ(d[1], 9);
}

TEST_F(TrussKitTest, NodeColumns) {
  struct Case {
    int v;
    int x[5];
  } cases[] = {{1, {0, 2, 5, 8, 10}}, {2, {0, 3, 5, 8, 10}}, {5, {0, 4, 7, 9, 11}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    VariantBits(c.v);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(TrussNodeX[i], c.x[i - 1]);
  }
  EXPECT_THROW(VariantBits(6), RunError);
  // VariantBits2 sets four columns only, so the mark in the fifth has to survive. The bits it
  // leaves behind are those of 5, that is 1, 0, 1.
  TrussNodeX[5] = 77;
  VariantBits2(5);
  const int x2[] = {0, 4, 6, 10, 77};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(TrussNodeX[i], x2[i - 1]);
  EXPECT_EQ(TrussBits[1], 1);
  EXPECT_EQ(TrussBits[2], 0);
  EXPECT_EQ(TrussBits[3], 1);
}

TEST_F(TrussKitTest, Mirroring) {
  PointX[1] = 2, PointX[2] = -3, PointX[3] = 5, PointY[1] = 4;
  MirrorSignX = 1, MirrorSignY = 1;
  // The count is of points from the first, so point 3 keeps its sign. The sign flag flips along
  // with the points and tells later code which way the figure now faces.
  MirrorPointsX(2);
  EXPECT_EQ(PointX[1], -2);
  EXPECT_EQ(PointX[2], 3);
  EXPECT_EQ(PointX[3], 5);
  EXPECT_EQ(MirrorSignX, -1);
  MirrorPointsY(1);
  EXPECT_EQ(PointY[1], -4);
  EXPECT_EQ(MirrorSignY, -1);
}

// The base box sets the node columns of its layout: what the loads read next.
TEST_F(TrussKitTest, TrussBaseHalfPanels) {
  // A stale column shows that the base box sets the columns itself and does not rely on an earlier
  // VariantBits.
  TrussNodeX[2] = 99;
  DefineTrussBase(1);
  EXPECT_EQ(TrussNodeX[2], 2);
  // Each panel is marked as two halves: the one from 20 to 50 is 3 long, gets a tick at 35 and the
  // text 1.5 twice. The bars stop 1.5 short of the nodes to leave room for the circles.
  EXPECT_TEXT_EQ(R"(\newsavebox{\basefermA}\sbox{\basefermA}{%
\put(0,10){\CR}\put(0,-20){\line(0,1){2}}
\put(20,10){\CR}\put(20,-20){\line(0,1){2}}
\put(50,10){\CR}\put(50,-20){\line(0,1){2}}
\put(80,10){\CR}\put(80,-20){\line(0,1){2}}
\put(100,10){\CR}\put(100,-20){\line(0,1){2}}
\special{em:linewidth0.6pt}%
\mt{1.5}{10}\pp{18.5}{10}\mt{21.5}{10}\pp{48.5}{10}\mt{51.5}{10}\pp{78.5}{10}\mt{81.5}{10}\pp{98.5}{10}\special{em:linewidth0.2pt}%
\put(3,-17){\small 1}\put(13,-17){\small 1}\put(10,-20){\line(0,1){2}}
\put(25.5,-17){\small 1.5}\put(40.5,-17){\small 1.5}\put(35,-20){\line(0,1){2}}
\put(55.5,-17){\small 1.5}\put(70.5,-17){\small 1.5}\put(65,-20){\line(0,1){2}}
\put(83,-17){\small 1}\put(93,-17){\small 1}\put(90,-20){\line(0,1){2}}
\mt{0}{-19}\pp{100}{-19}}
)",
                 Main());
}

TEST_F(TrussKitTest, TrussBaseWholePanelsAndFrameBase) {
  // With this flag a panel carries one number for its whole length, placed 2 left of its middle:
  // the panel from 0 to 30 has it at 15 - 2 = 13.
  TrussNumberPanels = 1;
  DefineTrussBase(3);
  EXPECT_NE(Main().find(R"(\special{em:linewidth0.2pt}%
\put(13,-17){\scriptsize 3}\put(43,-17){\scriptsize 3}\put(68,-17){\scriptsize 2}\put(88,-17){\scriptsize 2}\mt{0}{-19}\pp{100}{-19}}
)"),
            std::string::npos)
      << Main();
  // Starts a fresh output, so that Main() holds only the frame base and not the truss base before
  // it.
  TexFile.OpenMemory();
  DefineFrameBase(1);
  EXPECT_TEXT_EQ(R"(\newsavebox{\basefrmA}\sbox{\basefrmA}{%
\put(0,-20){\line(0,1){2}}
\put(20,-20){\line(0,1){2}}
\put(50,-20){\line(0,1){2}}
\put(80,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{18.5}{10}\mt{21.5}{10}\pp{48.5}{10}\mt{51.5}{10}\pp{78.5}{10}\spe%
\put(8,-17){\scriptsize 2}\put(33,-17){\scriptsize 3}\put(63,-17){\scriptsize 3}\mt{0}{-19}\pp{80}{-19}}
)",
                 Main());
}

TEST_F(TrussKitTest, InclinedQAtTheFirstDescent) {
  // Q belongs at the first node whose right neighbour is lower. Here that is node 2, where 3 falls
  // to 2, and the arrow starts 1 right of it, at (21, 40).
  Heights({2, 3, 2, 2, 2});
  TrussSign = 1, TrussQ = 5;
  DrawTrussLoadBeta(5, 1);
  EXPECT_EQ(TrussLoadNodeQ, 2);
  EXPECT_EQ(TrussQApplied, 5);
  EXPECT_TEXT_EQ(R"(\Red{\put(21,40){\thicklines\vector(3,2){21}}}%
\spe%
\mt{32}{40}\pp{31.97}{40.88}\pp{31.87}{41.76}\pp{31.71}{42.62}\pp{31.49}{43.48}%
\pp{31.2}{44.31}\pp{30.85}{45.12}\pp{30.45}{45.9}\pp{29.98}{46.66}%
\put(32.2,42.28){\scriptsize  $\beta$}\mt{21}{40}\pp{36}{40}\put(43,42){\small \Blue{$\vec Q$}})",
                 Main());
}

// The stated angle: Q at 15 degrees, its letter beta over the arrow (the
// wedge has no room for it), the label by the tip; F at 35 below the
// horizontal, 20 long, its arc as wide.
TEST_F(TrussKitTest, LoadsAtTheStatedAngles) {
  Heights({2, 3, 2, 2, 2});
  TrussSign = -1, TrussQ = -5, TrussQAngle = 15 * M_PI / 180;
  DrawTrussLoadBetaStated(5);
  EXPECT_EQ(TrussLoadNodeQ, 2);
  // The slope is the cosine and sine of 15 degrees times 1000, with the sign turning both. LaTeX
  // takes the number in braces as the horizontal extent, not the length of the arrow.
  EXPECT_NE(Main().find(R"(\vector(-966,-259){21})"), std::string::npos) << Main();
  EXPECT_NE(Main().find(R"(\put(27,45){\scriptsize  $\beta$})"), std::string::npos);
  TexFile.OpenMemory();
  TrussSupportA = 1, TrussSupportB = 5, TrussLoadNodeP = 2, TrussLoadNodeP2 = 4;
  TrussNumberPanels = 1, TrussFAngle = 35 * M_PI / 180;
  DrawTrussLoadFStated();
  EXPECT_EQ(TrussLoadNodeF, 3);
  // An arrow 20 long at 35 degrees extends 20 * 0.819 = 16.38 horizontally, which is the number
  // LaTeX needs.
  EXPECT_NE(Main().find(R"(\vector(819,-574){16.38})"), std::string::npos) << Main();
}

TEST_F(TrussKitTest, HorizontalQ) {
  Heights({3, 3, 2, 2, 2});
  TrussSign = -1;
  // The panel after node 2 runs from 20 to 50, with its middle at 35. The tip lies 1 beyond it, at
  // 54 - 18 = 36.
  DrawTrussLoadBeta(4, 2);  // four upper nodes: Q above the panel middle
  EXPECT_EQ(Main(), R"(\Red{\put(54,40){\thicklines\vector(-1,0){18}}}%
\put(58,42){\small \Blue{$\vec Q$}})");
  TexFile.OpenMemory();
  DrawTrussLoadQ();
  EXPECT_EQ(Main(),
            R"(\put(39,44){\small \Blue{$\vec Q$}}\Red{\put(36,40){\thicklines\vector(1,0){16}}}%
)");
}

TEST_F(TrussKitTest, NoDescentNoQ) {
  // Eight heights, so that an entry past the fifth shows no drop either; a zero there would be
  // one.
  Heights({1, 2, 2, 3, 3, 3, 3, 3});
  // Values from an earlier figure: the node must be cleared to 0 to say that there is no Q, while
  // the applied force is left alone.
  TrussLoadNodeQ = 4, TrussQ = 5, TrussQApplied = 1;
  DrawTrussLoadBeta(5, 1);
  EXPECT_EQ(TrussLoadNodeQ, 0);
  DrawTrussLoadQ();
  EXPECT_EQ(TrussLoadNodeQ, 0);
  EXPECT_EQ(TrussQApplied, 1);
  EXPECT_EQ(Main(), "");
}

TEST_F(TrussKitTest, PThenF) {
  struct Case {
    int supportA, supportB;
    bool twoP;
    int numberPanels;
    int p, p2, f;
  } cases[] = {
      {1, 5, false, 0, 2, 0, 3},
      {5, 1, true, 0, 2, 0, 3},  // the second P (node 4) cleared before
                                 // F
      {1, 5, true, 1, 2, 4, 3},
      {1, 3, true, 1, 2, 4, 5},
      {1, 3, true, 0, 2, 0, 4},
  };
  // The rows share the globals, so the second P is cleared for each. In all of them F takes the
  // lowest node that has neither a support nor a P. With supports at 1 and 3, keeping the P at
  // node 4 sends F to node 5, and dropping it frees node 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.supportA << c.supportB << c.twoP << c.numberPanels);
    TrussSupportA = static_cast<std::uint8_t>(c.supportA);
    TrussSupportB = static_cast<std::uint8_t>(c.supportB);
    TrussNumberPanels = static_cast<std::uint8_t>(c.numberPanels);
    TrussLoadNodeP2 = 0;
    c.twoP ? DrawTrussLoadP(2) : DrawTrussLoadP2();
    DrawTrussLoadF();
    EXPECT_EQ(TrussLoadNodeP, c.p);
    EXPECT_EQ(TrussLoadNodeP2, c.p2);
    EXPECT_EQ(TrussLoadNodeF, c.f);
  }
}

TEST_F(TrussKitTest, LoadDrawings) {
  TrussSupportA = 1, TrussSupportB = 5;
  DrawTrussLoadP(2);
  DrawTrussLoadF();
  // The second P is drawn at x = 80. The angle arc has radius 8 about (50, 10) and starts on the
  // arrow of slope (1, -2): 50 + 8 / sqrt(5) = 53.58 and 10 - 16 / sqrt(5) = 2.84.
  EXPECT_TEXT_EQ(R"(\Red{\put(20,9){\thicklines\vector(0,-1){15}}}%
\put(22,-7){\small \Blue{$\vec P$}}\Red{\put(80,9){\thicklines\vector(0,-1){15}}}%
\put(82,-7){\small \Blue{$\vec P$}}\Red{\put(50,9.5){\thicklines\vector(1,-2){9}}}%
\put(43,-10){\small \Blue{$\vec F$}}\spe%
\mt{53.58}{2.84}\pp{54.06}{3.11}\pp{54.53}{3.4}\pp{54.98}{3.74}\pp{55.4}{4.1}%
\pp{55.8}{4.48}\pp{56.16}{4.9}\pp{56.5}{5.33}\pp{56.8}{5.8}%
\pp{57.08}{6.27}\pp{57.32}{6.77}\pp{57.53}{7.29}\pp{57.7}{7.81}%
\pp{57.83}{8.35}\pp{57.92}{8.9}\pp{57.98}{9.45}\pp{58}{10}%
\put(56.83,0.93){\scriptsize  $\alpha$}\mt{51.5}{10}\pp{59.5}{10})",
                 Main());
}

// A variant as the truss generators write it: the base of layout 2 (its
// columns 0, 3, 5, 8, 10 replace layout 1's), Q, both P, then F beside them.
TEST_F(TrussKitTest, VariantInCallingOrder) {
  // Must be set before the loads: it keeps node 4 recorded for the second P, and F then avoids it.
  TrussNumberPanels = 1;
  DefineTrussBase(2);
  Heights({2, 2, 3, 2, 2});
  TrussSupportA = 5, TrussSupportB = 1, TrussSign = 1;
  // Drops the base text but not the columns that the base has set, which the loads go on to read.
  TexFile.OpenMemory();
  DrawTrussLoadBeta(5, 2);
  DrawTrussLoadP(2);
  DrawTrussLoadF();
  EXPECT_EQ(TrussLoadNodeQ, 3);
  EXPECT_EQ(TrussLoadNodeP, 2);
  EXPECT_EQ(TrussLoadNodeP2, 4);
  EXPECT_EQ(TrussLoadNodeF, 3);
  EXPECT_NE(Main().find(R"(\put(51,40){\thicklines\vector(1,0){18}})"), std::string::npos);
  EXPECT_NE(Main().find(R"(\put(30,9){\thicklines\vector(0,-1){15}})"), std::string::npos);
  EXPECT_NE(Main().find(R"(\put(80,9){\thicklines\vector(0,-1){15}})"), std::string::npos);
  EXPECT_NE(Main().find(R"(\put(50,9.5){\thicklines\vector(1,-2){9}})"), std::string::npos);
}

// Only node 1 lies at or below 6 - 5, and it carries a support.
TEST_F(TrussKitTest, SecondPWithoutAFreeNodeDrawsNothing) {
  TrussSupportA = 1, TrussSupportB = 2;
  DrawTrussLoadP(5);
  EXPECT_EQ(TrussLoadNodeP, 3);
  EXPECT_EQ(TrussLoadNodeP2, 0);
  EXPECT_EQ(Main().find("82,-7"), std::string::npos);
  // The first and the last arrow are the same one, so just a single P was drawn, at node 3.
  EXPECT_EQ(Main().find("vector"), Main().rfind("vector"));
}

TEST_F(TrussKitTest, SupportMarksDimensionAndSupports) {
  TrussSupportA = 1, TrussSupportB = 5, TrussLoadNodeP = 2;
  // The two calls leave one roller between them, at node 3 (x = 50), the lowest node with neither
  // a support nor a load.
  DrawTrussSupports(1);
  DrawTrussSupports(2);
  TrussHeightBase = 2, TrussHeightStep = 1, TrussDimNode = 4;
  DrawTrussDimensions();
  // Only the support at node A changes with the call: a roller, then a fixed hinge, then an
  // inclined one. Node B has a fixed hinge in all three.
  PutTrussSupports(1);
  PutTrussSupports(2);
  PutTrussSupportsInclined();
  EXPECT_TEXT_EQ(R"(\put(50,9){\usebox{\hingmobil}}\put(50,10){\CR}\spe%
\mt{110}{8}\pp{110}{42}\mt{108}{10}\pp{112}{10}\mt{108}{30}\pp{112}{30}\mt{108}{40}\pp{112}{40}\put(105,17){\scriptsize 2}\put(105,32){\scriptsize 1}\put(0,10){\usebox{\hingmobil}}\put(100,10){\usebox{\hing}}%
\special{em:linewidth0.6pt}%
\put(0,10){\usebox{\hing}}\put(100,10){\usebox{\hing}}%
\special{em:linewidth0.6pt}%
\put(0,10){\usebox{\hingnakl}}\put(100,10){\usebox{\hing}})",
                 Main());
}

TEST_F(TrussKitTest, ConstantTables) {
  // Single entries picked from each table, enough to notice a shifted row or index.
  EXPECT_EQ(TrussPanelTable[5][1], 4);
  EXPECT_EQ(TrussSupportANodes[6], 4);
  EXPECT_EQ(TrussSupportBNodes[2], 1);
  EXPECT_EQ(TrussHeightBases[5], 3);
  EXPECT_EQ(TrussHeightSteps[6], 3);
}

}  // namespace

namespace {

// The kits' state belongs to the figure library's owners and starts over
// with the rest of the state.
TEST(KitStateReset, StartsOver) {
  // The values have to differ from the starting ones, or the checks after ResetState would prove
  // nothing. The test uses no fixture, so the reset under test is the explicit call.
  TrussNodeX[2] = 4, TrussLoadNodeF = 3, TrussQAngle = 1;
  FrameLoad[1] = 6, PointForceX[7] = 2, EqName1 = "X";
  SpacePoints[9][3] = 1, BoxDepth = 20, NodeForceValue[2] = 7;
  ResetState();
  EXPECT_EQ(TrussNodeX[2], 0);
  EXPECT_EQ(TrussLoadNodeF, 0);
  EXPECT_EQ(TrussQAngle, 0);
  EXPECT_EQ(FrameLoad[1], 0);
  EXPECT_EQ(PointForceX[7], 0);
  EXPECT_EQ(std::string(EqName1), "");
  EXPECT_EQ(SpacePoints[9][3], 0);
  EXPECT_EQ(BoxDepth, 0);
  EXPECT_EQ(NodeForceValue[2], 0);
}

}  // namespace
