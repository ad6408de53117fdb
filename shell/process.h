// Starting an outside program: an argument vector, never a shell.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One program start. argv[0] is looked up on PATH (FindProgram) unless it
/// holds a "/".
struct SpawnRequest {
  std::vector<std::string> argv;
  std::filesystem::path folder;      ///< its working folder; empty: ours
  std::vector<std::string> environ;  ///< its whole environment; empty: ours
  bool quiet = false;                ///< its terminal output goes to /dev/null
  bool ownGroup = false;             ///< its own process group (outlives the window)
  /// Its own process group, which dies with us: a small keeper process leads
  /// the group, starts the program in it and ends the whole group (the
  /// program and whatever it started, e.g. font builders) when the thread
  /// that called SpawnProcess ends. The pid returned is the keeper's, whose
  /// wait status is the program's: its exit code, or 128 + the signal that
  /// ended it. EndProcessGroup ends them all.
  bool endWithUs = false;
  /// The largest file, in bytes, the program may write (RLIMIT_FSIZE): one
  /// past it ends the program with SIGXFSZ. 0: no limit.
  std::uintmax_t fileSizeLimit = 0;
};

/// A started program's id, or -1 with the errno of the failed start
/// (ENOENT when the program does not exist).
struct SpawnResult {
  pid_t pid = -1;
  int error = 0;
};

/// Whether path names an executable regular file.
bool IsExecutableFile(const std::filesystem::path& path);

/// The file that runs for program: program itself when it holds a "/",
/// else the first executable file of that name in a folder of PATH
/// ("/usr/local/bin:/usr/bin:/bin" when unset); "" when there is none.
/// Empty and relative entries of PATH are skipped: they would name the
/// current folder. FindProgram("latex") gives e.g. "/usr/bin/latex".
std::string FindProgram(std::string_view program);

/// Starts the program with standard input from /dev/null and does not wait.
SpawnResult SpawnProcess(const SpawnRequest& request);

/// Waits for a started program; true when it exited with status 0.
bool WaitSucceeded(pid_t pid);

/// Waits for a started program and returns its wait status.
int WaitStatus(pid_t pid);

/// Waits for a started program until deadline: its wait status, or nullopt
/// when it is still running then (it is left running).
std::optional<int> WaitStatusUntil(pid_t pid, std::chrono::steady_clock::time_point deadline);

/// WaitStatusUntil woken by SIGCHLD, for kernels without pidfd_open (before
/// 5.3, or where a sandbox forbids it); WaitStatusUntil falls back to it.
std::optional<int> WaitStatusUntilSignalled(pid_t pid,
                                            std::chrono::steady_clock::time_point deadline);

/// Ends a started program at once (SIGKILL) and reaps it.
void EndProcess(pid_t pid);

/// Ends the process group a program started with endWithUs leads (SIGKILL
/// to every member) and reaps the keeper.
void EndProcessGroup(pid_t pid);
