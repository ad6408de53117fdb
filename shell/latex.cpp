#include "shell/latex.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/process.h"
#include "shell/texout/codec.h"

extern char** environ;

namespace {

bool IsDir(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

std::filesystem::path LogPath(const LatexJob& job) { return job.folder / (job.baseName + ".log"); }

std::filesystem::path ShownLog(const LatexJob& job) {
  return job.shownLog.empty() ? LogPath(job) : job.shownLog;
}

// "; см. <log>" where latex left a log, else nothing.
std::string SeeLog(const LatexJob& job) {
  std::error_code ec;
  return std::filesystem::exists(LogPath(job), ec) ? "; см. " + PathText(ShownLog(job)) : "";
}

// Variables that would loosen the limits or the search: kpathsea reads a
// variable's program-qualified spellings ("TEXMFOUTPUT.latex",
// "TEXMFOUTPUT_latex") before the plain one, allows absolute names below
// TEXMFOUTPUT, and searches TEXINPUTS first; all go, by prefix, before the
// run sets its own.
bool LoosensLimits(std::string_view entry) {
  const std::string_view name = entry.substr(0, entry.find('='));
  for (const std::string_view set : {"TEXINPUTS", "TEXMFOUTPUT", "openin_any", "openout_any"}) {
    if (name.starts_with(set)) return true;
  }
  return false;
}

std::filesystem::path TempRoot() {
  std::error_code ec;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : tmp;
}

// Private folders named by prefix of runs that are gone (velmora killed
// while latex ran): ours by owner, dead by the pid in their name. A folder
// named without a pid, as older runs named them, is stale once it has not
// changed for an hour.
void RemoveStalePrivateFolders(const std::filesystem::path& root, std::string_view prefix) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    struct stat st {};
    if (lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
      continue;
    }
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    pid_t pid = 0;
    const auto [after, bad] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    bool stale;
    if (bad == std::errc() && after != rest.data() + rest.size() && *after == '-' && pid > 0) {
      stale = kill(pid, 0) != 0 && errno == ESRCH;
    } else {
      stale = std::time(nullptr) - st.st_mtime > 3600;
    }
    std::error_code ignored;
    if (stale) std::filesystem::remove_all(it->path(), ignored);
  }
}

}  // namespace

