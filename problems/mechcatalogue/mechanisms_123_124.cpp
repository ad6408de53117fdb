// Figures of catalogue mechanisms 123 and 124 ("Динамика" tab, problem 30):
// the block of two rims between two plates, and the ten mechanisms of 124
// (angle pieces, rolling discs, a platform with an inclined rod, cylinders
// on prisms, loads with cylindrical faces, a U-shaped body, a piston).
#include "problems/mechcatalogue/mechanisms_123_124.h"

#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/mechcatalogue/figure_notation.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

using namespace figlist;

// "Pn = 1: "a" at node k; otherwise "b"": a moment box whose sense an
// option chooses.
void BoxBy(int option, Txt first, Txt other, int k) { BoxAt(option == 1 ? first : other, k); }

// The unit of the two sub-figures drawn at another scale, set before the
// picture so that its frame counts in it; the figure sets 1pt again last.
void Unit(Txt length) { TexWriteLn("\\unitlength=" + std::string(length.view())); }

// Block of two cylinders rolling between an upper and a lower plate, a
// shaft between the plates.
void Mechanism123() {
  Picture(-15, -15, 82, 100);
  Block(100, 2, {48, 51.5});
  Block(90, 2, {44, 33});
  Width(1);
  // The axis of x moves with P2 as one group.
  Write(P2() == 1 ? "\\put(-2,-3){" : "\\put(-11,-21){");
  Dashes(3, {100, 54}, {100, 60});
  Vector(-1, 0, {115, 61}, 15);
  Label("$x$", {107, 62});
  HatchR(10, {115, 55});
  Write("}");
  HatchD(70, {0, 0});
  HatchR(30, {71, 0});
  HatchD(20, {71, 31});
  SetNode(2, {64, 42});
  CircleAt(2, 16);
  DoubleCircle({30, 25}, 50, 13);
  if (P4() == 1) {
    LabelLine('2', {77, 41}, {76, 43}, {71, 45});
  } else if (P4() == 2) {
    LabelLine('2', {-4, 7}, {-1, 7}, {8, 15});
  }
  if (P3() == 1) {
    LabelLine('1', {-8, 38}, {-3, 40}, {10, 51});
  } else if (P3() == 2) {
    LabelLine('1', {-8, 38}, {-4, 40}, {5, 33});
  }
  MomentBy(P6(), 2, "dmomentp", 2, "dmomentm");
  Label("$M$", {60, 41});
  if (P7() == 1 || static_cast<byte>(P7() - 4) < 2) {
    ForceF({30, 25}, 1, 0, 20, 10, -13);
  } else {
    ForceF({30, 25}, -1, 0, 20, -17, -13);
  }
  ForceP({52, 68}, 0, -1, 15, 3, -10);
}

