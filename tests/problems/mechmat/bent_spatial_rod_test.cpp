// Bent spatial rod: displacements and twist against a numerical integration
// of the curvatures along the rod, with the moments taken at every point from
// the forces themselves; the loads' directions; the answer card.
#include "problems/mechmat/bent_spatial_rod.h"

#include <cmath>
#include <string>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class BentSpatialRodTest : public StateTest {};

AxisVector At(const BentRod& rod, int s, double t) {
  AxisVector r{};
  for (int c = 1; c <= 3; ++c) r[c] = rod.r[s][c] + t * (rod.r[s + 1][c] - rod.r[s][c]);
  return r;
}

// Moment at r of force F applied at q: (q - r) × F.
AxisVector MomentOf(const AxisVector& q, const AxisVector& r, const AxisVector& F) {
  const double dx = q[1] - r[1], dy = q[2] - r[2], dz = q[3] - r[3];
  return {0, dy * F[3] - dz * F[2], dz * F[1] - dx * F[3], dx * F[2] - dy * F[1]};
}

// The moment of the loads beyond a section of segment s at r: P always, G
// only on segments 1 and 2 (it acts at the end of segment 2).
AxisVector LoadMoment(const BentRod& rod, int s, const AxisVector& r) {
  AxisVector m = MomentOf(rod.r[5], r, rod.Pv);
  if (s <= 2) {
    const AxisVector g = MomentOf(rod.r[3], r, rod.Gv);
    for (int c = 1; c <= 3; ++c) m[c] += g[c];
  }
  return m;
}

double Stiffness(const BentRod& rod, int s, int c) { return rod.axis[s] == c ? 760000 : 980000; }

