// Problem 13 of the "Динамика" tab, mechanisms 11 to 18: rolling cylinders,
// blocks and discs, a hinged parallelogram and two sliders; none is mirrored.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "problems/dynamics/lagrange_acceleration.h"
#include "problems/kinematics/label_placer.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.14159265358979;

BinaryDigits Bits;
int D(int i) { return Bits[i]; }
double& X(int i) { return PointX[i]; }
double& Y(int i) { return PointY[i]; }
void EndLine() { TexWriteLn("%"); }
void SplitParam7() { ToBinaryDigits(static_cast<byte>(VariantParam7 & 0xFF), Bits); }

void FitSixPoints() {
  PictureWidth = 140;
  PictureHeight = 80;
  FitPointsToPicture(6, 1);
}

}  // namespace

// A cylinder squeezed between a load on a smooth surface and an inclined piston.
void WriteAccelMechanism11() {
  SplitParam7();
  const int s5 = VariantParam4 + 2, p2 = VariantParam2, p3 = VariantParam3;
  int ml = D(3) + 1, mp = D(3) + D(4) + D(5) + 2, c = D(1) + 1 + D(2);
  if (p2 == 1) c = 0;
  if (p2 == 2) mp = 0;
  if (p2 == 3) ml = 0;
  const int mc = 2 * s5 * c;
  const int A = (4 * s5 - 5) * c + ml + mp;
  const int P = A * p3, F = VariantParam5, M = VariantParam5;

  // The piston moves along its guide at the printed α; its face is square to
  // the guide and touches the cylinder, which touches the load.
  const double alpha = std::asin(s5 / 5.0), ux = std::cos(alpha), uy = std::sin(alpha);
  SetPoint(1, 42.5, 30), SetPoint(2, 21, 20), SetPoint(3, 42.5 + 9 * ux, 30 + 9 * uy);
  SetPoint(4, 0, 0), SetPoint(5, 0, 0), SetPoint(6, 0, 0);
  FitSixPoints();
  BeginPicture(100, 90, -20, -15);
  TexWrite("{\\thicklines");
  DrawCircleAtPoint(1, 13);
  DrawJoint(1);
  TexWriteLn("}%");
  SetLineWidth(5);
  BlockColor = "\\Blue";
  DrawBlock(5, X(2), Y(2), 0, 30, 40);
  BlockColor = "\\OliveGreen";
  DrawBlock(5, X(3), Y(3), alpha, 5, 40);
  EndLine();
  SetLineWidth(10);
  DrawLine(X(2) - 15, Y(2) - 20, X(3) + 22, Y(2) - 20);
  EndLine();
  const double gx = X(3) + 2.5 * ux, gy = Y(3) + 2.5 * uy;  // the guide's lower end
  TexWrite("\\OliveGreen{");
  DrawLine(gx, gy, gx + 32.5 * ux, gy + 32.5 * uy);
  TexWriteLn("}%");
  SetLineWidth(1);
  for (int k = 0; k < 7; ++k) {  // the guide's hatching, on its upper side
    const double hx = gx + (10 + 2.5 * k) * ux, hy = gy + (10 + 2.5 * k) * uy;
    DrawLine(hx, hy, hx - 3 * uy + ux, hy + 3 * ux + uy);
  }
  DrawLine(gx, gy, gx + 18, gy);
  DrawArcWithText(0, "$\\alpha$", 1, gx, gy, 0, alpha, 10);
  EndLine();
  PutHatchUD(-1, X(2) - 15, Y(2) - 20, 40);
  PutHatchLR(-1, X(2) - 15, Y(2) - 20, 10);
  // The piston's face leans over the cylinder's top and the load stands at
  // its left, so only the room under the cylinder is free: F pushes up at
  // its bottom, and M's clockwise arc turns below on the right, short of
  // the piston's face and of F's head.
  DrawRedForceLabeled(0, 1, "$\\vec F$", X(1), Y(1) - 26.5, 19, 2, 0);
  DrawRedForceLabeled(1, 0, "$\\vec P$", X(2) - 35, Y(2), 20, 2, 3);
  SetLineWidth(4);
  DrawArc(1, X(1), Y(1), -25 * kPi / 180, -66 * kPi / 180, 10);
  EndLine();
  // Below right of the arc, under the piston's lower corner and over F's
  // letter, whatever the slope.
  PutLabel("$M$", X(1) + 9, Y(1) - 19);
  EndPicture();

  TexWrite(
      "\\hfill\\parbox[b]{250pt}{\\small Цилиндр радиусом 1~м зажат между грузом, скользящим по "
      "гладкой поверхности, и поршнем, и катится по грузу и по поршню без проскальзывания. "
      "Механизм расположен в горизонтальной плоскости.");
  TexTextNum3Ln(" К цилиндру приложены сила  $F=", "$~Н и момент $M=", "$~Н$\\cdot$м,  к грузу --- сила $P=",
                "$~Н. ", F, M, P);
  switch (p2) {
    case 1: TexTextNum2Ln("Масса груза равна ", "~кг, поршня --- ", "~кг; ", ml, mp); break;
    case 2:
      TexTextNum2Ln("Масса груза равна ", "~кг, однородного цилиндра --- ", "~кг; ", ml, mc);
      break;
    case 3:
      TexTextNum2Ln("Масса поршня равна ", "~кг, однородного цилиндра --- ", "~кг; ", mp, mc);
      break;
    default:
      TexTextNum3Ln("Масса поршня равна ", "~кг, однородного цилиндра --- ", "~кг, груза --- ",
                    "~кг; ", mp, mc, ml);
  }
  TexTextNumLn("$\\sin\\alpha=", "/5$.", s5);
  TexWrite(" Найти ускорение груза, считая его положительным в направлении силы $P$.}");

  AccelRow row;
  row.eps = ExactRatio(p3, 1), row.epsValue = p3;
  row.q = ExactRatio(P, 1), row.qValue = P;
  row.a = ExactRatio(A, 1), row.aValue = A;
  WriteAccelRow(row);
}

