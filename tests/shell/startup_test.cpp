#include "shell/startup.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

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
  EXPECT_TRUE(StartUp(dir.path(), MissingSettings::kCreate, SeededRandom(1), messages).writable);
  // One message names the lists created and what goes into each.
  EXPECT_EQ(
      messages,
      Messages{"Нет файлов kaf.txt, vuz.txt, ma1.txt и ma2.txt: они созданы пустыми в папке " +
               dir.path().string() +
               ". Впишите в них:\n"
               "kaf.txt - кафедры, по одной на строке (поле «Кафедра» билетов);\n"
               "vuz.txt - вузы, по одному на строке (поле «Вуз» билетов);\n"
               "ma1.txt - экзаменационные вопросы 1, по одному на строке (или в окне "
               "«Список 1»);\n"
               "ma2.txt - экзаменационные вопросы 2, по одному на строке (или в окне "
               "«Список 2»).\n"
               "Списки кафедр, вузов и вопросов нужны только для экзаменационных билетов."});
  for (const char* list : {"kaf.txt", "vuz.txt", "ma1.txt", "ma2.txt"})
    EXPECT_EQ(RawBytes(dir.path() / list), "") << list;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "otv"));
  EXPECT_EQ(RawBytes(dir.path() / "TM_Book.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "dat/b_0_0.0"));
  EXPECT_TRUE(TicketMode);
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(ActiveTab, 1);

  // The next start (the first cut short): every list is there and empty,
  // the nine default lines are placeholders that give the start-up
  // controls, and the order of the same lengths is read again.
  ResetState();
  messages.clear();
  const StartUpResult again =
      StartUp(dir.path(), MissingSettings::kCreate, SeededRandom(1), messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(again.lists.departments.lines.empty());
  EXPECT_EQ(again.storedDepartment, 0);
  EXPECT_EQ(DepartmentIndex, 0);
  EXPECT_EQ(DepartmentName.str(), "");
  EXPECT_EQ(VariantCount, 1);
  EXPECT_EQ(ModeIndex, 0);
  EXPECT_EQ(QuestionSetNumber, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "dat/b_0_0.0"));
  EXPECT_EQ(TicketQuestion1[32], 1);

  // One list gone: the message speaks of it alone.
  std::filesystem::remove(dir.path() / "vuz.txt");
  ResetState();
  messages.clear();
  StartUp(dir.path(), MissingSettings::kCreate, SeededRandom(1), messages);
  EXPECT_EQ(messages,
            Messages{"Нет файла vuz.txt: он создан пустым в папке " + dir.path().string() +
                     ". Впишите в него:\n"
                     "vuz.txt - вузы, по одному на строке (поле «Вуз» билетов).\n"
                     "Списки кафедр, вузов и вопросов нужны только для экзаменационных билетов."});
}

// Every file under dir with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) {
      files[std::filesystem::relative(e.path(), dir).string()] = RawBytes(e.path());
    }
  }
  return files;
}

// Start-up in a folder the teacher may not write to. The superuser writes
// anywhere, so the start runs in a child that has become "nobody"; the
// child sends its messages back one a line.
TEST_F(StartUpTest, AReadOnlyFolderIsSaidOnceAndNothingIsCreated) {
  TempDir dir;
  // What a teacher's folder may hold; the rest is missing.
  PutBytes(dir.path() / "vuz.txt", "Вуз 1\r\n");
  PutBytes(dir.path() / "TM_Book.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
    chmod(e.path().c_str(), 0444);
  }
  chmod(dir.path().c_str(), 0555);
  const auto before = Snapshot(dir.path());

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    Messages messages;
    const StartUpResult r =
        StartUp(dir.path(), MissingSettings::kCreate, SeededRandom(1), messages);
    std::string out = r.writable ? "writable\n" : "read-only\n";
    out += UniversityName.str() + "\n";
    for (const std::string& m : messages) out += m + "\n";
    const bool sent =
        write(pipeEnds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
    _exit(sent ? 0 : 4);
  }
  close(pipeEnds[1]);
  std::string got;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(dir.path().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  EXPECT_EQ(got, "read-only\nВуз 1\n" + ReadOnlyFolderMessage(dir.path()) + "\n");
  EXPECT_EQ(Snapshot(dir.path()), before);
}

}  // namespace
