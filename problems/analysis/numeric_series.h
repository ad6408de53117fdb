// Convergence of numeric series ("Анализ" tab, problems 18 and 19).
#pragma once

#include <vector>

#include "shell/state.h"

/// Head of both problems: the statement and the textbook reference, no table.
void Analysis18Head();
/// One variant: Level series to examine; type 1 plain, 2 alternating.
void Analysis18Variant(byte seriesType);

/// The numbers a term is built from (the variant parameters P2..P6).
struct SeriesTermParams {
  int p2, p3, p4, p5, p6;
};

/// The kinds of the Level items, walked from P1 in the direction P5 gives:
/// (14, P5 = 1, level 5) gives 14, 15, 1, 2, 3.
std::vector<int> NumericSeriesKinds(int p1, int p5, int level);
/// Whether the general term of the kind is a real number at n (no zero
/// denominator, logarithm of a non-positive value, even root of a negative
/// value, arcsine beyond 1 or real power of a negative base).
bool NumericSeriesTermDefined(int kind, const SeriesTermParams& p, int n);
/// The printed lower limit: the first n >= P2 from which the term is
/// defined for every n.
int NumericSeriesLowerLimit(int kind, const SeriesTermParams& p);
