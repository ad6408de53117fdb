#include "shell/viewers.h"

#include <system_error>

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
  // specials (dvips reads no openin_any). -t a4: the documents name no paper
  // and dvips would take US Letter; teachers print on A4.
  return {In(startDir, {TexToolPrefix(TexBinPath) + "dvips", "-R2", "-t", "a4", "-o",
                        Base() + ".ps", Base() + ".dvi"})};
}

std::vector<LaunchCommand> YapChain(const std::filesystem::path& startDir,
                                    const std::string& viewer) {
  std::vector<LaunchCommand> chain = PsChain(startDir);
  chain.push_back(In(startDir, {viewer, Base() + ".ps"}));
  return chain;
}

std::vector<LaunchCommand> PdfChain(const std::filesystem::path& startDir) {
  // A4 also for PostScript that names no paper (made before "Ps" said A4).
  return {In(startDir, {"ps2pdf", "-sPAPERSIZE=a4", Base() + ".ps", Base() + ".pdf"})};
}

std::vector<LaunchCommand> GsViewChain(const std::filesystem::path& startDir,
                                       const std::string& viewer) {
  return {In(startDir, {viewer, Base() + ".ps"})};
}

void StartYap(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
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

void StartPs(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  Report(launcher.Start(PsChain(startDir)), "Не найдена программа конвертации \n dvips ", messages);
}

void StartPdf(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
  Report(launcher.Start(PdfChain(startDir)), "Не найдена  ps2pdf", messages);
}

void StartGsView(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages) {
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
