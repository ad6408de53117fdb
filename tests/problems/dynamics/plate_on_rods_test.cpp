// Problem 25 of the "Динамика" tab: the kinetic energy of a plate on three
// rods, checked by solving the rods' constraints for the plate's motion.
#include "problems/dynamics/plate_on_rods.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/rigid_body_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class PlateOnRodsTest : public StateTest {};

double Det(const Mat3& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Vec3 VelocityOfVertex2(const PlateOnRods& p) {
  if (p.kind == 1) return {0, 0, double(p.v)};
  if (p.kind == 2) return {0, double(p.v), 0};
  return {double(p.v), 0, 0};
}

// The plate's angular velocity from the three rods: a hinged rod keeps its
// plate end's velocity across the rod, (v₂ + ω × r)·n = 0 for each; none
// when the rods leave it open.
std::optional<Vec3> SolveRods(const PlateOnRods& p) {
  const double a = p.a, b = p.b, c = p.c;
  const Vec3 vertex[3] = {{b, 0, c}, {0, a, c}, {b, a, c}};  // vertices 1, 3, 4
  const Vec3 hinge[3] = {{double(p.e), double(p.u), 0},
                         {double(p.w), a + p.f, 0},
                         {b + p.s, a + p.d, 0}};
  const Vec3 v2 = VelocityOfVertex2(p);
  Mat3 m{};
  Vec3 rhs{};
  for (int i = 0; i < 3; ++i) {
    const Vec3 r{vertex[i][0], vertex[i][1], 0};
    const Vec3 n{vertex[i][0] - hinge[i][0], vertex[i][1] - hinge[i][1], c};
    m[i] = Cross(r, n);
    rhs[i] = -(v2[0] * n[0] + v2[1] * n[1] + v2[2] * n[2]);
  }
  const double det = Det(m);
  if (std::fabs(det) < 1e-9) return std::nullopt;
  Vec3 om{};
  for (int k = 0; k < 3; ++k) {
    Mat3 mk = m;
    for (int i = 0; i < 3; ++i) mk[i][k] = rhs[i];
    om[k] = Det(mk) / det;
  }
  return om;
}

TEST_F(PlateOnRodsTest, RodsFixThePlateInEveryVariant) {
  int open = 0;
  for (int kind = 1; kind <= 3; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (int p6 = 1; p6 <= 32; ++p6)
              for (int p7 = 1; p7 <= 64; ++p7) {
                SetVariant({kind, p2, p3, p4, p5, p6, p7});
                const PlateOnRods p = PlateOnRodsData();
                if (p.v == 0 || !SolveRods(p)) ++open;
              }
  EXPECT_EQ(open, 0);
}

TEST_F(PlateOnRodsTest, RepairedData) {
  struct Case {
    VariantParams p;
    int s, d, v;
  };
  const Case cases[] = {
      {{3, 2, 2, 2, 1, 1, 1}, -3, 0, 35},  // u = w = s = 0
      {{3, 1, 2, 2, 1, 1, 1}, -3, -2, 35},  // w = s = 0 with u ≠ 0
      {{3, 2, 3, 3, 1, 1, 1}, -3, 0, 35},   // w = s = 2
      {{3, 2, 1, 2, 1, 1, 1}, 0, 0, 35},    // w ≠ s: kept
      {{1, 1, 1, 2, 1, 1, 2}, 0, 1, 6},     // v = 0 moves the hinge of vertex 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << " " << c.p.p2 << " " << c.p.p3 << " "
                                      << c.p.p4);
    SetVariant(c.p);
    const PlateOnRods p = PlateOnRodsData();
    EXPECT_EQ(p.s, c.s);
    EXPECT_EQ(p.d, c.d);
    EXPECT_EQ(p.v, c.v);
  }
  // The moved hinge is the one drawn: its tick A + d = 7 is marked.
  const DynWritten w = DynamicsVariant(25, {1, 1, 1, 2, 1, 1, 2});
  EXPECT_NE(w.main.find("{\\scriptsize 7}"), std::string::npos);
  EXPECT_NE(w.main.find("$v=6$~м/с. "), std::string::npos);
}

// The speed's arrow points the way the answers take it: up (+z), right (+y),
// and down the oblique x axis for v along +x.
TEST_F(PlateOnRodsTest, ArrowOfTheSpeedAlongItsAxis) {
  struct Case {
    VariantParams p;
    const char* arrow;
  };
  const Case cases[] = {
      {{1, 1, 1, 2, 1, 1, 2}, "{\\vector(0,1){21}}"},
      {{1, 3, 1, 2, 1, 1, 1}, "{\\vector(0,-1){21}}"},  // v < 0
      {{2, 3, 1, 1, 1, 1, 1}, "{\\vector(1,0){21}}"},
      {{3, 2, 1, 2, 1, 1, 1}, "{\\vector(-1,-1){13}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    EXPECT_NE(DynamicsVariant(25, c.p).main.find(c.arrow), std::string::npos);
  }
}

// Over kinds, hinge places and bits: ω from the rods' constraints and T of
// the plate, ½mv_C² + ½ωᵀJ_Cω, with the written mass and speed.
TEST_F(PlateOnRodsTest, EnergyFromTheRodsConstraints) {
  DynamicsHead(25);
  int n = 0;
  for (int kind = 1; kind <= 3; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (int bits : {0, 1, 2, 3, 4, 5}) {
              const VariantParams vp{kind, p2, p3, p4, p5, 1 + (7 * n + 3 * bits) % 32,
                                     1 + (11 * n + 5 * bits) % 64};
              ++n;
              SCOPED_TRACE(::testing::Message() << kind << " " << p2 << " " << p3 << " " << p4
                                                << " " << p5 << " " << vp.p6 << " " << vp.p7);
              const DynWritten w = DynamicsVariant(25, vp);
              const PlateOnRods p = PlateOnRodsData();
              const std::optional<Vec3> om = SolveRods(p);
              ASSERT_TRUE(om);
              const double m = NumberAfter(w.main, "$m="), v = NumberAfter(w.main, "$v=");
              EXPECT_EQ(v, std::abs(p.v));
              const Vec3 v2 = VelocityOfVertex2(p);
              const Vec3 spin = Cross(*om, {p.b / 2.0, p.a / 2.0, 0});
              const Vec3 vc{v2[0] + spin[0], v2[1] + spin[1], v2[2] + spin[2]};
              const double jx = m * p.a * p.a / 12, jy = m * p.b * p.b / 12, jz = jx + jy;
              const double energy =
                  0.5 * m * (vc[0] * vc[0] + vc[1] * vc[1] + vc[2] * vc[2]) +
                  0.5 * (jx * (*om)[0] * (*om)[0] + jy * (*om)[1] * (*om)[1] +
                         jz * (*om)[2] * (*om)[2]);
              const std::vector<double> want = {(*om)[0], (*om)[1], (*om)[2], jx, jy, jz, energy};
              const std::vector<double> cells = AnswerCells(w.ans);
              ASSERT_EQ(cells.size(), want.size());
              for (std::size_t i = 0; i + 1 < want.size(); ++i) {
                EXPECT_NEAR(cells[i], want[i], 5.01e-3) << "cell " << i + 1;
              }
              EXPECT_NEAR(cells[6], energy, 1e-6 * energy);
            }
}

// The figure's \scriptsize texts: the tick numbers and the axis letter y,
// each with its \put point.
struct PutText {
  double x, y;
  std::string text;
};

std::vector<PutText> ScriptTexts(const std::string& tex) {
  std::vector<PutText> out;
  const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\scriptsize ([^}]*)\})");
  for (std::sregex_iterator it(tex.begin(), tex.end(), put), end; it != end; ++it) {
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  }
  return out;
}

