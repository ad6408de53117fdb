// Programs started in a process group of their own that ends with us.
#include "shell/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Gone, or a zombie that nobody waits for any more.
bool Ended(pid_t pid) {
  // Signal 0 delivers nothing and only asks whether the pid can be signalled.
  if (kill(pid, 0) != 0) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  // The state is the third field, which holds only while the program's name has no space, as with
  // the sleep watched here.
  stat >> pidText >> name >> state;
  return state == "Z";
}

// Polls every 20 ms, because the watched process is a grandchild that this process cannot wait
// for. It is looked at before the clock, so even a zero limit gets one look.
bool EndsWithin(pid_t pid, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!Ended(pid)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The number a started shell wrote into file, once it is there.
pid_t PidFrom(const fs::path& file) {
  // Tries 500 times, 10 ms apart, so it gives up with -1 after about five seconds.
  for (int i = 0; i < 500; ++i) {
    const std::string text = RawBytes(file);
    // The shell creates the file before echo fills it, so only the final newline shows that the
    // number is whole. stoi stops at that newline.
    if (text.ends_with("\n")) return std::stoi(text);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

SpawnRequest Kept(const std::string& script) {
  SpawnRequest request;
  request.argv = {"sh", "-c", script};
  request.endWithUs = true;
  return request;
}

TEST(ProcessGroupTest, TheProgramsStatusComesThroughTheKeeper) {
  struct Case {
    std::string script;
    int code;
  } cases[] = {
      {"exit 0", 0},
      {"exit 3", 3},
      {"kill -KILL $$", 128 + SIGKILL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const SpawnResult started = SpawnProcess(Kept(c.script));
    ASSERT_GE(started.pid, 0);
    const int status = WaitStatus(started.pid);
    // Even the shell that kills itself with SIGKILL must show up as a normal exit, here with code
    // 128 + 9 = 137.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.code);
  }
  EXPECT_EQ(SpawnProcess(Kept("")).error, 0);
  SpawnRequest missing = Kept("");
  missing.argv = {"/nonexistent/latex"};
  // A program that cannot be started is reported by SpawnProcess itself, not through an exit
  // status.
  EXPECT_EQ(SpawnProcess(missing).error, ENOENT);
}

TEST(ProcessGroupTest, AFileLimitEndsTheProgramThatPassesIt) {
  TempDir dir;
  // With exec, head takes the shell's place, so the signal hits the started program itself and not
  // a child of it.
  SpawnRequest request = Kept("exec head -c 100000 /dev/zero > big");
  request.folder = dir.path();
  request.fileSizeLimit = 4096;
  const int status = WaitStatus(SpawnProcess(request).pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGXFSZ);
  // The write that crosses the limit is cut short at 4096 bytes, and the next one raises SIGXFSZ.
  EXPECT_EQ(fs::file_size(dir.path() / "big"), 4096u);
}

TEST(ProcessGroupTest, EndingTheGroupEndsWhatTheProgramStarted) {
  TempDir dir;
  // $! is the pid of the background sleep, and wait keeps the shell alive until the group is
  // ended.
  SpawnRequest request = Kept("sleep 60 & echo $! > child; wait");
  request.folder = dir.path();
  const SpawnResult started = SpawnProcess(request);
  // The pid must be read before the group is ended, or the shell might die before it has written
  // it.
  const pid_t child = PidFrom(dir.path() / "child");
  ASSERT_GT(child, 0);
  EndProcessGroup(started.pid);
  EXPECT_TRUE(EndsWithin(child, std::chrono::seconds(5)));
}

TEST(ProcessGroupTest, TheGroupEndsWhenWeAreKilled) {
  TempDir dir;
  // A stand-in for velmora: it starts the program and is then killed.
  const pid_t us = fork();
  if (us == 0) {
    SpawnRequest request = Kept("sleep 60 & echo $! > child; sleep 60");
    request.folder = dir.path();
    SpawnProcess(request);
    // Stays alive until the SIGKILL below, which it cannot catch, so no cleanup of its own can end
    // the group.
    pause();
    _exit(0);
  }
  const pid_t child = PidFrom(dir.path() / "child");
  ASSERT_GT(child, 0);
  kill(us, SIGKILL);
  waitpid(us, nullptr, 0);
  EXPECT_TRUE(EndsWithin(child, std::chrono::seconds(5)));
}

// How often the calling thread went to sleep so far.
long Sleeps() {
  // Voluntary context switches of this thread alone, so other threads do not disturb the count.
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

TEST(ProcessWaitTest, TheWaitWakesWhenTheProgramEndsOrAtTheDeadline) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  using Wait = std::optional<int> (*)(pid_t, Clock::time_point);
  const struct {
    const char* name;
    Wait wait;
  } waits[] = {{"pidfd", WaitStatusUntil}, {"SIGCHLD", WaitStatusUntilSignalled}};
  const struct Case {
    std::string script;
    milliseconds limit;
    std::optional<int> code;  // nullopt: still running at the deadline
  } cases[] = {
      {"exit 3", milliseconds(10000), 3},
      {"sleep 0.3", milliseconds(10000), 0},
      {"sleep 5", milliseconds(300), std::nullopt},
  };
  for (const auto& w : waits) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(w.name) + ": " + c.script);
      const pid_t pid = SpawnProcess(Kept(c.script)).pid;
      ASSERT_GE(pid, 0);
      // Counted only after the spawn, so its own sleeps are left out. A loop looking every 20 ms
      // would sleep about 15 times in the 300 ms case, far above the 3 allowed.
      const long sleeps = Sleeps();
      const Clock::time_point start = Clock::now(), deadline = start + c.limit;
      const std::optional<int> status = w.wait(pid, deadline);
      const Clock::time_point end = Clock::now();
      // Woken by the end or the deadline, not by looks in between.
      EXPECT_LE(Sleeps() - sleeps, 3);
      if (!c.code) {
        EXPECT_FALSE(status);
        EXPECT_GE(end, deadline);
        // The sleep of 5 seconds is still running here and would outlive its case.
        EndProcessGroup(pid);
        continue;
      }
      ASSERT_TRUE(status);
      ASSERT_TRUE(WIFEXITED(*status));
      EXPECT_EQ(WEXITSTATUS(*status), *c.code);
    }
  }
}

// For its lifetime the current folder and PATH are the given ones.
class CurrentFolderAndPath {
 public:
  // The initializers save the old folder and PATH before the body changes them. An unset PATH is
  // kept as an empty one.
  CurrentFolderAndPath(const fs::path& folder, const std::string& path)
      : folder_(fs::current_path()), path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    fs::current_path(folder);
    setenv("PATH", path.c_str(), 1);
  }
  // Runs at the end of each loop pass, also when a check returns early, so no case sees the PATH
  // of the one before.
  ~CurrentFolderAndPath() {
    setenv("PATH", path_.c_str(), 1);
    fs::current_path(folder_);
  }

 private:
  fs::path folder_;
  std::string path_;
};

