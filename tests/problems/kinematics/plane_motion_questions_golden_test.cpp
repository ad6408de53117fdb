// Problem 16 of the "Кинематика" tab, the plane-motion questions: the head
// and every item's statement, figure and answer line, reviewed once against
// the figures' description and changed only on purpose.
#include "problems/kinematics/plane_motion_questions.h"

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

// Compares the generated TeX of the plane-motion questions with stored text. KinHead(16) gives the
// head, then KinVariant(16, ...) is called once per table entry, and the statement, the main
// answer line and the second answer line are each checked. The statements use macros that the head
// defines, so the head and the items have to be changed together. Nothing is solved here: a
// formula in an answer line is protected only as text, and a change in it must be checked by hand
// before the expected value is replaced.
class PlaneMotionQuestionsGoldenTest : public StateTest {};

// Pins the preamble on its own, so that a changed macro is reported once here and not as a
// difference in an item.
TEST_F(PlaneMotionQuestionsGoldenTest, Head) {
  // The head carries two things the items depend on: the sign convention, positive when turning
  // counterclockwise, and the short commands for velocities and accelerations. Item 2 writes \vela
  // and \velb for its arrows, item 8 writes \accd, and item 6 uses the barless \vla and \vlb.
  const KinWritten head = KinHead(16);
  // A raw literal, so each backslash is a single TeX backslash and the line breaks inside belong
  // to the expected text. Reindenting the literal would change the value. The three blanks before
  // D, B and C in the acceleration commands are part of it too.
  EXPECT_TEXT_EQ(R"TXT(Угловые скорости и ускорения, найденные со знаком, положительны при вращении против часовой стрелки.
\newcommand{\vela}{\bar v_{\scriptscriptstyle A}}\newcommand{\velb}{\bar v_{\scriptscriptstyle B}}
\newcommand{\velc}{\bar v_{\scriptscriptstyle C}}\newcommand{\vla}{ v_{\scriptscriptstyle A}}\newcommand{\vlb}{ v_{\scriptscriptstyle B}}
\newcommand{\accd}{\bar a_{\scriptscriptstyle   D}}\newcommand{\accb}{\bar a_{\scriptscriptstyle   B}}\newcommand{\accc}{\bar a_{\scriptscriptstyle   C}}
\newcommand{\acd}{ a_{\scriptscriptstyle   D}}\newcommand{\acb}{ a_{\scriptscriptstyle   B}}\newcommand{\acc}{ a_{\scriptscriptstyle   C}}
)TXT",
                 head.main);
  // The head writes to the main document alone; anything in an answer document would end up ahead
  // of the first item's answer.
  EXPECT_EQ(head.ans, "");
  EXPECT_EQ(head.ans2, "");
}

