// Problem 7 of the "Динамика" tab: a four-body mechanism with a spring, one
// parameter unknown. The test reads the data and the question from the text
// and the levers of C and D from the drawn figure, builds the kinetic energy
// and the works body by body, and checks the energy balance at the given
// speed (with the answered unknown) and at the answered new speed.
#include "problems/dynamics/mechanism_unknown_parameter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/problem_set_support.h"

namespace {

class UnknownParameterTest : public StateTest {};

constexpr double kG = 9.81;

// The energy of the mechanism per the text and the figure: T = mu v^2 / 2
// (v of A) and the works over the displacement s of A, split by what the
// question changes.
struct Balance {
  double mu = 0, muA = 0, muB = 0, muC = 0, muD = 0;
  double s = 0, v0 = 0;
  double AA = 0, AC = 0, AD = 0;  // load, C's and D's resistance (or D's weight)
  double perMoment = 0;           // the friction moment's work per N·m (negative)
  double perStiffness = 0;        // the spring's work per N/m (negative)
  double givenM = NAN, givenC = NAN;
};

Balance Read(const std::string& main, int K, int p3) {
  Balance b;
  const double mA = NumberAfter(main, "$m_A="), mB = NumberAfter(main, "$m_B="),
               mC = NumberAfter(main, "$m_C="), mD = NumberAfter(main, "$m_D=");
  const double RB = NumberAfter(main, "$R_B="), rC = NumberAfter(main, "$r_c="),
               iC = NumberAfter(main, "$i_c="), rB = NumberAfter(main, "$r_B="),
               rA = NumberAfter(main, "${r_A="), RA = NumberAfter(main, "${R_A="),
               iA = NumberAfter(main, "${i_A="), f = NumberAfter(main, "${f=");
  double iB = NumberAfter(main, "$i_B=");
  if (std::isnan(iB)) iB = RB / std::sqrt(2.0);                         // B a homogeneous disk
  const double delta = 0.001 * NumberAfter(main, "${\\delta_{fr}{=}");  // m
  b.givenC = NumberAfter(main, "${c=");
  b.givenM = NumberAfter(main, "${M_{fr.B}=");
  b.s = main.find("по вертикали") != std::string::npos ? NumberAfter(main, "по вертикали на")
                                                       : NumberAfter(main, "на расстояние");
  b.v0 = NumberAfter(main, "  скорость ");
  const double alpha = main.find("{$45^\\circ$}") != std::string::npos ? M_PI / 4 : M_PI / 6;

  // The figure: C about (xC, yC) on the floor yF, one unit P3 cm; the
  // thread to B leaves C at yT, the thread to D at yq.
  const double unit = rC / 8;
  const double yC = NumberMatching(main, R"(\\put\(-?[0-9.]+,(-?[0-9.]+)\)\{\\usebox\{\\blokC)");
  const double yF = NumberMatching(main, R"(\\put\(0,(-?[0-9.]+)\)\{\\usebox\{\\osnbig)");
  // The picture's two level lines: the thread to B, then the thread to D.
  static const std::regex level(R"(\\put\(-?[0-9.]+,(-?[0-9.]+)\)\{\\line\(-?1,0\))");
  std::vector<double> levels;
  for (auto it = std::sregex_iterator(main.begin(), main.end(), level);
       it != std::sregex_iterator(); ++it) {
    levels.push_back(std::stod((*it)[1]));
  }
  const double yT = levels.at(0), yq = levels.at(1);
  const double rhoC = (yC - yF) * unit, dC = std::fabs(yT - yF) * unit, qD = (yq - yF) * unit;

  // Speeds per unit speed of A: B's rim (at R_B), C's turn, D's centre.
  double jA = 1;
  switch (K) {
    case 3:
      jA = (RA - rA) / RA;  // A rolls on R_A, its thread leaves the bottom of r_A
      break;
    case 4:
      jA = 2 * RB / (RB - rB);  // A hangs in a loop from B's two drums
      break;
    case 5:
      jA = RB / rB;
      break;
    case 6:
      jA = 2 * RB / rB;  // the thread leaves the top of the rolling cylinder A
      break;
    case 7:
      jA = 2;  // A hangs from the movable block D
      break;
    case 8:
      jA = (RB / rB) * (rA / RA + 1);
      break;
  }
  const double wC = jA / dC, thread = wC * qD;  // per unit of v_A (v in cm/s, lengths in cm)
  double vD = thread, rollD = 0;
  if (K != 7 && p3 != 3) {
    const double yAxle =
        NumberMatching(main, R"(\\put\(-?[0-9.]+,(-?[0-9.]+)\)\{\\circle\{ 1\}\})");
    rollD = (yAxle - yF) * unit;
    vD = thread * rollD / qD;
  }
  b.muA = K == 2 || K == 6   ? 1.5 * mA
          : K == 3 || K == 8 ? mA * (1 + (iA / RA) * (iA / RA))
          : K == 4           ? mA * (1 + 2 * (rA / (RB - rB)) * (rA / (RB - rB)))
                             : mA;
  b.muB = mB * (jA * iB / RB) * (jA * iB / RB);
  b.muC = mC * ((wC * rhoC) * (wC * rhoC) + (wC * iC) * (wC * iC));
  b.muD = K == 7 ? 1.5 * mD : (p3 == 3 ? 1 : 1.5) * mD * vD * vD;
  b.mu = b.muA + b.muB + b.muC + b.muD;

  const double s = b.s;
  if (K == 1) {
    b.AA = mA * kG * s * (std::sin(alpha) - f * std::cos(alpha));
  } else if (K == 2 || K == 6) {
    b.AA = mA * kG * s * (std::sin(alpha) - delta * 100 / rA * std::cos(alpha));
  } else if (K == 3 || K == 8) {
    b.AA = mA * kG * s * (std::sin(alpha) - delta * 100 / RA * std::cos(alpha));
  } else {
    b.AA = mA * kG * s;
  }
  // Rolling friction: the moment N·delta over the angle turned (s in m, lengths in cm).
  b.AC = -mC * kG * delta * (s * 100 * wC);
  if (K == 7) {
    b.AD = mD * kG * s;
  } else if (p3 == 3) {
    b.AD = -f * mD * kG * s * vD;
  } else {
    b.AD = -mD * kG * delta * (s * 100 * vD / rollD);
  }
  const double stretch = s * (K == 7 ? thread : vD);  // m
  b.perStiffness = -stretch * stretch / 2;
  b.perMoment = -s * jA / (RB / 100);
  return b;
}

// Calls f with every draw of the problem (P6 and P7 unused), its variant
// written and traced, DrawRejected as the variant leaves it.
void ForEachDraw(const std::function<void(const VariantParams&, const DynWritten&)>& f) {
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 16; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 8; ++p5) {
            SCOPED_TRACE(::testing::Message()
                         << "(" << p1 << "," << p2 << "," << p3 << "," << p4 << "," << p5 << ")");
            DrawRejected = false;
            f({p1, p2, p3, p4, p5}, DynamicsVariant(7, {p1, p2, p3, p4, p5}));
          }
}

