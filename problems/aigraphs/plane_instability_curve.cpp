// Instability curve of a plane system ("Искусственный интеллект" tab, problem 2).
#include "problems/aigraphs/plane_instability_curve.h"

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kEps = 1e-8;

constexpr const char* kParabola = " Парабола; $p=";

std::string Num(double x) { return Str(x, 11, 4); }

// The signed terms after the first one of the first equation: k[index] text.
struct Term {
  int index;
  const char* text;
};
constexpr Term kFirstFormTerms[] = {{1, "\\ddot x y"}, {2, "x y"},      {3, "\\dot x x"},
                                    {4, "\\dot x y"}, {5, "\\dot y x"}, {6, "\\dot y y"}};
constexpr Term kSecondFormTerms[] = {{4, "\\dot x x"}, {6, "\\dot y y"}, {2, "\\dot y^2"},
                                     {3, "\\dot x^2"}, {5, "x^2"},      {1, "y^2"}};

// "$$\begin{array}{l}" k0 and the first term, then the signed terms, "=0,\\".
void WriteFirstEquation(const std::array<int, 7>& k, const char* first, std::span<const Term> terms) {
  TexTextNumLn("$$\\begin{array}{l}", first, k[0]);
  for (const Term& t : terms) WriteTerm(k[static_cast<std::size_t>(t.index)], t.text);
  TexWriteLn("=0,\\\\");
}

// Divides by the greatest common divisor (a fixed list of small primes
// would leave 86x + 43y = 0 as it stands), then fixes the sign as
// NormalizeIntVector does.
void ReduceCoefficients(std::array<int, 4>& v) {
  int g = 0;
  for (int x : v) g = std::gcd(g, x);
  if (g > 1) {
    for (int& x : v) x /= g;
  }
  NormalizeIntVector(std::span<int>(v));
}

// The curve q t^2 + 2h t + f = 0 in one coordinate t alone: two parallel
// lines t1, t2, one doubled line or nothing.
std::string ParallelLines(char t, double q, double h, double f) {
  const std::string name(1, t);
  const double g = h * h - q * f;
  std::string s;
  if (g > 0) {
    s += " $" + name + "_1=" + Str((-h + std::sqrt(g)) / q, 7, 4) + "$,  $" + name +
         "_2=" + Str((-h - std::sqrt(g)) / q, 7, 4) + "$ ";
  }
  if (g < 0) s += " $\\emptyset$";
  if (std::fabs(g) < kEps) s += " $" + name + "=" + Num(-h / q) + "$ ";
  return s;
}

// Whether the curve A x^2 + B y^2 + 2C x + 2D y = 0, which passes through the
// origin, has a point where f x + d y > 0: each line through the origin
// meets it once more, at r (cos, sin).
bool ReachesHalfPlane(double a, double b, double c, double d, int fx, int dy) {
  for (int k = 1; k < 720; ++k) {
    const double angle = std::numbers::pi * k / 720, cx = std::cos(angle), cy = std::sin(angle);
    const double q = a * cx * cx + b * cy * cy;
    if (std::fabs(q) < 1e-12) continue;
    const double r = -2 * (c * cx + d * cy) / q;
    if (r * (fx * cx + dy * cy) > 1e-9) return true;
  }
  return false;
}

}  // namespace

