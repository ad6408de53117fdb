// Reads back a formula of t as the point-motion problems print it in LaTeX,
// so that tests can differentiate the printed law itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A formula of t parsed from its LaTeX text: numbers, t, \pi, e, + - /,
/// implicit products, ^ (a braced group or one character), groups in ( ) and
/// { }, \frac and \frc, \sqrt, and \sin \cos \tg \ln \sh \ch \arccos \arcsin
/// (also as \mbox{tg}, \mbox{arcsin}, and with a power: \sin^2 4t). A
/// function without brackets takes the product that follows it ("\sin 4t").
/// Blanks, "\,", "\ ", \left and \right are skipped. Anything else throws
/// std::runtime_error naming the position.
class PrintedFormula {
 public:
  explicit PrintedFormula(std::string_view tex);
  ~PrintedFormula();
  PrintedFormula(PrintedFormula&&) noexcept;
  PrintedFormula& operator=(PrintedFormula&&) noexcept;

  /// The value at t.
  double operator()(double t) const;

  struct Node;

 private:
  std::unique_ptr<Node> root_;
};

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
