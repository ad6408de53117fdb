// Golden texts of the rod systems, the mass vibration and the bent spatial
// rod: each head and one variant, all three channels (the logic tab's
// problems 14 and 16 too), changed only on purpose.
#include <string>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

// Pins the exact text expected for the plate, beam, mass and bent rod problems, one call to
// ExpectGolden per test. The fixture adds no members, so any shared state is that of StateTest.
// Each test hands over a tab, a problem index, a level, seven parameters and six strings: three
// for the head (statement, answer table, extra table), then three for the variant in the same
// order. An empty string holds the place of a channel without text and cannot be dropped, because
// the strings are matched to MechGolden by position.
class RodsAndVibrationGoldenTest : public StateTest {};

// Lets a test name its problem by tab and index in one form while the two tabs are checked by
// different helpers. Parameters and expected strings are passed on untouched, so a mismatch comes
// either from the generated text or from the literals in the test. The helper is a free function,
// not a fixture member, and relies on nothing but its arguments and whatever the support helpers
// use.
void ExpectGolden(int tab, int index, int level, const MechParams& p, const MechGolden& g) {
  // Only the value 2 is told apart here; every other number takes the logic branch. The tests
  // below pass 2 or 9, so a test for a third tab would need its own branch, or it would be
  // compared as a logic problem under the same index.
  if (tab == 2) {
    // The level matters on this path: index 23 is called twice below, with level 1 for a plate on
    // two rods and level 2 for a plate on four, and the two expect different statements, tables
    // and pictures.
    ExpectMechGolden(index, level, p, g);
  } else {
    // The level is dropped here, since this helper takes none. The 1 that the logic tests pass
    // therefore has no effect, and changing it would not select another variant.
    ExpectLogicGolden(index, p, g);
  }
}

// Scheme 4: pin at 0, roller at 59, mass 2 on the overhang.
TEST_F(RodsAndVibrationGoldenTest, MassBeamOnTheMechanicsTab) {
  // The row can be checked by hand from the spans 31, 28 and 41 cm. With EJ = 1000, δ11 =
  // 0.31²·0.28²/(3·1000·0.59) = 4.257e-6 and δ22 = 0.41²·(0.59+0.41)/3000 = 56.033e-6. A load on
  // the overhang lifts the span, hence δ12 = -9.048e-6. The values 1/ω² are the eigenvalues of the
  // compliances times the masses 5 and 11: about 13.81e-6 and 623.8e-6, giving 269.085 and 40.037.
  // The higher frequency is printed first, and both extra-table strings are empty.
  ExpectGolden(2, 35, 1, {3, 4, 5, 6, 7, 2, 8},
               {R"TXT(Найти собственные частоты колебаний грузов на упругой балке. Принять жесткость балки на изгиб $EJ=1000$~Н$\cdot$м$^2$. Размеры даны в сантиметрах. Податливость $\delta_{ik}$ --- прогиб в точке $i$ от единичной силы в точке $k$, силы и прогибы положительны вниз; $\omega_1$ --- высшая частота, $\omega_2$ --- низшая.\\\noindent 
)TXT",
                R"TXT(\small\tabcolsep=2pt
\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\ru &\mc{$\delta_{11}$}&\mc{$\delta_{12}$}&\mc{$\delta_{22}$}&\mc{$\omega_1$}&\mc{$\omega_2$}\\ \hline 
 & \multicolumn{3}{c|}{$10^{-6}$~м/Н} & \multicolumn{2}{c|}{рад/с}\\ \hline 
)TXT",
                R"TXT()TXT",
                R"TXT(\noindent\begin{picture}(140,50)(-15,-30)%
\spe%
\put(0,-1.5){\usebox{\hing}}\put(59,-1.8){\usebox{\dnst}}\special{em:linewidth1.2pt}%
\mt{0}{0}\pp{100}{0}\spe%
\put(31,0){\circle*{ 5}}\put(100,0){\circle*{ 5}}\put(29,7){\scriptsize \Brown{$m_1$}}
\put(98,7){\scriptsize \Brown{$m_2$}}
\mt{0}{-28}\pp{100}{-28}\mt{0}{-28}\pp{0}{-26}\mt{31}{-28}\pp{31}{-26}\mt{59}{-28}\pp{59}{-26}\mt{100}{-28}\pp{100}{-26}\put(13.5,-26){\scriptsize 31}\put(43,-26){\scriptsize 28}\put(77.5,-26){\scriptsize 41}\end{picture}
 \parbox[b]{60pt}{$m_1=5$~кг,\\ $m_2=11$~кг.}
)TXT",
                R"TXT( 7&   4.257&  -9.048&  56.033& 269.085&  40.037
)TXT",
                R"TXT()TXT"});
}