// Right-angled piece OAB turning about O; cylinder E on the rod triangle
// CDE rolls on AB, coupling D slides on it.
void Mechanism124Angle() {
  SetNode(1, {54, -27});
  SetNode(3, {-31.5, -63});
  SetNode(4, {-27, 36});
  SetNode(5, {63, -9});
  Picture(-55, -65, 114, 100);  // 114 high for 87: the piece's end and label B reach 49
  Joints({1, 3, 4});
  Write("\\spehh\\Blue{");
  BarOpen(5, 1);
  LineOn({-18, 31.5});
  Line({-36, 40.5}, {-45, 45});
  Bar(2, 4);
  Bar(2, 3);
  Bar(3, 4);
  Write("}\\spe ");
  PhiMark(1, 1.1, 12, 1, 0);
  HatchD(81, {-13, -28});
  HatchR(16, {-13, -45});
  Block(19, 5, Node(4), 2.68);  // coupling D
  DrawHorizontalDimensionLabeled("$a$", -13, 54, -49);
  Rim(2, 3, 39);
  BoxBy(P4(), "MomentpLeft", "MomentpLeftmm", 2);
  Label("$M$", Node(2, -3, -16));
  Label("$A$", Node(5, 3, 0));
  Label("$B$", Node(4, -15, 8));
  Label("$D$", Node(4, 2, 4));
  Label("$C$", Node(3, -9, 0));
  Label("$E$", Node(2, 3, 2));
  Label("$O$", Node(1, 3, -8));
  // The forces' labels stand over the middle of their arrows, clear of D.
  if (P2() == 1) {
    Dot(Node(3), 4);
    Width(1);
    LabelLine('2', {-19, -63}, {-20, -61}, {-31, -63});
    if (P3() == 1) {
      ForceF(Node(4, 31, 0), -1, 0, 26, -12, 3);
    } else if (P3() == 2) {
      ForceF(Node(4, 5, 0), 1, 0, 26, 14, 3);
    }
  } else if (P2() == 2) {
    LabelLine('2', {-8, 35}, {-9, 35}, {-17, 34});
    Width(1);
    if (P3() == 1) {
      ForceF(Node(3, 27, 0), -1, 0, 26, -12, 3);
    } else if (P3() == 2) {
      ForceF(Node(3, 1, 0), 1, 0, 26, 14, 3);
    }
  }
  Width(1);
  LabelLine('1', {26, -5}, {25, -3}, {17, 0});
}

// Disc B rolls inside a cylindrical track about O; the two-link OAB.
void Mechanism124Track() {
  SetNode(1, {50, 50});
  SetNode(2, {70, 20});
  SetNode(3, {80, 70});
  Picture(-23, -5, 87, 100);
  Width(10);
  Bars(1, 3, 2);
  Hinge(1);
  Arc(Node(1), 3.14, 6.28, 50);
  Rim(2, 28, 3);
  Joints({3});
  PhiMark(1, 0.58, 16, 1, 0);
  BoxBy(P4(), "vmomenp", "vmomen", 2);
  Label("$M$", Node(2, -23, -1));  // left of the disc, off the track
  Label("$O$", Node(1, -4, 3));
  Label("$A$", Node(3, 0, 3));
  Label("$B$", Node(2, -2.75, -11));  // in the moment arc's gap under the centre
  if (P2() == 1) {
    ForceF(Node(3, 27, 0), -1, 0, 26, -8, 3);
  } else if (P2() == 2) {
    ForceF(Node(3, 1, 0), 1, 0, 26, 20, 3);
  }
  HatchD(10, {100, 50});
  HatchD(10, {-10, 50});
  Leader('1', {50, 61}, {58, 55.5});
  Vector(-2, -1, Node(1), 44);
  Label("$R$", {24, 41});
  Dashes(20, Node(1, -50, 0), Node(1, 50, 0));
  if (P3() == 1) {
    LabelLine('2', {87, 34}, {87, 35}, {75, 43});
  } else if (P3() == 2) {
    LabelLine('2', {87, 34}, {87, 36}, {80, 30});
  }
}

