#include "shell/launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

// Forks and execs one command in its folder with standard input from
// /dev/null; -1 when it could not start.
pid_t Spawn(const LaunchCommand& command) {
  std::vector<std::string> args = command.argv;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string folder = command.folder.string();

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) {
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (pid == 0) {
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    // Its own process group, so that closing the window does not end a viewer.
    setpgid(0, 0);
    int err = 0;
    if (folder.empty() || chdir(folder.c_str()) == 0) {
      execvp(argv[0], argv.data());
    }
    err = errno;
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int err = 0;
  ssize_t got;
  do {
    got = read(report[0], &err, sizeof err);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof err)) {
    waitpid(pid, nullptr, 0);
    return -1;
  }
  return pid;
}

bool Succeeded(pid_t pid) {
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  return done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool IsExecutableFile(const std::filesystem::path& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

bool ProgramExists(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return IsExecutableFile(program);
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    if (IsExecutableFile(std::filesystem::path(dir.empty() ? "." : dir) / program)) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

LaunchOutcome ProcessLauncher::Start(const std::vector<LaunchCommand>& chain) {
  if (chain.empty()) return {};
  for (const LaunchCommand& c : chain) {
    if (c.argv.empty()) return {LaunchResult::kNotFound, ""};
    if (!ProgramExists(c.argv[0])) return {LaunchResult::kNotFound, c.argv[0]};
  }
  const pid_t first = Spawn(chain.front());
  if (first < 0) return {LaunchResult::kFailed, chain.front().argv[0]};
  // The window never waits: one thread per chain reaps each command and
  // starts the next only after the one before it succeeded.
  std::thread([first, chain] {
    pid_t pid = first;
    for (std::size_t i = 1; i < chain.size(); ++i) {
      if (!Succeeded(pid)) return;
      pid = Spawn(chain[i]);
      if (pid < 0) return;
    }
    Succeeded(pid);
  }).detach();
  return {};
}

LaunchOutcome RecordingLauncher::Start(const std::vector<LaunchCommand>& chain) {
  std::lock_guard<std::mutex> lock(mutex_);
  chains.push_back(chain);
  for (const LaunchCommand& c : chain) {
    if (c.argv.empty()) return {LaunchResult::kNotFound, ""};
    if (std::find(missing.begin(), missing.end(), c.argv[0]) != missing.end()) {
      return {LaunchResult::kNotFound, c.argv[0]};
    }
  }
  return {};
}
