// Exam problems of derivatives, curvature, asymptote and limits: which
// problem each variant of a set gets, and every answer against the printed
// statement by numerical differentiation or a limit taken numerically.
#include "problems/analysis/exam_derivatives_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/setfile.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/test_support.h"

namespace {

// Upper bounds of P1 to P7; slot 0 is filler for the 1-based index.
constexpr int kBounds[8] = {0, 8, 10, 5, 5, 4, 3, 2};

class ExamCatalogueTest : public StateTest {
 protected:
  /// Variant index of a set whose records are loaded, in fresh channels:
  /// the main text and the answer cell (the text after the variant number).
  static std::pair<std::string, std::string> Write(int index) {
    // Reopening both channels drops the text of earlier calls, so Main() and Ans() below hold this
    // variant alone.
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    VariantIndex = index;
    FirstVariantNo = 1;
    SelectVariantParams(static_cast<byte>(index));
    Analysis25Variant();
    const std::string ans = Ans();
    // Without an ampersand find gives npos, and npos + 1 wraps to 0, so the whole row is returned.
    return {Main(), ans.substr(ans.find('&') + 1)};
  }
  static void SetRecord(int index, const std::vector<int>& p) {
    // The table's columns start at 1 and the vector at 0; p must hold at least seven values.
    for (int k = 1; k <= 7; ++k) VariantParamTable[index][k] = static_cast<byte>(p[k - 1]);
  }
};

/// The problem a statement belongs to, by what only that problem writes.
int ProblemOf(const std::string& main) {
  // Entry n - 1 marks problem n, and the first match wins. Problem 6 has two printed bases, so its
  // plain x form is looked for separately below. The bare limit sign comes last, since it is the
  // least specific mark, and 0 means that nothing matched.
  const char* const marks[] = {"$$u=",      "$$y=x^{",  "\\rho=",    "\\pi x/2)}",
                               "асимптоту", "\\log_{2x", "\\log_n(", "\\log_{1+"};
  for (int n = 1; n <= 8; ++n) {
    if (main.find(marks[n - 1]) != std::string::npos) return n;
  }
  if (main.find("\\log_x(") != std::string::npos) return 6;
  return main.find("\\lim_{") != std::string::npos ? 9 : 0;
}

/// The text between open and close, after open's first occurrence.
std::string Between(const std::string& s, const std::string& open, const std::string& close) {
  const std::size_t from = s.find(open);
  if (from == std::string::npos) return "";
  const std::size_t begin = from + open.size();
  // If close is missing, the count becomes huge and substr returns everything up to the end of s.
  return s.substr(begin, s.find(close, begin) - begin);
}

double Real(const std::string& formula, double x) { return PrintedValue(formula, x).real(); }

/// A printed whole number or fraction "a/b".
double Fraction(const std::string& cell) {
  const std::size_t slash = cell.find('/');
  if (slash == std::string::npos) return std::stod(cell);
  // For example "3/4" gives 0.75. stod throws when there is no number to read, so an empty cell
  // ends the test with an exception.
  return std::stod(cell.substr(0, slash)) / std::stod(cell.substr(slash + 1));
}

// Sets drawn at random, one with 34 equal records and one whose records
// repeat every ninth variant: every set holds all nine problems, and no two
// of its 34 variants are the same text.
TEST_F(ExamCatalogueTest, EverySetHoldsTheNineProblemsWithoutRepeats) {
  std::vector<std::vector<std::vector<int>>> sets;
  // The fixed seed makes the same 200 sets on each run, so a failing set number can be reproduced.
  std::mt19937 random(25);
  for (int s = 0; s < 200; ++s) {
    std::vector<std::vector<int>> set;
    for (int i = 0; i < 34; ++i) {
      std::vector<int> record;
      // The remainder is 0 to bound - 1, and adding 1 moves it into the parameter's range.
      for (int k = 1; k <= 7; ++k) record.push_back(int(random() % kBounds[k]) + 1);
      set.push_back(record);
    }
    sets.push_back(set);
  }
  sets.push_back(std::vector<std::vector<int>>(34, {1, 1, 1, 1, 1, 1, 1}));
  std::vector<std::vector<int>> periodic;
  // Problems also come round every nine variants, so variants 1 and 10 share both problem and
  // record. This is the case where texts would repeat if they depended on the record alone. The %
  // 8 keeps P1 within its bound of 8.
  for (int i = 0; i < 34; ++i) periodic.push_back({i % 9 % 8 + 1, 2, 3, 4, 1, 2, 1});
  sets.push_back(periodic);

  for (std::size_t s = 0; s < sets.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "set " << s);
    for (int i = 1; i <= 34; ++i) SetRecord(i, sets[s][i - 1]);
    std::set<int> problems;
    std::set<std::string> texts;
    for (int i = 1; i <= 34; ++i) {
      const auto [main, cell] = Write(i);
      const int n = ProblemOf(main);
      // Variants 1 to 9 get problems 1 to 9 and variant 10 starts again at 1. With 34 variants,
      // problems 1 to 7 come four times and 8 and 9 three times.
      EXPECT_EQ(n, (i - 1) % 9 + 1) << main;
      problems.insert(n);
      // insert reports false for a text already in the set. Statement and answer are joined, so
      // two variants count as equal only if both agree.
      EXPECT_TRUE(texts.insert(main + "|" + cell).second) << "variant " << i << ": " << main;
    }
    EXPECT_EQ(problems.size(), 9u);
  }
}

