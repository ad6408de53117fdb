// Inclined beam on three rods ("Механика материалов" tab, problem 7;
// "Логика и вероятность" tab, problem 16).
#include "problems/mechmat/inclined_beam_rods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

bool ProbabilityTab() { return ActiveTab == 9; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

int RodBeamNode(int r) { return (r - 1) % 3 + 1; }

int RodSupportPoint(int r) { return (r - 1) / 3 + 4; }

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void DrawCeilingFork(int pt) {
  const double x = PointX[pt], y = PointY[pt];
  TexWrite("\\Blue{");
  MoveTo(x - 1, y + 1);
  LineTo(x - 4, y + 9);
  MoveTo(x + 1, y + 1);
  LineTo(x + 4, y + 9);
  TexWrite("}");
}

void DrawFloorFork(int pt) {
  const double x = PointX[pt], y = PointY[pt];
  TexWrite("\\Blue{");
  MoveTo(x - 1, y - 1);
  LineTo(x - 4, y - 9);
  MoveTo(x + 1, y - 1);
  LineTo(x + 4, y - 9);
  TexWrite("}");
}

// A fixed hinge on a wall left of the point: the rod from it runs right,
// and a ground under it would cross the beam rising from the hinge below.
void DrawWallHinge(int pt) {
  const double x = PointX[pt], y = PointY[pt];
  DrawCircle(x, y, 3);
  MoveTo(x - 1.36, y + 0.64);
  LineTo(x - 8.5, y + 4);
  MoveTo(x - 1.36, y - 0.64);
  LineTo(x - 8.5, y - 4);
  PutHatchLR(-1, x - 8.5, y - 8, 16);
}

// The random load: four loads from P0, the second answer table with the
// forces under P0; returns each rod's mean, variance and second moment as
// answer cells. Leaves P at the last load.
std::array<std::string, 4> BeamRodForces(const InclinedBeam& b, int& P) {
  std::array<std::string, 4> moments{};
  const std::array<double, 4> first = SolveBeamRods(b, P);
  if (!ProbabilityTab()) return moments;
  for (int i = 1; i <= 3; ++i) TexWriteLnAns2("&" + Str(first[i], 8, 3));
  std::array<double, 4> E{}, A{};
  TexWrite("$P=[");
  for (int k = 1; k <= 4; ++k) {
    P += k - 1;
    const std::array<double, 4> S = SolveBeamRods(b, P);
    for (int i = 1; i <= 3; ++i) {
      E[i] += LoadProbabilities[k - 1] * S[i];
      A[i] += LoadProbabilities[k - 1] * S[i] * S[i];
    }
    TexTextNumLn("", "", std::abs(P));
    if (k < 4) TexWrite(",");
  }
  // The ceiling's hatching may rise 2pt above the picture below this line.
  TexWrite("]$~кН.\\\\[3pt]");
  for (int i = 1; i <= 3; ++i) {
    const double D = A[i] - E[i] * E[i];
    moments[i] = Str(E[i], 8, 3) + "&" + Str(D, 8, 3) + "&" + Str(A[i], 8, 3);
  }
  return moments;
}

}  // namespace

const std::array<double, 4> LoadProbabilities = {0.1, 0.3, 0.4, 0.2};

