// Golden texts of the stability problems: each head and one variant, all
// three channels (the logic tab's problem 18 too), changed only on purpose.
#include <string>

#include "tests/problems/mechmat/stability_test_support.h"

namespace {

// Adds nothing to StateTest; the subclass just gives the golden tests a suite name of their own.
class StabilityGoldenTest : public StateTest {};

// Compares two captured runs with six expected texts, three for the head and then three for the
// variant, in the channel order main, ans, ans2. The expected texts are all plain const char*
// parameters, so the compiler will not notice two of them swapped; keep the order at each call.
// The callers pass raw strings, in which a leading blank, a line end before the closing delimiter
// and the padding of a number all belong to the expected text, so reindenting a literal changes
// the test.
void ExpectGolden(const MechWritten& head, const MechWritten& variant, const char* head_main,
                  const char* head_ans, const char* head_ans2, const char* main, const char* ans,
                  const char* ans2) {
  // The head is compared apart from the variant, so a failure shows whether the wording shared by
  // a whole set has changed or just the output of one parameter tuple.
  EXPECT_TEXT_EQ(head_main, head.main);
  EXPECT_TEXT_EQ(head_ans, head.ans);
  EXPECT_TEXT_EQ(head_ans2, head.ans2);
  // The answer channels are compared separately because a problem may split its key between them:
  // the stepped rod writes its energy to ans, and the coefficient μ with the constants C_0 to C_3
  // to ans2.
  EXPECT_TEXT_EQ(main, variant.main);
  EXPECT_TEXT_EQ(ans, variant.ans);
  EXPECT_TEXT_EQ(ans2, variant.ans2);
}

// Two I-beams on a clamped foot with a pinned head: Euler above the limit slenderness.
TEST_F(StabilityGoldenTest, CriticalForce) {
  // The head states the data that decide between the two formulas: E = 2·10^5 MPa and a
  // proportional limit of 195 MPa put the limit slenderness at π·√(2·10^5/195) ≈ 100.6.
  const MechWritten head = MechHead(31);
  // The last argument is the variant number, which the answer row prints as its first cell; the
  // braces hold the parameters that select the section, the supports and the length.
  const MechWritten variant = MechVariant(31, {2, 6, 3}, 7);
  // The row can be checked by hand. The radius of gyration is √(547.423/34.8) = 3.966 cm, and with
  // μ = 0.7 and l = 600 cm the slenderness is 0.7·600/3.966 ≈ 105.9. That is above 100.6, so Euler
  // applies: π²EJ/(μl)² with μl = 4.2 m gives 612.568 kN. The numbers are padded to a fixed width,
  // and those blanks are part of the golden text.
  ExpectGolden(head, variant,
               R"TXT( Найти критическую силу $P$ центрально сжатого стержня длиной $l$. 
 Известно симметричное поперечное сечение стержня, составленное из двух или четырех прокатных профилей (ГОСТ 8239-89, ГОСТ 8240-89, ГОСТ 8509-86), и схема закрепления. Модуль упругости материала $E=2\cdot 10^5$~МПа.
 При гибкости, меньшей  $\lambda=\pi\sqrt{E/\sigma_{\mbox{\scriptsize пц}}}$, пользоваться формулой Ясинского $\sigma_{\mbox{\scriptsize кр}}=a-b\lambda$, где  $a=310$~МПа, $b=1.14$~МПа, $\sigma_{\mbox{\scriptsize пц}}=195$~МПа.\\ \noindent
)TXT",
               R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$F$}& \mc{$J$}& \mc{$i$}&\mc{$\mu$}& \mc{$\lambda$}& \mc{$P_{\mbox{\scriptsize кр}}$}\\\hline       & \mc{см$^2$}& \mc{см$^4$}& \mc{см}& \mc{$-$} & \mc{$-$} & \mc{кН} \\\hline)TXT",
               R"TXT()TXT",
               R"TXT(\noindent\begin{picture}(70,74)(-30,-29)%
