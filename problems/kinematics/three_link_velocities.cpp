// Problem 17 of the "Кинематика" tab: speeds of the points of a three-link
// mechanism, its angular velocities whole numbers by construction.
#include "problems/kinematics/three_link_velocities.h"

#include <cmath>
#include <numbers>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "problems/kinematics/label_placer.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds one exercise on a planar chain O-A-B-C-D by choosing whole lengths first and deriving the
// angular velocities from them. Kinematics17Variant gets the data from MakeThreeLinkData, lays out
// the points in metres, mirrors them if asked and passes them to DrawThreeLinkFigure; the texts
// and the answer row then use the data, not the points. Both sides share PointX, PointY and
// MirrorSignX, so these must be set before drawing. Points 6 and 7 are not joints: they mark the
// extent of the figure.
constexpr int O = 1, B = 2, C = 3, D = 4, A = 5, kRight = 6, kLeft = 7;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

void DrawThreeLinkFigure(int scheme, const ThreeLinkData& d) {
  const int m = MirrorSignX;
  const double pi = std::numbers::pi;
  const double beta0 = std::atan2(static_cast<double>(d.nb), d.mb);
  // p is zero for the rolling cylinder, hence the guard; the angle is drawn only in scheme 1.
  const double alpha0 = d.p != 0 ? std::atan(static_cast<double>(d.q) / d.p) : 0;
  const double alphaFrom = m > 0 ? 0 : pi - alpha0, alphaTo = m > 0 ? alpha0 : pi;
  // Seen from C, the bar BC rises to the left, so the arc ends at pi; mirrored, it starts at 0.
  // With mb = 3 and nb = 4, beta0 is about 53 degrees and the arc runs from 127 to 180.
  const double betaFrom = m > 0 ? pi - beta0 : 0, betaTo = m > 0 ? pi : beta0;
  PictureWidth = 160;
  PictureHeight = 93;
  FitPointsToPicture(7, 0);
  BeginPicture(140, 120, -15, -10);
  SetLineWidth(10);
  DrawTwoBarsFrom(O, A, B);
  const double qs = d.q * DimScale, ss = d.s * DimScale;
  switch (scheme) {
    case 1:
      DrawBarChain3(B, C, D);
      PutFixedHingeAtPoint(D);
      break;
    case 2:
      DrawBarBetweenHinges(B, C);
      // D is the contact with the ground and C the top of the cylinder, so q is the diameter and
      // the centre lies q/2 above D, at the height of kLeft.
      DrawDoubleCircle(static_cast<byte>(Round(qs)), 2, X(D), Y(kLeft));
      SetLineWidth(1);
      PutHatchUD(-1, X(D) - qs / 2, Y(D), qs);
      DrawDashedLine(11, X(kLeft) - 4 * m, Y(kLeft), X(kRight) + 4 * m, Y(kLeft));
      DrawDashedLine(11, X(D), Y(D) - 4, X(D), Y(D) + qs + 4);
      break;
    default:
      DrawBarBetweenHinges(B, C);
      DrawCircle(X(D), Y(D), static_cast<double>(Round(2 * ss)));
      SetLineWidth(1);
      PutFixedHingeAtPoint(D);
      DrawDashedLine(11, X(D) - ss - 4 * m, Y(D), X(D) + ss + 4 * m, Y(D));
      DrawDashedLine(11, X(D), Y(D) - ss - 4, X(D), Y(D) + ss + 4);
      break;
  }
  DrawJoint(B);
  DrawJoint(C);
  PutFixedHingeAtPoint(O);
  SetLineWidth(1);
  // The letters at their drawn offsets where those are free, else near
  // them: over a short AB or a short level OA two letters stood a letter's
  // width apart, or by the angle's value, and read as one word.
  LabelPlacer marks;
  // The angles' values first, by their arcs: the letters keep clear of them.
  if (scheme == 1) {
    // The arc shrinks as CD grows taller: q from 3 to 12 gives a radius from 18 down to 9, and the
    // base line reaches 3 further.
    marks.ArcWithText("$\\alpha$", 1, X(D), Y(D), alphaFrom, alphaTo, 21 - d.q);
    DrawLine(X(D) + 2 * m, Y(D), X(D) + (24 - d.q) * m, Y(D));
  }
  marks.ArcWithText("$\\beta$", 1, X(C), Y(C), betaFrom, betaTo, 12);
  DrawLine(X(C) - 2 * m, Y(C), X(C) - 16 * m, Y(C));
  marks.Label("$O$", O, -7 * m - 2, -2);
  marks.Label("$B$", B, -5 * m - 2, 2);
  marks.Label("$C$", C, 6 * m - 3, 2);
  if (scheme == 1) {
    marks.Label("$D$", D, -2 - 5 * m, 2);
  } else if (scheme == 2) {
    marks.Label("$D$", D, -2 - 5 * m, qs / 2 + 2);
  } else {
    // C stands on the circle about D, its letter toward D: D's letter goes
    // to the other side, so that a small circle does not bring them together.
    marks.Label("$D$", D, -2 + 5 * m, 2);
  }
  marks.Label("$A$", A, -5 * m - 2, 2);
  marks.Flush();
  EndPicture();
}

}  // namespace

