// Problem 5 of the "Искусственный интеллект" tab: the eight equations and
// their curves at a = 2, b = 3, c = 3, e = 4 (worked by hand), the reduction
// of form 4 and the data rules.
#include "problems/aigraphs/pde_instability_curve.h"

#include <regex>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class PdeInstabilityCurveTest : public AITest {};

TEST_F(PdeInstabilityCurveTest, HeadAndEveryForm) {
  const AIWritten head = AIHead(5, 1);
  EXPECT_EQ(VariantBoxWidth, 190);
  EXPECT_TEXT_EQ(head.main,
                 " Найти кривую нестабильности 2-го порядка дифференциального уравнения в частных "
                 "производных. \\par\\noindent\n");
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

}  // namespace
