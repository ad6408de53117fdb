// Starting an outside program: an argument vector, never a shell.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// One program start. argv[0] is looked up on PATH unless it holds a "/".
struct SpawnRequest {
  std::vector<std::string> argv;
  std::filesystem::path folder;      ///< its working folder; empty: ours
  std::vector<std::string> environ;  ///< its whole environment; empty: ours
  bool quiet = false;                ///< its terminal output goes to /dev/null
  bool ownGroup = false;             ///< its own process group (outlives the window)
};

/// A started program's id, or -1 with the errno of the failed start
/// (ENOENT when the program does not exist).
struct SpawnResult {
  pid_t pid = -1;
  int error = 0;
};

/// Starts the program with standard input from /dev/null and does not wait.
SpawnResult SpawnProcess(const SpawnRequest& request);

/// Waits for a started program; true when it exited with status 0.
bool WaitSucceeded(pid_t pid);

/// Waits for a started program and returns its wait status.
int WaitStatus(pid_t pid);

/// Waits for a started program until deadline: its wait status, or nullopt
/// when it is still running then (it is left running).
std::optional<int> WaitStatusUntil(pid_t pid, std::chrono::steady_clock::time_point deadline);

/// Ends a started program at once (SIGKILL) and reaps it.
void EndProcess(pid_t pid);