ThreeLinkData MakeThreeLinkData(int p1, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 3 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 3 || p5 < 1 || p5 > 3 || p6 < 1 ||
      p6 > 255 || p7 < 1 || p7 > 255) {
    throw RunError("Механизм из трех звеньев: параметры вне границ");
  }
  BinaryDigits b6, b7;
  ToBinaryDigits(static_cast<byte>(p6), b6);
  ToBinaryDigits(static_cast<byte>(p7), b7);
  ThreeLinkData d;
  // The legs are 3 and 4 in either order, scaled by 1 or 2, so BC is 5 or 10 long.
  d.mb = b7[3] + 3;
  d.nb = 7 - d.mb;
  d.kb = b7[4] + 1;
  d.pb = d.mb * d.kb;
  d.qb = d.nb * d.kb;
  switch (p4) {
    case 1:
      d.p = d.mc = 5, d.q = d.nc = 12;
      break;
    case 2:
      d.p = d.mc = 12, d.q = d.nc = 5;
      break;
    default: {
      d.mc = b7[6] + 3;
      d.nc = 7 - d.mc;
      const int kc = b7[5] + 1;
      d.p = d.mc * kc;
      d.q = d.nc * kc;
      break;
    }
  }
  const int extra = b7[5] + b6[5] + b6[1] + b6[2];
  // Schemes 2 and 3 replace p and q but leave mc and nc from the switch above, which only the
  // scheme 1 text reads.
  if (p1 == 2) {
    d.p = 0;
    d.q = extra + 3;
  } else if (p1 == 3) {
    d.s = extra + 2;
    d.p = -d.s;
    d.q = 0;
  }
  d.u = p3 + 1 + b7[1] + b6[1];
  d.w = b7[2] + 2 + b6[2];
  d.w2 = d.w * d.p - d.q * d.u;
  // Only scheme 1 can get zero here, since in the others exactly one of p and q is zero. Raising u
  // lowers w2 by q, so it cannot be zero again: p = 3, q = 4, u = 3, w = 4 gives 12 - 12 = 0, then
  // 12 - 16 = -4.
  if (d.w2 == 0) {  // BC would stand still: B moves one unit to the right
    ++d.u;
    d.w2 = d.w * d.p - d.q * d.u;
  }
  // D has no velocity, so w1 (u, w) + w2 (pb, -qb) - w3 (p, q) = 0, which these products satisfy
  // in both components. For u = w = 4, p = pb = 3, q = qb = 4 they are 24, -4 and 28; along x, 96
  // - 12 - 84 = 0. They must be computed after u is final.
  d.w1 = d.q * d.pb + d.qb * d.p;
  d.w3 = d.pb * d.w + d.qb * d.u;
  int omegas[3] = {d.w1, d.w2, d.w3};
  NormalizeIntVector(omegas);
  d.w1 = omegas[0], d.w2 = omegas[1], d.w3 = omegas[2];
  d.oa = p5 == 1 ? d.u : d.w;
  d.ab = p5 == 1 ? d.w : d.u;
  return d;
}

void Kinematics17Head() {
  VariantBoxWidth = 200;
  TexWriteAns("\\tabcolsep=4pt");
  OpenAnswerTable(8);
  TexWriteLnAns(
      "\\No &\\mc{$\\omega_{OA z}$}&\\mc{$\\omega_{BC z}$}&\\mc{$\\omega_{CD z}$}&\\mc{$v_A$}"
      "&\\mc{$v_B$}&\\mc{$v_C$} \\\\\\hline");
  TexWriteLn(
      "{\\small В указанном положении механизма задана угловая скорость одного из его звеньев "
      "(рад/с). Звенья, направление которых не указано, принимать вертикальными или "
      "горизонтальными. Радиус цилиндра $R$. Размеры даны в метрах. Найти угловые скорости "
      "звеньев и скорости точек  $A$, $B$ и $C$ (в м/с)."
      " Ось $z$ перпендикулярна плоскости рисунка и направлена к читателю.\\vskip2mm}\\noindent ");
  CiteTextbookA(158);
}

