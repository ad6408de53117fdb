// Composite construction of three bodies with a thread ("Статика" tab,
// problem 30): two bodies and a cylinder, a thread wrapped round it.
#include "problems/statics/thread_cylinder_construction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int m7 = 1;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

void MirrorAboutVertical(int n) {
  if (m7 == 2) MirrorPointsX(n);
}

// The number, then each answer in its cell with a line end.
void WriteRow(int xa, int ya, int rb, int s1, int s2) {
  TexTextNumAns("", "", FirstVariantNo + VariantIndex - 1);
  for (int x : {xa, ya, rb, s1, s2}) TexWriteLnAns("&" + Str(x, 4));
}

void OpenFigure(int height, int n) {
  PictureHeight = height;
  PictureWidth = 150;
  FitPointsToPicture(n, 0);
  // A hinge hanging from the highest point has its hatching 11 over it: the
  // picture's height holds it under the text above (a ticket's statement).
  double top = 79;
  for (int i = 1; i <= n; ++i) top = std::max(top, PointY[i] + 12);
  BeginPicture(110, top + 20, -35, -20);
}

void DrawCylinder(int i, int r) { DrawCircle(X(i), Y(i), DimScale * 2 * r); }

void Dimensions(int n) {
  DrawDimensionChains(n, DimScale * FigureSpanX + 20, -18, 1, DimScale, DimScale, 0);
}

void ThreadLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
  TexWrite("\\OliveGreen{");
  DrawLine(x1, y1, x2, y2);
  DrawLine(x3, y3, x4, y4);
  TexWrite("}");
}

// The G, F (and M) line of configurations 3 and 4.
void WriteLoadsLine(int G, int F, int M) {
  if (M != 0) {
    TexTextNum3Ln("$G=", "$~кН, $F=", "$~кН, $M=", "$~кН$\\cdot$м,\\\\ ", G, F, std::abs(M));
  } else {
    TexTextNum2Ln("$G=", "$~кН, $F=", "$~кН,\\\\ ", G, F);
  }
}

// Configuration 1: a column with an arm carrying the cylinder, a beam on the
// column's top held by an inclined rod.
void Statics30BuildConfig1() {
  const int r = VariantParam6, p2 = VariantParam2, p3 = VariantParam3, p5 = VariantParam5;
  const int h1 = r + 1 + VariantParam4, h2 = r + p5, w = 2 * r + 3, e = w + p3 + r;
  const int t = (r + 1) * w;
  SetPoint(1, 0, 0);
  SetPoint(2, r + 3, h1);
  SetPoint(3, 0, h1);
  SetPoint(4, 0, h1 + h2);
  SetPoint(5, t, h1 + h2);
  SetPoint(6, e, h1 + h2);
  SetPoint(7, t + 4, h1 + h2 - 3);
  SetPoint(8, 0, h1 - r);
  SetPoint(9, w, h1 + h2);
  MirrorAboutVertical(9);
  const int g = 2 * p2 + p3 + p5;
  const int G = g * e + 3 * p5 * (r + 1);
  std::array<int, 8> v = {g * w,
                          G,
                          (r + 3) * G - g * e * w + p5 * (3 * t + 4 * (h1 + h2)),
                          -4 * p5 * MirrorSignX,
                          G - g * w + 3 * p5,
                          -5 * p5,
                          ((r + 3) * 3 * (r + 1) + 2 * (h1 + h2)) * 2 * p5 / r,
                          g * e - 3 * p5 * (r + 1)};
  NormalizeIntVector(v);
  const int F = v[0], Gr = v[1], M = v[2];
  WriteRow(v[3], v[4], v[5], v[6], v[7]);

  const int sx = MirrorSignX;
  OpenFigure(70, 9);
  const double ds = DimScale;
  // Thread 1's number under the thread by the rim, away from A's letter at
  // the thread's other end: beside it "1" read as part of A's name.
  PutLabel("\\it 1", X(2) - 7 * sx - 2, Y(2) - ds * r - 9);
  PutLabel("\\it 2", X(2) + ds * r * sx + 2, Y(2) + ds * r + 2);
  if (M != 0) {
    if (m7 == 2) {
      PutBoxBySignAtPoint(-M, 2, "vmoment", "vmomentp");
    } else {
      PutBoxBySignAtPoint(M, 2, "rmomentm", "rmomentp");
    }
  }
  DrawForceArrow(0, 1, "$F$", F, X(6), Y(6) - 19, 19, 2, 1);
  DrawJoint(4);
  DrawJoint(5);
  DrawJoint(2);
  SetLineWidth(10);
  DrawCylinder(2, r);
  DrawBarChain3(1, 4, 5);
  DrawBarFromHinge(3, 2);
  SetLineWidth(1);
  ThreadLines(X(1), Y(8), X(2), Y(8), X(9), Y(3), X(9), Y(4));
  DrawBarBetweenHinges(5, 7);
  PutFixedHingeAtPoint(1);
  PutFixedHingeAtPoint(7);
  SetLineWidth(1);
  Dimensions(7);
  PutLabel("$A$", X(1) - 10, Y(1) - 2);
  PutLabel("$B$", X(7) - 1 + 3 * (sx - 1), Y(7) + 3);
  if (M != 0) {
    // M by the cylinder's rim, off the rim and the threads: the rim point
    // towards its place is what it names.
    const double putX = X(9) + 1 + ds * r * (sx - 1) / 2, putY = Y(2) - 4;
    const double ux = putX + 4 - X(2), uy = putY + 2.5 - Y(2), len = std::hypot(ux, uy);
    LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
    PutLabelByPoint(drawn, "$M$", putX, putY, X(2) + ds * r * ux / len, Y(2) + ds * r * uy / len);
  }
  EndPicture();
  TexWrite("\\vskip3mm{\\small");
  if (M != 0) {
    TexTextNum3Ln("$G=", "$~кН, $F=", "$~кН,\\\\ $M=", "$~кН$\\cdot$м, ", Gr, F, std::abs(M));
  } else {
    TexTextNum2Ln("$G=", "$~кН, $F=", "$~кН, ", Gr, F);
  }
  TexTextNumLn(" $r=", "$~м.}", r);
}

