// Start folders and answer folders that several teachers or several start
// folders share: the real program, run as two users of one group where the
// test is root, killed at each final rename of a run (strace stops it there),
// with every entry of the folders compared before and after: a half-done run
// never lands over a newer one, a file the user may not replace refuses the
// run before anything changes, two start folders sharing one otv take turns,
// and neither failed/, a --dir link turned mid-run nor a killed check leave
// anything where it does not belong.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "shell/run_stage.h"
#include "tests/shell/batch_run.h"

namespace {

namespace fs = std::filesystem;

// Two teachers of one group (ids no account needs to have).
constexpr gid_t kGroup = 4200;
constexpr uid_t kTeacher1 = 4201, kTeacher2 = 4202;

bool Root() { return ::geteuid() == 0; }

bool HaveStrace() { return std::system("strace -V >/dev/null 2>&1") == 0; }

// velmora --batch with options in cwd as user uid (0: as we are), with env
// in place of ours; killAt > 0 ends it by SIGKILL on entering its killAt-th
// call of killOn, by default the renames of files into their places
// (renameat: the final renames of a move-in; the stage's own files go in by
// rename). killed says whether it was.
Outcome RunAs(uid_t uid, const std::vector<std::string>& options, const fs::path& cwd,
              const std::vector<std::string>& env, int killAt = 0, bool* killed = nullptr,
              const std::string& killOn = "renameat,renameat2") {
  std::vector<std::string> args;
  if (killAt > 0) {
    args = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + killOn,
            "-e", "inject=" + killOn + ":signal=KILL:when=" + std::to_string(killAt)};
  }
  args.insert(args.end(), {VELMORA_BINARY, "--batch"});
  args.insert(args.end(), options.begin(), options.end());
  std::vector<std::string> environment = WithEnv(env);
  TempDir scratch;
  ::chmod(scratch.path().c_str(), 0777);
  const fs::path errFile = scratch.path() / "err";
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    // strace's own words go to the file too, should it fail.
    ::dup2(err, 2);
    if (::chdir(cwd.c_str()) != 0) _exit(126);
    ::umask(002);
    if (uid != 0) {
      const gid_t groups[] = {kGroup};
      if (::setgroups(1, groups) != 0 || ::setresgid(kGroup, kGroup, kGroup) != 0 ||
          ::setresuid(uid, uid, uid) != 0) {
        _exit(125);
      }
    }
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    ::execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  Outcome out;
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  out.err = RawBytes(errFile);
  // strace ends with the status of the program it ran: 128 + 9 for a kill.
  if (killed) *killed = out.code == 128 + SIGKILL || out.code == -1;
  return out;
}

// The document o5a1A (or base) as a whole: "-" for a file missing.
std::vector<std::string> Document(const fs::path& dir, const std::string& base = "o5a1A") {
  std::vector<std::string> files;
  for (const std::string& f : {base + ".tex", "otv/otv" + base + ".tex", "otv/OT2" + base + ".tex",
                               base + ".dvi"}) {
    files.push_back(fs::exists(dir / f) ? RawBytes(dir / f) : "-");
  }
  return files;
}

// The staging folders and temporary files under root.
std::vector<std::string> Leftovers(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.path().filename().string().starts_with(".velmora-")) found.push_back(e.path().string());
  }
  return found;
}

// The staging folder in dir ("" when none).
fs::path StageIn(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().starts_with(kStageFolderPrefix)) return e.path();
  }
  return {};
}

// A fake latex every user may run.
std::vector<std::string> SharedLatex(const fs::path& tools) {
  std::vector<std::string> env = FakeLatexEnv(tools);
  ::chmod(tools.c_str(), 0755);
  ::chmod((tools / "latex").c_str(), 0755);
  return env;
}

// The options of the runs: the old document, a newer one, and the newest.
const std::vector<std::string> kOld = {"--answers", "--count", "2"};
const std::vector<std::string> kNew = {"--answers", "--count", "3"};
const std::vector<std::string> kNewest = {"--answers", "--count", "4"};
// A run refused for its problem: it only tidies the folder first.
const std::vector<std::string> kTidy = {"--problem", "999", "--no-latex"};

// Copies folder from into a new folder to, owners and modes kept.
void CopyAll(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  ASSERT_EQ(std::system(("cp -a '" + from.string() + "/.' '" + to.string() + "/'").c_str()), 0);
}

