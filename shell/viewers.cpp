#include "shell/viewers.h"

#include <system_error>

#include "shell/error.h"
#include "shell/folder_lock.h"
#include "shell/run_stage.h"
#include "shell/state.h"

namespace {

std::string Base() { return OutputBaseName.str(); }

LaunchCommand In(const std::filesystem::path& dir, std::vector<std::string> argv) {
  return {std::move(argv), dir};
}

std::string CommandLine(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
  return line;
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

// Starts a conversion of input into output, unless input is missing.
Conversion Convert(const std::string& program, const std::filesystem::path& input,
                   const std::filesystem::path& output, const std::string& inputMaker,
                   const std::vector<LaunchCommand>& chain, const std::string& notFound,
                   Launcher& launcher, Messages& messages) {
  Conversion conversion{program, output, "", nullptr};
  if (!FinishMoveIn(input.parent_path(), messages)) {
    conversion.refusal = "в папке работает другой запуск.";
    return conversion;
  }
  std::error_code ec;
  if (!std::filesystem::exists(input, ec)) {
    // Converting nothing would only fail out of sight.
    messages.push_back("Нет файла " + input.string() + ": его делает " + inputMaker);
    conversion.refusal = "нет файла " + input.filename().string() + ".";
    return conversion;
  }
  const LaunchOutcome outcome = launcher.Start(chain);
  Report(outcome, notFound, messages);
  if (outcome.result == LaunchResult::kNotFound) {
    conversion.refusal = "не найдена программа " + outcome.program + ".";
  } else if (outcome.result == LaunchResult::kFailed) {
    conversion.refusal = "не удается запустить " + outcome.program + ".";
  }
  conversion.end = outcome.end;
  return conversion;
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

std::vector<LaunchCommand> PsChain(const std::filesystem::path& startDir) {
  // -R2: no shell commands, no absolute or ".." names in the document's
  // specials (dvips reads no openin_any). The paper, A4, the document names.
  return {In(startDir,
             {TexToolPrefix(TexBinPath) + "dvips", "-R2", "-o", Base() + ".ps", Base() + ".dvi"})};
}

std::vector<LaunchCommand> YapChain(const std::filesystem::path& startDir,
                                    const std::string& viewer) {
  std::vector<LaunchCommand> chain = PsChain(startDir);
  chain.push_back(In(startDir, {viewer, Base() + ".ps"}));
  return chain;
}

std::vector<LaunchCommand> PdfChain(const std::filesystem::path& startDir) {
  return {In(startDir, {"ps2pdf", Base() + ".ps", Base() + ".pdf"})};
}

std::vector<LaunchCommand> GsViewChain(const std::filesystem::path& startDir,
                                       const std::string& viewer) {
  return {In(startDir, {viewer, Base() + ".ps"})};
}

void StartYap(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  if (!FinishMoveIn(startDir, messages)) return;
  const std::string viewer = PostScriptViewer();
  if (viewer.empty()) {
    messages.push_back(NoViewerMessage());
    return;
  }
  const LaunchOutcome outcome = launcher.Start(YapChain(startDir, viewer));
  // Names the program as it was looked for: in the TeX folder when one is
  // used, else on PATH.
  Report(outcome, "Не найдена программа просмотра \n " + outcome.program + " ", messages);
}

Conversion StartPs(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  return Convert("dvips", startDir / (Base() + ".dvi"), startDir / (Base() + ".ps"),
                 "latex после «Пуск»", PsChain(startDir),
                 "Не найдена программа конвертации \n dvips ", launcher, messages);
}

Conversion StartPdf(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  return Convert("ps2pdf", startDir / (Base() + ".ps"), startDir / (Base() + ".pdf"), "«Ps»",
                 PdfChain(startDir), "Не найдена  ps2pdf", launcher, messages);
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

void StartGsView(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  if (!FinishMoveIn(startDir, messages)) return;
  const std::string viewer = PostScriptViewer();
  if (viewer.empty()) {
    messages.push_back(NoViewerMessage());
    return;
  }
  const std::vector<LaunchCommand> chain = GsViewChain(startDir, viewer);
  Report(launcher.Start(chain), "Не найдена " + CommandLine(chain.front().argv), messages);
}

void DeleteSetFile(Messages& messages) {
  if (SetFileName.empty()) return;
  std::error_code ec;
  std::filesystem::remove(SetFileName, ec);
  if (ec) messages.push_back("Не удается удалить файл " + SetFileName + ": " + ec.message());
}
