// Problem 20 of the "Динамика" tab at level 3: an impulse on a system at rest.
// Each system is modelled apart from the generator by its kinetic energy in
// generalised velocities; the velocities just after the impact solve
// M q' = Q (Q the impulse's generalised part), and the speed of A follows.
#include "problems/dynamics/impulse_on_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class ImpulseOnSystemTest : public StateTest {};

DynWritten Variant(const VariantParams& p, int level = 3) {
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  return DynamicsVariant(20, p, level);
}

using Q = std::vector<double>;
// A system with n generalised velocities: its kinetic energy, the velocity
// of the impact point along the impulse, and the speed of each place of A.
struct Model {
  int n;
  std::function<double(const Q&)> T, impact;
  std::function<double(int, const Q&)> speed;
};

// q' after the impulse S: M from T by polarisation, then Gauss elimination.
Q Solve(const Model& m, double S) {
  const int n = m.n;
  auto unit = [&](int i, int j) {
    Q q(n, 0.0);
    q[i] += 1, q[j] += 1;
    return q;
  };
  std::vector<Q> A(n, Q(n + 1, 0.0));
  for (int i = 0; i < n; ++i) {
    Q e(n, 0.0);
    e[i] = 1;
    A[i][n] = S * m.impact(e);
    for (int j = 0; j < n; ++j)
      A[i][j] = i == j ? 2 * m.T(e) : m.T(unit(i, j)) - m.T(unit(i, i)) / 4 - m.T(unit(j, j)) / 4;
  }
  for (int c = 0; c < n; ++c)
    for (int r = c + 1; r < n; ++r) {
      const double f = A[r][c] / A[c][c];
      for (int k = c; k <= n; ++k) A[r][k] -= f * A[c][k];
    }
  Q q(n, 0.0);
  for (int r = n - 1; r >= 0; --r) {
    double s = A[r][n];
    for (int k = r + 1; k < n; ++k) s -= A[r][k] * q[k];
    q[r] = s / A[r][r];
  }
  return q;
}

double Sq(double x) { return x * x; }
// Kinetic energy of a homogeneous disk: centre speed v, rim speed w about it.
double Disk(double m, double v, double w) { return m * v * v / 2 + m * w * w / 4; }

