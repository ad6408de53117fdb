/*
 * Runs the head or one variant of a tab 7 problem through the dispatcher and returns just the text
 * that call added to the three channels. The shell's level, tab and problem index are set first,
 * then the channel ends are marked, then the dispatcher writes. The other helpers turn written
 * cells and time laws back into numbers, so that tests can compare them with computed values.
 */
#include "tests/problems/dynamics/dynamics_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/figures/time_law_table.h"
#include "tests/problems/page_reading.h"

namespace {

// The offsets are taken on construction, so an instance has to be created right before the
// dispatcher call; text already in the channels is then cut off by Since().
struct Marks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  DynWritten Since() const {
    return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
            AnswersFile2.Text().substr(ans2)};
  }
};

}  // namespace

DynWritten DynamicsHead(int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = 7;
  ProblemIndex = static_cast<byte>(index);
  const Marks marks;
  DynamicsDispatchHead(static_cast<byte>(index));
  return marks.Since();
}

DynWritten DynamicsVariant(int index, const VariantParams& p, int level, int number) {
  SetVariant(p, number);
  Level = static_cast<byte>(level);
  ActiveTab = 7;
  ProblemIndex = static_cast<byte>(index);
  const Marks marks;
  DynamicsDispatchVariant(static_cast<byte>(index));
  return marks.Since();
}

std::vector<double> AnswerCells(const std::string& row) {
  std::vector<double> cells;
  std::size_t at = row.find('&');
  while (at != std::string::npos) {
    const std::size_t next = row.find('&', at + 1);
    const std::string cell =
        row.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    char* end = nullptr;
    const double v = std::strtod(cell.c_str(), &end);
    // A cell is a number only if strtod read something and nothing but whitespace follows. Any
    // other cell still takes its place as NaN, so indexes keep matching the columns.
    bool number = end != cell.c_str();
    for (const char* c = end; number && *c; ++c)
      number = std::isspace(static_cast<unsigned char>(*c));
    cells.push_back(number ? v : std::nan(""));
    at = next;
  }
  return cells;
}

double TimeLawValue(int k, double u) { return TimeLawWritten(k).f(u); }

std::string Squeezed(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch != ' ' && ch != '\n' && ch != '$') out += ch;
  }
  return out;
}

void ExpectPrintedCell(const std::string& cell, double value, double relative) {
  const PrintedCell printed = ReadPrintedCell(Squeezed(cell));
  ASSERT_TRUE(printed.found) << cell;
  EXPECT_NEAR(printed.value, value, printed.half + relative * std::fabs(value) + 2e-4);
}

int TimeLawOfText(const std::string& text, char letter) {
  for (int k = 1; k <= 20; ++k) {
    if (Squeezed(TimeLawText(k, letter)) == Squeezed(text)) return k;
  }
  return 0;
}
