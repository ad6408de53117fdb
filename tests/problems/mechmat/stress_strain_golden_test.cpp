// Golden texts of each problem type's head and one variant for fixed parameters.
#include <gtest/gtest.h>

#include "tests/problems/mechmat/stress_strain_entries.h"

namespace {

// One row of the table below: the first four fields say what to run, the last four what must come
// out. Rows are filled by position, so the order of the fields matters. The four texts share one
// type, and neighbouring literals join into one; a comma lost between two texts therefore still
// compiles, moves the later texts up by one field and leaves variantAns null.
struct Golden {
  const char* name;
  // Dispatcher index, cast to byte on the way. It does not identify a row alone: 3 gives the plane
  // element at level 1 and the triangular plate at level 2.
  int problem;
  // Handed to Head, which stores it in the global Level. Variant has no such argument and runs
  // under the level that the head left behind.
  int level;
  // Read from p[1] to p[7]. Variant casts the first six to byte but not the seventh, so the first
  // six must lie within 0 to 255. They are not the printed quantities: {5, 3, 7, 2, 4, 6, 9} in
  // the standing bar's row leads to P1 = 77 kN, F1 = 26 cm² and l1 = 3 m, and its leading 5 puts
  // the bar on its base.
  ParamArray p;
  const char* headMain;
  // Opens the answer table with its column headings and leaves the tabular environment open, so
  // that variant rows can follow. The headings must agree in order with the values in variantAns:
  // the beam lists R_A, R_B and EIΔ, and its row gives 9, 15 and 40.
  const char* headAns;
  // Figure and given data of one variant. Coordinates follow from the data, so one changed length
  // moves many numbers at once: the standing bar has sections of 3, 2 and 3 m drawn to a height of
  // 75, which puts the joints at 75·3/8 = 28.125 and 75·5/8 = 46.875, printed as 28.13 and 46.88.
  const char* variantMain;
  // Answer row, starting with variant number 1. Blanks and line ends belong to the text: the
  // beam's row ends in a space with no line break. Its values can be checked by hand. With P = 24
  // in the middle of a 4 m span and M = 12 at A, R_B = (24·2 + 12)/4 = 15 and R_A = 24 - 15 = 9;
  // the turn at A is 24·4²/16 + 12·4/3 = 24 + 16 = 40.
  const char* variantAns;
};

// No two rows share both problem and level. Line breaks in the output come from \n alone; the
// places where a literal is split between source lines mean nothing and may fall inside a TeX
// command. In the first row E1 = 1, E2 = 2, η1 = 1 and η2 = 2 give both parallel branches η/E = 1,
// so the second-order terms drop out and the equation becomes σ̇ + σ = 3ε̇, hence the answers 0,
// 1, 1, 0, 3, 0.
const Golden kGoldens[] = {
    {"rheological model 1", 2, 1, MakeParamArray(1, 2, 1, 2, 1, 1, 1),
     "\\newsavebox{\\pruz}\\sbox{\\pruz}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\mt{0}{0}\\pp{-4}{-2}\\special{em:linewidth0.8pt}%\n"
     "\\pp{4}{-4}\\spe%\n"
     "\\pp{-4}{-6}\\special{em:linewidth0.8pt}%\n"
     "\\pp{4}{-8}\\spe%\n"
     "\\pp{-4}{-10}\\special{em:linewidth0.8pt}%\n"
     "\\pp{4}{-12}\\spe%\n"
     "\\pp{-4}{-14}\\special{em:linewidth0.8pt}%\n"
     "\\pp{4}{-16}\\spe%\n"
     "\\pp{0}{-18}\\end{picture}}\n"
     "\\newsavebox{\\pors}\\sbox{\\pors}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\mt{0}{0}\\pp{0}{5}\\special{em:linewidth0.3pt}%\n"
     "\\mt{-7}{12.5}\\pp{-7}{5}\\pp{7}{5}\\pp{7}{12.5}\\spe%\n"
     "\\mt{0}{18}\\pp{0}{10}\\OliveGreen{\\speh%\n"
     "\\mt{-6}{7}\\pp{6}{7}\\mt{6}{7}\\pp{6}{10}\\mt{6}{10}\\pp{-6}{10}\\mt{-6}{10}\\pp{-6}{7}}"
     "\\spe%\n"
     "\\end{picture}}\n"
     "Вывести определяющее уравнение среды.\\vskip1mm\n"
     "{\\small Модули упругости и коэффициенты вязкости даны в безразмерном виде.\n"
     " В ответах приведены коэффициенты уравнения} \n"
     "$$A_2\\ddot\\sigma+A_1\\dot\\sigma+A_0\\sigma=B_2\\ddot\\varepsilon+B_1\\dot\\varepsilon+B_"
     "0\\varepsilon.$$\n",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n"
     " &$A_2$&$A_1$&$A_0$&$B_2$&$B_1$&$B_0$\\\\\\hline\n",
     "\\par\\noindent\\begin{picture}(100,65)(-60,-5)%\n"
     "\\put(0,53){\\circle*{ 2}}\\put(0,5){\\circle*{ "
     "2}}\\mt{0}{0}\\pp{0}{5}\\mt{-20}{12}\\pp{-20}{5}\\pp{20}{5}\\pp{20}{12}\\put(-20,12){"
     "\\usebox{\\pors}}\\put(-37,15){\\small "
     "\\Blue{$\\eta_1$}}\\put(20,12){\\usebox{\\pors}}\\put(30,15){\\small "
     "\\Blue{$\\eta_2$}}\\put(20,48){\\usebox{\\pruz}}\\put(28,40){\\small "
     "\\Blue{$E_2$}}\\put(-20,48){\\usebox{\\pruz}}\\put(-37,40){\\small "
     "\\Blue{$E_1$}}\\mt{0}{53}\\pp{0}{58}\\mt{-20}{48}\\pp{-20}{53}\\pp{20}{53}\\pp{20}{48}\\end{"
     "picture}\n"
     "\\hskip10mm\\parbox[b]{164pt}{\n"
     "$E_1=1$,\n"
     "$E_2=2$,\n"
     "$\\eta_1=1$,\n"
     "$\\eta_2=2$.\n"
     "}\\vskip3.1mm\n",
     "1&0\n"
     "&1\n"
     "&1\n"
     "&0\n"
     "&3\n"
     "&0\n"},
    {"plane element", 3, 1, MakeParamArray(1, 1, 1, 1, 1, 1, 1),
     "\\newsavebox{\\telo}\\sbox{\\telo}{\\mt{30}{30}\\pp{30}{60}\\pp{60}{60}\\pp{60}{30}\\pp{30}{"
     "30}\\Blue{\\put(0,0){\\vector(1,0){110}}\\put(0,0){\\vector(0,1){90}}\\put(3,86){\\small$y$}"
     "\\put(107,3){\\small$x$}}}\\ \\ \\ \\  Для напряженного состояния, изображенного на рисунке, "
     "вычислить главные ($\\sigma_1$, $\\sigma_3$) и максимальные касательные напряжения "
     "$\\tau_{\\max}$;  определить положение площадок, на которые они действуют. Все напряжения "
     "даны в МПа. Касательное напряжение $\\tau_{xy}$ положительно, если на грани с нормалью $x$ "
     "оно направлено вдоль оси $y$; угол $\\alpha$ нормали главной площадки отсчитывается от оси "
     "$x$ по ходу часовой стрелки.\\vskip3mm \n",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
     "\\No\\ru   &$ \\sigma_x$&$\\sigma_y$&$\\tau_{xy}$&$\\sigma_1$&$\\sigma_3$ &$\\tau_{\\max}$ & "
     "$J_1$& $J_2$& $\\tg 2\\alpha$\\\\ \\hline\n",
     "\\noindent\\begin{picture}(140,117)(-25,-15)%\n"
     "\\spehh%\n"
     "\\put(0,0){\\usebox{\\telo}}\\thicklines\\Red{\\put(45,85){\\vector(0,-1){25}}\n"
     "\\put(45,5){\\vector(0,1){25}}\n"
     "}\\BrickRed{\\put(63,58){\\vector(0,-1){26}}\n"
     "\\put(27,32){\\vector(0,1){26}}\n"
     "\\put(58,63){\\vector(-1,0){26}}\n"
     "\\put(32,27){\\vector(1,0){26}}\n"
     "\\put(62,62){\\small 4}}\\put(89,42){\\small 0}\\put(49,79){\\small 6}\\end{picture}\n",
     " 1&      0&     -6&     -4&      2&     -8&      5&     -6&    -16&4/3\n"},
    {"triangular plate", 3, 2, MakeParamArray(1, 5, 6, 2, 3, 7, 8),
     "\\tabcolsep=2pt\\newsavebox{\\treug}\\sbox{\\treug}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\Blue{\\put(0,0){\\vector(1,0){100}}\n"
     "\\put(0,0){\\vector(0,1){80}}\n"
     "\\put(3,80){\\scriptsize \\Brown{$y$}}\n"
     "\\put(13,15){\\scriptsize \\Brown{$B$}}\n"
     "\\put(100,4){\\scriptsize \\Brown{$x$}}\n"
     "}\\end{picture}}\n"
     "Найти напряжения, показанные красными стрелками, главные напряжения (в МПа) и главные "
     "деформации пластинки. Дано: $E=1000$ МПа, $\\nu=0.3$. Нормальные напряжения положительны "
     "при растяжении, касательное напряжение $\\tau$ на грани $DF$ --- если направлено от $F$ "
     "к $D$.\\par\\noindent ",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
     " & $\\sigma_x$ & $\\sigma_y$ & $\\sigma$ &$ \\tau_{xy}$ &$ \\tau$ & $\\sigma_{max}$& "
     "$\\sigma_{min}$ & $\\varepsilon_{max}\\cdot 10^3$& $\\varepsilon_{min}\\cdot 10^3$ \\\\\\hline\n",
     "$BF=4$~см, $BD=3$~см.\\\\\n"
     "\\noindent\\begin{picture}(100,90)(-25,-5)%\n"
     "\\put(0,0){\\usebox{\\treug}}\\Blue{\\put(13,67){\\scriptsize \\Brown{$D$}}\n"
     "\\put(82,15){\\scriptsize \\Brown{$F$}}\n"
     "}\\special{em:linewidth0.8pt}%\n"
     "\\mt{20}{20}\\pp{20}{65}\\pp{80}{20}\\pp{20}{20}\\spe%\n"
     "\\put(20,42.5){\\vector(-1000,0){17}}\n"
     "\\put(50,20){\\vector(0,-1){17}}\n"
     "\\put(52,2){\\scriptsize 1}\\put(40,15){\\vector(1000,0){20}}\n"
     "\\put(15,32.5){\\vector(0,1){20}}\n"
     "\\put(41,8){\\scriptsize 1}\\put(50,42.5){\\vector(600,800){16.2}}\n"
     "\\put(64.4,65.7){\\scriptsize 3}\\put(62.5,37.5){\\vector(-800,600){22.4}}\n"
     "\\thicklines  \\Red{\\put(20,42.5){\\vector(-1000,0){17}}\n"
     "\\put(62.5,37.5){\\vector(-800,600){22.4}}\n"
     "} \\end{picture}\n",
     "1 & \n"
     "  9.222& 1.000& 3.000&-1.000&-3.667& 9.342& 0.880& 9.078&-1.923\n"},
    {"beam, all reduced by 2", 4, 1, MakeParamArray(1, 1, 2, 2, 2, 1, 4),
     "Найти прогиб $\\Delta y$ или угол поворота сечения $\\Delta\\varphi$ "
     "балки в указанной точке. Реакции опор положительны вверх, прогиб --- "
     "вниз, угол поворота --- по часовой стрелке. Реакции в ответах --- в кН, $EI\\Delta y$ --- в "
     "кН$\\cdot$м$^3$, $EI\\Delta\\varphi$ --- в кН$\\cdot$м$^2$.\\vskip2mm\\noindent \n",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n"
     "\\No\\ru & \\mc{$ R_A $}&\\mc{$ R_B $}&\\mc{$EI\\Delta$}\\\\\\hline",
     "\\noindent\\begin{picture}(100,60)(-15,-20)%\n"
     "\\Red{\\put(75,22){\\thicklines\\vector(0,-1){18}}}%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{0}{2}\\pp{150}{2}\\mt{150}{2}\\pp{150}{4}\\mt{150}{4}\\pp{0}{4}\\mt{0}{4}\\pp{0}{2}}"
     "\\spe%\n"
     "\\put(78,16){\\small "
     "\\Blue{$P$}}\\put(0,0){\\usebox{\\hing}}\\put(150,0){\\usebox{\\hingmobil}}\\spe%\n"
     "\\mt{0}{-19}\\pp{0}{-21}\\mt{75}{-19}\\pp{75}{-21}\\mt{0}{-20}\\pp{75}{-20}\\put(34.5,-18){"
     "\\scriptsize "
     "2}\\mt{75}{-19}\\pp{75}{-21}\\mt{150}{-19}\\pp{150}{-21}\\mt{75}{-20}\\pp{150}{-20}\\put(109."
     "5,-18){\\scriptsize 2}\\put(0,0){\\usebox{\\umomentm}}\\put(-14,2){\\scriptsize "
     "\\Brown{$M$}}\n"
     "\\put(-3,8){\\scriptsize \\Brown{$A$}}\n"
     "\\put(81,6){\\scriptsize \\Brown{$C$}}\n"
     "\\put(147,8){\\scriptsize \\Brown{$B$}}\n"
     "\\end{picture}\n"
     "\\vskip2mm $P=24$~кН, $M=12$~кН$\\cdot$м,\n"
     "$\\Delta\\varphi_A=?$",
     "1&9&15&40 "},
    {"stepped bar standing", 16, 1, MakeParamArray(5, 3, 7, 2, 4, 6, 9),
     "\\newsavebox{\\sosv}\\sbox{\\sosv}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\put(0,0){\\strichu{22}}\n"
     "\\end{picture}}\n"
     "\\newsavebox{\\sosn}\\sbox{\\sosn}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\put(0,0){\\strichd{22}}\n"
     "\\end{picture}}\n"
     "\\newsavebox{\\razmY}\\sbox{\\razmY}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\mt{0}{0}\\pp{2}{0}\\mt{0}{75}\\pp{2}{75}\\mt{0}{0}\\pp{0}{75}\\end{picture}}\n"
     "Найти удлинение (в мм) стального прямого призматического бруса кусочно-постоянного сечения "
     "под действием собственного веса и сил $P_1$, $P_2$, $P_3$, приложенных к сечениям бруса.  "
     "Построить эпюры продольных сил, нормальных напряжений и относительных удлинений. Модуль "
     "упругости материала $E=2\\cdot 10^5$~МПа, объемный вес $\\gamma = 78$~кН/м$^3$.\\\\ "
     "\\noindent\n",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
     "\\No\\ru & \\mc{$ \\delta_1$}& \\mc{$ \\delta_2 $}&\\mc{$ \\delta_3 $}& "
     "\\mc{$\\delta$}\\\\\\hline",
     "\\noindent\\begin{picture}(160,88)(-10,-5)%\n"
     "\\put(0,0){\\usebox{\\sosn}}\\OliveGreen{\\speh%\n"
     "\\mt{9.5}{0}\\pp{35.5}{0}\\mt{35.5}{0}\\pp{35.5}{28.13}\\mt{35.5}{28.13}\\pp{9.5}{28.13}"
     "\\mt{9.5}{28.13}\\pp{9.5}{0}}\\spe%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{8.5}{28.13}\\pp{36.5}{28.13}\\mt{36.5}{28.13}\\pp{36.5}{46.88}\\mt{36.5}{46.88}"
     "\\pp{8.5}{46.88}\\mt{8.5}{46.88}\\pp{8.5}{28.13}}\\spe%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{7}{46.88}\\pp{38}{46.88}\\mt{38}{46.88}\\pp{38}{75}\\mt{38}{75}\\pp{7}{75}\\mt{7}{75}"
     "\\pp{7}{46.88}}\\spe%\n"
     "{\\thicklines\\Red{\\put(22.5,8.13){\\vector(0,1){20}}\n"
     "\\put(22.5,46.88){\\vector(0,-1){13.75}}\n"
     "\\put(22.5,55){\\vector(0,1){20}}\n"
     "}}\n"
     "\\put(50,0){\\usebox{\\razmY}}\\mt{50}{28.13}\\pp{52}{28.13}\\mt{50}{46.88}\\pp{52}{46.88}"
     "\\put(52,11.06){\\small \\Blue{$l_1$}}\\put(-12,11.06){\\small \\Blue{$F_1$}}"
     "\\put(52,34.5){\\small \\Blue{$l_2$}}\\put(-12,34.5){\\small \\Blue{$F_2$}}"
     "\\put(52,57.94){\\small \\Blue{$l_3$}}\\put(-12,57.94){\\small \\Blue{$F_3$}}"
     "\\put(25.25,15.13){\\scriptsize \\Brown{$P_1$}}\n"
     "\\put(25.5,37){\\scriptsize \\Brown{$P_2$}}\n"
     "\\put(25.5,62){\\scriptsize \\Brown{$P_3$}}\n"
     "\\end{picture}\n"
     "\\\\\\noindent\\parbox{129pt}{\\small \n"
     "$P_1=77$~кН, \n"
     "$P_2=54$~кН, \n"
     "$P_3=44$~кН, \n"
     "$F_1=26$~см$^2$, \n"
     "$F_2=28$~см$^2$, \n"
     "$F_3=31$~см$^2$, \n"
     "$l_1=3$~м, \n"
     "$l_2=2$~м, \n"
     "$l_3=3$~м.}\n",
     "1& 0.378&-0.039& 0.211& 0.550\n"},
    {"bar between walls", 17, 1, MakeParamArray(3, 8, 2, 6, 1, 9, 4),
     "\\newsavebox{\\razmY}\\sbox{\\razmY}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\mt{0}{-14}\\pp{0}{-12}\\mt{120}{-14}\\pp{120}{-12}\\mt{0}{-14}\\pp{120}{-14}"
     "\\put(0,0){\\strichl{22}}\n"
     "\\put(120,0){\\strichr{22}}\n"
     "\\end{picture}}\n"
     "Найти реакции опор стального прямого призматического бруса "
     "кусочно-постоянного сечения, закрепленного по концам.  К брусу "
     "приложены силы $P_1$, $P_2$.  Построить эпюры продольных сил, "
     "нормальных напряжений, относительных удлинений и горизонтальных "
     "смещений $\\Delta x_i, \\ i=1,2$. Модуль упругости материала $E=2\\cdot "
     "10^5$~МПа. Реакция $R_A$ левой опоры положительна, если она направлена "
     "влево (растягивает первый участок); смещения $\\Delta x_i$ "
     "положительны вправо.\\\\ \\noindent\n",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
     "\\No\\ru & \\mc{$ R_A$}& \\mc{$ \\Delta x_1$}& \\mc{$ \\Delta x_2 $}\\\\\\hline       & "
     "\\mc{кН}&\\multicolumn{2}{c|}{мм} \\\\\\hline",
     "\\noindent\\begin{picture}(130,58)(-10,-5)%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{0}{11}\\pp{34.5}{11}\\mt{34.5}{11}\\pp{34.5}{34}\\mt{34.5}{34}\\pp{0}{34}\\mt{0}{34}"
     "\\pp{0}{11}}\\spe%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{34.5}{9}\\pp{85.5}{9}\\mt{85.5}{9}\\pp{85.5}{36}\\mt{85.5}{36}\\pp{34.5}{36}\\mt{34.5}"
     "{36}\\pp{34.5}{9}}\\spe%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{85.5}{9.5}\\pp{120}{9.5}\\mt{120}{9.5}\\pp{120}{35.5}\\mt{120}{35.5}\\pp{85.5}{35.5}"
     "\\mt{85.5}{35.5}\\pp{85.5}{9.5}}\\spe%\n"
     "{\\thicklines\\Red{\\put(34.5,22.5){\\vector(-1,0){24.5}}\n"
     "\\put(61,22.5){\\vector(1,0){24.5}}\n"
     "}}\n"
     "\\put(0,0){\\usebox{\\razmY}}\\mt{34.5}{-14}\\pp{34.5}{-12}\\mt{85.5}{-14}\\pp{85.5}{-12}"
     "\\put(14.25,-12){\\small \\Blue{$l_1$}}\\put(14.25,45){\\small "
     "\\Blue{$F_1$}}\\put(14.25,25){\\scriptsize \\Brown{$P_1$}}\n"
     "\\put(57,-12){\\small \\Blue{$l_2$}}\\put(57,45){\\small "
     "\\Blue{$F_2$}}\\put(65.25,25){\\scriptsize \\Brown{$P_2$}}\n"
     "\\put(99.75,-12){\\small \\Blue{$l_3$}}\\put(99.75,45){\\small "
     "\\Blue{$F_3$}}\\end{picture}\n"
     "\\\\\\noindent\\vskip1mm\\parbox{129pt}{\\small \n"
     "$P_1=36$~кН, \n"
     "$P_2=36$~кН, \n"
     "$F_1=23$~см$^2$, \n"
     "$F_2=27$~см$^2$, \n"
     "$F_3=26$~см$^2$, \n"
     "\\\\ $l_1=2$~м, \n"
     "$l_2=3$~м, \n"
     "$l_3=2$~м.}\n",
     "1 & -14.546\n"
     "&-0.063\n"
     "& 0.056\n"},
    {"shaft built in at both ends", 18, 1, MakeParamArray(3, 8, 2, 6, 1, 9, 4),
     "\\newsavebox{\\razmk}\\sbox{\\razmk}{%\n"
     "\\noindent\\begin{picture}(2,2)(0,0)%\n"
     "\\mt{0}{-14}\\pp{140}{-14}\\put(0,0){\\strichl{22}}\n"
     "\\put(140,0){\\strichr{22}}\n"
     "\\end{picture}}\n"
     "Найти моменты заделок  опор стального стержня кусочно-постоянного круглого сечения.  К "
     "стержню приложены моменты $M_1$, $M_2$, $M_3$.  Построить эпюры углов закручивания.  Модуль "
     "сдвига материала $G=80$~ГПа. Длины участков даны в м. Моменты заделок $M_A$, $M_B$ и углы поворота сечений $\\varphi_i$ положительны, если при взгляде с левого конца стержня они направлены против часовой стрелки.\\\\ \\noindent\n",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
     "\\No\\ru & \\mc{$ M_A$}& \\mc{$ M_B$}& \\mc{$ \\varphi_1$}& \\mc{$ \\varphi_2 "
     "$}& \\mc{$ \\varphi_3 $}\\\\\\hline       & "
     "\\multicolumn{2}{c|}{кН$\\cdot$м}&\\multicolumn{3}{c|}{рад$\\cdot 100$ } \\\\\\hline",
     "\\noindent\\begin{picture}(130,68)(-10,-15)%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{0}{17.5}\\pp{30}{17.5}\\mt{30}{17.5}\\pp{30}{27.5}\\mt{30}{27.5}\\pp{0}{27.5}\\mt{0}{27."
     "5}\\pp{0}{17.5}}\\spe%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{30}{13.5}\\pp{70}{13.5}\\mt{70}{13.5}\\pp{70}{31.5}\\mt{70}{31.5}\\pp{30}{31.5}\\mt{30}{"
     "31.5}\\pp{30}{13.5}}\\spe%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{70}{16}\\pp{100}{16}\\mt{100}{16}\\pp{100}{29}\\mt{100}{29}\\pp{70}{29}\\mt{70}{29}\\pp{"
     "70}{16}}\\spe%\n"
     "\\OliveGreen{\\speh%\n"
     "\\mt{100}{18}\\pp{140}{18}\\mt{140}{18}\\pp{140}{27}\\mt{140}{27}\\pp{100}{27}\\mt{100}{27}"
     "\\pp{100}{18}}\\spe%\n"
     "\\put(0,0){\\usebox{\\razmk}}\\special{em:linewidth0.8pt}%\n"
     "\\put(30,22){\\usebox{\\momntm}}\\put(35,-2){\\scriptsize \\Brown{$M_1$}}\n"
     "\\put(70,22){\\usebox{\\momntp}}\\put(75,-2){\\scriptsize \\Brown{$M_2$}}\n"
     "\\put(100,22){\\usebox{\\momntm}}\\put(105,-2){\\scriptsize \\Brown{$M_3$}}\n"
     "\\put(11,-11){\\scriptsize 3}\\put(46,-11){\\scriptsize 4}\\put(81,-11){\\scriptsize "
     "3}\\put(116,-11){\\scriptsize "
     "4}\\mt{0}{-14}\\pp{0}{-12}\\mt{30}{-14}\\pp{30}{-12}\\mt{70}{-14}\\pp{70}{-12}\\mt{100}{-14}"
     "\\pp{100}{-12}\\mt{140}{-14}\\pp{140}{-12}\\end{picture}\n"
     "\\\\ {\n"
     "${M_1=26}$~кН$\\cdot$м, \n"
     "${M_2=21}$~кН$\\cdot$м,\\\\ \n"
     "${M_3=33}$~кН$\\cdot$м, \n"
     "${d_1=0.1}$~м,\\\\ \n"
     "${d_2=0.18}$~м, \n"
     "${d_3=0.13}$~м,\\\\ \n"
     "$d_4=0.09$~м.}\n",
     "1 & -23.445\n"
     "&-14.555\n"
     "& 8.955\n"
     "& 8.831\n"
     "&11.298\n"},
    {"stepped shaft, layout 2", 28, 1, MakeParamArray(2, 10, 10, 10, 4, 4, 4),
     " К  стальному стержню кусочно-постоянного круглого сечения приложены "
     "моменты $M_1$, $M_2$, $M_3$.  Построить эпюры углов закручивания и "
     "касательных напряжений на поверхности вала.  Модуль сдвига материала "
     "$G=80$~ГПа. Диаметры даны в сантиметрах. Углы поворота сечений и "
     "крутящие моменты положительны, если при взгляде с правого конца "
     "стержня они направлены против часовой стрелки; напряжения $\\tau$ "
     "имеют знак крутящего момента. В ответах $\\varphi_k$ --- угол поворота сечения на правом "
     "конце участка $l_k$, $\\tau_k$ --- напряжение на поверхности участка $l_k$.\\\\ \\noindent\n",
     "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
     "\\No\\ru & \\mc{$\\varphi_1$}& \\mc{$\\varphi_2 $}& \\mc{$\\varphi_3 $}& \\mc{$\\tau_1$}& "
     "\\mc{$\\tau_2 $}& \\mc{$\\tau_3 $}\\\\\\hline       & \\multicolumn{3}{c|}{рад$\\cdot 100$ "
     "}& \\multicolumn{3}{c|}{МПа} \\\\\\hline",
     "\\noindent\\begin{picture}(130,68)(-10,-15)%\n"
     "\\spe%\n"
     "\\speh%\n"
     "\\mt{0}{13.5}\\pp{38.77}{13.5}\\pp{38.77}{4.5}\\pp{168}{4.5}\\pp{168}{40.5}\\pp{38.77}{40.5}\\pp{38.77}{31.5}\\pp{0}{31.5}\\spe%\n"
     "\\multiput(0,15)(7.66,0){14}{\\mt{0}{0}\\pp{3.83}{0}}%\n"
     "\\multiput(0,30)(7.66,0){14}{\\mt{0}{0}\\pp{3.83}{0}}%\n"
     "\\multiput(103.38,15)(0,4.29){4}{\\mt{0}{0}\\pp{0}{2.14}}%\n"
     "\\put(14,22.5){\\vector(0,1){9}}\n"
     "\\put(14,22.5){\\vector(0,-1){9}}\n"
     "\\put(17,19.5){\\small 18}\\put(52.77,22.5){\\vector(0,1){7.5}}\n"
     "\\put(52.77,22.5){\\vector(0,-1){7.5}}\n"
     "\\put(55.77,19.5){\\small 15}\\put(117.38,22.5){\\vector(0,1){18}}\n"
     "\\put(117.38,22.5){\\vector(0,-1){18}}\n"
     "\\put(120.38,19.5){\\small 36}\\mt{0}{-14}\\pp{168}{-14}\\put(0,0){\\strichl{22}}\n"
     "\\mt{0}{-15}\\pp{0}{-13}\\mt{38.77}{-15}\\pp{38.77}{-13}\\mt{103.38}{-15}\\pp{103.38}{-13}\\mt{168}{-15}\\pp{168}{-13}\\put(19.38,-12){\\scriptsize \\Brown{$l_1$}}\n"
     "\\put(71.08,-12){\\scriptsize \\Brown{$l_2$}}\n"
     "\\put(135.7,-12){\\scriptsize \\Brown{$l_3$}}\n"
     "\\special{em:linewidth0.8pt}%\n"
     "\\put(36.77,22){\\usebox{\\momntm}}\\put(43.77,-2){\\scriptsize \\Brown{$M_1$}}\n"
     "\\put(101.38,22){\\usebox{\\momntp}}\\put(108.38,-2){\\scriptsize \\Brown{$M_2$}}\n"
     "\\put(166,22){\\usebox{\\momntp}}\\put(173,-2){\\scriptsize \\Brown{$M_3$}}\n"
     "\\end{picture}\n"
     "\\\\ {\n"
     "$M_1=45$~кН$\\cdot$м, \n"
     "$M_2=75$~кН$\\cdot$м,\\\\ \n"
     "$M_3=75$~кН$\\cdot$м,\\\\ \n"
     "$l_1=2.4$~м, \n"
     "$l_2=4$~м, \n"
     "$l_3=4$~м.}\n",
     "1& 5.903& 6.372& 6.600&177.102&16.883& 8.187\n"},
};

// Adds no members. It gives these cases a suite name of their own and lets the test body reach
// Head and Variant, which are protected in the base class.
class StressStrainGoldenTest : public StressStrainEntryTest {};

// Each row takes the same path: reset state, empty documents, head, variant. The expected numbers
// can be derived again when a row has to change. For the plane element, σx = 0, σy = -6 and τxy =
// -4 give a circle with centre -3 and radius √(3² + 4²) = 5, hence σ1 = 2, σ3 = -8, τmax = 5, J1 =
// -6, J2 = 0·(-6) - 4² = -16 and tg 2α = 8/6 = 4/3.
TEST_F(StressStrainGoldenTest, HeadAndVariantTexts) {
  // GoogleTest sets the fixture up once per test, not once per row, so whatever a row needs fresh
  // must be made inside the loop.
  for (const Golden& g : kGoldens) {
    SCOPED_TRACE(g.name);
    // Head and Variant write globals such as Level and the VariantParam values, which outlive the
    // iteration. Resetting here keeps a row from depending on the rows above it.
    ResetState();
    // Each row needs empty documents, because the last check of the loop compares the whole main
    // document with what this row alone wrote. AnswersFile2 is opened too, though its text is not
    // compared here: EntryText holds only the first answer file.
    TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
    // Has to precede Variant: it sets the level the variant runs under, and its text must stand
    // first in the document for the closing check. The result holds its own strings, so later
    // writing does not change it.
    const EntryText head = Head(g.problem, g.level);
    EXPECT_TEXT_EQ(g.headMain, head.main);
    EXPECT_TEXT_EQ(g.headAns, head.ans);
    const EntryText variant = Variant(g.problem, g.p);
    // The printed loads must fit the answers checked next. In the plate row the figure shows 1, 1
    // and 3 on a triangle with legs of 4 and 3 cm, whose side DF has the normal (0.6, 0.8). With
    // σy = 1 and τxy = -1, 0.36σx + 0.64 - 0.96 = 3 gives σx = 3.32/0.36 = 9.222.
    EXPECT_TEXT_EQ(g.variantMain, variant.main);
    // Signs follow the conventions stated in the head texts. Shaft built in at both ends: the
    // applied moments 26 - 21 + 33 = 38 are balanced by -23.445 - 14.555 = -38. Bar between walls:
    // the axial forces are -14.546, -14.546 + 36 = 21.454 and 21.454 - 36 = -14.546, and the sum
    // of N·l/F, -14.546·2/23 + 21.454·3/27 - 14.546·2/26, is zero to rounding, as fixed ends
    // require. Stepped shaft: section 1 carries -45 + 75 + 75 = 105 kNm.
    EXPECT_TEXT_EQ(g.variantAns, variant.ans);
    // Checks that the two slices make up the whole main document: nothing stands before the head
    // or between the two calls, and the variant left the head's text as it was. If the head wrote
    // H characters, the variant's slice must begin at H. The answer file has no such check.
    EXPECT_EQ(head.main + variant.main, Main());
  }
}

}  // namespace
