// Golden texts of the influence lines of a beam and of a truss, the spring
// network and the indeterminate truss of both kinds: each head and one
// variant, all three channels, changed only on purpose.
#include <string>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

// Pins exact LaTeX output for five problems, one set of parameters apiece. Each test makes a
// single ExpectMechGolden call with the problem number, the level, seven parameters and six
// strings: first the three channels of the head, then the same three channels of the variant. A
// channel that gets no text still holds its place as an empty string, since position alone tells
// the channels apart. The texts are raw literals, so backslashes stand as they are, and line
// breaks and trailing spaces are part of the expected value; an editor that trims or reindents
// them changes the test.
class InfluenceAndTrussGoldenTest : public StateTest {};

// Scheme 5, spans 2, 6 and 9 of 2 m, A the third support: the line runs
// over the neighbouring parts and changes sign.
TEST_F(InfluenceAndTrussGoldenTest, InfluenceLineOfABeam) {
  // The answer row follows from the areas under the drawn line. The beam is 14 m long on 180
  // picture units, and ordinates are drawn at 10 units per 1. The positive triangles give
  // 2+2+2+1=7 and the negative ones -1-1=-2. The live load of 5 therefore yields 5*7=35 and
  // 5*(-2)=-10, the dead load of 2 yields 2*(7-2)=10, and the totals are 10+35=45 and 10-10=0. The
  // ordinate at A is 1, as a unit load standing on a support goes wholly into it. The card and the
  // numeric row sit in different channels, so the fifth string is the picture and the sixth the
  // row.
  ExpectMechGolden(
      37, 1, {5, 2, 6, 9, 9, 3, 1},
      {R"TXT( Построить линию влияния реакции опоры $A$ в многопролетной балке. Размеры даны в метрах.  Найти минимальное и максимальное значения этой реакции при совместном  действии равномерной временной  $q^{\mbox{\scriptsize вр}}=5$~кН/м и постоянной нагрузки $q^{\mbox{\scriptsize п}}=2$~кН/м. Реакция положительна, если направлена вверх.
\\\noindent
)TXT",
       R"TXT()TXT",
       R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|}\hline 
 \No \ru & $V_{\max}^{\mbox{\scriptsize вр}}$ &$V_{\min}^{\mbox{\scriptsize вр}}$&$V^{\mbox{\scriptsize п}}$&$V_{\max}$&$V_{\min}$ \\\hline)TXT",
       R"TXT(\noindent\begin{picture}(130,40)(-20,-30)%
\BrickRed{\put(51.43,0){\CR}}\BrickRed{\put(77.14,0){\CR}}\BrickRed{\put(115.71,0){\CR}}\BrickRed{\put(154.29,0){\CR}}\put(38.57,-1.5){\usebox{\dnst}}\put(64.29,-1.5){\usebox{\dnst}}\put(102.86,-1.5){\usebox{\dnst}}\put(128.57,-1.5){\usebox{\dnst}}\put(167.14,-1.5){\usebox{\dnst}}\put(12.86,-1.5){\usebox{\hing}}\put(61.29,3){\scriptsize \Brown{A}}
\spehh%
\mt{49.93}{0}\pp{0}{0}\mt{52.93}{0}\pp{75.64}{0}\mt{78.64}{0}\pp{114.21}{0}\mt{117.21}{0}\pp{152.79}{0}\mt{155.79}{0}\pp{180}{0}\spe%
\mt{0}{-28}\pp{180}{-28}\mt{0}{-28}\pp{0}{-26}\mt{12.86}{-28}\pp{12.86}{-26}\mt{38.57}{-28}\pp{38.57}{-26}\mt{51.43}{-28}\pp{51.43}{-26}\mt{64.29}{-28}\pp{64.29}{-26}\mt{77.14}{-28}\pp{77.14}{-26}\mt{102.86}{-28}\pp{102.86}{-26}\mt{115.71}{-28}\pp{115.71}{-26}\mt{128.57}{-28}\pp{128.57}{-26}\mt{154.29}{-28}\pp{154.29}{-26}\mt{167.14}{-28}\pp{167.14}{-26}\mt{180}{-28}\pp{180}{-26}\put(4.43,-26){\scriptsize 1}\put(23.71,-26){\scriptsize 2}\put(43,-26){\scriptsize 1}\put(55.86,-26){\scriptsize 1}\put(68.71,-26){\scriptsize 1}\put(88,-26){\scriptsize 2}\put(107.29,-26){\scriptsize 1}\put(120.14,-26){\scriptsize 1}\put(139.43,-26){\scriptsize 2}\put(158.71,-26){\scriptsize 1}\put(171.57,-26){\scriptsize 1}\end{picture}
\rule{0pt}{70pt})TXT",
       R"TXT(\noindent\fbox{\parbox{380pt}{{\bf 7.} \\ \noindent\begin{picture}(110,56.5)(-15,-26.5)%
