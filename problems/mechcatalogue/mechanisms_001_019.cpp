// Figures of catalogue mechanisms 1 to 19 ("Динамика" tab, problem 30):
// wheels and cylinders on rods, cranks, pistons, sliders and parallelograms.
#include "problems/mechcatalogue/mechanisms_001_019.h"

#include <cmath>
#include <numbers>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/mechcatalogue/catalogue_state.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

double x(int k) { return PointX[k]; }
double y(int k) { return PointY[k]; }

// Options of the variant, 1 or 2.
int P2() { return VariantParam2; }
int P3() { return VariantParam3; }
int P4() { return VariantParam4; }
int P6() { return VariantParam6; }

const char* MomentLeftBy(int p) { return p == 1 ? "MomentpLeft" : "MomentpLeftmm"; }
// The same about a fixed hinge: a shorter arc, ending above the hinge's
// legs and ground (the longer one ends on them).
const char* HingeMomentBy(int p) { return p == 1 ? "Lmomsp" : "Lmomsm"; }

// Mechanisms 1 and 2 share their cylinder: the rod welded to it at the
// angle of node 2, and the thread over the second body at node 4.
void CylinderRodStart(double rodAngle) {
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(3);
  WheelRadius = 20;
  DrawArcMarkAtPoint(1, 1, "\\varphi", rodAngle, 9, 1, 2);
  DrawJoint(2);
}

// The cylinder rolls on its base (P3 = 1) or turns about a fixed axis; the
// strokes across the rod mark it welded to the cylinder.
void CylinderRodEnd(double rodAngle) {
  const double r = WheelRadius;
  DrawCircleAtPoint(4, 28);
  DrawLine(x(1), y(1) + r, x(4), y(1) + r);
  DrawCircleAtPoint(1, static_cast<byte>(2 * r));
  if (P3() == 1) {
    PutBox("hosnv", x(1) - 20, y(1) - r);
    DrawDisk(x(1), y(1), 2);
  } else {
    PutFixedHingeAtPoint(1);
  }
  DrawGroundStrokes(1, 0.8 * r, rodAngle);
}

// Cylinder with a rod, thread to a second body (a hanging block or a disk).
void Mechanism1() {
  BeginPicture(110, 77, -10, -15);
  CylinderRodStart(7 * kPi / 6);
  const double r = WheelRadius;
  DrawRedForceLabeled(0, -1, "$\\vec F$", x(2), y(2) + 25, 24, -2, 2);
  PutLabel("$1$", x(1) - 25 * P2() + 25, y(1) + 4 - r + 4 * (P2() - 1));
  if (P4() == 2) {
    PutHatchUD(-1, x(4) - 14, y(4) - 14.5, 24);
    PutLabel("$2$", x(4) - 6, y(4));
    PutBoxAtPoint(4, MomentLeftBy(P2()));
    PutLabel("$M$", x(4) + 14, y(4));
  } else {
    PutFixedHingeAtPoint(4);
    DrawBlock(5, x(4) + 12, y(1) - 20, 0, 20, 10);
    PutLabel("$2$", x(4) + 22, y(1) - 15);
    DrawLine(x(4) + 14, y(1) + r - 10, x(4) + 14, y(1) - 15);
  }
  CylinderRodEnd(7 * kPi / 6);
}

// The same family: the second body a disk on a fixed axis or a block
// rolling on its inner rim.
void Mechanism2() {
  BeginPicture(110, 77, -20, -25);
  CylinderRodStart(2 * kPi / 3);
  const double r = WheelRadius;
  DrawRedForceLabeled(-1, 0, "$\\vec F$", x(2) + 25, y(2), 24, 1, 3);
  PutBlueLabel("$1$", x(1) - 20 * (P2() - 1), y(1) + 4 - r + 34 * (P2() - 1));
  PutBoxAtPoint(4, P4() == 1 ? HingeMomentBy(P2()) : MomentLeftBy(P2()));
  PutLabel("$M$", x(4) + 14 + 2 * P4(), y(4));
  if (P4() == 1) {
    PutFixedHingeAtPoint(4);
  } else {
    // The block's outer rim rolls on the ground.
    PutHatchUD(-1, x(4) - 14, y(4) - 18.5, 28);
    DrawCircleAtPoint(4, 36);
  }
  PutBlueLabel("$2$", x(4) - 10, y(4) - 2);
  CylinderRodEnd(2 * kPi / 3);
}

