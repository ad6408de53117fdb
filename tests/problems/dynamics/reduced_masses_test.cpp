// Problem 33 of the "Динамика" tab: reduced masses of the rack system and of
// the linkage, checked against velocity ratios of the bodies' own kinematics,
// the rack blocks' contacts and the rods' linkage as the picture draws them.
#include "problems/dynamics/reduced_masses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class ReducedMassTest : public StateTest {};

// The number written right after key in text; NaN when key is absent.
double After(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// A block of the rack as its picture draws it (its own picture units, the
// block's centre on x = 0): the radius V from its centre down to the floor
// strip it rolls on, and the heights over its centre of the rack (or rod)
// that drives it, coming from the left, and of the one it drives, going
// right. A line at height h moves at ω·(V + h), the floor contact being still.
struct DrawnRackBlock {
  double V = 0, hi = 0, ho = 0, rim = 0;  // rim: the widest drawn
  bool read = false;
};
DrawnRackBlock ReadRackBlock(const std::string& part) {
  DrawnRackBlock b;
  const std::vector<DrawnCircle> circles = DrawnCircles(part);
  const auto axle = std::find_if(circles.begin(), circles.end(),
                                 [](const DrawnCircle& c) { return c.x == 0 && c.r <= 1; });
  if (axle == circles.end()) return b;
  const std::vector<double> rims = RimsAbout(circles, 0, axle->y);
  static const std::regex floor(R"(\\put\(-35,([-0-9.]+)\)\{\\strichd)");
  std::smatch m;
  if (rims.empty() || !std::regex_search(part, m, floor)) return b;
  b.V = axle->y - std::stod(m[1]), b.rim = rims.back();
  // The longest level line leaving the centre's vertical on each side.
  double left = 0, right = 0;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(part)) {
    if (std::fabs(s.from.y - s.to.y) > 1e-9) continue;
    for (const auto& [at, far] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
      const double len = std::fabs(far.x - at.x);
      if (std::fabs(at.x) > 1.5 || len < 10) continue;
      if (far.x < 0 && len > left) left = len, b.hi = at.y - axle->y;
      if (far.x > 0 && len > right) right = len, b.ho = at.y - axle->y;
    }
  }
  b.read = left > 0 && right > 0;
  return b;
}

