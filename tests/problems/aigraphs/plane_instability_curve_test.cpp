// Problem 2 of the "Искусственный интеллект" tab: the type and the sizes of
// every printed curve, found again by completing the squares of the printed
// integer equation in exact integer arithmetic.
#include "problems/aigraphs/plane_instability_curve.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class PlaneInstabilityCurveTest : public AITest {};

TEST_F(PlaneInstabilityCurveTest, HeadAndWorkedVariants) {
  const AIWritten head = AIHead(2, 3);
  EXPECT_EQ(VariantBoxWidth, 190);
  EXPECT_TEXT_EQ(head.ans,
                 "\\begin{tabular}{|l|l|l|}\\hline \n"
                 "\\No & Уравнение кривой нестабильности & Тип кривой \\\\\\hline \n");
  EXPECT_TEXT_EQ(head.main,
                 " Динамический процесс описывается системой дифференциальных уравнений.  Найти "
                 "условие нестабильности порядка $m/n$.    \n"
                 " Здесь $\\ddot x$, $\\ddot y$ выражены из системы; условие нестабильности порядка "
                 "$1/2$: $\\partial(\\ddot x,\\ddot y)/\\partial(x,y)=0$, порядка $0/2$: "
                 "$\\partial(\\ddot x,\\ddot y)/\\partial(\\dot x,\\dot y)=0$; уравнение кривой "
                 "нестабильности~--- это условие при $\\dot x=\\dot x_0$, $\\dot y=\\dot y_0$, "
                 "освобожденное от знаменателей и от множителей с $\\sin$ и $\\cos$.\n"
                 " Вывести уравнение кривой нестабильности при $\\dot x=\\dot x_0$, $\\dot "
                 "y=\\dot y_0$ и определить ее тип.      \\\\\\noindent \n");

  // m = 1, k3 = 0 and x'0 = y'0 = 0: -4x^2 + 2y^2 = 0 reduced to -2x^2 + y^2 = 0,
  // the lines y = +-sqrt(2) x.
  const AIWritten lines = AIVariant(2, {3, 1, 1, 1, 1, 1, 1}, 3);
  EXPECT_TEXT_EQ(lines.main,
                 "$$\\begin{array}{l}2\\ddot x x\n+\\ddot x y+x y+\\dot x y+\\dot y x+\\dot y y=0,\\\\\n"
                 "$$\\ddot x + 4\\ddot y +2x +2y=0.\n"
                 "\\end{array}$$ $\\dot x_0=0$, $\\dot y_0=0$, $m=1$, $n=2$.\n");
  EXPECT_EQ(lines.ans, " 1&$-2 x^2 + y^2 =0$ & прямые $k = \\pm      1.4142$ ");

  // m = 0 (P3 = 4): k = (7, 4, 4, 2, 3, 5, 2) with k1 = P5 - P6 = -2 and k[P1 = 1] = 0.
  const AIWritten second = AIVariant(2, {1, 3, 4, 2, 3, 5, 2}, 3);
  EXPECT_TEXT_EQ(second.main,
                 "$$\\begin{array}{l}7\\ddot x \\dot x\n+3\\dot x x+2\\dot y y+4\\dot y^2+2\\dot "
                 "x^2+5x^2=0,\\\\\n"
                 "$$\\ddot x - 2\\ddot y -3\\ln(4\\dot x +5\\dot y)=0.\n"
                 "\\end{array}$$ $\\dot x_0=1$, $\\dot y_0=2$, $m=0$, $n=2$.\n");
  // A = -25, B = 0, 2D = -(4 + 10) 2 = -28, F = 5 (2 - 16) - 64 = -134, all
  // negated: a parabola, p = -D/A. The equation opens with its first term unsigned.
  EXPECT_EQ(second.ans, " 1&$25 x^2 +28 y +134=0$ &  Парабола; $p=    -0.5600$ ");
}

