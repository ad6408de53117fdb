// Rheological models of a medium ("Механика материалов" tab, problem 2).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The model of one variant and the coefficients of its equation
/// A2·σ'' + A1·σ' + A0·σ = B2·ε'' + B1·ε' + B0·ε, in the order A2, A1, A0, B2, B1, B0.
struct RheologicalModel {
  int model = 1;
  int e1 = 0, e2 = 0, eta1 = 0, eta2 = 0;
  std::array<int, 6> coef{};
};

/// The moduli, viscosities and coefficients for the parameters.
RheologicalModel SolveRheologicalModel(const ParamArray& p);

/// Head: the spring and dashpot saveboxes, answer table and statement.
void MechMat02Head();
/// One variant: the model's figure, its data and the six coefficients.
void MechMat02Variant();
