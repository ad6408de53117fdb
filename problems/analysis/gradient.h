// Gradient of a function of two variables ("Анализ" tab, problem 12).
#pragma once

/// f'x, f'y and |grad f| at the variant's point.
struct GradientAnswer {
  double fx, fy, norm;
};

/// The answer of the variant given by VariantParam1..VariantParam4.
GradientAnswer GradientFromParams();

/// Head: the statement, its reference and the answer table's header row.
void Analysis12Head();
/// One variant: u = f(x, y), the point M and the gradient there.
void Analysis12Variant();
