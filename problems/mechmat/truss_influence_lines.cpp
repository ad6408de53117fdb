// Influence lines of bar forces in a truss ("Механика материалов" tab,
// problem 25).
#include "problems/mechmat/truss_influence_lines.h"

#include <cmath>
#include <string>

#include "figures/anslabels.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/trussstate.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

// The web of the left half, four bars from a lower node to an upper one.
constexpr TrussBar kWebRows[18][4] = {
    {{1, 7}, {2, 6}, {2, 9}, {3, 6}}, {{1, 7}, {2, 8}, {3, 9}, {4, 10}},
    {{1, 6}, {2, 7}, {3, 6}, {3, 7}}, {{1, 6}, {2, 8}, {3, 6}, {3, 7}},
    {{1, 6}, {1, 7}, {2, 9}, {3, 6}}, {{1, 6}, {1, 7}, {1, 8}, {2, 7}},
    {{1, 6}, {1, 7}, {1, 8}, {2, 8}}, {{1, 6}, {1, 7}, {1, 8}, {2, 6}},
    {{1, 6}, {2, 7}, {1, 8}, {2, 8}}, {{1, 6}, {1, 8}, {2, 6}, {2, 9}},
    {{1, 8}, {2, 7}, {2, 8}, {3, 6}}, {{1, 8}, {2, 6}, {2, 7}, {3, 6}},
    {{1, 7}, {2, 6}, {2, 7}, {2, 8}}, {{1, 7}, {2, 6}, {2, 7}, {3, 7}},
    {{1, 8}, {2, 8}, {3, 6}, {3, 7}}, {{1, 6}, {1, 7}, {2, 8}, {3, 6}},
    {{1, 6}, {1, 7}, {2, 6}, {3, 7}}, {{1, 7}, {2, 8}, {3, 6}, {3, 7}},
};

constexpr int kBars = 20;
constexpr int kTrussBars = 17;  // 18..20 are the support links
constexpr double kPanel = 40;   // picture units a metre

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

void SetTrussPoints() {
  ClearPoints(13);
  for (int k = 1; k <= 5; ++k) {
    PointX[k] = kPanel * k;
    PointX[k + 5] = kPanel * k;
    PointY[k + 5] = kPanel;
  }
  PointX[11] = PointX[1] - 10, PointY[11] = PointY[1];
  PointX[12] = PointX[1], PointY[12] = PointY[1] - 10;
  PointX[13] = PointX[5], PointY[13] = PointY[5] - 10;
}

void DefineTrussBaseBox() {
  BeginSbox("fermabaze");
  for (int k : {2, 3, 4}) PutItalicNumber(PointX[k] - 2, -10, k);
  for (int k = 6; k <= 10; ++k) PutItalicNumber(PointX[k] - 2, 43, k);
  PutItalicNumber(PointX[1] - 6, 1, 1);
  PutItalicNumber(PointX[5] + 3, 1, 5);
  SetLineWidth(8);
  for (int k = 1; k <= 4; ++k) {
    DrawBarBetweenHinges(k, k + 1);
    DrawBarBetweenHinges(k + 5, k + 6);
    PutLabel("$a$", kPanel * k + 20, -18);
  }
  DrawBarBetweenHinges(3, 8);
  SetLineWidth(1);
  for (int k = 2; k <= 10; ++k) {
    if (k != 5) DrawJoint(k);
  }
  PutFixedHingeAtPoint(1);
  PutMovableHingeAtPoint(5);
  DrawLine(40, -20, 200, -20);
  for (int k = 1; k <= 5; ++k) DrawLine(kPanel * k, -21, kPanel * k, -19);
  DrawVerticalDimensionLabeled("$h$", 210, 0, 40);
  EndSboxPic();
}

// Positive and negative area of a line with ordinates v[1..5] one metre apart;
// a panel whose ends differ in sign is split where the line crosses zero.
void SplitAreas(const std::array<double, 6>& v, double& pos, double& neg) {
  pos = neg = 0;
  auto add = [&](double area) { (area > 0 ? pos : neg) += area; };
  for (int j = 1; j <= 4; ++j) {
    const double a = v[j], b = v[j + 1];
    if (a * b >= 0) {
      add((a + b) / 2);
    } else {
      const double t = a / (a - b);
      add(t * a / 2);
      add((1 - t) * b / 2);
    }
  }
}

bool NonZero(double v) { return std::fabs(v) > 1e-8; }

}  // namespace

