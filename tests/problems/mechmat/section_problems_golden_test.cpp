// Golden texts of the section-property, constrained-torsion, core and spatial-stress
// problems: each head and one variant, all three channels, changed only on purpose.
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

// Pins the exact TeX that five problems write, with problem 30 pinned for two different load
// schemes. Each test passes a problem index, a level, seven variant parameters and six texts: the
// main, first answer and second answer channels of the head, then the same three of the variant.
// An empty text therefore asserts that the channel stays silent. Line breaks and spaces inside the
// raw strings belong to the expected output, so reindenting them changes the test. The numbers in
// an answer row follow from the sizes and loads in the variant's own text, so a new digit can be
// checked by hand, as the tests below show.
class SectionProblemsGoldenTest : public StateTest {};

// A chain whose third wall points up (shape 2), mirrored in both axes.
TEST_F(SectionProblemsGoldenTest, FivePointSectorial) {
  // The row can be worked from the printed chains 8, 9 and 3, 2. The walls from point 1 to 5 are
  // 5, 9, 2 and 8 cm long, 24 cm in all, and at 0.1 cm thick give F = 2.4. Then x_c = (5·17 +
  // 9·12.5 + 2·8 + 8·4)/24 = 10.229. The second answer text holds the sectorial coordinates: from
  // point 1 to 2 the wall runs up, 17 - 15.735 = 1.265 cm right of the bending centre, so the
  // radius turns counter-clockwise and the value falls by 5·1.265, from 4.652 to -1.672.
  ExpectMechGolden(29, 1, {2, 2, 3, 1, 2, 3, 1},
                   {R"TXT(\tabcolsep=2pt Найти геометрические характеристики сечения тонкостенного профиля: площадь $F$, координаты центра тяжести $x_c$, $y_c$ и центра изгиба $x_P$, $y_P$, центральные моменты инерции $J_{xc}$, $J_{yc}$, $J_{xyc}$, секториальный момент инерции $J_\omega$ и главные секториальные координаты $\omega$ точек 1--5. Секториальная координата растет, когда радиус-вектор из центра изгиба поворачивается по ходу часовой стрелки.  Размеры относятся к средним линиям сечения и указаны в сантиметрах. Толщина стенки равна 0.1~см. \\ \noindent
)TXT",
                   R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$F$}& \mc{$x_c$}& \mc{$y_c$}& \mc{$x_P$} & \mc{$y_P$} & \mc{$J_{xc}$}&\mc{$J_{yc}$}&\mc{$J_{xyc}$}&\mc{$J_\omega$}\\\hline       & см$^2$ & \multicolumn{4}{c|}{см}&\multicolumn{3}{c|}{см$^4$}& см$^6$  \\\hline)TXT",
                   R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|}\hline 
 & \multicolumn{5}{c|}{$\omega$} \\\hline 
 \No\ru 
&\it      1
&\it      2
&\it      3
&\it      4
&\it      5
\\\hline 
)TXT",
                   R"TXT(\noindent\begin{picture}(130,85)(-20,-12)%
\special{em:linewidth1.5pt}%
\mt{130}{0}\pp{130}{38.24}\pp{61.18}{38.24}\pp{61.18}{22.94}\pp{0}{22.94}\spe%
\multiput(0,0)(6.88,0){21}{\mt{0}{0}\pp{3.44}{0}}%
\multiput(0,0)(0,3.42){14}{\mt{0}{0}\pp{0}{1.71}}%
\put(141,0){\vector(1,0){1}}
\put(140,3){\scriptsize \Brown{$x$}}
\put(0,46.24){\vector(0,1){1}}
\put(3,45.24){\scriptsize \Brown{$y$}}
%RAZMeR%begin%
\mt{0}{-10}\pp{130}{-10}\mt{0}{-10}\pp{0}{-8}\mt{61.18}{-10}\pp{61.18}{-8}\mt{130}{-10}\pp{130}{-8}\put(28.59,-8){\scriptsize 8}\put(93.59,-8){\scriptsize 9}%RAZMeR Vert %begin%
\mt{-9}{0}\pp{-9}{38.24}\mt{-10}{0}\pp{-8}{0}\mt{-10}{22.94}\pp{-8}{22.94}\mt{-10}{38.24}\pp{-8}{38.24}\put(-14,9.47){\scriptsize 3}\put(-14,28.59){\scriptsize 2}%RAZMeR End%
\put(128.8,-6.6){\scriptsize \Brown{$1$}}
\put(133.8,36.64){\scriptsize \Brown{$2$}}
\put(59.98,41.64){\scriptsize \Brown{$3$}}
\put(64.98,21.34){\scriptsize \Brown{$4$}}
\put(-6.2,21.34){\scriptsize \Brown{$5$}}
\end{picture}
)TXT",
                   R"TXT(7&   2.4&10.229& 3.729&15.735& 5.613& 3.757&69.941& 1.949&43.371
)TXT",
                   R"TXT(7