\put(60.29,-26.5){\small $A$}\special{em:linewidth1.2pt}%
\mt{51.43}{-1}\pp{51.43}{1}
\mt{77.14}{-1}\pp{77.14}{1}
\mt{115.71}{-1}\pp{115.71}{1}
\mt{154.29}{-1}\pp{154.29}{1}
\Red{\mt{0}{0}\pp{180}{0}
}\spe\mt{0}{0}\pp{0}{0}\pp{12.86}{0}\pp{38.57}{0}\pp{51.43}{0}\pp{64.29}{10}\pp{77.14}{20}\pp{102.86}{0}\pp{115.71}{-10}\pp{128.57}{0}\pp{154.29}{20}\pp{167.14}{0}\pp{180}{-20}\pp{180}{0}\put(51.43,0){\circle*{3}}\put(77.14,0){\circle*{3}}\put(115.71,0){\circle*{3}}\put(154.29,0){\circle*{3}}\put(12.86,-1.6){\usebox{\dnst}}\put(38.57,-1.6){\usebox{\dnst}}\put(64.29,-1.6){\usebox{\dnst}}\put(102.86,-1.6){\usebox{\dnst}}\put(128.57,-1.6){\usebox{\dnst}}\put(167.14,-1.6){\usebox{\dnst}}\put(60.23,12.72){\scriptsize 1}\put(74.14,21){\scriptsize 2}\put(112.71,-17){\scriptsize -1}\put(151.29,22.72){\scriptsize 2}\put(169.94,-25.28){\scriptsize -2}\end{picture}\\ }}\\ )TXT",
       R"TXT(7\ru &35.000&-10.000&10.000&45.000& 0.000)TXT"});
}

