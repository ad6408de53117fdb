// Figures of catalogue mechanisms 100 to 122 ("Динамика" tab, problem 30):
// rhombi on vertical rods, sliding platforms and prisms, sleeves on swinging
// bars, cranks with carts, hinged parallelograms and four-links; and the
// closing of every catalogue figure.
#include "problems/mechcatalogue/mechanisms_100_122.h"

#include "problems/mechcatalogue/figure_notation.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

using namespace figlist;

// Mechanisms 100 and 101: two equal bars hinged to a vertical rod at C.
void RhombusOnRod() {
  SetNode(1, {-40, 30});
  SetNode(2, {40, 30});
  SetNode(3, {0, 90});
  SetNode(4, {0, 60});
  // Tall enough for the rod C, which reaches 88.5.
  Picture(-65, -5, 95);
  Joints({4, 1});
  Width(8);
  Write("\\Blue{");
  Bars(1, 4, 2);
  Bar(4, 3);
  Write("}");
}

// Bar BC stands on a platform on a smooth base; a disc at A.
void Mechanism100() {
  RhombusOnRod();
  Width(4);
  Path({{-41, 29}, {-45, 12}});
  Path({{-39, 29}, {-35, 12}});
  Width(1);
  Box("vnpr", {0, y(4) + 13});
  PhiMark(1, 0.65, 14, 2, 1);
  Rim(2, 36, 3);
  Block(110, 6, {-5, 9});
  Label("$A$", {37, 34});
  Label("$B$", {-48, 28});
  Label("$C$", {-9, 60});
  Label("$2$", {-2, 50});
  if (P3() == 1) {
    Line({-3, 51}, {-12, 51});
  } else {
    Line({3, 51}, {12, 51});
  }
  Label("$1$", {8, 20});
  if (P2() == 1) {
    Line({12, 22}, {24, 22});
  } else {
    Line({12, 22}, {22, 12});
  }
  MomentBy(P6(), 2, "dmomentp", 2, "dmomentm");
  Label("$M$", Node(2, 6, -5));
  if (P4() == 1) {
    ForceF({50, 9}, 1, 0, 20, 9, 3);
  } else {
    ForceF({70, 9}, -1, 0, 20, -9, 3);
  }
  HatchD(122, {-64, 5.1});
}

// Disc A rolls on the base, disc B on a plate; a bar lies on both discs.
void Mechanism101() {
  RhombusOnRod();
  Path({{-4, 15}, {-4, 10}});
  Width(1);
  HatchD(60, {-65, 14.9});
  HatchD(70, {-4, 10});
  Box("vnpr", {0, y(4) + 13});
  PhiMark(1, 0.65, 18, 2, 1);
  Rim(1, 30, 3);
  Rim(2, 30, 3);
  Block(50, 4, {30, 12.7});
  Block(110, 5, {0, 48});
  Label("$B$", {37, 34});
  Label("$A$", {-48, 34});
  Label("$C$", {-9, 60});
  switch (P7()) {
    case 1:
      LabelLine('2', {16, 60}, {15, 61}, {6, 55});
      break;
    case 2:
      LabelLine('2', {-22, 55}, {-17, 56}, {-7, 56});
      break;
    case 3:
      LabelLine('2', {36, 57}, {35, 56}, {26, 50});
      break;
    case 4:
      LabelLine('2', {-4, 20}, {-1, 19}, {8, 15});
      break;
    default:
      LabelLine('2', {12, 70}, {11, 71}, {0, 71});
      break;
  }
  Label("$1$", {30.0 * P3() - 50, 20});
  if (P3() == 1) {
    Line({-22, 22}, {-30, 22});
  } else {
    Line({15, 22}, {28, 22});
  }
  const int disc = 3 - P3();
  MomentBy(P6(), disc, "dmomentp", disc, "dmomentm");
  Label("$M$", Node(disc, -3, -13));
  const double level = P2() == 1 ? 13 : 48;
  if (P4() == 1) {
    ForceF({55, level}, 1, 0, 20, 9, 3);
  } else {
    ForceF({75, level}, -1, 0, 20, -9, 3);
  }
}

// Bar BC joins a sliding platform and a vertical slider C; bar AD on the platform.
void Mechanism102() {
  SetNode(2, {50, 0});
  SetNode(3, {85, 35});
  SetNode(4, {98, 43});
  // Tall enough for the guide of C, which reaches 52.
  Picture(-40, -30, 84);
  Joints({1, 2, 3});
  Width(8);
  Write("\\Blue{");
  Bar(1, 4);
  Bar(3, 2);
  Write("}\\OliveGreen{");
  Path({{50, -1}, {50, -8}});
  Path({{49, -1}, {42, -8}});
  Path({{0, -1}, {0, -8}});
  Path({{-1, -1}, {-8, -8}});
  Write("}");
  Path({{85, -22}, {85, 27}});
  Path({{85, 43}, {85, 52}});
  Width(1);
  HatchD(125, {-35, -19});
  if (P2() == 1) {
    PhiMark(1, 0.38, 21, 3, 1);
  } else {
    PhiMark(2, 0.71, 14, 3, 1);
  }
  Block(6, 16, Node(3));
  Block(80, 10, {10, -13});
  Label("$C$", {73, 37});
  Label("$D$", {92, 43});
  Label("$A$", {-9, 0});
  Label("$B$", {51, -7});
  Dashes(5, {0, 0}, {50, 0});
  if (P3() == 1) {
    LabelLine('1', {92, 30}, {91, 33}, {86, 33});
  } else {
    LabelLine('1', {-24, -4}, {-20, -3}, {-12, -8});
  }
  Label("$2$", {37, 5});
  if (P6() == 1) {
    Line({36, 7}, {30, 14});
  } else {
    Line({43, 8}, {62, 11});
  }
  if (P4() == 1) {
    ForceF({50, -14}, 1, 0, 20, 20, -3);
  } else {
    ForceF({70, -14}, -1, 0, 20, 1, -3);
  }
  Box("rmomentm", {51, 24});
  Label("$M$", {40, 27});
}