// A bar on a smooth surface under a rolling stepped block tied by a thread to
// a cylinder with a fixed axis (P4 = 1), or under a cylinder tied by a thread
// to a block with a fixed axis (P4 = 2); both roll on the bar.
void WriteAccelMechanism12() {
  SplitParam7();
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  int mb = VariantParam6, mk = 2 * D(1) + 1, a = D(2) + 1;
  const int r = D(3) + 2 + 2 * D(4), R = r + 2, rho = r + 1;
  if (p2 == 1) mk = 0;
  if (p2 == 2) a = 0;
  if (p2 == 3) mb = 0;
  const int mc = 2 * a;
  int K = 0, M = 0, F = 0, eps = 0, v[2] = {0, 0};
  double P = 0, Q = 0, A = 0;
  if (p4 == 1) {
    const int m = mb + a + mk;
    K = m * r * r + 2 * m * r + mb + a + 2 * mk;
    A = static_cast<double>(K) / ((r + 1) * (r + 1));
    v[0] = p3 * K, v[1] = r + 1;
    NormalizeIntVector(v);
    M = v[0];
    F = 10 * VariantParam5 * (r + 1);
    eps = -p3 * v[1];
    // The cylinder (radius r + 1) turns at v/(r + 1), so the clockwise M
    // alone gives Q; the block's axis runs back at v/(r + 1), and the force
    // on the bar cancels F there.
    Q = -static_cast<double>(v[0]) / (r + 1);
    P = -F / (r + 1);
  } else {
    K = (mb + mk + a) * r * r + (4 * mb + 2 * mk + 2 * a) * r + 4 * mb + mk + 3 * a;
    A = static_cast<double>(K) / ((r + 2) * (r + 2));
    M = F = 9 * VariantParam5;
    v[0] = -p3 * (r + 2) * (r + 2), v[1] = K;
    NormalizeIntVector(v);
    eps = v[0];
    // The rolling cylinder turns at v/(r + 2) and its axis runs at the same
    // rate, so M and the force on that axis cancel; P alone gives Q.
    Q = P = -p3 * v[1];
  }

  // The block (two circles) at point p4, the cylinder at point 3 - p4; a
  // thread at height 44 joins their tops.
  SetPoint(1, 0, p4 == 1 ? 25 : 22), SetPoint(2, 60, p4 == 1 ? 22 : 25);
  SetPoint(3, 0, 0), SetPoint(4, 0, 0), SetPoint(5, 0, 0), SetPoint(6, 0, 0);
  FitSixPoints();
  const int blk = p4, cyl = 3 - p4;
  BeginPicture(100, 87, -40, -20);
  SetLineWidth(4);
  DrawLine(X(1), 44, X(2), 44);
  EndLine();
  SetLineWidth(1);
  DrawDoubleCircleAtPoint(blk, 50, 38);
  DrawCircleAtPoint(cyl, 44);
  DrawJoint(1), DrawJoint(2);
  EndLine();
  // The body on the fixed axis: the block tied to the rolling cylinder, or
  // the cylinder the rolling block pulls.
  const int fixed = p4 == 2 ? blk : cyl;
  DrawLine(X(fixed), Y(fixed), X(fixed) + 20, Y(fixed) + 30);
  EndLine();
  PutHatchUD(1, X(fixed) + 10, Y(fixed) + 30, 24);
  DrawLine(X(fixed) + 10, Y(fixed) + 30, X(fixed) + 34, Y(fixed) + 30);
  EndLine();
  DrawBlock(5, 22.5, -6, 0, 95, 12);
  EndLine();
  PutHatchUD(-1, -30, -12, 114);
  DrawLine(-30, -12, 84, -12);
  EndLine();
  PutBoxAtPoint(cyl, "vmoment");
  EndLine();
  PutLabel("$M$", X(cyl) + (p4 == 1 ? -15 : 8), Y(cyl) + 6);  // clear of the axis's support
  // P is stated as a magnitude: its arrow shows the sense, pulling the bar's
  // right end, or pushing it back there.
  if (P >= 0) {
    DrawRedForceLabeled(1, 0, "$\\vec P$", 70, -6, 15, 6, 2);
  } else {
    DrawRedForceLabeled(-1, 0, "$\\vec P$", 85, -6, 15, -9, 2);
  }
  // F on the axis that moves: the block's, or the rolling cylinder's.
  if (p4 == 1) {
    DrawRedForceLabeled(-1, 0, "$\\vec F$", X(blk) - 2, Y(blk), 17, -16, 2);
  } else {
    DrawRedForceLabeled(1, 0, "$\\vec F$", X(cyl) + 2, Y(cyl), 17, 10, -9);
  }
  EndPicture();

  TexWrite("\\hfill\\parbox[b]{250pt}{\\small");
  if (p4 == 1) {
    TexTextNum2Ln("Блок  с внешним  радиусом ", "~см и внутренним ",
                  "~см катится без проскальзывания по бруску, скользящему по гладкой "
                  "горизонтальной поверхности. ",
                  R, r);
  } else {
    TexTextNum2Ln(
        "Цилиндр  катится без проскальзывания по бруску, скользящему по гладкой горизонтальной "
        "поверхности. Цилиндр и блок с неподвижной осью  с внешним  радиусом ",
        "~см и внутренним ", "~см связаны нитью. ", R, r);
  }
  // A massless block (P2 = 1) has no inertia to state.
  if (p2 != 1) TexTextNumLn(" Радиус инерции блока ", "~см.", rho);
  // The key counts both bodies' contact with the bar and the thread's step:
  // the statement says them, not the figure alone.
  if (p4 == 1) {
    TexTextNumLn(" Ось цилиндра радиусом ", "~см неподвижна.", rho);
    TexWriteLn(
        " Цилиндр касается бруска и вращается без проскальзывания; нить от цилиндра намотана на "
        "внутренний обод блока.");
  } else {
    TexTextNumLn(" Радиус цилиндра ", "~см.", rho);
    TexWriteLn(
        " Блок касается бруска внешним ободом без проскальзывания; нить намотана на его "
        "внутренний обод.");
  }
  // The body without a stated mass is massless: say so.
  switch (p2) {
    case 1:
      TexTextNum2Ln("Масса цилиндра равна ", "~кг, бруска --- ", "~кг. ", mc, mb);
      TexWriteLn("Массой блока пренебречь. ");
      break;
    case 2:
      TexTextNum2Ln("Масса блока равна ", "~кг, бруска --- ", "~кг. ", mk, mb);
      TexWriteLn("Массой цилиндра пренебречь. ");
      break;
    case 3:
      TexTextNum2Ln("Масса цилиндра равна ", "~кг, блока --- ", "~кг. ", mc, mk);
      TexWriteLn("Массой бруска пренебречь. ");
      break;
    default:
      TexTextNum3Ln("Масса цилиндра равна ", "~кг, блока --- ", "~кг, бруска --- ", "~кг. ", mc,
                    mk, mb);
  }
  // M is worked in N·cm and stated in N·m, small or large, with both
  // decimals: the short form would state 99 N·cm as 1 N·m.
  TexWriteLn("К цилиндру приложен момент $M=" + Str(0.01 * M, 1, 2) + "$~Н$\\cdot$м, ");
  TexTextNumLn(p4 == 1 ? "к оси блока --- сила  $F=" : "к оси цилиндра --- сила  $F=", "$~Н, ", F);
  TexTextNumLn("к бруску --- сила  $P=", "$~Н. ", std::abs(P));
  TexWrite(" Найти ускорение бруска, считая его положительным в направлении силы $P$.}");

  // P pulls the bar back (it is always drawn so), and the bar speeds up
  // that way: the coordinate runs along P, against the values above.
  AccelRow row;
  row.eps = ExactRatio(-eps, 1), row.epsValue = -eps;
  row.q = p4 == 1 ? ExactRatio(v[0], r + 1) : ExactRatio(-static_cast<long long>(Q), 1);
  row.qValue = -Q;
  row.a = p4 == 1 ? ExactRatio(K, (r + 1) * (r + 1)) : ExactRatio(p3 * v[1], -v[0]);
  row.aValue = A;
  WriteAccelRow(row);
}

