/*
 * Checks problem 14, indefinite integrals, by differentiating answers numerically and comparing
 * the slope with the integrand at complex points. One test does this with formulas restated here
 * for kinds 1 to 3; the last does it with the integrands and answers read back from the printed
 * documents. Other tests pin exact texts, the head's macros and the run of the coefficient a.
 * SetVariantParams has to precede SubstitutionItems, and Head the Variant calls.
 */
#include <complex>
#include <set>
#include <string>
#include <utility>

#include "problems/analysis/substitution_integrals.h"
#include "shell/state.h"
#include "tests/problems/analysis/integral_test_support.h"

namespace {

using Z = std::complex<double>;

// Points off the real axis keep every integrand defined (several statements,
// such as arcsin(a ch x), have no real domain) and clear of branch cuts.
const Z kPoints[] = {{0.31, 0.17}, {0.74, 0.09}, {1.23, 0.21}};

/// f of the outer function table, 1..10: sin, cos, tg, ctg, arcsin, arccos,
/// ln, sh, ch, arctg.
Z Outer(int f, Z w) {
  switch (f) {
    case 1: return std::sin(w);
    case 2: return std::cos(w);
    case 3: return std::tan(w);
    case 4: return 1.0 / std::tan(w);
    case 5: return std::asin(w);
    case 6: return std::acos(w);
    case 7: return std::log(w);
    case 8: return std::sinh(w);
    case 9: return std::cosh(w);
    default: return std::atan(w);
  }
}

/// Kind 1, the answer tables' rows: u is the inner function, sign -1 for the
/// cos column.
Z KindOneAnswer(int f, Z u, double a, double sign) {
  // Substituting w = a*u puts 1/a before the antiderivative of f; in the ln and arctg rows it has
  // cancelled against a factor w, leaving u.
  const Z w = a * u;
  Z g;
  switch (f) {
    case 1: g = -std::cos(w) / a; break;
    case 2: g = std::sin(w) / a; break;
    case 3: g = -std::log(std::cos(w)) / a; break;
    case 4: g = std::log(std::sin(w)) / a; break;
    case 5: g = (w * std::asin(w) + std::sqrt(1.0 - a * a * u * u)) / a; break;
    case 6: g = (w * std::acos(w) - std::sqrt(1.0 - a * a * u * u)) / a; break;
    case 7: g = (std::log(w) - 1.0) * u; break;
    case 8: g = std::cosh(w) / a; break;
    case 9: g = std::sinh(w) / a; break;
    // With a = 3, u = cos x and sign -1 this becomes -cos x arctg(3cos x) + ln(1 + 9cos^2 x)/6,
    // the arctg text pinned below.
    default: g = u * std::atan(w) - std::log(1.0 + a * a * u * u) / (2 * a); break;
  }
  return sign * g;
}

/// Kind 2 as written: F(a x^2 + 1)/(2a).
Z KindTwoAnswer(int f, Z x, double a) {
  // x dx = dw/(2a), so the added 1 shifts the argument but not the divisor: a = 2 gives -cos(2x^2
  // + 1)/4 for the sine.
  const Z w = a * x * x + 1.0;
  Z g;
  switch (f) {
    case 1: g = -std::cos(w); break;
    case 2: g = std::sin(w); break;
    case 3: g = -std::log(std::cos(w)); break;
    case 4: g = std::log(std::sin(w)); break;
    case 5: g = w * std::asin(w) + std::sqrt(1.0 - w * w); break;
    case 6: g = w * std::acos(w) - std::sqrt(1.0 - w * w); break;
    case 7: g = w * (std::log(w) - 1.0); break;
    case 8: g = std::cosh(w); break;
    case 9: g = std::sinh(w); break;
    default: g = w * std::atan(w) - 0.5 * std::log(1.0 + w * w); break;
  }
  return g / (2 * a);
}

// c is P4, from 1 to 11; the last row, cos(ln x), does not depend on a.
Z KindThreeIntegrand(int c, Z x, double a) {
  switch (c) {
    case 1: return std::asin(a * x);
    case 2: return std::acos(a * x);
    case 3: return x * std::exp(a * x);
    case 4: return x * std::log(a * x);
    case 5: return x * std::sinh(a * x);
    case 6: return x * std::cosh(a * x);
    case 7: return std::atan(a * x);
    case 8: return std::atan(1.0 / (a * x));
    case 9: return std::asinh(a * x);
    case 10: return std::acosh(a * x);
    default: return std::cos(std::log(x));
  }
}

// Integration by parts gives these rows. The roots hold 1/a^2 because sqrt(1 - a^2 x^2)/a has been
// drawn under one root, which is equal only for positive a.
Z KindThreeAnswer(int c, Z x, double a) {
  const double a2 = a * a;
  switch (c) {
    case 1: return x * std::asin(a * x) + std::sqrt(1 / a2 - x * x);
    case 2: return x * std::acos(a * x) - std::sqrt(1 / a2 - x * x);
    case 3: return std::exp(a * x) * (a * x - 1.0) / a2;
    case 4: return (x * x / 4.0) * (2.0 * std::log(a * x) - 1.0);
    case 5: return (a * x * std::cosh(a * x) - std::sinh(a * x)) / a2;
    case 6: return (a * x * std::sinh(a * x) - std::cosh(a * x)) / a2;
    case 7: return x * std::atan(a * x) - (1 / (2 * a)) * std::log(1.0 + a2 * x * x);
    // The derivative of atan(1/w) is that of atan(w) with the sign turned, hence a plus where the
    // row above has a minus.
    case 8: return x * std::atan(1.0 / (a * x)) + (1 / (2 * a)) * std::log(1.0 + a2 * x * x);
    case 9: return x * std::asinh(a * x) - std::sqrt(1 / a2 + x * x);
    // The test points have positive real parts, where this single root lies on the same branch as
    // the product of roots in the derivative of acosh; in the left half-plane the sign would
    // differ.
    case 10: return x * std::acosh(a * x) - std::sqrt(x * x - 1 / a2);
    default: return (std::cos(std::log(x)) + std::sin(std::log(x))) * x / 2.0;
  }
}

// The step runs along the real axis, which is enough at complex points because an analytic
// function has the same derivative in every direction. A constant of integration cancels in the
// difference.
template <class F, class G>
double Mismatch(F antiderivative, G integrand, Z x) {
  // The truncation error falls as h^2 while rounding grows as 1/h; a much smaller h would let
  // rounding approach the tests' 1e-6 bound.
  const double h = 1e-6;
  const Z slope = (antiderivative(x + h) - antiderivative(x - h)) / (2 * h);
  const Z f = integrand(x);
  // The added 1 makes the measure absolute for small integrands and relative for large ones, and
  // keeps the divisor away from 0.
  return std::abs(slope - f) / (1 + std::abs(f));
}

class SubstitutionIntegralsTest : public IntegralTest {};

// Every closed-form answer, for every coefficient a the variants reach.
TEST_F(SubstitutionIntegralsTest, AntiderivativesDifferentiateToTheIntegrands) {
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 10; ++p3)
        for (int p4 = 1; p4 <= 11; ++p4)
          for (int p5 : {1, 2, 4}) {
            // SubstitutionItems is given only the level and takes the parameters from the state
            // set here.
            SetVariantParams({p1, p2, p3, p4, p5});
            for (const SubstitutionItem& it : SubstitutionItems(10)) {
              const double a = it.a;
              for (Z x : kPoints) {
                // Kinds other than 1 to 3 keep this 0; their printed answers are differentiated in
                // the last test.
                double mismatch = 0;
                if (it.kind == 1) {
                  auto u = [&](Z t) {
                    return p5 == 1 ? std::sin(t) : p5 == 2 ? std::cos(t) : std::cosh(t);
                  };
                  // For P5 = 2 this is sin, not the true derivative -sin, because the statement
                  // has sin(x) f(a cos x). The sign below carries the minus into the answer
                  // instead.
                  auto du = [&](Z t) {
                    return p5 == 1 ? std::cos(t) : p5 == 2 ? std::sin(t) : std::sinh(t);
                  };
                  const double sign = p5 == 2 ? -1 : 1;
                  mismatch = Mismatch([&](Z t) { return KindOneAnswer(p1, u(t), a, sign); },
                                      [&](Z t) { return du(t) * Outer(p1, a * u(t)); }, x);
                } else if (it.kind == 2) {
                  mismatch = Mismatch([&](Z t) { return KindTwoAnswer(p3, t, a); },
                                      [&](Z t) { return t * Outer(p3, a * t * t + 1.0); }, x);
                } else if (it.kind == 3) {
                  mismatch = Mismatch([&](Z t) { return KindThreeAnswer(p4, t, a); },
                                      [&](Z t) { return KindThreeIntegrand(p4, t, a); }, x);
                }
                ASSERT_LT(mismatch, 1e-6) << "P " << p1 << " " << p2 << " " << p3 << " " << p4
                                          << " " << p5 << " kind " << it.kind << " a " << a
                                          << " x " << x;
              }
            }
          }
}

