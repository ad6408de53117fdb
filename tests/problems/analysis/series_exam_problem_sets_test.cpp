// Whole problem sets of the series and exam problems, and of the sets problem they borrow.
#include <regex>
#include <string>
#include <vector>

#include "shell/problemset.h"
#include "shell/state.h"
#include "tests/doc_checks.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class SeriesExamProblemSetTest : public StateTest {
 protected:
  /// Runs a problem set of 34 variants with answers, documents in memory.
  ProblemSetResult Run(int tab, int problem, int level, RandomBelow random = {}) {
    ResetState();
    return RunAgain(tab, problem, level, std::move(random));
  }
  /// The same without resetting the state in between, as a second "Пуск".
  ProblemSetResult RunAgain(int tab, int problem, int level, RandomBelow random = {}) {
    TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
    ProblemSetRequest request;
    request.tab = tab;
    request.problem = problem;
    request.level = level;
    request.count = 34;
    request.set = level;
    request.answers = true;
    RunEnvironment env;
    env.startDir = dir_.path();
    env.documentsInMemory = true;
    env.random = random ? std::move(random)
                        : SeededRandom(static_cast<unsigned>(1000 * tab + 10 * problem + level));
    return RunProblemSet(request, env);
  }
  TempDir dir_;
};

/// Every parameter at its bound.
int Highest(int bound) { return bound - 1; }

TEST(SeriesExamProblemSets, EveryLevelPlainAndNamed) {
  // Each numeric-series variant lists as many series as the level.
  ExpectEverySetSound(1, {18, 19, 20, 25, 28, 29, 35}, [](const WholeSet& set) {
    if (set.problem == 18 || set.problem == 19) {
      const std::string last = " " + std::to_string(set.level) + ")\n$\\displaystyle{\\sum_{n=";
      EXPECT_EQ(CountOf(TexFile.Text(), last), 34);
    }
  });
  ExpectEverySetSound(4, {2});
}

// The region heads lower the level for their own run only: the name keeps
// the chosen level's letter, and the next run has the level it was given.
TEST_F(SeriesExamProblemSetTest, LoweredLevelHoldsForItsOwnRunOnly) {
  for (int problem : {20, 28}) {
    SCOPED_TRACE(problem);
    const ProblemSetResult lowered = Run(1, problem, 7);
    EXPECT_EQ(lowered.baseName.back(), 'G');
    EXPECT_EQ(Level, 4);
    EXPECT_EQ(CountOf(Main(), "$\\displaystyle{4) "), 34);
    EXPECT_EQ(CountOf(Main(), "$\\displaystyle{5) "), 0);

    RunAgain(1, 18, 7);
    EXPECT_EQ(Level, 7);
    EXPECT_EQ(CountOf(Main(), " 7)\n$\\displaystyle{\\sum_{n="), 34);
  }
}

// Every parameter at its bound puts kind 11 in every variant of problem 35:
// |X| goes to the "Card" column, and the ticket form stays inside the item.
TEST_F(SeriesExamProblemSetTest, SetItemLeavesTicketModeForTheNextRun) {
  Run(1, 35, 1, Highest);
  EXPECT_FALSE(TicketMode);
  EXPECT_EQ(CountOf(Ans(), "&&&&&"), 34);  // four to "rot", one more to "Card"
  EXPECT_EQ(CountOf(Main(), "Вычислить мощность множества $X$."), 34);
  EXPECT_EQ(CheckDocuments(Main(), Ans(), Ans2()), std::vector<std::string>{});

  RunAgain(4, 2, 1);
  // Each row: the number in width 2, "&", |X|, "&", two blanks, |Y|, " & ".
  const std::regex row(R"(([ \d]\d) &\d+&  \d+ & )");
  std::vector<int> numbers;
  for (std::sregex_iterator it(Ans().begin(), Ans().end(), row), end; it != end; ++it) {
    numbers.push_back(std::stoi((*it)[1].str()));
  }
  std::vector<int> expected(34);
  for (int i = 0; i < 34; ++i) expected[i] = i + 1;
  EXPECT_EQ(numbers, expected) << Ans();
  EXPECT_EQ(CountOf(Main(), "$Y="), 34);
}

// A type without a key says so in its answer file; a keyed one does not.
TEST_F(SeriesExamProblemSetTest, TypesWithoutAKeySaySoInTheAnswerFile) {
  const std::string note = "Ответы к этой задаче не составляются.";
  const struct {
    int tab, problem;
    bool keyless;
  } cases[] = {{1, 18, true}, {1, 19, true}, {7, 30, true}, {9, 8, true}, {1, 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", problem " << c.problem);
    Run(c.tab, c.problem, 2);
    EXPECT_EQ(CountOf(AnswersFile.Text(), note), c.keyless ? 1 : 0);
  }
}

}  // namespace
