/*
 * Runs one head or variant of a statics problem through the tab's dispatcher and hands back the
 * text it wrote, then turns answer rows into numbers to compare with a solved model. The
 * dispatcher takes only an index, so parameters, level and tab travel through shared globals that
 * must be set before the call. Rows are split at "&", read cell by cell, and matched to unknowns
 * by position.
 */
#include "tests/problems/statics/statics_test_support.h"

#include <cmath>
#include <cstdlib>

#include "shell/dispatch.h"
#include "shell/texout/channel.h"

void SetStaticsVariant(const StaticsParams& p, int number) {
  // Row 1 of the table repeats the separate variables, matching VariantIndex = 1 below; change
  // both together.
  for (int k = 1; k <= 7; ++k) VariantParamTable[1][k] = static_cast<byte>(p[k - 1]);
  VariantParam1 = static_cast<byte>(p[0]);
  VariantParam2 = static_cast<byte>(p[1]);
  VariantParam3 = static_cast<byte>(p[2]);
  VariantParam4 = static_cast<byte>(p[3]);
  VariantParam5 = static_cast<byte>(p[4]);
  VariantParam6 = static_cast<byte>(p[5]);
  VariantParam7 = p[6];
  VariantIndex = 1;
  FirstVariantNo = number;
}

StaticsWritten StaticsHead(int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = 5;
  // Marked right before the dispatch, so text from earlier calls stays out of the result.
  const ChannelMarks marks;
  StaticsDispatchHead(static_cast<byte>(index));
  return marks.Since();
}

StaticsWritten StaticsVariant(int index, const StaticsParams& p, int level, int number) {
  SetStaticsVariant(p, number);
  Level = static_cast<byte>(level);
  ActiveTab = 5;
  const ChannelMarks marks;
  StaticsDispatchVariant(static_cast<byte>(index));
  return marks.Since();
}

StaticsWritten StaticsVariantAsRun(int index, const StaticsParams& p, int level) {
  SetStaticsVariant(p);
  Level = static_cast<byte>(level);
  ActiveTab = 5;
  return VariantAsRun(static_cast<byte>(index));
}

namespace statics_test {

std::vector<std::string> SplitCells(const std::string& row) {
  // Starting with one cell makes an empty row give one empty cell, and "a&&b" three.
  std::vector<std::string> cells(1);
  for (char ch : row) {
    if (ch == '&') {
      cells.emplace_back();
    } else {
      cells.back() += ch;
    }
  }
  return cells;
}

double CellNumber(const std::string& cell) {
  std::string s;
  for (char ch : cell) {
    if (ch != '$' && ch != ' ') s += ch;
  }
  // Without this check an empty cell would read as 0, since strtod stops at the end of an empty
  // string too.
  if (s.empty()) return std::nan("");
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Trailing characters make the whole cell NaN, so "12kN" does not pass as 12.
  return end == s.c_str() + s.size() ? v : std::nan("");
}

std::vector<double> CellNumbers(const std::string& row) {
  const std::vector<std::string> cells = SplitCells(row.substr(0, row.find('\n')));
  std::vector<double> v;
  for (std::size_t k = 1; k < cells.size(); ++k) v.push_back(CellNumber(cells[k]));
  return v;
}

::testing::AssertionResult CellsMatch(const eqcheck::Solution& solved,
                                      const std::vector<double>& cells,
                                      const std::vector<std::string>& unknowns, double tolerance) {
  if (!solved.ok()) return ::testing::AssertionFailure() << "model not solved: " << solved.error();
  if (cells.size() != unknowns.size()) {
    return ::testing::AssertionFailure() << cells.size() << " cells for " << unknowns.size()
                                         << " unknowns";
  }
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const double expected = solved[unknowns[k]];
    // Negated so that a NaN cell fails, as any comparison with NaN is false; 1e-9 absorbs rounding
    // right at the tolerance.
    if (!(std::fabs(cells[k] - expected) <= tolerance + 1e-9)) {
      return ::testing::AssertionFailure() << unknowns[k] << ": printed " << cells[k]
                                           << ", model " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace statics_test
