#include "shell/lists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <system_error>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/run_stage.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/texout/codec.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr int kMaxQuestions = 50;      // entries of Questions1 and Questions2
constexpr int kMaxStudentLines = 40;   // the group line and 39 students
constexpr int kMaxNamedVariants = 34;  // variants of one set file
// The line of the settings file that names the student list.
constexpr int kStudentListLine = 11;

}  // namespace

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len;
    char32_t c, min;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4, c = b & 0x07, min = 0x10000;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      c = (c << 6) | (cb & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

int ControlCharIn(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b < 0x20 && b != '\t') || b == 0x7F) return b;
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      return static_cast<unsigned char>(text[i + 1]);
    }
  }
  return -1;
}

namespace {

bool HasNonAscii(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return (c & 0x80) != 0; });
}

// CR LF, LF and a lone CR (as old Mac editors end lines) all become "\n".
std::string LineEndsAsLf(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      out += bytes[i];
    } else if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The file line of each entry of question lists 1 and 2, for messages: the
// entries skip blank lines, so entry i need not be line i.
std::array<std::vector<int>, 2> question_lines;

// The students of the list last taken, counted before the table's cut, and
// the StudentLineCount they came with: a run says how many there really are.
int students_read = 0;
int students_read_with = -1;
// The list last read was a file without a line: a named run names it.
bool student_file_empty = false;

std::string StudentsText(int n) {
  const int last = n % 10, tens = n % 100;
  const char* word = (tens >= 11 && tens <= 14) ? "студентов"
                     : last == 1                ? "студент"
                     : (last >= 2 && last <= 4) ? "студента"
                                                : "студентов";
  return std::to_string(n) + " " + word;
}

// The name of a list that a settings file of folder gave, relative to the
// folder: a relative name as it is, an absolute one with the folder (as
// given, or as the disk resolves it) taken off; nullopt when it stands
// elsewhere.
std::optional<std::filesystem::path> NameInFolder(const std::filesystem::path& name,
                                                  const std::filesystem::path& folder) {
  if (name.is_relative()) return name;
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(folder, ec);
  for (const std::filesystem::path& base : {folder.lexically_normal(), real}) {
    if (base.empty()) continue;
    auto n = name.begin();
    bool under = true;
    for (const std::filesystem::path& part : base) {
      if (part.empty()) continue;  // a closing "/"
      if (n == name.end() || *n != part) {
        under = false;
        break;
      }
      ++n;
    }
    if (!under) continue;
    std::filesystem::path rest;
    for (; n != name.end(); ++n) rest /= *n;
    return rest.empty() ? "." : rest;
  }
  return std::nullopt;
}

}  // namespace

