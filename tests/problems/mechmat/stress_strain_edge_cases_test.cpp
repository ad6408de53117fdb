// Edge cases of the data rules: replaced values, names, kinds and rounding.
#include <gtest/gtest.h>

#include "problems/mechmat/beam_point_displacement.h"
#include "problems/mechmat/stepped_bar.h"
#include "problems/mechmat/stepped_shaft_torsion.h"
#include "problems/mechmat/triangular_plate_strains.h"
#include "tests/problems/mechmat/stress_strain_entries.h"

namespace {

class StressStrainEdgeTest : public StressStrainEntryTest {};

TEST_F(StressStrainEdgeTest, ModelDataLinesNameTheElementsOfTheirFigure) {
  struct Case {
    ParamArray p;
    const char* lines;
  } cases[] = {
      // Model 2: one dashpot, written as η with η1's value.
      {MakeParamArray(2, 2, 1, 2, 1, 1, 1), "$E_1=1$,\n$E_2=2$,\n$\\eta=1$\n"},
      // Model 3: one spring, written as E with E2's value; E2 = E1 gives 3, η2 = η1 gives 4.
      {MakeParamArray(3, 1, 1, 1, 1, 1, 1), "$E=3$, \n$\\eta_1=1$, \n$\\eta_2=4$. \n"},
      {MakeParamArray(7, 2, 2, 2, 2, 1, 1), "$E_1=2$, \n$E_2=3$, \n$\\eta_1=2$, \n$\\eta_2=4$. \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p[1]);
    Head(2, 1);
    const std::string main = Variant(2, c.p).main;
    const std::string open = "\\parbox[b]{164pt}{\n", close = "}\\vskip3.1mm\n";
    const std::size_t from = main.find(open) + open.size();
    EXPECT_EQ(main.substr(from, main.size() - close.size() - from), c.lines);
  }
}

TEST(StressStrainEdgeRules, ReplacedValuesAndKinds) {
  // A stress parameter of 4 takes p2 + 1, never 0.
  const TriangularPlate t = SolveTriangularPlate(MakeParamArray(1, 4, 4, 4, 4, 4, 8));
  EXPECT_EQ(t.tauXY, -5);
  EXPECT_EQ(t.sigmaY, -5);
  // p1 = 5 stands on the base, 6 hangs; a zero product becomes 77 kN.
  EXPECT_EQ(SolveSteppedBar(MakeParamArray(5, 3, 7, 2, 4, 6, 9)).support, 1);
  EXPECT_EQ(SolveSteppedBar(MakeParamArray(6, 3, 7, 2, 4, 6, 9)).support, 2);
  EXPECT_EQ(SolveSteppedBar(MakeParamArray(5, 3, 7, 2, 4, 6, 9)).force[1], 77);
  // The bore between D1 = 33 and D3 = 24 rounds 28.5 to the even 28.
  const SteppedShaft shaft = SolveSteppedShaft(MakeParamArray(1, 1, 1, 1, 1, 2, 1));
  EXPECT_EQ(shaft.diameter[1], 33);
  EXPECT_EQ(shaft.diameter[2], 28);
  EXPECT_EQ(shaft.diameter[3], 24);
  // A force at mid-span turns the section under it by nothing.
  const BeamDisplacement beam = SolveBeamDisplacement(MakeParamArray(1, 3, 1, 2, 2, 1, 4));
  EXPECT_EQ(beam.byForce, 0);
}

// c = -2: M = -24 kNm, nothing to reduce.
TEST_F(StressStrainEdgeTest, NegativeMomentPrintsItsSizeAndTheOtherBox) {
  Head(4, 1);
  const std::string main = Variant(4, MakeParamArray(1, 1, 1, 1, 1, 1, 2)).main;
  EXPECT_NE(main.find("\\usebox{\\umomentp}"), std::string::npos);
  EXPECT_NE(main.find("$P=12$~кН, $M=24$~кН$\\cdot$м,"), std::string::npos);
}

}  // namespace
