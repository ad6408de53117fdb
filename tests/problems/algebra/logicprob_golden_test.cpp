// Pinned texts of the "Логика и вероятность" problems: every head, and one
// variant of each problem whose whole variant is not pinned beside its own
// checks.
#include <string>

#include "shell/state.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class LogicProbGoldenTest : public LogicTest {};

/// The empty Karnaugh map with its brackets, as the heads of 6 and 7 define it.
const std::string kKarnoBox =
    "\\newsavebox{\\karno}\\sbox{\\karno}{%\n"
    "\\noindent\\begin{picture}(2,2)(0,0)%\n"
    "\\spe%\n"
    "\\mt{0}{0}\\pp{40}{0}\\mt{0}{0}\\pp{0}{40}\\mt{0}{10}\\pp{40}{10}\\mt{10}{0}\\pp{10}{40}"
    "\\mt{0}{20}\\pp{40}{20}\\mt{20}{0}\\pp{20}{40}\\mt{0}{30}\\pp{40}{30}\\mt{30}{0}\\pp{30}{40}"
    "\\mt{0}{40}\\pp{40}{40}\\mt{40}{0}\\pp{40}{40}\\put(28,46){\\scriptsize \\Brown{$y$}}\n"
    "\\put(18,-8){\\scriptsize \\Brown{$x$}}\n"
    "\\put(-10,18){\\scriptsize \\Brown{$w$}}\n"
    "\\put(45,8){\\scriptsize \\Brown{$z$}}\n"
    "\\speh\\Blue{\\mt{20}{41}\\pp{20}{43}\\pp{40}{43}\\pp{40}{41}}"
    "\\Red{\\mt{10}{-1}\\pp{10}{-3}\\pp{30}{-3}\\pp{30}{-1}}"
    "\\Magenta{\\mt{-1}{10}\\pp{-3}{10}\\pp{-3}{30}\\pp{-1}{30}}"
    "\\OliveGreen{\\mt{41}{0}\\pp{43}{0}\\pp{43}{20}\\pp{39}{20}}\\end{picture}}\n";