& 4.652
&-1.672
& 3.842
&-11.629
& 9.272
)TXT"});
}

// The channel with forces at points 1 and 3 (the worked example).
TEST_F(SectionProblemsGoldenTest, ConstrainedTorsion) {
  // The column heads carry powers of ten, so a cell is the value times that power. The walls are
  // 2·39 + 30 = 108 mm long and 1 mm thick, hence J_d = 108/3 = 36 mm^4, printed as 0.360. Then k
  // = sqrt(G·J_d/(E·J_ω)) = sqrt(0.4·0.360·10/0.298), about 2.197 before the inputs are rounded.
  // P1 points away from the bar and counts as tension, P2 points into it and counts as
  // compression, so B = 50·(ω1 - ω3); the printed -3.324 means a difference of -66.48 mm².
  // Swapping the arrows would flip that sign.
  ExpectMechGolden(30, 4, {2, 2, 3, 4, 15, 5, 18},
                   {R"TXT(\input{ris1.txt} Найти секториальный момент инерции $J_\omega$, момент инерции при кручении $J_d$, изгибно-крутильную характеристику $k$, бимомент $B$ сил $P_1$, $P_2$ и угол поворота $\varphi$ сечения $z=l_3$ стержня открытого профиля.  Секториальные координаты, бимомент и угол поворота положительны против хода часовой стрелки, если смотреть со свободного конца стержня; силы $P$ --- при растяжении.  Модуль упругости $E=2\cdot 10^5$~МПа, модуль сдвига  $G=8\cdot 10^4$~МПа, толщина стенки равна 1 мм. \\ \noindent
)TXT",
                   R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$J_\omega\cdot10^{11}$}& \mc{$J_d\cdot10^{10}$}& \mc{$k$}& \mc{$B\cdot10^3$}& \mc{$\varphi$}\\\hline \ru   &м$^6$ & м$^4$& м$^{-1}$ & Н$\cdot$м$^{2}$ & рад  \\\hline)TXT",
                   R"TXT()TXT",
                   R"TXT(\noindent\begin{picture}(130,55)(-10,-20)%
\thicklines\Red{\put(0,0){\usebox{\risB}}\put(55,12){\usebox{\vbigrmomentpt}}\put(100,0){\vector(1,0){20}}
\put(121,-4){\scriptsize \Brown{$P_1$}}
\put(140,25){\vector(-1,0){20}}
\put(141,21){\scriptsize \Brown{$P_2$}}
\put(55,29){\scriptsize \Brown{$M$}}
}\put(98.14,2.5){\tiny 1}
\put(121.05,6.35){\tiny 2}
\put(118.14,26.5){\tiny 3}
\end{picture}
\small \par $P_1=50$~Н, $P_2=50$~Н, 
$M=8$~Н$\cdot$м 
\par $l_1=155$~см,  $l_2=180$~см,  $l_3=81$~см.
\par $b=39$~мм,  $h=30$~мм.
\par Рисунок не в масштабе.
)TXT",
                   R"TXT(7&    0.298&    0.360&    2.197&-3.324& 1.113
)TXT",
                   R"TXT()TXT"});
}

