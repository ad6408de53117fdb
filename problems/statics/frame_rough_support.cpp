// Frame on a rough one-sided support ("Статика" tab, problem 10): for which F
// the frame holds on the rough hinged support A.
#include "problems/statics/frame_rough_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/one_sided_frame_kit.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The variant's digits of P7, its loads, its friction fraction and its bounds.
// In configuration 1 fmax holds the auxiliary G, which is never printed.
struct Variant10 {
  BinaryDigits w;
  int m = 0, p = 0, fmin = 0, fmax = 0;
  int num = 1, den = 2;
  double pShown = 0, mShown = 0;  // the data line's values
};

Variant10 v;

void Statics10ReduceLoads() { ReduceFourLoads(v.m, v.p, v.fmin, v.fmax); }

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// Halves go to the even neighbour.
int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// The signed force arrow: a negative value turns it so that its tip lies at (x, y).
void SignedForce(const std::string& label, double x, double y, int dx, int dy, double value,
                 double len, double ox, double oy) {
  DrawForceArrow(dx, dy, label, value, x, y, len, ox, oy);
}

void Configuration1() {
  const auto& w = v.w;
  const int h = w[1] + 5, a = w[5] + 5;
  v.num = VariantParam4, v.den = v.num + 1;
  v.p = VariantParam6;
  v.m = (h * h - v.den * v.den) * VariantParam5 * v.num - h * v.p;
  v.fmin = VariantParam5 * v.den * (h - v.den);
  v.fmax = -VariantParam5 * v.den * (h + v.den);  // G, below Fmin
  Statics10ReduceLoads();
  v.pShown = v.p, v.mShown = std::abs(v.m);

  SetPoint(1, 0, 0), SetPoint(2, 0, h), SetPoint(3, a, h), SetPoint(4, a + v.num, h);
  SetPoint(5, 0, h / 2);
  OneSidedFrameMirror(5);
  OneSidedFrameBeginPicture(110, 60, 5);
  const int sx = MirrorSignX, sy = MirrorSignY;
  ForceAtPoint("$F$", 3, 0, -sy, 18, -2, -22 * sy - 3);
  ForceFrom("$P$", X(2) - 18 * sx, Y(2), sx, 0, 18, -2 - 2 * (1 - sx), -6 * sy - 2);
  SetLineWidth(1);
  BoxBySign("lster", "rster", 1, sx);  // the rod leads away from the frame
  BoxBySign("umomentm", "umomentp", 5, sx * v.m * sy);
  FrameLabel("$M$", X(5) + 14 * sx - 4, Y(5) - 2);
  FrameLabel("$A$", X(4) + 11 * sx - 4, Y(4) - 2);
  BoxBySign("hingtr", "uphingtr", 4, sy);
  SetLineWidth(10);
  DrawTwoBarsFrom(1, 2, 4);
  SetLineWidth(1);
  OneSidedFrameDimensions(5, 23);
}

// A couple acts alike anywhere on its body. Its arc stands right of its
// point, reaching 9 with the head, and A's hatching 10 either side of A: on a
// short span the couple moves left along its bar, towards the bar's end
// `from`, until the two keep clear; false where the bar is too short for that
// (the couple then stays where it was).
bool KeepCoupleOffSupport(int couple, int support, int from) {
  const double gap = X(support) - X(couple);
  if (gap <= 0 || gap >= 20 || std::fabs(Y(support) - Y(couple)) >= 12) return true;
  const double place = X(support) - 20;
  if (place < std::min(X(from), X(support)) + 3) return false;
  PointX[couple] = place;
  return true;
}

