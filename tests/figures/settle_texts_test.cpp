// The last pass over a written figure: small pictures whose text a stroke,
// a rim, hatching, an arrowhead or another text crosses, each with where
// the text must end up, and the texts that must stay where they were.
#include "figures/settle_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"
#include "shell/variant_guard.h"
#include "tests/test_support.h"

namespace {

std::string Settled(const std::string& document) {
  return EditedTail(document, 0, SettleTexts(document, 0));
}

// The (x, y) of the \put that writes `text` ("{$A$}"), the last one.
bool PutPoint(const std::string& document, const std::string& text, double& x, double& y) {
  const std::size_t at = document.rfind(")" + text);
  if (at == std::string::npos) return false;
  const std::size_t open = document.rfind('(', at);
  char* end = nullptr;
  x = std::strtod(document.c_str() + open + 1, &end);
  y = std::strtod(end + 1, nullptr);
  return true;
}

// Whether anything crosses or touches the text at (x, y) in the settled
// picture: its ink read again, the text itself left out.
bool Crossed(const std::string& document, const std::string& text, double x, double y) {
  FreePlaceFinder ink;
  std::string rest = document;
  const std::size_t at = rest.rfind(")" + text);
  rest.erase(rest.rfind("\\put", at), at + 1 + text.size() - rest.rfind("\\put", at));
  const std::size_t begin = rest.rfind("\\begin{picture}");
  ReadPictureInk(rest, begin, rest.find("\\end{picture}", begin), ink);
  return ink.CostParts(ShapeOfPutText(text), x, y).Touched();
}

TEST(SettleTextsTest, ACrossedTextMovesToTheNearestClearPlace) {
  struct Case {
    const char* what;
    std::string ink;  // drawn around the letter A written at (46, 50)
    double x, y;      // where A must end up
  } const cases[] = {
      {"a line through its middle", "\\mt{20}{54}\\pp{80}{54}", 46, 54.8},
      // Touching reads as crossing: O on a floor line reads as theta.
      {"a line along its foot", "\\mt{20}{50.8}\\pp{80}{50.8}", 46, 51.6},
      // Its gaps are no place to hide in: off the line, as from a solid one.
      {"a dashed line through it",
       "\\mt{20}{54}\\pp{23}{54}\\mt{32}{54}\\pp{35}{54}\\mt{47}{54}\\pp{50}{54}"
       "\\mt{59}{54}\\pp{62}{54}\\mt{71}{54}\\pp{74}{54}",
       46, 56.4},
      {"a circle's rim", "\\put(30,54){\\circle{40}}", 50.8, 50},
      {"hatching under it", "\\put(30,52){\\strichd{20}}", 46, 53.2},
      {"an arrowhead on it", "\\put(20,54){\\vector(1,0){30}}", 50.8, 50},
      // B, repeated by \multiput, stays: A gives way.
      {"a text under it", "\\multiput(50,50)(0,0){1}{$B$}", 39.6, 50},
  };
  for (const Case& c : cases) {
    const std::string doc =
        "\\begin{picture}(100,100)\n" + c.ink + "\n\\put(46,50){$A$}\n\\end{picture}\n";
    ASSERT_TRUE(Crossed(doc, "{$A$}", 46, 50)) << c.what;
    const std::string out = Settled(doc);
    double x = 0, y = 0;
    ASSERT_TRUE(PutPoint(out, "{$A$}", x, y)) << c.what;
    EXPECT_NEAR(x, c.x, 0.05) << c.what;
    EXPECT_NEAR(y, c.y, 0.05) << c.what;
    EXPECT_LE(std::hypot(x - 46, y - 50), 8.1) << c.what;
    EXPECT_FALSE(Crossed(out, "{$A$}", x, y)) << c.what << "\n" << out;
  }
}

TEST(SettleTextsTest, ATextCrowdedByAnotherMovesClearOfIt) {
  // A (about 9pt wide from x = 46) against B, held by \multiput: touching,
  // or a point apart, the two read as one word; A steps off to the left.
  for (const double bx : {55.0, 56.0}) {
    const std::string doc = "\\begin{picture}(100,100)\\multiput(" + std::to_string(bx) +
                            ",50)(0,0){1}{$B$}\\put(46,50){$A$}\\end{picture}\n";
    double x = 0, y = 0;
    ASSERT_TRUE(PutPoint(Settled(doc), "{$A$}", x, y)) << bx;
    EXPECT_LT(x, 46) << bx;
    EXPECT_EQ(y, 50) << bx;
    FreePlaceFinder b;
    b.Text(ShapeOfPutText("$B$"), bx, 50);
    EXPECT_EQ(b.TextsWithin(ShapeOfPutText("$A$"), x, y, 1.5), 0) << bx;
  }
}

TEST(SettleTextsTest, TextsThatMustStayAreNotTouched) {
  struct Case {
    const char* what;
    std::string document;
  } const cases[] = {
      {"already clear",
       "\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(46,60){$A$}\\end{picture}"},
      // Three points off, A and B read as one word ("AB"): a word space off.
      {"a text a word space off",
       "\\begin{picture}(100,100)\\multiput(61,50)(0,0){1}{$B$}\\put(46,50){$A$}\\end{picture}"},
      // Clear of the line it would stand on a neighbour's dot.
      {"another point above and below",
       "\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(50,54){\\circle{3}}"
       "\\put(50,59.5){\\circle*{1}}\\put(50,48.5){\\circle*{1}}\\put(46,50){$A$}\\end{picture}"},
      {"a leader ends at it",
       "\\begin{picture}(100,100)\\put(30,54){\\line(1,0){15.5}}\\mt{50}{30}\\pp{50}{70}"
       "\\put(46,50){$A$}\\end{picture}"},
      {"repeated by \\multiput",
       "\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\multiput(26,50)(20,0){3}{$A$}\\end{"
       "picture}"},
      {"in a saved box's drawing",
       "\\sbox{\\lbl}{\\begin{picture}(0,0)\\mt{-10}{4}\\pp{10}{4}\\put(-4,0){$A$}\\end{picture}}\n"
       "\\begin{picture}(100,100)\\put(50,50){\\usebox{\\lbl}}\\end{picture}"},
      // No clear place within the picture.
      {"at the picture's edge",
       "\\begin{picture}(10,10)\\mt{0}{4}\\pp{10}{4}\\put(0,0){$A$}\\end{picture}"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SettleTexts(c.document, 0).empty()) << c.what << "\n" << Settled(c.document);
  }
}

// A \put that draws is ink however it is wrapped: crossed by a bar it
// stays, and the letter on it steps off it; letters, numbers and words in
// any wrapper are texts.
TEST(SettleTextsTest, DrawingsAreNeverMovedAndTextsKeepOffThem) {
  const char* const drawings[] = {
      "\\small \\Blue{\\circle*{3}}",
      "{${\\oval(6,6)[t]}$}",
      "\\scriptsize \\Red{$\\line(1,0){6}$}",
      "\\BrickRed{\\CR}",
      "{\\usebox{\\hing}}",
      "\\Blue{\\vector(0,1){5}}",
      "$\\qbezier(0,0)(3,3)(6,0)$",
      "{\\small\\special{em:moveto}}",
      "\\small \\mt{0}{0}\\pp{5}{0}",
      "{\\fcolorbox{blue}{white}{\\phantom{\\small e}}}",
      "\\footnotesize\\rule{4pt}{4pt}",
      "\\small\\begin{picture}(0,0)\\put(0,0){\\circle{2}}\\end{picture}",
  };
  for (const char* d : drawings) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(IsPutText(d));
    const std::string doc =
        std::string("\\begin{picture}(100,100)\\mt{20}{51}\\pp{80}{51}\\put(50,50){") + d +
        "}\\put(49,49){$A$}\\end{picture}";
    const std::vector<TextEdit> moves = SettleTexts(doc, 0);
    for (const TextEdit& e : moves) EXPECT_EQ(MovedPut(doc, e), "\\put(49,49){$A$}");
  }
  for (const char* t : {"\\small \\Blue{$M$}", "{\\scriptsize $    45^\\circ$}", "\\sA",
                        "\\makebox(0,0)[r]{\\scriptsize -6.3}",
                        "{\\small $\\vec{v}_A\\rule{0pt}{8pt}$}", "$\\alpha$ \\% 50\\\\ шт."}) {
    EXPECT_TRUE(IsPutText(t)) << t;
  }
  // The letter written on the dot, the arc, moves off it.
  for (const char* d : {"\\small \\Blue{\\circle*{3}}", "{${\\oval(6,6)[t]}$}"}) {
    const std::string doc = std::string("\\begin{picture}(100,100)\\put(50,50){") + d +
                            "}\\put(47,49){$A$}\\end{picture}";
    const std::vector<TextEdit> moves = SettleTexts(doc, 0);
    ASSERT_EQ(moves.size(), 1u) << d;
    EXPECT_EQ(MovedPut(doc, moves[0]), "\\put(47,49){$A$}") << d;
  }
}

