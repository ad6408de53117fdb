// Golden texts of the thin-walled and prismatic section problems: head and one variant each.
#include <string>

#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

// The empty body adds no state. Deriving from the shared fixture gives the test its own suite name
// and access to the protected static helpers Head and Variant, which hand back just the text that
// one dispatcher call appended.
class ThinWalledGoldenTest : public ThinWalledTest {};

// Rows of kGoldens fill this aggregate by position, so the field order is part of the table's
// format. The last four fields share one type, so swapping two texts in a row still compiles and
// shows up only as a failed comparison.
struct Golden {
  // Index given to both dispatcher calls, and the label in the failure trace.
  int problem;
  // Value expected in the global VariantBoxWidth once the head has been written: 200 for problem
  // 22, 170 for the other three.
  int boxWidth;
  // The seven values stored before the variant is dispatched. Both variant texts belong to this
  // tuple, so changing a value means renewing the two together; the head runs before the tuple is
  // set.
  Params params;
  // Main text, then answers text, for the head and then for the variant. The raw strings hold
  // their line breaks literally, so a final newline is part of the value: the answer row of
  // problem 27 ends in one, that of problem 19 does not. Moving a closing delimiter to another
  // line changes the expected text.
  std::string headMain, headAns, variantMain, variantAns;
};

