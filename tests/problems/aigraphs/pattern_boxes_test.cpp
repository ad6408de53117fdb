// The square pattern saveboxes of problems 8 and 9 of the "Искусственный интеллект" tab.
#include "problems/aigraphs/pattern_boxes.h"

#include <string>

#include "shell/error.h"
#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class PatternBoxesTest : public AITest {};

TEST_F(PatternBoxesTest, NamesCellsAndWrap) {
  EXPECT_STREQ(PatternBoxName(1), "iina");
  EXPECT_STREQ(PatternBoxName(9), "iini");
  EXPECT_STREQ(PatternBoxName(10), "iink");
  EXPECT_THROW(PatternBoxName(11), RunError);
  EXPECT_EQ(WrapPatternIndex(11), 1);
  EXPECT_EQ(WrapPatternIndex(10), 10);
  EXPECT_EQ(WrapPatternIndex(20), 10);
  PutPatternBox(40, 0, 10);
  EXPECT_EQ(Main(), "\\put(40,0){\\usebox{\\iink}}");
}

// Each box drawn cell by cell: blue frames, white for 0 and green for 1, in
// the order top-left, top-right, bottom-left, bottom-right.
TEST_F(PatternBoxesTest, BoxesDrawTheirCells) {
  DefinePatternBoxes();
  EXPECT_EQ(HingeGap, 5);
  EXPECT_EQ(CountOf(Main(), "\\newsavebox"), 10);
  EXPECT_EQ(CountOf(Main(), "iinj"), 0);
  const std::string first =
      "\\newsavebox{\\iina}\\sbox{\\iina}{%\n"
      "\\noindent\\begin{picture}(2,2)(0,0)%\n"
      "\\put(0,13){\\fcolorbox{blue}{green}{\\phantom{\\small e}}}\n"
      "\\put(13,13){\\fcolorbox{blue}{white}{\\phantom{\\small e}}}\n"
      "\\put(0,0){\\fcolorbox{blue}{white}{\\phantom{\\small e}}}\n"
      "\\put(13,0){\\fcolorbox{blue}{green}{\\phantom{\\small e}}}\n"
      "\\end{picture}}\n";
  EXPECT_TEXT_EQ(first, Main().substr(0, first.size()));
  // The colours of all ten, read back from the text, spell the table.
  const char* expected[10] = {"1001", "0110", "1100", "0011", "1010",
                              "0101", "1110", "1101", "0010", "1000"};
  std::string cells;
  for (std::size_t at = Main().find("{blue}{"); at != std::string::npos;
       at = Main().find("{blue}{", at + 1)) {
    cells += Main().compare(at + 7, 5, "green") == 0 ? '1' : '0';
  }
  ASSERT_EQ(cells.size(), 40u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(cells.substr(4 * k, 4), expected[k]) << "pattern " << k + 1;
    std::string fromTable;
    for (int c : PatternTable(k + 1)) fromTable += static_cast<char>('0' + c);
    EXPECT_EQ(fromTable, expected[k]);
  }
  EXPECT_EQ(CountOf(Main(), "\\fcolorbox{blue}{"), 40);
}

}  // namespace
