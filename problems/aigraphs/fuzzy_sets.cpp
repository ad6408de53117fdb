// Shared routines of the fuzzy-set problems of the "Искусственный интеллект" tab.
#include "problems/aigraphs/fuzzy_sets.h"

#include <algorithm>

#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

double FuzzyMin(double x, double y) { return std::min(x, y); }

double FuzzyMax(double x, double y) { return std::max(x, y); }

double FuzzyNot(double x) { return 1 - x; }

BinaryDigits DigitsOf(int x) {
  BinaryDigits d;
  ToBinaryDigits(static_cast<byte>(x), d);
  return d;
}

std::string FmtGrade(int hundredths) {
  const double x = hundredths / 100.0;
  // Within 0.01 of a whole number the general format drops the decimals.
  const int rest = hundredths % 100;
  if (rest == 1 || rest == 99) return Str(x, 1, 2);
  return FmtReal(x);
}

