// Problems 8 (above level 1) and 11 of the "Динамика" tab: five-body chains.
// The levers are read from the drawn figure, the data from the text; the
// kinetic energy is built body by body from the velocities of the chain and
// checked against the written reduced masses, works, speed and coefficients.
#include "problems/dynamics/five_body_system.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "figures/solver.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class FiveBodyTest : public StateTest {};

constexpr double kG = 9.81;

// What the figure and the data boxes say about one variant, in cm and kg.
struct Chain {
  double LA = 0, LB = 0, LD = 0;  // C's radii carrying A, B (signed: B goes up when A goes down), D
  double e = 0, cD = 0;           // D: contact point to thread, to centre (signed alike)
  double rC = 0, RC = 0, iC = 0, rD = 0, RD = 0, iD = 0;
  double mA = 0, mB = 0, mC = 0, mD = 0, mE = 0, f = 0, delta = 0;
  bool incline = false, cart = false, cylinder = false;
};

Chain ReadChain(const std::string& main) {
  Chain c;
  c.rC = NumberAfter(main, "$r_c=");
  c.RC = NumberAfter(main, "$R_c=");
  c.iC = NumberAfter(main, "$i_c=");
  c.rD = NumberAfter(main, "$r_D=");
  c.RD = NumberAfter(main, "$R_D=");
  c.iD = NumberAfter(main, "$i_D=");
  c.mA = NumberAfter(main, "$m_A=");
  c.mB = NumberAfterOr(main, "$m_B=", 0);
  c.mC = NumberAfter(main, "$m_C=");
  c.mD = NumberAfter(main, "$m_D=");
  c.mE = NumberAfter(main, "$m_E=");
  c.f = NumberAfterOr(main, " $f=", 0);
  c.delta = NumberAfterOr(main, "$\\delta=", 0);
  c.incline = main.find("$60^\\circ$") != std::string::npos;
  c.cart = main.find("{\\usebox{\\telezka}}") != std::string::npos;
  c.cylinder = !c.cart && main.find("$E$") != std::string::npos;
  // A lever is the printed radius whose drawn rim it ends on (NaN when
  // it ends on none, which fails the answers read with it).
  const auto lever = [](double drawn, const std::vector<double>& rims, double r, double R) {
    const double a = std::fabs(drawn);
    double v = NAN;
    if (a < 0.05) v = 0;
    if (!rims.empty() && std::fabs(a - rims.back()) < 0.05) v = R;
    if (!rims.empty() && std::fabs(a - rims.front()) < 0.05) v = r;
    return drawn < 0 ? -v : v;
  };
  const std::vector<double> rimsC = RimsAbout(main, 25, 42);
  const auto radius = [&](double drawn) { return lever(drawn, rimsC, c.rC, c.RC); };
  const double ax = NumberMatching(main, R"(\\Blue\{\\mt\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})", 1),
               ay = NumberMatching(main, R"(\\Blue\{\\mt\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})", 2);
  c.LA = radius(std::hypot(ax - 25, ay - 42));
  const double bx = NumberMatching(main, R"(\\mt\{(-?[0-9.]+)\}\{42\}\\pp\{-?[0-9.]+\}\{-3\})");
  if (!std::isnan(bx)) c.LB = (bx > 25 ? 1 : -1) * radius(std::fabs(bx - 25));
  const double dy = NumberMatching(main, R"(\\mt\{25\}\{(-?[0-9.]+)\}\\pp\{90\})");
  c.LD = radius(std::fabs(dy - 42));
  // D: its centre (the axle's dot), the surface it rolls on, and the
  // thread's height, each on one of its drawn rims.
  const double yc = NumberMatching(main, R"(\\put\(90,(-?[0-9.]+)\)\{\\circle\{ ?1\}\})");
  if (std::isnan(c.iD)) c.iD = c.rD / std::sqrt(2.0);  // a homogeneous cylinder
  const double surface =
      c.cart ? NumberMatching(main, R"(\\put\(75,(-?[0-9.]+)\)\{\\usebox\{\\telezka)") + 14.5
             : NumberMatching(main, R"(\\put\(0,(-?[0-9.]+)\)\{\\usebox\{\\ochobahie)") -
                   (c.cylinder ? 0.5 : 0);  // problem 11's ground: half a unit under its place
  const std::vector<double> rimsD = RimsAbout(main, 90, yc);
  const auto real = [&](double drawn) { return lever(drawn, rimsD, c.rD, c.RD); };
  const double rho = real(yc - surface), t = real(dy - yc);
  c.cD = rho;
  c.e = rho + t;
  return c;
}

