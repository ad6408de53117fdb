// Definite integrals ("Анализ" tab, problem 17).
#pragma once

/// One integral of a variant: what is written and its value.
struct DefiniteIntegral {
  int kind = 0;   ///< 1..8
  int upper = 0;  ///< upper limit (kind 4: 1 or 2 by its case)
  int k = 0;      ///< the frequency of kinds 4..8
  int form = 0;   ///< kind 4: 1 sin·e^{2x}, 2 cos·e^{3x}, 3 x sin(kx^2) e^{x^2}
  /// Kind 1: (c0 x + c1)/(c2 x + c3). Kinds 2, 3: the factors (c0 x + c1)(c2 x + c3).
  int c0 = 0, c1 = 0, c2 = 0, c3 = 0;
  double value = 0;
};

/// The integral of kind 1..8 from the parameters p2..p6 (p5 gives the sign).
DefiniteIntegral DefiniteIntegralOf(int kind, int p2, int p3, int p4, int p5, int p6);

/// Head: the textbook reference and an answer table of Level columns.
void Analysis17Head();
/// One variant: Level integrals, the kinds cycling from VariantParam1 div 2 + 1.
void Analysis17Variant();
