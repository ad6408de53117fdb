// Distance between two lines in space: the worked variant, every tuple
// against the nearest points found exactly, a brute-force minimum on a
// sample, and the level the variant leaves behind.
#include "problems/algebra/skew_lines_distance.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class SkewLinesTest : public AlgGeomTest {};

TEST_F(SkewLinesTest, WorkedVariant) {
  const AlgWritten w = Variant(17, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\parbox[t][16mm]{233pt}{ $A(6,1,1)$, \n $B(4,3,-1)$,\n{\\small\\\\}\n"
      " $C(-3,-2,3)$, \n $D(-1,-1,10).$ }\n",
      w.main);
  EXPECT_EQ(w.ans, " 1& 9.3944");
}

// The nearest points A + s (B - A) and C + t (D - C) solve two linear
// equations; with den = |u|^2 |v|^2 - (u.v)^2 (never 0: no two drawn lines
// are parallel) the gap den (A - C) + s' u - t' v is exact in 128 bits. Some
// drawn lines intersect.
TEST(SkewLines, EveryTupleAgainstTheNearestPoints) {
  int crossing = 0;
  // P4 enters through P4 mod 3 only.
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 = 1; p2 <= 20; ++p2)
      for (int p3 = 1; p3 <= 15; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 4; ++p6)
              for (int p7 = 1; p7 <= 4; ++p7) {
                const double h = BuildSkewLines(p1, p2, p3, p4, p5, p6, p7);
                const Vec3 u = Minus(SpacePoint(2), SpacePoint(1)),
                           v = Minus(SpacePoint(4), SpacePoint(3));
                const Vec3 w = Minus(SpacePoint(1), SpacePoint(3));
                const std::int64_t uu = Dot(u, u), vv = Dot(v, v), uv = Dot(u, v);
                const std::int64_t wu = Dot(w, u), wv = Dot(w, v);
                const std::int64_t den = uu * vv - uv * uv;
                const std::int64_t s = uv * wv - wu * vv, t = uu * wv - uv * wu;
                __int128 gap2 = 0;
                for (int k = 0; k < 3; ++k) {
                  const __int128 g = __int128{den} * w[k] + __int128{s} * u[k] - __int128{t} * v[k];
                  gap2 += g * g;
                }
                const double exact =
                    std::sqrt(static_cast<double>(gap2)) / static_cast<double>(den);
                crossing += gap2 == 0;
                if (den == 0 || std::fabs(h - exact) > 1e-9 * (1 + exact)) {
                  ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " "
                                << p6 << " " << p7 << ": " << h << " against " << exact;
                  return;
                }
              }
  EXPECT_EQ(crossing, 1000);  // intersecting lines, h = 0
}

/// The least distance between the lines by nested ternary searches over
/// both parameters (the squared distance is convex in each).
double BruteForceDistance(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  auto gap = [&](double s, double t) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
      const double g = a[k] + s * (b[k] - a[k]) - c[k] - t * (d[k] - c[k]);
      sum += g * g;
    }
    return sum;
  };
  // The least value of f over [-1000, 1000]: 80 thirds leave 1e-11 of it.
  auto least = [](auto f) {
    double lo = -1000, hi = 1000;
    for (int i = 0; i < 80; ++i) {
      const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      if (f(m1) < f(m2)) {
        hi = m2;
      } else {
        lo = m1;
      }
    }
    return f((lo + hi) / 2);
  };
  return std::sqrt(least([&](double s) { return least([&](double t) { return gap(s, t); }); }));
}

TEST(SkewLines, SampleAgainstABruteForceMinimum) {
  int n = 0;
  for (int p1 = 1; p1 <= 20; p1 += 3)
    for (int p2 = 2; p2 <= 20; p2 += 5)
      for (int p3 = 1; p3 <= 15; p3 += 4)
        for (int p567 = 0; p567 < 64; p567 += 9) {
          const double h =
              BuildSkewLines(p1, p2, p3, 1 + p1 % 3, 1 + p567 % 4, 1 + p567 / 4 % 4, 1 + p567 / 16);
          const double brute =
              BruteForceDistance(SpacePoint(1), SpacePoint(2), SpacePoint(3), SpacePoint(4));
          EXPECT_NEAR(h, brute, 1e-6) << p1 << " " << p2 << " " << p3 << " " << p567;
          ++n;
        }
  EXPECT_EQ(n, 7 * 4 * 4 * 8);
}

// The variant leaves Level at 2 for the rest of its run; the next run, at
// another level, starts from its own: problem 1 at level 1 prints one matrix.
TEST(SkewLines, LevelTwoLastsForItsOwnRunOnly) {
  TempDir dir;
  RunWholeSet(3, 17, 5, false, dir.path());
  EXPECT_EQ(Level, 2);
  const WholeSet next = RunWholeSet(3, 1, 1, false, dir.path());
  EXPECT_EQ(next.result.message, "");
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(CountOf(TexFile.Text(), "Вычислить определитель матрицы."), 1);
  EXPECT_EQ(CountOf(TexFile.Text(), "\\begin{tabular}{|llll|}"), 34);
}

}  // namespace
