// Figures of the mechanism catalogue ("Динамика" tab, problem 30): every
// drawn mechanism under every option value, read back (one picture, braces
// and "$" balanced, widths, drawing inside its picture), and the option
// cases of the figure lists pinned on the written picture.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/geometry.h"
#include "figures/picture_ink.h"
#include "problems/mechcatalogue/mechanism_125.h"
#include "problems/mechcatalogue/mechanism_126.h"
#include "problems/mechcatalogue/mechanism_catalogue.h"
#include "problems/mechcatalogue/mechanisms_001_019.h"
#include "problems/mechcatalogue/mechanisms_020_029.h"
#include "problems/mechcatalogue/mechanisms_030_039.h"
#include "problems/mechcatalogue/mechanisms_040_058.h"
#include "problems/mechcatalogue/mechanisms_059_099.h"
#include "problems/mechcatalogue/mechanisms_100_122.h"
#include "problems/mechcatalogue/mechanisms_123_124.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/test_support.h"

namespace {

class CatalogueFiguresTest : public StateTest {};

TEST_F(CatalogueFiguresTest, EveryOptionOfEveryMechanism) {
  for (int p1 = 1; p1 <= 126; ++p1) {
    for (const VariantParams& p : OptionSweep(p1)) {
      const std::string v = CatalogueVariant(p);
      for (const std::string& problem : FigureProblems(v)) {
        ADD_FAILURE() << "mechanism " << p.p1 << " P2..P7 " << p.p2 << p.p3 << p.p4 << p.p5 << p.p6
                      << p.p7 << ": " << problem;
      }
    }
  }
}

// The figure list's option cases, each as texts the picture must hold and
// texts it must not.
TEST_F(CatalogueFiguresTest, OptionCasesOfTheLists) {
  struct Case {
    VariantParams p;
    std::vector<std::string> has, hasNot;
  };
  const std::string block = "\\OliveGreen{";
  const Case cases[] = {
      // 1: a hanging block on a pulley, or a disk with its moment by P2.
      {{1, 1, 1, 1, 1, 1, 1}, {"\\put(84.44,23){\\usebox{\\hing}}", block}, {"MomentpLeft"}},
      {{1, 1, 1, 2, 1, 1, 1},
       {"\\put(84.44,23){\\usebox{\\MomentpLeft}}", "\\strichd{12}"},
       {block}},
      {{1, 2, 1, 2, 1, 1, 1}, {"\\put(84.44,23){\\usebox{\\MomentpLeftmm}}"}, {block}},
      // 1: the cylinder rolls on its base, or turns about a fixed axis.
      {{1, 1, 1, 1, 1, 1, 1},
       {"\\put(9.44,-3){\\usebox{\\hosnv}}"},
       {"\\put(29.44,17){\\usebox{\\hing}}"}},
      {{1, 1, 2, 1, 1, 1, 1}, {"\\put(29.44,17){\\usebox{\\hing}}"}, {"hosnv"}},
      // 17: P2 swaps the block (14 × 16) and the cylinder between nodes 3 and 4.
      {{17, 1, 1, 1, 1, 1, 1}, {"\\put(53.67,0){\\circle{16}}", "\\mt{100.33}{-8}"}, {}},
      {{17, 2, 1, 1, 1, 1, 1}, {"\\put(107.33,0){\\circle{16}}", "\\mt{46.67}{-8}"}, {}},
      // 16: the large block by its corner.
      {{16, 1, 1, 1, 1, 1, 1}, {"\\mt{42}{-2}\\pp{82}{-2}"}, {}},
      // 14: P6 is the force's direction argument and moves its label under
      // the arrow's tip, not past it into the statement.
      {{14, 1, 2, 1, 1, 2, 1},
       {"\\vector(2,0){28}", "\\put(111,33.5){\\scriptsize \\Brown{$\\vec F$}}"},
       {"\\put(134,44.5)"}},
      // 100: the force from (50, 9) to the right or from (70, 9) to the left.
      {{100, 1, 1, 1, 1, 1, 1}, {"\\put(50,9){\\thicklines\\vector(1,0){20}}"}, {"(70,9)"}},
      {{100, 1, 1, 2, 1, 1, 1}, {"\\put(70,9){\\thicklines\\vector(-1,0){20}}"}, {"(50,9)"}},
      // 101: label 1 and the moment follow P3; P7 points label 2 at each body.
      {{101, 1, 1, 1, 1, 1, 1},
       {"\\put(-20,20){\\scriptsize \\Brown{$1$}}", "\\put(40,30){\\usebox{\\dmomentp}}"},
       {}},
      {{101, 1, 2, 1, 1, 2, 1},
       {"\\put(10,20){\\scriptsize \\Brown{$1$}}", "\\put(-40,30){\\usebox{\\dmomentm}}"},
       {}},
      {{101, 1, 1, 1, 1, 1, 4},
       {"\\put(-4,20){\\scriptsize \\Brown{$2$}}\n\\mt{-1}{19}\\pp{8}{15}"},
       {}},
      {{101, 1, 1, 1, 1, 1, 5},
       {"\\put(12,70){\\scriptsize \\Brown{$2$}}\n\\mt{11}{69.7}\\pp{0}{71}"},
       {}},
      // 103, 104: P7 = 3 to 5 turns the moment the other way.
      {{103, 1, 1, 1, 1, 1, 2}, {"\\put(40,20){\\usebox{\\Momentp}}"}, {"Momentm"}},
      {{103, 1, 1, 1, 1, 1, 3}, {"\\put(40,20){\\usebox{\\Momentm}}"}, {"Momentp"}},
      {{104, 1, 1, 1, 1, 1, 1}, {"\\put(51,24){\\usebox{\\rmomentm}}"}, {"rmomentp"}},
      {{104, 1, 1, 1, 1, 1, 5}, {"\\put(51,24){\\usebox{\\rmomentp}}"}, {"rmomentm"}},
      // 107: the moment at node P2.
      {{107, 1, 1, 1, 1, 1, 1}, {"\\put(-1,1){\\usebox{\\Momentm}}"}, {}},
      {{107, 2, 2, 1, 1, 1, 1}, {"\\put(39,21){\\usebox{\\Momentp}}"}, {}},
      // 111: the φ-mark by P6.
      {{111, 1, 1, 1, 1, 2, 1}, {"\\put(19.21,13.72){\\scriptsize \\Brown{$\\varphi$}}"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mechanism " << c.p.p1 << " P2..P7 " << c.p.p2 << c.p.p3
                                      << c.p.p4 << c.p.p5 << c.p.p6 << c.p.p7);
    ExpectPieces(CatalogueVariant(c.p), c.has, c.hasNot);
  }
  CatalogueVariant({16, 2, 2, 2, 1, 1, 1});
  EXPECT_EQ(BlockCentered, 1);  // set back after the corner-placed block
}

// Mechanism 79 puts every name and load label clear of the rims of its
// cylinders, block and tube, for both leader options (a \scriptsize letter
// taken as 6 by 5.5 units, a subscript as 3.5 more).
TEST_F(CatalogueFiguresTest, Mechanism79LabelsKeepOffTheRims) {
  const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{ ?([\d.]+)\}\})");
  const std::regex label(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize[^$]*\$([^$]*)\$)");
  for (int p3 : {1, 2}) {
    const std::string v = CatalogueVariant({79, 1, p3, 1, 1, 1, 1});
    struct Rim {
      double x, y, r;
    };
    std::vector<Rim> rims;
    for (std::sregex_iterator it(v.begin(), v.end(), circle), end; it != end; ++it) {
      rims.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]) / 2});
    }
    ASSERT_EQ(rims.size(), 5u);
    for (std::sregex_iterator it(v.begin(), v.end(), label), end; it != end; ++it) {
      const std::string name = (*it)[3];
      const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]);
      const double x1 = x0 + 6 + (name.find('_') != std::string::npos ? 3.5 : 0), y1 = y0 + 5.5;
      for (const Rim& c : rims) {
        // The box crosses the rim when its nearest point lies inside the
        // circle and its farthest corner outside.
        const double nx = std::clamp(c.x, x0, x1) - c.x, ny = std::clamp(c.y, y0, y1) - c.y;
        const double fx = std::max(std::fabs(x0 - c.x), std::fabs(x1 - c.x)),
                     fy = std::max(std::fabs(y0 - c.y), std::fabs(y1 - c.y));
        EXPECT_FALSE(std::hypot(nx, ny) < c.r && std::hypot(fx, fy) > c.r)
            << "P3 " << p3 << ": " << name << " at (" << x0 << ", " << y0
            << ") on the rim of radius " << c.r;
      }
    }
  }
}

