// Shared pieces of the indefinite-integral tests of the "Анализ" tab.
#pragma once

#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "tests/problems/analysis/analysis_test_support.h"

class IntegralTest : public AnalysisTest {};

/// The answer cell of item j: the text after "j&" (not the tail of a larger
/// number), up to the row's end "\\" (empty when there is no such item).
std::string AnswerCell(const std::string& ans, int j);

/// |F'(x) - f(x)| by a central difference, relative to 1 + |f(x)|.
double DerivativeMismatch(const std::function<double(double)>& antiderivative,
                          const std::function<double(double)>& integrand, double x);

/// The integrands a variant's statement printed, in order: the text after
/// each " \\ $\\displaystyle{\\int " up to its "}$".
std::vector<std::string> PrintedIntegrands(const std::string& main);

/// |F'(x) - f(x)| / (1 + |f(x)|) for the printed antiderivative F and
/// integrand f, read back by PrintedValue; F' by a central difference.
double PrintedMismatch(const std::string& answer, const std::string& integrand,
                       std::complex<double> x);
