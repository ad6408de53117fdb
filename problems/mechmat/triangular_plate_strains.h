// Strains of a triangular plate ("Механика материалов" tab, problem 3 above level 1).
#pragma once

#include "problems/mechmat/variant_params.h"

/// The plate of one variant: legs BF, BD (cm), the five stresses (MPa) after the
/// two sought ones are found, the principal stresses and the principal strains ·10³.
struct TriangularPlate {
  int legF = 0, legD = 0;
  double cosine = 0, sine = 0;
  double sigmaX = 0, sigmaY = 0, tauXY = 0, sigma = 0, tau = 0;
  double sigmaMax = 0, sigmaMin = 0;
  double strainMax = 0, strainMin = 0;
};

/// The stress value of a parameter: P - 4, but P = 4 gives p2 + 1 (never 0).
int PlateStressValue(int param, int p2);

/// The data and answers for the parameters (p1 chooses the two sought stresses).
TriangularPlate SolveTriangularPlate(const ParamArray& p);

/// Head: the triangle savebox, the statement and the answer table.
void MechMat03AltHead();
/// One variant: legs, the loaded triangle and the two-line answer row.
void MechMat03AltVariant();
