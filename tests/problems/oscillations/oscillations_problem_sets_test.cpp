// Whole sets of the tab's problems and of the truss node on the "Логика и
// вероятность" tab: every built level, plain and named, 34 variants each.
#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class OscillationsSetsTest : public StateTest {};

// Every variant draws its figure: one picture each beside the heads' boxes.
void OnePicturePerVariant(const WholeSet&) {
  EXPECT_EQ(CountOf(TexFile.Text(), "\\begin{picture}"),
            34 + CountOf(TexFile.Text(), "\\newsavebox"));
}

TEST_F(OscillationsSetsTest, EveryBuiltLevelMakesSoundSets) {
  ExpectEverySetSound(11, {1, 2, 3, 4, 8}, OnePicturePerVariant);
  ExpectEverySetSound(9, {13}, OnePicturePerVariant);
}

}  // namespace