// Scheme 7 with the mass range: the hinge lifted by the overhang (negative δ12).
TEST_F(RodsAndVibrationGoldenTest, MassBeamOnTheLogicTab) {
  // The beam is clamped at 0, hinged at 48 and supported at 67, so δ11 is a plain cantilever:
  // 0.29³/3000 = 8.130e-6. A unit load at 100 pushes the hinge up with 33/19 of its size, which
  // makes δ12 negative. The columns ω1 and ω2 belong to the lower mass, 12 kg, and ω1* to the
  // upper, 17.5 kg; the heavier mass gives the lower frequency. P is the asked interval over the
  // whole range: (233.630-232.705)/(233.798-232.537), or 0.733 within the rounding of the printed
  // ends.
  ExpectGolden(9, 14, 1, {7, 2, 3, 4, 5, 6, 9},
               {R"TXT(Найти вероятность того, что высшая частота колебаний грузов на упругой балке попадет в указанный интервал при заданном изменении массы $m_2$, считая высшую частоту равномерно распределенной между ее значениями при крайних значениях $m_2$. Принять жесткость балки на изгиб $EJ=1000$~Н$\cdot$м$^2$. Размеры даны в сантиметрах. Податливость $\delta_{ik}$ --- прогиб в точке $i$ от единичной силы в точке $k$, силы и прогибы положительны вниз; $\omega_1$ --- высшая частота, $\omega_2$ --- низшая.\\\noindent 
)TXT",
                R"TXT(\small\tabcolsep=2pt
\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\ru &\mc{$\delta_{11}$}&\mc{$\delta_{12}$}&\mc{$\delta_{22}$}&\mc{$\omega_1$}&\mc{$\omega_2$}&\mc{$\omega_1^*$}&\mc{$P$}\\ \hline 
 & \multicolumn{3}{c|}{$10^{-6}$~м/Н} & \multicolumn{2}{c|}{рад/с}\\ \hline 
)TXT",
                R"TXT()TXT",
                R"TXT(\noindent\begin{picture}(140,50)(-15,-30)%
\spe%
\put(1,-8){\strichl{8}}
\put(67,-1.8){\usebox{\dnst}}\special{em:linewidth1.2pt}%
\mt{1}{0}\pp{48}{0}\mt{48}{0}\pp{100}{0}\BrickRed{\put(48,0){\CR}}\spe%
\put(29,0){\circle*{ 5}}\put(100,0){\circle*{ 5}}\put(27,7){\scriptsize \Brown{$m_1$}}
\put(98,7){\scriptsize \Brown{$m_2$}}
\mt{0}{-28}\pp{100}{-28}\mt{0}{-28}\pp{0}{-26}\mt{29}{-28}\pp{29}{-26}\mt{48}{-28}\pp{48}{-26}\mt{67}{-28}\pp{67}{-26}\mt{100}{-28}\pp{100}{-26}\put(12.5,-26){\scriptsize 29}\put(36.5,-26){\scriptsize 19}\put(55.5,-26){\scriptsize 19}\put(81.5,-26){\scriptsize 33}\end{picture}
 \parbox[b]{60pt}{$m_1=9$~кг,}\\ $12<m_2<17.5$~кг.
\\ $ 232.705<\omega< 233.630$)TXT",
                R"TXT( 7&   8.130& -27.996& 130.081& 233.798&  24.877& 232.537&  0.733
)TXT",
                R"TXT()TXT"});
}

// Level 1: rods at C and B both with direction row 2 and 3.
TEST_F(RodsAndVibrationGoldenTest, TwoRodPlate) {
  // The answer follows from moments about the pin A and from the plate turning as a rigid body.
  // Rod 1 has the arm 6·0.6 = 3.6 m and rod 2 the arm 8·0.6 = 4.8 m. Forces go as arm over length,
  // so S1/S2 = (3.6/4.8)·(3/5) = 0.45 = 90/200. Balance: 3.6·90 + 4.8·200 + 156 = 1440 = 240·6,
  // with P acting at B, 6 m from A. A change to a length, an angle or a load in the picture has to
  // keep both relations in step with the row.
  ExpectGolden(2, 23, 1, {2, 3, 4, 2, 3, 2, 4},
               {R"TXT( Шарнирно закрепленная пластина удерживается в равновесии двумя стержнями  одинаковой жесткости. Длины стержней $l_1$ и $l_2$. На пластину действует момент $m$ и вертикальная сила $P$. Найти усилия в стержнях (растягивающие усилия положительны).\\ \noindent
)TXT",
                R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
 \ru\No &\mc{$S_1$}&\mc{$S_2$}\\ \hline
)TXT",
                R"TXT()TXT",
                R"TXT(\noindent\begin{picture}(100,100)(-40,-20)%
\OliveGreen{\spe%
\mt{15}{0}\pp{45}{0}\mt{45}{0}\pp{45}{40}\mt{45}{40}\pp{15}{40}\mt{15}{40}\pp{15}{0}}\spe%
\BrickRed{\put(45,0){\CR}}\BrickRed{\put(15,40){\CR}}\put(15,0){\usebox{\hing}}\put(0,60){\usebox{\uphing}}\put(65,15){\usebox{\uphing}}\mt{6}{52}\pp{6.56}{52.45}\pp{7.08}{52.94}\pp{7.56}{53.46}\pp{8.01}{54.01}%
\pp{8.42}{54.6}\pp{8.78}{55.21}\pp{9.1}{55.85}\pp{9.37}{56.51}%
\pp{9.6}{57.19}\pp{9.77}{57.88}\pp{9.9}{58.58}\pp{9.97}{59.29}%
\pp{10}{60}\put(10.13,50.69){\scriptsize \Brown{$\beta$}}
\mt{0}{60}\pp{12}{60}\put(1.5,48){\scriptsize \Brown{2}}
\mt{53}{15}\pp{53.03}{14.14}\pp{53.12}{13.29}\pp{53.28}{12.44}\pp{53.49}{11.61}%
\pp{53.76}{10.8}\pp{54.09}{10}\pp{54.47}{9.24}\pp{54.91}{8.5}%
\pp{55.4}{7.8}\put(46.27,8.75){\scriptsize \Brown{$\alpha$}}
\mt{65}{15}\pp{51}{15}\put(59,3.5){\scriptsize \Brown{1}}
\special{em:linewidth0.6pt}%
\mt{14.1}{41.2}\pp{0.9}{58.8}\mt{46.2}{0.9}\pp{63.8}{14.1}\spe%
\put(30,20){\usebox{\vmomentp}}\Red{\put(45,57){\thicklines\vector(0,-1){17}}}%
\put(34,8){\scriptsize \Brown{$m$}}
\put(49,48){\scriptsize \Brown{$P$}}
\put(6,-3){\scriptsize \Brown{$A$}}
\put(48,-3){\scriptsize \Brown{$B$}}
\put(6,37){\scriptsize \Brown{$C$}}
\end{picture}
\par {\small $P=240$~Н, $m=156$~Н$\cdot$м,  
$AB=6$~м, \\ $AC=8$~м, $\cos\alpha=\sin\beta=0.8$, 
$l_2=(3/5)l_1$.}
)TXT",
                R"TXT(7&90&200
)TXT",
                R"TXT()TXT"});
}

