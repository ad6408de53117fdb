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
#include <cctype>
#include <cstdio>
#include <iterator>
#include <sstream>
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

// The parameters of the variants of the run's set file (dat<tab>/<problem>/<set>.txt):
// [variant - 1] = "P1 P2 ... P7".
std::vector<std::string> SetParameters(const fs::path& dir) {
  std::vector<std::string> params;
  for (const auto& tab : fs::directory_iterator(dir)) {
    const std::string name = tab.path().filename().string();
    if (!tab.is_directory() || name.rfind("dat", 0) != 0 || name == "dat") continue;
    for (const auto& problem : fs::directory_iterator(tab.path())) {
      if (!problem.is_directory()) continue;
      for (const auto& set : fs::directory_iterator(problem.path())) {
        std::istringstream in(Read(set.path()));
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(in, line);) {
          if (line.size() < 2 || line[0] != 'i') continue;
          std::istringstream cells(line.substr(2));
          rows.emplace_back(std::istream_iterator<std::string>(cells), std::istream_iterator<std::string>());
        }
        if (rows.size() != 7) continue;
        for (std::size_t v = 0; v < rows[0].size(); ++v) {
          std::string p;
          for (const auto& row : rows) p += (p.empty() ? "" : " ") + (v < row.size() ? row[v] : "?");
          params.push_back(p);
        }
        return params;
      }
    }
  }
  return params;
}

// "вариант 12:" gains the variant's parameters, so that the finding can be
// reproduced from a set file: "вариант 12 (P = 3 1 2 ...):".
std::string WithParameters(const std::string& finding, const std::vector<std::string>& params) {
  const std::string mark = "вариант ";
  const std::size_t at = finding.find(mark);
  if (at == std::string::npos) return finding;
  std::size_t end = at + mark.size();
  int n = 0;
  while (end < finding.size() && std::isdigit(static_cast<unsigned char>(finding[end]))) {
    n = 10 * n + (finding[end++] - '0');
  }
  if (n < 1 || n > static_cast<int>(params.size())) return finding;
  return finding.substr(0, end) + " (P = " + params[std::size_t(n - 1)] + ")" + finding.substr(end);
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
    const std::vector<std::string> params = SetParameters(dir);
    for (const std::string& f : report.findings) findings.push_back(base + ": " + WithParameters(f, params));
    for (const std::string& n : report.notes) notes.push_back(base + ": " + WithParameters(n, params));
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
