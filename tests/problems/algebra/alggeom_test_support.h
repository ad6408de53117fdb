// Shared helpers of the "Алгебра, геометрия" problem tests: running entries
// through the tab's dispatcher, exact determinants and reading printed systems.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/test_support.h"

/// The seven parameters of a variant.
struct AlgParams {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1, p6 = 1, p7 = 1;
};

/// The text one call added to the main document and the first answer file.
struct AlgWritten {
  std::string main, ans;
};

class AlgGeomTest : public StateTest {
 protected:
  /// Runs the head of problem index at level through the tab's dispatcher.
  static AlgWritten Head(int index, int level = 1);
  /// Runs one variant with the given parameters, printed as number.
  static AlgWritten Variant(int index, const AlgParams& p, int number = 1);
};

/// The determinant of a square integer matrix by fraction-free elimination
/// with row exchanges (every division exact), in 128-bit intermediates.
std::int64_t ExactDet(std::vector<std::vector<std::int64_t>> m);

/// The rank of an integer matrix by fraction-free elimination.
int ExactRank(std::vector<std::vector<std::int64_t>> m);

/// The integers of text in order, a sign directly before digits belonging to
/// them: "5 & -3 \\ 2" gives 5, -3, 2.
std::vector<std::int64_t> IntegersIn(std::string_view text);

/// One printed linear equation: the coefficient of each unknown and the right-hand side.
struct ReadEquation {
  std::map<int, std::int64_t> coef;  ///< unknown number to coefficient
  std::int64_t rhs = 0;
};

/// The equations of a text that writes each one between two "$", terms as
/// " 2\nx_1-x_2+3\nx_{5}=7": blanks and line ends ignored, a missing number is 1.
std::vector<ReadEquation> ReadEquations(std::string_view text);
