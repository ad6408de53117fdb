// Applications of the definite integral ("Анализ" tab, problem 31): a volume and two arc lengths.
#include "problems/analysis/volume_and_lengths.h"

#include <cmath>
#include <numbers>

#include "problems/analysis/areas_and_volume.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The arc length of rho = c + phi is the integral of sqrt(u^2 + 1), u = c + phi.
double ArcLengthPrimitive(double x, int c) {
  // The shift by c lets one primitive serve every c; the logarithm's argument stays positive
  // because root exceeds |u|.
  const double u = x + c;
  const double root = Hypot(u, 1);
  return (u * root + std::log(u + root)) / 2;
}

void WriteAnswer(double v) { TexWriteLnAns(" & " + Str(v, 6, 4)); }

}  // namespace

VolumeAndLengths VolumeAndLengthsOf(int p1, int p2, int p3, int p4, int p5) {
  constexpr double pi = std::numbers::pi;
  VolumeAndLengths v;

  const int m = p1;
  v.bigB = p2 + 1;
  v.e = p3 + 1;
  v.bigC = p4 / 2 + 1;
  // With u = e^x, this A and the D below make the difference of the curves (e u + m)(B - u). They
  // then meet at x = ln B, and the first curve lies above the second from x = 0 up to there.
  v.bigA = v.e * v.bigB - m;
  // Raising e keeps that meeting point while lifting A above 1. For m = 4, B = 2, e = 2, A is 0,
  // so e becomes 3 and A 2. The loop ends only if B is positive.
  while (v.bigA <= 1) {
    ++v.e;
    v.bigA = v.e * v.bigB - m;
  }
  v.bigD = m * v.bigB + v.bigC;
  {
    const double A = v.bigA, B = v.bigB, D = v.bigD, e = v.e, C = v.bigC, lnB = std::log(B);
    // Washers: the difference of the squared curves, integrated with dx = du/u for u from 1 to B,
    // which is where the ln B terms come from.
    v.volume = pi * (A * A * (B * B - 1) / 2 + 2 * A * D * (B - 1) + D * D * lnB) -
               pi * (e * e * (B * B * B * B - 1) / 4 + e * C * (B * B - 1) + C * C * lnB);
  }

  v.a2 = p1 + 1;
  v.trigonometric = p2 == 1;
  if (v.trigonometric) {
    v.upper2 = v.a2 + 1;
    // The speed is a sqrt(2(1 + sin((a + 1)t))). Up to t = pi/(a + 1) the sine's argument covers 0
    // to pi, and that root integrates to 4/(a + 1).
    v.length2 = 4 * std::sqrt(2.0) * v.a2 / (v.a2 + 1);
  } else {
    const double a = v.a2, t = p3;
    v.upper2 = p3;
    // The speed is t sqrt(4 + 9a^2t^2), and 8 is 4^1.5 from the lower limit.
    v.length2 = (PowerReal(9 * a * a * t * t + 4, 1.5) - 8) / (27 * a * a);
  }

  v.a3 = p2 + 1;
  if (p5 <= 2) {
    v.curve3 = 1;
    // Integer division: p3 = 1 or 2 gives 1, 3 to 5 gives 2.
    v.hi3 = p3 / 3 + 1;
    const double a = v.a3;
    v.length3 = std::sqrt(a * a + 1) * (std::exp(a * v.hi3) - 1) / a;
  } else if (p5 == 3) {
    v.curve3 = 2;
    v.hi3 = p3 / 3 + 1;
    const double t = v.hi3;
    // From the integral of phi sqrt(phi^2 + 4); t = 2 gives (8^1.5 - 8)/3, about 4.876.
    v.length3 = (PowerReal(t * t + 4, 1.5) - 8) / 3;
  } else {
    v.curve3 = 3;
    v.c3 = p3;
    v.lo3 = p4 - 1;
    // p5 is the length of the interval, so lo3 must be set first.
    v.hi3 = p5 + v.lo3;
    v.length3 = ArcLengthPrimitive(v.hi3, v.c3) - ArcLengthPrimitive(v.lo3, v.c3);
  }
  return v;
}

// The same table as problem 30's.
void Analysis31Head() { Analysis30Head(); }

// The row number goes out first because WriteAnswer starts each value with a column separator.
void Analysis31Variant() {
  const VolumeAndLengths v =
      VolumeAndLengthsOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);

  TexNumAns(FirstVariantNo + VariantIndex - 1);

  TexTextNumLn("\\vskip1pt ", ")", 1);
  TexWrite(
      "{\\small Найти объем тела, образованного вращением вокруг оси $Ox$ фигуры, ограниченной "
      "линиями:\\\\ }");
  TexTextNum2Ln("$ y = ", "e^x+", "$, ", v.bigA, v.bigD);
  // The upper limit ln B is not printed; it follows from where the two curves meet.
  TexTextNum2Ln("$ y = ", "e^{2x}+", "$, $x=0$.", v.e, v.bigC);
  WriteAnswer(v.volume);

  TexTextNumLn("\\vskip1pt ", ")", 2);
  TexWrite("{\\small Найти длину параметрически заданной кривой:\\\\ }");
  if (v.trigonometric) {
    TexTextNum2Ln("$ x = ", "\\sin t - \\cos ", "t$, ", v.a2, v.a2);
    TexTextNum2Ln("$ y = ", "\\cos t - \\sin ", "t$,", v.a2, v.a2);
    TexTextNumLn("$ t = 0 ... \\pi/", "$.", v.upper2);
  } else {
    TexTextNum2Ln("$ x = t^2, y=", "t^3$, $ t = 0 ... ", "$.", v.a2, v.upper2);
  }
  WriteAnswer(v.length2);

  TexTextNumLn("\\vskip1pt ", ")", 3);
  TexWrite("{\\small Найти длину  кривой, заданной в полярных координатах:\\\\ }");
  if (v.curve3 == 1) {
    TexTextNum2Ln("$ \\rho = e^{", "\\varphi}$, $\\varphi = 0 ...", "$.", v.a3, v.hi3);
  } else if (v.curve3 == 2) {
    TexTextNumLn("$ \\rho = \\varphi^2$, $\\varphi = 0 ...", "$.", v.hi3);
  } else {
    TexTextNum3Ln("$ \\rho =", " + \\varphi,$ $\\varphi = ", " ...", "$.", v.c3, v.lo3, v.hi3);
  }
  WriteAnswer(v.length3);

  TexWrite(" ");
}
