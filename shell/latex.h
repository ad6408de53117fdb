// Starting latex on a written document: an argument vector, never a shell.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

/// Our macro folder: $VELMORA_TEX_DIR, else share/velmora/tex beside the
/// installed binary, else the source tree's tex/. RunError when none exists.
std::filesystem::path FindTexDir();

/// One latex start: `latex -interaction=nonstopmode -no-shell-escape <base>`
/// in folder, standard input from /dev/null, TEXINPUTS = texDir + ":".
struct LatexJob {
  std::filesystem::path folder;
  std::string baseName;
  std::filesystem::path texDir;
  std::string binPrefix;  ///< TexBinPath: a folder prefix before "latex", may be empty
  bool quiet = true;      ///< its terminal output goes to /dev/null (the log keeps it)
};

/// Starts latex and returns its process id; RunError when it cannot start
/// ("Не найдена программа latex" when it is not installed).
pid_t StartLatex(const LatexJob& job);

/// Waits for a started latex; RunError naming the log file when it failed.
void WaitLatex(pid_t pid, const LatexJob& job);

/// StartLatex, then WaitLatex.
void RunLatex(const LatexJob& job);
