// Problem 27 of the "Кинематика" tab, the mechanism in an arbitrary
// position: every answer column against the linkage's closure with the
// rolling disk solved numerically, the printed data against the geometry,
// and the pinned texts.
#include "problems/kinematics/arbitrary_position_mechanism.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class ArbitraryPositionTest : public StateTest {};

Vec2 P(const ArbitraryPositionMechanism& m, int i) { return {double(m.x[i]), double(m.y[i])}; }

// The seven columns ω_OA, ω_AB, ω_BC, ω_AD, ω_BD, v_Dx, v_Ex of one variant,
// from the linkage alone (nothing where the scheme has no such link).
struct Columns {
  std::optional<double> value[7];
  Vec2 o, disk;  // O and the disk centre
};

// Scheme A: O-A-B-C with C fixed and the rod AD to the disk centre D, which
// moves along the ground; the crank turns at the row's ω_OA.
Columns SolveSchemeA(const ArbitraryPositionMechanism& m) {
  enum { O = 1, A, B, C, D };
  const Vec2 a = P(m, A), b = P(m, B), c = P(m, C), d = P(m, D);
  const Vec2 vA = Turn(m.w[0], a - P(m, O));
  const AffineSolution s = SolveAffine(3, [&](const std::vector<double>& x) {
    const Vec2 r = vA + Turn(x[0], b - a) - Turn(x[1], b - c);
    return std::vector<double>{r.x, r.y, (vA + Turn(x[2], d - a)).y};
  });
  EXPECT_EQ(s.rank, 3);
  Columns k;
  k.value[0] = m.w[0];
  k.value[1] = s.x[0];
  k.value[2] = s.x[1];
  k.value[3] = s.x[2];
  k.value[5] = (vA + Turn(s.x[2], d - a)).x;
  k.o = P(m, O);
  k.disk = d;
  return k;
}

// Scheme B: O-A-D-B-C with C fixed, the disk centre E the middle of DB;
// BC turns at the row's ω_BC.
Columns SolveSchemeB(const ArbitraryPositionMechanism& m) {
  enum { C = 1, B, E, Contact, D, A, O };
  const Vec2 b = P(m, B), e = P(m, E), d = P(m, D), a = P(m, A), o = P(m, O);
  EXPECT_NEAR(Norm(0.5 * (b + d) - e), 0, 1e-12);
  const Vec2 vB = Turn(m.w[0], b - P(m, C));
  auto chain = [&](const std::vector<double>& x, Vec2 to) {
    const Vec2 vD = Turn(x[0], a - o) + Turn(x[1], d - a);
    return vD + Turn(x[2], to - d);
  };
  const AffineSolution s = SolveAffine(3, [&](const std::vector<double>& x) {
    const Vec2 r = chain(x, b) - vB;
    return std::vector<double>{r.x, r.y, chain(x, e).y};
  });
  EXPECT_EQ(s.rank, 3);
  Columns k;
  k.value[0] = s.x[0];
  k.value[2] = m.w[0];
  k.value[3] = s.x[1];
  k.value[4] = s.x[2];
  k.value[6] = chain(s.x, e).x;
  k.o = o;
  k.disk = e;
  return k;
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row.substr(0, row.find('\n')));
  for (std::string cell; std::getline(in, cell, '&');) cells.push_back(cell);
  return cells;
}

// Calls f with every parameter set of the problem (P7 picks only the given
// quantity).
template <typename F>
void ForEachSet(F f) {
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 2; ++p5)
            for (int p6 = 1; p6 <= 2; ++p6) f(p1, p2, p3, p4, p5, p6);
}

