// Principal stresses of a plane element ("Механика материалов" tab, problem 3 at level 1).
#pragma once

#include "problems/mechmat/variant_params.h"

/// The element of one variant, MPa; tg 2α = -tauXY / half (half = (σx - σy)/2).
struct PlaneElement {
  int sigmaX = 0, sigmaY = 0, tauXY = 0;
  int sigma1 = 0, sigma3 = 0, tauMax = 0;
  int invariant1 = 0, invariant2 = 0;
  int half = 0;
};

/// The stresses and answers for the parameters (p1 sign, p2 pair, p3 σy).
PlaneElement SolvePlaneElement(const ParamArray& p);

/// Head: the element savebox, answer table and the common statement.
void MechMat03Head();
/// One variant: the loaded element and its answer row.
void MechMat03Variant();
