// Probability of a random point falling into a square ("Логика и
// вероятность" tab, problem 10).
#pragma once

/// Sets the variant box width, opens the answer table of 3 columns and
/// writes the statement and the header row.
void LogicProb10Head();
/// Function VariantParam1 of the catalogue (12 for any number outside 1..11)
/// with a = VariantParam2 + 1, b = VariantParam3 + 1 (6 when equal to a) over
/// its unit square; the answer is 1000 times the integral of f over the square.
void LogicProb10Variant();