\special{em:linewidth1.2pt}%
\Blue{\mt{-1}{15}\pp{-15}{15}\mt{-7.5}{15}\pp{-7.5}{-15}\mt{-1}{-15}\pp{-15}{-15}\mt{1}{15}\pp{15}{15}\mt{7.5}{15}\pp{7.5}{-15}\mt{1}{-15}\pp{15}{-15}}%
\put(50,-20){\special{em:linewidth1.2pt}%
\mt{0}{1.5}\pp{0}{38.5}\spe%
\put(1,40){\usebox{\lster}}\put(-5,1.5){\strichd{5}}
\Red{\put(0,59){\thicklines\vector(0,-1){17}}}%
\put(3,56){\scriptsize \Brown{$P$}}
\mt{11}{0}\pp{13}{0}\mt{11}{40}\pp{13}{40}\mt{12}{0}\pp{12}{40}\put(14,17){\scriptsize \Brown{$l$}}
}%
\put(-9,-30){\small $\No 14$}\end{picture}
\hfill\parbox[b]{99pt}{\small $l=6$~м}
)TXT",
               R"TXT(7&      34.800&     547.423&       3.966& 0.7&     105.895&     612.568
)TXT",
               R"TXT()TXT");
}

// Hollow rectangle of steel 5, both ends pinned.
TEST_F(StabilityGoldenTest, SectionSelection) {
  // The head prints the whole table of φ in steps of ten in λ, so editing one coefficient for any
  // material changes this text, even if the variant below does not use that material.
  const MechWritten head = MechHead(32);
  const MechWritten variant = MechVariant(32, {6, 2, 3, 5, 2, 4}, 7);
  // With the labelled wall of 0.2b the area is 1.4b² − 1.0b·0.6b = 0.8b², and the smaller moment
  // of inertia is (1.4 − 0.216)b⁴/12, so i = 0.3512b. For b = 7.841 cm that gives λ = 250/2.754 ≈
  // 90.79. Between the steel 5 columns 90 (0.59) and 100 (0.50), φ is about 0.583, and the stress
  // 690 kN/(0.583·49.19 cm²) comes to about 240.7 MPa, within the stated half percent of [σ] =
  // 240.
  ExpectGolden(head, variant,
               R"TXT( Прямолинейный стержень длиной $l$ сжимается продольной силой $P$.  Подобрать размер $b$ сечения стержня, пользуясь таблицей коэффициентов $\varphi$ снижения допускаемых напряжений [$\sigma$].  Принять точность вычисления $\varphi$ равной 0,5\%. Размер $b$ в ответах --- в см. \vskip2mm\noindent 
{\footnotesize\tabcolsep=2pt\begin{tabular}{|l|*{21}{c|}}\hline
$\lambda$&0&10&20&30&40&50&60&70&80&90&100&110&120&130&140&150&160&170&180&190&200\\\hline
Сталь 3&1.00&0.99&0.96&0.94&0.92&0.89&0.86&0.81&0.75&0.69&0.60&0.52&0.45&0.40&0.36&0.32&0.29&0.26&0.23&0.21&0.19\\\hline
Сталь 5&1.00&0.98&0.96&0.93&0.89&0.85&0.80&0.74&0.67&0.59&0.50&0.43&0.37&0.32&0.28&0.25&0.23&0.21&0.19&0.17&0.15\\\hline
Чугун&1.00&0.97&0.91&0.81&0.69&0.57&0.44&0.34&0.26&0.20&0.16&0.16&0.16&0.16&0.16&0.16&0.16&0.16&0.16&0.16&0.16\\\hline
Дерево&1.00&0.99&0.97&0.93&0.87&0.80&0.71&0.60&0.48&0.38&0.31&0.25&0.22&0.18&0.16&0.14&0.12&0.11&0.10&0.09&0.08\\\hline
Д16Т&1.00&1.00&1.00&0.84&0.70&0.57&0.46&0.35&0.27&0.21&0.17&0.14&0.12&0.10&0.09&0.08&0.08&0.08&0.08&0.08&0.08\\\hline
\end{tabular}}\vskip2mm\noindent 
)TXT",
               R"TXT(\begin{tabular}{|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$ b$}&\mc{$\lambda $}&\mc{$\mu$} \\\hline)TXT",
               R"TXT()TXT",
               R"TXT({\small Сталь 5, $[\sigma]=240$~МПа, $l=2.5$~м, $P=690$~кН.\vskip9mm }
\noindent\begin{picture}(110,68)(-30,-19)%
\OliveGreen{\special{em:linewidth0.4pt}%
\mt{0}{0}\pp{56}{0}\mt{56}{0}\pp{56}{40}\mt{56}{40}\pp{0}{40}\mt{0}{40}\pp{0}{0}}\spe%
\OliveGreen{\special{em:linewidth0.4pt}%
\mt{5}{5}\pp{51}{5}\mt{51}{5}\pp{51}{35}\mt{51}{35}\pp{5}{35}\mt{5}{35}\pp{5}{5}}\spe%
\mt{0}{-8}\pp{0}{-10}\mt{56}{-8}\pp{56}{-10}\mt{0}{-9}\pp{56}{-9}\put(25,-7){\scriptsize \Brown{$1.4b$}}
\mt{65}{0}\pp{67}{0}\mt{65}{40}\pp{67}{40}\mt{66}{0}\pp{66}{40}\put(68,17){\scriptsize \Brown{$b$}}
\put(-7,20){\vector(1,0){7}}
\put(12,20){\vector(-1,0){7}}
\put(-16,23){\scriptsize \Brown{$0.2b$}}
\end{picture}
\noindent\begin{picture}(70,68)(-30,-19)%
\put(0,0){\usebox{\hing}}\special{em:linewidth1.2pt}%
\mt{0}{1.5}\pp{0}{38.5}\spe%
\put(1,40){\usebox{\lster}}\Red{\put(0,59){\thicklines\vector(0,-1){17}}}%
\put(3,56){\scriptsize \Brown{$P$}}
\mt{11}{0}\pp{13}{0}\mt{11}{40}\pp{13}{40}\mt{12}{0}\pp{12}{40}\put(14,17){\scriptsize \Brown{$l$}}
\end{picture}
)TXT",
               R"TXT(7 &  7.841 & 90.789 &    1.0)TXT",
               R"TXT()TXT");
}

