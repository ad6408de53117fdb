// Problem 21 of the "Кинематика" tab, the planetary reducer: every scheme's
// answers against the mesh relations of its gear train, the printed data
// read back in both numberings, and the figure's frame.
#include "problems/kinematics/planetary_reducer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <regex>
#include <set>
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

namespace {

using eqcheck::Vec2;

// A gear as drawn: the two tooth ticks (4 long) at one x, its centre midway
// between them; a ring gear's ticks end cups that open towards its centre.
struct DrawnGear {
  double x = 0, centre = 0, radius = 0;
  bool ring = false;
  int label = 0;
};

bool Near(double a, double b, double tolerance = 0.05) { return std::abs(a - b) < tolerance; }

// Which way the stroke that leaves a tick's middle runs: +1 up, -1 down.
int StemAt(const std::vector<statics_test::Stroke>& strokes, Vec2 p) {
  for (const statics_test::Stroke& s : strokes) {
    if (!Near(s.from.x, s.to.x) || !Near(s.from.x, p.x)) continue;
    if (Near(s.from.y, p.y)) return s.to.y > p.y ? 1 : -1;
    if (Near(s.to.y, p.y)) return s.from.y > p.y ? 1 : -1;
  }
  return 0;
}

struct Tick {
  double x, y;
  int stem;
  int gear = -1;
};

// The gears at each x: a tick whose stem runs up, then one whose stem runs
// down, with none between, are one wheel's edge; the ticks left pair from
// the inside out as ring gears (stems running away from the centre).
std::vector<DrawnGear> PairTicks(std::vector<Tick>& ticks) {
  std::vector<DrawnGear> gears;
  std::sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) {
    return a.x < b.x - 0.05 || (Near(a.x, b.x) && a.y < b.y);
  });
  for (bool ring : {false, true}) {
    for (bool merged = true; merged;) {
      merged = false;
      int prev = -1;
      for (int i = 0; i < static_cast<int>(ticks.size()); ++i) {
        if (ticks[i].gear >= 0) continue;
        if (prev >= 0 && Near(ticks[prev].x, ticks[i].x) && ticks[prev].stem == (ring ? -1 : 1) &&
            ticks[i].stem == (ring ? 1 : -1)) {
          const double half = (ticks[i].y - ticks[prev].y) / 2;
          ticks[prev].gear = ticks[i].gear = static_cast<int>(gears.size());
          gears.push_back({ticks[i].x, ticks[prev].y + half, ring ? half - 1 : half + 1, ring});
          merged = true;
          prev = -1;
          continue;
        }
        prev = i;
      }
    }
  }
  return gears;
}

// The train read from the written picture: the gears with their numbers,
// the meshes (pairs of ticks 2 apart at one x), the shafts held in
// bearings and the main axis (the one held by the most bearings).
struct DrawnTrain {
  std::vector<DrawnGear> gears;
  std::vector<Tick> ticks;
  std::vector<std::pair<int, int>> meshes;  // tick indices
  std::vector<Vec2> bearings;               // on the shaft at (x, y)
  double axis = 0;
  std::vector<int> labels;                    // numbers written in the picture
  std::vector<std::pair<Vec2, int>> numbers;  // their middles
  std::vector<statics_test::Stroke> strokes;
  std::string error;
};

// The paths a \put moves (the planet block is drawn about its own axle),
// written in the picture's coordinates.
std::string ShiftedPaths(const std::string& picture) {
  const std::regex moved(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\s*((?:\\(?:mt|pp)\{[-\d.]+\}\{[-\d.]+\})+)\})");
  const std::regex point(R"(\\(mt|pp)\{([-\d.]+)\}\{([-\d.]+)\})");
  std::string out;
  std::sregex_iterator it(picture.begin(), picture.end(), moved), e;
  std::size_t done = 0;
  for (; it != e; ++it) {
    out += picture.substr(done, it->position() - done);
    const double dx = std::stod((*it)[1]), dy = std::stod((*it)[2]);
    const std::string body = (*it)[3];
    for (std::sregex_iterator q(body.begin(), body.end(), point); q != e; ++q) {
      out += "\\" + (*q)[1].str() + "{" + std::to_string(std::stod((*q)[2]) + dx) + "}{" +
             std::to_string(std::stod((*q)[3]) + dy) + "}";
    }
    done = it->position() + it->length();
  }
  return out + picture.substr(done);
}

