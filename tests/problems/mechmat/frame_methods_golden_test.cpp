// Golden texts of the frames by the force and displacement methods, the
// unknowns of a multi-storey frame and the cantilever frame: each head and
// one variant, all three channels, changed only on purpose.
#include <string>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

// Compares the LaTeX written for one fixed variant of problems 5, 12, 14 and 38 with texts kept
// here in full. Each test hands ExpectMechGolden the problem, seven variant parameters and six
// texts: three of the head, then three of the variant, each trio in the order statement, answers,
// second answers. The tests share no data, so their order does not matter. In the raw literals a
// blank, a line break or a backslash is part of the expected text. Neighbouring literals join into
// one, which keeps a blank before a line break from ending a source line.
class FrameMethodsGoldenTest : public StateTest {};

// scheme 2: M_A answered, P pointing left, q < 0 pulling away from its bar.
TEST_F(FrameMethodsGoldenTest, ForceMethodFrame) {
  // The rows can be checked by hand against the picture. Across: 21.646 - 5.646 - 20 from P + 4
  // from q over 4 m = 0; upwards: 1.611 + 3.389 - 5 from F = 0. The second row yields the same
  // unknowns: 200.04 * 21.646 + 19.77 * 7.089 - 4470.26 is 0 within the printed digits. With only
  // the vertical link left in A, moments about B make it -23/17 = -1.353, so M_p at node 2 is
  // 1.353 * 7 = 9.47. At node 3, 6 m higher, P takes off 20 * 6 and leaves -110.53.
  ExpectMechGolden(5, 1, {2, 1, 2, 3, 2, 1, 3},
                   {R"TXT(Найти реакции опор статически неопределимой рамы. Реакции положительны, если направлены вправо или вверх, реактивные моменты --- против часовой стрелки. В ответах: основная система --- в опоре $A$ оставлена только вертикальная связь, $X_1$ --- горизонтальная реакция опоры $A$, $X_2$ --- реактивный момент в $A$ или, если есть опора $D$, ее реакция; $\delta_{ik}$ и $\Delta_i$ даны при $EJ=1$~кН$\cdot$м$^2$; узлы нумеруются от $A$ (узел 1) к $B$ (узел 6), $M_p$, $M_1$, $M_2$ в узле --- момент сил, приложенных к части рамы от $A$ до узла, положительный против часовой стрелки. Реакции в ответах --- в кН и кН$\cdot$м, $M_p$ --- в кН$\cdot$м. \vskip2mm\noindent 
)TXT",
                    R"TXT(\tabcolsep=3pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
 & \mc{$ X_A $}& \mc{$ Y_A $}&\mc{$ M_A $}& \mc{$ X_B $}& \mc{$ Y_B $}&\mc{$ Y_D $}\\\hline
)TXT",
                    R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|}\hline 
 & \mc{$\delta_{11}$}&\mc{$\delta_{12}$}&\mc{$\delta_{22}$}&\mc{$\Delta_1$}&\mc{$\Delta_2$}&\multicolumn{4}{c|}{$M_p$, $M_1$, $M_2$ в узлах 2--5} \\\hline
)TXT",
                    R"TXT(\noindent\begin{picture}(150,100)(-20,-10)%