void Configuration2() {
  const auto& w = v.w;
  const int h = 2 * w[1] + 2 + w[2], a = VariantParam3 + 4;
  if (VariantParam3 == 2) {
    v.num = VariantParam4 + w[5], v.den = v.num + 1;
  } else {  // a coefficient above 1
    v.den = VariantParam4 + 1, v.num = v.den + 1;
  }
  const int num = v.num, den = v.den;
  const int c = RoundEven(static_cast<double>(num * h) / den) + 1 + w[3];
  const int d = (num * h) * (num * h) - (den * c) * (den * c);
  v.p = VariantParam6 * d * num;
  // The one multiplier that would make M zero moves on, and the variant's
  // parameter with it.
  if (VariantParam5 * num * d - h * v.p == 0) ++VariantParam5;
  const int m = VariantParam5;
  v.m = m * num * d - h * v.p;
  v.fmin = (num * h - den * c) * (-den) * m * num;
  v.fmax = (num * h + den * c) * den * m * num;
  Statics10ReduceLoads();
  v.pShown = std::abs(v.p), v.mShown = std::abs(v.m);

  SetPoint(1, 0, 0), SetPoint(2, 0, h), SetPoint(3, a, 0), SetPoint(4, a, h);
  SetPoint(5, a + c, h), SetPoint(6, a / 2.0, 0);
  OneSidedFrameMirror(6);
  // Turned over, A's support stands 11 over the top beam.
  OneSidedFrameBeginPicture(110, 60, 6, MirrorSignY < 0 ? 12 : 0);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(5, 23);
  SetLineWidth(10);
  DrawLineBetweenPoints(2, 1);
  LineToPoint(3);
  LineToPoint(4);
  LineToPoint(5);
  SetLineWidth(1);
  PointY[3] -= sy;
  ForceAtPoint("$F$", 5, 0, -sy, 20, -6 * sx - 3, -18 * sy);
  // Turned left, P's letter over its arrow stands by the upper right of
  // the post's height: under the arrow instead.
  SignedForce("$P$", X(1) - sx, Y(1), -sx, 0, v.p, 18, 9 * (1 - sx) - 11, sx < 0 && sy > 0 ? -9 : 4);
  SetLineWidth(1);
  BoxBySign("lster", "rster", 2, sx);  // the rod leads away from the frame
  KeepCoupleOffSupport(6, 3, 1);
  BoxBySign("rmomentm", "rmomentp", 6, sx * v.m * sy);
  FrameLabel("$M$", X(6) - 2, Y(6) + 12 * sy - 2);
  FrameLabel("$A$", X(3) + 11 * sx - 4, Y(3) - 2);
  BoxBySign("hingtr", "uphingtr", 3, sy);
}

void Configuration3() {
  const auto& w = v.w;
  const int h = 2 * w[1] + 2 + w[2], a = VariantParam3 + 4;
  v.num = VariantParam4 + w[5], v.den = v.num + 1;
  const int num = v.num, den = v.den, g = w[6] + 1 + 2 * w[4];
  const int c = RoundEven(static_cast<double>(num * h) / den) + 1 + w[3];
  const int d = (num * h) * (num * h) - (den * c) * (den * c);
  v.p = RoundEven(static_cast<double>(-d) / (c + a)) + VariantParam6;
  v.m = -d - (c + a) * v.p;
  v.fmin = num * (num * h - den * c);
  v.fmax = num * (num * h + den * c);
  Statics10ReduceLoads();
  v.pShown = v.p, v.mShown = std::abs(v.m);

  SetPoint(1, 0, 0), SetPoint(2, c, 0), SetPoint(3, a + c, 0), SetPoint(4, a + c + g, 0);
  SetPoint(5, a + c + g, h), SetPoint(6, c / 2.0, 0);
  OneSidedFrameMirror(6);
  // Turned over, P's arrow and the rod stand up to 18 over the beam.
  OneSidedFrameBeginPicture(110, 60, 6, MirrorSignY < 0 ? 18 : 0);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(5, 13);
  SetLineWidth(10);
  DrawTwoBarsFrom(1, 4, 5);
  PointY[2] -= 1.5 * sy;
  // A short last span brings F's letter, left of its arrow, onto P's (3
  // right of P's arrow, 10 over the bar): then it stands over its arrow.
  const bool onP = std::fabs(X(5) - 26 * sx - 3 - (X(3) + 3)) < 8 && std::fabs(Y(5) - Y(3) - 13) < 6;
  ForceFrom("$F$", X(5) - 20 * sx, Y(5), sx, 0, 20, onP ? 10 * sx - 3 : -6 * sx - 3, onP ? 3 : -3);
  SignedForce("$P$", X(3), Y(3) + 9 * (sy + 1), 0, -sy, v.p, 18, 3, -8 - 9 * (sy - 1));
  SetLineWidth(1);
  PutBoxAtPoint(1, "upstz");
  if (KeepCoupleOffSupport(6, 2, 1)) {
    BoxBySign("rmomentm", "rmomentp", 6, sx * v.m * sy);
  } else {
    // Too short a bar: the arc turns to the side away from A's hatching.
    BoxBySign(sy > 0 ? "umomentm" : "dmomentm", sy > 0 ? "umomentp" : "dmomentp", 6, sx * v.m * sy);
  }
  FrameLabel("$M$", X(6) - 2, Y(6) + 12 * sy - 2);
  FrameLabel("$A$", X(2), Y(2) + 6 * sy - 3);
  BoxBySign("hingtr", "uphingtr", 2, sy);
}

