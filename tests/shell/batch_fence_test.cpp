// velmora --batch with careless and hostile input: names that must print as
// typed, the start folder as the window has it, and the refusals that leave
// every file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "shell/bounded.h"
#include "tests/shell/batch_run.h"

namespace {

namespace fs = std::filesystem;

TEST(BatchFenceTest, HostileNamesPrintAsTypedAndTouchNothing) {
  TempDir work, outside;
  StartFolder(work.path());
  PutBytes(outside.path() / "secret.txt", "SECRET-7f3a\n");
  const std::vector<std::string> names = {
      "Ли_Вэй",
      "O'Neil & Co",
      "100% {x}",
      "\\input{" + (outside.path() / "secret.txt").string() + "}",
      "\\immediate\\openout5=TM_Book.txt\\immediate\\write5{x}\\immediate\\closeout5",
      "\\def\\x{\\x}\\x"};
  std::string list = "ИВТ 21\n";
  for (const std::string& n : names) list += n + "\n";
  PutText(work.path() / "gr.txt", list);
  const std::string settings = RawBytes(work.path() / "TM_Book.txt");

  const Outcome out = Velmora(
      {"--dir", work.path().string(), "--named", "--answers", "--tab", "1", "--problem", "5"},
      outside.path());
  ASSERT_EQ(out.code, 0) << out.err;
  const fs::path base = work.path() / "o5aIVT_21A";
  EXPECT_EQ(RawBytes(work.path() / "TM_Book.txt"), settings);
  // The log names every file latex read (its lines broken at 79 characters).
  std::string log = RawBytes(base.string() + ".log");
  std::erase(log, '\n');
  EXPECT_NE(log.find("(./o5aIVT_21A.tex"), std::string::npos);
  EXPECT_EQ(log.find("(" + (outside.path() / "secret.txt").string()), std::string::npos);
  EXPECT_EQ(log.find("SECRET"), std::string::npos);
  EXPECT_EQ(RawBytes(base.string() + ".dvi").find("SECRET"), std::string::npos);
  EXPECT_FALSE(fs::exists(base.string() + ".aux"));

  // The characters set in the dvi (T2A puts ASCII and А..я where Windows-1251
  // has them): each name, blanks aside, in its box and in its answer row.
  const fs::path dvitype = work.path() / "dvitype.txt";
  SpawnRequest dump;
  dump.argv = {"sh", "-c", "dvitype \"$0\" > \"$1\"", base.string() + ".dvi", dvitype.string()};
  ASSERT_EQ(WaitStatus(SpawnProcess(dump).pid), 0);
  std::string set;
  std::istringstream lines(RawBytes(dvitype));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    const std::string op = line.substr(colon + 2);
    if (op.starts_with("setchar")) set += static_cast<char>(std::stoi(op.substr(7)));
    if (op.starts_with("set1 ")) set += static_cast<char>(std::stoi(op.substr(5)));
  }
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    std::string typed = Utf8ToCp1251(CutChars(n, 65));  // a student line holds 65
    std::erase(typed, ' ');
    std::size_t first = set.find(typed);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(set.find(typed, first + 1), std::string::npos);
  }
}

TEST(BatchFenceTest, DirFromAnotherFolderIsTheRunInsideIt) {
  TempDir work, caller;
  StartFolder(work.path());
  // Another class's list where the caller stands must not be taken.
  PutText(caller.path() / "gr.txt", "ИВТ 22\nСидоров С.С.\n");
  const std::vector<std::string> options = {"--named", "--answers", "--no-latex"};

  std::vector<std::string> outsideRun = {"--dir", work.path().string()};
  outsideRun.insert(outsideRun.end(), options.begin(), options.end());
  Outcome out = Velmora(outsideRun, caller.path());
  ASSERT_EQ(out.code, 0) << out.err;
  const auto fromOutside = Files(work.path());
  EXPECT_NE(work.Read("o5aIVT_21A.tex").find("Петров П.П."), std::string::npos);

  out = Velmora(options, work.path());
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(Files(work.path()), fromOutside);
}

