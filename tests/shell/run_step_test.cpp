// A run is one step: the real program on start folders, with every entry of
// the folder (type, permissions, link target, bytes) compared before and
// after: runs started together, latex failing, stopped or missing, runs
// killed at any point, links where outputs go, inputs that are not what
// they claim, a full disk and a folder that cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "shell/folder_lock.h"
#include "shell/group_guard.h"
#include "tests/shell/batch_run.h"

namespace {

namespace fs = std::filesystem;

// What a killed or refused run may leave: staging folders, temporary files.
std::vector<std::string> Leftovers(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    const std::size_t tmp = name.rfind(".tmp");
    const bool temporary = tmp != std::string::npos && tmp + 4 < name.size() &&
                           name.find_first_not_of("0123456789", tmp + 4) == std::string::npos;
    if (name.starts_with(".velmora-") || temporary) found.push_back(name);
  }
  return found;
}

// The document o5a1A, its keys, its .dvi and its set: "-" for one missing.
std::vector<std::string> Documents(const fs::path& dir) {
  std::vector<std::string> files;
  for (const char* f : {"o5a1A.tex", "otv/otvo5a1A.tex", "otv/OT2o5a1A.tex", "o5a1A.dvi",
                        "dat1/5/1.txt"}) {
    files.push_back(fs::exists(dir / f) ? RawBytes(dir / f) : "-");
  }
  return files;
}

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Two runs started together in dir; their outcomes in order.
std::pair<Outcome, Outcome> Together(const fs::path& dir, const std::vector<std::string>& a,
                                     const std::vector<std::string>& b, const fs::path& scratch) {
  const pid_t first = StartVelmora(a, dir, scratch / "a.err");
  const pid_t second = StartVelmora(b, dir, scratch / "b.err");
  return {Finish(first, scratch / "a.err"), Finish(second, scratch / "b.err")};
}

TEST(RunStepTest, TwoGroupsStartedTogetherNeverLoseADocument) {
  TempDir work, scratch;
  const fs::path dir = work.path();
  StartFolder(dir);
  // Both groups' documents are named o5aIVT-21A.tex.
  PutText(dir / "a.txt", "ИВТ-21 а\nИванов И.И.\nПетров П.П.\n");
  PutText(dir / "b.txt", "ИВТ-21 б\nСидоров С.С.\n");
  auto run = [&](const char* list) {
    return In(dir, {"--no-latex", "--named", "--answers", "--students", (dir / list).string()});
  };
  for (int pair = 1; pair <= 50; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    for (const char* f : {"o5aIVT-21A.tex", "otv/otvo5aIVT-21A.tex", "otv/OT2o5aIVT-21A.tex"}) {
      fs::remove(dir / f);
    }
    const auto [a, b] = Together(dir, run("a.txt"), run("b.txt"), scratch.path());
    // One writes its document; the other finds it and is refused, unasked
    // to replace another group's.
    ASSERT_NE(a.code == 0, b.code == 0) << a.err << b.err;
    const bool aWrote = a.code == 0;
    const Outcome& refused = aWrote ? b : a;
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.Said("написаны для группы"), 1) << refused.err;
    EXPECT_NE(work.Read("o5aIVT-21A.tex").find(GroupMarkLine(aWrote ? "ИВТ-21 а" : "ИВТ-21 б")),
              std::string::npos);
    const std::string key = work.Read("otv/otvo5aIVT-21A.tex");
    EXPECT_NE(key.find(aWrote ? "Петров П.П." : "Сидоров С.С."), std::string::npos);
    EXPECT_EQ(key.find(aWrote ? "Сидоров" : "Петров"), std::string::npos);
    EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
  }
}

