// Problem 2 of the "Кинематика" tab: the level-1 function tables and the
// space laws, each checked against its printed text differentiated here.
#include "problems/kinematics/space_trajectory.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/printed_formula.h"

namespace {

class SpaceTrajectoryTest : public StateTest {
 protected:
  // Drops what the variants wrote, so that long sweeps stay small.
  static void Forget() {
    TexFile.Rollback(0);
    AnswersFile.Rollback(0);
    AnswersFile2.Rollback(0);
  }
};

struct Vec {
  double x, y, z;
};
Vec Cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Vec& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TEST_F(SpaceTrajectoryTest, WorkedVariants) {
  struct Case {
    const char* what;
    int level;
    KinParams p;
    const char* main;  // nullptr: not compared
    const char* row;   // nullptr: not compared
    int p1, p2, p3;    // the indexes after the repairs
  };
  const Case cases[] = {
      {"quadruple (1, 2, 2)",
       1,
       {1, 2, 3, 1, 3, 1},
       "$x=te^{t/2}$,\\\\[4pt]$y=4\\sqrt{t+1}\\,\\cos(t/2)$,\\\\[4pt]"
       "$z=2\\sqrt{t+1}\\,\\sin(t)$. \n",
       " 1&       3&       3",
       1,
       2,
       3},
      {"x index 12 wraps to 1", 1, {12, 12, 3, 2, 3, 1}, nullptr, nullptr, 1, 12, 3},
      {"z index 13 wraps to 2", 1, {1, 12, 12, 1, 1, 1}, nullptr, nullptr, 1, 12, 2},
      {"three laws, law 5 ends its line",
       2,
       {1, 2, 5, 1, 3},
       "\\vskip6mm $x = \\frac{1}{2}\\sin 4t+4t$,\\\\[4pt]$   y = \\frc{7}{  t+2}$,\\\\[4pt]$   "
       "z = 3\\ln{(4t+2)}\n,\\ t_1=0.3.$\\vskip6mm \n",
       nullptr,
       1,
       2,
       5},
      {"all three equal", 2, {12, 12, 12, 1, 1}, nullptr, nullptr, 12, 11, 1},
      // The repairs can leave z on the x law; the variant stays sound.
      {"z back on x", 2, {1, 1, 2, 1, 1}, nullptr, nullptr, 1, 2, 1},
      {"unit coefficients blank",
       2,
       {6, 5, 8, 1, 1},
       "\\vskip6mm $x =  t^2+2t+4$,\\\\[4pt]$   y =  \\ln{(4t+2)}\n$,\\\\[4pt]$   "
       "z = 3t+\\frac{1}{4}\\cos^2 8t,\\ t_1=0.1.$\\vskip6mm \n",
       nullptr,
       6,
       5,
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KinHead(2, c.level);
    const KinWritten w = KinVariant(2, c.p);
    if (c.main) {
      EXPECT_TEXT_EQ(c.main, w.main);
    }
    if (c.row) {
      EXPECT_EQ(w.ans, c.row);
    }
    EXPECT_EQ(VariantParam1, c.p1);
    EXPECT_EQ(VariantParam2, c.p2);
    EXPECT_EQ(VariantParam3, c.p3);
  }
}

TEST_F(SpaceTrajectoryTest, Heads) {
  const KinWritten one = KinHead(2, 1);
  EXPECT_EQ(one.ans, "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No\\ru &$ v$& $a$ \\\\\\hline \n");
  EXPECT_EQ(VariantBoxWidth, 190);
  const KinWritten other = KinHead(2, 2);
  EXPECT_EQ(other.ans.substr(0, 21), "\\small\\tabcolsep=2pt\n");
  EXPECT_NE(other.main.find("сантиметрах, $t$ и $t_1$ --- в с"), std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 165);
}

// Every function of the three level-1 tables, read back from the statement
// and differentiated at 0: its derivatives are its quadruple entry times the
// table's kind, and the answers are the lengths of the differentiated vectors.
TEST_F(SpaceTrajectoryTest, LevelOneFunctionsHaveTheirTablesDerivatives) {
  const double kinds[4][2] = {{}, {1, 1}, {1, 0}, {0, 1}};
  KinHead(2, 1);
  for (int kind = 1; kind <= 3; ++kind) {
    for (int k = 1; k <= 12; ++k) {
      const int p5 = k % 2 ? 3 : 8, p6 = (5 * k + 7 * kind) % 24 + 1;
      SCOPED_TRACE(::testing::Message()
                   << "kind " << kind << " function " << k << " column " << p6);
      const KinWritten w = KinVariant(2, {k % 12 + 1, k, (k + 1) % 12 + 1, kind, p5, p6});
      ASSERT_EQ(VariantParam2, k);
      Derivatives d[3];
      const char* opens[3] = {"$x=", "$y=", "$z="};
      for (int i = 0; i < 3; ++i) {
        const PrintedFormula f(TextBetween(w.main, opens[i], "$"));
        d[i] = Differentiate(f, 0);
      }
      const int r1 = p5 <= 5 ? 1 : 2;
      const double qy = PythagoreanQuadruples[3 - r1][p6];
      EXPECT_NEAR(std::abs(d[1].d1), qy * kinds[kind][0], 1e-6 * qy);
      EXPECT_NEAR(std::abs(d[1].d2), qy * kinds[kind][1], 1e-5 * qy);
      const double v = Length({d[0].d1, d[1].d1, d[2].d1});
      const double a = Length({d[0].d2, d[1].d2, d[2].d2});
      EXPECT_NEAR(v, std::round(v), 1e-4);
      EXPECT_NEAR(a, std::round(a), 1e-4);
      const std::vector<double> row = RowNumbers(w.ans);
      ASSERT_EQ(row.size(), 3u);
      EXPECT_EQ(row[1], std::round(v));
      EXPECT_EQ(row[2], std::round(a));
    }
  }
}

// The law texts of the other levels, each differentiated at t1 here: the
// answer row holds those derivatives and the quantities made of them.
TEST_F(SpaceTrajectoryTest, OtherLevelsRowsMatchThePrintedLaws) {
  KinHead(2, 2);
  for (int k = 1; k <= 12; ++k) {
    for (int p4 = 1; p4 <= 3; ++p4) {
      for (int p5 = 1; p5 <= 10; ++p5) {
        SCOPED_TRACE(::testing::Message() << "law " << k << " P4 " << p4 << " P5 " << p5);
        const KinWritten w = KinVariant(2, {k, k % 12 + 1, (k + 1) % 12 + 1, p4, p5}, 3);
        const double t1 = RowNumbers(TextBetween(w.main, "t_1=", "$"))[0];
        EXPECT_DOUBLE_EQ(t1, 0.1 * p5);
        const PrintedFormula x(TextBetween(w.main, "$x = ", "$,"));
        const PrintedFormula y(TextBetween(w.main, "$   y = ", "$,"));
        const PrintedFormula z(TextBetween(w.main, "$   z = ", ",\\ t_1="));
        const Derivatives dx = Differentiate(x, t1), dy = Differentiate(y, t1);
        const Derivatives dz = Differentiate(z, t1);
        const Vec v{dx.d1, dy.d1, dz.d1}, a{dx.d2, dy.d2, dz.d2};
        const double speed = Length(v), an = Length(Cross(v, a)) / speed;
        const double expected[12] = {3,         v.x,
                                     v.y,       v.z,
                                     speed,     a.x,
                                     a.y,       a.z,
                                     Length(a), Dot(v, a) / speed,
                                     an,        speed * speed / an};
        const std::vector<double> row = RowNumbers(w.ans);
        ASSERT_EQ(row.size(), 12u) << w.ans;
        for (int i = 0; i < 11; ++i)
          EXPECT_NEAR(row[i], expected[i], 0.005 + 1e-6 * std::abs(expected[i])) << i;
        EXPECT_NEAR(row[11], expected[11], 0.0005 + 1e-5 * expected[11]);
        Forget();
      }
    }
  }
}

// Every parameter set of the other levels: the indexes the repairs leave,
// and speed and normal acceleration from the laws differentiated here. No
// set comes near a zero normal acceleration, so the radius is always finite.
TEST_F(SpaceTrajectoryTest, EveryParameterSetHasASpeedAndACurvedPath) {
  KinHead(2, 2);
  // The derivatives of law k at P4, P5, from its printed text.
  std::map<std::tuple<int, int, int>, Derivatives> laws;
  for (int k = 1; k <= 12; ++k) {
    for (int p4 = 1; p4 <= 3; ++p4) {
      for (int p5 = 1; p5 <= 10; ++p5) {
        const KinWritten w = KinVariant(2, {k, k % 12 + 1, (k + 1) % 12 + 1, p4, p5});
        laws[{k, p4, p5}] =
            Differentiate(PrintedFormula(TextBetween(w.main, "$x = ", "$,")), 0.1 * p5);
        Forget();
      }
    }
  }
  double leastSpeed = 1e9, leastNormal = 1e9, leastBend = 1e9;
  int zOnX = 0;
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p2 = 1; p2 <= 12; ++p2) {
      for (int p3 = 1; p3 <= 12; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 10; ++p5) {
            KinVariant(2, {p1, p2, p3, p4, p5});
            Forget();
            const int i = VariantParam1, j = VariantParam2, k = VariantParam3;
            ASSERT_NE(i, j) << p1 << p2 << p3;
            ASSERT_NE(j, k) << p1 << p2 << p3;
            zOnX += i == k;
            const Derivatives &x = laws[{i, p4, p5}], &y = laws[{j, p4, p5}],
                              &z = laws[{k, p4, p5}];
            const Vec v{x.d1, y.d1, z.d1}, a{x.d2, y.d2, z.d2};
            const double speed = Length(v), an = Length(Cross(v, a)) / speed;
            ASSERT_NEAR(MotionSpeed, speed, 1e-6 * speed);
            ASSERT_NEAR(MotionANorm, an, 1e-6 * Length(a));
            ASSERT_GT(MotionRadius, 0);
            leastSpeed = std::min(leastSpeed, speed);
            leastNormal = std::min(leastNormal, an);
            leastBend = std::min(leastBend, an / Length(a));
          }
        }
      }
    }
  }
  // 34 drawn index triples end with z on the x law, each for all 30 (P4, P5).
  EXPECT_EQ(zOnX, 34 * 30);
  EXPECT_GT(leastSpeed, 0.7);
  EXPECT_GT(leastNormal, 2e-3);
  // a_n/a stays above 4e-3 (law 11 in x and z, 12 in y, P4 = 1, P5 = 10),
  // thousands of times the 1e-6 below which a_n would count as zero.
  EXPECT_GT(leastBend, 4e-3);
}

}  // namespace