TEST(BatchFenceTest, RefusalsSayWhatAndWhereAndChangeNoFile) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::vector<std::string> options;
    std::string message;  // "{dir}" stands for the start folder
  } cases[] = {
      {"a folder for the set file",
       [](const fs::path& d) { fs::create_directories(d / "dat1/5/12.txt"); },
       {"--set", "12"},
       "{dir}/dat1/5/12.txt: это папка, а не файл"},
      {"a folder for the ticket order",
       [](const fs::path& d) {
         fs::remove(d / "dat/b_2_2.0");
         fs::create_directories(d / "dat/b_2_2.0");
       },
       {"--mode", "tickets"},
       "dat/b_2_2.0: это папка, а не файл"},
      {"no folder for the ticket order",
       [](const fs::path& d) {
         fs::remove_all(d / "dat");
         PutBytes(d / "dat", "a file\r\n");
       },
       {"--mode", "tickets"},
       "Не удается создать файл {dir}/dat/b_2_2.0"},
      {"a name outside Windows-1251",
       [](const fs::path& d) { PutBytes(d / "gr.txt", "ИВТ 21\nИванов И.И.\nMüller\n"); },
       {"--named"},
       "{dir}/gr.txt:3: Символ «ü» нельзя записать в кодировке Windows-1251"},
      {"a university outside Windows-1251",
       [](const fs::path& d) { PutBytes(d / "vuz.txt", "Первый\nŁódź University\n"); },
       {"--mode", "tickets"},
       "vuz.txt:2: Символ «Ł» нельзя записать в кодировке Windows-1251"},
      {"a question outside Windows-1251",
       [](const fs::path& d) { PutBytes(d / "ma1.txt", "Über den Grenzwert\n2\n"); },
       {"--mode", "tickets"},
       "ma1.txt:1: Символ «Ü» нельзя записать в кодировке Windows-1251"},
      {"a colloquium question outside Windows-1251",
       [](const fs::path& d) { PutBytes(d / "q.txt", "Вопрос\n###\nŁukasz\n***\n"); },
       {"--mode", "colloquium", "--questions", "{dir}/q.txt"},
       "{dir}/q.txt:3: Символ «Ł» нельзя записать в кодировке Windows-1251"},
      {"a named run with a list that is not there",
       [](const fs::path&) {},
       {"--named", "--students", "{dir}/none.txt"},
       "Не удается прочитать список студентов {dir}/none.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir work;
    StartFolder(work.path());
    c.spoil(work.path());
    ExpectRefused(work.path(), c.options, c.message);
  }
}

TEST(BatchFenceTest, AnUnreadableListIsOnlyANoteForARunThatIsNotNamed) {
  TempDir work;
  StartFolder(work.path());
  const std::string missing = (work.path() / "none.txt").string();
  const Outcome out =
      Velmora({"--dir", work.path().string(), "--no-latex", "--students", missing}, work.path());
  EXPECT_EQ(out.code, 0);
  EXPECT_EQ(out.Said("Не удается прочитать список студентов " + missing), 1) << out.err;
  EXPECT_TRUE(fs::exists(work.path() / "5a1A.tex"));
}

TEST(BatchFenceTest, LatexPastItsTimeLimitIsEndedAndTheRunRefused) {
  TempDir work;
  StartFolder(work.path());
  // Exam questions are LaTeX by design; one that never ends meets the limit
  // (long enough for latex to open its log on a loaded machine).
  PutText(work.path() / "ma1.txt", "\\def\\x{\\x}\\x\n2\n");
  const Outcome out = Velmora({"--dir", work.path().string(), "--mode", "tickets"}, work.path(),
                              {"VELMORA_LATEX_TIMEOUT=3"});
  EXPECT_EQ(out.code, 2);
  // The log is kept with the refused document; no document of the folder changed.
  EXPECT_EQ(out.Said("latex не закончил работу за 3 с и остановлен; см. " +
                     (work.path() / "failed/mathA.log").string()),
            1)
      << out.err;
  EXPECT_FALSE(fs::exists(work.path() / "mathA.tex"));
}

}  // namespace