// Every coefficient of the curve vanishes exactly on the draws found by hand
// from the two forms: with P1 = 2 and P3 <= 2 (no xy term) when
// s = (P4 - 1)(P2 P4 - P5 (P2 + P3)) + (P5 - 1)(P2 P6 - P7 (P2 + P3)) is 0, which
// both starting velocities zero is only one way to reach; with P1 = 5 and
// P3 >= 3 when P4 = P5 = P6 = 1. Such a draw is rejected, so a new set draws
// it again, and a stored one says what holds instead of naming a curve.
TEST_F(PlaneInstabilityCurveTest, EmptyEquationIsRejectedAndSaidSo) {
  AIHead(2, 3);
  int empty = 0, zeroVelocities = 0;
  for (int code = 0; code < 6 * 5 * 5 * 5 * 5 * 5 * 5; ++code) {
    const VariantParams p{1 + code % 6,       1 + code / 6 % 5,    1 + code / 30 % 5,
                          1 + code / 150 % 5, 1 + code / 750 % 5,  1 + code / 3750 % 5,
                          1 + code / 18750 % 5};
    const int s = (p.p4 - 1) * (p.p2 * p.p4 - p.p5 * (p.p2 + p.p3)) +
                  (p.p5 - 1) * (p.p2 * p.p6 - p.p7 * (p.p2 + p.p3));
    const bool expected = (p.p1 == 2 && p.p3 <= 2 && s == 0) ||
                          (p.p1 == 5 && p.p3 >= 3 && p.p4 == 1 && p.p5 == 1 && p.p6 == 1);
    // Rejected as well: a second derivative's coefficient zero at the given
    // velocities, and (decided by where the curve lies, tested below) the
    // root and logarithm forms.
    const bool firstForm = p.p3 <= 2;
    const bool velocities =
        firstForm ? (p.p2 == 2 && p.p5 == 1) || (p.p2 == 3 && p.p4 == 1) : p.p4 == 1;
    DrawRejected = false;
    const std::string ans = AIVariant(2, p, 3).ans;
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6
                                      << p.p7 << ": " << ans);
    if (!firstForm || p.p2 < 4) {
      ASSERT_EQ(DrawRejected, expected || velocities);
    } else if (expected) {
      ASSERT_TRUE(DrawRejected);
    }
    if (!expected) continue;
    ++empty;
    zeroVelocities += p.p4 == 1 && p.p5 == 1 ? 1 : 0;
    EXPECT_EQ(ans, " 1&$0=0$ & кривой нет: условие выполнено при любых $x$, $y$ ");
  }
  EXPECT_EQ(empty, 514);
  EXPECT_EQ(zeroVelocities, 325);
}

