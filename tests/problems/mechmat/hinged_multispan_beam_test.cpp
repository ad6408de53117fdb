// Multi-span beam with two hinges: over every tuple, the reactions against the
// statics of the whole beam and of its hinges, the diagrams against the
// loads; the data rules, the figure's chain and the answer row.
#include "problems/mechmat/hinged_multispan_beam.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class HingedBeamTest : public StateTest {};

// A downward force (a load's resultant) at x.
struct Force {
  double x, f;
};

// Every load on the beam, q split into 1/8 m strips (their resultants at
// the strips' middles give the exact moment and shear at any strip edge,
// and the grid points are strip edges).
struct Loads {
  std::vector<Force> forces;
  double couple_x = 0, couple = 0;  // counterclockwise
};

Loads LoadsOf(const HingedBeam& b) {
  Loads l;
  auto spread = [&](int q, int first, int last) {
    const double a = b.x[first], e = b.x[last];
    const int n = static_cast<int>(std::lround((e - a) * 8));
    for (int k = 0; k < n; ++k) l.forces.push_back({a + (k + 0.5) / 8, q / 8.0});
  };
  spread(b.q1, b.q1_first, b.q1_last);
  spread(b.q2, b.q2_first, b.q2_last);
  l.forces.push_back({b.x[1], static_cast<double>(b.f)});
  l.forces.push_back({b.x[8], static_cast<double>(b.p)});
  l.couple_x = (b.x[4] + b.x[5]) / 2;
  l.couple = b.m;
  return l;
}

// The section just left of x, or just right of it (include_x): the sagging
// moment, as the moments about x of everything on its left, reactions
// included, and the shear, the upward forces on its left.
struct Section {
  double m = 0, v = 0;
};

Section LeftOf(const HingedBeam& b, const HingedBeamSolution& s, const Loads& l, double x,
               bool include_x) {
  auto left = [&](double at) { return include_x ? at <= x : at < x; };
  Section c;
  for (const Force& f : l.forces) {
    if (left(f.x)) c.m -= f.f * (x - f.x), c.v -= f.f;
  }
  const int supports[5] = {0, 2, b.support2, b.support3, 7};
  for (int i = 1; i <= 4; ++i) {
    if (left(b.x[supports[i]])) c.m += s.r[i] * (x - b.x[supports[i]]), c.v += s.r[i];
  }
  if (left(l.couple_x)) c.m -= l.couple;
  return c;
}

std::string CheckBeam(const ParamArray& p) {
  const HingedBeam b = HingedBeamFromParams(p);
  const HingedBeamSolution s = SolveHingedBeam(b);
  const Loads l = LoadsOf(b);
  // The whole beam: forces, and moments about point 1.
  const int supports[5] = {0, 2, b.support2, b.support3, 7};
  double forces = 0, moments = l.couple;
  for (int i = 1; i <= 4; ++i) forces += s.r[i], moments += s.r[i] * b.x[supports[i]];
  for (const Force& f : l.forces) forces -= f.f, moments -= f.f * f.x;
  if (std::fabs(forces) > 1e-9 || std::fabs(moments) > 1e-7) return "not in equilibrium";
  // No moment passes a hinge.
  for (int hinge : {b.hinge1, b.hinge2}) {
    if (std::fabs(LeftOf(b, s, l, b.x[hinge], true).m) > 1e-7) {
      return "moment at hinge " + std::to_string(hinge);
    }
  }
  // The moment table (sagging negative) and the shears at every grid point
  // from the statics.
  for (int k = 1; k <= 8; ++k) {
    const Section at_left = LeftOf(b, s, l, s.grid[k], true);
    const Section at_right = LeftOf(b, s, l, s.grid[k + 1], false);
    if (std::fabs(s.moment[k].left + at_left.m) > 1e-7 ||
        std::fabs(s.moment[k].right + at_right.m) > 1e-7) {
      return "moment of grid segment " + std::to_string(k);
    }
    if (std::fabs(s.shear[k].left - at_left.v) > 1e-9 ||
        std::fabs(s.shear[k].right - at_right.v) > 1e-9) {
      return "shear of grid segment " + std::to_string(k);
    }
  }
  // At the couple the moment jumps by m and the shear does not.
  if (std::fabs(s.moment[5].left - s.moment[4].right - b.m) > 1e-9) return "no jump by m";
  if (std::fabs(s.shear[5].left - s.shear[4].right) > 1e-9) return "shear jumps at m";
  return "";
}

