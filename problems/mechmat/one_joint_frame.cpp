// Frame with one rigid joint by the displacement method ("Механика материалов" tab, problem 13).
#include "problems/mechmat/one_joint_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/anslabels.h"
#include "figures/dimensions.h"
#include "figures/fighelpers.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/mechmat/displacement_frames_common.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kQ = 1, kM = 2, kP = 3, kNone = 4;

// Stiffness of bars 1..3 per scheme, multiples of EJ.
constexpr int kFrameStiffness[8][3] = {{0, 0, 0}, {3, 6, 1}, {2, 3, 1}, {1, 3, 2},
                                       {2, 1, 3}, {2, 4, 1}, {4, 2, 1}, {1, 4, 2}};

int SchemeOf(int p7) {
  if (p7 <= 9) return 1;
  if (p7 <= 18) return 2;
  if (p7 <= 27) return 3;
  if (p7 <= 33) return 4;
  if (p7 <= 40) return 5;
  if (p7 <= 50) return 6;
  return 7;
}

// Per bar: the support node and the load-point node.
constexpr int kFarNode[4] = {0, 1, 3, 4};
constexpr int kLoadNode[4] = {0, 5, 6, 7};

int Slot(int bar, int k) { return 4 * (bar - 1) + k; }

// Sign of the load ordinates against the drawn arrows, per bar.
int DistributedDirection(const OneJointFrame& fr, int bar) {
  return bar == 1 ? -1 : bar == 2 ? 1 : -fr.s;
}
int ForceDirection(const OneJointFrame& fr, int bar) { return bar == 1 ? 1 : bar == 2 ? -1 : fr.s; }

// The couple m (counterclockwise positive) at distance a from the joint, c
// from the support: the four ordinates of its bar.
void CoupleLoadOrdinates(const OneJointFrame& fr, int bar, FrameSlots& t) {
  const double len = fr.length[bar], a = fr.a[bar], c = fr.c[bar];
  const double m = fr.couple[bar], e = -m / (len * len);
  double joint = 0, far = 0, joint_side = 0;
  if (fr.far_clamped[bar]) {
    joint = e * c * (2 * len - 3 * c);
    far = -e * a * (2 * len - 3 * a);
    joint_side = -e * c * (4 * a * a + c * c - c * a) / len;
  } else {
    joint = e * (len * len - 3 * c * c) / 2;
    joint_side = -e * (2 * PowerReal(c, 3) + 2 * PowerReal(a, 3) + 3 * c * a * a) / (2 * len);
  }
  t[Slot(bar, 1)] = far;
  t[Slot(bar, 2)] = joint;
  t[Slot(bar, 3)] = joint_side - m;
  t[Slot(bar, 4)] = joint_side;
}

// The force P at distance a from the joint, c from the support.
void ForceLoadOrdinates(const OneJointFrame& fr, int bar, FrameSlots& t) {
  const double len = fr.length[bar], a = fr.a[bar], c = fr.c[bar];
  const double s = ForceDirection(fr, bar) * fr.force[bar] * c / (len * len);
  double joint = 0, far = 0, under = 0;
  if (fr.far_clamped[bar]) {
    joint = -s * a * c;
    far = -s * a * a;
    under = 2 * s * a * a * c / len;
  } else {
    joint = -s * (len * len - c * c) / 2;
    under = s * a * a * (3 * len - a) / (2 * len);
  }
  t[Slot(bar, 1)] = far;
  t[Slot(bar, 2)] = joint;
  t[Slot(bar, 3)] = t[Slot(bar, 4)] = under;
}

void DistributedLoadOrdinates(const OneJointFrame& fr, int bar, FrameSlots& t) {
  const double len = fr.length[bar];
  const double w = fr.distributed[bar] * len * len * DistributedDirection(fr, bar);
  t[Slot(bar, 1)] = fr.far_clamped[bar] ? w / 12 : 0;
  t[Slot(bar, 2)] = fr.far_clamped[bar] ? w / 12 : w / 8;
}

void UnitRotationOrdinates(const OneJointFrame& fr, int bar, FrameSlots& t) {
  const double len = fr.length[bar], c = fr.c[bar];
  const double i = fr.k[bar] / len;
  if (fr.far_clamped[bar]) {
    t[Slot(bar, 1)] = -2 * i;
    t[Slot(bar, 2)] = 4 * i;
    t[Slot(bar, 3)] = t[Slot(bar, 4)] = 2 * i * (3 * c / len - 1);
  } else {
    t[Slot(bar, 2)] = 3 * i;
    t[Slot(bar, 3)] = t[Slot(bar, 4)] = 3 * i * c / len;
  }
}

