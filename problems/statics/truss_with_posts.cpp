// Truss with verticals ("Статика" tab, problem 5).
#include "problems/statics/truss_with_posts.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/trusseq.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kScale = 14;  // picture units per metre
constexpr double kChordY = 10;  // height of the lower chord in the picture

// Supports by m = P2 mod 6: the fixed hinge (A of the answers) and the
// movable one (B).
constexpr int kFixedNode[6] = {1, 1, 5, 2, 5, 4};
constexpr int kMovableNode[6] = {4, 5, 1, 5, 2, 1};

double Rad(int degrees) { return degrees * std::numbers::pi / 180; }

double LowerX(int i) { return kScale * TrussNodeX[i]; }
double UpperY(int i) { return kScale * TrussNodeY[i] + kChordY; }

// The place of the upper chord's number of panel s (its digit's point):
// over the chord's middle, or, with Q loaded at the panel's first node (its
// arrow, arc and letter over the chord), the first place along the chord,
// over or under it, clear of them, of the diagonal's number at (x2, y2) and
// of the panel's members.
std::pair<double, double> ChordNumberPlace(int s, double x2, double y2) {
  const double xm = kScale * (TrussNodeX[s] + TrussNodeX[s + 1]) / 2;
  const double chordMid = kScale * (TrussNodeY[s] + TrussNodeY[s + 1]) / 2;
  if (TrussLoadNodeQ != s) return {xm, chordMid + 12};
  LabelPlaces places;
  const double x = LowerX(s), y = UpperY(s), b = TrussQAngle, rise = 21 * std::tan(b);
  places.AddSegment(x, y, x + 21, y + rise);  // Q's arrow
  places.AddBox(x, y, x + 13, y + 12 * std::sin(b) + 2);  // its beta arc
  const double letter = b < 0.35 ? rise + 1 : rise - 12;  // as the kit puts "\vec Q"
  places.AddBox(x + 22.5, y + letter - 0.5, x + 31, y + letter + 8);
  places.AddBox(x2 - 0.5, y2 - 0.5, x2 + 4.5, y2 + 5);  // the diagonal's number
  const double x1 = LowerX(s + 1), y1 = UpperY(s + 1);
  places.AddSegment(x, kChordY, x, y);
  places.AddSegment(x1, kChordY, x1, y1);
  if (TrussDiagBits[s] == 1) {
    places.AddSegment(x, kChordY, x1, y1);
  } else {
    places.AddSegment(x, y, x1, kChordY);
  }
  std::vector<LabelPlace> candidates;
  for (const double t : {0.5, 0.65, 0.35, 0.8, 0.2}) {
    const double cx = x + (x1 - x) * t, cy = y + (y1 - y) * t;
    for (const double off : {4.5, -4.5}) candidates.push_back({cx, cy + off});
  }
  places.AddSegment(x, y, x1, y1);  // the chord itself
  const LabelPlace p = places.Place(candidates, 2.3, 2.8);
  return {p.x - 2, p.y - 2.3};
}

void PutMemberLabels(int s) {
  const double xm = kScale * (TrussNodeX[s] + TrussNodeX[s + 1]) / 2;
  TexWrite("\\Green{");
  const double x2 = TrussDiagBits[s] == 1 ? xm - 2 : xm;
  const double y2 = TrussDiagBits[s] == 1 ? kScale * TrussNodeY[s + 1] / 2 + 12
                                          : kScale * TrussNodeY[s] / 2 + 11;
  const auto [x1, y1] = ChordNumberPlace(s, x2, y2);
  PutNumber(x1, y1, 1);
  PutNumber(x2, y2, 2);
  PutNumber(xm, 11, 3);
  PutNumber(LowerX(s + 1) + 1, kScale * TrussNodeY[s + 1] / 2 + 8, 4);
  PutNumber(LowerX(s + 2) + 1, kScale * TrussNodeY[s + 2] / 2 + 8, 5);
  TexWrite("}");
}

// A and B of the answers beside their supports, clear of the loads under
// the chord and of the panel widths.
void PutSupportLetters() {
  LabelPlaces places;
  AddTrussLoadObstacles(places);
  places.AddSegment(0, kChordY, LowerX(5), kChordY);
  places.AddBox(-10, -21, LowerX(5) + 10, -10.5);
  PutTrussSupportLetters(places, 8);
}

void DrawVertical(int i) { DrawLineTrimmedBoth(LowerX(i), kChordY, LowerX(i), UpperY(i), 1.5); }

void DrawMembers() {
  for (int i = 1; i <= 4; ++i) {
    DrawVertical(i);
    if (TrussDiagBits[i] == 1) {
      DrawLineTrimmedBoth(LowerX(i), kChordY, LowerX(i + 1), UpperY(i + 1), 1.5);
    } else {
      DrawLineTrimmedBoth(LowerX(i), UpperY(i), LowerX(i + 1), kChordY, 1.5);
    }
    DrawLineTrimmedBoth(LowerX(i), UpperY(i), LowerX(i + 1), UpperY(i + 1), 1.5);
  }
  for (int i = 1; i <= 5; ++i) {
    DrawVertical(i);
    DrawCircle(LowerX(i), UpperY(i), 3);
  }
}

}  // namespace

