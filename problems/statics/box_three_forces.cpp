// Three forces on a box ("Статика" tab, problems 12 and 22): reduction to the
// origin and the moments of the forces about the axes.
#include "problems/statics/box_three_forces.h"

#include <cmath>
#include <string>
#include <vector>

#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Picture unit of the figure; every coordinate below is written for 23.
unsigned char Statics12BoxUnit = 23;

struct Vertex {
  double x = 0, y = 0, z = 0;  // box coordinates, m
  double px = 0, py = 0;       // picture position
};

struct Work {
  double a = 0, b = 0, c = 0;
  double fx = 0, fy = 0, fz = 0;
  Vertex v;
  double rx = 0, ry = 0, rz = 0, mx = 0, my = 0, mz = 0, mo = 0;
  double m[3][3] = {};
  double r = 0, inv = 0, mmin = 0, xa = 0, ya = 0;
};

Work w;

// A force's letter: its colour, the place the figure gives it and its
// arrow, from tail to tip.
struct ForceLetter {
  std::string name, color;
  double x = 0, y = 0, tx = 0, ty = 0, hx = 0, hy = 0;
};
std::vector<ForceLetter> letters;

// Noted while the arrows are drawn, written once the box is drawn over them.
void Statics12Letter(const char* name, double x, double y, int dx, int dy, double ax, double ay,
                     double len) {
  const double run = dx == 0 ? 0 : (dx > 0 ? len : -len);
  const double rise = dx == 0 ? (dy > 0 ? len : -len) : run * dy / dx;
  letters.push_back({name, LabelColor, x, y, ax, ay, ax + run, ay + rise});
}

// Each letter at its place when the box, the axes, the other arrows and
// letters leave it clear and it stands nearer its own arrow than any other,
// else at the cheapest such place beside its arrow: by the middle first,
// then towards the head, then the tail. Beside another force's head or
// line it would read as that force's.
void Statics12PutLetters() {
  LabelPlaces places = LabelPlaces::OfWrittenPicture();
  for (const ForceLetter& f : letters) places.AddMember(f.tx, f.ty, f.hx, f.hy);
  for (const ForceLetter& f : letters) {
    LabelColor = f.color;
    const std::string content = "\\scriptsize " + f.color + "{" + f.name + "}";
    const PlaceBox b = places.TextBounds(content);
    const double hw = (b.x1 - b.x0) / 2, hh = (b.y1 - b.y0) / 2;
    std::vector<LabelPlace> candidates{{f.x + (b.x0 + b.x1) / 2, f.y + (b.y0 + b.y1) / 2}};
    const double len = std::hypot(f.hx - f.tx, f.hy - f.ty);
    const double ux = (f.hx - f.tx) / len, uy = (f.hy - f.ty) / len;
    for (const double gap : {1.5, 3.0, 4.5})
      for (const double t : {0.5, 0.7, 0.3, 0.85, 0.15})
        for (const int side : {1, -1}) {
          // Out along the normal until the box is gap clear of the arrow.
          const double nx = -uy * side, ny = ux * side;
          const double out = hw * std::fabs(nx) + hh * std::fabs(ny) + gap;
          candidates.push_back({f.tx + t * (f.hx - f.tx) + out * nx, f.ty + t * (f.hy - f.ty) + out * ny});
        }
    const PlaceAnchor own{f.tx, f.ty, f.hx, f.hy};
    const LabelPlace p = places.PlaceText(content, candidates, &own);
    PutLabel(f.name, p.x, p.y);
  }
}

// From a coordinate at 0 a force points along +axis, from the extent along -axis.
int Statics12InwardSign(double coord) { return coord == 0 ? 1 : -1; }