// Mechanism 8: the bodies' numbers are set as its point letters (one size,
// one colour), the moment's M in its own kind's colour, and the disk's
// number stands off its rim.
TEST_F(CatalogueFiguresTest, Mechanism8NumbersAsItsLetters) {
  const std::regex disk(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{ ?36\}\})");
  const std::regex text(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\small \\Blue\{([^{}]*)\}\})");
  for (int p2 : {1, 2}) {
    SCOPED_TRACE("P2 " + std::to_string(p2));
    const std::string v = CatalogueVariant({8, p2, 1, 1, 1, 1, 1});
    std::smatch c;
    ASSERT_TRUE(std::regex_search(v, c, disk));
    const double cx = std::stod(c[1]), cy = std::stod(c[2]);
    std::string names;
    for (std::sregex_iterator it(v.begin(), v.end(), text), end; it != end; ++it) {
      names += (*it)[3].str() + " ";
      if ((*it)[3] != "1") continue;
      const PlaceBox b =
          ShapeOfPutText("\\small 1").Moved(std::stod((*it)[1]), std::stod((*it)[2])).Bounds();
      const double nx = std::clamp(cx, b.x0, b.x1) - cx, ny = std::clamp(cy, b.y0, b.y1) - cy;
      EXPECT_GT(std::hypot(nx, ny), 18) << "the disk's number on its rim";
    }
    EXPECT_EQ(names, "1 $A$ $O$ 2 ");
    // M names a moment: brown, as in every other mechanism.
    EXPECT_NE(v.find("\\Brown{$M$}"), std::string::npos);
  }
}