// Rod between a vertical piston and a horizontally moving block.
void Mechanism3() {
  BeginPicture(110, 77, -10, -15);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  DrawLine(x(1), y(1) + HingeGap, x(1), y(1) + 40);
  DrawLine(x(1) - 2, y(1) + 40, x(1) + 2, y(1) + 40);
  SetLineWidth(1);
  if (P4() == 2) {
    if (P2() == 1) {
      DrawRedForceLabeled(0, 1, "$\\vec P$", x(1), y(1) + 42, 12, 3, 0);
    } else {
      DrawRedForceLabeled(0, -1, "$\\vec P$", x(1), y(1) + 57, 15, 3, -10);
    }
  }
  PutBox("vnpr", x(1), y(2) - 3);
  DrawCircleAtPoint(3, 24);
  if (P4() == 1) {
    DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 6, 12, 1, 0);
  } else {
    DrawArcMarkAtPoint(2, 1, "\\varphi", 7 * kPi / 6, 8, 1, 1);
  }
  DrawJoint(2);
  DrawJoint(1);
  PutLabel("$1$", x(1) + 50 * (P2() - 1) - 5, y(1) + 8);
  PutLabel("$A$", x(1) - 9, y(1) - 3);
  PutLabel("$B$", x(2) - 6, y(2) - 8);
  if (P3() == 1) {
    PutFixedHingeAtPoint(3);
    DrawAngleArc(1, "M", 1, x(3), y(3), -kPi / 6, kPi / 6, 14, 0);
  } else {
    PutHatchUD(1, x(4), y(4), 40);
    DrawRedForceLabeled(1, 0, "$\\vec F$", x(3), y(3), 24, 23, 2);
  }
  PutLabel("$2$", x(3) + 3, y(3) + 3);
  DrawBlock(5, x(2) + 31, y(2) - 7.5, 0, 60, 16);
  PutBox("hosnv", x(2) - 5, y(2) - 16);
}

// Two bars and a slider; the bar with the mass is drawn heavy.
void Mechanism4() {
  BeginPicture(110, 77.1, -20, -12);
  SetLineWidth(P3() == 1 ? 9 : 3);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(P3() == 2 ? 9 : 3);
  DrawBarBetweenHinges(2, 3);
  DrawJoint(2);
  PutFixedHingeAtPoint(1);
  if (P4() == 1) {
    DrawArcMarkAtPoint(1, 1, "\\varphi", 0.924, 14, 1, 0);
  } else {
    DrawArcMarkAtPoint(3, 1, "\\varphi", 2.217595, 14, 1, 0);
  }
  PutBoxAtPoint(3, "slblockh");
  PutLabel("$O$", x(1) - 12, y(1) - 3);
  PutLabel("$A$", x(2) - 11, y(2) - 2);
  PutLabel("$B$", x(3), y(3) + 6);
  // Past the guide's end and the angle's arc, its leader to the slider.
  PutLabel("$1$", x(3) + 19, y(3) - 3.5);
  DrawLine(x(3) + 18.5, y(3) - 2, x(3) + 6, y(3) - 2);
  if (P2() == 1) {
    DrawRedForceLabeled(-1, 0, "$\\vec F$", x(3) - 6, y(3), 18, -29, -1);
  } else {
    const double mx = MidX(2, 3), my = MidY(2, 3);
    PutLabel("$M$", mx - 10, my + 21);
    PutBox("Momentp", mx - 10, my + 10);
  }
  if (P3() == 1) {
    PutLabel("$2$", MidX(1, 2) - 3, MidY(1, 2) + 2);
  } else {
    PutLabel("$2$", MidX(2, 3), MidY(2, 3) + 2);
  }
}

