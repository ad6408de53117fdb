// Figures of catalogue mechanisms 40 to 58 ("Динамика" tab, problem 30):
// cylinders clamped between muffs, prisms, presses and plates, blocks on
// two rims, cylinders on a coupler, discs rolling on cylindrical surfaces
// and on loads. Their prisms, presses and walls stand
// at fixed places of the picture; the nodes place the moving bodies.
#include "problems/mechcatalogue/mechanisms_040_058.h"

#include <cmath>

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
  Label("$1$", Node(5, 5.7, 5.7));  // past the point mass, outside the rims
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
  Label("$1$", Node(5, -8.6, 4.7));  // past the point mass, outside the rims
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
  // Under the muff's end, clear of the wall.
  Label("$60^\\circ$", {57.3, 5.5});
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
    Label("$2$", {36, 18});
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

// A thin vector from the centre of a cylindrical surface to the surface,
// and its label "$R$".
void RadiusArrow(int dx, int dy, double len, Pt from, Pt label) {
  Vector(dx, dy, from, len);
  Label("$R$", label);
}

// The bearings under a load: circles of 4 at (8i + 2, y) for i = 1..n and
// one more at (last, y).
void Bearings(int n, double y, double last) {
  for (int i = 1; i <= n; ++i) Circle({8.0 * i + 2, y}, 4);
  Circle({last, y}, 4);
}

// Two discs of radius r on a rod: A on the floor, B on a cylindrical surface.
void Mechanism50() {
  Picture(-25, -10, 87);  // 87 high for 77: disc A and its moment reach 76
  RadiusArrow(1, -4, 13.3, Node(4), {2, 20});
  Label("$A$", Node(3, 1, -6));
  Label("$B$", Node(2, -8, -4));
  if (P3() == 1) {
    MomentBy(P4(), 3, "MomentpLeft", 3, "MomentpLeftmm");
    Label("$M$", Node(3, 7, 11));
  } else if (P3() == 2) {
    MomentBy(P4(), 2, "Momentp", 2, "Momentm");
    Label("$M$", Node(2, -19, 3));
  }
  PhiMark(2, kPi / 4, 7, -7, -7.5);  // phi under the moment's arc
  Joints({2, 3});
  Width(10);
  Bar(2, 3);
  Arc(Node(4), -kPi / 2, -0.22, 55.2);  // the surface
  Width(1);
  // The radius to the surface's lowest point, which stands on the wall's
  // top, not down along the wall to node 1.
  Dashes(7, Node(4, 0, -55.2), Node(4));
  Dashes(7, Node(3), Node(4));
  CircleAt(2, 24);
  CircleAt(3, 24);
  HatchD(30, Node(3, -6, -12.5));
  HatchR(10, {0, y(1) - 5});
  LabelLine('1', {40, 62}, {43, 64}, {49, 64});
  LeaderBy(P2(), '2', {39, 48}, {39, 48}, {36, 41}, {44, 50}, {50, 49});
}

// A disc rolling on a cylindrical surface, its rod to a muff in a vertical
// guide.
void Mechanism51() {
  Picture(-25, -10, 86);  // 86 high for 77: the muff's guide reaches 74
  RadiusArrow(-4, 1, 28, Node(4), {21, 5});
  if (P3() == 1) {
    MomentBy(P4(), 2, "Momentp", 2, "Momentm");
    Label("$M$", Node(2, -19, 3));
  } else if (P3() == 2) {
    MomentBy(P4(), 5, "MomentpLeft", 5, "MomentpLeftmm");
    Label("$M$", Node(5, -18.5, 1));  // left of the moment's arc
  }
  PhiMark(2, kPi / 4, 7, -6, -8.5);  // phi under the moment's arc
  Joints({2, 3});
  Width(10);
  Bar(2, 3);
  Arc(Node(4), kPi / 2, kPi, 30);
  Line({x(3), 29}, Node(3, 0, -6));
  Line(Node(3, 0, 14), Node(3, 0, 6));  // the guide
  Width(1);
  Dashes(7, Node(1), Node(4));
  Dashes(7, {x(4), y(2)}, Node(4));
  CircleAt(2, 24);
  BlockCentered = 1;
  Block(6, 12, Node(3));  // the muff
  HatchD(12, {x(3), 30});  // from the guide, where the surface ends
  HatchD(10, Node(1, -10, 0));
  LabelLine('1', {-12, 12}, {-9, 15}, {-2, 19});
  LeaderBy(P2(), '2', {17, 63}, {20, 63}, {24, 53}, {20, 64}, {27, 64});
}

