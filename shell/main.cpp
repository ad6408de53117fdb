// velmora: the main window, or with --batch one "Пуск" without a window.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "shell/batch_modes.h"
#include "shell/error.h"
#include "shell/folder_lock.h"
#include "shell/help_texts.h"
#include "shell/latex.h"
#include "shell/problemset.h"
#include "shell/process.h"
#include "shell/run_stage.h"
#include "shell/state.h"
#include "shell/viewers.h"
#include "shell/window_presence.h"

namespace {

constexpr const char* kUsage =
    "Вызов: velmora [ПАПКА]             главное окно; ПАПКА (по умолчанию текущая)\n"
    "                                   - начальная папка программы\n"
    "       velmora --documents         главное окно в папке Velmora папки документов\n"
    "       velmora --batch [ПАРАМЕТР]... один «Пуск» без окна, затем выход\n"
    "       velmora -h | --help         эта справка\n"
    "       velmora --version           версия программы\n"
    "\n"
    "Параметры работы без окна (параметр, который не задан, берется из настроек,\n"
    "сохраненных окном в TM_Book.txt начальной папки):\n"
    "  --dir ПАПКА              начальная папка (по умолчанию текущая)\n"
    "  --mode problems|tickets|colloquium\n"
    "                           режим: задачи, экзаменационные билеты, коллоквиум\n"
    "  --tab N                  вкладка 1..11\n"
    "  --problem N              номер задачи в списке вкладки, 1..\n"
    "  --level N                уровень 1..10\n"
    "  --first N                начальный номер, 1..1000\n"
    "  --count N                количество вариантов 1..34, билетов 1..32\n"
    "                           (не в режиме коллоквиума: там число листов задает\n"
    "                           номер набора, следующий параметр)\n"
    "  --set N                  номер набора 1..10000 (коллоквиум: число листов;\n"
    "                           без него - сохраненное окном «Число листов»)\n"
    "  --answers, --no-answers  добавить ответы (имя документа начинается с o)\n"
    "  --named, --no-named      именные задания\n"
    "  --students ФАЙЛ          список студентов для именных заданий\n"
    "  --replace-other-group    заменить документ, написанный для другой группы\n"
    "  --ticket-problem, --no-ticket-problem\n"
    "                           задача в каждом билете («Задача в билете»)\n"
    "  --question-set N         набор вопросов билетов, 0..99\n"
    "  --date ТЕКСТ             дата билетов, хранится с порядком вопросов\n"
    "  --questions ФАЙЛ         список вопросов коллоквиума\n"
    "  --no-latex               только записать документы, latex не запускать\n"
    "\n"
    "Код выхода: 0 - документы записаны и скомпилированы; 2 - запуск отклонен\n"
    "(причина - в стандартном потоке ошибок); 3 - часть вариантов не построена.\n";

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
    auto value = [&]() -> const char* { return OptionValue(argc, argv, i); };
    if (arg == "--batch") continue;
    if (arg == "--dir")
      value();  // resolved once, before the run reads anything (RunBatch)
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
      throw RunError("неизвестный параметр " + std::string(arg));
  }
  return o;
}

// A command line that cannot be read: the message and where the options are told.
RunError CommandLineError(const RunError& e) {
  return RunError(std::string(e.what()) + "\nСписок параметров: velmora --help");
}

