// Nothing planted or linked in a start folder reaches outside it: the real
// program on a start folder "kurs" beside a folder "outside", with every
// entry of both compared before and after: staging folders and markers left
// by someone else, failed/ as a link, the teacher's files that look like
// temporary ones, folders of the teacher's on another disk, and "Ps" after a
// run killed inside its move-in.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include "shell/launcher.h"
#include "shell/run_stage.h"
#include "shell/state.h"
#include "shell/viewers.h"
#include "tests/shell/batch_run.h"

namespace {

namespace fs = std::filesystem;

// A start folder with its old, compiled document o5a1A (keys, .dvi, set),
// beside a folder of someone else's files.
class StartFolderBeside : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFolder(kurs());
    ASSERT_EQ(Velmora(In(kurs(), {"--answers", "--count", "2"}), kurs(), env_).code, 0);
    for (const char* f : {"victim.txt", "moveme.txt", ".profile", "o5a1A.tex", "o5a1A.log",
                          "otv/otvo5a1A.tex", "marker"}) {
      PutBytes(outside() / f, std::string("someone else's ") + f);
    }
  }
  fs::path kurs() const { return root_.path() / "kurs"; }
  fs::path outside() const { return root_.path() / "outside"; }
  fs::path Stage(const std::string& tail) const {
    return kurs() / (std::string(kStageFolderPrefix) + tail);
  }
  // The teacher's document as a whole: "-" for a file missing.
  std::vector<std::string> Document() const {
    std::vector<std::string> files;
    for (const char* f : {"o5a1A.tex", "otv/otvo5a1A.tex", "otv/OT2o5a1A.tex", "o5a1A.dvi",
                          "dat1/5/1.txt"}) {
      files.push_back(fs::exists(kurs() / f) ? RawBytes(kurs() / f) : "-");
    }
    return files;
  }

  TempDir root_, tools_;
  std::vector<std::string> env_ = FakeLatexEnv(tools_.path());
};

// A gone process's id, for names of runs that were killed.
pid_t GonePid() {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  return gone;
}

