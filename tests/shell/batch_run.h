// velmora --batch run as a teacher's script runs it, for tests of what a run
// leaves on disk: the start folder as the window leaves it, the run, and
// every file with its bytes.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/process.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "build_paths.h"

extern char** environ;

struct Outcome {
  int code = -1;
  std::string err;
  /// How often text occurs in what the run said.
  int Said(const std::string& text) const {
    int n = 0;
    for (std::size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1)) ++n;
    return n;
  }
};

/// Runs the built program with --batch and options in folder cwd, with
/// extra environment entries; its standard error is caught in a file of its own.
inline Outcome Velmora(const std::vector<std::string>& options, const std::filesystem::path& cwd,
                       const std::vector<std::string>& extraEnv = {}) {
  SpawnRequest request;
  request.argv = {VELMORA_BINARY, "--batch"};
  request.argv.insert(request.argv.end(), options.begin(), options.end());
  request.folder = cwd;
  if (!extraEnv.empty()) {
    for (char** e = environ; *e; ++e) request.environ.emplace_back(*e);
    request.environ.insert(request.environ.end(), extraEnv.begin(), extraEnv.end());
  }
  TempDir scratch;
  const std::filesystem::path errFile = scratch.path() / "stderr.txt";
  // The child takes our standard error and output as they are when it starts.
  const int savedErr = dup(2), savedOut = dup(1);
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int null = open("/dev/null", O_WRONLY);
  dup2(err, 2);
  dup2(null, 1);
  close(err);
  close(null);
  const SpawnResult started = SpawnProcess(request);
  dup2(savedErr, 2);
  dup2(savedOut, 1);
  close(savedErr);
  close(savedOut);

  Outcome out;
  if (started.pid >= 0) {
    const int status = WaitStatus(started.pid);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  out.err = RawBytes(errFile);
  return out;
}

/// Every file under root with its bytes.
inline std::map<std::string, std::string> Files(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) {
      files[std::filesystem::relative(e.path(), root).string()] = RawBytes(e.path());
    }
  }
  return files;
}

inline void PutText(const std::filesystem::path& path, const std::string& utf8) {
  PutBytes(path, ToFileBytes(utf8));
}

/// A start folder as the window leaves it: the lists, a ticket order for them
/// (two questions each, question set 0) and the settings, here with a
/// relative student list and the second university chosen.
inline void StartFolder(const std::filesystem::path& dir) {
  PutText(dir / "kaf.txt", "Кафедра теоретической механики\n");
  PutText(dir / "vuz.txt", "Первый университет\nВторой университет\n");
  PutText(dir / "ma1.txt", "Что такое предел?\nЧто такое производная?\n");
  PutText(dir / "ma2.txt", "Вычислите $\\int_0^1 x\\,dx$.\nЧто такое ряд?\n");
  std::string order;
  for (int list = 1; list <= 2; ++list) {
    for (int t = 1; t <= 32; ++t) order += "  1";
    order += "\n";
  }
  PutText(dir / "dat/b_2_2.0", order + "1 июня 2026г.\n");
  PutText(dir / "gr.txt", "ИВТ 21\nИванов И.И.\nПетров П.П.\n");
  ResetState();
  ActiveTab = 1;
  SelectedProblem[1] = 5;
  Level = 1;
  UniversityIndex = 1;
  StudentListFileName = "gr.txt";
  GroupName = "ИВТ 21";
  SaveSettings(dir, false, false);
}