int RunBatch(int argc, char** argv) {
  // Every option is checked before anything is read or written.
  try {
    ParseOptions(argc, argv, BatchOptions{});
  } catch (const RunError& e) {
    throw CommandLineError(e);
  }
  ResetState();
  BatchOptions o;
  // The folder --dir names now: a link on its way changed while the run
  // works changes nothing.
  o.dir = ResolvedStartFolder(SavedStateDir(argc, argv)).string();
  // One run at a time in a folder, from its settings to the last file moved
  // in; what a killed run left is finished or undone first.
  const StartFolderLock hold = StartFolderLock::Take(o.dir);
  // Said at once: a run refused later still tells what its recovery did.
  for (const std::string& m : RecoverStartFolder(o.dir)) {
    std::fprintf(stderr, "velmora: %s\n", m.c_str());
  }
  // Only a window's last close reaches the settings this run takes.
  if (OpenWindows(o.dir) > 0) {
    std::fprintf(stderr, "velmora: %s\n", WindowOpenBatchText(o.dir).c_str());
  }
  Messages messages;
  o.request = SavedRequest(o.dir, messages);
  o = ParseOptions(argc, argv, o);
  if (!HasOption(argc, argv, "--problem") && o.request.tab >= 1 && o.request.tab <= 11) {
    o.request.problem = SelectedProblem[o.request.tab];
  }
  TakeColloquiumCount(argc, argv, o.modes, o.request);
  // A long step at a terminal says what it does; piped, the output stays as it was.
  std::function<void(const std::string&)> say;
  if (isatty(STDERR_FILENO)) {
    say = [](const std::string& text) { std::fprintf(stderr, "velmora: %s...\n", text.c_str()); };
  }
  auto print = [&messages] {
    for (const std::string& m : messages) std::fprintf(stderr, "velmora: %s\n", m.c_str());
  };
  // Everything the run writes is staged and goes in together only once latex
  // has compiled it.
  RunStage stage(o.dir);
  const std::chrono::milliseconds latexTimeLimit =
      o.latex ? LatexTimeLimit(messages) : kLatexTimeLimit;
  BatchRunResult result;
  try {
    const SlowStepNote note("составляется документ", say);
    result = RunBatchMode(o.request, o.modes, o.dir, messages, &stage);
  } catch (const RunError& e) {
    print();
    // A file the disk would not take is named where it was to stand.
    throw RunError(stage.Shown(e.what()));
  } catch (...) {
    print();
    throw;
  }
  messages.insert(messages.end(), result.messages.begin(), result.messages.end());
  print();
  if (o.latex) {
    const std::filesystem::path failed =
        std::filesystem::path(o.dir) / kFailedFolder / (result.baseName + ".log");
    try {
      const SlowStepNote note(WrittenDocumentText(result.baseName) + "; latex компилирует его",
                              say);
      RunLatex({.folder = stage.Dir(),
                .baseName = result.baseName,
                .texDir = FindTexDir(),
                .binPrefix = TexToolPrefix(TexBinPath),
                .quiet = true,
                .timeLimit = latexTimeLimit,
                .shownLog = failed});
    } catch (const RunError& e) {
      throw RunError(KeepRefusedRun(stage, result.baseName, e.what()));
    }
  }
  // Only a run whose document compiled keeps anything (the tickets' date).
  messages = CommitRun(stage, result.baseName, o.latex, result.commit);
  for (const std::string& m : messages) std::fprintf(stderr, "velmora: %s\n", m.c_str());
  std::printf("%s\n", result.document.string().c_str());
  return result.complete ? 0 : 3;
}

// The window's program: beside ours in a build, in ../libexec when installed.
// "" when this build has no window.
std::string WindowProgram() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  for (const std::filesystem::path& p :
       {exe.parent_path() / "velmora_window",
        exe.parent_path().parent_path() / "libexec" / "velmora_window"}) {
    if (IsExecutableFile(p)) return p.string();
  }
  return "";
}

// The window lives in a program of its own: Qt's libraries take several
// times a whole run without a window to load, so only the window loads them.
int RunWindow(char** argv) {
  const std::string program = WindowProgram();
  if (program.empty()) {
    std::fprintf(stderr,
                 "velmora: программа собрана без окна (Qt 6); работа без окна: velmora --batch\n");
    return 2;
  }
  execv(program.c_str(), argv);
  std::fprintf(stderr, "velmora: не удается запустить окно %s: %s\n", program.c_str(),
               std::strerror(errno));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CommandLineAction action = CommandLineAction::kWindow;
    try {
      action = ReadCommandLine(argc, argv);
    } catch (const RunError& e) {
      throw CommandLineError(e);
    }
    switch (action) {
      case CommandLineAction::kHelp:
        // Before the window: help needs no display.
        std::fputs(kUsage, stdout);
        return 0;
      case CommandLineAction::kVersion:
        std::printf("velmora %s\n", ProgramVersion());
        return 0;
      case CommandLineAction::kBatch:
        return RunBatch(argc, argv);
      case CommandLineAction::kWindow:
        break;
    }
  } catch (const RunError& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 2;
  } catch (const std::bad_alloc&) {
    std::fputs("velmora: не хватило памяти, запуск прерван\n", stderr);
    return 2;
  } catch (const std::exception& e) {
    // Not one of ours: said in the teacher's language, the library's words kept for a report.
    std::fprintf(stderr, "velmora: внутренняя ошибка программы, запуск прерван (%s)\n", e.what());
    return 2;
  }
  return RunWindow(argv);
}
