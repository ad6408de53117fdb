// Problem 14 of the "Динамика" tab at level 1: the block's acceleration
// checked against a model of the drawn mechanism, and the worked facts.
#include "problems/dynamics/two_cylinders_block.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"

namespace {

class TwoCylindersBlockTest : public StateTest {};

// What the figure shows of one variant.
struct Drawn {
  double x1, y1, r1, x2, y2, r2;  // the cylinders
  double fx, fy, flen;            // the force arrow: from fx along fdir, head or tail at fx
  int fdir;
  std::vector<ai_test::Segment> lines;
  std::vector<ai_test::Segment> block;   // the block's outline
  std::vector<ai_test::Segment> ground;  // hatched ground lines, left to right
};

Drawn ReadFigure(const std::string& main) {
  Drawn d{};
  static const std::regex circle(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\circle\{ *(\d+)\}\})");
  std::vector<std::smatch> c;
  for (auto it = std::sregex_iterator(main.begin(), main.end(), circle);
       it != std::sregex_iterator(); ++it)
    c.push_back(*it);
  // Each cylinder is a circle and its axle circle of diameter 2.
  d.x1 = std::stod(c.at(0)[1]), d.y1 = std::stod(c.at(0)[2]), d.r1 = std::stod(c.at(0)[3]) / 2;
  d.x2 = std::stod(c.at(2)[1]), d.y2 = std::stod(c.at(2)[2]), d.r2 = std::stod(c.at(2)[3]) / 2;
  static const std::regex vector(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\vector\((-?\d),0\)\{([\d.]+)\}\})");
  std::smatch v;
  EXPECT_TRUE(std::regex_search(main, v, vector));
  d.fx = std::stod(v[1]), d.fy = std::stod(v[2]), d.fdir = std::stoi(v[3]), d.flen = std::stod(v[4]);
  const std::size_t block = main.find("\\OliveGreen{");
  EXPECT_NE(block, std::string::npos);
  const std::size_t blockLen = main.find("\\spe%", block) - block;
  d.block = ai_test::Segments(main.substr(block, blockLen));
  d.lines = ai_test::Segments(std::string(main).erase(block, blockLen));
  static const std::regex hatch(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\strichd\{(\d+)\}\})");
  for (auto it = std::sregex_iterator(main.begin(), main.end(), hatch);
       it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    d.ground.push_back({x, y, x + 2 * std::stod((*it)[3]), y});  // a stroke every 2 units
  }
  return d;
}

// How each body of a scheme moves: cylinder 1 rolls on the ground or on the
// block, or turns on a bracket standing on the block; cylinder 2 rolls on the
// ground or on the block, or turns on a fixed axle.
enum class Support { kGround, kBlock, kBracket, kAxle };

struct Mechanism {
  Support cyl1, cyl2;
  bool threadFromBlock;  // scheme 5: the thread runs from the block; 6: the block lies on cylinder 2
  double h1 = 0, h2 = 0; // heights of the thread's ends above the cylinders' centres
  int forceOn = 0;       // 0 block, 1 cylinder 1's centre, 2 cylinder 2's centre, 3 its top
  int forceDir = 1;      // +1 along the scheme's positive direction
};

// Whether (x, y) lies on one of the horizontal lines, within half a unit
// (the drawing keeps a body's outline that far off the line it rests on).
bool OnLevel(const std::vector<ai_test::Segment>& lines, double x, double y) {
  return std::any_of(lines.begin(), lines.end(), [&](const ai_test::Segment& s) {
    return s.y1 == s.y2 && std::abs(s.y1 - y) <= 0.6 && x >= std::min(s.x1, s.x2) - 0.01 &&
           x <= std::max(s.x1, s.x2) + 0.01;
  });
}

