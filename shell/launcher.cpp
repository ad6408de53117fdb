#include "shell/launcher.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <thread>

#include "shell/error.h"
#include "shell/file_io.h"

namespace {

// Starts one command in its folder, in its own process group so that closing
// the window does not end a viewer; -1 when it could not start.
pid_t Spawn(const LaunchCommand& command) {
  return SpawnProcess({command.argv, command.folder, {}, false, true}).pid;
}

// Whether path is folder or lies in it (both absolute, without "." or "..").
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto p = path.begin();
  for (const std::filesystem::path& part : folder) {
    if (part.empty()) continue;  // a closing "/"
    if (p == path.end() || *p != part) return false;
    ++p;
  }
  return true;
}

// Why someone else could change what stands at step: "" when only root or
// we can.
std::string OthersMayChange(const std::filesystem::path& step, const struct stat& st) {
  if (st.st_uid != 0 && st.st_uid != geteuid()) {
    return "«" + step.string() + "» принадлежит другому пользователю";
  }
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return "в «" + step.string() + "» может писать не только владелец";
  }
  return "";
}

// The refusal of a path through /proc or /dev/fd: their links name
// whatever the process that follows them has open or current, so the place
// judged here and the place a program started elsewhere reaches differ.
const char kMagicLink[] =
    "путь идет через /proc или /dev/fd, а такие ссылки ведут в разные места для разных "
    "процессов";

// Whether the kernel, asked to refuse magic links, refuses path (a kernel
// without openat2, or a sandbox that denies it, says nothing: the walk of
// JudgeProgramPlace refuses /proc on its own).
bool KernelSeesMagicLink(const std::filesystem::path& path) {
  open_how how{};
  how.flags = O_PATH | O_CLOEXEC;
  how.resolve = RESOLVE_NO_MAGICLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
  if (fd >= 0) {
    ::close(static_cast<int>(fd));
    return false;
  }
  return errno == ELOOP;
}

// Whether step (a name without links) lies on the proc file system.
bool OnProc(const std::filesystem::path& step) {
  struct statfs fs {};
  return ::statfs(step.c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

}  // namespace

ProgramPlace JudgeProgramPlace(const std::filesystem::path& path,
                               const std::filesystem::path& folder) {
  if (!path.is_absolute()) return {{}, "это не полный путь от корня /"};
  std::error_code ec;
  std::filesystem::path home = std::filesystem::canonical(folder, ec);
  if (ec) home = std::filesystem::absolute(folder, ec).lexically_normal();
  const auto inside = [&home] {
    return ProgramPlace{{},
                        "он ведет в начальную папку " + home.string() +
                            ", а программы из папки заданий не запускаются"};
  };
  // Said first, whatever else is wrong on the way: the folder's own programs.
  const std::filesystem::path named = std::filesystem::weakly_canonical(path, ec);
  const bool resolved = !ec;
  const std::filesystem::path given = std::filesystem::absolute(folder, ec).lexically_normal();
  if ((!ec && IsWithin(path.lexically_normal(), given)) || (resolved && IsWithin(named, home))) {
    return inside();
  }
  if (KernelSeesMagicLink(path)) return {{}, kMagicLink};
  // The names still to look up, the next one last. Each is looked up in a
  // folder judged before it, links included, so no step escapes the judge.
  std::vector<std::string> names;
  const auto lookUp = [&names](const std::filesystem::path& p) {
    const std::size_t at = names.size();
    for (const std::filesystem::path& name : p.relative_path()) names.push_back(name.string());
    std::reverse(names.begin() + static_cast<std::ptrdiff_t>(at), names.end());
  };
  lookUp(path);
  std::filesystem::path at = "/";
  struct stat st {};
  if (::lstat("/", &st) != 0) return {{}, "нет корня /"};
  if (std::string why = OthersMayChange(at, st); !why.empty()) return {{}, why};
  int links = 0;
  while (!names.empty()) {
    const std::string name = names.back();
    names.pop_back();
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      at = at.parent_path();  // a folder judged on the way down
      continue;
    }
    const std::filesystem::path next = at / name;
    if (::lstat(next.c_str(), &st) != 0) return {{}, "«" + next.string() + "» нет на диске"};
    if (S_ISLNK(st.st_mode)) {
      const std::filesystem::path target = std::filesystem::read_symlink(next, ec);
      if (ec || ++links > 40) return {{}, "ссылка «" + next.string() + "» никуда не ведет"};
      if (target.is_absolute()) at = "/";
      lookUp(target);
      continue;
    }
    if (IsWithin(next, home)) return inside();
    if (OnProc(next)) return {{}, kMagicLink};
    if (std::string why = OthersMayChange(next, st); !why.empty()) return {{}, why};
    if (!names.empty() && !S_ISDIR(st.st_mode)) return {{}, "«" + next.string() + "» не папка"};
    at = next;
  }
  return {at, ""};
}

