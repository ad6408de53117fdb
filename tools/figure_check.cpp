// The figure check of one compiled document, for scripts/catalogue_sweep:
// the figure rules on its DVI (compiled with the check's probe), the stray
// spaces of its pictures and the structural checks of its three files.
//
// usage: velmora_figure_check DIR          the document velmora wrote in DIR
//        velmora_figure_check --known TAB PROBLEM LEVEL DIR
//                              the same, with the findings known for that
//                              type and level (FigureFindingKnown) printed
//                              as "известно: ..." lines that fail nothing
//        velmora_figure_check --probed-tex DIR
//                              writes the macro folder with the probe into DIR
//                              (for VELMORA_TEX_DIR)
// Prints one line per finding; exit 1 when there is a finding, 2 on a bad call (no such folder, a folder for the probe
// that is not one this tool made).
#include "tests/figure_check.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "shell/latex.h"
#include "shell/texout/codec.h"
#include "tests/doc_checks.h"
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

// A folder is replaced by a fresh probe only when it is one this tool made:
// a mistyped path must not remove the teacher's files.
bool IsProbedTexDir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "velmora-eepico.sty", ec) &&
         fs::is_regular_file(dir / "layout_probe.tex", ec);
}

int WriteProbe(const fs::path& dir) {
  std::error_code ec;
  if (fs::exists(dir, ec) && !IsProbedTexDir(dir)) {
    std::fprintf(stderr,
                 "velmora_figure_check: папка %s уже есть и не сделана --probed-tex; "
                 "укажите новую папку\n",
                 dir.c_str());
    return 2;
  }
  fs::remove_all(dir);
  WriteProbedTexDir(FindTexDir(), dir);
  return 0;
}

// How to compile a run so that its figures can be checked, with the paths
// of this tool and of the program beside it.
std::string ProbeAdvice(const fs::path& self, const fs::path& dir) {
  const fs::path velmora = self.parent_path() / "velmora";
  const std::string probe = (fs::temp_directory_path() / "velmora-probe").string();
  return "Документ скомпилирован без пробы рисунков. Скомпилируйте его с пробой "
         "(как scripts/catalogue_sweep) и проверьте снова:\n"
         "  " +
         self.string() + " --probed-tex " + probe +
         "\n"
         "  VELMORA_TEX_DIR=" +
         probe + " " + velmora.string() + " --batch --dir " + dir.string() +
         " <параметры запуска>\n"
         "  " +
         self.string() + " " + dir.string();
}

// The run's problem type and level, for its known findings; tab 0 for none.
struct RunType {
  int tab = 0, problem = 0, level = 0;
};

int Check(const fs::path& self, const fs::path& dir, const RunType& type) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "velmora_figure_check: нет папки %s\n", dir.c_str());
    return 2;
  }
  std::vector<std::string> findings, known;
  int documents = 0;
  bool unprobed = false;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".dvi") continue;
    ++documents;
    const std::string base = entry.path().stem().string();
    const std::string log = ReadBytes(dir / (base + ".log"));
    if (log.find(std::string(kFigureProbeReadyMark)) == std::string::npos) {
      findings.push_back(base + ": проба рисунков не загружена");
      unprobed = true;
    }
    const FigureReport report = CheckFigures(ReadBytes(entry.path()), TfmFontLookup());
    const std::vector<std::string> params = SetParameters(dir);
    for (const std::string& f : report.findings) {
      (FigureFindingKnown(type.tab, type.problem, type.level, f) ? known : findings)
          .push_back(base + ": " + WithParameters(f, params));
    }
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
  for (const std::string& f : known) std::printf("известно: %s\n", f.c_str());
  if (unprobed) std::printf("%s\n", ProbeAdvice(self, dir).c_str());
  return findings.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string(argv[1]) == "--probed-tex") return WriteProbe(argv[2]);
    RunType type;
    if (argc == 6 && std::string(argv[1]) == "--known") {
      type = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
      if (type.tab < 1 || type.problem < 1 || type.level < 1) type.tab = -1;
      argv += 4, argc -= 4;
    }
    if (argc != 2 || type.tab < 0 || std::string(argv[1]).starts_with("-")) {
      std::fprintf(stderr,
                   "usage: velmora_figure_check [--known TAB PROBLEM LEVEL] DIR | --probed-tex DIR\n");
      return 2;
    }
    return Check(argv[0], argv[1], type);
  } catch (const std::exception& e) {
    // A folder that cannot be read, a macro folder that cannot be copied.
    std::fprintf(stderr, "velmora_figure_check: %s\n", e.what());
    return 2;
  }
}