// Every parameter set: the written reduced masses and works are the body by
// body ones, the answered unknown gives the written speed, and the answered
// speed is what the changed system reaches.
TEST_F(UnknownParameterTest, EnergyBalancesAtBothSpeeds) {
  DynamicsHead(7);
  int cases = 0, capped = 0;
  ForEachDraw([&](const VariantParams& p, const DynWritten& w) {
    const int p3 = p.p3, p4 = p.p4;
    const int K = (p.p2 + 1) / 2;
    const Balance b = Read(w.main, K, p3);
    const std::vector<double> row = AnswerCells(w.ans);
    ASSERT_EQ(row.size(), 10u);
    const double M = row[0], c = row[1], vA = row[6];
    EXPECT_NEAR(row[2], b.muA, 6e-3);
    EXPECT_NEAR(row[3], b.muB, 6e-4);
    EXPECT_NEAR(row[4], b.muC, 6e-4);
    EXPECT_NEAR(row[5], b.muD, 6e-4);
    EXPECT_NEAR(row[7], b.AA, 6e-4);
    EXPECT_NEAR(row[8], b.AC, 6e-4);
    EXPECT_NEAR(row[9], b.AD, 6e-4);
    // The given one is the answered one.
    if (p4 == 1 || p4 == 4) {
      EXPECT_NEAR(c, b.givenC, 0.0051);
    } else {
      EXPECT_NEAR(M, b.givenM, 0.051);
    }
    EXPECT_GE(M, 0);
    EXPECT_GE(c, 0);
    EXPECT_LE(b.v0, 130);
    capped += b.v0 == 130;
    // At v0 the works balance the kinetic energy (the unknown is
    // written to 1 or 2 decimals).
    const double works = b.AA + b.AC + b.AD;
    const double t0 = 0.5 * b.mu * (b.v0 / 100) * (b.v0 / 100);
    EXPECT_NEAR(t0, works + M * b.perMoment + c * b.perStiffness,
                0.05 * std::fabs(b.perMoment) + 0.005 * std::fabs(b.perStiffness) + 1e-6);
    // After the change.
    double after = works;
    if (p4 == 1) {
      after += M / NumberAfter(w.main, "уменьшить в ") * b.perMoment + c * b.perStiffness;
    } else if (p4 == 2) {
      const double n = w.main.find("на две") != std::string::npos   ? 2
                       : w.main.find("на три") != std::string::npos ? 3
                                                                    : 4;
      after += M * b.perMoment + c / n * b.perStiffness;
    } else if (p4 == 3) {
      after += M * b.perMoment +
               c * (1 - NumberAfter(w.main, "уменьшить на ") / 100) * b.perStiffness;
    } else {
      after += M * b.perMoment;
    }
    EXPECT_NEAR(0.5 * b.mu * (vA / 100) * (vA / 100), after,
                0.05 * std::fabs(b.perMoment) + 0.005 * std::fabs(b.perStiffness) +
                    b.mu * vA * 1e-7 + 1e-6);
    ++cases;
  });
  EXPECT_EQ(cases, 6144);
  EXPECT_GT(capped, 0);
}

