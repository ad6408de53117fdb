// Whole problem sets of the definite, multiple and line integral problems of the
// "Анализ" tab at every level, plain and named, with answers: every variant
// built and every document well formed.
#include <gtest/gtest.h>

#include <string>

#include "shell/problemset.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/shell/temp_dir.h"

namespace {

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(AppliedIntegralSetsTest, EveryLevelPlainAndNamed) {
  TempDir dir;
  for (int problem : {17, 22, 23, 24, 26, 30, 31, 32, 33, 34}) {
    for (bool named : {false, true}) {
      for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(testing::Message()
                     << "problem " << problem << " level " << level << (named ? " named" : ""));
        ResetState();
        if (named) {
          StudentLineCount = 35;
          StudentNames[1] = "ИВТ-21";
          GroupName = "ИВТ-21";
          for (int k = 2; k <= 35; ++k) StudentNames[k] = "Студент " + std::to_string(k - 1);
        }
        ProblemSetRequest request;
        request.tab = 1;
        request.problem = problem;
        request.level = level;
        request.count = 34;
        request.set = 7;
        request.answers = true;
        request.named = named;
        RunEnvironment env;
        env.startDir = dir.path();
        env.documentsInMemory = true;
        env.random = SeededRandom(static_cast<unsigned>(100 * problem + level));
        const ProblemSetResult result = RunProblemSet(request, env);
        EXPECT_EQ(result.message, "");
        const std::string& main = TexFile.Text();
        EXPECT_EQ(CountOf(main, "\\fbox{\\parbox{"), 34);
        EXPECT_EQ(CheckDocuments(main, AnswersFile.Text(), AnswersFile2.Text()),
                  std::vector<std::string>{});
        // The run starts from the window's level whatever a head lowered last time.
        if (problem == 33 || problem == 34) EXPECT_EQ(Level, level > 4 ? 4 : level);
      }
    }
  }
}

}  // namespace
