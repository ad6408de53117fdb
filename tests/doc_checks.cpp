/*
 * Scans TeX source as plain text and reports faults as finished Russian messages; an empty result
 * means nothing was found. CheckDocuments runs the checks that suit each document: boxes and
 * statements for the main one, tables for the two answer files, number checks for all three. The
 * table check learns from ReadGroup and CountColumns how many columns a tabular declares, then
 * holds its rows against that. The checks share no state, so their order decides only the order of
 * the messages.
 */
#include "tests/doc_checks.h"

#include <algorithm>
#include <cctype>

namespace {

// The cast matters: std::isalpha is undefined for negative values, which UTF-8 Cyrillic bytes are
// wherever char is signed.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Reads a balanced {...} group starting at text[i] == '{'; returns its inside
// and moves i past it. Without a group it returns "" and leaves i.
std::string_view ReadGroup(std::string_view text, std::size_t& i) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i >= text.size() || text[i] != '{') return {};
  int depth = 0;
  const std::size_t start = i + 1;
  for (; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
      continue;
    }
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) {
      ++i;
      return text.substr(start, i - 1 - start);
    }
  }
  // An unclosed group runs to the end of the text and leaves i there or beyond, so callers must
  // test i before indexing.
  return text.substr(start);
}

// Columns of a tabular declaration such as "|l|l|r|", "p{2cm}l" or "*{3}{c|}".
int CountColumns(std::string_view layout) {
  // For "p{2cm}*{2}{|c}" the p gives 1 and the repeat 2 * 1, so 3; bars add nothing.
  int columns = 0;
  for (std::size_t i = 0; i < layout.size();) {
    const char c = layout[i++];
    if (c == 'l' || c == 'c' || c == 'r') {
      ++columns;
    } else if (c == 'p' || c == 'm' || c == 'b') {
      ++columns;
      // Consumes the width, or the c and m of "2cm" would count as two columns.
      ReadGroup(layout, i);
    } else if (c == '@' || c == '!' || c == '>' || c == '<') {
      ReadGroup(layout, i);
    } else if (c == '*') {
      // Read in its own statement because the count must be taken before the repeated layout,
      // which may itself hold repeats.
      const int times = std::atoi(std::string(ReadGroup(layout, i)).c_str());
      columns += times * CountColumns(ReadGroup(layout, i));
    }
  }
  return columns;
}

struct Table {
  int number;
  int columns;
  int depth;
  int row = 1;
  int cells = 1;
  std::size_t rowStart;
};

std::string LineOf(std::string_view text, std::size_t pos) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < pos && i < text.size(); ++i) line += text[i] == '\n';
  return std::to_string(line);
}

}  // namespace

// Walks the text once with a stack of open tables, so a nested tabular counts its own rows and the
// outer row then resumes its count. Rows with fewer cells than declared pass.
std::vector<std::string> CheckAnswerTables(std::string_view text) {
  std::vector<std::string> problems;
  std::vector<Table> tables;
  int depth = 0;
  int count = 0;
  auto end_row = [&](std::size_t pos) {
    Table& t = tables.back();
    if (t.cells > t.columns) {
      problems.push_back("строка " + LineOf(text, t.rowStart) + ": таблица " +
                         std::to_string(t.number) + " объявляет " + std::to_string(t.columns) +
                         " столбцов, в строке " + std::to_string(t.row) + " ячеек " +
                         std::to_string(t.cells));
    }
    ++t.row;
    t.cells = 1;
    t.rowStart = pos;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const bool at_table = !tables.empty() && tables.back().depth == depth;
    if (c == '%') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '\\' && i + 1 < text.size() && IsLetter(text[i + 1])) {
      std::size_t j = i + 1;
      while (j < text.size() && IsLetter(text[j])) ++j;
      const std::string_view word = text.substr(i + 1, j - i - 1);
      i = j;
      if (word == "begin" || word == "end") {
        // Reads ahead on a copy: for another environment i stays before the brace and the group is
        // scanned as ordinary text.
        std::size_t k = i;
        if (ReadGroup(text, k) != "tabular") continue;
        i = k;
        if (word == "begin") {
          std::size_t after = i;
          const std::string_view layout = ReadGroup(text, after);
          i = after;
          tables.push_back({++count, CountColumns(layout), depth, 1, 1, i});
        } else if (!tables.empty()) {
          // The last row may lack its \\, so it is judged here.
          end_row(i);
          tables.pop_back();
        }
      } else if (word == "multicolumn" && at_table) {
        std::size_t k = i;
        // The cell itself is already counted, so a span of 2 adds 1. The layout and content groups
        // that follow raise depth, which hides any & inside them.
        tables.back().cells += std::atoi(std::string(ReadGroup(text, k)).c_str()) - 1;
        i = k;
      }
      continue;
    } else if (c == '\\') {
      if (i + 1 < text.size() && text[i + 1] == '\\' && at_table) end_row(i + 2);
      i += 2;
      continue;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
    } else if (c == '&' && at_table) {
      ++tables.back().cells;
    }
    ++i;
  }
  for (const Table& t : tables) {
    problems.push_back("таблица " + std::to_string(t.number) + " не закрыта");
  }
  return problems;
}

