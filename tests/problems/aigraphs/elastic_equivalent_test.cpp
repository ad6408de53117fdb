// Problem 3 of the "Искусственный интеллект" tab: the derivatives against
// finite differences of f and g coded here, and the printed roots recomputed
// from the printed law and point.
#include "problems/aigraphs/elastic_equivalent.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class ElasticEquivalentTest : public AITest {};

double F(int kind, double a, double p) {
  switch (kind) {
    case 1: return std::pow(p, a);
    case 2: return std::sinh(a * p);
    case 3: return std::exp(a * p);
    case 4: return p / (a - p);
    default: return p * std::exp(a * p);
  }
}

double G(int kind, double n, double s) {
  switch (kind) {
    case 1: return std::pow(s, n);
    case 2: return std::sinh(n * s);
    case 3: return std::exp(n * s);
    case 4: return s / (n - s);
    default: return n * std::pow(s, n) - s;
  }
}

// Central differences, the step a small fraction of the point.
double D1(const auto& f, double x) {
  const double h = 1e-5 * std::max(1.0, std::fabs(x));
  return (f(x + h) - f(x - h)) / (2 * h);
}
double D2(const auto& f, double x) {
  const double h = 1e-4 * std::max(1.0, std::fabs(x));
  return (f(x + h) - 2 * f(x) + f(x - h)) / (h * h);
}

void ExpectClose(double actual, double expected, double relative, const char* what) {
  EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::fabs(expected))) << what;
}

