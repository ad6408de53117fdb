// Problem 2 at level 1: the removed bodies, the inertia against the kinetic
// energy of the drawn bodies, c2 against a scan of the squared-frequency gap,
// and the frequencies against det(C - w^2 A) = 0.
#include "problems/oscillations/spring_stiffness_choice.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class SpringChoiceTest : public StateTest {};

TEST_F(SpringChoiceTest, RemovedBodiesAreTwoDistinctOfTheOuterFour) {
  struct Case {
    int p3, p4, r3, r4;
  };
  const Case cases[] = {
      {3, 3, 5, 4}, {1, 1, 1, 2}, {2, 2, 2, 5}, {4, 4, 4, 1},
      {3, 4, 5, 4}, {4, 3, 4, 5}, {1, 3, 1, 5}, {2, 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p3 << " " << c.p4);
    int p3 = c.p3, p4 = c.p4;
    RemapRemovedBodies(p3, p4);
    EXPECT_EQ(p3, c.r3);
    EXPECT_EQ(p4, c.r4);
  }
  // The variant leaves the rewritten values in the parameters.
  OscHead(11, 2);
  const OscWritten w = OscVariant(11, 2, {3, 3, 3, 3, 1, 5, 5});
  EXPECT_EQ(VariantParam3, 5);
  EXPECT_EQ(VariantParam4, 4);
  // P7 up to 32 keeps the pulley (3) and drops the load under it (6); 33 and
  // more the other way round. Body 1 is a block of 1 kg here, 2 the cylinder
  // with d6[2] + d7[2] + 1 = 1 kg, 3 the pulley with d6[3] + d7[3] + 1 = 3 kg.
  EXPECT_NE(w.main.find("$m_1=1$~кг, \n$m_2=1$~кг, \n$m_3=3$~кг, \n\\\\ $c_1="), std::string::npos)
      << w.main;
  const SpringChoice low = SolveSpringChoice(1, 1, 1, 2, 7, 32);
  const SpringChoice high = SolveSpringChoice(1, 1, 1, 2, 7, 33);
  EXPECT_NE(low.mass[3], 0);
  EXPECT_EQ(low.mass[6], 0);
  EXPECT_EQ(high.mass[3], 0);
  EXPECT_NE(high.mass[6], 0);
}

// Twice the kinetic energy of the drawn bodies per unit velocities: a
// cylinder on a fixed axle with its rim moving x (J/r^2 = M/2), the pulley
// hanging on both rims (centre (x + s)/2, turning (x - s)/(2r)), the load
// under it, and bodies 1 and 5: a rolling cylinder pulled at its axle (3M/2),
// one pulled at its top (axle at half the speed: 3M/8) or a block (M).
struct Inertia {
  double xx = 0, xs = 0, ss = 0;
};

double OuterBody(int layout, int mass) {
  switch (layout) {
    case 1:
      return 1.5 * mass;
    case 2:
      return 1.5 * mass / 4;
    default:
      return mass;
  }
}

Inertia KineticEnergy(const SpringChoice& r, int p1, int p2) {
  const int* m = r.mass;
  Inertia a;
  a.xx = OuterBody(p1, m[1]) + m[2] / 2.0 + 3 * m[3] / 8.0 + m[6] / 4.0;
  a.ss = OuterBody(p2, m[5]) + m[4] / 2.0 + 3 * m[3] / 8.0 + m[6] / 4.0;
  a.xs = m[3] / 8.0 + m[6] / 4.0;
  return a;
}

// Spring c1 stretches by twice x when it pulls the top of a roller whose
// axle the rope pulls (layout 1), by half x the other way round (2); spring
// c2 acts where its rope does.
double StretchOfC1(int p1) { return p1 == 1 ? 2 : p1 == 2 ? 0.5 : 1; }

// w^2 solves det(C - w^2 A) = 0: (cx - l axx)(cs - l ass) - l^2 axs^2 = 0.
RootPair SquaredFrequencies(const Inertia& a, double cx, double cs) {
  return QuadraticRoots(a.xx * a.ss - a.xs * a.xs, cx * a.ss + cs * a.xx, cx * cs);
}

