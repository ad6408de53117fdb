// Spherical motion, Euler's dynamic equations: the resultant moment at t = 0
// ("Динамика" tab, problem 17).
#include "problems/dynamics/euler_equations.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Per kind of angle laws, 15 rows of the rates v (φ), a (θ), w (ψ) and the
// principal moments J_x, J_y, J_z.
const int kEulerRateTable17[3][15][6] = {
    {{1, 1, 2, 5, 1, 5}, {1, 2, 4, 2, 4, 5}, {1, 2, 4, 2, 5, 4}, {1, 2, 4, 2, 6, 5},
     {1, 2, 4, 4, 5, 2}, {2, 2, 4, 3, 4, 3}, {2, 2, 4, 5, 1, 5}, {2, 2, 4, 5, 4, 3},
     {2, 2, 4, 5, 4, 5}, {2, 2, 4, 5, 6, 2}, {2, 2, 4, 5, 6, 4}, {2, 3, 2, 5, 3, 5},
     {2, 5, 2, 4, 2, 3}, {3, 1, 2, 2, 4, 5}, {3, 2, 4, 2, 1, 2}},
    {{1, 1, 2, 5, 1, 5}, {1, 1, 4, 5, 3, 4}, {1, 2, 4, 4, 2, 5}, {2, 1, 4, 2, 4, 4},
     {2, 1, 4, 3, 5, 4}, {2, 1, 4, 6, 4, 4}, {2, 3, 4, 3, 5, 4}, {2, 4, 2, 3, 5, 4},
     {3, 1, 2, 5, 3, 5}, {3, 3, 4, 3, 5, 4}, {3, 3, 4, 4, 2, 4}, {3, 4, 4, 5, 1, 5},
     {4, 2, 4, 5, 1, 5}, {4, 3, 2, 3, 5, 5}, {4, 4, 2, 3, 5, 4}},
    {{2, 2, 3, 2, 1, 2}, {2, 2, 3, 4, 2, 4}, {2, 4, 2, 3, 1, 3}, {2, 4, 2, 4, 3, 2},
     {2, 4, 2, 4, 5, 2}, {2, 4, 2, 5, 3, 4}, {2, 4, 4, 1, 3, 3}, {2, 4, 4, 2, 4, 3},
     {2, 4, 4, 3, 2, 2}, {2, 4, 4, 3, 5, 4}, {2, 4, 4, 4, 2, 3}, {2, 4, 4, 5, 3, 3},
     {2, 4, 4, 5, 3, 4}, {3, 2, 3, 5, 2, 4}, {3, 2, 4, 1, 5, 5}},
};

// The leading & opens a new column, so a row is built by appending cells to its variant number.
std::string Cell(double v) { return "&" + Str(v, 8, 3); }

}  // namespace

// The rates come in the order φ, ψ, θ, while the rows of the table hold φ, θ, ψ. Since each
// argument is a double, a swapped pair would compile silently.
BodyRates EulerBodyRates(double phi, double theta, double phiRate, double psiRate,
                         double thetaRate) {
  // The ψ rate is resolved through θ and then φ, the θ rate lies in the body's xy plane, and the φ
  // rate is wholly along z.
  return {psiRate * std::sin(theta) * std::sin(phi) + thetaRate * std::cos(phi),
          psiRate * std::sin(theta) * std::cos(phi) - thetaRate * std::sin(phi),
          psiRate * std::cos(theta) + phiRate};
}

void Dynamics17Head() {
  VariantBoxWidth = 180;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(12);
  // The order of these columns must match the cells that Dynamics17Variant appends: three rates,
  // three moments, then the modulus.
  TexWriteLnAns(
      "\\No\\ru &\\mc{$\\omega_x$}&\\mc{$\\omega_y$}&\\mc{$\\omega_z$}&\\mc{$M_x$}&\\mc{$M_y$}"
      "&\\mc{$M_z$}&\\mc{$M_0$} \\\\\\hline");
  // The unit stays out of math mode, whose fonts have no Cyrillic letters.
  TexWriteLn(
      "{\\small Движение твердого тела, закрепленного шарнирно в начале координат, задано углами "
      "Эйлера.  Найти модуль главного момента, приложенного к телу, при $t=0$ (в Н$\\cdot$м).  Заданы главные "
      "моменты инерции тела (кг$\\cdot$м$^2$).\\vskip2mm}\\noindent ");
  // The mechanics book, when the teacher named one.
  if (*TextbookAText()) {
    // An empty page drops the page reference together with its closing full stop.
    const std::string& page = CurrentTextbooks().pageA;
    TexWriteLn(std::string("\\par\\noindent {\\small Литература. ") + TextbookAText() +
               (page.empty() ? "" : ", с. " + page + ".") + "}");
  }
}