// Web row 4 loaded on the upper chord: two chord bars, their lines and forces.
TEST_F(InfluenceAndTrussGoldenTest, TrussInfluenceLines) {
  // Panels are 1 m, so the area of each line is the sum of its inner ordinates. For 6-7 that is
  // -1.5-1-0.5=-3: the dead load gives 5*(-3)=-15 and the minimum is -15+17*(-3)=-66. For 7-8 the
  // sum is -2, giving -10 and -44. Neither line has a positive part, so the live load cannot raise
  // the maximum and it equals the dead load force. Both lines reach 30 units deep although their
  // peaks are -1.5 and -1, so the two drawings differ in scale. The fourth string is two adjacent
  // literals that the compiler joins; a comma between them would shift the later channels.
  ExpectMechGolden(25, 1, {4, 2, 3, 5, 2, 1, 1},
                   {R"TXT(\newsavebox{\fermabaze}\sbox{\fermabaze}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(78,-10){\it\scriptsize 2}\put(118,-10){\it\scriptsize 3}\put(158,-10){\it\scriptsize 4}\put(38,43){\it\scriptsize 6}\put(78,43){\it\scriptsize 7}\put(118,43){\it\scriptsize 8}\put(158,43){\it\scriptsize 9}\put(198,43){\it\scriptsize 10}\put(34,1){\it\scriptsize 1}\put(203,1){\it\scriptsize 5}\special{em:linewidth0.8pt}%
\mt{41.5}{0}\pp{78.5}{0}\mt{41.5}{40}\pp{78.5}{40}\put(60,-18){\scriptsize \Brown{$a$}}
\mt{81.5}{0}\pp{118.5}{0}\mt{81.5}{40}\pp{118.5}{40}\put(100,-18){\scriptsize \Brown{$a$}}
\mt{121.5}{0}\pp{158.5}{0}\mt{121.5}{40}\pp{158.5}{40}\put(140,-18){\scriptsize \Brown{$a$}}
\mt{161.5}{0}\pp{198.5}{0}\mt{161.5}{40}\pp{198.5}{40}\put(180,-18){\scriptsize \Brown{$a$}}
\mt{120}{1.5}\pp{120}{38.5}\spe%
\BrickRed{\put(80,0){\CR}}\BrickRed{\put(120,0){\CR}}\BrickRed{\put(160,0){\CR}}\BrickRed{\put(40,40){\CR}}\BrickRed{\put(80,40){\CR}}\BrickRed{\put(120,40){\CR}}\BrickRed{\put(160,40){\CR}}\BrickRed{\put(200,40){\CR}}\put(40,0){\usebox{\hing}}\put(200,0){\usebox{\hingmobil}}\mt{40}{-20}\pp{200}{-20}\mt{40}{-21}\pp{40}{-19}\mt{80}{-21}\pp{80}{-19}\mt{120}{-21}\pp{120}{-19}\mt{160}{-21}\pp{160}{-19}\mt{200}{-21}\pp{200}{-19}\mt{209}{0}\pp{211}{0}\mt{209}{40}\pp{211}{40}\mt{210}{0}\pp{210}{40}\put(212,17){\scriptsize \Brown{$h$}}
\end{picture}}
Найти максимальное и минимальное усилие в указанных стержнях фермы от  действия постоянной $q_p$ и временной $q_{vr}$  нагрузки, равномерно распределенной по нижнему или верхнему поясу. Растягивающие усилия положительны. Дано: $a=1$~м, $h=1$~м. \\ \noindent)TXT",
                    R"TXT()TXT",
                    R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No\ru & \mc{Стержень} & \mc{$ S_{p}$, кН}&\mc{$ S_{min}$, кН}&\mc{$S_{max}$, кН}& \mc{Стержень} &\mc{$ S_{p}$, кН}&\mc{$ S_{min}$, кН}&\mc{$S_{max}$, кН} \\\hline)TXT",
                    R"TXT(\par \noindent\begin{picture}(110,80)(-8,-22)%
\spe%
\put(0,0){\usebox{\fermabaze}}\special{em:linewidth0.8pt}%
\mt{40}{1.5}\pp{40}{38.5}\mt{81.06}{1.06}\pp{118.94}{38.94}\mt{118.66}{0.67}\pp{41.34}{39.33}\mt{118.94}{1.06}\pp{81.06}{38.94}\mt{121.06}{1.06}\pp{158.94}{38.94}\mt{121.34}{0.67}\pp{198.66}{39.33}\mt{158.94}{1.06}\pp{121.06}{38.94}\mt{200}{1.5}\pp{200}{38.5}%%%%
\end{picture}
\\ $q_{vr}=17$~кН/м, $q_{p}=5$~кН/м. \\ )TXT" R"TXT(
Груз поверху: $S_{6-7}$, 
 $S_{7-8}$.
)TXT",
                    R"TXT(\noindent\fbox{\parbox{300pt}{{\bf 7.} \hfill{\scriptsize } \\[3pt] \noindent\begin{picture}(230,35)(-20,-65)%
\special{em:linewidth0.8pt}%
\mt{0}{-30}\pp{200}{-30}
\spe\mt{0}{-30}\pp{0}{-30}
\mt{50}{-30}\pp{50}{-60}
\mt{100}{-30}\pp{100}{-50}
\mt{150}{-30}\pp{150}{-40}
\mt{200}{-30}\pp{200}{-30}
\special{em:linewidth0.6pt}%
\mt{0}{-30}\pp{50}{-60}\pp{100}{-50}\pp{150}{-40}\pp{200}{-30}\put(29.5,-63.57){\scriptsize -1.5}\put(100,-57){\scriptsize -1}\put(150,-47){\scriptsize -0.5}\end{picture}\parbox[b]{50pt}{$S_{6-7}$\\ \rule{0pt}{20pt}}
\vskip4mm \noindent\begin{picture}(230,35)(-20,-65)%
\special{em:linewidth0.8pt}%
\mt{0}{-30}\pp{200}{-30}
\spe\mt{0}{-30}\pp{0}{-30}
\mt{50}{-30}\pp{50}{-45}
\mt{100}{-30}\pp{100}{-60}
\mt{150}{-30}\pp{150}{-45}
\mt{200}{-30}\pp{200}{-30}
\special{em:linewidth0.6pt}%
\mt{0}{-30}\pp{50}{-45}\pp{100}{-60}\pp{150}{-45}\pp{200}{-30}\put(46.58,-55.43){\scriptsize -0.5}\put(110.6,-63.57){\scriptsize -1}\put(150,-52){\scriptsize -0.5}\end{picture}\parbox[b]{50pt}{$S_{7-8}$\\ \rule{0pt}{20pt}}
}}\\ )TXT",
                    R"TXT(7& $S_{6-7}$ &  -15.000&  -66.000&  -15.000 & $S_{7-8}$ &  -10.000&  -44.000&  -10.000 
)TXT"});
}

