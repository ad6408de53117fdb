// The Routh function of twelve mechanisms with two degrees of freedom
// ("Динамика" tab, problem 16).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The statement and a five-column answer table without a header row.
void Dynamics16Head();
/// Mechanism P1 (1..12) with its choices P2..P4 and the mass ratio
/// k = P5 + P6 - 1: the figure, the statement and the Routh function as the
/// answer row "N&" formula, then "%" and a line end.
void Dynamics16Variant();

/// The text put in front of a mass symbol for the ratio k: "" for k = 1,
/// else k's digits cut to two characters ("3").
std::string MassFactorText(int k);

/// The Routh function of the last variant as the answer file received it,
/// with the place of every number the mechanism computed for it, so that a
/// check can evaluate the formula and alter one number at a time.
struct RouthFormula {
  /// One computed number: an integer {e} (b = 1, written by the number
  /// format) or a factor a/b (written reduced, nothing when a = b), and the
  /// piece of text it became.
  struct Number {
    int a = 0, b = 1;
    bool factor = false;
    std::size_t at = 0, length = 0;
  };
  int mechanism = 0, code = 0, k = 0;
  std::string text;  ///< from after "N&" to before the closing "%"
  std::vector<Number> numbers;
};

/// Filled by Dynamics16Variant.
extern RouthFormula LastRouthFormula;
