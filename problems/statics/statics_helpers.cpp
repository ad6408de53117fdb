#include "problems/statics/statics_helpers.h"

#include <cmath>

std::uint8_t AngleFromDigit(std::uint8_t d) { return static_cast<std::uint8_t>(15 * d + 15); }

double ZeroIfTiny(double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; }