// The system the statement describes, masses as printed.
Model Describe(int system, int p2, const std::string& t) {
  const double m1 = NumberAfter(t, "$m_1="), m2 = NumberAfterOr(t, "$m_2=", 0),
               m3 = NumberAfterOr(t, "$m_3=", 0), m4 = NumberAfterOr(t, "$m_4=", 0);
  const double m23 = NumberAfterOr(t, "$m_2=m_3=", 0);
  switch (system) {
    case 1:  // q: plank, disk centre; the disk rolls on the plank
      return {2, [=](const Q& q) { return m1 * Sq(q[0]) / 2 + Disk(m2, q[1], q[1] - q[0]); },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) { return k == 1 ? q[0] : k == 2 ? q[1] : 2 * q[1] - q[0]; }};
    case 2:  // q: plate 3 (carries the axle), plate 1 (on the disk's top)
      return {2,
              [=](const Q& q) {
                return m3 * Sq(q[0]) / 2 + m1 * Sq(q[1]) / 2 + Disk(m2, q[0], q[1] - q[0]);
              },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) { return k == 1 ? q[0] : k == 2 ? 2 * q[0] - q[1] : q[1]; }};
    case 3:  // q: plank (on the roller's top), centre of disk 1 (on the plank)
      return {2,
              [=](const Q& q) { return Disk(m2, q[0] / 2, q[0] / 2) + Disk(m1, q[1], q[1] - q[0]); },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) { return k == 1 ? q[0] / 2 : k == 2 ? q[0] : q[1]; }};
    case 4:  // q: plank 1, plank 3; roller 2 between them, roller 4 under 3
      return {2,
              [=](const Q& q) {
                return m1 * Sq(q[0]) / 2 + Disk(m2, (q[0] + q[1]) / 2, (q[1] - q[0]) / 2) +
                       m3 * Sq(q[1]) / 2 + Disk(m4, q[1] / 2, q[1] / 2);
              },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) { return k == 1 ? q[0] : k == 2 ? q[1] / 2 : q[1]; }};
    case 5:  // q: slab, the axles (joined by the rod); wheel 3 on the floor
      return {2,
              [=](const Q& q) {
                return m1 * Sq(q[0]) / 2 + Disk(m2, q[1], q[1] - q[0]) + Disk(m3, q[1], q[1]);
              },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) { return k == 1 ? q[0] : k == 2 ? q[1] : 2 * q[1]; }};
    case 6: {  // q: plank, centre O; slider 3 at B on the wall, OB at 30 degrees
      const double mm2 = m23 > 0 ? m23 : m2, mm3 = m23 > 0 ? m23 : m3;
      const double cot = std::sqrt(3.0);
      return {2,
              [=](const Q& q) {
                return m1 * Sq(q[0]) / 2 + Disk(mm2, q[1], q[1] - q[0]) +
                       mm3 * Sq(q[1] * cot) / 2;
              },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) {
                // the middle of OB: (v/2, v cot/2)
                return k == 1 ? q[0] : k == 2 ? q[1] : std::hypot(q[1] / 2, q[1] * cot / 2);
              }};
    }
    case 7:  // q: plank, axle of wheel 2 (the rod moves with it, on wheel 3's top)
      return {2,
              [=](const Q& q) {
                return m1 * Sq(q[0]) / 2 + Disk(m2, q[1], q[1] - q[0]) +
                       Disk(m3, q[1] / 2, q[1] / 2) + m4 * Sq(q[1]) / 2;
              },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) { return k == 1 ? q[0] : k == 2 ? q[1] : q[1] / 2; }};
    case 8:  // q: plank 3, roller centre; body 1 follows the smooth 45-degree face
      return {2,
              [=](const Q& q) {
                return m3 * Sq(q[0]) / 2 + Disk(m2, q[1], q[1] - q[0]) + m1 * Sq(q[1]) / 2;
              },
              [=](const Q& q) { return p2 == 1 ? q[0] : q[1]; },
              [=](int k, const Q& q) { return k == 1 ? q[0] : q[1]; }};
    case 9: {  // q: slider O, L * angular rate of OB; OB = BC at 45 degrees
      const double s = std::sqrt(0.5);
      return {2,
              [=](const Q& q) {
                const double u = q[0], w = q[1];
                const double rod = m23 * (Sq(u - w * s / 2) + Sq(w * s / 2)) / 2 + m23 * w * w / 24;
                return m1 * u * u / 2 + rod + Disk(m23, u - 2 * s * w, u - 2 * s * w);
              },
              [=](const Q& q) { return q[0]; },
              [=](int, const Q& q) { return p2 == 1 ? q[0] : q[0] - 2 * s * q[1]; }};
    }
    case 10: {  // q: slider O, L * angular rate of OB; wheel 2 on block 3's face
      const double s = std::sqrt(0.5);
      return {2,
              [=](const Q& q) {
                const double u = q[0], w = q[1], bx = u - s * w;
                return m1 * u * u / 2 + Disk(m23, std::hypot(bx, s * w), s * w) +
                       m23 * bx * bx / 2;
              },
              [=](const Q& q) { return q[0]; },
              [=](int, const Q& q) { return p2 == 1 ? q[0] : q[0] - s * q[1]; }};
    }
    case 11: {  // q: slider 1, D's speed across the guide; guide 3 (a rod 2 BD
                // long) turns about B, slider 2 runs along it, the rod 1-D at alpha
      const double a = t.find("\\pi/4") != std::string::npos   ? std::numbers::pi / 4
                       : t.find("\\pi/3") != std::string::npos ? std::numbers::pi / 3
                                                                 : std::numbers::pi / 6;
      const double cot = 1 / std::tan(a);
      return {2,
              [=](const Q& q) {
                const double along = (q[0] - q[1]) * cot;  // D along the guide
                return m1 * Sq(q[0]) / 2 + m23 * (Sq(q[1]) + Sq(along)) / 2 +
                       (m23 * 4 / 3) * Sq(q[1]) / 2;
              },
              [=](const Q& q) { return q[0]; },
              [=](int, const Q& q) { return p2 == 1 ? q[0] : 2 * q[1]; }};
    }
  }
  return {};
}

