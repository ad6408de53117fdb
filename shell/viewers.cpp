#include "shell/viewers.h"

#include <functional>
#include <optional>
#include <system_error>

#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/folder_lock.h"
#include "shell/latex.h"
#include "shell/run_stage.h"
#include "shell/state.h"

namespace {

std::string Base() { return OutputBaseName.str(); }

// A command in the private folder dir.
LaunchCommand In(const std::filesystem::path& dir, std::vector<std::string> argv) {
  return {std::move(argv), dir, {}, true};
}

std::string CommandLine(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
  return line;
}

// Whether the document's .ps is there and no older than its .dvi (none, or
// one made before it by an earlier run, means the .ps is not this run's).
bool PostScriptIsCurrent(const std::filesystem::path& startDir) {
  std::error_code ec, dviEc;
  const auto ps = std::filesystem::last_write_time(startDir / (Base() + ".ps"), ec);
  if (ec) return false;
  const auto dvi = std::filesystem::last_write_time(startDir / (Base() + ".dvi"), dviEc);
  return dviEc || ps >= dvi;
}

// A private folder holding a copy of the document's file name and nothing
// else, for the programs that read it: the start folder's other files
// (PostScript prologues, font maps, Ghostscript's init files) cannot stand
// in for their own. "" (said) when it cannot be made.
std::filesystem::path Staged(const std::filesystem::path& startDir, const std::string& name,
                             Messages& messages) {
  try {
    const std::optional<std::string> bytes =
        ReadInputFile(startDir / name, kDeliveredFileLimit, (startDir / name).string());
    if (!bytes) throw RunError("Нет файла " + (startDir / name).string());
    const std::filesystem::path dir = MakePrivateFolder("velmora-view-", name);
    try {
      ReplaceFile(dir / name, *bytes, false);
    } catch (const RunError&) {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
      throw;
    }
    return dir;
  } catch (const RunError& e) {
    messages.push_back(e.what());
    return {};
  }
}

// dvips of the document in dir, its .ps delivered beside the document.
// -R2: no shell commands, no absolute or ".." names in the document's
// specials (dvips reads no openin_any). The paper, A4, the document names.
LaunchCommand Dvips(const std::filesystem::path& dir, const std::filesystem::path& startDir) {
  LaunchCommand c =
      In(dir, {TexToolPrefix(TexBinPath) + "dvips", "-R2", "-o", Base() + ".ps", Base() + ".dvi"});
  c.deliver = {{dir / (Base() + ".ps"), startDir / (Base() + ".ps")}};
  return c;
}

// ps2pdf of the document's .ps in dir, its .pdf delivered beside the
// document; -dSAFER: the PostScript may not open, write or delete a file.
LaunchCommand Ps2pdf(const std::filesystem::path& dir, const std::filesystem::path& startDir) {
  LaunchCommand c = In(dir, {"ps2pdf", "-dSAFER", Base() + ".ps", Base() + ".pdf"});
  c.deliver = {{dir / (Base() + ".pdf"), startDir / (Base() + ".pdf")}};
  return c;
}

// viewer on the document's .ps in dir; gv is told to keep Ghostscript safe
// (the desktops' viewers always do), whatever its own settings say.
LaunchCommand View(const std::filesystem::path& dir, const std::string& viewer) {
  if (std::filesystem::path(viewer).filename() == "gv") {
    return In(dir, {viewer, "--safer", Base() + ".ps"});
  }
  return In(dir, {viewer, Base() + ".ps"});
}

// kNotFound gives the command's own message; a program that is there but
// cannot start is said as well rather than passed over in silence.
void Report(const LaunchOutcome& outcome, const std::string& notFound, Messages& messages) {
  if (outcome.result == LaunchResult::kNotFound) messages.push_back(notFound);
  if (outcome.result == LaunchResult::kFailed)
    messages.push_back("Не удается запустить " + outcome.program);
}

// A run killed while its files went in leaves the document beside keys or a
// .dvi of the run before until the next run: its move-in is finished first.
// false (and said) while another run holds the folder.
bool FinishMoveIn(const std::filesystem::path& startDir, Messages& messages) {
  if (!MoveInPending(startDir)) return true;
  try {
    const StartFolderLock hold = StartFolderLock::Take(startDir, std::chrono::milliseconds(0));
    const Messages said = RecoverStartFolder(startDir);
    messages.insert(messages.end(), said.begin(), said.end());
    return true;
  } catch (const RunError& e) {
    messages.push_back(e.what());
    return false;
  }
}

// The start of a chain that reads this run's PostScript: its private
// folder, holding the .ps when that is current (and not fromDvi), else the
// .dvi, with dvips to make the .ps from it first. An empty folder, said,
// and refusal set when there is nothing to read or it cannot be staged.
struct PostScriptStart {
  std::filesystem::path dir;
  std::vector<LaunchCommand> chain;
  std::string refusal;
};
PostScriptStart StartFromPostScript(const std::filesystem::path& startDir, bool fromDvi,
                                    Messages& messages) {
  PostScriptStart start;
  if (!FinishMoveIn(startDir, messages)) {
    start.refusal = "в папке работает другой запуск.";
    return start;
  }
  const bool ps = !fromDvi && PostScriptIsCurrent(startDir);
  const std::string input = Base() + (ps ? ".ps" : ".dvi");
  std::error_code ec;
  if (!std::filesystem::exists(startDir / input, ec)) {
    // Starting on nothing would only fail out of sight.
    messages.push_back("Нет файла " + (startDir / input).string() +
                       ": его делает latex после «Пуск»");
    start.refusal = "нет файла " + input + ".";
    return start;
  }
  start.dir = Staged(startDir, input, messages);
  if (start.dir.empty()) {
    start.refusal = "файл " + input + " не прочитан.";
  } else if (!ps) {
    start.chain.push_back(Dvips(start.dir, startDir));
  }
  return start;
}

constexpr char kNoDvips[] = "Не найдена программа конвертации \n dvips ";

// Starts chain; a missing program is said by its own message: dvips's
// noDvips, the last command's notFound.
LaunchOutcome Launch(const std::vector<LaunchCommand>& chain, const std::string& noDvips,
                     const std::string& notFound, Launcher& launcher, Messages& messages) {
  const LaunchOutcome outcome = launcher.Start(chain);
  const bool dvips = chain.size() > 1 && outcome.program == chain.front().argv.front();
  Report(outcome, dvips ? noDvips : notFound, messages);
  return outcome;
}

// A conversion into output that start and then last make.
Conversion Convert(const std::string& program, const std::filesystem::path& output,
                   PostScriptStart start,
                   const std::function<LaunchCommand(const std::filesystem::path&)>& last,
                   const std::string& notFound, Launcher& launcher, Messages& messages) {
  Conversion conversion{program, output, start.refusal, nullptr};
  if (start.dir.empty()) return conversion;
  if (last) start.chain.push_back(last(start.dir));
  const LaunchOutcome outcome = Launch(start.chain, kNoDvips, notFound, launcher, messages);
  if (outcome.result == LaunchResult::kNotFound) {
    conversion.refusal = "не найдена программа " + outcome.program + ".";
  } else if (outcome.result == LaunchResult::kFailed) {
    conversion.refusal = "не удается запустить " + outcome.program + ".";
  }
  conversion.end = outcome.end;
  return conversion;
}

// Shows this run's PostScript (made first when fromDvi or not current).
void ShowPostScript(const std::filesystem::path& startDir, bool fromDvi, Launcher& launcher,
                    Messages& messages) {
  const std::string viewer = PostScriptViewer();
  if (viewer.empty()) {
    messages.push_back(NoViewerMessage());
    return;
  }
  PostScriptStart start = StartFromPostScript(startDir, fromDvi, messages);
  if (start.dir.empty()) return;
  start.chain.push_back(View(start.dir, viewer));
  // "Yap" names the program as it was looked for (in the TeX folder when one
  // is used, else on PATH); "GsView" its command line.
  const std::string& first = start.chain.front().argv.front();
  if (fromDvi) {
    Launch(start.chain, "Не найдена программа просмотра \n " + first + " ",
           "Не найдена программа просмотра \n " + viewer + " ", launcher, messages);
  } else {
    Launch(start.chain, kNoDvips, "Не найдена " + CommandLine(start.chain.back().argv), launcher,
           messages);
  }
}

}  // namespace