// What carries the cylinder centred at (x, y), read off the picture: legs
// from under its centre standing on the block (a bracket) or on the ground
// (a fixed axle); else what its lowest point rests on.
Support SupportAsDrawn(const Drawn& d, double x, double y, double r) {
  for (const ai_test::Segment& s : d.lines) {
    for (const auto& [hx, hy, fx, fy] :
         {std::array{s.x1, s.y1, s.x2, s.y2}, std::array{s.x2, s.y2, s.x1, s.y1}}) {
      if (std::abs(std::abs(hx - x) - 1) > 0.01 || std::abs(hy - (y - 1)) > 0.01 || fy > hy - 5)
        continue;
      if (OnLevel(d.block, fx, fy)) return Support::kBracket;
      if (OnLevel(d.ground, fx, fy)) return Support::kAxle;
      ADD_FAILURE() << "the legs under (" << x << ", " << y << ") stand on nothing drawn";
    }
  }
  if (OnLevel(d.block, x, y - r)) return Support::kBlock;
  if (OnLevel(d.ground, x, y - r)) return Support::kGround;
  ADD_FAILURE() << "the cylinder at (" << x << ", " << y << ") rests on nothing drawn";
  return Support::kGround;
}

// The mechanism as drawn: each cylinder's support, the thread (from cylinder
// 1's centre line or from the block) or the block lying on cylinder 2.
Mechanism MechanismOf(const Drawn& d) {
  Mechanism m{};
  m.cyl1 = SupportAsDrawn(d, d.x1, d.y1, d.r1);
  m.cyl2 = SupportAsDrawn(d, d.x2, d.y2, d.r2);
  // The thread: the horizontal line that ends at cylinder 2's abscissa.
  double threadY = NAN, threadFrom = NAN;
  for (const ai_test::Segment& s : d.lines) {
    if (s.y1 != s.y2) continue;
    if (std::abs(s.x2 - d.x2) < 0.02) threadY = s.y1, threadFrom = s.x1;
    if (std::abs(s.x1 - d.x2) < 0.02) threadY = s.y1, threadFrom = s.x2;
  }
  if (std::isnan(threadY)) {
    // No thread: the block lies on cylinder 2's top.
    EXPECT_TRUE(OnLevel(d.block, d.x2, d.y2 + d.r2)) << "no thread drawn";
    m.threadFromBlock = true;
    m.h2 = d.r2;
  } else {
    m.threadFromBlock = std::abs(threadFrom - d.x1) > 0.02;
    // From the block: it leaves one of the block's upright sides.
    const bool fromSide =
        std::any_of(d.block.begin(), d.block.end(), [&](const ai_test::Segment& s) {
          return s.x1 == s.x2 && std::abs(s.x1 - threadFrom) < 0.02 &&
                 threadY >= std::min(s.y1, s.y2) && threadY <= std::max(s.y1, s.y2);
        });
    EXPECT_TRUE(!m.threadFromBlock || fromSide)
        << "the thread starts at neither cylinder 1 nor the block";
    m.h1 = threadY - d.y1;
    m.h2 = threadY - d.y2;
  }
  // The force acts where its arrow touches a centre or the top of cylinder 2.
  const double e1 = d.fx, e2 = d.fx + d.fdir * d.flen;
  auto touches = [&](double x, double y) {
    return std::abs(d.fy - y) < 0.02 && std::min(std::abs(e1 - x), std::abs(e2 - x)) < 2;
  };
  m.forceOn = touches(d.x1, d.y1) ? 1 : touches(d.x2, d.y2) ? 2 : touches(d.x2, d.y2 + d.r2) ? 3 : 0;
  // The figure may be mirrored: cylinder 2 stands right of cylinder 1 unmirrored.
  m.forceDir = d.fdir * (d.x2 > d.x1 ? 1 : -1);
  return m;
}

