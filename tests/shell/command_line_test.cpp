// The command line as a teacher types it: what is refused before anything is
// created, and named runs of parallel groups.
#include <gtest/gtest.h>

#include <fstream>

#include "shell/texout/codec.h"
#include "tests/shell/run_program.h"
#include "tests/shell/temp_dir.h"

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

TEST(CommandLineTest, StrayArgumentsAreRefusedBeforeAnythingIsCreated) {
  const std::string help = "\nСписок параметров: velmora --help\n";
  struct Case {
    std::vector<std::string> options;
    int code;
    std::string err;  // the whole of standard error
  } cases[] = {
      {{"--tab", "1"},
       2,
       "velmora: параметр --tab действует только вместе с --batch (работа без окна); окну "
       "задается только папка: velmora ПАПКА" +
           help},
      {{"--colour"}, 2, "velmora: неизвестный параметр --colour" + help},
      {{".", "other"},
       2,
       "velmora: лишний параметр other: окну задается одна папка (velmora ПАПКА)" + help},
      {{"--batch", "--dir", "--tab", "1"}, 2, "velmora: --dir: нет значения" + help},
      {{"--batch", "--tab", "1", "--count"}, 2, "velmora: --count: нет значения" + help},
      {{"--batch", "--tab", "1", "stray"}, 2, "velmora: неизвестный параметр stray" + help},
      {{"--version"}, 0, ""},
      {{"--tab", "1", "--version"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.front() + " " + c.options.back());
    // The working directory is new and empty for each case, so a file created under a relative
    // path shows in the is_empty check.
    TempDir cwd, scratch;
    // No display: had the window been started, it would say so.
    const ProgramOutcome out = RunProgram(c.options, scratch,
                                   {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, cwd.path());
    EXPECT_EQ(out.code, c.code);
    // In the case where --dir is followed by --tab, the option name is not taken as the value, so
    // the run stops instead of using a folder of that name.
    EXPECT_EQ(out.err, c.err);
    EXPECT_EQ(out.out, c.code == 0 ? "velmora 14.9\n" : "");
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
  }
}

// GoogleTest builds a new fixture object for each test, so the folder starts empty. List writes a
// student list, Run starts the program on it, and Files or work.Read shows the result. Runs within
// one test share the folder, so a later run meets the documents and problem sets of an earlier
// one.
class NamedRunTest : public ::testing::Test {
 protected:
  // The student list of a group, with the blank lines a text editor leaves.
  std::string List(const std::string& group, int students) {
    // The counter gives each list its own file, list1.txt, list2.txt and so on. The replacement
    // test relies on this numbering when it removes list2.txt from a snapshot.
    const std::filesystem::path path = work.path() / ("list" + std::to_string(++lists) + ".txt");
    std::string text = "\n" + group + "\n";
    for (int i = 1; i <= students; ++i) text += "Студент " + std::to_string(i) + "\n\n";
    WriteTextFile(path, text + "\n\n");
    return path.string();
  }
  ProgramOutcome Run(const std::string& list, std::vector<std::string> more = {}) {
    std::vector<std::string> options = {"--dir",      work.path().string(),
                                        "--no-latex", "--named",
                                        "--tab",      "1",
                                        "--problem",  "5",
                                        "--level",    "1",
                                        "--students", list};
    options.insert(options.end(), more.begin(), more.end());
    return RunVelmora(options, scratch);
  }
  // Maps relative paths to contents, so comparing two snapshots shows a file added, removed or
  // changed.
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const std::string& f : FileSetUnder(work.path())) files[f] = Bytes(work.path() / f);
    return files;
  }
  TempDir work, scratch;
  int lists = 0;
};

TEST_F(NamedRunTest, BlankLinesAddNoStudents) {
  const ProgramOutcome out = Run(List("ИВТ-21 а", 3));
  ASSERT_EQ(out.code, 0) << out.err;
  const std::string document = work.Read("5aIVT-21A.tex");
  // One box per student: a blank line taken as a student would add a box, even one without a name.
  EXPECT_EQ(Count(document, "\\fbox{\\parbox{"), 3);
  EXPECT_EQ(Count(document, "\\hfill {\\small\\it Студент "), 3);
  EXPECT_NE(document.find("\n% Группа: ИВТ-21 а\n"), std::string::npos);
}

