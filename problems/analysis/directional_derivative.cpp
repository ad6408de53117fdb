// Directional derivative ("Анализ" tab, problem 13): grad u at A and du/dl towards B.
#include "problems/analysis/directional_derivative.h"

#include <cmath>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.1415926535897932385;

/// Everything a variant reads of its parameters.
struct DirectionalSetup {
  // Coefficients of the three term families: m goes into the term of a sum, n into the term of a
  // product and p into the term of a single variable.
  int m, n, p;
  int x1, y1, z1;
  // The vector from A to B, not normalised; its length is divided out in DirectionalOf.
  int lx, ly, lz;
  // The sum and product terms share one kind number, while the single-variable term has its own.
  int ab_kind, c_kind, shape;
};

// Turns the variant's parameters into one setup that both the statement and the key are built
// from. P3 indexes kPoints; for 1 to 8 the coordinates are 1 or 2, so a sum of two is 2 to 4 and a
// product is 1, 2 or 4. The derivative formulas rely on those small positive arguments.
DirectionalSetup SetupFromParams() {
  static const int kPoints[9][3] = {{0, 0, 0}, {1, 1, 1}, {1, 2, 1}, {1, 1, 2}, {2, 1, 1},
                                    {2, 2, 1}, {2, 1, 2}, {1, 2, 2}, {2, 2, 2}};
  DirectionalSetup s{};
  s.m = VariantParam2 / 2 + 4;
  s.n = VariantParam4 / 4 + 1;
  // With n = 1 the power term would be no power at all, and 1^q would be a constant with a zero
  // derivative.
  if (s.n == 1) s.n = 2;
  s.p = VariantParam3 + 1;
  s.x1 = kPoints[VariantParam3][0];
  s.y1 = kPoints[VariantParam3][1];
  s.z1 = kPoints[VariantParam3][2];
  s.lx = VariantParam5 - 2;
  s.ly = VariantParam5 - 1;
  s.lz = VariantParam5 - 3;
  // The three offsets differ, so at most one component is zero for a given P5, and it is replaced.
  // P5 = 3 gives (1, 2, 0), which becomes (1, 2, 3). The direction therefore has a non-zero length
  // and every gradient component counts in the answer.
  if (s.lx == 0) s.lx = 1;
  if (s.ly == 0) s.ly = 2;
  if (s.lz == 0) s.lz = 3;
  s.ab_kind = VariantParam1;
  s.c_kind = VariantParam2;
  s.shape = VariantParam4;
  return s;
}

/// The divisor of the tangent member: pi t/8 would be pi/2 at t = 4.
const char* TangentDivisor(int t) { return t == 4 ? "6" : "8"; }

// Derivative of the sum term at t, the value of the two-letter sum at A. Each case must match the
// same case in WriteSumTerm, since one writes the function and the other its key. The arcsine and
// arccosine cases need t below 5, which holds for sums up to 4.
double SumTermDerivative(int k, int m, int t) {
  switch (k) {
    case 1:
      return m / (2 * std::sqrt(m * t + 1.0));
    case 2:
      return 2.0 * (t + m);
    case 3:
      return 2 * (t * std::sin(t) + m) * (std::sin(t) + t * std::cos(t));
    case 4: {
      // Must agree with TangentDivisor, which supplies the printed divisor for the same t.
      const double d = t == 4 ? 6 : 8;
      const double cos = std::cos(kPi * t / d);
      return (kPi / d) / (cos * cos);
    }
    case 5: {
      const double sin = std::sin(kPi * t / 8);
      return -(kPi / 8) / (sin * sin);
    }
    case 6:
      return 0.5 / ((t / 2.0) * (t / 2.0) + 1);
    case 7:
      return 1 / std::sqrt(25.0 - t * t);
    case 8:
      return -1 / std::sqrt(25.0 - t * t);
    case 9:
      // The 2.0 and the 2.0 factor keep the arithmetic real although m and t are integers. For m =
      // 4, t = 2 the term 5s^2 - 6/s gives 6/4 + 20 = 21.5.
      return (m + 2.0) / (t * t) + 2.0 * (m + 1) * t;
    default:
      return 1 / (2 * std::sqrt(t)) - m / (2 * t * std::sqrt(t));
  }
}

// Derivative of the product term by its argument t, the product of two coordinates of A. Cases run
// parallel to WriteProductTerm; the factor from the inner product is applied by the caller.
double ProductTermDerivative(int k, int n, int t) {
  switch (k) {
    case 1:
      return n;
    case 2:
      return n * PowerReal(t, n - 1);
    case 3:
      return std::log(n) * PowerReal(n, t);
    case 4:
      return 1.0 / t;
    case 5:
      return n * t / std::sqrt(n * t * t + 1.0);
    case 6:
      return -static_cast<double>(n) / (t * t);
    case 7:
      // Quotient rule for q/(q+n). The factor 1.0 forces real division: n = 2, t = 2 gives 2/16 =
      // 0.125 instead of an integer zero.
      return n / ((n + t) * (n + t) * 1.0);
    case 8:
      return -0.5 / (t * std::sqrt(static_cast<double>(n) * t));
    case 9:
      return n * std::cos(n * t);
    default:
      return -n * std::sin(n * t);
  }
}