class SharedFolders : public ::testing::Test {
 protected:
  void SetUp() override { ::chmod(root_.path().c_str(), 0755); }
  fs::path Path(const std::string& name) const { return root_.path() / name; }
  // The document that run (options) writes in a copy of base, as a whole.
  std::vector<std::string> Reference(const fs::path& base, const std::vector<std::string>& options) {
    const fs::path copy = Path("reference");
    fs::remove_all(copy);
    CopyAll(base, copy);
    EXPECT_EQ(RunAs(0, In(copy, options), copy, env_).code, 0);
    return Document(copy);
  }

  // The environment of a latex that first runs shellLine (what happens
  // elsewhere while the run works), then compiles.
  std::vector<std::string> LatexThatFirst(const std::string& shellLine) {
    PutBytes(midRun_.path() / "latex", "#!/bin/sh\n" + shellLine + "\nexec '" +
                                           (tools_.path() / "latex").string() + "' \"$@\"\n");
    ::chmod((midRun_.path() / "latex").c_str(), 0755);
    return {"PATH=" + midRun_.path().string() + ":" + std::getenv("PATH")};
  }

  TempDir root_, tools_, midRun_;
  std::vector<std::string> env_ = SharedLatex(tools_.path());
};

TEST_F(SharedFolders, TwoTeachersOfAGroupFolderNeverRunOverEachOthersHalfDoneRun) {
  if (!Root() || !HaveStrace()) GTEST_SKIP() << "needs root (two users) and strace";
  // Teacher 2 wrote the document; the folder is the group's.
  const fs::path base = Path("base");
  StartFolder(base);
  ASSERT_EQ(std::system(("chown -R " + std::to_string(kTeacher2) + ":" + std::to_string(kGroup) +
                         " '" + base.string() + "' && chmod -R g+w '" + base.string() +
                         "' && chmod g+s '" + base.string() + "'").c_str()),
            0);
  ASSERT_EQ(RunAs(kTeacher2, In(base, kOld), base, env_).code, 0);
  const std::vector<std::string> teacher1 = Reference(base, kNew);
  int kills = 0;
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE("teacher 1 killed at final rename " + std::to_string(k));
    const fs::path dir = Path("kurs" + std::to_string(k));
    CopyAll(base, dir);
    bool killed = false;
    RunAs(kTeacher1, In(dir, kNew), dir, env_, k, &killed);
    if (!killed) break;  // every rename done
    ++kills;
    const fs::path stage = StageIn(dir);
    ASSERT_FALSE(stage.empty());
    // Teacher 2's run of the same document is refused, naming the stage,
    // and changes nothing.
    const auto before = Manifest(dir);
    Outcome out = RunAs(kTeacher2, In(dir, kOld), dir, env_);
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said("Папка " + stage.string() + " - прерванный запуск другого пользователя (uid " +
                       std::to_string(kTeacher1) + ")"),
              1)
        << out.err;
    EXPECT_EQ(Manifest(dir), before);
    // Another document of teacher 2's goes on beside it.
    out = RunAs(kTeacher2, In(dir, {"--problem", "6", "--answers"}), dir, env_);
    ASSERT_EQ(out.code, 0) << out.err;
    const std::vector<std::string> theirs = Document(dir, "o6a1A");
    // Teacher 1's next run finishes the move-in: teacher 1's document whole,
    // teacher 2's as it was.
    out = RunAs(kTeacher1, In(dir, kTidy), dir, env_);
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said("Закончен прерванный запуск"), 1) << out.err;
    EXPECT_EQ(Document(dir), teacher1);
    EXPECT_EQ(Document(dir, "o6a1A"), theirs);
    EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
  }
  EXPECT_GE(kills, 4);
}

TEST_F(SharedFolders, PendingMoveInsFinishOldestFirstAndNeverOverANewerRun) {
  if (!HaveStrace()) GTEST_SKIP() << "needs strace";
  const fs::path base = Path("base");
  StartFolder(base);
  ASSERT_EQ(RunAs(0, In(base, kOld), base, env_).code, 0);
  const std::vector<std::string> newest = Reference(base, kNewest);
  struct Case {
    const char* name;
    bool newerKilled;  // the newer run is half done too
  } cases[] = {{"an older half-done run beside a newer whole one", false},
               {"two half-done runs", true}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE(std::string(c.name) + ", killed at final rename " + std::to_string(k));
      const fs::path dir = Path("kurs");
      fs::remove_all(dir);
      CopyAll(base, dir);
      bool killed = false;
      RunAs(0, In(dir, kNew), dir, env_, k, &killed);
      ASSERT_TRUE(killed);
      // The older stage out of sight while the newer run works, then back
      // under a name that sorts after the newer one's.
      const fs::path older = StageIn(dir), away = Path("away");
      fs::rename(older, away);
      RunAs(0, In(dir, kNewest), dir, env_, c.newerKilled ? k : 0, &killed);
      ASSERT_EQ(killed, c.newerKilled);
      fs::rename(away, dir / (std::string(kStageFolderPrefix) + "zzzzzz"));
      const Outcome out = RunAs(0, In(dir, kTidy), dir, env_);
      EXPECT_EQ(out.code, 2) << out.err;
      EXPECT_EQ(Document(dir), newest);
      EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
    }
  }
}

