// Shared helpers of the stability problems' tests: the logic tab's entries of
// the critical-force problem, and reading numbers back from what was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"

/// Problem 18 of the "Логика и вероятность" tab through its dispatcher
/// (ActiveTab 9): the head, and one variant printed as number.
MechWritten LogicCriticalForceHead();
MechWritten LogicCriticalForceVariant(const MechParams& p, int number = 1);

/// An answer row cut at every "&" (the line end removed), blanks kept.
std::vector<std::string> AnswerCells(std::string_view row);

/// The number a text starts with after blanks ("  12.5&" gives 12.5); a
/// test failure and NaN when there is none.
double NumberIn(std::string_view text);

/// The number written between the first occurrence of before and the next
/// after ("$l=" "$" of "... $l=3$~м" gives 3); NaN when either is missing.
double NumberBetween(std::string_view text, std::string_view before, std::string_view after);
