// The elastic equivalent ("Искусственный интеллект" 3) checked from the
// written page: f and g read from the printed law, their derivatives taken by
// differences at the printed point (any point where the law leaves p or sigma
// out, since the answer must not depend on it), and the condition the
// statement prints solved by bisection on both sides of its least value:
// both roots keyed, the larger as G_{*1}. Fresh sets at levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/kinematics/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
  return text;
}

// A printed function of one variable (p, or sigma read as x).
std::function<double(double)> Function(const std::string& text, char variable) {
  return [text, variable](double at) {
    const std::complex<double> z = PrintedValue(text, at, variable);
    return std::fabs(z.imag()) > 1e-9 ? NAN : z.real();
  };
}

// The smallest root of increasing q above lo (q(lo) <= 0).
double RootAbove(const std::function<double(double)>& q, double lo) {
  double step = 1, hi = lo + step;
  while (q(hi) <= 0) hi = lo + (step *= 2);
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (q(mid) <= 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

int CheckRoots(const std::string& box, const std::vector<std::string>& cells) {
  const std::string law = Replaced(TextBetween(box, "$\\dot p", " $"), "{-}", "-");
  const std::size_t eq = law.find("{=}A");
  if (eq == std::string::npos) {
    ADD_FAILURE() << "no law in\n" << box;
    return 0;
  }
  const auto f = Function(law.substr(0, eq), 'p');
  const auto g = Function(Replaced(law.substr(eq + 4), "\\sigma", "x"), 'x');
  const auto printed = [&](const std::string& name, double otherwise) {
    return box.find(name) == std::string::npos ? otherwise : std::stod(TextBetween(box, name, "$"));
  };
  const double p = printed("$p{=}", 0.37), sigma = printed("$\\sigma{=}", 2.3);

  // Fourth-order differences: 4f''/f - 3(f'/f)^2 is a small difference of
  // large terms for a steep f.
  const Derivatives df = Differentiate(f, p), dg = Differentiate(g, sigma);
  const double f0 = df.f, f1 = df.d1, f2 = df.d2, g0 = dg.f, g1 = dg.d1;
  EXPECT_TRUE(std::isfinite(f0 + f1 + f2 + g0 + g1) && g1 != 0) << box;
  // The printed condition in G: gamma = G g'/g.
  const auto condition = [&](double G) {
    const double gamma = G * g1 / g0, mu = f1 / f0;
    return gamma * gamma - 3 * gamma * mu + 3 * mu * mu - f2 / f0;
  };
  // Its least value: where the derivative, by differences, changes sign.
  double lo = -1e6, hi = 1e6;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (condition(mid + 1e-3) - condition(mid - 1e-3) < 0 ? lo : hi) = mid;
  }
  const double least = (lo + hi) / 2;
  if (condition(least) > 0) {
    ADD_FAILURE() << "no point of instability\n" << box;
    return 0;
  }
  const double upper = RootAbove(condition, least);
  const double lower = -RootAbove([&](double G) { return condition(-G); }, -least);

  const PrintedCell first = ReadPrintedCell(cells.at(0)), second = ReadPrintedCell(cells.at(1));
  EXPECT_TRUE(first.found && second.found) << cells[0] << cells[1];
  EXPECT_NEAR(first.value, upper, first.half + 1e-6 * std::fabs(upper)) << box;
  EXPECT_NEAR(second.value, lower, second.half + 1e-6 * std::fabs(lower)) << box;
  return 2;
}

class ElasticEquivalentPageTest : public StateTest {};

TEST_F(ElasticEquivalentPageTest, BothRootsOfThePrintedConditionAreKeyed) {
  TempDir dir;
  for (int level : {1, 5, 10}) CheckFreshVariants(8, 3, level, 14300u + level, dir.path(), CheckRoots);
  // The condition solved above is the one the statement prints.
  const std::string head = TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{"));
  EXPECT_NE(head.find("\\gamma^2-3\\gamma f'/f+3(f'/f)^2-f''/f=0"), std::string::npos) << head;
  EXPECT_NE(head.find("G_{*1}\\ge G_{*2}"), std::string::npos);
}

}  // namespace
