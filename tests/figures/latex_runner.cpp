/*
 * Writes a gallery document, starts latex and dvips on it as child processes and turns their
 * failures into test failures. GalleryToolsPresent lets a test skip beforehand when the macro file
 * or a program is absent. CompileGallery joins preamble, body and document end, runs latex, scans
 * its log, then runs dvips on the result. Both programs go through RunProgram, which keeps their
 * screen output in a file beside the document.
 */
#include "tests/figures/latex_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/texout/codec.h"
#include "build_paths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Opens the document but leaves it open; CompileGallery adds the body and the end. It declares
// cp1251 input, so the written file has to be in that encoding.
const char* kPreamble =
    "\\documentclass[12pt]{report}\\usepackage[cp1251]{inputenc}\n"
    "\\usepackage[russian]{babel}\\usepackage{eepico}\n"
    "\\usepackage{colordvi}\n"
    "\\usepackage{amsfonts}\\usepackage{mathtext}\n"
    "\\usepackage[T2A]{fontenc}\\usepackage{amssymb}\n"
    "\\usepackage{color}\\pagestyle{empty}\n"
    "\\voffset=-25mm\\hoffset=-25mm\n"
    "\\newcounter{zdch}\\setcounter{page}{1}\\hfuzz=0.5pt\\righthyphenmin=2\n"
    "\\textheight735pt\\textwidth420pt\\begin{document}\\input{sav.txt}\n"
    "%%  Галерея рисунков библиотеки Velmora                               %%\n"
    "\\newcommand{\\ru}{\\rule[-5pt]{0pt}{16pt}}\\newcommand{\\frc}[2]{\\displaystyle{\\frac{#1}{#"
    "2}}}"
    "\\newcommand{\\mc}[1]{\\multicolumn{1}{|c|}{#1}}\\def\\wa{ a}\n"
    "\\setcounter{zdch}{1}\n";

// Runs a program from an argument vector (no shell), output to a log file.
int RunProgram(const std::vector<std::string>& args, const fs::path& dir,
               const std::string& env_add) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back(env_add);
  // These point into the strings of args and env, so both must be complete first: growing env
  // later could move its strings.
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = (dir / (fs::path(args[0]).filename().string() + ".out")).string();
  // With empty input latex cannot stop and wait for a key.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the opening of descriptor 1, so that errors land in the same log.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // -1 stands for not started, and below for ended by a signal; exit codes are never negative.
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  for (std::string d; std::getline(dirs, d, ':');) {
    if (!d.empty() && fs::exists(fs::path(d) / program)) return true;
  }
  return false;
}

fs::path TexDir() {
  const char* env = std::getenv("VELMORA_TEX_DIR");
  // A variable that is set but empty counts as unset.
  return env != nullptr && *env != 0 ? fs::path(env) : fs::path(VELMORA_SOURCE_TEX_DIR);
}

}  // namespace

bool GalleryToolsPresent() {
  return fs::exists(TexDir() / "sav.txt") && OnPath("latex") && OnPath("dvips");
}

void CompileGallery(std::string_view folder, std::string_view name, const std::string& body) {
  const fs::path dir = fs::current_path() / folder;
  fs::create_directories(dir);
  const std::string n(name);
  WriteTextFile(dir / (n + ".tex"), std::string(kPreamble) + body + "\\end{document}");
  // The trailing colon keeps TeX's standard search path after the macro folder.
  const std::string texinputs = "TEXINPUTS=" + TexDir().string() + ":";
  // A failed assertion leaves the function here, so neither the log scan nor dvips runs.
  ASSERT_EQ(RunProgram({"latex", "-interaction=nonstopmode", "-no-shell-escape", n + ".tex"}, dir,
                       texinputs),
            0)
      << "see " << (dir / (n + ".log"));
  std::ifstream log(dir / (n + ".log"));
  for (std::string line; std::getline(log, line);) {
    // TeX starts error lines with an exclamation mark; rfind from position 0 gives 0 only for a
    // match at the start.
    EXPECT_NE(line.rfind("!", 0), 0u) << line;
  }
  EXPECT_EQ(RunProgram({"dvips", "-q", "-o", n + ".ps", n + ".dvi"}, dir, texinputs), 0);
}
