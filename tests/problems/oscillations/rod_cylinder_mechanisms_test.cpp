// Problem 9: from the printed masses and stiffness, the reduced mass of each
// mechanism's formula and k^2 = c lambda^2 / mu with the spring's travel per
// unit of the coordinate in the drawn placement.
#include "problems/oscillations/rod_cylinder_mechanisms.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class RodCylinderMechanismsTest : public StateTest {};

struct Printed {
  double m1, m2, m3, c, mu, k;
  double n = 0, n2 = 1;  // mechanisms 9 and 10: R_1 = n r_1, rho_1 = n' r_1; l_3 = n r_2
};

Printed Read(int p1, const OscWritten& w) {
  const std::vector<double> cells = AnswerCells(w.ans);
  Printed r{NumberAfter(w.main, "${m_1="), NumberAfter(w.main, "${m_2="),
            NumberAfter(w.main, "${m_3="),  NumberAfter(w.main, "${c="),
            cells.size() == 2 ? cells[0] : NAN, cells.size() == 2 ? cells[1] : NAN};
  if (p1 == 9) {
    r.n = NumberAfter(w.main, "${R_1=");
    std::size_t at = w.main.find("{\\rho_1=") + 8;
    while (w.main[at] == '\n') ++at;
    if (w.main.compare(at, 3, "r_1") != 0) r.n2 = std::strtod(w.main.c_str() + at, nullptr);
  } else if (p1 == 10) {
    r.n = w.main.find("${OA=") != std::string::npos ? NumberAfter(w.main, "${OA=")
                                                    : NumberAfter(w.main, "${l_3=");
  }
  return r;
}

// The reduced mass of mechanism p1 from its masses, as its bodies move.
double ReducedMass(int p1, const Printed& r) {
  switch (p1) {
    case 1:
      return 3 * r.m1 / 8 + r.m2 + r.m3 / 2;
    case 2:
      return r.m1 / 2 + r.m2 + r.m3 / 2;
    case 3:
      return r.m1 / 2 + r.m2 / 2 + 4 * r.m3 / 3;
    case 4:
      return 2 * r.m1 / 3 + r.m2 + 3 * r.m3 / 8;
    case 5:
      return r.m1 / 4 + r.m2 / 2 + r.m3;
    case 6:
      return r.m1 + r.m2 + r.m3 / 8;
    case 7:
      return r.m1 + r.m2 / 2 + 4 * r.m3 / 3;
    case 8:
      return 1.5 * r.m1 + r.m2 + r.m3;
    case 9:
      return (r.n2 * r.n2 + 1) * r.m1 / ((r.n + 1) * (r.n + 1)) + r.m2 + 1.5 * r.m3;
    default:
      return r.n * r.n * r.m3 / 3 + (r.m1 + r.m2) / 2;
  }
}

// The travel of the point the spring is drawn at, per unit of the coordinate
// that the reduced mass is taken for, read off each figure.
double Lambda(int p1, int p2, double n) {
  const double table[10][3] = {{0.5, 1, 1}, {1, 1, 1}, {2, 1, 1}, {4.0 / 3, 1, 0.5}, {2, 1, 1},
                               {1, 0.5, 1}, {2, 2, 1}, {2, 2, 1}, {2, 0, 1},     {1, 2, 0}};
  if (p1 == 9 && p2 == 2) return 2 / (n + 1);
  if (p1 == 10 && p2 == 3) return n;
  return table[p1 - 1][p2 - 1];
}