// Bodies 1 and 2 as drawn (the part of the picture where `mine` holds
// x), per unit speed of the line block 2 drives (the rack, or the thread to
// the linkage), which leaves its top at height out: block 2 turns on its
// hinge; the thread leaving one of its rims along the tangent takes body 1
// along, a block hung on it, or a cylinder that turns about where it
// touches something fixed (the other thread of its loop, or its incline).
// Gives μ1/m1, μ2/m2 and body 1's speed v1 (of the load, or the cylinder's
// centre); ρ as printed, else a uniform cylinder.
struct BodiesOneTwo {
  double k1 = NAN, k2 = NAN, v1 = NAN;
};
BodiesOneTwo ReadBodiesOneTwo(const std::string& part, const std::string& main,
                              const std::function<bool(double)>& mine, double out) {
  using V = eqcheck::Vec2;
  const auto dist = [](V a, V b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const auto foot = [](V c, V a, V b) {  // of c on the line a-b, and how far along (0..1)
    const double dx = b.x - a.x, dy = b.y - a.y,
                 t = ((c.x - a.x) * dx + (c.y - a.y) * dy) / (dx * dx + dy * dy);
    return std::pair<V, double>{V{a.x + t * dx, a.y + t * dy}, t};
  };
  BodiesOneTwo got;
  const std::vector<DrawnCircle> circles = DrawnCircles(part);
  static const std::regex hinge(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\hing\}\})");
  V c2{NAN, NAN};
  for (std::sregex_iterator it(part.begin(), part.end(), hinge), end; it != end; ++it) {
    const V at{std::stod((*it)[1]), std::stod((*it)[2])};
    if (mine(at.x) && !RimsAbout(circles, at.x, at.y).empty()) c2 = at;  // a block on it
  }
  if (std::isnan(c2.x)) return got;
  const std::vector<double> rims2 = RimsAbout(circles, c2.x, c2.y);
  if (rims2.empty()) return got;
  // A drawn radius is a printed one drawn to a hundredth of a unit: where
  // block 2's radii are printed, a lever is taken as the printed radius it
  // draws (a difference of two of them, in a loop, would carry the rounding
  // tenfold).
  const double printedR2 = After(main, "$R_2="), printedr2 = After(main, "$r_2=");
  const double unit = std::isnan(printedR2) ? 1 : rims2.back() / printedR2;
  const auto lever = [&](double drawn) {
    if (std::isnan(printedR2)) return drawn;
    double best = drawn, off = 0.05 * drawn;
    for (const double p : {printedR2, printedr2, After(main, "$R_1=")}) {
      if (!std::isnan(p) && std::fabs(p * unit - drawn) < off)
        best = p * unit, off = std::fabs(best - drawn);
    }
    return best;
  };
  const double rack = lever(std::fabs(out - c2.y)), omega2 = 1 / rack;
  EXPECT_TRUE(std::any_of(rims2.begin(), rims2.end(), [&](double r) {
    return std::fabs(r - rack) < 0.1;
  })) << "the rack on no rim of block 2";
  const double inertia2 =
      std::isnan(After(main, "$\\rho_2=")) ? After(main, "$i_2=") : After(main, "$\\rho_2=");
  const double scale2 = rims2.back() / After(main, "$R_2=");
  got.k2 =
      (std::isnan(inertia2) ? rims2.back() * rims2.back() / 2 : std::pow(scale2 * inertia2, 2)) *
      omega2 * omega2;
  std::vector<statics_test::Stroke> strokes;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(part)) {
    const bool onRack = s.from.y == out && s.to.y == out;
    if (!onRack && mine(s.from.x) && mine(s.to.x) && dist(s.from, s.to) > 5) strokes.push_back(s);
  }
  // The thread: a stroke leaving a rim of block 2 along its tangent.
  V e{NAN, NAN}, f{};
  for (const statics_test::Stroke& s : strokes) {
    for (const auto& [a, b] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
      const double r = dist(a, c2), along = (a.x - c2.x) * (b.x - a.x) + (a.y - c2.y) * (b.y - a.y);
      const bool onRim =
          std::any_of(rims2.begin(), rims2.end(), [&](double q) { return std::fabs(q - r) < 0.1; });
      if (onRim && std::fabs(along) < 0.03 * r * dist(a, b)) e = a, f = b;
    }
  }
  if (std::isnan(e.x)) return got;
  const double vt = omega2 * lever(dist(e, c2));
  // Body 1: a cylinder (a circle other than block 2's) or a block.
  V c1{NAN, NAN};
  for (const DrawnCircle& c : circles) {
    if (mine(c.x) && c.r > 1.5 && dist({c.x, c.y}, c2) > 1) c1 = {c.x, c.y};
  }
  if (std::isnan(c1.x)) {
    got.k1 = vt * vt, got.v1 = vt;
    return got;
  }
  const std::vector<double> rims1 = RimsAbout(circles, c1.x, c1.y);
  const double R1 = rims1.back();
  // What holds it: each line its rim touches. A thread ends there (or a
  // little short of its tangent point), moving
  // along itself as block 2's rim it leaves does, or resting where it hangs
  // from a strip; a surface runs on past it and it rolls there.
  std::vector<std::array<double, 4>> rows;  // a·v_x + b·v_y + c·ω = d
  V along{NAN, NAN};
  for (const statics_test::Stroke& s : strokes) {
    const auto [at, t] = foot(c1, s.from, s.to);
    const double off = dist(at, c1);
    if (t < -0.1 || t > 1.1 || std::none_of(rims1.begin(), rims1.end(), [&](double r) {
          return std::fabs(off - r) < 0.6;
        }))
      continue;
    // The point of the rim it touches (a thick line's middle stands off it).
    double rim = rims1.front();
    for (const double q : rims1) rim = std::fabs(off - q) < std::fabs(off - rim) ? q : rim;
    rim = lever(rim);
    const V r{(at.x - c1.x) * rim / off, (at.y - c1.y) * rim / off};
    if (t > 0.1 && t < 0.9) {
      rows.push_back({1, 0, -r.y, 0}), rows.push_back({0, 1, r.x, 0});
      continue;
    }
    const V far = t < 0.5 ? V{s.to.x, s.to.y} : V{s.from.x, s.from.y};
    const V w{(at.x - far.x) / dist(at, far), (at.y - far.y) / dist(at, far)};
    double speed = 0;
    const double onBlock2 = dist(far, c2);
    if (std::any_of(rims2.begin(), rims2.end(),
                    [&](double q) { return std::fabs(q - onBlock2) < 0.1; }))
      speed = omega2 * lever(onBlock2) * ((far.x - c2.x) * w.y - (far.y - c2.y) * w.x) / onBlock2;
    rows.push_back({w.x, w.y, r.x * w.y - r.y * w.x, speed});
    along = w;
  }
  // Hung in a loop of parallel threads, it moves along them.
  if (rows.size() == 2 && !std::isnan(along.x)) rows.push_back({-along.y, along.x, 0, 0});
  if (rows.size() < 3) return got;
  // The least-squares solution of the rows (exact where they agree).
  double n[3][4] = {};
  for (const auto& row : rows) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) n[i][j] += row[i] * row[j];
      n[i][3] += row[i] * row[3];
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int k = i + 1; k < 3; ++k) {
      const double q = n[k][i] / n[i][i];
      for (int j = i; j < 4; ++j) n[k][j] -= q * n[i][j];
    }
  }
  double x[3];
  for (int i = 2; i >= 0; --i) {
    x[i] = n[i][3];
    for (int j = i + 1; j < 3; ++j) x[i] -= n[i][j] * x[j];
    x[i] /= n[i][i];
  }
  const double vc = std::hypot(x[0], x[1]), omega1 = x[2];
  // Its radius of inertia as printed (to the drawing's scale: block 2's
  // printed R_2, else its own R_1), else a uniform cylinder.
  const double inertia =
      std::isnan(After(main, "$\\rho_1=")) ? After(main, "$i_1=") : After(main, "$\\rho_1=");
  const double scale = !std::isnan(printedR2) ? unit : R1 / After(main, "$R_1=");
  const double j1 = std::isnan(inertia) ? std::pow(lever(R1), 2) / 2 : std::pow(scale * inertia, 2);
  got.k1 = vc * vc + j1 * omega1 * omega1, got.v1 = vc;
  return got;
}

