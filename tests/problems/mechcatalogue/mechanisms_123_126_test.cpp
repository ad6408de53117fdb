// Figures of catalogue mechanisms 123 to 126 ("Динамика" tab, problem 30):
// the edge cases of their lists on the written picture (the sub-figures at
// another unit, the nodes and frames that options and sub-variants choose,
// the axis of x against the angle mark), and rolling bodies read back from
// the written figure touching what they roll on.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "problems/mechcatalogue/mechanism_catalogue.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class Mechanisms123To126Test : public StateTest {};

// Each case: texts the written variant must hold, and texts it must not.
// Positions worked out by hand from the nodes and literals of the lists.
TEST_F(Mechanisms123To126Test, EdgeCasesOfTheLists) {
  struct Case {
    VariantParams p;
    std::vector<std::string> has, hasNot;
  };
  const std::string phi = "$\\varphi$";
  const Case cases[] = {
      // 123: the force at the block's centre points right for P7 = 1, 4, 5
      // and left for 2, 3; the axis of x moves with P2.
      {{123, 1, 1, 1, 1, 1, 1},
       {"\\put(30,25){\\thicklines\\vector(1,0){20}}", "\\put(-2,-3){"},
       {"vector(-1,0){20}", "\\put(-11,-21){"}},
      {{123, 2, 1, 1, 10, 1, 2},
       {"\\put(30,25){\\thicklines\\vector(-1,0){20}}", "\\put(-11,-21){"},
       {"vector(1,0){20}", "\\put(-2,-3){"}},
      {{123, 1, 1, 1, 1, 1, 3}, {"vector(-1,0){20}"}, {"vector(1,0){20}"}},
      {{123, 1, 1, 1, 1, 1, 4}, {"vector(1,0){20}"}, {"vector(-1,0){20}"}},
      {{123, 1, 1, 1, 1, 1, 5}, {"vector(1,0){20}"}, {"vector(-1,0){20}"}},
      // 124/3 and 124/5 set their unit before the picture, whose frame
      // counts in it, and 1pt as the figure's last output.
      {{124, 1, 1, 1, 3, 1, 1},
       {"\\unitlength=0.64pt\n\\noindent\\begin{picture}(100,134)(-23,-35)",
        "\\unitlength=1pt\n\\end{picture}"},
       {}},
      {{124, 1, 1, 1, 5, 1, 1},
       {"\\unitlength=1.2pt\n\\noindent\\begin{picture}(70,87)(-13,-15)",
        "\\unitlength=1pt\n\\end{picture}"},
       {}},
      {{124, 1, 1, 1, 4, 1, 1}, {}, {"unitlength"}},
      // 124/9: node 4 by P2, (-20, 70) or (100, 70): the stem from it to B
      // (50, 70), its guide's hatching at x = -10 or 80, and label 1 for
      // P7 = 1 at x_5 - 2, x_5 = 15 or 75.
      {{124, 1, 1, 1, 9, 1, 1},
       {"\\mt{-18.5}{70}\\pp{48.5}{70}", "\\put(13,74){\\scriptsize \\Brown{$1$}}",
        "\\put(-10,71.6)"},
       {"\\mt{98.5}{70}"}},
      {{124, 2, 1, 1, 9, 1, 1},
       {"\\mt{98.5}{70}\\pp{51.5}{70}", "\\put(73,74){\\scriptsize \\Brown{$1$}}",
        "\\put(80,71.6)"},
       {"\\mt{-18.5}{70}"}},
      // 124/9: F pushes the U-shaped body up from below, M turns cylinder C.
      {{124, 1, 1, 1, 9, 1, 1},
       {"\\put(60,-9){\\thicklines\\vector(0,1){18}}", "\\put(90,39){\\usebox{\\rmomentm}}"},
       {}},
      {{124, 2, 1, 1, 9, 1, 1}, {"\\put(90,39){\\usebox{\\rmomentp}}"}, {"rmomentm"}},
      // 125: each sub-variant's frame; only 9 is 107 high (1, 4, 6, 8 and
      // 10 are taller and 7 starts further left than their lists say, for
      // what they draw there).
      {{125, 1, 1, 1, 1, 1, 1}, {"\\begin{picture}(100,93)(-22,-35)"}, {}},
      {{125, 1, 1, 1, 2, 1, 1}, {"\\begin{picture}(100,87)(-16,-45)"}, {}},
      {{125, 1, 1, 1, 3, 1, 1}, {"\\begin{picture}(100,87)(-30,-30)"}, {}},
      {{125, 1, 1, 1, 4, 1, 1}, {"\\begin{picture}(100,95)(-50,-20)"}, {}},
      {{125, 1, 1, 1, 5, 1, 1}, {"\\begin{picture}(100,87)(-30,-20)"}, {}},
      {{125, 1, 1, 1, 6, 1, 1}, {"\\begin{picture}(100,92)(-20,-35)"}, {}},
      {{125, 1, 1, 1, 7, 1, 1}, {"\\begin{picture}(100,87)(-22,-50)"}, {}},
      {{125, 1, 1, 1, 8, 1, 1}, {"\\begin{picture}(100,104)(-19,-50)"}, {}},
      {{125, 1, 1, 1, 9, 1, 1}, {"\\begin{picture}(100,107)(-43,-10)"}, {}},
      {{125, 1, 1, 1, 10, 1, 1}, {"\\begin{picture}(100,93)(-63,-45)"}, {}},
      // 125/1: the small angle arc for P7 = 1, 3, the large one for 2, 4, 5;
      // the moment and the strokes of the rigid joint by 1..2 against 3..5.
      {{125, 1, 1, 1, 1, 1, 1}, {"\\put(80,0){\\usebox{\\Bvmomen}}"}, {"Bvmomenp"}},
      {{125, 1, 1, 1, 1, 1, 3}, {"\\put(80,0){\\usebox{\\Bvmomenp}}"}, {"Bvmomen}"}},
      // 125/10: node 2 by P6, (10.5, 21) or (20, 40); label 2's leader for
      // P3 = 2 ends on AB at y = 14.5 or 16.
      {{125, 1, 2, 1, 10, 1, 1},
       {"\\put(4.5,24){\\scriptsize \\Brown{$A$}}", "\\mt{-12}{7}\\pp{-25}{14.5}"},
       {}},
      {{125, 1, 2, 1, 10, 2, 1},
       {"\\put(14,43){\\scriptsize \\Brown{$A$}}", "\\mt{-12}{7}\\pp{-25}{16}"},
       {}},
      // 126: each sub-variant's frame (2, 9 and 10 taller than their lists
      // say, for what they draw there).
      {{126, 1, 1, 1, 1, 1, 1}, {"\\begin{picture}(100,87)(-63,-45)"}, {}},
      {{126, 1, 1, 1, 2, 1, 1}, {"\\begin{picture}(100,100)(-63,-25)"}, {}},
      {{126, 1, 1, 1, 3, 1, 1}, {"\\begin{picture}(100,87)(-22,-25)"}, {}},
      {{126, 1, 1, 1, 4, 1, 1}, {"\\begin{picture}(100,87)(-42,-25)"}, {}},
      {{126, 1, 1, 1, 5, 1, 1}, {"\\begin{picture}(100,87)(-42,-25)"}, {}},
      {{126, 1, 1, 1, 6, 1, 1}, {"\\begin{picture}(100,87)(-22,-25)"}, {}},
      {{126, 1, 1, 1, 7, 1, 1}, {"\\begin{picture}(100,87)(-50,-45)"}, {}},
      {{126, 1, 1, 1, 8, 1, 1}, {"\\begin{picture}(100,87)(-40,-45)"}, {}},
      {{126, 1, 1, 1, 9, 1, 1}, {"\\begin{picture}(100,100)(-65,-30)"}, {}},
      {{126, 1, 1, 1, 10, 1, 1}, {"\\begin{picture}(100,89)(-42,-15)"}, {}},
      // 126/1: the fixed cylinder's hatching, 15 strokes from i = -14 to the
      // last at (0, -14).
      {{126, 1, 1, 1, 1, 1, 1},
       {"\\mt{-12.87}{-5.5}\\pp{-14.87}{-7.5}", "\\mt{0}{-14}\\pp{-2}{-16}"},
       {}},
      // 126/5: the plate's axis of x for P7 = 1, 3, 5, the angle at C for
      // 2 and 4, and the task's symbol with them.
      {{126, 1, 1, 1, 5, 1, 1}, {"\\vector(1,0){17}", "$x$}}", " $x$. \n}%%"}, {phi}},
      {{126, 1, 1, 1, 5, 1, 3}, {"\\vector(1,0){17}", " $x$. \n}%%"}, {phi}},
      {{126, 1, 1, 1, 5, 1, 5}, {"\\vector(1,0){17}", " $x$. \n}%%"}, {phi}},
      {{126, 1, 1, 1, 5, 1, 2},
       {phi, "\\mt{20}{39}\\pp{32}{54}", " $\\varphi$. \n}%%"},
       {"\\vector(1,0){17}", " $x$. "}},
      {{126, 1, 1, 1, 5, 1, 4}, {phi, " $\\varphi$. \n}%%"}, {"\\vector(1,0){17}", " $x$. "}},
      {{126, 1, 1, 1, 4, 1, 1}, {" $\\varphi$. \n}%%"}, {" $x$. "}},
      // 126/8: the moment at O (node 3) by P4 for P2 = 1, at C (node 4) by
      // P7 for P2 = 2.
      {{126, 1, 1, 2, 8, 1, 1}, {"\\put(60,0){\\usebox{\\rtmomentm}}"}, {"\\put(-21,18){\\usebox"}},
      {{126, 2, 1, 2, 8, 1, 4}, {"\\put(-21,18){\\usebox{\\rtmomentp}}"}, {"\\put(60,0){\\usebox"}},
      {{126, 2, 1, 1, 8, 1, 5}, {"\\put(-21,18){\\usebox{\\rtmomentm}}"}, {"\\put(60,0){\\usebox"}},
      // 126/3: label 1 in one of three places by P7.
      {{126, 1, 1, 1, 3, 1, 1}, {"\\put(100,-7){\\scriptsize \\Brown{$1$}}"}, {}},
      {{126, 1, 1, 1, 3, 1, 3}, {"\\put(91,35.46){\\scriptsize \\Brown{$1$}}"}, {}},
      {{126, 1, 1, 1, 3, 1, 4}, {"\\put(104,13){\\scriptsize \\Brown{$1$}}"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.p));
    ExpectPieces(CatalogueVariant(c.p), c.has, c.hasNot);
  }
}

