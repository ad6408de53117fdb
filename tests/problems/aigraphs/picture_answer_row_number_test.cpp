// The answer tables of pictures ("Графы" 16's trees, 22's line graphs) as
// written: each row's number stands by its own picture. The rows are tall
// and no rule parts them; a number set at its picture's foot stood nearer
// the next row's picture than its own.
#include <regex>
#include <string>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class PictureAnswerRowNumberTest : public StateTest {};

TEST_F(PictureAnswerRowNumberTest, NumberLevelWithItsPictureMiddle) {
  // A row: its number, then its picture, lowered by a share of its height
  // ("\raisebox{-0.5\height}{...}") or standing on the row's baseline.
  static const std::regex row(
      R"((\d+) & (\\raisebox\{(-?[\d.]+)\\height\}\{)?\\noindent\\begin\{picture\}\(([\d.]+),([\d.]+)\))");
  // The middle of a number's digits above its baseline, in the picture's
  // units (points): a tenth of its height is nothing to a 65-unit picture.
  constexpr double kDigitMiddle = 3.5;
  struct Case {
    int problem, level;
  };
  TempDir dir;
  for (const Case c : {Case{16, 5}, Case{22, 8}}) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE("problem " + std::to_string(c.problem) + ", " +
                   (mode == 0 ? "plain" : mode == 1 ? "named" : "tickets"));
      if (mode == 2) {
        ASSERT_TRUE(RunWholeTickets(10, c.problem, c.level, dir.path()).complete);
      } else {
        ASSERT_EQ(RunWholeSet(10, c.problem, c.level, mode == 1, dir.path()).result.message, "");
      }
      const std::string& ans = AnswersFile.Text();
      int rows = 0;
      for (std::sregex_iterator i(ans.begin(), ans.end(), row), end; i != end; ++i, ++rows) {
        const double height = std::stod((*i)[5]);
        const double foot = (*i)[2].matched ? std::stod((*i)[3]) * height : 0;
        // The number within the middle third of its picture's height: nearer
        // its own picture than the next row's, whichever way a reader looks.
        EXPECT_GE(kDigitMiddle, foot + height / 3) << "row " << (*i)[1];
        EXPECT_LE(kDigitMiddle, foot + 2 * height / 3) << "row " << (*i)[1];
      }
      EXPECT_GE(rows, 32);
    }
  }
}

}  // namespace