TEST_F(ReducedMassTest, RackMassesFollowTheSpeedRatios) {
  const int levels[] = {1, 2, 3, 5, 10};
  int n = 0;
  for (int level : levels) {
    DynamicsHead(33, level);
    for (int p1 = 1; p1 <= 10; ++p1) {
      for (int p2 = 1; p2 <= 10; ++p2) {
        for (int p3 = 1; p3 <= 5; ++p3) {
          ++n;
          const VariantParams p{p1, p2, p3, 1 + n % 4, 1 + n % 3, 1 + (n / 3) % 6,
                                1 + (n / 7) % 16};
          SCOPED_TRACE(::testing::Message() << level << ": " << p1 << " " << p2 << " " << p3
                                            << " " << p.p4 << " " << p.p5 << " " << p.p6
                                            << " " << p.p7);
          TexFile.Discard(), AnswersFile.Discard();
          TexFile.OpenMemory(), AnswersFile.OpenMemory();
          const DynWritten w = DynamicsVariant(33, p, level);
          const std::vector<double> mu = AnswerCells(w.ans);
          ASSERT_EQ(mu.size(), 6u);
          EXPECT_EQ(mu[5], mu[0] + mu[1] + mu[2] + mu[3] + mu[4]);
          // Bodies 1 and 2 as drawn.
          const std::size_t four = w.main.find("\\put(76,0){");
          ASSERT_NE(four, std::string::npos);
          const double m1 = After(w.main, "$m_1="), m2 = After(w.main, "$m_2=");
          const BodiesOneTwo b12 = ReadBodiesOneTwo(
              w.main.substr(0, four), w.main, [](double x) { return x < -38; }, 0);
          ASSERT_FALSE(std::isnan(b12.k1) || std::isnan(b12.k2)) << "bodies 1 and 2 not read";
          // Every μ is to body 1's speed; the incline and its thread are
          // drawn to a hundredth of a unit.
          const double v1 = b12.v1;
          EXPECT_NEAR(mu[0], m1 * b12.k1 / (v1 * v1), 0.01 * mu[0]);
          EXPECT_NEAR(mu[1], m2 * b12.k2 / (v1 * v1), 0.01 * mu[1]);
          // Blocks 3 and 4 and body 5 as drawn: each block's floor, the
          // rack it takes and the one it drives off the picture, five units
          // a centimetre; a cylinder (one rim, no printed ρ) is uniform.
          const std::size_t five = w.main.find("}\\spehh", four);
          const DrawnRackBlock b3 = ReadRackBlock(w.main.substr(0, four)),
                               b4 = ReadRackBlock(w.main.substr(four + 11, five - four - 11));
          ASSERT_TRUE(b3.read && b4.read) << "a block's racks not read";
          const double R3 = After(w.main, "$R_3="), R4 = After(w.main, "$R_4=");
          EXPECT_NEAR(b3.rim / 5, R3, 1e-6);
          EXPECT_NEAR(b4.rim / 5, R4, 1e-6);
          const double rho3 = After(w.main, "$\\rho_3="), rho4 = After(w.main, "$\\rho_4=");
          const double J3 = std::isnan(rho3) ? R3 * R3 / 2 : rho3 * rho3;
          const double J4 = std::isnan(rho4) ? R4 * R4 / 2 : rho4 * rho4;
          const double om3 = 5 / v1 / std::fabs(b3.V + b3.hi),
                       v34 = om3 * std::fabs(b3.V + b3.ho) / 5;
          const double om4 = 5 * v34 / std::fabs(b4.V + b4.hi),
                       v5 = om4 * std::fabs(b4.V + b4.ho) / 5;
          const double m3 = After(w.main, "$m_3="), m4 = After(w.main, "$m_4="),
                       m5 = After(w.main, "$m_5=");
          const double V3 = b3.V / 5, V4 = b4.V / 5;
          EXPECT_NEAR(mu[2], m3 * (V3 * V3 + J3) * om3 * om3, 0.01 * mu[2]);
          EXPECT_NEAR(mu[3], m4 * (V4 * V4 + J4) * om4 * om4, 0.01 * mu[3]);
          // Body 5: a drum on its hinge (a uniform disk turned by the rack
          // on its rim) or a block.
          const bool drum = w.main.find("\\usebox{\\hing}", five) != std::string::npos ||
                            w.main.find("\\usebox{\\uphing}", five) != std::string::npos;
          EXPECT_NEAR(mu[4], m5 * v5 * v5 / (drum ? 2 : 1), 0.01 * mu[4] + 1e-9);
          if (::testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

// The linkage of rods 3, 4 and 5 as drawn: joint 2 (the ring the thread
// from block 2 ends at), joint 3 (the other ring), the fixed hinges the
// rods from them end at, and the thread's direction from joint 2.
struct DrawnRods {
  eqcheck::Vec2 joint2, joint3, hinge3, hinge5, thread;
  bool read = false;
};
DrawnRods ReadRods(const std::string& main) {
  static const std::regex ring(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\CR\})"),
      hinge(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\(?:up)?hing\}\})");
  const auto points = [&](const std::regex& r) {
    std::vector<eqcheck::Vec2> out;
    for (std::sregex_iterator it(main.begin(), main.end(), r), end; it != end; ++it)
      out.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    return out;
  };
  const std::vector<eqcheck::Vec2> rings = points(ring), hinges = points(hinge);
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  const auto near = [](eqcheck::Vec2 a, eqcheck::Vec2 b, double d) {
    return std::hypot(a.x - b.x, a.y - b.y) < d;
  };
  DrawnRods r;
  if (rings.size() != 2) return r;
  // The rod from a ring to the fixed hinge a stroke joins it to.
  const auto rodHinge = [&](eqcheck::Vec2 at, eqcheck::Vec2& out) {
    int found = 0;
    for (const statics_test::Stroke& s : strokes) {
      for (const eqcheck::Vec2 h : hinges) {
        if ((near(s.from, at, 2) && near(s.to, h, 2)) || (near(s.to, at, 2) && near(s.from, h, 2)))
          out = h, ++found;
      }
    }
    return found == 1;
  };
  int threads = 0;
  for (int i = 0; i < 2; ++i) {
    for (const statics_test::Stroke& s : strokes) {
      for (const auto& [end, far] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
        if (!near(end, rings[i], 0.05) || near(far, rings[i], 10)) continue;
        r.joint2 = rings[i], r.joint3 = rings[1 - i], ++threads;
        const double len = std::hypot(far.x - end.x, far.y - end.y);
        r.thread = {(far.x - end.x) / len, (far.y - end.y) / len};
      }
    }
  }
  r.read = threads == 1 && rodHinge(r.joint2, r.hinge3) && rodHinge(r.joint3, r.hinge5);
  return r;
}

TEST_F(ReducedMassTest, LinkageMassesFollowTheSpeedRatios) {
  DynamicsHead(33, 4);
  int n = 0;
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      for (int p4 = 1; p4 <= 4; ++p4) {
        for (int p5 = 1; p5 <= 3; ++p5) {
          for (int p6 = 1; p6 <= 6; ++p6) {
            ++n;
            const VariantParams p{p1, 1 + n % 10, p3, p4, p5, p6, 1 + n % 16};
            SCOPED_TRACE(::testing::Message() << p1 << " " << p.p2 << " " << p3 << " " << p4
                                              << " " << p5 << " " << p6 << " " << p.p7);
            TexFile.Discard(), AnswersFile.Discard();
            TexFile.OpenMemory(), AnswersFile.OpenMemory();
            const DynWritten w = DynamicsVariant(33, p, 4);
            const std::vector<double> mu = AnswerCells(w.ans);
            ASSERT_EQ(mu.size(), 6u);
            EXPECT_EQ(mu[5], mu[0] + mu[1] + mu[2] + mu[3] + mu[4]);
            double m1 = After(w.main, "$m_1="), m2 = After(w.main, "$m_2=");
            if (w.main.find("$m_1=m_2=") != std::string::npos) {
              m1 = m2 = After(w.main, "$m_1=m_2=");
            }
            const double beta = After(w.main, "$\\beta=") * std::numbers::pi / 180;
            // Bodies 1 and 2 as drawn, right of joint 2, block 2 driving the
            // thread to it; every μ is to body 1's speed, and k is the
            // thread's speed then.
            const DrawnRods rods = ReadRods(w.main);
            ASSERT_TRUE(rods.read) << "the rods not read";
            const BodiesOneTwo b12 = ReadBodiesOneTwo(
                w.main, w.main, [&](double x) { return x > rods.joint2.x + 2; }, rods.joint2.y);
            ASSERT_FALSE(std::isnan(b12.k1) || std::isnan(b12.k2)) << "bodies 1 and 2 not read";
            // The incline and its thread, drawn to a hundredth of a unit,
            // carry body 1's speed to a percent and a half.
            const double k = 1 / b12.v1;
            EXPECT_NEAR(mu[0], m1 * b12.k1 * k * k, 0.02 * mu[0]);
            EXPECT_NEAR(mu[1], m2 * b12.k2 * k * k, 0.02 * mu[1]);
            // The rods as drawn: joint 2 turns about rod 3's hinge, the
            // thread taking it along at k; joint 3 turns about rod 5's, and
            // rod 4 between them keeps its length. Rods 3 and 5 turn about
            // their ends, rod 4 moves with its middle and turns.
            const double m3 = After(w.main, "$m_3="), m4 = After(w.main, "$m_4="),
                         m5 = After(w.main, "$m_5=");
            using V = eqcheck::Vec2;
            const auto across = [](V from, V to) {  // unit, turned a quarter from to - from
              const double len = std::hypot(to.x - from.x, to.y - from.y);
              return V{-(to.y - from.y) / len, (to.x - from.x) / len};
            };
            const auto dot = [](V a, V b) { return a.x * b.x + a.y * b.y; };
            const V n2 = across(rods.hinge3, rods.joint2), n3 = across(rods.hinge5, rods.joint3);
            const double s2 = k / dot(n2, rods.thread);
            const V v2{s2 * n2.x, s2 * n2.y},
                d{rods.joint3.x - rods.joint2.x, rods.joint3.y - rods.joint2.y};
            const double s3 = dot(v2, d) / dot(n3, d);
            const V v3{s3 * n3.x, s3 * n3.y}, mid{(v2.x + v3.x) / 2, (v2.y + v3.y) / 2},
                rel{v3.x - v2.x, v3.y - v2.y};
            EXPECT_NEAR(mu[2], m3 / 3 * dot(v2, v2), 0.02 * mu[2]);
            EXPECT_NEAR(mu[3], m4 * (dot(mid, mid) + dot(rel, rel) / 12), 0.02 * mu[3]);
            EXPECT_NEAR(mu[4], m5 / 3 * dot(v3, v3), 0.02 * mu[4]);
            // The drawn rod 4 leans at the printed beta from rod 5.
            EXPECT_NEAR(std::atan2(std::fabs(d.y), std::fabs(d.x)), beta, 0.01);
            if (::testing::Test::HasFailure()) return;
          }
        }
      }
    }
  }
}

// Every shape of the linkage (P1, P3, P4, P5): no two fixed hinges'
// supports (ring, triangle and hatched ground: 16 wide, 12.5 high, standing
// or hanging) overlap, as rod 3's standing support did over rod 5's when 4
// stood close under 1.
TEST_F(ReducedMassTest, LinkageSupportsStandApart) {
  DynamicsHead(33, 4);
  const std::regex support(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\(up)?hing\}\})");
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      for (int p4 = 1; p4 <= 4; ++p4) {
        for (int p5 = 1; p5 <= 3; ++p5) {
          TexFile.Discard(), AnswersFile.Discard();
          TexFile.OpenMemory(), AnswersFile.OpenMemory();
          const std::string main = DynamicsVariant(33, {p1, 1, p3, p4, p5, 1, 1}, 4).main;
          std::vector<std::array<double, 4>> boxes;
          for (std::sregex_iterator it(main.begin(), main.end(), support), end; it != end; ++it) {
            const double x = std::stod((*it)[1].str()), y = std::stod((*it)[2].str());
            const bool up = (*it)[3].matched;
            boxes.push_back({x - 8, up ? y - 1.5 : y - 11, x + 8, up ? y + 11 : y + 1.5});
          }
          for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
              const auto &a = boxes[i], &b = boxes[j];
              EXPECT_FALSE(a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3])
                  << "P " << p1 << " 1 " << p3 << " " << p4 << " " << p5 << ": supports " << i << ", " << j;
            }
          }
        }
      }
    }
  }
}

