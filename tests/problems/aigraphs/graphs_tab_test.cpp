// The "Графы" tab: its routing, the preset grid sizes, the catalogue's bound
// rows and every routed problem as a whole set at every level, plain and named.
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "problems/aigraphs/tree_kit.h"
#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

using namespace graphs_test;

class GraphsTabTest : public StateTest {};

// Every set of the problems at every level, plain and named, with no line
// end inside a picture that shifts the drawing after it; then more.
void ExpectSoundSets(std::initializer_list<int> problems,
                     const std::function<void(const WholeSet&)>& more = {}) {
  ExpectEverySetSound(10, problems, [&more](const WholeSet& set) {
    for (const std::string& fault : ai_test::StraySpacesInPictures(TexFile.Text())) {
      ADD_FAILURE() << "problem " << set.problem << " " << fault;
    }
    if (more) more(set);
  });
}

TEST_F(GraphsTabTest, IndexesWithoutAProblemWriteNothing) {
  for (int index : {0, 24, 41, 255}) {
    SCOPED_TRACE(index);
    const GraphWritten head = GraphsHead(index, 1);
    const GraphWritten variant = GraphsVariant(index, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(head.main + head.ans + head.ans2 + variant.main + variant.ans + variant.ans2, "");
  }
  std::vector<int> all(23);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(RoutedProblems(10), all);
  for (int index = 1; index <= 23; ++index) {
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(ProblemBuilt(10, index, level));
  }
}

// The edge cases the problems' own rules pin, one row each: the answer row
// of the parameters, and for problem 4 also the arrows drawn.
TEST_F(GraphsTabTest, PinnedEdgeCases) {
  struct Case {
    const char* what;
    int index, level;
    GraphParams p;
    std::string answer;
    std::set<GraphArc> arcs;
  };
  const Case cases[] = {
      {"routes: every parameter 1, an acyclic digraph",
       4,
       1,
       {1, 1, 1, 1, 1, 1, 1},
       "1  &2 ",
       {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}}},
      {"components: P1..P4 all 7 step on to A = 7, 1, 2, 3",
       12,
       1,
       {7, 7, 7, 7, 1, 1, 1},
       " 1 & 7,1,2,3 & 4,5,6",
       {}},
      {"order: all 9 give L = 9, 1, ..., 8 (pattern 9)",
       18,
       1,
       {9, 9, 9, 9, 9, 9, 9},
       " 1 & (9,5),\n(1,6),\n(2,7),\n(3,8),\n4 ",
       {}},
      {"Hamiltonian: P1..P5 all 5 give L = 5, 1, 2, 3, 4 (pattern 1)",
       20,
       1,
       {5, 5, 5, 5, 5, 1, 1},
       "1 & \naecdb, acbde, abdec, acedb",
       {}},
      // Equal weights: every allowed cycle is a cheapest one, and each is keyed.
      {"salesman: all 1, cycle 1 at 6", 21, 1, {1, 1, 1, 1, 1, 1, 1}, "1 & 6 & afdcgb; afdgcb; afgdcb; agfdcb; abcdgf; abcgdf; abgcdf; agbcdf; afdcbg; abcdfg\n", {}},
      {"salesman: all 2, cycle 1 at 12", 21, 1, {2, 2, 2, 2, 2, 2, 2}, "1 & 12 & afdcgb; afdgcb; afgdcb; abcgdf; abgcdf; agbcdf; afdcbg; abcdfg\n", {}},
      {"salesman: all 3, cycle 1 at 18", 21, 1, {3, 3, 3, 3, 3, 3, 3}, "1 & 18 & afdcgb; afdgcb; agfdcb; abcdgf; abcgdf; abgcdf; agbcdf; afdcbg\n", {}},
      {"salesman: all 4 forbid cycle 1", 21, 1, {4, 4, 4, 4, 4, 4, 4}, "1 & 24 & afdgcb; afgdcb; abgcdf; agbcdf; afdcbg; abcdfg\n", {}},
      {"salesman: all 5 forbid cycle 1", 21, 1, {5, 5, 5, 5, 5, 5, 5}, "1 & 30 & afdgcb; agfdcb; abcdgf; abgcdf; agbcdf; afdcbg\n", {}},
      {"rank, level 1: P1 = 3 the tree, y0 = P7 = x0 becomes 4",
       23,
       1,
       {3, 2, 1, 1, 1, 2, 2},
       "1& $x^4+4x^3+6x^2+4x+1$&81\n",
       {}},
      {"rank, level 1: P1 = 10 the same tree",
       23,
       1,
       {10, 5, 1, 1, 1, 1, 3},
       "1& $x^4+4x^3+6x^2+4x+1$&16\n",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphsHead(c.index, c.level);
    const GraphWritten w = GraphsVariant(c.index, c.p);
    EXPECT_EQ(w.ans, c.answer);
    if (!c.arcs.empty()) {
      const std::vector<GraphArc> arcs = ArrowArcs(w.main, 5, 5);
      EXPECT_EQ(std::set<GraphArc>(arcs.begin(), arcs.end()), c.arcs);
    }
  }
}

// The tree problems' heads set the grid (problem 5 also the hinge gap) and
// draw that many numbered vertices.
TEST_F(GraphsTabTest, TreeGridsByLevel) {
  struct Case {
    int index, level, size;
  };
  const Case cases[] = {
      {5, 1, 3},  {5, 2, 4},  {5, 3, 5},  {5, 4, 6},  {5, 10, 6},
      {13, 1, 3}, {13, 2, 4}, {13, 3, 5}, {13, 4, 5}, {13, 10, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " level " << c.level);
    HingeGap = 5;
    const GraphWritten head = GraphsHead(c.index, c.level);
    EXPECT_EQ(TreeLevels, c.size);
    EXPECT_EQ(TreeLevels2, c.size);
    EXPECT_EQ(TreeVertexCount, c.size * c.size);
    EXPECT_EQ(HingeGap, c.index == 5 ? 1.5 : 5);
    EXPECT_EQ(CountOf(head.main, "\\CR"), c.size * c.size);
    EXPECT_EQ(CountOf(head.main, "{\\scriptsize "), c.size * c.size);
    const GraphWritten variant = GraphsVariant(c.index, {7, 2, 3, 4, 5, 1, 1});
    EXPECT_EQ(CountOf(variant.main, "\\mt{"), c.size * c.size - 1);
  }
}

// Problem 8 decodes at every level, level 4 included; problem 7 encodes.
TEST_F(GraphsTabTest, PrueferKindsByProblem) {
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    GraphsHead(8, level);
    const GraphWritten decode = GraphsVariant(8, {5, 2, 3, 4, 5, 1, 1});
    EXPECT_EQ(decode.main.find("picture"), std::string::npos);
    EXPECT_EQ(AnswerCells(decode.ans).size(), 5u) << decode.ans;
    GraphsHead(7, level);
    const GraphWritten encode = GraphsVariant(7, {5, 2, 3, 4, 5, 1, 1});
    EXPECT_NE(encode.main.find("\\begin{picture}"), std::string::npos);
    EXPECT_EQ(AnswerCells(encode.ans).size(), 2u) << encode.ans;
  }
}

