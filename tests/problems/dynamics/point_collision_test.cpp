// Problem 20 of the "Динамика" tab at level 1: collisions of two points. The
// answers are checked against the collision the statement describes, solved
// as momentum conservation plus Newton's restitution law (a 2 x 2 system),
// from the numbers the statement prints.
#include "problems/dynamics/point_collision.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class PointCollisionTest : public StateTest {};

constexpr double kG = 9.81;

DynWritten Variant(const VariantParams& p, int number = 1) {
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  return DynamicsVariant(20, p, 1, number);
}

// Velocities after a direct collision: m1 u1 + m2 u2 = m1 v1 + m2 v2 and
// u2 - u1 = k (v1 - v2), solved by Cramer's rule.
struct After {
  double u1, u2;
};
After Collide(double m1, double m2, double v1, double v2, double k) {
  const double p = m1 * v1 + m2 * v2, r = k * (v1 - v2);
  // | m1 m2 | |u1|   |p|
  // | -1  1 | |u2| = |r|
  const double det = m1 + m2;
  return {(p - m2 * r) / det, (m1 * r + p) / det};
}
double Loss(double m1, double m2, double v1, double v2, double k) {
  const After a = Collide(m1, m2, v1, v2, k);
  return 0.5 * (m1 * v1 * v1 + m2 * v2 * v2 - m1 * a.u1 * a.u1 - m2 * a.u2 * a.u2);
}

// The ratio n in words, as kinds 4 and 6 print it.
int RatioOf(const std::string& text) {
  const char* words[] = {"два раза", "три раза", "четыре раза", "пять раз ", "шесть раз"};
  for (int i = 0; i < 5; ++i)
    if (text.find(words[i]) != std::string::npos) return i + 2;
  return 0;
}

// The answer the statement asks for, found from the statement's numbers.
double Expected(int kind, const std::string& t) {
  const double m1 = NumberAfter(t, "$m_1="), m2 = NumberAfter(t, "$m_2=");
  const double v1 = NumberAfter(t, "$v_{1x}="), v2 = NumberAfter(t, "$v_{2x}=");
  const std::string kPattern = "восстановления (равен )?([0-9]+)/([0-9]+)";
  const double k = NumberMatching(t, kPattern, 2) / NumberMatching(t, kPattern, 3);
  const std::string tgPattern = "alpha=([0-9]+)/([0-9]+)";
  const double tg = NumberMatching(t, tgPattern, 1) / NumberMatching(t, tgPattern, 2);
  switch (kind) {
    case 1: {
      const After a = Collide(m1, m2, v1, v2, k);
      return NumberAfter(t, "скорость точки ") == 1 ? a.u1 : a.u2;
    }
    case 2: {
      const double u = k * std::sqrt(2 * kG * NumberAfter(t, "высоты "));
      return u * u / (2 * kG);
    }
    case 3: {
      const double ma = NumberAfter(t, "Точка массой "), mb = NumberAfter(t, "с точкой массой ");
      const double va = NumberAfter(t, "скоростью "), vb = NumberAfter(t, "скоростью ", 2);
      return Loss(ma, mb, va, vb, k);
    }
    case 4: {
      // The loss is proportional to the mass at a fixed ratio and speeds.
      const int n = RatioOf(t);
      const double unit = Loss(1, n, NumberAfter(t, "скоростью на "), 0, k);
      const double mass1 = NumberAfter(t, "энергия равна ") / unit;
      return NumberAfter(t, "массу точки ") == 1 ? mass1 : n * mass1;
    }
    case 5: {
      const double unit = Loss(m1, m2, 1, 0, 0);
      return std::sqrt(NumberAfter(t, "энергия равна ") / unit);
    }
    case 6: {
      const int n = RatioOf(t);
      return NumberAfter(t, "энергия ") * Loss(1, 2, n, -1, 0.3) / Loss(1, 2, n, 1, 0.3);
    }
    case 7:
      return NumberAfter(t, "энергия ") * Loss(2, 3, 4, 1, 0) / Loss(2, 3, 4, 1, k);
    case 8: {
      // Equal masses: the momentum fixes u2; the restitution must lie in 0..1.
      const double u1 = NumberAfter(t, "$u_{1x}=");
      const double u2 = v1 + v2 - u1;
      const double restitution = (u2 - u1) / (v1 - v2);
      if (restitution < 0 || restitution > 1) return NAN;
      return u2;
    }
    case 9:
      return Collide(m1, m2, v1, 0, k).u2;
    case 10:
      return m2 * (Collide(m1, m2, v1, v2, k).u2 - v2);
    case 11: {
      const double v = NumberAfter(t, "скоростью "), a = std::atan(tg);
      // The tangential part stays; the normal one leaves at 45 degrees.
      const double before = -v * std::cos(a), after = v * std::sin(a);
      return m1 * (after - before);
    }
    case 12:
      return NumberAfter(t, "импульсом ") / (m2 * Collide(m1, m2, 1, 0, k).u2);
    case 13: {
      const double vn = std::sqrt(2 * kG * NumberAfter(t, "высоты "));
      const double vt = vn * tg;
      return vt * vt / (2 * kG);
    }
    case 14:
      return Collide(m1, m2, v1, v2, 0).u2;
    case 15:
      // An obstacle is a point of enormous mass at rest.
      return 1e9 * Collide(m1, 1e9, NumberAfter(t, "скоростью "), 0, k).u2;
  }
  return NAN;
}