// Derivative of the single-variable term, parallel to WriteVariableTerm. Copying p into a double
// keeps t/p from being cut to an integer.
double VariableTermDerivative(int k, int p, int t) {
  const double pp = p;
  switch (k) {
    case 1:
      return std::exp(t / pp) / pp;
    case 2:
      return pp / (2 * std::sqrt(pp * t + 1));
    case 3:
      return 2 * t / pp;
    case 4:
      return pp * std::cos(pp * t);
    case 5:
      return -pp * std::sin(pp * t);
    case 6:
      return std::cosh(t / pp) / pp;
    default:
      return std::sinh(t / pp) / pp;
  }
}

// Writes the sum term with s as its argument. The text s is put in brackets wherever an operator
// around it would otherwise bind to one letter of the sum.
void WriteSumTerm(int k, const std::string& s, int m, const char* divisor) {
  switch (k) {
    case 1:
      TexTextNumLn("\\sqrt{1+", "(" + s + ")}", m);
      break;
    case 2:
      TexTextNumLn("(", "+" + s + ")^2", m);
      break;
    case 3:
      TexTextNumLn("((" + s + ")\\sin(" + s + ")+", ")^2", m);
      break;
    case 4:
      TexWrite("\\mbox{tg}(\\pi (" + s + ")/" + divisor + ")");
      break;
    case 5:
      TexWrite("\\mbox{ctg}(\\pi (" + s + ")/8)");
      break;
    case 6:
      TexWrite("\\mbox{arctg}((" + s + ")/2)");
      break;
    case 7:
      TexWrite("\\arcsin((" + s + ")/5)");
      break;
    case 8:
      TexWrite("\\arccos((" + s + ")/5)");
      break;
    case 9:
      TexTextNum2Ln("", "(" + s + ")^2-", "/(" + s + ")", m + 1, m + 2);
      break;
    default:
      TexTextNumLn("", "/\\sqrt{" + s + "}+\\sqrt{" + s + "}", m);
      break;
  }
}

void WriteProductTerm(int k, const std::string& q, int n) {
  switch (k) {
    case 1:
      TexTextNumLn("", q, n);
      break;
    case 2:
      TexTextNumLn("(" + q + ")^{", "}", n);
      break;
    case 3:
      TexTextNumLn("", "^{" + q + "}", n);
      break;
    case 4:
      TexTextNumLn("\\ln(", q + ")", n);
      break;
    case 5:
      TexTextNumLn("\\sqrt{", "(" + q + ")^2+1}", n);
      break;
    case 6:
      TexTextNumLn("", "/(" + q + ")", n);
      break;
    case 7:
      TexTextNumLn(q + "/(" + q + "+", ")", n);
      break;
    case 8:
      TexTextNumLn("1/\\sqrt{", q + "}", n);
      break;
    case 9:
      TexTextNumLn("\\sin(", q + ")", n);
      break;
    default:
      TexTextNumLn("\\cos(", q + ")", n);
      break;
  }
}

void WriteVariableTerm(int k, const std::string& v, int p) {
  switch (k) {
    case 1:
      TexTextNumLn("e^{" + v + "/", "}", p);
      break;
    case 2:
      TexTextNumLn("\\sqrt{", v + "+1}", p);
      break;
    case 3:
      TexTextNumLn(v + "^2/", "", p);
      break;
    case 4:
      TexTextNumLn("\\sin(", v + ")", p);
      break;
    case 5:
      TexTextNumLn("\\cos(", v + ")", p);
      break;
    case 6:
      TexTextNumLn("\\mbox{sh}(" + v + "/", ")", p);
      break;
    default:
      TexTextNumLn("\\mbox{ch}(" + v + "/", ")", p);
      break;
  }
}

/// How a shape builds u: the family-A argument (or none), the family-B
/// argument (or none), the family-C variable (or none) and the sign of the
/// second term.
struct Shape {
  // DirectionalOf reads the letters by position: 0 and 2 here, with the plus sign between them,
  // but 0 and 1 in product.
  const char* sum;      // "x+y", "x+z", ...
  const char* product;  // "xz", "xy", ...
  char variable;        // 'x', 'y', 'z' or 0
  const char* sign;
};

// Indexed by P4 from 1 to 12; row 0 is a blank that keeps the numbering from one. Each of the
// other rows fills exactly two of the three families and uses x, y and z between them, so u
// depends on all three coordinates.
const Shape kShapes[13] = {
    {},
    {"x+y", "xz", 0, "+"},
    {"x+z", "xy", 0, "+"},
    {"y+z", "xy", 0, "+"},
    {"y+x", "zy", 0, "+"},
    {"y+z", "xz", 0, "+"},
    {"x+z", "zy", 0, "+"},
    {"x+z", nullptr, 'y', "+"},
    {"x+y", nullptr, 'z', "+"},
    {"z+y", nullptr, 'x', "+"},
    {nullptr, "zy", 'x', "-"},
    {nullptr, "zx", 'y', "-"},
    {nullptr, "xy", 'z', "-"},
};