// Every parameter set and given quantity: the row has the given quantity
// and the missing links as "--" and every other column as the linkage
// gives it; the statement's given value, lengths, C and the disk axis match
// the geometry; the disk rests on its contact point.
TEST_F(ArbitraryPositionTest, EveryColumnFollowsTheLinkage) {
  KinHead(27);
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6) {
    SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << p6);
    const ArbitraryPositionMechanism m = MakeArbitraryPositionMechanism(p1, p2, p3, p4, p5, p6);
    for (int v : m.w) ASSERT_LT(std::abs(v), 10000);
    ASSERT_NE(m.w[0], 0);
    const Columns k = m.schemeB ? SolveSchemeB(m) : SolveSchemeA(m);
    const int contact = m.schemeB ? 4 : 6;
    EXPECT_EQ(Norm(k.disk - P(m, contact)), kArbitraryDiskRadius);
    EXPECT_EQ(m.xC, P(m, m.schemeB ? 1 : 4).x - k.o.x);
    EXPECT_EQ(m.yC, P(m, m.schemeB ? 1 : 4).y - k.o.y);
    EXPECT_EQ(m.yDisk, k.disk.y - k.o.y);
    for (int p7 = 1; p7 <= 3; ++p7) {
      SCOPED_TRACE(p7);
      const KinWritten w = KinVariant(27, {p1, p2, p3, p4, p5, p6, p7}, 12);
      const std::vector<std::string> cells = Cells(w.ans);
      ASSERT_EQ(cells.size(), 8u) << w.ans;
      EXPECT_EQ(cells[0], "12");
      // The given quantity: ω_OA, ω_BC, or the centre's velocity.
      const int given = p7 == 1 ? 0 : p7 == 2 ? 2 : m.schemeB ? 6 : 5;
      for (int c = 0; c < 7; ++c) {
        const std::string& cell = cells[c + 1];
        if (c == given || !k.value[c]) {
          EXPECT_EQ(cell.find_first_not_of(" -"), std::string::npos) << c << cell;
          continue;
        }
        ASSERT_GE(cell.size(), 6u) << c;
        ASSERT_EQ(cell.front(), '$');
        ASSERT_EQ(cell.back(), '$');
        EXPECT_EQ(std::stod(cell.substr(1, cell.size() - 2)), *k.value[c]) << c;
      }
      const std::string names[7] = {"\\omega_{OA_z}", "",      "\\omega_{BC_z}", "", "",
                                    "v_{Dx}",         "v_{Ex}"};
      std::ostringstream stated;
      stated << names[given] << "=" << *k.value[given];
      EXPECT_NE(w.main.find(stated.str()), std::string::npos) << stated.str();
      std::ostringstream where;
      where << "$x_C=" << m.xC << "$, $y_C=" << m.yC << "$, $y_" << (m.schemeB ? 'E' : 'D') << "="
            << m.yDisk << "$";
      EXPECT_NE(w.main.find(where.str()), std::string::npos);
    }
    // The printed lengths.
    const int pairs[2][4][2] = {{{1, 2}, {2, 3}, {3, 4}, {2, 5}}, {{7, 6}, {6, 5}, {2, 1}, {5, 3}}};
    const int lengths[4] = {m.len1, m.len2, m.len3, m.len4};
    for (int i = 0; i < 4; ++i) {
      const auto& q = pairs[m.schemeB][i];
      EXPECT_EQ(Norm(P(m, q[0]) - P(m, q[1])), lengths[i]) << i;
      EXPECT_GT(lengths[i], 0);
    }
  });
}

TEST_F(ArbitraryPositionTest, SchemeAWithAllSignsNegative) {
  KinHead(27);
  const KinWritten w = KinVariant(27, {1, 2, 1, 1, 1, 1, 1});
  EXPECT_EQ(w.ans, " 1&  --  &$   2$&$  -6$&$   3$&  --  &$ -50$&  -- \n");
  const std::string text = w.main.substr(w.main.find("\\end{picture}") + 14);
  EXPECT_TEXT_EQ(
      "\\vskip1mm{\\small \n $\\omega_{OA_z}=-8$~рад/с, \n $OA=5$, $AB=20$,  \n"
      " $BC=8$, $AD=10$,  \n $x_C=17$, $y_C=-20$, $y_D=2$,  \n$\\varphi_0=\\pi.$\\vskip7pt}\n",
      text);
  // The centre's velocity as given: D moves along -x at 50 (W4 = 50 as computed).
  EXPECT_NE(KinVariant(27, {1, 2, 1, 1, 1, 1, 3}).main.find(" $v_{Dx}=-50~\\mbox{см/с}$, "),
            std::string::npos);
}

