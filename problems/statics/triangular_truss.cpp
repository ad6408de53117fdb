// Truss with a triangular lattice ("Статика" tab, problem 6).
#include "problems/statics/triangular_truss.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/blocks.h"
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

constexpr double kChordY = 10;  // height of the lower chord in the picture

double Rad(int degrees) { return degrees * std::numbers::pi / 180; }

double LowerX(int i) { return DimScale * TrussNodeX[i]; }
// Upper node i stands above the middle of panel i.
double UpperX(int i) { return DimScale * (TrussNodeX[i] + TrussNodeX[i + 1]) / 2; }
double UpperY(int i) { return DimScale * TrussNodeY[i] + kChordY; }

void DrawLowerChord() {
  for (int i = 1; i <= 4; ++i) {
    DrawCircle(LowerX(i), kChordY, 3);
    DrawLatexLine(0, 1, LowerX(i), -22, 2);
  }
  SetLineWidth(5);
  for (int i = 1; i <= 3; ++i) DrawLineTrimmedBoth(LowerX(i), kChordY, LowerX(i + 1), kChordY, 1.5);
  SetLineWidth(1);
}

// Half widths of the panels under the chord, a tick at each panel middle.
void DrawPanelDimensions() {
  for (int i = 1; i <= 3; ++i) {
    const double half = (TrussNodeX[i + 1] - TrussNodeX[i]) / 2.0;
    const double a = TrussNodeX[i], b = TrussNodeX[i + 1];
    PutNumber(DimScale * (3 * a + b) / 4 - 2, -19, half);
    PutNumber(DimScale * (a + 3 * b) / 4 - 2, -19, half);
    DrawLatexLine(0, 1, DimScale * (a + b) / 2, -22, 2);
  }
  MoveTo(0, -21);
  LineTo(LowerX(4), -21);
}

void DrawWebAndUpperChord() {
  SetLineWidth(6);
  for (int i = 1; i <= 3; ++i) {
    DrawLineTrimmedBoth(LowerX(i), kChordY, UpperX(i), UpperY(i), 1.5);
    DrawLineTrimmedBoth(UpperX(i), UpperY(i), LowerX(i + 1), kChordY, 1.5);
  }
  for (int i = 1; i <= 2; ++i) {
    DrawLineTrimmedBoth(UpperX(i), UpperY(i), UpperX(i + 1), UpperY(i + 1), 1.5);
  }
  for (int i = 1; i <= 3; ++i) DrawCircle(UpperX(i), UpperY(i), 3);
}

// The names of the answers on the figure: A and B at the supports, U, O and
// D at their members (U the lower chord, O the end members and the upper
// chord, D the inner diagonals), each where nothing else is drawn.
// Room (units) kept clear around a member's name for the next one.
constexpr double kNameRoom = 0.7;

