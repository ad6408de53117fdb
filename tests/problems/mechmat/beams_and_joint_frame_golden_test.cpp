// Golden texts of the one-joint frame, the beam with overhangs and the
// multi-span hinged beam: each head and one variant, all three channels,
// changed only on purpose.
#include <string>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class BeamsAndJointFrameGoldenTest : public StateTest {};

struct Golden {
  const char* head_main;
  const char* head_ans;
  const char* head_ans2;
  const char* main;
  const char* ans;
  const char* ans2;
};

void ExpectGolden(int index, int level, const MechParams& p, const Golden& g) {
  const MechWritten head = MechHead(index, level);
  EXPECT_TEXT_EQ(g.head_main, head.main);
  EXPECT_TEXT_EQ(g.head_ans, head.ans);
  EXPECT_TEXT_EQ(g.head_ans2, head.ans2);
  const MechWritten v = MechVariant(index, p, 7);
  EXPECT_TEXT_EQ(g.main, v.main);
  EXPECT_TEXT_EQ(g.ans, v.ans);
  EXPECT_TEXT_EQ(g.ans2, v.ans2);
}

// A force on bar 1, couples on bars 2 and 3, a link at node 3, the column clamped below;
// the beam at the top of the picture, which grows to hold the force.
TEST_F(BeamsAndJointFrameGoldenTest, OneJointFrame) {
  ExpectGolden(13, 1, {1, 2, 1, 3, 2, 2, 25},
               {R"TXT(Построить эпюру моментов в раме. \vskip2mm\noindent 
)TXT",
                R"TXT(\tabcolsep=2pt)TXT",
                R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
&\mc{$r_1$}
&\mc{$m_{11}$}
&\mc{$m_{12}$}
&\mc{$m_{13}$}
&\mc{$R_p$}
&\mc{$M_{p1}$}
&\mc{$M_{p2}$}
&\mc{$M_{p3}$}
& $Z_1$ \\\hline 
)TXT",
                R"TXT(\noindent\begin{picture}(150,132)(-20,-20)%
\special{em:linewidth1.2pt}%
\mt{0}{84}\pp{140}{84}\mt{74.67}{84}\pp{74.67}{0}\spe%
{\thicklines\put(37.33,84){\vector(0,1){20}}
}\put(39.33,104){\scriptsize \Brown{$P$}}
\put(112,84){\usebox{\vmoment}}\put(117,88){\scriptsize \Brown{$m$}}
\put(74.67,46.67){\usebox{\dmomentp}}\put(79.67,51.67){\scriptsize \Brown{$m$}}
\spe%
%RAZMeR%begin%
\mt{0}{-20}\pp{140}{-20}\mt{0}{-20}\pp{0}{-18}\mt{37.33}{-20}\pp{37.33}{-18}\mt{74.67}{-20}\pp{74.67}{-18}\mt{112}{-20}\pp{112}{-18}\mt{140}{-20}\pp{140}{-18}\put(16.67,-18){\scriptsize 4}\put(54,-18){\scriptsize 4}\put(91.33,-18){\scriptsize 4}\put(124,-18){\scriptsize 3}%RAZMeR Vert %begin%
\mt{161}{0}\pp{161}{84}\mt{160}{0}\pp{162}{0}\mt{160}{46.67}\pp{162}{46.67}\mt{160}{84}\pp{162}{84}\put(155,21.33){\scriptsize 5}\put(155,63.33){\scriptsize 4}%RAZMeR End%
\put(-1.2,84){\usebox{\leftzadelka}}\put(141.5,84){\usebox{\dnst}}\put(74.67,-1.5){\usebox{\zadelka}}\put(3.8,76){\scriptsize \Brown{ J}}
\put(79.67,76){\scriptsize \Brown{  3J}}
\put(75.67,0.5){\scriptsize \Brown{  2J}}
\end{picture}
\vfill\parbox[b]{190pt}{\small$P=$9~кН, 
$m=$30~кНм.\ 
})TXT",
                R"TXT( \noindent\fbox{\parbox{380pt}{{\bf 7.} \\ \noindent\begin{picture}(160,152)(-10,-25)%
