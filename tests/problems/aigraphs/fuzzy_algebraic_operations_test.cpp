// Problem 21 of the "Искусственный интеллект" tab: B recovered from the
// printed A and A + B - AB as a student would, and D computed from them.
#include "problems/aigraphs/fuzzy_algebraic_operations.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class FuzzyAlgebraicOperationsTest : public AITest {};

TEST_F(FuzzyAlgebraicOperationsTest, HeadAndWorkedVariants) {
  const AIWritten head = AIHead(21, 2);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_TRUE(head.main.starts_with("Известен результат действия с нечеткими множествами $A$ и $B$."));
  EXPECT_TRUE(head.main.ends_with("другой операции над этими же множествами. Элементы множеств --- числа 1, 2, 3, 4; "
                                  "элемент со степенью принадлежности 0 не записывается.\\vskip3mm\\noindent "));
  EXPECT_TRUE(head.ans.ends_with("\\No & $B$ & $D$ \\\\\\hline"));
  // d2 = b(1), d3 = b(2), d4 = b(4), d5..d7 = b(16) (no digit below 5):
  // A = (0, .2, .1, 0), B = (.1, .7, 0, 0), S = (.1, .76, .1, 0); D = A + (1 - B) - A(1 - B).
  const AIWritten v = AIVariant(21, {1, 1, 2, 4, 16, 16, 16}, 2, 5);
  EXPECT_TEXT_EQ(v.main,
                 "$A=\\{0.2/2+0.1/3\\}$\\\\\n"
                 "$A\\dotplus B=\\{0.1/1+0.76/2+0.1/3\\}$\\\\\n"
                 "$D=A\\dotplus \\bar B=?$");
  EXPECT_TEXT_EQ(v.ans, "5&$\\{0.1/1+0.7/2\\}$\n&$\\{0.9/1+0.44/2+1/3+1/4\\}$\n");
  // Level 1 shows elements 1..3 only.
  const AIWritten one = AIVariant(21, {1, 1, 2, 4, 16, 16, 16}, 1, 5);
  EXPECT_TRUE(AIHead(21, 1).main.find("числа 1, 2, 3;") != std::string::npos);
  EXPECT_TRUE(one.main.starts_with("$A=\\{0.2/2+0.1/3\\}$\\\\\n")) << one.main;
  EXPECT_TEXT_EQ(one.ans, "5&$\\{0.1/1+0.7/2\\}$\n&$\\{0.9/1+0.44/2+1/3\\}$\n");
  // A = B = 0.9: A + B - AB = 0.99 keeps its decimals, so B comes out 0.9 again.
  const AIWritten high = AIVariant(21, {3, 1, 1, 1, 6, 1, 1}, 2);
  EXPECT_NE(high.main.find("0.99/1+"), std::string::npos) << high.main;
}

std::vector<double> Grades(const std::string& text, int n) {
  static const std::regex term(R"(([\d.]+)/(\d))");
  std::vector<double> g(static_cast<std::size_t>(n), 0);  // a missing one is 0
  for (auto it = std::sregex_iterator(text.begin(), text.end(), term); it != std::sregex_iterator(); ++it) {
    g[static_cast<std::size_t>(std::stoi((*it)[2]) - 1)] = std::stod((*it)[1]);
  }
  return g;
}

// Every operation, both sizes, the grades sampled over the whole range.
TEST_F(FuzzyAlgebraicOperationsTest, BAndDFollowFromTheStatement) {
  struct Op {
    const char* text;
    double (*d)(double a, double b);
  } ops[6] = {
      {"$D=A\\dotplus \\bar B=?$", [](double a, double b) { return a + (1 - b) - a * (1 - b); }},
      {"$D=\\bar A\\dotplus B=?$", [](double a, double b) { return (1 - a) + b - (1 - a) * b; }},
      {"$D=\\bar A\\cdot B=?$", [](double a, double b) { return (1 - a) * b; }},
      {"$D=A\\cdot \\bar B=?$", [](double a, double b) { return a * (1 - b); }},
      {"$D=\\bar A\\cdot \\bar B=?$", [](double a, double b) { return (1 - a) * (1 - b); }},
      {"$D=\\bar A\\dotplus \\bar B=?$", [](double a, double b) { return (1 - a) + (1 - b) - (1 - a) * (1 - b); }},
  };
  for (int level : {1, 2}) {
    const int n = level == 1 ? 3 : 4;
    AIHead(21, level);
    for (int code = 0; code < 6 * 2000; ++code) {
      const VariantParams p{1 + code % 6,           1 + (code / 6) % 16,      1 + (code / 96) % 16,
                            1 + (code * 7 / 5) % 16, 1 + (code * 11 / 3) % 16, 1 + (code * 13 / 7) % 16,
                            1 + (code * 5 / 2) % 16};
      const AIWritten w = AIVariant(21, p, level);
      const std::size_t sumAt = w.main.find("$A\\dotplus B"), questionAt = w.main.find("$D=");
      const std::vector<double> a = Grades(w.main.substr(0, sumAt), n);
      const std::vector<double> s = Grades(w.main.substr(sumAt, questionAt - sumAt), n);
      const std::string question = w.main.substr(questionAt);
      const std::size_t dAt = w.ans.find("&$", 2);
      const std::vector<double> b = Grades(w.ans.substr(0, dAt), n), d = Grades(w.ans.substr(dAt), n);
      for (int k = 0; k < n; ++k) {
        // S = A + B - AB, so B = (S - A)/(1 - A); A never reaches 1.
        ASSERT_LT(a[k], 1);
        EXPECT_NEAR(b[k], (s[k] - a[k]) / (1 - a[k]), 1e-9) << w.main << "\n" << w.ans;
        EXPECT_NEAR(d[k], ops[p.p1 - 1].d(a[k], b[k]), 1e-9) << w.main << "\n" << w.ans;
      }
      EXPECT_EQ(question, ops[p.p1 - 1].text);
      // No zero grade written as a term.
      static const std::regex zero(R"((\{|\+)0/)");
      EXPECT_FALSE(std::regex_search(w.main + w.ans, zero)) << w.main << "\n" << w.ans;
      if (HasFailure()) return;
    }
  }
}

}  // namespace