// Bar BC joins a sliding prism and a vertical rod C; disc A rolls on the
// prism's slope.
void Mechanism103() {
  SetNode(1, {40, 20});
  SetNode(2, {60, 0});
  SetNode(3, {80, 40});
  // Tall enough for the rod C, which reaches 61.
  Picture(-25, -30, 93);
  Box("vnpr", {80, 48});
  Joints({2, 3});
  Width(8);
  Write("\\Blue{");
  Bars(1, 3, 2);
  Path({{80, 41.5}, {80, 61}});
  Write("}\\OliveGreen{");
  Path({{4, 40}, {45, -3}, {55, -3}, {59, -1}});
  Path({{60, -1}, {60, -18}, {4, -18}, {4, 40}});
  Write("}");
  Width(1);
  HatchD(110, {-20, -19});
  if (P2() == 1) {
    PhiMark(1, 0.47, 21, 3, 1);
  } else {
    PhiMark(2, 1.02, 14, 3, 1);
  }
  ArcLabel("\\alpha", {45, -3}, 2.4, 3.14, 12, -3, -4);
  Path({{45, -3}, {31, -3}});
  Rim(1, 24, 3);
  Label("$C$", {84, 41});
  Label("$A$", {36, 12});
  Label("$B$", {62, -8});
  Dashes(7, Node(1, -5, 5), Node(2, 5, -5));
  Label("$1$", {20, 33});
  if (P3() == 1) {
    Line({24, 33}, {29, 25});
  } else {
    Line({19, 33}, {12, 32});
  }
  Label("$2$", {62, 39});
  if (P6() == 1) {
    Line({67, 42}, {80, 44});
  } else {
    Line({67, 41}, {72, 35});
  }
  if (P4() == 1) {
    ForceF({60, -12}, 1, 0, 20, 20, -3);
  } else {
    ForceF({80, -12}, -1, 0, 20, 1, -3);
  }
  BoxAt(P7() <= 2 ? "Momentp" : "Momentm", 1);
  Label("$M$", {x(1) - 10, 33});
}

// Bar AD slides in a sleeve C at the end of bar BC, which is fixed to a disc.
void Mechanism104() {
  SetNode(2, {50, 0});
  SetNode(3, {85, 35});
  SetNode(4, {98, 43});
  // Tall enough for the label D, which reaches 48.
  Picture(-38, -30, 80);
  Joints({1, 3});
  Width(8);
  Write("\\Blue{");
  Bars(1, 2, 3);
  Path({{1, 1}, {76.5, 31.5}});
  Path({{102, 42}, {93.5, 38.5}});
  Write("}");
  Width(1);
  HatchD(130, {-35, -14});
  if (P2() == 1) {
    PhiMark(1, 0.38, 21, 3, 1);
  } else {
    PhiMark(2, 0.71, 16, 3, 1);
  }
  Block(18, 4, Node(3), kPi / 8);
  Block(30, 13, {-16, -7});
  Rim(2, 28, 3);
  Ground(2, 10, kPi / 4);
  Label("$C$", {75, 37});
  Label("$D$", {96, 43});
  Label("$A$", {-9, 1});
  Label("$B$", {51, -7});
  Label("$2$", {95, 25});
  if (P3() == 1) {
    Line({97, 32}, {99, 41});
  } else {
    Line({94, 26}, {75, 26});
  }
  Label("$1$", {71, -7});
  Line({69, -5}, {61, -5});
  if (P4() == 1) {
    ForceF({0, -9}, 1, 0, 20, 20, -3);
  } else {
    ForceF({20, -9}, -1, 0, 20, 1, -3);
  }
  Box(P7() <= 2 ? "rmomentm" : "rmomentp", {51, 24});
  Label("$M$", {40, 27});
}

// A sleeve at the end of a bar turning about B slides on the swinging bar
// KD; a piston.
void Mechanism105() {
  SetNode(2, {-48, -36});
  SetNode(3, {28.8, 21.6});
  SetNode(4, {60, 0});
  // Tall enough for the piston, which reaches 40.6.
  Picture(-66, -46.8, 89);
  Joints({2, 3});
  Hinge(1);
  Hinge(4);
  Width(8);
  Write("\\Blue{");
  Bar(3, 2);
  Write("}\\Sepia{");
  Width(10);
  Path({Node(4, -1, -0.3), Node(2, 6, 2)});
  Path({Node(2, -15, -5), Node(2, -6, -2)});
  Write("}");
  Line({32, y(3)}, {55, y(3)});
  Width(12);
  Line({32, y(3) - 19}, {32, y(3) + 19});
  Width(1);
  Dashes(8, Node(1, 1, 0), Node(4));
  HatchUD(12, {40, y(3)});
  if (P2() == 1) {
    PhiMark(1, 0.64, 16, 3, 1);
  } else {
    PhiMark(4, 3.4, 11, -13, -11);
  }
  Block(5, 11, Node(3));
  Block(12, 6, Node(2), 0.32);
  Label("$C$", Node(3, -4, 8));
  Label("$D$", Node(4, -3, 2));
  Label("$A$", Node(2, -7, 3));
  Label("$B$", Node(1, -9, 0));
  Label("$K$", Node(2, -18, -12));
  Label("$2$", P7() <= 2 ? Pt{9, 17} : Pt{39, 33});
  if (P7() == 1) {
    Line({13, 19}, {27, 26});
  } else if (P7() == 2) {
    Line({13, 19}, {19, 14});
  } else {
    // Down to the number's foot: a level leader at its middle reads as a minus.
    Line({33, 37}, {38.4, 33.2});
  }
  Label("$1$", Node(2, 10, -7));
  Line(Node(2, 10, -5), Node(2, 3, -2));
  if (P4() == 1) {
    ForceF({56, y(3)}, 1, 0, 18, 2, 2);
  } else {
    ForceF({74, y(3)}, -1, 0, 18, -11, 2);
  }
  Box(P3() == 1 ? "vmomen" : "vmomenp", {21, -11});
  Label("$M$", {8, -27});
}