\special{em:linewidth1.2pt}%
\mt{-1.2}{84}\pp{141.5}{84}\mt{74.67}{84}\pp{74.67}{-1.5}\spe\Blue{\mt{-1.2}{84}\pp{-1.2}{94.55}\mt{1.76}{84}\pp{1.76}{92.96}\mt{4.73}{84}\pp{4.73}{91.36}\mt{7.7}{84}\pp{7.7}{89.77}\mt{10.66}{84}\pp{10.66}{88.18}\mt{13.62}{84}\pp{13.62}{86.59}\mt{16.58}{84}\pp{16.58}{85}\mt{19.55}{84}\pp{19.55}{83.4}\mt{22.51}{84}\pp{22.51}{81.81}\mt{25.48}{84}\pp{25.48}{80.22}\mt{28.44}{84}\pp{28.44}{78.63}\mt{31.4}{84}\pp{31.4}{77.03}\mt{34.37}{84}\pp{34.37}{75.44}\mt{37.33}{84}\pp{37.33}{73.85}\put(-0.2,95.55){\scriptsize 9.73}\put(26.33,64.85){\scriptsize 9.37}\special{em:linewidth0.4pt}%
\mt{-1.2}{94.55}\pp{37.33}{73.85}\spe\mt{37.33}{84}\pp{37.33}{73.85}\mt{40.44}{84}\pp{40.44}{75.38}\mt{43.56}{84}\pp{43.56}{76.9}\mt{46.67}{84}\pp{46.67}{78.43}\mt{49.78}{84}\pp{49.78}{79.96}\mt{52.89}{84}\pp{52.89}{81.48}\mt{56}{84}\pp{56}{83}\mt{59.11}{84}\pp{59.11}{84.54}\mt{62.22}{84}\pp{62.22}{86.06}\mt{65.33}{84}\pp{65.33}{87.59}\mt{68.44}{84}\pp{68.44}{89.12}\mt{71.56}{84}\pp{71.56}{90.64}\mt{74.67}{84}\pp{74.67}{92.17}\put(63.67,93.17){\scriptsize 7.54}\special{em:linewidth0.4pt}%
\mt{37.33}{73.85}\pp{74.67}{92.17}\spe}\Red{\mt{74.67}{84}\pp{74.67}{95.37}\mt{77.78}{84}\pp{77.78}{93.28}\mt{80.89}{84}\pp{80.89}{91.2}\mt{84}{84}\pp{84}{89.1}\mt{87.11}{84}\pp{87.11}{87.01}\mt{90.22}{84}\pp{90.22}{84.92}\mt{93.33}{84}\pp{93.33}{82.83}\mt{96.44}{84}\pp{96.44}{80.74}\mt{99.56}{84}\pp{99.56}{78.65}\mt{102.67}{84}\pp{102.67}{76.56}\mt{105.78}{84}\pp{105.78}{74.47}\mt{108.89}{84}\pp{108.89}{72.38}\mt{112}{84}\pp{112}{70.3}\put(75.67,102.87){\scriptsize 10.49}\put(101,61.3){\scriptsize 12.65}\special{em:linewidth0.4pt}%
\mt{74.67}{95.37}\pp{112}{70.3}\spe\mt{112}{84}\pp{112}{102.81}\mt{114.95}{84}\pp{114.95}{100.93}\mt{117.9}{84}\pp{117.9}{99.05}\mt{120.85}{84}\pp{120.85}{97.17}\mt{123.8}{84}\pp{123.8}{95.29}\mt{126.75}{84}\pp{126.75}{93.4}\mt{129.7}{84}\pp{129.7}{91.52}\mt{132.65}{84}\pp{132.65}{89.64}\mt{135.6}{84}\pp{135.6}{87.76}\mt{138.55}{84}\pp{138.55}{85.88}\mt{141.5}{84}\pp{141.5}{84}\put(113,103.81){\scriptsize 17.35}\put(130.5,80){\scriptsize 0}\special{em:linewidth0.4pt}%
\mt{112}{102.81}\pp{141.5}{84}\spe}\OliveGreen{\mt{74.67}{84}\pp{71.46}{84}\mt{74.67}{80.89}\pp{73.09}{80.89}\mt{74.67}{77.78}\pp{74.72}{77.78}\mt{74.67}{74.67}\pp{76.35}{74.67}\mt{74.67}{71.56}\pp{77.97}{71.56}\mt{74.67}{68.44}\pp{79.6}{68.44}\mt{74.67}{65.33}\pp{81.23}{65.33}\mt{74.67}{62.22}\pp{82.86}{62.22}\mt{74.67}{59.11}\pp{84.48}{59.11}\mt{74.67}{56}\pp{86.11}{56}\mt{74.67}{52.89}\pp{87.74}{52.89}\mt{74.67}{49.78}\pp{89.37}{49.78}\mt{74.67}{46.67}\pp{91}{46.67}\special{em:linewidth0.4pt}%
\mt{71.46}{84}\pp{91}{46.67}\spe\put(60.46,84){\scriptsize 2.96}\put(92,46.67){\scriptsize 15.06}\mt{74.67}{46.67}\pp{58.48}{46.67}\mt{74.67}{43.66}\pp{60}{43.66}\mt{74.67}{40.65}\pp{61.53}{40.65}\mt{74.67}{37.64}\pp{63.06}{37.64}\mt{74.67}{34.63}\pp{64.58}{34.63}\mt{74.67}{31.61}\pp{66.1}{31.61}\mt{74.67}{28.6}\pp{67.63}{28.6}\mt{74.67}{25.6}\pp{69.16}{25.6}\mt{74.67}{22.58}\pp{70.69}{22.58}\mt{74.67}{19.57}\pp{72.21}{19.57}\mt{74.67}{16.56}\pp{73.74}{16.56}\mt{74.67}{13.55}\pp{75.26}{13.55}\mt{74.67}{10.54}\pp{76.79}{10.54}\mt{74.67}{7.53}\pp{78.31}{7.53}\mt{74.67}{4.52}\pp{79.84}{4.52}\mt{74.67}{1.51}\pp{81.37}{1.51}\mt{74.67}{-1.5}\pp{82.9}{-1.5}\special{em:linewidth0.4pt}%
\mt{58.48}{46.67}\pp{82.9}{-1.5}\spe\put(47.48,46.67){\scriptsize 14.94}\put(83.9,-1.5){\scriptsize 7.59}}\end{picture}}})TXT",
                R"TXT(7& 2.675& 0.500& 1.286& 0.889&-7.821&-9.000& 6.735&-5.556& 2.924)TXT"});
}

