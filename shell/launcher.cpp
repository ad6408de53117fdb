#include "shell/launcher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "shell/process.h"

namespace {

// Starts one command in its folder, in its own process group so that closing
// the window does not end a viewer; -1 when it could not start.
pid_t Spawn(const LaunchCommand& command) {
  return SpawnProcess({command.argv, command.folder, {}, false, true}).pid;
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
    if (c.argv.empty()) return {LaunchResult::kNotFound, "", {}};
    if (!ProgramExists(c.argv[0])) return {LaunchResult::kNotFound, c.argv[0], {}};
  }
  const pid_t first = Spawn(chain.front());
  if (first < 0) return {LaunchResult::kFailed, chain.front().argv[0], {}};
  auto end = std::make_shared<std::atomic<ChainEnd>>(ChainEnd::kRunning);
  // The window never waits: one thread per chain reaps each command and
  // starts the next only after the one before it succeeded.
  std::thread([first, chain, end] {
    pid_t pid = first;
    for (std::size_t i = 1; i < chain.size(); ++i) {
      if (!WaitSucceeded(pid) || (pid = Spawn(chain[i])) < 0) {
        *end = ChainEnd::kFailed;
        return;
      }
    }
    *end = WaitSucceeded(pid) ? ChainEnd::kSucceeded : ChainEnd::kFailed;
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
