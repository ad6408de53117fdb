// Letters of the "Механика материалов" figures that the loads or the rod may
// run into: each stands clear of the drawing, judged on the written picture
// without the letter (the sets where a letter was seen on a stroke).
#include <optional>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "shell/state.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class MechFigureLettersTest : public StateTest {};

TEST_F(MechFigureLettersTest, LettersClearOfTheDrawing) {
  struct Case {
    int problem, level;
    MechParams p;
    const char* content;  // the \put's content
    double most = 0;
  };
  const double close = FreePlaceFinder::kCloseBy;
  const Case cases[] = {
      // 5: the distributed load on the clamped bar ran through A; A goes to
      // the bar's other side, whichever way the bar runs.
      {5, 1, {2, 1, 2, 3, 1, 5, 10}, "\\scriptsize \\Brown{$A$}", close},
      {5, 1, {2, 1, 2, 1, 1, 5, 5}, "\\scriptsize \\Brown{$A$}", close},
      {5, 1, {2, 1, 2, 3, 1, 5, 13}, "\\scriptsize \\Brown{$A$}", close},
      // 26: segment 4 ran up through G's letter (G still reads with a
      // neighbour as one word: a finding of the figure check noted for the
      // type until its figure is mended); P by the axis name x.
      {26, 9, {8, 4, 1, 2, 2, 3, 1}, "\\scriptsize \\Brown{{\\small $G$}}"},
      {26, 6, {6, 4, 1, 2, 1, 2, 4}, "\\scriptsize \\Brown{$P$}"},
      // 22: P2's letter, placed among the bar's edges once they are drawn
      // to the printed sizes, stood on the bar's lower edge.
      {22, 9, {8, 6, 7, 3, 1, 3, 6}, "\\scriptsize \\Brown{$P_2$}", close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " P7 " << c.p.p7 << ": "
                                      << c.content);
    MechHead(c.problem, c.level);
    const std::optional<double> cost =
        PutCostOnItsPicture(MechVariant(c.problem, c.p).main, c.content);
    ASSERT_TRUE(cost.has_value());
    EXPECT_LE(*cost, c.most);
  }
}

// The load's q (problems 4, 15 and 20) keeps a letter's clearance from
// every line, on the written picture, over the combinations that move the
// load's end and the arch: it stood a line's width off its last arrow.
TEST_F(MechFigureLettersTest, LoadLetterKeepsItsClearance) {
  struct Case {
    int problem, level;
    std::array<int, 7> bounds;
    const char* content;
  };
  const Case cases[] = {
      {4, 2, {6, 6, 6, 6, 6, 1, 1}, "\\small \\Blue{$q$}"},
      {15, 2, {6, 5, 5, 8, 1, 1, 2}, "\\small \\Blue{$q$}"},
      {20, 2, {6, 5, 5, 8, 1, 1, 2}, "\\small \\Blue{$q$}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << ": " << c.content);
    const std::string head = MechHead(c.problem, c.level).main;
    ForEveryParamTuple(c.bounds, [&](const ParamArray& p) -> std::string {
      const MechParams m{p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
      DrawRejected = false;
      const std::string page = head + MechVariant(c.problem, m).main;
      // A figure drawn again from another tuple is never printed.
      if (DrawRejected) return "";
      const std::optional<PlaceCostParts> parts = PutPartsOnItsPicture(page, c.content);
      if (!parts) return "no such letter";
      return parts->Grazed() ? "a line within the letter's clearance" : "";
    });
  }
}

}  // namespace

namespace {

// The joints' letters B and C of the two-rotation frame keep a letter's
// clearance from every line, whichever way their columns run and whatever
// holds them: under a clamp above, B's top stood on the clamp's wall.
TEST_F(MechFigureLettersTest, JointLettersClearOfTheirSupports) {
  const std::string head = MechHead(12, 5).main;
  ForEveryParamTuple({8, 63, 3, 1, 1, 1, 8}, [&](const ParamArray& p) -> std::string {
    const MechParams m{p[1], p[2], p[3], 2, 3, 4, p[7]};
    const std::string page = head + MechVariant(12, m).main;
    for (const char* letter : {"\\scriptsize \\Brown{$B$}", "\\scriptsize \\Brown{$C$}"}) {
      const std::optional<PlaceCostParts> parts = PutPartsOnItsPicture(page, letter);
      if (!parts) return std::string("no letter ") + letter;
      if (parts->Grazed()) return std::string("a line within the clearance of ") + letter;
    }
    return "";
  });
}

}  // namespace
