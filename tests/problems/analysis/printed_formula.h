// Reads a formula back from the LaTeX a generator printed and evaluates it,
// so an answer can be checked against its statement as the student sees both.
#pragma once

#include <complex>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

/// The value at x of a printed formula in x (or in another variable letter,
/// such as t): numbers (with decimals), x, e, \pi, + - /, implicit products, ^
/// with a braced or one-character exponent, brackets ( ), { }, \left( \right), \left| \right| (the
/// modulus), \frac (and \frc), \sqrt and \sqrt[n] (an odd root of a negative number real), and the
/// functions \sin \cos \tg \ctg \sec \csc \arcsin \arccos \arctg \arcctg \arctan \ln \sh \ch \arcsh
/// (or \arcsinh) \arcch \exp, each with an optional power after its name (\sin^2(x)); an argument
/// without a bracket is the product of numbers, the variable and \pi that follows
/// ("\sin^2 4t" is sin^2(4t)). Line ends, "\ ", "\," and every "dx" are
/// skipped, and an empty group {} counts as 1 (so \frac{dx}{x} reads as 1/x).
/// Principal branches throughout; arcctg z is arctg(1/z). Text it cannot read
/// is a test failure naming the place, and the value is then NaN.
std::complex<double> PrintedValue(const std::string& text, std::complex<double> x,
                                  char variable = 'x');

/// A printed formula read once (as PrintedValue reads it) and then evaluated
/// at many points, for checks that scan a formula. Each of names (such as
/// "\dot x" or "u_x") stands for a number given at each evaluation and reads
/// as that number written in brackets in its place: the names are replaced
/// in the order given, every place each appears, as successive text
/// replacements would. Text it cannot read is a test failure once, on
/// reading, and every value is then NaN; a NaN or an infinity given for a
/// name the formula holds is a test failure at that evaluation, as "(nan)"
/// written there would be.
class ParsedFormula {
 public:
  explicit ParsedFormula(std::string text, char variable = 'x',
                         const std::vector<std::string>& names = {});

  /// The value at x with numbers[i] in place of names[i].
  std::complex<double> Value(std::complex<double> x,
                             std::initializer_list<double> numbers = {}) const;

  /// Where a formula is evaluated: the variable and the numbers of the names.
  struct Point {
    std::complex<double> x;
    const double* numbers;
  };
  using Node = std::function<std::complex<double>(const Point&)>;

 private:
  Node root_;
  std::size_t names_;
};