// The path points of text in order, each with whether a line leads to it.
std::vector<std::pair<bool, std::pair<double, double>>> PathPoints(const std::string& text) {
  static const std::regex point(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  std::vector<std::pair<bool, std::pair<double, double>>> points;
  for (std::sregex_iterator m(text.begin(), text.end(), point), end; m != end; ++m) {
    points.push_back({(*m)[1] == "pp", {std::stod((*m)[2]), std::stod((*m)[3])}});
  }
  return points;
}

// The generalised velocity the impulse's arrow strikes, read off the
// picture (its tip, or its tail where it pulls off a face): a plank's or
// slider's face, a wheel's centre, the rod on wheel 2's axle (system 7), body
// 1 struck from above (system 8). -1 when the arrow strikes nothing the
// system's coordinates name.
int StruckCoordinate(int system, const std::string& t) {
  static const std::regex arrow(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\thicklines\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\})");
  static const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{ *(\d+)\})");
  std::smatch a;
  if (!std::regex_search(t, a, arrow)) return -1;
  const double tx = std::stod(a[1]), ty = std::stod(a[2]), dx = std::stod(a[3]),
               dy = std::stod(a[4]);
  const double hx = tx + dx * std::stod(a[5]), hy = ty + dy * std::stod(a[5]);
  if (system == 8) return dy != 0 ? 1 : 0;  // body 1 from above; plank 3 (its face read apart)
  // The wheels' centres and radii, the bodies' outlines as boxes.
  std::vector<std::array<double, 3>> wheels;
  for (std::sregex_iterator i(t.begin(), t.end(), circle), end; i != end; ++i) {
    if (std::stod((*i)[3]) > 4)
      wheels.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]) / 2});
  }
  std::vector<std::array<double, 4>> boxes;  // x0, y0, x1, y1
  for (std::size_t at = t.find("\\OliveGreen{\\speh"); at != std::string::npos;
       at = t.find("\\OliveGreen{\\speh", at + 1)) {
    std::array<double, 4> b{1e9, 1e9, -1e9, -1e9};
    for (const auto& [lineTo, p] : PathPoints(t.substr(at, t.find("\\spe%", at) - at))) {
      b = {std::min(b[0], p.first), std::min(b[1], p.second), std::max(b[2], p.first),
           std::max(b[3], p.second)};
    }
    boxes.push_back(b);
  }
  for (const auto& [x, y] : {std::pair{hx, hy}, std::pair{tx, ty}}) {
    for (const auto& [cx, cy, r] : wheels) {
      if (std::hypot(x - cx, y - cy) > 2) continue;
      // A wheel's centre: the disk's (1), the axle's (5), O (6), disk 1 on
      // the plank (3, not the roller under it).
      if (system == 1 || system == 5 || system == 6) return 1;
      if (system == 3)
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const auto& b) { return std::fabs(b[3] - (cy - r)) < 1; })
                   ? 1
                   : -1;
      return -1;
    }
    for (const auto& b : boxes) {
      if ((std::fabs(x - b[0]) > 0.6 && std::fabs(x - b[2]) > 0.6) || y < b[1] || y > b[3])
        continue;
      const bool lowest =
          std::all_of(boxes.begin(), boxes.end(), [&](const auto& o) { return o[1] >= b[1]; });
      switch (system) {
        case 2:
        case 4:  // plate 3 (plank 1) the lower, plate 1 (plank 3) the upper
          return lowest ? 0 : 1;
        case 9:
        case 10:
        case 11:  // the slider, the leftmost body
          return std::all_of(boxes.begin(), boxes.end(),
                             [&](const auto& o) { return o[0] >= b[0]; })
                     ? 0
                     : -1;
        default:  // 1, 3, 5, 6, 7: the plank (slab) lies lowest
          return lowest ? 0 : -1;
      }
    }
    // System 7's rod: a level stroke from wheel 2's axle to the arrow.
    if (system == 7 && !wheels.empty() && std::fabs(y - wheels[0][1]) < 0.01) {
      for (const auto& [lineTo, p] : PathPoints(t)) {
        if (lineTo && std::fabs(p.first - x) < 0.6 && std::fabs(p.second - y) < 0.01) return 1;
      }
    }
  }
  return -1;
}