// A hinged parallelogram OAA'O' with a sleeve B sliding on AA'.
void WriteAccelMechanism13() {
  SplitParam7();
  const int p3 = VariantParam3, p6 = VariantParam6;
  int maa = VariantParam5, b = 2 * D(1) + 1;
  const int h = 2 * D(5) + D(2) + 1, ms = 4 * h, w = D(3) + D(4) + 1;
  if (p6 == 1) maa = 0;
  if (p6 == 2) b = 0;
  const int moa = 3 * b;
  const int F = 2 * w * w * h, M = (b + maa + 3 * h) * p3;
  const int A = moa / 3 + maa, B = ms;
  const double Q = 0.866 * F + M;  // the sine of 60° as the statement's data give it

  // OA at the printed φ = π/3.
  SetPoint(1, 0, 0), SetPoint(4, 0, 40);
  SetPointPolar(2, 1, 36, kPi / 3);
  SetPoint(3, X(2), Y(2) + 40);
  const double mid = MidY(2, 3), seg = ((Y(3) - Y(2)) - 13) / 2;
  BeginPicture(110, 85, -40, -5);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(4, 3);
  DrawLine(X(2) + 3, mid, X(2) + 33, mid);
  DrawLine(X(2), Y(2) + 1.5, X(2), Y(2) + 1.5 + seg);
  DrawLine(X(3), Y(3) - 1.5, X(3), Y(3) - 1.5 - seg);
  EndLine();
  SetLineWidth(1);
  PutBox("hnpr", X(2) + 18, mid);
  EndLine();
  DrawJoint(2), DrawJoint(3);
  PutFixedHingeAtPoint(1), PutFixedHingeAtPoint(4);
  EndLine();
  DrawBlock(5, X(2), mid, 0, 6, 10);
  EndLine();
  DrawArcMarkClear(1, 0, "\\varphi", kPi / 3, 14, 0, 0);
  EndLine();
  DrawRedForceLabeled(-1, 0, "$\\vec F$", X(2) + 51, mid, 18, -10, 2);
  PutBox("MomentpLeft", X(4) + 10, Y(4) + 3);
  EndLine();
  // Each letter where no line comes near it, its drawn place first: O's
  // place is a hair off its hinge's ring, M's off the rod AA' below the
  // sleeve.
  FigureLabels labels;
  for (int i = 1; i <= 4; ++i) labels.Anchor(X(i), Y(i), 1.5, true);
  const auto put = [&labels](const char* name, double x, double y, double ox, double oy,
                             double reach) {
    labels.PutUntouched("\\scriptsize " + LabelColor + "{" + name + "}", x, y, ox, oy, reach, 16,
                        reach < 2);
  };
  put("$O$", X(1), Y(1), -8, -2, 1.5);
  put("$O'$", X(4), Y(4), -11, -2, 1.5);  // its prime clear of the hinge
  put("$A$", X(2), Y(2), 3, -7, 1.5);
  put("$B$", X(2), mid, 5, 4, 3);  // rod O'A' passes left of the sleeve
  put("$A'$", X(3), Y(3), 3, 2, 1.5);
  put("$M$", X(4), Y(4), 12, -4, 10);
  EndPicture();

  TexWrite("\\hfill\\parbox[b]{250pt}{\\small");
  TexWriteLn(
      "Шарнирный параллелограмм  состоит из  стержней $OA$, $A'O'$ длиной 1~м  и стержня $AA'$.");
  TexTextNumLn(
      "Муфта $B$ соединена со штоком и скользит по стержню $AA'$. К штоку приложена сила $F=",
      "$~Н, ", F);
  TexTextNum2Ln(" к стержню $O'A'$ --- момент $M=", "$~Н$\\cdot$м. Масса штока с муфтой равна ", "~кг, ",
                M, ms);
  if (p6 == 1) TexTextNumLn("стержня $OA$ --- ", "~кг. ", moa);
  if (p6 == 2) TexTextNumLn("стержня $AA'$ --- ", "~кг. ", maa);
  if (p6 == 3) TexTextNum2Ln("стержня $OA$ --- ", "~кг, стержня $AA'$ --- ", "~кг.", moa, maa);
  TexTextNumLn(
      "Механизм расположен в горизонтальной плоскости. Найти угловое ускорение стержня $OA$ при "
      "$\\varphi=\\pi/3$, $\\dot\\varphi=",
      "$~рад/с. Угол $\\varphi$, его производные и угловое ускорение считать "
      "положительными против часовой стрелки.}",
      w);

  AccelRow row;
  row.eps = ExactRatio(p3, 1), row.epsValue = p3;
  row.qValue = Q;  // a real: the sine of 60° enters it
  row.a = ExactRatio(A, 1), row.aValue = A;
  row.b = B;
  WriteAccelRow(row);
}

