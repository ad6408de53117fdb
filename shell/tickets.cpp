#include "shell/tickets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "shell/bounded.h"
#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/distinct_draw.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/frame.h"
#include "shell/lists.h"
#include "shell/run_stage.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"
#include "shell/token_reader.h"
#include "shell/variant_guard.h"

namespace {

constexpr std::string_view kDefaultDate = "25 января 2004г.";

using Order = CheckedArray<byte, 1, kTicketCount>;

std::string OrderLine(const Order& order, int width) {
  std::string line;
  for (byte q : order) line += Str(q, width);
  return line;
}

struct TicketOrder {
  Order first, second;
  std::string date;
};

// How the messages name an order file: "dat/b_25_30.3".
std::string OrderName(const std::filesystem::path& path) {
  return "dat/" + path.filename().string();
}

// The list lengths an order file is named for (b_<n1>_<n2>.<set>); an empty
// list draws question 1, so a length counts as at least 1. 255 each when the
// name says none.
std::pair<int, int> NamedLengths(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  if (!name.starts_with("b_")) return {255, 255};
  const char* end = name.data() + name.size();
  int n1 = 0, n2 = 0;
  const auto [after1, ec1] = std::from_chars(name.data() + 2, end, n1);
  if (ec1 != std::errc() || after1 == end || *after1 != '_') return {255, 255};
  const auto [after2, ec2] = std::from_chars(after1 + 1, end, n2);
  if (ec2 != std::errc()) return {255, 255};
  return {std::max(n1, 1), std::max(n2, 1)};
}

// Question numbers must name questions of the lists, count1 and count2 being
// their lengths. Anything else in the file (a number missing, negative or
// past a list's end, a NUL, a lone CR) is damage, named with its line: such
// a file is never used or saved over.
TicketOrder ParseOrder(std::string_view text, const std::string& name, int count1, int count2) {
  TokenReader in(text, name);
  TicketOrder order;
  auto read_line = [&in](Order& numbers, int list, int count) {
    for (int t = 1; t <= kTicketCount; ++t) {
      const std::optional<long long> n = in.NumberOnLine();
      if (!n) {
        in.Fail("ожидается " + std::to_string(kTicketCount) + " номера вопросов списка " +
                std::to_string(list) + ", найдено " + std::to_string(t - 1));
      }
      if (*n < 1 || *n > count) {
        in.Fail("номер вопроса " + std::to_string(*n) + " вне списка " + std::to_string(list) +
                ": в нем вопросы 1.." + std::to_string(count));
      }
      numbers[t] = static_cast<byte>(*n);
    }
    in.SkipLine();
  };
  read_line(order.first, 1, count1);
  read_line(order.second, 2, count2);
  order.date = in.Text();
  // A line the order does not hold would be dropped by the next save.
  in.RequireRest(false);
  return order;
}

// The text of the order file at path (Windows-1251, or UTF-8 as a Linux
// editor saves it) and the encoding it is kept in; nullopt when there is none.
std::optional<std::string> OrderFileText(const std::filesystem::path& path,
                                         ListEncoding* encoding = nullptr) {
  const std::optional<std::string> bytes = ReadInputFile(path, kSmallFileLimit, OrderName(path));
  if (!bytes) return std::nullopt;
  return DecodeTextFile(*bytes, encoding);
}

// The date of an order text must print on a Windows-1251 ticket.
void RequirePrintableDate(const TicketOrder& order, const std::string& name) {
  const std::string line = name + ":3";
  RequireWin1251(order.date, name, 3);
  for (std::size_t i = 0; i + 1 < order.date.size(); ++i) {
    // U+0080..U+009F: control characters of their own, which print as nothing.
    if (order.date[i] == '\xC2' && static_cast<unsigned char>(order.date[i + 1]) < 0xA0) {
      throw RunError(line + ": управляющий знак в дате (файл поврежден?)");
    }
  }
}

// The order file at path as it is on disk, checked against the lengths its
// name gives, or count1 and count2 where they are smaller; nullopt when
// there is none.
std::optional<TicketOrder> ReadOrderFile(const std::filesystem::path& path, int count1 = 255,
                                         int count2 = 255) {
  const std::string name = OrderName(path);
  const std::optional<std::string> text = OrderFileText(path);
  if (!text) return std::nullopt;
  const auto [n1, n2] = NamedLengths(path);
  TicketOrder order = ParseOrder(*text, name, std::min(n1, count1), std::min(n2, count2));
  RequirePrintableDate(order, name);
  return order;
}

// A new order for the current lists, as it would be read from a new file.
TicketOrder DrawnOrder(const std::filesystem::path& path, const std::function<int(int)>& random) {
  const auto [n1, n2] = NamedLengths(path);
  return ParseOrder(DrawTicketOrderText(random), OrderName(path), n1, n2);
}

void TakeOrder(const TicketOrder& order) {
  TicketQuestion1 = order.first;
  TicketQuestion2 = order.second;
  ExamDate = order.date;
}

// Head text, read as TeX reads it far enough to find the declarations.
class HeadScanner {
 public:
  explicit HeadScanner(std::string_view text) : s_(text) {}