// Every parameter set: the letters O and A stay clear of the arc that marks
// φ (the path drawn before its arrowhead and letter).
TEST_F(ArbitraryPositionTest, LettersOffTheAngleArc) {
  KinHead(27);
  const std::regex point(R"(\\(?:mt|pp)\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})");
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6) {
    SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << p6);
    const std::string main = KinVariant(27, {p1, p2, p3, p4, p5, p6, 1}).main;
    const std::size_t phi = main.find("{$\\varphi$}}");
    ASSERT_NE(phi, std::string::npos);
    // The arc's path ends where its arrowhead's line width is set.
    const std::size_t head = main.rfind("\\special{em:linewidth", phi);
    ASSERT_NE(head, std::string::npos);
    const std::size_t from = main.rfind("\\mt{", head);
    const std::string arc = main.substr(from, head - from);
    for (const PictureLabel& l : PictureLabels(main)) {
      if (l.text != "$O$" && l.text != "$A$") continue;
      for (std::sregex_iterator it(arc.begin(), arc.end(), point), end; it != end; ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        // The letter (about 4.5 by 5) with 2 units of clearance: closer,
        // the slanted capital touches the arc on the page.
        EXPECT_FALSE(x > l.x - 2 && x < l.x + 6.5 && y > l.y - 2 && y < l.y + 7)
            << l.text << " at " << l.x << "," << l.y << " arc point " << x << "," << y;
      }
    }
  });
}

// Every parameter set: no letter but the centre's stands on the disk, inside
// its rim or on it, where it reads as the wheel's. O's letter, crowded off
// the x axis left of its hanging support, stood inside the disk rising
// past the axis.
TEST_F(ArbitraryPositionTest, OnlyTheCentresLetterOnTheDisk) {
  KinHead(27);
  const std::regex circle(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
  int faults = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6) {
    const std::string main = KinVariant(27, {p1, p2, p3, p4, p5, p6, 1}).main;
    // The rim: the larger of the disk's two circles (the axle and the rim).
    double cx = 0, cy = 0, r = 0;
    for (std::sregex_iterator it(main.begin(), main.end(), circle), e; it != e; ++it) {
      if (std::stod((*it)[3]) / 2 > r) cx = std::stod((*it)[1]), cy = std::stod((*it)[2]), r = std::stod((*it)[3]) / 2;
    }
    ASSERT_GT(r, 5);
    // The joints and supports: a letter names the nearest (a support's
    // letter may stand by its ground).
    const std::regex mark(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(?:\\CR|\\usebox\{\\(?:up)?hing\})\})");
    std::vector<std::pair<double, double>> points;
    for (std::sregex_iterator it(main.begin(), main.end(), mark), e; it != e; ++it) {
      points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    // The centre's letter is the one nearest it; a point inside the disk
    // (the crank's support in some layouts) has its letter there too.
    std::vector<std::pair<double, std::string>> near;
    for (const PictureLabel& l : PictureLabels(main)) {
      const PlaceBox b = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
      const double nx = std::clamp(cx, b.x0, b.x1), ny = std::clamp(cy, b.y0, b.y1);
      double own = 1e9, ox = 0, oy = 0;
      for (const auto& [px, py] : points) {
        const double d = PlaceAnchor{px, py, px, py}.Distance(b);
        if (d < own) own = d, ox = px, oy = py;
      }
      if (own < 15 && std::hypot(ox - cx, oy - cy) < r) continue;
      near.push_back({std::hypot(nx - cx, ny - cy), l.text});
    }
    std::sort(near.begin(), near.end());
    for (std::size_t k = 1; k < near.size(); ++k) {
      if (near[k].first < r + 1 && ++faults <= 10) {
        ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << p6 << ": " << near[k].second << " "
                      << near[k].first << " from the centre of a disk of radius " << r;
      }
    }
  });
  EXPECT_EQ(faults, 0);
}

