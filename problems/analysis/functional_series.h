// Region of convergence of a functional series ("Анализ" tab, problem 20).
#pragma once

#include <vector>

/// Head: the statement, the reference and a table of one column per series.
void Analysis20Head();
/// One variant: up to four series of functions of x and their regions.
void Analysis20Variant();

/// The kinds of the series, from P1·P2 in the direction P3 gives:
/// (1, 1, 3, level 4) gives 15, 14, 13, 12.
std::vector<int> FunctionalSeriesKinds(int p1, int p2, int p3, int level);

/// The answers-file part shared with the power-series head: "\tabcolsep=1pt",
/// Level lowered to 4 for the run, a table of Level numbered columns.
void OpenSeriesRegionTable();