// Each problem with every parameter tuple (P1, which none of them reads,
// kept 1), as the first variant of its kind in a set: every answer checked
// against the printed statement, the asymptote at both infinities.
TEST_F(ExamCatalogueTest, AnswersAgreeWithThePrintedStatements) {
  const double pi = std::numbers::pi;
  // The groups are the coefficient, the power of x, the inner exponent, an optional signed
  // constant, and the y and z of M. The x of M is required to be 1.
  const std::regex directional(
      R"(\$\$u=(\d+)x\^(\d+)yz-x\^\{x\^(\d+)\n(?:([+-]\d+)\n)?\}\$\$.*M\(1,(\d+),(-?\d+)\)\$\.)");
  const std::regex polar(R"(\\rho=(\d+)\\sin\((\d+)\\varphi\))");
  const std::regex asymptote(
      R"(^\$y=(\d+)x(-\d+)\$ при \$x\\to\+\\infty\$, \$y=(-\d+)x(-\d+)\$ при \$x\\to-\\infty\$$)");
  const std::regex logarithm(R"(\\log_(x|\{2x\})\((.*)\)\$\$)");
  const std::regex logLimit(R"(\\log_n\((\d+)n\^(\d+)\))");
  const std::regex logLimitAtZero(R"(\\log_\{1\+(\d+)x\}\(1\+(\d+)x\))");
  const std::regex power(R"(n\((\d+)\^\{\(1/n\)\} -1\))");
  const std::regex tangents(R"(\\lim_\{x\\to \\pi/(\d+)\} \\tg\((\d+)x\)\\tg\(\\pi/(\d+) -x\))");
  for (int n = 1; n <= 9; ++n)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 3; ++p6)
              for (int p7 = 1; p7 <= 2; ++p7) {
                // Record n is written as variant n because the position in the set, not the
                // record, decides the problem.
                SetRecord(n, {1, p2, p3, p4, p5, p6, p7});
                const auto [main, cell] = Write(n);
                SCOPED_TRACE(main + " | " + cell);
                // Stops here on a wrong problem, since each branch below reads the statement with
                // its own pattern.
                ASSERT_EQ(ProblemOf(main), n);
                std::smatch m;
                switch (n) {
                  case 1: {
                    ASSERT_TRUE(std::regex_search(main, m, directional));
                    const double t1 = std::stod(m[1]), b = std::stod(m[2]), t = std::stod(m[3]);
                    // The constant in the exponent is optional; an unmatched group counts as 0.
                    const double e = m[4].matched ? std::stod(m[4]) : 0;
                    const double y0 = std::stod(m[5]), z0 = std::stod(m[6]);
                    auto u = [&](double x, double y, double z) {
                      return t1 * std::pow(x, b) * y * z - std::pow(x, std::pow(x, t) + e);
                    };
                    const double h = 1e-5;
                    // The step (1/3, 2/3, 2/3) has length 1, so dividing by 2h gives the
                    // directional derivative. For u = 2x^2yz - x^(x^t) at M(1,1,3) the gradient is
                    // (11, 6, 2) and the slope (11+12+4)/3 = 9.
                    const double slope = (u(1 + h / 3, y0 + 2 * h / 3, z0 + 2 * h / 3) -
                                          u(1 - h / 3, y0 - 2 * h / 3, z0 - 2 * h / 3)) /
                                         (2 * h);
                    EXPECT_NEAR(slope, std::stod(cell), 1e-5);
                    break;
                  }
                  case 2:
                  case 4: {
                    const std::string y = Between(main, "$$y=", " $$");
                    const double h = 1e-5;
                    // Problem 4 writes its value between dollar signs and problem 2 writes it
                    // bare. Both derivatives are taken at x = 1.
                    const std::string value = n == 4 ? Between(cell, "$", "$") : cell;
                    EXPECT_NEAR((Real(y, 1 + h) - Real(y, 1 - h)) / (2 * h), std::stod(value),
                                1e-5);
                    break;
                  }
                  case 3: {
                    ASSERT_TRUE(std::regex_search(main, m, polar));
                    const double c = std::stod(m[1]), b = std::stod(m[2]);
                    // The curve as a plane path (rho cos, rho sin), its curvature
                    // from second differences.
                    auto point = [&](double phi, int axis) {
                      const double rho = c * std::sin(b * phi);
                      return rho * (axis ? std::sin(phi) : std::cos(phi));
                    };
                    // The step is larger than in the other cases because the second difference is
                    // divided by h squared, which magnifies rounding.
                    const double h = 1e-4, phi = pi / 2;
                    double d1[2], d2[2];
                    for (int a = 0; a < 2; ++a) {
                      d1[a] = (point(phi + h, a) - point(phi - h, a)) / (2 * h);
                      d2[a] = (point(phi + h, a) - 2 * point(phi, a) + point(phi - h, a)) / (h * h);
                    }
                    // Curvature of a plane path, |x'y'' - y'x''| / |v|^3. For rho = 4 sin(3 phi)
                    // at pi/2 it is (1+9)/4 = 5/2, so the radius is 2/5.
                    const double k = std::abs(d1[0] * d2[1] - d1[1] * d2[0]) /
                                     std::pow(d1[0] * d1[0] + d1[1] * d1[1], 1.5);
                    // One word decides which of the two quantities is compared, so the next check
                    // makes sure that it stands in the full request.
                    const bool radius = main.find("радиус") != std::string::npos;
                    EXPECT_NE(main.find(radius ? "Вычислить радиус кривизны кривой"
                                               : "Вычислить кривизну кривой"),
                              std::string::npos);
                    EXPECT_NEAR(radius ? 1 / k : k, Fraction(cell), 1e-4 * Fraction(cell));
                    break;
                  }
                  case 5: {
                    const std::string y = Between(main, "$$y=", "$$");
                    const double x = 1e6;
                    // The chord from 1e6 to 2e6 cancels the intercept and leaves the slope; the
                    // intercept is then what remains of y after slope times x.
                    const double slope = (Real(y, 2 * x) - Real(y, x)) / x;
                    ASSERT_TRUE(std::regex_match(cell, m, asymptote));
                    EXPECT_NEAR(slope, std::stod(m[1]), 1e-6);
                    EXPECT_NEAR(Real(y, x) - std::stod(m[1]) * x, std::stod(m[2]), 1e-3);
                    EXPECT_NEAR((Real(y, -2 * x) - Real(y, -x)) / -x, std::stod(m[3]), 1e-6);
                    // At -x the line is -slope * x + intercept, so the intercept is found by
                    // adding slope times x.
                    EXPECT_NEAR(Real(y, -x) + std::stod(m[3]) * x, std::stod(m[4]), 1e-3);
                    break;
                  }
                  case 6: {
                    // y = ln(argument)/ln(base), differentiated numerically.
                    ASSERT_TRUE(std::regex_search(main, m, logarithm));
                    const std::string base = m[1] == "x" ? "x" : "2x", argument = m[2];
                    auto y = [&](double x) {
                      return std::log(Real(argument, x)) / std::log(Real(base, x));
                    };
                    const std::string key = Between(cell, "$y'=", "$");
                    // The points avoid x = 1 and x = 0.5, where the logarithm of the base x or 2x
                    // is zero and y has no value.
                    for (double x : {0.13, 0.31, 0.47, 1.7, 2.9}) {
                      const double value = y(x), h = 1e-6;
                      // A negative argument makes the logarithm NaN, and such a point is skipped.
                      if (!std::isfinite(value)) continue;  // outside the domain
                      EXPECT_NEAR(Real(key, x), (y(x + h) - y(x - h)) / (2 * h),
                                  1e-4 * (1 + std::fabs(Real(key, x))))
                          << "x = " << x;
                    }
                    break;
                  }
                  case 7: {
                    ASSERT_TRUE(std::regex_search(main, m, logLimit));
                    // This n hides the problem number. The remainder ln(b)/ln(n) fades very
                    // slowly: for b = 5 it is still about 0.0023 at 1e300, hence the loose
                    // tolerance.
                    const double b = std::stod(m[1]), f = std::stod(m[2]), n = 1e300;
                    // The logarithm is expanded by hand because n^f itself would overflow a double
                    // for f = 2.
                    const double far = (std::log(b) + f * std::log(n)) / std::log(n);
                    EXPECT_NEAR(far, Fraction(Between(cell, "$", "$")), 1e-2);
                    break;
                  }
                  case 8: {
                    ASSERT_TRUE(std::regex_search(main, m, logLimitAtZero));
                    const double b = std::stod(m[1]), g = std::stod(m[2]), x = 1e-9;
                    // The limit is g/b, so base 1+2x with argument 1+6x gives 3. log1p keeps the
                    // digits that forming 1 + 1e-9 first would lose.
                    EXPECT_NEAR(std::log1p(g * x) / std::log1p(b * x),
                                Fraction(Between(cell, "$", "$")), 1e-6);
                    break;
                  }
                  case 9: {
                    // The key is a constant expression, so the 0 passed for x plays no part.
                    const double value = Real(Between(cell, "$ ", "$"), 0);
                    if (std::regex_search(main, m, power)) {
                      // The expression tends to ln(b) with an error near ln(b)^2 / (2 big). A much
                      // larger value would not help, because big also multiplies the rounding
                      // error of the power minus 1.
                      const double b = std::stod(m[1]), big = 1e7;
                      EXPECT_NEAR(big * (std::pow(b, 1 / big) - 1), value, 1e-6);
                    } else {
                      ASSERT_TRUE(std::regex_search(main, m, tangents));
                      // Stops just short of the limit point, where a pole would meet a zero. For
                      // tg(2x) tg(pi/4 - x) at pi/4 the factors are about 1/(2e-7) and 1e-7, with
                      // the product 1/2.
                      const double x = pi / std::stod(m[1]) - 1e-7;
                      EXPECT_NEAR(std::tan(std::stod(m[2]) * x) * std::tan(pi / std::stod(m[3]) - x),
                                  value, 1e-6);
                    }
                    break;
                  }
                  default:
                    break;
                }
              }
}

}  // namespace
