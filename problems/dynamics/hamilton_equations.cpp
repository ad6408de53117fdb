// Hamilton's equations of ten conservative mechanisms with one degree of
// freedom ("Динамика" tab, problem 29).
#include "problems/dynamics/hamilton_equations.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Prints variants of a problem on Hamilton's equations, where p1 picks one of ten mechanisms with
// its statement, figure and answer. The mechanism's number, 1 to 10, ties together kMechanisms,
// kFrames and the cases of SetMechanismPoints and DrawMechanism, so a mechanism must keep the same
// place in all four. Coordinates travel through the shared PointX and PointY arrays: they are
// cleared, set, fitted to the picture and only then read for drawing. Letters are gathered while
// the figure is drawn and written last, so that they can be placed round its ink. The stored TeX
// is made of fragments that rely on what Dynamics29Variant writes before and after them.
constexpr double kDeg30 = 0.5235987756;
constexpr double kDeg45 = 0.7853981634;

// Statement lines (the last closes the box) and answer pieces of each mechanism.
struct Mechanism {
  // Dynamics29Variant opens the \parbox these lines stand in, so the lines together hold one
  // closing brace more than they open. A \vskip after that brace acts outside the box.
  std::vector<const char*> statement;
  // The pieces start and end inside math mode: the caller writes "$L=" before them and the last
  // "$" after them. Between the three formulas the pieces close and reopen the dollar signs
  // themselves.
  std::vector<const char*> answer;
};