// --- Figure ---

// n gaps over len, n = len/step rounded but at least 1 (a bar shorter than
// one gap keeps its end arrows instead of dividing by zero).
double Gaps(double len, double step) {
  return static_cast<double>(std::max<std::int64_t>(1, std::llabs(Round(len / step))));
}

void DrawHorizontalQ(const OneJointFrame& fr, int bar) {
  const int left = bar == 1 ? 1 : 2, right = bar == 1 ? 2 : 3;
  const double sigma = fr.s > 0 ? -1 : 0;
  const double x = PointX[left], y = PointY[left];
  const double len = RoundedDistance(left, right) - 2;
  const double n = Gaps(len, 7), step = len / n;
  TexWrite("\\Blue{");
  PutBlueLabel("$q$", x + 4, y + 16.5 * (2 * sigma + 1) - 2);
  DrawLatexLine(1, 0, x + 1, y + 22 * sigma + 11, len);
  for (int i = 0; i <= n; ++i) {
    DrawSignedVector(0, 1, fr.distributed[bar], x + 1 + i * step, y + 11 * sigma, 11);
  }
  TexWrite("}");
}

void DrawVerticalQ(const OneJointFrame& fr) {
  const int lower = fr.s < 0 ? 4 : 2;
  const double x = PointX[lower], y = PointY[lower];
  const double len = RoundedDistance(2, 4) - 2;
  const double n = Gaps(len, 7), step = len / n;
  TexWrite("\\Blue{");
  PutBlueLabel("$q$", x - 18.5, MidY(2, 4) - 4);
  DrawLatexLine(0, 1, x - 11, y + 1, len);
  for (int i = 0; i <= n; ++i) DrawSignedVector(1, 0, fr.distributed[3], x - 11, y + 1 + i * step, 11);
  TexWrite("}");
}

void DrawBarLoad(const OneJointFrame& fr, int bar) {
  const int node = kLoadNode[bar];
  const double x = PointX[node], y = PointY[node];
  switch (fr.load[bar]) {
    case kQ:
      if (bar == 3) {
        DrawVerticalQ(fr);
      } else {
        DrawHorizontalQ(fr, bar);
      }
      break;
    case kM:
      if (bar == 3) {
        PutBoxAtPoint(node, fr.couple[3] > 0 ? "dmomentp" : "dmomentm");
        PutLabel("$m$", x + 5, y + 5);
      } else {
        PutBoxAtPoint(node, fr.couple[bar] > 0 ? "vmomentp" : "vmoment");
        PutLabel("$m$", x + 5, y + 4);
      }
      break;
    case kP:
      TexWrite("{\\thicklines");
      if (bar == 3) {
        DrawSignedVector(1, 0, fr.force[3], x, y, 20);
        PutLabel("$P$", x + 10, y + 3);
        TexWrite("}");
      } else {
        DrawSignedVector(0, 1, fr.force[bar], x, y, 20);
        TexWrite("}");
        PutLabel("$P$", x + 2, y + 20);
      }
      break;
    default:
      break;
  }
}

// A clamp, a link ("dnst") or a hinge at the end of a horizontal bar. Under
// a column pointing up the hinge hangs from above, and so does the link
// when the bar's q is drawn below it (it would stand in the arrows).
void PutEndSupport(int node, int kind, const char* clamp, bool up, bool q_below) {
  if (kind == 1) {
    PutBoxAtPoint(node, clamp);
  } else if (kind == 2) {
    PutBoxAtPoint(node, q_below ? "upstz" : "dnst");
  } else if (up) {
    PutUpHingeAtPoint(node);
  } else {
    PutFixedHingeAtPoint(node);
  }
}