// Section D under two torques, no forces: point 1's number led off the
// bar's edges, which run closer than a number's height with its clearance.
TEST_F(SectionProblemsGoldenTest, ConstrainedTorsionEndTorque) {
  // With no longitudinal force the bimoment of P1 and P2 is zero, yet its column is still printed,
  // as 0.000, so the row keeps the five values the table head announces. The statement lists just
  // the loads of this scheme, M1 and M2, and leaves the forces out. J_d = 0.340 corresponds to a
  // developed wall length of 102 mm, since 102/3 = 34 mm^4, and k = sqrt(0.4·0.340·10/0.419) gives
  // 1.801. The negative angle means a clockwise turn seen from the free end. The short thin stroke
  // after the number 1 is its leader line.
  ExpectMechGolden(30, 4, {4, 4, 2, 3, 7, 12, 14},
                   {R"TXT(\input{ris1.txt} Найти секториальный момент инерции $J_\omega$, момент инерции при кручении $J_d$, изгибно-крутильную характеристику $k$, бимомент $B$ сил $P_1$, $P_2$ и угол поворота $\varphi$ сечения $z=l_3$ стержня открытого профиля.  Секториальные координаты, бимомент и угол поворота положительны против хода часовой стрелки, если смотреть со свободного конца стержня; силы $P$ --- при растяжении.  Модуль упругости $E=2\cdot 10^5$~МПа, модуль сдвига  $G=8\cdot 10^4$~МПа, толщина стенки равна 1 мм. \\ \noindent
)TXT",
                   R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$J_\omega\cdot10^{11}$}& \mc{$J_d\cdot10^{10}$}& \mc{$k$}& \mc{$B\cdot10^3$}& \mc{$\varphi$}\\\hline \ru   &м$^6$ & м$^4$& м$^{-1}$ & Н$\cdot$м$^{2}$ & рад  \\\hline)TXT",
                   R"TXT()TXT",
                   R"TXT(\noindent\begin{picture}(130,55)(-10,-20)%
\thicklines\Red{\put(0,0){\usebox{\risD}}\put(55,12){\usebox{\vbigrmomentpt}}\put(110,12){\usebox{\vbigrmomentptm}}\put(55,29){\scriptsize \Brown{$M_1$}}
\put(95,29){\scriptsize \Brown{$M_2$}}
}\put(102.32,-7.43){\tiny 1}
\special{em:linewidth0.4pt}%
\mt{100.65}{-1}\pp{101.88}{-2.9}
\put(121.05,6.35){\tiny 2}
\put(121.5,23.07){\tiny 3}
\end{picture}
\small \par $M_1=4$~Н$\cdot$м,  $M_2=5$~Н$\cdot$м.
\par $l_1=150$~см,  $l_2=175$~см,  $l_3=77$~см.
\par $b=19$~мм,  $h=13$~мм.
\par Рисунок не в масштабе.
)TXT",
                   R"TXT(7&    0.419&    0.340&    1.801& 0.000&-0.192
)TXT",
                   R"TXT()TXT"});
}

// The half-circle notch over a rectangular notch, with the core drawn (level 1).
TEST_F(SectionProblemsGoldenTest, SectionCore) {
  // The drawing uses 3 units per cm: 66 by 54 is 22 by 18 cm, and the oval of 36 is the circle
  // with R = 6. So F = 22·18 - 18π - 16·3 = 291.451. Corners come from the sides taken as neutral
  // lines: x1 = 2·49.542/22 = 4.504, y2 = -18.729/(18 - 8.983) = -2.077, y4 = 18.729/8.983 =
  // 2.085. The last cell is the core's area as a percentage of F: 9.008·4.162/2 = 18.75, or 6.432
  // %. The final path draws this core about the centroid, at height 3·8.983 = 26.95, and must move
  // whenever the row does.
  ExpectMechGolden(36, 1, {1, 1, 1, 1, 1, 1, 1},
                   {R"TXT(Найти ядро сечения. Указать координаты угловых точек ядра в главных центральных осях: ось $x$ направлена вправо, ось $y$ --- вверх, точки 1--4 нумеруются по ходу часовой стрелки, начиная с точки на положительной полуоси $x$. Размеры даны в сантиметрах.  Определить вероятность (\%) неразрушения колонны при случайном приложении сжимающей силы для материала не сопротивляющегося растяжению. \\\noindent 
)TXT",
                   R"TXT(\small\tabcolsep=2pt
\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru &\mc{$F$}&\mc{$y_c$}&\mc{$i_x^2$}&\mc{$i_y^2$}
 & $x_{1}$ &$y_{1}$
 & $x_{2}$ &$y_{2}$
 & $x_{3}$ &$y_{3}$
 & $x_{4}$ &$y_{4}$
 & $P$, \%\\\hline 
)TXT",
                   R"TXT()TXT",
                   R"TXT(\noindent\begin{picture}(140,80)(-20,-15)%
\special{em:linewidth0.8pt}%
\mt{0}{0}\pp{0}{54}\mt{66}{54}\pp{66}{0}{\thicklines \put(33,54){\oval(36,36)[b]}}\mt{0}{54}\pp{15}{54}\mt{66}{54}\pp{51}{54}\put(33,54){\vector(-1,-2){8}}
\special{em:linewidth0.2pt}%
\multiput(15,54)(4.8,0){8}{\mt{0}{0}\pp{2.4}{0}}%
\multiput(33,54)(0,-2.8){8}{\mt{0}{0}\pp{0}{-1.4}}%
\put(20,46){\scriptsize \Brown{$R$}}
\special{em:linewidth0.8pt}%
\mt{0}{0}\pp{9}{0}\pp{9}{9}\pp{57}{9}\pp{57}{0}\pp{66}{0}\spe%
%RAZMeR%begin%
\mt{0}{-14}\pp{66}{-14}\mt{0}{-14}\pp{0}{-12}\mt{9}{-14}\pp{9}{-12}\mt{57}{-14}\pp{57}{-12}\mt{66}{-14}\pp{66}{-12}\put(2.5,-12){\scriptsize 3}\put(31,-12){\scriptsize 16}\put(59.5,-12){\scriptsize 3}%RAZMeR Vert %begin%
\mt{81}{0}\pp{81}{54}\mt{80}{0}\pp{82}{0}\mt{80}{9}\pp{82}{9}\mt{80}{54}\pp{82}{54}\put(83,2.5){\scriptsize 3}\put(83,29.5){\scriptsize 15}%RAZMeR End%
\mt{46.51}{26.95}\pp{33}{20.72}\pp{19.49}{26.95}\pp{33}{33.2}\pp{46.51}{26.95}\end{picture}
\hfill\parbox[b]{40pt}{$R=6$\\ } )TXT",
                   R"TXT(7&291.451& 8.983&18.729&49.542
