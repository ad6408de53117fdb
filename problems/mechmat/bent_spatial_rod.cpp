// Bent spatial rod ("Механика материалов" tab, problem 26): data, figure,
// displacements of the free end.
#include "problems/mechmat/bent_spatial_rod.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kBendingStiffness = 980000;  // N·m²
constexpr double kTorsionStiffness = 760000;  // N·m²

const int SegmentChoiceRows[9][4] = {{0, 0, 0, 0}, {0, 1, 1, 1}, {0, 1, 1, 2},
                                     {0, 1, 2, 1}, {0, 1, 2, 2}, {0, 2, 1, 1},
                                     {0, 2, 1, 2}, {0, 2, 2, 1}, {0, 2, 2, 2}};

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

AxisVector Cross(const AxisVector& a, const AxisVector& b) {
  return {0, a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1]};
}

AxisVector Minus(const AxisVector& a, const AxisVector& b) {
  return {0, a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

double Stiffness(int segmentAxis, int component) {
  return segmentAxis == component ? kTorsionStiffness : kBendingStiffness;
}

// P's direction by the axis of segment 4 and the fifth parameter: arrow,
// label offsets and the component it loads.
void ChooseP(BentRod& rod, int v5) {
  const int a4 = rod.axis[4];
  int along = 3;
  if (a4 == 1) {
    if (v5 == 1) {
      rod.pdx = 0, rod.pdy = 1, rod.pox = 2, rod.poy = 8, along = 3;
    } else {
      rod.pdx = 1, rod.pdy = 0, rod.pox = 11, rod.poy = 2, along = 2;
    }
  } else if (v5 == 1) {
    rod.pdx = 1, rod.pdy = 1, rod.pox = 19, rod.poy = 19, along = 1;
  } else if (a4 == 2) {
    rod.pdx = 0, rod.pdy = 1, rod.pox = 2, rod.poy = 8, along = 3;
  } else {
    rod.pdx = 1, rod.pdy = 0, rod.pox = 6, rod.poy = 2, along = 2;
  }
  rod.Pv = {0, 0, 0, 0};
  // The arrow (1, 1) is drawn along -x in this oblique view.
  rod.Pv[along] = along == 1 ? -rod.P : rod.P;
}

void ChooseG(BentRod& rod) {
  rod.g = 6 - rod.axis[2] - rod.axis[3];
  rod.Gv = {0, 0, 0, 0};
  if (rod.g == 3) {
    rod.gdx = 0, rod.gdy = -1, rod.gox = 2, rod.goy = -16;
  } else if (rod.g == 1) {
    rod.gdx = 1, rod.gdy = 1, rod.gox = 11, rod.goy = 21;
  } else {
    rod.gdx = 1, rod.gdy = 0, rod.gox = 16, rod.goy = 2;
  }
  rod.Gv[rod.g] = rod.g == 2 ? rod.G : -rod.G;
}

// The moments, the Mohr integrals of each segment and the twist; exact for
// the linear diagrams.
void RodEndDisplacements(BentRod& rod) {
  rod.Mmax = 0;
  for (int i = 1; i <= 5; ++i) {
    rod.Mp[i] = Cross(Minus(rod.r[5], rod.r[i]), rod.Pv);
    rod.M[i] = rod.Mp[i];
    if (i <= 2) {
      const AxisVector mg = Cross(Minus(rod.r[3], rod.r[i]), rod.Gv);
      for (int c = 1; c <= 3; ++c) rod.M[i][c] += mg[c];
    }
    for (int c = 1; c <= 3; ++c) rod.Mmax = std::fmax(rod.Mmax, std::fabs(rod.M[i][c]));
  }
  rod.total = 0;
  rod.twist = 0;
  const int b = rod.axis[4];
  for (int s = 1; s <= 4; ++s) {
    const AxisVector &Ma = rod.M[s], &Mb = rod.M[s + 1], &Pa = rod.Mp[s], &Pb = rod.Mp[s + 1];
    double d = 0;
    for (int c = 1; c <= 3; ++c) {
      d += rod.len[s] / (6 * Stiffness(rod.axis[s], c) * rod.P) *
           (2 * Ma[c] * Pa[c] + 2 * Mb[c] * Pb[c] + Mb[c] * Pa[c] + Pb[c] * Ma[c]);
    }
    // kN into N.
    rod.delta[s] = d * 1000;
    rod.total += rod.delta[s];
    rod.twist += (Ma[b] + Mb[b]) * rod.len[s] / (2 * Stiffness(rod.axis[s], b)) * 1000;
  }
}

void WriteDisplacementRow(const BentRod& rod) {
  TexWriteLnAns2(std::to_string(PrintedVariantNo()));
  for (int s = 1; s <= 4; ++s) TexWriteLnAns2(" & " + Str(rod.delta[s] * 100, 6, 3));
  TexWriteLnAns2(" & " + Str(rod.total * 100, 6, 3) + " & " + Str(rod.twist * 100, 6, 3));
}

// P's arrow as drawn, from its tail: from the rod's end, or onto it.
void DrawEndForceP(const BentRod& rod) {
  const double sx = rod.pOnto ? -rod.plen * rod.pdx : 0, sy = rod.pOnto ? -rod.plen * rod.pdy : 0;
  DrawRedThickVector(rod.pdx, rod.pdy, PointX[5] + sx, PointY[5] + sy, rod.plen);
  PutLabel("$P$", PointX[5] + rod.pox, PointY[5] + rod.poy);
}

using Point2 = std::array<double, 2>;

double Turn(const Point2& o, const Point2& a, const Point2& b) {
  return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

double PointToSegment(const Point2& p, const Point2& a, const Point2& b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1], len2 = dx * dx + dy * dy;
  const double t =
      len2 == 0 ? 0 : std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2, 0.0, 1.0);
  return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

double SegmentGap(const Point2& a, const Point2& b, const Point2& c, const Point2& d) {
  const double t1 = Turn(a, b, c), t2 = Turn(a, b, d), t3 = Turn(c, d, a), t4 = Turn(c, d, b);
  if (t1 * t2 < 0 && t3 * t4 < 0) return 0;
  return std::min({PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b),
                   PointToSegment(d, a, b)});
}

// A segment number's box about its centre, 2 and 2.7 units off its \put.
constexpr double kNumberHalfW = 2.2, kNumberHalfH = 3, kNumberToCentreX = 2,
                 kNumberToCentreY = 2.7;

// The letters of P and G by their \put points: a \scriptsize P, a \small G.
LabelPlace PLetter(const BentRod& rod) {
  return {PointX[5] + rod.pox + 3.25, PointY[5] + rod.poy + 2.5};
}
constexpr double kPLetterHalfW = 3.25, kPLetterHalfH = 2.8;
LabelPlace GLetter(const BentRod& rod) {
  return {PointX[3] + rod.gox + 4.25, PointY[3] + rod.goy + 3.85};
}
constexpr double kGLetterHalfW = 4.25, kGLetterHalfH = 4.15;

// P's arrow from the rod's end to its free end (its tail when drawn onto the end).
std::array<double, 4> PArrow(const BentRod& rod) {
  const double run = rod.pOnto ? -rod.plen : rod.plen;
  return {PointX[5], PointY[5], PointX[5] + run * rod.pdx, PointY[5] + run * rod.pdy};
}
std::array<double, 4> GArrow(const BentRod& rod) {
  return {PointX[3], PointY[3], PointX[3] + 20 * rod.gdx, PointY[3] + 20 * rod.gdy};
}

void AddBoxAbout(LabelPlaces& ink, const LabelPlace& c, double hw, double hh) {
  ink.AddBox(c.x - hw, c.y - hh, c.x + hw, c.y + hh);
}

// A text's box: a number placed later keeps off it and a word space from
// it, not only off its ink ("1 2" read as 12, "4 P" as 4 with an index P).
void AddTextAbout(LabelPlaces& ink, const LabelPlace& c, double hw, double hh) {
  ink.KeepClear(c.x - hw, c.y - hh, c.x + hw, c.y + hh);
}

// Whether the arrows of G and P, or their letters, meet: a short segment 3
// or 4 can bring the free end back beside point 3.
bool ForcesMeet(const BentRod& rod) {
  const auto p = PArrow(rod), g = GArrow(rod);
  if (SegmentGap({p[0], p[1]}, {p[2], p[3]}, {g[0], g[1]}, {g[2], g[3]}) < 3) return true;
  LabelPlaces nearG, nearP;
  nearG.AddSegment(g[0], g[1], g[2], g[3]);
  AddBoxAbout(nearG, GLetter(rod), kGLetterHalfW, kGLetterHalfH);
  nearP.AddSegment(p[0], p[1], p[2], p[3]);
  return !nearG.Free(PLetter(rod), kPLetterHalfW, kPLetterHalfH) ||
         !nearP.Free(GLetter(rod), kGLetterHalfW, kGLetterHalfH);
}

// The clamp with (unless `cubeOnly`) its axes, and the axes' letters (the
// savebox at (x1 - 10, y1 - 12)), each with `letterRoom` kept clear around.
void AddClampInk(LabelPlaces& ink, bool cubeOnly = false, double letterRoom = 0) {
  const double bx = PointX[1] - 10, by = PointY[1] - 12;
  static const double kClamp[][4] = {{0, 0, 20, 0},    {20, 0, 20, 20},  {20, 20, 0, 20},
                                     {0, 20, 5, 25},   {0, 0, 0, 20},    {20, 20, 25, 25},
                                     {20, 0, 25, 5},   {5, 25, 25, 25},  {25, 5, 25, 25},
                                     {10, 11, 40, 11}, {10, 11, 10, 41}, {10, 11, -5, -4}};
  // The cube first (9 strokes), then the axes.
  for (int i = 0; i < (cubeOnly ? 9 : 12); ++i) {
    const auto& c = kClamp[i];
    ink.AddSegment(bx + c[0], by + c[1], bx + c[2], by + c[3]);
  }
  for (const auto& [lx, ly] : {std::pair{-7.0, 0.0}, {38.0, 14.0}, {11.0, 40.0}}) {
    ink.AddBox(bx + lx - letterRoom, by + ly - 1.5 - letterRoom, bx + lx + 5 + letterRoom,
               by + ly + 4.5 + letterRoom);
  }
}

// Whether the stroke comes within 0.75 units of the ink.
bool StrokeMeets(const LabelPlaces& ink, const std::array<double, 4>& s) {
  const int n = static_cast<int>(std::ceil(std::hypot(s[2] - s[0], s[3] - s[1]))) + 1;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    if (!ink.Free({s[0] + t * (s[2] - s[0]), s[1] + t * (s[3] - s[1])}, 0.75, 0.75)) return true;
  }
  return false;
}