// Positions (x3, x1, θ1, x2, θ2, force point) for the coordinates q = (x3, θ1);
// angles clockwise, so a point h above a centre moves by x + h θ.
std::vector<double> Positions(const Mechanism& m, const Drawn& d, double x3, double t1) {
  const double x1 = m.cyl1 == Support::kGround    ? d.r1 * t1
                    : m.cyl1 == Support::kBracket ? x3
                                                  : x3 + d.r1 * t1;
  const double s = m.threadFromBlock ? x3 : x1 + m.h1 * t1;  // the thread's travel
  double t2 = 0, x2 = 0;
  if (m.cyl2 == Support::kGround) {
    t2 = s / (d.r2 + m.h2), x2 = d.r2 * t2;
  } else if (m.cyl2 == Support::kBlock) {
    t2 = (s - x3) / (d.r2 + m.h2), x2 = x3 + d.r2 * t2;
  } else {
    t2 = s / m.h2, x2 = 0;
  }
  const double force[4] = {x3, x1, x2, x2 + d.r2 * t2};
  return {x3, x1, t1, x2, t2, force[m.forceOn]};
}

// The block's acceleration from the kinetic energy of the three bodies and
// the virtual work of the force.
double ModelAcceleration(const Mechanism& m, const Drawn& d, double F, double m1, double m2,
                         double m3) {
  double J[2][6];
  const double h = 1e-3;
  for (int k = 0; k < 2; ++k) {
    const std::vector<double> plus = Positions(m, d, k == 0 ? h : 0, k == 1 ? h : 0);
    const std::vector<double> minus = Positions(m, d, k == 0 ? -h : 0, k == 1 ? -h : 0);
    for (int i = 0; i < 6; ++i) J[k][i] = (plus[i] - minus[i]) / (2 * h);
  }
  double M[2][2], Q[2];
  for (int a = 0; a < 2; ++a) {
    for (int b = 0; b < 2; ++b) {
      M[a][b] = m3 * J[a][0] * J[b][0] + m1 * (J[a][1] * J[b][1] + d.r1 * d.r1 / 2 * J[a][2] * J[b][2]) +
                m2 * (J[a][3] * J[b][3] + d.r2 * d.r2 / 2 * J[a][4] * J[b][4]);
    }
    Q[a] = F * m.forceDir * J[a][5];
  }
  const double det = M[0][0] * M[1][1] - M[0][1] * M[1][0];
  return (M[1][1] * Q[0] - M[0][1] * Q[1]) / det;
}

struct Printed {
  double F, m1, m2, m3, a;
};

Printed ReadPrinted(const DynWritten& w) {
  return {NumberAfter(w.main, "$F="), NumberAfter(w.main, "$m_1="), NumberAfter(w.main, "$m_2="),
          NumberAfter(w.main, "$m_3="), AnswerCells(w.ans).at(0)};
}

