// Programs started in a process group of their own that ends with us.
#include "shell/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Gone, or a zombie that nobody waits for any more.
bool Ended(pid_t pid) {
  if (kill(pid, 0) != 0) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  stat >> pidText >> name >> state;
  return state == "Z";
}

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
  for (int i = 0; i < 500; ++i) {
    const std::string text = RawBytes(file);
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
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.code);
  }
  EXPECT_EQ(SpawnProcess(Kept("")).error, 0);
  SpawnRequest missing = Kept("");
  missing.argv = {"/nonexistent/latex"};
  EXPECT_EQ(SpawnProcess(missing).error, ENOENT);
}

TEST(ProcessGroupTest, AFileLimitEndsTheProgramThatPassesIt) {
  TempDir dir;
  SpawnRequest request = Kept("exec head -c 100000 /dev/zero > big");
  request.folder = dir.path();
  request.fileSizeLimit = 4096;
  const int status = WaitStatus(SpawnProcess(request).pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGXFSZ);
  EXPECT_EQ(fs::file_size(dir.path() / "big"), 4096u);
}

TEST(ProcessGroupTest, EndingTheGroupEndsWhatTheProgramStarted) {
  TempDir dir;
  SpawnRequest request = Kept("sleep 60 & echo $! > child; wait");
  request.folder = dir.path();
  const SpawnResult started = SpawnProcess(request);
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
    pause();
    _exit(0);
  }
  const pid_t child = PidFrom(dir.path() / "child");
  ASSERT_GT(child, 0);
  kill(us, SIGKILL);
  waitpid(us, nullptr, 0);
  EXPECT_TRUE(EndsWithin(child, std::chrono::seconds(5)));
}

}  // namespace
