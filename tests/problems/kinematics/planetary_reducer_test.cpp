// Problem 21 of the "Кинематика" tab, the planetary reducer: every scheme's
// answers against the mesh relations of its gear train, the printed data
// read back in both numberings, and the figure's frame.
#include "problems/kinematics/planetary_reducer.h"

#include <algorithm>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class PlanetaryReducerTest : public StateTest {};

// A linear form a·Ω45 + c in the one velocity no answer shows, the block 4-5.
struct Lin {
  long long k = 0, c = 0;
};
Lin Known(long long v) { return {0, v}; }
const Lin kBlock{1, 0};
Lin operator-(Lin a, Lin b) { return {a.k - b.k, a.c - b.c}; }
Lin operator*(Lin a, long long r) { return {a.k * r, a.c * r}; }

// Slot velocities: 1, 2 (the planet block), 6, 7, and the block 4-5.
struct Train {
  Lin w[8];
  std::array<int, 8> r;
};

// A mesh of wheels i and j seen from the carrier h (0: a fixed frame):
// external (Ωi - Ωh) ri = -(Ωj - Ωh) rj, internal with +.
Lin Mesh(const Train& t, int i, int j, int h, bool internal) {
  const Lin wh = h == 0 ? Known(0) : t.w[h];
  const Lin lhs = (t.w[i] - wh) * t.r[i], rhs = (t.w[j] - wh) * t.r[j];
  return internal ? lhs - rhs : Lin{lhs.k + rhs.k, lhs.c + rhs.c};
}

// The meshes of each scheme, from the description of its gear train; wheels
// 4 and 5 are one body (slot 4 stands for both), 2 and 3 too (slot 2).
std::vector<Lin> Meshes(int scheme, Train t) {
  t.w[3] = t.w[2];
  t.w[5] = t.w[4];
  switch (scheme) {
    case 1: return {Mesh(t, 1, 2, 7, false), Mesh(t, 4, 3, 7, false), Mesh(t, 5, 6, 0, false)};
    case 2: return {Mesh(t, 1, 2, 7, true), Mesh(t, 4, 3, 7, false), Mesh(t, 5, 6, 0, false)};
    case 3: return {Mesh(t, 7, 3, 1, false), Mesh(t, 4, 2, 1, true), Mesh(t, 5, 6, 0, false)};
    case 4: return {Mesh(t, 1, 2, 7, false), Mesh(t, 4, 3, 7, true), Mesh(t, 5, 6, 0, false)};
    case 5: return {Mesh(t, 7, 2, 1, false), Mesh(t, 4, 3, 1, false), Mesh(t, 5, 6, 0, false)};
    case 6: return {Mesh(t, 6, 2, 1, false), Mesh(t, 4, 3, 1, true), Mesh(t, 5, 7, 0, false)};
    case 7: return {Mesh(t, 1, 4, 0, true), Mesh(t, 6, 2, 4, false), Mesh(t, 7, 3, 4, false)};
    case 8: return {Mesh(t, 1, 4, 0, true), Mesh(t, 6, 2, 4, false), Mesh(t, 7, 3, 4, true)};
    case 9: return {Mesh(t, 4, 2, 1, true), Mesh(t, 6, 3, 1, true), Mesh(t, 5, 7, 0, false)};
    default: return {Mesh(t, 1, 4, 0, false), Mesh(t, 7, 2, 4, true), Mesh(t, 6, 3, 4, true)};
  }
}

// Whether some Ω45 satisfies every mesh exactly (one fixes it, the rest check).
bool MeshesHold(int scheme, const std::array<int, 8>& r, int w1, int w2, int w6, int w7) {
  Train t{};
  t.r = r;
  t.w[1] = Known(w1);
  t.w[2] = Known(w2);
  t.w[6] = Known(w6);
  t.w[7] = Known(w7);
  t.w[4] = kBlock;
  const std::vector<Lin> eqs = Meshes(scheme, t);
  const auto fix = std::find_if(eqs.begin(), eqs.end(), [](const Lin& e) { return e.k != 0; });
  if (fix == eqs.end()) return false;
  // Ω45 = -fix.c / fix.k; each e.k·Ω45 + e.c = 0 times fix.k.
  return std::all_of(eqs.begin(), eqs.end(),
                     [&](const Lin& e) { return -e.k * fix->c + e.c * fix->k == 0; });
}