// Velocity of every body per unit speeds of the coordinates, with the mass
// (or moment of inertia) it carries: T = 1/2 sum mass (coef . qdot)^2.
struct Motion {
  double mass, c1, c2;
};

std::vector<Motion> ChainMotions(const Chain& c, bool twoDegrees) {
  // q1: A down (or, with the cylinder E, A relative to E); q2: E's centre
  // down, or the cart's shift in the direction of the thread's pull.
  std::vector<Motion> m;
  const double unitC = 1 / c.LA;  // C's turn per unit of C's thread at L_A
  // The speed of C's thread at L_A per unit of each coordinate.
  const double t1 = twoDegrees && c.cylinder ? 0 : 1, t2 = twoDegrees && c.cylinder ? 1 : 0;
  m.push_back({c.mA, 1, twoDegrees && c.cylinder ? 1.0 : 0.0});
  m.push_back({c.mB, t1 * c.LB / c.LA, t2 * c.LB / c.LA});
  m.push_back({c.mC * c.iC * c.iC, t1 * unitC, t2 * unitC});
  const double j = c.LD / c.LA;
  // D rolls on the ground, the cart (moving with q2) or the ground again.
  const double cart = twoDegrees && c.cart ? 1 : 0;
  // The thread pulls D's point at e above the contact point with the speed
  // j per unit of C's thread; the contact point moves with the cart.
  const double w1 = t1 * j / c.e, w2 = (t2 * j - cart) / c.e;  // D's angular speed
  m.push_back({c.mD, w1 * c.cD, cart + w2 * c.cD});            // D's centre
  m.push_back({c.mD * c.iD * c.iD, w1, w2});
  if (twoDegrees && c.cart) m.push_back({c.mE, 0, 1});
  if (twoDegrees && c.cylinder) {
    m.push_back({c.mE, 0, 1});
    m.push_back({c.mE / 2, 1, 0});  // E's spin, r_E² cancels with 1/r_E²
  }
  return m;
}

struct ProblemSample {
  int p1, p2, p3, p4, p5;
};

// Every P1 up to last with the given P2 (problem 11's E: cart up to 3,
// cylinder above) and the ends of the ranges of the others.
std::vector<ProblemSample> Samples(int last, std::initializer_list<int> p2s) {
  std::vector<ProblemSample> out;
  for (int p1 = 1; p1 <= last; ++p1) {
    for (int p2 : p2s) {
      for (int p3 : {1, 10}) {
        for (int p4 : {1, 6}) {
          for (int p5 : {2, 9}) out.push_back({p1, p2, p3, p4, p5});
        }
      }
    }
  }
  return out;
}

// Problem 8: 1/2 mu v^2 = sum A after A moved 1 m, the reduced masses and
// works built from the chain's velocities and forces.
TEST_F(FiveBodyTest, SpeedIsTheKineticEnergyTheorem) {
  int checked = 0;
  for (int level : {2, 6}) {
    DynamicsHead(8, level);
    for (const ProblemSample& s : Samples(60, {1, 3, 4, 6})) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " (" << s.p1 << "," << s.p2 << ","
                                        << s.p3 << "," << s.p4 << "," << s.p5 << ")");
      const DynWritten w = DynamicsVariant(8, {s.p1, s.p2, s.p3, s.p4, s.p5}, level);
      const Chain c = ReadChain(w.main);
      const std::vector<double> row = AnswerCells(w.ans);
      ASSERT_EQ(row.size(), 7u);
      double muB = 0, muC = 0, muD = 0;
      const std::vector<Motion> m = ChainMotions(c, false);
      muB = m[1].mass * m[1].c1 * m[1].c1;
      muC = m[2].mass * m[2].c1 * m[2].c1;
      muD = m[3].mass * m[3].c1 * m[3].c1 + m[4].mass * m[4].c1 * m[4].c1;
      const double mu = c.mA + muB + muC + muD;
      const double alpha = c.incline ? M_PI / 3 : M_PI / 2;
      const double AA = c.mA * kG * (std::sin(alpha) - c.f * std::cos(alpha));
      const double AB = -c.mB * kG * c.LB / c.LA;
      // Rolling friction: the moment N·delta over D's turn for 100 cm of A.
      const double AD = -c.mD * kG * 0.001 * c.delta * std::fabs(100 * m[4].c1);
      EXPECT_NEAR(row[0], muB, 6e-4);
      EXPECT_NEAR(row[1], muC, 6e-4);
      EXPECT_NEAR(row[2], muD, 6e-4);
      EXPECT_NEAR(row[3], AA, 6e-4);
      EXPECT_NEAR(row[4], AB, 6e-4);
      EXPECT_NEAR(row[5], AD, 6e-4);
      // v is written to 3 decimals.
      EXPECT_NEAR(0.5 * mu * row[6] * row[6], AA + AB + AD, 6e-4 * mu * row[6]);
      if (level > 2) {
        EXPECT_EQ(row[5], 0);
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 2 * 60 * 32);
}

