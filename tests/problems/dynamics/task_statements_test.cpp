// Every problem of the "Динамика" and "Колебания" tabs, and the impact
// problem the "Логика и вероятность" tab takes from dynamics, says what to
// find: in every variant of a set (its head or the variant itself) and on
// every exam ticket, which a student gets alone.
#include <regex>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class DynamicsTaskStatementTest : public StateTest {};

// The words a task or a question begins with in these statements.
bool AsksSomething(const std::string& text) {
  static const std::regex task(
      "Найти|найти|Определить|определить|Вычислить|вычислить|Составить|Получить|Чему|Какую|"
      "Какой|Каким|Сколько|За какое|На какую|Под каким|До какой|Когда|Куда|При какой|"
      "Через какое|С какой|На какой|Какое|Какая|Как долго|На сколько");
  return std::regex_search(text, task);
}

// The pieces of a document that follow each occurrence of mark.
std::vector<std::string> PiecesAfter(const std::string& text, const std::string& mark) {
  std::vector<std::string> pieces;
  for (std::size_t at = text.find(mark); at != std::string::npos;) {
    const std::size_t next = text.find(mark, at + mark.size());
    pieces.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return pieces;
}

struct TabProblem {
  int tab, problem;
  std::vector<int> levels;  // two, and every level with a generator of its own
};

std::vector<TabProblem> Problems() {
  std::vector<TabProblem> problems;
  for (int p = 1; p <= 33; ++p) {
    // Problem 24's statement is the kinematics tab's rolling-disc mechanism.
    if (p == 24) continue;
    std::vector<int> levels = {1, 10};
    if (p == 2) levels = {1, 2, 3, 10};
    if (p == 20) levels = {1, 2, 3};  // no generator above level 3
    if (p == 33) levels = {1, 4};
    problems.push_back({7, p, levels});
  }
  for (int p = 1; p <= 9; ++p) problems.push_back({11, p, {1, 10}});
  problems.push_back({9, 15, {1, 10}});
  return problems;
}

TEST_F(DynamicsTaskStatementTest, EveryVariantAndTicketSaysWhatToFind) {
  TempDir dir;
  for (const TabProblem& tp : Problems()) {
    for (int level : tp.levels) {
      SCOPED_TRACE(::testing::Message() << "tab " << tp.tab << " problem " << tp.problem
                                        << " level " << level);
      ASSERT_TRUE(ProblemBuilt(tp.tab, tp.problem, level));
      RunWholeSet(tp.tab, tp.problem, level, false, dir.path());
      const std::string set = TexFile.Text();
      const std::string head = set.substr(0, set.find("\\fboxsep=8pt\\noindent\\fbox"));
      const std::vector<std::string> variants = PiecesAfter(set, "\\fboxsep=8pt\\noindent\\fbox");
      EXPECT_EQ(variants.size(), 34u);
      for (const std::string& v : variants) {
        EXPECT_TRUE(AsksSomething(head) || AsksSomething(v)) << head << v;
      }
      RunWholeTickets(tp.tab, tp.problem, level, dir.path());
      const std::vector<std::string> tickets = PiecesAfter(TexFile.Text(), "{\\bf Вопрос 2. }");
      EXPECT_EQ(tickets.size(), 32u);
      for (const std::string& t : tickets) EXPECT_TRUE(AsksSomething(t)) << t;
    }
  }
}

}  // namespace
