// Letters of the "Статика" figures written at a fixed offset from their point:
// each stands clear of the bars, threads and arcs beside it, judged on the
// written picture without the letter (the sets where a letter was seen on a
// stroke, and their mirror images).
#include <optional>
#include <regex>
#include <string>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

class StaticsFigureLettersTest : public StaticsTest {};

// The variant's statement written from the start-up state: a head sets the
// label colour only where its figures differ from the default one.
std::string FromStartUp(int problem, int level, const StaticsParams& p) {
  ResetState();
  ActiveTab = 5;
  StaticsHead(problem, level);
  return StaticsVariant(problem, p, level).main;
}

TEST_F(StaticsFigureLettersTest, LettersClearOfTheDrawing) {
  struct Case {
    int problem, level;
    StaticsParams p;
    const char* content;  // the \put's content
    // What the place may cost: nothing, or a stroke close by (a letter
    // beside its own joint's ring or wall).
    double most = 0;
  };
  const double close = FreePlaceFinder::kCloseBy;
  const Case cases[] = {
      // 1: bar AB leaves A at 30 degrees, through where A was written.
      {1, 7, {11, 2, 3, 2, 2, 7, 21}, "\\scriptsize \\Brown{$A$}", close},
      // 3, the plate on the wall: the thread MN ran into N, the wall's top
      // into M.
      {3, 5, {15, 2, 1, 2, 5, 18, 7}, "\\small \\Blue{$N$}", close},
      {3, 5, {15, 2, 1, 2, 5, 18, 7}, "\\small \\Blue{$M$}", close},
      // 25: the triangle's slanted bar ran through M; M keeps by its arc on
      // either side of the mirrored figure.
      {25, 10, {1, 1, 1, 2, 3, 1, 1}, "\\scriptsize \\Blue{$M$}"},
      {25, 10, {1, 1, 1, 2, 1, 1, 1}, "\\scriptsize \\Blue{$M$}"},
      {25, 10, {3, 3, 2, 3, 4, 2, 3}, "\\scriptsize \\Blue{$M$}"},
      // Letters written after the figure, moved where a support, a rim or
      // a couple's arc came over their old place: 24's B on D's hatching
      // (mirrored triangles), 30's M on the cylinder's rim, 32's M on the
      // plate's edge, 33's M_1 on A's hinge, 34's F on B's hinge, 35's M on
      // the joint's ring, 36's M_1 on A's hinge.
      {24, 7, {9, 1, 7, 3, 2, 2, 2}, "\\scriptsize \\Blue{$B$}", close},
      {30, 1, {1, 2, 1, 2, 3, 1, 6}, "\\scriptsize \\Blue{$M$}", close},
      {32, 1, {2, 67, 4, 2, 1, 4, 2}, "\\scriptsize \\Blue{$M$}", close},
      {33, 1, {1, 5, 5, 3, 4, 16, 2}, "\\scriptsize \\Brown{$M_1$}", close},
      {34, 1, {1, 1, 1, 3, 4, 4, 4}, "\\scriptsize \\Brown{$F$}", close},
      {35, 1, {1, 3, 4, 1, 2, 24, 4}, "\\scriptsize \\Brown{$M$}", close},
      {36, 1, {4, 4, 2, 3, 3, 62, 41}, "\\scriptsize \\Blue{$M_1$}", close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " P1 " << c.p[0] << " P5 "
                                      << c.p[4] << ": " << c.content);
    const std::optional<double> cost =
        PutCostOnItsPicture(FromStartUp(c.problem, c.level, c.p), c.content);
    ASSERT_TRUE(cost.has_value());
    EXPECT_LE(*cost, c.most);
  }
}

// Letters of the boxes a head draws once: 23's axes (x stood at the x
// axis's tip), 29's angle (alpha's corner on its arc).
TEST_F(StaticsFigureLettersTest, HeadBoxLettersClearOfTheirStrokes) {
  struct Case {
    int problem;
    const char* content;
  };
  const Case cases[] = {{23, "\\scriptsize \\Brown{$x$}"},
                        {23, "\\scriptsize \\Brown{$y$}"},
                        {29, "\\scriptsize $\\alpha$"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.problem << ": " << c.content);
    ResetState();
    ActiveTab = 5;
    const std::string head = StaticsHead(c.problem, 1).main;
    const std::optional<double> cost = PutCostOnItsPicture(head, c.content);
    ASSERT_TRUE(cost.has_value()) << head;
    EXPECT_LE(*cost, FreePlaceFinder::kCloseBy);
  }
}

