// Problem 13 of the "Динамика" tab, mechanisms 6 to 10: the figure first
// (mirrored left-right when P3 >= 5), the statement beside it, the answer in
// two lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "problems/dynamics/lagrange_acceleration.h"
#include "problems/kinematics/label_placer.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.14159265358979;

BinaryDigits Bits;
int D(int i) { return Bits[i]; }
double& X(int i) { return PointX[i]; }
double& Y(int i) { return PointY[i]; }
void EndLine() { TexWriteLn("%"); }

// Splits P7 into its bits, then mirrors points 1..n when P3 >= 5 and fits
// them to the picture box at scale 1; returns MirrorSignX.
int PlacePoints(int n, double width, double height) {
  PictureWidth = width;
  PictureHeight = height;
  MirrorSignX = 1;
  if (VariantParam3 >= 5) MirrorPointsX(n);
  FitPointsToPicture(n, 1);
  return MirrorSignX;
}

void SplitParam7() { ToBinaryDigits(static_cast<byte>(VariantParam7 & 0xFF), Bits); }

// The sense of the asked rod's acceleration, the same in both figures.
constexpr const char* kAlongAlpha =
    " $. Угловое ускорение стержня считать положительным в сторону возрастания угла "
    "$\\alpha$.}";
constexpr const char* kCrankSense =
    "$~рад/с. Угол $\\varphi$, его производные и угловое ускорение кривошипа считать "
    "положительными против часовой стрелки.}";

// How far from A along the rod AB (length ab, cosine ca and sine sa to the
// floor) the couple's arc of radius 8, drawn on the rod's side away from α,
// stands clearest of the disc (radius rad about B) and of the block's top
// (4.5 above A over the block's half-length 15).
double CoupleOffset(double ab, double rad, double ca, double sa) {
  double best = 0, clearest = -1e9;
  for (double d = 0; d < ab - rad; d += 0.5) {
    double clear = 1e9;
    for (int t = 70; t <= 200; t += 5) {
      // The arc in the plain figure: 70..200 degrees about the rod's point.
      const double x = d * ca + 8 * std::cos(t * kPi / 180), y = d * sa + 8 * std::sin(t * kPi / 180);
      clear = std::min(clear, std::hypot(x - ab * ca, y - ab * sa) - rad);
      if (std::abs(x) <= 16) clear = std::min(clear, y - 4.5);
    }
    if (clear > clearest) clearest = clear, best = d;
  }
  return best;
}

}  // namespace

