// Frame equilibrium ("Статика" tab, problem 29): a column, a beam and a leg
// on one of ten support combinations, integer loads and reactions.
#include "problems/statics/frame_support_cases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds one frame variant in two passes. The solver turns the variant parameters into signed
// lengths, loads and three reactions, writes the answer row and sets points 1 to 5. The drawing
// code then reads the same numbers back from the shared `fr` and the point arrays. The head must
// run before the variants, since it defines the angle box that each figure places. Within a
// variant, solving comes first, then fitting the points to the picture, then drawing.
struct Frame29 {
  int kase = 1;
  int s1 = 1, s2 = 1, s3 = 1;
  // Signed lengths as the balance equations use them. The picture's scale goes into the points
  // only, so these keep their values after fitting.
  int H = 0, L = 0, b = 0, c = 0;
  // Loads as printed, after the common normalization. Their signs choose the arrow and couple
  // directions, while the data line prints magnitudes.
  int F = 0, P = 0, M = 0;
};

Frame29 fr;

// Every combination of three signs, for the column, the beam and the leg. Row 3, {-1, 1, 1}, hangs
// the frame below A with the beam still running right and the leg pointing down.
constexpr std::array<std::array<int, 3>, 8> kStatics29SignTable = {{{1, 1, 1},
                                                                    {1, -1, 1},
                                                                    {-1, 1, 1},
                                                                    {-1, -1, 1},
                                                                    {1, 1, -1},
                                                                    {1, -1, -1},
                                                                    {-1, 1, -1},
                                                                    {-1, -1, -1}}};

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

std::string Cell(int v) { return Str(v, 4); }

