// Problems 4 (above level 1), 9 and 10 of the "Динамика" tab: the mechanism
// on a prism. The test reads the mechanism off the drawn figure (the faces
// from the threads' directions, the thread radii from where they leave the
// turning body, the rolling body's lever from its drawn contact point), the
// data from the text, and checks the centre of mass, the kinetic-energy
// theorem and the Lagrange equations built body by body from the velocities.
#include "problems/dynamics/prism_mechanism.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/picture_ink.h"
#include "figures/solver.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class PrismMechanismTest : public StateTest {};

constexpr double kG = 9.81;
constexpr double kRad = M_PI / 180;

// The answer cells of a row, with the dollars of problem 10's cells dropped.
std::vector<double> Cells(std::string row) {
  std::erase(row, '$');
  return AnswerCells(row);
}

// The mechanism as drawn, in the figure's units (the turning body's axis at
// the origin), and as stated, in cm and kg.
struct Mechanism {
  double alpha = 0, beta = 0;             // degrees; alpha -90: the load hangs
  double A = 0, B = 0, C = 0;             // drawn: load's and roller's thread radii, roller's lever
  double rollRadius = 0, turnRadius = 0;  // drawn outer radii
  bool blockRolls = false;                // block 2 rolls (cylinder 3 turns)
  double k = 0;                           // cm per drawn unit
  double R = 0, r = 0, R3 = 0, i = 0;
  double m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0, R5 = 0, F = 0, f = 0, delta = 0, S1 = 0;

  double mRoll() const { return blockRolls ? m2 : m3; }
  double mTurn() const { return blockRolls ? m3 : m2; }
  double rhoRoll() const { return blockRolls ? i : R3 / std::sqrt(2.0); }
  double rhoTurn() const { return blockRolls ? R3 / std::sqrt(2.0) : i; }
  // The roller's centre moves kappa when the load moves 1: the turning body
  // turns 1/A, winds B/A of the roller's thread, whose point C above the
  // contact point carries the centre at rollRadius above it.
  double kappa() const { return B / A * rollRadius / C; }
  // The roller's angular speed per unit speed of the load, 1/cm.
  double spin() const { return kappa() / (rollRadius * k); }
};

double Num(const std::smatch& m, int g) { return std::stod(m[g]); }

Mechanism ReadMechanism(const std::string& t, int problem) {
  Mechanism x;
  // The two threads: the load's, then the roller's, from the turning body
  // (whose radii are at most 14); problem 10's cylinders hang on forks
  // drawn as thin, from under the base.
  static const std::regex thread(
      R"(linewidth0\.4pt\}%\n\\mt\{(-?[0-9.]+)\}\{(-?[0-9.]+)\}\\pp\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})");
  std::vector<std::smatch> threads;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), thread); it != std::sregex_iterator();
       ++it) {
    if (std::hypot(Num(*it, 1), Num(*it, 2)) < 16) threads.push_back(*it);
  }
  EXPECT_EQ(threads.size(), 2u);
  if (threads.size() != 2) return x;
  const double lx = Num(threads[0], 1), ly = Num(threads[0], 2);
  const double rx = Num(threads[1], 1), ry = Num(threads[1], 2);
  x.A = std::round(std::hypot(lx, ly));
  x.B = std::round(std::hypot(rx, ry));
  // The load's thread runs down its face away from the apex; the roller's
  // down the other face.
  x.alpha = -std::round(std::atan2(-(Num(threads[0], 4) - ly), -(Num(threads[0], 3) - lx)) / kRad);
  x.beta = std::round(std::atan2(-(Num(threads[1], 4) - ry), Num(threads[1], 3) - rx) / kRad);
  // The roller: its circles and its label, after its thread.
  static const std::regex roller(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ ?([0-9]+)\}\}(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ ?([0-9]+)\}\})?)");
  const std::string after = t.substr(threads[1].position() + threads[1].length());
  std::smatch m;
  EXPECT_TRUE(std::regex_search(after, m, roller));
  const double cx = Num(m, 1), cy = Num(m, 2);
  x.rollRadius = Num(m, 3) / 2;
  x.blockRolls = m[4].matched;
  const double b = x.beta * kRad;
  const double nx = std::sin(b), ny = std::cos(b);
  x.C = std::round((rx * nx + ry * ny) - (cx * nx + cy * ny) + x.rollRadius);
  static const std::regex turning(R"(\\put\(0,0\)\{\\circle\{ ?([0-9]+)\}\})");
  EXPECT_TRUE(std::regex_search(t, m, turning));
  x.turnRadius = Num(m, 1) / 2;

  if (problem == 10) {
    x.R = NumberAfter(t, "$R_2="), x.r = NumberAfter(t, "$r_2="), x.R3 = NumberAfter(t, "$R_3=");
    x.i = NumberAfter(t, "$i_2="), x.R5 = NumberAfter(t, "$R_5=");
    x.m1 = NumberAfter(t, "$m_1="), x.m2 = NumberAfter(t, "$m_2="), x.m3 = NumberAfter(t, "$m_3=");
    x.m4 = NumberAfter(t, "$m_4="), x.m5 = NumberAfter(t, "$m_5=");
    const double arrow = t.find("\\thicklines\\vector(-1,0)") != std::string::npos ? -1 : 1;
    x.F = arrow * NumberAfter(t, "$F=");
  } else {
    x.R = NumberAfter(t, "$R="), x.r = NumberAfter(t, "$r="), x.R3 = NumberAfter(t, "$R_3=");
    x.m1 = NumberAfter(t, "$m_1="), x.m2 = NumberAfter(t, "$m_2="),
    x.m3 = NumberAfter(t, "$m_3=");
    x.m4 = NumberAfter(t, "$m_4=");
    x.i = NumberAfter(t, " $i=");
    x.f = NumberAfterOr(t, " $f=", 0);
    x.delta = NumberAfterOr(t, "$\\delta=", 0);
    x.S1 = NumberAfter(t, "$S_1=");
  }
  x.k = (x.blockRolls ? x.R3 : x.R) / x.turnRadius;
  return x;
}