void Configuration4() {
  const auto& w = v.w;
  const int h = 2 * w[1] + 3 + w[2], a = VariantParam3 + 4;
  v.num = VariantParam3 + w[5], v.den = v.num + 1;
  const int num = v.num, den = v.den;
  const int c = RoundEven(static_cast<double>(num * h) / den) + 1 + w[3];
  const int d = (num * h) * (num * h) - (den * c) * (den * c);
  v.p = VariantParam7 / 2 + 1;
  v.m = -VariantParam5 * d;
  v.fmin = (num * h - den * c) * num * VariantParam5;
  v.fmax = (num * h + den * c) * num * VariantParam5;
  Statics10ReduceLoads();
  v.pShown = v.p, v.mShown = std::abs(v.m);

  SetPoint(1, 0, h), SetPoint(2, 0, 0), SetPoint(3, c, 0), SetPoint(4, a + c, 0);
  SetPoint(5, a + c, h), SetPoint(6, c / 2.0, h), SetPoint(7, c, h / 2.0);
  SetPoint(8, a + c, h / 2.0), SetPoint(9, c, h);
  OneSidedFrameMirror(9);
  OneSidedFrameBeginPicture(100, 50, 9);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(5, 13);
  SetLineWidth(10);
  DrawBarFromHinge(5, 1);
  DrawLineBetweenPoints(5, 4);
  DrawLineBetweenPoints(4, 2);
  PointY[3] -= 1.5 * sy;
  ForceFrom("$F$", X(5) + 0.5 * sx, Y(5), sx, 0, 23, 8 * sx - 3, 3);
  SignedForce("$P$", X(2), Y(2) + 9 * (sy + 1), 0, -sy, v.p, 18, 6 * sx - 3, -8 - 9 * (sy - 1));
  SetLineWidth(1);
  PutMovableHingeAtPoint(1);
  BoxBySign("rmomentm", "rmomentp", 6, sx * v.m * sy);
  FrameLabel("$M$", X(6) - 2, Y(6) - 12 * sy - 2);
  FrameLabel("$A$", X(3) - 2, Y(3) + 7 * sy - 3);
  BoxBySign("hingtr", "uphingtr", 3, sy);
}

void Configuration5() {
  const auto& w = v.w;
  const int h = 2 * w[1] + 3 + w[2], a = VariantParam5 + 2, g = w[3] + 4 + 2 * w[4],
            q = VariantParam3, s = 2 * VariantParam3 - 3;
  v.num = w[5] + 1, v.den = v.num + 1;
  const int num = v.num, den = v.den;
  v.p = ((g + a) * den) * ((g + a) * den) - (num * h) * (num * h);
  v.m = q * v.p;
  v.fmin = (den * a + num * h + g * den) * (g * den - q * den - num * a - num * q - num * h);
  v.fmax = (den * a - num * h + g * den) * (g * den - q * den + num * a + num * q + num * h);
  Statics10ReduceLoads();
  v.pShown = v.p, v.mShown = v.m;

  SetPoint(1, 0, 0), SetPoint(2, 0, h), SetPoint(3, g + a, h),
      SetPoint(4, g + a + 2 * s, h - 2 * s);
  SetPoint(5, g, h), SetPoint(6, 0, h / 2.0);
  OneSidedFrameMirror(6);
  // Upright, the hinge of the short rod may stand 10.5 over the beam.
  OneSidedFrameBeginPicture(100, 60, 9, MirrorSignY > 0 ? 11 : 0);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(5, 21);
  SetLineWidth(10);
  DrawTwoBarsFrom(1, 2, 3);
  DrawBarBetweenHinges(3, 4);
  // F's letter keeps off the upper right of the heights' numbers beyond
  // the arrow, where it would read with one as its exponent ("F²"): by the
  // arrow's tail, under it when the short rod rises (its 2 m stands by the
  // arrow's head), over it when the frame is turned over above it.
  const bool rodRises = Y(4) > Y(3);
  ForceFrom("$F$", X(3) + 0.5 * sx, Y(3), sx, 0, 19,
            !rodRises && sy > 0 ? 14 * sx - 7 : 3 * sx - 3, rodRises ? -9 : 3);
  SignedForce("$P$", X(5), Y(5), 0, -sy, v.p, 18, 3, -8 - 9 * (sy - 1));
  SetLineWidth(1);
  BoxBySign("umomentp", "umomentm", 6, sx * v.m * sy);
  FrameLabel("$M$", X(6) + 13 * sx - 3, Y(6) - 2);
  FrameLabel("$A$", X(1) + 8 * sx - 2, Y(1) + 3 * sy - 2);
  BoxBySign("hingtr", "uphingtr", 1, sy);
  DrawJoint(3);
  BoxBySign("hing", "uphing", 4, sy * s);
}