std::filesystem::path MakePrivateFolder(std::string_view prefix, const std::string& what) {
  const std::filesystem::path root = TempRoot();
  RemoveStalePrivateFolders(root, prefix);
  std::string pattern =
      (root / (std::string(prefix) + std::to_string(getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    throw RunError("Не удается создать временную папку для " + what + ": " +
                   std::string(std::strerror(errno)));
  }
  return std::filesystem::absolute(pattern);
}

namespace {

// The log as kept: whole when short, else its beginning and end around a
// line that says how much was left out.
void KeepLog(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(from, ec);
  if (ec || size <= kKeptLogBytes) return MoveFile(from, to);
  const std::uintmax_t head = kKeptLogBytes / 4 * 3, tail = kKeptLogBytes - head;
  std::ifstream in(from, std::ios::binary);
  std::string first(head, '\0'), last(tail, '\0');
  in.read(first.data(), static_cast<std::streamsize>(head));
  in.seekg(static_cast<std::streamoff>(size - tail));
  in.read(last.data(), static_cast<std::streamsize>(tail));
  const std::string cut = Utf8ToCp1251("\n\n... протокол latex сокращен: пропущено " +
                                       std::to_string(size - head - tail) + " байт ...\n\n");
  ReplaceFile(to, first + cut + last);
}

// Moves latex's .dvi and .log into the start folder and drops the rest of
// what it wrote.
void TakeOutputs(const LatexRun& run, const LatexJob& job) {
  try {
    for (const char* ext : {".dvi", ".log"}) {
      const std::filesystem::path from = run.buildDir / (job.baseName + ext);
      const std::filesystem::path to = job.folder / (job.baseName + ext);
      std::error_code ec;
      if (!std::filesystem::exists(from, ec)) continue;
      if (std::string_view(ext) == ".log") {
        KeepLog(from, to);
      } else {
        MoveFile(from, to);
      }
    }
  } catch (const RunError&) {
    std::error_code ignored;
    std::filesystem::remove_all(run.buildDir, ignored);
    throw;
  }
  std::error_code ignored;
  std::filesystem::remove_all(run.buildDir, ignored);
}

// A backslash before position i escapes it when the backslashes before it
// are odd in number.
bool Escaped(std::string_view text, std::size_t i) {
  std::size_t n = 0;
  while (i > n && text[i - n - 1] == '\\') ++n;
  return n % 2 == 1;
}

// A teacher text that defines macros may loop for ever.
bool DefinesMacros(std::string_view text) {
  for (const char* command : {"\\def", "\\edef", "\\gdef", "\\xdef", "\\newcommand",
                              "\\renewcommand", "\\loop"}) {
    if (text.find(command) != std::string_view::npos) return true;
  }
  return false;
}

std::string Quoted(const TextSource& source) { return source.what + " «" + source.text + "»"; }

// The suspects of a failure: sources at or before line (all when line is
// 0), the nearest first, each text named once, at most three.
std::string Suspects(const std::vector<TextSource>& sources, int line,
                     const std::function<std::string(std::string_view)>& risk) {
  std::vector<const TextSource*> found;
  for (auto it = sources.rbegin(); it != sources.rend() && found.size() < 3; ++it) {
    if (line > 0 && it->line > line) continue;
    if (risk(it->text).empty()) continue;
    const bool seen = std::any_of(found.begin(), found.end(), [&](const TextSource* f) {
      return f->what == it->what && f->text == it->text;
    });
    if (!seen) found.push_back(&*it);
  }
  std::string list;
  for (const TextSource* f : found) {
    list += (list.empty() ? "" : "; ") + risk(f->text) + " в тексте: " + Quoted(*f);
  }
  return list;
}

// The teacher text that the document's line is part of; nullptr for none.
const TextSource* SourceOnLine(const std::vector<TextSource>& sources, int line) {
  for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
    if (line <= 0 || it->line > line) continue;
    const auto lines = std::count(it->text.begin(), it->text.end(), '\n');
    return line <= it->line + lines ? &*it : nullptr;
  }
  return nullptr;
}

// command occurs in text as a whole control word (\include, not \includefoo).
bool HasCommand(std::string_view text, std::string_view command) {
  for (std::size_t at = text.find(command); at != std::string_view::npos;
       at = text.find(command, at + 1)) {
    const std::size_t end = at + command.size();
    if (end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]))) return true;
  }
  return false;
}

// A teacher text at or before line (the nearest first) that holds a command
// of the first error's context, the one at the end of its top line first (an
// undefined one stands there): a question inside a box is read whole, so
// latex names the line where the box ends, not the question's.
// \enddocument stands for \end{document}. {"", nullptr} for none.
std::pair<std::string, const TextSource*> CommandSource(std::string_view log, std::size_t error,
                                                        const std::vector<TextSource>& sources,
                                                        int line) {
  if (error == std::string_view::npos) return {"", nullptr};
  const std::size_t top = log.find('\n', error);
  if (top == std::string_view::npos) return {"", nullptr};
  const std::string_view context = log.substr(top + 1, log.find('\n', top + 1) - top - 1);
  std::vector<std::string> commands;
  for (std::size_t at = context.find('\\'); at != std::string_view::npos;
       at = context.find('\\', at + 1)) {
    std::size_t end = at + 1;
    while (end < context.size() && std::isalpha(static_cast<unsigned char>(context[end]))) ++end;
    if (end == at + 1 || (end < context.size() && context[end] == '@')) continue;  // LaTeX's own
    const std::string word(context.substr(at, end - at));
    commands.insert(commands.begin(), word == "\\enddocument" ? "\\end{document}" : word);
  }
  for (const std::string& command : commands) {
    for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
      if (line > 0 && it->line > line) continue;
      if (HasCommand(it->text, command)) return {command, &*it};
    }
  }
  return {"", nullptr};
}

