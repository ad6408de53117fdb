// Starting latex on a written document: an argument vector, never a shell,
// TeX's own file limits at their strictest, a private folder for what it
// writes, and a time limit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

/// Our macro folder: $VELMORA_TEX_DIR, else share/velmora/tex beside the
/// installed binary, else the source tree's tex/. RunError when none exists.
std::filesystem::path FindTexDir();

/// How long a run waits for latex before it ends it. The largest documents
/// compile in under a second, and in about 5 s when the Cyrillic fonts are
/// made on the way (the first run on a machine); the limit leaves a slow
/// machine twenty times that, and a document that loops ends in 2 minutes.
inline constexpr std::chrono::seconds kLatexTimeLimit{120};

/// kLatexTimeLimit, or $VELMORA_LATEX_TIMEOUT seconds when that is a
/// positive number.
std::chrono::milliseconds LatexTimeLimit();

/// The environment of a TeX program: ours, with TEXINPUTS = texDir + ":" and
/// TeX's file limits openin_any and openout_any at "p" (no absolute names,
/// no "..", no dot files), whatever our own environment says of them.
std::vector<std::string> TexEnvironment(const std::filesystem::path& texDir);

/// One latex start: `latex -interaction=nonstopmode -no-shell-escape
/// -output-directory=<private folder> <base>` in folder, standard input from
/// /dev/null, in TexEnvironment(texDir). Whatever the document writes lands in
/// the private folder; only the .dvi and the .log are brought into folder.
struct LatexJob {
  std::filesystem::path folder;
  std::string baseName;
  std::filesystem::path texDir;
  std::string binPrefix;  ///< TexBinPath: a folder prefix before "latex", may be empty
  bool quiet = true;      ///< its terminal output goes to /dev/null (the log keeps it)
  std::chrono::milliseconds timeLimit = kLatexTimeLimit;
};

/// A started latex.
struct LatexRun {
  pid_t pid = -1;
  std::filesystem::path buildDir;  ///< its private output folder
  std::chrono::steady_clock::time_point deadline;
};

/// Starts latex; RunError when it cannot start ("Не найдена программа latex"
/// when it is not installed).
LatexRun StartLatex(const LatexJob& job);

/// Waits for a started latex until its deadline and ends it past that; brings
/// its .dvi and .log into job.folder. RunError naming the log when latex
/// failed or was ended.
void WaitLatex(const LatexRun& run, const LatexJob& job);

/// The end of WaitLatex for a caller that reaped latex itself, with its wait
/// status.
void FinishLatex(const LatexRun& run, const LatexJob& job, int status);

/// StartLatex, then WaitLatex.
void RunLatex(const LatexJob& job);
