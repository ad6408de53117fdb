// Reads back a formula of t as the point-motion problems print it, so that
// tests can differentiate the printed law itself.
#pragma once

#include <string>
#include <string_view>

/// A formula of t from its LaTeX text, read by the tests' printed-formula
/// reader (tests/problems/analysis/printed_formula.h) with t as the
/// variable; "\mbox{tg}" and "\mbox{arcsin}" read as \tg and \arcsin. Text
/// the reader cannot follow is a test failure, and the value is then NaN, as
/// it is where the law is not real (an arccos of 1.5).
class PrintedFormula {
 public:
  explicit PrintedFormula(std::string_view tex);

  /// The value at t.
  double operator()(double t) const;

 private:
  std::string text_;
};

/// A polar law as printed, "<rho>,\ \  $\\[4pt] $\varphi=<phi>": rho is the
/// text before the "," that opens the break, phi the text after "\varphi=".
struct PrintedPolarLaw {
  PrintedFormula rho, phi;
};
PrintedPolarLaw ReadPolarLaw(std::string_view law);

/// Derivatives of order 0..2 at t by five-point central differences.
struct Derivatives {
  double f, d1, d2;
};
template <typename F>
Derivatives Differentiate(const F& f, double t, double h = 1e-3) {
  const double m2 = f(t - 2 * h), m1 = f(t - h), f0 = f(t), p1 = f(t + h), p2 = f(t + 2 * h);
  return {f0, (m2 - 8 * m1 + 8 * p1 - p2) / (12 * h),
          (-m2 + 16 * m1 - 30 * f0 + 16 * p1 - p2) / (12 * h * h)};
}

/// The text between the first open (at or after from) and the close that
/// follows it; std::runtime_error when either is missing.
std::string TextBetween(std::string_view text, std::string_view open, std::string_view close,
                        std::size_t from = 0);

/// The text after the first match of the regex pattern in text; a test
/// failure, and an empty text, when nothing matches.
std::string TextAfterMatch(const std::string& text, const std::string& pattern);