void DrawFrame13(const OneJointFrame& fr) {
  ClearPoints(9);
  for (int i = 1; i <= 8; ++i) PointX[i] = fr.x[i], PointY[i] = fr.y[i];
  PictureWidth = 140;
  PictureHeight = 95;
  FitPointsToPicture(8, 0);
  // A force or q above a beam fitted to the top of the picture, or a support
  // above the column, would reach into the task header: the picture then
  // grows upward to hold them.
  const double top = std::max(PointY[2] + 28, PointY[4] + 12);
  BeginPicture(150, std::max(120.0, top + 20), -20, -20);
  SetLineWidth(12);
  MoveToPoint(1);
  LineToPoint(3);
  MoveToPoint(2);
  LineToPoint(4);
  SetLineWidth(1);
  for (int bar = 1; bar <= 3; ++bar) DrawBarLoad(fr, bar);
  SetLineWidth(1);
  DrawDimensionChains(7, FigureSpanX * DimScale + 20, -20, 1, DimScale, DimScale, 0);

  // The supports stand just off the bar ends; the answer card uses the same places.
  PointX[1] -= 1.2;
  PointX[3] += 1.5;
  PointY[4] += 1.5 * fr.s;
  const bool up = fr.s > 0;
  PutEndSupport(1, fr.support1, "leftzadelka", up, up && fr.load[1] == kQ);
  PutEndSupport(3, fr.support3, "rightzadelka", up, up && fr.load[2] == kQ);
  switch (fr.support4) {
    case 1:
      PutBuiltIn(PointX[4], PointY[4]);
      break;
    case 2:
      PutUpBuiltIn(PointX[4], PointY[4]);
      break;
    case 3:
      PutFixedHingeAtPoint(4);
      break;
    default:
      PutUpHingeAtPoint(4);
      break;
  }
  PutLabel(FormatCoefficient(fr.k[1]) + "J", PointX[1] + 5, PointY[1] + 5 * fr.s - 3);
  PutLabel(FormatCoefficient(fr.k[2]) + "J", PointX[2] + 5, PointY[2] + 5 * fr.s - 3);
  PutLabel(FormatCoefficient(fr.k[3]) + "J", PointX[4] + 1, PointY[4] - 5 * fr.s - 3);
  EndPicture();
}

bool Carries(const OneJointFrame& fr, int kind) {
  return std::find(fr.load.begin() + 1, fr.load.end(), kind) != fr.load.end();
}

void WriteLoadValues(const OneJointFrame& fr) {
  TexWrite("\\vfill\\parbox[b]{190pt}{\\small");
  WriteLoadMagnitudes(Carries(fr, kQ), fr.q, Carries(fr, kP), fr.p, Carries(fr, kM), fr.m);
  TexWrite("}");
}

// --- Answer card ---

// What every diagram piece of one card shares.
struct CardScale {
  const OneJointFrame& fr;
  const FrameSlots& moment;
  double k = 0;  // picture units per kNm
};

// A piece of the final diagram along bar 1 or 2, from node s to node e.
void DrawDiagramSegmentH(const CardScale& card, int bar, int s, int e, int start_slot,
                         int end_slot, int o, bool start_label, bool parabolic) {
  const double d = DimScale, k = card.k, f = -o;
  const double xs = PointX[s], ys = PointY[s], xe = PointX[e];
  const double ms = card.moment[start_slot], me = card.moment[end_slot];
  const double len = parabolic ? card.fr.length[bar] * d : xe - xs;
  const double n = Gaps(len, 3), step = len / n;
  const double slope = (me - ms) / len;
  const double q = card.fr.distributed[bar];
  // The load's own moment over the chord, kNm.
  auto bulge = [&](double t) { return parabolic ? q * t * (len - t) / (2 * d * d) : 0.0; };
  auto ordinate = [&](double t) { return ys + k * (f * (ms + slope * t) - bulge(t)); };
  auto strokes = [&] {
    for (int i = 0; i <= n; ++i) {
      MoveToAns(xs + i * step, ys);
      LineToAns(xs + i * step, ordinate(i * step));
    }
  };

  if (!parabolic) strokes();
  if (start_label) {
    SetAnsLabelOrdinate(xs, ys, xs, ys + k * f * ms, xe, ys + k * f * me);
    PutNumberOrZeroAns(xs + 1, ys + k * f * ms + 5 * SignOf(f * ms) - 4, std::abs(ms));
  }
  // The value at the frame's right end (node 3) stands right of its
  // ordinate, where nothing else is written: over a short last segment,
  // left of it, it read as one number with the segment's start value.
  SetAnsLabelOrdinate(xe, ys, xe, ys + k * f * me, xs, ys + k * f * ms);
  PutNumberOrZeroAns(e == 3 ? xe + 1 : xe - 11, ys + k * f * me + 5 * SignOf(f * me) - 4,
                     std::abs(me));
  SetLineWidthAns(4);
  MoveToAns(xs, ys + k * f * ms);
  if (!parabolic) {
    LineToAns(xe, ys + k * f * me);
  } else {
    for (int i = 1; i <= n; ++i) LineToAns(xs + i * step, ordinate(i * step));
    // The extreme is written only where it lies on the bar.
    const double tm = len / (2 * d) - f * slope * d / q;
    if (tm > 1e-9 && tm < card.fr.length[bar] - 1e-9) {
      const double mx = f * (ms + slope * d * tm) - bulge(d * tm);
      SetAnsLabelOrdinate(xs + d * tm, ys, xs + d * tm, ys + k * mx, xs + d * tm, ys + k * mx);
      PutNumberOrZeroAns(xs + d * tm, ys + k * mx + 5 * SignOf(-q) - 3, std::abs(mx));
    }
    strokes();
  }
  SetLineWidthAns(1);
}