// Block 2 is drawn in the ratio of its printed radii for every P3 and P5
// that fix them, cylinder 1 against its printed R_1 (and r_1), and every
// thread leaves a rim of block 2 along its tangent: the top line to the
// rods, the loops and the threads to block 1 (two or, in system 5, three).
TEST_F(ReducedMassTest, SteppedBlockDrawnAsPrinted) {
  DynamicsHead(33, 4);
  for (int p3 = 2; p3 <= 5; ++p3) {
    for (int p5 = 1; p5 <= 3; ++p5) {
      for (int p1 : {1, 10}) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          SCOPED_TRACE(::testing::Message() << "P " << p1 << " 1 " << p3 << " " << p4 << " " << p5);
          const std::string main = DynamicsVariant(33, {p1, 1, p3, p4, p5, 1, 1}, 4).main;
          const std::vector<DrawnCircle> circles = DrawnCircles(main);
          ASSERT_FALSE(circles.empty());
          const double cx = circles[0].x, cy = circles[0].y;  // block 2 comes first
          const std::vector<double> rims = RimsAbout(main, cx, cy);
          ASSERT_EQ(rims.size(), 2u);
          const double R2 = After(main, "$R_2="), r2 = After(main, "$r_2=");
          EXPECT_NEAR(rims[0] / rims[1], r2 / R2, 0.01 * r2 / R2);
          if (p3 >= 3) {
            const double R1 = After(main, "$R_1=");
            const auto cylinder = std::find_if(circles.begin(), circles.end(), [&](const DrawnCircle& c) {
              return c.r > 5 && std::fabs(c.y - cy) > 15;
            });
            ASSERT_NE(cylinder, circles.end());
            EXPECT_NEAR(cylinder->r / rims[1], R1 / R2, 0.01 * R1 / R2);
            if (p3 != 5) {
              // Its step r_1 too, to block 2's scale.
              const double r1 = After(main, "$r_1=");
              EXPECT_NEAR(RimsAbout(main, cylinder->x, cylinder->y).front() / rims[1], r1 / R2, 0.01 * r1 / R2);
            }
          }
          int tangent = 0;
          for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
            for (const auto& [a, b] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
              const double rx = a.x - cx, ry = a.y - cy, d = std::hypot(rx, ry);
              const double ux = b.x - a.x, uy = b.y - a.y, len = std::hypot(ux, uy);
              const bool onRim = std::any_of(rims.begin(), rims.end(),
                                             [&](double r) { return std::fabs(d - r) < 0.1; });
              if (onRim && len > 5 && std::fabs(rx * ux + ry * uy) < 0.03 * d * len) ++tangent;
            }
          }
          EXPECT_EQ(tangent, p3 == 5 ? 3 : 2);
        }
      }
    }
  }
}