TEST(RunStepTest, RunsSharingASetOrAnOrderKeepTheOneTheirDocumentsCameFrom) {
  TempDir scratch;
  // Groups whose names begin alike share the set dat1/5/ИВТ-.txt.
  for (int pair = 1; pair <= 10; ++pair) {
    SCOPED_TRACE("named pair " + std::to_string(pair));
    TempDir work;
    const fs::path dir = work.path();
    StartFolder(dir);
    PutText(dir / "x.txt", "ИВТ-21\nИванов И.И.\nПетров П.П.\n");
    PutText(dir / "y.txt", "ИВТ-22\nСидоров С.С.\nКузнецов К.К.\n");
    auto run = [&](const char* list) {
      return In(dir, {"--no-latex", "--named", "--students", (dir / list).string()});
    };
    const auto [x, y] = Together(dir, run("x.txt"), run("y.txt"), scratch.path());
    ASSERT_EQ(x.code, 0) << x.err;
    ASSERT_EQ(y.code, 0) << y.err;
    // Each document is what the kept set gives.
    for (const auto& [list, document] : {std::pair{"x.txt", "o5aIVT-21A.tex"},
                                         std::pair{"y.txt", "o5aIVT-22A.tex"}}) {
      const std::string written = RawBytes(dir / document);
      ASSERT_EQ(Velmora(run(list), dir).code, 0);
      EXPECT_EQ(RawBytes(dir / document), written) << document;
    }
  }
  // Tickets with two dates: the order file keeps the date its tickets print.
  for (int pair = 1; pair <= 6; ++pair) {
    SCOPED_TRACE("ticket pair " + std::to_string(pair));
    TempDir work;
    const fs::path dir = work.path();
    StartFolder(dir);
    fs::remove(dir / "dat/b_2_2.0");  // both draw an order
    auto run = [&](const char* date) {
      return In(dir, {"--no-latex", "--mode", "tickets", "--count", "4", "--date", date});
    };
    const auto [a, b] = Together(dir, run("1 июня 2026г."), run("2 июня 2026г."), scratch.path());
    ASSERT_EQ(a.code, 0) << a.err;
    ASSERT_EQ(b.code, 0) << b.err;
    const std::string order = work.Read("dat/b_2_2.0");
    const std::string date = order.substr(order.rfind('\n', order.size() - 2) + 1);
    const std::string tickets = RawBytes(dir / "mathA.tex");
    EXPECT_NE(work.Read("mathA.tex").find(" \\hfill " + date.substr(0, date.size() - 1)),
              std::string::npos);
    ASSERT_EQ(Velmora(run(date.substr(0, date.size() - 1).c_str()), dir).code, 0);
    EXPECT_EQ(RawBytes(dir / "mathA.tex"), tickets);
  }
}

