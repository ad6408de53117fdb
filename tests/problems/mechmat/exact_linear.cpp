/*
 * Exact rational arithmetic on 64-bit fractions, and a linear solver built on it that has no
 * rounding error. Sums, products and quotients are formed in 128 bits, reduced, then narrowed; a
 * result that still does not fit throws, and that exception can leave the solver too.
 */
#include "tests/problems/mechmat/exact_linear.h"

#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

using Wide = __int128;

std::int64_t Narrow(Wide v) {
  if (v > INT64_MAX || v < INT64_MIN) throw std::overflow_error("fraction leaves 64 bits");
  return static_cast<std::int64_t>(v);
}

// Reduces before narrowing: 1/6 + 1/3 arrives as 9/18 and leaves as 1/2. Zero becomes 0/1.
Fraction Make(Wide p, Wide q) {
  if (q == 0) throw std::domain_error("division by zero");
  if (q < 0) p = -p, q = -q;
  Wide a = p < 0 ? -p : p, b = q;
  while (b != 0) a %= b, std::swap(a, b);
  if (a > 1) p /= a, q /= a;
  return Fraction(Narrow(p), Narrow(q));
}

}  // namespace

Fraction::Fraction(std::int64_t num, std::int64_t den) : p(num), q(den) {
  if (q == 0) throw std::domain_error("division by zero");
  if (q < 0) p = -p, q = -q;
  const std::int64_t g = std::gcd(p, q);
  if (g > 1) p /= g, q /= g;
}

Fraction operator+(Fraction a, Fraction b) {
  return Make(Wide(a.p) * b.q + Wide(b.p) * a.q, Wide(a.q) * b.q);
}
Fraction operator-(Fraction a, Fraction b) { return a + Fraction(-b.p, b.q); }
Fraction operator*(Fraction a, Fraction b) { return Make(Wide(a.p) * b.p, Wide(a.q) * b.q); }
Fraction operator/(Fraction a, Fraction b) { return Make(Wide(a.p) * b.q, Wide(a.q) * b.p); }
// Comparing fields suffices because the constructor leaves lowest terms and a positive
// denominator.
bool operator==(Fraction a, Fraction b) { return a.p == b.p && a.q == b.q; }

// Each row holds n coefficients, then m right-hand sides; a singular matrix gives nullopt.
std::optional<std::vector<std::vector<Fraction>>> SolveExactly(std::vector<std::vector<Fraction>> a,
                                                               int m) {
  const int n = static_cast<int>(a.size());
  // Gauss-Jordan; any nonzero pivot is exact.
  for (int c = 0; c < n; ++c) {
    int r = c;
    while (r < n && a[r][c].IsZero()) ++r;
    if (r == n) return std::nullopt;
    std::swap(a[r], a[c]);
    // Copied, because the loop below overwrites a[c][c] itself.
    const Fraction pivot = a[c][c];
    for (auto& v : a[c]) v = v / pivot;
    for (int i = 0; i < n; ++i) {
      if (i == c || a[i][c].IsZero()) continue;
      const Fraction f = a[i][c];
      // Row c is already zero left of column c.
      for (int k = c; k < n + m; ++k) a[i][k] = a[i][k] - f * a[c][k];
    }
  }
  std::vector<std::vector<Fraction>> x(n, std::vector<Fraction>(m));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < m; ++j) x[i][j] = a[i][n + j];
  }
  return x;
}
