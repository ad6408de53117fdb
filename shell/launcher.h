// Starting outside programs (viewers, converters) from the window: argument
// vectors, never a shell, in a given folder, without waiting for them.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

/// One program start: argv[0] is the program (a path, or a name found on PATH).
struct LaunchCommand {
  std::vector<std::string> argv;
  std::filesystem::path folder;
  bool operator==(const LaunchCommand&) const = default;
};

/// What starting a chain of commands gave.
enum class LaunchResult {
  kStarted,   ///< running in the background
  kNotFound,  ///< a program of the chain is not there
  kFailed,    ///< it is there but could not be started
};

/// The result and, for kNotFound, the program that is not there.
struct LaunchOutcome {
  LaunchResult result = LaunchResult::kStarted;
  std::string program;
};

/// Starts a chain: each command after the previous one ended with success.
/// Only the first starts at once; the caller never waits.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual LaunchOutcome Start(const std::vector<LaunchCommand>& chain) = 0;
};

/// The real starter: fork and exec; a background thread waits for each
/// command (so no process is left a zombie) and starts the next.
class ProcessLauncher final : public Launcher {
 public:
  LaunchOutcome Start(const std::vector<LaunchCommand>& chain) override;
};

/// A starter that records the chains it is given and starts nothing; the
/// programs named in `missing` report kNotFound.
class RecordingLauncher final : public Launcher {
 public:
  LaunchOutcome Start(const std::vector<LaunchCommand>& chain) override;
  std::vector<std::vector<LaunchCommand>> chains;
  std::vector<std::string> missing;

 private:
  std::mutex mutex_;
};

/// Whether program (a path with "/", or a name searched on PATH) names an
/// executable file.
bool ProgramExists(const std::string& program);

/// Whether path names an executable regular file.
bool IsExecutableFile(const std::filesystem::path& path);
