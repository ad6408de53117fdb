// Figure of catalogue mechanism 126 ("Динамика" tab, problem 30): ten
// mechanisms of cylinders and discs with plates, sleeves and cranks, the
// first on a ring resting on two cylinders.
#include "problems/mechcatalogue/mechanism_126.h"

#include <cmath>

#include "figures/dimensions.h"
#include "problems/mechcatalogue/figure_notation.h"
#include "problems/mechcatalogue/mechanism_125.h"
#include "shell/state.h"

namespace {

using namespace figlist;

// The option tests of the list.
bool P7Low() { return P7() == 1 || P7() == 2; }
bool P7OneOrFour() { return P7() == 1 || P7() == 4; }

// Body number 1 of sub-variants 3 and 4: three places by P7 (1, 2..3, 4..5).
void LeaderOneByP7(Pt p1, Pt q1, Pt r1, Pt p2, Pt q2, Pt r2, Pt p4, Pt q4, Pt r4) {
  if (P7() == 1) {
    LabelLine('1', p1, q1, r1);
  } else if (P7() == 2 || P7() == 3) {
    LabelLine('1', p2, q2, r2);
  } else {
    LabelLine('1', p4, q4, r4);
  }
}

// A ring on two cylinders, its centre at the support O; disc A on crank OA
// touches the ring's inner surface and a fixed cylinder.
void SubVariant1() {
  SetNode(2, {-13.8, 18});
  SetNode(3, {-28, 14});
  Picture(-63, -45, 87);
  DrawRingOnTwoCylinders();
  Width(10);
  Bar(1, 2);
  Width(1);
  CircleAt(1, 28);
  Rim(2, 18, 3);
  PhiMark(1, 2.2, 6, 1, 0);
  BoxAt(P7Low() ? "rtmomentp" : "rtmomentm", 5);
  Label("$M$", Node(5, 10, -2));
  Label("$O$", Node(1, -10, -4));
  Label("$A$", Node(2, -8, -2));
  // The fixed cylinder's hatching: its lower left quarter.
  for (int i = -14; i <= 0; ++i) {
    const double sx = 14 * std::sin(i / 12.0), sy = -14 * std::cos(i / 12.0);
    Line({sx, sy}, {sx - 2, sy - 2});
  }
  if (P2() == 1) {
    ForceF(Node(2, 21.5, 0), -1, 0, 20, 2, -3);
  } else if (P2() == 2) {
    ForceF(Node(2, 1, 0), 1, 0, 20, 21, -3);
  }
  if (P3() == 1) {
    LabelLine('2', {-21, 1}, {-17, 3}, {-5, 7});
  } else if (P3() == 2) {
    LabelLine('2', {-23, 1}, {-19, 6}, {-17, 12});
  }
  if (P4() == 1) {
    LabelLine('1', {-50, -18}, {-46, -17}, {-34, -17});
  } else if (P4() == 2) {
    LabelLine('1', {-51, -18}, {-46, -18}, {-41, -24});
  }
}

// A cylinder joined by bar OB to a vertically moving sleeve; a plate on a
// smooth support engages the cylinder; a disc rolls on the plate; bar OA
// joins the axles.
void SubVariant2() {
  SetNode(2, {-30, 36});
  SetNode(3, {50, 50});
  Picture(-63, -25, 100);  // 100 high for 87: the upward force reaches 75
  Width(10);
  Bars(3, 1, 2);
  CircleAt(1, 32);
  CircleAt(2, 28);
  Line({x(3), -17}, {x(3), 40});
  Line({x(3), 60}, {x(3), 65});
  Width(1);
  Block(7, 20, Node(3));
  HatchD(100, {-40, -16});
  HatchD(10, {-50.5, 15.5});
  HatchL(30.8, {-40, -16});
  Block(52, 5, {-20, 19});
  PhiMark(1, 0.74, 18, 1, 0);
  BoxAt(P7Low() ? "rtmomentp" : "rtmomentm", 2);
  Joints({1, 2, 3});
  Label("$O$", Node(1, -10, -4));
  Label("$M$", Node(2, -12, 2));
  Label("$A$", Node(2, -5, -9));
  Label("$B$", Node(3, 5, -2));
  if (P2() == 1) {
    ForceF({53, 40}, 0, -1, 15, 2, -20);
  } else if (P2() == 2) {
    ForceF({53, 60}, 0, 1, 15, 2, 8);
  }
  if (P4() == 1) {
    LabelLine('2', {26, 52}, {31, 54}, {47, 54});
  } else if (P4() == 2) {
    LabelLine('2', {27, 41}, {31, 43}, {43, 43});
  }
  if (P3() == 1) {
    LabelLine('1', {-30, 2}, {-26, 4}, {-14, 4});
  } else if (P3() == 2) {
    LabelLine('1', {-31, 2}, {-31, 6}, {-36, 17});
  }
}

// Cylinders A and C joined by bar AC; a swinging sleeve B on the bar, in
// which bar DE slides, joined to the vertically moving sleeve D. D stands
// on its guide at x = 110 where CD is as long as BC (the printed BC = CD);
// DE runs from D through B.
void SubVariant3() {
  const double dY = std::sqrt(40.0 * 40.0 - 30.0 * 30.0);
  const auto onDE = [&](double x) { return Pt{x, (x - 40) * dY / 70}; };
  SetNode(2, {40, 0});
  SetNode(3, {80, 0});
  SetNode(4, {110, dY});
  SetNode(5, onDE(48));
  SetNode(6, onDE(32));
  SetNode(7, onDE(24));
  SetNode(8, onDE(92));
  Picture(-22, -25, 87);
  Width(10);
  Bar(3, 4);
  Line({1.5, 0}, {33, 0});
  Line({47, 0}, {78.5, 0});
  Line({110, -14}, {110, dY - 10});
  Line({110, dY + 10}, {110, 56});
  Write("\\Blue{");
  Bar(4, 5);
  Bar(6, 7);
  Write("}\\spe");
  Block(20, 5, {40, y(2)}, 0.47);
  CircleAt(1, 24);
  CircleAt(3, 24);
  Joints({1, 2, 3, 4});
  Width(1);
  Block(7, 20, {110, dY});
  HatchD(130, {-15, -12});
  PhiMark(3, 0.8, 16, 1, 0);
  BoxAt(P3() == 1 ? "vmoment" : "vmomentp", 1);
  BoxAt(P6() == 1 ? "vmomentp" : "vmoment", 8);
  Label("$A$", Node(1, -2.65, -10.6));  // in the moment arc's gap under the centre
  Label("$M_1$", Node(1, 2, 12));
  Label("$M_2$", Node(8, -18, 2));
  Label("$B$", {37, y(2) - 9});
  Label("$E$", {18, y(2) - 11});
  Label("$C$", {81, y(3) - 8});
  Label("$D$", Node(4, -11, -1));
  if (P4() == 1) {
    LabelLine('2', {30, 12}, {30, 11}, {23, 0});
  } else if (P4() == 2) {
    LabelLine('2', {47, 11}, {51, 13}, onDE(64));
  }
  const Pt top = Node(4, 0, 10);  // sleeve D's upper side
  const double onCD = (97 - 80) * dY / 30;
  LeaderOneByP7({100, -7}, {98, -5}, {90, -5}, {91, top.y - 1}, {95, top.y + 1}, {108, top.y - 1},
                {104, 13}, {103, onCD}, {97, onCD});
}

// The axle of a cylinder joined by bar AB to a vertically moving sleeve; a
// disc on bar BC rolls on the cylinder.
void SubVariant4() {
  SetNode(2, {30, 40});
  SetNode(3, {-10, 28});
  Picture(-42, -25, 87);
  Width(10);
  Bars(1, 2, 3);
  Write("\\Blue{");
  Line({30, -23}, {30, 30});
  Line({30, 50}, {30, 61});
  Write("}\\spe");
  Block(6, 20, {30, 40});
  CircleAt(1, 40);
  CircleAt(3, 20);
  Joints({1, 2, 3});
  Width(1);
  HatchD(70, {-25, -20});
  PhiMark(1, 0.9, 11, 1, 0);
  BoxAt(P3() == 1 ? "MomentLTp" : "MomentLTm", 3);
  if (P2() == 1) {
    ForceF({-1.5, 0}, -1, 0, 15, -11, 3);
  } else if (P2() == 2) {
    ForceF({-16, 0}, 1, 0, 15, 3, 3);
  }
  Label("$A$", Node(1, 2, -8));
  Label("$M$", {-25, 37});
  Label("$C$", {-15, 20});
  Label("$B$", {19, 40});
  if (P4() == 1) {
    LabelLine('2', {0, 42}, {0, 41}, {-3, 33});
  } else if (P4() == 2) {
    LabelLine('2', {0, 41}, {4, 40}, {15, 36});
  }
  LeaderOneByP7({39, 33}, {39, 35}, {33, 35}, {24, 13}, {23, 15}, {17, 22}, {24, 13}, {23, 15},
                {17, 11});
}

// A thin plate on cylinders A and B; bar BC joins B's axle to disc C
// rolling on the plate. The coordinate is the plate's x for P7 = 1, 3, 5
// (its axis drawn) and the angle at C otherwise.
void SubVariant5() {
  SetNode(2, {60, 0});
  SetNode(3, {20, 38.2});
  Picture(-42, -25, 87);
  Width(10);
  Bar(2, 3);
  Width(1);
  HatchD(125, {-35, -20});
  Block(96, 4, {30, 22.5});
  if (P7() == 1 || P7() == 3 || P7() == 5) {
    Vector(1, 0, {-35, 28}, 17);
    Label("$x$", {-29, 29});
    HatchL(10, {-35, 22});
  } else {
    PhiMark(3, 0.9, 16, 1, 0);
    Line({20, 39}, {32, 54});
  }
  CircleAt(1, 40);
  CircleAt(2, 40);
  CircleAt(3, 28);
  Joints({1, 2, 3});
  BoxAt(P7OneOrFour() ? "VMmomentp" : "VMmomentm", 3);
  BoxAt(P6() == 1 ? "VMmomentm" : "VMmomentp", 1);
  if (P2() == 1) {
    ForceF({94.5, 22}, -1, 0, 16, -11, 3);
  } else if (P2() == 2) {
    ForceF({78.5, 22}, 1, 0, 16, 3, 3);
  }
  Label("$A$", Node(1, 2, -8));
  Label("$M_2$", {-6, y(3) + 9});
  Label("$M_1$", {-6, 6});
  Label("$C$", {15, y(3) - 8});
  Label("$B$", {62, y(2) - 8});
  if (P4() == 1) {
    LabelLine('2', {38, 26}, {37, 28}, {30, 33});
  } else if (P4() == 2) {
    LabelLine('2', {38, 26}, {37, 27}, {32, 27});
  }
  if (P3() == 1) {
    LabelLine('1', {23, 10}, {22, 11}, {14, 10});
  } else if (P3() == 2) {
    LabelLine('1', {24, 13}, {23, 15}, {17, 22});
  }
}

// A cylinder fixed to bar AB turns on a fixed axle (P2 = 1) or rolls on
// the plane (P2 = 2); a disc and slider C joined by bar BC act on the two
// faces of a load.
void SubVariant6() {
  SetNode(2, {41, 20});
  SetNode(3, {99.5, 2});
  Picture(-22, -25, 87);
  Block(44, 44, {73.8, 11});
  Block(6, 12, Node(3));
  Width(10);
  Bars(1, 2, 3);
  Width(1);
  PhiMark(1, 0.5, 16, 1, 0);
  Ground(1, 8, 0.5);
  if (P2() == 1) {
    Hinge(1);
    HatchD(95, {15, -12});
  } else if (P2() == 2) {
    Joints({1});
    HatchD(125, {-15, -12});
  }
  CircleAt(1, 24);
  CircleAt(2, 22);
  Joints({2, 3});
  BoxAt(P7OneOrFour() ? "MomentLTp" : "MomentLTm", 2);
  if (P6() == 1) {
    ForceF({99, 27}, 0, -1, 19, 3, 0);
  } else if (P6() == 2) {
    ForceF({99, 9}, 0, 1, 18, 3, 8);
  }
  Label("$A$", Node(1, -9, -2));
  Label("$M$", Node(2, 0, 13));
  Label("$B$", Node(2, -2, -8));
  Label("$C$", Node(3, 4, 2));
  LabelLine('2', {75, 39}, {74, 39}, {70, 33});
  if (P3() == 1) {
    LabelLine('1', {14, 14}, {18, 15}, {25, 13});
  } else if (P3() == 2) {
    LabelLine('1', {13, 15}, {13, 15}, {7, 7});
  }
}

// A cylinder hinged at B to bar AC rolls on the plane; the disc at the
// bar's end engages the cylinder; a crank drives the mechanism.
void SubVariant7() {
  SetNode(2, {36, 24});
  SetNode(3, {72, 0});
  SetNode(4, {-30, -20});
  Picture(-50, -45, 87);
  Width(10);
  Bars(4, 2, 3);
  Write("\\Blue{");
  Line({71, -1}, {65, -24});
  Line({73, -1}, {79, -24});
  Write("}");
  Width(1);
  PhiMark(3, 2.6, 8, -4, 2);  // clear over the arc's top
  HatchD(95, {-15, -24});
  DoubleCircle({-30, -20}, 24, 3);
  Joints({2, 3});
  Rim(1, 48, 4);
  BoxAt(P7OneOrFour() ? "MomentLTp" : "MomentLTm", 4);
  if (P6() == 1) {
    ForceF({2, 0}, 1, 0, 19, 23, -5);
  } else if (P6() == 2) {
    ForceF({20, 0}, -1, 0, 18, -8, -12);
  }
  Label("$A$", {27, 24});
  Label("$M$", {-47, -11});
  Label("$B$", Node(1, -8, 0));
  Label("$C$", {-32, -29});
  Label("$O$", {62, y(3) - 6});
  if (P3() == 1) {
    LabelLine('2', {35, 11}, {26, 17}, {35, 13});
  } else if (P3() == 2) {
    LabelLine('2', {33, 11}, {37, 14}, {47, 17});
  }
  if (P2() == 1) {
    LabelLine('1', {-34, 0}, {-30, 2}, {-24, 2});
  } else if (P2() == 2) {
    LabelLine('1', {-33, 0}, {-30, -1}, {-30, -9});
  }
}

// A cylinder fixed on crank AB engages a thin plate sliding on a smooth
// base and disc C; crank AB and bar OA hinged.
void SubVariant8() {
  SetNode(2, {30, 20});
  SetNode(3, {60, 0});
  SetNode(4, {-21, 18});
  Picture(-40, -45, 87);
  Width(10);
  Bars(1, 2, 3);
  Write("\\speh\\Blue{");
  Line(Node(4, -0.5, 1), Node(4, -12, 5));
  Line(Node(4, -0.5, -1), Node(4, -12, -5));
  Write("}\\spe ");
  Block(100, 4, {20, -20});
  Width(1);
  PhiMark(1, 0.6, 11, 0, -8);
  HatchD(123, {-33, -23});
  HatchL(48, {x(4) - 12, -23});
  Rim(1, 36, 3);
  Rim(4, 20, 3);
  DoubleCircle({60, y(3)}, 36, 3);
  Joints({2});
  if (P2() == 1) {
    BoxAt(P4() == 1 ? "rtmomentp" : "rtmomentm", 3);
    Label("$M$", {50, y(3) - 6});  // down and left of the pin, where the moment's arc is open
  } else if (P2() == 2) {
    BoxAt(P7OneOrFour() ? "rtmomentp" : "rtmomentm", 4);
    Label("$M$", Node(4, 7, 9));
  }
  if (P6() == 1) {
    ForceF({71, -20}, 1, 0, 19, 17, 3);
  } else if (P6() == 2) {
    ForceF({89, -20}, -1, 0, 18, -5, 3);
  }
  Label("$A$", {21, 20});
  Label("$B$", Node(1, -8, 0));
  Label("$C$", Node(4, -2, -8));
  Label("$O$", {50, y(3) - 6});
  if (P3() == 1) {
    LabelLine('2', {30, 6}, {20, 12}, {30, 8});
  } else if (P3() == 2) {
    LabelLine('2', {23, 8}, {27, 11}, {38, 14});
  }
  if (P2() == 1) {
    LabelLine('1', {-32, 33}, {-28, 33}, {-25, 27});
  } else if (P2() == 2) {
    LabelLine('1', {35, -8}, {38, -5}, {43, -5});
  }
  Ground(1, 14, 0.6);
}

// A cylinder engages a horizontal plate and disc C; a sleeve sliding on
// crank OB is joined by bar AC to the fixed hinge C.
void SubVariant9() {
  SetNode(2, {-10, 50});
  SetNode(3, {-26, 18});
  SetNode(4, {-8, 40});
  SetNode(5, {-13, 56});
  Picture(-65, -30, 100);  // 100 high for 87: the stem reaches 70
  Width(10);
  Bar(3, 2);
  BarOpen(4, 1);
  Line({-12, 60}, {-14, 70});
  Write("\\speh\\Blue{");
  Line(Node(3, -0.5, 1), Node(3, -14, 5));
  Line(Node(3, -0.5, -1), Node(3, -14, -5));
  Write("}\\spe ");
  Block(40, 4, {x(2) + 10, -22});
  Block(20, 4, Node(2), 1.76);
  Width(1);
  PhiMark(1, 1.76, 11, -4, -6);
  HatchD(80, {x(3) - 14, -25});
  HatchL(54, {x(3) - 14, -25});
  Rim(1, 40, 3);
  Rim(3, 24, 3);
  Joints({2});
  BoxAt(P4() == 1 ? "MmomenRBm" : "MmomenRBp", 3);
  Label("$M$", Node(3, -5, -19));
  if (P6() == 1) {
    ForceF({20, -22}, 1, 0, 19, 17, 3);
  } else if (P6() == 2) {
    ForceF({38, -22}, -1, 0, 18, -5, 3);
  }
  Label("$A$", Node(2, 3, 0));
  Label("$B$", Node(2, -11, 12));
  Label("$O$", Node(1, -9, -3));
  Label("$C$", Node(3, -7, 4));
  Width(1);
  DrawVerticalDimensionLabeled("$b$", x(3) - 25, -25, y(3));
  if (P3() == 1) {
    LabelLine('2', {-31, -18}, {-27, -16}, {-20, -21});
  } else if (P3() == 2) {
    LabelLine('2', {-31, -18}, {-27, -16}, {-12, -14});
  }
  if (P2() == 1) {
    LabelLine('1', {-26, 40}, {-22, 43}, {-13, 43});
  } else if (P2() == 2) {
    LabelLine('1', {-22, 50}, {-18, 52}, {-13, 54});
  }
  if (P7Low()) {
    Ground(1, 16, 1.76);
  } else {
    Ground(3, 8, 1.1);
  }
}

// Cylinders A and B joined by bar AB roll on a vertical post; a slider at
// the end of bar OA slides on the plane.
void SubVariant10() {
  SetNode(2, {30, 34});
  SetNode(3, {55.5, 9});
  Picture(-42, -15, 89);  // 89 high for 67: the post and its hatching reach 74
  Block(20, 6, {0, 0});
  Write("\\spehh\\Blue{");
  Bars(1, 2, 3);
  Write("}");
  Line({45, -4}, {45, 72});
  Width(1);
  PhiMark(1, 0.78, 15, 1, 0);
  HatchD(85, {-15, -3.8});
  HatchU(85, {-15, 70});
  CircleAt(2, 30);
  CircleAt(3, 20);
  Joints({1, 2, 3});
  BoxAt(P7OneOrFour() ? "Momentm" : "Momentp", 2);
  BoxAt(P2() == 1 ? "rtmomentp" : "rtmomentm", 3);
  if (P6() == 1) {
    ForceF({-29, 0}, 1, 0, 19, 0, 3);
  } else if (P6() == 2) {
    ForceF({-10, 0}, -1, 0, 18, -12, 3);
  }
  Label("$O$", Node(1, -5, 4));
  Label("$M_1$", Node(2, -19, 13));
  Label("$M_2$", {65, 8});
  Label("$B$", Node(3, -5, -8));
  Label("$A$", Node(2, 1, 3));
  if (P4() == 1) {
    LabelLine('2', {30, 10}, {34, 12}, {42, 22});
  } else if (P4() == 2) {
    LabelLine('2', {55, 26}, {55, 26}, {52, 17});
  }
  if (P3() == 1) {
    LabelLine('1', {-1, 14}, {3, 15}, {18, 26});
  } else if (P3() == 2) {
    LabelLine('1', {-1, 15}, {3, 17}, {14, 15});
  }
}

}  // namespace

void DrawMechanism126() {
  if (VariantParam1 != 126) return;
  void (*const kSubVariants[])() = {SubVariant1, SubVariant2, SubVariant3, SubVariant4,
                                    SubVariant5, SubVariant6, SubVariant7, SubVariant8,
                                    SubVariant9, SubVariant10};
  const int p5 = P5();
  if (p5 >= 1 && p5 <= 10) kSubVariants[p5 - 1]();
}
