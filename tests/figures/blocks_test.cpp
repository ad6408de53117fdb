// Golden texts of blocks, sign-chosen boxes and the support, weight and
// piston saveboxes.
#include "figures/blocks.h"

#include "tests/test_support.h"

namespace {

class BlocksTest : public StateTest {};

TEST_F(BlocksTest, BlockFromCornerOrCentre) {
  // DrawBlock is given the same point (10,20) and size 8 by 4 in both cases. Taken as a corner, it
  // gives an outline from (10,20) to (18,24); taken as the centre, the outline runs from (6,18) to
  // (14,22).
  struct Case {
    byte centered;
    const char* text;
    // The corner where the closed outline starts and ends, which DrawBlock leaves in LastX and
    // LastY. For a centred block this is not the point passed in: 10 - 8/2 = 6 and 20 - 4/2 = 18.
    double startX, startY;
  } cases[] = {
      {0,
       R"(\OliveGreen{\speh%
\mt{10}{20}\pp{18}{20}\mt{18}{20}\pp{18}{24}\mt{18}{24}\pp{10}{24}\mt{10}{24}\pp{10}{20}}\spe%
)",
       10, 20},
      {1,
       R"(\OliveGreen{\speh%
\mt{6}{18}\pp{14}{18}\mt{14}{18}\pp{14}{22}\mt{14}{22}\pp{6}{22}\mt{6}{22}\pp{6}{18}}\spe%
)",
       6, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.centered));
    // Reopening drops the previous case's block, since the whole text is compared.
    TexFile.OpenMemory();
    BlockCentered = c.centered;
    DrawBlock(5, 10, 20, 0, 8, 4);
    EXPECT_TEXT_EQ(c.text, Main());
    EXPECT_NEAR(LastX, c.startX, 1e-9);
    EXPECT_NEAR(LastY, c.startY, 1e-9);
  }
}

TEST_F(BlocksTest, BoxBySignAndSlidingBlock) {
  PointX[3] = 1, PointY[3] = 2;
  // A negative sign picks the first name, and zero falls to the second along with the plus side.
  // These boxes end without a line break, while each sliding block closes its line with a percent
  // sign.
  PutBoxBySignAtPoint(-1, 3, "momentminus", "momentplus");
  PutBoxBySignAtPoint(0, 3, "momentminus", "momentplus");
  PutSlidingBlockAtPoint(3, 1);
  PutSlidingBlockAtPoint(3, 2);
  EXPECT_TEXT_EQ(
      R"(\put(1,2){\usebox{\momentminus}}\put(1,2){\usebox{\momentplus}}\put(1,2){\usebox{\slblockh}}%
\put(1,2){\usebox{\slblockv}}%
)",
      Main());
}

TEST_F(BlocksTest, WeightBoxWithAndWithoutLabel) {
  // The square's side is 8 and its middle height is -10, so it spans -14 to -6. It starts at x = 0
  // rather than being centred on the thread.
  WeightSize = 8, WeightLabelOn = true;
  DefineWeightBox('A', 10);
  // The flag is read while a box is being defined, so it must be set beforehand. Only the letter's
  // \put disappears; the thread and square stay the same.
  WeightLabelOn = false;
  DefineWeightBox('B', 10);
  EXPECT_TEXT_EQ(R"(\newsavebox{\weightA}\sbox{\weightA}{%
\noindent\begin{picture}(2,2)(0,0)%
\mt{0}{-1.5}\pp{0}{-10}\OliveGreen{\speh%
\mt{0}{-14}\pp{8}{-14}\mt{8}{-14}\pp{8}{-6}\mt{8}{-6}\pp{0}{-6}\mt{0}{-6}\pp{0}{-14}}\spe%
\put(-12,-24){\small \Blue{$A$}}\end{picture}}
\newsavebox{\weightB}\sbox{\weightB}{%
\noindent\begin{picture}(2,2)(0,0)%
\mt{0}{-1.5}\pp{0}{-10}\OliveGreen{\speh%
\mt{0}{-14}\pp{8}{-14}\mt{8}{-14}\pp{8}{-6}\mt{8}{-6}\pp{0}{-6}\mt{0}{-6}\pp{0}{-14}}\spe%
\end{picture}}
)",
                 Main());
}