// Above level 1: four rods from ring places 3, 7, 11 and 3.
TEST_F(RodsAndVibrationGoldenTest, FourRodPlate) {
  // Four unknown forces against three equations of equilibrium leave one compatibility equation,
  // and that is what the extra table prints. Putting the row 4.017, -0.740, -4.371, 1.647 into it
  // leaves about 0.3 against terms of up to 2700, which is rounding of the printed forces. The
  // vertical parts of rods 1, 3 and 4 are 2.937 + 1.535 + 1.529 = 6.0, the weight P; rod 2 is
  // horizontal and adds none. Rods 1 and 4 share the support at (0,50), so its symbol appears
  // twice in the expected picture.
  ExpectGolden(2, 23, 2, {2, 3, 4, 5, 2, 3, 4},
               {R"TXT(\definecolor{gren}{rgb}{1,1,0.9} Однородная пластина весом $P$ удерживается в вертикальной плоскости четырьмя стержнями одинаковой жесткости. На пластину действует момент $m$. Размеры даны в см. Найти усилия в стержнях (растягивающие усилия положительны).\\ \noindent
)TXT",
                R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
 \ru\No &\mc{$S_1$}&\mc{$S_2$}&\mc{$S_3$}&\mc{$S_4$}\\ \hline
)TXT",
                R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No\ru & \mc{Уравнение совместности деформаций}\\\hline
)TXT",
                R"TXT(\noindent\begin{picture}(100,103)(-40,-23)%
\put(14,15){\textcolor{gren}{\rule{40\unitlength}{20\unitlength}}}\spe%
\mt{14}{15}\pp{54}{15}\pp{54}{35}\pp{14}{35}\pp{14}{15}%
\put(16.5,17){\scriptsize \Brown{4}}
\put(16.5,28){\scriptsize \Brown{1}}
\put(47.5,17){\scriptsize \Brown{3}}
\put(47.5,28){\scriptsize \Brown{2}}
\BrickRed{\put(14,35){\CR}}\BrickRed{\put(54,35){\CR}}\BrickRed{\put(54,15){\CR}}\BrickRed{\put(14,15){\CR}}\put(0,50){\usebox{\uphing}}\put(70,35){\usebox{\uphing}}\put(14,0){\usebox{\hing}}\put(0,50){\usebox{\uphing}}\special{em:linewidth0.6pt}%
\mt{12.98}{36.1}\pp{1.02}{48.9}\mt{55.5}{35}\pp{68.5}{35}\mt{52.6}{14.47}\pp{15.4}{0.53}\mt{13.44}{16.4}\pp{0.56}{48.6}\spe%
%RAZMeR%begin%
\mt{0}{-21}\pp{70}{-21}\mt{0}{-21}\pp{0}{-19}\mt{14}{-21}\pp{14}{-19}\mt{54}{-21}\pp{54}{-19}\mt{70}{-21}\pp{70}{-19}\put(5,-19){\scriptsize 14}\put(32,-19){\scriptsize 40}\put(60,-19){\scriptsize 16}%RAZMeR Vert %begin%
\mt{97}{0}\pp{97}{50}\mt{96}{0}\pp{98}{0}\mt{96}{15}\pp{98}{15}\mt{96}{35}\pp{98}{35}\mt{96}{50}\pp{98}{50}\put(98,5.5){\scriptsize 15}\put(98,23){\scriptsize 20}\put(98,40.5){\scriptsize 15}%RAZMeR End%
\put(34,26){\usebox{\vmoment}}\put(30.6,24.3){\scriptsize \Brown{$m$}}
\end{picture}
\par {\small $P=6$~Н, 
$m=0.11$~Н$\cdot$м.} 
)TXT",
                R"TXT(7