std::string TexToolPrefix(const std::string& texBinPath) {
  std::error_code ec;
  if (texBinPath.empty() || !std::filesystem::is_directory(texBinPath, ec)) return "";
  return texBinPath.back() == '/' ? texBinPath : texBinPath + "/";
}

const std::vector<std::string> kPostScriptViewers = {"evince", "okular", "gv", "zathura"};

std::string PostScriptViewer() {
  if (IsExecutableFile(GsViewPath)) return GsViewPath;
  for (const std::string& viewer : kPostScriptViewers) {
    if (ProgramExists(viewer)) return viewer;
  }
  return "";
}

std::string NoViewerMessage() {
  std::string names;
  for (const std::string& viewer : kPostScriptViewers) names += (names.empty() ? "" : ", ") + viewer;
  return "Не найдена программа просмотра \n " + names +
         " \nУстановите одну из них или выберите свою: «Настройка» → «Путь для GsView».";
}

void StartYap(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  ShowPostScript(startDir, true, launcher, messages);
}

void StartGsView(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  ShowPostScript(startDir, false, launcher, messages);
}

Conversion StartPs(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  return Convert("dvips", startDir / (Base() + ".ps"),
                 StartFromPostScript(startDir, true, messages), nullptr, kNoDvips, launcher,
                 messages);
}

Conversion StartPdf(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  return Convert(
      "ps2pdf", startDir / (Base() + ".pdf"), StartFromPostScript(startDir, false, messages),
      [&startDir](const std::filesystem::path& dir) { return Ps2pdf(dir, startDir); },
      "Не найдена  ps2pdf", launcher, messages);
}

bool ConversionRunning(const Conversion& conversion) {
  return conversion.end && *conversion.end == ChainEnd::kRunning;
}

std::string ConversionStatus(const Conversion& conversion) {
  const std::string output = conversion.output.string();
  if (!conversion.refusal.empty()) return output + " не записан: " + conversion.refusal;
  if (ConversionRunning(conversion)) return conversion.program + " пишет " + output + "...";
  std::error_code ec;
  if (conversion.end && *conversion.end == ChainEnd::kSucceeded &&
      std::filesystem::exists(conversion.output, ec)) {
    return conversion.program + " записал " + output + " (листы A4).";
  }
  return conversion.program + " завершился с ошибкой: " + output + " не записан.";
}

void DeleteSetFile(Messages& messages) {
  if (SetFileName.empty()) return;
  std::error_code ec;
  std::filesystem::remove(SetFileName, ec);
  if (ec) messages.push_back("Не удается удалить файл " + SetFileName + ": " + ec.message());
}
