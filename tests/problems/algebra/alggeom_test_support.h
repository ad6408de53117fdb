// Shared helpers of the "Алгебра, геометрия" problem tests: running entries
// through the tab's dispatcher, exact determinants and reading printed systems.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

/// The text one call added to the main document and the first answer file.
struct AlgWritten {
  std::string main, ans;
};

class AlgGeomTest : public StateTest {
 protected:
  /// Runs the head of problem index at level through the tab's dispatcher.
  static AlgWritten Head(int index, int level = 1);
  /// Runs one variant with the given parameters, printed as number.
  static AlgWritten Variant(int index, const VariantParams& p, int number = 1);
  /// Runs variant in place of problem index's variant entry as the run calls
  /// it (answer table open, printed number 5) and expects it dropped and
  /// marked: a "Исправить данные" failure, the failure line in the box, the
  /// marker row in the answers.
  static void ExpectVariantDroppedAndMarked(int index, void (*variant)());
};

/// Calls check for every P1..P5 within the bounds 20, 20, 15, 15, 3 of the
/// tab's first problems, until it returns a message: that is a failure,
/// reported with the tuple.
void ForEveryTuple(const std::function<std::string(const VariantParams&)>& check);
/// The same over a third of those tuples, P5 = 1 + (P1 + P2 + P3 + P4) mod 3,
/// so that every P5 meets every P1..P4: for sweeps through the number writers.
void ForThirdOfTuples(const std::function<std::string(const VariantParams&)>& check);

/// An integer 3-vector for the exact checks, and its arithmetic.
using Vec3 = std::array<std::int64_t, 3>;
Vec3 Plus(const Vec3& u, const Vec3& v);
Vec3 Minus(const Vec3& u, const Vec3& v);
Vec3 Cross(const Vec3& u, const Vec3& v);
std::int64_t Dot(const Vec3& u, const Vec3& v);
/// Point p (column p) of PointCoords3D.
Vec3 SpacePoint(int p);

/// An integer matrix for the exact checks, rows of entries.
using Matrix = std::vector<std::vector<std::int64_t>>;

/// Rows and columns first..first + n - 1 of a matrix indexed from 1.
template <typename Indexed>
Matrix Block(const Indexed& m, int first, int n) {
  Matrix b(static_cast<std::size_t>(n), std::vector<std::int64_t>(static_cast<std::size_t>(n)));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = m[first + i][first + j];
    }
  }
  return b;
}

/// The product a b.
Matrix Times(const Matrix& a, const Matrix& b);

/// The determinant of a square integer matrix by fraction-free elimination
/// with row exchanges (every division exact), in 128-bit intermediates.
std::int64_t ExactDet(Matrix m);

/// The rank of an integer matrix by fraction-free elimination.
int ExactRank(Matrix m);

/// The integers of text in order, a sign directly before digits belonging to
/// them: "5 & -3 \\ 2" gives 5, -3, 2.
std::vector<std::int64_t> IntegersIn(std::string_view text);

/// x within 1e-9 of y, relative to 1 + |y|: for answers computed in reals.
bool NearlyEqual(double x, double y);

/// s without the blanks and line ends around it.
std::string Trim(const std::string& s);

/// In a check that returns "" or what is wrong: returns the condition's text
/// when it does not hold.
#define CHECK_OR_SAY(condition) \
  if (!(condition)) return #condition

/// The numbers of a statement in order, decimals included and a sign directly
/// before digits belonging to them; a digit run after "_" is a subscript and
/// left out: "$r_2=5$, (7,-6), e=0.8" gives 5, 7, -6, 0.8.
std::vector<double> RealsIn(std::string_view text);

/// The terms of a printed left side such as "2x^2-xy+\sqrt{3} xy\n-8": each
/// monomial's text (line ends dropped, "" for the constant) to its summed
/// coefficient; a missing number is 1.
std::map<std::string, std::int64_t> ReadTerms(std::string_view lhs);

/// One printed linear equation: the coefficient of each unknown and the right-hand side.
struct ReadEquation {
  std::map<int, std::int64_t> coef;  ///< unknown number to coefficient
  std::int64_t rhs = 0;
};

/// The equations of a text that writes each one between two "$", terms as
/// " 2\nx_1-x_2+3\nx_{5}=7": blanks and line ends ignored, a missing number is 1.
std::vector<ReadEquation> ReadEquations(std::string_view text);
