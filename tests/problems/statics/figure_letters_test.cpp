// Letters of the "Статика" figures written at a fixed offset from their point:
// each stands clear of the bars, threads and arcs beside it, judged on the
// written picture without the letter (the sets where a letter was seen on a
// stroke, and their mirror images).
#include <optional>
#include <string>

#include "figures/free_place.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

class StaticsFigureLettersTest : public StaticsTest {};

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " P1 " << c.p[0] << " P5 "
                                      << c.p[4] << ": " << c.content);
    StaticsHead(c.problem, c.level);
    const std::optional<double> cost =
        PutCostOnItsPicture(StaticsVariant(c.problem, c.p, c.level).main, c.content);
    ASSERT_TRUE(cost.has_value());
    EXPECT_LE(*cost, c.most);
  }
}

}  // namespace
