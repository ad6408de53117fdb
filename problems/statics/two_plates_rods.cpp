// Two plates joined by rods ("Статика" tab, problem 32): two plates joined
// by two parallel rods on two fixed hinges, or on a hinge and two vertical
// support rods; all loads and reactions whole.
#include "problems/statics/two_plates_rods.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The four reactions of the configuration (X_A, Y_A, X_B, Y_B, or X_A, Y_A,
// Y_B, Y_C), unmirrored, and F, P, M.
struct Assembly32 {
  int r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  // Loads are signed: a negative value means the load acts against its drawn sense. The figure
  // receives the sign, while the data line prints only the magnitude.
  int F = 0, P = 0, M = 0;
};

// Shared by the whole variant. The chosen builder fills all seven fields before RodsAndLoads and
// MomentAt read them, and Statics32Variant then reads them for the answer row, so nothing carries
// over from the previous variant.
Assembly32 as;
BinaryDigits digits;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// Falls back to 1 outside 1 to 4, which keeps the column index into kArrows in range. Codes 3 and
// 4 are the ones whose arrows are flipped vertically, so Hinges draws the upward form for them.
int Code() { return VariantParam7 >= 1 && VariantParam7 <= 4 ? VariantParam7 : 1; }
// Keeps a load from vanishing: VariantParam3 = 3 would give r = 0, and the substitute 5 makes F =
// 25.
int NonZero(int x, int instead) { return x == 0 ? instead : x; }

// The direction is always a 4-3 slope, so a force of 5r has components 4r and 3r and stays whole.
// Within a configuration, column 2 reverses dx of column 1, column 3 reverses dy, and column 4
// reverses both.
struct FArrow {
  const char* mark;
  int dx, dy;
  double len, ox, oy;
};

// Rows by VariantParam7 for configurations 1 to 4.
constexpr FArrow kArrows[4][4] = {
    {{"ugall", -4, 3, 19, -10, 9},
     {"ugalg", 4, 3, 15, 19, 11},
     {"ugald", -4, -3, 15, -6, -12},
     {"ugaln", 4, -3, 19, 19, -10}},
    {{"ugalg", 4, 3, 19, 19, 11},
     {"ugall", -4, 3, 19, -10, 11},
     {"ugaln", 4, -3, 19, 19, -12},
     {"ugald", -4, -3, 19, -6, -12}},
    {{"ugall", -4, 3, 19, -10, 9},
     {"ugalg", 4, 3, 17, 19, 11},
     {"ugald", -4, -3, 18, -6, -12},
     {"ugaln", 4, -3, 19, 19, -10}},
    {{"ugall", -4, 3, 19, -10, 9},
     {"ugalg", 4, 3, 17, 19, 11},
     {"ugald", -4, -3, 17, -6, -12},
     {"ugaln", 4, -3, 17, 19, -12}},
};

// The two rods, the angle mark and F at point at (moved by one unit along
// the arrow in configuration 4), P at (px, py) along (0, pdy).
void RodsAndLoads(int config, int a1, int b1, int a2, int b2, int at, int pdy, double px, double py,
                  double pox, double poy) {
  SetLineWidth(5);
  TexWrite("\\OliveGreen{");
  DrawBarBetweenHinges(a1, b1);
  DrawBarBetweenHinges(a2, b2);
  TexWrite("}\\spe");
  const FArrow& f = kArrows[config - 1][Code() - 1];
  DrawLoadAngleMark(f.mark, X(at), Y(at));
  double x = X(at), y = Y(at);
  if (config == 4) {
    x += f.dx > 0 ? 1 : -1;
    y += f.dy > 0 ? 1 : -1;
  }
  // F is passed without a mirror sign because its row in kArrows already holds the mirrored
  // direction. P gets a fixed pdy from the caller, so its reversal has to come through MirrorSignY
  // on the next line.
  DrawForceArrow(f.dx, f.dy, "$F$", as.F, x, y, f.len, f.ox, f.oy);
  DrawForceArrow(0, pdy, "$P$", as.P * MirrorSignY, px, py, 14, pox, poy);
  SetLineWidth(1);
}

void Chains(int k, double h) {
  DrawDimensionChains(k, FigureSpanX * DimScale + 23, h, 1, DimScale, DimScale, 0);
}

void Hinges(int a, int b) {
  for (int i : {a, b}) {
    if (Code() <= 2) {
      PutFixedHingeAtPoint(i);
    } else {
      PutUpHingeAtPoint(i);
    }
  }
}