bool SharesSmallFactor(int a, int b) {
  const int g = std::gcd(a, b);
  for (int q : {2, 3, 5, 7, 11}) {
    if (g % q == 0) return true;
  }
  return false;
}

// Every tuple: the inertia sums equal the kinetic energy, c1 and c2 are
// positive and share no small factor, the frequencies solve the frequency
// equation; every 101st tuple also scans c2.
TEST_F(SpringChoiceTest, InertiaStiffnessAndFrequenciesOverEveryTuple) {
  int n = 0, scanned = 0;
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int q3 = 1; q3 <= 4; ++q3) {
        for (int q4 = 1; q4 <= 4; ++q4) {
          int p3 = q3, p4 = q4;
          RemapRemovedBodies(p3, p4);
          for (int p6 = 1; p6 <= 64; ++p6) {
            for (int p7 = 1; p7 <= 64; ++p7) {
              const SpringChoice r = SolveSpringChoice(p1, p2, p3, p4, p6, p7);
              const Inertia a = KineticEnergy(r, p1, p2);
              const bool same = a.xx == r.A1 / 8.0 && a.ss == r.A2 / 8.0 && a.xs == r.A12 / 8.0;
              const bool positive = r.c1 > 0 && r.c2 > 0;
              const bool coprime = !SharesSmallFactor(r.c1, r.c2);
              const double k = StretchOfC1(p1);
              const RootPair w = SquaredFrequencies(a, r.c1 * k * k, r.c2);
              const bool roots = std::fabs(r.w1 * r.w1 - w.lo) <= 1e-9 * w.hi &&
                                 std::fabs(r.w2 * r.w2 - w.hi) <= 1e-9 * w.hi;
              if (!(same && positive && coprime && roots)) {
                ADD_FAILURE() << p1 << " " << p2 << " " << q3 << " " << q4 << " " << p6 << " " << p7
                              << ": inertia " << same << ", positive " << positive << ", coprime "
                              << coprime << ", roots " << roots;
                return;
              }
              if (++n % 101 != 0) continue;
              // No other whole c2 gives a smaller gap of w^2: a coarse scan
              // from 1 to 3 c2 and every value near c2.
              ++scanned;
              const double gap = w.hi - w.lo;
              const int step = std::max(1, r.c2 / 100);
              for (int c = 1; c <= 3 * r.c2; c += c + 20 < r.c2 || c > r.c2 + 20 ? step : 1) {
                if (c == r.c2) continue;
                const RootPair o = SquaredFrequencies(a, r.c1 * k * k, c);
                if (o.hi - o.lo < gap * (1 - 1e-12)) {
                  ADD_FAILURE() << "c2 = " << c << " beats " << r.c2 << " at " << p1 << " " << p2
                                << " " << q3 << " " << q4 << " " << p6 << " " << p7;
                  return;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(n, 4 * 4 * 4 * 4 * 64 * 64);
  EXPECT_GT(scanned, 10000);
}

TEST_F(SpringChoiceTest, StatementAndAnswerRow) {
  const OscWritten head = OscHead(11, 2);
  EXPECT_NE(head.main.find("при которой разность квадратов собственных частот системы будет "
                           "минимальна."),
            std::string::npos);
  EXPECT_EQ(
      head.ans,
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "&$ a_{xx}  $&$   a_{xs} $&$   a_{ss}  $&$c_2 $& $\\omega_1 $&$\\omega_2$\\\\\\hline \n");
  const VariantParams p{1, 3, 1, 2, 1, 5, 9};
  const OscWritten w = OscVariant(11, 2, p, 1, 7);
  int p3 = 1, p4 = 2;
  RemapRemovedBodies(p3, p4);
  const SpringChoice r = SolveSpringChoice(1, 3, p3, p4, 5, 9);
  const std::vector<double> cells = AnswerCells(w.ans);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(w.ans.rfind(" 7&", 0), 0u);
  EXPECT_NEAR(cells[0], r.A1 / 8.0, 5e-4);
  EXPECT_NEAR(cells[1], r.A12 / 8.0, 5e-4);
  EXPECT_NEAR(cells[2], r.A2 / 8.0, 5e-4);
  EXPECT_EQ(cells[3], r.c2);
  EXPECT_NEAR(cells[4], r.w1, 5e-3);
  EXPECT_NEAR(cells[5], r.w2, 5e-3);
  EXPECT_EQ(NumberAfter(w.main, "\\\\ $c_1="), r.c1);
  // The given stiffness is a Latin c: math mode has no Cyrillic glyphs.
  EXPECT_EQ(w.main.find("$с_1"), std::string::npos);
}

// A stiffness is given in N/m; the labels of the horizontal springs stand
// over their coils, clear of the tips (half the coil width a off the axis).
TEST_F(SpringChoiceTest, StiffnessUnitAndSpringLabels) {
  const OscWritten head = OscHead(11, 2);
  const OscWritten w = OscVariant(11, 2, {1, 3, 1, 2, 1, 5, 9});
  EXPECT_NE(w.main.find("$~Н/м.\\vskip3pt"), std::string::npos);
  EXPECT_EQ(w.main.find("~Н$\\cdot$м"), std::string::npos);
  for (const auto& [box, halfWidth] : {std::pair{"pruzR", 2.0}, std::pair{"pruzL", 1.5}}) {
    SCOPED_TRACE(box);
    const auto labels = statics_test::OfKind(
        statics_test::ReadPicture(SaveboxText(head.main, box)), statics_test::Drawn::kLabel);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_GE(statics_test::LabelExtent(labels[0]).y0, halfWidth + 1.5);
  }
}

// x and s are named where they act: a downward arrow at the rim of each
// cylinder with a fixed axle where the rope to the pulley leaves it (the
// sense that makes a_xs positive), each with its letter between the two.
TEST_F(SpringChoiceTest, CoordinatesMarkedAtTheRopeRims) {
  OscHead(11, 2);
  static const std::regex circle(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\circle\{24\}\})"),
      arrow(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\vector\(0,-1\)\{7\}\})"),
      letter(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize [^{}]*\{\$([xs])\$\}\})");
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      SCOPED_TRACE("P1 " + std::to_string(p1) + ", P2 " + std::to_string(p2));
      const std::string main = OscVariant(11, 2, {p1, p2, 1, 2, 1, 5, 40}).main;
      std::vector<double> cx, ax, ay;
      double cy = 0;
      for (auto m = std::sregex_iterator(main.begin(), main.end(), circle);
           m != std::sregex_iterator(); ++m) {
        cx.push_back(std::stod((*m)[1])), cy = std::stod((*m)[2]);
      }
      for (auto m = std::sregex_iterator(main.begin(), main.end(), arrow);
           m != std::sregex_iterator(); ++m) {
        ax.push_back(std::stod((*m)[1])), ay.push_back(std::stod((*m)[2]));
      }
      ASSERT_EQ(cx.size(), 2u);
      ASSERT_EQ(ax.size(), 2u);
      // Beside the rope, within 2 units inside the gap, from the rim's height.
      EXPECT_NEAR(ax[0], cx[0] + 12 + 1.5, 1);
      EXPECT_NEAR(ax[1], cx[1] - 12 - 1.5, 1);
      for (double y : ay) EXPECT_NEAR(y, cy - 1, 1);
      std::string order;
      for (auto m = std::sregex_iterator(main.begin(), main.end(), letter);
           m != std::sregex_iterator(); ++m) {
        const double x = std::stod((*m)[1]);
        EXPECT_GT(x, ax[0]);
        EXPECT_LT(x, ax[1]);
        order += (*m)[3].str();
      }
      EXPECT_EQ(order, "xs");
    }
  }
}

// A body's number keeps off its body: the load under the pulley has its
// number below its corner, not on it.
TEST_F(SpringChoiceTest, NumbersClearOfTheirBodies) {
  OscHead(11, 2);
  const std::string main = OscVariant(11, 2, {3, 4, 3, 2, 3, 64, 61}).main;
  const std::optional<double> cost = PutCostOnItsPicture(main, "\\scriptsize 3");
  ASSERT_TRUE(cost.has_value());
  EXPECT_EQ(*cost, 0);
}

}  // namespace
