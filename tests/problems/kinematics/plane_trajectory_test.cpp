// Problem 1 of the "Кинематика" tab: the start-instant functions at level 1,
// the plane laws with their answer row above it.
#include <cmath>
#include <functional>
#include <string>

#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

// Both levels run the same way: KinHead sets up problem 1 at a level, KinVariant then writes a
// variant, and its text, answer row and the globals it leaves are compared with expectations.
class PlaneTrajectoryTest : public StateTest {};

TEST_F(PlaneTrajectoryTest, LevelOneWorkedVariants) {
  struct Case {
    const char* what;
    KinParams p;
    const char *main, *row;
    // Expected VariantParam7 after the call: the y function actually used, so 15 and 15 must leave
    // 1.
    int p7;
  };
  // In the first case x'(0) = 4 and y'(0) = 3 give speed 5, while x''(0) = 4 and y''(0) = 0 give
  // acceleration 4. In the third, t ln(1+t) has zero slope at 0, so the speed is y's 8 alone, and
  // 7.5 · 2 = 15 is the acceleration.
  const Case cases[] = {
      {"legs 4 and 3", {5, 1, 1, 1, 1, 1, 2},
       "$$x=4te^{t/2}\n,\\ \\  y=3t\\cos (t).$$\n", " 1&     5.0&     4.0", 2},
      {"equal functions: 15 + 1 wraps to 1", {5, 1, 1, 1, 1, 15, 15},
       "$$x=2\\tg(2t)  \n,\\ \\  y=3te^{t/2}.$$\n", " 1&     5.0&     3.0", 1},
      {"half coefficient, no speed from x", {1, 5, 1, 1, 1, 12, 3},
       "$$x=7.5t\\ln(1+t)\n,\\ \\  y=8t\\ch(t).$$\n", " 1&     8.0&    15.0", 3},
      {"second row first", {13, 1, 1, 1, 1, 6, 4},
       "$$x=3\\cos(t)/(t^2-1)\n,\\ \\  y=8\\sqrt{t+1}\\cos(t/2).$$\n", " 1&     4.0&     5.0", 4},
  };
  KinHead(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KinWritten w = KinVariant(1, c.p);
    EXPECT_TEXT_EQ(c.main, w.main);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(VariantParam7, c.p7);
  }
}

// Each prepared function differentiated here at t = 0: the answers are the
// legs weighted by |c f'(0)| and |c f''(0)|.
TEST_F(PlaneTrajectoryTest, LevelOneAnswersMatchNumericalDerivatives) {
  struct Function {
    const char* text;
    // Scales the leg so that c f'(0) and c f''(0) each come out as 0 or ±1: tg(2t) has slope 2,
    // hence 0.5.
    double c;
    std::function<double(double)> f;
  };
  using std::cos, std::cosh, std::exp, std::log, std::sin, std::sinh, std::sqrt, std::tan;
  // The index is the function number passed in the variant, so slot 0 stays empty. The texts are
  // compared exactly, trailing spaces included.
  const Function functions[16] = {
      {},
      {"te^{t/2}", 1, [](double t) { return t * exp(t / 2); }},
      {"t\\cos (t)", 1, [](double t) { return t * cos(t); }},
      {"t\\ch(t)", 1, [](double t) { return t * cosh(t); }},
      {"\\sqrt{t+1}\\cos(t/2)", 2, [](double t) { return sqrt(t + 1) * cos(t / 2); }},
      {"t/(t^2+1)\\cos(t)", 1, [](double t) { return t / (t * t + 1) * cos(t); }},
      {"\\cos(t)/(t^2-1)", 1, [](double t) { return cos(t) / (t * t - 1); }},
      {"\\sin(t)/(t^2-1)", 1, [](double t) { return sin(t) / (t * t - 1); }},
      {"\\sin(t)\\sqrt{t+1}", 1, [](double t) { return sin(t) * sqrt(t + 1); }},
      {"\\sh(t)\\sqrt{t+1}", 1, [](double t) { return sinh(t) * sqrt(t + 1); }},
      {"t(1+t/2)", 1, [](double t) { return t * (1 + t / 2); }},
      {"\\ln(1+t)", 1, [](double t) { return log(1 + t); }},
      {"t\\ln(1+t)", 0.5, [](double t) { return t * log(1 + t); }},
      {"t/\\cos(t)", 1, [](double t) { return t / cos(t); }},
      {"\\tg t    ", 1, [](double t) { return tan(t); }},
      {"\\tg(2t)  ", 0.5, [](double t) { return tan(2 * t); }},
  };
  KinHead(1, 1);
  for (int f = 1; f <= 15; ++f) {
    // The next function, with 15 going to 1: each one serves once as x and once as y, and the two
    // never coincide, which would trigger the replacement.
    const int g = f % 15 + 1;
    // Alternates between the two sides of the p1 = 12 boundary, while p2 runs through all ten
    // columns.
    const int p1 = f % 2 ? 5 : 20, p2 = f % 10 + 1;
    SCOPED_TRACE(::testing::Message() << "f " << f << " g " << g);
    // Up to 12, x takes its leg from row 1 and y from row 2; above that they swap.
    const int r = p1 <= 12 ? 1 : 2;
    const double lx = PythagoreanRows[r][p2], ly = PythagoreanRows[3 - r][p2];
    const KinWritten w = KinVariant(1, {p1, p2, 1, 1, 1, f, g});
    EXPECT_EQ(w.main, "$$x=" + FmtReal(functions[f].c * lx) + functions[f].text + "\n,\\ \\  y=" +
                          FmtReal(functions[g].c * ly) + functions[g].text + ".$$\n");
    const auto [fx1, fx2] = NumericDerivatives(functions[f].f, 0, 1e-4);
    const auto [fy1, fy2] = NumericDerivatives(functions[g].f, 0, 1e-4);
    const double v = std::hypot(functions[f].c * fx1 * lx, functions[g].c * fy1 * ly);
    const double a = std::hypot(functions[f].c * fx2 * lx, functions[g].c * fy2 * ly);
    const std::vector<double> row = RowNumbers(w.ans);
    ASSERT_EQ(row.size(), 3u);
    // One printed decimal can be off by 0.05; the extra 0.001 leaves room for the numerical
    // derivative.
    EXPECT_NEAR(row[1], v, 0.051);
    EXPECT_NEAR(row[2], a, 0.051);
  }
}