// A disc rolling on a cylindrical surface; rod AB and crank CB, AB = OC.
void Mechanism52() {
  Picture(-25, -20, 77);
  RadiusArrow(1, 4, 7.1, Node(1), {5, 15});
  MomentBy(P4(), 3 * P3() - 1, "vmomentp", 3 * P3() - 1, "vmoment");
  if (P3() == 1) {
    Label("$M$", Node(2, -19, 3));
  } else if (P3() == 2) {
    Label("$M$", Node(5, 7, 3));
  }
  PhiMark(4, kPi / 4, 12, 2, 1);
  Joints({2, 3, 4});
  Width(10);
  Bars(2, 3, 4);
  Line({x(1) + 30, 0}, {x(1) + 30, -7});
  Arc(Node(1), 0, kPi / 2, 30);
  Width(1);
  Dashes(3, Node(1), Node(1, 0, 30));
  Dashes(6, Node(1), {x(4) - 2, y(1)});
  CircleAt(2, 24);
  HatchD(60, {x(1) + 30, -7});
  PivotWedge(4, 7);
  HatchD(10, {x(1) - 10, 30});
  LabelLine('1', Node(2, 14, 6), Node(2, 13, 8), Node(2, 9, 7));
  LeaderBy(P2(), '2', Node(3, -20, -10), Node(3, -16, -7), Node(3, -11, 0), Node(3, -16, -7),
           Node(3, -7, -7));
  Label("$B$", Node(3, 2, 1));
  Label("$A$", Node(2, -2.65, 13.5));  // over cylinder A, off the moment's arc
  Label("$O$", Node(1, -8, 0));
  Label("$C$", {x(4) - 8, y(1) + 2});
}

// A disc rolling on a cylindrical surface, its rod to a slider. The disc's
// centre stands n r from O and from the slider (R = (n - 1) r, the rod n r,
// n = P4 + 2): the drawn triangle fixes r and R.
void Mechanism53() {
  const int n = P4() + 2;
  const double reach = std::hypot(x(2) - x(1), y(2) - y(1)), r = reach / n, R = reach - r;
  Picture(-12, -10, 77);
  RadiusArrow(1, 4, R / std::sqrt(17.0), Node(1), {5, 15});
  if (P3() == 1) {
    MomentBy(P4(), 2, "Momentp", 2, "Momentm");
    // Left of the disc: the ring between the moment's arc and a small disc's rim
    // is narrower than the letter.
    Label("$M$", Node(2, -(r + 8.5), 3));
  } else if (P3() == 2) {
    MomentBy(P4(), 4, "rmomentm", 4, "rmomentp");
    Label("$M$", Node(4, 7, 3));
  }
  PhiMark(3, 3 * kPi / 4, 12, 2, 1);
  Joints({2, 3});
  Width(10);
  Bar(2, 3);
  Line({x(1) + R, y(1)}, {x(1) + R, y(1) - 4});
  Arc(Node(1), 0, kPi / 2, R);
  Width(1);
  Dashes(3, Node(1), Node(1, 0, R));
  Dashes(6, Node(1), {x(3) - 2, y(1)});
  Circle(Node(2), 2 * r);
  HatchD(100 - R, {x(1) + R, -4});
  BlockCentered = 1;
  Block(14, 8, Node(3));  // the slider
  HatchD(8, {x(1) - 8, y(1) + R});  // over the surface's top
  LabelLine('1', Node(2, 24, 9), Node(2, 23, 11), Node(2, 12, 11));
  LeaderBy(P2(), '2', Node(3, -20, 4), Node(3, -16, 6), Node(3, -10, 11), Node(3, -16, 6),
           Node(3, -6, 2));
}

