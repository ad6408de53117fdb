// Two degrees of freedom: the stiffness c2 that brings the natural
// frequencies closest ("Колебания" tab, problem 2 at level 1).
#include "problems/oscillations/spring_stiffness_choice.h"

#include <cmath>
#include <string>

#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Model coordinates of the figure: the cylinders with fixed axes at (31, 50)
// and (75, 50), radius 12; the pulley at (53, 30), radius 10; the load under
// it at (53, 15). Bodies 1 and 5 are rolling cylinders of radius 10 (layouts
// 1, 2), blocks on the ropes from the cylinder tops (3) or blocks hanging
// from the outer rims (4) on vertical springs, clear of the cylinders.
constexpr double kTop = 62;  // height of the cylinder tops

struct Place {
  double x, y;
};

// One side of the figure: spring c1 and body 1 on the left, c2 and body 5 on
// the right, mirrored about the pulley.
struct Side {
  int dir;                 // -1 left, +1 right: outwards
  double axleX;            // the cylinder with a fixed axle on this side
  double outerX;           // the outer body's centre in layouts 1 to 3
  bool springOpposite;     // the spring pulls the roller where the rope does not
  const char* horizontal;  // the spring boxes, to a wall and to a floor
  const char* vertical;
};
const Side kLeft = {-1, 31, 5, true, "pruzL", "pruzVl"};
const Side kRight = {1, 75, 100, false, "pruzR", "pruzV"};

// Centre of the outer body: a roller whose axle (1) or top (2) is level with
// the cylinder tops, a block on the rope (3) or a block hanging from the
// outer rim (4).
Place OuterBody(const Side& s, int layout) {
  if (layout == 4) return {s.axleX + 12 * s.dir, 31};
  return {s.outerX, layout == 2 ? 52 : kTop};
}

// Where the spring box starts. On the left the spring pulls a roller's top
// when the rope pulls its axle (twice the rope's travel) and its axle when
// the rope pulls its top (half); on the right it pulls where the rope does.
Place SpringEnd(const Side& s, int layout, bool body) {
  const Place c = OuterBody(s, layout);
  switch (layout) {
    case 1:
    case 2:
      return {c.x + 6 * s.dir, !s.springOpposite ? kTop : layout == 1 ? c.y + 10 : c.y};
    case 3:
      return body ? Place{c.x + 7 * s.dir, kTop} : Place{s.axleX + 16 * s.dir, kTop};
    default:
      return {c.x, 26};
  }
}

// The figure in model coordinates shifted by (ox, oy) to the fitted points.
class Figure {
 public:
  Figure(double ox, double oy) : ox_(ox), oy_(oy) {}
  void Line(double x1, double y1, double x2, double y2) const {
    DrawLine(x1 + ox_, y1 + oy_, x2 + ox_, y2 + oy_);
  }
  void Circle(double x, double y, double d) const { DrawCircle(x + ox_, y + oy_, d); }
  void Box(Txt name, double x, double y) const { PutBox(name, x + ox_, y + oy_); }
  void Block(double x, double y, double a, double b) const {
    DrawBlock(5, x + ox_, y + oy_, 0, a, b);
  }
  // A body's number, at (x, y) unless ink comes near it there, else at the
  // nearest small nudge that clears it.
  void Number(FigureLabels& labels, double x, double y, int k) const {
    labels.Put("\\scriptsize " + std::to_string(k), x + ox_, y + oy_, 0, 0, NudgesAround(), 0, 0);
  }
  // A coordinate: a downward arrow from (x, y) and its letter at (lx, ly).
  void Coordinate(Txt letter, double x, double y, double lx, double ly) const {
    DrawVector(0, -1, x + ox_, y + oy_, 7);
    PutLabel(letter, lx + ox_, ly + oy_);
  }
  // A rolling cylinder of radius 10 on a hatched ground.
  void Roller(Place c) const {
    DrawDoubleCircle(20, 3, c.x + ox_, c.y + oy_);
    Line(c.x - 11, c.y - 10, c.x + 11, c.y - 10);
    PutHatchUD(-1, c.x - 11 + ox_, c.y - 10 + oy_, 22);
  }

 private:
  double ox_, oy_;
};