// A pass run again reads only the pictures where the last one moved a
// text, and notes, picture by picture, where it moved one.
TEST(SettleTextsTest, APassRunAgainReadsOnlyThePicturesWhereTextsMoved) {
  const std::string crossed =
      "\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(46,50){$A$}\\end{picture}\n";
  const std::string clear = "\\begin{picture}(100,100)\\put(46,50){$B$}\\end{picture}\n";
  const std::string doc = clear + crossed + clear;
  std::vector<bool> moved;
  const std::vector<TextEdit> first = SettleTexts(doc, 0, moved);
  EXPECT_EQ(moved, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(EditedTail(doc, 0, first), Settled(doc));
  // Asked again, it reads only the second picture: were the first one
  // crossed now, its A would stay.
  const std::string both = crossed + crossed + clear;
  std::vector<bool> last = moved;
  const std::vector<TextEdit> again = SettleTexts(both, 0, last);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_GT(again[0].begin, crossed.size());
  EXPECT_EQ(MovedPut(both, again[0]), "\\put(46,50){$A$}");
  // Over the settled text nothing moves, and nothing is left to read.
  const std::string settled = EditedTail(doc, 0, first);
  EXPECT_TRUE(SettleTexts(settled, 0, moved).empty());
  EXPECT_EQ(moved, (std::vector<bool>{false, false, false}));
}

TEST(SettleTextsTest, MovedTextsGiveWayToEachOtherInTheOrderWritten) {
  // A and B both on the line: A moves first, and B keeps clear of A's new place.
  const std::string doc =
      "\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(40,50){$A$}\\put(50,50){$B$}"
      "\\end{picture}";
  const std::string out = Settled(doc);
  double ax = 0, ay = 0, bx = 0, by = 0;
  ASSERT_TRUE(PutPoint(out, "{$A$}", ax, ay));
  ASSERT_TRUE(PutPoint(out, "{$B$}", bx, by));
  EXPECT_NE(ay, 50);
  EXPECT_NE(by, 50);
  EXPECT_FALSE(Crossed(out, "{$A$}", ax, ay)) << out;
  EXPECT_FALSE(Crossed(out, "{$B$}", bx, by)) << out;
}

// A text a word space or less beside another reads with it as one word
// ("A 1"): it moves off, to a place clear of both.
TEST(SettleTextsTest, ATextReadWithItsNeighbourAsOneWordMoves) {
  const std::string doc =
      "\\begin{picture}(100,100)\\multiput(50,50)(0,0){1}{\\scriptsize $1$}"
      "\\put(42,50){\\scriptsize $A$}\\end{picture}\n";
  const std::string out = Settled(doc);
  double x = 0, y = 0;
  ASSERT_TRUE(PutPoint(out, "{\\scriptsize $A$}", x, y)) << out;
  EXPECT_FALSE(x == 42 && y == 50) << out;
  FreePlaceFinder one;
  one.Text(ShapeOfPutText("\\scriptsize $1$"), 50, 50);
  EXPECT_EQ(one.TextsWithin(ShapeOfPutText("\\scriptsize $A$"), x, y, 0.5), 0) << out;
}

class SettledVariantTest : public StateTest {};

// A text moved only for reading with a neighbour as one word ends no
// farther from the point it names: where the places clear of the
// neighbour lie away from the point's mark, it stays where it was written.
TEST(SettleTextsTest, ATextReadAsOneWordStaysWhereMovingLeadsOffItsMark) {
  // A a word space from C (held by \multiput), just over the point it names.
  const std::string doc =
      "\\begin{picture}(100,100)\\put(-4,15){\\circle*{2}}\\multiput(3,16)(0,0){1}{\\scriptsize $C$}"
      "\\put(-6.5,18){\\scriptsize $A$}\\put(12,10){\\circle*{2}}\\end{picture}\n";
  EXPECT_EQ(Settled(doc), doc);
}

// The pass reaches a fixed point: what the run settled, settled again,
// stays. Texts crossed by ink, crowded, or reading with a neighbour as one
// word.
TEST_F(SettledVariantTest, ASecondPassMovesNothing) {
  const char* const bodies[] = {
      "\\mt{20}{54}\\pp{80}{54}\\put(46,50){$A$}\\put(50,50){$B$}",
      "\\put(30,54){\\circle{40}}\\put(46,50){$A$}\\put(40,42){$1$}",
      "\\put(30,52){\\strichd{20}}\\put(46,50){$A$}\\put(53,52){$2$}",
      // 1 beside M as one word ("1M"), on a moment's arc.
      "\\put(47,25){\\circle{40}}\\put(44,14){$M$}\\put(36,13){$1$}\\put(47,21){\\circle{10}}",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    TexFile.Rollback(0);
    TexWriteLn("\\begin{picture}(100,100)" + std::string(body) + "\\end{picture}");
    SettleWrittenSince(0, Ans().size(), Ans2().size());
    EXPECT_TRUE(SettleTexts(Main(), 0).empty()) << Main();
  }
}

// Every picture the run writes is settled: the answers' (a beam diagram's
// values) and a head's (a figure shared by all variants) too.
TEST_F(SettledVariantTest, AnswersAndHeadPicturesAreSettledToo) {
  const std::string crossed = "\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(46,50){$A$}\\end{picture}";
  const std::string moved = "\\put(46,54.8){$A$}";
  ActiveTab = 3;
  SetRouteOverride(3, 2, {2, [] {}, [] {
                            TexWriteLnAns("\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(46,50){$A$}\\end{picture}");
                            TexWriteLnAns2("\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(46,50){$A$}\\end{picture}");
                          }});
  const auto why = CallVariantGuarded(2);
  ASSERT_FALSE(why.has_value()) << *why;
  EXPECT_NE(Ans().find(moved), std::string::npos) << Ans();
  EXPECT_NE(Ans2().find(moved), std::string::npos) << Ans2();
  ClearRouteOverrides();
  TexWriteLn(crossed);
  SettleWrittenSince(0, Ans().size(), Ans2().size());
  EXPECT_NE(Main().find(moved), std::string::npos) << Main();
}

TEST_F(SettledVariantTest, AVariantsCrossedLabelIsMovedOnceItIsWritten) {
  SetRouteOverride(3, 2, {2, [] {}, [] {
                            TexWriteLn("Text before.");
                            TexWriteLn("\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}");
                            TexWriteLn("\\put(46,50){$A$}\\put(46,70){$B$}\\end{picture}");
                          }});
  ActiveTab = 3;
  TexWriteLn("\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}\\put(46,50){$C$}\\end{picture}");
  const std::string before = Main();
  const auto why = CallVariantGuarded(2);
  ClearRouteOverrides();
  ASSERT_FALSE(why.has_value()) << *why;
  // The earlier variant's text is left as it was; this one's A moves.
  EXPECT_EQ(Main().substr(0, before.size()), before);
  EXPECT_NE(Main().find("\\put(46,54.8){$A$}\\put(46,70){$B$}\\end{picture}\n"), std::string::npos)
      << Main();
}

// The run keeps what the pass moved, as written, for the compile check;
// the next run starts afresh.
TEST_F(SettledVariantTest, TheRunRecordsEveryMovedText) {
  SetRouteOverride(3, 2,
                   {2, [] {},
                    [] {
                      TexWriteLn("\\begin{picture}(100,100)\\mt{20}{54}\\pp{80}{54}");
                      TexWriteLn("\\put(46,50){$A$}\\put(46,54){\\small \\Blue{\\circle*{3}}}");
                      TexWriteLn("\\put(60,53){${\\oval(6,6)[t]}$}\\end{picture}");
                    }});
  ActiveTab = 3;
  ResetRunDefaults();
  const auto why = CallVariantGuarded(2);
  ClearRouteOverrides();
  ASSERT_FALSE(why.has_value()) << *why;
  EXPECT_EQ(SettledPuts(), std::vector<std::string>{"\\put(46,50){$A$}"}) << Main();
  ResetRunDefaults();
  EXPECT_TRUE(SettledPuts().empty());
}

}  // namespace