// Within the bounds the speed asked for is lowered at most once; made-up
// works that no speed can balance stop with a run error naming them.
TEST_F(UnknownParameterTest, StiffnessRetryIsBounded) {
  int retried = 0;
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 16; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 : {2, 3}) {
          for (int p5 = 1; p5 <= 8; ++p5) {
            const UnknownParameterSystem m = ComputeEnergyBalance(p1, p2, p3, p4, p5);
            EXPECT_LE(m.retries, 1);
            retried += m.retries;
          }
        }
      }
    }
  }
  EXPECT_GT(retried, 0);
  const StiffnessFit fit = FitStiffness(2.0, -0.5, 10, 0.1, 100);  // 1.5 J against 5 J
  EXPECT_EQ(fit.retries, 3);                                       // 100, 80, 64, 51 cm/s
  EXPECT_EQ(fit.v0, 51);
  EXPECT_GE(fit.c, 0);
  try {
    FitStiffness(1.0, -2.0, 10, 0.1, 100);
    ADD_FAILURE() << "no run error";
  } catch (const RunError& e) {
    EXPECT_NE(std::string(e.what()).find("-1 Дж"), std::string::npos) << e.what();
  }
}

TEST_F(UnknownParameterTest, PinnedTexts) {
  const std::string head = DynamicsHead(7).main;
  EXPECT_NE(head.find("\\newsavebox{\\blokb}"), std::string::npos);
  // K = 7 names D's radius by B's; the data box gives r_A only once for K = 8.
  const std::string k7 = DynamicsVariant(7, {1, 13, 1, 1, 1}).main;
  EXPECT_NE(k7.find("$r_D=R_B/2$, "), std::string::npos);
  const std::string k8 = DynamicsVariant(7, {1, 15, 1, 1, 1}).main;
  EXPECT_EQ(CountOf(k8, "${r_A="), 1);
  // The hanging block A (K = 4) has no radius of inertia: it is a homogeneous disc.
  EXPECT_NE(DynamicsVariant(7, {1, 7, 1, 1, 1}).main.find("}$~см (блок $A$ --- однородный диск), "),
            std::string::npos);
  // f = 0.01 is written as such.
  EXPECT_NE(DynamicsVariant(7, {1, 1, 1, 1, 1}).main.find(" ${f=0.01,}$"), std::string::npos);
  // A speed above 130 cm/s is written as 130.
  const UnknownParameterSystem fast = ComputeEnergyBalance(1, 5, 1, 1, 1);
  ASSERT_EQ(fast.v0, 130);
  EXPECT_NE(DynamicsVariant(7, {1, 5, 1, 1, 1}).main.find("  скорость 130 см/с."),
            std::string::npos);
  // Every figure stays inside its picture.
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 16; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3);
        EXPECT_EQ(PictureStrays(DynamicsVariant(7, {p1, p2, p3, 1, 1}).main),
                  std::vector<std::string>{});
      }
    }
  }
}

// The friction moments of a set's answer rows: the first cell after each
// row's number.
std::vector<double> RowMoments(const std::string& answers) {
  std::vector<double> moments;
  std::size_t at = answers.find("\\hline", answers.find("A_D")) + 6;
  const std::size_t end = answers.find("\\hline", at);
  while (at < end) {
    const std::size_t next = std::min(answers.find("\\\\", at), end);
    const std::size_t cell = answers.find('&', at);
    if (cell < next) moments.push_back(std::stod(answers.substr(cell + 1)));
    at = next + 2;
  }
  return moments;
}