& 4.017 
&-0.740 
&-4.371 
& 1.647 
)TXT",
                R"TXT(7&
$-677.835S_1-299.641S_2-231.976S_3+903.117S_4=0$ 
)TXT"});
}

// Three rods, the load of -15 kN pointing left.
TEST_F(RodsAndVibrationGoldenTest, InclinedBeamOnTheMechanicsTab) {
  // The sign of the load shows only in the arrow, \vector(-1,0); the caption prints the size, 15
  // kN. In the picture's dimensions the load has the arm 19 about the pin, so its moment is 285.
  // The rods answer with 39.25·(-4.881) - 13.92·1.219 + 34.05·(-2.245), about -285. Each force is
  // also proportional to its arm over its rod's length, since the beam turns as a rigid body and
  // EA is the same throughout. Index pairs such as 1, 4 name the joints at the two ends of a rod.
  ExpectGolden(2, 7, 1, {5, 14, 3, 2, 6, 4, 7},
               {R"TXT(\tabcolsep=1ptОпределить усилия в стержнях статически неопределимой конструкции (растягивающие усилия положительны). Жесткость $EA$ всех стержней одинакова. \vskip2mm\noindent 
)TXT",
                R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No & \mc{кН} \\\hline
)TXT",
                R"TXT()TXT",
                R"TXT(\noindent\begin{picture}(100,120)(-40,-25)%
\OliveGreen{\speh%
\mt{-2}{21.11}\pp{130.87}{49.16}\mt{130.87}{49.16}\pp{130.04}{53.07}\mt{130.04}{53.07}\pp{-2.83}{25.02}\mt{-2.83}{25.02}\pp{-2}{21.11}}\spe%
\put(0,23.11){\usebox{\hing}}\special{em:linewidth0.6pt}%
\Red{\BrickRed{\put(65,36.83){\CR}}\put(71,24.83){\it\scriptsize 1}\BrickRed{\put(93.89,42.93){\CR}}\put(99.89,30.93){\it\scriptsize 2}\BrickRed{\put(0,75.11){\CR}}\put(4,76.11){\it\scriptsize 3}\Blue{\mt{-1}{76.11}\pp{-4}{84.11}\mt{1}{76.11}\pp{4}{84.11}}\BrickRed{\put(28.89,75.11){\CR}}\put(32.89,76.11){\it\scriptsize 4}\Blue{\mt{27.89}{76.11}\pp{24.89}{84.11}\mt{29.89}{76.11}\pp{32.89}{84.11}}\BrickRed{\put(0,0){\CR}}\put(4,-6){\it\scriptsize 5}\Blue{\mt{-1}{-1}\pp{-4}{-9}\mt{1}{-1}\pp{4}{-9}}}\spehh%
\mt{29.92}{74.02}\pp{63.97}{37.92}\mt{1.3}{0.74}\pp{63.7}{36.1}\mt{1.42}{74.62}\pp{92.47}{43.42}\spe%
\Red{\put(149,50.56){\thicklines\vector(-1,0){18}}}%
\put(137,53.56){\scriptsize \Brown{$P$}}
\put(-5,84.11){\strichu{70}}
\mt{-22}{23.11}\pp{-20}{23.11}\mt{-22}{75.11}\pp{-20}{75.11}\mt{-21}{23.11}\pp{-21}{75.11}\put(-19,46.11){\scriptsize 36}\put(-5,-9){\strichd{70}}
\mt{-22}{23.11}\pp{-20}{23.11}\mt{-22}{0}\pp{-20}{0}\mt{-21}{23.11}\pp{-21}{0}\put(-19,8.56){\scriptsize 16}\mt{0}{-24}\pp{130}{-24}\mt{0}{-24}\pp{0}{-22}\mt{28.89}{-24}\pp{28.89}{-22}\mt{65}{-24}\pp{65}{-22}\mt{93.89}{-24}\pp{93.89}{-22}\mt{130}{-24}\pp{130}{-22}\put(12.44,-22){\scriptsize 20}\put(44.94,-22){\scriptsize 25}\put(77.44,-22){\scriptsize 20}\put(109.94,-22){\scriptsize 25}\mt{153}{23.11}\pp{155}{23.11}\mt{153}{50.56}\pp{155}{50.56}\mt{154}{23.11}\pp{154}{50.56}\put(156,33.83){\scriptsize 19}\end{picture}
\vskip1mm{\small $P=15$~кН.}
)TXT",
                R"TXT( 7&
 $ S_{1, 4}=  -4.881 $,
 $ S_{1, 5}=   1.219 $,
 $ S_{2, 3}=  -2.245 $
)TXT",
                R"TXT()TXT"});
}

