// Reads a formula back from the LaTeX a generator printed and evaluates it,
// so an answer can be checked against its statement as the student sees both.
#pragma once

#include <complex>
#include <string>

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
