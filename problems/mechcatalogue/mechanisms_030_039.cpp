// Figures of catalogue mechanisms 30 to 39 ("Динамика" tab, problem 30):
// discs and cylinders joined to pistons, muffs, carts and hooks, a bar on
// two cylinders, a triangular plate.
#include "problems/mechcatalogue/mechanisms_030_039.h"

#include "problems/mechcatalogue/figure_notation.h"
#include "shell/state.h"

namespace {

using namespace figlist;

// 31 and 32: the moment on the wheel at node 1, its sense by P3.
void MomentBelowCentre() {
  if (P3() == 1) {
    Box("MomentpLeftm", Node(1, 0, -4));
  } else if (P3() == 2) {
    Box("MomentpLeftd", Node(1, 0, -4));
  }
  Label("$M$", Node(1, -3, -11));
}

// A rod with a point mass fixed to a disc; a bar lies on the disc and rests
// on a bearing.
void Mechanism30() {
  Picture(-25, -20, 55);
  Ground(2, 9, 4 * kPi / 3);
  Joints({5});
  Width(3);
  Bar(1, 2);
  Width(1);
  PhiMark(2, 13 * kPi / 10, 5, -2, 0);  // phi off the bar
  CircleAt(2, 24);
  Dot(Node(1), 4);
  Dot(Node(2), 1);
  Width(4);
  if (P3() == 1) {
    Box("MomentpLeftmm", Node(1, 0, 3));
  } else if (P3() == 2) {
    Box("MomentpLeft", Node(1, 0, 3));
  }
  Label("$M$", Node(1, 4, -12));
  Width(1);
  if (P2() == 1) {
    Label("$2$", Node(2, 2, -8));
  } else if (P2() == 2) {
    Label("$2$", Node(3, 10, 3));
  }
  Label("$1$", Node(1, -6, 0));
  if (P3() == 1) {
    ForceF(Node(3, -15, 5), -1, 0, 25, -25, 2);
  } else if (P3() == 2) {
    ForceF(Node(3, -35, 5), 1, 0, 20, -2, 2);
  }
  // The bar is placed by its lower left corner.
  BlockCentered = 0;
  Block(85, 10, Node(3, -15, 0));
  BlockCentered = 1;
  BoxAt("hosnv", 4);
  HatchR(20, Node(4, 70, -1));
  HatchD(21, Node(4, 69.5, 20.5));
}

// A cylinder on a piston; a rod in horizontal guides hinged to its rim.
void Mechanism31() {
  Picture(-28, -30, 77);  // from -28 for -25: the stem's guide starts at -27
  Joints({2});
  Width(5);
  Bar(4, 2);
  Width(11);
  Line(Node(4, 1, -3), Node(4, 1, 3));
  Width(1);
  PhiMark(1, 5 * kPi / 6, 8, -2, 2);
  CircleAt(1, 40);
  Dot(Node(1), 1);
  Dashes(4, Node(1), Node(2));
  MomentBelowCentre();
  if (P2() == 1) {
    LabelLine('2', Node(4, 20, 8), Node(4, 22, 8), Node(4, 24, 0));
  } else if (P2() == 2) {
    Label("$2$", Node(3, 10, -1));
  }
  Label("$1$", Node(1, -11, -12));
  if (P3() == 1) {
    ForceF(Node(4, -1, 0), -1, 0, 25, -25, 2);
  } else if (P3() == 2) {
    ForceF(Node(4, -25, 0), 1, 0, 24, -2, 2);
  }
  ForceP(Node(3, 0, -23), 0, 1, 20, 2, 2);
  BlockCentered = 1;
  Path({Node(3, -30, 5), Node(3, 30, 5), Node(3, 30, -10), Node(3, 25, -10), Node(3, 25, -2),
        Node(3, -25, -2), Node(3, -25, -10), Node(3, -30, -10), Node(3, -30, 5)});  // the piston
  Width(1);
  HatchL(46, Node(1, -32, -39));
  HatchR(46, Node(1, 32, -39));
  HatchUD(10, {x(1) - 42.8, y(4)});
}

// A muff on a cart's vertical post; the rod fixed to the muff is hinged to
// the disc's rim.
void Mechanism32() {
  Picture(-25, -30, 80);  // 80 high for 77: the rod's force reaches 49
  Joints({2});
  Width(5);
  Path({Node(2, 1.5, 0), Node(3, -9, 0), Node(3, -3, 2), Node(3, -3, 7), Node(3, 3, 7),
        Node(3, 3, -7), Node(3, -3, -7), Node(3, -3, -2), Node(3, -9, 0)});  // the rod and the muff
  Width(10);
  Line(Node(3, 0, 7), Node(3, 0, 10));
  Line(Node(3, 0, -7), {x(3), y(4) + 2});  // the post
  Width(1);
  PhiMark(1, 3 * kPi / 4, 7, -2, 1);
  CircleAt(1, 40);
  Dashes(4, Node(1), Node(2));
  MomentBelowCentre();
  if (P3() == 1) {
    LabelLine('1', Node(4, 20, 8), Node(4, 22, 7), Node(4, 12, 0));
  } else if (P3() == 2) {
    LabelLine('1', Node(3, 10, -1), Node(3, 9, 0), Node(3, 2, 0));
  }
  Label("$2$", Node(1, -11, -12));
  Block(30, 3, Node(4));  // the cart
  if (P2() == 1) {
    if (P3() == 1) {
      ForceF({x(3) - 22, y(2) + 20}, 0, -1, 19, 2, -12);
    } else if (P3() == 2) {
      ForceF({x(3) - 22, y(2)}, 0, 1, 20, 2, 12);
    }
  } else if (P2() == 2) {
    if (P3() == 1) {
      ForceF(Node(4, -15, 0), -1, 0, 19, -9, 2);
    } else if (P3() == 2) {
      ForceF({x(3) - 35, y(4)}, 1, 0, 20, 2, 2);
    }
  }
  Circle(Node(4, -12, -3), 3);  // the wheels
  Circle(Node(4, 12, -3), 3);
  HatchD(100, {x(2) - 6, y(1) - 20});
}

// A weightless hook ABC bent at a right angle joining a disc and a piston.
void Mechanism33() {
  Picture(-68, -25, 92);
  Joints({3, 1});
  Width(12);
  BarOpen(2, 1);
  BarOpen(2, 3);
  BarOpen(4, 1);
  Width(1);
  if (P3() == 1) {
    PhiMark(P4(), 5 * kPi / 7, 7, 2, 1);
  } else if (P3() == 2) {
    // At C (P4 = 2) lower, clear of B's letter at its upper right.
    PhiMark(3 - P4(), kPi / 4, 12, 2, P4() == 2 ? -1 : 1);
  }
  CircleAt(3, 20);
  Label("$A$", Node(3, 2, 0));
  // Right of the bar BC where it runs down to the left.
  Label("$B$", {P4() == 2 ? x(2) + 1 : x(2) - 5, y(2) - 7});
  Label("$C$", Node(1, -10, -2));
  LabelLine('1', Node(3, -21, -1), Node(3, -18, 0), Node(3, -11, 0));
  Label("$2$", Node(1, -2, -16));
  if (P2() == 1) {
    ForceF(Node(2, -1, 0), -1, 0, 19, -35, -3);
  } else if (P2() == 2) {
    // Below the arrow when the angle at B, above it, holds its φ.
    ForceF(Node(2, 1, 0), 1, 0, 20, 17, P3() == 2 && P4() == 1 ? -9 : 2);
  }
  ForceP(Node(4, 0, -24), 0, 1, 10, 2.4, -2);  // right of the shaft, off the guides
  HatchU(20, Node(3, -10, 10));
  Box("prsv", Node(1, -8, -18.5));
}

// A weightless rod AB joining a disc and a piston.
void Mechanism34() {
  SetNode(2, Mid(1, 3));  // the rod's middle, where the force acts
  Picture(-40, -30, 80);  // 80 high for 77: the moment's box reaches 49
  Joints({3, 1});
  Width(12);
  Bar(3, 1);
  BarOpen(4, 1);
  Width(1);
  PhiMark(1, kPi / 4, 12, 2, 1);
  CircleAt(3, 16);
  // B right of the small disk, clear of its rim (the moment's M goes above
  // it, by the arc); the piston's 2 beside its guide on the rod's side,
  // clear of the hatching.
  Label("$B$", Node(3, 9, -1));
  Label("$A$", Node(1, -9, 0));
  LabelLine('1', Node(3, -21, -1), Node(3, -18, 0), Node(3, -9, 0));
  Label("$2$", Node(1, 4, -16));
  if (P3() == 1) {
    if (P2() == 1) {
      Box("MomentpLeftmm", Node(3, 1, 1));
    } else if (P2() == 2) {
      Box("MomentpLeft", Node(3, 1, 1));
    }
    Label("$M$", Node(3, 7, 8));
  } else if (P3() == 2) {
    if (P2() == 1) {
      ForceF(Node(2, -20, 20), 1, -1, 20, -7, -12);
    } else if (P2() == 2) {
      ForceF(Node(2), -1, 1, 20, -25, 5);
    }
  }
  if (P4() == 1) {
    // P right of its arrow: left of it lies the guide.
    ForceP(Node(4, 0, -26), 0, 1, 12, 4, 2);
  } else if (P4() == 2) {
    ForceP(Node(4, 0, -14), 0, -1, 12, 4, -10);
  }
  HatchD(20, Node(3, -7, -8.5));
  Box("prsv", Node(1, -8, -18));
}

// Muff A in a vertical guide hinged to the disc or to the block; the disc
// runs between a surface above and the block on its bearings below.
void Mechanism35() {
  Picture(-25, -10, 77);
  if (P3() == 1) {
    Box("vmomentp", Node(2, -2, 0));
  } else if (P3() == 2) {
    Box("vmoment", Node(2, -2, 0));
  }
  Label("$M$", Node(2, -12, -14));
  if (P3() == 1) {
    ForceF(Node(3, -25, 0), -1, 0, 19, -15, 3);
  } else if (P3() == 2) {
    ForceF(Node(3, -45, 0), 1, 0, 20, 5, 3);
  }
  const int hinged = P4() + 1;  // B: the disc's centre (2) or the block's (3)
  Joints({4, 5, hinged, 1});
  Width(10);
  Bar(hinged, 1);
  Line(Node(1, 0, -6), {x(1), y(3) - 10.5});
  Line(Node(1, 0, 6), {x(1), y(2) + 20});  // the guide
  Width(1);
  HatchU(90, Node(2, -40, 20.5));
  HatchD(90, Node(2, -40, -38));
  PhiMark(1, (2 * P4() + 3) * kPi / 6, 12, 11, 5 * P4() - 9);
  CircleAt(2, 40);
  // In the moment arc's gap under the disc's centre; beside the block's.
  Label("$B$", hinged == 2 ? Node(2, -3, -10.5) : Node(hinged, -8, -2));
  Label("$A$", Node(1, 4, -6));
  Label("$1$", Node(3, -20, 1));
  BlockCentered = 1;
  Block(50, 15, Node(3));
  Block(6, 12, Node(1));  // the muff
  if (P2() == 1) {
    Label("$2$", Node(2, 12, 0));
  } else if (P2() == 2) {
    Line({x(1) - 8, y(1) - 3 - 4 * P4()}, Node(1, -2, -6));
    Label("$2$", {x(1) - 12, y(1) - 4 - 5 * P4()});
  }
}

// A bar lying on two cylinders of radii R and r.
void Mechanism36() {
  Picture(-25, -20, 77);
  if (P3() == 1) {
    Box("vmomentp", Node(2));
  } else if (P3() == 2) {
    Box("vmoment", Node(2));
  }
  // Right of the arc: the gap under it holds the arrowhead.
  Label("$M$", Node(2, 8, -4));
  if (P2() == 1) {
    if (P3() == 1) {
      ForceF(Node(3, -55, 0), -1, 0, 16, -15, 3);
    } else if (P3() == 2) {
      ForceF(Node(3, -70, 0), 1, 0, 14, 5, 3);
    }
  } else if (P2() == 2) {
    if (P3() == 1) {
      ForceF(Node(1), -1, 0, 16, -15, 3);
    } else if (P3() == 2) {
      ForceF(Node(1), 1, 0, 14, 5, 3);
    }
  }
  // The axis of the coordinate x: on the bar, or on the larger cylinder.
  if (P4() == 1) {
    Line({x(4) - 20, y(3) - 10}, {x(4) - 20, y(1) - 20});
    Dashes(5, Node(3, -55, -5), {x(3) - 55, y(1)});
    Vector(1, 0, {x(3) - 65, y(1)}, 10);
    Label("$x$", {x(3) - 61, y(1) + 3});  // above the arrowhead
  } else if (P4() == 2) {
    Line({x(4) - 20, y(1) - 10}, {x(4) - 20, y(1) - 20});
    Dashes(4, Node(1), Node(1, 0, -15));
    Vector(1, 0, {x(4) - 20, y(1) - 12}, 40);
    Label("$x$", {x(4) - 5, y(1) - 10});
  }
  Width(6);
  Line(Node(1, 25, -20.5), Node(1, 25, -16.5));
  Width(1);
  HatchD(65, Node(1, -40, -20));
  HatchD(40, Node(1, 25, -16.5));
  CircleAt(1, 40);
  CircleAt(2, 36);
  // Inside the cylinder, a little off its rim.
  if (P3() == 1) {
    Label("$2$", Node(1, 6, -12));
  } else if (P3() == 2) {
    Label("$2$", Node(2, -6, -14));  // under the moment, apart from its M
  }
  Label("$1$", Node(3, 0, -2));
  BlockCentered = 1;
  Block(110, 10, Node(3));
}

// 37 and 39: the moment on the disc at node 1 (P2 = 1) or on the rod 1-2,
// its sense there by P3 and its label at the rod's middle + (dx, dy).
void MomentOnDiscOrRod(double dx, double dy) {
  if (P2() == 1) {
    Box("dmomentm", Node(1, 0, -1));
    Label("$M$", Node(1, -23, -3));
  } else if (P2() == 2) {
    if (P3() == 1) {
      Box("rmomentm", Mid(1, 2));
    } else if (P3() == 2) {
      Box("rmomentp", Mid(1, 2));
    }
    Label("$M$", Mid(1, 2, dx, dy));
  }
}

// A muff on a guide inclined at alpha, joined by a weightless rod to a disc.
void Mechanism37() {
  Picture(-25, -5, 77);
  PhiMark(1, (4 * P4() - 3) * kPi / 6, 17, 2, 2 * P4() - 3);
  ArcText("$\\alpha$", Node(3), 0, 1.326, 10, 1);
  MomentOnDiscOrRod(2, 7);
  if (P3() == 1) {
    ForceF(Node(2), -1, 0, 22, -15, 3);
  } else if (P3() == 2) {
    ForceF(Node(2), 1, 0, 22, 15, 3);
  }
  Width(6);
  Bar(1, 2);
  Width(10);
  Line(Node(3, -0.5, -2), Node(2, -3, -12));
  Line(Node(2, 3, 12), Node(2, 6, 24));  // the inclined guide
  Width(1);
  HatchD(95, {x(3) - 100 + 40 * P4(), y(3)});
  CircleAt(1, 28);
  Joints({1, 2});
  LabelLine('2', Node(1, 21, -10), Node(1, 12, -7), Node(1, 20, -7));
  Label("$1$", Node(2, 1, 4));
  BlockCentered = 1;
  Block(24, 8, Node(2), 1.326);  // the muff, along the guide
}

// Rod CD with its mass hinged at its middle B to rod AB; one end on a
// fixed hinge, the other on a slider on a vertical plane.
void Mechanism38() {
  // Frame (-10, -11) 82 high for (-10, 5 P4 - 16) 77: with P4 = 2 the hinge
  // under A went 4.5 below the frame and label 2 reached its top.
  Picture(-10, -11, 82);
  if (P2() == 1) {
    PhiMark(1, 0.464, 12, -5, 6.5);  // clear over the bar
  } else if (P2() == 2) {
    PhiMark(4, 2.677592654, 8, 2, 0);
  }
  BoxAt("slblockvl", P4());
  Hinge(3 - P4());
  if (P2() == 1) {
    Box("rmomentm", Mid(P3(), 4, 1, 0));
  } else if (P2() == 2) {
    Box("rmomentp", Mid(P3(), 4, 1, 0));
  }
  Label("$M$", Mid(P3(), 4, 2, 7));
  Label("$1$", Mid(3, 4, 6, 0));
  Label("$B$", Mid(3, 2, -2, -9));
  Label("$C$", Node(3, 0, -7));
  if (P4() == 1) {
    Label("$A$", Node(1, 6, -7));
  } else if (P4() == 2) {
    Label("$A$", Node(1, -4, 3));
  }
  Label("$D$", {x(2) + 4 * P4() - 2, y(2) + 3});
  Line(Mid(3, 4, 6, 0), Mid(3, 4));
  Label("$2$", Node(P4(), -4, 14));
  Line(Node(P4(), 0, 10), Node(P4(), -1, 13));
  if (P3() == 1) {
    ForceF(Node(3), 1, 2, 10, -2, 15);
  } else if (P3() == 2) {
    ForceF(Node(3, 10, 20), -1, -2, 10, -10, -3);  // across CD
  }
  SetNode(4, Node(4, -1, -1));
  Width(6);
  Bar(2, 3);
  Bar(1, 4);
  Width(1);
  Joints({4});
}

// A triangular plate hinged to a muff on a vertical guide and to a disc.
void Mechanism39() {
  Picture(-25, -5, 77);
  if (P3() == 1) {
    PhiMark(1, (9 - 4 * P4()) * kPi / 6, 15, 2, 2 * P4() - 3);
  } else if (P3() == 2) {
    PhiMark(2, P4() * kPi / 3, 2 * P4() + 12, 2, 2);
  }
  MomentOnDiscOrRod(-3, 9);
  if (P2() == 1) {
    if (P3() == 1) {
      ForceF(Node(3, 15, 0), -1, 0, 14, 3, -3);
    } else if (P3() == 2) {
      ForceF(Node(3), 1, 0, 22, 24, -3);
    }
    Label("$1$", Node(2, -2, -8));  // the muff carries m1
  } else if (P2() == 2) {
    Label("$1$", Node(3, 2, -2));
    Dot(Node(3), 4);  // the point mass at the vertex A
  }
  Label("$C$", {x(1) - 6 * P4() + 8, y(1) + 2});
  Label("$A$", Node(3, -9, -2));
  Label("$B$", {x(2) - 27 + 16 * P4(), y(2) - 8});
  Width(6);
  Bar(1, 2);
  LineNodes(3, 2);
  LineNodes(3, 1);
  Width(10);
  Line({x(2), y(1) - 14}, Node(2, 0, -12));
  Line(Node(2, 0, 12), Node(2, 0, 20));  // the guide
  Width(1);
  // The floor runs under the disc at node 1 (and the guide's foot) for
  // either P4; measured from the muff's node 2 it missed the disc.
  HatchD(95, {x(1) - 50 * P4() + 40, y(4)});
  CircleAt(1, 24);
  Joints({1, 2});
  LabelLine('2', Node(1, 21, -10), Node(1, 12, -7), Node(1, 20, -7));
  BlockCentered = 1;
  Block(8, 24, Node(2));  // the muff
}

}  // namespace

void DrawMechanisms030to039() {
  switch (VariantParam1) {
    case 30: return Mechanism30();
    case 31: return Mechanism31();
    case 32: return Mechanism32();
    case 33: return Mechanism33();
    case 34: return Mechanism34();
    case 35: return Mechanism35();
    case 36: return Mechanism36();
    case 37: return Mechanism37();
    case 38: return Mechanism38();
    case 39: return Mechanism39();
    default: return;
  }
}