void Configuration6() {
  const auto& w = v.w;
  const int a = w[5] + 4 + 2 * w[6];
  v.num = 1, v.den = VariantParam5 + 1;
  const int den = v.den;
  const int h = RoundEven(static_cast<double>(a) / den) + 1 + w[1] + 2 * w[2];
  const int g = w[3] + 4 + 2 * w[4];
  const int x = (den * h + a) * (den * h - a);
  v.p = RoundEven(static_cast<double>(x) / g) + VariantParam6;
  v.m = g * v.p - x;
  v.fmin = (den * h - a) * den;
  v.fmax = (den * h + a) * den;
  Statics10ReduceLoads();
  v.pShown = v.p, v.mShown = v.m;

  SetPoint(1, 0, 0), SetPoint(2, g, 0), SetPoint(3, g + a, 0), SetPoint(4, g + a, -h);
  SetPoint(5, g + a / 2.0, 0);
  OneSidedFrameMirror(5);
  // Upright, F's and M's letters stand over the beam.
  OneSidedFrameBeginPicture(100, 60, 5, MirrorSignY > 0 ? 11 : 0);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(4, 21);
  PointY[2] -= 1.5;
  SetLineWidth(10);
  DrawTwoBarsFrom(1, 3, 4);
  // Turned over, the column rises from F's point and its height's number
  // stands by the upper right of a letter over the arrow, where it reads as
  // F's exponent: the letter goes under the arrow, where nothing stands.
  ForceFrom("$F$", X(3) + 0.5 * sx, Y(3), sx, 0, 19, 14 * sx - 5, sy > 0 ? 3 : -9);
  ForceFrom("$P$", X(1) + sx, Y(1), 0, -sy, 21, 3, -12 - 12 * (sy - 1));
  SetLineWidth(1);
  BoxBySign("rmomentm", "rmomentp", 5, sx * v.m * sy);
  FrameLabel("$M$", X(5) + 6, Y(5) + 3);
  FrameLabel("$A$", X(4) - 7 * sx - 3, Y(4) - 2);
  BoxBySign("Rhingtr", "Lhingtr", 4, sx);
  PutBoxAtPoint(2, "dnst");
}

}  // namespace

void Statics10Head() {
  OneSidedFrameHead(
      " Одна из опор рамы --- негладкая неудерживающая шарнирная опора в точке $A$   "
      "(односторонняя связь). Заданы нагрузки $P$ и $M$ и коэффициент трения скольжения в "
      "опоре $A$. Размеры на рисунке даны в метрах.  Для каких значений силы $F$ система "
      "находится в положении равновесия?\\\\ \\noindent");
}

void Statics10Variant() {
  MirrorSignX = 1;
  MirrorSignY = 1;
  v = Variant10{};
  ToBinaryDigits(static_cast<byte>(VariantParam7), v.w);
  ClearPoints(9);
  void (*const configurations[])() = {Configuration1, Configuration2, Configuration3,
                                      Configuration4, Configuration5, Configuration6};
  if (VariantParam1 < 1 || VariantParam1 > 6) return;
  configurations[VariantParam1 - 1]();
  EndPicture();
  // Cyrillic in math mode has no glyph: the subscript is text.
  TexTextNum2Ln("\\vskip3pt\\small $P=", "$~кН, $ M=", "$~кН$\\cdot$м, ", v.pShown, v.mShown);
  if (VariantParam1 == 6) {
    TexTextNumLn("$f_{\\mbox{\\scriptsize тр}}=1/", "$.\\vskip4pt", v.den);
  } else {
    TexTextNum2Ln("$f_{\\mbox{\\scriptsize тр}}=", "/", "$.\\vskip4pt", v.num, v.den);
  }
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  if (VariantParam1 == 1) {
    row += "& $F>" + Str(v.fmin, 8) + "$~кН ";
  } else {
    row += "&$" + Str(v.fmin, 8) + "<F<" + Str(v.fmax, 8) + "$~кН ";
  }
  TexWriteAns(row);
}
