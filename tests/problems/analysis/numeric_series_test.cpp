// Convergence of numeric series: kind walk, lower limits, statement texts.
#include "problems/analysis/numeric_series.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/textbooks.h"
#include "shell/dispatch.h"
#include "tests/problems/analysis/formula_cursor.h"
#include "tests/test_support.h"

namespace {

/// Evaluates a printed general term at n, reading the LaTeX the statement
/// shows (fractions, roots, powers, factorials and the named functions). Any
/// step that leaves the reals (a zero denominator, a logarithm of a
/// non-positive value, an even root of a negative value, an arcsine beyond 1,
/// a real power of a negative base) makes the whole term undefined.
class PrintedTerm : FormulaCursor {
 public:
  PrintedTerm(std::string text, long double n) : FormulaCursor(std::move(text)), n_(n) {}

  /// The value, or nothing when the term is undefined at n.
  std::optional<long double> Value() {
    const long double v = Expr();
    Skip();
    EXPECT_EQ(at_, s_.size()) << "unread: " << s_.substr(at_);
    if (undefined_) return std::nullopt;
    return v;
  }

 private:
  // Only a step outside its domain makes the term undefined; a value too
  // large for the type (a factorial of n^4) is still a real number, and the
  // comparisons below are false for what such values turn into.
  long double Divide(long double a, long double b) {
    if (b == 0) undefined_ = true;
    return a / b;
  }
  long double Expr() {
    long double v = Term();
    for (;;) {
      if (Take("+")) {
        v = v + Term();
      } else if (Take("-")) {
        v = v - Term();
      } else {
        return v;
      }
    }
  }
  long double Term() {
    long double v = Factor();
    for (;;) {
      if (Take("/")) {
        v = Divide(v, Factor());
      } else if (AtFactor('n')) {
        v = v * Factor();
      } else {
        return v;
      }
    }
  }
  long double Factor() {
    if (Take("-")) return -Factor();
    long double v = Primary();
    for (;;) {
      if (Take("!")) {
        v = std::tgamma(v + 1);
      } else if (Take("^")) {
        v = Power(v, Exponent());
      } else {
        return v;
      }
    }
  }
  long double Power(long double base, long double e) {
    if (base < 0 && e != std::floor(e)) undefined_ = true;
    return std::pow(base, e);
  }
  /// One character, or a braced group, or a fraction.
  long double Exponent() {
    Skip();
    if (Take("{")) {
      const long double v = Expr();
      Expect("}");
      return v;
    }
    if (s_.compare(at_, 5, "\\frac") == 0) return Primary();
    const char c = s_[at_++];
    if (c == 'n') return n_;
    return c - '0';
  }
  long double Group() {
    Expect("{");
    const long double v = Expr();
    Expect("}");
    return v;
  }
  /// A function's argument: a bracket, a fraction or a single letter.
  long double Argument() { return Primary(); }
  /// f of the argument, raised to a power written after the name;
  /// outside(x) says when x lies outside f's domain.
  long double Function(long double (*f)(long double), bool (*outside)(long double)) {
    long double power = 1;
    if (Take("^")) power = Exponent();
    const long double x = Argument();
    if (outside(x)) undefined_ = true;
    return Power(f(x), power);
  }

