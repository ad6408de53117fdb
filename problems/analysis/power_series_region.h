// Region of convergence of a power series ("Анализ" tab, problem 28).
#pragma once

#include <vector>

/// Head: the statement, the reference and a table of one column per series.
void Analysis28Head();
/// One variant: up to four power series and their intervals of convergence.
void Analysis28Variant();

/// The kinds (1..3) of the series, from P2 in the direction P3 gives:
/// (1, 4, level 4) gives 3, 2, 1, 3.
std::vector<int> PowerSeriesKinds(int p2, int p3, int level);