// Coupling A slides on an inclined rod fixed on a platform; the two-link
// OBA, stem B in a guide. Drawn at 0.64pt.
void Mechanism124Platform() {
  Unit("0.64pt");
  SetNode(2, {20, 60});
  SetNode(5, {20, 100});
  SetNode(4, {120, 80});
  SetNode(3, {82, 54});
  SetNode(6, {22, 45});
  SetNode(7, {74, 49.33});
  SetNode(8, {90, 60});
  Picture(-23, -35, 134, 100);  // 134 high for 87: stem B and label 2 reach 96
  Width(5);
  Bar(5, 2);
  Width(10);
  Bar(1, 7);
  Bar(8, 4);
  Bar(3, 2);
  Bar(1, 2);
  Width(1);
  PhiMark(1, 1.18, 16, -2.29, 5.13);  // between the bars, past the arc
  HatchD(150, {-10, -11});
  PutHatchBothSides(x(2), y(2) + 14, 10);
  ArcLabel("\\alpha", Node(4), 3.8, 3 * kPi / 2, 15, -4, -6);
  Joints({3, 2, 1});
  BoxBy(P4(), "vmomenp", "vmomen", 6);
  Label("$M$", Node(6, 11, -4));
  // Drawn small, the letters stand further off the joints and the coupling.
  Label("$O$", Node(1, -17, -1));
  Label("$A$", Node(3, -10, 7));
  Label("$B$", Node(2, -16, -3));
  Width(5);
  Write("\\Blue{");
  Path({{0, 0}, {x(4) - 1, 0}, {x(4) - 1, y(4)}, {x(4) + 10, y(4)}, {x(4) + 10, -10}, {0, -10}});
  LineToPoint(1);
  Write("}");
  Block(21, 6, Node(3), 0.58);  // the coupling
  if (P2() == 1) {
    ForceF({x(4), 20}, -1, 0, 39, -30, 3);
  } else if (P2() == 2) {
    ForceF({x(4) - 40, 20}, 1, 0, 39, 30, 3);
  }
  if (P6() == 1) {
    LabelLine('1', {87, 40}, {77, 49}, {86, 44});
  } else if (P6() == 2) {
    LabelLine('1', {64, 69}, {64, 69}, {55, 56});  // high enough not to read with A as "1_A"
  }
  if (P7() == 1 || P7() == 2) {
    LabelLine('2', {-17, 15}, {-11, 17}, {6, 22});
  } else if (P7() == 3) {
    LabelLine('2', {45, 8}, {49, 7}, {52, 0});
  } else {
    LabelLine('2', {8, 91}, {15, 93}, {20, 93});
  }
  Unit("1pt");
}

// Cylinder with a rigid rod rolls on the incline of a prism; a load on the
// rod's end.
void Mechanism124Prism() {
  SetNode(1, {38, 30});
  SetNode(2, {80, 70});
  Picture(-23, -15, 104, 100);  // 104 high for 87: the load and label 2 reach 87
  Width(10);
  Bar(1, 2);
  Ground(1, 12, kPi / 4);
  Width(1);
  PhiMark(1, 0.74, 18, 1, 0);
  HatchD(100, {-10, -1});
  HatchR(90, {90, -1});
  CircleAt(1, 32);
  ArcLabel("\\alpha", {50, 0}, 2.5, kPi, 15, -2, 0);
  Joints({2});
  BoxBy(P4(), "MomentpLeftmm", "MomentpLeft", 1);
  // Up and left of the rim, off the incline, where label 1 leaves it free.
  Label("$M$", P6() == 1 ? Node(1, -19.1, 11.8) : Node(1, -22, -4));
  Width(5);
  Write("\\Blue{");
  Path({{0, 0}, {0, 40}, {50, 0}, {0, 0}});
  Write("}");
  Block(18, 24, Node(2));  // the load
  if (P6() == 1) {
    LabelLine('1', {-11, 35}, {-7, 37}, {1, 37});
  } else if (P6() == 2) {
    LabelLine('1', {18, 47}, {22, 48}, {26, 40});
  }
  if (P3() == 1) {
    LabelLine('2', {63, 82}, {67, 82}, {72, 78});
    if (P2() == 1) {
      ForceF({0, 20}, -1, 0, 20, -14, 3);
    } else if (P2() == 2) {
      ForceF({-20, 20}, 1, 0, 20, 4, 3);
    }
  } else if (P3() == 2) {
    if (P2() == 1) {
      ForceF({80, 58}, 0, -1, 20, 3, -16);
    } else if (P2() == 2) {
      ForceF({80, 38}, 0, 1, 20, 3, 4);
    }
    LabelLine('2', {48, 51}, {53, 53}, {62, 53});
  }
}