// The three formulas of an answer must agree: p is the derivative of L by the velocity, and \dot p
// is the derivative of L by the coordinate. In the first entry L = (3/4)mR^2\dot\varphi^2 -
// Fa\sin\varphi gives p = (3/2)mR^2\dot\varphi, hence \dot\varphi = 2p/(3mR^2), and \dot p =
// -Fa\cos\varphi. A change of sign or factor in L has to be carried into the other two.
const Mechanism kMechanisms[10] = {
    {{" Однородный цилиндр массой $m$ жестко соединен с невесомым стержнем длиной $a$,",
      " к которому приложена вертикальная сила $F$. Радиус цилиндра $R$; цилиндр катится без "
      "проскальзывания по горизонтальной плоскости. ",
      "\\par\\rule{0pt}{1pt}}"},
     {" (3/4)m(R\\dot\\varphi)^2-Fa\\sin\\varphi, $\\\\  ",
      "  $\\dot\\varphi=2p/(3mR^2), $\\\\     $\\dot p=-F a \\cos\\varphi."}},
    {{" Горизонтально движущийся ползун $A$ массой $m$ соединен",
      " с вертикально движущимся ползуном $B$. Массами стержня $AB$ и ползуна $B$ пренебречь; "
      "$AB=a$. ",
      " К ползуну $B$ приложена вертикальная сила $F$. ", "\\par\\rule{0pt}{13pt}}"},
     {"(1/2)m(a\\dot\\varphi\\sin\\varphi)^2-Fa\\sin\\varphi, $ \\\\ ",
      "  $\\dot\\varphi=p/(a^2m\\sin^2\\varphi), $  \\\\   $\\dot p=",
      "\\cos\\varphi(p^2/(ma^2\\sin^3\\varphi)-Fa)."}},
    {{" К невесомому стержню $AB$, скользящему без сопротивления по ребру опоры, приложен момент "
      "$M$.",
      " Стержень шарнирно соединен с вертикально ", " движущимся ползуном массой $m$. ",
      "\\par\\rule{0pt}{20pt}}"},
     {"(1/2)m(a\\dot\\varphi/\\cos^2\\varphi)^2-amg\\tg\\varphi+M\\varphi,$  \\\\",
      "  $\\dot\\varphi=p\\cos^4\\varphi/(ma^2)$, \\\\    $\\dot p=",
      "p^2\\sin2\\varphi\\cos^2\\varphi/(ma^2)+M-mga/\\cos^2\\varphi"}},
    {{" В шарнире $A$ механизма, состоящего из двух невесомых стержней одинаковой длины "
      "$OA=AB=a$",
      " и горизонтально движущегося ползуна $B$,", " сосредоточена масса $m$.",
      "К ползуну приложена горизонтальная сила $F$.", "\\par\\rule{0pt}{1pt}}\\vskip 1pt"},
     // F pushes the slider towards O, as drawn: x_B = 2a cos(phi) shrinks.
     {"(1/2)m(a\\dot\\varphi)^2-mga\\sin\\varphi-2Fa\\cos\\varphi$, \\\\ ",
      "  $\\dot\\varphi=p/(a^2m)$, \\\\    $\\dot p=", "a(2F\\sin\\varphi-m g \\cos\\varphi)"}},
    {{" Невесомый кривошип $OA=a$, к которому приложен момент $M$, приводит в движение",
      " вертикально движущийся поршень массой $m$. ",
      "Колесико $A$ катается без сопротивления по нижней поверхности поршня.",
      "\\par\\rule{0pt}{5pt}}\\vskip 3mm"},
     {"(1/2)m(a\\dot\\varphi\\cos\\varphi)^2-mga\\sin\\varphi+M\\varphi$, \\\\ ",
      "  $\\dot\\varphi=p/(a^2m\\cos^2\\varphi)$, \\\\   $\\dot p=",
      "-p^2\\sin\\varphi/(ma^2\\cos^3\\varphi)-mga\\cos\\varphi+M"}},
    {{" Шарнирный параллелограмм $OAA'O'$, состоящий из невесомых",
      " стержней, приводится в движение моментом $M$. ", " Общая масса муфты $B$ и горизонтально ",
      "движущегося штока равна $m$; $OA=O'A'=a$.", "\\par\\rule{0pt}{25pt}}\\vskip 3mm"},
     {"(1/2)m(a\\dot\\varphi\\sin\\varphi)^2+M\\varphi$, \\\\ ",
      "  $\\dot\\varphi=p/(a^2m\\sin^2\\varphi)$, \\\\    $\\dot p=",
      "p^2\\cos\\varphi/(ma^2\\sin^3\\varphi)+M"}},
    // The Lagrangian whose Hamilton equations these are: the kinetic energy
    // (1/2)(m_1 + m_2 ctg^2 α)ẋ^2 and the wedge's weight doing m_2 g ctg α
    // of work per unit x.
    {{" Груз массой $m_1$ приводится в движение клином массой $m_2$, скользящим без трения",
      "по неподвижной вертикальной поверхности и по ребру груза. Дан  угол $\\alpha$.",
      "\\par\\rule{0pt}{11pt}}\\vskip 6mm"},
     {"(1/2)\\dot x^2(m_1+m_2\\ctg^2\\alpha)+m_2gx\\ctg\\alpha,$\\\\ ",
      "  $\\dot x=p/(m_1+m_2\\ctg^2\\alpha),$ \\\\ $\\dot p=", "m_2g\\ctg\\alpha"}},
    {{" Однородный цилиндр радиуса $R$, массой которого можно пренебречь, свободно катается по "
      "горизонтальной плоскости. ",
      " На ободе цилиндра  помещена точка массой $m$.", "\\par\\rule{0pt}{15pt}}"},
     {"m(R\\dot\\varphi)^2(1+\\sin\\varphi)-Rmg\\sin\\varphi$, \\\\ ",
      "  $\\dot\\varphi=p/(2R^2m(1+\\sin\\varphi))$, \\\\ $\\dot p=",
      "p^2\\cos\\varphi/(4mR^2(1+\\sin\\varphi)^2)-mgR\\cos\\varphi"}},
    {{" Два одинаковых цилиндра массой $m$ каждый соединены невесомым стержнем длиной $a$. ",
      " Цилиндр $A$ катится без проскальзывания по горизонтальной плоскости, цилиндр $B$ --- по "
      "вертикальной.",
      " На ось цилиндра $A$ действует горизонтальная сила $F$.", "\\par\\rule{0pt}{5pt}}\\vskip 1mm"},
     // F pushes A towards the wall, as drawn, and so raises B.
     {"(3/4)ma^2\\dot\\varphi^2-amg\\sin\\varphi-Fa\\cos\\varphi$, \\\\  ",
      "  $\\dot\\varphi=2p/(3ma^2)$, \\\\    $\\dot p=a(F\\sin\\varphi-mg\\cos\\varphi)"}},
    {{" Невесомый стержень $AB=a$ вращается вокруг неподвижного шарнира $A$ под действием ",
      "вертикальной силы $F$, приложенной к его концу $B$, сообщая горизонтальное движение ",
      " параллелепипеду массой $m$   высотой $h$. ",
      "Стержень скользит по ребру  параллелепипеда без трения.\\par\\rule{0pt}{2pt}}"},
     {"(1/2)m(h\\dot\\varphi/\\sin^2\\varphi)^2-Fa\\sin\\varphi$, \\\\   ",
      "$\\dot\\varphi=p\\sin^4\\varphi/(mh^2)$, \\\\ $\\dot p=",
      "-p^2\\sin^2\\varphi\\sin 2\\varphi/(mh^2)-Fa\\cos\\varphi"}},
};