// A disc and a block between vertical planes; a slider joined to the block
// by a weightless rod.
void Mechanism54() {
  Picture(-25, -10, 77);
  if (P3() == 1) {
    MomentBy(P2(), 3, "Momentp", 3, "Momentm");
    Label("$M$", Node(3, -5, -1));
  } else if (P3() == 2) {
    MomentBy(P2(), 5, "umomentm", 5, "umomentp");
    Label("$M$", Node(5, 7, 3));
  }
  PhiMark(2, (2 * P4() - 1) * kPi / 4, 12, 2, 1);
  Joints({2, 1});
  Width(10);
  Bar(2, 1);
  Line(Node(1, 1, 10), Node(1, 10, 10));
  Width(1);
  CircleAt(3, 24);
  HatchD(90, {x(3) - 12, y(2) - 4});
  HatchL(70, {x(3) - 12.5, y(2) - 4});
  BlockCentered = 1;
  Block(14, 8, Node(2));  // the slider
  Block(20, 30, Node(4));  // the block
  HatchR(25, Node(1, 1, 10));
  LabelLine('1', Node(3, 0, 20), Node(3, 3, 22), {x(4) - 10, y(3) + 15});
  if (P3() == 1) {
    LabelLine('2', {x(2) - 13, y(2) + 7 - 3 * P4()}, {x(2) - 10, y(2) + 9 - 3 * P4()},
              Node(2, -6, 2));
  } else if (P3() == 2) {
    LabelLine('2', Node(3, -9, -19), Node(3, -6, -17), Node(3, 0, -11));
  }
}

// 55 and 57: a load on weightless bearings; a disc on a rod from a fixed
// pivot rolls on the load's side, a cylindrical face (55) or a plane one (57).
void Mechanisms55And57() {
  Picture(-25, -20, 77);
  if (P3() == 1) {
    MomentBy(P2(), 2, "Momentp", 2, "Momentm");
    Label("$M$", Node(2, -19, 3));
  } else if (P3() == 2) {
    if (P4() == 1) {
      MomentBy(P2(), 4, "Momentp", 4, "Momentm");
      Label("$M$", Node(4, 10.5, 2));  // right of the moment's arc
    } else if (P4() == 2) {
      ForceF(Node(1, -20, 14), 1, 0, 20, 2, -10);
    }
  }
  PhiMark(3, 3 * kPi / 4, 9, 2, 1);
  Joints({2, 3});
  Width(8);
  Bar(2, 3);
  if (P1() == 55) {
    Write("\\Green{");
    Line({x(1) + 30, 0}, {x(1), 0});
    LineOn({x(1), 30});
    Arc(Node(1), 0, kPi / 2, 30);
    Write("}");
    Width(1);
    Dashes(4, {x(1) + 30, y(1)}, {x(3) - 2, y(1)});
    RadiusArrow(1, 4, 7.1, Node(1), {5, 15});
  } else {
    Write("\\Blue{");
    Line({x(1) + 35, 0}, {x(1), 0});
    LineOn({x(1), 28});
    LineOn({x(1) + 16, 28});
    LineOn({x(1) + 35, 0});
    Write("}");
    Width(1);
    ArcText("$\\alpha$", {x(1) + 35, 0}, 2.2, kPi, 10, 1);
  }
  Write("\\Brown{");
  Bearings(P4(), -2.5, 26);
  CircleAt(2, 24);
  Write("}");
  HatchD(100, {x(1) - 10, -5});
  PivotWedge(3, 6);
  LabelLine('1', Node(1, -10, 26), Node(1, -7, 28), Node(1, 0, 23));
  LeaderBy(P3(), '2', Node(2, 16, -5), Node(2, 16, -6), Node(2, 11, -11), Node(2, 14, -3),
           Node(2, 11, -2));
}

