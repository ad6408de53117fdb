// Problem 4 of the "Кинематика" tab: the level-1 laws at t = 0 and the full
// answer tables, both against the printed laws differentiated here.
#include "problems/kinematics/polar_coordinates.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/printed_formula.h"

namespace {

// Runs problem 4 through KinHead and KinVariant and parses the returned texts, so the answers are
// compared with the law a reader would see and not with internal values. Each test calls KinHead
// first: with 1 as its second argument the rows hold just speed and acceleration, with 2 or 3 they
// spread over two tables, ans and ans2. The law number sits in P5 in the first form and in P1 in
// the second. The exhaustive tests call Forget after each variant, because the output buffers are
// shared and would otherwise keep growing.
class PolarCoordinatesTest : public StateTest {
 protected:
  static void Forget() {
    TexFile.Rollback(0);
    AnswersFile.Rollback(0);
    AnswersFile2.Rollback(0);
  }
};

// Dropping every comma is harmless here because the printed coefficients use a decimal point, as
// in 10.5t^2. The text "t^2/2+1," becomes "t^2/2+1".
std::string WithoutCommas(std::string s) {
  std::erase(s, ',');
  return s;
}

// Speed and acceleration of a point at rho(t), phi(t), from the printed laws.
struct PlaneMotion {
  double vx, vy, ax, ay;
};
// Differentiating x = rho cos phi and y = rho sin phi numerically avoids the polar component
// formulas, so an error in those cannot cancel out in the comparison. The laws are sampled from t
// - 2e-4 to t + 2e-4 and must be real over that whole interval.
PlaneMotion CartesianMotion(const PrintedFormula& rho, const PrintedFormula& phi, double t) {
  const auto x = [&](double s) { return rho(s) * std::cos(phi(s)); };
  const auto y = [&](double s) { return rho(s) * std::sin(phi(s)); };
  const Derivatives dx = Differentiate(x, t, 1e-4), dy = Differentiate(y, t, 1e-4);
  return {dx.d1, dy.d1, dx.d2, dy.d2};
}

TEST_F(PolarCoordinatesTest, LevelOneWorkedVariants) {
  struct Case {
    const char* what;
    KinParams p;
    const char *main, *row;
  };
  // The first row by hand at t = 0: rho = 1/pi, rho' = 0, rho'' = 21, phi' = 0 and phi'' = -20 pi.
  // The speed is then 0, the acceleration parts are 21 and -20, and their hypotenuse is 29. For
  // law 13 the parts are -16 and -30, which give 34.
  const Case cases[] = {
      {"law 11 at rest: legs 21 and 20",
       {1, 1, 7, 1, 11, 1, 1},
       "$\\rho=10.5t^2+1/\\pi$, \\ $\\varphi=(80/\\pi)\\cos(\\pi t/2)$.\n",
       " 1&       0&      29"},
      {"law 13 with sqrt 30",
       {1, 4, 1, 1, 13},
       "$\\rho=\\sqrt{8t+1}$, \n\\ $\\varphi=\\cos(\\sqrt{30}\\,t)$.",
       " 1&       4&      34"},
      {"law 5 without acceleration",
       {1, 1, 1, 1, 5},
       "$\\rho=t^2/2+1,$ \\ $\\varphi=t$.",
       " 1&       1&       0"},
      {"law 1, unit coefficients omitted",
       {1, 1, 1, 1, 1},
       "$\\rho=t$, \\ $\\varphi=e^{t}$.",
       " 1&       1&       2"},
  };
  KinHead(4, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KinWritten w = KinVariant(4, c.p);
    EXPECT_TEXT_EQ(c.main, w.main);
    EXPECT_EQ(w.ans, c.row);
  }
}

// Every level-1 law and parameter set: the printed rho(t) and phi(t)
// differentiated at 0 give the answers, and they are whole numbers.
TEST_F(PolarCoordinatesTest, LevelOneAnswersFromThePrintedLaws) {
  KinHead(4, 1);
  // The loops cover 16 * 4 * 10 * 10 * 2 = 12800 variants, with P1 and P6 held at 1.
  for (int p5 = 1; p5 <= 16; ++p5) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        for (int p4 = 1; p4 <= 10; ++p4) {
          for (int p7 = 1; p7 <= 2; ++p7) {
            SCOPED_TRACE(::testing::Message() << "law " << p5 << " P2 " << p2 << " P3 " << p3
                                              << " P4 " << p4 << " P7 " << p7);
            const KinWritten w = KinVariant(4, {1, p2, p3, p4, p5, 1, p7});
            Forget();
            // Law 5 keeps its comma inside the formula.
            const PrintedFormula rho(WithoutCommas(TextBetween(w.main, "\\rho=", "$")));
            const PrintedFormula phi(TextBetween(w.main, "\\varphi=", "$"));
            const Derivatives r = Differentiate(rho, 0, 1e-4), g = Differentiate(phi, 0, 1e-4);
            const double v = std::hypot(r.d1, r.f * g.d1);
            // The radial part is rho'' - rho phi'^2 and the transverse part is 2 rho' phi' + rho
            // phi''.
            const double a = std::hypot(r.d2 - r.f * g.d1 * g.d1, 2 * r.d1 * g.d1 + r.f * g.d2);
            // Wholeness is asserted before the comparison, since rounding alone would hide an
            // answer that is not whole. The margin grows with the value, and is wider for the
            // acceleration because second differences lose more digits.
            ASSERT_NEAR(v, std::round(v), 1e-5 * (1 + v));
            ASSERT_NEAR(a, std::round(a), 1e-4 * (1 + a));
            const std::vector<double> row = RowNumbers(w.ans);
            // The first number is the variant number, so the answers start at index 1.
            ASSERT_EQ(row.size(), 3u);
            EXPECT_EQ(row[1], std::round(v));
            EXPECT_EQ(row[2], std::round(a));
          }
        }
      }
    }
  }
}

