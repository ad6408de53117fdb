#include "shell/latex.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

pid_t StartLatex(const LatexJob& job) {
  const std::string program = job.binPrefix + "latex";
  SpawnRequest request;
  request.argv = {program, "-interaction=nonstopmode", "-no-shell-escape", job.baseName};
  request.folder = job.folder;
  request.quiet = job.quiet;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "TEXINPUTS=", 10) != 0) request.environ.emplace_back(*e);
  }
  // The trailing ":" keeps TeX Live's own search paths after ours.
  request.environ.push_back("TEXINPUTS=" + job.texDir.string() + ":");
  const SpawnResult started = SpawnProcess(request);
  if (started.pid >= 0) return started.pid;
  if (started.error == ENOENT) throw RunError("Не найдена программа " + program);
  throw RunError("Не удается запустить " + program + " в папке " + job.folder.string() + ": " +
                 std::strerror(started.error));
}

void WaitLatex(pid_t pid, const LatexJob& job) {
  if (!WaitSucceeded(pid)) {
    throw RunError("latex завершился с ошибкой; см. " + PathText(LogPath(job)));
  }
}

void RunLatex(const LatexJob& job) { WaitLatex(StartLatex(job), job); }