// Rod AB between a sleeve on a vertical rod and a block; a cylinder rolls
// between the block and a fixed plane.
void WriteAccelMechanism06() {
  SplitParam7();
  const int s5 = VariantParam4 + 2;
  const int L = D(1) + 1, k = D(3) + 1, r = D(4) + 1;
  const int M = 2 * r * k;
  const int e = VariantParam2 - 2, u = D(2) + 1 + D(5);
  int mc = 0, ms = 0, mb = 0, mr = 0, F = 0;
  if (VariantParam6 == 1) {
    mc = 8 * u, ms = 3 * u, F = 15 * e * L * u - k, MotionAccel = 3 * L * L * u;
  } else if (VariantParam6 == 2) {
    mb = u, ms = u, F = 5 * e * L * u - k, MotionAccel = L * L * u;
  } else {
    mr = 3 * u, F = 5 * e * L * u - k, MotionAccel = L * L * u;
  }
  const int eps = s5 * e;
  const double Q = 0.2 * L * (F + k) * s5;

  // The rod AB at the printed angle (sin α = s5/5) and the cylinder's radius
  // to it as r to L: AB of 50 for r = L/2, else the cylinder of 32.
  const int c5 = 7 - s5;
  const double ab = std::min(50.0, 32.0 * L / r), rad = ab * r / L;
  SetPoint(1, 50, 10 + rad), SetPoint(2, 90, 10), SetPoint(3, 90 + ab * c5 / 5, 10 + ab * s5 / 5);
  SetPoint(4, 30, 5), SetPoint(5, 50, 0), SetPoint(6, 50, 10.5 + 2 * rad), SetPoint(7, 20, 0);
  const int sx = PlacePoints(7, 100, 60);
  const double alpha = std::atan2(s5, c5);
  // Over a short rod B climbs clear of α's letter below it.
  const bool shortRun = ab * c5 / 5 < 30;
  // F's arrow runs from its tail on along the block's line either way.
  const double inner = X(2) - 50 * sx, end = X(2) + 10 * sx;
  const double tail = shortRun ? (sx > 0 ? inner - 18 : inner) : (sx > 0 ? end : end - 18);
  // The box holds the ink across: the two planes, the disk, the sleeve's
  // guide with B, the arrow with F.
  const double xs[] = {X(1) - rad, X(1) + rad, X(6) - 55, X(6) + 55, X(2) - 20 * sx - 55,
                       X(2) - 20 * sx + 55, X(3) - 14, X(3) + 14, tail - 2, tail + 20};
  const double left = std::floor(*std::min_element(std::begin(xs), std::end(xs))) - 1;
  const double right = std::ceil(*std::max_element(std::begin(xs), std::end(xs))) + 1;
  BeginPicture(right - left, 92 + 2 * rad - 50, left, -15);
  PutLabel("$A$", X(2) - 2 - 6 * sx, Y(2) + 3);
  PutLabel("$B$", X(3) + 4 * sx - 3 + 6 * sx, Y(3) + (shortRun ? 4 : -3));
  DrawCircle(X(1), Y(1), 2 * rad);
  DrawJoint(1), DrawJoint(2), DrawJoint(3);
  EndLine();
  DrawBlock(5, X(2) - 20 * sx, Y(2) - 4.5, 0, 60, 9);
  DrawBlock(5, X(3), Y(3), 0, 8, 20);
  EndLine();
  SetLineWidth(8);
  TexWrite("\\Blue{");
  // The vertical rod keeps its ends whatever the sleeve's height.
  DrawLine(X(3), Y(3) - 10, X(3), Y(2));
  DrawLine(X(3), Y(3) + 10, X(3), Y(2) + 55);
  DrawBarBetweenHinges(2, 3);
  TexWriteLn("}%");
  SetLineWidth(1);
  // The upper plane starts at the picture's edge, not in the frame.
  const double plane = std::max(X(6) - 55, left);
  PutHatchUD(1, plane, Y(6), X(6) + 55 - plane);
  PutHatchUD(-1, X(2) - 20 * sx - 55, Y(2) - 9, 110);
  DrawArcWithText(0, "$\\alpha$", 1, X(2), Y(2), sx > 0 ? 0 : kPi - alpha, sx > 0 ? alpha : kPi,
                  10);
  DrawLine(X(2) + 1.5 * sx, Y(2), X(2) + 16 * sx, Y(2));
  EndLine();
  // F̄ a word space off α's letter: mirrored, α stands at F̄'s upper right,
  // where it would read as an exponent, so F̄ goes to the arrow's tail.
  // A short rod puts the sleeve's guide over the block's outer end; F̄ then
  // goes to the inner end, under the disk's side.
  if (shortRun) {
    DrawForceArrow(1, 0, "$\\vec F$", sx * F, tail, Y(2) - 4.5, 18, sx > 0 ? 0 : 7, 2);
  } else {  // at the block's outer end
    DrawForceArrow(1, 0, "$\\vec F$", sx * F, tail, Y(2) - 4.5, 18, sx > 0 ? 7 : 0, 2);
  }
  PutBoxBySignAtPoint(sx * M, 1, "Umomentm", "Umomentp");
  EndLine();
  // M by its arc round hinge 1, else outside the disk (rim 25 out) where the
  // planes, the link and the block leave it clear.
  LabelPlacer moment;
  moment.LabelNear("$M$", X(1), Y(1), -22 * sx - (sx < 0 ? 5 : 0), 6, 26);
  moment.Flush();
  EndPicture();

  TexTextNumLn(
      "\\hfill\\parbox[b]{250pt}{\\small Стержень $AB=",
      "$~м соединяет муфту, скользящую по вертикальному стержню, и горизонтально движущийся "
      "брусок. ",
      L);
  TexTextNumLn(" Цилиндр радиуса ", "~м катится  по плоскости и по бруску.", r);
  if (VariantParam6 == 1) {
    TexTextNum2Ln(" Масса  цилиндра равна  ", " кг, муфты  --- ", "~кг. ", mc, ms);
  } else if (VariantParam6 == 2) {
    TexTextNum2Ln(" Масса  бруска равна  ", " кг, муфты  --- ", "~кг. ", mb, ms);
  } else {
    TexTextNumLn(" Масса  стержня равна  ", " кг. ", mr);
  }
  TexTextNum2Ln(" Механизм расположен в горизонтальной плоскости; $M=", "$~Н$\\cdot$м, $F=", "$~Н.  ",
                std::abs(M), std::abs(F));
  TexTextNumLn(" Найти угловое ускорение стержня при $\\sin\\alpha=", kAlongAlpha, 0.2 * s5);

  AccelRow row;
  row.eps = ExactRatio(eps, 1), row.epsValue = eps;
  row.q = ExactRatio(L * (F + k) * s5, 5), row.qValue = Q;
  row.a = ExactRatio(MotionAccel, 1), row.aValue = MotionAccel;
  WriteAccelRow(row);
}

