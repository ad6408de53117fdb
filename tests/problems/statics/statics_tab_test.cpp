// The "Статика" tab: its routing and every routed problem as a whole set at
// every level, plain and named.
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "tests/figure_check.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/statics_test_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class StaticsTabTest : public StaticsTest {};

// Each entry is known by the header row of its answer table; the variant
// entry by a text only it writes.
TEST_F(StaticsTabTest, IndexAndLevelChooseTheEntryAndItsArgument) {
  struct Case {
    int index, level;
    const char* head;     // in the answer table's header; "" for nothing at all
    const char* variant;  // in the variant's main text
  } cases[] = {
      {0, 1, "", ""},
      {38, 1, "", ""},
      {41, 5, "", ""},
      {255, 10, "", ""},
      {31, 4, "\\mc{$R_B$}&\\mc{$R_C$}", "$\\cos\\alpha=0.8$."},
      {32, 9, "{\\scriptsize С}}$}\\\\", "${\\cos\\alpha=\\frac45}$.} "},
      {33, 1, "\\ru \\No &\\mc{$X_A$}", "\\small $q="},
      {34, 2, "\\ru \\No &\\mc{$X_A$}", "$\\cos\\alpha=0.8$."},
      {35, 10, "\\ru \\No &\\mc{$X_A$}", "$~кН,  $M="},
      {36, 6, "\\mc{$Y_B $} \\\\\\hline", " $\\rho="},
      {10, 3, "\\No\\ru &\\mc{$F$}", "$f_{\\mbox{\\scriptsize тр}}="},
      {37, 6, "\\No\\ru &\\mc{$F$}", "$M_1="},
      {18, 1, "\\mc{$M_{min}$}", "\\usebox{\\UGOL"},
      {18, 2, "\\mc{$N_1$}&\\mc{$N_2$}", "$G_1="},
      {18, 10, "\\mc{$N_1$}&\\mc{$N_2$}", "$G_1="},
      {2, 1, " &tg$\\alpha $&$  \\alpha $", "$~кН, $Q="},
      {2, 10, " &tg$\\alpha $&$  \\alpha $", "$~кН, $Q="},
      {3, 4, "  &\\mc{$ R_A$}&\\mc{$ R_B$}", "\\parbox[b]{185pt}{\\small"},
      {9, 7, " & $ X_A $&$ Y_A$&$ Y_D $", "\\parbox[b]{170pt}{\\small\\begin{tabular}{ll}"},
      {15, 1, "\\No\\ru  & $ A $&$ x_c$&$ y_c$\\\\", "}%\n\\put(0,"},
      {15, 2, "$ I_{max}$", "\\usebox{\\osi}"},
      {19, 3, "\\No &$ x_c$&$ y_c$&$ z_c$ & $ F $", "\\makebox(0,0)[r]"},
      {20, 1, "$ V $&$ x_c$", "\\spehh%\n\\Blue{\\mt"},
      {20, 2, "$ V $&$ x_c$", "\\vskip2mm\\rule{0pt}{1pt}"},
      {1, 1, " & $S_{AB}$", "$\\angle CED="},
      {1, 10, " & $S_{AB}$", "$\\angle CED="},
      {4, 1, "\\mc{$ M_A(Q) $}", " $CN="},
      {4, 10, "\\mc{$ M_A(Q) $}", " $CN="},
      {7, 2, "\\mc{$S_{OL}$}", " $CN="},
      {8, 6, "\\mc{$M_B$}", "\\parbox[b]{220pt}"},
      {16, 3, "\\mc{$X_D $}", "$~кН$\\cdot$м, $\\alpha="},
      {5, 3, "$ S_1 $&$S_2$&$S_3$&$S_4$&$S_5$", "\\usebox{\\baseferm"},
      {6, 7, "&$U_1$&$U_2$", "~кН,"},
      {11, 1, " & $S_1$& $S_2$", "$G="},
      {11, 10, " & $S_1$& $S_2$", "$G="},
      {21, 1, " &$ x_c$&$ y_c$&$ z_c$ & $ L $", "$l_4="},
      {21, 2, " & $ L $&$ x_c$", "$d="},
      {21, 10, " & $ L $&$ x_c$", "$d="},
      {27, 4, "\\No\\ru &$X_A$&$Y_A$&$X_B$&$Y_B$", "\\hskip5mm  $P="},
      {12, 1, " &$R_x$ &$R_y$", "{\\usebox{\\kbik}}"},
      {22, 5, " & $M_{1x}$", "{\\usebox{\\kbik}}"},
      {13, 1, "&$S_1$&$S_2$", "\\small $a=b="},
      {13, 2, "&$S_1$&$S_2$", " $b="},
      {14, 1, "$ X_A $", "$AD="},
      {14, 3, "$ X_A $", "\\parbox[b]{175pt}"},
      {17, 4, "$ X_A  $", "$ T_1="},
      {23, 7, "$M_O(F_x)$", "\\usebox{\\osixy}"},
      {28, 9, "$R_x$", " $A_1("},
      {24, 3, "\\mc{$Y_C $}&\\mc{$M_B$}", "\\parbox{199pt}{$F="},
      {25, 5, "\\mc{$X_C$}", "\\vskip1mm{\\small $M="},
      {26, 8, "\\mc{$R_C$}", "\\vskip1mm{\\small $M="},
      {29, 2, "\\mc{$Y_C$}", "$\\,кН, $P="},
      {30, 10, "\\mc{$S_{1} $}", " $r="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "index " << c.index << " level " << c.level);
    ResetState();
    const StaticsWritten head = StaticsHead(c.index, c.level);
    const StaticsWritten variant = StaticsVariant(c.index, {1, 1, 1, 1, 1, 1, 1}, c.level);
    if (*c.head == '\0') {
      EXPECT_EQ(head.main + head.ans + head.ans2 + variant.main + variant.ans + variant.ans2, "");
      continue;
    }
    EXPECT_NE(head.ans.find(c.head), std::string::npos);
    EXPECT_NE(variant.main.find(c.variant), std::string::npos);
  }
}