TEST_F(PolarCoordinatesTest, OtherLevelsHeadAndRowShape) {
  const KinWritten head = KinHead(4, 3);
  EXPECT_EQ(VariantBoxWidth, 170);
  std::string columns;
  for (int k = 0; k < 13; ++k) columns += "l|";
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // test.
  EXPECT_EQ(head.ans.rfind("\\small\\tabcolsep=2pt\n\\begin{tabular}{|" + columns + "}", 0), 0u);
  EXPECT_EQ(head.ans2.substr(0, 27), "\\noindent\\begin{center}\\beg");
  EXPECT_EQ(head.ans2.back(), 'e');  // "...\hline" with no line end
  // The last argument, 12, is the variant number that opens both rows below. P4 = 1 is printed as
  // the instant t = 1.
  const KinWritten w = KinVariant(4, {10, 1, 3, 1}, 12);
  EXPECT_TEXT_EQ(
      "\\vskip3mm\\hfill\\parbox[b]{150pt}{ $r=4\\cos(t/2)+4,\\ \\ $\\\\[4pt] $ \\varphi=t/2,\\  "
      "t=1~\\mbox{с}.$}\\vskip3mm\n",
      w.main);
  EXPECT_EQ(w.ans.substr(0, 4), "12&$");
  const std::string named = "$&\\scriptsize Кардиоида";
  EXPECT_EQ(w.ans.substr(w.ans.size() - named.size()), named);
  EXPECT_EQ(w.ans2.substr(0, 4), "12&$");
  EXPECT_EQ(w.ans2.back(), '\n');
  // Laws 21 and 22 name no curve.
  const std::string unnamed = KinVariant(4, {22, 1, 1, 1}).ans;
  // The 13 characters are the 11 of \scriptsize, the separating space and a one-space curve name.
  EXPECT_EQ(unnamed.substr(unnamed.size() - 13), "\\scriptsize  ");
}

