// Problem 30 of the "Кинематика" tab: the absolute angular acceleration of a
// body in compound rotation. The answer is chosen first; the relative rates
// are then set so that ε(0) = dω_e/dt + dω_r/dt + ω_e × ω_r equals it.
#include "problems/kinematics/angular_acceleration_sum.h"

#include "figures/intmatrix.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Each is 0 at t = 0 with derivative 1; the first two are both t.
constexpr const char* kFunctionText[5] = {"", "t ", "t ", "\\sin(t)", "\\tg(t)"};

}  // namespace

// Decodes the parameters into ω_e = x·f(t) + y and ω_r = c·t + z: x, y, z and f come from binary
// digits, the answer from p1, p2 and p7, and c is solved last. Only the low six digits of p3, p4
// and p5 matter.
AngularAccelerationSum MakeAngularAccelerationSum(int p1, int p2, int p3, int p4, int p5, int p7) {
  // p1 and p2 index the tables below and p7 picks the answer's shape. p2 is checked for every p7
  // because both legs are read before the switch.
  if (p1 < 1 || p1 > 24 || p2 < 1 || p2 > 10 || p7 < 1 || p7 > 5) {
    throw RunError("Параметры сложения угловых ускорений вне границ");
  }
  BinaryDigits d3, d4, d5;
  ToBinaryDigits(static_cast<byte>(p3), d3);
  ToBinaryDigits(static_cast<byte>(p4), d4);
  ToBinaryDigits(static_cast<byte>(p5), d5);
  // Digit i (the lowest is 0).
  auto b3 = [&](int i) { return d3[i + 1]; };
  auto b4 = [&](int i) { return d4[i + 1]; };
  auto b5 = [&](int i) { return d5[i + 1]; };

  AngularAccelerationSum s;
  for (int j = 1; j <= 3; ++j) {
    // The low digit gives 1 or 2 and the high digit shifts it by 2 up or down, so x and y lie in
    // -1..4 and may be 0. In z one digit sets both base and sign, which leaves 0..3.
    s.x[j] = b3(j - 1) + 1 + 2 * b3(j + 2) * (1 - 2 * b4(j - 1));
    s.y[j] = b4(j - 1) + 1 + 2 * b4(j + 2) * (1 - 2 * b3(j - 1));
    s.z[j] = b5(j - 1) + 1 + 2 * b5(j + 2) * (1 - 2 * b5(j - 1));
    const int lowest = j == 1 ? b3(0) : j == 2 ? b4(0) : b5(0);
    // The sum stays in 1..4, the filled entries of kFunctionText.
    s.function[j] = lowest + 1 + b3(j - 1) + b4(j - 1);
  }

  IntVector3& a = s.answer;
  const int legA = PythagoreanRows[1][p2], legB = PythagoreanRows[2][p2];
  switch (p7) {
    case 1:
      for (int j = 1; j <= 3; ++j) a[j] = PythagoreanQuadruples[j][p1];
      break;
    case 2: a[1] = legA, a[2] = legB; break;
    case 3: a[1] = p1; break;
    case 4: a[2] = p1; break;
    default: a[1] = legA, a[3] = legB; break;
  }

  IntVector3 yz;
  CrossVec3(s.y, s.z, yz);
  // With p1 = 5, p7 = 3, p3 = p4 = 0 and p5 = 1: x = y = (1, 1, 1), z = (2, 1, 1), y × z = (0, 1,
  // -1), so the answer (5, 0, 0) needs c = (4, -2, 0).
  for (int j = 1; j <= 3; ++j) s.c[j] = a[j] - (s.x[j] + yz[j]);
  return s;
}

void Kinematics30Head() {
  VariantBoxWidth = 180;
  TexWriteAns("\\tabcolsep=4pt");
  OpenAnswerTable(8);
  TexWriteLnAns(
      "\\No &\\mc{$\\varepsilon_{x}$}&\\mc{$\\varepsilon_{y}$}&\\mc{$\\varepsilon_{z}$}"
      "&\\mc{$\\varepsilon$}\\\\\\hline");
  // The axes coincide at t = 0, so components of both velocities can be added and crossed without
  // a rotation, as the formula for c does.
  TexWriteLn(
      "{\\small Тело совершает сложное движение с относительной угловой скоростью "
      "$\\vec\\omega_r(t)$ и переносной $\\vec\\omega_e(t)$. Проекции $\\vec\\omega_e$ даны на "
      "неподвижные оси, проекции $\\vec\\omega_r$ --- на подвижные оси, вращающиеся с угловой "
      "скоростью $\\vec\\omega_e$ и совпадающие с неподвижными при $t=0$.  Найти абсолютное "
      "угловое ускорение "
      "тела при $t=0$ (рад/с$^2$). Угловые скорости даны в рад/с, время --- в "
      "секундах. \\vskip2mm}\\noindent ");
}

void Kinematics30Variant() {
  // The set's record of this variant holds the same values as the copies.
  const auto& record = VariantParamTable;
  const AngularAccelerationSum s = MakeAngularAccelerationSum(
      VariantParam1, VariantParam2, record[VariantIndex][3], record[VariantIndex][4],
      record[VariantIndex][5], VariantParam7);

  TexWrite("$\\vec\\omega_e=(");
  for (int j = 1; j <= 3; ++j) {
    if (j > 1) TexWrite(",");
    WriteLeadingTerm(s.x[j], kFunctionText[s.function[j]]);
    // With a zero coefficient the constant opens the component, so it is written as a plain number
    // instead of a signed continuation.
    if (s.x[j] == 0) {
      TexNum(s.y[j]);
    } else {
      WriteSignedNumLn(s.y[j]);
    }
  }
  TexWrite(")$,\\\\[3pt] $\\vec\\omega_r=(");
  for (int j = 1; j <= 3; ++j) {
    if (j > 1) TexWrite(",");
    WriteLeadingTerm(s.c[j], "t");
    if (s.c[j] == 0) {
      TexNum(s.z[j]);
    } else {
      WriteSignedNumLn(s.z[j]);
    }
  }
  TexWrite(")$.");

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 3));
  for (int j = 1; j <= 3; ++j) TexWriteAns("&" + Str(s.answer[j], 8));
  TexWriteAns("&" + Str(LengthVec3(s.answer), 8, 0));
}