  HeadParts Split() {
    HeadParts parts;
    std::size_t plain = 0;  // start of text not yet given to a part
    while (at_ < s_.size()) {
      const std::size_t start = at_;
      if (s_[at_] == '%') {
        SkipComment();
      } else if (s_[at_] == '{') {
        SkipGroup();
      } else if (s_[at_] == '\\') {
        const std::string name = ControlWord();
        if (IsDeclaration(name)) {
          SkipDeclarationArguments(name);
          if (at_ < s_.size() && s_[at_] == '\n') ++at_;
          parts.task += s_.substr(plain, start - plain);
          parts.once += s_.substr(start, at_ - start);
          plain = at_;
        } else if (IsAssignment(name)) {
          // Kept in both: the declared pictures and the variant rely on it.
          parts.once += s_.substr(start, at_ - start);
        }
      } else {
        ++at_;
      }
    }
    parts.task += s_.substr(plain);
    if (parts.task.find_first_not_of(" \n%") == std::string::npos) parts.task.clear();
    Balance(parts.task);
    return parts;
  }

  // Some heads leave a group open (a textbook entry's "{\small", which at
  // the top level ran on to the end): in a ticket the group must close
  // before the ticket's own braces do.
  static void Balance(std::string& task) {
    int open = 0, stray = 0;
    HeadScanner scan(task);
    while (scan.at_ < task.size()) {
      const char c = task[scan.at_];
      if (c == '%') {
        scan.SkipComment();
      } else if (c == '\\') {
        scan.ControlWord();
      } else {
        if (c == '{') ++open;
        if (c == '}') open > 0 ? --open : ++stray;
        ++scan.at_;
      }
    }
    task = std::string(stray, '{') + task + std::string(open, '}');
  }

 private:
  static bool IsDeclaration(std::string_view name) {
    for (std::string_view d :
         {"newsavebox", "sbox", "savebox", "newcommand", "renewcommand", "input", "font",
          "definecolor"}) {
      if (name == d) return true;
    }
    return false;
  }

