// The "Алгебра, геометрия" tab: its routing and every routed problem as a
// whole set at every level, plain and named.
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/lists.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/tickets.h"
#include "tests/doc_checks.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "shell/texout/answers.h"

namespace {

class AlgGeomTabTest : public AlgGeomTest {};

TEST_F(AlgGeomTabTest, IndexesOutsideTheTableWriteNothing) {
  for (int index : {0, 24, 41, 255}) {
    SCOPED_TRACE(index);
    const AlgWritten head = Head(index);
    const AlgWritten variant = Variant(index, {});
    EXPECT_EQ(head.main + head.ans + variant.main + variant.ans, "");
  }
}

TEST_F(AlgGeomTabTest, RoutedProblems) {
  std::vector<int> all(23);
  for (int i = 0; i < 23; ++i) all[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(RoutedProblems(3), all);
  for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(3, 11, level));
}

// Problems 3 and 11 share one generator: the order of the system is the kind.
TEST_F(AlgGeomTabTest, ElevenIsTheSystemOfOrderFour) {
  struct Case {
    int index;
    const char* statement;
    int xCells, equations;
  } const cases[] = {
      {3, "трех линейных уравнений с тремя", 3, 3},
      {11, "четырех линейных уравнений с четырьмя", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const AlgWritten head = Head(c.index);
    EXPECT_NE(head.main.find(c.statement), std::string::npos);
    EXPECT_EQ(CountOf(head.ans, "&$x_"), c.xCells);
    const AlgWritten v = Variant(c.index, {9, 14, 6, 11, 3});
    EXPECT_EQ(static_cast<int>(ReadEquations(v.main).size()), c.equations);
    EXPECT_EQ(CountOf(v.ans, "&"), c.xCells + 1);
  }
}

// Problems 7 and 10 share the variant entry: 7 adds n B^{-1} under its own
// head with the textbook reference, 10 does not; 14 and 15 share both.
TEST_F(AlgGeomTabTest, SharedEntriesTakeTheirKinds) {
  struct Case {
    int index;
    const char* head;
    const char* variant;
  } const cases[] = {
      {7, "(с.39.)", "B^{-1}+C.$"},
      {10, "$D$.\\\\ \n", "\n+C.$"},
      {14, "длины сторон, высот, медиан.", ",$ $C("},
      {15, "из вершины $V_h$", "$V_h="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    for (int level : {1, 10}) {
      TakeTextbooks({"", "", "Сборник задач.", "", "", "39"});
      const AlgWritten head = Head(c.index, level);
      EXPECT_NE(head.main.find(c.head), std::string::npos) << head.main;
      const AlgWritten v = Variant(c.index, {2, 3, 4, 1, 2, 2, 2});
      EXPECT_NE(v.main.find(c.variant), std::string::npos) << v.main;
    }
  }
  EXPECT_EQ(Head(10).main, "Найти определитель матрицы $D$.\\\\ \n");
  EXPECT_EQ(Variant(10, {2, 3, 4, 1, 2, 2, 2}).main.find("B^{-1}"), std::string::npos);
  EXPECT_EQ(Variant(14, {2, 3, 4, 1, 2, 2, 2}).main.find("V_h"), std::string::npos);
}

// The determinant problems ask for determinants, whatever an earlier user of
// the shared routine left; they leave it answering determinants.
TEST_F(AlgGeomTabTest, DeterminantProblemsSetTheSignMode) {
  for (int index : {1, 3, 11}) {
    SCOPED_TRACE(index);
    DetPermFlag = 0;
    Variant(index, {5, 6, 7, 8, 2});
    EXPECT_EQ(DetPermFlag, 1);
  }
  DetPermFlag = 0;
  // Rows (-2 -1 5 -2), (-4 -8 2 -2), (-1 2 1 -2), (-1 5 3 -1): det -120, permanent not.
  Level = 2;
  EXPECT_EQ(Variant(1, {1, 3, 1, 4, 1}).ans, " 1&      166&     -120");
}

// Whether a head's header row ends with " \\" in a plain set, so that the
// answer file holds 35 of them; 13 writes no header row, 15 and 17 end
// theirs with no blank.
TEST_F(AlgGeomTabTest, MatrixAndGeometryProblemsMakeSoundSets) {
  ExpectEverySetSound(3, {7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 23}, [](const WholeSet& set) {
    const bool spaced = set.problem != 13 && set.problem != 15 && set.problem != 17;
    EXPECT_EQ(CountOf(AnswersFile.Text(), set.named ? "\\small Студент " : " \\\\"),
              set.named ? 34 : 34 + spaced);
  });
}

// Problems 12, 16 and 17 on exam tickets: every ticket's variant built,
// document checks clean.
TEST_F(AlgGeomTabTest, GeometryProblemsOnExamTickets) {
  TempDir dir;
  for (int problem : {12, 16, 17}) {
    SCOPED_TRACE(problem);
    const ModeRunResult result = RunWholeTickets(3, problem, 3, dir.path());
    EXPECT_TRUE(result.complete);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(CountOf(Ans(), " \\\\"), kTicketCount + (problem != 17));  // 17: no blank
    EXPECT_EQ(CountOf(Main(), "Экзаменационный билет"), kTicketCount);
    for (const std::string& p : CheckDocuments(Main(), Ans(), Ans2())) ADD_FAILURE() << p;
  }
}

// Problem 20's header row ends with no blank before its "\\".
TEST_F(AlgGeomTabTest, ConicAndSpaceProblemsMakeSoundSets) {
  ExpectEverySetSound(3, {18, 19, 20, 21, 22}, [](const WholeSet& set) {
    EXPECT_EQ(CountOf(AnswersFile.Text(), set.named ? "\\small Студент " : " \\\\"),
              set.named ? 34 : 34 + (set.problem != 20));
  });
}

TEST_F(AlgGeomTabTest, EveryRoutedProblemMakesSoundSets) {
  ExpectEverySetSound(3, {1, 2, 3, 4, 5, 6, 11}, [](const WholeSet& set) {
    // The header row and one answer row per variant, the student's name
    // closing it in named sets.
    EXPECT_EQ(CountOf(AnswersFile.Text(), set.named ? "\\small Студент " : " \\\\"),
              set.named ? 34 : 35);
  });
}

}  // namespace