// A draw whose friction moment on B is below 1 N·m is rejected: as a
// datum it is next to nothing, as the unknown it leaves the asked speed next
// to the given one or, with the given speed rounded, below it. The rest keep
// a moment of at least 1 N·m, and a smaller moment always speeds A up.
TEST_F(UnknownParameterTest, DrawsWithoutFrictionOnBAreRejected) {
  DynamicsHead(7);
  int rejected = 0;
  ForEachDraw([&](const VariantParams& p, const DynWritten& w) {
    const std::vector<double> row = AnswerCells(w.ans);
    const bool degenerate = row[0] < 1;
    ASSERT_EQ(DrawRejected, degenerate) << w.ans;
    rejected += degenerate;
    if (!degenerate && p.p4 == 1) {
      ASSERT_GT(row[6], NumberAfter(w.main, "  скорость ")) << w.ans;
    }
  });
  DrawRejected = false;
  EXPECT_GT(rejected, 0);
}

TEST_F(UnknownParameterTest, EveryLevelMakesSoundSets) {
  ExpectEverySetSound(7, {7}, [](const WholeSet&) {
    EXPECT_EQ(PictureStrays(TexFile.Text()), std::vector<std::string>{});
    // Fresh sets hold no rejected draw: every row's moment is at least 1 N·m.
    const std::vector<double> moments = RowMoments(AnswersFile.Text());
    EXPECT_GE(moments.size(), 34u);
    for (double m : moments) EXPECT_GE(m, 1);
  });
}


