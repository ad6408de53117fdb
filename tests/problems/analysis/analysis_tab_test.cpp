// The "Анализ" tab as a whole: routing, the worked answers, ticket mode.
#include <string>

#include "shell/dispatch.h"
#include "tests/problems/analysis/analysis_test_support.h"

// Combines the output of the base class's Head and Variant, so a test sees the text of one
// complete run whatever earlier runs left in the channels.
class AnalysisTabTest : public AnalysisTest {
 protected:
  /// Head and one variant in fresh channels.
  static Written Run(int index, int level, const Params& p) {
    TexFile.Discard(), AnswersFile.Discard();
    TexFile.OpenMemory(), AnswersFile.OpenMemory();
    // The flag is global and outlives the discarded text; left set, it would mark a table as open
    // that the new answer channel does not contain.
    AnswerTableOpen = false;
    // Head comes first and in its own statement: it sets the level for the variant, and the
    // operands of a single + could be evaluated in either order.
    const Written head = Head(index, level);
    const Written variant = Variant(index, p);
    return {head.main + variant.main, head.ans + variant.ans};
  }
};

TEST_F(AnalysisTabTest, IndexesWithoutAProblemWriteNothing) {
  for (int index : {0, 36, 255}) {
    SCOPED_TRACE(index);
    AnalysisDispatchHead(static_cast<byte>(index));
    AnalysisDispatchVariant(static_cast<byte>(index));
  }
  EXPECT_EQ(Main(), "");
  EXPECT_EQ(Ans(), "");
}

TEST_F(AnalysisTabTest, WorkedAnswers) {
  struct Case {
    const char* what;
    int index, level;
    // An empty list leaves the parameters at 1 and a shorter one sets the leading ones: {4, 1, 1,
    // 2, 4} keeps p6 and p7 at 1.
    Params p;
    const char* row;
  };
  const Case cases[] = {
      {"epsilon-N, all ones", 1, 1, {}, " 1  &$-1/3\n+(1/9\n)(1/\\varepsilon)$ "},
      {"sequence template 1", 2, 1, {}, " 1 & $1$"},
      {"equivalents, all ones", 3, 1, {}, "1&$5/4\n$ "},
      {"equivalents, template 5", 3, 1, {5}, "1&$25/2\n$ "},
      {"second limit, both items", 4, 2, {}, "1&$e^{2}$ &$e^{\n2}$ "},
      {"second limit, exponent 0", 4, 1, {4, 1, 1, 2, 4}, "1 & 1 "},
      {"function exponent 0", 4, 2, {1, 4, 3}, "1&$e^{12}$  & 1 \n"},
      {"negative exponent", 4, 1, {9}, "1&$e^{-6}$ "},
      {"exponent 1 is not written", 4, 1, {2}, "1&$e^{}$ "},
      {"derivative, level 2", 5, 2, {}, "1\n&    5.2247&    1.0492"},
      {"derivative, level 1", 5, 1, {}, "1\n&         8&        -6&   2"},
      {"asymptotes, level 3",
       10,
       3,
       {},
       "1&$y=2x\n+0.83$&$y=-2x\n-0.83$&$y=2x\n+0.5$&$y=-2x\n-0.5$&$y=2x\n$&$y=2x\n$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string ans = Run(c.index, c.level, c.p).ans;
    // Only the tail is compared, " 1 & $1$" with the last 8 characters. A shorter answer would
    // wrap the unsigned subtraction below, so it has to stop the test here.
    ASSERT_GE(ans.size(), std::string(c.row).size());
    EXPECT_EQ(c.row, ans.substr(ans.size() - std::string(c.row).size()));
  }
}

// Ticket mode drops the textbook reference and changes nothing else.
TEST_F(AnalysisTabTest, TicketModeOnlyDropsTheReference) {
  struct Case {
    int index, page;
  };
  const Case cases[] = {{1, 71}, {2, 73}, {3, 86}, {4, 77}, {5, 99}, {10, 118}};
  const Params p{2, 3, 2, 3, 2, 3, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    TicketMode = false;
    const std::string cite = CiteC(c.page);
    // An empty reference would be found at position 0 and erase nothing, so the search below would
    // prove nothing.
    ASSERT_NE(cite, "");
    Written plain = Run(c.index, 3, p);
    TicketMode = true;
    const Written ticket = Run(c.index, 3, p);
    const std::size_t at = plain.main.find(cite);
    ASSERT_NE(at, std::string::npos);
    // Just the first occurrence is removed; a second one would show up as a difference from the
    // ticket text.
    plain.main.erase(at, cite.size());
    EXPECT_TEXT_EQ(plain.main, ticket.main);
    EXPECT_TEXT_EQ(plain.ans, ticket.ans);
  }
}