// Builds the frame and its loads, computes the case's reactions and writes
// the answer cells.
void Statics29Solve() {
  const int kase = VariantParam1;
  fr.kase = kase;
  // VariantParam2 counts from 1 to 8; at() throws for anything else.
  const auto& sg = kStatics29SignTable.at(VariantParam2 - 1);
  fr.s1 = sg[0], fr.s2 = sg[1], fr.s3 = sg[2];
  const int H = (VariantParam3 + 3) * fr.s1, L = (VariantParam4 + 9) * fr.s2;
  // The leg stays shorter than the column, point 5 stays on the beam.
  if (VariantParam5 >= VariantParam3) VariantParam5 = VariantParam3 - 1;
  // The clamp above is written back to the global, so this line and P below both use the reduced
  // value. With VariantParam3 = 3 and VariantParam5 = 5, the parameter becomes 2, so |b| = 4
  // against |H| = 6 and H - b cannot be zero.
  const int b = (VariantParam5 + 2) * fr.s3;
  if (VariantParam6 >= VariantParam4 + 2) VariantParam6 = 2;
  // c takes the beam's sign s2, so point 5 lies on the beam whichever way it runs.
  const int c = (VariantParam6 + 2) * fr.s2;
  int f = VariantParam7 - 2;
  // f is a factor of k in all cases, so a zero here would remove the force F altogether.
  if (f == 0) f = 2;
  int P = VariantParam7 + VariantParam6 - VariantParam5;
  if (P == 0) P = 11;
  fr.H = H, fr.L = L, fr.b = b, fr.c = c;
  SetPoint(1, 0, 0);
  SetPoint(2, 0, H);
  SetPoint(3, L, H);
  SetPoint(4, L, H - b);
  SetPoint(5, c, H);

  const int p3 = VariantParam3, p4 = VariantParam4, p7 = VariantParam7;
  int M = 0, k = 0, r1 = 0, r2 = 0, r3 = 0;
  // F has components 4k to the left and 3k down, P counts positive downward and M
  // counterclockwise. The force balances give 4k and P + 3k; the moment equation gives the rest.
  // Where that equation must be divided by a length, k is made a multiple of the length, so the
  // reactions stay whole.
  switch (kase) {
    case 1:
      // M = P·c cancels P's moment about A, and k carries the arm H - b of X_B. With H = 6, L =
      // 10, b = 3, c = 3, f = 1, P = 3: M = 9, k = 3, X_B = 24 - 30 = -6, X_A = 12 + 6 = 18, Y_A =
      // 3 + 9 = 12.
      M = P * c, k = (H - b) * f;
      r1 = 4 * k - f * (4 * H - 3 * L), r2 = P + 3 * k, r3 = f * (4 * H - 3 * L);
      break;
    case 2:
      // Here r1 is the moment at B and r3 is X_B, so the row below does not print the reactions in
      // index order.
      M = p3 + 2 * p4, k = p7 * f;
      r1 = 3 * L * k - 4 * b * k + P * c - M, r2 = P + 3 * k, r3 = 4 * k;
      break;
    case 3:
      // Y_B has the arm L about A, hence k = L·f.
      M = P * c, k = L * f;
      r1 = 4 * k, r2 = P + 3 * k + f * (4 * H - 3 * L), r3 = f * (3 * L - 4 * H);
      break;
    case 4:
      M = p3 + 2 * p4, k = (p7 + p3) * f;
      // F acts at point 4 in this case, so its horizontal arm is H - b; that is where the 4b term
      // comes from.
      r1 = 4 * k, r2 = P + 3 * k, r3 = k * (3 * L - 4 * H + 4 * b) + P * c - M;
      break;
    case 5:
      M = p3 + 3 * p4, k = (p7 + p3 + 3) * f;
      r1 = 4 * k, r2 = P + 3 * k, r3 = -4 * H * k - P * (L - c) - M;
      break;
    case 6:
      M = p3 + 5 * p4, k = (p7 + p3 + 3) * f;
      r1 = 4 * k, r2 = P + 3 * k, r3 = k * (3 * L - 4 * H) + P * c - M;
      break;
    case 7:
      // From this case on P stands over the column and has no arm about A. Y_C = P + 3k brings in
      // P·c instead, which M = -P·c cancels.
      M = -P * c, k = (H - b) * f;
      r1 = 4 * k - f * (4 * H - 3 * L + 3 * c), r2 = P + 3 * k, r3 = f * (4 * H - 3 * L + 3 * c);
      break;
    case 8:
      // Y_B and Y_C share the vertical load, so the divisor is the distance L - c between them. It
      // is never zero, because |c| stays below |L|.
      M = -P * c, k = (L - c) * f;
      r1 = 4 * k, r2 = P + 3 * k + f * (4 * H - 3 * L + 3 * c);
      r3 = -f * (4 * H - 3 * L + 3 * c);
      break;
    case 9:
      M = p3 + 7 * p4, k = (p7 + p3 + 1) * f;
      r1 = 4 * k, r2 = P + 3 * k, r3 = k * (3 * L - 4 * H - 3 * c) - P * c - M;
      break;
    default:  // 10: the force P is six times larger here.
      // P must be scaled before r2 and r3 are computed from it.
      P = 6 * P;
      M = 7 * (p3 + p4 - 3);
      if (M == 0) M = 10;
      k = (p7 + p3 + 1) * f;
      r1 = 4 * k, r2 = P + 3 * k, r3 = k * (3 * L - 4 * H + 4 * b - 3 * c) - P * c - M;
      break;
  }
  // F is 5k because its components are 4k and 3k, which matches the printed cosine of 0.8.
  std::array<int, 6> v = {5 * k, P, r1, r2, r3, M};
  // Loads and reactions go through together: equilibrium is linear in them, so one common factor
  // keeps the balance, while changing some of them alone would break it.
  NormalizeIntVector(v);
  fr.F = v[0], fr.P = v[1], fr.M = v[5];
  r1 = v[2], r2 = v[3], r3 = v[4];

  // `d` opens or closes a math cell; `e` closes one and opens the next.
  const std::string d = "$", e = "$&$";
  std::string row;
  // The seven columns are X_A, Y_A, M_A, X_B, Y_B, M_B, Y_C. Each case fills the three its
  // supports can supply and puts a dash in the others, so a row must keep all seven cells to stay
  // aligned with the header.
  switch (kase) {
    case 1:
      row = d + Cell(r1) + e + Cell(r2) + "$&   $-$      &$" + Cell(r3) +
            "$&    $-$     &   $-$      &   $-$      ";
      break;
    case 2:
      row = "    $-$     &$" + Cell(r2) + "$&   $-$      &$" + Cell(r3) + "$&    $-$     &$" +
            Cell(r1) + "$&   $-$      ";
      break;
    case 3:
      row = d + Cell(r1) + e + Cell(r2) + "$&   $-$      &  $-$       &$" + Cell(r3) +
            "$&   $-$      &   $-$      ";
      break;
    case 4:
      row = d + Cell(r1) + e + Cell(r2) + e + Cell(r3) +
            "$&  $-$       &    $-$     &   $-$      &   $-$      ";
      break;
    case 5:
      row = d + Cell(r1) + "$&    $-$     &   $-$      &  $-$       &$" + Cell(r2) + e +
            Cell(r3) + "$&   $-$      ";
      break;
    case 6:
      row = d + Cell(r1) + e + Cell(r2) + "$&   $-$      &  $-$       &    $-$     &$" +
            Cell(r3) + "$&   $-$      ";
      break;
    case 7:
      row = d + Cell(r1) + "$&    $-$     &   $-$      &$" + Cell(r3) +
            "$&    $-$     &   $-$      &$" + Cell(r2) + d;
      break;
    case 8:
      row = d + Cell(r1) + "$&    $-$     &   $-$      &  $-$       &$" + Cell(r3) +
            "$&   $-$      &$" + Cell(r2) + d;
      break;
    case 9:
      row = d + Cell(r1) + "$&   $-$      &   $-$      &    $-$     &    $-$     &$" +
            Cell(r3) + e + Cell(r2) + d;
      break;
    default:
      row = d + Cell(r1) + "$&   $-$      &    $-$     &    $-$     &$" + Cell(r2) + e +
            Cell(r3) + "$&   $-$      ";
      break;
  }
  TexWriteLnAns(row);
}

