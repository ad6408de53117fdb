// Every problem of the "Искусственный интеллект" and "Графы" tabs says what
// to find, above a problem set and on every exam ticket.
#include <string>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class TaskStatementTest : public StateTest {};

// Matching is case-sensitive, so a verb that can open a sentence or stand inside one is listed in
// both forms; a single hit anywhere in the text is enough.
bool StatesATask(const std::string& text) {
  for (const char* verb : {"Найти", "найти", "Определить", "определить", "Вычислить", "Вывести", "построить",
                           "Построить", "построить", "Сколько", "Чему равно"}) {
    if (text.find(verb) != std::string::npos) return true;
  }
  return false;
}

// Level 3 is where problem 7 of the first tab used to state nothing.
TEST_F(TaskStatementTest, EveryProblemStatesItsTaskInSetsAndTickets) {
  TempDir dir;
  for (const int tab : {8, 10}) {
    for (int problem = 1; problem <= 23; ++problem) {
      for (const int level : {1, 3, 10}) {
        SCOPED_TRACE(::testing::Message() << "tab " << tab << " problem " << problem << " level " << level);
        // Each of the 2 * 23 * 3 = 138 combinations starts from reset state, not from what the
        // previous one left.
        ResetState();
        TexFile.OpenMemory();
        AnswersFile.OpenMemory();
        AnswersFile2.OpenMemory();
        // The head entry is passed only the problem number, so tab and level have to be in these
        // globals before the call.
        ActiveTab = static_cast<byte>(tab);
        Level = static_cast<byte>(level);
        CallHeadEntry(static_cast<byte>(problem));
        EXPECT_TRUE(StatesATask(TexFile.Text())) << TexFile.Text();

        ASSERT_TRUE(RunWholeTickets(tab, problem, level, dir.path()).complete);
        const std::string& tickets = TexFile.Text();
        int count = 0;
        for (std::size_t at = tickets.find("Вопрос второй"); at != std::string::npos;
             at = tickets.find("Вопрос второй", at + 1)) {
          // The slice stops at the page eject, so a verb in the text before this heading or on the
          // next ticket cannot satisfy the check; with no eject after it, substr runs to the end
          // of the text.
          const std::string ticket = tickets.substr(at, tickets.find("\\vfill\\eject", at) - at);
          EXPECT_TRUE(StatesATask(ticket)) << ticket;
          ++count;
        }
        // Without this count, output lacking the heading would skip the loop and pass unchecked.
        EXPECT_EQ(count, 32);
      }
    }
  }
}

}  // namespace
