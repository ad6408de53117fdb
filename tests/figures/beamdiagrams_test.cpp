// Beam diagrams in the first answer file and the beam loads of the main
// document.
#include "figures/beamdiagrams.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "figures/figstate.h"
#include "shell/texout/writers.h"
#include "tests/test_support.h"

namespace {

class BeamDiagramsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    DimScale = 10;
    table_[1] = {10, 10};
    table_[2] = {10, -5};
    table_[3] = {0, 0};
  }
  DiagramTable table_;
};

TEST_F(BeamDiagramsTest, ConstantSegmentIsARectangleWithItsLeftValue) {
  DrawDiagramAns(table_, 1, 0, 0, 20, 10, 1, 0, 1);
  EXPECT_TEXT_EQ(R"(\special{em:linewidth0.3pt}%
\Red{\mt{0}{0}\pp{0}{30}\pp{20}{30}\pp{20}{0}}\Blue{\spe\mt{5}{0}\pp{5}{30}
\mt{10}{0}\pp{10}{30}
\mt{15}{0}\pp{15}{30}
\mt{20}{0}\pp{20}{30}
}\put(2,31){\scriptsize 10})",
                 Ans());
}

// The joint value 10 was written by the constant segment before; the right
// end jumps to the next segment's 0 and is written, with the print sign.
TEST_F(BeamDiagramsTest, JointValuesAreWrittenOnce) {
  DrawDiagramAns(table_, 2, 0, 20, 40, 10, 1, 0, -1);
  EXPECT_TEXT_EQ(R"(\special{em:linewidth0.3pt}%
\Red{\mt{20}{0}\pp{20}{30}\pp{40}{-15}\pp{40}{0}}\Blue{\spe\mt{25}{0}\pp{25}{18.75}
\mt{30}{0}\pp{30}{7.5}
\mt{35}{0}\pp{35}{-3.75}
\mt{40}{0}\pp{40}{-15}
}\put(31,-22){\scriptsize 5})",
                 Ans());
}

TEST_F(BeamDiagramsTest, EndValuesBySignOrAbsolute) {
  struct Case {
    byte absolute;
    std::int8_t printSign;
    const char* right;
  } cases[] = {
      {0, 1, "{\\scriptsize -5}"}, {0, -1, "{\\scriptsize 5}"}, {1, 1, "{\\scriptsize 5}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    AnswersFile.OpenMemory();
    DiagramEndValues = c.absolute;
    DrawDiagramAns(table_, 2, 0, 20, 40, 10, 1, 0, c.printSign);
    EXPECT_NE(Ans().find(std::string("\\put(31,-22)") + c.right), std::string::npos) << Ans();
  }
}

TEST_F(BeamDiagramsTest, LoadedSegmentIsAParabolaOpenAtTheRight) {
  DrawDiagramAns(table_, 3, 2, 40, 60, 10, 1, 0, 1);
  // Height at the middle: q·scale·L²/(8·DimScale²) = 2·3·400/800 = 3.
  EXPECT_TEXT_EQ(R"(\special{em:linewidth0.3pt}%
\Red{\mt{40}{0}\pp{40}{0}\pp{45}{2.25}\pp{50}{3}\pp{55}{2.25}\pp{60}{0}}\Blue{\spe\mt{45}{0}\pp{45}{2.25}
\mt{50}{0}\pp{50}{3}
\mt{55}{0}\pp{55}{2.25}
})",
                 Ans());
}

TEST_F(BeamDiagramsTest, BulgeKeepsItsSideWhenTheDiagramIsFlipped) {
  DrawDiagramAns(table_, 3, 2, 40, 60, 10, -1, 0, 1);
  EXPECT_NE(Ans().find(R"(\pp{50}{3})"), std::string::npos);
  AnswersFile.OpenMemory();
  DrawDiagramAns(table_, 3, 2, 40, 60, 10, 1, 1, 1);  // straight forced
  EXPECT_TEXT_EQ(R"(\special{em:linewidth0.3pt}%
\Red{\mt{40}{0}\pp{40}{0}\pp{60}{0}\pp{60}{0}}\Blue{\spe})",
                 Ans());
}

TEST_F(BeamDiagramsTest, StrokesOfOneUnitOrLessAreLeftOut) {
  DiagramTable t;
  t[1] = {10, -10};
  DrawDiagramAns(t, 1, 0, 0, 10, 10, 1, 0, 1);
  // Strokes at 5 (0) and 10 (-30); the one on the axis is left out.
  EXPECT_EQ(Ans().find(R"(\mt{5}{0})"), std::string::npos);
  EXPECT_NE(Ans().find(R"(\mt{10}{0}\pp{10}{-30})"), std::string::npos);
}

TEST_F(BeamDiagramsTest, DegenerateSegmentsDrawWithoutDividingByZero) {
  DiagramTable zero;
  DrawDiagramAns(zero, 1, 3, 0, 20, MaxAbsInRange(zero, 1, 3), 1, 0, 1);  // vmax 0: flat
  DrawDiagramAns(table_, 1, 0, 0, 2, 10, 1, 0, 1);                        // one stroke
  DrawDiagramAns(table_, 2, 1, 5, 5, 10, 1, 0, 1);                        // zero length
  EXPECT_EQ(Ans().find("nan"), std::string::npos);
  EXPECT_NE(Ans().find(R"(\mt{2}{0}\pp{2}{30})"), std::string::npos);
}

TEST_F(BeamDiagramsTest, MaxAbsInRange) {
  DiagramTable t;
  t[1] = {1, -7}, t[2] = {3, 2};
  EXPECT_EQ(MaxAbsInRange(t, 1, 2), 7);
  EXPECT_EQ(MaxAbsInRange(t, 2, 2), 3);
  EXPECT_EQ(MaxAbsInRange(t, 2, 1), 0);
  EXPECT_EQ(MaxAbsInRange(t, 3, 5), 0);
}