  long double Primary() {
    Skip();
    if (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
      std::size_t end = at_;
      while (end < s_.size() && std::isdigit(static_cast<unsigned char>(s_[end]))) ++end;
      const long double v = std::stold(s_.substr(at_, end - at_));
      at_ = end;
      return v;
    }
    if (Take("n")) return n_;
    if (Take("e")) return std::exp(1.0L);
    if (Take("(")) {
      const long double v = Expr();
      Expect(")");
      return v;
    }
    if (Take("{")) {
      const long double v = Expr();
      Expect("}");
      return v;
    }
    if (Take("\\left(")) {
      const long double v = Expr();
      Expect("\\right)");
      return v;
    }
    if (Take("\\frac")) {
      const long double a = Group();
      return Divide(a, Group());
    }
    if (Take("\\sqrt")) {
      long double index = 2;
      if (Take("[")) {
        index = Expr();
        Expect("]");
      }
      const long double arg = Group();
      if (arg < 0) undefined_ = true;
      return std::pow(arg, 1 / index);
    }
    if (Take("\\pi")) return std::numbers::pi_v<long double>;
    const auto anywhere = [](long double) { return false; };
    if (Take("\\ln")) {
      return Function([](long double x) { return std::log(x); },
                      [](long double x) { return x <= 0; });
    }
    if (Take("\\sin")) return Function([](long double x) { return std::sin(x); }, anywhere);
    if (Take("\\cos")) return Function([](long double x) { return std::cos(x); }, anywhere);
    if (Take("\\tg")) {
      return Function([](long double x) { return std::tan(x); },
                      [](long double x) { return std::cos(x) == 0; });
    }
    if (Take("\\ctg")) {
      return Function([](long double x) { return 1 / std::tan(x); },
                      [](long double x) { return std::sin(x) == 0; });
    }
    if (Take("\\sh")) return Function([](long double x) { return std::sinh(x); }, anywhere);
    if (Take("\\ch")) return Function([](long double x) { return std::cosh(x); }, anywhere);
    if (Take("\\arctan") || Take("\\mbox{arctg}")) {
      return Function([](long double x) { return std::atan(x); }, anywhere);
    }
    if (Take("\\arcsin") || Take("\\mbox{arcsin}")) {
      return Function([](long double x) { return std::asin(x); },
                      [](long double x) { return std::fabs(x) > 1; });
    }
    ADD_FAILURE() << "cannot read " << s_.substr(at_);
    at_ = s_.size();
    undefined_ = true;
    return 0;
  }