// Parameters away from rounding ties; variant printed as number 7.
const Golden kGoldens[] = {
    {19,
     170,
     {3, 6, 2, 8, 77, 12, 100},
     R"txt(\hskip5mm К тонкостенному стержню открытого профиля приложен крутящий момент $M=1$~Н$\cdot$м.  Найти относительный угол закручивания $\theta$. Модуль упругости материала $E=0.7\cdot 10^5$~МПа, коэффициент Пуассона $\nu=0.3$. Размеры даны в мм. Участок, где сходятся стенки, относится только к одной из них.\\ \noindent
)txt",
     R"txt(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$ J_d$}& \mc{$ \theta $} \\\hline  & \mc{мм$^4$}& \mc{1/м} \\\hline)txt",
     R"txt(\noindent\begin{picture}(160,120)(-10,-15)%
\special{em:linewidth0.3pt}%
\mt{22.5}{5.63}\pp{50.63}{5.63}\pp{50.63}{0}\pp{0}{0}\pp{0}{5.63}\pp{16.88}{5.63}\pp{16.88}{56.25}\pp{16.88}{56.25}\pp{16.88}{61.88}\pp{16.88}{61.88}\pp{16.88}{90}\pp{22.5}{90}\pp{22.5}{61.88}\pp{140.63}{61.88}\pp{140.63}{61.88}\pp{146.25}{61.88}\pp{146.25}{61.88}\pp{163.13}{61.88}\pp{163.13}{56.25}\pp{146.25}{56.25}\pp{146.25}{5.63}\pp{146.25}{5.63}\pp{146.25}{0}\pp{118.13}{0}\pp{118.13}{5.63}\pp{140.63}{5.63}\pp{140.63}{56.25}\pp{22.5}{56.25}\pp{22.5}{5.63}\spe%
\multiput(16.88,59.06)(7.5,0){20}{\mt{0}{0}\pp{3.75}{0}}%
\multiput(19.69,0)(0,5.45){17}{\mt{0}{0}\pp{0}{2.73}}%
\multiput(143.44,0)(0,3.75){17}{\mt{0}{0}\pp{0}{1.88}}%
\multiput(0,2.81)(11.25,0){5}{\mt{0}{0}\pp{5.63}{0}}%
\multiput(118.13,2.81)(6.25,0){5}{\mt{0}{0}\pp{3.13}{0}}%
\mt{16.88}{-10}\pp{16.88}{-12}\mt{22.5}{-10}\pp{22.5}{-12}\mt{16.88}{-11}\pp{22.5}{-11}\put(16.69,-9){\scriptsize 1}\mt{140.63}{-10}\pp{140.63}{-12}\mt{146.25}{-10}\pp{146.25}{-12}\mt{140.63}{-11}\pp{146.25}{-11}\put(140.44,-9){\scriptsize 1}\mt{19.69}{96}\pp{19.69}{94}\mt{143.44}{96}\pp{143.44}{94}\mt{19.69}{95}\pp{143.44}{95}\put(78.56,97){\scriptsize 22}\mt{0}{-10}\pp{0}{-12}\mt{16.88}{-10}\pp{16.88}{-12}\mt{0}{-11}\pp{16.88}{-11}\put(5.44,-9){\scriptsize 3}\mt{146.25}{-10}\pp{146.25}{-12}\mt{163.13}{-10}\pp{163.13}{-12}\mt{146.25}{-11}\pp{163.13}{-11}\put(153.19,-9){\scriptsize 3}\mt{22.5}{-10}\pp{22.5}{-12}\mt{50.63}{-10}\pp{50.63}{-12}\mt{22.5}{-11}\pp{50.63}{-11}\put(35.06,-9){\scriptsize 5}\mt{118.13}{-10}\pp{118.13}{-12}\mt{140.63}{-10}\pp{140.63}{-12}\mt{118.13}{-11}\pp{140.63}{-11}\put(126.38,-9){\scriptsize 4}\mt{168.13}{2.81}\pp{170.13}{2.81}\mt{168.13}{59.06}\pp{170.13}{59.06}\mt{169.13}{2.81}\pp{169.13}{59.06}\put(171.13,27.94){\scriptsize 10}\mt{168.13}{61.88}\pp{170.13}{61.88}\mt{168.13}{90}\pp{170.13}{90}\mt{169.13}{61.88}\pp{169.13}{90}\put(171.13,72.94){\scriptsize 5}\mt{55.63}{0}\pp{57.63}{0}\mt{55.63}{5.63}\pp{57.63}{5.63}\mt{56.63}{0}\pp{56.63}{5.63}\put(60.63,-0.19){\scriptsize 1}\mt{10.88}{56.25}\pp{10.88}{61.88}\mt{9.88}{56.25}\pp{11.88}{56.25}\mt{9.88}{61.88}\pp{11.88}{61.88}\put(8.88,63.88){\scriptsize 1}\end{picture}
)txt",
     R"txt(7&21.000& 1.769)txt"},
    {22,
     200,
     {6, 3, 7, 3, 11, 16, 9},
     R"txt(\tabcolsep=4pt На консольно закрепленный брус действуют три силы, параллельные его ребрам. Найти моменты инерции сечения $J_x$, $J_z$ (относительно его горизонтальной и вертикальной центральных осей) и $J_k$ (при кручении), нормальные напряжения в точках $A$, $B$, $C$ и $D$ заделки бруса и угол $\varphi$ осевого поворота концевого сечения бруса.  Размеры даны в сантиметрах.  Нормальные напряжения положительны при растяжении, угол $\varphi$ --- при повороте концевого сечения против хода часовой стрелки, если смотреть со свободного конца бруса.  Модуль сдвига $G=0.8\cdot 10^5$~МПа. 
$J_k=\beta h b^3$, $h$ --- большая сторона сечения, $\beta$ --- линейной интерполяцией по таблице: $h/b$ = 1, 1.5, 2, 2.5, 3, 4, 8, 10; $\beta$ = 0.141, 0.196, 0.229, 0.249, 0.263, 0.281, 0.307, 0.312.\\ \noindent
)txt",
     R"txt(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$ J_x$}& \mc{$ J_z $}& \mc{$ J_k $}&$\varphi$&\mc{$\sigma_A$}& \mc{$\sigma_B$}& \mc{$\sigma_C$}& \mc{$\sigma_D$}\\\hline\ru &\multicolumn{3}{|c|}{см$^4$}& рад$\cdot10^3$&\multicolumn{4}{c|}{МПа} \\\hline)txt",
     R"txt(\noindent\begin{picture}(100,92)(-20,-30)%