// Clamped end and a hinge on a linear spring.
TEST_F(StabilityGoldenTest, ElasticSupportRod) {
  const MechWritten head = MechHead(33);
  const MechWritten variant = MechVariant(33, {1, 4}, 7);
  // For a rod clamped at one end and held sideways by a spring at the other, u = π/μ solves tan u
  // = u − a·u³. With a = 0.376 the printed μ = 1.466 gives u ≈ 2.143, where both sides are about
  // −1.55. The value lies between the limits of this scheme: about 0.7 for a rigid support (a = 0)
  // and 2 for a free end (a growing without bound).
  ExpectGolden(head, variant,
               R"TXT(\newsavebox{\pruzVl}\sbox{\pruzVl}{%
\noindent\begin{picture}(2,2)(0,0)%
\mt{0}{0}\pp{0}{-4}\pp{-1}{-5}\special{em:linewidth0.8pt}%
\pp{1}{-6}\spe%
\pp{-1}{-7}\special{em:linewidth0.8pt}%
\pp{1}{-8}\spe%
\pp{-1}{-9}\special{em:linewidth0.8pt}%
\pp{1}{-10}\spe%
\pp{-1}{-11}\special{em:linewidth0.8pt}%
\pp{1}{-12}\spe%
\pp{0}{-12}\pp{0}{-13}\put(-4,-13){\strichd{4}}
\put(2,-10){\small \Blue{}}\end{picture}}
\newsavebox{\hingpru}\sbox{\hingpru}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.4pt}%
\mt{0}{-4.5}\pp{0}{-4.5}\pp{1.37}{-4.22}\pp{2.57}{-3.54}\pp{3.49}{-2.53}\pp{4.04}{-1.31}\pp{4.19}{0}\pp{3.92}{1.27}\pp{3.29}{2.39}\pp{2.35}{3.24}\pp{1.22}{3.74}\pp{0}{3.88}\pp{-1.18}{3.63}\pp{-2.2}{3.03}\pp{-2.98}{2.17}\pp{-3.45}{1.12}\pp{-3.56}{0}\pp{-3.33}{-1.08}\pp{-2.78}{-2.02}\pp{-1.98}{-2.73}\pp{-1.02}{-3.15}\pp{0}{-3.25}\pp{0.98}{-3.03}\pp{1.84}{-2.53}\pp{2.48}{-1.8}\pp{2.85}{-0.93}\pp{2.94}{0}\pp{2.73}{0.89}\pp{2.28}{1.65}\pp{1.62}{2.22}\pp{0.83}{2.56}\pp{0}{2.63}\pp{-0.8}{2.44}\pp{-1.47}{2.02}\pp{-1.97}{1.43}\pp{-2.26}{0.73}\pp{-2.31}{0}\spe%
\end{picture}}
\newsavebox{\hingrightp}\sbox{\hingrightp}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.4pt}%
\put(0,0){\usebox{\hingpru}}\put(0,0){\usebox{\dnst}}\end{picture}}
\newsavebox{\hingleft}\sbox{\hingleft}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.4pt}%
\mt{-1.5}{0}\pp{-7.5}{0}\put(-10.5,-4){\strichl{4}}
\put(-9,0){\CR}\put(0,0){\usebox{\dnst}}\end{picture}}
\newsavebox{\hingleftp}\sbox{\hingleftp}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(0,0){\usebox{\hingleft}}\put(0,0){\usebox{\hingpru}}\end{picture}}
\newsavebox{\slhingleft}\sbox{\slhingleft}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth1.2pt}%
\mt{1.7}{-5}\pp{1.7}{5}\spe%
\put(-0.5,-9){\strichl{8}}
\end{picture}}
\newsavebox{\slhingleftp}\sbox{\slhingleftp}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(0,0){\usebox{\slhingleft}}\put(1.8,-2){\usebox{\pruzVl}}\end{picture}}
\newsavebox{\slhingright}\sbox{\slhingright}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.9pt}%
\mt{-3.5}{2}\pp{-3.5}{11}\mt{-3.5}{-2}\pp{-3.5}{-9}\mt{-7}{1.5}\pp{-2}{1.5}\mt{-7}{-1.5}\pp{-2}{-1.5}\spe%
\put(-5.5,5){\strichl{2}}
\put(-1.5,5){\strichr{2}}
\put(-5.5,-10){\strichl{2}}
\put(-1.5,-10){\strichr{2}}
\end{picture}}
\newsavebox{\slhingrightp}\sbox{\slhingrightp}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(0,0){\usebox{\slhingright}}\put(-3.5,-6){\usebox{\pruzVl}}\end{picture}}
 Прямолинейный стержень длиной $l$, закрепленный на одном конце в упругой опоре, сжимается продольной силой $P$.  Задана относительная жесткость для линейного смещения $\Delta y$ опоры $a=EJ/(c_1l^3)$, где $c_1$ --- жесткость пружины ($N_{\mbox{\scriptsize упр}}=c_1\Delta y$) или относительная жесткость для углового смещения $\Delta\varphi$   $b=EJ/(c_2l)$,  где $c_2$ --- жесткость пружины ($M_{\mbox{\scriptsize упр}}=c_2\Delta \varphi$). Определить коэффициент $\mu$ приведения длины стержня.\\ \noindent 
)TXT",
               R"TXT(\begin{tabular}{|l|l|l|l|l|l|}\hline 