TEST_F(SharedFolders, AFileTheUserMayNotReplaceRefusesTheRunBeforeAnythingChanges) {
  struct Case {
    const char* name;
    std::function<bool(const fs::path&)> protect;  // false: not to be had here
    std::function<void(const fs::path&)> undo;
    uid_t runner;
    std::string said;  // "{dir}" stands for the start folder
  } cases[] = {
      {"another user's key in a shared otv with the sticky bit",
       [](const fs::path& d) {
         if (!Root()) return false;
         std::system(("chown -R " + std::to_string(kTeacher1) + " '" + d.string() + "'").c_str());
         ::chown((d / "otv").c_str(), 0, 0);
         ::chmod((d / "otv").c_str(), 01777);
         return ::chown((d / "otv/otvo5a1A.tex").c_str(), kTeacher2, kGroup) == 0;
       },
       [](const fs::path&) {}, kTeacher1,
       "Файл {dir}/otv/otvo5a1A.tex нельзя заменить: он принадлежит другому пользователю (uid " +
           std::to_string(kTeacher2) + "), а папка общая (с битом sticky)"},
      {"an immutable key",
       [](const fs::path& d) {
         return std::system(("chattr +i '" + (d / "otv/OT2o5a1A.tex").string() + "' 2>/dev/null").c_str()) == 0;
       },
       [](const fs::path& d) { std::system(("chattr -i '" + (d / "otv/OT2o5a1A.tex").string() + "'").c_str()); },
       0, "Файл {dir}/otv/OT2o5a1A.tex нельзя заменить: он защищен от изменения (chattr +i): "
          "снимите защиту командой chattr -i {dir}/otv/OT2o5a1A.tex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = Path(c.runner ? "shared" : "own");
    StartFolder(dir);
    ASSERT_EQ(RunAs(0, In(dir, kOld), dir, env_).code, 0);
    if (!c.protect(dir)) {
      std::cout << "[  SKIPPED ] " << c.name << ": not to be made here\n";
      continue;
    }
    const auto before = Manifest(dir);
    const Outcome out = RunAs(c.runner, In(dir, kNew), dir, env_);
    c.undo(dir);
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said(FillDir(c.said, dir)), 1) << out.err;
    EXPECT_EQ(Manifest(dir), before);
  }
}

TEST_F(SharedFolders, TwoStartFoldersSharingOneOtvTakeTurnsAndSaySo) {
  const fs::path a = Path("a"), b = Path("b");
  StartFolder(a);
  StartFolder(b);
  fs::remove_all(b / "otv");
  fs::create_symlink(a / "otv", b / "otv");
  auto said = [](const fs::path& other) {
    return "Ответы otv/otvo5a1A.tex и otv/OT2o5a1A.tex были написаны для документа " +
           (other / "o5a1A.tex").string() + " другой папки; теперь это ответы ";
  };
  // One after the other: each run that replaces the other folder's keys says so.
  ASSERT_EQ(RunAs(0, In(a, kOld), a, env_).code, 0);
  Outcome out = RunAs(0, In(b, kOld), b, env_);
  ASSERT_EQ(out.code, 0) << out.err;
  out = RunAs(0, In(a, kOld), a, env_);
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(out.Said(said(b) + (a / "o5a1A.tex").string()), 1) << out.err;
  out = RunAs(0, In(a, kOld), a, env_);
  EXPECT_EQ(out.Said(said(b)), 0) << out.err;  // its own keys
  // Together: the keys are whole from the run that went in last, and that
  // run says whose keys it replaced.
  for (int pair = 1; pair <= 5; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    const pid_t first = StartVelmora(In(a, kNew), a, Path("a.err"), env_);
    const pid_t second = StartVelmora(In(b, kNew), b, Path("b.err"), env_);
    const Outcome outA = Finish(first, Path("a.err")), outB = Finish(second, Path("b.err"));
    ASSERT_EQ(outA.code, 0) << outA.err;
    ASSERT_EQ(outB.code, 0) << outB.err;
    // The test latex's .dvi is a checksum of the document and keys it read.
    auto whole = [](const fs::path& dir) {
      TempDir scratch;
      const std::string sum = (scratch.path() / "sum").string();
      std::system(("cd '" + dir.string() + "' && cat o5a1A.tex otv/*o5a1A.tex | cksum > '" + sum + "'").c_str());
      return RawBytes(dir / "o5a1A.dvi") == RawBytes(sum);
    };
    const bool aLast = whole(a);
    ASSERT_NE(aLast, whole(b));
    const Outcome& last = aLast ? outA : outB;
    EXPECT_EQ(last.Said(said(aLast ? b : a)), 1) << last.err;
  }
}

