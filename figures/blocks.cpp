/*
 * Writes blocks and support figures into the TeX picture. The Define functions record a drawing
 * between BeginSbox and EndSboxPic; the Put functions only place a box by name. DrawBlock serves
 * both the weight and the piston and reads the shared BlockCentered: the weight passes a centre
 * and needs it set, the piston passes a corner and needs it clear.
 */
#include "figures/blocks.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

void DrawBlock(byte w, double x, double y, double angle, double a, double b) {
  double sx = x, sy = y;
  if (BlockCentered != 0) {
    // Steps back from the centre by half of a along angle and half of b across it. Centred on (10,
    // 20) with angle 0, a = 8 and b = 4, the outline starts at (6, 18).
    sx = x + (b / 2) * std::sin(angle) - (a / 2) * std::cos(angle);
    sy = y - (b / 2) * std::cos(angle) - (a / 2) * std::sin(angle);
  }
  TexWrite(BlockColor + "{");
  SetLineWidth(w);
  DrawPolarLine(sx, sy, angle, a);
  // Each side starts at the LastX/LastY the one before it left, turned a further quarter, so the
  // four must stay in this order to close at the start corner.
  DrawPolarLine(LastX, LastY, angle + kPi / 2, b);
  DrawPolarLine(LastX, LastY, angle + kPi, a);
  DrawPolarLine(LastX, LastY, angle + 3 * kPi / 2, b);
  TexWrite("}");
  SetLineWidth(1);
}

void PutBoxBySignAtPoint(int sign, int i, Txt nameNeg, Txt nameNonNeg) {
  const BoundedString<35> name(sign < 0 ? nameNeg.view() : nameNonNeg.view());
  PutBoxAtPoint(i, name);
}

void PutSlidingBlockAtPoint(int i, byte orient) {
  PutBoxAtPoint(i, orient == 1 ? "slblockh" : "slblockv");
  TexWriteLn("%");
}

void PutSliderClearOfBars(int i, byte orient, std::initializer_list<int> partners) {
  bool up = false, down = false, downLeft = false, right = false, left = false;
  for (int j : partners) {
    const double dx = PointX[j] - PointX[i], dy = PointY[j] - PointY[i];
    up = up || dy > 0;
    if (dy < 0) down = true, downLeft = dx < 0;
    right = right || dx > 0;
    left = left || dx < 0;
  }
  // With orient 1 the hatching stays below unless a bar goes down, moves above if no bar goes up,
  // and is cut short if bars go both ways. A bar going straight down (dx = 0) counts as the
  // right-hand case.
  const char* box = orient != 1 ? (right && !left ? "slblockvl" : "slblockv")
                    : !down     ? "slblockh"
                    : !up       ? "upslblockh"
                    : downLeft  ? "slblockhr"
                                : "slblockhl";
  PutBoxAtPoint(i, box);
  TexWriteLn("%");
}

void DefineInclinedHingeBox(Txt label, byte mode) {
  BeginSbox("hingnakl");
  DrawCircle(0, 0, 3);
  // The lower hinge is 10 units off at 60°: 10·cos 60° = 5, 10·sin 60° = 8.66. Its circle and the
  // angle's arc repeat these coordinates and must move with them.
  DrawLineTrimmedBoth(0, 0, -5, -8.66025, 1.5);
  SetLineWidth(1);
  PutHatchUD(-1, -8, -10.16025, 12);
  DrawCircle(-5, -8.66025, 3);
  SetLineWidth(1);
  DrawArcWithText(0, "$" + std::string(label.view()) + "$ ", mode, -5, -8.66025, -0.2, kPi / 3, 5);
  EndSboxPic();
}

void DefineUpInclinedHingeBox() {
  BeginSbox("uphingnakl");
  DrawCircle(0, 0, 3);
  DrawLineTrimmedBoth(0, 0, -5, 8.66, 1.5);
  DrawThickLatexLine(1, 0, -8, 10, 12);
  DrawHatching(7, -6, 13, 1, 0, 3, 12);
  DrawCircle(-5, 8.66, 3);
  DrawArcWithText(0, " ", 1, -5, 8.66, 5 * kPi / 3, 2 * kPi + 0.2, 5);
  PutLabel("$\\gamma$", 4, 1);
  EndSboxPic();
}

void DefineWeightBox(char letter, byte ropeLen) {
  const double w = WeightSize, len = ropeLen;
  BeginSbox(std::string("weight") + letter);
  DrawLine(0, -1.5, 0, -len);
  // For WeightSize 10 and ropeLen 15 the centre is at y = -20, so the block's top meets the rope's
  // end at -15.
  DrawBlock(5, 0, -w / 2 - len, 0, w, w);
  if (WeightLabelOn) PutBlueLabel(std::string("$") + letter + "$", -w / 2 - 8, -w - len - 6);
  EndSboxPic();
}

void DefinePistonBox(byte p, byte q) {
  const double pw = p, qh = q;
  BeginSbox("pors");
  DrawLine(0, 0, 0, qh / 2);
  SetLineWidth(3);
  MoveTo(-pw / 2, 1.25 * qh);
  LineTo(-pw / 2, qh / 2);
  LineTo(pw / 2, qh / 2);
  LineTo(pw / 2, 1.25 * qh);
  SetLineWidth(1);
  DrawLine(0, 1.5 * qh + 3, 0, qh);
  // The piston keeps 1 unit from each wall. With q = 20 it fills heights 12 to 20, under walls
  // that end at 25; q must exceed 4 for a positive height.
  DrawBlock(5, -pw / 2 + 1, qh / 2 + 2, 0, pw - 2, qh / 2 - 2);
  EndSboxPic();
}