\No\ru &\mc{$\mu$} \\\hline)TXT",
               R"TXT()TXT",
               R"TXT($a=0.376 $ 
\noindent\begin{picture}(70,68)(-30,-29)%
\put(1.5,-4){\strichl{4}}
\put(60,-1.5){\usebox{\pruzVl}}\BrickRed{\put(60,0){\CR}}\Red{\put(81,0){\thicklines\vector(-1,0){20}}}%
\put(78,3){\scriptsize \Brown{$P$}}
\special{em:linewidth0.9pt}%
\mt{1.5}{0}\pp{58.5}{0}\spe%
\end{picture}
)TXT",
               R"TXT(7 & 1.466
)TXT",
               R"TXT()TXT");
}

// Both ends clamped, P at the step and 4P at the end, the thick half on the right:
// the load form's first coefficient in hundredths.
TEST_F(StabilityGoldenTest, SteppedRod) {
  // The head opens one table in each answer channel, the energy in ans and μ with the constants in
  // ans2, so a variant has to write a matching row to both.
  const MechWritten head = MechHead(34);
  const MechWritten variant = MechVariant(34, {2, 3, 5, 2}, 7);
  // The arrows put 4P at the end and 2P at the step, so the left half carries 6P and the right
  // half 4P. For the C_4 shape ξ²(1−ξ)² the integral of the squared slope is 2/105, which gives
  // (6+4)/2·2/105 = 9.52·10^-2; the squared curvature integrates to 0.8, which gives (0.8+1)/2·0.8
  // = 0.72. C_4 alone would yield μ = π/√(0.72/0.0952) ≈ 1.143. Adding C_5 can only lower the Ritz
  // load, hence the larger 1.156.
  ExpectGolden(head, variant,
               R"TXT(\newsavebox{\slhrtbig}\sbox{\slhrtbig}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth1.1pt}%
\mt{-3.5}{4}\pp{-3.5}{17}\mt{-3.5}{-4}\pp{-3.5}{-17}\mt{-8}{4}\pp{0}{4}\mt{-8}{-4}\pp{0}{-4}\spe%
\put(-5.5,8){\strichl{4}}
\put(-1.5,8){\strichr{4}}
\put(-5.5,-17){\strichl{4}}
\put(-1.5,-17){\strichr{4}}
\end{picture}}
\newsavebox{\slhrtsml}\sbox{\slhrtsml}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth1.1pt}%
\mt{-3.5}{3}\pp{-3.5}{17}\mt{-3.5}{-3}\pp{-3.5}{-17}\mt{-8}{3}\pp{0}{3}\mt{-8}{-3}\pp{0}{-3}\spe%
\put(-5.5,8){\strichl{4}}
\put(-1.5,8){\strichr{4}}
\put(-5.5,-17){\strichl{4}}
\put(-1.5,-17){\strichr{4}}
\end{picture}}
\newsavebox{\rskzdsml}\sbox{\rskzdsml}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(-8,3){\strichu{3}}
\put(-8,-3){\strichd{3}}
\end{picture}}
\newsavebox{\rskzdbig}\sbox{\rskzdbig}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(-8,4){\strichu{3}}
\put(-8,-4){\strichd{3}}
\end{picture}}
\newsavebox{\sterstupa}\sbox{\sterstupa}{%
\noindent\begin{picture}(2,2)(0,0)%
\OliveGreen{\special{em:linewidth0.4pt}%
\mt{-30}{-2.5}\pp{30}{-2.5}\mt{30}{-2.5}\pp{30}{2.5}\mt{30}{2.5}\pp{-30}{2.5}\mt{-30}{2.5}\pp{-30}{-2.5}}\spe%
\OliveGreen{\special{em:linewidth0.4pt}%
\mt{30}{-1.5}\pp{90}{-1.5}\mt{90}{-1.5}\pp{90}{1.5}\mt{90}{1.5}\pp{30}{1.5}\mt{30}{1.5}\pp{30}{-1.5}}\spe%
\end{picture}}
\newsavebox{\sterstupb}\sbox{\sterstupb}{%
\noindent\begin{picture}(2,2)(0,0)%
\OliveGreen{\special{em:linewidth0.4pt}%
\mt{-30}{-1.5}\pp{30}{-1.5}\mt{30}{-1.5}\pp{30}{1.5}\mt{30}{1.5}\pp{-30}{1.5}\mt{-30}{1.5}\pp{-30}{-1.5}}\spe%
\OliveGreen{\special{em:linewidth0.4pt}%
\mt{30}{-2.5}\pp{90}{-2.5}\mt{90}{-2.5}\pp{90}{2.5}\mt{90}{2.5}\pp{30}{2.5}\mt{30}{2.5}\pp{30}{-2.5}}\spe%
\end{picture}}
\tabcolsep=1pt Прямолинейный стержень длиной $l$, закрепленный по концам, сжимается одной или двумя продольными силами.  Задано соотношение моментов инерции участков стержня.  Определить коэффициент $\mu$ приведения длины стержня в формуле для критической силы $P_{\mbox{\scriptsize кр}}=\pi^2EJ/(\mu l)^2$ энергетическим методом (методом Ритца), приняв прогиб в виде $v=\sum_{k=0}^{5}C_k\xi^k$, $\xi=x/l$ ($x$ от левого конца), а $C_0,\dots,C_3$ выразив через $C_4$ и $C_5$ из условий закрепления.\\ \noindent 
)TXT",
               R"TXT(\begin{tabular}{|l|l|l|l|l|l|}\hline 