// The couple at point k, drawn after the frame, its letter dx left of the
// point or, where a bar or the arc runs there, the nearest clear place by
// the arc's left end.
void MomentAt(int k, double dx) {
  // One reflection reverses the sense of a couple and two restore it, hence the product of both
  // signs.
  PutBoxBySignAtPoint(as.M * MirrorSignX * MirrorSignY, k, "umomentm", "umomentp");
  // Taken after the couple is written, so that the search for a clear place also sees its arc.
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  PutLabelByPoint(drawn, "$M$", X(k) - dx, Y(k) - 1, X(k) - 7, Y(k) + 1);
}

// Both rods are horizontal here and carry no vertical force, so each plate balances vertically by
// itself: Y_A takes P alone and Y_B takes the vertical part of F alone.
void Statics32BuildAssembly1() {
  const auto& d = digits;
  const int al = VariantParam4 + 1 + d[4], be = d[2] + 1, ga = d[3] + 4 + d[6], de = d[5] + 2 + d[1];
  const int r = NonZero(VariantParam3 - 3, 5);
  as.F = 5 * r;
  as.P = NonZero(VariantParam5 - 3, -6);
  as.M = NonZero(VariantParam6 - 3, 7);
  // Moments about A. The vertical part of F and Y_B act on the same line, x = be + ga, and cancel,
  // so only 4r, M and P remain. With r = 1, P = 1, M = 1, al = 2, be = 1 this gives X_B = 12 + 1 -
  // 1 = 12, then X_A = 4 - 12 = -8.
  const int xb = 4 * r * (al + 1) + as.M - as.P * be;
  as.r1 = 4 * r - xb;
  as.r2 = as.P;
  as.r3 = xb;
  as.r4 = -3 * r;
  ClearPoints(13);
  SetPoint(1, 0, 0);
  SetPoint(2, be + ga, 1);
  SetPoint(3, be + ga, al + 1);
  SetPoint(4, be, d[4] + 2);
  SetPoint(5, -de, 0);
  SetPoint(6, be + ga - 3 - d[6], d[4] + 2);
  SetPoint(7, be + ga - 3 - d[6], 1);
  SetPoint(8, be, al + 1);
  SetPoint(9, -de, al + 1);
  SetPoint(10, be + ga - 2 - d[6], al + 1);
  SetPoint(11, 0, d[4] + 2);
  SetPoint(12, MidX(8, 9), MidY(4, 8));
  SetPoint(13, be + ga - 2 - d[6], d[4] + 2);
  // The reactions above use the unmirrored lengths. The points are mirrored first and fitted to
  // the picture afterwards, and the signs are read only once the mirroring is done.
  MirrorPointsByCode(VariantParam7, 13);
  const int sx = MirrorSignX, sy = MirrorSignY;
  FitPointsToPicture(13, 0);
  BeginPicture(140, 99, -35, -20);
  for (int i : {10, 6, 4, 8}) DrawJoint(i);
  Hinges(1, 2);
  SetLineWidth(10);
  DrawBarBetweenHinges(4, 8);
  DrawTwoBarsFrom(10, 3, 2);
  DrawTwoBarsFrom(6, 7, 2);
  DrawTwoBarsFrom(1, 11, 4);
  DrawTwoBarsFrom(10, 13, 6);
  DrawBarFromHinge(9, 8);
  DrawBarFromHinge(5, 1);
  DrawLineBetweenPoints(9, 5);
  // The last term moves P to the outer side of the plate: its start is 1 below point 4 when sy =
  // 1, and 15 above it when sy = -1.
  RodsAndLoads(1, 10, 8, 4, 6, 3, -1, X(4), Y(4) - 7 * (sy - 1) - sy, 2, -12);
  Chains(5, -23);
  MomentAt(12, 15);
  PutLabel("$A$", X(1) + 7 * sx - 3, Y(1) + 2 * sy - 1);
  PutLabel("$B$", X(2) + 7 * sx - 3, Y(2) + 2 * sy - 1);
  PutLoadAngleName();
  EndPicture();
}

