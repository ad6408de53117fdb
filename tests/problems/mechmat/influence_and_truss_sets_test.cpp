// Problems 8, 24, 25, 37 and 39 of the "Механика материалов" tab as whole
// sets at every level, plain and named; a singular system in each generator
// writes the marker and the document still compiles.
#include <algorithm>
#include <string>
#include <vector>

#include "problems/mechmat/indeterminate_truss.h"
#include "problems/mechmat/influence_line_beam.h"
#include "problems/mechmat/spring_network.h"
#include "problems/mechmat/truss_influence_lines.h"
#include "problems/mechmat/variant_params.h"
#include "shell/dispatch.h"
#include "shell/problemset.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class InfluenceAndTrussSetsTest : public StateTest {};

TEST_F(InfluenceAndTrussSetsTest, AreRoutedAtEveryLevelWithTheTrussKinds) {
  const std::vector<int> routed = RoutedProblems(2);
  for (int index : {8, 24, 25, 37, 39}) {
    EXPECT_NE(std::find(routed.begin(), routed.end(), index), routed.end()) << index;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(2, index, level));
  }
  // 8 and 24: one generator, one redundant or two.
  EXPECT_NE(MechHead(8).main.find("Найти реакции опор фермы. Реакции положительны, если направлены вправо или вверх; растягивающие усилия положительны. Жесткость $EA$ всех стержней одинакова."), std::string::npos);
  EXPECT_NE(MechHead(24).main.find("усилие $S$ в дополнительном раскосе"), std::string::npos);
}

TEST_F(InfluenceAndTrussSetsTest, EveryVariantIsBuiltAndTheDocumentsAreSound) {
  ExpectEverySetSound(2, {37, 25, 39, 8, 24}, [](const WholeSet& set) {
    EXPECT_EQ(CountOf(TexFile.Text(), "*************"), 0);
    EXPECT_EQ(CountOf(TexFile.Text(), "---"), 0);
    EXPECT_EQ(CountOf(AnswersFile.Text() + AnswersFile2.Text(), "&  ---  "), 0);
    // Influence lines: one card per variant; 25 draws two lines a card.
    if (set.problem == 37) {
      EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{picture}"), 34);
    }
    if (set.problem == 25) {
      EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{picture}"), 68);
    }
  });
}

// Both supports at one node: the truss turns about it. The reactions there
// are the kit's last two unknowns, and elimination finds the last pivot
// exactly zero only for some trusses (the shared solver checks the last pivot
// for zero alone): this one is.
IndeterminateTruss TrussOnOneSupportNode() {
  IndeterminateTruss t = IndeterminateTrussFromParams(MakeParamArray(2, 4, 5, 3, 2, 1, 1), 2);
  t.node_b = t.node_a;
  return t;
}

// A generator's variant run on data made singular, as the route of its index.
struct SingularCase {
  int index;
  void (*head)();
  void (*variant)();
  int cells;  // "---" cells the variant writes
};

// Runs the case's whole set into files as the route of its index, expects
// the marker in every variant and compiles the document.
void ExpectMarkerAndCompiles(const SingularCase& c) {
  SCOPED_TRACE(c.index);
  TempDir dir;
  SetRouteOverride(2, c.index, {c.index, c.head, c.variant});
  const ProblemSetResult result =
      RunSetToFiles(2, c.index, 2, static_cast<unsigned>(c.index), dir.path());
  ClearRouteOverrides();
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(CountOf(TexFile.Text(), "*************"), 34);
  // Tables fitted for print may hold a row more than once.
  EXPECT_GE(CountOf(AnswersFile.Text() + AnswersFile2.Text(), "&  ---  "), 34 * c.cells);
  // No influence line is drawn.
  if (c.index == 37 || c.index == 25) {
    EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{picture}"), 0);
  }
  ExpectCompiles(dir.path(), result.baseName);
}

TEST_F(InfluenceAndTrussSetsTest, ASingularBeamOrNetworkWritesTheMarkerAndTheDocumentCompiles) {
  ExpectMarkerAndCompiles({37, MechMat37Head,
                           [] {
                             // Two supports on one point.
                             InfluenceBeam b = InfluenceBeamFromParams(CurrentParamArray());
                             b.supports[2] = b.supports[1];
                             WriteInfluenceBeamVariant(b);
                           },
                           5});
  ExpectMarkerAndCompiles({25, MechMat25Head,
                           [] {
                             // One web bar four times over.
                             InfluenceTruss t = InfluenceTrussFromParams(CurrentParamArray());
                             for (int k = 10; k <= 13; ++k)
                               t.bars[k] = {1, 6}, t.bars[27 - k] = {5, 10};
                             WriteTrussInfluenceVariant(t);
                           },
                           8});
  ExpectMarkerAndCompiles({39, MechMat39Head,
                           [] {
                             // Springs of no stiffness.
                             SpringNetwork net = SpringNetworkFromParams(CurrentParamArray());
                             net.k.fill(0);
                             WriteSpringNetworkVariant(net);
                           },
                           4});
}

TEST_F(InfluenceAndTrussSetsTest,
       ASingularIndeterminateTrussWritesTheMarkerAndTheDocumentCompiles) {
  ExpectMarkerAndCompiles({8, [] { MechMat08Head(1); },
                           [] { WriteIndeterminateTrussVariant(1, TrussOnOneSupportNode()); },
                           6 + 13});
  ExpectMarkerAndCompiles({24, [] { MechMat08Head(2); },
                           [] { WriteIndeterminateTrussVariant(2, TrussOnOneSupportNode()); },
                           10 + 13});
}

}  // namespace
