// Bent spatial rod ("Механика материалов" tab, problem 26): the answer card
// with the bending and torque diagrams over the rod in oblique view.
#include <cmath>
#include <utility>

#include "figures/anslabels.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/mechmat/bent_spatial_rod.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int Sgn(double v) { return (v > 0) - (v < 0); }

struct Dir {
  double x = 0, y = 0;
};

// The drawn extent of segment s and its stroke count (at least one stroke
// apart, so that a short segment still gets its two end strokes).
double DrawnExtent(const BentRod& rod, int s) {
  const int a = s, b = s + 1;
  return rod.axis[s] == 3 ? PointY[a] - PointY[b] : PointX[a] - PointX[b];
}

int StrokeCount(const BentRod& rod, int s) {
  const int n = static_cast<int>(Round(std::fabs(DrawnExtent(rod, s)) / 3));
  return n < 1 ? 1 : n;
}

double BaseX(int s, int j, int n) { return PointX[s] + (PointX[s + 1] - PointX[s]) * j / n; }
double BaseY(int s, int j, int n) { return PointY[s] + (PointY[s + 1] - PointY[s]) * j / n; }

void DrawBendingDiagram(const BentRod& rod, int s, int c, Dir u, double scale) {
  const double Ma = rod.M[s][c], Mb = rod.M[s + 1][c];
  if (Ma == 0 && Mb == 0) return;
  const int a = s, b = s + 1, n = StrokeCount(rod, s);
  TexWriteLnAns("\\Blue{%");
  for (int j = 0; j <= n; ++j) {
    const double h = scale * (Ma + static_cast<double>(j) / n * (Mb - Ma));
    const double x = BaseX(s, j, n), y = BaseY(s, j, n);
    DrawLineAns(x, y, x + h * u.x, y + h * u.y);
  }
  const double ax = PointX[a] + scale * Ma * u.x, ay = PointY[a] + scale * Ma * u.y;
  const double bx = PointX[b] + scale * Mb * u.x, by = PointY[b] + scale * Mb * u.y;
  SetAnsLabelColour("\\Blue");
  // Each value names its end's ordinate, the outline going on to the other.
  SetAnsLabelOrdinate(PointX[a], PointY[a], ax, ay, bx, by);
  PutNumberAnsOpt(ax, ay, std::fabs(Ma));
  SetAnsLabelOrdinate(PointX[b], PointY[b], bx, by, ax, ay);
  PutNumberAnsOpt(bx, by, std::fabs(Mb));
  TexWriteLnAns("}\\Brown{%");
  MoveToAns(PointX[a], PointY[a]);
  LineToAns(ax, ay);
  LineToAns(bx, by);
  LineToAns(PointX[b], PointY[b]);
  TexWriteLnAns("}%");
}

// The two bending components of a segment (those across its axis), each
// with its offset direction in the oblique view.
void DrawBendingDiagramX(const BentRod& rod, int s, double scale) {
  const int sg = Sgn(PointX[s + 1] - PointX[s]);
  DrawBendingDiagram(rod, s, 2, {0, double(sg)}, scale);
  DrawBendingDiagram(rod, s, 3, {double(-sg), 0}, scale);
}

void DrawBendingDiagramY(const BentRod& rod, int s, double scale) {
  const int sg = Sgn(PointX[s + 1] - PointX[s]);
  DrawBendingDiagram(rod, s, 1, {0, double(sg)}, scale);
  DrawBendingDiagram(rod, s, 3, {double(sg), double(sg)}, scale);
}

void DrawBendingDiagramZ(const BentRod& rod, int s, double scale) {
  const int sg = Sgn(PointY[s] - PointY[s + 1]);
  DrawBendingDiagram(rod, s, 1, {double(sg), 0}, scale);
  DrawBendingDiagram(rod, s, 2, {double(sg), double(sg)}, scale);
}

void DrawBendingDiagrams(const BentRod& rod, double scale) {
  for (int s = 1; s <= 4; ++s) {
    if (rod.axis[s] == 1) {
      DrawBendingDiagramX(rod, s, scale);
    } else if (rod.axis[s] == 2) {
      DrawBendingDiagramY(rod, s, scale);
    } else {
      DrawBendingDiagramZ(rod, s, scale);
    }
  }
}

