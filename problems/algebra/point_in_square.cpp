// Probability of a random point falling into a square ("Логика и вероятность" tab, problem 10).
#include "problems/algebra/point_in_square.h"

#include <cmath>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Functions 1..12 outside 1..11 are function 12.
int CatalogueNumber(int number) { return number >= 1 && number <= 11 ? number : 12; }

// The end of the displayed function and the square of function `number`.
const char* SquareText(int number) {
  // These bounds must agree with the limits built into the closed forms of
  // PointInSquareProbability. The leading $$ closes the display formula that LogicProb10Variant
  // opens.
  switch (number) {
    case 7: case 8: return "$$   $0<x<1$, $0<y<1$";
    case 9: return "$$   $0<x<1$, $1<y<2$";
    case 10: return "$$   $1<x<2$, $0<y<1$";
    default: return "$$   $1<x<2$, $1<y<2$";
  }
}

// The integral of function `number` with coefficients a, b over its square,
// in closed form.
double PointInSquareProbability(int number, int a, int b) {
  const double ln2 = std::log(2.0);
  // The one-variable integrals over 1..2 of 1/(1 + k^2 t^2) and 1/(1 + k t), times k.
  auto arc = [](double k) { return std::atan(k) - std::atan(2 * k); };
  // Both helpers take the value at 1 minus the value at 2, so they are negative for k > 0; cases 1
  // to 4 multiply two of them and the signs cancel.
  auto log = [](double k) { return std::log(k + 1) - std::log(2 * k + 1); };
  switch (CatalogueNumber(number)) {
    case 1: return arc(a) * arc(b) / (a * b);
    case 2: return log(a) * arc(b) / (a * b);
    case 3: return log(a) * log(b) / (a * b);
    case 4: return arc(a) * log(b) / (a * b);
    // The x part gives ln 2; the y part splits into 2/y - 2ay/(1/2 + ay^2), which integrates to
    // the bracket.
    case 5: return ln2 * (2 * ln2 + std::log(2.0 * a + 1) - std::log(8.0 * a + 1));
    case 6: return ln2 * (std::exp(a) - 1) * std::exp(-2.0 * a) / a;
    // Integrating over x first leaves ln(1 + a^2 y^2) / (a^2 y^2), and integration by parts over y
    // gives the arctangent and the logarithm.
    case 7: return (2 * a * std::atan(a) - std::log(a * a + 1.0)) / (a * a);
    case 8:
      return (2 * a + 1) * std::log(2.0 * a + 1) - a * (2 * ln2 + std::log(a)) -
             (a + 1) * std::log(a + 1.0);
    // Same integrand as case 6, but x runs over 0..1 instead of 1..2, hence exp(-a) in place of
    // exp(-2a).
    case 9: return ln2 * (std::exp(a) - 1) * std::exp(-1.0 * a) / a;
    case 10: return -ln2 * (std::log(a + std::exp(b)) - b - std::log(a + 1.0)) / (a * b);
    case 11: return ln2 * (std::log(2.0 * a + b) - std::log(1.0 * a + b)) / a;
    // Partial fractions of 1/(x(ax + b)) give the division by b, so b must not be zero.
    default: return ln2 * (ln2 + std::log(1.0 * a + b) - std::log(2.0 * a + b)) / b;
  }
}

}  // namespace

void LogicProb10Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(3);
  TexWrite(
      "Найти вероятность попадания случайной точки с плотностью распределения $f(x,y)$ в "
      "прямоугольную область.\\\\ \\noindent");
  TexWriteLnAns("\\ru\\No  &\\mc{$p\\cdot 10^3$}\\\\\\hline");
}

void LogicProb10Variant() {
  // Normalised once here so that the formula, the square and the integral all refer to the same
  // function.
  const int number = CatalogueNumber(VariantParam1);
  const int a = VariantParam2 + 1;
  // With both parameters equal to 3, a is 4 and b becomes 6 instead of 4.
  const int b = VariantParam3 + 1 == a ? 6 : VariantParam3 + 1;
  const double p = PointInSquareProbability(number, a, b);

  TexWrite("$$f=");
  switch (number) {
    // Squared coefficients are printed because the closed form works with a and b themselves, as
    // in 1/(1 + a^2 x^2).
    case 1: TexTextNum2Ln("\\frac{1}{(1+", "x^2)(1+", "y^2)}", a * a, b * b); break;
    case 2: TexTextNum2Ln("\\frac{1}{(1+", "x)(1+", "y^2)}", a, b * b); break;
    case 3: TexTextNum2Ln("\\frac{1}{(1+", "x)(1+", "y)}", a, b); break;
    case 4: TexTextNum2Ln("\\frac{1}{(1+", "x^2)(1+", "y)}", a * a, b); break;
    case 5: TexTextNumLn("\\frac{1}{xy(1/2+", "y^2)}", a); break;
    case 6: case 9: TexTextNumLn("\\frac{1}{y\\exp(", "x)}", a); break;
    case 7: TexTextNumLn("\\frac{1}{1+", "xy^2}", a * a); break;
    case 8: TexTextNumLn("\\frac{1}{1+x + y/", "}", a); break;
    case 10: TexTextNum2Ln("\\frac{1}{", "x + x\\exp(", "y)}", a, b); break;
    case 11: TexTextNum2Ln("\\frac{1}{", "xy + ", "y}", a, b); break;
    default: TexTextNum2Ln("\\frac{1}{", "yx^2 + ", "xy}", a, b); break;
  }
  TexWrite(SquareText(number));

  // Function 9 with a = 2 has p of about 0.29967, so the answer is about 299.67.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 4) + "&" + Str(1000 * p, 5, 3));
}
