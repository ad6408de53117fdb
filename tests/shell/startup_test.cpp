#include "shell/startup.h"

#include "shell/setfile.h"
#include "shell/state.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using StartUpTest = StateTest;

TEST_F(StartUpTest, FirstStartInAnEmptyFolderAndTheNext) {
  TempDir dir;
  Messages messages;
  StartUp(dir.path(), MissingSettings::kCreate, SeededRandom(1), messages);
  EXPECT_EQ(messages, (Messages{"Нет файла kaf.txt", "Нет файла vuz.txt", "Нет файла ma1.txt",
                                "Нет файла ma2.txt"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "otv"));
  EXPECT_EQ(RawBytes(dir.path() / "TM_Book.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "dat/b_0_0.0"));
  EXPECT_TRUE(TicketMode);
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(ActiveTab, 1);

  // The next start: every list holds its one line of two blanks, the nine
  // default lines give sane controls, and the order of the new lengths is drawn.
  ResetState();
  messages.clear();
  const StartupLists lists =
      StartUp(dir.path(), MissingSettings::kCreate, SeededRandom(1), messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(lists.departments.lines, std::vector<std::string>{"  "});
  EXPECT_EQ(DepartmentIndex, 0);  // 9 in the file, brought within the list
  EXPECT_EQ(DepartmentName.str(), "  ");
  EXPECT_EQ(VariantCount, 2);
  EXPECT_EQ(ModeIndex, 2);
  EXPECT_EQ(QuestionSetNumber, 5);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "dat/b_1_1.5"));
  EXPECT_EQ(TicketQuestion1[32], 1);
}

}  // namespace
