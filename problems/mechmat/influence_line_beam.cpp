// Influence line of a support reaction in a multi-span hinged beam
// ("Механика материалов" tab, problem 37).
#include "problems/mechmat/influence_line_beam.h"

#include <cmath>
#include <string>

#include "figures/anslabels.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

// Per scheme: the four hinges and the six supports, the fixed hinge at
// point 2 first. Every point is an end, a hinge or a support.
struct Scheme {
  std::array<int, 4> hinges;
  std::array<int, 6> supports;
};
constexpr Scheme kSchemes[15] = {
    {{3, 5, 8, 10}, {2, 4, 6, 7, 9, 11}}, {{4, 6, 7, 9}, {2, 3, 5, 8, 10, 11}},
    {{4, 5, 8, 10}, {2, 3, 6, 7, 9, 11}}, {{3, 5, 8, 9}, {2, 4, 6, 7, 10, 11}},
    {{4, 6, 8, 10}, {2, 3, 5, 7, 9, 11}}, {{3, 5, 7, 9}, {2, 4, 6, 8, 10, 11}},
    {{4, 6, 8, 9}, {2, 3, 5, 7, 10, 11}}, {{4, 5, 7, 9}, {2, 3, 6, 8, 10, 11}},
    {{3, 6, 8, 10}, {2, 4, 5, 7, 9, 11}}, {{3, 5, 7, 10}, {2, 4, 6, 8, 9, 11}},
    {{3, 6, 7, 10}, {2, 4, 5, 8, 9, 11}}, {{4, 5, 7, 10}, {2, 3, 6, 8, 9, 11}},
    {{3, 6, 8, 9}, {2, 4, 5, 7, 10, 11}}, {{4, 6, 7, 10}, {2, 3, 5, 8, 9, 11}},
    {{3, 6, 7, 9}, {2, 4, 5, 8, 10, 11}},
};

constexpr int kSpans = 11;
constexpr int kPoints = 12;
constexpr int kOrder = 50;
constexpr double kTemporaryLoad = 5;  // q^вр, kN/m
constexpr double kPermanentLoad = 2;  // q^п, kN/m

// Unknowns of span k: the shears and the moments at its two ends.
int LeftShear(int k) { return 4 * k - 3; }
int RightShear(int k) { return 4 * k - 2; }
int LeftMoment(int k) { return 4 * k - 1; }
int RightMoment(int k) { return 4 * k; }
// Unknown of support number s (1..6).
int Reaction(int s) { return 44 + s; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// The support number at point j, 0 for none.
int SupportAt(const InfluenceBeam& b, int j) {
  for (int s = 1; s <= 6; ++s) {
    if (b.supports[s - 1] == j) return s;
  }
  return 0;
}

void BuildEquilibriumSystem(const InfluenceBeam& b) {
  ClearLinearSystem(kOrder);
  auto& m = SolverMatrix;
  for (int k = 1; k <= kSpans; ++k) {
    m[k][LeftShear(k)] = 1;
    m[k][RightShear(k)] = 1;
    m[11 + k][RightShear(k)] = b.length[k];
    m[11 + k][LeftMoment(k)] = 1;
    m[11 + k][RightMoment(k)] = 1;
  }
  for (int j = 1; j <= kPoints; ++j) {
    if (j >= 2) m[22 + j][RightShear(j - 1)] = 1;
    if (j <= kSpans) m[22 + j][LeftShear(j)] = 1;
    if (const int s = SupportAt(b, j); s != 0) m[22 + j][Reaction(s)] = -1;
    if (j >= 2) m[34 + j][RightMoment(j - 1)] = 1;
    if (j <= kSpans) m[34 + j][LeftMoment(j)] = 1;
  }
  for (int i = 1; i <= 4; ++i) {
    const int h = b.hinges[i - 1];
    m[46 + i][RightMoment(h - 1)] = 1;
    SolverRhs[22 + h][1 + i] = 1;
  }
  SolverRhs[23][1] = 1;
  SolverRhs[34][6] = 1;
}

void DrawBeamFigure(const InfluenceBeam& b) {
  ClearPoints(13);
  PointY[13] = 1;  // gives the fitted box its height
  for (int j = 1; j <= kPoints; ++j) PointX[j] = b.x[j];
  PictureWidth = 180;
  PictureHeight = 120;
  FitPointsToPicture(13, 0);
  BeginPicture(130, 40, -20, -30);
  for (int h : b.hinges) DrawJoint(h);
  for (int s = 2; s <= 6; ++s) PutBox("dnst", PointX[b.supports[s - 1]], -1.5);
  PutFixedHinge(PointX[b.supports[0]], -1.5);
  PutLabel("A", PointX[b.PointA()] - 3, 3);
  SetLineWidth(10);
  DrawBarFromHinge(1, b.hinges[0]);
  for (int i = 1; i < 4; ++i) DrawBarBetweenHinges(b.hinges[i - 1], b.hinges[i]);
  DrawBarFromHinge(kPoints, b.hinges[3]);
  SetLineWidth(1);
  // The supports' hatching reaches down to -17: the chain stands at -28 so
  // that its numbers (at -26) clear it.
  DrawHorizontalDimensionChain(kPoints, -28, DimScale);
  EndPicture();
  TexWrite("\\rule{0pt}{70pt}");
}

void DrawInfluenceLineAns(const InfluenceBeam& b, const InfluenceLine& line) {
  double eta_max = 0;
  for (int j = 1; j <= kPoints; ++j) {
    if (std::fabs(line.eta[j]) > eta_max) eta_max = std::fabs(line.eta[j]);
  }
  auto scaled = [&](int j) { return 20 * line.eta[j] / eta_max; };
  BeginPictureAns(110, 56.5, -15, -26.5);
  // Below the support's hatching (it reaches y = -17.6), not over it, and a
  // letter's clearance off it: at -25 the letter's top stood within it.
  PutAtAns("{\\small $A$}", PointX[b.PointA()] - 4, -26.5);
  SetLineWidthAns(12);
  for (int h : b.hinges) DrawLineAns(PointX[h], -1, PointX[h], 1);
  TexWriteAns("\\Red{");
  DrawSegmentAns(1, kPoints);
  TexWriteAns("}");
  SetLineWidthAns(1);
  MoveToAns(0, 0);
  LineToAns(0, scaled(1));
  for (int k = 2; k <= kPoints; ++k) LineToAns(PointX[k], scaled(k));
  LineToAns(PointX[kPoints], 0);
  for (int h : b.hinges) DrawDotAtPointAns(h);
  for (int s : b.supports) PutBoxAns("dnst", PointX[s], -1.6);
  // Each value over (under) its vertex, or the nearest place clear of the
  // line, the hinges and the supports, nearer its own vertex than another.
  BeginAnsLabelPlacement();
  for (int j = 1; j <= kPoints; ++j) {
    const double y = scaled(j);
    if (std::fabs(y) <= 1e-8) continue;
    const int next = j < kPoints ? j + 1 : j - 1;
    SetAnsLabelOrdinate(PointX[j], 0, PointX[j], y, PointX[next], scaled(next));
    PutNumberAns(PointX[j] - 3, y > 0 ? y + 1 : y - 7, line.eta[j]);
  }
  EndAnsLabelPlacement();
  EndPictureAns();
  TexWriteAns("\\\\ ");
}

}  // namespace

