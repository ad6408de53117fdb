// Small numeric and text helpers that problem generators share beside the
// figure routines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// n! for n = 0..12 (Factorial(12) is 479001600); a larger n is a RunError.
std::int32_t Factorial(std::uint8_t n);
/// n (n - 1) ... (n - k + 1), k factors: Arrangements(5, 2) is 20.
double Arrangements(std::uint8_t n, std::uint8_t k);
/// b <> 0.
bool IsNonZero(std::uint8_t b);
/// a <> b.
bool BytesDiffer(std::uint8_t a, std::uint8_t b);
/// BaseDigits[1..3] := the three lowest digits of n in the base, least
/// significant first: ToBaseDigits(6, 2) leaves 0, 1, 1. A base below 2 is a
/// RunError.
void ToBaseDigits(std::uint8_t n, std::uint8_t base);
/// " " for 1; else x:3:1 below 1 and x:3:0 otherwise, cut to 4 characters:
/// FormatCoefficient(0.5) is "0.5", FormatCoefficient(2) is "  2".
std::string FormatCoefficient(double x);
/// " " for 1, "-" for -1, else n:3 cut to 4 characters ("  7").
std::string FormatIntCoefficient(std::int32_t n);
/// The line "\newcommand{\name}{body}" in the main document.
void WriteNewCommand(std::string_view name, std::string_view body);
/// "+" or "-" and FmtReal2(|v|) into the second answer file, no line end:
/// WriteSignedNumberOT2(-2.5) writes "-2.5", WriteSignedNumberOT2(0) and
/// WriteSignedNumberOT2(-0.001) "+0".
void WriteSignedNumberOT2(double v);