TEST_F(NamedRunTest, MoreStudentsThanASetHoldsAreCountedOnceWithAdvice) {
  for (const int students : {35, 40, 44}) {
    SCOPED_TRACE(students);
    const std::string list = List("ИВТ-21", students);
    // Taken after List has written its file, so the list is in both snapshots and the refused run
    // must leave the folder as it was.
    const auto before = Files();
    const ProgramOutcome out = Run(list);
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(Count(out.err, "velmora: "), 1) << out.err;
    // The search text stops at "студент" because the Russian ending changes with the number: 35
    // студентов, but 44 студента.
    EXPECT_EQ(Count(out.err, std::to_string(students) + " студент"), 1) << out.err;
    EXPECT_NE(out.err.find("Разделите список на два файла"), std::string::npos) << out.err;
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(NamedRunTest, AnotherGroupsDocumentIsNotReplacedUnasked) {
  ASSERT_EQ(Run(List("ИВТ-21 а", 2)).code, 0);
  const auto first = Files();

  // The same first six characters: the same document name.
  const std::string other = List("ИВТ-21 б", 3);
  ProgramOutcome out = Run(other);
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.err,
            "velmora: Документ 5aIVT-21A.tex и его ответы написаны для группы «ИВТ-21 а», а "
            "список студентов - группы «ИВТ-21 б»: документ называется по первым шести знакам "
            "названия группы, и у этих групп они одинаковы. Документ не заменен. Переименуйте "
            "группу в первой строке списка студентов (первые шесть знаков названий должны "
            "отличаться) или подтвердите замену параметром --replace-other-group.\n");
  std::map<std::string, std::string> unchanged = Files();
  // The snapshot in first is older than the second list, so that file has to go before the two can
  // match.
  unchanged.erase("list2.txt");
  EXPECT_EQ(unchanged, first);

  // Confirmed: replaced, and the shared set is said.
  out = Run(other, {"--replace-other-group"});
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_NE(work.Read("5aIVT-21A.tex").find("\n% Группа: ИВТ-21 б\n"), std::string::npos);
  EXPECT_EQ(Count(work.Read("5aIVT-21A.tex"), "\\fbox{\\parbox{"), 3);
  // The document name rests on six characters of the group name, the problem set on four. Both
  // groups begin with "ИВТ-", so the set drawn for the first is used again, and the note goes to
  // standard error although the run succeeds.
  const std::string shared =
      "velmora: Набор задач dat1/5/ИВТ-.txt составлен для группы «ИВТ-21 а»: группа «ИВТ-21 б» "
      "получит те же задачи (набор выбирается по первым четырем знакам названия группы). Для "
      "других задач начните название группы по-другому.\n";
  EXPECT_EQ(out.err, shared);

  // Its own document again: no question, the same note.
  out = Run(other);
  // The document now belongs to the second group, so no confirmation is needed; the set still
  // belongs to the first, so the note is repeated.
  EXPECT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(out.err, shared);

  // Another document, the shared set; the group that drew it hears nothing.
  out = Run(List("ИВТ-22", 1));
  // "ИВТ-22" differs from "ИВТ-21" in the sixth character, so its document has a name of its own,
  // while the first four still lead to the shared set.
  EXPECT_EQ(out.code, 0) << out.err;
  EXPECT_NE(out.err.find("группа «ИВТ-22» получит те же задачи"), std::string::npos) << out.err;
  // The trailing space must not make this another group, or the note about a shared set would
  // appear. The document belongs to "ИВТ-21 б" by now, so replacing it still has to be confirmed.
  out = Run(List("ИВТ-21 а ", 2), {"--replace-other-group"});
  EXPECT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(out.err, "");
}

// Question lists as text editors leave them: blank lines are no questions,
// CR alone ends a line, and a NUL of a damaged file is refused.
TEST(TicketListsTest, BlankLinesCrAndDamage) {
  struct Case {
    std::string list1;
    std::string refusal;  // empty: written
  } cases[] = {
      {"\r\nВопрос A\r\n\r\n  \r\nВопрос B\r\n\r\n", ""},
      {"Вопрос A\rВопрос B\r", ""},
      {std::string("Вопрос A\r\n\r\nВопрос\0B\r\n", 34),
       "velmora: ma1.txt:3: управляющий знак с кодом 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    TempDir work, scratch;
    // Binary mode keeps CR and LF as written on every platform. Each stream is a temporary that
    // closes at the end of its statement, so the files are complete before the program starts.
    std::ofstream(work.path() / "ma1.txt", std::ios::binary) << Utf8ToCp1251(c.list1);
    std::ofstream(work.path() / "ma2.txt", std::ios::binary) << "Q\r\n";
    std::ofstream(work.path() / "kaf.txt", std::ios::binary) << "K\r\n";
    std::ofstream(work.path() / "vuz.txt", std::ios::binary) << "V\r\n";
    const ProgramOutcome out = RunVelmora(
        {"--dir", work.path().string(), "--no-latex", "--mode", "tickets", "--count", "8"},
        scratch);
    if (!c.refusal.empty()) {
      EXPECT_EQ(out.code, 2);
      // rfind with position 0 matches only at the start, so the message may go on after this text.
      EXPECT_EQ(out.err.rfind(c.refusal, 0), 0u) << out.err;
      continue;
    }
    ASSERT_EQ(out.code, 0) << out.err;
    const std::string tickets = work.Read("mathA.tex");
    // Eight tickets share two questions, both beginning "Вопрос "; a blank line taken as a
    // question could leave a ticket without that text.
    EXPECT_EQ(Count(tickets, "{\\bf Вопрос 1. }Вопрос "), 8);
    EXPECT_TRUE(std::filesystem::exists(work.path() / "dat/b_2_1.0"));
  }
}

}  // namespace
