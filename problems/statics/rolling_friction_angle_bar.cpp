// Rolling friction: angle bar with a rod and a cylinder ("Статика" tab,
// problem 18 at level 1): the range of the couple M for equilibrium.
#include "problems/statics/rolling_friction_angle_bar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The variant's bits, signs, data and answer, shared by the layout routines.
struct Variant18 {
  BinaryDigits5 p, q, s;
  int c = 0, l74 = 4, l78 = 3;
  int sigma1 = 1, sigma2 = 1, sigma3 = 1;
  int P = 0, F = 0, R = 1, delta = 1;
  int rPic = 1;
  // Layout 1: the force's kind, its side and the mirror sign of A.
  int kind = 1, o = 1, sigmaA = 1;
  // Layout 2: the sign of M*, the couple's drawn sense.
  int mStar = 0;
  // Where the picture's body begins in the main file.
  std::size_t body = 0;
};

Variant18 v;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

void WriteRowNumber() { TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1)); }

// The cells "&$lo$&$hi$" with the blank the layout puts before the second "$".
void WriteBounds(int lo, int hi, const char* middle) {
  TexWriteLnAns("&$" + Str(lo, 5) + middle + Str(hi, 5) + "$");
}

void Statics18SolveLayout1() {
  const auto& p = v.p;
  const auto& q = v.q;
  const auto& s = v.s;
  v.sigmaA = 1 - 2 * s[1];
  v.o = p[4] + 1;
  v.kind = v.o == 2 && v.sigmaA == -1 ? 1 : 2;
  const int a = (p[2] + q[2] + 2) * v.sigmaA, b = v.sigmaA * (p[3] + 2) + a;
  const int h = v.sigmaA == -1 && v.o == 2 ? q[3] + 4 : q[3] + 2, h2 = h / 2, n = q[4] + 1;
  const int u = v.kind == 1 ? 1 - 2 * q[1] : 0, t = v.kind == 1 ? 0 : 1 - 2 * q[1];
  const int x = u * a - t * h2;
  v.R = 1;
  v.delta = p[1] + 1;
  const double lambda = v.o == 2 ? 0.45 : 0.55;
  SetPoint(1, 0, 0);
  SetPoint(3, b, h);
  SetPoint(5, b + lambda * v.l74, h - lambda * v.l78);
  SetPoint(6, X(5) + v.R, Y(5) - v.R);
  if (v.o == 1) {
    SetPoint(2, 0, h);
  } else {
    SetPoint(2, b, 0);
  }
  if (v.kind == 1) {
    SetPoint(4, a, Y(2));
  } else if (v.sigmaA == 1 && v.o == 2) {
    SetPoint(4, X(2), h2);
  } else {
    SetPoint(4, 0, h2);
  }
  v.P = x * v.l78 + 100 * n;
  v.F = (v.l74 * h + v.l78 * b) * (v.kind == 1 ? u : t);
  const int moment = -x * v.l74 * v.R;
  WriteRowNumber();
  WriteBounds(moment - v.delta * n, moment + v.delta * n, "$&$");
}

void Statics18SolveLayout2() {
  const auto& p = v.p;
  const auto& q = v.q;
  const auto& s = v.s;
  const int sigma4 = 1 - 2 * p[4], m = s[1] + 1;
  v.R = q[3] + 1;
  v.delta = v.R;
  int y1 = 0, yF = 0, y2 = 0, yC = 0, e = 0;
  if (m == 1) {
    yF = p[1] + p[2] + v.R;
    y2 = yF + p[3] + 1;
    yC = std::abs(yF - y2) == v.R ? yF - v.R : yF;
  } else {
    yF = p[3] + 1;
    y1 = yF + p[1] + p[2] + v.R;
    yC = -s[2] - 1;
    if (std::abs(yC) == v.R) --yC;
    e = 2;
  }
  const int xC = (q[1] + q[2] + 5 + e) * sigma4;
  SetPoint(1, 0, y1), SetPoint(2, 0, y2), SetPoint(3, xC, y2), SetPoint(4, xC, yC);
  SetPoint(5, 0, yF), SetPoint(6, xC - v.R, yC - v.R);
  const int n = yF - y1 > 0 ? 1 : -1;
  const int S = VariantParam2 + VariantParam3 + VariantParam4;
  v.P = 100 * v.R * std::abs(yF - y1) + S;
  v.F = -(y2 - y1) * n * v.delta;
  v.mStar = S * xC - std::abs(yF - y1) * (y2 - yC) * v.delta;
  WriteRowNumber();
  // The cylinder keeps still while its normal reaction can carry the rolling
  // resistance, which bounds M (counterclockwise) on one side: from above by
  // M* when the cylinder lies right of the rod, from below when left. The
  // couple is drawn in the sense of M* (clockwise for M* <= 0), so in that
  // sense |M*| is an upper bound when the two agree, else a lower one.
  const bool upper = (xC > 0) == (v.mStar > 0);
  if (upper) {
    TexWriteLnAns("& $-\\infty$ &$" + Str(std::abs(v.mStar), 5) + "$");
  } else {
    TexWriteLnAns("&$" + Str(std::abs(v.mStar), 5) + "$& $+\\infty$ ");
  }
}

