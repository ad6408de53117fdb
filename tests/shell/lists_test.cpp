/*
 * Follows the shell's text lists from bytes on disk to the global tables the shell works with, and
 * back to disk. Most cases put exact bytes into a temporary folder, load them, and compare both
 * the returned lines and globals such as Question1Count or StudentNames. Because loading leaves
 * its result in those globals, the order of calls matters: a list is taken first, then checked,
 * counted or used for a run. Saving depends on the result of the earlier read, which carries the
 * encoding and line ending to write with. The last test opens names beneath a folder in two ways
 * and expects the same outcome.
 */
#include "shell/lists.h"

#include <unistd.h>

#include <cerrno>

#include "shell/error.h"
#include "shell/problemset.h"
#include "shell/state.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using ListsTest = StateTest;
using Lines = std::vector<std::string>;

// Counts from 1, so the last line carries n itself: two lines with prefix Q are Q1 and Q2. With n
// = 0 the result is empty, which the student count test uses as a list without a group line.
Lines Numbered(int n, const std::string& prefix) {
  Lines lines;
  for (int i = 1; i <= n; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

// The ending follows the last line too, so an empty entry becomes a bare line ending, that is, a
// blank line in the file.
std::string Joined(const Lines& lines, const char* end = "\r\n") {
  std::string s;
  for (const auto& line : lines) s += line + end;
  return s;
}

// Blank means nothing but spaces or tabs. Entries that are kept are not trimmed, as " c " shows,
// and a list of blanks alone gives no entries at all.
TEST(ListEntriesTest, BlankLinesAreNoEntries) {
  EXPECT_EQ(ListEntries({"a", "  ", "b", "", "\t", " c "}), (Lines{"a", "b", " c "}));
  EXPECT_EQ(ListEntries({"  "}), Lines{});
}

// A final line feed ends the last line and does not open another: "a\nb\n" and "a\nb" both give
// two lines, while "a\n\n" gives "a" and one empty line. Blank lines survive here, unlike in
// ListEntries.
TEST(SplitLinesTest, LineByLine) {
  struct Case {
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},     {"a\nb\n", {"a", "b"}}, {"a\nb", {"a", "b"}}, {"a\n\n", {"a", ""}},
      {"\n", {""}}, {"  \n", {"  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

// Text with non-ASCII letters counts as UTF-8 when its bytes form valid sequences, otherwise as
// Windows-1251. Pure ASCII reads the same either way and is reported as Windows-1251, so a
// Cyrillic line added to such a file later is written in that encoding.
TEST(ListFileTest, EncodingIsDetectedAndKeptForWritingBack) {
  struct Case {
    const char* name;
    std::string bytes;
    ListEncoding encoding;
    bool crlf, bom;
    Lines lines;
    std::string written = {};  // how it is written back, when not as read
  };
  const Case cases[] = {
      {"Windows-1251, CR LF",
       "\xC2\xF3\xE7\r\nMIT\r\n",
       ListEncoding::kCp1251,
       true,
       false,
       {"Вуз", "MIT"}},
      {"UTF-8, LF", "Вуз\nMIT\n", ListEncoding::kUtf8, false, false, {"Вуз", "MIT"}},
      {"UTF-8 with a mark, CR LF", "\xEF\xBB\xBFВуз\r\n", ListEncoding::kUtf8, true, true, {"Вуз"}},
      // Two Windows-1251 letters that are no UTF-8 sequence.
      {"Windows-1251, LF", "\xE0\xE1\n", ListEncoding::kCp1251, false, false, {"аб"}},
      {"ASCII, LF", "a\nb\n", ListEncoding::kCp1251, false, false, {"a", "b"}},
      // CR alone ends a line as well (and is written back as CR LF).
      {"Windows-1251, CR only",
       "\xC0\rb\r",
       ListEncoding::kCp1251,
       true,
       false,
       {"А", "b"},
       "\xC0\r\nb\r\n"},
      {"UTF-8, CR only",
       "Вуз\rMIT",
       ListEncoding::kUtf8,
       true,
       false,
       {"Вуз", "MIT"},
       "Вуз\r\nMIT\r\n"},
      {"LaTeX question in UTF-8",
       "$\\int_0^1 x\\,dx$ — вычислить\n",
       ListEncoding::kUtf8,
       false,
       false,
       {"$\\int_0^1 x\\,dx$ — вычислить"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ListFile file = DecodeListFile(c.bytes);
    EXPECT_EQ(file.lines, c.lines);
    EXPECT_EQ(file.encoding, c.encoding);
    EXPECT_EQ(file.crlf, c.crlf);
    EXPECT_EQ(file.bom, c.bom);
    // With no separate expectation the file must come back byte for byte. The UTF-8 case with CR
    // alone also gains a line ending after MIT, because writing ends the last line even where the
    // file did not.
    EXPECT_EQ(EncodeListFile(file), c.written.empty() ? c.bytes : c.written);
  }
}

// Of the four list files just vuz.txt exists at first, so the messages name the other three, in a
// fixed order.
TEST_F(ListsTest, MissingFilesAreReportedAndCreated) {
  TempDir dir;
  PutBytes(dir.path() / "vuz.txt", "\xC2\xF3\xE7 1\r\n");
  Messages messages;
  const StartupLists lists = LoadStartupLists(dir.path(), messages);
  EXPECT_EQ(messages, (Messages{"Нет файла kaf.txt", "Нет файла ma1.txt", "Нет файла ma2.txt"}));
  // Created empty: a blank line would be read as an entry of two blanks.
  EXPECT_EQ(RawBytes(dir.path() / "kaf.txt"), "");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ma2.txt"));
  EXPECT_TRUE(lists.departments.lines.empty());
  EXPECT_EQ(lists.universities.lines, Lines{"Вуз 1"});
  EXPECT_EQ(Question1Count, 0);
  EXPECT_EQ(Question2Count, 0);
  EXPECT_EQ(ArrowSize, 3);

  // The next start finds the created files, empty; and a list written
  // with blank lines, as a text editor leaves them, has only its entries.
  PutBytes(dir.path() / "ma1.txt", "  \r\n\r\nВопрос A\r\n \t\r\nВопрос B\r\n\r\n");
  // Cleared so that the check after the second load sees the messages of that load alone.
  messages.clear();
  const StartupLists again = LoadStartupLists(dir.path(), messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(again.departments.lines.empty());
  EXPECT_EQ(Question1Count, 2);
  EXPECT_EQ(Questions1[1], "Вопрос A");
  EXPECT_EQ(Questions1[2], "Вопрос B");
  EXPECT_EQ(QuestionFileLine(1, 2), 5);
  EXPECT_EQ(Question2Count, 0);
}

// A tab is accepted inside a question, while other control characters such as codes 0 and 7 are
// refused. The reported line counts the blank lines before it, so it matches the file and not the
// question's number.
TEST_F(ListsTest, DamagedQuestionIsRefusedWithItsFileAndLine) {
  Messages messages;
  // The string with a zero byte is built with an explicit length, since a plain C string would end
  // at that byte and the damage would never reach the check.
  struct Case {
    Lines list1, list2;
    std::string refusal;  // empty: accepted
  } cases[] = {
      {{"Вопрос", "", "Вопрос\tс табуляцией"}, {"Q"}, ""},
      {{"", "Вопрос", std::string("Воп\0рос", 11)},
       {"Q"},
       "ma1.txt:3: управляющий знак с кодом 0 (файл поврежден?); исправьте или удалите эту строку"},
      {{"Q"},
       {"", "", "Звон\x07ок"},
       "ma2.txt:3: управляющий знак с кодом 7 (файл поврежден?); исправьте или удалите эту строку"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    // Both lists are taken anew in each case. The third case relies on it: the damaged first list
    // of the second case must be gone for the refusal to name ma2.txt.
    TakeQuestions(1, c.list1, messages);
    TakeQuestions(2, c.list2, messages);
    if (c.refusal.empty()) {
      EXPECT_NO_THROW(RequireCleanQuestions());
      continue;
    }
    try {
      RequireCleanQuestions();
      // Reached when nothing was thrown. It records a failure without throwing, so the handler
      // below does not swallow it.
      ADD_FAILURE() << "not refused";
    } catch (const RunError& e) {
      EXPECT_EQ(e.what(), c.refusal);
    }
  }
}

TEST_F(ListsTest, ListsInFileOrderAndChoicesWithinThem) {
  TempDir dir;
  PutBytes(dir.path() / "kaf.txt", Joined({"Каф 1", "Каф 2", "Каф 3"}));
  PutBytes(dir.path() / "vuz.txt", Joined({"Вуз"}));
  PutBytes(dir.path() / "ma1.txt", Joined(Numbered(25, "Вопрос A")));
  PutBytes(dir.path() / "ma2.txt", Joined(Numbered(60, "Q"), "\n"));
  Messages messages;
  const StartupLists lists = LoadStartupLists(dir.path(), messages);
  EXPECT_EQ(lists.departments.lines, (Lines{"Каф 1", "Каф 2", "Каф 3"}));
  EXPECT_EQ(Question1Count, 25);
  EXPECT_EQ(Questions1[25], "Вопрос A25");
  // Sixty questions do not fit the table of fifty: the first fifty are kept.
  EXPECT_EQ(Question2Count, 50);
  EXPECT_EQ(Questions2[50], "Q50");
  EXPECT_EQ(messages, Messages{"Список вопросов 2: вопросов 60, взяты первые 50"});

  DepartmentIndex = 7;  // the list was shortened since the last run
  UniversityIndex = 0;
  // Choices count from 0, unlike the question tables, which count from 1. With three departments
  // the stored 7 is pulled back to 2, the last one, and the university choice 0 stays as it is.
  TakeListChoices(lists);
  EXPECT_EQ(DepartmentIndex, 2);
  EXPECT_EQ(DepartmentName.str(), "Каф 3");
  EXPECT_EQ(UniversityName.str(), "Вуз");
}

// The first line that is not blank names the group. Its leading spaces are dropped in GroupName
// but kept in StudentNames[1], and the double space inside the name stays in both.
TEST_F(ListsTest, StudentListAndNamedCount) {
  TempDir dir;
  const std::string long_name(70, 'x');
  PutBytes(dir.path() / "g.txt",
           Joined({"", "   Группа  МТ-1", "Иванов", "  ", long_name, "Петров", "", ""}));
  Messages messages;
  ASSERT_TRUE(ChooseStudentList(dir.path() / "g.txt", messages));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(GroupName.str(), "Группа  МТ-1");
  EXPECT_EQ(StudentListFileName, (dir.path() / "g.txt").string());
  // Eight lines are written, four of them not blank. The group line takes the first place in the
  // table, which leaves three students and so three named variants. The name of 70 characters is
  // cut to 65.
  EXPECT_EQ(StudentLineCount, 4);
  EXPECT_EQ(StudentNames[1].str(), "   Группа  МТ-1");
  EXPECT_EQ(StudentNames[2].str(), "Иванов");
  EXPECT_EQ(StudentNames[3].str(), std::string(65, 'x'));
  EXPECT_EQ(NamedVariantCount(), 3);

  // More students than a set holds: the whole list is counted, once, in
  // one message that tells what to do (the table keeps 40 lines).
  StudentListFileName = "g.txt";
  const std::string split =
      ", а в одном наборе не больше 34 вариантов. Разделите список на два файла не больше чем "
      "по 34 студента и выполните «Пуск» для каждого; названия групп в их первых строках "
      "начните по-разному (например, «1 ИВТ-21» и «2 ИВТ-21»): по первым шести знакам названия "
      "назван документ, по первым четырем выбран набор задач";
  struct Case {
    int lines;
    int count;             // -1: refused
    const char* students;  // as the refusal counts them
  };
  // Line counts include the group line: 35 lines are 34 students, the most a set holds, and 36
  // lines are refused. With 42 lines the message must say 41 although the table keeps 40 lines, so
  // the number cannot come from StudentLineCount. The Russian noun changes with the number, hence
  // the separate forms for 40, 41 and 44.
  const Case cases[] = {{0, -1, ""},
                        {1, 0, ""},
                        {35, 34, ""},
                        {36, -1, "35 студентов"},
                        {41, -1, "40 студентов"},
                        {42, -1, "41 студент"},
                        {45, -1, "44 студента"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Lines lines = Numbered(c.lines, "s");
    lines.push_back("");  // a trailing blank line adds no student
    TakeStudentNames(lines);
    EXPECT_LE(StudentLineCount, 40);
    if (c.count >= 0) {
      EXPECT_EQ(NamedVariantCount(), c.count);
      continue;
    }
    try {
      NamedVariantCount();
      ADD_FAILURE() << "not refused";
    } catch (const RunError& e) {
      // For a list without lines the refusal itself is required, but its wording is not compared.
      if (c.lines > 0) {
        EXPECT_EQ(e.what(),
                  "Именные задания: в списке студентов g.txt " + std::string(c.students) + split);
      }
    }
  }
}

// A failed read yields no ListFile, and saving with that empty value must write nothing, even
// though the edited lines differ from what was read. Otherwise a list that merely could not be
// read would be replaced by the editor's contents.
TEST_F(ListsTest, UnreadableStudentListIsNeverWrittenBack) {
  TempDir dir;
  StudentListFileName = (dir.path() / "missing.txt").string();
  Messages messages;
  const std::optional<ListFile> read = LoadStudentList(messages);
  EXPECT_FALSE(read);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(StudentLineCount, 0);
  EXPECT_FALSE(SaveEditedList(StudentListFileName, read, {"Группа"}, messages));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.txt"));
}

TEST_F(ListsTest, EditedListIsWrittenBackOnlyWhenChangedInItsEncoding) {
  TempDir dir;
  PutBytes(dir.path() / "ma1.txt", "Вопрос 1\nВопрос 2\n");
  const std::filesystem::path path = dir.path() / "ma1.txt";
  Messages messages;
  const std::optional<ListFile> read = ReadListFile(path);
  ASSERT_TRUE(read);

  // Removing the file makes a write visible: had saving unchanged lines written anything, the file
  // would be back.
  std::filesystem::remove(path);
  EXPECT_FALSE(SaveEditedList(path, read, {"Вопрос 1", "Вопрос 2"}, messages));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ma1.txt"));

  // The changed list is written although the file is gone. UTF-8 and the plain LF come from the
  // earlier read, not from the disk.
  EXPECT_TRUE(SaveEditedList(path, read, {"Вопрос 1", "Вопрос 3"}, messages));
  EXPECT_EQ(RawBytes(dir.path() / "ma1.txt"), "Вопрос 1\nВопрос 3\n");
  EXPECT_TRUE(messages.empty());
}

}  // namespace

namespace {

TEST_F(ListsTest, NamedRunsKeepTheirNamesAndNeedAList) {
  TempDir dir;
  ProblemSetRequest request;
  request.problem = 5;
  request.named = true;
  RunEnvironment env;
  env.documentsInMemory = true;
  env.startDir = dir.path();
  // No student list has been taken, so a named run must be refused before it leaves anything
  // behind. Keeping documents in memory does not stop a run from storing its set file under the
  // start folder, which is why the folder is checked for being empty.
  EXPECT_THROW(RunProblemSet(request, env), RunError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  TakeStudentNames({"Группа", "Иванов"});
  request.named = false;
  RunProblemSet(request, env);
  EXPECT_EQ(StudentNames[2].str(), "Иванов");  // an unnamed run in between keeps them
  EXPECT_EQ(StudentLineCount, 2);
}

}  // namespace

// A list the settings name is opened beneath the start folder by one rule,
// whether the kernel judges the path (openat2) or the program walks it part
// by part: what one opens the other opens, what one refuses as a way out the
// other refuses too.
TEST(OpenInFolderTest, KernelAndWalkJudgeAlike) {
  TempDir root;
  const std::filesystem::path dir = root.path() / "kurs", outside = root.path() / "other";
  std::filesystem::create_directories(dir / "sub");
  std::filesystem::create_directories(outside);
  PutBytes(dir / "gr.txt", "x");
  PutBytes(dir / "sub/gr.txt", "x");
  PutBytes(outside / "gr.txt", "x");
  // A relative link is followed while it stays beneath kurs. The one in sub climbs with "..", but
  // from sub that leads back to kurs itself, so it opens.
  std::filesystem::create_symlink("sub/gr.txt", dir / "rel");
  std::filesystem::create_symlink("../gr.txt", dir / "sub/up");
  // An absolute target is refused even though this one leads to a file inside the folder. The link
  // to /proc/self/cwd falls under the same rule.
  std::filesystem::create_symlink(dir / "gr.txt", dir / "abs");
  std::filesystem::create_symlink("../other/gr.txt", dir / "out");
  std::filesystem::create_symlink("/proc/self/cwd", dir / "magic");
  std::filesystem::create_symlink("loop", dir / "loop");
  // What counts is each step, not where the path ends: "sub/../gr.txt" never leaves the folder and
  // opens, while "../kurs/gr.txt" steps out first and gives EXDEV although it returns to the same
  // file.
  const struct {
    const char* name;
    int err;  // 0: opened
  } cases[] = {
      {"gr.txt", 0},           {"sub/gr.txt", 0},     {"sub/../gr.txt", 0},
      {"rel", 0},              {"sub/up", 0},         {"missing.txt", ENOENT},
      {"../kurs/gr.txt", EXDEV}, {"abs", EXDEV},      {"out", EXDEV},
      {"magic/gr.txt", EXDEV}, {"loop", ELOOP},       {"gr.txt/x", ENOTDIR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool kernel : {true, false}) {
      const int fd = OpenInFolder(dir, c.name, kernel);
      // errno is read just after a failed call, since a successful one leaves its value without
      // meaning.
      EXPECT_EQ(fd >= 0 ? 0 : errno, c.err) << (kernel ? "openat2" : "walk");
      if (fd >= 0) ::close(fd);
    }
  }
}