TEST(RunStepTest, LatexFailingStoppedOrMissingLeavesThePreviousFiles) {
  TempDir work, tools;
  const fs::path dir = work.path();
  StartFolder(dir);
  ASSERT_EQ(Velmora(In(dir, {"--answers", "--count", "2"}), dir, FakeLatexEnv(tools.path())).code,
            0);
  ASSERT_TRUE(fs::exists(dir / "o5a1A.dvi"));
  const auto before = Manifest(dir);
  struct Case {
    const char* name;
    std::vector<std::string> env;
    std::string said;
    bool log;
  } cases[] = {
      {"latex fails", FakeLatexEnv(tools.path(), "fail"),
       "latex завершился с ошибкой: «Undefined control sequence.» (строка 5 файла " +
           (dir / "failed/o5a1A.tex").string() + "); см. " + (dir / "failed/o5a1A.log").string(),
       true},
      // Ended from outside before it wrote a log: no log is named.
      {"latex killed", FakeLatexEnv(tools.path(), "killed"),
       "latex прерван извне (сигнал 9) и не закончил документ; запустите еще раз. Документ не "
       "заменен",
       false},
      {"latex stopped at its time limit",
       Plus(FakeLatexEnv(tools.path(), "hang"), {"VELMORA_LATEX_TIMEOUT=1"}),
       "latex не закончил работу за 1 с и остановлен; см. " + (dir / "failed/o5a1A.log").string(),
       true},
      {"latex missing", {"PATH=/nonexistent"}, "Не найдена программа latex", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "failed");
    const Outcome out = Velmora(In(dir, {"--answers", "--count", "3"}), dir, c.env);
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said(c.said), 1) << out.err;
    EXPECT_EQ(out.Said("Документ не заменен: прежние o5a1A.tex, его ответы и o5a1A.dvi остались "
                       "как были; новый документ, который latex не принял, сохранен в " +
                       (dir / "failed/o5a1A.tex").string()),
              1)
        << out.err;
    EXPECT_EQ(OutsideFailed(Manifest(dir)), OutsideFailed(before));
    // Kept aside: the refused document with its keys (its log when latex wrote one).
    EXPECT_NE(RawBytes(dir / "failed/o5a1A.tex"), RawBytes(dir / "o5a1A.tex"));
    EXPECT_TRUE(fs::exists(dir / "failed/otv/otvo5a1A.tex"));
    EXPECT_EQ(fs::exists(dir / "failed/o5a1A.log"), c.log);
    EXPECT_FALSE(fs::exists(dir / "failed/o5a1A.dvi"));
    EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
  }
  // A compiled run later takes its place, and the refused copy goes.
  ASSERT_EQ(Velmora(In(dir, {"--answers", "--count", "3"}), dir, FakeLatexEnv(tools.path())).code,
            0);
  EXPECT_FALSE(fs::exists(dir / "failed/o5a1A.tex"));
}

TEST(RunStepTest, AKillAtAnyPointLeavesTheOldFilesOrTheNew) {
  std::mt19937 random(90);
  for (const bool latex : {true, false}) {
    SCOPED_TRACE(latex ? "with latex" : "without latex");
    TempDir base, reference, tools, scratch;
    const std::vector<std::string> env = FakeLatexEnv(tools.path());
    StartFolder(base.path());
    // The old files: a compiled document, its keys, its .dvi and its set.
    ASSERT_EQ(Velmora(In(base.path(), {"--answers", "--count", "2"}), base.path(), env).code, 0);
    auto newRun = [&](const fs::path& dir) {
      return In(dir, latex ? std::vector<std::string>{"--answers", "--count", "3"}
                           : std::vector<std::string>{"--answers", "--count", "3", "--no-latex"});
    };
    fs::copy(base.path(), reference.path(), fs::copy_options::recursive);
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(Velmora(newRun(reference.path()), reference.path(), env).code, 0);
    const auto runTime = std::chrono::steady_clock::now() - begin;
    const std::vector<std::string> old = Documents(base.path()), now = Documents(reference.path());
    ASSERT_NE(old, now);
    for (int kill = 1; kill <= 15; ++kill) {
      SCOPED_TRACE("kill " + std::to_string(kill));
      TempDir work;
      fs::copy(base.path(), work.path(), fs::copy_options::recursive);
      const pid_t run = StartVelmora(newRun(work.path()), work.path(), scratch.path() / "err", env);
      // Anywhere in the run, and every other time near its end, where the
      // files go in.
      const double share = std::uniform_real_distribution<double>(kill % 2 ? 0.0 : 0.85, 1.0)(random);
      std::this_thread::sleep_for(share * runTime);
      ::kill(run, SIGKILL);
      Finish(run, scratch.path() / "err");
      // The next run in the folder (here one refused for its problem) first
      // finishes or undoes what the killed one left.
      EXPECT_EQ(Velmora(In(work.path(), {"--problem", "999", "--no-latex"}), work.path()).code, 2);
      const std::vector<std::string> left = Documents(work.path());
      EXPECT_TRUE(left == old || left == now);
      EXPECT_EQ(Leftovers(work.path()), std::vector<std::string>{});
    }
  }
}