\special{em:linewidth1.2pt}%
\mt{0}{0}\pp{57.65}{0}\pp{57.65}{49.41}\pp{98.82}{49.41}\pp{98.82}{16.47}\mt{138.5}{16.47}\pp{98.82}{16.47}\spe%
\put(0,-7){\strichl{7}}
\Red{\Red{\put(77.65,0){\thicklines\vector(-1,0){20}}}%
\put(65.65,2){\scriptsize \Brown{$P$}}
\Red{\put(98.82,16.47){\thicklines\vector(0,-1){17}}}%
\put(101.82,4.97){\scriptsize \Brown{$F$}}
}\put(140,16.47){\usebox{\hing}}\Blue{\put(112.82,36.41){\small \Blue{$q$}}\put(106.82,49.41){\line(0,-1){33}}
\put(98.82,49.41){\vector(1,0){8}}
\put(98.82,42.81){\vector(1,0){8}}
\put(98.82,36.21){\vector(1,0){8}}
\put(98.82,29.61){\vector(1,0){8}}
\put(98.82,23.01){\vector(1,0){8}}
\put(98.82,16.41){\vector(1,0){8}}
}%RAZMeR%begin%
\mt{0}{-20}\pp{140}{-20}\mt{0}{-20}\pp{0}{-18}\mt{57.65}{-20}\pp{57.65}{-18}\mt{98.82}{-20}\pp{98.82}{-18}\mt{140}{-20}\pp{140}{-18}\put(26.82,-18){\scriptsize 7}\put(76.24,-18){\scriptsize 5}\put(117.41,-18){\scriptsize 5}%RAZMeR Vert %begin%
\mt{166}{0}\pp{166}{49.41}\mt{165}{0}\pp{167}{0}\mt{165}{16.47}\pp{167}{16.47}\mt{165}{49.41}\pp{167}{49.41}\put(160,6.24){\scriptsize 2}\put(160,30.94){\scriptsize 4}%RAZMeR End%
\put(142,14.47){\scriptsize \Brown{$B$}}
\put(-11,2){\scriptsize \Brown{$A$}}
\end{picture}
\vskip4mm $P=20$~кН,\ )TXT" R"TXT(
$F=5$~кН,\ )TXT" R"TXT(
$q=1$~кН/м. 
)TXT",
                    R"TXT(7&$ 21.646$&$  1.611$&$  7.089$&$ -5.646$&$  3.389$& --- )TXT",
                    R"TXT(7&$ 200.04$&$  19.77$&$   8.09$&$-4470.26$&$-485.20$ &  9.47&-110.53&-103.76&-31.76\\[-4pt]&&&&&& -0.82&  5.18&  4.59&  0.59\\[-4pt]&&&&&&  0.59&  0.59&  0.29&  0.29
)TXT"});
}

// overhang at joint 2 on a pin, column 1 up on a pin, P on the overhang and the beam.
TEST_F(FrameMethodsGoldenTest, JointRotationFrame) {
  // The coefficients follow from the drawn lengths, beams of 9 m and columns of 5 m. r11 = 4/9 +
  // 3/5 = 1.044, since column B ends in a pin; r12 = 2/9; r22 = 4/9 + 4/5 + 3/9 = 1.578 from the
  // beam, the clamped column and the overhang pinned at A. The load at 4 m of the beam gives R1p =
  // 3 * 4 * 25 / 81 = 3.704. In the reactions the vertical ones add up to -6 against two upward
  // forces of 3, and the horizontal ones to 0. The pins A and B have a dash for the moment.
  ExpectMechGolden(12, 1, {4, 3, 2, 2, 3, 4, 4},
                   {R"TXT(Найти реакции опор рамы. Реакции положительны, если направлены вправо или вверх, реактивные моменты --- против часовой стрелки. Силы в ответах --- в кН, моменты --- в кН$\cdot$м. В ответах $EJ=1$~кН$\cdot$м$^2$; $Z_1$, $Z_2$ --- углы поворота левого и правого жестких узлов, положительные по часовой стрелке; $r_{ik}$ и $R_{ip}$ --- реактивные моменты (по часовой стрелке) во введенной связи узла $i$ от $Z_k=1$ и от нагрузки: $r_{11}Z_1+r_{12}Z_2+R_{1p}=0$, $r_{12}Z_1+r_{22}Z_2+R_{2p}=0$. \vskip2mm\noindent 
)TXT",
                    R"TXT( Коэффициенты системы уравнений и решение системы\\ \tabcolsep=3pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No & \mc{$ r_{11}$}& \mc{$ r_{12} $}&\mc{$ r_{22} $}& \mc{$ R_{1p} $}& \mc{$ R_{2p} $}&\mc{$ Z_1 $}&\mc{$ Z_2 $}\\\hline
)TXT",
                    R"TXT( Реакции опор.\\ )TXT" R"TXT(
\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No
&\mc{$ M_A$}&\mc{$ X_A$}&\mc{$Y_A$}
&\mc{$ M_B$}&\mc{$ X_B$}&\mc{$Y_B$}
&\mc{$ M_C$}&\mc{$ X_C$}&\mc{$Y_C$}
\\\hline
)TXT",
                    R"TXT(\noindent\begin{picture}(150,120)(-20,-25)%