& 4.504&     0
&     0&-2.077
&-4.504&     0
&     0& 2.085
& 6.432
)TXT",
                   R"TXT()TXT"});
}

// Two angles, the lower one mirrored (the worked example).
TEST_F(SectionProblemsGoldenTest, CompositeProfiles) {
  // Coordinates are counted from the corner of the first angle, where the dashed axes start, so
  // y_c is negative because the larger profile hangs below it. Both profiles share one scale:
  // 35.24 units for 63 mm and 44.76 for 80 mm. The principal moments follow from the three central
  // ones: the mean is 127.855 and the radius sqrt(3.115² + 96.26²) = 96.31, giving 224.17 and
  // 31.54. The angle satisfies tan α = (J_x - J_max)/J_xy = (-99.43)/(-96.26), so α = 45.93; a
  // flipped sign of J_xy would turn the axis to the other side.
  ExpectMechGolden(6, 4, {1, 2, 2, 1, 1, 3, 5},
                   {R"TXT( Найти  максимальный и минимальный моменты инерции составной фигуры (в см$^4$) и угол наклона главной оси инерции к оси $x$ (в градусах). Ось  $x$ горизонтальная, направлена направо, ось $y$ --- вертикальная вверх. Угол $\alpha_x$ отсчитывается от оси $x$ до главной оси с моментом инерции $J_{max}$ и положителен против хода часовой стрелки.
 Использованы двутавры  ГОСТ 8239-89, швеллеры  ГОСТ 8240-89 и уголки  ГОСТ 8509-86\\\noindent
)TXT",
                   R"TXT(\tabcolsep=2pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
 & $F$ & $x_c$ & $y_c$ & $J_{x_c}$& $J_{y_c}$& $J_{xy_c}$& $J_{max}$& $J_{min}$& $\alpha_x$\\\hline & см$^2$ &\multicolumn{2}{|c|}{см}&\multicolumn{5}{|c|}{см$^4$}&\scriptsize градусы\\\hline)TXT",
                   R"TXT()TXT",
                   R"TXT(\noindent\begin{picture}(100,100)(-10,0)%
\special{em:linewidth0.7pt}%
\put(0,44.76){%
\mt{0}{0}\pp{0}{35.24}\pp{1.12}{35.24}\pp{2.24}{34.13}\pp{3.36}{3.36}\pp{34.13}{2.24}\pp{35.24}{1.12}\pp{35.24}{0}\pp{0}{0}\mt{2}{17.62}\pp{6}{17.62}\put(8,17.62){\scriptsize \No 6.3/4}%
}\Blue{\put(44.76,44.76){%
\mt{0}{0}\pp{0}{-44.76}\pp{-1.68}{-44.76}\pp{-3.36}{-43.08}\pp{-5.03}{-5.03}\pp{-43.08}{-3.36}\pp{-44.76}{-1.68}\pp{-44.76}{0}\pp{0}{0}\mt{0}{-22.38}\pp{6}{-22.38}\put(8,-22.38){\scriptsize \No 8/6}%
}}\spe%
\multiput(0,44.76)(5.21,0){11}{\mt{0}{0}\pp{2.6}{0}}%
\multiput(0,44.76)(0,4.73){9}{\mt{0}{0}\pp{0}{2.37}}%
\put(2,85){\scriptsize \Brown{$y$}}
\put(56.76,46.76){\scriptsize \Brown{$x$}}
\end{picture}
)TXT",
                   R"TXT(7& 14.34&  4.38& -0.85&124.74&130.97&-96.26&224.17& 31.54& 45.93
)TXT",
                   R"TXT()TXT"});
}

