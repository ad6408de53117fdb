// Plate on six bars ("Статика" tab, problem 13).
#include "problems/statics/plate_six_bars.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "figures/bars.h"
#include "figures/boxkit.h"
#include "figures/figstate.h"
#include "figures/free_place.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int Statics13BoxUnit = 12;

// Bars 1..6 as (corner, ground point) for each of the ten layouts.
constexpr int kLayouts[10][6][2] = {
    {{1, 2}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 1}},
    {{2, 2}, {3, 3}, {3, 4}, {4, 4}, {2, 1}, {1, 3}},
    {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 3}},
    {{3, 3}, {2, 2}, {2, 1}, {1, 1}, {4, 3}, {4, 2}},
    {{4, 4}, {3, 3}, {2, 3}, {1, 1}, {1, 4}, {3, 1}},
    {{3, 3}, {4, 4}, {4, 1}, {2, 1}, {2, 2}, {3, 2}},
    {{4, 3}, {3, 3}, {3, 2}, {2, 2}, {1, 2}, {4, 1}},
    {{2, 3}, {3, 3}, {3, 4}, {1, 1}, {1, 2}, {1, 3}},
    {{4, 3}, {3, 3}, {3, 2}, {2, 4}, {1, 2}, {4, 1}},
    {{2, 3}, {3, 3}, {3, 4}, {1, 1}, {2, 1}, {2, 4}},
};

constexpr int kSizeA[6] = {2, 3, 4, 5, 6, 7};
constexpr int kSizeB[6] = {3, 4, 6, 4, 5, 6};
constexpr int kSizeC[6] = {4, 3, 5, 3, 4, 5};
constexpr int kSizeAB1[6] = {3, 4, 8, 15, 12, 5};
constexpr int kSizeC1[6] = {4, 3, 15, 8, 5, 12};

struct Plate {
  int corner[7] = {}, ground[7] = {};
  double a = 0, b = 0, c = 0, f = 0, g = 0;
};

Plate pl;

int Statics13SwapOppositeCorners(int v) { return v <= 2 ? v + 2 : v - 2; }
int Statics13MirrorCornersY(int v) { return 5 - v; }
int Statics13MirrorCornersX(int v) {
  static const int m[5] = {0, 2, 1, 4, 3};
  return m[v];
}
int Statics13RotateCorner(int v) { return v % 4 + 1; }

int Relabel(int v, int p2) {
  switch ((p2 - 1) % 5 + 1) {
    case 2: return Statics13SwapOppositeCorners(v);
    case 3: return Statics13MirrorCornersY(v);
    case 4: return Statics13MirrorCornersX(v);
    case 5: return Statics13RotateCorner(v);
    default: return v;
  }
}

void SetBars(int layout, int p2) {
  for (int j = 1; j <= 6; ++j) {
    int c = Relabel(kLayouts[layout - 1][j - 1][0], p2);
    int g = Relabel(kLayouts[layout - 1][j - 1][1], p2);
    if (p2 >= 6) std::swap(c, g);
    pl.corner[j] = c;
    pl.ground[j] = g;
  }
}

void Statics13DrawBar(int corner, int ground) {
  const double x1 = PointX[corner], y1 = PointY[corner];
  const double x2 = PointX[ground + 4], y2 = PointY[ground + 4];
  const double yc = PointY[1];
  if (y1 != y2) {
    const double xc = x1 + (yc - y1) * (x2 - x1) / (y2 - y1);
    if (y1 > yc && xc > PointX[1] && xc < PointX[4]) {
      // Behind the plate above the crossing with its front edge.
      DrawDashedLine(7, x1, y1, xc, yc);
      DrawLineTrimmedBoth(xc, yc, x2, y2, 1.5);
      return;
    }
  }
  DrawBarBetweenHinges(corner, ground + 4);
}

// The force F by P4: at a corner, from an offset start, along (dx, dy) over
// len, its label at an offset from the corner.
struct Arrow {
  int point;
  double sx, sy;
  int dx, dy;
  double len, lx, ly;
};
constexpr Arrow kForceArrows[8] = {
    {1, 0, 0, -1, -1, 18, -20, -27},  {2, 18, 20, -1, -1, 18, 5, 15},
    {3, 18, 20, -1, -1, 18, 5, 15},   {4, 0, 0, -1, -1, 18, -20, -27},
    {1, -24, 2, 1, 0, 24, -20, -8},   {2, -24, 2, 1, 0, 24, -20, -8},
    {3, 0, 3, 1, 0, 24, 26, -8},      {4, 0, 3, 1, 0, 24, 26, -8},
};

