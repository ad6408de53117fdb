// Equilibrium of a chain of three links ("Статика" tab, problem 2).
#pragma once

/// The answers of one chain variant.
struct LinkChainAnswer {
  int q = 0;             ///< the holding load Q, kN: a multiple of 10 or 1, signed by its sense
  bool qAlongY = false;  ///< Q acts along y (else along x)
  double tangent = 0;    ///< tangent of the sought angle
  double angle = 0;      ///< arctan(tangent), radians
  double n1 = 0, n2 = 0, n3 = 0;  ///< link forces, tension positive
};

/// Solves the chain of VariantParam1..6 and writes nothing: Q that holds the
/// nominal position, rounded to tens; the sought angle that the rounded
/// loads really give; the three link forces.
LinkChainAnswer Statics02Answer();

/// Head: weight box, angle-mark boxes, answer table, statement.
void Statics02Head();
/// One variant: the chain in its nominal position with P, Q and the angle
/// marks, the data line and the answer row.
void Statics02Variant();