// Level 5: supports at points 2 and 4, P pushing up at point 1, the couple at 3, q over spans 2-3.
TEST_F(BeamsAndJointFrameGoldenTest, BeamWithOverhangs) {
  ExpectGolden(4, 5, {2, 3, 4, 5, 5, 2, 3},
               {R"TXT(Построить эпюры моментов и перерезывающих сил в балке. Найти сечение балки с максимальным моментом. Определить прогиб $\Delta y$ балки в точке приложения силы $P$.\vskip2mm\noindent 
)TXT",
                R"TXT()TXT",
                R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
\No\ru & \mc{$ R_A $}&\mc{$ R_B $}&\mc{max$|M|$}&\mc{$x_*$}& $EI\Delta y$ \\\hline)TXT",
                R"TXT(\noindent\begin{picture}(100,50)(-10,-25)%
\Blue{\put(210,18){\small \Blue{$q$}}\mt{63}{16}\pp{210}{16}\put(63,16){\vector(0,-1){12}}
\put(69.13,16){\vector(0,-1){12}}
\put(75.25,16){\vector(0,-1){12}}
\put(81.38,16){\vector(0,-1){12}}
\put(87.5,16){\vector(0,-1){12}}
\put(93.63,16){\vector(0,-1){12}}
\put(99.75,16){\vector(0,-1){12}}
\put(105.88,16){\vector(0,-1){12}}
\put(112,16){\vector(0,-1){12}}
\put(118.13,16){\vector(0,-1){12}}
\put(124.25,16){\vector(0,-1){12}}
\put(130.38,16){\vector(0,-1){12}}
\put(136.5,16){\vector(0,-1){12}}
\put(142.63,16){\vector(0,-1){12}}
\put(148.75,16){\vector(0,-1){12}}
\put(154.88,16){\vector(0,-1){12}}
\put(161,16){\vector(0,-1){12}}
\put(167.13,16){\vector(0,-1){12}}
\put(173.25,16){\vector(0,-1){12}}
\put(179.38,16){\vector(0,-1){12}}
\put(185.5,16){\vector(0,-1){12}}
\put(191.63,16){\vector(0,-1){12}}
\put(197.75,16){\vector(0,-1){12}}
\put(203.88,16){\vector(0,-1){12}}
\put(210,16){\vector(0,-1){12}}
}\Red{\put(0,-16){\thicklines\vector(0,1){19}}}%
\OliveGreen{\speh%
\mt{0}{2}\pp{210}{2}\mt{210}{2}\pp{210}{4}\mt{210}{4}\pp{0}{4}\mt{0}{4}\pp{-0}{2}}\spe%
\put(126,0){\usebox{\rmomentm}}\put(126,-16){$m$}\put(3,-18){$P$}\put(63,0){\usebox{\hing}}\put(210,0){\usebox{\hingmobil}}\mt{0}{-27}\pp{0}{-29}\mt{63}{-27}\pp{63}{-29}\mt{0}{-28}\pp{63}{-28}\put(28.5,-26){\scriptsize 3}\mt{63}{-27}\pp{63}{-29}\mt{126}{-27}\pp{126}{-29}\mt{63}{-28}\pp{126}{-28}\put(91.5,-26){\scriptsize 3}\mt{126}{-27}\pp{126}{-29}\mt{210}{-27}\pp{210}{-29}\mt{126}{-28}\pp{210}{-28}\put(165,-26){\scriptsize 4}\end{picture}
\vskip4mm $P=4$~кН,\ 
$m=30$~кНм,\ 
$q=5$~кН/м. 
\\ )TXT",
                R"TXT(\unitlength=0.8pt\vskip1mm{\bf Задача \Blue{7}}. \\ \noindent\begin{picture}(250,80)(-20,-40)%
