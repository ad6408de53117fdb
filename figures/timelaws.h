// The table of twenty time laws of the dynamics generators: for law k its
// LaTeX text and its integral from 0 to t, from one table so that a
// statement and its answer describe the same law.
#pragma once

#include <cstdint>
#include <string>

/// s := the text of law k (1..20) in the letter c; law 13 in "t" reads
/// "t\exp(t/4)". Outside 1..20, s is left unchanged.
void MotionLawText(std::uint8_t k, char c, std::string& s);

/// The integral of law k from 0 to t; law 0 and laws above 20 are law 20:
/// MotionLawValue(20, 2) is 3 ln 5. A root or logarithm of a non-positive
/// argument (a t outside the law's domain) is a RunError.
double MotionLawValue(std::uint8_t k, double t);
