// Figures of catalogue mechanisms 40 to 58 ("Динамика" tab, problem 30):
// cylinders clamped between muffs, prisms, presses and plates, blocks on
// two rims, cylinders on a coupler. Their prisms, presses and walls stand
// at fixed places of the picture; the nodes place the moving bodies.
#include "problems/mechcatalogue/mechanisms_040_058.h"

#include "problems/mechcatalogue/figure_notation.h"
#include "shell/state.h"

namespace {

using namespace figlist;

// A cylinder squeezed between a muff on an inclined rod and a prism on a
// smooth floor.
void Mechanism40() {
  Picture(-25, -5, 77);
  ArcText("$60^\\circ$", Node(1), 0, kPi / 3, 10, 1);
  MomentBy(P3(), 5, "rmomentm", 5, "rmomentp");
  Label("$M$", Node(5, -12, -3));
  if (P3() == 1) {
    ForceF({97, 10}, -1, 0, 22, -15, 3);
  } else if (P3() == 2) {
    ForceF({75, 10}, 1, 0, 22, 15, 3);
  }
  Width(11);
  LineNodes(3, 4);
  LineNodes(1, 2);  // the inclined rod
  Width(1);
  HatchU(105, {-10, 61});
  HatchD(105, {-10, 0});
  CircleAt(5, 28);
  BlockCentered = 1;
  Block(24, 3.9, Mid(2, 3), kPi / 3);  // the muff
  if (P2() == 1) {
    LabelLine('1', Node(5, 20, 6), Node(5, 12, 7), Node(5, 18, 7));
  } else if (P2() == 2) {
    LabelLine('1', Node(5, 20, 6), Node(5, 23, 6), Node(5, 28, 0));
  }
  PolarLine({23, 0}, kPi / 6, 60);  // the prism
  LineOn({74.96, 0});
  ArcText("$30^\\circ$", {23, 0}, 0, kPi / 6, 10, 1);
  LabelLine('2', Node(2, -5, 12), Node(2, -1, 14), Node(2, 5, 14));
  Label("$x$", {62, 42});
  Vector(1, 0, {51.96, 40}, 23);
  HatchL(4, {51.96, 38});
  Line({74.96, 32}, {74.96, 42});
}

// 41: the press squeezes the cylinder onto a plate on a smooth floor;
// 49: a plate between the cylinder and the press slides on the press.
void Mechanisms41And49() {
  Picture(-25, -15, 87);  // 87 high for 77: the press and its label reach 70
  MomentBy(P3(), 2, "rmomentm", 2, "rmomentp");
  Label("$M$", Node(2, -12, -3));
  HatchD(90, {0, 0});
  HatchR(25, {51.5, 40});
  HatchL(65, {0, 0});
  Path({{1, 30}, {50, 40}, {50, 60}, {1, 60}, {1, 30}});  // the press
  ArcText("$\\alpha$", {1, 30}, 0.27, kPi / 2, 6, 1);
  LabelLine('2', {22, 65}, {24, 64}, {29, 60});
  BlockCentered = 1;
  if (P1() == 41) {
    if (P3() == 1) {
      ForceF({82, 4}, -1, 0, 22, -15, 3);
    } else if (P3() == 2) {
      ForceF({60, 4}, 1, 0, 22, 15, 3);
    }
    CircleAt(2, 28);
    Block(40, 7.9, {40, 4});  // the plate
    if (P2() == 1) {
      LabelLine('1', {50, 12}, {48, 14}, {43, 14});
    } else if (P2() == 2) {
      LabelLine('1', {50, 12}, {50, 11}, {45, 8});
    }
    Label("$x$", {12, 9});
    Vector(1, 0, {0, 7}, 20);
  } else {
    if (P3() == 1) {
      ForceF({70, 36}, -1, 0, 22, -5, 3);
    } else if (P3() == 2) {
      ForceF({48, 36}, 1, 0, 22, 15, 3);
    }
    CircleAt(2, 32);
    Width(1);
    Block(28, 3.8, {34, 35}, 0.2013);  // the plate along the press face
    if (P2() == 1) {
      LabelLine('1', {10, 22}, {14, 23}, {18, 23});
    } else if (P2() == 2) {
      LabelLine('1', {10, 22}, {13.5, 24}, {21, 32});
    }
    Label("$y$", {-8, 14});
    Vector(0, 1, {-10, 0}, 30);
    Line({-11, 0}, {-2, 0});
  }
}

// 42 and 43: the rod at the height of node 4 in its two guides, the rod
// itself with its end stroke, and its force by P4.
void StemGuides(double left) {
  Box("hnpr", {left, y(4)});
  Box("hnpr", {55, y(4)});
}
void Stem(double left) {
  Line({left, y(4)}, {80, y(4)});
  Line({80, y(4) - 2}, {80, y(4) + 2});
}
void StemForce() {
  if (P4() == 1) {
    ForceF({103, y(4)}, -1, 0, 22, -15, 3);
  } else if (P4() == 2) {
    ForceF({81, y(4)}, 1, 0, 22, 15, 3);
  }
}

// A block rolling on one rim and touching a moving rod with the other, a
// point mass on the block; 43 has the rod above.
void Mechanism42() {
  Picture(-15, -5, 77);
  // The moment arc's head: a vector so short that only its head shows.
  if (P4() == 1) {
    Vector(1, 0, Node(2, 0, 23), 1);
  } else if (P4() == 2) {
    Vector(0, -1, Node(2, -23, 0), 1);
  }
  Arc(Node(2), kPi / 2, kPi, 23);
  PhiMark(2, kPi / 4, 8, -2, -8);
  Dashes(5, Node(2), Node(5));
  Dot(Node(5), 3);  // the point mass
  Joints({2});
  StemGuides(0);
  Width(4);
  Stem(-5);
  Width(1);
  Label("$M$", Node(2, -21, 20));
  StemForce();
  HatchD(18, Node(3));
  Rim(2, 28, 40);
  Label("$1$", Node(5, 1, 0));
  if (P3() == 1) {
    LabelLine('2', {62, 31}, {60, 32}, {51, 30});
  } else if (P3() == 2) {
    LabelLine('2', {73, y(4) + 5}, {72, y(4) + 4}, {68, y(4)});
  }
}

void Mechanism43() {
  Picture(-15, -5, 77);
  if (P4() == 1) {
    Vector(-1, -1, Node(2, 16, -16), 1);
  } else if (P4() == 2) {
    Vector(0, 1, Node(2, 23, 0), 1);
  }
  PhiMark(2, 3 * kPi / 4, 8, -12, -8);
  Dashes(5, Node(2), Node(5));
  Dot(Node(5), 3);
  Joints({2});
  StemGuides(-3);
  Width(4);
  Arc(Node(2), 7 * kPi / 4, 2 * kPi, 23);  // the moment arc, at this width
  Stem(-7);
  Width(1);
  Label("$M$", Node(2, 21, -17));
  StemForce();
  HatchD(18, Node(3));
  Rim(2, 28, 40);
  Label("$1$", Node(5, -5.5, -2));
  if (P3() == 1) {
    LabelLine('2', {7, 11}, {11, 13}, {16, 17});
  } else if (P3() == 2) {
    LabelLine('2', {73, y(4) + 5}, {72, y(4) + 4}, {68, y(4)});
  }
}

// A cylinder driving muffs on rods inclined at 60 and 30 degrees.
void Mechanism44() {
  Picture(-25, -5, 77);
  PhiMark(5, 2 * kPi / 3, 8, -12, -8);
  Dashes(5, Node(5), Node(5, -7, 11));
  if (P3() == 1) {
    Vector(-1, 0, Node(5, 0, 16), 1);
  } else if (P3() == 2) {
    Vector(1, -1, Node(5, 11.2, 11.2), 1);
  }
  Arc(Node(5), kPi / 4, kPi / 2, 16);
  Label("$M$", Node(5, 11, 14));
  CircleAt(5, 28);
  ArcText("$60^\\circ$", Node(1), 0, kPi / 3, 10, 1);
  ArcText("", {70, 24}, 7 * kPi / 6, 3 * kPi / 2, 7, 1);  // its label stands apart
  Label("$60^\\circ$", {58, 11});
  BlockCentered = 1;
  Block(24, 3.9, Mid(2, 3), kPi / 3);
  Block(24, 3.9, {46.052, 11}, kPi / 6);  // the two muffs
  Width(11);
  PolarLine({27, 0}, kPi / 6, 10);
  PolarLine({56.444, 17}, kPi / 6, 19);
  LineNodes(3, 4);
  LineNodes(1, 2);  // the rods
  Width(1);
  HatchU(80, {-10, 61});
  HatchD(80, {-10, 0});
  HatchR(61, {70, 0});
  if (P2() == 1) {
    LabelLine('1', Node(5, 21, 2), Node(5, 13, 3), Node(5, 20, 3));
  } else if (P2() == 2) {
    LabelLine('1', Node(5, 21, 2), Node(5, 21, 2), Node(5, 17, -6));
  }
  LabelLine('2', Node(2, -5, 12), Node(2, -1, 14), Node(2, 5, 14));
}

// 45 to 47: two cylinders whose axes a coupler joins, the upper rolling on
// a plate or a face, the lower meshing with it.
void CylinderRims() {
  Rim(1, 40, 2);
  Rim(2, 40, 2);
}
void Coupler(double length) { Block(length, 6, Mid(1, 2), kPi / 4); }
// The first label at (-5, 25), its leader to the upper or the lower cylinder.
void TwoWayLeader(char body) {
  if (P2() == 1) {
    LabelLine(body, {-5, 25}, {-2, 27}, {7, 27});
  } else if (P2() == 2) {
    LabelLine(body, {-5, 25}, {-2, 27}, {3, 19});
  }
}
void CouplerAngle() {
  SetNode(1, Node(1, 4, 0));
  Width(1);
  PhiMark(1, kPi / 4, 11, -2, -9);
}
// The moment on the upper cylinder (node 2) for sel 1, the lower for sel 2.
void CylinderMoment(int sel, Txt lowerBox, Pt lowerLabel) {
  MomentBy(sel, 2, "Momentp", 1, lowerBox);
  if (sel == 1) {
    Label("$M$", Node(2, 2, 6));
  } else if (sel == 2) {
    Label("$M$", lowerLabel);
  }
}

void Mechanism45() {
  Picture(-45, -25, 82);  // (-45, -25) 82 high for (-45, -45) 77: the figure spans -22..55
  CylinderRims();
  Block(4, 30, Node(3));  // the plate
  HatchD(x(3) + 22, {-20, -20});
  HatchR(70, {x(3) + 2, -20});
  Width(1);
  Coupler(44);
  TwoWayLeader('1');
  if (P3() == 1) {
    Line({33, 20}, {25, 20});
    Label("$2$", {34, 20});
  } else if (P3() == 2) {
    Line({44, 51}, {49, 42});
    Label("$2$", {40, 50});
  }
  CylinderMoment(P4(), "vmomen", Node(1, -12, 6));
  CouplerAngle();
}

void Mechanism46() {
  Picture(-25, -30, 92);  // (-25, -30) 92 high for (-25, -45) 77: the figure spans -27..60
  CylinderRims();
  BlockCentered = 1;
  Width(1);
  if (P4() == 1) {
    // The lower cylinder on a fixed axle stand.
    LabelLine('1', {50, 55}, {54, 56}, {59, 45});
    HatchD(x(3) + 64, {-20, -25});
    Width(4);
    Line({x(1) - 8, -22}, {x(1) - 8, -26});
    Line({x(1) + 8, -22}, {x(1) + 8, -26});
    Path({{x(1) - 1, y(1)}, {x(1) - 5, -23}, {x(1) - 10, -23}, {x(1) - 10, -25}});
    Path({{x(1) + 1, y(1)}, {x(1) + 5, -23}, {x(1) + 10, -23}, {x(1) + 10, -25}});
    Width(1);
    Block(40, 70, {x(3) + 18, 10});
  } else if (P4() == 2) {
    HatchD(x(3) + 64, {-20, -20});
    Block(40, 60, {x(3) + 18, 10});
    Line({54, 51}, {59, 42});
    Label("$1$", {50, 50});
  }
  Width(1);
  Coupler(46);
  TwoWayLeader('2');
  CylinderMoment(P3(), "Momentp", Node(1, -19, -1));
  CouplerAngle();
}

void Mechanism47() {
  Picture(-45, -28, 79);  // (-45, -28) 79 high for (-45, -45) 77: the figure spans -26..49
  CylinderRims();
  BlockCentered = 1;
  Width(1);
  Block(40, 4, {x(1) + 8, -22.4});  // the plate
  Width(1);
  HatchD(x(3) + 18, {-20, -24.4});
  HatchR(70, {x(3) - 1.6, -24});
  Coupler(48);
  TwoWayLeader('2');
  LabelLine('1', {34, -20}, {32, -18}, {25, -22});
  CylinderMoment(P3(), "vmomen", Node(1, -12, 6));
  CouplerAngle();
}

// A cylinder touching a vertical rod and a prism that slides on the floor.
void Mechanism48() {
  Picture(-25, -20, 77);  // from -20 for -45: the rod reaches 55, nothing is below -12
  MomentBy(P3(), 2, "rmomentm", 2, "rmomentp");
  Label("$M$", Node(2, -12, -3));
  Path({{5, 0}, {5, 35}, {35, 35}, {52, 0}});  // the prism
  CircleAt(2, 40);
  HatchD(88, {-10, 0});
  HatchD(10, {83, 0});
  Width(10);
  Line({78.5, 0}, {78.5, -10});
  Line({83, 0}, {83, -10});  // the guide
  Line({80.8, 55}, {80.8, -12});  // the rod
  Line({78.8, 55}, {82.8, 55});
  Width(1);
  LabelLine('1', {89, 50}, {82, 48}, {88, 52});
  if (P2() == 1) {
    LabelLine('2', {34, 40}, {38, 42}, {45, 40});
  } else if (P2() == 2) {
    LabelLine('2', {34, 40}, {33, 40}, {30, 35});
  }
  ArcText("$\\alpha$", {52, 0}, 2, kPi, 10, 1);
  ForceF({-15, 25}, 1, 0, 20, 2, 3);
  Label("$x$", {-4, 12});
  Vector(1, 0, {-10, 10}, 15);
  HatchL(12, {-10, 0});
}

}  // namespace

void DrawMechanisms040to058() {
  switch (VariantParam1) {
    case 40: return Mechanism40();
    case 41:
    case 49: return Mechanisms41And49();
    case 42: return Mechanism42();
    case 43: return Mechanism43();
    case 44: return Mechanism44();
    case 45: return Mechanism45();
    case 46: return Mechanism46();
    case 47: return Mechanism47();
    case 48: return Mechanism48();
    default: return;
  }
}