\special{em:linewidth0.3pt}%
\Red{\mt{0}{0}\pp{0}{0}\pp{63}{6.67}\pp{63}{0}}\Blue{\spe\mt{9.7}{0}\pp{9.7}{1.03}
\mt{14.54}{0}\pp{14.54}{1.54}
\mt{19.38}{0}\pp{19.38}{2.05}
\mt{24.23}{0}\pp{24.23}{2.56}
\mt{29.08}{0}\pp{29.08}{3.08}
\mt{33.92}{0}\pp{33.92}{3.59}
\mt{38.77}{0}\pp{38.77}{4.1}
\mt{43.62}{0}\pp{43.62}{4.62}
\mt{48.46}{0}\pp{48.46}{5.13}
\mt{53.3}{0}\pp{53.3}{5.64}
\mt{58.15}{0}\pp{58.15}{6.15}
\mt{63}{0}\pp{63}{6.67}
}\special{em:linewidth0.3pt}%
\Red{\mt{63}{0}\pp{63}{6.67}\pp{67.85}{8.07}\pp{72.7}{9.32}\pp{77.54}{10.42}\pp{82.38}{11.38}\pp{87.23}{12.19}\pp{92.08}{12.85}\pp{96.92}{13.36}\pp{101.77}{13.73}\pp{106.62}{13.94}\pp{111.46}{14.01}\pp{116.3}{13.93}\pp{121.15}{13.7}\pp{126}{13.33}}\Blue{\spe\mt{67.85}{0}\pp{67.85}{8.07}
\mt{72.7}{0}\pp{72.7}{9.32}
\mt{77.54}{0}\pp{77.54}{10.42}
\mt{82.38}{0}\pp{82.38}{11.38}
\mt{87.23}{0}\pp{87.23}{12.19}
\mt{92.08}{0}\pp{92.08}{12.85}
\mt{96.92}{0}\pp{96.92}{13.36}
\mt{101.77}{0}\pp{101.77}{13.73}
\mt{106.62}{0}\pp{106.62}{13.94}
\mt{111.46}{0}\pp{111.46}{14.01}
\mt{116.3}{0}\pp{116.3}{13.93}
\mt{121.15}{0}\pp{121.15}{13.7}
\mt{126}{0}\pp{126}{13.33}
}\put(65,7.67){\scriptsize 12}\put(117,14.33){\scriptsize 24}\special{em:linewidth0.3pt}%
\Red{\mt{126}{0}\pp{126}{30}\pp{130.94}{29.47}\pp{135.88}{28.78}\pp{140.82}{27.94}\pp{145.76}{26.94}\pp{150.7}{25.79}\pp{155.65}{24.49}\pp{160.59}{23.03}\pp{165.53}{21.42}\pp{170.47}{19.65}\pp{175.41}{17.74}\pp{180.35}{15.66}\pp{185.3}{13.44}\pp{190.24}{11.06}\pp{195.18}{8.52}\pp{200.12}{5.84}\pp{205.06}{3}\pp{210}{0}}\Blue{\spe\mt{130.94}{0}\pp{130.94}{29.47}
\mt{135.88}{0}\pp{135.88}{28.78}
\mt{140.82}{0}\pp{140.82}{27.94}
\mt{145.76}{0}\pp{145.76}{26.94}
\mt{150.7}{0}\pp{150.7}{25.79}
\mt{155.65}{0}\pp{155.65}{24.49}
\mt{160.59}{0}\pp{160.59}{23.03}
\mt{165.53}{0}\pp{165.53}{21.42}
\mt{170.47}{0}\pp{170.47}{19.65}
\mt{175.41}{0}\pp{175.41}{17.74}
\mt{180.35}{0}\pp{180.35}{15.66}
\mt{185.3}{0}\pp{185.3}{13.44}
\mt{190.24}{0}\pp{190.24}{11.06}
\mt{195.18}{0}\pp{195.18}{8.52}
\mt{200.12}{0}\pp{200.12}{5.84}
\mt{205.06}{0}\pp{205.06}{3}
}\put(128,31){\scriptsize 54}\special{em:linewidth1.2pt}%
\mt{0}{0}\pp{210}{0}
\put(220,0)M\spe\spe\put(0,-14){\mt{0}{-21}\pp{0}{-19}
\mt{0}{-20}\pp{126}{-20}
\mt{126}{-21}\pp{126}{-19}
\put(61,-18){\scriptsize 6}}\end{picture}\hfill \noindent\begin{picture}(250,80)(-20,-40)%
\special{em:linewidth0.3pt}%
\Red{\mt{0}{0}\pp{0}{5.1}\pp{63}{5.1}\pp{63}{0}}\Blue{\spe\mt{4.85}{0}\pp{4.85}{5.1}
\mt{9.7}{0}\pp{9.7}{5.1}
\mt{14.54}{0}\pp{14.54}{5.1}
\mt{19.38}{0}\pp{19.38}{5.1}
\mt{24.23}{0}\pp{24.23}{5.1}
\mt{29.08}{0}\pp{29.08}{5.1}
\mt{33.92}{0}\pp{33.92}{5.1}
\mt{38.77}{0}\pp{38.77}{5.1}
\mt{43.62}{0}\pp{43.62}{5.1}
\mt{48.46}{0}\pp{48.46}{5.1}
\mt{53.3}{0}\pp{53.3}{5.1}
\mt{58.15}{0}\pp{58.15}{5.1}
\mt{63}{0}\pp{63}{5.1}
}\put(2,6.1){\scriptsize -4}\special{em:linewidth0.3pt}%
\Red{\mt{63}{0}\pp{63}{14.68}\pp{126}{-4.47}\pp{126}{0}}\Blue{\spe\mt{67.85}{0}\pp{67.85}{13.2}
\mt{72.7}{0}\pp{72.7}{11.73}
\mt{77.54}{0}\pp{77.54}{10.26}
\mt{82.38}{0}\pp{82.38}{8.79}
\mt{87.23}{0}\pp{87.23}{7.32}
\mt{92.08}{0}\pp{92.08}{5.84}
\mt{96.92}{0}\pp{96.92}{4.37}
\mt{101.77}{0}\pp{101.77}{2.9}
\mt{106.62}{0}\pp{106.62}{1.42}
\mt{116.3}{0}\pp{116.3}{-1.52}
\mt{121.15}{0}\pp{121.15}{-3}
\mt{126}{0}\pp{126}{-4.47}
}\put(65,15.68){\scriptsize -11.5}\special{em:linewidth0.3pt}%
\Red{\mt{126}{0}\pp{126}{-4.47}\pp{210}{-30}\pp{210}{0}}\Blue{\spe\mt{130.94}{0}\pp{130.94}{-5.97}
\mt{135.88}{0}\pp{135.88}{-7.47}
\mt{140.82}{0}\pp{140.82}{-8.97}
\mt{145.76}{0}\pp{145.76}{-10.48}
\mt{150.7}{0}\pp{150.7}{-11.98}
\mt{155.65}{0}\pp{155.65}{-13.48}
\mt{160.59}{0}\pp{160.59}{-14.98}
\mt{165.53}{0}\pp{165.53}{-16.48}
\mt{170.47}{0}\pp{170.47}{-17.98}
\mt{175.41}{0}\pp{175.41}{-19.49}
\mt{180.35}{0}\pp{180.35}{-20.99}
\mt{185.3}{0}\pp{185.3}{-22.49}
\mt{190.24}{0}\pp{190.24}{-24}
\mt{195.18}{0}\pp{195.18}{-25.5}
\mt{200.12}{0}\pp{200.12}{-27}
\mt{205.06}{0}\pp{205.06}{-28.5}
\mt{210}{0}\pp{210}{-30}
}\put(128,-11.47){\scriptsize  3.5}\put(201,-37){\scriptsize 23.5}\special{em:linewidth1.2pt}%
\mt{0}{0}\pp{210}{0}
\put(220,0)Q\spe\spe\put(0,-14){\mt{0}{-21}\pp{0}{-19}
\mt{0}{-20}\pp{111.3}{-20}
\mt{111.3}{-21}\pp{111.3}{-19}
\put(53.65,-18){\scriptsize  5.3}}\end{picture})TXT",
                R"TXT(7 & $  7.50 $&$  23.50