TEST_F(StartFolderBeside, APlantedStagingFolderIsObeyedOnlyForTheNamesARunWrites) {
  const fs::path planted = Stage("77aBcD");
  auto link = [](const fs::path& target, const fs::path& at) {
    fs::create_directories(at.parent_path());
    fs::create_symlink(target, at);
  };
  struct Case {
    const char* name;
    std::function<void()> plant;
    std::string said;  // the one line about the planted folder
    bool obeyed;       // a marker that fits: its file goes in
    // Another user's unfinished run that names the document: a run that
    // writes it is refused, naming the folder, rather than run over it.
    std::string blocks = "";
  } cases[] = {
      {"links in the start folder and in the stage",
       [&] {
         link("../outside", kurs() / "share");
         PutBytes(planted / "share/.profile", "echo PWNED");
         link("../../outside", planted / "sub");
         PutBytes(planted / ".move-in",
                  "move\tshare/.profile\nremove\tshare/victim.txt\nmove\tsub/moveme.txt\nremove\tma1.txt\n");
       },
       "оставлена как есть: в ее списке .move-in строка «move\tshare/.profile» не называет файл, "
       "который пишет или удаляет запуск",
       false},
      {"a way up", [&] { PutBytes(planted / ".move-in", "move\t../outside/o5a1A.tex\n"); },
       "строка «move\t../outside/o5a1A.tex» не называет файл", false},
      {"an absolute path",
       [&] { PutBytes(planted / ".move-in", "remove\t" + (outside() / "o5a1A.log").string() + "\n"); },
       "не называет файл, который пишет или удаляет запуск", false},
      {"a teacher's list to remove", [&] { PutBytes(planted / ".move-in", "remove\tma1.txt\n"); },
       "строка «remove\tma1.txt» не называет файл", false},
      {"a staged file that is a link",
       [&] {
         link(outside() / "o5a1A.tex", planted / "o5a1A.tex");
         PutBytes(planted / ".move-in", "move\to5a1A.tex\n");
       },
       "в ней o5a1A.tex - ссылка или не обычный файл", false},
      {"a staged folder that is a link",
       [&] {
         link("../../outside/otv", planted / "otv");
         PutBytes(planted / ".move-in", "move\totv/otvo5a1A.tex\n");
       },
       "в ней otv - ссылка или не папка", false},
      {"a marker that is a link",
       [&] { link("../../outside/marker", planted / ".move-in"); },
       "в ней .move-in: это не обычный файл", false},
      {"the staging folder a link", [&] { link("../outside", planted); },
       "оставлена как есть: это ссылка, а не папка", false},
      {"another user's folder",
       [&] {
         PutBytes(planted / ".move-in", "move\to5a1A.tex\n");
         PutBytes(planted / "o5a1A.tex", "theirs");
         ASSERT_EQ(::chown(planted.c_str(), 4242, 4242), 0);
       },
       "оставлена как есть: она принадлежит другому пользователю (uid 4242)", false,
       " - прерванный запуск другого пользователя (uid 4242): он не закончил перенос своих файлов, "
       "среди них o5a1A.tex"},
      {"a marker that fits (a run killed inside its move-in)",
       [&] {
         PutBytes(planted / "o5a1A.tex", "the killed run's document");
         PutBytes(planted / ".move-in", "move\to5a1A.tex\nremove\to5a1A.dvi\n");
       },
       "Закончен прерванный запуск: на место перенесены o5a1A.tex; удалены o5a1A.dvi", true},
  };
  const auto theirs = Manifest(outside());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(planted);
    fs::remove(kurs() / "share");
    c.plant();
    const auto before = Manifest(kurs());
    // Even a run that is itself refused tidies the folder first.
    const Outcome out = Velmora(In(kurs(), {"--no-latex", "--named", "--students", "нет.txt"}), kurs());
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said(c.said), 1) << out.err;
    EXPECT_EQ(Manifest(outside()), theirs);
    if (c.obeyed) {
      EXPECT_EQ(RawBytes(kurs() / "o5a1A.tex"), "the killed run's document");
      EXPECT_FALSE(fs::exists(kurs() / "o5a1A.dvi"));
      EXPECT_FALSE(fs::exists(planted));
    } else {
      EXPECT_EQ(Manifest(kurs()), before);  // the planted folder too, left as it is
    }
    // Later runs go on beside a folder left alone, and say it again.
    const Outcome next = Velmora(In(kurs(), {"--answers", "--count", "3"}), kurs(), env_);
    EXPECT_EQ(next.code, c.blocks.empty() ? 0 : 2) << next.err;
    if (!c.blocks.empty()) {
      EXPECT_EQ(next.Said("Папка " + planted.string() + c.blocks), 1) << next.err;
    }
    EXPECT_EQ(next.Said(c.said), c.obeyed ? 0 : 1) << next.err;
    EXPECT_EQ(Manifest(outside()), theirs);
    if (fs::is_directory(planted) && !fs::is_symlink(planted)) {
      ::chown(planted.c_str(), 0, 0);
    }
  }
}

TEST_F(StartFolderBeside, FailedAsALinkIsReplacedNeverWrittenThrough) {
  struct Case {
    const char* name;
    fs::path at, target;
  } cases[] = {
      {"failed to outside", "failed", "../outside"},
      {"failed to the start folder", "failed", "."},
      {"failed/otv to outside", "failed/otv", "../../outside/otv"},
  };
  const auto theirs = Manifest(outside());
  int count = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++count;
    fs::remove_all(kurs() / "failed");
    fs::create_directories(kurs() / c.at.parent_path());
    fs::create_symlink(c.target, kurs() / c.at);
    const std::vector<std::string> old = Document();
    // latex missing: the new document is kept aside, in a folder of its own.
    const Outcome refused = Velmora(In(kurs(), {"--answers", "--count", "3"}), kurs(), {"PATH=/nonexistent"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.Said("Документ не заменен"), 1) << refused.err;
    EXPECT_EQ(refused.Said("ссылка " + c.at.string() + " (на " + c.target.string() + ") заменена папкой"), 1)
        << refused.err;
    EXPECT_EQ(Document(), old);
    EXPECT_EQ(Manifest(outside()), theirs);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(kurs() / c.at)));
    EXPECT_TRUE(fs::exists(kurs() / "failed/otv/otvo5a1A.tex"));
    // A compiled run takes the refused copy's place, and the emptied folder goes.
    fs::remove_all(kurs() / "failed");
    fs::create_directories(kurs() / c.at.parent_path());
    fs::create_symlink(c.target, kurs() / c.at);
    const Outcome compiled =
        Velmora(In(kurs(), {"--answers", "--count", std::to_string(count)}), kurs(), env_);
    EXPECT_EQ(compiled.code, 0) << compiled.err;
    EXPECT_EQ(Manifest(outside()), theirs);
    for (const std::string& f : Document()) EXPECT_NE(f, "-");
    EXPECT_NE(Document(), old);
    // Nothing was removed through the link, and the link stays the teacher's.
    EXPECT_TRUE(fs::is_symlink(kurs() / c.at));
  }
  // A refused copy kept and later taken: failed/ does not stay behind empty.
  fs::remove_all(kurs() / "failed");
  ASSERT_EQ(Velmora(In(kurs(), {"--answers"}), kurs(), {"PATH=/nonexistent"}).code, 2);
  ASSERT_TRUE(fs::is_directory(kurs() / "failed/otv"));
  ASSERT_EQ(Velmora(In(kurs(), {"--answers"}), kurs(), env_).code, 0);
  EXPECT_FALSE(fs::exists(kurs() / "failed"));
}