InclinedBeam MakeInclinedBeam(int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
  InclinedBeam b;
  std::set<int> taken = {25, 27, 28, 29};
  int r = v1;
  while (taken.count(r) != 0) ++r;
  taken.insert(r);
  b.code[1] = r;
  const int start[4] = {0, 0, v2, v3};
  for (int i = 2; i <= 3; ++i) {
    r = start[i];
    while (taken.count(r) != 0) r = r + 1 == 31 ? 1 : r + 1;
    taken.insert(r);
    b.code[i] = r;
  }
  for (int i = 1; i <= 3; ++i) {
    b.node[i] = RodBeamNode(b.code[i]);
    b.support[i] = RodSupportPoint(b.code[i]);
  }
  b.L = 2 * static_cast<int>(Round((v7 + 30) / 2.0));
  const int w1 = 5 * static_cast<int>(Round((v4 + 20) / 5.0));
  const int w2 = 5 * static_cast<int>(Round((v5 + 20) / 5.0));
  const int w3 = 5 * static_cast<int>(Round((v6 / 2.0 + 20) / 5.0));
  const int w4 = 5 * static_cast<int>(Round((v7 / 2.0 + 20) / 5.0));
  b.W = w1 + w2 + w3 + w4;
  b.rise = 20 - v5 / 4;
  b.P = v1 - 20;
  if (std::abs(b.P) < 10) b.P = 2 * v7 + 10;

  const double t = static_cast<double>(b.rise) / b.W;
  const double hinge = b.L - 20;
  const double nodeX[4] = {0, double(w1), double(w1 + w2), double(w1 + w2 + w3)};
  b.x[14] = 0, b.y[14] = hinge;
  for (int n = 1; n <= 3; ++n) b.x[n] = nodeX[n], b.y[n] = hinge + t * nodeX[n];
  b.x[15] = b.W, b.y[15] = hinge + b.rise;
  for (int k = 0; k < 4; ++k) {
    b.x[4 + k] = nodeX[k], b.y[4 + k] = 2.0 * b.L - 20;
    b.x[8 + k] = nodeX[k], b.y[8 + k] = 0;
  }
  b.x[12] = 0, b.y[12] = b.y[2];
  b.x[13] = b.W, b.y[13] = b.y[3];

  for (int i = 1; i <= 3; ++i) {
    const int n = b.node[i], p = b.support[i];
    const double dx = b.x[p] - b.x[n], dy = b.y[p] - b.y[n];
    b.len[i] = std::hypot(dx, dy);
    b.c[i] = dx / b.len[i];
    b.s[i] = dy / b.len[i];
    b.arm[i] = b.s[i] * (b.x[n] - b.x[14]) - b.c[i] * (b.y[n] - b.y[14]);
  }
  return b;
}

std::array<double, 4> SolveBeamRods(const InclinedBeam& b, double P) {
  // Force method: the beam on rod 3 is the primary system, S1 and S2 the
  // redundants; the rods' common EA cancels.
  const double MP = b.rise * P;
  const double m1 = b.arm[1], m2 = b.arm[2], m3 = b.arm[3];
  const double L1 = b.len[1], L2 = b.len[2], L3 = b.len[3];
  const double N3P = MP / m3, N31 = -m1 / m3, N32 = -m2 / m3;
  const double d11 = L1 + N31 * N31 * L3, d12 = N31 * N32 * L3, d22 = L2 + N32 * N32 * L3;
  const double D1P = N31 * N3P * L3, D2P = N32 * N3P * L3;
  std::array<double, 4> S{};
  S[2] = (d11 * D2P - d12 * D1P) / (d12 * d12 - d11 * d22);
  S[1] = -(D1P + d12 * S[2]) / d11;
  S[3] = (MP - m2 * S[2] - m1 * S[1]) / m3;
  return S;
}

namespace {

// A node number's box about its centre, 2 and 2.7 units off its \put.
constexpr double kNumberHalfW = 2.2, kNumberHalfH = 3, kNumberToCentreX = 2,
                 kNumberToCentreY = 2.7;

// The \put points of the beam nodes' numbers (nodes 1..3): under the node
// as drawn, unless a bar from the node runs there (or another number
// stands there); then the first free place around it, off the beam's
// outline, the bars and the supports' forks.
std::array<std::array<double, 2>, 4> BeamNodeNumberPlaces(const InclinedBeam& b,
                                                          const std::set<int>& used,
                                                          double t) {
  LabelPlaces ink;
  for (int i = 1; i <= 3; ++i) {
    ink.AddSegment(PointX[b.support[i]], PointY[b.support[i]], PointX[b.node[i]],
                   PointY[b.node[i]]);
  }
  const double c = 1 / std::sqrt(1 + t * t), s = t * c;
  const double length = DimScale * b.W * (1 + t * t), x0 = PointX[14] - 2, y0 = PointY[14] - 2;
  for (const double h : {0.0, 4.0}) {
    ink.AddSegment(x0 - h * s, y0 + h * c, x0 - h * s + length * c, y0 + h * c + length * s);
  }
  for (const int p : used) {
    if (p >= 4 && p <= 7) ink.AddBox(PointX[p] - 4, PointY[p], PointX[p] + 4, PointY[p] + 9);
    if (p >= 8 && p <= 13) ink.AddBox(PointX[p] - 4, PointY[p] - 9, PointX[p] + 4, PointY[p]);
  }
  static const double kAround[][2] = {{2, -8},  {-7, -8}, {3, 3.5},  {-7, 3.5},
                                      {6, -12}, {-9, -12}, {7, -4}, {-10, -4}};
  std::array<std::array<double, 2>, 4> at{};
  for (int p = 1; p <= 3; ++p) {
    if (used.count(p) == 0) continue;
    std::vector<LabelPlace> candidates;
    for (const auto& d : kAround) {
      candidates.push_back({PointX[p] + d[0] + kNumberToCentreX, PointY[p] + d[1] + kNumberToCentreY});
    }
    const LabelPlace c0 = ink.Place(candidates, kNumberHalfW, kNumberHalfH);
    at[p] = {c0.x - kNumberToCentreX, c0.y - kNumberToCentreY};
  }
  return at;
}

}  // namespace

