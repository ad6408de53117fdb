// The "Динамика" tab as a whole: every routed problem in further sets at
// every level, and each problem's documents independent of the problems a
// process ran before it.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/problemset.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// Problems of the tab whose generators other open work brings: listed, not
// failed, while they are not routed; swept like the rest once they are.
const std::set<int> kAwaited = {13, 16, 24, 31};

bool Routed(int problem) {
  const std::vector<int> routed = RoutedProblems(7);
  return std::find(routed.begin(), routed.end(), problem) != routed.end();
}

// One 34-variant plain set with answers from the state as it is, documents in
// memory, on a fixed day.
ProblemSetResult RunSet(int problem, int level, unsigned seed, const std::filesystem::path& dir) {
  ProblemSetRequest request;
  request.tab = 7;
  request.problem = problem;
  request.level = level;
  request.count = 34;
  request.set = level;
  request.answers = true;
  RunEnvironment env;
  env.startDir = dir;
  env.documentsInMemory = true;
  env.clock = [] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)); };
  env.random = SeededRandom(seed);
  return RunProblemSet(request, env);
}

std::string Documents() {
  return TexFile.Text() + "\n%%%%\n" + AnswersFile.Text() + "\n%%%%\n" + AnswersFile2.Text();
}

class DynamicsTabSweepTest : public StateTest {};

TEST_F(DynamicsTabSweepTest, EveryProblemIsRoutedOrAwaited) {
  std::string awaited;
  for (int problem = 1; problem <= 33; ++problem) {
    if (Routed(problem)) continue;
    EXPECT_EQ(kAwaited.count(problem), 1u) << "problem " << problem << " is not routed";
    awaited += " " + std::to_string(problem);
  }
  if (!awaited.empty()) {
    std::cout << "[ AWAITED  ] dynamics problems not yet routed:" << awaited << "\n";
    RecordProperty("awaited", awaited);
  }
}

class DynamicsProblemSweepTest : public StateTest, public ::testing::WithParamInterface<int> {};

// Six further sets of each level, each from its own seed: every variant
// built and the documents clean.
TEST_P(DynamicsProblemSweepTest, FurtherSetsAreSound) {
  const int problem = GetParam();
  if (!Routed(problem)) GTEST_SKIP() << "problem " << problem << " awaits its generator";
  TempDir dir;
  for (int level = 1; level <= 10; ++level) {
    if (!ProblemBuilt(7, problem, level)) continue;
    for (unsigned set = 1; set <= 6; ++set) {
      SCOPED_TRACE(::testing::Message() << "problem " << problem << " level " << level << " set "
                                        << set);
      ResetState();
      const ProblemSetResult result =
          RunSet(problem, level, 7000u + 100 * problem + 10 * level + set, dir.path());
      EXPECT_EQ(result.message, "");
      EXPECT_TRUE(result.failedVariants.empty());
      EXPECT_EQ(CountOf(TexFile.Text(), "\\fboxsep=8pt\\noindent\\fbox{"), 34);
      for (const std::string& p :
           CheckDocuments(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text())) {
        ADD_FAILURE() << p;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tab7, DynamicsProblemSweepTest, ::testing::Range(1, 34),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "problem" + std::to_string(info.param);
                         });

// Each routed problem alone from a fresh state, then again after every other
// problem of the tab ran in the same process: the same bytes.
TEST_F(DynamicsTabSweepTest, OutputDoesNotDependOnEarlierProblems) {
  TempDir dir;
  for (int level : {1, 4}) {
    // A problem that a run refuses at the level writes nothing to compare.
    std::vector<int> problems;
    for (int problem = 1; problem <= 33; ++problem) {
      if (Routed(problem) && ProblemBuilt(7, problem, level)) problems.push_back(problem);
    }
    std::map<int, std::string> alone;
    for (int problem : problems) {
      ResetState();
      RunSet(problem, level, 900u + problem, dir.path());
      alone[problem] = Documents();
    }
    ResetState();
    for (int problem : problems) RunSet(problem, level, 900u + problem, dir.path());
    for (int problem : problems) {
      SCOPED_TRACE(::testing::Message() << "problem " << problem << " level " << level);
      RunSet(problem, level, 900u + problem, dir.path());
      EXPECT_TEXT_EQ(alone[problem], Documents());
    }
  }
}

}  // namespace
