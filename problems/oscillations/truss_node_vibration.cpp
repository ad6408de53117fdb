// Vibration of a mass in a node of a five-bar truss ("Колебания" tab,
// problem 8; "Логика и вероятность" tab, problem 13 with a probability layer).
#include "problems/oscillations/truss_node_vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusseq.h"
#include "figures/trussstate.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
const double kRoot3 = std::sqrt(3.0);

struct Node {
  double x, y;
};

// Nodes 2, 3 and 4 of each layout; node 1 is the origin.
const Node kLayouts[6][3] = {
    {{1, 0}, {1, 1}, {2, 1}}, {{2, 0}, {1, kRoot3}, {2, 2 * kRoot3}},
    {{1, 0}, {0, 1}, {1, 1}}, {{4, 0}, {1, kRoot3}, {2, 2 * kRoot3}},
    {{2, 0}, {1, 1}, {2, 2}}, {{1, 0}, {0.5, kRoot3 / 2}, {1.5, kRoot3 / 2}},
};

// The dimension line under the lower chord clears the supports at node 1.
constexpr double kBelowChord = -12;

bool ProbabilityTab() { return ActiveTab == 9; }

// The printed bound, read back as the student reads it.
double Printed(double v, int decimals) { return std::stod(Str(v, 7, decimals)); }

void DrawSupports(int p2, int p3) {
  if (p3 == 1) {
    PutFixedHingeAtPoint(1);
    PutBoxAtPoint(4, p2 == 1 ? "uphingmobil" : "righthingmobil");
  } else {
    PutUpHingeAtPoint(4);
    PutBoxAtPoint(1, p2 == 1 ? "hingmobil" : "lefthingmobil");
  }
}

// Vertical dimensions stand right of node 4, past a roller that points there.
double VerticalDimensionX(bool rollerRightOf4) { return PointX[4] + (rollerRightOf4 ? 18 : 12); }

void DrawDimensionsAndAngles(int p1, bool rollerRightOf4) {
  const double xDim = VerticalDimensionX(rollerRightOf4);
  DrawHorizontalDimensionLabeled("$l$", PointX[1], PointX[2], kBelowChord);
  switch (p1) {
    case 1:
      DrawHorizontalDimensionLabeled("$l$", PointX[3], PointX[4], PointY[4] + 12);
      DrawVerticalDimensionLabeled("$l$", xDim, PointY[2], PointY[3]);
      break;
    case 2:
      DrawVerticalDimensionLabeled("$l\\sqrt{3}/2$", xDim, PointY[2], PointY[3]);
      break;
    case 3:
      DrawVerticalDimensionLabeled("$l$", xDim, PointY[2], PointY[3]);
      break;
    case 5:
      DrawVerticalDimensionLabeled("$l/2$", xDim, PointY[2], PointY[3]);
      DrawVerticalDimensionLabeled("$l/2$", xDim, PointY[3], PointY[4]);
      break;
    case 6:
      DrawHorizontalDimensionLabeled("$l/2$", PointX[2], PointX[4], kBelowChord);
      break;
    default:
      break;
  }
  if (p1 == 2 || p1 == 4 || p1 == 6) {
    // The label's ink, 11 wide, keeps its lower left corner 10.1 from the
    // node, clear of the arc (radius 8) by more than a letter's clearance,
    // and 3 off the slanting side; a letter's offset from the middle of the
    // arc left that corner on the arc.
    DrawArc(0, PointX[1], PointY[1], 0, kPi / 3, 8);
    PutScriptText("$60^\\circ$", PointX[1] + 9, PointY[1] + 3.5);
  }
  if (p1 == 4) {
    // Both labels sit clear of the bars that close on the narrow angles.
    DrawArc(0, PointX[4], PointY[4], 4 * kPi / 3, 5 * kPi / 3, 8);
    PutScriptText("$60^\\circ$", PointX[4] - 5, PointY[4] - 18);
    DrawArcWithText(0, "$30^\\circ$", 3, PointX[2], PointY[2], 5 * kPi / 6, kPi, 12);
  }
  if (p1 == 6) {
    DrawArc(0, PointX[2], PointY[2], kPi / 3, 2 * kPi / 3, 9);
    PutScriptText("$60^\\circ$", PointX[2] - 4.5, PointY[2] + 12);
  }
}

