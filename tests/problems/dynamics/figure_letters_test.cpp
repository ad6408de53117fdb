// Letters of the "Динамика" figures drawn by the mechanism generators: each
// stands clear of the arcs, arrowheads, rims and outlines beside it, judged
// on the written picture without the letter (the sets where a letter was
// seen on a stroke).
#include <optional>
#include <string>

#include "figures/free_place.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/letter_ink.h"

namespace {

class DynamicsFigureLettersTest : public StateTest {};

TEST_F(DynamicsFigureLettersTest, LettersClearOfTheDrawing) {
  struct Case {
    int problem, level;
    VariantParams p;
    const char* name;
    // What the place may cost: nothing, or a stroke close by (a letter
    // beside its own joint's ring).
    double most = 0;
    // name is the whole \put content (a letter written without colour).
    bool put = false;
  };
  constexpr double kEdges = FreePlaceFinder::kThroughMiddle - 1;
  // Strokes close by, none touching a glyph.
  constexpr double kUntouched = FreePlaceFinder::kThroughGlyph - 1;
  // Two strokes close by, none touching: a letter in a narrow opening
  // beside its own arc or arrow.
  constexpr double kBeside = 2 * FreePlaceFinder::kCloseBy;
  const Case cases[] = {
      // 13: the moments' letters off the disc's rim and the other moment's
      // arc; the cylinder's M off the piston's outline.
      {13, 5, {7, 3, 3, 1, 7, 1, 12}, "M_1"},
      {13, 5, {7, 3, 3, 1, 7, 1, 12}, "M_2"},
      {13, 5, {11, 2, 6, 2, 4, 3, 10}, "M"},
      // 13, mechanism 15: M off its arrowhead, P off the piston's leg.
      {13, 5, {15, 3, 7, 2, 7, 2, 29}, "M"},
      {13, 5, {15, 3, 7, 2, 7, 2, 29}, "\\vec P"},
      // 13, mechanisms 7 and 9: α on its arc outside the block or wedge,
      // A beside its hinge off the rim.
      {13, 5, {7, 4, 3, 2, 9, 1, 10}, "\\scriptsize $\\alpha$", FreePlaceFinder::kCloseBy, true},
      {13, 5, {9, 4, 3, 2, 9, 1, 10}, "\\scriptsize $\\alpha$", 0, true},
      {13, 5, {9, 4, 3, 2, 9, 1, 10}, "A"},
      {13, 5, {4, 4, 3, 2, 9, 1, 10}, "A"},
      // 19: the masses' numbers and A off the body axes through the box;
      // where its vertices crowd, a stroke may touch a glyph's edge, never
      // run through its middle.
      {19, 7, {6, 4, 4, 5, 3, 54, 9}, "1", kEdges},
      {19, 9, {6, 3, 6, 5, 5, 61, 3}, "A", kEdges},
      {19, 6, {7, 6, 2, 3, 2, 49, 9}, "2", kEdges},
      // 19: A at a vertex where the edges, the x axis and a hidden edge
      // crowd, in a nook the text only just fits, or farther out, or on a
      // leader: no stroke touches it.
      {19, 5, {7, 3, 2, 4, 3, 16, 41}, "A", kUntouched},
      {19, 5, {4, 6, 5, 4, 2, 26, 32}, "A", kUntouched},
      {19, 5, {3, 7, 3, 4, 6, 36, 1}, "A", kUntouched},
      {19, 5, {5, 6, 2, 5, 6, 22, 9}, "A", kUntouched},
      // 19: a mass at that vertex too, so that its number and A both need
      // a place there: the number in the nook beside the disk, A on a
      // leader out of the box.
      {19, 5, {7, 2, 6, 2, 4, 40, 25}, "A", kUntouched},
      {19, 5, {5, 5, 3, 2, 2, 34, 17}, "2", kUntouched},
      // 25: y off the support at the axis's end, the ticks' numbers off
      // the supports' rings and hatching (a dashed line may touch an edge).
      {25, 7, {1, 1, 1, 1, 1, 2, 5}, "y", kEdges},
      {25, 5, {1, 1, 1, 1, 2, 25, 64}, "y"},
      {25, 5, {1, 1, 1, 1, 2, 25, 64}, "4", kEdges},
      {25, 5, {2, 1, 2, 2, 3, 12, 12}, "9"},
      // 29: φ and F off the rim of disc A; O' off the moment's arc.
      {29, 5, {9, 4, 4, 2, 1, 12, 8}, "\\varphi", FreePlaceFinder::kCloseBy},
      {29, 5, {9, 4, 4, 2, 1, 12, 8}, "\\vec F"},
      {29, 5, {6, 3, 4, 2, 1, 17, 8}, "\\small \\Blue{$O'$}", 0, true},
      // 30, mechanism 92: M2 off disc 2's rim.
      {30, 5, {92, 1, 2, 1, 4, 2, 5}, "M_2", FreePlaceFinder::kCloseBy},
      // 31: M_n off the moment's arc and block 4's rims.
      {31, 5, {1, 2, 4, 5, 1, 32, 22}, "\\scriptsize \\Brown{$M_{\\rm{n}}$}", 0, true},
      {31, 5, {30, 1, 2, 5, 3, 4, 17}, "\\scriptsize \\Brown{$M_{\\rm{n}}$}", 0, true},
      // 15: D under the arc and arrowhead of the moment on a short AB.
      {15, 9, {3, 3, 2, 4, 2, 17, 3}, "D"},
      // 24, the rod CD: M1 off D's ring, and D by its ring, not pushed onto
      // the rod under M1's arc when CD is short.
      {24, 9, {1, 6, 3, 2, 1, 3, 4}, "M_1"},
      {24, 9, {1, 3, 3, 3, 3, 1, 3}, "D", FreePlaceFinder::kCloseBy},
      // 24, the last scheme: M2 and D by the disc's centre, apart.
      {24, 9, {5, 3, 2, 2, 2, 3, 1}, "M_2", FreePlaceFinder::kCloseBy},
      {24, 9, {5, 3, 2, 2, 2, 3, 1}, "D", FreePlaceFinder::kCloseBy},
      // 1: gamma and beta in their angles off the track and the force, C
      // off the track's end.
      {1, 9, {4, 3, 4, 2, 1, 5, 28}, "\\scriptsize $\\gamma$", kBeside, true},
      {1, 9, {4, 3, 4, 2, 1, 5, 28}, "\\scriptsize \\Blue{C}", 0, true},
      {1, 9, {8, 9, 3, 3, 3, 18, 2}, "\\scriptsize $\\beta$", 0, true},
      // 2: alpha of a shot at 25 degrees under the launch arrow.
      {2, 9, {3, 2, 2, 5, 4, 7, 17}, "\\scriptsize $\\alpha$", kBeside, true},
      // 4 at level 1, 9 and 10: the prism's and the turning body's numbers
      // off the step's side, the thread and the body's rim.
      {4, 1, {3, 1, 1, 2, 1, 40, 4}, "4"},
      {9, 9, {2, 1, 2, 4, 4, 5, 6}, "3"},
      {10, 9, {1, 1, 1, 1, 5, 10, 4}, "4"},
      // 7: the spring's c off a large disk D, D off the thread.
      {7, 5, {3, 9, 1, 1, 1, 14, 2}, "\\small \\Blue{$c$}", 0, true},
      {7, 1, {2, 7, 3, 2, 8, 14, 28}, "\\small \\Blue{$D$}", 0, true},
      // 11: A beside its load, not over its side.
      {11, 6, {14, 4, 4, 1, 8, 5, 28}, "\\small \\Blue{$A$}", kBeside, true},
      // 16: M off its arc and the stand (mechanisms 2 and 8), B off its
      // slider and phi off the angle's bar (1), A off its wheel's rim (11).
      {16, 2, {8, 1, 2, 2, 1, 2, 2}, "M", kBeside},
      {16, 5, {2, 2, 2, 1, 1, 1, 1}, "M"},
      {16, 5, {1, 2, 1, 1, 1, 1, 2}, "B"},
      {16, 5, {1, 2, 1, 1, 1, 1, 2}, "\\varphi", kBeside},
      {16, 2, {11, 1, 1, 1, 2, 1, 1}, "A"},
      // 16, mechanism 11: psi and phi a hair out from their arrowheads.
      {16, 3, {11, 2, 2, 1, 2, 2, 1}, "\\psi"},
      {16, 3, {11, 2, 2, 1, 2, 2, 1}, "\\varphi"},
      // 26: the z axis's numbers off the dashed lines from masses at x = 1
      // and off a mass on the axis.
      {26, 2, {3, 2, 2, 22, 4, 5, 3}, "1"},
      {26, 2, {3, 2, 2, 22, 4, 5, 3}, "2"},
      {26, 7, {2, 4, 1, 2, 2, 5, 4}, "2"},
      // 29: B off its slider (mechanism 2).
      {29, 5, {2, 1, 1, 1, 1, 1, 1}, "\\small \\Blue{$B$}", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " level " << c.level << " P1 "
                                      << c.p.p1 << ": " << c.name);
    DynamicsHead(c.problem, c.level);
    const std::string main = DynamicsVariant(c.problem, c.p, c.level).main;
    const std::optional<double> cost =
        c.put ? PutCostOnItsPicture(main, c.name) : LetterCostOnItsPicture(main, c.name);
    ASSERT_TRUE(cost.has_value());
    EXPECT_LE(*cost, c.most);
  }
}

// 27: the names of the axes, the bearings and the angles, placed after the
// whole figure is drawn: none touched by a stroke, none reading with
// another as one word (eta and y_1 share an axis's end, A stands by the
// disk when a is short), at both tilts and every place of the rod.
TEST_F(DynamicsFigureLettersTest, ShaftNamesClearOfTheDrawing) {
  const VariantParams params[] = {{1, 1, 1, 1, 1}, {2, 2, 2, 1, 10}, {2, 3, 4, 6, 5}, {1, 3, 3, 1, 1}};
  const char* const names[] = {"$\\xi$", "$\\eta$", "$x_1$", "$y_1$", "$\\zeta$", "$A$", "$B$", "$z$"};
  DynamicsHead(27);
  for (const VariantParams& p : params) {
    const std::string main = DynamicsVariant(27, p).main;
    for (const char* name : names) {
      SCOPED_TRACE(::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << " " << name);
      const std::string put = std::string("\\small \\Blue{") + name + "}";
      const std::optional<double> cost = PutCostOnItsPicture(main, put);
      ASSERT_TRUE(cost.has_value());
      EXPECT_LT(*cost, FreePlaceFinder::kThroughGlyph);
      EXPECT_EQ(PutWordsOnItsPicture(main, put), 0);
    }
  }
}

}  // namespace