  long double n_;
  bool undefined_ = false;
};

class NumericSeriesTest : public StateTest {
 protected:
  void SetParams(int p1, int p2, int p3, int p4, int p5, int p6) {
    VariantParam1 = p1, VariantParam2 = p2, VariantParam3 = p3;
    VariantParam4 = p4, VariantParam5 = p5, VariantParam6 = p6;
  }
};

TEST(NumericSeriesKinds, WalkAndFold) {
  struct Case {
    int p1, p5, level;
    std::vector<int> kinds;
  } const cases[] = {
      {14, 1, 5, {14, 15, 1, 2, 3}},       // fifteen kinds up to level 5
      {14, 1, 6, {14, 15, 16, 17, 1, 2}},  // seventeen from level 6
      {1, 4, 2, {15, 14}},                 // 0 steps to -1, which becomes the last kind
      {3, 5, 3, {1, 15, 14}},
      {5, 2, 1, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "P1=" << c.p1 << " P5=" << c.p5 << " level " << c.level);
    EXPECT_EQ(NumericSeriesKinds(c.p1, c.p5, c.level), c.kinds);
  }
}

// The lower limit is the first n >= P2 from which the term exists; these
// cases are worked out by hand from the terms' formulas.
TEST(NumericSeriesLowerLimit, WorkedCases) {
  struct Case {
    const char* what;
    int kind;
    SeriesTermParams p;  // P2..P6
    int lower;
  } const cases[] = {
      {"k1: defined everywhere", 1, {3, 1, 1, 1, 1}, 3},
      {"k4 m5: n^n - 1/w is 0 at n=1", 4, {1, 5, 2, 1, 1}, 2},
      {"k4 m5 from P2=3", 4, {3, 5, 2, 1, 1}, 3},
      {"k9 m1: sh(P5/(n-2)) at n=2", 9, {1, 1, 1, 1, 1}, 3},
      {"k10 m3: n^(P2+1) - 1 at n=1", 10, {1, 1, 1, 3, 1}, 2},
      {"k17 m1: ln n at n=1", 17, {1, 1, 1, 1, 1}, 2},
      {"k17 m4: ln(ln n) at n=1", 17, {4, 1, 1, 1, 1}, 4},
      {"k9 m3: arcsin(5/n)", 9, {3, 5, 1, 1, 1}, 5},
      {"k9 m4: arcsin(P5/n)", 9, {4, 1, 1, 5, 1}, 5},
      {"k9 m5: arcsin(P5/n)", 9, {5, 1, 1, 3, 1}, 5},
      {"k15 m2: arcsin(3/n)", 15, {2, 3, 1, 1, 1}, 3},
      {"k15 m3: arcsin(4/sqrt n)", 15, {3, 4, 5, 1, 1}, 16},
      {"k14 m4: arcsin(5/n)", 14, {4, 4, 1, 1, 1}, 5},
      {"k8 m3: arcsin(pi/2) at n=1", 8, {1, 1, 1, 3, 1}, 2},
      {"k8 m3: arcsin(pi/4) fine", 8, {1, 1, 3, 3, 1}, 1},
      {"k7 m3: sqrt(cos 2) at n=1", 7, {1, 1, 1, 3, 1}, 2},
      {"k7 m3: cos 6 > 0", 7, {1, 5, 1, 3, 1}, 1},
      {"k11 m1: 2^n = n^2 at 2 and 4", 11, {1, 1, 2, 1, 1}, 5},
      {"k11 m1: 2^n = n^4 at 16", 11, {1, 1, 4, 1, 1}, 17},
      {"k11 m2: ln n at n=1", 11, {2, 1, 1, 1, 1}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NumericSeriesLowerLimit(c.kind, c.p), c.lower);
  }
}

// One rule over every kind, member and P2: the sum starts where the term is
// defined from then on, and no later than it must.
TEST(NumericSeriesLowerLimit, OneRuleOverAllKindsMembersAndP2) {
  for (int kind = 1; kind <= 17; ++kind) {
    for (int p2 = 1; p2 <= 5; ++p2) {
      for (int p3 = 1; p3 <= 5; ++p3) {
        for (int p4 = 1; p4 <= 5; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            const SeriesTermParams p{p2, p3, p4, p5, 33};
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << " P2..P5 " << p2 << p3 << p4 << p5);
            const int lower = NumericSeriesLowerLimit(kind, p);
            ASSERT_GE(lower, p2);
            if (lower > p2) {
              EXPECT_FALSE(NumericSeriesTermDefined(kind, p, lower - 1));
            }
            for (int n = lower; n <= lower + 400; ++n) {
              ASSERT_TRUE(NumericSeriesTermDefined(kind, p, n)) << "n=" << n;
            }
          }
        }
      }
    }
  }
}

// The same rule read off the printed text: every term of every kind and
// member is defined from the printed lower limit on, and not just before it
// when the limit lies above P2.
TEST_F(NumericSeriesTest, PrintedTermsAreDefinedFromThePrintedLowerLimit) {
  const std::string sumOpen = "\\sum_{n=", termOpen = "}^{\\infty} \n", close = "}$\\vskip1pt ";
  for (int kind = 1; kind <= 17; ++kind) {
    for (int p2 = 1; p2 <= 5; ++p2) {
      for (int p3 = 1; p3 <= 5; ++p3) {
        for (int p4 = 1; p4 <= 5; ++p4) {
          for (int p5 = 1; p5 <= 5; ++p5) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << " P2..P5 " << p2 << p3 << p4 << p5);
            TexFile.OpenMemory();
            Level = 6;
            // The first item has this kind: P5 4 and 5 walk downwards from P1 - 2.
            SetParams(p5 <= 3 ? kind : kind + 2, p2, p3, p4, p5, 33);
            Analysis18Variant(1);
            const std::string& text = Main();
            const std::size_t sum = text.find(sumOpen) + sumOpen.size();
            const int lower = std::stoi(text.substr(sum));
            const std::size_t term = text.find(termOpen, sum) + termOpen.size();
            const std::string printed = text.substr(term, text.find(close, term) - term);
            ASSERT_GE(lower, p2);
            for (int n = lower; n <= lower + 10; ++n) {
              ASSERT_TRUE(PrintedTerm(printed, n).Value()) << "n=" << n << ": " << printed;
            }
            if (lower > p2) {
              EXPECT_FALSE(PrintedTerm(printed, lower - 1).Value()) << printed;
            }
          }
        }
      }
    }
  }
}

