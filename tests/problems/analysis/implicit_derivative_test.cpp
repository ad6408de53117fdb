// Implicit derivative: y'(1) against finite differences, the raised C, modes.
#include "problems/analysis/implicit_derivative.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tests/problems/analysis/analysis_test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The three factors as the statement writes them, for any x and y.
double FactorX(int kind, const ImplicitCoefs& k, double x) {
  // At x = 1 the first four kinds all equal (a + b)^e, because 2 sin(pi/6) = 1 and exp(0) = 1. The
  // last one is 0^e + 1 = 1 for a positive e.
  switch (kind) {
    case 1:
      return std::pow(k.a * x * x + k.b, k.e);
    case 2:
      return std::pow(k.a * std::sqrt(x) + k.b, k.e);
    case 3:
      return std::pow(2 * k.a * std::sin(kPi * x / 6) + k.b, k.e);
    case 4:
      return std::pow(k.a * std::exp(x - 1) + k.b, k.e);
    default:
      // Just right of x = 1 the logarithm is negative, so the power is real only for a whole e, as
      // in the sets below.
      return std::pow(std::log(2 - x), k.e) + x;
  }
}
// Each kind equals 1 at (1,1): for instance 2 * 1 - 1, tan(pi/4) and cos(0). The last kind also
// has zero slope there in both variables, so it adds nothing to either partial derivative.
double FactorXY(int kind, const ImplicitCoefs& k, double x, double y) {
  switch (kind) {
    case 1:
      return std::pow(y, k.d);
    case 2:
      return 2 * std::pow(x, k.d) - y;
    case 3:
      return std::sqrt((x + y) / 2);
    case 4:
      return std::tan(kPi * y / 4);
    default:
      return std::cos(std::pow(y, k.d) - std::pow(x, k.c + 1));
  }
}
// At y = 1 the values are 2/2 = 1, exp(0) = 1, sin(pi/6) = 0.5, sqrt(4) = 2 and ln(1) + 1 = 1.
double FactorY(int kind, const ImplicitCoefs& k, double y) {
  switch (kind) {
    case 1:
      return (std::pow(y, k.c) + 1) / (y + 1);
    case 2:
      return std::exp(std::pow(y, k.c) - 1);
    case 3:
      return std::sin(kPi * std::pow(y, k.c) / 6);
    case 4:
      return std::sqrt(std::pow(y, k.c) + 3);
    default:
      return std::log(k.a * std::pow(y, k.c) - (k.a - 1)) + 1;
  }
}

TEST(ImplicitDerivative, SlopeMatchesFiniteDifferences) {
  const ImplicitCoefs sets[] = {{3, 2, 2, 2, 2}, {5, 1, 3, 4, 3}, {4, 3, 2, 3, 2}};
  const double h = 1e-6;
  for (const ImplicitCoefs& start : sets)
    for (int kx = 1; kx <= 5; ++kx)
      for (int kxy = 1; kxy <= 5; ++kxy)
        for (int ky = 1; ky <= 5; ++ky) {
          SCOPED_TRACE(testing::Message()
                       << "A " << start.a << " kinds " << kx << " " << kxy << " " << ky);
          // EvalImplicitItem may raise k.c, so each item works on its own copy. The lambda below
          // is evaluated after that call and sees the raised power, which the answer refers to as
          // well.
          ImplicitCoefs k = start;
          const ImplicitItem item = EvalImplicitItem(kx, kxy, ky, k);
          // The slope divides by F_y, so a degenerate item would make the comparison below
          // meaningless.
          ASSERT_FALSE(item.degenerate);
          auto f = [&](double x, double y) {
            return FactorX(kx, k, x) * FactorXY(kxy, k, x, y) * FactorY(ky, k, y);
          };
          EXPECT_NEAR(item.rhs, f(1, 1), 1e-9 * item.rhs);
          const double fx = (f(1 + h, 1) - f(1 - h, 1)) / (2 * h);
          const double fy = (f(1, 1 + h) - f(1, 1 - h)) / (2 * h);
          // Differentiating F(x, y(x)) = const gives F_x + F_y y' = 0, hence the minus sign and
          // the quotient.
          EXPECT_NEAR(item.slope, -fx / fy, 1e-5 * (1 + std::fabs(fx / fy)));
        }
}