// Whether the rod beyond its first segment, the arrows or their letters run
// into the clamp or the axes' letters: a rod that comes back to the wall
// reads as fixed twice. (Crossing an axis is no harm.)
bool ClampMet(const BentRod& rod) {
  LabelPlaces clamp;
  AddClampInk(clamp, true);
  for (int k = 2; k <= 4; ++k) {
    if (StrokeMeets(clamp, {PointX[k], PointY[k], PointX[k + 1], PointY[k + 1]})) return true;
  }
  return StrokeMeets(clamp, PArrow(rod)) || StrokeMeets(clamp, GArrow(rod)) ||
         !clamp.Free(PLetter(rod), kPLetterHalfW, kPLetterHalfH) ||
         !clamp.Free(GLetter(rod), kGLetterHalfW, kGLetterHalfH);
}

// Room kept between an axis' letter and a segment number or a force's
// letter.
constexpr double kAxisLetterRoom = 3;

// What the figure draws besides the segment numbers: the rod, the clamp, the
// two arrows with their letters. `skip` leaves one segment of the rod out.
LabelPlaces FigureInk(const BentRod& rod, int skip, bool letters = true, double letterRoom = 0) {
  LabelPlaces ink;
  for (int k = 1; k <= 4; ++k) {
    if (k != skip) ink.AddSegment(PointX[k], PointY[k], PointX[k + 1], PointY[k + 1]);
  }
  AddClampInk(ink, false, letterRoom);
  for (const auto& a : {PArrow(rod), GArrow(rod)}) ink.AddSegment(a[0], a[1], a[2], a[3]);
  if (letters) {
    AddTextAbout(ink, PLetter(rod), kPLetterHalfW, kPLetterHalfH);
    AddTextAbout(ink, GLetter(rod), kGLetterHalfW, kGLetterHalfH);
  }
  return ink;
}

