// Plate and angle joined by rods ("Статика" tab, problem 31): a plate and a
// right-angled piece joined by two rods, on a fixed hinge and two support
// rods; all loads and reactions whole.
#include "problems/statics/plate_angle_rods.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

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
#include "shell/texout/writers.h"

namespace {

// X_A, Y_A, R_B, R_C, F, P, M: reduced together after the figure.
std::array<int, 7> vals{};

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// Points 1..n mirrored by this problem's own code: 1 about the vertical
// axis, 2 about the horizontal one, 3 both, 4 none.
void Statics31Mirror(int n) { MirrorPointsByCode(VariantParam7 % 4 + 1, n); }

// Row number of the arrow tables and support boxes. It must agree with the mirror step for the
// same VariantParam7: both 0 and 4 give the mirror code 1 there, and both give row 4 here.
int Code() { return VariantParam7 >= 1 && VariantParam7 <= 4 ? VariantParam7 : 4; }

// The arrow of F for one mirrored position. dx and dy stand in the ratio 4 to 3, so a load F = 5r
// has the whole components 4r and 3r, which is what the reaction formulas rely on.
struct FArrow {
  int dx, dy;
  // len is measured horizontally, not along the arrow; ox and oy lead from the loaded point to the
  // letter.
  double len, ox, oy;
};

// Where F's letter goes by its arrow (its \put point) and the arrow's
// middle, which it names; written once the whole figure is drawn.
struct FLetter {
  double x = 0, y = 0, mx = 0, my = 0;
};
// Carries the letter's place from Statics31DrawF to PutFLetter, so each builder has to call them
// in that order within one picture.
FLetter gFLetter;

// F at point i by the configuration's row of arrows, with the angle mark
// of the arrow's quadrant; its letter waits for PutFLetter.
void Statics31DrawF(int i, const std::array<FArrow, 4>& arrows, int F) {
  const FArrow& a = arrows[Code() - 1];
  DrawForceArrowUnlabeled(a.dx, a.dy, F, X(i), Y(i), a.len);
  // The height follows from the slope: for {4, 3, 19} it is 19 * 3 / 4 = 14.25, which puts the
  // middle 9.5 right of the point and 7.125 above it.
  const double rise = a.len * a.dy / std::abs(a.dx);
  gFLetter = {X(i) + a.ox, Y(i) + a.oy, X(i) + a.len * (a.dx > 0 ? 0.5 : -0.5), Y(i) + rise / 2};
}

// F's letter at its place by the arrow where nothing touches it and it
// keeps a word space and a point and a half off every text, else at the
// nearest such place round the arrow's middle. The chains' digits are set
// bold, a little wider than the finder measures them: beside a raised
// chain number a place judged just clear of it read "1F".
void PutFLetter() {
  // Must match what PutLabel will really set, since both the bounds and the clash tests are taken
  // from this string.
  const std::string content = "\\scriptsize " + LabelColor + "{$F$}";
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  // The finder works with centres of the text, the picture with \put points; (cx, cy) is the step
  // from the second to the first.
  const PlaceBox b = drawn.TextBounds(content);
  const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  const FLetter& f = gFLetter;
  const LabelPlace usual{f.x + cx, f.y + cy};
  std::vector<LabelPlace> apart;
  // Collects only the centres at which the letter would not read together with a neighbouring
  // text. The usual place is tried first, so a non-empty list after that call means that it
  // passed.
  const auto keep = [&](const LabelPlace& c) {
    if (drawn.TextsReadingWith(content, c.x - cx, c.y - cy, 1.5) == 0) apart.push_back(c);
  };
  keep(usual);
  const bool usualApart = !apart.empty();
  // Standing apart from texts is not enough: the usual place is also given up when its cost
  // reaches that of a line through the glyph.
  if (usualApart && drawn.TextCosts(content, {usual}, {true})[0] < FreePlaceFinder::kThroughGlyph) {
    PutLabel("$F$", f.x, f.y);
    return;
  }
  const double hw = (b.x1 - b.x0) / 2, hh = (b.y1 - b.y0) / 2;
  const std::vector<LabelPlace> ring =
      AroundPoint(f.mx, f.my, hw, hh, usual.x - f.mx, usual.y - f.my);
  for (const LabelPlace& c : ring) keep(c);
  // The fallback when no candidate stands apart: the letter is still written, at the best of all
  // places, rather than dropped.
  std::vector<LabelPlace> tried{usual};
  tried.insert(tried.end(), ring.begin(), ring.end());
  const PlaceAnchor own{f.mx, f.my, f.mx, f.my};
  const LabelPlace p = drawn.PlaceText(content, apart.empty() ? tried : apart, &own);
  PutLabel("$F$", p.x, p.y);
}

// The box is chosen by the quadrant the arrow points into, so it reads the same row as
// Statics31DrawF and must be given the same table and point.
void Statics31AngleMark(int i, const std::array<FArrow, 4>& arrows) {
  const FArrow& a = arrows[Code() - 1];
  const char* box = a.dx > 0 ? (a.dy > 0 ? "ugalg" : "ugaln") : (a.dy > 0 ? "ugall" : "ugald");
  DrawLoadAngleMark(box, X(i), Y(i));
}

// One mirror reverses the sense of a turn and two restore it, hence the product of both signs. M =
// 18 with one mirror gives -18 and selects "rmomentm".
void PutMomentM(int M, int at) {
  PutBoxBySignAtPoint(M * MirrorSignX * MirrorSignY, at, "rmomentm", "rmomentp");
}

// Draws the two connecting rods between the points as they stand now. Callers first move the ends
// off the thick outlines, so that the rods meet the shifted joints.
void Rods(int a1, int b1, int a2, int b2) {
  SetLineWidth(5);
  TexWrite("\\OliveGreen{");
  DrawBarBetweenHinges(a1, b1);
  DrawBarBetweenHinges(a2, b2);
  TexWrite("}");
  SetLineWidth(1);
}

// Rows are chosen by Code(). Row 4 is the direction for which the reactions balance with both
// mirror signs 1; row 1 flips its dx, row 2 its dy, row 3 both. A changed direction here needs new
// formulas in vals.
constexpr std::array<FArrow, 4> kArrows1 = {
    {{-4, 3, 19, -10, 9}, {4, -3, 15, 2, -13}, {-4, -3, 15, -6, -12}, {4, 3, 19, 19, 10}}};
constexpr std::array<FArrow, 4> kArrows2 = {
    {{4, -3, 17, 2, -13}, {-4, 3, 18, -26, 11}, {4, 3, 19, 6, 12}, {-4, -3, 15, -6, -12}}};
constexpr std::array<FArrow, 4> kArrows34 = {
    {{-4, 3, 19, -10, 9}, {4, -3, 15, 2, -13}, {-4, -3, 15, -6, -12}, {4, 3, 19, 4, 10}}};

// Keeps a load from vanishing when the parameter difference is 0: 7 - 7 becomes the given
// substitute, while 7 - 8 = -1 stays negative.
int NonZero(int x, int instead) { return x == 0 ? instead : x; }

// The lines of both rods pass through point 5. Moments about it leave the rods out, so the plate
// gives R_B and the angle gives X_A directly. M = 3rw cancels the vertical part of F there,
// leaving R_B = 4ru.
void Statics31BuildAssembly1() {
  const int u = VariantParam3, v = VariantParam4 + 1, w = VariantParam5;
  const int r = NonZero(7 - VariantParam2, 7), P = NonZero(7 - VariantParam6, 11);
  const int F = 5 * r, M = 3 * r * w;
  ClearPoints(9);
  SetPoint(1, 0, 0);
  SetPoint(2, 0, u);
  SetPoint(3, w + 1, u);
  SetPoint(4, w + 1, 0);
  SetPoint(5, w, 0);
  SetPoint(6, w - 1, -1);
  SetPoint(7, w, -1);
  SetPoint(8, w + v, 0);
  SetPoint(9, w + v, -1);
  SetPoint(10, MidX(1, 4), MidY(1, 2));
  Statics31Mirror(10);
  // Read only after the mirror step, which sets them. They turn X_A and Y_A with the figure; R_B
  // and R_C count tension and keep their signs.
  const int sx = MirrorSignX, sy = MirrorSignY;
  // For r = 2, P = 3, u = 2, v = 2, w = 3 this gives X_A = 6, Y_A = -19, R_B = 16, R_C = 14. Check
  // with F = (8, 6): 6 + 8 - 14 = 0 across and -19 + 6 - 3 + 16 = 0 upwards.
  vals = {P * v * sx, (P - 3 * r - 4 * r * u) * sy, 4 * r * u, P * v + 4 * r, F, P, M};
  FitPointsToPicture(10, 0);
  BeginPicture(110, 99, -20, -10);
  Statics31DrawF(2, kArrows1, F);
  // With sy = -1 the start rises by 14, the arrow's own length.
  DrawForceArrow(0, -1, "$P$", P * sy, X(9), Y(9) - 7 * (sy - 1), 14, 2, -12);
  SetLineWidth(1);
  Statics31AngleMark(2, kArrows1);
  DrawJoint(8);
  DrawJoint(6);
  PutMomentM(M, 10);
  PutLabel("$M$", X(10) - 9, Y(10) - 4);
  PutBoxAtPoint(1, Code() == 1 || Code() == 3 ? "rsterz" : "lsterz");
  if (Code() == 2 || Code() == 3) {
    PutDnstAtPoint(3);
  } else {
    PutBoxAtPoint(3, "upstz");
  }
  SetLineWidth(10);
  DrawBarFromHinge(9, 6);
  DrawBarFromHinge(9, 8);
  DrawTwoBarsFrom(1, 2, 3);
  DrawBarChain3(3, 4, 1);
  SetLineWidth(1);
  DrawDimensionChains(9, FigureSpanX * DimScale + 23, -23, 1, DimScale, DimScale, 0);
  // Points move only after the dimension chains are drawn, because the chains take their lengths
  // from the same coordinates.
  PointY[5] -= 1.4 * sy;
  DrawJoint(5);
  Rods(4, 8, 5, 6);
  DrawJoint(4);
  PutLabel("$A$", X(7) - 1, Y(7) + 2);
  PutLabel("$B$", X(3) + 2, Y(3) + 3);
  PutLabel("$C$", X(1) - 5 - 6 * sx, Y(1) + 3);
  PointY[7] -= 1.2;
  PutFixedHingeAtPoint(7);
  PutFLetter();
  PutLoadAngleName();
  EndPicture();
}

// The rod lines cross at (1, 1), straight above support B, so moments of the angle about that
// point give R_C alone. M = (t + 1)P cancels the moment of P about A, which leaves P out of R_B.
void Statics31BuildAssembly2() {
  const int u = VariantParam3, t = VariantParam4, v = VariantParam5 + 1;
  const int r = NonZero(5 - VariantParam2, 1), P = NonZero(7 - VariantParam6, 2);
  const int F = 5 * r, M = (t + 1) * P;
  ClearPoints(12);
  SetPoint(1, 0, 0);
  SetPoint(2, 0, t + 1);
  SetPoint(3, 4, t + 1);
  SetPoint(4, 4, 1);
  SetPoint(5, 4, 0);
  SetPoint(6, 2, 0);
  SetPoint(7, 1, -u);
  SetPoint(8, u + 2, -u);
  SetPoint(9, u + v + 2, -u);
  SetPoint(10, u + v + 2, 0);
  SetPoint(11, u + v + 2, 1);
  SetPoint(12, 2, (t + 1) / 2.0);
  Statics31Mirror(12);
  const int sx = MirrorSignX, sy = MirrorSignY;
  const int K = 7 * u + 3 * v;
  // For u = 1, v = 2, r = 2, P = 3: K = 13, X_A = -35, Y_A = -32, R_B = -38, R_C = 40. Across,
  // with F = (-8, -6): -35 + 3 - 8 + 40 = 0.
  vals = {-(r * (K + 3) + P) * sx, -r * (K + 3) * sy, -r * (K + 6), r * (K + 7), F, P, M};
  FitPointsToPicture(12, 0);
  BeginPicture(110, 99, -20, -10);
  Statics31DrawF(9, kArrows2, F);
  DrawForceArrow(1, 0, "$P$", P * sx, X(2) - 16 - 8 * (sx - 1), Y(2), 16, 4 * (1 - sx), 3);
  SetLineWidth(1);
  Statics31AngleMark(9, kArrows2);
  DrawJoint(11);
  if (Code() == 1 || Code() == 4) {
    PutFixedHingeAtPoint(1);
  } else {
    PutUpHingeAtPoint(1);
  }
  PutMomentM(M, 12);
  PutLabel("$M$", X(12) - 9, Y(12) - 4);
  if (Code() == 1 || Code() == 4) {
    PutDnstAtPoint(7);
  } else {
    PutBoxAtPoint(7, "upstz");
  }
  SetLineWidth(10);
  DrawBarFromHinge(2, 1);
  LineToPoint(3);
  LineToPoint(5);
  DrawBarFromHinge(5, 1);
  DrawTwoBarsFrom(7, 9, 11);
  SetLineWidth(1);
  // B before the chains: a chain's number raised off its neighbour keeps
  // clear of B's letter, beside which it would read as one word ("B 1").
  PutLabel("$B$", X(7) + 2, Y(7) - 8 - 5 * (sy - 1));
  DrawDimensionChains(11, FigureSpanX * DimScale + 23, -23, 1, DimScale, DimScale, 0);
  // Each rod end moves towards its partner, off the thick line it is attached to.
  PointY[6] -= 1.5 * sy;
  PointY[8] += 1.5 * sy;
  PointX[4] += 1.5 * sx;
  PointX[10] += 1.5 * sx;
  DrawJoint(8);
  DrawJoint(6);
  DrawJoint(4);
  Rods(6, 8, 4, 11);
  DrawJoint(4);
  PutBoxAtPoint(10, Code() == 2 || Code() == 4 ? "rsterz" : "lsterz");
  PutLabel("$A$", X(1) - 9 + 6 * (1 - sx), Y(1) + 3 * sy);
  PutLabel("$C$", X(10) - 2 + 5 * sx, Y(10) + 3);
  PutFLetter();
  PutLoadAngleName();
  EndPicture();
}

// The rod lines cross at point 7. Moments of the angle there give R_B = P * e / u, and moments of
// the whole about A give R_C = P * (u + e) / u; P = h * u makes both whole. M is chosen to cancel
// the moment of F about A.
void Statics31BuildAssembly3() {
  const int u = VariantParam3, c = VariantParam5, k = VariantParam4 - 1, e = u + c - 1;
  const int r = NonZero(6 - VariantParam2, 1), h = NonZero(6 - VariantParam6, 1);
  const int P = h * u, F = 5 * r, M = (4 * (u + 2) - 3 * k) * r;
  ClearPoints(12);
  SetPoint(1, 0, 0);
  SetPoint(2, 0, u + 2);
  SetPoint(3, u + e + k, u + 2);
  SetPoint(4, u + e + k, 0);
  SetPoint(5, u + e, 0);
  SetPoint(6, e, 0);
  SetPoint(7, e, -u);
  SetPoint(8, u + e, -u);
  SetPoint(9, -u, -u);
  SetPoint(10, -u, e);
  SetPoint(11, 0, e - u);
  SetPoint(12, MidX(1, 4), MidY(1, 2));
  Statics31Mirror(12);
  const int sx = MirrorSignX, sy = MirrorSignY;
  // For u = 2, e = 3, h = 2, r = 1: P = 4, X_A = 6, Y_A = 7, R_B = 6, R_C = 10.
  vals = {(h * (e + u) - 4 * r) * sx, (h * (e + u) - 3 * r) * sy, h * e, h * (u + e), F, P, M};
  FitPointsToPicture(12, 0);
  BeginPicture(110, 99, -20, -14);
  Statics31DrawF(3, kArrows34, F);
  DrawForceArrow(0, -1, "$P$", P * sy, X(1), Y(9) - 7 * (sy - 1), 14, -9, -9);
  SetLineWidth(1);
  Statics31AngleMark(3, kArrows34);
  DrawJoint(8);
  DrawJoint(10);
  // Shifting point 12 this early is harmless to the chains, which stop at point 11.
  PointX[12] += 4;
  PutMomentM(M, 12);
  PutLabel("$M$", X(12) - 7, Y(12) - 3);
  if (Code() == 1 || Code() == 4) {
    PutDnstAtPoint(8);
  } else {
    PutBoxAtPoint(8, "upstz");
  }
  SetLineWidth(10);
  DrawPointPath({1, 2, 3, 4, 1});
  DrawTwoBarsFrom(10, 9, 8);
  SetLineWidth(1);
  // Extends the plate's top edge outwards, giving the angle of F a horizontal side to be measured
  // from.
  DrawLine(X(3), Y(3), X(3) + 16 * sx, Y(3));
  DrawDimensionChains(11, FigureSpanX * DimScale + 23 + 3 * (sx + 1), -27 - 5 * (sy - 1), 1,
                      DimScale, DimScale, 0);
  PointX[9] -= 1.5 * sx;
  PutBoxAtPoint(9, Code() == 1 || Code() == 3 ? "rsterz" : "lsterz");
  PointY[6] -= 1.5 * sy;
  PointY[7] += 1.5 * sy;
  DrawJoint(6);
  DrawJoint(7);
  PointX[11] -= 1.5 * sx;
  DrawJoint(11);
  Rods(11, 10, 7, 6);
  PutLabel("$A$", X(5) + 5 * sx - 3, Y(5) + 2 + 5 * (sy - 1));
  PutLabel("$B$", X(8) + 2 + 5 * (sx - 1), Y(8) - 6 + 5 * (1 - sy));
  PutLabel("$C$", X(9) - 9 - 6 * (sx - 1), Y(9) + 3);
  PointY[5] -= 1.5 * sy;
  if (Code() == 1 || Code() == 4) {
    PutFixedHingeAtPoint(5);
  } else {
    PutUpHingeAtPoint(5);
  }
  PutFLetter();
  PutLoadAngleName();
  EndPicture();
}

// The rods are picked from a numbered family whose lines all meet at (-1, -4). Moments of the
// angle about that point leave both rods out, so the reactions do not depend on which pair is
// drawn.
void Statics31BuildAssembly4() {
  const int a1 = VariantParam3 + 1, b1 = VariantParam5 + 2, c1 = a1 + VariantParam4;
  const int r = NonZero(6 - VariantParam2, 1), P = NonZero(6 - VariantParam6, -1);
  const int F = 5 * r, M = (4 * a1 + 3 * b1) * r - VariantParam3;
  int p = VariantParam4 + VariantParam5 - 1, q = VariantParam3 + VariantParam6 - 1;
  if (q > 6) q -= 6;
  // Equal numbers would lay both rods on one line, so q steps on, wrapping from 7 to 1.
  if (q == p) ++q;
  if (q > 6) q = 1;
  // Rod 5 would end at (0, -2), on the support rod at B; rod 7 replaces it and ends at x = 2.
  if (p == 5) p = 7;
  if (q == 5) q = 7;
  const int top1 = Statics31GetRodTopX(p) - 7, top2 = Statics31GetRodTopX(q) - 7;
  const int bot1 = top1 + Statics31GetRodRun(p), bot2 = top2 + Statics31GetRodRun(q);
  ClearPoints(15);
  SetPoint(8, top1, 0);
  SetPoint(9, bot1, -2);
  SetPoint(10, top2, 0);
  SetPoint(11, bot2, -2);
  // The plate and the angle are stretched until they reach the rod ends. With p = 1 a rod runs
  // from x = -7 to x = -4, so for b1 = 3 the plate grows left to -7 and the angle to -4.
  const int x12 = top1 > 0 || top2 > 0 ? std::max(top1, top2) : 0;
  const int x15 = bot1 < 0 || bot2 < 0 ? std::min(bot1, bot2) : 0;
  const int x2 = top1 < -b1 || top2 < -b1 ? std::min(top1, top2) : -b1;
  SetPoint(1, 0, 0);
  SetPoint(2, x2, 0);
  SetPoint(3, -b1, a1);
  SetPoint(12, x12, a1);
  SetPoint(13, x12, 0);
  SetPoint(14, -b1 / 2.0, a1 / 2.0);
  SetPoint(4, x12 + 2, c1 - 2);
  SetPoint(5, x12 + 2, -2);
  SetPoint(7, x12 + 2, -1);
  SetPoint(6, 0, -2);
  SetPoint(15, x15, -2);
  Statics31Mirror(15);
  const int sx = MirrorSignX, sy = MirrorSignY;
  // Putting M in reduces this to -3 * VariantParam3 - 4P(c1 - 1). For VariantParam3 = 1, P = 2, c1
  // = 4 it is -27.
  const int rb = 3 * M - 4 * P * c1 + 4 * P - 12 * r * a1 - 9 * r * b1;
  vals = {(M - P * c1 + P - 4 * r * a1 - 4 * r - 3 * r * b1) * sx,
          (rb - 3 * r) * sy,
          rb,
          P * c1 - 2 * P + 4 * r * a1 + 3 * r * b1 - M,
          F,
          P,
          M};
  FitPointsToPicture(15, 0);
  BeginPicture(110, 99, -20, -14);
  Statics31DrawF(3, kArrows34, F);
  DrawForceArrow(1, 0, "$P$", P * sx, X(4) + 7 * (sx - 1), Y(4), 14, 2 * sx + 7, 3);
  SetLineWidth(1);
  Statics31AngleMark(3, kArrows34);
  PutMomentM(M, 14);
  PutLabel("$M$", X(14) - 7, Y(14) - 3);
  SetLineWidth(10);
  MoveToPoint(2);
  // The upper left corner is taken from points 2 and 3 together, since the plate may reach left of
  // point 3, where F acts.
  LineTo(X(2), Y(3));
  LineToPoint(12);
  LineToPoint(13);
  LineToPoint(2);
  DrawTwoBarsFrom(15, 5, 4);
  SetLineWidth(1);
  DrawDimensionChains(11, FigureSpanX * DimScale + 23 + 3 * (sx + 1), -26, 1, DimScale, DimScale,
                      0);
  PointX[7] += 1.5 * sx;
  PutBoxAtPoint(7, Code() == 2 || Code() == 4 ? "rsterz" : "lsterz");
  PointY[8] -= 2 * sy;
  PointY[10] -= 2 * sy;
  PointY[9] += 2 * sy;
  PointY[11] += 2 * sy;
  for (int i = 8; i <= 11; ++i) DrawJoint(i);
  PointY[6] -= 2 * sy;
  if (Code() == 1 || Code() == 4) {
    PutDnstAtPoint(6);
  } else {
    PutBoxAtPoint(6, "upstz");
  }
  Rods(11, 10, 8, 9);
  PutLabel("$A$", X(1), Y(1) + 2 - 5 * (1 - sy));
  PutLabel("$B$", X(6) + 2, Y(6) - 6 + 5 * (1 - sy));
  PutLabel("$C$", X(7) + 6 * (sx - 1) + 2, Y(7) + 3);
  PointY[1] -= 1.3 * sy;
  if (Code() == 1 || Code() == 4) {
    PutFixedHingeAtPoint(1);
  } else {
    PutUpHingeAtPoint(1);
  }
  PutFLetter();
  PutLoadAngleName();
  EndPicture();
}

}  // namespace