// F_y = 0 with middle kind 2, y-kind 1 and C = 3: C is raised once, and
// when no power of y helps (A = 0 in the logarithm) the item is marked.
TEST(ImplicitDerivative, ZeroPartialInYRaisesCOnceThenMarks) {
  // At (1,1) the y-factor has slope (C - 1) / 2 and the middle one has slope -1. C = 3 gives 1 - 1
  // = 0, and C = 4 gives 1.5 - 1 = 0.5. The expected slope uses F_x = 60 + 25 * 4 and F_y = 25 *
  // 0.5, so y' = -12.8.
  ImplicitCoefs k{3, 2, 3, 2, 2};
  const ImplicitItem raised = EvalImplicitItem(1, 2, 1, k);
  EXPECT_EQ(k.c, 4);
  EXPECT_FALSE(raised.degenerate);
  EXPECT_NEAR(raised.slope, -(60 + 25 * 4.0) / 0.5 / 25, 1e-12);

  // With A = 0 the logarithm's argument is 1 for any y, and the cosine is flat at (1,1), so F_y
  // stays 0 after C goes from 2 to 3. The slope must still be finite.
  ImplicitCoefs hopeless{0, 2, 2, 2, 2};
  const ImplicitItem marked = EvalImplicitItem(1, 5, 5, hopeless);
  EXPECT_EQ(hopeless.c, 3);
  EXPECT_TRUE(marked.degenerate);
  EXPECT_TRUE(std::isfinite(marked.slope));
}

class ImplicitDerivativeTest : public AnalysisTest {};

TEST_F(ImplicitDerivativeTest, TicketModeWritesTheShortSentence) {
  EXPECT_EQ(Head(9, 1).main, " Известно, что $y=1$ при $x=1$. Найти $y'$ при $x=1$.\\\\\\noindent");
  TicketMode = true;
  EXPECT_EQ(Head(9, 1).main, " Найти производную неявной функции: ");
}

TEST_F(ImplicitDerivativeTest, ItemsAreNumberedInNamedModeOrAboveLevelOne) {
  // The right side is the left side at (1,1): (3 + 2)^2 * 1 * 2/2 = 25.
  const std::string item = "\\ $(3x^2{+}2)^2\ny^2\n(y^2{+}1)/(y{+}1)\n=25.$\n";
  const std::string ragged = "\\rightskip=0pt plus1fil\\relax";
  Head(9, 1);
  EXPECT_EQ(Variant(9, {}).main, ragged + item);
  NamedAssignmentsMode = true;
  Head(9, 1);
  EXPECT_EQ(Variant(9, {}).main, ragged + "\\vskip2pt 1)\n" + item);
}

// The kinds step after each item (a 6 wraps to 1) and a raised C stays:
// item 3 of P2 = 5, P3 = 4 is degenerate at C = 3, items 3 and 4 use C = 4.
TEST_F(ImplicitDerivativeTest, KindsStepAndARaisedCLasts) {
  Head(9, 4);
  const Written w = Variant(9, {5, 5, 4, 1, 1, 3});
  // Four items are written, so P1 = 5 runs through kinds 5, 1, 2, 3 and is left at 4, while P3 = 4
  // runs through 4, 5, 1, 2 and is left at 3.
  EXPECT_EQ(VariantParam1, 4);
  EXPECT_EQ(VariantParam2, 4);
  EXPECT_EQ(VariantParam3, 3);
  EXPECT_NE(w.main.find("3)\n\\ $(5\\sqrt{x}{+}4)^2\n(2x^3{-}y)\n(y^4{+}1)/(y{+}1)\n"),
            std::string::npos)
      << w.main;
  // The fourth item has kinds 3, 3 and 2; its exponent y^4 shows that the power raised for item 3
  // carried over.
  EXPECT_NE(w.main.find("4)\n\\ $(10\\sin(\\pi x/6){+}4)^2\n\\sqrt{(x{+}y)/2}\\,e^{y^4-1}\n"),
            std::string::npos)
      << w.main;
  const std::vector<std::string> cells = Cells(w.ans);
  ASSERT_EQ(cells.size(), 4u);
  // Item 3 at C = 4: F_y = 1.5 - 1 = 0.5, so y' = -(45 + 81 * 6) / 0.5 / 81.
  EXPECT_EQ(cells[2], "  -13.1111");
}

}  // namespace
