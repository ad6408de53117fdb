// Derivative of an implicit function ("Анализ" tab, problem 9).
#pragma once

/// The integer coefficients of one variant; C may be raised by an item.
struct ImplicitCoefs {
  int a, b, c, d, e;
};

/// One item F(x, y) = rhs with y(1) = 1.
struct ImplicitItem {
  double rhs;       ///< F(1, 1)
  double slope;     ///< y'(1) = -F_x / F_y at (1, 1); 0 when degenerate
  bool degenerate;  ///< F_y stayed (near) zero after C was raised once
};

/// The coefficients from VariantParam1..VariantParam4 and VariantParam6.
ImplicitCoefs ImplicitCoefsFromParams();

/// Evaluates the item with the factor kinds (each 1..5). When F_y is zero,
/// raises coefs.c by one (for the rest of the variant) and evaluates again;
/// when it is still (near) zero the item is marked degenerate.
ImplicitItem EvalImplicitItem(int x_kind, int xy_kind, int y_kind, ImplicitCoefs& coefs);

/// The answer cell of a degenerate item, in place of y'.
extern const char* const kImplicitDegenerateCell;

/// Head: the statement, the answer table and its numbered header row.
void Analysis09Head();
/// One variant: Level equations F(x, y) = c and y'(1) of each; steps
/// VariantParam1..VariantParam3 after each item.
void Analysis09Variant();