// Problem 11: the coefficients are those of the chain's kinetic energy and
// potential, and a_A is what a direct solve of the two equations gives.
TEST_F(FiveBodyTest, AccelerationSolvesTheLagrangeEquations) {
  for (int level : {2, 7}) {
    // The statement names the coordinates the model below takes.
    const DynWritten head = DynamicsHead(11, level);
    EXPECT_NE(head.main.find("$q_1$ --- смещение груза $A$ вниз (при цилиндре $E$ --- "
                             "относительно его оси), $q_2$ --- смещение тележки $E$ влево или "
                             "оси цилиндра $E$ вниз."),
              std::string::npos);
    for (const ProblemSample& s : Samples(36, {1, 3, 4, 6})) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " (" << s.p1 << "," << s.p2 << ","
                                        << s.p3 << "," << s.p4 << "," << s.p5 << ")");
      const DynWritten w = DynamicsVariant(11, {s.p1, s.p2, s.p3, s.p4, s.p5}, level);
      const Chain c = ReadChain(w.main);
      ASSERT_NE(c.cart, c.cylinder);
      EXPECT_EQ(c.cylinder, s.p2 > 3);
      const std::vector<double> row = AnswerCells(w.ans);
      ASSERT_EQ(row.size(), 6u);
      double a11 = 0, a12 = 0, a22 = 0;
      for (const Motion& m : ChainMotions(c, true)) {
        a11 += m.mass * m.c1 * m.c1;
        a12 += m.mass * m.c1 * m.c2;
        a22 += m.mass * m.c2 * m.c2;
      }
      // Gravity's work per unit of each coordinate.
      const double Q1 = kG * (c.mA - (c.cylinder ? 0 : c.mB * c.LB / c.LA));
      const double Q2 = c.cylinder ? kG * (c.mA + c.mE - c.mB * c.LB / c.LA) : 0;
      EXPECT_NEAR(row[0], a11, 6e-4);
      // The cart's shift is stated leftwards, the way C's thread pulls it.
      EXPECT_NEAR(row[1], a12, 6e-4);
      EXPECT_NEAR(row[2], a22, 6e-4);
      EXPECT_NEAR(row[3], Q1, 6e-4);
      EXPECT_NEAR(row[4], Q2, 6e-4);
      SolverMatrix[1][1] = row[0], SolverMatrix[1][2] = row[1];
      SolverMatrix[2][1] = row[1], SolverMatrix[2][2] = row[2];
      SolverRhs[1][1] = row[3], SolverRhs[2][1] = row[4];
      SolveLinearSystem(2, 1);
      const double aA = c.cylinder ? SolverRhs[1][1] + SolverRhs[2][1] : SolverRhs[1][1];
      EXPECT_NEAR(row[5], aA, 1.5e-3);
      EXPECT_NEAR(MotionAccel, aA, 1e-3);
    }
  }
}

