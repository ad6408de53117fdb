// Whole problem sets of the indefinite-integral problems: every level, plain and named.
#include <string>

#include "shell/problemset.h"
#include "tests/doc_checks.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class IntegralProblemSetTest : public StateTest {};

/// "" when the answer text is a run of tables each opened and closed in
/// turn, count of them; else what went wrong.
std::string TablesInTurn(const std::string& ans, int count) {
  // Only these two literal tags are compared, so anything between tables is ignored. Empty text
  // gives "" only when count is 0.
  const std::string open = "\\begin{tabular}", close = "\\end{tabular}";
  int tables = 0;
  std::size_t at = 0;
  while ((at = ans.find(open, at)) != std::string::npos) {
    const std::size_t end = ans.find(close, at);
    if (end == std::string::npos) return "table " + std::to_string(tables + 1) + " never closed";
    // The search starts past the current opening tag, so it cannot find itself. A hit before end
    // means a nested table or a missing close.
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

TEST_F(IntegralProblemSetTest, ThirtyFourVariantsAtEveryLevelPlainAndNamed) {
  TempDir dir;
  for (int problem : {14, 15, 16, 21, 27}) {
    for (int level = 1; level <= 10; ++level) {
      for (bool named : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << "problem " << problem << " level " << level << (named ? " named" : ""));
        // The reset comes before the channels and names are filled in, so it cannot undo this
        // pass's setup.
        ResetState();
        TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
        if (named) {
          StudentLineCount = 35;
          GroupName = "ИВТ-21";
          StudentNames[1] = "ИВТ-21";
          // Entry 1 repeats the group name, so students fill entries 2 to 35: entry 2 is "Студент
          // 1" and entry 35 is "Студент 34", one for each of the 34 variants.
          for (int k = 2; k <= 35; ++k) StudentNames[k] = "Студент " + std::to_string(k - 1);
        }
        ProblemSetRequest request;
        request.tab = 1;
        request.problem = problem;
        request.level = level;
        request.count = 34;
        request.set = level;
        request.answers = true;
        request.named = named;
        RunEnvironment env;
        env.startDir = dir.path();
        env.documentsInMemory = true;
        // Levels stay below 100, so each problem and level pair has its own seed, 1401 for problem
        // 14 at level 1. Plain and named runs share it.
        env.random = SeededRandom(static_cast<unsigned>(100 * problem + level));
        const ProblemSetResult result = RunProblemSet(request, env);
        EXPECT_EQ(result.message, "");
        EXPECT_EQ(CheckDocuments(Main(), Ans(), Ans2()), std::vector<std::string>{});
        EXPECT_EQ(TablesInTurn(Ans(), 34), "");
        // This text would be an integral sign with nothing printed after it before the closing
        // brace.
        EXPECT_EQ(Main().find("\\int }"), std::string::npos);
      }
    }
  }
}

}  // namespace