void DrawTorqueDiagrams(const BentRod& rod, double scale) {
  for (int s = 1; s <= 4; ++s) {
    const double T = rod.M[s][rod.axis[s]];
    if (T == 0) continue;
    const double h = scale * T;
    const int sigma = Sgn(-DrawnExtent(rod, s));
    const int n = StrokeCount(rod, s);
    const double mx = (PointX[s] + PointX[s + 1]) / 2, my = (PointY[s] + PointY[s + 1]) / 2;
    const double off = TorqueLabelOffset(T, scale);
    // A segment along y is offset upwards; along x or z sideways, so that the
    // strokes, the outline and the value of one diagram agree.
    const Dir d = rod.axis[s] == 2 ? Dir{0, h} : Dir{h, 0};
    // The value names its diagram's outer edge, and keeps nearer it than
    // the other diagrams and the arrows.
    SetAnsLabelBar(PointX[s] + d.x, PointY[s] + d.y, PointX[s + 1] + d.x, PointY[s + 1] + d.y);
    if (rod.axis[s] == 1) {
      TexWriteLnAns("\\Blue{%");
      SetAnsLabelColour("\\Blue");
      PutNumberAnsOpt(mx + off, my, -T * sigma);
    } else {
      TexWriteLnAns("\\OliveGreen{%");
      SetAnsLabelColour("\\OliveGreen");
      PutNumberAnsOpt(mx + off, my + off, -T * sigma);
    }
    for (int j = 0; j <= n; ++j) {
      const double x = BaseX(s, j, n), y = BaseY(s, j, n);
      DrawLineAns(x, y, x + d.x, y + d.y);
    }
    TexWriteAns("}\\Brown{");
    MoveToAns(PointX[s], PointY[s]);
    LineToAns(PointX[s] + d.x, PointY[s] + d.y);
    LineToAns(PointX[s + 1] + d.x, PointY[s + 1] + d.y);
    LineToAns(PointX[s + 1], PointY[s + 1]);
    TexWriteAns("}");
  }
}

// The card's values and name are placed clear of the diagrams and of the
// rod with its two arrows, which the savebox draws. The letters of the
// forces are held first, by their arrows' tips as the statement writes
// them: each card's diagrams fall elsewhere.
void BeginCardPicture(const BentRod& rod, double w) {
  BeginPictureAns(w, 110, -30, -10);
  TexWriteLnAns("\\usebox{\\prstrama}%");
  BeginAnsLabelPlacement();
  // The arrows are named too: a value by an arrow's tip reads as its force's.
  SetAnsLabelBar(PointX[3], PointY[3], PointX[3] + 20 * rod.gdx, PointY[3] + 20 * rod.gdy);
  HoldAnsLabel("{\\small $G$}", PointX[3] + rod.gox, PointY[3] + rod.goy);
  const double run = rod.pOnto ? -rod.plen - 1 : rod.plen + 1;
  SetAnsLabelBar(PointX[5], PointY[5], PointX[5] + run * rod.pdx, PointY[5] + run * rod.pdy);
  HoldAnsLabel("{\\small $P$}", PointX[5] + rod.pox, PointY[5] + rod.poy);
}

// The card's name goes after the values, at the free place nearest its own.
void EndCardPicture(Txt name, double x, double y) {
  SetAnsLabelColour("");
  HoldAnsLabel(name, x, y);
  EndAnsLabelPlacement();
  EndPictureAns();
}

}  // namespace

void WriteBentRodCard(const BentRod& rod) {
  // Torque values carry their signs.
  AnsAbsFlag = 0;
  const double scale = 12 / rod.Mmax;
  TexWriteAns("\\savebox{\\prstrama}{");
  DrawRedVectorAns(rod.gdx, rod.gdy, PointX[3], PointY[3], 20);
  SetLineWidthAns(9);
  MoveToPointAns(1);
  for (int b = 2; b <= 5; ++b) LineToPointAns(b);
  SetLineWidthAns(2);
  // P's arrow as the statement draws it, a unit longer.
  const double run = rod.plen + 1, back = rod.pOnto ? run : 0;
  DrawRedVectorAns(rod.pdx, rod.pdy, PointX[5] - back * rod.pdx, PointY[5] - back * rod.pdy, run);
  // No page break after the box: the first five cards stand outside any
  // group, where it would put each of them on a page of its own.
  TexWriteAns("} ");
  // A ticket's answers set no padding of their own: the card's diagrams
  // reach a few points under its pictures, as a problem set's padding holds.
  if (TicketMode) TexWriteAns("\\fboxsep=8pt");
  WriteVariantCardAns(400);
  BeginCardPicture(rod, 155);
  DrawBendingDiagrams(rod, scale);
  // Cyrillic indexes in text mode: the math fonts have none.
  EndCardPicture("{\\large$M_{\\mbox{\\scriptsize изг}}$}", PointX[1] + 15, PointY[1] + 5);
  BeginCardPicture(rod, 100);
  DrawTorqueDiagrams(rod, scale);
  EndCardPicture("{\\large$M_{\\mbox{\\scriptsize кр}}$}", PointX[1] + 1, PointY[1] + 5);
  TexWriteLnAns("}}\\\\ ");
  // A new group every 5 cards; the answers heading of a problem set opens the
  // first, and tickets have none to close.
  if (VariantIndex % 5 == 0 && !TicketMode) TexWriteAns("}\\vskip2mm\\parbox{429pt}{");
}