struct Sample {
  int p1, p2, p3, p4, p5, p6, p7;
};

// Problem 4: the load moves 1 m left (down) along its face, the roller
// kappa up its face, the turning body stays; the prism moves so that the
// centre of mass stays: M·D = m1·cos(alpha) + m_roll·kappa·cos(beta).
TEST_F(PrismMechanismTest, PrismShiftKeepsTheCentreOfMass) {
  DynamicsHead(4, 5);
  int heavy = 0;
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p6 : {1, 20, 64}) {
            for (int p7 : {1, 32}) {
              SCOPED_TRACE(::testing::Message() << "(" << p1 << "," << p2 << "," << p3 << "," << p4
                                                << ",1," << p6 << "," << p7 << ")");
              const DynWritten w = DynamicsVariant(4, {p1, p2, p3, p4, 1, p6, p7}, 5);
              const Mechanism x = ReadMechanism(w.main, 4);
              const double M = x.m1 + x.m2 + x.m3 + x.m4;
              const double moved =
                  x.m1 * std::cos(x.alpha * kRad) + x.mRoll() * x.kappa() * std::cos(x.beta * kRad);
              const std::vector<double> row = Cells(w.ans.substr(0, w.ans.rfind('$') + 1));
              ASSERT_EQ(row.size(), 1u);
              // How far and where: the figure's load and roller move left.
              EXPECT_NEAR(row[0], 100 * std::fabs(moved) / M, 6e-4);
              EXPECT_TRUE(w.ans.ends_with(moved > 0 ? "$ вправо" : "$ влево")) << w.ans;
              EXPECT_GT(x.m4, 0);
              if (M != p6 + 40) {
                EXPECT_EQ(x.m4, 90);
                ++heavy;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(heavy, 0);
}

// The works of problem 9 over S1 in the direction dir (+1: the load down its
// face): gravity, the load's sliding friction, the roller's rolling friction
// (delta in mm, moment N·delta over the roller's turn).
double Works(const Mechanism& x, double dir, double m1, double* A1, double* ARoll) {
  const double a = x.alpha * kRad, b = x.beta * kRad;
  *A1 = m1 * kG * x.S1 * (dir * -std::sin(a) - x.f * std::cos(a));
  *ARoll = -dir * x.mRoll() * kG * x.kappa() * x.S1 * std::sin(b) -
           x.mRoll() * kG * std::cos(b) * 0.001 * x.delta * (x.spin() * 100 * x.S1);
  return *A1 + *ARoll;
}

// Problem 9: the reduced masses from the bodies' speeds, the works, and
// 1/2 mu v^2 = sum A; a doubled load only where neither way moves it.
TEST_F(PrismMechanismTest, SpeedIsTheKineticEnergyTheorem) {
  int doubled = 0, reversed = 0, balanced = 0;
  for (int level : {1, 6}) {
    DynamicsHead(9, level);
    for (int p1 = 1; p1 <= 3; ++p1) {
      for (int p2 = 1; p2 <= 3; ++p2) {
        for (int p3 = 1; p3 <= 2; ++p3) {
          for (int p4 = 1; p4 <= 4; ++p4) {
            for (int p5 = 1; p5 <= 5; ++p5) {
              for (int p7 : {1, 4, 7, 10}) {
                SCOPED_TRACE(::testing::Message()
                             << "level " << level << " (" << p1 << "," << p2 << "," << p3 << ","
                             << p4 << "," << p5 << ",1," << p7 << ")");
                const DynWritten w = DynamicsVariant(9, {p1, p2, p3, p4, p5, 1, p7}, level);
                const Mechanism x = ReadMechanism(w.main, 9);
                if (level == 1 || x.alpha == -90) {
                  EXPECT_EQ(w.main.find(" $f="), std::string::npos);
                }
                double A1 = 0, AR = 0;
                double dir = 1, sum = Works(x, 1, x.m1, &A1, &AR);
                if (sum < 0) dir = -1, sum = Works(x, -1, x.m1, &A1, &AR);
                ASSERT_GT(sum, 0);
                reversed += dir < 0;
                // The load as first given moves the mechanism neither way
                // (or, without friction, balances the roller).
                const double given = 3 * (p1 + p3);
                if (x.m1 != given) {
                  EXPECT_EQ(x.m1, 2 * given);
                  double a = 0, r = 0;
                  EXPECT_LT(Works(x, 1, given, &a, &r), 1e-9);
                  EXPECT_LT(Works(x, -1, given, &a, &r), 1e-9);
                  ++doubled;
                  balanced += level == 1;
                }
                const double muTurn = x.mTurn() * std::pow(x.rhoTurn() / (x.A * x.k), 2);
                const double muRoll =
                    x.mRoll() * (std::pow(x.kappa(), 2) + std::pow(x.rhoRoll() * x.spin(), 2));
                const double mu = x.m1 + muTurn + muRoll;
                const std::vector<double> row = Cells(w.ans);
                ASSERT_EQ(row.size(), 9u);
                EXPECT_EQ(row[0], x.m1);
                EXPECT_NEAR(row[1], x.blockRolls ? muRoll : muTurn, 6e-4);
                EXPECT_NEAR(row[2], x.blockRolls ? muTurn : muRoll, 6e-4);
                EXPECT_NEAR(row[3], A1, 6e-4);
                EXPECT_NEAR(row[4], x.blockRolls ? AR : 0, 6e-4);
                EXPECT_NEAR(row[5], x.blockRolls ? 0 : AR, 6e-4);
                EXPECT_NEAR(row[6], sum, 6e-4);
                EXPECT_NEAR(row[7], mu, 6e-4);
                EXPECT_NEAR(0.5 * mu * row[8] * row[8], sum, 6e-4 * mu * row[8] + 1e-6);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(doubled, 0);
  EXPECT_GT(reversed, 0);
  EXPECT_GT(balanced, 0);
}

// Problem 10: q1 the prism's shift to the right (the x of the figure), q2
// the load's along its face. The coefficients are those of the kinetic
// energy summed over the bodies, Q2 is gravity's, and the written
// acceleration solves both equations.
TEST_F(PrismMechanismTest, AccelerationSolvesTheLagrangeEquations) {
  const std::string head = DynamicsHead(10, 4).main;
  bool metBalanced = false;  // the grid holds a variant with Q2 = 0
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            for (int p7 : {1, 6, 12}) {
              SCOPED_TRACE(::testing::Message() << "(" << p1 << "," << p2 << "," << p3 << "," << p4
                                                << "," << p5 << ",1," << p7 << ")");
              const DynWritten w = DynamicsVariant(10, {p1, p2, p3, p4, p5, 1, p7}, 4);
              const Mechanism x = ReadMechanism(w.main, 10);
              const double a = x.alpha * kRad, b = x.beta * kRad, kap = x.kappa();
              // Gravity's generalized force on q2 taken down the load's face;
              // the coordinate runs the way gravity drives it.
              double Q2 = kG * (x.m1 * -std::sin(a) - x.mRoll() * kap * std::sin(b));
              // Balanced, the head's rule takes it down the face.
              const bool balanced = std::fabs(Q2) < 1e-6;
              metBalanced |= balanced;
              if (balanced) {
                EXPECT_NE(head.find("при $Q_2=0$ --- в сторону опускания груза"),
                          std::string::npos);
              }
              const double d = Q2 < 0 && !balanced ? -1 : 1;
              Q2 *= d;
              // Velocity (x, y) and spin per unit q1' and q2', with masses
              // and moments of inertia.
              struct Part {
                double mass, vx1, vx2, vy2, inertia, w1, w2;
              };
              const double rT = x.A * x.k, RR = x.rollRadius * x.k;
              const Part parts[] = {
                  {x.m4, 1, 0, 0, 0, 0, 0},
                  {x.mTurn(), 1, 0, 0, x.mTurn() * std::pow(x.rhoTurn(), 2), 0, d / rT},
                  {x.m1, 1, -d * std::cos(a), d * std::sin(a), 0, 0, 0},
                  {x.mRoll(), 1, -d * kap * std::cos(b), d * kap * std::sin(b),
                   x.mRoll() * std::pow(x.rhoRoll(), 2), 0, d * kap / RR},
                  // Two cylinders 5 roll under the prism.
                  {2 * x.m5, 1, 0, 0, 2 * x.m5 * x.R5 * x.R5 / 2, 1 / x.R5, 0},
              };
              double a11 = 0, a12 = 0, a22 = 0;
              for (const Part& p : parts) {
                a11 += p.mass + p.inertia * p.w1 * p.w1;
                a12 += p.mass * p.vx2 + p.inertia * p.w1 * p.w2;
                a22 += p.mass * (p.vx2 * p.vx2 + p.vy2 * p.vy2) + p.inertia * p.w2 * p.w2;
              }
              const std::vector<double> row = Cells(w.ans);
              ASSERT_EQ(row.size(), 6u);
              EXPECT_NEAR(row[0], a11, 6e-4);
              EXPECT_NEAR(row[1], a12, 6e-4);
              EXPECT_NEAR(row[2], a22, 6e-4);
              EXPECT_NEAR(row[3], x.F, 6e-4);
              EXPECT_NEAR(row[4], Q2, 6e-4);
              EXPECT_GT(a11 * a22 - a12 * a12, 0);
              // The written acceleration with the q2'' of the second equation
              // satisfies the first.
              const double q2 = (row[4] - row[1] * row[5]) / row[2];
              EXPECT_NEAR(row[0] * row[5] + row[1] * q2, row[3],
                          6e-4 * (row[0] + row[1] * row[1] / row[2]) + 2e-3);
              SolverMatrix[1][1] = a11, SolverMatrix[1][2] = a12;
              SolverMatrix[2][1] = a12, SolverMatrix[2][2] = a22;
              SolverRhs[1][1] = x.F, SolverRhs[2][1] = Q2;
              SolveLinearSystem(2, 1);
              EXPECT_NEAR(row[5], SolverRhs[1][1], 6e-4);
            }
          }
        }
      }
    }
  }
  EXPECT_TRUE(metBalanced);
}

TEST_F(PrismMechanismTest, PinnedVariants) {
  DynamicsHead(4, 3);
  // P2 = 4 is stored as 3; 5 and 6 draw the mechanism of 3 as well.
  const std::string three = DynamicsVariant(4, {1, 3, 1, 2, 1, 5, 5}, 3).main;
  DynamicsVariant(4, {1, 4, 1, 2, 1, 5, 5}, 3);
  EXPECT_EQ(VariantParam2, 3);
  EXPECT_EQ(DynamicsVariant(4, {1, 6, 1, 2, 1, 5, 5}, 3).main, three);
  EXPECT_EQ(VariantParam2, 6);
  // P1 = 1, P4 = 4: the load hangs; P1 = 3, P4 = 1 hangs it with beta 15.
  EXPECT_EQ(ReadMechanism(DynamicsVariant(4, {1, 1, 1, 4, 1, 5, 5}, 3).main, 4).alpha, -90);
  const Mechanism hung = ReadMechanism(DynamicsVariant(4, {3, 2, 1, 1, 1, 5, 5}, 3).main, 4);
  EXPECT_EQ(hung.alpha, -90);
  EXPECT_EQ(hung.beta, 15);
  // P1 = 3 and P3 = 1: beta 30 whatever alpha.
  EXPECT_EQ(ReadMechanism(DynamicsVariant(4, {3, 2, 1, 3, 1, 5, 5}, 3).main, 4).beta, 30);
  // m1 + m2 + m3 = 15 + 6 + 47 is more than P6 + 40: m4 is 90. Alpha -30,
  // beta 60, the roller's centre moves R3·B/(A·C·k) = 24·8/(12·12·4) = 1/3 of
  // the load: 100·(15·cos 30° + 47/3·cos 60°)/158 cm.
  const DynWritten heavy = DynamicsVariant(4, {3, 2, 2, 3, 1, 10, 32}, 3);
  EXPECT_NE(heavy.main.find("$m_4=90$~кг.\\par}"), std::string::npos);
  EXPECT_EQ(heavy.ans, " 1& $  13.180$ вправо");

  // Problem 9: one doubling of m1 = 6 at (1, 2, 1, 2, 2, ·, 7) above level 1.
  const PrismMechanism m = MakePrismMechanism(9, 2, 1, 2, 1, 2, 2, 7);
  EXPECT_EQ(SolvePrismEnergy(m).doublings, 1);
  // At level 1, (2, 1, 2, 3, ·, ·, 1): m1 = 12 down a 45° face against block
  // 2 (6 kg) climbing a 45° face twice as far, at rest; doubled, 24 kg moves it.
  const PrismEnergy rest = SolvePrismEnergy(MakePrismMechanism(9, 1, 2, 1, 2, 3, 1, 1));
  EXPECT_EQ(rest.m1, 24);
  EXPECT_GT(rest.v, 0);
  DynamicsHead(9, 2);
  EXPECT_NE(DynamicsVariant(9, {1, 2, 1, 2, 2, 1, 7}, 2).main.find("$m_1=12$~кг,}"),
            std::string::npos);
  // Problem 10 with P5 = 2 or 4: the force points left, the text shows |F|.
  DynamicsHead(10, 2);
  for (int p5 : {2, 4}) {
    const DynWritten w = DynamicsVariant(10, {1, 1, 1, 1, p5, 1, 3}, 2);
    EXPECT_NE(w.main.find("\\thicklines\\vector(-1,0){17}"), std::string::npos);
    EXPECT_NE(w.main.find("$F=18$~Н.}"), std::string::npos);
    EXPECT_EQ(Cells(w.ans)[3], -18);
  }
}

// The prism's number «4» stands in the prism (a horizontal line through it
// meets the prism's drawn sides, or the turning body that hides its apex,
// on both hands, and one up meets them above) and out of every round
// body: in cylinder 3, by its axle, it read as the cylinder's.
TEST_F(PrismMechanismTest, PrismNumberStandsInThePrism) {
  const std::regex number(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(\\scriptsize \\[A-Za-z]+\{\$4\$\})\})");
  const std::regex step(R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  for (int level : {1, 7}) {
    DynamicsHead(10, level);
    for (int p1 = 1; p1 <= 4; ++p1) {
      for (int p2 = 1; p2 <= 3; ++p2) {
        for (int p3 = 1; p3 <= 2; ++p3) {
          for (int p4 = 1; p4 <= 4; ++p4) {
            for (int p5 = 1; p5 <= 5; ++p5) {
              for (const auto& [p6, p7] : {std::pair{1, 1}, {8, 12}}) {
                SCOPED_TRACE(::testing::Message() << "L" << level << " (" << p1 << "," << p2 << ","
                                                  << p3 << "," << p4 << "," << p5 << "," << p6
                                                  << "," << p7 << ")");
                const std::string t = DynamicsVariant(10, {p1, p2, p3, p4, p5, p6, p7}, level).main;
                std::smatch m;
                ASSERT_TRUE(std::regex_search(t, m, number));
                const PlaceBox b =
                    ShapeOfPutText(m[3].str()).Moved(std::stod(m[1]), std::stod(m[2])).Bounds();
                const std::vector<DrawnCircle> circles = DrawnCircles(t);
                ASSERT_FALSE(circles.empty());
                for (const DrawnCircle& c : circles) {
                  const double nx = std::clamp(c.x, b.x0, b.x1), ny = std::clamp(c.y, b.y0, b.y1);
                  EXPECT_GT(std::hypot(c.x - nx, c.y - ny), c.r) << "in the circle at " << c.x << "," << c.y;
                }
                // The prism's sides: the steps of its brown path.
                const std::size_t from = t.find("\\Brown{\\mt");
                ASSERT_NE(from, std::string::npos);
                std::size_t to = from + 7;
                for (int depth = 1; to < t.size() && depth > 0; ++to) depth += t[to] == '{' ? 1 : t[to] == '}' ? -1 : 0;
                const std::string path = t.substr(from, to - from);
                const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
                DrawnCircle turning;  // the turning body, about the axis at the apex
                for (const DrawnCircle& c : circles) {
                  if (c.x == 0 && c.y == 0 && c.r > turning.r) turning = c;
                }
                ASSERT_GT(turning.r, 0);
                const bool acrossDisk = std::fabs(cy) < turning.r;
                bool left = acrossDisk && cx > 0, right = acrossDisk && cx < 0,
                     up = std::fabs(cx) < turning.r && cy < 0;
                for (std::sregex_iterator it(path.begin(), path.end(), step), end; it != end; ++it) {
                  const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]),
                               x1 = std::stod((*it)[3]), y1 = std::stod((*it)[4]);
                  if ((y0 > cy) != (y1 > cy)) {
                    const double x = x0 + (cy - y0) / (y1 - y0) * (x1 - x0);
                    (x < cx ? left : right) = true;
                  }
                  if ((x0 > cx) != (x1 > cx) && y0 + (cx - x0) / (x1 - x0) * (y1 - y0) > cy) up = true;
                }
                EXPECT_TRUE(left && right && up) << m[0];
              }
            }
          }
        }
      }
    }
  }
}

// Problem 10's cylinders 5 are drawn at the scale of the bodies above them
// (the printed radius against the turning body's), side by side, apart.
TEST_F(PrismMechanismTest, CylindersUnderThePrismAsPrinted) {
  DynamicsHead(10, 2);
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p4 = 1; p4 <= 4; ++p4) {
        for (int p3 = 1; p3 <= 2; ++p3) {
          SCOPED_TRACE(::testing::Message()
                       << "(" << p1 << "," << p2 << "," << p3 << "," << p4 << ")");
          const std::string t = DynamicsVariant(10, {p1, p2, p3, p4, 1, 1, 3}, 2).main;
          const Mechanism x = ReadMechanism(t, 10);
          std::vector<DrawnCircle> rims;
          for (const DrawnCircle& c : DrawnCircles(t)) {
            if (c.r > 1) rims.push_back(c);
          }
          std::sort(rims.begin(), rims.end(),
                    [](const DrawnCircle& a, const DrawnCircle& b) { return a.y < b.y; });
          ASSERT_GE(rims.size(), 3u);
          EXPECT_EQ(rims[0].y, rims[1].y);
          EXPECT_LT(rims[1].y, rims[2].y);
          for (int w : {0, 1}) EXPECT_NEAR(rims[w].r * x.k / x.R5, 1, 0.05) << "R_5 = " << x.R5;
          EXPECT_GT(std::fabs(rims[0].x - rims[1].x), rims[0].r + rims[1].r);
        }
      }
    }
  }
}