// Every parameter set: the meshes hold, the four values are never all 0 and
// have no common factor 2..11 left, no radius is below 1.
TEST_F(PlanetaryReducerTest, EverySetMeetsItsMeshes) {
  int smallest = 100, smallestScheme = 0, largest = 0, zeros = 0;
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      for (int p4 = 1; p4 <= 5; ++p4) {
        for (int p5 = 1; p5 <= 4; ++p5) {
          for (int p6 = 1; p6 <= 32; ++p6) {
            for (int p7 = 1; p7 <= 32; ++p7) {
              const PlanetaryReducer d = MakePlanetaryReducer(p1, p3, p4, p5, p6, p7);
              const bool ok = MeshesHold(p1, d.r, d.omega1, d.omega2, d.omega6, d.omega7);
              const int g = std::gcd(std::gcd(d.omega1, d.omega6), std::gcd(d.omega7, d.omega2));
              bool reduced = g != 0;
              for (int f : {2, 3, 5, 7, 11}) reduced = reduced && g % f != 0;
              if (!ok || !reduced) {
                ADD_FAILURE() << p1 << " " << p3 << " " << p4 << " " << p5 << " " << p6 << " "
                              << p7;
                return;
              }
              for (int k = 1; k <= 7; ++k) {
                if (d.r[k] < smallest) smallest = d.r[k], smallestScheme = p1;
              }
              largest = std::max({largest, std::abs(d.omega7), std::abs(d.omega2)});
              zeros += d.omega7 == 0 || d.omega2 == 0;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(smallest, 1);
  EXPECT_EQ(smallestScheme, 7);
  EXPECT_EQ(largest, 21681);
  EXPECT_GT(zeros, 0);
  std::vector<int> v{12, 18, 30, 6};
  NormalizeIntVector(std::span<int>(v));
  EXPECT_EQ(v, (std::vector<int>{2, 3, 5, 1}));
}

// The printed data and row, read back in the numbering of the figure: with
// P2 = 2 the body labelled 6 is the slot-7 body.
struct Printed {
  std::array<int, 8> r{};
  int w1 = 0, w6 = 0, w7 = 0, w2 = 0;
  bool joined = false;
};

Printed ReadBack(const KinWritten& w) {
  Printed p;
  const std::regex radius(R"(\$r_(\d)=(?:r_7=)?(\d+)\$)");
  for (std::sregex_iterator it(w.main.begin(), w.main.end(), radius), e; it != e; ++it) {
    p.r[std::stoi((*it)[1])] = std::stoi((*it)[2]);
  }
  if (w.main.find("$r_6=r_7=") != std::string::npos) p.r[7] = p.r[6];
  std::smatch m;
  if (std::regex_search(w.main, m, std::regex(R"(\\omega_\{1z\}=\\omega_\{6z\}=(-?\d+))"))) {
    p.joined = true;
    p.w1 = p.w6 = std::stoi(m[1]);
  } else {
    std::regex_search(w.main, m, std::regex(R"(\\omega_\{1z\}=(-?\d+)\$, \$\\omega_\{6z\}=(-?\d+))"));
    p.w1 = std::stoi(m[1]);
    p.w6 = std::stoi(m[2]);
  }
  const std::vector<double> row = RowNumbers(w.ans);
  p.w7 = static_cast<int>(row.at(1));
  p.w2 = static_cast<int>(row.at(2));
  return p;
}

TEST_F(PlanetaryReducerTest, PrintedDataMeetTheMeshesInBothNumberings) {
  KinHead(21);
  int joined[3] = {};
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int k = 0; k < 160; ++k) {
      const int p3 = k % 5 + 1, p4 = k / 5 % 5 + 1, p5 = k % 4 + 1;
      const int p6 = (7 * k) % 32 + 1, p7 = (11 * k + p1) % 32 + 1;
      Printed both[3];
      for (int p2 : {1, 2}) {
        const KinWritten w = KinVariant(21, {p1, p2, p3, p4, p5, p6, p7}, 1000);
        SCOPED_TRACE(w.main + w.ans);
        Printed p = ReadBack(w);
        EXPECT_EQ(RowNumbers(w.ans).at(0), 1000);
        joined[p2] += p.joined;
        if (p2 == 2) {
          std::swap(p.r[6], p.r[7]);
          std::swap(p.w6, p.w7);
        }
        EXPECT_TRUE(MeshesHold(p1, p.r, p.w1, p.w2, p.w6, p.w7));
        EXPECT_FALSE(p.w1 == 0 && p.w6 == 0 && p.w7 == 0 && p.w2 == 0);
        both[p2] = p;
      }
      // The numbering changes names only.
      EXPECT_EQ(both[1].r, both[2].r);
      EXPECT_EQ(both[1].w7, both[2].w7);
      EXPECT_EQ(both[1].w6, both[2].w6);
      EXPECT_EQ(both[1].w2, both[2].w2);
    }
  }
  EXPECT_GT(joined[1], 0);
  EXPECT_GT(joined[2], 0);
}

// The figure is a side view: the shafts and the z arrow lie in its plane,
// and the statement takes the projections on that arrow (it once put z
// perpendicular to the figure, where every ω projects to 0).
TEST_F(PlanetaryReducerTest, StatementTakesTheDrawnAxis) {
  const KinWritten head = KinHead(21);
  EXPECT_EQ(head.main.find("перпендикулярна плоскости рисунка"), std::string::npos);
  EXPECT_NE(head.main.find("на ось $z$, направленную вдоль валов, как показано на рисунке"),
            std::string::npos);
  for (int p1 = 1; p1 <= 10; ++p1) {
    const std::string main = KinVariant(21, {p1, 1, 1, 1, 1, 1, 1}).main;
    EXPECT_NE(main.find("\\vector(-1,0){30}"), std::string::npos) << p1;
    EXPECT_NE(main.find("\\Brown{z}"), std::string::npos) << p1;
  }
}

std::string Picture(const std::string& main) {
  return main.substr(0, main.find("\\end{picture}"));
}

// The frame: the height points always span 80 units; the driving shaft and
// the z arrow lie on the shifted axis in schemes 7, 8 and 10; the second
// numbering exchanges the two labels only.
TEST_F(PlanetaryReducerTest, FigureFrame) {
  KinHead(21);
  const std::regex arrow(R"(\\put\(0,([-\d.]+)\)\{\\vector\(-1,0\)\{30\}\})");
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int k = 0; k < 12; ++k) {
      const KinParams p{p1, 1, k % 5 + 1, k / 2 % 5 + 1, k % 4 + 1, 3 * k + 1, 32 - 2 * k};
      SCOPED_TRACE(::testing::Message() << p1 << " " << k);
      const std::string one = Picture(KinVariant(21, p).main);
      double lo = 1e9, hi = -1e9;
      for (int i = 1; i <= 7; ++i) lo = std::min(lo, PointY[i]), hi = std::max(hi, PointY[i]);
      EXPECT_NEAR(hi - lo, 80, 1e-9);
      EXPECT_NEAR(lo, 0, 1e-9);
      const double y0 = PointY[7];
      std::smatch m;
      ASSERT_TRUE(std::regex_search(one, m, arrow)) << one;
      const double shaft = std::stod(m[1]);
      if (p1 == 7) {
        EXPECT_LT(shaft, y0 - 0.5);
      } else if (p1 == 8 || p1 == 10) {
        EXPECT_GT(shaft, y0 + 0.5);
      } else {
        EXPECT_NEAR(shaft, y0, 0.01);
      }
      KinParams q = p;
      q.p2 = 2;
      std::string two = Picture(KinVariant(21, q).main);
      const std::string l6 = "\\scriptsize " + LabelColor + "{6}}";
      const std::string l7 = "\\scriptsize " + LabelColor + "{7}}";
      EXPECT_EQ(CountOf(two, l6), 1);
      EXPECT_EQ(CountOf(two, l7), 1);
      const std::size_t a = two.find(l6), b = two.find(l7);
      two.replace(a, l6.size(), l7);
      two.replace(b, l7.size(), l6);
      EXPECT_EQ(two, one);
    }
  }
}