// Rod from coupling O on a vertical guide to cylinder B rolling on a plate
// that lies on an incline. Drawn at 1.2pt.
void Mechanism124Guide() {
  Unit("1.2pt");
  SetNode(1, {0, 12});
  SetNode(2, {40, 45});
  SetNode(3, {30, 15});
  Picture(-13, -15, 87, 70);
  Width(10);
  Line({30, 15}, {80, 44});
  Line({0, 6}, {0, 0});
  Line({0, 18}, {0, 38});
  Bar(1, 2);
  Ground(2, 12, 3.8);
  Width(1);
  PhiMark(1, 0.7, 14, 1, 0);
  HatchD(40, {-11, 0});
  HatchD(10, {80, 0});
  HatchR(14, {30, 0});
  HatchL(42, {80, 0});
  CircleAt(2, 32);
  Joints({1});
  DrawArcMarkAtPoint(3, 0, "\\alpha", 0.54, 16, 2, 0);
  Joints({2});
  BoxBy(P4(), "MomentpLeftmm", "MomentpLeft", 2);
  Label("$M$", Node(2, -22, -4));
  Block(8, 12, {0, y(1)});          // the coupling
  Block(32, 4, {48, 28.5}, 0.535);  // the plate
  if (P6() == 1) {
    LabelLine('1', {-14, 5}, {-10, 7}, {-4, 9});
  } else if (P6() == 2) {
    LabelLine('1', {9, 27}, {13, 27}, {19, 27});
  }
  if (P3() == 1) {
    LabelLine('2', {63, 42}, {62, 43}, {52, 43});
  } else if (P3() == 2) {
    LabelLine('2', {25, 22}, {29, 24}, {39, 24});
  }
  if (P2() == 1) {
    ForceF({-3, 38}, 0, -1, 20, -9, -12);
  } else if (P2() == 2) {
    ForceF({-3, 18}, 0, 1, 18, -9, 12);
  }
  Unit("1pt");
}

// The load with a cylindrical face of radius R about A, on the plane.
void LoadWithCylindricalFace(double back) {
  Width(5);
  Path({{40, 0}, {back, 0}, {back, 40}, {0, 40}});
  Arc({0, 0}, 0, kPi / 2, 40);
}

// The disc's leaders of sub-figures 6 and 7: body 1 by P6.
void DiscLeaderByP6() {
  if (P6() == 1) {
    LabelLine('1', {-17, 45}, {-14, 44}, {-12, 39});
  } else if (P6() == 2) {
    LabelLine('1', {28, 11}, {27, 13}, {22, 16});
  }
}

// Disc B rolls on the cylindrical face of a sliding load, its axis joined
// to the face's centre A; a stem in a guide presses on the disc.
void Mechanism124Face() {
  SetNode(1, {0, 1.5});
  SetNode(2, {51, 34});
  Picture(-50, -15, 105, 70);  // 105 high for 87: the force on the stem starts at 86
  LoadWithCylindricalFace(-34);
  Width(15);
  Bar(1, 2);
  Line({72.3, -15}, {72.3, 70});
  Line({70, 70}, {75, 70});
  Width(10);
  Line({70.5, -1.5}, {70.5, -10});
  Line({74, -1.5}, {74, -10});
  Width(1);
  Vector(1, 2, {0, 0}, 18);
  Label("$R$", {6, 31});
  PutHatchBothSides(72.3, 55, 10);
  PhiMark(1, 0.6, 14, 1, 0);
  Dashes(12, {0, 40}, {0, 0});
  HatchD(114, {-45, -1});
  HatchD(10, {74, -1});
  CircleAt(2, 42);
  Joints({1, 2});
  DiscLeaderByP6();
  if (P3() == 1) {
    LabelLine('2', {78, 42}, {77, 43}, {72, 43});
    BoxBy(P4(), "MomentpLeftmm", "MomentpLeft", 2);
    Label("$M$", Node(2, -18, -4));  // between the moment's arc and the rim
  } else if (P3() == 2) {
    LabelLine('2', {62, 4}, {62, 6}, {55, 14});
    if (P2() == 1) {
      ForceF({72.3, 86}, 0, -1, 14, 3, -6);
    } else if (P2() == 2) {
      ForceF({72.3, 71.5}, 0, 1, 18, 3, 12);
    }
  }
}