// Every system, every selector and digit pattern (P6, P7 follow the others).
TEST_F(ImpulseOnSystemTest, SpeedsAgreeWithTheImpulseMomentumEquations) {
  for (int sys = 1; sys <= 11; ++sys) {
    int failures = 0, struck = -1;
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p5 = 1; p5 <= 16; ++p5)
          for (int p4 = 1; p4 <= 5; ++p4) {
            if (failures > 2) continue;
            const VariantParams p{sys, p2, p3, p4, p5, (p4 + p5) % 5 + 1, (p3 + p5) % 5 + 1};
            const DynWritten w = Variant(p);
            const double S = NumberAfter(w.main, " $S=");
            Model m = Describe(sys, p2, w.main);
            // The struck body as drawn (read on a sample: the arrow follows
            // P2 alone); 9..11 strike the slider.
            if (p4 == 1 && p5 % 4 == 1) struck = StruckCoordinate(sys, w.main);
            if (sys >= 9) {
              EXPECT_EQ(struck, 0) << "system " << sys << " P2 " << p2;
            } else {
              EXPECT_NE(struck, -1) << "system " << sys << " P2 " << p2;
              m.impact = [struck](const Q& q) { return q[std::max(struck, 0)]; };
            }
            const Q q = Solve(m, S);
            const int k = sys >= 9 ? 1 : p3 > 3 ? 1 : p3;  // 9..11 answer the first place
            const double expected = std::fabs(m.speed(k, q));
            const double printed = AnswerCells(w.ans).at(0);
            if (std::fabs(printed - expected) > 1e-6 * (1 + expected)) {
              ++failures;
              ADD_FAILURE() << "system " << sys << " P2 " << p2 << " case " << k << " P5 " << p5
                            << " P4 " << p4 << ": printed " << printed << ", expected "
                            << expected << "\n" << w.main.substr(w.main.rfind("\\end{picture}"))
                            << w.ans;
            }
          }
  }
}

// No picture keeps a blank (a line end after a group closed before a width
// special) that would shift the strokes after it off their places.
TEST_F(ImpulseOnSystemTest, PicturesKeepNoBlanks) {
  for (int sys = 1; sys <= 11; ++sys)
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (const std::string& stray : PictureStrays(Variant({sys, p2, 1, 1, 1, 1, 1}).main)) {
        if (stray.starts_with("blank")) ADD_FAILURE() << "system " << sys << ": " << stray;
      }
    }
}

TEST_F(ImpulseOnSystemTest, AWrongImpulseOrAWrongBodyIsCaught) {
  // System 1 with the impulse on the disk: a tenth more impulse, or the disk
  // taken as a ring (its rim speed counted twice), must disagree.
  const VariantParams p{1, 2, 2, 2, 5, 1, 1};
  const DynWritten w = Variant(p);
  const double S = NumberAfter(w.main, " $S="), printed = AnswerCells(w.ans).at(0);
  const Model good = Describe(1, 2, w.main);
  EXPECT_NEAR(std::fabs(good.speed(2, Solve(good, S))), printed, 1e-9);
  EXPECT_GT(std::fabs(std::fabs(good.speed(2, Solve(good, 1.1 * S))) - printed), 0.5);
  Model ring = good;
  const double m1 = NumberAfter(w.main, "$m_1="), m2 = NumberAfter(w.main, "$m_2=");
  ring.T = [=](const Q& q) { return m1 * Sq(q[0]) / 2 + m2 * (Sq(q[1]) + Sq(q[1] - q[0])) / 2; };
  EXPECT_GT(std::fabs(std::fabs(ring.speed(2, Solve(ring, S))) - printed), 0.5);
}