// Slider B on a horizontal surface at one end of bar AB, a cylinder at the other.
void Mechanism106() {
  SetNode(2, {80, 40});
  SetNode(3, {59, 5});
  // Tall enough for the wall, which reaches 75.
  Picture(-38, -28, 105);
  Joints({1, 2, 3});
  Width(8);
  Write("\\Blue{");
  Bar(1, 2);
  Width(4);
  Line({65, 40}, {65, 5});
  Line(Node(3, -1, -1), {x(3) - 8, -5});
  Line(Node(3, 1, -1), {x(3) + 8, -5});
  Write("}");
  Width(1);
  HatchD(120, {-25, -5});
  HatchR(80, {95, -5});
  PhiMark(1, 0.46, 26, 3, 1);
  Block(40, 9, Node(1));
  Label("$A$", Node(2, -7, 3));
  Label("$B$", Node(1, -9, -3));
  Label("$2$", {0, 14});
  if (P2() == 1) {
    Line({2, 13}, {0, 4});
  } else {
    Line({4, 16}, {16, 8});
  }
  Label("$1$", {85, 18});
  Line({85, 19}, {80, 26});
  if (P4() == 1) {
    ForceF({-38, y(1)}, 1, 0, 18, 2, 2);
  } else {
    ForceF({-20, y(1)}, -1, 0, 18, -11, 2);
  }
  MomentBy(P3(), 3, "Momentm", 3, "Momentp");
  Label("$M$", Node(3, -20, 0));
  Write("\\thicklines");
  CircleAt(3, 12);
  CircleAt(2, 30);
}

// Two cylinders at the ends of crank AB wrapped by a thread with a load.
void Mechanism107() {
  SetNode(2, {40, 20});
  // Tall enough for cylinder B, which reaches 35.
  Picture(-30, -40, 77);
  Joints({1, 2});
  Width(8);
  Write("\\Blue{");
  Bar(1, 2);
  Line({56, 10}, {80, 10});
  Width(14);
  Line({55.2, -10}, {55.2, 30});
  Width(4);
  Line({-6, 14}, {34, 34});
  Line({-15, 0}, {-15, -20});
  Block(10, 10, {-15, -25});
  Write("}");
  Width(1);
  HatchUD(10, {60, 10});
  Hinge(1);
  Label("$1$", {0, -30});
  Line({-1, -28}, {-10, -25});
  PhiMark(1, 0.46, 20, 1, 1);
  Label("$B$", Node(2, -3, -9));
  Label("$A$", Node(1, -9, -3));
  Label("$C$", {-19, -27});
  Label("$2$", {45, -8});
  if (P6() == 1) {
    Line({45, -6}, {40, 6});
  } else {
    Line({49, -6}, {55, -6});
  }
  if (P4() == 1) {
    ForceF({81, 10}, 1, 0, 18, 2, 2);
  } else {
    ForceF({99, 10}, -1, 0, 18, -11, 2);
  }
  Box(P3() == 1 ? "Momentm" : "Momentp", Node(P2(), -1, 1));
  // Round cylinder A there is no room for M between the moment's arc, the
  // crank and the rim: it stands outside the rim, upper left, off the belt
  // and the rope.
  Label("$M$", P2() == 1 ? Pt{-22, 10} : Node(P2(), 0, 5));
  Write("\\thicklines");
  CircleAt(2, 30);
  CircleAt(1, 30);
}

// A crank pivoted at its centre slides with its ends on the faces of two blocks.
void Mechanism108() {
  SetNode(1, {50, 28.5});
  Picture(-20, -10, 72);
  HatchD(130, {-15, 9});
  Joints({1});
  Width(12);
  Block(42, 2, {50, 31}, 0.8, 4);
  Block(70, 4, {45, 52.5});
  Block(30, 24, {19, 22});
  Block(30, 40, {81, 30});
  Width(4);
  Path({{49, 27}, {47, 12}, {41, 12}, {41, 9}});
  Line({43, 12}, {43, 8});
  Path({{51, 27}, {53, 12}, {59, 12}, {59, 9}});
  Line({57, 12}, {57, 8});
  Width(1);
  Label("$1$", {10, 20});
  PhiMark(1, 0.85, 9, 1, 0);
  Label("$B$", {26, 14});
  Label("$A$", {67, 41});
  Label("$2$", {43, 38});
  if (P6() == 1) {
    Line({47, 40}, {53, 36});
  } else {
    Line({41, 40}, {32, 40});
  }
  ForceF({114, 32}, -1, 0, 18, -6, 2);
  ForceF({-14, 32}, 1, 0, 18, 2, 2);
  Box(P3() == 1 ? "vmoment" : "vmomentp", {25, 42});
  Label("$M$", {8, 40});
  Circle({25, 42.2}, 16);
  Dot({79, 50}, 1);
  Dot({71, 50}, 1);
}

