// Whole problem sets of the "Анализ" problem types: every level, plain and named.
#include <string>

#include "shell/problemset.h"
#include "tests/doc_checks.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class AnalysisProblemSetTest : public StateTest {};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

TEST_F(AnalysisProblemSetTest, ThirtyFourVariantsAtEveryLevelPlainAndNamed) {
  TempDir dir;
  for (int problem : {1, 2, 3, 4, 5, 10}) {
    for (int level = 1; level <= 10; ++level) {
      for (bool named : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << "problem " << problem << " level " << level << (named ? " named" : ""));
        ResetState();
        TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
        if (named) {
          StudentLineCount = 35;
          GroupName = "ИВТ-21";
          StudentNames[1] = "ИВТ-21";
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
        env.random = SeededRandom(static_cast<unsigned>(100 * problem + level));
        const ProblemSetResult result = RunProblemSet(request, env);
        EXPECT_EQ(result.message, "");
        EXPECT_EQ(Count(Main(), "\\fboxsep=8pt\\noindent\\fbox{"), 34);
        EXPECT_EQ(CheckDocuments(Main(), Ans(), Ans2()), std::vector<std::string>{});
      }
    }
  }
}

}  // namespace