void DrawTruss(int p1, int p2, int p3, int p4) {
  TexWrite("\\par");
  // Over node 4 stand the dimension l of layout 1 (its letter to 21 above
  // the node) and a hinge hanging from above (its hatching to 11): the
  // picture's height holds them under the text above (a ticket's statement).
  double top = 60;
  if (p1 == 1) top = std::max(top, PointY[4] + 21);
  if (p3 != 1 || p2 == 1) top = std::max(top, PointY[4] + 11);
  BeginPicture(100, top + 10, -30, -10);
  DrawJoint(2);
  DrawJoint(3);
  SetLineWidth(5);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(2, 3);
  DrawBarBetweenHinges(3, 4);
  DrawBarBetweenHinges(1, 3);
  DrawBarBetweenHinges(2, 4);
  SetLineWidth(2);
  DrawSupports(p2, p3);
  DrawDimensionsAndAngles(p1, p3 == 1 && p2 == 2);
  const int k = p4 + 1;
  TexWrite("{\\thicklines\\Orange{");
  DrawCircle(PointX[k], PointY[k], 4);
  TexWriteLn("}}");
  if (p4 == 1) {
    // Where a vertical dimension's tick stands just right of node 2 (node 4
    // above it), m goes down into the corner under the chord, clear of the
    // tick and above the dimension line under the chord.
    const bool verticalDimension = p1 == 1 || p1 == 2 || p1 == 3 || p1 == 5;
    const bool tickNear = VerticalDimensionX(p3 == 1 && p2 == 2) - PointX[k] < 14;
    PutBlueLabel("$m$", PointX[k] + 3, PointY[k] - (verticalDimension && tickNear ? 9 : 3));
  } else {
    PutBlueLabel("$m$", PointX[k] - 9, PointY[k] + 3);
  }
  EndPicture();
}

void WriteAnswerRow(const NodeVibration& v) {
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (double x : {v.b11, v.b12, v.b22, v.w1, v.w2}) row += "&" + Str(x, 8, 3);
  if (ProbabilityTab()) {
    for (double x : {v.w2bar, v.dw, v.p}) row += "&" + Str(x, 8, 3);
  }
  TexWriteAns(row);
  TexWriteLnAns2();
}

}  // namespace

void SetTrussNodeLayout(int p1) {
  const Node(&layout)[3] = kLayouts[p1 - 1];
  PointX[1] = 0;
  PointY[1] = 0;
  for (int k = 2; k <= 4; ++k) {
    PointX[k] = layout[k - 2].x;
    PointY[k] = layout[k - 2].y;
  }
}

NodeVibration SolveNodeVibration(int p2, int p3, int p4, int p6, int p7, double ef, double m,
                                 double m2) {
  const int fixed = p3 == 1 ? 1 : 4, roller = p3 == 1 ? 4 : 1, loaded = p4 + 1;
  const int ex = p2 == 1 ? 0 : -1, ey = p2 == 1 ? 1 : 0;
  BuildTrussEquations4(roller, ex, ey, fixed, loaded, 1, 0);
  SolverRhsSaved = SolverRhs;
  BuildTrussEquations4(roller, ex, ey, fixed, loaded, 0, 1);

  NodeVibration v;
  for (int i = 1; i <= 5; ++i) {
    const double nh = SolverRhsSaved[i][1], nv = SolverRhs[i][1];
    const double len = TrussBarLength4[i] / TrussBarLength4[1];
    v.b11 += nh * nh * len;
    v.b22 += nv * nv * len;
    v.b12 += nh * nv * len;
  }
  const double det = v.b11 * v.b22 - v.b12 * v.b12;
  const double s = -v.b11 - v.b22;
  // The square layout's node has equal frequencies: keep rounding from
  // taking the root of a slightly negative number.
  const double d = std::sqrt(std::max(0.0, s * s - 4 * det));
  v.w1 = std::sqrt((-s - d) / 2 / det * ef / m);
  v.w2 = std::sqrt((d - s) / 2 / det * ef / m);
  v.w2bar = std::sqrt((d - s) / 2 / det * ef / m2);
  v.dw = v.w2 - v.w2bar;

  v.wHi = v.w2 - 0.025 * p6;
  v.wLo = v.w2bar + 0.025 * p7;
  if (v.wLo >= v.wHi) {
    // Fixed steps cross when the sweep is narrow (heavy masses): take the
    // same parameters as tenths of the sweep instead.
    v.wHi = v.w2 - v.dw * p6 / 10;
    v.wLo = v.w2bar + v.dw * p7 / 10;
  }
  v.p = (v.wHi - v.wLo) / v.dw;
  // As many decimals as keep the printed bounds apart and inside the sweep,
  // and give from the printed bounds the P of the key: the sweep is often
  // only thousandths wide, so three decimals would not do.
  while (v.decimals < 10) {
    const double lo = Printed(v.wLo, v.decimals), hi = Printed(v.wHi, v.decimals);
    if (v.w2bar < lo && lo < hi && hi < v.w2 &&
        Str((hi - lo) / v.dw, 8, 3) == Str(v.p, 8, 3)) {
      break;
    }
    ++v.decimals;
  }
  return v;
}

