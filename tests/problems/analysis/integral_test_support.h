// Shared pieces of the indefinite-integral tests of the "Анализ" tab.
#pragma once

#include <functional>
#include <string>

#include "tests/problems/analysis/analysis_test_support.h"

class IntegralTest : public AnalysisTest {};

/// The answer cell of item j: the text after "j&" (not the tail of a larger
/// number), up to the row's end "\\" (empty when there is no such item).
std::string AnswerCell(const std::string& ans, int j);

/// |F'(x) - f(x)| by a central difference, relative to 1 + |f(x)|.
double DerivativeMismatch(const std::function<double(double)>& antiderivative,
                          const std::function<double(double)>& integrand, double x);
