// Degrees of freedom of plane linkages of bars, hinges and sliders
// ("Динамика" tab, problem 22).
#include "problems/dynamics/linkage_degrees_of_freedom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/segdir.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// A slider on the segment b–c, hinged to a bar from node a.
void DrawSliderPair(int a, int b, int c) {
  const double mx = MidX(b, c), my = MidY(b, c);
  SegmentDirection(b, c);
  DrawLineFromOffset(PointX[c], PointY[c], mx - 5 * SegDirX, my - 5 * SegDirY);
  DrawLineFromOffset(PointX[b], PointY[b], mx + 5 * SegDirX, my + 5 * SegDirY);
  DrawLineTrimmedBoth(PointX[a], PointY[a], mx, my, 1.5);
  SetLineWidth(2);
  BlockCentered = 1;
  DrawBlock(5, mx, my, SegAngle, 10, 4);
  SetLineWidth(6);
  DrawCircle(mx, my, 3);
}

// Panel k (lower nodes k, k + 1, upper node k + 4) of the kind; returns what
// it adds to the degrees of freedom.
int DrawLinkagePanel(int kind, int k) {
  const int u = k + 4;
  SetLineWidth(6);
  switch (kind) {
    case 1:
      DrawBarBetweenHinges(k, u);
      DrawSliderPair(k, k + 1, u);
      return 4;
    case 2:
      DrawBarBetweenHinges(k, u);
      DrawBarBetweenHinges(k + 1, k);
      DrawBarBetweenHinges(k + 1, u);
      return 3;
    case 3:
      DrawBarBetweenHinges(k, u);
      DrawBarBetweenHinges(k + 1, u);
      return 4;
    case 4:
      // A fixed hinge one unit under the panel's middle, tied to both lower nodes.
      DrawBarBetweenHinges(k, u);
      PointX[k + 7] = (PointX[k] + PointX[k + 1]) / 2;
      PointY[k + 7] = PointY[k] - 1;
      DrawBarBetweenHinges(k + 1, u);
      DrawBarBetweenHinges(k + 7, k);
      DrawBarBetweenHinges(k + 7, k + 1);
      PutFixedHingeAtPoint(k + 7);
      return 2;
    case 5:
      DrawSliderPair(k + 1, k, u);
      DrawBarBetweenHinges(k + 1, u);
      PutBoxAtPoint(u, "upstr");
      return 3;
    default:  // 6
      DrawBarBetweenHinges(k + 1, k);
      DrawBarBetweenHinges(k + 1, u);
      return 4;
  }
}

// The support of a lower node: 1, 2 a fixed hinge, 3, 4 a support rod,
// else none; returns the constraints it adds.
int PutNodeSupport(int node, int code) {
  if (code <= 2) {
    PutFixedHingeAtPoint(node);
    return 2;
  }
  if (code <= 4) {
    PutBoxAtPoint(node, "upstr");
    return 1;
  }
  return 0;
}

byte Advance(byte p, byte last) { return p + 1 > last ? 1 : p + 1; }

// One linkage, numbered above level 1; the parameters advance first.
int DrawLinkage(bool numbered) {
  BinaryDigits5 up;
  ToBinaryDigits5(VariantParam1, up);
  VariantParam1 = Advance(VariantParam1, 5);
  VariantParam2 = Advance(VariantParam2, 6);
  VariantParam3 = Advance(VariantParam3, 6);
  VariantParam4 = Advance(VariantParam4, 6);
  BinaryDigits5 low, widths;
  ToBinaryDigits5(VariantParam2, low);
  ToBinaryDigits5(VariantParam4, widths);

  PointX[1] = 0;
  for (int i = 1; i <= 4; ++i) {
    if (i > 1) PointX[i] = PointX[i - 1] + 2 * widths[i - 1] + 2;
    PointY[i] = 0.5 * low[i];
  }
  for (int i = 1; i <= 3; ++i) {
    PointX[4 + i] = (PointX[i] + PointX[i + 1]) / 2;
    PointY[4 + i] = static_cast<double>(Round(TrussHeightBase + TrussHeightStep * up[i]));
  }
  FitPointsToPicture(7, 0);

  // The picture reaches the top of what is drawn: a support rod standing on
  // an upper node (kind 5) rises 14 units above it, a joint 2.
  const int kinds[4] = {0, VariantParam2, VariantParam3, VariantParam4};
  double top = 0;
  for (int i = 1; i <= 3; ++i) top = std::max(top, PointY[4 + i] + (kinds[i] == 5 ? 14 : 2));
  // Above level 1 the linkage stands on the line of its number.
  if (numbered) {
    TexWrite(" ");
  } else {
    TexWrite("\\par ");
  }
  // It holds the supports too: the fixed hinges reach 11.5 units under the
  // lower nodes and 8 beside nodes 1 and 4.
  BeginPicture(132, std::ceil(top) + 12, -9, -12);
  SetLineWidth(6);
  DrawBarBetweenHinges(5, 6);
  DrawBarBetweenHinges(6, 7);
  for (int i = 1; i <= 7; ++i) DrawJoint(i);
  int count = DrawLinkagePanel(VariantParam2, 1);
  count += DrawLinkagePanel(VariantParam3, 2);
  count += DrawLinkagePanel(VariantParam4, 3);
  SetLineWidth(6);
  count -= PutNodeSupport(1, VariantParam1);
  count -= PutNodeSupport(4, VariantParam5);
  EndPicture();
  return count - 6;
}

}  // namespace

void Dynamics22Head() {
  PictureWidth = 115;
  PictureHeight = 70;
  VariantBoxWidth = 190;
  // The formula's letters are named: a student meets them here first.
  TexWrite(
      "Определить число степеней свободы системы по формуле $W=3\\mbox{Д}-2\\mbox{Ш}-\\mbox{С}$, где "
      "Д --- число дисков, Ш --- число простых шарниров, С --- число опорных стержней.\\par");
  TexWrite("\\noindent");
  // A row holds the variant number and one answer per linkage (and the
  // student in named mode): at least the six columns the lower levels use.
  OpenAnswerTable(std::max(4, static_cast<int>(Level)));
  // One column per linkage, titled with its number above level 1.
  std::string titles = "\\No";
  for (int i = 1; i <= Level; ++i)
    titles += Level == 1 ? " & $W$" : " & $W_{" + std::to_string(i) + "}$";
  TexWriteLnAns(titles + "\\\\ \\hline");
}

void Dynamics22Variant() {
  TexTextNumAns("", "", FirstVariantNo + VariantIndex - 1);
  TrussNumberPanels = 0;
  TrussDimNode = 3;
  TrussHeightBase = 2;
  TrussHeightStep = 1;
  for (int i = 1; i <= Level; ++i) {
    // A ticket's box is wide: its linkages stand three to a line, as ten
    // one under another run past its page.
    if (Level > 1) TexTextNumLn(TicketMode ? "\\hfil\\bf{" : "\\par\\bf{", TicketMode ? ".}\\nobreak " : ".} ", i);
    TexTextNumAns(" & ", " ", DrawLinkage(Level > 1));
  }
}
