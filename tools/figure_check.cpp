// The figure check of one compiled document, for scripts/catalogue_sweep:
// the figure rules on its DVI (compiled with the check's probe), the stray
// spaces of its pictures and the structural checks of its three files.
//
// usage: velmora_figure_check DIR          the document velmora wrote in DIR
//        velmora_figure_check --probed-tex DIR
//                              writes the macro folder with the probe into DIR
//                              (for VELMORA_TEX_DIR)
// Prints one line per finding, then the notes ("замечание: ..."); exit 1 when
// there is a finding, 2 on a bad call.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/latex.h"
#include "shell/texout/codec.h"
#include "tests/doc_checks.h"
#include "tests/figure_check.h"
#include "tests/probed_tex.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) { return ReadTextFile(p).value_or(""); }

std::string ReadBytes(const fs::path& p) {
  std::string bytes;
  if (FILE* f = std::fopen(p.c_str(), "rb")) {
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--probed-tex") {
    try {
      fs::remove_all(argv[2]);
      WriteProbedTexDir(FindTexDir(), argv[2]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 2;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora_figure_check DIR | --probed-tex DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  std::vector<std::string> findings, notes;
  int documents = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".dvi") continue;
    ++documents;
    const std::string base = entry.path().stem().string();
    const std::string log = ReadBytes(dir / (base + ".log"));
    if (log.find(std::string(kFigureProbeReadyMark)) == std::string::npos) {
      findings.push_back(base + ": проба рисунков не загружена");
    }
    const FigureReport report = CheckFigures(ReadBytes(entry.path()), TfmFontLookup());
    for (const std::string& f : report.findings) findings.push_back(base + ": " + f);
    for (const std::string& n : report.notes) notes.push_back(base + ": " + n);
    const std::string main = Read(dir / (base + ".tex"));
    const std::string otv = Read(dir / "otv" / ("otv" + base + ".tex"));
    const std::string ot2 = Read(dir / "otv" / ("OT2" + base + ".tex"));
    for (const auto& [file, text] : {std::pair{"main", &main}, {"otv", &otv}, {"OT2", &ot2}}) {
      for (const std::string& f : FindStraySpaces(*text)) findings.push_back(base + ": " + file + ": " + f);
    }
    for (const std::string& f : CheckDocuments(main, otv, ot2)) findings.push_back(base + ": " + f);
  }
  if (documents == 0) findings.push_back("нет файла .dvi в " + dir.string());
  for (const std::string& f : findings) std::printf("%s\n", f.c_str());
  for (const std::string& n : notes) std::printf("замечание: %s\n", n.c_str());
  return findings.empty() ? 0 : 1;
}
