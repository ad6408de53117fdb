// Problems 6..9 and 11..13 of the "Анализ" tab as whole documents: 34
// variants with answers at every level, plain and named, through the
// problem-set run and the document checks. With VELMORA_LATEX=1 each
// document is also compiled by latex (about a second each).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "shell/error.h"
#include "shell/latex.h"
#include "shell/problemset.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "tests/doc_checks.h"
#include "tests/shell/temp_dir.h"

namespace {

bool CompileRequested() {
  const char* v = std::getenv("VELMORA_LATEX");
  return v && std::string(v) == "1";
}

/// The latex error lines ("!") of a log, at most three.
std::vector<std::string> LatexErrors(const std::filesystem::path& log_path) {
  std::vector<std::string> errors;
  std::ifstream log(log_path, std::ios::binary);
  if (!log) return {"no latex log " + log_path.string()};
  for (std::string line; std::getline(log, line) && errors.size() < 3;) {
    if (!line.empty() && line[0] == '!') errors.push_back(Cp1251ToUtf8(line));
  }
  return errors;
}

class DerivativeDocumentsTest : public testing::TestWithParam<int> {};

TEST_P(DerivativeDocumentsTest, EveryLevelPlainAndNamedGivesSoundDocuments) {
  const int problem = GetParam();
  const bool compile = CompileRequested();
  for (int level = 1; level <= 10; ++level) {
    for (bool named : {false, true}) {
      SCOPED_TRACE(testing::Message() << "level " << level << (named ? " named" : " plain"));
      TempDir dir;
      ResetState();
      if (named) {
        StudentLineCount = 35;  // the group line and 34 students
        StudentNames[1] = "ИВТ-21";
        GroupName = "ИВТ-21";
        for (int k = 1; k <= 34; ++k) StudentNames[k + 1] = "Студент " + std::to_string(k);
      }
      ProblemSetRequest request;
      request.tab = 1;
      request.problem = problem;
      request.level = level;
      request.count = 34;
      request.answers = true;
      request.named = named;
      RunEnvironment env;
      env.startDir = dir.path();
      env.documentsInMemory = !compile;
      env.random = SeededRandom(static_cast<unsigned>(100 * problem + level));
      const ProblemSetResult result = RunProblemSet(request, env);
      EXPECT_EQ(result.message, "");
      for (const std::string& p :
           CheckDocuments(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text())) {
        ADD_FAILURE() << p;
      }
      if (!compile) continue;
      RunLatex({dir.path(), result.baseName, FindTexDir(), "", true});
      for (const std::string& e : LatexErrors(dir.path() / (result.baseName + ".log"))) {
        ADD_FAILURE() << e;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Analysis, DerivativeDocumentsTest,
                         testing::Values(6, 7, 8, 9, 11, 12, 13));

}  // namespace