// A cylinder rolling on a piston; a rod in fixed guides is hinged to its rim.
void WriteAccelMechanism14() {
  SplitParam7();
  ClearPoints(5);
  const int p2 = VariantParam2, p3 = VariantParam3;
  int mp = VariantParam5, mr = 2 * D(1) + 5, u = 2 * D(5) + D(2) + 5;
  const int w = 2 * D(4) + D(3) + 1;
  if (p2 == 1) mp = 0;
  if (p2 == 2) u = 0;
  if (p2 == 3) mr = 0;
  const int mc = 2 * u;
  const int F = VariantParam4 + VariantParam6, P = VariantParam7 + 1;
  const int M = (4 * mr + 3 * u) * p3 - 2 * F;
  const int Q = 2 * F + M, A = 2 * mr + 3 * u, B = mc + mp - mr, C = 2 * mr;

  // The rim's hinge at the asked φ = π/2, as the statement gives it.
  const double phi = kPi / 2;
  SetPoint(1, 0, -5);
  SetPointPolar(2, 1, 20, phi);
  SetPoint(3, X(1), Y(1) - 25);
  SetPoint(4, X(2) - 30, Y(2));
  BlockCentered = 1;
  BeginPicture(100, 87, -80, -60);
  DrawJoint(2);
  SetLineWidth(8);
  DrawLineTrimmed(X(2), Y(2), X(4), Y(4), 1.5);
  DrawLine(X(4), Y(4) - 3, X(4), Y(4) + 3);
  EndLine();
  SetLineWidth(1);
  DrawAngleArc(0, "\\varphi", 1.5, X(1), Y(1), 0, phi, 8, 1.5);  // clear of the arc
  DrawLine(X(1) + 1.5, Y(1), X(1) + 12, Y(1));
  EndLine();
  DrawCircleAtPoint(1, 40);
  DrawDisk(X(1), Y(1), 3);
  EndLine();
  DrawDashedLine(3, X(1), Y(1), X(2), Y(2));
  PutBoxAtPoint(1, "MomentpLeftd");
  EndLine();
  PutLabel("$M$", X(1) + 7, Y(1) - 8);  // off the arc's arrowhead
  DrawRedForceLabeled(-1, 0, "$\\vec F$", X(4) - 1.5, Y(4), 20, -14, 2);
  // P under the piston's mouth, left of its arrow: right of the arrow runs
  // the piston's leg.
  DrawRedForceLabeled(0, -1, "$\\vec P$", X(3) + 20, Y(3) + 1, 20, -9, -17);
  const double px = X(3), py = Y(3);
  SetLineWidth(5);
  MoveTo(px - 30, py + 5), LineTo(px + 30, py + 5), LineTo(px + 30, py - 10);
  LineTo(px + 25, py - 10), LineTo(px + 25, py - 2), LineTo(px - 25, py - 2);
  LineTo(px - 25, py - 10), LineTo(px - 30, py - 10), LineTo(px - 30, py + 5);
  EndLine();
  SetLineWidth(1);
  PutHatchLR(-1, px - 32, py - 10, 46);
  PutHatchLR(1, px + 32, py - 10, 46);
  DrawLine(px - 32, py - 10, px - 32, py + 36);
  DrawLine(px + 32, py - 10, px + 32, py + 36);
  EndLine();
  PutHatchUpDown(X(4) + 6, Y(4) + 2, 10);
  DrawLine(X(4) + 6, Y(4) + 2, X(4) + 16, Y(4) + 2);
  DrawLine(X(4) + 6, Y(4) - 2, X(4) + 16, Y(4) - 2);
  EndLine();
  EndPicture();

  TexWrite("\\hfill\\parbox[b]{250pt}{\\small");
  TexWriteLn(" Цилиндр радиусом  1~м катится по поверхности поршня.");
  TexWriteLn(" Шток, движущийся в неподвижных направляющих, шарнирно прикреплен  к ободу цилиндра.");
  TexTextNum3Ln(" Момент $M=", "$~Н$\\cdot$м приложен к цилиндру, сила $P=", "$~Н --- к поршню, $F=",
                "$~Н --- к штоку. Масса ", M, P, F);
  switch (p2) {
    case 1: TexTextNum2Ln("цилиндра равна ", "~кг, штока ---  ", "~кг. ", mc, mr); break;
    case 2: TexTextNum2Ln("штока равна    ", "~кг, поршня --- ", "~кг. ", mr, mp); break;
    case 3: TexTextNum2Ln("цилиндра равна ", "~кг, поршня --- ", "~кг.", mc, mp); break;
    default:
      TexTextNum3Ln("цилиндра равна ", "~кг, поршня --- ", "~кг, штока --- ", "~кг. ", mc, mp, mr);
  }
  TexTextNumLn(
      "Механизм расположен в горизонтальной плоскости. Найти угловое ускорение цилиндра при "
      "$\\varphi=\\pi/2$, $\\dot\\varphi=",
      "$~рад/с. Угол $\\varphi$ поворота цилиндра, его производные и угловое ускорение "
      "считать положительными против часовой стрелки.}",
      w);

  AccelRow row;
  row.eps = ExactRatio(p3, 1), row.epsValue = p3;
  row.q = ExactRatio(Q, 1), row.qValue = Q;
  row.a = ExactRatio(A, 1), row.aValue = A;
  row.b = B, row.starred = true, row.c = C;
  WriteAccelRow(row);
}