// Height cut (d) and origin (x0, y0) of each mechanism's picture.
struct Frame {
  // d is taken off the fitted height, so a larger d makes a lower picture. The origin is negative
  // where ink lies left of or below the zero point.
  double d, x0, y0;
};
// Row k - 1 belongs to mechanism k. These values are not scaled by the fitting, so they need
// another look when a mechanism's points change.
const Frame kFrames[10] = {{15, -40, -6}, {10, -40, -20}, {25, -40, -15}, {0, -40, -16},
                           {15, -50, -10}, {0, -40, -20},  {0, -40, 5},    {0, -40, -10},
                           {0, -20, -30},  {5, -40, -20}};

// The mechanism's points before the fitting (point 1 is the origin unless set).
void SetMechanismPoints(int p1) {
  // Order matters inside a case: a point must be set before another is measured from it. In cases
  // 1, 2, 5 and 9 nothing is drawn at point 3; it counts only towards the fitting.
  switch (p1) {
    case 1:
      // The negative length puts point 2 opposite to the 30 degree direction, down and to the left
      // of the cylinder's centre.
      SetPointPolar(2, 1, -40, kDeg30);
      SetPoint(3, PointX[1] + 20, PointY[1] + 20);
      break;
    case 2:
      SetPointPolar(2, 1, 40, kDeg30);
      SetPoint(3, 0, PointY[2] + 10);
      break;
    case 3:
      // Both steps go at 30 degrees, so points 1, 2 and 3 lie on one line and a single bar from 1
      // to 3 passes through the support's edge at 2.
      SetPointPolar(2, 1, 14, kDeg30);
      SetPointPolar(3, 2, 28, kDeg30);
      break;
    case 4:
      SetPointPolar(2, 1, 20, 0.9239978393);
      // Twice the horizontal reach of the first rod, 40 cos against 20 cos, at the hinge's own
      // height: the triangle is isosceles, so OA = AB as the statement says.
      SetPoint(3, PointX[1] + 40 * std::cos(0.9239978393), PointY[1]);
      break;
    case 5:
      PointX[1] = 20;
      SetPointPolar(2, 1, 40, kDeg45);
      SetPoint(3, 0, PointY[2] + 20);
      break;
    case 6:
      SetPoint(4, 0, PointY[1] + 20);
      SetPointPolar(2, 1, 20, kDeg30);
      // Point 3 stands 20 above point 2, just as point 4 stands 20 above point 1. This makes the
      // cranks 1-2 and 4-3 parallel and equal.
      SetPoint(3, PointX[2], PointY[2] + 20);
      break;
    case 7:
      // The wedge's side from (0, 10) to (24, 34) rises at 45 degrees and passes through (10, 20),
      // which is the block's upper left corner (X4, Y3). Moving one of these points alone would
      // part the wedge from the edge it slides on.
      SetPoint(2, 24, 34);
      SetPoint(3, 50, 20);
      SetPoint(4, 10, 0);
      SetPoint(5, 0, 10);
      break;
    case 8:
      // Points 2 to 4 are not drawn; they mark the extent of the disc of radius 20 for the
      // fitting.
      SetPoint(2, PointX[1] - 20, 0);
      SetPoint(3, PointX[1] - 20, PointY[1] - 20);
      SetPoint(4, PointX[1] + 20, 20);
      break;
    case 9:
      SetPoint(2, 30 * 0.866, 30 * 0.5);
      SetPoint(3, PointX[1] - 10, PointY[2] + 10);
      break;
    default:  // 10
      SetPointPolar(2, 1, 40, kDeg45);
      SetPoint(3, 14, 0);
      // Only the height matters here: it leaves room over the bar's end for the force.
      PointY[4] = PointY[2] + 10;
      break;
  }
}