TEST_F(ReducedMassTest, LinkageWorkedFacts) {
  DynamicsHead(33, 4);
  // P7 = 1 with P3 = 5: h = 1, so m1 = 2; P1 = 2 gives n = 1.
  DynWritten w = DynamicsVariant(33, {2, 1, 5, 1, 1, 1, 1}, 4);
  EXPECT_EQ(After(w.main, "$m_1="), 2);
  EXPECT_EQ(After(w.main, "$m_2="), 1);
  EXPECT_NE(w.main.find("$R_1=2.5$, $R_2=3$, $r_2=2$,  $i_2=3$,"), std::string::npos);
  // m1 = 2·P7 = 4 and m2 = 4·P6 = 4 print once.
  w = DynamicsVariant(33, {1, 1, 2, 1, 1, 1, 2}, 4);
  EXPECT_NE(w.main.find("$m_1=m_2=4$, "), std::string::npos);
  EXPECT_EQ(w.main.find("$m_1=4"), std::string::npos);
  // P7 = 6 and above fall back to 1.
  DynamicsVariant(33, {1, 1, 1, 1, 1, 1, 9}, 4);
  EXPECT_EQ(VariantParam7, 1);
}

// A ticket states the task with its unit, without the textbook's page.
TEST_F(ReducedMassTest, HeadsInTicketMode) {
  for (int level : {1, 4}) {
    SCOPED_TRACE(level);
    TicketMode = true;
    const DynWritten w = DynamicsHead(33, level);
    EXPECT_NE(w.main.find("Вычислить приведенную массу системы $\\mu$ (в кг)"), std::string::npos);
    EXPECT_EQ(w.main.find("\\Red{(с.111)}"), std::string::npos);
    EXPECT_NE(w.ans.find("$\\mu_5$&"), std::string::npos);
    EXPECT_NE(w.main.find("hopora"), std::string::npos);
  }
}

