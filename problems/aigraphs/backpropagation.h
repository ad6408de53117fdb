// Back-propagation of errors ("Искусственный интеллект" tab, problem 7).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The 3-3-1 network of one variant and its first pass; arrays 1-based.
struct BackpropNet {
  std::array<double, 4> x{};                 ///< inputs
  std::array<std::array<int, 4>, 4> a{};     ///< a[input][hidden]
  std::array<int, 4> b{};                    ///< b[hidden], weights to the output
  std::array<double, 5> bias{};              ///< bias weights of hidden 1..3 and output 4
  std::array<double, 5> net{};               ///< net inputs
  std::array<double, 5> y{};                 ///< outputs, rounded to four decimals
  int target = 0;                            ///< t, 0 or 1
  std::array<double, 5> delta{};             ///< error terms
  /// The weights after one training step with the learning rate of the
  /// statement (10): newA[input][hidden], newB[hidden], newBias[neuron].
  std::array<std::array<double, 4>, 4> newA{};
  std::array<double, 4> newB{};
  std::array<double, 5> newBias{};
};

/// The network, its forward pass and its error terms for the parameters.
BackpropNet SolveBackprop(const ParamArray& p);

/// Head: node places, answer table and the statement of levels 1 and 2.
void AI07Head();
/// One variant: the network with its weights, inputs and target; the errors.
void AI07Variant();