DrawnTrain ReadDrawnTrain(const std::string& main) {
  DrawnTrain t;
  const std::string picture = ShiftedPaths(Picture(main));
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(picture);
  for (const statics_test::Stroke& s : strokes) {
    if (!Near(s.from.y, s.to.y) || !Near(std::abs(s.to.x - s.from.x), 4)) continue;
    const Vec2 mid{(s.from.x + s.to.x) / 2, s.from.y};
    t.ticks.push_back({mid.x, mid.y, StemAt(strokes, mid)});
  }
  t.gears = PairTicks(t.ticks);
  for (std::size_t i = 0; i < t.ticks.size(); ++i) {
    if (t.ticks[i].gear < 0) t.error += "an unpaired tick; ";
    for (std::size_t j = i + 1; j < t.ticks.size(); ++j) {
      if (Near(t.ticks[i].x, t.ticks[j].x) && Near(std::abs(t.ticks[i].y - t.ticks[j].y), 2)) {
        t.meshes.push_back({static_cast<int>(i), static_cast<int>(j)});
      }
    }
  }
  const std::regex up(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\strichu)");
  std::map<long, int> perShaft;
  for (std::sregex_iterator it(picture.begin(), picture.end(), up), e; it != e; ++it) {
    const Vec2 b{std::stod((*it)[1]), std::stod((*it)[2]) - 1.6};
    t.bearings.push_back(b);
    ++perShaft[std::lround(b.y * 100)];
  }
  int most = 0;
  for (const auto& [y, n] : perShaft) {
    if (n > most) most = n, t.axis = y / 100.0;
  }
  const std::regex number(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize \\Brown\{(\d)\}\})");
  for (std::sregex_iterator it(picture.begin(), picture.end(), number), e; it != e; ++it) {
    t.numbers.push_back(
        {{std::stod((*it)[1]) + 2, std::stod((*it)[2]) + 2.5}, std::stoi((*it)[3])});
    t.labels.push_back(t.numbers.back().second);
  }
  t.strokes = strokes;
  return t;
}

}  // namespace

namespace {

// Wheels 2-3 and 4-5 are blocks, one body each, as the statement names them.
int BodyOf(int label) { return label == 3 ? 2 : label == 5 ? 4 : label; }

// The strokes of a wheel near its teeth: from each tick along its stem and
// on, three strokes at most (a ring gear's cup turns twice).
std::vector<statics_test::Stroke> WheelInk(const DrawnTrain& t, const DrawnGear& g) {
  std::vector<statics_test::Stroke> ink;
  const double half = g.ring ? g.radius + 1 : g.radius - 1;
  for (int side : {-1, 1}) {
    Vec2 at{g.x, g.centre + side * half}, came = at;
    for (int step = 0; step < 3; ++step) {
      const auto next = std::find_if(t.strokes.begin(), t.strokes.end(), [&](const auto& s) {
        const bool tick = Near(s.from.y, s.to.y) && Near(std::abs(s.to.x - s.from.x), 4);
        const bool fromHere = Near(s.from.x, at.x) && Near(s.from.y, at.y) &&
                              !(step > 0 && Near(s.to.x, came.x) && Near(s.to.y, came.y));
        const bool toHere = Near(s.to.x, at.x) && Near(s.to.y, at.y) &&
                            !(step > 0 && Near(s.from.x, came.x) && Near(s.from.y, came.y));
        return !tick && (fromHere || toHere);
      });
      if (next == t.strokes.end()) break;
      ink.push_back(*next);
      came = at;
      at = Near(next->from.x, at.x) && Near(next->from.y, at.y) ? next->to : next->from;
    }
  }
  return ink;
}

// The scale of the drawing: the one that gives every drawn radius some
// printed one; each wheel then takes, of the numbers whose radius it has,
// the one written nearest to its edge.
bool NumberWheels(DrawnTrain& t, const Printed& p) {
  double largest = 0;
  for (const DrawnGear& g : t.gears) largest = std::max(largest, g.radius);
  for (int k = 1; k <= 7; ++k) {
    const double scale = largest / p.r[k];
    auto fits = [&](const DrawnGear& g, int n) { return Near(g.radius / scale, p.r[n], 0.05); };
    // Each number to one wheel, the sum of the distances least.
    std::vector<std::vector<double>> far(t.gears.size(), std::vector<double>(8, 1e9));
    for (std::size_t i = 0; i < t.gears.size(); ++i) {
      const DrawnGear& g = t.gears[i];
      const std::vector<statics_test::Stroke> edge = WheelInk(t, g);
      for (const auto& [at, n] : t.numbers) {
        if (!fits(g, n)) continue;
        for (const statics_test::Stroke& e : edge) {
          far[i][n] = std::min(far[i][n], statics_test::DistanceToSegment(at, e.from, e.to));
        }
      }
    }
    std::vector<int> pick(t.gears.size()), best;
    double least = 1e9;
    std::function<void(std::size_t, int, double)> choose = [&](std::size_t i, int used,
                                                               double sum) {
      if (sum >= least) return;
      if (i == pick.size()) {
        least = sum, best = pick;
        return;
      }
      for (int n = 1; n <= 7; ++n) {
        if (used & (1 << n) || far[i][n] >= 1e9) continue;
        pick[i] = n;
        choose(i + 1, used | (1 << n), sum + far[i][n]);
      }
    };
    choose(0, 0, 0);
    const bool all = !best.empty();
    for (std::size_t i = 0; i < best.size(); ++i) t.gears[i].label = best[i];
    if (all) return true;
  }
  return false;
}

// Whether a wheel turns about a fixed centre: on the main axis, or with a
// shaft at its centre's height that runs in a bearing and reaches the wheel
// (a planet's axle may stand as high as another shaft, far from it).
bool FixedCentre(const DrawnTrain& t, const DrawnGear& g) {
  if (Near(g.centre, t.axis)) return true;
  for (const statics_test::Stroke& s : t.strokes) {
    if (!Near(s.from.y, g.centre) || !Near(s.to.y, g.centre)) continue;
    const double x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x);
    if (g.x < x0 - 12 || g.x > x1 + 12) continue;
    for (Vec2 b : t.bearings) {
      if (Near(b.y, g.centre) && b.x >= x0 - 0.05 && b.x <= x1 + 0.05) return true;
    }
  }
  return false;
}