void DrawFixedOrUpHingeA() {
  // With H > 0 point 1 is the column's foot and the hinge stands; otherwise the column rises from
  // the beam and the hinge hangs.
  if (fr.H > 0) {
    PutFixedHingeAtPoint(1);
  } else {
    PutUpHingeAtPoint(1);
  }
}

void DrawMovableB() {
  // The sign of b decides in the same way: a leg going down rests on its roller, a leg going up
  // hangs from it.
  if (fr.b > 0) {
    PutMovableHingeAtPoint(4);
  } else {
    PutUpMovableHinge(X(4), Y(4));
  }
}

void DrawSupports() {
  const int s3 = fr.s3;
  // Each support must match the reactions solved for its case: a horizontal rod gives only X, a
  // roller only Y.
  switch (fr.kase) {
    case 1:
      PutRodEndRight(X(4) - 1, Y(4));
      DrawFixedOrUpHingeA();
      break;
    case 2:
      PutHatchBothSides(X(4), Y(4) + 3 * s3 - 3, 6);
      if (fr.H > 0) {
        PutMovableHingeAtPoint(1);
      } else {
        PutUpMovableHinge(X(1), Y(1));
      }
      break;
    case 3:
      DrawMovableB();
      DrawFixedOrUpHingeA();
      break;
    case 4:
      if (fr.H > 0) {
        PutBuiltIn(X(1), Y(1));
      } else {
        PutUpBuiltIn(X(1), Y(1));
      }
      break;
    case 5:
      PutHatchUpDown(X(4) + 3, Y(4) + 1.5 * s3, 6);
      PutRodEndRight(X(1) - 1, Y(1));
      break;
    case 6:
      DrawFixedOrUpHingeA();
      PutHatchUpDown(X(4) + 4, Y(4), 6);
      break;
    case 7:
      PutUpMovableHinge(X(5), Y(5) + 1.5);
      PutRodEndRight(X(4) - 1, Y(4));
      PutRodEndRight(X(1) - 1, Y(1));
      break;
    case 8:
      PutUpMovableHinge(X(5), Y(5) + 1.5);
      DrawMovableB();
      PutRodEndRight(X(1) - 1, Y(1));
      break;
    case 9:
      PutUpMovableHinge(X(5), Y(5) + 1.5);
      PutRodEndRight(X(1) - 1, Y(1));
      PutHatchUpDown(X(4) + 4, Y(4), 6);
      break;
    default:
      PutRodEndRight(X(1) - 1, Y(1));
      PutHatchUpDown(X(5) - 3, Y(5), 6);
      break;
  }
}

