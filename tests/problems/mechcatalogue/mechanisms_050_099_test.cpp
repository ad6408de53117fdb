// Figures of catalogue mechanisms 50 to 99 ("Динамика" tab, problem 30):
// the option cases of their lists on the written picture, the blue blocks
// and the unit length that must not outlive their figure, and the geometry
// read back from the written figure: rolling bodies touch what they roll on,
// links keep their lengths.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class Mechanisms50To99Test : public StateTest {};

// Each case: texts the written variant must hold, and texts it must not.
// Positions are the normalised nodes of the node table worked out by hand.
TEST_F(Mechanisms50To99Test, OptionCasesOfTheLists) {
  struct Case {
    VariantParams p;
    std::vector<std::string> has, hasNot;
  };
  const std::string bearing = "{\\circle{ 4}}";
  const Case cases[] = {
      // 50: the moment on disc A (node 3) or B (node 2), its sense by P4.
      {{50, 1, 1, 2, 1, 1, 1}, {"\\put(60,60){\\usebox{\\MomentpLeftmm}}"}, {"usebox{\\Momentp}"}},
      {{50, 1, 2, 1, 1, 1, 1}, {"\\put(30,30){\\usebox{\\Momentp}}"}, {"MomentpLeft"}},
      // 52: the box goes to node 3·P3 − 1, its label with it.
      {{52, 1, 1, 1, 1, 1, 1},
       {"\\put(30,30){\\usebox{\\vmomentp}}", "\\put(11,33){\\scriptsize \\Brown{$M$}}"},
       {}},
      {{52, 1, 2, 2, 1, 1, 1},
       {"\\put(52,30){\\usebox{\\vmoment}}", "\\put(59,33){\\scriptsize \\Brown{$M$}}"},
       {}},
      // 53: the moment on the rod at mid(2, 3) = (67.5, 22.5).
      {{53, 1, 2, 1, 1, 1, 1}, {"\\put(67.5,22.5){\\usebox{\\rmomentm}}"}, {}},
      // 54: P4 puts the slider (14 × 8) left or right: nodes (2, 0) / (62, 0).
      {{54, 1, 1, 1, 1, 1, 1}, {"\\mt{-5}{-4}\\pp{9}{-4}"}, {"\\mt{55}{-4}"}},
      {{54, 1, 1, 2, 1, 1, 1}, {"\\mt{55}{-4}\\pp{69}{-4}"}, {"\\mt{-5}{-4}"}},
      // 55 to 57: P4 + 1 bearings.
      {{55, 1, 1, 1, 1, 1, 1}, {"\\put(10,-2.5)" + bearing, "\\put(26,-2.5)" + bearing},
       {"\\put(18,-2.5)"}},
      {{57, 1, 1, 2, 1, 1, 1}, {"\\put(18,-2.5)" + bearing, "\\put(26,-2.5)" + bearing}, {}},
      {{56, 1, 1, 2, 1, 1, 1}, {"\\put(18,-0.5)" + bearing, "\\put(40,-0.5)" + bearing}, {}},
      // 56: the angle at node 2 (30, 30) for P5 up to 5, at node 3 (60, 60) after.
      {{56, 1, 1, 1, 5, 1, 1}, {"\\mt{31.5}{30}\\pp{40.5}{30}"}, {"\\mt{61.5}{60}\\pp{70.5}{60}"}},
      {{56, 1, 1, 1, 6, 1, 1}, {"\\mt{61.5}{60}\\pp{70.5}{60}"}, {"\\mt{31.5}{30}\\pp{40.5}{30}"}},
      // 59: the disc's moment at node 1 by P4, or the rod's at node 5.
      {{59, 1, 2, 1, 1, 1, 1}, {"\\put(0,0){\\usebox{\\Momentp}}"}, {"vmomen"}},
      {{59, 1, 1, 2, 1, 1, 1}, {"\\put(63,13){\\usebox{\\vmomenp}}"}, {"Moment"}},
      // 62: seven dashes of 0.2 rad on disc B's hidden part, from 4.0 rad
      // (pin (14, 26), radius 12): the first at (6.16, 16.92), the last at 6.4 rad.
      {{62, 1, 1, 1, 1, 1, 1},
       {"\\mt{6.16}{16.92}", "\\mt{25.92}{27.4}"},
       {"\\mt{24.43}{31.93}"}},
      // 65: the rod from its corner, 96 long for P2 = 1 and 70.32 for 2,
      // its far end near x = 89.5 for both.
      {{65, 1, 1, 1, 1, 1, 1}, {"\\mt{-1.5}{3.5}\\pp{89.58}{33.85}"}, {}},
      {{65, 2, 1, 1, 1, 1, 1}, {"\\mt{22.5}{11.5}\\pp{89.21}{33.73}"}, {}},
      // 66: the force 1.5 left of B for the disc, 25.5 left for the load.
      {{66, 1, 1, 1, 1, 1, 1}, {"\\put(-1.5,55){\\thicklines\\vector(-1,0){30}}"}, {}},
      {{66, 1, 1, 2, 1, 1, 1}, {"\\put(-25.5,55){\\thicklines\\vector(-1,0){30}}"}, {}},
      // 68: the load right of the drum (node 1 (4, 45)) or left (node 1 (0, 45)).
      {{68, 1, 1, 1, 1, 1, 1}, {"\\put(24,45){\\usebox{\\weightc}}"}, {}},
      {{68, 2, 1, 1, 1, 1, 1}, {"\\put(-20,45){\\usebox{\\weightc}}"}, {}},
      // 70: the force by the P5 split and P2.
      {{70, 2, 1, 1, 3, 1, 1}, {"\\put(52,-5){\\thicklines\\vector(-1,0){21}}"}, {}},
      {{70, 1, 1, 1, 8, 1, 1}, {"\\put(33,25){\\thicklines\\vector(-1,0){32}}"}, {}},
      // 76: P5 1..4 the moment on cylinder B without its label, 5..10 on A with it.
      {{76, 1, 1, 1, 4, 1, 1}, {"\\put(60,12){\\usebox{\\MomLeftsm}}"}, {"\\Brown{$M$}"}},
      {{76, 1, 1, 1, 5, 1, 1},
       {"\\put(12,36){\\usebox{\\vmomenp}}", "\\put(3,16){\\scriptsize \\Brown{$M$}}"},
       {"MomLeftsm"}},
      {{76, 1, 1, 1, 8, 1, 1}, {"\\put(12,36){\\usebox{\\vmomen}}"}, {"vmomenp"}},
      // 77: four ways by P5.
      {{77, 1, 1, 1, 2, 1, 1}, {"\\put(30,30){\\usebox{\\bMomentpLeftm}}"}, {"vmoment"}},
      {{77, 1, 1, 1, 7, 1, 1}, {"\\put(70,30){\\usebox{\\vmomentp}}"}, {"bMoment"}},
      // 79: the two moments split P5 differently.
      {{79, 1, 1, 1, 6, 1, 1},
       {"\\put(0,38){\\usebox{\\Momentm}}", "\\put(-34.64,20){\\usebox{\\Momentp}}"},
       {}},
      {{79, 1, 1, 1, 3, 1, 1},
       {"\\put(0,38){\\usebox{\\Momentp}}", "\\put(-34.64,20){\\usebox{\\Momentm}}"},
       {}},
      // 79: body 1 is block B (P3 = 1) or the tube D of radius 54 (P3 = 2),
      // the tube's leader ending on it at 195 degrees, 20 clear of B's rim.
      {{79, 1, 2, 1, 1, 1, 1}, {"\\mt{-61.5}{-13.5}\\pp{-52.16}{-13.98}"}, {"\\pp{-46}{34}"}},
      // 80: the moment's sense by the P5 split.
      {{80, 1, 1, 1, 5, 1, 1}, {"\\put(40,20){\\usebox{\\Umomentp}}"}, {}},
      {{80, 1, 1, 1, 6, 1, 1}, {"\\put(40,20){\\usebox{\\Umomentm}}"}, {}},
      // 87: P6 = 2 moves the lower cylinder and its labels 60 to the right.
      {{87, 1, 1, 1, 1, 1, 1},
       {"\\put(20,0){\\circle{40}}", "\\put(10,0){\\scriptsize \\Brown{$M_2$}}"},
       {}},
      {{87, 1, 1, 1, 1, 2, 1},
       {"\\put(80,0){\\circle{40}}", "\\put(70,0){\\scriptsize \\Brown{$M_2$}}",
        "\\put(50,-10){\\scriptsize \\Brown{$2$}}"},
       {"\\put(20,0){\\circle{40}}"}},
      // 96: bar 4–2 from the moved node 4 (10, 35), the piston 7.5 below
      // node 3, the force P from the unmoved node 3 (47.32, 0).
      {{96, 1, 1, 1, 1, 1, 1},
       {"\\mt{11.5}{35}\\pp{28.5}{35}", "\\Blue{\\mt{17.32}{-2.5}\\pp{77.32}{-2.5}",
        "\\put(47.32,-29){\\thicklines\\vector(0,1){20}}"},
       {}},
      // 99: body 2 and its leader by P7; the ground strokes by P5.
      {{99, 1, 1, 1, 1, 1, 5},
       {"\\put(40,2){\\scriptsize \\Brown{$2$}}\n\\mt{42}{8}\\pp{42}{22}"},
       {}},
      {{99, 1, 1, 1, 1, 1, 1}, {"\\put(-2,50){\\scriptsize \\Brown{$2$}}\n\\mt{-3}{51}\\pp{-12}{51}"},
       {}},
      {{99, 1, 1, 1, 1, 1, 3}, {"\\put(-2,8){\\scriptsize \\Brown{$2$}}\n\\mt{3}{8}\\pp{12}{8}"}, {}},
      {{99, 1, 1, 1, 1, 1, 4}, {"\\mt{-3}{8}\\pp{-12}{8}"}, {"\\mt{3}{8}"}},
      // node 3 (−40, 30), 6 out at −0.7 rad, 2 across: the first stroke.
      {{99, 1, 1, 1, 8, 1, 1}, {"\\mt{-36.7}{24.6}"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.p));
    ExpectPieces(CatalogueVariant(c.p), c.has, c.hasNot);
  }
}