// 648 variants: every kind and P2..P5, with P6 and P7 (the coordinates'
// digits) spread over their ranges.
template <typename Fn>
void ForEachDrawnShape(Fn f) {
  int n = 0;
  for (int kind = 1; kind <= 3; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (int bits = 0; bits < 8; ++bits, ++n) {
              f(VariantParams{kind, p2, p3, p4, p5, 1 + (5 * n + 9 * bits) % 32, 1 + (13 * n + 7 * bits) % 64});
            }
}

// Two hinges on one coordinate used to write its number twice, one over the
// other, and the letter y stood on a tick's number near the axis's end. Ink
// boxes from the fonts (12pt document): a digit 4.25 wide and 5.15 high, a
// minus 2.8 wide; the italic y 4.1 wide, 1.55 deep and 3.44 high.
TEST_F(PlateOnRodsTest, TickNumbersAndTheAxisLetterStandApart) {
  int checked = 0;
  ForEachDrawnShape([&](const VariantParams& vp) {
    SCOPED_TRACE(::testing::Message() << vp.p1 << " " << vp.p2 << " " << vp.p3 << " " << vp.p4
                                      << " " << vp.p5 << " " << vp.p6 << " " << vp.p7);
    const std::vector<PutText> texts = ScriptTexts(DynamicsVariant(25, vp).main);
    const PutText* y = nullptr;
    for (const PutText& t : texts) {
      if (t.text.find("$y$") != std::string::npos) y = &t;
    }
    ASSERT_NE(y, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const PutText& a = texts[i];
      if (a.text.find('$') != std::string::npos) continue;
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const PutText& b = texts[j];
        EXPECT_FALSE(a.text == b.text && a.x == b.x && a.y == b.y) << a.text;
      }
      const double width = 4.25 * (a.text.size() - (a.text[0] == '-')) +
                           (a.text[0] == '-' ? 2.8 : 0);
      const bool apartX = y->x + 4.1 <= a.x + 0.4 || a.x + width <= y->x + 0.4;
      const bool apartY = y->y + 3.44 <= a.y + 0.4 || a.y + 5.15 <= y->y - 1.55 + 0.4;
      EXPECT_TRUE(apartX || apartY) << "y at " << y->x << "," << y->y << ", " << a.text
                                    << " at " << a.x << "," << a.y;
      ++checked;
    }
  });
  EXPECT_GT(checked, 2000);
}