int OpenBeneath(int dir, const std::filesystem::path& name) {
  // The folders walked, the start folder first: ".." goes back one, never
  // above the first.
  std::vector<int> walked = {::fcntl(dir, F_DUPFD_CLOEXEC, 0)};
  auto done = [&walked](int fd, int err) {
    for (const int f : walked) {
      if (f >= 0 && f != fd) ::close(f);
    }
    errno = err;
    return fd;
  };
  if (walked[0] < 0) return done(-1, errno);
  std::deque<std::string> parts;
  for (const std::filesystem::path& p : name) parts.push_back(p.string());
  int links = 0;
  while (!parts.empty()) {
    const std::string part = parts.front();
    parts.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "/") return done(-1, EXDEV);
    if (part == "..") {
      if (walked.size() == 1) return done(-1, EXDEV);
      ::close(walked.back());
      walked.pop_back();
      continue;
    }
    const int fd = ::openat(walked.back(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return done(-1, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int err = errno;
      ::close(fd);
      return done(-1, err);
    }
    if (S_ISLNK(st.st_mode)) {
      // The link opened is read, not its name again; its target is walked
      // in its place.
      char target[4096];
      const ssize_t n = ::readlinkat(fd, "", target, sizeof target);
      ::close(fd);
      if (n <= 0 || n == static_cast<ssize_t>(sizeof target)) return done(-1, ELOOP);
      if (++links > 40) return done(-1, ELOOP);
      const std::filesystem::path to(std::string(target, static_cast<std::size_t>(n)));
      if (to.is_absolute()) return done(-1, EXDEV);
      std::vector<std::string> more;
      for (const std::filesystem::path& p : to) more.push_back(p.string());
      parts.insert(parts.begin(), more.begin(), more.end());
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      walked.push_back(fd);
      continue;
    }
    if (!parts.empty()) {
      ::close(fd);
      return done(-1, ENOTDIR);
    }
    return done(fd, 0);
  }
  const int last = walked.back();
  walked.pop_back();
  return done(last, 0);
}

int OpenInFolder(const std::filesystem::path& folder, const std::filesystem::path& name,
                 bool kernelJudges) {
  const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  open_how how{};
  how.flags = O_PATH | O_CLOEXEC;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  long fd = -1;
  errno = ENOSYS;
  if (kernelJudges) fd = ::syscall(SYS_openat2, dir, name.c_str(), &how, sizeof how);
  // A kernel without openat2 (or a sandbox that denies it): the same rule,
  // walked part by part from the folder's handle.
  if (fd < 0 && (errno == ENOSYS || errno == EPERM)) fd = OpenBeneath(dir, name);
  const int err = errno;
  ::close(dir);
  errno = err;
  return static_cast<int>(fd);
}

namespace {

std::string OutsideListMessage(const std::string& name, const std::filesystem::path& folder) {
  return std::string(kSettingsFileName) + ":" + std::to_string(kStudentListLine) + ": список студентов " + QuotedText(name, 200) +
         " лежит вне начальной папки " + PathText(folder) +
         " (или ведет из нее через «..» или ссылку): список из настроек папки читается только "
         "из нее самой. Положите список в эту папку или выберите его сами: «Студенты» → "
         "«Открыть файл», без окна --students ФАЙЛ";
}

// The list at path as ReadListInput reads it; a name that folder's settings
// file gave is read only from inside folder (a RunError names it otherwise).
std::optional<ListFile> ReadListInFolder(const std::filesystem::path& path,
                                         const std::filesystem::path& folder,
                                         const std::string& name) {
  if (folder.empty()) return ReadListInput(path, name);
  const std::optional<std::filesystem::path> inside = NameInFolder(path, folder);
  if (!inside) throw RunError(OutsideListMessage(name, folder));
  const int fd = OpenInFolder(folder, *inside);
  if (fd < 0) {
    const int err = errno;
    if (err == EXDEV) throw RunError(OutsideListMessage(name, folder));
    if (err == ENOENT || err == ENOTDIR) return std::nullopt;
    if (err == EACCES) throw RunError("Не удается прочитать файл " + name + ": нет прав на чтение");
    if (err == ELOOP) throw RunError(name + ": ссылка ведет по кругу");
    throw RunError("Не удается прочитать файл " + name + " (ошибка " + std::to_string(err) + ")");
  }
  // What a save cut short by a kill left beside it goes, now that it is
  // known to be inside.
  RemoveDeadTemporaries((folder / *inside).parent_path(), inside->filename().string());
  // The file opened, not the name again: read through its descriptor.
  const std::string opened = "/proc/self/fd/" + std::to_string(fd);
  std::optional<ListFile> file;
  try {
    file = ReadListInput(opened, name);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return file;
}

// A student list, or a message that says why there is none. A name that a
// settings file gave (folder not empty) is read only from inside folder.
std::optional<ListFile> ReadStudentList(const std::filesystem::path& path,
                                        const std::filesystem::path& folder, Messages& messages) {
  const std::string name = PathText(path);
  if (folder.empty()) {
    // Where the window saves it: what a save cut short by a kill left goes.
    RemoveDeadTemporaries(path.parent_path().empty() ? "." : path.parent_path(),
                          path.filename().string());
  }
  // A name the settings file gave is said with its line there.
  const std::string from =
      folder.empty() ? "" : std::string(kSettingsFileName) + ":" + std::to_string(kStudentListLine) + ": ";
  try {
    if (std::optional<ListFile> file = ReadListInFolder(path, folder, name)) return file;
    messages.push_back(from + "Не удается прочитать список студентов " + name + ": файла нет");
  } catch (const RunError& e) {
    std::string what = e.what();
    if (what.starts_with(kSettingsFileName)) {
      messages.push_back(what);
      return std::nullopt;
    }
    // The reader's words may name the file already.
    if (what.starts_with(name + ": ")) what.erase(0, name.size() + 2);
    messages.push_back(from + "Не удается прочитать список студентов " + name + ": " + what);
  }
  return std::nullopt;
}

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return std::string(s.substr(i));
}

}  // namespace

std::vector<std::string> ListEntries(const std::vector<std::string>& lines) {
  std::vector<std::string> entries;
  for (const std::string& line : lines) {
    if (!IsBlank(line)) entries.push_back(line);
  }
  return entries;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

ListFile DecodeListFile(std::string_view bytes) {
  ListFile file;
  if (bytes.starts_with(kBom) && IsValidUtf8(bytes)) {
    file.bom = true;
    bytes.remove_prefix(kBom.size());
    file.encoding = ListEncoding::kUtf8;
  } else if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
    file.encoding = ListEncoding::kUtf8;
  }
  const bool has_lf = bytes.find('\n') != std::string_view::npos;
  file.crlf = !has_lf || bytes.find("\r\n") != std::string_view::npos;
  const std::string text = LineEndsAsLf(bytes);
  file.lines = SplitLines(file.encoding == ListEncoding::kUtf8 ? text : Cp1251ToUtf8(text));
  return file;
}

std::string EncodeListFile(const ListFile& file) {
  const std::string_view end = file.crlf ? "\r\n" : "\n";
  std::string out;
  if (file.bom) out += kBom;
  for (const std::string& line : file.lines) {
    out += file.encoding == ListEncoding::kUtf8 ? line : Utf8ToCp1251(line);
    out += end;
  }
  return out;
}

std::string DecodeTextFile(std::string_view bytes, ListEncoding* encoding) {
  ListEncoding chosen = ListEncoding::kCp1251;
  if (bytes.starts_with(kBom) && IsValidUtf8(bytes)) {
    bytes.remove_prefix(kBom.size());
    chosen = ListEncoding::kUtf8;
  } else if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
    chosen = ListEncoding::kUtf8;
  }
  if (encoding) *encoding = chosen;
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return chosen == ListEncoding::kUtf8 ? text : Cp1251ToUtf8(text);
}

