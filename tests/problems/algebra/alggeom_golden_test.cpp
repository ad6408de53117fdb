// Pinned texts of the "Алгебра, геометрия" problems: every head, plain and
// named, and one variant of the problems whose worked variant is not pinned
// beside its own checks.
#include <string>

#include "shell/state.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class AlgGeomGoldenTest : public AlgGeomTest {};

/// The textbook line that follows a head's statement.
std::string Cite(int page) {
  return "\\vskip1pt{\\small\\par\\noindent{\\it Коллектив авторов.} {\\bf Задачи и упражнения по "
         "высшей математике.} --- М.: Учебная литература, 2006. --- 432~с.} \\Red{(с." +
         std::to_string(page) + ".)}\\\\\\noindent\n";
}

TEST_F(AlgGeomGoldenTest, Heads) {
  const std::string systemHeader3 =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n& det\n&$x_1$&$x_2$&$x_3$";
  const std::string systemHeader4 =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n& det\n&$x_1$&$x_2$&$x_3$&$x_4$";
  const std::string productHeader =
      "\\tabcolsep=2pt\n"
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "   & $det_1$ & $det_2$ \n"
      "&$A_{1,1}$&$A_{1,2}$&$A_{1,3}$&$A_{2,1}$&$A_{2,2}$&$A_{2,3}$&$A_{3,1}$&$A_{3,2}$&$A_{3,3}$"
      "&$x_1$ &$x_2$ &$x_3$    & det $A$ \n";
  const std::string productMain =
      "\\arraycolsep=2pt Умножить две матрицы, найти матрицу $A$ и решить уравнение $AX=B$.\n"
      "{\\small\\vskip2mm {\\small В ответе даны определители матриц, элементы матрицы $A$,  "
      "решение системы уравнений и определитель системы.}\\\\\\noindent}\n";
  const std::string generalMain =
      "Найти размерность $d$ пространства решений, его базис (фундаментальную систему решений) и "
      "общее решение  однородной системы линейных уравнений.\\\\ \n" +
      Cite(44);
  const std::string generalHeader =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n   & det &$  x_1 $&$ x_2$ & $x_3$ \n";
  const std::string equationHeader =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      " n  &$x_1$  &$x_2$  &$x_3$  &$x_4$  &$x_5$  &$x_6$ &Det";
  struct Case {
    int index, level;
    bool named;
    int width;
    std::string main, ans;
  } const cases[] = {
      {1, 1, false, 210, "Вычислить определитель матрицы.\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n    & det \n \\\\\\hline \n"},
      {1, 2, true, 210, "Вычислить определители матриц.\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n    & det \n    & det \n "
       "\\\\\\hline \n"},
      {2, 1, true, 125, "Вычислить определители матриц.\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n   & 1 & 2 \\\\\\hline \n"},
      {3, 1, false, 170,
       "Решить систему трех линейных уравнений с тремя неизвестными.\\\\ \n" + Cite(36),
       systemHeader3 + " \\\\\\hline \n"},
      {3, 1, true, 170,
       "Решить систему трех линейных уравнений с тремя неизвестными.\\\\ \n" + Cite(36),
       systemHeader3 + " &  \\\\\\hline \n"},
      {11, 1, true, 170,
       "Решить систему четырех линейных уравнений с четырьмя неизвестными.\\\\ \n" + Cite(36),
       systemHeader4 + " &  \\\\\\hline \n"},
      {4, 1, false, 165, generalMain, generalHeader + " \\\\\\hline \n"},
      {4, 1, true, 165, generalMain, generalHeader + " &  \\\\\\hline \n"},
      {5, 1, false, 200, productMain, productHeader + "  \\\\\\hline \n"},
      {5, 1, true, 200, productMain, productHeader + " & \\\\\\hline \n"},
      {6, 1, false, 195, " Решить матричное уравнение." + Cite(39),
       equationHeader + " \\\\\\hline \n"},
      {6, 1, true, 195, " Решить матричное уравнение." + Cite(39),
       equationHeader + " &  \\\\\\hline \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.index << " at level " << c.level << (c.named ? " named" : ""));
    ResetState();
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    NamedAssignmentsMode = c.named;
    const AlgWritten head = Head(c.index, c.level);
    EXPECT_EQ(VariantBoxWidth, c.width);
    EXPECT_TRUE(AnswerTableOpen);
    EXPECT_TEXT_EQ(c.main, head.main);
    EXPECT_TEXT_EQ(c.ans, head.ans);
  }
}

// Problem 1 above level 1 with three large entries replaced (-12, 10 and -16
// of the second matrix become 1, 2, 3) and columns 2 and 4 exchanged.
TEST_F(AlgGeomGoldenTest, TwoDeterminantsOfOrderFour) {
  Level = 2;
  const AlgWritten v = Variant(1, {1, 3, 1, 4, 1}, 7);
  EXPECT_TEXT_EQ(
      "1. \n"
      "\\hskip 20mm$\\begin{tabular}{|llll|}-1 & 0 & 3 & -2 \\\\ -4 & -4 & 0 & -2 \\\\ "
      "-1 & 6 & -8 & 0 \\\\ 0 & 3 & -4 & -1 \\\\ \\end{tabular}$\\vskip3.1mm\n"
      "2. \n"
      "\\hskip 20mm$\\begin{tabular}{|llll|}-2 & -1 & 5 & -2 \\\\ -4 & -8 & 2 & -2 \\\\ "
      "-1 & 2 & 1 & -2 \\\\ -1 & 5 & 3 & -1 \\\\ \\end{tabular}$\\vskip3.1mm\n",
      v.main);
  EXPECT_EQ(v.ans, " 7&      166&     -120");
}

TEST_F(AlgGeomGoldenTest, TwoDeterminantsOfOrderThree) {
  Level = 1;
  const AlgWritten v = Variant(2, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      " Вычислить определители \\\\ \n"
      "\\vskip2mm $\\begin{tabular}{|lll|}-1 & \n0 & \n-1 \\\\ -1 & \n-1 & \n0 \\\\ -1 & \n-2 & \n"
      "-2 \\\\ \\end{tabular}$;\\hfill  $\\begin{tabular}{|lll|}-1 & \n0 & \n-1 \\\\ \n"
      "-2 & \n-2 & \n0 \\\\ \n-1 & \n-1 & \n-1 \\\\ \n\\end{tabular}$\\vskip4.1mm\n",
      v.main);
  EXPECT_EQ(v.ans, " 1&    -3&    -2");
}

TEST_F(AlgGeomGoldenTest, SystemOfOrderFour) {
  Level = 5;
  const AlgWritten v = Variant(11, {1, 1, 1, 1, 1}, 23);
  EXPECT_TEXT_EQ(
      "$ 2\nx_1+2\nx_2+3\nx_3+x_4=13,$\\\\ \n"
      "$-x_1+2\nx_2-x_3-x_4=5,$\\\\ \n"
      "$-3\nx_1-12\nx_2+x_3-x_4=-46,$\\\\ \n"
      "\\noindent$-x_1-6\nx_2-x_3+x_4=-25.$\n",
      v.main);
  EXPECT_EQ(v.ans, "23&    36&2&3.5&1&-1");
}

// Both factors alike (P5 + 1 = m1, P6 = P7): A1 = A2 with a zero diagonal.
TEST_F(AlgGeomGoldenTest, MatrixProduct) {
  const AlgWritten v = Variant(5, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\vskip2mm\\noindent$A$=$\\left[\\begin{array}{rrr}\\tabcolsep=1pt0 & 1 & 1 \\\\ \n"
      "-2 & 0 & 1 \\\\ \n1 & 1 & 0 \\\\ \n"
      "\\end{array}\\right]\\!\\!\\!\\cdot\\!\\!\\! "
      "\\left[\\begin{array}{rrr}\\arraycolsep=1pt\\tabcolsep=1pt\n"
      "0&1 & 1 \\\\ \n-2&0 & 1 \\\\ \n1&1 & 0 \\\\ \n"
      "\\end{array}\\right]$,  $B$=$\\left[\\begin{array}{r}-1 \\\\ \n2 \\\\ \n-1 \\\\ \n"
      "\\end{array}\\right]$\\vskip3pt\n",
      v.main);
  EXPECT_EQ(v.ans, " 1&  -1&  -1&  -1&   1&   1&   1&  -1&  -2&  -2&   1&   2& -1& -1& -1&   1");
}

}  // namespace
