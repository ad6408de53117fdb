// The modes and the saved state in `velmora --batch`: the settings file gives
// the controls, options override them for this run, and "Пуск" runs the
// selected mode. A batch run never writes the settings file.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "shell/messages.h"
#include "shell/problemset.h"

class RunStage;

/// The controls a batch run may set beyond a problem set's.
struct ModeOptions {
  std::optional<int> mode;                         ///< --mode problems|tickets|colloquium
  std::optional<bool> named;                       ///< --named / --no-named
  std::optional<bool> answers;                     ///< --answers / --no-answers
  std::optional<bool> ticketProblem;               ///< --ticket-problem / --no-ticket-problem
  std::optional<std::filesystem::path> students;   ///< --students FILE
  std::optional<std::filesystem::path> questions;  ///< --questions FILE (colloquium)
  std::optional<int> questionSet;                  ///< --question-set N
  std::optional<std::string> date;                 ///< --date TEXT (the tickets' date field)
  bool replaceOtherGroup = false;                  ///< --replace-other-group
};

/// What the command line asks for.
enum class CommandLineAction { kWindow, kBatch, kHelp, kVersion };

/// The window's option for its start folder "Velmora" in the teacher's
/// documents folder (created when missing), as the applications menu starts it.
inline constexpr const char* kDocumentsOption = "--documents";

/// Reads the command line before anything is created: --help (-h) or
/// --version anywhere wins; with --batch the options are the batch run's
/// (checked by its parser); without it only one start folder may be given.
/// Any option without --batch is a RunError that names it.
CommandLineAction ReadCommandLine(int argc, char** argv);

/// The value of the option at argv[i], advancing i. A value that is missing,
/// or is the next option ("--dir --tab 1"), is a RunError "--dir: нет значения".
const char* OptionValue(int argc, char** argv, int& i);

/// Takes the option at argv[i] (advancing i past its value) when it is one
/// of the mode options; false for any other option. A bad value is a RunError.
bool ParseModeOption(int argc, char** argv, int& i, ModeOptions& options);

/// The value of --dir in argv ("." without one): where the saved state lies.
std::string SavedStateDir(int argc, char** argv);

/// Whether argv holds the option name.
bool HasOption(int argc, char** argv, std::string_view name);

/// Reads dir's settings file into the state (changing no file), its relative
/// paths taken from dir as the window takes them from its start folder, and
/// returns the problem-set controls it holds: tab, its selected problem,
/// level, first number, count, set, the answers and named flags. Something
/// else in the settings file's place (a FIFO, a folder, a file too large)
/// is a RunError.
ProblemSetRequest SavedRequest(const std::filesystem::path& dir, Messages& messages);

/// In colloquium mode (options, else the saved mode) the sheet count of the
/// run is --set N, else the count the window saved; --count is refused
/// there (RunError naming --set), as it counts variants and tickets. In the
/// tickets' mode without --count, a saved count above 32 is 32, as the
/// window shows it there.
void TakeColloquiumCount(int argc, char** argv, const ModeOptions& options,
                         ProblemSetRequest& request);

/// What one batch "Пуск" wrote.
struct BatchRunResult {
  std::string baseName;
  std::filesystem::path document;
  Messages messages;     ///< after the run: failed variants, questions outside a list
  bool complete = true;  ///< false when a variant could not be built
  /// What the run keeps once its document has compiled (ModeRunResult::commit).
  std::function<void()> commit;
};

/// Runs the mode that options (or the saved state) select with request's
/// controls in dir. Named runs take their names from --students or the saved
/// list and are refused without one; tickets read the lists and the order of
/// dir (refused when list 1 or 2 is empty, before the order file is made)
/// and print --date or else the date kept with the order; a colloquium reads
/// --questions. A problem set, or tickets with "Задача в билете", with no
/// problem chosen is refused first. Refusals are a RunError. What the run
/// writes goes to stage (null: at once); the caller commits it.
BatchRunResult RunBatchMode(ProblemSetRequest request, const ModeOptions& options,
                            const std::filesystem::path& dir, Messages& messages,
                            RunStage* stage = nullptr);

/// A step of a batch run that may take long: once it has lasted delay, say
/// gets text, once; a step that ends sooner says nothing. Without say
/// (stderr is no terminal) it does nothing at all.
class SlowStepNote {
 public:
  SlowStepNote(std::string text, std::function<void(const std::string&)> say,
               std::chrono::milliseconds delay = std::chrono::milliseconds(1500));
  ~SlowStepNote();
  SlowStepNote(const SlowStepNote&) = delete;
  SlowStepNote& operator=(const SlowStepNote&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

/// What a batch run has written, for the line said while latex compiles it:
/// "документ vprA.tex составлен (листов коллоквиума: 10000)".
std::string WrittenDocumentText(const std::string& baseName);