// Item n as variant n: the statement with its figure, and the answer line.
TEST_F(PlaneMotionQuestionsGoldenTest, EveryItem) {
  // One entry per question. The statement and the answer are kept side by side, because the answer
  // uses the letters and the figure of the statement: a changed angle mark or a reversed arrow can
  // make an unchanged formula wrong.
  struct Item {
    // Serves twice in the call below, as the parameter that picks the question and as the variant
    // number printed in the answer line, so the two cannot drift apart.
    int number;
    // Holds the figure first and the wording after it. Figure coordinates are computed values
    // printed with at most two decimals. In item 1 the arc for beta has radius 10 about the corner
    // (27.5, 11) and follows a slope of 4/5, about 38.66 degrees, so it ends at 27.5 + 10*0.781 =
    // 35.3 and 11 + 10*0.625 = 17.25. A different step count or rounding rule in the drawing code
    // therefore changes many numbers without moving the picture visibly.
    const char* main;
    // Starts with the number padded to five characters, so "    1" and "   10" line up. Signs
    // follow the head's convention: item 17 has a minus for a clockwise turn, while item 8 gives a
    // magnitude and names the direction in words.
    const char* ans;
  };
  // Several questions share a figure: 16 to 18 the same linkage, 19 to 21 and 22 to 24 one each,
  // 25 and 26 the cassette, 28 and 29 the circle on a post. Within a group the pictures differ by
  // a few marks, such as the arrow for omega or the dimension b. A deliberate change to a shared
  // drawing has to be carried into each entry of its group. The answers of 19 and 22, 20 and 23,
  // and 21 and 24 also agree in form, as the sleeve and the pin merely change places.
  const Item items[] = {
      {1,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(9,22){$A$}{\thicklines\put(0,11){\line(1,0){27.5}}
}{\thicklines\put(27.5,11){\line(5,4){39}}
}\mt{27.5}{11}\pp{44}{11}\multiput(11,15)(6.8,0){3}{\mt{0}{0}\pp{3.4}{0}}%
\mt{37.5}{11}\pp{37.48}{11.67}\pp{37.41}{12.35}\pp{37.3}{13.01}\pp{37.14}{13.67}%
\pp{36.94}{14.31}\pp{36.7}{14.94}\pp{36.4}{15.55}\pp{36.08}{16.14}%
\pp{35.71}{16.7}\pp{35.3}{17.25}\put(39.5,13.5){\scriptsize $\beta$}\mt{24}{15}\pp{23.97}{15.86}\pp{23.89}{16.72}\pp{23.74}{17.57}\pp{23.55}{18.4}%
\pp{23.3}{19.23}\pp{22.99}{20.03}\pp{22.63}{20.81}\put(26,16.2){\scriptsize $\alpha$}{\thicklines\put(11,15){\line(2,1){39}}
}\put(11,15){\circle{ 2}}\OliveGreen{\speh%
\mt{6}{11}\pp{18}{11}\mt{18}{11}\pp{18}{19}\mt{18}{19}\pp{6}{19}\mt{6}{19}\pp{6}{11}}\spe%
\put(50,34.5){\circle{ 2}}\put(47,42){$B$}\OliveGreen{\speh%
\mt{47}{26.5}\pp{56.37}{34}\mt{56.37}{34}\pp{51.37}{40.24}\mt{51.37}{40.24}\pp{42}{32.75}\mt{42}{32.75}\pp{47}{26.5}}\spe%
\mt{0}{11}\pp{-3}{6}\mt{3.06}{11}\pp{0.06}{6}\mt{6.11}{11}\pp{3.11}{6}\mt{9.17}{11}\pp{6.17}{6}
\mt{12.22}{11}\pp{9.22}{6}\mt{15.28}{11}\pp{12.28}{6}\mt{18.33}{11}\pp{15.33}{6}\mt{21.39}{11}\pp{18.39}{6}
\mt{24.44}{11}\pp{21.44}{6}\mt{27.5}{11}\pp{24.5}{6}\mt{49.5}{28.6}\pp{45}{21.1}\mt{53.8}{32.04}\pp{49.3}{24.54}\mt{58.09}{35.47}\pp{53.59}{27.97}\mt{62.38}{38.9}\pp{57.88}{31.4}
\mt{66.68}{42.34}\pp{62.18}{34.84}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Два одинаковых ползуна соединены жестким стержнем $AB$ длиной $l$. Найти его мгновенную угловую скорость, если известны углы  $\alpha, \beta$ и  скорость $v$ ползуна A.
}\vskip10pt
)TXT",
       R"TXT({\bf    1.} $  \omega=v\sin\beta/(l\cos(\alpha-\beta))$ \\ )TXT"},
      {2,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(11,11){\CR}\mt{11}{11}\pp{55}{11}\put(55,11){\CR}\put(9,0.5){$A$}\put(55,0.5){$B$}\put(11,11){\vector(1,3){11}}
\put(55,11){\vector(1,2){11}}
\put(23,46){$\vela$}\put(66,35){$\velb$}\put(14,13){$) \alpha$}\multiput(55,11)(4.86,0){4}{\mt{0}{0}\pp{2.43}{0}}%
\mt{62}{11}\pp{61.98}{11.48}\pp{61.93}{11.97}\pp{61.85}{12.44}\pp{61.73}{12.91}%
\pp{61.59}{13.37}\pp{61.4}{13.82}\pp{61.2}{14.26}\pp{60.95}{14.68}%
\pp{60.69}{15.08}\pp{60.39}{15.47}\pp{60.07}{15.83}\pp{59.72}{16.17}%
\pp{59.35}{16.48}\pp{58.96}{16.77}\pp{58.56}{17.03}\pp{58.13}{17.26}%
\put(64,15.5){$\beta$}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Отрезок $AB$ длиной $l$ совершает плоское движение. В некоторый момент направления векторов скоростей  его концов задаются углами $\alpha$ и $\beta$. Найти скорость точки $A$, если известна  угловая скорость $\omega$.
}\vskip10pt
)TXT",
       R"TXT({\bf    2.} $ v_A=\omega l\cos\beta/\sin(\alpha-\beta)$ \\ )TXT"},
      {3,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(7,0){$A$}{\thicklines\put(11,11){\line(1,0){44}}
}\put(55,0){$B$}\put(58,23){$C$}{\thicklines\put(55,11){\line(0,1){22}}
}\put(55,33){\vector(2,1){22}}
\put(60,42){$\velc$}{\thicklines\put(55,33){\line(-2,-1){44}}
}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Определить мгновенную угловую скорость прямоугольного треугольника $ABC$, совершающего плоское движение,  если ${\vla=\vlb}$. Известна скорость $v_c$ и длины катетов $AB$ и $BC$.
}\vskip10pt
)TXT",
       R"TXT({\bf    3.} $\omega=v_c/\sqrt{(AB^2/(2BC))^2+(AB/2)^2}$ \\ )TXT"},
      {4,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(0,45){$A$}{\thicklines\put(11,44){\line(0,-1){33}}
}\put(0,0){$B$}{\thicklines\put(11,11){\line(1,0){44}}
}\put(52,0){$C$}\put(55,11){\vector(1,0){16.5}}
\put(65.5,16){$\velc$}{\thicklines\put(55,11){\line(-4,3){44}}
}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Найти скорость вершины $C$ прямоугольного треугольника $ABC$, у которого скорости точек $A$ и $B$ равны по величине, а мгновенная угловая скорость равна $\omega$. Известны длины   $AC$ и $BC$.
}\vskip10pt
)TXT",
       R"TXT({\bf    4.} $ v=0.5\omega\sqrt{AC^2-BC^2}$ \\ )TXT"},
      {5,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(0,28){\scriptsize \Brown{C}}
\put(0.5,58){\scriptsize \Brown{A}}
\put(52,50){\scriptsize \Brown{B}}
\put(10,10){\usebox{\hing}}\special{em:linewidth0.6pt}%
\mt{10}{58.5}\pp{10}{35}\mt{48.6}{45.53}\pp{11.4}{59.47}\mt{48.6}{44.47}\pp{11.4}{30.53}\mt{10}{11.5}\pp{10}{25}\spe%
\OliveGreen{\speh%
\mt{7.5}{25}\pp{12.5}{25}\mt{12.5}{25}\pp{12.5}{35}\mt{12.5}{35}\pp{7.5}{35}\mt{7.5}{35}\pp{7.5}{25}}\spe%
\put(10,30){\CR}\OliveGreen{\speh%
\mt{45}{42.5}\pp{55}{42.5}\mt{55}{42.5}\pp{55}{47.5}\mt{55}{47.5}\pp{45}{47.5}\mt{45}{47.5}\pp{45}{42.5}}\spe%
\put(50,45){\CR}\put(10,60){\CR}{\thicklines\put(43,41){\line(1,0){14}}
}\mt{43}{41}\pp{41.5}{38.5}\mt{44.56}{41}\pp{43.06}{38.5}\mt{46.11}{41}\pp{44.61}{38.5}\mt{47.67}{41}\pp{46.17}{38.5}
\mt{49.22}{41}\pp{47.72}{38.5}\mt{50.78}{41}\pp{49.28}{38.5}\mt{52.33}{41}\pp{50.83}{38.5}\mt{53.89}{41}\pp{52.39}{38.5}
\mt{55.44}{41}\pp{53.94}{38.5}\mt{57}{41}\pp{55.5}{38.5}\put(62,25){\scriptsize \Brown{$h$}}
\mt{60}{10}\pp{60}{45}\mt{61}{10}\pp{59}{10}\mt{61}{45}\pp{59}{45}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Муфта C движется с постоянной скоростью $v$ вверх по качающемуся на шарнире O стержню OA длиной $L$. Найти скорость ползуна B при вертикальном положении OA. Даны размеры: $AB=BC=l$ и $h$.\\ \rule{0pt}{6pt} 
}\vskip10pt
)TXT",
       R"TXT({\bf    5.} $ v_B=0.5vL/\sqrt{l^2-(L-h)^2}$ \\ )TXT"},
      {6,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(0,0){$A$}\put(0,11){\CR}\mt{0}{11}\pp{33}{11}\put(33,11){\CR}\put(33,11){\vector(1,0){22}}
\put(44,16){$\velb$}\put(33,0){$B$}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Даны скорости двух точек тела, совершающего плоское движение:  ${\vla=v}$, ${\vlb=v/2}$.  Найти скорость середины отрезка $AB$.
}\vskip10pt
)TXT",
       R"TXT({\bf    6.} $v_c=v\sqrt{7}/4$ \\ )TXT"},
      {7,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(0,0){$A$}{\thicklines\put(0,11){\line(1,0){44}}
}\put(44,0){$B$}\put(0,11){\vector(500,866){13.92}}
\put(11,35){$\vela$}\mt{12}{11}\pp{11.97}{11.84}\pp{11.88}{12.67}\pp{11.74}{13.5}\pp{11.54}{14.3}%
\pp{11.28}{15.1}\pp{10.96}{15.88}\pp{10.6}{16.63}\pp{10.18}{17.36}%
\pp{9.7}{18.05}\pp{9.2}{18.71}\pp{8.63}{19.34}\pp{8.03}{19.92}%
\pp{7.39}{20.46}\pp{6.71}{20.95}\pp{6}{21.4}\put(15,12){{\footnotesize $60^\circ$}}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Известны величины скоростей двух точек тела, совершающего плоское движение:  ${\vla=2v}$, ${\vlb=v}$. Найти скорость середины отрезка $AB$.
}\vskip10pt
)TXT",
       R"TXT({\bf    7.} $v_c=v\sqrt{7}/2$ \\ )TXT"},
      {8,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(2,44){\scriptsize \Brown{D}}
{\thicklines\put(11,44){\line(0,-1){33}}
}\put(2,3){\scriptsize \Brown{B}}
{\thicklines\put(11,11){\line(1,0){44}}
}\put(55,3){\scriptsize \Brown{C}}
{\thicklines\put(55,11){\line(-4,3){44}}
}\put(11,44){\vector(1,0){22}}
\put(36,41){$\accd$}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ В некоторый момент движения ускорения вершин треугольника $BCD$ равны по величине: ${\acb=\acc=\acd=a}$. Найти  угловое ускорение треугольника. Даны длины катетов  $BC$ и $BD$.
}\vskip10pt
)TXT",
       R"TXT({\bf    8.} $\varepsilon=2a\cdot BD/(BC^2+BD^2)$, по часовой стрелке \\ )TXT"},
      {9,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(2,36.4){\scriptsize \Brown{D}}
{\thicklines\put(11,36.4){\line(0,-1){25.4}}
}\put(2,3){\scriptsize \Brown{B}}
{\thicklines\put(11,11){\line(1,0){44}}
}\put(55,3){\scriptsize \Brown{C}}
{\thicklines\put(55,11){\line(-866,500){44}}
}\put(55,11){\vector(0,1){22}}
\put(57,36){$\accc$}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Мгновенный центр ускорений треугольника $BCD$ находится в точке $D$. Ускорение точки $C$ вдвое больше ускорения точки $B$. Найти угловое ускорение треугольника, если угловая  скорость в этот момент равна $\omega$.
}\vskip10pt
)TXT",
       R"TXT({\bf    9.} $\varepsilon=\sqrt{3}\omega^2$ \\ )TXT"},
      {10,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
{\thicklines\put(11,11){\line(1,0){44}}
}\put(0,0){$B$}\put(51,0){$C$}\put(11,11){\vector(866,500){31.95}}
\put(45,27){$\accb$}\mt{24}{11}\pp{23.96}{11.97}\pp{23.85}{12.94}\pp{23.67}{13.9}\pp{23.42}{14.83}%
\pp{23.1}{15.75}\pp{22.71}{16.64}\pp{22.26}{17.5}\put(30,13.5){{\footnotesize $30^\circ$}}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Отрезок BC длиной $l$  движется, имея мгновенную угловую скорость $\omega$  и угловое ускорение $\varepsilon$, направленное по часовой стрелке. Найти ускорение  точки $C$, если известно ускорение  $\acb$.
}\vskip10pt
)TXT",
       R"TXT({\bf   10.} $a_c=\sqrt{(a_B\cos30^\circ-\omega^2l)^2+(a_B\sin30^\circ-\varepsilon l)^2}$ \\ )TXT"},
      {11,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
{\thicklines\put(0,0){\line(1,0){60}}
}\mt{0}{0}\pp{-2}{-3.33}\mt{3.16}{0}\pp{1.16}{-3.33}\mt{6.32}{0}\pp{4.32}{-3.33}\mt{9.47}{0}\pp{7.47}{-3.33}
\mt{12.63}{0}\pp{10.63}{-3.33}\mt{15.79}{0}\pp{13.79}{-3.33}\mt{18.95}{0}\pp{16.95}{-3.33}\mt{22.1}{0}\pp{20.1}{-3.33}
\mt{25.26}{0}\pp{23.26}{-3.33}\mt{28.42}{0}\pp{26.42}{-3.33}\mt{31.58}{0}\pp{29.58}{-3.33}\mt{34.74}{0}\pp{32.74}{-3.33}
\mt{37.9}{0}\pp{35.9}{-3.33}\mt{41.05}{0}\pp{39.05}{-3.33}\mt{44.21}{0}\pp{42.21}{-3.33}\mt{47.37}{0}\pp{45.37}{-3.33}
\mt{50.53}{0}\pp{48.53}{-3.33}\mt{53.68}{0}\pp{51.68}{-3.33}\mt{56.84}{0}\pp{54.84}{-3.33}\mt{60}{0}\pp{58}{-3.33}
\put(30,20){\circle{40}}\put(30,20){\circle{ 2}}\put(30,20){\vector(-1,0){10}}
\put(21,22){\scriptsize \Brown{$\bar a$}}
\multiput(8,20)(7.08,0){7}{\mt{0}{0}\pp{3.54}{0}}%
\multiput(30,0)(0,6.77){7}{\mt{0}{0}\pp{0}{3.38}}%
\put(20.5,32){\scriptsize \Brown{3$\bar a$}}
\put(47.32,30){\vector(-1,0){30}}
\put(47.32,30){\circle*{2}}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Колесо радиуса $R$ катится без проскальзывания так, что  
 вектор ускорения некоторой точки на его ободе горизонтален и равен $3a$,  где $a$ -- ускорение центра колеса. Найти  скорость центра колеса.}\vskip10pt
)TXT",
       R"TXT({\bf   11.} $v=\sqrt{\sqrt{3}aR}$ \\ )TXT"},
      {12,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
{\thicklines\put(0,0){\line(1,0){60}}
}\mt{0}{0}\pp{-2}{-3.33}\mt{3.16}{0}\pp{1.16}{-3.33}\mt{6.32}{0}\pp{4.32}{-3.33}\mt{9.47}{0}\pp{7.47}{-3.33}
\mt{12.63}{0}\pp{10.63}{-3.33}\mt{15.79}{0}\pp{13.79}{-3.33}\mt{18.95}{0}\pp{16.95}{-3.33}\mt{22.1}{0}\pp{20.1}{-3.33}
\mt{25.26}{0}\pp{23.26}{-3.33}\mt{28.42}{0}\pp{26.42}{-3.33}\mt{31.58}{0}\pp{29.58}{-3.33}\mt{34.74}{0}\pp{32.74}{-3.33}
\mt{37.9}{0}\pp{35.9}{-3.33}\mt{41.05}{0}\pp{39.05}{-3.33}\mt{44.21}{0}\pp{42.21}{-3.33}\mt{47.37}{0}\pp{45.37}{-3.33}
\mt{50.53}{0}\pp{48.53}{-3.33}\mt{53.68}{0}\pp{51.68}{-3.33}\mt{56.84}{0}\pp{54.84}{-3.33}\mt{60}{0}\pp{58}{-3.33}
\put(30,20){\circle{40}}\put(30,20){\circle{ 2}}\put(30,20){\vector(-1,0){10}}
\put(21,22){\scriptsize \Brown{$\bar a$}}
\multiput(8,20)(7.08,0){7}{\mt{0}{0}\pp{3.54}{0}}%
\multiput(30,0)(0,6.77){7}{\mt{0}{0}\pp{0}{3.38}}%
\put(30,40){\circle*{2}}\put(50,20){\circle*{2}}\put(31.5,41.5){\scriptsize \Brown{B}}
\put(53,21.5){\scriptsize \Brown{D}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Колесо радиуса $R$ без проскальзывания катится по ровной поверхности с ускорением $a$. Найти  скорость центра колеса в тот момент, когда ускорения  точек  $B$ и $D$ равны между собой по величине.
}\vskip10pt
)TXT",
       R"TXT({\bf   12.} $v=\sqrt{aR}$ \\ )TXT"},
      {13,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(16,21){\circle{32}}\put(16,21){\CR}\put(44,21){\circle{24}}\put(44,21){\CR}\mt{16}{21}\pp{44}{21}\put(3,18){\scriptsize \Brown{  O}}
\put(43,24){\scriptsize \Brown{  B}}
\put(58,18){\scriptsize \Brown{  C}}
\put(56,21){\circle*{2}}{\thicklines\put(8,5){\line(2,0){16}}
}\mt{8}{5}\pp{6.5}{2.5}\mt{10.29}{5}\pp{8.79}{2.5}\mt{12.57}{5}\pp{11.07}{2.5}\mt{14.86}{5}\pp{13.36}{2.5}
\mt{17.14}{5}\pp{15.64}{2.5}\mt{19.43}{5}\pp{17.93}{2.5}\mt{21.71}{5}\pp{20.21}{2.5}\mt{24}{5}\pp{22.5}{2.5}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Кривошип  планетарного механизма $OB$ длиной  $l$  вращается с постоянной угловой скоростью $\omega$. Радиус подвижного колеса, катящегося без проскальзывания по неподвижному колесу, равен $r$. Найти ускорение точки $C$.
}\vskip10pt
)TXT",
       R"TXT({\bf   13.} $a_c=\omega^2l(1+l/r)$ \\ )TXT"},
      {14,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
{\thicklines\put(22,11){\line(1,0){44}}
}\put(18,0){$B$}\put(62,0){$C$}\put(22,11){\vector(-1,0){16.5}}
\put(0,15){$\accb$}\put(66,11){\vector(-866,500){26.63}}
\put(37,27.3){$\accc$}\mt{50.41}{20}\pp{49.78}{18.81}\pp{49.24}{17.58}\pp{48.8}{16.3}\pp{48.45}{15}%
\pp{48.2}{13.68}\pp{48.05}{12.35}\pp{48}{11}\put(33,13.8){{\footnotesize $30^\circ$}}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Отрезок $BC$ движется, имея мгновенное угловое  ускорение $\varepsilon$. Найти его угловую скорость, если известно, что величина   ускорения точки $C$ вдвое больше ускорения точки $B$.
}\vskip10pt
)TXT",
       R"TXT({\bf   14.} $\omega=\sqrt{\varepsilon(\sqrt{3}-1)}$ \\ )TXT"},
      {15,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(9,24){$B$}{\thicklines\put(0,11){\line(1,0){27.5}}
}{\thicklines\put(27.5,11){\line(5,4){39}}
}\multiput(27.5,11)(1.6,0){3}{\mt{0}{0}\pp{0.8}{0}}%
\mt{37.5}{11}\pp{37.48}{11.67}\pp{37.41}{12.35}\pp{37.3}{13.01}\pp{37.14}{13.67}%
\pp{36.94}{14.31}\pp{36.7}{14.94}\pp{36.4}{15.55}\pp{36.08}{16.14}%
\pp{35.71}{16.7}\pp{35.3}{17.25}\put(39.5,13.5){\scriptsize $\beta$}{\thicklines\put(11,17){\line(2,1){39}}
}\put(11,17){\circle{ 2}}\put(11,17){\circle{10}}\put(50,36.5){\circle{ 2}}\put(53,42.5){$C$}\put(50,36.5){\circle{10}}\mt{0}{11}\pp{-3}{6}\mt{3.06}{11}\pp{0.06}{6}\mt{6.11}{11}\pp{3.11}{6}\mt{9.17}{11}\pp{6.17}{6}
\mt{12.22}{11}\pp{9.22}{6}\mt{15.28}{11}\pp{12.28}{6}\mt{18.33}{11}\pp{15.33}{6}\mt{21.39}{11}\pp{18.39}{6}
\mt{24.44}{11}\pp{21.44}{6}\mt{27.5}{11}\pp{24.5}{6}\mt{49.5}{28.6}\pp{45}{21.1}\mt{53.8}{32.04}\pp{49.3}{24.54}\mt{58.09}{35.47}\pp{53.59}{27.97}\mt{62.38}{38.9}\pp{57.88}{31.4}
\mt{66.68}{42.34}\pp{62.18}{34.84}\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Оси одинаковых катков соединены стержнем $BC$ длиной $l$. Даны ускорения осей катков $\acb$, $\acc$ (оба направлены вдоль направляющих вправо),  угол $\beta$ и мгновенная угловая скорость стержня $\omega$. Найти угловое ускорение стержня.
}\vskip10pt
)TXT",
       R"TXT({\bf   15.} $\varepsilon=\sqrt{(a_c^2+a_B^2-2a_ca_B\cos\beta)/l^2-\omega^4}$  \\ )TXT"},
      {16,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(0,28){\scriptsize \Brown{C}}
\put(1,45){\scriptsize \Brown{A}}
\put(44,10){\scriptsize \Brown{B}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{35}\pp{10}{50}\mt{38.75}{10.83}\pp{11.25}{29.17}\mt{10}{11.5}\pp{10}{25}\spe%
\OliveGreen{\speh%
\mt{7.5}{25}\pp{12.5}{25}\mt{12.5}{25}\pp{12.5}{35}\mt{12.5}{35}\pp{7.5}{35}\mt{7.5}{35}\pp{7.5}{25}}\spe%
\put(10,30){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{27.38}{25.52}\pp{26.38}{24.64}\pp{25.43}{23.7}\pp{24.55}{22.7}\pp{23.74}{21.64}%
\pp{23}{20.53}\pp{22.33}{19.38}\pp{21.75}{18.18}\pp{21.24}{16.95}%
\pp{20.82}{15.68}\special{em:linewidth0.6pt}%
\mt{20.82}{15.68}\pp{22.63}{18.27}\mt{20.82}{15.68}\pp{21.2}{18.7}\spe%
\put(20,25){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Муфта C, шарнирно закрепленная на конце стержня BC, может перемещаться по направляющему стержню OA. Стержень BC вращается с постоянной угловой скоростью $\omega$.
 Найти угловую скорость и угловое ускорение стержня OA в указанном положении. Угол $\alpha$ задан.
}\vskip10pt
)TXT",
       R"TXT({\bf   16.} $\omega_{OA}=\omega, \ \varepsilon_{OA}=\omega^2\mbox{ctg}\alpha.$ \\ )TXT"},
      {17,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(0,28){\scriptsize \Brown{C}}
\put(1,45){\scriptsize \Brown{A}}
\put(44,10){\scriptsize \Brown{B}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{35}\pp{10}{50}\mt{38.75}{10.83}\pp{11.25}{29.17}\mt{10}{11.5}\pp{10}{25}\spe%
\OliveGreen{\speh%
\mt{7.5}{25}\pp{12.5}{25}\mt{12.5}{25}\pp{12.5}{35}\mt{12.5}{35}\pp{7.5}{35}\mt{7.5}{35}\pp{7.5}{25}}\spe%
\put(10,30){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{10}{0}\pp{40}{0}\mt{10}{-1}\pp{10}{1}\mt{40}{-1}\pp{40}{1}\put(22,1){\scriptsize \Brown{$b$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Муфта C, шарнирно закрепленная на конце стержня BC,  перемещается вверх с постоянной скоростью $v$ по направляющему стержню OA.
 Найти угловую скорость и угловое ускорение стержня OA  в указанном положении. Дан угол $\alpha$ и расстояние между шарнирами $b$.
}\vskip10pt
)TXT",
       R"TXT({\bf   17.} $\omega_{OA}=-v/b, \ \varepsilon_{OA}=(v/b)^2\mbox{ctg}\alpha.$ \\ )TXT"},
      {18,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(0,28){\scriptsize \Brown{C}}
\put(1,45){\scriptsize \Brown{A}}
\put(44,10){\scriptsize \Brown{B}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{35}\pp{10}{50}\mt{38.75}{10.83}\pp{11.25}{29.17}\mt{10}{11.5}\pp{10}{25}\spe%
\OliveGreen{\speh%
\mt{7.5}{25}\pp{12.5}{25}\mt{12.5}{25}\pp{12.5}{35}\mt{12.5}{35}\pp{7.5}{35}\mt{7.5}{35}\pp{7.5}{25}}\spe%
\put(10,30){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{16.44}{17.65}\pp{15.9}{18.08}\pp{15.31}{18.47}\pp{14.7}{18.82}\pp{14.08}{19.13}%
\pp{13.43}{19.4}\pp{12.76}{19.61}\pp{12.08}{19.78}\pp{11.4}{19.9}%
\pp{10.7}{19.98}\pp{10}{20}\pp{9.3}{19.98}\pp{8.6}{19.9}%
\pp{7.92}{19.78}\pp{7.24}{19.61}\pp{6.57}{19.4}\pp{5.92}{19.13}%
\pp{5.3}{18.82}\pp{4.69}{18.47}\pp{4.1}{18.08}\pp{3.56}{17.65}%
\special{em:linewidth0.6pt}%
\mt{3.56}{17.65}\pp{6.5}{18.82}\mt{3.56}{17.65}\pp{5.53}{19.96}\spe%
\put(1,21){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Муфта C, шарнирно закрепленная на конце стержня BC, может перемещаться по направляющему стержню OA.  Стержень OA вращается с постоянной угловой скоростью $\omega$.
 Найти угловую скорость и угловое ускорение стержня BC в указанном положении. Угол $\alpha$ задан.
}\vskip10pt
)TXT",
       R"TXT({\bf   18.} $\omega_{BC}=\omega, \ \varepsilon_{BC}=-\omega^2\mbox{ctg}\alpha.$ \\ )TXT"},
      {19,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(1.5,28){\scriptsize \Brown{C}}
\put(1.5,45){\scriptsize \Brown{A}}
\put(47,10){\scriptsize \Brown{B}}
\put(53,1){\scriptsize \Brown{D}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{11.5}\pp{10}{50}\mt{11.25}{29.17}\pp{35.5}{13}\mt{44.5}{7}\pp{50.5}{3}\spe%
\put(11,30){\circle{ 2}}\OliveGreen{\speh%
\mt{45.76}{9.17}\pp{37.02}{15}\mt{37.02}{15}\pp{34.24}{10.83}\mt{34.24}{10.83}\pp{42.98}{5}\mt{42.98}{5}\pp{45.76}{9.17}}\spe%
\put(40,10){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{27.38}{25.52}\pp{26.38}{24.64}\pp{25.43}{23.7}\pp{24.55}{22.7}\pp{23.74}{21.64}%
\pp{23}{20.53}\pp{22.33}{19.38}\pp{21.75}{18.18}\pp{21.24}{16.95}%
\pp{20.82}{15.68}\special{em:linewidth0.6pt}%
\mt{20.82}{15.68}\pp{22.63}{18.27}\mt{20.82}{15.68}\pp{21.2}{18.7}\spe%
\put(20,25){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Стержень CD в точке C шарнирно соединен со стержнем OA. Другой его конец продет сквозь муфту, закрепленную на шарнире B.
 Стержень CD совершает плоское движение с постоянной угловой скоростью $\omega$. Найти угловую скорость и угловое ускорение стержня OA в указанном положении. Угол $\alpha$ задан.
}\vskip10pt
)TXT",
       R"TXT({\bf   19.} $\omega_{OA}=\omega/\sin^2\alpha, \ \varepsilon_{OA}=-(\omega/2)^2\sin4\alpha/\sin^6\alpha.$ \\ )TXT"},
      {20,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(1.5,28){\scriptsize \Brown{C}}
\put(1.5,45){\scriptsize \Brown{A}}
\put(47,10){\scriptsize \Brown{B}}
\put(53,1){\scriptsize \Brown{D}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{11.5}\pp{10}{50}\mt{11.25}{29.17}\pp{35.5}{13}\mt{44.5}{7}\pp{50.5}{3}\spe%
\put(11,30){\circle{ 2}}\OliveGreen{\speh%
\mt{45.76}{9.17}\pp{37.02}{15}\mt{37.02}{15}\pp{34.24}{10.83}\mt{34.24}{10.83}\pp{42.98}{5}\mt{42.98}{5}\pp{45.76}{9.17}}\spe%
\put(40,10){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{10}{0}\pp{40}{0}\mt{10}{-1}\pp{10}{1}\mt{40}{-1}\pp{40}{1}\put(22,1){\scriptsize \Brown{$b$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Стержень CD в точке C шарнирно соединен со стержнем OA. Другой его конец продет сквозь муфту, закрепленную на шарнире B. Расстояние между шарнирами C и B увеличивается с постоянной скоростью $v$.
 Найти угловую скорость и угловое ускорение стержня OA в указанном положении. Дан угол $\alpha$ и расстояние между шарнирами $b$.
}\vskip10pt
)TXT",
       R"TXT({\bf   20.} $\omega_{OA}=v/(b\sin\alpha), \ \varepsilon_{OA}=(v/b)^2\mbox{ctg}\alpha.$ \\ )TXT"},
      {21,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(1.5,28){\scriptsize \Brown{C}}
\put(1.5,45){\scriptsize \Brown{A}}
\put(47,10){\scriptsize \Brown{B}}
\put(53,1){\scriptsize \Brown{D}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{11.5}\pp{10}{50}\mt{11.25}{29.17}\pp{35.5}{13}\mt{44.5}{7}\pp{50.5}{3}\spe%
\put(11,30){\circle{ 2}}\OliveGreen{\speh%
\mt{45.76}{9.17}\pp{37.02}{15}\mt{37.02}{15}\pp{34.24}{10.83}\mt{34.24}{10.83}\pp{42.98}{5}\mt{42.98}{5}\pp{45.76}{9.17}}\spe%
\put(40,10){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{16.44}{17.65}\pp{15.9}{18.08}\pp{15.31}{18.47}\pp{14.7}{18.82}\pp{14.08}{19.13}%
\pp{13.43}{19.4}\pp{12.76}{19.61}\pp{12.08}{19.78}\pp{11.4}{19.9}%
\pp{10.7}{19.98}\pp{10}{20}\pp{9.3}{19.98}\pp{8.6}{19.9}%
\pp{7.92}{19.78}\pp{7.24}{19.61}\pp{6.57}{19.4}\pp{5.92}{19.13}%
\pp{5.3}{18.82}\pp{4.69}{18.47}\pp{4.1}{18.08}\pp{3.56}{17.65}%
\special{em:linewidth0.6pt}%
\mt{3.56}{17.65}\pp{6.5}{18.82}\mt{3.56}{17.65}\pp{5.53}{19.96}\spe%
\put(1,21){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Стержень CD в точке C шарнирно соединен со стержнем OA. Другой его конец продет сквозь муфту, закрепленную на шарнире B.
 Стержень OA вращается с постоянной угловой скоростью $\omega$. Найти угловую скорость и угловое ускорение стержня CD в указанном положении. Угол $\alpha$ задан.
}\vskip10pt
)TXT",
       R"TXT({\bf   21.} $\omega_{CD}=\omega\sin^2\alpha, \ \varepsilon_{CD}=(\omega/2)^2\sin4\alpha.$ \\ )TXT"},
      {22,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(17.5,31.5){\scriptsize \Brown{C}}
\put(1.5,50){\scriptsize \Brown{A}}
\put(47,10){\scriptsize \Brown{B}}
\put(0,38.5){\scriptsize \Brown{D}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{32}\pp{10}{50}\mt{38.75}{10.83}\pp{14.5}{27}\mt{5.5}{33}\pp{1}{36}\mt{10}{11.5}\pp{10}{28}\special{em:linewidth0.6pt}%
\pp{8}{29}\pp{8}{31}\pp{10}{32}\spe%
\put(10,30){\circle{ 2}}\OliveGreen{\speh%
\mt{16.03}{29.58}\pp{7.3}{35.4}\mt{7.3}{35.4}\pp{3.97}{30.42}\mt{3.97}{30.42}\pp{12.7}{24.6}\mt{12.7}{24.6}\pp{16.03}{29.58}}\spe%
\put(40,10){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{27.38}{25.52}\pp{26.38}{24.64}\pp{25.43}{23.7}\pp{24.55}{22.7}\pp{23.74}{21.64}%
\pp{23}{20.53}\pp{22.33}{19.38}\pp{21.75}{18.18}\pp{21.24}{16.95}%
\pp{20.82}{15.68}\special{em:linewidth0.6pt}%
\mt{20.82}{15.68}\pp{22.63}{18.27}\mt{20.82}{15.68}\pp{21.2}{18.7}\spe%
\put(20,25){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Стержень BD продет сквозь муфту C, шарнирно закрепленную на стержне OA.  Найти угловую скорость и угловое ускорение стержня AO в указанном положении. Задан угол $\alpha$ и   постоянная угловая скорость вращения стержня BD $\omega$. 
}\vskip10pt
)TXT",
       R"TXT({\bf   22.} $\omega_{OA}=\omega/\sin^2\alpha, \ \varepsilon_{OA}=-(\omega/2)^2\sin4\alpha/\sin^6\alpha.$ \\ )TXT"},
      {23,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(17.5,31.5){\scriptsize \Brown{C}}
\put(1.5,50){\scriptsize \Brown{A}}
\put(47,10){\scriptsize \Brown{B}}
\put(0,38.5){\scriptsize \Brown{D}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{32}\pp{10}{50}\mt{38.75}{10.83}\pp{14.5}{27}\mt{5.5}{33}\pp{1}{36}\mt{10}{11.5}\pp{10}{28}\special{em:linewidth0.6pt}%
\pp{8}{29}\pp{8}{31}\pp{10}{32}\spe%
\put(10,30){\circle{ 2}}\OliveGreen{\speh%
\mt{16.03}{29.58}\pp{7.3}{35.4}\mt{7.3}{35.4}\pp{3.97}{30.42}\mt{3.97}{30.42}\pp{12.7}{24.6}\mt{12.7}{24.6}\pp{16.03}{29.58}}\spe%
\put(40,10){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{10}{0}\pp{40}{0}\mt{10}{-1}\pp{10}{1}\mt{40}{-1}\pp{40}{1}\put(22,1){\scriptsize \Brown{$b$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Муфта C, шарнирно закрепленная на стержне OA, скользит вверх по направляющему стержню BD с постоянной скоростью $v$.  Найти угловую скорость и угловое ускорение стержня OA в указанном положении. Задан угол $\alpha$ и расстояние $b$. 
}\vskip10pt
)TXT",
       R"TXT({\bf   23.} $\omega_{OA}=v/(b\sin\alpha), \ \varepsilon_{OA}=(v/b)^2\mbox{ctg}\alpha.$ \\ )TXT"},
      {24,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\put(1,10){\scriptsize \Brown{O}}
\put(17.5,31.5){\scriptsize \Brown{C}}
\put(1.5,50){\scriptsize \Brown{A}}
\put(47,10){\scriptsize \Brown{B}}
\put(0,38.5){\scriptsize \Brown{D}}
\put(10,10){\usebox{\hing}}\put(40,10){\usebox{\hing}}\special{em:linewidth0.8pt}%
\mt{10}{32}\pp{10}{50}\mt{38.75}{10.83}\pp{14.5}{27}\mt{5.5}{33}\pp{1}{36}\mt{10}{11.5}\pp{10}{28}\special{em:linewidth0.6pt}%
\pp{8}{29}\pp{8}{31}\pp{10}{32}\spe%
\put(10,30){\circle{ 2}}\OliveGreen{\speh%
\mt{16.03}{29.58}\pp{7.3}{35.4}\mt{7.3}{35.4}\pp{3.97}{30.42}\mt{3.97}{30.42}\pp{12.7}{24.6}\mt{12.7}{24.6}\pp{16.03}{29.58}}\spe%
\put(40,10){\CR}\mt{30.02}{16.66}\pp{29.55}{15.9}\pp{29.15}{15.12}\pp{28.8}{14.31}\pp{28.51}{13.48}%
\pp{28.29}{12.62}\pp{28.13}{11.76}\pp{28.03}{10.88}\pp{28}{10}%
\put(23.14,12.85){\scriptsize $\alpha$}\mt{38}{10}\pp{20}{10}\mt{16.44}{17.65}\pp{15.9}{18.08}\pp{15.31}{18.47}\pp{14.7}{18.82}\pp{14.08}{19.13}%
\pp{13.43}{19.4}\pp{12.76}{19.61}\pp{12.08}{19.78}\pp{11.4}{19.9}%
\pp{10.7}{19.98}\pp{10}{20}\pp{9.3}{19.98}\pp{8.6}{19.9}%
\pp{7.92}{19.78}\pp{7.24}{19.61}\pp{6.57}{19.4}\pp{5.92}{19.13}%
\pp{5.3}{18.82}\pp{4.69}{18.47}\pp{4.1}{18.08}\pp{3.56}{17.65}%
\special{em:linewidth0.6pt}%
\mt{3.56}{17.65}\pp{6.5}{18.82}\mt{3.56}{17.65}\pp{5.53}{19.96}\spe%
\put(1,21){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Стержень OA вращается с постоянной угловой скоростью $\omega$. Муфта C, шарнирно закрепленная на стержне OA, скользит  по направляющему стержню BD.
 Найти угловую скорость и угловое ускорение стержня BD в указанном положении. Угол $\alpha$ задан.
}\vskip10pt
)TXT",
       R"TXT({\bf   24.} $\omega_{DB}=\omega\sin^2\alpha, \ \varepsilon_{BD}= (\omega/2)^2\sin4\alpha.$ \\ )TXT"},
      {25,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\OliveGreen{\speh%
\mt{0}{3}\pp{100}{3}\mt{100}{3}\pp{100}{67}\mt{100}{67}\pp{0}{67}\mt{0}{67}\pp{0}{3}}\spe%
\put(30,35){\circle{12}}\put(30,35){\circle{45}}\put(70,35){\circle{12}}\put(70,35){\circle{22}}\put(30,35){\circle{22}}\put(10,9){\circle{ 8}}\put(90,9){\circle{ 8}}\special{em:linewidth0.8pt}%
\mt{35}{35}\pp{36}{35}\mt{32.5}{39.33}\pp{33}{40.2}\mt{27.5}{39.33}\pp{27}{40.2}\mt{25}{35}\pp{24}{35}\mt{27.5}{30.67}\pp{27}{29.8}\mt{32.5}{30.67}\pp{33}{29.8}\mt{75}{35}\pp{76}{35}\mt{72.5}{39.33}\pp{73}{40.2}\mt{67.5}{39.33}\pp{67}{40.2}\mt{65}{35}\pp{64}{35}\mt{67.5}{30.67}\pp{67}{29.8}\mt{72.5}{30.67}\pp{73}{29.8}\special{em:linewidth0.2pt}%
\mt{10}{5}\pp{90}{5}\mt{10}{37}\pp{6}{9.5}\mt{82}{37}\pp{93}{11}\spe%
\mt{10}{58}\pp{50}{58}\mt{10}{57}\pp{10}{59}\mt{50}{57}\pp{50}{59}\put(27,60){\scriptsize \Brown{D}}
\mt{58}{58}\pp{82}{58}\mt{58}{57}\pp{58}{59}\mt{82}{57}\pp{82}{59}\put(67,60){\scriptsize \Brown{d}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{Длина ленты в магнитофонной кассете рассчитана на 45~мин звучания.  Максимальная угловая скорость приемной бобины при воспроизведении равна $\omega$.  Найти ее угловую скорость через 22.5 мин после начала звучания.
 Диаметр пустой бобины $d$, внешний диаметр полного рулона ленты $D$.
}\vskip10pt
)TXT",
       R"TXT({\bf   25.} $\omega_1=\omega d/\sqrt{(D^2+d^2)/2}$ \\ )TXT"},
      {26,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\OliveGreen{\speh%
\mt{0}{3}\pp{100}{3}\mt{100}{3}\pp{100}{67}\mt{100}{67}\pp{0}{67}\mt{0}{67}\pp{0}{3}}\spe%
\put(30,35){\circle{12}}\put(30,35){\circle{45}}\put(70,35){\circle{12}}\put(70,35){\circle{22}}\put(30,35){\circle{22}}\put(10,9){\circle{ 8}}\put(90,9){\circle{ 8}}\special{em:linewidth0.8pt}%
\mt{35}{35}\pp{36}{35}\mt{32.5}{39.33}\pp{33}{40.2}\mt{27.5}{39.33}\pp{27}{40.2}\mt{25}{35}\pp{24}{35}\mt{27.5}{30.67}\pp{27}{29.8}\mt{32.5}{30.67}\pp{33}{29.8}\mt{75}{35}\pp{76}{35}\mt{72.5}{39.33}\pp{73}{40.2}\mt{67.5}{39.33}\pp{67}{40.2}\mt{65}{35}\pp{64}{35}\mt{67.5}{30.67}\pp{67}{29.8}\mt{72.5}{30.67}\pp{73}{29.8}\special{em:linewidth0.2pt}%
\mt{10}{5}\pp{90}{5}\mt{10}{37}\pp{6}{9.5}\mt{82}{37}\pp{93}{11}\spe%
\mt{10}{58}\pp{50}{58}\mt{10}{57}\pp{10}{59}\mt{50}{57}\pp{50}{59}\put(27,60){\scriptsize \Brown{D}}
\mt{58}{58}\pp{82}{58}\mt{58}{57}\pp{58}{59}\mt{82}{57}\pp{82}{59}\put(67,60){\scriptsize \Brown{d}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{Время воспроизведения  магнитофонной кассеты $t_1$, время перемотки -- $t_2$.   Скорость движения ленты при воспроизведении $v$.  Найти угловую скорость приемной бобины при перемотке, считая ее постоянной.
 Диаметр пустой бобины $d$, внешний диаметр полного рулона ленты $D$.
}\vskip10pt
)TXT",
       R"TXT({\bf   26.} $\omega=4(t_1/t_2)v/(D+d)$ \\ )TXT"},
      {27,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\special{em:linewidth0.6pt}%
\mt{10}{11.5}\pp{10}{28.5}\mt{11.5}{30}\pp{68.5}{30}\mt{70}{31.5}\pp{70}{48.5}\spe%
\put(13,7){\scriptsize \Brown{O}}
\put(0.5,27){\scriptsize \Brown{A}}
\put(73,27){\scriptsize \Brown{B}}
\put(73,47){\scriptsize \Brown{C}}
\BrickRed{\put(10,30){\CR}}\BrickRed{\put(70,30){\CR}}\put(70,50){\usebox{\uphing}}\put(10,10){\usebox{\hing}}\put(40,30){\circle*{2}}\put(40,23){\scriptsize \Brown{M}}
\put(50,35){\scriptsize \Brown{$\bar v$}}
\put(40,33){\vector(1,0){15}}
\mt{16.44}{17.65}\pp{15.9}{18.08}\pp{15.31}{18.47}\pp{14.7}{18.82}\pp{14.08}{19.13}%
\pp{13.43}{19.4}\pp{12.76}{19.61}\pp{12.08}{19.78}\pp{11.4}{19.9}%
\pp{10.7}{19.98}\pp{10}{20}\pp{9.3}{19.98}\pp{8.6}{19.9}%
\pp{7.92}{19.78}\pp{7.24}{19.61}\pp{6.57}{19.4}\pp{5.92}{19.13}%
\pp{5.3}{18.82}\pp{4.69}{18.47}\pp{4.1}{18.08}\pp{3.56}{17.65}%
\special{em:linewidth0.6pt}%
\mt{3.56}{17.65}\pp{6.5}{18.82}\mt{3.56}{17.65}\pp{5.53}{19.96}\spe%
\put(1,21){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{Плоский механизм состоит из трех звеньев $OA=BC=b$. Задана постоянная угловая скорость  $\omega$  звена OA.   По звену AB от A к B с постоянной относительной скоростью $v$ движется точка M.
 Найти абсолютную скорость и абсолютное ускорение M в указанном положении механизма при AM=MB.
}\vskip10pt
)TXT",
       R"TXT({\bf   27.} $v_{\mbox{абс}}=\omega b-v$ (проекция на направление от $B$ к $A$), $a_{\mbox{абс}}=0.$ \\ )TXT"},
      {28,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\special{em:linewidth0.6pt}%
\mt{10}{11.5}\pp{10}{26}\spe%
\put(13,6){\scriptsize \Brown{O}}
\put(12,20.8){\scriptsize \Brown{A}}
\mt{-8}{42}\pp{-6.33}{42}\mt{-3.83}{42}\pp{-2.17}{42}\mt{0.33}{42}\pp{2}{42}\mt{4.5}{42}\pp{6.17}{42}\mt{8.67}{42}\pp{10.33}{42}\mt{12.83}{42}\pp{14.5}{42}\mt{17}{42}\pp{18.67}{42}\mt{21.17}{42}\pp{22.83}{42}\mt{25.33}{42}\pp{27}{42}%
\mt{10}{25}\pp{10}{26.67}\mt{10}{29.17}\pp{10}{30.83}\mt{10}{33.33}\pp{10}{35}\mt{10}{37.5}\pp{10}{39.17}\mt{10}{41.67}\pp{10}{43.33}\mt{10}{45.83}\pp{10}{47.5}\mt{10}{50}\pp{10}{51.67}\mt{10}{54.17}\pp{10}{55.83}\mt{10}{58.33}\pp{10}{60}%
\put(10,42){\circle{32}}\put(10,10){\usebox{\hing}}\put(10,42){\vector(1,-2){7.15}}
\put(15.5,34.5){\scriptsize \Brown{$R$}}
\mt{16.44}{17.65}\pp{15.9}{18.08}\pp{15.31}{18.47}\pp{14.7}{18.82}\pp{14.08}{19.13}%
\pp{13.43}{19.4}\pp{12.76}{19.61}\pp{12.08}{19.78}\pp{11.4}{19.9}%
\pp{10.7}{19.98}\pp{10}{20}\pp{9.3}{19.98}\pp{8.6}{19.9}%
\pp{7.92}{19.78}\pp{7.24}{19.61}\pp{6.57}{19.4}\pp{5.92}{19.13}%
\pp{5.3}{18.82}\pp{4.69}{18.47}\pp{4.1}{18.08}\pp{3.56}{17.65}%
\special{em:linewidth0.6pt}%
\mt{3.56}{17.65}\pp{6.5}{18.82}\mt{3.56}{17.65}\pp{5.53}{19.96}\spe%
\put(1,21){\scriptsize \Brown{$\omega$}}
\put(10,58){\circle*{2}}\put(10,60){\scriptsize \Brown{M}}
\put(20,60){\scriptsize \Brown{$\bar v$}}
\put(10,58){\vector(1,0){15}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Окружность радиуса $R$ закреплена на стойке OA длиной $R$.  Угловая скорость вращения фигуры вокруг оси O, перпендикулярной ее плоскости,
  $\omega=const$. Найти относительную скорость движения точки M по окружности, считая ее постоянной. Известно абсолютное ускорение точки M в указанном положении: $a=2\omega^2R$.
}\vskip10pt
)TXT",
       R"TXT({\bf   28.} $v=\omega R$ \\ )TXT"},
      {29,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\special{em:linewidth0.6pt}%
\mt{10}{11.5}\pp{10}{26}\spe%
\put(13,6){\scriptsize \Brown{O}}
\put(12,20.8){\scriptsize \Brown{A}}
\mt{-8}{42}\pp{-6.33}{42}\mt{-3.83}{42}\pp{-2.17}{42}\mt{0.33}{42}\pp{2}{42}\mt{4.5}{42}\pp{6.17}{42}\mt{8.67}{42}\pp{10.33}{42}\mt{12.83}{42}\pp{14.5}{42}\mt{17}{42}\pp{18.67}{42}\mt{21.17}{42}\pp{22.83}{42}\mt{25.33}{42}\pp{27}{42}%
\mt{10}{25}\pp{10}{26.67}\mt{10}{29.17}\pp{10}{30.83}\mt{10}{33.33}\pp{10}{35}\mt{10}{37.5}\pp{10}{39.17}\mt{10}{41.67}\pp{10}{43.33}\mt{10}{45.83}\pp{10}{47.5}\mt{10}{50}\pp{10}{51.67}\mt{10}{54.17}\pp{10}{55.83}\mt{10}{58.33}\pp{10}{60}%
\put(10,42){\circle{32}}\put(10,10){\usebox{\hing}}\put(10,42){\vector(1,-2){7.15}}
\put(15.5,34.5){\scriptsize \Brown{$R$}}
\mt{16.44}{17.65}\pp{15.9}{18.08}\pp{15.31}{18.47}\pp{14.7}{18.82}\pp{14.08}{19.13}%
\pp{13.43}{19.4}\pp{12.76}{19.61}\pp{12.08}{19.78}\pp{11.4}{19.9}%
\pp{10.7}{19.98}\pp{10}{20}\pp{9.3}{19.98}\pp{8.6}{19.9}%
\pp{7.92}{19.78}\pp{7.24}{19.61}\pp{6.57}{19.4}\pp{5.92}{19.13}%
\pp{5.3}{18.82}\pp{4.69}{18.47}\pp{4.1}{18.08}\pp{3.56}{17.65}%
\special{em:linewidth0.6pt}%
\mt{3.56}{17.65}\pp{6.5}{18.82}\mt{3.56}{17.65}\pp{5.53}{19.96}\spe%
\put(1,21){\scriptsize \Brown{$\omega$}}
\put(21.2,53.31){\circle*{2}}\put(11.5,60){\scriptsize \Brown{B}}
\put(21.2,53.31){\scriptsize \Brown{M}}
\put(30,45){\scriptsize \Brown{$\bar v$}}
\put(21.2,53.31){\vector(1,-1){15}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Окружность радиуса $R$ закреплена на стойке OA   и вращается вокруг оси O, перпендикулярной ее плоскости с угловой скоростью $\omega$. 
 Найти относительную скорость  $v$ движения точки M по окружности, считая ее постоянной, если  известно, что абсолютные ускорения точки в момент прохождения противоположных концов диаметра AB равны по модулю.
}\vskip10pt
)TXT",
       R"TXT({\bf   29.} $v=\omega R$ \\ )TXT"},
      {30,
       R"TXT(\noindent\begin{picture}(150,70)(-30,0)%
\special{em:linewidth0.6pt}%
\mt{11.5}{60}\pp{58.5}{60}\mt{60}{58.5}\pp{60}{11.5}\mt{11.34}{35.67}\pp{58.66}{59.33}\mt{10}{11.5}\pp{10}{30}\mt{10}{58.5}\pp{10}{40}\spe%
\put(13,7){\scriptsize \Brown{O}}
\put(0.5,57){\scriptsize \Brown{A}}
\put(63,57){\scriptsize \Brown{B}}
\put(63,7){\scriptsize \Brown{C}}
\put(0,32){\scriptsize \Brown{D}}
\BrickRed{\put(10,60){\CR}}\BrickRed{\put(60,60){\CR}}\BrickRed{\put(10,35){\CR}}\put(60,10){\usebox{\hing}}\put(10,10){\usebox{\hing}}\OliveGreen{\speh%
\mt{7.5}{30}\pp{12.5}{30}\mt{12.5}{30}\pp{12.5}{40}\mt{12.5}{40}\pp{7.5}{40}\mt{7.5}{40}\pp{7.5}{30}}\spe%
\mt{16.44}{17.65}\pp{15.9}{18.08}\pp{15.31}{18.47}\pp{14.7}{18.82}\pp{14.08}{19.13}%
\pp{13.43}{19.4}\pp{12.76}{19.61}\pp{12.08}{19.78}\pp{11.4}{19.9}%
\pp{10.7}{19.98}\pp{10}{20}\pp{9.3}{19.98}\pp{8.6}{19.9}%
\pp{7.92}{19.78}\pp{7.24}{19.61}\pp{6.57}{19.4}\pp{5.92}{19.13}%
\pp{5.3}{18.82}\pp{4.69}{18.47}\pp{4.1}{18.08}\pp{3.56}{17.65}%
\special{em:linewidth0.6pt}%
\mt{3.56}{17.65}\pp{6.5}{18.82}\mt{3.56}{17.65}\pp{5.53}{19.96}\spe%
\put(1,21){\scriptsize \Brown{$\omega$}}
\end{picture}
\\ \vfill\noindent\parbox[b]{220pt}{ Муфта D, скользящая по стержню OA четырехзвенника OABC, соединена с шарниром B стержнем длиной $l$. Звено OA вращается с постоянной угловой скоростью $\omega$.
 Найти скорость и ускорение движения муфты по стержню. \\ Дано: $OA=AB=BC=b$.
}\vskip10pt
)TXT",
       R"TXT({\bf   30.} $v=\omega b, \ a=\omega^2b^2/\sqrt{l^2-b^2}$ \\ )TXT"},
  };
  // The head comes once, before the first variant, as in the other tests that use KinVariant. Its
  // text is not looked at again here.
  KinHead(16);
  // The checks in the loop are EXPECT and not ASSERT, so one changed item does not hide the
  // others, and a single run shows how far a change in a shared drawing reaches. To check a
  // formula by hand, take item 7: A has 2v at 60 degrees to AB, so v along the rod and v*sqrt(3)
  // across it. B must have the same v along the rod, which is its whole speed, so the midpoint has
  // v along and v*sqrt(3)/2 across, together v*sqrt(7)/2.
  for (const Item& item : items) {
    // The expected texts are long and much alike, so the item number is needed to find the failing
    // entry.
    SCOPED_TRACE(::testing::Message() << "item " << item.number);
    // The first of the seven values selects the question; the other six stay at 1 throughout, so
    // an item's text is pinned for that one setting. The last argument is the variant number: for
    // item 25 it yields the "25." of the answer line.
    const KinWritten w = KinVariant(16, {item.number, 1, 1, 1, 1, 1, 1}, item.number);
    // Covers figure and wording in one comparison, so a difference may come from either. The
    // drawing also fixes data that the words leave out. In item 11 the marked point lies at
    // (47.32, 30) on a wheel of radius 20 centred at (30, 20), that is at 30 degrees. Its vertical
    // acceleration vanishes when a*cos30 = (v^2/R)*sin30, hence v^2 = sqrt(3)*a*R, and the
    // horizontal part is then a + a/2 + 3a/2 = 3a, as the arrow says.
    EXPECT_TEXT_EQ(item.main, w.main);
    EXPECT_EQ(w.ans, item.ans);
    // These questions have one answer line each, so the second answer document must stay empty for
    // all of them.
    EXPECT_EQ(w.ans2, "");
  }
}

}  // namespace
