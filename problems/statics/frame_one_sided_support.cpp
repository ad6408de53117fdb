// Frame with a one-sided support ("Статика" tab, problem 37): for which F the
// smooth support K keeps pressing.
#include "problems/statics/frame_one_sided_support.h"

#include <cmath>

#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/statics/label_places.h"
#include "problems/statics/one_sided_frame_kit.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// A couple's name, written when the whole frame is drawn: at its place when
// no ink crosses it there, else the nearest clear place about its arc (a
// bar may pass where the place stood, as the variant's lengths fall).
struct PendingMomentName {
  // Name as TeX text, kept until the figure is finished.
  std::string text;
  // Preferred place of the name in picture coordinates, fixed when it is queued.
  double x, y;
  int point;  // the couple's arc is about this point, radius 7
};
// Shared by MomentName, which fills it while a configuration draws, and PutMomentNames, which
// writes it out and empties it.
std::vector<PendingMomentName> pendingMomentNames;

// Queues the name without drawing it. The point is kept as an index, so its coordinates are read
// only in PutMomentNames: the point must not be moved in between, or the arc's centre used there
// would no longer match the arc drawn.
void MomentName(const std::string& text, double x, double y, int point) {
  pendingMomentNames.push_back({text, x, y, point});
}

// Has to run after the configuration has drawn its bars, forces and dimensions and before
// EndPicture, since it judges free space from the picture written so far.
void PutMomentNames() {
  for (const PendingMomentName& m : pendingMomentNames) {
    // Taken anew on each pass, so that the second couple's name also keeps clear of the first one,
    // which has just been written.
    LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
    PutLabelByRim(drawn, m.text, m.x, m.y, PointX[m.point], PointY[m.point], 7);
  }
  pendingMomentNames.clear();
}

// Indexed by VariantParam4, which must be 1 or 2; entry 0 only fills the place so that no shift of
// the index is needed.
const char* const kForceLabels[3] = {"", "$F$", "$P$"};
const char* const kRelationSigns[3] = {"", ">", "<"};

// The variant's digits of P5, P6, P7, its loads and its answer.
struct Variant37 {
  // u, t and w hold the digits of VariantParam5, VariantParam6 and VariantParam7; configurations
  // read them from index 1 to vary lengths and multipliers.
  BinaryDigits u, t, w;
  // bound is F*, the limit printed in the answer row; the other three go into the data line.
  int m1 = 0, m2 = 0, p = 0, bound = 0;
  // Because the two signs have indices 1 and 2, 3 - relation swaps one for the other.
  int relation = 1;  // index into kRelationSigns
};

// Working state of the variant being written; Statics37Variant resets it first, so no load or
// relation carries over from the previous variant.
Variant37 v;

// The four values go together because the equilibrium equations are linear: F* stays right only if
// P, both couples and F* change by the same factor. Call it after the loads and the bound are set.
void Statics37ReduceLoads() { ReduceFourLoads(v.m1, v.m2, v.p, v.bound); }

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// L1 names the force at the configuration's first load point, L2 the other.
std::string L1() { return kForceLabels[VariantParam4]; }
// The complement of L1: with VariantParam4 = 1, L1 is F and L2 is P; with 2 they change places.
std::string L2() { return kForceLabels[3 - VariantParam4]; }

// P4 = 1: P is the first value of the pair and F* the second; P4 = 2 the
// other way round. The relation is the table's for P4 = 1 (index first) and
// the other one for P4 = 2.
void SetLoadsAndRelation(int first, int second, int relationFirst) {
  // The support's condition compares L1 · first with L2 · second. Giving P one coefficient makes
  // F* the other, a whole number without division. With first = 120, second = 36 and relationFirst
  // = 1, VariantParam4 = 1 gives P = 120 and F > 36, while 2 gives P = 36 and F < 120.
  v.p = VariantParam4 == 1 ? first : second;
  v.bound = VariantParam4 == 1 ? second : first;
  v.relation = VariantParam4 == 1 ? relationFirst : 3 - relationFirst;
}

// The force at K is the table's expression divided by a signed divisor; when
// the divisor is negative the support presses on the other side of F*.
void TurnRelationWhenNegative(int divisor) {
  if (divisor < 0) v.relation = 3 - v.relation;
}