TEST_F(BlocksTest, PistonBox) {
  // The walls at -5 and 5 stand 10 apart, and the piston between them runs from -4 to 4, leaving a
  // gap of 1 on either side.
  DefinePistonBox(10, 8);
  EXPECT_TEXT_EQ(R"(\newsavebox{\pors}\sbox{\pors}{%
\noindent\begin{picture}(2,2)(0,0)%
\mt{0}{0}\pp{0}{4}\special{em:linewidth0.3pt}%
\mt{-5}{10}\pp{-5}{4}\pp{5}{4}\pp{5}{10}\spe%
\mt{0}{15}\pp{0}{8}\OliveGreen{\speh%
\mt{-4}{6}\pp{4}{6}\mt{4}{6}\pp{4}{8}\mt{4}{8}\pp{-4}{8}\mt{-4}{8}\pp{-4}{6}}\spe%
\end{picture}}
)",
                 Main());
}

TEST_F(BlocksTest, InclinedHingeBoxes) {
  // The rod runs 10 units to a second hinge at (-5,-8.66) and is cut 1.5 short at both ends to
  // clear the hinge circles. The angle's arc has radius 5 about that hinge and meets the rod at
  // its middle, (-2.5,-4.33). The upward box mirrors this in the x axis and walks its arc the
  // other way.
  DefineInclinedHingeBox("\\alpha", 1);
  DefineUpInclinedHingeBox();
  EXPECT_TEXT_EQ(R"(\newsavebox{\hingnakl}\sbox{\hingnakl}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(0,0){\CR}\mt{-0.75}{-1.3}\pp{-4.25}{-7.36}\spe%
\put(-8,-10.16){\strichd{6}}
\put(-5,-8.66){\CR}\spe%
\mt{-0.1}{-9.65}\pp{-0.04}{-9.31}\pp{0}{-8.97}\pp{0}{-8.62}\pp{-0.01}{-8.27}%
\pp{-0.05}{-7.93}\pp{-0.12}{-7.59}\pp{-0.2}{-7.25}\pp{-0.31}{-6.93}%
\pp{-0.44}{-6.6}\pp{-0.6}{-6.3}\pp{-0.77}{-6}\pp{-0.96}{-5.7}%
\pp{-1.18}{-5.44}\pp{-1.41}{-5.18}\pp{-1.66}{-4.94}\pp{-1.93}{-4.72}%
\pp{-2.2}{-4.51}\pp{-2.5}{-4.33}\put(-0.2,-6.87){\scriptsize $\alpha$ }\end{picture}}
\newsavebox{\uphingnakl}\sbox{\uphingnakl}{%
\noindent\begin{picture}(2,2)(0,0)%
\put(0,0){\CR}\mt{-0.75}{1.3}\pp{-4.25}{7.36}{\thicklines\put(-8,10){\line(1,0){12}}
}\mt{-6}{13}\pp{-7.5}{10.5}\mt{-4}{13}\pp{-5.5}{10.5}\mt{-2}{13}\pp{-3.5}{10.5}\mt{0}{13}\pp{-1.5}{10.5}
\mt{2}{13}\pp{0.5}{10.5}\mt{4}{13}\pp{2.5}{10.5}\mt{6}{13}\pp{4.5}{10.5}\put(-5,8.66){\CR}\mt{-2.5}{4.33}\pp{-2.2}{4.51}\pp{-1.93}{4.72}\pp{-1.66}{4.94}\pp{-1.41}{5.18}%
\pp{-1.18}{5.44}\pp{-0.96}{5.7}\pp{-0.77}{6}\pp{-0.6}{6.3}%
\pp{-0.44}{6.6}\pp{-0.31}{6.93}\pp{-0.2}{7.25}\pp{-0.12}{7.59}%
\pp{-0.05}{7.93}\pp{-0.01}{8.27}\pp{0}{8.62}\pp{0}{8.97}%
\pp{-0.04}{9.31}\pp{-0.1}{9.65}\put(-0.2,3.87){\scriptsize  }\put(4,1){\scriptsize \Brown{$\gamma$}}
\end{picture}}
)",
                 Main());
}

}  // namespace