void Statics12SetVertex(int n) {
  const double s = Statics12BoxUnit;
  static const double pos[9][2] = {{0, 0}, {2, 2}, {2, 4}, {5, 2}, {5, 4},
                                   {1, 1}, {1, 3}, {4, 1}, {4, 3}};
  const bool xa = n >= 5, yb = n == 3 || n == 4 || n == 7 || n == 8, zc = n % 2 == 0;
  w.v = {xa ? w.a : 0, yb ? w.b : 0, zc ? w.c : 0, pos[n][0] * s, pos[n][1] * s};
}

void Statics12DefineBoxFigure() {
  TexWriteLn("\\newsavebox{\\kbik}\\sbox{\\kbik}{%");
  SetLineWidth(3);
  DrawSlopeLine(23, 23, 1, 0, 69);
  DrawSlopeLine(23, 69, 1, 0, 69);
  DrawSlopeLine(46, 92, 1, 0, 69);
  DrawSlopeLine(23, 23, 0, 1, 46);
  DrawSlopeLine(92, 23, 0, 1, 46);
  DrawSlopeLine(115, 46, 0, 1, 46);
  DrawSlopeLine(92, 69, 1, 1, 23);
  DrawSlopeLine(92, 23, 1, 1, 23);
  DrawSlopeLine(23, 69, 1, 1, 23);
  TexWriteLn("%");
  DrawDashedLine(12, 46, 46, 138, 46);
  DrawDashedLine(12, 46, 46, 15, 15);
  DrawDashedLine(12, 46, 46, 46, 103.5);
  DrawSlopeLine(14, 69, 1, 0, 2);
  DrawSlopeLine(37, 92, 1, 0, 2);
  DrawSlopeLine(15, 69, 1, 1, 23);
  DrawSlopeLine(128, 92, 1, 0, 2);
  DrawSlopeLine(129, 46, 0, 1, 46);
  DrawSlopeLine(115, 97, 0, 1, 2);
  DrawSlopeLine(46, 98, 1, 0, 69);
  TexWriteLn("%");
  PutLabel("$z$", 48.3, 105.8);
  PutLabel("$y$", 126.5, 39.1);
  PutLabel("$x$", 16.1, 9.9);
  DrawVector(1, 0, 137, 46, 2);
  DrawVector(-1, -1, 13.8, 13.8, 1);
  DrawVector(0, 1, 46, 102.5, 2);
  TexWriteLn("}%");
}

void Statics12AddForceMoment(int k) {
  const Vertex& p = w.v;
  const double mx = p.y * w.fz - p.z * w.fy;
  const double my = p.z * w.fx - p.x * w.fz;
  const double mz = p.x * w.fy - p.y * w.fx;
  w.rx += w.fx;
  w.ry += w.fy;
  w.rz += w.fz;
  w.mx += mx;
  w.my += my;
  w.mz += mz;
  w.mo = std::sqrt(w.mx * w.mx + w.my * w.my + w.mz * w.mz);
  w.m[k][0] = mx;
  w.m[k][1] = my;
  w.m[k][2] = mz;
}

void Statics12PlaceForce1(int dir, double f1) {
  const double s = Statics12BoxUnit;
  Statics12SetVertex(2 + VariantParam2 + (VariantParam2 >= 3 ? 2 : 0));
  const double X = w.v.px, Y = w.v.py;
  const int sx = Statics12InwardSign(w.v.x), sy = Statics12InwardSign(w.v.y),
            sz = Statics12InwardSign(w.v.z);
  w.fx = w.fy = w.fz = 0;
  LabelColor = "\\Blue";
  if (dir == 1) {
    w.fz = sz * f1;
    DrawVector(0, sz, X, Y, 0.9 * s);
    Statics12Letter("$\\vec F_1$", X + 0.1 * s, Y + 0.3 * s * sz, 0, sz, X, Y, 0.9 * s);
  } else if (dir == 2) {
    w.fx = sx * f1;
    DrawVector(-sx, -sx, X, Y, 0.9 * s);
    Statics12Letter("$\\vec F_1$", X + 0.8 * s * -sx - 5, Y + 0.8 * s * -sx - 0.2 * s - 7, -sx,
                    -sx, X, Y, 0.9 * s);
  } else {
    w.fy = sy * f1;
    DrawVector(sy, 0, X, Y, 0.9 * s);
    // From vertex 8 the place below the arrow is F3's (drawn from O), from
    // vertex 3 the right face's edge runs there: above. From vertices 4 and
    // 7 below (a dimension line runs over vertex 4).
    const bool above = VariantParam2 == 1 || VariantParam2 == 4;
    const double labelY = above ? Y + 0.1 * s : Y - 0.45 * s;
    Statics12Letter("$\\vec F_1$", X + 0.9 * s * sy + 0.1 * s, labelY, sy, 0, X, Y, 0.9 * s);
  }
  Statics12AddForceMoment(0);
}