void DrawFrame() {
  const int kase = fr.kase, s1 = fr.s1, s3 = fr.s3;
  PutBox(fr.M > 0 ? "umomentp" : "umomentm", X(1), MidY(1, 2));
  PutLabel("$M$", X(1) - 15, MidY(1, 2) + 4);
  if (kase == 4) {
    PutLabel("$A$", X(1) - 9, Y(1) + 4 * s1 - 1);
  } else {
    PutLabel("$A$", X(1) - 9, Y(1) - 2);
  }
  if (kase >= 7 && kase <= 9) PutLabel("$C$", X(5) - 3, Y(5) - 8);
  // B's letter, where F's letter (under F's arrow, drawn below) would
  // cover it, goes under or over its place.
  const int forcePoint = kase == 4 || kase == 10 ? 4 : 3;
  // Repeats the letter offsets of the two F arrow calls below: -9 and -12 for F > 0, and -16 + 6 =
  // -10 and -12 - 3 = -15 otherwise. Change both places together. X(3) serves for point 4 too, as
  // the leg is vertical.
  const double fx = X(3) - (fr.F > 0 ? 9 : 10), fy = Y(forcePoint) - (fr.F > 0 ? 12 : 15);
  const auto putB = [fx, fy](double x, double y) {
    for (const double dy : {0.0, -8.0, 8.0}) {
      if (std::fabs(x - fx) < 7 && std::fabs(y + dy - fy) < 6) continue;
      PutLabel("$B$", x, y + dy);
      return;
    }
    PutLabel("$B$", x, y);
  };
  switch (kase) {
    case 2:
      putB(X(4) + 5, Y(4) + 3 * s3 - 2);
      break;
    case 3:
    case 8:
      putB(X(4) + 3, Y(4) + 3 * s3 - 2);
      break;
    case 5:
      putB(X(4) - 9, Y(4) - 2);
      break;
    case 6:
    case 9:
      putB(X(4) - 3, Y(4) - 8 * s3 - 2);
      break;
    case 10:
      // A unit right of where its foot came within half a point of the
      // hatching's last stroke.
      putB(X(5) + 4, Y(5) + 4);
      break;
    case 1:
    case 7:
      putB(X(4) + 2, Y(4) + 2);
      break;
    default:
      break;
  }
  if (kase <= 6) {
    // P's letter high by its arrow: at its foot it stood at the upper right
    // of the dimension number under it and read as its exponent.
    DrawForceArrow(0, 1, "$P$", -fr.P, X(5), Y(5) - 18, 18, -9, 8);
  } else {
    // When s1 = -1 the column goes up from the beam, so the arrow is shifted down by its own
    // length of 20 to stay clear of it.
    DrawForceArrow(0, 1, "$P$", -fr.P, X(2), Y(3) - 10 * (1 - s1), 20, 2, 5);
  }
  if (forcePoint == 4) DrawJoint(4);
  const double yf = Y(forcePoint);
  if (fr.F > 0) {
    DrawForceArrow(-4, -3, "$F$", 1, X(3), yf, 20, -9, -12);
  } else {
    // The start lies 16 left and 12 below the loaded point, a 4:3 slope, so this arrow lies on the
    // same line as the one for positive F.
    DrawForceArrow(4, 3, "$F$", 1, X(3) - 16, yf - 12, 16, 6, -3);
  }
  SetLineWidth(10);
  DrawBarFromHinge(2, 1);
  // Names only the end of the beam, so it relies on the pen resting at point 2 after the column.
  LineToPoint(3);
  DrawBarFromHinge(3, 4);
  if (kase == 6 || kase == 9) {
    // B takes a moment only: a sleeve on a horizontal guide.
    DrawLine(X(4), Y(4) + 1.5 * s3, X(4), Y(4) - 3 * s3);
    DrawLine(X(4) - 2, Y(4) + 2.5 * s3, X(4) - 2, Y(4) - 3 * s3);
    DrawLine(X(4) + 2, Y(4) + 2.5 * s3, X(4) + 2, Y(4) - 3 * s3);
    DrawLine(X(4) + 2, Y(4), X(4) + 12, Y(4));
  } else if (kase == 5) {
    DrawLine(X(4), Y(4) + 1.5 * s3, X(4) + 8, Y(4) + 1.5 * s3);
  }
  SetLineWidth(1);
  DrawLine(X(3), yf, X(3) - 17, yf);
  // One mark fits both signs of F, because either arrow lies to the lower left of the loaded
  // point.
  PutBox("ugalf", X(3), yf);
  DrawSupports();
  DrawDimensionChains(5, DimScale * FigureSpanX + 20, -20, 1, DimScale, DimScale, 0);
  EndPicture();
}

}  // namespace