TEST_F(ImpulseOnSystemTest, WorkedVariants) {
  // Draws 12..15 give system 4 and leave the first parameter at 4.
  for (int p1 = 12; p1 <= 15; ++p1) {
    const DynWritten w = Variant({p1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(VariantParam1, 4);
    EXPECT_EQ(w.main, Variant({4, 1, 1, 1, 1, 1, 1}).main);
  }
  struct Case {
    VariantParams p;
    const char* text;
    const char* row;
  } cases[] = {
      // System 9, A the wheel's centre, m1 = 1, m2 = 2: 186 and 4 reduce by 2.
      {{9, 2, 1, 1, 4, 1, 1}, "$m_2=m_3=2$~кг,\\\\ $\\alpha=\\pi/4$, \n$OB=BA$,  $S=93$~Нс.\n",
       " 1&  2"},
      // System 6 with equal m2 and m3, A the middle of OB.
      {{6, 1, 3, 1, 2, 1, 1}, "$m_1=1$~кг, $m_2=m_3=2$~кг,\\\\ $\\alpha=\\pi/6$, \n$OA=AB$,  $S=",
       ""},
      // System 4, P2 = 2, case 1: plank 1 moves backwards, printed without sign.
      {{4, 2, 1, 1, 1, 1, 1}, " $S=", " 1&  8"},
      // Case 4 or 5 acts as 1; system 11 folds the angle case 5 to 1.
      {{11, 1, 5, 1, 1, 1, 1}, "$\\alpha=\\pi/4$, $BD=DC$, ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DynWritten w = Variant(c.p);
    EXPECT_NE(w.main.find(c.text), std::string::npos) << w.main;
    if (*c.row) {
      EXPECT_EQ(w.ans, c.row);
    }
  }
  EXPECT_EQ(VariantParam3, 1);  // stored back by system 11
  EXPECT_EQ(Variant({2, 1, 4, 1, 1, 1, 1}).ans, Variant({2, 1, 1, 1, 1, 1, 1}).ans);
}

// System 6 prints alpha = pi/6: the rod OB rises at 30 degrees from O, and
// the arc of alpha about O reaches it, whatever P2 and P3 choose.
// System 2 (a wheel in a frame between two blocks): A's letter, wherever
// the case sets A, keeps out of both blocks, where it reads as the block's
// name (A at the wheel's foot stands just over block 3).
TEST_F(ImpulseOnSystemTest, ALetterOutOfTheBlocksOfSystemTwo) {
  const std::regex letter(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(\\scriptsize \\Brown\{\$A\$\})\})");
  const PlaceBox blocks[] = {{20, 1.5, 80, 11.5}, {20, 49.5, 80, 59.5}};
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p3 = 1; p3 <= 3; ++p3) {
      SCOPED_TRACE(::testing::Message() << "P2 " << p2 << " P3 " << p3);
      const std::string text = Variant({2, p2, p3, 1, 1, 1, 1}).main;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(text, m, letter));
      const PlaceBox a = ShapeOfPutText(m[3].str()).Moved(std::stod(m[1]), std::stod(m[2])).Bounds();
      for (const PlaceBox& b : blocks) {
        EXPECT_FALSE(a.x0 < b.x1 - 0.5 && b.x0 + 0.5 < a.x1 && a.y0 < b.y1 - 0.5 && b.y0 + 0.5 < a.y1)
            << m[0];
      }
    }
  }
}

TEST_F(ImpulseOnSystemTest, TheRodOfSystemSixRisesAtThePrintedAlpha) {
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      SCOPED_TRACE(::testing::Message() << "P2 " << p2 << " P3 " << p3);
      const std::string text = Variant({6, p2, p3, 1, 1, 1, 1}).main;
      ASSERT_NE(text.find("$\\alpha=\\pi/6$"), std::string::npos);
      // O is the rod's end at the arc's centre.
      const auto points = PathPoints(text);
      const double ox = 35, oy = 30;
      double rod = -1, arc = 0;
      for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [x0, y0] = points[i - 1].second;
        const auto [x1, y1] = points[i].second;
        if (points[i].first && x0 == ox && y0 == oy && std::hypot(x1 - ox, y1 - oy) > 30)
          rod = std::atan2(y1 - oy, x1 - ox) * 180 / std::numbers::pi;
      }
      for (const auto& [lineTo, p] : points) {
        if (std::fabs(std::hypot(p.first - ox, p.second - oy) - 10) < 0.05)
          arc = std::max(arc, std::atan2(p.second - oy, p.first - ox) * 180 / std::numbers::pi);
      }
      EXPECT_NEAR(rod, 30, 1);
      EXPECT_NEAR(arc, 30, 1);
      EXPECT_EQ(text.find("ugalg"), std::string::npos);  // the saved 36.87-degree mark
    }
  }
}

// System 11's rod from body 1 to D rises at the printed alpha (pi/4, pi/3 or
// pi/6, chosen by P3), the arc of alpha about its foot spans the same, and
// the guide from B ends at C (or A) twice as high as D: BD = DC (DA).
TEST_F(ImpulseOnSystemTest, TheRodOfSystemElevenRisesAtThePrintedAlpha) {
  const std::regex printed(R"(\$\\alpha=\\pi/(\d)\$)");
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      SCOPED_TRACE(::testing::Message() << "P2 " << p2 << " P3 " << p3);
      const std::string text = Variant({11, p2, p3, 1, 1, 1, 1}).main;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(text, m, printed));
      const double alpha = 180.0 / std::stoi(m[1]);
      const auto points = PathPoints(text);
      // The rod: the one long slanted stroke; the guide: the stroke up from B.
      std::pair<double, double> foot{0, 0}, d{0, 0};
      double rods = 0, guideTop = -1;
      for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].first) continue;
        const auto [a, b] = std::pair{points[i - 1].second, points[i].second};
        const double dx = b.first - a.first, dy = b.second - a.second;
        if (std::hypot(dx, dy) > 20 && std::fabs(dx) > 1 && std::fabs(dy) > 1)
          ++rods, foot = dy > 0 ? a : b, d = dy > 0 ? b : a;
        if (a == std::pair{30.0, 0.0} && b.first == 30) guideTop = b.second;
      }
      ASSERT_EQ(rods, 1);
      EXPECT_NEAR(std::atan2(d.second - foot.second, d.first - foot.first) * 180 /
                      std::numbers::pi,
                  alpha, 1);
      double arc = 0;
      for (const auto& [lineTo, q] : points) {
        const double x = q.first - foot.first, y = q.second - foot.second;
        if (std::fabs(std::hypot(x, y) - 10) < 0.05)
          arc = std::max(arc, std::atan2(y, x) * 180 / std::numbers::pi);
      }
      EXPECT_NEAR(arc, alpha, 1);
      EXPECT_NEAR(guideTop, 2 * d.second, 0.5);
      EXPECT_EQ(text.find("ugalg"), std::string::npos);
    }
  }
}

