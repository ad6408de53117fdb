#include "shell/latex.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "shell/error.h"
#include "shell/process.h"
#include "shell/texout/codec.h"

extern char** environ;

namespace {

bool IsDir(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

std::filesystem::path LogPath(const LatexJob& job) { return job.folder / (job.baseName + ".log"); }

// Variables that would loosen the limits: kpathsea reads "openin_any.latex"
// and "openin_any_latex" before "openin_any", and allows absolute names below
// TEXMFOUTPUT.
bool LoosensLimits(std::string_view entry) {
  const std::string_view name = entry.substr(0, entry.find('='));
  return name == "TEXINPUTS" || name == "TEXMFOUTPUT" || name.starts_with("openin_any") ||
         name.starts_with("openout_any");
}

std::filesystem::path MakeBuildDir() {
  std::error_code ec;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  std::string pattern =
      ((ec ? std::filesystem::path("/tmp") : tmp) / "velmora-latex-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw RunError("Не удается создать временную папку для latex: " +
                   std::string(std::strerror(errno)));
  }
  return std::filesystem::absolute(pattern);
}

// Moves latex's .dvi and .log into the start folder and drops the rest of
// what it wrote.
void TakeOutputs(const LatexRun& run, const LatexJob& job) {
  for (const char* ext : {".dvi", ".log"}) {
    const std::filesystem::path from = run.buildDir / (job.baseName + ext);
    const std::filesystem::path to = job.folder / (job.baseName + ext);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, to, ec);
    if (ec) {  // another file system
      ec.clear();
      std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) {
        std::error_code ignored;
        std::filesystem::remove_all(run.buildDir, ignored);
        throw RunError("Не удается записать файл " + PathText(to) + ": " + ec.message());
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(run.buildDir, ignored);
}

}  // namespace

std::filesystem::path FindTexDir() {
  if (const char* env = std::getenv("VELMORA_TEX_DIR"); env && *env) {
    if (IsDir(env)) return env;
    throw RunError(std::string("Нет папки макрофайлов VELMORA_TEX_DIR=") + env);
  }
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share/velmora/tex";
    if (IsDir(installed)) return installed;
  }
#ifdef VELMORA_SOURCE_TEX_DIR
  if (IsDir(VELMORA_SOURCE_TEX_DIR)) return VELMORA_SOURCE_TEX_DIR;
#endif
  throw RunError("Не найдена папка макрофайлов tex (задайте VELMORA_TEX_DIR)");
}

std::chrono::milliseconds LatexTimeLimit() {
  if (const char* env = std::getenv("VELMORA_LATEX_TIMEOUT"); env && *env) {
    const std::string_view text = env;
    int seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec == std::errc() && end == text.data() + text.size() && seconds > 0) {
      return std::chrono::seconds(seconds);
    }
  }
  return kLatexTimeLimit;
}

std::vector<std::string> TexEnvironment(const std::filesystem::path& texDir) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (!LoosensLimits(*e)) env.emplace_back(*e);
  }
  // The trailing ":" keeps TeX Live's own search paths after ours.
  // Absolute: latex runs in the start folder, not in ours.
  env.push_back("TEXINPUTS=" + std::filesystem::absolute(texDir).string() + ":");
  env.push_back("openin_any=p");
  env.push_back("openout_any=p");
  return env;
}

LatexRun StartLatex(const LatexJob& job) {
  const std::string program = job.binPrefix + "latex";
  LatexRun run;
  run.buildDir = MakeBuildDir();
  SpawnRequest request;
  // Paranoid writing still allows any plain name in the working folder (the
  // settings file, the lists); the private output folder keeps them apart.
  request.argv = {program, "-interaction=nonstopmode", "-no-shell-escape",
                  "-output-directory=" + run.buildDir.string(), job.baseName};
  request.folder = job.folder;
  request.quiet = job.quiet;
  request.environ = TexEnvironment(job.texDir);
  run.deadline = std::chrono::steady_clock::now() + job.timeLimit;
  const SpawnResult started = SpawnProcess(request);
  if (started.pid >= 0) {
    run.pid = started.pid;
    return run;
  }
  std::error_code ignored;
  std::filesystem::remove_all(run.buildDir, ignored);
  if (started.error == ENOENT) throw RunError("Не найдена программа " + program);
  throw RunError("Не удается запустить " + program + " в папке " + job.folder.string() + ": " +
                 std::strerror(started.error));
}

void WaitLatex(const LatexRun& run, const LatexJob& job) {
  const std::optional<int> status = WaitStatusUntil(run.pid, run.deadline);
  if (status) return FinishLatex(run, job, *status);
  EndProcess(run.pid);
  TakeOutputs(run, job);
  const auto seconds = (job.timeLimit.count() + 999) / 1000;
  throw RunError("latex не закончил работу за " + std::to_string(seconds) +
                 " с и остановлен; см. " + PathText(LogPath(job)));
}

void FinishLatex(const LatexRun& run, const LatexJob& job, int status) {
  TakeOutputs(run, job);
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw RunError("latex завершился с ошибкой; см. " + PathText(LogPath(job)));
  }
}

void RunLatex(const LatexJob& job) { WaitLatex(StartLatex(job), job); }