TEST(ProgramLookupTest, APathEntryThatNamesTheCurrentFolderIsSkipped) {
  TempDir dir;
  // A "latex" planted in the current folder (a start folder) and in a folder below it.
  const std::string planted = "#!/bin/sh\necho > \"" + (dir.path() / "ran").string() + "\"\n";
  fs::create_directory(dir.path() / "bin");
  for (const fs::path& p : {dir.path() / "latex", dir.path() / "bin" / "latex"}) {
    std::ofstream(p) << planted;
    // The copies need the execute bit to be programs a lookup could pick at all.
    fs::permissions(p, fs::perms::owner_all);
  }
  // An empty PATH entry means the current folder: "::/usr/bin" starts with two and "/usr/bin:"
  // ends with one. Relative entries depend on that folder too, so only the absolute path may lead
  // to the planted program.
  const struct Case {
    std::string path;
    bool runs;  // the planted one
  } cases[] = {
      {"::/usr/bin", false},
      {"/usr/bin:", false},
      {".:/usr/bin", false},
      {"bin:/usr/bin", false},
      {"./bin", false},
      {dir.path().string(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Removes the mark of an earlier case, which would otherwise count as a run in this one.
    fs::remove(dir.path() / "ran");
    const CurrentFolderAndPath here(dir.path(), c.path);
    const std::string found = FindProgram("latex");
    EXPECT_EQ(found == (dir.path() / "latex").string(), c.runs) << found;
    // A latex installed in /usr/bin may rightly be found, so only results inside the test folder
    // are ruled out.
    if (!c.runs) {
      EXPECT_FALSE(found.starts_with(dir.path().string())) << found;
    }
    SpawnRequest request;
    request.argv = {"latex", "-version"};
    request.quiet = true;
    const SpawnResult started = SpawnProcess(request);
    // The mark is looked for only after the program has ended. A negative pid is no failure here,
    // since some cases may find no latex.
    if (started.pid >= 0) WaitStatus(started.pid);
    EXPECT_EQ(fs::exists(dir.path() / "ran"), c.runs);
  }
}

}  // namespace