// latex's error is about a file it could not read or write.
bool AboutAFile(std::string_view error) {
  for (const char* words : {"File `", "can't find file", "can't write on file", "can't open",
                            "not found", "Not reading", "Not writing"}) {
    if (error.find(words) != std::string_view::npos) return true;
  }
  return false;
}

std::string ReadLog(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Cp1251ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace

std::string RiskInTeacherText(std::string_view text) {
  bool math = false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (Escaped(text, i)) {
      // \( \) and \[ \] open and close formulas as $ does.
      if (c == '(' || c == '[') math = true;
      if (c == ')' || c == ']') math = false;
      continue;
    }
    switch (c) {
      case '%':
      case '#':
        return std::string("знак ") + c;
      case '&':
        // Inside an environment (a table of the question) & is its own.
        if (text.find("\\begin{") == std::string_view::npos) return "знак &";
        break;
      case '_':
      case '^':
        if (!math) return std::string("знак ") + c + " вне формулы";
        break;
      case '$':
        math = !math;
        break;
      case '{':
        ++depth;
        break;
      case '}':
        if (--depth < 0) return "непарная скобка }";
        break;
      default:
        break;
    }
  }
  if (depth > 0) return "непарная скобка {";
  if (math) return "непарный знак $";
  return "";
}

std::string LatexErrorNote(std::string_view log, const std::vector<TextSource>& sources,
                           std::string_view document) {
  std::string error;
  int line = 0;
  std::size_t at = log.starts_with("! ") ? 0 : log.find("\n! ");
  if (at != std::string_view::npos) {
    if (at > 0) ++at;
    const std::size_t end = std::min(log.find('\n', at), log.size());
    error = std::string(log.substr(at + 2, end - at - 2));
    // The line latex had reached: "l.23 }}}}" below the error, before the next one.
    const std::size_t l = log.find("\nl.", end);
    if (l != std::string_view::npos && l < log.find("\n! ", end)) {
      const std::string_view digits = log.substr(l + 3);
      std::from_chars(digits.data(), digits.data() + digits.size(), line);
    }
  }
  std::string note;
  if (!error.empty()) {
    note = "«" + error + "»";
    if (line > 0) {
      note += " (строка " + std::to_string(line) + " файла " + std::string(document) + ")";
    }
  }
  // A file that latex could not read or write: a teacher text that names one.
  if (AboutAFile(error)) {
    const std::string files = Suspects(sources, line, FileAccessInText);
    if (!files.empty()) {
      return note + (note.empty() ? "" : ". ") + "Вероятная причина: " + files +
             " (вопросы и дата не могут читать и записывать файлы: latex работает только со "
             "своими)";
    }
  }
  const std::string suspects = Suspects(sources, line, RiskInTeacherText);
  if (!suspects.empty()) {
    note += (note.empty() ? "" : ". ") + std::string("Вероятная причина: ") + suspects +
            " (в тексте LaTeX знаки % & # _ пишут как \\% \\& \\# \\_)";
  } else if (const TextSource* text = SourceOnLine(sources, line)) {
    // Nothing stands out, but the line is a teacher's: named where it comes from.
    note += ". Эта строка - " + Quoted(*text);
  } else if (const auto [command, source] = CommandSource(log, at, sources, line); source) {
    note += ". Вероятная причина: команда " + command + " в тексте: " + Quoted(*source);
  }
  return note;
}

std::string FileAccessInText(std::string_view text) {
  for (const char* command : {"\\input", "\\include", "\\includegraphics", "\\openin", "\\read"}) {
    if (HasCommand(text, command)) return std::string("чтение файла (") + command + ")";
  }
  for (const char* command : {"\\openout", "\\write"}) {
    if (HasCommand(text, command)) return std::string("запись файла (") + command + ")";
  }
  return "";
}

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