// Two sliders A and B in perpendicular guides joined by a rod 1 m long.
void WriteAccelMechanism16() {
  SplitParam7();
  ClearPoints(5);
  const int p3 = VariantParam3, p4 = VariantParam4;
  const int f = 2 * D(4) + D(3) + 1, mr = 2 * D(5) + 5;
  const int k1 = D(1) + 1, k2 = 2 * D(1) + D(2) + 1;
  const int F = 5 * k1, P = 5 * k2;
  const int M = (p4 == 1 ? 3 * k1 : 4 * k2) - (3 * f + mr) * p3;  // turning the rod clockwise
  const int Q = (3 * f + mr) * p3;
  const double A = f + mr / 3.0;

  SetPoint(1, 0, 0), SetPoint(2, 72, 54), SetPoint(3, 36, 27);
  BeginPicture(106, 77, -31, -15);  // F's arrow starts at x = -28
  if (p4 == 1) {
    DrawRedForceLabeled(1, 0, "$\\vec F$", -28, 0, 22, 4, 3);
  } else {
    DrawRedForceLabeled(0, 1, "$\\vec P$", X(2), Y(2) - 28, 22, 3, 4);
  }
  PutBoxBySignAtPoint(-M, 3, "MomentpLeftmm", "MomentpLeft");
  EndLine();
  PutLabel("$A$", X(1) - 2, Y(1) + 7);
  PutLabel("$B$", X(2) - 13, Y(2) - 3);
  PutLabel("$M$", X(3) - 2, Y(3) + 11);
  TexWrite("\\spehh\\Blue{");
  DrawBarBetweenHinges(1, 2);
  TexWriteLn("}%");
  SetLineWidth(1);
  BlockCentered = 1;
  PutSlidingBlockAtPoint(1, 1);
  PutSlidingBlockAtPoint(2, 2);
  // α between the horizontal guide and the rod, drawn to the rod itself.
  DrawArcWithText(0, "$\\alpha$", 1, X(1), Y(1), 0, std::atan2(Y(2) - Y(1), X(2) - X(1)), 12);
  DrawLine(X(1) + 1.5, Y(1), X(1) + 16, Y(1));
  EndLine();
  EndPicture();

  AccelRow row;
  row.eps = ExactRatio(3 * p3, 1), row.epsValue = 3 * p3;
  row.q = ExactRatio(Q, 1), row.qValue = Q;
  row.a = ExactRatio(3 * f + mr, 3), row.aValue = A;
  WriteAccelRow(row);

  TexWrite("\\hfill\\parbox[b]{250pt}{\\small");
  TexTextNum2Ln(" Ползуны $A$ и $B$ массой ", "~кг каждый соединены стержнем  длиной 1~м массой ",
                "~кг. ", f, mr);
  TexTextNumLn(" К стержню приложен  момент $M=", "$~Н$\\cdot$м, к ", std::abs(M));
  if (p4 == 1) {
    TexTextNumLn(" ползуну $A$ --- сила $F=", "$~Н. ", F);
  } else {
    TexTextNumLn(" ползуну $B$ --- сила $P=", "$~Н. ", P);
  }
  TexWrite(
      "Механизм расположен в горизонтальной плоскости. Найти угловое ускорение стержня при "
      "$\\sin\\alpha=3/5$. Угловое ускорение считать положительным против часовой стрелки.}");
}

