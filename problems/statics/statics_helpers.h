// Helpers shared by the generators of the "Статика" tab.
#pragma once

#include <cstdint>

/// The angle, in whole degrees, that a digit 1, 2, 3 stands for: 15·d + 15
/// (30, 45, 60).
std::uint8_t AngleFromDigit(std::uint8_t d);

/// v, or 0 when |v| < 1e-9: a member force that is zero in theory comes out
/// of elimination as a tiny residue, which must not print as "-0.000".
double ZeroIfTiny(double v);