TEST_F(ImpulseOnSystemTest, HeadAndEveryLevelFromThree) {
  const DynWritten h = DynamicsHead(20, 3);
  EXPECT_EQ(h.main,
            "К одному из тел механической системы с идеальными связями, находящейся  в "
            "состоянии покоя,  приложен ударный импульс $S$. Тела, массы которых не указаны, "
            "считать невесомыми. Найти скорость точки $A$ после удара (в м/с). \\\\[8pt]\\noindent");
  EXPECT_EQ(h.ans.rfind("\\tabcolsep=3pt", 0), 0u);
  EXPECT_NE(h.ans.find("\\No\\rule{0pt}{14pt}   & $v_A$\\\\ \\hline\n"), std::string::npos);
  // Levels 4..10 have no problem of their own: they give level 3's.
  EXPECT_EQ(Variant({7, 2, 2, 1, 9, 1, 1}, 7).main, Variant({7, 2, 2, 1, 9, 1, 1}, 3).main);
}


// System 8's body 1: the first side of its outline, from the wall's corner
// (x0, y0) to (x1, y1), the underside the roller works against.
struct Underside {
  double x0, y0, x1, y1;
};
Underside UndersideOfSystemEight(const std::string& text) {
  const std::string n = R"((-?[\d.]+))";
  const std::regex outline(R"(\\mt\{)" + n + R"(\}\{)" + n + R"(\}\\pp\{)" + n + R"(\}\{)" + n +
                           R"(\}\\pp\{-?[\d.]+\}\{-?[\d.]+\}\\pp\{-?[\d.]+\}\{-?[\d.]+\}\\pp\{\1\}\{\2\})");
  std::smatch m;
  if (!std::regex_search(text, m, outline)) return {};
  return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// System 8 prints alpha = pi/4 between the wall and body 1's underside: the
// underside (the first side of the body's outline, from the wall) leans 45
// degrees from the wall, the arc of alpha about that corner spans the same,
// and the roller of radius 13 touches the 3.8 thick pad under it, whatever
// P2 and P3 choose.
TEST_F(ImpulseOnSystemTest, TheUndersideOfSystemEightLeansAtThePrintedAlpha) {
  const std::regex point(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})"),
      roller(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{26\}\})");
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      SCOPED_TRACE(::testing::Message() << "P2 " << p2 << " P3 " << p3);
      const std::string text = Variant({8, p2, p3, 1, 1, 1, 1}).main;
      ASSERT_NE(text.find("$\\alpha=\\pi/4$"), std::string::npos);
      // The keyed speeds need the pad free to slide, and the text says so.
      EXPECT_NE(text.find("Тонкая пластина под телом 1 невесома и скользит по нему свободно."),
                std::string::npos);
      std::smatch r;
      const auto [cx, cy, ex, ey] = UndersideOfSystemEight(text);
      ASSERT_NE(ex, cx);
      ASSERT_TRUE(std::regex_search(text, r, roller));
      const double fromWall = std::atan2(std::fabs(ex - cx), std::fabs(ey - cy));
      EXPECT_NEAR(fromWall * 180 / std::numbers::pi, 45, 1);
      double arc = 0;
      for (std::sregex_iterator i(text.begin(), text.end(), point), end; i != end; ++i) {
        const double x = std::stod((*i)[2]) - cx, y = std::stod((*i)[3]) - cy;
        if (std::fabs(std::hypot(x, y) - 10) < 0.05)
          arc = std::max(arc, std::atan2(std::fabs(x), std::fabs(y)) * 180 / std::numbers::pi);
      }
      EXPECT_NEAR(arc, 45, 1);
      // The roller's centre from the underside's line: its radius and the pad.
      const double rx = std::stod(r[1]) - cx, ry = std::stod(r[2]) - cy;
      const double len = std::hypot(ex - cx, ey - cy);
      EXPECT_NEAR(((ex - cx) * ry - (ey - cy) * rx) / len, -(13 + 3.8), 0.3);
    }
  }
}