// Whether P's arrow keeps clear of the rod's segments 1 to 3, the clamp
// and G's arrow.
bool PClear(const BentRod& rod) {
  const auto p = PArrow(rod), g = GArrow(rod);
  for (int k = 1; k <= 3; ++k) {
    if (SegmentGap({p[0], p[1]}, {p[2], p[3]}, {PointX[k], PointY[k]},
                   {PointX[k + 1], PointY[k + 1]}) < 3)
      return false;
  }
  if (SegmentGap({p[0], p[1]}, {p[2], p[3]}, {g[0], g[1]}, {g[2], g[3]}) < 3) return false;
  LabelPlaces clamp;
  AddClampInk(clamp, true);
  if (StrokeMeets(clamp, p)) return false;
  // Drawn onto the end from the left or from below, it must not run past
  // the picture's left edge with its letter beyond its tail, nor under the
  // answer card's foot with the card's arrow a unit longer: into the frame.
  return !rod.pOnto || (p[2] - 2 * kPLetterHalfW - 2 >= -9 && p[3] - rod.pdy >= -8);
}

// Whether G's arrow, at the joint of segments 2 and 3, comes within 3 units
// of segment 1 or 4: it would read as acting there too.
bool GAcrossTheRod(const BentRod& rod) {
  const auto g = GArrow(rod);
  for (const int k : {1, 4}) {
    if (SegmentGap({g[0], g[1]}, {g[2], g[3]}, {PointX[k], PointY[k]},
                   {PointX[k + 1], PointY[k + 1]}) < 3)
      return true;
  }
  return false;
}

