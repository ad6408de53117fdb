// Problem 4 of the "Динамика" tab at level 1: the prism under a mechanism of
// three bodies, shifted by the centre-of-mass theorem. The test follows the
// threads from pulley 2 to bodies 1 and 3 with the written radii, moves the
// bodies relative to the prism and checks that the prism's shift in the
// answer keeps the system's centre of mass in place.
#include "problems/dynamics/prism_displacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class PrismShiftTest : public StateTest {};

// What a variant states: radii (cm), masses m[1..4] (kg), the displacement S
// (cm) of the marked body and the cosines of the faces.
struct Stated {
  double R1 = NAN, r1 = NAN, R2 = NAN, r2 = NAN, R3 = NAN, r3 = NAN;
  std::array<double, 5> m{};
  double S = NAN, cosA = NAN, cosB = NAN;
};

// The horizontal displacements of bodies 1, 2, 3 relative to the prism, and
// the displacement of the body marked S, when pulley 2 turns by one radian
// clockwise (type 4: when wheel 1 rolls by 1). The drums: body 3's thread
// on u, body 1's on w; a body rolling on rho, pulled sigma above its contact
// point, moves its centre rho/sigma of the thread.
struct Displacements {
  std::array<double, 5> x{};  // x[1..4]; the prism's own, x[4], is 0
  double marked = 0;
};

Displacements Move(int type, int p3, int p4, int p5, const Stated& d) {
  const double u = p3 == 1 ? d.r2 : d.R2, w = p3 == 1 ? d.R2 : d.r2;
  // Body 1 rolls on R1 and is pulled from the bottom of r1, at its axle,
  // from the top of r1 or from its top.
  const double body1 = p4 == 1   ? d.R1 / (d.R1 - d.r1)
                       : p4 == 2 ? 1
                       : p4 == 3 ? d.R1 / (d.R1 + d.r1)
                                 : 0.5;
  // Body 3 rolls on r3 or R3, pulled from the top of R3, the top of r3, its
  // axle, the bottom of r3 or its top.
  const double body3 = p5 == 1   ? d.r3 / (d.r3 + d.R3)
                       : p5 == 2 ? d.R3 / (d.R3 + d.r3)
                       : p5 == 3 ? 1
                       : p5 == 4 ? d.R3 / (d.R3 - d.r3)
                                 : 0.5;
  Displacements m;
  switch (type) {
    case 1:
      // Body 3 on the lower step, pulled at its axle from the bottom of w,
      // comes towards the pulley; body 1 on the upper level, pulled from the
      // top of u, or (thin, P4 other than 2) by the movable pulley of a loop
      // from the top of u to the bottom of w.
      m.x[3] = -w;
      m.x[1] = p4 == 2 ? u : (u - w) / 2;
      m.marked = w;
      break;
    case 2:
    case 6:
      // Body 3 on the level face, from the top (type 2) or the bottom (type
      // 6) of u; body 1 down its face from w.
      m.x[3] = (type == 2 ? 1 : -1) * u * body3;
      m.x[1] = w * body1 * d.cosA;
      m.marked = u * body3;
      break;
    case 3:
      // A bar up the face beta, pulled straight from u.
      m.x[3] = u * d.cosB;
      m.x[1] = w * body1 * d.cosA;
      m.marked = u;
      break;
    case 5:
      // A block on the level face; S is body 1's.
      m.x[3] = u;
      m.x[1] = w * body1 * d.cosA;
      m.marked = w * body1;
      break;
    default: {
      // Wheel 1 pulled at its axle (P3 = 1) or its top (P3 = 2) over drum 3
      // to body 2 (radii R_2, r_2), which rolls on R_2 and is pulled from the
      // bottom or the top of r_2, or from the drum's bottom at its axle,
      // running the other way.
      const double thread = p3;
      m.x[1] = 1;
      m.x[2] = thread * (p4 == 1 ? d.R2 / (d.R2 - d.r2) : p4 <= 3 ? d.R2 / (d.R2 + d.r2) : -1);
      m.marked = 1;
    }
  }
  return m;
}

// The prism's shift that keeps the centre of mass: M·D + sum m_i·x_i = 0.
double ShiftKeepingCentre(int type, int p3, int p4, int p5, const Stated& d) {
  const Displacements m = Move(type, p3, p4, p5, d);
  const double scale = d.S / m.marked;
  double moment = 0, M = 0;
  for (int i = 1; i <= 4; ++i) {
    moment += d.m[i] * m.x[i] * scale;
    M += d.m[i];
  }
  return -moment / M;
}

