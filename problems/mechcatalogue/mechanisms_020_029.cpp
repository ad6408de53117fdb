// Figures of catalogue mechanisms 20 to 29 ("Динамика" tab, problem 30):
// right-angled rods, blocks in guides, cylinders meshing with plates, a
// hinged parallelogram, coupled discs, a disc on an inclined beam.
#include "problems/mechcatalogue/mechanisms_020_029.h"

#include "problems/mechcatalogue/figure_notation.h"
#include "shell/state.h"

namespace {

using namespace figlist;

// Rods OC and OA at a right angle, a point mass at C, a cylinder at B.
void Mechanism20() {
  Picture(-15, -17, 77);
  PhiMark(1, kPi / 4, 12, 2, 1);
  Hinge(1);
  Width(5);
  Bars(1, 2, 3);
  Bar(4, 1);
  Line(Node(1, -2, 2), Node(1, 2, 2));
  Line(Node(1, -3, 3), Node(1, 3, 3));
  Width(1);
  Joints({2, 3});
  Dot(Node(4), 4);
  // The moment's place takes its second form for every P2 other than 1.
  if (P2() == 1) {
    if (P3() == 1) {
      Box("MomentpLeft", Node(2, -11, -11));
      Label("$M$", Node(2, -22, 0));
    } else if (P3() == 2) {
      Box("Momentm", {x(3) - 10, 8});
      Label("$M$", {x(3) - 14, 21});
    }
  } else {
    if (P3() == 1) {
      Box("MomentpLeft", {x(3) + 2, 2});
    } else if (P3() == 2) {
      Box("MomentpLeftmm", {x(3) + 2, 2});
    }
    Label("$M$", {x(3) + 12, 9});
  }
  if (P3() == 1) {
    ForceF(Node(2, 1, 0), 1, 0, 17, 8, 3);
  } else if (P3() == 2) {
    ForceF(Node(2, 0, 1), 0, 1, 17, 2, 12);
  }
  Circle({x(3), 0}, 20);  // node 3 lies on y = 0
  Label("2", P2() == 1 ? Pt{x(3) + 3, -5} : Pt{x(2) - 13, 12});
  Label("1", Node(4, 3, 0));
  Width(1);
  Box("hosnv", {x(1) + 10, -10.5});
  Label("$O$", Node(1, -10, -2));  // off the bar to C
  Label("$A$", Node(2, -7, 2));
  Label("$B$", Node(3, 0, 2));
  Label("$C$", Node(4, -10, 0));
}

// Rods OB and OA at a right angle driving two blocks, each in vertical or
// horizontal guides.
void Mechanism21() {
  Picture(-25, -17, 77);
  Hinge(1);
  Width(1);
  BoxAt("ugr", 1);
  Label("$M$", {x(1) - 20, 0});
  Box("Momentp", {x(1), 4});
  PhiMark(1, kPi / 4, 11, 1, 2);
  if (P2() == 1) {
    BoxAt("prsv", 2);
  } else if (P2() == 2) {
    BoxAt("prsh", 3);
    ForceF(Node(3, 37, 8), -1, 0, 20, -5, 2);
  }
  if (P3() == 1) {
    BoxAt("prsv", 4);
  } else if (P3() == 2) {
    BoxAt("prsh", 5);
    ForceF(Node(5, -21, 8), 1, 0, 20, 0, 2);
  }
  Label("$O$", Node(1, 7.5, -6.5));  // off the moment's arc
  // A and B outside their blocks' guides, on the side away from the rod;
  // the numbers over the guides.
  Label("$A$", P2() == 1 ? Node(2, 10, -10) : Node(3, 14, -3));
  Label("$B$", P3() == 1 ? Node(4, -14, -8) : Node(5, -18, -3));
  Label("1", P2() == 1 ? Node(2, -2, 13) : Node(3, 5, 8));
  Label("2", P3() == 1 ? Node(4, -2, 13) : Node(5, 5, 8));
}

// A cylinder of radius r rolling on a fixed cylinder and meshing with a
// thin block that slides on the face of a moving block.
void Mechanism22() {
  Picture(-40, -17, 77);
  Width(7);
  Bar(1, 2);
  Width(1);
  Hinge(1);
  BoxAt("holm", 1);
  Block(5, 30, Node(3));
  Block(24, 30, Node(4, -3, 3));
  HatchD(64, Node(1, 20, 0));
  HatchD(20, Node(1, -40, 0));
  if (P2() == 1) {
    ForceF(Node(4, 29, 0), -1, 0, 20, -7, 2);
    Label("2", Node(3, -2, -10));
  } else if (P2() == 2) {
    ForceF(Node(3, 0, 35), 0, -1, 20, 2, -8);
    Label("2", Node(4));
  }
  if (P3() == 1) {
    Label("1", Node(2, 3, -10));
  } else if (P3() == 2) {
    Label("1", Node(1, -10, 5));
    Line(Node(1, -7, 7), Node(1, 8, 8));
  }
  Rim(2, 32, 3);
  Label("$M$", {x(2) - 22, 33});
  // O under the floor line, left of its hinge's ground; A right of its
  // hinge, inside the moment's arc.
  Label("$O$", {x(1) - 15, -9});
  Label("$A$", Node(2, 2.2, -2.4));
  if (P4() == 1) {
    Box("Momentm", Node(2));
  } else if (P4() == 2) {
    Box("Momentp", Node(2));
  }
  PhiMark(1, kPi / 4, 9, 1, 0);
}

// A cylinder turning about an axis through its rim, meshing with a plate
// that slides on a block.
void Mechanism23() {
  Picture(-15, -10, 77);
  PhiMark(1, kPi / 4, 7, 2, 0);
  Dashes(5, Node(1), Node(5));
  Rim(1, 40, 1);
  if (P2() == 1) {
    Box("vmoment", Node(1, -1, 0));
  } else if (P2() == 2) {
    Box("vmomentp", Node(1, -1, 0));
  }
  BlueLabel("$M$", Node(1, -19, 0));
  BlueLabel("$1$", Node(1, 3, -14));
  if (P3() == 1) {
    ForceF({85, y(2)}, -1, 0, 15, -7, 2);
    BlueLabel("$2$", Node(3, 3, 14));
  } else if (P3() == 2) {
    ForceF(Node(3, 0, 30), 0, -1, 15, -9, -10);
    BlueLabel("$2$", Node(2, 0, 2));
  }
  Width(5);
  Block(5, 30, Node(3));
  Block(25, 30, Node(2));
  Width(1);
  Box("hosnv", Node(1, -10, -20));
}

// A cylinder rolling on the floor with a rod fixed to it that slides on a
// moving block.
void Mechanism24() {
  Picture(-35, -30, 77);
  Width(3);
  Ground(1, 16, kPi / 6);
  Width(1);
  PhiMark(1, kPi / 7, 13, 0, -7);
  Rim(1, 40, 1);
  if (P3() == 1) {
    Box("vmoment", Node(1, -1, 0));
  } else if (P3() == 2) {
    Box("vmomentp", Node(1, -1, 0));
  }
  BlueLabel("$M$", Node(1, -19, 0));
  if (P2() == 1) {
    Label("$1$", Node(1, 4, -16));
  } else if (P2() == 2) {
    LabelLine('1', Node(2, 0, 11), Node(2, 3, 11), Node(2, 10, 7));
  }
  ForceF({69, y(3)}, -1, 0, 15, -7, 2);
  BlueLabel("$2$", Node(3, 0, 4));
  Width(5);
  BlockCentered = 1;
  Block(25, 40, Node(3));
  Width(1);
  Block(34, 2, Node(2), kPi / 6);  // the rod
  Box("hosnv", Node(1, -10, -20));
}

// A hinged parallelogram of equal bars driving a rolling cylinder.
void Mechanism25() {
  // Frame (-35, -11) 91 high for (-35, -6) 77: A stands above node 2 or below node 4.
  Picture(-35, -11, 91);
  Hinge(1);
  Joints({2, 3, 4});
  Width(5);
  Bars(1, 2, 3);
  Bars(3, 4, 1);
  Width(1);
  PhiMark(1, 3 * kPi / 4, 10, 0, 1);
  CircleAt(3, 16);
  if (P3() == 1) {
    Box("MomentpLeft", Mid(2, 3, -7, -7));
  } else if (P3() == 2) {
    Box("Momentm", Mid(4, 3, 3, -3));
  }
  BlueLabel("$M$", {x(3) + 10, y(3) + 12 - 10 * P3()});
  // The bar with the mass is 1-2 for P2 = 1, 1-4 for P2 = 2; A names its end.
  Label("$2$", Mid(1, 2 * P2(), 4, -2));
  Label("$A$", {x(2) - 2, y(2 * P2()) - 12 * (P2() - 1) + 3});
  Label("$O$", Node(1, -10, -2));
  ForceF(Node(2, 0, -19), 0, 1, 18, 2, -3);
  if (P3() == 1) {
    ForceF({x(2), y(4) + 19}, 0, -1, 18, 2, -2);
  } else if (P3() == 2) {
    ForceF({x(2) + 1, y(4)}, 1, 0, 18, 19, -5);
  }
  LabelLine('1', Node(3, -12, 8), Node(3, -9, 10), Node(3, -5, 5));
  HatchD(21, {x(3) - 15, y(1) - 8});
}

// Two discs whose rim points the coupler AB joins.
void Mechanism26() {
  Picture(-35, -20, 77);
  Rim(1, 40, 3);
  Rim(4, 40, 3);
  Joints({2, 3});
  if (P3() == 1) Dot(Node(2, -15, 0), 4);  // the point mass on a weightless coupler
  Label("$1$", Node(2, -12, 3));
  Width(static_cast<byte>(4 * P3() - 1));
  Bar(3, 2);
  Width(1);
  PhiMark(4, 2 * kPi / 3, 10, 0, 1);
  Dashes(4, Node(4), Node(2));
  if (P2() == 1) {
    Box("bMomentpLeftp", Node(1));
  } else if (P2() == 2) {
    Box("bMomentpLeftm", Node(1));
  }
  Label("$M$", Node(1, 7, -2));  // nearer the centre than the rim
  // Outside the rim, off the moment arc's end.
  Label("$2$", Node(1, -20, -20));
  Label("$A$", Node(3, -2, 3));
  Label("$B$", Node(2, -2, 3));
  // Right of the centre: F's arrowhead ends at it from the left.
  Label("$O$", Node(1, 3, -9));
  Label("$O'$", Node(4, 2, -8));
  if (P2() == 1) {
    ForceF(Node(1, -1, 0), -1, 0, 35, -35, 3);
  } else if (P2() == 2) {
    ForceF(Node(1, -35, 0), 1, 0, 34, 0, 3);
  }
  BoxAt("hosnv", 5);
}

// Two discs joined by bars AB and BC, BC fixed to disc 1.
void Mechanism27() {
  Picture(-20, -20, 77);
  Rim(1, 32, 3);
  Rim(3, 32, 3);
  Joints({2});
  Label("$1$", Node(1, 6, -7));
  Width(static_cast<byte>(5 * P3() - 1));
  Bars(1, 2, 3);
  Width(1);
  if (P3() == 1) {
    PhiMark(1, 5 * kPi / 6, 7, 0, 0);
  } else if (P3() == 2) {
    PhiMark(3, kPi / 6, 18, 4, 0);
  }
  const char* moment = P3() == 1 ? "Momentp" : P3() == 2 ? "Momentm" : nullptr;
  if (P2() == 1) {
    if (moment) BoxAt(moment, 3);
    Label("$M$", Node(3, 1, 6));
  } else if (P2() == 2) {
    if (moment) Box(moment, Mid(2, 1));
    Label("$M$", Mid(2, 1, 0, 3));
  }
  Ground(1, 13, 5 * kPi / 6);
  Label("$2$", Node(3, -9, -11));
  Label("$A$", Node(3, -2, -8));
  Label("$B$", Node(2, -2, 3));
  Label("$C$", Node(1, -7, -8));
  if (P2() == 1) {
    ForceF(Node(2), 0, -1, 22, 2, -28);
  } else if (P2() == 2) {
    ForceF(Node(2, 0, -23), 0, 1, 22, 2, -7);
  }
  HatchD(120, {x(3) - 20, y(5) - 0.5});
}

// A disc rolling on an inclined beam; a rod joins its axis to a muff on a
// horizontal guide.
void Mechanism28() {
  Picture(-15, -20, 80);  // 80 high for 77: the beam's end reaches 59
  Rim(4, 16, 3);
  Joints({5});
  LabelLine('1', Node(4, -11, 8), Node(4, -8, 10), Node(4, -5, 8));
  Block(18, 9, Node(5));
  ArcLabel("\\varphi", Node(5), 0, 1.013416985, 13, 1, -2, 1);
  ArcLabel("\\alpha", Node(1), kPi / 12, kPi / 2, 6, 1, 0);
  if (P2() == 1) {
    if (P3() == 1) {
      BoxAt("MomentpLeftmm", 4);
    } else if (P3() == 2) {
      BoxAt("MomentpLeft", 4);
    }
    Label("$M$", Node(4, 11, 6));
  } else if (P2() == 2) {
    Box("MomentpLeft", Mid(4, 5, -6, -9));
    Label("$M$", Mid(4, 5, -25, -7));  // left of the moment's arc
  }
  if (P3() == 1) {
    LabelLine('2', Mid(4, 5, 8, -3), Mid(4, 5, 8, -1), Mid(4, 5, 1, 2));
  } else if (P3() == 2) {
    Label("$2$", Node(5, -1, -11));
  }
  if (P2() == 1) {
    ForceF(Node(4), -1, 0, 25, -25, 2);
  } else if (P2() == 2) {
    ForceF(Node(5, 9, -4), 1, 0, 24, 26, -7);
  }
  Width(5);
  Bar(5, 4);
  LineNodes(1, 2);  // the beam
  Line(Node(3), {x(5) - 9, y(3)});
  Line({x(5) + 9, y(3)}, {x(2), y(3)});
  Path({Node(1, 0, -8), Node(1, 2, -8), Node(1, 2, -1.1)});
  Path({Node(1, 2, -1.1), Node(2, -2, -2), Node(2, -2, -8), Node(2, 0, -8)});
  Line(Node(1, -2, -5), Node(1, 3, -5));
  Line(Node(1, 3, -4), Node(1, 3, -6));
  Width(1);
  HatchL(62, Node(3, 0, -7));
  HatchR(62, {x(2), y(3) - 7});
}

// A bent weightless rod joining a load or a cylinder with a piston.
void Mechanism29() {
  Picture(-32, -31, 80);  // from -31 for -28: the piston ends at -30
  if (P2() == 1) {
    PhiMark(3, 3 * kPi / 4, 10, 0, 1);
  } else if (P2() == 2) {
    PhiMark(1, kPi / 4, 17, 2, -2);
  }
  Joints({1, 3});
  Width(10);
  BarOpen(2, 1);
  BarOpen(2, 3);
  Line(Node(2, -2, -2), Node(2, 2, -2));
  Width(15);
  Line(Node(3, 0, -1.5), Node(3, 0, -8));
  Width(30);
  Line(Node(3, 0, -8), Node(3, 0, -29));  // the piston
  Width(1);
  if (P3() == 1) {
    Block(32, 22, Node(4, 10, 0));  // the load
    Box("MomentpLeftmm", Node(2, -12, -12));
  } else if (P3() == 2) {
    CircleAt(1, 28);  // the cylinder
    Box("MomentpLeft", Node(2, -14, -14));
  }
  Label("$M$", Node(2, -12, -19));
  Label("$1$", Node(4, 1, -8));
  Label("$A$", Node(1, -8, -2));
  Label("$B$", Node(2, -4, 2));
  Label("$C$", Node(3, -8, -5));
  LabelLine('2', Node(3, 10, -7), Node(3, 10, -5), Node(3, 0, -6));
  if (P2() == 1) {
    ForceF(Node(2, -1.5, 0), -1, 0, 25, -25, 2);
  } else if (P2() == 2) {
    ForceF(Node(2, 1.5, 0), 1, 0, 24, 26, -7);
  }
  HatchD(101, Node(4, -24.2, -11));
  HatchL(20, Node(4, 77, -32.5));
  HatchR(20, Node(4, 83.5, -32.5));
}

}  // namespace

void DrawMechanisms020to029() {
  switch (VariantParam1) {
    case 20: return Mechanism20();
    case 21: return Mechanism21();
    case 22: return Mechanism22();
    case 23: return Mechanism23();
    case 24: return Mechanism24();
    case 25: return Mechanism25();
    case 26: return Mechanism26();
    case 27: return Mechanism27();
    case 28: return Mechanism28();
    case 29: return Mechanism29();
    default: return;
  }
}
