// Problem 8 of the "Кинематика" tab: the six-link mechanism with a rolling disc.
#include "problems/kinematics/six_link_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/fighelpers.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "figures/vectors.h"
#include "problems/kinematics/label_placer.h"
#include "problems/kinematics/plane_mechanism.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int O = kSixO, A = kSixA, B = kSixB, C = kSixC, D = kSixD, E = kSixE, F = kSixF,
              G = kSixG;
constexpr double kDiscRadius = 10;

// The crank's angle 15°·(T - 1): T by scheme and P4.
constexpr int kAngleStep[16][4] = {
    {}, {0, 9, 16, 11}, {0, 6, 5, 4},  {0, 5, 10, 12}, {0, 5, 4, 8},   {0, 10, 11, 3},
    {0, 9, 4, 5},       {0, 11, 16, 12}, {0, 3, 5, 4}, {0, 3, 4, 8},   {0, 5, 4, 6},
    {0, 9, 6, 8},       {0, 14, 8, 9}, {0, 10, 9, 17}, {0, 11, 15, 16}, {0, 4, 11, 9},
};

bool In(int scheme, std::initializer_list<int> set) {
  for (int x : set) {
    if (scheme == x) return true;
  }
  return false;
}

// The legs of the right triangles that place B and C: √(h² - x²), counting
// the radicands below zero (taken as 0, as SqrtDiffSquares does).
struct Legs {
  int negative = 0;
  double operator()(double h, double x) {
    if (std::abs(x) > std::abs(h)) ++negative;
    return SqrtDiffSquares(h, x);
  }
};

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// Which of the links AB, AC, AD, BC, BD, CD a scheme has (its bars).
bool HasLink(int scheme, int i, int j) {
  const int from = In(scheme, {1, 2, 3, 6}) ? A : In(scheme, {4, 5, 7, 11, 12, 14}) ? B : C;
  if ((i == from && j == D) || (j == from && i == D)) return true;
  auto is = [&](int a, int b) { return (i == a && j == b) || (i == b && j == a); };
  if (In(scheme, {1, 2, 3, 4, 5, 13, 14, 15})) return is(A, B) || is(B, C);
  if (In(scheme, {6, 7, 8, 9, 10})) return is(A, B) || is(A, C);
  return is(C, B) || is(A, C);
}

// ---- figure ----

// The label of G beside the link A-k, on its right.
void PutMiddleLabel(const SixLinkSetup& s, LabelPlacer& marks) {
  const int k = s.carrier;
  const double len = RoundedDistance(A, k);
  const double ux = (X(k) - X(A)) / len, uy = (Y(k) - Y(A)) / len;
  marks.Label("$G$", G, MidX(A, k) + 5 * uy - 3 - X(G), MidY(A, k) - 5 * ux - 3 - Y(G));
}

// The disc's surface: its height and ends (picture units), set with the disc.
double gSurfaceY = 0, gSurfaceX0 = 0, gSurfaceX1 = 0;

// The disc of radius r (picture units) about point k on its hatched surface.
void DrawDiscAtPoint(int k, double r) {
  gSurfaceY = Y(k) - r, gSurfaceX0 = X(k) - r, gSurfaceX1 = X(k) + r;
  PutAt("{", X(k), Y(k));
  DrawDashedLine(5, -r - 2, 0, r + 2, 0);
  TexWriteLn("%");
  DrawDashedLine(5, 0, -r - 2, 0, r + 2);
  TexWriteLn("%");
  DrawCircle(0, 0, 2 * r);
  PutHatchUD(-1, -r, -r, 2 * r);
  TexWrite("}");
}

// A dashed line along an axis from (x, y), n + 1 dashes, each 0.3 (frac) of
// its period: horizontal to the abscissa x2, or vertical to the ordinate y2.
// A level line at the disc's surface stops short of it: along the surface
// it would hide where the surface begins.
void DashedToX(int n, double x, double y, double x2, double frac = 0.3) {
  if (std::abs(y - gSurfaceY) < 3) {
    if (x < gSurfaceX0) x2 = std::min(x2, gSurfaceX0 - 2);
    if (x > gSurfaceX1) x2 = std::max(x2, gSurfaceX1 + 2);
  }
  DrawDashedRay(n, x, y, 0, x2 - x, frac);
}
void DashedToY(int n, double x, double y, double y2) {
  DrawDashedRay(n, x, y, std::numbers::pi / 2, y2 - y, 0.3);
}