// Configuration 2: a bar from A to the cylinder's axle, a bracket on a
// horizontal rod, the thread tied to the ground; four mirror images.
void Statics30BuildConfig2() {
  const int r = VariantParam6, p3 = VariantParam3, p4 = VariantParam4;
  const int a = r + p3, k = r * (r + 1), c = r + p3 + p4 + 5;
  SetPoint(1, 0, 0);
  SetPoint(2, 0, a + k);
  SetPoint(3, c, a + k);
  SetPoint(4, 0, a);
  SetPoint(5, -r, 0);
  SetPoint(6, c / 2, a + k + r);
  SetPoint(7, c / 2, a + k);
  SetPoint(8, c, a);
  switch (m7) {
    case 2: MirrorPointsX(12); break;
    case 3: MirrorPointsY(12); break;
    case 4:
      MirrorPointsY(12);
      MirrorPointsX(12);
      break;
    default: break;
  }
  const int sx = MirrorSignX, sy = MirrorSignY;
  const int P = r * p3, n = p3 + p4 - 1, F = (a + k) * p4;
  const int G = (VariantParam2 + VariantParam7) * sy, M = r * n;
  const int xa = -p4 * (r + 1) * r, ya = a * p4 * (r + 1) + G + c * p3 - n + P, rb = -p4 * a;
  const int s1 = a * p4 * (r + 1) + c * p3;
  std::array<int, 9> v = {F, G, P, M, xa * sx, ya * sy, rb * sx, s1, s1 - n};
  NormalizeIntVector(v);
  WriteRow(v[4], v[5], v[6], v[7], v[8]);
  const int Fr = v[0], Gr = v[1], Pr = v[2], Mr = v[3];

  OpenFigure(70, 8);
  const double ds = DimScale;
  PutLabel("\\it 2", X(2) - 16 * sx - 2, Y(2) - (ds * r + 8) * sy);
  PutLabel("\\it 1", X(2) + (ds * r + 7) * sx, Y(2) + ds * r * sy + 3);
  switch (m7) {
    case 2: PutBoxBySignAtPoint(-Mr, 2, "rtmomentm", "rtmomentp"); break;
    case 3: PutBoxBySignAtPoint(-Mr, 2, "momenLBm", "momenLBp"); break;
    case 4: PutBoxBySignAtPoint(Mr, 2, "momenRBm", "momenRBp"); break;
    default: PutBoxBySignAtPoint(Mr, 2, "MomentLTm", "MomentLTp"); break;
  }
  PutLabel("$M$", X(5) - 7, Y(6) + sy - 1);
  DrawForceArrow(1, 0, "$F$", sx * Fr, X(4) - 10 * (1 - sx), Y(4), 20, 10, 4);
  DrawForceArrow(0, -1, "$P$", sy * Pr, X(3), Y(3) + 19 - 9 * (1 - sy), 18, 3, 3 * sy - 9);
  DrawJoint(6);
  DrawJoint(2);
  SetLineWidth(10);
  DrawCylinder(2, r);
  DrawBarBetweenHinges(1, 2);
  DrawBarFromHinge(7, 6);
  DrawBarFromHinge(3, 2);
  DrawBarFromHinge(3, 8);
  SetLineWidth(1);
  ThreadLines(X(2), Y(6), X(6) - 1, Y(6), X(5), Y(2), X(5), Y(5));
  PutHatchUD(-sy, X(5) - 3, Y(5), 6);
  if (sy > 0) {
    PutFixedHingeAtPoint(1);
  } else {
    PutUpHingeAtPoint(1);
  }
  PutRodEndRight(X(8) - 1.5, Y(8));
  SetLineWidth(1);
  Dimensions(4);
  PutLabel("$A$", X(1) + 3 - 6 * (1 - sx), Y(1) - 2);
  PutLabel("$B$", X(8) + 3, Y(8) + 3);
  EndPicture();
  TexWrite("\\vskip3mm{\\small");
  TexTextNum3Ln("$G=", "$~кН, $F=", "$~кН,\\\\ $M=", "$~кН$\\cdot$м, ", std::abs(Gr), Fr, std::abs(Mr));
  TexTextNum2Ln("$P=", "$~кН, $r=", "$~м.}", Pr, r);
}