bool Touches(const statics_test::Stroke& a, const statics_test::Stroke& b) {
  for (Vec2 e : {a.from, a.to}) {
    if (statics_test::DistanceToSegment(e, b.from, b.to) < 0.05) return true;
  }
  for (Vec2 e : {b.from, b.to}) {
    if (statics_test::DistanceToSegment(e, a.from, a.to) < 0.05) return true;
  }
  return false;
}

// The body that holds the block 2-3's axle: the strokes along the axle or
// round it (a carrier arm's bearing) and all joined to them, up to the
// teeth of another body; 0 when they reach none (a carrier drawn without
// teeth).
int DrawnCarrier(const DrawnTrain& t) {
  std::vector<char> seen(t.strokes.size(), 0);
  std::vector<std::size_t> queue;
  for (const DrawnGear& g : t.gears) {
    if (BodyOf(g.label) != 2) continue;
    for (std::size_t i = 0; i < t.strokes.size(); ++i) {
      const statics_test::Stroke& s = t.strokes[i];
      if (!Near(s.from.y, s.to.y)) continue;
      const double x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x);
      const bool along = Near(s.from.y, g.centre) && x0 <= g.x + 0.05 && x1 >= g.x - 0.05;
      const bool bearing =
          Near(x1 - x0, 6) && (Near(s.from.y, g.centre + 1.5) || Near(s.from.y, g.centre - 1.5));
      if ((along || bearing) && !seen[i]) seen[i] = 1, queue.push_back(i);
    }
  }
  std::set<int> reached;
  while (!queue.empty()) {
    const statics_test::Stroke s = t.strokes[queue.back()];
    queue.pop_back();
    for (const Tick& k : t.ticks) {
      if (Near(s.from.y, k.y) && Near(s.to.y, k.y) && Near((s.from.x + s.to.x) / 2, k.x) &&
          k.gear >= 0 && BodyOf(t.gears[k.gear].label) != 2) {
        reached.insert(BodyOf(t.gears[k.gear].label));
      }
    }
    for (std::size_t i = 0; i < t.strokes.size(); ++i) {
      if (!seen[i] && Touches(s, t.strokes[i])) seen[i] = 1, queue.push_back(i);
    }
  }
  return reached.size() == 1 ? *reached.begin() : reached.empty() ? 0 : -1;
}