TEST_F(NumericSeriesTest, HeadWritesTheStatementAndNoTable) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач.", "7", "", "7"});
  Analysis18Head();
  EXPECT_EQ(VariantBoxWidth, 175);
  EXPECT_EQ(Main().rfind("Исследовать сходимость ряда \\\\ \\vskip1pt{\\small", 0), 0u) << Main();
  EXPECT_NE(Main().find("\\Red{(с.7.)}\\\\\\noindent\n"), std::string::npos);
  EXPECT_EQ(Ans(), "");
  EXPECT_FALSE(AnswerTableOpen);
}

TEST_F(NumericSeriesTest, VariantRepeatsTheStatementAndPrintsTheLowerLimit) {
  // Kind 4, member 5 from P2 = 1: the term needs n >= 2.
  Level = 1;
  SetParams(4, 1, 5, 2, 1, 7);
  Analysis18Variant(1);
  EXPECT_TEXT_EQ(
      "Исследовать сходимость ряда \\\\ 1)\n"
      "$\\displaystyle{\\sum_{n=2}^{\\infty} \n"
      "\\frac{2^nn!+2n}{n^n-1/n^2}\n"
      "}$\\vskip1pt ",
      Main());
  EXPECT_EQ(Ans(), "");
}

TEST_F(NumericSeriesTest, AlternatingSigns) {
  struct Case {
    const char* what;
    int p1, p2, p3, p4, p5;
    const char* term;
  } const cases[] = {
      {"sign before the term", 1, 2, 3, 1, 1, "(-1)^n\\frac{\\ln(2n)+1}{\\sqrt[3]{n+1}}\n"},
      {"kind 7 member 1 enclosed", 7, 2, 2, 5, 1,
       "(-1)^n\\left(1-\\cos\\frac{3}{\\sqrt{n}}\n\\right)"},
      {"kind 7 member 4 signed", 9, 1, 1, 1, 4,
       "(-1)^n\\frac{1-\\sqrt{\\cos\\frac{2}{n}}}{1-\\cos\\frac{3}{n}}\n"},
      {"kind 17 inside its numerator", 17, 1, 1, 1, 1,
       "\\frac{(-1)^n(n+2)}\n{n(2n+1)\\ln(n)\\ln(\\ln(2n))}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TexFile.OpenMemory();
    Level = 6;  // kind 17 exists from level 6 on
    SetParams(c.p1, c.p2, c.p3, c.p4, c.p5, 1);
    Analysis18Variant(2);
    const std::string first = Main().substr(0, Main().find("}$\\vskip1pt "));
    EXPECT_EQ(first.substr(first.find("} \n") + 3), c.term);
  }
}

TEST_F(NumericSeriesTest, PlainKind3WritesP6AndThePowerText) {
  Level = 1;
  SetParams(3, 1, 1, 5, 1, 33);
  Analysis18Variant(1);
  EXPECT_TEXT_EQ(
      "Исследовать сходимость ряда \\\\ 1)\n"
      "$\\displaystyle{\\sum_{n=1}^{\\infty} \n"
      " n^2\\left(\\frac{2n\n"
      "^2+33}{\n"
      " 3n^2+n!}\\right)^n\n"
      "}$\\vskip1pt ",
      Main());
}

TEST_F(NumericSeriesTest, IndexesRouteBothTypesToOneHead) {
  ActiveTab = 1;
  Level = 1;
  SetParams(12, 1, 1, 5, 1, 1);
  for (byte index : {byte{18}, byte{19}}) {
    TexFile.OpenMemory();
    ProblemIndex = index;
    CallHeadEntry(index);
    CallVariantEntry(index);
    SCOPED_TRACE(int(index));
    EXPECT_NE(Main().find("\\sum_{n=1}^{\\infty} \n" + std::string(index == 19 ? "(-1)^n" : "") +
                          "\\sin\\frac{2}{\\sqrt{n}}"),
              std::string::npos)
        << Main();
  }
}

}  // namespace
