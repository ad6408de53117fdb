// Directional derivative of a function of three variables ("Анализ" tab, problem 13).
#pragma once

/// The gradient at A and the derivative in the direction of B.
struct DirectionalAnswer {
  double gx, gy, gz;
  double along;  ///< (grad u, l) / |l|
};

/// The answer of the variant given by VariantParam1..VariantParam5.
DirectionalAnswer DirectionalFromParams();

/// Head: the statement, its reference and the answer table's header row.
void Analysis13Head();
/// One variant: u(x, y, z), the points A and B and the answer row.
void Analysis13Variant();
