/*
 * Checks how the question numbers of the 32 tickets are drawn, saved, read back and refused when
 * damaged, together with the exam date on the file's third line. LoadTicketOrderFile names the
 * file after the global list counts and set number, so a test sets those first; it then fills the
 * global question arrays, the date and the file name that SaveTicketOrderFile goes on to use.
 * Loading and saving report a damaged file through Messages, while ReadTicketOrderText throws
 * RunError.
 */
#include <chrono>
#include <filesystem>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/tickets.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using TicketOrderTest = StateTest;

// Splits at LF alone, so a CR stays at the end of its line and counts in the sizes compared below.
// Text after the last LF is not returned.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Counts up through 0..m-1, so the drawn numbers are known.
std::function<int(int)> Counting() {
  // The counter is shared because copies of a std::function must go on counting together. A draw
  // from one or no choices returns 0 without moving it.
  auto next = std::make_shared<int>(0);
  return [next](int m) { return m <= 1 ? 0 : (*next)++ % m; };
}

TEST_F(TicketOrderTest, DrawnSavedAndReadBack) {
  TempDir dir;
  Question1Count = 25;
  Question2Count = 30;
  QuestionSetNumber = 3;
  Messages messages;
  LoadTicketOrderFile(dir.path(), Counting(), messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TicketFileName, (dir.path() / "dat" / "b_25_30.3").string());

  const std::string drawn = RawBytes(dir.path() / "dat/b_25_30.3");
  const auto drawn_lines = LinesOf(drawn);
  ASSERT_EQ(drawn_lines.size(), 3u);
  // 32 numbers in columns of three characters.
  EXPECT_EQ(drawn_lines[0].size(), 96u + 1);  // and the CR
  EXPECT_EQ(drawn_lines[1].size(), 96u + 1);
  EXPECT_EQ(drawn_lines[0].substr(0, 9), "  1  2  3");
  EXPECT_EQ(drawn_lines[2], "25 \xFF\xED\xE2\xE0\xF0\xFF 2004\xE3.\r");
  EXPECT_EQ(TicketQuestion1[25], 25);
  // With 25 questions the counter runs through 0..24 for tickets 1 to 25, then 25 % 25 = 0 gives
  // question 1 again.
  EXPECT_EQ(TicketQuestion1[26], 1);
  EXPECT_EQ(ExamDate.str(), "25 января 2004г.");

  SaveTicketOrderFile("12 июня 2026 г.", messages);
  EXPECT_TRUE(messages.empty());
  const auto saved_lines = LinesOf(RawBytes(dir.path() / "dat/b_25_30.3"));
  ASSERT_EQ(saved_lines.size(), 3u);
  // Saving widens the columns to four characters, 32 * 4 = 128, so the reader has to accept both
  // widths.
  EXPECT_EQ(saved_lines[0].size(), 128u + 1);
  EXPECT_EQ(saved_lines[1].size(), 128u + 1);
  EXPECT_EQ(saved_lines[0].substr(0, 12), "   1   2   3");

  // The numbers are kept at the next start; the date follows the field.
  const auto first = TicketQuestion1, second = TicketQuestion2;
  // Clears the arrays, so the numbers compared below can only come from the file; the random
  // source that throws proves that nothing is drawn anew.
  ResetState();
  Question1Count = 25;
  Question2Count = 30;
  QuestionSetNumber = 3;
  LoadTicketOrderFile(
      dir.path(), [](int) -> int { throw RunError("must not draw"); }, messages);
  EXPECT_TRUE(messages.empty());
  for (int t = 1; t <= kTicketCount; ++t) {
    EXPECT_EQ(TicketQuestion1[t], first[t]);
    EXPECT_EQ(TicketQuestion2[t], second[t]);
  }
  EXPECT_EQ(ExamDate.str(), "12 июня 2026 г.");
}

TEST_F(TicketOrderTest, EmptyListDrawsQuestionOne) {
  Question1Count = 0;
  Question2Count = 2;
  const auto lines = LinesOf(DrawTicketOrderText(Counting()));
  std::string ones;
  for (int t = 1; t <= kTicketCount; ++t) ones += "  1";
  EXPECT_EQ(lines[0], ones);
  // The empty first list did not move the counter, so the second list starts at question 1 and
  // alternates between its two.
  EXPECT_EQ(lines[1].substr(0, 12), "  1  2  1  2");
}

