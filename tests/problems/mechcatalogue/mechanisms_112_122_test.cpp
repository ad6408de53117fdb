// Figures of catalogue mechanisms 112 to 122 ("Динамика" tab, problem 30):
// the option cases of their lists on the written picture, and the geometry
// read back from the written figure (rolling bodies touch what they roll
// on, the hinged parallelograms keep their shape).
#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class Mechanisms112To122Test : public StateTest {};

// Each case: texts the written variant must hold, and texts it must not.
// Positions worked out by hand from the nodes the lists set.
TEST_F(Mechanisms112To122Test, OptionCasesOfTheLists) {
  struct Case {
    VariantParams p;
    std::vector<std::string> has, hasNot;
  };
  const Case cases[] = {
      // 112: the angle at the node P6 names: O (0, 0) or C (80, 0); its
      // reference stroke starts 1.5 right of the node.
      {{112, 1, 1, 1, 1, 1, 1}, {"\\mt{1.5}{0}\\pp{21.5}{0}"}, {"\\mt{81.5}{0}"}},
      {{112, 1, 1, 1, 1, 2, 1}, {"\\mt{81.5}{0}\\pp{101.5}{0}"}, {"\\mt{1.5}{0}"}},
      // 112: the moment at node 7 (91, 38), its sense by P2.
      {{112, 2, 1, 1, 1, 1, 1}, {"\\put(91,38){\\usebox{\\dmomentm}}"}, {"dmomentp"}},
      // 113: the moment on crank OB at node 5 (6, 32) or on AD at node 6 (25, 25).
      {{113, 1, 1, 1, 1, 1, 1}, {"\\put(6,32){\\usebox{\\dmomentp}}"}, {"(25,25)"}},
      {{113, 2, 1, 1, 1, 1, 1}, {"\\put(25,25){\\usebox{\\dmomentm}}"}, {"(6,32)"}},
      // 115: label 1 with its leader always; label 2's leader by P2.
      {{115, 1, 1, 1, 1, 1, 1},
       {"\\put(22,48){\\scriptsize \\Brown{$1$}}\n\\mt{26}{50}\\pp{38}{47}",
        "\\put(60,37){\\scriptsize \\Brown{$2$}}\n\\mt{62}{35}\\pp{62}{30}"},
       {"\\mt{65}{39}"}},
      {{115, 2, 1, 1, 1, 1, 1},
       {"\\put(22,48){\\scriptsize \\Brown{$1$}}\n\\mt{26}{50}\\pp{38}{47}",
        "\\put(60,37){\\scriptsize \\Brown{$2$}}\n\\mt{65}{39}\\pp{73}{39}"},
       {"\\mt{62}{35}"}},
      // 118: P2 = 1 puts the slider (16 × 4) at E (100, 0) and the pivot's
      // legs at A (0, 0); P2 = 2 the other way round.
      {{118, 1, 1, 1, 1, 1, 1},
       {"\\mt{92}{-2}\\pp{108}{-2}", "\\mt{-1}{-1}\\pp{-4}{-3}\\mt{1}{-1}\\pp{4}{-3}"},
       {"\\mt{-8}{-2}", "\\mt{99}{-1}"}},
      {{118, 2, 1, 1, 1, 1, 1},
       {"\\mt{-8}{-2}\\pp{8}{-2}", "\\mt{99}{-1}\\pp{96}{-3}\\mt{101}{-1}\\pp{104}{-3}"},
       {"\\mt{92}{-2}", "\\mt{-1}{-1}"}},
      // 118 to 121: the force by P7, 1..2 one way, 3..5 the other.
      {{119, 1, 1, 1, 1, 1, 2}, {"\\put(44,65){\\thicklines\\vector(1,0){18}}"}, {"(64,65)"}},
      {{119, 1, 1, 1, 1, 1, 3}, {"\\put(64,65){\\thicklines\\vector(-1,0){20}}"}, {"(44,65)"}},
      {{121, 1, 1, 1, 1, 1, 5}, {"\\put(46,-12){\\thicklines\\vector(-1,0){20}}"}, {"(28,-12)"}},
      // 122: the force to the right from B (80, 0) for P7 = 1, 4, 5, to the
      // left from (106, 0) for 2, 3.
      {{122, 1, 1, 1, 1, 1, 1}, {"\\put(80,0){\\thicklines\\vector(1,0){25}}"}, {"(106,0)"}},
      {{122, 1, 1, 1, 1, 1, 4}, {"\\put(80,0){\\thicklines\\vector(1,0){25}}"}, {"(106,0)"}},
      {{122, 1, 1, 1, 1, 1, 5}, {"\\put(80,0){\\thicklines\\vector(1,0){25}}"}, {"(106,0)"}},
      {{122, 1, 1, 1, 1, 1, 2}, {"\\put(106,0){\\thicklines\\vector(-1,0){25}}"}, {"(80,0){\\thick"}},
      {{122, 1, 1, 1, 1, 1, 3}, {"\\put(106,0){\\thicklines\\vector(-1,0){25}}"}, {"(80,0){\\thick"}},
      // 122 draws from the node table's nodes: A (40, 20), B (80, 0).
      {{122, 1, 1, 1, 1, 2, 1}, {"\\put(40,20){\\usebox{\\Momentp}}", "\\put(80,0){\\circle{30}}"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.p));
    ExpectPieces(CatalogueVariant(c.p), c.has, c.hasNot);
  }
}

