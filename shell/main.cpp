// velmora: the main window, or with --batch one "Пуск" without a window.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "shell/batch_modes.h"
#include "shell/error.h"
#include "shell/latex.h"
#include "shell/problemset.h"
#include "shell/state.h"
#include "shell/viewers.h"

#ifdef VELMORA_HAVE_FORMS
#include "shell/forms/run_window.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: velmora [FOLDER]             the main window; FOLDER (default: the current\n"
    "                                    folder) is the start folder\n"
    "       velmora --batch [OPTION]...  one \"Пуск\" without a window, then exit\n"
    "       velmora -h | --help          this text\n"
    "\n"
    "Options of a run without the window (a control not given is the one the\n"
    "window saved in TM_Book.txt of the start folder):\n"
    "  --dir DIR                start folder (default: the current folder)\n"
    "  --mode problems|tickets|colloquium\n"
    "  --tab N                  tab 1..11\n"
    "  --problem N              problem of the tab's list, 1..\n"
    "  --level N                level 1..10\n"
    "  --first N                number of the first variant, 1..1000\n"
    "  --count N                variants 1..34, tickets 1..32\n"
    "  --set N                  set number 1..10000 (colloquium: the number of sheets)\n"
    "  --answers, --no-answers  append the answer files (the name gets the prefix o)\n"
    "  --named, --no-named      named assignments\n"
    "  --students FILE          the student list of a named run\n"
    "  --ticket-problem, --no-ticket-problem\n"
    "                           a problem variant on every exam ticket\n"
    "  --question-set N         question set of the tickets, 0..99\n"
    "  --date TEXT              the tickets' date, kept with the question order\n"
    "  --questions FILE         the colloquium question list\n"
    "  --no-latex               write the documents only\n";

struct BatchOptions {
  std::string dir = ".";
  ProblemSetRequest request;
  bool latex = true;
  ModeOptions modes;
};

int ParseNumber(std::string_view option, const char* text) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || text[used] != '\0') {
    throw RunError(std::string(option) + ": ожидается число, задано \"" + text + "\"");
  }
  return value;
}

BatchOptions ParseOptions(int argc, char** argv, BatchOptions o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) throw RunError(std::string(arg) + ": нет значения");
      return argv[++i];
    };
    if (arg == "--batch") continue;
    if (arg == "--dir")
      o.dir = value();
    else if (arg == "--tab")
      o.request.tab = ParseNumber(arg, value());
    else if (arg == "--problem")
      o.request.problem = ParseNumber(arg, value());
    else if (arg == "--level")
      o.request.level = ParseNumber(arg, value());
    else if (arg == "--first")
      o.request.first = ParseNumber(arg, value());
    else if (arg == "--count")
      o.request.count = ParseNumber(arg, value());
    else if (arg == "--set")
      o.request.set = ParseNumber(arg, value());
    else if (arg == "--answers")
      o.request.answers = true;
    else if (arg == "--no-latex")
      o.latex = false;
    else if (!ParseModeOption(argc, argv, i, o.modes))
      throw RunError("неизвестный параметр " + std::string(arg) + "\n" + kUsage);
  }
  return o;
}

int RunBatch(int argc, char** argv) {
  ResetState();
  BatchOptions o;
  o.dir = SavedStateDir(argc, argv);
  Messages messages;
  o.request = SavedRequest(o.dir, messages);
  o = ParseOptions(argc, argv, o);
  if (!HasOption(argc, argv, "--problem") && o.request.tab >= 1 && o.request.tab <= 11) {
    o.request.problem = SelectedProblem[o.request.tab];
  }
  auto print = [&messages] {
    for (const std::string& m : messages) std::fprintf(stderr, "velmora: %s\n", m.c_str());
  };
  BatchRunResult result;
  try {
    result = RunBatchMode(o.request, o.modes, o.dir, messages);
  } catch (...) {
    print();
    throw;
  }
  messages.insert(messages.end(), result.messages.begin(), result.messages.end());
  print();
  if (o.latex) {
    RunLatex({.folder = o.dir,
              .baseName = result.baseName,
              .texDir = FindTexDir(),
              .binPrefix = TexToolPrefix(TexBinPath),
              .quiet = true,
              .timeLimit = LatexTimeLimit()});
  }
  // Only a run whose document compiled keeps anything (the tickets' date).
  if (result.commit) result.commit();
  std::printf("%s\n", result.document.string().c_str());
  return result.complete ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  bool batch = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Before the window: help needs no display.
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    batch = batch || arg == "--batch";
  }
  if (!batch) {
#ifdef VELMORA_HAVE_FORMS
    return RunWindow(argc, argv);
#else
    std::fprintf(stderr, "velmora: built without the window (Qt 6); use --batch\n%s", kUsage);
    return 1;
#endif
  }
  try {
    return RunBatch(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 2;
  }
}
