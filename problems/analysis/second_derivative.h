// Second derivative at x = 1 ("Анализ" tab, problem 8).
#pragma once

/// y''(1) of the item with F kind f_kind (1..5), G kind g_kind (1..7) and
/// form (1 f g, 2 ln(x) g + f, 3 e^{-k1 x} f + g); k1 is G's coefficient
/// (and the exponent's), k2 is F's.
double SecondDerivValue(int f_kind, int g_kind, int form, int k1, int k2);

/// Head: the statement, the answer table and its numbered header row.
void Analysis08Head();
/// One variant: Level functions and y''(1) of each.
void Analysis08Variant();