// P's arrow drawn from the rod's end may run across another segment that
// comes back by it: it is then drawn shorter, or onto the end from the other
// side (the same force at the same point); its letter by its free end, or
// where the full arrow has it, moved back with the shorter tip.
// False when no such arrow is clear.
bool TurnPClearOfTheRod(BentRod& rod) {
  const BentRod first = rod;
  for (const bool onto : {false, true}) {
    for (const double len : {19.0, 14.0, 10.0}) {
      rod.plen = len, rod.pOnto = onto;
      if (!PClear(rod)) continue;
      if (!onto) {
        // Where the full arrow has it, moved back with the shorter tip.
        rod.pox = first.pox - static_cast<int>(first.plen - len) * rod.pdx;
        rod.poy = first.poy - static_cast<int>(first.plen - len) * rod.pdy;
      } else {
        // Beyond the free end, along the arrow, at the letter's half size.
        const auto p = PArrow(rod);
        const double ux = (p[2] - p[0]) / std::hypot(p[2] - p[0], p[3] - p[1]);
        const double uy = (p[3] - p[1]) / std::hypot(p[2] - p[0], p[3] - p[1]);
        rod.pox = static_cast<int>(std::lround(p[2] - p[0] + 5 * ux - kPLetterHalfW));
        rod.poy = static_cast<int>(std::lround(p[3] - p[1] + 5 * uy - kPLetterHalfH));
      }
      return true;
    }
  }
  rod = first;
  return false;
}

