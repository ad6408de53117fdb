// Kohonen network ("Искусственный интеллект" tab, problem 9).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// One training cycle of the 4-input, 2-cluster map; arrays 1-based.
struct KohonenCycle {
  double eta = 0.5;
  std::array<int, 5> patterns{};                   ///< pattern numbers q[1..4]
  std::array<std::array<double, 5>, 3> initial{};  ///< W[cluster][input] before the cycle
  std::array<std::array<double, 5>, 3> final{};    ///< after it
  std::array<int, 5> winner{};                     ///< cluster of pattern k
  std::array<bool, 5> tie{};                       ///< equal distances at pattern k
};

/// Learning rate, patterns and initial weights from the parameters, then the cycle.
KohonenCycle TrainKohonen(const ParamArray& p);
/// The cycle from given patterns and weights (the distances compared with a
/// tolerance, so that a tie in exact arithmetic is a tie here).
void RunKohonenCycle(KohonenCycle& c);

/// Head: the network and pattern saveboxes, answer table and statement.
void AI09Head();
/// One variant: rate, figure, initial weights; the winners and final weights.
void AI09Variant();