// The rods are vertical, so they pass no horizontal force between the plates. The lower plate on A
// has no horizontal load, which makes X_A zero, and X_B alone balances the 4r of F.
void Statics32BuildAssembly2() {
  const auto& d = digits;
  const int al = d[5] + 5 + d[2] + d[7], be = d[2] + 1 + d[3], ga = 2 * d[3] + 2 + d[6],
            de = d[5] + 2 + d[7];
  const int r = NonZero(VariantParam3 - 3, 5);
  as.F = 5 * r;
  as.P = NonZero(VariantParam5 - 3, -6);
  as.M = 4 * r * (al + be) + d[5] + d[6] + d[7];
  as.r3 = -4 * r;
  // Y_B from moments about A, in which M cancels the 4r * be term. With r = 1, P = 1 and all
  // digits 0: M = 24, Y_B = 4 - 24 - 1 + 9 = -12, and Y_A = 1 - 3 + 12 = 10.
  as.r4 = 4 * r * be - as.M - (ga - 1) * as.P + 3 * r * (ga + de - 1);
  as.r1 = 0;
  as.r2 = as.P - 3 * r - as.r4;
  const int right = 2 * d[6] + 6, left = 1 - ga - de;
  ClearPoints(14);
  SetPoint(1, 0, 0);
  SetPoint(2, 1, al);
  SetPoint(3, left, al + be);
  SetPoint(4, right, al + be);
  SetPoint(5, right, al);
  SetPoint(6, 1 - ga, al);
  SetPoint(7, right, d[2] + d[5] + 3);
  SetPoint(8, left, al);
  SetPoint(9, left, d[2] + 2);
  SetPoint(10, left, 0);
  SetPoint(11, right, 0);
  SetPoint(12, d[6] + 1 + d[1], d[2] + d[5] + 3);
  SetPoint(13, d[6] + 1 + d[1], d[2] + 2);
  SetPoint(14, MidX(12, 7), MidY(11, 7));
  MirrorPointsByCode(VariantParam7, 14);
  const int sx = MirrorSignX, sy = MirrorSignY;
  FitPointsToPicture(14, 0);
  BeginPicture(110, 99, -35, -20);
  for (int i : {7, 5, 9, 8}) DrawJoint(i);
  SetLineWidth(10);
  DrawBarBetweenHinges(5, 8);
  DrawBarFromHinge(4, 5);
  DrawBarFromHinge(3, 8);
  DrawLineBetweenPoints(3, 4);
  DrawBarFromHinge(10, 9);
  DrawBarFromHinge(13, 9);
  DrawBarFromHinge(11, 7);
  DrawBarFromHinge(12, 7);
  DrawLineBetweenPoints(12, 13);
  DrawLineBetweenPoints(11, 10);
  RodsAndLoads(2, 9, 8, 7, 5, 3, -1, X(6), Y(6) - 7 * (sy - 1) - sy, 2, -12);
  Chains(6, -23);
  // The two hinges are shifted only after the plates and the chains are drawn, so those keep the
  // true positions; the labels of A and B below follow the shifted points.
  PointY[1] -= 1.5 * sy;
  PointY[2] -= 1.5 * sy;
  Hinges(1, 2);
  MomentAt(14, 15);
  PutLabel("$A$", X(1) + 2 * sx - 3, Y(1) - 3 + 6 * sy);
  PutLabel("$B$", X(2) + 2 * sx - 3, Y(2) - 3 + 6 * sy);
  PutLoadAngleName();
  EndPicture();
}

