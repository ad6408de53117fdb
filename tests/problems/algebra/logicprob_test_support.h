// Shared helpers of the "Логика и вероятность" Boolean-function tests:
// running entries through the tab's dispatcher, and reading printed formulas
// back into truth tables with a parser written apart from the generators.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

namespace logic_test {

/// The text one call added to the main document and the first answer file.
struct LogicWritten {
  std::string main, ans;
};

class LogicTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ActiveTab = 9;
  }
  /// The head of problem index through the tab's dispatcher.
  static LogicWritten Head(int index);
  /// One variant with the given parameters, printed as number.
  static LogicWritten Variant(int index, const VariantParams& p, int number = 1);
};

/// A truth table over x, y, z, w: bit 8x + 4y + 2z + w is the value there.
using Truth = std::uint16_t;

/// Reads a printed formula: letters x, y, z, w, "\bar" before a letter,
/// juxtaposition for "and", the connectives \vee, \oplus, \leftrightarrow,
/// \rightarrow, \downarrow and "|" (Sheffer stroke), parentheses and the
/// constants 0 and 1; blanks and line ends are ignored. Juxtaposition binds
/// tighter than a connective; two different connectives side by side with
/// no parentheses are refused (std::runtime_error), as is anything else.
Truth ParseFormula(std::string_view text);

/// The eight values of a three-variable table in assignment order (x
/// outermost, z innermost): the entries with w = 0.
std::array<int, 8> Values3(Truth t);
/// The sixteen values of a table in assignment order (w innermost).
std::array<int, 16> Values16(Truth t);
/// A table from values in assignment order (8 of x, y, z or 16 of x, y, z, w).
Truth FromValues(const std::vector<int>& values);
/// "1,0,0,1,0,0,1,0" read into values.
std::vector<int> DigitList(std::string_view text);

/// The texts between "$" signs (a "$$" pair counts as one sign), in order.
std::vector<std::string> MathPieces(std::string_view text);

/// A fixed pseudo-random sequence of parameter values 1..32, for sweeps
/// that sample parameter spaces too large to run whole.
class ParamSampler {
 public:
  explicit ParamSampler(std::uint32_t seed) : seed_(seed) {}
  int Next() {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>(seed_ >> 16 & 31) + 1;
  }

 private:
  std::uint32_t seed_;
};

/// The whole numbers written in digits in a text, in order: "x_3=12" gives 3, 12.
std::vector<int> DigitNumbers(std::string_view text);

/// An answer row split at every "&", each cell with its blanks kept.
std::vector<std::string> Cells(std::string_view row);

/// The least literal count of a disjunctive form of t by exact set cover
/// over all its implicants, over n = 3 or 4 variables (a table of 3
/// variables must not depend on w); 0 for the constant 0.
int MinimalLiteralCount(Truth t, int n);

/// The literal count of a printed disjunctive form: its letters.
int LiteralCount(std::string_view dnf);

}  // namespace logic_test

namespace logic_test {

/// One function of the three-variable catalogue as the problem book lists
/// it: its minimal form and its values for xyz = 000 ... 111.
struct Catalogue3Entry {
  const char* dnf;
  const char* values;
};

/// Entry number 1..32 (33 is the last entry again).
const Catalogue3Entry& Catalogue3(int number);

}  // namespace logic_test
