// Runs the built program as a teacher's script does: an argument vector, its
// exit code, what it printed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/temp_dir.h"
#include "build_paths.h"

extern char** environ;

// Local to each test file. The test files compile in groups, so the names
// stay apart from other test headers' (tests/shell/batch_run.h has an Outcome).
namespace {

struct ProgramOutcome {
  int code = -1;
  std::string out, err;
};

// Runs the built program from an argument vector. Each extraEnv entry
// "NAME=value" sets a variable; a bare "NAME" removes it. It runs in cwd when
// one is given.
inline ProgramOutcome RunProgram(const std::vector<std::string>& options, const TempDir& scratch,
                          const std::vector<std::string>& extraEnv = {},
                          const std::filesystem::path& cwd = {}) {
  std::vector<std::string> args = {VELMORA_BINARY};
  args.insert(args.end(), options.begin(), options.end());
  auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& x : extraEnv) replaced = replaced || name(entry) == name(x);
    if (!replaced) env.push_back(entry);
  }
  for (const std::string& x : extraEnv) {
    if (x.find('=') != std::string::npos) env.push_back(x);
  }
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outFile = (scratch.path() / "stdout.txt").string();
  const std::string errFile = (scratch.path() / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  ProgramOutcome out;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  auto read = [](const std::string& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  out.out = read(outFile);
  out.err = read(errFile);
  return out;
}

// velmora --batch with options.
inline ProgramOutcome RunVelmora(std::vector<std::string> options, const TempDir& scratch,
                          const std::vector<std::string>& extraEnv = {}) {
  options.insert(options.begin(), "--batch");
  return RunProgram(options, scratch, extraEnv);
}

inline std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::set<std::string> FileSetUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files.insert(std::filesystem::relative(e.path(), root).string());
  }
  return files;
}

}  // namespace