TEST(RunStepTest, LinksAtTheDviAndTheLogAreReplacedNotWrittenThrough) {
  TempDir work, outside, tools;
  const fs::path dir = work.path();
  StartFolder(dir);
  PutBytes(outside.path() / "mine.dvi", "the teacher's own dvi");
  PutBytes(outside.path() / "mine.log", "the teacher's own log");
  auto link = [&] {
    for (const char* ext : {".dvi", ".log"}) {
      fs::remove(dir / ("5a1A" + std::string(ext)));
      fs::create_symlink(outside.path() / ("mine" + std::string(ext)), dir / ("5a1A" + std::string(ext)));
    }
  };
  const auto theirs = Manifest(outside.path());
  link();
  ASSERT_EQ(Velmora(In(dir, {}), dir, FakeLatexEnv(tools.path())).code, 0);
  EXPECT_EQ(Manifest(outside.path()), theirs);
  EXPECT_FALSE(fs::is_symlink(dir / "5a1A.dvi"));
  EXPECT_NE(RawBytes(dir / "5a1A.dvi"), "");
  // Without latex the links go as a stale .dvi does, and what they point to stays.
  link();
  const Outcome out = Velmora(In(dir, {"--no-latex", "--count", "3"}), dir);
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(out.Said("Удалены 5a1A.dvi и 5a1A.log прежнего документа: latex не запускался"), 1)
      << out.err;
  EXPECT_FALSE(fs::exists(dir / "5a1A.dvi") || fs::is_symlink(dir / "5a1A.dvi"));
  EXPECT_EQ(Manifest(outside.path()), theirs);
}

TEST(RunStepTest, InputsThatAreNotWhatTheyClaimAreRefusedAndChangeNothing) {
  const std::vector<std::string> tickets = {"--mode", "tickets"};
  const std::vector<std::string> colloquium = {"--mode", "colloquium", "--questions", "{dir}/q.txt"};
  const std::string thirtySix(36, '1');
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::vector<std::string> options;
    std::string said;  // "{dir}" stands for the start folder
  } cases[] = {
      {"a FIFO for a question list", [](const fs::path& d) {
         fs::remove(d / "ma1.txt");
         mkfifo((d / "ma1.txt").c_str(), 0644);
       },
       tickets, "ma1.txt: это канал (FIFO), а не файл"},
      {"a FIFO for the settings", [](const fs::path& d) {
         fs::remove(d / "TM_Book.txt");
         mkfifo((d / "TM_Book.txt").c_str(), 0644);
       },
       {}, "Файл настроек TM_Book.txt не прочитан: TM_Book.txt: это канал (FIFO), а не файл"},
      {"a FIFO for the student list", [](const fs::path& d) {
         fs::remove(d / "gr.txt");
         mkfifo((d / "gr.txt").c_str(), 0644);
       },
       {"--named"}, "TM_Book.txt:11: Не удается прочитать список студентов {dir}/gr.txt: это канал"},
      {"a link to /dev/zero for the colloquium list",
       [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "q.txt"); }, colloquium,
       "{dir}/q.txt: это устройство, а не файл"},
      {"a set file of 10 MB", [](const fs::path& d) {
         PutBytes(d / "dat1/5/1.txt", std::string(10u << 20, '1'));
       },
       {}, "{dir}/dat1/5/1.txt: файл слишком велик (10485760 байт, а допускается не больше 64 КБ)"},
      {"a question list of 2 MB",
       [](const fs::path& d) { PutBytes(d / "ma1.txt", std::string(2u << 20, 'x')); }, tickets,
       "ma1.txt: файл слишком велик (2097152 байт, а допускается не больше 1 МБ)"},
      {"a list that is a link to a share not mounted", [](const fs::path& d) {
         fs::remove(d / "kaf.txt");
         fs::create_symlink(d / "share/kaf.txt", d / "kaf.txt");
       },
       tickets, "kaf.txt: ссылка на {dir}/share/kaf.txt, а такого файла нет"},
      {"a NUL in a colloquium question",
       [](const fs::path& d) { PutBytes(d / "q.txt", std::string("A\r\n###\r\nB\0C\r\n***\r\n", 18)); },
       colloquium, "{dir}/q.txt:3: управляющий знак с кодом 0"},
      {"an empty colloquium list", [](const fs::path& d) { PutBytes(d / "q.txt", "\r\n"); },
       colloquium, "Коллоквиум: в списке {dir}/q.txt нет ни одного вопроса"},
      {"an empty student list", [](const fs::path& d) { PutBytes(d / "gr.txt", ""); },
       {"--named"}, "Именные задания: список студентов {dir}/gr.txt пуст"},
      {"an order date the tickets cannot print", [](const fs::path& d) {
         std::string order = RawBytes(d / "dat/b_2_2.0");
         order = order.substr(0, order.rfind('\n', order.size() - 3) + 1) + "1 июня 🎓\r\n";
         PutBytes(d / "dat/b_2_2.0", order);
       },
       tickets, "dat/b_2_2.0:3: Символ «🎓» нельзя записать в кодировке Windows-1251"},
      {"a date longer than a ticket prints", [](const fs::path&) {},
       Plus(tickets, {"--date", thirtySix}),
       "Дата билетов «" + thirtySix + "» длиннее 35 знаков (в ней 36)"},
      {"a damaged question list before any order is drawn", [](const fs::path& d) {
         fs::remove(d / "dat/b_2_2.0");
         PutBytes(d / "ma1.txt", std::string("A\0B\r\nC\r\n", 7));
       },
       tickets, "ma1.txt:1: управляющий знак с кодом 0"},
      {"a question too long for latex",
       [](const fs::path& d) { PutBytes(d / "ma1.txt", std::string(100001, 'x') + "\r\nB\r\n"); },
       tickets, "ma1.txt:1: вопрос длиннее 100000 знаков (в нем 100001)"},
  };
  // A start folder with the documents of earlier runs, copied for each case.
  TempDir earlier;
  StartFolder(earlier.path());
  ASSERT_EQ(Velmora(In(earlier.path(), {"--no-latex"}), earlier.path()).code, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir work;
    fs::copy(earlier.path(), work.path(), fs::copy_options::recursive);
    c.spoil(work.path());
    ExpectRefused(work.path(), c.options, c.said);
  }
}

