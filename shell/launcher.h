// Starting outside programs (viewers, converters) from the window: argument
// vectors, never a shell, in a given folder, without waiting for them.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "shell/process.h"

/// One program start: argv[0] is the program (a path, or a name found on PATH).
struct LaunchCommand {
  std::vector<std::string> argv;
  std::filesystem::path folder;
  /// Once it succeeded: each file it wrote (first, in folder) copied to its
  /// place (second), written aside and renamed in; a copy that fails fails
  /// the command.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> deliver = {};
  /// folder is a private one, removed with all it holds once the chain ended.
  bool privateFolder = false;
  bool operator==(const LaunchCommand&) const = default;
};

/// The largest file a command may deliver (a PostScript or PDF document of
/// 34 variants stays far below).
inline constexpr std::uintmax_t kDeliveredFileLimit = 512u << 20;

/// What starting a chain of commands gave.
enum class LaunchResult {
  kStarted,   ///< running in the background
  kNotFound,  ///< a program of the chain is not there
  kFailed,    ///< it is there but could not be started
};

/// How a started chain ended, for a caller that wants to say what it did.
enum class ChainEnd {
  kRunning,
  kSucceeded,  ///< every command exited with status 0
  kFailed,     ///< a command failed (or could not start); the rest did not run
};

/// The result and, for kNotFound, the program that is not there. A started
/// chain's end is set, from another thread, once its last command ended.
struct LaunchOutcome {
  LaunchResult result = LaunchResult::kStarted;
  std::string program;
  std::shared_ptr<std::atomic<ChainEnd>> end;
};

/// Starts a chain: each command after the previous one ended with success.
/// Only the first starts at once; the caller never waits.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual LaunchOutcome Start(const std::vector<LaunchCommand>& chain) = 0;
};

/// The real starter: fork and exec; a background thread waits for each
/// command (so no process is left a zombie), delivers its files, starts the
/// next, and removes the private folders when the chain ended.
class ProcessLauncher final : public Launcher {
 public:
  LaunchOutcome Start(const std::vector<LaunchCommand>& chain) override;
};

/// A starter that records the chains it is given and starts nothing (their
/// private folders stay, for a test to look into, until the next start of
/// the program removes them as stale); the
/// programs named in `missing` report kNotFound, a started chain ends at
/// once as `ending` says.
class RecordingLauncher final : public Launcher {
 public:
  LaunchOutcome Start(const std::vector<LaunchCommand>& chain) override;
  std::vector<std::vector<LaunchCommand>> chains;
  std::vector<std::string> missing;
  ChainEnd ending = ChainEnd::kSucceeded;

 private:
  std::mutex mutex_;
};

/// Whether program (a path with "/", or a name searched on PATH as
/// FindProgram does) names an executable file.
bool ProgramExists(const std::string& program);

/// A program place (a folder of programs or a program) that a start folder's
/// settings file names, judged before anything in it is started: real is
/// where it leads, why is "" when it may be started and else the reason. It
/// may when it is an absolute path whose every step (links followed, each
/// judged where it stands) lies outside folder and, with the file or folder
/// it names, is owned by root or by us and writable by no one else: group
/// and other write bits off, so a sticky /tmp does not qualify, as sudo and
/// ssh judge such paths. JudgeProgramPlace("tools", "/home/t/kurs").why is
/// "это не полный путь от корня /".
struct ProgramPlace {
  std::filesystem::path real;
  std::string why;
};
ProgramPlace JudgeProgramPlace(const std::filesystem::path& path,
                               const std::filesystem::path& folder);