// Floor supports stand apart: hinges at one height keep their grounds (a
// standing support's 8 each way, a leaning one's 13 out and 3 in) a point
// apart, and hinges of different heights whose supports would touch (the
// hinge's ring and triangle, 1.5 above it to 8.5 below, its hatching 2
// more) stand on one shared ground instead, which no other support meets.
TEST_F(PlateOnRodsTest, FloorSupportsStandApart) {
  const std::regex support(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\(hing|leanhingl|leanhingr)\}\})");
  const std::regex hatch(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strichd\{(\d+)\}\})");
  struct Box {
    double x0, x1, y0, y1;
  };
  int pairs = 0, sharedGrounds = 0;
  ForEachDrawnShape([&](const VariantParams& vp) {
    const std::string main = DynamicsVariant(25, vp).main;
    std::vector<Box> boxes;
    for (std::sregex_iterator it(main.begin(), main.end(), support), end; it != end; ++it) {
      const double x = std::stod((*it)[1].str()), y = std::stod((*it)[2].str());
      const std::string box = (*it)[3].str();
      const double x0 = box == "hing" ? x - 8 : box == "leanhingl" ? x - 13 : x - 3;
      boxes.push_back({x0, x0 + 16, y - 10.5, y + 1.5});
    }
    std::vector<Box> grounds;
    for (std::sregex_iterator it(main.begin(), main.end(), hatch), end; it != end; ++it) {
      const double x = std::stod((*it)[1].str()), y = std::stod((*it)[2].str());
      grounds.push_back({x, x + 2 * std::stod((*it)[3].str()), y - 2, y});
    }
    EXPECT_LE(grounds.size(), 1u);
    sharedGrounds += int(grounds.size());
    const auto apart = [](const Box& a, const Box& b) {
      return a.x1 + 1 <= b.x0 || b.x1 + 1 <= a.x0 || a.y1 + 1 <= b.y0 || b.y1 + 1 <= a.y0;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (const Box& g : grounds) {
        EXPECT_TRUE(apart(boxes[i], g)) << vp.p1 << " " << vp.p2 << " " << vp.p3 << " " << vp.p4
                                        << " " << vp.p5 << " " << vp.p6 << " " << vp.p7;
      }
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        // Two rods on one hinge: one support, drawn once per rod.
        if (a.x0 == b.x0 && a.y0 == b.y0) continue;
        ++pairs;
        EXPECT_TRUE(apart(a, b)) << vp.p1 << " " << vp.p2 << " " << vp.p3 << " " << vp.p4 << " "
                                 << vp.p5 << " " << vp.p6 << " " << vp.p7 << ": supports at "
                                 << a.x0 << "," << a.y1 << " and " << b.x0 << "," << b.y1;
      }
    }
  });
  EXPECT_GT(pairs, 100);
  EXPECT_GT(sharedGrounds, 10);
}