void Statics13DrawForce(int p4) {
  const Arrow& a = kForceArrows[p4 - 1];
  const double X = PointX[a.point], Y = PointY[a.point];
  DrawRedThickVector(a.dx, a.dy, X + a.sx, Y + a.sy, a.len);
  // At its place when clear, else by the arrow's head: from corner 4 the
  // place given lies on the plate's hidden edge.
  PutLabelByPoint("$\\vec F$", X + a.lx, Y + a.ly, X + a.sx + a.dx * a.len,
                  Y + a.sy + a.dy * a.len);
}

// The distance of (x, y) from the segment from point a to point b.
double DistanceToSegment(double x, double y, int a, int b) {
  const double ax = PointX[a], ay = PointY[a], dx = PointX[b] - ax, dy = PointY[b] - ay;
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// Whether bar j is the nearest bar to (x, y), by half a unit at least: a student
// reads a number as the bar it stands by.
bool NearestToBar(double x, double y, int j) {
  const double own = DistanceToSegment(x, y, pl.corner[j], pl.ground[j] + 4);
  for (int i = 1; i <= 6; ++i) {
    if (i == j) continue;
    if (DistanceToSegment(x, y, pl.corner[i], pl.ground[i] + 4) < own + 0.5) return false;
  }
  return true;
}

void DrawBarNumbers() {
  // A number's box about its centre.
  constexpr double kHalfW = 2.2, kHalfH = 3;
  // Everything drawn so far: the plate's outline, the bars, the hinges and
  // the force with its letter wherever it went.
  LabelPlaces places = LabelPlaces::OfWrittenPicture();
  for (int j = 1; j <= 6; ++j) {
    // Beside the bar as this plate's sizes draw it, nearer to it than to
    // any other bar where there is such a place; on a leader where the
    // plate's edges and the other bars leave none beside it.
    const int c = pl.corner[j], g = pl.ground[j] + 4;
    std::vector<LabelPlace> candidates =
        BesideMember(PointX[c], PointY[c], PointX[g], PointY[g], 1, kHalfW, kHalfH, true);
    // A leader starts on its bar, not beside it, and where no other bar
    // runs nearer: begun by a joint it reads as the other bar's. The finder
    // judges it as made, clear of the bar.
    const double dx = PointX[g] - PointX[c], dy = PointY[g] - PointY[c];
    const auto onBar = [&](const LabelPlace& p) {
      const double t = ((p.x1 - PointX[c]) * dx + (p.y1 - PointY[c]) * dy) / (dx * dx + dy * dy);
      return std::pair{PointX[c] + t * dx, PointY[c] + t * dy};
    };
    std::vector<LabelPlace> near;
    for (const LabelPlace& p : candidates) {
      const auto [fx, fy] = onBar(p);
      if (p.leader ? NearestToBar(fx, fy, j) : NearestToBar(p.x, p.y, j)) near.push_back(p);
    }
    // A clear place, on a leader if need be, before one a plate's edge runs
    // through: the thin plate's two front edges pass the number's middle.
    std::vector<LabelPlace> clear;
    for (const LabelPlace& p : near) {
      if (places.Clear(p, kHalfW, kHalfH)) clear.push_back(p);
    }
    if (!clear.empty()) near = clear;
    const LabelPlace p =
        places.PlaceText("{\\scriptsize " + std::to_string(j) + "}", near.empty() ? candidates : near);
    PutNumber(p.x, p.y, j);
    if (p.leader) {
      const auto [fx, fy] = onBar(p);
      DrawLine(fx, fy, p.x2, p.y2);
    }
  }
}

// The plate drawn to its sizes at one scale: b across, c up (c's dimension
// runs 2 past the bars' height), and a receding at 45 degrees halved, as a
// cabinet view draws depth. The scale fits the largest in the box, but a
// shallow plate is drawn larger: a depth under kDepthLeast sets the hinges
// at the back over those in front.
void ScalePlate() {
  constexpr double kWidthMost = 72, kHeightMost = 56, kDepthMost = 36, kDepthLeast = 18;
  const double fit = std::min({kWidthMost / pl.b, kHeightMost / pl.c, 2 * kDepthMost / pl.a});
  const double s = std::max(fit, 2 * kDepthLeast / pl.a);
  BoxWidth = pl.b * s;
  BoxHeight = pl.c * s - 2;
  BoxDepth = 0.5 * pl.a * s;
  SetCubePoints();
}

// The box with its dimensions, 3 over the bars' ends as the plate lies on
// their hinges.
void DrawPlateBox() {
  for (int i = 1; i <= 8; ++i) PointY[i] += 3;
  DrawBox3D(20, 10);
  for (int i = 1; i <= 8; ++i) PointY[i] -= 3;
}

// A bar drawn across another foot's support (its ring, legs or hatching),
// or past a hinge it does not end at (a foot's, or a corner's ring on the
// plate: in a cabinet view a back corner's bar may run through a front
// corner), reads as pinned there: a new set draws such a variant again.
bool BarAcrossAnotherSupportOrHinge() {
  constexpr double kHingeClear = 4;  // a ring's radius and a clear gap
  std::vector<int> hinges;
  for (int k = 1; k <= 6; ++k) hinges.push_back(pl.corner[k]), hinges.push_back(pl.ground[k] + 4);
  for (int j = 1; j <= 6; ++j) {
    const int corner = pl.corner[j], foot = pl.ground[j] + 4;
    const PlaceAnchor bar{PointX[corner], PointY[corner], PointX[foot], PointY[foot]};
    for (int k = 1; k <= 6; ++k) {
      const int other = pl.ground[k] + 4;
      if (other == foot) continue;
      const double x = PointX[other], y = PointY[other];
      if (bar.Distance(PlaceBox{x - 8, y - 11.5, x + 8, y + 1.5}) == 0) return true;
    }
    for (int h : hinges) {
      if (h != corner && h != foot && bar.Distance(PointX[h], PointY[h]) < kHingeClear) return true;
    }
  }
  return false;
}

void DrawPlateFigure(int p4) {
  ScalePlate();
  if (BarAcrossAnotherSupportOrHinge()) DrawRejected = true;
  TexWrite("\\begin{center}");
  BeginPicture(PointX[3] + 16, PointY[3] + 11.4, p4 == 1 || p4 == 5 ? -12 : 0, 0);
  DrawPlateBox();
  SetLineWidth(6);
  for (int j = 1; j <= 6; ++j) Statics13DrawBar(pl.corner[j], pl.ground[j]);
  SetLineWidth(1);
  for (int i = 1; i <= 4; ++i) {
    bool grounded = false, held = false, vertical = false;
    for (int j = 1; j <= 6; ++j) {
      grounded |= pl.ground[j] == i;
      held |= pl.corner[j] == i;
      vertical |= pl.corner[j] == i && pl.ground[j] == i;
    }
    if (grounded) PutFixedHingeAtPoint(i + 4);
    if (held) DrawCircle(PointX[i], PointY[i], 3);
    if (!vertical) DrawDashedGridLines(i, i + 4, 10);
  }
  Statics13DrawForce(p4);
  TexWrite("\\Blue{");
  DrawBarNumbers();
  TexWrite("}");
  EndPicture();
  TexWriteLn("\\end{center}\\vskip3pt\\parbox[b]{155pt}{");
}

// Sum of the bar terms S_j u_j = F + G and of their moments about O; a
// positive S_j pushes the plate.
void Statics13BuildAndSolve(int p4) {
  for (int j = 1; j <= 6; ++j) {
    const int c = pl.corner[j], g = pl.ground[j];
    const double r[3] = {SpacePoints[c][1], SpacePoints[c][2], SpacePoints[c][3]};
    double u[3] = {SpaceBasePoints[g][1] - r[0], SpaceBasePoints[g][2] - r[1], -r[2]};
    const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& v : u) v /= len;
    SetSpaceForceColumn(j, r, u);
  }
  const bool alongX = p4 <= 4;
  const double F[3] = {alongX ? pl.f : 0, alongX ? 0 : pl.f, 0};
  static const int startCorner[9] = {0, 2, 2, 3, 3, 1, 2, 2, 1};
  const int s = startCorner[p4];
  const double rf[3] = {SpacePoints[s][1], SpacePoints[s][2], SpacePoints[s][3]};
  SetPlateLoadRhs(rf, F, pl.g, pl.a, pl.b);
  SolveLinearSystem(6, 1);
}

