// Whole sets of the tab's problems and of the truss node on the "Логика и
// вероятность" tab: every built level, plain and named, 34 variants each.
#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class OscillationsSetsTest : public StateTest {};

TEST_F(OscillationsSetsTest, LevelOneMechanisms) {
  ExpectBuiltSetsSound(11, 1);
  ExpectBuiltSetsSound(11, 2);
}

TEST_F(OscillationsSetsTest, CylindersAndTrussNode) {
  ExpectBuiltSetsSound(11, 4);
  ExpectBuiltSetsSound(11, 8);
  ExpectBuiltSetsSound(9, 13);
}

}  // namespace
