// Simple composite construction of three bodies with a bar ("Статика" tab,
// problem 26): three bodies on one hinge, bar 1 between two of them.
#include "problems/statics/three_body_bar_construction.h"

#include <array>
#include <cstdlib>
#include <string>

#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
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

struct Construction26 {
  int u = 1, w = 1, g = 1, c = 0, h = 0, d = 0, e = 0, q = 0, p = 0;
  int betaB = 1, betaC = 1;
  int F = 0, M = 0;
};

Construction26 cs;

constexpr std::array<int, 4> kT1 = {1, 1, -1, -1};
constexpr std::array<int, 4> kT2 = {1, -1, 1, -1};

// A support's hinge ring about its point, as the letters keep off it.
constexpr double kJointRadius = 2;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

int Determinant26() {
  const int bB = cs.betaB, bC = cs.betaC, p = cs.p, q = cs.q, c = cs.c, d = cs.d, e = cs.e,
            h = cs.h;
  return 2 * (bB * (bC * (p + q) * (d - e + c - h) + q * (e - d) + h * (p + q)) +
              bC * (q * (h - c - d) - p * d) + q * (d - h));
}

// The answers of the construction for the loads F = D and M = s·D, reduced
// together with the loads, and the answer row.
void Statics26Solve(int D) {
  const int s = VariantParam5, p = cs.p, q = cs.q, c = cs.c, d = cs.d, e = cs.e, h = cs.h;
  const int n = p + q - 2;
  int xa = 0, ya = 0, rb = 0, rc = 0, sb = 0;
  if (cs.betaB == 1 && cs.betaC == 1) {
    xa = -2 * p * (c - e), ya = 2 * (e - c) * (q - 2), rb = 2 * (s * p + c * n);
    rc = -2 * (s * p + e * n), sb = -e * (s * p + c * n);
  } else if (cs.betaB == 1) {
    xa = 2 * (p * (s + e - h) - 2 * e), ya = 2 * (q * (s + e - h) + 2 * h);
    rb = 2 * (h * n - s * q), rc = -2 * (s * p + e * n), sb = e * (s * q - h * n);
  } else if (cs.betaC == 1) {
    xa = -2 * (p * (s + c - d) - 2 * c), ya = -2 * (q * (s + c - d) + 2 * d);
    rb = 2 * (s * p + c * n), rc = 2 * (s * q - d * n), sb = -d * (s * p + c * n);
  } else {
    xa = 2 * (d - h) * (p - 2), ya = 2 * q * (d - h), rb = 2 * (h * n - s * q);
    rc = 2 * (s * q - d * n), sb = d * (s * q - h * n);
  }
  std::array<int, 7> v = {xa, ya, rb, rc, sb, s * D, D};
  NormalizeIntVector(v);
  cs.M = v[5], cs.F = v[6];
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1));
  for (int i = 0; i < 5; ++i) TexWriteAns("&" + Str(v[i], 6));
  TexWriteLnAns("&");
}

