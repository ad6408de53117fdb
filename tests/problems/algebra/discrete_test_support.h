// Shared helpers of the "Дискр. матем." problem tests: running entries
// through the tab's dispatcher and walking parameter tuples.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

/// The text one call added to the main document and the first answer file.
struct DiscreteWritten {
  std::string main, ans;
};

/// One pinned variant: what it shows, the problem, its parameters, the exact
/// texts it writes, and the level it runs at.
struct WorkedVariant {
  std::string what;
  int index = 0;
  VariantParams p;
  std::string main, ans;
  int level = 1;
};

class DiscreteTest : public StateTest {
 protected:
  /// Runs the head of problem index at level through the tab's dispatcher.
  static DiscreteWritten Head(int index, int level = 1);
  /// Runs one variant with the given parameters at level, printed as number.
  static DiscreteWritten Variant(int index, const VariantParams& p, int number = 1, int level = 1);
  /// Runs each case as variant 1 and expects its texts exactly.
  static void ExpectWorkedVariants(const std::vector<WorkedVariant>& cases);
};

/// Calls check for every tuple with P_k in 1..bounds[k-1] (k = 1..7) until it
/// returns a message: that is a failure, reported with the tuple.
void ForEveryParams(const std::vector<int>& bounds,
                    const std::function<std::string(const VariantParams&)>& check);

/// The same over about count tuples spread evenly through the same space:
/// for spaces too large to walk whole within a test's time.
void ForSampledParams(const std::vector<int>& bounds, long count,
                      const std::function<std::string(const VariantParams&)>& check);

/// The whole numbers of a printed text, signs kept, in order:
/// IntegersIn("$x\equiv 3\pmod{-7}$") gives {3, -7}.
std::vector<long> IntegersIn(const std::string& text);