std::optional<ListFile> ReadListInput(const std::filesystem::path& path, const std::string& name) {
  const std::optional<std::string> bytes = ReadInputFile(path, kListFileLimit, name);
  if (!bytes) return std::nullopt;
  return DecodeListFile(*bytes);
}

std::optional<ListFile> ReadListFile(const std::filesystem::path& path) {
  try {
    return ReadListInput(path, PathText(path));
  } catch (const RunError&) {
    return std::nullopt;
  }
}

void WriteListFile(const std::filesystem::path& path, const ListFile& file) {
  ReplaceFile(path, EncodeListFile(file));
}

ListFile ReadFixedList(const std::filesystem::path& folder, std::string_view name,
                       Messages& messages, ListCreation creation, RunStage* stage) {
  const std::filesystem::path path = folder / name;
  try {
    if (std::optional<ListFile> file = ReadListInput(path, std::string(name))) return *file;
  } catch (const RunError& e) {
    // There but unreadable: the teacher's file is never replaced.
    if (stage) throw;
    messages.push_back(e.what());
    return {};
  }
  if (creation == ListCreation::kLeave) return {};
  messages.push_back("Нет файла " + std::string(name));
  try {
    WriteRunFile(stage, path, "");
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
  return {};
}

StartupLists LoadStartupLists(const std::filesystem::path& folder, Messages& messages,
                              ListCreation creation, RunStage* stage) {
  SetDrawingDefaults();
  StartupLists lists;
  lists.departments = ReadFixedList(folder, "kaf.txt", messages, creation, stage);
  lists.universities = ReadFixedList(folder, "vuz.txt", messages, creation, stage);
  lists.questions1 = ReadFixedList(folder, "ma1.txt", messages, creation, stage);
  lists.questions2 = ReadFixedList(folder, "ma2.txt", messages, creation, stage);
  TakeQuestions(1, lists.questions1.lines, messages);
  TakeQuestions(2, lists.questions2.lines, messages);
  return lists;
}

void TakeQuestions(int list, const std::vector<std::string>& lines, Messages& messages) {
  byte& count = list == 1 ? Question1Count : Question2Count;
  const int n = TakeQuestionTexts(list, lines);
  if (n > kMaxQuestions) {
    messages.push_back("Список вопросов " + std::to_string(list) + ": вопросов " +
                       std::to_string(n) + ", взяты первые " + std::to_string(kMaxQuestions));
  }
  count = static_cast<byte>(std::min(n, kMaxQuestions));
}

int TakeQuestionTexts(int list, const std::vector<std::string>& lines) {
  auto& questions = list == 1 ? Questions1 : Questions2;
  std::vector<int>& numbers = question_lines[list == 1 ? 0 : 1];
  questions.fill({});
  numbers.clear();
  int n = 0;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (IsBlank(lines[line])) continue;
    if (++n <= kMaxQuestions) {
      questions[n] = lines[line];
      numbers.push_back(static_cast<int>(line) + 1);
    }
  }
  return n;
}