bool ProgramExists(const std::string& program) {
  return !program.empty() && IsExecutableFile(FindProgram(program));
}

namespace {

// Whether command (started as pid) succeeded and its files reached their places.
bool Finished(pid_t pid, const LaunchCommand& command) {
  if (!WaitSucceeded(pid)) return false;
  try {
    for (const auto& [from, to] : command.deliver) {
      std::optional<std::string> bytes = ReadInputFile(from, kDeliveredFileLimit, from.string());
      if (!bytes) return false;
      ReplaceFile(to, *bytes);
    }
  } catch (const RunError&) {
    return false;
  }
  return true;
}

void RemovePrivateFolders(const std::vector<LaunchCommand>& chain) {
  for (const LaunchCommand& c : chain) {
    std::error_code ignored;
    if (c.privateFolder) std::filesystem::remove_all(c.folder, ignored);
  }
}

}  // namespace

LaunchOutcome ProcessLauncher::Start(const std::vector<LaunchCommand>& chain) {
  if (chain.empty()) return {};
  for (const LaunchCommand& c : chain) {
    LaunchOutcome missing;
    if (c.argv.empty()) missing = {LaunchResult::kNotFound, "", {}};
    if (!c.argv.empty() && !ProgramExists(c.argv[0])) {
      missing = {LaunchResult::kNotFound, c.argv[0], {}};
    }
    if (missing.result != LaunchResult::kStarted) {
      RemovePrivateFolders(chain);
      return missing;
    }
  }
  const pid_t first = Spawn(chain.front());
  if (first < 0) {
    RemovePrivateFolders(chain);
    return {LaunchResult::kFailed, chain.front().argv[0], {}};
  }
  auto end = std::make_shared<std::atomic<ChainEnd>>(ChainEnd::kRunning);
  // The window never waits: one thread per chain reaps each command and
  // starts the next only after the one before it succeeded.
  std::thread([first, chain, end] {
    pid_t pid = first;
    ChainEnd ending = ChainEnd::kSucceeded;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      if (!Finished(pid, chain[i]) || (i + 1 < chain.size() && (pid = Spawn(chain[i + 1])) < 0)) {
        ending = ChainEnd::kFailed;
        break;
      }
    }
    RemovePrivateFolders(chain);
    *end = ending;
  }).detach();
  return {LaunchResult::kStarted, "", end};
}

LaunchOutcome RecordingLauncher::Start(const std::vector<LaunchCommand>& chain) {
  std::lock_guard<std::mutex> lock(mutex_);
  chains.push_back(chain);
  for (const LaunchCommand& c : chain) {
    if (c.argv.empty()) return {LaunchResult::kNotFound, "", {}};
    if (std::find(missing.begin(), missing.end(), c.argv[0]) != missing.end()) {
      return {LaunchResult::kNotFound, c.argv[0], {}};
    }
  }
  return {LaunchResult::kStarted, "", std::make_shared<std::atomic<ChainEnd>>(ending)};
}