const double kCosAlpha[] = {0, 0.8, 0.6, 0.5};
const double kCosBeta[] = {0, 0.8, 0.6, 0.5, 0.5, 0.5};

double CosFromText(const std::string& t, const char* name) {
  const std::string n = name;
  if (t.find("\\cos\\alpha=\\cos\\beta=0.8") != std::string::npos) return 0.8;
  if (t.find("\\cos\\alpha=\\cos\\beta=0.6") != std::string::npos) return 0.6;
  if (t.find("\\alpha=\\beta=\\pi/3") != std::string::npos) return 0.5;
  if (t.find("\\cos\\" + n + "=0.8") != std::string::npos) return 0.8;
  if (t.find("\\cos\\" + n + "=0.6") != std::string::npos) return 0.6;
  if (t.find("\\" + n + "=\\pi/3") != std::string::npos) return 0.5;
  return NAN;
}

Stated ReadStated(const std::string& t) {
  Stated d;
  d.R1 = NumberAfter(t, "{R_1="), d.r1 = NumberAfter(t, "{r_1=");
  d.R2 = NumberAfter(t, "{R_2="), d.r2 = NumberAfter(t, "{r_2=");
  d.R3 = NumberAfter(t, "{R_3="), d.r3 = NumberAfter(t, "{r_3=");
  for (int i = 1; i <= 4; ++i) d.m[i] = NumberAfter(t, "{m_" + std::to_string(i) + "=");
  d.S = NumberAfter(t, "{S=");
  d.cosA = CosFromText(t, "alpha");
  d.cosB = CosFromText(t, "beta");
  return d;
}

// Every parameter set: the designed shift is the one that keeps the centre of
// mass where it was, a whole number of centimetres.
TEST_F(PrismShiftTest, CentreOfMassStaysOverEveryParameterSet) {
  int checked = 0;
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            for (int p6 = 1; p6 <= 64; ++p6) {
              for (int p7 = 1; p7 <= 32; ++p7) {
                const PrismShift s = SolvePrismShift(p1, p2, p3, p4, p5, p6, p7);
                Stated d;
                d.R1 = s.R1, d.r1 = s.r1, d.R2 = p2 == 4 ? s.R1 : s.R2,
                d.r2 = p2 == 4 ? s.r1 : s.r2, d.R3 = s.R3, d.r3 = s.r3;
                for (int i = 1; i <= 4; ++i) d.m[i] = s.m[i];
                d.S = s.S, d.cosA = kCosAlpha[p1], d.cosB = kCosBeta[p5];
                const double shift = ShiftKeepingCentre(p2, p3, p4, p5, d);
                bool positive = true;
                for (int i = 1; i <= 4; ++i) positive = positive && s.m[i] > 0;
                if (std::fabs(std::fabs(shift) - s.shift) > 1e-6 || !positive) {
                  ADD_FAILURE() << "(" << p1 << "," << p2 << "," << p3 << "," << p4 << "," << p5
                                << "," << p6 << "," << p7 << "): " << shift << " against "
                                << s.shift;
                  return;
                }
                ++checked;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 3 * 6 * 2 * 4 * 5 * 64 * 32);
}

// The same from the written statement and answer cell, over every choice of
// the bodies with a few radius and mass digits.
TEST_F(PrismShiftTest, WrittenShiftKeepsTheCentreOfMass) {
  DynamicsHead(4, 1);
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 4; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            for (const auto& [p6, p7] : {std::pair{1, 1}, {64, 32}, {43, 21}, {22, 10}}) {
              SCOPED_TRACE(::testing::Message() << "(" << p1 << "," << p2 << "," << p3 << "," << p4
                                                << "," << p5 << "," << p6 << "," << p7 << ")");
              const DynWritten w = DynamicsVariant(4, {p1, p2, p3, p4, p5, p6, p7}, 1);
              const Stated d = ReadStated(w.main);
              const double answer = NumberAfter(w.ans, "& $");
              ASSERT_FALSE(std::isnan(answer)) << w.ans;
              EXPECT_NEAR(std::fabs(ShiftKeepingCentre(p2, p3, p4, p5, d)), answer, 1e-6);
              EXPECT_EQ(answer, std::round(answer));
              // The figure's every line and label inside its picture.
              EXPECT_EQ(PictureStrays(w.main), std::vector<std::string>{});
            }
          }
        }
      }
    }
  }
}