InfluenceBeam InfluenceBeamFromParams(const ParamArray& p) {
  InfluenceBeam b;
  const Scheme& sc = kSchemes[p[1] - 1];
  b.hinges = sc.hinges;
  b.supports = sc.supports;
  b.a = p[6];
  for (int k = 1; k <= kSpans; ++k) b.length[k] = 1;
  // Equal parameters name the same span: it is 2 m once.
  for (int i = 2; i <= 5; ++i) b.length[p[i]] = 2;
  for (int k = 1; k <= kSpans; ++k) {
    b.x[k + 1] = b.x[k] + b.length[k];
  }
  return b;
}

InfluenceLine SolveInfluenceLine(const InfluenceBeam& b) {
  InfluenceLine line;
  BuildEquilibriumSystem(b);
  if (TrySolveLinearSystem(kOrder, 6) != SolveStatus::kSolved) return line;
  line.solved = true;
  // The columns' loads push up: A's reaction to a downward load is the
  // negated solution.
  auto eta_of = [&](int column) { return ZeroIfTiny(-SolverRhs[Reaction(b.a)][column]); };
  auto& eta = line.eta;
  eta[1] = eta_of(1);
  for (int i = 1; i <= 4; ++i) eta[b.hinges[i - 1]] = eta_of(1 + i);
  eta[kPoints] = eta_of(6);
  eta[b.PointA()] = 1;
  for (int k = 1; k <= kSpans; ++k) {
    const double area = (eta[k] + eta[k + 1]) / 2 * b.length[k];
    line.s += area;
    if (area > 0) line.s_pos += area;
    if (area < 0) line.s_neg += area;
  }
  return line;
}

void MechMat37Head() {
  VariantBoxWidth = 190;
  TexWriteLn(
      " Построить линию влияния реакции опоры $A$ в многопролетной балке. Размеры даны в метрах.  "
      "Найти минимальное и максимальное значения этой реакции при совместном  действии "
      "равномерной временной  $q^{\\mbox{\\scriptsize вр}}=5$~кН/м и постоянной нагрузки "
      "$q^{\\mbox{\\scriptsize п}}=2$~кН/м. Реакция положительна, если направлена вверх.");
  TexWriteLn("\\\\\\noindent");
  OpenAnswerTable2(7);
  TexWriteAns2(
      " \\No \\ru & $V_{\\max}^{\\mbox{\\scriptsize вр}}$ &$V_{\\min}^{\\mbox{\\scriptsize вр}}$"
      "&$V^{\\mbox{\\scriptsize п}}$&$V_{\\max}$&$V_{\\min}$ \\\\\\hline");
}

void MechMat37Variant() { WriteInfluenceBeamVariant(InfluenceBeamFromParams(CurrentParamArray())); }

void WriteInfluenceBeamVariant(const InfluenceBeam& b) {
  const InfluenceLine line = SolveInfluenceLine(b);
  DrawBeamFigure(b);

  TexWriteAns2(std::to_string(PrintedVariantNo()) + "\\ru ");
  // A named card holds the line to x = 180 and a number of up to five
  // characters there, 15 units right of the picture's origin.
  WriteVariantCardAns(215);
  std::string cells;
  if (line.solved) {
    DrawInfluenceLineAns(b, line);
    const double temp_max = kTemporaryLoad * line.s_pos, temp_min = kTemporaryLoad * line.s_neg;
    const double permanent = kPermanentLoad * line.s;
    for (double v : {temp_max, temp_min, permanent, temp_max + permanent, temp_min + permanent}) {
      cells += "&" + Str(ZeroIfTiny(v), 6, 3);
    }
  } else {
    // The beam is a mechanism: the variant says so and the run goes on.
    TexWrite("*************");
    TexWriteAns(" --- ");
    for (int i = 0; i < 5; ++i) cells += "&  ---  ";
  }
  if (NamedAssignmentsMode) {
    TexWriteLnAns2(cells + "&" + StudentNameTeX());
  } else {
    TexWriteAns2(cells);
  }
  TexWriteAns("}}\\\\ ");
}
