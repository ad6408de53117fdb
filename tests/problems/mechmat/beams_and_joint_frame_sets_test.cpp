// Problems 4 (above level 1), 9 and 13 of the "Механика материалов" tab as
// whole sets at every level, plain and named.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

namespace {

class BeamsAndJointFrameSetsTest : public StateTest {};

TEST_F(BeamsAndJointFrameSetsTest, AreRoutedAtEveryLevel) {
  const std::vector<int> routed = RoutedProblems(2);
  for (int index : {4, 9, 13}) {
    EXPECT_NE(std::find(routed.begin(), routed.end(), index), routed.end()) << index;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(2, index, level));
  }
}

// The heading of variant n's diagrams in problem 4's answers; a named one
// ends the row above first.
std::string DiagramHeading(int n, bool named) {
  return named ? "\\par\\unitlength=0.8pt " + std::to_string(n) + ".\\hskip52mm"
               : "\\unitlength=0.8pt\\vskip1mm{\\bf Задача \\Blue{" + std::to_string(n) + "}}";
}

TEST_F(BeamsAndJointFrameSetsTest, EveryVariantIsBuiltAndTheDocumentsAreSound) {
  ExpectEverySetSound(2, {4, 9, 13}, [](const WholeSet& set) {
    const std::string& ans = AnswersFile.Text();
    if (set.problem == 4 && set.level > 1) {
      // Variants 8, 16, 24 and 32 start a new group of diagrams.
      EXPECT_EQ(CountOf(ans, "}\\vskip2mm\\parbox{429pt}{"), 4);
      for (int n = 1; n <= 34; ++n) {
        const bool opens = ans.find("\\parbox{429pt}{" + DiagramHeading(n, set.named)) !=
                           std::string::npos;
        EXPECT_EQ(opens, n % 8 == 0) << n;
        // Every heading starts its own line, not at the end of the row above.
        EXPECT_NE(ans.find(DiagramHeading(n, set.named)), std::string::npos) << n;
      }
    }
    if (set.problem == 9 || set.problem == 13) {
      EXPECT_EQ(CountOf(ans, "\\noindent\\fbox{\\parbox{"), 34);
      EXPECT_EQ(CountOf(AnswersFile2.Text(), "\\begin{tabular}"), 1);
    }
    if (set.problem == 9) {
      // Four reactions a row, under their four titles.
      EXPECT_EQ(CountOf(AnswersFile2.Text(), "$ \n"), 34);
      EXPECT_EQ(CountOf(AnswersFile2.Text(), "& -- "), 0);
    }
  });
}

}  // namespace
