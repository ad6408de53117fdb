// Displacements of the free end of a cantilever frame: Mohr's integrals
// against numerical integration of the section moments over every tuple,
// the shape rules and the answer rows.
#include "problems/mechmat/cantilever_frame.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class CantileverFrameTest : public StateTest {};

// A load case at the free-end side: point forces and couples by point.
struct Loads {
  std::array<double, 6> fx{}, fy{}, couple{};
};

Loads LoadsOf(const CantileverFrame& fr) {
  Loads l;
  for (int i = 0; i < fr.force_count; ++i) {
    l.fx[fr.forces[i].point] += fr.forces[i].fx;
    l.fy[fr.forces[i].point] += fr.forces[i].fy;
  }
  if (fr.couple_point != 0) l.couple[fr.couple_point] += fr.m;
  return l;
}

// The bending moment at distance t along member k: moments about the section
// of everything on the free side of it.
double SectionMoment(const CantileverFrame& fr, const Loads& l, int k, double t) {
  const double len = fr.len[k];
  const double x = fr.x[k] + (fr.x[k + 1] - fr.x[k]) * t / len;
  const double y = fr.y[k] + (fr.y[k + 1] - fr.y[k]) * t / len;
  double m = 0;
  for (int a = k + 1; a <= 5; ++a) {
    m += (fr.x[a] - x) * l.fy[a] - (fr.y[a] - y) * l.fx[a] + l.couple[a];
  }
  return m;
}

TEST_F(CantileverFrameTest, DisplacementsAreTheIntegralsOfTheSectionMomentsForEveryTuple) {
  // P5 changes nothing (checked below) and stays 1.
  const int tuples = ForEveryParamTuple({4, 4, 4, 4, 1, 10, 15}, [](const ParamArray& p) {
    const CantileverFrame fr = CantileverFrameFromParams(p);
    const CantileverSolution s = SolveCantileverFrame(fr);
    const Loads load = LoadsOf(fr);
    Loads unit[3];
    unit[0].fx[5] = 1;
    unit[1].fy[5] = 1;
    unit[2].couple[5] = 1;
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9 * (1 + std::fabs(b)); };
    for (int c = 0; c < 3; ++c) {
      double total = 0;
      for (int k = 1; k <= 4; ++k) {
        // Simpson's rule over the member, eight panels.
        const double len = fr.len[k];
        double member = 0;
        for (int i = 0; i <= 8; ++i) {
          const double w = (i == 0 || i == 8) ? 1 : (i % 2 ? 4 : 2);
          const double t = len * i / 8;
          member +=
              w * len / 24 * SectionMoment(fr, load, k, t) * SectionMoment(fr, unit[c], k, t);
        }
        if (!near(s.integral[c][k], member)) {
          return "case " + std::to_string(c) + " member " + std::to_string(k) + ": " +
                 std::to_string(s.integral[c][k]) + " vs " + std::to_string(member);
        }
        total += member;
      }
      if (!near(s.displacement[c], total)) return "displacement " + std::to_string(c);
    }
    double rotation = 0;
    for (int k = 1; k <= 4; ++k) rotation += fr.len[k] * (s.load.start[k] + s.load.end[k]) / 2;
    if (!near(s.displacement[2], rotation)) return std::string("rotation");
    if (s.load.end[4] != 0) return std::string("M'4");
    return std::string();
  });
  EXPECT_EQ(tuples, 4 * 4 * 4 * 4 * 10 * 15);
}

TEST_F(CantileverFrameTest, DirectionsLengthsAndLoads) {
  struct Case {
    MechParams p;
    std::array<int, 5> dir, len;
    int forces, couple_point;
  };
  const Case cases[] = {
      // P2 = 3 after P1 = 1 would fold back: member 2 continues to the right.
      // P4 = 4 after an upward member 3: member 4 goes on up.
      {{1, 3, 2, 4, 1, 1, 1}, {0, 1, 1, 2, 2}, {0, 5, 4, 3, 2}, 2, 2},
      // Four in one line: len1 two metres shorter than the digits (6 -> 4),
      // len3 two longer (3 -> 5), len4 three longer (2 -> 5).
      {{2, 2, 2, 2, 1, 2, 15}, {0, 2, 2, 2, 2}, {0, 4, 4, 5, 5}, 3, 2},
      // No collinear pair: the couple at point 3.
      {{1, 2, 1, 2, 1, 10, 3}, {0, 1, 2, 1, 2}, {0, 6, 4, 3, 2}, 1, 3},
      // A second force and no collinear first pair: no couple.
      {{1, 2, 2, 3, 1, 5, 7}, {0, 1, 2, 2, 3}, {0, 5, 4, 2, 2}, 2, 0},
      // Point 2 under the end force (x = 4): a couple of 0 is left out.
      {{1, 1, 2, 3, 1, 7, 1}, {0, 1, 1, 2, 3}, {0, 4, 3, 4, 3}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << c.p.p2 << c.p.p3 << c.p.p4 << " " << c.p.p6);
    const CantileverFrame fr = CantileverFrameFromParams(
        ToParamArray(c.p));
    EXPECT_EQ(fr.dir, c.dir);
    EXPECT_EQ(fr.len, c.len);
    EXPECT_EQ(fr.force_count, c.forces);
    EXPECT_EQ(fr.couple_point, c.couple_point);
    // VariantParam5 changes nothing.
    const CantileverFrame other = CantileverFrameFromParams(
        MakeParamArray(c.p.p1, c.p.p2, c.p.p3, c.p.p4, 4, c.p.p6, c.p.p7));
    EXPECT_EQ(other.x, fr.x);
    EXPECT_EQ(other.m, fr.m);
  }
}

TEST_F(CantileverFrameTest, DataLineAndAnswerRows) {
  // A couple: P and M stated; the first moment pair is M'4 = 0 and M4.
  MechWritten v = MechVariant(38, {1, 3, 2, 4, 1, 1, 1}, 9);
  EXPECT_NE(v.main.find("\\vskip3mm\\small $P=3$~кН, $M="), std::string::npos);
  EXPECT_EQ(v.ans.rfind("9 & 0&", 0), 0u);
  EXPECT_EQ(CountOf(v.ans2, "\n"), 3);
  // No couple: P alone.
  v = MechVariant(38, {1, 2, 2, 3, 1, 5, 7}, 9);
  EXPECT_NE(v.main.find("\\vskip3mm\\small $P=3$~кН\n"), std::string::npos);
  EXPECT_EQ(v.main.find("$M="), std::string::npos);
}

}  // namespace
