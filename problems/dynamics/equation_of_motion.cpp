// Integrating the equation of motion: five small problems on rectilinear
// motion under a force along the line ("Динамика" tab, problem 3).
#include "problems/dynamics/equation_of_motion.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "figures/timelaws.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Masses by P6.
constexpr int kPointMass[] = {0, 9, 12, 18, 8, 14};

// The given time of sub-problem 1 by P6: v_0 m / (2 (P6 + 2)) rounded, plus
// 1. The first quotient is the halfway 13.5; it has always been set as 13.
constexpr int kGivenTime[] = {0, 14, 13, 14, 5, 6};

// Every quantity of one variant, computed once for the texts and the answers.
struct Data {
  // p1 picks the question of sub-problem 1, p2 and p3 the laws of 2 and 3, p4 and p5 the laws of 4
  // and 5, p6 the tabulated mass. Each also feeds numbers elsewhere, so changing one alters
  // several rows.
  int p1, p2, p3, p4, p5, p6;
  double v0;  // initial speed of sub-problems 1 to 3
  // 1: constant force.
  double m1, a1, F1, x0, tStar, vStar1;
  // 2 and 3: forces of time and of coordinate.
  double m2, T, m3, X;
  // 4: force of speed.
  double m4, k4, c4, n4, v04, vStar4;
  // 5: force of speed, or the harmonic law.
  double m5, k5, c5, n5, v05, vStar5, a5, b5, h5, A5, p5w, omega5, tStar5;
  MotionAnswers answers;
};

