#include "shell/settings.h"

#include <algorithm>

#include "shell/catalogue.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using SettingsTest = StateTest;

// The last line of a text that ends with a line end.
std::string LastLine(const std::string& text) {
  const std::size_t end = text.size() - 1;
  return text.substr(text.rfind('\n', end - 1) + 1, end - text.rfind('\n', end - 1) - 1);
}

TEST_F(SettingsTest, EveryFieldRoundTrips) {
  FirstVariantNo = 1000;
  VariantCount = 40;
  SetNumber = 9876;
  QuestionSetNumber = 99;
  ModeIndex = 2;
  TexBinPath = "/opt/texlive/2024/bin/x86_64-linux/very/deep/folder/of/the/tools/";
  GsViewPath = "/usr/bin/gv";
  DepartmentIndex = 4;
  UniversityIndex = 17;
  // Longer than the 50 and 65 characters a path once had to fit in.
  StudentListFileName = "/home/teacher/Документы/группы/2026/осень/МТ-201 подгруппа 2.txt";
  GroupName = "МТ-201";
  for (int tab = 1; tab <= 11; ++tab) SelectedProblem[tab] = std::min(TitleCount(tab), tab + 20);
  ActiveTab = 11;
  Level = 10;

  ShellState saved = gShell;
  const std::string text = SettingsText(true, true);
  ResetState();
  Messages messages;
  ReadSettingsText(text, messages);

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(FirstVariantNo, saved.FirstVariantNo);
  EXPECT_EQ(VariantCount, saved.VariantCount);
  EXPECT_EQ(SetNumber, saved.SetNumber);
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

TEST_F(SettingsTest, LinesThirteenAndFourteen) {
  for (int tab = 1; tab <= 11; ++tab) SelectedProblem[tab] = 1;
  ActiveTab = 1;
  Level = 1;
  const std::string text = SettingsText(false, false);
  std::string expected14;
  for (int i = 0; i < 12; ++i) expected14 += "  1";
  expected14 += "  0  1  0";
  EXPECT_EQ(LastLine(text), expected14);
  EXPECT_NE(text.find("\n*********************\n" + expected14 + "\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
}

TEST_F(SettingsTest, ValuesAreClampedToTheirControls) {
  struct Case {
    const char* name;
    const char* text;
    int first, count, set, question_set, mode, tab, level;
  };
  const Case cases[] = {
      // The nine default lines: mode 6 and level 0 are not controls' values.
      {"nine default lines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", 1, 2, 3, 5, 2, 1, 1},
      {"empty file", "", 1, 1, 1, 0, 0, 1, 1},
      {"above every range",
       "5000\n99\n20000\n0\n300\n7\n\n\n-3\n-4\n\n\n*\n"
       "999999999999 0 0 0 0 0 0 0 0 0 0 12 1 300 1\n",
       1000, 40, 10000, 99, 2, 11, 10},
      {"below every range", "-5\n0\n-1\n0\n-1\n0\n\n\n0\n0\n\n\n*\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       1, 1, 1, 0, 0, 1, 1},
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
    for (int tab = 1; tab <= 11; ++tab) EXPECT_LE(SelectedProblem[tab], TitleCount(tab));
  }
  // The nine lines give the two tool paths "7" and "8" and department 9.
  ResetState();
  Messages messages;
  ReadSettingsText("1\n2\n3\n4\n5\n6\n7\n8\n9\n", messages);
  EXPECT_EQ(TexBinPath, "7");
  EXPECT_EQ(GsViewPath, "8");
  EXPECT_EQ(DepartmentIndex, 9);
  EXPECT_FALSE(NamedAssignmentsMode);
  EXPECT_FALSE(AnswersMode);
}

TEST_F(SettingsTest, MalformedNumberKeepsWhatWasReadBefore) {
  Messages messages;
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
  LoadSettings(dir.path(), messages, MissingSettings::kLeave);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TM_Book.txt"));
  LoadSettings(dir.path(), messages, MissingSettings::kCreate);
  EXPECT_EQ(RawBytes(dir.path() / "TM_Book.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(VariantCount, 1);
}

TEST_F(SettingsTest, SaveWritesWindowsText) {
  TempDir dir;
  GroupName = "Группа";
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
  SaveSettings(dir.path(), true, false);
  EXPECT_NE(RawBytes(dir.path() / "TM_Book.txt").find("\r\n/home/教师/группа.txt\r\n"),
            std::string::npos);
  ResetState();
  Messages messages;
  LoadSettings(dir.path(), messages);
  EXPECT_EQ(StudentListFileName, "/home/教师/группа.txt");
  EXPECT_TRUE(NamedAssignmentsMode);
}

}  // namespace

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
    StudentListFileName = TexBinPath = GsViewPath = c.saved;
    ResolveSettingsPaths("/home/t/x");
    EXPECT_EQ(StudentListFileName, c.resolved);
    EXPECT_EQ(TexBinPath, c.resolved);
    EXPECT_EQ(GsViewPath, c.resolved);
  }
}
