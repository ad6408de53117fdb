// Statically indeterminate truss by the force method ("Механика материалов"
// tab, problems 8 and 24: kind 1 one redundant support, kind 2 also an
// additional diagonal).
#include "problems/mechmat/indeterminate_truss.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "figures/trusseq.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kPanels = 3;
constexpr int kMembers = 13;
constexpr double kGap = 1.5;  // lines stop short of the node circles
constexpr double kQLetterWidth = 11;  // Q with its arrow accent, small size, picture units

double Rad(double degrees) { return degrees * std::numbers::pi / 180; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

double X(int i) { return DimScale * TrussNodeX[i]; }
double Y(int i) { return DimScale * TrussNodeY[i]; }

// The diagonal of panel i: the truss's own (k = 1) or the one crossing it
// (k = 0). Returns its end nodes.
std::array<int, 2> DrawTrussPanelDiagonal(int i, int k) {
  if (TrussDiagBits[i] == k) {
    DrawLineTrimmedBoth(X(i), 10, X(i + 1), Y(i + 1) + 10, kGap);
    return {i, i + 5};
  }
  DrawLineTrimmedBoth(X(i), Y(i) + 10, X(i + 1), 10, kGap);
  return {i + 4, i + 1};
}

void SetKitState(const IndeterminateTruss& t) {
  TrussSupportA = TrussSupportB = TrussLoadNodeP = TrussLoadNodeP2 = 1;
  ClearPoints(10);
  TrussSign = t.sign;
  TrussBeta = static_cast<std::uint8_t>(t.beta);
  TrussQStyle = static_cast<std::uint8_t>(t.q_style);
  TrussQAngle = Rad(t.beta);
  TrussHeightBase = t.height_base;
  TrussHeightStep = t.height_step;
  TrussSupportB = static_cast<std::uint8_t>(t.node_a);
  TrussSupportA = static_cast<std::uint8_t>(t.node_b);
  TrussFAngle = t.f_angle;
  TrussQ = t.q;
  TrussSectionPanel = static_cast<std::uint8_t>(t.section_panel);
  for (int i = 1; i <= 4; ++i) {
    TrussNodeY[i] = static_cast<std::int32_t>(Round(t.height_base + t.height_step * t.d[i]));
    TrussNodeHeight[i] = t.height_base + t.height_step * t.d[i];
    TrussDiagBits[i] = static_cast<std::uint8_t>(t.d[i]);
  }
  // The load search compares the last node column with a fifth one: it holds
  // 0, as in a fresh program, so that an earlier truss problem of the session
  // cannot move Q.
  TrussNodeY[5] = 0;
  VariantBits(t.layout);
  for (int i = 1; i <= kPanels; ++i) TrussPanelWidth[i] = TrussPanelTable[t.layout][i];
  for (int i = 1; i <= 4; ++i) {
    PointX[i] = PointX[i + 4] = TrussNodeX[i];
    PointY[i] = 0;
    PointY[i + 4] = TrussNodeHeight[i];
  }
}

void PutSupportLabel(Txt label, int node) {
  const double x = X(node);
  if (node == 1) {
    PutLabel(label, x - 9, 7);
  } else if (node == 4) {
    PutLabel(label, x + 3, 7);
  } else {
    PutLabel(label, x + 7, 3);
  }
}

// The figure; returns the ends of the additional diagonal (kind 2).
std::array<int, 2> DrawTrussFigure(int kind, const IndeterminateTruss& t) {
  FramePictureHeight = 97;
  TexWrite("\\par ");
  BeginPicture(110, 97, -8, -17);
  PutBox(std::string("basefrm") + static_cast<char>(64 + t.layout), 0, 0);
  // An inclined Q is drawn at the beta the data line prints, its arc as wide.
  if (TrussQStyle == 1) {
    DrawTrussLoadBetaStated(5, 78, 23, true);  // the picture's top is 80
  } else {
    DrawTrussLoadBeta(5, TrussQStyle, true);
  }
  // Q off its node to the right, its letter beyond the arrow; a Q found
  // otherwise points along the chord, left of its node.
  const bool rightward = TrussLoadNodeQ != 0;
  if (!rightward) DrawTrussLoadQHorizontal(4, true);
  if (kind == 1) {
    DrawTrussLoadP2();
  } else {
    DrawTrussLoadP(2);
  }
  DrawCircle(X(TrussLoadNodeP), 10, 3);
  DrawCircle(X(TrussLoadNodeP2), 10, 3);
  if (kind == 1) DrawTrussSupports(1);
  // At the last column the dimension's line stood across Q's arrow.
  if (rightward) {
    DrawTrussDimensions(X(TrussLoadNodeQ), X(TrussLoadNodeQ) + 23 + kQLetterWidth);
  } else {
    DrawTrussDimensions();
  }
  PutTrussSupports(kind);
  PutSupportLabel("$B$", TrussSupportA);
  PutSupportLabel("$A$", TrussSupportB);
  if (kind == 1) PutLabel("$C$", X(TrussLoadNodeF) + 5, 3);
  SetLineWidth(5);
  std::array<int, 2> extra{};
  for (int i = 1; i <= kPanels; ++i) {
    DrawLineTrimmedBoth(X(i), 10, X(i), Y(i) + 10, kGap);
    DrawTrussPanelDiagonal(i, 1);
    if (kind == 2 && i == t.extra_panel) {
      SetLineWidth(10);
      TexWrite("\\Blue{");
      extra = DrawTrussPanelDiagonal(i, 0);
      TexWrite("}");
      SetLineWidth(5);
    }
    DrawLineTrimmedBoth(X(i), Y(i) + 10, X(i + 1), Y(i + 1) + 10, kGap);
  }
  for (int i = 1; i <= 4; ++i) {
    DrawLineTrimmedBoth(X(i), 10, X(i), Y(i) + 10, kGap);
    DrawCircle(X(i), Y(i) + 10, 3);
  }
  // Q's letter last: at a fixed offset it came within a hair of beta's
  // letter or of a height's number below it. Over the picture's top (80)
  // it may rise into the strip right of the problem's heading.
  PutTrussQLabelBesideArrow(92, {-8, 80, 80, 100});
  EndPicture();
  return extra;
}

void WriteDataBox(const IndeterminateTruss& t) {
  TexWriteLn("\\hfill\\parbox[b]{60pt}{\\small");
  TexTextNum2Ln("$P=", "$~кН,\\\\ $Q=", "$", t.p, std::abs(TrussQ));
  if (TrussQStyle == 1) {
    TexWrite("кН,\\\\ $\\beta=" + Str(TrussBeta, 2) + "^\\circ$.}");
  } else {
    TexWrite("кН.}");
  }
}

// Solves the kit's system for the loads of LoadedNodes[1..loaded] into out.
bool SolveLoadCase(std::uint8_t loaded, std::array<double, 17>& out) {
  if (TryBuildTrussEquations(kPanels, loaded) != SolveStatus::kSolved) return false;
  for (int m = 1; m <= 16; ++m) out[m] = SolverRhs[m][1];
  return true;
}

double SumOver(const std::array<double, 17>& a, const std::array<double, 17>& b,
               const std::array<double, 17>& len) {
  double s = 0;
  for (int m = 1; m <= kMembers; ++m) s += a[m] * b[m] * len[m];
  return s;
}

TrussForceMethod SolveForceMethod(int kind, const IndeterminateTruss& t,
                                  const std::array<int, 2>& extra) {
  TrussForceMethod r;
  LoadedNodes[1] = static_cast<std::uint8_t>(TrussLoadNodeQ + 4);
  LoadedNodes[2] = TrussLoadNodeP;
  NodeLoad[TrussLoadNodeQ + 4] = {TrussQApplied * std::cos(TrussQAngle),
                                  TrussQApplied * std::sin(TrussQAngle)};
  NodeLoad[TrussLoadNodeP] = {0, static_cast<double>(-t.p)};
  if (kind == 2) {
    LoadedNodes[3] = TrussLoadNodeP2;
    NodeLoad[TrussLoadNodeP2] = {0, static_cast<double>(-t.p)};
  }
  if (!SolveLoadCase(kind == 1 ? 2 : 3, r.np)) return r;
  for (int m = 1; m <= 16; ++m) r.length[m] = TrussBarLength[m];
  SolverRhsSaved = SolverRhs;

  if (kind == 1) {
    LoadedNodes[1] = TrussLoadNodeF;
    NodeLoad[TrussLoadNodeF] = {0, 1};
    if (!SolveLoadCase(1, r.n1)) return r;
    r.d11 = SumOver(r.n1, r.n1, r.length);
    r.d1p = SumOver(r.n1, r.np, r.length);
    r.x1 = -r.d1p / r.d11;
    for (int u = 14; u <= 16; ++u) r.reaction[u] = r.np[u] + r.x1 * r.n1[u];
    r.solved = true;
    return r;
  }

  LoadedNodes[1] = TrussSupportA;
  NodeLoad[TrussSupportA] = {1, 0};
  if (!SolveLoadCase(1, r.n1)) return r;
  SolverRhsSaved2 = SolverRhs;
  // A unit tension in the additional diagonal: a pair of forces along it,
  // pulling its ends together.
  const int e1 = extra[0], e2 = extra[1];
  r.extra_from = e1, r.extra_to = e2;
  r.extra_length = Distance(e1, e2);
  const double c = (PointX[e2] - PointX[e1]) / r.extra_length;
  const double s = (PointY[e2] - PointY[e1]) / r.extra_length;
  NodeLoad[e1] = {c, s};
  NodeLoad[e2] = {-c, -s};
  LoadedNodes[1] = static_cast<std::uint8_t>(e1);
  LoadedNodes[2] = static_cast<std::uint8_t>(e2);
  if (!SolveLoadCase(2, r.n2)) return r;
  r.d11 = SumOver(r.n1, r.n1, r.length);
  r.d12 = SumOver(r.n1, r.n2, r.length);
  r.d22 = r.extra_length + SumOver(r.n2, r.n2, r.length);
  r.d1p = SumOver(r.n1, r.np, r.length);
  r.d2p = SumOver(r.n2, r.np, r.length);
  r.x2 = (r.d11 * r.d2p - r.d12 * r.d1p) / (r.d12 * r.d12 - r.d11 * r.d22);
  r.x1 = -(r.d1p + r.d12 * r.x2) / r.d11;
  for (int u = 14; u <= 16; ++u) r.reaction[u] = r.np[u] + r.x1 * r.n1[u] + r.x2 * r.n2[u];
  r.solved = true;
  return r;
}

std::string Cell(double v, int width) { return "&" + Str(ZeroIfTiny(v), width, 3); }

std::string MemberRow(const std::array<double, 17>& n, int width) {
  std::string row;
  for (int m = 1; m <= kMembers; ++m) row += Cell(n[m], width);
  return row;
}

void WriteAnswers(int kind, const TrussForceMethod& r) {
  TexTextNumAns("", "", PrintedVariantNo());
  TexWriteAns2(Str(PrintedVariantNo(), 2));
  if (!r.solved) {
    // The truss is a mechanism: the variant says so and the run goes on.
    TexWrite("*************");
    for (int i = 0; i < (kind == 1 ? 6 : 10); ++i) TexWriteAns("&  ---  ");
    TexWriteLnAns("");
    for (int m = 1; m <= kMembers; ++m) TexWriteAns2("&  ---  ");
    TexWriteLnAns2("");
    return;
  }
  if (kind == 1) {
    TexWriteAns2(MemberRow(r.np, 9));
    TexWriteLnAns2("\\\\[-3pt]");
    TexWriteLnAns2(MemberRow(r.n1, 6));
    std::string row = Cell(r.d11, 6) + Cell(r.d1p, 6);
    for (int u = 14; u <= 16; ++u) row += Cell(r.reaction[u], 6);
    TexWriteLnAns(row + Cell(r.x1, 6));
    return;
  }
  TexWriteAns2(MemberRow(r.np, 6));
  TexWriteLnAns2("\\\\[-3pt]");
  TexWriteAns2(MemberRow(r.n1, 6));
  TexWriteLnAns2("\\\\[-3pt]");
  TexWriteAns2(MemberRow(r.n2, 6));
  TexWriteLnAns2(" ");
  std::string row;
  for (double v : {r.d11, r.d12, r.d22, r.d1p, r.d2p, r.x1, r.x2}) row += Cell(v, 6);
  for (int u = 14; u <= 16; ++u) row += Cell(r.reaction[u], 6);
  TexWriteLnAns(row);
}

}  // namespace