// The inclines print alpha (30 or 45 degrees): for every body kind on one,
// in every arrangement of C and D, the incline's surface and its angle's arc
// stand at alpha; A's thread runs parallel to it and touches B's rim or drum
// (its line passes at that radius from B's centre, its end on the circle);
// a rolling A touches the surface and the thread touches A's own circle
// (or leaves its axle);
// the load stands on the surface with its sides along it.
TEST_F(UnknownParameterTest, InclinesBodiesAndThreadsAtThePrintedAlpha) {
  DynamicsHead(7);
  const std::string n = R"((-?[0-9.]+))";
  const std::regex surface(R"(linewidth0\.8pt\}%\s*\\mt\{)" + n + R"(\}\{)" + n + R"(\}\\pp\{)" + n +
                           R"(\}\{)" + n + R"(\})"),
      step(R"(\\(mt|pp)\{)" + n + R"(\}\{)" + n + R"(\})"),
      circle(R"(\\put\()" + n + "," + n + R"(\)\{\\circle\{ ?([0-9.]+)\}\})"),
      block(R"(\\OliveGreen\{\\speh%\s*\\mt\{)" + n + R"(\}\{)" + n + R"(\}\\pp\{)" + n + R"(\}\{)" +
            n + R"(\})");
  struct Point {
    double x, y;
  };
  // Distance of p from the line through a along the unit direction u (signed,
  // positive to the left of u).
  const auto off = [](Point p, Point a, Point u) { return u.x * (p.y - a.y) - u.y * (p.x - a.x); };
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (const int p2 : {1, 2, 3, 4, 5, 6, 11, 12, 15, 16}) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (const int p5 : {4, 5}) {
          SCOPED_TRACE(::testing::Message() << "P1 " << p1 << " P2 " << p2 << " P3 " << p3
                                            << " P5 " << p5);
          const int K = (p2 + 1) / 2;
          const std::string text = DynamicsVariant(7, {p1, p2, p3, 1, p5}).main;
          const double alpha = text.find("{$45^\\circ$}") != std::string::npos ? 45 : 30;
          ASSERT_EQ(alpha, p5 < 5 ? 30 : 45);
          const Point B{NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokb)", 1),
                        NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokb)", 2)};
          std::smatch m;
          ASSERT_TRUE(std::regex_search(text, m, surface));
          const Point foot{std::stod(m[1]), std::stod(m[2])}, top{std::stod(m[3]), std::stod(m[4])};
          const double len = std::hypot(top.x - foot.x, top.y - foot.y);
          const Point u{(top.x - foot.x) / len, (top.y - foot.y) / len};
          EXPECT_NEAR(std::atan2(u.y, u.x) * 180 / M_PI, alpha, 1) << "the surface";
          // The path: its steps, and the arc's points 14 from the foot.
          std::vector<std::pair<Point, Point>> steps;
          Point last{0, 0};
          double arc = 0;
          for (std::sregex_iterator i(text.begin(), text.end(), step), end; i != end; ++i) {
            const Point q{std::stod((*i)[2]), std::stod((*i)[3])};
            if ((*i)[1] == "pp") steps.push_back({last, q});
            last = q;
            if (std::fabs(std::hypot(q.x - foot.x, q.y - foot.y) - 14) < 0.05)
              arc = std::max(arc, std::atan2(q.y - foot.y, q.x - foot.x) * 180 / M_PI);
          }
          EXPECT_NEAR(arc, alpha, 1) << "the arc";
          // The thread: the step along u that ends on B's circle of its radius.
          // B's rim, or its drum for K = 6 and 8, at the printed radius.
          const double rho = NumberAfter(text, K == 6 || K == 8 ? "$r_B=" : "$R_B=") / p3;
          const std::pair<Point, Point>* thread = nullptr;
          for (const auto& s : steps) {
            const double dx = s.second.x - s.first.x, dy = s.second.y - s.first.y;
            const double l = std::hypot(dx, dy);
            if (l < 5 || std::fabs(dx * u.y - dy * u.x) / l > std::sin(M_PI / 180)) continue;
            if (std::fabs(std::hypot(s.second.x - B.x, s.second.y - B.y) - rho) < 0.3 &&
                std::fabs(std::fabs(off(B, s.first, {dx / l, dy / l})) - rho) < 0.3)
              thread = &s;
          }
          ASSERT_NE(thread, nullptr) << "no thread touching B at radius " << rho;
          const Point start = thread->first;
          if (K == 1) {
            // The load is the last block drawn (D may be one too).
            for (std::sregex_iterator i(text.begin(), text.end(), block), end; i != end; ++i) m = *i;
            ASSERT_FALSE(m.empty());
            const Point c{std::stod(m[1]), std::stod(m[2])}, e{std::stod(m[3]), std::stod(m[4])};
            EXPECT_NEAR(std::atan2(e.y - c.y, e.x - c.x) * 180 / M_PI, alpha, 1) << "the load";
            EXPECT_NEAR(off(c, foot, u), 0, 0.1) << "the load off the surface";
            EXPECT_NEAR(off(start, foot, u), 4, 0.1) << "the thread off the load's middle";
          } else {
            // A's circles: those within 40 of B and below it, not about B.
            double roll = 0;
            Point centre{0, 0};
            std::vector<double> radii;
            for (std::sregex_iterator i(text.begin(), text.end(), circle), end; i != end; ++i) {
              const Point c{std::stod((*i)[1]), std::stod((*i)[2])};
              const double d = std::stod((*i)[3]);
              const double fromB = std::hypot(c.x - B.x, c.y - B.y);
              if (fromB < 0.01 || fromB > 40 || c.y > B.y || d < 2) continue;
              radii.push_back(d / 2);
              if (d / 2 > roll) roll = d / 2, centre = c;
            }
            ASSERT_GT(roll, 0) << "no body A";
            EXPECT_NEAR(off(centre, foot, u), roll, 0.1) << "A off the surface";
            const double across = std::fabs(off(centre, start, u));
            if (K == 2) radii = {0};  // the cylinder is pulled by its axle
            EXPECT_TRUE(std::any_of(radii.begin(), radii.end(),
                                    [&](double r) { return std::fabs(r - across) < 0.1; }))
                << "the thread passes " << across << " from A's centre";
          }
        }
      }
    }
  }
}