// Each stepped wheel is drawn in the ratio of its printed radii, and C and
// D at one scale, over every P2, P3, P4 that fix them (P1 cycling through
// the arrangements, D a stepped block or a cylinder), and its threads end on
// the rims the levers name (read by ReadChain above).
TEST_F(FiveBodyTest, WheelsDrawnInTheirPrintedRatio) {
  for (const int index : {8, 11}) {
    DynamicsHead(index, 2);
    int k = 0;
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        for (int p4 = 1; p4 <= 7; ++p4) {
          const int p1 = 1 + k++ % (index == 8 ? 60 : 36);
          SCOPED_TRACE(::testing::Message()
                       << index << " (" << p1 << "," << p2 << "," << p3 << "," << p4 << ")");
          const std::string main = DynamicsVariant(index, {p1, p2, p3, p4, 5}, 2).main;
          const Chain c = ReadChain(main);
          const std::vector<double> rimsC = RimsAbout(main, 25, 42);
          ASSERT_EQ(rimsC.size(), 2u);
          EXPECT_NEAR(rimsC[0] / rimsC[1], c.rC / c.RC, 0.01 * c.rC / c.RC);
          const double yc = NumberMatching(main, R"(\\put\(90,(-?[0-9.]+)\)\{\\circle\{ ?1\}\})");
          const std::vector<double> rimsD = RimsAbout(main, 90, yc);
          if (std::isnan(c.RD)) {
            EXPECT_EQ(rimsD.size(), 1u);
          } else {
            ASSERT_EQ(rimsD.size(), 2u);
            EXPECT_NEAR(rimsD[0] / rimsD[1], c.rD / c.RD, 0.01 * c.rD / c.RD);
          }
          ASSERT_FALSE(rimsD.empty());
          const double printed = c.RC / (std::isnan(c.RD) ? c.rD : c.RD);
          EXPECT_NEAR(rimsC[1] / rimsD.back(), printed, 0.02 * printed);
          EXPECT_FALSE(std::isnan(c.LA + c.LB + c.LD + c.e + c.cD));
        }
      }
    }
  }
}

// The support of C's axle, as the macro file draws it about the axle: its
// turn (local to picture: x' = a x + b y, y' = c x + d y), its two legs and
// its ground from the ground line to the hatching's far edge, in local terms.
struct AxleSupport {
  const char* box;
  double a, b, c, d;
  statics_test::Extent ground;
};
const AxleSupport kAxleSupports[] = {
    {"hing", 1, 0, 0, 1, {-8, -10.5, 8, -8.5}},
    {"ulshorthing", -0.7071, 0.7071, -0.7071, -0.7071, {-5, -10.5, 5, -8.5}},
};

// Whether the segments pq and uv come within gap of each other.
bool SegmentsNear(eqcheck::Vec2 p, eqcheck::Vec2 q, eqcheck::Vec2 u, eqcheck::Vec2 v, double gap) {
  const auto side = [](eqcheck::Vec2 a, eqcheck::Vec2 b, eqcheck::Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  if (side(p, q, u) * side(p, q, v) < 0 && side(u, v, p) * side(u, v, q) < 0) return true;
  using statics_test::DistanceToSegment;
  return std::min({DistanceToSegment(p, u, v), DistanceToSegment(q, u, v), DistanceToSegment(u, p, q),
                   DistanceToSegment(v, p, q)}) < gap;
}

// No thread, load or incline runs through the support of C's axle, its legs
// or its hatched ground, over every arrangement of C (A, B and D on either
// radius, B on either side, A on the incline, the cylinder E) at the radii
// that P2, P3 and P4 draw, down to C's inner rim 5 units from the axle.
TEST_F(FiveBodyTest, ThreadsClearOfTheAxleSupport) {
  const std::regex axle(R"(\\put\(25,42\)\{\\usebox\{\\([a-zA-Z]+)\}\})");
  for (const int index : {8, 11}) {
    const std::string head = DynamicsHead(index, 2).main;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(head, m, axle));
    const AxleSupport* support = nullptr;
    for (const AxleSupport& s : kAxleSupports) {
      if (m[1] == s.box) support = &s;
    }
    ASSERT_NE(support, nullptr) << m[1];
    const auto local = [&](eqcheck::Vec2 w) {
      const double dx = w.x - 25, dy = w.y - 42;
      return eqcheck::Vec2{support->a * dx + support->c * dy, support->b * dx + support->d * dy};
    };
    // One P1 of each arrangement of C, D's arrangement turning with them.
    for (int g = 0; g < (index == 8 ? 10 : 6); ++g) {
      for (int p2 = 1; p2 <= 6; ++p2) {
        for (int p3 = 1; p3 <= 10; ++p3) {
          for (int p4 = 1; p4 <= 7; ++p4) {
            const int p1 = 6 * g + 1 + (p2 + p3 + p4) % 6;
            SCOPED_TRACE(::testing::Message()
                         << index << " (" << p1 << "," << p2 << "," << p3 << "," << p4 << ")");
            const std::string main = DynamicsVariant(index, {p1, p2, p3, p4, 5}, 2).main;
            for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
              const eqcheck::Vec2 u = local(s.from), v = local(s.to);
              ASSERT_FALSE(statics_test::Crosses(support->ground, u, v, -1))
                  << "ground (" << s.from.x << "," << s.from.y << ")-(" << s.to.x << "," << s.to.y << ")";
              for (const double side : {-1.0, 1.0}) {
                ASSERT_FALSE(SegmentsNear(u, v, {side * 0.64, -1.36}, {side * 4, -8.5}, 0.5))
                    << "leg (" << s.from.x << "," << s.from.y << ")-(" << s.to.x << "," << s.to.y << ")";
              }
            }
          }
        }
      }
    }
  }
}