int QuestionFileLine(int list, int number) {
  const std::vector<int>& numbers = question_lines[list == 1 ? 0 : 1];
  return number >= 1 && number <= static_cast<int>(numbers.size())
             ? numbers[static_cast<std::size_t>(number - 1)]
             : number;
}

void RequireCleanQuestion(std::string_view question, const std::string& at) {
  const std::string where = at + ": ";
  // A tab is a blank to TeX; any other control byte is damage (a NUL of a
  // half-written file), which latex would stop at. So are U+0080..U+009F,
  // the controls of the upper half: Windows-1251 has none of them but the
  // unassigned byte 0x98, which a document cannot print either.
  if (const int code = ControlCharIn(question); code >= 0) {
    throw RunError(where + "управляющий знак с кодом " + std::to_string(code) +
                   " (файл поврежден?); исправьте или удалите эту строку");
  }
  // The line as the teacher wrote it, its start when long, so that the
  // message shows which question it is.
  const auto quoted = [&question] {
    constexpr std::size_t kShown = 60;
    std::string text = CutChars(question, kShown);
    if (text.size() < question.size()) text += "…";
    return "«" + text + "»: ";
  };
  // A bare % starts a comment: the rest of the question and the ticket's own
  // text after it on the line would vanish without a word from latex. A bare
  // & outside an environment (a matrix, a table) stops latex.
  int environments = 0;
  for (std::size_t i = 0; i < question.size(); ++i) {
    if (question.substr(i, 7) == "\\begin{") ++environments;
    if (question.substr(i, 5) == "\\end{" && environments > 0) --environments;
    if (question[i] != '%' && question[i] != '&') continue;
    std::size_t slashes = 0;
    while (slashes < i && question[i - 1 - slashes] == '\\') ++slashes;
    if (slashes % 2 != 0) continue;
    if (question[i] == '%') {
      throw RunError(where + quoted() +
                     "знак % без \\ перед ним начинает в LaTeX комментарий, и остаток "
                     "строки не был бы напечатан; напишите \\% (например, 50\\%)");
    }
    if (environments == 0) {
      throw RunError(where + quoted() +
                     "знак & без \\ перед ним вне матрицы или таблицы остановил бы latex; "
                     "напишите \\& (например, Смит \\& Co)");
    }
  }
  // Past TeX's line buffer latex stops with nothing in its log.
  const std::size_t chars = CharCount(question);
  if (chars > kMaxQuestionChars) {
    throw RunError(where + "вопрос длиннее " + std::to_string(kMaxQuestionChars) +
                   " знаков (в нем " + std::to_string(chars) +
                   "): latex не прочтет такую строку; сократите вопрос");
  }
}

