// Truss with verticals ("Статика" tab, problem 5).
#include "problems/statics/truss_with_posts.h"

#include <algorithm>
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

// The members' numbers of panel s, written once the whole truss is drawn:
// each beside its own member (the upper chord over it, the lower chord
// inside the panel, the verticals right of them), at the first place the
// free-place finder gives clear of the figure and nearer that member than
// any other. Set at fixed offsets, those of a low panel (3 by 1 m) were
// squeezed between its chords and its diagonal.
void PutMemberLabels(int s) {
  LabelPlaces figure = LabelPlaces::OfWrittenPicture();
  struct Member {
    double x1, y1, x2, y2;
  };
  std::vector<Member> members;
  for (int i = 1; i <= 4; ++i) {
    members.push_back({LowerX(i), kChordY, LowerX(i + 1), kChordY});
    members.push_back({LowerX(i), UpperY(i), LowerX(i + 1), UpperY(i + 1)});
    if (TrussDiagBits[i] == 1) {
      members.push_back({LowerX(i), kChordY, LowerX(i + 1), UpperY(i + 1)});
    } else {
      members.push_back({LowerX(i), UpperY(i), LowerX(i + 1), kChordY});
    }
  }
  for (int i = 1; i <= 5; ++i) members.push_back({LowerX(i), kChordY, LowerX(i), UpperY(i)});
  for (const Member& m : members) figure.AddMember(m.x1, m.y1, m.x2, m.y2);
  // Members 1 to 5 of the key, by the left normal's side to start from.
  const Member named[5] = {members[static_cast<std::size_t>(3 * (s - 1) + 1)],
                           members[static_cast<std::size_t>(3 * (s - 1) + 2)],
                           members[static_cast<std::size_t>(3 * (s - 1))],
                           members[static_cast<std::size_t>(12 + s)],
                           members[static_cast<std::size_t>(13 + s)]};
  const int sides[5] = {1, 1, 1, -1, -1};
  // The usual places (\put points), kept where they are clear: over the
  // upper chord's middle, by the diagonal's and the lower chord's middles,
  // right of the verticals halfway up.
  const double xm = (LowerX(s) + LowerX(s + 1)) / 2;
  const bool rising = TrussDiagBits[s] == 1;
  const double usual[5][2] = {
      {xm, (UpperY(s) + UpperY(s + 1)) / 2 + 2},
      {rising ? xm - 2 : xm, kScale * TrussNodeY[rising ? s + 1 : s] / 2 + (rising ? 12 : 11)},
      {xm, kChordY + 1},
      {LowerX(s + 1) + 1, kScale * TrussNodeY[s + 1] / 2 + 8},
      {LowerX(s + 2) + 1, kScale * TrussNodeY[s + 2] / 2 + 8}};
  TexWrite("\\Green{");
  for (int n = 1; n <= 5; ++n) {
    const Member& m = named[n - 1];
    const std::string content = "{\\scriptsize " + std::to_string(n) + "}";
    const PlaceBox box = figure.TextBounds(content);
    const double hw = (box.x1 - box.x0) / 2, hh = (box.y1 - box.y0) / 2;
    const PlaceAnchor own{m.x1, m.y1, m.x2, m.y2};
    std::vector<LabelPlace> candidates{
        {usual[n - 1][0] + (box.x0 + box.x1) / 2, usual[n - 1][1] + (box.y0 + box.y1) / 2}};
    for (const LabelPlace& c : BesideMember(m.x1, m.y1, m.x2, m.y2, sides[n - 1], hw, hh, false)) {
      // A leader from by a joint would name the other member there as well.
      const bool byJoint =
          c.leader && std::any_of(members.begin(), members.end(), [&](const Member& o) {
            const PlaceAnchor other{o.x1, o.y1, o.x2, o.y2};
            const bool same = o.x1 == m.x1 && o.y1 == m.y1 && o.x2 == m.x2 && o.y2 == m.y2;
            return !same && other.Distance(c.x1, c.y1) < own.Distance(c.x1, c.y1) + 1.5;
          });
      if (!byJoint) candidates.push_back(c);
    }
    const LabelPlace p = figure.PlaceText(content, candidates, &own);
    PutNumber(p.x, p.y, n);
    if (p.leader) DrawLine(p.x1, p.y1, p.x2, p.y2);
  }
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
  // Q's label a word space off β's letter: nearer, the two read as one ("βQ").
  DrawTrussLoadBetaStated(5, 1e9, 31);
  const bool horizontalQ = TrussLoadNodeQ == 0;
  if (horizontalQ) DrawTrussLoadQHorizontal(5);
  DrawTrussLoadP(1);
  DrawTrussLoadFStated();
  DrawTrussDimensions();
  PutTrussSupports(1);
  PutSupportLetters();
  DrawMembers();
  PutMemberLabels(s);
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