// A block joined by a rod AB to the centre of a disc rolling on a wall.
void WriteAccelMechanism07() {
  SplitParam7();
  const int s5 = VariantParam4 + 2, c5 = 7 - s5;
  const int e = VariantParam3 - 4;
  const int c = D(4) + 1, L = D(4) + 2 + D(1), k = D(3) + 1;
  const int t = (1 - 2 * D(5)) * (VariantParam5 / 2 + 1);
  const int F = 5 * t, u = D(2) + 1 + D(5);
  const int mb = 3 * u, md = 2 * u;
  const int M1 = 5 * c * k, M2 = L * (3 * e * u * L - t * s5 + c5 * k);
  MotionAccel = 3 * L * L * u;
  const double Q = MotionAccel * e;

  // The rod and the disc at one scale (unit a metre), at the printed
  // angle: the figure as large as about 90 x 80 allows, but the rod's
  // stretch outside the disc at least 24 long, room for the couple M2.
  const double sa = 0.2 * s5, ca = 0.2 * c5;
  const double unit = std::max(std::min(90 / (L * ca + c), 80 / (L * sa + c)), 24.0 / (L - c));
  const double ab = L * unit, rad = c * unit;
  // M2 on the rod's side away from α, where its arc (radius 8) stands
  // farthest from both the disc and the block's top.
  const double d = CoupleOffset(ab, rad, ca, sa);
  // Plain frame: A at the origin; the block's far end with F's arrow to the
  // left, the wall right of the disc.
  SetPoint(1, ab * ca, ab * sa), SetPoint(2, 0, 0), SetPoint(3, d * ca, d * sa);
  SetPoint(4, -15 - 24, -5), SetPoint(5, ab * ca + rad + 5, ab * sa + rad + 3);
  const int sx = PlacePoints(5, 120, 100);
  const double wall = X(1) + rad * sx;  // the disc rolls on this wall
  BeginPicture(X(5) + 1, Y(5) + 1, -1, -1);
  // A beside its hinge on the side away from the couple.
  PutLabel("$A$", X(2) + (sx > 0 ? -10 : 5.5), Y(2) + 6);
  PutLabel("$B$", X(1) - 3 - 5 * sx, Y(1) + 5);
  DrawExactCircle(X(1), Y(1), 2 * rad);
  DrawJoint(1), DrawJoint(2);
  EndLine();
  DrawBlock(5, X(2), Y(2) - 0.5, 0, 30, 9);
  EndLine();
  SetLineWidth(8);
  TexWrite("\\Blue{");
  DrawBarBetweenHinges(2, 1);
  TexWriteLn("}%");
  SetLineWidth(1);
  const double floor = std::min(X(2) - 25 * sx, wall), run = std::abs(wall - X(2) + 25 * sx);
  PutHatchUD(-1, floor, Y(2) - 5, run);
  DrawLine(floor, Y(2) - 5, floor + run, Y(2) - 5);
  const double height = Y(1) + rad + 2 - (Y(2) - 5);
  DrawLine(wall, Y(2) - 5, wall, Y(2) - 5 + height);
  EndLine();
  PutHatchLR(sx, wall + 1.5 * sx, Y(2) - 5, height);
  // α between the floor and the rod AB, measured at A: an arc wide enough
  // to pass outside the block (A is its centre), so α stands clear of the
  // block's outline, and ending on the rod as drawn; its letter once the
  // force and the couples are ink, where none of them comes near it.
  const double rope = std::atan2(sa, ca);
  constexpr double kArc = 18;
  const double a1 = sx > 0 ? 0 : kPi - rope, a2 = sx > 0 ? rope : kPi;
  DrawArc(0, X(2), Y(2), a1, a2, kArc);
  DrawLine(X(2) + 1.5 * sx, Y(2), X(2) + (kArc + 2) * sx, Y(2));
  EndLine();
  const double end = X(2) - 15 * sx;  // the block's end away from the disc
  DrawForceArrow(1, 0, "$\\vec F$", sx * F, sx > 0 ? end - 18 : end, Y(2), 18, 7, 2);
  PutBoxBySignAtPoint(sx * M1, 1, "bgumomentm", "bgumomentp");
  EndLine();
  if (sx > 0) {
    PutBoxBySignAtPoint(sx * M2, 3, "MomentLTm", "MomentLTp");
  } else {
    PutBoxBySignAtPoint(sx * M2, 3, "rtmomentm", "rtmomentp");
  }
  EndLine();
  FigureLabels().PutAngleClear("\\scriptsize $\\alpha$", X(2), Y(2), kArc, a1, a2, 0, 0);
  // M1 over its arc inside the disc; M2 just outside its own arc, away
  // from the rod.
  LabelPlacer moments;
  moments.LabelNear("$M_1$", X(1), Y(1), -4, 17, 14);
  moments.LabelNear("$M_2$", X(3), Y(3), sx > 0 ? -21 : 10, 5, 8);
  moments.Flush();
  EndPicture();

  TexTextNum2Ln("\\hfill\\parbox[b]{250pt}{\\small Брусок массой $",
                "$~кг, соединенный стержнем $AB$ длиной $",
                "$~м с центром диска,  скользит по поверхности. ", mb, L);
  TexTextNum4Ln(" К диску радиуса ", "~м приложен момент $M_1=", "$~Н$\\cdot$м, к стержню --- момент $M_2=",
                "$~Н$\\cdot$м, к бруску сила $F=", "$~Н. ", c, M1, std::abs(M2), std::abs(F));
  TexTextNumLn(" Масса  диска равна  ", " кг. Диск катится по стене без проскальзывания.", md);
  TexTextNumLn(
      " Механизм расположен в горизонтальной плоскости. Найти угловое ускорение стержня при "
      "$\\sin\\alpha=",
      kAlongAlpha, 0.2 * s5);

  AccelRow row;
  row.eps = ExactRatio(e, 1), row.epsValue = e;
  row.q = ExactRatio(MotionAccel * e, 1), row.qValue = Q;
  row.a = ExactRatio(MotionAccel, 1), row.aValue = MotionAccel;
  WriteAccelRow(row);
}