// Body 1 rests on the pad over the roller, a contact that can only push: the
// impulse as drawn (its arrow) must leave the pad pushing body 1 up. Plank 3
// and the roller's centre move as the impulse-momentum equations give; body
// 1 follows the drawn face, and its own momentum leaves the pad's share.
TEST_F(ImpulseOnSystemTest, ThePadOfSystemEightPushesBodyOne) {
  const std::regex red(R"(\\Red\{\\put\(-?[\d.]+,-?[\d.]+\)\{\\thicklines\\vector\((-?\d+),(-?\d+)\))");
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p5 : {1, 6, 11, 16}) {
      for (int p7 : {1, 5}) {
        SCOPED_TRACE(::testing::Message() << "P2 " << p2 << " P5 " << p5 << " P7 " << p7);
        const std::string t = Variant({8, p2, 1, 1, p5, 1, p7}).main;
        std::smatch arrow;
        ASSERT_TRUE(std::regex_search(t, arrow, red));
        const double sx = std::stod(arrow[1]), sy = std::stod(arrow[2]);
        const Underside u = UndersideOfSystemEight(t);
        ASSERT_NE(u.x1, u.x0);
        const double k = (u.y1 - u.y0) / (u.x1 - u.x0);  // body 1 rises -k per roller shift
        const double m1 = NumberAfter(t, "$m_1="), m2 = NumberAfter(t, "$m_2="),
                     m3 = NumberAfter(t, "$m_3="), S = NumberAfter(t, " $S=");
        const bool onPlank = sy == 0;
        const Model m{2,
                      [=](const Q& q) {
                        return m3 * Sq(q[0]) / 2 + Disk(m2, q[1], q[1] - q[0]) +
                               m1 * Sq(k * q[1]) / 2;
                      },
                      [=](const Q& q) { return onPlank ? sx * q[0] : -sy * k * q[1]; },
                      [](int, const Q&) { return 0.0; }};
        const Q q = Solve(m, S);
        const double rise = -k * q[1];
        EXPECT_GT(m1 * rise - (onPlank ? 0 : sy * S), 0) << t;
      }
    }
  }
}

// Struck horizontally (P2 = 1), plank 3 is pushed: the arrow ends on the
// plank's face with the plank's body on the far side of that face from the
// arrow's tail (from the plank's left end pointing away it read as a pull),
// and the arrow and its label stay inside the picture's frame.
TEST_F(ImpulseOnSystemTest, TheImpulseOnPlankThreeEndsOnTheFaceItPushes) {
  const std::regex red(
      R"(\\Red\{\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\thicklines\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\})");
  const std::regex label(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(\\scriptsize \\Brown\{\$\\vec S\$\})\})");
  const std::regex frame(R"(\\begin\{picture\}\((-?[\d.]+),(-?[\d.]+)\)\((-?[\d.]+),(-?[\d.]+)\))");
  for (int p3 = 1; p3 <= 5; ++p3) {
    for (int p5 : {1, 16}) {
      SCOPED_TRACE(::testing::Message() << "P3 " << p3 << " P5 " << p5);
      const std::string t = Variant({8, 1, p3, 1, p5, 1, 1}).main;
      std::smatch a, f, l;
      ASSERT_TRUE(std::regex_search(t, a, red));
      ASSERT_TRUE(std::regex_search(t, f, frame));
      const double tx = std::stod(a[1]), ty = std::stod(a[2]), dx = std::stod(a[3]),
                   len = std::stod(a[5]);
      ASSERT_EQ(std::stod(a[4]), 0);
      const double tipX = tx + dx * len;
      // The face: a vertical step of a path through the tip, from the
      // floor (the lowest horizontal step) up; the plank's top and bottom
      // leave its ends on the side away from the tail.
      const auto points = PathPoints(t);
      double floor = 1e9;
      for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].first && points[i - 1].second.second == points[i].second.second)
          floor = std::min(floor, points[i].second.second);
      }
      bool face = false;
      int sides = 0;
      for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].first) continue;
        const auto [x0, y0] = points[i - 1].second;
        const auto [x1, y1] = points[i].second;
        if (std::fabs(x0 - tipX) < 0.05 && std::fabs(x1 - tipX) < 0.05 &&
            std::min(y0, y1) == floor && std::min(y0, y1) < ty && ty < std::max(y0, y1))
          face = true;
        const bool fromFace = std::fabs(x0 - tipX) < 0.05 || std::fabs(x1 - tipX) < 0.05;
        const double other = std::fabs(x0 - tipX) < 0.05 ? x1 : x0;
        if (y0 == y1 && fromFace && (other - tipX) * dx > 10) ++sides;
      }
      EXPECT_TRUE(face) << "tip at " << tipX << "," << ty;
      EXPECT_EQ(sides, 2);
      // Inside the frame: the tail, the tip and the label's box.
      const double fx0 = std::stod(f[3]), fx1 = fx0 + std::stod(f[1]);
      EXPECT_GE(std::min(tx, tipX), fx0);
      EXPECT_LE(std::max(tx, tipX), fx1);
      ASSERT_TRUE(std::regex_search(t, l, label));
      const PlaceBox b = ShapeOfPutText(l[3].str()).Moved(std::stod(l[1]), std::stod(l[2])).Bounds();
      EXPECT_GE(b.x0, fx0);
      EXPECT_LE(b.x1, fx1);
    }
  }
}