void PutNames() {
  LabelPlaces places;
  AddTrussLoadObstacles(places);
  places.AddBox(-10, -23, LowerX(4) + 10, -12);  // the panel widths
  struct Member {
    const char* name;
    double x1, y1, x2, y2;
    int outside;  // the side of the left normal that faces out of the truss
  };
  std::vector<Member> members;
  for (int i = 1; i <= 3; ++i) {
    members.push_back({nullptr, LowerX(i), kChordY, LowerX(i + 1), kChordY, -1});
    members.push_back({nullptr, LowerX(i), kChordY, UpperX(i), UpperY(i), 1});
    members.push_back({nullptr, UpperX(i), UpperY(i), LowerX(i + 1), kChordY, 1});
  }
  for (int i = 1; i <= 2; ++i) {
    members.push_back({nullptr, UpperX(i), UpperY(i), UpperX(i + 1), UpperY(i + 1), 1});
  }
  // The names in the order of the answer's columns, by member: lower chord
  // i is 3(i-1), the web members 3(i-1)+1 and +2, the upper chord 9 and 10.
  const char* names[] = {"$U_1$", "$O_1$", "$D_1$", "$U_2$", "$D_2$", "$D_3$",
                         "$U_3$", "$D_4$", "$O_4$", "$O_2$", "$O_3$"};
  for (std::size_t k = 0; k < members.size(); ++k) {
    members[k].name = names[k];
    places.AddSegment(members[k].x1, members[k].y1, members[k].x2, members[k].y2);
  }
  const int q = TrussLoadNodeQ;
  if (q != 0) {
    const double x = (LowerX(q) + LowerX(q + 1)) / 2, y = UpperY(q);
    places.AddSegment(x + 1, y, x + 17, y);
    places.AddBox(x + 3.5, y + 2, x + 11.5, y + 13);
  }
  const double dimX = DimScale * (TrussNodeX[TrussDimNode + 1] + 1.7) - 7;
  places.AddBox(dimX - 6, 7, dimX + 3, UpperY(1) + UpperY(2) + UpperY(3));
  PutTrussSupportLetters(places, 14);

  // The members' names by the figure as latex sets it: the joints, arcs,
  // arrowheads and letters drawn so far, and each name by its glyphs.
  LabelPlaces written = LabelPlaces::OfWrittenPicture();
  for (const Member& m : members) written.AddMember(m.x1, m.y1, m.x2, m.y2);
  SetLineWidth(1);  // the leaders, thin beside the members
  TexWrite("\\Green{");
  // The names with the least room first: a short panel of the lower chord
  // (between a support and a load its only room is over the chord), then
  // the inner diagonals in the small triangles between the chords; the other
  // chords' names take what is left, outside the truss where there is room.
  // A diagonal's or the lower chord's name stands beside its member or on a
  // short leader from its middle, so that no joint or other member comes
  // between.
  const auto pass = [](const Member& m) {
    if (m.name[1] == 'D') return 1;
    return m.name[1] == 'U' && m.x2 - m.x1 < 3 * DimScale ? 0 : 2;
  };
  for (const int now : {0, 1, 2}) {
    for (const Member& m : members) {
      if (pass(m) != now) continue;
      const std::string content = std::string("{\\scriptsize ") + m.name + "}";
      const PlaceBox box = written.TextBounds(content);
      const double hw = (box.x1 - box.x0) / 2, hh = (box.y1 - box.y0) / 2;
      std::vector<LabelPlace> candidates;
      if (m.name[1] != 'O') candidates = ByMiddle(m.x1, m.y1, m.x2, m.y2, m.outside, hw, hh);
      // A diagonal in a crowded corner (a short panel, the leaders of the
      // chord's names) may find no clear place by its middle: then one
      // farther along it, or on a longer leader.
      {
        const std::vector<LabelPlace> beside =
            BesideMember(m.x1, m.y1, m.x2, m.y2, m.outside, hw, hh, m.name[1] == 'D');
        candidates.insert(candidates.end(), beside.begin(), beside.end());
      }
      const PlaceAnchor own{m.x1, m.y1, m.x2, m.y2};
      const LabelPlace p = written.PlaceText(content, candidates, &own);
      PutScriptText(m.name, p.x, p.y);
      if (p.leader) DrawLine(p.x1, p.y1, p.x2, p.y2);
      // Two names packed close read as one: the next keeps a little away.
      written.KeepClear(p.x + box.x0 - kNameRoom, p.y + box.y0 - kNameRoom,
                        p.x + box.x1 + kNameRoom, p.y + box.y1 + kNameRoom);
    }
  }
  TexWriteLn("}%");
}

}  // namespace

