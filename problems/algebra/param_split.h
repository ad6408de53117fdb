// Small integers from the variant parameters, shared by the "Алгебра, геометрия"
// generators: ceilings and remainders of a parameter, rounded quotients.
#pragma once

#include <cstdint>

/// Trunc(p / (d + 0.01)) + 1 in integers: the ceiling of p / d for p >= 1
/// (p = 0 gives 1), exact for p up to 100 d. CeilQuotient(4, 4) is 1,
/// CeilQuotient(5, 4) is 2, CeilQuotient(20, 4) is 5.
int CeilQuotient(int p, int d);

/// v, or fallback when v is 0: the tab's way of keeping a zero out of a
/// matrix or a coordinate. NonZeroOr(0, -2) is -2, NonZeroOr(3, -2) is 3.
inline int NonZeroOr(int v, int fallback) { return v != 0 ? v : fallback; }

/// The fractional part of p / d times d, taken to the nearest integer: the
/// remainder p mod d, with the sign of p. Remainder(7, 4) is 3, Remainder(8, 4) is 0.
int Remainder(int p, int d);

/// The integer nearest to num / den, an exact half going to the even
/// neighbour: (5, 2) gives 2, (15, 6) gives 2, (-5, 2) gives -2, (45, 6) gives 8.
/// den = 0 is a RunError.
std::int64_t NearestQuotient(std::int64_t num, std::int64_t den);

/// The ceilings and remainders most of the tab's problems start from.
struct SplitParams {
  int q1, q2, q3, q4;  ///< CeilQuotient of p1, p2 by 4 and of p3, p4 by 3 (1..5 for drawn values)
  int m1, m2, m3, m4;  ///< Remainder + 1 of p1, p2 by 4 (1..4) and of p3, p4 by 3 (1..3)
};

/// q and m of the four parameters: (1, 1, 1, 1) gives q = 1, 1, 1, 1 and m = 2, 2, 2, 2.
SplitParams SplitVariantParams(int p1, int p2, int p3, int p4);