// A variant whose system does not give the second derivatives the condition
// differentiates is drawn again: a zero coefficient of x'' or y'' at the given
// velocities, ln 0, or a curve (tangent to the edge of the domain of the root
// or the logarithm of f x + d y at the origin) lying wholly outside it.
TEST_F(PlaneInstabilityCurveTest, RejectsWhereTheSystemGivesNoSecondDerivatives) {
  AIHead(2, 3);
  const struct {
    VariantParams p;
    bool rejected;
    const char* why;
  } cases[] = {
      {{3, 2, 1, 2, 1, 2, 2}, true, "y'' y' with y'0 = 0"},
      {{3, 2, 1, 2, 2, 2, 2}, false, "y'' y' with y'0 = 1"},
      {{3, 3, 1, 1, 2, 2, 2}, true, "y'' x' with x'0 = 0"},
      {{1, 3, 4, 1, 2, 2, 2}, true, "x'' x' with x'0 = 0"},
      {{1, 3, 4, 1, 1, 2, 2}, true, "ln(3x' + 5y') at 0"},
      {{1, 3, 4, 2, 1, 2, 2}, false, "ln(3x' + 5y') at x'0 = 1"},
      // -60x^2 - 510x - 306y = 0 lies where 5x + 3y < 0.
      {{1, 4, 2, 2, 5, 3, 3}, true, "a parabola outside the root's domain"},
      {{1, 1, 2, 2, 5, 3, 3}, false, "the same without the root"},
      {{2, 4, 1, 3, 2, 4, 2}, true, "the line 5x + 2y = 0, the domain's edge"},
      {{5, 4, 2, 2, 5, 3, 3}, false, "a hyperbola with a branch inside"},
      {{6, 4, 1, 3, 2, 2, 2}, false, "a curve inside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    DrawRejected = false;
    AIVariant(2, c.p, 3);
    EXPECT_EQ(DrawRejected, c.rejected);
  }
}

TEST_F(PlaneInstabilityCurveTest, TypeTexts) {
  EXPECT_EQ(ConicTypeText(1, 4, 0, 0, -4), " Эллипс; $a=     2.0000$, $b=     1.0000$ ");
  EXPECT_EQ(ConicTypeText(1, 4, 0, 0, 4), "$\\emptyset$");
  EXPECT_EQ(ConicTypeText(2, 3, 0, 0, 0), " точка ");
  EXPECT_EQ(ConicTypeText(-1, 4, 0, 0, 4), "Гипербола; $a=     2.0000$, $b=     1.0000$ ");
  EXPECT_EQ(ConicTypeText(0, 2, 1, 0, 0), " Парабола; $p=    -0.5000$ ");
  EXPECT_EQ(ConicTypeText(1, 0, 0, 0, -1), " $x_1= 1.0000$,  $x_2=-1.0000$ ");
  EXPECT_EQ(ConicTypeText(2, 0, 0, 0, 5), " $\\emptyset$");
  EXPECT_EQ(ConicTypeText(1, 0, -1, 0, 1), " $x=     1.0000$ ");
  // 2x + y = 0 and 16y + 17 = 0.
  EXPECT_EQ(ConicTypeText(0, 0, 1, 0.5, 0), " прямая $y=    -2.0000 x$ ");
  EXPECT_EQ(ConicTypeText(0, 0, 0, 8, 17), " прямая $y=    -1.0625$ ");
  EXPECT_EQ(ConicTypeText(0, 0, 1, 1, -4), " прямая $y=    -1.0000 x+     2.0000$ ");
  EXPECT_EQ(ConicTypeText(0, 0, 2, 0, 4), " прямая $x=    -1.0000$ ");
  EXPECT_EQ(ConicTypeText(0, 1, 0, 0, -4), " $y_1= 2.0000$,  $y_2=-2.0000$ ");
  EXPECT_EQ(ConicTypeText(0, 1, 0, 1, 1), " $y=    -1.0000$ ");
  EXPECT_EQ(ConicTypeText(0, 1, 0, 0, 1), " $\\emptyset$");
}

// The printed equation a x^2 + b y^2 + p x + q y + f = 0.
struct Curve {
  std::int64_t a = 0, b = 0, p = 0, q = 0, f = 0;
};

Curve ReadCurve(const std::string& cell) {
  Curve c;
  std::size_t at = cell.find('$') + 1;
  const std::size_t end = cell.find("=0$");
  while (at < end) {
    // The first term has no "+" of its own.
    const int sign = cell[at] == '-' ? -1 : 1;
    if (cell[at] == '-' || cell[at] == '+') ++at;
    std::int64_t value = 0;
    bool digits = false;
    while (std::isdigit(static_cast<unsigned char>(cell[at]))) {
      value = 10 * value + (cell[at++] - '0');
      digits = true;
    }
    if (!digits) value = 1;
    if (at == end) {
      c.f = sign * value;
      break;
    }
    const std::size_t next = cell.find(' ', at + 1);
    const std::string name = cell.substr(at + 1, next - at - 1);
    at = next + 1;
    std::int64_t& slot = name == "x^2" ? c.a : name == "y^2" ? c.b : name == "x" ? c.p : c.q;
    slot = sign * value;
  }
  return c;
}

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

// The type as (word, numbers): the squares completed exactly.
struct Kind {
  std::string word;
  std::vector<double> sizes;
};

// The curve s t^2 + l t + f = 0 in one coordinate t: its real roots, the
// lines t = root.
Kind RootsKind(const std::string& t, std::int64_t s, std::int64_t l, std::int64_t f) {
  const std::int64_t disc = l * l - 4 * s * f;
  if (disc < 0) return {"emptyset", {}};
  if (disc == 0) return {t + "=", {-static_cast<double>(l) / (2.0 * s)}};
  const double r = std::sqrt(static_cast<double>(disc));
  const double t1 = (-l + r) / (2.0 * s), t2 = (-l - r) / (2.0 * s);
  return {t + "_1", {std::min(t1, t2), std::max(t1, t2)}};
}

std::vector<Kind> ExpectedKinds(const Curve& c) {
  std::vector<Kind> kinds;
  if (c.a != 0 && c.b != 0) {
    // a (x + p/2a)^2 + b (y + q/2b)^2 = K, with 4ab K = p^2 b + q^2 a - 4ab f.
    const std::int64_t k4 = c.p * c.p * c.b + c.q * c.q * c.a - 4 * c.a * c.b * c.f;
    const double k = static_cast<double>(k4) / (4.0 * c.a * c.b);
    const int signK = Sign(k4) * Sign(c.a * c.b);
    if (Sign(c.a) == Sign(c.b)) {
      if (signK == 0) kinds.push_back({"точка", {}});
      else if (signK == Sign(c.a)) kinds.push_back({"Эллипс", {std::sqrt(k / c.a), std::sqrt(k / c.b)}});
      else kinds.push_back({"emptyset", {}});
    } else if (signK != 0) {
      kinds.push_back({"Гипербола", {std::sqrt(std::fabs(k / c.a)), std::sqrt(std::fabs(k / c.b))}});
    } else {
      kinds.push_back({"прямые", {std::sqrt(std::fabs(static_cast<double>(c.a) / c.b))}});  // y = +-kx
    }
  } else if (c.a == 0 && c.b != 0) {
    if (c.p != 0) {
      kinds.push_back({"Парабола", {-static_cast<double>(c.p) / (2.0 * c.b)}});  // y'^2 = 2p x'
    } else {
      kinds.push_back(RootsKind("y", c.b, c.q, c.f));
    }
  } else if (c.a != 0 && c.q != 0) {
    kinds.push_back({"Парабола", {-static_cast<double>(c.q) / (2.0 * c.a)}});  // x'^2 = 2p y'
  } else if (c.a != 0) {
    kinds.push_back(RootsKind("x", c.a, c.p, c.f));
  } else if (c.q != 0) {
    // y = k x + b, the zero terms left out.
    Kind line{"прямая", {}};
    if (c.p != 0) line.sizes.push_back(-static_cast<double>(c.p) / c.q);
    if (c.f != 0) line.sizes.push_back(-static_cast<double>(c.f) / c.q);
    if (line.sizes.empty()) line.sizes.push_back(0);
    kinds.push_back(line);
  } else if (c.p != 0) {
    kinds.push_back({"прямая", {-static_cast<double>(c.f) / c.p}});
  }
  return kinds;
}

std::vector<Kind> PrintedKinds(const std::string& cell) {
  static const char* const kWords[] = {"Эллипс", "точка", "Гипербола", "прямые", "Парабола", "y_1",
                                       "y=",     "x_1",   "x=",        "прямая", "emptyset"};
  std::vector<Kind> kinds;
  const bool line = cell.find("прямая") != std::string::npos;
  for (const char* word : kWords) {
    if (cell.find(word) == std::string::npos) continue;
    // "прямая $y=..." names one line, not the doubled line "y=".
    if (line && (std::string(word) == "y=" || std::string(word) == "x=")) continue;
    Kind k{word, {}};
    if (k.word != "y_1" && k.word != "x_1") {
      // The numbers after a semicolon, an "=" or "\pm", skipping the subscripts.
      for (double v : ai_test::AllNumbers(cell)) k.sizes.push_back(v);
    } else {
      const std::vector<double> v = ai_test::AllNumbers(cell);  // 1, y1, 2, y2
      k.sizes = {std::min(v[1], v[3]), std::max(v[1], v[3])};
    }
    kinds.push_back(k);
  }
  return kinds;
}

// Every P1..P6 (P7 cycling): no xy term is ever needed, so this reading of
// the printed equation names every curve the generator can meet, and every
// one gets its type; the printed coefficients have no common factor.
TEST_F(PlaneInstabilityCurveTest, TypeAndSizesAgreeWithTheReducedEquation) {
  AIHead(2, 3);
  int curves = 0;
  std::map<std::string, int> met;
  for (int code = 0; code < 6 * 5 * 5 * 5 * 5 * 5; ++code) {
    const VariantParams p{1 + code % 6,           1 + code / 6 % 5,   1 + code / 30 % 5,
                          1 + code / 150 % 5,     1 + code / 750 % 5, 1 + code / 3750 % 5,
                          1 + code % 5};
    const AIWritten w = AIVariant(2, p, 3);
    if (w.ans.find("$0=0$") != std::string::npos) continue;
    const std::size_t split = w.ans.find("=0$ & ");
    ASSERT_NE(split, std::string::npos) << w.ans;
    // No equation opens with "+", and no cell ends in a comma.
    EXPECT_NE(w.ans[w.ans.find('$') + 1], '+') << w.ans;
    EXPECT_NE(w.ans[w.ans.find_last_not_of(' ')], ',') << w.ans;
    const Curve c = ReadCurve(w.ans.substr(0, split + 3));
    EXPECT_EQ(std::gcd(std::gcd(c.a, c.b), std::gcd(std::gcd(c.p, c.q), c.f)), 1) << w.ans;
    const std::vector<Kind> expected = ExpectedKinds(c);
    const std::vector<Kind> printed = PrintedKinds(w.ans.substr(split + 6));
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7 << ": " << w.ans);
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
      ASSERT_EQ(printed[i].word, expected[i].word);
      ASSERT_EQ(printed[i].sizes.size(), expected[i].sizes.size());
      for (std::size_t j = 0; j < printed[i].sizes.size(); ++j) {
        EXPECT_NEAR(printed[i].sizes[j], expected[i].sizes[j], 5.01e-5);
      }
    }
    ASSERT_FALSE(expected.empty());
    ++curves;
    ++met[expected[0].word];
  }
  EXPECT_GT(curves, 18000);
  for (const char* word : {"прямые", "x_1", "x=", "прямая", "emptyset"})
    EXPECT_GT(met[word], 0) << word;
}

}  // namespace