// Chooses the data of all five sub-problems and solves them in closed form, writing nothing. The
// parameters are int, so p6 / 2 and the like drop the fraction before the result is stored as
// double.
Data Compute(int p1, int p2, int p3, int p4, int p5, int p6) {
  if (p1 < 1 || p1 > 2 || p2 < 1 || p2 > 20 || p3 < 1 || p3 > 20 || p4 < 1 || p4 > 6 || p5 < 1 ||
      p5 > 10 || p6 < 1 || p6 > 5) {
    // Thrown before p6 indexes kPointMass and kGivenTime, whose entries 1 to 5 are the usable
    // ones. The limits also make the default branches below mean exactly p4 = 6 and p5 = 10.
    throw RunError("Параметры варианта вне допустимых пределов");
  }
  // Zeroes every field, so a quantity that the chosen law lacks stays 0.
  Data d{};
  d.p1 = p1, d.p2 = p2, d.p3 = p3, d.p4 = p4, d.p5 = p5, d.p6 = p6;
  MotionAnswers& r = d.answers;
  d.v0 = 10 - p6;

  // 1. Constant force.
  d.m1 = kPointMass[p6];
  d.a1 = p4;
  // The acceleration is picked first and the force follows from it, which keeps a1 a whole number
  // from 1 to 6.
  d.F1 = d.a1 * d.m1;
  d.x0 = p6 - 5;
  double t1 = 0;
  if (p1 == 1) {
    d.tStar = kGivenTime[p6];
    t1 = d.tStar;
  } else {
    // For p6 = 1 the half would be 0 and the target speed would equal v0, giving a time of 0;
    // hence the separate + 1.
    d.vStar1 = p6 == 1 ? d.v0 + 1 : d.v0 + p6 / 2;
    t1 = (d.vStar1 - d.v0) / d.a1;
  }
  // Both questions reduce to a time t1. With p1 = 2, p4 = 2, p6 = 4: v0 = 6, v* = 8, t1 = 1, and x
  // = -1 + 6 + 1 = 6.
  r.x1 = d.x0 + d.v0 * t1 + d.a1 * t1 * t1 / 2;

  // 2. Force of time.
  d.m2 = p3 / 2 + p4;
  d.T = p6 + 1;
  // Momentum theorem: this needs MotionLawValue to give the integral of the force over time from 0
  // to T, for the same law number that MotionLawText prints.
  r.v2 = d.v0 + MotionLawValue(static_cast<std::uint8_t>(p2), d.T) / d.m2;

  // 3. Force of coordinate.
  d.m3 = p2 / 2 + p1;
  d.X = p5 / 2 + 1;
  // Work and energy: here the law's value has to be the integral over x from 0 to X. The mass is
  // at least 1, because p1 is added to the half of p2.
  r.v3 = std::sqrt(d.v0 * d.v0 + 2 * MotionLawValue(static_cast<std::uint8_t>(p3), d.X) / d.m3);

  // 4. Force of speed: t = m ∫ dv / F(v) from v_0 to v*.
  const double c0 = p2 / 2 + 3, k0 = p5 + 1;
  switch (p4) {
    case 1:  // k v^n
      // n is 2 or 3, so 1 - n is never 0 and the logarithmic case of the integral cannot arise.
      d.k4 = k0, d.n4 = p1 + 1, d.m4 = kPointMass[p6];
      d.v04 = static_cast<double>(Round(p3 * 0.2 * 10 + 1)) * 0.1;
      d.vStar4 = 5 * d.v04;
      // With m = 12, k = 4, n = 2 and speeds 0.3 and 1.5 this is 12 (0.667 - 3.333) / (-4) = 8.
      r.t4 =
          d.m4 * (PowerReal(d.vStar4, 1 - d.n4) - PowerReal(d.v04, 1 - d.n4)) / (d.k4 * (1 - d.n4));
      break;
    case 2:  // k e^(v/c)
      // The commas evaluate left to right, so c4 is ready for the mass and k4 and v04 for the
      // final speed; keep that order.
      d.k4 = p5 + p1, d.c4 = c0, d.m4 = 2 * d.c4 * p6, d.v04 = p6, d.vStar4 = d.v04 + d.k4;
      r.t4 = d.m4 * d.c4 / d.k4 * (std::exp(-d.v04 / d.c4) - std::exp(-d.vStar4 / d.c4));
      break;
    case 3:  // c / (k + v^n)
      d.c4 = c0, d.k4 = k0, d.n4 = p1 + 1, d.m4 = p6 + 1, d.v04 = p5, d.vStar4 = d.v04 + 0.5;
      r.t4 = d.m4 / d.c4 *
             (d.k4 * (d.vStar4 - d.v04) +
              (PowerReal(d.vStar4, d.n4 + 1) - PowerReal(d.v04, d.n4 + 1)) / (d.n4 + 1));
      break;
    case 4:  // k e^(-v/c)
      d.k4 = k0, d.c4 = p6 + 1, d.m4 = p6 + 1, d.v04 = p6, d.vStar4 = d.v04 + p3;
      r.t4 = d.m4 * d.c4 / d.k4 * (std::exp(d.vStar4 / d.c4) - std::exp(d.v04 / d.c4));
      break;
    case 5:  // k v (v + c)
      d.k4 = k0, d.c4 = c0, d.m4 = 100.0 * (p6 + 1), d.v04 = p5 + 2, d.vStar4 = d.v04 + p2;
      // From the partial fractions 1/(v(v + c)) = (1/v - 1/(v + c))/c.
      r.t4 =
          d.m4 / (d.k4 * d.c4) * std::log(d.vStar4 * (d.v04 + d.c4) / (d.v04 * (d.vStar4 + d.c4)));
      break;
    default:  // (c + v) / (k v^2)
      d.c4 = c0, d.k4 = k0, d.m4 = p6 + 1, d.v04 = p5, d.vStar4 = d.v04 + 0.5;
      // Division gives v²/(v + c) = v - c + c²/(v + c), which is then integrated term by term.
      r.t4 = d.k4 * d.m4 *
             ((d.vStar4 * d.vStar4 - d.v04 * d.v04) / 2 - d.c4 * (d.vStar4 - d.v04) +
              d.c4 * d.c4 * std::log((d.vStar4 + d.c4) / (d.v04 + d.c4)));
      break;
  }

  // 5. Force of speed: x = m ∫ v dv / F(v) from v_0 to v*; law 10 is the
  // harmonic equation x'' + ω² x = h sin(p t) with x(0) = 0.
  switch (p5) {
    case 1:  // k v^n
      // n is 3 or 4 here, so the divisor 2 - n below is never 0.
      d.k5 = 2, d.n5 = p1 + 2, d.m5 = kPointMass[p6], d.v05 = 1 + 0.1 * (2 * p4),
      d.vStar5 = 2 * d.v05;
      r.x5 =
          d.m5 / d.k5 * (PowerReal(d.vStar5, 2 - d.n5) - PowerReal(d.v05, 2 - d.n5)) / (2 - d.n5);
      break;
    case 2:  // k v (c + v)
      d.k5 = 3, d.c5 = p4, d.m5 = 200.0 * p6, d.v05 = 2 * p6 - 1, d.vStar5 = d.v05 + 2 * p1 + 3;
      r.x5 = d.m5 / d.k5 * std::log((d.vStar5 + d.c5) / (d.v05 + d.c5));
      break;
    case 3:  // k v / (c + v)
      d.k5 = 4, d.c5 = 10 - p6, d.m5 = kPointMass[p6], d.v05 = p6, d.vStar5 = d.v05 + 1;
      r.x5 = d.m5 / d.k5 * (d.c5 * (d.vStar5 - d.v05) + (d.vStar5 * d.vStar5 - d.v05 * d.v05) / 2);
      break;
    case 4:  // k v / sin(v/c)
      // v/c runs from 1 to 2 radians, inside (0, π), so the sine in the force stays positive.
      d.k5 = 5, d.c5 = 11 - p6, d.m5 = kPointMass[p6], d.v05 = d.c5, d.vStar5 = 2 * d.c5;
      r.x5 = d.m5 * d.c5 / d.k5 * (std::cos(d.v05 / d.c5) - std::cos(d.vStar5 / d.c5));
      break;
    case 5:  // k v e^(-v/c)
      d.k5 = 6, d.c5 = 11 - p6, d.m5 = kPointMass[p6], d.v05 = (11 - p6) / 2 + 1,
      d.vStar5 = d.v05 + p1;
      r.x5 = d.m5 * d.c5 / d.k5 * (std::exp(d.vStar5 / d.c5) - std::exp(d.v05 / d.c5));
      break;
    case 6:  // k + c v^2
      d.c5 = 8 - 2 * p1, d.m5 = 100.0 * p6, d.v05 = p4 + 1, d.vStar5 = d.v05 + 4 * p4;
      d.k5 = static_cast<double>(Round(d.v05 * d.c5));
      r.x5 = d.m5 / (2 * d.c5) *
             std::log((d.c5 * d.vStar5 * d.vStar5 + d.k5) / (d.c5 * d.v05 * d.v05 + d.k5));
      break;
    case 7:  // k v^2 (v + c)
      d.k5 = p2 / 2 + 2, d.c5 = 11 - p4, d.m5 = 100.0 * p6, d.v05 = p3 + 1,
      d.vStar5 = d.v05 + 3 * p1;
      r.x5 =
          d.m5 / (d.k5 * d.c5) * std::log(d.vStar5 * (d.v05 + d.c5) / (d.v05 * (d.vStar5 + d.c5)));
      break;
    case 8:  // k sqrt(v^2 + c)
      d.k5 = p3 / 2 + 1, d.c5 = 11 - 3 * p1, d.m5 = 100.0 * p6, d.v05 = p3 + 1,
      d.vStar5 = d.v05 + 2 * p1;
      r.x5 =
          d.m5 / d.k5 * (std::sqrt(d.vStar5 * d.vStar5 + d.c5) - std::sqrt(d.v05 * d.v05 + d.c5));
      break;
    case 9:  // (v - a)(v - b), v_0 > b > a
      // v0 exceeds b by p1 and a by 3 p1, so both logarithms have positive arguments. For p1 = 1,
      // p4 = 1, p3 = 2: a = 1, b = 3, m = 4, v from 4 to 8, x = 2 (3 ln 5 - ln(7/3)) ≈ 7.962.
      d.a5 = p4, d.b5 = 2 * p1 + p4, d.m5 = 2.0 * p1 * p3, d.v05 = 3 * p1 + p4,
      d.vStar5 = d.v05 + (p1 + 1) * (p1 + 1);
      r.x5 = d.m5 / (d.b5 - d.a5) *
             (d.b5 * std::log((d.vStar5 - d.b5) / (d.v05 - d.b5)) -
              d.a5 * std::log((d.vStar5 - d.a5) / (d.v05 - d.a5)));
      break;
    default: {  // A sin(p t) - c x
      // A and c both carry the factor p1, which is also the mass, so dividing by m leaves exactly
      // h and ω².
      d.h5 = p3 + 2, d.A5 = p1 * d.h5, d.p5w = p4 + 1, d.omega5 = 8 - p4;
      d.c5 = p1 * d.omega5 * d.omega5, d.m5 = p1, d.v05 = p4 * p1 + 5, d.tStar5 = 0.1 * p4;
      const double gap = d.omega5 * d.omega5 - d.p5w * d.p5w;  // 63 - 18 P4, never 0
      // Fixed by x'(0) = v0: c ω + h p / gap = v0. No cosine term appears because x(0) = 0.
      const double c = (d.v05 - d.h5 * d.p5w / gap) / d.omega5;
      r.x5 = c * std::sin(d.omega5 * d.tStar5) + d.h5 * std::sin(d.p5w * d.tStar5) / gap;
      break;
    }
  }
  return d;
}