// Scheme B with the crank's support over the disk: a standing support's
// ground clears the rim by a line's width (it stood on the rim), or the
// support hangs from above.
TEST_F(ArbitraryPositionTest, CranksSupportOffTheDiskBelow) {
  KinHead(27);
  const std::regex circle(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
  const KinParams kOverDisk[] = {{2, 1, 1, 3, 2, 1}, {2, 4, 1, 3, 2, 1}, {2, 7, 1, 3, 2, 1}};
  for (const KinParams& p : kOverDisk) {
    SCOPED_TRACE(testing::Message() << "P = " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                    << p.p4 << " " << p.p5 << " " << p.p6);
    const std::string main = KinVariant(27, p).main;
    double cx = 0, cy = 0, r = 0;
    for (std::sregex_iterator it(main.begin(), main.end(), circle), e; it != e; ++it) {
      if (std::stod((*it)[3]) / 2 > r) {
        cx = std::stod((*it)[1]), cy = std::stod((*it)[2]), r = std::stod((*it)[3]) / 2;
      }
    }
    int over = 0;
    for (const PutBox& b : PutBoxes(main)) {
      if (b.name == "uphing" && b.y > cy && std::abs(b.x - cx) <= r + 8) {
        ++over;
        continue;
      }
      if (b.name != "hing" || b.y < cy || std::abs(b.x - cx) > r + 8) continue;
      // The ground with its hatching, 8.5 to 10.5 units under the hinge.
      const double nx = std::clamp(cx, b.x - 8, b.x + 8);
      const double ny = std::clamp(cy, b.y - 10.5, b.y - 8.5);
      // Coordinates print to 0.01.
      EXPECT_GE(std::hypot(nx - cx, ny - cy), r + 1.49) << "support at " << b.x << "," << b.y;
      ++over;
    }
    EXPECT_EQ(over, 1);
  }
}

// Scheme A with O inside the disk's rim (the disk rolls in another plane):
// O's support reaches past the rim, its ground and hatching clear of it by
// a line's width (the saved support's ground stood across the disk).
TEST_F(ArbitraryPositionTest, CranksSupportInsideTheDiskReachesPastItsRim) {
  KinHead(27);
  const std::regex circle(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
  const std::regex ground(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\strich([ud])\{8\}\})");
  const KinParams kInside[] = {{4, 1, 1, 2, 1, 1}, {4, 6, 1, 1, 1, 2}};
  for (const KinParams& p : kInside) {
    SCOPED_TRACE(testing::Message() << "P = " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4
                                    << " " << p.p5 << " " << p.p6);
    const std::string main = KinVariant(27, p).main;
    double cx = 0, cy = 0, r = 0;
    for (std::sregex_iterator it(main.begin(), main.end(), circle), e; it != e; ++it) {
      if (std::stod((*it)[3]) / 2 > r) cx = std::stod((*it)[1]), cy = std::stod((*it)[2]), r = std::stod((*it)[3]) / 2;
    }
    int grounds = 0;
    for (std::sregex_iterator it(main.begin(), main.end(), ground), e; it != e; ++it) {
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      const double y2 = y + ((*it)[3] == "u" ? 2 : -2);
      // The ground line and its hatching, 16 units long.
      const double nx = std::clamp(cx, x, x + 16), ny = std::clamp(cy, std::min(y, y2), std::max(y, y2));
      EXPECT_GE(std::hypot(nx - cx, ny - cy), r + 1.49) << "ground at " << x << "," << y;
      ++grounds;
    }
    EXPECT_EQ(grounds, 1);
    for (const PutBox& b : PutBoxes(main)) {
      EXPECT_FALSE(b.name.find("hing") != std::string::npos && std::hypot(b.x - cx, b.y - cy) < r)
          << b.name << " at " << b.x << "," << b.y << " inside the disk";
    }
  }
}

// Every parameter set: no two letters overprint, the axes' x and y and the
// angle's φ among them. Scheme B with a short crank put O's letter on A's.
TEST_F(ArbitraryPositionTest, LettersNeverOverprint) {
  KinHead(27);
  int faults = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6) {
    const std::string pair = OverprintingLabels(KinVariant(27, {p1, p2, p3, p4, p5, p6, 1}).main);
    if (!pair.empty() && ++faults <= 10) {
      ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << p6 << ": " << pair;
    }
  });
  EXPECT_EQ(faults, 0);
}