// Every scheme, sub-layout, force place, mirror and a spread of masses: the
// printed acceleration is the model's for the printed force and masses, with
// the force, the thread and each cylinder's support where the figure draws them.
TEST_F(TwoCylindersBlockTest, AccelerationIsTheDrawnMechanisms) {
  int checked = 0;
  std::set<int> supports;
  for (int scheme = 1; scheme <= 6; ++scheme) {
    for (int p5 = 1; p5 <= 4; ++p5) {
      for (int s = 1; s <= 2; ++s) {
        for (int p2 : {1, 3}) {
          for (int p6 : {1, 6, 11, 16}) {
            for (int p7 : {1, 2}) {
              SCOPED_TRACE(::testing::Message() << "scheme " << scheme << " P5 " << p5 << " s " << s
                                                << " P2 " << p2 << " P6 " << p6 << " P7 " << p7);
              const DynWritten w = DynamicsVariant(14, {scheme, p2, s, 1, p5, p6, p7}, 1);
              const Drawn d = ReadFigure(w.main);
              const Mechanism m = MechanismOf(d);
              supports.insert(static_cast<int>(m.cyl1)), supports.insert(static_cast<int>(m.cyl2));
              const Printed p = ReadPrinted(w);
              EXPECT_GT(p.F, 0);
              EXPECT_NEAR(ModelAcceleration(m, d, p.F, p.m1, p.m2, p.m3), p.a, 1e-7 * (1 + std::abs(p.a)));
              ++checked;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 768);
  EXPECT_EQ(supports.size(), 4u);  // ground, block, bracket and axle all read
}

TEST_F(TwoCylindersBlockTest, WorkedFacts) {
  // The sense the model above keys a in: from cylinder 1 toward cylinder 2.
  EXPECT_NE(DynamicsHead(14, 1).main.find(
                "считая его положительным в направлении от цилиндра 1 к цилиндру 2"),
            std::string::npos);
  // P6 = 16 has its four low bits 0.
  Printed p = ReadPrinted(DynamicsVariant(14, {1, 1, 1, 1, 1, 16, 2}, 1));
  EXPECT_EQ(p.m2, 2);
  EXPECT_EQ(p.m3, 1);
  // m1 = m2 = m3 = 3 (P6 = 13: bits 1, 0, 1, 1) makes m3 = 4.
  p = ReadPrinted(DynamicsVariant(14, {2, 1, 1, 1, 3, 13, 2}, 1));
  EXPECT_EQ(p.m1, 3);
  EXPECT_EQ(p.m2, 3);
  EXPECT_EQ(p.m3, 4);
  // Scheme 1, force on cylinder 1 (s = 2), k = c = 1 (P5 = 2): N = m2·c(4k - 6)
  // is negative. Masses 2, 2, 1: D = 36 - 48 + 36 + 12 + 8 = 44, N = -4,
  // reduced to F = 11, a = -1.
  const DynWritten w = DynamicsVariant(14, {1, 1, 2, 1, 2, 16, 2}, 1);
  EXPECT_EQ(w.ans, "1& -1\n");
  EXPECT_NE(w.main.find("\\vskip3mm\\small $F=11$, $m_1=2$, $m_2=2$, $m_3=1$. \n"), std::string::npos);
}

// P7 = 1 draws the mirror image: cylinder 2 left of cylinder 1, the force
// arrow turned round, the answer the same.
TEST_F(TwoCylindersBlockTest, MirroredFigure) {
  for (int scheme = 1; scheme <= 6; ++scheme) {
    SCOPED_TRACE(scheme);
    const DynWritten plain = DynamicsVariant(14, {scheme, 3, 1, 1, 1, 5, 2}, 1);
    const DynWritten mirrored = DynamicsVariant(14, {scheme, 3, 1, 1, 1, 5, 1}, 1);
    const Drawn a = ReadFigure(plain.main), b = ReadFigure(mirrored.main);
    EXPECT_NEAR(a.x2 - a.x1, 50, 1e-9);
    EXPECT_NEAR(b.x1 - b.x2, 50, 1e-9);
    EXPECT_EQ(a.y1 - a.y2, b.y1 - b.y2);
    EXPECT_EQ(a.fdir, -b.fdir);
    EXPECT_EQ(plain.ans, mirrored.ans);
  }
}

// The force of schemes 4 and 5 on cylinder 2 is drawn at its centre when the
// ratio c (P3) is 1 and at its rim's top when it is 2, as the answer has it.
TEST_F(TwoCylindersBlockTest, ForceOnCylinderTwoWhereTheAnswerHasIt) {
  for (int scheme : {4, 5}) {
    for (int c = 1; c <= 2; ++c) {
      SCOPED_TRACE(::testing::Message() << "scheme " << scheme << " c " << c);
      const Drawn d = ReadFigure(DynamicsVariant(14, {scheme, 3, c, 1, 1, 5, 2}, 1).main);
      EXPECT_NEAR(d.fy, d.y2 + (c - 1) * d.r2, 1e-9);
    }
  }
}

// Problem 14 at every level: level 1 here, the pulley system above.
TEST_F(TwoCylindersBlockTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {14}); }

}  // namespace