// Two meshing discs on rods in perpendicular guides; a rod joins their axes.
void WriteAccelMechanism17() {
  SplitParam7();
  ClearPoints(4);
  const int p3 = VariantParam3, p4 = VariantParam4, p6 = VariantParam6;
  const int m = p6 + D(2) + 2 * D(5);
  const int r2 = D(2) + 1, L = 12 - 3 * D(2), s = 2 + r2;
  double md = 0, mk = 0, Q = 0, F = 0, P = 0, M = 0, angle = 0;
  std::string angleText;
  if (p6 == 1) {
    angleText = "\\pi/3", angle = 2 * kPi / 3;
    md = 2 * p4, mk = 3 * p3;
    F = 2 * p3 * s * m, M = 6 * p4 * s * m;
    Q = s * (F + M) / 2;
  } else if (p6 == 2) {
    angleText = "\\pi/6", angle = 5 * kPi / 6;
    md = p3, mk = 4.5;
    P = (p3 + 1) * s * m, M = 4 * P;
    Q = 1.5 * s * P;
  } else {
    angleText = "\\pi/4", angle = 3 * kPi / 4;
    md = 0.2 * p4, mk = 3 - 0.9 * p4;
    P = F = D(1) + D(3) + 2 * D(4) + p3;
    M = 2 * s * m;
    Q = s * M / 2;
  }
  const double A = Q / m;

  SetPoint(1, 0, 0);
  SetPointPolar(2, 1, 36, angle);
  SetPoint(3, X(2) - 45, Y(2));
  SetPoint(4, X(1), Y(1) - 38);
  PictureWidth = 140, PictureHeight = 80;
  FitPointsToPicture(4, 1);
  BeginPicture(100, 90, -25, -20);
  const int d1 = 4 * L, d2 = 2 * r2 * L;
  DrawDoubleCircle(static_cast<byte>(d1), 3, X(1), Y(1));
  DrawDoubleCircle(static_cast<byte>(d2), 3, X(2), Y(2));
  EndLine();
  // Disc 1's rod slides up and down beside guides, disc 2's rod across;
  // the guides end short of disc 1's rim (38 below its centre, radius 2L).
  PutHatchBothSides(X(4), Y(4) + 4, std::min(12, 2 * ((33 - 2 * L) / 2)));
  PutHatchUpDown(X(3) + 4, Y(3), 12);
  DrawGroundStrokes(4, 2, kPi / 2);
  EndLine();
  // The leaders end on the discs' rims, on their free sides (disc 1 at 45°,
  // disc 2 at 135°).
  DrawLabeledLineB('1', X(1) + 1.414 * L + 12, Y(1) + 1.414 * L + 4);
  DrawLabeledLineA('2', X(2) - 0.707 * r2 * L - 12, Y(2) + 0.707 * r2 * L + 4);
  EndLine();
  PutBoxAtPoint(1, "MmomenRBp");
  EndLine();
  PutLabel("$M$", X(1) + 5, Y(1) + (D(2) == 0 ? -15 : 5));
  if (p6 != 2) DrawRedForceLabeled(0, 1, "$\\vec F$", X(4) + 4, Y(4), 12, 2, 4);
  if (p6 != 1) DrawRedForceLabeled(1, 0, "$\\vec P$", X(3) - 15, Y(3) + 4, 15, 3, 2);
  TexWrite("\\spehh\\Blue{");
  DrawBarBetweenHinges(1, 2);
  TexWriteLn("}%");
  SetLineWidth(5);
  DrawBarBetweenHinges(1, 4);
  DrawBarBetweenHinges(2, 3);
  SetLineWidth(1);
  DrawLine(X(1) - 1.5, Y(1), X(1) - 10, Y(1));
  EndLine();
  DrawArcWithText(0, "$\\alpha$", 2, X(1), Y(1), kPi, angle, 7);
  EndLine();
  EndPicture();

  // Q doubled is an integer in every case; A = Q/m.
  const long long q2 = static_cast<long long>(std::lround(2 * Q));
  AccelRow row;
  row.eps = ExactRatio(m, 1), row.epsValue = m;
  row.q = ExactRatio(q2, 2), row.qValue = Q;
  row.a = ExactRatio(q2, 2 * m), row.aValue = A;
  WriteAccelRow(row);

  TexWrite("\\hfill\\parbox[b]{250pt}{\\small");
  TexTextNum2Ln(" Диски 1 и 2 имеют одинаковую массу ",
                "~кг, находятся в зацеплении друг с другом и закреплены   на стержнях, которые "
                "скользят во взаимно перпендикулярных направляющих.  Диск 1  закреплен на "
                "стержне шарнирно, диск 2 --- жестко.  Оси дисков соединяет стержень массой ",
                "~кг. ", md, mk);
  if (p6 == 1) {
    TexTextNum2Ln(" К диску 1 приложен  момент $M=",
                  "$~Н$\\cdot$м, к стержню, на котором вращается диск 1, приложена сила $F=", "$~Н.",
                  std::abs(M), F);
  } else if (p6 == 2) {
    TexTextNum2Ln(" К диску 1 приложен  момент $M=",
                  "$~Н$\\cdot$м, к стержню, на котором закреплен диск 2, приложена сила $P=", "$~Н.",
                  std::abs(M), P);
  } else {
    TexTextNum2Ln(" К диску 1 приложен  момент $M=",
                  "$~Н$\\cdot$м, к стержням, на которых закреплены диски, приложены силы $P=F=", "$~Н.",
                  std::abs(M), F);
  }
  if (r2 == 2) {
    TexWrite(" Даны радиусы: $r_1=r_2=2$~м. ");
  } else {
    TexTextNumLn(" Даны радиусы: $r_1=2$~м, $r_2=", "$~м. ", r2);
  }
  TexWrite(
      "  Механизм расположен в горизонтальной плоскости. Найти угловое ускорение стержня при "
      "$\\alpha=" +
      angleText + "$. Угловое ускорение стержня считать положительным против часовой стрелки.}");
}