$&$ 54.00$ &$   6.00$ 
&$ 332.23$&
)TXT"});
}

// Scheme 2 (hinges at 3 and 6), F and P both present, q1 over span 3-4.
TEST_F(BeamsAndJointFrameGoldenTest, HingedMultiSpanBeam) {
  ExpectGolden(9, 1, {2, 3, 1, 2, 4, 3, 2},
               {R"TXT( Определить реакции опор многопролетной балки. Построить эпюры моментов и перерезывающих сил.\vskip2mm\noindent 
)TXT",
                R"TXT()TXT",
                R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|r|r|r|r|}\hline 
 & $R_1$ & $R_2$ & $R_3$ & $R_4$ & $M_1$ \\\hline)TXT",
                R"TXT(\noindent\begin{picture}(100,90)(-20,-50)%
\spehh%

\put(56.76,18){\scriptsize \Brown{$q_1$}}
\Blue{\put(56.76,15){\line(1,0){28.38}}
\multiput(56.76,15)(5.68,0){6}{\vector(0,-1){14}}}%

\put(124.86,20){\scriptsize \Brown{$q_2$}}
\Blue{\put(124.86,17){\line(1,0){34.05}}
\multiput(124.86,17)(5.68,0){7}{\vector(0,-1){16}}}%

\Blue{%%
\Red{\put(0,15){\thicklines\vector(0,-1){15}}}%
}%
\put(-7,12){\scriptsize \Brown{$F$}}