// Finds boxes by the literal text around them, so these markers must change together with whatever
// writes the documents.
std::vector<std::string> CheckVariantBoxes(std::string_view text) {
  static constexpr std::string_view kOpen = R"(\fboxsep=8pt\noindent\fbox{\parbox{)";
  static constexpr std::string_view kClose = "}}%\n\\rule{0pt}{50pt}";
  std::vector<std::string> problems;
  int variant = 0;
  for (std::size_t at = text.find(kOpen); at != std::string_view::npos;
       at = text.find(kOpen, at + 1)) {
    ++variant;
    const std::string name = "вариант " + std::to_string(variant) + ": ";
    const std::size_t start = text.find("pt}{\n", at);
    // npos is passed on, not searched from, so one test covers both a missing opening and a
    // missing end.
    const std::size_t end = start == std::string_view::npos ? start : text.find(kClose, start);
    if (end == std::string_view::npos) {
      problems.push_back(name + "рамка не закрыта");
      continue;
    }
    const std::string_view box = text.substr(start + 5, end - start - 5);
    int depth = 0, dollars = 0;
    // Remembers a brace closed before it was opened: "}{" ends at depth 0 and would otherwise
    // pass.
    bool negative = false;
    for (std::size_t i = 0; i < box.size(); ++i) {
      const char c = box[i];
      if (c == '\\') {
        ++i;  // an escaped character: \{ \} \$ \% \\ .
      } else if (c == '%') {
        while (i < box.size() && box[i] != '\n') ++i;
      } else if (c == '{') {
        ++depth;
      } else if (c == '}') {
        negative = negative || --depth < 0;
      } else if (c == '$') {
        ++dollars;
      }
    }
    if (negative || depth != 0) {
      problems.push_back(name + "фигурные скобки не сбалансированы (итог " + std::to_string(depth) +
                         ")");
    }
    if (dollars % 2 != 0) problems.push_back(name + "нечетное число знаков $");
  }
  return problems;
}

