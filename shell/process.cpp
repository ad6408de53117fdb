#include "shell/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

SpawnResult SpawnProcess(const SpawnRequest& request) {
  if (request.argv.empty()) return {-1, ENOENT};
  std::vector<std::string> args = request.argv, env = request.environ;
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string folder = request.folder.string();

  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return {-1, errno};
  const pid_t pid = fork();
  if (pid < 0) {
    const int err = errno;
    close(report[0]);
    close(report[1]);
    return {-1, err};
  }
  if (pid == 0) {
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    if (request.quiet) {
      const int null_out = open("/dev/null", O_WRONLY);
      if (null_out >= 0) {
        dup2(null_out, STDOUT_FILENO);
        dup2(null_out, STDERR_FILENO);
      }
    }
    if (request.ownGroup) setpgid(0, 0);
    if (folder.empty() || chdir(folder.c_str()) == 0) {
      if (env.empty()) {
        execvp(argv[0], argv.data());
      } else {
        execvpe(argv[0], argv.data(), envp.data());
      }
    }
    const int err = errno;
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
    return {-1, err};
  }
  return {pid, 0};
}

int WaitStatus(pid_t pid) {
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  return done == pid ? status : -1;
}

bool WaitSucceeded(pid_t pid) {
  const int status = WaitStatus(pid);
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<int> WaitStatusUntil(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  // Polled: a child's end wakes no one here without a signal handler, and the
  // window may wait on several threads. Short at first, so a quick program
  // costs no more than a millisecond or two.
  std::chrono::milliseconds pause{1};
  while (true) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0 && errno != EINTR) return -1;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return std::nullopt;
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds{50});
  }
}

void EndProcess(pid_t pid) {
  kill(pid, SIGKILL);
  WaitStatus(pid);
}