// A piece of the final diagram along bar 3, from node s to node e; the
// ordinates run across the bar.
void DrawDiagramSegmentV(const CardScale& card, int s, int e, int start_slot, int end_slot,
                         int o, bool start_label, bool parabolic) {
  const double d = DimScale, k = card.k, f = -o;
  const double xs = PointX[s], ys = PointY[s], xe = PointX[e], ye = PointY[e];
  const double ms = card.moment[start_slot], me = card.moment[end_slot];
  const double len = parabolic ? SignOf(ye - ys) * card.fr.length[3] * d : ye - ys;
  const double n = Gaps(len, 3), step = len / n;
  const double slope = (me - ms) / len;
  const double q = card.fr.distributed[3];
  auto bulge = [&](double t) { return parabolic ? q * t * (len - t) / (2 * d * d) : 0.0; };
  // The ordinate in kNm along the drawn side, and its offset in picture units.
  auto value = [&](double t) { return ms + slope * t - f * bulge(t); };
  auto offset = [&](double t) { return k * f * value(t); };
  auto strokes = [&] {
    for (int i = 0; i <= n; ++i) {
      MoveToAns(xs, ys + i * step);
      LineToAns(xs + offset(i * step), ys + i * step);
    }
  };

  if (!parabolic) strokes();
  SetLineWidthAns(4);
  MoveToAns(xs + k * f * ms, ys);
  if (parabolic) {
    // The extreme, written only where it lies on the bar, beside its own
    // point of the curve (t runs from the joint, with the sign of len).
    const double t = len / 2 - f * slope * d * d / q;
    if (t / len > 1e-9 && t / len < 1 - 1e-9) {
      SetAnsLabelOrdinate(xs, ys + t, xs + offset(t), ys + t, xs + offset(t), ys + t);
      PutNumberOrZeroAns(xs + offset(t) + 5 * SignOf(-q) - 4, ys + t, std::abs(value(t)));
    }
    for (int i = 1; i <= n; ++i) LineToAns(xs + offset(i * step), ys + i * step);
    strokes();
  } else {
    LineToAns(xe + k * f * me, ye);
  }
  SetLineWidthAns(1);
  if (start_label) {
    SetAnsLabelOrdinate(xs, ys, xs + k * f * ms, ys, xe + k * f * me, ye);
    PutNumberOrZeroAns(xs + k * f * ms + 6 * SignOf(f * ms) - 5, ys, std::abs(ms));
  }
  SetAnsLabelOrdinate(xe, ye, xe + k * f * me, ye, xs + k * f * ms, ys);
  PutNumberOrZeroAns(xe + k * f * me + 6 * SignOf(f * me) - 5, ye, std::abs(me));
}

void DrawBarDiagram(const CardScale& card, int bar) {
  const OneJointFrame& fr = card.fr;
  const int load = fr.load[bar];
  const bool split = load == kM || load == kP;
  const bool second_label = load == kM;
  if (bar == 1) {
    if (split) {
      DrawDiagramSegmentH(card, 1, 1, 5, 1, 3, 1, true, false);
      DrawDiagramSegmentH(card, 1, 5, 2, 4, 2, 1, second_label, false);
    } else {
      DrawDiagramSegmentH(card, 1, 1, 2, 1, 2, 1, true, true);
    }
  } else if (bar == 2) {
    if (split) {
      DrawDiagramSegmentH(card, 2, 2, 6, 6, 8, -1, true, false);
      DrawDiagramSegmentH(card, 2, 6, 3, 7, 5, -1, second_label, false);
    } else {
      DrawDiagramSegmentH(card, 2, 2, 3, 6, 5, -1, true, true);
    }
  } else if (split) {
    DrawDiagramSegmentV(card, 2, 7, 10, 12, fr.s, true, false);
    DrawDiagramSegmentV(card, 7, 4, 11, 9, fr.s, second_label, false);
  } else {
    // An unloaded vertical bar still carries Z1 times its unit diagram.
    DrawDiagramSegmentV(card, 2, 4, 10, 9, fr.s, true, load == kQ);
  }
}