// A cylinder with a rim hinge; the rod on the hinge slides in a sleeve of a
// shaft that moves across the surface the cylinder rolls on.
void WriteAccelMechanism08() {
  SplitParam7();
  const int s5 = VariantParam4 + 2, c5 = 7 - s5;
  const int eps = VariantParam5 - 6, R = D(1) + 1, g = VariantParam6 + D(2);
  const int F = 5 * g, w = (1 - 2 * D(5)) * (D(4) + 1), h = D(3) + 1;
  const int mc = 2 * VariantParam2, mr = 5 * h;
  const int A = (3 * VariantParam2 + 2 * mr) * R * R, B = 2 * mr * R * R;
  const int M = eps * (2 * h * R * R * s5 + A) - R * (c5 * g - h * w * w * R * c5);
  PulleyGap = M + R * g * c5;

  // A on the rim at the printed angle; the rod runs level from A to the
  // sleeve, so the stem stands at A's height.
  const double phi = std::atan2(s5, c5);
  SetPoint(1, 40, 30), SetPointPolar(2, 1, 29.7, phi), SetPoint(4, 90, Y(2));
  SetPoint(3, 0, 0), SetPoint(5, 0, 0), SetPoint(6, 0, 0);
  const int sx = PlacePoints(6, 140, 80);
  BeginPicture(100, 90, sx > 0 ? -20 : -10, -5);
  PutLabel("$A$", X(2) - 2 + 4 * sx, Y(2) + 4);
  DrawCircleAtPoint(1, 60);
  DrawJoint(1), DrawJoint(2);
  EndLine();
  DrawBlock(5, X(4), Y(4), 0, 20, 8);
  EndLine();
  TexWrite("\\Blue{");
  DrawLine(X(4) - 4, Y(4) + 4, X(4) - 4, Y(4) + 24);
  DrawLine(X(4) + 4, Y(4) + 4, X(4) + 4, Y(4) + 24);
  DrawLine(X(4) - 4, Y(4) + 24, X(4) + 4, Y(4) + 24);
  DrawLine(X(4) - 4, Y(4) - 4, X(4) - 4, Y(1) - 22);
  DrawLine(X(4) + 4, Y(4) - 4, X(4) + 4, Y(1) - 22);
  TexWriteLn("}%");
  PutHatchBothSides(X(4), Y(4) - 22, 12);
  PutHatchUD(-1, X(1) - 30, Y(1) - 30, 60);
  DrawLine(X(1) - 30, Y(1) - 30, X(1) + 30, Y(1) - 30);
  EndLine();
  SetLineWidth(8);
  DrawLineTrimmed(X(2), Y(2), X(4) + 10 * sx, Y(4), 1.5);
  EndLine();
  SetLineWidth(1);
  if (sx > 0) {
    DrawArcWithText(0, "$\\varphi$", 1, X(1), Y(1), 0, phi, 12);
  } else {
    // The crank crosses the wide arc's bisector: φ stands lower in its span.
    DrawArcWithText(0, "", 0, X(1), Y(1), 0, kPi - phi, 12);
    const double at = 40 * kPi / 180;
    PutScriptText("$\\varphi$", X(1) - 2.5 + 15 * std::cos(at), Y(1) - 1.5 + 15 * std::sin(at));
  }
  DrawLine(X(1), Y(1), X(1) + 14, Y(1));
  DrawLine(X(1), Y(1), X(2), Y(2));
  EndLine();
  DrawForceArrow(0, 1, "$\\vec F$", F, X(4), Y(4) + 24, 18, 3, 10);
  if (M != 0) {
    if (sx > 0) {
      PutBoxBySignAtPoint(sx * M, 1, "Lmomm", "Lmomp");
    } else {
      PutBoxBySignAtPoint(sx * M, 1, "MomentpLeftdmin", "MomentpLeftdplu");
    }
    EndLine();
    PutLabel("$M$", X(1) - 21, Y(1));
  }
  EndPicture();

  TexTextNum3Ln("\\hfill\\parbox[b]{250pt}{\\small Цилиндр радиусом ", "~м и массой $",
                "$~кг имеет на ободе шарнир, к которому присоединен стержень массой ",
                " кг,  скользящий в муфте, жестко скрепленной с штоком. Шток движется в "
                "направляющих, перпендикулярных поверхности, по которой катится цилиндр.",
                R, mc, mr);
  if (M != 0) {
    TexTextNum2Ln(" К диску  приложен момент $M=", "$~Н$\\cdot$м, к штоку --- сила $F=", "$~Н. ",
                  std::abs(M), F);
  } else {
    TexTextNumLn(" К  штоку приложена сила $F=", "$~Н. ", F);
  }
  // Mirrored, A stands at the obtuse φ counted the same way, whose sine
  // alone would read as the acute angle: its cosine gives it.
  TexTextNum2Ln(
      std::string(" Механизм расположен в горизонтальной плоскости. Найти угловое ускорение "
                  "цилиндра при ") +
          (sx > 0 ? "$\\sin\\varphi=" : "$\\cos\\varphi="),
      " $, $\\dot\\varphi=",
      "$~рад/с. Угол $\\varphi$, его производные и угловое ускорение цилиндра считать "
      "положительными против часовой стрелки.}",
      sx > 0 ? 0.2 * s5 : -0.2 * c5, w);

  // The mirrored figure turns every sense, so the counter-clockwise values
  // change sign; T = (A + B sin φ)φ̇²/2.
  AccelRow row;
  row.eps = ExactRatio(sx * eps, 1), row.epsValue = sx * eps;
  row.q = ExactRatio(sx * PulleyGap, 1), row.qValue = sx * PulleyGap;
  row.a = ExactRatio(A, 1), row.aValue = A;
  row.b = B, row.bForm = "***";
  WriteAccelRow(row);
}