// As the face figure, with the two rods AB and BC; C hinged on the ground.
void Mechanism124TwoRods() {
  SetNode(1, {0, 1.5});
  SetNode(2, {51, 34});
  SetNode(3, {102, 0});
  SetNode(4, {80, 16});
  Picture(-30, -15, 87, 70);
  LoadWithCylindricalFace(-20);
  Width(10);
  Bars(1, 2, 3);
  Line({95.7, -1}, {97, -5});
  Width(1);
  Vector(1, 2, {0, 0}, 18);
  Label("$R$", {6, 31});
  if (P2() == 1) {
    PhiMark(3, 2.6, 12, 1, 0);
  } else if (P2() == 2) {
    PhiMark(1, 0.6, 14, 1, 0);
  }
  Dashes(12, {0, 40}, {0, 0});
  HatchD(120, {-25, -1});
  CircleAt(2, 42);
  Joints({1, 2});
  Hinge(3);
  DiscLeaderByP6();
  if (P3() == 1) {
    LabelLine('2', {98, 12}, {97, 13}, {91, 6});
    BoxBy(P4(), "MomentpLeftmm", "MomentpLeft", 2);
    Label("$M$", Node(2, -18, -4));  // between the moment's arc and the rim
  } else if (P3() == 2) {
    LabelLine('2', {62, 4}, {62, 6}, {55, 14});
    BoxBy(P4(), "rmomentm", "rmomentp", 4);
    Label("$M$", Node(4, 8, 3));
  }
  Label("$C$", {104, 1});
  Label("$B$", {49, 24});
  Label("$A$", {-10, 2});
}

// A block rolls with its inner rim on a cylindrical surface about O, its
// outer rim on cylinder O.
void Mechanism124Block() {
  SetNode(1, {28, 0});
  SetNode(2, {57.8, 29.8});
  Picture(-30, -25, 87, 70);
  Width(5);
  Arc({28, 0}, 0, kPi, 28);
  Width(1);
  HatchD(10, {56, 0});
  HatchD(10, {-11, 0});
  PhiMark(1, 0.7, 12, 1, 0);
  Dashes(12, {28, 0}, Node(2));
  CircleAt(1, 44);
  Joints({2});
  Write("\\Blue{");
  Rim(2, 28, 40);
  Write("}");
  Hinge(1);
  LabelLine('2', {-2, -14}, {2, -13}, {12, -13});
  LabelLine('1', {72, 4}, {72, 6}, {65, 14});
  BoxBy(P3(), "Umomp", "Umomm", 2);
  Label("$M_1$", Node(2, -4.25, 21.5));  // over the disc's outer rim
  BoxBy(P2(), "Lmomsp", "Lmomsm", 1);    // ends above the hinge's ground
  Label("$M_2$", Node(1, -20, -4));
}

