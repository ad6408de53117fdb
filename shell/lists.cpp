#include "shell/lists.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/codec.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr int kMaxQuestions = 50;      // entries of Questions1 and Questions2
constexpr int kMaxStudentLines = 40;   // the group line and 39 students
constexpr int kMaxNamedVariants = 34;  // variants of one set file

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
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

std::string StudentsText(int n) {
  const int last = n % 10, tens = n % 100;
  const char* word = (tens >= 11 && tens <= 14) ? "студентов"
                     : last == 1                ? "студент"
                     : (last >= 2 && last <= 4) ? "студента"
                                                : "студентов";
  return std::to_string(n) + " " + word;
}

// The shared writer encodes as Windows-1251; a list kept in UTF-8 needs its
// bytes written as they are, equally whole or not at all.
void WriteBytesWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path tmp = path;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(tmp, ignored);
      throw RunError("Не удается записать файл " + PathText(path));
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    throw RunError("Не удается записать файл " + PathText(path));
  }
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

std::optional<ListFile> ReadListFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return DecodeListFile(bytes);
}

void WriteListFile(const std::filesystem::path& path, const ListFile& file) {
  WriteBytesWhole(path, EncodeListFile(file));
}

ListFile ReadFixedList(const std::filesystem::path& folder, std::string_view name,
                       Messages& messages, ListCreation creation) {
  const std::filesystem::path path = folder / name;
  if (std::optional<ListFile> file = ReadListFile(path)) return *file;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    // There but unreadable: the teacher's file is never replaced.
    messages.push_back("Не удается прочитать файл " + std::string(name));
    return {};
  }
  if (creation == ListCreation::kLeave) return {};
  messages.push_back("Нет файла " + std::string(name));
  try {
    WriteTextFile(path, "");
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
  return {};
}

StartupLists LoadStartupLists(const std::filesystem::path& folder, Messages& messages,
                              ListCreation creation) {
  SetDrawingDefaults();
  StartupLists lists;
  lists.departments = ReadFixedList(folder, "kaf.txt", messages, creation);
  lists.universities = ReadFixedList(folder, "vuz.txt", messages, creation);
  lists.questions1 = ReadFixedList(folder, "ma1.txt", messages, creation);
  lists.questions2 = ReadFixedList(folder, "ma2.txt", messages, creation);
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

void RequireCleanQuestions() {
  for (const int list : {1, 2}) {
    const int count = list == 1 ? Question1Count : Question2Count;
    const std::string file = "ma" + std::to_string(list) + ".txt";
    for (int i = 1; i <= count; ++i) {
      const std::string& q = list == 1 ? Questions1[i] : Questions2[i];
      // A tab is a blank to TeX; any other control byte is damage (a NUL of
      // a half-written file), which latex would stop at.
      const auto bad = std::find_if(q.begin(), q.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && c != '\t') || b == 0x7F;
      });
      if (bad != q.end()) {
        throw RunError(file + ":" + std::to_string(QuestionFileLine(list, i)) +
                       ": управляющий знак с кодом " +
                       std::to_string(static_cast<unsigned char>(*bad)) +
                       " (файл поврежден?); исправьте или удалите эту строку");
      }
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
  // A list longer than the table is not cut in silence: the named run that
  // would need the rest says how many students there are.
  const int n = std::min<int>(static_cast<int>(entries.size()), kMaxStudentLines);
  StudentNames.fill({});
  for (int k = 1; k <= n; ++k) StudentNames[k] = entries[static_cast<std::size_t>(k - 1)];
  StudentLineCount = static_cast<byte>(n);
  students_read = std::max(static_cast<int>(entries.size()) - 1, 0);
  students_read_with = n;
}

std::optional<ListFile> LoadStudentList(Messages& messages) {
  if (StudentListFileName.empty()) return std::nullopt;
  std::optional<ListFile> file = ReadListFile(StudentListFileName);
  if (!file) {
    messages.push_back("Не удается прочитать список студентов " + StudentListFileName);
    TakeStudentNames({});
    return std::nullopt;
  }
  TakeStudentNames(file->lines);
  return file;
}

std::optional<ListFile> ChooseStudentList(const std::filesystem::path& path, Messages& messages) {
  std::optional<ListFile> file = ReadListFile(path);
  if (!file) {
    messages.push_back("Не удается прочитать список студентов " + PathText(path));
    return std::nullopt;
  }
  const std::vector<std::string> entries = ListEntries(file->lines);
  GroupName = entries.empty() ? std::string() : TrimLeft(entries.front());
  StudentListFileName = TrimLeft(PathText(path));
  TakeStudentNames(file->lines);
  return file;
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

int ListLineOf(const std::filesystem::path& path, std::string_view text) {
  const std::optional<ListFile> file = ReadListFile(path);
  if (!file) return 0;
  const auto at = std::find(file->lines.begin(), file->lines.end(), text);
  return at == file->lines.end() ? 0 : static_cast<int>(at - file->lines.begin()) + 1;
}

void RequireWin1251Names() {
  const std::string file =
      StudentListFileName.empty() ? std::string("список студентов") : StudentListFileName;
  // The group line is kept whole in GroupName and cut in StudentNames[1].
  // Blank lines are no entries, so an entry's line is looked up in the file.
  auto lineOf = [&](const std::string& text, int entry) {
    const int line = StudentListFileName.empty() ? 0 : ListLineOf(StudentListFileName, text);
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