// Takes the text from the end of the header line to the nearest closing marker, drops the prefix
// the run writes, and asks whether anything but blanks and comments is left.
std::vector<std::string> CheckStatements(std::string_view text) {
  static constexpr std::string_view kHeader = R"(\Blue{{\bf Задача~)";
  static constexpr std::string_view kEnds[] = {"}}%\n\\rule{0pt}{50pt}", "}}}}\\par\\vskip4mm"};
  std::vector<std::string> problems;
  int variant = 0;
  for (std::size_t at = text.find(kHeader); at != std::string_view::npos;
       at = text.find(kHeader, at + 1)) {
    ++variant;
    // A failed find gives npos, the largest value, which min turns into the end of the text; the
    // end markers below rely on the same.
    const std::size_t from = std::min(text.size(), text.find('\n', at));
    std::size_t to = text.size();
    for (std::string_view end : kEnds) to = std::min(to, text.find(end, from));
    std::string_view rest = text.substr(from, to - from);
    // What the run writes on the line after the header (set or name,
    // margins) ends with "\vskip1pt" in a problem set and "\par " on a ticket.
    const std::string_view first = rest.substr(0, rest.find('\n', 1));
    // Only the first line is searched, so a \vskip1pt further down in a ticket's statement cuts
    // nothing off.
    if (const std::size_t skip = first.find("\\vskip1pt"); skip != std::string_view::npos) {
      rest.remove_prefix(skip + 9);
    } else if (const std::size_t par = first.find("\\par "); par != std::string_view::npos) {
      rest.remove_prefix(par + 5);
    }
    bool blank = true;
    for (std::size_t i = 0; i < rest.size() && blank; ++i) {
      if (rest[i] == '%') {
        while (i < rest.size() && rest[i] != '\n') ++i;
      } else {
        blank = std::isspace(static_cast<unsigned char>(rest[i])) != 0;
      }
    }
    if (blank) problems.push_back("вариант " + std::to_string(variant) + ": нет текста задачи");
  }
  return problems;
}

// A word is an unbroken run of letters: "3inf" yields "inf", while "info" and \infty stay whole
// and do not match.
std::vector<std::string> FindNonFiniteTokens(std::string_view text) {
  std::vector<std::string> problems;
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') ++line;
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && IsLetter(text[j])) ++j;
    std::string word(text.substr(i, j - i));
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if ((word == "nan" || word == "inf") && (i == 0 || text[i - 1] != '\\')) {
      problems.push_back("строка " + std::to_string(line) + ": " +
                         std::string(text.substr(i, j - i)));
    }
    i = j;
  }
  return problems;
}

// From each minus it steps over spaces, one $ and a zero, then over a decimal mark with its zeros.
// A further digit or mark means another number: "-0.05" stops at the 5 and passes, "-0.000" is
// reported whole.
std::vector<std::string> FindNegativeZeros(std::string_view text) {
  std::vector<std::string> problems;
  auto digit = [&text](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  int line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
    if (text[i] != '-') continue;
    std::size_t j = i + 1;
    while (j < text.size() && text[j] == ' ') ++j;
    if (j < text.size() && text[j] == '$') ++j;
    if (j >= text.size() || text[j] != '0') continue;
    ++j;
    // The decimal mark is "." or "{,}"; only zeros may follow it.
    std::size_t k = j;
    if (text.substr(k, 1) == ".") {
      ++k;
    } else if (text.substr(k, 3) == "{,}") {
      k += 3;
    }
    // j passes the mark only when a zero follows it. In "-0.35" it stays on the point, which the
    // next test takes as the number going on.
    if (k > j && k < text.size() && text[k] == '0') {
      while (k < text.size() && text[k] == '0') ++k;
      j = k;
    }
    if (digit(j) || (j < text.size() && (text[j] == '.' || text[j] == ',' || text[j] == '{'))) continue;
    problems.push_back("строка " + std::to_string(line) + ": " +
                       std::string(text.substr(i, j - i)) + " (знак у нуля)");
  }
  return problems;
}

std::vector<std::string> CheckDocuments(std::string_view main, std::string_view answers,
                                        std::string_view answers2) {
  std::vector<std::string> all;
  auto add = [&all](std::string_view file, const std::vector<std::string>& found) {
    for (const std::string& f : found) all.push_back(std::string(file) + ": " + f);
  };
  add("main", CheckVariantBoxes(main));
  add("main", CheckStatements(main));
  add("main", FindNonFiniteTokens(main));
  add("main", FindNegativeZeros(main));
  add("otv", CheckAnswerTables(answers));
  add("otv", FindNonFiniteTokens(answers));
  add("otv", FindNegativeZeros(answers));
  add("OT2", CheckAnswerTables(answers2));
  add("OT2", FindNonFiniteTokens(answers2));
  add("OT2", FindNegativeZeros(answers2));
  return all;
}
