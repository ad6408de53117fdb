// Beam deflection or slope at a point ("Механика материалов" tab, problem 4 at level 1).
#pragma once

#include "problems/mechmat/variant_params.h"

/// The beam of one variant: AC = a, CB = b; M acts at A, C or B (where = 1, 2, 3);
/// asked = 1..3 the slope at A, B, C, 4 the deflection at C. The loads and
/// results are reduced together by their common small prime factors.
struct BeamDisplacement {
  int where = 1, asked = 1;
  int a = 0, b = 0;
  int force = 0, moment = 0;         // P (kN), M (kNm, signed)
  int byForce = 0, byMoment = 0;     // EI·Δ due to P and due to M
  int reactionA = 0, reactionB = 0;  // kN
  int Answer() const { return byForce + byMoment; }
};

/// The data and answers for the parameters.
BeamDisplacement SolveBeamDisplacement(const ParamArray& p);

/// Head: answer table, statement.
void MechMat04Head();
/// One variant: the beam's figure, its loads, the question and the answer row.
void MechMat04Variant();
