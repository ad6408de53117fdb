/*
 * Checks the antiderivatives of problem 16 along two routes. The first takes a form number and two
 * coefficients from IrrationalItems, looks up the integrand and its key in the tables below, and
 * differentiates the key numerically. The second prints a variant, then reads statement and answer
 * back as text, so it also covers signs, rounding and layout that the tables cannot see. In the
 * printing tests Head comes before Variant, because Head is the call that is given the level.
 * Sweeps over the five parameters cover 25000 sets.
 */
#include <cmath>
#include <complex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "problems/analysis/irrational_integrals.h"
#include "shell/state.h"
#include "tests/problems/analysis/integral_test_support.h"
#include "tests/problems/analysis/printed_formula.h"

namespace {

// Returns the key when answer is true and the integrand otherwise, so both sides of one form stay
// next to each other. In forms 1 to 4 A is the constant under the root and h the factor of the
// arctangent or logarithm; the derivative comes out right only when h = A/2. For A = 4 and h = 2
// form 1 is the integral of sqrt(4 - x^2), with 2 arctan(...) in its key.
double RootOfQuadratic(int form, double A, double h, double x, bool answer) {
  switch (form) {
    case 1:
      return answer ? x * std::sqrt(A - x * x) / 2 + h * std::atan(x / std::sqrt(A - x * x))
                    : std::sqrt(A - x * x);
    case 2:
      return answer ? x * std::sqrt(x * x - A) / 2 - h * std::log(x + std::sqrt(x * x - A))
                    : std::sqrt(x * x - A);
    case 3:
      return answer ? x * std::sqrt(x * x - A) / 2 + h * std::log(x + std::sqrt(x * x - A))
                    : x * x / std::sqrt(x * x - A);
    case 4:
      return answer ? x * std::sqrt(x * x + A) / 2 + h * std::log(x + std::sqrt(x * x + A))
                    : std::sqrt(x * x + A);
    // Here A enters squared and h is not used. A = 4 gives x^2 + 16 under the root and 32 + 8
    // sqrt(x^2 + 16) inside the logarithm, the text TwoPartAnswers expects.
    default:
      return answer ? -1 / A * std::log((2 * A * A + 2 * A * std::sqrt(x * x + A * A)) / x)
                    : 1 / (x * std::sqrt(x * x + A * A));
  }
}

// Same convention as RootOfQuadratic, with a and b as the binomial's coefficients. The formulas
// are compared at positive x only, which the fractional powers need.
double Binomial(int form, double a, double b, double x, bool answer) {
  const double s = std::sqrt(a + b * x * x);
  switch (form) {
    case 1:
      return answer ? -std::cbrt(a) / x * std::pow(b / a * std::pow(x, 0.75) + 1, 4.0 / 3)
                    : std::cbrt(a + b * std::pow(x, 0.75)) / (x * x);
    case 2:
      return answer ? -2 / (3 * a) * std::pow(a / x + b, 1.5)
                    : std::sqrt(a + b * x) / (x * x * std::sqrt(x));
    // With r = x^(1/4) the integral turns into 4r/(a + br)^10 dr, which leaves the ninth power in
    // the key. For a = 3 and b = 2 the key is -(3 + 18r)/(72(3 + 2r)^9).
    case 3: {
      const double r = std::pow(x, 0.25);
      return answer ? -(a + 9 * b * r) / (18 * b * b * std::pow(a + b * r, 9))
                    : 1 / (std::pow(a + b * r, 10) * std::sqrt(x));
    }
    case 4:
      return answer ? -2 / (3 * a) * std::pow(a / x + b, 1.5) : std::sqrt(a / x + b) / (x * x);
    // For x > 0 the two forms are one function written differently, since x sqrt(a/x^2 + b) equals
    // s. Both are kept so that each is tested in the shape it is named for.
    case 5:
    case 6:
      if (!answer) {
        return form == 5 ? 1 / (std::pow(x, 4) * s)
                         : 1 / (std::pow(x, 5) * std::sqrt(a / (x * x) + b));
      }
      return form == 5 ? s * (2 * b * x * x - a) / (3 * a * a * std::pow(x, 3))
                       : std::sqrt(a / (x * x) + b) * (2 * b * x * x - a) / (3 * a * a * x * x);
    case 7: return answer ? -s / (a * x) : 1 / (x * x * s);
    // a = 3 and b = 2 give 27 - 24x^2 + 32x^4 over 405x^5, the numbers TwoPartAnswers looks for in
    // print.
    case 8:
      return answer ? -s * (3 * a * a - 4 * a * b * x * x + 8 * b * b * std::pow(x, 4)) /
                          (15 * a * a * a * std::pow(x, 5))
                    : 1 / (std::pow(x, 6) * s);
    case 9:
      return answer ? -std::pow(a + b * x * x * x, 2.0 / 3) / (2 * a * x * x)
                    : 1 / (std::pow(x, 3) * std::cbrt(a + b * x * x * x));
    default:
      return answer ? -std::pow(a + b * std::pow(x, 5), 0.8) / (4 * a * std::pow(x, 4))
                    : 1 / (std::pow(x, 5) * std::pow(a + b * std::pow(x, 5), 0.2));
  }
}

class IrrationalIntegralsTest : public IntegralTest {};

TEST_F(IrrationalIntegralsTest, AntiderivativesDifferentiateToTheIntegrands) {
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p3 = 1; p3 <= 10; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 10; ++p5) {
            SetVariantParams({p1, p2, p3, p4, p5});
            const std::vector<IrrationalItem> items = IrrationalItems(10);
            ASSERT_EQ(4u, items.size());
            // Item 0 is the root and item 1 the binomial; the other two are only counted here. The
            // sample points limit A: form 1 needs A above 1.5^2 = 2.25, and forms 2 and 3 need it
            // below 4^2 = 16.
            const IrrationalItem& root = items[0];
            // Inside the circle for the first form, beyond sqrt(A) for the next two.
            const std::vector<double> xs = root.form == 1   ? std::vector<double>{0.3, 0.9, 1.5}
                                           : root.form <= 3 ? std::vector<double>{4, 5.5, 7}
                                                            : std::vector<double>{0.3, 1.5, 4};
            for (double x : xs) {
              ASSERT_LT(DerivativeMismatch(
                            [&](double t) { return RootOfQuadratic(root.form, root.first, root.second, t, true); },
                            [&](double t) { return RootOfQuadratic(root.form, root.first, root.second, t, false); }, x),
                        1e-6)
                  << "root form " << root.form << " A " << root.first << " x " << x;
            }
            const IrrationalItem& bin = items[1];
            for (double x : {0.4, 1.3, 2.7}) {
              ASSERT_LT(DerivativeMismatch(
                            [&](double t) { return Binomial(bin.form, bin.first, bin.second, t, true); },
                            [&](double t) { return Binomial(bin.form, bin.first, bin.second, t, false); }, x),
                        1e-6)
                  << "binomial form " << bin.form << " a " << bin.first << " b " << bin.second;
            }
          }
}