void SetupVariant(int layout, double a, double b, double c) {
  ClearLinearSystem(6);
  pl = Plate{};
  pl.a = a;
  pl.b = b;
  pl.c = c;
  BoxSizeX = a;
  BoxSizeY = b;
  BoxSizeZ = c;
  ClearBoxMatrix();
  for (int g = 1; g <= 4; ++g) SpaceBasePoints[g][3] = 0;
  SetBars(layout, VariantParam2);
}

std::string PrintedNumber() { return Str(FirstVariantNo + VariantIndex - 1, 2); }

}  // namespace

void Statics13Head() {
  VariantBoxWidth = 180;
  Statics13BoxUnit = 12;
  BoxDepth = 36;
  BoxWidth = 72;
  BoxHeight = 48;
  SetCubePoints();
  OpenAnswerTable(7);
  TexWriteAns("\\No\\ru");
  for (int i = 1; i <= 6; ++i) TexWriteAns("&$S_" + std::to_string(i) + "$");
  TexWriteAns("\\\\\\hline");
  TexWriteLn(
      "Однородная прямоугольная горизонтальная пли\\-та весом $G$  опирается на шесть "
      "невесомых шарнирно закрепленных              ");
  TexWriteLn(
      std::string("по концам стержней. Вдоль ребра плиты действует сила $F$. Определить усилия в "
                  "стержнях (в кН). ") +
      kBarSigns);
  CiteTextbookA(101);
}

