// Shared helpers of the "Статика" problem tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/test_support.h"

/// P1..P7 of a variant.
using StaticsParams = std::array<int, 7>;

/// Every statics test starts from the start-up state: ResetState() puts back
/// the shared drawing state (LabelColor, MirrorSignX/Y, HatchSlopeFlag,
/// ArrowHeadLength, HingeGap ...) and the kits' state (truss, box, frame,
/// solver), so no test depends on what an earlier one drew. The tab is 5.
class StaticsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ActiveTab = 5;
  }
};

/// The text one call added to each channel.
using StaticsWritten = ChannelTexts;

/// Sets VariantParam1..7, their record in VariantParamTable and the printed
/// number (FirstVariantNo + VariantIndex - 1 = number).
void SetStaticsVariant(const StaticsParams& p, int number = 1);

/// Runs the head (variant) of index through the tab's dispatcher at level.
StaticsWritten StaticsHead(int index, int level = 1);
StaticsWritten StaticsVariant(int index, const StaticsParams& p, int level = 1, int number = 1);
/// The same as a run writes it: guarded, then the texts settled.
StaticsWritten StaticsVariantAsRun(int index, const StaticsParams& p, int level = 1);

// Reading answer rows (named apart from the other tabs' helpers).
namespace statics_test {

/// The cells of an answer row, split at "&": "3&$ 1.5$& ---" gives
/// {"3", "$ 1.5$", " ---"}.
std::vector<std::string> SplitCells(const std::string& row);

/// The number in a cell, with "$" and blanks dropped: "$  -7.071 $" gives
/// -7.071; NaN when the cell holds no number (a dash).
double CellNumber(const std::string& cell);

/// The numbers of the cells after the first (the variant number) of the
/// first line of row.
std::vector<double> CellNumbers(const std::string& row);

/// Success when the model solved and each printed cell k equals the value of
/// unknowns[k] within tolerance (0.0005 for cells of three decimals); else
/// the first cell that differs.
::testing::AssertionResult CellsMatch(const eqcheck::Solution& solved,
                                      const std::vector<double>& cells,
                                      const std::vector<std::string>& unknowns, double tolerance);

}  // namespace statics_test