TEST_F(BentSpatialRodTest, DisplacementsAndTwistEqualIntegralsOfTheCurvatureForEveryTuple) {
  ForEveryParamTuple({8, 8, 2, 2, 2, 3, 5}, [](const ParamArray& p) -> std::string {
    const BentRod rod = MakeBentRod(p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    // The rod: segments along their axes with their lengths, P across segment
    // 4, G across segments 2 and 3, each drawn as the arrow that its force is.
    for (int s = 1; s <= 4; ++s) {
      for (int c = 1; c <= 3; ++c) {
        const double d = rod.r[s + 1][c] - rod.r[s][c];
        if (std::fabs(d) != (c == rod.axis[s] ? rod.len[s] : 0)) return "segment geometry";
      }
    }
    if (rod.Pv[rod.axis[4]] != 0 || rod.Gv[rod.axis[2]] != 0 || rod.Gv[rod.axis[3]] != 0) {
      return "a load along its segment";
    }
    const AxisVector arrowP = rod.pdx == 1 && rod.pdy == 1 ? AxisVector{0, -1, 0, 0}
                              : rod.pdx == 1               ? AxisVector{0, 0, 1, 0}
                                                           : AxisVector{0, 0, 0, 1};
    for (int c = 1; c <= 3; ++c) {
      if (rod.Pv[c] != arrowP[c] * rod.P) return "P drawn otherwise than it acts";
    }
    // Moments at the points, each component.
    for (int i = 1; i <= 5; ++i) {
      const AxisVector m = LoadMoment(rod, i <= 2 ? 1 : 3, rod.r[i]);
      for (int c = 1; c <= 3; ++c) {
        if (std::fabs(m[c] - rod.M[i][c]) > 1e-12) return "moment at point " + std::to_string(i);
      }
    }
    if (rod.M[4][rod.axis[4]] != 0) return "torque on segment 4";
    // Simpson's rule along each segment (exact for these quadratics).
    const AxisVector unit = {0, rod.Pv[1] / rod.P, rod.Pv[2] / rod.P, rod.Pv[3] / rod.P};
    AxisVector turn{};
    turn[rod.axis[4]] = 1;
    double total = 0, twist = 0;
    for (int s = 1; s <= 4; ++s) {
      const int n = 20;
      double d = 0;
      for (int k = 0; k <= n; ++k) {
        const double w = (k == 0 || k == n) ? 1 : (k % 2 == 1 ? 4 : 2);
        const AxisVector r = At(rod, s, static_cast<double>(k) / n);
        const AxisVector M = LoadMoment(rod, s, r), m = MomentOf(rod.r[5], r, unit);
        for (int c = 1; c <= 3; ++c) {
          d += w * M[c] * m[c] / Stiffness(rod, s, c);
          twist += w * M[c] * turn[c] / Stiffness(rod, s, c) * rod.len[s] / n / 3 * 1000;
        }
      }
      d *= rod.len[s] / static_cast<double>(n) / 3 * 1000;
      if (std::fabs(d - rod.delta[s]) > 1e-12) return "segment " + std::to_string(s);
      total += d;
    }
    if (std::fabs(total - rod.total) > 1e-12) return "total";
    if (std::fabs(twist - rod.twist) > 1e-12) return "twist";
    return "";
  });
}

TEST_F(BentSpatialRodTest, SegmentAxesSignsAndG) {
  struct Case {
    int v1, v2;
    int a2, a3, a4;
    int s2, s3, s4;
    int g;
  };
  const Case cases[] = {
      {1, 8, 2, 1, 2, 1, 1, 1, 3},     // x, y, x, y: G along z
      {8, 1, 3, 2, 3, -1, -1, -1, 1},  // x, z, y, z: G along x
      {3, 4, 2, 3, 1, -1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v1);
    const BentRod rod = MakeBentRod(c.v1, c.v2, 1, 1, 1, 2, 3);
    EXPECT_EQ(rod.axis[1], 1);
    EXPECT_EQ(rod.axis[2], c.a2);
    EXPECT_EQ(rod.axis[3], c.a3);
    EXPECT_EQ(rod.axis[4], c.a4);
    EXPECT_EQ(rod.sign[2], c.s2);
    EXPECT_EQ(rod.sign[3], c.s3);
    EXPECT_EQ(rod.sign[4], c.s4);
    EXPECT_EQ(rod.g, c.g);
  }
  // G along z points down.
  EXPECT_EQ(MakeBentRod(1, 8, 1, 1, 1, 2, 3).Gv[3], -3);
  // P along +y beside a segment along z takes the label offsets (6, 2).
  const BentRod z = MakeBentRod(2, 1, 1, 1, 2, 2, 3);
  EXPECT_EQ(z.axis[4], 3);
  EXPECT_EQ(z.pox, 6);
  EXPECT_EQ(z.poy, 2);
}

// A rod that closes on itself or whose drawing folds onto itself is drawn
// again in a new set. Every kept draw ends away from the wall, and its free
// end is drawn clear of segments 1 and 2 (the rod does not look closed).
TEST_F(BentSpatialRodTest, FoldedRodsAreRejected) {
  MechHead(26, 3);
  int rejected = 0, kept = 0;
  for (int v1 = 1; v1 <= 8; ++v1) {
    for (int v2 = 1; v2 <= 8; ++v2) {
      for (int v3 = 1; v3 <= 2; ++v3) {
        for (int v4 = 1; v4 <= 2; ++v4) {
          SCOPED_TRACE(::testing::Message() << v1 << " " << v2 << " " << v3 << " " << v4);
          DrawRejected = false;
          MechVariant(26, {v1, v2, v3, v4, 1, 2, 2});
          if (DrawRejected) {
            ++rejected;
            continue;
          }
          ++kept;
          const BentRod rod = MakeBentRod(v1, v2, v3, v4, 1, 2, 2);
          EXPECT_NE(std::fabs(rod.r[5][1]) + std::fabs(rod.r[5][2]) + std::fabs(rod.r[5][3]), 0);
          // The free end's drawn distance from segments 1 and 2, sampled.
          const auto end = ObliqueViewPoint(rod, 5);
          for (int s = 1; s <= 2; ++s) {
            const auto a = ObliqueViewPoint(rod, s), b = ObliqueViewPoint(rod, s + 1);
            for (int k = 0; k <= 100; ++k) {
              const double t = k / 100.0;
              EXPECT_GE(
                  std::hypot(a[0] + t * (b[0] - a[0]) - end[0], a[1] + t * (b[1] - a[1]) - end[1]),
                  1 - 1e-9);
            }
          }
        }
      }
    }
  }
  // Seen on pages: the square closed at the wall, P's arrow on the clamp;
  // the arrows of P and G over each other; segments 3 and 4 through the
  // clamp; G's letter on the clamp.
  for (const ParamArray& p : {ParamArray{0, 1, 2, 2, 2, 2, 2, 2}, {0, 1, 4, 1, 1, 1, 2, 2},
                              {0, 2, 6, 2, 2, 1, 2, 2}, {0, 3, 6, 2, 2, 1, 2, 2}}) {
    SCOPED_TRACE(::testing::Message() << p[1] << " " << p[2] << " " << p[3] << " " << p[4]);
    DrawRejected = false;
    MechVariant(26, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
    EXPECT_TRUE(DrawRejected);
  }
  EXPECT_GT(kept, 2 * rejected);  // a redraw is the exception
}

// Variant `index` of a run, printed as that number.
MechWritten RodVariant(int index) {
  SetMechVariant({1, 8, 1, 1, 1, 2, 3}, index, index);
  ActiveTab = 2;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  MechMatDispatchVariant(26);
  return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
          AnswersFile2.Text().substr(ans2)};
}

TEST_F(BentSpatialRodTest, VariantWritesDataDisplacementsAndTheCard) {
  MechHead(26);
  const MechWritten v = RodVariant(4);
  EXPECT_NE(v.main.find(" $L_{3}=1$~м,\\\\ \n $L_{4}=1$~м,\\\\ "), std::string::npos) << v.main;
  EXPECT_EQ(CountOf(v.ans2, "\n"), 6);
  EXPECT_EQ(v.ans2.substr(0, 2), "4\n");
  EXPECT_EQ(CountOf(v.ans, "\\begin{picture}"), 2);
  EXPECT_EQ(CountOf(v.ans, "\\usebox{\\prstrama}"), 2);
  EXPECT_EQ(CountOf(v.ans, "parbox{429pt}"), 0);
  // Variant 5 closes the group of five cards; tickets have no group.
  EXPECT_TRUE(RodVariant(5).ans.ends_with("}\\vskip2mm\\parbox{429pt}{"));
  TicketMode = true;
  EXPECT_EQ(CountOf(RodVariant(5).ans, "parbox{429pt}"), 0);
}

}  // namespace
