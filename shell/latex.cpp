#include "shell/latex.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "shell/error.h"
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
  std::vector<std::string> args = {program, "-interaction=nonstopmode", "-no-shell-escape",
                                   job.baseName};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "TEXINPUTS=", 10) != 0) env.emplace_back(*e);
  }
  // The trailing ":" keeps TeX Live's own search paths after ours.
  env.push_back("TEXINPUTS=" + job.texDir.string() + ":");
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string folder = job.folder.string();

  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw RunError("Не удается запустить latex");
  const pid_t pid = fork();
  if (pid < 0) {
    close(report[0]);
    close(report[1]);
    throw RunError("Не удается запустить latex");
  }
  if (pid == 0) {
    int err = 0;
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    if (job.quiet) {
      const int null_out = open("/dev/null", O_WRONLY);
      if (null_out >= 0) {
        dup2(null_out, STDOUT_FILENO);
        dup2(null_out, STDERR_FILENO);
      }
    }
    if (chdir(folder.c_str()) != 0) {
      err = errno;
    } else {
      execvpe(argv[0], argv.data(), envp.data());
      err = errno;
    }
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int err = 0;
  ssize_t got;
  do {
    got = read(report[0], &err, sizeof err);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof err)) {
    waitpid(pid, nullptr, 0);
    if (err == ENOENT) throw RunError("Не найдена программа " + program);
    throw RunError("Не удается запустить " + program + " в папке " + folder + ": " +
                   std::strerror(err));
  }
  return pid;
}

void WaitLatex(pid_t pid, const LatexJob& job) {
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw RunError("latex завершился с ошибкой; см. " + PathText(LogPath(job)));
  }
}

void RunLatex(const LatexJob& job) { WaitLatex(StartLatex(job), job); }
