#include "shell/lists.h"

#include <unistd.h>

#include <algorithm>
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

std::string WithoutCr(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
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
  file.lines =
      SplitLines(file.encoding == ListEncoding::kUtf8 ? WithoutCr(bytes) : FromFileBytes(bytes));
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
                       Messages& messages) {
  const std::filesystem::path path = folder / name;
  if (std::optional<ListFile> file = ReadListFile(path)) return *file;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    // There but unreadable: the teacher's file is never replaced.
    messages.push_back("Не удается прочитать файл " + std::string(name));
    return {};
  }
  messages.push_back("Нет файла " + std::string(name));
  try {
    WriteTextFile(path, "  \n");
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
  return {};
}

StartupLists LoadStartupLists(const std::filesystem::path& folder, Messages& messages) {
  SetDrawingDefaults();
  StartupLists lists;
  lists.departments = ReadFixedList(folder, "kaf.txt", messages);
  lists.universities = ReadFixedList(folder, "vuz.txt", messages);
  lists.questions1 = ReadFixedList(folder, "ma1.txt", messages);
  lists.questions2 = ReadFixedList(folder, "ma2.txt", messages);
  TakeQuestions(1, lists.questions1.lines, messages);
  TakeQuestions(2, lists.questions2.lines, messages);
  return lists;
}

void TakeQuestions(int list, const std::vector<std::string>& lines, Messages& messages) {
  auto& questions = list == 1 ? Questions1 : Questions2;
  byte& count = list == 1 ? Question1Count : Question2Count;
  const int n = std::min<int>(static_cast<int>(lines.size()), kMaxQuestions);
  if (static_cast<int>(lines.size()) > kMaxQuestions) {
    messages.push_back("Список вопросов " + std::to_string(list) + ": строк " +
                       std::to_string(lines.size()) + ", взяты первые " +
                       std::to_string(kMaxQuestions));
  }
  questions.fill({});
  for (int i = 1; i <= n; ++i) questions[i] = lines[static_cast<std::size_t>(i - 1)];
  count = static_cast<byte>(n);
}

void TakeListChoices(const StartupLists& lists) {
  auto choose = [](const ListFile& file, int& index) -> std::string {
    const int n = static_cast<int>(file.lines.size());
    index = std::clamp(index, 0, std::max(n - 1, 0));
    return n == 0 ? std::string() : file.lines[static_cast<std::size_t>(index)];
  };
  DepartmentName = choose(lists.departments, DepartmentIndex);
  UniversityName = choose(lists.universities, UniversityIndex);
}

void TakeStudentNames(const std::vector<std::string>& lines, Messages& messages) {
  const int n = std::min<int>(static_cast<int>(lines.size()), kMaxStudentLines);
  if (static_cast<int>(lines.size()) > kMaxStudentLines) {
    messages.push_back("Список студентов: строк " + std::to_string(lines.size()) +
                       ", взяты первые " + std::to_string(kMaxStudentLines));
  }
  StudentNames.fill({});
  for (int k = 1; k <= n; ++k) StudentNames[k] = lines[static_cast<std::size_t>(k - 1)];
  StudentLineCount = static_cast<byte>(n);
}

std::optional<ListFile> LoadStudentList(Messages& messages) {
  if (StudentListFileName.empty()) return std::nullopt;
  std::optional<ListFile> file = ReadListFile(StudentListFileName);
  if (!file) {
    messages.push_back("Не удается прочитать список студентов " + StudentListFileName);
    TakeStudentNames({}, messages);
    return std::nullopt;
  }
  TakeStudentNames(file->lines, messages);
  return file;
}

std::optional<ListFile> ChooseStudentList(const std::filesystem::path& path, Messages& messages) {
  std::optional<ListFile> file = ReadListFile(path);
  if (!file) {
    messages.push_back("Не удается прочитать список студентов " + PathText(path));
    return std::nullopt;
  }
  GroupName = file->lines.empty() ? std::string() : TrimLeft(file->lines.front());
  StudentListFileName = TrimLeft(PathText(path));
  TakeStudentNames(file->lines, messages);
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
  RequireWin1251(GroupName.str(), file, 1);
  for (int k = 1; k <= StudentLineCount; ++k) RequireWin1251(StudentNames[k].str(), file, k);
}

int NamedVariantCount() {
  if (StudentLineCount == 0) {
    throw RunError("Именные задания: список студентов не загружен (меню «Студенты»)");
  }
  const int students = StudentLineCount - 1;
  if (students > kMaxNamedVariants) {
    throw RunError("Именные задания: в списке " + std::to_string(students) +
                   " студентов, а набор вмещает не больше " + std::to_string(kMaxNamedVariants) +
                   " вариантов");
  }
  return students;
}
