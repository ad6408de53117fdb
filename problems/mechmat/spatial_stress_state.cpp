// Three-dimensional stress state ("Механика материалов" tab, problem 11).
#include "problems/mechmat/spatial_stress_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/boxkit.h"
#include "figures/figstate.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Turns six variant parameters into a stress tensor, draws it as arrows on a cube and writes the
// key with invariants, principal stresses, principal shears and the octahedral stress.
// SolveStressState takes the invariants from whole numbers and the principal stresses from Jacobi
// rotations; the shears and the octahedral stress follow from those. The arrows are placed at
// points 9, 10 and 11, shared state that MechMat11Head fills, so the head has to run before any
// variant.
double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

/// Eigenvalues of the symmetric tensor by Jacobi rotations, largest first.
/// The cubic's Newton root is not used: its derivative can vanish at the
/// start point and the remaining quadratic's discriminant can dip below 0;
/// the rotations stay exact to rounding also for coinciding values.
std::array<double, 3> PrincipalStresses(const StressComponents& s) {
  double a[3][3] = {{double(s.sx), double(s.txy), double(s.tzx)},
                    {double(s.txy), double(s.sy), double(s.tyz)},
                    {double(s.tzx), double(s.tyz), double(s.sz)}};
  // Jacobi sweeps converge quadratically, so 50 is only a cap; the loop ends earlier once the
  // off-diagonal squares sum to exactly 0.
  for (int sweep = 0; sweep < 50; ++sweep) {
    const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    if (off == 0) break;
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        // Nothing to remove, and theta would divide by zero.
        if (a[p][q] == 0) continue;
        // The rotation in the (p, q) plane that zeroes a[p][q].
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        // The smaller root of t² + 2·theta·t - 1 = 0, which keeps the rotation within 45° and
        // avoids cancellation. Pure shear txy = 10 gives theta = 0, t = 1 and the diagonal values
        // -10 and 10.
        const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), sn = t * c;
        // Columns first, then rows of that result: only both together keep the matrix symmetric
        // and its eigenvalues unchanged. The old pair is copied because the first assignment
        // overwrites one of them.
        for (int k = 0; k < 3; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - sn * akq;
          a[k][q] = sn * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - sn * aqk;
          a[q][k] = sn * apk + c * aqk;
        }
        // Clears the rounding residue, so that the test for exact zero can succeed.
        a[p][q] = a[q][p] = 0;
      }
    }
  }
  std::array<double, 3> sigma{a[0][0], a[1][1], a[2][2]};
  std::sort(sigma.begin(), sigma.end(), [](double x, double y) { return x > y; });
  return sigma;
}

/// An arrow of a normal stress: away from the face when positive, towards it
/// when negative, none when zero.
void NormalArrows(const StressComponents& s) {
  if (s.sy > 0) DrawVector(1, 0, X(9), Y(9), 25);
  // Starts 25 units off the face so that the arrow ends on it. The sign is shown by the direction,
  // hence the absolute value in the label.
  if (s.sy < 0) DrawVector(-1, 0, X(9) + 25, Y(9), 25);
  PutNonZeroNumberLn(X(9) + 26, Y(9) + 3, std::abs(s.sy));
  if (s.sz > 0) DrawVector(0, 1, X(11), Y(11), 25);
  if (s.sz < 0) DrawVector(0, -1, X(11), Y(11) + 20, 20);
  PutNonZeroNumberLn(X(11) + 2, Y(11) + 23, std::abs(s.sz));
  if (s.sx > 0) DrawVector(-1, -1, X(10), Y(10), 20);
  if (s.sx < 0) DrawVector(1, 1, X(10) - 20, Y(10) - 20, 20);
  PutNonZeroNumberLn(X(10) - 13, Y(10) - 21, std::abs(s.sx));
}

void ShearArrows(const StressComponents& s) {
  // Shear stresses act in equal pairs on two perpendicular faces, so each component gets two
  // arrows. Each starts half its length before the face's midpoint and is thus centred there: from
  // -12, 24 long.
  if (s.txy > 0) {
    DrawVector(1, 0, X(10) - 12, Y(10), 24);
    DrawVector(-1, -1, X(9) + 9, Y(9) + 9, 18);
  } else if (s.txy < 0) {
    DrawVector(-1, 0, X(10) + 12, Y(10), 24);
    DrawVector(1, 1, X(9) - 9, Y(9) - 9, 18);
  }
  if (s.tyz > 0) {
    DrawVector(1, 0, X(11) - 12, Y(11), 24);
    DrawVector(0, 1, X(9), Y(9) - 11, 22);
  } else if (s.tyz < 0) {
    DrawVector(-1, 0, X(11) + 12, Y(11), 24);
    DrawVector(0, -1, X(9), Y(9) + 11, 22);
  }
  if (s.tzx > 0) {
    DrawVector(-1, -1, X(11) + 12, Y(11) + 12, 24);
    DrawVector(0, 1, X(10), Y(10) - 11, 22);
  } else if (s.tzx < 0) {
    DrawVector(1, 1, X(11) - 12, Y(11) - 12, 24);
    DrawVector(0, -1, X(10), Y(10) + 11, 22);
  }
  // One number per pair, beside one of its two arrows and without a sign.
  PutNonZeroNumberLn(X(9) + 5, Y(9) + 12, std::abs(s.txy));
  PutNonZeroNumberLn(X(11) + 14, Y(11) - 3, std::abs(s.tyz));
  PutNonZeroNumberLn(X(10) + 2, Y(10) + 14, std::abs(s.tzx));
}

