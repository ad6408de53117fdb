/*
 * Cuts answer cells and integrands out of generated TeX and measures numerically how far an
 * antiderivative's slope is from its integrand. The mismatch functions return a scaled error and
 * leave the tolerance to the caller.
 */
#include "tests/problems/analysis/integral_test_support.h"

#include <cctype>
#include <cmath>

#include "shell/state.h"
#include "tests/problems/analysis/printed_formula.h"

double DerivativeMismatch(const std::function<double(double)>& antiderivative,
                          const std::function<double(double)>& integrand, double x) {
  // The step grows with |x|, 1e-5 at 0 and 1e-3 at 99, so rounding does not swallow it.
  const double h = 1e-5 * (1 + std::fabs(x));
  const double slope = (antiderivative(x + h) - antiderivative(x - h)) / (2 * h);
  const double f = integrand(x);
  return std::fabs(slope - f) / (1 + std::fabs(f));
}

std::string AnswerCell(const std::string& ans, int j) {
  const std::string key = std::to_string(j) + "&";
  for (std::size_t at = ans.find(key); at != std::string::npos; at = ans.find(key, at + 1)) {
    // For j = 1 the key "1&" also matches inside "11&"; a digit just before it gives that away.
    if (at != 0 && std::isdigit(static_cast<unsigned char>(ans[at - 1]))) continue;
    const std::size_t start = at + key.size();
    // Without a row end, find gives npos and substr runs to the end of the text.
    return ans.substr(start, ans.find("\\\\", start) - start);
  }
  return "";
}

std::vector<std::string> PrintedIntegrands(const std::string& main) {
  const std::string open = " \\ $\\displaystyle{\\int ";
  std::vector<std::string> integrands;
  for (std::size_t at = main.find(open); at != std::string::npos; at = main.find(open, at)) {
    at += open.size();
    integrands.push_back(main.substr(at, main.find("}$", at) - at));
  }
  return integrands;
}

double PrintedMismatch(const std::string& answer, const std::string& integrand,
                       std::complex<double> x) {
  const double h = 1e-6;
  const std::complex<double> slope =
      (PrintedValue(answer, x + h) - PrintedValue(answer, x - h)) / (2 * h);
  const std::complex<double> f = PrintedValue(integrand, x);
  return std::abs(slope - f) / (1 + std::abs(f));
}