// The rod as the forces' letters keep off it: its ink is 1.5 wide, and a
// letter a couple of points off a segment read as that segment's (P's
// beside segment 3, by the joint G acts at). Lines 2.25 either side of each
// segment and squares as wide round its ends, which a free place keeps a
// point off: the letters stand 2.5 clear of the rod's ink.
void AddRodBand(LabelPlaces& ink) {
  constexpr double kOff = 0.75 + 2.5 - 1;
  for (int k = 1; k <= 4; ++k) {
    const double x1 = PointX[k], y1 = PointY[k], x2 = PointX[k + 1], y2 = PointY[k + 1];
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len == 0) continue;
    const double nx = -(y2 - y1) / len * kOff, ny = (x2 - x1) / len * kOff;
    for (const double side : {-1.0, 1.0})
      ink.AddSegment(x1 + side * nx, y1 + side * ny, x2 + side * nx, y2 + side * ny);
  }
  for (int k = 1; k <= 5; ++k)
    ink.AddBox(PointX[k] - kOff, PointY[k] - kOff, PointX[k] + kOff, PointY[k] + kOff);
}

// The letters of P and G by their arrows' tips: where the arrow's direction
// puts them unless the rod, the other arrow, the clamp's axes or the other
// letter meet them there (the rod may turn back past an arrow's tip), then
// the first free place about the tip.
void PlaceForceLetters(BentRod& rod) {
  const auto place = [&rod](const LabelPlace& at, const std::array<double, 4>& arrow, double hw,
                            double hh, const LabelPlace& other, double ohw, double ohh) {
    LabelPlaces ink = FigureInk(rod, 0, false, kAxisLetterRoom);
    AddRodBand(ink);
    AddBoxAbout(ink, other, ohw, ohh);
    std::vector<LabelPlace> candidates{at};
    const std::vector<LabelPlace> around =
        AroundPoint(arrow[2], arrow[3], hw, hh, at.x - arrow[2], at.y - arrow[3]);
    candidates.insert(candidates.end(), around.begin(), around.end());
    return ink.Place(candidates, hw, hh);
  };
  const LabelPlace p = place(PLetter(rod), PArrow(rod), kPLetterHalfW, kPLetterHalfH,
                             GLetter(rod), kGLetterHalfW, kGLetterHalfH);
  rod.pox += p.x - PLetter(rod).x, rod.poy += p.y - PLetter(rod).y;
  const LabelPlace g = place(GLetter(rod), GArrow(rod), kGLetterHalfW, kGLetterHalfH,
                             PLetter(rod), kPLetterHalfW, kPLetterHalfH);
  rod.gox += g.x - GLetter(rod).x, rod.goy += g.y - GLetter(rod).y;
}

// The \put points of the segment numbers: beside each segment's middle as
// drawn, unless that lands on other ink (the x axis runs along segment 1,
// its letter stands where segment 1's number goes on a short rod) or the
// segment slants; then the first free place beside the segment, on either
// side.
std::array<std::array<double, 2>, 5> SegmentNumberPlaces(const BentRod& rod) {
  std::array<std::array<double, 2>, 5> at{};
  std::vector<LabelPlace> placed;
  for (int k = 1; k <= 4; ++k) {
    const double mx = MidX(k, k + 1), my = MidY(k, k + 1);
    at[k] = rod.axis[k] == 3 ? std::array{mx + 2, my} : std::array{mx, my + 2};
    // A number right by an axis' letter reads as one name with it.
    LabelPlaces others = FigureInk(rod, k, true, kAxisLetterRoom);
    for (const LabelPlace& p : placed) AddTextAbout(others, p, kNumberHalfW, kNumberHalfH);
    LabelPlace own{at[k][0] + kNumberToCentreX, at[k][1] + kNumberToCentreY};
    // A segment along x is drawn slanting: a number 2 over its middle
    // stands on it, and goes beside it.
    if (rod.axis[k] == 1 || !others.Free(own, kNumberHalfW, kNumberHalfH)) {
      others.AddSegment(PointX[k], PointY[k], PointX[k + 1], PointY[k + 1]);
      std::vector<LabelPlace> beside;
      for (const LabelPlace& p : BesideMember(PointX[k], PointY[k], PointX[k + 1], PointY[k + 1],
                                              1, kNumberHalfW, kNumberHalfH, false)) {
        if (!p.leader) beside.push_back(p);
      }
      own = others.Place(beside, kNumberHalfW, kNumberHalfH);
      at[k] = {own.x - kNumberToCentreX, own.y - kNumberToCentreY};
    }
    placed.push_back(own);
  }
  return at;
}

}  // namespace