// Mechanism 30: the disc rolls on a floor; the rod's point mass and the
// moment on it stand above that floor, not under it.
TEST_F(CatalogueFiguresTest, Mechanism30RodAboveTheFloor) {
  const std::regex disc(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{ ?24\}\})");
  const std::regex mass(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*\{ ?4\}\})");
  for (const VariantParams& p : OptionSweep(30)) {
    SCOPED_TRACE("P2 " + std::to_string(p.p2) + " P3 " + std::to_string(p.p3));
    const std::string v = CatalogueVariant(p);
    std::smatch d, m;
    ASSERT_TRUE(std::regex_search(v, d, disc));
    ASSERT_TRUE(std::regex_search(v, m, mass));
    const double floor = std::stod(d[2]) - 12;
    EXPECT_GT(std::stod(m[2]) - 2, floor) << "the point mass under the floor";
  }
}

// Mechanism 80 under every option: no line runs through A's support (its
// hatched ground or between its legs) but the bars that leave A; the post
// under it rose past its ground to 5 under A.
TEST_F(CatalogueFiguresTest, Mechanism80PostUnderTheSupport) {
  const std::regex hinge(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\hing\}\})");
  for (const VariantParams& p : OptionSweep(80)) {
    SCOPED_TRACE(::testing::Message() << "P2 " << p.p2 << " P3 " << p.p3 << " P4 " << p.p4 << " P5 " << p.p5);
    const std::string v = CatalogueVariant(p);
    std::smatch h;
    ASSERT_TRUE(std::regex_search(v, h, hinge));
    const double x = std::stod(h[1]), y = std::stod(h[2]);
    for (const statics_test::Stroke& s : statics_test::ReadStrokes(v)) {
      if (std::hypot(s.from.x - x, s.from.y - y) < 2 || std::hypot(s.to.x - x, s.to.y - y) < 2) continue;
      EXPECT_FALSE(statics_test::Crosses({x - 8, y - 10.5, x + 8, y - 8.5}, s.from, s.to))
          << "through the ground: to (" << s.to.x << ", " << s.to.y << ")";
      EXPECT_FALSE(statics_test::Crosses({x - 4, y - 8.5, x + 4, y - 1.5}, s.from, s.to))
          << "between the legs: to (" << s.to.x << ", " << s.to.y << ")";
    }
  }
}