// A ticket's frame stands 3pt left of the picture (a problem set's 8pt), so
// nothing may reach left of the picture's start: the incline of configs 3
// and 4 drew cylinder 1, its hatching and its number over the frame.
TEST_F(ReducedMassTest, RackFigureKeepsRightOfItsPictureStart) {
  const struct {
    int level, p4;
  } cases[] = {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
  // \put(x,..) (less half a circle's size), \mt{x}{..}, \pp{x}{..}.
  const std::regex reach(
      R"(\\(?:put\(|mt\{|pp\{)(-?[0-9.]+)(?:,[-0-9.]+\)\{\\circle *\{ *([0-9.]+))?)");
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " P4 " << c.p4);
    DynamicsHead(33, c.level);
    const std::string main = DynamicsVariant(33, {4, 7, 2, c.p4, 2, 3, 5}, c.level).main;
    const std::size_t begin = main.find("\\begin{picture}");
    ASSERT_NE(begin, std::string::npos);
    const double x0 = statics_test::FirstPictureFrame(main).x0;
    const std::string picture = main.substr(begin, main.find("\\end{picture}") - begin);
    double leftmost = x0;
    for (std::sregex_iterator m(picture.begin(), picture.end(), reach), end; m != end; ++m) {
      const double d = (*m)[2].matched ? std::stod((*m)[2]) : 0;
      leftmost = std::min(leftmost, std::stod((*m)[1]) - d / 2);
    }
    EXPECT_GE(leftmost, x0);
  }
}