// Joint B of the two-link ABC on a slider along the post of a cart; a
// cylinder rolls on the cart.
void Mechanism109() {
  SetNode(2, {40, 30});
  SetNode(3, {80, 0});
  SetNode(4, {50, -13.5});
  SetNode(5, {90, -13.5});
  // Tall enough for the post, which reaches 50.
  Picture(-20, -30, 82);
  Label("$A$", {-10, -3});
  Label("$B$", {43, 30});
  // Right of C's circle, nearer C than the joint under the plate.
  Label("$C$", {89, -2.5});
  Dashes(7, Node(1, 13, 0), Node(3));
  HatchD(130, {-15, -15});
  Joints({1, 2, 3, 4, 5});
  Width(8);
  Write("\\Blue{");
  Bars(1, 2, 3);
  Line({40, -10}, {40, 20});
  Line({40, 40}, {40, 50});
  Line({-1, -1}, {-6, -15});
  Line({1, -1}, {6, -15});
  Width(12);
  Line({40.2, -4}, {44, -7.8});
  Line({40.2, -5}, {43, -7.8});
  Line({40.2, -6}, {42, -7.8});
  Line({40.2, -7}, {41, -7.8});
  Write("}");
  Block(4, 20, {40, 30}, 0, 4);
  Block(60, 4, {70, -10});
  Width(1);
  if (P4() == 1) {
    ForceF({101, -10}, 1, 0, 18, 2, 2);
  } else {
    ForceF({119, -10}, -1, 0, 18, -11, 2);
  }
  MomentBy(P3(), 3, "MomentpLeft", 3, "MomentpLeftmm");
  Label("$M$", {88, 8});
  Label("$1$", {30, 10});
  if (P2() == 1) {
    Line({34, 12}, {38, 22});
  } else {
    Line({29, 11}, {19, 14});
  }
  Label("$2$", {68, 15});
  if (P4() == 1) {
    Line({72, 14}, {75, 6});
  } else {
    Line({58, 16}, {67, 16});
  }
  PhiMark(1, 0.65, 12, 1, 0);
  CircleAt(3, 16);
}

// Horizontal bar AB fixed to sleeve B on the vertical bar of a moving cart;
// crank OA.
void Mechanism110() {
  SetNode(1, {-5, -5});
  SetNode(2, {40, 40});
  SetNode(3, {100, y(2)});
  SetNode(4, {80, y(2) - 1.5});
  SetNode(5, {10, 10});
  SetNode(6, {x(3) - 15, -8.5});
  SetNode(7, {x(3) + 15, y(6)});
  SetNode(8, {50, 23});
  // Tall enough for the post and label B, which reach 56.
  Picture(-20, -30, 88);
  Label("$O$", {-14, -8});
  Label("$D$", {6, 14});
  Label("$E$", {-15, 2});
  Label("$A$", {32, 39});
  Label("$B$", {106, 40});
  Label("$C$", {80, 43});
  HatchD(135, {-15, -10});
  Joints({1, 2, 4, 5, 6, 7});
  Width(8);
  Write("\\Blue{");
  Bar(3, 2);
  Line({x(4) - 1, y(2) - 2.5}, Node(5, 10.5, 4.5));
  Line(Node(5, -10.5, -4.5), Node(5, -21, -9));
  Line(Node(1, 1, -1), {x(1) + 5, -10});
  Path({{97, 35}, {95, 40}, {97, 45}});
  Line(Node(1, -1, -1), {x(1) - 5, -10});
  Write("}\\Sepia{");
  Line(Node(1, 1, 1), Node(5, -5, -5));
  Line(Node(2, -1, -1), Node(5, 5, 5));
  Write("}");
  Width(12);
  Line({x(3), -1}, {x(3), y(2) - 10});
  Line({x(3), y(2) + 10}, {x(3), y(2) + 16});
  Block(6, 20, {x(3), y(2)}, 0, 4);
  Block(40, 6, {x(3), -4}, 0, 4);
  Block(22, 5, Node(5), kPi / 8, 4);
  if (P3() == 1) {
    LabelLine('1', {10, 30}, {14, 31}, {30, 31});
  } else {
    LabelLine('1', {40, 10}, {39, 13}, {30, 18});
  }
  if (P2() == 1) {
    LabelLine('2', {110, 21}, {108, 24}, {100, 34});
  } else {
    LabelLine('2', {110, 21}, {108, 21}, {100, 11});
  }
  if (P4() == 1) {
    ForceF({62, -3}, 1, 0, 18, 2, 2);
  } else {
    ForceF({80, -3}, -1, 0, 18, -11, 2);
  }
  MomentBy(P3(), 8, "MomentpLeft", 8, "MomentpLeftmm");
  Label("$M$", {39, 29});
  PhiMark(1, 0.71, 10, 1, 0);
}

// A weightless sleeve B on crank OB slides on bar AC of the two-link OAC;
// slider C.
void Mechanism111() {
  SetNode(2, {49, 62});
  SetNode(3, {72, 34});
  SetNode(4, {100, 0});
  SetNode(5, {45, 20});
  // Tall enough for the label A, which reaches 69.
  Picture(-20, -9, 80);
  Width(1);
  HatchD(130, {-15, -4});
  if (P6() == 1) {
    PhiMark(1, 0.44, 19, 1, 0);
  } else {
    PhiMark(1, 0.88, 21, 0, 5);
  }
  Label("$O$", {-10, -2});
  Label("$B$", {76, 34});
  Label("$C$", {99, 5});
  Label("$A$", {50, 64});
  Joints({1, 2, 3, 4});
  Block(22, 6, Node(3), 2.24);
  Block(20, 6, Node(4));
  Width(8);
  Write("\\Blue{");
  Line({-1, -1}, {-6, -4});
  Line({1, -1}, {6, -4});
  Line({50, 61}, {65, 43});
  Line({99, 1}, {79, 25});
  Bars(3, 1, 2);
  Write("}");
  Width(1);
  if (P3() == 1) {
    LabelLine('1', {49, 10}, {48, 12}, {33, 15});
  } else {
    LabelLine('1', {9, 23}, {12, 24}, {18, 24});
  }
  if (P2() == 1) {
    LabelLine('2', {95, 20}, {93, 21}, {83, 21});
  } else {
    LabelLine('2', {113, 12}, {113, 11}, {110, 3});
  }
  if (P4() == 1) {
    ForceF({72, 1}, 1, 0, 18, -11, -2);
  } else {
    ForceF({90, 1}, -1, 0, 18, -27, -2);
  }
  MomentBy(P3(), 5, "MomentpLeft", 5, "MomentpLeftmm");
  Label("$M$", {43, 32});
}