// B's slider block reaches 7 units along its guide and 3.5 across it.
constexpr double kBlockAlong = 7;

// A dashed guide along B's path (vertical) towards the ordinate y2, from
// the end of B's block on that side: from B's hinge, or up to it, it ran
// through the block.
void DashedFromBlockOfB(int n, double y2) {
  const double dir = y2 >= Y(B) ? 1 : -1, from = Y(B) + dir * (kBlockAlong + 1);
  DrawDashedRay(n, X(B), from, std::numbers::pi / 2, y2 - from, 0.3);
}

// A slider's guide, 10 units level from (x, y) to the side dir, stopped
// short of the disc's surface where it would run on along it.
void GuideStub(double x, double y, int dir) {
  double len = 10;
  if (std::abs(y - gSurfaceY) < 3) {
    const double edge = dir > 0 ? gSurfaceX0 - 2 : gSurfaceX1 + 2;
    if ((edge - x) * dir >= 0) len = std::min(len, (edge - x) * dir);
  }
  if (len >= 2) DrawSlopeLine(x, y, dir, 0, len);
}

void DrawGuides(const SixLinkSetup& s) {
  switch (s.scheme) {
    case 1:
    case 13:
    case 14:
      GuideStub(X(B) + 7, Y(B), 1);
      GuideStub(X(B) - 7, Y(B), -1);
      break;
    case 2:
      DashedToX(5, X(O), Y(O), X(C) - 10);
      DashedToX(5, X(B) + 10, Y(B), X(C) + 10);
      DashedToY(3, X(O), Y(O), Y(E));
      break;
    case 3:
    case 15:
      DashedToY(7, X(O), Y(O), Y(B) - kBlockAlong - 1);
      break;
    case 4: DashedToY(4, X(E), Y(E), Y(O)); break;
    case 5: DashedToX(5, X(B) + 10, Y(B), X(C) - 10); break;
    case 6: DashedToX(4, X(O) + 5, Y(O), X(C) - 15, 0.2); break;
    case 7:
      DashedToX(5, X(C), Y(C), X(E));
      DashedFromBlockOfB(5, Y(O));
      break;
    case 9: DashedToX(5, X(O) + 20, Y(O), X(C) - 10); break;
    case 11: DashedToX(6, X(O) + 20, Y(O), X(E)); break;
    default: break;
  }
}

void DrawDimensions(const SixLinkSetup& s, double r) {
  const double bottom = Y(C) - r;  // the surface under the disc
  switch (s.scheme) {
    case 1:
    case 3:
    case 6:
    case 13:
    case 15: DrawHorizontalDimension(X(O), X(E), -12); break;
    case 10: DrawHorizontalDimension(X(O), X(E), -8); break;
    case 4: {
      // E's support may stand just over the number's place above the line.
      const double y = Y(C) - 14, mid = (X(O) + X(B)) / 2;
      if (y + 9 > Y(E) - 10 && mid + 6 > X(E) - 9 && mid - 3 < X(E) + 9) {
        DrawHorizontalDimensionUnder(X(O), X(B), y);
      } else {
        DrawHorizontalDimension(X(O), X(B), y);
      }
      break;
    }
    case 5: DrawHorizontalDimension(X(O), X(E), -14); break;
    case 7: DrawHorizontalDimension(X(O), X(E), Y(O) + 18); break;
    case 8:
      DrawHorizontalDimension(X(O), X(E), Y(B) + 12);
      DrawHorizontalDimension(X(B), X(O), Y(B) + 12);
      break;
    case 9:
      DrawHorizontalDimension(X(O), X(B), -14);
      DrawHorizontalDimension(X(B), X(E), -14);
      break;
    case 11:
      DrawHorizontalDimension(X(O), X(B), -12);
      DrawHorizontalDimension(X(B), X(E), -12);
      break;
    case 12: DrawHorizontalDimension(X(B), X(O), -12); break;
    default: break;
  }
  const double x = FigureSpanX;
  switch (s.scheme) {
    case 2:
      DrawVerticalDimension(-1, Y(B), Y(O), x);
      DrawVerticalDimension(-1, Y(O), Y(E), x);
      break;
    case 3:
    case 15: DrawVerticalDimension(-1, Y(O), bottom, x + 5); break;
    case 4:
      DrawVerticalDimension(-1, Y(O), Y(E), x + 5);
      DrawVerticalDimension(-1, Y(E), bottom, x + 5);
      break;
    case 12:
      DrawVerticalDimension(-1, Y(O), Y(E), x);
      DrawVerticalDimension(-1, Y(O), bottom, x + 2);
      break;
    case 5: DrawVerticalDimension(-1, Y(O), Y(B), x); break;
    case 6:
    case 8:
    case 9:
    case 14: DrawVerticalDimension(-1, Y(O), Y(E), x); break;
    default: break;
  }
}

