// Spherical motion: the kinetic moment about the fixed point at t = 0
// ("Динамика" tab, problem 18).
#include "problems/dynamics/spherical_kinetic_moment.h"

#include <cmath>
#include <numbers>
#include <string>

#include "problems/dynamics/euler_equations.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Kind 1 (three rows): v a w J_x J_y J_z.
const int kKind1Rows[3][6] = {{1, 1, 2, 1, 1, 1}, {4, 1, 2, 3, 2, 2}, {5, 4, 4, 2, 5, 5}};
// Kinds 2 and 3: v a w J_x J_y J_z.
const int kKind23Rows[2][15][6] = {
    {{1, 3, 4, 3, 2, 3}, {1, 5, 2, 3, 4, 5}, {1, 5, 2, 4, 2, 4}, {2, 1, 2, 4, 3, 4},
     {2, 1, 2, 5, 3, 4}, {2, 4, 1, 5, 4, 5}, {2, 4, 3, 3, 4, 2}, {2, 4, 4, 2, 2, 1},
     {2, 4, 4, 4, 4, 1}, {3, 1, 2, 2, 2, 1}, {3, 1, 2, 3, 2, 4}, {3, 1, 2, 4, 4, 3},
     {3, 1, 2, 5, 4, 3}, {3, 2, 2, 3, 4, 2}, {3, 2, 4, 2, 1, 2}},
    {{2, 2, 2, 3, 2, 4}, {2, 2, 2, 4, 2, 3}, {2, 2, 2, 5, 2, 4}, {2, 3, 4, 3, 2, 4},
     {2, 3, 4, 4, 2, 3}, {2, 3, 4, 5, 2, 4}, {3, 3, 3, 3, 2, 4}, {3, 3, 3, 4, 2, 3},
     {3, 3, 3, 5, 2, 4}, {4, 3, 2, 3, 2, 4}, {4, 3, 2, 4, 2, 3}, {4, 3, 2, 5, 2, 4},
     {4, 4, 4, 3, 2, 4}, {4, 4, 4, 4, 2, 3}, {4, 4, 4, 5, 2, 4}},
};
// Kind 4: v w J_x J_y J_z; kind 5: v a J_xy J_y J_z; kind 6: v w J_xy J_xz J_yz.
const int kKind456Rows[3][15][5] = {
    {{1, 2, 2, 4, 5}, {1, 2, 2, 6, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 6, 5}, {1, 2, 3, 7, 5},
     {1, 2, 4, 3, 2}, {1, 2, 4, 5, 2}, {3, 2, 4, 5, 7}, {3, 2, 4, 6, 7}, {4, 2, 2, 1, 2},
     {4, 2, 2, 3, 2}, {4, 2, 3, 4, 2}, {6, 2, 4, 1, 4}, {6, 2, 4, 2, 4}, {6, 2, 4, 3, 4}},
    {{2, 2, 1, 2, 4}, {2, 2, 1, 4, 2}, {2, 3, 1, 2, 4}, {2, 4, -4, 4, 2}, {2, 4, -1, 4, 2},
     {2, 4, 2, 4, 2}, {2, 4, 5, 4, 2}, {2, 5, 1, 2, 4}, {2, 6, -1, 2, 4}, {3, 2, 1, 4, 2},
     {3, 2, 2, 4, 2}, {3, 3, 1, 2, 4}, {3, 3, 1, 4, 2}, {3, 4, -2, 4, 2}, {3, 6, -4, 4, 2}},
    {{2, 2, -2, -3, -2}, {2, 2, -2, 1, -2}, {2, 2, 2, -1, -2}, {2, 2, 2, 3, -2},
     {3, 3, -3, -1, -1}, {3, 3, -3, 3, -3}, {3, 3, -2, -2, -3}, {3, 3, -2, -2, 3},
     {3, 3, -1, 1, -3}, {3, 3, -1, 1, 3}, {3, 3, 1, -1, -3}, {3, 3, 1, -1, 3},
     {3, 3, 2, 2, -3}, {3, 3, 2, 2, 3}, {3, 3, 3, -3, -3}},
};