// Names that stood a hair from a neighbour and read with it as one word:
// 2's Q⃗ under the 45° at its upper right (Q⃗⁴⁵), 6's diagonal name right of
// the support's β (β D₄) where the short panel's chord name took the
// triangle over the chord.
TEST_F(StaticsFigureLettersTest, NamesReadApartFromTheirNeighbours) {
  struct Case {
    int problem, level;
    StaticsParams p;
    const char* content;  // the \put's content
  };
  const Case cases[] = {
      {2, 10, {4, 3, 2, 2, 4, 11, 20}, "\\small \\Blue{$\\vec Q $}"},
      {6, 2, {1, 3, 3, 1, 4, 10, 24}, "\\scriptsize $D_4$"},
      {6, 2, {4, 6, 6, 4, 3, 29, 3}, "\\scriptsize $D_2$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " P1 " << c.p[0] << ": "
                                      << c.content);
    const std::optional<int> words =
        PutWordsOnItsPicture(FromStartUp(c.problem, c.level, c.p), c.content);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, 0);
  }
}

// What the angle's name of each inclined load meets on the whole figure, the
// frame's bars drawn after the load included: "" when nothing touches it,
// else where it stands. The load is a picture of its own at its point.
std::string InclinedAngleNameTouched(const std::string& main, const std::string& name) {
  static const std::regex load(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\noindent\\begin\{picture\}\(5,5\)\(0,0\)%)");
  const std::string content = "\\scriptsize \\Brown{$" + name + "$}";
  for (std::sregex_iterator m(main.begin(), main.end(), load), e; m != e; ++m) {
    const std::size_t from = static_cast<std::size_t>(m->position(0));
    const std::size_t end = main.find("\\end{picture}", from);
    const std::size_t at = main.find("{" + content + "}", from);
    if (at == std::string::npos || at > end) continue;
    const std::size_t put = main.rfind("\\put(", at);
    const double lx = std::stod(main.substr(put + 5)), ly = std::stod(main.substr(main.find(',', put) + 1));
    const double x = std::stod((*m)[1]) + lx, y = std::stod((*m)[2]) + ly;
    const std::string without = main.substr(0, put) + main.substr(at + content.size() + 2);
    // The figure is the outermost of the pictures open at the name.
    const std::string before = without.substr(0, put);
    int open = 0;
    for (std::size_t i = before.find("\\begin{picture}"); i != std::string::npos;
         i = before.find("\\begin{picture}", i + 1))
      ++open;
    for (std::size_t i = before.find("\\end{picture}"); i != std::string::npos;
         i = before.find("\\end{picture}", i + 1))
      --open;
    const std::size_t begin = OpenPictureStart(before, open);
    FreePlaceFinder ink(UnitLengthAt(without, begin));
    ReadPictureInk(without, begin, PictureEnd(without, begin + 15), ink);
    const PlaceCostParts parts = ink.CostParts(ShapeOfPutText(content, ink.PtPerUnit()), x, y);
    if (parts.Touched()) {
      return name + " at (" + std::to_string(x) + ", " + std::to_string(y) + "), " +
             std::to_string(parts.fills) + " filled, " + std::to_string(parts.middles + parts.glyphs) +
             " strokes on it, load at " + (*m)[1].str() + "," + (*m)[2].str();
    }
  }
  return "";
}

// The inclined load's angle was named by its arc before the frame's bars
// were drawn: a narrow angle under a bar put its name on the bar (4's beta
// under BC at 30 degrees). Every frame shape, slope and load angle of the
// two frame types.
TEST_F(StaticsFigureLettersTest, InclinedLoadAngleNamesClearOfTheFrame) {
  int failures = 0;
  // The seen frame first.
  EXPECT_EQ(InclinedAngleNameTouched(FromStartUp(4, 8, {12, 12, 1, 2, 11, 3, 1}), "\\beta"), "");
  for (int problem : {4, 7})
    for (int p1 = 1; p1 <= 12; ++p1)
      for (int p2 = 1; p2 <= 12; ++p2)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 25; p5 += 2) {
            const StaticsParams p{p1, p2, 1 + (p1 + p5) % 3, p4, p5, 1, 1};
            const std::string main = FromStartUp(problem, 8, p);
            for (const char* name : {"\\alpha", "\\beta"}) {
              const std::string fault = InclinedAngleNameTouched(main, name);
              if (!fault.empty() && ++failures <= 8) {
                ADD_FAILURE() << "problem " << problem << " P " << p1 << " " << p2 << " " << p[2] << " "
                              << p4 << " " << p5 << ": " << fault;
              }
            }
          }
  EXPECT_EQ(failures, 0);
}

}  // namespace