\Blue{%%
\Red{\put(210,15){\thicklines\vector(0,-1){15}}}%
}%
\put(203,12){\scriptsize \Brown{$P$}}
\Blue{\put(105,0){\usebox{\rmomentp}}\put(104,10){\scriptsize \Brown{$m$}}
}\BrickRed{\put(56.76,0){\CR}}\BrickRed{\put(158.92,0){\CR}}\mt{55.26}{0}\pp{0}{0}\mt{58.26}{0}\pp{157.42}{0}\mt{160.42}{0}\pp{210}{0}\put(85.14,-2){\usebox{\dnst}}\put(124.86,-2){\usebox{\dnst}}\spe%
\put(34.05,-1.5){\usebox{\hing}}\put(187.3,-2){\usebox{\dnst}}\mt{0}{-24}\pp{210}{-24}\mt{0}{-24}\pp{0}{-22}\mt{34.05}{-24}\pp{34.05}{-22}\mt{56.76}{-24}\pp{56.76}{-22}\mt{85.14}{-24}\pp{85.14}{-22}\mt{124.86}{-24}\pp{124.86}{-22}\mt{158.92}{-24}\pp{158.92}{-22}\mt{187.3}{-24}\pp{187.3}{-22}\mt{210}{-24}\pp{210}{-22}\put(15.03,-22){\scriptsize 6}\put(43.4,-22){\scriptsize 4}\put(68.95,-22){\scriptsize 5}\put(103,-22){\scriptsize 7}\put(139.9,-22){\scriptsize 6}\put(171.1,-22){\scriptsize 5}\put(196.65,-22){\scriptsize 4}\end{picture}
\vfill\parbox{204pt}{\small\ $m=80$~{\footnotesize кНм}, 
 $q_1=6$кН/м,  $q_2=8$кН/м%
, $F=7$~кН %
, $P=6$~кН %
})TXT",
                R"TXT(