// The same structure under the random load 15, 14, 12, 9.
TEST_F(RodsAndVibrationGoldenTest, InclinedBeamOnTheLogicTab) {
  // The parameters equal those of the previous test, so the forces at P1 = 15 in the extra table
  // repeat its answers, -4.881, 1.219 and -2.245. Everything else scales with the load. Its mean
  // is 0.1·15+0.3·14+0.4·12+0.2·9 = 12.3, its second moment 155.1 and its variance 155.1-12.3² =
  // 3.81. For rod 1-4 the factor is -4.881/15 = -0.3254, giving the mean -4.002, the variance
  // 0.3254²·3.81 = 0.403 and α2 = 0.3254²·155.1 = 16.420. A change in the beam's answers must be
  // carried into both tests.
  ExpectGolden(9, 16, 1, {5, 14, 3, 2, 6, 4, 7},
               {R"TXT(\tabcolsep=1ptДан ряд $p=[0.1,\ 0.3,\ 0.4,\ 0.2]$ распределения дискретной случайной величины силы $P_i, i=1,...,4$, приложенной к балке.  Найти математические ожидания и дисперсии усилий в стержнях (растягивающие усилия положительны). Жесткость $EA$ всех стержней одинакова. \\[8pt]\noindent)TXT",
                R"TXT(\small\tabcolsep=2pt
\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No & Стержень & $m$, кН & $D$, кН$^2$ & $\alpha_2$, кН$^2$ & Стержень & $m$, кН & $D$, кН$^2$ & $\alpha_2$, кН$^2$ & Стержень & $m$, кН & $D$, кН$^2$ & $\alpha_2$, кН$^2$\\\hline
)TXT",
                R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No & \mc{$S$ при $P_1$, кН} & \mc{$S$ при $P_1$, кН} & \mc{$S$ при $P_1$, кН}\\\hline
)TXT",
                R"TXT($P=[15
,14
,12
,9
]$~кН.\\[3pt]\noindent\begin{picture}(100,120)(-40,-25)%
\OliveGreen{\speh%
\mt{-2}{21.11}\pp{130.87}{49.16}\mt{130.87}{49.16}\pp{130.04}{53.07}\mt{130.04}{53.07}\pp{-2.83}{25.02}\mt{-2.83}{25.02}\pp{-2}{21.11}}\spe%
\put(0,23.11){\usebox{\hing}}\special{em:linewidth0.6pt}%
\Red{\BrickRed{\put(65,36.83){\CR}}\put(71,24.83){\it\scriptsize 1}\BrickRed{\put(93.89,42.93){\CR}}\put(99.89,30.93){\it\scriptsize 2}\BrickRed{\put(0,75.11){\CR}}\put(4,76.11){\it\scriptsize 3}\Blue{\mt{-1}{76.11}\pp{-4}{84.11}\mt{1}{76.11}\pp{4}{84.11}}\BrickRed{\put(28.89,75.11){\CR}}\put(32.89,76.11){\it\scriptsize 4}\Blue{\mt{27.89}{76.11}\pp{24.89}{84.11}\mt{29.89}{76.11}\pp{32.89}{84.11}}\BrickRed{\put(0,0){\CR}}\put(4,-6){\it\scriptsize 5}\Blue{\mt{-1}{-1}\pp{-4}{-9}\mt{1}{-1}\pp{4}{-9}}}\spehh%
\mt{29.92}{74.02}\pp{63.97}{37.92}\mt{1.3}{0.74}\pp{63.7}{36.1}\mt{1.42}{74.62}\pp{92.47}{43.42}\spe%
\Red{\put(149,50.56){\thicklines\vector(-1,0){18}}}%
\put(137,53.56){\scriptsize \Brown{$P$}}
\put(-5,84.11){\strichu{70}}
\mt{-22}{23.11}\pp{-20}{23.11}\mt{-22}{75.11}\pp{-20}{75.11}\mt{-21}{23.11}\pp{-21}{75.11}\put(-19,46.11){\scriptsize 36}\put(-5,-9){\strichd{70}}
\mt{-22}{23.11}\pp{-20}{23.11}\mt{-22}{0}\pp{-20}{0}\mt{-21}{23.11}\pp{-21}{0}\put(-19,8.56){\scriptsize 16}\mt{0}{-24}\pp{130}{-24}\mt{0}{-24}\pp{0}{-22}\mt{28.89}{-24}\pp{28.89}{-22}\mt{65}{-24}\pp{65}{-22}\mt{93.89}{-24}\pp{93.89}{-22}\mt{130}{-24}\pp{130}{-22}\put(12.44,-22){\scriptsize 20}\put(44.94,-22){\scriptsize 25}\put(77.44,-22){\scriptsize 20}\put(109.94,-22){\scriptsize 25}\mt{153}{23.11}\pp{155}{23.11}\mt{153}{50.56}\pp{155}{50.56}\mt{154}{23.11}\pp{154}{50.56}\put(156,33.83){\scriptsize 19}\end{picture}
)TXT",
                R"TXT( 7&
