// Problems 7, 23, 26 and 35 of the "Механика материалов" tab and problems 14
// and 16 of the "Логика и вероятность" tab as whole sets at every level,
// plain and named; and the whole tab, every index at levels 1, 2 and 10.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

// Runs whole problem sets of the two tabs and checks marker counts in the text they leave in the
// shared channels TexFile and AnswersFile. The first test asks only whether the indices are
// routed; the next two hand a callback to ExpectEverySetSound, and the callback reads the channels
// for the set it is given. The last test drives RunWholeSet itself, so each count has to be read
// before the next run.
class RodsAndVibrationSetsTest : public StateTest {};

TEST_F(RodsAndVibrationSetsTest, AreRoutedAtEveryLevel) {
  const std::vector<int> mechmat = RoutedProblems(2), logic = RoutedProblems(9);
  for (int index : {7, 23, 26, 35}) {
    EXPECT_NE(std::find(mechmat.begin(), mechmat.end(), index), mechmat.end()) << index;
  }
  for (int index : {14, 16}) {
    EXPECT_NE(std::find(logic.begin(), logic.end(), index), logic.end()) << index;
  }
  // Problem 23 chooses its generator by the level.
  EXPECT_NE(MechHead(23, 1).main.find("Шарнирно закрепленная"), std::string::npos);
  // Levels 2 and 10 must open with the same statement: the switch lies between 1 and 2, and
  // nothing changes again by the top level tested.
  EXPECT_NE(MechHead(23, 2).main.find("Однородная пластина"), std::string::npos);
  EXPECT_NE(MechHead(23, 10).main.find("Однородная пластина"), std::string::npos);
}

TEST_F(RodsAndVibrationSetsTest, EveryVariantIsBuiltAndTheDocumentsAreSound) {
  ExpectEverySetSound(2, {7, 23, 26, 35}, [](const WholeSet& set) {
    EXPECT_EQ(CountOf(TexFile.Text(), "*************"), 0);
    if (set.problem == 26) {
      EXPECT_EQ(CountOf(AnswersFile.Text(), "\\savebox{\\prstrama}"), 34);
      EXPECT_EQ(CountOf(AnswersFile.Text(), "\\parbox{429pt}"), 6);
    }
  });
}

TEST_F(RodsAndVibrationSetsTest, LogicTabSetsCarryTheProbabilityLayer) {
  ExpectEverySetSound(9, {14, 16}, [](const WholeSet& set) {
    if (set.problem == 14) {
      // One frequency range for each of the 34 framed boxes of a set, so a variant that loses its
      // range lowers the count.
      EXPECT_EQ(CountOf(TexFile.Text(), "<\\omega<"), 34);
    }
    if (set.problem == 16) {
      EXPECT_EQ(CountOf(TexFile.Text(), "$P=["), 34);
    }
  });
}

TEST_F(RodsAndVibrationSetsTest, TheWholeTabWritesEveryProblem) {
  const std::vector<int> routed = RoutedProblems(2);
  for (int index = 1; index <= 39; ++index) {
    EXPECT_NE(std::find(routed.begin(), routed.end(), index), routed.end()) << index;
  }
  TempDir dir;
  for (int index = 1; index <= 39; ++index) {
    for (int level : {1, 2, 10}) {
      SCOPED_TRACE(::testing::Message() << "problem " << index << " level " << level);
      const WholeSet set = RunWholeSet(2, index, level, false, dir.path());
      EXPECT_TRUE(set.result.failedVariants.empty());
      // All 117 runs (39 problems at 3 levels) share one directory, and the count stays 34 only if
      // a run starts its text afresh instead of appending.
      EXPECT_EQ(CountOf(TexFile.Text(), "\\fboxsep=8pt\\noindent\\fbox{"), 34);
    }
  }
  // The indices just outside 1..39 must write nothing; joining the six texts lets one comparison
  // cover them all.
  for (int index : {0, 40}) {
    const MechWritten head = MechHead(index);
    const MechWritten variant = MechVariant(index, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(head.main + head.ans + head.ans2 + variant.main + variant.ans + variant.ans2, "");
  }
}

}  // namespace