// A bar at 0.8 pt; what follows is drawn at 0.3 pt.
void Bar(int a, int b) {
  SetLineWidth(8);
  DrawBarBetweenHinges(a, b);
  // Callers that want a thick line after a bar must set the width again, as case 6 does.
  SetLineWidth(3);
}

// The arc runs from the horizontal at point k to `angle` in radians, so the angle passed here has
// to match the one that set the bar's direction in SetMechanismPoints.
void Phi(int k, double angle, double r, double ox, double oy) {
  DrawArcMarkClear(k, 1, "\\varphi", angle, r, ox, oy);
}

// The point and body letters of a figure, written once all its ink is
// drawn: each where the figure sets it unless ink comes near it there, else
// at the nearest small nudge that clears it. A letter at the end of a
// leader stays at it.
class Names {
 public:
  void Add(const char* text, double x, double y) { names_.push_back({text, x, y, true}); }
  void Fixed(const char* text, double x, double y) { names_.push_back({text, x, y, false}); }
  // The finder takes in the ink written to the main file so far, so this must run after the last
  // drawing call and before EndPicture. Each letter becomes ink for the next, so the order of
  // adding can change where later ones land.
  void Put() const {
    FigureLabels labels(false);
    for (const Name& n : names_) {
      const std::string content = std::string("\\small \\Blue{") + n.text + "}";
      // With 0 rings the choices are the drawn place and the half-unit nudges. A fixed letter gets
      // an empty list of nudges, which leaves its drawn place alone.
      labels.Put(content, n.x, n.y, 0, 0, n.nudge ? NudgesAround() : std::span<const double>(), 0,
                 0);
    }
  }

 private:
  struct Name {
    // The pointer is kept, not the characters, so the text must live until Put; the callers pass
    // string literals.
    const char* text;
    double x, y;
    bool nudge;
  };
  std::vector<Name> names_;
};

// (x, y) is the arrow's tail and (dx, dy) its direction, so the tip lies len further on.
void Force(int dx, int dy, double x, double y, double len, double ox, double oy) {
  DrawRedForceLabeled(dx, dy, "$\\vec F$", x, y, len, ox, oy);
}

// A path through the corners, each "\mt"/"\pp" pair one side.
void Path(std::initializer_list<std::pair<double, double>> corners) {
  // The first corner is read without a check, so the list must hold at least one. The outline is
  // not closed by itself: repeat the first corner for that, as the slider in case 3 does.
  const auto* p = corners.begin();
  MoveTo(p->first, p->second);
  for (++p; p != corners.end(); ++p) LineTo(p->first, p->second);
}

