// Exact rational arithmetic for the tests that check a generator's solver
// against an elimination of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// A reduced fraction p / q, q > 0. An intermediate that leaves 64 bits is a
/// test failure (thrown as std::overflow_error), never a wrong value.
struct Fraction {
  std::int64_t p = 0, q = 1;
  Fraction(std::int64_t num = 0, std::int64_t den = 1);  // NOLINT: integers convert
  double ToDouble() const { return static_cast<double>(p) / static_cast<double>(q); }
  bool IsZero() const { return p == 0; }
};
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);
bool operator==(Fraction a, Fraction b);

/// a (n rows of n + m entries: the matrix, then m right-hand sides) reduced
/// to its solution: rows of m values, or nothing when a is singular.
std::optional<std::vector<std::vector<Fraction>>> SolveExactly(std::vector<std::vector<Fraction>> a,
                                                               int m);