std::string ConicTypeText(double a, double b, double c, double d, double f) {
  std::string s;
  if (a * b > 0) {
    const double g = f - (c * c / a + d * d / b);
    if (a * g < 0) {
      s += " Эллипс; $a=" + Num(std::sqrt(-g / a)) + "$, $b=" + Num(std::sqrt(-g / b)) + "$ ";
    }
    if (a * g > 0) s += "$\\emptyset$";
    if (std::fabs(a * g) < kEps) s += " точка ";
  }
  if (a * b < 0) {
    const double g = f - (c * c / a + d * d / b);
    if (g != 0) {
      s += "Гипербола; $a=" + Num(std::sqrt(std::fabs(g / a))) + "$, $b=" +
           Num(std::sqrt(std::fabs(g / b))) + "$ ";
    }
    // A x'^2 + B y'^2 = 0: the lines y' = +-sqrt|A/B| x', k being their slope.
    if (std::fabs(g) < kEps) s += "прямые $k = \\pm " + Num(std::sqrt(std::fabs(a / b))) + "$ ";
  }
  if (std::fabs(a) < kEps && b != 0 && c != 0) s += kParabola + Num(-c / b) + "$ ";
  if (a != 0 && std::fabs(b) < kEps && d != 0) s += kParabola + Num(-d / a) + "$ ";
  if (std::fabs(a) < kEps && std::fabs(c) < kEps && std::fabs(b) > kEps)
    s += ParallelLines('y', b, d, f);
  // No y^2 and no y term: lines parallel to the y axis.
  if (std::fabs(b) < kEps && std::fabs(d) < kEps && std::fabs(a) > kEps)
    s += ParallelLines('x', a, c, f);
  // No square at all: the straight line 2C x + 2D y + F = 0.
  if (std::fabs(a) < kEps && std::fabs(b) < kEps) {
    if (std::fabs(d) > kEps) {
      const double k = -c / d, b0 = -f / (2 * d);
      std::string rhs;
      if (std::fabs(k) > kEps) rhs = Num(k) + " x";
      if (std::fabs(b0) > kEps) rhs += (rhs.empty() || b0 < 0 ? "" : "+") + Num(b0);
      s += " прямая $y=" + (rhs.empty() ? std::string("0") : rhs) + "$ ";
    } else if (std::fabs(c) > kEps) {
      s += " прямая $x=" + Num(-f / (2 * c)) + "$ ";
    }
  }
  return s;
}

void AI02Head() {
  VariantBoxWidth = 190;
  OpenAnswerTable(NamedAssignmentsMode ? 2 : 1);  // a named run adds the student
  TexWriteLnAns("\\No & Уравнение кривой нестабильности & Тип кривой \\\\\\hline ");
  TexWriteLn(
      " Динамический процесс описывается системой дифференциальных уравнений.  Найти условие "
      "нестабильности порядка $m/n$.    ");
  // What the keys take the condition and the curve's equation to be.
  TexWriteLn(
      " Здесь $\\ddot x$, $\\ddot y$ выражены из системы; условие нестабильности порядка $1/2$: "
      "$\\partial(\\ddot x,\\ddot y)/\\partial(x,y)=0$, порядка $0/2$: "
      "$\\partial(\\ddot x,\\ddot y)/\\partial(\\dot x,\\dot y)=0$; уравнение кривой "
      "нестабильности~--- это условие при $\\dot x=\\dot x_0$, $\\dot y=\\dot y_0$, освобожденное "
      "от знаменателей и от множителей с $\\sin$ и $\\cos$.");
  TexWriteLn(
      " Вывести уравнение кривой нестабильности при $\\dot x=\\dot x_0$, $\\dot y=\\dot y_0$ и "
      "определить ее тип.      \\\\\\noindent ");
}