// A weightless sleeve E on bar AB of the hinged parallelogram OABC, joined
// by bar DE to the middle D of crank CB.
void Mechanism112() {
  SetNode(2, {80, 0});
  SetNode(4, {40, 50});
  SetNode(3, {120, y(4)});
  SetNode(5, {80, y(4)});
  SetNode(6, {99, 26});
  SetNode(7, {91, 38});
  Picture(-10, -9, 72);
  Width(1);
  Hinge(1);
  Hinge(2);
  PhiMark(P6(), 0.83, 18, 1, 0);  // at O or at C: the cranks turn alike
  Label("$O$", {-10, -2});
  Label("$A$", {39, 54});
  Label("$B$", {119, 54});
  Label("$C$", {70, -2});
  Label("$E$", {79, 55});
  Label("$D$", {101, 22});
  Joints({3, 4, 5, 6});
  Block(20, 7, {x(5), y(4)});
  Width(8);
  Write("\\Blue{");
  Bar(1, 4);
  Line({41.5, 50}, {70, 50});
  Line({118.5, 50}, {90, 50});
  Bar(3, 2);
  Write("}");
  Bar(6, 5);
  Width(1);
  if (P3() == 1) {
    LabelLine('1', {54, 55}, {55, 55}, {48, 50});
  } else if (P3() == 2) {
    LabelLine('1', {34, 18}, {32, 19}, {18, 22});
  }
  LabelLine('2', {77, 16}, {82, 19}, {96, 30});
  if (P4() == 1) {
    ForceF({52, 47}, 1, 0, 18, -6, -13);
  } else if (P4() == 2) {
    ForceF({70, 47}, -1, 0, 18, -22, -13);
  }
  MomentBy(P2(), 7, "dmomentp", 7, "dmomentm");
  Label("$M$", {73, 32});
}

// Bar AD slides in the swinging sleeve C and is hinged at A to crank OB.
void Mechanism113() {
  SetNode(2, {12, 40});
  SetNode(3, {40, 0});
  SetNode(4, {15, 60});
  SetNode(5, {6, 32});
  SetNode(6, {25, 25});
  // From -21 for -19: the label of the leftward force stands at -21.
  Picture(-25, -21, 84);
  Width(1);
  PhiMark(1, 1.3, 18, 1, 0);
  Label("$O$", {-10, -2});
  Label("$A$", {2, 37});
  Label("$B$", {15, 53});
  Label("$C$", {45, -2});
  Label("$D$", {43, -20});
  HatchD(50, {-7, -11});
  Joints({1, 2, 3});
  Block(21, 4, Node(3), 2.19);
  Width(8);
  Write("\\Blue{");
  Bar(1, 4);
  Line(Node(3, -6, 9), Node(2, 1, -0.5));
  Line({x(3) + 6.5, -9}, {x(3) + 12.5, -18});
  Write("}");
  Width(6);
  Line({-1, -1}, {-3, -11});
  Line({1, -1}, {3, -11});
  Line({39, -1}, {37, -11});
  Line({41, -1}, {43, -11});
  Width(1);
  if (P3() == 1) {
    LabelLine('1', {42, 11}, {42, 11}, {38, 5});
  } else if (P3() == 2) {
    LabelLine('1', {43, 10}, {42, 11}, {28, 17});
  }
  LabelLine('2', {-5, 46}, {-1, 48}, {11, 48});
  if (P4() == 1) {
    ForceF({52.5, -18}, 1, 0, 18, 11, 3);
  } else if (P4() == 2) {
    ForceF({71, -18}, -1, 0, 18, 2, -3);
  }
  MomentBy(P2(), 5, "dmomentp", 6, "dmomentm");
  Label("$M$", {9, 22});
}

// A disc on a stand of a cart touches sleeve B, which slides on the cart's
// vertical post; crank AB.
void Mechanism114() {
  SetNode(2, {40, 30});
  SetNode(3, {59.7, 20});
  SetNode(4, {50, -13.5});
  SetNode(5, {74, -13.5});
  Picture(-20, -30, 72);
  Label("$A$", {-10, -3});
  Label("$B$", {29, 30});
  HatchD(110, {-15, -15});
  Joints({1, 2, 3, 4, 5});
  Width(8);
  Write("\\Blue{");
  Bar(1, 2);
  Line({-1, -1}, {-6, -15});
  Line({1, -1}, {6, -15});
  Write("}\\OliveGreen{");
  Line({40, -10}, {40, 5});
  Line({40, 35}, {40, 40});  // the post
  Line({59, 19}, {50, -8});
  Line({60.4, 19}, {69.4, -8});  // the disc's stand
  Width(12);
  Line({40.2, -4}, {44, -7.8});
  Line({40.2, -5}, {43, -7.8});
  Line({40.2, -6}, {42, -7.8});
  Line({40.2, -7}, {41, -7.8});  // the post's gusset
  Write("}");
  Block(40, 4, {60, -10});  // the cart
  Block(7, 30, {40, 20}, 0, 6);  // sleeve B
  Width(1);
  if (P6() == 1) {
    ForceF({81, -10}, 1, 0, 18, 2, 2);
  } else if (P6() == 2) {
    ForceF({99, -10}, -1, 0, 18, -11, 2);
  }
  MomentBy(P3(), 3, "MomentpLeft", 3, "MomentpLeftmm");
  Label("$M$", {50, 22});
  Label("$1$", {30, 10});
  if (P2() == 1) {
    Line({34, 12}, {38, 22});
  } else if (P2() == 2) {
    Line({29, 11}, {19, 14});
  }
  Label("$2$", {78, 5});
  if (P4() == 1) {
    Line({80, 4}, {78, -8});
  } else if (P4() == 2) {
    Line({68, 9}, {77, 6});
  }
  PhiMark(1, 0.65, 12, 1, 0);
  CircleAt(3, 32);
}