// The one-sided support K between the two parts: the end of the bar coming
// from point "from" rests on the other part through a small roller (a wall's
// hatching there would read as a support on the ground).
void DrawContactAtK(int from) {
  // Works on the mirrored, scaled points, so the roller is set back from K along the bar in
  // whichever direction the image turned it. Point "from" must not coincide with point 6, or len
  // would be 0.
  const double dx = X(6) - X(from), dy = Y(6) - Y(from), len = std::hypot(dx, dy);
  DrawCircle(X(6) - 1.5 * dx / len, Y(6) - 1.5 * dy / len, 3);
}

void Configuration1() {
  const auto& u = v.u;
  const auto& t = v.t;
  const int a = u[4] + 6 + t[1], b = u[5] + 3, c = u[1] + 2 + t[2], d = u[6] + 1, e = u[3] + 1,
            f = u[2] + 3, k = VariantParam3 + t[3] + t[4] + t[5] + u[1];
  // The couples stand in the ratio b : a, at which their effects on the force at K cancel. That is
  // why k appears in neither argument of SetLoadsAndRelation, and why changing one couple alone
  // would make the printed bound wrong.
  v.m1 = b * k, v.m2 = a * k;
  SetLoadsAndRelation((f + c) * a + b * e, (b - d) * a, 1);
  Statics37ReduceLoads();

  // Points 1 to 9 are the frame and the loaded points; the couples' points 10 and 11 are numbered
  // last, beyond the 9 passed to OneSidedFrameDimensions.
  SetPoint(1, 0, 0), SetPoint(2, 0, f + c), SetPoint(3, a, f + c), SetPoint(4, a + b, f + c);
  SetPoint(5, a + b, 0), SetPoint(6, a + b, c), SetPoint(7, 0, c), SetPoint(8, a + d, f + c);
  SetPoint(9, 0, f + c - e), SetPoint(10, 0, c - 1), SetPoint(11, a + b, c - 2);
  OneSidedFrameMirror(11);
  OneSidedFrameBeginPicture(110, 60, 11);
  // Read after the mirror and picture calls, because Statics37Variant starts both signs at 1. From
  // here on, offsets and directions are multiplied by them to follow the image.
  const int sx = MirrorSignX, sy = MirrorSignY;
  FrameLabel("$K$", X(6) + 7 * sx - 4, Y(6) - 2);
  ForceAtPoint(L1(), 9, sx, 0, 18, 23 * sx - 3, -3);
  ForceAtPoint(L2(), 8, 0, -sy, 18, -9, -12 * sy - 2);
  SetLineWidth(1);
  DrawJoint(3);
  // Reflection in one axis reverses a couple's sense of rotation and reflection in both restores
  // it, hence the product of the signs.
  BoxBySign("umomentp", "umomentm", 10, sx * sy);
  BoxBySign("umomentp", "umomentm", 11, sx * sy);
  MomentName("$M_2$", X(10) - 20, Y(10) + 2, 10);
  MomentName("$M_1$", X(11) - 20, Y(11) + 2, 11);
  DrawContactAtK(7);
  BoxBySign("hing", "uphing", 5, sy);
  BoxBySign("hingmobil", "uphingmobil", 1, sy);
  SetLineWidth(10);
  DrawBarFromHinge(7, 6);
  DrawTwoBarsFrom(1, 2, 3);
  DrawTwoBarsFrom(3, 4, 5);
  // Back to the thin line after the bars, so that the dimension lines are not drawn at bar
  // thickness.
  SetLineWidth(1);
  OneSidedFrameDimensions(9, 23);
}