// Mechanism 21: each rod of the right angle "ugr" (OA to (21.2, 21.2), OB
// to (-25.5, 25.5) from its point) ends at the joint of its block, block 1
// on OA and block 2 on OB, in vertical or horizontal guides alike.
TEST_F(CatalogueFiguresTest, Mechanism21RodsEndAtTheBlocksJoints) {
  const std::regex box(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\(ugr|prsv|prsh)\}\})");
  for (int p2 : {1, 2}) {
    for (int p3 : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << "P2 " << p2 << " P3 " << p3);
      const std::string v = CatalogueVariant({21, p2, p3, 1, 1, 1, 1});
      std::vector<std::pair<double, double>> blocks;
      std::optional<std::pair<double, double>> pivot;
      std::string kinds;
      for (std::sregex_iterator it(v.begin(), v.end(), box), end; it != end; ++it) {
        const std::pair<double, double> at{std::stod((*it)[1]), std::stod((*it)[2])};
        if ((*it)[3] == "ugr") {
          pivot = at;
        } else {
          blocks.push_back(at);
          kinds += (*it)[3].str() + " ";
        }
      }
      EXPECT_EQ(kinds, std::string(p2 == 1 ? "prsv " : "prsh ") + (p3 == 1 ? "prsv " : "prsh "));
      ASSERT_TRUE(pivot.has_value());
      ASSERT_EQ(blocks.size(), 2u);
      EXPECT_NEAR(blocks[0].first, pivot->first + 21.2, 0.01);
      EXPECT_NEAR(blocks[0].second, pivot->second + 21.2, 0.01);
      EXPECT_NEAR(blocks[1].first, pivot->first - 25.5, 0.01);
      EXPECT_NEAR(blocks[1].second, pivot->second + 25.5, 0.01);
    }
  }
}

// Letters stand clear of the arcs, arrowheads, rims, hatching and bars near
// them (and of everything else drawn): no stroke through a letter or close
// by, judged on the written picture without the letter.
TEST_F(CatalogueFiguresTest, LettersClearOfArcsArrowheadsRimsAndHatching) {
  struct Case {
    VariantParams p;
    const char* name;
    double most = 0;
  };
  // Mechanism 59's M stands a word space from B, on its line: clear of
  // the drawing, but read with B as one word, a finding of the figure
  // check noted for the type until its figure is mended.
  const double besideB = 0;  // the word is the check's, not counted here
  const Case cases[] = {
      // The moment's M by its arc and arrowhead.
      {{36, 1, 1, 1, 1, 1, 1}, "M"},
      {{36, 2, 2, 2, 1, 1, 1}, "M"},
      {{59, 1, 1, 1, 1, 1, 1}, "M", besideB},
      {{59, 1, 1, 2, 1, 1, 1}, "M", besideB},
      // The centre's O under F's arrowhead.
      {{26, 1, 1, 1, 1, 1, 1}, "O"},
      {{26, 2, 2, 1, 1, 1, 1}, "O"},
      // Letters inside a disk or cylinder, off its rim.
      {{26, 1, 1, 1, 1, 1, 1}, "M"},
      {{36, 1, 1, 1, 1, 1, 1}, "2"},
      {{36, 1, 2, 1, 1, 1, 1}, "2"},
      // The small disk's B, the piston's 2 and P beside the hatched guide,
      // for both senses of P.
      {{34, 1, 1, 1, 1, 1, 1}, "B"},
      {{34, 1, 1, 1, 1, 1, 1}, "2"},
      {{34, 1, 1, 1, 1, 1, 1}, "\\vec P"},
      {{34, 2, 2, 2, 1, 1, 1}, "2"},
      {{34, 2, 2, 2, 1, 1, 1}, "\\vec P"},
      // Bars running into letters: OA into B, AD into D.
      {{121, 1, 1, 1, 1, 1, 1}, "B"},
      {{121, 1, 1, 1, 1, 1, 1}, "D"},
      // The pistons' numbers and B by their vertical guides.
      {{21, 1, 1, 1, 1, 1, 1}, "1"},
      {{21, 1, 1, 1, 1, 1, 1}, "2"},
      {{21, 1, 1, 1, 1, 1, 1}, "B"},
      // The axis x by its arrowhead.
      {{36, 1, 1, 1, 1, 1, 1}, "x"},
  };
  for (const Case& c : cases) {
    const VariantParams& p = c.p;
    SCOPED_TRACE(::testing::Message() << "mechanism " << p.p1 << " P2..P4 " << p.p2 << p.p3 << p.p4
                                      << ": " << c.name);
    const std::optional<double> cost = LetterCostOnItsPicture(CatalogueVariant(p), c.name);
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(*cost, c.most);
  }
}