\put(-20,1.75){\scriptsize 13}\put(-1.25,21.5){\scriptsize 16}\put(25.25,-24){\scriptsize 63}\put(78.75,-24){\scriptsize 71}\put(137.5,-24){\scriptsize 76}\special{em:linewidth0.4pt}%
\mt{0}{0}\pp{0}{10.5}\pp{11.5}{16.25}\mt{0}{-26}\pp{0}{-24}\mt{50.5}{0}\pp{50.5}{10.5}\pp{62}{16.25}\mt{50.5}{-26}\pp{50.5}{-24}\mt{107}{0}\pp{107}{10.5}\pp{118.5}{16.25}\mt{107}{-26}\pp{107}{-24}\mt{168}{0}\pp{168}{10.5}\pp{179.5}{16.25}\mt{168}{-26}\pp{168}{-24}\multiput(0,0)(1.21,0.6){10}{\mt{0}{0}\pp{0.6}{0.3}}%
\multiput(11.5,16.25)(0,-1.1){10}{\mt{0}{0}\pp{0}{-0.55}}%
\multiput(50.5,0)(1.21,0.6){10}{\mt{0}{0}\pp{0.6}{0.3}}%
\multiput(62,16.25)(0,-1.1){10}{\mt{0}{0}\pp{0}{-0.55}}%
\multiput(107,0)(1.21,0.6){10}{\mt{0}{0}\pp{0.6}{0.3}}%
\multiput(118.5,16.25)(0,-1.1){10}{\mt{0}{0}\pp{0}{-0.55}}%
\put(0,0){\strichl{5}}
\put(11.5,5.75){\strichl{5}}
\multiput(11.5,5.75)(7.15,0){24}{\mt{0}{0}\pp{3.57}{0}}%
\mt{0}{0}\pp{168}{0}\mt{0}{10.5}\pp{168}{10.5}\mt{11.5}{16.25}\pp{179.5}{16.25}\pp{179.5}{5.75}\pp{168}{0}\mt{0}{-26}\pp{168}{-26}\mt{0}{15.5}\pp{11.5}{21.25}\mt{0}{14.5}\pp{0}{16.5}\mt{11.5}{20.25}\pp{11.5}{22.25}\mt{-10}{0}\pp{-10}{10.5}\mt{-12}{-1}\pp{-10}{0}\mt{-12}{9.5}\pp{-10}{10.5}{\thicklines\Red{{\thicklines \put(62,5.75){\vector(2,1){15}}
}{\thicklines \put(107,0){\vector(-2,-1){15}}
}{\thicklines \put(179.5,16.25){\vector(1,0){19}}
}}}\put(18.6,-9.24){\scriptsize \Brown{$A$}}
\mt{11.5}{5.75}\pp{18}{-2.97}\put(-3,-7){\scriptsize \Brown{$B$}}
\put(-9,9.5){\scriptsize \Brown{$C$}}
\put(12.5,18.25){\scriptsize \Brown{$D$}}
\put(71.42,18.63){\scriptsize \Brown{$P_1$}}
\put(96,-13){\scriptsize \Brown{$P_2$}}
\put(183.12,9.29){\scriptsize \Brown{$P_3$}}
\end{picture}
\\ $P_1=30$~кН,
$P_2=35$~кН,
$P_3=30$~кН.
)txt",
     R"txt(  7&2929.3&4437.3 & 5848.8 & -0.389
 & 51.923 & -57.692 & -49.038 & 60.577)txt"},
    {27,
     170,
     {4, 1, 2, 2, 1, 5, 3},
     R"txt(\hskip5mm К тонкостенному стержню открытого профиля приложен крутящий момент $M=1$~Н$\cdot$м.  Найти относительный угол закручивания $\theta$ и максимальное касательное напряжение. Модуль упругости материала $E=0.7\cdot 10^5$~МПа, коэффициент Пуассона $\nu=0.3$. Размеры даны в мм. Участок, где сходятся стенки разной толщины, относится к более толстой стенке.\\ \noindent
)txt",
     R"txt(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$ J_d$}& \mc{$ \theta $}& \mc{$ \tau_{max}$} \\\hline  & \mc{мм$^4$}& \mc{1/м} & \mc{МПа} \\\hline)txt",
     R"txt(\noindent\begin{picture}(160,116)(-10,-21)%