// A cylinder lying on bar AB of the hinged parallelogram OABC, tied by a
// thread to cylinder B of twice its radius, which is fixed to crank CB.
void Mechanism115() {
  SetNode(2, {30, 30});
  SetNode(3, {90, y(2)});
  SetNode(4, {60, 0});
  SetNode(5, {45, 40});
  Picture(-20, -9, 72);
  Width(1);
  Hinge(1);
  Hinge(4);
  PhiMark(1, 0.72, 18, 1, 0);
  Label("$O$", {-10, -2});
  Label("$A$", {25, 34});
  Label("$B$", {92, 28});
  Label("$C$", {50, -2});
  Joints({2, 3});
  Width(8);
  Bar(3, 4);
  Write("\\Blue{");
  Bars(1, 2, 3);
  Width(4);
  Line({45, 50}, {90, 50});  // the thread
  Write("}");
  Ground(3, 15, 3.9);
  Write("\\thicklines ");
  CircleAt(3, 40);
  CircleAt(5, 20);
  Width(1);
  LabelLine('1', {22, 48}, {26, 50}, {38, 47});
  if (P2() == 1) {
    LabelLine('2', {60, 37}, {62, 35}, {62, 30});
  } else if (P2() == 2) {
    LabelLine('2', {60, 37}, {65, 39}, {73, 39});
  }
  if (P4() == 1) {
    ForceF({10, 30}, 1, 0, 19, -12, -3);
  } else if (P4() == 2) {
    ForceF({28, 30}, -1, 0, 18, -32, -3);
  }
  MomentBy(P3(), 5, "dmomentp", 5, "dmomentm");
  Label("$M$", {41, 41});
}

// Sleeve D on crank OA of the hinged parallelogram OABC, joined by bar DB
// to joint B.
void Mechanism116() {
  SetNode(1, {30, 0});
  SetNode(2, {80, 0});
  SetNode(3, {0, 60});
  SetNode(4, {50, y(3)});
  SetNode(5, {20, 20});
  SetNode(6, {40, 45});
  Picture(-20, -9, 78);  // 78 high for 72: the label B reaches 68
  Width(1);
  Hinge(1);
  Hinge(2);
  PhiMark(2, 2, 11, 1, 0);
  Label("$O$", {20, -2});
  Label("$A$", {-9, 58});
  Label("$B$", {50, 63});
  Label("$C$", {70, -2});
  Label("$D$", {9, 15});
  Joints({3, 4, 5});
  Block(18, 6, Node(5), 2.03);
  Width(8);
  Write("\\Blue{");
  Line({1, 59}, {16, 29});
  Line({29, 1}, {23.5, 12});
  Bars(3, 4, 2);
  Write("}");
  Bar(4, 5);
  Width(1);
  if (P2() == 1) {
    LabelLine('2', {19, 45}, {22, 51}, {24, 60});
  } else if (P2() == 2) {
    LabelLine('2', {19, 45}, {18, 47}, {7, 47});
  }
  if (P3() == 1) {
    LabelLine('1', {33, 15}, {32, 17}, {24, 17});
  } else if (P3() == 2) {
    LabelLine('1', {34, 18}, {35, 21}, {25, 27});
  }
  if (P4() == 1) {
    ForceF({52, 60}, 1, 0, 20, 21, -3);
  } else if (P4() == 2) {
    ForceF({72, 60}, -1, 0, 20, 3, -3);
  }
  MomentBy(P6(), 6, "dmomentp", 6, "dmomentm");
  Label("$M$", {43, 32});
}

// A cylinder turns at joint A of crank OA, which stands on a sliding bar,
// and touches a wall; a second cylinder rolls between the bar and a fixed
// face above it.
void Mechanism117() {
  SetNode(1, {10, 10});
  SetNode(2, {50, 50});
  SetNode(3, {80, 17.5});
  Picture(-20, -20, 88);  // 88 high for 72: the wall and cylinder A reach 68
  Width(1);
  PhiMark(1, 0.71, 12, 1, 0);
  Label("$O$", {2, 10});
  Label("$A$", {40, 48});
  Joints({1, 2, 3});
  Block(90, 5, {45, 3});  // the bar
  HatchR(38, {66.5, 30});
  HatchU(40, {66, 30});
  HatchD(110, {-5, -0.5});
  Width(8);
  Write("\\Blue{");
  Line({9, 9}, {4, 6});
  Line({11, 9}, {16, 6});
  Bar(1, 2);
  Write("}");
  CircleAt(2, 32);
  CircleAt(3, 24);
  Width(1);
  if (P2() == 1) {
    LabelLine('1', {58, 11}, {62, 12}, {70, 12});
  } else if (P2() == 2) {
    LabelLine('1', {59, 11}, {63, 11}, {65, 6});
  }
  if (P3() == 1) {
    LabelLine('2', {24, 34}, {27, 36}, {35, 36});
  } else if (P3() == 2) {
    LabelLine('2', {24, 33}, {28, 36}, {35, 45});
  }
  if (P4() == 1) {
    ForceF({90, 3}, 1, 0, 18, 9, 3);
  } else if (P4() == 2) {
    ForceF({110, 3}, -1, 0, 19, -5, 3);
  }
  MomentBy(P6(), 3, "dmomentp", 3, "dmomentm");
  Label("$M$", {77, 20});
  MomentBy(P6(), 2, "rmomentp", 2, "rmomentm");
  Label("$M$", {56, 48});
}