  // "\unitlength=1.4pt" and the like of the lengths that saved pictures and
  // tables are drawn with, "\setlength{..}{..}" and the picture switches:
  // the scanner is past them on return when they are one.
  bool IsAssignment(std::string_view name) {
    if (name == "thicklines" || name == "thinlines") return true;
    if (name == "setlength" || name == "linethickness") {
      SkipArgument();
      if (name == "setlength") SkipArgument();
      return true;
    }
    bool length = false;
    for (std::string_view l :
         {"unitlength", "tabcolsep", "arraycolsep", "fboxsep", "fboxrule", "arrayrulewidth"}) {
      length = length || name == l;
    }
    if (length && at_ < s_.size() && s_[at_] == '=') {
      ++at_;
      while (at_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[at_])) ||
                                 s_[at_] == '.' || s_[at_] == '-' || s_[at_] == ' ')) {
        ++at_;
      }
      // The unit, when the register is a length.
      for (std::string_view unit : {"pt", "mm", "cm", "in", "em", "ex", "bp", "pc", "dd", "sp"}) {
        if (s_.substr(at_, unit.size()) == unit) {
          at_ += unit.size();
          break;
        }
      }
      return true;
    }
    return false;
  }

  void SkipDeclarationArguments(std::string_view name) {
    if (at_ < s_.size() && s_[at_] == '*') ++at_;  // \newcommand*
    SkipArgument();  // the box, the command, the file or the font's name
    if (name == "newsavebox" || name == "input") return;
    if (name == "definecolor") {  // {name}{model}{values}: a saved box may be drawn in it
      SkipArgument();
      SkipArgument();
      return;
    }
    if (name == "font") {  // "\font\circl=lcircle10"
      SkipBlanks();
      if (at_ < s_.size() && s_[at_] == '=') ++at_;
      while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) ||
                                 s_[at_] == '-' || s_[at_] == '.')) {
        ++at_;
      }
      return;
    }
    while (true) {
      SkipBlanks();
      if (at_ >= s_.size() || s_[at_] != '[') break;
      const std::size_t close = s_.find(']', at_);
      at_ = close == std::string_view::npos ? s_.size() : close + 1;
    }
    SkipArgument();  // the box's content or the command's body
  }

  // A control word's name (the scanner past it), or "" for a control symbol.
  std::string ControlWord() {
    ++at_;
    const std::size_t begin = at_;
    while (at_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[at_]))) ++at_;
    if (at_ == begin && at_ < s_.size()) ++at_;  // "\\", "\{", "\%"...
    return std::string(s_.substr(begin, at_ - begin));
  }

  void SkipArgument() {
    SkipBlanks();
    if (at_ >= s_.size()) return;
    if (s_[at_] == '{') {
      SkipGroup();
    } else if (s_[at_] == '\\') {
      ControlWord();
    } else {
      ++at_;
    }
  }

  void SkipBlanks() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '%')) {
      if (s_[at_] == '%') {
        SkipComment();
      } else {
        ++at_;
      }
    }
  }

  void SkipComment() {
    const std::size_t end = s_.find('\n', at_);
    at_ = end == std::string_view::npos ? s_.size() : end + 1;
  }

  void SkipGroup() {
    int depth = 0;
    while (at_ < s_.size()) {
      const char c = s_[at_];
      if (c == '\\') {
        at_ += 2;
        continue;
      }
      if (c == '%') {
        SkipComment();
        continue;
      }
      ++at_;
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) return;
    }
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

}  // namespace

HeadParts SplitHeadText(std::string_view text) { return HeadScanner(text).Split(); }

std::filesystem::path TicketOrderPath(const std::filesystem::path& folder) {
  return folder / "dat" /
         ("b_" + std::to_string(Question1Count) + "_" + std::to_string(Question2Count) + "." +
          std::to_string(QuestionSetNumber));
}

std::string DrawTicketOrderText(const std::function<int(int)>& random) {
  std::string text;
  for (const int count : {int{Question1Count}, int{Question2Count}}) {
    for (int t = 1; t <= kTicketCount; ++t) text += Str(random(count) + 1, 3);
    text += '\n';
  }
  text += kDefaultDate;
  text += '\n';
  return text;
}

std::string TicketOrderText(std::string_view date) {
  return OrderLine(TicketQuestion1, 4) + "\n" + OrderLine(TicketQuestion2, 4) + "\n" +
         std::string(date) + "\n";
}

void ReadTicketOrderText(std::string_view text, const std::string& name) {
  TakeOrder(ParseOrder(text, name, 255, 255));
}