// The fixed hinges O and E on their grounds: under them unless a bar, their
// own included, runs across the support (the rocker DE came up through E's
// ground), then turned clear.
void PutFixedHinges(const SixLinkSetup& s) {
  namespace sg = support_grounds;
  std::vector<std::array<int, 2>> bars = {{s.from, D}, {D, E}, {O, A}};
  if (In(s.scheme, {1, 2, 3, 4, 5, 13, 14, 15})) {
    bars.insert(bars.end(), {{A, B}, {B, C}});
  } else if (In(s.scheme, {6, 7, 8, 9, 10})) {
    bars.insert(bars.end(), {{A, B}, {A, C}});
  } else {
    bars.insert(bars.end(), {{C, B}, {A, C}});
  }
  std::vector<sg::Segment> lines;
  for (const auto& [i, j] : bars) lines.push_back({X(i), Y(i), X(j), Y(j)});
  // The crank angle's level side, right of O.
  std::vector<sg::Support> supports = {{O, sg::kBelow, {{1, 0}}}, {E, sg::kBelow, {}}};
  for (sg::Support& sup : supports) {
    for (const auto& [i, j] : bars) {
      if (i != sup.pt && j != sup.pt) continue;
      const int other = i == sup.pt ? j : i;
      const double d = Distance(sup.pt, other);
      sup.away.push_back({(X(other) - X(sup.pt)) / d, (Y(other) - Y(sup.pt)) / d});
    }
  }
  const std::vector<int> grounds = sg::SupportGrounds(supports, lines);
  for (std::size_t k = 0; k < supports.size(); ++k) {
    PutBoxAtPoint(supports[k].pt, sg::kGroundBoxes[grounds[k]]);
  }
}

// B's slider rides on its guide, and no bar leaves the block through the
// guide or its hatching. The guide stands 5.5 off B's path, its hatching 2
// beyond, in the slider's frame: `along` the path, `across` it towards the
// guide's usual side (under a level block, right of an upright one).
constexpr double kGuideOff = 5.5, kHatchDepth = 2;
// How far a bar passes the guide at the least: its width and a gap a
// reader sees.
constexpr double kBarClearance = 2;
// The usual guide: 12 along the path each way; a guide drawn apart stays
// within 17 each way, no longer than 24.
constexpr double kGuideReach = 12, kGuideReachMost = 17, kGuideLongest = 24;

struct SliderGuide {
  int side = 1;                                  // 1: the usual side, -1: the other
  double from = -kGuideReach, to = kGuideReach;  // along the path, about B
};

// The stretches along the path (about B) on which a bar of B comes within
// the clearance of a guide on `side`.
std::vector<std::array<double, 2>> StretchesBarsTake(const SixLinkSetup& s, int side) {
  std::vector<int> partners;
  if (In(s.scheme, {1, 2, 3, 4, 5, 13, 14, 15})) {
    partners = {A, C};
  } else if (In(s.scheme, {6, 7, 8, 9, 10})) {
    partners = {A};
  } else {
    partners = {C};
  }
  if (s.from == B) partners.push_back(D);
  std::vector<std::array<double, 2>> taken;
  for (const int j : partners) {
    const double dx = X(j) - X(B), dy = Y(j) - Y(B);
    const double along = s.guide == 1 ? dx : dy, across = side * (s.guide == 1 ? -dy : dx);
    const double near = kGuideOff - kBarClearance, far = kGuideOff + kHatchDepth + kBarClearance;
    if (across <= near) continue;  // the bar leaves the other way
    double a0 = along * near / across, a1 = along * std::min(1.0, far / across);
    if (a0 > a1) std::swap(a0, a1);
    taken.push_back({a0 - kBarClearance, a1 + kBarClearance});
  }
  return taken;
}