// In the ln(3x) row du = dx/x, so the 3 leaves no trace in the divisor and only a = 2 does. The
// kind 4 row follows (2a^2 x^2 - 1)/(4a^2), which is (8x^2 - 1)/16 for a = 2.
TEST_F(SubstitutionIntegralsTest, PinnedTexts) {
  struct Case {
    const char* what;
    Params p;
    const char* integrand;
    const char* answer;
  } cases[] = {
      {"kind 3, arcsh: x arcsh(ax), no bracket left open", {2, 4, 1, 9, 1}, "\\arcsh(2x)dx\n",
       "x\\arcsh(2x)-\\sqrt{1/4+x^2}\n"},
      {"kind 3, arcch", {2, 4, 1, 10, 1}, "\\arcch(2x)dx\n", "x\\arcch(2x)-\\sqrt{x^2-1/4}\n"},
      {"kind 2 carries its coefficient", {2, 2, 1, 1, 1}, "x\\sin(2x^2+1)dx\n",
       "-\\cos(2x^2+1)/4\n"},
      {"kind 1, ch x f(a sh x)", {1, 1, 1, 1, 3}, "\\ch(x)\\sin(2\\sh(x))dx\n",
       "-\\cos(2\\sh(x))/2\n"},
      {"kind 1, f(a ln(bx))/x: b inside the answer", {5, 1, 1, 1, 6},
       "\\frac{\\arcsin(2\\ln(3x))dx}{x}\n",
       "\\left(2\\ln(3x)\\arcsin(2\\ln(3x))+\\sqrt{1-4\\ln^2(3x)}\\right)/2\n"},
      {"kind 1, arctg, cos column", {10, 1, 3, 1, 2}, "\\sin(x)\\arctg(3\\cos(x))dx\n",
       "-\\cos(x)\\arctg(3\\cos(x))\n+\\frac{\\ln(1+9\\cos^2(x))}\n{6}\n"},
      {"kind 4", {2, 6, 1, 1, 1}, "x\\arcsin(2x)dx\n",
       "\\frac{(8x^2-1)\\arcsin(2x)}{16}+\\frac{x\\sqrt{1-4x^2}}{8}\n"},
  };
  Head(14, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Written w = Variant(14, c.p);
    EXPECT_TEXT_EQ(std::string(" \\ $\\displaystyle{\\int ") + c.integrand + "}$\\vskip2mm", w.main);
    EXPECT_TEXT_EQ(std::string("\\rule{0pt}{14pt}$\\displaystyle{ \n") + c.answer + "}$",
                   AnswerCell(w.ans, 1));
  }
}