std::array<double, 2> ObliqueViewPoint(const BentRod& rod, int k) {
  const AxisVector& r = rod.r[k];
  return {-3 * r[1] + 3.5 * r[2], -3 * r[1] + 4 * r[3]};
}

double SmallestSegmentGap(const BentRod& rod) {
  double gap = 1e9;
  for (const auto& [i, j] : {std::pair{1, 3}, {1, 4}, {2, 4}}) {
    gap = std::min(gap, SegmentGap(ObliqueViewPoint(rod, i), ObliqueViewPoint(rod, i + 1),
                                   ObliqueViewPoint(rod, j), ObliqueViewPoint(rod, j + 1)));
  }
  return gap;
}

int NextSegmentAxis(int axis, int choice) {
  if (axis == 1) return choice + 1;
  if (axis == 2) return 2 * choice - 1;
  return choice;
}

BentRod MakeBentRod(int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
  BentRod rod;
  rod.len = {0, 2, 2, v3, v4};
  rod.axis[1] = 1;
  rod.sign[1] = 1;
  for (int k = 1; k <= 3; ++k) {
    rod.axis[k + 1] = NextSegmentAxis(rod.axis[k], SegmentChoiceRows[v1][k]);
    rod.sign[k + 1] = SegmentChoiceRows[v2][k] == 1 ? -1 : 1;
  }
  rod.r[1] = {0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    rod.r[k + 1] = rod.r[k];
    rod.r[k + 1][rod.axis[k]] += rod.sign[k] * rod.len[k];
  }
  rod.P = v6;
  rod.G = v7;
  ChooseP(rod, v5);
  ChooseG(rod);
  RodEndDisplacements(rod);
  return rod;
}

double TorqueLabelOffset(double T, double scale) { return T * scale + 5 * ((T > 0) - (T < 0)) - 1; }

void MechMat26Head() {
  BeginSbox("zadelkast");
  SetLineWidth(4);
  TexWrite("\\put(5,25){\\bezier{15}(0,0)(5,1)(10,0)\\bezier{15}(10,0)(15,-2)(20,0)}");
  MoveTo(0, 0);
  LineTo(20, 0);
  LineTo(20, 20);
  LineTo(0, 20);
  LineTo(5, 25);
  MoveTo(0, 0);
  LineTo(0, 20);
  MoveTo(20, 20);
  LineTo(25, 25);
  MoveTo(20, 0);
  LineTo(25, 5);
  DrawVector(1, 0, 10, 11, 30);
  DrawVector(0, 1, 10, 11, 30);
  DrawVector(-1, -1, 10, 11, 15);
  PutLabel("$x$", -7, 0);
  PutLabel("$y$", 38, 14);
  PutLabel("$z$", 11, 40);
  TexWrite("\\put(25,5){\\bezier{18}(0,0)(-1,5)(0,10)\\bezier{18}(0,10)(1,15)(0,20)}");
  EndSboxPic();
  TexWriteLn("\\newsavebox{\\prstrama}");
  VariantBoxWidth = 190;
  OpenAnswerTable2(6);
  TexWriteAns2(
      "\\No\\ru &$\\Delta_{1-2}$&$\\Delta_{2-3}$&$\\Delta_{3-4}$&$\\Delta_{4-5}$&$\\sum\\Delta$&"
      "$\\Delta\\varphi\\cdot10^2$ \\\\\\hline");
  TexWriteLn(
      " Участки изогнутого стержня параллельны осям координат.  К стержню приложены силы $G$ и "
      "$P$.  Построить эпюры изгибающих и крутящих моментов. Определить перемещения конца "
      "стержня (в см) по направлению действия силы $P$,  пренебрегая весом стержня и влиянием "
      "нормальных и перерезывающих сил.  Найти угол поворота концевого сечения относительно оси "
      "участка 4 (положительным считать поворот против хода часовой стрелки, если смотреть "
      "с конца той из осей $x$, $y$, $z$, которой параллелен участок 4). Принять жесткость на "
      "изгиб  $EJ_x=EJ_y=9.8\\cdot10^5$~Н$\\cdot$м$^2$, на кручение $EJ_0=7.6\\cdot10^5$~Н$\\cdot$м$^2$."
      "\\vskip2mm\\noindent ");
}