// B's and A's circles have the printed radii at the figure's scale (C's
// r_c over its 8 units), a drum a unit across (r_B = 1 cm) included.
TEST_F(UnknownParameterTest, WheelsHaveThePrintedRadii) {
  DynamicsHead(7);
  const std::string n = R"((-?[0-9.]+))";
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 16; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          SCOPED_TRACE(::testing::Message() << "(" << p1 << "," << p2 << "," << p3 << "," << p4 << ")");
          const std::string text = DynamicsVariant(7, {p1, p2, p3, p4, 3}).main;
          const double unit = NumberAfter(text, "$r_c=") / 8;
          const auto printed = [&](std::initializer_list<const char*> names) {
            std::vector<double> out;
            for (const char* name : names) {
              if (const double v = NumberAfter(text, name); !std::isnan(v)) out.push_back(v / unit);
            }
            std::sort(out.begin(), out.end());
            return out;
          };
          // The circles about a centre but its axle's (a unit across).
          const auto rims = [&text](double x, double y) {
            std::vector<double> out;
            for (const DrawnCircle& c : DrawnCircles(text)) {
              if (std::fabs(c.x - x) < 0.01 && std::fabs(c.y - y) < 0.01 && c.r > 0.75) out.push_back(c.r);
            }
            std::sort(out.begin(), out.end());
            return out;
          };
          const auto expectRadii = [](const std::vector<double>& drawn, const std::vector<double>& want) {
            ASSERT_EQ(drawn.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(drawn[i] / want[i], 1, 0.12) << want[i];
          };
          const double xB = NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokb)", 1);
          const double yB = NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokb)", 2);
          expectRadii(rims(xB, yB), printed({"$R_B=", "$r_B="}));
          // A: the rims about one centre other than B's (C may stand
          // as near): the body whose rims come nearest the printed ones.
          const std::vector<double> wantA = printed({"${r_A=", "${R_A="});
          if (wantA.empty()) continue;
          std::vector<double> best;
          double bestOff = 1e9;
          for (const DrawnCircle& c : DrawnCircles(text)) {
            const double fromB = std::hypot(c.x - xB, c.y - yB);
            if (c.r <= 1 || fromB < 0.01 || fromB > 80) continue;
            const std::vector<double> aRims = rims(c.x, c.y);
            if (aRims.size() != wantA.size()) continue;
            double off = 0;
            for (std::size_t i = 0; i < wantA.size(); ++i) off = std::max(off, std::fabs(aRims[i] / wantA[i] - 1));
            if (off < bestOff) bestOff = off, best = aRims;
          }
          ASSERT_FALSE(best.empty()) << "no body A of " << wantA.size() << " rims";
          expectRadii(best, wantA);
        }
      }
    }
  }
}

// A on the incline: its letter, as written, stands nearer A's rim than any
// other body's by more than a reader's margin (3 pt), and by A (within
// 11 pt), over every draw that lays A out. A large A low on the incline
// stands by C's rim and the floor's end, where a letter off A's far side
// read as C's.
TEST_F(UnknownParameterTest, LetterOfAOnTheInclineNamesA) {
  DynamicsHead(7);
  const std::string n = R"((-?[0-9.]+))";
  // \small italic A at 1.4 pt a unit, from its \put point.
  constexpr double kUnit = 1.4, kWide = 6.9 / kUnit, kHigh = 6.2 / kUnit;
  constexpr double kMargin = 3 / kUnit, kReach = 11 / kUnit;
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (const int p2 : {1, 2, 3, 4, 5, 6, 11, 12, 15, 16}) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (const int p5 : {1, 8}) {
            SCOPED_TRACE(::testing::Message()
                         << "(" << p1 << "," << p2 << "," << p3 << "," << p4 << "," << p5 << ")");
            const int K = (p2 + 1) / 2;
            const std::string text = DynamicsVariant(7, {p1, p2, p3, p4, p5}).main;
            const double x = NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\small \\Blue\{\$A\$\}\})", 1);
            const double y = NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\small \\Blue\{\$A\$\}\})", 2);
            ASSERT_FALSE(std::isnan(x)) << "no letter A";
            // The gap from a body's rim (its centre, its reach) to the letter.
            const auto gap = [&](double cx, double cy, double r) {
              const double dx = std::max({x - cx, 0.0, cx - x - kWide});
              const double dy = std::max({y - cy, 0.0, cy - y - kHigh});
              return std::hypot(dx, dy) - r;
            };
            struct Body {
              double x, y, r;
            };
            std::vector<Body> others{
                {NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokC)", 1),
                 NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokC)", 2), 14}};
            const double xB = NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokb)", 1);
            const double yB = NumberMatching(text, R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\blokb)", 2);
            // D is drawn before B, A after it (B's own circles aside).
            const std::size_t atB = text.find("\\usebox{\\blokb");
            Body a{0, 0, 0};
            for (const DrawnCircle& c : DrawnCircles(text.substr(0, atB))) {
              if (c.r > 1 && (c.x != 0 || c.y != 0)) others.push_back({c.x, c.y, c.r});
            }
            for (const DrawnCircle& c : DrawnCircles(text.substr(atB))) {
              if (c.r > 1 && std::hypot(c.x - xB, c.y - yB) > 0.01 && c.r > a.r) a = {c.x, c.y, c.r};
            }
            others.push_back({xB, yB, RimsAbout(text, xB, yB).back()});
            if (K == 1) {
              // The load: the last block drawn, 8 by 8 from its corner; the
              // letter stands by a corner.
              const std::regex block(R"(\\OliveGreen\{\\speh%\s*\\mt\{)" + n + R"(\}\{)" + n + R"(\}\\pp\{)" + n +
                                     R"(\}\{)" + n + R"(\})");
              std::smatch m;
              for (std::sregex_iterator i(text.begin(), text.end(), block), end; i != end; ++i) m = *i;
              ASSERT_FALSE(m.empty());
              const double x0 = std::stod(m[1]), y0 = std::stod(m[2]);
              const double ux = (std::stod(m[3]) - x0) / 8, uy = (std::stod(m[4]) - y0) / 8;
              a = {x0 + 4 * (ux - uy), y0 + 4 * (uy + ux), 4 * std::sqrt(2.0)};
            }
            ASSERT_GT(a.r, 0) << "no body A";
            const double own = gap(a.x, a.y, a.r);
            EXPECT_LT(own, kReach) << "A's letter " << own << " off its rim";
            for (const Body& o : others) {
              EXPECT_GT(gap(o.x, o.y, o.r), own + kMargin)
                  << "A's letter at (" << x << "," << y << ") by the rim about (" << o.x << "," << o.y << ")";
            }
          }
        }
      }
    }
  }
}