void Statics13AltVariant() {
  const int k = VariantParam3 - 1;
  SetupVariant(VariantParam1, kSizeA[k], kSizeB[k], kSizeC[k]);
  pl.f = VariantParam5;
  pl.g = VariantParam5 + VariantParam2;
  DrawPlateFigure(VariantParam4);
  TexTextNumLn("\\small $a=", "$~м, ", pl.a);
  TexTextNumLn(" $b=", "$~м, ", pl.b);
  TexTextNumLn(" $c=", "$~м,", pl.c);
  TexTextNum2Ln("\\\\ $F=", "$~кН, $G=", "$~кН.}", pl.f, pl.g);
  Statics13BuildAndSolve(VariantParam4);
  std::string row = "$" + PrintedNumber();
  for (int j = 1; j <= 6; ++j) row += " $&$ " + Str(ZeroIfTiny(-SolverRhs[j][1]), 9, 3);
  TexWriteAns(row + "$");
}

void Statics13Variant() {
  // Level 1 keeps the layouts whose bar forces come out as integers.
  int layout = VariantParam1;
  if (layout == 4) layout = 1;
  else if (layout == 8) layout = 3;
  else if (layout == 9) layout = 6;
  else if (layout == 10) layout = 7;
  if (layout == 2) layout = 3;
  else if (layout == 5) layout = 6;
  VariantParam1 = static_cast<byte>(layout);
  const int k = VariantParam3 - 1;
  SetupVariant(layout, kSizeAB1[k], kSizeAB1[k], kSizeC1[k]);
  pl.f = pl.a * pl.b * VariantParam7;
  pl.g = 2 * pl.b * pl.c * VariantParam6;
  DrawPlateFigure(VariantParam4);
  TexTextNumLn("\\small $a=b=", "$~м, ", pl.a);
  TexTextNumLn(" $c=", "$~м,", pl.c);
  Statics13BuildAndSolve(VariantParam4);
  CheckedArray<int, 1, 8> v;
  for (int j = 1; j <= 6; ++j) {
    const double s = SolverRhs[j][1];
    if (std::fabs(s - Round(s)) > 0.01) TexWriteAns("*******");
    v[j] = static_cast<int>(Round(-s));
  }
  v[7] = static_cast<int>(Round(std::fabs(pl.f)));
  v[8] = static_cast<int>(Round(pl.g));
  NormalizeIntVector(v, 8);
  std::string row = "$" + PrintedNumber();
  for (int j = 1; j <= 6; ++j) row += " $&$ " + Str(v[j], 9);
  TexWriteAns(row + "$");
  TexTextNum2Ln("\\\\ $F=", "$~кН, $G=", "$~кН.}", v[7], v[8]);
}