TEST(RunStepTest, AnOrderFileInUtf8AndADamagedGroupNoteAreTakenAsTheyCan) {
  TempDir work;
  const fs::path dir = work.path();
  StartFolder(dir);
  // The order as a Linux editor saves it after the date was edited.
  const std::string order = Cp1251ToUtf8(RawBytes(dir / "dat/b_2_2.0"));
  PutBytes(dir / "dat/b_2_2.0", order);
  Outcome out = Velmora(In(dir, {"--no-latex", "--mode", "tickets"}), dir);
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_NE(work.Read("mathA.tex").find(" \\hfill 1 июня 2026г. "), std::string::npos);
  // Saved as the window saves it, still in UTF-8.
  EXPECT_NE(RawBytes(dir / "dat/b_2_2.0").find("   1\r\n1 июня 2026г.\r\n"), std::string::npos);
  out = Velmora(In(dir, {"--no-latex", "--mode", "tickets", "--date", "2 июня 2026г."}), dir);
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_NE(RawBytes(dir / "dat/b_2_2.0").find("\r\n2 июня 2026г.\r\n"), std::string::npos);

  // A note of the group that drew a set, damaged: a line that says so, and the run goes on.
  ASSERT_EQ(Velmora(In(dir, {"--no-latex", "--named"}), dir).code, 0);
  PutBytes(dir / "dat1/5/ИВТ .grp", std::string(10u << 20, 'z'));
  out = Velmora(In(dir, {"--no-latex", "--named"}), dir);
  EXPECT_EQ(out.code, 0);
  EXPECT_EQ(out.Said("Заметка dat1/5/ИВТ .grp о группе, для которой составлен набор, повреждена и "
                     "не учтена"),
            1)
      << out.err;
  EXPECT_LT(out.err.size(), 1000u);
}