// Every figure: B's letter stands by its own block (its box within 8 units
// of the rim: past a wall's bracket where that holds the rim's near places)
// and keeps a letter's clearance from every line. With B hung just under
// the floor, its place off the rim's upper right lay in the floor's
// hatching, and the letter went up onto the floor line under the spring.
TEST_F(UnknownParameterTest, BLetterByItsRimClearOfLines) {
  const std::string head = DynamicsHead(7).main;
  const std::string letter = "\\small \\Blue{$B$}";
  static const std::regex rim(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\blokb\}\}\\put\(\1,\2\)\{\\circle\{([\d.]+)\}\})");
  static const std::regex put(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\small \\Blue\{\$B\$\}\})");
  int faults = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 16; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4) {
          DrawRejected = false;
          const std::string main = DynamicsVariant(7, {p1, p2, p3, p4, 1}).main;
          if (DrawRejected) continue;
          std::smatch r, b;
          ASSERT_TRUE(std::regex_search(main, r, rim));
          ASSERT_TRUE(std::regex_search(main, b, put));
          const double cx = std::stod(r[1]), cy = std::stod(r[2]), radius = std::stod(r[3]) / 2;
          const PlaceBox box =
              ShapeOfPutText(letter, 1.4).Moved(std::stod(b[1]), std::stod(b[2])).Bounds();
          const double nx = std::clamp(cx, box.x0, box.x1), ny = std::clamp(cy, box.y0, box.y1);
          const double off = std::hypot(nx - cx, ny - cy) - radius;
          const std::optional<PlaceCostParts> parts = PutPartsOnItsPicture(head + main, letter);
          ASSERT_TRUE(parts.has_value());
          if ((off > 8 || parts->Grazed()) && ++faults <= 5)
            ADD_FAILURE() << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << ": B " << off
                          << " off its rim" << (parts->Grazed() ? ", a line at it" : "");
        }
  EXPECT_EQ(faults, 0);
}

// The straight strokes of a picture text drawn from (ox, oy): each path
// and \line as its points, each hatching's base line (a wall, a ceiling,
// the floor) marked as one; a savebox it places is read from the head,
// where it is defined.
struct Stroke {
  std::vector<std::pair<double, double>> points;
  bool base = false;
};