void Configuration2() {
  const auto& u = v.u;
  const auto& t = v.t;
  const auto& w = v.w;
  // e is at most 6 and a at least 8, so point 8 stays left of K and a + b - e, used for M1 and for
  // a force, is at least 4.
  const int a = u[4] + 8 + t[1] + w[3], b = u[5] + 2 + w[2], c = u[1] + 3 + t[2], d = u[6] + 2,
            e = u[3] + 4 + w[4], k = t[3] + 1 + 2 * t[4] + 3 * t[5] + 4 * u[1] + w[1] + w[5];
  v.m1 = (a + b - e) * k, v.m2 = e * k;
  // VariantParam3 scales only the two forces and k only the couples; they may differ because the
  // couples cancel in the condition at K.
  SetLoadsAndRelation(VariantParam3 * d, VariantParam3 * (a + b - e), 2);
  Statics37ReduceLoads();

  SetPoint(1, 0, 0), SetPoint(2, 0, d), SetPoint(3, 0, d + c), SetPoint(4, a, d + c);
  SetPoint(5, a, d), SetPoint(6, a, 0), SetPoint(7, a + b, 0), SetPoint(8, e, 0);
  SetPoint(9, e, d), SetPoint(10, e, d - 1), SetPoint(11, 0, d + c - 2);
  OneSidedFrameMirror(11);
  OneSidedFrameBeginPicture(110, 60, 11);
  const int sx = MirrorSignX, sy = MirrorSignY;
  FrameLabel("$K$", X(6) - 3, Y(6) - 6 * sy - 3);
  ForceAtPoint(L1(), 5, sx, 0, 18, 12 * sx, 3);
  ForceFrom(L2(), X(9), Y(9) + 16 * sy, 0, -sy, 15, -8, 0);
  SetLineWidth(1);
  DrawJoint(9);
  BoxBySign("umomentp", "umomentm", 10, sx * sy);
  BoxBySign("umomentp", "umomentm", 11, sx * sy);
  MomentName("$M_1$", X(10) - 20, Y(10) - 1, 10);
  MomentName("$M_2$", X(11) + 15 * sx - 5, Y(11) + 2, 11);
  // The column's end rests on bar 8-7 of the other part.
  DrawContactAtK(4);
  BoxBySign("hing", "uphing", 7, sy);
  BoxBySign("hingmobil", "uphingmobil", 1, sy);
  SetLineWidth(10);
  DrawBarFromHinge(2, 9);
  DrawLineBetweenPoints(3, 4);
  DrawBarFromHinge(3, 1);
  DrawBarFromHinge(4, 6);
  DrawTwoBarsFrom(9, 8, 7);
  SetLineWidth(1);
  OneSidedFrameDimensions(9, 23);
}

void Configuration3() {
  const auto& u = v.u;
  const auto& t = v.t;
  const int a = u[1] + 8 + 2 * u[2], b = u[3] + 8 + 2 * u[4], c = u[5] + 2 + u[6], d = t[1] + 5,
            f = t[2] + 1 + t[3], e = f + t[4] + 1, k = VariantParam3 + t[5] + 2 * t[6] + 3 * v.w[1];
  // The factors are the heights of the horizontal link 2-7 above the hinges at 1 and 8. With f = 1
  // and e = 2 the link lies at height 3, so M1 = 3k and M2 = 2k, and their effects on K cancel.
  v.m1 = (f + e) * k, v.m2 = e * k;
  SetLoadsAndRelation((e + f) * (d + c + e), a * e, 1);
  Statics37ReduceLoads();

  SetPoint(1, 0, 0), SetPoint(2, 0, e + f), SetPoint(3, 0, e + f + d);
  SetPoint(4, a, e + f + d), SetPoint(5, a + b, e + f + d + c), SetPoint(6, a + b, e + f + d);
  SetPoint(7, a + b, e + f), SetPoint(8, a + b, f), SetPoint(9, 0, (e + f) / 2.0);
  SetPoint(10, a + b, f + e / 2.0);
  OneSidedFrameMirror(10);
  OneSidedFrameBeginPicture(140, 60, 11);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  // Drawn before the points are shifted below, so that the dimensions are taken from the true ends
  // of the members.
  OneSidedFrameDimensions(8, 23);
  // The link's ends move beside the members so that its joint circles show.
  PointY[10] -= 4, PointX[2] += 1.5 * sx, PointX[7] -= 1.5 * sx;
  FrameLabel("$K$", X(6) + 6 * sx - 3, Y(6) - 3);
  ForceAtPoint(L1(), 5, -sx, 0, 18, -25 * sx - 3, -3);
  ForceAtPoint(L2(), 4, 0, -sy, 15, -9, -4 - 12 * sy);
  SetLineWidth(1);
  DrawJoint(2);
  DrawJoint(7);
  BoxBySign("umomentp", "umomentm", 10, sx * sy);
  BoxBySign("umomentm", "umomentp", 9, sx * sy);
  MomentName("$M_1$", X(9) - 20, Y(9) - 1, 9);
  MomentName("$M_2$", X(10) - 15 * sx - 5, Y(10), 10);
  DrawContactAtK(3);
  BoxBySign("hing", "uphing", 1, sy);
  BoxBySign("hing", "uphing", 8, sy);
  SetLineWidth(10);
  DrawBarFromHinge(3, 1);
  DrawBarFromHinge(3, 6);
  DrawBarBetweenHinges(2, 7);
  DrawBarFromHinge(5, 8);
}