// The usual guide where no bar takes its stretch; else the longest clear
// stretch, on either side, that the block rides on over most of its length.
SliderGuide GuideOfB(const SixLinkSetup& s) {
  const auto clear = [](const std::vector<std::array<double, 2>>& taken, double from, double to) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](const std::array<double, 2>& t) { return t[0] < to && t[1] > from; });
  };
  if (clear(StretchesBarsTake(s, 1), -kGuideReach, kGuideReach)) return {};
  SliderGuide best;
  double bestScore = -1;
  for (const int side : {1, -1}) {
    std::vector<std::array<double, 2>> taken = StretchesBarsTake(s, side);
    std::sort(taken.begin(), taken.end());
    // The clear stretches within reach, between the taken ones.
    std::vector<std::array<double, 2>> free;
    double at = -kGuideReachMost;
    for (const std::array<double, 2>& t : taken) {
      if (t[0] > at) free.push_back({at, std::min(t[0], kGuideReachMost)});
      at = std::max(at, t[1]);
    }
    if (at < kGuideReachMost) free.push_back({at, kGuideReachMost});
    for (const std::array<double, 2>& f : free) {
      // An even length (the hatching's strokes are 2 apart), as near the
      // block's middle as the stretch allows.
      const double length = 2 * std::floor(std::min(f[1] - f[0], kGuideLongest) / 2);
      if (length < 2) continue;
      const double from = std::clamp(-length / 2, f[0], f[1] - length);
      const double under = std::min(from + length, kBlockAlong) - std::max(from, -kBlockAlong);
      const double score = std::min(under, 2 * kBlockAlong) * 100 + length;
      if (score > bestScore) bestScore = score, best = {side, from, from + length};
    }
  }
  return best;
}

// B's block, with the usual guide of its box or the guide drawn apart.
void PutSliderOfB(const SixLinkSetup& s) {
  const bool level = s.guide == 1;
  const SliderGuide g = GuideOfB(s);
  if (g.side == 1 && g.from == -kGuideReach && g.to == kGuideReach) {
    PutSlidingBlockAtPoint(B, static_cast<byte>(s.guide));
    return;
  }
  PutBoxAtPoint(B, level ? "slblockhn" : "slblockvn");
  const double length = g.to - g.from;
  if (level) {
    PutHatchUD(-g.side, X(B) + g.from, Y(B) - g.side * kGuideOff, length);
  } else {
    PutHatchLR(g.side, X(B) + g.side * kGuideOff, Y(B) + g.from, length);
  }
}