// The case numbers must match the switch in Compute, or the printed force would not be the one
// solved. Cases 3 and 6 print c before k.
void WriteSubProblem4Force(const Data& d) {
  switch (d.p4) {
    case 1:
      TexTextNum2Ln(" ", "v^", " ", d.k4, d.n4);
      break;
    case 2:
      TexTextNum2Ln(" ", "e^{v/", "}", d.k4, d.c4);
      break;
    case 3:
      TexTextNum2Ln(" ", "/(", "+ ", d.c4, d.k4);
      TexTextNumLn("v^", ")", d.n4);
      break;
    case 4:
      TexTextNum2Ln(" ", "e^{-v/", "}", d.k4, d.c4);
      break;
    case 5:
      TexTextNum2Ln(" ", "v(v+", ")", d.k4, d.c4);
      break;
    default:
      TexTextNum2Ln("(", "+v)/(", "v^2)", d.c4, d.k4);
      break;
  }
}

void WriteSubProblem5Force(const Data& d) {
  switch (d.p5) {
    case 1:
      TexNum(d.k5);
      TexWrite("v^");
      TexNum(d.n5);
      break;
    case 2:
      TexNum(d.k5);
      TexTextNumLn("v(", "+v)", d.c5);
      break;
    case 3:
      TexTextNum2Ln("", "v/(", "+v)", d.k5, d.c5);
      break;
    case 4:
      TexTextNum2Ln("", "v/\\sin(v/", ")", d.k5, d.c5);
      break;
    case 5:
      TexTextNum2Ln(" ", "ve^{-v/", "}", d.k5, d.c5);
      break;
    case 6:
      TexTextNum2Ln(" ", "+", "v^2", d.k5, d.c5);
      break;
    case 7:
      TexTextNum2Ln(" ", "v^2(v+", ")", d.k5, d.c5);
      break;
    case 8:
      TexTextNum2Ln(" ", "\\sqrt{v^2+", "}", d.k5, d.c5);
      break;
    case 9:
      // Prints the product multiplied out: a = 1, b = 3 gives v^2-4v+3.
      TexTextNum2Ln("v^2-", "v+", " ", d.a5 + d.b5, d.a5 * d.b5);
      break;
    default:
      TexTextNum2Ln(" ", "\\sin(", "t)", d.A5, d.p5w);
      TexTextNumLn("-", "x", d.c5);
      break;
  }
}

}  // namespace

