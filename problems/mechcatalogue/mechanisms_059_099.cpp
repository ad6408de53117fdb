// Figures of catalogue mechanisms 59 to 99 ("Динамика" tab, problem 30):
// discs rolling in troughs and on loads, presses and pistons, angle pieces
// on corners and discs, sliding couplings, a rhombus carrying a beam. Most
// of 79..99 place their own nodes; fixed parts stand at literal places.
#include "problems/mechcatalogue/mechanisms_059_099.h"

#include <cmath>

#include "figures/arcs.h"
#include "problems/mechcatalogue/figure_notation.h"
#include "shell/state.h"

namespace {

using namespace figlist;

// A force whose label the list leaves to us: beside the arrow's tip.
void ForceAt(Txt label, Pt p, int dx, int dy, double len) {
  double ox = 2, oy = 3;
  if (dx > 0) {
    ox = len - 6;
  } else if (dx < 0) {
    ox = -len - 1;
  } else if (dy > 0) {
    oy = len - 5;
  } else {
    oy = -len;
  }
  Force(label, p, dx, dy, len, ox, oy);
}
void F(Pt p, int dx, int dy, double len) { ForceAt("$\\vec F$", p, dx, dy, len); }

// Box `low` at node k for P5 in 1..5, `high` for 6..10.
void BoxByP5(int k, Txt low, Txt high) { BoxAt(P5In(1, 5) ? low : high, k); }

// The φ-mark at node k from a ground the node stands on: the ground is its
// horizontal side, so no reference stroke is drawn along it.
void PhiMarkOnGround(int k, double theta, double r, double ox, double oy) {
  ArcLabel("\\varphi", Node(k), 0, theta, r, ox, oy, 1);
}

// The short stroke that ends a dimension line at (x, y).
void Tick(double x, double y) { Line({x, y + 1}, {x, y - 1}); }
// A horizontal dimension line from x1 to x2 at height y with its ticks.
void Dimension(double x1, double x2, double y) {
  Line({x1, y}, {x2, y});
  Tick(x1, y);
  Tick(x2, y);
}

// The stand of a cylinder's fixed axle at node k: two feet at x_k ± 8 on
// the ground and two struts from the axle.
void AxleStand(int k) {
  Line({x(k) - 8, -25}, {x(k) - 8, -29});
  Line({x(k) + 8, -25}, {x(k) + 8, -29});
  Path({Node(k, -1, 0), {x(k) - 5, -26}, {x(k) - 10, -26}, {x(k) - 10, -29}});
  Path({Node(k, 1, 0), {x(k) + 5, -26}, {x(k) + 10, -26}, {x(k) + 10, -29}});
}

// A disc rolling in a cylindrical trough; rods AB and BC.
void Mechanism59() {
  Picture(-40, -35, 77);
  Vector(-4, -1, Node(2), 39);
  Label("$R$", {-17, 14});
  if (P3() == 1) {
    MomentBy(P4(), 5, "vmomen", 5, "vmomenp");
    // Clear below the arrowhead at the arc's lower end.
    Label("$M$", Node(5, -4, -19));
  } else if (P3() == 2) {
    MomentBy(P4(), 1, "Momentp", 1, "Momentm");
    Label("$M$", Node(1, -2, 3));
  }
  PhiMark(4, 5 * kPi / 4, 11, 2, 1);
  Joints({1, 3, 4});
  Width(10);
  Bars(1, 3, 4);
  Arc(Node(2), kPi, 3 * kPi / 2, 41);  // the trough
  Width(1);
  Dashes(3, Node(2), Node(2, 0, -41));
  Dashes(6, Node(2), Node(2, -40, 0));
  CircleAt(1, 24);
  HatchD(10, Node(2, -51, 0));
  HatchR(40, Node(4, 0, -41));
  HatchD(x(4) - x(2), Node(2, 0, -41));
  HatchD(10, {x(4) + 1, y(2)});
  LabelLine('1', {x(2) - 7, y(1) - 11}, {x(2) - 12, y(1) - 9}, {x(2) - 8, y(1) - 9});
  LeaderBy(P2(), '2', Node(3, -7, 5), Node(3, -3, 7), Node(3, 3, 4), Node(3, -7, 7),
           Node(3, -11, 0));
  Label("$B$", Node(3, -2, -8));
  Label("$O$", Node(2, 2, 2));
  Label("$A$", Node(1, -4, -8));
  Label("$C$", Node(4, -8, 2));
}

// A plate clamped between a press and a disc rolling on an incline.
void Mechanism60() {
  Picture(-25, -15, 82);  // 82 high for 77: the wall's hatching reaches 66
  MomentBy(P3(), 2, "vmoment", 2, "vmomentp");
  Label("$M$", Node(2, -22.5, 1));  // left of the rim, off the moment's arc
  HatchD(10, {0, -10});  // the floor ends where the incline and its angle's side begin
  Width(6);
  Line({52, 40}, {61, 40});  // the stop
  Line({10, -10}, {50, -3});  // the incline
  Width(1);
  HatchD(10, {50, -3});
  HatchR(25, {51.5, 40});
  HatchL(75, {0, -10});
  BlockColor = "\\Blue";
  Block(49.5, 30, {25.5, 45.7});  // the press
  BlockColor = "\\OliveGreen";
  ArcLabel("\\alpha", {10, -10}, 0, 0.2, 19, 1, -1);
  Line({10, -10}, {33, -10});
  Leader('2', {-14, 47}, {0.75, 47});
  BlockCentered = 1;
  if (P3() == 1) {
    F({83, 27}, -1, 0, 22);
  } else if (P3() == 2) {
    F({61, 27}, 1, 0, 22);
  }
  CircleAt(2, 29);
  Block(40, 6.5, {41, 27});  // the plate
  // The list points label 1 at the plate for P2 = 1 and at the disc for 2;
  // the statement gives m1 to the disc for P2 = 1, and the label follows it.
  LeaderBy(P2(), '1', {55, 12}, {54, 13}, {45.5, 4}, {55, 17}, {43, 24});
  if (P4() == 1) {
    Label("$x$", {10, 20});
    Vector(1, 0, {0, 26}, 21);
  } else if (P4() == 2) {
    PhiMark(2, kPi / 4, 10, 6.5, -2.5);  // outside the rim
    Dashes(4, Node(2), Node(2, 10, 10));
  }
}

// A disc rolling on a fixed half cylinder and on a block under a press in
// vertical guides.
void Mechanism61() {
  Picture(-45, -10, 87);
  Width(7);
  Bar(1, 2);
  Line({x(3) + 11.5, y(3) + 3}, {x(3) + 20, y(3) + 3});
  Line({x(3) - 30, y(3) + 3}, {x(3) - 21, y(3) + 3});  // the guides' feet
  Width(1);
  Hinge(1);
  HatchD(20, Node(1, -40, 0));
  HatchD(20, Node(1, 20, 0));
  BoxAt("holm", 1);
  HatchL(20, {x(3) - 21, y(3) + 3});
  HatchR(20, {x(3) + 11.5, y(3) + 3});  // the guides
  Block(20, 5, Node(3, 3, -5));  // the block
  Block(30, 20, Node(3, -5, 8));  // the press
  Rim(2, 24, 3);
  Label("$M$", Node(2, -21, 2));
  Label("$O$", Node(1, -7, 2));
  Label("$A$", Node(2, 0, -7.4));  // in the moment arc's gap, right of the bar
  MomentBy(P4(), 2, "Momentm", 2, "Momentp");
  PhiMark(1, kPi / 4, 9, 1, 0);  // phi a unit right, off the bar
  if (P2() == 1) {
    Leader('2', {-22, 62}, {-2, 58});
  } else if (P2() == 2) {
    Leader('2', {40, 32}, {31, 37});
    F(Node(3, -5, 34), 0, -1, 15.5);
  }
  if (P3() == 1) {
    Leader('1', {42, 14}, {33, 18});
  } else if (P3() == 2) {
    Leader('1', {-16, 24}, {10, 10});
  }
}

// The hidden part of disc B: seven dashes of 0.2 rad on its circle.
void HiddenRim(Pt c, double r) {
  for (int i = 0; i <= 6; ++i) {
    const double a = 4.0 + 0.4 * i;
    Path({{c.x + r * std::cos(a), c.y + r * std::sin(a)},
          {c.x + r * std::cos(a + 0.2), c.y + r * std::sin(a + 0.2)}});
  }
}

// Disc B hinged on the rim of disc A, which rolls on the floor; B rolls on
// the side of a load (P4 = 1) or under a piston (P4 = 2).
void Mechanism62() {
  Picture(-45, -10, 77);
  Width(1);
  HatchD(80, {-30, -0.5});
  Rim(2, 32, 2);  // disc A
  const Pt pin = Node(2, -10, 10);
  Circle(pin, 3);
  Width(5);
  Arc(pin, 0.7, 4.1, 12);  // disc B
  HiddenRim(pin, 12);
  Width(1);
  Line(pin, Node(2));
  if (P2() == 1) {
    Box("Momentm", pin);
  } else if (P2() == 2) {
    Box("Momentp", pin);
  }
  // Low in the angle, between the arc and the rim, over the reference line.
  PhiMark(2, 3 * kPi / 4, 9, 7.79, -7.53);
  Label("$A$", Node(2, -2, -10));
  // In the moment arc's gap under the pin, left of the line to A's centre.
  Label("$B$", {pin.x - 4, pin.y - 8.5});
  if (P4() == 1) {
    Label("$M$", {pin.x + 9, pin.y + 8});
    Label("2", {-32, 44});
    Line({-29, 43}, {-15, 36});
    Label("1", {46, 20});
    if (P3() == 1) {
      Line({45, 21}, {39, 14});  // into the disc right of phi
    } else {
      Line({45, 21}, {25, 30});
    }
    Width(1);
    Block(20, 40, Node(1, -8.5, 20));  // the load
  } else if (P4() == 2) {
    Label("$M$", {pin.x - 21, pin.y - 5});
    Label("2", {36, 62});
    Line({35, 62}, {x(2), y(3) + 18});
    Label("1", {46, 20});
    if (P3() == 1) {
      Line({45, 21}, {39, 14});  // into the disc right of phi
    } else {
      Line({45, 21}, {25, 30});
    }
    Width(1);
    HatchL(20, Node(3, -21, 3));
    HatchR(20, Node(3, 11.5, 3));
    Block(30, 20, Node(3, -5, 8));  // the piston
  }
}

// Meshing cylinders joined by a two-link bar ABC (three cylinders, P4 = 1)
// or by a bar AB turning about a fixed half cylinder C (P4 = 2).
void Mechanism63() {
  Picture(-35, -35, 85);
  Label("$A$", Node(1, -7.5, -0.6));  // inside the moment's arc, off its end
  Label("$B$", Node(2, -3, 3));
  Label("$C$", Node(3, 3, 3));
  Width(9);
  Bars(3, 2, 1);
  Width(1);
  HatchD(64, {-27, -28});
  if (P4() == 1) {
    Rim(1, 40, 2);
    Rim(2, 40, 2);
    Rim(3, 40, 2);
    HatchD(42, Node(3, -21, -20));
    HatchR(6, Node(3, -21, -26));  // the step C rolls on
    Leader('2', Node(3, 22, 12), Node(3, 14, 14));
    Width(4);
    AxleStand(1);
    Width(1);
  } else if (P4() == 2) {
    Rim(1, 40, 2);
    Rim(2, 40, 2);
    Text("\\oval(40,40)[t]", Node(3));  // the fixed half cylinder
    Joints({3});
    BlockCentered = 1;
    Width(1);
    HatchD(22, Node(3));
    HatchD(18, Node(3, -18, 0));
    HatchR(28, Node(3, -20, -29));
    Leader('2', {31.5, -21}, {27, -24});  // left of the step's hatching
    Block(40, 7, {8, -24});  // the plate
  }
  if (P2() == 1) {
    Leader('1', Node(1, -30, 12), Node(1, -19, 6));
  } else if (P2() == 2) {
    Leader('1', Node(2, -30, 12), Node(2, -17, 10));
  }
  MomentBy(P3(), 1, "Momentm", 2, "Momentp");
  if (P3() == 1) {
    Label("$M$", Node(1, 8, -12));
  } else if (P3() == 2) {
    Label("$M$", Node(2, -3, -17));
  }
  Width(1);
  if (P3() == 1) {
    PhiMark(1, kPi / 4, 12, 0, 0);
  } else if (P3() == 2 && P4() == 2) {
    PhiMarkOnGround(3, 3 * kPi / 4, 15, -4, -6);  // on the half cylinder's ground, round C
  } else if (P3() == 2) {
    PhiMark(3, 3 * kPi / 4, 11, 0, 0);
  }
}

// A stem in vertical guides on a rod rigid with a rolling cylinder.
void Mechanism64() {
  Picture(-45, -25, 80);  // 80 high for 77: the stem's head reaches 54.3
  Width(15);
  Line(Node(1, 32, 53.5), Node(1, 28, 53.5));
  Line(Node(1, 30, 53), Node(1, 30, 15.5));
  Line(Node(1, 36, 15.5), Node(1, 24, 15.5));  // the stem
  Width(1);
  Box("vnpr", Node(1, 30, 23));
  if (P3() == 1) {
    ForceF(Node(1, -34, 22), 0, -1, 35, -7.5, -32);  // left of the head, off the rod
  } else if (P3() == 2) {
    MomentBy(P2(), 2, "Momentp", 2, "Momentm");
    Label("$M$", Node(2, -26, 6));  // left of the rim
  }
  HatchD(30, {-15, -20});
  BlockCentered = 1;
  Width(4);
  // Two strokes across the rod beside the axle: the rod is fixed to the cylinder.
  for (double s : {-5.0, -8.0}) {
    const Pt c = {x(1) + s * std::cos(0.4), y(1) + s * std::sin(0.4)};
    Line({c.x - 2 * std::sin(0.4), c.y + 2 * std::cos(0.4)},
         {c.x + 2 * std::sin(0.4), c.y - 2 * std::cos(0.4)});
  }
  Block(70, 2, {0, 0}, 0.4);  // the rod
  PhiMark(1, 0.4, 18, 4.42, -3.67);  // outside the rim, under the bar
  Rim(1, 40, 2);
  Leader('1', Node(1, 42, 44), Node(1, 31, 44));
  if (P2() == 1) {
    Leader('2', Node(1, -30, 24), Node(1, -14.1, 14.1));
  } else if (P2() == 2) {
    Leader('2', Node(1, 36, 4), Node(1, 30, 11.7));  // past the rod's end, off phi
  }
}

// A rod hinged on a rolling cylinder's axis (or rim), sliding on a wall,
// with a disc at its other end.
void Mechanism65() {
  Picture(-30, -30, 88);  // 88 high for 77: the cylinder and the wall reach 56
  Width(1);
  HatchD(100, Node(1, -55, -35));
  HatchR(70, Node(1, 45, -35));
  PhiMark(1, 0.3, 23, 0, 0);
  // The only block of the catalogue's figures placed by its corner; the
  // next variant centres blocks again.
  BlockCentered = 0;
  const double s = P2() == 1 ? 0 : 24;
  Block(96 - 1.07 * s, 3.5, Node(2, -1.5, -2.5), 0.3217);  // the rod
  Rim(1, 70, 2);
  Width(4);
  Write("\\Blue{");
  Rim(2, 25, 2);
  Write("}");
  Width(1);
  if (P4() == 1) {
    BoxAt("Momentm", 2);
  } else if (P4() == 2) {
    BoxAt("Momentp", 2);
  }
  Label("$M$", Node(2, -3, 13));
  Leader('1', Node(1, 26, 30), Node(1, 19, 26));
  if (P3() == 1) {
    Label("$2$", Node(2, -2, -10));
  } else if (P3() == 2) {
    Leader('2', Node(1, -2, -16), {40, 16.5});
  }
}

// A disc rolling on a wall, rod AB to a body B on the floor; a load hangs
// from the disc, or a movable pulley hangs in its thread.
void Mechanism66() {
  Picture(-60, -12, 87);
  Width(1);
  HatchD(50, Node(2, -31, -12));
  HatchL(46, {x(2) + 20, y(1) - 39});
  DoubleCircle(Node(1, 0.5, 0), 40, 3);
  if (P4() == 1) {
    Rim(2, 24, 3);
  } else if (P4() == 2) {
    Block(27, 24, Node(2, -12, 0));
  }
  PhiMark(1, 2.68, 14, 0, 0);
  Width(6);
  Bar(1, 2);
  Width(1);
  F({x(2) + 22.5 - 24 * P4(), y(2)}, -1, 0, 30);
  LabelLine('1', Node(2, 14, 10), Node(2, 14, 11), {x(2) + 9 - 4 * P4(), y(2) + 4});
  Label("$A$", Node(1, 3, 3));
  Label("$B$", Node(2, 2, -9));
  Joints({2});
  if (P2() == 1) {
    Box("weightc", Node(1, 20.5, 0));
    Leader('2', Node(1, 34, -20), Node(1, 26, -18));
  } else if (P2() == 2) {
    CircleAt(3, 20);
    Line(Node(3, 10, 0), {x(3) + 10, y(1)});
    Line(Node(3, -10, 0), {x(3) - 10, y(1) - 25});  // the thread
    HatchU(6, {x(3) - 12, y(1) - 25});
    MomentBy(P3(), 3, "umomentm", 3, "umomentp");
    Label("$M$", Node(3, -4, 10));
    Leader('2', Node(3, 18, -12), Node(3, 7, -6));
  }
}

// Two cylinders on an inclined plane, joined by a rod (P2 = 1) or a rod
// lying on a third cylinder C (P2 = 2).
void Mechanism67() {
  Picture(-30, -12, 87);
  Width(1);
  HatchD(10, Node(3, -10, 0));
  HatchD(10, Node(3, 90, 0));
  Width(6);
  Path({Node(3), Node(3, 90, 30), Node(3, 90, 0)});  // the incline
  Width(8);
  Bar(1, 2);
  Width(1);
  Rim(1, 40, 3);
  Label("$2$", Node(2, 20, 12));
  if (P2() == 1) {
    Rim(2, 40, 3);
    Line(Node(2, 19.5, 14.5), Node(2, 12.9, 15.3));
  } else if (P2() == 2) {
    CircleAt(4, 20);
    MomentBy(P3(), 4, "umomentm", 4, "umomentp");
    Label("$M_2$", Node(4, 9, 5.5));
    Label("$C$", Node(4, 2, -7));
    Line(Node(2, 19.5, 12.5), {24, 29.2});
  }
  Leader('1', Node(1, 18, 12), Node(1, 12, 9));
  PhiMark(1, 0.785, 11, 1.5, 0);  // phi off the arc's end
  DrawArcMarkAtPoint(3, 0, "\\alpha", 0.321, 22, 1, 1);
  Line(Node(3), Node(3, 28, 0));
  Dot(Node(1, 14.1, 14.1), 3);
  Dashes(4, Node(1, 14.1, 14.1), Node(1));
  if (P3() == 1) {
    F(Node(2), -1, 0, 30);
  } else if (P3() == 2) {
    F(Node(2, -30, 0), 1, 0, 29);
  }
  Label("$M_1$", Node(1, -33, 2));  // left of the rim: inside it the arc and the rim leave no room
  MomentBy(P4(), 1, "VMmomentp", 1, "VMmomentm");
  Label("$A$", Node(1, 2, -8));
  Label("$B$", Node(2, 2, -8));
}

// A thread wound on both rims of a block passes round a cylinder with a
// movable axis; a load on its free end.
void Mechanism68() {
  Picture(-45, -23, 90);  // from -23 for -20: the hatch under the y axis reaches -22
  Width(4);
  Line({x(2) - 16, y(1)}, {x(2) - 16, y(2)});
  Line({x(2) + 16, y(1)}, {x(2) + 16, y(2)});  // the thread
  Width(1);
  Rim(1, 40, 24);  // the stepped block
  Rim(2, 32, 2);
  const double loadX = x(1) + 60 - 40 * P2();
  Box("weightc", {loadX, y(1)});
  Hinge(1);
  const double axis = (P3() == 1 ? x(2) : x(1)) + 90 - 60 * P2();
  const double from = P3() == 1 ? y(2) - 20 : y(1) - 50;
  Vector(0, 1, {axis, from}, 20);
  Label("$y$", {axis + 2, from + 14});
  HatchD(8, {axis - 4, from});
  Label("$1$", Node(2, 2, 3));
  Label("$2$", {loadX + 7, y(1) - 22});
  // The arc runs between the rims (on either it would vanish into the
  // line), over the top, clear of the hinge; its letter by its left end.
  Label("$M$", Node(1, -29, 9));
  MomentBy(P4(), 1, "RingMomp", 1, "RingMomm");
}

// A point of a disc's rim joined by a rod to a fixed hinge; the disc rolls
// on a plate on a smooth floor.
void Mechanism69() {
  Picture(-45, -40, 87);
  Width(8);
  Bar(2, 3);
  Width(1);
  Joints({3, 2});
  Rim(1, 60, 2);
  if (P2() == 1) {
    PhiMark(1, 2.68, 14, 0, 0);
    Dashes(4, Node(1), Node(2));
  } else if (P2() == 2) {
    PhiMark(3, 0.46, 14, 1, 0);  // phi off the arc's end
  }
  HatchD(90, {x(3) - 1, y(1) - 37});
  HatchL(60, {x(3) - 1, y(1) - 37});
  Block(50, 7.1, Node(1, 0, -33.4));  // the plate
  Leader('2', Node(3, 4, 10), Node(3, 10, 4.5));
  if (P3() == 1) {
    Leader('1', Node(1, 30, 18), Node(1, 24, 15));
  } else if (P3() == 2) {
    Leader('1', Node(1, 30, -28), Node(1, 24, -32));
  }
  Label("$A$", Node(2, -2, 4));
  Label("$B$", Node(3, -4, -9));
  Label("$M$", Node(1, -14, -14));
  MomentBy(P4(), 1, "MomentpLeftdplu", 1, "MomentpLeftdmin");
  if (P5In(1, 5)) {
    F(Node(1, -25, -32), -1, 0, 20);
  } else {
    F(Node(1, -45, -32), 1, 0, 19);
  }
}

// A ring or disc rolling on a bar that slides on a smooth plane, and a
// second body with a fixed axis on the same bar.
void Mechanism70() {
  Picture(-40, -20, 87);
  Width(4);
  Line({x(1), y(3) + 44}, {x(2), y(3) + 44});
  Width(1);
  Rim(P2(), 50, 38);  // the ring
  CircleAt(3 - P2(), 44);  // the disc
  Joints({1, 2});
  Line(Node(2, 1, -1), Node(2, 34.5, -10));
  Line(Node(2, 1, 1), Node(2, 34.5, 10));  // the fixed axle's bracket
  HatchD(125, {x(1) - 30, y(3) - 14});
  HatchR(65, {x(1) + 95, y(3) - 14});
  Block(95, 13.5, {x(1) + 30, y(3) - 7});  // the bar
  MomentBy(P4(), 2, "vmoment", 2, "vmomentp");
  Label("$M$", Node(2, -4, 9));
  if (P4() == 1) {
    HatchL(5, {x(1) - 30, -3});
    Vector(1, 0, {x(1) - 30, 0}, 12);
    Label("$x$", {x(1) - 26, 2});
  } else if (P4() == 2) {
    HatchL(5, Node(1, -30, -12));
    Line(Node(1, 0, -6), Node(1, 0, -12));
    Vector(1, 0, Node(1, -30, -10), 30);
    Label("$x$", Node(1, -16, -8));
  }
  Leader('1', Node(1, -30, 28), Node(1, -16, 16));
  // Body 2 is the bar, or the body on the fixed axis.
  if (P3() == 1) {
    Leader('2', {x(1) + 58, -21.5}, {x(1) + 52, -12});  // under the floor's hatching
  } else if (P3() == 2) {
    Leader('2', {x(2) + 28, 22}, Node(2, 18, 12));
  }
  if (P5In(1, 5)) {
    if (P2() == 1) {
      ForceF({x(1) + 30, -5}, 1, 0, 22, -7.5, -3.5);  // behind the tail, under the disc
    } else if (P2() == 2) {
      F({x(1) + 52, -5}, -1, 0, 21);
    }
  } else {
    if (P2() == 1) {
      F(Node(1, 33, 0), -1, 0, 32);
    } else if (P2() == 2) {
      F(Node(1), 1, 0, 19);
    }
  }
}

// A cylinder rolling on the floor with a wheel on its rim pushing a load.
void Mechanism71() {
  Picture(-40, -40, 87);
  Width(4);
  Block(40, 63.5, Node(1, 56, 0));  // the load
  Width(1);
  Rim(1, 64, 2);
  Rim(2, 16, 12);
  Joints({2});
  HatchD(120, Node(1, -30, -32));
  PhiMark(1, 0.46, 15, 0, 0);
  Dashes(5, Node(1), Node(2));
  MomentBy(P4(), 2, "Momentm", 2, "Momentp");
  Label("$M$", Node(2, -17, 4));
  if (P2() == 1) {
    F(Node(1, 69, 0), -1, 0, 19);
  } else if (P2() == 2) {
    F(Node(1, 50, 0), 1, 0, 19);
  }
  Label("$1$", Node(1, -22, -24));
  if (P3() == 1) {
    Leader('2', Node(1, 44, 38), Node(1, 48, 31.75));
  } else if (P3() == 2) {
    Leader('2', Node(2, -8, 16), Node(2, -3, 7.4));
  }
}

// A cylinder rolling on a plate and on the face of a coupling on a post.
void Mechanism72() {
  Picture(-60, -50, 87);
  Width(10);
  Line({x(1) - 34, y(1) - 39}, {x(1) - 34, y(1) - 14});
  Line({x(1) - 34, y(1) + 14}, {x(1) - 34, y(1) + 24});  // the post
  Width(4);
  Block(45, 6, Node(1, 0, -33));  // the plate
  Block(8, 28, Node(1, -34, 0));  // the coupling
  Width(1);
  Rim(1, 60, 2);
  Joints({2});
  Box("hosnv", Node(1, -40, -36));
  PhiMark(1, kPi / 4, 15, 0, 0);
  Dashes(5, Node(1), Node(2));
  MomentBy(P4(), 1, "Momentm", 1, "Momentp");
  Label("$M$", Node(1, -6, 11));
  if (P6() == 1) {
    F(Node(1, 42, -31), -1, 0, 19);
  } else if (P6() == 2) {
    F(Node(1, 23, -31), 1, 0, 19);
  }
  // P's label left of the coupling it acts on.
  if (P2() == 1) {
    ForceP(Node(1, -34, -5), 0, 1, 12, -13, 6);
  } else if (P2() == 2) {
    ForceP(Node(1, -34, 7), 0, -1, 12, -13, -10);
  }
  Leader('1', Node(2, 10, 8), Node(2, 1, 1));
  if (P3() == 1) {
    Leader('2', Node(1, 30, -46), Node(1, 18, -36));
  } else if (P3() == 2) {
    Leader('2', Node(1, -52, 18), Node(1, -38, 12));
  }
  Dot(Node(2), 3);
}

// A stepped block rolling on its outer rim; a coupling on a vertical rod
// joined to its axis; a stem on the inner rim.
void Mechanism73() {
  Picture(-80, -40, 87);
  Width(10);
  Line({x(2), y(2) - 54}, {x(2), y(2) - 14});
  Line({x(2), y(2) + 14}, {x(2), y(2) + 24});  // the vertical rod
  Width(7);
  Bar(1, 2);
  Block(8, 28, Node(2));  // the coupling
  Block(70, 1, Node(1, -20, 20.5));  // the stem
  Width(1);
  Rim(1, 60, 40);
  Joints({1, 2});
  Box("hnpr", Node(1, -39, 20.5));
  Box("hnpr", Node(1, -53, 20.5));
  Box("hosnv", Node(1, -25, -30));
  PhiMark(1, 0.46, 17, 4.83, -1.86);  // outside the inner rim, under the bar
  MomentBy(P4(), 1, "Momentm", 1, "Momentp");
  // M upper left between the arc and the inner rim: below A, by A's letter
  // in the arc's opening, the two read as one word.
  Label("$M$", Node(1, -13, 8));
  Label("$A$", Node(1, -3, -9));
  Label("$B$", Node(2, 6, 4));
  if (P5In(1, 5)) {
    F({x(1) - 55, y(1) + 20.5}, -1, 0, 20);
  } else {
    ForceF({x(1) - 75, y(1) + 20.5}, 1, 0, 20, 1, 3);  // its label clear of the guide
  }
  // The numbers outside the ring's outer rim (radius 30), their leaders in.
  if (P2() == 1) {
    Leader('1', Node(2, 10, -22), Node(2, 3, -12));
  } else if (P2() == 2) {
    Leader('1', Node(2, -19, 4), Node(2, -16, -8));
  }
  if (P3() == 1) {
    Leader('2', Node(1, 26, -23), Node(1, 18, -12));
  } else if (P3() == 2) {
    Leader('2', Node(1, -36, 30), Node(1, -28, 22));
  }
}

// Two cylinders joined by a rod, rolling in a cylindrical trough.
void Mechanism74() {
  Picture(-50, -20, 87);
  Width(10);
  Bar(1, 3);
  Arc(Node(2), 3.14, 6.28, 60);  // the trough
  Width(7);
  Rim(1, 30, 3);
  Rim(3, 30, 3);
  Dot(Node(2), 1);
  PhiMark(1, 0.3, 21, 0, 0);
  MomentBy(P4(), 1, "Momentm", 1, "Momentp");
  Label("$M$", Node(1, -16, 9));
  Label("$A$", Node(1, -3, -9));
  Label("$B$", Node(3, 2, -9));
  if (P2() == 1) {
    F(Node(3), -1, 0, 26);
  } else if (P2() == 2) {
    F(Node(3, -27, 0), 1, 0, 26);
  }
  HatchD(10, {80, 40});
  HatchD(10, {-50, 40});
  Leader('1', {18, 14}, {24, 8});
  Vector(-2, -1, Node(2), 54);
  Label("$R$", {-14, 26});
  Dashes(20, Node(2, -60, 0), Node(2, 60, 0));
  if (P3() == 1) {
    LabelLine('2', {47, -3}, {51, 0}, {55, 9});
  } else if (P3() == 2) {
    LabelLine('2', {15, -17}, {15, -17}, {10, -10});
  }
}

// A cylinder on a movable prism, rigid with a rod hinged to a vertically
// moving slider.
void Mechanism75() {
  Picture(-50, -35, 91);  // 91 high for 87: the guide reaches 55
  Block(10, 20, Node(2));  // the slider
  Joints({2});
  Arc({20, -30}, 2.7, 3.14, 15);
  Label("$\\alpha$", {-2, -28});
  Width(10);
  Line({40, -32}, {40, 30});
  Line({40, 50}, {40, 55});  // the guide
  Bar(1, 2);
  Path({{-20, -30}, {-20, -8}, {20, -30}});  // the prism
  Width(7);
  Rim(1, 34, 3);
  PhiMark(1, 0.7, 10, 0.7, -0.7);  // phi off the bar
  Ground(1, 13, kPi / 4);
  MomentBy(P4(), 1, "Momentm", 1, "Momentp");
  // Left of the rim, off the side where body 1's number stands: between
  // the moment's arc and the rim there is no room.
  Label("$M$", P3() == 2 ? Node(1, -25, 9) : Node(1, -27, -2));
  if (P5In(1, 5)) {
    F({-20, -20}, -1, 0, 26);
  } else {
    ForceF({-40, -20}, 1, 0, 20, 2, 3);  // its label clear of the prism
  }
  HatchD(80, {-30, -30});
  if (P3() == 1) {
    Leader('1', Node(1, -30, 16), Node(1, -12, 12));
  } else if (P3() == 2) {
    Leader('1', {-36, -4}, {-19, -11});
  }
  if (P2() == 1) {
    Leader('2', Node(2, -22, 4), Node(2, -6, 4));
  } else if (P2() == 2) {
    Leader('2', Node(2, -26, -14), Node(2, -12.5, -12.5));
  }
}

// Two cylinders on the rim of a disc, one rolling on the floor, the other
// on a wall.
void Mechanism76() {
  Picture(-20, -3, 90);  // from -3 for 0: the floor's hatching reaches -2.2
  Width(10);
  Rim(2, 76, 3);
  Rim(1, 24, 3);
  Rim(3, 24, 3);
  if (P5In(1, 4)) {
    BoxAt("MomLeftsm", 1);
  } else if (P5In(5, 7)) {
    BoxAt("vmomenp", 3);
  } else {
    BoxAt("vmomen", 3);
  }
  if (P5In(5, 10)) Label("$M$", Node(3, -9, -20));
  if (P4() == 1) {
    if (P3() == 1) {
      F(Node(2), -1, 0, 26);
    } else if (P3() == 2) {
      F(Node(2), 1, 0, 20);
    }
    Width(1);
    PhiMark(1, 1.87, 16, 0, 0);
  } else if (P4() == 2) {
    if (P3() == 1) {
      ForceF(Node(1, 26, 0), -1, 0, 26, -10, 3);  // its label clear of B's
    } else if (P3() == 2) {
      F(Node(1, 1.5, 0), 1, 0, 20);
    }
    Width(1);
    PhiMark(2, 3.5, 16, 0, 0);
  }
  // Outside cylinder A's rim, down and right, where an arc is drawn round A.
  Label("$A$", P5In(5, 10) ? Node(3, 13.5, -7) : Node(3, 2, 3));
  Label("$B$", Node(1, 0, 4.5));
  Label("$O$", Node(2, 2, 3));
  Width(1);
  Dashes(20, Node(2), Node(3));
  Dashes(20, Node(2), Node(1));
  HatchD(80, {-0.5, -0.2});
  HatchL(80, {-0.5, -0.2});
  Leader('1', Node(1, -22, -8), Node(1, -11.3, -4.1));
  if (P2() == 1) {
    Leader('2', Node(2, 42, 20), Node(2, 33, 16));
  } else if (P2() == 2) {
    Leader('2', Node(3, -9, 15), Node(3, -6, 8));  // right of the wall, off its hatching
  }
}

// Two discs on rods rolling on each other; a slider.
void Mechanism77() {
  Picture(-20, -20, 87);
  Block(24, 12, Node(4));  // the slider
  Width(4);
  Write("\\Blue{");
  Line({-5, -7}, {-1, -1});
  Line({5, -7}, {1, -1});
  Write("}");
  Width(10);
  Bar(1, 2);
  Bar(3, 4);
  Joints({1, 4});
  Rim(2, 40, 3);
  Rim(3, 40, 3);
  Ground(3, 16, -kPi / 4);
  Ground(2, 16, 5 * kPi / 4);
  if (P5In(1, 2)) {
    BoxAt("bMomentpLeftm", 2);
  } else if (P5In(3, 4)) {
    BoxAt("bMomentpLeftp", 2);
  } else if (P5In(5, 6)) {
    BoxAt("vmoment", 3);
  } else {
    BoxAt("vmomentp", 3);
  }
  if (P5In(1, 4)) {
    Label("$M$", Node(2, 5, 10));
  } else {
    Label("$M$", Node(3, -9, 10));
  }
  if (P6() == 1) {
    F(Node(4, -12, 0), -1, 0, 26);
  } else {
    F(Node(4, -33, 0), 1, 0, 20);
  }
  Width(1);
  if (P4() == 1) {
    PhiMark(1, 0.7, 16, 0, 0);
  } else if (P4() == 2) {
    PhiMark(4, 2.3, 14, 0, 0);
  }
  Label("$B$", Node(3, -9, -8));
  Label("$O$", Node(1, -8, 2));
  Label("$A$", Node(2, 3, -8));
  Label("$C$", Node(4, 1.5, 7));
  Width(1);
  HatchD(125, {-10, -7});
  if (P2() == 1) {
    Leader('1', Node(2, -26, 14), Node(2, -15, 10));
  } else if (P2() == 2) {
    Leader('1', Node(1, 3, 16), Node(1, 15, 15));
  }
  if (P3() == 1) {
    Leader('2', Node(3, 24, 14), Node(3, 15, 10));
  } else if (P3() == 2) {
    Leader('2', Node(3, 1, -16), Node(3, 11, -11));
  }
}

// A rod with a half cylinder at its end, pivoted on a load or a cylinder,
// pushes a bar pressed to a wall.
void Mechanism78() {
  Picture(-40, -40, 87);
  BlockCentered = 1;
  Joints({2});
  if (P4() == 1) {
    ForceF(Node(3, 20, 0), -1, 0, 20, -8, 3);  // its label clear of C's
  } else {
    F(Node(3, 0, 20), 0, -1, 20);
  }
  if (P5In(1, 5)) {
    ForceAt("$\\vec P$", {x(1) - 16, y(1) - 15}, 0, -1, 20);
  } else {
    ForceP({x(1) - 16, y(1) - 33}, 0, 1, 18, 3, 3);  // its label clear of the bar
  }
  Width(1);
  PhiMark(2, 0.25, 31, 0, 0);
  Leader('1', Node(2, 26, 16), Node(2, 20, 6));
  if (P3() == 1) {
    Leader('2', Node(2, 18, -20), Node(2, 10, -10));
  } else if (P3() == 2) {
    Leader('2', {-34, 20}, {-19, 14});
  }
  Width(1);
  HatchD(60, Node(2, -10, -12));
  HatchR(33, Node(2, -10, -45.3));
  HatchD(42, Node(2, -52, -45));
  HatchL(70, Node(2, -52, -45));
  Width(5);
  Dot(Node(1), 1);
  Vector(-1, 2, Node(1), 5.1);
  Label("$r$", {0, 7});
  Label("$A$", Node(1, 3, -7));
  Label("$B$", Node(2, 2, 3));
  Label("$C$", Node(3, 1, -9));
  BlockColor = "\\Blue";
  Block(6, 30, {x(2) - 48, y(1)});  // the bar
  if (P2() == 1) {
    Block(30, 23, Node(2));  // the load
  } else if (P2() == 2) {
    CircleAt(2, 24);
  }
  Width(10);
  Write("\\OliveGreen{");
  Arc(Node(1), 1.871, 4.96, 12);
  Arc(Node(1, 2, 0.5), 2.38, 4.4, 13);  // the half cylinder
  Write("}");
  BlockColor = "\\OliveGreen";
  Block(90, 3, Node(2), 0.245);  // the rod
}

// Cylinder A meshing with cylinder C and the inner surface of tube D; block
// B between them.
void Mechanism79() {
  Picture(-70, -60, 117);  // 117 high for 87: the tube D and cylinder A reach 54
  SetNode(3, {-34.64, 20});
  SetNode(4, {-46.764, 27});
  PointY[2] = 38;
  Width(9);
  Write("\\Blue{");
  CircleAt(2, 32);
  Rim(3, 36, 28);
  Write("}\\Magenta{");
  CircleAt(1, 108);  // the tube D
  Write("}");
  CircleAt(1, 44);  // the cylinder C
  Width(1);
  Dashes(10, {0, 0}, Node(4));
  Joints({3});
  PhiMark(1, 5 * kPi / 6, 11, 0, 0);
  BoxAt(P5In(1, 5) ? "Momentp" : "Momentm", 2);
  // P5 in {1, 2, 6, 7} turns the block's moment the other way.
  BoxAt(P5In(1, 2) || P5In(6, 7) ? "Momentp" : "Momentm", 3);
  // Labels in the free room between the rims: R_C above its radius inside
  // C, C's name right of R_D, A right of its cylinder, B in the open part of
  // its moment's arc, M1 between A, B and D, M2 below B.
  Vector(-1, -1, {0, 0}, 16);
  Label("$R_C$", {-17, -3});
  Vector(1, -3, {0, 0}, 17);
  Label("$R_D$", {12, -30});
  Label("$A$", Node(2, 17, 0));
  Label("$B$", Node(3, -3, -10.5));
  Label("$C$", {9, -15});
  Label("$D$", {44, 0});
  Label("$M_1$", Node(2, -28.5, 1));
  Label("$M_2$", {-47, -6});
  if (P3() == 1) {
    Leader('1', Node(3, -30, 20), Node(3, -15.6, 9));
  } else if (P3() == 2) {
    // To the tube at 195 degrees, clear of block B (the statement gives the
    // tube m1 here).
    Leader('1', {-67, -16}, {-52.16, -13.98});
  }
  if (P2() == 1) {
    LabelLine('2', {20, y(3)}, {19, y(3) + 3}, {10, y(2) - 6});
  } else if (P2() == 2) {
    LabelLine('2', {20, y(3)}, {21, y(3) - 1}, {14, 12});
  }
  Hinge(1);
  Hinge(2);
}

// Two meshing cylinders, C rolling on the floor, bars AB and BC.
void Mechanism80() {
  Picture(-20, -30, 87);
  Width(9);
  // The post up to the hatching under A's ground: higher, it ran through
  // the hatching and between the support's legs.
  Line({x(3) - 74, y(3) - 23.2}, {x(3) - 74, y(1) - 10.5});
  Bars(1, 2, 3);
  Write("\\Blue{");
  Rim(2, 45, 3);
  Rim(3, 45, 3);
  Write("}\\spe");
  if (P4() == 1) {
    PhiMark(1, kPi / 7, 15, 1, 0);  // phi off the arc's end
  } else if (P4() == 2) {
    PhiMark(3, 5 * kPi / 6, 14, 0, 0);
  }
  BoxByP5(2, "Umomentp", "Umomentm");
  Label("$A$", Node(1, -3, 4));
  Label("$B$", Node(2, 3, -8));
  Label("$C$", Node(3, 3, -8));
  Label("$M$", Node(2, -2, 13));
  if (P3() == 1) {
    Leader('1', Node(2, -32, 12), Node(2, -20, 6));
  } else if (P3() == 2) {
    Leader('1', Node(2, -30, -12), Node(1, 18, 9));
  }
  if (P2() == 1) {
    Leader('2', Node(3, 24, 14), Node(3, 16, 14));
  } else if (P2() == 2) {
    Leader('2', Node(3, -10, 30), Node(3, -20, 10));
  }
  Hinge(1);
  HatchD(85, {x(3) - 74, y(3) - 23.2});
  Line({-9, 0}, {-9, y(3) - 23.2});
  Line({-10, 0}, {-8, 0});
  Line({-10, y(3) - 23.2}, {-8, y(3) - 23.2});
  Label("$R$", {-17, -12});
}

// A cylinder on a crank rolling inside the body of a slotted link that
// moves a plate.
void Mechanism81() {
  SetNode(1, {-10, 0});
  SetNode(2, {40, 25});
  Picture(-20, -46, 92);  // (-20, -46) 92 high for (-20, -44) 87: the link spans -45..45
  Width(9);
  Bar(1, 2);
  Write("\\OliveGreen{");
  Line({53, 0}, {85, 0});
  Line({85, -2}, {85, 2});  // the stem
  Write("}");
  Block(22, 90, {42, 0}, 0, 9);  // the slotted link
  Write("\\Blue{");
  Rim(2, 18, 3);
  Write("}");
  BlockColor = "\\Blue";
  Block(4, 20, {51, 21});  // the plate
  BlockColor = "\\OliveGreen";
  Width(1);
  HatchUD(18, {60, 0});
  PhiMark(1, kPi / 7, 15, 1, 0.5);  // phi off the arc's end
  if (P2() == 1) {
    // The labels left of the arrows, clear of the link's wall.
    if (P4() == 1) {
      ForceF({50, 11}, 0, -1, 20, -9, -20);
    } else if (P4() == 2) {
      ForceF({50, -9}, 0, 1, 20, -9, 0);
    }
  } else if (P2() == 2) {
    if (P4() == 1) {
      F({85.5, 0}, 1, 0, 20);
    } else if (P4() == 2) {
      ForceF({105.5, 0}, -1, 0, 20, -6, 3);  // its label clear of the stem's end
    }
  }
  BoxByP5(2, "rmomentp", "rmomentm");
  Label("$A$", Node(1, -3, 4));
  Label("$M$", Node(2, 0, 12));
  if (P3() == 1) {
    Leader('1', {60, -30}, {53, -24});
  } else if (P3() == 2) {
    Leader('1', {10, 22}, {15, 12.5});
  }
  if (P2() == 1) {
    Leader('2', {22, 36}, {34, 31});
  } else if (P2() == 2) {
    Leader('2', {60, 34}, {53, 28});
  }
  Hinge(1);
}

// A disc on a vertical stem rolling on the cylindrical side of a sliding
// load.
void Mechanism82() {
  SetNode(2, {60, 30});
  PointY[4] = -40;
  Picture(-20, -44, 87);
  Joints({2});
  Width(9);
  Write("\\OliveGreen{");
  Arc(Node(2), kPi, 3 * kPi / 2, 52.5);
  LineOn({90, y(2) - 52.5});
  LineOn({90, y(2) + 1.5});
  LineOn({x(2) - 52.5, y(2) + 1.5});
  LineOn({x(2) - 52.5, y(2)});  // the load
  Write("}");
  Bar(1, 2);
  Width(12);
  Bar(1, 4);  // the stem
  Rim(1, 28, 3);
  Width(1);
  PhiMark(1, kPi / 7, 21, 0, 0);
  if (P4() == 1) {
    F({90, 0}, 1, 0, 20);
  } else if (P4() == 2) {
    ForceF({110, 0}, -1, 0, 20, -19.5, 3);  // F a little right, off the load
  }
  BoxByP5(1, "VMmomentm", "VMmomentp");
  Label("$A$", Node(1, 3, -9));
  Label("$B$", Node(2, 2, 2));
  Label("$M$", {-12, 19});
  if (P3() == 1) {
    Leader('1', {74, 38}, {70, 31.5});
  } else if (P3() == 2) {
    Leader('1', {38, 24}, {30, 15});
  }
  if (P2() == 1) {
    Leader('2', {-18, -10}, {-10, -8});
  } else if (P2() == 2) {
    Leader('2', {-16, -28}, {-1, -25});
  }
  Width(1);
  Box("vnpr", {0, -34.5});
  HatchD(92, {2, -23.5});
  Vector(-1, -4, Node(2, -0.5, -1), 12.5);
  Label("$R$", {42, -5});
}

// A load with a cylindrical cut-out; a disc on a vertical stem rolls in it.
void Mechanism83() {
  SetNode(2, {34, 17});
  SetNode(4, {34, -20});
  Picture(-29, -20, 87);
  Joints({1});
  Width(9);
  Write("\\OliveGreen{");
  Arc(Node(1), 0, kPi / 2, 52.5);
  LineOn({-1, 0});
  LineOn({-20, 0});
  LineOn({-20, 62.5});
  LineOn({82.5, 62.5});
  LineOn({82.5, 0});
  LineOn({52.5, 0});  // the load
  Write("}");
  Bar(1, 2);
  Width(12);
  Bar(2, 4);  // the stem
  Rim(2, 28, 3);
  Width(1);
  PhiMark(1, kPi / 7, 14, -1, 8);  // above the rod: label 2 stands in the angle
  if (P4() == 1) {
    F({82.5, 30}, 1, 0, 20);
  } else if (P4() == 2) {
    ForceF({102.5, 30}, -1, 0, 20, -19.5, 3);  // F a little right, off the guide
  }
  BoxByP5(2, "VMmomentm", "VMmomentp");
  Label("$A$", Node(1, -8, 2));
  Label("$B$", Node(2, 1, -9));  // off the moment's arc
  Label("$M$", Node(2, -4, 14));
  Width(1);
  if (P3() == 1) {
    Leader('1', {62, -14}, {66, -1});
  } else if (P3() == 2) {
    Leader('1', {62, -14}, {35, -16});
  }
  if (P2() == 1) {
    Leader('2', {19, 2}, {23, 10});
  } else if (P2() == 2) {
    Leader('2', {19, 2}, {14, 7});
  }
  Width(1);
  Box("vnpr", {x(2), -12});
  HatchD(65, {x(2) + 1.8, -1});
  HatchD(61, {-29.1, -1});
  Vector(1, 4, Node(1, 0.5, 0.5), 12.5);
  Label("$R$", {1.2, 32});
}

// A cylinder clamped between a horizontally and a vertically sliding prism.
void Mechanism84() {
  SetNode(1, {59, 22});
  Picture(-29, -10, 87);
  Width(9);
  Write("\\OliveGreen{");
  Path({{0, 0}, {0, 30}, {25, 30}, {65, 0}});  // prism A
  Path({{90, 5}, {60, 45}, {60, 65}, {90, 65}, {90, 5}});  // prism B
  Write("}");
  Rim(1, 28, 2);
  Width(1);
  ArcLabel("\\alpha", {65, 0}, 2.5, kPi, 12, -2, 0);
  ArcLabel("\\beta", {90, 5}, kPi / 2, 2.2, 12, 1, 1);
  if (P4() == 2) {
    PhiMark(1, kPi / 3, 12, -14, -3);  // inside the cylinder: prism B's face runs beside it
    Line(Node(1), Node(1, 6.7, 12));
  } else {
    HatchL(6, {-20, -11});
    Label("$x$", {-12, -7.5});
    Vector(1, 0, {-20, -9}, 20);
  }
  if (P4() == 1) {
    ForceF({-20, 10}, 1, 0, 20, 2, 3);  // its label clear of the prism
  } else if (P4() == 2) {
    F({0, 10}, -1, 0, 20);
  }
  BoxByP5(1, "VMmomentm", "VMmomentp");
  Label("$A$", {7, 4});
  Label("$B$", {77, 55});
  // Outside the rim, by the moment's arc within it.
  Label("$M$", Node(1, -20, 10));
  Width(1);
  if (P3() == 1) {
    LabelLine('1', {0, 34}, {3, 36}, {8, 30});
  } else if (P3() == 2) {
    LabelLine('1', {70, 4}, {68, 6}, {62, 11});
  }
  LabelLine('2', {51, 62}, {55, 63}, {61, 63});
  Width(1);
  HatchD(95, {-5, 0});
  HatchR(67, {90.5, 0});
}

// A weightless cylinder clamped between a sliding load and a load on an
// incline.
void Mechanism85() {
  SetNode(1, {59, 48});
  Picture(-12, -10, 87);
  Width(9);
  Block(40, 30, {24.5, 45.7});  // load A
  Block(40, 30, {86, 27.2}, -kPi / 6);  // load B
  Rim(1, 28, 2);
  Width(1);
  ArcLabel("\\alpha", {98, 0.785398}, 2.5, kPi, 12, -2, 0);
  Line({100, 1}, {80, 1});
  PhiMark(1, kPi / 3, 10, 5.74, 0.5);  // outside the rim, over load B's corner
  Line(Node(1), Node(1, 6.7, 12));
  Dot(Node(1, 6.7, 12), 2);
  // Both labels above the tails, clear of the loads.
  Force("$\\vec F_1$", {-11, 40}, 1, 0, 15, -1, 3);
  Force("$\\vec F_2$", {116, 14}, -1, 0, 15, -6, 3);
  BoxByP5(1, "vmomen", "vmomenp");
  Label("$A$", {7, 34});
  Label("$B$", {77, 34});
  Label("$M$", Node(1, -9, 15));
  Width(1);
  if (P3() == 1) {
    LabelLine('2', {11, 63}, {15, 65}, {20, 60});
  } else if (P3() == 2) {
    LabelLine('2', {110, 34}, {110, 35}, {102, 30});
  }
  LabelLine('1', {72, 64}, {72, 64}, {65, 60});
  Width(1);
  HatchD(50, {0, 30});
  Width(12);
  Line({50, 30}, {100, 1.2});  // the incline
}

// A square plate resting on two discs, or on a corner and a disc.
void Mechanism86() {
  SetNode(2, {86, 0});
  SetNode(3, {40, 24});
  SetNode(1, {-3, 30});
  Picture(-22, -24, 93, 100);
  Hinge(2);
  Block(60, 60, Node(3), kPi / 5);  // the plate
  Tick(86, -24);
  if (P2() == 1) {
    CircleAt(4, 32);
    Hinge(4);
    Leader('1', {-16, 10}, {-10, 6});
    Dimension(0, 86, -24);
    Label("$b$", {41, -21});
  } else if (P2() == 2) {
    HatchD(30, Node(4, -11, 0));
    HatchL(14, Node(4, 20, -15));
    Dimension(x(4) + 19, 86, -24);
    Label("$b$", {52, -21});
    Dashes(7, {x(4) + 19, 0}, {84, 0});
    Dot({33.5, -17.3}, 3);
    LabelLine('1', {40, -20}, {39.5, -18}, {33, -17});
  }
  CircleAt(2, 32);
  Width(1);
  PhiMark(1, 0.581776, 15, 0, 0);
  BoxByP5(3, "VMmomentm", "VMmomentp");
  Label("$M$", {32, 22});
  LabelLine('2', {85, 22}, {87, 21}, {89, 15});
}

// A cylinder rolling on the floor meshes with a cylinder on a horizontal
// stem.
void Mechanism87() {
  SetNode(1, {60.0 * P6() - 40, 0});
  SetNode(2, {50, 40});
  Picture(-40, -24, 93, 100);
  Rim(2, 60, 3);
  CircleAt(1, 40);
  BoxByP5(1, "VMmomentm", "VMmomentp");
  Label("$M_2$", {60.0 * P6() - 50, 0});
  Box(P3() == 1 ? "VMmomentm" : "VMmomentp", Node(2, 0, 4));
  Label("$M_1$", Node(2, -5, 8));
  Box("hnpr", {3, y(2)});
  HatchD(127, {-32, -20});
  if (P2() == 1) {
    LabelLine('1', {12, 22}, {15, 25}, {18, 40});
  } else if (P2() == 2) {
    LabelLine('1', {12, 22}, {17.5, 24.5}, {26, 24});
  }
  Line({-30, -20}, {-30, y(2)});
  Line({-31, y(2)}, {-29, y(2)});
  Label("$3r$", {-28, 8});
  Width(10);
  Line({-5, y(2)}, {x(2) - 1.5, y(2)});  // the stem
  Line({-5, y(2) - 2}, {-5, y(2) + 2});
  Width(1);
  if (P4() == 1) {
    HatchL(6, {-20, y(2) + 1});
    Label("$x$", {-12, y(2) + 7});
    Vector(1, 0, {-20, y(2) + 5}, 15);
    LabelLine('2', {60.0 * P6() - 70, -10}, {60.0 * P6() - 67, -9}, {60.0 * P6() - 57, -9});
    if (P2() == 1) {
      F(Node(2, 1.5, 0), 1, 0, 20);
    } else if (P2() == 2) {
      ForceF(Node(2, 21, 0), -1, 0, 20, -4, 3);  // its label clear of M1
    }
  } else if (P4() == 2) {
    PhiMark(2, kPi / 4, 10, 6.49, 0.53);  // outside the moment's arc
    Line(Node(2, 1, 1), Node(2, 21, 21));
    Dot(Node(2, 21, 21), 2);
    LabelLine('2', Node(2, 31, 19), Node(2, 29, 21), Node(2, 21, 21));
  }
}

// An angle piece resting on a disc and a corner, or on two discs.
void Mechanism88() {
  SetNode(2, {48.5, 0});
  SetNode(3, {30, 30});
  SetNode(1, {-36, 5});
  Picture(-42, -24, 93, 100);
  Hinge(4);
  Width(10);
  Write("\\Blue{");
  Path({{-36, 5}, {54, 35}, {68, -7}});  // the angle piece
  Write("}");
  Width(1);
  Leader('1', {-26, -14}, {-11, -10});
  Tick(0, -24);
  Dashes(7, {x(4), 0}, {50, 0});
  if (P2() == 1) {
    HatchD(16.5, {x(2), y(4)});
    HatchL(14, {x(2) + 16.5, y(4) - 15});
    Dimension(0, x(2) + 16.5, -24);
    Label("$b$", {32, -21});
    Dot({54, 35}, 3);
    LabelLine('2', {65, 35}, {54, 35}, {63, 37});
  } else if (P2() == 2) {
    CircleAt(2, 32);
    Hinge(2);
    Dimension(0, x(2), -24);
    Label("$b$", {21, -21});
    LabelLine('2', {65, -16}, {54, -14}, {63, -14});
  }
  CircleAt(4, 32);
  Width(1);
  PhiMark(1, kPi / 9, 14, -4, 6);  // above the arm, which the arc's middle falls on
  BoxByP5(3, "dmomentp", "dmomentm");
  Label("$M$", {27, 32});
}

// An angle piece on smooth corners, a disc at its end pushing a load.
void Mechanism89() {
  SetNode(2, {77, 14.2});
  SetNode(3, {-6, 20});
  SetNode(1, {4, -10});
  Picture(-22, -24, 93, 100);
  Width(10);
  Write("\\Blue{");
  Path({{-6, 20}, {4, -10}, {76, 14}});  // the angle piece
  Write("}");
  Width(1);
  Dashes(7, {x(4), 0}, {36, 0});
  HatchD(16, {-16.5, 0});
  HatchL(14, {0, -15});
  HatchD(80, {36, 0});
  HatchR(14, {36, -15});
  Dimension(0, 36, -24);
  Label("$b$", {17, -21});
  Rim(2, 18, 2);
  Label("$B$", Node(2, -2, 7));
  Label("$A$", Node(1, 3, -7));
  Width(1);
  PhiMark(1, kPi / 9, 14, 3, -5);  // below the arm, which the arc's middle falls on
  MomentBy(P6(), 3, "dmomentp", 3, "dmomentm");
  Label("$M$", {-12, 23});
  Block(28, 24, {100, 12.5});  // the load
  LabelLine('1', {60, 24}, {63, 23}, {72, 19});
  LabelLine('2', {90, 29}, {93, 29}, {96, 24});
}

// An angle piece on a smooth support, a disc at its bend and a piston.
void Mechanism90() {
  SetNode(2, {60, 21});
  SetNode(1, {8, 2});
  Picture(-22, -24, 93, 100);
  Width(10);
  Write("\\Blue{");
  Path({{0, 0}, {60, 20}, {69, -7}});  // the angle piece
  Write("}\\OliveGreen{");
  Line({72, 21}, {95, 21});  // the piston rod
  Write("}");
  if (P2() == 1) {
    F({96, 21}, 1, 0, 19);
  } else if (P2() == 2) {
    F({115, 21}, -1, 0, 19);
  }
  Width(1);
  HatchR(13, {8, -11});
  HatchD(57, {8, 2});
  HatchL(13, {65.2, -10.8});
  Dimension(8, 65, -20);
  Label("$a$", {37, -18});
  Rim(2, 16, 2);
  Width(1);
  PhiMarkOnGround(1, kPi / 9, 17, 1, 0);  // phi off the arc's end
  BoxByP5(3, "vmomentp", "vmoment");
  Label("$M$", {-2, 9});
  LabelLine('1', {40, 24}, {45.5, 25.5}, {52.5, 23});
  LabelLine('2', {60, 34}, {64, 34}, {70, 30});
  Box("hnpr", {78, y(2)});
  Block(4, 24, {70, 21});  // the piston
}

// An angle piece on two smooth corners, a disc at its bend on a piston in
// vertical guides.
void Mechanism91() {
  SetNode(3, {-8, 6});
  SetNode(2, {60, -31});
  SetNode(1, {73, -5});
  Picture(-32, -65, 90, 100);  // (-32, -65) 90 high for (-32, -75) 73: the figure spans -62..22
  Width(10);
  Write("\\Blue{");
  Path({{-10, 5}, {60, -30}, {80, 10}});  // the angle piece
  Write("}");
  Width(1);
  HatchD(18, {-9, -5});
  HatchL(54, {10, -60});
  HatchD(18, {73, -5});
  HatchR(54, {73, -60});
  Block(61, 10, {41.5, -42});  // the piston
  Dimension(10, 73, 15);
  Label("$a$", {41, 17});
  Rim(2, 12, 2);
  Width(1);
  PhiMarkOnGround(1, kPi / 3, 12, 0, 0);
  BoxAt(P2() == 1 ? "vmomentp" : "vmoment", 3);
  Label("$M$", {-5, 9});
  Leader('1', {40, -30}, {54, -30});
  Label("$2$", {12, -44});
  F({41, -62}, 0, 1, 15);
}

// An angle piece ABC touching a piston in vertical guides at B, discs at A
// and C.
void Mechanism92() {
  SetNode(3, {40, 30});
  SetNode(2, {-30, 40});
  Picture(-60, -40, 95, 100);  // 95 high for 73: disc 2's number reaches 54
  Width(10);
  Write("\\Blue{");
  BarOpen(1, 2);
  BarOpen(1, 3);
  Write("}");
  Rim(2, 18, 2);
  Rim(3, 18, 2);
  Width(1);
  if (P4() == 1) {
    // Above the letter A, which stands at the disc's right.
    Leader('2', {-17, 48}, {-24.8, 47.3});
  } else {
    Label("$2$", {-18, -8});
  }
  Leader('1', {18, 30}, {31, 32});
  HatchD(14, {-40, 31});
  HatchL(45, {-25, -14});
  HatchR(60, {49, -14});
  Block(72, 10, {12, -6});  // the piston
  PhiMark(1, kPi / 5, 12, 0, 0);
  Width(1);
  BoxAt(P2() == 1 ? "vmomentp" : "vmoment", 3);
  BoxAt(P3() == 1 ? "vmomentp" : "vmoment", 2);
  // Left of disc 2's rim, not on it.
  Label("$M_2$", Node(2, -21, 4));
  Label("$M_1$", Node(3, -6, 11));
  Label("$A$", Node(2, 10, -2));
  Label("$C$", Node(3, -3, -16));
  Label("$B$", {-12, 1});
  ForceF({12, -24}, 0, 1, 12, 2.6, 3.5);  // low beside the shaft, off the piston
}

// An angle piece sliding on two corners of a fixed support, a piston in a
// horizontal guide; drawn at 0.8 of the unit length.
void Mechanism93() {
  SetNode(2, {37.7, 48});
  SetNode(1, {72, 37.5});
  SetNode(3, {11, 71});
  Picture(-32, -5, 73, 100);
  TexWriteLn("\\unitlength=0.8pt%");
  Width(10);
  Write("\\Blue{");
  Path({{-6, -8}, {36, 48}, {-8, 81}});  // the angle piece
  Write("}");
  Line({73.5, 37.5}, {109, 37.5});  // the piston rod
  Line({109, 34}, {109, 40});
  Bar(1, 2);
  Joints({2});
  Width(1);
  HatchU(16, {-17, 0});
  HatchL(74, {-0.5, 0});
  HatchD(16, {-17, 75});
  Box("hnpr", {83, 37.5});
  Line({-25, 0}, {-25, 75});
  Line({-26, 0}, {-24, 0});
  Line({-26, 75}, {-24, 75});
  Label("$2a$", {-23, 33});
  Label("$A$", {37, 51});
  Label("$B$", {64, 28});
  LabelLine('1', {39, 29}, {42, 34}, {47, 42});
  LabelLine('2', {104, 45}, {105, 44}, {100, 38.5});
  Label("$a$", {107, 15});
  Line({105, 0}, {105, 37.5});
  Dashes(10, {10, 0}, {109, 0});
  Joints({1});
  PhiMark(1, 2.7, 9, 0, 0);
  BoxAt(P2() == 1 ? "vmomentp" : "vmoment", 3);
  // Right of its arc, over the angle piece's arm.
  Label("$M$", {18.5, 69});
  if (P3() == 1) {
    F({110, 37.5}, 1, 0, 20);
  } else if (P3() == 2) {
    ForceF({130, 37.5}, -1, 0, 20, -6, 3);  // its label clear of label 2
  }
  TexWriteLn("\\unitlength=1pt");
}

// A disc on the end of rod AB rolling on the floor; a vertical stem touching
// a cylinder.
void Mechanism94() {
  PointY[2] = 30;
  PointX[1] = 60;
  SetNode(3, {-14.5, -20});
  PointY[4] = -30;
  Picture(-35, -35, 73, 100);  // from -35 for -32: the label M stands at -34
  Width(12);
  Write("\\Blue{");
  Bars(1, 2, 4);
  Write("}\\spe");
  Joints({2});
  HatchD(80, {1.5, -10});
  HatchR(13, {1.5, -22.5});
  Rim(1, 20, 3);
  CircleAt(3, 28);
  Hinge(3);
  Label("$A$", {-9, 30});
  Label("$B$", {58, -8});
  if (P2() == 1) {
    LabelLine('1', {39, -2}, {42, 0}, {52, 2});
  } else if (P2() == 2) {
    LabelLine('1', {39, -2}, {40, 3}, {36, 12});
  }
  if (P3() == 1) {
    LabelLine('2', {-10, -2}, {-5, 0}, {-0.5, 0});
  } else if (P3() == 2) {
    LabelLine('2', {-10, -2}, {-8, -3}, {-10, -10});
  }
  PhiMark(1, 2.6, 14, 0, 0);
  BoxAt(P4() == 1 ? "Momentp" : "Momentm", 3);
  Label("$M$", {-34, -11});
}

// A disc on the end of a vertical stem rolling on a wall, a coupling
// sliding on a vertical rod beside it.
void Mechanism95() {
  Picture(-55, -50, 84, 100);  // 84 high for 73: the coupling's rod and label 1 reach 30
  Width(14);
  Write("\\Blue{");
  Line({0, -1.5}, {0, -45});
  Line({2, -45}, {-2, -45});  // the stem
  Line({-24, -10.5}, {-24, -33});
  Line({-24, 10.2}, {-24, 30});  // the coupling's rod
  Write("}");
  Width(1);
  HatchD(36, {-39, -30});
  HatchD(18, {2, -30});
  HatchL(10, {-2, -41});
  HatchR(10, {2, -41});
  Block(8, 20, {-24, 0});  // the coupling
  Rim(1, 40, 3);
  HatchR(60, {20, -30});
  LabelLine('1', {12, 24}, {14.5, 23}, {14, 15.5});  // to the point mass
  if (P3() == 1) {
    LabelLine('2', {-12, -27}, {-7, -25}, {0, -25});
  } else if (P3() == 2) {
    LabelLine('2', {-12, -27}, {-11, -24.5}, {-20.5, -10});
  }
  PhiMark(1, kPi / 4, 10, 0, 0);
  Line({1, 1}, {14, 14});
  Dot({14, 14}, 3);
  BoxAt(P4() == 1 ? "Momentp" : "Momentm", 1);
  Label("$M$", {-11, -9});
  // The labels left of the arrows, clear of the coupling's rod.
  if (P2() == 1) {
    ForceF({-28, 11}, 0, 1, 15, -9, 9);
  } else if (P2() == 2) {
    ForceF({-28, 26}, 0, -1, 15, -9, -14);
  }
}

// A disc pinned at a rim point to a bracket rolls on a plate over a piston
// (the nodes of mechanism 31).
void Mechanism96() {
  Picture(-25, -30, 77);
  Joints({2});
  PointX[4] += 10;
  Width(12);
  Bar(4, 2);
  Width(1);
  PhiMark(1, 5 * kPi / 6, 8, 0, 0);
  Rim(1, 42, 2);
  Dashes(4, Node(1), Node(2));
  if (P3() == 1) {
    Box("MomentpLeftm", Node(1, 0, -4));
  } else if (P3() == 2) {
    Box("MomentpLeftd", Node(1, 0, -4));
  }
  Label("$M$", Node(1, -3, -11));
  Label("$A$", Node(2, -3, 3));
  if (P2() == 1) {
    LabelLine('2', {x(4) + 10, 8}, {x(4) + 13, 7}, {x(4) + 20, 2});
  } else if (P2() == 2) {
    LabelLine('2', {x(4) + 10, 8}, {x(4) + 11, 7}, {x(4) + 12, -4});
  }
  // Left of the moment's arc, inside the rim.
  Label("$1$", Node(1, -15, -12));
  ForceP(Node(3, 0, -29), 0, 1, 20, 2, 3);
  if (P4() == 1) {
    F({53, 1}, 1, 0, 20);
  } else if (P4() == 2) {
    // F over its tail: by the head it stood on the rim.
    ForceF({73, 1}, -1, 0, 20, -7, 3);
  }
  Block(30, 6, {38, 1});  // the plate
  PointY[3] -= 7.5;
  Write("\\Blue{");
  Line(Node(3, -30, 5), Node(3, 30, 5));
  LineOn(Node(3, 30, -10));
  LineOn(Node(3, 25, -10));
  LineOn(Node(3, 25, -2));
  LineOn(Node(3, -25, -2));
  LineOn(Node(3, -25, -10));
  LineOn(Node(3, -30, -10));
  LineOn(Node(3, -30, 5));  // the piston
  Write("}");
  Width(1);
  HatchL(62, Node(1, -32, -49));
  HatchR(62, Node(1, 32, -49));
}

// Two couplings in vertical guides joined by bar AB carrying coupling C; a
// disc on a crank rolls under C (the nodes of mechanism 30).
void Mechanism97() {
  Picture(-25, -5, 87);
  Joints({1});
  Width(10);
  Bar(1, 2);
  Write("\\Blue{");
  Line({-10.5, 43}, {-1.5, 46});
  Line({37, 58}, {55, 64});  // bar AB
  Line({-5, -4}, {-1, -1});
  Line({5, -4}, {1, -1});  // the crank's support
  Write("}");
  Line({-14, -5}, {-14, 28});
  Line({-14, 56}, {-14, 80});
  Line({58, -5}, {58, 48});
  Line({58, 76}, {58, 80});
  LineOn({-14, 80});  // the frame
  Width(1);
  PhiMark(1, kPi / 3, 8, 0, 0);
  Rim(2, 26, 2);
  HatchD(82, {-21, -4});
  Block(39.5, 8, {18, 52}, 0.32175);  // coupling C
  Block(6, 28, {-14, 42});  // coupling A
  Block(6, 28, {58, 62});  // coupling B
  Label("$A$", {-11, 46});
  Label("$B$", {48, 65});
  Label("$C$", {22, 52});
  Label("$O$", {-8, 0});
  Label("$K$", {13.5, 36});
  if (P3() == 1) {
    BoxAt("MomentpLeftm", 2);
  } else if (P3() == 2) {
    BoxAt("MomentpLeftd", 2);
  }
  Label("$M$", Node(2, 12, -3));
  ArcLabel("\\alpha", {56, 62}, 3.2, 4.6, 7, -1, -2);
  if (P2() == 1) {
    LabelLine('1', {0, 18}, {3, 19}, {8, 15});
  } else if (P2() == 2) {
    LabelLine('1', {0, 18}, {5, 20}, {13, 27});
  }
  if (P4() == 1) {
    LabelLine('2', {-5, 29}, {-6, 31}, {-11, 35});
  } else if (P4() == 2) {
    LabelLine('2', {-5, 29}, {0, 31}, {10, 47});
  }
  if (P4() == 1) {
    F({-1, 60}, 1, 0, 30);
  } else if (P4() == 2) {
    F({29, 60}, -1, 0, 30);
  }
  Ground(2, 9, 4 * kPi / 3);
}

// An inclined rod fixed to a vertically moving coupling, a disc rolling on
// a wall at its end; a disc on a crank under the rod.
void Mechanism98() {
  PointX[1] = 50;
  SetNode(2, {10, 20});
  SetNode(3, {-12, 27});
  SetNode(4, Node(3, 78, 26));
  Picture(-25, -5, 87);
  Joints({1});
  Width(10);
  Bar(1, 2);
  Write("\\Blue{");
  Line({-10.5, 32}, {-6, 29});
  Bar(3, 4);
  Line({45, -4}, {49, -1});
  Line({55, -4}, {51, -1});  // the crank's support
  Write("}");
  Line({-14, -5}, {-14, 13});
  Line({-14, 41}, {-14, 76});
  LineOn({76, 76});  // the frame
  Width(1);
  PhiMark(1, 2.65, 14, 0, 0);
  Rim(2, 26, 3);
  Rim(4, 20, 3);
  HatchD(96, {-21, -4});
  HatchR(80, {76, -4});
  Block(6, 28, {-14, 27});  // the coupling
  // A inside the moment's arc, left of the centre, off the bar; M2 under
  // the disc's rim.
  Label("$A$", Node(2, -7.4, -3));
  Label("$O$", {48, 3});
  BoxAt(P6() == 1 ? "Momentp" : "Momentm", 2);
  Label("$M_2$", Node(2, -6, -21));
  ArcLabel("\\alpha", {-11, 29}, 0.2, 1.57, 9, 0, 0);
  if (P2() == 1) {
    LabelLine('1', {42, 55}, {47, 56}, {58, 56});
  } else if (P2() == 2) {
    LabelLine('1', {42, 55}, {43, 54}, {40, 46});
  }
  if (P3() == 1) {
    LabelLine('2', {32, 22}, {31, 23}, {22, 22});
  } else if (P3() == 2) {
    LabelLine('2', {32, 22}, {35, 21}, {38, 8});
  }
  // The labels left of the arrows, clear of the coupling.
  if (P4() == 1) {
    ForceF({-17, 41}, 0, 1, 20, -9, 9);
  } else if (P4() == 2) {
    ForceF({-17, 61}, 0, -1, 20, -9, -14);
  }
  BoxByP5(4, "rmomentp", "rmomentm");
  Label("$M_1$", Node(4, -4, 12));
}

// A rhombus of four rods, discs on its side axes carrying a beam.
void Mechanism99() {
  SetNode(2, {40, 30});
  PointY[5] = 90;
  SetNode(3, {-40, 30});
  PointY[4] = 60;
  Picture(-65, -11, 100);  // (-65, -11) 100 high for (-65, -5) 87: the hinge at O reaches -10.5, the rod from C 88.5
  Hinge(1);
  Joints({4});
  Width(10);
  Bars(3, 1, 2);
  Bars(3, 4, 2);
  Bar(4, 5);
  Width(1);
  Box("vnpr", {0, y(4) + 13});
  if (P5In(1, 2)) {
    Ground(2, 6, 3.8);
  } else if (P5In(3, 4)) {
    Ground(2, 6, 2.5);
  } else if (P5In(5, 7)) {
    Ground(3, 6, 0.7);
  } else {
    Ground(3, 6, -0.7);
  }
  PhiMark(1, 0.65, 14, 0, 0);
  Rim(2, 20, 3);
  Rim(3, 20, 3);
  Block(106, 6, {-4, 43.5});  // the beam
  Label("$A$", {42, 28});
  Label("$B$", {-48, 28});
  Label("$C$", {-9, 60});
  Label("$O$", {-11, -2});
  // Body 2 by P7: a rod of the rhombus or the disc on A.
  if (P7() >= 1 && P7() <= 2) {
    Label("$2$", {-2, 50});
  } else if (P7() >= 3 && P7() <= 4) {
    Label("$2$", {-2, 8});
  } else if (P7() == 5) {
    Label("$2$", {40, 2});  // below M1's place, not at its lower left
  }
  // Its leader: to BC, AC, AO, OB or the disc on A, as the statement names
  // body 2 (the list has the lower two the other way round: 3 to OB, 4 to AO).
  switch (P7()) {
    case 1: Line({-3, 51}, {-12, 51}); break;
    case 2: Line({3, 51}, {12, 51}); break;
    case 3: Line({3, 8}, {12, 8}); break;
    case 4: Line({-3, 8}, {-12, 8}); break;
    case 5: Line({42, 8}, {42, 22}); break;
    default: break;
  }
  if (P2() == 1) {
    LabelLine('1', {-57, 31}, {-53, 34}, {-48, 34});
  } else if (P2() == 2) {
    LabelLine('1', {-57, 31}, {-53, 34}, {-53, 42});
  }
  if (P6() == 1) {
    Box("Momentp", {-17, 12});
    Box("MomentpLeftd", Node(2, 2, -3));
  } else if (P6() == 2) {
    Box("Momentm", {-17, 12});
    Box("MomentpLeftm", Node(2, 2, -3));
  }
  Label("$M_2$", {-17, 21.2});  // over its arc
  Label("$M_1$", Node(2, 5, -19));
  if (P3() == 1) {
    F({-40, 67}, 0, -1, 20);
  } else if (P3() == 2) {
    F({40, 67}, 0, -1, 20);
  }
}

}  // namespace