// Holds the state at t = 0: angles in radians and the constant rates of the linear angle laws. The
// initial ψ is not kept, since turning the whole body about the fixed axis changes neither the
// body-axis rates nor the modulus of K.
struct KineticMomentData {
  double phi0 = 0, theta0 = 0, phiRate = 0, psiRate = 0, thetaRate = 0;
  // Products of inertia are stored with the sign they are printed with; the minus of the inertia
  // tensor is applied later, in Dynamics18Variant.
  int jx = 0, jy = 0, jz = 0, jxy = 0, jxz = 0, jyz = 0;
};

// Loads the row of the kind and writes the three angle laws.
KineticMomentData LoadAndWriteLaws(int kind) {
  const double pi = std::numbers::pi;
  KineticMomentData d;
  if (kind <= 3) {
    // Row choices count from 1 and are not range-checked: VariantParam7 must be 1..3 for kind 1,
    // VariantParam2 must be 1..15 for the other kinds.
    const int* r = kind == 1 ? kKind1Rows[VariantParam7 - 1] : kKind23Rows[kind - 2][VariantParam2 - 1];
    const int v = r[0], a = r[1], w = r[2];
    d.jx = r[3], d.jy = r[4], d.jz = r[5];
    // The middle column is the rate of θ and the third that of ψ, so the row {1, 4, 2, ...} would
    // mean φ' = 1, θ' = 4, ψ' = 2.
    d.phiRate = v, d.psiRate = w, d.thetaRate = a;
    if (kind == 3) {
      // These constants repeat the ones in the printed laws below; change both together, or the
      // answer no longer fits the statement.
      d.phi0 = -pi / 2, d.theta0 = 0, d.jxy = 2, d.jxz = -1, d.jyz = 1;
      WriteCoefTerm("$\\varphi=", "t-\\pi/2$, \\ ", v);
      WriteCoefTerm("$\\psi=", "t$, \\ ", w);
      WriteCoefTerm("$\\theta=", "t$, \\\\ ", a);
    } else {
      // Kinds 1 and 2 share their laws and differ in J_xy, 1 against 0; J_xz keeps its default 0
      // in both.
      d.phi0 = pi / 6, d.theta0 = pi / 3, d.jxy = kind == 1 ? 1 : 0, d.jyz = 1;
      WriteCoefTerm("$\\varphi=", "t+\\pi/6$, \\ ", v);
      WriteCoefTerm("$\\psi=", "t$, \\ ", w);
      WriteCoefTerm("$\\theta=", "t+\\pi/3$, \\\\ ", a);
    }
    return d;
  }
  // Only kinds 4 to 6 may get here, because kind - 4 is the table index.
  const int* r = kKind456Rows[kind - 4][VariantParam2 - 1];
  if (kind == 4) {
    // θ falls at a fixed rate, so -3 stands here and literally in the law written below. The -π/3
    // of ψ is printed only.
    d.phi0 = -pi / 6, d.theta0 = pi / 3, d.phiRate = r[0], d.psiRate = r[1], d.thetaRate = -3;
    d.jx = r[2], d.jy = r[3], d.jz = r[4], d.jxy = 2;
    WriteCoefTerm("$\\varphi=", "t-\\pi/6$, \\ ", r[0]);
    TexTextNumLn("$\\psi=", "t-\\pi/3$, \\ ", r[1]);
    TexWrite("$\\theta=-3t+\\pi/3$, \\\\ ");
  } else if (kind == 5) {
    // ψ is constant in this kind, so psiRate stays 0. The third column is J_xy, ahead of J_y and
    // J_z, and J_x is fixed at 3.
    d.phi0 = pi / 2, d.theta0 = pi / 2, d.phiRate = r[0], d.thetaRate = r[1];
    d.jx = 3, d.jxy = r[2], d.jy = r[3], d.jz = r[4], d.jxz = 1, d.jyz = -2;
    WriteCoefTerm("$\\varphi=", "t+\\pi/2$, \\ ", r[0]);
    TexWrite("$\\psi=\\pi/6$, \\ ");
    WriteCoefTerm("$\\theta=", "t+\\pi/2$, \\\\ ", r[1]);
  } else {
    // The axial moments are the same for the whole kind; its rows vary two rates and the three
    // products of inertia.
    d.phi0 = pi / 2, d.theta0 = 0, d.phiRate = r[0], d.psiRate = r[1], d.thetaRate = 2;
    d.jx = 3, d.jy = 3, d.jz = 5, d.jxy = r[2], d.jxz = r[3], d.jyz = r[4];
    WriteCoefTerm("$\\varphi=", "t+\\pi/2$, \\ ", r[0]);
    TexTextNumLn("$\\psi=", "t+\\pi/3$, \\ ", r[1]);
    TexTextNumLn("$\\theta=", "t$, \\\\ ", 2);
  }
  return d;
}

}  // namespace