TEST(RunStepTest, AFullDiskAndAFolderThatCannotBeWrittenAreSaidAndChangeNothing) {
  SmallDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const fs::path dir = disk.path() / "start";
  StartFolder(dir);
  ASSERT_EQ(Velmora(In(dir, {"--no-latex", "--answers", "--count", "2"}), dir).code, 0);
  const std::vector<std::string> run = In(dir, {"--no-latex", "--answers", "--count", "34"});
  {
    // Full: a filler takes every block left.
    std::ofstream filler(disk.path() / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  auto before = Manifest(dir);
  Outcome out = Velmora(run, dir);
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said("На диске нет места: файл " + dir.string() + "/"), 1) << out.err;
  EXPECT_EQ(out.Said(" не записан. Освободите место на диске и запустите еще раз"), 1) << out.err;
  EXPECT_EQ(out.Said(".velmora-run-"), 0) << out.err;  // the teacher's file, not the staged one
  EXPECT_EQ(Manifest(dir), before);
  fs::remove(disk.path() / "filler");

  // latex works on the ordinary disk, the start folder is on this small one:
  // a .dvi larger than the room left is copied across beside its place and
  // stops there; one that fits comes across whole.
  TempDir tools;
  const std::vector<std::string> compiled = In(dir, {"--answers", "--count", "2"});
  out = Velmora(compiled, dir, FakeLatexEnv(tools.path(), "big"));
  EXPECT_EQ(out.code, 2);
  // Said of the teacher's file, not of the staging folder's copy, and as a
  // full disk, not as latex's refusal.
  EXPECT_EQ(out.Said("На диске нет места: файл " + (dir / "o5a1A.dvi").string() + " не записан"), 1)
      << out.err;
  EXPECT_EQ(out.Said("новый документ сохранен в " + (dir / "failed/o5a1A.tex").string()), 1)
      << out.err;
  EXPECT_EQ(OutsideFailed(Manifest(dir)), OutsideFailed(before));
  ASSERT_EQ(Velmora(compiled, dir, FakeLatexEnv(tools.path())).code, 0);
  EXPECT_NE(RawBytes(dir / "o5a1A.dvi").find(' '), std::string::npos);  // the checksum line
  before = Manifest(dir);

  ASSERT_TRUE(disk.ReadOnly(true));
  out = Velmora(run, dir);
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said("Папка " + dir.string() +
                     " недоступна для записи: диск подключен только для чтения"),
            1)
      << out.err;
  EXPECT_EQ(Manifest(dir), before);
  ASSERT_TRUE(disk.ReadOnly(false));

  // A folder the teacher may not write to (immutable: not even root may).
  if (std::system(("chattr +i '" + dir.string() + "' 2>/dev/null").c_str()) == 0) {
    out = Velmora(run, dir);
    std::system(("chattr -i '" + dir.string() + "'").c_str());
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said("Папка " + dir.string() + " защищена от изменения (chattr +i): запуск не может "
                       "записать в ней свои файлы"),
              1)
        << out.err;
    EXPECT_EQ(Manifest(dir), before);
  }
}

TEST(RunStepTest, ARunWaitsForAnotherInItsFolderAndIsThenRefused) {
  TempDir work;
  const fs::path dir = work.path();
  StartFolder(dir);
  const auto before = Manifest(dir);
  const StartFolderLock other = StartFolderLock::Take(dir);
  const auto begin = std::chrono::steady_clock::now();
  const Outcome out = Velmora(In(dir, {"--no-latex"}), dir);
  EXPECT_GE(std::chrono::steady_clock::now() - begin, kFolderLockWait);
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said("velmora: В папке " + dir.string() + " уже работает другой запуск Velmora"), 1)
      << out.err;
  EXPECT_EQ(Manifest(dir), before);
}

}  // namespace
