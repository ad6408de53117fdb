/*
 * Checks how the shell's settings become the 14 lines of TM_Book.txt and are read back, and what
 * survives damage. SettingsText and ReadSettingsText work on strings; SaveSettings and
 * LoadSettings work on the file in a start folder. The values live in global state, so the round
 * trips call ResetState between writing and reading, or old values would pass for read ones.
 * Reading stops at the first bad number: earlier values stay and later ones take their start-up
 * values. Damage is reported in messages, while tool paths set aside go to a separate list of
 * notes.
 */
#include "shell/settings.h"

#include <unistd.h>

#include <algorithm>

#include "shell/catalogue.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "tests/shell/trusted_dir.h"
#include "tests/test_support.h"

namespace {

using SettingsTest = StateTest;

// The last line of a text that ends with a line end.
std::string LastLine(const std::string& text) {
  // Index of the final line end. For "a\nbc\n" it is 4, the line end before it is at 1, and
  // substr(2, 2) gives "bc". With a single line rfind returns npos, which wraps to 0 when 1 is
  // added, so the whole line is returned.
  const std::size_t end = text.size() - 1;
  return text.substr(text.rfind('\n', end - 1) + 1, end - text.rfind('\n', end - 1) - 1);
}

// Fields are given values unlike their start-up ones, so a field that is not written or not read
// back shows up as a difference.
TEST_F(SettingsTest, EveryFieldRoundTrips) {
  FirstVariantNo = 1000;
  VariantCount = 40;
  SetNumber = 9876;
  ColloquiumSheetCount = 10000;
  QuestionSetNumber = 99;
  ModeIndex = 2;
  TexBinPath = "/opt/texlive/2024/bin/x86_64-linux/very/deep/folder/of/the/tools/";
  GsViewPath = "/usr/bin/gv";
  DepartmentIndex = 4;
  UniversityIndex = 17;
  // Longer than the 50 and 65 characters a path once had to fit in.
  StudentListFileName = "/home/teacher/Документы/группы/2026/осень/МТ-201 подгруппа 2.txt";
  GroupName = "МТ-201";
  // tab + 20 differs from tab to tab, so exchanged tabs would be noticed; the title count caps it
  // because a larger selection would be refused on reading.
  for (int tab = 1; tab <= 11; ++tab) SelectedProblem[tab] = std::min(TitleCount(tab), tab + 20);
  ActiveTab = 11;
  Level = 10;

  // A copy taken before ResetState clears the globals; the comparisons below need it.
  ShellState saved = gShell;
  // The two modes are arguments and not taken from the state: first named assignments, then
  // answers. Both are checked against true at the end.
  const std::string text = SettingsText(true, true);
  ResetState();
  Messages messages;
  ReadSettingsText(text, messages);

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(FirstVariantNo, saved.FirstVariantNo);
  EXPECT_EQ(VariantCount, saved.VariantCount);
  EXPECT_EQ(SetNumber, saved.SetNumber);
  EXPECT_EQ(ColloquiumSheetCount, saved.ColloquiumSheetCount);
  EXPECT_EQ(QuestionSetNumber, saved.QuestionSetNumber);
  EXPECT_EQ(ModeIndex, saved.ModeIndex);
  EXPECT_EQ(TexBinPath, saved.TexBinPath);
  EXPECT_EQ(GsViewPath, saved.GsViewPath);
  EXPECT_EQ(DepartmentIndex, saved.DepartmentIndex);
  EXPECT_EQ(UniversityIndex, saved.UniversityIndex);
  EXPECT_EQ(StudentListFileName, saved.StudentListFileName);
  EXPECT_EQ(GroupName.str(), saved.GroupName.str());
  for (int tab = 1; tab <= 11; ++tab) EXPECT_EQ(SelectedProblem[tab], saved.SelectedProblem[tab]);
  EXPECT_EQ(ActiveTab, saved.ActiveTab);
  EXPECT_EQ(Level, saved.Level);
  EXPECT_TRUE(NamedAssignmentsMode);
  EXPECT_TRUE(AnswersMode);
}

// The spare line 4 keeps the colloquium's sheets; a file that has no count
// there (0, as this program wrote it before) counted them by the set.
TEST_F(SettingsTest, TheSpareLineIsTheSheetCount) {
  struct Case {
    const char* line4;
    int sheets;
  } cases[] = {{"5", 5}, {"10000", 10000}, {"0", 12}, {"10001", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line4);
    ResetState();
    Messages messages;
    ReadSettingsText(std::string("1\n2\n12\n") + c.line4 +
                         "\n4\n2\n\n\n0\n0\n\n\n*\n"
                         "  5  1  1  1  1  1  1  1  1  1  1  1  0  1  0\n",
                     messages);
    // The text behind << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(SetNumber, 12);
    EXPECT_EQ(ColloquiumSheetCount, c.sheets);
  }
}

TEST_F(SettingsTest, LinesThirteenAndFourteen) {
  for (int tab = 1; tab <= 11; ++tab) SelectedProblem[tab] = 1;
  ActiveTab = 1;
  Level = 1;
  const std::string text = SettingsText(false, false);
  std::string expected14;
  // Twelve ones: the selected problems of 11 tabs and the active tab. The three numbers after them
  // are the named flag, the level and the answers flag.
  for (int i = 0; i < 12; ++i) expected14 += "  1";
  expected14 += "  0  1  0";
  EXPECT_EQ(LastLine(text), expected14);
  EXPECT_NE(text.find("\n*********************\n" + expected14 + "\n"), std::string::npos);
  // Empty paths and an empty group still take up their lines; otherwise the later lines would move
  // up and be read as other fields.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
}

TEST_F(SettingsTest, ValuesAreClampedToTheirControls) {
  struct Case {
    const char* name;
    const char* text;
    int first, count, set, question_set, mode, tab, level;
  };
  const Case cases[] = {
      // The nine default lines are placeholders (mode 6, level 0 are no
      // controls' values): a first start cut short opens as a first start.
      {"nine default lines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", 1, 1, 1, 0, 0, 1, 1},
      {"empty file", "", 1, 1, 1, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    Messages messages;
    ReadSettingsText(c.text, messages);
    // An empty file is one cut short: it is said, and the values still clamp.
    EXPECT_EQ(messages.size(), std::string_view(c.name) == "empty file" ? 1u : 0u);
    EXPECT_EQ(FirstVariantNo, c.first);
    EXPECT_EQ(VariantCount, c.count);
    EXPECT_EQ(SetNumber, c.set);
    EXPECT_EQ(QuestionSetNumber, c.question_set);
    EXPECT_EQ(ModeIndex, c.mode);
    EXPECT_EQ(ActiveTab, c.tab);
    EXPECT_EQ(Level, c.level);
    EXPECT_GE(DepartmentIndex, 0);
    EXPECT_GE(UniversityIndex, 0);
    // A selection beyond the tab's titles would point at no problem.
    for (int tab = 1; tab <= 11; ++tab) EXPECT_LE(SelectedProblem[tab], TitleCount(tab));
  }
  // Nor are "7" and "8" tool paths, or 9 a department.
  ResetState();
  Messages messages;
  ReadSettingsText("1\n2\n3\n4\n5\n6\n7\n8\n9\n", messages);
  EXPECT_EQ(TexBinPath, "");
  EXPECT_EQ(GsViewPath, "");
  EXPECT_EQ(DepartmentIndex, 0);
  EXPECT_FALSE(NamedAssignmentsMode);
  EXPECT_FALSE(AnswersMode);
}

// A number no window saves is damage named by its line, as a non-number
// is: the values before it stay, the rest are the start-up ones.
TEST_F(SettingsTest, ANumberOutsideItsControlIsDamage) {
  const std::string head = "7\n12\n3\n0\n4\n1\n\n\n0\n0\n\n\n*\n";
  std::string fifteen;
  // Too large for a 32-bit integer, yet the message must quote it as written and not as a wrapped
  // value.
  for (int i = 0; i < 15; ++i) fifteen += " 99999999999";
  struct Case {
    const char* name;
    std::string text, said;
    int first, count, tab, level;
  } cases[] = {
      {"first number 5000", "5000\n12\n", "TM_Book.txt:1: число 5000 вне 1..1000 (начальный номер)",
       1, 1, 1, 1},
      {"no variants", "7\n0\n", "TM_Book.txt:2: число 0 вне 1..40 (количество вариантов)", 7, 1, 1,
       1},
      {"mode 7", "7\n12\n3\n0\n4\n7\n", "TM_Book.txt:6: число 7 вне 0..2 (режим)", 7, 12, 1, 1},
      {"a department before the list", "7\n12\n3\n0\n4\n1\n\n\n-3\n",
       "TM_Book.txt:9: число -3 вне 0..999999 (номер кафедры в списке)", 7, 12, 1, 1},
      {"fifteen 99999999999", head + fifteen + "\n",
       "TM_Book.txt:14: число 99999999999 вне 0..35 (задача вкладки 1)", 7, 12, 1, 1},
      {"tab 12 on the next line", head + "1 1 1 1 1 1 1 1 1 1 1\n12 0 5 0\n",
       "TM_Book.txt:15: число 12 вне 1..11 (вкладка)", 7, 12, 1, 1},
      {"level 300", head + "1 1 1 1 1 1 1 1 1 1 1 3 0 300 0\n",
       "TM_Book.txt:14: число 300 вне 1..10 (уровень)", 7, 12, 3, 1},
      {"named flag 2", head + "1 1 1 1 1 1 1 1 1 1 1 3 2 5 0\n",
       "TM_Book.txt:14: число 2 вне 0..1 (именные задания)", 7, 12, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    Messages messages;
    ReadSettingsText(c.text, messages);
    EXPECT_EQ(messages, Messages{"Файл настроек TM_Book.txt не прочитан: " + c.said +
                                 "; остальные настройки взяты по умолчанию"});
    EXPECT_EQ(FirstVariantNo, c.first);
    EXPECT_EQ(VariantCount, c.count);
    EXPECT_EQ(ActiveTab, c.tab);
    EXPECT_EQ(Level, c.level);
  }
}

TEST_F(SettingsTest, MalformedNumberKeepsWhatWasReadBefore) {
  Messages messages;
  // The text also stops after six lines, but only the malformed number is reported.
  ReadSettingsText("7\n12\n1x2\n0\n5\n1\n", messages);
  EXPECT_EQ(FirstVariantNo, 7);
  EXPECT_EQ(VariantCount, 12);
  EXPECT_EQ(SetNumber, 1);          // the bad one: the start-up value, clamped
  EXPECT_EQ(QuestionSetNumber, 0);  // behind the bad one: not read
  EXPECT_EQ(Level, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Файл настроек TM_Book.txt не прочитан: TM_Book.txt:3: не число «1x2»; остальные "
            "настройки взяты по умолчанию");
}

TEST_F(SettingsTest, ADamagedFileIsNamedWithItsLine) {
  // The file the window writes: 14 lines.
  const std::string whole =
      "1\n2\n3\n0\n4\n1\n/usr/bin/\n\n0\n0\n\n\n*********************\n"
      "  5  1  1  1  1  1  1  1  1  1  1  1  0  1  0\n";
  // Two openings: this one for content that cannot be read, the one with "поврежден" for a text
  // that ends too early.
  const std::string unread = "Файл настроек TM_Book.txt не прочитан: ";
  const std::string rest = "; остальные настройки взяты по умолчанию";
  const std::string cut = "Файл настроек TM_Book.txt поврежден: ";
  struct Case {
    const char* name;
    std::string text, message;
  } cases[] = {
      {"whole", whole, ""},
      {"the nine lines of a new file", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", ""},
      {"zero-filled", std::string(whole.size(), '\0'),
       unread + "TM_Book.txt:1: недопустимый знак с кодом 0" + rest},
      {"CR-only line ends", "1\r2\r3\r0\r4\r1\r",
       unread + "TM_Book.txt:1: знак CR без LF (строки разделены одним CR)" + rest},
      {"cut to half", whole.substr(0, whole.size() / 2),
       cut + "TM_Book.txt:13: файл обрывается, не дойдя до конца строки 14" + rest},
      {"cut to 7 bytes", whole.substr(0, 7),
       cut + "TM_Book.txt:4: файл обрывается, не дойдя до конца строки 14" + rest},
      {"line 14 cut short", whole.substr(0, whole.size() - 10),
       cut + "TM_Book.txt:14: файл обрывается, не дойдя до конца строки 14" + rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    Messages messages;
    ReadSettingsText(c.text, messages);
    EXPECT_EQ(messages, c.message.empty() ? Messages{} : Messages{c.message});
  }
}

TEST_F(SettingsTest, TokensAndRestsOfLines) {
  // Anything behind the number of lines 1..12 is ignored; line 14's numbers
  // are tokens, so they may stand on several lines and take four digits.
  const char* text =
      "3 first\n40  count\n17\n0\n2\n1\n/usr/bin/\n  gv with blanks  \n1\n2\n"
      "list.txt\n  Группа 7  \n***\n"
      "  1  2  3  4  5  6  7  8  9 10\n  1  3  1 10  0\n";
  Messages messages;
  ReadSettingsText(text, messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(FirstVariantNo, 3);
  EXPECT_EQ(VariantCount, 40);
  EXPECT_EQ(TexBinPath, "/usr/bin/");
  // Paths and the group name are whole lines, so their blanks are kept, unlike the words behind a
  // number.
  EXPECT_EQ(GsViewPath, "  gv with blanks  ");
  EXPECT_EQ(GroupName.str(), "  Группа 7  ");
  EXPECT_EQ(ActiveTab, 3);
  EXPECT_TRUE(NamedAssignmentsMode);
  EXPECT_EQ(Level, 10);
  EXPECT_FALSE(AnswersMode);
}

TEST_F(SettingsTest, MissingFileIsCreatedOnlyAtWindowStart) {
  TempDir dir;
  Messages messages;
  // kLeave must come first: once kCreate has written the file, nothing would be missing any more.
  LoadSettings(dir.path(), messages, MissingSettings::kLeave);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TM_Book.txt"));
  LoadSettings(dir.path(), messages, MissingSettings::kCreate);
  EXPECT_EQ(RawBytes(dir.path() / "TM_Book.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Level, 1);
  // The start-up value, not the 2 that the new file has on its second line.
  EXPECT_EQ(VariantCount, 1);
}

TEST_F(SettingsTest, SaveWritesWindowsText) {
  TempDir dir;
  GroupName = "Группа";
  // The reader refuses numbers outside their controls' ranges, so the state is brought into them
  // before it is saved.
  ClampSettingsToControls();  // the window's fields
  SaveSettings(dir.path(), false, true);
  const std::string bytes = RawBytes(dir.path() / "TM_Book.txt");
  EXPECT_NE(bytes.find("\r\n\xC3\xF0\xF3\xEF\xEF\xE0\r\n*"), std::string::npos);
  ResetState();
  Messages messages;
  LoadSettings(dir.path(), messages);
  EXPECT_EQ(GroupName.str(), "Группа");
  EXPECT_TRUE(AnswersMode);
  EXPECT_FALSE(NamedAssignmentsMode);
}

TEST_F(SettingsTest, PathsOutsideWindows1251AreSavedAsUtf8) {
  TempDir dir;
  StudentListFileName = "/home/教师/группа.txt";
  ClampSettingsToControls();
  SaveSettings(dir.path(), true, false);
  // The Cyrillic part of the path is expected in UTF-8 as well, so one line does not mix two
  // encodings.
  EXPECT_NE(RawBytes(dir.path() / "TM_Book.txt").find("\r\n/home/教师/группа.txt\r\n"),
            std::string::npos);
  ResetState();
  Messages messages;
  LoadSettings(dir.path(), messages);
  EXPECT_EQ(StudentListFileName, "/home/教师/группа.txt");
  EXPECT_TRUE(NamedAssignmentsMode);
}

// A program file for the tables: a script that marks that it ran.
void PutScript(const std::filesystem::path& path, std::filesystem::perms mode) {
  // $0 is the path the script was started by, so the mark appears beside the script as
  // "latex.ran".
  PutBytes(path, "#!/bin/sh\ntouch \"$0.ran\"\n");
  // Replaces the mode the file was created with, so the process's umask cannot take away the write
  // bits that some cases depend on.
  std::filesystem::permissions(path, mode);
}

// Line 7 (TeX folder) and line 8 (viewer) of a start folder's settings are
// started only from a place outside the folder that no one else may change;
// any other is set aside with one line, and saved back as it was read.
TEST_F(SettingsTest, AFoldersToolPathsStartNothingItBrings) {
  namespace fs = std::filesystem;
  using fs::perms;
  TempDir root;  // in /tmp, which all may write
  const fs::path kurs = root.path() / "kurs";
  // May be unavailable, as ok() tells; the cases that need it are then skipped and the others
  // still run.
  TrustedDir trusted;
  const fs::path t = trusted.path();
  PutScript(kurs / "tools/latex", perms::owner_all);
  PutScript(kurs / "viewer", perms::owner_all);
  PutScript(root.path() / "outside/tex/latex", perms::owner_all);
  // 0775 and, below, 0755: they differ only in the group's write bit, which is what the shared
  // folder case turns on.
  const perms shared =
      perms::owner_all | perms::group_all | perms::others_read | perms::others_exec;
  const perms own = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                    perms::others_exec;
  bool theirs = false;
  if (trusted.ok()) {
    PutScript(t / "tex/latex", own);
    PutScript(t / "tex/dvips", own);
    PutScript(t / "viewer", own);
    fs::create_directory(t / "shared");
    fs::permissions(t / "shared", shared);
    PutScript(t / "shared/latex", own);
    // Here the program itself is open to all, so the note must name the file: looking at the
    // folder alone is not enough.
    PutScript(t / "loose/latex", perms::all);
    // The link lies outside the start folder but leads into it, so the path has to be judged by
    // where it ends and not by how it is spelled.
    fs::create_directory_symlink(kurs / "tools", t / "link");
    PutScript(t / "theirs/latex", own);
    // PutScript has made the folder by now. Giving it to another user needs privileges; when that
    // fails, theirs stays false and its case is skipped.
    theirs = ::chown((t / "theirs").c_str(), 65534, 65534) == 0;
  }
  // The openings of the two notes. The cases use them for the expected text, and the checks below
  // to tell which of the two paths was set aside.
  const std::string note7 = "TM_Book.txt:7: папка программ TeX «";
  const std::string note8 = "TM_Book.txt:8: программа просмотра «";
  struct Case {
    const char* name;
    std::string line7, line8;
    bool needsTrusted;
    // Part of the one note; "" when both are used, "-" when one that names
    // nothing is set aside unsaid.
    std::string said;
  } cases[] = {
      {"the folder's own tools", "tools", "", false,
       note7 + "tools» не используется: это не полный путь от корня /"},
      {"its tools by their full path", (kurs / "tools").string(), "", false,
       note7 + (kurs / "tools").string() + "» не используется: он ведет в начальную папку " +
           kurs.string()},
      {"its viewer by its full path", "", (kurs / "viewer").string(), false,
       note8 + (kurs / "viewer").string() + "» не используется: он ведет в начальную папку"},
      {"a viewer that is not there (a Windows one)", "", "C:\\gs\\gsview32.exe", false, "-"},
      {"a TeX folder that is not there", "/opt/no-such-tex/bin/", "", false, "-"},
      {"a folder in /tmp", (root.path() / "outside/tex").string(), "", false,
       "может писать не только владелец"},
      {"the system's programs", "/usr/bin/", "/bin/sh", false, ""},
      {"the teacher's own folder and viewer", (t / "tex").string(), (t / "viewer").string(), true,
       ""},
      {"a folder the group may write", (t / "shared").string(), "", true,
       note7 + (t / "shared").string() + "» не используется: в «" + (t / "shared").string() +
           "» может писать не только владелец"},
      {"a latex all may write", (t / "loose").string(), "", true,
       "не используется: latex: в «" + (t / "loose/latex").string() +
           "» может писать не только владелец"},
      {"a link from outside into the folder", (t / "link").string(), "", true,
       "» не используется: он ведет в начальную папку"},
      {"another user's folder", (t / "theirs").string(), "", true,
       "» не используется: «" + (t / "theirs").string() + "» принадлежит другому пользователю"},
  };
  // Each round saves the two paths as typed, loads them with a list for notes, checks what is left
  // to start, and saves again to compare the bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsTrusted && !trusted.ok()) continue;
    if (std::string_view(c.name) == "another user's folder" && !theirs) continue;
    ResetState();
    TexBinPath = c.line7;
    GsViewPath = c.line8;
    ClampSettingsToControls();
    SaveSettings(kurs, false, false);
    // Kept for the comparison after the second save at the end of the round.
    const std::string saved = RawBytes(kurs / "TM_Book.txt");
    ResetState();
    Messages messages, notes;
    // True even when a path is set aside: that is a note and not damage, so messages stays empty.
    EXPECT_TRUE(LoadSettings(kurs, messages, MissingSettings::kLeave, &notes));
    EXPECT_TRUE(messages.empty());
    if (c.said.empty()) {
      EXPECT_TRUE(notes.empty()) << notes.front();
      // What starts is the real place judged; the text is saved back as read.
      EXPECT_EQ(TexBinPath, std::filesystem::canonical(c.line7).string());
      // /bin/sh is itself a link on many systems; the expected viewer is the file at its end.
      EXPECT_EQ(GsViewPath, std::filesystem::canonical(c.line8).string());
    } else if (c.said == "-") {
      EXPECT_TRUE(notes.empty()) << notes.front();
      EXPECT_EQ(TexBinPath, "");
      EXPECT_EQ(GsViewPath, "");
    } else {
      // Fatal, because notes[0] is read below.
      ASSERT_EQ(notes.size(), 1u);
      EXPECT_NE(notes[0].find(c.said), std::string::npos) << notes[0];
      // The programs on PATH run instead.
      EXPECT_EQ(TexBinPath, notes[0].starts_with(note7) ? "" : c.line7);
      // The cases with a note fill just one of the two lines, so the other field must still be
      // what was given, an empty path.
      EXPECT_EQ(GsViewPath, notes[0].starts_with(note8) ? "" : c.line8);
    }
    // By now the fields hold an empty or a resolved path, so equal bytes prove that the text read
    // is remembered apart from them. Otherwise opening and saving would lose a path that was only
    // set aside.
    SaveSettings(kurs, false, false);
    EXPECT_EQ(RawBytes(kurs / "TM_Book.txt"), saved);
  }
  // The placeholders of the nine lines a new file holds are no one's: passed
  // over without a word, and the file saved afresh holds the start-up values.
  PutBytes(kurs / "TM_Book.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  ResetState();
  Messages messages;
  LoadSettings(kurs, messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TexBinPath, "");
  EXPECT_EQ(GsViewPath, "");
  EXPECT_EQ(SettingsText(false, false).rfind("1\n1\n1\n1\n0\n0\n\n\n0\n0\n", 0), 0u);
  // The mark that PutScript's script would leave: loading and saving must judge the start folder's
  // latex without running it.
  EXPECT_FALSE(std::filesystem::exists(kurs / "tools/latex.ran"));
}

}  // namespace

// A relative path is joined to the start folder as text, so ".." stays in the result. An absolute
// path is kept, and an empty one stays empty: joined, it would name the start folder itself and no
// longer mean that nothing is set.
TEST_F(SettingsTest, BatchTakesRelativePathsFromTheStartFolder) {
  struct Case {
    std::string saved, resolved;
  } cases[] = {
      {"gr.txt", "/home/t/x/gr.txt"},
      {"lists/gr 21.txt", "/home/t/x/lists/gr 21.txt"},
      {"../common/gr.txt", "/home/t/x/../common/gr.txt"},
      {"/home/t/gr.txt", "/home/t/gr.txt"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // One value for all three fields, since the same rule is expected for the list file and both
    // tool paths.
    StudentListFileName = TexBinPath = GsViewPath = c.saved;
    ResolveSettingsPaths("/home/t/x");
    EXPECT_EQ(StudentListFileName, c.resolved);
    EXPECT_EQ(TexBinPath, c.resolved);
    EXPECT_EQ(GsViewPath, c.resolved);
  }
}