void DrawSixLinkFigure(const SixLinkSetup& s, double r) {
  const int scheme = s.scheme, p4 = s.p[4];
  const double phi = s.angle * std::numbers::pi / 180;
  BeginPicture(140, 110, -15, -15);
  // The letters go to their drawn offsets from their points, or where those
  // touch the drawing, to the nearest clear place around the point: they
  // are written after everything else is drawn.
  LabelPlacer marks;
  auto letter = [&marks](const char* text, int i, double x, double y) {
    marks.Label(text, i, x - X(i), y - Y(i));
  };
  PutText("\\circle*{2}", X(F), Y(F));
  PutMiddleLabel(s, marks);
  PutText("\\circle*{2}", X(G), Y(G));
  if (!s.fTop && In(scheme, {8, 15})) {
    letter("$F$", F, X(F) + 2, Y(F) - 3);
  } else if (!s.fTop) {
    letter("$F$", F, X(F) - 9, Y(F) - 3);
  } else if (std::abs(X(D) - X(C)) < std::abs(Y(D) - Y(C)) && Y(D) > Y(F) &&
             std::abs(X(C) + (X(D) - X(C)) * (Y(F) - Y(C)) / (Y(D) - Y(C)) - X(F)) < 3) {
    // F on or by the steep bar CD: the bar runs up through the place over
    // F, so the letter goes up on the side the bar leans away from.
    letter("$F$", F, X(D) >= X(C) ? X(F) - 7 : X(F) + 3, Y(F) + 2);
  } else {
    letter("$F$", F, X(F) - 2, Y(F) + 2);
  }
  DrawDiscAtPoint(C, r);

  if (scheme == 8) {
    letter("$A$", A, X(A) - 2, Y(A) + 3);
  } else {
    // The letter's box (half sizes 2.7 by 2.4 about its centre) 6 units past
    // A along the crank, whichever way the crank points: on a slanting crank
    // a fixed shift put its corner on A's mark.
    const double c = std::cos(phi), sn = std::sin(phi);
    const double reach = s.oa * DimScale + 6 + 2.7 * std::abs(c) + 2.4 * std::abs(sn);
    letter("$A$", A, X(O) + reach * c - 2.7, Y(O) + reach * sn - 2.4);
  }
  const double de = Distance(E, D), reach = s.de * DimScale + 6;
  letter("$D$", D, X(E) + reach * (X(D) - X(E)) / de - 3, Y(E) + reach * (Y(D) - Y(E)) / de - 2);
  if (In(scheme, {1, 4, 7, 10, 12, 13, 14})) {
    letter("$C$", C, X(C) - 7, Y(C) + 2);
  } else {
    letter("$C$", C, X(C) + 3, Y(C) + 2);
  }
  if (scheme == 8) {
    letter("$B$", B, X(B) + 7, Y(B) - 4);
  } else if (scheme == 7) {
    // Under the slider block, clear of its bottom edge (7 under B).
    letter("$B$", B, X(B) - 2, Y(B) - 14);
  } else {
    letter("$B$", B, X(B) - 4.5, Y(B) + 9);
  }
  const bool oRight = (p4 == 1 && In(scheme, {4, 7, 12, 14})) ||
                      (p4 == 2 && In(scheme, {1, 2, 4, 7, 12, 14})) ||
                      (p4 == 3 && In(scheme, {1, 2, 4, 7, 12, 13, 14}));
  if (oRight) {
    // Under α's level line, the upright O's round top a letter's clearance
    // below it.
    letter("O", O, X(O) + 5, Y(O) - 7);
  } else if (p4 == 1) {
    // Left of the hinge, its side a letter's clearance off the hinge's circle.
    letter("O", O, X(O) - 9, Y(O) - 3);
  } else {
    letter("O", O, X(O) - 10, Y(O) - 4);
  }
  if (scheme == 9) {
    letter("$E$", E, X(E) - 9, Y(E) - 3);
  } else if (In(scheme, {2, 8, 12})) {
    letter("$E$", E, X(E) - 1, Y(E) + 4);
  } else {
    letter("$E$", E, X(E) + 4, Y(E) - 3);
  }

  PutSliderOfB(s);
  SetLineWidth(7);
  if (In(scheme, {1, 2, 3, 4, 5, 13, 14, 15})) {
    DrawBarBetweenHinges(O, A);
    DrawBarBetweenHinges(A, B);
    DrawBarBetweenHinges(B, C);
  } else if (In(scheme, {6, 7, 8, 9, 10})) {
    DrawBarBetweenHinges(A, B);
    DrawBarBetweenHinges(A, C);
    DrawBarBetweenHinges(A, O);
  } else {
    DrawBarBetweenHinges(C, B);
    DrawBarBetweenHinges(A, C);
    DrawBarBetweenHinges(A, O);
  }
  DrawBarBetweenHinges(s.from, D);
  DrawBarBetweenHinges(D, E);
  SetLineWidth(1);
  for (int i : {A, B, C, D}) DrawJoint(i);
  PutFixedHinges(s);

  DrawGuides(s);
  DrawDimensions(s, r);
  DrawArcWithText(0, "$\\alpha$", 1, X(O), Y(O), 0, phi, s.angle <= 45 ? 12 : 8);
  DrawSlopeLine(X(O) + 2, Y(O), 1, 0, 11);
  marks.Flush();
  EndPicture();
}

// ---- data and answers ----

void WriteSixLinkData(const SixLinkSetup& s) {
  const std::string n1 = s.name[0], n2 = s.name[1], n3 = s.name[2];
  TexTextNum3Ln("\\vskip1mm\\parbox[b]{199pt}{\\small  $\\omega_{OA}=",
                "$~рад/с,\\  $\\alpha=", "^\\circ$, $AG=" + n1 + "/2$, \\\\  $OA=",
                "$~см,", s.omega, s.angle, s.oa);
  TexTextNum4Ln("$" + n1 + "=", "$~см, $" + n2 + "=", "$~см, \\\\ $" + n3 + "=",
                "$~см, $DE=", "$~см, $R=10$~см, ", s.l[0], s.l[1], s.l[2], s.de);
  TexWrite(s.carrier == C ? "$a_C$ --- ?" : "$a_B$ --- ?");
  TexWrite("}}");
}