// Scheme B prints DE = BE: every mechanism draws the disk's centre E
// halfway between the rings D and B (it stood 3 units aside, DE:BE 1.15).
TEST_F(ArbitraryPositionTest, SchemeBDrawsEHalfwayAlongDB) {
  KinHead(27);
  const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p3 = 1; p3 <= 4; ++p3)
      for (int p5 = 1; p5 <= 2; ++p5)
        for (int p6 = 1; p6 <= 2; ++p6) {
          const std::string main = KinVariant(27, {p1, 1, p3, 3, p5, p6, 1}).main;
          ASSERT_NE(main.find("$DE=BE="), std::string::npos);
          // The rings as written: the disk's axle E, then B, D and A.
          std::vector<Vec2> rings;
          for (std::sregex_iterator it(main.begin(), main.end(), ring), end; it != end; ++it) {
            rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
          }
          ASSERT_EQ(rings.size(), 4u) << main;
          const Vec2 e = rings[0], b = rings[1], d = rings[2];
          EXPECT_NEAR(Norm(e - d) / Norm(e - b), 1, 0.01) << p1 << p3 << p5 << p6;
          EXPECT_NEAR(Cross(b - d, e - d), 0, 0.01 * Norm(b - d) * Norm(b - d))
              << p1 << p3 << p5 << p6;
        }
}

// Every parameter set, read from the written bars (the first four paths,
// each trimmed by the hinge gap at both ends): each link drawn to one scale
// with its printed length. Scheme A drew B 2 units up, scheme B A and D 6
// up and B 6 down, so AB, BC, BD and AD stood up to 15 % off.
TEST_F(ArbitraryPositionTest, LinksDrawnToTheirPrintedLengths) {
  KinHead(27);
  int faults = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6) {
    const ArbitraryPositionMechanism m = MakeArbitraryPositionMechanism(p1, p2, p3, p4, p5, p6);
    const std::string main = KinVariant(27, {p1, p2, p3, p4, p5, p6, 1}).main;
    const std::vector<statics_test::Stroke> bars = statics_test::ReadStrokes(main);
    ASSERT_GE(bars.size(), 4u) << main;
    // Scheme A: A-O, A-B, B-C, D-A; scheme B: B-C, B-D (DE + BE), D-A, A-O.
    const double printed[4] = {
        double(m.schemeB ? m.len3 : m.len1), double(m.schemeB ? 2 * m.len4 : m.len2),
        double(m.schemeB ? m.len2 : m.len3), double(m.schemeB ? m.len1 : m.len4)};
    double least = 1e9, most = 0;
    for (int k = 0; k < 4; ++k) {
      const statics_test::Stroke& bar = bars[std::size_t(k)];
      const double drawn = std::hypot(bar.to.x - bar.from.x, bar.to.y - bar.from.y) + 2 * HingeGap;
      least = std::min(least, drawn / printed[k]), most = std::max(most, drawn / printed[k]);
    }
    if (most > 1.03 * least && ++faults <= 10) {
      ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << p6 << ": scales " << least << " to " << most;
    }
  });
  EXPECT_EQ(faults, 0);
}

TEST_F(ArbitraryPositionTest, ReplacementsOfP2) {
  struct Case {
    int p1, p2, p4, p5, p6, expected;
  };
  const Case cases[] = {
      {3, 3, 1, 1, 1, 4},  // the same triangle for OA and AB: the next one
      {7, 7, 1, 1, 1, 1},  // ... and 7 is followed by 1
      {2, 3, 1, 1, 2, 7},  // tau = 1, sigma = -1, P1, P2 <= 4: 7
      {5, 3, 1, 1, 2, 3},
      {2, 3, 3, 1, 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1 << " " << c.p2);
    EXPECT_EQ(MakeArbitraryPositionMechanism(c.p1, c.p2, 1, c.p4, c.p5, c.p6).p2, c.expected);
  }
}

}  // namespace

namespace {

TEST(ArbitraryPositionSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {27}); }

}  // namespace

