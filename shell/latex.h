// Starting latex on a written document: an argument vector, never a shell,
// TeX's own file limits at their strictest, a private folder for what it
// writes, and a time limit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/messages.h"
#include "shell/texout/channel.h"

/// Our macro folder: $VELMORA_TEX_DIR, else share/velmora/tex beside the
/// installed binary, else the source tree's tex/. RunError when none exists.
std::filesystem::path FindTexDir();

/// A new folder only we may enter, <prefix><our pid>-XXXXXX in the temporary
/// folder, for what an outside program writes ("velmora-latex-" for latex);
/// those of prefix that a killed run left (ours, of a pid that is gone) are
/// removed first. RunError when it cannot be made, saying it was for what.
std::filesystem::path MakePrivateFolder(std::string_view prefix, const std::string& what);

/// How long a run waits for latex before it ends it. The largest documents
/// compile in under a second, and in about 5 s when the Cyrillic fonts are
/// made on the way (the first run on a machine); the limit leaves a slow
/// machine twenty times that, and a document that loops ends in 2 minutes.
inline constexpr std::chrono::seconds kLatexTimeLimit{120};

/// The largest file latex (or a font builder it starts) may write. A
/// document's .dvi stays far below; a runaway document that fills its log at
/// some 10 MB a second is ended at it instead of filling the disk.
inline constexpr std::uintmax_t kLatexFileLimit = 64u << 20;

/// What is kept of a longer log: its beginning (where the first error
/// stands) and its end, with a line that says how much was left out.
inline constexpr std::uintmax_t kKeptLogBytes = 1u << 20;

/// The longest time limit $VELMORA_LATEX_TIMEOUT may set: a day.
inline constexpr std::chrono::seconds kLongestLatexTimeLimit{86400};

/// $VELMORA_LATEX_TIMEOUT seconds when it is a whole number from 1 to
/// kLongestLatexTimeLimit, else kLatexTimeLimit. Any other value it is set
/// to adds a message that names it and the limit used instead:
/// "VELMORA_LATEX_TIMEOUT=«abc»: не число секунд от 1 до 86400; latex
/// ждет 120 с".
std::chrono::milliseconds LatexTimeLimit(Messages& messages);

/// The environment of a TeX program: ours, with TEXINPUTS = texDir + ":" and
/// TeX's file limits openin_any and openout_any at "p" (no absolute names,
/// no "..", no dot files), whatever our own environment says of them.
std::vector<std::string> TexEnvironment(const std::filesystem::path& texDir);

/// One latex start: `latex -interaction=nonstopmode -no-shell-escape
/// -output-directory=<private folder> <base>` in folder, standard input from
/// /dev/null, in TexEnvironment(texDir), in a process group of its own that
/// ends with us and at the time limit, writing no file past kLatexFileLimit.
/// Whatever the document writes lands in the private folder
/// (velmora-latex-<our pid>-XXXXXX in the temporary folder; one left by a
/// run that was killed is removed by the next start); only the .dvi and the
/// .log (at most kKeptLogBytes of it) are brought into folder.
struct LatexJob {
  std::filesystem::path folder;
  std::string baseName;
  std::filesystem::path texDir;
  std::string binPrefix;  ///< TexBinPath: a folder prefix before "latex", may be empty
  bool quiet = true;      ///< its terminal output goes to /dev/null (the log keeps it)
  std::chrono::milliseconds timeLimit = kLatexTimeLimit;
  std::uintmax_t fileLimit = kLatexFileLimit;  ///< the largest file it may write
  /// Where the messages say the log is (a run that keeps a refused document
  /// aside moves it there); empty: folder/<base>.log.
  std::filesystem::path shownLog = {};
};

/// A started latex.
struct LatexRun {
  pid_t pid = -1;
  std::filesystem::path buildDir;  ///< its private output folder
  std::chrono::steady_clock::time_point deadline;
  /// The teacher texts of the document (TexFile's notes when TexFile was
  /// the job's document), to name the one a latex error comes from.
  std::vector<TextSource> sources;
};

/// Starts latex; RunError when it cannot start ("Не найдена программа latex"
/// when it is not installed).
LatexRun StartLatex(const LatexJob& job);

/// Waits for a started latex until its deadline and ends its process group
/// past that; brings its .dvi and .log into job.folder. RunError naming the
/// log when latex failed or was ended: a failure gives latex's first error
/// and its document line, and the teacher text that most likely caused it
/// (a question or the date with a bare %, &, #, _ ...); the time limit says
/// what to do.
void WaitLatex(const LatexRun& run, const LatexJob& job);

/// The end of WaitLatex for a caller that reaped latex itself, with its wait
/// status.
void FinishLatex(const LatexRun& run, const LatexJob& job, int status);

/// Why a teacher text may break the document: "знак &" for a bare % & #,
/// "знак _" for a _ or ^ outside a formula, "непарная скобка {" or
/// "непарный знак $"; "" when nothing stands out. RiskInTeacherText("a \\& b")
/// is "".
std::string RiskInTeacherText(std::string_view text);

/// What a teacher text does with files, which latex refuses to it:
/// "чтение файла (\input)" for \input, \include, \includegraphics, \openin,
/// \read; "запись файла (\openout)" for \openout, \write; "" for none. Only
/// whole control words count: \inputenc or \readonly is none of them.
std::string FileAccessInText(std::string_view text);

/// Where and why, for a latex failure: latex's first error of the log text
/// and its line in document, then the teacher texts among sources that most
/// likely caused it (at or before that line, the nearest first, each named
/// once): those that read or write a file when latex could not, else those
/// with a risky character. E.g. "«Misplaced alignment tab character &.» (строка 23 файла
/// mathA.tex). Вероятная причина: знак & в тексте: дата билетов «5 & 6»".
std::string LatexErrorNote(std::string_view log, const std::vector<TextSource>& sources,
                           std::string_view document);

/// StartLatex, then WaitLatex.
void RunLatex(const LatexJob& job);