void Statics18SolveLayout3() {
  const auto& p = v.p;
  const auto& q = v.q;
  const auto& s = v.s;
  const int n = s[3] + 1, b = p[4] + 3 + s[1], h = q[1] + 3 + s[2];
  v.R = q[2] + 1;
  v.delta = q[3] + 1;
  const int s1 = v.sigma1, s2 = v.sigma2, s3 = v.sigma3;
  SetPoint(5, 0, 0), SetPoint(3, s1 * b, 0), SetPoint(2, s1 * b, s3 * h);
  SetPoint(1, s1 * b + s2 * b, s3 * h);
  const int xm = RoundEven((X(2) + X(1)) / 2);
  SetPoint(4, xm, s3 * h), SetPoint(6, -v.R, -v.R), SetPoint(7, v.R, v.R);
  v.P = 100 - (n * h * s1 * b * s2 + n * h * b - n * h * xm * s2);
  v.F = n * h * b;
  const int y = (s1 * b + s2 * b - xm) * n * s1 * b * s3 * s2 * v.R;
  std::array<int, 4> r{v.F, v.P, v.delta - y, -v.delta - y};
  NormalizeIntVector(r);
  v.F = r[0], v.P = r[1];
  WriteRowNumber();
  WriteBounds(r[3], r[2], " $&$");
}

void Statics18SolveLayout4() {
  const auto& p = v.p;
  const auto& q = v.q;
  const auto& s = v.s;
  const int k = p[4] + 2 + s[4] + s[1], b = 2 * k, h = q[1] + 3 + s[2], g = q[2] + 2 + q[3];
  v.R = 1;
  v.delta = s[3] + 1;
  const int s1 = v.sigma1, s2 = v.sigma2, s3 = v.sigma3;
  SetPoint(5, 0, 0), SetPoint(3, s1 * b, 0), SetPoint(2, s1 * b, s2 * h);
  SetPoint(1, s1 * b + s3 * g, s2 * h), SetPoint(4, s1 * k, 0), SetPoint(6, -1, -1);
  SetPoint(7, 1, 1);
  v.P = 10 * VariantParam5;
  v.F = 2 * (100 - v.P);
  const int x = g * (100 - v.P) * s3;
  std::array<int, 4> r{v.F, v.P, x + s2 * h * v.delta, x - s2 * h * v.delta};
  NormalizeIntVector(r);
  v.F = r[0], v.P = r[1];
  WriteRowNumber();
  WriteBounds(std::min(r[2], r[3]), std::max(r[2], r[3]), " $&$");
}

void Statics18SolveLayout5() {
  const auto& p = v.p;
  const auto& q = v.q;
  const auto& s = v.s;
  const int s1 = v.sigma1, s2 = v.sigma2;
  int n = s[4] + 1, b = p[4] + 2 + s[4] + s[1];
  const int h = q[1] + 2 + s[2] + s1;
  if (3 * b == 4 * h) ++b;
  if (s2 == 1) b = 2;
  if (s1 == -1) ++b;
  // With G = 0 the rod's line passes through the bar's hinge: bar and rod
  // would hold the cylinder as one strut, and its normal reaction would not
  // follow from statics. The first correction avoids that for one sign
  // pair; the later ones may bring it back, so it is avoided once more.
  if (-3 * s2 * b + 4 * s1 * h == 0) ++b;
  v.R = 1;
  v.delta = 2;
  SetPoint(3, 0, 0), SetPoint(5, -4, -3), SetPoint(2, 0, -s1 * h), SetPoint(1, -s2 * b, -s1 * h);
  const int xm = RoundEven(X(1) / 2);
  SetPoint(4, xm, -s1 * h), SetPoint(6, -5, -4), SetPoint(7, -3, -2);
  const int g = -3 * s2 * b + 4 * s1 * h;
  v.F = g * 100 * s2;
  if (3 * b > 4 * h) n = -1;
  v.P = g * n * 100 * s1;
  const int bigQ = -3 * n * s1 * s2 * b + 4 * n * h + 3 * s2 * xm + 3 * b;
  const int z = (s2 * b + xm) * 400 * s2 * v.R;
  std::array<int, 5> r{v.F, v.P, bigQ * v.delta - z, -bigQ * v.delta - z, 100 * bigQ};
  NormalizeIntVector(r);
  v.F = r[0], v.P = r[1];
  WriteRowNumber();
  WriteBounds(r[3], r[2], "$&$");
}

