// MechWritten texts of the frames, the beam and the arches for fixed parameters:
// heads whole, variants by their statement lines and answer rows.
#include <string>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class MechMatGoldenTest : public StateTest {};

// The text from the last line that begins with start, to the end.
std::string Tail(const std::string& text, const std::string& start) {
  // The newline in the search keeps matches to line starts, and at + 1 then drops it from the
  // result. A start on the very first line of the text is therefore not found. "(missing)" stands
  // in for the tail, so a lost line shows up as a text difference.
  const std::size_t at = text.rfind("\n" + start);
  return at == std::string::npos ? "(missing)" : text.substr(at + 1);
}

TEST_F(MechMatGoldenTest, FrameByDisplacements) {
  const MechWritten head = MechHead(1);
  EXPECT_TEXT_EQ(
      "Найти реакции опор рамы. Реакции положительны, если направлены вправо или вверх, "
      "реактивные моменты --- против часовой стрелки. Силы в ответах --- в кН, моменты --- в "
      "кН$\\cdot$м. В ответах $EJ=1$~кН$\\cdot$м$^2$; $Z_1$ --- угол поворота "
      "жесткого узла, положительный по часовой стрелке, $Z_2$ --- горизонтальное смещение "
      "ригеля, положительное вправо; $r_{ik}$ и $R_{ip}$ --- реакции введенных связей (момент в "
      "узле по часовой стрелке, сила в связи ригеля вправо) от $Z_k=1$ и от нагрузки: "
      "$r_{11}Z_1+r_{12}Z_2+R_{1p}=0$, $r_{12}Z_1+r_{22}Z_2+R_{2p}=0$. \\vskip2mm\\noindent \n",
      head.main);
  EXPECT_TEXT_EQ(
      R"( Коэффициенты системы уравнений и решение системы\\ \tabcolsep=3pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No & \mc{$ r_{11}$}& \mc{$ r_{12} $}&\mc{$ r_{22} $}& \mc{$ R_{1p} $}& \mc{$ R_{2p} $}&\mc{$ Z_1 $}&\mc{$ Z_2 $}\\\hline
)",
      head.ans);
  EXPECT_TEXT_EQ(R"(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|}\hline 
 & \multicolumn{9}{|c|}{Реакции опор}\\ \hline\No
&\mc{$ M_A$}&\mc{$ X_A$}&\mc{$Y_A$}
&\mc{$ M_B$}&\mc{$ X_B$}&\mc{$Y_B$}
&\mc{$ M_C$}&\mc{$ X_C$}&\mc{$Y_C$}
\\\hline
)",
                 head.ans2);

  const MechWritten v = MechVariant(1, {2, 3, 1, 2, 4, 3, 6}, 3);
  // Two adjacent raw literals join into one string: the first ends in a blank, the second is just
  // the line break. Written this way the blank before the break stays visible and is not lost as
  // trailing whitespace.
  EXPECT_TEXT_EQ(R"(\vfill\parbox[b]{180pt}{\small $q=6$~кН/м, $P=4$~кН, $m=4$~кН$\cdot$м.}\\ )" R"(
)",
                 Tail(v.main, "\\vfill"));
  // The row follows the head's columns, so it can be checked by hand: 0.945*55.964 +
  // 0.094*(-1017.486) + 42.500 is about -0.26. That is zero within rounding, because Z2 near 1000
  // magnifies the third decimal of r12.
  EXPECT_TEXT_EQ("3& 0.945& 0.094& 0.029&42.500&24.563&55.964&-1017.486\n", v.ans);
  // One line per support, A to C, each as M, X, Y. The vertical reactions add up to 0.393 + 2.613
  // + 0.993 = 3.999, which balances P = 4 within rounding.
  EXPECT_TEXT_EQ(R"(3
 &  0.000 &  0.000 &  0.393
 & 113.398 & 42.601 &  2.613
 & -47.195 &  5.399 &  0.993
)",
                 v.ans2);
  // q on element 2, P on 4, m on 3: nothing to move, written back as drawn.
  EXPECT_EQ(VariantParam5, 4);
  EXPECT_EQ(VariantParam6, 3);
}

TEST_F(MechMatGoldenTest, FrameByDisplacementsMovesPAndMOffTakenElements) {
  struct Case {
    MechParams p;
    int p_element, m_element;
  };
  // In each tuple p4, p5 and p6 are the elements of q, P and m. A taken element gives way to the
  // next one, and 5 wraps round to 1.
  const Case cases[] = {
      {{1, 1, 1, 5, 5, 1, 1}, 1, 2},  // P leaves q's element 5 for 1; m then goes on to 2
      {{1, 1, 1, 1, 5, 5, 1}, 5, 2},  // m: 5 and 1 are taken, so 2
      {{1, 1, 1, 2, 3, 4, 1}, 3, 4},  // nothing taken
  };
  // The written text is ignored; the moved elements are read back from the globals. MechVariant
  // sets all seven parameters again first, so a move made in one case does not carry over into the
  // next.
  for (const Case& c : cases) {
    MechVariant(1, c.p);
    EXPECT_EQ(VariantParam5, c.p_element);
    EXPECT_EQ(VariantParam6, c.m_element);
  }
}