// Every component nonzero (the worked example).
TEST_F(SectionProblemsGoldenTest, SpatialStressState) {
  // Signs are carried by the arrows, not by the printed numbers. The arrow marked 10 runs against
  // the x axis, so that stress is -10 and the sum is 5 + 8 - 10 = 3; the statement's cubic has a
  // plus before J1, hence J1 = -3. J2 = -50 + 40 - 80 - (9 + 49 + 16) = -164. The principal
  // stresses are in falling order, which keeps the shear stresses positive: τ1 = (σ2 - σ3)/2 =
  // 6.747, τ2 = (σ1 - σ3)/2 = 12.919, τ3 = (σ1 - σ2)/2 = 6.172. The last cell is two thirds of the
  // root of their summed squares, 10.551.
  ExpectMechGolden(11, 4, {1, 5, 19, 23, 19, 12, 23},
                   {R"TXT(\newsavebox{\kubik}\sbox{\kubik}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.4pt}%
\mt{0}{70}\pp{29.7}{99.7}\pp{127.7}{99.7}\pp{98}{70}\pp{0}{70}\pp{0}{0}\pp{98}{0}\pp{98}{70}\mt{98}{0}\pp{127.7}{29.7}\pp{127.7}{99.7}\spe%
\multiput(29.7,29.7)(0,7.37){10}{\mt{0}{0}\pp{0}{3.68}}%
\multiput(29.7,29.7)(-3.13,-3.13){10}{\mt{0}{0}\pp{-1.56}{-1.56}}%
\multiput(29.7,29.7)(10.32,0){10}{\mt{0}{0}\pp{5.16}{0}}%
\put(29.7,99.7){\vector(0,1){10}}
\put(0,0){\vector(-1,-1){10}}
\put(127.7,29.7){\vector(1,0){10}}
\put(139.7,29.7){\scriptsize \Brown{$y$}}
\put(-10,-15){\scriptsize \Brown{$x$}}
\put(21.7,109.7){\scriptsize \Brown{$z$}}
\end{picture}}
 Напряжения на гранях даны в МПа. Найти главные нормальные и касательные напряжения и вычислить октаэдрическое напряжение (в МПа). Инварианты $J_1$, $J_2$, $J_3$ --- коэффициенты уравнения $\sigma^3+J_1\sigma^2+J_2\sigma+J_3=0$ для главных напряжений. \\\noindent)TXT",
                   R"TXT(\tabcolsep=2pt\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
 & $J_1$ & $J_2$ & $J_3$ & $\sigma_1 $& $\sigma_2 $& $\sigma_3 $& $\tau_1 $& $\tau_2 $& $\tau_3 $ & $\tau_{okt}$\\\hline)TXT",
                   R"TXT()TXT",
                   R"TXT(\noindent\begin{picture}(120,130)(-40,-14)%
\put(0,0){\usebox{\kubik}}\thicklines\Blue{\put(112.85,49.85){\vector(1,0){25}}
\put(138.85,52.85){\scriptsize 5}
\put(63.85,84.85){\vector(0,1){25}}
\put(65.85,107.85){\scriptsize 8}
\put(29,15){\vector(1,1){20}}
\put(36,14){\scriptsize 10}
}\Red{\put(37,35){\vector(1,0){24}}
\put(121.85,58.85){\vector(-1,-1){18}}
\put(51.85,84.85){\vector(1,0){24}}
\put(112.85,38.85){\vector(0,1){22}}
\put(51.85,72.85){\vector(1,1){24}}
\put(49,46){\vector(0,-1){22}}
\put(117.85,61.85){\scriptsize 3}
\put(77.85,81.85){\scriptsize 7}
\put(51,49){\scriptsize 4}
}\end{picture}
)TXT",
                   R"TXT( 7
&$     -3$ & $   -164$ & $    230 $ 
&$ 13.727$&$  1.384$&$-12.110$&$   6.747$&$  12.919$&$   6.172$&   10.551
)TXT",
                   R"TXT()TXT"});
}

}  // namespace
