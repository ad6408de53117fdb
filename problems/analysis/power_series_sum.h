// Sum of a power series at a point ("Анализ" tab, problem 29).
#pragma once

#include <vector>

/// Head: the statement, the reference and the answer table.
void Analysis29Head();
/// One variant: Level series, each with its point x0 and its sum there.
void Analysis29Variant();

/// The kinds (1..12) of the series, two apart from P1: (11, level 3) gives 11, 1, 3;
/// a kind met again gives way to the next unused one, so no two series are alike.
std::vector<int> SeriesSumKinds(int p1, int level);
