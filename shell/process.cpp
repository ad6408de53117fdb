#include "shell/process.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace {

// What a forked child needs, prepared before the fork: after it only
// async-signal-safe calls are made.
struct ChildPlan {
  const char* file;         // the program's path, looked up before the fork
  char* const* argv;
  char* const* shellArgv;   // "sh", file, argv[1..]: a script without "#!"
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
    char* const* envp = plan.envp ? plan.envp : environ;
    execve(plan.file, plan.argv, envp);
    // As a shell does: a file of commands without "#!" is run by sh.
    if (errno == ENOEXEC) execve("/bin/sh", plan.shellArgv, envp);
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

// The status of a program that has ended (-1 when it is not ours to wait
// for), or nullopt while it runs.
std::optional<int> StatusIfEnded(pid_t pid) {
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == pid) return status;
  if (done < 0) return -1;
  return std::nullopt;
}

// The time left until deadline, rounded up, as poll takes it.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

// Counts the SIGCHLDs; the handler wakes every thread that waits on it as a futex.
std::atomic<unsigned> childEnds{0};
static_assert(std::atomic<unsigned>::is_always_lock_free && sizeof childEnds == sizeof(int));
struct sigaction previousChildAction {};

unsigned* ChildEndsWord() { return reinterpret_cast<unsigned*>(&childEnds); }

void OnChildEnd(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  childEnds.fetch_add(1);
  syscall(SYS_futex, ChildEndsWord(), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
  // A handler someone installed before us (a library's) still hears of it.
  if (previousChildAction.sa_flags & SA_SIGINFO) {
    previousChildAction.sa_sigaction(signal, info, context);
  } else if (previousChildAction.sa_handler != SIG_DFL && previousChildAction.sa_handler != SIG_IGN) {
    previousChildAction.sa_handler(signal);
  }
  errno = saved;
}

void HearChildEnds() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_sigaction = OnChildEnd;
    action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, &previousChildAction);
  });
}

}  // namespace

bool IsExecutableFile(const std::filesystem::path& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

std::string FindProgram(std::string_view program) {
  if (program.empty()) return "";
  if (program.find('/') != std::string_view::npos) return std::string(program);
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    // An empty or relative entry means the current folder, the start
    // folder of a run, whose files are the teacher's data, not programs.
    if (!dir.starts_with('/')) continue;
    std::string file = std::string(dir) + "/" + std::string(program);
    if (IsExecutableFile(file)) return file;
  }
  return "";
}

SpawnResult SpawnProcess(const SpawnRequest& request) {
  if (request.argv.empty()) return {-1, ENOENT};
  const std::string file = FindProgram(request.argv.front());
  if (file.empty()) return {-1, ENOENT};
  std::vector<std::string> args = request.argv, env = request.environ;
  std::string shell = "sh", shellFile = file;
  std::vector<char*> argv, shellArgv{shell.data(), shellFile.data()}, envp;
  for (std::string& a : args) argv.push_back(a.data());
  shellArgv.insert(shellArgv.end(), argv.begin() + 1, argv.end());
  argv.push_back(nullptr);
  shellArgv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string folder = request.folder.string();

  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return {-1, errno};
  const ChildPlan plan{file.c_str(),     argv.data(),
                       shellArgv.data(), env.empty() ? nullptr : envp.data(),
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
  // The pidfd becomes readable when the program ends: the wait wakes then,
  // not at the next look.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) return WaitStatusUntilSignalled(pid, deadline);
  std::optional<int> status;
  while (!(status = StatusIfEnded(pid)) && std::chrono::steady_clock::now() < deadline) {
    pollfd ended{pidfd, POLLIN, 0};
    poll(&ended, 1, MillisecondsLeft(deadline));
  }
  close(pidfd);
  return status;
}

std::optional<int> WaitStatusUntilSignalled(pid_t pid,
                                            std::chrono::steady_clock::time_point deadline) {
  HearChildEnds();
  while (true) {
    // Read before the look: a SIGCHLD after it changes the count, and the
    // futex wait then returns at once.
    const unsigned seen = childEnds.load();
    if (std::optional<int> status = StatusIfEnded(pid)) return status;
    const int left = MillisecondsLeft(deadline);
    if (left == 0) return std::nullopt;
    const timespec pause{left / 1000, (left % 1000) * 1000000L};
    syscall(SYS_futex, ChildEndsWord(), FUTEX_WAIT_PRIVATE, seen, &pause, nullptr, 0);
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