void Statics12PlaceForce2(bool xyFace, double f2) {
  const double s = Statics12BoxUnit;
  Statics12SetVertex(VariantParam3 == 1 ? 2 : 5);
  const double X = w.v.px, Y = w.v.py;
  const int sx = Statics12InwardSign(w.v.x), sy = Statics12InwardSign(w.v.y),
            sz = Statics12InwardSign(w.v.z);
  int dx = 0, dy = 0;
  LabelColor = "\\Red";
  if (xyFace) {
    const double d = std::hypot(w.a, w.b);
    w.fx = sx * f2 * w.a / d;
    w.fy = sy * f2 * w.b / d;
    w.fz = 0;
    if (VariantParam3 == 1) {
      dx = 2 * sy;
      dy = -sx;
      DrawVector(dx, dy, X, Y, 1.8 * s);
      Statics12Letter("$\\vec F_2$", X + s * dx - 0.9 * s, Y + 0.4 * s * dy - 0.1 * s, dx, dy, X,
                      Y, 1.8 * s);
    } else {
      dx = 4 * sy;
      dy = -sx;
      DrawVector(dx, dy, X, Y, 2 * s);
      Statics12Letter("$\\vec F_2$", X + 1.4 * s, Y + 0.5 * s * dy + 0.15 * s, dx, dy, X, Y,
                      2 * s);
    }
  } else {
    const double d = std::hypot(w.a, w.c);
    w.fx = sx * f2 * w.a / d;
    w.fy = 0;
    w.fz = sz * f2 * w.c / d;
    dx = -sx;
    dy = 3 * sz;
    DrawVector(dx, dy, X, Y, 0.8 * s);
    // Rising from the front corner its letter stands left of it inside the
    // front face: over the face, it would lie on the top face's left edge.
    if (dy > 0 && X < 46) {
      Statics12Letter("$ \\vec F_2$", X + 1.5, Y + 1.4 * s, dx, dy, X, Y, 0.8 * s);
    } else {
      Statics12Letter("$ \\vec F_2$", X + 0.24 * s * dx + 1.2 * (dy - 3), Y + 0.7 * s * dy, dx,
                      dy, X, Y, 0.8 * s);
    }
  }
  DrawDashedLine(10, X, Y, X + s * dx, Y + s * dy);
  Statics12AddForceMoment(1);
}

void Statics12PlaceForce3(double f3) {
  const double s = Statics12BoxUnit;
  const bool fromO = VariantParam1 == 1 || VariantParam1 == 4;
  Statics12SetVertex(fromO ? 1 : 2);
  const double X = w.v.px, Y = w.v.py;
  const double d = std::sqrt(w.a * w.a + w.b * w.b + w.c * w.c);
  w.fx = f3 * w.a / d;
  w.fy = f3 * w.b / d;
  w.fz = (fromO ? 1 : -1) * f3 * w.c / d;
  const int dx = 2, dy = fromO ? 1 : -3;
  LabelColor = "\\Magenta";
  DrawVector(dx, dy, X, Y, 25 - 5 * dy);
  Statics12Letter("$\\vec F_3$", X + 0.5 * s * dx + dy + 1.5 * (1 - dy) + 1,
                  Y + 8 * dy + 10 * (dy - 1) - 2, dx, dy, X, Y, 25 - 5 * dy);
  DrawDashedLine(10, X, Y, X + s * dx, Y + s * dy);
  Statics12AddForceMoment(2);
}