// Every printed radius of the rack system drawn to one scale, the one of
// block 3 (five units a centimetre): block 2 (R_2, r_2) on its hinge,
// stepped cylinder 1 (R_1, r_1) of configs 3 and 4, block 4 (R_4, r_4),
// over every config and the step radii the parameters give.
TEST_F(ReducedMassTest, RackRadiiDrawnToOneScale) {
  const struct {
    int level, p4;
  } cases[] = {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {10, 3}, {10, 4}};
  for (const auto& c : cases) {
    DynamicsHead(33, c.level);
    for (int p7 = 1; p7 <= 16; ++p7)
      for (int p5 = 1; p5 <= 3; ++p5)
        for (int p1 : {1, 3, 8})
          for (int p2 : {3, 6})
            for (int p6 : {1, 4, 6})
              for (int p3 : {1, 4}) {
                SCOPED_TRACE(::testing::Message() << "L" << c.level << " P " << p1 << " " << p2 << " " << p3
                                                  << " " << c.p4 << " " << p5 << " " << p6 << " " << p7);
                const std::string main =
                    DynamicsVariant(33, {p1, p2, p3, c.p4, p5, p6, p7}, c.level).main;
                const std::size_t split = main.find("\\put(76,0){");
                ASSERT_NE(split, std::string::npos);
                const std::string before = main.substr(0, split), block4 = main.substr(split);
                // Block 3 at x = 0, bodies 1 and 2 left of the rack's start.
                std::vector<double> block3;
                std::map<std::pair<double, double>, std::vector<double>> left;
                for (const DrawnCircle& d : DrawnCircles(before)) {
                  if (d.r <= 1.5) continue;
                  if (d.x == 0) block3.push_back(d.r);
                  if (d.x < -40) left[{d.x, d.y}].push_back(d.r);
                }
                ASSERT_FALSE(block3.empty());
                const double unit = *std::max_element(block3.begin(), block3.end()) / After(main, "$R_3=");
                EXPECT_NEAR(unit, 5, 1e-9);
                auto expect = [&](std::vector<double> rims, const char* big, const char* small) {
                  std::sort(rims.begin(), rims.end());
                  ASSERT_EQ(rims.size(), 2u) << big;
                  EXPECT_NEAR(rims[1] / unit, After(main, big), 1e-6) << big;
                  EXPECT_NEAR(rims[0] / unit, After(main, small), 1e-6) << small;
                };
                const int config = c.level <= 3 ? c.level : c.p4;
                for (const auto& [centre, rims] : left) {
                  const bool hinged = main.find("\\put(" + FmtReal(centre.first) + "," + FmtReal(centre.second) +
                                                "){\\usebox{\\hing}}") != std::string::npos;
                  if (hinged && config >= 2) expect(rims, "$R_2=", "$r_2=");
                  if (!hinged && config >= 3) expect(rims, "$R_1=", "$r_1=");
                }
                if (config >= 3) {
                  EXPECT_EQ(left.size(), 2u);
                }
                std::vector<double> rims4;
                for (const DrawnCircle& d : DrawnCircles(block4)) {
                  if (d.r > 1.5 && d.x == 0) rims4.push_back(d.r);
                }
                if (p2 == 3) {
                  ASSERT_FALSE(rims4.empty());
                  EXPECT_NEAR(rims4.front() / unit, After(main, "$R_4="), 1e-6);
                } else {
                  expect(rims4, "$R_4=", "$r_4=");
                }
              }
  }
}