namespace {

// One variant's key against the linkage its picture draws: hinges, letters
// and bars off the picture (the disk's axle is the small ring at its
// centre, a hinge hung from a hatched ceiling is fixed), the disk's centre
// kept level by the floor drawn under its rim, every printed length drawn at
// one scale, C and the axis where the printed coordinates put them, and the
// given quantity as printed. Each column's link turns, and the centre runs,
// as the drawn linkage moves; a link not drawn wants "--".
void ExpectArbitraryKeyAsDrawn(const std::string& main, const std::vector<std::string>& cells) {
  const std::string box = std::regex_replace(main, std::regex(R"(\\circle\{ 2\})"), "\\CR");
  DrawnLinkage l;
  ASSERT_EQ(ReadDrawnLinkage(box, l), "") << box;
  static const std::regex ceiling(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\strichu\{([0-9.]+)\}\})");
  for (std::sregex_iterator it(box.begin(), box.end(), ceiling), end; it != end; ++it) {
    const Vec2 at{std::stod((*it)[1]), std::stod((*it)[2])};
    for (std::size_t k = 0; k < l.marks.size(); ++k) {
      const Vec2 d = at - l.marks[k];
      if (d.y > 5 && d.y < 12 && -d.x >= 0 && -d.x <= std::stod((*it)[3])) {
        l.fixed[k] = true, l.guide[k] = {0, 0};
      }
    }
  }
  const bool schemeB = l.mark.count('E') > 0;
  const char centreLetter = schemeB ? 'E' : 'D';
  ASSERT_TRUE(l.mark.count(centreLetter) && l.mark.count('O') && l.mark.count('C'));
  const int centre = l.mark.at(centreLetter);
  std::smatch disk, floor;
  ASSERT_TRUE(std::regex_search(
      box, disk, std::regex(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{([1-9][0-9]+)\}\})")));
  const double diameter = std::stod(disk[3]);
  EXPECT_LT(Norm(Vec2{std::stod(disk[1]), std::stod(disk[2])} - l.marks[centre]), 0.05)
      << "the disk not about " << centreLetter;
  ASSERT_TRUE(std::regex_search(
      box, floor, std::regex(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\osnclndrsml\}\})")));
  const Vec2 ground{std::stod(floor[1]), std::stod(floor[2])};
  EXPECT_TRUE(ground.x < l.marks[centre].x && l.marks[centre].x < ground.x + 24)
      << "the floor not under the disk";
  l.guide[centre] = {1, 0};
  const std::string data = DataUnderPicture(box);
  const double scale = DrawnScale(l, data, 0.01);
  ASSERT_GT(scale, 0);
  // A circle is drawn at a whole diameter: the printed radius within a unit
  // and a half of it, the floor under the drawn rim.
  EXPECT_NEAR(diameter, 10 * scale, 1.5) << "the printed radius";
  EXPECT_NEAR(l.marks[centre].y - ground.y, diameter / 2, 0.6) << "the floor not under the rim";
  std::smatch place;
  const std::string where =
      std::string(R"(x_C=(-?[0-9]+),y_C=(-?[0-9]+),y_)") + centreLetter + "=(-?[0-9]+)";
  ASSERT_TRUE(std::regex_search(data, place, std::regex(where))) << data;
  const Vec2 o = l.marks[l.mark.at('O')];
  const Vec2 c{std::stod(place[1]), std::stod(place[2])};
  Vec2& drawnC = l.marks[l.mark.at('C')];
  EXPECT_NEAR((drawnC.x - o.x) / scale, c.x, 0.05);
  EXPECT_NEAR((drawnC.y - o.y) / scale, c.y, 0.05);
  EXPECT_NEAR((l.marks[centre].y - o.y) / scale, std::stod(place[3]), 0.05);
  // The picture's points are rounded to a hundredth: C and the axis are
  // taken where the printed coordinates put them, the rest held to the
  // printed lengths.
  drawnC = o + scale * c;
  l.marks[centre].y = o.y + scale * std::stod(place[3]);
  ASSERT_TRUE(HoldPrintedLengths(l, data, scale)) << box;
  // The given quantity, one of ω_OA, ω_BC or the centre's velocity.
  std::smatch given;
  ASSERT_TRUE(std::regex_search(
      data, given, std::regex(R"(\\omega_\{(OA|BC)_z\}=(-?[0-9]+)|v_\{([DE])x\}=(-?[0-9]+))")))
      << data;
  const DrawnMotion motion =
      given[1].matched
          ? DrawnLinkageMotion(l, {{given[1].str(), {std::stod(given[2]), 0}}})
          : DrawnLinkageMotion(l, {{given[3].str(), {std::stod(given[4]) * scale, 0}}});
  ASSERT_FALSE(motion.v.empty()) << "the given quantity does not fix the drawn linkage";
  const std::string links[5] = {"OA", "AB", "BC", "AD", "BD"};
  ASSERT_EQ(cells.size(), 7u);
  for (int c = 0; c < 7; ++c) {
    const PrintedCell cell = ReadPrintedCell(cells[c]);
    int i = 0, j = 0;
    const bool drawn =
        c < 5 ? l.Ends(links[c], i, j) && (HasBar(l.bars, i, j) ||
                                           std::any_of(l.straight.begin(), l.straight.end(),
                                                       [&](const std::vector<int>& s) {
                                                         return std::count(s.begin(), s.end(), i) &&
                                                                std::count(s.begin(), s.end(), j);
                                                       }))
              : (c == 5) != schemeB;
    const bool isGiven = given[1].matched ? given[1].str() == links[c] : c == (schemeB ? 6 : 5);
    SCOPED_TRACE(c < 5 ? "ω_" + links[c] : c == 5 ? std::string("v_D") : std::string("v_E"));
    if (!drawn || isGiven) {
      EXPECT_FALSE(cell.found) << cells[c];
      continue;
    }
    ASSERT_TRUE(cell.found) << cells[c];
    const double want = c < 5 ? DrawnLinkOmega(l, motion.v, links[c]) : motion.v[centre].x / scale;
    EXPECT_NEAR(cell.value, want, cell.half + 0.02 + 2e-3 * std::abs(want));
  }
}

// A spread of every scheme, size and given quantity, and fresh sets.
TEST_F(ArbitraryPositionTest, KeysFollowTheDrawnLinkage) {
  KinHead(27);
  int k = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6) {
    if (++k % 7 != 0) return;
    const int p7 = 1 + k / 7 % 3;
    SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << p6 << p7);
    const KinWritten w = KinVariant(27, {p1, p2, p3, p4, p5, p6, p7}, 12);
    ExpectArbitraryKeyAsDrawn(w.main, RowCells(w.ans));
  });
  ForEachFreshVariant(6, 27, {1, 5, 10}, 2700u,
                      [&](const std::string& box, const std::vector<std::string>& row) {
                        ExpectArbitraryKeyAsDrawn(box, row);
                      });
}