TEST_F(FiveBodyTest, PinnedChains) {
  struct Case {
    int index, level;
    VariantParams p;
    std::vector<const char*> has, hasNot;
  };
  const Case cases[] = {
      // P1 of 37..48: C arranged as for 31..36 and 25..30; r_C/R_C = 12/26
      // drawn 8.67/18.78, at the scale D's R_D = 18 sets (13 units).
      {8, 2, {37, 1, 1, 1, 1}, {"\\Blue{\\mt{16.33}{42}", "$m_B="}, {"$60^\\circ$"}},
      {8, 2, {43, 1, 1, 1, 1}, {"\\Blue{\\mt{6.22}{42}", "\\mt{33.67}{42}\\pp{33.67}{-3}"}, {}},
      // P1 of 49..60: the load slides on a 60 degree incline, there is no B.
      {8, 2, {49, 1, 1, 4, 1}, {"$60^\\circ$", " $f=0.4$,\\\\", "$\\delta="}, {"$m_B$"}},
      {8, 5, {60, 1, 1, 4, 1}, {"$60^\\circ$"}, {"$m_B$", "$\\delta$", "с  коэффициентом"}},
      {11, 2, {2, 3, 1, 1, 1}, {"{\\usebox{\\telezka}}", "$m_E= 1"}, {"{\\circle{16}}"}},
      {11, 2, {2, 4, 1, 1, 1}, {"{\\circle{16}}", "$E$"}, {"{\\usebox{\\telezka}}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " P1=" << c.p.p1 << " P2=" << c.p.p2);
    std::string text = DynamicsHead(c.index, c.level).main;
    text += DynamicsVariant(c.index, c.p, c.level).main;
    for (const char* s : c.has) EXPECT_NE(text.find(s), std::string::npos) << s;
    for (const char* s : c.hasNot) EXPECT_EQ(text.find(s), std::string::npos) << s;
    EXPECT_EQ(PictureStrays(text), std::vector<std::string>{});
  }
  // Above level 2 problem 8 still has its header and a full row.
  const DynWritten head = DynamicsHead(8, 9);
  EXPECT_NE(head.ans.find("\\mc{$A_D$}&\\mc{$v$}"), std::string::npos);
  EXPECT_EQ(AnswerCells(DynamicsVariant(8, {1, 1, 1, 1, 1}, 9).ans).size(), 7u);
}

TEST_F(FiveBodyTest, EveryLevelMakesSoundSets) {
  ExpectEverySetSound(7, {8, 11}, [](const WholeSet& set) {
    // Problem 8 at level 1 is another generator, whose prepared figures
    // reach past the sizes their pictures declare.
    if (set.problem == 8 && set.level == 1) return;
    EXPECT_EQ(PictureStrays(TexFile.Text()), std::vector<std::string>{});
  });
}

}  // namespace