// P1..P4 and P6 over every value, P5 over 1, 5, 7, 11 and 12 (the frequency
// only scales c; 7 and 11 are remapped): 10 x 3 x 3 x 3 x 5 x 32 = 43200
// variants with P7 = 1, P7 = 2 on every 7th of them.
TEST_F(RodCylinderMechanismsTest, ReducedMassAndFrequencyOverEveryTuple) {
  OscHead(11, 9);
  int failures = 0, tuple = 0;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 : {1, 5, 7, 11, 12})
            for (int p6 = 1; p6 <= 32 && failures < 5; ++p6) {
              const int p7 = ++tuple % 7 == 0 ? 2 : 1;
              const OscWritten w = OscVariant(11, 9, {p1, p2, p3, p4, p5, p6, p7});
              const Printed r = Read(p1, w);
              const int k = p5 == 7 ? 2 : p5 == 11 ? 1 : p5;
              const double lambda = Lambda(p1, p2, r.n);
              const bool ok = r.m1 >= 1 && r.m2 >= 1 && r.m3 >= 1 && VariantParam7 == 1 &&
                              r.mu == ReducedMass(p1, r) && r.mu == std::round(r.mu) &&
                              r.k == k && std::abs(r.c * lambda * lambda / r.mu - k * k) < 1e-6 &&
                              (p1 != 9 || r.m3 == 2) && (p1 != 10 || r.m3 == 3);
              if (!ok) {
                ++failures;
                ADD_FAILURE() << p1 << p2 << p3 << p4 << " " << p5 << " " << p6 << "\n"
                              << w.main << "\n" << w.ans;
              }
            }
}

TEST_F(RodCylinderMechanismsTest, PinnedCases) {
  OscHead(11, 9);
  // Mechanism 4, P2 = P3 = 1, d1 = d2 = 1: 8 - 6 - 4 <= 0 gives 32 - 6 - 4 = 22, mu = 32.
  OscWritten w = OscVariant(11, 9, {4, 1, 1, 1, 1, 3, 2});
  EXPECT_NE(w.main.find("${m_2=22}$~кг, "), std::string::npos) << w.main;
  EXPECT_EQ(w.ans, " 1 &       32 & 1");
  // P7 becomes 1 whatever the set holds; P5 = 7 and 11 give k = 2 and 1.
  EXPECT_EQ(VariantParam7, 1);
  w = OscVariant(11, 9, {9, 1, 1, 1, 7, 1, 2});
  EXPECT_NE(w.main.find("${m_3=2}$~кг, "), std::string::npos);
  EXPECT_EQ(AnswerCells(w.ans)[1], 2);
  w = OscVariant(11, 9, {10, 1, 1, 1, 11, 1, 2});
  EXPECT_NE(w.main.find("${m_3=3}$~кг, "), std::string::npos);
  EXPECT_EQ(AnswerCells(w.ans)[1], 1);
  // The text lines after the figures (mechanism 3: R1 = 20, R2 = 14).
  w = OscVariant(11, 9, {3, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(w.main.find("\\end{picture}\n\\\\ $OA=2R_1$, $R_2=0.7R_1$, \n\\raggedright ${m_1=2}$~кг, "),
            std::string::npos)
      << w.main;
}

// Mechanism 5: the rod hangs at cylinder 2's rim right of its axle and the
// spring of P2 = 3 at its left, where a standing support's ground ended at
// radius 8 (no pose of the support was clear of both): no line (the rod, its
// thread, a spring) comes within its half width of the axle's support's
// hatched ground, whatever the spring.
TEST_F(RodCylinderMechanismsTest, RodClearOfTheAxlesSupport) {
  OscHead(11, 9);
  for (int p2 : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "P2 " << p2);
    const OscWritten w = OscVariant(11, 9, {5, p2, 1, 1, 1, 1, 1});
    int supports = 0;
    for (const PutBox& b : PutBoxes(w.main)) {
      const auto ground = SupportGrounds().find(b.name);
      if (b.x != 65 || ground == SupportGrounds().end()) continue;
      ++supports;
      const InkBox& g = ground->second;
      for (const statics_test::Stroke& s : statics_test::ReadStrokes(w.main)) {
        EXPECT_FALSE(statics_test::Crosses({b.x + g.x0, b.y + g.y0, b.x + g.x1, b.y + g.y1}, s.from, s.to, -0.5))
            << b.name << " and the line to (" << s.to.x << ", " << s.to.y << ")";
      }
    }
    EXPECT_EQ(supports, 1);
  }
}

}  // namespace