\special{em:linewidth0.3pt}%
\mt{0}{0}\pp{0}{5.3}\pp{132.35}{5.3}\pp{132.35}{31.76}\pp{0}{31.76}\pp{0}{90}\pp{142.94}{90}\pp{142.94}{47.65}\pp{132.35}{47.65}\pp{132.35}{79.41}\pp{5.3}{79.41}\pp{5.3}{37.06}\pp{142.94}{37.06}\pp{142.94}{0}\pp{0}{0}\spe%
%RAZMeR%begin%
\mt{0}{-12}\pp{142.94}{-12}\mt{0}{-12}\pp{0}{-10}\mt{5.3}{-12}\pp{5.3}{-10}\mt{132.35}{-12}\pp{132.35}{-10}\mt{142.94}{-12}\pp{142.94}{-10}\put(0.53,-18.15){\scriptsize 1}\put(66.82,-10){\scriptsize 24}\put(135.65,-10){\scriptsize 2}%RAZMeR%begin%
%RAZMeR Vert %begin%
\mt{153.94}{0}\pp{153.94}{90}\mt{152.94}{0}\pp{154.94}{0}\mt{152.94}{5.3}\pp{154.94}{5.3}\mt{152.94}{31.76}\pp{154.94}{31.76}\mt{152.94}{37.06}\pp{154.94}{37.06}\mt{152.94}{47.65}\pp{154.94}{47.65}\mt{152.94}{79.41}\pp{154.94}{79.41}\mt{152.94}{90}\pp{154.94}{90}\put(155.94,0.65){\scriptsize 1}\put(155.94,16.53){\scriptsize 5}\put(155.94,32.41){\scriptsize 1}\put(155.94,40.35){\scriptsize 2}\put(155.94,61.53){\scriptsize 6}\put(155.94,82.7){\scriptsize 2}%RAZMeR End%
\end{picture}
)txt",
     R"txt(7&126.000& 0.295&15.873
)txt"},
    {29,
     170,
     {7, 2, 4, 3, 1, 1, 1},
     R"txt( Найти геометрические характеристики сечения тонкостенного профиля: площадь $A$, координаты центра тяжести $x_c$, $y_c$ и центра изгиба $\alpha_x$, $\alpha_y$, центральные моменты инерции $J_{x_c}$, $J_{y_c}$ и секториальный момент инерции $J_\omega$.  Размеры относятся к средним линиям сечения и указаны в сантиметрах. Толщина стенки равна 1 см. \\ \noindent
)txt",
     R"txt(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$A$}& \mc{$x_c$}& \mc{$y_c$}& \mc{$\alpha_x$}& \mc{$\alpha_y$}&\mc{$J_{x_c}\cdot10^{-4}$}& \mc{$J_{y_c}\cdot10^{-4}$}&  \mc{$J_\omega\cdot10^{-6}$}\\\hline       & см$^2$ & \multicolumn{4}{c|}{см}&\multicolumn{2}{c|}{см$^4$}& см$^6$  \\\hline)txt",
     R"txt(\noindent\begin{picture}(130,68)(-60,-40)%
