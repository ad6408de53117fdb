// Logarithmic differentiation ("Анализ" tab, problem 6).
#pragma once

/// The integer coefficients of one variant's families.
struct LogDiffCoefs {
  int kk, k1, k2, k3, k4, k5;
};

/// The coefficients from VariantParam2..VariantParam5 (k2 before any item
/// replaces a 1 by 7).
LogDiffCoefs LogDiffCoefsFromParams();

/// y'(1) of y = (u + v)^w with the given kinds (u 1..10, v 1..3, w 1..5).
double LogDiffSlope(int u_kind, int v_kind, int w_kind, const LogDiffCoefs& c);

/// Head: the statement, the answer table and its numbered header row.
void Analysis06Head();
/// One variant: Level functions (u + v)^w and y'(1) of each.
void Analysis06Variant();