// Crank and piston: the crank's end rolls under the piston, by a small
// wheel (P2 = 1) or by wheel 1 (P2 = 2).
void Mechanism5() {
  BeginPicture(110, 77, -50, -10);
  SetLineWidth(15);
  DrawLine(x(1) - 48, y(2) + 3, x(1) + 48, y(2) + 3);
  SetLineWidth(8);
  if (P2() == 1) {
    DrawBarBetweenHinges(1, 2);
    DrawJoint(2);
    DrawCircleAtPoint(2, 5);
    PutBlueLabel("$A$", x(2) + 2.5, y(2) - 7.5);  // off the joint's ring
    if (P3() == 1) {
      PutBox("MomentpLeftmm", x(1) + 6, y(1) + 6);
      PutLabel("$M$", x(1) + 2, y(1) + 18);
    } else {
      DrawRedForceLabeled(1, 0, "$\\vec F$", MidX(1, 2), MidY(1, 2), 20, 21, 0);
    }
  } else {
    DrawBarBetweenHinges(1, 4);
    DrawJoint(4);
    DrawCircleAtPoint(4, 20);
    // Outside the cylinder's rim: right of it, or left where M's arc is on the right.
    PutBlueLabel("$A$", x(4) + (P3() == 1 ? 11.5 : -18), y(4) + (P3() == 1 ? -2.5 : -1));
    if (P3() == 1) {
      PutBox("MomentpLeft", x(1) + 6, y(1) + 6);
      PutLabel("$M$", x(1) + 2, y(1) + 18);
    } else {
      DrawAngleArc(1, "M", 2, x(4), y(4), -kPi / 6, kPi / 6, 14, 2);
    }
  }
  DrawLine(x(1), y(2) + 3, x(1), y(2) + 32);
  SetLineWidth(1);
  PutBox("vnpr", x(1), y(2) + 12);
  PutFixedHingeAtPoint(1);
  DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 4, 14, 0, -12);
  PutBlueLabel("$O$", x(1) - 13, y(1) - 2);
  PutBlueLabel("$2$", x(1) + 5, y(2) + 22);
  // Body 1 is the crank (P2 = 1) or the wheel (P2 = 2), labelled below right.
  if (P2() == 1) {
    PutBlueLabel("$1$", MidX(1, 2) + 6, MidY(1, 2) - 12);
    DrawLine(MidX(1, 2) + 7, MidY(1, 2) - 7, MidX(1, 2) + 2, MidY(1, 2) - 2);
  } else {
    PutBlueLabel("$1$", x(4) + 9, y(4) - 15);
    DrawLine(x(4) + 10, y(4) - 10, x(4) + 6, y(4) - 7);
  }
}

// Hinged parallelogram with a coupling and a horizontal stem.
void Mechanism6() {
  // Deep enough for the hatching under the hinge at O.
  BeginPicture(110, 83, -40, -11);
  const double my = MidY(3, 2);
  const double piece = (y(3) - y(2) - 13) / 2;
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(4, 3);
  DrawLine(x(2) + 3, my, x(2) + 33, my);
  DrawLine(x(2), y(2) + HingeGap, x(2), y(2) + piece);
  DrawLine(x(3), y(3) - HingeGap, x(3), y(3) - piece);
  SetLineWidth(3);
  PutBox("hnpr", x(2) + 18, my);
  DrawJoint(2);
  DrawJoint(3);
  PutFixedHingeAtPoint(1);
  PutFixedHingeAtPoint(4);
  DrawBlock(5, x(2), my, 0, 6, 10);
  DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 6, 14, 1, 0);
  if (P2() == 1) {
    DrawRedForceLabeled(-1, 0, "$\\vec F$", x(2) + 46, my, 12, 0, -3);
  } else {
    PutBoxAtPoint(4, HingeMomentBy(1));
    PutLabel("$M$", x(4) - 16, y(4) + 4);
  }
  if (P3() == 1) {
    PutBlueLabel("$1$", x(2) - 9, y(2) + 8);
  } else {
    PutBlueLabel("$1$", MidX(3, 4) - 3, MidY(3, 4) + 3);
    PutBlueLabel("$1$", MidX(1, 2) - 3, MidY(1, 2) + 3);
  }
  PutBlueLabel("$O$", x(1) - 9, y(1) - 3);
  PutBlueLabel("$O'$", x(4) + 4, y(4) - 7);
  PutBlueLabel("$A$", x(2) + 3, y(2) - 7);
  PutBlueLabel("$B$", x(2) - 11, my - 3);
  PutBlueLabel("$A'$", x(3) + 3, y(3) + 2);
  PutBlueLabel("$2$", x(2) + 26, my + 6);
  DrawLine(x(2) + 27, my + 5, x(2) + 24, my + 1);
}