\noindent\fbox{\parbox{380pt}{{\bf 7.} \\ \noindent\begin{picture}(160,69)(-20,-35)%
\special{em:linewidth1.2pt}%
\mt{0}{0}\pp{210}{0}
\put(220,0)M\spe\special{em:linewidth0.3pt}%
\Red{\mt{0}{0}\pp{0}{0}\pp{34.05}{-10.94}\pp{34.05}{0}}\Blue{\spe\mt{4.86}{0}\pp{4.86}{-1.56}
\mt{9.73}{0}\pp{9.73}{-3.12}
\mt{14.6}{0}\pp{14.6}{-4.69}
\mt{19.46}{0}\pp{19.46}{-6.25}
\mt{24.32}{0}\pp{24.32}{-7.81}
\mt{29.19}{0}\pp{29.19}{-9.37}
\mt{34.05}{0}\pp{34.05}{-10.94}
}\special{em:linewidth0.3pt}%
\Red{\mt{34.05}{0}\pp{34.05}{-10.94}\pp{56.76}{0}\pp{56.76}{0}}\Blue{\spe\mt{38.6}{0}\pp{38.6}{-8.75}
\mt{43.14}{0}\pp{43.14}{-6.56}
\mt{47.68}{0}\pp{47.68}{-4.37}
\mt{52.22}{0}\pp{52.22}{-2.19}
}\put(36.05,-17.94){\scriptsize 42}\special{em:linewidth0.3pt}%
\Red{\mt{56.76}{0}\pp{56.76}{0}\pp{61.49}{1.74}\pp{66.22}{2.39}\pp{70.95}{1.95}\pp{75.68}{0.43}\pp{80.4}{-2.17}\pp{85.14}{-5.86}}\Blue{\spe\mt{61.49}{0}\pp{61.49}{1.74}
\mt{66.22}{0}\pp{66.22}{2.39}
\mt{70.95}{0}\pp{70.95}{1.95}
\mt{80.4}{0}\pp{80.4}{-2.17}
\mt{85.14}{0}\pp{85.14}{-5.86}
}\special{em:linewidth0.3pt}%
\Red{\mt{85.14}{0}\pp{85.14}{-5.86}\pp{105}{-7.51}\pp{105}{0}}\Blue{\spe\mt{90.1}{0}\pp{90.1}{-6.27}
\mt{95.07}{0}\pp{95.07}{-6.69}
\mt{100.03}{0}\pp{100.03}{-7.1}
\mt{105}{0}\pp{105}{-7.51}
}\put(87.14,-12.86){\scriptsize 22.5}\put(96,-21.01){\scriptsize 28.9}\special{em:linewidth0.3pt}%
\Red{\mt{105}{0}\pp{105}{-28.35}\pp{124.86}{-30}\pp{124.86}{0}}\Blue{\spe\mt{109.97}{0}\pp{109.97}{-28.76}
\mt{114.93}{0}\pp{114.93}{-29.17}
\mt{119.9}{0}\pp{119.9}{-29.59}
\mt{124.86}{0}\pp{124.86}{-30}
}\put(107,-35.35){\scriptsize 108.9}\special{em:linewidth0.3pt}%
\Red{\mt{124.86}{0}\pp{124.86}{-30}\pp{129.73}{-21.12}\pp{134.6}{-13.78}\pp{139.46}{-7.96}\pp{144.32}{-3.67}\pp{149.19}{-0.92}\pp{154.05}{0.3}\pp{158.92}{0}}\Blue{\spe\mt{129.73}{0}\pp{129.73}{-21.12}
\mt{134.6}{0}\pp{134.6}{-13.78}
\mt{139.46}{0}\pp{139.46}{-7.96}
\mt{144.32}{0}\pp{144.32}{-3.67}
}\put(126.86,-43.5){\scriptsize 115.2}\special{em:linewidth0.3pt}%
\Red{\mt{158.92}{0}\pp{158.92}{0}\pp{187.3}{-6.25}\pp{187.3}{0}}\Blue{\spe\mt{163.65}{0}\pp{163.65}{-1.04}
\mt{168.38}{0}\pp{168.38}{-2.08}
\mt{173.1}{0}\pp{173.1}{-3.12}
\mt{177.84}{0}\pp{177.84}{-4.17}
\mt{182.57}{0}\pp{182.57}{-5.2}
\mt{187.3}{0}\pp{187.3}{-6.25}
}\special{em:linewidth0.3pt}%
\Red{\mt{187.3}{0}\pp{187.3}{-6.25}\pp{210}{0}\pp{210}{0}}\Blue{\spe\mt{191.84}{0}\pp{191.84}{-5}
\mt{196.38}{0}\pp{196.38}{-3.75}
\mt{200.92}{0}\pp{200.92}{-2.5}
\mt{205.46}{0}\pp{205.46}{-1.25}
}\put(189.3,-13.25){\scriptsize 24}\end{picture}\\ \noindent\begin{picture}(160,79)(-20,-35)%
\special{em:linewidth1.2pt}%
\mt{0}{0}\pp{210}{0}
\put(220,0)Q\spe\special{em:linewidth0.3pt}%
\Red{\mt{0}{0}\pp{0}{-4.86}\pp{34.05}{-4.86}\pp{34.05}{0}}\Blue{\spe\mt{4.86}{0}\pp{4.86}{-4.86}
\mt{9.73}{0}\pp{9.73}{-4.86}
\mt{14.6}{0}\pp{14.6}{-4.86}
\mt{19.46}{0}\pp{19.46}{-4.86}
\mt{24.32}{0}\pp{24.32}{-4.86}
\mt{29.19}{0}\pp{29.19}{-4.86}
\mt{34.05}{0}\pp{34.05}{-4.86}
}\put(2,-11.86){\scriptsize -7}\special{em:linewidth0.3pt}%
\Red{\mt{34.05}{0}\pp{34.05}{7.3}\pp{56.76}{7.3}\pp{56.76}{0}}\Blue{\spe\mt{38.6}{0}\pp{38.6}{7.3}
\mt{43.14}{0}\pp{43.14}{7.3}
\mt{47.68}{0}\pp{47.68}{7.3}
\mt{52.22}{0}\pp{52.22}{7.3}
\mt{56.76}{0}\pp{56.76}{7.3}
}\put(36.05,8.3){\scriptsize 10.5}\special{em:linewidth0.3pt}%
\Red{\mt{56.76}{0}\pp{56.76}{7.3}\pp{85.14}{-13.54}\pp{85.14}{0}}\Blue{\spe\mt{61.49}{0}\pp{61.49}{3.82}
\mt{70.95}{0}\pp{70.95}{-3.13}
\mt{75.68}{0}\pp{75.68}{-6.6}
\mt{80.4}{0}\pp{80.4}{-10.07}
\mt{85.14}{0}\pp{85.14}{-13.54}
}\put(76.14,-20.54){\scriptsize -19.5}\special{em:linewidth0.3pt}%
\Red{\mt{85.14}{0}\pp{85.14}{-1.26}\pp{105}{-1.26}\pp{105}{0}}\Blue{\spe\mt{90.1}{0}\pp{90.1}{-1.26}
\mt{95.07}{0}\pp{95.07}{-1.26}
\mt{100.03}{0}\pp{100.03}{-1.26}
\mt{105}{0}\pp{105}{-1.26}
}\put(87.14,-8.26){\scriptsize -1.8}\special{em:linewidth0.3pt}%
\Red{\mt{105}{0}\pp{105}{-1.26}\pp{124.86}{-1.26}\pp{124.86}{0}}\Blue{\spe\mt{109.97}{0}\pp{109.97}{-1.26}
\mt{114.93}{0}\pp{114.93}{-1.26}
\mt{119.9}{0}\pp{119.9}{-1.26}
\mt{124.86}{0}\pp{124.86}{-1.26}
}\special{em:linewidth0.3pt}%
\Red{\mt{124.86}{0}\pp{124.86}{30}\pp{158.92}{-3.33}\pp{158.92}{0}}\Blue{\spe\mt{129.73}{0}\pp{129.73}{25.24}
\mt{134.6}{0}\pp{134.6}{20.48}
\mt{139.46}{0}\pp{139.46}{15.71}
\mt{144.32}{0}\pp{144.32}{10.95}
\mt{149.19}{0}\pp{149.19}{6.19}
\mt{154.05}{0}\pp{154.05}{1.43}
\mt{158.92}{0}\pp{158.92}{-3.33}
}\put(126.86,31){\scriptsize 43.2}\special{em:linewidth0.3pt}%
\Red{\mt{158.92}{0}\pp{158.92}{-3.33}\pp{187.3}{-3.33}\pp{187.3}{0}}\Blue{\spe\mt{163.65}{0}\pp{163.65}{-3.33}
\mt{168.38}{0}\pp{168.38}{-3.33}
\mt{173.1}{0}\pp{173.1}{-3.33}
\mt{177.84}{0}\pp{177.84}{-3.33}
\mt{182.57}{0}\pp{182.57}{-3.33}
\mt{187.3}{0}\pp{187.3}{-3.33}
}\put(160.92,-10.33){\scriptsize -4.8}\special{em:linewidth0.3pt}%
\Red{\mt{187.3}{0}\pp{187.3}{4.17}\pp{210}{4.17}\pp{210}{0}}\Blue{\spe\mt{191.84}{0}\pp{191.84}{4.17}
\mt{196.38}{0}\pp{196.38}{4.17}
\mt{200.92}{0}\pp{200.92}{4.17}
\mt{205.46}{0}\pp{205.46}{4.17}
\mt{210}{0}\pp{210}{4.17}
}\put(189.3,5.17){\scriptsize 6}\end{picture}}}\\ )TXT",
                R"TXT(7&$ 17.500$ &$ 17.686$ &$ 45.014$ &$ 10.800$ & -- 
)TXT"});
}

}  // namespace
