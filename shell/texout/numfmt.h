// The one number-to-text module: rounding, widths, negative zero, C locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// Nearest integer, halves to the even neighbour: Round(2.5) is 2, Round(3.5) is 4.
std::int64_t Round(double x);

/// Cuts toward zero: Trunc(-2.7) is -2.
std::int64_t Trunc(double x);

/// The width:decimals form: v rounded to d decimals (an exact half rounds
/// away from zero), right-aligned in w characters, never cut; a value that
/// rounds to zero has no sign. Str(3.14159, 8, 3) returns "   3.142";
/// Str(0.125, 1, 2) returns "0.13"; Str(-0.0001, 6, 3) returns " 0.000".
std::string Str(double v, int w, int d);

/// An integer right-aligned in w characters: Str(7, 3) returns "  7".
template <std::integral Int>
std::string Str(Int n, int w) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
  return s;
}
/// A real has no two-argument form: say how many decimals.
std::string Str(double v, int w) = delete;

/// Integer when within 0.01 of one, else one decimal when 10x is within 0.09
/// of an integer, else two decimals; at most 8 characters.
/// FmtReal(12.3004) returns "12.3"; FmtReal(1234567.25) returns "1234567.".
std::string FmtReal(double x);

/// Integer when within 0.05 of one, else one decimal in width 4; at most 8
/// characters. FmtRealCoarse(2.3) returns " 2.3".
std::string FmtRealCoarse(double x);

/// FmtReal, but 0.001 < |x| < 0.01 as 100x followed by "\cdot10^{-2}";
/// at most 25 characters. FmtReal2(0.0054) returns "0.54\cdot10^{-2}".
std::string FmtReal2(double x);

/// FmtReal2, but the value kept to its two decimals: rounded to two, then
/// trailing zeros dropped. FmtReal2Exact(3.0097) returns "3.01" where
/// FmtReal2 gives "3"; FmtReal2Exact(2.5) returns "2.5".
std::string FmtReal2Exact(double x);

/// The number at the start of s as std::strtod reads it in the C locale
/// (blanks and a sign before it, a fraction, an exponent), without copying
/// s: 0 with *used = 0 when none is there; *used is how many characters it
/// took. ReadNumber(" 12.5pt", &n) returns 12.5 with n = 5.
double ReadNumber(std::string_view s, std::size_t* used = nullptr);

/// The form of the word (or words) after the count n that agrees with it:
/// `one` after 1, 21, 31, ...; `few` after 2-4, 22-24, ...; `many` after 0,
/// 5-20, 25-30, .... The caller gives the forms its construction needs:
/// CountForm(n, "раз", "раза", "раз") for «в n раз(а)»,
/// CountForm(n, "числа", "чисел", "чисел") for «из n числа/чисел».
std::string CountForm(long long n, std::string_view one, std::string_view few,
                      std::string_view many);