TEST_F(PrismShiftTest, WorkedVariant) {
  const std::string head = DynamicsHead(4, 1).ans;
  EXPECT_EQ(head.substr(head.find("\\No")), "\\No &$\\Delta_4$\\\\\\hline");
  const PrismShift s = SolvePrismShift(1, 2, 1, 2, 3, 1, 1);
  EXPECT_EQ(s.R2, 3);
  EXPECT_EQ(s.r2, 2);
  EXPECT_EQ(s.m[1], 5);  // (K1, K2) = (120, 144) reduced to (5, 6)
  EXPECT_EQ(s.S, 105);
  const DynWritten w = DynamicsVariant(4, {1, 2, 1, 2, 3, 1, 1}, 1);
  EXPECT_NE(w.main.find(" ${R_2=3}$, ${r_2=2}$,"), std::string::npos);
  EXPECT_NE(w.main.find("${m_1=5}$, "), std::string::npos);
  EXPECT_NE(w.main.find(" ${S=105}$, ${\\cos\\alpha=0.8}$. "), std::string::npos);
  EXPECT_EQ(w.main.find("R_1"), std::string::npos);
  EXPECT_EQ(w.main.find("R_3"), std::string::npos);
  EXPECT_EQ(w.ans, " 1& $      48$");
  // Type 4 writes body 3's doubled mass: m_3 = 2·(10 + 2 + 3) for P6 = 31, P7 = 7.
  EXPECT_NE(DynamicsVariant(4, {1, 4, 1, 1, 1, 31, 7}, 1).main.find("${m_3=30}$"),
            std::string::npos);
}

// The figure is drawn for blocks placed by a corner, whatever an earlier
// problem left; and the same at the prism mechanism of the higher levels.
// Every face the statement gives an angle (alpha; beta in type 3) is drawn at
// it, whichever side the figure is mirrored to, and the arc at its foot (radius
// 9) spans the same angle: cos 0.8, cos 0.6 or pi/3, by P1 and P5.
TEST_F(PrismShiftTest, FacesAndTheirArcsStandAtThePrintedAngles) {
  static const std::regex point(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  // The angle the statement prints for the letter, in degrees; -1 when none.
  const auto printed = [](const std::string& text, const std::string& letter) {
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(\\cos\\)" + letter + R"(=0\.(\d))")))
      return std::acos(std::stoi(m[1]) / 10.0) * 180 / std::numbers::pi;
    if (std::regex_search(text, m, std::regex(R"(\\)" + letter + R"(=\\pi/3)"))) return 60.0;
    return -1.0;
  };
  DynamicsHead(4, 1);
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 : {2, 3, 5, 6})
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " "
                                              << p5);
            const std::string text = DynamicsVariant(4, {p1, p2, p3, p4, p5, 5, 5}, 1).main;
            std::vector<std::pair<bool, std::pair<double, double>>> points;
            for (std::sregex_iterator i(text.begin(), text.end(), point), end; i != end; ++i)
              points.push_back({(*i)[1] == "pp", {std::stod((*i)[2]), std::stod((*i)[3])}});
            const auto lean = [](std::pair<double, double> a, std::pair<double, double> b) {
              return std::atan2(std::fabs(b.second - a.second), std::fabs(b.first - a.first)) *
                     180 / std::numbers::pi;
            };
            // A stroke longer than 10 at the angle whose lower end carries the arc.
            const auto faceWithArc = [&](double angle) {
              for (std::size_t i = 1; i < points.size(); ++i) {
                if (!points[i].first) continue;
                auto [a, b] = std::pair{points[i - 1].second, points[i].second};
                if (b.second < a.second) std::swap(a, b);
                if (std::hypot(b.first - a.first, b.second - a.second) < 10 ||
                    std::fabs(lean(a, b) - angle) > 1)
                  continue;
                double arc = -1;
                for (const auto& [lineTo, q] : points)
                  if (std::fabs(std::hypot(q.first - a.first, q.second - a.second) - 9) < 0.05)
                    arc = std::max(arc, lean(a, q));
                if (std::fabs(arc - angle) < 1) return true;
              }
              return false;
            };
            // Both at once: "\cos\alpha=\cos\beta=0.8" or "\alpha=\beta=\pi/3".
            const std::string plain = std::regex_replace(
                text, std::regex(R"(\\(cos\\)?alpha=\\(cos\\)?beta=([^$]*)\$)"),
                "\\$1alpha=$3 \\$2beta=$3$$");
            ASSERT_GT(printed(plain, "alpha"), 0);
            EXPECT_TRUE(faceWithArc(printed(plain, "alpha"))) << "alpha";
            EXPECT_EQ(printed(plain, "beta") > 0, p2 == 3);
            if (p2 == 3) {
              EXPECT_TRUE(faceWithArc(printed(plain, "beta"))) << "beta";
            }
          }
}

