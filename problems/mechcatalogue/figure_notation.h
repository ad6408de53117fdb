// The notation of the mechanism catalogue's figure lists ("Динамика" tab,
// problem 30): one small routine per phrase of a list, so that a builder
// reads as its list does. Each routine writes through the figure library
// exactly the call its phrase names; nothing here keeps state.
//
//   list phrase                              routine
//   node k, k+(dx, dy)                       Node(k), Node(k, dx, dy)
//   mid(a, b), mid(a, b)+(dx, dy)            Mid(a, b), Mid(a, b, dx, dy)
//   picture (x0, y0), height h               Picture(x0, y0, h)  [width 100]
//   picture (w, h)(x0, y0)                   Picture(x0, y0, h, w)
//   width w                                  Width(w)
//   write "s"                                Write("s")
//   joints a, b, ...; joint k                Joints({a, b, ...})
//   hinge at k                               Hinge(k)
//   bar a–b; bars a–b–c                      Bar(a, b); Bars(a, b, c)
//   bar a–b open at b                        BarOpen(a, b)
//   line p–q; path p, q, r                   Line(p, q); Path({p, q, r})
//   line a..b (node to node, full length)    LineNodes(a, b)
//   polar line from p at θ, length L         PolarLine(p, θ, L)
//   "continued by LineTo q"                  LineOn(q)
//   φ-mark at k (θ, r; ox, oy)               PhiMark(k, θ, r, ox, oy)
//   arc "t" at p (a1 to a2, r; ox, oy)       ArcLabel("t", p, a1, a2, r, ox, oy)
//     the same with its arrow                ArcLabel(..., oy, 1)
//   arc with text "t" at p (..., r; mode m)  ArcText("t", p, a1, a2, r, m)
//   arc at p (a1 to a2, r), no arrowhead     Arc(p, a1, a2, r)
//   vector (dx, dy) of length L at p         Vector(dx, dy, p, L)
//   force F at p, (dx, dy), L; (ox, oy)      ForceF(p, dx, dy, L, ox, oy)
//   force P at p, (dx, dy), L; (ox, oy)      ForceP(p, dx, dy, L, ox, oy)
//   force "$\vec F_1$" ... (any label)       Force("$\vec F_1$", p, dx, dy, L, ox, oy)
//   box "name" at p; at node k               Box("name", p); BoxAt("name", k)
//   moment by Pn: "a" at i (1), "b" at j (2) MomentBy(Pn, i, "a", j, "b")
//   label "s" at p; blue label "s" at p      Label("s", p); BlueLabel("s", p)
//   label "$c$" at p, line q–r               LabelLine('c', p, q, r)
//   leader label "$c$" at p, line q–r        LabelLine('c', p, q, r)
//     its line by Pn (q1–r1 for 1, q2–r2 for 2) LeaderBy(Pn, 'c', p, q1, r1, q2, r2)
//   "$c$" at p with a leader to t (ours)     Leader('c', p, t)
//   rim D/d at k; circle D at k; at p        Rim(k, D, d); CircleAt(k, D); Circle(p, D)
//   dot D at p                               Dot(p, D)
//   DrawDoubleCircle(D, d, p)                DoubleCircle(p, D, d)
//   PutText(s, p)                            Text(s, p)
//   pivot wedge at k (d)                     PivotWedge(k, d)
//   block a×b at p (θ) [width w]             Block(a, b, p, θ, w)
//   hatchD/U/L/R L at p; hatchUD L at p      HatchD(L, p) ...; HatchUD(L, p)
//   dashes n from p to q                     Dashes(n, p, q)
//   ground strokes at k (d, θ)               Ground(k, d, θ)
#pragma once

#include <initializer_list>
#include <numbers>

#include "problems/mechcatalogue/catalogue_options.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace figlist {

// The options P1..P7 as the lists name them.
using namespace catalogue;

constexpr double kPi = std::numbers::pi;

/// A split of P5's range, lo..hi, tested as the lists write it: P5 − lo
/// taken as an unsigned byte, so a value below lo falls outside.
inline bool P5In(int lo, int hi) { return static_cast<byte>(P5() - lo) <= hi - lo; }

/// x_k and y_k: the coordinates of node k.
inline double x(int k) { return PointX[k]; }
inline double y(int k) { return PointY[k]; }

/// A position in picture units.
struct Pt {
  double x = 0, y = 0;
};

/// Node k: (PointX[k], PointY[k]).
Pt Node(int k);
/// "k+(dx, dy)": node k shifted by (dx, dy).
Pt Node(int k, double dx, double dy);
/// Node k := p (a mechanism that places its own nodes).
void SetNode(int k, Pt p);
/// "mid(a, b)": the midpoint of nodes a and b (MidX, MidY), shifted by (dx, dy).
Pt Mid(int a, int b, double dx = 0, double dy = 0);

/// BeginPicture(w, h, x0, y0): "picture (x0, y0), height h" (width 100).
void Picture(double x0, double y0, double h, double w = 100);
/// SetLineWidth(w), w in tenths of a point.
void Width(byte w);
/// TexWrite(s): a colour group opened or closed around what follows.
void Write(Txt s);

