// Problem 21 of the "Кинематика" tab: the planetary reducer, ten schemes.
#include "problems/kinematics/planetary_reducer.h"

#include <string>

#include "figures/geometry.h"
#include "problems/kinematics/planetary_reducer_figure.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// Chooses the radii first, so that wheels meshing on a common axis agree on the centre distance,
// then writes the speeds as whole-number solutions of the rolling equations. These equations are
// linear in the speeds, so multiplying all four by one factor, as the branches do to clear
// denominators, keeps them a solution.
PlanetaryReducer MakePlanetaryReducer(int p1, int p3, int p4, int p5, int p6, int p7) {
  // p7 has no upper limit and is cut to its low eight bits below, so 300 acts as 44. The check on
  // p1 also means that the default branch of the switch is scheme 10 alone.
  if (p1 < 1 || p1 > 10 || p3 < 1 || p3 > 5 || p4 < 1 || p4 > 5 || p5 < 1 || p5 > 4 || p6 < 1 ||
      p6 > 255 || p7 < 1) {
    throw RunError("Параметры планетарного редуктора вне границ");
  }
  BinaryDigits a, b;
  ToBinaryDigits(static_cast<byte>(p6), a);
  ToBinaryDigits(static_cast<byte>(p7 & 0xFF), b);
  // Either 1 or −1. It gives w1 or w6 its sign from scheme 3 on; schemes 1 and 2 do not use it.
  const int s = 1 - 2 * a[5];
  const int v3 = p3, v4 = p4, v5 = p5;

  PlanetaryReducer d;
  d.scheme = p1;
  // References into d, so the branches and the write-back at the end fill the result directly.
  int &r1 = d.r[1], &r2 = d.r[2], &r3 = d.r[3], &r4 = d.r[4], &r5 = d.r[5], &r6 = d.r[6],
      &r7 = d.r[7];
  int &w1 = d.w1, &w6 = d.w6;
  int &o1 = d.omega1, &o6 = d.omega6, &o7 = d.omega7, &o2 = d.omega2;
  std::array<double, 7> h{};  // heights of points 1..6
  switch (p1) {
    case 1: {
      // The meshes need r1 + r2 = r4 + r3 = r7. The divisor r3 − r2 = A of the rolling equations
      // cancels because r1 = A·B and r4 = A·(B − 1). With A = 1, B = 4, r2 = 3, r5 = r6 = 4 and w1
      // = w6 = 1 the speeds ω1, ω6, ω7, ω2 are 7, 28, 52, 112, and 4·7 = 7·52 − 3·112 holds.
      const int A = a[1] + 1, B = v5 + 3;
      r1 = A * B, r2 = v4 + 2, r3 = r2 + A, r7 = r1 + r2, r4 = r1 - A, r5 = b[3] + b[4] + 4,
      r6 = b[1] + b[2] + 4;
      w1 = v3, w6 = a[2] + a[3] + 1;
      o1 = w1 * r7;
      o6 = w6 * r5 * r7;
      o7 = w1 * B * r3 + w6 * r2 * r6 * (B - 1);
      o2 = (w1 * B + w6 * r6 * (B - 1)) * r7;
      h = {0, -1.0 * r1, -1.0 * r4, -1.0 * r5, r1 + 2.0 * r2, r4 + 2.0 * r3, r5 + 2.0 * r6};
      break;
    }
    case 2: {
      r2 = v4 + 1, r3 = v5 + 1, r1 = 2 * (r2 + r3), r4 = r2 + r3, r7 = r2 + 2 * r3,
      r6 = b[1] + b[2] + 4, r5 = (b[3] + 1) * r6;
      w1 = a[1] + 1, w6 = a[2] + 1;
      // Scales ω1 so that ω7 stays positive: at the least r3 = 2 and w1 = 1 the first term of o7
      // is 12·r2 + 16, while the second is at most 12·r2.
      const int c = 3 * r2 + 2 * r3;
      o1 = w1 * c * r7;
      o6 = w6 * r5 * r7;
      o7 = 2 * w1 * r3 * c - w6 * r2 * r6;
      o2 = (2 * w1 * c + w6 * r6) * r7;
      h = {0, -1.0 * r1, -1.0 * r4, -r5 - 2.0 * r6, r1 + 2.0, r4 + 2.0 * r3, 1.0 * r5};
      break;
    }
    case 3:
      // r2 − r3 is −1, 1 or 3, never zero. Here r1 is the centre distance: r1 = r7 + r3 = r4 − r2.
      r3 = v5 + 2, r2 = r3 + 1 + 2 * a[3] - 2 * a[4], r7 = v4 + 5, r1 = r3 + r7, r4 = r1 + r2,
      r5 = b[1] + b[2] + 6, r6 = b[3] + b[4] + 6;
      w1 = a[1] + 1, w6 = s * (a[2] + 1);
      o1 = w1 * r2 * r7;
      o6 = w6 * r2 * r5 * r7;
      o7 = w1 * (r2 * r7 + r3 * r4) + w6 * r3 * r4 * r6;
      o2 = -(w1 * r1 + w6 * r4 * r6) * r7;
      h = {0, -r4 - 5.0, r4 + 2.0, r5 + 2.0 * r6, 0, 0, 0};
      break;
    case 4: {
      r1 = v3 + 3, r2 = v5 + 2, r3 = v4 + 2, r7 = r1 + r2, r4 = r7 + r3, r5 = b[1] + b[2] + 3,
      r6 = b[3] + b[4] + 3;
      w1 = a[1] + 1, w6 = s * (a[2] + 1);
      // Equal to r7·(r2 + r3), the denominator of the solution. For r1 = 4 and r2 = r3 = 3, r7 =
      // 7, r4 = 10 and m = 30 + 12 = 7·6.
      const int m = r2 * r4 + r1 * r3;
      o1 = m * w1;
      o6 = m * w6 * r5;
      o7 = w1 * r1 * r3 - w6 * r2 * r4 * r6;
      o2 = -(w1 * r1 + w6 * r4 * r6) * r7;
      h = {0, -1.0 * r1, -r4 - 4.0, r4 + 1.0, r1 + 2.0 * r2, r5 + 2.0 * r6, 0};
      break;
    }
    case 5:
      // r4 = r7 + r2 − r3 stays positive; its least value is 8 + 5 − 10 = 3.
      r7 = v3 + 7, r2 = v5 + 4, r3 = v4 + 5, r1 = r7 + r2, r4 = r1 - r3, r5 = b[1] + b[2] + 3,
      r6 = b[3] + b[4] + 3;
      w1 = a[1] + 1, w6 = s * (a[2] + 1);
      o1 = w1 * r3 * r7;
      o6 = w6 * r3 * r5 * r7;
      o7 = w1 * (r3 * r7 - r2 * r4) - w6 * r2 * r4 * r6;
      o2 = (w1 * r1 + w6 * r4 * r6) * r7;
      h = {0, 1.0 * r1 + r2, 1.0 * r1 + r3, 1.0 * r5 + r6, -1.0 * r5, -1.0 * r7, -1.0 * r4};
      break;
    case 6:
      r2 = v3 + 7, r3 = v5 + 4, r5 = v4 + 5, r6 = b[3] + b[4] + b[5] + 5, r7 = r5 + b[1],
      r1 = r6 + r2, r4 = r1 + r3;
      w1 = s * (a[1] + a[3] + 1), w6 = a[2] + 1;
      o1 = w1 * r2 * r4 * r7;
      o6 = w6 * r2 * r4 * r7;
      o7 = r5 * (w6 * r3 * r6 - w1 * (r2 * r4 + r3 * r6));
      o2 = r4 * r7 * (w1 * r1 - w6 * r6);
      h = {0, 1.0 * r1 + r2, r4 + 3.0, -r4 - 3.0, r5 + 2.0 * r7, 0, 0};
      break;
    case 7:
      // r7 = r6 + r2 − r3 is at least 4 + 3 − 6 = 1. If r2 = r3, the w1 term of o7 vanishes and ω7
      // equals ω6.
      r4 = v3 + 4, r1 = r4 + v5, r6 = v4 + 3, r2 = b[3] + b[4] + b[5] + 3, r3 = 2 * b[1] + b[2] + 3,
      r5 = r6 + r2, r7 = r5 - r3;
      w1 = s * (a[1] + a[3] + 1), w6 = a[2] + 1;
      o1 = w1 * r2 * r4 * r7;
      o6 = w6 * r2 * r7;
      o7 = w1 * r1 * (r2 * r7 - r3 * r6) + w6 * r3 * r6;
      o2 = r7 * (w1 * r1 * r5 - w6 * r6);
      h = {0, r1 + 4.0, 1.0 * r5 + r2, 1.0 * r5 + r3, -r1 - 3.0, -1.0 * r7, 0};
      break;
    case 8:
      r1 = v3 + 4, r4 = r1 + v5, r6 = v4 + 3, r2 = b[3] + b[4] + b[5] + 4, r3 = 2 * b[1] + b[2] + 4,
      r5 = r6 + r2, r7 = r5 + r3;
      w1 = a[2] + 1, w6 = s * (a[1] + a[3] + 1);
      o1 = w1 * r2 * r4 * r7;
      o6 = w6 * r2 * r7;
      o7 = w1 * r1 * (r2 * r7 + r3 * r6) - w6 * r3 * r6;
      o2 = r7 * (w1 * r1 * r5 - w6 * r6);
      h = {0, r4 + 4.0, 1.0 * r5 + r2, r7 + 3.0, -r4 - 3.0, -r7 - 3.0, 0};
      break;
    case 9:
      // r2 exceeds r3, so r2·r6 − r3·r4 = r1·(r2 − r3) is positive and ω1 keeps its part in ω7.
      r3 = v3 + 5, r2 = r3 + 1 + b[1], r1 = v4 + 6, r6 = r1 + r3, r4 = r1 + r2,
      r5 = a[1] + b[2] + 4, r7 = a[3] + b[4] + b[5] + 3;
      w1 = s * (a[1] + a[3] + 1), w6 = a[2] + 1;
      o1 = w1 * r3 * r4 * r7;
      o6 = w6 * r3 * r4 * r7;
      o7 = r5 * (w1 * (r2 * r6 - r3 * r4) - w6 * r2 * r6);
      o2 = r4 * r7 * (w6 * r6 - w1 * r1);
      h = {0, 0, r4 + 3.0, -r4 - 3.0, r5 + 2.0 * r7, 0, 0};
      break;
    default:
      r1 = v3 + 4, r3 = b[3] + b[4] + b[5] + 4, r2 = r3 + b[1] + b[2] + 1, r5 = v4 + 3,
      r7 = r5 + r2, r6 = r5 + r3, r4 = v5 + 4;
      w1 = a[2] + a[4] + 1, w6 = s * (a[1] + a[3] + 1);
      o1 = w1 * r3 * r4 * r7;
      o6 = w6 * r3 * r7;
      o7 = w1 * r1 * (r2 * r6 - r3 * r7) + w6 * r2 * r6;
      o2 = r7 * (w1 * r1 * r5 + w6 * r6);
      h = {0, r7 + 4.0, -r7 - 4.0, -1.0 * r4, r4 + 2.0 * r1, 0, 0};
      break;
  }
  for (int k = 1; k <= 6; ++k) d.y[k] = h[k];
  if (p1 == 1) d.x[6] = 4;
  // Normalised together, since the ratios between the four speeds are the solution. The order here
  // must match the write-back below.
  int values[4] = {o1, o6, o7, o2};
  NormalizeIntVector(std::span<int>(values, 4));
  o1 = values[0];
  o6 = values[1];
  o7 = values[2];
  o2 = values[3];
  return d;
}