TEST_F(PrismShiftTest, FigureDoesNotDependOnWhereBlocksWereLeftCentred) {
  for (int level : {1, 5}) {
    SCOPED_TRACE(level);
    for (int p2 : {1, 3}) {
      const VariantParams p{2, p2, 1, 2, 3, 5, 5};
      const auto run = [&] {
        const std::string head = DynamicsHead(4, level).main;
        return head + DynamicsVariant(4, p, level).main;
      };
      ResetState();
      const std::string fresh = run();
      ResetState();
      // The mechanism catalogue places its blocks by their centres and leaves it so.
      DynamicsHead(30);
      DynamicsVariant(30, {1, 1, 1, 1, 1, 1, 1});
      ASSERT_EQ(BlockCentered, 1);
      EXPECT_TEXT_EQ(fresh, run());
    }
  }
}

// Every wheel whose radii the statement prints is drawn from them at one
// scale: R : r within each wheel and one wheel's radii against another's as
// printed, over every type, drum, thread and roller choice and every radius
// (P6 fixes them all), mirrored or not. Read from the written picture: the
// circles about one centre are a wheel, and the wheel whose rim is nearest a
// body's number is that body's (a fixed sketch drew pulley 2 at 2 : 1 for
// R_2 : r_2 = 1.5).
TEST_F(PrismShiftTest, WheelsDrawnAtThePrintedRadii) {
  static const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{([\d.]+)\}\})");
  static const std::regex number(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$([123])\$\}\})");
  struct Wheel {
    double x, y;
    std::vector<double> radii;  // largest first
  };
  DynamicsHead(4, 1);
  int compared = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p6 = 1; p6 <= 64; ++p6) {
              SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " " << p6);
              const std::string text = DynamicsVariant(4, {p1, p2, p3, p4, p5, p6, 5}, 1).main;
              const Stated d = ReadStated(text);
              std::vector<Wheel> wheels;
              for (std::sregex_iterator i(text.begin(), text.end(), circle), end; i != end; ++i) {
                const double x = std::stod((*i)[1]), y = std::stod((*i)[2]), r = std::stod((*i)[3]) / 2;
                auto w = std::find_if(wheels.begin(), wheels.end(),
                                      [&](const Wheel& o) { return std::hypot(o.x - x, o.y - y) < 0.01; });
                if (w == wheels.end()) w = wheels.insert(wheels.end(), {x, y, {}});
                w->radii.push_back(r);
                std::sort(w->radii.rbegin(), w->radii.rend());
              }
              // Body k's drawn radii (R, r), where its radii are printed.
              std::array<std::pair<double, double>, 4> drawn{};
              const std::array<std::pair<double, double>, 4> printed{
                  {{NAN, NAN}, {d.R1, d.r1}, {d.R2, d.r2}, {d.R3, d.r3}}};
              for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i) {
                const int k = std::stoi((*i)[3]);
                if (std::isnan(printed[k].first)) continue;
                const double lx = std::stod((*i)[1]) + 2, ly = std::stod((*i)[2]) + 2.5;
                const Wheel* nearest = nullptr;
                double gap = 1e9;
                for (const Wheel& w : wheels) {
                  const double g = std::fabs(std::hypot(lx - w.x, ly - w.y) - w.radii[0]);
                  if (g < gap) gap = g, nearest = &w;
                }
                ASSERT_NE(nearest, nullptr);
                ASSERT_EQ(nearest->radii.size(), 2u) << "body " << k;
                drawn[k] = {nearest->radii[0], nearest->radii[1]};
                EXPECT_NEAR(drawn[k].first / drawn[k].second, printed[k].first / printed[k].second, 0.01)
                    << "body " << k;
              }
              for (int a = 1; a <= 3; ++a)
                for (int b = a + 1; b <= 3; ++b) {
                  if (drawn[a].first == 0 || drawn[b].first == 0) continue;
                  ++compared;
                  EXPECT_NEAR(drawn[a].first / drawn[b].first, printed[a].first / printed[b].first, 0.01)
                      << a << " against " << b;
                }
              // Every body whose radii are printed has its wheel.
              for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(drawn[k].first > 0, !std::isnan(printed[k].first)) << "body " << k;
              }
            }
  EXPECT_GT(compared, 1000);
}

}  // namespace