\special{em:linewidth2.5pt}%
\mt{-20}{-14}\pp{-20}{14}\mt{20}{-14}\pp{20}{14}\mt{-41}{0}\pp{41}{0}\spe%
\multiput(-46,0)(3.52,0){32}{\mt{0}{0}\pp{1.76}{0}}%
\multiput(0,-17)(0,2.2){20}{\mt{0}{0}\pp{0}{1.1}}%
\put(67,-2){\scriptsize \Brown{$x$}}
\put(3,22){\scriptsize \Brown{$y$}}
\mt{-41}{-24}\pp{-41}{-26}\mt{-20}{-24}\pp{-20}{-26}\mt{-41}{-25}\pp{-20}{-25}\put(-33.5,-23){\scriptsize 21}\mt{-20}{-24}\pp{-20}{-26}\mt{0}{-24}\pp{0}{-26}\mt{-20}{-25}\pp{0}{-25}\put(-13,-23){\scriptsize 20}\mt{20}{-24}\pp{20}{-26}\mt{0}{-24}\pp{0}{-26}\mt{20}{-25}\pp{0}{-25}\put(7,-23){\scriptsize 20}\mt{20}{-24}\pp{20}{-26}\mt{41}{-24}\pp{41}{-26}\mt{20}{-25}\pp{41}{-25}\put(27.5,-23){\scriptsize 21}\mt{48}{-14}\pp{50}{-14}\mt{48}{0}\pp{50}{0}\mt{49}{-14}\pp{49}{0}\put(51,-10){\scriptsize 14}\mt{48}{14}\pp{50}{14}\mt{48}{0}\pp{50}{0}\mt{49}{14}\pp{49}{0}\put(51,4){\scriptsize 14}\end{picture}
)txt",
     R"txt(7&   138& 0.000& 0.000& 0.000& 0.000& 0.366& 6.835& 1.463
)txt"},
};

// Each row replays the start of a page in its working order: clean state, open channels, head,
// then one variant. The head and variant slices are compared separately, so a failure shows which
// of the two calls changed its output.
TEST_F(ThinWalledGoldenTest, HeadAndVariant) {
  for (const Golden& g : kGoldens) {
    // All rows fail at the same source lines, so the trace is what tells them apart.
    SCOPED_TRACE(::testing::Message() << "problem " << g.problem);
    // The fixture is set up once for the whole loop, while Head and Variant write globals such as
    // Level and FirstVariantNo. Resetting per row keeps one problem's settings out of the next.
    ResetState();
    // The channels must be open before Head, which marks its starting position in them. Memory
    // channels let the helpers read the text back without touching the disk. The second answers
    // channel is opened too, although the goldens hold text from the first two only.
    TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
    // Level is left at the helper's default of 4 here and in the Variant call below, so the
    // goldens pin that level alone.
    const Written head = Head(g.problem);
    // These are EXPECT checks, so a changed head still lets the variant and the remaining problems
    // be compared in the same run.
    EXPECT_TEXT_EQ(g.headMain, head.main);
    EXPECT_TEXT_EQ(g.headAns, head.ans);
    // Checked between the two calls, so it pins the width in force before the variant is drawn,
    // not one the variant might leave behind.
    EXPECT_EQ(VariantBoxWidth, g.boxWidth);
    // Passing 7 in place of the default 1 shows that the printed number follows the requested one:
    // each expected answer row starts with 7.
    const Written variant = Variant(g.problem, g.params, 7);
    // The sizes labelled in the picture are those behind the answer row. Problem 22 is marked 13
    // and 16: J_x = 16·13^3/12 = 2929.3, and h/b = 16/13 = 1.2308 interpolates β to 0.166385, so
    // J_k = 0.166385·16·13^3 = 5848.8. Renewing only one of the two texts would leave them at
    // odds.
    EXPECT_TEXT_EQ(g.variantMain, variant.main);
    // The rows can be checked by hand. In problem 27, G = 0.7·10^5/(2·1.3) = 26923 MPa and M =
    // 1000 N·mm, so J_d = 126 gives θ = 1000/(26923·126) = 0.000295 per mm, printed as 0.295 per
    // metre, and the 2 mm wall gives τ = 1000·2/126 = 15.873 MPa. In problem 29 the area is 21 +
    // 20 + 20 + 21 + 2·28 = 138.
    EXPECT_TEXT_EQ(g.variantAns, variant.ans);
  }
}

}  // namespace