void WriteSixLinkAnswers(const SixLinkSetup& s, double vF) {
  const int number = FirstVariantNo + VariantIndex - 1;
  const bool askC = s.carrier == C;
  std::string row = Str(number, 2) + "&" + Str(PointSpeed[A], 4, 0);
  for (double v : {PointSpeed[B], PointSpeed[C], PointSpeed[D], vF, PointSpeed[G]}) {
    row += "&" + Str(v, 8, 3);
  }
  row += "&" + Str(PointAccel[A], 5, 0);
  if (askC) {
    row += "&  --- &" + Str(PointAccel[C], 8, 3);
  } else {
    row += "&" + Str(PointAccel[B], 8, 3) + " &  --- ";
  }
  TexWriteAns(row);

  std::string row2 = std::to_string(number);
  const int links[6][2] = {{A, B}, {A, C}, {A, D}, {B, C}, {B, D}, {C, D}};
  for (const auto& l : links) {
    row2 += HasLink(s.scheme, l[0], l[1]) ? "&" + Str(LinkOmega[l[0]][l[1]], 7, 3) : "&  --- ";
  }
  row2 += "&" + Str(LinkOmega[D][E], 7, 3);
  if (askC) {
    row2 += "&  --- &" + Str(LinkEpsilon[A][C], 8, 3);
  } else {
    row2 += "&" + Str(LinkEpsilon[A][B], 8, 3) + "&  --- ";
  }
  TexWriteAns2(row2);
}

}  // namespace

SixLinkSetup MakeSixLinkSetup(int p1, int p2, int p3, int p4, int p5, int p6) {
  if (p1 < 1 || p1 > 15 || p2 < 1 || p2 > 3 || p3 < 1 || p3 > 3 || p4 < 1 || p4 > 3 || p5 < 1 ||
      p5 > 3 || p6 < 1 || p6 > 3) {
    throw RunError("Параметры шестизвенного механизма вне границ");
  }
  SixLinkSetup s;
  s.scheme = p1;
  const int values[7] = {0, p1, p2, p3, p4, p5, p6};
  for (int k = 1; k <= 6; ++k) s.p[k] = values[k];
  s.oa = p4 + 13;
  s.angle = 15 * (kAngleStep[p1][p4] - 1);
  s.omega = p6;
  const int oa = s.oa;
  struct Row {
    const char* n1;
    int l1;
    const char* n2;
    int l2;
    const char* n3;
    int l3;
    int de;  // 0: the same as l3
    int from, side;
  };
  const Row rows[16] = {
      {},
      {"AB", 20, "BC", p5 + 19, "AD", 2 * oa + p3, 0, A, 1},
      {"AB", p5 + 29, "BC", 25, "AD", 2 * p3 + 20, 0, A, 1},
      {"AB", 40, "BC", p5 + 48, "AD", 2 * p3 + 20, 0, A, 1},
      {"AB", 35, "BC", 2 * p2 + 28, "BD", p3 + 13, 0, B, -1},
      {"AB", 40, "BC", 50, "BD", p3 + 20, 0, B, -1},
      {"AB", 30, "AC", p5 + 31, "AD", p3 + 26, p2 + 22, A, 1},
      {"AB", p5 + 24, "AC", 35, "BD", p3 + 25, 0, B, -1},
      {"AB", 30, "AC", p5 + 32, "CD", p3 + 18, 0, C, -1},
      {"AB", 30, "AC", p5 + 47, "CD", p3 + 30, 25, C, -1},
      {"AB", p5 + 20, "AC", p2 + 49, "CD", 2 * p3 + 20, 22, C, -1},
      {"AC", p5 + 30, "BC", 30, "BD", 2 * p3 + 19, 15, B, -1},
      {"AC", p5 + 28, "BC", p2 + 30, "BD", p3 + 13, p4 + 10, B, 1},
      {"AB", 2 * p3 + 20, "BC", p5 + 19, "CD", p5 + 19 + 2 * p3 + 20 + p2, 2 * oa + p3, C, 1},
      {"AB", 2 * p2 + 20, "BC", 2 * p4 + 19, "BD", 2 * p5 + 20, 2 * oa - p3, B, 1},
      {"AB", 2 * p2 + 26, "BC", 2 * p5 + 34, "CD", 3 * p3 + 20, 3 * p4 + 10, C, -1},
  };
  const Row& r = rows[p1];
  s.name[0] = r.n1, s.name[1] = r.n2, s.name[2] = r.n3;
  s.l[0] = r.l1, s.l[1] = r.l2, s.l[2] = r.l3;
  s.de = r.de != 0 ? r.de : r.l3;
  s.from = r.from, s.side = r.side;
  s.guide = In(p1, {1, 2, 5, 6, 10, 13, 14}) ? 1 : 2;
  s.carrier = In(p1, {11, 12}) ? C : B;
  s.fTop = In(p1, {1, 2, 3, 4, 5, 6, 9, 11});
  return s;
}