// Every mesh as drawn, with the printed radii and ω and the keyed ω7, ω2:
// the teeth in contact move alike, the velocity of a point of a wheel being
// its carrier's about the main axis plus its own about its centre. Which
// wheels mesh, and inside or outside, is the drawing's; so is the block
// 2-3's carrier; a wheel whose shaft runs in bearings turns about
// a fixed centre. Returns "" when some ω of the block 4-5 meets every mesh.
std::string MeshesHoldWith(const DrawnTrain& t, const Printed& p, int carrier, double scale) {
  auto units = [&](double d, long long& out) {
    out = std::llround(d / scale);
    return Near(d / scale, static_cast<double>(out), 0.05);
  };
  std::map<int, Lin> w{
      {1, Known(p.w1)}, {6, Known(p.w6)}, {7, Known(p.w7)}, {2, Known(p.w2)}, {4, kBlock}};
  std::vector<Lin> eqs;
  for (const auto& [i, j] : t.meshes) {
    Lin v[2];
    const double contact = (t.ticks[i].y + t.ticks[j].y) / 2;
    for (int side = 0; side < 2; ++side) {
      const DrawnGear& g = t.gears[t.ticks[side == 0 ? i : j].gear];
      long long arm = 0, lever = 0;
      if (!units(contact - g.centre, arm) || !units(g.centre - t.axis, lever)) return "off scale";
      const bool fixed = FixedCentre(t, g);
      const Lin own = w[BodyOf(g.label)] * arm;
      v[side] = fixed ? own : Lin{own.k + w[carrier].k * lever, own.c + w[carrier].c * lever};
    }
    eqs.push_back(v[0] - v[1]);
  }
  if (eqs.size() != 3) return std::to_string(eqs.size()) + " meshes";
  const auto fix = std::find_if(eqs.begin(), eqs.end(), [](const Lin& e) { return e.k != 0; });
  if (fix == eqs.end()) return "block 4-5 free";
  for (const Lin& e : eqs) {
    if (-e.k * fix->c + e.c * fix->k != 0) return "a mesh fails";
  }
  return "";
}

std::string DrawnMeshesHold(DrawnTrain& t, const Printed& p) {
  if (!t.error.empty()) return t.error;
  if (!NumberWheels(t, p)) return "no scale numbers the wheels";
  // The scale of the drawing from the largest wheel; every radius keeps it.
  const DrawnGear& big =
      *std::max_element(t.gears.begin(), t.gears.end(),
                        [](const DrawnGear& a, const DrawnGear& b) { return a.radius < b.radius; });
  const double scale = big.radius / p.r[big.label];

  std::set<int> labelled;
  for (const DrawnGear& g : t.gears) {
    if (!labelled.insert(g.label).second) return "two wheels numbered " + std::to_string(g.label);
    if (!Near(g.radius / scale, p.r[g.label], 0.05)) return "wheel " + std::to_string(g.label);
  }
  // The carrier of the block 2-3: the body joined to its axle, or the body
  // drawn without teeth.
  std::set<int> geared, bodies;
  for (const DrawnGear& g : t.gears) geared.insert(BodyOf(g.label));
  for (int n : t.labels) bodies.insert(BodyOf(n));
  if (bodies.size() != 5) return "not five bodies";
  std::vector<int> toothless;
  std::set_difference(bodies.begin(), bodies.end(), geared.begin(), geared.end(),
                      std::back_inserter(toothless));
  const int held = DrawnCarrier(t);
  if (held > 0) return MeshesHoldWith(t, p, held, scale);
  if (held < 0 || toothless.size() != 1) return "no one carrier";
  return MeshesHoldWith(t, p, toothless[0], scale);
  return "";
}

// Both numberings of all ten schemes, each read whole from the written
// page; the keys fail by a flipped sense, a wrong carrier or a mesh taken
// outside that is drawn inside.
TEST_F(PlanetaryReducerTest, KeysMeetTheMeshesAsDrawn) {
  KinHead(21);
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int k = 0; k < 6; ++k) {
      for (int p2 : {1, 2}) {
        const KinParams params{p1,        p2,        k % 5 + 1, (3 * k) % 5 + 1,
                               k % 4 + 1, 5 * k + 1, 31 - 4 * k};
        const KinWritten w = KinVariant(21, params);
        SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << k << "\n"
                                          << w.main << w.ans);
        DrawnTrain t = ReadDrawnTrain(w.main);
        const std::string verdict = DrawnMeshesHold(t, ReadBack(w));
        std::string drawn;
        for (const DrawnGear& g : t.gears) {
          drawn += " [" + std::to_string(g.label) + (g.ring ? " ring" : "") + " x" +
                   std::to_string(g.x) + " c" + std::to_string(g.centre) + " r" +
                   std::to_string(g.radius) + "]";
        }
        EXPECT_EQ(verdict, "") << drawn;
      }
    }
  }
}

}  // namespace
