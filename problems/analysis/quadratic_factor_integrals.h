// Rational integrals with an irreducible quadratic factor ("Анализ" tab, problem 27).
#pragma once

#include <vector>

/// One integral of a variant: its kind (1..8) and m, t, c = t^2 + 1 of the
/// quadratic x^2/4 + x + c.
struct QuadraticItem {
  int kind, m, t, c;
};

/// A coefficient num/den (den is never 0; 0/1 when a term is absent).
struct Coef {
  int num = 0, den = 1;
};

/// The antiderivative of an item: square x^2 + linear x + ln_x ln(x)
/// + ln_quad ln(x^2+4x+4c) + arctg arctan((x+2)/(2t)) + ln_shift ln(x+2)
/// + (-8x + rational)/(x^2+4x+4c) when has_rational.
struct QuadraticAnswer {
  Coef square, linear, ln_x, ln_quad, arctg, ln_shift, rational;
  bool has_rational = false;
};

/// The items of the current variant (VariantParam1, 3 and 5), count of them.
std::vector<QuadraticItem> QuadraticItems(int count);
/// The exact antiderivative of an item.
QuadraticAnswer QuadraticAnswerOf(const QuadraticItem& item);

/// One variant of problem 27 (its head is problem 15's): Level integrals.
void Analysis27Variant();