void Statics05Head() {
  VariantBoxWidth = 204;
  TrussNumberPanels = 1;
  DimScale = kScale;
  TrussDimNode = 4;
  for (int g = 1; g <= 3; ++g) DefineTrussBase(g);
  // Eight cells of up to "-246.425" fit the text width only with 1pt padding.
  TexWriteAns("\\tabcolsep=1pt");
  OpenAnswerTable(9);
  TexWriteLnAns(" &$X_A$&$Y_A$&$R_B$&$ S_1 $&$S_2$&$S_3$&$S_4$&$S_5$\\\\\\hline ");
  // The key's columns by name: S_k is the force in the member numbered k.
  TexWrite(
      std::string("Найти реакции опор ($X_A$, $Y_A$, $R_B$) и усилия $S_1$,~\\dots,~$S_5$ в "
                  "стержнях 1--5 плоской фермы (в кН). Размеры даны в метрах. ") +
      kReactionSigns + " " + kBarSigns);
  CiteTextbookA(37);
}

void Statics05Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6;
  const int g = p1 / 11 + 1;
  const int sigma = p1 % 2 == 0 ? 1 : -1;
  const int h = static_cast<int>(Trunc(p2 / 3.1)) + 1;
  const int m = p2 % 6;
  const int beta = 15 * (m / 2 + 1);
  VariantParam2 = static_cast<byte>(m);
  BinaryDigits5 d;
  ToBinaryDigits5(static_cast<std::uint8_t>(p3), d);
  const int q = 10 * p4 + 20;
  const int alpha = 5 * p5 + 30;
  int p = 10 * p5 + 40;
  if (p > 99) p -= 90;
  const int s = p5 == 1 || p5 == 9 ? 1 : 2;
  const int f = 10 * p6 + p1;

  TrussSign = sigma;
  TrussQ = sigma * q;
  TrussQAngle = Rad(beta);
  TrussFAngle = Rad(alpha);
  TrussBeta = static_cast<std::uint8_t>(beta);
  TrussSupportB = static_cast<std::uint8_t>(kFixedNode[m]);
  TrussSupportA = static_cast<std::uint8_t>(kMovableNode[m]);
  TrussHeightBase = TrussHeightBases[h];
  TrussHeightStep = TrussHeightSteps[h];
  for (int i = 1; i <= 5; ++i) {
    TrussNodeY[i] = static_cast<std::int32_t>(Round(TrussHeightBase + TrussHeightStep * d[i]));
    TrussNodeHeight[i] = TrussNodeY[i];
  }
  for (int i = 1; i <= 4; ++i) TrussDiagBits[i] = static_cast<std::uint8_t>(d[i]);
  VariantBits(g);
  FramePictureHeight = 94;

  TexWrite("\\par ");
  BeginPicture(110, FramePictureHeight, -8, 0);
  PutBox(std::string("baseferm") + static_cast<char>(64 + g), 0, 0);
  TrussQStyle = 1;
  DrawTrussLoadBetaStated(5);
  const bool horizontalQ = TrussLoadNodeQ == 0;
  if (horizontalQ) DrawTrussLoadQHorizontal(5);
  DrawTrussLoadP(1);
  DrawTrussLoadFStated();
  DrawTrussDimensions();
  PutMemberLabels(s);
  PutTrussSupports(1);
  PutSupportLetters();
  DrawMembers();
  SetLineWidth(3);
  EndPicture();

  TexWriteLn("\\vskip9mm\\parbox[b]{200pt}{\\small");
  TexTextNum2Ln("\\hskip5mm  $P=", "$~кН, $Q=", "$~кН,", p, std::abs(TrussQ));
  if (horizontalQ) {
    TexWrite("\\\\ \\rule{4mm}{0mm} $F=" + Str(f, 1) + "$~кН,  $\\alpha=" + Str(alpha, 2) +
             "^\\circ$.}");
  } else {
    TexWrite(" $F=" + Str(f, 2) + "$~кН,\\\\ \\rule{4mm}{0mm} $\\alpha=" + Str(alpha, 2) +
             "^\\circ$,  $\\beta=" + Str(beta, 2) + "^\\circ$.}");
  }

  LoadedNodes[1] = static_cast<std::uint8_t>(TrussLoadNodeQ + 5);
  LoadedNodes[2] = TrussLoadNodeP;
  LoadedNodes[3] = TrussLoadNodeP2;
  LoadedNodes[4] = TrussLoadNodeF;
  NodeLoad[LoadedNodes[1]] = {TrussQApplied * std::cos(TrussQAngle),
                              TrussQApplied * std::sin(TrussQAngle)};
  NodeLoad[TrussLoadNodeP] = {0, static_cast<double>(-p)};
  NodeLoad[TrussLoadNodeP2] = {0, static_cast<double>(-p)};
  NodeLoad[TrussLoadNodeF] = {f * std::cos(TrussFAngle), -f * std::sin(TrussFAngle)};
  for (int i = 1; i <= 4; ++i) TrussPanelWidth[i] = TrussPanelTable[g][i];
  BuildTrussEquations(4, 4);

  auto value = [](int k) { return Str(ZeroIfTiny(SolverRhs[k][1]), 8, 3); };
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2) + "&";
  for (int k : {18, 19, 20}) row += value(k) + "&";
  row += value(s + 9) + "&" + value(s + 13) + "&" + value(s) + "&" + value(s + 5) + "&" +
         value(s + 6);
  TexWriteAns(row);
}
