// Extremum of a function of one variable ("Анализ" tab, problem 11).
#pragma once

/// One catalogue function: its coefficients as written and its extremum.
struct ExtremumCase {
  int kind;             ///< 1..22
  long a, b, c;         ///< the coefficients the kind writes with
  long k0, k1, k2, k3;  ///< the quartic's coefficients (kinds 21, 22)
  double x, y, curve;   ///< x*, y(x*) and y''(x*)
};

/// The catalogue kind of item i (1-based) of a variant: VariantParam1 + i
/// taken cyclically in 1..22.
int ExtremumKind(int p1, int item);

/// The coefficients and extremum of kind (1..22) from VariantParam2..5.
ExtremumCase ExtremumFromParams(int kind);

/// Head: the statement, the answer table and its header row.
void Analysis11Head();
/// One variant: Level functions y(x) with x*, y(x*) and y''(x*) of each.
void Analysis11Variant();