void Dynamics17Variant() {
  const int kind = VariantParam1;
  // Both parameters count from 1: the kind must be 1 to 3 and the row 1 to 15, as neither is
  // checked before indexing.
  const int* row = kEulerRateTable17[kind - 1][VariantParam2 - 1];
  const int v = row[0], a = row[1], w = row[2];
  const double jx = row[3], jy = row[4], jz = row[5];
  const double pi = std::numbers::pi, r3 = std::sqrt(3.0);

  double phi0 = 0, theta0 = 0, phiRate = 0, psiRate = 0, thetaRate = 0;
  // Time derivatives of the body rates at t = 0, worked out by hand for each kind. A change to an
  // angle law must be made in its start values, its derivatives and its printed text alike.
  double ex = 0, ey = 0, ez = 0;
  if (kind == 1) {
    phi0 = pi / 6, theta0 = pi / 3, phiRate = v, psiRate = w, thetaRate = a;
    ex = 0.25 * (a * w) + 0.75 * (v * w) - 0.5 * (a * v);
    ey = -(r3 / 4) * (v * w + 2 * a * v - a * w);
    ez = -(r3 / 2) * (a * w);
  } else if (kind == 2) {
    // φ = vt² + π/4 has zero rate at t = 0, so v enters only through the second derivative 2v, in
    // ez.
    phi0 = pi / 4, theta0 = pi / 6, phiRate = 0, psiRate = w, thetaRate = a;
    ex = ey = (std::sqrt(6.0) / 4) * (a * w);
    ez = 2 * v - 0.5 * (a * w);
  } else {
    // Here ψ = wt² starts at rest and contributes 2w through its second derivative; ez vanishes
    // because cos θ and the ψ rate are both zero.
    phi0 = pi / 3, theta0 = pi / 2, phiRate = v, psiRate = 0, thetaRate = a;
    ex = -(r3 / 2) * (a * v - 2 * w);
    ey = w - 0.5 * (a * v);
    ez = 0;
  }

  // The rates of kind 3 are all at least 2, whereas the other kinds also have coefficients of 1.
  if (kind == 3) {
    TexTextNumLn("$\\varphi=", "t+\\pi/3$, \\ ", v);
    TexTextNumLn("$\\psi=", "t^2$, \\ ", w);
    TexTextNumLn("$\\theta=", "t+\\pi/2$, \\\\ ", a);
  } else {
    WriteCoefTerm("$\\varphi=", kind == 1 ? "t+\\pi/6$, \\ " : "t^2+\\pi/4$, \\ ", v);
    WriteCoefTerm("$\\psi=", "t$, \\ ", w);
    WriteCoefTerm("$\\theta=", kind == 1 ? "t+\\pi/3$, \\\\ " : "t+\\pi/6$, \\\\ ", a);
  }
  TexTextNum3Ln("$J_x=", "$, $J_y=", "$, $J_z=", "$.\\vskip7pt", jx, jy, jz);

  const BodyRates om = EulerBodyRates(phi0, theta0, phiRate, psiRate, thetaRate);
  // Euler's equations in the principal axes. Kind 3, row 1 (v = 2, a = 2, w = 3, J = 2, 1, 2)
  // gives ω = (1, −1.732, 2) and derivatives (1.732, 1, 0), hence M = (0, 1, 1.732) and modulus 2.
  const double mx = jx * ex + (jz - jy) * om.y * om.z;
  const double my = jy * ey + (jx - jz) * om.z * om.x;
  const double mz = jz * ez + (jy - jx) * om.x * om.y;
  // Index 1 gets FirstVariantNo itself: a first number of 5 and index 3 give 7.
  std::string line = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (double x : {om.x, om.y, om.z, mx, my, mz, Hypot3(mx, my, mz)}) line += Cell(x);
  TexWriteAns(line);
}