void DrawMechanism(int p1) {
  // These are fitted coordinates, while the plain numbers added to them below are picture units
  // that do not scale with the figure.
  const double X1 = PointX[1], Y1 = PointY[1], X2 = PointX[2], Y2 = PointY[2];
  const double X3 = PointX[3], Y3 = PointY[3], X4 = PointX[4], Y4 = PointY[4];
  const double X5 = PointX[5], Y5 = PointY[5];
  SetLineWidth(3);
  Names names;
  switch (p1) {
    case 1:
      Bar(1, 2);
      DrawCircle(X1, Y1, 40);
      // 3.665191429 is 210 degrees, that is 180 + 30: the direction in which the length of -40 put
      // point 2.
      Phi(1, 3.665191429, 9, 1, 2);
      DrawJoint(2);
      DrawJoint(1);
      // The tail is 25 above the rod's end and the arrow 23 long, so the tip stops 2 units above
      // the joint.
      Force(0, -1, X2, Y2 + 25, 23, -9, -13);
      names.Add("$m$", X1, Y1 - 14);
      PutHatchUD(-1, X1 - 12, Y1 - 20, 24);
      DrawGroundStrokes(1, 16, 3.665191429);
      break;
    case 2:
      Bar(1, 2);
      Phi(1, kDeg30, 16, 2, 0);
      names.Add("$A$", X1 - 2, Y1 + 7);
      names.Add("$B$", X2 - 14, Y2 - 3);
      Force(0, -1, X2, Y2 + 25, 20, -9, -9);
      PutBoxAtPoint(1, "slblockh");
      PutBoxAtPoint(2, "slblockv");
      names.Add("$m$", X1 - 17.5, Y1 - 2);  // a point clear of the slider's box
      break;
    case 3:
      names.Add("$A$", X1 - 2, Y1 - 9);
      names.Add("$B$", X3 - 13, Y3 + 1);
      DrawJoint(3);
      Phi(2, kDeg30, 15, 1, 0);
      Path({{X3 - 3, Y3 - 6}, {X3 + 3, Y3 - 6}, {X3 + 3, Y3 + 6}, {X3 - 3, Y3 + 6}, {X3 - 3, Y3 - 6}});
      PutHatchUD(-1, X2 + 3, Y2 - 1, X3 - X2 + 4);
      PutHatchLR(1, X2, Y2 - 12, 7);
      names.Add("$M$", X1 - 4, Y1 + 12);
      names.Add("$m$", X3 + 5, Y3 + 1);
      PutBoxAtPoint(1, "Momentp");
      // The dimension line for a runs from the edge at X2 to the slider's guide at X3, with a tick
      // of 2 units at each end.
      DrawLine(X2, Y2 - 18, X3, Y2 - 18);
      DrawLine(X2, Y2 - 17, X2, Y2 - 19);
      DrawLine(X3, Y2 - 17, X3, Y2 - 19);
      names.Add("$a$", (X2 + X3) / 2, Y2 - 16);
      SetLineWidth(8);
      // The guide is drawn in two parts that stop 6 units below and above point 3, where the
      // slider's box stands, so no line runs through the box.
      DrawLine(X3, Y3 - 6, X3, Y2 - 1);
      DrawLine(X3, Y3 + 6, X3, Y3 + 18);
      Path({{X2, Y2 - 5}, {X2, Y2 - 1}, {X2 + 3, Y2 - 1}});
      DrawBarBetweenHinges(1, 3);
      SetLineWidth(3);
      break;
    case 4:
      Bar(1, 2);
      Bar(2, 3);
      DrawJoint(2);
      PutFixedHingeAtPoint(1);
      // The same literal as in SetMechanismPoints; the two must change together or the arc will
      // miss the rod.
      Phi(1, 0.9239978393, 14, 1, 0);
      names.Add("$m$", X2 + 4, Y2 - 3);
      PutBoxAtPoint(3, "slblockh");
      Force(-1, 0, X3 - 6, Y3, 18, -29, -1);
      names.Add("$O$", X1 - 12, Y1 - 3);
      names.Add("$A$", X2 - 11, Y2 - 2);
      names.Add("$B$", X3 + 2, Y3 + 7);
      break;
    case 5:
      SetLineWidth(12);
      // The wheel at A has a diameter of 5 and reaches Y2 + 2.5, so the piston's face at Y2 + 3
      // rests just over it.
      DrawSlopeLine(X1 - 40, Y2 + 3, 1, 0, 80);
      SetLineWidth(8);
      DrawBarBetweenHinges(1, 2);
      TexWriteLn("%поршень");
      DrawSlopeLine(X1, Y2 + 3, 0, 1, 20);
      SetLineWidth(3);
      PutHatchLR(-1, X1 - 3, Y2 + 12, 10);
      PutHatchLR(1, X1 + 3, Y2 + 12, 10);
      DrawJoint(2);
      DrawCircle(X2, Y2, 5);
      PutFixedHingeAtPoint(1);
      Phi(1, kDeg45, 14, 2, -3);
      PutBox("MomentpLeft", X1 + 10, Y1 + 10);
      names.Add("$M$", X1 + 7, Y1 + 23);
      names.Add("$O$", X1 - 12, Y1 - 3);
      names.Add("$A$", X2 - 2, Y2 - 10);
      // The leader below starts 1 unit left of this letter, so a nudge would part them; hence
      // Fixed.
      names.Fixed("$m$", X1 + 20, Y2 + 11);
      DrawSlopeLine(X1 + 19, Y2 + 11, -1, -1, 6);
      break;
    case 6: {
      // ym is the middle of the sleeve, and stub is the rod left on each side of it. The 13 is the
      // sleeve's height of 10 and two gaps of 1.5 at the joints: a span of 40 gives stubs of 13.5,
      // and 1.5 + 13.5 + 10 + 13.5 + 1.5 = 40. A span under 13 would make stub negative.
      const double ym = (Y2 + Y3) / 2, stub = (Y3 - Y2 - 13) / 2;
      Bar(1, 2);
      Bar(4, 3);
      SetLineWidth(8);
      DrawSlopeLine(X2 + 3, ym, 1, 0, 40);
      TexWriteLn("%поршень");
      DrawSlopeLine(X2, Y2 + 1.5, 0, 1, stub);
      DrawSlopeLine(X3, Y3 - 1.5, 0, -1, stub);
      SetLineWidth(3);
      PutHatchUD(-1, X2 + 18, ym - 2, 10);
      PutHatchUD(1, X2 + 18, ym + 2.1, 10);
      DrawJoint(2);
      DrawJoint(3);
      PutFixedHingeAtPoint(1);
      PutFixedHingeAtPoint(4);
      // Given by its middle, which holds because Dynamics29Variant sets BlockCentered to 1.
      DrawBlock(5, X2, ym, 0, 6, 10);
      SetLineWidth(3);
      Phi(1, kDeg30, 14, 2, 0);
      // Turning the same way, but over the hinge: from below its head
      // would end on the support's ground.
      PutBoxAtPoint(4, "MomentLTp");
      names.Add("$M$", X4 - 3, Y4 + 12);
      names.Add("$O$", X1 - 12, Y1 - 3);
      // Left of the moment's arc about O', not on it.
      names.Add("$O'$", X4 - 21, Y4 - 3);
      names.Add("$A$", X2 + 3, Y2);
      names.Add("$B$", X2 + 4, Y2 + 22);
      names.Add("$A'$", X3 + 3, Y3);
      names.Fixed("$m$", X2 + 45, Y3 - 11);
      DrawSlopeLine(X2 + 44, Y3 - 11, -1, -1, 8);
      break;
    }
    case 7:
      SetLineWidth(6);
      // The outline is drawn 1 unit right of X4, so its thick line does not cover the wedge's side
      // at the corner where they touch.
      Path({{X4 + 1, Y4}, {X4 + 1, Y3}, {X3, Y3}, {X3, Y4}});
      TexWriteLn("%");
      TexWriteLn("%куб");
      Path({{X5, Y5}, {X2, Y2}, {X1, Y2}});
      TexWriteLn("%");
      TexWriteLn("%клин");
      // Measured from the wall to the block's left side: it starts at X1 and ends at X4 + 1.
      DrawVector(1, 0, X1, Y1 + 5, X4 - X1 + 1);
      names.Add("$x$", X1 + 5, Y1 + 8);
      SetLineWidth(2);
      PutHatchUD(-1, X1, Y1, 95);
      PutHatchLR(-1, X1, Y1, 65);
      // From 45 degrees, the wedge's slanting side, to 90 degrees, the vertical wall. The first
      // value depends on points 5 and 2.
      DrawAngleArc(0, "\\alpha", 0, X5, Y5, kDeg45, 1.570796327, 14, 2);
      names.Add("$m_2$", X2 - 35, Y2 - 11);
      names.Add("$m_1$", X3 - 25, Y3 - 15);
      break;
    case 8:
      DrawCircle(X1, Y1, 40);
      Phi(1, kDeg45, 12, 1, 0);
      DrawSlopeLine(X1 + 2, Y1 + 2, 1, 1, 12);
      names.Add("$m$", X1 + 16, Y1 + 17);
      // An offset of 14 along both axes is about 19.8 from the centre, which puts the mass on the
      // rim of radius 20. The spoke before it starts at 2 and runs 12 further, so it ends at the
      // same point.
      DrawDisk(X1 + 14, Y1 + 14, 4);
      PutHatchUD(-1, X1 - 20, Y1 - 20, 40);
      DrawJoint(1);
      break;
    case 9:
      // The floor touches disc A's rim from below, and its length ends it at X2 + 20, where the
      // wall touches disc B. The wall in turn ends at Y2 + 20, level with the top of B.
      PutHatchUD(-1, X1 - 20, Y1 - 20, X2 - X1 + 40);
      PutHatchLR(1, X2 + 20, Y1 - 20, Y2 - Y1 + 40);
      DrawCircle(X1, Y1, 40);
      DrawJoint(1);
      DrawCircle(X2, Y2, 40);
      DrawJoint(2);
      // φ past the rim of disc A, where the angle's sides open wide
      // enough for it; A and B inside their discs, off the rims.
      Phi(1, kDeg30, 24, 1, 0);
      names.Add("$A$", X1 - 9, Y1 + 8);
      names.Add("$B$", X2 - 14, Y2 + 3);
      SetLineWidth(5);
      DrawBarBetweenHinges(1, 2);
      SetLineWidth(2);
      // F's tail and letter outside the rim of disc A.
      Force(1, 0, X1 - 29, Y1, 28, 0, 3);
      break;
    default: {  // 10
      // The bar stands at 45 degrees, so at X3 it has risen by X3 - X1. Taking that as the block's
      // top puts its corner on the bar; with another angle this sum would no longer hold.
      const double t = Y3 + X3 - X1;
      SetLineWidth(10);
      DrawBarBetweenHinges(1, 2);
      SetLineWidth(6);
      Path({{X3 + 1, Y3 - 1}, {X3 + 1, t}, {X3 + 40, t}, {X3 + 40, Y3 - 1}});
      TexWriteLn("%куб");
      names.Add("$m$", X3 + 20, Y1 + 10);
      SetLineWidth(3);
      // An open bracket to the right of the block, from its base to its top t, marks the height h.
      Path({{X3 + 53, t}, {X3 + 55, t}, {X3 + 55, Y3 - 1}, {X3 + 53, Y3 - 1}});
      names.Add("$h$", X3 + 48, Y1 + 8);
      DrawAngleArc(1, "\\varphi", 2, X1, Y1 - 1, 0, kDeg45, 14, 0);
      Force(0, -1, X2 - 1, Y2 + 20, 20, -10, -6);
      names.Add("$A$", X1 - 10, Y1 + 4);
      names.Add("$B$", X2 - 1, Y2 - 14);
      DrawJoint(1);
      PutHatchUD(-1, X1 - 10, Y1 - 1.5, 80);
      break;
    }
  }
  // Kept after the switch so that the letters see the ink of the whole figure.
  names.Put();
  TexWriteLn();
}

}  // namespace