// Figure parts of every layout.
void DrawRod(int a, int b) { DrawBarBetweenHinges(a, b); }

void DrawAngleBar(int a, int b, int c) {
  TexWrite("\\Blue{");
  DrawTwoBarsFrom(a, b, c);
  TexWriteLn("}\\spe");
}

void DrawCylinder(int i) { DrawDoubleCircle(static_cast<byte>(2 * v.rPic), 3, X(i), Y(i)); }

void DrawFloor(int i) { PutHatchUD(-1, X(i) - v.rPic, Y(i) - v.rPic, 2 * v.rPic); }

// The angle bar 1-2-3 on its hinge at 1 with the rod from its corner 3 to
// the cylinder at 5 on the floor; the angle mark at 3 when one is named.
void DrawBarRodAndCylinder(int rodFrom, int rodTo, const char* angleMark) {
  DrawRod(rodFrom, rodTo);
  DrawAngleBar(1, 2, 3);
  if (angleMark) PutBoxAtPoint(3, angleMark);
  PutFixedHingeAtPoint(1);
  DrawJoint(3);
  DrawCylinder(5);
  DrawFloor(5);
}

// The couple's M by the cylinder at 5, put at (putX, putY) when that is
// clear, else at the nearest clear place outside the rim (a hinge, the rod or
// the floor may stand at the place the layout gives it).
void PutCoupleLabel(double putX, double putY) {
  // Nearer the cylinder's axis than the hinges and the rod's joint.
  LabelPlaces drawn = LabelPlaces::OfWrittenSince(v.body);
  for (int i = 1; i <= 4; ++i) drawn.AddMember(X(i), Y(i), X(i), Y(i));
  PutLabelByRim(drawn, "$M$", putX, putY, X(5), Y(5), v.rPic);
}

void DrawChains(int k, double y) { DrawDimensionChains(k, -10, y, 1, DimScale, DimScale, 1); }

void Statics18DrawLayout1() {
  DrawBarRodAndCylinder(3, 5, v.c == 0 ? "UGOLsmall" : "UGOLbig");
  if (v.kind == 1) {
    DrawForceArrow(0, 1, "$F$", v.F, X(4), Y(4), 15, 2, 5);
  } else {
    const double x = v.sigmaA == 1 && v.o == 2 ? X(4) - 16 : X(4);
    DrawForceArrow(1, 0, "$F$", v.F, x, Y(4), 15, 6, 2);
  }
  DrawChains(4, -12);
  PutBoxAtPoint(5, "dmomentp");
  PutLabel("$M$", X(5) + v.rPic, Y(5));
}

void Statics18DrawLayout2() {
  DrawRod(1, 2);
  DrawAngleBar(2, 3, 4);
  if (Y(1) <= Y(2)) {
    PutFixedHingeAtPoint(1);
  } else {
    PutUpHingeAtPoint(1);
  }
  DrawJoint(2);
  DrawCylinder(4);
  DrawFloor(4);
  DrawForceArrow(1, 0, "$F$", v.F, X(5), Y(5), 15, 6, 2);
  DrawChains(5, -12);
  PutBox(v.mStar > 0 ? "rmomentp" : "rmomentm", MidX(2, 3), Y(2));
  PutLabel("$M$", MidX(2, 3) + 7, Y(2) + 2);
}

void Statics18DrawLayout3() {
  DrawRod(1, 2);
  DrawAngleBar(2, 3, 5);
  PutFixedHingeAtPoint(1);
  DrawJoint(2);
  DrawCylinder(5);
  PutHatchUD(-1, X(5) - v.rPic / 2.0, Y(5) - v.rPic, v.rPic);
  if (v.sigma3 == 1) {
    DrawForceArrow(0, -1, "$F$", v.F, X(4), Y(4), 15, 2, -14);
  } else {
    DrawForceArrow(0, -1, "$F$", v.F, X(4), Y(4) + 15, 15, -7, -4);
  }
  DrawChains(5, -12);
  PutBoxAtPoint(5, v.sigma1 == -1 ? "rmomentp" : "vmomentp");
  // Outside the rim at its upper left, clear of the couple's arc and the
  // rim: inside, the letter sat on the arc or across the rim.
  const double diagonal = 0.71 * v.rPic;
  PutCoupleLabel(X(5) - diagonal - 7.8, Y(5) + diagonal + 1);
}

void Statics18DrawLayout4() {
  DrawBarRodAndCylinder(5, 3, nullptr);
  DrawForceArrow(0, -1, "$F$", v.F, X(4), Y(4), 15, 3, -17);
  DrawChains(5, -20);
  PutBox("umomentm", X(3), MidY(2, 3));
  // Right of the couple's arc when clear, else about it: the rod or the
  // force may cross that place, and a letter moved off them onto the arc
  // read as crossed.
  LabelPlaces drawn = LabelPlaces::OfWrittenSince(v.body);
  PutLabelByRim(drawn, "$M$", X(3) + 7, MidY(2, 3), X(3), MidY(2, 3), 7);
}