void DrawConstruction26() {
  const int u = cs.u, w = cs.w, q = cs.q;
  FitPointsToPicture(9, 0);
  BeginPicture(100, 100, -15, -23);
  SetLineWidth(1);
  // The chain 24 under the frame: at 23 a number under a hanging rod's
  // ground came within the letter's clearance of its hatching.
  DrawDimensionChains(9, DimScale * FigureSpanX + 18, -24, 1, DimScale, DimScale, 8);
  // Bar 1 stays clear of the bodies.
  PointX[3] += 1.5;
  PointX[4] -= 1.5;
  for (int i = 1; i <= 4; ++i) DrawJoint(i);
  if (q < 0) {
    PutUpHingeAtPoint(1);
  } else {
    PutFixedHingeAtPoint(1);
  }
  if (cs.betaB == 1) {
    PutDnstAtPoint(5);
  } else if (cs.e > 0) {
    PutRodEndRight(X(5) - 1, Y(5));
  } else {
    PutRodEndLeft(X(5) + 1, Y(5));
  }
  if (cs.betaC == 1) {
    PutDnstAtPoint(6);
  } else {
    PutRodEndRight(X(6) - 1, Y(6));
  }
  DrawBarBetweenHinges(4, 3);
  SetLineWidth(10);
  if (q < 0) DrawLine(X(7), Y(2), X(7), Y(3));
  if (cs.g > 0) {
    DrawBarFromHinge(7, 2);
    DrawBarFromHinge(7, 1);
  } else {
    // A lies to the right and passes over body C.
    MoveTo(X(2), Y(2) + 1.5);
    LineTo(X(2), Y(2) + 8);
    LineTo(X(7), Y(2) + 8);
    LineTo(X(7), Y(1) + w);
    if (q < 0) DrawLine(X(7), Y(2) + 8, X(7), Y(3));
  }
  DrawBarFromHinge(8, 6);
  DrawBarFromHinge(8, 2);
  DrawBarFromHinge(9, 5);
  DrawBarFromHinge(9, 2);
  SetLineWidth(1);
  DrawLine(X(4) - 12, Y(3) - 10, X(4) - 22, Y(3));
  PutLabel("$1$", X(4) - 11, Y(3) - 11);
  PutBox(cs.M > 0 ? "umomentp" : "umomentm", X(4), Y(3) + 7);
  PutLabel("$M$", X(4) - 17, Y(3) + 4);
  TexWrite("\\Red{");
  DrawSignedVector(0, -1, cs.F, X(9), Y(9) - 1, 14);
  DrawSignedVector(1, 0, cs.F, X(7), Y(3), 14);
  TexWrite("}");
  // The letters once all is drawn: each at its usual place when that is
  // clear, else the nearest clear place by what it names (B's usual place
  // is on bar 1 where B hangs 1 m under it; an F beside its arrow's end
  // met other lines in some layouts), never nearer another point of
  // the construction.
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  for (int i = 1; i <= 9; ++i) drawn.AddMember(X(i), Y(i), X(i), Y(i));
  PutLabelByPoint(drawn, "$F$", X(9) + 2, Y(9) - 13, X(9), Y(9) - 13);
  PutLabelByPoint(drawn, "$F$", X(7) + 6, Y(3) + 2, X(7) + 9, Y(3));
  PutLabelByRim(drawn, "$B$", X(5) + 4 * u - 3, Y(5) + 2.5, X(5), Y(5), kJointRadius);
  if (q < 0) {
    PutLabelByRim(drawn, "$A$", X(1) - 10, Y(1) - 6, X(1), Y(1), kJointRadius);
  } else {
    PutLabelByRim(drawn, "$A$", X(1) - 12, Y(1) - 2, X(1), Y(1), kJointRadius);
  }
  if (cs.betaC == 1) {
    PutLabelByRim(drawn, "$C$", X(6) + 3, Y(6) - 4, X(6), Y(6), kJointRadius);
  } else {
    PutLabelByRim(drawn, "$C$", X(6) + 2, Y(6) - 9, X(6), Y(6), kJointRadius);
  }
  EndPicture();
}

}  // namespace

void Statics26Head() {
  VariantBoxWidth = 200;
  if (!TicketMode) CiteTextbookB(30);
  OpenAnswerTable(8);
  TexWriteAns("\\No\\ru & \\mc{$X_A$}& \\mc{$Y_A$}& \\mc{$R_B$}& \\mc{$R_C$}& \\mc{$S$} \\\\\\hline");
  TexWriteLn(
      std::string(" Найти реакции опор и усилие в стержне 1 составной конструкции (в кН). "
                  "Размеры даны в метрах. ") +
      kReactionSigns + " Усилие в стержне положительно при растяжении.");
}

void Statics26Variant() {
  ClearPoints(9);
  cs.u = kT1.at(VariantParam2 - 1);
  cs.w = kT2.at(VariantParam2 - 1);
  cs.g = 3 - 2 * VariantParam3;
  cs.c = VariantParam5 + 5;
  cs.h = VariantParam7 + 3;
  cs.d = cs.h - kT2.at(VariantParam4 - 1);
  cs.e = 2 * cs.u;
  cs.q = cs.w < 0 ? (VariantParam4 + 1) * cs.w : (VariantParam4 + 2) * cs.w;
  cs.p = cs.g > 0 ? 6 - kT1.at(VariantParam4 - 1) : kT1.at(VariantParam6 - 1) - VariantParam5 - 10;
  cs.betaB = kT1.at(VariantParam1 - 1) == 1 ? 1 : 0;
  cs.betaC = kT2.at(VariantParam1 - 1) == 1 ? 1 : 0;
  int D = Determinant26();
  // A degenerate construction is mended by moving A one metre; one move
  // suffices over every parameter set, the bound only guards the loop.
  for (int moves = 0; D == 0; ++moves) {
    if (moves == 24) throw RunError("problem 26: the construction stays degenerate");
    --cs.p;
    TexWrite("*");
    D = Determinant26();
  }
  const int p = cs.p, q = cs.q, c = cs.c, d = cs.d, e = cs.e, h = cs.h;
  SetPoint(1, -p, -q);
  SetPoint(2, 0, 0);
  SetPoint(3, 0, -2);
  SetPoint(4, c, -2);
  SetPoint(5, e, -d);
  SetPoint(6, c, -h);
  SetPoint(7, -p, 0);
  SetPoint(8, c, 0);
  SetPoint(9, 0, -d);
  PictureWidth = 130;
  PictureHeight = 65;
  Statics26Solve(D);
  DrawConstruction26();
  TexTextNum2Ln("\\vskip1mm{\\small $M=", "$~кН$\\cdot$м, $F=", "$~кН.\\vskip9pt} ", std::abs(cs.M),
                std::abs(cs.F));
}
