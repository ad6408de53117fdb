// Problem 5 of the "Искусственный интеллект" tab: the eight equations and
// their curves at a = 2, b = 3, c = 3, e = 4 (worked by hand), the reduction
// of form 4 and the data rules.
#include "problems/aigraphs/pde_instability_curve.h"

#include <array>
#include <cmath>
#include <regex>
#include <tuple>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/dynamics/tex_formula.h"

namespace {

class PdeInstabilityCurveTest : public AITest {};

TEST_F(PdeInstabilityCurveTest, HeadAndEveryForm) {
  const AIWritten head = AIHead(5, 1);
  EXPECT_EQ(VariantBoxWidth, 190);
  EXPECT_TEXT_EQ(head.main,
                 " Найти кривую нестабильности 2-го порядка дифференциального уравнения в частных "
                 "производных. \\par\\noindent\n"
                 " Здесь для уравнения $Pu_x+Qu_y+Ru+S=0$ кривая нестабильности 2-го порядка "
                 "--- это линии $R=0$ и $\\partial(x+P/R,\\,y+Q/R)/\\partial(x,y)=0$. "
                 "\\par\\noindent\n");
  EXPECT_TEXT_EQ(head.ans,
                 "\\begin{tabular}{|l|l|}\\hline \n"
                 "\\No & Уравнение кривой нестабильности \\\\\\hline \n");
  struct Case {
    const char* equation;
    const char* curve;
  } cases[8] = {
      {"$$2yu_x+3xu_y+u(2y+3x) = 0. $$\n", "$(2y+3x)(9x^2+12xy\n+4y^2-6x -6y)=0$"},
      {"$$3xu_x+2yu_y+u(2y+3x) = 0. $$\n", "$(2y+3x)(9x^2+12xy\n+4y^2+6x +6y)=0$"},
      {"$$2u_x+3u_y+u(2y+3x) = 0. $$\n", "$(2y+3x)((3x+2y)^2-\n12)=0$"},
      // (2b^2 - ab, 3ab, 2a^2 - ab) = (12, 18, 2) reduced to (6, 9, 1).
      {"$$2y^2u_x+3x^2u_y+2u(2y+3x) = 0. $$\n", "$(2y+3x)(\n6 x^2 +9 xy + y^2 )=0$"},
      {"$$ 4x^{3}y^{3}u_x+3x^{4}y^{2}u_y+x^{4}y^{3}u+1=0.$$\n", "$x=0$, $y=0$, $x^2=4$, $y^2=3$\n"},
      {"$$ 3y^{2}x^{4}u_x+4y^{3}x^{3}u_y+x^{4}y^{3}u-1=0.$$\n", "$x=0$, $y=0$, $x^2y^2=12$"},
      {" $$ y^{3}x^{5}u_x+y^{4}x^{4}u_y+\n12x^{3}y^{2}u+1=0. $$ \n",
       "$x=0$, $y=0$, $(3xy+12)(xy+12)=0$\n"},
      {"$$x(x^2y^2+3)u_x+y(x^2y^2+3)u_y+4xyu = 0. $$\n",
       "$x=0$, $y=0$, $(3x^2y^2+4xy-3)(x^2y^2+4xy+3)=0$\n"},
  };
  for (int form = 1; form <= 8; ++form) {
    SCOPED_TRACE(::testing::Message() << "form " << form);
    const AIWritten v = AIVariant(5, {form, 1, 1, 2, 1, 1, 1}, 1);
    EXPECT_TEXT_EQ(v.main, cases[form - 1].equation);
    EXPECT_EQ(v.ans, std::string("1 & ") + cases[form - 1].curve);
  }
}

// e is raised past c when P3 = P4; form 4's coefficients stay a positive
// multiple of (2b^2 - ab, 3ab, 2a^2 - ab) with no common factor up to 11.
TEST_F(PdeInstabilityCurveTest, DataRulesAndReduction) {
  AIHead(5, 1);
  for (int p3 = 1; p3 <= 3; ++p3) {
    for (int p4 = 1; p4 <= 3; ++p4) {
      const std::vector<double> n = ai_test::AllNumbers(AIVariant(5, {5, 1, p3, p4, 1, 1, 1}, 1).ans);
      // 1 & x=0, y=0, x^2=e, y^2=c
      EXPECT_EQ(n[4], p4 + 2 + (p3 == p4 ? 1 : 0));
      EXPECT_EQ(n[6], p3 + 2);
      EXPECT_NE(n[4], n[6]);
    }
  }
  for (int p2 = 1; p2 <= 5; ++p2) {
    const int a = p2 + 1, b = a + 1;
    const long full[3] = {2L * b * b - a * b, 3L * a * b, 2L * a * a - a * b};
    const std::string ans = AIVariant(5, {4, p2, 1, 1, 1, 1, 1}, 1).ans;
    static const std::regex term(R"(([+-]?)(\d*) (x\^2|xy|y\^2) )");
    std::vector<long> shown;
    for (auto it = std::sregex_iterator(ans.begin(), ans.end(), term); it != std::sregex_iterator(); ++it) {
      const std::string digits = (*it)[2];
      shown.push_back(((*it)[1] == "-" ? -1 : 1) * (digits.empty() ? 1 : std::stol(digits)));
    }
    SCOPED_TRACE(ans);
    ASSERT_EQ(shown.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[i] * full[0], full[i] * shown[0]);
    EXPECT_GT(shown[0] * full[0], 0);
    for (int prime : {2, 3, 5, 7, 11}) {
      EXPECT_FALSE(shown[0] % prime == 0 && shown[1] % prime == 0 && shown[2] % prime == 0);
    }
  }
}

// No factor, bracket or side of an equation opens with a plus, in any form
// at any parameters, line ends and blanks aside (form 4's curve once began
// its second factor "(+5 x^2").
TEST_F(PdeInstabilityCurveTest, NothingOpensWithAPlus) {
  AIHead(5, 1);
  const auto packed = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return text;
  };
  for (int form = 1; form <= 8; ++form) {
    for (int p2 = 1; p2 <= 5; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          const AIWritten v = AIVariant(5, {form, p2, p3, p4, 1, 1, 1}, 1);
          for (const std::string& text : {packed(v.main), packed(v.ans)}) {
            SCOPED_TRACE(text);
            for (const char* opening : {"(+", "=+", "$+", "&+"}) {
              EXPECT_EQ(text.find(opening), std::string::npos) << opening;
            }
          }
        }
      }
    }
  }
}