// A disk hinged to a vertical stem, rolling on a horizontal stem.
void Mechanism7() {
  // Low enough for the label of the stem below the disk.
  BeginPicture(110, 80, -35, 2);
  const double ys = y(1) - 20.5;
  PutLabel("$M$", x(1) - 16, y(1) + 4);
  SetLineWidth(9);
  DrawLine(x(1) - 38, ys, x(1) + 38, ys);
  DrawLine(x(1) + 38, ys - 3, x(1) + 38, ys + 3);
  DrawLine(x(2), y(2) + HingeGap, x(2), y(2) + 26);
  DrawLine(x(2) - 4, y(2) + 26, x(2) + 4, y(2) + 26);
  DrawLine(x(2) - 4, y(2) + 23, x(2) + 4, y(2) + 23);
  SetLineWidth(1);
  DrawDashedLine(5, x(1), y(1), x(2), y(2));
  DrawJoint(2);
  DrawDisk(x(1), y(1), 2);
  DrawCircleAtPoint(1, 40);
  DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 4, 10, 1, 0);
  PutBox("hnpr", x(1) - 35, ys);
  PutBox("hnpr", x(1) + 25, ys);
  // The stem's guide above the disk's rim: its hatching stays off the disk.
  PutBox("vnpr", x(2), y(2) + 14);
  PutLabel("2", x(2) + 5, y(2) + 20);
  PutLabel("$A$", x(2) + 4, y(2) - 1);
  PutLabel("$O$", x(1) - 3, y(1) - 7);
  if (P2() == 1) {
    PutBoxAtPoint(1, "Momentp");
    PutLabel("1", x(1) - 8, y(1) - 16);
  } else {
    PutBoxAtPoint(1, "Momentm");
    PutLabel("1", x(1) - 25, y(1) - 29);
  }
  PutLabel("$\\vec F$", x(1) + 48, y(1) - 17);
  if (P3() == 1) {
    DrawRedThickVector(-1, 0, x(1) + 53, y(1) - 21, 14);
  } else {
    DrawRedThickVector(1, 0, x(1) + 39, y(1) - 21, 20);
  }
}

// A disk on a vertical stem, rigid with a bar that drives a horizontal stem.
void Mechanism8() {
  BeginPicture(110, 77, -35, 9);
  SetLineWidth(5);
  DrawGroundStrokes(2, 15, 5 * kPi / 4);
  SetLineWidth(9);
  DrawLine(x(4) - 3, y(4), x(4) + 3, y(4));
  DrawLine(x(3), y(3) - 3, x(3), y(3) + 3);
  DrawBarChain3(3, 1, 2);
  DrawBarBetweenHinges(2, 4);
  SetLineWidth(1);
  DrawJoint(2);
  DrawJoint(1);
  DrawCircleAtPoint(2, 36);
  DrawAngleArc(1, "\\varphi", 0, x(1), y(1), 0, kPi / 4, 14, 0);
  PutBox("hnpr", x(3) - 30, y(1));
  PutBox("vnpr", x(2), y(4) - 18);
  // Off the disk's rim (radius 18).
  PutBlueLabel("1", x(2) + 15, y(2) + 13);
  PutBlueLabel("$A$", x(1) - 9, y(1) + 3);
  // Between the moment's arc and the disk's rim, by the arc.
  PutLabel("$M$", x(2) - 17, y(2) - 3);
  PutBlueLabel("$O$", x(2) + 3, y(2) - 1);
  // The bodies' numbers in one size and colour with the point letters.
  if (P2() == 1) {
    PutBoxAtPoint(2, "MomentpLeftd");
    PutBlueLabel("2", x(1) + 1, y(1) + 15);
    DrawLine(x(1) + 6, y(1) + 14, x(1) + 11, y(1) + 11);
  } else {
    PutBoxAtPoint(2, "MomentpLeftm");
    // The stem's number over its guide's hatching, its leader to the stem.
    PutBlueLabel("2", x(2) - 13, y(2) + 30);
    DrawLine(x(2) - 6, y(2) + 32, x(2) - 1, y(2) + 33);
  }
  PutLabel("$\\vec F$", x(3) + 17, y(3) + 3);
  if (P3() == 1) {
    DrawRedThickVector(-1, 0, x(3) + 23, y(3), 22);
  } else {
    DrawRedThickVector(1, 0, x(3), y(3), 20);
  }
}