void Dynamics18Head() {
  VariantBoxWidth = 180;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(12);
  // The column order must match the row built in Dynamics18Variant: number, three rates, three
  // components of K, then its modulus.
  TexWriteLnAns(
      "\\No\\ru &\\mc{$\\omega_x$}&\\mc{$\\omega_y$}&\\mc{$\\omega_z$}&\\mc{$K_x$}&\\mc{$K_y$}"
      "&\\mc{$K_z$}&\\mc{$K_0$} \\\\\\hline");
  // The unit stays out of math mode, whose fonts have no Cyrillic letters.
  TexWriteLn(
      "{\\small Движение твердого тела, закрепленного шарнирно в начале координат, задано углами "
      "Эйлера.  Найти модуль кинетического момента тела при $t=0$ (в кг$\\cdot$м$^2$/\\mbox{с}).  Заданы моменты инерции тела "
      "(кг$\\cdot$м$^2$).\\vskip2mm}\\noindent ");
  // The mechanics book, when the teacher named one.
  if (*TextbookAText()) {
    // The page is optional: "300" gives ", с. 300." after the book, an empty one adds nothing.
    const std::string& page = CurrentTextbooks().pageA;
    TexWriteLn(std::string("\\par\\noindent {\\small Литература. ") + TextbookAText() +
               (page.empty() ? "" : ", с. " + page + ".") + "}");
  }
}

void Dynamics18Variant() {
  // Loading also prints the angle laws, so this call has to come before the inertia data are
  // written.
  const KineticMomentData d = LoadAndWriteLaws(VariantParam1);
  // The laws are linear in t, so at t = 0 the angles are their constant terms and the rates are
  // the coefficients.
  const BodyRates om = EulerBodyRates(d.phi0, d.theta0, d.phiRate, d.psiRate, d.thetaRate);
  // K = Jω with a symmetric tensor whose off-diagonal terms are negative. With kind 6's first row,
  // body rates (0, -2, 4) would give K = (8, 2, 16) and a modulus of 18.
  const double kx = d.jx * om.x - d.jxy * om.y - d.jxz * om.z;
  const double ky = -d.jxy * om.x + d.jy * om.y - d.jyz * om.z;
  const double kz = -d.jxz * om.x - d.jyz * om.y + d.jz * om.z;
  std::string line = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (double x : {om.x, om.y, om.z, kx, ky, kz, Hypot3(kx, ky, kz)}) line += "&" + Str(x, 8, 3);
  TexWriteAns(line);

  // Equal moments are merged in print. Only J_y = J_z is looked for as a pair, so 3, 3, 5 of kind
  // 6 is written out in full.
  if (d.jx == d.jy && d.jy == d.jz) {
    TexTextNumLn("$J_x=J_y=J_z=", "$,\\\\", d.jz);
  } else if (d.jy == d.jz) {
    TexTextNum2Ln("$J_x=", "$, $J_y=J_z=", "$,\\\\", d.jx, d.jz);
  } else {
    TexTextNum3Ln("$J_x=", "$, $J_y=", "$, $J_z=", "$,\\\\ ", d.jx, d.jy, d.jz);
  }
  // Zero products are printed too, as for J_xy and J_xz of kind 2, so the reader gets the complete
  // tensor.
  TexTextNum3Ln("$J_{xy}=", "$, $J_{xz}=", "$, $J_{yz}=", "$.\\vskip7pt ", d.jxy, d.jxz, d.jyz);
}