void Configuration4() {
  const auto& u = v.u;
  const auto& t = v.t;
  // b exceeds a by at least 1, which keeps (e + d) · b - a · c positive. In the tightest case a =
  // 5, b = 6, c = 4 and e + d = 4, giving 24 - 20 = 4.
  const int a = u[4] + 5 + 2 * t[1], b = a + 1 + u[5], c = u[1] + 2 + t[2], d = u[6] + 2,
            e = u[3] + 2, k = VariantParam3 + t[3] + t[4] + t[5] + u[1];
  v.m1 = c * k, v.m2 = (d + c + e) * k;
  SetLoadsAndRelation(a * c, (e + d) * b - a * c, 1);
  Statics37ReduceLoads();

  SetPoint(1, 0, 0), SetPoint(2, 0, d + c + e), SetPoint(3, a, d + c + e);
  SetPoint(4, a + b, d + c + e), SetPoint(5, a + b, d + e), SetPoint(6, 0, e), SetPoint(7, a, e);
  SetPoint(8, a + b, e), SetPoint(9, 0, d + e), SetPoint(10, a + b / 2.0, e);
  OneSidedFrameMirror(11);
  OneSidedFrameBeginPicture(110, 60, 11);
  const int sx = MirrorSignX, sy = MirrorSignY;
  FrameLabel("$K$", X(6) - 7 * sx - 4, Y(6) - 2);
  ForceAtPoint(L2(), 7, 0, -sy, 18, -10, -13 * sy - 2);
  ForceAtPoint(L1(), 3, 0, -sy, 18, -10, -13 * sy - 2);
  SetLineWidth(1);
  DrawJoint(4);
  BoxBySign("umomentm", "umomentp", 9, sx * sy);
  BoxBySign("rmomentp", "rmomentm", 10, sx * sy);
  MomentName("$M_2$", X(9) + 14 * sx - 5, Y(9), 9);
  MomentName("$M_1$", X(10) - 15, Y(10) + 4, 10);
  DrawContactAtK(8);
  BoxBySign("hing", "uphing", 1, sy);
  // The rod at 5 leads away from the frame, to the side the mirror image
  // puts outside.
  BoxBySign("rster", "lster", 5, sx);
  SetLineWidth(10);
  DrawBarFromHinge(8, 4);
  DrawBarFromHinge(8, 6);
  DrawTwoBarsFrom(1, 2, 4);
  SetLineWidth(1);
  OneSidedFrameDimensions(8, 23);
}

void Configuration5() {
  const auto& u = v.u;
  const auto& t = v.t;
  const auto& w = v.w;
  const int a = u[4] + 5 + 2 * t[1], b = u[5] + 4 + w[4], d = u[6] + 2 + w[6], e = u[3] + 2 + w[5],
            f = w[1] + 2, k = VariantParam3 + VariantParam4;
  // Not const: the next line may lengthen it, and this must happen before the loads and points use
  // it.
  int c = u[1] + 3 + t[2] + w[2];
  // One step is enough: with f = 2, b = 4, e = 2 and c = 4 both products are 8; c becomes 5 and
  // the divisor 10 - 8 = 2. In general it becomes e, which is at least 2.
  if (f * b == e * c) ++c;  // the contact force's divisor c·e - b·f would be 0
  // The factors are the distances of the vertical link 3-4 from the supports at 8 and 9.
  v.m1 = b * k, v.m2 = (b + c) * k;
  SetLoadsAndRelation(f * b, (e + d) * (b + c), 2);
  // Must follow SetLoadsAndRelation, which assigns the relation anew. With c = 3, e = 2, b = 6 and
  // f = 3 the divisor is 6 - 18 = -12, so the sign is swapped.
  TurnRelationWhenNegative(c * e - b * f);
  Statics37ReduceLoads();

  SetPoint(1, 0, 0), SetPoint(2, 0, f), SetPoint(3, a, 0), SetPoint(4, a, f + e);
  SetPoint(5, a + b + c, f + e), SetPoint(6, 0, f + e), SetPoint(7, a + b + c, f);
  SetPoint(8, a + b, 0), SetPoint(9, a + b + c, 0), SetPoint(10, 0, f + d + e);
  SetPoint(11, a + b, f + e), SetPoint(12, a / 2.0, 0);
  OneSidedFrameMirror(12);
  OneSidedFrameBeginPicture(110, 60, 12);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(10, 23);
  // Shifts the link's ends off the beams by 1.5 in the picture; the dimensions are already drawn
  // and keep the true positions.
  PointY[3] += 1.5 * sy, PointY[4] -= 1.5 * sy;
  FrameLabel("$K$", X(6) - 7 * sx - 4, Y(6) - 2);
  ForceFrom(L2(), X(10), Y(10) - sy, sx, 0, 18, 24 * sx - 3, -2);
  ForceAtPoint(L1(), 7, -sx, 0, 18, -24 * sx - 2, -2);
  SetLineWidth(1);
  DrawJoint(4);
  DrawJoint(3);
  BoxBySign("rmomentm", "rmomentp", 11, sx * sy);
  BoxBySign("rmomentp", "rmomentm", 12, sx * sy);
  MomentName("$M_2$", X(11) + 12 * sx - 5, Y(11) + 3, 11);
  MomentName("$M_1$", X(12) - 14, Y(12) + 3, 12);
  DrawContactAtK(5);
  BoxBySign("lster", "rster", 2, sx);  // the rod leads away from the frame
  BoxBySign("hing", "uphing", 9, sy);
  BoxBySign("hingmobil", "uphingmobil", 8, sy);
  SetLineWidth(10);
  DrawTwoBarsFrom(10, 1, 8);
  DrawTwoBarsFrom(6, 5, 9);
  DrawBarBetweenHinges(4, 3);
}