// Layout 6: F to the left, P to the right, six stiffnesses.
TEST_F(InfluenceAndTrussGoldenTest, SpringNetwork) {
  // The row lists u2 to u5 and can be checked by equilibrium, with node 1 held at the wall. Node 2
  // gives 2*u2=3*(u3-u2), so u2=0.6*u3, or 1.91 for 3.19. Node 5 gives 2*u5=u4-u5, so u5=u4/3,
  // about 8.3 for 24.89. At node 4 the springs k5 and k6 take 2*(24.89-3.19)+(24.89-8.3)=59.99,
  // which is P=60 within rounding. F acts at node 3 against the positive direction, so it enters
  // as -30. Values carry at most two decimals and 8.3 appears without a padding zero. This problem
  // leaves the third channel empty in both the head and the variant.
  ExpectMechGolden(39, 1, {6, 5, 9, 22, 2, 8, 4},
                   {R"TXT(Определить перемещения  узлов $u_i$, $i=2,...,5$. Даны безразмерные жесткости $k$ и силы ($F=ku$). Перемещения и силы положительны вправо.\vskip2mm\noindent 
)TXT",
                    R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|}\hline 
\No\ru & $u_2$& $u_3$& $u_4$& $u_5$\\\hline)TXT",
                    R"TXT()TXT",
                    R"TXT(\noindent\begin{picture}(130,84)(-5,-44)%
\speh%
\put(6,0){\usebox{\Pruzina}}\mt{0}{0}\pp{10}{0}\mt{60}{0}\pp{46}{0}\put(0,0){\circle*{2}}\put(60,0){\circle*{2}}\put(28,8){\small \Blue{$k_2$}}\put(55,2){\scriptsize 2}\put(66,0){\usebox{\Pruzina}}\mt{60}{0}\pp{70}{0}\mt{120}{0}\pp{106}{0}\put(60,0){\circle*{2}}\put(120,0){\circle*{2}}\put(88,8){\small \Blue{$k_3$}}\put(115,2){\scriptsize 3}\put(36,20){\usebox{\Pruzina}}\mt{0}{20}\pp{40}{20}\mt{120}{20}\pp{76}{20}\put(0,20){\circle*{2}}\put(120,20){\circle*{2}}\put(58,28){\small \Blue{$k_1$}}\put(2,22){\scriptsize 1}\put(6,-23){\usebox{\Pruzina}}\mt{0}{-23}\pp{10}{-23}\mt{60}{-23}\pp{46}{-23}\put(0,-23){\circle*{2}}\put(60,-23){\circle*{2}}\put(28,-15){\small \Blue{$k_4$}}\put(55,-21){\scriptsize 5}\put(126,0){\usebox{\Pruzina}}\mt{120}{0}\pp{130}{0}\mt{180}{0}\pp{166}{0}\put(120,0){\circle*{2}}\put(180,0){\circle*{2}}\put(148,8){\small \Blue{$k_5$}}\put(96,-23){\usebox{\Pruzina}}\mt{60}{-23}\pp{100}{-23}\mt{180}{-23}\pp{136}{-23}\put(60,-23){\circle*{2}}\put(180,-23){\circle*{2}}\put(118,-15){\small \Blue{$k_6$}}\put(175,-21){\scriptsize 4}{\thicklines\Red{\put(180,-9){\vector(1,0){20}}
\put(198,-6){\scriptsize \Brown{$P$}}
}}%
{\thicklines\Red{\put(140,20){\vector(-1,0){20}}
\put(138,23){\scriptsize \Brown{$F$}}
}}%
\mt{120}{0}\pp{120}{20}\mt{180}{-23}\pp{180}{0}\spe%
\put(0,-26){\strichl{24}}
\end{picture}
\par $k_1=3$, 
$k_2=2$, 
$k_3=3$, 
$k_4=2$, 
$k_5=2$, 
$k_6=1$, 
\par $F=30$, 
     $P=60$. 