\special{em:linewidth1.2pt}%
\mt{124.5}{35}\pp{63}{35}\Red{{\thicklines\put(98,35){\vector(0,1){20}}
}}\put(100,55){\scriptsize \Brown{$P$}}
\mt{0}{68.5}\pp{0}{35}\mt{63}{0}\pp{63}{35}\mt{63}{35}\pp{0}{35}\Red{{\thicklines\put(28,35){\vector(0,1){20}}
}}\put(30,55){\scriptsize \Brown{$P$}}
\spe%
\put(126,35){\usebox{\hing}}\put(0,70){\usebox{\uphing}}\put(63,0){\usebox{\zadelka}}%RAZMeR%begin%
\mt{0}{-20}\pp{126}{-20}\mt{0}{-20}\pp{0}{-18}\mt{28}{-20}\pp{28}{-18}\mt{63}{-20}\pp{63}{-18}\mt{98}{-20}\pp{98}{-18}\mt{126}{-20}\pp{126}{-18}\put(12,-18){\scriptsize 4}\put(43.5,-18){\scriptsize 5}\put(78.5,-18){\scriptsize 5}\put(110,-18){\scriptsize 4}%RAZMeR Vert %begin%
\mt{142}{0}\pp{142}{70}\mt{141}{0}\pp{143}{0}\mt{141}{35}\pp{143}{35}\mt{141}{70}\pp{143}{70}\put(136,15.5){\scriptsize 5}\put(136,50.5){\scriptsize 5}%RAZMeR End%
\put(2,64){\scriptsize \Brown{$B$}}
\put(54,2){\scriptsize \Brown{$C$}}
\put(115,28){\scriptsize \Brown{$A$}}
\end{picture}
\vfill\parbox[b]{180pt}{\small$P=3$~кН.\ )TXT" R"TXT(
}\\)TXT",
                    R"TXT(7& 1.044& 0.222& 1.578& 3.704& 1.852&-3.398&-0.695
)TXT",
                    R"TXT(7
 & $-$ & -0.241 & -1.157
 & $-$ &  0.408 & -1.446
 &  0.278 & -0.167 & -3.397
)TXT"});
}

// 4 x 3 grid, a left link to a hinged node, a column missing below.
TEST_F(FrameMethodsGoldenTest, FrameUnknowns) {
  // The counts can be read off the picture. Five nodes are rigid, two on the lower floor and three
  // on the upper. Two shifts stay free: the sway of the upper floor, as the link holds the lower
  // one, and the vertical shift of the column with nothing under it; 2 + 5 = 7. For the force
  // method the 14 bars close six contours with the ground, 18 unknowns, and the hinges joining 4,
  // 3 and 2 bars take off 3 + 2 + 1, which leaves 12.
  ExpectMechGolden(14, 1, {1, 1, 1, 5, 9, 1, 2},
                   {R"TXT( Определить число неизвестных в раме при расчете по методу сил и по методу перемещений. \vskip2mm\noindent
)TXT",
                    R"TXT(\tabcolsep=2pt\begin{tabular}{|l|l|l|l|l|l|l|l|}\hline 
\No &\multicolumn{3}{|c|}{Метод перемещений}&Метод сил\\\cline{2-4} & \mc{$ N_{\scriptstyle\mbox{лин}}$}& \mc{$N_{\scriptstyle\mbox{узл} }$}&\mc{$N_\varepsilon$}& \mc{$ N_F$}\\\hline 
)TXT",
                "",
                    R"TXT(\noindent\begin{picture}(100,90)(-30,-12)%
\BrickRed{\put(21.67,35.9){\CR}}\BrickRed{\put(75,35.9){\CR}}\BrickRed{\put(25,70){\CR}}\put(20,0){\strichd{42}}
\special{em:linewidth0.7pt}%
\mt{21.8}{34.4}\pp{25}{0}\mt{50}{0}\pp{50}{35.9}\mt{100}{0}\pp{100}{35.9}\mt{23.17}{35.9}\pp{50}{35.9}\mt{73.5}{35.9}\pp{50}{35.9}\mt{76.5}{35.9}\pp{100}{35.9}\mt{21.81}{37.39}\pp{24.85}{68.5}\mt{50}{35.9}\pp{50}{70}\mt{75}{37.4}\pp{75}{70}\mt{100}{35.9}\pp{100}{70}\mt{26.5}{70}\pp{50}{70}\mt{50}{70}\pp{75}{70}\mt{75}{70}\pp{100}{70}\mt{20.17}{35.9}\pp{0}{35.9}\spe%
\put(0,30.9){\strichl{5}}
\special{em:linewidth0.7pt}%
\spe%
\end{picture}
)TXT",
                    R"TXT(7&2&5&7&12
)TXT",
                ""});
}