void WriteAnswerCard(const OneJointFrame& fr, const OneJointSolution& sol) {
  // A blank before the card lets a card too wide for the rest of the line
  // start the next one.
  TexWriteAns(" ");
  WriteVariantCardAns(200);
  // Diagrams above a beam at the top of the frame stay under the card's heading.
  const double top = std::max(PointY[2] + 43, PointY[4] + 10);
  BeginPictureAns(160, std::max(130.0, top + 25), -10, -25);
  // The three bars' values meet at the joint: each is written, in its bar's
  // colour, at the free place nearest its own, clear of the bars and strokes.
  BeginAnsLabelPlacement();
  SetLineWidthAns(12);
  MoveToPointAns(1);
  LineToPointAns(3);
  MoveToPointAns(2);
  LineToPointAns(4);
  SetLineWidthAns(1);
  const auto [lo, hi] = std::minmax_element(sol.final.begin() + 1, sol.final.end());
  const CardScale card{fr, sol.final, *hi > *lo ? 35 / (*hi - *lo) : 0};
  const char* colours[] = {"", "\\Blue", "\\Red", "\\OliveGreen"};
  for (int bar = 1; bar <= 3; ++bar) {
    SetAnsLabelColour(colours[bar]);
    TexWriteAns(std::string(bar == 1 ? "" : "}") + colours[bar] + "{");
    DrawBarDiagram(card, bar);
  }
  TexWriteAns("}");
  EndAnsLabelPlacement();
  EndPictureAns();
  TexWriteAns("}}");
  if (VariantIndex % 2 == 0) TexWriteAns("\\\\ ");
}

}  // namespace

OneJointFrame OneJointFrameFromParams(const ParamArray& p) {
  OneJointFrame fr;
  const int p1 = p[1], p3 = p[3], p4 = p[4], p5 = p[5], p6 = p[6], p7 = p[7];
  // Two "dnst" ends would let the joint slide; two hinges are one too many.
  int p2 = p[2];
  if (p1 == 2 && p2 == 2) p2 = 1;
  if (p1 == 3 && p2 == 3) p2 = 2;
  fr.p2 = p2;
  fr.scheme = SchemeOf(p7);
  for (int i = 1; i <= 3; ++i) fr.k[i] = kFrameStiffness[fr.scheme][i - 1];
  fr.support1 = p1;
  fr.support3 = p2;
  fr.support4 = p3;
  fr.s = p3 == 1 || p3 == 3 ? -1 : 1;
  fr.load = {0, p4, p5, p6};
  fr.m = 3 * p2 + 20 + p6 + p1 + p3;
  fr.q = p7 / 7 + 2 + p5;
  fr.p = p7 / 10 + 6 + p1;
  fr.couple = {0, SignOfNonZero(p7 - 30) * fr.m, SignOfNonZero(p3 - 2) * fr.m,
               SignOfNonZero(p2 - 1) * fr.m};
  fr.distributed = {0, SignOfNonZero(p7 - 41) * fr.q, SignOfNonZero(p7 - 20) * fr.q,
                    SignOfNonZero(p7 / 4 - 8) * fr.q};
  fr.force = {0, SignOfNonZero(p7 - 8 * p2) * fr.p, SignOfNonZero(p7 - 8 * p3) * fr.p,
              SignOfNonZero(p7 / 8 - 4) * fr.p};

  int h = p6 / 3 + p3 + p7 / 20 + p5 / 2 + p4 + 3;
  if (h < 4) h = 8;
  if (h > 9) h = 6;
  fr.height = h;
  const double x2 = p5 + 6;
  auto put = [&](int i, double x, double y) { fr.x[i] = x, fr.y[i] = y; };
  put(1, 0, 0);
  put(2, x2, 0);
  put(3, x2 + p6 + 4 + p7 / 14, 0);
  put(4, x2, fr.s * h);
  for (int bar = 1; bar <= 3; ++bar) {
    const int far = kFarNode[bar], node = kLoadNode[bar];
    if (fr.load[bar] == kM || fr.load[bar] == kP) {
      // Whole metres; an exact half goes to the even neighbour.
      put(node, static_cast<double>(Round((fr.x[far] + x2) / 2)),
          static_cast<double>(Round(fr.y[far] / 2)));
    } else {
      put(node, x2, 0);
    }
  }
  const bool q_on_beam = fr.load[1] == kQ || fr.load[2] == kQ;
  put(8, 0, fr.s > 0 && q_on_beam ? -1.5 : 0);

  for (int bar = 1; bar <= 3; ++bar) {
    const int far = kFarNode[bar], node = kLoadNode[bar];
    auto dist = [&](int a, int b) {
      return static_cast<int>(Round(std::hypot(fr.x[a] - fr.x[b], fr.y[a] - fr.y[b])));
    };
    fr.length[bar] = dist(far, 2);
    fr.a[bar] = dist(node, 2);
    fr.c[bar] = fr.length[bar] - fr.a[bar];
  }
  fr.far_clamped = {false, fr.support1 == 1, fr.support3 == 1, fr.support4 <= 2};
  return fr;
}