// A bar on a rolling cylinder, held by a crank.
void Mechanism9() {
  BeginPicture(110, 77, -20, -25);
  PutHatchUD(-1, x(1) - 10, y(1) - 10.5, 100);
  DrawJoint(2);
  DrawJoint(4);
  DrawJoint(1);
  if (P4() == 1) {
    DrawArcMarkAtPoint(1, 1, "\\varphi", 1, 15, 2.2, 4.37);  // above the bar, past the arc
  } else {
    DrawArcMarkAtPoint(4, 1, "\\varphi", kPi - 1, 8, 1, 1);
  }
  PutLabel("$A$", x(1) - 16, y(1) + 5);
  PutLabel("$B$", x(2) - 3, y(2) + 4);
  PutLabel("$C$", x(3) - 9, y(3) + 1);
  PutLabel("$D$", x(4) + 7, y(4) - 7);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 3);
  DrawBarBetweenHinges(2, 4);
  SetLineWidth(2);
  if (P2() == 1) {
    PutBoxAtPoint(5, "Momentp");
    DrawRedForceLabeled(0, -1, "$\\vec F$", x(3) - 1.5, y(3) - 2, 20, 2, -18);
  } else {
    PutBoxAtPoint(5, "Momentm");
    DrawRedForceLabeled(1, 0, "$\\vec F$", x(3), y(3), 20, 23, -2);
  }
  DrawCircleAtPoint(1, 20);
  DrawLine(x(4) + 5, y(4) - 11, x(4), y(4));
  DrawLine(x(4) - 5, y(4) - 11, x(4), y(4));
  PutLabel("$M$", x(5) - 19, y(5) - 5);
  PutLabel("2", x(5), y(5) - 8);
  if (P3() == 1) {
    PutLabel("1", x(1) - 2, y(1) - 7);
  } else {
    PutLabel("1", x(2) - 4, y(2) - 9);
  }
}

// A rod through a coupling on a vertical stem, hinged to a cylinder's rim.
void Mechanism10() {
  BeginPicture(110, 77, -40, -5);
  SetLineWidth(8);
  DrawLine(x(2) + HingeGap, y(2), x(3) + 22, y(3));
  DrawLine(x(3), y(3) + 4, x(3), y(3) + 8);
  DrawLine(x(3), y(3) - 4, x(3), y(3) - 29);
  SetLineWidth(1);
  PutBox("hosnv", x(1) - 30, y(1) - 20);
  PutBox("vnpr", x(3), y(3) - 20);
  DrawJoint(1);
  DrawJoint(2);
  DrawBlock(5, x(3), y(3), 0, 20, 8);
  DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 4, 14, -4, -10);
  DrawDashedLine(5, x(1), y(1), x(2), y(2));
  DrawCircleAtPoint(1, 40);
  PutLabel("$M$", x(1) - 27, y(1) + 12);
  PutLabel("$1$", x(1) - 6, y(1) - 14);
  if (P3() == 1) {
    PutLabel("$2$", x(2) + 8, y(2) + 3);
  } else {
    PutLabel("$2$", x(3) - 16, y(3) + 5);
  }
  if (P2() == 1) {
    PutBoxAtPoint(1, "Momentm");
    DrawRedForceLabeled(1, 0, "$\\vec F$", x(3) + 22, y(3), 15, 0, -11);
  } else {
    PutBoxAtPoint(1, "Momentp");
    DrawRedForceLabeled(0, 1, "$\\vec F$", x(3), y(3) - 47, 17, 3, 7);
  }
}

// Two sliders joined by a bar.
void Mechanism11() {
  BeginPicture(100, 77, -30, -20);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(3);
  DrawArcMarkAtPoint(1, 1, "\\varphi", std::atan(0.5), 16, 2, 0);
  PutBlueLabel("$A$", x(1) - 3, y(1) + 6);
  PutBlueLabel("$B$", x(2) - 12, y(2) + 3);
  if (P2() == 1) {
    DrawRedForceLabeled(1, -2, "$\\vec F$", x(5) - 10, y(5) + 20, 10, 0, 3);
  } else {
    PutBoxAtPoint(4, "MomentpLeft");
    PutLabel("$M$", x(4) - 13, y(4) + 4);
  }
  PutBoxAtPoint(1, "slblockh");
  PutBoxAtPoint(2, "slblockv");
  PutLabel("$1$", x(1) - 16, y(1) - 2);
  PutLabel("$2$", x(2) - 2 - 13 * (P3() - 1), y(2) - 13 - 3 * (P3() - 1));
}