// Configuration 3: a bottom bar carrying the hanging cylinder, a frame
// hinged to it, the thread tied to a wall. G is lowered until the thread's
// part 2 pulls; every answer uses that final G.
void Statics30BuildConfig3() {
  const int r = VariantParam6, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int a = r + p3, b = p2 + r, c = 2 * p4 + 2, d = c + p3, e = 2 * ((d + p3 + 2) / 2);
  SetPoint(1, e, 0);
  SetPoint(2, 0, 0);
  SetPoint(3, 0, b);
  SetPoint(4, e, b);
  SetPoint(5, d, b);
  SetPoint(6, c, -a);
  SetPoint(7, c, 0);
  SetPoint(8, e, -a - r);
  SetPoint(9, c - r, 0);
  MirrorAboutVertical(9);
  const int F = e * r, P = 2 * p4 * e, S1 = 2 * p2, RB = 2 * p4 * b - r * d;
  int G = VariantParam5 + VariantParam7 + 10;
  int YA = 0, M = 0, S2 = 0;
  for (;;) {
    YA = G - F - RB;
    M = c * G - (a + r) * S1 - e * YA;
    S2 = M / r + S1;
    if (S2 >= 0) break;
    // Each step raises S2 by (c + e)/r; G stays positive over every set.
    if (--G <= 0) throw RunError("problem 30: no weight keeps the thread taut");
  }
  const int sx = MirrorSignX;
  std::array<int, 9> v = {F, G, P, M, -(S1 + P) * sx, YA, RB, S1, S2};
  NormalizeIntVector(v);
  WriteRow(v[4], v[5], v[6], v[7], v[8]);
  const int Fr = v[0], Gr = v[1], Pr = v[2], Mr = v[3];

  OpenFigure(70, 9);
  const double ds = DimScale;
  PutLabel("\\it 2", X(6) - 1.4 * ds * r * sx - 2, Y(6) + 13);
  PutLabel("\\it 1", X(6) + 2 * ds * r * sx + 4, Y(6) - ds * r + 3);
  if (Mr != 0) {
    PutBoxBySignAtPoint(sx * Mr, 6, "dmomentm", "dmomentp");
    PutLabel("$M$", X(6) + ds * r + 2, Y(6));
  }
  DrawForceArrow(0, 1, "$F$", Fr, X(5), Y(5) - 19, 19, 3, 4);
  DrawForceArrow(1, 0, "$P$", sx * Pr, X(3) - 9 * sx - 9, Y(3), 19, 3, -9);
  DrawJoint(6);
  DrawJoint(2);
  SetLineWidth(10);
  DrawCylinder(6, r);
  DrawBarBetweenHinges(1, 2);
  DrawBarFromHinge(7, 6);
  DrawBarFromHinge(3, 2);
  DrawBarFromHinge(3, 4);
  SetLineWidth(1);
  ThreadLines(X(9), Y(9), X(9), Y(6), X(8), Y(8), X(6), Y(8));
  PutHatchLR(1, X(8), Y(8) - 3, 6);
  PutFixedHingeAtPoint(1);
  if (RB > 0) {
    PutMovableHingeAtPoint(4);
  } else {
    PutUpMovableHinge(X(4), Y(4));
  }
  SetLineWidth(1);
  Dimensions(7);
  PutLabel("$A$", X(1) + 6 * sx - 3, Y(1) - 2);
  PutLabel("$B$", X(4) + 8 * sx - 3, Y(4) - 1);
  EndPicture();
  TexWrite("\\vskip3mm{\\small");
  WriteLoadsLine(Gr, Fr, Mr);
  TexTextNum2Ln("$P=", "$~кН, $r=", "$~м.}", Pr, r);
}

