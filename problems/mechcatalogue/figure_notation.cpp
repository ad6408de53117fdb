/*
 * Gives figure lists a short notation over the drawing library: thin wrappers turn points and node
 * numbers into the coordinates, argument orders and fixed labels that the primitives take. Nodes
 * live in the shared PointX and PointY arrays, so they must be placed before anything is drawn
 * from them. The wrappers keep no state of their own, but line width and pen position carry over
 * from one call to the next, which makes the order of calls matter.
 */
#include "problems/mechcatalogue/figure_notation.h"

#include <cmath>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/mechcatalogue/mechanism_catalogue.h"

namespace figlist {

Pt Node(int k) { return {PointX[k], PointY[k]}; }
Pt Node(int k, double dx, double dy) { return {PointX[k] + dx, PointY[k] + dy}; }
// Overwrites the shared coordinates, so later calls that name node k use the new place, while
// figures already drawn stay put.
void SetNode(int k, Pt p) {
  PointX[k] = p.x;
  PointY[k] = p.y;
}

Pt Mid(int a, int b, double dx, double dy) { return {MidX(a, b) + dx, MidY(a, b) + dy}; }

// Origin first, then height before width, the reverse of BeginPicture: Picture(-15, -11, 80, 140)
// becomes BeginPicture(140, 80, -15, -11).
void Picture(double x0, double y0, double h, double w) { BeginPicture(w, h, x0, y0); }
void Width(byte w) { SetLineWidth(w); }
void Write(Txt s) { TexWrite(s); }

void Joints(std::initializer_list<int> nodes) {
  for (int k : nodes) DrawJoint(k);
}
void Hinge(int k) { PutFixedHingeAtPoint(k); }
void Bar(int a, int b) { DrawBarBetweenHinges(a, b); }
void Bars(int a, int b, int c) { DrawBarChain3(a, b, c); }
void BarOpen(int a, int b) { DrawBarFromHinge(a, b); }
void Line(Pt p, Pt q) { DrawLine(p.x, p.y, q.x, q.y); }
void LineNodes(int a, int b) { DrawLineBetweenPoints(a, b); }
void PolarLine(Pt p, double theta, double len) { DrawPolarLine(p.x, p.y, theta, len); }
// Continues from the current pen position, so a call that sets the pen must come before it.
void LineOn(Pt q) { LineTo(q.x, q.y); }
// The first point only moves the pen and the others draw to it in turn. An empty list does
// nothing, and a closed outline must repeat its first point at the end.
void Path(std::initializer_list<Pt> points) {
  bool first = true;
  for (Pt p : points) {
    if (first) {
      MoveTo(p.x, p.y);
    } else {
      LineTo(p.x, p.y);
    }
    first = false;
  }
}

void PhiMark(int k, double theta, double r, double ox, double oy) {
  DrawArcMarkAtPoint(k, 1, "\\varphi", theta, r, ox, oy);
}
// The offsets are split in the underlying call: ox goes before the centre and oy after the radius.
void ArcLabel(Txt text, Pt p, double a1, double a2, double r, double ox, double oy, int arrow) {
  DrawAngleArc(static_cast<byte>(arrow), text, ox, p.x, p.y, a1, a2, r, oy);
}
void ArcText(Txt text, Pt p, double a1, double a2, double r, int mode) {
  DrawArcWithText(0, text, static_cast<byte>(mode), p.x, p.y, a1, a2, r);
}
void Arc(Pt p, double a1, double a2, double r) { DrawArc(0, p.x, p.y, a1, a2, r); }
void Vector(int dx, int dy, Pt p, double len) { DrawVector(dx, dy, p.x, p.y, len); }
void ForceF(Pt p, int dx, int dy, double len, double ox, double oy) {
  DrawRedForceLabeled(dx, dy, "$\\vec F$", p.x, p.y, len, ox, oy);
}
void ForceP(Pt p, int dx, int dy, double len, double ox, double oy) {
  DrawRedForceLabeled(dx, dy, "$\\vec P$", p.x, p.y, len, ox, oy);
}

void Force(Txt label, Pt p, int dx, int dy, double len, double ox, double oy) {
  DrawRedForceLabeled(dx, dy, label, p.x, p.y, len, ox, oy);
}

void Box(Txt name, Pt p) { PutBox(name, p.x, p.y); }
void BoxAt(Txt name, int k) { PutBoxAtPoint(k, name); }
void MomentBy(int sel, int i, Txt first, int j, Txt second) {
  DrawMomentArrowLabel(sel, i, j, first, second);
}

void Label(Txt s, Pt p) { PutLabel(s, p.x, p.y); }
void BlueLabel(Txt s, Pt p) { PutBlueLabel(s, p.x, p.y); }
void LabelLine(char c, Pt p, Pt q, Pt r) { DrawLabeledLine(c, p.x, p.y, q.x, q.y, r.x, r.y); }
// Starts the leader just outside the letter, on the side that faces the target t. With p = (0, 0)
// and t = (20, 10), dx = 17.5 outweighs dy = 7.5, so the line starts at (5.5, 2.5).
void Leader(char c, Pt p, Pt t) {
  const double dx = t.x - (p.x + 2.5), dy = t.y - (p.y + 2.5);
  Pt q;
  // A tie counts as horizontal, and a zero dx then takes the left side.
  if (std::abs(dx) >= std::abs(dy)) {
    q = {dx > 0 ? p.x + 5.5 : p.x - 1, p.y + 2.5};
  } else {
    q = {p.x + 2.5, dy > 0 ? p.y + 6 : p.y - 1};
  }
  LabelLine(c, p, q, t);
}
// Options other than 1 and 2 draw nothing, not even the letter.
void LeaderBy(int option, char c, Pt p, Pt q1, Pt r1, Pt q2, Pt r2) {
  if (option == 1) {
    LabelLine(c, p, q1, r1);
  } else if (option == 2) {
    LabelLine(c, p, q2, r2);
  }
}

void Rim(int k, byte outer, byte inner) { DrawDoubleCircleAtPoint(k, outer, inner); }
void CircleAt(int k, byte d) { DrawCircleAtPoint(k, d); }
void Circle(Pt p, double d) { DrawCircle(p.x, p.y, d); }
void Dot(Pt p, double d) { DrawDisk(p.x, p.y, d); }
void DoubleCircle(Pt p, byte outer, byte inner) { DrawDoubleCircle(outer, inner, p.x, p.y); }
void Text(Txt s, Pt p) { PutText(s, p.x, p.y); }
// Two legs start 0.7 either side of the node, leaving its centre free, and spread to 5 at a depth
// of d; a negative d turns the wedge over.
void PivotWedge(int k, double d) {
  Line(Node(k, 0.7, 0), Node(k, 5, -d));
  Line(Node(k, -0.7, 0), Node(k, -5, -d));
}
void Block(double a, double b, Pt p, double theta, byte w) { DrawBlock(w, p.x, p.y, theta, a, b); }

// The sign passed first picks the side of the hatching: -1 here, 1 for its opposite.
void HatchD(double len, Pt p) { PutHatchUD(-1, p.x, p.y, len); }
void HatchU(double len, Pt p) { PutHatchUD(1, p.x, p.y, len); }
void HatchL(double len, Pt p) { PutHatchLR(-1, p.x, p.y, len); }
void HatchR(double len, Pt p) { PutHatchLR(1, p.x, p.y, len); }
void HatchUD(double len, Pt p) { PutHatchUpDown(p.x, p.y, len); }
void Dashes(int n, Pt p, Pt q) { DrawDashedLine(n, p.x, p.y, q.x, q.y); }
void Ground(int k, double d, double theta) { DrawGroundStrokes(k, d, theta); }

}  // namespace figlist