// A disc rolls on a sliding half-cylinder; a plank on both axes, a force at its end.
void WriteAccelMechanism18() {
  SplitParam7();
  ClearPoints(4);
  const int p6 = VariantParam6;
  const int k = D(3) + 1 + D(5);
  int n[2] = {p6 == 1 ? 12 : p6 == 2 ? 6 : 18, 270};
  NormalizeIntVector(n);
  const double angle = p6 == 1 ? kPi / 3 : p6 == 2 ? kPi / 6 : kPi / 4;
  const std::string angleText = p6 == 1 ? "\\pi/3" : p6 == 2 ? "\\pi/6" : "\\pi/4";
  const int F = p6 == 3 ? n[1] * k : n[1];
  const int eps = p6 == 3 ? n[0] * k : n[0];
  // The plank's end moves by (-1.5 sin α, 3 cos α) m per radian of α; the force
  // is drawn to turn the plank towards larger α: up at π/3, to the left at
  // π/6, across the plank at π/4.
  const double Q = F * (p6 == 1 ? 1.5 : p6 == 2 ? 0.75 : 2.25);
  const double A = 33.75;

  SetPoint(1, 0, 0);
  SetPointPolar(2, 1, 30, angle);
  SetPointPolar(3, 1, 60, angle);
  SetPoint(4, X(2), -10);
  PictureWidth = 140, PictureHeight = 80;
  FitPointsToPicture(4, 1);
  BeginPicture(100, 90, -45, -20);
  DrawDoubleCircle(20, 3, X(2), Y(2));
  PutAt("{\\oval(40,40)[t]}", X(1), Y(1));
  EndLine();
  SetLineWidth(5);
  // The half-disc's base, closed: a body standing on the ground.
  MoveTo(X(1) - 20, Y(1)), LineTo(X(1) - 20, Y(1) - 1.5), LineTo(X(1) + 20, Y(1) - 1.5);
  LineTo(X(1) + 20, Y(1)), LineTo(X(1) - 20, Y(1));
  EndLine();
  SetLineWidth(1);
  PutHatchUD(-1, X(1) - 30, Y(1) - 1.5, 60);
  DrawLine(X(1) - 30, Y(1) - 1.5, X(1) + 30, Y(1) - 1.5);
  EndLine();
  BlockCentered = 0;
  DrawBlock(5, X(2) - 2, Y(2) + 3, 0, 4, 40);
  EndLine();
  TexWrite("\\OliveGreen{");
  DrawLine(X(2) - 4, Y(2) + 25, X(2) - 4, Y(2) + 50);
  DrawLine(X(2) + 4, Y(2) + 25, X(2) + 4, Y(2) + 50);
  TexWriteLn("}%");
  PutHatchBothSides(X(2), Y(2) + 30, 16);
  DrawLabeledLineA('1', X(1) - 22, Y(1) + 20);
  DrawLabeledLineA('2', X(2) - 22, Y(2) + 12);
  // The plank's number left of its end, unless rod 2's guides and their
  // hatching (8 units either side of it, from 25 above its pin) stand there:
  // then right of the end, on the side the force does not take.
  const double left = X(3) - 21, guideTop = Y(2) + 52;
  if (left + 6 > X(2) - 9 && left < X(2) + 9 && Y(3) + 14 > Y(2) + 24 && Y(3) + 6 < guideTop) {
    DrawLabeledLineB('3', X(3) + 20, Y(3) + 8);
  } else {
    DrawLabeledLineA('3', X(3) - 20, Y(3) + 8);
  }
  EndLine();
  if (p6 == 3) {
    // Beside the arrow's middle: its tip's left is the plank's number.
    DrawRedForceLabeled(-1, 1, "$\\vec F$", X(3), Y(3), 15, -3, 11);
  } else if (p6 == 1) {
    DrawRedForceLabeled(0, 1, "$\\vec F$", X(3), Y(3) + 1.5, 15, 3, 10);
  } else {
    DrawRedForceLabeled(-1, 0, "$\\vec F$", X(3) - 1.5, Y(3), 15, -12, 3);
  }
  TexWrite("\\spehh\\Blue{");
  DrawBarBetweenHinges(1, 3);
  TexWriteLn("}%");
  SetLineWidth(1);
  DrawLine(X(1) + 1.5, Y(1), X(1) + 14, Y(1));
  DrawJoint(1), DrawJoint(3);
  EndLine();
  DrawArcWithText(0, "$\\alpha$", 1, X(1), Y(1), 0, angle, 9);
  EndLine();
  EndPicture();

  // Q = F·(1.5, 0.75 or 2.25): four times it is an integer; A = 135/4.
  AccelRow row;
  row.eps = ExactRatio(eps, 1), row.epsValue = eps;
  row.q = ExactRatio(static_cast<long long>(std::lround(4 * Q)), 4), row.qValue = Q;
  row.a = ExactRatio(135, 4), row.aValue = A;
  WriteAccelRow(row);

  TexWrite("\\hfill\\parbox[b]{250pt}{\\small");
  TexTextNum2Ln(" Полуцилиндр  массой ",
                "~кг радиусом 1~м скользит по гладкой плоскости.  По его поверхности катится "
                "диск массой ",
                "~кг радиусом 50~см, шарнирно закрепленный на штоке. ", 10, 10);
  if (p6 == 3) {
    TexTextNum2Ln(" Оси диска и полуцилиндра соединяет планка  длиной ",
                  "~м, к концу которой перпендикулярно ей приложена сила $F=", "$~Н.", 3, F);
  } else {
    TexTextNum2Ln(" На оси диска и полуцилиндра надета планка длиной ",
                  "~м, к концу которой приложена сила $F=", "$~Н.", 3, F);
  }
  TexWrite(
      "  Механизм расположен в горизонтальной плоскости. Найти угловое ускорение планки при "
      "$\\alpha=" +
      angleText + "$. Угол $\\alpha$ и угловое ускорение планки считать положительными против "
      "часовой стрелки.}");
}
