// Reading the scheme of a compressed rod as problems 31 and 32 draw it: a
// vertical rod loaded at its head, its foot and head each held as drawn.
#pragma once

#include <string>

/// The length coefficient μ of the rod a picture draws, from how its ends
/// are held: the foot built in (hatching under it) or on a fixed hinge; the
/// head free, on a hinged rod to a wall, or in a sleeve hatched on both sides
/// (long enough to stop it turning). why tells what does not read; μ is then 0.
double DrawnLengthCoefficient(const std::string& picture, std::string& why);