namespace {

void WriteAnswerRow(int first, int second) {
  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 4) + "&" + Str(first, 4) + "&" +
                Str(second, 4));
}

void WriteReducerData(const PlanetaryReducer& d) {
  for (int k = 1; k <= 7; ++k) TexTextNumLn("$r_" + std::to_string(k) + "=", "$, ", d.r[k]);
  if (d.omega1 == d.omega6) {
    TexTextNumLn("$\\omega_{1z}=\\omega_{6z}=", "$,", d.omega6);
  } else {
    TexTextNum2Ln("$\\omega_{1z}=", "$, $\\omega_{6z}=", "$,", d.omega1, d.omega6);
  }
  WriteAnswerRow(d.omega7, d.omega2);
}

// Bodies 6 and 7 exchange their numbers: the slot-7 body is the given one.
void WriteReducerDataSwapped(const PlanetaryReducer& d) {
  // Stops at 5 because the last two radii are printed crosswise. In the example of scheme 1 the
  // given speeds become ω1 = 7 and ω6 = 52, and the answer row gets 28 and 112 in place of 52 and
  // 112.
  for (int k = 1; k <= 5; ++k) TexTextNumLn("$r_" + std::to_string(k) + "=", "$, ", d.r[k]);
  if (d.r[6] == d.r[7]) {
    TexTextNumLn("$r_6=r_7=", "$, ", d.r[6]);
  } else {
    TexTextNum2Ln("$r_6=", "$, $r_7=", "$, ", d.r[7], d.r[6]);
  }
  if (d.omega1 == d.omega7) {
    TexTextNumLn("$\\omega_{1z}=\\omega_{6z}=", "$,", d.omega7);
  } else {
    TexTextNum2Ln("$\\omega_{1z}=", "$, $\\omega_{6z}=", "$.", d.omega1, d.omega7);
  }
  WriteAnswerRow(d.omega6, d.omega2);
}

}  // namespace