// Links whose lengths the text prints, read back from the written figure's
// joints: 125/10's OA : AB as printed for each ring (30 : 50 was drawn
// 0.5), A the joint nearer the support O, B the other; 126/3's BC = CD
// (drawn 0.87) and AC = 2BC, A, B, C the joints on the ground line from
// the left and D the one off it.
TEST_F(Mechanisms123To126Test, LinksKeepTheirPrintedRatios) {
  const std::regex printed(R"(\$OA=(\d+)\$~см, \$AB=(\d+)\$~см)");
  for (int p6 : {1, 2}) {
    for (int p3 : {1, 2}) {
      const VariantParams p{125, 1, p3, 1, 10, p6, 1};
      SCOPED_TRACE(Trace(p));
      const std::string text = CatalogueVariant(p);
      std::smatch m;
      ASSERT_TRUE(std::regex_search(text, m, printed));
      const Drawing d = ReadDrawing(FigureOf(text));
      ASSERT_EQ(d.joints.size(), 2u);
      // O: the highest hinge (the cylinders' axles stand under it); A: the
      // joint nearer A's letter.
      const auto o = *std::max_element(d.hinges.begin(), d.hinges.end(),
                                       [](const auto& u, const auto& v) { return u.y < v.y; });
      std::smatch letter;
      const std::string figure = FigureOf(text);
      ASSERT_TRUE(std::regex_search(figure, letter, std::regex(R"(\\put\(([-\d.]+),([-\d.]+)\)\{[^}]*\{\$A\$\}\})")));
      const double lx = std::stod(letter[1]), ly = std::stod(letter[2]);
      const bool firstIsA = Distance(lx, ly, d.joints[0].x, d.joints[0].y) < Distance(lx, ly, d.joints[1].x, d.joints[1].y);
      const Drawing::Point a = d.joints[firstIsA ? 0 : 1], b = d.joints[firstIsA ? 1 : 0];
      const double oa = Distance(o.x, o.y, a.x, a.y), ab = Distance(a.x, a.y, b.x, b.y);
      EXPECT_NEAR(oa / ab, std::stod(m[1]) / std::stod(m[2]), 0.02);
    }
  }
  for (int p4 : {1, 2}) {
    for (int p7 = 1; p7 <= 5; ++p7) {
      const VariantParams p{126, 1, 1, p4, 3, 1, p7};
      SCOPED_TRACE(Trace(p));
      const std::string text = CatalogueVariant(p);
      ASSERT_NE(text.find("$BC=CD=a$"), std::string::npos);
      Drawing d = ReadDrawing(FigureOf(text));
      ASSERT_EQ(d.joints.size(), 4u);
      std::sort(d.joints.begin(), d.joints.end(), [](const auto& u, const auto& v) { return u.y < v.y || (u.y == v.y && u.x < v.x); });
      const Drawing::Point a = d.joints[0], b = d.joints[1], c = d.joints[2], dd = d.joints[3];
      ASSERT_NEAR(a.y, c.y, 0.01);
      const double bc = Distance(b.x, b.y, c.x, c.y);
      EXPECT_NEAR(Distance(c.x, c.y, dd.x, dd.y) / bc, 1, 0.02);
      EXPECT_NEAR(Distance(a.x, a.y, c.x, c.y) / bc, 2, 0.02);
    }
  }
}