// A disk on a stem rolling on link BC of a hinged parallelogram.
void Mechanism12() {
  BeginPicture(100, 77, -15, -20);
  SetLineWidth(8);
  DrawBarChain3(1, 2, 3);
  DrawBarBetweenHinges(3, 4);
  DrawLine(x(5), y(5) - HingeGap, x(5), y(5) - 27);
  SetLineWidth(1);
  PutBox("vnpr", x(5), y(5) - 25);
  DrawJoint(5);
  DrawJoint(3);
  DrawJoint(2);
  PutFixedHingeAtPoint(1);
  PutFixedHingeAtPoint(4);
  DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 4, 15, 1, 0);
  DrawCircleAtPoint(5, 20);
  PutBlueLabel("$A$", x(1) - 9, y(1) + 2);
  PutBlueLabel("$D$", x(4) + 6, y(4) - 4);
  PutBlueLabel("$B$", x(2) - 4, y(2) + 4);
  PutBlueLabel("$C$", x(3) + 1, y(3) + 4);
  DrawRedForceLabeled(0, 1, "$\\vec P$", x(5), y(5) - 42, 12, -10, 4);
  if (P2() == 1) {
    DrawRedForceLabeled(1, 0, "$\\vec F$", x(2) - 20, y(2), 18, 0, -10);
  } else {
    DrawRedForceLabeled(0, -1, "$\\vec F$", x(3), y(3) - 1.5, 18, -10, -17);
  }
  PutLabel("$1$", x(5) + 4, y(5));
  if (P3() == 1) {
    PutLabel("$2$", x(1) + 6, y(1) + 11);
  } else {
    PutLabel("$2$", x(2) + 30, y(2) + 2);
  }
}

// A cylinder turning about a point of its rim, a plate and a block.
void Mechanism13() {
  BeginPicture(100, 77, -15, -10);
  DrawArcMarkAtPoint(5, 1, "\\varphi", kPi / 3, 15, 2, -1);  // phi under the moment's arc, off its own
  DrawDashedLine(5, x(1), y(1), x(5), y(5));
  DrawCircleAtPoint(1, 40);
  PutBoxAtPoint(1, P2() == 1 ? "Momentm" : "Momentp");
  PutLabel("$M$", x(1) - 4, y(1) + 12);
  PutBlueLabel("$1$", x(1) - 14, y(1) + 4);
  if (P3() == 1) {
    DrawRedForceLabeled(-1, 0, "$\\vec F$", 100, y(2), 15, -7, 2);
    PutLabel("$2$", x(3) + 4, y(3) + 17);
  } else {
    DrawRedForceLabeled(0, -1, "$\\vec F$", x(3), y(3) + 30, 15, -9, -10);
    PutLabel("$2$", x(2) - 2, y(2) + 3);
  }
  PutFixedHingeAtPoint(5);
  DrawDisk(x(1), y(1), 2);
  SetLineWidth(5);
  DrawBlock(5, x(3), y(3), 0, 5, 30);
  DrawBlock(5, x(2), y(2), 0, 40, 30);
  SetLineWidth(1);
  PutBox("hosnv", x(1) + 20, y(1) - 20);
}

// A block on a crank slides on a piston, which drives a cylinder.
void Mechanism14() {
  BeginPicture(100, 77, -10, -10);
  DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 4, 16, 1, 0);
  DrawCircleAtPoint(3, 32);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  DrawLine(x(2) + 3, y(2) - 5, x(2) + 68, y(2) - 5);
  SetLineWidth(12);
  DrawLine(x(2) + 3, y(2) - 19, x(2) + 3, y(2) + 13);
  SetLineWidth(1);
  PutFixedHingeAtPoint(1);
  DrawJoint(2);
  PutBox("hnpr", x(2) + 9, y(2) - 5);
  // Up and right of the disc on the guide (P4 = 1); below and right of
  // the disc under it, where the guide meets the rim above.
  if (P4() == 1) {
    PutLabel("$2$", x(3) + 14, y(3) + 14);
    DrawLine(x(3) + 14, y(3) + 13, x(3) + 9, y(3) + 9);
  } else {
    PutLabel("$2$", x(3) + 15, y(3) - 18);
    DrawLine(x(3) + 15, y(3) - 14, x(3) + 10, y(3) - 10);
  }
  PutBlueLabel("$O$", x(1) - 9, y(1) - 3);
  PutBlueLabel("$A$", x(2) - 12, y(2) - 2);
  if (P2() == 1) {
    PutBlueLabel("$1$", MidX(1, 2) - 9, MidY(1, 2) + 1);
  } else {
    PutBlueLabel("$1$", x(2) - 8, y(2) + 7);
  }
  if (P3() == 1) {
    PutBoxAtPoint(3, HingeMomentBy(P2()));
    PutLabel("$M$", x(3) + 16, y(3));
    PutFixedHingeAtPoint(3);
  } else {
    if (P4() == 1) {
      PutHatchUD(1, x(3) - 12, y(3) + 16, 24);
    } else {
      PutHatchUD(-1, x(3) - 12, y(3) - 16, 24);
    }
    // Both values of P6 point right; P6 moves the label: over the arrow's
    // tip, or under it (past the tip it would stand in the statement's text).
    DrawRedForceLabeled(P6(), 0, "$\\vec F$", x(3), y(3), 28, 21, P6() == 2 ? -8 : 3);
  }
  DrawBlock(5, x(2), y(2), 0, 6, 12);
}

