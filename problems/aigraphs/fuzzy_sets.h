// Shared routines of the fuzzy-set problems of the "Искусственный интеллект" tab
// (problems 10, 17, 19, 20 and 21): element operations, grades and references.
#pragma once

#include <string>

#include "shell/numeric.h"

/// The intersection of two grades: the smaller one.
double FuzzyMin(double x, double y);
/// The union of two grades: the larger one.
double FuzzyMax(double x, double y);
/// The complement of a grade: 1 - x.
double FuzzyNot(double x);

/// The binary digits of a parameter, digit 1 the lowest: DigitsOf(6) is 0, 1, 1, 0, ...
BinaryDigits DigitsOf(int x);

/// A grade in hundredths (0..100) as text: FmtReal, except that 0.01 and
/// 0.99 keep their two decimals, which the general format would write as 0
/// and 1: FmtGrade(50) is "0.5", FmtGrade(99) is "0.99", FmtGrade(100) is "1".
std::string FmtGrade(int hundredths);

