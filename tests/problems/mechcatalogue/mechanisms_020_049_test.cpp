// Figures of catalogue mechanisms 20 to 49 ("Динамика" tab, problem 30):
// the option cases of their lists, the nodes two of them rewrite, hatching
// that follows the nodes, and the one block placed by its corner.
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class Mechanisms20To49Test : public StateTest {};

// Each case: texts the written variant must hold, and texts it must not.
TEST_F(Mechanisms20To49Test, OptionCasesOfTheLists) {
  struct Case {
    VariantParams p;
    std::vector<std::string> has, hasNot;
  };
  const std::string both = "\\mt{1}{30}\\pp{50}{40}\\pp{50}{60}\\pp{1}{60}\\pp{1}{30}";
  const std::string press2 = "\\put(22,65){\\scriptsize \\Brown{$2$}}";
  const Case cases[] = {
      // 20: for P2 = 2 the moment stands at the cylinder, its sense by P3.
      {{20, 2, 2, 1, 1, 1, 1}, {"\\put(88.55,2){\\usebox{\\MomentpLeftmm}}"}, {"Momentm"}},
      {{20, 1, 2, 1, 1, 1, 1}, {"\\put(76.55,8){\\usebox{\\Momentm}}"}, {"MomentpLeft"}},
      // 21: both blocks in horizontal guides, each with its force, their
      // joints at the rods' ends; A right and B left of their guides.
      {{21, 2, 2, 1, 1, 1, 1},
       {"\\put(46.7,21.2){\\usebox{\\prsh}}", "\\put(0,25.5){\\usebox{\\prsh}}",
        "\\put(60.7,18.2){\\scriptsize \\Brown{$A$}}", "\\put(-18,22.5){\\scriptsize \\Brown{$B$}}"},
       {"prsv"}},
      {{21, 1, 1, 1, 1, 1, 1}, {"\\put(46.7,21.2){\\usebox{\\prsv}}"}, {"prsh", "\\vec F"}},
      // 26: the point mass only on the weightless coupler; the coupler's width.
      {{26, 1, 1, 1, 1, 1, 1}, {"\\circle*", "\\special{em:linewidth0.3pt}"}, {}},
      {{26, 1, 2, 1, 1, 1, 1}, {"\\special{em:linewidth0.7pt}"}, {"\\circle*"}},
      // 29: the piston drawn 3 pt wide.
      {{29, 1, 1, 1, 1, 1, 1}, {"\\special{em:linewidth3pt}"}, {}},
      // 33: the taller picture.
      {{33, 1, 1, 1, 1, 1, 1}, {"\\begin{picture}(100,92)(-68,-25)"}, {}},
      // 34: the force at the rod's middle, node 2 := mid(1, 3) = (16, 21).
      {{34, 2, 2, 1, 1, 1, 1}, {"\\put(16,21){\\thicklines\\vector(-1,1){20}}"}, {}},
      {{34, 1, 2, 1, 1, 1, 1}, {"\\put(-4,41){\\thicklines\\vector(1,-1){20}}"}, {}},
      // 35: the coupling's rod to the disc (B = node 2, in the moment arc's gap
      // under it) or the block (node 3).
      {{35, 1, 1, 1, 1, 1, 1}, {"\\put(17,26){\\scriptsize \\Brown{$B$}}"}, {}},
      {{35, 1, 1, 2, 1, 1, 1}, {"\\put(12,7){\\scriptsize \\Brown{$B$}}"}, {}},
      // 38: label 1 from node 4 before it moves, the joint after (49, 24).
      {{38, 1, 1, 1, 1, 1, 1},
       {"\\put(81,12.5){\\scriptsize \\Brown{$1$}}", "\\BrickRed{\\put(49,24){\\CR}}"},
       {"\\put(50,25){\\CR}"}},
      {{38, 1, 1, 2, 1, 1, 1}, {"\\begin{picture}(100,82)(-10,-11)"}, {}},
      // 39: the floor under the disc at node 1, for either P4.
      {{39, 1, 1, 1, 1, 1, 1}, {"\\put(-10,0){\\strichd{48}}"}, {}},
      {{39, 1, 1, 2, 1, 1, 1}, {"\\put(3.63,0){\\strichd{48}}"}, {}},
      // 41 and 49 share the press and its label; the cylinder, the plate,
      // the force and the axis differ.
      {{41, 1, 1, 1, 1, 1, 1}, {both, press2, "{\\circle{28}}", "$x$"}, {"$y$", "{\\circle{32}}"}},
      {{49, 1, 1, 1, 1, 1, 1},
       {both, press2, "{\\circle{32}}", "\\put(-10,0){\\vector(0,1){30}}", "$y$"},
       {"$x$", "{\\circle{28}}"}},
      // 42: the moment arc's head at one end or the other.
      {{42, 1, 1, 1, 1, 1, 1}, {"\\put(30,53){\\vector(1,0){1}}"}, {"vector(0,-1){1}"}},
      {{42, 1, 1, 2, 1, 1, 1}, {"\\put(7,30){\\vector(0,-1){1}}"}, {"vector(1,0){1}"}},
      // 44: the second 60-degree arc has no text; its label stands apart,
      // under the muff's end and clear of the wall.
      {{44, 1, 1, 1, 1, 1, 1}, {"\\put(57.3,5.5){\\scriptsize \\Brown{$60^\\circ$}}"}, {}},
      // 45 to 47: the floor's length follows node 3 (x3 = 50.5); the angle
      // mark stands at node 1 moved by 4.
      {{45, 1, 1, 1, 1, 1, 1}, {"\\put(-20,-20){\\strichd{36}}", "\\mt{5.5}{0}\\pp{18.5}{0}"}, {}},
      {{46, 1, 1, 1, 1, 1, 1}, {"\\put(-20,-25){\\strichd{57}}", "\\mt{5.5}{0}\\pp{18.5}{0}"}, {}},
      {{46, 1, 1, 2, 1, 1, 1}, {"\\put(-20,-20){\\strichd{57}}"}, {}},
      {{47, 1, 1, 1, 1, 1, 1}, {"\\put(-20,-24.4){\\strichd{34}}", "\\mt{5.5}{0}\\pp{18.5}{0}"}, {}},
      // 46 with a P4 the sets never hold: neither support, the rest drawn.
      {{46, 1, 1, 3, 1, 1, 1}, {"$\\varphi$", "usebox{\\Momentp}"}, {"\\strichd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mechanism " << c.p.p1 << " P2..P7 " << c.p.p2 << c.p.p3
                                      << c.p.p4 << c.p.p5 << c.p.p6 << c.p.p7);
    ExpectPieces(CatalogueVariant(c.p), c.has, c.hasNot);
  }
}

// Mechanism 30's bar is drawn from its lower left corner (24.4, 24), and
// blocks are centred again after it.
TEST_F(Mechanisms20To49Test, CornerPlacedBarThenCentredBlocks) {
  for (int p3 : {1, 2}) {
    SCOPED_TRACE(p3);
    const std::string v = CatalogueVariant({30, 1, p3, 1, 1, 1, 1});
    EXPECT_NE(v.find("\\mt{24.4}{24}\\pp{109.4}{24}"), std::string::npos);
    EXPECT_EQ(BlockCentered, 1);
  }
}

// The nodes that 34 and 38 rewrite stay rewritten after the figure.
TEST_F(Mechanisms20To49Test, NodeRewrites) {
  CatalogueVariant({34, 1, 1, 1, 1, 1, 1});
  EXPECT_DOUBLE_EQ(PointX[2], (PointX[1] + PointX[3]) / 2);
  EXPECT_DOUBLE_EQ(PointY[2], (PointY[1] + PointY[3]) / 2);
  CatalogueVariant({38, 1, 1, 1, 1, 1, 1});
  EXPECT_DOUBLE_EQ(PointX[4], 49);
  EXPECT_DOUBLE_EQ(PointY[4], 24);
}

}  // namespace