// A thin block, driven by a crank and a rod, turns a cylinder.
void Mechanism15() {
  // Wide enough on the left for the force on the cylinder's axis.
  BeginPicture(109, 77, -34, -17);
  DrawArcMarkAtPoint(1, 1, "\\varphi", 3 * kPi / 4, 10, 1, 0);
  DrawCircle(x(4), y(4) - 0.4, 28);
  PutFixedHingeAtPoint(1);
  SetLineWidth(P2() == 1 ? 8 : 2);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(P2() == 2 ? 8 : 2);
  DrawBarBetweenHinges(3, 2);
  DrawJoint(2);
  DrawJoint(3);
  SetLineWidth(1);
  PutBox("hosnv", x(3) - 40, y(3) - 6);
  PutBlueLabel("$2$", x(4) - 3, y(4) + 3);
  if (P2() == 1) {
    PutBlueLabel("$1$", MidX(1, 2) + 3, MidY(1, 2) + 2);
  } else {
    PutBlueLabel("$1$", MidX(2, 3) - 9, MidY(2, 3) + 2);
  }
  DrawAngleArc(1, "M", 2, x(4), y(4), P6() * kPi / 6, -P6() * kPi / 6, 16, 2);
  if (P3() == 1) {
    PutFixedHingeAtPoint(4);
    DrawRedForceLabeled(P6(), 0, "$\\vec F$", x(3) - 11 * (P6() - 1), y(3) - 2, 22,
                        11 * (P6() - 1) + 23, -2);
  } else {
    PutHatchUD(1, x(4) - 12, y(4) + 14, 24);
    DrawRedThickVector(P6(), 0, x(4) - 11 * (P6() + 1), y(4), 22);
    PutBlueLabel("$\\vec F$", x(4) - 24, y(4) + 3);
  }
  DrawBlock(5, x(3) - 15, y(3) - 3, 0, 30, 5);
  PutLabel("$O$", x(1) + 3, y(1) - 7);
  PutLabel("$A$", x(2) - 3, y(2) + 4);
  PutLabel("$B$", x(3) - 6, y(3) + 3);
}

// A cylinder between the link of a hinged parallelogram and a block.
void Mechanism16() {
  BeginPicture(100, 77, -25, -17);
  DrawArcMarkAtPoint(1, 1, "\\varphi", kPi / 4, 10, 1, 0);
  PutFixedHingeAtPoint(1);
  PutFixedHingeAtPoint(4);
  SetLineWidth(5);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(2, 3);
  DrawBarBetweenHinges(3, 4);
  SetLineWidth(3);
  MoveTo(x(2) + HingeGap, y(2));
  LineTo(x(2) + 4, y(2));
  LineTo(x(2) + 4, y(2) + 28);
  LineTo(x(2) + 1.5, y(2) + 28);
  DrawJoint(2);
  DrawJoint(3);
  SetLineWidth(1);
  if (P2() == 1) {
    DrawAngleArc(1, "M", -15, x(4), y(4), 0.085398, 1.285398, 10, 0);
  } else {
    PutLabel("$M$", x(5) - 5, y(5) - 5);
    PutBoxAtPoint(5, "umomentp");
  }
  if (P3() == 1) {
    PutLabel("$2$", x(5) + 20, y(5) + 10);
  } else {
    PutLabel("$2$", x(5), y(5) + 14);
    DrawLine(x(5) + 1, y(5) + 14, x(2) + 5, y(2) + 20);
  }
  PutLabel("$1$", x(5), y(5) - 16);
  DrawCircleAtPoint(5, 20);
  DrawRedForceLabeled(-1, 0, "$\\vec F$", x(2) + 76, y(2) + 5, 12, -4, 2);
  // The large block is placed by its corner.
  BlockCentered = 0;
  DrawBlock(5, x(2) + 24, y(2) - 20, 0, 40, 50);
  BlockCentered = 1;
  PutBox("hosnv", x(2), y(2) - 20);
  PutLabel("$O$", x(1) - 9, y(1) - 3);
  PutLabel("$A$", x(2) - 9, y(2) + 1);
  PutLabel("$B$", x(3) - 3, y(3) + 3);
  PutLabel("$C$", x(4) - 11, y(4) - 3);
}

