#include "shell/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace {

// What a forked child needs, prepared before the fork: after it only
// async-signal-safe calls are made.
struct ChildPlan {
  char* const* argv;
  char* const* envp;  // null: ours
  const char* folder;  // "" : ours
  bool quiet;
  bool ownGroup;
  std::uintmax_t fileSizeLimit;
  int report;  // write end of the pipe that carries a failed exec's errno
};

[[noreturn]] void ExecChild(const ChildPlan& plan) {
  const int null_in = open("/dev/null", O_RDONLY);
  if (null_in >= 0) dup2(null_in, STDIN_FILENO);
  if (plan.quiet) {
    const int null_out = open("/dev/null", O_WRONLY);
    if (null_out >= 0) {
      dup2(null_out, STDOUT_FILENO);
      dup2(null_out, STDERR_FILENO);
    }
  }
  if (plan.ownGroup) setpgid(0, 0);
  if (plan.fileSizeLimit > 0) {
    const rlimit limit{plan.fileSizeLimit, plan.fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (plan.folder[0] == '\0' || chdir(plan.folder) == 0) {
    if (plan.envp) {
      execvpe(plan.argv[0], plan.argv, plan.envp);
    } else {
      execvp(plan.argv[0], plan.argv);
    }
  }
  const int err = errno;
  ssize_t ignored = write(plan.report, &err, sizeof err);
  (void)ignored;
  _exit(127);
}

void EndGroup(int) { kill(0, SIGKILL); }

// The keeper: leads a process group, starts the program in it, and ends the
// group when its parent thread ends, so that nothing it started runs on
// without us. Its exit status is the program's.
[[noreturn]] void Keep(const ChildPlan& plan, pid_t parent) {
  setpgid(0, 0);
  struct sigaction end {};
  end.sa_handler = EndGroup;
  sigemptyset(&end.sa_mask);
  sigaction(SIGHUP, &end, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGHUP);
  if (getppid() != parent) kill(0, SIGKILL);  // it died before the line above
  const pid_t program = fork();
  if (program == 0) {
    signal(SIGHUP, SIG_DFL);
    ChildPlan own = plan;
    own.ownGroup = false;
    ExecChild(own);
  }
  // The keeper never execs: what it inherited (the hold on the start folder
  // above all) must not live on in it.
  close_range(3, ~0U, 0);
  if (program < 0) _exit(127);
  int status = 0;
  while (waitpid(program, &status, 0) < 0) {
    if (errno != EINTR) _exit(127);
  }
  // What the program left running (a font builder) goes with it.
  signal(SIGTERM, SIG_IGN);
  kill(0, SIGTERM);
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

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
  const ChildPlan plan{argv.data(),      env.empty() ? nullptr : envp.data(),
                       folder.c_str(),   request.quiet,
                       request.ownGroup, request.fileSizeLimit,
                       report[1]};
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    const int err = errno;
    close(report[0]);
    close(report[1]);
    return {-1, err};
  }
  if (pid == 0) {
    close(report[0]);
    if (request.endWithUs) Keep(plan, parent);
    ExecChild(plan);
  }
  // The group exists before anyone may end it (the keeper sets it too).
  if (request.endWithUs) setpgid(pid, pid);
  close(report[1]);
  int err = 0;
  ssize_t got;
  do {
    got = read(report[0], &err, sizeof err);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof err)) {
    WaitStatus(pid);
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

void EndProcessGroup(pid_t pid) {
  kill(-pid, SIGKILL);
  WaitStatus(pid);
}