TEST_F(GraphsTabTest, CatalogueBounds) {
  const int rows[23][7] = {
      {6, 6, 5, 5, 5, 10, 10},      {40, 40, 40, 40, 40, 33, 32}, {10, 10, 10, 10, 10, 33, 32},
      {18, 18, 18, 18, 18, 33, 32}, {64, 4, 5, 5, 5, 33, 32},     {64, 64, 64, 64, 64, 33, 32},
      {25, 4, 5, 5, 5, 33, 32},     {16, 4, 5, 5, 5, 33, 32},     {10, 10, 10, 10, 10, 10, 10},
      {10, 10, 10, 10, 10, 33, 32}, {10, 10, 10, 10, 10, 33, 32}, {7, 7, 7, 7, 7, 33, 32},
      {16, 3, 4, 4, 4, 33, 32},     {36, 36, 36, 36, 36, 36, 36}, {9, 9, 9, 9, 16, 16, 16},
      {9, 9, 9, 9, 16, 16, 16},     {9, 4, 5, 5, 5, 2, 3},        {9, 9, 9, 9, 9, 9, 9},
      {6, 7, 7, 7, 7, 7, 7},        {5, 5, 5, 5, 5, 5, 7},        {9, 9, 9, 9, 9, 9, 5},
      {10, 10, 10, 10, 10, 33, 32}, {10, 5, 5, 5, 5, 3, 3},
  };
  const BoundTable& bounds = ParamRangeTable(10);
  for (int i = 0; i < 23; ++i) {
    for (int k = 0; k < 7; ++k) EXPECT_EQ(bounds[7 * i + k], rows[i][k]) << "row " << i + 1;
  }
  for (int i = 7 * 23; i < 7 * 41; ++i) EXPECT_EQ(bounds[i], 1) << i;
  EXPECT_EQ(TitleCount(10), 23);
}

