// The "Логика и вероятность" tab: its routing, its catalogue rows of the
// Boolean-function problems and each of them as whole sets at every level,
// plain and named.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/logicprob_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

using namespace logic_test;

class LogicProbTabTest : public LogicTest {};

TEST_F(LogicProbTabTest, IndexesOutsideTheTableWriteNothing) {
  for (int index : {0, 19, 41, 255}) {
    SCOPED_TRACE(index);
    const LogicWritten head = Head(index);
    const LogicWritten variant = Variant(index, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(head.main + head.ans + variant.main + variant.ans, "");
  }
  const std::vector<int> routed = RoutedProblems(9);
  for (int index = 1; index <= 12; ++index) {
    EXPECT_NE(std::find(routed.begin(), routed.end(), index), routed.end()) << index;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(9, index, level));
  }
  EXPECT_NE(std::find(routed.begin(), routed.end(), 17), routed.end());
}

// Problems 1 and 2 share their entries, as 6 and 7 do: the same answers, and
// the kind tells the statement and the picture apart.
TEST_F(LogicProbTabTest, SharedGeneratorsDifferByKind) {
  struct Case {
    int first, second;
    VariantParams p;
  } const cases[] = {{1, 2, {20}}, {6, 7, {11, 3, 1, 4, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    const LogicWritten head1 = Head(c.first), head2 = Head(c.second);
    EXPECT_NE(head1.main, head2.main);
    const LogicWritten v1 = Variant(c.first, c.p), v2 = Variant(c.second, c.p);
    EXPECT_EQ(v1.ans, v2.ans);
    EXPECT_EQ(v1.main.find("picture"), std::string::npos);
    EXPECT_NE(v2.main.find("\\begin{picture}"), std::string::npos);
  }
}

TEST_F(LogicProbTabTest, CatalogueRows) {
  struct Case {
    int index;
    const char* title;
    std::array<int, 7> bounds;
  } const cases[] = {
      {1, "Упрощение совершенной дизъюнктивной нормальной формы", {32, 1, 1, 1, 1, 1, 1}},
      {2, "Упрощение переключательных схем", {32, 1, 1, 1, 1, 1, 1}},
      {3, "Упрощение выражений", {32, 3, 20, 10, 10, 33, 32}},
      {4, "Полином Жегалкина", {41, 10, 10, 10, 10, 33, 32}},
      {5, "СДНФ", {4, 4, 6, 5, 6, 33, 32}},
      {6, "Упрощение СДНФ (4 переменные)", {25, 4, 4, 4, 4, 33, 32}},
      {7, "Упрощение логической функции. Карты Карно", {25, 4, 4, 4, 4, 33, 32}},
      {8, "Теория вероятностей", {12, 4, 4, 4, 4, 33, 32}},
      {9, "Теория вероятностей 2", {14, 10, 10, 10, 4, 4, 128}},
      {10, "Вероятность попадания точки в область", {12, 5, 5, 5, 5, 5, 5}},
      {11, "Дисперсии", {32, 32, 32, 32, 32, 32, 32}},
      {12, "Коэффициент корреляции", {32, 32, 32, 32, 32, 32, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    std::string title = ProblemTitle(9, c.index);
    title.erase(title.find_last_not_of(' ') + 1);
    EXPECT_EQ(title, c.title);
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(ParamRangeTable(9)[static_cast<std::size_t>(7 * (c.index - 1) + k)],
                c.bounds[static_cast<std::size_t>(k)]);
    }
  }
}

// The named sets add the student's cell: the widest rows (two covers of
// problem 3, the values of problems 6 and 7) still fit their tables, which the
// document checks of each set show. Problem 8 opens no table, so its answer
// file holds no row and no row end.
class LogicProbTabSetsTest : public LogicTest, public ::testing::WithParamInterface<int> {};

TEST_P(LogicProbTabSetsTest, SoundSetsAtEveryLevel) {
  ExpectEverySetSound(9, {GetParam()}, [](const WholeSet& set) {
    const bool headerEnd =
        set.problem == 3 || set.problem == 4 || set.problem == 5 || set.problem == 12;
    EXPECT_EQ(CountOf(AnswersFile.Text(), set.named ? "\\small Студент " : " \\\\"),
              set.problem == 8 ? 0 : set.named ? 34 : 34 + (headerEnd ? 1 : 0));
    if (set.problem == 8) {
      EXPECT_EQ(CountOf(AnswersFile.Text(), "tabular"), 0);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(LogicProbTab, LogicProbTabSetsTest, ::testing::Range(1, 13));

}  // namespace