// Configuration 4: the cylinder hangs under a bottom bar, the thread runs
// under it from the bottom bar up to the top beam.
void Statics30BuildConfig4() {
  const int r = VariantParam6, p2 = VariantParam2, p3 = VariantParam3;
  const int a = r + p3, b = VariantParam4 + 1, c = VariantParam4 + p3, d = c * r;
  const int e = d + p2 + r, u = p2 + VariantParam7, w = p3 + VariantParam5, p = r + p2;
  SetPoint(1, 0, 0);
  SetPoint(2, 0, a);
  SetPoint(3, b, a);
  SetPoint(4, d, -2 * r);
  SetPoint(5, e, a);
  SetPoint(6, d - r, 0);
  SetPoint(7, d + r, -3 * r);
  SetPoint(8, d, 0);
  MirrorAboutVertical(9);
  const int sx = MirrorSignX;
  const int F = b * p, G = u * b, P = b * w, M = b * (u * d - (d + r) * p2);
  const int RB = p2 * c * r + e * p + p2 * r + a * w;
  std::array<int, 9> v = {F, G, P, M, -P * sx, G + F - RB, RB, b * c * VariantParam7, p2 * b};
  NormalizeIntVector(v);
  WriteRow(v[4], v[5], v[6], v[7], v[8]);
  const int Fr = v[0], Gr = v[1], Pr = v[2], Mr = v[3];

  OpenFigure(70, 8);
  const double ds = DimScale;
  PutLabel("\\it 1", X(4) - ds * r * sx - 5, Y(4) + ds * r);
  PutLabel("\\it 2", X(4) + ds * r * sx - 5, Y(4) + ds * r);
  if (Mr != 0) {
    PutBoxBySignAtPoint(sx * Mr, 4, "dmomentm", "dmomentp");
    PutLabel("$M$", X(4) + ds * r + 2, Y(4));
  }
  DrawForceArrow(0, -1, "$F$", Fr, X(5), Y(5), 19, -1, -28);
  DrawForceArrow(1, 0, "$P$", sx * Pr, X(2) - 18 - 9 * (sx - 1), Y(2), 18, 4 - 2 * sx, 3);
  DrawJoint(4);
  SetLineWidth(10);
  DrawCylinder(4, r);
  DrawBarFromHinge(2, 1);
  DrawLineBetweenPoints(5, 2);
  DrawBarFromHinge(8, 1);
  DrawBarFromHinge(8, 4);
  SetLineWidth(1);
  ThreadLines(X(6), Y(4), X(6), Y(1), X(7), Y(4), X(7), Y(2));
  PutFixedHingeAtPoint(1);
  // The rod's box sits just under the beam.
  PointY[3] -= 1.8;
  PutDnstAtPoint(3);
  PointY[3] += 1.8;
  Dimensions(5);
  PutLabel("$A$", X(1) - 9, Y(1) + 2);
  PutLabel("$B$", X(3) - 3, Y(3) + 3);
  EndPicture();
  TexWrite("\\vskip3mm{\\small ");
  WriteLoadsLine(Gr, Fr, Mr);
  TexTextNum2Ln("$P=", "$~кН, $r=", "$~м.}", Pr, r);
}