TEST_F(GraphsTabTest, TreeProblemsMakeSoundSets) { ExpectSoundSets({5, 13, 7, 8}); }

TEST_F(GraphsTabTest, PathAndFlowProblemsMakeSoundSets) { ExpectSoundSets({2, 3, 6, 9}); }

// Problem 14 writes no answer table: a framed block a variant, whose picture
// places the main document's savebox.
TEST_F(GraphsTabTest, ColouringAndMatchingProblemsMakeSoundSets) {
  ExpectSoundSets({10, 11, 14}, [](const WholeSet& set) {
    if (set.problem == 14) {
      EXPECT_EQ(AnswersFile.Text().find("\\begin{tabular}"), std::string::npos);
      EXPECT_EQ(CountOf(AnswersFile.Text(), "\\usebox{\\versins}"), 34);
    }
  });
}

TEST_F(GraphsTabTest, RouteAndComponentProblemsMakeSoundSets) { ExpectSoundSets({4, 12, 18, 20}); }

// Problem 22 draws its answers into the answer table, restarted before the
// rows 6, 11, ..., 31; problem 23's table has its header row.
TEST_F(GraphsTabTest, CataloguedProblemsMakeSoundSets) {
  ExpectSoundSets({21, 22, 23}, [](const WholeSet& set) {
    const std::string& ans = AnswersFile.Text();
    if (set.problem == 22) {
      EXPECT_EQ(CountOf(ans, "\\begin{tabular}{|l|l|l|}"), 6);
    } else if (set.problem == 23) {
      EXPECT_EQ(CountOf(ans, "\\No & $P(x,y)$ & $P(x_0,y_0)$\\\\\\hline"), 1);
    }
  });
}

// Every problem on exam tickets at level 1: every ticket's variant built,
// document checks clean.
TEST_F(GraphsTabTest, EveryProblemOnExamTickets) {
  TempDir dir;
  for (int index = 1; index <= 23; ++index) {
    SCOPED_TRACE(index);
    const ModeRunResult result = RunWholeTickets(10, index, 1, dir.path());
    EXPECT_TRUE(result.complete);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(CountOf(TexFile.Text(), "Экзаменационный билет"), 32);
    for (const std::string& p :
         CheckDocuments(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text())) {
      ADD_FAILURE() << p;
    }
  }
}

TEST_F(GraphsTabTest, OtherProblemsMakeSoundSets) {
  ExpectSoundSets({1, 15, 16, 17, 19}, [](const WholeSet& set) {
    if (set.problem == 16) {
      // The key draws each variant's tree.
      EXPECT_EQ(CountOf(AnswersFile.Text(), "\\begin{picture}"), 34);
    }
  });
}

}  // namespace