void RequireCleanQuestions() {
  for (const int list : {1, 2}) {
    const int count = list == 1 ? Question1Count : Question2Count;
    const std::string file = "ma" + std::to_string(list) + ".txt";
    for (int i = 1; i <= count; ++i) {
      RequireCleanQuestion(list == 1 ? Questions1[i] : Questions2[i],
                           file + ":" + std::to_string(QuestionFileLine(list, i)));
    }
  }
}

void TakeListChoices(const StartupLists& lists) {
  auto choose = [](const ListFile& file, int& index) -> std::string {
    const std::vector<std::string> items = ListEntries(file.lines);
    const int n = static_cast<int>(items.size());
    index = std::clamp(index, 0, std::max(n - 1, 0));
    return n == 0 ? std::string() : items[static_cast<std::size_t>(index)];
  };
  DepartmentName = choose(lists.departments, DepartmentIndex);
  UniversityName = choose(lists.universities, UniversityIndex);
}

void TakeStudentNames(const std::vector<std::string>& lines) {
  const std::vector<std::string> entries = ListEntries(lines);
  student_file_empty = false;
  // A list longer than the table is not cut in silence: the named run that
  // would need the rest says how many students there are.
  const int n = std::min<int>(static_cast<int>(entries.size()), kMaxStudentLines);
  StudentNames.fill({});
  // A control character prints as a blank; a C1 one would have no byte to print.
  for (int k = 1; k <= n; ++k) StudentNames[k] = BlankControls(entries[static_cast<std::size_t>(k - 1)]);
  StudentLineCount = static_cast<byte>(n);
  students_read = std::max(static_cast<int>(entries.size()) - 1, 0);
  students_read_with = n;
}

std::optional<ListFile> LoadStudentList(Messages& messages) {
  if (StudentListFileName.empty()) return std::nullopt;
  std::optional<ListFile> file = ReadStudentList(StudentListFileName, StudentListFolder, messages);
  if (!file) {
    TakeStudentNames({});
    // A list outside the folder is said once: the settings then forget it,
    // rather than refuse it again at every start.
    if (!StudentListFolder.empty() && !NameInFolder(StudentListFileName, StudentListFolder))
      StudentListFileName.clear();
    return std::nullopt;
  }
  TakeStudentNames(file->lines);
  student_file_empty = StudentLineCount == 0;
  return file;
}

namespace {

// Takes the list at path, read as from folder (ReadStudentList), with its
// group line; the list's name and folder change only once it was read.
std::optional<ListFile> TakeStudentList(const std::filesystem::path& path,
                                        const std::string& folder, Messages& messages) {
  std::optional<ListFile> file = ReadStudentList(path, folder, messages);
  if (!file) return std::nullopt;
  const std::vector<std::string> entries = ListEntries(file->lines);
  GroupName = entries.empty() ? std::string() : BlankControls(TrimLeft(entries.front()));
  StudentListFileName = TrimLeft(PathText(path));
  StudentListFolder = folder;
  TakeStudentNames(file->lines);
  student_file_empty = entries.empty();
  return file;
}

}  // namespace

std::optional<ListFile> ChooseStudentList(const std::filesystem::path& path, Messages& messages) {
  return TakeStudentList(path, "", messages);
}

std::optional<ListFile> RereadStudentList(Messages& messages) {
  if (StudentListFileName.empty()) return std::nullopt;
  return TakeStudentList(StudentListFileName, StudentListFolder, messages);
}

std::optional<ListFile> PeekStudentList() {
  if (StudentListFileName.empty()) return std::nullopt;
  Messages unsaid;
  return ReadStudentList(StudentListFileName, StudentListFolder, unsaid);
}

std::string BlankControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // U+0080..U+009F (C2 80..C2 9F) are controls as much as C0 ones are.
    const bool c1 = b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (c1) ++i;
    out += b < 0x20 || b == 0x7F || c1 ? ' ' : text[i];
  }
  return out;
}