int BuildSixLinkPoints(const SixLinkSetup& s) {
  ClearPoints(12);
  const int scheme = s.scheme, p2 = s.p[2], p5 = s.p[5], oa = s.oa;
  const double phi = s.angle * std::numbers::pi / 180;
  SetPoint(A, oa * std::cos(phi), oa * std::sin(phi));
  const double xA = X(A), yA = Y(A);
  const double l1 = s.l[0], l2 = s.l[1];
  Legs leg;
  switch (scheme) {
    case 1:
    case 13:
    case 14:
      SetPoint(B, xA - leg(l1, yA), 0);
      SetPoint(C, X(B) - leg(l2, 10), 10);
      break;
    case 2:
      SetPoint(B, xA + leg(l1, yA + 10), -10);
      SetPoint(C, X(B) + leg(l2, 20), 10);
      break;
    case 3:
    case 15: {
      SetPoint(B, 0, yA + leg(l1, xA));
      const double yC = 24 + 2 * p2;
      SetPoint(C, leg(l2, yC - Y(B)), yC);
      break;
    }
    case 4: {
      const double h = p5 + 16;
      SetPoint(B, -h, yA - leg(l1, xA + h));
      SetPoint(C, X(B) - leg(l2, -30 - Y(B)), -30);
      break;
    }
    case 5: {
      const double h = p2 + 14;
      SetPoint(B, xA - leg(l1, h - yA), h);
      SetPoint(C, X(B) + leg(l2, 10), h + 10);
      break;
    }
    case 6:
      SetPoint(B, xA - leg(l1, yA), 0);
      SetPoint(C, xA + leg(l2, 10 - yA), 10);
      break;
    case 7:
      SetPoint(B, 0, yA - leg(l1, xA));
      SetPoint(C, xA - leg(l2, yA), 0);
      break;
    case 8:
    case 9: {
      const double xB = scheme == 8 ? -8 - p2 : p2 + 10;
      SetPoint(B, xB, yA + leg(l1, xB - xA));
      SetPoint(C, xA + leg(l2, 10 - yA), 10);
      break;
    }
    case 10:
      SetPoint(B, xA + leg(l1, yA), 0);
      SetPoint(C, xA - leg(l2, 10 - yA), 10);
      break;
    case 11:
      SetPoint(C, xA + leg(l1, yA), 0);
      SetPoint(B, l1 + 8, leg(l2, X(C) - (l1 + 8)));
      break;
    default: {  // 12
      SetPoint(C, xA - leg(l1, yA), 0);
      const double xB = -14 - p2;
      SetPoint(B, xB, leg(l2, X(C) - xB));
      break;
    }
  }
  switch (scheme) {
    case 1: SetPoint(E, oa + p2, 0); break;
    case 2: SetPoint(E, 0, 20); break;
    case 3: SetPoint(E, 20, 0); break;
    case 4: SetPoint(E, 0, -25 - p2); break;
    case 5: SetPoint(E, -23 - p5, 0); break;
    case 6: SetPoint(E, 15, 30); break;
    case 7: SetPoint(E, p2 + 20, 0); break;
    case 8: SetPoint(E, 20, p5 + 21); break;
    case 9: SetPoint(E, 2 * (p2 + 10), oa + 10); break;
    case 10: SetPoint(E, -25, 0); break;
    case 11: SetPoint(E, X(B) + 17 + p2, 0); break;
    case 12: SetPoint(E, 0, 23); break;
    case 13: SetPoint(E, oa + 2 * p2, 0); break;
    case 14: SetPoint(E, 0, oa + 3 * p2 + 2); break;
    default: SetPoint(E, 2 * p5 + 32, 0); break;
  }
  // The corner of the disc's box only widens the fitted area.
  const double x8 = In(scheme, {1, 4, 7, 10, 12, 13, 14}) ? X(C) - 10 : X(C) + 10;
  const double y8 = In(scheme, {5, 7, 10}) ? Y(C) + 10 : scheme == 8 ? Y(B) + 5 : Y(C) - 10;
  SetPoint(kSixCorner, x8, y8);

  // D closes the triangle of the link from its vertex and the rocker D-E.
  const double l3 = s.l[2], de = s.de, base = Distance(s.from, E);
  if (std::abs(l3 * l3 + base * base - de * de) > 2 * l3 * base) ++leg.negative;
  SetTriangleVertex(s.from, E, D, s.side, l3, de);
  SetMidpoint(G, A, s.carrier);
  return leg.negative;
}