void MechMat07Head() {
  VariantBoxWidth = 200;
  // Nine numbers a row in the large type of the answers heading would split
  // the table by columns, each part twice as tall as the page allows.
  if (ProbabilityTab()) TexWriteLnAns("\\small\\tabcolsep=2pt");
  OpenAnswerTable(18);
  if (ProbabilityTab()) OpenAnswerTable2(18);
  TexWrite("\\tabcolsep=1pt");
  if (ProbabilityTab()) {
    std::string header = "\\No";
    for (int i = 1; i <= 3; ++i) {
      header += " & Стержень & $m$, кН & $D$, кН$^2$ & $\\alpha_2$, кН$^2$";
    }
    TexWriteLnAns(header + "\\\\\\hline");
    TexWrite(
        "Дан ряд $p=[0.1,\\ 0.3,\\ 0.4,\\ 0.2]$ распределения дискретной случайной величины силы "
        "$P_i, "
        "i=1,...,4$, приложенной к балке.  Найти математические ожидания и дисперсии усилий в "
        "стержнях (растягивающие усилия положительны). Жесткость $EA$ всех стержней одинакова. "
        "\\\\[8pt]\\noindent");
    // The rods in the order of the first table.
    TexWriteLnAns2(
        "\\No & \\mc{$S$ при $P_1$, кН} & \\mc{$S$ при $P_1$, кН} & "
        "\\mc{$S$ при $P_1$, кН}\\\\\\hline");
  } else {
    TexWriteLnAns("\\No & \\mc{кН} \\\\\\hline");
    TexWriteLn(
        "Определить усилия в стержнях статически неопределимой конструкции (растягивающие "
        "усилия положительны). Жесткость $EA$ всех стержней одинакова. "
        "\\vskip2mm\\noindent ");
  }
}