TEST_F(TicketOrderTest, ReadingNumbers) {
  std::string first, second;
  for (int t = 1; t <= 32; ++t) first += " " + std::to_string(t);
  // 31 numbers set off by tabs; the 255 added below is the 32nd, and the largest number accepted
  // when no list counts are set.
  for (int t = 1; t <= 31; ++t) second += "\t7";
  ReadTicketOrderText(first + " trailing words\n" + second + " 255\n" +
                          "1234567890123456789012345678901234567890\n",
                      "dat/b_1_1.0");
  EXPECT_EQ(TicketQuestion1[32], 32);
  EXPECT_EQ(TicketQuestion2[31], 7);
  EXPECT_EQ(TicketQuestion2[32], 255);
  // The date line has 40 characters, of which the first 35 are kept.
  EXPECT_EQ(ExamDate.str(), "12345678901234567890123456789012345");

  // What a damaged file holds is named with its line and changes nothing.
  const std::string twos = std::string(32, '2');
  std::string spaced;
  for (char c : twos) spaced += std::string(" ") + c;
  struct Case {
    std::string text, message;
  } cases[] = {
      {first + "\n 1 2 x3\n", "dat/b_1_1.0:2: не число «x3»"},
      {first + "\n 1 2 3\n", "dat/b_1_1.0:2: ожидается 32 номера вопросов списка 2, найдено 3"},
      {first + "\n" + spaced + " 300\n", ""},  // beyond the 32 numbers: skipped
      {" 1 2 300" + first + "\n", "dat/b_1_1.0:1: номер вопроса 300 вне списка 1: в нем вопросы 1..255"},
      {" -1" + first, "dat/b_1_1.0:1: номер вопроса -1 вне списка 1: в нем вопросы 1..255"},
      {std::string(40, '\0'), "dat/b_1_1.0:1: недопустимый знак с кодом 0"},
      {first + "\r" + spaced + "\rdate\r", "dat/b_1_1.0:1: знак CR без LF (строки разделены одним CR)"},
      {first + "\n" + spaced + "\n12 \x01 июня\n", "dat/b_1_1.0:3: недопустимый знак с кодом 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A mark that no case holds: a refused text must leave it in place, and an accepted one must
    // replace it with 2.
    TicketQuestion2[32] = 99;
    try {
      ReadTicketOrderText(c.text, "dat/b_1_1.0");
      // Reached when the text was accepted, which is right only for the case with an empty
      // message.
      EXPECT_EQ(c.message, "");
      EXPECT_EQ(TicketQuestion2[32], 2);
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(TicketQuestion2[32], 99);
    }
  }
}

TEST_F(TicketOrderTest, MalformedFileIsNotOverwritten) {
  TempDir dir;
  PutBytes(dir.path() / "dat/b_0_0.0", "1 1 three\r\n");
  Messages messages;
  // No counts or set number are set, hence the name b_0_0.0.
  LoadTicketOrderFile(dir.path(), Counting(), messages);
  EXPECT_EQ(messages, std::vector<std::string>{"dat/b_0_0.0:1: не число «three»"});
  messages.clear();
  // Saving looks at the file on disk again and refuses to replace what it cannot read, so a hand
  // edit with a slip in it is not lost.
  SaveTicketOrderFile("date", messages);
  EXPECT_EQ(messages, std::vector<std::string>{
                          "dat/b_0_0.0:1: не число «three»; порядок вопросов не сохранен"});
  EXPECT_EQ(RawBytes(dir.path() / "dat/b_0_0.0"), "1 1 three\r\n");
}

TEST_F(TicketOrderTest, NumbersBeyondTheListsTheNameGivesAreDamage) {
  TempDir dir;
  Question1Count = 3;
  Question2Count = 2;
  std::string order;
  for (int list = 1; list <= 2; ++list) {
    // Ticket 5 of list 2 asks for question 3 of 2. The number would pass the general limit of 255,
    // so the list's own count must catch it.
    for (int t = 1; t <= 32; ++t) order += t == 5 && list == 2 ? "  3" : "  1";
    order += "\r\n";
  }
  PutBytes(dir.path() / "dat/b_3_2.0", order + "date\r\n");
  Messages messages;
  LoadTicketOrderFile(dir.path(), Counting(), messages);
  EXPECT_EQ(messages,
            Messages{"dat/b_3_2.0:2: номер вопроса 3 вне списка 2: в нем вопросы 1..2"});
}

TEST_F(TicketOrderTest, SavingKeepsPermissionsAndAnUnchangedFile) {
  TempDir dir;
  Question1Count = 2;
  Question2Count = 2;
  Messages messages;
  LoadTicketOrderFile(dir.path(), Counting(), messages);
  const std::filesystem::path path = TicketFileName;
  SaveTicketOrderFile("1 июня", messages);
  namespace fs = std::filesystem;
  // With the file read-only, saving a new date must still succeed and must leave these permissions
  // as they are.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // An hour back, so that a rewrite would show even where file times are coarse.
  const auto time = fs::last_write_time(path) - std::chrono::hours(1);
  fs::last_write_time(path, time);
  SaveTicketOrderFile("1 июня", messages);  // the same text: not written again
  EXPECT_EQ(fs::last_write_time(path), time);
  SaveTicketOrderFile("2 июня", messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(RawBytes(path).find("\r\n2 \xE8\xFE\xED\xFF\r\n"), std::string::npos);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