void ChooseInfluenceBars(TrussInfluenceLines& r, int search_start) {
  // Only truss bars are searched: a support link has no node at its far end
  // to name.
  r.first = r.second = 0;
  for (int k = 1; k <= kTrussBars && r.first == 0; ++k) {
    if (NonZero(r.pos[k]) && NonZero(r.neg[k])) r.first = k;
  }
  for (int k = 1; k <= kTrussBars && r.first == 0; ++k) {
    if (NonZero(r.pos[k]) || NonZero(r.neg[k])) r.first = k;
  }
  if (r.first == 0) return;
  for (int k = search_start; k <= kTrussBars && r.second == 0; ++k) {
    if (k != r.first && (NonZero(r.pos[k]) || NonZero(r.neg[k]))) r.second = k;
  }
}

namespace {

// The influence line of bar k in the frame and its three forces in the row.
void WriteBarAnswer(const InfluenceTruss& t, const TrussInfluenceLines& r, int k) {
  std::array<double, 6> v = r.n[k];
  double max = -100, min = 100;
  for (int i = 1; i <= 5; ++i) {
    if (v[i] > max) max = v[i];
    if (v[i] < min) min = v[i];
  }
  if (std::fabs(max) + std::fabs(min) <= 1e-8) return;
  const double scale = 30 / (std::fabs(max) + std::fabs(min));
  for (int i = 1; i <= 5; ++i) v[i] *= scale;
  const double base = min * scale;
  BeginPictureAns(230, 35, -20, 2 * base - 5);
  // An ordinate's value is written at the free place nearest its own, below
  // the picture's top where the card's number stands.
  BeginAnsLabelPlacement();
  SetLineWidthAns(8);
  DrawLineAns(0, base, 200, base);
  SetLineWidthAns(1);
  for (int i = 0; i <= 4; ++i) DrawLineAns(50 * i, base, 50 * i, base + v[i + 1]);
  SetLineWidthAns(6);
  MoveToAns(0, base + v[1]);
  for (int i = 2; i <= 5; ++i) LineToAns(50 * (i - 1), base + v[i]);
  // Ordinates are quarters, or quarters of the diagonal's sqrt(2): one
  // decimal would round a float's noise either way (0.25 and -0.25 read as
  // 0.3 and -0.2), two are exact or right to their last digit.
  for (int i = 1; i <= 5; ++i) {
    const double y = base + v[i] + (v[i] > 0 ? 2 : -7);
    const double value = r.n[k][i];
    if (std::fabs(value) <= 1e-8) continue;
    PutNumberAns(50 * (i - 1), y, AnsAbsFlag != 0 ? std::fabs(value) : value);
  }
  EndAnsLabelPlacement();
  EndPictureAns();
  const TrussBar& bar = t.bars[k];
  TexTextNum2LnAns("\\parbox[b]{50pt}{$S_{", "-", "}$\\\\ \\rule{0pt}{20pt}}", bar.from, bar.to);
  const double s_p = t.q_p * (r.pos[k] + r.neg[k]);
  const double s_min = s_p + t.q_vr * r.neg[k];
  const double s_max = s_p + t.q_vr * r.pos[k];
  TexWriteAns2("& $S_{" + std::to_string(bar.from) + "-" + std::to_string(bar.to) + "}$ & " +
               Str(s_p, 8, 3) + "& " + Str(s_min, 8, 3) + "& " + Str(s_max, 8, 3) + " ");
}

void DrawTrussFigure(const InfluenceTruss& t) {
  BeginPicture(110, 80, -8, -22);
  SetLineWidth(1);
  PutBox("fermabaze", 0, 0);
  SetLineWidth(8);
  for (int k = 10; k <= 17; ++k) DrawBarBetweenHinges(t.bars[k].from, t.bars[k].to);
  TexWriteLn("%%%%");
  EndPicture();
}

}  // namespace

InfluenceTruss InfluenceTrussFromParams(const ParamArray& p) {
  InfluenceTruss t;
  for (int k = 1; k <= 4; ++k) {
    t.bars[k] = {k, k + 1};
    t.bars[k + 4] = {k + 5, k + 6};
  }
  t.bars[9] = {3, 8};
  for (int i = 0; i < 4; ++i) {
    const TrussBar& w = kWebRows[p[1] - 1][i];
    t.bars[10 + i] = w;
    t.bars[17 - i] = {6 - w.from, 16 - w.to};
  }
  t.bars[18] = {1, 11};
  t.bars[19] = {1, 12};
  t.bars[20] = {5, 13};
  t.search_start = p[2] + 3;
  t.q_p = p[3] + 2;
  t.q_vr = p[4] + 12;
  t.upper_loaded = p[5] == 2;
  return t;
}