// Works backwards from a chosen reaction: Y_B is taken from the parameters and the couple M is
// solved to fit it. The rods are horizontal, so Y_B + Y_C = P on one plate and Y_A = -3r on the
// other.
void Statics32BuildAssembly3() {
  const auto& d = digits;
  const int al = d[4] + 4, be = d[3] + 2, ga = d[1] + 5 + d[6];
  int de = ga + 1 + d[5] + d[2];
  // Equality would put P, at point 5, on the corner x = 0. For be = 2, ga = 5, de = 7 the new de
  // is 5 - d[4], which moves point 5 to x = 2 + d[4], the place of point 10.
  if (be + ga == de) de = ga - d[4];
  const int r = NonZero(VariantParam3 - 3, 2 * VariantParam6);
  as.F = 5 * r;
  as.P = 2 * VariantParam4 - 3;
  const int yb = VariantParam5;
  as.M = as.P * (ga - de) - 4 * r * al + be * yb;
  as.r1 = 4 * r;
  as.r2 = -3 * r;
  as.r3 = yb;
  as.r4 = as.P - yb;
  ClearPoints(15);
  SetPoint(1, 0, 0);
  SetPoint(2, be, 0);
  SetPoint(3, be + ga, 0);
  SetPoint(4, be + ga, al);
  SetPoint(5, be + ga - de, al);
  SetPoint(6, be + 1 + d[1], 0);
  SetPoint(7, be + 1 + d[1], d[2] + 2);
  SetPoint(8, be + 2 + d[1] + d[3], d[2] + 2);
  SetPoint(9, be + 2 + d[1] + d[3], al);
  SetPoint(10, be + d[4], al);
  SetPoint(12, d[5] + 1, d[2] + 2);
  SetPoint(14, MidX(6, 3), MidY(6, 7));
  SetPoint(15, 0, al);
  MirrorPointsByCode(VariantParam7, 15);
  const int sx = MirrorSignX, sy = MirrorSignY;
  FitPointsToPicture(15, 0);
  BeginPicture(140, 99, -35, -20);
  for (int i : {10, 9, 7, 12}) DrawJoint(i);
  SetLineWidth(10);
  DrawTwoBarsFrom(3, 4, 9);
  DrawTwoBarsFrom(9, 8, 7);
  DrawTwoBarsFrom(7, 6, 3);
  // Point 5 lies left of x = 0 when, for example, be = 2, ga = 5 and de = 8, which gives x = -1.
  // The plate then needs a slanted edge and a top bar reaching out to P.
  if (be + ga - de < 0) {
    DrawLineBetweenPoints(1, 5);
    DrawBarFromHinge(5, 10);
  } else {
    DrawLineBetweenPoints(1, 15);
  }
  DrawBarFromHinge(15, 10);
  DrawBarBetweenHinges(10, 12);
  DrawBarBetweenHinges(2, 12);
  DrawBarFromHinge(1, 2);
  const double py = Y(5) + 8 * sy + 7;
  RodsAndLoads(3, 10, 9, 12, 7, 4, -1, X(5), py, 2, -9);
  // P hanging under the frame's lowest side reaches down to the chain's
  // numbers: the chain stands lower then, 10 under P's tail.
  Chains(5, std::min(-23.0, py - 14 - 10));
  // When the figure is flipped, the edge holding point 15 is the lower one, so B's support is
  // drawn there instead of at point 1. Both points share one vertical line, so the moment of Y_B
  // does not change.
  if (Code() <= 2) {
    PutFixedHingeAtPoint(3);
    PointY[1] -= 1.5;
    PutDnstAtPoint(1);
    PutDnstAtPoint(2);
  } else {
    PutUpHingeAtPoint(3);
    PointY[15] -= 1.5;
    PutDnstAtPoint(15);
    PutBoxAtPoint(2, "upstz");
  }
  MomentAt(14, 16);
  PutLabel("$A$", X(3) + 7 * sx - 3, Y(3) + sy);
  if (sy == 1) {
    PutLabel("$B$", X(1) - 6 * sx - 4, Y(1) - 1.5);
  } else {
    PutLabel("$B$", X(15) - 6 * sx - 4, Y(15) + 3);
  }
  PutLabel("$C$", X(2) + 7 * sx - 3, Y(2) - sy - 2);
  PutLoadAngleName();
  EndPicture();
}

// The parallel rods run al across for 1 down. The right plate carries only the couple besides
// them, so the reaction at B must lie along the rods: choosing Y_B = z forces X_B = -al * z, which
// is whole.
void Statics32BuildAssembly4() {
  const auto& d = digits;
  const int be = d[2] + 2 + d[3], ga = d[4] + 3 + d[6], m = d[5] + 2 + d[7];
  const int al = VariantParam6, z = VariantParam4 + 2 * d[1] + d[2];
  const int r = NonZero(VariantParam3 - 3, 5);
  as.F = 5 * r;
  as.P = NonZero(VariantParam5 - 3, -6);
  // M closes the moment equation about A for the chosen z. With r = P = z = al = 1, be = 2, m = 2,
  // ga = 3: M = -(14 + 2) - 6 = -22, X_A = 5, Y_A = -1 - 3 - 1 = -5.
  as.M = -((3 * be + 4 * m) * r + as.P * be) - (al + be + ga) * z;
  as.r4 = z;
  as.r3 = -al * z;
  as.r1 = 4 * r + al * z;
  as.r2 = -as.P - 3 * r - z;
  ClearPoints(11);
  SetPoint(1, 0, 0);
  SetPoint(2, al + be + ga, 0);
  SetPoint(3, be, m);
  SetPoint(4, 0, m);
  SetPoint(5, be, 1);
  SetPoint(6, be, 0);
  SetPoint(7, al + be, m - 1);
  SetPoint(8, al + be, 0);
  SetPoint(9, al + be, m);
  SetPoint(10, al + be + ga, m);
  SetPoint(11, MidX(10, 9), MidY(9, 8));
  MirrorPointsByCode(VariantParam7, 11);
  const int sx = MirrorSignX, sy = MirrorSignY;
  FitPointsToPicture(11, 0);
  BeginPicture(110, 99, -35, -20);
  for (int i : {3, 5, 7, 8}) DrawJoint(i);
  SetLineWidth(10);
  DrawBarBetweenHinges(3, 5);
  DrawTwoBarsFrom(5, 6, 1);
  DrawTwoBarsFrom(3, 4, 1);
  DrawBarBetweenHinges(2, 8);
  DrawBarBetweenHinges(7, 8);
  DrawBarFromHinge(9, 7);
  DrawBarFromHinge(10, 2);
  DrawLineBetweenPoints(9, 10);
  RodsAndLoads(4, 3, 7, 8, 5, 3, 1, X(6), Y(6) - sy - 7 * (sy + 1), 2, 2);
  Chains(7, -26);
  Hinges(1, 2);
  MomentAt(11, 15);
  PutLabel("$A$", X(1) - 5 * sx - 3, Y(1) - 3 + 6 * sy);
  PutLabel("$B$", X(2) + 5 * sx - 3, Y(2) - 3 + 6 * sy);
  PutLoadAngleName();
  EndPicture();
}

}  // namespace