// Only the four groups are written, numbered in turn: level 3 gives the
// root, the binomial and the Euler item as 1), 2), 3); no empty integral.
TEST_F(IrrationalIntegralsTest, LevelThreeWritesThreeNumberedItems) {
  NamedAssignmentsMode = true;
  Head(16, 3);
  // This draw makes A = 4 for the root, a = 3 and b = 2 for the binomial, and x^2 + 2x + 1 under
  // the Euler root.
  const Written w = Variant(16, {2, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\vskip2mm \n\\vskip1pt 1)\n \\ $\\displaystyle{\\int \\sqrt{4-x^2}\\ dx\n}$"
      "\\vskip2mm \n\\vskip1pt 2)\n \\ $\\displaystyle{\\int \\frac{1}{x^2}\\sqrt[3]{3+2x^{3/4}}\\ dx\n}$"
      "\\vskip2mm \n\\vskip1pt 3)\n \\ $\\displaystyle{\\int \\frac{\\sqrt{x^2+2x+1}}{x}\\ dx\n}$"
      "\\vskip2mm",
      w.main);
  EXPECT_EQ(std::string::npos, w.main.find("\\int }"));
  EXPECT_TEXT_EQ(
      "\\rule{0pt}{14pt} $ \n\\frac{x\\sqrt{4-x^2}}{2}+2\\arctan\\left(\\frac{x}{\\sqrt{4-x^2}}\\right) $ ",
      AnswerCell(w.ans, 1));
  EXPECT_TEXT_EQ("\\rule{0pt}{14pt} $ \n-\\frac{\\sqrt[3]{3}}{x}\\left(\\frac{2}{3}\nx^{3/4}+1\\right)^{4/3}\n $ ",
                 AnswerCell(w.ans, 2));
  // x^2+2x+1 is (x+1)^2: the key holds for x < -1 too.
  EXPECT_TEXT_EQ("\\rule{0pt}{14pt} $ \n\\sqrt{x^2+2x+1}+\\frac{x+1}{\\sqrt{x^2+2x+1}}\\ln\\left|x\\right| $ ",
                 AnswerCell(w.ans, 3));
  EXPECT_EQ("", AnswerCell(w.ans, 4));
}

TEST_F(IrrationalIntegralsTest, ItemsByLevel) {
  // Each level up to 4 adds one item, and level 10 still gives four. The draw has P1 = P3 = 4 for
  // the coefficient check below.
  SetVariantParams({4, 1, 4, 1, 1});
  EXPECT_EQ(1u, IrrationalItems(1).size());
  EXPECT_EQ(2u, IrrationalItems(2).size());
  EXPECT_EQ(4u, IrrationalItems(4).size());
  EXPECT_EQ(4u, IrrationalItems(10).size());
  // P1 = P3 raises a above b.
  EXPECT_EQ(6, IrrationalItems(2)[1].first);
  EXPECT_EQ(5, IrrationalItems(2)[1].second);
}

