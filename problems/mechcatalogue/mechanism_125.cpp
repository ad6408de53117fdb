// Figure of catalogue mechanism 125 ("Динамика" tab, problem 30): ten
// mechanisms of cylinders rolling on the plane or in gears with cranks,
// sleeves, slotted links and a ring on two cylinders.
#include "problems/mechcatalogue/mechanism_125.h"

#include <cmath>

#include "figures/dimensions.h"
#include "problems/mechcatalogue/figure_notation.h"
#include "shell/state.h"

namespace {

using namespace figlist;

// The option tests of the list: P7 = 1 or 2 against 3 to 5.
bool P7Low() { return P7() == 1 || P7() == 2; }

// Bar BC or AB fixed to a cylinder rolling on the plane; sleeve C slides on
// bar AO; slider O moves horizontally.
void SubVariant1() {
  SetNode(2, {40, 50});
  SetNode(3, {80, 0});
  SetNode(4, {22, 27.5});
  SetNode(5, {26, 32.5});
  SetNode(6, {18, 22.5});
  Picture(-22, -35, 93);  // 93 high for 87: label A reaches 58
  Width(10);
  Bar(1, 6);
  Bar(5, 2);
  Bar(4, 3);
  Bar(2, 3);
  Width(1);
  Joints({1, 2, 4});
  Rim(3, 42, 3);
  Block(20, 6, Node(1));
  Block(16, 6, Node(4), 0.9);
  HatchD(55, {-17, -4});
  HatchD(60, {40, -21});
  HatchL(17, {40, -21});
  if (P7() == 1 || P7() == 3) {
    PhiMark(3, 2.2, 7, 1, 3);
  } else {
    PhiMark(3, 2.7, 14, 1, -8);
  }
  BoxAt(P7Low() ? "Bvmomen" : "Bvmomenp", 3);
  Label("$M$", {51, y(3) - 12});
  Label("$O$", Node(1, -9, 5));
  Label("$A$", {34, 53});
  Label("$C$", Node(4, -11, 0));
  Label("$B$", {80, y(3) - 8});
  Ground(3, 17, P7Low() ? 2.25 : 2.71);
  if (P2() == 1) {
    ForceF({27, 0}, -1, 0, 16, -6, 3);
  } else if (P2() == 2) {
    ForceF({11, 0}, 1, 0, 16, 9, 4);
  }
  if (P3() == 1) {
    LabelLine('2', {38, 29}, {37, 31}, {28, 31});
  } else if (P3() == 2) {
    LabelLine('2', {38, 29}, {38, 28}, {35, 21});
  }
  if (P4() == 1) {
    LabelLine('1', {70, 26}, {70, 25}, {64, 20});
  } else if (P4() == 2) {
    LabelLine('1', {71, 28}, {74, 27}, {81, 21});
  }
}

// A cylinder rolls on the plane; bar AO joins crank AB to its axle; sleeve
// D engages the cylinder and slides on bar AC, pushed by a vertical force.
void SubVariant2() {
  SetNode(2, {42, 28});
  SetNode(3, {84, 0});
  SetNode(4, {112, 21});
  SetNode(5, {86.5, 23.55});
  SetNode(6, {91.5, 23.05});
  SetNode(7, {81.5, 24.05});
  Picture(-16, -45, 87);
  Width(10);
  Bars(1, 2, 3);
  Bar(7, 2);
  Bar(4, 6);
  Write("\\Blue{");
  Line({-0.8, -1}, {-9, -21});
  Line({0.8, -1}, {9, -21});
  Write("}");
  Block(14, 5, Node(5), -0.1);
  Width(1);
  PhiMark(1, 0.6, 12, 2, 1);
  HatchD(130, {-12, -21});
  DoubleCircle({84, y(3)}, 42, 3);
  Joints({1, 2});
  BoxAt(P4() == 1 ? "RMomp" : "RMomm", 3);
  if (P6() == 1) {
    ForceF(Node(4, -1, 0), 0, 1, 19, -11, 9);
  } else if (P6() == 2) {
    ForceF(Node(4, -1, 18), 0, -1, 18, -10, -3);
  }
  Label("$M$", {74, y(3) - 14});
  Label("$D$", Node(5, -4, 5));
  Label("$C$", Node(4, -7, -9));
  Label("$A$", {33, 28});
  Label("$B$", Node(1, -10, 0));
  Label("$O$", {88, y(3)});
  Dashes(7, {21, 0}, {75, 0});
  if (P3() == 1) {
    LabelLine('1', {30, 6}, {20, 12}, {30, 8});
  } else if (P3() == 2) {
    LabelLine('1', {49, 9}, {53, 11}, {64, 4});
  }
  if (P2() == 1) {
    LabelLine('2', {71, 33}, {70, 32}, {60, 26});
  } else if (P2() == 2) {
    LabelLine('2', {70, 33}, {74, 34}, {80, 26});
  }
}

// A cylinder rolls on the plane with bar OB fixed to it; slider B slides in
// the inclined slot of a prism moving on a smooth plane.
void SubVariant3() {
  SetNode(2, {41, 25});
  Picture(-30, -30, 87);
  Width(10);
  Bar(1, 2);
  Width(5);
  Line({79, -17}, {29, 33});
  Line({87, -17}, {37, 33});
  Block(60, 50, {58, 8});
  Block(16, 4, Node(2), 2.36);
  Width(1);
  PhiMark(1, 0.55, 12, 7.56, -1.57);  // outside the rims, under the bar
  ArcLabel("\\alpha", {78, -17}, 2.36, 3.14, 9, -3, 0);
  HatchD(110, {-12, -18});
  DoubleCircle({0, 0}, 36, 3);
  Joints({2});
  if (P2() == 1) {
    ForceF({104, 12}, -1, 0, 16, -12, 4);
  } else if (P2() == 2) {
    ForceF({88, 12}, 1, 0, 16, 9, 4);
  }
  BoxAt(P4() == 1 ? "VMmomentp" : "VMmomentm", 1);
  Label("$M$", Node(1, -3, 21));
  Label("$O$", Node(1, -9, 0));
  Label("$B$", Node(2, 6, 0));
  Ground(1, 14, 0.55);
  if (P3() == 1) {
    LabelLine('1', {23, 19}, {20, 12}, {23, 18});
  } else if (P3() == 2) {
    LabelLine('1', {16, 19}, {10, 14}, {16, 18});
  }
  if (P2() == 1) {
    LabelLine('2', {51, 38}, {54, 36}, {58, 31});
  } else if (P2() == 2) {
    LabelLine('2', {40, 38}, {42, 37}, {37, 29});
  }
}

// A cylinder engages a rotating disc and a horizontally moving sleeve;
// crank OA is fixed to the cylinder; slider A in a slotted link.
void SubVariant4() {
  SetNode(1, {0, 42});
  SetNode(2, {42, 0});
  SetNode(3, {-15, 13});
  Picture(-50, -20, 95);  // 95 high for 87: label 2 reaches 75
  Width(10);
  Bar(1, 2);
  Line({-33, 67}, {-12, 67});
  Line({53, 67}, {12, 67});
  Line({45, 20}, {61, 20});
  Line({61, 18}, {61, 22});
  Line({52, 18}, {57, 18});
  Line({52, 22}, {57, 22});
  Write("\\speh\\Blue{");
  Line(Node(3, -0.5, 1), Node(3, -16, 5));
  Line(Node(3, -0.5, -1), Node(3, -16, -5));
  Write("}\\spe ");
  Block(6, 56, {42, 20});
  Block(24, 6, {0, 67});
  Block(4, 12, {42, y(2)});
  Width(1);
  PhiMark(1, 5.5, 12, 12, -12);
  HatchL(78, {x(3) - 16, -5});
  HatchR(22, {52, -5});
  HatchR(50, {52, 22});
  DoubleCircle({x(1), 42}, 44, 3);
  Rim(3, 22, 3);
  Joints({2});
  BoxAt(P4() == 1 ? "rmomentp" : "rmomentm", 3);
  if (P6() == 1) {
    ForceF({62.5, 20}, 1, 0, 19, 15, 3);
  } else if (P6() == 2) {
    ForceF({77.5, 20}, -1, 0, 15, -5, 3);
  }
  Label("$M$", Node(3, 7, -12));
  Label("$A$", {32, y(2) - 3});
  Label("$O$", {x(1), 45});
  LabelLine('2', {20, 70}, {19, 72}, {11, 68});
  if (P2() == 1) {
    LabelLine('1', {28, 38}, {32, 40}, {40, 40});
  } else if (P2() == 2) {
    LabelLine('1', {28, 38}, {28, 40}, {21, 40});
  }
  Ground(1, 16, 5.5);
}

// Three hinged bars, a slider and a cylinder rolling on a vertical plane;
// forces F and P, moment M.
void SubVariant5() {
  SetNode(2, {40, 30});
  SetNode(3, {80, 0});
  SetNode(4, {0, 41});
  SetNode(5, {26, 21});
  Picture(-30, -20, 87);
  Width(10);
  Bars(1, 2, 3);
  Bar(4, 5);
  Write("\\speh\\Blue{");
  Line({-1.4, -0.6}, {-4, -5});
  Line({1.4, -0.6}, {4, -5});
  Write("}\\spe ");
  Block(20, 8, {80, 0});
  PhiMark(1, 0.6, 12, 2, 0);
  HatchL(70, {-16.5, -5});
  HatchD(114, {-16, -5});
  DoubleCircle({x(4), 41}, 32, 3);
  Joints({3, 2, 1, 5});
  BoxAt(P4() == 1 ? "Umomentm" : "Umomentp", 4);
  if (P6() == 1) {
    ForceF({41.5, 30}, 1, 0, 19, 15, 3);
  } else if (P6() == 2) {
    ForceF({57, 30}, -1, 0, 15, -5, 3);
  }
  if (P7Low()) {
    ForceP({55, 0}, 1, 0, 15, -9, -3);
  } else {
    ForceP({70, 0}, -1, 0, 15, -25, -3);
  }
  Label("$M$", {x(4), 58});
  Label("$C$", {x(4) - 7, 43});
  Label("$D$", {26, 12});
  Label("$A$", {32, 32});
  Label("$B$", {80, y(1) + 6});
  Label("$O$", Node(1, -9, 0));
  DrawHorizontalDimensionLabeled(" $r$", -16, 0, -17);
  if (P3() == 1) {
    LabelLine('2', {20, 32}, {21, 31}, {16, 28});
  } else if (P3() == 2) {
    LabelLine('2', {20, 40}, {19, 42}, {12, 39});
  }
  if (P2() == 1) {
    LabelLine('1', {40, 15}, {44, 17}, {50, 24});
  } else if (P2() == 2) {
    LabelLine('1', {40, 15}, {39, 16}, {31, 23});
  }
}

// A circular plate with a central hole, at a right angle on bar OB hinged
// at O; its upper edge slides on bar OA, its lower edge on the base.
void SubVariant6() {
  const double phi0 = 0.26;
  auto polar = [](double rho, double a) { return Pt{rho * std::cos(a), rho * std::sin(a)}; };
  SetNode(2, polar(100, 2 * phi0));
  SetNode(3, polar(100, phi0));
  SetNode(4, Node(3, -23, 3));
  Picture(-20, -35, 92);  // 92 high for 87: label A reaches 57
  Width(5);
  Bar(1, 2);
  Bar(1, 3);
  Write("\\spehh\\Blue{");
  // The plate seen edge-on across bar OB, with its hole.
  PolarLine(polar(80, phi0 - 0.02), phi0 - kPi / 2, 19);
  PolarLine(polar(80, phi0 + 0.02), phi0 + kPi / 2, 18.5);
  PolarLine(polar(77, phi0 + 0.02), phi0 + 0.02, 5);
  PolarLine(polar(77, phi0 - 0.02), phi0 - 0.02, 5);
  Write("}\\spe ");
  PhiMark(1, 0.26, 30, 2, 0);
  HatchD(110, {-6, -1});
  Joints({1});
  BoxAt(P4() == 1 ? "umomentm" : "umomentp", 4);
  if (P7Low()) {
    ForceF({84, 1}, 1, 0, 15, 0, 3);
  } else {
    ForceF({99, 1}, -1, 0, 15, -5, 3);
  }
  Label("$M$", Node(4, 2, 7));
  Label("$A$", Node(2, -8, 2));
  Label("$B$", Node(3, -1, 1));
  Label("$O$", Node(1, -9, 0));
  Width(1);
  LabelLine('2', {46, 39}, {50, 38}, {57, 33});
  LabelLine('1', {72, 7}, {71, 11}, {60, 16});
}

// Bars DB and AC fixed at a right angle, hinged to crank OA and to a
// cylinder.
void SubVariant7() {
  SetNode(2, {48, 36});
  SetNode(3, {96, 0});
  SetNode(4, {60, -48});
  SetNode(5, Mid(2, 4));
  Picture(-22, -50, 87);  // from -22 for -20: label R stands at -22
  Write("\\spehh\\Blue{");
  Bar(1, 2);
  BarOpen(4, 2);
  BarOpen(5, 3);
  Write("}\\spe ");
  PhiMark(1, 0.58, 15, 2, 0);
  HatchD(38, {77, -15});
  Joints({2});
  Hinge(1);
  Rim(3, 30, 3);
  BoxAt(P4() == 1 ? "MomentpLeftmm" : "MomentpLeft", 3);
  if (P7Low()) {
    ForceF({34, -48}, 1, 0, 25, 0, 3);
  } else {
    ForceF({59, -48}, -1, 0, 25, -15, 3);
  }
  Label("$M$", {112, y(3) + 3});
  Label("$A$", {50, 32});
  Label("$B$", {98.8, y(3) + 1.8});  // right of the pin, where the moment's arc is open
  Label("$C$", {62, -47});
  Label("$D$", Mid(2, 4, -9, -1));
  Label("$O$", Node(1, -5, 3));
  Width(1);
  Line({-15, -15}, {30, -15});
  Line({-15, 0}, {-4, 0});
  Line({-14, -16}, {-14, 1});
  Label("$R$", {-22, -11});
  LabelLine('2', {76, 9}, {80, 11}, {86, 11});
  LabelLine('1', {12, 17}, {15, 18}, {23, 18});
}

// Bar BC fixed at a right angle to sleeve B sliding on crank OA, with a
// disc at its end; the bar slides on the smooth corner D.
void SubVariant8() {
  SetNode(2, {64, 32});
  SetNode(3, {96, 48});
  SetNode(4, {96, -32});
  SetNode(5, {56, 28});
  SetNode(6, {72, 36});
  SetNode(7, {65, 30});
  Picture(-19, -50, 104);  // 104 high for 87: label A reaches 54
  Ground(4, 6, 2.05);
  Write("\\spehh\\Blue{");
  BarOpen(5, 1);
  BarOpen(6, 3);
  Width(15);
  Line({63.5, 28}, {67.5, 30});
  BarOpen(4, 7);
  Write("}\\spe ");
  PhiMark(1, 0.46, 18, 2, 0);
  HatchD(87.5, {-9, -1});
  HatchL(28, {79.5, -30});
  Block(18, 5, {64, 32}, 0.48);
  DrawHorizontalDimensionLabeled("$a$", 0, 78.5, -32);
  Joints({1});
  CircleAt(4, 24);
  BoxAt(P4() == 1 ? "vmomen" : "vmomenp", 4);
  ForceF({86, 46}, -2, -1, 15, -12, 3);
  Label("$M$", {77, -44});
  Label("$A$", {98, 49});
  Label("$B$", {70, 26});
  Label("$C$", {93.35, -42});  // in the moment arc's gap under the centre
  Label("$D$", {83, 0});
  Label("$O$", Node(1, -5, 3));
  Width(1);
  LabelLine('2', {101, -18}, {99, -18}, {95, -21});
  LabelLine('1', {24, 17}, {28, 18}, {35, 18});
}

// An angle OAB of two bars at a right angle turns about O; a cylinder
// hinged at the end of crank CD rolls on it.
void SubVariant9() {
  SetNode(2, {-20, 10});
  SetNode(3, {20, 90});
  SetNode(4, {30, 60});
  SetNode(5, {70, 0});
  Picture(-43, -10, 107);
  Rim(4, 44, 3);
  HatchD(70, {5, -5});
  Width(12);
  BarOpen(2, 1);
  BarOpen(2, 3);
  Width(10);
  Bar(4, 5);
  Width(1);
  if (P2() == 1) {
    PhiMark(5, 2.1, 9, 2, 0);
  } else if (P2() == 2) {
    PhiMark(1, 2.6, 9, 2, 0);
  }
  BoxAt(P3() == 1 ? "VMmomentp" : "VMmomentm", 4);
  ForceF({20, 90}, 1, 0, 21, 22, -3);
  Label("$M$", {11, 50});
  Label("$A$", {-29, 10});
  Label("$B$", {11, 88});
  Label("$C$", {33, 63});
  Label("$D$", {58, -2});
  Label("$O$", Node(1, -10, -5));
  Width(1);
  LabelLine('2', {61, 52}, {59, 52}, {50, 51});
  LabelLine('1', {44, 17}, {48, 18}, {54, 24});
  Hinge(1);
  Hinge(5);
}

// A ring on two cylinders, its centre at the support O; the two-link OAB
// joins a point of the ring to the support. B stands on the ring's inner
// rim; A where OA and AB keep their printed 30 : 50 or 40 : 50 at the
// scale of the ring's inner radius (40 or 30 cm drawn 31).
void SubVariant10() {
  SetNode(3, {-28, 14});
  SetNode(2, P6() == 1 ? Pt{10.5, 21} : Pt{20, 40});
  Picture(-63, -45, 93);  // 93 high for 87: label A reaches 48 for P6 = 2
  DrawRingOnTwoCylinders();
  Width(10);
  Bars(1, 2, 3);
  Width(1);
  Joints({3, 2});
  PhiMark(1, 1, 7, 1, 3);
  BoxAt(P7Low() ? "rtmomentp" : "rtmomentm", 5);
  Label("$M$", Node(5, 10, -2));
  Label("$O$", Node(1, -9, -5));
  Label("$A$", Node(2, -6, 3));
  Label("$B$", Node(3, -2, -9));
  if (P2() == 1) {
    ForceF(Node(2, 17, 0), -1, 0, 16, -9, -12);  // its letter clear of φ by O
  } else if (P2() == 2) {
    ForceF(Node(2, 1, 0), 1, 0, 16, 9, -13);
  }
  if (P3() == 1) {
    LabelLine('2', {-13, 6}, {-9, 7}, {4, 9});
  } else if (P3() == 2) {
    LabelLine('2', {-11, 6}, {-12, 7}, {-25, P6() == 1 ? 14.5 : 16});
  }
  if (P4() == 1) {
    LabelLine('1', {-50, -18}, {-46, -17}, {-34, -17});
  } else if (P4() == 2) {
    LabelLine('1', {-51, -18}, {-46, -18}, {-41, -24});
  }
}

}  // namespace

void DrawRingOnTwoCylinders() {
  SetNode(4, {-35.5, -32});
  SetNode(5, {35.5, -32});
  Hinge(1);
  Hinge(4);
  CircleAt(4, 20);
  Hinge(5);
  CircleAt(5, 20);
  Box("kolco", {0, 0});
}

void DrawMechanism125() {
  if (VariantParam1 != 125) return;
  void (*const kSubVariants[])() = {SubVariant1, SubVariant2, SubVariant3, SubVariant4,
                                    SubVariant5, SubVariant6, SubVariant7, SubVariant8,
                                    SubVariant9, SubVariant10};
  const int p5 = P5();
  if (p5 >= 1 && p5 <= 10) kSubVariants[p5 - 1]();
}