void MechMat07Variant() {
  const InclinedBeam b =
      MakeInclinedBeam(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                       VariantParam6, VariantParam7);
  std::set<int> used = {14, 15};
  for (int i = 1; i <= 3; ++i) used.insert({b.node[i], b.support[i]});
  for (int p = 1; p <= 15; ++p) PointX[p] = b.x[p], PointY[p] = b.y[p];

  TexTextNumLnAns(" ", "&", PrintedVariantNo());
  if (ProbabilityTab()) TexWriteAns2(Str(PrintedVariantNo(), 2));
  PictureWidth = 130;
  PictureHeight = 120;
  int P = b.P;
  const std::array<std::string, 4> moments = BeamRodForces(b, P);
  const std::array<double, 4> S = SolveBeamRods(b, b.P);
  FitPointsToPicture(15, 0);

  const double t = static_cast<double>(b.rise) / b.W;
  // The dimension chain goes 24 units under the lowest point used, with its
  // numbers above it: the picture reaches down to hold it (on a ticket no
  // frame padding is below the picture to take it).
  double lowest = PointY[14];
  for (int p = 1; p <= 15; ++p) {
    if (used.count(p) != 0) lowest = std::min(lowest, PointY[p]);
  }
  const double bottom = std::min(-20.0, lowest - 25);
  BeginPicture(100, 95 - bottom, -40, bottom);
  BlockCentered = 0;
  DrawBlock(5, PointX[14] - 2, PointY[14] - 2, std::atan(t), DimScale * b.W * (1 + t * t), 4);
  PutFixedHingeAtPoint(14);
  SetLineWidth(6);
  const auto beamNumbers = BeamNodeNumberPlaces(b, used, t);
  std::array<int, 16> number{};
  int next = 0;
  TexWrite("\\Red{");
  for (int p = 1; p <= 11; ++p) {
    if (used.count(p) == 0) continue;
    DrawJoint(p);
    number[p] = ++next;
    const double x = PointX[p], y = PointY[p];
    if (p >= 4 && p <= 7) {
      PutItalicNumber(x + 4, y + 1, next);
      DrawCeilingFork(p);
    } else if (p >= 8) {
      PutItalicNumber(x + 4, y - 6, next);
      DrawFloorFork(p);
    } else {
      PutItalicNumber(beamNumbers[p][0], beamNumbers[p][1], next);
    }
  }
  if (used.count(12) != 0) {
    number[12] = ++next;
    PutItalicNumber(PointX[12] + 1, PointY[12] + 3, next);
  }
  if (used.count(13) != 0) {
    number[13] = ++next;
    // P's arrow runs at its point's height: where that is about the
    // hinge's, the number goes under the arrow, right of the support's leg.
    const bool underArrow = PointY[15] > PointY[13] - 3 && PointY[15] < PointY[13] + 6;
    PutItalicNumber(PointX[13] + (underArrow ? 5 : 3), PointY[13] - (underArrow ? 7 : 2), next);
    PutFixedHingeAtPoint(13);
  }
  TexWrite("}");
  if (used.count(12) != 0) DrawWallHinge(12);
  SetLineWidth(10);
  for (int i = 1; i <= 3; ++i) DrawBarBetweenHinges(b.support[i], b.node[i]);
  SetLineWidth(1);

  const int sp = Sign(P);
  DrawRedThickVector(sp, 0, PointX[15] + 1 - 9 * (sp - 1), PointY[15], 18);
  PutLabel("$P$", PointX[15] + 7, PointY[15] + 3);
  const bool ceiling =
      std::any_of(used.begin(), used.end(), [](int p) { return p >= 4 && p <= 7; });
  const bool floor = std::any_of(used.begin(), used.end(), [](int p) { return p >= 8 && p <= 11; });
  // The heights stand left of the beam's hinge; the wall hinge's hatching
  // reaches 10.5 left of it, where a height's number beside its line came
  // onto the hatching: they go 10 farther out.
  const double heightsX = used.count(12) != 0 ? -31 : -21;
  if (ceiling) {
    PutHatchUD(1, PointX[14] - 5, PointY[4] + 9, DimScale * b.W + 10);
    DrawVerticalDimensionNumber(2, heightsX, PointY[14], PointY[14] + DimScale * b.L, b.L);
  }
  if (floor) {
    PutHatchUD(-1, PointX[14] - 5, PointY[8] - 9, DimScale * b.W + 10);
    DrawVerticalDimensionNumber(2, heightsX, PointY[14], PointY[14] - DimScale * (b.L - 20), b.L - 20);
  }
  for (int p = 1; p <= 15; ++p) {
    if (used.count(p) == 0) PointX[p] = PointX[14], PointY[p] = PointY[14];
  }
  DrawHorizontalDimensionChain(15, lowest - 24, DimScale);
  DrawVerticalDimensionNumber(2, DimScale * b.W + 24, PointY[14], PointY[15], b.rise);
  EndPicture();

  if (!ProbabilityTab()) {
    TexTextNumLn("\\vskip1mm{\\small $P=", "$~кН.}", std::abs(P));
    for (int i = 1; i <= 3; ++i) {
      TexWriteLnAns(" $ S_{" + std::to_string(number[b.node[i]]) + ", " +
                    std::to_string(number[b.support[i]]) + "}=" + Str(S[i], 8, 3) +
                    (i < 3 ? " $," : " $"));
    }
  } else {
    for (int i = 1; i <= 3; ++i) {
      TexWriteLnAns("$S_{" + std::to_string(number[b.node[i]]) + "-" +
                    std::to_string(number[b.support[i]]) + "}$&" + moments[i] + (i < 3 ? "&" : ""));
    }
  }
}