// Bar AC hinged at B to bar BE; joint C joined by bar DC to sleeve D on BE.
// P2 chooses which end slides and which turns on a fixed pivot.
void Mechanism118() {
  SetNode(2, {100, 0});
  SetNode(3, {86, 55});
  SetNode(4, {80, 12});
  SetNode(5, {50.5, 29.5});
  SetNode(6, {24, 17});
  Picture(-15, -15, 78);  // 78 high for 72: the labels C and F reach 63
  Width(1);
  Label("$A$", {-8, 3});
  Label("$B$", {40, 31});
  Label("$C$", {77, 55});
  Label("$D$", {83, 13});
  Label("$E$", {85, -2});
  Joints({1, 2, 3, 4, 5});
  const double slider = P2() == 1 ? x(2) : x(1);
  const double pivot = P2() == 1 ? x(1) : x(2);
  Block(16, 4, {slider, 0});
  Block(19, 5, {80, 12}, 2.6);  // sleeve D
  HatchD(120, {-10, -3});
  Width(8);
  Write("\\Blue{");
  Line({51.5, 29.1}, {71.5, 17.1});
  Line({98.5, 0.9}, {88, 6.9});
  Bars(1, 3, 4);
  Write("}");
  Line({pivot - 1, -1}, {pivot - 4, -3});
  Line({pivot + 1, -1}, {pivot + 4, -3});
  Width(1);
  if (P2() == 1) {
    PhiMark(1, 0.5, 14, 1, 0);
  } else if (P2() == 2) {
    PhiMark(2, 2.6, 7, 1, 0);
  }
  if (P4() == 1) {
    LabelLine('1', {58, 10}, {62, 12}, {75, 12});
  } else if (P4() == 2) {
    LabelLine('1', {97, 30}, {96, 32}, {83, 32});
  }
  if (P3() == 1) {
    LabelLine('2', {44, 44}, {48, 46}, {61, 40});
  } else if (P3() == 2) {
    LabelLine('2', {67, 27}, {65, 28}, {59, 24});
  }
  if (P7() == 1 || P7() == 2) {
    ForceF({88, 55}, 1, 0, 18, 11, 3);
  } else {
    ForceF({108, 55}, -1, 0, 20, -5, 3);
  }
  MomentBy(P6(), 6, "rmomentp", 6, "rmomentm");
  Label("$M$", {31, 14});
}

// A sleeve hinged at joint A of the four-link OABC slides on the slotted
// link DC.
void Mechanism119() {
  SetNode(2, {50, 50});
  SetNode(3, {120, 50});
  SetNode(4, {70, 0});
  SetNode(5, {65, 17});
  // From -11 for -5, 88 high for 82: the hinges at O and C reach -10.5.
  Picture(-15, -11, 88);
  Label("$O$", {-8, 0});
  Label("$A$", {53, 52});
  Label("$B$", {118, 53});
  Label("$C$", {75, 0});
  Label("$D$", {35, 60});
  Joints({2, 3});
  Hinge(1);
  Hinge(4);
  Block(16, 4, {50, 50}, 1.95);
  Width(8);
  Write("\\Blue{");
  Line({69.4, 1.5}, {53, 42.5});
  Line({47, 57.5}, {44, 65});  // the slotted link
  Bars(1, 2, 3);
  Bar(4, 3);
  Write("}");
  Width(1);
  PhiMark(1, 0.8, 11, 1, 0);
  if (P4() == 1) {
    LabelLine('2', {86, 34}, {91, 40}, {95, 50});
  } else if (P4() == 2) {
    LabelLine('2', {89, 34}, {106, 36}, {92, 36});
  }
  if (P3() == 1) {
    LabelLine('1', {45, 33}, {49, 38}, {51, 44});
  } else if (P3() == 2) {
    LabelLine('1', {45, 32}, {49, 34}, {56, 34});
  }
  if (P7() == 1 || P7() == 2) {
    ForceF({44, 65}, 1, 0, 18, 18, -3);
  } else {
    ForceF({64, 65}, -1, 0, 20, 2, -3);
  }
  MomentBy(P6(), 5, "dmomentp", 5, "dmomentm");
  Label("$M$", {49, 10});
}

// A cylinder rolls between the lower face of a horizontal piston and a
// plate sliding on the plane; slider A moves along the piston's side.
void Mechanism120() {
  SetNode(2, {40, 40});
  SetNode(3, {26, 24});
  SetNode(4, {50, 0});
  SetNode(5, {65, 13.3});
  Picture(-15, -15, 82);
  HatchD(110, {-10, -6});
  HatchU(60, {40, 52.5});
  HatchD(20, {80, 26.2});
  Label("$O$", {-8, 0});
  Label("$A$", {31, 39});
  Label("$B$", {18, 24});
  Label("$C$", {39, -3});
  CircleAt(5, 28);
  Joints({1, 2, 3, 4});
  Block(40, 4, {70, -3});  // the plate
  Block(6, 14, {40, 40});  // slider A
  Block(50, 24, {68.6, 39.5});  // the piston
  Width(8);
  Write("\\Blue{");
  Line({-1, -1}, {-5, -6});
  Line({1, -1}, {5, -6});
  Bar(1, 2);
  Write("}");
  Bar(4, 3);
  Width(1);
  PhiMark(1, 0.71, 11, 1, 0);
  if (P4() == 1) {
    LabelLine('2', {86, 9}, {85, 11}, {77, 11});
  } else if (P4() == 2) {
    LabelLine('2', {89, 9}, {88, 8}, {84, -2});
  }
  if (P3() == 1) {
    LabelLine('1', {23, 7}, {27, 9}, {36, 14});
  } else if (P3() == 2) {
    LabelLine('1', {24, 6}, {23, 8}, {16, 17});
  }
  if (P7() == 1 || P7() == 2) {
    ForceF({64, 40}, 1, 0, 18, 18, -3);
  } else {
    ForceF({80, 40}, -1, 0, 20, 2, -3);
  }
  MomentBy(P6(), 5, "dmomentp", 5, "dmomentm");
  Label("$M$", {62, 16});
}