// Every parameter set printing φ₀ = 0 (scheme B, the crank along the x
// axis, its arc a short stroke over the bar near A): φ stands clear of the
// bars, OA among them, and apart from D's letter, neither over it nor read
// with it. With D over A, D's letter took φ's place and sent φ onto OA
// (P = 2 1 2 3 1 2 1, 3 1 1 3 1 2 1, 4 1 1 3 1 2 1).
TEST_F(ArbitraryPositionTest, PhiAtZeroClearOfTheCrankAndOfD) {
  KinHead(27);
  int zero = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6) {
    const std::string main = KinVariant(27, {p1, p2, p3, p4, p5, p6, 1}).main;
    if (main.find("$\\varphi_0=0$") == std::string::npos) return;
    ++zero;
    SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << p6);
    std::optional<PictureLabel> phi, d;
    for (const PictureLabel& l : PictureLabels(main)) {
      if (l.text == "$\\varphi$") phi = l;
      if (l.text == "$D$") d = l;
    }
    ASSERT_TRUE(phi && d);
    auto box = [](const PictureLabel& l) {
      return ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
    };
    const PlaceBox f = box(*phi), b = box(*d);
    // A bar is drawn a point wide: 1.5 off its centre line leaves a point
    // between its ink and φ's.
    for (const auto& [x1, y1, x2, y2] : BarStrokes(main)) {
      const double off = PlaceAnchor{x1, y1, x2, y2}.Distance(f);
      EXPECT_GE(off, 1.5) << "φ at " << phi->x << "," << phi->y << ", the bar " << x1 << "," << y1
                          << " " << x2 << "," << y2;
    }
    const double across = std::max(f.x0 - b.x1, b.x0 - f.x1),
                 along = std::max(f.y0 - b.y1, b.y0 - f.y1);
    EXPECT_TRUE(across >= 3 || along >= 3)
        << "φ at " << phi->x << "," << phi->y << ", D at " << d->x << "," << d->y;
    EXPECT_FALSE(ReadAsOneWord(*phi, *d));
  });
  EXPECT_GT(zero, 0);
}

}  // namespace
