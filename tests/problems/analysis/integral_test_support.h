// Shared pieces of the indefinite-integral tests of the "Анализ" tab.
#pragma once

#include <functional>
#include <string>

#include "tests/test_support.h"

/// The five parameters these problems read.
struct IntegralParams {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1;
};

/// Sets the parameters of the current variant (printed as number 1).
void SetIntegralParams(const IntegralParams& p);

/// What a head or a variant added to the main document and the answers.
struct Written {
  std::string main;
  std::string ans;
};

class IntegralTest : public StateTest {
 protected:
  /// Runs the tab's head entry of index at level.
  static Written Head(int index, int level);
  /// Runs the tab's variant entry of index with the parameters.
  static Written Variant(int index, const IntegralParams& p);
};

/// The answer cell of item j: the text after "j&" at a line start or after
/// the previous row, up to
/// the row's end "\\" (empty when there is no such item).
std::string AnswerCell(const std::string& ans, int j);

/// |F'(x) - f(x)| by a central difference, relative to 1 + |f(x)|.
double DerivativeMismatch(const std::function<double(double)>& antiderivative,
                          const std::function<double(double)>& integrand, double x);