void Configuration6() {
  const auto& u = v.u;
  const auto& t = v.t;
  const auto& w = v.w;
  // d puts hinge 7 at x = a when w[1] is 0 and at x = 0 when it is 1. Link 4-5 spans 4 by 3, so
  // its length is 5 and its arms about hinges 1 and 7 are l/5 and 3d/5. With a = 3, b = 2, c = 2:
  // l = 8 + 6 + 12 + 9 = 35. k1 and k2 scale couples and forces separately.
  const int a = u[4] + 3 + 2 * t[1], b = u[5] + 2 + w[4], c = u[1] + 2 + t[2] + w[2],
            d = b + a * w[1], l = 4 * c + 3 * b + 12 + 3 * a, k1 = t[2] + 1, k2 = t[3] + 1;
  v.m1 = 3 * d * k1, v.m2 = l * k1;
  SetLoadsAndRelation(l * k2, 3 * a * k2, 1);
  Statics37ReduceLoads();

  SetPoint(1, 0, 0), SetPoint(2, a, 0), SetPoint(3, a + b + 4, 0), SetPoint(4, a + b + 4, c);
  SetPoint(5, a + b, c + 3), SetPoint(6, a + b + 4, c + 3), SetPoint(7, a + b - d, c + 3);
  SetPoint(8, a + b + 1, 0), SetPoint(9, a + b + 2, c + 3), SetPoint(10, a + b + 5, c + 3);
  OneSidedFrameMirror(10);
  OneSidedFrameBeginPicture(110, 60, 10);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(7, 23);
  PointY[5] -= 1.5 * sy, PointX[4] -= 1.5 * sx;
  FrameLabel("$K$", X(6) - 2, Y(6) + 5 * sy - 2);
  ForceAtPoint(L2(), 2, 0, sy, 18, 4, 15 * sy - 2);
  SetLineWidth(1);
  DrawJoint(4);
  DrawJoint(5);
  ForceFrom(L1(), X(5), Y(5) - 1.5 * sy, 0, -sy, 18, 3, -15 * sy - 2);
  BoxBySign("rmomentm", "rmomentp", 8, sx * sy);
  BoxBySign("rmomentp", "rmomentm", 9, sx * sy);
  MomentName("$M_2$", X(8) + 12 * sx - 5, Y(8) + 3, 8);
  MomentName("$M_1$", X(9) - 12 * sx - 4, Y(9) + 6 * sy - 3, 9);
  DrawContactAtK(3);
  PutFixedHingeAtPoint(7);
  PutFixedHingeAtPoint(1);
  SetLineWidth(10);
  DrawTwoBarsFrom(1, 3, 6);
  DrawBarBetweenHinges(4, 5);
  DrawBarFromHinge(10, 7);
}