void LogicProb13Head() {
  VariantBoxWidth = 172;
  OpenAnswerTable(9);
  if (ProbabilityTab()) {
    TexWriteLnAns(
        R"(\ru &\mc{$b_{11}EF$}&\mc{$b_{12}EF$}&\mc{$b_{22}EF$}&\mc{$\omega_1$}&\mc{$\omega_2$})"
        R"(&\mc{$\bar\omega_2$}&$\Delta\omega$&$P$ \\\hline)");
  } else {
    TexWriteLnAns(
        R"(\ru &\mc{$b_{11}EF$}&\mc{$b_{12}EF$}&\mc{$b_{22}EF$}&\mc{$\omega_1$}&\mc{$\omega_2$})"
        R"( \\\hline)");
  }
  TexWriteLn(
      " В  одном  из  шарниров  плоской   фермы (на рисунке выделен) находится точка с  массой  "
      "$m$.  Стержни  фермы  упругие.");
  TexWriteLn(
      " Жесткость стержней $EF$; $l=1$~м. Ферма расположена в горизонтальной плоскости. "
      "Пренебрегая массой стержней, ");
  if (ProbabilityTab()) {
    // The key takes the higher frequency uniform over the range it sweeps.
    TexWrite(
        " определить вероятность попадания высшей частоты колебаний в указанный интервал при "
        "изменении массы от $m_1$ до $m_2$, считая высшую частоту равномерно распределенной "
        "между ее значениями при $m_1$ и $m_2$. ");
  } else {
    TexWrite("определить частоты собственных малых колебаний  шарнира фермы. ");
  }
  TexWriteLn(
      R"(\vskip2mm {\small Коэффициенты податливости, умноженные на жесткость $EF$, даны в )"
      R"(          м,  частоты --- в  рад/с.  Индекс  1 соответствует горизонтальной единичной )"
      R"(силе (направленной вправо), 2 --- вертикальной (направленной вверх).})");
  CiteTextbookA(343);
}

void LogicProb13Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6, p7 = VariantParam7;
  PictureWidth = 90;
  PictureHeight = 50;
  const bool level1 = Level == 1;
  const int ef = level1 ? 1 : 4 * p2 * p2;
  const int m = level1 ? 1 : p5 * p5;
  const int m2 = m + 1;

  SetTrussNodeLayout(p1);
  FitPointsToPicture(4, 0);
  HingeGap = 1.5;  // the bars stop at the rim of the joint circles
  DrawTruss(p1, p2, p3, p4);

  const NodeVibration v = SolveNodeVibration(p2, p3, p4, p6, p7, ef, m, m2);
  WriteAnswerRow(v);

  if (level1) {
    TexWrite(R"( \vskip4mm\small\hskip6mm $EF=1$~Н,)");
  } else {
    TexTextNumLn(R"( \vskip4mm\small\hskip6mm $EF=)", "$~Н,", ef);
  }
  if (ProbabilityTab()) {
    TexTextNum2Ln(" $m_1=", "$~кг, $m_2=", "$~кг.", m, m2);
    // The unit is text: a Cyrillic letter has no glyph in math mode.
    TexWrite(" $" + Str(v.wLo, 7, v.decimals) + "<\\omega<" + Str(v.wHi, 7, v.decimals) +
             "$~рад/с");
  } else {
    TexTextNumLn(" $m=", "$~кг,", m);
  }
  TexWrite("\\vskip1mm ");
}