// Every rolling body, read back from the written figure, touches as many
// surfaces or bodies as it rolls on or meets.
TEST_F(Mechanisms112To122Test, RollingBodiesTouchWhatTheyRollOn) {
  const std::vector<RollingCase> cases = {
      {{114, 1, 1, 1, 1, 1, 1}, 32, 0, 1},  // the disc against sleeve B
      {{115, 1, 1, 1, 1, 1, 1}, 20, 0, 2},  // the small cylinder on AB, under the thread
      {{115, 1, 1, 1, 1, 1, 1}, 40, 0, 1},  // cylinder B under the thread
      {{117, 1, 1, 1, 1, 1, 1}, 32, 0, 1},  // cylinder A against the wall
      {{117, 1, 1, 1, 1, 1, 1}, 24, 0, 2},  // between the bar and the fixed face
      {{120, 1, 1, 1, 1, 1, 1}, 28, 0, 2},  // between the plate and the piston
      {{121, 1, 1, 1, 1, 1, 1}, 20, 0, 1},  // on the platform
      {{122, 1, 1, 1, 1, 1, 1}, 30, 0, 2},  // cylinder A in the thread
      {{122, 1, 1, 1, 1, 1, 1}, 30, 1, 3},  // cylinder B in the thread and on the ground
  };
  ExpectBodiesTouch(cases);
}

// The hinged parallelograms of 112, 115 and 116, measured between their
// written fixed hinges and joints: the cranks are equal and parallel.
TEST_F(Mechanisms112To122Test, ParallelogramsKeepTheirShape) {
  struct Case {
    int p1;
    int a, b;  // the joints at the cranks' free ends, A and B, in drawing order
  };
  const Case cases[] = {{112, 1, 0}, {115, 0, 1}, {116, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p1);
    const Drawing d = ReadDrawing(FigureOf(CatalogueVariant({c.p1, 1, 1, 1, 1, 1, 1})));
    ASSERT_GE(d.hinges.size(), 2u);
    const Drawing::Point o = d.hinges[0], cc = d.hinges[1];
    const Drawing::Point a = d.joints.at(static_cast<std::size_t>(c.a));
    const Drawing::Point b = d.joints.at(static_cast<std::size_t>(c.b));
    // OA and CB the same vector: equal and parallel.
    EXPECT_NEAR(a.x - o.x, b.x - cc.x, 1e-9);
    EXPECT_NEAR(a.y - o.y, b.y - cc.y, 1e-9);
  }
}

}  // namespace