// Rods AB and BC hinged to a horizontal stem; cylinder C rolls on the
// floor of a U-shaped body pushed up by F.
void Mechanism124UBody() {
  SetNode(1, {10, 39});
  SetNode(2, {50, 70});
  SetNode(3, {90, 39});
  SetNode(4, {120.0 * P2() - 140, 70});
  PointX[5] = MidX(2, 4);
  // From (-22, -11) for (-15, -5): the stem's end reaches x = -18.5 for
  // P2 = 1 and the force starts at y = -9.
  Picture(-22, -11, 93, 77);
  ForceF({60, -9}, 0, 1, 18, 3, 4);
  Label("$C$", {80, 33});
  Label("$B$", {44, 74});
  Label("$A$", {5, 43});
  Width(10);
  Bars(1, 2, 3);
  Bar(4, 2);
  Width(5);
  Path({{0, 10}, {0, 40}, {10, 40}, {10, 20}, {110, 20}, {110, 40}, {120, 40}, {120, 10}, {0, 10}});
  Width(1);
  if (P7() == 1) {
    LabelLine('1', {x(5) - 2, 74}, {x(5) - 2, 75}, {x(5) - 4, 70});
  } else if (P7() == 2) {
    LabelLine('1', {51, 25}, {50, 26}, {40, 20});
  } else {
    LabelLine('1', {61, 32}, {65, 34}, {72, 34});
  }
  if (P6() == 1) {
    LabelLine('2', {57, 46}, {62, 48}, {69, 55});
  } else if (P6() == 2) {
    LabelLine('2', {38, 46}, {37, 48}, {28, 55});
  }
  HatchL(50, {-1, -5});
  HatchR(50, {121, -5});
  HatchUD(10, {x(4) + 40 - 30.0 * P2(), 70});
  PhiMark(1, 0.65, 12, 1, 0);
  Dashes(12, Node(1), Node(2));
  CircleAt(3, 38);
  Joints({1, 2, 3});
  BoxBy(P2(), "rmomentm", "rmomentp", 3);
  Label("$M$", Node(3, 9, 2));
}

// Slider C in the slot of a vertically moving piston; cylinder B rolls on
// the floor; the two-link ABC.
void Mechanism124Piston() {
  SetNode(1, {10, 60});
  SetNode(2, {40, 20});
  SetNode(3, {70, 60});
  Picture(-15, -5, 97, 70);
  ForceF({45, 89}, 0, -1, 15, 3, -6);
  Label("$C$", {68, 65});
  Label("$A$", {5, 63});
  Label("$B$", {36, 11});
  Width(10);
  Bars(1, 2, 3);
  Width(5);
  Write("\\OliveGreen{");
  Line({0, 40}, {8, 40});
  for (Pt p : {Pt{10, 46}, Pt{80, 46}, Pt{82, 40}, Pt{90, 40}, Pt{90, 74}, Pt{0, 74}, Pt{0, 40}}) {
    LineOn(p);
  }
  Write("}");
  Block(70, 8, {50, 60});  // the slot
  Block(14, 6, Node(3));   // slider C
  Width(1);
  if (P7() == 1) {
    LabelLine('1', {76, 84}, {76, 84}, {70, 74});
  } else if (P7() == 2) {
    LabelLine('1', {79, 48}, {79, 51}, {72, 60});
  } else {
    LabelLine('1', {67, 22}, {66, 24}, {59, 24});
  }
  if (P6() == 1) {
    LabelLine('2', {64, 37}, {63, 39}, {54, 39});
  } else if (P6() == 2) {
    LabelLine('2', {12, 37}, {16, 39}, {25, 41});
  }
  HatchL(87, {-1, 0});
  HatchR(87, {91, 0});
  HatchD(91, {-1, 0});
  PhiMark(2, 0.85, 12, 1, 0);
  CircleAt(2, 40);
  Joints({1, 2, 3});
  MomentBy(P2(), 2, "MomentpLeftdmin", 2, "MomentpLeftdplu");
  Label("$M$", {22, 23});
}

}  // namespace

void DrawMechanism123() {
  if (VariantParam1 != 123 || static_cast<byte>(P5() - 1) >= 10) return;
  Mechanism123();
}

void DrawMechanism124() {
  if (VariantParam1 != 124) return;
  switch (P5()) {
    case 1:
      Mechanism124Angle();
      break;
    case 2:
      Mechanism124Track();
      break;
    case 3:
      Mechanism124Platform();
      break;
    case 4:
      Mechanism124Prism();
      break;
    case 5:
      Mechanism124Guide();
      break;
    case 6:
      Mechanism124Face();
      break;
    case 7:
      Mechanism124TwoRods();
      break;
    case 8:
      Mechanism124Block();
      break;
    case 9:
      Mechanism124UBody();
      break;
    case 10:
      Mechanism124Piston();
      break;
    default:
      break;
  }
}