ListChange CompareListChange(const std::vector<std::string>& read,
                             const std::vector<std::string>& shown,
                             const std::vector<std::string>& disk) {
  if (disk == read) return ListChange::kKeep;
  if (shown == read || shown == disk) return ListChange::kFromFile;
  return ListChange::kAsk;
}

std::string ListChangedQuestion(const std::filesystem::path& path, std::string_view window) {
  return "Файл " + PathText(path) + " изменен после того, как его прочитало окно «" +
         std::string(window) + "», а в окне список тоже изменен. Какой список оставить? «" +
         kFromFileButton + "» - список из файла, «" + kFromWindowButton +
         "» - список из окна (он будет записан в файл).";
}

bool SaveEditedList(const std::filesystem::path& path, const std::optional<ListFile>& read,
                    const std::vector<std::string>& edited, Messages& messages) {
  if (!read) {
    messages.push_back("Файл " + PathText(path) + " не сохранен: он не был прочитан");
    return false;
  }
  if (edited == read->lines) return false;
  ListFile file = *read;
  file.lines = edited;
  try {
    WriteListFile(path, file);
  } catch (const RunError& e) {
    messages.push_back(e.what());
    return false;
  }
  return true;
}

void RequireWin1251(std::string_view text, const std::string& file, int line) {
  try {
    Utf8ToCp1251(text);
  } catch (const RunError& e) {
    throw RunError(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + e.what());
  }
}

namespace {

// The line of file that reads text, from 1; 0 when none does or no file was read.
int LineOf(const std::optional<ListFile>& file, std::string_view text) {
  if (!file) return 0;
  const auto at = std::find(file->lines.begin(), file->lines.end(), text);
  return at == file->lines.end() ? 0 : static_cast<int>(at - file->lines.begin()) + 1;
}

}  // namespace

int ListLineOf(const std::filesystem::path& path, std::string_view text) {
  return LineOf(ReadListFile(path), text);
}

void RequireWin1251Names() {
  const std::string file =
      StudentListFileName.empty() ? std::string("список студентов") : StudentListFileName;
  // The group line is kept whole in GroupName and cut in StudentNames[1].
  // Blank lines are no entries, so an entry's line is looked up in the file,
  // read from where the list itself was.
  auto lineOf = [&](const std::string& text, int entry) {
    const int line = LineOf(PeekStudentList(), text);
    return line > 0 ? line : entry;
  };
  const auto check = [&](const std::string& text, int entry) {
    try {
      Utf8ToCp1251(text);
    } catch (const RunError&) {
      RequireWin1251(text, file, lineOf(text, entry));
    }
  };
  check(GroupName.str(), 1);
  for (int k = 1; k <= StudentLineCount; ++k) check(StudentNames[k].str(), k);
}

int NamedVariantCount() {
  if (StudentLineCount == 0 && student_file_empty && !StudentListFileName.empty()) {
    throw RunError("Именные задания: список студентов " + StudentListFileName +
                   " пуст. Впишите в его первую строку название группы, а в следующие - "
                   "студентов, по одному на строке");
  }
  if (StudentLineCount == 0) {
    throw RunError("Именные задания: список студентов не загружен (меню «Студенты»)");
  }
  const int students =
      StudentLineCount == students_read_with ? students_read : StudentLineCount - 1;
  if (students > kMaxNamedVariants) {
    const std::string list = StudentListFileName.empty() ? "" : " " + StudentListFileName;
    throw RunError("Именные задания: в списке студентов" + list + " " + StudentsText(students) +
                   ", а в одном наборе не больше " + std::to_string(kMaxNamedVariants) +
                   " вариантов. Разделите список на два файла не больше чем по " +
                   std::to_string(kMaxNamedVariants) +
                   " студента и выполните «Пуск» для каждого; названия групп в их первых "
                   "строках начните по-разному (например, «1 ИВТ-21» и «2 ИВТ-21»): по первым "
                   "шести знакам названия назван документ, по первым четырем выбран набор задач");
  }
  return students;
}