void DrawMechanisms059to099() {
  switch (VariantParam1) {
    case 59: return Mechanism59();
    case 60: return Mechanism60();
    case 61: return Mechanism61();
    case 62: return Mechanism62();
    case 63: return Mechanism63();
    case 64: return Mechanism64();
    case 65: return Mechanism65();
    case 66: return Mechanism66();
    case 67: return Mechanism67();
    case 68: return Mechanism68();
    case 69: return Mechanism69();
    case 70: return Mechanism70();
    case 71: return Mechanism71();
    case 72: return Mechanism72();
    case 73: return Mechanism73();
    case 74: return Mechanism74();
    case 75: return Mechanism75();
    case 76: return Mechanism76();
    case 77: return Mechanism77();
    case 78: return Mechanism78();
    case 79: return Mechanism79();
    case 80: return Mechanism80();
    case 81: return Mechanism81();
    case 82: return Mechanism82();
    case 83: return Mechanism83();
    case 84: return Mechanism84();
    case 85: return Mechanism85();
    case 86: return Mechanism86();
    case 87: return Mechanism87();
    case 88: return Mechanism88();
    case 89: return Mechanism89();
    case 90: return Mechanism90();
    case 91: return Mechanism91();
    case 92: return Mechanism92();
    case 93: return Mechanism93();
    case 94: return Mechanism94();
    case 95: return Mechanism95();
    case 96: return Mechanism96();
    case 97: return Mechanism97();
    case 98: return Mechanism98();
    case 99: return Mechanism99();
    default: return;
  }
}