TEST_F(HingedBeamTest, EveryBeamIsInEquilibriumWithNoMomentAtItsHinges) {
  const int tuples = ForEveryParamTuple({4, 6, 6, 5, 5, 5, 5}, CheckBeam);
  EXPECT_EQ(tuples, 4 * 6 * 6 * 5 * 5 * 5 * 5);
}

TEST_F(HingedBeamTest, DataRules) {
  // P1 = P3: m = 90; P4 = P5: q2 = q1 + 2.
  const HingedBeam same = HingedBeamFromParams(MakeParamArray(2, 1, 2, 3, 3, 1, 1));
  EXPECT_EQ(same.m, 90);
  EXPECT_EQ(same.q1, 7);
  EXPECT_EQ(same.q2, 9);
  // q1 from point 1 (P2 = 1, 4, 5): no F; q2 to point 8 (P3 = 3, 4, 6): no P.
  for (int p2 : {1, 4, 5}) EXPECT_EQ(HingedBeamFromParams(MakeParamArray(1, p2, 1, 1, 1, 1, 1)).f, 0);
  for (int p2 : {2, 3, 6}) EXPECT_EQ(HingedBeamFromParams(MakeParamArray(1, p2, 1, 1, 1, 3, 1)).f, 7);
  for (int p3 : {3, 4, 6}) EXPECT_EQ(HingedBeamFromParams(MakeParamArray(1, 1, p3, 1, 1, 1, 1)).p, 0);
  for (int p3 : {1, 2, 5}) EXPECT_EQ(HingedBeamFromParams(MakeParamArray(1, 1, p3, 1, 1, 1, 2)).p, 6);
  // Signs of m; span 7-8 = P1 + P2 div 2 + 1.
  const HingedBeam b = HingedBeamFromParams(MakeParamArray(4, 5, 2, 1, 3, 1, 1));
  EXPECT_EQ(b.m, 70);
  EXPECT_EQ(b.x[8] - b.x[7], 4 + 2 + 1);
  EXPECT_EQ(b.hinge1, 3);
  EXPECT_EQ(b.hinge2, 5);
  EXPECT_EQ(b.support2, 4);
  EXPECT_EQ(b.support3, 6);
}

// Scheme 2 with q1 over points 3-4: part 1-3 carries no q and hangs on hinge
// 3 with only F, so R1 balances F about the hinge.
TEST_F(HingedBeamTest, AHungPartCarriesOnlyItsOwnLoads) {
  const HingedBeam b = HingedBeamFromParams(MakeParamArray(2, 3, 1, 1, 1, 2, 1));
  ASSERT_EQ(b.hinge1, 3);
  ASSERT_EQ(b.q1_first, 3);
  const HingedBeamSolution s = SolveHingedBeam(b);
  EXPECT_NEAR(s.r[1] * (b.x[3] - b.x[2]), b.f * b.x[3], 1e-9);
}

TEST_F(HingedBeamTest, TheFigureStatesEveryLoadAndChainsTheBeamsPointsOnly) {
  MechHead(9);
  // What an earlier problem left beyond the beam's points.
  for (int k = 9; k <= 15; ++k) PointX[k] = 987;
  const MechWritten with_f = MechVariant(9, {1, 2, 1, 1, 1, 3, 1});
  EXPECT_NE(with_f.main.find(", $F=7$~кН %"), std::string::npos);
  EXPECT_NE(with_f.main.find(", $P=5$~кН %"), std::string::npos);
  EXPECT_NE(with_f.main.find("$F$}"), std::string::npos);
  EXPECT_EQ(with_f.main.find("987"), std::string::npos);
  // The row ends with R4: the table has no column that is never filled.
  EXPECT_NE(with_f.ans2.find("$ \n"), std::string::npos);
  EXPECT_EQ(with_f.ans2.find("& -- "), std::string::npos);
  const MechWritten without = MechVariant(9, {1, 1, 3, 1, 1, 3, 1});
  EXPECT_EQ(without.main.find("$F"), std::string::npos);
  EXPECT_EQ(without.main.find("$P"), std::string::npos);
}

}  // namespace