// Gives the answers without writing any TeX; out-of-range parameters throw as in Compute.
MotionAnswers SolveEquationOfMotion(int p1, int p2, int p3, int p4, int p5, int p6) {
  return Compute(p1, p2, p3, p4, p5, p6).answers;
}

void Dynamics03Head() {
  // The five-row table fills the box; both fit the text width.
  VariantBoxWidth = 335;
  OpenAnswerTable(6);
  TexWriteLn(
      " Сформулированы пять отдельных задач. В каждой задаче задана сила,  направленная вдоль "
      "прямой, по которой движется точка, масса,  начальные данные. Сила выражается в ньютонах, "
      "масса --- в килограммах,  время --- в секундах, координаты --- в метрах. В первой задаче "
      "сила постоянная, в других --- зависит от координаты $x$, времени $t$, скорости $v$. ");
  // Six columns, the number and five answers, in the order in which Dynamics03Variant joins its
  // row.
  TexWriteLnAns("  \\No\\ru    &$ x $, м&$v$, м/с&$v$, м/с&$t$, с&$x$, м\\\\\\hline");
}

void Dynamics03Variant() {
  // Computed before the first write, so rejected parameters leave no half-written table.
  const Data d = Compute(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                         VariantParam6);
  TexWrite(
      "\\vskip3mm\\noindent\\tabcolsep=4pt\\begin{tabular}{|c|p{30mm}|p{9mm}|p{41mm}|p{42mm}|}"
      "\\hline");
  TexWrite("\\No  & $F$ & $m$ &  Начальные условия &  Вопрос \\\\ \\hline");

  TexTextNum2Ln("\\bf  1\\rule{0pt}{13pt} & $ ", " $ & ", " & $t=0, ", d.F1, d.m1);
  TexTextNum2Ln(" x_0=", ", \\ v_0=", "$ & \\small ", d.x0, d.v0);
  // Must test p1 as Compute does: only one of tStar and vStar1 is filled, the other is 0.
  if (d.p1 == 1) {
    TexWriteLn("При $t=");
    TexNum(d.tStar);
    TexWriteLn("$~с найти $x$.\\\\ \\hline");
  } else {
    TexWrite("При $v=");
    TexNum(d.vStar1);
    TexWriteLn("$~м/с найти $x$.\\\\ \\hline");
  }

  std::string law;
  MotionLawText(static_cast<std::uint8_t>(d.p2), 't', law);
  TexWrite("\\bf  2 \\rule{0pt}{13pt}& $ " + law);
  TexTextNum2Ln(" $ & $ ", "$ & $t=0, v_0=", "$ &\\small ", d.m2, d.v0);
  TexTextNumLn("При $t=", "$~с найти  $v$.\\\\ \\hline", d.T);

  // The string is reused, so the law of row 2 is removed first.
  law.clear();
  MotionLawText(static_cast<std::uint8_t>(d.p3), 'x', law);
  TexWrite("\\bf  3 \\rule{0pt}{13pt}& $ " + law);
  TexTextNum2Ln(" $ & $ ", " $ &  $x=0, v_0=", " $ ", d.m3, d.v0);
  TexTextNumLn(" &\\small При $x=", "$~м найти $v$.\\\\ \\hline", d.X);

  TexWrite("\\bf  4 \\rule{0pt}{13pt}& $ ");
  WriteSubProblem4Force(d);
  TexTextNum2Ln(" $ & $ ", " $ &  $t=0, v_0=", " $ ", d.m4, d.v04);
  TexTextNumLn(" &\\small  Когда скорость достигнет значения $", "$~м/с?\\\\ \\hline", d.vStar4);

  TexWrite("\\bf  5 \\rule{0pt}{13pt}& $ ");
  WriteSubProblem5Force(d);
  // Law 10 depends on time and is asked at a moment, not at a speed; its vStar5 is never set.
  if (d.p5 == 10) {
    TexTextNum2Ln(" $ & $ ", " $ &  $t=0, x_0=0, v_0=", " $ ", d.m5, d.v05);
    TexTextNumLn(" &\\small  При $t=", "$~с найти $x$.\\\\\\hline ", d.tStar5);
  } else {
    TexTextNum2Ln(" $ & $ ", " $ &  $x=0, v_0=", " $ ", d.m5, d.v05);
    TexTextNumLn(" &\\small  При $v=", "$~м/с найти $x$.\\\\\\hline ", d.vStar5);
  }
  TexWrite("\\end{tabular}");

  const MotionAnswers& r = d.answers;
  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 3) + "&" + Str(r.x1, 9, 3) + "&" +
                Str(r.v2, 8, 3) + "&" + Str(r.v3, 8, 3) + "&" + Str(r.t4, 8, 3) + "&" +
                Str(r.x5, 8, 3));
}
