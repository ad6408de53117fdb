/*
 * Checks generated trigonometric integrals in two ways, numerically and as written text. One pair
 * of functions evaluates an item's integrand and its closed-form antiderivative from the same
 * numbers, and the first test requires the derivative of one to match the other over 891 parameter
 * sets. The other tests pin the order in which kinds are dealt out and the exact text of chosen
 * answer cells. Parameters and level are set before the items or answers are generated from them.
 */
#include <cmath>

#include "problems/analysis/trig_integrals.h"
#include "shell/state.h"
#include "tests/problems/analysis/integral_test_support.h"

namespace {

double Integrand(const TrigItem& it, double x) {
  const double a = it.a, b = it.b, c = it.c, s = std::sin(x), co = std::cos(x);
  switch (it.kind) {
    case 1: return 1 / (a * co + b * s + c);
    case 2: return (a + b * s) / co;
    case 3: return 1 / (a + b * s);
    case 4:
      return it.form == 1 ? std::pow(s, 4) * co * co
             : it.form == 2 ? s * s * std::pow(co, 4)
                            : s * s * std::pow(co, 3);
    case 5: return s / (a + b * co);
    case 6: return (a * s * s + b) / co;
    case 7: return s / (a + b * co * co);
    case 8: return (a * s * s + b) / s;
    case 9: return std::pow(co, it.power);
    case 10: return (a * co * co + b) / s;
    case 11: return std::pow(s, it.power);
    // Kind 12 lands here, in both switches.
    default: return 1 / (a + b * co);
  }
}

// The antiderivatives as the answers write them, from the item's numbers.
double Antiderivative(const TrigItem& it, double x) {
  // Only kinds 1, 3 and 12 use root. Substituting tan(x/2) gives their formulas, which hold when
  // disc is c² - a² - b² for kind 1 and a² - b² for the other two.
  const double a = it.a, b = it.b, c = it.c, root = std::sqrt(double(it.disc));
  const double s = std::sin(x), co = std::cos(x), half = std::tan(x / 2);
  // The logarithms have no absolute value, so x must stay between 0 and π/2, where both arguments
  // are positive.
  const double sec_tg = std::log(1 / co + std::tan(x)), csc_ctg = std::log(1 / s - co / s);
  switch (it.kind) {
    case 1: return 2 / root * std::atan(((c - a) * half + b) / root);
    case 2: return a * sec_tg - b * std::log(co);
    case 3: return 2 / root * std::atan((a * half + b) / root);
    case 4:
      return it.form == 1 ? -std::sin(2 * x) / 64 - std::sin(4 * x) / 64 + std::sin(6 * x) / 192 + x / 16
             : it.form == 2 ? std::sin(2 * x) / 64 - std::sin(4 * x) / 64 - std::sin(6 * x) / 192 + x / 16
                            : std::sin(x) / 8 - std::sin(3 * x) / 48 - std::sin(5 * x) / 80;
    case 5: return -std::log(a + b * co) / b;
    // Since a·sin² + b = (a + b) - a·cos², dividing by cos leaves (a + b)/cos - a·cos. Kind 10
    // splits the same way with sin and cos exchanged.
    case 6: return -a * s + (a + b) * sec_tg;
    case 7: return -std::atan(std::sqrt(b / a) * co) / std::sqrt(a * b);
    case 8: return -a * co + b * csc_ctg;
    case 9:
      // The formula is chosen by form while the integrand uses power, so the two agree only if
      // forms 1, 2 and 3 mean powers 2, 4 and 6. Kind 11 relies on the same pairing.
      return it.form == 1 ? std::sin(2 * x) / 4 + x / 2
             : it.form == 2 ? std::sin(2 * x) / 4 + std::sin(4 * x) / 32 + 3 * x / 8
                            : 15 * std::sin(2 * x) / 64 + 3 * std::sin(4 * x) / 64 +
                                  std::sin(6 * x) / 192 + 5 * x / 16;
    case 10: return a * co + (a + b) * csc_ctg;
    case 11:
      return it.form == 1 ? -std::sin(2 * x) / 4 + x / 2
             : it.form == 2 ? -std::sin(2 * x) / 4 + std::sin(4 * x) / 32 + 3 * x / 8
                            : -15 * std::sin(2 * x) / 64 + 3 * std::sin(4 * x) / 64 -
                                  std::sin(6 * x) / 192 + 5 * x / 16;
    default: return 2 / root * std::atan((a - b) * half / root);
  }
}

class TrigIntegralsTest : public IntegralTest {};

TEST_F(TrigIntegralsTest, AntiderivativesDifferentiateToTheIntegrands) {
  for (int p1 = 1; p1 <= 11; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5) {
            SetVariantParams({p1, p2, p3, p4, p5});
            for (const TrigItem& it : TrigItems(12)) {
              if (it.kind == 1) {
                // With positive a and b this keeps the denominator above zero and c² - a² - b²
                // positive, so the root is real.
                ASSERT_GT(it.c, it.a + it.b);
              }
              if (it.kind == 3 || it.kind == 12) {
                // For example, a = 3 and b = 2 give a² - b² = 5 and the root √5.
                ASSERT_GT(it.a, it.b);
              }
              // All four points lie inside (0, π/2), as the logarithms require.
              for (double x : {0.3, 0.7, 1.1, 1.4}) {
                const double mismatch = DerivativeMismatch(
                    [&](double t) { return Antiderivative(it, t); },
                    [&](double t) { return Integrand(it, t); }, x);
                ASSERT_LT(mismatch, 1e-6) << "P " << p1 << p2 << p3 << p4 << p5 << " kind "
                                          << it.kind << " x " << x;
              }
            }
          }
}

// The kind runs as a byte: below 1 it wraps to 12, and from 0 down it lands on 1.
TEST_F(TrigIntegralsTest, KindSequences) {
  struct Case {
    Params p;
    std::vector<int> kinds;
  } cases[] = {
      {{1, 2}, {1, 12, 11}},
      {{2, 3}, {12, 11, 10}},
      {{3, 2}, {1, 12, 11}},
      {{11, 1}, {11, 12, 1}},
  };
  for (const Case& c : cases) {
    SetVariantParams(c.p);
    std::vector<int> kinds;
    // Asking for as many items as are expected lets one vector comparison check both the kinds and
    // their order.
    for (const TrigItem& it : TrigItems(int(c.kinds.size()))) kinds.push_back(it.kind);
    EXPECT_EQ(c.kinds, kinds) << "P1 " << c.p.p1 << " P2 " << c.p.p2;
  }
}

TEST_F(TrigIntegralsTest, PinnedTexts) {
  struct Case {
    const char* what;
    Params p;
    // The item counts from 1: parameters {1, 2} deal kinds 1, 12, 11, so kind 11 is read from item
    // 3.
    int level, item;
    const char* cell;
  } cases[] = {
      {"kind 12 with a - b = 1", {12, 1, 1, 1, 1}, 1, 1,
       "\\rule{0pt}{14pt} $\n\\frac{2}{\\sqrt{5}} \n\\arctg((\\tg(x/2))/\\sqrt{5})\n $"},
      {"kind 7 carries the minus", {7, 1, 1, 2, 1}, 1, 1,
       "\\rule{0pt}{14pt} $\n-\\arctan\\left(\\sqrt{3}\\cos(x)\\right)/\\sqrt{3}\n $"},
      {"kind 9, fourth power", {11, 2, 1, 1, 1}, 1, 1,
       "\\rule{0pt}{14pt} $\n\\sin(2x)/4+\\sin(4x)/32+3x/8 $"},
      {"kind 11, fourth power", {1, 2, 1, 1, 1}, 3, 3,
       "\\rule{0pt}{14pt} $\n-\\sin(2x)/4+\\sin(4x)/32+3x/8 $"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Level is shared state, so it is assigned before Variant produces the answer.
    Level = static_cast<byte>(c.level);
    EXPECT_TEXT_EQ(c.cell, AnswerCell(Variant(21, c.p).ans, c.item));
  }
}

}  // namespace