$S_{1-4}$&  -4.002&   0.403&  16.420&
$S_{1-5}$&   1.000&   0.025&   1.025&
$S_{2-3}$&  -1.841&   0.085&   3.475
)TXT",
                R"TXT( 7&  -4.881
&   1.219
&  -2.245
)TXT"});
}

// Axes x, y, z, x; G along -x, P along +y; the card with its diagrams.
TEST_F(RodsAndVibrationGoldenTest, BentSpatialRod) {
  // The answer head is empty because the answer is a drawn card, and the numbers go to the extra
  // table. Each Δ is the part of the end's displacement due to one segment. For segment 4,
  // 2000·1³/(3·9.8e5) m = 0.068 cm; segment 3 adds bending 0.544 and torsion 0.526, giving 1.071.
  // The printed parts add to 3.993 while the sum reads 3.992, as rounding comes after summing. The
  // rotation is (4000+8000)/9.8e5 + 8000/7.6e5 = 0.02277, negative about x. Neighbouring literals
  // without a comma form one string, so a stray comma would shift the fields.
  ExpectGolden(2, 26, 1, {3, 4, 2, 1, 2, 2, 3},
               {R"TXT(\newsavebox{\zadelkast}\sbox{\zadelkast}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.4pt}%
\put(5,25){\bezier{15}(0,0)(5,1)(10,0)\bezier{15}(10,0)(15,-2)(20,0)}\mt{0}{0}\pp{20}{0}\pp{20}{20}\pp{0}{20}\pp{5}{25}\mt{0}{0}\pp{0}{20}\mt{20}{20}\pp{25}{25}\mt{20}{0}\pp{25}{5}\put(10,11){\vector(1,0){30}}
\put(10,11){\vector(0,1){30}}
\put(10,11){\vector(-1,-1){15}}
\put(-7,0){\scriptsize \Brown{$x$}}
\put(38,14){\scriptsize \Brown{$y$}}
\put(11,40){\scriptsize \Brown{$z$}}
\put(25,5){\bezier{18}(0,0)(-1,5)(0,10)\bezier{18}(0,10)(1,15)(0,20)}\end{picture}}
\newsavebox{\prstrama}
 Участки изогнутого стержня параллельны осям координат.  К стержню приложены силы $G$ и $P$.  Построить эпюры изгибающих и крутящих моментов. Определить перемещения конца стержня (в см) по направлению действия силы $P$,  пренебрегая весом стержня и влиянием нормальных и перерезывающих сил.  Найти угол поворота концевого сечения относительно оси участка 4 (положительным считать поворот против хода часовой стрелки, если смотреть с конца той из осей $x$, $y$, $z$, которой параллелен участок 4). Принять жесткость на изгиб  $EJ_x=EJ_y=9.8\cdot10^5$~Н$\cdot$м$^2$, на кручение $EJ_0=7.6\cdot10^5$~Н$\cdot$м$^2$.\vskip2mm\noindent 
)TXT",
                R"TXT()TXT",
                R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|}\hline 
\No\ru &$\Delta_{1-2}$&$\Delta_{2-3}$&$\Delta_{3-4}$&$\Delta_{4-5}$&$\sum\Delta$&$\Delta\varphi\cdot10^2$ \\\hline)TXT",
                R"TXT(\noindent\begin{picture}(100,110)(-9,0)%
\put(95,47.06){\usebox{\zadelkast}}\OliveGreen{\special{em:linewidth1.5pt}%
\mt{105}{59.06}\pp{65.63}{19.69}\put(86.76,33.23){\scriptsize 1}\pp{19.69}{19.69}\put(42.66,21.69){\scriptsize 2}\pp{19.69}{72.19}\put(21.69,45.94){\scriptsize 3}\pp{0}{52.5}\put(11.3,56.2){\scriptsize 4}}\put(105,58.06){\vector(-1,-1){15}}
\Red{\put(0,52.5){\thicklines\vector(1,0){14}}}%
\put(7,46.5){\scriptsize \Brown{$P$}}
\Red{\put(19.69,19.69){\thicklines\vector(1,1){20}}}%
\put(29.69,40.69){\scriptsize \Brown{{\small $G$}}}
\end{picture}
\hfill\parbox[b]{60pt}{ $L_{1}=2$~м,\\ )TXT"
                R"TXT(
 $L_{2}=2$~м,\\ )TXT"
                R"TXT(
 $L_{3}=2$~м,\\ )TXT"
                R"TXT(
 $L_{4}=1$~м,\\ )TXT"
                R"TXT(
 $P=2$~кН,\\ )TXT"
                R"TXT(
 $G=3$~кН.\\\rule{0pt}{15pt}} 
)TXT",
                R"TXT(\savebox{\prstrama}{\put(19.69,19.69){\Red{\vector(1,1){20}}}