void MechMat26Variant() {
  BentRod rod = MakeBentRod(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                  VariantParam5, VariantParam6, VariantParam7);
  // A rod whose drawn segments meet or nearly meet reads as closed or
  // tangled (its end may land on the wall): a new set draws it again.
  if (SmallestSegmentGap(rod) < 1) DrawRejected = true;
  for (int k = 1; k <= 5; ++k) {
    const std::array<double, 2> p = ObliqueViewPoint(rod, k);
    SetPoint(k, p[0], p[1]);
  }
  SetPoint(6, 0, PointY[3] - 3);
  PictureWidth = 105;
  PictureHeight = 75;
  FitPointsToPicture(6, 0);
  // Arrows drawn over each other read as neither force, a rod through its
  // clamp as fixed twice: drawn again too (judged with the letters where
  // the arrows' directions put them: a figure that crowded has no room).
  if (!TurnPClearOfTheRod(rod) || GAcrossTheRod(rod) || ForcesMeet(rod) || ClampMet(rod))
    DrawRejected = true;
  PlaceForceLetters(rod);
  // G's arrow may point down past the fitted points, and an arrow or the
  // rod drawn at the bottom has ink 3 units under it: the picture reaches
  // down to hold them (on a ticket no frame padding is below to take them).
  const auto numbers = SegmentNumberPlaces(rod);
  double lowest = std::min({PArrow(rod)[3], GArrow(rod)[3], PLetter(rod).y - kPLetterHalfH,
                            GLetter(rod).y - kGLetterHalfH, PointY[1] - 16});
  for (int k = 1; k <= 5; ++k) lowest = std::min(lowest, PointY[k]);
  for (int k = 1; k <= 4; ++k) lowest = std::min(lowest, numbers[k][1] + 1);
  const double bottom = std::min(0.0, lowest - 3);
  BeginPicture(100, 110 - bottom, -9, bottom);
  PutBox("zadelkast", PointX[1] - 10, PointY[1] - 12);
  TexWrite("\\OliveGreen{");
  SetLineWidth(15);
  MoveToPoint(1);
  for (int b = 2; b <= 5; ++b) {
    LineToPoint(b);
    PutNumber(numbers[b - 1][0], numbers[b - 1][1], b - 1);
  }
  TexWrite("}");
  // Bar 1 runs along x from the clamp and would hide the x axis's head: the
  // axis is drawn again over the bar, as in the clamp's box.
  DrawVector(-1, -1, PointX[1], PointY[1] - 1, 15);
  DrawEndForceP(rod);
  DrawRedForceLabeled(rod.gdx, rod.gdy, "{\\small $G$}", PointX[3], PointY[3], 20, rod.gox,
                      rod.goy);
  EndPicture();
  TexWrite("\\hfill\\parbox[b]{60pt}{");
  for (int i = 1; i <= 4; ++i) TexTextNum2Ln(" $L_{", "}=", "$~м,\\\\ ", i, rod.len[i]);
  TexTextNumLn(" $P=", "$~кН,\\\\ ", rod.P);
  TexTextNumLn(" $G=", "$~кН.\\\\\\rule{0pt}{15pt}} ", rod.G);
  WriteDisplacementRow(rod);
  WriteBentRodCard(rod);
}