void LoadTicketOrderFile(const std::filesystem::path& folder, const std::function<int(int)>& random,
                         Messages& messages, bool createMissing) {
  const std::filesystem::path path = TicketOrderPath(folder);
  TicketFileName = path.string();
  TicketQuestion1.fill(0);
  TicketQuestion2.fill(0);
  try {
    if (const std::optional<TicketOrder> order = ReadOrderFile(path)) return TakeOrder(*order);
    if (!createMissing) return TakeOrder(DrawnOrder(path, random));
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    WriteTextFile(path, DrawTicketOrderText(random));
    TakeOrder(*ReadOrderFile(path));
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
}

void WriteTicketOrderFile(const std::filesystem::path& path, std::string_view text,
                          RunStage* stage) {
  ListEncoding encoding = ListEncoding::kCp1251;
  // A file that no longer reads is the teacher's to mend: keep it.
  if (ReadOrderFile(path)) {
    // Nothing new to keep: the file, its time and its permissions stay.
    if (OrderFileText(path, &encoding) == std::string(text)) return;
  }
  // Kept in the encoding the teacher's editor saved it in.
  std::string bytes;
  if (encoding == ListEncoding::kUtf8) {
    ListFile file;
    file.encoding = encoding;
    file.lines = SplitLines(text);
    bytes = EncodeListFile(file);
  } else {
    bytes = ToFileBytes(text);
  }
  if (!stage) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  WriteRunFile(stage, path, bytes);
}

void SaveTicketOrderFile(std::string_view date, Messages& messages) {
  if (TicketFileName.empty()) return;
  try {
    WriteTicketOrderFile(TicketFileName, TicketOrderText(date));
  } catch (const RunError& e) {
    messages.push_back(std::string(e.what()) + "; порядок вопросов не сохранен");
  }
}

void RequireTicketOrderFile(const std::function<int(int)>& random, RunStage* stage) {
  if (!TicketFileName.empty()) {
    const std::filesystem::path path = TicketFileName;
    // What the file holds now is what the tickets print; a list shortened
    // since the order was drawn leaves numbers that name no question.
    try {
      if (const std::optional<TicketOrder> order =
              ReadOrderFile(path, Question1Count, Question2Count)) {
        return TakeOrder(*order);
      }
    } catch (const RunError& e) {
      throw RunError(std::string(e.what()) +
                     ". Исправьте или удалите этот файл порядка вопросов (тогда порядок будет "
                     "составлен заново)");
    }
    // Missing: a new order. In a run it is kept with the tickets (the
    // result's commit); else written at once, as at start-up.
    if (stage) {
      stage->FoundMissing(stage->Relative(path));
      return TakeOrder(DrawnOrder(path, random));
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    WriteTextFile(path, DrawTicketOrderText(random));  // RunError naming the file
    return TakeOrder(*ReadOrderFile(path, Question1Count, Question2Count));
  }
  // No file (a run in memory): the order in use must still name questions.
  for (int t = 1; t <= kTicketCount; ++t) {
    for (const int list : {1, 2}) {
      const int number = list == 1 ? TicketQuestion1[t] : TicketQuestion2[t];
      const int count = list == 1 ? Question1Count : Question2Count;
      if (number < 1 || number > count) {
        throw RunError("Билет " + std::to_string(t) + ": номер вопроса " + std::to_string(number) +
                       " вне списка " + std::to_string(list) + ": в нем вопросы 1.." +
                       std::to_string(count));
      }
    }
  }
}

namespace {

std::string NotedDate() {
  TexFile.NoteSource("дата билетов", ExamDate.str());
  return ExamDate.str();
}

}  // namespace

void WriteTicketHeader() {
  TexWrite(R"(\noindent)");
  // The ticket's text keeps clear of its frame as a variant's does (8pt);
  // the frame keeps its width. The setting ends with the ticket's group.
  TexWriteLn(R"(\fboxsep=8pt\fbox{\parbox{470pt}{\begin{center}\sf\Blue{)" +
             EscapeTeX(UniversityName.str()) + R"(}\end{center})");
  TexWriteLn(R"({\small )" + EscapeTeX(DepartmentName.str()) +
             R"(} \hfill \Blue{Студент} \rule{88pt}{0.1pt}гр.\rule{22pt}{0.1pt}\par)");
  TexTextNumLn(
      R"({ \noindent\Blue{{\bf Экзаменационный билет} )",
      R"( \hfill )" + NotedDate() + R"( \rule{25pt}{0.1pt}ч.\rule{20pt}{0.1pt} мин.\vskip1pt})",
      FirstVariantNo + VariantIndex - 1);
}

namespace {

void Require(bool ok, const std::string& message) {
  if (!ok) throw RunError(message);
}

// A date as a message quotes it.
std::string QuotedDate(std::string_view date) { return QuotedText(date, 60); }

}  // namespace

void CheckTicketRequest(const TicketRequest& request) {
  const ProblemSetRequest& r = request.run;
  // Cut, the date would differ from the one kept with the order, and a cut
  // inside braces would break the document.
  const std::size_t dateChars = CharCount(request.date);
  // Kept on line 3 of the order file, the date must read back as it went in:
  // no control, a NUL included (the scan stops at the first one, so a NUL
  // let a line break behind it through).
  const int control = ControlCharIn(request.date);
  Require(control < 0, "Дата билетов " + QuotedDate(request.date) +
                            ": недопустимый знак с кодом " + std::to_string(control) +
                            " (перевод строки или другой управляющий знак). Впишите дату одной "
                            "строкой");
  // The date is written with the tickets and the order in Windows-1251.
  Require(IsValidUtf8(request.date), "Дата билетов " + QuotedDate(request.date) +
                                         ": текст не в кодировке UTF-8. Впишите дату заново");
  try {
    Utf8ToCp1251(request.date);
  } catch (const RunError& e) {
    throw RunError("Дата билетов " + QuotedDate(request.date) + ": " + e.what() +
                   ". Замените этот символ");
  }
  Require(dateChars <= kExamDateChars,
          "Дата билетов " + QuotedDate(request.date) + " длиннее " + std::to_string(kExamDateChars) +
              " знаков (в ней " + std::to_string(dateChars) + "): билет печатает не больше " +
              std::to_string(kExamDateChars) + " знаков даты. Сократите дату");
  CheckLevel(r.level);
  CheckFirstNumber(r.first);
  if (!r.named) {
    Require(r.count >= 1 && r.count <= kTicketCount,
            "Билетов может быть от 1 до " + std::to_string(kTicketCount) + " (задано " +
                std::to_string(r.count) + ")");
  }
  if (request.ticketProblem) {
    CheckProblemChoice(r.tab, r.problem);
    CheckProblemBuilt(r.tab, r.problem, r.level);
    CheckSetNumber(r.set);
  }
}

void CheckQuestionLists(const std::filesystem::path& folder) {
  for (const int list : {1, 2}) {
    const int count = list == 1 ? Question1Count : Question2Count;
    bool any = false;
    for (int i = 1; i <= count && !any; ++i) {
      const std::string& q = list == 1 ? Questions1[i] : Questions2[i];
      any = q.find_first_not_of(" \t") != std::string::npos;
    }
    const std::string file = "ma" + std::to_string(list) + ".txt";
    Require(any, "Список вопросов " + std::to_string(list) + " пуст: впишите вопросы в файл " +
                     PathText(folder / file) + " (по одному на строке) или в окно «Список " +
                     std::to_string(list) + "»");
  }
}

namespace {

// The window's state for this run; a default that an earlier run's
// generator changed does not carry over.
void TakeTicketRequest(const TicketRequest& request, int count) {
  const ProblemSetRequest& r = request.run;
  ActiveTab = static_cast<byte>(std::clamp(r.tab, 1, 11));
  ProblemIndex = static_cast<byte>(std::clamp(r.problem, 0, 255));
  Level = static_cast<byte>(r.level);
  ModeIndex = 1;
  TicketMode = true;
  NamedAssignmentsMode = r.named;
  TicketProblemMode = request.ticketProblem;
  FirstVariantNo = r.first;
  SetNumber = r.set;
  VariantCount = count;
  UniversityName = request.university;
  DepartmentName = request.department;
  ExamDate = request.date;
  ResetRunDefaults();
}

// The question of a ticket (RequireTicketOrderFile saw that it exists),
// noted as the list entry it is, for a latex error in it.
std::string QuestionText(int list, int ticket) {
  const int number = list == 1 ? TicketQuestion1[ticket] : TicketQuestion2[ticket];
  const std::string& text = list == 1 ? Questions1[number] : Questions2[number];
  TexFile.NoteSource("вопрос " + std::to_string(number) + " списка ma" + std::to_string(list) +
                         ".txt, строка " + std::to_string(QuestionFileLine(list, number)),
                     text);
  return text;
}

constexpr int kTicketTextWidth = 500;
// A ticket's box: its frame (470pt, 8pt padding and the rules) and a little.
constexpr int kTicketBoxWidth = 487;

// Whether TeX text holds a Russian word (four Cyrillic letters in a row
// outside the control words), as a task sentence does and a formula, a
// figure or an assignment alone does not.
bool HasWords(std::string_view tex) {
  int letters = 0;
  for (std::size_t i = 0; i < tex.size();) {
    if (tex[i] == '\\') {
      ++i;
      while (i < tex.size() && std::isalpha(static_cast<unsigned char>(tex[i]))) ++i;
      letters = 0;
      continue;
    }
    const auto b = static_cast<unsigned char>(tex[i]);
    // A Cyrillic letter is two bytes in UTF-8, led by 0xD0 or 0xD1.
    if ((b == 0xD0 || b == 0xD1) && i + 1 < tex.size()) {
      if (++letters >= 4) return true;
      i += 2;
      continue;
    }
    letters = 0;
    ++i;
  }
  return false;
}

// The first n Russian words of TeX text, control words skipped.
std::vector<std::string> LeadingWords(std::string_view tex, std::size_t n) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < tex.size() && words.size() < n;) {
    const auto b = static_cast<unsigned char>(tex[i]);
    const bool letter = (b == 0xD0 || b == 0xD1) && i + 1 < tex.size();
    if (letter) {
      word.append(tex.substr(i, 2));
      i += 2;
      continue;
    }
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
    if (tex[i] == '\\') {
      ++i;
      while (i < tex.size() && std::isalpha(static_cast<unsigned char>(tex[i]))) ++i;
      continue;
    }
    ++i;
  }
  if (!word.empty() && words.size() < n) words.push_back(std::move(word));
  return words;
}

// Whether TeX text sets something (an "=" outside math), which the variant
// after it may rely on.
bool SetsSomething(std::string_view tex) {
  bool math = false;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    if (tex[i] == '\\') {
      ++i;
    } else if (tex[i] == '$') {
      math = !math;
    } else if (tex[i] == '=' && !math) {
      return true;
    }
  }
  return false;
}

