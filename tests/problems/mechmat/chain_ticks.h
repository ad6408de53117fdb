// Reading a dimension chain of a written picture: where its ticks stand and
// what its numbers add up to.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

/// The coordinate p in the chain's own units (metres, centimetres): the sum
/// of the numbers up to the tick at p. NaN where p stands on no tick, or
/// where the ticks (any order, repeats allowed) and the numbers do not pair.
inline double AlongChain(std::vector<double> ticks, const std::vector<double>& numbers, double p) {
  std::sort(ticks.begin(), ticks.end());
  ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
  if (ticks.size() != numbers.size() + 1) return NAN;
  double sum = 0;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (std::fabs(ticks[i] - p) < 0.05) return sum;
    if (i < numbers.size()) sum += numbers[i];
  }
  return NAN;
}
