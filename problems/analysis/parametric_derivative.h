// Derivative of a parametrically given function ("Анализ" tab, problem 7).
#pragma once

/// The integer coefficients of one variant's families.
struct ParamCoefs {
  int kk, m, q;
};

/// The coefficients from VariantParam2..VariantParam4.
ParamCoefs ParamCoefsFromParams();

/// dy/dx at t = 1 of the curve with x(t) by kind_d (first term kind_a,
/// second term kind_b) and y(t) chosen by p5 (third term kind_c, first
/// term or second term).
double ParamSlope(int kind_a, int kind_b, int kind_c, int kind_d, int p5, const ParamCoefs& c);

/// Head: the statement, the answer table and its header row.
void Analysis07Head();
/// One variant: a curve x(t), y(t) as a brace system and dy/dx at t = 1.
void Analysis07Variant();
