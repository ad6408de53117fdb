// The problem catalogue: tab captions, codes, file letters, titles, bounds.
#pragma once

#include <array>
#include <string>

#include "shell/state.h"

/// Number of tabs of the main window, numbered 1..11.
constexpr int kTabCount = 11;

/// Number of bound rows of every tab and bytes of one bound table.
constexpr int kBoundRows = 41;
using BoundTable = std::array<byte, 7 * kBoundRows>;

/// Caption of tab 1..11 ("Анализ" ... "Колебания"); "" outside.
const std::string& TabCaption(int tab);
/// Two-character code printed in task headers: TabCodeTable(1) is " A".
const std::string& TabCodeTable(int tab);
/// One-letter file-name code: TabLetterTable(1) is "a", TabLetterTable(9) is "L".
const std::string& TabLetterTable(int tab);
/// Number of problem titles of the tab (35 for tab 1); 0 outside 1..11.
int TitleCount(int tab);
/// Most characters a title of the tab holds: 52 for tab 5, else 65; 0 outside 1..11.
int TitleCapacity(int tab);
/// The stored title of problem index of the tab, trailing blanks included:
/// ProblemTitle(1, 22) is "Интегралы двойные", ProblemTitle(1, 1) is
/// "Предел (1)" followed by 26 blanks; "" for an index with no title.
const std::string& ProblemTitle(int tab, int index);
/// The tab's parameter bounds: row i (problem i) at 7(i-1) .. 7(i-1)+6, each
/// bound 1..253; ParamRangeTable(4) begins with seven 16s. A tab outside
/// 1..11 is a RunError.
const BoundTable& ParamRangeTable(int tab);
