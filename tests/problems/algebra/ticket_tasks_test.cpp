// Every problem type of the mathematics tabs ("Анализ", "Алгебра, геометрия",
// "Дискр. матем." and the "Логика и вероятность" types of this folder) says
// on every exam ticket what to find: its task sentence travels with the
// problem, at the first and the last level.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

TEST(MathTicketTasks, EveryTicketProblemSaysWhatToFind) {
  struct Tab {
    int tab, last;
  } const tabs[] = {{1, 35}, {3, 23}, {4, 17}, {9, 12}};
  const std::regex task(
      "Найти|найти|Вычислить|Решить|оказать|Исследовать|Упростить|Записать|Составить|Привести|"
      "Восстановить|Разложить|Умножить|Определить|Какова вероятность|Сколько");
  TempDir dir;
  for (const Tab& t : tabs) {
    for (int problem = 1; problem <= t.last; ++problem) {
      for (int level : {1, 10}) {
        SCOPED_TRACE(::testing::Message() << "tab " << t.tab << " problem " << problem << " level "
                                          << level);
        ASSERT_TRUE(RunWholeTickets(t.tab, problem, level, dir.path()).complete);
        const std::string main = TexFile.Text();
        int tickets = 0;
        for (std::size_t at = main.find("Задача~"); at != std::string::npos; ++tickets) {
          const std::size_t next = main.find("Задача~", at + 1);
          const std::string ticket = main.substr(at, next == std::string::npos ? next : next - at);
          EXPECT_TRUE(std::regex_search(ticket, task)) << ticket.substr(0, 400);
          at = next;
        }
        EXPECT_EQ(tickets, 32);
      }
    }
  }
}

}  // namespace