void AI02Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6, p7 = VariantParam7 & 0xFF;
  if (p1 < 1 || p1 > 6) throw RunError("Кривая нестабильности: P1 вне 1..6");
  std::array<int, 7> k{p2 + p3, p2, p3, p4, p5, p6, p7};
  k[p1] = 0;
  const int f = p2 + 1, d = p3 + 1, g = p4 - 1, e = p5 - 1, n1 = p1 + 1;
  const bool firstForm = p3 <= 2;  // "m = 1"; otherwise "m = 0"

  // The printed coefficients (x^2, y^2, then x and y, or y and the constant)
  // and the curve the type is read from.
  std::array<int, 4> v{};
  double A = 0, B = 0, C = 0, D = 0, F = 0;
  if (firstForm) {
    WriteFirstEquation(k, "\\ddot x x", kFirstFormTerms);
    switch (p2) {
      case 1: TexTextNum3Ln("$$\\ddot x + ", "\\ddot y +", "x +", "y=0.", n1, f, d); break;
      case 2: TexTextNum3Ln("$$\\ddot x - ", "\\ddot y\\dot y +\\cos(", "x +", "y)=0.", n1, f, d); break;
      case 3: TexTextNum3Ln("$$\\ddot x - ", "\\ddot y\\dot x -2\\sin(", "x +", "y)=0.", n1, f, d); break;
      case 4: TexTextNum3Ln("$$\\ddot x - ", "\\ddot y +\\sqrt{", "x +", "y}=0.", n1, f, d); break;
      default: TexTextNum3Ln("$$\\ddot x - ", "\\ddot y -3\\ln(", "x +", "y)=0.", n1, f, d); break;
    }
    TexTextNum2Ln("\\end{array}$$ $\\dot x_0=", "$, $\\dot y_0=", "$, $m=1$, $n=2$.", g, e);

    const int s = g * (k[1] * k[3] - k[4] * k[0]) + e * (k[1] * k[5] - k[6] * k[0]);
    v = {-f * k[2] * k[0], d * k[2] * k[1], f * s, d * s};
    ReduceCoefficients(v);
    A = v[0];
    B = v[1];
    C = v[2] / 2.0;
    D = v[3] / 2.0;
  } else {
    k[1] = p5 - p6;
    k[p1] = 0;
    WriteFirstEquation(k, "\\ddot x \\dot x", kSecondFormTerms);
    if (p3 == 3) {
      TexTextNum3Ln("$$\\ddot x - ", "\\ddot y -2\\sin(", "\\dot x +", "\\dot y)=0.", n1, f, d);
    } else {
      TexTextNum4Ln("$$\\ddot x - ", "\\ddot y -", "\\ln(", "\\dot x +", "\\dot y)=0.", n1, p7 + 1, f, d);
    }
    TexTextNum2Ln("\\end{array}$$ $\\dot x_0=", "$, $\\dot y_0=", "$, $m=0$, $n=2$.", g, e);

    // 2D and F are integers here, so the printed ones are exact.
    const int twoD = -(f * g + d * e) * k[6];
    const int constant = d * (k[3] * g * g - k[2] * e * e) - 2 * f * k[2] * g * e;
    A = -d * k[5];
    B = -d * k[1];
    D = twoD / 2.0;
    F = constant;
    v = {-d * k[5], -d * k[1], twoD, constant};
    ReduceCoefficients(v);
  }

  // Where the coefficient of a second derivative vanishes at the given
  // velocities (x' in the first equation of "m = 0", y' or x' at the second
  // derivative of y), or the logarithm's argument is 0, the system does not
  // give the second derivatives the condition differentiates. A new set draws
  // such a variant again; a stored one keeps its answer.
  if (firstForm ? (p2 == 2 && e == 0) || (p2 == 3 && g == 0) : g == 0) DrawRejected = true;
  // The root and the logarithm of f x + d y: the curve is tangent to the
  // edge of their domain at the origin, and may lie wholly outside it, where
  // the condition means nothing. Drawn again as well.
  if (firstForm && p2 >= 4 && !ReachesHalfPlane(A, B, C, D, f, d)) DrawRejected = true;

  const std::string number = Str(FirstVariantNo + VariantIndex - 1, 2);
  if (v == std::array<int, 4>{}) {
    // Every coefficient vanishes: the condition holds everywhere and there
    // is no curve to find. A new set draws such a variant again; a stored
    // one is answered with what holds.
    DrawRejected = true;
    TexWriteAns(number + "&$0=0$ & кривой нет: условие выполнено при любых $x$, $y$ ");
    return;
  }
  TexWriteAns(number + "&$");
  // The equation opens with its first nonzero term, without a sign of its own.
  bool leading = true;
  WriteNextTermAns(v[0], " x^2 ", leading);
  WriteNextTermAns(v[1], " y^2 ", leading);
  WriteNextTermAns(v[2], firstForm ? " x " : " y ", leading);
  if (firstForm) {
    WriteNextTermAns(v[3], " y ", leading);
  } else if (leading) {
    TexWriteAns(Str(v[3], 1));  // the constant alone, not 0: that case returned above
  } else {
    WriteSignedNumAns(v[3]);
  }
  TexWriteAns("=0$ & ");
  TexWriteAns(ConicTypeText(A, B, C, D, F));
}