TEST_F(StartFolderBeside, OnlyTheProgramsOwnTemporariesGo) {
  const std::string gone = std::to_string(GonePid());
  // The teacher's files, however much they look like temporary ones.
  const std::vector<fs::path> teachers = {"notes.tmp" + gone, "otv/otvo5a1A.tex.tmp" + gone,
                                          "dat/b_2_2.0.tmp" + gone, "failed/x.tmp" + gone,
                                          "dat1/5/1.txt.tmp" + gone};
  for (const fs::path& f : teachers) PutBytes(kurs() / f, "the teacher's");
  // Ours, of a run that is gone: in the start folder, and through a link.
  const fs::path ours = kurs() / ("dat1/5/.velmora-tmp-" + gone + "-1.txt");
  PutBytes(ours, "half");
  PutBytes(outside() / (".velmora-tmp-" + gone + "-1.txt"), "someone else's");
  fs::create_symlink("../outside", kurs() / "dat2");
  const auto theirs = Manifest(outside());
  const Outcome out = Velmora(In(kurs(), {"--no-latex", "--named", "--students", "нет.txt"}), kurs());
  EXPECT_EQ(out.code, 2);
  EXPECT_FALSE(fs::exists(ours));
  for (const fs::path& f : teachers) EXPECT_EQ(RawBytes(kurs() / f), "the teacher's") << f;
  EXPECT_EQ(Manifest(outside()), theirs);
}

// What the test latex writes as the .dvi of base in the start folder.
std::string Checksum(const fs::path& dir, const std::string& base) {
  TempDir scratch;
  const std::string command = "cd '" + dir.string() + "' && cat " + base + ".tex otv/*" + base +
                              ".tex 2>/dev/null | cksum > '" + (scratch.path() / "sum").string() + "'";
  if (std::system(command.c_str()) != 0) return "";
  return RawBytes(scratch.path() / "sum");
}


TEST_F(StartFolderBeside, TeachersFoldersOnAnotherDiskTakeEveryRunWhole) {
  SmallDisk disk("8m");
  if (!disk.ok()) GTEST_SKIP() << "no tmpfs can be mounted here (the test needs root)";
  struct Case {
    const char* name;
    const char* folder;
    std::vector<std::string> options;
    const char* kept;  // a file of the run that must stand there, new, after each run
  } cases[] = {
      {"keys on another disk", "otv", {"--answers"}, "otv/otvo5a1A.tex"},
      {"the tab's sets on another disk", "dat1", {"--set", "7"}, "dat1/5/7.txt"},
      {"the ticket orders on another disk", "dat", {"--mode", "tickets"}, "dat/b_2_2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path there = disk.path() / c.folder;
    fs::copy(kurs() / c.folder, there, fs::copy_options::recursive);
    fs::remove_all(kurs() / c.folder);
    fs::create_symlink(there, kurs() / c.folder);
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      std::vector<std::string> options = c.options;
      const bool tickets = options[0] == "--mode", answers = options[0] == "--answers";
      const std::string date = std::to_string(run) + " июня 2026г.";
      if (tickets) options.insert(options.end(), {"--date", date});
      if (answers) options.insert(options.end(), {"--count", std::to_string(run + 2)});
      const std::vector<std::string> old = Document();
      const Outcome out = Velmora(In(kurs(), options), kurs(), env_);
      ASSERT_EQ(out.code, 0) << out.err;
      ASSERT_TRUE(fs::exists(kurs() / c.kept));
      if (tickets) {
        EXPECT_NE(RawBytes(kurs() / c.kept).find(ToFileBytes(date)), std::string::npos);
      }
      if (answers) {
        // All new: the .dvi (a checksum of the texts it was made of) fits the
        // document and keys in place.
        EXPECT_NE(Document(), old);
        EXPECT_EQ(RawBytes(kurs() / "o5a1A.dvi"), Checksum(kurs(), "o5a1A"));
      }
      for (const auto& [name, entry] : Manifest(disk.path())) {
        EXPECT_EQ(fs::path(name).filename().string().find(".velmora-"), std::string::npos) << name;
      }
      for (const auto& [name, entry] : Manifest(kurs())) {
        EXPECT_FALSE(name.starts_with(".velmora-")) << name;
      }
    }
    fs::remove(kurs() / c.folder);
    fs::copy(there, kurs() / c.folder, fs::copy_options::recursive);
  }
}

