// velmora --batch run as a teacher's script runs it, for tests of what a run
// leaves on disk: the start folder as the window leaves it, the run, and
// every file with its bytes.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

/// Our environment with the entries "NAME=value" of extra in place of ours.
inline std::vector<std::string> WithEnv(const std::vector<std::string>& extra) {
  auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool replaced = false;
    for (const std::string& x : extra) replaced = replaced || name(*e) == name(x);
    if (!replaced) env.emplace_back(*e);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

/// Runs the built program with --batch and options in folder cwd, with
/// extra environment entries; its standard error is caught in a file of its own.
inline Outcome Velmora(const std::vector<std::string>& options, const std::filesystem::path& cwd,
                       const std::vector<std::string>& extraEnv = {}) {
  SpawnRequest request;
  request.argv = {VELMORA_BINARY, "--batch"};
  request.argv.insert(request.argv.end(), options.begin(), options.end());
  request.folder = cwd;
  if (!extraEnv.empty()) request.environ = WithEnv(extraEnv);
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

/// velmora --batch with options started in folder cwd and not waited for;
/// its standard error goes to errFile. Finish waits for it.
inline pid_t StartVelmora(const std::vector<std::string>& options, const std::filesystem::path& cwd,
                          const std::filesystem::path& errFile,
                          const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> args = {VELMORA_BINARY, "--batch"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<std::string> env = WithEnv(extraEnv);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

inline Outcome Finish(pid_t pid, const std::filesystem::path& errFile) {
  Outcome out;
  const int status = WaitStatus(pid);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  out.err = RawBytes(errFile);
  return out;
}

/// Every entry under root, links not followed: its type, its permissions,
/// and a link's target or a file's bytes. Two equal manifests are the same
/// folder for the teacher.
inline std::map<std::string, std::string> Manifest(const std::filesystem::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::filesystem::file_status st = e.symlink_status();
    std::string entry = std::to_string(static_cast<int>(st.type())) + " " +
                        std::to_string(static_cast<int>(st.permissions())) + " ";
    if (std::filesystem::is_symlink(st)) {
      entry += std::filesystem::read_symlink(e.path()).string();
    } else if (std::filesystem::is_regular_file(st)) {
      entry += RawBytes(e.path());
    }
    entries[std::filesystem::relative(e.path(), root).string()] = entry;
  }
  return entries;
}

/// The entries of manifest m outside the folder "failed" (where a refused
/// document is kept).
inline std::map<std::string, std::string> OutsideFailed(std::map<std::string, std::string> m) {
  std::erase_if(m, [](const auto& e) { return e.first.starts_with("failed"); });
  return m;
}

/// A latex for tests, put first on PATH by FakeLatexEnv: it writes
/// <base>.dvi (a checksum of the document and its answer files) and a log
/// into its output folder at once; FAKE_LATEX=fail makes it fail with an
/// error in its log, FAKE_LATEX=killed ends it by SIGKILL at once, FAKE_LATEX=hang makes it write a partial .dvi and wait,
/// FAKE_LATEX=big makes its .dvi 3 MB long.
inline std::vector<std::string> FakeLatexEnv(const std::filesystem::path& folder,
                                             const std::string& mode = "ok") {
  const std::filesystem::path latex = folder / "latex";
  if (!std::filesystem::exists(latex)) {
    PutBytes(latex, R"(#!/bin/sh
for a; do case $a in -output-directory=*) out=${a#*=};; esac; base=$a; done
case $FAKE_LATEX in
  fail) printf '! Undefined control sequence.\nl.5 \\x\n' > "$out/$base.log"; exit 1;;
  killed) kill -KILL $$;;
  hang) printf 'This is fake TeX\n' > "$out/$base.log"; printf partial > "$out/$base.dvi"
        exec sleep 30;;
  big) head -c 3145728 /dev/zero > "$out/$base.dvi";;
esac
printf 'This is fake TeX\n(./%s.tex)\n' "$base" > "$out/$base.log"
[ "$FAKE_LATEX" = big ] || cat "$base.tex" otv/*"$base.tex" 2>/dev/null | cksum > "$out/$base.dvi"
)");
    std::filesystem::permissions(latex, std::filesystem::perms::owner_all);
  }
  return {"PATH=" + folder.string() + ":" + std::getenv("PATH"), "FAKE_LATEX=" + mode};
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

/// options for a run in dir: "--dir", dir, then options.
inline std::vector<std::string> In(const std::filesystem::path& dir,
                                   std::vector<std::string> options) {
  options.insert(options.begin(), {"--dir", dir.string()});
  return options;
}

/// s with each "{dir}" replaced by dir (the expected texts of case tables).
inline std::string FillDir(std::string s, const std::filesystem::path& dir) {
  for (std::size_t at; (at = s.find("{dir}")) != std::string::npos;) s.replace(at, 5, dir);
  return s;
}

/// A --no-latex run in dir with options ("{dir}" filled in) is refused: exit
/// status 2, one message, holding said, and every entry of dir as it was.
inline void ExpectRefused(const std::filesystem::path& dir, const std::vector<std::string>& options,
                          const std::string& said) {
  const auto before = Manifest(dir);
  std::vector<std::string> args = {"--dir", dir.string(), "--no-latex"};
  for (const std::string& o : options) args.push_back(FillDir(o, dir));
  const Outcome out = Velmora(args, dir);
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said(FillDir(said, dir)), 1) << out.err;
  EXPECT_EQ(out.Said("velmora: "), 1) << out.err;
  EXPECT_EQ(Manifest(dir), before);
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
  ClampSettingsToControls();  // what the window saves: its fields' values
  SaveSettings(dir, false, false);
}

// A mount of a small tmpfs for a test (root only), gone with the test.
class SmallDisk {
 public:
  explicit SmallDisk(std::string size = "2m") : size_("size=" + std::move(size)) {
    ok_ = ::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, size_.c_str()) == 0;
  }
  ~SmallDisk() {
    if (ok_) ::umount2(dir_.path().c_str(), MNT_DETACH);
  }
  bool ok() const { return ok_; }
  const std::filesystem::path& path() const { return dir_.path(); }
  bool ReadOnly(bool ro) {
    return ::mount("tmpfs", dir_.path().c_str(), "tmpfs", MS_REMOUNT | (ro ? MS_RDONLY : 0),
                   size_.c_str()) == 0;
  }

 private:
  std::string size_;
  TempDir dir_;
  bool ok_ = false;
};