// Writes the sentence common to all variants. No answer table is opened here, because the answers
// are written as lines of formulas and not as rows.
void Dynamics29Head() {
  VariantBoxWidth = 360;
  TexWrite(
      " Получить уравнения движения в форме  Гамильтона для консервативной системы с одной "
      "степенью свободы. ");
  CiteTextbookA(324);
}

void Dynamics29Variant(std::uint8_t p1, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t,
                       std::uint8_t) {
  // A number outside 1 to 10 falls back to mechanism 10, which keeps the table lookups by k - 1 in
  // range. The other parameters are not used.
  const int k = p1 >= 1 && p1 <= 10 ? p1 : 10;
  PictureWidth = 80;
  PictureHeight = 60;
  // Shared state that other problems set differently, so it is set again for each variant.
  BlockCentered = 1;
  // A mechanism sets only some of the five points and may measure from point 1 without setting it,
  // so values left by the previous variant must go first.
  ClearPoints(5);
  SetMechanismPoints(k);
  FitPointsToPicture(5, 0);
  // Taken after the fitting, so that the height follows the fitted figure. With a height of 60,
  // mechanism 1 gets a picture 60 - 15 = 45 high.
  const double height = DimScale * FigureSpanY;
  const Frame& f = kFrames[k - 1];

  BeginPicture(110, height - f.d, f.x0, f.y0);
  DrawMechanism(k);
  EndPicture();
  TexWriteLn("\\hfill\\parbox[b]{182pt}{\\small");
  const Mechanism& m = kMechanisms[k - 1];
  for (const char* line : m.statement) TexWriteLn(line);

  // VariantIndex counts from 1: with FirstVariantNo 31 the first variant is numbered 31 + 1 - 1 =
  // 31.
  TexTextNumAns("\\noindent{\\bf ", ".}\\\\ ", FirstVariantNo + VariantIndex - 1);
  TexWriteAns("  $L=");
  for (const char* piece : m.answer) TexWriteAns(piece);
  TexWriteAns("$ \\\\");
}
