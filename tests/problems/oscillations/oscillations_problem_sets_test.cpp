// Whole sets of the tab's problems and of the truss node on the "Логика и
// вероятность" tab: every built level, plain and named, 34 variants each.
#include <string>
#include <vector>

#include "tests/figure_check.h"
#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class OscillationsSetsTest : public StateTest {};

// No number of any file came out as nan or inf ("\infty" is no number), and
// no line end in a picture is kept as a space that moves what follows it.
void SoundTexts(const WholeSet&) {
  EXPECT_EQ(FindStraySpaces(TexFile.Text()), std::vector<std::string>{});
  for (const std::string* text : {&TexFile.Text(), &AnswersFile.Text(), &AnswersFile2.Text()}) {
    EXPECT_EQ(text->find("nan"), std::string::npos);
    for (std::size_t at = text->find("inf"); at != std::string::npos; at = text->find("inf", at + 1))
      EXPECT_TRUE(at > 0 && (*text)[at - 1] == '\\') << text->substr(at > 20 ? at - 20 : 0, 40);
  }
}

// Every variant draws its figure: one picture each beside the heads' boxes.
void OnePicturePerVariant(const WholeSet& set) {
  SoundTexts(set);
  EXPECT_EQ(CountOf(TexFile.Text(), "\\begin{picture}"),
            34 + CountOf(TexFile.Text(), "\\newsavebox") - CountOf(TexFile.Text(), "{\\lins}\\sbox"));
}

TEST_F(OscillationsSetsTest, EveryBuiltLevelMakesSoundSets) {
  ExpectEverySetSound(11, {1, 2, 3, 4, 5, 6, 8, 9}, OnePicturePerVariant);
  ExpectEverySetSound(11, {7}, SoundTexts);
  ExpectEverySetSound(9, {13}, OnePicturePerVariant);
}

}  // namespace