// A load on weightless bearings; a disc on a rod rolls on its cylindrical
// surface.
void Mechanism56() {
  Picture(-25, -10, 86);  // 86 high for 77: the rod's moment and its M reach 74
  RadiusArrow(1, -4, 13.3, Node(4), {2, 20});
  if (P3() == 1) {
    MomentBy(P4(), 5, "vmomen", 5, "vmomenp");
    Label("$M$", Node(3, -7, -15));
  } else if (P3() == 2) {
    if (P2() == 1) {
      MomentBy(P4(), 2, "Momentp", 2, "Momentm");
      Label("$M$", Node(2, -19, 3));
    } else if (P2() == 2) {
      ForceF(Node(1, -20, 4), 1, 0, 20, 2, 3);
    }
  }
  if (P5In(1, 5)) {
    // Under the centre, in the moment arc's gap when its arc is drawn round 2.
    const bool arc_at_2 = P3() == 2 && P2() == 1;
    PhiMark(2, kPi / 4, 7, arc_at_2 ? -8.94 : -4, arc_at_2 ? -10.53 : -7);
  } else {
    PhiMark(3, 5 * kPi / 4, 7, 2, 1);
  }
  Joints({2, 3});
  Write("\\Blue{");
  CircleAt(2, 24);
  Line(Node(3, 0, -1.5), Node(3, 4, -10));
  Line(Node(3, 1.5, 0), Node(3, 4, 0));
  Bearings(P4(), -0.5, 40);
  Write("}");
  Width(8);
  Bar(2, 3);
  Line({x(4) + 64, y(4)}, {x(4) + 74, y(4)});
  Arc(Node(4), -kPi / 2, -0.43, 55.2);
  Path({Node(4, 0, -55), Node(4, 0, -58), Node(4, 52, -58), Node(4, 52, -23),
        Node(4, 50, -23)});  // the load
  Width(1);
  Dashes(7, Node(1, 0, 4), Node(4));
  Dashes(7, Node(3), Node(4));
  HatchD(70, Node(4, -6, -63));
  HatchR(62, Node(4, 64, -63));
  LabelLine('1', {58, 12}, {56, 14}, {52, 13});
  LeaderBy(P2(), '2', {32, 45}, {32, 46}, {29, 42}, {35, 47}, {41, 40});
}

// A piston in vertical guides hinged on the rim of a disc that rolls on a
// plate lying on a smooth plane.
void Mechanism58() {
  Picture(-25, -28, 77);
  Bar(1, 2);
  if (P4() == 1) {
    MomentBy(P2(), 1, "vmomen", 1, "vmomenp");
    Label("$M$", Node(1, -12, 3));
  } else if (P4() == 2) {
    if (P2() == 1) {
      ForceF(Node(3, -20, 4), 1, 0, 20, 2, 3);
    } else if (P2() == 2) {
      ForceF(Node(3, 0, 4), -1, 0, 20, -18, 3);
    }
  }
  PhiMark(1, 0.322, 13, -3, -7);
  Joints({1, 2});
  Write("\\Blue{");
  CircleAt(1, 40);
  Write("}\\spehh");
  Line(Node(2, 0, -1.5), Node(2, 0, -40));  // the piston rod
  Width(35);
  Line(Node(2, 0, -40), Node(2, 0, -65));  // the piston
  Width(1);
  HatchD(50, Node(3, -11, 0));
  HatchD(20, Node(3, 46, 0));
  HatchL(20, Node(3, 40, -21));
  HatchR(20, Node(3, 46, -21));
  LabelLine('1', {50, 2}, {50, 4}, {44, 4});
  LeaderBy(P3(), '2', {-2, 12}, {2, 14}, {11, 16}, {2, 14}, {11, 9});
  // The plate is placed by its lower left corner.
  BlockCentered = 0;
  Block(35, 9.5, Node(3));
  BlockCentered = 1;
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
    case 50: return Mechanism50();
    case 51: return Mechanism51();
    case 52: return Mechanism52();
    case 53: return Mechanism53();
    case 54: return Mechanism54();
    case 55:
    case 57: return Mechanisms55And57();
    case 56: return Mechanism56();
    case 58: return Mechanism58();
    default: return;
  }
}