// A ticket's task text stands right above the figure and the data right
// under it: every stroke keeps within the picture's frame, which is taller
// only where ring gears' cups or shafts reach past 0..85 (the highest and
// the lowest reach of some schemes).
TEST_F(PlanetaryReducerTest, StrokesKeepWithinTheFrame) {
  struct Case {
    KinParams p;
    bool wider;  // a frame other than 0..85
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, false},  // strokes within 1..79
      {{4, 1, 5, 5, 4, 1, 1}, true},   // a cup up to 86.3
      {{3, 1, 1, 5, 4, 4, 1}, true},   // up to 85.2
      {{7, 1, 1, 1, 4, 1, 1}, true},   // a shaft down to -9.2
      {{2, 2, 1, 1, 3, 1, 8}, true},   // down to -6, the second numbering
      {{4, 2, 3, 5, 4, 16, 30}, true},
  };
  KinHead(21);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << " " << c.p.p3 << c.p.p4 << c.p.p5 << " "
                                      << c.p.p6 << " " << c.p.p7);
    const std::string main = KinVariant(21, c.p).main;
    const statics_test::PictureFrame frame = statics_test::FirstPictureFrame(main);
    EXPECT_EQ(frame.y0 != 0 || frame.y1 != 85, c.wider);
    FreePlaceFinder ink;
    PictureMarks marks;
    ReadPictureInk(main, main.find("\\begin{picture}"), main.size(), ink, {}, &marks);
    ASSERT_FALSE(marks.points.empty());
    for (std::size_t i = 1; i < marks.points.size(); i += 2) {
      EXPECT_GE(marks.points[i], frame.y0);
      EXPECT_LE(marks.points[i], frame.y1);
    }
  }
}

// Scheme 8 with r5 - r3 = 1: gear 3's lower tooth came down into the
// hatching of the central shaft's bearing; the bearing stands left of it.
// The other schemes' bearings stay clear too.
TEST_F(PlanetaryReducerTest, NoGearRunsThroughABearingsHatching) {
  KinHead(21, 2);
  for (int scheme = 1; scheme <= 10; ++scheme) {
    for (const int p3 : {1, 5}) {
      SCOPED_TRACE(::testing::Message() << "scheme " << scheme << ", P3 " << p3);
      EXPECT_EQ(StrokeInHatching(KinVariant(21, {scheme, 1, p3, 1, 3, 28, 3}).main), "");
    }
  }
}

}  // namespace

namespace {

TEST(PlanetaryReducerSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {21}); }

}  // namespace
