#include <cmath>
#include <regex>

#include "tests/problems/analysis/analysis_test_support.h"

class LimitByDefinitionTest : public AnalysisTest {};

TEST_F(LimitByDefinitionTest, HeadAndTwoVariants) {
  const Written head = Head(1, 5);
  EXPECT_TEXT_EQ(
      " Пользуясь определением предела последовательности, доказать, что "
      "$$\\lim_{n\\to\\infty}a_n=a.$$ \n" +
          CiteC(71),
      head.main);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|}\\hline \n& $n$ \\\\\\hline \n", head.ans);
  EXPECT_EQ(VariantBoxWidth, 175);

  const Written ones = Variant(1, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "$$\n"
      "a_n=\\frac{ 2n\n"
      "+1\n"
      "}{ 3n\n"
      "+1},\\ \\  a=\\frac{2}{3}\n"
      ".$$\n",
      ones.main);
  EXPECT_TEXT_EQ(" 1  &$-1/3\n+(1/9\n)(1/\\varepsilon)$ ", ones.ans);

  // b = 0 leaves no line, d < 0 brings its own sign, p = 3 takes a cube root.
  const Written cube = Variant(1, {1, 3, 3, 1, 2}, 12);
  EXPECT_TEXT_EQ(
      "$$\n"
      "a_n=\\frac{ 7n^3\n"
      "}{ 6n^3\n"
      "-1},\\ \\  a=\\frac{7}{6}\n"
      ".$$\n",
      cube.main);
  EXPECT_TEXT_EQ("12  &$\\sqrt[3]{1/6\n+(7/36\n)(1/\\varepsilon)}$ ", cube.ans);

  // A whole limit and a whole coefficient of 1/eps are written as integers.
  const Written whole = Variant(1, {1, 1, 2, 1, 1});
  EXPECT_NE(whole.main.find("a=2\n"), std::string::npos) << whole.main;
  EXPECT_EQ(whole.main.find("\\frac{2}{1}"), std::string::npos) << whole.main;
  EXPECT_TEXT_EQ(" 1  &$\\sqrt{-1+1/\\varepsilon}$ ", whole.ans);
}

TEST_F(LimitByDefinitionTest, ZeroDenominatorTermIsReplacedByPower) {
  struct Case {
    int p3;
    const char* denominator;
  };
  const Case cases[] = {{1, "}{ 4n\n+1}"}, {2, "}{ 3n^2\n+2}"}, {3, "}{ 4n^3\n+1}"}};
  Head(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p3);
    EXPECT_NE(Variant(1, {1, 2, c.p3, 1, 1}).main.find(c.denominator), std::string::npos);
  }
}

// N(eps) read from the answer must bound every later term, for every
// parameter set: a_n lies within eps of a/c for all n > N.
TEST_F(LimitByDefinitionTest, EveryAnswerIsAValidThreshold) {
  const std::regex sequence(
      R"(a_n=\\frac\{ (\d+)n(?:\^(\d))?\n(?:([+-]\d+)\n)?\}\{ (\d*)n(?:\^\d)?\n([+-]?\d+)\})");
  // The slope is "(p/q)(1/eps)" or, whole, "k/eps".
  const std::regex bound(
      R"(&\$(?:\\sqrt(?:\[3\])?\{)?(-?\d+)(?:/(\d+))?\n?\+(?:\((\d+)(?:/(\d+))?\n?\)\(1/\\varepsilon\)|(\d+)/\\varepsilon))");
  Head(1, 1);
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            const Written w = Variant(1, {p1, p2, p3, p4, p5});
            std::smatch s, n;
            ASSERT_TRUE(std::regex_search(w.main, s, sequence)) << w.main;
            ASSERT_TRUE(std::regex_search(w.ans, n, bound)) << w.ans;
            const double a = std::stod(s[1]), d = std::stod(s[5]);
            const double c = s[4].length() > 0 ? std::stod(s[4]) : 1;
            const double b = s[3].matched ? std::stod(s[3]) : 0;
            const int p = s[2].matched ? std::stoi(s[2]) : 1;
            const double shift = std::stod(n[1]) / (n[2].matched ? std::stod(n[2]) : 1);
            const double slope =
                n[5].matched ? std::stod(n[5]) : std::stod(n[3]) / (n[4].matched ? std::stod(n[4]) : 1);
            for (double eps : {0.5, 0.01, 0.0003}) {
              double threshold = shift + slope / eps;
              if (p == 2) threshold = std::sqrt(std::max(threshold, 0.0));
              if (p == 3) threshold = std::cbrt(threshold);
              const double first = std::max(1.0, std::floor(threshold) + 1);
              for (double k = first; k < first + 40; ++k) {
                const double term = (a * std::pow(k, p) + b) / (c * std::pow(k, p) + d);
                ASSERT_LT(std::fabs(term - a / c), eps)
                    << "P=" << p1 << p2 << p3 << p4 << p5 << " n=" << k;
              }
            }
          }
}