// Answers written by two calls each.
TEST_F(IrrationalIntegralsTest, TwoPartAnswers) {
  Head(16, 2);
  Written w = Variant(16, {2, 1, 1, 5, 8});
  EXPECT_TEXT_EQ(
      "\\rule{0pt}{14pt} $ \n-\\frac{1}{4}\\ln\\left(\\frac{32 + 8\\sqrt{x^2+16}}{x}\\right)\n $ ",
      AnswerCell(w.ans, 1));
  EXPECT_TEXT_EQ("\\rule{0pt}{14pt} $ \n-\\frac{\\sqrt{3+2x^2}(27-24x^2+32x^4)}{405x^5} $ ",
                 AnswerCell(w.ans, 2));
  w = Variant(16, {2, 2, 1, 5, 3});
  EXPECT_TEXT_EQ("\\rule{0pt}{14pt} $ \n-\\frac{3+18x^{1/4}}{72(3+2x^{1/4})^9}\n $ ",
                 AnswerCell(w.ans, 2));
}

// The two items with answers as printed: each answer read back from the
// answer file, differentiated numerically and compared with the integrand
// read back from the statement (a rounded coefficient such as 0.67 for 2/3
// is caught here). Points just off the real axis keep every root defined.
TEST_F(IrrationalIntegralsTest, PrintedAnswersDifferentiateToPrintedIntegrands) {
  using Z = std::complex<double>;
  Head(16, 2);
  const std::string cellOpen = "\\rule{0pt}{14pt} $ ";
  // A set keeps each printed pair once, so parameter sets that print the same text cost a single
  // comparison after the sweep.
  std::set<std::pair<std::string, std::string>> items;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p3 = 1; p3 <= 10; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 10; ++p5) {
            TexFile.Discard(), AnswersFile.Discard();
            TexFile.OpenMemory(), AnswersFile.OpenMemory();
            const Written w = Variant(16, {p1, p2, p3, p4, p5});
            const std::vector<std::string> integrands = PrintedIntegrands(w.main);
            ASSERT_EQ(integrands.size(), 2u);
            for (int j = 1; j <= 2; ++j) {
              const std::string cell = AnswerCell(w.ans, j);
              ASSERT_EQ(0u, cell.find(cellOpen)) << cell;
              // The search runs from the end because the opening text itself contains " $ "; a
              // search from the front would stop there and leave no formula.
              const std::size_t end = cell.rfind(" $ ");
              items.insert(
                  {integrands[j - 1], cell.substr(cellOpen.size(), end - cellOpen.size())});
            }
          }
  for (const auto& [integrand, answer] : items) {
    for (Z x : {Z(0.31, 0.17), Z(0.74, 0.09), Z(1.23, 0.21), Z(4.6, 0.3)}) {
      ASSERT_LT(PrintedMismatch(answer, integrand, x), 1e-6)
          << integrand << " -> " << answer << " at " << x;
    }
  }
}

// Q = x^2 + dx + c a square (x + d/2)^2: the integrand is real on both sides
// of -d/2, and so must the key be, its slope the integrand on each.
TEST_F(IrrationalIntegralsTest, EulerKeysHoldOnBothSidesOfASquareRoot) {
  Head(16, 4);
  for (const auto& [d, c] : {std::pair{2, 1}, std::pair{6, 9}}) {
    for (int form = 1; form <= 9; ++form) {
      TexFile.Discard(), AnswersFile.Discard();
      TexFile.OpenMemory(), AnswersFile.OpenMemory();
      // c goes in as P2 and d - 1 as P4, so (x + 1)^2 is drawn with P4 = 1 and (x + 3)^2 with P4 =
      // 5. P5 selects the form.
      const Written w = Variant(16, {1, c, 1, d - 1, form});
      // Integrands are indexed from 0 and answer cells from 1, so 2 and 3 name the same Euler
      // item.
      const std::string integrand = PrintedIntegrands(w.main).at(2), cell = AnswerCell(w.ans, 3);
      const std::string key = cell.substr(cell.find('$') + 1, cell.rfind('$') - cell.find('$') - 1);
      SCOPED_TRACE(integrand + " -> " + key);
      // Two points lie on each side of -d/2. For d = 2 they are -3.3, -1.4, -0.3 and 2.1, clear of
      // both the double root and x = 0.
      for (double x : {-d / 2.0 - 2.3, -d / 2.0 - 0.4, -d / 2.0 + 0.7, -d / 2.0 + 3.1}) {
        const double h = 1e-5;
        // The step is far smaller than the 0.4 that separates the nearest point from -d/2, so both
        // values come from one side and a jump of the key at the root cannot enter the slope.
        const double slope = (PrintedValue(key, x + h).real() - PrintedValue(key, x - h).real()) / (2 * h);
        EXPECT_NEAR(slope, PrintedValue(integrand, x).real(), 1e-5) << "at x = " << x;
      }
    }
  }
}

}  // namespace