\No\ru & \mc{Энергия системы через $C_4$, $C_5$}\\\hline
)TXT",
               R"TXT(\noindent\begin{center}\begin{tabular}{|r|r|r|r|r|}\hline 
\No\ru &\mc{$\mu $} & \mc{$C_0,\dots,C_3$ из условий закрепления}\\\hline)TXT",
               R"TXT(\noindent\begin{picture}(70,68)(-45,-29)%
\Red{\put(107,0){\thicklines\vector(-1,0){15}}}%
\put(104,4){\scriptsize \Brown{4$P$}}
\Red{\put(45,0){\thicklines\vector(-1,0){15}}}%
\put(42,4){\scriptsize \Brown{2$P$}}
\put(-30,-6){\strichl{6}}
\put(91.5,0){\usebox{\rskzdbig}}\put(0,0){\usebox{\sterstupb}}\put(-3,5){\scriptsize $J_1$}\put(64,5){\scriptsize $J_2$}\mt{-30}{-21}\pp{-30}{-23}\mt{30}{-21}\pp{30}{-23}\mt{-30}{-22}\pp{30}{-22}\put(-3,-20){\scriptsize \Brown{$l/2$}}
\mt{30}{-21}\pp{30}{-23}\mt{85}{-21}\pp{85}{-23}\mt{30}{-22}\pp{85}{-22}\put(54.5,-20){\scriptsize \Brown{$l/2$}}
\end{picture}
\vskip5mm $J_1=0.8J$, $J_2=J$
)TXT",
               R"TXT(7
 &\small $Pl^2(9.52\cdot10^{-2}C_4^2+0.47C_4C_5+0.6C_5^2)-EJ(0.72C_4^2+3.65C_4C_5+4.75C_5^2)$)TXT",
               R"TXT(7 & 1.156&
