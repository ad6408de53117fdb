// Two-layer perceptron ("Искусственный интеллект" tab, problem 6).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The network of one variant; arrays are 1-based, element 0 unused.
struct Perceptron {
  bool shapeA = true;  ///< 2-2-2 network; else 3-2-1
  int n = 3;           ///< inputs of a hidden neuron with its bias input
  int outputs = 2;
  std::array<double, 5> x{};                  ///< inputs; x[n] is the bias input 1
  std::array<std::array<double, 5>, 4> w{};   ///< w[hidden][input]; w[i][n] the bias weight
  std::array<std::array<double, 4>, 4> v{};   ///< v[output][hidden]; v[m][3] the bias weight
  std::array<double, 5> net{};                ///< the chosen net values t[1..4]
  std::array<double, 3> output{};             ///< o[m]
  std::array<double, 3> target{};             ///< T[m], printed above output m
  std::array<double, 3> error{};              ///< E[m]
};

/// Builds the weights so that the hidden nets come out at their chosen
/// values, runs the network and finds the targets and errors at level.
Perceptron SolvePerceptron(const ParamArray& p, int level);

/// Head: the two network saveboxes, the answer table and the statement.
void AI06Head();
/// One variant: the network with its weights, inputs and targets; the errors.
void AI06Variant();
