// The "Кинематика" tab: its routing, catalogue rows and every routed problem
// as a whole set at every level, plain and named.
#include <string>

#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class KinematicsTabTest : public StateTest {};

TEST_F(KinematicsTabTest, RoutesByIndexAndLevel) {
  struct Case {
    int index, level;
    const char* headMark;  // what only the expected head writes
    const char* variantMark;
  };
  const Case cases[] = {
      {1, 1, "$t=0$", "$$x="},
      {1, 2, "$t=t_1$", " $x = "},
      {1, 10, "$t=t_1$", " $x = "},
      {2, 1, "$t=0$", "$x="},
      {2, 2, "$t=t_1$", "\\vskip6mm $x = "},
      {2, 10, "$t=t_1$", "\\vskip6mm $x = "},
      {3, 1, "постоянной скоростью", "\\vskip3mm $y = "},
      {3, 2, "постоянной скоростью", "\\vskip3mm $y = "},
      {4, 1, "$t=0$", "$\\rho="},
      {4, 2, "полярных,", "\\vskip3mm\\hfill\\parbox"},
      {4, 10, "полярных,", "\\vskip3mm\\hfill\\parbox"},
      {5, 1, "\\Red{(с.149.)}", " Диск вращается"},
      {5, 10, "\\Red{(с.149.)}", " Диск вращается"},
      {7, 1, "шарниров плоского механизма", "\\par\n\\noindent\\begin{picture}"},
      {7, 10, "шарниров плоского механизма", "\\par\n\\noindent\\begin{picture}"},
      {8, 1, "ускорение указанной точки", "\\par\\noindent\\vbox{%"},
      {8, 10, "ускорение указанной точки", "\\par\\noindent\\vbox{%"},
      {9, 1, "приводится в  движение", "\\noindent\\begin{picture}(117,"},
      {9, 10, "приводится в  движение", "\\noindent\\begin{picture}(117,"},
      {14, 1, "определить скорость муфты относительно", "{\\small Муфта $B$, закрепленная"},
      {14, 2, "скорость и ускорение муфты $B$", "\\noindent\\begin{picture}(60,80)(-15,-7)"},
      {14, 10, "скорость и ускорение муфты $B$", "\\noindent\\begin{picture}(60,80)(-15,-7)"},
      {15, 1, "модуль угловой скорости", "$\\psi="},
      {15, 2, "положение которой", " $\\psi = "},
      {15, 10, "положение которой", " $\\psi = "},
      {23, 1, "угловая скорость одного из его звеньев",
       "\\noindent\\begin{picture}(150,90)(-15,-11)%"},
      {23, 10, "угловая скорость одного из его звеньев",
       "\\noindent\\begin{picture}(150,90)(-15,-11)%"},
      {24, 1, "звена $OA$ ($\\mbox{с}^{-1}$)", "\\noindent\\begin{picture}(140,90)(-15,-10)%"},
      {24, 10, "звена $OA$ ($\\mbox{с}^{-1}$)", "\\noindent\\begin{picture}(140,90)(-15,-10)%"},
      {26, 1, "Диск катится по горизонтальной", "\\noindent\\begin{picture}(140,90)(-35,-11)%"},
      {26, 10, "Диск катится по горизонтальной", "\\noindent\\begin{picture}(140,90)(-35,-11)%"},
      {27, 1, "в произвольном положении", "\\noindent\\begin{picture}(140,100)(-25,-15)%"},
      {27, 10, "в произвольном положении", "\\noindent\\begin{picture}(140,100)(-25,-15)%"},
      {33, 1, "треугольной пластины", "\\small $A("},
      {33, 10, "треугольной пластины", "\\small $A("},
      {34, 1, "\\input{SavCiL.txt}", "\\noindent\\begin{picture}(90,120)"},
      {34, 10, "\\input{SavCiL.txt}", "\\noindent\\begin{picture}(90,120)"},
      {35, 1, "\\input{sav3D.txt}", "\\noindent\\begin{picture}(90,100)"},
      {35, 10, "\\input{sav3D.txt}", "\\noindent\\begin{picture}(90,100)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "index " << c.index << " level " << c.level);
    const KinWritten head = KinHead(c.index, c.level);
    EXPECT_NE(head.main.find(c.headMark), std::string::npos);
    const KinWritten variant = KinVariant(c.index, {1, 1, 1, 1, 1, 1, 2});
    EXPECT_EQ(variant.main.rfind(c.variantMark, 0), 0u) << variant.main;
  }
  // Each path tests the level itself: a head run at level 1 and a variant at level 2.
  KinHead(1, 1);
  Level = 2;
  EXPECT_EQ(KinVariant(1, {1, 1, 1, 1, 1, 1, 2}).main.rfind(" $x = ", 0), 0u);
}

TEST_F(KinematicsTabTest, IndexesWithoutAProblemWriteNothing) {
  for (int index : {0, 36, 200, 255}) {
    for (int level : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << index << " level " << level);
      const KinWritten head = KinHead(index, level);
      const KinWritten variant = KinVariant(index, {1, 1, 1, 1, 1, 1, 1});
      EXPECT_EQ(head.main + head.ans + head.ans2 + variant.main + variant.ans + variant.ans2, "");
    }
  }
}

TEST_F(KinematicsTabTest, CatalogueRows) {
  EXPECT_EQ(TitleCount(6), 35);
  EXPECT_EQ(ProblemTitle(6, 2), "Декартовы координаты. Пространственая траектория");
  EXPECT_EQ(ProblemTitle(6, 10), "Сложное движение точки, пл\x6f" "ская траектория");  // Latin o
  const BoundTable& bounds = ParamRangeTable(6);
  const byte row1[7] = {23, 10, 4, 10, 56, 15, 15}, row3[7] = {27, 4, 2, 6, 10, 33, 32};
  const byte row7[7] = {4, 4, 4, 8, 5, 33, 32};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(bounds[k], row1[k]);
    EXPECT_EQ(bounds[14 + k], row3[k]);
    EXPECT_EQ(bounds[42 + k], row7[k]);
  }
  for (int i = 7 * 35; i < 7 * 41; ++i) EXPECT_EQ(bounds[i], 1) << i;
}

TEST_F(KinematicsTabTest, EveryRoutedProblemMakesSoundSets) {
  ExpectEverySetSound(6, {1, 2, 3, 4, 5, 7, 8, 9, 15, 33, 34, 35}, [](const WholeSet& set) {
    const std::string& ans = AnswersFile.Text();
    const std::string& ans2 = AnswersFile2.Text();
    if (set.problem == 1 && set.level > 1) {
      // Every row ends with the radius text, thirty blanks and "$".
      EXPECT_EQ(CountOf(ans, std::string(30, ' ') + "$ "), 34);
    }
    if (set.problem == 2 && set.level > 1) {
      EXPECT_EQ(CountOf(ans, "$&"), 34 * 10);
    }
    if (set.problem == 4 || set.problem == 15) {
      // The second table only above level 1, one row per variant there
      // (problem 15's header ends with a row end too).
      const int rows = set.level == 1 ? 0 : set.problem == 15 ? 35 : 34;
      EXPECT_EQ(CountOf(ans2, " \\\\"), rows);
    }
  });
}

}  // namespace