TEST_F(MechMatGoldenTest, ContinuousBeam) {
  const MechWritten head = MechHead(10);
  EXPECT_TEXT_EQ(
      "Построить эпюры моментов и перерезывающих сил в многопролетной балке. Опорные моменты "
      "$M_1$, $M_2$ --- над второй и третьей опорами слева, положительны, если растягивают нижние "
      "волокна; уравнения трех моментов $a_{1,1}M_1+a_{1,2}M_2=b_1$, "
      "$a_{1,2}M_1+a_{2,2}M_2=b_2$, моменты от консолей перенесены в правые части $b_i$. "
      "Моменты в ответах --- в кН$\\cdot$м, поперечные силы --- в кН. \\vskip2mm\\noindent \n",
      head.main);
  EXPECT_EQ(head.ans, "");
  const MechWritten v = MechVariant(10, {1, 2, 2, 2, 2, 1, 3}, 3);
  EXPECT_TEXT_EQ(R"(\vfill\parbox{215pt}{\small  $q_1= 3$~кН/м, %
 $q_2= 6$~кН/м%
, $P = 13$~{\footnotesize кН}%
}\\ \small )",
                 Tail(v.main, "\\vfill"));
  // After the number come a11, a12, a22, b1, b2, M1 and M2 of the head's equations: 12*3.281 +
  // 3*(-4.431) = 26.079 against b1 = 26.083, the gap being rounding of the moments.
  EXPECT_TEXT_EQ("3 &   12 &    3 &   12 &      26.083 &     -43.333 &     3.281 &    -4.431\n",
                 v.ans2);
  // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
  // diagram card is not compared.
  EXPECT_EQ(v.ans.rfind(R"(\unitlength=0.6pt  3. \\ )", 0), 0u);
}

TEST_F(MechMatGoldenTest, ArchesOfBothKinds) {
  MechHead(15);
  const MechWritten three = MechVariant(15, {2, 2, 3, 1, 4, 6, 2}, 3);
  EXPECT_TEXT_EQ(
      "3&28.409&37.591&25.500&12.612&15.000& 0.529& 0.468&170.364&14.409&-6.661& 0.815&-29.278\n ",
      three.ans2);
  EXPECT_TEXT_EQ(
      R"(\parbox[b]{90pt}{$q=3$~кН/м,\\ $P_1=5$~кН,\\ $P_2=7$~кН,\\ $x_1=7$~м.}\vskip3mm
)",
      Tail(three.main, "\\parbox"));
  MechHead(20);
  // Same tuple as for the three-hinged arch, so the three values that close its row, -6.661, 0.815
  // and -29.278, must open this one.
  const MechWritten two = MechVariant(20, {2, 2, 3, 1, 4, 6, 2}, 3);
  EXPECT_TEXT_EQ("3&-6.661& 0.815&-29.278&13.294&-4.857& 0.365&-6.344& 0.836&-29.2378\n ",
                 two.ans2);
}

TEST_F(MechMatGoldenTest, DeterminateFrame) {
  const MechWritten head = MechHead(21);
  EXPECT_EQ(head.main.rfind("\\tabcolsep=2pt Построить эпюры $M$, $Q$, $N$ в раме.", 0), 0u);
  const MechWritten v = MechVariant(21, {1, 2, 3, 2, 5, 8, 3}, 3);
  EXPECT_TEXT_EQ(R"(\vskip2mm \small $q_1=6$~кН/м, 
$q_2=3$~кН/м, 
$P=12$~кН. 
$\Delta x_C-?$)",
                 Tail(v.main, "\\vskip2mm"));
  // The total is printed with more digits than its terms: adding the rounded -0.32 and 0.1 would
  // give -0.22, not -0.216.
  EXPECT_TEXT_EQ(
      R"(3&-3.000 &39.000 &-18.000 & 6.000 &-0.500  &-0.500  & 0.000  & 0.000  &\\\multicolumn{10}{c}{\scriptsize $-0.32+0.1 =  -0.216$}
)",
      v.ans2);
  EXPECT_EQ(v.ans.rfind(R"(\noindent\fbox{\parbox{380pt}{{\bf 3.} \\ \unitlength=1.12pt)", 0), 0u);
}

}  // namespace