// A cylinder rolls on a platform sliding on a smooth plane; bar BC joins
// crank OA and the platform.
void Mechanism121() {
  SetNode(2, {40, 40});
  SetNode(3, {26, 24});
  SetNode(4, {50, 0});
  SetNode(5, {80, 0});
  Picture(-15, -35, 82);
  HatchD(125, {-10, -15.5});
  Label("$O$", {-8, 0});
  Label("$A$", {31, 39});
  // B off bar OA, D above its disk: rod AD runs into the disk's centre
  // from the upper left.
  Label("$B$", {15, 25});
  Label("$C$", {39, -3});
  Label("$D$", {77, 11});
  Rim(5, 20, 3);
  Joints({1, 2, 3, 4});
  Block(60, 5, {77, -12.5});  // the platform
  Width(8);
  Line({-1, -1}, {-5, -16});
  Line({1, -1}, {5, -16});
  Write("\\Blue{");
  Bar(4, 3);
  Bars(1, 2, 5);
  Write("}\\OliveGreen{");
  Line({49.5, -1.3}, {49, -10});
  Line({50.5, -1.3}, {55, -10});
  Write("}");
  Width(1);
  PhiMark(1, 0.71, 11, 1, 0);
  if (P4() == 1) {
    LabelLine('2', {97, 1}, {97, 2}, {88, 2});
  } else if (P4() == 2) {
    LabelLine('2', {99, 0}, {99, -1}, {92, -11});
  }
  if (P3() == 1) {
    LabelLine('1', {23, 7}, {27, 9}, {36, 14});
  } else if (P3() == 2) {
    LabelLine('1', {24, 6}, {23, 8}, {16, 17});
  }
  if (P7() == 1 || P7() == 2) {
    ForceF({28, -12}, 1, 0, 18, -10, -1);
  } else {
    ForceF({46, -12}, -1, 0, 20, -27, -1);
  }
  MomentBy(P6(), 5, "dmomentp", 5, "dmomentm");
  Label("$M$", {60, -2});
}

// Two cylinders of equal radius tied by a thread; their axles joined by bar
// AB of the two-link OAB; cylinder B rolls on the ground. The nodes are the
// node table's: O (0, 0), A (40, 20), B (80, 0).
void Mechanism122() {
  Picture(-15, -35, 82);
  HatchD(125, {-10, -15.5});
  Label("$O$", {-8, 0});
  Label("$A$", {32, 10});
  Label("$B$", {70, -6});
  Rim(2, 30, 3);
  Rim(3, 30, 3);
  Joints({1});
  Width(5);
  Line({46, 34}, {86, 14});
  Line({33, 7}, {73, -13});  // the thread
  Width(8);
  Line({-1, -1}, {-5, -16});
  Line({1, -1}, {5, -16});
  Write("\\Blue{");
  Bars(1, 2, 3);
  Write("}\\spe");
  PhiMark(1, 0.46, 14, 1, 0);
  if (P4() == 1) {
    LabelLine('2', {61, 16}, {65, 17}, {71, 12});
  } else if (P4() == 2) {
    LabelLine('2', {61, 16}, {62, 16}, {60, 10});
  }
  if (P3() == 1) {
    LabelLine('1', {13, 17}, {17, 19}, {27, 19});
  } else if (P3() == 2) {
    LabelLine('1', {14, 16}, {21, 10}, {16, 17});
  }
  MomentBy(P6(), 2, "Momentm", 2, "Momentp");
  // Inside its arc, over the hinge: right of it the arc runs through M.
  Label("$M$", {35.9, 21.8});
  if (P7() == 1 || P7() == 4 || P7() == 5) {
    ForceF({80, 0}, 1, 0, 25, 17, 3);
  } else {
    ForceF({106, 0}, -1, 0, 25, 2, 3);
  }
}

}  // namespace

void DrawMechanisms100to122() {
  switch (VariantParam1) {
    case 100:
      Mechanism100();
      break;
    case 101:
      Mechanism101();
      break;
    case 102:
      Mechanism102();
      break;
    case 103:
      Mechanism103();
      break;
    case 104:
      Mechanism104();
      break;
    case 105:
      Mechanism105();
      break;
    case 106:
      Mechanism106();
      break;
    case 107:
      Mechanism107();
      break;
    case 108:
      Mechanism108();
      break;
    case 109:
      Mechanism109();
      break;
    case 110:
      Mechanism110();
      break;
    case 111:
      Mechanism111();
      break;
    case 112:
      Mechanism112();
      break;
    case 113:
      Mechanism113();
      break;
    case 114:
      Mechanism114();
      break;
    case 115:
      Mechanism115();
      break;
    case 116:
      Mechanism116();
      break;
    case 117:
      Mechanism117();
      break;
    case 118:
      Mechanism118();
      break;
    case 119:
      Mechanism119();
      break;
    case 120:
      Mechanism120();
      break;
    case 121:
      Mechanism121();
      break;
    case 122:
      Mechanism122();
      break;
    default:
      break;
  }
  // The one closing of every catalogue figure, whichever builder opened it.
  EndPicture();
}