// a couple at point 2, forces at points 4 and 5.
TEST_F(FrameMethodsGoldenTest, CantileverFrame) {
  // The moments run from the free end to the clamp: P over 2 m gives 6, both forces at the foot of
  // the column give 3 * 5 + 3 * 3 = 24, and the clockwise couple turns 24 into -6. Each rotation
  // term is the mean moment times the length, as 15 * 3 = 45 on part 2. The second row adds up to
  // the totals of the first: 6 + 45 + 96 - 30 = 117, -8 - 171 - 480 + 150 = -509, 192 - 195 = -3.
  // A change in one row therefore needs its match in the other.
  ExpectMechGolden(38, 1, {1, 3, 2, 4, 1, 1, 1},
                   {R"TXT( Найти линейные  $\Delta_x$, $\Delta_y$ и угловое перемещение $\Delta_\varphi$ свободного конца консольной рамы.  Условно принять $EJ=1$~кН$\cdot$м$^2$. Перемещения $\Delta_x$, $\Delta_y$ положительны вправо и вверх, угол $\Delta_\varphi$ --- против часовой стрелки. В ответах участки рамы нумеруются от свободного конца к заделке: $M_i$ и $M_i'$ --- моменты в ближнем к свободному концу и в дальнем концах $i$-го участка (момент сил, приложенных к части рамы со свободным концом, положителен против часовой стрелки), $\Delta_{xi}$, $\Delta_{yi}$, $\Delta_{\varphi i}$ --- слагаемые интегралов Мора по $i$-му участку.\\\noindent)TXT",
                    R"TXT(\tabcolsep=2pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru &$M_1$&$M_{1}'$
&$M_2$&$M_{2}'$
&$M_3$&$M_{3}'$
&$M_4$&$M_{4}'$
&$\Delta_\varphi$&$\Delta_x$&$\Delta_y$\\\hline)TXT",
                    R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No\ru 
&$\Delta_{x1}$&$\Delta_{x2}$&$\Delta_{x3}$&$\Delta_{x4}$&$\Delta_{y1}$&$\Delta_{y2}$&$\Delta_{y3}$&$\Delta_{y4}$&$\Delta_{\varphi 1}$&$\Delta_{\varphi 2}$&$\Delta_{\varphi 3}$&$\Delta_{\varphi 4}$\\\hline
)TXT",
                    R"TXT(\noindent\begin{picture}(100,85)(-20,-10)%
{\thicklines\Red{\put(125.45,61.36){\vector(-1,0){15}}
\put(120.45,62.36){\scriptsize \Brown{$P$}}
}}%
{\thicklines\Red{\put(125.45,36.82){\vector(-1,0){15}}
\put(120.45,37.82){\scriptsize \Brown{$P$}}
}}%
\put(61.36,0){\usebox{\rmomentm}}\put(67.36,4){\scriptsize \Brown{$M$}}
\spe%
\put(0,-5){\strichl{5}}
\spehh%
\mt{0}{0}\pp{61.36}{0}\pp{110.45}{0}\pp{110.45}{36.82}\pp{110.45}{61.36}\spe%
%RAZMeR%begin%
\mt{0}{-15}\pp{110.45}{-15}\mt{0}{-15}\pp{0}{-13}\mt{61.36}{-15}\pp{61.36}{-13}\mt{110.45}{-15}\pp{110.45}{-13}\put(28.68,-13){\scriptsize 5}\put(83.91,-13){\scriptsize 4}%RAZMeR Vert %begin%
\mt{155}{0}\pp{155}{61.36}\mt{154}{0}\pp{156}{0}\mt{154}{36.82}\pp{156}{36.82}\mt{154}{61.36}\pp{156}{61.36}\put(150,16.41){\scriptsize 3}\put(150,47.09){\scriptsize 2}%RAZMeR End%
\end{picture}
\vskip3mm\small $P=3$~кН, $M=30$~кН$\cdot$м
)TXT",
                    R"TXT(7 & 0&6&
6&24&
24&24&
-6&-6&
 117 & -509 & -3 )TXT",
                    R"TXT(7&-8.0&-171.0&-480.0&150.0
& 0.0& 0.0&192.0&-195.0
& 6.0&45.0&96.0&-30.0
)TXT"});
}

}  // namespace