// Body 5's drum turns on a fixed hinge while the rack runs onto its top or
// its bottom: over every side the rack takes (P3), every body 5 (P7) and
// each config, no line comes within 2 units of the drum support's ground.
// The rack along the bottom once ran right under the hatching, reading as
// one with it.
TEST_F(ReducedMassTest, RackClearOfTheDrumSupport) {
  const struct { int level, p4; } cases[] = {{1, 1}, {2, 1}, {3, 1}, {5, 2}, {5, 3}, {5, 4}};
  const std::regex hinge(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\(hing|uphing)\}\})");
  int drums = 0;
  for (const auto& c : cases) {
    DynamicsHead(33, c.level);
    for (int p3 = 1; p3 <= 4; ++p3)
      for (int p7 = 1; p7 <= 16; ++p7)
        for (int p1 : {1, 3, 8, 10})
          for (int p2 : {2, 5, 9}) {
            SCOPED_TRACE(::testing::Message() << "L" << c.level << " P " << p1 << " " << p2 << " "
                                              << p3 << " " << c.p4 << " 2 3 " << p7);
            const std::string main =
                DynamicsVariant(33, {p1, p2, p3, c.p4, 2, 3, p7}, c.level).main;
            const std::size_t five = main.find("}\\spehh");
            ASSERT_NE(five, std::string::npos);
            const std::string body5 = main.substr(five, main.find("\\end{picture}", five) - five);
            std::smatch m;
            if (!std::regex_search(body5, m, hinge)) continue;
            ++drums;
            const double x = std::stod(m[1]), y = std::stod(m[2]);
            const InkBox g = SupportGrounds().at(m[3]);
            // The ground grown by 2: Crosses shrinks by its margin.
            const statics_test::Extent near{x + g.x0 - 2, y + g.y0 - 2, x + g.x1 + 2, y + g.y1 + 2};
            for (const ai_test::Segment& s : ai_test::Segments(body5)) {
              EXPECT_FALSE(statics_test::Crosses(near, {s.x1, s.y1}, {s.x2, s.y2}, 0))
                  << "the line " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2
                  << " along the " << m[3] << "'s ground";
            }
          }
  }
  EXPECT_GT(drums, 0);
}

// Both figures run on past their declared pictures to the right (the rack's
// body 5 at x = 114..150, the linkage's bodies 1 and 2 beyond x = 80), as
// their fixed sizes have it; the document checks and latex still hold them.
TEST_F(ReducedMassTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {33}); }

}  // namespace