// A hinged mechanism with a cylinder and a block (17, 18) or a bar (19).
void Mechanism17to19(int p1) {
  BeginPicture(100, 77, -10, -17);
  const bool coupler = p1 != 19;  // 17 and 18 have the bar CD
  DrawArcMarkAtPoint(1, 1, "\\varphi", 1, 12, 1.84, 3.8);  // above the bar OA, past the arc
  PutFixedHingeAtPoint(1);
  SetLineWidth(5);
  DrawBarChain3(1, 2, 3);
  if (coupler) DrawBarBetweenHinges(4, 5);
  DrawJoint(2);
  DrawJoint(3);
  if (coupler) {
    DrawJoint(4);
    DrawJoint(5);
  }
  SetLineWidth(1);
  if (P3() == 1) {
    PutBox("MomentpLeft", x(2) - 11, y(2) - 11);
    PutLabel("$M$", x(2) - 22, y(2));
  } else {
    PutBox("Momentm", x(3) - 10, y(3));
    PutLabel("$M$", x(3) - 14, 13);
  }
  if (p1 == 18) {
    if (P3() == 1) {
      DrawRedForceLabeled(0, 1, "$\\vec F$", x(2), y(2), 18, 3, 12);
    } else {
      DrawRedForceLabeled(0, -1, "$\\vec F$", x(2), y(2) + 18, 17, 2, -3);
    }
  } else if (P3() == 1) {
    DrawRedForceLabeled(-1, 0, "$\\vec F$", x(2) + 17, y(2), 16, -3, 3);
  } else {
    DrawRedForceLabeled(1, 0, "$\\vec F$", x(2) + 1, y(2), 17, 9, 3);
  }
  if (coupler) {
    // P2 swaps the block and the cylinder between nodes 3 and 4.
    const double xb = x(P2() + 2), xc = x(5 - P2());
    DrawBlock(5, xb, 0, 0, 14, 16);
    PutLabel("2", xb + 2, -4);
    DrawCircle(xc, 0, 16);
    PutLabel("1", xc + 3, -4);
  } else {
    DrawCircle(x(3), 0, 16);
    PutLabel("1", x(3) + 3, -4);
    PutLabel("2", x(5) - 2, y(5) + 3);
  }
  SetLineWidth(1);
  PutBox("hosnv", x(1) + 46, -8);
  if (coupler) {
    PutLabel("$D$", x(4) - 15, y(4) - 3);
    PutLabel("$C$", x(5) - 2, y(5) + 3);
  }
  PutLabel("$O$", x(1) - 9, y(1) - 2);
  PutLabel("$A$", x(2) - 7, y(2) + 2);
  PutLabel("$B$", x(3) - 15, y(3) - 3);
}

}  // namespace

void DrawMechanisms001to019() {
  switch (VariantParam1) {
    case 1:
      return Mechanism1();
    case 2:
      return Mechanism2();
    case 3:
      return Mechanism3();
    case 4:
      return Mechanism4();
    case 5:
      return Mechanism5();
    case 6:
      return Mechanism6();
    case 7:
      return Mechanism7();
    case 8:
      return Mechanism8();
    case 9:
      return Mechanism9();
    case 10:
      return Mechanism10();
    case 11:
      return Mechanism11();
    case 12:
      return Mechanism12();
    case 13:
      return Mechanism13();
    case 14:
      return Mechanism14();
    case 15:
      return Mechanism15();
    case 16:
      return Mechanism16();
    case 17:
    case 18:
    case 19:
      return Mechanism17to19(VariantParam1);
    default:
      return;
  }
}
