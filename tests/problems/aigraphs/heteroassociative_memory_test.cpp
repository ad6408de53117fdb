// Problem 8 of the "Искусственный интеллект" tab: heteroassociative memory,
// recomputed from the printed patterns by a textbook Hebb memory.
#include "problems/aigraphs/heteroassociative_memory.h"

#include <set>
#include <string>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class HeteroTest : public AITest {};

// X^T Y over the four bipolar pairs, then sgn(y W) read as a binary number.
int TextbookRecall(const std::vector<std::vector<int>>& shown) {
  int w[4][3] = {};
  for (int i = 0; i < 4; ++i) {
    const int code = i + 1;
    for (int k = 0; k < 4; ++k) {
      for (int j = 0; j < 3; ++j) {
        const int target = (code >> (2 - j)) & 1 ? 1 : -1;
        w[k][j] += (shown[static_cast<std::size_t>(i)][k] ? 1 : -1) * target;
      }
    }
  }
  int decimal = 0;
  for (int j = 0; j < 3; ++j) {
    int r = 0;
    for (int k = 0; k < 4; ++k) r += (shown[4][k] ? 1 : -1) * w[k][j];
    decimal = 2 * decimal + (r > 0 ? 1 : 0);
  }
  return decimal;
}

TEST_F(HeteroTest, HeadAndWorkedRow) {
  const AIWritten head = AIHead(8, 1);
  EXPECT_EQ(CountOf(head.main, "\\newsavebox"), 10);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n\\No & Десятичная форма ассоциации $y$  \\\\\\hline \n");
  // P1 = 1, P7 = 1: patterns 1, 2, 3, 4 and y = 5 (1010); every component of y·W is 0, and 0 counts as 0.
  const AIWritten v = AIVariant(8, {1, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_EQ(v.ans, "1&   0 \n");
  EXPECT_NE(v.main.find("\\put(0,40){\\usebox{\\iina}}\\put(10,30){$x_1$}"), std::string::npos);
  EXPECT_NE(v.main.find("\\put(180,40){\\usebox{\\iine}}\\put(170,30){$y$}"), std::string::npos);
}

// Every P1 and P7 (P2..P6 are not used): five distinct patterns, and the
// printed decimal form is the textbook memory's.
TEST_F(HeteroTest, EverySlotTableRowAgainstTheTextbookMemory) {
  AIHead(8, 1);
  int wrapped = 0;
  for (int p1 = 1; p1 <= 11; ++p1) {
    for (int p7 = 1; p7 <= 10; ++p7) {
      SCOPED_TRACE(::testing::Message() << "P1 " << p1 << " P7 " << p7);
      const AIWritten v = AIVariant(8, {p1, 3, 3, 3, 3, 3, p7}, 1);
      const std::vector<std::vector<int>> shown = ai_test::ShownPatterns(v.main);
      ASSERT_EQ(shown.size(), 5u);
      EXPECT_EQ(std::set<std::vector<int>>(shown.begin(), shown.end()).size(), 5u);
      EXPECT_EQ(ai_test::AllNumbers(v.ans).back(), TextbookRecall(shown));
      const std::array<int, 6> slots = HeteroPatternSlots(p1, p7);
      if (slots[5] < slots[1]) ++wrapped;
    }
  }
  EXPECT_GT(wrapped, 0);  // the wrap was exercised
  EXPECT_EQ(HeteroPatternSlots(11, 10), (std::array<int, 6>{0, 7, 9, 10, 1, 2}));
}

// The check is not blind to which code goes with which pattern: two
// training patterns that trade codes change the answer.
TEST_F(HeteroTest, TheTextbookCheckTellsTheCodeOrder) {
  std::vector<std::vector<int>> shown = {{1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 1},
                                         {1, 0, 0, 0}};
  const int msbFirst = TextbookRecall(shown);
  std::swap(shown[0], shown[3]);
  EXPECT_NE(TextbookRecall(shown), msbFirst);
}

}  // namespace