TEST_F(SubstitutionIntegralsTest, HeadDefinesTheInverseHyperbolicNames) {
  // LaTeX has no \arcch or \arcsh of its own, so statements that use them compile only if the head
  // defines them.
  const Written head = Head(14, 3);
  EXPECT_EQ(175, VariantBoxWidth);
  EXPECT_NE(std::string::npos,
            head.main.find("\\newcommand{\\arcch}{\\mbox{arcch}}\\newcommand{\\arcsh}{\\mbox{arcsh}}"));
  // Level 10 from P1 = P3 = 10: a runs 6..14, then restarts at 2.
  SetVariantParams({10, 1, 10, 1, 1});
  std::vector<int> a;
  for (const SubstitutionItem& it : SubstitutionItems(10)) a.push_back(it.a);
  EXPECT_EQ((std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 2}), a);
}

// Every item as printed: the answer cell read back from the answer file and
// differentiated numerically against the integrand read back from the
// statement, so no answer is "*" and no text differs from what was checked.
// Items repeat across parameter sets; each distinct pair is read once.
TEST_F(SubstitutionIntegralsTest, PrintedAnswersDifferentiateToPrintedIntegrands) {
  // One head at level 10 serves all 10*6*10*11*10 = 66,000 parameter sets, each with ten items.
  Head(14, 10);
  std::set<std::pair<std::string, std::string>> items;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 10; ++p3)
        for (int p4 = 1; p4 <= 11; ++p4)
          for (int p5 = 1; p5 <= 10; ++p5) {
            // Both documents start empty for each set, so the text of earlier sets does not pile
            // up.
            TexFile.Discard(), AnswersFile.Discard();
            TexFile.OpenMemory(), AnswersFile.OpenMemory();
            const Written w = Variant(14, {p1, p2, p3, p4, p5});
            const std::vector<std::string> integrands = PrintedIntegrands(w.main);
            ASSERT_EQ(integrands.size(), 10u);
            for (int j = 1; j <= 10; ++j) {
              const std::string cell = AnswerCell(w.ans, j);
              const std::size_t from = cell.find("\\displaystyle{");
              ASSERT_NE(std::string::npos, from) << cell;
              // 14 is the length of "\displaystyle{". The closing brace is searched from the back,
              // since the answer may hold braces of its own.
              const std::size_t begin = from + 14;
              items.insert({integrands[j - 1], cell.substr(begin, cell.rfind("}$") - begin)});
            }
          }
  for (const auto& [integrand, answer] : items) {
    ASSERT_NE("*", answer) << integrand;
    for (Z x : kPoints) {
      ASSERT_LT(PrintedMismatch(answer, integrand, x), 1e-6)
          << integrand << " -> " << answer << " at " << x;
    }
  }
}

}  // namespace