// Every body number's leader, read from the written picture, ends on the
// body's ink: a stroke (a plank's or block's side, a rod, the floor) or a
// wheel's rim. System 9's «2» stopped 7 units off its wheel.
TEST_F(ImpulseOnSystemTest, EveryLeaderEndsOnItsBody) {
  const std::regex numeral(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$(\d)\$\}\}\s*\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{ *(\d+)\})");
  auto toSegment = [](double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
  };
  for (int sys = 1; sys <= 11; ++sys)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3) {
        SCOPED_TRACE(::testing::Message() << "system " << sys << " P2 " << p2 << " P3 " << p3);
        const std::string t = Variant({sys, p2, p3, 1, 1, 1, 1}).main;
        const auto points = PathPoints(t);
        int leaders = 0;
        for (std::sregex_iterator m(t.begin(), t.end(), numeral), end; m != end; ++m, ++leaders) {
          const double lx = std::stod((*m)[1]), ly = std::stod((*m)[2]);
          double ax = std::stod((*m)[4]), ay = std::stod((*m)[5]);
          double bx = std::stod((*m)[6]), by = std::stod((*m)[7]);
          // The free end is the one away from the number.
          if (std::hypot(ax - lx, ay - ly) > std::hypot(bx - lx, by - ly)) std::swap(ax, bx), std::swap(ay, by);
          double nearest = 1e9;
          for (std::size_t i = 1; i < points.size(); ++i) {
            const auto [x0, y0] = points[i - 1].second;
            const auto [x1, y1] = points[i].second;
            if (!points[i].first || (x0 == ax && y0 == ay && x1 == bx && y1 == by)) continue;
            nearest = std::min(nearest, toSegment(bx, by, x0, y0, x1, y1));
          }
          // Inside a wheel or a block is on it too.
          for (std::sregex_iterator c(t.begin(), t.end(), circle); c != end; ++c) {
            const double r = std::stod((*c)[3]) / 2;
            const double off = std::hypot(bx - std::stod((*c)[1]), by - std::stod((*c)[2])) - r;
            if (r > 2) nearest = std::min(nearest, std::max(off, 0.0));
          }
          for (std::size_t at = t.find("\\OliveGreen{\\speh"); at != std::string::npos;
               at = t.find("\\OliveGreen{\\speh", at + 1)) {
            double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
            for (const auto& [lineTo, q] : PathPoints(t.substr(at, t.find("\\spe%", at) - at))) {
              x0 = std::min(x0, q.first), y0 = std::min(y0, q.second);
              x1 = std::max(x1, q.first), y1 = std::max(y1, q.second);
            }
            if (x0 <= bx && bx <= x1 && y0 <= by && by <= y1) nearest = 0;
          }
          EXPECT_LT(nearest, 0.6) << "«" << (*m)[3] << "» ends at " << bx << "," << by;
        }
        EXPECT_GE(leaders, 2);
      }
}

}  // namespace
