// Problem 29 of the "Кинематика" tab: the invariants of a rigid body's motion
// from the velocities of three of its points.
#include "problems/kinematics/kinematic_invariants.h"

#include <string>

#include "figures/intmatrix.h"

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

bool Same(const IntVector3& a, const IntVector3& b) {
  return a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

IntVector3 Difference(const IntVector3& a, const IntVector3& b) {
  IntVector3 d;
  for (int k = 1; k <= 3; ++k) d[k] = a[k] - b[k];
  return d;
}

}  // namespace

KinematicInvariants MakeKinematicInvariants(int p1, int p2, int p3, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 64 || p2 < 1 || p2 > 64 || p3 < 1 || p3 > 64 || p5 < 1 || p5 > 8 ||
      p6 < 1 || p6 > 8 || p7 < 1 || p7 > 5) {
    throw RunError("Параметры кинематических инвариантов вне границ");
  }
  BinaryDigits digits[3];
  const int params[3] = {p1, p2, p3};
  for (int k = 0; k < 3; ++k) ToBinaryDigits(static_cast<byte>(params[k]), digits[k]);
  // Digit i (the lowest is 0) of P1, P2 or P3.
  auto bit = [&](int i, int param) { return digits[param - 1][i + 1]; };
  auto sign = [&](int i) { return 1 - 2 * bit(i, 1); };

  KinematicInvariants s;
  const int j = p5 + p6 - 1;
  for (int c = 1; c <= 3; ++c) s.omega[c] = sign(c - 1) * PythagoreanQuadruples[c][j];
  s.omegaLength = static_cast<int>(Round(LengthVec3(s.omega)));

  // Point k (A = 1, B = 2, C = 3), coordinate c (x = 1, y = 2, z = 3).
  for (int k = 1; k <= 3; ++k) {
    for (int c = 1; c <= 3; ++c) {
      s.point[k - 1][c] =
          (1 - 2 * bit(k + c - 1, k)) * bit(k + 2, c) + bit(k - 1, c) + 1 - bit(0, c);
    }
  }
  IntVector3& a = s.point[0];
  IntVector3& b = s.point[1];
  IntVector3& c = s.point[2];
  if (Same(a, b)) a[1] -= 3;
  if (Same(a, c)) c[2] += 4;
  if (Same(b, c)) b[1] += 5;

  IntVector3 rB = Difference(b, a), rC = Difference(c, a), normal;
  CrossVec3(rB, rC, normal);
  if (LengthVec3(normal) == 0) {
    // Three points in line leave ω along the line free. C steps off the line
    // across it, which also keeps it apart from A and B.
    if (rB[1] == 0 && rB[2] == 0) {
      ++c[1];
    } else {
      ++c[3];
    }
    rC = Difference(c, a);
  }

  IntVector3& vA = s.velocity[0];
  vA[1] = sign(3) * p5;
  vA[2] = sign(4) * p6;
  vA[3] = sign(5) * p7;
  IntVector3 turnB, turnC;
  CrossVec3(s.omega, rB, turnB);
  CrossVec3(s.omega, rC, turnC);
  AddVec3(vA, turnB, s.velocity[1]);
  AddVec3(vA, turnC, s.velocity[2]);
  return s;
}

void Kinematics29Head() {
  VariantBoxWidth = 180;
  TexWriteAns("\\tabcolsep=4pt");
  OpenAnswerTable(8);
  TexWriteLnAns(
      "\\No &\\mc{$\\omega_{x}$}&\\mc{$\\omega_{y}$}&\\mc{$\\omega_{z}$}&\\mc{$\\omega$}"
      "&\\mc{$\\vec\\omega\\cdot \\vec v_A$} \\\\\\hline");
  TexWriteLn(
      "{\\small В некоторый момент времени известны скорости (м/с) трех точек тела, движущегося "
      "в пространстве. Заданы координаты этих точек (м). Найти кинематические инварианты "
      "движения: угловую скорость (рад/с) и произведение $\\vec\\omega\\cdot \\vec v_A$ "
      "(м/с$^2$). "
      "\\vskip2mm}\\noindent ");
}

void Kinematics29Variant() {
  // The set's record of this variant holds the same values as the copies.
  const auto& r = VariantParamTable;
  const int v = VariantIndex;
  const KinematicInvariants s =
      MakeKinematicInvariants(r[v][1], r[v][2], r[v][3], r[v][5], r[v][6], r[v][7]);

  const char* names[3] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) {
    TexWrite(std::string("$") + names[k] + "(");
    TexTextNumLn("", ",", s.point[k][1]);
    TexTextNumLn("", ",", s.point[k][2]);
    TexTextNumLn("", ")$,", s.point[k][3]);
  }
  TexWrite("\\\\");
  for (int k = 0; k < 3; ++k) {
    TexWrite(std::string("$\\vec v_") + names[k] + "=(");
    TexTextNumLn("", ", ", s.velocity[k][1]);
    TexTextNumLn("", ", ", s.velocity[k][2]);
    TexTextNumLn("", k < 2 ? ")$,\\\\[2pt] " : ")$.", s.velocity[k][3]);
  }

  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  for (int k = 1; k <= 3; ++k) TexTextNumAns("", "&", s.omega[k]);
  TexTextNumAns("", "&", s.omegaLength);
  TexTextNumAns("", "", DotVec3(s.omega, s.velocity[0]));
}