// The printed bound is the exact threshold, not merely a safe one: for every
// parameter set the value where |a_x - a/c| falls to eps, found by bisection
// on the sequence itself, is the printed bound evaluated with its own root.
// A draw whose every term is the limit has no threshold and is rejected.
TEST_F(LimitByDefinitionTest, PrintedBoundIsTheExactThreshold) {
  const std::regex sequence(
      R"(a_n=\\frac\{ (\d+)n(?:\^(\d))?\n(?:([+-]\d+)\n)?\}\{ (\d*)n(?:\^\d)?\n([+-]?\d+)\})");
  const std::regex bound(
      R"(&\$(\\sqrt(?:\[(\d)\])?\{)?(-?\d+)(?:/(\d+))?\n?\+(?:\((\d+)(?:/(\d+))?\n?\)\(1/\\varepsilon\)|(\d+)/\\varepsilon)(\}?)\$)");
  Head(1, 1);
  int compared = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            SCOPED_TRACE(testing::Message() << "P=" << p1 << p2 << p3 << p4 << p5);
            DrawRejected = false;
            const Written w = Variant(1, {p1, p2, p3, p4, p5});
            std::smatch s, n;
            ASSERT_TRUE(std::regex_search(w.main, s, sequence)) << w.main;
            const double a = std::stod(s[1]), d = std::stod(s[5]);
            const double c = s[4].length() > 0 ? std::stod(s[4]) : 1;
            const double b = s[3].matched ? std::stod(s[3]) : 0;
            const int p = s[2].matched ? std::stoi(s[2]) : 1;
            EXPECT_EQ(DrawRejected, b * c == a * d);
            if (DrawRejected) continue;
            ASSERT_TRUE(std::regex_search(w.ans, n, bound)) << w.ans;
            const int root = n[1].matched ? (n[2].matched ? std::stoi(n[2]) : 2) : 1;
            EXPECT_EQ(root, p) << w.ans;
            EXPECT_EQ(n[8].length(), n[1].matched ? 1u : 0u) << "the root's brace " << w.ans;
            const double shift = std::stod(n[3]) / (n[4].matched ? std::stod(n[4]) : 1);
            const double slope =
                n[7].matched ? std::stod(n[7]) : std::stod(n[5]) / (n[6].matched ? std::stod(n[6]) : 1);
            auto gap = [&](double x) {
              const double t = std::pow(x, p);
              return std::fabs((a * t + b) / (c * t + d) - a / c);
            };
            // c x^p + d > 0 right of lo: there the gap falls as x grows.
            const double lo = d < 0 ? std::pow(-d / c, 1.0 / p) : 0;
            for (double eps : {0.05, 0.001, 0.00003}) {
              const double radicand = shift + slope / eps;
              if (gap(lo + 1e-12) <= eps) {  // within eps from the start: no threshold
                EXPECT_LE(radicand, std::pow(lo, p) + 1e-9);
                continue;
              }
              double left = lo, right = 1e7;
              for (int i = 0; i < 200; ++i) {
                const double mid = (left + right) / 2;
                (gap(mid) > eps ? left : right) = mid;
              }
              const double printed = root == 1   ? radicand
                                     : root == 2 ? std::sqrt(radicand)
                                                 : std::cbrt(radicand);
              EXPECT_NEAR(printed, left, 1e-7 * std::max(1.0, left)) << "eps " << eps;
              ++compared;
            }
          }
  EXPECT_GT(compared, 1200);
}
