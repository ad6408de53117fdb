// Whole problem sets of the "Анализ" problem types: every level, plain and named.
#include <gtest/gtest.h>

#include <string>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"

namespace {

/// "" when the answer text is a run of tables each opened and closed in
/// turn, count of them; else what went wrong.
std::string TablesInTurn(const std::string& ans, int count) {
  const std::string open = "\\begin{tabular}", close = "\\end{tabular}";
  int tables = 0;
  std::size_t at = 0;
  while ((at = ans.find(open, at)) != std::string::npos) {
    const std::size_t end = ans.find(close, at);
    if (end == std::string::npos) return "table " + std::to_string(tables + 1) + " never closed";
    const std::size_t next = ans.find(open, at + open.size());
    if (next != std::string::npos && next < end) {
      return "table " + std::to_string(tables + 1) + " still open at the next one";
    }
    ++tables;
    at = end;
  }
  if (tables != count) return std::to_string(tables) + " tables";
  return "";
}

TEST(AnalysisProblemSetTest, LimitsAndDerivatives) {
  ExpectEverySetSound(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

TEST(AnalysisProblemSetTest, IndefiniteIntegralsOpenAndCloseATablePerVariant) {
  ExpectEverySetSound(1, {14, 15, 16, 21, 27}, [](const WholeSet&) {
    EXPECT_EQ(TablesInTurn(AnswersFile.Text(), 34), "");
    EXPECT_EQ(TexFile.Text().find("\\int }"), std::string::npos);
  });
}

TEST(AnalysisProblemSetTest, DefiniteMultipleAndLineIntegrals) {
  ExpectEverySetSound(1, {17, 22, 23, 24, 26, 30, 31, 32, 33, 34}, [](const WholeSet& set) {
    // The run starts from the window's level whatever a head lowered last time.
    if (set.problem == 33 || set.problem == 34) {
      EXPECT_EQ(Level, set.level > 4 ? 4 : set.level);
    }
  });
}

}  // namespace