$C_0=0,\ C_1 = 0, \ C_2 = C_4+2C_5,\      C_3 = -2C_4-3C_5 $
)TXT");
}

// Two angles, pinned at both ends: one random length below the limit marks "(пл)".
TEST_F(StabilityGoldenTest, CriticalForceOnLogicTab) {
  // These helpers go through the logic tab's dispatcher, whose head differs from problem 31 by the
  // distribution p of the length and by the extra columns for the mean, the variance and the
  // Yasinsky mark.
  const MechWritten head = LogicCriticalForceHead();
  const MechWritten variant = LogicCriticalForceVariant({3, 1, 5, 1, 1, 1, 2}, 7);
  // The cells λ and P belong to the first length, 3 m: λ = 300/3.070 = 97.7 is below 100.6, so P =
  // (310 − 1.14·97.729)·31.2 cm² = 619.6 kN by Yasinsky's formula. The other three lengths exceed
  // the limit and follow Euler: about 603.9, 566.7 and 532.9 kN. Weighted by 0.1, 0.3, 0.5 and 0.1
  // the four loads give the mean 579.781, and their squared deviations the variance 637.7074.
  ExpectGolden(head, variant,
               R"TXT( Найти математическое ожидание и дисперсию критической силы $P$ центрально сжатого стержня длиной $l$, где $l$ --- случайная величина, заданная рядом распределения $p=[0.1,\ 0.3,\ 0.5,\ 0.1]$.
 Известно симметричное поперечное сечение стержня, составленное из двух или четырех прокатных профилей (ГОСТ 8239-89, ГОСТ 8240-89, ГОСТ 8509-86), и схема закрепления. Модуль упругости материала $E=2\cdot 10^5$~МПа.
 При гибкости, меньшей  $\lambda=\pi\sqrt{E/\sigma_{\mbox{\scriptsize пц}}}$, пользоваться формулой Ясинского $\sigma_{\mbox{\scriptsize кр}}=a-b\lambda$, где  $a=310$~МПа, $b=1.14$~МПа, $\sigma_{\mbox{\scriptsize пц}}=195$~МПа.\\ \noindent
)TXT",
               R"TXT(\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\hline 
\No\ru & \mc{$F$}& \mc{$J$}& \mc{$i$}&\mc{$\mu$}& \mc{$\lambda$}& \mc{$P_{\mbox{\scriptsize кр}}$}& \mc{$M(P_{\mbox{\scriptsize кр}})$}& \mc{$D(P_{\mbox{\scriptsize кр}})$}& \mc{\scriptsize по Ясинскому}\\\hline       & \mc{см$^2$}& \mc{см$^4$}& \mc{см}& \mc{$-$} & \mc{$-$} & \mc{кН} \\\hline)TXT",
               R"TXT()TXT",
               R"TXT($l=[3, 
3.1, 
3.2, 
3.3 
]$~м.\\[5mm]\noindent\begin{picture}(70,74)(-30,-29)%
\special{em:linewidth1.2pt}%
\Blue{\mt{-15}{7.5}\pp{-1}{7.5}\pp{-1}{-7.5}\mt{15}{7.5}\pp{1}{7.5}\pp{1}{-7.5}}%
\put(50,-20){\put(0,0){\usebox{\hing}}\special{em:linewidth1.2pt}%
\mt{0}{1.5}\pp{0}{38.5}\spe%
\put(1,40){\usebox{\lster}}\Red{\put(0,59){\thicklines\vector(0,-1){17}}}%
\put(3,56){\scriptsize \Brown{$P$}}
\mt{11}{0}\pp{13}{0}\mt{11}{40}\pp{13}{40}\mt{12}{0}\pp{12}{40}\put(14,17){\scriptsize \Brown{$l$}}
}%
\put(-19,-25){\small \Blue{ \No  10/8}}\end{picture}
)TXT",
               R"TXT(7&      31.200&     294.000&       3.070& 1.0&      97.729&     619.596&     579.781&    637.7074&(пл)
)TXT",
               R"TXT()TXT");
}

}  // namespace