void Statics29Head() {
  BeginSbox("ugalf");
  // From the horizontal down to F's line, at the printed cos(alpha) = 0.8.
  // The letter stands on the middle line 4.5 out: at 3 its corner toward
  // the arc came within half a point of it.
  const double a1 = std::numbers::pi, a2 = std::numbers::pi + std::acos(0.8), m = (a1 + a2) / 2;
  DrawArc(0, 0, 0, a1, a2, 14);
  PutScriptText("$\\alpha$", -2.5 + 18.5 * std::cos(m), -1.5 + 18.5 * std::sin(m));
  EndSboxPic();
  VariantBoxWidth = 205;
  OpenAnswerTable(9);
  // The task goes onto every ticket too; the textbook only above a set.
  TexWriteLn(std::string("Определить реакции опор  рамы (силы в кН, моменты в кН$\\cdot$м). ") +
             kReactionSigns + " " + kMomentSigns);
  if (!TicketMode) CiteTextbookB(10);
  TexWriteLnAns(
      "\\ru\\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$M_A$}&\\mc{$X_B$}&\\mc{$Y_B "
      "$}&\\mc{$M_B$}&\\mc{$Y_C$}\\\\\\hline");
}

void Statics29Variant() {
  ClearPoints(5);
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  // Must come before the fitting, which needs the points this call sets; it also writes the answer
  // cells that follow the number.
  Statics29Solve();
  PictureHeight = 60;
  PictureWidth = 99;
  FitPointsToPicture(5, 0);
  // The P arrow of cases 7..10 stands 20 above the bar it loads: the
  // picture's height holds it under the heading.
  const double arrowTop = fr.kase <= 6 ? Y(5) : Y(3) - 10 * (1 - fr.s1) + 20;
  BeginPicture(110, std::max(89.0, arrowTop + 20), -65, -18);
  DrawFrame();
  TexWrite("\\vskip3mm");
  TexTextNum3Ln("$F=", "$\\,кН, $P=", "$\\,кН, $M=", "$\\,кН$\\cdot$м, $\\cos\\alpha=0.8$.",
                std::abs(fr.F), std::abs(fr.P), std::abs(fr.M));
}