/// The coordinate of A named by a letter.
int Coord(const DirectionalSetup& s, char letter) {
  return letter == 'x' ? s.x1 : letter == 'y' ? s.y1 : s.z1;
}

/// Adds value to the gradient component of a letter.
void AddTo(double g[3], char letter, double value) { g[letter - 'x'] += value; }

// Sums the chain-rule share of each term into the gradient, then projects it on the direction. For
// u = (5+x+y)^2 + (xz)^2 at A(1,2,1), the sum gives 16 to x and y, the product 2 to x and z, so
// the gradient is {18, 16, 2}. Along (1, 2, 3) the result is 56/sqrt(14), about 14.967.
DirectionalAnswer DirectionalOf(const DirectionalSetup& s) {
  const Shape& shape = kShapes[s.shape];
  double g[3] = {0, 0, 0};
  if (shape.sum) {
    // d/dx of A(x + y) is A' for each of the two letters.
    const int t = Coord(s, shape.sum[0]) + Coord(s, shape.sum[2]);
    const double da = SumTermDerivative(s.ab_kind, s.m, t);
    AddTo(g, shape.sum[0], da);
    AddTo(g, shape.sum[2], da);
  }
  if (shape.product) {
    // d/dx of B(xz) is z B'.
    const int first = Coord(s, shape.product[0]), second = Coord(s, shape.product[1]);
    // No sign is applied here because every shape that has a product after a sum joins them with a
    // plus.
    const double db = ProductTermDerivative(s.ab_kind, s.n, first * second);
    AddTo(g, shape.product[0], second * db);
    AddTo(g, shape.product[1], first * db);
  }
  if (shape.variable) {
    const double dc = VariableTermDerivative(s.c_kind, s.p, Coord(s, shape.variable));
    // In the shapes with a minus the single variable is the second term, so its derivative is
    // subtracted.
    AddTo(g, shape.variable, shape.sign[0] == '-' ? -dc : dc);
  }
  const double along = (g[0] * s.lx + g[1] * s.ly + g[2] * s.lz) / Hypot3(s.lx, s.ly, s.lz);
  return {g[0], g[1], g[2], along};
}

}  // namespace

DirectionalAnswer DirectionalFromParams() { return DirectionalOf(SetupFromParams()); }

void Analysis13Head() {
  VariantBoxWidth = 180;
  TexWrite(
      " Найти производную функции $u(x,y,z)$ в точке $A(x_1,y_1,z_1)$ по направлению к точке "
      "$B(x_2,y_2,z_2)$.");
  EndRowCiteTextbookC(133);
  OpenAnswerTable(3);
  TexWriteLnAns(R"( & grad u & $\partial u/\partial l$)");
  EndAnswerRow();
}

void Analysis13Variant() {
  // Statement and key come from this one setup, so they cannot describe different functions or
  // points.
  const DirectionalSetup s = SetupFromParams();
  const DirectionalAnswer answer = DirectionalOf(s);
  const Shape& shape = kShapes[s.shape];

  WriteSmallNote("\\par");
  TexWrite(" $u=");
  if (shape.sum) {
    // Recomputes the same sum as DirectionalOf, because the printed tangent divisor depends on it.
    const int t = Coord(s, shape.sum[0]) + Coord(s, shape.sum[2]);
    WriteSumTerm(s.ab_kind, shape.sum, s.m, TangentDivisor(t));
    // Needs no test, as each shape with a sum has a second term after it.
    TexWrite(shape.sign);
  }
  // The test also protects the call: an absent term is a null pointer, which must not be turned
  // into a std::string.
  if (shape.product) {
    WriteProductTerm(s.ab_kind, shape.product, s.n);
    // After a sum the sign is already written; here it is needed only when a single variable
    // follows the product.
    if (shape.variable) TexWrite(shape.sign);
  }
  if (shape.variable) WriteVariableTerm(s.c_kind, std::string(1, shape.variable), s.p);
  TexWrite("$,");
  WriteSmallNote("\\par");
  TexTextNum3Ln(" $A(", ",", ",", ")$, ", s.x1, s.y1, s.z1);
  // B is A shifted by the direction vector: A(1,2,1) with (1, 2, 3) gives B(2,4,4).
  TexTextNum3Ln(" $B(", ",", ",", ")$.\\\\", s.x1 + s.lx, s.y1 + s.ly, s.z1 + s.lz);

  TexNumAns(FirstVariantNo + VariantIndex - 1);
  TexTextNumAns("&\\{", ",", answer.gx);
  TexTextNumAns("", ",", answer.gy);
  TexTextNumAns("", "\\}&", answer.gz);
  TexWriteLnAns(Str(answer.along, 8, 4));
}