void StressStateAnswers(const StressComponents& s) {
  const StressStateSolution r = SolveStressState(s);
  TexTextNumLnAns(" ", "", FirstVariantNo + VariantIndex - 1);
  TexWriteLnAns("&$" + Str(r.j1, 7) + "$ & $" + Str(r.j2, 7) + "$ & $" + Str(r.j3, 7) + " $ ");
  std::string row;
  for (double v : r.sigma) row += "&$" + Str(v, 7, 3) + "$";
  for (double v : r.tau) row += "&$" + Str(v, 8, 3) + "$";
  TexWriteLnAns(row + "&" + Str(r.tauOct, 9, 3));
}

}  // namespace

StressComponents StressComponentsFromParams() {
  // The values go in by position, so this order is tied to the order of the fields in
  // StressComponents. The offsets allow both signs: a parameter of 20 here gives 5.
  return {VariantParam2 - 15, VariantParam3 - 14, VariantParam4 - 15,
          VariantParam5 - 16, VariantParam6 - 16, VariantParam7 - 16};
}

StressStateSolution SolveStressState(const StressComponents& s) {
  const long x = s.sx, y = s.sy, z = s.sz, d = s.txy, e = s.tzx, f = s.tyz;
  StressStateSolution r;
  // The signs follow the equation in the statement, so J1 is minus the trace and J3 minus the
  // determinant. Normal stresses 10, 20, 30 without shear give -60, 1100 and -6000.
  r.j1 = -(x + y + z);
  r.j2 = x * y + y * z + z * x - d * d - e * e - f * f;
  r.j3 = -x * y * z - 2 * d * e * f + z * d * d + y * e * e + x * f * f;
  r.sigma = PrincipalStresses(s);
  // sigma is sorted from the largest down, so no shear is negative and the second is the greatest:
  // 30, 20, 10 give 5, 10, 5 and an octahedral stress of about 8.165.
  r.tau = {(r.sigma[1] - r.sigma[2]) / 2, (r.sigma[0] - r.sigma[2]) / 2,
           (r.sigma[0] - r.sigma[1]) / 2};
  r.tauOct = 2.0 / 3 *
             std::sqrt(r.tau[0] * r.tau[0] + r.tau[1] * r.tau[1] + r.tau[2] * r.tau[2]);
  return r;
}

void MechMat11Head() {
  VariantBoxWidth = 200;
  // The order matters: the box sizes go in before the cube's points are set, and the midpoints are
  // taken between those points.
  BoxDepth = 42, BoxWidth = 98, BoxHeight = 70;
  SetCubePoints();
  SetMidpoint(9, 3, 8);
  SetMidpoint(10, 1, 8);
  SetMidpoint(11, 1, 3);
  DefineCubeBox();
  TexWrite(
      R"( Напряжения на гранях даны в МПа. Найти главные нормальные и касательные напряжения )"
      R"(и вычислить октаэдрическое напряжение (в МПа). Инварианты $J_1$, $J_2$, $J_3$ --- коэффициенты уравнения )"
      R"($\sigma^3+J_1\sigma^2+J_2\sigma+J_3=0$ для главных напряжений. \\\noindent)");
  TexWriteAns(R"(\tabcolsep=2pt)");
  OpenAnswerTable(11);
  TexWriteAns(
      R"( & $J_1$ & $J_2$ & $J_3$ & $\sigma_1 $& $\sigma_2 $& $\sigma_3 $& $\tau_1 $& )"
      R"($\tau_2 $& $\tau_3 $ & $\tau_{okt}$\\\hline)");
}

void MechMat11Variant() {
  const StressComponents s = StressComponentsFromParams();
  BeginPicture(120, 130, -40, -14);
  PutBox("kubik", 0, 0);
  // The brace opened here is closed by the next write and the red one by the last, so the drawing
  // calls must stay between them.
  TexWrite(R"(\thicklines\Blue{)");
  NormalArrows(s);
  TexWrite(R"(}\Red{)");
  ShearArrows(s);
  TexWrite("}");
  EndPicture();
  StressStateAnswers(s);
}