// The blocks placed by their corner (58's plate, 65's rod), and the flag
// each figure leaves behind: 58 sets it back, 65 leaves 0 for the next
// variant entry to undo.
TEST_F(Mechanisms50To99Test, BlocksPlacedByTheirCorner) {
  ExpectPieces(CatalogueVariant({58, 1, 1, 1, 1, 1, 1}), {"\\mt{0}{0}\\pp{35}{0}"}, {});
  EXPECT_EQ(BlockCentered, 1);
  CatalogueVariant({65, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(BlockCentered, 0);
}

// A blue block is followed by olive ones again, in the figure and in the
// state the figure leaves.
TEST_F(Mechanisms50To99Test, BlueBlocksTurnBackToOlive) {
  for (const VariantParams& p : std::vector<VariantParams>{
           {60, 1, 1, 1, 1, 1, 1}, {78, 1, 1, 1, 1, 1, 1}, {78, 2, 1, 1, 1, 1, 1},
           {81, 1, 1, 1, 1, 1, 1}}) {
    SCOPED_TRACE(Trace(p));
    const std::string figure = FigureOf(CatalogueVariant(p));
    const std::size_t blue = figure.rfind("\\Blue{\\speh%");
    ASSERT_NE(blue, std::string::npos);
    const std::size_t olive = figure.find("\\OliveGreen{\\speh%", blue);
    if (p.p1 != 81) {
      EXPECT_NE(olive, std::string::npos);  // 81's plate is its last block
    }
    EXPECT_EQ(BlockColor.str(), "\\OliveGreen");
  }
}

// 93 draws at 0.8 of the unit: set right after the picture opens, set back
// as the last thing before it closes.
TEST_F(Mechanisms50To99Test, UnitLengthOf93StaysInsideItsFigure) {
  for (int p3 : {1, 2}) {
    SCOPED_TRACE(p3);
    const std::string v = CatalogueVariant({93, 1, p3, 1, 1, 1, 1});
    const std::size_t open = v.find("\\begin{picture}(100,73)(-32,-5)%\n");
    ASSERT_NE(open, std::string::npos);
    EXPECT_EQ(v.find("\\unitlength=0.8pt%\n"), v.find('\n', open) + 1);
    EXPECT_NE(v.find("\\unitlength=1pt\n\\end{picture}"), std::string::npos);
    EXPECT_EQ(CountOf(v, "\\unitlength"), 2);
  }
}

// Every rolling or clamped body, read back from the written figure, touches
// as many surfaces or bodies as it runs on or is clamped between. A wrong
// node, surface or diameter shows as a missing contact.
TEST_F(Mechanisms50To99Test, RollingBodiesTouchWhatTheyRollOn) {
  const std::vector<RollingCase> cases = {
      {{50, 1, 1, 1, 1, 1, 1}, 24, 0, 1}, {{50, 1, 1, 1, 1, 1, 1}, 24, 1, 1},
      {{51, 1, 1, 1, 1, 1, 1}, 24, 0, 1}, {{52, 1, 1, 1, 1, 1, 1}, 24, 0, 1},
      {{53, 1, 1, 1, 1, 1, 1}, 42, 0, 1}, {{53, 1, 1, 2, 1, 1, 1}, 32, 0, 1}, {{54, 1, 1, 1, 1, 1, 1}, 24, 0, 2},
      {{54, 1, 1, 2, 1, 1, 1}, 24, 0, 2}, {{55, 1, 1, 1, 1, 1, 1}, 24, 0, 1},
      {{56, 1, 1, 1, 1, 1, 1}, 24, 0, 1}, {{57, 1, 1, 1, 1, 1, 1}, 24, 0, 1},
      {{58, 1, 1, 1, 1, 1, 1}, 40, 0, 1}, {{59, 1, 1, 1, 1, 1, 1}, 24, 0, 1},
      {{60, 1, 1, 1, 1, 1, 1}, 29, 0, 2}, {{61, 1, 1, 1, 1, 1, 1}, 24, 0, 1},
      {{62, 1, 1, 1, 1, 1, 1}, 32, 0, 1}, {{63, 1, 1, 1, 1, 1, 1}, 40, 1, 2},
      {{63, 1, 1, 1, 1, 1, 1}, 40, 2, 2}, {{63, 1, 1, 2, 1, 1, 1}, 40, 0, 2},
      {{64, 1, 1, 1, 1, 1, 1}, 40, 0, 1}, {{65, 1, 1, 1, 1, 1, 1}, 70, 0, 2},
      {{65, 1, 1, 1, 1, 1, 1}, 25, 0, 1}, {{65, 2, 1, 1, 1, 1, 1}, 25, 0, 1},
      {{66, 1, 1, 1, 1, 1, 1}, 40, 0, 1}, {{66, 1, 1, 1, 1, 1, 1}, 24, 0, 1},
      {{67, 1, 1, 1, 1, 1, 1}, 40, 0, 1}, {{67, 1, 1, 1, 1, 1, 1}, 40, 1, 1},
      {{67, 2, 1, 1, 1, 1, 1}, 20, 0, 2}, {{68, 1, 1, 1, 1, 1, 1}, 32, 0, 2},
      {{69, 1, 1, 1, 1, 1, 1}, 60, 0, 1}, {{70, 1, 1, 1, 1, 1, 1}, 50, 0, 1},
      {{70, 2, 1, 1, 1, 1, 1}, 44, 0, 1}, {{71, 1, 1, 1, 1, 1, 1}, 64, 0, 1},
      {{71, 1, 1, 1, 1, 1, 1}, 16, 0, 1}, {{72, 1, 1, 1, 1, 1, 1}, 60, 0, 2},
      {{73, 1, 1, 1, 1, 1, 1}, 40, 0, 1}, {{74, 1, 1, 1, 1, 1, 1}, 30, 0, 1},
      {{74, 1, 1, 1, 1, 1, 1}, 30, 1, 1}, {{75, 1, 1, 1, 1, 1, 1}, 34, 0, 1},
      {{76, 1, 1, 1, 1, 1, 1}, 24, 0, 1}, {{76, 1, 1, 1, 1, 1, 1}, 24, 1, 1},
      {{77, 1, 1, 1, 1, 1, 1}, 40, 0, 1}, {{78, 2, 1, 1, 1, 1, 1}, 24, 0, 1},
      {{79, 1, 1, 1, 1, 1, 1}, 32, 0, 2}, {{80, 1, 1, 1, 1, 1, 1}, 45, 1, 2},
      {{81, 1, 1, 1, 1, 1, 1}, 18, 0, 2}, {{82, 1, 1, 1, 1, 1, 1}, 28, 0, 1},
      {{83, 1, 1, 1, 1, 1, 1}, 28, 0, 1}, {{84, 1, 1, 1, 1, 1, 1}, 28, 0, 2},
      {{85, 1, 1, 1, 1, 1, 1}, 28, 0, 2}, {{86, 1, 1, 1, 1, 1, 1}, 32, 0, 1},
      {{86, 1, 1, 1, 1, 1, 1}, 32, 1, 1}, {{87, 1, 1, 1, 1, 1, 1}, 60, 0, 1},
      {{87, 1, 1, 1, 1, 2, 1}, 40, 0, 2}, {{88, 1, 1, 1, 1, 1, 1}, 32, 0, 1},
      {{88, 2, 1, 1, 1, 1, 1}, 32, 0, 1}, {{89, 1, 1, 1, 1, 1, 1}, 18, 0, 1},
      {{90, 1, 1, 1, 1, 1, 1}, 16, 0, 1}, {{91, 1, 1, 1, 1, 1, 1}, 12, 0, 1},
      {{92, 1, 1, 1, 1, 1, 1}, 18, 0, 1}, {{92, 1, 1, 1, 1, 1, 1}, 18, 1, 1},
      {{94, 1, 1, 1, 1, 1, 1}, 20, 0, 1}, {{94, 1, 1, 1, 1, 1, 1}, 28, 0, 1},
      {{95, 1, 1, 1, 1, 1, 1}, 40, 0, 1}, {{96, 1, 1, 1, 1, 1, 1}, 42, 0, 2},
      {{97, 1, 1, 1, 1, 1, 1}, 26, 0, 1}, {{98, 1, 1, 1, 1, 1, 1}, 26, 0, 1},
      {{98, 1, 1, 1, 1, 1, 1}, 20, 0, 1}, {{99, 1, 1, 1, 1, 1, 1}, 20, 0, 1},
      {{99, 1, 1, 1, 1, 1, 1}, 20, 1, 1},
  };
  ExpectBodiesTouch(cases);
}

// Links whose lengths the statements tie together, measured between the
// written joints, hinges and wheel centres.
TEST_F(Mechanisms50To99Test, LinksKeepTheirLengths) {
  auto centre = [](const Drawing& d, double diameter, int which) {
    int seen = 0;
    for (const Drawing::Circle& c : d.circles) {
      if (c.d == diameter && seen++ == which) return Drawing::Point{c.x, c.y};
    }
    ADD_FAILURE() << "no circle " << diameter << " #" << which;
    return Drawing::Point{0, 0};
  };
  auto length = [](Drawing::Point a, Drawing::Point b) { return Distance(a.x, a.y, b.x, b.y); };
  {
    SCOPED_TRACE("99: the rhombus O, A, C, B has four equal sides");
    const Drawing d = ReadDrawing(FigureOf(CatalogueVariant({99, 1, 1, 1, 1, 1, 1})));
    ASSERT_EQ(d.hinges.size(), 1u);
    const Drawing::Point o = d.hinges[0], a = centre(d, 20, 0), b = centre(d, 20, 1);
    const Drawing::Point c = d.joints.at(0);
    for (double side : {length(o, b), length(c, a), length(c, b)}) EXPECT_NEAR(side, length(o, a), 1e-9);
  }
  {
    SCOPED_TRACE("80: AB = BC");
    const Drawing d = ReadDrawing(FigureOf(CatalogueVariant({80, 1, 1, 1, 1, 1, 1})));
    const Drawing::Point a = d.hinges.at(0), b = centre(d, 45, 0), c = centre(d, 45, 1);
    EXPECT_NEAR(length(a, b), length(b, c), 1e-9);
  }
  {
    SCOPED_TRACE("77: OA = BC and AB parallel to OC");
    const Drawing d = ReadDrawing(FigureOf(CatalogueVariant({77, 1, 1, 1, 1, 1, 1})));
    const Drawing::Point o = d.joints.at(0), c = d.joints.at(1);
    const Drawing::Point a = centre(d, 40, 0), b = centre(d, 40, 1);
    EXPECT_NEAR(length(o, a), length(b, c), 1e-9);
    EXPECT_NEAR((b.y - a.y) * (c.x - o.x) - (b.x - a.x) * (c.y - o.y), 0, 1e-9);
  }
  {
    SCOPED_TRACE("54: the rod keeps its length whichever side the slider is on");
    double rod[2] = {0, 0};
    for (int p4 : {1, 2}) {
      const Drawing d = ReadDrawing(FigureOf(CatalogueVariant({54, 1, 1, p4, 1, 1, 1})));
      ASSERT_EQ(d.joints.size(), 2u);
      rod[p4 - 1] = length(d.joints[0], d.joints[1]);
    }
    EXPECT_NEAR(rod[0], rod[1], 1e-9);
  }
}

}  // namespace
