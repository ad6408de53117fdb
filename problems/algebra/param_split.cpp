/*
 * Pure integer arithmetic with no shared state: SplitVariantParams builds its eight values from
 * CeilQuotient and Remainder, while NearestQuotient stands apart.
 */
#include "problems/algebra/param_split.h"

#include "shell/error.h"

int CeilQuotient(int p, int d) { return (p - 1) / d + 1; }

int Remainder(int p, int d) { return p % d; }

std::int64_t NearestQuotient(std::int64_t num, std::int64_t den) {
  if (den == 0) throw RunError("Деление на нуль при округлении частного");
  if (den < 0) num = -num, den = -den;
  std::int64_t q = num / den;
  std::int64_t r = num % den;   // same sign as num
  // For -5 / 2 the truncated q = -2, r = -1 becomes q = -3, r = 1; the exact half then moves the
  // odd q up to -2.
  if (r < 0) q -= 1, r += den;  // now num = q den + r with 0 <= r < den
  if (2 * r > den || (2 * r == den && q % 2 != 0)) q += 1;
  return q;
}

SplitParams SplitVariantParams(int p1, int p2, int p3, int p4) {
  return {CeilQuotient(p1, 4),  CeilQuotient(p2, 4),  CeilQuotient(p3, 3),  CeilQuotient(p4, 3),
          Remainder(p1, 4) + 1, Remainder(p2, 4) + 1, Remainder(p3, 3) + 1, Remainder(p4, 3) + 1};
}
