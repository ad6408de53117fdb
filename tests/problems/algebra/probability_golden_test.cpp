// Pinned heads of the "Логика и вероятность" probability and statistics
// problems (their whole variants are pinned beside their own checks).
#include <string>

#include "shell/state.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

// Runs only the heads of problems 8 to 12 and compares what each one leaves behind: the statement
// text, the opening of the answer table, and the globals VariantBoxWidth and AnswerTableOpen. One
// table of cases drives the test, and each pass resets the state and gives both channels fresh
// memory before calling Head.
class ProbabilityGoldenTest : public LogicTest {};

TEST_F(ProbabilityGoldenTest, Heads) {
  struct Case {
    int index;
    int width;
    // Whole expected texts, so an empty string means the head must write nothing to that channel.
    std::string main, ans;
  } const cases[] = {
      {8, 360, "", ""},
      {9, 360, "",
       "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n"
       "\\No &\\multicolumn{2}{|c|}{\\No 1}&\\multicolumn{2}{|c|}{\\No 2}&\\\\\\hline \n"},
      {10, 180,
       "Найти вероятность попадания случайной точки с плотностью распределения $f(x,y)$ в "
       "прямоугольную область.\\\\ \\noindent",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\ru\\No  &\\mc{$p\\cdot 10^3$}\\\\\\hline\n"},
      {11, 180,
       "Найти внутригрупповую, межгрупповую и общую десперсию совокупности, состоящей из двух "
       "групп. Обозначено: $n_i$ --- частота признака $x_i$ или $y_i$.\\\\ \\noindent",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
       "\\ru\\No  &\\mc{$n_1$} &\\mc{$n_2$} &\\mc{$\\bar x_1$} &\\mc{$\\bar x_2$}&\\mc{$D_1$}"
       "&\\mc{$D_2$}&\\mc{$D_{\\mbox{\\scriptsize вн.гр}}$}&\\mc{$\\bar x_0$}"
       "&\\mc{$D_{\\mbox{\\scriptsize межгр}}$}&\\mc{$D_{\\mbox{\\scriptsize общ}}$}"
       "\\\\\\hline\n"},
      {12, 180,
       "\\tabcolsep=2ptНайти коэффициент корреляции для случайных величин при заданном законе "
       "совместного распределения.\\\\ \\noindent",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
       "\\ru\\No  &\\mc{$M_x$} &\\mc{$M_y$} &\\mc{$D_x$} &\\mc{$D_y$}&\\mc{$\\sigma_x$} "
       "&\\mc{$\\sigma_y$} &\\mc{$M_{x,y}$}&\\mc{$\\bar M_{x,y}$}&\\mc{$\\rho$}&n "
       "\\\\\\hline\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Neighbouring cases can expect the same width (8 and 9 both 360), so a value left over from
    // the previous pass could hide a head that sets none.
    ResetState();
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    const LogicWritten head = Head(c.index);
    EXPECT_EQ(VariantBoxWidth, c.width);
    // Problem 8 has no answers and opens no table; the other heads stop after the header row, with
    // the tabular still open.
    EXPECT_EQ(AnswerTableOpen, c.index != 8);
    EXPECT_TEXT_EQ(c.main, head.main);
    EXPECT_TEXT_EQ(c.ans, head.ans);
  }
}

}  // namespace
