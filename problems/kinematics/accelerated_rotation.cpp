// Problem 22 of the "Кинематика" tab: speed and acceleration of a point of a
// body in uniformly accelerated rotation, vectors in whole numbers.
#include "problems/kinematics/accelerated_rotation.h"

#include "figures/intmatrix.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// ω = t·ε: the body started from rest.
IntVector3 AngularVelocity(const AcceleratedRotationData& d) {
  IntVector3 omega = d.eps;
  for (int k = 1; k <= 3; ++k) omega[k] *= d.t;
  return omega;
}

IntVector3 Velocity(const AcceleratedRotationData& d) {
  IntVector3 v;
  CrossVec3(AngularVelocity(d), d.r, v);
  return v;
}

}  // namespace

AcceleratedRotationData MakeAcceleratedRotation(int p1, int p2, int p3, int p4, int p5) {
  for (int p : {p1, p2, p3, p4, p5}) {
    if (p < 1 || p > 255) throw RunError("Параметры вращения вне границ");
  }
  AcceleratedRotationData d;
  // Trunc(P/4.01) + 1 and Trunc(P/3.01) + 1 are the ceilings of P/4 and P/3
  // for every byte value.
  d.eps[1] = (p1 + 3) / 4;
  d.eps[2] = (p2 + 2) / 3;
  d.eps[3] = (p3 + 2) / 3;
  d.r[1] = (p4 + 2) / 3;
  d.r[2] = (p5 + 2) / 3;
  d.r[3] = p1 % 3 + 1;
  d.t = p2 < 10 ? 2 : 3;
  // ε ∥ r leaves the point at rest. One change always suffices: ε₁ + 1 = λr₁
  // and ε₁ = λr₁ cannot both hold.
  while (Round(LengthVec3(Velocity(d))) == 0) {
    ++d.r[3];
    ++d.eps[1];
    d.retried = true;
  }
  return d;
}

void Kinematics22Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(4);
  TexWriteLn(
      "Тело равноускоренно вращается из состояния покоя с угловым ускорением "
      "$\\vec \\varepsilon$ (рад/с$^2$).");
  TexWriteLn(
      "Найти скорость (м/с) и ускорение (м/с$^2$) точки тела с радиус-вектором $\\vec r$ (м) "
      "через время $t$ после начала движения.\\\\");
  TexWriteLnAns("   & $v$ & $a$ ");
  EndAnswerRow();
}

void Kinematics22Variant() {
  const AcceleratedRotationData d = MakeAcceleratedRotation(
      VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);
  const IntVector3& eps = d.eps;
  const IntVector3& r = d.r;
  const IntVector3 omega = AngularVelocity(d), v = Velocity(d);
  IntVector3 tangential, normal, a;
  CrossVec3(eps, r, tangential);
  CrossVec3(omega, v, normal);
  AddVec3(tangential, normal, a);

  TexWrite("\\vskip1mm");
  TexTextNum3Ln("$\\vec \\varepsilon=\\{", ",", ",", "\\}$, ", eps[1], eps[2], eps[3]);
  TexTextNum3Ln("$\\vec r=\\{", ",", ",", "\\}$, \\ ", r[1], r[2], r[3]);
  TexTextNumLn("$t=", "$~с.", d.t);
  TexTextNum3Ans("", " & ", " & ", "", FirstVariantNo + VariantIndex - 1, LengthVec3(v),
                 LengthVec3(a));
}
