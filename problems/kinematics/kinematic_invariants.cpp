// Problem 29 of the "Кинематика" tab: the invariants of a rigid body's motion
// from the velocities of three of its points.
#include "problems/kinematics/kinematic_invariants.h"

#include <cmath>
#include <string>

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

void Cross(const int (&a)[3], const int (&b)[3], int (&c)[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

bool SamePoint(const int (&a)[3], const int (&b)[3]) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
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
  for (int c = 0; c < 3; ++c) s.omega[c] = sign(c) * PythagoreanQuadruples[c + 1][j];
  s.omegaLength = static_cast<int>(std::lround(std::sqrt(
      double(s.omega[0] * s.omega[0] + s.omega[1] * s.omega[1] + s.omega[2] * s.omega[2]))));

  // Point k (A = 1, B = 2, C = 3), coordinate c (x = 1, y = 2, z = 3).
  for (int k = 1; k <= 3; ++k) {
    for (int c = 1; c <= 3; ++c) {
      s.point[k - 1][c - 1] =
          (1 - 2 * bit(k + c - 1, k)) * bit(k + 2, c) + bit(k - 1, c) + 1 - bit(0, c);
    }
  }
  int(&a)[3] = s.point[0];
  int(&b)[3] = s.point[1];
  int(&c)[3] = s.point[2];
  if (SamePoint(a, b)) a[0] -= 3;
  if (SamePoint(a, c)) c[1] += 4;
  if (SamePoint(b, c)) b[0] += 5;

  int rB[3], rC[3], normal[3];
  for (int k = 0; k < 3; ++k) rB[k] = b[k] - a[k], rC[k] = c[k] - a[k];
  Cross(rB, rC, normal);
  if (normal[0] == 0 && normal[1] == 0 && normal[2] == 0) {
    // Three points in line leave ω along the line free. C steps off the line
    // across it, which also keeps it apart from A and B.
    if (rB[0] == 0 && rB[1] == 0) {
      ++c[0];
      ++rC[0];
    } else {
      ++c[2];
      ++rC[2];
    }
  }

  int* vA = s.velocity[0];
  vA[0] = sign(3) * p5;
  vA[1] = sign(4) * p6;
  vA[2] = sign(5) * p7;
  int turnB[3], turnC[3];
  Cross(s.omega, rB, turnB);
  Cross(s.omega, rC, turnC);
  for (int k = 0; k < 3; ++k) {
    s.velocity[1][k] = vA[k] + turnB[k];
    s.velocity[2][k] = vA[k] + turnC[k];
  }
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
      "{\\small В некоторый момент времени известны скорости трех точек тела, движущегося в "
      "пространстве. Заданы координаты этих точек. Найти кинематические инварианты движения. "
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
    TexTextNumLn("", ",", s.point[k][0]);
    TexTextNumLn("", ",", s.point[k][1]);
    TexTextNumLn("", ")$,", s.point[k][2]);
  }
  TexWrite("\\\\");
  for (int k = 0; k < 3; ++k) {
    TexWrite(std::string("$\\vec v_") + names[k] + "=(");
    TexTextNumLn("", ", ", s.velocity[k][0]);
    TexTextNumLn("", ", ", s.velocity[k][1]);
    TexTextNumLn("", k < 2 ? ")$,\\\\[2pt] " : ")$.", s.velocity[k][2]);
  }

  const int* w = s.omega;
  const int* vA = s.velocity[0];
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  for (int k = 0; k < 3; ++k) TexTextNumAns("", "&", w[k]);
  TexTextNumAns("", "&", s.omegaLength);
  TexTextNumAns("", "", w[0] * vA[0] + w[1] * vA[1] + w[2] * vA[2]);
}