// A cylinder on a rod OA rolls on the bevelled face of a moving wedge.
void WriteAccelMechanism09() {
  SplitParam7();
  const int p6 = VariantParam6;
  int e = p6 == 3 ? VariantParam5 : VariantParam5 + VariantParam4 - 3;
  if (e == 0) e = 1;
  int mc = VariantParam4 + D(1);
  const int mw = VariantParam2 + D(2);
  if (mc == mw) ++mc;
  const int v = D(3) + 1 + D(4), mr = 3 * v;
  const int A = p6 == 1 ? 5 * mc + mw + 3 * mr : p6 == 2 ? 2 * mc + mw + mr : mc + mw + v;
  const int P = p6 == 2 ? 2 * D(5) + 14 : 0;
  const int Mc = p6 == 1 ? D(5) + 25 + 3 * D(1) + 2 * D(2) : 0;
  int F = e * A + P + 4 * Mc;
  // A pushing force below 1 N cannot be stated; the other direction of the
  // wedge's acceleration keeps F = A + P positive.
  if (F < 1) e = 1, F = e * A + P + 4 * Mc;
  PulleyGap = e * A;  // the coordinate runs along F

  // The wedge 1-4-7-3 on the floor 1-4 with its sharp corner at 4: the face
  // 4-7 rises at the printed α up to 30 high (the top 7-3 is flat when the
  // face ends short of 1); the cylinder 2 touches the face's middle, the rod
  // from 2 up to O (5) in guides.
  static const double kAlpha[] = {0, kPi / 3, kPi / 4, kPi / 6};
  const double alpha = kAlpha[p6];
  const double rise = std::min(30.0, 50 * std::tan(alpha)), run = rise / std::tan(alpha);
  const double half = std::hypot(rise, run) / 2;  // along the face from 4 to the contact
  SetPoint(1, 20, 20), SetPoint(4, 70, 20), SetPoint(7, 70 - run, 20 + rise);
  SetPoint(3, 20, 20 + rise), SetPoint(6, 20, 60);
  SetPoint(2, 70 - half * std::cos(alpha) + 10 * std::sin(alpha),
           20 + half * std::sin(alpha) + 10 * std::cos(alpha));
  SetPoint(5, X(2), 75);
  const int sx = PlacePoints(7, 140, 80);
  if (F < 1) TexWrite("**** error *****");
  // The picture holds F's letter (mirrored: A's, left of the cylinder
  // standing over the picture's left end at alpha = pi/3), which reach past
  // the points' extent: a ticket's frame stands close.
  BeginPicture(sx > 0 ? 106 : 113, 90, sx > 0 ? -26 : -18, -25);
  DrawCircleAtPoint(2, 20);
  DrawJoint(2);
  EndLine();
  SetLineWidth(8);
  TexWrite("\\Blue{");
  MoveToPoint(1), LineToPoint(4), LineToPoint(7);
  if (std::abs(X(7) - X(3)) > 0.01) LineToPoint(3);
  LineToPoint(1);
  TexWriteLn("}%");
  DrawBarBetweenHinges(2, 5);
  SetLineWidth(1);
  // α at the sharp corner, its arc wide enough that the letter stands
  // between the arc's end and the face the cylinder rolls on, clear of both.
  const double face = std::atan2(Y(7) - Y(4), std::abs(X(7) - X(4)));
  DrawArc(0, X(4), Y(4), sx > 0 ? kPi - face : 0, sx > 0 ? kPi : face, 16);
  PutScriptText("$\\alpha$", X(4) + (sx > 0 ? -22.5 : 17.5), Y(4) + 2);
  EndLine();
  PutHatchUD(-1, std::min(X(1), X(4)) - 10, Y(1) - 0.5, 70);
  DrawLine(X(1) - 10 * sx, Y(1) - 0.5, X(4) + 10 * sx, Y(4) - 0.5);
  DrawLine(X(5) - 3, Y(5) - 20, X(5) - 3, Y(5) - 10);
  DrawLine(X(5) + 3, Y(5) - 20, X(5) + 3, Y(5) - 10);
  EndLine();
  PutHatchLR(-1, X(5) - 3, Y(5) - 20, 10);
  PutHatchLR(1, X(5) + 3, Y(5) - 20, 10);
  if (p6 == 2) DrawRedForceLabeled(0, -1, "$\\vec P$", X(5), Y(5) + 17, 16, 3, -8);
  if (p6 == 1) {
    // Pulling the wedge from its sharp corner: the moment then resists F,
    // as Q = -A·e counts it.
    DrawRedForceLabeled(-sx, 0, "$\\vec F$", X(1) - 1.5 * sx, Y(1) + 15, 15, -10 * sx - 3, 3);
  } else {
    DrawRedForceLabeled(sx, 0, "$\\vec F$", X(1) - 16 * sx, Y(1) + 15, 15, -6 * sx - 2, 3);
  }
  if (p6 == 1) {
    PutBoxBySignAtPoint(sx * Mc, 2, "bMmentpLeftm", "Lmmp");
    EndLine();
    // Above the cylinder's rim on the side of the face, clear of the face
    // however steep and of the rod.
    PutLabel("$M$", X(2) - 10 * sx - 3, Y(2) + 11);
  }
  PutLabel("$O$", X(5) + 4, Y(5) - 2);
  // A beside the cylinder, off its rim and the rod to O.
  LabelPlacer hinge;
  hinge.Label("$A$", 2, sx > 0 ? 12 : -17, 1);
  hinge.Flush();
  EndPicture();

  if (p6 == 1) {
    TexTextNumLn("\\hfill\\parbox[b]{250pt}{\\small Цилиндр радиусом 0.5~м массой $", "$~кг ",
                 mc);
  } else {
    TexTextNumLn("\\hfill\\parbox[b]{250pt}{\\small Цилиндр  массой $", "$~кг ", mc);
  }
  TexWrite(
      " шарнирно закреплен на штоке $OA$. Цилиндр катится без проскальзывания по скошенной "
      "поверхности клина. Клин "
      "движется в направляющих, перпендикулярных штоку. ");
  if (p6 != 2) {
    TexTextNum2Ln(" На клин массой ", "~кг действует сила $F=", "$~Н; ", mw, F);
  } else {
    TexTextNum3Ln(" На шток  действует сила $P=", "$~Н, на клин массой ", "~кг --- сила $F=",
                  "$~Н; ", P, mw, F);
  }
  TexTextNumLn(" масса штока  ", "~кг. ", mr);
  if (p6 == 1) TexTextNumLn(" К цилиндру приложен момент $M=", "$~Н$\\cdot$м. ", Mc);
  static const char* const kAngle[] = {"", "\\pi/3", "\\pi/4", "\\pi/6"};
  TexWrite(std::string(
               "Механизм расположен в горизонтальной плоскости. Найти ускорение клина при "
               "$\\alpha=") +
           kAngle[p6] + "$, считая его положительным в направлении силы $F$.}");

  AccelRow row;
  row.eps = ExactRatio(e, 1), row.epsValue = e;
  row.q = ExactRatio(PulleyGap, 1), row.qValue = PulleyGap;
  row.a = ExactRatio(A, 1), row.aValue = A;
  WriteAccelRow(row);
}