void Kinematics17Variant() {
  const int scheme = VariantParam1, p4 = VariantParam4;
  const ThreeLinkData d =
      MakeThreeLinkData(scheme, VariantParam3, p4, VariantParam5, VariantParam6, VariantParam7);
  ClearPoints(7);
  SetPoint(O, 0, 0);
  if (VariantParam5 == 1) {
    SetPoint(A, d.u, 0);
  } else {
    SetPoint(A, 0, d.w);
  }
  SetPoint(B, d.u, d.w);
  SetPoint(C, d.u + d.pb, d.w - d.qb);
  SetPoint(D, X(C) - d.p, Y(C) - d.q);
  SetPoint(kLeft, X(D) - d.q / 2.0, Y(D) + d.q / 2.0);
  if (scheme == 3) {
    SetPoint(kRight, X(D) + d.s, Y(D) - d.s);
  } else {
    SetPoint(kRight, X(D) + d.q / 2.0, 0);
  }
  MirrorSignX = 1;
  // A mirror image reverses all three angular velocities together, and the loop equation still
  // holds under a common change of sign. The given value and the answers therefore stay consistent
  // without touching d.
  if (VariantParam2 == 2) MirrorPointsX(7);
  DrawThreeLinkFigure(scheme, d);

  switch (p4) {
    case 1:
      TexTextNumLn("\\vskip2mm\\small  $\\omega_{OA_z}=", " $, ", d.w1);
      break;
    case 2:
      TexTextNumLn("\\vskip2mm\\small  $\\omega_{BC_z}=", " $, ", d.w2);
      break;
    default:
      TexTextNumLn("\\vskip2mm\\small  $\\omega_{DC_z}=", " $, ", d.w3);
      break;
  }
  if (d.u == d.w) {
    TexTextNumLn("$OA=AB=", "$, $OA\\perp AB$, \\\\", d.w);
  } else {
    TexTextNum2Ln("$OA=", "$, $AB=", "$, $OA\\perp AB$, \\\\", d.oa, d.ab);
  }
  const double bc = Hypot(d.pb, d.qb), cd = Hypot(d.p, d.q);
  if (scheme == 1) {
    if (cd != bc) {
      TexTextNum2Ln("$BC=", "$, $DC=", "$, ", bc, cd);
    } else {
      TexTextNumLn("$BC=DC=", "$, ", cd);
    }
    // Cross-multiplying compares the two tangents exactly in integers: 4/3 against 5/12 becomes 48
    // against 15.
    if (d.nb * d.mc != d.nc * d.mb) {
      TexTextNum4Ln("$\\tg\\beta=", "/", "$, $\\tg\\alpha=", "/", "$", d.nb, d.mb, d.nc, d.mc);
    } else {
      TexTextNum2Ln("$\\tg\\alpha=\\tg\\beta=", "/", "$", d.nb, d.mb);
    }
  } else {
    if (cd != bc) {
      // CD is the diameter of the rolling cylinder but the radius of the disc, so only scheme 2
      // halves it.
      TexTextNum2Ln("$BC=", "$, $R=", "$, ", bc, scheme == 2 ? cd / 2 : cd);
    } else {
      TexTextNumLn(scheme == 2 ? "$BC=2R=" : "$BC=R=", "$, ", cd);
    }
    TexTextNum2Ln("$\\tg\\beta=", "/", "$.", d.nb, d.mb);
  }

  TexTextNumAns("", "", FirstVariantNo + VariantIndex - 1);
  // The dash marks the column of the given velocity, so these cases must match the switch that
  // prints the statement.
  switch (p4) {
    case 1:
      TexTextNum2LnAnsAlt(" & $   -    $ & $", "$ & $", "$", d.w2, d.w3);
      break;
    case 2:
      TexTextNum2LnAnsAlt(" & $", "$ & $   -    $ & $", "$", d.w1, d.w3);
      break;
    default:
      TexTextNum2LnAnsAlt(" & $", "$ & $", "$ & $   -    $", d.w1, d.w2);
      break;
  }
  // A and B belong to one rigid body turning about O, so both speeds use w1, B's with the distance
  // OB. C moves about D, which is the contact point for the cylinder. Absolute values are needed
  // because w1 is negative in scheme 3.
  TexTextNum3Ans(" & ", " & ", " & ", " ", std::abs(d.oa * d.w1), std::abs(Hypot(d.u, d.w) * d.w1),
                 std::abs(cd * d.w3));
}