/// DrawJoint of each node, in order.
void Joints(std::initializer_list<int> nodes);
/// PutFixedHingeAtPoint(k).
void Hinge(int k);
/// DrawBarBetweenHinges(a, b).
void Bar(int a, int b);
/// DrawBarChain3(a, b, c).
void Bars(int a, int b, int c);
/// DrawBarFromHinge(a, b): from node a to 1.5 short of node b.
void BarOpen(int a, int b);
/// DrawLine(p, q).
void Line(Pt p, Pt q);
/// DrawLineBetweenPoints(a, b): the full segment from node a to node b.
void LineNodes(int a, int b);
/// MoveTo the first point, LineTo each of the others.
void Path(std::initializer_list<Pt> points);
/// DrawPolarLine(p, theta, len); its end is (LastX, LastY).
void PolarLine(Pt p, double theta, double len);
/// LineTo(q): the path drawn last goes on to q.
void LineOn(Pt q);

/// DrawArcMarkAtPoint(k, 1, "\varphi", theta, r, ox, oy): the generalized
/// angle from the horizontal to theta, with its reference stroke.
void PhiMark(int k, double theta, double r, double ox, double oy);
/// DrawAngleArc(arrow, text, ox, p, a1, a2, r, oy): an arc, without
/// arrowhead unless arrow is 1, and its label "$text$".
void ArcLabel(Txt text, Pt p, double a1, double a2, double r, double ox, double oy,
              int arrow = 0);
/// DrawArcWithText(0, text, mode, p, a1, a2, r): an arc without arrowhead
/// and its text placed by mode.
void ArcText(Txt text, Pt p, double a1, double a2, double r, int mode);
/// DrawArc(0, p, a1, a2, r): an arc alone.
void Arc(Pt p, double a1, double a2, double r);
/// DrawVector(dx, dy, p, len): a thin vector (an axis, or with len 1 only
/// the arrowhead of a moment arc).
void Vector(int dx, int dy, Pt p, double len);
/// DrawRedForceLabeled(dx, dy, "$\vec F$", p, len, ox, oy).
void ForceF(Pt p, int dx, int dy, double len, double ox, double oy);
/// DrawRedForceLabeled(dx, dy, "$\vec P$", p, len, ox, oy).
void ForceP(Pt p, int dx, int dy, double len, double ox, double oy);
/// DrawRedForceLabeled(dx, dy, label, p, len, ox, oy).
void Force(Txt label, Pt p, int dx, int dy, double len, double ox, double oy);

/// PutBox(name, p).
void Box(Txt name, Pt p);
/// PutBoxAtPoint(k, name).
void BoxAt(Txt name, int k);
/// DrawMomentArrowLabel(sel, i, j, first, second): first at node i when sel
/// is 1, second at node j when sel is 2.
void MomentBy(int sel, int i, Txt first, int j, Txt second);

/// PutLabel(s, p).
void Label(Txt s, Pt p);
/// PutBlueLabel(s, p).
void BlueLabel(Txt s, Pt p);
/// DrawLabeledLine(c, p, q, r): "$c$" at p and the leader q–r.
void LabelLine(char c, Pt p, Pt q, Pt r);
/// "$c$" at p with a leader to t, where a list leaves the line to us: it
/// starts beside the label's glyph on the side facing t (the glyph stands
/// about 5 units right of and above p).
/// Leader('1', {0, 0}, {20, 4}) writes "$1$" at (0, 0) and (5.5, 2.5)–(20, 4).
void Leader(char c, Pt p, Pt t);
/// A leader label whose line turns with an option: q1–r1 for the value 1,
/// q2–r2 for 2, nothing at all for any other value.
void LeaderBy(int option, char c, Pt p, Pt q1, Pt r1, Pt q2, Pt r2);

/// DrawDoubleCircleAtPoint(k, outer, inner).
void Rim(int k, byte outer, byte inner);
/// DrawCircleAtPoint(k, d).
void CircleAt(int k, byte d);
/// DrawCircle(p, d).
void Circle(Pt p, double d);
/// DrawDisk(p, d).
void Dot(Pt p, double d);
/// DrawDoubleCircle(outer, inner, p).
void DoubleCircle(Pt p, byte outer, byte inner);
/// PutText(s, p): "\put(x,y){s}".
void Text(Txt s, Pt p);
/// The two lines under a fixed pivot at node k, d deep:
/// k+(0.7, 0)–k+(5, −d) and k+(−0.7, 0)–k+(−5, −d).
void PivotWedge(int k, double d);
/// DrawBlock(w, p, theta, a, b): side a along theta, b across it.
void Block(double a, double b, Pt p, double theta = 0, byte w = 5);

/// PutHatchUD(-1 / 1, p, len): hatching below / above.
void HatchD(double len, Pt p);
void HatchU(double len, Pt p);
/// PutHatchLR(-1 / 1, p, len): hatching left / right.
void HatchL(double len, Pt p);
void HatchR(double len, Pt p);
/// PutHatchUpDown(p, len): hatching on both sides of a guide.
void HatchUD(double len, Pt p);
/// DrawDashedLine(n, p, q).
void Dashes(int n, Pt p, Pt q);
/// DrawGroundStrokes(k, d, theta).
void Ground(int k, double d, double theta);

}  // namespace figlist