TEST_F(PlaneTrajectoryTest, OtherLevelsHeadAndRows) {
  const KinWritten head = KinHead(1, 2);
  EXPECT_EQ(head.main.substr(0, 20), "\\small\\tabcolsep=4pt");
  EXPECT_NE(head.ans.find("\\\\\\hline" + std::string(38, ' ') + "\n\\No\\ru &\\multicolumn{3}"),
            std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 120);

  struct Case {
    const char* what;
    KinParams p;
    const char* main;
    // A straight path prints \infty as its radius, so the row holds one number fewer.
    bool straight;
  };
  // The segment really is straight: 4sin²(3t) = 2 - 2cos(6t), so y = 2 - x.
  const Case cases[] = {
      {"ellipse", {1, 1, 1, 1}, " $x = 2\\sin(2t),$ \\\\[2pt]$ y =3 +3\\cos(4t),$ \\\\[3pt] $t_1= \\pi/12.$\n",
       false},
      {"segment", {23, 1, 1, 1}, " $x = 2\\cos(6t),$ \\\\[2pt] $y=4\\sin^2(3t),$ \\\\[3pt] $t_1= \\pi/12.$\n",
       true},
      {"law ending its line", {5, 1, 1, 1},
       " $x = 4e^{t/4}, \n$ \\\\[2pt] $ y= 4e^{t/4}(0.1e^{ t/2}-1)\n,$ \\\\[3pt] $t_1=  2.$\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KinWritten w = KinVariant(1, c.p, 7);
    EXPECT_TEXT_EQ(c.main, w.main);
    const std::string tail = (c.straight ? " \\infty" : "") + std::string(30, ' ') + "$";
    EXPECT_EQ(w.ans.substr(w.ans.size() - tail.size()), tail);
    EXPECT_EQ(w.ans.substr(0, 5), " $ 7$");
    // The row against itself: V, a and its parts agree to the printed 2 decimals.
    const std::vector<double> n = RowNumbers(w.ans);
    // After the variant number come the velocity components and speed, the acceleration components
    // and total, the tangential and normal parts, then the radius if finite.
    ASSERT_EQ(n.size(), c.straight ? 9u : 10u);
    EXPECT_NEAR(n[3], std::hypot(n[1], n[2]), 0.02);
    EXPECT_NEAR(n[6], std::hypot(n[4], n[5]), 0.02);
    EXPECT_NEAR(n[6], std::hypot(n[7], n[8]), 0.02);
    if (!c.straight) {
      // Radius is V²/a_n. The first case has V² = 12 + 108 = 120 and a_n ≈ 11.39, giving about
      // 10.54. The tolerance is relative because dividing by a rounded a_n magnifies its error.
      EXPECT_NEAR(n[9], n[3] * n[3] / n[8], 0.01 * n[9]);
    }
  }
}

}  // namespace