TEST_F(SharedFolders, OtvLinkedIntoFailedNeitherTakesARefusedRunsKeysNorLosesThem) {
  const fs::path dir = Path("kurs");
  StartFolder(dir);
  ASSERT_EQ(RunAs(0, In(dir, kOld), dir, env_).code, 0);
  fs::create_directories(dir / "failed");
  fs::rename(dir / "otv", dir / "failed/otv");
  fs::create_symlink("failed/otv", dir / "otv");
  const std::vector<std::string> old = Document(dir);
  struct Case {
    const char* name;
    std::vector<std::string> env;
    std::string said;
  } cases[] = {
      {"latex missing", {"PATH=/nonexistent"},
       "новый документ, который latex не принял, не сохранен: папка " + (dir / "failed/otv").string() +
           " - это папка, куда ведет ссылка otv или dat"},
      {"latex compiles", env_,
       "Папка " + (dir / "otv").string() + " ведет в папку " + (dir / "failed").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = RunAs(0, In(dir, kNew), dir, c.env);
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said(c.said), 1) << out.err;
    EXPECT_EQ(Document(dir), old);
    EXPECT_TRUE(fs::is_symlink(dir / "otv"));
  }
}

TEST_F(SharedFolders, ADirLinkTurnedWhileTheRunWorksChangesNothing) {
  const fs::path a = Path("a"), b = Path("b"), link = Path("current");
  StartFolder(a);
  StartFolder(b);
  ASSERT_EQ(RunAs(0, In(a, kOld), a, env_).code, 0);
  fs::create_symlink(a, link);
  const std::vector<std::string> old = Document(a);
  const auto theirs = Manifest(b);
  const Outcome out = RunAs(0, In(link, kNew), root_.path(),
                            LatexThatFirst("ln -sfn '" + b.string() + "' '" + link.string() + "'"));
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_TRUE(fs::equivalent(link, b));
  EXPECT_EQ(Manifest(b), theirs);
  const std::vector<std::string> now = Document(a);
  EXPECT_NE(now[0], old[0]);
  EXPECT_NE(now[3], old[3]);
  EXPECT_EQ(Leftovers(a), std::vector<std::string>{});
}

TEST_F(SharedFolders, ASetThatAnotherStartFolderWroteMeanwhileIsNotReplaced) {
  const fs::path a = Path("a"), b = Path("b");
  StartFolder(a);
  StartFolder(b);
  ASSERT_EQ(RunAs(0, In(a, {}), a, env_).code, 0);  // a's own set 1
  fs::remove_all(b / "dat1");
  fs::create_symlink(a / "dat1", b / "dat1");
  // While b's run draws set 7, a run of a writes its own.
  const fs::path set = a / "dat1/5/7.txt";
  const auto before = Manifest(b);
  const Outcome out = RunAs(0, In(b, {"--set", "7"}), b,
                            LatexThatFirst("printf 'the other run' > '" + set.string() + "'"));
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said("Файл " + (b / "dat1/5/7.txt").string() +
                     " записал другой запуск, пока работал этот"),
            1)
      << out.err;
  EXPECT_EQ(RawBytes(set), "the other run");
  EXPECT_EQ(Manifest(b), before);
}