// Whether the variant opens with the task's own instruction (the same first
// two words), as the variants of a few problems state it themselves: a
// ticket then says it once, in the variant's words.
bool VariantStatesTask(std::string_view variant, std::string_view task) {
  const std::vector<std::string> said = LeadingWords(task, 2);
  return said.size() == 2 && LeadingWords(variant, 2) == said && !SetsSomething(task);
}

std::string TrimmedTitle(std::string_view title) {
  const std::size_t end = title.find_last_not_of(' ');
  return std::string(title.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The problem of a ticket: the task sentence, then the variant. What a
// failing generator wrote is dropped and a marker stands in its place, as in
// a problem set.
void WriteTicketProblem(const std::string& task, std::vector<std::string>& failures) {
  WriteTaskHeader();
  TexTextNumLn(R"(\hfill{\tiny{\it )", R"(}}\par )", SetNumber);
  // The variant is written first, so that the task goes before it only when
  // the variant does not say it itself.
  const std::size_t mark = TexFile.Mark();
  SelectVariantParams(static_cast<byte>(VariantIndex));
  VariantBoxWidth = 500;
  if (const auto why = CallVariantGuarded(ProblemIndex)) {
    failures.push_back(std::to_string(FirstVariantNo + VariantIndex - 1) + ": " + *why);
  }
  const std::string variant = TexFile.Text().substr(mark);
  if (task.empty() || VariantStatesTask(variant, task)) return;
  TexFile.Rollback(mark);
  // Ragged right, so that a long formula of the statement goes to the
  // next line rather than past the ticket's frame; the variant after it
  // is set as before. No group: the task's assignments serve the variant.
  std::string_view text = task;
  while (text.ends_with('\n')) text.remove_suffix(1);
  TexWriteLn(R"(\rightskip=0pt plus1fil\relax )" + std::string(text));
  TexWriteLn(R"(\par\rightskip=0pt\relax)");
  TexWrite(variant);
}

void WriteTickets(const TicketRequest& request, const RunEnvironment& env, ModeRunResult& result) {
  Messages& notes = result.messages;
  const OutputPlace place{DocumentFolder(env), env.documentsInMemory};
  const SetFileContext sets{env.startDir, env.random ? env.random : ClockSeededRandom(),
                            env.bounds, DistinctVariants([] { VariantBoxWidth = 500; }),
                            env.stage};
  TextHeightPt = 700;
  BeginDocument("math", kTicketTextWidth, -30, place);
  OpenAnswerFiles(place);
  AnswerTableOpen = false;
  AnswerTable2Open = false;
  // The head runs once for all tickets: its declarations may stand only
  // once, while its task sentence goes onto every ticket (each is handed to
  // one student), not once above the first.
  std::string task;
  if (request.ticketProblem) {
    // Ragged right for what follows at the top level, as the answer files
    // that a document may input after the tickets have always been set.
    TexWriteLn(R"(\rightskip=0pt plus1fil\relax)");
    const std::size_t mark = TexFile.Mark();
    try {
      CallHeadEntry(ProblemIndex);
      SettleWrittenSince(mark, AnswersFile.Mark(), AnswersFile2.Mark());
    } catch (const std::exception& e) {
      throw RunError(std::string("Задача не может быть построена: ") + e.what());
    }
    HeadParts head = SplitHeadText(std::string_view(TexFile.Text()).substr(mark));
    TexFile.Rollback(mark);
    TexWrite(head.once);
    task = std::move(head.task);
    // A head that states nothing on tickets leaves the problem's title to
    // say what the ticket is about, as it does above a problem set.
    if (!HasWords(task)) {
      task += R"({\it )" + TrimmedTitle(ProblemTitle(ActiveTab, ProblemIndex)) + "}";
    }
  }
  // The set is read (or drawn) once: every ticket comes from the same one.
  if (request.ticketProblem && VariantCount > 0) LoadSetFile(sets);
  std::vector<std::string> failures;
  // The tickets stand in the middle of the text block, and so of the sheet.
  TexWriteLn(R"(\leftskip=)" + FmtReal((kTicketTextWidth - kTicketBoxWidth) / 2.0) + R"(pt\relax)");
  for (int t = 1; t <= VariantCount; ++t) {
    VariantIndex = t;
    VariantBoxWidth = 470;
    // A ticket starts a line of its own, after the problem's statement and
    // without an indent, and is wide enough for the framed header inside it
    // (470pt, the frame's 8pt padding and its rules): so it fits the text width.
    TexTextNumLn(R"(\par\noindent{\parbox{)", "pt}{", kTicketBoxWidth);
    WriteTicketHeader();
    TexWrite(R"({\bf Вопрос 1. })");
    TexWriteLn(QuestionText(1, t) + R"(\\)");
    TexWrite(R"({\bf Вопрос 2. })");
    TexWriteLn(QuestionText(2, t) + R"(\\)");
    if (request.ticketProblem) WriteTicketProblem(task, failures);
    if (AnswerTableOpen) TexWriteAns(R"( \\)");
    if (AnswerTable2Open) TexWriteAns2(R"( \\)");
    // As many tickets a page as fit, whole, to be cut apart.
    TexWrite(R"(}}}}\par\vskip4mm )");
  }
  TexWrite(R"(\leftskip=0pt\relax )");
  CloseAnswerTables(kTicketTextWidth, !env.documentsInMemory);
  if (!failures.empty()) {
    std::string list;
    for (const std::string& f : failures) list += (list.empty() ? "" : "; ") + f;
    notes.push_back("Не построены задачи билетов (" + list + ")");
    result.complete = false;
  }
  EndDocument();
}

// The teacher's texts that the tickets print, each named by its list file
// and line when Windows-1251 lacks one of its characters.
void RequireWin1251Texts(const TicketRequest& request, int count,
                         const std::filesystem::path& startDir) {
  const std::pair<const std::string*, const char*> fixed[] = {{&request.university, "vuz.txt"},
                                                              {&request.department, "kaf.txt"}};
  for (const auto& [text, list] : fixed) {
    try {
      Utf8ToCp1251(*text);
    } catch (const RunError&) {
      RequireWin1251(*text, list, ListLineOf(startDir / list, *text));
    }
  }
  for (int t = 1; t <= std::min(count, kTicketCount); ++t) {
    if (TicketQuestion1[t] >= 1 && TicketQuestion1[t] <= Question1Count) {
      RequireWin1251(Questions1[TicketQuestion1[t]], "ma1.txt",
                     QuestionFileLine(1, TicketQuestion1[t]));
    }
    if (TicketQuestion2[t] >= 1 && TicketQuestion2[t] <= Question2Count) {
      RequireWin1251(Questions2[TicketQuestion2[t]], "ma2.txt",
                     QuestionFileLine(2, TicketQuestion2[t]));
    }
  }
}

}  // namespace

ModeRunResult RunExamTickets(const TicketRequest& request, const RunEnvironment& env) {
  CheckTicketRequest(request);
  CheckQuestionLists(env.startDir);
  RequireCleanQuestions();
  const int count = request.run.named ? NamedVariantCount() : request.run.count;
  if (request.run.named) RequireStudents(count);
  Require(count <= kTicketCount, "Билетов может быть не больше " + std::to_string(kTicketCount) +
                                     ", а в списке " + std::to_string(count) + " студентов");
  if (!env.documentsInMemory) {
    std::error_code ec;
    Require(std::filesystem::is_directory(env.startDir, ec), "Нет папки " + PathText(env.startDir));
  }
  // The order of the lists as they are now: their lengths and the question
  // set name its file, whatever order was read before they were filled.
  if (!env.documentsInMemory) TicketFileName = PathText(TicketOrderPath(env.startDir));
  RequireTicketOrderFile(env.random ? env.random : ClockSeededRandom(), env.stage);
  RequireWin1251Texts(request, count, env.startDir);
  TakeRunTextbooks(env);
  TakeTicketRequest(request, count);

  ModeRunResult result;
  try {
    WriteTickets(request, env, result);
  } catch (...) {
    DiscardDocument();
    throw;
  }
  // The date is kept only once the tickets compiled: a date that latex
  // refuses must not spoil every later run.
  if (!TicketFileName.empty()) {
    result.commit = [path = std::filesystem::path(TicketFileName),
                     text = TicketOrderText(request.date),
                     stage = env.stage] { WriteTicketOrderFile(path, text, stage); };
  }
  result.baseName = OutputBaseName.str();
  result.document = env.startDir / (result.baseName + ".tex");
  return result;
}