TEST_F(PointCollisionTest, HeadWritesOnlyTheTable) {
  const DynWritten head = DynamicsHead(20, 1);
  EXPECT_EQ(head.main, "");
  EXPECT_EQ(head.ans,
            "\\tabcolsep=3pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\No\\rule{0pt}{14pt}   & Ответ \\\\ \\hline\n");
  EXPECT_EQ(VariantBoxWidth, 360);
}

// Every parameter set (P5 is not used): the answer is the solved collision,
// a whole number, and only kind 1 ends its row.
TEST_F(PointCollisionTest, AnswersAreTheSolvedCollision) {
  DynamicsHead(20, 1);
  for (int p1 = 1; p1 <= 15; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p6 = 1; p6 <= 5; ++p6)
            for (int p7 = 1; p7 <= 5; ++p7) {
              const DynWritten w = Variant({p1, p2, p3, p4, 1, p6, p7});
              const double answer = NumberAfter(w.ans, "=");
              const double expected = Expected(p1, w.main);
              ASSERT_NEAR(answer, expected, 1e-6 * std::max(1.0, std::fabs(expected)))
                  << p1 << p2 << p3 << p4 << p6 << p7 << "\n" << w.main << w.ans;
              ASSERT_EQ(answer, std::round(answer));
              ASSERT_EQ(w.ans.back() == '\n', p1 == 1) << w.ans;
              ASSERT_EQ(w.ans.rfind(" 1&", 0), 0u) << w.ans;
            }
}

// The checker itself sees a wrong law: the answers a formula without the
// restitution term would give are rejected.
TEST_F(PointCollisionTest, CheckerCatchesABrokenFormula) {
  DynamicsHead(20, 1);
  const DynWritten w = Variant({15, 1, 2, 3, 1, 2, 4});  // m1 = 2, v = 9, k = 2/3
  EXPECT_EQ(w.ans, " 1&$S=30$~Нс.");
  EXPECT_NEAR(Expected(15, w.main), 30, 1e-6);
  EXPECT_GT(std::fabs(Expected(15, w.main) - 2 * 9), 1);  // S = m v forgets the rebound
  // Kind 1 with the restitution term dropped (a plastic impact) is off.
  const DynWritten one = Variant({1, 1, 2, 3, 1, 2, 4});
  const double answer = NumberAfter(one.ans, "=");
  EXPECT_NEAR(Expected(1, one.main), answer, 1e-9);
  const double m1 = NumberAfter(one.main, "$m_1="), m2 = NumberAfter(one.main, "$m_2=");
  const double v1 = NumberAfter(one.main, "$v_{1x}="), v2 = NumberAfter(one.main, "$v_{2x}=");
  EXPECT_GT(std::fabs(Collide(m1, m2, v1, v2, 0).u1 - answer), 1);
}

TEST_F(PointCollisionTest, WorkedStatements) {
  DynamicsHead(20, 1);
  struct Case {
    VariantParams p;
    const char* text;
  };
  const Case cases[] = {
      // Equal masses P3 = P4 become m2 = 6.
      {{1, 2, 3, 3, 1, 1, 2}, "$m_2=6$~кг"},
      {{10, 1, 3, 3, 1, 1, 2}, "$m_2=6$~кг"},
      {{12, 1, 3, 3, 1, 1, 2}, "$m_2=6$~кг"},
      {{14, 1, 3, 3, 1, 1, 2}, "$m_2=6$~кг"},
      {{11, 1, 2, 4, 1, 3, 1}, " Дано: $\\tg\\alpha=20/21$.\n"},
      {{11, 1, 2, 4, 1, 3, 1}, " Точка массой $m_1=58$~кг падает"},
      // P6 = P7: restitution 1/(P6 + 1).
      {{13, 1, 1, 2, 1, 3, 3}, " Дано: $\\tg\\alpha=1/4$.\n"},
      {{6, 1, 2, 1, 1, 1, 1}, "Скорость точки 1 в \n три раза  больше"},
      {{1, 1, 1, 1, 1, 1, 1},
       " Точки массой $m_1=1$~кг и $m_2=4$~кг движутся  по прямой. Точка 1, имея скорость "
       "$v_{1x}=6$~м/с,\n ударяется о точку 2, скорость которой $v_{2x}=1$~м/с. Коэффициент "
       "восстановления равен 1/2. Найти скорость точки 1 после удара.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DynWritten w = Variant(c.p);
    EXPECT_NE(w.main.find(c.text), std::string::npos) << w.main;
  }
  EXPECT_EQ(Variant({1, 1, 1, 1, 1, 1, 1}, 12).ans, "12&$u_{1x}=0$\n");
}

TEST_F(PointCollisionTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {20}); }

}  // namespace