// 123 has one figure for every P5; 124..126 one per sub-variant, each
// different from the others.
TEST_F(Mechanisms123To126Test, SubVariantsChooseTheFigure) {
  const std::string first = FigureOf(CatalogueVariant({123, 1, 1, 1, 1, 1, 1}));
  for (int p5 = 2; p5 <= 10; ++p5) {
    EXPECT_EQ(FigureOf(CatalogueVariant({123, 1, 1, 1, p5, 1, 1})), first) << p5;
  }
  for (int p1 = 124; p1 <= 126; ++p1) {
    std::vector<std::string> figures;
    for (int p5 = 1; p5 <= 10; ++p5) {
      const std::string f = FigureOf(CatalogueVariant({p1, 1, 1, 1, p5, 1, 1}));
      for (std::size_t k = 0; k < figures.size(); ++k) {
        EXPECT_NE(f, figures[k]) << p1 << "/" << p5 << " draws " << p1 << "/" << k + 1;
      }
      figures.push_back(f);
    }
  }
}

// Bodies that roll or press on another, read back from the written figure:
// each touches at least the given number of surfaces or bodies.
TEST_F(Mechanisms123To126Test, RollingBodiesTouchWhatTheyRollOn) {
  ExpectBodiesTouch({
      {{123, 1, 1, 1, 1, 1, 1}, 16, 0, 2},   // the shaft between the plates
      {{123, 1, 1, 1, 1, 1, 1}, 50, 0, 2},   // the block on the ground, under the upper plate
      {{124, 1, 1, 1, 1, 1, 1}, 39, 0, 1},   // cylinder E on AB
      {{124, 1, 1, 1, 2, 1, 1}, 28, 0, 1},   // disc B in the track
      {{124, 1, 1, 1, 4, 1, 1}, 32, 0, 1},   // the cylinder on the prism's incline
      {{124, 1, 1, 1, 5, 1, 1}, 32, 0, 1},   // cylinder B on the plate
      {{124, 1, 1, 1, 6, 1, 1}, 42, 0, 2},   // disc B on the load's face and the stem
      {{124, 1, 1, 1, 7, 1, 1}, 42, 0, 1},   // disc B on the load's face
      {{124, 1, 1, 1, 8, 1, 1}, 28, 0, 1},   // the inner rim on the surface
      {{124, 1, 1, 1, 8, 1, 1}, 40, 0, 1},   // the outer rim on cylinder O
      {{124, 1, 1, 1, 9, 1, 1}, 38, 0, 1},   // cylinder C on the U's floor
      {{124, 1, 1, 1, 10, 1, 1}, 40, 0, 1},  // cylinder B on the floor
      {{125, 1, 1, 1, 1, 1, 1}, 42, 0, 1},   // the cylinder on the plane
      {{125, 1, 1, 1, 2, 1, 1}, 42, 0, 1},
      {{125, 1, 1, 1, 3, 1, 1}, 36, 0, 1},
      {{125, 1, 1, 1, 4, 1, 1}, 22, 0, 1},  // the cylinder in the disc
      {{125, 1, 1, 1, 5, 1, 1}, 32, 0, 1},  // the cylinder on the wall
      {{125, 1, 1, 1, 7, 1, 1}, 30, 0, 1},
      {{125, 1, 1, 1, 9, 1, 1}, 44, 0, 1},   // the cylinder on the angle
      {{126, 1, 1, 1, 1, 1, 1}, 18, 0, 1},   // disc A on the fixed cylinder
      {{126, 1, 1, 1, 2, 1, 1}, 28, 0, 1},   // the disc on the plate
      {{126, 1, 1, 1, 4, 1, 1}, 20, 0, 1},   // the disc on the cylinder
      {{126, 1, 1, 1, 5, 1, 1}, 40, 0, 2},   // cylinder A under the plate, on the ground
      {{126, 1, 1, 1, 5, 1, 1}, 40, 1, 2},   // cylinder B
      {{126, 1, 1, 1, 5, 1, 1}, 28, 0, 1},   // disc C on the plate
      {{126, 1, 1, 1, 7, 1, 1}, 48, 0, 1},   // the cylinder on the plane
      {{126, 1, 1, 1, 10, 1, 1}, 30, 0, 1},  // cylinder A on the post
      {{126, 1, 1, 1, 10, 1, 1}, 20, 0, 1},  // cylinder B on the post
  });
}

}  // namespace