void Configuration7() {
  const auto& u = v.u;
  const auto& t = v.t;
  const auto& w = v.w;
  // w[4] = 1 makes c negative, placing hinge 8 left of support 7, and also lengthens b by 1. Since
  // c is at least -3 and b then at least 6, b + c stays at least 3 and the bound positive.
  const int a = u[4] + 4 + 2 * t[1], b = u[5] + 5 + w[4], c = (1 - 2 * w[4]) * (u[1] + 2),
            d = w[1] + 2, e = t[4] + 2 + 2 * t[3];
  // Equal couples cancel in the condition at K here. The integer division lets neighbouring values
  // of VariantParam5 share a value, and the added 1 keeps it from being zero.
  v.m1 = v.m2 = VariantParam5 / 2 + 1;
  SetLoadsAndRelation(e + d, b + c, 2);
  // Here c itself is the divisor, so the relation is swapped exactly in the variants whose hinge 8
  // lies left of support 7.
  TurnRelationWhenNegative(c);
  Statics37ReduceLoads();

  SetPoint(1, 0, 0), SetPoint(2, 0, e), SetPoint(3, 0, d + e), SetPoint(4, a, d + e);
  SetPoint(5, a, e), SetPoint(6, a, 0), SetPoint(7, a + b, 0), SetPoint(8, a + b + c, d + e);
  SetPoint(9, a + (b + c) / 2.0, d + e), SetPoint(10, a + b / 2.0, 0);
  OneSidedFrameMirror(10);
  OneSidedFrameBeginPicture(110, 55, 10);
  const int sx = MirrorSignX, sy = MirrorSignY;
  SetLineWidth(1);
  OneSidedFrameDimensions(8, 23);
  PointX[5] -= 1.5 * sx, PointX[2] += 1.5 * sx;
  FrameLabel("$K$", X(6) - 2, Y(6) - 5 * sy - 2);
  ForceFrom(L1(), X(1) - sx, Y(1), -sx, 0, 18, -7 * sx - 2, 2);
  ForceFrom(L2(), X(4), Y(4) + 15 * sy, 0, -sy, 15, 3, -5 * sy - 2);
  SetLineWidth(1);
  DrawJoint(2);
  DrawJoint(5);
  BoxBySign("rmomentm", "rmomentp", 9, sx * sy);
  BoxBySign("rmomentp", "rmomentm", 10, sx * sy);
  MomentName("$M_2$", X(10) + 12 * sx - 5, Y(10) + 3, 10);
  MomentName("$M_1$", X(9) - 2, Y(9) - 11 * sy - 3, 9);
  DrawContactAtK(4);
  PutFixedHingeAtPoint(8);
  PutMovableHingeAtPoint(7);
  BoxBySign("lster", "rster", 3, sx);  // the rod leads away from the frame
  SetLineWidth(10);
  DrawTwoBarsFrom(3, 1, 7);
  DrawTwoBarsFrom(8, 4, 6);
  DrawBarBetweenHinges(2, 5);
}

}  // namespace

void Statics37Head() {
  OneSidedFrameHead(
      "  Рама, состоящая из двух частей,  содержит    одностороннюю связь (гладкая опора в "
      "точке $K$). Размеры на рисунке даны в метрах.  Для каких значений силы $F$ система "
      "находится в положении равновесия?\\\\ \\noindent");
}

// Order matters: signs, state and points are reset, the configuration computes and draws, the
// couples' names go in last, and only then is the picture closed and the text written from v.
void Statics37Variant() {
  MirrorSignX = 1;
  MirrorSignY = 1;
  v = Variant37{};
  ToBinaryDigits(VariantParam5, v.u);
  ToBinaryDigits(VariantParam6, v.t);
  ToBinaryDigits(static_cast<byte>(VariantParam7), v.w);
  // Twelve is the highest point number in use, reached in configuration 5.
  ClearPoints(12);
  void (*const configurations[])() = {Configuration1, Configuration2, Configuration3,
                                      Configuration4, Configuration5, Configuration6,
                                      Configuration7};
  // An unknown configuration leaves before a picture is begun, so neither a figure nor a data line
  // nor an answer row is written.
  if (VariantParam1 < 1 || VariantParam1 > 7) return;
  pendingMomentNames.clear();
  configurations[VariantParam1 - 1]();
  PutMomentNames();
  EndPicture();
  // Configuration 7 gives both couples the same value, so it is printed once as M1 = M2.
  if (VariantParam1 == 7) {
    TexTextNum2Ln("\\vskip3pt\\small $P=", "$~кН, $M_1=M_2=", "$~кН$\\cdot$м.\\vskip4pt", v.p, v.m1);
  } else {
    TexTextNum3Ln("\\vskip3pt\\small $P=", "$~кН, $M_1=", "$~кН$\\cdot$м, $ M_2=", "$~кН$\\cdot$м.\\vskip4pt", v.p,
                  v.m1, v.m2);
  }
  // VariantIndex counts from 1: with FirstVariantNo = 31 the first row is numbered 31. The sign
  // and F* come from v after reduction, so they match the P printed above.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "& $F" + kRelationSigns[v.relation] +
              Str(v.bound, 8) + "$~кН ");
}