OneJointSolution SolveFrame13(const OneJointFrame& fr) {
  OneJointSolution sol;
  for (int bar = 1; bar <= 3; ++bar) {
    switch (fr.load[bar]) {
      case kQ:
        DistributedLoadOrdinates(fr, bar, sol.load);
        break;
      case kM:
        CoupleLoadOrdinates(fr, bar, sol.load);
        break;
      case kP:
        ForceLoadOrdinates(fr, bar, sol.load);
        break;
      default:
        break;
    }
    UnitRotationOrdinates(fr, bar, sol.unit);
    sol.r1 += sol.unit[Slot(bar, 2)];
    sol.rp += sol.load[Slot(bar, 2)];
  }
  // r1 is a sum of positive stiffnesses: never 0.
  sol.z1 = -sol.rp / sol.r1;
  for (int j = 1; j <= 12; ++j) sol.final[j] = sol.z1 * sol.unit[j] + sol.load[j];
  return sol;
}

void MechMat13Head() {
  VariantBoxWidth = 200;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable2(16);
  TexWriteLnAns2("&\\mc{$r_1$}");
  for (int i = 1; i <= 3; ++i) TexWriteLnAns2("&\\mc{$m_{1" + std::to_string(i) + "}$}");
  TexWriteLnAns2("&\\mc{$R_p$}");
  for (int i = 1; i <= 3; ++i) TexWriteLnAns2("&\\mc{$M_{p" + std::to_string(i) + "}$}");
  TexWriteLnAns2("& $Z_1$ \\\\\\hline ");
  TexWriteLn(
      "Построить эпюру моментов в раме. Моменты от нагрузки ($R_p$, $M_{pi}$, эпюра) в ответах "
      "--- в кН$\\cdot$м. "
      R"(Жесткость $EJ=1$~кН$\cdot$м$^2$. Стержни 1 и 2 --- левый и правый горизонтальные, )"
      R"(3 --- вертикальный; $Z_1$ --- угол поворота жесткого узла, положительный по часовой )"
      R"(стрелке; $m_{1i}$ и $M_{pi}$ --- моменты, действующие на конец стержня $i$ в жестком узле )"
      R"(от $Z_1=1$ и от нагрузки, положительные по часовой стрелке; $r_1$ и $R_p$ --- реактивные )"
      R"(моменты (по часовой стрелке) во введенной связи: $r_1Z_1+R_p=0$. )"
      "\\vskip2mm\\noindent ");
}

void MechMat13Variant() {
  const OneJointFrame fr = OneJointFrameFromParams(CurrentParamArray());
  // The rest of the variant reads the changed value.
  VariantParam2 = static_cast<byte>(fr.p2);
  DrawFrame13(fr);
  WriteLoadValues(fr);

  const OneJointSolution sol = SolveFrame13(fr);
  TexWriteAns2(std::to_string(FirstVariantNo + VariantIndex - 1));
  for (double v : {sol.r1, sol.unit[2], sol.unit[6], sol.unit[10], sol.rp, sol.load[2],
                   sol.load[6], sol.load[10], sol.z1}) {
    TexWriteAns2("&" + Str(v, 6, 3));
  }
  WriteAnswerCard(fr, sol);
}