void Statics12ComputeInvariants() {
  w.r = std::sqrt(w.rx * w.rx + w.ry * w.ry + w.rz * w.rz);
  w.inv = w.rx * w.mx + w.ry * w.my + w.rz * w.mz;
  w.mmin = w.inv / w.r;
  const double p = w.mmin / w.r;
  w.xa = (p * w.ry - w.my) / w.rz;
  w.ya = (w.mx - p * w.rx) / w.rz;
}

}  // namespace

void Statics12Head(int kind) {
  Statics12BoxUnit = 23;
  Statics12DefineBoxFigure();
  VariantBoxWidth = 180;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(13);
  if (kind == 12) {
    TexWriteAns(
        " &$R_x$ &$R_y$ & $R_z$ & $R$ & $M_x$ & $M_y$&$M_z$ &$M$ &$I$& $M_{min}$ & $x_A$ "
        "&$y_A$\\\\[7pt] \\hline");
    TexWriteLn(" Систему трех сил, приложенных к  вершинам  параллелепипеда,");
    TexWriteLn(" привести  к началу  координат.  Найти  координаты  точки   пересечения   центральной");
    TexWriteLn(" винтовой оси с плоскостью $xy$. Размеры на рисунках даны в м,  силы --- в Н.");
    CiteTextbookA(111);
  } else {
    TexWriteAns(
        " & $M_{1x}$ & $M_{1y}$&$M_{1z}$& $M_{2x}$ & $M_{2y}$&$M_{2z}$& $M_{3x}$ & "
        "$M_{3y}$&$M_{3z}$ \\\\[7pt] \\hline");
    TexWriteLn(" Найти моменты сил относительно осей. Размеры на рисунках даны в м,  силы --- в Н.");
    CiteTextbookA(91);
  }
}

void Statics12Variant(int kind) {
  w = Work{};
  letters.clear();
  const int p3 = VariantParam3;
  w.a = 4 * p3;
  w.b = 5 * p3;
  w.c = 3 * p3;
  const double f1 = VariantParam2, f2 = f1 + p3 / 2, f3 = f2 + VariantParam4;
  TexWriteLn("\\par");
  BeginPicture(110, 94, -10, 15);
  PutNumber(75.9, 99.3, w.b);
  PutNumber(18.4, 78.2, w.a);
  PutNumber(121.9, 66.7, w.c);
  TexWriteLn("\\thicklines{%");
  TexWrite("\\Blue{");
  Statics12PlaceForce1(VariantParam4, f1);
  TexWrite("}");
  TexWrite("\\Red{");
  Statics12PlaceForce2(VariantParam1 <= 2, f2);
  TexWrite("}");
  TexWrite("\\Magenta{");
  Statics12PlaceForce3(f3);
  TexWrite("}");
  TexWriteLn("}%");
  TexWriteLn("{\\usebox{\\kbik}}");
  Statics12PutLetters();
  EndPicture();
  Statics12ComputeInvariants();
  TexWriteLn("\\vskip1pt\\hskip6mm\\parbox[b]{125pt}{ ");
  TexTextNumLn(" $F_1= ", "$,", f1);
  TexTextNumLn(" $F_2= ", "$,", f2);
  TexTextNumLn(" $F_3= ", "$.}", f3);
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 3);
  auto cell = [&row](double v) { row += "&" + Str(ZeroIfTiny(v), 8, 3); };
  if (kind == 12) {
    for (double v : {w.rx, w.ry, w.rz, w.r, w.mx, w.my, w.mz, w.mo, w.inv, w.mmin, w.xa, w.ya})
      cell(v);
  } else {
    for (const auto& mk : w.m)
      for (double v : mk) cell(v);
  }
  TexWriteAns(row);
}