\special{em:linewidth0.9pt}%
\mt{105}{59.06}\pp{65.63}{19.69}\pp{19.69}{19.69}\pp{19.69}{72.19}\pp{0}{52.5}\special{em:linewidth0.2pt}%
\put(0,52.5){\Red{\vector(1,0){15}}}
} \noindent\fbox{\parbox{380pt}{{\bf 7.} \\ \noindent\begin{picture}(155,110)(-30,-10)%
\usebox{\prstrama}%
\Blue{%
\mt{105}{59.06}\pp{105}{59.06}
\mt{101.97}{56.03}\pp{101.05}{56.03}
\mt{98.94}{53}\pp{97.1}{53}
\mt{95.91}{49.98}\pp{93.14}{49.98}
\mt{92.88}{46.95}\pp{89.2}{46.95}
\mt{89.86}{43.92}\pp{85.24}{43.92}
\mt{86.83}{40.89}\pp{81.29}{40.89}
\mt{83.8}{37.86}\pp{77.34}{37.86}
\mt{80.77}{34.83}\pp{73.38}{34.83}
\mt{77.74}{31.8}\pp{69.43}{31.8}
\mt{74.71}{28.77}\pp{65.48}{28.77}
\mt{71.68}{25.75}\pp{61.53}{25.75}
\mt{68.65}{22.72}\pp{57.58}{22.72}
\mt{65.63}{19.69}\pp{53.63}{19.69}
}\Brown{%
\mt{105}{59.06}\pp{105}{59.06}\pp{53.63}{19.69}\pp{65.63}{19.69}}%
\Blue{%
\mt{65.63}{19.69}\pp{65.63}{31.69}
\mt{62.56}{19.69}\pp{62.56}{31.69}
\mt{59.5}{19.69}\pp{59.5}{31.69}
\mt{56.44}{19.69}\pp{56.44}{31.69}
\mt{53.38}{19.69}\pp{53.38}{31.69}
\mt{50.31}{19.69}\pp{50.31}{31.69}
\mt{47.25}{19.69}\pp{47.25}{31.69}
\mt{44.19}{19.69}\pp{44.19}{31.69}
\mt{41.13}{19.69}\pp{41.13}{31.69}
\mt{38.06}{19.69}\pp{38.06}{31.69}
\mt{35}{19.69}\pp{35}{31.69}
\mt{31.94}{19.69}\pp{31.94}{31.69}
\mt{28.88}{19.69}\pp{28.88}{31.69}
\mt{25.81}{19.69}\pp{25.81}{31.69}
\mt{22.75}{19.69}\pp{22.75}{31.69}
\mt{19.69}{19.69}\pp{19.69}{31.69}
}\Brown{%
\mt{65.63}{19.69}\pp{65.63}{31.69}\pp{19.69}{31.69}\pp{19.69}{19.69}}%
\Blue{%
\mt{65.63}{19.69}\pp{77.63}{31.69}
\mt{62.56}{19.69}\pp{73.36}{30.49}
\mt{59.5}{19.69}\pp{69.1}{29.29}
\mt{56.44}{19.69}\pp{64.84}{28.09}
\mt{53.38}{19.69}\pp{60.58}{26.89}
\mt{50.31}{19.69}\pp{56.31}{25.69}
\mt{47.25}{19.69}\pp{52.05}{24.49}
\mt{44.19}{19.69}\pp{47.79}{23.29}
\mt{41.13}{19.69}\pp{43.52}{22.09}
\mt{38.06}{19.69}\pp{39.26}{20.89}
\mt{35}{19.69}\pp{35}{19.69}
\mt{31.94}{19.69}\pp{30.74}{18.49}
\mt{28.88}{19.69}\pp{26.47}{17.29}
\mt{25.81}{19.69}\pp{22.21}{16.09}
\mt{22.75}{19.69}\pp{17.95}{14.89}
\mt{19.69}{19.69}\pp{13.69}{13.69}
}\Brown{%
\mt{65.63}{19.69}\pp{77.63}{31.69}\pp{13.69}{13.69}\pp{19.69}{19.69}}%
\Blue{%
\mt{19.69}{19.69}\pp{31.69}{19.69}
\mt{19.69}{22.6}\pp{31.02}{22.6}
\mt{19.69}{25.52}\pp{30.35}{25.52}
\mt{19.69}{28.44}\pp{29.69}{28.44}
\mt{19.69}{31.35}\pp{29.02}{31.35}
\mt{19.69}{34.27}\pp{28.35}{34.27}
\mt{19.69}{37.19}\pp{27.69}{37.19}
\mt{19.69}{40.1}\pp{27.02}{40.1}
\mt{19.69}{43.02}\pp{26.35}{43.02}
\mt{19.69}{45.94}\pp{25.69}{45.94}
\mt{19.69}{48.85}\pp{25.02}{48.85}
\mt{19.69}{51.77}\pp{24.35}{51.77}
\mt{19.69}{54.69}\pp{23.69}{54.69}
\mt{19.69}{57.6}\pp{23.02}{57.6}
\mt{19.69}{60.52}\pp{22.35}{60.52}
\mt{19.69}{63.44}\pp{21.69}{63.44}
\mt{19.69}{66.35}\pp{21.02}{66.35}
\mt{19.69}{69.27}\pp{20.35}{69.27}
\mt{19.69}{72.19}\pp{19.69}{72.19}
}\Brown{%
\mt{19.69}{19.69}\pp{31.69}{19.69}\pp{19.69}{72.19}\pp{19.69}{72.19}}%
\Blue{%
\mt{19.69}{72.19}\pp{25.69}{72.19}
\mt{16.88}{69.38}\pp{22.02}{69.38}
\mt{14.06}{66.56}\pp{18.35}{66.56}
\mt{11.25}{63.75}\pp{14.68}{63.75}
\mt{8.44}{60.94}\pp{11}{60.94}
\mt{5.63}{58.13}\pp{7.34}{58.13}
\mt{2.81}{55.31}\pp{3.67}{55.31}
\mt{0}{52.5}\pp{0}{52.5}
}\Brown{%
\mt{19.69}{72.19}\pp{25.69}{72.19}\pp{0}{52.5}\pp{0}{52.5}}%
\put(29.69,40.69){\small $G$}\put(7,41.51){\small $P$}\Blue{\put(42.49,1.5){\scriptsize 4}\mt{53.63}{19.69}\pp{46.73}{6.65}
}\Blue{\put(61.38,33.4){\scriptsize 4}}\Blue{\put(-4.74,42){\scriptsize 4}\mt{19.69}{31.69}\pp{-0.5}{42}
}\Blue{\put(71.27,38.56){\scriptsize 4}}\Blue{\put(13.69,6.82){\scriptsize 2}}\Blue{\put(40.72,10.67){\scriptsize 4}\mt{31.69}{19.69}\pp{40.72}{15.82}
}\Blue{\put(26.75,72.19){\scriptsize 2}}\put(120,64.06){\large$M_{\mbox{\scriptsize изг}}$}\end{picture}\noindent\begin{picture}(100,110)(-30,-10)%
\usebox{\prstrama}%
\Blue{%
\mt{105}{59.06}\pp{93}{59.06}
\mt{101.97}{56.03}\pp{89.97}{56.03}
\mt{98.94}{53}\pp{86.94}{53}
\mt{95.91}{49.98}\pp{83.91}{49.98}
\mt{92.88}{46.95}\pp{80.88}{46.95}
\mt{89.86}{43.92}\pp{77.86}{43.92}
\mt{86.83}{40.89}\pp{74.83}{40.89}
\mt{83.8}{37.86}\pp{71.8}{37.86}
\mt{80.77}{34.83}\pp{68.77}{34.83}
\mt{77.74}{31.8}\pp{65.74}{31.8}
\mt{74.71}{28.77}\pp{62.71}{28.77}
\mt{71.68}{25.75}\pp{59.68}{25.75}
\mt{68.65}{22.72}\pp{56.65}{22.72}
\mt{65.63}{19.69}\pp{53.63}{19.69}
}\Brown{\mt{105}{59.06}\pp{93}{59.06}\pp{53.63}{19.69}\pp{65.63}{19.69}}\OliveGreen{%
\mt{19.69}{19.69}\pp{25.69}{19.69}
\mt{19.69}{22.6}\pp{25.69}{22.6}
\mt{19.69}{25.52}\pp{25.69}{25.52}
\mt{19.69}{28.44}\pp{25.69}{28.44}
\mt{19.69}{31.35}\pp{25.69}{31.35}
\mt{19.69}{34.27}\pp{25.69}{34.27}
\mt{19.69}{37.19}\pp{25.69}{37.19}
\mt{19.69}{40.1}\pp{25.69}{40.1}
\mt{19.69}{43.02}\pp{25.69}{43.02}
\mt{19.69}{45.94}\pp{25.69}{45.94}
\mt{19.69}{48.85}\pp{25.69}{48.85}
\mt{19.69}{51.77}\pp{25.69}{51.77}
\mt{19.69}{54.69}\pp{25.69}{54.69}
\mt{19.69}{57.6}\pp{25.69}{57.6}
\mt{19.69}{60.52}\pp{25.69}{60.52}
\mt{19.69}{63.44}\pp{25.69}{63.44}
\mt{19.69}{66.35}\pp{25.69}{66.35}
\mt{19.69}{69.27}\pp{25.69}{69.27}
\mt{19.69}{72.19}\pp{25.69}{72.19}
}\Brown{\mt{19.69}{19.69}\pp{25.69}{19.69}\pp{25.69}{72.19}\pp{19.69}{72.19}}\put(29.69,40.69){\small $G$}\put(7,41.51){\small $P$}\Blue{\put(63.78,39.38){\scriptsize -4}}\OliveGreen{\put(29.69,55.94){\scriptsize -2}}\put(106,64.06){\large$M_{\mbox{\scriptsize кр}}$}\end{picture}}}\\)TXT"
                " \n",
                R"TXT(7
 &  1.425
 &  1.429
 &  1.071
 &  0.068
 &  3.992 & -2.277
)TXT"});
}

}  // namespace