TEST_F(StaticsTabTest, RoutedProblemsOfTheTab) {
  std::vector<int> all;
  for (int index = 1; index <= 37; ++index) all.push_back(index);
  EXPECT_EQ(RoutedProblems(5), all);
}

// The tab is complete: every index at the first levels and at a high one,
// plain and named, gives each of the 34 variants its answer row.
void ExpectEveryVariantAnswered(const WholeSet& set) {
  if (set.level != 1 && set.level != 2 && set.level != 8) return;
  SCOPED_TRACE("every variant answered");
  // Named rows end with the student's name, one per variant; plain
  // ones end with " \\" (some cells break lines with it too).
  const std::string& ans = AnswersFile.Text();
  if (set.named) {
    EXPECT_EQ(CountOf(ans, "\\small Студент "), 34);
  } else {
    EXPECT_GE(CountOf(ans.substr(ans.find("\\hline")), " \\\\"), 34);
  }
}

// The sets written once serve both checks: whether each is sound, and
// whether each variant has its answer row (the two wrote the same sets).
TEST_F(StaticsTabTest, EveryRoutedProblemMakesSoundSets) {
  for (int index = 1; index <= 37; ++index) {
    for (int level : {1, 2, 8}) EXPECT_TRUE(ProblemBuilt(5, index, level)) << index << " " << level;
  }
  ExpectEverySetSound(
      5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
          25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
      [](const WholeSet& set) {
        // Every variant writes its own picture (problem 28 has none).
        if (set.problem != 28) {
          EXPECT_GE(CountOf(TexFile.Text(), "\\begin{picture}"), 34);
        }
        EXPECT_EQ(CountOf(AnswersFile.Text(), "-0.000"), 0);
        // No line end kept as a space in a picture, moving what follows it.
        EXPECT_EQ(FindStraySpaces(TexFile.Text()), std::vector<std::string>{});
        if (set.problem == 2) {  // a sought link left vertical would print these
          EXPECT_EQ(CountOf(AnswersFile.Text(), "nan") + CountOf(AnswersFile.Text(), "inf"), 0);
        }
        if (set.problem == 21 && set.level == 1) {
          EXPECT_EQ(CountOf(TexFile.Text(), "\\special{em:linewidth2pt}%"), 34);
        }
        ExpectEveryVariantAnswered(set);
      });
}

// Every problem says what to find and in which units, in a problem set and
// on every exam ticket (where a head's text is copied onto each ticket).
TEST_F(StaticsTabTest, EveryProblemStatesItsTaskAndUnits) {
  const auto states = [](const std::string& text) {
    bool task = false, unit = false;
    for (const char* t : {"Найти", "найти", "Определить", "В каких", "Для каких"})
      task = task || text.find(t) != std::string::npos;
    for (const char* u : {"кН", "Н$", "Н,", "Н.", "Н)", "в м", "метрах", "см"})
      unit = unit || text.find(u) != std::string::npos;
    return task && unit;
  };
  TempDir dir;
  for (int index = 1; index <= 37; ++index)
    for (int level : {1, 5}) {
      SCOPED_TRACE(::testing::Message() << "index " << index << " level " << level);
      RunWholeSet(5, index, level, false, dir.path());
      EXPECT_TRUE(states(TexFile.Text()));
      RunWholeTickets(5, index, level, dir.path());
      const std::string tickets = TexFile.Text();
      int seen = 0;
      for (std::size_t at = tickets.find("Вопрос 2."); at != std::string::npos;
           at = tickets.find("Вопрос 2.", at + 1)) {
        const std::size_t end = tickets.find("\\vfill\\eject", at);
        EXPECT_TRUE(states(tickets.substr(at, end - at))) << "ticket " << seen + 1;
        ++seen;
      }
      EXPECT_EQ(seen, 32);
    }
}

}  // namespace
