// Reading numbers back from the written statements and answers.
#pragma once

#include <string>

/// The number that follows the n-th occurrence of marker in text (blanks
/// skipped); NaN when there is none.
double NumberAfter(const std::string& text, const std::string& marker, int n = 1);
