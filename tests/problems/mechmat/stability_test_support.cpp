/*
 * Runs the logic tab's problem 18 through its dispatchers and returns just the text that run
 * appended; the parsers below read cells and numbers back from such text. ActiveTab and the output
 * channels are global, so each run marks the channels, dispatches, then cuts from the marks. Both
 * runs leave ActiveTab at 9.
 */
#include "tests/problems/mechmat/stability_test_support.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace {

MechWritten Since(std::size_t main, std::size_t ans, std::size_t ans2) {
  return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
          AnswersFile2.Text().substr(ans2)};
}

}  // namespace

MechWritten LogicCriticalForceHead() {
  ActiveTab = 9;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  LogicProbDispatchHead(18);
  return Since(main, ans, ans2);
}

MechWritten LogicCriticalForceVariant(const MechParams& p, int number) {
  SetMechVariant(p, number);
  ActiveTab = 9;
  // Marks taken after the dispatch would cut off the very text wanted.
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  LogicProbDispatchVariant(18);
  return Since(main, ans, ans2);
}

std::vector<std::string> AnswerCells(std::string_view row) {
  while (!row.empty() && (row.back() == '\n' || row.back() == '\r')) row.remove_suffix(1);
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t amp = row.find('&', start);
    // Empty cells are kept: "a&" gives "a" and "", and an empty row gives one empty cell.
    cells.emplace_back(row.substr(start, amp == std::string_view::npos ? amp : amp - start));
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return cells;
}

double NumberIn(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
  double v = std::numeric_limits<double>::quiet_NaN();
  // from_chars skips no blanks itself and rejects a leading plus sign.
  const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
  if (ec != std::errc() || end == text.data() + i) {
    ADD_FAILURE() << "no number in \"" << text << "\"";
    return std::numeric_limits<double>::quiet_NaN();
  }
  return v;
}

double NumberBetween(std::string_view text, std::string_view before, std::string_view after) {
  const std::size_t at = text.find(before);
  // A missing delimiter gives NaN without a test failure, unlike unreadable text between the two.
  if (at == std::string_view::npos) return std::numeric_limits<double>::quiet_NaN();
  const std::size_t from = at + before.size();
  const std::size_t to = text.find(after, from);
  if (to == std::string_view::npos) return std::numeric_limits<double>::quiet_NaN();
  return NumberIn(text.substr(from, to - from));
}