// No rod runs across a floor support it does not end at, nor by another
// hinge's ring: there a rod reads as pinned to it. A rod from
// vertex 3 ran across the middle hinge's triangle and hatching (2.2 off its
// centre; P = 3 3 3 2 1 31 17), another through a ring (P = 2 3 3 3 3 25 8).
// A variant whose rod only a new draw can clear is drawn again in new sets.
TEST_F(PlateOnRodsTest, NoLineAcrossAnotherHingesSupport) {
  static const std::regex rods(
      R"(\\Blue\{((?:\\mt\{[-\d.]+\}\{[-\d.]+\}\\pp\{[-\d.]+\}\{[-\d.]+\})+)\})");
  static const std::regex ends(R"(\{([-\d.]+)\}\{([-\d.]+)\})");
  int drawn = 0, redrawn = 0;
  ForEachDrawnShape([&](const VariantParams& vp) {
    SCOPED_TRACE(::testing::Message() << vp.p1 << " " << vp.p2 << " " << vp.p3 << " " << vp.p4
                                      << " " << vp.p5 << " " << vp.p6 << " " << vp.p7);
    DrawRejected = false;
    const std::string main = DynamicsVariant(25, vp).main;
    if (DrawRejected) {
      ++redrawn;
      return;
    }
    ++drawn;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, rods));
    const std::string group = m[1].str();
    std::vector<double> xy;
    for (std::sregex_iterator it(group.begin(), group.end(), ends), e; it != e; ++it) {
      xy.push_back(std::stod((*it)[1].str()));
      xy.push_back(std::stod((*it)[2].str()));
    }
    ASSERT_EQ(xy.size(), 12u);
    for (const PutBox& b : PutBoxes(main)) {
      if (!SupportBodies().count(b.name)) continue;
      for (std::size_t r = 0; r < 12; r += 4) {
        const double ax = xy[r], ay = xy[r + 1], bx = xy[r + 2], by = xy[r + 3];
        if (std::hypot(bx - b.x, by - b.y) < 2) continue;  // its own hinge
        const double dx = bx - ax, dy = by - ay;
        const double t =
            std::clamp(((b.x - ax) * dx + (b.y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        EXPECT_GE(std::hypot(ax + t * dx - b.x, ay + t * dy - b.y), 3)
            << "rod to " << bx << "," << by;
        // Nor across its triangle or its ground.
        const InkBox& k = SupportBodies().at(b.name);
        const InkBox& g = SupportGrounds().at(b.name);
        for (double u = 0; u <= 1; u += 0.005) {
          const double x = ax + u * dx - b.x, y = ay + u * dy - b.y;
          const bool in = (x > k.x0 && x < k.x1 && y > k.y0 && y < k.y1) ||
                          (x > g.x0 && x < g.x1 && y > g.y0 && y < g.y1);
          if (in) {
            ADD_FAILURE() << "rod to " << bx << "," << by << " across the " << b.name << " at "
                          << b.x << "," << b.y;
            break;
          }
        }
      }
    }
  });
  // New sets still draw most shapes at once.
  EXPECT_LT(redrawn, drawn / 5);
}

TEST_F(PlateOnRodsTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {25}); }

}  // namespace
