#include "tests/problems/page_reading.h"

#include <cmath>

std::vector<std::string> VariantBoxes(const std::string& main) {
  std::vector<std::string> boxes;
  const std::string open = "\\fbox{\\parbox{";
  for (std::size_t at = main.find(open); at != std::string::npos;) {
    const std::size_t next = main.find(open, at + 1);
    boxes.push_back(main.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return boxes;
}

std::vector<std::vector<std::string>> AnswerTableRows(const std::string& ans) {
  // The header ends at the first "\\\hline" (or "\\ \hline", "\\[7pt] \hline"),
  // the body at "\\\hline\end{tabular}".
  const std::string rule = "\\\\\\hline";
  const std::size_t table = ans.find("\\begin{tabular}");
  if (table == std::string::npos) return {};
  std::size_t at = std::string::npos;
  for (std::size_t bs = ans.find("\\\\", table); bs != std::string::npos;
       bs = ans.find("\\\\", bs + 2)) {
    std::size_t word = ans.find_first_not_of(' ', bs + 2);
    // A row's extra space ("\\[7pt]") stands between the row's end and its rule.
    if (word != std::string::npos && ans[word] == '[') {
      const std::size_t close = ans.find(']', word);
      word = close == std::string::npos ? close : ans.find_first_not_of(' ', close + 1);
    }
    if (word != std::string::npos && ans.compare(word, 6, "\\hline") == 0) {
      at = word + 6;
      break;
    }
  }
  if (at == std::string::npos) return {};
  const std::size_t end = ans.find(rule + "\\end{tabular}", at);
  // A table not closed so (a key written as lines, not rows) has no rows to
  // read; reading on to the text's end would wrap past it.
  if (end == std::string::npos) return {};
  std::vector<std::vector<std::string>> rows;
  while (at < end) {
    std::size_t next = ans.find("\\\\", at);
    if (next == std::string::npos || next > end) next = end;
    rows.push_back(RowCells(ans.substr(at, next - at)));
    at = next + 2;
  }
  return rows;
}

std::vector<std::string> RowCells(const std::string& row) {
  std::vector<std::string> cells;
  const std::string body = row.substr(0, row.find("\\\\"));
  for (std::size_t amp = body.find('&'); amp != std::string::npos;) {
    const std::size_t next = body.find('&', amp + 1);
    cells.push_back(body.substr(amp + 1, next == std::string::npos ? next : next - amp - 1));
    amp = next;
  }
  return cells;
}

PrintedCell ReadPrintedCell(const std::string& cell) {
  std::string text = cell;
  std::erase(text, '$');
  PrintedCell n;
  char* end = nullptr;
  n.value = std::strtod(text.c_str(), &end);
  n.found = end != text.c_str();
  const std::size_t dot = text.find('.');
  if (n.found && dot != std::string::npos && text.c_str() + dot < end) {
    n.half = 0.5 * std::pow(10.0, -static_cast<double>(end - (text.c_str() + dot) - 1));
  }
  return n;
}