void Kinematics21Head() {
  VariantBoxWidth = 190;
  OpenAnswerTable(3);
  TexWriteLn(
      " Найти угловую скорость ведомого вала 7 планетарного редуктора.  Даны угловые скорости  "
      "ведущего вала 1  и колеса 6  (рад/с) и радиусы всех колес в сантиметрах."
      " Проекции угловых скоростей берутся на ось $z$, направленную вдоль валов, как показано "
      "на рисунке. ");
  TexWriteLnAns("\\ru \\No &\\mc{$\\omega_7$}&\\mc{$\\omega_2$}\\\\\\hline");
}

void Kinematics21Variant() {
  // Comes first, so parameters out of range throw before the points are touched or anything is
  // written.
  const PlanetaryReducer d = MakePlanetaryReducer(VariantParam1, VariantParam3, VariantParam4,
                                                  VariantParam5, VariantParam6, VariantParam7);
  ClearPoints(7);
  for (int k = 1; k <= 7; ++k) {
    PointX[k] = d.x[k];
    PointY[k] = d.y[k];
  }
  DrawPlanetaryReducer(d.scheme, VariantParam2, d.r);
  TexWrite("\\vskip1mm");
  // The same parameter goes to the drawing above, so figure and data change together. Any value
  // other than 1 selects the exchanged numbering.
  if (VariantParam2 == 1) {
    WriteReducerData(d);
  } else {
    WriteReducerDataSwapped(d);
  }
  TexWrite("\\vskip7pt");
}