// Drawn at the scale DrawnMaxAbs gives, a segment's red outline reaches
// exactly 30 units from the axis and no farther: a loaded span whose inner
// peak passes its ends' values, one whose peak falls outside it, a flipped
// one, a straight one and an unloaded one.
TEST_F(BeamDiagramsTest, DrawnMaxAbsScalesTheOutlineToItsFarthestPoint) {
  struct Case {
    double left, right;
    byte q;
    std::int32_t drawSign;
    byte straight;
  } cases[] = {
      {0, 0, 8, -1, 0}, {10, -5, 6, -1, 0}, {-20, 40, 2, 1, 0}, {30, 0, 1, -1, 0},
      {10, -5, 6, -1, 1}, {-3, 12, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left << " " << c.right << " q " << int(c.q) << " sign "
                                      << c.drawSign << " straight " << int(c.straight));
    AnswersFile.OpenMemory();
    table_[4] = {c.left, c.right};
    const double vmax = DrawnMaxAbs(table_, 4, c.q, 0, 40, c.drawSign, c.straight);
    DrawDiagramAns(table_, 4, c.q, 0, 40, vmax, c.drawSign, c.straight, 1);
    const std::size_t from = Ans().find("\\Red{"), to = Ans().find("\\Blue{");
    const std::string red = Ans().substr(from, to - from);
    const std::regex step(R"(\\(?:mt|pp)\{[-\d.e]+\}\{([-\d.e]+)\})");
    double farthest = 0;
    for (std::sregex_iterator it(red.begin(), red.end(), step), end; it != end; ++it) {
      farthest = std::max(farthest, std::abs(std::stod((*it)[1])));
    }
    EXPECT_LE(farthest, 30.01);
    EXPECT_GE(farthest, 29.5);
  }
}

TEST_F(BeamDiagramsTest, PointForceRecordsItsValue) {
  PointX[2] = 30;
  PointForceValue[1] = 7, PointForceValue[2] = 9;
  DrawPointForce(2, 1);
  PutPointForceLetter(2, 1);
  DrawPointForce(2, 2);
  PutPointForceLetter(2, 2);
  EXPECT_EQ(NodeForceValue[2], 9);
  EXPECT_TEXT_EQ(R"(
\Blue{%%
\Red{\put(30,15){\thicklines\vector(0,-1){15}}}%
}%
\put(23,12){\scriptsize \Brown{$F$}}

\Blue{%%
\Red{\put(30,15){\thicklines\vector(0,-1){15}}}%
}%
\put(23,12){\scriptsize \Brown{$P$}}
)",
                 Main());
}

TEST_F(BeamDiagramsTest, DistributedLoadEndsItsLine) {
  PointX[1] = 0, PointX[2] = 30;
  const DistributedLoadLetter q = DrawDistributedLoad(1, 2, 5, 1);
  TexWrite("next");
  EXPECT_EQ(q.text, "$q_1$");
  EXPECT_TEXT_EQ(R"(
\Blue{\put(0,14){\line(1,0){30}}
\multiput(0,14)(6,0){6}{\vector(0,-1){13}}}%
next)",
                 Main());
}

TEST_F(BeamDiagramsTest, ShortLoadHasTwoArrows) {
  PointX[1] = 0, PointX[2] = 2;
  DrawDistributedLoad(1, 2, 5, 2);
  EXPECT_NE(Main().find(R"(\multiput(0,14)(2,0){2}{\vector(0,-1){13}}}%)"), std::string::npos);
}

// A load's letter over its start, unless another load ends there: the
// taller one's last arrow and line end stand where the letter would.
TEST_F(BeamDiagramsTest, LoadLetterReadsAsItsOwnLoads) {
  struct Case {
    double tallFrom, tallTo, lowFrom, lowTo;
    const char* lowLetter;
  } cases[] = {
      {0, 40, 40, 160, "\\put(40,14)"},  // the low load starts at the tall one's end
      {40, 160, 0, 40, "\\put(0,14)"},   // the low load ends where the tall one starts
      {0, 40, 70, 160, "\\put(70,14)"},  // apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lowLetter);
    ResetState();
    PointX[1] = c.tallFrom, PointX[2] = c.tallTo, PointX[3] = c.lowFrom, PointX[4] = c.lowTo;
    BeginPicture(160, 40, 0, -5);
    const DistributedLoadLetter tall = DrawDistributedLoad(1, 2, 6, 2);
    const DistributedLoadLetter low = DrawDistributedLoad(3, 4, 2, 1);
    PutDistributedLoadLetters({low, tall});
    EndPicture();
    const std::string& text = Main();
    const std::size_t at = text.rfind("{\\scriptsize \\Brown{$q_1$}}");
    ASSERT_NE(at, std::string::npos);
    const std::string put = text.substr(text.rfind("\\put(", at), at - text.rfind("\\put(", at));
    if (c.tallTo == c.lowFrom) {
      EXPECT_NE(put, c.lowLetter) << text;
    } else {
      EXPECT_EQ(put, c.lowLetter) << text;
    }
  }
}

TEST_F(BeamDiagramsTest, MomentBracket) {
  DefineMomentBracket();
  EXPECT_TEXT_EQ(R"(\newsavebox{\brmomentp}\sbox{\brmomentp}{%
\noindent\begin{picture}(2,2)(0,0)%
\Red{\put(0,0){\oval(20,20)[r]}\put(-2,10){\vector(-1,0){1}}
}\end{picture}}
)",
                 Main());
}

}  // namespace