TEST_F(ElasticEquivalentTest, HeadAndAWorkedVariant) {
  const AIWritten head = AIHead(3, 1);
  EXPECT_EQ(VariantBoxWidth, 180);
  EXPECT_TEXT_EQ(head.main,
                 " В точке нестабильности 2-го порядка найти оба значения упругого эквивалента $G_*$ среды \n"
                 " в соотношении $\\Delta\\sigma=G_*\\Delta p$.\\\\ Напряжение $\\sigma$ и модуль  "
                 "$G_*$  --- в МПа.\n"
                 " Закон среды имеет вид $\\dot p\\,f(p)=A\\,g(\\sigma)$; в точке нестабильности 2-го "
                 "порядка $\\gamma^2-3\\gamma f'/f+3(f'/f)^2-f''/f=0$, где "
                 "$\\gamma=G_*g'(\\sigma)/g(\\sigma)$, а $G_{*1}\\ge G_{*2}$~--- два корня этого "
                 "уравнения.\\\\\\noindent\n");
  EXPECT_TEXT_EQ(head.ans,
                 "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No &$G_{*1}$, МПа & $G_{*2}$, МПа\\\\\\hline\n");
  // f = p^5, g = sigma^6 at p = 0.2, sigma = 2: M = 25, T = 2000 - 1875, g/g' = 1/3.
  const AIWritten v = AIVariant(3, {1, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_TEXT_EQ(v.main, "\\par $\\dot p\np^5\n{=}A\\sigma^{6}\n $,\n$p{=}0.2$, $\\sigma{=}2$.\n\\vskip3.1mm\n");
  EXPECT_EQ(v.ans, " 1&   14.3634&   10.6366\n");  // (75 +- sqrt 125)/6
  // The point is left out where the answer does not depend on it.
  EXPECT_NE(AIVariant(3, {3, 1, 1, 1, 1, 1, 1}, 1).main.find("\n  $\\sigma{=}2$.\n"), std::string::npos);
  EXPECT_NE(AIVariant(3, {1, 3, 1, 1, 1, 1, 1}, 1).main.find("\n$p{=}0.2$.\n"), std::string::npos);
  // With neither point the law ends its sentence: no comma before nothing.
  EXPECT_NE(AIVariant(3, {3, 3, 1, 1, 1, 1, 1}, 1).main.find("e^{2\\sigma} $.\n\\vskip3.1mm"),
            std::string::npos);
}

// Decimal halves round to the even integer, decided on exact values.
TEST_F(ElasticEquivalentTest, HalvesRoundToEven) {
  struct Case {
    int p1, p3, p4, p5;
    double p, alpha;
  } cases[] = {
      {4, 1, 1, 2, 0.48, 1},  // 100 (3/8 + 0.1) = 47.5
      {4, 1, 2, 2, 0.58, 1},  // 57.5 (57.4999... in doubles)
      {4, 1, 3, 2, 0.68, 1},  // 67.5
      {4, 1, 2, 1, 0.95, 2},  // 95 exactly
      {5, 1, 2, 1, 0.4, 3},   // 1/p = 2.5 -> 2, plus P3
      {5, 2, 1, 1, 0.2, 7},   // 1/p = 5
      {5, 1, 3, 1, 0.6, 3},   // 1/p = 1.67 -> 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p1 << " P4 " << c.p4 << " P5 " << c.p5);
    const ElasticLaw law = BuildElasticLaw(c.p1, 1, c.p3, c.p4, c.p5);
    EXPECT_DOUBLE_EQ(law.p, c.p);
    EXPECT_DOUBLE_EQ(law.alpha, c.alpha);
  }
  // n - sigma = P1 for g = sigma/(n - sigma).
  for (int p1 = 1; p1 <= 5; ++p1) {
    const ElasticLaw law = BuildElasticLaw(p1, 4, 2, 2, 3);
    EXPECT_EQ(law.n - law.sigma, p1);
  }
}

// Every combination of P1..P5: the derivatives agree with finite differences,
// the root's argument is positive, and the printed roots follow from the
// printed data with derivatives taken here.
TEST_F(ElasticEquivalentTest, EveryCombinationAgainstFiniteDifferences) {
  AIHead(3, 1);
  for (int code = 0; code < 5 * 5 * 3 * 3 * 3; ++code) {
    const int p1 = 1 + code % 5, p2 = 1 + code / 5 % 5, p3 = 1 + code / 25 % 3, p4 = 1 + code / 75 % 3,
              p5 = 1 + code / 225;
    SCOPED_TRACE(::testing::Message() << "P " << p1 << p2 << p3 << p4 << p5);
    const ElasticLaw law = BuildElasticLaw(p1, p2, p3, p4, p5);
    const ElasticValues v = ElasticEquivalentValues(law);
    auto f = [&](double p) { return F(p1, law.alpha, p); };
    auto g = [&](double s) { return G(p2, law.n, s); };
    ExpectClose(v.f0, f(law.p), 1e-12, "f");
    ExpectClose(v.f1, D1(f, law.p), 1e-6, "f'");
    ExpectClose(v.f2, D2(f, law.p), 1e-5, "f''");
    ExpectClose(v.g0, g(law.sigma), 1e-12, "g");
    ExpectClose(v.g1, D1(g, law.sigma), 1e-6, "g'");
    EXPECT_GT(v.t, 0);

    // From the statement: alpha, n (twice for n sigma^n - sigma), then p and sigma where shown.
    const AIWritten w = AIVariant(3, {p1, p2, p3, p4, p5, 1, 1}, 1);
    const std::vector<double> printed = ai_test::AllNumbers(w.main);
    std::size_t at = 0;
    const double alpha = printed[at++], n = printed[at++];
    if (p2 == 5) ++at;
    const double p = p1 == 3 ? 0.5 : printed[at++];  // any p for the exponential f
    const double sigma = p2 == 3 ? 2 : printed[at++];
    auto fp = [&](double x) { return F(p1, alpha, x); };
    auto gp = [&](double x) { return G(p2, n, x); };
    const double m = D1(fp, p) / fp(p);
    const double t = 4 * D2(fp, p) / fp(p) - 3 * m * m;
    const double ratio = gp(sigma) / D1(gp, sigma);
    const std::vector<double> roots = ai_test::AllNumbers(w.ans);
    ASSERT_EQ(roots.size(), 3u) << w.ans;
    const double g1 = (3 * m + std::sqrt(t)) * ratio / 2, g2 = (3 * m - std::sqrt(t)) * ratio / 2;
    EXPECT_NEAR(roots[1], g1, 5.01e-5 + 1e-5 * std::fabs(g1)) << w.main;
    EXPECT_NEAR(roots[2], g2, 5.01e-5 + 1e-5 * std::fabs(g2)) << w.main;
    if (HasFailure()) return;
  }
}

}  // namespace
