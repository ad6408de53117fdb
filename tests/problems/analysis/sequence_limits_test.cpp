/*
 * Checks problem 2, limits of sequences built from powers and roots, first by exact text and then
 * by value. Term restates the five templates numerically, and the last test compares it at a large
 * n with the value read from the printed answer cell. Each test calls Head once before its Variant
 * calls.
 */
#include <cmath>

#include "tests/problems/analysis/analysis_test_support.h"

class SequenceLimitsTest : public AnalysisTest {};

TEST_F(SequenceLimitsTest, HeadAndVariants) {
  const Written head = Head(2, 3);
  EXPECT_TEXT_EQ("Вычислить предел.\n" + CiteC(73), head.main);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|}\\hline \n\\No & предел \\\\\\hline \n", head.ans);

  const Written ones = Variant(2, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{32mm}]{\\linewidth}{ $$\n"
      "\\lim_{n\\to\\infty}\\frac{\\sqrt{4\n"
      "n^{6}\n"
      "+2n+1}}{\n"
      "(1+\n"
      "2n^{2})n+1}\n"
      ".$$ }\n",
      ones.main);
  // In Term's letters a = 2 and e = 2, so the quotient tends to sqrt(4)/2 = 1.
  EXPECT_EQ(" 1 & $1$", ones.ans);

  // Template 3 with a cube writes its answer as a fixed text.
  const Written cube = Variant(2, {3, 2, 3, 2, 1}, 7);
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{32mm}]{\\linewidth}{ $$\n"
      "\\lim_{n\\to\\infty}\\frac{(5-n)^3-\n"
      "(3+n)^3}\n"
      "{(3-n)^3-\n"
      "(4+n)^3}\n"
      ".$$ }\n",
      cube.main);
  EXPECT_EQ(" 7 & $ 1  $", cube.ans);
}

TEST_F(SequenceLimitsTest, TemplateDetails) {
  struct Case {
    Params p;
    const char* main_part;
    const char* ans;
  };
  // The answers are quotients of the coefficients of the highest power left after cancelling: (3*3
  // - 2)/(2*3) = 7/6 in the first row, (2 + 2)/(2 + 1) = 4/3 in the third.
  const Case cases[] = {
      // E = D is raised by one so that the denominator factors differ.
      {{2, 1, 1, 1, 1}, "{(2n^3+1)\n(3n^3+1)}\n", " 1 & $7/6\n$"},
      {{4, 1, 3, 1, 1}, "(2+n)^2+\n(1-n)^2}\n", " 1 & $  1   $"},
      {{4, 1, 1, 2, 2}, "{(2-n)^3+\n(1+n)^3}\n", " 1 & $4/3\n$"},
      {{5, 1, 2, 1, 4}, "(n\\sqrt{8n+2}+\n2)^2}\n{(2n+1)(n+2)^2}\n", " 1 & $ 4$"},
  };
  Head(2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ans);
    const Written w = Variant(2, c.p);
    EXPECT_NE(w.main.find(c.main_part), std::string::npos) << w.main;
    EXPECT_EQ(c.ans, w.ans);
  }
}

namespace {

/// The stated sequence of a parameter set at n.
long double Term(const Params& p, long double n) {
  const long double a = p.p2 + 1, c = p.p3 + 2;
  switch (p.p1) {
    case 1: {
      const long double b = p.p4, d = a, e = p.p5 + 1;
      return std::sqrt(a * a * std::pow(n, 2 * c) + d * n + 1) /
             ((b + e * std::pow(n, c - 1)) * n + 1);
    }
    case 2: {
      const long double b = a + 1, d = a;
      long double e = p.p5 + 1;
      if (e == d) e += 1;
      return (std::pow(a + b * std::pow(n, c), 2) - a * std::pow(n, 2 * c)) /
             ((d * std::pow(n, c) + 1) * (e * std::pow(n, c) + 1));
    }
    case 3: {
      // Cubes keep their leading terms, -2n^3 over -2n^3, so the limit is 1. Squares cancel
      // theirs, and the terms in n give (2a + b)/(2a + d).
      const long double b = p.p4, d = p.p5, k = p.p3 == 3 ? 3 : 2;
      return (std::pow(a + b - n, k) - std::pow(a + n, k)) /
             (std::pow(a - n, k) - std::pow(a + d + n, k));
    }
    case 4: {
      // The choice is the reverse of template 3 because the powers are added: squares now give
      // 2n^2/2n^2 = 1, while cubes cancel and leave (a + b)/(d + e).
      const long double b = p.p4, d = p.p5, e = p.p3, k = p.p3 == 3 ? 2 : 3;
      return (std::pow(a + n, k) + std::pow(b - n, k)) / (std::pow(d - n, k) + std::pow(e + n, k));
    }
    default: {
      // g = p5*b makes the limit g/b = p5, a whole number.
      const long double b = p.p4 + 1, d = p.p3, g = p.p5 * b;
      return std::pow(n * std::sqrt(g * n + b) + d, 2) / ((b * n + 1) * std::pow(n + d, 2));
    }
  }
}

}  // namespace

TEST_F(SequenceLimitsTest, EveryAnswerIsTheLimitOfItsSequence) {
  Head(2, 1);
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            const Params p{p1, p2, p3, p4, p5};
            const std::vector<std::string> cells = Cells(Variant(2, p).ans);
            ASSERT_EQ(cells.size(), 1u);
            // The error at n = 1e6 is of order 1/n, so one term is enough without extrapolation.
            // long double helps where terms near 1e18 cancel, as the cubes of template 4 do.
            EXPECT_NEAR(CellValue(cells[0]), static_cast<double>(Term(p, 1e6L)), 1e-3)
                << "P=" << p1 << p2 << p3 << p4 << p5;
          }
}