// Every law at every parameter set of the full version: the printed law
// differentiated here in Cartesian form gives the components, and the
// polar, Cartesian and natural answers agree with each other.
TEST_F(PolarCoordinatesTest, OtherLevelsRowsAgreeWithThePrintedLaws) {
  KinHead(4, 2);
  for (int p1 = 1; p1 <= 22; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        for (int p4 = 1; p4 <= 10; ++p4) {
          SCOPED_TRACE(::testing::Message()
                       << "law " << p1 << " (" << p2 << ", " << p3 << ", " << p4 << ")");
          const KinWritten w = KinVariant(4, {p1, p2, p3, p4});
          Forget();
          // The cut text holds both laws, and ReadPolarLaw splits it at the last comma before
          // \varphi=.
          const auto [rho, phi] = ReadPolarLaw(TextBetween(w.main, "$r=", ",\\  t="));
          // P4 serves directly as the instant, so t runs over the whole numbers 1 to 10.
          const double t = p4;
          const PlaneMotion m = CartesianMotion(rho, phi, t);
          const Derivatives r = Differentiate(rho, t, 1e-4), g = Differentiate(phi, t, 1e-4);
          const double v = std::hypot(m.vx, m.vy), a = std::hypot(m.ax, m.ay);
          // The tangential part keeps its sign and is negative when the point slows down, while
          // the normal part is a magnitude. Both divide by v, so the point must be moving at t.
          const double aTau = (m.vx * m.ax + m.vy * m.ay) / v;
          const double aNorm = std::abs(m.vx * m.ay - m.vy * m.ax) / v;
          const std::vector<double> row1 = RowNumbers(w.ans), row2 = RowNumbers(w.ans2);
          ASSERT_EQ(row1.size(), 10u);
          ASSERT_EQ(row2.size(), 10u);
          // rho' appears twice because the table gives it as a derivative and again as the radial
          // speed. Index 0 of the row is the variant number, hence the shift by one below.
          const double expected1[9] = {r.f, r.d1, g.f, g.d1, r.d1, r.f * g.d1, v, m.vx, m.vy};
          for (int i = 0; i < 9; ++i) {
            // The fixed part of the margin allows for the rounding of the printed value, the
            // relative part for the numerical derivative: a value of 1000 may differ by 1.6e-3.
            EXPECT_NEAR(row1[i + 1], expected1[i], 6e-4 + 1e-6 * std::abs(expected1[i])) << i;
          }
          // The NAN slots hold the places of the polar acceleration parts. The index list below
          // skips them, since a comparison with NaN would fail; they are checked through their
          // hypotenuse instead.
          const double expected2[9] = {r.d2, g.d2, NAN, NAN, a, m.ax, m.ay, aTau, aNorm};
          for (int i : {0, 1, 4, 5, 6, 7, 8}) {
            EXPECT_NEAR(row2[i + 1], expected2[i], 6e-4 + 1e-5 * std::abs(expected2[i])) << i;
          }
          // The printed answers against each other.
          const double vRho = row1[5], vPhi = row1[6], aRho = row2[3], aPhi = row2[4];
          // Polar, Cartesian and natural components describe one vector, so their lengths must
          // agree. The margin is wider than for a single cell because several rounded numbers are
          // combined.
          EXPECT_NEAR(std::hypot(vRho, vPhi), std::hypot(row1[8], row1[9]), 2e-3);
          EXPECT_NEAR(std::hypot(vRho, vPhi), row1[7], 2e-3);
          EXPECT_NEAR(std::hypot(aRho, aPhi), row2[5], 2e-3 + 1e-6 * row2[5]);
          EXPECT_NEAR(std::hypot(row2[8], row2[9]), row2[5], 2e-3 + 1e-6 * row2[5]);
        }
      }
    }
  }
}

}  // namespace