void Statics32Head() {
  LabelColor = "\\Blue";
  VariantBoxWidth = 200;
  OpenAnswerTable(9);
  TexWriteLn(
      "Конструкция состоит из двух пластин, соединенных параллельными невесомыми стержнями. "
      "Определить реакции опор конструкции (в кН). Размеры даны в метрах. ");
  TexWriteLn(kReactionSigns);
  // The last subscript is the Cyrillic letter С, set as text: a Cyrillic
  // letter in math mode stops latex.
  TexWriteLnAns(
      "\\ru  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}&\\mc{$Y_{\\mbox{\\scriptsize С}}$}"
      "\\\\\\hline");
}

void Statics32Variant() {
  PictureHeight = 62;
  PictureWidth = 170;
  // The digits must be ready before a builder runs, since they set the lengths, and the signs
  // start at 1 so that no mirroring is left from the variant before.
  ToBinaryDigits(VariantParam2, digits);
  MirrorSignX = 1;
  MirrorSignY = 1;
  const int config = VariantParam1 == 1 || VariantParam1 == 3 || VariantParam1 == 4 ? VariantParam1 : 2;
  switch (config) {
    case 1: Statics32BuildAssembly1(); break;
    case 3: Statics32BuildAssembly3(); break;
    case 4: Statics32BuildAssembly4(); break;
    default: Statics32BuildAssembly2(); break;
  }
  const int sx = MirrorSignX, sy = MirrorSignY;
  // Reactions turn with the mirrored figure: horizontal ones by sx, vertical ones by sy. The third
  // is X_B except in configuration 3, where it is Y_B.
  std::array<int, 7> v = {as.r1 * sx, as.r2 * sy, config == 3 ? as.r3 * sy : as.r3 * sx,
                          as.r4 * sy, as.F, as.P, as.M};
  // Loads and reactions go through the reduction together, because equilibrium is linear and only
  // a common factor keeps the row true for the printed F, P and M.
  ReduceIntVectorKeepSign(v);
  TexWrite("\\vskip5mm\\noindent\\parbox{210pt}{\\small ");
  TexTextNum3Ln("$F=", "$~кН, $P=", "$~кН, $M=", "$~кН$\\cdot$м, ${\\cos\\alpha=\\frac45}$.} ",
                std::abs(v[4]), std::abs(v[5]), std::abs(v[6]));
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  TexWriteLnAns(Str(v[0], 4) + "&");
  TexWriteLnAns(Str(v[1], 4) + "&");
  // Configuration 3 has no X_B, so its dash comes third; the others have no Y_C and end with the
  // dash. Both branches must fill the same five columns as the header.
  if (config == 3) {
    TexWriteAns(" ---  & ");
    TexWriteLnAns(Str(v[2], 4) + "&");
    TexWriteLnAns(Str(v[3], 4) + " ");
  } else {
    TexWriteLnAns(Str(v[2], 4) + "&");
    TexWriteLnAns(Str(v[3], 4) + "&");
    TexWriteAns(" --- ");
  }
}