// Two start folders whose dat1 (a set) or dat (a ticket order) is one
// folder draw the same missing file at once, many times: a run that drew
// its own and finds another's there at move-in is refused, so two runs that
// both succeed wrote their documents from one and the same file.
TEST_F(SharedFolders, OneSetOrOrderDrawnByTwoStartFoldersAtOnceServesBoth) {
  struct Case {
    const char* name;
    const char* shared;
    std::vector<std::string> options;  // "{n}": a number new each round
    std::string drawn;                 // the file drawn, relative to a
  } cases[] = {
      {"set", "dat1", {"--no-latex", "--set", "{n}"}, "dat1/5/{n}.txt"},
      {"ticket order", "dat",
       {"--no-latex", "--mode", "tickets", "--count", "3", "--question-set", "{n}"}, "dat/b_2_2.{n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path a = Path(std::string("a-") + c.shared), b = Path(std::string("b-") + c.shared);
    StartFolder(a);
    StartFolder(b);
    fs::create_directories(a / c.shared);
    fs::remove_all(b / c.shared);
    fs::create_symlink(a / c.shared, b / c.shared);
    int bothRan = 0, refused = 0;
    for (int round = 1; round <= 40; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      auto fill = [&](std::string s) {
        const std::size_t at = s.find("{n}");
        return at == std::string::npos ? s : s.replace(at, 3, std::to_string(round + 10));
      };
      std::vector<std::string> options;
      for (const std::string& o : c.options) options.push_back(fill(o));
      // Only this round's documents stand in either folder.
      for (const fs::path& dir : {a, b, a / "otv", b / "otv"}) {
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir)) {
          if (e.path().extension() == ".tex") fs::remove(e.path());
        }
      }
      const pid_t first = StartVelmora(In(a, options), a, Path("a.err"));
      const pid_t second = StartVelmora(In(b, options), b, Path("b.err"));
      const Outcome outA = Finish(first, Path("a.err")), outB = Finish(second, Path("b.err"));
      ASSERT_TRUE(fs::exists(a / fill(c.drawn)));
      ASSERT_TRUE(outA.code == 0 || outB.code == 0) << outA.err << outB.err;
      for (const Outcome* out : {&outA, &outB}) {
        if (out->code == 0) continue;
        ++refused;
        EXPECT_EQ(out->code, 2);
        EXPECT_EQ(out->Said(" записал другой запуск, пока работал этот"), 1) << out->err;
      }
      if (outA.code != 0 || outB.code != 0) continue;
      ++bothRan;
      // The same file behind both: the same documents and keys.
      auto documents = [](const fs::path& dir) {
        std::map<std::string, std::string> texts;
        for (const auto& [name, bytes] : Files(dir)) {
          if (name.ends_with(".tex")) texts[name] = bytes;
        }
        return texts;
      };
      EXPECT_EQ(documents(a), documents(b));
    }
    std::cout << c.name << ": both ran " << bothRan << ", one refused " << refused << " of 40\n";
    EXPECT_EQ(Leftovers(a), std::vector<std::string>{});
    EXPECT_EQ(Leftovers(b), std::vector<std::string>{});
  }
}

TEST_F(SharedFolders, AKilledCheckLeavesNoScratchFileOnAnotherDisk) {
  SmallDisk disk("8m");
  if (!disk.ok() || !HaveStrace()) GTEST_SKIP() << "needs a tmpfs (root) and strace";
  const fs::path dir = Path("kurs");
  StartFolder(dir);
  ASSERT_EQ(RunAs(0, In(dir, kOld), dir, env_).code, 0);
  fs::copy(dir / "otv", disk.path() / "otv", fs::copy_options::recursive);
  fs::remove_all(dir / "otv");
  fs::create_symlink(disk.path() / "otv", dir / "otv");
  // One a check of an earlier kind left behind, of a run that is gone.
  const pid_t gone = ::fork();
  if (gone == 0) _exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string probe = ".velmora-tmp-" + std::to_string(gone) + "-probe";
  PutBytes(disk.path() / "otv" / probe, "");
  PutBytes(disk.path() / "otv/notes.txt", "the teacher's");
  ASSERT_EQ(RunAs(0, In(dir, kTidy), dir, env_).code, 2);
  EXPECT_FALSE(fs::exists(disk.path() / "otv" / probe));
  EXPECT_EQ(RawBytes(disk.path() / "otv/notes.txt"), "the teacher's");
  // Killed at each step that ends a file: the check's scratch file and the
  // run's copies are gone after the next run.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("killed at removal " + std::to_string(k));
    RunAs(0, In(dir, kNew), dir, env_, k, nullptr, "unlink,unlinkat");
    RunAs(0, In(dir, kTidy), dir, env_);
    EXPECT_EQ(Leftovers(disk.path()), std::vector<std::string>{});
    EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
  }
}

}  // namespace