// A slotted link: the stone A on the crank OA slides in the slot of a link
// whose rod carries a rolling cylinder.
void WriteAccelMechanism10() {
  SplitParam7();
  const int p6 = VariantParam6;
  const int r = D(3) + 1, OA = 2 * r + D(4);
  const int mc = p6 == 1 ? 8 * (D(1) + 1) : 0, mo = p6 == 2 ? 3 * (D(2) + 1) : 0,
            ma = p6 == 3 ? VariantParam2 : 0;
  const int w = mc / 8 + ma + mo / 3 + 1;
  const int mk = w * w - (3 * mc) / 8 - 2 * ma - (2 * mo) / 3;
  const int F = VariantParam5 + 3, M = 2 * r * F;
  const int G = mo / 3 + ma, H = (3 * mc) / 8 + mk;

  SetPoint(1, 0, 0), SetPoint(2, 30, 30), SetPoint(3, 30, 20), SetPoint(4, 65, 7.5);
  SetPoint(5, 65, -4.5), SetPoint(6, 0, 60);
  const int sx = PlacePoints(6, 140, 80);
  // At φ = π/4 the crank slows the link (φ̈ < 0); the mirrored figure asks
  // at 3π/4, where the same terms speed it up.
  const double eps = -sx * static_cast<double>(w * w) * H / (H + 2 * G);
  if (mk < 1) TexWrite("**** error *****");
  // The cylinder under the rod at the crank's scale (OA is drawn 30√2), the
  // ground under it; the guide and the force keep their distance from its rim.
  const double radius = 30 * std::sqrt(2.0) * r / OA;
  const double cy = Y(4) - radius, ground = Y(4) - 2 * radius;
  const double beyond = radius - 6;  // past the rim the figure was laid out for
  // The declared box holds the whole drawing: the force's arrow beyond the
  // guide, or in the mirrored figure the crank's hinge, and the ground's hatching.
  BeginPicture(124 + beyond, 90 + std::max(0.0, -ground - 17),
               10 * (sx - 1) - 20 - (sx < 0 ? beyond : 0), std::min(-25.0, ground - 8));
  DrawExactCircle(X(4), cy, 2 * radius);
  DrawJoint(2);
  PutFixedHingeAtPoint(1);
  EndLine();
  SetLineWidth(5);
  BlockColor = "\\Blue";
  DrawBlock(5, X(2), Y(2), 0, 5, 12);
  BlockColor = "\\OliveGreen";
  DrawBlock(5, X(2), Y(3) + 10, 0, 8, 50);
  EndLine();
  TexWrite("\\OliveGreen{");
  DrawLine(X(2) + 4 * sx, Y(4), X(4) + (22 + beyond) * sx, Y(4));
  DrawLine(X(2) + 4 * sx, Y(4) + 4, X(4) + (22 + beyond) * sx, Y(4) + 4);
  TexWriteLn("}%");
  PutHatchUpDown(X(4) + (16 + beyond) * sx - 6, Y(4) + 2, 12);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(1);
  if (sx > 0) {
    DrawArcMarkAtPoint(1, 0, "\\varphi", kPi / 4, 10, 0, 0);
  } else {
    DrawAngleArc(0, "\\varphi", 2, X(1), Y(1), 0, 3 * kPi / 4, 10, 0);
    DrawLine(X(1) + 1.5, Y(1), X(1) + 13.5, Y(1));
  }
  EndLine();
  const double half = std::max(12.0, radius);
  PutHatchUD(-1, X(4) - half, ground, 2 * half);
  DrawLine(X(4) - half, ground, X(4) + half, ground);
  EndLine();
  DrawRedForceLabeled(sx, 0, "$\\vec F$", X(4) + (22 + beyond) * sx, Y(4) + 2, 15, 4 * sx, 3);
  SetPoint(7, X(4), cy);
  PutBoxBySignAtPoint(sx * M, 7, "rmomentm", "rmomentp");
  EndLine();
  // M by its arc round the cylinder, off the guide's hatching beside it and
  // off the rim: a small cylinder has no room for it between its arc and
  // rim, so there it stands outside on a short leader.
  FigureLabels(false).PutUntouched("\\scriptsize " + LabelColor + "{$M$}", X(4), cy, 9 * sx - 2, 7,
                                   9, 16);
  // O beside its hinge, level with the triangle's top, on the side away from
  // the angle's reference line.
  PutLabel("$O$", sx > 0 ? X(1) - 12 : X(1) + 6.5, Y(1) - 5.5);
  PutLabel("$A$", X(2) - 2 - 7 * sx, Y(2) + 4);
  EndPicture();

  TexWrite(
      "\\hfill\\parbox[b]{250pt}{\\small Кулисный механизм расположен в горизонтальной "
      "плоскости. Камень $A$ ");
  if (p6 == 3) TexTextNumLn(" массой ", "~кг ", ma);
  TexWrite(" скользит в прорези кулисы. Длина кривошипа кулисного механизма ");
  TexTextNum3Ln(" $OA=", "$~м. К штоку кулисы приложена сила  $F=", "$~Н, к цилиндру --- момент $M=",
                "$~Н$\\cdot$м. ", OA, F, M);
  if (p6 == 1) {
    TexTextNum2Ln("Масса кулисы со штоком равна ", "~кг, масса  однородного цилиндра --- ", "~кг.",
                  mk, mc);
  } else if (p6 == 2) {
    TexTextNum2Ln("Масса кулисы со штоком равна ", "~кг, масса  кривошипа --- ", "~кг.", mk, mo);
  } else {
    TexTextNumLn("Масса кулисы со штоком равна ", "~кг.", mk);
  }
  TexTextNumLn("Радиус цилиндра ", "~м. ", r);
  if (sx > 0) {
    TexTextNumLn(" Найти угловое ускорение кривошипа при $\\varphi=\\pi/4 $, $\\dot\\varphi=",
                 kCrankSense, w);
  } else {
    TexTextNumLn(" Найти угловое ускорение кривошипа при $\\varphi=3\\pi/4 $, $\\dot\\varphi=",
                 kCrankSense, w);
  }

  AccelRow row;
  row.epsValue = eps;
  row.q = ExactRatio(0, 1);
  row.a = ExactRatio(G * OA * OA, 1), row.aValue = G * OA * OA;
  row.b = H * OA * OA;
  WriteAccelRow(row);
}