// Configuration 5: an inclined force, a cylinder of radius 2 under the
// bottom bar, a post on a horizontal rod.
void Statics30BuildConfig5() {
  const int r = 2, p2 = VariantParam2;
  const int w = p2 + 4, h = VariantParam3 + VariantParam6 + 2, e = 2 * p2 + 6;
  const int q = p2 + VariantParam4;
  SetPoint(1, 0, 0);
  SetPoint(2, 0, h);
  SetPoint(3, e + 5, h);
  SetPoint(4, e, 2 - w);
  SetPoint(5, e + 5, q);
  SetPoint(6, w, h);
  SetPoint(7, 0, -w);
  SetPoint(8, e - 2, 0);
  SetPoint(9, e, 0);
  MirrorAboutVertical(9);
  const int sx = MirrorSignX;
  const int F = -5 * q, G = VariantParam7 + 20, M = G * e - 2 * q * p2 * w;
  const int R = 4 * h + 3 * w - 2 * p2 * w, S1 = 2 * q * p2;
  std::array<int, 8> v = {F, G, M, (4 * q - R) * sx, G - 3 * q, R * sx, S1, M / 2 + S1};
  NormalizeIntVector(v);
  WriteRow(v[3], v[4], v[5], v[6], v[7]);
  const int Fr = v[0], Gr = v[1], Mr = v[2];

  OpenFigure(65, 9);
  const double ds = DimScale;
  PutLabel("\\it 2", X(4) - 1.4 * ds * r * sx - 2, Y(4) + 12);
  PutLabel("\\it 1", X(5) - 5 * sx - 2, Y(4) - ds * r + 2);
  if (Mr != 0) {
    PutBoxBySignAtPoint(sx * Mr, 4, "dmomentm", "dmomentp");
    PutLabel("$M$", X(4) + ds * r * sx - 2, Y(4) + 12);
  }
  if (m7 == 2) {
    DrawForceArrow(-4, -3, "$F$", Fr, X(6), Y(6), 20, -12, -16);
  } else {
    DrawForceArrow(4, -3, "$F$", Fr, X(6), Y(6), 20, 7, -16);
  }
  DrawJoint(4);
  SetLineWidth(10);
  DrawCylinder(4, r);
  DrawBarFromHinge(2, 1);
  DrawLineBetweenPoints(2, 3);
  DrawBarFromHinge(9, 1);
  DrawBarFromHinge(9, 4);
  DrawLine(X(3), Y(3), X(3), Y(7));
  DrawLine(X(3), Y(3), X(3), Y(5));
  SetLineWidth(1);
  PutBoxAtPoint(6, m7 == 2 ? "ugald" : "ugaln");
  ThreadLines(X(8), Y(4), X(8), Y(1), X(4), Y(7), X(3), Y(7));
  PutFixedHingeAtPoint(1);
  SetLineWidth(1);
  DrawDimensionChains(6, ds * FigureSpanX + 22 + 4 * sx, -18, 1, ds, ds, 0);
  PointX[5] += 1.5 * sx;
  PutBoxAtPoint(5, m7 == 2 ? "lsterz" : "rsterz");
  PutLabel("$A$", X(1) - 4 - 6 * sx, Y(1) + 2);
  // B over the rod, 3 up and 2 in from the near ring on the right: at 2 up
  // its foot came within the letter's clearance of the far ring, and at 3 in
  // its side within that of the ground at the rod's end.
  PutLabel("$B$", X(5) + (sx > 0 ? 2 : -9), Y(5) + 3);
  EndPicture();
  TexWrite("\\vskip3mm\\small ");
  if (Mr != 0) {
    TexTextNum3Ln("$G=", "$~кН, $F=", "$~кН, $M=", "$~кН$\\cdot$м,\\\\ ", Gr, std::abs(Fr), std::abs(Mr));
  } else {
    TexTextNum2Ln("$G=", "$~кН, $F=", "$~кН,\\\\ ", Gr, std::abs(Fr));
  }
  TexTextNumLn(" $r=", "$~м, $\\cos\\alpha=0.8$.\\vskip5pt", r);
}

}  // namespace

void Statics30Head() {
  LabelColor = "\\Blue";
  VariantBoxWidth = 205;
  OpenAnswerTable(9);
  // The task goes onto every ticket too; the textbook only above a set.
  TexWriteLn(
      "Определить реакции опор конструкции (в кН) и натяжения частей нити.  Нить огибает "
      "цилиндр весом $G$ и соединяет части конструкции.   Размеры даны в метрах. "
      "Конструкция расположена в вертикальной плоскости.");
  TexWriteLn(kReactionSigns);
  if (!TicketMode) CiteTextbookB(15);
  TexWriteLnAns(
      "\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$R_B$}&\\mc{$S_{1} $}&\\mc{$S_{2} $} "
      "\\\\\\hline");
}

void Statics30Variant() {
  MirrorSignX = 1;
  MirrorSignY = 1;
  m7 = (VariantParam7 + 2) / 3;
  ClearPoints(9);
  switch (VariantParam1) {
    case 1: Statics30BuildConfig1(); break;
    case 2: Statics30BuildConfig2(); break;
    case 3: Statics30BuildConfig3(); break;
    case 4: Statics30BuildConfig4(); break;
    case 5: Statics30BuildConfig5(); break;
    default: throw RunError("problem 30: no configuration " + std::to_string(VariantParam1));
  }
  TexWrite("\\vskip4pt");
}