IndeterminateTruss IndeterminateTrussFromParams(const ParamArray& p, int level) {
  IndeterminateTruss t;
  t.height_row = (p[2] - 1) / 3 + 1;
  t.extra_panel = p[1] <= 9 ? 1 : p[1] <= 15 ? 2 : 3;
  t.sign = p[1] % 2 == 0 ? 1 : -1;
  t.p2_mod6 = p[2] % 6;
  if (level == 2) {
    t.beta = 15 * (t.p2_mod6 / 2 + 1);
    t.q_style = 1;
  }
  t.height_base = TrussHeightBases[t.height_row];
  t.height_step = TrussHeightSteps[t.height_row];
  t.node_a = TrussSupportANodes[p[6]];
  t.node_b = TrussSupportBNodes[p[6]];
  t.f_angle = Rad(5 * p[5] + 30);
  t.p = p[5] + 4;
  t.q = (p[4] + 2) * t.sign;
  t.section_panel = p[5] == 1 || p[5] == 9 ? 1 : 2;
  BinaryDigits5 bits;
  ToBinaryDigits5(static_cast<std::uint8_t>(p[3]), bits);
  for (int i = 1; i <= 4; ++i) t.d[i] = bits[i];
  t.layout = p[7];
  return t;
}

void MechMat08Head(int kind) {
  VariantBoxWidth = 204;
  TrussNumberPanels = 1;
  DimScale = 14;
  TrussDimNode = 3;
  for (int n = 1; n <= 5; ++n) DefineFrameBase(n);
  TexWriteAns("\\tabcolsep=1pt");
  TexWriteAns2("\\scriptsize ");
  OpenAnswerTable(12);
  TexWriteLnAns2(
      "\\vfill\\eject В первой строке --- усилия от действия основной нагрузки, во второй --- ");
  if (kind == 1) {
    TexWriteLnAns2("от единичной  вертикальной силы в опоре $C$. \\vskip2mm");
    TexWrite(
        "Найти реакции опор фермы. Реакции положительны, если направлены вправо или вверх; "
        "растягивающие усилия положительны. Жесткость $EA$ всех стержней одинакова. Лишнее "
        "неизвестное $X_1=Y_C$ (вертикальная реакция опоры $C$); $\\delta_{11}$ и "
        "$\\Delta_{1P}$ в ответах даны при $EA=1$~кН. Реакции и усилия в ответах даны в кН.\\\\ \\noindent");
  } else {
    TexWriteLnAns2(
        " от единичной  горизонтальной силы  в опоре $B$, в третьей --- от единичных сил в "
        "дополнительном раскосе. \\vskip2mm");
    TexWrite(
        "Найти реакции опор фермы и усилие $S$ в дополнительном раскосе, выделенном утолщенной "
        "линией. Реакции положительны, если направлены вправо или вверх; растягивающие усилия "
        "положительны. Жесткость $EA$ всех стержней одинакова. Реакции и усилия в ответах даны в "
        "кН.\\\\ \\noindent");
  }
  OpenAnswerTable2(17);
  TexWriteLnAns2(
      "\\No &$U_1$&$U_2$&$U_3$&$ V_1 $&$V_2$&$V_3$&$V_4$&$O_1$&$O_2$&$O_3$&$D_1$&$D_2$&$D_3$"
      "\\\\\\hline ");
  if (kind == 1) {
    TexWriteLnAns("\\No &$\\delta_{11}$&$\\Delta_{1P}$&$ X_A $&$Y_A$&$Y_B$&$Y_C$\\\\\\hline ");
  } else {
    TexWriteLnAns(
        "\\No &$\\delta_{11}$&$\\delta_{12}$&$ \\delta_{22}$&$\\Delta_{1p}$&$\\Delta_{2p}$&$X_B$& "
        "$S$ "
        "&$X_A $&$Y_A$&$Y_B$\\\\\\hline ");
  }
}

void MechMat08Variant(int kind) {
  const IndeterminateTruss t = IndeterminateTrussFromParams(CurrentParamArray(), Level);
  VariantParam2 = static_cast<byte>(t.p2_mod6);
  WriteIndeterminateTrussVariant(kind, t);
}

TrussForceMethod WriteIndeterminateTrussVariant(int kind, const IndeterminateTruss& t) {
  SetKitState(t);
  const std::array<int, 2> extra = DrawTrussFigure(kind, t);
  WriteDataBox(t);
  const TrussForceMethod r = SolveForceMethod(kind, t, extra);
  WriteAnswers(kind, r);
  return r;
}