std::chrono::milliseconds LatexTimeLimit(Messages& messages) {
  const char* env = std::getenv("VELMORA_LATEX_TIMEOUT");
  if (!env || !*env) return kLatexTimeLimit;
  const std::string_view text = env;
  long long seconds = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (ec == std::errc() && end == text.data() + text.size() && seconds >= 1 &&
      seconds <= kLongestLatexTimeLimit.count()) {
    return std::chrono::seconds(seconds);
  }
  // A limit the teacher meant to set and that does not hold is said, not passed over.
  messages.push_back("VELMORA_LATEX_TIMEOUT=«" + std::string(text) + "»: не число секунд от 1 до " +
                     std::to_string(kLongestLatexTimeLimit.count()) + "; latex ждет " +
                     std::to_string(kLatexTimeLimit.count()) + " с");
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
  run.buildDir = MakePrivateFolder("velmora-latex-", "latex");
  SpawnRequest request;
  // Paranoid writing still allows any plain name in the working folder (the
  // settings file, the lists); the private output folder keeps them apart.
  request.argv = {program, "-interaction=nonstopmode", "-no-shell-escape",
                  "-output-directory=" + run.buildDir.string(), job.baseName};
  request.folder = job.folder;
  request.quiet = job.quiet;
  request.environ = TexEnvironment(job.texDir);
  request.endWithUs = true;
  request.fileSizeLimit = job.fileLimit;
  std::error_code ec;
  const std::filesystem::path document = job.folder / (job.baseName + ".tex");
  if (!TexFile.Path().empty() && std::filesystem::equivalent(TexFile.Path(), document, ec)) {
    run.sources = TexFile.Sources();
  }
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
  EndProcessGroup(run.pid);
  TakeOutputs(run, job);
  const auto seconds = (job.timeLimit.count() + 999) / 1000;
  std::string message = "latex не закончил работу за " + std::to_string(seconds) +
                        " с и остановлен" + SeeLog(job) + ". ";
  const std::string suspects = Suspects(run.sources, 0, [](std::string_view text) {
    return DefinesMacros(text) ? std::string("определение макроса") : std::string();
  });
  if (!suspects.empty()) message += "Вероятная причина: " + suspects + ". ";
  message +=
      "Если latex в первый раз строил шрифты, запустите еще раз: следующий запуск пойдет "
      "быстрее. Если остановка повторится, документ зацикливается: проверьте тексты вопросов, "
      "дату и имена (предел времени можно увеличить переменной VELMORA_LATEX_TIMEOUT, в секундах)";
  throw RunError(message);
}

void FinishLatex(const LatexRun& run, const LatexJob& job, int status) {
  TakeOutputs(run, job);
  if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  const std::string see = SeeLog(job);
  // Ended by a signal: said by the wait status, or by the keeper that waits
  // for it as a shell says it (128 + the signal).
  int signal = 0;
  if (status != -1 && WIFSIGNALED(status)) signal = WTERMSIG(status);
  if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) > 128) signal = WEXITSTATUS(status) - 128;
  if (signal == SIGXFSZ) {
    throw RunError("latex остановлен: он записал файл больше " +
                   std::to_string(job.fileLimit >> 20) +
                   " МБ, документ, вероятно, зацикливается" + see);
  }
  if (signal != 0) {
    throw RunError("latex прерван извне (сигнал " + std::to_string(signal) +
                   ") и не закончил документ; запустите еще раз" + see);
  }
  const std::string note = LatexErrorNote(ReadLog(LogPath(job)), run.sources,
                                          PathText(ShownLog(job).replace_extension(".tex")));
  throw RunError("latex завершился с ошибкой" + (note.empty() ? "" : ": " + note) + see);
}

void RunLatex(const LatexJob& job) { WaitLatex(StartLatex(job), job); }