// The curve read back from the page against the printed definition: the
// coefficients P, Q, R of the printed equation are evaluated from its text,
// the Jacobian of (x + P/R, y + Q/R) is taken by central differences, and
// along a few lines across the plane every zero of the printed curve must be
// a zero of R or of the Jacobian, and every sign change of either a zero of
// the curve. Every form, at two spread parameter sets.
TEST_F(PdeInstabilityCurveTest, CurveIsTheZeroSetOfThePrintedDefinition) {
  AIHead(5, 1);
  for (int form = 1; form <= 8; ++form) {
    // c = 4 makes form 8's second factor a square.
    for (const auto& [p2, p3, p4] : {std::tuple{1, 1, 1}, {5, 2, 3}}) {
      const AIWritten v = AIVariant(5, {form, p2, p3, p4, 1, 1, 1}, 1);
      SCOPED_TRACE(v.main + v.ans);
      const std::size_t open = v.main.find("$$");
      const std::string equation = v.main.substr(open + 2, v.main.find('=', open) - open - 2);
      const auto lhs = [&](double x, double y, double u, double ux, double uy) {
        return EvalTex(equation, {{"x", x}, {"y", y}, {"u", u}, {"u_x", ux}, {"u_y", uy}});
      };
      // A huge u, u_x, u_y keeps a coefficient that is tiny beside S from
      // cancelling away.
      constexpr double kBig = 1e150;
      const auto r = [&](double x, double y) { return lhs(x, y, kBig, 0, 0) - lhs(x, y, 0, 0, 0); };
      // (x + P/R, y + Q/R).
      const auto shifted = [&](double x, double y) {
        const double s = lhs(x, y, 0, 0, 0), r = lhs(x, y, kBig, 0, 0) - s;
        return std::array<double, 2>{x + (lhs(x, y, 0, kBig, 0) - s) / r,
                                     y + (lhs(x, y, 0, 0, kBig) - s) / r};
      };
      const auto jacobian = [&](double x, double y) {
        const double h = 1e-6 * (1 + std::fabs(x) + std::fabs(y));
        const auto xp = shifted(x + h, y), xm = shifted(x - h, y);
        const auto yp = shifted(x, y + h), ym = shifted(x, y - h);
        return ((xp[0] - xm[0]) * (yp[1] - ym[1]) - (yp[0] - ym[0]) * (xp[1] - xm[1])) / (4 * h * h);
      };
      // The key: every "$left=right$" of the answer cell, as left - right.
      const std::string key = v.ans.substr(v.ans.find(" & ") + 3);
      std::vector<std::string> sides;
      for (std::size_t a = key.find('$'); a != std::string::npos; a = key.find('$', a + 1)) {
        const std::size_t b = key.find('$', a + 1);
        const std::string piece = key.substr(a + 1, b - a - 1);
        const std::size_t eq = piece.find('=');
        sides.push_back("(" + piece.substr(0, eq) + ")-(" + piece.substr(eq + 1) + ")");
        a = b;
      }
      ASSERT_FALSE(sides.empty());
      const auto curve = [&](double x, double y) {
        double k = 1;
        for (const std::string& side : sides) k *= EvalTex(side, {{"x", x}, {"y", y}});
        return k;
      };
      const double lines[][4] = {
          {-3.1, -2.3, 2.9, 3.3}, {-2.7, 3.2, 3.4, -1.9}, {-3.3, 0.43, 3.1, 0.61}};
      for (const auto& l : lines) {
        const auto at = [&](double t, auto&& fn) {
          return fn(l[0] + t * (l[2] - l[0]), l[1] + t * (l[3] - l[1]));
        };
        const auto root = [&](double lo, double hi, auto&& fn) {
          const bool neg = at(lo, fn) < 0;
          for (int i = 0; i < 50; ++i) {
            const double mid = (lo + hi) / 2;
            ((at(mid, fn) < 0) == neg ? lo : hi) = mid;
          }
          return (lo + hi) / 2;
        };
        const auto changes = [&](double t, auto&& fn) {
          return (at(t - 1e-7, fn) < 0) != (at(t + 1e-7, fn) < 0);
        };
        const int n = 200;
        std::vector<double> ks(n + 1), rs(n + 1), js(n + 1);
        for (int i = 0; i <= n; ++i) {
          ks[i] = at(double(i) / n, curve), rs[i] = at(double(i) / n, r), js[i] = at(double(i) / n, jacobian);
        }
        for (int i = 0; i < n; ++i) {
          const double t0 = double(i) / n, t1 = double(i + 1) / n;
          if ((ks[i] < 0) != (ks[i + 1] < 0)) {
            const double t = root(t0, t1, curve);
            const double scale = std::max(std::fabs(rs[i]), std::fabs(rs[i + 1]));
            EXPECT_TRUE(std::fabs(at(t, r)) < 1e-6 * scale || std::fabs(at(t, jacobian)) < 1e-4)
                << "the curve's zero at t = " << t << " is no zero of R nor of the Jacobian";
          }
          if ((rs[i] < 0) != (rs[i + 1] < 0)) {
            EXPECT_TRUE(changes(root(t0, t1, r), curve)) << "R = 0 at t = " << t0 << " left out";
          }
          if ((js[i] < 0) != (js[i + 1] < 0)) {
            const double t = root(t0, t1, jacobian);
            // A pole where R vanishes is no zero; a double zero of the curve
            // need not change its sign.
            if (std::fabs(at(t, jacobian)) < 1e-3) {
              EXPECT_LT(std::fabs(at(t, curve)), 1e-2 * std::max(std::fabs(ks[i]), std::fabs(ks[i + 1])))
                  << "the Jacobian's zero at t = " << t << " left out";
            }
          }
        }
      }
    }
  }
}

}  // namespace
