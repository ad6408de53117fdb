/*
 * Checks the answers of problem 5 against fixed text and against slopes computed numerically. Each
 * test runs Head first, because Variant relies on the level it leaves behind. In the sweeps the
 * same parameters go to Variant and to functions rebuilt here as lambdas; Cells and CellValue read
 * the printed row back, and SlopeAtOne supplies the expected value. The lambdas mirror how the
 * parameters select and scale the functions, so a change to that selection has to be made in both
 * places.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "tests/problems/analysis/analysis_test_support.h"

class DerivativeAtPointTest : public AnalysisTest {};

TEST_F(DerivativeAtPointTest, LevelTwoHeadAndVariant) {
  const Written head = Head(5, 2);
  EXPECT_TEXT_EQ(" Вычислить производную функции при $x=1$. \n" + CiteC(99), head.main);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n&1 \n&2 \n \\\\\\hline \n",
                 head.ans);
  EXPECT_EQ(VariantBoxWidth, 190);

  const Written ones = Variant(5, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{32mm}]{\\linewidth}{1)\n"
      "\\ \\ $y=e^x\\sin(x^{2}\n"
      ")\n"
      " $ \\par \n"
      "2)\n"
      "\\ \\ $y=(\\cos(2^x\n"
      ")\n"
      ")^2 $ \\par \n"
      "}\\vskip2mm",
      ones.main);
  // By hand at x = 1: e(sin 1 + 2 cos 1) = 5.2247 for the first item, and -sin(4) * 2 ln 2 =
  // 1.0492 for the second.
  EXPECT_EQ("1\n&    5.2247&    1.0492", ones.ans);
}

TEST_F(DerivativeAtPointTest, LevelOneVariants) {
  EXPECT_TEXT_EQ(
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n&произведение &дробь &$y'(1)$ \n \\\\\\hline \n",
      Head(5, 1).ans);

  const Written ones = Variant(5, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{32mm}]{\\linewidth}{ Вычислить производную $y(x)$ при $x=1$. \\\\[5pt]\n"
      "$y=(2\\ln(x)+2x^2)\n"
      "\\,e^{x-1}+\\frc{2x+2}{2x-1}\n"
      "$}\\vskip2mm",
      ones.main);
  // The product's slope is (2 + 4) * 1 + 2 * 1 = 8, the fraction's is (2 * 1 - 4 * 2) / 1 = -6,
  // and the last cell is their sum, 2.
  EXPECT_EQ("1\n&         8&        -6&   2", ones.ans);

  // The cotangent factor ends no line, so "\," follows on its line.
  const Written cotangent = Variant(5, {2, 1, 2, 5, 1, 2, 3}, 4);
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{32mm}]{\\linewidth}{ Вычислить производную $y(x)$ при $x=1$. \\\\[5pt]\n"
      "$y=\\ctg(x-1+\\pi/4)\\,x^{3x}\n"
      "+\\frc{3x^2+2}{3x^2-2}\n"
      "$}\\vskip2mm",
      cotangent.main);
  // The cotangent is 1 with slope -2 and x^{3x} is 1 with slope 3, giving 1; the fraction gives 6
  // * 1 - 5 * 6 = -24, and the sum is -23.
  EXPECT_EQ("4\n&         1&       -24& -23", cotangent.ans);
}

// Every row must fit the declared table: one column for the number, one per
// cell (three at level 1) and one for the name in named mode.
TEST_F(DerivativeAtPointTest, TableIsWideEnoughAtEveryLevel) {
  for (bool named : {false, true}) {
    for (int level = 1; level <= 10; ++level) {
      SCOPED_TRACE(::testing::Message() << "level " << level << (named ? " named" : ""));
      AnswersFile.Discard();
      AnswersFile.OpenMemory();
      // Cleared together with the channel so that every head writes its own table opening, the
      // line measured below.
      AnswerTableOpen = false;
      NamedAssignmentsMode = named;
      const Written written = Head(5, level);
      const std::string& head = written.ans;
      const std::string opening = head.substr(0, head.find('\n'));
      int declared = 0;
      for (std::size_t at = opening.find("l|"); at != std::string::npos;
           at = opening.find("l|", at + 1)) {
        // Each column of "{|l|l|...}" contributes one "l|"; the leading bar has no "l" before it
        // and is not counted.
        ++declared;
      }
      const int needed = 1 + (level == 1 ? 3 : level) + (named ? 1 : 0);
      // The declaration never goes below ten columns: level 1 needs 4 but declares 10, while level
      // 10 in named mode needs 1 + 10 + 1 = 12.
      EXPECT_EQ(declared, std::max(10, needed));
    }
  }
}

namespace {

using Real = long double;
using Fn = std::function<Real(Real)>;

/// Five-point central difference at 1.
Real SlopeAtOne(const Fn& f) {
  // The formula is exact for polynomials up to degree four, and its error otherwise shrinks with
  // h^4. Functions passed in must be defined from 1 - 2h to 1 + 2h.
  const Real h = 1e-4L;
  return (f(1 - 2 * h) - 8 * f(1 - h) + 8 * f(1 + h) - f(1 + 2 * h)) / (12 * h);
}

}  // namespace

// The stated level-1 function, differentiated numerically: every part of
// every answer must be its exact slope.
TEST_F(DerivativeAtPointTest, LevelOneAnswersMatchNumericalSlopes) {
  const Real pi = std::numbers::pi_v<Real>;
  Head(5, 1);
  // p2 and p1 take only their end values, 1 and 6, 1 and 8, which keeps the sweep at 4608
  // variants. The head is not repeated, since Variant returns just the text its own call added.
  for (int p4 = 1; p4 <= 8; ++p4)
    for (int p7 = 1; p7 <= 4; ++p7)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p5 = 1; p5 <= 3; ++p5)
          for (int p2 = 1; p2 <= 6; p2 += 5)
            for (int p6 = 1; p6 <= 4; ++p6)
              for (int p1 = 1; p1 <= 8; p1 += 7) {
                const Real a = p5 + 1, b = p2 + 1, c = p6 + 1, d = p3 + 1, m = p1 + 1;
                // The nullptr at index 0 lets p4, which starts at 1, index the array directly; the
                // two arrays below do the same for p7 and p3.
                const Fn factors[] = {
                    nullptr,
                    [&](Real x) { return a * std::log(x) + b * x * x; },
                    [&](Real x) { return std::exp(a * (x - 1)) + b * x; },
                    [&](Real x) { return a * std::sin(pi * x) / pi + b * x * x; },
                    [&](Real x) { return 2 * std::sqrt(x) + 2 * a - 1; },
                    [&](Real x) { return 1 / std::tan(x - 1 + pi / 4); },
                    [&](Real x) { return x + c * std::log(a * x - (a - 1)); },
                    [&](Real x) { return 2 * std::pow(std::sin(x - 1 + pi / 4), 2) + a * x; },
                    [&](Real x) { return a * std::tan(pi + 1 - x) + 1; },
                };
                const Fn seconds[] = {
                    nullptr,
                    [](Real x) { return std::exp(x - 1); },
                    [](Real x) { return 1 / x; },
                    [&](Real x) { return std::pow(x, c * x); },
                    [&](Real x) { return std::pow(x, d); },
                };
                // Each denominator equals c - (c - 1) = 1 at x = 1, so the poles stay clear of the
                // sampled points and the slopes there are whole numbers.
                const Fn fractions[] = {
                    nullptr,
                    [&](Real x) { return (m * x + b) / (c * x - (c - 1)); },
                    [&](Real x) { return (m * x * x + b) / (c * x * x - (c - 1)); },
                    [&](Real x) { return (b + m * x * x * x) / (c * x * x * x - (c - 1)); },
                };
                const Fn product = [&](Real x) { return factors[p4](x) * seconds[p7](x); };
                const std::vector<std::string> cells =
                    Cells(Variant(5, {p1, p2, p3, p4, p5, p6, p7}).ans);
                // Stops the test before the cells are indexed: product, fraction and their sum.
                ASSERT_EQ(cells.size(), 3u);
                const auto trace = ::testing::Message()
                                   << "P=" << p1 << p2 << p3 << p4 << p5 << p6 << p7;
                const double p = CellValue(cells[0]), q = CellValue(cells[1]);
                EXPECT_NEAR(p, double(SlopeAtOne(product)), 1e-6) << trace;
                EXPECT_NEAR(q, double(SlopeAtOne(fractions[p3])), 1e-6) << trace;
                // Exact comparison works because the functions above have whole values and slopes
                // at 1. For instance, a sin(pi x)/pi + b x^2 has value b and slope 2b - a, so the
                // parsed cells add without rounding.
                EXPECT_EQ(CellValue(cells[2]), p + q) << trace;
              }
}

// Each listed function y = combination(x, F(u(x))), differentiated numerically.
TEST_F(DerivativeAtPointTest, ListAnswersMatchNumericalSlopes) {
  // Level 10 puts ten items in each row, so the 144 parameter triples below check 1440 slopes.
  Head(5, 10);
  for (int p1 = 1; p1 <= 8; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p5 = 1; p5 <= 3; ++p5) {
        const std::vector<std::string> cells = Cells(Variant(5, {p1, p2, 1, 1, p5, 1, 1}).ans);
        ASSERT_EQ(cells.size(), 10u);
        const Real a = p5 + 1;
        for (int i = 1; i <= 10; ++i) {
          // Both choices advance with the item and wrap around. With p1 = p2 = p5 = 1, item 1 gets
          // inner 2 and combination 2, which is e^x sin(x^2), and item 8 gets inner 8 % 8 + 1 = 1.
          const int inner = (p1 - 1 + i) % 8 + 1, combination = (p2 - 1 + i) % 6 + 1;
          // Runs 1 to 5 and then back down: items 5 and 6 both use the arctangent, and item 10
          // returns to the sine.
          const int trig = i > 5 ? 11 - i : i;
          const Fn u = [&](Real x) -> Real {
            switch (inner) {
              case 1:
                return a * x;
              case 2:
                return std::pow(x, a);
              case 3:
                return std::pow(a, x);
              case 4:
                return std::log(a * x);
              case 5:
                return std::sqrt(a * x);
              case 6:
                return a / x;
              case 7:
                return (a + x) / (x * x + a);
              default:
                return a + 1 / x;
            }
          };
          const Fn outer = [&](Real x) -> Real {
            const Real v = u(x);
            switch (trig) {
              case 1:
                return std::sin(v);
              case 2:
                return std::cos(v);
              case 3:
                return std::tan(v);
              case 4:
                return 1 / std::tan(v);
              default:
                return std::atan(v);
            }
          };
          const Fn y = [&](Real x) -> Real {
            switch (combination) {
              case 1:
                return x * outer(x);
              case 2:
                return std::exp(x) * outer(x);
              case 3:
                return std::pow(outer(x), 2);
              case 4:
                return std::sinh(x) * outer(x);
              case 5:
                return std::asin(x / 2) + outer(x);
              default:
                return std::acos(0.5L * x) - outer(x);
            }
          };
          const double slope = double(SlopeAtOne(y));
          // Cells carry four decimals, so rounding alone can cost 5e-5, which 6e-5 covers; the
          // relative term widens the margin for steep functions. Items count from 1 but cells from
          // 0.
          EXPECT_NEAR(CellValue(cells[i - 1]), slope, 6e-5 + 1e-9 * std::fabs(slope))
              << "P1=" << p1 << " P2=" << p2 << " P5=" << p5 << " item " << i;
        }
      }
}