\par )TXT",
                    R"TXT(7&$1.91$ &$3.19$ &$24.89$ &$8.3$ )TXT",
                    R"TXT()TXT"});
}

// Level 2: Q inclined at 30 degrees; supports B, A and C as the kit places them.
TEST_F(InfluenceAndTrussGoldenTest, IndeterminateTrussOneRedundant) {
  // The redundant is the reaction at C, found from delta11*X1+Delta1P=0: 21.081/9.027=2.335,
  // printed as Y_C. The other reactions balance the loads: X_A=-5*cos30=-4.330, and
  // 1.563+1.602+2.335=5.5=8-5*sin30. The last string holds two rows of 13 bar forces, from the
  // loads and from a unit force at C; a final force is the first plus X1 times the second. For V4,
  // the post over B, that is -3.061+2.335*0.625=-1.602, which matches Y_B. The head defines five
  // base frames, A to E, and the variant draws one of them, here B, so a changed frame alters the
  // head text too.
  ExpectMechGolden(8, 2, {4, 8, 6, 3, 4, 1, 2},
                   {R"TXT(\newsavebox{\basefrmA}\sbox{\basefrmA}{%
\put(0,-20){\line(0,1){2}}
\put(28,-20){\line(0,1){2}}
\put(70,-20){\line(0,1){2}}
\put(112,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{26.5}{10}\mt{29.5}{10}\pp{68.5}{10}\mt{71.5}{10}\pp{110.5}{10}\spe%
\put(12,-17){\scriptsize 2}\put(47,-17){\scriptsize 3}\put(89,-17){\scriptsize 3}\mt{0}{-19}\pp{112}{-19}}
\newsavebox{\basefrmB}\sbox{\basefrmB}{%
\put(0,-20){\line(0,1){2}}
\put(42,-20){\line(0,1){2}}
\put(70,-20){\line(0,1){2}}
\put(112,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{40.5}{10}\mt{43.5}{10}\pp{68.5}{10}\mt{71.5}{10}\pp{110.5}{10}\spe%
\put(19,-17){\scriptsize 3}\put(54,-17){\scriptsize 2}\put(89,-17){\scriptsize 3}\mt{0}{-19}\pp{112}{-19}}
\newsavebox{\basefrmC}\sbox{\basefrmC}{%
\put(0,-20){\line(0,1){2}}
\put(42,-20){\line(0,1){2}}
\put(84,-20){\line(0,1){2}}
\put(112,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{40.5}{10}\mt{43.5}{10}\pp{82.5}{10}\mt{85.5}{10}\pp{110.5}{10}\spe%
\put(19,-17){\scriptsize 3}\put(61,-17){\scriptsize 3}\put(96,-17){\scriptsize 2}\mt{0}{-19}\pp{112}{-19}}
\newsavebox{\basefrmD}\sbox{\basefrmD}{%
\put(0,-20){\line(0,1){2}}
\put(28,-20){\line(0,1){2}}
\put(70,-20){\line(0,1){2}}
\put(98,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{26.5}{10}\mt{29.5}{10}\pp{68.5}{10}\mt{71.5}{10}\pp{96.5}{10}\spe%
\put(12,-17){\scriptsize 2}\put(47,-17){\scriptsize 3}\put(82,-17){\scriptsize 2}\mt{0}{-19}\pp{98}{-19}}
\newsavebox{\basefrmE}\sbox{\basefrmE}{%
\put(0,-20){\line(0,1){2}}
\put(56,-20){\line(0,1){2}}
\put(98,-20){\line(0,1){2}}
\put(126,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{54.5}{10}\mt{57.5}{10}\pp{96.5}{10}\mt{99.5}{10}\pp{124.5}{10}\spe%
\put(26,-17){\scriptsize 4}\put(75,-17){\scriptsize 3}\put(110,-17){\scriptsize 2}\mt{0}{-19}\pp{126}{-19}}
Найти реакции опор фермы. Реакции положительны, если направлены вправо или вверх; растягивающие усилия положительны. Жесткость $EA$ всех стержней одинакова. Лишнее неизвестное $X_1=Y_C$ (вертикальная реакция опоры $C$); $\delta_{11}$ и $\Delta_{1P}$ в ответах даны при $EA=1$~кН. Реакции и усилия в ответах даны в кН.\\ \noindent)TXT",
                    R"TXT(\tabcolsep=1pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No &$\delta_{11}$&$\Delta_{1P}$&$ X_A $&$Y_A$&$Y_B$&$Y_C$\\\hline 
)TXT",
                    R"TXT(\scriptsize \vfill\eject В первой строке --- усилия от действия основной нагрузки, во второй --- 
от единичной  вертикальной силы в опоре $C$. \vskip2mm
\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No &$U_1$&$U_2$&$U_3$&$ V_1 $&$V_2$&$V_3$&$V_4$&$O_1$&$O_2$&$O_3$&$D_1$&$D_2$&$D_3$\\\hline 
)TXT",
                    R"TXT(\par \noindent\begin{picture}(110,97)(-8,-17)%
\put(0,0){\usebox{\basefrmB}}\Red{\put(71,52){\thicklines\vector(866,500){21}}}%
\spe%
\mt{82}{52}\pp{81.97}{52.9}\pp{81.87}{53.79}\pp{81.7}{54.67}\pp{81.47}{55.54}%
\pp{81.17}{56.38}\pp{80.81}{57.2}\pp{80.4}{58}\mt{71}{52}\pp{86}{52}\put(88.24,53.79){\scriptsize  $\beta$}\Red{\put(42,9){\thicklines\vector(0,-1){15}}}%
\put(44,-7){\small \Blue{$\vec P$}}\put(42,10){\CR}\put(0,10){\CR}\put(70,9){\usebox{\hingmobil}}\spe%
\mt{128.8}{8}\pp{128.8}{54}\mt{126.8}{10}\pp{130.8}{10}\mt{126.8}{24}\pp{130.8}{24}\mt{126.8}{52}\pp{130.8}{52}\put(123.8,14){\scriptsize 1}\put(123.8,35){\scriptsize 2}\put(112,10){\usebox{\hingmobil}}\put(0,10){\usebox{\hing}}%
\special{em:linewidth0.6pt}%
\put(115,7){\scriptsize \Brown{$B$}}
\put(-9,7){\scriptsize \Brown{$A$}}
\put(75,3){\scriptsize \Brown{$C$}}
\speh%
\mt{0}{11.5}\pp{0}{22.5}\mt{1.42}{23.53}\pp{40.58}{10.47}\mt{1.25}{24.83}\pp{40.75}{51.17}\mt{42}{11.5}\pp{42}{50.5}\mt{42.83}{11.25}\pp{69.17}{50.75}\mt{43.5}{52}\pp{68.5}{52}\mt{70}{11.5}\pp{70}{50.5}\mt{71.42}{10.47}\pp{110.58}{23.53}\mt{71.25}{51.17}\pp{110.75}{24.83}\mt{0}{11.5}\pp{0}{22.5}\put(0,24){\CR}\mt{42}{11.5}\pp{42}{50.5}\put(42,52){\CR}\mt{70}{11.5}\pp{70}{50.5}\put(70,52){\CR}\mt{112}{11.5}\pp{112}{22.5}\put(112,24){\CR}\put(101,52.12){\small \Blue{$\vec Q$}}\end{picture}
\hfill\parbox[b]{60pt}{\small
$P=8$~кН,\\ $Q=5$
кН,\\ $\beta=30^\circ$.})TXT",
                    R"TXT(7& 9.027&-21.081&-4.330& 1.563& 1.602& 2.335
)TXT",
                    R"TXT( 7&    4.330&    3.061&    0.000&   -2.439&    1.626&   -1.020&   -3.061&   -2.931&   -2.439&   -3.679&    2.571&    6.684&    3.227\\[-3pt]
& 0.000&-0.625& 0.000& 0.375&-0.250&-0.792& 0.625& 0.451& 0.375& 0.751&-0.395& 0.451&-0.659
)TXT"});
}