// The outer body, its rope from the cylinder with a fixed axle, and its spring.
void DrawOuter(const Figure& f, const Side& s, int layout, bool body) {
  const Place c = OuterBody(s, layout), e = SpringEnd(s, layout, body);
  if (layout <= 2) {
    f.Roller(c);
    f.Line(s.axleX, kTop, c.x, kTop);
    f.Line(c.x, e.y, e.x, e.y);
  } else if (layout == 3) {
    if (body) f.Block(c.x, c.y, 14, 12);
    f.Line(s.axleX, kTop, body ? c.x - 7 * s.dir : e.x, kTop);
  } else {
    if (body) f.Block(c.x, c.y, 22, 10);
    f.Line(c.x, 50, c.x, body ? c.y + 5 : e.y);
  }
  f.Box(layout == 4 ? s.vertical : s.horizontal, e.x, e.y);
  TexWriteLn();
}

void DrawSystem(const SpringChoice& r, int p1, int p2) {
  ClearPoints(8);
  const Place b1 = OuterBody(kLeft, p1), b5 = OuterBody(kRight, p2);
  const Place s1 = SpringEnd(kLeft, p1, r.mass[1] != 0);
  const Place s2 = SpringEnd(kRight, p2, r.mass[5] != 0);
  const Place base[8] = {b1, {31, 50}, {53, 30}, {75, 50}, b5, {53, 15}, s1, s2};
  for (int k = 1; k <= 8; ++k) {
    PointX[k] = base[k - 1].x;
    PointY[k] = base[k - 1].y;
  }
  FitPointsToPicture(8, 1);
  const Figure f(PointX[2] - 31, PointY[2] - 50);

  BeginPicture(110, 70, -25, -1);
  DrawOuter(f, kLeft, p1, r.mass[1] != 0);
  DrawOuter(f, kRight, p2, r.mass[5] != 0);
  f.Circle(31, 50, 24);
  f.Circle(75, 50, 24);
  DrawDoubleCircle(20, 3, PointX[3], PointY[3]);
  f.Line(43, 50, 43, 30);
  f.Line(63, 50, 63, 30);
  // x and s: the rim points where the ropes leave the cylinders, both
  // positive downwards (the pulley then goes down by (x + s)/2).
  f.Coordinate("$x$", 45.5, 49, 47.5, 43);
  f.Coordinate("$s$", 60.5, 49, 55.5, 43);
  TexWriteLn();
  PutFixedHingeAtPoint(2);
  PutFixedHingeAtPoint(4);
  if (r.mass[6] != 0) {
    f.Line(53, 30, 53, 18);
    f.Block(53, 15, 8, 6);
  }
  TexWriteLn();
  // The present bodies are numbered 1..3 in the order of their indices. A
  // roller's number stands under the spring's line to its axle, clear of it
  // and of the rim.
  const Place outer1 = p1 <= 2 ? Place{b1.x - 5, b1.y - 6.5} : Place{b1.x - 7, b1.y - 4};
  const Place outer5 = p2 <= 2 ? Place{b5.x + 1, b5.y - 6.5} : Place{b5.x + 3, b5.y - 4};
  const Place numberAt[7] = {{0, 0}, outer1, {24, 50}, {46, 28}, {68, 50}, outer5, {57, 9}};
  // The load's number stands under the picture's lower edge already.
  FigureLabels labels(false);
  for (int k = 1; k <= 3; ++k) {
    const Place at = numberAt[r.present[k]];
    f.Number(labels, at.x, at.y, k);
  }
  EndPicture();
}

}  // namespace

void RemapRemovedBodies(int& p3, int& p4) {
  if (p3 == p4) ++p4;
  if (p4 == 5) p4 = 1;
  if (p3 == 3) p3 = 5;
  if (p4 == 3) p4 = 5;
}