// Each builder draws only its own range; the last closes every picture.
// A moment arrow reads as the moment's own: its arc keeps a unit off
// every rim drawn about the same point (on a rim it vanishes into the
// line, only its head showing), and no part of it lies on the legs,
// ground or hatching of a fixed hinge at that point. Every mechanism, every
// option, read from the written figure.
TEST_F(CatalogueFiguresTest, MomentArcsClearOfRimsAndTheirHinge) {
  static const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\([A-Za-z]+)\}\})");
  for (int p1 = 1; p1 <= 126; ++p1) {
    for (const VariantParams& p : OptionSweep(p1)) {
      const std::string figure = FigureOf(CatalogueVariant(p));
      const Drawing d = ReadDrawing(figure);
      for (std::sregex_iterator it(figure.begin(), figure.end(), put), end; it != end; ++it) {
        const std::optional<MomentArc> arc = MomentArcOf((*it)[3].str());
        if (!arc) continue;
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        for (const Drawing::Circle& c : d.circles) {
          if (Distance(c.x, c.y, x, y) > 0.5) continue;
          EXPECT_GE(std::abs(c.d / 2 - arc->r), 1)
              << Trace(p) << (*it)[3] << " on the rim of diameter " << c.d;
        }
        for (const Drawing::Point& h : d.hinges) {
          if (Distance(h.x, h.y, x, y) > 0.5) continue;
          EXPECT_GE(ArcHingeClearance(arc->r, arc->from, arc->to), 2)
              << Trace(p) << (*it)[3] << " on its hinge's support";
        }
      }
    }
  }
}

TEST_F(CatalogueFiguresTest, BuildersKeepToTheirRanges) {
  struct Builder {
    void (*draw)();
    int first, last;
  };
  const Builder builders[] = {{DrawMechanisms001to019, 1, 19},  {DrawMechanisms020to029, 20, 29},
                              {DrawMechanisms030to039, 30, 39}, {DrawMechanisms040to058, 40, 58},
                              {DrawMechanisms059to099, 59, 99}, {DrawMechanism123, 123, 123},
                              {DrawMechanism124, 124, 124},     {DrawMechanism125, 125, 125},
                              {DrawMechanism126, 126, 126}};
  for (int p1 : {5, 19, 20, 29, 30, 39, 40, 49, 58, 59, 99, 123, 124, 125, 126}) {
    SCOPED_TRACE(p1);
    VariantParam1 = static_cast<byte>(p1);
    VariantParam2 = VariantParam3 = VariantParam4 = VariantParam5 = VariantParam6 = 1;
    VariantParam7 = 1;
    BeginPicture(100, 77, 0, 0);
    const std::size_t mark = TexFile.Mark();
    for (const Builder& b : builders) {
      if (p1 < b.first || p1 > b.last) b.draw();
    }
    DrawMechanisms100to122();
    EXPECT_EQ(TexFile.Text().substr(mark), "\\end{picture}\n");
    EXPECT_EQ(OpenPictures, 0);
  }
}

}  // namespace