// Level 1: Q horizontal, two P, the extra diagonal in panel 2.
TEST_F(InfluenceAndTrussGoldenTest, IndeterminateTrussTwoRedundants) {
  // Two unknowns, the horizontal reaction at B and the force S in the extra diagonal, solve a
  // symmetric pair of equations, so the table carries three deltas and two load terms. First
  // equation: 5*11.060-2.496*(-11.859)-84.9=0 within rounding. The deltas are sums of force
  // products times bar length: the unit force at B loads only U2 and U3, 3 m and 2 m long, so
  // delta11=3+2=5 and delta12=1*(-0.832)*3=-2.496. Reactions check as 11.060-4.060=7=Q and
  // 24.2-4.2=20=2P. The head repeats the five frames of problem 8, so an edit to the shared frames
  // must be made in both goldens.
  ExpectMechGolden(24, 1, {11, 4, 9, 5, 6, 5, 3},
                   {R"TXT(\newsavebox{\basefrmA}\sbox{\basefrmA}{%
\put(0,-20){\line(0,1){2}}
\put(28,-20){\line(0,1){2}}
\put(70,-20){\line(0,1){2}}
\put(112,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{26.5}{10}\mt{29.5}{10}\pp{68.5}{10}\mt{71.5}{10}\pp{110.5}{10}\spe%
\put(12,-17){\scriptsize 2}\put(47,-17){\scriptsize 3}\put(89,-17){\scriptsize 3}\mt{0}{-19}\pp{112}{-19}}
\newsavebox{\basefrmB}\sbox{\basefrmB}{%
\put(0,-20){\line(0,1){2}}
\put(42,-20){\line(0,1){2}}
\put(70,-20){\line(0,1){2}}
\put(112,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{40.5}{10}\mt{43.5}{10}\pp{68.5}{10}\mt{71.5}{10}\pp{110.5}{10}\spe%
\put(19,-17){\scriptsize 3}\put(54,-17){\scriptsize 2}\put(89,-17){\scriptsize 3}\mt{0}{-19}\pp{112}{-19}}
\newsavebox{\basefrmC}\sbox{\basefrmC}{%
\put(0,-20){\line(0,1){2}}
\put(42,-20){\line(0,1){2}}
\put(84,-20){\line(0,1){2}}
\put(112,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{40.5}{10}\mt{43.5}{10}\pp{82.5}{10}\mt{85.5}{10}\pp{110.5}{10}\spe%
\put(19,-17){\scriptsize 3}\put(61,-17){\scriptsize 3}\put(96,-17){\scriptsize 2}\mt{0}{-19}\pp{112}{-19}}
\newsavebox{\basefrmD}\sbox{\basefrmD}{%
\put(0,-20){\line(0,1){2}}
\put(28,-20){\line(0,1){2}}
\put(70,-20){\line(0,1){2}}
\put(98,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{26.5}{10}\mt{29.5}{10}\pp{68.5}{10}\mt{71.5}{10}\pp{96.5}{10}\spe%
\put(12,-17){\scriptsize 2}\put(47,-17){\scriptsize 3}\put(82,-17){\scriptsize 2}\mt{0}{-19}\pp{98}{-19}}
\newsavebox{\basefrmE}\sbox{\basefrmE}{%
\put(0,-20){\line(0,1){2}}
\put(56,-20){\line(0,1){2}}
\put(98,-20){\line(0,1){2}}
\put(126,-20){\line(0,1){2}}
\speh%
\mt{1.5}{10}\pp{54.5}{10}\mt{57.5}{10}\pp{96.5}{10}\mt{99.5}{10}\pp{124.5}{10}\spe%
\put(26,-17){\scriptsize 4}\put(75,-17){\scriptsize 3}\put(110,-17){\scriptsize 2}\mt{0}{-19}\pp{126}{-19}}
Найти реакции опор фермы и усилие $S$ в дополнительном раскосе, выделенном утолщенной линией. Реакции положительны, если направлены вправо или вверх; растягивающие усилия положительны. Жесткость $EA$ всех стержней одинакова. Реакции и усилия в ответах даны в кН.\\ \noindent)TXT",
                    R"TXT(\tabcolsep=1pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No &$\delta_{11}$&$\delta_{12}$&$ \delta_{22}$&$\Delta_{1p}$&$\Delta_{2p}$&$X_B$& $S$ &$X_A $&$Y_A$&$Y_B$\\\hline 
)TXT",
                    R"TXT(\scriptsize \vfill\eject В первой строке --- усилия от действия основной нагрузки, во второй --- 
 от единичной  горизонтальной силы  в опоре $B$, в третьей --- от единичных сил в дополнительном раскосе. \vskip2mm
\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No &$U_1$&$U_2$&$U_3$&$ V_1 $&$V_2$&$V_3$&$V_4$&$O_1$&$O_2$&$O_3$&$D_1$&$D_2$&$D_3$\\\hline 
)TXT",
                    R"TXT(\par \noindent\begin{picture}(110,97)(-8,-17)%
\put(0,0){\usebox{\basefrmC}}\Red{\put(19,52){\thicklines\vector(-1,0){18}}}%
\Red{\put(0,9){\thicklines\vector(0,-1){15}}}%
\put(2,-7){\small \Blue{$\vec P$}}\Red{\put(84,9){\thicklines\vector(0,-1){15}}}%
\put(86,-7){\small \Blue{$\vec P$}}\put(0,10){\CR}\put(84,10){\CR}\spe%
\mt{128.8}{8}\pp{128.8}{54}\mt{126.8}{10}\pp{130.8}{10}\mt{126.8}{38}\pp{130.8}{38}\mt{126.8}{52}\pp{130.8}{52}\put(123.8,21){\scriptsize 2}\put(123.8,42){\scriptsize 1}\put(112,10){\usebox{\hing}}\put(42,10){\usebox{\hing}}%
\special{em:linewidth0.6pt}%
\put(115,7){\scriptsize \Brown{$B$}}
\put(49,3){\scriptsize \Brown{$A$}}
\speh%
\mt{0}{11.5}\pp{0}{50.5}\mt{1.25}{10.83}\pp{40.75}{37.17}\mt{1.42}{51.53}\pp{40.58}{38.47}\mt{42}{11.5}\pp{42}{36.5}\mt{43.25}{37.17}\pp{82.75}{10.83}\spehh%
\Blue{\mt{43.25}{10.83}\pp{82.75}{37.17}}\speh%
\mt{43.5}{38}\pp{82.5}{38}\mt{84}{11.5}\pp{84}{36.5}\mt{85.06}{36.94}\pp{110.94}{11.06}\mt{85.34}{38.67}\pp{110.66}{51.33}\mt{0}{11.5}\pp{0}{50.5}\put(0,52){\CR}\mt{42}{11.5}\pp{42}{36.5}\put(42,38){\CR}\mt{84}{11.5}\pp{84}{36.5}\put(84,38){\CR}\mt{112}{11.5}\pp{112}{50.5}\put(112,52){\CR}\put(23,54){\small \Blue{$\vec Q$}}\end{picture}
\hfill\parbox[b]{60pt}{\small
$P=10$~кН,\\ $Q=7$
кН.})TXT",
                    R"TXT(7& 5.000&-2.496&12.596&-84.900&176.975&11.060&-11.859&-4.060&24.200&-4.200
)TXT",
                    R"TXT( 7&-18.500&-25.500&-4.200&-2.333&-24.200&-4.200& 0.000& 7.379& 4.200& 0.000&22.234&25.599& 5.940\\[-3pt]
& 0.000& 1.000& 1.000& 0.000& 0.000& 0.000& 0.000& 0.000& 0.000& 0.000& 0.000& 0.000& 0.000\\[-3pt]
& 0.000&-0.832& 0.000& 0.000&-0.555&-0.555& 0.000& 0.000&-0.832& 0.000& 0.000& 1.000& 0.000 
)TXT"});
}

}  // namespace