// Within the bounds one doubling of the load always suffices; data for which
// no load moves the mechanism (a level face with friction, a level roller)
// stop with a run error that names them.
TEST_F(PrismMechanismTest, LoadDoublingIsBounded) {
  int most = 0;
  for (int level : {1, 2}) {
    for (int p1 = 1; p1 <= 3; ++p1) {
      for (int p2 = 1; p2 <= 3; ++p2) {
        for (int p3 = 1; p3 <= 2; ++p3) {
          for (int p4 = 1; p4 <= 4; ++p4) {
            for (int p5 = 1; p5 <= 5; ++p5) {
              for (int p7 = 1; p7 <= 10; ++p7) {
                const PrismMechanism m = MakePrismMechanism(9, level, p1, p2, p3, p4, p5, p7);
                most = std::max(most, SolvePrismEnergy(m).doublings);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(most, 1);
  PrismMechanism m = MakePrismMechanism(9, 2, 1, 1, 1, 1, 5, 1);
  m.alpha = 0, m.beta = 0, m.f = 0.5;
  try {
    SolvePrismEnergy(m);
    ADD_FAILURE() << "no run error";
  } catch (const RunError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("f = 0.5"), std::string::npos) << what;
    EXPECT_NE(what.find("Груз массой 6 кг"), std::string::npos) << what;
  }
}

TEST_F(PrismMechanismTest, EveryLevelMakesSoundSets) {
  ExpectEverySetSound(7, {4, 9, 10}, [](const WholeSet&) {
    EXPECT_EQ(PictureStrays(TexFile.Text()), std::vector<std::string>{});
  });
}

}  // namespace
