#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/problems/analysis/analysis_test_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

class ObliqueAsymptoteTest : public AnalysisTest {};

TEST_F(ObliqueAsymptoteTest, LevelThreeHeadAndVariant) {
  const Written head = Head(10, 3);
  EXPECT_TEXT_EQ(
      " Найти наклонные асимптоты графика функции при $x\\to+\\infty$ и при "
      "$x\\to-\\infty$.\\\\\\noindent" +
          CiteC(118),
      head.main);
  // Each item has a column for either side.
  EXPECT_TEXT_EQ(
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n"
      "& 1) $x\\to+\\infty$ & 1) $x\\to-\\infty$ \n"
      "& 2) $x\\to+\\infty$ & 2) $x\\to-\\infty$ \n"
      "& 3) $x\\to+\\infty$ & 3) $x\\to-\\infty$ \n \\\\\\hline \n",
      head.ans);
  EXPECT_EQ(VariantBoxWidth, 180);

  const Written ones = Variant(10, {1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      " $\\displaystyle 1)\\  y=\n"
      "\\sqrt{(12x^3+2x^2+2x+1)/\n"
      "(3x-2)}\n"
      "$\\vskip2mm\n"
      " $\\displaystyle 2)\\  y=\n"
      "\\sqrt{4x^2+2x+2}\n"
      "$\\vskip2mm\n"
      " $\\displaystyle 3)\\  y=\n"
      "(x^3\\sin(2/x)+2)/x\n"
      "$\\vskip2mm\n",
      ones.main);
  // Both roots turn their line over at −∞; the third function keeps its own.
  EXPECT_EQ("1&$y=2x\n+0.83$&$y=-2x\n-0.83$&$y=2x\n+0.5$&$y=-2x\n-0.5$&$y=2x\n$&$y=2x\n$",
            ones.ans);

  AnswerTableOpen = false;
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  EXPECT_TEXT_EQ(
      "\\begin{tabular}{|l|l|l|l|}\\hline \n& $x\\to+\\infty$ & $x\\to-\\infty$ \n \\\\\\hline \n",
      Head(10, 1).ans);
}

TEST_F(ObliqueAsymptoteTest, Details) {
  struct Case {
    int level;
    Params p;
    const char* main_part;
    const char* ans;
  };
  const Case cases[] = {
      // f = 0: neither the numerator nor the denominator has an x term.
      {1,
       {3, 5, 1, 1, 1, 1},
       " $\\displaystyle y=\\frac{12x^3+2x^2\n+1}{2x^2\n-18}$",
       "1&$y=6x\n+1$&$y=6x\n+1$"},
      // f = -1: the coefficient is its sign alone.
      {1, {3, 4, 1, 1, 1, 1}, "\\frac{12x^3+2x^2\n-x+1}{2x^2\n-x-15}$", "1&$y=6x\n+4$&$y=6x\n+4$"},
      // k = 1 writes no coefficient, k = -1 its sign alone.
      {2,
       {1, 2, 1, 1, 1, 1},
       "(2x^2+2x+1)/(\\sqrt{4x^2\n+2}+3)\n",
       "1&$y=2x\n+0.83$&$y=-2x\n-0.83$&$y=x-0.5$&$y=-x-2.5$"},
      // sqrt(x^3/(x - e)) is -x - e/2 at −∞.
      {1, {4, 1, 1, 1, 1, 1}, "\\sqrt{x^3/(x-2)}+2x+1", "1&$y=7x\n+6$&$y=-3x\n-4$"},
      // Level 4 still has three items; k = 1/d + e is fractional.
      {4,
       {1, 4, 6, 1, 1, 5},
       "2\\ln(2/x+3)+3x+\n2$\\vskip2mm\n $\\displaystyle 3)\\  y=\n\\frac{1}{\\sin(2/x)}+2x\n",
       "1&$y=2x\n+0.83$&$y=-2x\n-0.83$&$y=3x\n+4.2$&$y=3x\n+4.2$&$y=2.5x\n$&$y=2.5x\n$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ans);
    AnswerTableOpen = false;
    Head(10, c.level);
    const Written w = Variant(10, c.p);
    EXPECT_NE(w.main.find(c.main_part), std::string::npos) << w.main;
    EXPECT_EQ(c.ans, w.ans);
  }
}

namespace {

using Real = long double;

/// The stated function of item (1..3) of a parameter set at x.
Real Function(const Params& p, int item, Real x) {
  const Real a = p.p5 + 1, c = p.p4 + 2, e = p.p4 + 1, f = p.p4 + 1, g = p.p6;
  const Real h = p.p4 + p.p5, q = p.p2 + p.p3 / 2 + 1, d = p.p1 + p.p4 - 1;
  if (item == 1) {
    switch (p.p1) {
      case 1:
        return std::sqrt((a * a * c * x * x * x + e * x * x + f * x + g) / (c * x - h));
      case 2:
        return std::cbrt((a * a * a * c * std::pow(x, 4) + e * x * x * x + f * x * x + g) /
                         (c * x - (c + 1)));
      case 3: {
        const Real f3 = q - c * h;
        return (a * c * h * x * x * x + e * x * x + f3 * x + g) / (h * x * x + f3 * x - c * q);
      }
      case 4:
        return (d + 1) * std::sqrt(x * x * x / (x - e)) + f * x + g;
      default: {
        const Real a5 = p.p3 > 5 ? p.p3 - 5 : p.p3;
        return std::cbrt(std::pow(a5 * c, 3) * std::pow(x, 6) + e * x * x + f * x + g) /
               (c * x - h);
      }
    }
  }
  if (item == 2) {
    switch (p.p2) {
      case 1:
        return std::sqrt(a * a * x * x + e * x + f);
      case 2:
        return ((d + 1) * x * x + f * x + g) / (std::sqrt(a * a * x * x + e) + q);
      case 3:
        return (d + 1) * std::exp(-e / x) + (d + 2) * x + g;
      case 4:
        return (d + 1) * std::log(e / x + e + 1) + c * x + h;
      default:
        return std::cbrt(a * a * a * x * x * x + e * x * x + f * x + g);
    }
  }
  const Real t = d + 1;
  switch (p.p3) {
    case 1:
      return (x * x * x * std::sin(t / x) + e) / x;
    case 2:
      return (x * x * x * std::log1p(t / x) + e) / x;
    case 3:
      return (x * x * x * std::expm1(t / x) + e) / x;
    case 4:
      return t * x * std::cos(1 / x) + e * x;
    case 5:
      return t * x * x * x * std::asin(1 / (x * x)) + e * x;
    case 6:
      return 1 / std::sin(t / x) + e * x;
    case 7:
      return 1 / (x * std::log1p(t / (x * x))) + e * x;
    case 8:
      return 1 / std::expm1(t / x) + e * x;
    case 9:
      return 1 / std::asin(t / x) + e * x;
    default:
      return 1 / (x * -2 * std::pow(std::sin(t / (2 * x)), 2)) + e * x;
  }
}

/// k and b of a cell such as "$y=2x\n+0.83$", "$y=x-0.5$" or "$y=-x$".
std::pair<double, double> Line(const std::string& cell) {
  std::string s;
  for (char ch : cell) {
    if (ch != '\n' && ch != '$') s += ch;
  }
  const std::size_t eq = s.find("y="), x = s.find('x', eq);
  const std::string k = s.substr(eq + 2, x - eq - 2), b = s.substr(x + 1);
  return {k.empty() ? 1.0 : k == "-" ? -1.0 : std::stod(k), b.empty() ? 0.0 : std::stod(b)};
}

}  // namespace

// Every parameter combination: each item's two cells are the limits
// k = lim f(x)/x and b = lim (f(x) - kx), read off the stated function at
// x = ±10^7 and ±2·10^7, at +∞ and at −∞ in that order.
TEST_F(ObliqueAsymptoteTest, EveryAnswerIsTheAsymptoteOfItsFunction) {
  Head(10, 3);
  int twoLines = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p3 = 1; p3 <= 10; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p6 = 1; p6 <= 33; ++p6) {
              const Params p{p1, p2, p3, p4, p5, p6};
              const std::vector<std::string> cells = Cells(Variant(10, p).ans);
              ASSERT_EQ(cells.size(), 6u);
              for (int item = 1; item <= 3; ++item) {
                for (int side = 0; side < 2; ++side) {
                  const Real x = side == 0 ? 1e7L : -1e7L;
                  const Real y1 = Function(p, item, x), y2 = Function(p, item, 2 * x);
                  const auto [k, b] = Line(cells[2 * item - 2 + side]);
                  const auto trace = ::testing::Message()
                                     << "P=" << p1 << p2 << p3 << p4 << p5 << "," << p6 << " item "
                                     << item << (side == 0 ? " +inf" : " -inf");
                  ASSERT_NEAR(k, double((y2 - y1) / x), 0.01) << trace;
                  ASSERT_NEAR(b, double(2 * y1 - y2), 0.01) << trace;
                }
                if (cells[2 * item - 2] != cells[2 * item - 1]) ++twoLines;
              }
            }
  // Two roots of each of the first two families turn over at −∞.
  EXPECT_EQ(twoLines, 2 * (2 * 5 * 10 * 3 * 5 * 33));
}

// Fresh sets read from the written page alone: each printed function is
// evaluated from its text at x = ±2000, ±4000, ±8000 and fitted by
// kx + b + c/x, and both printed lines of its item must be those k and b,
// to the printed decimals (the number format prints 1.79 as "1.8").
TEST(ObliqueAsymptotePageTest, FreshSetsKeyBothSidesOfEveryPrintedFunction) {
  TempDir dir;
  for (const auto& [level, seed] : {std::pair{1, 13101u}, {4, 13104u}, {9, 13109u}}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    std::filesystem::remove_all(dir.path() / "dat1");
    RunWholeSet(1, 10, level, false, dir.path(), seed);
    const std::string& main = TexFile.Text();
    const std::string& ans = AnswersFile.Text();
    std::vector<std::string> functions, lines;
    for (std::size_t a = main.find("\\displaystyle"); a != std::string::npos;
         a = main.find("\\displaystyle", a + 1)) {
      a = main.find("y=", a) + 2;
      functions.push_back(main.substr(a, main.find('$', a) - a));
    }
    for (std::size_t a = ans.find("$y=", ans.find("\\hline", ans.find("infty")));
         a != std::string::npos; a = ans.find("$y=", a + 1)) {
      lines.push_back(ans.substr(a + 3, ans.find('$', a + 1) - a - 3));
    }
    ASSERT_GE(functions.size(), 34u);
    ASSERT_GE(lines.size(), 2 * functions.size());
    for (std::size_t i = 0; i < functions.size(); ++i) {
      for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE("y=" + functions[i] + (side == 0 ? " at +inf, key " : " at -inf, key ") +
                     lines[2 * i + side]);
        const double x[3] = {side == 0 ? 2e3 : -2e3, side == 0 ? 4e3 : -4e3, side == 0 ? 8e3 : -8e3};
        double y[3];
        for (int j = 0; j < 3; ++j) y[j] = EvalTex(functions[i], {{"x", x[j]}});
        // kx + b + c/x through the three points.
        const auto slope = [&](int j, int l) { return (y[l] - y[j]) / (x[l] - x[j]); };
        // (y_l - y_j)/(x_l - x_j) = k - c/(x_j x_l)
        const double c = (slope(1, 2) - slope(0, 1)) / (1 / (x[0] * x[1]) - 1 / (x[1] * x[2]));
        const double k = slope(0, 1) + c / (x[0] * x[1]);
        const double b = y[0] - k * x[0] - c / x[0];
        const double keyB = EvalTex(lines[2 * i + side], {{"x", 0}});
        const double keyK = EvalTex(lines[2 * i + side], {{"x", 1}}) - keyB;
        EXPECT_NEAR(keyK, k, 0.0092 + 1e-3 * std::fabs(k));
        EXPECT_NEAR(keyB, b, 0.0092 + 1e-3 * std::fabs(b));
      }
    }
  }
}