TrussInfluenceLines SolveTrussInfluenceLines(const InfluenceTruss& t) {
  TrussInfluenceLines r;
  SetTrussPoints();
  ClearLinearSystem(kBars);
  for (int i = 1; i <= kBars; ++i) {
    const int s = t.bars[i].from, e = t.bars[i].to;
    const double dx = PointX[e] - PointX[s], dy = PointY[e] - PointY[s];
    const double len = Hypot(dx, dy);
    SolverMatrix[2 * s - 1][i] = dx / len;
    SolverMatrix[2 * s][i] = dy / len;
    // The links end at fixed points, which have no equations.
    if (i <= kTrussBars) {
      SolverMatrix[2 * e - 1][i] = -dx / len;
      SolverMatrix[2 * e][i] = -dy / len;
    }
  }
  for (int j = 1; j <= 5; ++j) SolverRhs[2 * (t.upper_loaded ? j + 5 : j)][j] = 1;
  if (TrySolveLinearSystem(kBars, 5) != SolveStatus::kSolved) return r;
  r.solved = true;
  for (int i = 1; i <= kBars; ++i) {
    for (int j = 1; j <= 5; ++j) r.n[i][j] = ZeroIfTiny(SolverRhs[i][j]);
  }
  for (int k = 1; k <= kTrussBars; ++k) SplitAreas(r.n[k], r.pos[k], r.neg[k]);
  ChooseInfluenceBars(r, t.search_start);
  return r;
}

void MechMat25Head() {
  OpenAnswerTable2(16);
  // Forces in kN; the bar's name stands before its three forces.
  TexWriteAns2(
      "\\No\\ru & \\mc{Стержень} & \\mc{$ S_{p}$, кН}&\\mc{$ S_{min}$, кН}&\\mc{$S_{max}$, кН}& "
      "\\mc{Стержень} &\\mc{$ S_{p}$, кН}&\\mc{$ S_{min}$, кН}&\\mc{$S_{max}$, кН}" +
      std::string(NamedAssignmentsMode ? "& \\mc{Студент}" : "") + " \\\\\\hline");
  TrussSupportB = 1;
  TrussSupportA = 5;
  SetTrussPoints();
  DefineTrussBaseBox();
  VariantBoxWidth = 204;
  DimScale = 14;
  TrussDimNode = 3;
  TexWrite(
      "Найти максимальное и минимальное усилие в указанных стержнях фермы от  действия "
      "постоянной $q_p$ и временной $q_{vr}$  нагрузки, равномерно распределенной по нижнему "
      "или верхнему поясу. Растягивающие усилия положительны. Дано: $a=1$~м, $h=1$~м. \\\\ "
      "\\noindent");
}

void MechMat25Variant() {
  WriteTrussInfluenceVariant(InfluenceTrussFromParams(CurrentParamArray()));
}

void WriteTrussInfluenceVariant(const InfluenceTruss& t) {
  TexWrite("\\par ");
  FramePictureHeight = 80;
  // The row carries the printed number, as the first answer file and the
  // statement do.
  TexWriteAns2(std::to_string(PrintedVariantNo()));
  const TrussInfluenceLines r = SolveTrussInfluenceLines(t);
  const bool named = r.solved && r.first != 0 && r.second != 0;
  TexTextNumAns("\\noindent\\fbox{\\parbox{300pt}{{\\bf ",
                ".} \\hfill{\\scriptsize " + StudentNameTeX() + "} \\\\[3pt] ", PrintedVariantNo());
  if (named) {
    WriteBarAnswer(t, r, r.first);
    TexWriteAns("\\vskip4mm ");
    WriteBarAnswer(t, r, r.second);
  } else {
    TexWriteAns(" --- ");
    for (int i = 0; i < 8; ++i) TexWriteAns2("&  ---  ");
  }
  TexWriteLnAns2("");
  TexWriteAns("}}\\\\ ");
  if (NamedAssignmentsMode) TexWriteAns2("&" + StudentNameTeX());

  DrawTrussFigure(t);
  TexTextNum2Ln("\\\\ $q_{vr}=", "$~кН/м, $q_{p}=", "$~кН/м. \\\\ ", t.q_vr, t.q_p);
  TexWrite(t.upper_loaded ? "Груз поверху:" : "Груз понизу:");
  if (!named) {
    // No bar of this truss carries the load: the variant says so and the run goes on.
    TexWrite("*************");
    return;
  }
  const TrussBar& a = t.bars[r.first];
  const TrussBar& b = t.bars[r.second];
  TexTextNum2Ln(" $S_{", "-", "}$, ", a.from, a.to);
  TexTextNum2Ln(" $S_{", "-", "}$.", b.from, b.to);
}