// Less the 7 taken off by the caller, rod n runs from (2n - 9, 0) to (n - 5, -2). Changing either
// function breaks the common crossing point on which the reactions of the fourth assembly rest.
int Statics31GetRodTopX(int n) { return 2 * (n - 1); }
// Step in x from the upper end to the lower one, two metres below: rod 4 is vertical, lower
// numbers lean right, higher ones left.
int Statics31GetRodRun(int n) { return 4 - n; }

void Statics31Head() {
  LabelColor = "\\Blue";
  VariantBoxWidth = 200;
  OpenAnswerTable(9);
  // The task goes onto every ticket too; the textbook only above a set.
  TexWriteLn(
      "Конструкция состоит из прямоугольной пластины и жесткого уголка, изогнутого под прямым "
      "углом. Тела соединены двумя невесомыми стержнями. Определить реакции опор конструкции "
      "(в кН). Размеры даны в метрах. Проекции $X_A$, $Y_A$ положительны, если направлены "
      "вправо или вверх, реакции $R_B$, $R_C$ опорных стержней --- если стержни растянуты. ");
  if (!TicketMode) CiteTextbookB(15);
  TexWriteLnAns("\\ru \\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$R_B$}&\\mc{$R_C$} \\\\\\hline");
}

void Statics31Variant() {
  PictureHeight = 65;
  PictureWidth = 140;
  // The builders read these signs after mirroring, so each variant starts from the plain figure
  // and not from the previous one's signs.
  MirrorSignX = 1;
  MirrorSignY = 1;
  switch (VariantParam1) {
    case 2: Statics31BuildAssembly2(); break;
    case 3: Statics31BuildAssembly3(); break;
    case 4: Statics31BuildAssembly4(); break;
    default: Statics31BuildAssembly1(); break;
  }
  // Equilibrium is linear in the loads, so dividing loads and reactions by one common factor keeps
  // the answer true; reducing only some of them would not.
  ReduceIntVectorKeepSign(vals);
  // Unbreakable relations and a ragged line keep "cos α =" with its value.
  TexTextNum3Ln("\\vskip5mm\\small\\raggedright\\relpenalty=10000 $F=", "$~кН, $P=", "$~кН, $M=",
                "$~кН$\\cdot$м, $\\cos\\alpha=0.8$.", std::abs(vals[4]), std::abs(vals[5]),
                std::abs(vals[6]));
  // Only the first four entries are answers, in the order of the table's columns; the loads behind
  // them went into the data line.
  WriteIntReactionRow(std::span<const int>(vals.data(), 4));
}