// Each case prints one head on its own and compares the box width, the table flag and both texts
// with the pinned ones.
TEST_F(LogicProbGoldenTest, Heads) {
  // Heads 1 and 2 write this opening alone, while head 4 follows it with its column titles.
  const std::string table9 = "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n";
  // Heads 6 and 7 share this opening as well as the empty map, so only their widths and opening
  // sentences differ.
  const std::string table12 = "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n";
  struct Case {
    int index;
    int width;
    // These are strings and not character pointers because several rows are joined from a shared
    // opening or kKarnoBox.
    std::string main, ans;
  } const cases[] = {
      {1, 180, "Упростить совершенную дизъюнктивную нормальную форму.\\\\\\noindent", table9},
      {2, 180,
       "Упростить переключательную схему ($x$ --- включено, $\\bar x$ --- выключено).\\\\\\noindent",
       table9},
      {3, 180,
       "Упростить выражение, преобразовав его в минимальную дизъюнктивную нормальную "
       "форму.\\\\\\noindent",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n \\No & $f$ при $xyz=000\\ldots111$ & \\multicolumn{11}{l|}{МДНФ (все минимальные)} \\\\\\hline"},
      {4, 180, "Записать в виде полинома Жегалкина логическую функцию.\\\\\\noindent",
       table9 + " \\No & $f$ при $xyz=000\\ldots111$ & Полином \\\\\\hline"},
      {5, 180, "Записать таблицу истинности выражения и его СДНФ.\\\\\\noindent",
       "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n"
       " \\No & Левая часть & Правая часть & Выражение & Номер & СДНФ \\\\\\hline\n"},
      {6, 360, "Упростить совершенную дизъюнктивную нормальную форму.\\\\\\noindent" + kKarnoBox,
       table12},
      {7, 100, "Упростить логическую функцию, заданную картой Карно.\\\\\\noindent" + kKarnoBox,
       table12},
      {8, 360, "", ""},
      {9, 360, "",
       "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n"
       "\\No &\\multicolumn{2}{|c|}{\\No 1}&\\multicolumn{2}{|c|}{\\No 2}&\\\\\\hline \n"},
      {10, 180,
       "Найти вероятность попадания случайной точки с плотностью распределения $f(x,y)$ в "
       "прямоугольную область.\\\\ \\noindent",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\ru\\No  &\\mc{$p\\cdot 10^3$}\\\\\\hline\n"},
      {11, 180,
       "Найти внутригрупповую, межгрупповую и общую дисперсии совокупности, состоящей из двух "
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
    // A head must be judged by what it sets itself. Without the reset, a width of 180 or an open
    // answer table left by one case could decide the next, and case 8, which expects no table,
    // comes straight after one that opens it.
    ResetState();
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    const LogicWritten head = Head(c.index);
    // The width is read after Head has run, since it is a global that the head leaves behind and
    // not part of the returned text.
    EXPECT_EQ(VariantBoxWidth, c.width);
    // Problem 8 states nothing and answers nothing.
    EXPECT_EQ(AnswerTableOpen, c.index != 8);
    EXPECT_TEXT_EQ(c.main, head.main);
    EXPECT_TEXT_EQ(c.ans, head.ans);
  }
}

// Function 32, xz\vee \bar yz: three rows 40 apart for the minterms 001, 101, 111.
TEST_F(LogicProbGoldenTest, SwitchingCircuit) {
  // The one parameter is the function number and 5 the number printed at the start of the answer
  // row.
  const LogicWritten v = Variant(2, {32}, 5);
  // The contacts of a row lie in series and the rows in parallel between the rails at 21.5 and
  // 158.5. A bar 2 above the row's height stands for a plain variable and one 6 below it for a
  // negated one: at height 0 the bars of x, y, z lie at -6, -6, 2, which is 001; at height 40 they
  // lie at 42, 34, 42, which is 101; at height 80 all three are at 82, which is 111.
  EXPECT_TEXT_EQ(
      "\\noindent\\begin{picture}(100,115)(-20,-10)%\n"
      "\\put(40,0){\\CR}\\put(60,0){\\CR}\\put(80,0){\\CR}\\put(100,0){\\CR}\\put(120,0){\\CR}"
      "\\put(140,0){\\CR}\\put(40,40){\\CR}\\put(60,40){\\CR}\\put(80,40){\\CR}\\put(100,40){\\CR}"
      "\\put(120,40){\\CR}\\put(140,40){\\CR}\\put(40,80){\\CR}\\put(60,80){\\CR}\\put(80,80){\\CR}"
      "\\put(100,80){\\CR}\\put(120,80){\\CR}\\put(140,80){\\CR}\\special{em:linewidth0.4pt}%\n"
      "\\mt{61.5}{0}\\pp{78.5}{0}\\mt{101.5}{0}\\pp{118.5}{0}\\mt{141.5}{0}\\pp{158.5}{0}"
      "\\mt{38.5}{0}\\pp{21.5}{0}\\mt{61.5}{40}\\pp{78.5}{40}\\mt{101.5}{40}\\pp{118.5}{40}"
      "\\mt{141.5}{40}\\pp{158.5}{40}\\mt{38.5}{40}\\pp{21.5}{40}\\mt{61.5}{80}\\pp{78.5}{80}"
      "\\mt{101.5}{80}\\pp{118.5}{80}\\mt{141.5}{80}\\pp{158.5}{80}\\mt{38.5}{80}\\pp{21.5}{80}"
      "\\mt{21.5}{0}\\pp{21.5}{80}\\mt{158.5}{0}\\pp{158.5}{80}\\mt{158.5}{40}\\pp{175}{40}"
      "\\mt{21.5}{40}\\pp{7}{40}\\special{em:linewidth1.5pt}%\n"
      "\\OliveGreen{\\mt{40}{-6}\\pp{60}{-6}\\mt{40}{42}\\pp{60}{42}\\mt{40}{82}\\pp{60}{82}"
      "\\mt{50}{-10}\\pp{50}{90}}\\Blue{\\mt{80}{-6}\\pp{100}{-6}\\mt{80}{34}\\pp{100}{34}"
      "\\mt{80}{82}\\pp{100}{82}\\mt{90}{-10}\\pp{90}{90}}\\Orange{\\mt{120}{2}\\pp{140}{2}"
      "\\mt{120}{42}\\pp{140}{42}\\mt{120}{82}\\pp{140}{82}\\mt{130}{-10}\\pp{130}{90}}"
      "\\put(48,94){$x$}\\put(88,94){$y$}\\put(128,94){$z$}\\end{picture}\n",
      v.main);
  // The digits run over xyz from 000 to 111, so the ones at positions 1, 5 and 7 are the three
  // rows of the picture.
  EXPECT_EQ(v.ans, "5& $xz\\vee \\bar yz $ &  0, 1, 0, 0, 0, 1, 0, 1 ");
}

// Entry 25 with seeds 2, 2, 2, 2 (slots bound to y, z, w, x): y\bar x\vee z.
TEST_F(LogicProbGoldenTest, FourVariableNormalForm) {
  // The first parameter is the entry and the next four are the seeds; 12 is the printed variant
  // number.
  const LogicWritten v = Variant(6, {25, 2, 2, 2, 2}, 12);
  // Ten products are expected: eight with z = 1, and two more with z = 0, x = 0, y = 1 and either
  // w. They stand in rising order of the binary number xyzw, from 0010 to 1111.
  EXPECT_EQ(v.main,
            "\\vskip1pt $\\bar x\\bar yz\\bar w\\vee \\bar x\\bar yzw\\vee \\bar xy\\bar z\\bar w"
            "\\vee \\bar xy\\bar zw\\vee \\bar xyz\\bar w\\vee \\bar xyzw\\vee x\\bar yz\\bar w"
            "\\vee x\\bar yzw\\vee xyz\\bar w\\vee xyzw$ ");
  // Position 8x+4y+2z+w holds the value, so the ones at 2 to 7, 10, 11, 14 and 15 name the same
  // ten products as the statement.
  EXPECT_EQ(v.ans, "12& $y\\bar x\\vee z $ &  0  0  1  1  1  1  1  1  0  0  1  1  0  0  1  1 ");
}

// Entry 18 unbound, \bar x: the stars fill columns 1 and 4.
TEST_F(LogicProbGoldenTest, KarnaughMap) {
  // The first parameter picks the entry; with this one the seeds 1 to 4 leave the letter x in
  // place.
  const LogicWritten v = Variant(7, {18, 1, 2, 3, 4}, 34);
  // Stars are written in rising order of xyzw, cells being 10 wide. The brackets of the map put z
  // = 1 in the two lower rows and w = 1 in the two middle ones, so w and z counting 00, 01, 10, 11
  // as zw gives the heights 31, 21, 1, 11. Offset 2 is the column x = 0, y = 0 and offset 32 the
  // column x = 0, y = 1.
  EXPECT_EQ(v.main,
            "\\noindent\\begin{picture}(60,60)(-60,-10)%\n"
            "\\put(2,31){$*$}\\put(2,21){$*$}\\put(2,1){$*$}\\put(2,11){$*$}\\put(32,31){$*$}"
            "\\put(32,21){$*$}\\put(32,1){$*$}\\put(32,11){$*$}\\put(0,0){\\usebox{\\karno}}"
            "\\end{picture}\n");
  // The eight leading ones are the assignments with x = 0, one for each star.
  EXPECT_EQ(v.ans, "34& $\\bar x $ &  1  1  1  1  1  1  1  1  0  0  0  0  0  0  0  0 ");
}

}  // namespace