void Statics18DrawLayout5() {
  DrawBarRodAndCylinder(5, 3, nullptr);
  if (v.sigma1 == 1) {
    // A negative F points down onto the bar: its letter stands higher, clear
    // of the head beside it.
    DrawForceArrow(0, 1, "$F$", v.F, X(4), Y(4), 15, v.F < 0 ? 3 : 2, v.F < 0 ? 6 : 4);
  } else {
    DrawForceArrow(0, 1, "$F$", v.F, X(4), Y(4) - 15, 15, -2, -8);
  }
  DrawChains(5, -20);
  PutBox("vmomentp", X(5), Y(5));
  // Outside the rim at its upper right, over the bar: over the rim's top
  // the letter met the couple's arrowhead.
  const double diagonal = 0.71 * v.rPic;
  PutCoupleLabel(X(5) + diagonal + 1, Y(5) + diagonal + 1);
}

void DefineAngleMark(const char* name, double to) {
  BeginSbox(name);
  DrawAngleArc(0, "\\alpha", 1, 0, 0, 0, to, 10, 1);
  DrawLine(1, 0, 14, 0);
  EndSboxPic();
}

}  // namespace

void Statics18Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(7);
  TexWriteLnAns("\\ru\\No &\\mc{$M_{min}$}&\\mc{$M_{max}$} \\\\ \\hline ");
  TexWriteLnAns("&\\multicolumn{2}{|c|}{Н$\\cdot$м} \\\\\\hline");  // Cyrillic Н
  TexWriteLn(
      " Механическая система состоит из  невесомого уголка, невесомого стержня  и цилиндра "
      "весом $P$  радиусом $R$. Стержень, ось цилиндра  и уголок соединены  шарнирно. Цилиндр "
      "может кататься  без  проскальзывания  с трением качения $\\delta$. В каких  пределах "
      "меняется момент $M$ при условии равновесия системы? Момент $M$ положителен в направлении, "
      "показанном на рисунке.");
  CiteTextbookA(80);
  DefineAngleMark("UGOLsmall", -0.67);
  DefineAngleMark("UGOLbig", -0.92);
}

void Statics18Variant() {
  const int layout = std::min((VariantParam1 + 1) / 2, 5);
  ClearPoints(7);
  v = Variant18{};
  ToBinaryDigits5(VariantParam6, v.p);
  ToBinaryDigits5(static_cast<std::uint8_t>(VariantParam7), v.q);
  ToBinaryDigits5(static_cast<std::uint8_t>(VariantParam2 + VariantParam3 + VariantParam4), v.s);
  v.c = v.s[1];
  v.l74 = 4 - v.c, v.l78 = 3 + v.c;
  v.sigma1 = 1 - 2 * v.p[1], v.sigma2 = 1 - 2 * v.p[2], v.sigma3 = 1 - 2 * v.p[3];

  void (*const solve[])() = {Statics18SolveLayout1, Statics18SolveLayout2, Statics18SolveLayout3,
                             Statics18SolveLayout4, Statics18SolveLayout5};
  void (*const draw[])() = {Statics18DrawLayout1, Statics18DrawLayout2, Statics18DrawLayout3,
                            Statics18DrawLayout4, Statics18DrawLayout5};
  solve[layout - 1]();
  PictureWidth = 110;
  PictureHeight = 60;
  FitPointsToPicture(7, 0);
  TexWriteLn("\\par ");
  v.rPic = RoundEven(DimScale * v.R);
  // A large cylinder rises over the usual height into the heading.
  WritePictureHoldingInk(90, 85, -35, -18, [&] {
    v.body = TexFile.Mark();
    SetLineWidth(10);
    draw[layout - 1]();
  });

  const bool both = std::abs(v.F) == v.P;
  const char* lengthEnd = layout == 1 ? "$~м,\\\\  $\\delta=" : "$~м, $\\delta=";
  const char* close = layout == 1 ? "$" : "$~см}";
  if (both) {
    TexTextNum3Ln("\\vskip3pt\\noindent{\\small $P=F=", "$~Н,  $R=", lengthEnd, close, v.P, v.R,
                  std::abs(v.delta));
  } else {
    TexTextNum4Ln("\\vskip3pt\\noindent{\\small $P=", "$~Н, $F=", "$~Н, $R=", lengthEnd, close, v.P,
                  std::abs(v.F), v.R, std::abs(v.delta));
  }
  if (layout == 1) {
    TexWrite(v.c == 0 ? "~см, $\\cos\\alpha=0.8.$}" : "~см, $\\cos\\alpha=0.6.$}");
  }
}