SpringChoice SolveSpringChoice(int p1, int p2, int p3, int p4, int p6, int p7) {
  SpringChoice r;
  BinaryDigits d6, d7;
  ToBinaryDigits(static_cast<byte>(p6), d6);
  ToBinaryDigits(static_cast<byte>(p7), d7);
  int* m = r.mass;
  for (int k = 1; k <= 6; ++k) m[k] = d6[k] + d7[k] + 1;
  m[1] = p1 == 1 ? 2 : p1 == 2 ? 8 : 1;
  m[5] = p2 == 1 ? 2 : p2 == 2 ? 8 : 1;
  m[p3] = 0;
  m[p4] = 0;
  (p7 <= 32 ? m[6] : m[3]) = 0;
  for (int k = 1, n = 0; k <= 6; ++k) {
    if (m[k] != 0) r.present[++n] = k;
  }

  // A roller of mass 2 pulled at its axle, or of mass 8 pulled at its top,
  // brings 3 kg to its coordinate, a block its own 1 kg; an absent body
  // brings nothing (its mass is not given to the student).
  r.u1 = m[1] == 0 ? 0 : p1 <= 2 ? 3 : 1;
  r.u2 = m[5] == 0 ? 0 : p2 <= 2 ? 3 : 1;
  r.s1 = p1 == 2 ? 4 : 1;
  r.s2 = p1 == 1 ? 4 : 1;
  r.A1 = 8 * r.u1 + 4 * m[2] + 2 * m[6] + 3 * m[3];
  r.A2 = 8 * r.u2 + 4 * m[4] + 2 * m[6] + 3 * m[3];
  r.A12 = m[3] + 2 * m[6];
  // This c2 makes the gap of the squared frequencies smallest for this c1.
  int c[2] = {r.A1 * r.A1 * r.s1, (r.A1 * r.A2 - 2 * r.A12 * r.A12) * r.s2};
  NormalizeIntVector(c);
  r.c1 = c[0];
  r.c2 = c[1];

  const double a = (static_cast<double>(r.A1) * r.A2 - r.A12 * r.A12) * r.s1 / 64;
  const double b =
      (static_cast<double>(r.s2) * r.c1 * r.A2 + static_cast<double>(r.s1) * r.A1 * r.c2) / 8;
  const double cc = static_cast<double>(r.c1) * r.c2 * r.s2;
  const double d = std::sqrt(b * b - 4 * a * cc);
  r.w1 = std::sqrt((b - d) * 0.5 / a);
  r.w2 = std::sqrt((b + d) * 0.5 / a);
  return r;
}

void Oscillations02Head() {
  BlockCentered = 0;
  // The labels stand clear of the coils: a subscript reaches 2pt down.
  DefineSpringBoxRight(4, 5, 2, 5, "c_2", 2);
  DefineSpringBoxLeft(3, 4, 2, "$c_1$", 2);
  DefineVerticalSpringBoxLeft(4, 5, 1, 5, "$c_1$");
  DefineVerticalSpringBox(4, 5, 1, 6, "$c_2$");
  VariantBoxWidth = 162;
  OpenAnswerTable(8);
  TexWriteLn(
      "Найти жесткость одной пружины $c_2$ (в Н/м), при которой разность квадратов собственных "
      "частот системы будет минимальна. Массы имеют только тела 1, 2, 3 (цилиндры однородные), "
      "остальные тела невесомы; нити нерастяжимы, катки катятся без проскальзывания. В ответах "
      "даны инерционные коэффициенты и две собственные  частоты системы. Обобщенные координаты ");
  TexWriteLn(
      "$x$ и $s$ --- линейные перемещения точек ободов  цилиндров с неподвижными осями.\\par");
  TexWriteLnAns(
      R"(&$ a_{xx}  $&$   a_{xs} $&$   a_{ss}  $&$c_2 $& $\omega_1 $&$\omega_2$\\\hline )");
}

void Oscillations02Variant() {
  BlockCentered = 1;
  int p3 = VariantParam3, p4 = VariantParam4;
  RemapRemovedBodies(p3, p4);
  VariantParam3 = static_cast<byte>(p3);
  VariantParam4 = static_cast<byte>(p4);
  const int p1 = VariantParam1, p2 = VariantParam2;
  const SpringChoice r = SolveSpringChoice(p1, p2, p3, p4, VariantParam6, VariantParam7);

  DrawSystem(r, p1, p2);
  TexWrite("\\vskip3mm");
  for (int k = 1; k <= 3; ++k) TexTextNum2Ln("$m_", "=", "$~кг, ", k, r.mass[r.present[k]]);
  // A Latin c: a Cyrillic letter has no glyph in math mode.
  TexTextNumLn("\\\\ $c_1=", "$~Н/м.\\vskip3pt ", r.c1);  // a stiffness: Н/м

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(r.A1 / 8.0, 8, 3) + "&" +
              Str(r.A12 / 8.0, 8, 3) + "&" + Str(r.A2 / 8.0, 8, 3) + "&" + Str(r.c2, 5) + "&" +
              Str(r.w1, 5, 2) + "&" + Str(r.w2, 5, 2));
}