TEST_F(StartFolderBeside, AKillWithTheKeysOnAnotherDiskLeavesTheOldFilesOrTheNew) {
  SmallDisk disk("8m");
  if (!disk.ok()) GTEST_SKIP() << "no tmpfs can be mounted here (the test needs root)";
  fs::copy(kurs() / "otv", disk.path() / "otv", fs::copy_options::recursive);
  fs::remove_all(kurs() / "otv");
  fs::create_symlink(disk.path() / "otv", kurs() / "otv");
  const std::vector<std::string> old = Document();
  const auto begin = std::chrono::steady_clock::now();
  const std::vector<std::string> run = In(kurs(), {"--answers", "--count", "3"});
  std::vector<std::string> now;
  {
    // The new files, from a run let finish, and put back.
    TempDir saved, savedKeys;
    fs::copy(kurs(), saved.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::copy(disk.path() / "otv", savedKeys.path(), fs::copy_options::recursive);
    ASSERT_EQ(Velmora(run, kurs(), env_).code, 0);
    now = Document();
    fs::remove_all(kurs());
    fs::remove_all(disk.path() / "otv");
    fs::copy(saved.path(), kurs(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::copy(savedKeys.path(), disk.path() / "otv", fs::copy_options::recursive);
  }
  const auto runTime = std::chrono::steady_clock::now() - begin;
  ASSERT_EQ(Document(), old);
  std::mt19937 random(101);
  for (int kill = 1; kill <= 12; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t pid = StartVelmora(run, kurs(), tools_.path() / "err", env_);
    std::this_thread::sleep_for(std::uniform_real_distribution<double>(0.3, 1.0)(random) * runTime);
    ::kill(pid, SIGKILL);
    Finish(pid, tools_.path() / "err");
    // The next step in the folder finishes or undoes it.
    EXPECT_EQ(Velmora(In(kurs(), {"--problem", "999", "--no-latex"}), kurs()).code, 2);
    const std::vector<std::string> left = Document();
    EXPECT_TRUE(left == old || left == now);
    for (const fs::path& root : {kurs(), disk.path()}) {
      for (const auto& [name, entry] : Manifest(root)) {
        EXPECT_EQ(fs::path(name).filename().string().find(".velmora-"), std::string::npos) << name;
      }
    }
  }
}

TEST_F(StartFolderBeside, AGroupNoteThatIsALinkIsNamedAsItStandsInTheFolder) {
  ASSERT_EQ(Velmora(In(kurs(), {"--no-latex", "--named"}), kurs()).code, 0);
  fs::remove(kurs() / "dat1/5/ИВТ .grp");
  fs::create_symlink("/dev/zero", kurs() / "dat1/5/ИВТ .grp");
  const Outcome out = Velmora(In(kurs(), {"--no-latex", "--named"}), kurs());
  EXPECT_EQ(out.code, 0);
  EXPECT_EQ(out.Said("Заметка dat1/5/ИВТ .grp о группе, для которой составлен набор, повреждена"), 1)
      << out.err;
}

TEST_F(StartFolderBeside, KeysBehindALinkToADiskNotThereAreRefusedWithNothingChanged) {
  fs::remove_all(kurs() / "otv");
  fs::create_symlink(root_.path() / "usb/otv", kurs() / "otv");
  const auto before = Manifest(kurs());
  const Outcome out = Velmora(In(kurs(), {"--answers", "--count", "3"}), kurs(), env_);
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said((kurs() / "otv").string() + ": ссылка на " + (root_.path() / "usb/otv").string() +
                     ", а такой папки нет (диск или сетевая папка не подключены?)"),
            1)
      << out.err;
  EXPECT_EQ(Manifest(kurs()), before);
  EXPECT_FALSE(fs::exists(root_.path() / "usb"));
}

TEST_F(StartFolderBeside, PsAfterARunKilledInItsMoveInSeesTheNewDocumentWhole) {
  // The next run's files, as a killed run's stage holds them with its
  // marker: its document already in, its keys and .dvi still staged.
  TempDir next;
  fs::copy(kurs(), next.path(), fs::copy_options::recursive);
  ASSERT_EQ(Velmora(In(next.path(), {"--answers", "--count", "5"}), next.path(), env_).code, 0);
  const fs::path stage = Stage("k1lLed");
  std::string marker;
  for (const char* f : {"o5a1A.tex", "otv/otvo5a1A.tex", "otv/OT2o5a1A.tex", "o5a1A.dvi"}) {
    PutBytes(std::string(f) == "o5a1A.tex" ? kurs() / f : stage / f, RawBytes(next.path() / f));
    marker += "move\t" + std::string(f) + "\n";
  }
  PutBytes(stage / ".move-in", marker);
  ResetState();
  OutputBaseName = "o5a1A";
  RecordingLauncher launcher;
  Messages said;
  StartPs(kurs(), launcher, said);
  EXPECT_EQ(said, Messages{"Закончен прерванный запуск: на место перенесены otv/otvo5a1A.tex, "
                           "otv/OT2o5a1A.tex и o5a1A.dvi"});
  for (const char* f : {"o5a1A.tex", "otv/otvo5a1A.tex", "otv/OT2o5a1A.tex", "o5a1A.dvi"}) {
    EXPECT_EQ(RawBytes(kurs() / f), RawBytes(next.path() / f)) << f;
  }
  EXPECT_FALSE(fs::exists(stage));
}

TEST_F(StartFolderBeside, ADateThatTheOrderFileCouldNotKeepIsRefusedWithNothingWritten) {
  const std::string long60k(60000, 'x');
  struct Case {
    std::string date, said;
  } cases[] = {
      {"\x01\x02", "Дата билетов «<знак с кодом 1><знак с кодом 2>»: недопустимый знак с кодом 1"},
      {"5 июня\r", "Дата билетов «5 июня<знак с кодом 13>»: недопустимый знак с кодом 13"},
      {"5 июня\n2026", "Дата билетов «5 июня<знак с кодом 10>2026»: недопустимый знак с кодом 10"},
      {"5 июня\xC2\x85", "Дата билетов «5 июня<знак с кодом 133>»: недопустимый знак с кодом 133"},
      // Invisible, yet no control: said by its code, never quoted as «».
      {"1\u200B июня", "Дата билетов «1<знак с кодом 8203> июня»: Невидимый знак с кодом 8203 нельзя "
                       "записать в кодировке Windows-1251"},
      {"5 июня 😀", "Дата билетов «5 июня 😀»: Символ «😀» нельзя записать в кодировке Windows-1251"},
      {"5 \xE9\xFE\xED\xFF", "Дата билетов «5 ????»: текст не в кодировке UTF-8"},
      {long60k, "Дата билетов «" + std::string(60, 'x') + "…» длиннее 35 знаков (в ней 60000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    for (const bool latex : {false, true}) {
      std::vector<std::string> options = {"--mode", "tickets", "--date", c.date};
      if (!latex) options.push_back("--no-latex");
      const auto before = Manifest(kurs());
      const Outcome out = Velmora(In(kurs(), options), kurs(), env_);
      EXPECT_EQ(out.code, 2);
      EXPECT_EQ(out.Said(c.said), 1) << out.err;
      EXPECT_LT(out.err.size(), 1000u);
      EXPECT_EQ(Manifest(kurs()), before);
    }
  }
  // The order file still reads: the next ticket run with a sound date goes.
  EXPECT_EQ(Velmora(In(kurs(), {"--mode", "tickets", "--date", "7 июня"}), kurs(), env_).code, 0);
}

}  // namespace
