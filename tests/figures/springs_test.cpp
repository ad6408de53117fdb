// Golden texts of the spring saveboxes and placers.
#include "figures/springs.h"

#include "tests/test_support.h"

namespace {

// Main() returns the text gathered from the calls made so far in a test, so two boxes defined in
// one test are compared as one text, in call order.
class SpringsTest : public StateTest {};

const std::string kOpen = R"(\noindent\begin{picture}(2,2)(0,0)%
)";

// Two turns of 6 between end pieces of 5 put the end of the wire at 5 + 12 + 5 = 22. The width is
// set at each trough, just before the stroke that rises, and \spe follows at the peak.
TEST_F(SpringsTest, FreeSpringThickRisingStrokes) {
  DefineSpringBox(6, 2, 3, 5, 5);
  EXPECT_TEXT_EQ(std::string(R"(\newsavebox{\pruzhi}\sbox{\pruzhi}{%
)") + kOpen + R"(\mt{0}{0}\pp{5}{0}\pp{8}{-3}\special{em:linewidth0.8pt}%
\pp{11}{3}\spe%
\pp{14}{-3}\special{em:linewidth0.8pt}%
\pp{17}{3}\spe%
\pp{18.5}{0}\pp{22}{0}\end{picture}}
)",
                 Main());
}

// Without turns there is no rising stroke to widen. The wire still has its inner point at 6.5 and
// ends at 5 + 0 + 5 = 10.
TEST_F(SpringsTest, NoTurnsWriteNoWidth) {
  DefineSpringBox(6, 0, 3, 5, 5);
  EXPECT_TEXT_EQ(std::string(R"(\newsavebox{\pruzhi}\sbox{\pruzhi}{%
)") + kOpen + R"(\mt{0}{0}\pp{5}{0}\pp{6.5}{0}\pp{10}{0}\end{picture}}
)",
                 Main());
}

// The left spring runs to negative x and stops at the wall at -(6 + 12) = -18; the right one has a
// tail of 4 and stops at 6 + 12 + 4 = 22. The left label brings its own dollar signs, while the
// right one gets them from the function.
TEST_F(SpringsTest, WallSprings) {
  DefineSpringBoxLeft(6, 2, 3, "$c$");
  DefineSpringBoxRight(6, 2, 3, 4, "c_2");
  EXPECT_TEXT_EQ(std::string(R"(\newsavebox{\pruzL}\sbox{\pruzL}{%
)") + kOpen + R"(\mt{0}{0}\pp{-6}{0}\pp{-9}{-3}\special{em:linewidth0.8pt}%
\pp{-12}{3}\spe%
\pp{-15}{-3}\special{em:linewidth0.8pt}%
\pp{-18}{3}\spe%
\put(-18,-6){\strichl{6}}
\put(-12,6){\small \Blue{$c$}}\end{picture}}
\newsavebox{\pruzR}\sbox{\pruzR}{%
)" + kOpen + R"(\mt{0}{0}\pp{6}{0}\pp{9}{-3}\special{em:linewidth0.8pt}%
\pp{12}{3}\spe%
\pp{15}{-3}\special{em:linewidth0.8pt}%
\pp{18}{3}\spe%
\pp{18}{0}\pp{22}{0}\put(22,-6){\strichr{6}}
\put(5,5){\small \Blue{$c_2$}}\end{picture}}
)",
                 Main());
}

// A raise lifts only the label, off the coils.
TEST_F(SpringsTest, WallSpringLabelsRaised) {
  DefineSpringBoxLeft(6, 2, 3, "$c$", 2);
  DefineSpringBoxRight(6, 2, 3, 4, "c_2", 2);
  EXPECT_NE(Main().find(R"(\put(-12,8){\small \Blue{$c$}})"), std::string::npos) << Main();
  EXPECT_NE(Main().find(R"(\put(5,7){\small \Blue{$c_2$}})"), std::string::npos);
}

TEST_F(SpringsTest, LeftSpringOfProblem15HasNoLabel) {
  // This global must be set before the call, because the box text is written during it. The wall
  // is still drawn, at -(6 + 6) = -12 for one turn.
  ProblemIndex = 15;
  DefineSpringBoxLeft(6, 1, 3, "$c$");
  EXPECT_EQ(Main().find("Blue"), std::string::npos);
  EXPECT_NE(Main().find(R"(\put(-12,-6){\strichl{6}})"), std::string::npos);
}

// The number of turns differs too: the coils end at -24 for two turns and at -18 for one, and the
// tail of 4 follows.
TEST_F(SpringsTest, VerticalSpringsDifferInTheLabelHeight) {
  DefineVerticalSpringBoxLeft(6, 2, 3, 4, "$c$");
  DefineVerticalSpringBox(6, 1, 3, 4, "$c$");
  EXPECT_TEXT_EQ(std::string(R"(\newsavebox{\pruzVl}\sbox{\pruzVl}{%
)") + kOpen + R"(\mt{0}{0}\pp{0}{-12}\pp{-3}{-15}\special{em:linewidth0.8pt}%
\pp{3}{-18}\spe%
\pp{-3}{-21}\special{em:linewidth0.8pt}%
\pp{3}{-24}\spe%
\pp{0}{-24}\pp{0}{-28}\put(-12,-28){\strichd{12}}
\put(6,-17){\small \Blue{$c$}}\end{picture}}
\newsavebox{\pruzV}\sbox{\pruzV}{%
)" + kOpen + R"(\mt{0}{0}\pp{0}{-12}\pp{-3}{-15}\special{em:linewidth0.8pt}%
\pp{3}{-18}\spe%
\pp{0}{-18}\pp{0}{-22}\put(-12,-22){\strichd{12}}
\put(6,-10){\small \Blue{$c$}}\end{picture}}
)",
                 Main());
}

TEST_F(SpringsTest, Placers) {
  // The box starts at x = 5 and is taken as 22 wide, so the closing line starts at 27.
  DrawSpringBetween(0, 40, 5, 5, 22);
  DrawSpringPruzina("$c$", 0, 0);
  DrawSpringPruzi("$c$", 0, 0);
  // The label moves from beside the end to half the width less 4: 40 / 2 - 4 = 16 here, and 28 / 2
  // - 4 = 10 for the other box.
  DrawSpringPruzina("$c$", 0, 0, true);  // over the middle of the coils
  DrawSpringPruzi("$c$", 0, 0, true);
  EXPECT_TEXT_EQ(
      R"(\mt{0}{5}\pp{5}{5}\put(5,5){\usebox{\pruzhi}}\mt{27}{5}\pp{40}{5}\mt{4}{0}\pp{-5}{0}\put(0,0){\usebox{\Pruzina}}\mt{40}{0}\pp{50}{0}\put(41,4){\scriptsize \Brown{$c$}}
\mt{4}{0}\pp{-5}{0}\put(0,0){\usebox{\Pruzi}}\mt{28}{0}\pp{38}{0}\put(28,4){\scriptsize \Brown{$c$}}
\mt{4}{0}\pp{-5}{0}\put(0,0){\usebox{\Pruzina}}\mt{40}{0}\pp{50}{0}\put(16,5.5){\scriptsize \Brown{$c$}}
\mt{4}{0}\pp{-5}{0}\put(0,0){\usebox{\Pruzi}}\mt{28}{0}\pp{38}{0}\put(10,5.5){\scriptsize \Brown{$c$}}
)",
      Main());
}

}  // namespace