void Statics06Head() {
  TrussNumberPanels = 0;
  TrussDimNode = 3;
  VariantBoxWidth = 204;
  TexWriteAns("\\scriptsize\\tabcolsep=1pt");
  OpenAnswerTable(15);
  TexWriteAns(
      " &$X_A$ &$Y_A$ & $R_B$ &$U_1$&$U_2$&$U_3$ &$O_1$&$O_2$&$O_3$&$O_4$& $D_1$ "
      "&$D_2$&$D_3$&$D_4$ \\\\ \\hline");
  TexWrite("Найти усилия в стержнях плоской фермы. Размеры даны в метрах.");
  CiteTextbookA(45);
}

void Statics06Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6;
  BinaryDigits5 d;
  ToBinaryDigits5(static_cast<std::uint8_t>(p1), d);
  TrussHeightBase = TrussHeightBases[p2];
  TrussHeightStep = TrussHeightSteps[p2];
  for (int i = 1; i <= 3; ++i) {
    TrussNodeY[i] = static_cast<std::int32_t>(Round(TrussHeightBase + TrussHeightStep * d[i]));
  }
  // The search for Q's node stops at the right end, where the chord is at 0.
  TrussNodeY[4] = 0;
  TrussNodeY[5] = 0;
  TrussSupportB = TrussSupportANodes[p3];
  TrussSupportA = TrussSupportBNodes[p3];
  VariantBits2(static_cast<std::uint8_t>(p4));
  TrussQ = 10 * p4;
  const int p = 5 * p5;
  const int alpha = 5 * p5 + 30;
  const int beta = 15 * (static_cast<int>(Trunc(p5 / 4.0)) + 2);
  AngleAlpha = beta;
  TrussSupportDirX = std::sin(Rad(beta));
  TrussSupportDirY = std::cos(Rad(beta));
  TrussFAngle = Rad(alpha);
  const int f = p6;
  DimScale = 119.0 / TrussNodeX[4];

  BeginPicture(DimScale * (TrussNodeX[4] + 1), 90, -10, -5);
  DrawLowerChord();
  DrawPanelDimensions();
  TrussQStyle = 1;
  DrawTrussLoadQ();
  DrawTrussLoadP2();
  DrawTrussLoadFStated();
  DrawTrussDimensions();
  // The movable support: a link at the stated beta on an inclined base,
  // the fixed hinge at the other node.
  DrawInclinedLink(LowerX(TrussSupportA), kChordY, beta, false, "\\beta");
  PutFixedHinge(LowerX(TrussSupportB), kChordY);
  DrawWebAndUpperChord();
  PutNames();
  EndPicture();

  // Wide enough for "$Q=60$~кН," (60pt) on one line.
  TexWriteLn("\\hfill\\parbox[b]{62pt}{");
  TexTextNumLn("$P=", "$~кН,\\\\", p);
  TexTextNumLn("$F=", "$~кН,\\\\", f);
  TexTextNumLn("$Q=", "$~кН,\\\\", TrussQ);
  TexTextNumLn("$\\alpha=", "^\\circ$,\\\\", alpha);
  TexTextNumLn("$\\beta=", "^\\circ$.\\par}\\vskip5mm", beta);

  LoadedNodes[1] = static_cast<std::uint8_t>(TrussLoadNodeQ + 4);
  LoadedNodes[2] = TrussLoadNodeP;
  LoadedNodes[3] = TrussLoadNodeF;
  NodeLoad[LoadedNodes[1]] = {TrussQApplied, 0};
  NodeLoad[TrussLoadNodeP] = {0, static_cast<double>(-p)};
  NodeLoad[TrussLoadNodeF] = {f * std::cos(TrussFAngle), -f * std::sin(TrussFAngle)};
  for (int i = 1; i <= 3; ++i) TrussPanelWidth[i] = 2 * (TrussBits[i] + 1);
  ClearLinearSystem(14);
  BuildTrussEquations14();

  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  for (int k : {12, 13, 14, 1, 2, 3, 4, 10, 11, 9, 5, 6, 7, 8}) {
    row += "&" + Str(ZeroIfTiny(SolverRhs[k][1]), 8, 3);
  }
  TexWriteAns(row);
}