std::vector<Stroke> StrokesOf(const std::string& head, const std::string& text, double ox,
                              double oy) {
  static const std::regex item(
      R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\}|\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\(?:line\((-?\d+),(-?\d+)\)\{([\d.]+)\}|strich([lrud])\{(\d+)\}|usebox\{\\(\w+)\}))");
  std::vector<Stroke> out;
  for (std::sregex_iterator i(text.begin(), text.end(), item), end; i != end; ++i) {
    const std::smatch& m = *i;
    if (m[1].matched) {
      const std::pair<double, double> p{ox + std::stod(m[2]), oy + std::stod(m[3])};
      if (m[1] == "mt" || out.empty()) {
        out.push_back({{p}});
      } else {
        out.back().points.push_back(p);
      }
      continue;
    }
    const double x = ox + std::stod(m[4]), y = oy + std::stod(m[5]);
    if (m[6].matched) {
      const double dx = std::stod(m[6]), dy = std::stod(m[7]), len = std::stod(m[8]);
      const double t = dx != 0 ? len / std::fabs(dx) : len / std::fabs(dy);
      out.push_back({{{x, y}, {x + dx * t, y + dy * t}}});
    } else if (m[9].matched) {
      const double len = 2 * std::stod(m[10]);
      const bool upright = m[9] == "l" || m[9] == "r";
      out.push_back({{{x, y}, {x + (upright ? 0 : len), y + (upright ? len : 0)}}, true});
    } else {
      const std::string open = "\\sbox{\\" + m[11].str() + "}{";
      const std::size_t at = head.find(open);
      if (at == std::string::npos) continue;
      const std::size_t from = at + open.size(), to = head.find("\\end{picture}}", from);
      const std::vector<Stroke> inner = StrokesOf(head, head.substr(from, to - from), x, y);
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
  return out;
}

// How near two segments come (0 where they cross).
double SegmentGap(std::pair<double, double> a, std::pair<double, double> b,
                  std::pair<double, double> c, std::pair<double, double> d) {
  const auto cross = [](auto o, auto p, auto q) {
    return (p.first - o.first) * (q.second - o.second) -
           (p.second - o.second) * (q.first - o.first);
  };
  const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return 0;
  const auto toSegment = [](auto p, auto s, auto e) {
    const double dx = e.first - s.first, dy = e.second - s.second, l2 = dx * dx + dy * dy;
    const double t =
        l2 > 0 ? std::clamp(((p.first - s.first) * dx + (p.second - s.second) * dy) / l2, 0.0, 1.0)
               : 0;
    return std::hypot(p.first - s.first - t * dx, p.second - s.second - t * dy);
  };
  return std::min({toSegment(a, c, d), toSegment(b, c, d), toSegment(c, a, b), toSegment(d, a, b)});
}

// Every figure: no thread that B winds (one that ends on B's rim, drum or
// axle) crosses or touches B's support, its bracket's arms (strokes from
// the axle to a hatched base) or any hatched base. A hanging A's threads
// ran down B's right side through the wall bracket's lower arm.
TEST_F(UnknownParameterTest, ThreadsOfBClearItsSupport) {
  const std::string head = DynamicsHead(7).main;
  static const std::regex blokb(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\blokb\}\})");
  int faults = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 16; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (const int p5 : {1, 8}) {
            DrawRejected = false;
            const std::string main = DynamicsVariant(7, {p1, p2, p3, p4, p5}).main;
            if (DrawRejected) continue;
            std::smatch b;
            ASSERT_TRUE(std::regex_search(main, b, blokb));
            const double xB = std::stod(b[1]), yB = std::stod(b[2]);
            std::vector<double> radii = RimsAbout(main, xB, yB);
            radii.push_back(0);  // the axle
            const std::size_t from = main.find("\\begin{picture}"),
                              to = main.find("\\end{picture}", from);
            const std::vector<Stroke> strokes = StrokesOf(head, main.substr(from, to - from), 0, 0);
            const auto fromB = [&](std::pair<double, double> p) {
              return std::hypot(p.first - xB, p.second - yB);
            };
            const auto onBase = [&](std::pair<double, double> p) {
              return std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& s) {
                return s.base && SegmentGap(p, p, s.points.front(), s.points.back()) < 0.6;
              });
            };
            std::vector<const Stroke*> support, threads;
            for (const Stroke& s : strokes) {
              if (s.points.size() < 2) continue;
              const auto first = s.points.front(), last = s.points.back();
              if (s.base || (fromB(first) < 1.6 && onBase(last)) ||
                  (fromB(last) < 1.6 && onBase(first))) {
                support.push_back(&s);
              } else if (std::any_of(radii.begin(), radii.end(), [&](double r) {
                           return std::fabs(fromB(first) - r) < 0.1 ||
                                  std::fabs(fromB(last) - r) < 0.1;
                         })) {
                threads.push_back(&s);
              }
            }
            ASSERT_FALSE(threads.empty());
            ASSERT_GT(support.size(), 1u) << "no bracket by B";
            double nearest = 1e9;
            for (const Stroke* t : threads)
              for (std::size_t i = 1; i < t->points.size(); ++i)
                for (const Stroke* s : support)
                  for (std::size_t j = 1; j < s->points.size(); ++j)
                    nearest = std::min(nearest, SegmentGap(t->points[i - 1], t->points[i],
                                                           s->points[j - 1], s->points[j]));
            if (nearest < 0.5 && ++faults <= 5)
              ADD_FAILURE() << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5
                            << ": a thread of B " << nearest << " from its support";
          }
  EXPECT_EQ(faults, 0);
}

}  // namespace
