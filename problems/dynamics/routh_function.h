// The Routh function of twelve mechanisms with two degrees of freedom
// ("Динамика" tab, problem 16).
#pragma once

#include <string>

/// The statement and a five-column answer table without a header row.
void Dynamics16Head();
/// Mechanism P1 (1..12) with its choices P2..P4 and the mass ratio
/// k = P5 + P6 - 1: the figure, the statement and the Routh function as the
/// answer row "N&" formula, then "%" and a line end.
void Dynamics16Variant();

/// The text put in front of a mass symbol for the ratio k: "" for k = 1,
/// else k's digits cut to two characters ("3").
std::string MassFactorText(int k);