void SolveSixLinkMotion(const SixLinkSetup& s) {
  ClearKinematicsTables(9);
  ClearKinematicsMatrix(9);
  ClearLinkEpsilon(9);
  LinkOmega[A][O] = s.omega;
  SolveLinkKinematics3(A, O, A);
  const int g = s.guide;
  switch (s.scheme) {
    case 1:
    case 2:
    case 3:
      SolveLinkKinematics(A, D, E);
      SolveLinkKinematics2(A, B, g);
      SolveLinkKinematics2(B, C, 1);
      break;
    case 4:
    case 5:
    case 14:
      SolveLinkKinematics2(A, B, g);
      SolveLinkKinematics2(B, C, 1);
      SolveLinkKinematics(B, D, E);
      break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      SolveLinkKinematics2(A, B, g);
      SolveLinkKinematics2(A, C, 1);
      SolveLinkKinematics(s.from, D, E);
      break;
    case 11:
    case 12:
      SolveLinkKinematics2(A, C, 1);
      SolveLinkKinematics2(C, B, g);
      SolveLinkKinematics(B, D, E);
      break;
    default:  // 13, 15
      SolveLinkKinematics2(A, B, g);
      SolveLinkKinematics2(B, C, 1);
      SolveLinkKinematics(C, D, E);
      break;
  }
  SolveLinkKinematics3(A, s.carrier, G);
}

void Kinematics08Head(int /*kind*/) {
  LabelColor = "\\Blue";
  VariantBoxWidth = 200;
  DefinePointLetterCommands(7);
  WriteNewCommand("sO", "\\scriptsize O");
  TexWrite(
      " Найти скорости точек $A$, $B$, $C$, $D$, $F$, $G$ (в см/с) и ускорение указанной точки "
      "(в см/с$^2$). Угловая скорость звена $OA$ постоянна. Угловые скорости и ускорения "
      "звеньев положительны при вращении против "
      "часовой стрелки. \\\\ "
      "{\\small Все размеры  относятся к неподвижным опорам и поверхностям (в сантиметрах)}.  "
      "\\tabcolsep=3pt");
  OpenAnswerTable(16);
  OpenAnswerTable2(14);
  TexWriteAns(
      R"(\No&$V_A$&$V_B$&$V_C$&$V_D$&$V_F$&$V_G$&$a_A$&$a_B$ &$a_C$ \\ \hline  )");
  TexWriteAns2(
      R"(\No&$\omega_{AB}$&$\omega_{AC}$&$\omega_{AD}$&$\omega_{BC}$&$\omega_{BD}$&$\omega_{CD}$&$\omega_{DE}$& $\varepsilon_{AB}$& $\varepsilon_{AC}$\\ \hline  )");
  CiteTextbookA(279);
}

void Kinematics08Variant(int /*kind*/) {
  const SixLinkSetup s = MakeSixLinkSetup(VariantParam1, VariantParam2, VariantParam3,
                                          VariantParam4, VariantParam5, VariantParam6);
  TexWriteLn("\\par\\noindent\\vbox{%");
  BuildSixLinkPoints(s);
  PictureWidth = 200;
  PictureHeight = 80;
  FitPointsToPicture(9, 0);
  const double r = kDiscRadius * DimScale;
  if (s.fTop) {
    SetPoint(F, X(C), Y(C) + r);
  } else if (In(s.scheme, {8, 15})) {
    SetPoint(F, X(C) + r, Y(C));
  } else {
    SetPoint(F, X(C) - r, Y(C));
  }
  DrawSixLinkFigure(s, r);
  WriteSixLinkData(s);

  ScalePoints(9);
  SolveSixLinkMotion(s);
  // The disc rolls on the surface under it: F turns about the contact point.
  const double vF = (s.fTop ? 2 : std::numbers::sqrt2) * PointSpeed[C];
  WriteSixLinkAnswers(s, vF);
}
